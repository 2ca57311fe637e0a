// The follow-up selection: its statement as the servers get it, and the rows it selects on the
// embedded database by kind, case, clerk, site, street pattern, inspection duty, type and date,
// and the count of those rows.
#include "follow_up/WVL_Test.h"

namespace {

// Checks the selection from two sides: the first test compares the text that WVL::Abfrage builds
// without running it, the second stores installations, runs the statement and compares the rows.
// Both start from kriterien(), which gives cleared criteria holding just a type and a date;
// auswahl() then turns each row found into a short label. The count statement gets the same
// criteria and has to give the number of expected labels.
class WVLAbfrageTest : public WVLTest {
protected:
    // "AZ/Nr:kind+number" of the rows the statement selects for a kind.
    static QStringList auswahl(QChar art, const WVL::Satz_WVL& a)
    {
        QStringList l;
        // value() counts from 0, so positions 27 and 28 are the 28th and 29th columns, Anlageart
        // and MediumNr. The statement's ORDER BY 1,2,29 therefore sorts the labels by AZ, Nr and
        // MediumNr, and expected lists have to be written in that order.
        QSqlQuery q(Datenbank::Verbindung());
        // A refused statement comes back as one entry with the driver's text. An empty list would
        // pass unnoticed in the cases that expect no rows.
        if (!q.exec(WVL::Abfrage(a, *WVL::Art_zu(art)))) return {QStringLiteral("<Fehler> ") + q.lastError().text()};
        while (q.next()) l << q.value(0).toString().trimmed() + QLatin1Char('/') + q.value(1).toString() + QLatin1Char(':') + q.value(27).toString() + q.value(28).toString();
        return l;
    }
    static WVL::Satz_WVL kriterien(const QString& typ, const QString& datum = QStringLiteral("31.12.2026"))
    {
        WVL::Satz_WVL a;
        // Cleared before type and date are set, so that both survive. The cleared record asks for
        // inspection duty: the tests expect Prüfpflichtig = 1 without setting it.
        WVL::Satz_leeren(a);
        a.WVL_Typ = typ;
        a.WVL_Datum = datum;
        return a;
    }
};

TEST_F(WVLAbfrageTest, AnweisungFuerDenServer)
{
    Module1::DB_Typ = 1;
    WVL::Satz_WVL a = kriterien(QStringLiteral("Mahnung"));
    // Padded with zeros to eight digits in the statement: 1234 becomes '00001234'.
    a.AZ = QStringLiteral("1234");
    a.SB = QStringLiteral("O'Neil");
    // Holds both wildcards of LIKE as typed characters, and the user's own "*". The first two are
    // escaped with "!", "*" becomes "%", and the text is put in capitals to match UPPER():
    // 'MÜHLEN!_WEG 50!%%'.
    a.LagerStr = QStringLiteral("Mühlen_weg 50%*");
    // Compared as a whole, so a changed column, join or condition shows up here; the checks
    // further down look at the part that differs by kind or type. The limit 31.12.2026 appears as
    // "< '01.01.2027'", which keeps a date of 31.12.2026 14:30 in the selection.
    EXPECT_EQ(WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('A'))),
              QStringLiteral(
                  "SELECT DISTINCT Betriebsdaten.AZ,Betriebsdaten.Nr,Betriebsdaten.Name,Betriebsdaten.Vorname,Betriebsdaten.Anrede,"
                  "Betriebsdaten.Titel,Betriebsdaten.Zusatz,Betriebsdaten.Strasse,Betriebsdaten.Hnr,Betriebsdaten.PLZ,Betriebsdaten.Stadt,"
                  "Betriebsdaten.AP,Betriebsdaten.LagerOrt,Betriebsdaten.LagerStr,Betriebsdaten.LagerHNr,Betriebsdaten.Wasserschutzgebiet,"
                  "Betriebsdaten.Schutzzone,Betriebsdaten.SBNr,0,0,0,'','','','',AbfüllplätzeMedien.MedienNr,AbfüllplätzeMedien.MedienInhalt,"
                  "Abfüllplätze.Anlageart,Abfüllplätze.MediumNr,Abfüllplätze.Bezeichnung,Abfüllplätze.Hersteller,'',Abfüllplätze.StillegungDat,"
                  "Abfüllplätze.Prüffrist,Abfüllplätze.Baujahr,Abfüllplätze.AufstellungDat,Abfüllplätze.GenehmigungDat,"
                  "Abfüllplätze.WiedervorlageDat,Abfüllplätze.WiedervorlageTyp,Abfüllplätze.BenachrichtigungDat,Abfüllplätze.AnhörungDat"
                  " FROM Betriebsdaten,Abfüllplätze, AbfüllplätzeMedien WHERE Abfüllplätze.Nr = AbfüllplätzeMedien.Nr"
                  " AND Abfüllplätze.AZ = AbfüllplätzeMedien.AZ AND Abfüllplätze.MediumNr = AbfüllplätzeMedien.MediumNr"
                  " AND AbfüllplätzeMedien.MedienNr = 1 AND Betriebsdaten.Nr = Abfüllplätze.Nr AND Betriebsdaten.AZ = Abfüllplätze.AZ"
                  " AND Betriebsdaten.AZ = '00001234' AND Betriebsdaten.SB = 'O''Neil'"
                  " AND UPPER(Betriebsdaten.LagerStr) LIKE 'MÜHLEN!_WEG 50!%%' ESCAPE '!' AND Abfüllplätze.Prüfpflichtig = 1"
                  // Due as the one reading reads the date: no date, or a day up to the limit's (a server's
                  // date keeps a time of day).
                  " AND Abfüllplätze.WiedervorlageTyp = 'Mahnung' AND ((Abfüllplätze.WiedervorlageDat IS NULL"
                  " OR Abfüllplätze.WiedervorlageDat < '01.01.1901') OR Abfüllplätze.WiedervorlageDat < '01.01.2027') ORDER BY 1,2,29"));

    // The special types: any type up to the date, no type without a date, no condition at all.
    a = kriterien(QStringLiteral("alle Wiedervorlagen"));
    EXPECT_TRUE(WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('R')))
                    .endsWith(QStringLiteral(" AND Rohrleitungen.Prüfpflichtig = 1 AND Rohrleitungen.WiedervorlageTyp <> ' '"
                                             " AND ((Rohrleitungen.WiedervorlageDat IS NULL OR Rohrleitungen.WiedervorlageDat < '01.01.1901')"
                                             " OR Rohrleitungen.WiedervorlageDat < '01.01.2027') ORDER BY 1,2,29")));
    a = kriterien(QStringLiteral("Regelmäßige Überprüfungen"));
    // 0 drops the duty condition altogether; it does not ask for installations without the duty.
    a.Pruefpflichtig = 0;
    EXPECT_TRUE(WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('H')))
                    .endsWith(QStringLiteral(" AND Betriebsdaten.AZ = HBVAnlagen.AZ AND HBVAnlagen.WiedervorlageTyp = ' ' ORDER BY 1,2,29")));
    a = kriterien(QStringLiteral("Prüfdatum leer"), QString());
    EXPECT_TRUE(WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('J')))
                    .endsWith(QStringLiteral(" AND Betriebsdaten.AZ = JGSAnlagen.AZ AND JGSAnlagen.Prüfpflichtig = 1 ORDER BY 1,2,29")));
    // The tank joins its first chamber's volumes; HBV and JGS installations their site flags.
    const QString tank = WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('L')));
    // These seven columns stand where the filling place selects 0,0,0,'','','',''. Columns behind
    // them thus keep their positions, which auswahl() relies on when it reads 27 and 28 for either
    // kind.
    EXPECT_TRUE(tank.contains(QStringLiteral("Betriebsdaten.SBNr,Lagerbehälter.StandortO,Lagerbehälter.StandortU,LagerBKammern.Batterie,"
                                             "LagerBKammern.AnzVolumen,LagerBKammern.Volumen,LagerBKammern.GesVolumen,LagerBKammern.Rauminhalt,")));
    // The filling place has '' in the position of HerstellerNr.
    EXPECT_TRUE(WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('S'))).contains(QStringLiteral("Abscheider.Hersteller,Abscheider.HerstellerNr,")));
}

