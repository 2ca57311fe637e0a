// The town catalogue: numbering, look-ups, the town list in its four modes and as the
// catalogue editor, the text file and the conversion.
#include "operators/Betrieb.h"
#include "catalogues/Altdatenbank.h"
#include "catalogues/Staedte.h"
#include "database/Verwaltung.h"
#include "support/Echte_Meldungen.h"
#include "support/Tastatur.h"

#include <QSqlDatabase>

namespace {

using namespace Staedte;

// The messages shown since the last call, each as text and title.
QStringList gesehen_und_geleert(std::vector<Meldung>& meldungen)
{
    QStringList l;
    for (const Meldung& m : meldungen) l << m.text + QLatin1Char('/') + m.titel;
    meldungen.clear();
    return l;
}

class StaedteTest : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Tabelle_erstellen();
    }
    void stadt(int nr, const char* az, const char* name)
    {
        Satz_Staedte s;
        s.Nr = nr;
        s.AZ = QString::fromUtf8(az);
        s.Stadt = QString::fromUtf8(name);
        ASSERT_TRUE(Satz_einfuegen(s));
    }
    static QStringList alles() { return werte(QStringLiteral("SELECT Nr, AZ, Stadt FROM Städte ORDER BY Nr, AZ")); }
};

TEST_F(StaedteTest, ErstellenEinfuegenUndNummern)
{
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelle Städte erstellt"}));
    Satz_Staedte s;
    s.AZ = QStringLiteral("01234567");
    s.Stadt = QStringLiteral("Altdorf");
    ASSERT_TRUE(Satz_einfuegen(s));
    EXPECT_EQ(s.Nr, 1);
    stadt(17, "07654321", "Neustadt");
    Satz_Staedte t;
    t.Stadt = QStringLiteral("Bergheim");
    ASSERT_TRUE(Satz_einfuegen(t));
    EXPECT_EQ(t.Nr, 18);
    // A number given stays, even when it is there already: the table has no key.
    stadt(5, "05555555", "Fünfstadt");
    stadt(5, "05555556", "Fünfdorf");
    EXPECT_EQ(alles(), QStringList({"1|01234567|Altdorf", "5|05555555|Fünfstadt", "5|05555556|Fünfdorf", "17|07654321|Neustadt", "18||Bergheim"}));

    // A create over the existing table: its failure line, nothing else runs.
    Tabelle_erstellen();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: Tabelle Städte erstellen ")));

    // A failing insert: its line, no message.
    sql(QStringLiteral("DROP TABLE Städte"));
    Satz_Staedte u;
    u.Nr = 3;
    EXPECT_FALSE(Satz_einfuegen(u));
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Städte ! 2: ")));
}

TEST_F(StaedteTest, SuchenNachCodeUndNachAnfang)
{
    stadt(1, "01234567", "Altdorf");
    stadt(2, "02222222", "Münster");
    stadt(3, "03333333", "O´Hagen");

    Satz_Staedte s;
    s.AZ = QStringLiteral("01234567");
    ASSERT_TRUE(Satz_suchen(s));
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    EXPECT_EQ(s.Stadt.getrimmt(), QStringLiteral("Altdorf"));
    EXPECT_EQ(s.Nr, 1);
    // The code is taken as given: without its leading zero it finds nothing.
    s.AZ = QStringLiteral("1234567");
    ASSERT_TRUE(Satz_suchen(s));
    EXPECT_EQ(Datenbank::Daten_Ende, -1);
    EXPECT_TRUE(s.Stadt.leer());
    EXPECT_TRUE(s.AZ.leer());

    const std::pair<const char*, const char*> faelle[] = {
        {"alt%", "Altdorf"}, {"ALT%", "Altdorf"}, {"mü%", "Münster"}, {"MÜNS%", "Münster"}, {"o'h%", "O´Hagen"}, {"x%", nullptr},
    };
    for (const auto& [getippt, gefunden] : faelle) {
        SCOPED_TRACE(getippt);
        Satz_Staedte t;
        t.Stadt = QString::fromUtf8(getippt);
        ASSERT_TRUE(Suchen_Stadt(t));
        EXPECT_EQ(Datenbank::Daten_Ende, gefunden ? 0 : -1);
        EXPECT_EQ(t.Stadt.getrimmt(), gefunden ? QString::fromUtf8(gefunden) : QString());
        if (gefunden) EXPECT_FALSE(t.AZ.leer());
    }
}

