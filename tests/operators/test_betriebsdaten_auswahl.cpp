// The case search and the site and district lists: their rows, their statements for the
// servers, and the selection window driven as a user drives it.
#include "operators/Betriebsdaten.h"
#include "operators/Betrieb.h"

namespace {

using namespace Betriebsdaten;

// Runs the case search and the site and district lists against five operators and a few
// installations that SetUp creates afresh. The tests steer the search through Module1's option and
// page and through the fields of a calling window. Some then read the cases directly, some compare
// only the statement text, and some work the selection window. For the last, the callback goes to
// Im_Fenster before the selection function is called, because that function's result depends on
// the choice the callback makes. Module1 and Datenbank hold shared state, so a test that changes
// them midway must set them again before its next step.
class BetriebsdatenAuswahl : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Tabelle_erstellen();
        // The six tables have the same columns, so one INSERT form in anlage() serves them all.
        // COLLATE RTRIM ignores trailing blanks when AZ is compared, so a padded and an unpadded
        // number still join.
        for (const char* t : {"Lagerbehälter", "Abfüllplätze", "HBVAnlagen", "Rohrleitungen", "Abscheider", "JGSAnlagen"})
            sql(QStringLiteral("CREATE TABLE ") + QString::fromUtf8(t) + QStringLiteral(" (AZ CHAR(25) COLLATE RTRIM, Nr INT, MediumNr INT, StillegungDat TEXT)"));
        // Alpha and Beta share one address, so the site list must fold them into one row. Gamma
        // has no street and Epsilon no house number, for the empty cases.
        betreiber("00012345", 1, "Alpha", "Neustadt", "Hauptstraße", "1");
        betreiber("00012345", 2, "Beta", "Neustadt", "Hauptstraße", "1");
        betreiber("00067890", 1, "Gamma", "Altdorf", "", "");
        betreiber("00012345", 3, "Delta", "Bad O´Dorf", "Am Mühlbach", "12 a");
        betreiber("00067890", 12, "Epsilon", "Altdorf", "Kirchweg", "");
        // 1900-01-01 stands for "not decommissioned". Beta's tank has a real date but its filling
        // place has none, so Beta counts as in use or not depending on the page. Delta's tank is
        // entered twice to show that a join does not list the case twice.
        anlage("Lagerbehälter", "00012345", 1, "1900-01-01");
        anlage("Lagerbehälter", "00012345", 2, "2020-05-01");
        anlage("Abfüllplätze", "00012345", 2, "1900-01-01");
        anlage("JGSAnlagen", "00067890", 1, "1900-01-01");
        anlage("Lagerbehälter", "00012345", 3, "1900-01-01");
        anlage("Lagerbehälter", "00012345", 3, "1900-01-01");
        // The tests compare the counter with absolute values, so it has to start at 0 whatever the
        // preparation did to it.
        Module1::Fehler_Zaehler = 0;
    }

    // The district follows from the number alone: 3 gives Mühlenfeld, 12 Kirchfeld, anything else
    // Oberfeld. A failed ASSERT_TRUE leaves only this helper, so SetUp would go on with the next
    // row.
    void betreiber(const char* az, int nr, const char* name, const char* ort, const char* str, const char* hnr)
    {
        Satz_Betriebsdaten s;
        s.AZ = QString::fromUtf8(az);
        s.NR = nr;
        s.Name = QString::fromUtf8(name);
        s.LagerOrt = QString::fromUtf8(ort);
        s.LagerStr = QString::fromUtf8(str);
        s.LagerHNr = QString::fromUtf8(hnr);
        s.Gemarkung = QString::fromUtf8(nr == 3 ? "Mühlenfeld" : nr == 12 ? "Kirchfeld" : "Oberfeld");
        ASSERT_TRUE(Satz_einfuegen(s));
    }
    // The values are pasted into the statement as they are, so no argument may contain an
    // apostrophe. MediumNr is fixed at 1; a test that needs another number or a NULL date writes
    // its own INSERT.
    void anlage(const char* tabelle, const char* az, int nr, const char* stillegung)
    {
        sql(QStringLiteral("INSERT INTO ") + QString::fromUtf8(tabelle) + QStringLiteral(" VALUES ('") + QString::fromUtf8(az) + QStringLiteral("', ")
            + QString::number(nr) + QStringLiteral(", 1, '") + QString::fromUtf8(stillegung) + QStringLiteral("')"));
    }

    // The cases the reader delivers, as "AZ/NR Name".
    QStringList gelesen(QWidget* aufrufer)
    {
        QStringList l;
        Satz_Betriebsdaten s;
        // The row counter is set to 1 once, before the first call, and the loop leaves it to the
        // reader from then on.
        Datenbank::Zeilen_Zaehler = 1;
        for (;;) {
            // The end shows only after a call that found nothing more, so Daten_Ende is tested
            // before s is used; otherwise the list would gain a false last entry.
            Vorgaenge_lesen(aufrufer, s);
            if (Datenbank::Daten_Ende) break;
            l << s.AZ.getrimmt() + QLatin1Char('/') + QString::number(s.NR) + QLatin1Char(' ') + s.Name.getrimmt();
        }
        return l;
    }
};

