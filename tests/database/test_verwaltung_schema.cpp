// The schema update on a database made with the older tables: columns, later tables,
// derived hazard levels, a second run, and steps of modules the program does not hold.
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Datenbank;
using Verwaltung::Auftrag;

namespace {

// Each test starts with an open database and an emptied step registry, then registers just the
// modules it wants. The update works through the registered modules, so the registry decides which
// tables it touches.
class SchemaTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        // Emptied after the database is open, so steps registered before this point take no part
        // in the update under test.
        sicherung = std::make_unique<Verwaltung::Registrierung_Sicherung>();
        sicherung->leeren();
    }
    void TearDown() override
    {
        // Ended by hand before the base fixture is torn down; as a member it would otherwise live
        // until the fixture's destructor, after TearDown.
        sicherung.reset();
        Umgebung::TearDown();
    }

    // Reports a failed statement with its SQL and the driver's error text. EXPECT is used because
    // ASSERT cannot stand in a function that returns a value, so the test carries on after a
    // failure.
    static bool ausfuehren(const QString& sql)
    {
        QSqlQuery q(Verbindung());
        const bool ok = q.exec(sql);
        EXPECT_TRUE(ok) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return ok;
    }

    // Turns a result into one string per row with the columns joined by "|". NULL is spelled out
    // to keep it apart from an empty text: a row of 0, NULL and '' becomes "0|NULL|".
    static QStringList werte(const QString& sql)
    {
        QSqlQuery q(Verbindung());
        // A failing query comes back as a single "Fehler: ..." entry, so the comparison in the
        // test fails and shows the cause. An empty list therefore means that the query ran and
        // found no row.
        if (!q.exec(sql)) return {QStringLiteral("Fehler: ") + q.lastError().text()};
        QStringList z;
        while (q.next()) {
            QStringList f;
            for (int i = 0; i < q.record().count(); ++i) f << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
            z << f.join(QLatin1Char('|'));
        }
        return z;
    }

    // The tables as the earlier release made them, with a row each.
    void alte_tabellen()
    {
        // These tables lack the columns that the tests read after the update, such as Titel,
        // GemeindeNr or Stufe. StrName starts at 30 characters so that the widening to 50 has
        // something to do.
        for (const char* sql : {
                 "CREATE TABLE Betriebsdaten (AZ CHAR(8), NR INT, Name CHAR(50), Schutzzone CHAR(20), Wirtschaftszweig CHAR(20))",
                 "INSERT INTO Betriebsdaten VALUES ('12345678', 1, 'Müller', 'III', 'Handel')",
                 "CREATE TABLE HBVAnlagen (AZ CHAR(8), NR INT, Hersteller CHAR(20), HerstellerNr CHAR(20))",
                 "INSERT INTO HBVAnlagen VALUES ('12345678', 1, 'H', 'N')",
                 "CREATE TABLE \"Abfüllplätze\" (AZ CHAR(8), NR INT, Hersteller CHAR(20))",
                 "INSERT INTO \"Abfüllplätze\" VALUES ('12345678', 1, 'A')",
                 "CREATE TABLE \"Lagerbehälter\" (AZ CHAR(8), NR INT, Hersteller CHAR(20))",
                 "CREATE TABLE LagerBKammern (AZ CHAR(8), NR INT, MedienNr INT, Rauminhalt FLOAT, WGK CHAR(1))",
                 "CREATE TABLE Abscheider (AZ CHAR(8), NR INT, Hersteller CHAR(20), HerstellerNr CHAR(20))",
                 "CREATE TABLE Rohrleitungen (AZ CHAR(8), NR INT, Hersteller CHAR(20))",
                 "CREATE TABLE \"Städte\" (AZ CHAR(8), Stadt CHAR(50))",
                 "INSERT INTO \"Städte\" VALUES ('12345678', 'Neustadt')",
                 "CREATE TABLE Strassen (StrName CHAR(30))",
                 "CREATE TABLE \"Überprüfung\" (AZ CHAR(8), NR INT, Prüfungdat TEXT)",
                 "INSERT INTO \"Überprüfung\" VALUES ('12345678', 1, '2001-02-03')",
             })
            ausfuehren(QString::fromUtf8(sql));
        // Chambers: volume and class give the level; the table's own order is the MedienNr.
        const char* kammern[][2] = {{"0.22", "'3'"}, {"0.23", "'3'"}, {"1000.0", "'1'"}, {"1000.01", "'1'"}, {"12.5", "'2'"},
                                    {"0.5", "''"},   {"0", "'2'"},    {"5", "'4'"},       {"150", "'2'"},     {"NULL", "'2'"}};
        // Becomes the MedienNr, 1 to 10 in the order of the list above, so the expected levels in
        // the tests can be read against it position by position.
        int nr = 1;
        // The class values bring their own SQL quotes, while the volumes go in bare, so the last
        // entry stores a real NULL and not the text. All ten chambers share one case and one NR
        // and differ by MedienNr.
        for (const auto& k : kammern)
            ausfuehren(QStringLiteral("INSERT INTO LagerBKammern VALUES ('12345678', 1, %1, %2, %3)").arg(nr++).arg(QString::fromUtf8(k[0]), QString::fromUtf8(k[1])));
    }

    // The program with every module the update touches; the later tables come from stand-in
    // modules that create them and write their default rows.
    void alle_module()
    {
        // An empty step is enough here: the old tables already exist, and registering a creation
        // step is what marks the module as present for the update.
        const auto nichts = [] {};
        const std::pair<int, const char*> erstellen[] = {{4, "Betriebsdaten"}, {6, "Staedte"},  {9, "Strassen"}, {13, "Lagerbehaelter"},
                                                          {14, "LagerBKammern"}, {15, "Abfuellplatz"}, {17, "HBV"}, {18, "Rohrleitung"},
                                                          {19, "Abscheider"},  {21, "WVLTyp"},   {23, "Ueberpruefung"}};
        // A failed ASSERT leaves this helper but not the test that called it, which then runs on
        // with an incomplete registry.
        for (const auto& [pos, modul] : erstellen)
            ASSERT_TRUE(Verwaltung::Schritt_registrieren(Auftrag::Erstellen, pos, QString::fromUtf8(modul), nichts));
        // Builds the creation step for one table. The name is captured by value because the step
        // runs later, when the loop variable it came from is gone. Each run adds the name to
        // aufrufe, which lets the tests check both the order of the steps and that a step did not
        // run.
        const auto tabelle = [this](const QString& name) {
            return [this, name] {
                aufrufe << name;
                const QString spalten = name == QLatin1String("JGSAnlagen") ? QStringLiteral(" (Nr INT, Text CHAR(100), Stoffe CHAR(100))")
                                                                             : QStringLiteral(" (Nr INT, Text CHAR(100))");
                QSqlQuery(Verbindung()).exec(QStringLiteral("CREATE TABLE \"") + name + QStringLiteral("\"") + spalten);
            };
        };
        const std::pair<int, const char*> module[] = {{32, "LDS"}, {33, "WSZ"}, {34, "Titel"}, {41, "Zustaendig"}, {48, "JGS"}, {49, "JGSStoffe"}};
        for (const auto& [pos, modul] : module) {
            // Positions count from 1 and the order list from 0, so position 32 reads entry 31.
            // Taking the table name from the job's own list keeps this registration in step with
            // it.
            const QString name = Verwaltung::Reihenfolge(Auftrag::Update_Erstellen)[static_cast<size_t>(pos - 1)].tabelle;
            ASSERT_TRUE(Verwaltung::Schritt_registrieren(Auftrag::Update_Erstellen, pos, QString::fromUtf8(modul), tabelle(name)));
        }
        // Registered under the same position and module as the table it fills. The marker goes
        // into the same list as the table names, so the test can see that the default rows follow
        // their own table.
        ASSERT_TRUE(Verwaltung::Schritt_registrieren(Auftrag::Update_Standardsaetze, 33, QStringLiteral("WSZ"), [this] {
            aufrufe << QStringLiteral("WSZ-Vorgaben");
            QSqlQuery(Verbindung()).exec(QStringLiteral("INSERT INTO Wasserschutzzone VALUES (1, 'I'), (2, 'II')"));
        }));
        // The same pairing for position 49. The three rows are read back by Nr after the update.
        ASSERT_TRUE(Verwaltung::Schritt_registrieren(Auftrag::Update_Standardsaetze, 49, QStringLiteral("JGSStoffe"), [this] {
            aufrufe << QStringLiteral("JGS-Vorgaben");
            QSqlQuery(Verbindung()).exec(QStringLiteral("INSERT INTO JGSStoffe VALUES (1, 'Gülle'), (2, 'Jauche'), (3, 'Silagesickersaft')"));
        }));
    }

    std::unique_ptr<Verwaltung::Registrierung_Sicherung> sicherung;
    // The registered steps hold a pointer to this fixture and write here, so they must not run
    // once the fixture is gone.
    QStringList aufrufe;
};