TEST_F(StaedteTest, AuswahlSchreibtJeModusDasGespeicherteAz)
{
    stadt(1, "01234567", "Altdorf");
    stadt(2, "00012345", "Neustadt");
    Module1::Format_AZ = QStringLiteral("#### ####");
    QWidget* vorgaenge = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ"), QStringLiteral("Text1(6)"),
                                                                   QStringLiteral("Text2(0)")});
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});

    QStringList zeilen;
    bool editor = false;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {0, 1, 2});
        editor = f->Command4()->isVisible() && f->Command10()->isVisible();
        zeile_nehmen(f, 1, QStringLiteral("Altdorf"));
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 0), QStringLiteral("Altdorf"));
    EXPECT_EQ(lauf.titel, QStringLiteral("Städte"));
    EXPECT_TRUE(editor);
    EXPECT_EQ(zeilen, QStringList({"1|Altdorf|123 4567", "2|Neustadt|1 2345"}));
    // Mode 0 writes into the case window, whichever window called; the label takes the stored code.
    EXPECT_EQ(feld(vorgaenge, QStringLiteral("Text0(0)")), QStringLiteral("Altdorf"));
    EXPECT_EQ(feld(vorgaenge, QStringLiteral("LabelAZ")), QStringLiteral("1234567"));
    EXPECT_EQ(feld(statistik, QStringLiteral("Text0(0)")), QString());
    EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
    EXPECT_EQ(Fenster4::geladen(), nullptr);

    struct Fall {
        int16_t modus;
        QString feld;
    };
    for (const Fall& f : {Fall{1, QStringLiteral("Text1(6)")}, Fall{2, QStringLiteral("Text2(0)")}}) {
        Im_Fenster l([](Fenster4* w) { zeile_nehmen(w, 1, QStringLiteral("Neustadt")); });
        EXPECT_EQ(Auswahl_Staedte(statistik, f.modus), QStringLiteral("Neustadt"));
        EXPECT_EQ(feld(vorgaenge, f.feld), QStringLiteral("Neustadt"));
    }
    EXPECT_EQ(feld(vorgaenge, QStringLiteral("LabelAZ")), QStringLiteral("1234567"));

    // Mode 3: the calling window's own town filter and label; an earlier failure does not keep it shut.
    Module1::Fehler_Zaehler = 2;
    Im_Fenster drei([](Fenster4* w) { zeile_nehmen(w, 1, QStringLiteral("Neustadt")); });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Neustadt"));
    EXPECT_TRUE(drei.gezeigt);
    EXPECT_EQ(feld(statistik, QStringLiteral("Text0(0)")), QStringLiteral("Neustadt"));
    EXPECT_EQ(feld(statistik, QStringLiteral("LabelAZ")), QStringLiteral("12345"));

    // Cancelled: nothing written.
    feld_setzen(statistik, QStringLiteral("Text0(0)"), QStringLiteral("bleibt"));
    Im_Fenster ab([](Fenster4* w) { QTest::mouseClick(w->Command2(), Qt::LeftButton); });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QString());
    EXPECT_EQ(feld(statistik, QStringLiteral("Text0(0)")), QStringLiteral("bleibt"));
}

