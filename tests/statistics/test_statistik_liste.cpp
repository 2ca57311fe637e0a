// The statistics record list on the database a first start makes, with installations of every
// kind: its statement (also as the server gets it), its columns and rows in the report window,
// the letter table SB_STA filled with the same rows in one transaction, cancel, a clerk who
// may only read, and a failing letter table.
#include "statistics/Statistik_Hilfen.h"

#include <QHeaderView>
#include <QRegularExpression>
#include <QTest>

namespace {

using namespace statistik_test;

class StatistikListeTest : public StatistikTest {
protected:
    void SetUp() override
    {
        StatistikTest::SetUp();
        Statistik::Druckausgabe.liste_beginnen = [this](const QString& titel, const std::vector<Statistik::Listenspalte>& sp) {
            this->titel = titel;
            spalten = sp;
        };
        Statistik::Druckausgabe.zeigen = [this] { ++gezeigt; };
    }
    void TearDown() override
    {
        Module1::Nur_Lesen = 0;
        Module1::Bezugssystem = 0;
        StatistikTest::TearDown();
    }
    // Column 0 holds the row's hidden case key, which the list does not show.
    static bool gezeigte_spalte(const QString& c) { return c.section(QLatin1Char(':'), 1, 1) != QLatin1String("0"); }
    // The list rows, each as its cells "text" joined by "|" (line feeds as "¶").
    QStringList liste() const
    {
        QMap<int, QStringList> z;
        for (const QString& c : gedruckt.zellen)
            if (gezeigte_spalte(c)) z[c.section(QLatin1Char(':'), 0, 0).toInt()] << c.section(QLatin1Char(':'), 3).replace(QLatin1Char('\n'), u'¶');
        QStringList l;
        for (const auto& r : z) l << r.join(QLatin1Char('|'));
        return l;
    }
    // The cell types of row 1 by column.
    QString zellarten() const
    {
        QString t;
        for (const QString& c : gedruckt.zellen)
            if (c.startsWith(QStringLiteral("1:")) && gezeigte_spalte(c)) t += c.section(QLatin1Char(':'), 2, 2);
        return t;
    }
    static QStringList sb_sta()
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT WVL_AZ, WVL_AZFormat, WVL_Nr, WVL_Anlageart, WVL_MediumNr, WVL_MediumInhalt FROM SB_STA "
                                          "ORDER BY WVL_Anlageart, WVL_AZ, WVL_Nr, WVL_MediumNr, WVL_MediumInhalt")));
        while (q.next())
            l << QStringLiteral("%1|%2|%3|%4%5|%6").arg(q.value(0).toString().trimmed(), q.value(1).toString().trimmed(),
                                                       q.value(2).toString(), q.value(3).toString().trimmed(), q.value(4).toString(),
                                                       q.value(5).toString().trimmed());
        return l;
    }
    QString titel;
    std::vector<Statistik::Listenspalte> spalten;
    int gezeigt = 0;
};

TEST_F(StatistikListeTest, ListetJedeAnlageAllerArtenUndFuelltSB_STA)
{
    Satz_Statistik s;
    ASSERT_TRUE(Statistik::Datensaetze(s, alle_arten()));
    EXPECT_EQ(Statistik::Statistik_Anzeige, 1);
    EXPECT_EQ(titel, QStringLiteral("Statistik Anlagen Vorgänge "));
    EXPECT_EQ(spalten, (std::vector<Statistik::Listenspalte>{{"Aktenzeichen", 14}, {"Name/Firma", 23}, {"Lagerort", 22}, {"Anlage", 6}}));
    // Kinds in box order; within a kind by file number, case number and installation number.
    EXPECT_EQ(liste(), (QStringList{"00000001 / 1|Meier|¶ |L1", "00000001 / 1|Meier|¶ |L2", "00000001 / 1|Meier|¶ |L11",
                                    "00000001 / 11|Schulz|¶ |L1", "00000001 / 1|Meier|¶ |A1", "00000002 / 1|Kühn|¶ |H1",
                                    "00000002 / 1|Kühn|¶ |R1", "00000002 / 1|Kühn|¶ |S1", "00000002 / 1|Kühn|¶ |J1"}));
    EXPECT_EQ(gedruckt.info, QStringLiteral("9 Sätze"));
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // The letter table holds the same rows; its view is there for the mail merge.
    EXPECT_EQ(sb_sta(), (QStringList{"00000001|00000001|1|A1|", "00000002|00000002|1|H1|", "00000002|00000002|1|J1|",
                                     "00000001|00000001|1|L1|", "00000001|00000001|1|L2|", "00000001|00000001|1|L11|",
                                     "00000001|00000001|11|L1|", "00000002|00000002|1|R1|", "00000002|00000002|1|S1|"}));
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM View_SB_STA")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 9);
    // No total row in a list.
    EXPECT_FALSE(gedruckt.zellen.join(QLatin1Char(' ')).contains(QStringLiteral("Gesamt")));
}

