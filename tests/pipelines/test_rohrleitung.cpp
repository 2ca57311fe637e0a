// The pipeline table's record jobs, follow-up fields, type-ahead and case jumps on the
// database a first start makes.
#include "support/Sprungziel.h"
#include "pipelines/Rohr_Hilfen.h"
#include "database/Schluessel.h"
#include "lists/Fenster4.h"

using namespace Datenbank;
using Rohrleitung::Satz_Rohrleitungen;

namespace {

const QString AZ = QStringLiteral("00001234");

TEST_F(RohrTest, ErststartLegtDieTabelleMitEindeutigemSchluesselAn)
{
    EXPECT_TRUE(protokoll().contains(QStringLiteral("+ Tabelle Rohrleitungen erstellt")));
    // The same installation key a second time is refused and reported by the insert.
    doppelt_verweigert(Rohrleitung::Satz_einfuegen, satz(AZ, 1, 1), QStringLiteral("Rohrleitungen"));
    // A cleared record stores blanks and the empty date, never NULL.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung, StillegungDat, AnhörungDat, Prüfpflichtig FROM Rohrleitungen")),
              QStringList({QStringLiteral("|1900-01-01|1900-01-01|0")}));
}

TEST_F(RohrTest, NaechsteNummerUndLeseJobs)
{
    // A case without pipelines gets 1, whatever form its AZ was handed in.
    auto s = satz(QStringLiteral("1234"), 1, 0);
    ASSERT_TRUE(Rohrleitung::Naechste_Nr(s));
    EXPECT_EQ(s.AZ.text(), AZ + QString(17, QLatin1Char(' ')));
    EXPECT_EQ(s.MediumNr, 1);
    EXPECT_EQ(s.Anlageart.text(), QStringLiteral("R"));
    EXPECT_EQ(Schluessel::Vorgang_AZ, QStringLiteral("1234"));
    anlage(AZ, 1, 3, [](auto& r) { r.StillegungDat = QStringLiteral("02.03.2004"); });
    anlage(AZ, 2, 7);
    s = satz(QStringLiteral("01234"), 1, 0);
    ASSERT_TRUE(Rohrleitung::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 4);

    // The number reader delivers the case's pipelines in order (the stored empty date as blank)
    // and touches nothing else.
    s = satz(AZ, 1, 0);
    s.Bezeichnung = QStringLiteral("bleibt");
    const QStringList gelesen = nummern_lesen(Rohrleitung::Anlagen_Nr_lesen, s);
    EXPECT_EQ(gelesen, QStringList({"1|", "3|02.03.2004", "4|"}));
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("bleibt"));

    // A missing pipeline gives a cleared record.
    s = satz(AZ, 1, 9);
    ASSERT_TRUE(Rohrleitung::Satz_suchen(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(s.MediumNr, 0);
    s = satz(AZ, 1, 3);
    ASSERT_TRUE(Rohrleitung::Satz_suchen(s));
    EXPECT_FALSE(Daten_Ende);
    EXPECT_EQ(s.StillegungDat.text(), QStringLiteral("02.03.2004"));
}

TEST_F(RohrTest, AendernFolgefelderUndLoeschen)
{
    anlage(AZ, 1, 1, [](auto& r) {
        r.WiedervorlageTyp = QStringLiteral("Alt");
        r.Bemerkung = QStringLiteral("alt");
    });
    anlage(AZ, 1, 2);
    anlage(AZ, 2, 1);

    // Without the case window the record's remark is saved, apostrophes replaced.
    auto s = satz(AZ, 1, 1);
    ASSERT_TRUE(Rohrleitung::Satz_suchen(s));
    s.Bezeichnung = QStringLiteral("Leitung; Nord");
    s.Pruefpflichtig = 2;
    s.RohrleitungDE = -1;
    s.Bemerkung = QStringLiteral("O'Neil");
    s.StillegungDat = QStringLiteral("kein Datum");
    // The follow-up values stored meanwhile come back before the save.
    SQL_Text = QStringLiteral("UPDATE Rohrleitungen SET WiedervorlageTyp = 'Neu', WiedervorlageDat = '2030-01-02'");
    ASSERT_TRUE(SQL_ausfuehren());
    ASSERT_TRUE(Rohrleitung::WVL_lesen(s));
    EXPECT_EQ(Rohrleitung::Satz_aendern(s), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung, Prüfpflichtig, RohrleitungDE, Bemerkung, StillegungDat, WiedervorlageTyp, "
                                    "WiedervorlageDat FROM Rohrleitungen WHERE NR = 1 AND MediumNr = 1")),
              QStringList({QStringLiteral("Leitung; Nord|2|-1|O´Neil|1900-01-01|Neu|2030-01-02")}));

    // Changing a pipeline that is not stored is no success.
    auto fehlt = satz(AZ, 1, 9);
    EXPECT_EQ(Rohrleitung::Satz_aendern(fehlt), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);

    // A number of 0 or below never widens the delete to the whole case.
    loeschen_verweigert(Rohrleitung::Satz_loeschen, satz(AZ, 1, 0), QStringLiteral("Rohrleitungen"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM Rohrleitungen")), QStringList({"3"}));
    EXPECT_EQ(Rohrleitung::Satz_loeschen(satz(AZ, 1, 2)), 1);
    EXPECT_EQ(Rohrleitung::Vorgang_loeschen(satz(AZ, 1, 0)), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT NR, MediumNr FROM Rohrleitungen")), QStringList({"2|1"}));
}

TEST_F(RohrTest, TypeAheadNimmtPlatzhalterWoertlich)
{
    anlage(AZ, 1, 1, [](auto& r) { r.Produkt = QStringLiteral("50% Säure"); });
    anlage(AZ, 1, 2, [](auto& r) { r.Produkt = QStringLiteral("500er Öl"); });
    anlage(AZ, 1, 3, [](auto& r) { r.RohrWerkstoff = QStringLiteral("Stahl_V2A"); });
    anlage(AZ, 1, 4, [](auto& r) { r.RohrWerkstoff = QStringLiteral("StahlXV4A"); });
    anlage(AZ, 1, 5, [](auto& r) { r.Bezeichnung = QStringLiteral("Müller´s Leitung"); });

    vorausfuellen(AZ, Rohrleitung::Suchen_Produkt, &Satz_Rohrleitungen::Produkt,
                  {{"50%%", "50% Säure"}, {"500%", "500er Öl"}, {"5%", "50% Säure"}, {"50%e%", ""}}, true);
    vorausfuellen(AZ, Rohrleitung::Suchen_RohrWerkstoff, &Satz_Rohrleitungen::RohrWerkstoff,
                  {{"stahlx%", "StahlXV4A"}, {"stahl_v%", "Stahl_V2A"}}, true);
    // An apostrophe is looked up as the accent stored in its place; umlauts fold.
    auto s = satz(AZ, 1, 1);
    s.Bezeichnung = QStringLiteral("MÜLLER'S%");
    ASSERT_TRUE(Rohrleitung::Suchen_Bezeichnung(s));
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("Müller´s Leitung"));

    // A miss clears the record handed in.
    s.WGK = QStringLiteral("x%");
    ASSERT_TRUE(Rohrleitung::Suchen_WGK(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(s.MediumNr, 0);
    EXPECT_TRUE(s.Bezeichnung.leer());
}

TEST_F(RohrTest, VorgangssprungNenntDenKleinstenFall)
{
    vorgaenge_anlegen();
    anlage(QStringLiteral("00000020"), 3, 1, [](auto& r) { r.WGK = QStringLiteral("2"); });
    anlage(QStringLiteral("00000010"), 5, 1, [](auto& r) { r.WGK = QStringLiteral("2"); });
    anlage(QStringLiteral("00000010"), 4, 1, [](auto& r) { r.Hersteller = QStringLiteral("O´Brien"); });

    auto s = satz(QString(), 0, 0);
    s.WGK = QStringLiteral("2");
    Module1::Vorgang_gewaehlt = true;
    ASSERT_TRUE(Rohrleitung::Vorgaenge_zu_WGK(s));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("10/5"));
    EXPECT_TRUE(Module1::Vorgang_gewaehlt);

    s.Hersteller = QStringLiteral("O´Brien");
    ASSERT_TRUE(Rohrleitung::Vorgaenge_zu_Hersteller(s));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("10/4"));

    // A value no pipeline carries: no jump, the header stays, the record is cleared.
    s.Produkt = QStringLiteral("x' OR '1'='1");
    s.MediumNr = 3;
    ASSERT_TRUE(Rohrleitung::Vorgaenge_zu_Produkt(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(s.MediumNr, 0);
    EXPECT_EQ(Sprungziel_nehmen(), QString());
}

} // namespace
