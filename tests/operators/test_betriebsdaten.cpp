// The operator table's record jobs on the embedded database, and their statements as the
// server receives them.
#include "database/Tabellentext.h"
#include "operators/Betriebsdaten.h"
#include "operators/Betrieb.h"

namespace {

using namespace Betriebsdaten;

// Runs the Satz_ functions of Betriebsdaten on a real embedded database and compares the return
// value, the global state (Daten_Ende, Fehler_Zaehler, SQL_Text) and the rows read back with
// werte. Records come from fall, and the fixture creates the table before each test. Errors are
// provoked by dropping the table, repeating a key or setting a prefix the database does not know.
// With DB_Typ at 1 the tests look at the statement's text instead of its effect.
Satz_Betriebsdaten fall(const QString& az, int32_t nr, const QString& name)
{
    Satz_Betriebsdaten s;
    s.AZ = az;
    s.NR = nr;
    s.Name = name;
    // SB and Amt are NOT NULL columns like the three key and name fields above, so every record
    // built here has a value in each of them.
    s.SB = QStringLiteral("Meier");
    s.Amt = QStringLiteral("66");
    return s;
}

class BetriebsdatenTest : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Tabelle_erstellen();
        // The tests expect absolute error counts, so counting has to start at 0 after the table is
        // created.
        Module1::Fehler_Zaehler = 0;
    }
    // Takes a copy, so a number assigned during the insert does not reach the caller. Tests that
    // need it call Satz_einfuegen on their own record.
    void einfuegen(Satz_Betriebsdaten s) { ASSERT_TRUE(Satz_einfuegen(s)); }
};

TEST_F(BetriebsdatenTest, TabelleMitIndexUndDoppelteAnlage)
{
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelle Betriebsdaten erstellt"}));
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 1);
    // A UNIQUE clause in the table itself would make SQLite list an automatic index here as well;
    // the exact comparison allows only the two named ones.
    EXPECT_EQ(werte(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index'")), QStringList({"BetriebsdatenI1", "BetriebsdatenI2"}));

    // A second create fails at its first statement; nothing is shown.
    Tabelle_erstellen();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: Tabelle Betriebsdaten erstellen Nummer: ")));
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("already exists")));

    // The server's statement: 34 columns in table order, NOT NULL where the key and names need it.
    Module1::DB_Typ = 1;
    // Only the text is built and nothing is executed, so the embedded database does not have to
    // understand the server's form.
    const QString sql = Datenbank::Tabellentext::Create_Text(Beschreibung(), false);
    EXPECT_TRUE(sql.startsWith(QStringLiteral("CREATE TABLE Betriebsdaten (NR INT NOT NULL, SBNr INT NULL, SB CHAR(50) NOT NULL, "
                                              "Amt CHAR(25) NOT NULL, AZ CHAR(25) NOT NULL, Name CHAR(50) NOT NULL, Vorname CHAR(50) NULL,")))
        << sql.toStdString();
    EXPECT_TRUE(sql.endsWith(QStringLiteral("Titel CHAR(50) NULL, Zusatz CHAR(100) NULL, Überschwemmungsgebiet INT NULL, "
                                            "Risikogebiet INT NULL, Zuständig CHAR(100) NULL) ")));
}