// A volume range in the list, all kinds, media grouping: each kind's rows are those the
// register's statement selects on the same file (tank chambers by their volume, HBV and JGS
// installations by their own, the other kinds unfiltered, one row per chamber or medium).
TEST_F(StatistikListeTest, RauminhaltBereichJeArtWieDieAnweisungDesRegisters)
{
    medien_und_volumen();
    struct Fall {
        const char *von, *bis;
        double von_zahl, bis_zahl;
        QStringList erwartet;   // column 4 of the rows, in list order
    };
    const Fall faelle[] = {
        {"500", "2.000", 500, 2000, {"A1M1", "A1M2", "H1", "R1", "S1M1", "S1M2", "J1"}},
        {"2,5", "8", 2.5, 8, {"L1M1", "L2M1", "A1M1", "A1M2", "R1", "S1M1", "S1M2"}},
        {"1.000", "0", 1000, 0, {"A1M1", "A1M2", "H1", "R1", "S1M1", "S1M2"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.von + std::string(" - ") + f.bis);
        const Satz_Statistik s = volumen(f.von, f.bis);
        gedruckt = {};
        ASSERT_TRUE(Statistik::Datensaetze(s, alle_arten()));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
        QStringList anlagen;
        for (const QString& z : liste()) anlagen << z.section(QLatin1Char('|'), 3, 3);
        QStringList register_zeilen;
        for (const Art* a : alle_arten()) {
            const QString t = a->tabelle, m = a->kindtabelle;
            const QChar k = a->buchstabe;
            QString sql = QStringLiteral("SELECT DISTINCT %1.Anlageart || %1.MediumNr || %2 FROM %1, Betriebsdaten%3 WHERE "
                                         "Betriebsdaten.Nr = %1.Nr AND Betriebsdaten.AZ = %1.AZ")
                              .arg(t, m.isEmpty() ? QStringLiteral("''") : QStringLiteral("'M' || %1.MedienNr").arg(m),
                                   m.isEmpty() ? QString() : QStringLiteral(", ") + m);
            if (!m.isEmpty()) sql += QStringLiteral(" AND %1.Nr = %2.Nr AND %1.AZ = %2.AZ AND %1.MediumNr = %2.MediumNr").arg(t, m);
            const bool volumen = k == u'L' || k == u'H' || k == u'J';
            const QString v = (k == u'L' ? m : t) + QStringLiteral(".Rauminhalt");
            if (volumen && f.von_zahl > 0) sql += QStringLiteral(" AND %1 >= %2").arg(v).arg(f.von_zahl);
            if (volumen && f.bis_zahl > 0) sql += QStringLiteral(" AND %1 <= %2").arg(v).arg(f.bis_zahl);
            sql += m.isEmpty() ? QStringLiteral(" ORDER BY %1.AZ, %1.Nr, %1.MediumNr").arg(t)
                               : QStringLiteral(" ORDER BY %1.AZ, %1.Nr, %1.MediumNr, %2.MedienNr").arg(t, m);
            QSqlQuery q(Datenbank::Verbindung());
            ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
            while (q.next()) register_zeilen << q.value(0).toString();
        }
        EXPECT_EQ(anlagen, register_zeilen);
        EXPECT_EQ(anlagen, f.erwartet);
    }
}

TEST_F(StatistikListeTest, KriterienGebenSpaltenUndZellen)
{
    ausfuehren("UPDATE Lagerbehälter SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-12-01', StandortO = 1 "
               "WHERE AZ = '00000001' AND Nr = 1 AND MediumNr = 1");
    ausfuehren("UPDATE Betriebsdaten SET Rechtswert = 3500000, Hochwert = 5700000 WHERE AZ = '00000001' AND NR = 1");
    ausfuehren("UPDATE LagerBKammern SET Rauminhalt = 1234.5 WHERE MedienNr = 2");
    struct Fall {
        const char* name;
        std::function<void(Satz_Statistik&)> setzen;
        int16_t bezugssystem;
        QStringList koepfe;      // after the four fixed ones
        QString arten;           // cell types of row 1
        QStringList zeilen;
    };
    // clang-format off
    const Fall faelle[] = {
        {"je Kammer mit Wiedervorlage", [](Satz_Statistik& s) { s.Gruppierung_Medien = 1; s.Mit_WiedervorlageDat = 1; }, 0,
         {"Wiedervorlage", "WVL-Datum", "Lage", "Tank Vol.", "Tank Inh."}, "111110111",
         {"00000001 / 1|Meier|¶ |L1M1|Mahnung|01.12.2026|oberird.|2,50 cbm|Heizöl",
          "00000001 / 1|Meier|¶ |L1M2|Mahnung|01.12.2026|oberird.|1.234,50 cbm|Diesel"}},
        {"Rauminhalt je Kammer", [](Satz_Statistik& s) { s.Gruppierung_Medien = 1; s.Rauminhalt_von = "5"; }, 0,
         {"Lage", "Tank Vol.", "Tank Inh."}, "1111111",
         {"00000001 / 1|Meier|¶ |L1M2|oberird.|1.234,50 cbm|Diesel", "00000001 / 1|Meier|¶ |L2M1||7,00 cbm|Heizöl"}},
        {"stillgelegt, Koordinaten", [](Satz_Statistik& s) { s.Stillgelegt = 2; s.Rechts_Hochwerte = 1; }, 1,
         {"Stillgelegt", "Rechtswert", "Hochwert"}, "1111011",
         {"00000001 / 11|Schulz|¶ |L1|31.12.2015|0|0"}},
        {"Koordinaten im anderen System", [](Satz_Statistik& s) { s.Nr = 1; s.AZ = "00000001"; s.Rechts_Hochwerte = 1; s.Baujahr_ab = ""; }, 2,
         {"EastZone32", "North"}, "111111",
         {"00000001 / 1|Meier|¶ |L1|3500000|5700000", "00000001 / 1|Meier|¶ |L2|3500000|5700000", "00000001 / 1|Meier|¶ |L11|3500000|5700000"}},
        {"Prüfungen und Aufstellung", [](Satz_Statistik& s) { s.Mit_PruefungDat = 1; s.AufstellungDat_ab = "01.01.1990"; }, 0,
         {"Aufstellung", "letzte Prüfung"}, "111100",
         {"00000001 / 1|Meier|¶ |L1|01.05.1995|11.11.2022"}},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Module1::Bezugssystem = f.bezugssystem;
        Satz_Statistik s;
        f.setzen(s);
        gedruckt = {};
        ASSERT_TRUE(Statistik::Datensaetze(s, {Anlagearten::Art_zu(QLatin1Char('L'))}));
        QStringList koepfe;
        for (size_t i = 4; i < spalten.size(); ++i) koepfe << spalten[i].kopf;
        EXPECT_EQ(koepfe, f.koepfe);
        EXPECT_EQ(zellarten(), f.arten);
        EXPECT_EQ(liste(), f.zeilen);
        EXPECT_EQ(sb_sta().size(), f.zeilen.size());
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    }
}

TEST_F(StatistikListeTest, AnweisungDesServers)
{
    Module1::DB_Typ = 1;
    Datenbank::SQL_Verkettung = "+";
    Satz_Statistik s;
    s.Gruppierung_Medien = 1;
    s.Rauminhalt_von = "2,5";
    s.PruefungDat_bis = "31.12.2021";
    Statistik::Bedingung b;
    EXPECT_EQ(Statistik::Datensaetze_Text(s, *Anlagearten::Art_zu(QLatin1Char('L')), b),
              QStringLiteral(
                  "SELECT DISTINCT Betriebsdaten.AZ, Betriebsdaten.Nr, Betriebsdaten.Name, Betriebsdaten.Vorname, Betriebsdaten.Anrede, "
                  "Betriebsdaten.Titel, Betriebsdaten.Zusatz, Betriebsdaten.Strasse, Betriebsdaten.Hnr, Betriebsdaten.PLZ, "
                  "Betriebsdaten.Stadt, Betriebsdaten.AP, Betriebsdaten.LagerOrt, Betriebsdaten.LagerStr, Betriebsdaten.LagerHNr, "
                  "Betriebsdaten.Wasserschutzgebiet, Betriebsdaten.Schutzzone, Betriebsdaten.SBNr, Betriebsdaten.Rechtswert, "
                  "Betriebsdaten.Hochwert, Lagerbehälter.StandortO, Lagerbehälter.StandortU, LagerBKammern.Batterie, "
                  "LagerBKammern.AnzVolumen, LagerBKammern.Volumen, LagerBKammern.GesVolumen, LagerBKammern.Rauminhalt, "
                  "LagerBKammern.MedienNr, LagerBKammern.MedienInhalt, Lagerbehälter.Anlageart, Lagerbehälter.MediumNr, "
                  "Lagerbehälter.Bezeichnung, Lagerbehälter.Hersteller, '', Lagerbehälter.StillegungDat, Lagerbehälter.Prüffrist, "
                  "Lagerbehälter.Baujahr, Lagerbehälter.AufstellungDat, Lagerbehälter.GenehmigungDat, Lagerbehälter.WiedervorlageDat, "
                  "Lagerbehälter.WiedervorlageTyp, Lagerbehälter.BenachrichtigungDat, Lagerbehälter.AnhörungDat "
                  "FROM Lagerbehälter, Betriebsdaten, Überprüfung, LagerBKammern"
                  " WHERE Lagerbehälter.Nr = LagerBKammern.Nr AND Lagerbehälter.AZ = LagerBKammern.AZ"
                  " AND Lagerbehälter.MediumNr = LagerBKammern.MediumNr"
                  " AND Betriebsdaten.Nr = Lagerbehälter.Nr AND Betriebsdaten.AZ = Lagerbehälter.AZ"
                  " AND Überprüfung.Nr = Lagerbehälter.Nr AND Überprüfung.AZ = Lagerbehälter.AZ"
                  " AND Überprüfung.Anlageart = Lagerbehälter.Anlageart AND Überprüfung.MedienNr = Lagerbehälter.MediumNr"
                  // A date up to the day, as the one reading reads it (a server's date keeps a time of day).
                  " AND (Überprüfung.PrüfungDat IS NOT NULL AND Überprüfung.PrüfungDat >= '01.01.1901') AND ((Überprüfung.PrüfungDat IS NULL OR Überprüfung.PrüfungDat < '01.01.1901')"
                  " OR Überprüfung.PrüfungDat < '01.01.2022')"
                  " AND LagerBKammern.Rauminhalt >= 2.5"
                  // The installation's 16-bit key it joins by, where a server's column may hold more.
                  " AND (Lagerbehälter.MediumNr IS NULL OR Lagerbehälter.MediumNr BETWEEN -32768 AND 32767) ORDER BY 1,2,3,31,32,28"));
    EXPECT_TRUE(b.mit_ueberpruefung);
    // A separator has a manufacturer's number and no above/below-ground columns.
    const QString abscheider = Statistik::Datensaetze_Text(Satz_Statistik{}, *Anlagearten::Art_zu(QLatin1Char('S')), b);
    EXPECT_TRUE(abscheider.contains(QStringLiteral("Betriebsdaten.Hochwert, 0, 0, 0, '', '', '', '', 0, '', Abscheider.Anlageart")))
        << abscheider.toStdString();
    EXPECT_TRUE(abscheider.contains(QStringLiteral("Abscheider.Hersteller, Abscheider.HerstellerNr,"))) << abscheider.toStdString();
    EXPECT_FALSE(b.mit_ueberpruefung);
}

TEST_F(StatistikListeTest, AbbruchNurLesenUndFehlerLassenSB_STAWieEsWar)
{
    const std::vector<const Art*> lager{Anlagearten::Art_zu(QLatin1Char('L'))};
    Satz_Statistik s;
    ASSERT_TRUE(Statistik::Datensaetze(s, lager));
    const QStringList vorher = sb_sta();
    ASSERT_EQ(vorher.size(), 4);
    Satz_Statistik nur_meier;
    nur_meier.AZ = QStringLiteral("00000001");
    nur_meier.Nr = 1;

    // A clerk who may only read gets the list, and nothing is written: no letter rows.
    Module1::Nur_Lesen = 1;
    meldungen.clear();
    gedruckt = {};
    gezeigt = 0;
    ASSERT_TRUE(Statistik::Datensaetze(nur_meier, lager));
    EXPECT_EQ(Statistik::Statistik_Anzeige, 1);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(gedruckt.zellen.filter(QRegularExpression(QStringLiteral("^\\d+:4:"))).size(), 3);
    EXPECT_EQ(gezeigt, 1);
    Module1::Nur_Lesen = 0;
    gezeigt = 0;

    // Esc on the first row, confirmed: the run stops, the report is not shown, the letter
    // table keeps the last completed run.
    const auto inhalt = Statistik::Druckausgabe.inhalt;
    Statistik::Druckausgabe.inhalt = [&](int16_t sp, int16_t art, const QString& t) {
        inhalt(sp, art, t);
        if (Module1::Ausgabe_Zeile == 1 && sp == 4) Module1::Abbruch = -1;
    };
    meldungen.clear();
    antworten({6});
    EXPECT_FALSE(Statistik::Datensaetze(nur_meier, lager));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Statistik laden abbrechen ?"));
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(sb_sta(), vorher);

    // The letter table refuses the second row: the failure is shown, the run stops and takes
    // its work back whole.
    Statistik::Druckausgabe.inhalt = [&](int16_t sp, int16_t art, const QString& t) {
        inhalt(sp, art, t);
        if (Module1::Ausgabe_Zeile == 2 && sp == 4)
            ausfuehren("CREATE TRIGGER sb_sta_voll BEFORE INSERT ON SB_STA BEGIN SELECT RAISE(ABORT, 'voll'); END");
    };
    meldungen.clear();
    gedruckt = {};
    EXPECT_FALSE(Statistik::Datensaetze(nur_meier, lager));
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_GT(Module1::Fehler_Zaehler, 0);
    EXPECT_EQ(gezeigt, 0);
    EXPECT_EQ(sb_sta(), vorher);
}

TEST_F(StatistikListeTest, ErsteFehlerhafteZeileBeendetDieArtOhneNeuenLauf)
{
    // The clerk of the first three tank rows cannot be read (the clerk table is gone); the
    // fourth, of case 1/11, has no clerk and would be listed.
    ausfuehren("UPDATE Betriebsdaten SET SBNr = 99 WHERE AZ = '00000001' AND NR = 1");
    ausfuehren("DROP TABLE SB");
    Module1::Debug_Modus = 1;
    Satz_Statistik s;
    const bool ok = Statistik::Datensaetze(s, {Anlagearten::Art_zu(QLatin1Char('L')), Anlagearten::Art_zu(QLatin1Char('H'))});
    Module1::Debug_Modus = 0;
    ASSERT_TRUE(ok);
    // Each kind's statement ran once; the tanks ended at their first row, the HBV installation
    // of the other town is listed.
    EXPECT_EQ(protokoll().filter(QStringLiteral("SELECT DISTINCT Betriebsdaten.AZ")).size(), 2);
    EXPECT_EQ(liste(), QStringList{"00000002 / 1|Kühn|¶ |H1"});
    EXPECT_EQ(gezeigt, 1);
}

TEST_F(StatistikListeTest, DatumsspaltenSortierenAlsDatum)
{
    Statistik::Druckausgabe = app_ausgabe;
    ausfuehren("UPDATE Lagerbehälter SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-02-01' WHERE MediumNr = 1 AND Nr = 1");
    ausfuehren("UPDATE Lagerbehälter SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2025-12-31' WHERE MediumNr = 2");
    ausfuehren("UPDATE Lagerbehälter SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-01-15' WHERE MediumNr = 11");
    Satz_Statistik s;
    s.Mit_WiedervorlageDat = 1;
    s.AZ = QStringLiteral("00000001");
    s.Nr = 1;
    ASSERT_TRUE(Statistik::Datensaetze(s, {Anlagearten::Art_zu(QLatin1Char('L'))}));
    Druckfenster* f = Druckfenster::Instanz();
    EXPECT_TRUE(f->isVisible());
    auto* g = f->Grid();
    ASSERT_EQ(g->spalten(), 6);
    EXPECT_EQ(g->text(0, 6), QStringLiteral("WVL-Datum"));
    // A click on the header sorts; as text, 31.12.2025 would come after 15.01.2026.
    const QPoint p = g->horizontalHeader()->viewport()->mapFrom(g, g->zellen_rechteck(0, 6).center());
    QTest::mouseClick(g->horizontalHeader()->viewport(), Qt::LeftButton, {}, p);
    QStringList daten;
    for (int z = 1; z <= g->zeilen(); ++z) daten << g->text(z, 6) + QLatin1Char(' ') + g->text(z, 4);
    EXPECT_EQ(daten, (QStringList{"31.12.2025 L2", "15.01.2026 L11", "01.02.2026 L1"}));
    EXPECT_EQ(f->Info()->text(), QStringLiteral("3 Sätze"));
}

} // namespace

