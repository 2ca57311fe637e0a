#include "database/Ergebnismenge.h"
#include "database/Datenbank.h"
#include "database/Sqliteanweisung.h"
#include "frame/Module1.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace Datenbank {

namespace {

// The statement without its closing ORDER BY, which the count does not need (sorting
// would cost as much as the count, and the servers refuse it in a subquery). A LIMIT
// after it changes what is counted, so then the statement stays whole.
QString ohne_Ordnung(const QString& sql)
{
    int tiefe = 0;
    QChar zitat;
    qsizetype ordnung = -1;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!zitat.isNull()) {
            if (c == zitat) zitat = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
            zitat = c == QLatin1Char('[') ? QLatin1Char(']') : c;
        } else if (c == QLatin1Char('(')) {
            ++tiefe;
        } else if (c == QLatin1Char(')')) {
            --tiefe;
        } else if (tiefe == 0 && (i == 0 || !sql.at(i - 1).isLetterOrNumber())
                   && QStringView(sql).mid(i, 8).compare(QLatin1String("ORDER BY"), Qt::CaseInsensitive) == 0) {
            ordnung = i;
        }
    }
    if (ordnung < 0) return sql;
    static const QRegularExpression grenze(QStringLiteral("\\b(LIMIT|OFFSET|FETCH)\\b"), QRegularExpression::CaseInsensitiveOption);
    if (sql.mid(ordnung).contains(grenze)) return sql;
    return sql.left(ordnung);
}

std::vector<Ergebnismenge*>& offene()
{
    static std::vector<Ergebnismenge*> o;
    return o;
}

} // namespace

Ergebnismenge::~Ergebnismenge()
{
    if (QCoreApplication::instance()) schliessen();
    else std::erase(offene(), this);
}

void Ergebnismenge::alle_schliessen()
{
    const std::vector<Ergebnismenge*> alle = offene();
    for (Ergebnismenge* e : alle) e->schliessen();
    Sqliteanweisung::aufgehobene_verwerfen();
}

bool Ergebnismenge::fehlgeschlagen(const QSqlError& f)
{
    fehler_ = f.isValid() ? f : QSqlError(QStringLiteral("Veltrana"), QStringLiteral("Unbekannter Fehler"), QSqlError::UnknownError);
    Module1::DB_Fehler_merken(fehler_);
    return false;
}

bool Ergebnismenge::oeffnen() { return oeffnen(SQL_Text); }

bool Ergebnismenge::oeffnen(const QString& sql)
{
    schliessen();
    fehler_ = QSqlError();
    sql_ = sql;
    const QSqlDatabase db = Verbindung();
    if (!db.isOpen())
        return fehlgeschlagen(QSqlError(QStringLiteral("Veltrana"), QStringLiteral("Keine Verbindung zur Datenbank"),
                                        QSqlError::ConnectionError));
    if (sqlite3* handle = Sqlite_Verbindung()) {
        auto* a = new Sqliteanweisung;
        // Look-ups repeat their texts (a clerk's per save, a run's per row): the parsed
        // statement is kept for the next one.
        if (!a->oeffnen(handle, sql, true)) {
            const QSqlError f = a->fehler();
            delete a;
            return fehlgeschlagen(f);
        }
        a_ = a;
        offene().push_back(this);
        for (int i = 0; i < a_->spalten(); ++i) namen_.append(a_->name(i));
        ende_ = a_->ende();
        return true;
    }
    auto* q = new QSqlQuery(db);
    q->setForwardOnly(true);
    if (!q->exec(sql)) {
        const QSqlError f = q->lastError();
        delete q;
        return fehlgeschlagen(f);
    }
    q_ = q;
    offene().push_back(this);
    const QSqlRecord r = q_->record();
    for (int i = 0; i < r.count(); ++i) namen_.append(r.fieldName(i));
    ende_ = !q_->next();
    if (ende_ && q_->lastError().isValid()) {
        const QSqlError f = q_->lastError();
        schliessen();
        return fehlgeschlagen(f);
    }
    return true;
}

void Ergebnismenge::tauschen(Ergebnismenge& andere)
{
    if (&andere == this) return;
    std::erase(offene(), this);
    std::erase(offene(), &andere);
    std::swap(q_, andere.q_);
    std::swap(a_, andere.a_);
    std::swap(sql_, andere.sql_);
    std::swap(namen_, andere.namen_);
    std::swap(ende_, andere.ende_);
    std::swap(anzahl_, andere.anzahl_);
    std::swap(fehler_, andere.fehler_);
    if (offen()) offene().push_back(this);
    if (andere.offen()) offene().push_back(&andere);
}

void Ergebnismenge::schliessen()
{
    const bool war_offen = q_ || a_;
    if (war_offen) std::erase(offene(), this);
    delete q_;
    q_ = nullptr;
    delete a_;
    a_ = nullptr;
    namen_.clear();
    ende_ = true;
    anzahl_ = -1;
    // The reading has ended: what it met and could not say while it held the file is said now,
    // the set already closed.
    if (war_offen) Module1::Meldungen_nachholen();
}