TEST_F(BetriebsdatenTest, NeueNummerImGanzenOderJeStadt)
{
    struct Fall {
        int16_t je_stadt;
        QString az;
        int32_t erwartet;
    };
    // Empty table: the first case is 1 in both ways of counting.
    for (const int16_t je_stadt : {0, 1}) {
        Module1::lfdNr_je_Stadt = je_stadt;
        // The number 0 asks for the next free one, which Satz_einfuegen writes back into the
        // record.
        Satz_Betriebsdaten s = fall(QStringLiteral("00012345"), 0, QStringLiteral("Erster"));
        ASSERT_TRUE(Satz_einfuegen(s));
        EXPECT_EQ(s.NR, 1);
        sql(QStringLiteral("DELETE FROM Betriebsdaten"));
    }
    for (int i = 1; i <= 5; ++i) einfuegen(fall(QStringLiteral("00012345"), i, QStringLiteral("A")));
    for (int i = 1; i <= 9; ++i) einfuegen(fall(QStringLiteral("00067890"), i, QStringLiteral("B")));
    // The rows build on each other, so their order matters. Per town, 00012345 goes from 5 to 6.
    // Overall the highest is 9, giving 10, stored under 00012345. The unknown town starts at 1,
    // and 00067890 goes from 9 to 10. The highest overall is then 10, giving 11. It is the highest
    // number that counts, not the number of rows.
    const Fall faelle[] = {
        {1, QStringLiteral("00012345"), 6}, {0, QStringLiteral("00012345"), 10}, {1, QStringLiteral("00099999"), 1},
        {1, QStringLiteral("00067890"), 10}, {0, QStringLiteral("00099999"), 11},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.az.toStdString() + " je Stadt " + std::to_string(f.je_stadt));
        Module1::lfdNr_je_Stadt = f.je_stadt;
        Satz_Betriebsdaten s = fall(f.az, 0, QStringLiteral("Neu"));
        ASSERT_TRUE(Satz_einfuegen(s));
        EXPECT_EQ(s.NR, f.erwartet);
        EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE AZ = '") + f.az + QStringLiteral("' AND NR = ")
                        + QString::number(f.erwartet)),
                  QStringList({"Neu"}));
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(BetriebsdatenTest, EinfuegenSuchenUndVorhanden)
{
    // The apostrophe, umlauts, semicolon, line break, euro sign and negative number must all come
    // back unchanged from the insert.
    Satz_Betriebsdaten s = fall(QStringLiteral("00012345"), 17, QStringLiteral("O'Neil & Söhne"));
    s.Vorname = QStringLiteral("Jürgen");
    s.Titel = QStringLiteral("Dr.");
    s.Zusatz = QStringLiteral("Tankstelle; Werkstatt");
    s.Stadt = QStringLiteral("Neustadt");
    s.Rechtswert = 3456789;
    s.Hochwert = -5;
    s.Flur = 12;
    s.Flurstueck = QStringLiteral("123/4");
    s.Bemerkung = QStringLiteral("Zeile 1\r\nZeile 2");
    s.Ueberschwemmungsgebiet = 1;
    s.Zustaendig = QStringLiteral("Kreis €");
    // Taken before the insert, because Satz_einfuegen can write to the record it is given.
    const QStringList gespeichert = Felder(s);
    ASSERT_TRUE(Satz_einfuegen(s));

    Satz_Betriebsdaten gelesen;
    gelesen.AZ = QStringLiteral("00012345");
    gelesen.NR = 17;
    // An odd starting value shows that a found row adds one to the counter instead of setting it.
    Datenbank::Zeilen_Zaehler = 5;
    ASSERT_TRUE(Satz_suchen(gelesen));
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    EXPECT_EQ(Felder(gelesen), gespeichert);
    EXPECT_EQ(Datenbank::Zeilen_Zaehler, 6);

    ASSERT_TRUE(Satz_vorhanden(gelesen));
    EXPECT_EQ(Datenbank::Daten_Ende, 0);

    // Missing: Satz_suchen clears the record, Satz_vorhanden leaves it.
    Satz_Betriebsdaten fehlt = gelesen;
    fehlt.NR = 18;
    ASSERT_TRUE(Satz_vorhanden(fehlt));
    // The call succeeded although no row was found: true only means that the query ran, and
    // Daten_Ende tells 0 for found from -1 for missing.
    EXPECT_EQ(Datenbank::Daten_Ende, -1);
    EXPECT_EQ(fehlt.Name.getrimmt(), QStringLiteral("O'Neil & Söhne"));
    ASSERT_TRUE(Satz_suchen(fehlt));
    EXPECT_EQ(Datenbank::Daten_Ende, -1);
    // The key is cleared too, so a caller that still needs AZ and NR after a failed search has to
    // keep them elsewhere.
    EXPECT_EQ(Felder(fehlt), Felder(Satz_Betriebsdaten()));
    EXPECT_TRUE(meldungen.empty());

    // A failing query is passed on: nothing shown, the error waits for the caller.
    sql(QStringLiteral("DROP TABLE Betriebsdaten"));
    Satz_Betriebsdaten x = gelesen;
    EXPECT_FALSE(Satz_suchen(x));
    // Daten_Ende is 0 here as it is for a found row, so it means something only after the return
    // value has been checked.
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
    Module1::DB_Fehler_melden(0);
    EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("no such table")));
}

TEST_F(BetriebsdatenTest, DoppelterSchluesselIstSchreibfehler)
{
    einfuegen(fall(QStringLiteral("00012345"), 3, QStringLiteral("Erster")));
    Module1::Debug_Modus = 1;
    Satz_Betriebsdaten zweiter = fall(QStringLiteral("00012345"), 3, QStringLiteral("Zweiter"));
    EXPECT_FALSE(Satz_einfuegen(zweiter));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("UNIQUE")));
    const QStringList p = protokoll();
    // Guards the access to the last but one entry below: the error line comes first, then the
    // statement that caused it.
    ASSERT_GE(p.size(), 2);
    EXPECT_TRUE(p[p.size() - 2].startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Betriebsdaten ! 1: Nummer: ")));
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("INSERT INTO Betriebsdaten (NR,SBNr,SB,Amt,AZ,Name,")));
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten")), QStringList({"Erster"}));
}