namespace {

// Tank L1 of case 1/1 holds an interval its record cannot, and it is the first row of its
// kind: the list names it once, lists the other rows of every kind, and writes no letter row
// for it nor a wrapped interval.
TEST_F(StatistikListeTest, UnlesbareErsteZeileWirdGenanntDieAnderenFolgen)
{
    ausfuehren("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE AZ = '00000001' AND Nr = 1 AND MediumNr = 1");
    meldungen.clear();
    Satz_Statistik s;
    ASSERT_TRUE(Statistik::Datensaetze(s, alle_arten()));
    EXPECT_EQ(liste(), (QStringList{"00000001 / 1|Meier|¶ |L2", "00000001 / 1|Meier|¶ |L11", "00000001 / 11|Schulz|¶ |L1",
                                    "00000001 / 1|Meier|¶ |A1", "00000002 / 1|Kühn|¶ |H1", "00000002 / 1|Kühn|¶ |R1",
                                    "00000002 / 1|Kühn|¶ |S1", "00000002 / 1|Kühn|¶ |J1"}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle Lagerbehälter, AZ 00000001, Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte "
                                                "Prüffrist enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000"));
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*), SUM(WVL_Prüffrist < 0) FROM SB_STA")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 8);
    EXPECT_EQ(q.value(1).toInt(), 0);
}

} // namespace