TEST_F(BetriebsdatenAuswahl, FaelleJeOptionSeiteUndStadt)
{
    QWidget* w = fenster_mit(QStringLiteral("Wiedervorlage"), {QStringLiteral("LabelAZ")});
    struct Fall {
        int16_t ohne_stillgelegte;
        int16_t seite;
        const char* label;
        QStringList erwartet;
    };
    // The order is AZ first, then NR as a number: 00067890/1 comes before 00067890/12.
    const QStringList alle = {"00012345/1 Alpha", "00012345/2 Beta", "00012345/3 Delta", "00067890/1 Gamma", "00067890/12 Epsilon"};
    // With the option at 0 the page has no effect, as the second case shows. The town may be typed
    // short or grouped: "12345" and "0001 2345" both find 00012345. On page 3 only Beta remains,
    // the one case with a filling place. For 67890 page 1 finds nothing, since Gamma has only a
    // JGS installation and Epsilon none at all.
    const Fall faelle[] = {
        {0, 0, "", alle},
        {0, 2, "", alle},
        {0, 0, "12345", {"00012345/1 Alpha", "00012345/2 Beta", "00012345/3 Delta"}},
        // In use: any of the five kinds from the operator page; JGS alone does not count.
        {1, 0, "", {"00012345/1 Alpha", "00012345/2 Beta", "00012345/3 Delta"}},
        {1, 1, "67890", {}},
        // From the tank page only tanks count: Beta's tank is decommissioned.
        {1, 2, "", {"00012345/1 Alpha", "00012345/3 Delta"}},
        {1, 3, "0001 2345", {"00012345/2 Beta"}},
        {1, 4, "", {}},
        // The JGS page has no join: the town alone limits it.
        {1, 7, "67890", {"00067890/1 Gamma", "00067890/12 Epsilon"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.ohne_stillgelegte) + " Seite " + std::to_string(f.seite) + " " + f.label);
        // Option, page and town are set anew in each round, so no case depends on the one before
        // it.
        Module1::Suche_ohne_Stillgelegte = f.ohne_stillgelegte;
        Module1::Suche_Seite = f.seite;
        feld_setzen(w, QStringLiteral("LabelAZ"), QString::fromUtf8(f.label));
        EXPECT_EQ(gelesen(w), f.erwartet);
        // A reader that reached the end must have closed the main recordset, or the next round
        // would begin with an open one.
        EXPECT_FALSE(Datenbank::Recordset_Haupt.offen());
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(BetriebsdatenAuswahl, AnweisungenFuerDieServer)
{
    QWidget* w = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("LabelAZ")});
    // From here the statement is only built, not run, so no server of this type is needed.
    Module1::DB_Typ = 1;
    // NR stands first in the column list, so "ORDER BY 2,1" sorts by AZ and then by NR.
    EXPECT_EQ(Vorgaenge_Abfrage(w), QStringLiteral("SELECT DISTINCT a.NR,a.AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM Betriebsdaten a ORDER BY 2,1"));

    feld_setzen(w, QStringLiteral("LabelAZ"), QStringLiteral("12345"));
    Module1::Suche_ohne_Stillgelegte = 1;
    Module1::Suche_Seite = 2;
    EXPECT_EQ(Vorgaenge_Abfrage(w), QStringLiteral("SELECT DISTINCT a.NR,a.AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM Betriebsdaten a"
                                                   // In use: no decommissioning date, however stored.
                                                   " JOIN Lagerbehälter b on (a.az = b.az and a.nr = b.nr and (Stillegungdat IS NULL OR Stillegungdat < '01.01.1901'))"
                                                   " WHERE a.AZ = '00012345' ORDER BY 2,1"));

    // Oracle: the union inside the bracket, the schema before every table.
    Module1::DB_Typ = 2;
    Datenbank::DB_Praefix = QStringLiteral("ZEL.");
    Module1::Suche_Seite = 0;
    feld_setzen(w, QStringLiteral("LabelAZ"), QString());
    // The five branches of the union differ only in the joined table, so their common head and the
    // join are put together from these two pieces.
    const QString kopf = QStringLiteral("SELECT DISTINCT a.NR,a.AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM ZEL.Betriebsdaten a");
    const auto teil = [](const char* t) {
        return QStringLiteral(" JOIN ZEL.") + QString::fromUtf8(t)
               + QStringLiteral(" b on (a.az = b.az and a.nr = b.nr and (Stillegungdat IS NULL OR Stillegungdat < '01.01.1901'))");
    };
    // The outer SELECT drops the "a." because that alias exists only inside the bracket, and the
    // sort applies once, to the whole union. JGSAnlagen has no branch, which is why a JGS
    // installation alone does not list a case from page 0.
    EXPECT_EQ(Vorgaenge_Abfrage(w), QStringLiteral("SELECT DISTINCT NR,AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM (") + kopf + teil("Lagerbehälter")
                                        + QStringLiteral(" UNION ") + kopf + teil("Abfüllplätze") + QStringLiteral(" UNION ") + kopf
                                        + teil("HBVAnlagen") + QStringLiteral(" UNION ") + kopf + teil("Rohrleitungen") + QStringLiteral(" UNION ")
                                        + kopf + teil("Abscheider") + QStringLiteral(") ORDER BY 2,1"));

    // In debug mode the statement goes into the protocol before it runs.
    Module1::DB_Typ = 3;
    // The statement is now really run, and the tables created here have no schema prefix, so
    // "ZEL." has to go first.
    Datenbank::DB_Praefix.clear();
    Module1::Suche_ohne_Stillgelegte = 0;
    Module1::Debug_Modus = 1;
    // The rows do not matter here; the call is made for the protocol line it leaves.
    gelesen(w);
    EXPECT_EQ(protokoll().last(), QStringLiteral("SELECT DISTINCT a.NR,a.AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM Betriebsdaten a ORDER BY 2,1"));
}