bool Ergebnismenge::weiter()
{
    if (!offen() || ende_) return false;
    if (a_ ? a_->weiter() : q_->next()) return true;
    ende_ = true;
    const QSqlError f = a_ ? a_->fehler() : q_->lastError();
    if (f.isValid()) fehlgeschlagen(f);
    // Past its last row the statement holds the file no more.
    Module1::Meldungen_nachholen();
    return false;
}

int32_t Ergebnismenge::anzahl()
{
    if (anzahl_ >= 0) return anzahl_;
    if (!offen()) return 0;
    const int n = q_ ? q_->size() : -1;
    anzahl_ = n < 0 ? zaehlen(sql_) : n;
    return anzahl_;
}

int32_t Ergebnismenge::zaehlen(const QString& sql)
{
    // Forward reading keeps no rows in memory; the count is a statement of its own.
    QSqlQuery z(Verbindung());
    z.setForwardOnly(true);
    int n = -1;
    if (z.exec(QStringLiteral("SELECT COUNT(*) FROM (") + ohne_Ordnung(sql) + QStringLiteral(") Z")) && z.next()) {
        n = z.value(0).toInt();
    } else if (z.exec(sql)) {
        // A server that refuses the statement as a subquery (ORDER BY) is counted by reading it.
        n = 0;
        while (z.next()) ++n;
    }
    return n < 0 ? 0 : n;
}

int Ergebnismenge::spalten() const { return static_cast<int>(namen_.size()); }

int Ergebnismenge::spalte(const QString& name) const
{
    for (qsizetype i = 0; i < namen_.size(); ++i)
        if (namen_.at(i).compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QVariant Ergebnismenge::wert(int spalte) const
{
    if (!offen() || ende_ || spalte < 0 || spalte >= namen_.size()) return QVariant();
    return a_ ? a_->wert(spalte) : q_->value(spalte);
}

// The readers below take the direct forms for what they cover and give what the driver's
// value would give.
bool Ergebnismenge::direkt(int spalte, int& typ) const
{
    if (!a_ || ende_ || spalte < 0 || spalte >= namen_.size()) return false;
    typ = a_->typ(spalte);
    return true;
}

bool Ergebnismenge::roh(int spalte, Speicherart& art, QByteArrayView& text, qint64& zahl) const
{
    if (!a_ || ende_ || spalte < 0 || spalte >= namen_.size()) return false;
    // One call on the statement; the value's own calls need no lock of the connection.
    sqlite3_value* w = a_->wert_roh(spalte);
    switch (sqlite3_value_type(w)) {
    case SQLITE_NULL: art = Speicherart::Null; break;
    case SQLITE_INTEGER:
        art = Speicherart::Ganzzahl;
        zahl = sqlite3_value_int64(w);
        break;
    case SQLITE_FLOAT: art = Speicherart::Gleitkomma; break;
    case SQLITE_TEXT:
        art = Speicherart::Text;
        text = QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(w)), sqlite3_value_bytes(w));
        break;
    default: art = Speicherart::Binaer; break;
    }
    return true;
}

QString Ergebnismenge::text(int spalte) const
{
    int typ = 0;
    if (direkt(spalte, typ)) {
        if (typ == SQLITE_NULL) return QString();
        if (typ == SQLITE_TEXT) return a_->text(spalte);
    }
    const QVariant v = wert(spalte);
    return v.isNull() ? QString() : v.toString();
}

void Ergebnismenge::text_anhaengen(int spalte, QString& f) const
{
    int typ = 0;
    if (direkt(spalte, typ)) {
        if (typ == SQLITE_NULL) return;
        if (typ == SQLITE_TEXT) {
            a_->text_anhaengen(spalte, f);
            return;
        }
    }
    f += text(spalte);
}

double Ergebnismenge::zahl(int spalte) const
{
    int typ = 0;
    if (direkt(spalte, typ)) {
        if (typ == SQLITE_NULL) return 0.0;
        if (typ == SQLITE_INTEGER) return static_cast<double>(a_->ganz(spalte));
        if (typ == SQLITE_FLOAT) return a_->gleit(spalte);
    }
    const QVariant v = wert(spalte);
    return v.isNull() ? 0.0 : v.toDouble();
}

QString Ergebnismenge::datum(int spalte) const
{
    int typ = 0;
    if (direkt(spalte, typ) && typ == SQLITE_TEXT) return Ueberpruefung::Datum_anzeigen(a_->text(spalte));
    return datum(wert(spalte));
}

QString Ergebnismenge::datum(const QVariant& v)
{
    if (v.isNull()) return QString();
    const auto typ = v.metaType().id();
    if (typ == QMetaType::QDateTime) return Ueberpruefung::Datum_anzeigen(v.toDateTime().date().toString(Qt::ISODate));
    if (typ == QMetaType::QDate) return Ueberpruefung::Datum_anzeigen(v.toDate().toString(Qt::ISODate));
    return Ueberpruefung::Datum_anzeigen(v.toString());
}

} // namespace Datenbank