namespace {

// Tank 1/1/1, inspected 10.10.2020 and 11.11.2022 by "Prüfer A", gets a further inspection whose
// date is no date, or one in another form than the stored one (sorting above the readable dates
// or below them): the list names it once, with its key, column and value, and the tank's letter
// row keeps the date of its newest readable inspection, never 01.01.1900.
TEST_F(StatistikListeTest, UnlesbaresPruefdatumWirdGenanntDasLesbareBleibt)
{
    for (const char* wert : {"'kaputt'", "'2026-02-30'", "'2025-6-1'", "'01.06.2025'", "'2025-06-01 00:00:00'"}) {
        SCOPED_TRACE(wert);
        pruefung("00000001", 1, 'L', 1, "01.01.2024", "Prüfer A");
        ausfuehren(QStringLiteral("UPDATE Überprüfung SET PrüfungDat = ") + QString::fromLatin1(wert) + QStringLiteral(" WHERE PrüfungDat = '2024-01-01'"));
        meldungen.clear();
        Satz_Statistik s;
        s.Pruefer = QStringLiteral("Prüfer A");
        ASSERT_TRUE(Statistik::Datensaetze(s, alle_arten()));
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr || '|' || Prüf_Datum FROM SB_STA")));
        QStringList zeilen;
        while (q.next()) zeilen << q.value(0).toString();
        EXPECT_EQ(zeilen, QStringList{"L1|11.11.2022"});
        QStringList texte;
        for (const Meldung& m : meldungen) texte << m.text;
        EXPECT_EQ(texte, QStringList{QStringLiteral("Tabelle Überprüfung, AZ 00000001, Nr 1, MedienNr 1 konnte nicht gelesen werden: Die Spalte "
                                                    "PrüfungDat enthält kein gültiges Datum (Typen unverträglich): ")
                                     + QString::fromLatin1(wert).remove(QLatin1Char('\''))});
        ausfuehren(QStringLiteral("DELETE FROM Überprüfung WHERE PrüfungDat = ") + QString::fromLatin1(wert));
    }
}

} // namespace
