#pragma once
// The statements a job of the program ran, caught on its connection, handed to the program
// referenzlauf, which runs them again by the engine alone in a process of its own (see
// referenzlauf/referenzlauf.cpp). A statement that ran with bound values keeps them: they are
// read back from its expanded text where its parameters stood.
#include "mitschnitt.h"
#include "runden.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace Referenzlauf {

// The values at the parameters of vorlage, read from its expanded text; false when the two
// texts do not match.
inline bool werte_lesen(const QByteArray& vorlage, const QByteArray& text, QByteArray& aus, int& anzahl)
{
    qsizetype i = 0, j = 0;
    anzahl = 0;
    while (i < vorlage.size()) {
        if (vorlage[i] != '?') {
            if (j >= text.size() || text[j] != vorlage[i]) return false;
            ++i, ++j;
            continue;
        }
        ++i;
        ++anzahl;
        if (text.mid(j, 4) == "NULL") {
            aus += "N\n";
            j += 4;
        } else if (j < text.size() && text[j] == '\'') {
            QByteArray s;
            for (++j; j < text.size(); ++j) {
                if (text[j] != '\'') s += text[j];
                else if (j + 1 < text.size() && text[j + 1] == '\'') s += text[++j];
                else break;
            }
            if (j++ >= text.size()) return false;
            aus += "S " + QByteArray::number(s.size()) + '\n' + s + '\n';
        } else if (text.mid(j, 2).toLower() == "x'") {
            const qsizetype e = text.indexOf('\'', j + 2);
            if (e < 0) return false;
            aus += "X " + text.mid(j + 2, e - j - 2) + '\n';
            j = e + 1;
        } else {
            const qsizetype a = j;
            while (j < text.size() && std::strchr("+-0123456789.eEInf", text[j])) ++j;
            const QByteArray z = text.mid(a, j - a);
            if (z.isEmpty()) return false;
            if (z.contains('.') || z.contains('e') || z.contains('E') || z.contains("Inf")) {
                double d = z.contains("Inf") ? (z.startsWith('-') ? -HUGE_VAL : HUGE_VAL) : z.toDouble();
                quint64 bits = 0;
                std::memcpy(&bits, &d, sizeof bits);
                aus += "F " + QByteArray::number(bits, 16).rightJustified(16, '0') + '\n';
            } else {
                aus += "I " + z + '\n';
            }
        }
    }
    return j == text.size();
}

// Catches the statements of the program's connection while it lives (without the transaction
// statements, which the reference has its own of), straight into the steps file, as
// referenzlauf reads it: each text once, each run with its values.
class Aufnahme {
public:
    explicit Aufnahme(const QString& datei) : datei_(datei), db_(programm_handle())
    {
        ok_ = db_ && datei_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        if (ok_) sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Aufnahme::spur, this);
    }
    ~Aufnahme() { beenden(); }
    // False when a statement could not be caught or written.
    bool beenden()
    {
        if (db_) sqlite3_trace_v2(db_, 0, nullptr, nullptr);
        db_ = nullptr;
        if (datei_.isOpen()) {
            ok_ = ok_ && datei_.write(puffer_) == puffer_.size();
            datei_.close();
        }
        return ok_ && schritte_ > 0;
    }

private:
    static int spur(unsigned, void* ctx, void* p, void* x)
    {
        auto* a = static_cast<Aufnahme*>(ctx);
        auto* st = static_cast<sqlite3_stmt*>(p);
        // A trigger's statements run inside the statement that fired it.
        if (!a->ok_ || qstrncmp(static_cast<const char*>(x), "--", 2) == 0) return 0;
        const QByteArray vorlage(sqlite3_sql(st));
        const QByteArray kopf = vorlage.trimmed().left(9).toUpper();
        for (const char* t : {"PRAGMA", "BEGIN", "COMMIT", "ROLLBACK", "SAVEPOINT", "RELEASE", "END"})
            if (kopf.startsWith(t)) return 0;
        int& id = a->ids_[vorlage];
        if (id == 0) {
            id = static_cast<int>(a->ids_.size());
            a->puffer_ += "A " + QByteArray::number(id - 1) + ' ' + QByteArray::number(vorlage.size()) + '\n' + vorlage + '\n';
        }
        if (sqlite3_bind_parameter_count(st) == 0) {
            a->puffer_ += "T " + QByteArray::number(id - 1) + '\n';
        } else {
            char* text = sqlite3_expanded_sql(st);
            QByteArray werte;
            int anzahl = 0;
            a->ok_ = text && werte_lesen(vorlage, QByteArray::fromRawData(text, qstrlen(text)), werte, anzahl);
            sqlite3_free(text);
            a->puffer_ += "B " + QByteArray::number(id - 1) + ' ' + QByteArray::number(anzahl) + '\n' + werte;
        }
        ++a->schritte_;
        if (a->puffer_.size() > (1 << 22)) {
            a->ok_ = a->ok_ && a->datei_.write(a->puffer_) == a->puffer_.size();
            a->puffer_.clear();
        }
        return 0;
    }

    QFile datei_;
    sqlite3* db_;
    bool ok_ = false;
    QByteArray puffer_;
    QHash<QByteArray, int> ids_;
    qsizetype schritte_ = 0;
};

// One run of the reference on the database file: vorher (SQL, not timed), then the steps. ms < 0
// when it failed (its message in fehler). With valgrind set, it runs under callgrind, which
// counts only the steps.
inline Messung laufen(const QString& db, const QString& schritte, const QString& vorher, QString& fehler, const QString& callgrind_datei = QString())
{
    const QString programm = QCoreApplication::applicationDirPath() + QStringLiteral("/referenzlauf");
    QStringList argumente{db, schritte, vorher};
    QProcess p;
    if (callgrind_datei.isEmpty()) {
        p.start(programm, argumente);
    } else {
        argumente.prepend(programm);
        argumente.prepend(QStringLiteral("--callgrind-out-file=") + callgrind_datei);
        argumente.prepend(QStringLiteral("--instr-atstart=no"));
        argumente.prepend(QStringLiteral("--tool=callgrind"));
        p.start(QStringLiteral("valgrind"), argumente);
    }
    Messung m;
    if (!p.waitForStarted() || !p.waitForFinished(-1) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        fehler = QString::fromUtf8(p.readAllStandardError().left(400));
        if (fehler.isEmpty()) fehler = p.errorString();
        return m;
    }
    const QList<QByteArray> zahlen = p.readAllStandardOutput().simplified().split(' ');
    if (zahlen.size() < 2) {
        fehler = QStringLiteral("referenzlauf gave no times");
        return m;
    }
    m.ms = zahlen[0].toDouble();
    m.cpu_ms = zahlen[1].toDouble();
    return m;
}

} // namespace Referenzlauf
