// The protective-measures catalogue: built-in rows, numbering, changes, look-ups and the reader
// of stored number lists.
#include "catalogues/Schutz_Hilfen.h"

namespace {

using namespace Schutz;

const QStringList Eingebaut = {"1|Leckanzeiger", "2|Leckschutzauskleidung", "3|Kathodenschutz", "4|Kunststoffbeschichtung",
                               "5|Überfüllsicherung", "6|Gasrückführung", "7|Schutzrohr", "8|Saugleitung", "9|dichter Kanal",
                               "10|Lösbare Verbindungen und Armaturen in Kontrollschacht angeordnet"};

// Reads a list to its end; the rows as "Nr|text".
QStringList lesen_nummern(const QString& liste)
{
    QStringList l;
    Satz_Schutz_Stoffe s;
    Datenbank::Zeilen_Zaehler = 1;
    for (int schutz = 0; schutz < 100; ++schutz) {
        Tabelle_lesen_Nummern(s, liste);
        if (Datenbank::Daten_Ende) break;
        l << QString::number(s.Nr) + QLatin1Char('|') + s.Text.getrimmt();
    }
    return l;
}

TEST_F(SchutzTest, StandardsaetzeErsetzenDenInhalt)
{
    eintrag(42, QStringLiteral("alt"));
    Standardsaetze_erstellen();
    Standardsaetze_erstellen();
    EXPECT_EQ(alles(), Eingebaut);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 3);   // the create and two runs
    EXPECT_EQ(protokoll().mid(protokoll().size() - 2),
              QStringList({"+ Tabelleninhalt von Schutzvorkehrungen gelöscht", "+ Tabelle Schutzvorkehrungen erstellt"}));
    EXPECT_TRUE(meldungen.empty());

    // Without the table: the emptying step reports, nothing more is written.
    sql(QStringLiteral("DROP TABLE Schutzvorkehrungen"));
    Standardsaetze_erstellen();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Datensätze der Tabelle Schutzvorkehrungen konnten nicht gelöscht werden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Schutzvorkehrungen erstellen"));
    EXPECT_NE(protokoll().last(), QStringLiteral("+ Tabelle Schutzvorkehrungen erstellt"));
}

