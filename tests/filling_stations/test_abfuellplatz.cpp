// The filling-station and media tables' record jobs, numbering, deletes and look-ups.
#include "database/Schluessel.h"
#include "filling_stations/Abfuell_Hilfen.h"

using namespace Datenbank;
using Abfuellplatz::Satz_Abfuellplaetze;
using AbfuellplatzMedien::Satz_Medien;

namespace {

// The case number as stored, with leading zeros up to eight digits.
const QString AZ = QStringLiteral("00012345");

using Abfuellplaetze = AbfuellTest;

// Numbering continues after the highest number in use, and the new number is stored as a row at
// once.
TEST_F(Abfuellplaetze, NummernFolgenDemHoechstenUndDerAchtstelligenAkte)
{
    station(AZ, 7, 1);
    station(AZ, 7, 2);
    station(AZ, 7, 5);
    // Another case with the same Nr and a higher station number; it must not influence the count
    // for the first case.
    station(QStringLiteral("00099999"), 7, 9);
    // The case as a clerk gives it, without leading zeros: counted under its eight digits.
    Satz_Abfuellplaetze s = schluessel<Satz_Abfuellplaetze>("A", QStringLiteral("12345"), 7, 0);
    // Stations 1, 2 and 5 exist, so the next is 6; the gap at 3 and 4 is not filled.
    ASSERT_TRUE(Abfuellplatz::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 6);
    EXPECT_EQ(s.AZ.getrimmt(), AZ);
    // The shared key keeps the case without leading zeros, while the record itself now carries all
    // eight digits.
    EXPECT_EQ(Schluessel::Vorgang_AZ, QStringLiteral("12345"));
    // The row is already in the table without a separate insert. Its decommissioning date of
    // 1900-01-01 stands for no date and is read back as empty.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, Anlageart, StillegungDat FROM Abfüllplätze WHERE MediumNr = 6")),
              QStringList({QStringLiteral("6|A|1900-01-01")}));

    // Media: the next number per station, gaps kept; a new case starts at 1.
    medium(AZ, 7, 6, 1, QStringLiteral("Diesel"));
    medium(AZ, 7, 6, 3, QStringLiteral("Benzin"));
    Satz_Medien m;
    m.AZ = QStringLiteral("12345");
    m.Nr = 7;
    m.MediumNr = 6;
    ASSERT_TRUE(AbfuellplatzMedien::Naechste_Nr(m));
    // Media 1 and 3 are stored, so the next number is 4, not 2.
    EXPECT_EQ(m.MedienNr, 4);
    m.AZ = QStringLiteral("4711");
    m.MediumNr = 1;
    ASSERT_TRUE(AbfuellplatzMedien::Naechste_Nr(m));
    EXPECT_EQ(m.MedienNr, 1);
    // Both numbers handed out, 4 and 1, must be found as rows, the second under the case filled up
    // to 00004711.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, MediumNr, MedienNr, Anlageart FROM AbfüllplätzeMedien WHERE MedienNr IN (1, 4) ORDER BY 1, 3")),
              QStringList({QStringLiteral("00004711|1|1|A"), QStringLiteral("00012345|6|1|A"), QStringLiteral("00012345|6|4|A")}));
}