TEST_F(BetriebsdatenAuswahl, FallauswahlGibtDasGespeicherteAktenzeichen)
{
    QWidget* w = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("LabelAZ")});
    // The format only changes what the list shows. The grid reads "0001 2345", while the function
    // must return the stored 00012345.
    Module1::Format_AZ = QStringLiteral("0000 0000");
    // An earlier failure elsewhere does not keep the list shut.
    Module1::Fehler_Zaehler = 3;
    QStringList zeilen, koepfe;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {1, 2, 3, 4, 5});
        for (int s = 1; s <= 5; ++s) koepfe << f->Grid1()->modell()->kopf(s);
        // Before the clerk moves it the cursor stands on the first row.
        EXPECT_EQ(f->Grid1()->aktive_zeile(), 1);
        // Column 6 has width 0, so the clerk does not see it.
        EXPECT_EQ(f->Grid1()->spaltenbreite(6), 0);
        // The number names the column to look in, not the row: this takes the row whose third
        // column, the name, reads Delta.
        zeile_nehmen(f, 3, QStringLiteral("Delta"));
    });
    // The result joins the stored AZ and the number filled up to six digits, so NR 3 becomes
    // 000003.
    EXPECT_EQ(Auswahl_Vorgaenge(w), QStringLiteral("00012345 / 000003"));
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(lauf.titel, QStringLiteral("Betriebsdaten"));
    EXPECT_EQ(koepfe, QStringList({"lfd.Nr.:", "Aktenz.", "Name/Firma", "Standort", "Straße/HNr"}));
    // An empty street or house number leaves no stray blank: Epsilon shows "Kirchweg" and Gamma an
    // empty cell.
    EXPECT_EQ(zeilen, QStringList({"1|0001 2345|Alpha|Neustadt|Hauptstraße 1", "2|0001 2345|Beta|Neustadt|Hauptstraße 1",
                                   "3|0001 2345|Delta|Bad O´Dorf|Am Mühlbach 12 a", "1|0006 7890|Gamma|Altdorf|",
                                   "12|0006 7890|Epsilon|Altdorf|Kirchweg"}));
    EXPECT_EQ(Fenster4::geladen(), nullptr);

    // Cancelled: nothing.
    Im_Fenster abbrechen([](Fenster4* f) { QTest::mouseClick(f->Command2(), Qt::LeftButton); });
    EXPECT_EQ(Auswahl_Vorgaenge(w), QString());
    EXPECT_TRUE(abbrechen.gezeigt);

    // No case of that town: no window.
    feld_setzen(w, QStringLiteral("LabelAZ"), QStringLiteral("55555"));
    Im_Fenster keins([](Fenster4*) {});
    EXPECT_EQ(Auswahl_Vorgaenge(w), QString());
    EXPECT_FALSE(keins.gezeigt);
    EXPECT_EQ(Fenster4::geladen(), nullptr);
}

