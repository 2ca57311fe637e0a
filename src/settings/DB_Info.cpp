/*
 * Collects what the connected database reports about itself and writes it, entry by entry, to the
 * protocol through schreiben(). Bericht_schreiben() writes the connection header and then picks
 * one branch by DB_Typ. A branch puts its statement into the shared Datenbank::SQL_Text and calls
 * lesen(), which hands back the rows as texts, either from the function set with Leser_setzen() or
 * from Recordset_Haupt. Objects are listed first, because the list drives one column query per
 * object. When a step fails, the branch ends with an error message, and what was written before it
 * stays in the protocol.
 */
#include "settings/DB_Info.h"

#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QCursor>
#include <QGuiApplication>

namespace DB_Info {

namespace {

// A bare carriage return separates lines inside one entry; the header in Bericht_schreiben() uses
// "\r\n" instead.
const QString CR = QStringLiteral("\r");
const QString Lange_Linie(75, QLatin1Char('-'));
const QString Kurze_Linie(26, QLatin1Char('-'));
constexpr int Objekte_max = 100;

// Keeps the replaceable reader in a function-local static and returns it by reference, so
// Leser_setzen() can assign through the same call. It starts empty, which lesen() takes as the
// sign to use the connection.
Leser& leser()
{
    static Leser l;
    return l;
}

// Runs the statement on the shared Recordset_Haupt and copies its rows out, so the record set is
// closed again before the caller works with them. A statement that does not open gives back both
// flags false and no rows.
Abfrage auf_Verbindung(const QString& sql)
{
    using Datenbank::Recordset_Haupt;
    Abfrage a;
    Recordset_Haupt.schliessen();
    if (!Recordset_Haupt.oeffnen(sql)) return a;
    a.geoeffnet = true;
    // The column count is taken once per query, so the rows of one result have equally many texts.
    const int spalten = Recordset_Haupt.spalten();
    while (!Recordset_Haupt.ende()) {
        QStringList z;
        for (int i = 0; i < spalten; ++i) z.append(Recordset_Haupt.text(i));
        a.zeilen.append(z);
        // A false weiter() stops the loop but keeps the rows read so far. Whether that was a
        // failure is decided below by fehler(), which is asked before the record set is closed.
        if (!Recordset_Haupt.weiter()) break;
    }
    a.vollstaendig = !Recordset_Haupt.fehler().isValid();
    Recordset_Haupt.schliessen();
    return a;
}

// Runs the statement the caller has just put into SQL_Text, so that assignment must come directly
// before this call. The text is copied first, so a reader that changes SQL_Text does not alter the
// statement it was given.
Abfrage lesen()
{
    const QString sql = Datenbank::SQL_Text;
    return leser() ? leser()(sql) : auf_Verbindung(sql);
}

// QStringList::value() gives an empty text for an index beyond the row, so a row with fewer
// columns than expected leaves a gap in the report and does not stop it.
QString spalte(const QStringList& z, int i) { return z.value(i); }

// The hourglass while the report works; every message is shown with the normal pointer.
class Zeiger {
public:
    // Without a QGuiApplication, as in a plain console program, gui_ is false and the class does
    // nothing, since override cursors exist only with a GUI application.
    Zeiger() : gui_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {}
    ~Zeiger() { normal(); }
    void sanduhr()
    {
        // Qt stacks override cursors, so each set needs its own restore. an_ lets repeated calls
        // push just one: sanduhr() twice and normal() once leaves the stack as it was.
        if (gui_ && !an_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        an_ = gui_;
    }
    void normal()
    {
        if (an_) QGuiApplication::restoreOverrideCursor();
        an_ = false;
    }

private:
    bool gui_;
    bool an_ = false;
};

// Leaves the entry in Protokoll_Zeile as well, where oracle() picks it up as the text of its next
// question. Another write in between would change what the user is shown.
void schreiben(const QString& eintrag)
{
    Module1::Protokoll_Zeile = eintrag;
    Module1::Protokoll_schreiben(2, eintrag);
}

// ---- SQL Server ----

void sqlserver_fehler(Zeiger& z)
{
    Datenbank::Recordset_Haupt.schliessen();
    Module1::DB_Fehler_melden(0);   // the driver's errors end here, not in a later job's report
    z.normal();
    Module1::Meldung_anzeigen(QStringLiteral("Anzeige SQL-Server Optionen nicht möglich !"), 0,
                              QStringLiteral("SQL-Server PARAMETER"), 6000);
}

// Works in three steps: role members, permissions, then the columns of the objects named in the
// permissions. Roles are gathered into one entry and written only if the list was read completely,
// while the other two steps write row by row.
void sqlserver(Zeiger& zeiger)
{
    using Datenbank::SQL_Text;
    using Datenbank::Tabellen_Zaehler;

    SQL_Text = QStringLiteral("Exec sp_helprolemember");
    const Abfrage rollen = lesen();
    if (!rollen.geoeffnet || !rollen.vollstaendig) return sqlserver_fehler(zeiger);
    QString e = QStringLiteral("Datenbank Rollen") + CR + Lange_Linie;
    for (const QStringList& z : rollen.zeilen)
        e += CR + QStringLiteral("DB-Rolle:   ") + spalte(z, 0) + CR + QStringLiteral("Mitglied: ") + spalte(z, 1);
    schreiben(e);

    SQL_Text = QStringLiteral("Exec sp_helprotect");
    const Abfrage rechte = lesen();
    // Only a statement that did not run is an error here. A permission list that broke off is used
    // as far as it was read.
    if (!rechte.geoeffnet) return sqlserver_fehler(zeiger);
    schreiben(CR + CR + QStringLiteral("Objekt Berechtigungen") + CR + Lange_Linie);
    QStringList objekte;
    for (const QStringList& z : rechte.zeilen) {
        // The order follows the columns of sp_helprotect: 0 owner, 1 object, 2 grantee, 4 protect
        // type, 5 action, 6 column. Column 3, the grantor, is left out.
        schreiben(CR + QStringLiteral("Objekt:   ") + spalte(z, 1) + CR + QStringLiteral("Besitzer: ") + spalte(z, 0) + CR
                  + QStringLiteral("User:     ") + spalte(z, 2) + CR + QStringLiteral("Protect:  ") + spalte(z, 4) + CR
                  + QStringLiteral("Grant:    ") + spalte(z, 5) + CR + QStringLiteral("Spalte:   ") + spalte(z, 6));
        const QString objekt = Module1::Leerzeichen_trimmen(spalte(z, 1));
        // Only the last noted name is compared, which relies on the rows of one object standing
        // together. Rows for A, A, B give the list A, B; an A after B would be noted and counted
        // again.
        if (objekte.isEmpty() || objekt != Module1::Leerzeichen_trimmen(objekte.last())) {
            // The list holds 100 objects; a further one ends the listing like a failing row.
            if (objekte.size() == Objekte_max) break;
            objekte.append(spalte(z, 1));
            Tabellen_Zaehler = objekte.size();
        }
    }

    for (const QString& objekt : objekte) {
        SQL_Text = SQL_Spalten_SQLServer(objekt);
        const Abfrage spalten = lesen();
        if (!spalten.geoeffnet) return sqlserver_fehler(zeiger);
        schreiben(CR + QStringLiteral("Objekt:   ") + objekt + CR + Kurze_Linie);
        for (const QStringList& z : spalten.zeilen) {
            QString zeile = spalte(z, 3) + QLatin1Char(' ') + spalte(z, 5);
            // The length follows only for the exact type name "char", giving lines such as "Ort
            // char 20" but "Datum datetime". A varchar column gets no length.
            if (Module1::Leerzeichen_trimmen(spalte(z, 5)) == QLatin1String("char")) zeile += QLatin1Char(' ') + spalte(z, 6);
            schreiben(zeile);
        }
        // A column listing that breaks off ends the report; it never starts over.
        if (!spalten.vollstaendig) return sqlserver_fehler(zeiger);
    }

    zeiger.normal();
    Module1::Meldung_anzeigen(QStringLiteral("SQL-Server Parameter wurden im ZEL-Protokoll hinterlegt !"), 0,
                              QStringLiteral("SQL-Server Parameter"), 3000);
}

// ---- Oracle and the embedded database share the object and column steps ----

struct Form {
    QString name;            // "ORACLE", "SQLITE"
    QString typ_mit_laenge;  // the type name that brings its length
};

// Ends a branch after a failed step, with the same order as sqlserver_fehler(): close the record
// set, deal with its errors, restore the pointer, then show the message.
void fehler(Zeiger& z, const Form& f)
{
    Datenbank::Recordset_Haupt.schliessen();
    Module1::DB_Fehler_melden(0);
    z.normal();
    Module1::Meldung_anzeigen(QStringLiteral("Anzeige ") + f.name + QStringLiteral(" Optionen nicht möglich !"), 0,
                              f.name + QStringLiteral(" PARAMETER"), 6000);
}

// A question in the information style; false when the user cancelled.
bool zeigen(Zeiger& z, const QString& text, const QString& titel)
{
    // The pointer stays normal after the answer, so each following step switches the hourglass on
    // again itself.
    z.normal();
    return Module1::Meldung_anzeigen(text, 32, titel) == 6;
}

// Writes one Oracle parameter view as name = value lines. On a failed or incomplete read nothing
// is written and the caller reports it. The view name goes into the statement unquoted, so it must
// remain one of the fixed names in oracle().
bool parameter(Zeiger& zeiger, const QString& sicht)
{
    zeiger.sanduhr();
    Datenbank::SQL_Text = QStringLiteral("SELECT * FROM ") + sicht;
    const Abfrage a = lesen();
    if (!a.geoeffnet || !a.vollstaendig) return false;
    QString e = CR + QStringLiteral("ORACLE ") + sicht + CR + Lange_Linie;
    for (const QStringList& z : a.zeilen) e += CR + spalte(z, 0) + QStringLiteral(" = ") + spalte(z, 1);
    schreiben(e);
    return true;
}

// Objects entry; false on a failure (reported), abgebrochen when the user cancelled.
bool objekte_lesen(Zeiger& zeiger, const Form& f, QStringList& objekte, bool nachfragen, bool& abgebrochen)
{
    // The caller must have set SQL_Text to a query giving the name in column 0 and the type in
    // column 1. The names are appended to objekte, which should arrive empty because the limit and
    // the count use its size.
    zeiger.sanduhr();
    Datenbank::Tabellen_Zaehler = 0;
    const Abfrage a = lesen();
    if (!a.geoeffnet || !a.vollstaendig) return false;
    QString zeilen;
    for (const QStringList& z : a.zeilen) {
        const QString name = spalte(z, 0);
        if (name.startsWith(QLatin1String("BIN$"))) continue;   // the recycle bin's objects
        // For Oracle a 101st object fails the whole step before anything is written, unlike the
        // SQL Server list, which just stops there. Skipped BIN$ names do not count, and the
        // embedded database has no limit.
        if (f.name == QLatin1String("ORACLE") && objekte.size() == Objekte_max) return false;
        objekte.append(name);
        Datenbank::Tabellen_Zaehler = objekte.size();
        zeilen += CR + name + QStringLiteral(" = ") + spalte(z, 1);
    }
    // The count can only be put in front once the rows are through. Rows A, BIN$x and B give the
    // heading "2 ORACLE OBJEKTE".
    const QString e = CR + QString::number(objekte.size()) + QLatin1Char(' ') + f.name + QStringLiteral(" OBJEKTE") + CR
                      + Lange_Linie + zeilen;
    schreiben(e);
    if (nachfragen && !zeigen(zeiger, e, f.name + QStringLiteral(" OBJEKTE"))) abgebrochen = true;
    return true;
}

// Queries the columns object by object, with sql building the statement for the database at hand.
// An empty object list succeeds without a query.
bool spalten_lesen(Zeiger& zeiger, const Form& f, const QStringList& objekte, QString (*sql)(const QString&))
{
    zeiger.sanduhr();
    for (const QString& objekt : objekte) {
        Datenbank::SQL_Text = sql(objekt);
        const Abfrage a = lesen();
        if (!a.geoeffnet) return false;
        schreiben(CR + QStringLiteral("Objekt: ") + objekt + CR + Kurze_Linie);
        for (const QStringList& z : a.zeilen) {
            QString zeile = spalte(z, 0) + QLatin1Char(' ') + spalte(z, 1) + QLatin1Char(' ') + spalte(z, 2);
            // Compares the whole type name, so CHAR is followed by its length and VARCHAR2 is not.
            if (Module1::Leerzeichen_trimmen(spalte(z, 2)) == f.typ_mit_laenge) zeile += QLatin1Char(' ') + spalte(z, 3);
            schreiben(zeile);
        }
        // Checked after writing, so the columns read before a failing row still reach the
        // protocol.
        if (!a.vollstaendig) return false;
    }
    return true;
}

void abschluss(Zeiger& z, const Form& f)
{
    z.normal();
    Module1::Meldung_anzeigen(QLatin1Char(' ') + f.name + QStringLiteral(" OBJEKT STRUKTUREN") + CR + Lange_Linie + CR
                                  + QStringLiteral("(siehe Protokoll)"),
                              64, f.name + QStringLiteral(" OBJEKT STRUKTUREN"));
}

void oracle(Zeiger& zeiger)
{
    const Form f{QStringLiteral("ORACLE"), QStringLiteral("CHAR")};
    for (const QString& sicht : {QStringLiteral("NLS_SESSION_PARAMETERS"), QStringLiteral("NLS_DATABASE_PARAMETERS")}) {
        if (!parameter(zeiger, sicht)) return fehler(zeiger, f);
        // Shows the entry parameter() has just written. A cancel ends the report without an error
        // or closing message, and zeigen() has already restored the pointer.
        if (!zeigen(zeiger, Module1::Protokoll_Zeile, QStringLiteral("ORACLE ") + sicht)) return;
    }
    Datenbank::SQL_Text = QStringLiteral("SELECT * FROM CAT");
    QStringList objekte;
    bool abgebrochen = false;
    if (!objekte_lesen(zeiger, f, objekte, true, abgebrochen)) return fehler(zeiger, f);
    if (abgebrochen) return;
    if (!spalten_lesen(zeiger, f, objekte, &SQL_Spalten_Oracle)) return fehler(zeiger, f);
    abschluss(zeiger, f);
}

// The embedded database describes its own catalogue in the form of the server reports.
void eingebettet(Zeiger& zeiger)
{
    const Form f{QStringLiteral("SQLITE"), QStringLiteral("CHAR")};
    // An underscore in LIKE matches any character, so it is escaped with '!': sqlite_sequence is
    // left out, while a user table named sqliteX stays in.
    Datenbank::SQL_Text = QStringLiteral("SELECT name, type FROM sqlite_master WHERE type IN ('table', 'view') "
                                         "AND name NOT LIKE 'sqlite!_%' ESCAPE '!' ORDER BY name");
    QStringList objekte;
    bool abgebrochen = false;
    if (!objekte_lesen(zeiger, f, objekte, false, abgebrochen)) return fehler(zeiger, f);
    if (!spalten_lesen(zeiger, f, objekte, &SQL_Spalten_Eingebettet)) return fehler(zeiger, f);
    abschluss(zeiger, f);
}

} // namespace

void Leser_setzen(Leser l) { leser() = std::move(l); }

QString SQL_Spalten_SQLServer(const QString& objekt)
{
    // The name comes from the server's own list; as a literal it cannot extend the statement.
    return QStringLiteral("Exec sp_columns ") + Datenbank::Literal_Text(objekt);
}

// user_tab_columns describes the tables and views of the logged-on user. Other entries of CAT,
// such as sequences, find no rows there and appear in the report with their heading only.
QString SQL_Spalten_Oracle(const QString& objekt)
{
    return QStringLiteral("SELECT column_name ,nullable,data_type,data_length") + QStringLiteral(" From user_tab_columns")
           + QStringLiteral(" WHERE table_name = ") + Datenbank::Literal_Text(objekt);
}

// Splits the declared type at its first bracket: varchar(30) becomes VARCHAR and 30, decimal(10,2)
// becomes DECIMAL and 10,2, and a type without brackets gets an empty length. The column order
// must match what spalten_lesen() reads. "notnull" is quoted because NOTNULL is an SQLite keyword.
QString SQL_Spalten_Eingebettet(const QString& objekt)
{
    // Name, nullable (Y/N), type without and with its length, as the server catalogue lists them.
    return QStringLiteral("SELECT name, CASE WHEN \"notnull\" = 0 THEN 'Y' ELSE 'N' END, "
                          "UPPER(TRIM(CASE WHEN INSTR(type, '(') > 0 THEN SUBSTR(type, 1, INSTR(type, '(') - 1) ELSE type END)), "
                          "CASE WHEN INSTR(type, '(') > 0 THEN REPLACE(SUBSTR(type, INSTR(type, '(') + 1), ')', '') ELSE '' END "
                          "FROM pragma_table_info(")
           + Datenbank::Literal_Text(objekt) + QStringLiteral(") ORDER BY cid");
}

void Bericht_schreiben()
{
    using namespace Module1;
    Zeiger zeiger;
    // zeiger lives until the function ends, so its destructor restores the pointer on whichever
    // way a branch returns.
    zeiger.sanduhr();
    Protokoll_schreiben(1, QStringLiteral("DB-Info"));

    QString typ;
    switch (DB_Typ) {
    case 0:
    case 1: typ = QStringLiteral("SQL-Server"); break;
    case 2: typ = QStringLiteral("ORACLE"); break;
    case 3: typ = QStringLiteral("SQLITE"); break;
    // An unknown type appears as its number, and the second switch then adds nothing, so the
    // report consists of the header alone.
    default: typ = QString::number(DB_Typ); break;
    }
    // The password is never written. The header's lines end as every protocol line does.
    const QString zeilenende = QStringLiteral("\r\n");
    QString kopf = QStringLiteral("DB-Typ:    ") + typ + zeilenende + QStringLiteral("DB-Name:   ") + DB_Name + zeilenende
                   + QStringLiteral("DB-Server: ") + DB_Server + zeilenende + QStringLiteral("DB-USER:   ") + DB_Benutzer + zeilenende
                   + QStringLiteral("DB-DSN:    ") + DB_DSN + zeilenende;
    if (DB_Typ == 2) kopf += QStringLiteral("DB-Schema: ") + DB_Schema + zeilenende;
    schreiben(kopf);

    switch (DB_Typ) {
    case 0:
    case 1: sqlserver(zeiger); break;
    case 2: oracle(zeiger); break;
    case 3: eingebettet(zeiger); break;
    default: break;
    }
    // Closes the shared record set whichever branch ran and however it ended, so the next user
    // does not find it open.
    Datenbank::Recordset_Haupt.schliessen();
}

} // namespace DB_Info