TEST_F(Abfuellplaetze, LesenAendernUndFolgefelder)
{
    // The values are chosen to catch losses on the way through SQL: a semicolon and a comma inside
    // texts, umlauts and a negative number.
    station(AZ, 7, 1, [](Satz_Abfuellplaetze& s) {
        s.Bezeichnung = QStringLiteral("Zapfsäule Nord");
        s.Pruefpflichtig = 2;
        s.RohrleitungDE = -1;
        s.Fugenmaterial = QStringLiteral("Bitumen; elastisch");
        s.RohrleitungSchutz = QStringLiteral("3,6");
        s.Abscheider = 1;
        s.Ueberwachung = QStringLiteral("TÜV");
    });
    // Rows written by other means: a NULL decommissioning date and remark, a NULL in a number column.
    ausfuehren(QStringLiteral("INSERT INTO Abfüllplätze (AZ, Nr, Anlageart, MediumNr, Bezeichnung) VALUES ('00012345', 7, 'A', 2, 'Alt')"));
    ausfuehren(QStringLiteral("INSERT INTO Abfüllplätze (AZ, Nr, Anlageart, MediumNr, Bezeichnung, StillegungDat) "
                              "VALUES ('00012345', 7, 'A', 3, 'Aus', '2004-03-15')"));

    // The number list: a NULL date is in use, no station drops out.
    Satz_Abfuellplaetze n = schluessel<Satz_Abfuellplaetze>("A", AZ, 7, 0);
    const QStringList liste = nummern_lesen(Abfuellplatz::Anlagen_Nr_lesen, n);
    // Each entry joins number and date. Station 1 holds the 1900 date and station 2 a NULL, and
    // both show as empty; 2004-03-15 comes back as 15.03.2004.
    EXPECT_EQ(liste, QStringList({QStringLiteral("1|"), QStringLiteral("2|"), QStringLiteral("3|15.03.2004")}));

    Satz_Abfuellplaetze s = schluessel<Satz_Abfuellplaetze>("A", AZ, 7, 2);
    ASSERT_TRUE(Abfuellplatz::Satz_suchen(s));
    EXPECT_FALSE(Daten_Ende);
    // NULL columns are read as an empty text and as 0, so callers need no NULL check.
    EXPECT_EQ(s.Bemerkung, QString());
    EXPECT_EQ(s.Abscheider, 0);

    // The same record is used again, so the reading must replace what station 2 left in it.
    s.MediumNr = 1;
    ASSERT_TRUE(Abfuellplatz::Satz_suchen(s));
    EXPECT_EQ(s.Pruefpflichtig, 2);
    EXPECT_EQ(s.RohrleitungDE, -1);
    EXPECT_EQ(s.Fugenmaterial, QStringLiteral("Bitumen; elastisch"));
    EXPECT_EQ(s.StillegungDat.getrimmt(), QString());
    // A change keeps the values it did not touch; the remark loses its apostrophe.
    s.Bemerkung = QStringLiteral("O'Neil prüft");
    s.Hersteller = QStringLiteral("Müller");
    s.WiedervorlageDat = QStringLiteral("01.07.2027");
    // Set to 0 so that the single error expected further down can come from the change to the
    // missing station alone.
    Module1::Fehler_Zaehler = 0;
    // Returns the number of rows changed; 0 is the answer for a station that is not stored.
    EXPECT_EQ(Abfuellplatz::Satz_aendern(s), 1);
    // The date is entered as 01.07.2027 and stored as 2027-07-01, and the apostrophe in the remark
    // is stored as an acute accent.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Prüfpflichtig, RohrleitungDE, Hersteller, Bemerkung, WiedervorlageDat, Überwachung, Abscheider "
                                    "FROM Abfüllplätze WHERE MediumNr = 1")),
              QStringList({QStringLiteral("2|-1|Müller|O´Neil prüft|2027-07-01|TÜV|1")}));

    // The follow-up fields: written without Überwachung, read back.
    folgefelder_schreiben(Abfuellplatz::WVL_aendern, Abfuellplatz::WVL_lesen, s, QStringLiteral("TÜV"));

    // A station that is not stored: nothing changed, and the change does not pass as done.
    s.MediumNr = 9;
    EXPECT_EQ(Abfuellplatz::Satz_aendern(s), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // The search itself succeeds and reports the miss through Daten_Ende. It also clears the
    // record, so MediumNr goes from 9 to 0.
    ASSERT_TRUE(Abfuellplatz::Satz_suchen(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(s.MediumNr, 0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Abfüllplatz 9 des Vorgangs 00012345 / 7 ist nicht gespeichert"))) << meldungen[0].text.toStdString();
}

// A delete needs a full key. A number of 0 or below is refused with -1 and a message before
// anything is removed.
TEST_F(Abfuellplaetze, LoeschenVerweigertNummerNullUndTrifftNurDieStation)
{
    station(AZ, 7, 1);
    station(AZ, 7, 2);
    station(AZ, 8, 1);
    medium(AZ, 7, 1, 1, QStringLiteral("Diesel"));
    medium(AZ, 7, 1, 2, QStringLiteral("Benzin"));
    medium(AZ, 7, 2, 1, QStringLiteral("Heizöl"));

    Module1::Meldung_Titel = QStringLiteral("Abfüllplätze löschen");
    Satz_Abfuellplaetze s = schluessel<Satz_Abfuellplaetze>("A", AZ, 7, 0);
    // Neither value is a valid station number, and each attempt must bring its own message.
    for (int16_t falsch : {0, -1}) {
        s.MediumNr = falsch;
        EXPECT_EQ(Abfuellplatz::Satz_loeschen(s), -1);
    }
    Satz_Medien m;
    m.AZ = AZ;
    m.Nr = 7;
    m.MediumNr = 1;
    EXPECT_EQ(AbfuellplatzMedien::Satz_loeschen(m), -1);   // MedienNr 0
    m.MediumNr = 0;
    EXPECT_EQ(AbfuellplatzMedien::Medien_loeschen(m), -1);
    // Two refused stations and two refused media deletes make four messages.
    ASSERT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(meldungen.front().text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM Abfüllplätze")), QStringList({QStringLiteral("3")}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM AbfüllplätzeMedien")), QStringList({QStringLiteral("3")}));

    s.MediumNr = 1;
    // Only station 1 under Nr 7 goes; station 1 under Nr 8 has the same number and stays. The
    // media are not deleted along with it: the two deletes below still find their rows, so a
    // caller has to remove them separately.
    EXPECT_EQ(Abfuellplatz::Satz_loeschen(s), 1);
    m.MediumNr = 1;
    m.MedienNr = 2;
    EXPECT_EQ(AbfuellplatzMedien::Satz_loeschen(m), 1);
    // Takes all media of the station whatever MedienNr the record holds: it still says 2, yet the
    // remaining medium 1 is deleted.
    EXPECT_EQ(AbfuellplatzMedien::Medien_loeschen(m), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr, MediumNr FROM Abfüllplätze ORDER BY 1, 2")),
              QStringList({QStringLiteral("7|2"), QStringLiteral("8|1")}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, MedienInhalt FROM AbfüllplätzeMedien")), QStringList({QStringLiteral("2|Heizöl")}));
    // The whole case.
    EXPECT_EQ(Abfuellplatz::Vorgang_loeschen(s), 1);
    // Deleting the whole case goes by case and Nr and ignores the station number: the records
    // still say station 1, but station 2 and its medium are removed.
    EXPECT_EQ(AbfuellplatzMedien::Vorgang_loeschen(m), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr FROM Abfüllplätze")), QStringList({QStringLiteral("8")}));
}

TEST_F(Abfuellplaetze, VorausfuellenNimmtEingabeWoertlich)
{
    // The texts are picked to be told apart by characters that have a meaning in LIKE. The last %
    // of a search is the placeholder and everything before it is literal: "50%%" means a text
    // starting with "50%", and "a_c%" must not find abc.
    station(AZ, 7, 1, [](Satz_Abfuellplaetze& s) { s.Bezeichnung = QStringLiteral("50% Rabatt"); });
    station(AZ, 7, 2, [](Satz_Abfuellplaetze& s) { s.Bezeichnung = QStringLiteral("500 Liter"); });
    // Stored with the acute accent, so a search typed with a plain apostrophe has to be converted
    // the same way to find it.
    station(AZ, 7, 3, [](Satz_Abfuellplaetze& s) { s.Bezeichnung = QStringLiteral("O´Neil Tankstelle"); });
    station(AZ, 7, 4, [](Satz_Abfuellplaetze& s) { s.Bezeichnung = QStringLiteral("abc"); });
    medium(AZ, 7, 1, 1, QStringLiteral("Heizöl EL"), QStringLiteral("WGK 2"));

    // A miss clears the record.
    vorausfuellen(AZ, Abfuellplatz::Suchen_Bezeichnung, &Satz_Abfuellplaetze::Bezeichnung,
                  {{"50%%", "50% Rabatt"}, {"50%", "50% Rabatt"}, {"a_c%", ""}, {"o'nei%", "O´Neil Tankstelle"}, {"%%", ""}, {"AB%", "abc"}}, true);
    Satz_Medien m;
    // Upper case on purpose: Ö must match the ö of the stored text.
    m.MedienInhalt = QStringLiteral("HEIZÖ%");
    ASSERT_TRUE(AbfuellplatzMedien::Suchen_MedienInhalt(m));
    EXPECT_EQ(m.MedienInhalt.getrimmt(), QStringLiteral("Heizöl EL"));
    m.WGK = QStringLiteral("wgk%");
    ASSERT_TRUE(AbfuellplatzMedien::Suchen_WGK(m));
    EXPECT_EQ(m.WGK.getrimmt(), QStringLiteral("WGK 2"));
}

} // namespace