// Without decommissioned installations, a case is listed by an installation that has no
// decommissioning date, however stored; an installation whose date cannot be read admits no case
// and is named, once, however often the search meets it.
TEST_F(BetriebsdatenAuswahl, OhneStillgelegteWieGelesen)
{
    QWidget* w = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("LabelAZ")});
    sql(QStringLiteral("INSERT INTO Lagerbehälter VALUES ('00067890', 12, 1, NULL)"));
    sql(QStringLiteral("INSERT INTO Abfüllplätze VALUES ('00067890', 12, 1, '   ')"));
    sql(QStringLiteral("INSERT INTO Lagerbehälter VALUES ('00067890', 1, 1, '1900-1-1')"));
    sql(QStringLiteral("INSERT INTO Lagerbehälter VALUES ('00067890', 1, 2, '01.01.1900')"));
    Module1::Suche_ohne_Stillgelegte = 1;
    Module1::Suche_Seite = 0;
    feld_setzen(w, QStringLiteral("LabelAZ"), QStringLiteral("67890"));
    QStringList zeilen;
    Im_Fenster lauf([&](Fenster4* f) { zeilen = liste(f, {1, 2, 3}); });
    // Messages from the preparation are dropped, so that only those of the search are counted.
    meldungen.clear();
    Auswahl_Vorgaenge(w);
    EXPECT_EQ(zeilen, QStringList({"12|00067890|Epsilon"}));
    // MediumNr tells the two unreadable tanks apart; %1 becomes 1 for the first and 2 for the
    // second.
    const QString genannt = QStringLiteral("Tabelle Lagerbehälter, AZ 00067890, Nr 1, MediumNr %1 konnte nicht gelesen werden: Die Spalte "
                                           "StillegungDat enthält kein gültiges Datum (Typen unverträglich): ");
    EXPECT_TRUE(unlesbar_einmal_gemeldet({genannt.arg(1) + QStringLiteral("1900-1-1"), genannt.arg(2) + QStringLiteral("01.01.1900")}));
}

TEST_F(BetriebsdatenAuswahl, LagerorteInDenAufrufer)
{
    QWidget* w = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(2)"), QStringLiteral("Text0(3)")});
    QStringList zeilen;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {1, 2});
        zeile_nehmen(f, 1, QStringLiteral("Am Mühlbach"));
    });
    // Index 3 fills both fields, the site into Text0(2) and the street into Text0(3), and returns
    // the street.
    EXPECT_EQ(Auswahl_Lagerorte(w, 3), QStringLiteral("Am Mühlbach"));
    EXPECT_EQ(lauf.titel, QStringLiteral("Lagerorte"));
    // The list sorts by site and then by street, so Altdorf's empty street comes first. Alpha and
    // Beta give the single Neustadt row.
    EXPECT_EQ(zeilen, QStringList({"|Altdorf", "Kirchweg|Altdorf", "Am Mühlbach|Bad O´Dorf", "Hauptstraße|Neustadt"}));
    EXPECT_EQ(feld(w, QStringLiteral("Text0(2)")), QStringLiteral("Bad O´Dorf"));
    EXPECT_EQ(feld(w, QStringLiteral("Text0(3)")), QStringLiteral("Am Mühlbach"));

    // A site typed with an apostrophe finds its rows; index 2 writes only the site.
    feld_setzen(w, QStringLiteral("Text0(2)"), QStringLiteral("  Bad O'Dorf "));
    // The marker text shows whether the street field was written: it must still be there after a
    // choice with index 2.
    feld_setzen(w, QStringLiteral("Text0(3)"), QStringLiteral("bleibt"));
    Im_Fenster zwei([&](Fenster4* f) {
        zeilen = liste(f, {1, 2});
        zeile_nehmen(f, 1, QStringLiteral("Am Mühlbach"));
    });
    EXPECT_EQ(Auswahl_Lagerorte(w, 2), QStringLiteral("Am Mühlbach"));
    EXPECT_EQ(zeilen, QStringList({"Am Mühlbach|Bad O´Dorf"}));
    EXPECT_EQ(feld(w, QStringLiteral("Text0(2)")), QStringLiteral("Bad O´Dorf"));
    EXPECT_EQ(feld(w, QStringLiteral("Text0(3)")), QStringLiteral("bleibt"));

    // A row without a street writes nothing.
    feld_setzen(w, QStringLiteral("Text0(2)"), QStringLiteral("Altdorf"));
    // Row 1 of Altdorf is Gamma's, the one without a street, because the empty street sorts before
    // Kirchweg.
    Im_Fenster leer([](Fenster4* f) { Fenster4_Hilfen::zelle_klicken(f, 1, 1, true); });
    EXPECT_EQ(Auswahl_Lagerorte(w, 3), QString());
    EXPECT_EQ(feld(w, QStringLiteral("Text0(2)")), QStringLiteral("Altdorf"));
    EXPECT_EQ(feld(w, QStringLiteral("Text0(3)")), QStringLiteral("bleibt"));
}