// Takes the old tables through one complete update and checks the message, the new columns with
// their defaults, the derived levels, the order of the steps and the protocol.
TEST_F(SchemaTest, AlteDatenbankBekommtDasNeueSchema)
{
    alte_tabellen();
    alle_module();
    // A start value other than 0 shows two things at once: the update neither raises the count nor
    // sets it back.
    Module1::Fehler_Zaehler = 3;
    Datenbank_updaten();

    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("21 DB Tabellen upgedatet ! \r"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Veltrana DB Update"));
    // The form-letter table to drop is not there: that step is done, not failed.
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(Module1::Fehler_Zaehler, 3);
    EXPECT_TRUE(DB_verbunden);

    // Five fields: Titel and Zusatz empty, both area flags 0, Zuständig empty. A column that was
    // added but not filled would show as NULL, so this also proves that the existing row received
    // the defaults.
    EXPECT_EQ(werte(QStringLiteral("SELECT Titel, Zusatz, Überschwemmungsgebiet, Risikogebiet, Zuständig FROM Betriebsdaten")),
              QStringList({"||0|0|"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT StandortO, StandortU FROM HBVAnlagen")), QStringList({"0|0"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Abscheider FROM \"Abfüllplätze\"")), QStringList({"0"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT GemeindeNr FROM \"Städte\"")), QStringList({""}));
    // The expected date is built with the module's own conversion, so the test does not fix the
    // stored date format a second time.
    EXPECT_EQ(werte(QStringLiteral("SELECT MPrüfungDat FROM \"Überprüfung\"")), QStringList({Ueberpruefung::Datum_SQL(QStringLiteral("01.01.1900"))}));
    // Batterie becomes 0 and the three volume columns become empty texts, not NULL.
    EXPECT_EQ(werte(QStringLiteral("SELECT Batterie, AnzVolumen, Volumen, GesVolumen FROM LagerBKammern WHERE MedienNr = 1")),
              QStringList({"0|||"}));
    // Read with the list in alte_tabellen: in class 3 a volume of 0.22 gives A and 0.23 gives B;
    // in class 1 exactly 1000 gives B and 1000.01 gives C. A bound thus belongs to the lower
    // level. Chambers 6, 7 and 10, with an empty class, a volume of 0 and a NULL volume, stay
    // without a level.
    EXPECT_EQ(werte(QStringLiteral("SELECT Stufe FROM LagerBKammern ORDER BY MedienNr")),
              QStringList({"A", "B", "B", "C", "C", "NULL", "NULL", "C", "D", "NULL"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Text FROM JGSStoffe ORDER BY Nr")), QStringList({"Gülle", "Jauche", "Silagesickersaft"}));
    // Tables are created in the order of their positions, and default rows come directly after
    // their own table: WSZ-Vorgaben runs before Titel, not at the end.
    EXPECT_EQ(aufrufe, QStringList({"LDS", "Wasserschutzzone", "WSZ-Vorgaben", "Titel", "Zuständig", "JGSAnlagen", "JGSStoffe", "JGS-Vorgaben"}));

    const QStringList p = protokoll();
    EXPECT_EQ(p[0], QString(73, QLatin1Char('*')));
    EXPECT_EQ(p[2], QStringLiteral("Veltrana Datenbank Update"));
    // The protocol's header takes entries 0 to 5. From entry 6 on come the section heading between
    // two rules and then the first step.
    EXPECT_EQ(p.mid(6, 4), QStringList({QString(31, QLatin1Char('-')), "DB Tabellen updaten", QString(31, QLatin1Char('-')),
                                        "+ Tabelle Betriebsdaten Feld Titel char(50) NULL einfügen"}));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle SB_WVL löschen")));
    // No entry may begin with DBAction, the mark of a failed database action.
    for (const QString& z : p) EXPECT_FALSE(z.startsWith(QStringLiteral("DBAction"))) << z.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle LagerBKammern Feld Stufe NULL Werte auf Gefahrenstufen setzen")));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle Strassen Feld StrName erweitern auf 50 Zeichen")));
    // The protocol closes with an empty line and the text of the message box between two rules, so
    // both places give the same count.
    EXPECT_EQ(p.mid(p.size() - 4), QStringList({"", QString(62, QLatin1Char('-')), meldungen[0].text, QString(62, QLatin1Char('-'))}));
}

// The second update meets a database that is already up to date and has been edited since. It must
// report the same result while keeping the edits.
TEST_F(SchemaTest, ZweiterLaufBehaeltDatenUndKatalogzeilen)
{
    alte_tabellen();
    alle_module();
    Datenbank_updaten();
    // Since then: a zone edited, a level set by hand, two chambers with the volume as typed.
    ausfuehren(QStringLiteral("UPDATE Wasserschutzzone SET Text = 'I (geändert)' WHERE Nr = 1"));
    // X is not a level the update derived in the first run, so finding it afterwards proves that a
    // level already set is not calculated again.
    ausfuehren(QStringLiteral("UPDATE LagerBKammern SET Stufe = 'X' WHERE MedienNr = 1"));
    // Nennvolumen is a column the old table did not have, so this insert works only after the
    // first update. The text is no number, and the chamber must simply stay NULL.
    ausfuehren(QStringLiteral("INSERT INTO LagerBKammern (AZ, NR, MedienNr, WGK, Nennvolumen) VALUES ('1', 1, 11, '2', 'abc')"));
    // A decimal comma: read as 12.5, which in class 3 gives D.
    ausfuehren(QStringLiteral("INSERT INTO LagerBKammern (AZ, NR, MedienNr, WGK, Nennvolumen) VALUES ('1', 1, 12, '3', '12,5')"));
    // A point for the thousands and a comma for the decimals: read as 1234.5, which is above the
    // 1000 bound of class 1 and gives C.
    ausfuehren(QStringLiteral("INSERT INTO LagerBKammern (AZ, NR, MedienNr, WGK, Nennvolumen) VALUES ('1', 1, 13, '1', '1.234,50')"));
    // In the first run there was no such table to drop. Now there is one, so the step has real
    // work, which the look into sqlite_master below confirms.
    ausfuehren(QStringLiteral("CREATE TABLE SB_WVL (Nr INT)"));
    const QStringList betriebe = werte(QStringLiteral("SELECT * FROM Betriebsdaten"));
    // Both lists still hold the first run's entries; without clearing them, the size and the
    // empty-list checks below would fail.
    meldungen.clear();
    aufrufe.clear();

    Datenbank_updaten();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("21 DB Tabellen upgedatet ! \r"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(werte(QStringLiteral("SELECT Text FROM Wasserschutzzone ORDER BY Nr")), QStringList({"I (geändert)", "II"}));
    // The tables are there: none is created again.
    EXPECT_EQ(aufrufe, QStringList());
    // The list of steps is empty for the default rows too, as they would have left their markers.
    // The rows of Betriebsdaten are compared with all columns, so a second set of defaults or a
    // changed value would show.
    EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Betriebsdaten")), betriebe);
    // The unreadable volume leaves only its own chamber without a level.
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, Stufe FROM LagerBKammern WHERE MedienNr IN (1, 11, 12, 13) ORDER BY MedienNr")),
              QStringList({"1|X", "11|NULL", "12|D", "13|C"}));
    EXPECT_TRUE(werte(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'SB_WVL'")).isEmpty());

    // An add that meets its column is done, quietly: no failure line.
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle Betriebsdaten Feld Titel char(50) NULL einfügen")));
    for (const QString& z : p) EXPECT_FALSE(z.startsWith(QStringLiteral("DBAction")) || z.startsWith(QStringLiteral("- DBAction"))) << z.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle Betriebsdaten Feld Titel NULL Werte auf Default setzen")));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle SB_WVL löschen")));
}