TEST_F(StaedteTest, EditorAendertMitDemGespeichertenCode)
{
    stadt(1, "01234567", "Altdorf");
    stadt(2, "00012345", "Neustadt");
    stadt(4, "04444444", "Tal");
    Module1::Format_AZ = QStringLiteral("0000-0000");
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});

    Im_Fenster lauf([&](Fenster4* f) {
        // The name only: the cell still shows the picture, and the stored code stays.
        Fenster4_Hilfen::zelle_tippen(f, 1, 1, QStringLiteral("Altdorf a.d. Hoehe"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        // A new code typed as digits.
        Fenster4_Hilfen::zelle_tippen(f, 2, 2, QStringLiteral("9876"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        // Letters are refused before anything is written.
        Fenster4_Hilfen::zelle_tippen(f, 2, 2, QStringLiteral("12a"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        // The third town goes; a new row, which Ok saves and takes.
        Fenster4_Hilfen::zelle_klicken(f, 3, 1);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_tippen(f, 3, 1, QStringLiteral("Bergheim"));
        Fenster4_Hilfen::zelle_tippen(f, 3, 2, QStringLiteral("333"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Bergheim"));
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(alles(), QStringList({"1|01234567|Altdorf a.d. Hoehe", "2|00009876|Neustadt", "3|00000333|Bergheim"}));
    QStringList texte;
    for (const Meldung& m : meldungen) texte << m.text;
    EXPECT_EQ(texte, QStringList({"Soll der Datensatz Nr.1 geändert werden ?", "Datensatz Nr.1 wurde geändert",
                                  "Soll der Datensatz Nr.2 geändert werden ?", "Datensatz Nr.2 wurde geändert",
                                  "Soll der Datensatz Nr.2 geändert werden ?", "Kein gültiger numerischer Wert !",
                                  "Soll der Datensatz Nr.4 gelöscht werden ?", "Datensatz Nr.4 wurde gelöscht",
                                  "Sollen die neu eingefügten Datensätze gespeichert werden ?", "1 von 1 Datensatz gespeichert"}));
    // The new row has no hidden code: it is read by the row's number.
    EXPECT_EQ(feld(statistik, QStringLiteral("Text0(0)")), QStringLiteral("Bergheim"));
    EXPECT_EQ(feld(statistik, QStringLiteral("LabelAZ")), QStringLiteral("333"));
}

// A town's code begins every file number of its cases: the editor refuses a code another town
// has, by name, for a changed code and for a new row, also for a second new row of one save,
// and stores nothing of the refused row.
// A code typed over in the list and stored on the way out (Enter, Enter, the question answered
// OK) is the code the calling window's label names, not the one the list loaded.
TEST_F(StaedteTest, EinBeimNehmenGespeicherterCodeStehtImKopf)
{
    stadt(1, "01234567", "Altdorf");
    stadt(2, "00012345", "Neustadt");
    Module1::Format_AZ = QStringLiteral("#### ####");
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    Echte_Meldungen echte;
    Im_Fenster lauf([](Fenster4* f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        Fenster4_Hilfen::zelle_klicken(f, 2, 2);
        for (const QChar c : QStringLiteral("9876")) ASSERT_TRUE(Tastatur::Tippen(QString(c)));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Neustadt"));
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(echte.texte, QStringList({"Soll der Datensatz Nr.2 geändert werden ?", "Datensatz Nr.2 wurde geändert"}));
    EXPECT_EQ(alles(), QStringList({"1|01234567|Altdorf", "2|00009876|Neustadt"}));
    EXPECT_EQ(feld(statistik, QStringLiteral("LabelAZ")), QStringLiteral("9876"));
}

TEST_F(StaedteTest, EinCodeGehoertEinerStadt)
{
    stadt(1, "00001234", "Neustadt");
    stadt(2, "00005555", "Altdorf");
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    const auto vergeben = [](const char* stadt) {
        return QStringLiteral("Das Aktenzeichen 1234 hat bereits die Stadt Neustadt !\nEin Aktenzeichen gehört zu einer Stadt: ")
               + QString::fromUtf8(stadt) + QStringLiteral(" wurde nicht gespeichert./Eingabe Aktenzeichen");
    };
    QStringList beim_aendern, beim_neuen, beim_zweiten;
    QString neue_zeile;
    auto gesehen = [this] { return gesehen_und_geleert(meldungen); };
    Im_Fenster lauf([&](Fenster4* f) {
        // The list is ordered by name: Altdorf, Neustadt. Altdorf's code changed to Neustadt's.
        meldungen.clear();
        Fenster4_Hilfen::zelle_tippen(f, 1, 2, QStringLiteral("1234"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        beim_aendern = gesehen();
        Fenster4_Hilfen::zelle_tippen(f, 1, 2, QStringLiteral("5555"));
        // A new town with Neustadt's code: refused, the row stays new and the window open.
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_tippen(f, 3, 1, QStringLiteral("Neustadt-Nord"));
        Fenster4_Hilfen::zelle_tippen(f, 3, 2, QStringLiteral("1234"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        beim_neuen = gesehen();
        neue_zeile = f->Grid1()->text(3, 0);
        // Two new towns of one new code in one save: the first is stored, the second refused.
        Fenster4_Hilfen::zelle_tippen(f, 3, 2, QStringLiteral("7777"));
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_tippen(f, 4, 1, QStringLiteral("Oberdorf"));
        Fenster4_Hilfen::zelle_tippen(f, 4, 2, QStringLiteral("7777"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        beim_zweiten = gesehen();
        // With a code of its own it is saved and taken.
        Fenster4_Hilfen::zelle_tippen(f, 4, 2, QStringLiteral("8888"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Oberdorf"));
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_EQ(beim_aendern, QStringList({"Soll der Datensatz Nr.2 geändert werden ?/Datensätze ändern", vergeben("Altdorf")}));
    EXPECT_EQ(beim_neuen, QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?/Datensätze speichern", vergeben("Neustadt-Nord"),
                                       "0 von 1 Datensatz gespeichert\rBitte Eingabe überprüfen !/Datensätze speichern"}));
    EXPECT_EQ(neue_zeile, QStringLiteral("neu"));
    EXPECT_EQ(beim_zweiten,
              QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?/Datensätze speichern",
                           "Das Aktenzeichen 7777 hat bereits die Stadt Neustadt-Nord !\nEin Aktenzeichen gehört zu einer Stadt: Oberdorf wurde nicht gespeichert./Eingabe Aktenzeichen",
                           "1 von 2 Datensätze gespeichert \rBitte Eingabe überprüfen !/Datensätze speichern"}));
    EXPECT_EQ(alles(), QStringList({"1|00001234|Neustadt", "2|00005555|Altdorf", "3|00007777|Neustadt-Nord", "4|00008888|Oberdorf"}));
}

TEST_F(StaedteTest, TextdateiUndRueckweg)
{
    stadt(12, "01234567", "Altdorf");
    stadt(3, "00000042", "Zell;Mosel\r\nOst");
    Tabelle_exportieren();
    EXPECT_EQ(bytes(QStringLiteral("Städte.txt")),
              QByteArray("12;01234567;Altdorf") + QByteArray(18, ' ') + "\r\n" + QByteArray("3;00000042;Zell%3BMosel%0D%0AOst") + QByteArray(10, ' ') + "\r\n");
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Städte exportiert (2 Sätze geschrieben)"));
    const QStringList vorher = alles();
    sql(QStringLiteral("DELETE FROM Städte"));
    Tabelle_importieren();
    EXPECT_EQ(alles(), vorher);

    // Number 0 takes the next; an apostrophe imports as it stands.
    schreiben(QStringLiteral("Städte.txt"), "0;01234567;Altdorf\r\n7;02222222;O'Hagen;mehr\r\n0;03333333;Dorf\r\n");
    Tabelle_importieren();
    EXPECT_EQ(alles(), QStringList({"1|01234567|Altdorf", "7|02222222|O'Hagen", "8|03333333|Dorf"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Städte importiert (3 Sätze geschrieben)"));

    // Too few fields in the first line: the table stays, the line names 0 lines before.
    schreiben(QStringLiteral("Städte.txt"), "12;01234567\r\n");
    Tabelle_importieren();
    EXPECT_EQ(alles(), QStringList({"1|01234567|Altdorf", "7|02222222|O'Hagen", "8|03333333|Dorf"}));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.0)")));

    // An empty file empties the table.
    schreiben(QStringLiteral("Städte.txt"), "");
    Tabelle_importieren();
    EXPECT_TRUE(alles().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Städte importiert (0 Sätze geschrieben)"));
}

TEST_F(StaedteTest, GemeindeNrUebersteht)
{
    // A database made by the first start and brought to the current schema.
    erststart(QStringLiteral("Aktuell.db"));
    Datenbank::Datenbank_updaten();
    ASSERT_TRUE(Datenbank::Verbindung().record(QStringLiteral("Städte")).contains(QStringLiteral("GemeindeNr")));
    stadt(1, "05315000", "Köln");
    stadt(2, "05334002", "Aachen");
    sql(QStringLiteral("UPDATE Städte SET GemeindeNr = '05315000' WHERE Nr = 1"));
    Tabelle_exportieren();
    sql(QStringLiteral("DELETE FROM Städte"));
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, AZ, Stadt, GemeindeNr FROM Städte ORDER BY Nr")),
              QStringList({"1|05315000|Köln|05315000", "2|05334002|Aachen|"}));

    // A file of a database without the column imports; the towns get an empty number.
    schreiben(QStringLiteral("Städte.txt"), "4;01234567;Altdorf\r\n5;02222222;Zell;08111000\r\n");
    Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, AZ, Stadt, GemeindeNr FROM Städte ORDER BY Nr")),
              QStringList({"4|01234567|Altdorf|", "5|02222222|Zell|08111000"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Städte WHERE GemeindeNr IS NULL")), QStringList{"0"});
}

TEST_F(StaedteTest, KonvertierungAusDerAltenDatenbank)
{
    Altdatenbank::anlegen(ordner(), QStringLiteral("tblStaedte"), QStringLiteral("Aktenzeichen TEXT, Stadt TEXT"),
                          {QStringLiteral("('1234567', 'Altdorf'), (NULL, 'Ohne Code'), ('  98 ', 'O''Hagen\r\nOst'), ('Alt', NULL)")});
    stadt(9, "09999999", "wird ersetzt");
    Tabelle_konvertieren();
    EXPECT_EQ(alles(), QStringList({"1|01234567|Altdorf", "2||Ohne Code", "3|00000098|O´Hagen  Ost", "4|Alt|"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblStaedte in Tabelle Städte konvertiert  (4 Sätze)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A source that cannot be read leaves the table as it was.
    Module1::DB2_Datei = ordner() + QStringLiteral("/fehlt.mdb");
    Tabelle_konvertieren();
    EXPECT_EQ(alles().size(), 4);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    const QStringList p = protokoll();
    EXPECT_EQ(p[p.size() - 2], QStringLiteral("- Tabelle tblStaedte konvertieren"));
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("DBAction 1: ")));
    EXPECT_TRUE(meldungen.empty());
}

// The town list as the program's first start leaves it: a double click on a row typed but not
// saved yet saves it as Ok does, or keeps it with the save's message.
class StaedteErststart : public Betrieb {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
    }
};

TEST_F(StaedteErststart, DoppelklickSpeichertDieNeueZeileUndNimmtSie)
{
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    const QStringList vorher = werte(QStringLiteral("SELECT Nr, AZ, Stadt FROM Städte ORDER BY Nr"));
    int neue_zeile = 0;
    Im_Fenster lauf([&](Fenster4* f) {
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        neue_zeile = f->Grid1()->zeilen();
        Fenster4_Hilfen::zelle_tippen(f, neue_zeile, 1, QStringLiteral("Wiesental"));
        Fenster4_Hilfen::zelle_tippen(f, neue_zeile, 2, QStringLiteral("4711"));
        Fenster4_Hilfen::zelle_klicken(f, neue_zeile, 1, true);
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Wiesental"));
    ASSERT_TRUE(lauf.gezeigt);
    const QStringList nachher = werte(QStringLiteral("SELECT AZ, Stadt FROM Städte WHERE Stadt = 'Wiesental'"));
    EXPECT_EQ(nachher, QStringList{"00004711|Wiesental"});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Städte")), QStringList{QString::number(vorher.size() + 1)});
    QStringList texte;
    for (const Meldung& m : meldungen) texte << m.text;
    EXPECT_EQ(texte, QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?", "1 von 1 Datensatz gespeichert"}));
    EXPECT_EQ(feld(statistik, QStringLiteral("Text0(0)")), QStringLiteral("Wiesental"));
    EXPECT_EQ(feld(statistik, QStringLiteral("LabelAZ")), QStringLiteral("4711"));
}

TEST_F(StaedteErststart, LeererKatalogNummeriertNeueZeilenAbEinsOhneDoppelteNummer)
{
    ASSERT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Städte")), QStringList{"0"});
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    // The numbers the list shows in its first column, as the clerk reads them.
    auto nummern = [](Fenster4* f) {
        QStringList l;
        for (int z = 0; z < f->Grid1()->modell()->rowCount(); ++z) l << f->Grid1()->modell()->index(z, 0).data().toString();
        return l;
    };
    QStringList leer, neu, gespeichert;
    auto anlegen = [&](const QString& stadt, const QString& az) {
        Im_Fenster lauf([&](Fenster4* f) {
            leer = nummern(f);
            QTest::mouseClick(f->Command4(), Qt::LeftButton);
            neu = nummern(f);
            const int z = f->Grid1()->zeilen();
            Fenster4_Hilfen::zelle_tippen(f, z, 1, stadt);
            Fenster4_Hilfen::zelle_tippen(f, z, 2, az);
            QTest::mouseClick(f->Command1(), Qt::LeftButton);
            gespeichert = nummern(f);
        });
        EXPECT_EQ(Auswahl_Staedte(statistik, 3), stadt);
        EXPECT_TRUE(lauf.gezeigt);
    };
    anlegen(QStringLiteral("Wiesental"), QStringLiteral("4711"));
    EXPECT_EQ(leer, QStringList{""});
    EXPECT_EQ(neu, QStringList{"neu"});
    EXPECT_EQ(gespeichert, QStringList{"1"});
    anlegen(QStringLiteral("Bachdorf"), QStringLiteral("815"));
    EXPECT_EQ(leer, QStringList{"1"});
    EXPECT_EQ(neu, (QStringList{"1", "neu"}));
    EXPECT_EQ(gespeichert, (QStringList{"1", "2"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, Stadt FROM Städte ORDER BY Nr")), (QStringList{"1|Wiesental", "2|Bachdorf"}));
}

TEST_F(StaedteErststart, DoppelklickAufUnvollstaendigeNeueZeileBehaeltSie)
{
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    const QStringList vorher = werte(QStringLiteral("SELECT Nr, AZ, Stadt FROM Städte ORDER BY Nr"));
    QString nach_erstem_klick;
    bool offen = false;
    QStringList meldungen_erst;
    Im_Fenster lauf([&](Fenster4* f) {
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        const int z = f->Grid1()->zeilen();
        // The town is required: only the code is typed.
        Fenster4_Hilfen::zelle_tippen(f, z, 2, QStringLiteral("815"));
        Fenster4_Hilfen::zelle_klicken(f, z, 2, true);
        nach_erstem_klick = f->Grid1()->text(z, 0) + QLatin1Char('|') + f->Grid1()->text(z, 2);
        offen = f->isVisible() && Module1::Auswahl_Status != 1;
        for (const Meldung& m : meldungen) meldungen_erst << m.text + QLatin1Char('/') + QString::number(m.stil);
        // Completed, the next double click saves and takes it.
        Fenster4_Hilfen::zelle_tippen(f, z, 1, QStringLiteral("Bachdorf"));
        Fenster4_Hilfen::zelle_klicken(f, z, 1, true);
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Bachdorf"));
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_EQ(nach_erstem_klick, QStringLiteral("neu|815"));
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldungen_erst, QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?/32",
                                           "0 von 1 Datensatz gespeichert\rBitte Eingabe überprüfen !/16"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, Stadt FROM Städte WHERE Stadt = 'Bachdorf'")), QStringList{"00000815|Bachdorf"});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Städte")), QStringList{QString::number(vorher.size() + 1)});
}

TEST_F(StaedteErststart, StadtOhneNummerWirdAbgewiesen)
{
    Satz_Staedte alt;
    Satz_leeren(alt);
    alt.Stadt = QStringLiteral("Altdorf");
    alt.AZ = QStringLiteral("01234567");
    ASSERT_TRUE(Satz_einfuegen(alt));
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    const QString fehlt = QStringLiteral("Eingabe für Feld Aktenzeichen erforderlich !/Eingabe Aktenzeichen");
    QStringList beim_aendern, beim_speichern;
    QString neue_zeile;
    auto gesehen = [this] { return gesehen_und_geleert(meldungen); };
    Im_Fenster lauf([&](Fenster4* f) {
        int z = 1;
        while (z < f->Grid1()->zeilen() && f->Grid1()->text(z, 1).trimmed() != QLatin1String("Altdorf")) ++z;
        // A stored town's number emptied: refused, nothing written.
        Fenster4_Hilfen::zelle_tippen(f, z, 2, QString());
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        beim_aendern = gesehen();
        // A new town without a number: refused, the row stays new and the window open.
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        const int n = f->Grid1()->zeilen();
        Fenster4_Hilfen::zelle_tippen(f, n, 1, QStringLiteral("Wiesental"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        beim_speichern = gesehen();
        neue_zeile = f->Grid1()->text(n, 0);
        // With its number it is saved and taken.
        Fenster4_Hilfen::zelle_tippen(f, n, 2, QStringLiteral("4711"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    EXPECT_EQ(Auswahl_Staedte(statistik, 3), QStringLiteral("Wiesental"));
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_EQ(beim_aendern, QStringList({"Soll der Datensatz Nr." + QString::number(alt.Nr) + " geändert werden ?/Datensätze ändern", fehlt}));
    EXPECT_EQ(beim_speichern, QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?/Datensätze speichern", fehlt,
                                           "0 von 1 Datensatz gespeichert\rBitte Eingabe überprüfen !/Datensätze speichern"}));
    EXPECT_EQ(neue_zeile, QStringLiteral("neu"));
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ FROM Städte WHERE Stadt IN ('Altdorf', 'Wiesental') ORDER BY Stadt")),
              QStringList({"01234567", "00004711"}));
    EXPECT_TRUE(werte(QStringLiteral("SELECT Stadt FROM Städte WHERE TRIM(AZ) = ''")).isEmpty());
}

} // namespace
