/*
 * Reads the earlier database row by row through a source chosen by the file's first bytes. The
 * result set keeps that source open across statements until another file is set or opening fails.
 * Opening a statement already moves to the first row, so a caller tests ende() before reading and
 * then steps with weiter(). Failures while opening or stepping end the set and pass their error to
 * the collector.
 */
#include "database/Datenbank.h"
#include "database/SqliteQuelle.h"
#include "frame/Module1.h"

#include <QFile>

namespace Datenbank {

std::unique_ptr<Zeilenquelle> Sqlite_Quelle() { return std::make_unique<SqliteQuelle>(); }

std::unique_ptr<Zeilenquelle> Zeilenquelle_oeffnen(const QString& datei)
{
    QByteArray kopf;
    {
        // The block closes the file before the source opens it. An unreadable file leaves kopf
        // empty and goes to the libmdb source.
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) kopf = f.read(16);
    }
    auto q = kopf.startsWith(QByteArrayLiteral("SQLite format 3")) ? Sqlite_Quelle() : Mdb_Quelle();
    q->oeffnen(datei);
    return q;
}

bool Ergebnismenge_Alt::fehlgeschlagen(const QSqlError& f)
{
    fehler_ = f;
    Module1::DB_Fehler_merken(f);
    offen_ = false;
    ende_ = true;
    return false;
}

bool Ergebnismenge_Alt::oeffnen() { return oeffnen(SQL_Text); }

bool Ergebnismenge_Alt::oeffnen(const QString& sql)
{
    schliessen();
    fehler_ = QSqlError();
    // The file stays open between the statements of one conversion.
    if (!quelle_ || quelle_datei_ != datei_) {
        quelle_ = Zeilenquelle_oeffnen(datei_);
        quelle_datei_ = datei_;
        if (quelle_->fehler().isValid()) {
            const QSqlError f = quelle_->fehler();
            // The error was copied first, as it lives in the source. Dropping the source makes the
            // next call open the file afresh.
            quelle_.reset();
            return fehlgeschlagen(f);
        }
    }
    const bool abfrage = sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive);
    if (!(abfrage ? quelle_->abfrage(sql) : quelle_->tabelle(sql.trimmed()))) return fehlgeschlagen(quelle_->fehler());
    offen_ = true;
    // An empty result is still a success, with ende_ set; only the source's error tells it from a
    // failed read.
    ende_ = !quelle_->naechste();
    if (ende_ && quelle_->fehler().isValid()) return fehlgeschlagen(quelle_->fehler());
    return true;
}

// Keeps the source, so the next statement need not open the file again.
void Ergebnismenge_Alt::schliessen()
{
    offen_ = false;
    ende_ = true;
}

void Ergebnismenge_Alt::datei_setzen(const QString& datei)
{
    if (datei != datei_) {
        schliessen();
        quelle_.reset();
    }
    datei_ = datei;
}

bool Ergebnismenge_Alt::weiter()
{
    if (!offen_ || ende_) return false;
    if (quelle_->naechste()) return true;
    ende_ = true;
    if (quelle_->fehler().isValid()) fehlgeschlagen(quelle_->fehler());
    return false;
}

int32_t Ergebnismenge_Alt::anzahl()
{
    if (!offen_) return 0;
    const int64_t n = quelle_->anzahl();
    return n < 0 ? 0 : static_cast<int32_t>(n);
}

int Ergebnismenge_Alt::spalten() const { return offen_ ? quelle_->spalten() : 0; }

int Ergebnismenge_Alt::spalte(const QString& name) const
{
    for (int i = 0; i < spalten(); ++i)
        if (quelle_->spaltenname(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant Ergebnismenge_Alt::wert(int spalte) const
{
    if (!offen_ || ende_) return QVariant();
    return quelle_->wert(spalte);
}

} // namespace Datenbank
