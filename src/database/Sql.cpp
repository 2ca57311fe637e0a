// Running statements, the literal functions, the dialect helpers and the transaction guard.
#include "database/Datenbank.h"
#include "database/Sqliteanweisung.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <sqlite3.h>

namespace Datenbank {

namespace {

// A set another window reads while a job's set stands aside; closed when the job goes on.
std::function<std::function<void()>()> menge_bewahrer(Ergebnismenge& menge)
{
    return [&menge]() -> std::function<void()> {
        auto eigene = std::make_shared<Ergebnismenge>();
        menge.tauschen(*eigene);
        return [&menge, eigene] { menge.tauschen(*eigene); };
    };
}

// A job's statement, result sets and row counters are its own while another window works.
[[maybe_unused]] const bool arbeitsstand_angemeldet = [] {
    for (auto b : {Module1::Wert_bewahrer(SQL_Text), Module1::Wert_bewahrer(Zeilen_Zaehler), Module1::Wert_bewahrer(Zeilen_Anzahl),
                   Module1::Wert_bewahrer(Daten_Ende), Module1::Wert_bewahrer(Tabellen_Zaehler), Module1::Wert_bewahrer(Import_Zeile),
                   Module1::Wert_bewahrer(Import_Feldanfang), Module1::Wert_bewahrer(Import_Trennerpos),
                   menge_bewahrer(Recordset_Haupt), menge_bewahrer(Recordset_Neben)})
        Module1::Arbeitsstand_anmelden(b);
    return true;
}();

int transaktion_tiefe = 0;
bool transaktion_offen = false;
// Why the outermost guard could not begin, while it lives: its work must change nothing, so
// every statement is refused instead of committing one by one.
QSqlError ohne_beginn;

QSqlError keine_verbindung()
{
    return QSqlError(QStringLiteral("Veltrana"), QStringLiteral("Keine Verbindung zur Datenbank"),
                     QSqlError::ConnectionError);
}

// How deep in event handling the code stood that began the open transaction: it owns it.
int eigner_tiefe = 0;

// A job holds its transaction open while it lets the program's events run: a write another
// window starts meanwhile would join it and go with the job's cancel. It is refused instead.
// Whatever runs deeper in event handling than the transaction's owner is another window's.
bool im_fremden_lauf() { return transaktion_offen && Module1::Ereignisse_im_Lauf_Tiefe > eigner_tiefe; }

QSqlError lauf_fehler()
{
    return QSqlError(QStringLiteral("Veltrana"),
                     QStringLiteral("Während eine Verarbeitung läuft (z. B. Wiedervorlagen oder Statistik laden), wird nichts "
                                    "anderes gespeichert. Bitte ihr Ende abwarten oder sie mit Esc abbrechen und dann erneut speichern."),
                     QSqlError::TransactionError);
}

bool ohne_transaktion()
{
    if (im_fremden_lauf()) {
        Module1::DB_Fehler_merken(lauf_fehler());
        return true;
    }
    if (ohne_beginn.isValid()) {
        Module1::DB_Fehler_merken(ohne_beginn);
        return true;
    }
    // A statement after the database rolled the transaction back would commit on its own.
    if (!Transaktion::verloren()) return false;
    Module1::DB_Fehler_merken(Transaktion::verloren_fehler());
    return true;
}

// A statement on the embedded database: through SQLite's own calls where the connection has
// them, with the driver's errors (a driver query costs more than the statement itself).
bool eingebettet_ausfuehren(const QSqlDatabase& db, const QString& sql, QSqlError& fehler, int* betroffen = nullptr)
{
    if (sqlite3* handle = Sqlite_Verbindung()) {
        Sqliteanweisung a;
        if (!a.oeffnen(handle, sql) || a.fehler().isValid()) {
            fehler = a.fehler();
            return false;
        }
        if (betroffen) *betroffen = sqlite3_changes(handle);
        return true;
    }
    QSqlQuery q(db);
    if (!q.exec(sql)) {
        fehler = q.lastError();
        return false;
    }
    if (betroffen) *betroffen = q.numRowsAffected();
    return true;
}

} // namespace

bool SQL_ausfuehren(int* betroffen)
{
    if (ohne_transaktion()) return false;
    const QSqlDatabase db = Verbindung();
    if (!db.isOpen()) {
        Module1::DB_Fehler_merken(keine_verbindung());
        return false;
    }
    // A blank text stays with the driver, which refuses it.
    if (Sqlite_Verbindung() && !QStringView(SQL_Text).trimmed().isEmpty()) {
        QSqlError fehler;
        if (eingebettet_ausfuehren(db, SQL_Text, fehler, betroffen)) return true;
        Module1::DB_Fehler_merken(fehler);
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(SQL_Text)) {
        Module1::DB_Fehler_merken(q.lastError());
        return false;
    }
    if (betroffen) *betroffen = q.numRowsAffected();
    return true;
}

bool Schluesselkonflikt(const QSqlError& f)
{
    const QString code = f.nativeErrorCode();
    const QString text = f.databaseText();
    // SQLite (plain and extended codes), SQL Server (2627, 2601 or the state 23000), Oracle.
    if (code == QLatin1String("2067") || code == QLatin1String("1555")) return true;
    if (code == QLatin1String("19")) return text.contains(QLatin1String("UNIQUE")) || text.contains(QLatin1String("PRIMARY KEY"));
    for (const QString& teil : code.split(QLatin1Char(';')))
        if (teil == QLatin1String("2627") || teil == QLatin1String("2601") || teil == QLatin1String("23000")) return true;
    return text.contains(QLatin1String("ORA-00001"));
}

bool Tabelle_fehlt(const QSqlError& f)
{
    const QString text = f.databaseText();
    // SQLite, SQL Server (208 "Invalid object name"), Oracle.
    if (text.contains(QLatin1String("no such table"))) return true;
    for (const QString& teil : f.nativeErrorCode().split(QLatin1Char(';')))
        if (teil == QLatin1String("208")) return true;
    return text.contains(QLatin1String("ORA-00942"));
}

bool SQL_einfuegen(bool& konflikt)
{
    konflikt = false;
    if (ohne_transaktion()) return false;
    const QSqlDatabase db = Verbindung();
    if (!db.isOpen()) {
        Module1::DB_Fehler_merken(keine_verbindung());
        return false;
    }
    QSqlQuery q(db);
    if (q.exec(SQL_Text)) return true;
    konflikt = Schluesselkonflikt(q.lastError());
    if (!konflikt) Module1::DB_Fehler_merken(q.lastError());
    return false;
}

bool SQL_versuchen()
{
    if (ohne_beginn.isValid() || im_fremden_lauf()) return false;
    const QSqlDatabase db = Verbindung();
    if (!db.isOpen()) return false;
    QSqlQuery q(db);
    return q.exec(SQL_Text);
}

void SQL_protokollieren()
{
    if (Module1::Debug_Modus) Module1::Protokoll_schreiben(2, SQL_Text);
}

void DB_Fehler_zaehlen(int16_t anzeigen, const QString& zusatz)
{
    Module1::DB_Fehler_melden(anzeigen);
    Module1::Fehler_zaehlen();
    Module1::Protokoll_schreiben(2, QStringLiteral("- DBAction ") + QString::number(Module1::Fehler_Zaehler) + QStringLiteral(": ")
                                        + Module1::DB_Fehlertext + zusatz);
}

bool Nachschlagen(Ergebnismenge& rs)
{
    Daten_Ende = 0;
    if (!rs.oeffnen()) return false;
    if (rs.ende()) Daten_Ende = -1;
    return true;
}

Zeilenanzahl::operator int32_t() const
{
    if (!sql_.isEmpty()) {
        n_ = Ergebnismenge::zaehlen(sql_);
        sql_.clear();
    }
    return n_;
}

bool Zeile_holen(Ergebnismenge& rs)
{
    Daten_Ende = 0;
    bool ok = true;
    if (Zeilen_Zaehler == 1) {
        ok = rs.oeffnen();
        // No rows leave Zeilen_Anzahl as it was.
        if (ok && !rs.ende()) Zeilen_Anzahl.zaehlen_lassen(rs.sql());
    } else if (rs.offen()) {
        ok = rs.weiter() || !rs.fehler().isValid();
    }
    if (!ok) {
        Daten_Ende = -1;
        rs.schliessen();
        DB_Fehler_zaehlen(1);
        return false;
    }
    if (!rs.offen() || rs.ende()) {
        Daten_Ende = -1;
        rs.schliessen();
        return false;
    }
    return true;
}

QString Literal_Text(const QString& text)
{
    // A surrogate without its partner is no character: the driver's conversion would take the
    // closing quote into it. A NUL ends the statement for the driver: the text after it, and the
    // closing quote, would be lost.
    QString s = Zeichen::Ohne_Einzelhaelften(text);
    s.remove(QChar(0));
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

QString Literal_Zahl(int zahl) { return QString::number(zahl); }

QString Literal_Zahl(long long zahl) { return QString::number(zahl); }

QString Literal_Zahl(double zahl)
{
    if (!std::isfinite(zahl)) return QStringLiteral("0");
    return QString::number(zahl, 'g', QLocale::FloatingPointShortest);
}

QString Literal_Datum(const QString& datum) { return Literal_Text(Ueberpruefung::Datum_SQL(datum)); }

bool Eingebettet() { return Module1::DB_Typ == 3; }

QString Typ_Text(int breite)
{
    QString t = QStringLiteral("CHAR(") + QString::number(breite) + QLatin1Char(')');
    // Blank-padded and trimmed values compare equal, as CHAR columns do on the servers.
    if (Eingebettet()) t += QStringLiteral(" COLLATE RTRIM");
    return t;
}

bool Grant_moeglich() { return !Eingebettet(); }

bool Spalte_aendern_moeglich() { return !Eingebettet(); }

QString Leeren_Text(const QString& tabelle)
{
    // Oracle commits a TRUNCATE at once, so inside a transaction it could not be taken back.
    const bool loeschen = Eingebettet() || (Module1::DB_Typ == 2 && Transaktion::laeuft());
    return (loeschen ? QStringLiteral("DELETE FROM ") : QStringLiteral("TRUNCATE TABLE ")) + DB_Praefix.trimmed() + tabelle;
}

namespace {

// A nested guard's mark inside the open transaction, in the connected type's words.
QString punkt_name(int tiefe) { return QStringLiteral("veltrana_") + QString::number(tiefe); }

bool punkt_ausfuehren(const QString& sql)
{
    QSqlQuery q(Verbindung());
    if (q.exec(sql)) return true;
    Module1::DB_Fehler_merken(q.lastError());
    return false;
}

// Commits the open transaction; false with the error remembered. On the embedded database the
// COMMIT runs as a statement, as its BEGIN does: the driver's commit passes the engine's text on
// without its error number, so a reader that held the file past the wait would not be told as
// the lock it is.
bool festschreiben(QSqlDatabase& db)
{
    if (!Eingebettet()) {
        if (db.commit()) return true;
        Module1::DB_Fehler_merken(db.lastError());
        return false;
    }
    QSqlError fehler;
    if (eingebettet_ausfuehren(db, QStringLiteral("COMMIT"), fehler)) return true;
    Module1::DB_Fehler_merken(fehler);
    return false;
}

// The protocol file stays open while the outermost guard lives: one open per action.
std::optional<Module1::Protokoll_Sitzung>& protokoll_sitzung()
{
    static std::optional<Module1::Protokoll_Sitzung> s;
    return s;
}

} // namespace

Transaktion::Transaktion()
{
    tiefe_ = ++transaktion_tiefe;
    if (tiefe_ > 1 && im_fremden_lauf()) {
        // Another window's action while a job holds its transaction: it does not begin.
        fremd_ = true;
        fehler_ = lauf_fehler();
        return;
    }
    if (tiefe_ > 1) {
        // Inside an open transaction a mark is set, so that this part alone can be taken back
        // while the outer one decides what is committed.
        if (transaktion_offen) {
            const QString p = punkt_name(tiefe_);
            const QString sql = Module1::DB_Typ <= 1 ? QStringLiteral("SAVE TRANSACTION ") + p : QStringLiteral("SAVEPOINT ") + p;
            offen_ = punkt_ausfuehren(sql);
            if (!offen_) Module1::DB_Fehler_verwerfen();   // the nested work then simply joins the outer one
        }
        return;
    }
    eigene_ = true;
    protokoll_sitzung().emplace();
    QSqlDatabase db = Verbindung();
    // Without a transaction (none could begin) the statements run one by one, as before.
    if (db.isOpen() && Eingebettet()) {
        // The write lock is taken at the start: a second program on the same file then waits here
        // (up to the connection's busy time) instead of reading a next number that the first one
        // is about to use, or failing halfway with its reads already made.
        offen_ = eingebettet_ausfuehren(db, QStringLiteral("BEGIN IMMEDIATE"), fehler_);
    } else {
        offen_ = db.isOpen() && db.transaction();
        if (db.isOpen() && !offen_) fehler_ = db.lastError();
    }
    transaktion_offen = offen_;
    eigner_tiefe = Module1::Ereignisse_im_Lauf_Tiefe;
    ohne_beginn = offen_ ? QSqlError() : fehler_;
}

Transaktion::~Transaktion()
{
    zuruecknehmen();
    if (eigene_) {
        ohne_beginn = QSqlError();
        protokoll_sitzung().reset();
    }
    --transaktion_tiefe;
    // What the action met while it held the file is said once it has ended.
    if (eigene_) Module1::Meldungen_nachholen();
}

bool Transaktion::bestaetigen()
{
    if (fremd_) return false;
    if (!offen_) return true;
    offen_ = false;
    if (!eigene_) {
        // The nested work stays in the outer transaction; the embedded database forgets the mark.
        if (transaktion_offen && Eingebettet()) punkt_ausfuehren(QStringLiteral("RELEASE ") + punkt_name(tiefe_));
        return true;
    }
    QSqlDatabase db = Verbindung();
    transaktion_offen = false;
    if (festschreiben(db)) return true;
    db.rollback();
    return false;
}

void Transaktion::zuruecknehmen()
{
    if (!offen_) return;
    offen_ = false;
    if (!eigene_) {
        if (!transaktion_offen) return;
        const QString p = punkt_name(tiefe_);
        if (Module1::DB_Typ <= 1) punkt_ausfuehren(QStringLiteral("ROLLBACK TRANSACTION ") + p);
        else if (Module1::DB_Typ == 2) punkt_ausfuehren(QStringLiteral("ROLLBACK TO SAVEPOINT ") + p);
        else if (punkt_ausfuehren(QStringLiteral("ROLLBACK TO ") + p)) punkt_ausfuehren(QStringLiteral("RELEASE ") + p);
        return;
    }
    QSqlDatabase db = Verbindung();
    transaktion_offen = false;
    if (db.isOpen()) db.rollback();
}

QSqlError Transaktion::nicht_begonnen() { return ohne_beginn; }

bool Transaktion::laeuft() { return transaktion_tiefe > 0 && transaktion_offen; }

bool Transaktion::verloren()
{
    if (!laeuft()) return false;
    sqlite3* db = Sqlite_Verbindung();
    return db && sqlite3_get_autocommit(db) != 0;
}

QSqlError Transaktion::verloren_fehler()
{
    return QSqlError(QStringLiteral("Veltrana"),
                     QStringLiteral("Die Datenbank hat die laufende Transaktion zurückgenommen; es wird nichts mehr geschrieben"),
                     QSqlError::TransactionError);
}

bool Transaktion::begonnen() const
{
    if (fremd_) return false;
    return eigene_ ? offen_ : transaktion_offen;
}

bool Aktion(const std::function<bool()>& arbeit, int16_t anzeigen)
{
    Transaktion t;
    if (!t.bereit()) {
        DB_Fehler_zaehlen(anzeigen);
        return false;
    }
    if (!arbeit()) return false;
    if (t.bestaetigen()) return true;
    DB_Fehler_zaehlen(anzeigen);
    return false;
}

bool Transaktion::bereit()
{
    if (begonnen()) return true;
    if (fremd_) {
        Module1::DB_Fehler_merken(fehler_);
        return false;
    }
    // Nested in an outer guard that could not begin: that one has reported it.
    if (!eigene_) return false;
    Module1::DB_Fehler_merken(fehler_.isValid() ? fehler_ : keine_verbindung());
    return false;
}

} // namespace Datenbank