TEST_F(BetriebsdatenTest, AendernSchreibtAllesAusserDemSchluessel)
{
    einfuegen(fall(QStringLiteral("00012345"), 17, QStringLiteral("Alt")));
    // Shares the town with the changed case, so an update that matched on AZ alone would show up
    // here.
    einfuegen(fall(QStringLiteral("00012345"), 18, QStringLiteral("Nachbar")));
    Satz_Betriebsdaten s = fall(QStringLiteral("00012345"), 17, QStringLiteral("Neu"));
    s.Risikogebiet = 1;
    // The update turns the apostrophe into an acute accent, whereas the insert keeps it. The outer
    // blanks prove nothing here, since werte trims its cells.
    s.Bemerkung = QStringLiteral("  it's mine  ");
    EXPECT_EQ(Satz_aendern(s), 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT NR, Name, Risikogebiet, Bemerkung FROM Betriebsdaten ORDER BY NR")),
              QStringList({"17|Neu|1|it´s mine", "18|Nachbar|0|"}));

    // With the case window loaded its remark field is what is saved.
    QWidget* vorgaenge = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("Text1(15)")});
    feld_setzen(vorgaenge, QStringLiteral("Text1(15)"), QStringLiteral("O'Brien hat angerufen"));
    s.Bemerkung = QStringLiteral("wird nicht genommen");
    EXPECT_EQ(Satz_aendern(s), 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT Bemerkung FROM Betriebsdaten WHERE NR = 17")), QStringList({"O´Brien hat angerufen"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());

    // A case that is not stored is not reported as saved.
    Satz_Betriebsdaten fehlt = fall(QStringLiteral("00012345"), 99, QStringLiteral("Niemand"));
    // The result is the number of rows changed: 1 for a stored case, 0 for a missing one, -1 when
    // the statement itself fails.
    EXPECT_EQ(Satz_aendern(fehlt), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("00012345 / 99 ist nicht gespeichert")));
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));

    // The server's statement: no prefix, every column but AZ and NR, the key last.
    Module1::DB_Typ = 1;
    Datenbank::DB_Praefix = QStringLiteral("zel.");
    // With the table gone the update must fail, but its text stays in SQL_Text to be read.
    sql(QStringLiteral("DROP TABLE Betriebsdaten"));
    EXPECT_EQ(Satz_aendern(s), -1);
    EXPECT_TRUE(Datenbank::SQL_Text.startsWith(QStringLiteral("UPDATE Betriebsdaten SET SBNr = 0,SB = 'Meier',Amt = '66',Name = 'Neu',"
                                                              "Vorname = '',Anrede = '',Strasse = '',")))
        << Datenbank::SQL_Text.toStdString();
    EXPECT_TRUE(Datenbank::SQL_Text.endsWith(QStringLiteral("Bemerkung = 'O´Brien hat angerufen',Wirtschaftszweig = '',Titel = '',Zusatz = '',"
                                                            "Überschwemmungsgebiet = 0,Risikogebiet = 1,Zuständig = '' WHERE AZ = '00012345' AND NR = 17")));
    // One error from the missing case and one from the failed statement.
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
}

TEST_F(BetriebsdatenTest, LoeschenNurDesEinenVorgangs)
{
    einfuegen(fall(QStringLiteral("00012345"), 1, QStringLiteral("Bleibt")));
    einfuegen(fall(QStringLiteral("00012345"), 2, QStringLiteral("Geht")));
    // Has the same number in another town; together with the first row it shows that both parts of
    // the key limit the deletion.
    einfuegen(fall(QStringLiteral("00067890"), 2, QStringLiteral("Andere Stadt")));
    EXPECT_EQ(Satz_loeschen(fall(QStringLiteral("00012345"), 2, QString())), 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR FROM Betriebsdaten ORDER BY AZ, NR")), QStringList({"00012345|1", "00067890|2"}));
    // Nothing to delete is no deletion; a number 0 widens to nothing.
    EXPECT_EQ(Satz_loeschen(fall(QStringLiteral("00012345"), 2, QString())), 0);
    EXPECT_EQ(Satz_loeschen(fall(QStringLiteral("00012345"), 0, QString())), 0);
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList({"2"}));
    EXPECT_TRUE(meldungen.empty());

    // A failing delete: the fixed message under the running job's title.
    Module1::Meldung_Titel = QStringLiteral("Vorgang löschen");
    // The delete puts the prefix into its statement. The embedded database knows no such schema,
    // so the statement fails and the table stays as it is.
    Datenbank::DB_Praefix = QStringLiteral("zel.");
    EXPECT_EQ(Satz_loeschen(fall(QStringLiteral("00012345"), 1, QString())), -1);
    EXPECT_EQ(Datenbank::SQL_Text, QStringLiteral("DELETE FROM zel.Betriebsdaten WHERE NR = 1 AND AZ = '00012345'"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Vorgang löschen"));
    // Only the failed statement has counted; the two deletions that found nothing added no error.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 1: Nummer: ")));
}

} // namespace