// Only the Staedte module is registered here, so of all the old tables just Städte may change.
TEST_F(SchemaTest, SchritteFehlenderModuleTunNichts)
{
    alte_tabellen();
    // SELECT * is used on purpose: a column added by the update would lengthen the row, so the
    // later comparison covers the structure as well as the values.
    const QStringList vorher = werte(QStringLiteral("SELECT * FROM Betriebsdaten"));
    ASSERT_TRUE(Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 6, QStringLiteral("Staedte"), [] {}));
    Datenbank_updaten();
    ASSERT_EQ(meldungen.size(), 1u);
    // The count is 2 although one table is concerned: adding GemeindeNr and filling its NULLs are
    // the two steps, as the protocol below shows.
    EXPECT_EQ(meldungen[0].text, QStringLiteral("2 DB Tabellen upgedatet ! \r"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Betriebsdaten")), vorher);
    EXPECT_EQ(werte(QStringLiteral("SELECT GemeindeNr FROM \"Städte\"")), QStringList({""}));
    const QStringList p = protokoll();
    // The whole rest of the protocol is compared, so a step skipped for want of its module must
    // leave no line at all.
    EXPECT_EQ(p.mid(6), QStringList({QString(31, QLatin1Char('-')), "DB Tabellen updaten", QString(31, QLatin1Char('-')),
                                     "+ Tabelle Städte Feld GemeindeNr einfügen",
                                     "+ Tabelle Städte Feld GemeindeNr NULL Werte auf Default setzen", "", QString(62, QLatin1Char('-')),
                                     meldungen[0].text, QString(62, QLatin1Char('-'))}));
}

} // namespace