TEST_F(BetriebsdatenAuswahl, GemarkungenListeUndTypeAhead)
{
    QWidget* v = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("Text2(0)"), QStringLiteral("Text2(5)")});
    QStringList zeilen;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {1, 2});
        zeile_nehmen(f, 2, QStringLiteral("Kirchfeld"));
    });
    EXPECT_EQ(Auswahl_Gemarkung(v), QStringLiteral("Kirchfeld"));
    EXPECT_EQ(lauf.titel, QStringLiteral("Gemarkung"));
    // Oberfeld appears under two sites, since a row is a pair of site and district; the two
    // Neustadt operators share one.
    EXPECT_EQ(zeilen, QStringList({"Altdorf|Kirchfeld", "Altdorf|Oberfeld", "Bad O´Dorf|Mühlenfeld", "Neustadt|Oberfeld"}));

    struct Fall {
        const char* ort;
        const char* getippt;
        const char* gefunden;   // nullptr: none
    };
    // Upper and lower case count as equal, umlauts included. In Altdorf "%feld" fits Kirchfeld and
    // Oberfeld, and the first in order wins. The apostrophe in "x'y%" must end in no match, not in
    // a broken statement.
    const Fall faelle[] = {
        {"", "mü%", "Mühlenfeld"},
        {"", "MÜH%", "Mühlenfeld"},
        {"", "o%", "Oberfeld"},
        {"Altdorf", "%feld", "Kirchfeld"},
        {"Bad O'Dorf", "%", "Mühlenfeld"},
        {"Neustadt", "k%", nullptr},
        {"", "x'y%", nullptr},
        // 25 typed characters leave no room for "%": only an equal district would complete.
        {"", "Mühlenfeldmühlenfeldmühle%", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        // Suchen_Gemarkung is given only the record, so the site that limits it has to stand in
        // the window's field beforehand.
        feld_setzen(v, QStringLiteral("Text2(0)"), QString::fromUtf8(f.ort));
        Satz_Betriebsdaten s;
        s.Name = QStringLiteral("wird geleert, wenn nichts gefunden wird");
        s.Gemarkung = QString::fromUtf8(f.getippt);
        // Finding nothing is not a failure: the call still returns true, and Daten_Ende at -1 with
        // an emptied record tells the caller.
        ASSERT_TRUE(Suchen_Gemarkung(s));
        EXPECT_EQ(Datenbank::Daten_Ende, f.gefunden ? 0 : -1);
        EXPECT_EQ(s.Gemarkung.getrimmt(), f.gefunden ? QString::fromUtf8(f.gefunden) : QString());
        EXPECT_EQ(s.Name.leer(), f.gefunden == nullptr);
        EXPECT_FALSE(Datenbank::Recordset_Neben.offen());
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(BetriebsdatenAuswahl, LeseFehlerZeigtSichUndOeffnetKeinFenster)
{
    QWidget* w = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("LabelAZ")});
    sql(QStringLiteral("DROP TABLE Betriebsdaten"));
    Im_Fenster lauf([](Fenster4*) {});
    EXPECT_EQ(Auswahl_Vorgaenge(w), QString());
    EXPECT_FALSE(lauf.gezeigt);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral("(siehe Protokoll)")));
    // The 1 after "DBAction" is the error count just reached, which ties the protocol line to the
    // counter tested above.
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));
}

} // namespace