TEST_F(WVLAbfrageTest, ZeilenNachArtUndKriterien)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.02.2027"));   // due later
    anlage(QLatin1Char('L'), AZ, 1, 3, QStringLiteral("Anhörung"), QStringLiteral("01.12.2026"));
    // The join to the chambers finds no partner for this tank, so it is missing from each expected
    // list, even under "Prüfdatum leer".
    anlage(QLatin1Char('L'), AZ, 1, 4, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"), 1, true);   // no chamber 1
    // With neither type nor date it is left out of "alle Wiedervorlagen", but found by the regular
    // inspections and by "Prüfdatum leer".
    anlage(QLatin1Char('L'), AZ, 1, 5, QString(), QString());
    anlage(QLatin1Char('L'), AZ2, 2, 1, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"), 0);   // not subject to inspection
    anlage(QLatin1Char('A'), AZ2, 2, 1, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"));
    anlage(QLatin1Char('R'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"));
    anlage(QLatin1Char('J'), AZ2, 2, 3, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"));
    // "X" stands where the searched street has "_". Were "_" passed on as a wildcard,
    // "mühlen_weg*" would find this operator's installation too.
    betreiber(QStringLiteral("00001234"), 3, QStringLiteral("Gamma"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
        s.LagerStr = QStringLiteral("MühlenXweg 50");
    });
    // Due and of the right type, so the clerk, site and street cases have to exclude it by their
    // own condition.
    anlage(QLatin1Char('J'), AZ, 3, 1, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"));

    struct Fall {
        const char* name;
        QChar art;
        // Has to set type and date itself, since the loop hands it criteria with an empty type.
        std::function<void(WVL::Satz_WVL&)> setzen;
        QStringList erwartet;
    };
    const auto typ = [](const char* t, const char* d = "31.12.2026") {
        // Captures by value: the returned setter runs after this call has ended, when references
        // to t and d would dangle. The pointers stay valid because they point to string literals.
        return [=](WVL::Satz_WVL& a) {
            a.WVL_Typ = QString::fromUtf8(t);
            a.WVL_Datum = QString::fromUtf8(d);
        };
    };
    // The tanks show the date limit: L2, due 01.02.2027, is missing at 31.12.2026 and appears at
    // 01.03.2027. The regular inspections ignore the limit, so L5 is found even with 01.01.2000.
    const Fall faelle[] = {
        {"Typ und Datum", QLatin1Char('L'), typ("Mahnung"), {"00001234/1:L1"}},
        {"später fällig", QLatin1Char('L'), typ("Mahnung", "01.03.2027"), {"00001234/1:L1", "00001234/1:L2"}},
        {"alle", QLatin1Char('L'), typ("alle Wiedervorlagen"), {"00001234/1:L1", "00001234/1:L3"}},
        {"regelmäßig", QLatin1Char('L'), typ("Regelmäßige Überprüfungen", "01.01.2000"), {"00001234/1:L5"}},
        {"Prüfdatum leer", QLatin1Char('L'), typ("Prüfdatum leer", ""), {"00001234/1:L1", "00001234/1:L2", "00001234/1:L3", "00001234/1:L5"}},
        {"ohne Prüfpflicht", QLatin1Char('L'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.Pruefpflichtig = 0; },
         {"00001234/1:L1", "00005678/2:L1"}},
        {"Fall", QLatin1Char('L'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.Pruefpflichtig = 0; a.AZ = QStringLiteral("5678"); a.Nr = 2; },
         {"00005678/2:L1"}},
        {"Abfüllplatz", QLatin1Char('A'), typ("Mahnung"), {"00005678/2:A1"}},
        {"Rohrleitung ohne Medium", QLatin1Char('R'), typ("Mahnung"), {"00001234/1:R1"}},
        {"Sachbearbeiter", QLatin1Char('J'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.SB = QStringLiteral("Kühn"); }, {"00005678/2:J3"}},
        {"Lagerort", QLatin1Char('J'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.LagerOrt = QStringLiteral("Altdorf"); }, {"00005678/2:J3"}},
        // "*" is the wildcard; "_" and "%" typed stand only for themselves.
        {"Straßenmuster", QLatin1Char('J'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.LagerStr = QStringLiteral("mühlen_weg*"); },
         {"00005678/2:J3"}},
        {"Straße mit %", QLatin1Char('J'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.LagerStr = QStringLiteral("Mühlen_weg 50%"); },
         {"00005678/2:J3"}},
        {"Straße ohne Treffer", QLatin1Char('J'), [&](WVL::Satz_WVL& a) { typ("Mahnung")(a); a.LagerStr = QStringLiteral("Mühlen%"); }, {}},
        {"Typ mit Hochkomma", QLatin1Char('J'), typ("Mahn'ung"), {}},
    };
    for (const Fall& f : faelle) {
        // Fresh for each case, so that no criterion carries over from the one before.
        WVL::Satz_WVL a = kriterien(QString());
        f.setzen(a);
        EXPECT_EQ(auswahl(f.art, a), f.erwartet) << f.name;
        // The progress bar's count takes the same criteria.
        QSqlQuery z(Datenbank::Verbindung());
        // The count has to deliver a row even when nothing matches, holding 0. next() must succeed
        // before value(0) can be read, hence the assertion that ends the test.
        ASSERT_TRUE(z.exec(WVL::Zaehlabfrage(a, *WVL::Art_zu(f.art))) && z.next()) << f.name << z.lastError().text().toStdString();
        EXPECT_EQ(z.value(0).toInt(), f.erwartet.size()) << f.name;
    }
}

} // namespace