TEST_F(SchutzTest, EinfuegenNummeriertAndernUndLoeschen)
{
    Satz_Schutz_Stoffe s;
    s.Text = QStringLiteral("Erster");
    ASSERT_TRUE(Satz_einfuegen(s));
    EXPECT_EQ(s.Nr, 1);
    Standardsaetze_erstellen();
    // The highest number plus one, even with lower numbers free; an apostrophe is stored as typed.
    ASSERT_EQ(Satz_loeschen(3), 1);
    Satz_Schutz_Stoffe t;
    t.Text = QStringLiteral("O'Brien-Ventil");
    ASSERT_TRUE(Satz_einfuegen(t));
    EXPECT_EQ(t.Nr, 11);
    EXPECT_EQ(werte(QStringLiteral("SELECT Schutz FROM Schutzvorkehrungen WHERE Nr = 11")), QStringList({"O'Brien-Ventil"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Schutzvorkehrungen WHERE Nr = 3")), QStringList({"0"}));

    // A change meets its row; an unknown number meets none; neither shows anything.
    EXPECT_EQ(Satz_aendern(11, QStringLiteral("  Kugel'hahn  ")), 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT Schutz FROM Schutzvorkehrungen WHERE Nr = 11")), QStringList({"Kugel'hahn"}));
    EXPECT_EQ(Satz_aendern(99, QStringLiteral("x")), 0);
    EXPECT_EQ(Satz_loeschen(99), 0);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // Failures: the insert protocols and shows nothing; change and delete show their message.
    sql(QStringLiteral("DROP TABLE Schutzvorkehrungen"));
    Satz_Schutz_Stoffe u;
    EXPECT_FALSE(Satz_einfuegen(u));
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Schutzvorkehrungen ! 1: ")));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Satz_aendern(1, QStringLiteral("x")), -1);
    EXPECT_EQ(Satz_loeschen(1), -1);
    QStringList texte;
    for (const Meldung& m : meldungen) texte << m.text;
    EXPECT_EQ(texte, QStringList({"Der Datensatz konnte nicht geändert werden !", "Der Datensatz konnte nicht gelöscht werden !"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 3);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 3: ")));
}

TEST_F(SchutzTest, LeseNachTextUndNullText)
{
    Standardsaetze_erstellen();
    sql(QStringLiteral("INSERT INTO Schutzvorkehrungen (Nr, Schutz) VALUES (12, NULL)"));
    QStringList l;
    Satz_Schutz_Stoffe s;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        Tabelle_lesen(s);
        if (Datenbank::Daten_Ende) break;
        EXPECT_EQ(s.Text.text().size(), 100);
        l << QString::number(s.Nr);
    }
    // A NULL text reads as blanks and sorts first.
    ASSERT_EQ(l.size(), 11);
    EXPECT_EQ(l.first(), QStringLiteral("12"));
    EXPECT_LT(l.indexOf(QStringLiteral("3")), l.indexOf(QStringLiteral("1")));   // Kathoden… before Leck…
    EXPECT_EQ(Datenbank::Zeilen_Zaehler, 12);
    EXPECT_EQ(Datenbank::Zeilen_Anzahl, 11);
    EXPECT_FALSE(Datenbank::Recordset_Neben.offen());
}

TEST_F(SchutzTest, NummernlisteLiefertDieGespeichertenEintraege)
{
    Standardsaetze_erstellen();
    ASSERT_EQ(Satz_loeschen(7), 1);
    eintrag(13, QStringLiteral("Auffangwanne"));
    struct Fall {
        const char* liste;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"3,1,7", {"3|Kathodenschutz", "1|Leckanzeiger"}},   // 7 is no longer in the catalogue
        {"3,13,99", {"13|Auffangwanne", "3|Kathodenschutz"}},
        {"1,1,3,1", {"3|Kathodenschutz", "1|Leckanzeiger"}},   // each row once
        {"8", {"8|Saugleitung"}},
        {"9,6   ", {"6|Gasrückführung", "9|dichter Kanal"}},   // as read back from a char column
        {"3,1,", {"3|Kathodenschutz", "1|Leckanzeiger"}},   // converted data end with a comma
        {"7,99", {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.liste);
        EXPECT_EQ(lesen_nummern(QString::fromUtf8(f.liste)), f.zeilen);
        EXPECT_EQ(Datenbank::Daten_Ende, -1);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(Datenbank::SQL_Text.endsWith(QStringLiteral("WHERE Nr IN (7,99) ORDER BY Schutz"))) << Datenbank::SQL_Text.toStdString();
}

TEST_F(SchutzTest, UngueltigeNummernlisteIstEinFehlschlag)
{
    Standardsaetze_erstellen();
    // A list in another form than the program writes is none: blanks inside it, a leading zero or "+".
    const char* listen[] = {"",           "   ", "3,,",        ",3",         "3,,4", "3,x", "3,40000", "Schutzrohr", "1) OR (1=1", "1);DELETE FROM Schutzvorkehrungen;--",
                            " 3 , 8 ,  ", "1, 3", "03",        "+3"};
    int16_t n = 0;
    for (const char* liste : listen) {
        SCOPED_TRACE(liste);
        meldungen.clear();
        Datenbank::SQL_Text = QStringLiteral("vorher");
        EXPECT_EQ(lesen_nummern(QString::fromUtf8(liste)), QStringList());
        EXPECT_EQ(Datenbank::Daten_Ende, -1);
        EXPECT_EQ(Module1::Fehler_Zaehler, ++n);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].stil, 16);
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("keine gültigen Nummern")));
        EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction ") + QString::number(n) + QStringLiteral(": ")));
        // The list never reached a statement.
        EXPECT_EQ(Datenbank::SQL_Text, QStringLiteral("vorher"));
    }
    EXPECT_EQ(alles(), Eingebaut);
    // The next good list reads again from its start.
    EXPECT_EQ(lesen_nummern(QStringLiteral("2")), QStringList({"2|Leckschutzauskleidung"}));
}

TEST_F(SchutzTest, SuchenNachMusterUndNachText)
{
    Standardsaetze_erstellen();
    struct Fall {
        const char* text;
        bool exakt;
        int16_t nr;   // 0: none
    };
    const Fall faelle[] = {
        {"lecks%", false, 2}, {"ÜBERF%", false, 5}, {"über%", false, 5}, {"kanal%", false, 0}, {"%kanal%", false, 9},
        {"Schutzrohr", true, 7}, {"schutzrohr", true, 0}, {"Schutz", true, 0}, {"O'Rohr", true, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        Satz_Schutz_Stoffe s;
        s.Nr = 77;
        s.Text = QString::fromUtf8(f.text);
        ASSERT_TRUE(f.exakt ? Satz_suchen_Schutz(s) : Suchen_Schutz(s));
        EXPECT_EQ(Datenbank::Daten_Ende, f.nr ? 0 : -1);
        EXPECT_EQ(s.Nr, f.nr);
        if (!f.nr) EXPECT_TRUE(s.Text.leer());
    }
    EXPECT_FALSE(Datenbank::Recordset_Neben.offen());
    // No handler of their own: the failure is passed on.
    sql(QStringLiteral("DROP TABLE Schutzvorkehrungen"));
    Satz_Schutz_Stoffe s;
    s.Text = QStringLiteral("x");
    EXPECT_FALSE(Suchen_Schutz(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace
