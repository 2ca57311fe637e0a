// Count statistics by kind, town and year under criteria, on the database a first start makes
// with installations of every kind: the statements on the embedded database and as the server
// gets them, the criteria header lines, the count rows and their total.
#include "statistics/Statistik_Hilfen.h"

namespace {

using namespace statistik_test;

TEST_F(StatistikTest, ZaehltJeArtStadtUndJahrEindeutigeAnlagenMitGesamtzeile)
{
    Satz_Statistik s;
    struct Fall {
        int16_t gruppierung;
        QStringList erwartet;
    };
    const Fall faelle[] = {
        {0, {"Lagerbehälter=4", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=9"}},
        // Per kind and town: tanks and the filling station in town 1, the others in town 2.
        {1, {"Altenburg=4", "Altenburg=1", "Birkenau=1", "Birkenau=1", "Birkenau=1", "Birkenau=1", "Gesamt=9"}},
        // A missing and an empty set-up date are one group.
        {2, {"1995=1", "2001=2", "2010=1", "ohne Angabe=1", "2001=1", "ohne Angabe=1", "1980=1", "1980=1", "Gesamt=9"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.gruppierung);
        gedruckt = {};
        Statistik::Statistik_Gruppierung = f.gruppierung;
        ASSERT_TRUE(Statistik::Zaehlen(s, alle_arten()));
        EXPECT_EQ(zeilen(), f.erwartet);
        EXPECT_EQ(gedruckt.info, QStringLiteral("%1 Sätze").arg(f.erwartet.size() - 1));
        // Counts are whole-number cells, the group a text cell; the total row comes last.
        EXPECT_TRUE(gedruckt.zellen[1].startsWith(QStringLiteral("1:2:3:")));
        EXPECT_EQ(gedruckt.zellen.last(), QStringLiteral("%1:2:3:9").arg(f.erwartet.size()));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    }
    // One row only: no total.
    gedruckt = {};
    Statistik::Statistik_Gruppierung = 0;
    ASSERT_TRUE(Statistik::Zaehlen(s, {Anlagearten::Art_zu(QLatin1Char('H'))}));
    EXPECT_EQ(zeilen(), QStringList{"HBV-Anlagen=1"});
}

TEST_F(StatistikTest, KriterienGebenBedingungKopfzeilenUndAnzahl)
{
    struct Fall {
        const char* name;
        std::function<void(Satz_Statistik&)> setzen;
        const char* bedingung;   // a condition the statement holds
        std::vector<Kopfzeile> kopf;   // after "Anlagen:"
        int tanks;               // tanks counted (-1: none, no row)
    };
    const QString leer = QStringLiteral("'1900-01-01'");
    // clang-format off
    const Fall faelle[] = {
        {"keins", [](Satz_Statistik&) {}, "Betriebsdaten.Nr = Lagerbehälter.Nr", {}, 4},
        {"Aktenzeichen", [](Satz_Statistik& s) { s.AZ = "00000001"; s.Nr = 11; }, "Betriebsdaten.Nr = 11", {{"Aktenzeichen:", "00000001 / 11"}}, 1},
        {"Schutz 5 nicht 15/25/50", [](Satz_Statistik& s) { s.Schutz_Nr = "5"; }, "','||RTRIM(Lagerbehälter.BehälterSchutz)||',' LIKE '%,5,%'", {{"Schutzvorkehrungen:", "5"}}, 1},
        {"Schutz 25", [](Satz_Statistik& s) { s.Schutz_Nr = "25"; }, "LIKE '%,25,%'", {{"Schutzvorkehrungen:", "25"}}, 1},
        {"Prüfdatum leer", [](Satz_Statistik& s) { s.WiedervorlageTyp = "Prüfdatum leer"; }, "NOT EXISTS (SELECT 1 FROM Überprüfung U", {{"Wiedervorlage-Typ:", "Prüfdatum leer"}}, 3},
        {"Prüfer, zwei Prüfungen", [](Satz_Statistik& s) { s.Pruefer = "Prüfer A"; }, "Überprüfung.Prüfer = 'Prüfer A'", {{"Prüfer:", "Prüfer A"}}, 1},
        {"Prüfdatum ab, getippt kurz", [](Satz_Statistik& s) { s.PruefungDat_von = "1.1.21"; }, "Überprüfung.PrüfungDat >= '2021-01-01'", {{"Prüfdatum durchgeführt:", "von 1.1.21"}}, 1},
        {"Prüfdatum bis schließt leeres aus", [](Satz_Statistik& s) { s.PruefungDat_bis = "31.12.2021"; }, "Überprüfung.PrüfungDat) AND (Überprüfung.PrüfungDat IS NULL OR (Überprüfung.PrüfungDat <= '2021-12-31' AND", {{"Prüfdatum durchgeführt:", "bis 31.12.2021"}}, 1},
        {"Aufstellung ab Jahr", [](Satz_Statistik& s) { s.AufstellungDat_ab = "01.01.2001"; }, "THEN CAST(SUBSTR(Lagerbehälter.AufstellungDat,1,4) AS INTEGER) END >= 2001", {{"ab Zeitraum:", "01.01.2001"}}, 3},
        {"Wasserschutzgebiet alle", [](Satz_Statistik& s) { s.Wasserschutzgebiet = "alle"; }, "Betriebsdaten.Wasserschutzgebiet > ' '", {{"Wasserschutzgebiet:", "alle"}}, 3},
        {"regelmäßige Prüfungen bis", [](Satz_Statistik& s) { s.WiedervorlageTyp = "Regelmäßige Überprüfungen"; s.WiedervorlageDat_bis = "31.12.2030"; },
         "(Überprüfung.NächstePrüfungDat IS NULL OR (Überprüfung.NächstePrüfungDat <= '2030-12-31' AND", {{"Wiedervorlage-Typ:", "Regelmäßige Überprüfungen"}}, -1},
        {"stillgelegt", [](Satz_Statistik& s) { s.Stillgelegt = 2; }, "Lagerbehälter.StillegungDat >= '1901-01-01' AND Lagerbehälter.StillegungDat IS NOT NULL AND date(Lagerbehälter.StillegungDat, '+0 days') IS", {{"stillgelegte Anlagen", ""}}, 1},
        {"Rauminhalt mit Komma, je Kammer", [](Satz_Statistik& s) { s.Gruppierung_Medien = 1; s.Rauminhalt_von = "2,5"; s.Rauminhalt_bis = "8"; },
         "LagerBKammern.Rauminhalt >= 2.5 AND LagerBKammern.Rauminhalt <= 8", {{"Rauminhalt:", "von 2,5 cbm bis 8 cbm"}}, 2},
        {"Inhalt je Kammer", [](Satz_Statistik& s) { s.Gruppierung_Medien = 1; s.MedienInhalt = "Heizöl"; }, "LagerBKammern.MedienInhalt = 'Heizöl'", {{"Medieninhalt:", "Heizöl"}}, 2},
        {"Apostroph bleibt Text", [](Satz_Statistik& s) { s.SB = "O'Neil"; }, "Betriebsdaten.SB = 'O''Neil'", {{"Sachbearbeiter:", "O'Neil"}}, -1},
        {"prüfpflichtig und Lage", [](Satz_Statistik& s) { s.Pruefpflichtig = 1; s.Oberirdisch = 1; s.Im_Gebaeude = 1; },
         "Lagerbehälter.Prüfpflichtig = 1", {{"prüfpflichtig", ""}, {"Lage:", "im Gebäude , oberirdisch"}}, -1},
    };
    // clang-format on
    const Art* lager = Anlagearten::Art_zu(QLatin1Char('L'));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Satz_Statistik s;
        f.setzen(s);
        Statistik::Bedingung b;
        const QString sql = Statistik::Anzahl_Text(s, *lager, b);
        EXPECT_TRUE(sql.contains(QString::fromUtf8(f.bedingung))) << sql.toStdString();
        std::vector<Kopfzeile> kopf{{"Anlagen:", "Lagerbehälter"}};
        kopf.insert(kopf.end(), f.kopf.begin(), f.kopf.end());
        EXPECT_EQ(b.kopf, kopf);
        gedruckt = {};
        ASSERT_TRUE(Statistik::Zaehlen(s, {lager}));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0) << sql.toStdString();
        EXPECT_EQ(zeilen(), f.tanks < 0 ? QStringList{} : QStringList{QStringLiteral("Lagerbehälter=%1").arg(f.tanks)});
        EXPECT_EQ(gedruckt.kopf, kopf);
    }
    (void)leer;

    // The case in the header as the case window shows it, through the display pictures.
    struct Bild {
        const char *format_az, *format_nr, *erwartet;
    };
    for (const Bild& f : {Bild{"000-00000", "0000", "000-00001 / 0011"}, Bild{"", "", "00000001 / 11"}}) {
        Module1::Format_AZ = QString::fromLatin1(f.format_az);
        Module1::Format_Nr = QString::fromLatin1(f.format_nr);
        Satz_Statistik s;
        s.AZ = QStringLiteral("00000001");
        s.Nr = 11;
        Statistik::Bedingung b;
        Statistik::Anzahl_Text(s, *lager, b);
        ASSERT_EQ(b.kopf.size(), 2u);
        EXPECT_EQ(b.kopf[1], (Kopfzeile{"Aktenzeichen:", QString::fromLatin1(f.erwartet)}));
    }
}

TEST_F(StatistikTest, RauminhaltGiltJeKammerOderFuerDasEigeneVolumen)
{
    ausfuehren("UPDATE HBVAnlagen SET Rauminhalt = 1000.5");
    ausfuehren("UPDATE JGSAnlagen SET Rauminhalt = 800");
    const std::vector<const Art*> arten{Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('H')),
                                        Anlagearten::Art_zu(QLatin1Char('J')), Anlagearten::Art_zu(QLatin1Char('R'))};
    struct Fall {
        const char *von, *bis;
        QStringList erwartet;
    };
    // Chambers of 2,5 and 10 cbm (tank 1) and 7 cbm (tank 2): a tank counts once when one of its
    // chambers is in range. A pipeline has no volume and is not filtered. "2.000" is two thousand.
    const Fall faelle[] = {
        {"2,5", "12,5", {"Lagerbehälter=2", "Rohrleitungen=1", "Gesamt=3"}},
        {"500", "2.000", {"HBV-Anlagen=1", "JGS-Anlagen=1", "Rohrleitungen=1", "Gesamt=3"}},
        {"5", "0", {"Lagerbehälter=2", "HBV-Anlagen=1", "JGS-Anlagen=1", "Rohrleitungen=1", "Gesamt=5"}},
        {"0", "3", {"Lagerbehälter=1", "Rohrleitungen=1", "Gesamt=2"}},
        {"2.5", "1.000,5", {"Lagerbehälter=2", "HBV-Anlagen=1", "JGS-Anlagen=1", "Rohrleitungen=1", "Gesamt=5"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von + std::string(" - ") + f.bis);
        const Satz_Statistik s = volumen(f.von, f.bis);
        gedruckt = {};
        ASSERT_TRUE(Statistik::Zaehlen(s, arten));
        EXPECT_EQ(zeilen(), f.erwartet);
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    }
}

// Counts by kind against the count statement as the installation register defines it, run on
// the same file: COUNT(DISTINCT file number, case number, installation) per kind over the kind's
// table joined with Betriebsdaten and, under media grouping, with its chambers or media, whose
// conditions select. Filling station and separator have two media each, tank 1 two chambers.
TEST_F(StatistikTest, ZaehlungJeArtGleichDerAnweisungDesRegisters)
{
    medien_und_volumen();
    ASSERT_EQ(Module1::Fehler_Zaehler, 0);

    // The register's statement of a kind; the numbers joined padded, as a conversion to a
    // fixed-width text joins them on the servers.
    const auto anweisung = [](const Art& a, bool medien, double von, double bis, const QString& inhalt) {
        const QString t = a.tabelle, m = a.kindtabelle;
        const bool kinder = medien && !m.isEmpty();
        QString sql = QStringLiteral("SELECT %1.Anlageart, COUNT(DISTINCT %1.AZ || printf('%10d', %1.Nr) || printf('%10d', %1.MediumNr)) FROM %1, Betriebsdaten").arg(t);
        if (kinder) sql += QStringLiteral(", ") + m;
        sql += QStringLiteral(" WHERE ");
        if (kinder) sql += QStringLiteral("%1.Nr = %2.Nr AND %1.AZ = %2.AZ AND %1.MediumNr = %2.MediumNr AND ").arg(t, m);
        sql += QStringLiteral("Betriebsdaten.Nr = %1.Nr AND Betriebsdaten.AZ = %1.AZ").arg(t);
        const QChar k = a.buchstabe;
        if (!inhalt.isEmpty() && kinder) sql += QStringLiteral(" AND %1.MedienInhalt = '%2'").arg(m, inhalt);
        if (!inhalt.isEmpty() && (k == u'H' || k == u'J')) sql += QStringLiteral(" AND %1.Stoffe = '%2'").arg(t, inhalt);
        const bool volumen = medien && (m == QStringLiteral("LagerBKammern") || k == u'H' || k == u'J');
        const QString v = (m == QStringLiteral("LagerBKammern") ? m : t) + QStringLiteral(".Rauminhalt");
        if (volumen && von > 0) sql += QStringLiteral(" AND %1 >= %2").arg(v).arg(von);
        if (volumen && bis > 0) sql += QStringLiteral(" AND %1 <= %2").arg(v).arg(bis);
        return sql + QStringLiteral(" GROUP BY %1.Anlageart").arg(t);
    };
    struct Fall {
        const char* name;
        bool medien;
        const char *von, *bis;
        double von_zahl, bis_zahl;
        const char* inhalt;
        QStringList erwartet;   // what the register's statements give, checked against them below
    };
    const Fall faelle[] = {
        {"ohne Kriterium", false, "0", "0", 0, 0, "",
         {"Lagerbehälter=4", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=9"}},
        // Only installations with a chamber or medium remain; each counts once.
        {"Gruppierung Medien", true, "0", "0", 0, 0, "", {"Lagerbehälter=2", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1",
                                                          "Abscheider=1", "JGS-Anlagen=1", "Gesamt=7"}},
        {"Rauminhalt ab 5 je Kammer", true, "5", "0", 5, 0, "", {"Lagerbehälter=2", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1",
                                                                 "Abscheider=1", "JGS-Anlagen=1", "Gesamt=7"}},
        {"Rauminhalt 2,5 bis 12,5", true, "2,5", "12,5", 2.5, 12.5, "",
         {"Lagerbehälter=2", "Abfüllplätze=1", "Rohrleitungen=1", "Abscheider=1", "Gesamt=5"}},
        {"Rauminhalt 500 bis 2.000", true, "500", "2.000", 500, 2000, "",
         {"Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=5"}},
        // Without media grouping a volume selects nothing: every installation counts.
        {"Rauminhalt ohne Gruppierung", false, "5", "0", 5, 0, "",
         {"Lagerbehälter=4", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=9"}},
        {"Inhalt Heizöl je Kammer", true, "0", "0", 0, 0, "Heizöl",
         {"Lagerbehälter=2", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "Gesamt=6"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Satz_Statistik s;
        s.Gruppierung_Medien = f.medien ? 1 : 0;
        s.Rauminhalt_von = QString::fromLatin1(f.von);
        s.Rauminhalt_bis = QString::fromLatin1(f.bis);
        s.MedienInhalt = QString::fromUtf8(f.inhalt);
        gedruckt = {};
        ASSERT_TRUE(Statistik::Zaehlen(s, alle_arten()));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
        QStringList register_zeilen;
        int summe = 0;
        for (const Art* a : alle_arten()) {
            QSqlQuery q(Datenbank::Verbindung());
            const QString sql = anweisung(*a, f.medien, f.von_zahl, f.bis_zahl, QString::fromUtf8(f.inhalt));
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            while (q.next()) {
                register_zeilen << a->titel + QLatin1Char('=') + q.value(1).toString();
                summe += q.value(1).toInt();
            }
        }
        if (register_zeilen.size() >= 2) register_zeilen << QStringLiteral("Gesamt=%1").arg(summe);
        EXPECT_EQ(zeilen(), register_zeilen);
        EXPECT_EQ(zeilen(), f.erwartet);
    }
}

TEST_F(StatistikTest, UnlesbareEingabenWerdenGemeldetNichtGesendet)
{
    struct Fall {
        std::function<void(Satz_Statistik&)> setzen;
        const char* meldung;
    };
    const Fall faelle[] = {
        {[](Satz_Statistik& s) { s.PruefungDat_von = "32.13.2020"; }, "Das Datum \"32.13.2020\""},
        {[](Satz_Statistik& s) { s.WiedervorlageDat_bis = "1.1.20' OR 1=1 --"; }, "Das Datum \"1.1.20' OR 1=1 --\""},
        {[](Satz_Statistik& s) { s.Baujahr_ab = "19x5"; }, "Das Jahr \"19x5\""},
        {[](Satz_Statistik& s) { s.Gruppierung_Medien = 1; s.Rauminhalt_von = "5) OR (1=1"; }, "Der Wert \"5) OR (1=1\""},
    };
    for (const Fall& f : faelle) {
        Satz_Statistik s;
        f.setzen(s);
        meldungen.clear();
        gedruckt = {};
        EXPECT_FALSE(Statistik::Zaehlen(s, alle_arten()));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.startsWith(QString::fromUtf8(f.meldung))) << meldungen[0].text.toStdString();
        EXPECT_TRUE(gedruckt.zellen.isEmpty());
    }
}

TEST_F(StatistikTest, FuelltDasBerichtsfensterUndZeigtEs)
{
    Statistik::Druckausgabe = app_ausgabe;
    Statistik::Statistik_Gruppierung = 2;
    Statistik::Statistik_Anlagen_Text = QStringLiteral("Lagerbehälter , Rohrleitungen");
    Satz_Statistik s;
    s.Wasserschutzgebiet = QStringLiteral("WSG II");
    ASSERT_TRUE(Statistik::Zaehlen(s, {Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('R'))}));
    ASSERT_TRUE(Druckfenster::geladen());
    Druckfenster* f = Druckfenster::Instanz();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Label1()->text(), QStringLiteral("Statistik Anlagen Anzahl / Jahr"));
    EXPECT_EQ(Statistik::Grafik_Art, 103);
    EXPECT_TRUE(f->Grafik()->isVisibleTo(f));
    auto* g = f->Grid();
    EXPECT_EQ(g->text(0, 1), QStringLiteral("Jahr"));
    EXPECT_EQ(g->text(0, 2), QStringLiteral("Anzahl"));
    // The three tanks of case 1/1 (in the protection area); no pipeline there: no total.
    QStringList zellen;
    for (int z = 1; z <= g->zeilen() - 1; ++z) zellen << g->text(z, 1) + QLatin1Char('=') + g->text(z, 2);
    EXPECT_EQ(zellen, (QStringList{"1995=1", "2001=2"}));
    EXPECT_EQ(g->text(3, 1), QStringLiteral("Gesamt"));
    EXPECT_EQ(g->text(3, 2), QStringLiteral("3"));
    EXPECT_EQ(f->Info()->text(), QStringLiteral("2 Sätze"));
    // The header of the last kind: the kinds, then the criterion.
    const std::vector<std::pair<QString, QString>> kopf{{"Anlagen:", "Lagerbehälter , Rohrleitungen"},
                                                        {"Wasserschutzgebiet:", "WSG II"}};
    EXPECT_EQ(f->Kriterien(), kopf);
}

TEST_F(StatistikTest, EscFragtUndBrichtNurNachBestaetigungAb)
{
    bool gezeigt = false;
    Statistik::Druckausgabe.zeigen = [&] { gezeigt = true; };
    const auto inhalt = Statistik::Druckausgabe.inhalt;
    // Esc while the first row is written.
    Statistik::Druckausgabe.inhalt = [&](int16_t sp, int16_t art, const QString& t) {
        inhalt(sp, art, t);
        if (Module1::Ausgabe_Zeile == 1 && sp == 2) Module1::Abbruch = -1;
    };
    Satz_Statistik s;
    // "Abbrechen" in the question: the run goes on to the end and shows its report.
    antworten({7});
    EXPECT_TRUE(Statistik::Zaehlen(s, alle_arten()));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Statistik laden abbrechen ?"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(zeilen().size(), 7);
    EXPECT_TRUE(gezeigt);
    // "OK": the run stops after the first row, without a total and without showing the report.
    gedruckt = {};
    gezeigt = false;
    meldungen.clear();
    antworten({6});
    EXPECT_FALSE(Statistik::Zaehlen(s, alle_arten()));
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(zeilen(), QStringList{"Lagerbehälter=4"});
    EXPECT_FALSE(gezeigt);
    EXPECT_EQ(Module1::Abbruch, 0);
}

TEST_F(StatistikTest, AnweisungenDesServers)
{
    Module1::DB_Typ = 1;
    Datenbank::SQL_Verkettung = "+";
    Satz_Statistik s;
    s.Schutz_Nr = "5";
    s.PruefungDat_von = "01.02.2020";
    s.AufstellungDat_ab = "01.01.1990";
    Statistik::Bedingung b;
    EXPECT_EQ(Statistik::Anzahl_Text(s, *Anlagearten::Art_zu(QLatin1Char('L')), b),
              QStringLiteral(
                  "SELECT X.G, COUNT(*) FROM (SELECT DISTINCT Lagerbehälter.Anlageart G, Lagerbehälter.AZ, Lagerbehälter.Nr, "
                  "Lagerbehälter.Anlageart, Lagerbehälter.MediumNr FROM Lagerbehälter, Betriebsdaten, Überprüfung"
                  " WHERE Betriebsdaten.Nr = Lagerbehälter.Nr AND Betriebsdaten.AZ = Lagerbehälter.AZ"
                  " AND Überprüfung.Nr = Lagerbehälter.Nr AND Überprüfung.AZ = Lagerbehälter.AZ"
                  " AND Überprüfung.Anlageart = Lagerbehälter.Anlageart AND Überprüfung.MedienNr = Lagerbehälter.MediumNr"
                  " AND CASE WHEN (Lagerbehälter.AufstellungDat IS NOT NULL AND Lagerbehälter.AufstellungDat >= '01.01.1901') THEN YEAR(Lagerbehälter.AufstellungDat) END >= 1990"
                  " AND (Überprüfung.PrüfungDat IS NOT NULL AND Überprüfung.PrüfungDat >= '01.02.2020')"
                  " AND ','+RTRIM(Lagerbehälter.BehälterSchutz)+',' LIKE '%,5,%'"
                  // The installation's 16-bit key it joins by, where a server's column may hold more.
                  " AND (Lagerbehälter.MediumNr IS NULL OR Lagerbehälter.MediumNr BETWEEN -32768 AND 32767)) X GROUP BY X.G"));
    Statistik::Statistik_Gruppierung = 2;
    s = {};
    const QString jahr = Statistik::Anzahl_Text(s, *Anlagearten::Art_zu(QLatin1Char('H')), b);
    EXPECT_TRUE(jahr.startsWith(QStringLiteral("SELECT X.G, COUNT(*) FROM (SELECT DISTINCT CASE WHEN (HBVAnlagen.AufstellungDat IS NOT NULL AND HBVAnlagen.AufstellungDat >= '01.01.1901') "
                                               "THEN YEAR(HBVAnlagen.AufstellungDat) END G, HBVAnlagen.AZ,")))
        << jahr.toStdString();
    EXPECT_TRUE(jahr.endsWith(QStringLiteral(" FROM HBVAnlagen) X GROUP BY X.G ORDER BY X.G"))) << jahr.toStdString();
}

} // namespace

namespace {

// Tank 1/1/2 (set up in 2001, in service, not subject to inspection) holds a value the count
// compares or groups by that its column cannot carry: the count names the row once, with its key,
// column and value, and counts it nowhere ('2024-02-30' not under 2024, 'kaputt' not under
// "ohne Angabe", neither among the tanks in service nor among those subject to inspection).
TEST_F(StatistikTest, UnlesbarerWertWirdGenanntUndNirgendsGezaehlt)
{
    const QStringList jahre = {"1995=1", "2001=1", "2010=1", "ohne Angabe=1", "2001=1", "ohne Angabe=1", "1980=1", "1980=1", "Gesamt=8"};
    const QStringList in_betrieb = {"Lagerbehälter=2", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=7"};
    struct Fall {
        const char* spalte;
        const char* wert;
        const char* vorher;
        const char* grund;
        int16_t gruppierung;
        std::function<void(Satz_Statistik&)> setzen;
        QStringList erwartet;
    };
    const char* kein_datum = "kein gültiges Datum (Typen unverträglich): ";
    const char* keine_liste = "keine gültige Liste von Nummern (Typen unverträglich): ";
    // Separators carry no measures and are not filtered by one.
    const QStringList schutz = {"Abscheider=1"};
    const Fall faelle[] = {
        {"AufstellungDat", "'2024-02-30'", "'2001-03-03'", kein_datum, 2, {}, jahre},
        {"AufstellungDat", "'kaputt'", "'2001-03-03'", kein_datum, 2, {}, jahre},
        // Never the year 3, nor 2024: a date in another form than the stored one.
        {"AufstellungDat", "'03.02.2024'", "'2001-03-03'", kein_datum, 2, {}, jahre},
        {"AufstellungDat", "'2024-2-3'", "'2001-03-03'", kein_datum, 2, {}, jahre},
        {"StillegungDat", "'1900-1-1'", "'1900-01-01'", kein_datum, 0, [](Satz_Statistik& s) { s.Stillgelegt = 3; }, in_betrieb},
        {"StillegungDat", "'01.02.2020'", "'1900-01-01'", kein_datum, 0, [](Satz_Statistik& s) { s.Stillgelegt = 2; }, {"Lagerbehälter=1"}},
        // Measure 1 is no item of "1,x", measure 5 one of "1, 5" only for a reading that takes blanks.
        {"BehälterSchutz", "'1,x'", "'5'", keine_liste, 0, [](Satz_Statistik& s) { s.Schutz_Nr = QStringLiteral("1"); }, schutz},
        {"BehälterSchutz", "'1, 5'", "'5'", keine_liste, 0, [](Satz_Statistik& s) { s.Schutz_Nr = QStringLiteral("5"); }, schutz},
        {"StillegungDat", "'kaputt'", "'1900-01-01'", kein_datum, 0, [](Satz_Statistik& s) { s.Stillgelegt = 3; }, in_betrieb},
        {"StillegungDat", "'2024-02-30'", "'1900-01-01'", kein_datum, 0, [](Satz_Statistik& s) { s.Stillgelegt = 2; }, {"Lagerbehälter=1"}},
        {"Prüfpflichtig", "2.5", "0", "keine ganze Zahl (Typen unverträglich): ", 0, [](Satz_Statistik& s) { s.Pruefpflichtig = 3; },
         {"Lagerbehälter=2", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=7"}},
        {"Prüfpflichtig", "40000", "0", "eine Zahl außerhalb ihres Bereichs (Überlauf): ", 0, [](Satz_Statistik& s) { s.Pruefpflichtig = 1; },
         {"Lagerbehälter=1"}},
        {"Prüfpflichtig", "'1x'", "0", "keine Zahl (Typen unverträglich): ", 0, [](Satz_Statistik& s) { s.Pruefpflichtig = 3; },
         {"Lagerbehälter=2", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=7"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.spalte) + " = " + f.wert);
        const QString spalte = QString::fromUtf8(f.spalte);
        const QString wo = QStringLiteral(" WHERE AZ = '00000001' AND Nr = 1 AND MediumNr = 2");
        ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET ") + spalte + QStringLiteral(" = ") + QString::fromLatin1(f.wert) + wo);
        Satz_Statistik s;
        if (f.setzen) f.setzen(s);
        gedruckt = {};
        meldungen.clear();
        Statistik::Statistik_Gruppierung = f.gruppierung;
        ASSERT_TRUE(Statistik::Zaehlen(s, alle_arten()));
        EXPECT_EQ(zeilen(), f.erwartet);
        const QString genannt = QStringLiteral("Tabelle Lagerbehälter, AZ 00000001, Nr 1, MediumNr 2 konnte nicht gelesen werden: Die Spalte ")
                                + spalte + QStringLiteral(" enthält ") + QString::fromUtf8(f.grund)
                                + QString::fromLatin1(f.wert).remove(QLatin1Char('\''));
        QStringList texte;
        for (const Meldung& m : meldungen) texte << m.text;
        EXPECT_EQ(texte, QStringList{genannt});
        ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET ") + spalte + QStringLiteral(" = ") + QString::fromLatin1(f.vorher) + wo);
    }
}

} // namespace

namespace {

// Tank 1/1/2 holds no decommissioning date in another form than the stored empty date: it is in
// use, as the one reading reads it, never decommissioned on a day of 1900, and nothing is named.
TEST_F(StatistikTest, KeinDatumInJederFormIstKeinDatum)
{
    const QStringList in_betrieb = {"Lagerbehälter=3", "Abfüllplätze=1", "HBV-Anlagen=1", "Rohrleitungen=1", "Abscheider=1", "JGS-Anlagen=1", "Gesamt=8"};
    for (const char* wert : {"NULL", "''", "'   '", "'1899-12-31'", "'1900-06-01'"}) {
        SCOPED_TRACE(wert);
        ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET StillegungDat = ") + QString::fromLatin1(wert) + QStringLiteral(" WHERE AZ = '00000001' AND Nr = 1 AND MediumNr = 2"));
        for (int16_t stillgelegt : {3, 2}) {
            Satz_Statistik s;
            s.Stillgelegt = stillgelegt;
            gedruckt = {};
            meldungen.clear();
            ASSERT_TRUE(Statistik::Zaehlen(s, alle_arten()));
            EXPECT_EQ(zeilen(), stillgelegt == 3 ? in_betrieb : QStringList{"Lagerbehälter=1"});
            EXPECT_TRUE(meldungen.empty()) << meldungen.front().text.toStdString();
        }
    }
}

// "Prüfdatum leer" counts the installations never inspected: tank 1/1/2's inspection holds no
// date, however stored, and the tank counts; a date it cannot read may be one, so the tank is not
// counted and the inspection is named once.
TEST_F(StatistikTest, PruefdatumLeerWieGelesen)
{
    struct Fall {
        const char* wert;
        bool gezaehlt;
    };
    for (const Fall& f : {Fall{"NULL", true}, Fall{"''", true}, Fall{"'1900-01-01'", true}, Fall{"'1899-12-31'", true}, Fall{"'2025-06-01'", false},
                          Fall{"'01.06.2025'", false}, Fall{"'2025-6-1'", false}, Fall{"'kaputt'", false}}) {
        SCOPED_TRACE(f.wert);
        ausfuehren(QStringLiteral("UPDATE Überprüfung SET PrüfungDat = ") + QString::fromLatin1(f.wert) + QStringLiteral(" WHERE Prüfer = 'Prüfer B'"));
        Satz_Statistik s;
        s.WiedervorlageTyp = QStringLiteral("Prüfdatum leer");
        gedruckt = {};
        meldungen.clear();
        ASSERT_TRUE(Statistik::Zaehlen(s, {Anlagearten::Art_zu(QLatin1Char('L'))}));
        EXPECT_EQ(zeilen(), QStringList{QStringLiteral("Lagerbehälter=%1").arg(f.gezaehlt ? 3 : 2)});
        QStringList texte;
        for (const Meldung& m : meldungen) texte << m.text;
        const bool unlesbar = !f.gezaehlt && QLatin1String(f.wert) != QLatin1String("'2025-06-01'");
        EXPECT_EQ(texte, unlesbar ? QStringList{QStringLiteral("Tabelle Überprüfung, AZ 00000001, Nr 1, MedienNr 2 konnte nicht gelesen werden: Die Spalte "
                                                              "PrüfungDat enthält kein gültiges Datum (Typen unverträglich): ")
                                               + QString::fromLatin1(f.wert).remove(QLatin1Char('\''))}
                                  : QStringList{});
    }
}

// A key the count joins by holds a value its column cannot carry: tank 1/1/2's case or
// installation number, or the number of one of tank 1/1/1's inspections. Compared as stored it
// would join nothing and drop out of the count without a word; the count names the row once and
// counts it nowhere, the rest as before. Counted without criteria (the operator joined) and by
// inspector (the inspections joined too).
TEST_F(StatistikTest, UnlesbarerSchluesselWirdGenanntUndNichtGezaehlt)
{
    struct Fall {
        const char* tabelle;
        const char* spalte;
        const char* wert;
        const char* wo;      // the row
        const char* zeile;   // the row as the message names it
        const char* grund;
        bool ohne_kriterien;   // the count without criteria joins by it (the operator by the case number)
    };
    const char* tank = "AZ = '00000001' AND Nr = 1 AND MediumNr = 2";
    const char* ueberlauf = "eine Zahl außerhalb ihres Bereichs (Überlauf): ";
    const Fall faelle[] = {
        {"Lagerbehälter", "Nr", "'x'", tank, "Tabelle Lagerbehälter, AZ 00000001, Nr x, MediumNr 2", "keine Zahl (Typen unverträglich): ", true},
        {"Lagerbehälter", "Nr", "5000000000", tank, "Tabelle Lagerbehälter, AZ 00000001, Nr 5000000000, MediumNr 2", ueberlauf, true},
        {"Lagerbehälter", "MediumNr", "40000", tank, "Tabelle Lagerbehälter, AZ 00000001, Nr 1, MediumNr 40000", ueberlauf, false},
        {"Lagerbehälter", "MediumNr", "2.5", tank, "Tabelle Lagerbehälter, AZ 00000001, Nr 1, MediumNr 2.5", "keine ganze Zahl (Typen unverträglich): ", false},
        {"Überprüfung", "MedienNr", "40000", "MedienNr = 1 AND PrüfungDat = '2020-10-10'", "Tabelle Überprüfung, AZ 00000001, Nr 1, MedienNr 40000",
         ueberlauf, false},
    };
    const auto wert = [](const QString& sql) {
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
        return q.value(0).toString();
    };
    Satz_Statistik ohne, pruefer;
    pruefer.Pruefer = QStringLiteral("Prüfer A");
    const auto zaehlen = [&](const Satz_Statistik& k) {
        gedruckt = {};
        meldungen.clear();
        EXPECT_TRUE(Statistik::Zaehlen(k, alle_arten()));
        return zeilen();
    };
    const QStringList alle = zaehlen(ohne);
    ASSERT_TRUE(alle.contains(QStringLiteral("Lagerbehälter=4"))) << alle.join(QLatin1Char(' ')).toStdString();
    QStringList ohne_tank = alle;
    ohne_tank.replaceInStrings(QStringLiteral("Lagerbehälter=4"), QStringLiteral("Lagerbehälter=3"));
    ohne_tank.last() = QStringLiteral("Gesamt=") + QString::number(alle.last().section(QLatin1Char('='), 1).toInt() - 1);
    // Tank 1/1/1 has two inspections by "Prüfer A", tank 1/1/2 none.
    const QStringList geprueft = zaehlen(pruefer);
    ASSERT_EQ(geprueft, (QStringList{"Lagerbehälter=1"}));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.tabelle) + "." + f.spalte + " = " + f.wert);
        const QString tabelle = QString::fromUtf8(f.tabelle);
        const QString spalte = QString::fromUtf8(f.spalte);
        const QString rowid = wert(QStringLiteral("SELECT rowid FROM \"") + tabelle + QStringLiteral("\" WHERE ") + QString::fromUtf8(f.wo));
        const QString alt = wert(QStringLiteral("SELECT quote(") + spalte + QStringLiteral(") FROM \"") + tabelle + QStringLiteral("\" WHERE rowid = ") + rowid);
        const auto setzen = [&](const QString& w) {
            ausfuehren(QStringLiteral("UPDATE \"") + tabelle + QStringLiteral("\" SET ") + spalte + QStringLiteral(" = ") + w + QStringLiteral(" WHERE rowid = ") + rowid);
        };
        setzen(QString::fromLatin1(f.wert));
        const QStringList genannt{QString::fromUtf8(f.zeile) + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + spalte + QStringLiteral(" enthält ")
                                  + QString::fromUtf8(f.grund) + QString::fromLatin1(f.wert).remove(QLatin1Char('\''))};
        // Without criteria the installation number only tells installations apart: the tank
        // is counted as stored.
        {
            EXPECT_EQ(zaehlen(ohne), f.ohne_kriterien ? ohne_tank : alle);
            QStringList texte;
            for (const Meldung& m : meldungen) texte << m.text;
            EXPECT_EQ(texte, f.ohne_kriterien ? genannt : QStringList{});
        }
        EXPECT_EQ(zaehlen(pruefer), geprueft);
        QStringList texte;
        for (const Meldung& m : meldungen) texte << m.text;
        EXPECT_EQ(texte, genannt);
        setzen(alt);
    }
}

} // namespace
