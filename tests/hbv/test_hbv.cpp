// The HBV table's record jobs on a database made by the first start: the table as created,
// next numbers, readers, change, follow-up fields, delete, and the type-ahead look-ups.
#include "hbv/HBV_Hilfen.h"

using HBV::Satz_HBVAnlagen;

namespace {

// The stored form of a case key: eight characters, filled with zeros from the left. The tests also
// pass "1234" and expect this form back.
const QString AZ = QStringLiteral("00001234");

TEST_F(HBVTest, DieErststartTabelleHatIhreSpaltenUndIndexe)
{
    QStringList spalten;
    // Sorting by cid gives the columns in table order, so the positions below count from 0: the
    // last two of 41 are 39 and 40.
    for (const QString& z : zeilen(QStringLiteral("SELECT name FROM pragma_table_info('HBVAnlagen') ORDER BY cid"))) spalten << z;
    EXPECT_EQ(spalten.size(), 41);
    EXPECT_EQ(spalten.mid(0, 5), QStringList({"AZ", "Nr", "Anlageart", "MediumNr", "Bezeichnung"}));
    EXPECT_EQ(spalten.mid(33, 1), QStringList({"Bemerkung"}));
    EXPECT_EQ(spalten.mid(39), QStringList({"StandortO", "StandortU"}));
    // A row's values are joined with "|", so HBVI1 is the unique index and HBVI2 is not.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('HBVAnlagen') ORDER BY name")),
              QStringList({"HBVI1|1", "HBVI2|0"}));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("+ Tabelle HBV erstellt")));

    // A second installation under the same key is refused and counted, nothing shown.
    doppelt_verweigert(HBV::Satz_einfuegen, satz(AZ, 1, 1), QStringLiteral("HBVAnlagen"));
}

TEST_F(HBVTest, NaechsteNummerLegtEineLeereAnlageAn)
{
    // Naechste_Nr does more than compute a number: it also stores an empty installation under it
    // and pads the key in the record. Unset dates are stored as 1900-01-01 and unset volumes as 0.
    Satz_HBVAnlagen s = schluessel<Satz_HBVAnlagen>("H", QStringLiteral("1234"), 1, 0);
    ASSERT_TRUE(HBV::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 1);
    EXPECT_EQ(s.AZ.getrimmt(), AZ);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Prüfpflichtig, Rauminhalt, Rückhaltevolumen, "
                                    "StillegungDat, AufstellungDat, GenehmigungDat, WiedervorlageDat, BenachrichtigungDat, AnhörungDat, "
                                    "Bemerkung, StandortU FROM HBVAnlagen")),
              QStringList({"00001234|1|H|1||0|0|0|1900-01-01|1900-01-01|1900-01-01|1900-01-01|1900-01-01|1900-01-01||0"}));

    // Case number 1 now holds 1, 2 and 5. The next number is the highest plus one, 6; the gap at 3
    // is not filled, and the 9 under Nr 2 does not count.
    anlage(AZ, 1, 2);
    anlage(AZ, 1, 5);
    anlage(AZ, 2, 9);
    s.AZ = AZ;
    s.Nr = 1;
    ASSERT_TRUE(HBV::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 6);
    // The 6 can be deleted because Naechste_Nr stored it. With 1 and 2 left the next number is 3,
    // so numbers freed at the end are given out again.
    for (int16_t nr : {5, 6}) {
        s.MediumNr = nr;
        ASSERT_EQ(HBV::Satz_loeschen(s), 1);
    }
    ASSERT_TRUE(HBV::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 3);
}

TEST_F(HBVTest, LesenSuchenUndFehlendeAnlage)
{
    anlage(AZ, 1, 2, [](Satz_HBVAnlagen& s) {
        s.Bezeichnung = QStringLiteral("Galvanik");
        // This date stands for "no date" and is read back as empty, both in the number list and in
        // the record.
        s.StillegungDat = QStringLiteral("01.01.1900");
        s.Rauminhalt = QStringLiteral("1234567,891");
        // Volumes use German notation. The thousands point is dropped when stored, so 1.500,5
        // comes back as 1500,5.
        s.Rueckhaltevolumen = QStringLiteral("1.500,5");
        s.Bemerkung = QStringLiteral("lang");
        s.StandortO = 1;
    });
    anlage(AZ, 1, 1, [](Satz_HBVAnlagen& s) { s.StillegungDat = QStringLiteral("15.03.2004"); });
    anlage(AZ, 2, 1);
    // A row of an older table: the later columns are NULL.
    ausfuehren(QStringLiteral("UPDATE HBVAnlagen SET StandortO = NULL, StandortU = NULL WHERE MediumNr = 2"));

    Satz_HBVAnlagen s = schluessel<Satz_HBVAnlagen>("H", AZ, 1, 0);
    const QStringList nummern = nummern_lesen(HBV::Anlagen_Nr_lesen, s);
    // Sorted by MediumNr although 2 was stored first; the installation under Nr 2 is left out.
    EXPECT_EQ(nummern, QStringList({"1|15.03.2004", "2|"}));

    s.MediumNr = 2;
    ASSERT_TRUE(HBV::Satz_suchen(s));
    EXPECT_FALSE(Datenbank::Daten_Ende);
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("Galvanik"));
    EXPECT_EQ(s.StillegungDat.getrimmt(), QString());
    EXPECT_EQ(s.Rauminhalt, QStringLiteral("1234567,891"));
    EXPECT_EQ(s.Rueckhaltevolumen, QStringLiteral("1500,5"));
    EXPECT_EQ(s.Bemerkung, QStringLiteral("lang"));
    // The 1 stored at first was overwritten with NULL, which is read as 0.
    EXPECT_EQ(s.StandortO, 0);

    s.MediumNr = 7;
    // A miss is not a failure: the call still returns true, and Daten_Ende alone tells that
    // nothing was found. The record is reset, so no values of installation 2 stay behind.
    ASSERT_TRUE(HBV::Satz_suchen(s));
    EXPECT_TRUE(Datenbank::Daten_Ende);
    EXPECT_EQ(s.AZ.getrimmt(), QString());
    EXPECT_EQ(s.Rauminhalt, QStringLiteral("0"));
}

TEST_F(HBVTest, AendernWiedervorlageUndLoeschen)
{
    anlage(AZ, 1, 1, [](Satz_HBVAnlagen& s) { s.Ueberwachung = QStringLiteral("Selbst"); });
    anlage(AZ, 1, 3);
    anlage(AZ, 2, 3);
    Satz_HBVAnlagen s = schluessel<Satz_HBVAnlagen>("H", AZ, 1, 1);
    ASSERT_TRUE(HBV::Satz_suchen(s));
    s.Hersteller = QStringLiteral("O´Brien");
    // On saving, outer blanks are trimmed and the apostrophe is replaced by an acute accent, so
    // the text comes back as "Rest ´ Text".
    s.Bemerkung = QStringLiteral(" Rest ' Text ");
    s.Rauminhalt = QStringLiteral("1.234,50");
    s.RohrleitungDE = -1;
    EXPECT_EQ(HBV::Satz_aendern(s), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Hersteller, Bemerkung, Rauminhalt, RohrleitungDE FROM HBVAnlagen WHERE MediumNr = 1")),
              QStringList({"O´Brien|Rest ´ Text|1234.5|-1"}));

    // A volume that is no number changes nothing and is reported.
    s.Rauminhalt = QStringLiteral("viel");
    // The result is the number of rows changed, or -1 if the record could not be written. Both -1
    // here and 0 below raise Fehler_Zaehler.
    EXPECT_EQ(HBV::Satz_aendern(s), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Rauminhalt FROM HBVAnlagen WHERE MediumNr = 1")), QStringList({"1234.5"}));
    // An installation that is not stored is not reported as saved.
    s.Rauminhalt = QStringLiteral("0");
    s.MediumNr = 9;
    EXPECT_EQ(HBV::Satz_aendern(s), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);

    // Back to a stored installation, since number 9 does not exist and the follow-up fields need a
    // row to change.
    s.MediumNr = 1;
    folgefelder_schreiben(HBV::WVL_aendern, HBV::WVL_lesen, s, QStringLiteral("Selbst"));

    // Number 0 would be every installation of the case: refused, nothing deleted.
    Module1::Meldung_Titel = QStringLiteral("HBV-Anlage löschen");
    loeschen_je_anlage_und_vorgang(HBV::Satz_loeschen, HBV::Vorgang_loeschen, s, QStringLiteral("HBVAnlagen"));
}

TEST_F(HBVTest, TypeAheadNimmtEingetippteZeichenWoertlich)
{
    // The two records differ just where a wildcard would mislead. Only the final % of a search is
    // the type-ahead's own; a typed % or _ counts as itself, so "%an%" finds nothing although
    // "Galvanik" contains "an". Upper and lower case are treated alike, umlauts included.
    anlage(AZ, 1, 1, [](Satz_HBVAnlagen& s) {
        s.Bezeichnung = QStringLiteral("Galvanik");
        s.Bodenabdichtung = QStringLiteral("Betonwanne");
        s.WGK = QStringLiteral("50x");
    });
    anlage(AZ, 1, 2, [](Satz_HBVAnlagen& s) {
        s.Bezeichnung = QStringLiteral("Öl_Lager 100%");
        s.Bodenabdichtung = QStringLiteral("Beton");
        s.WGK = QStringLiteral("5_1");
    });
    // A miss clears the whole record it was given.
    vorausfuellen(AZ, HBV::Suchen_Bezeichnung, &Satz_HBVAnlagen::Bezeichnung,
                  {{"gal%", "Galvanik"}, {"öl_%", "Öl_Lager 100%"}, {"öl_lager 100%%", "Öl_Lager 100%"}, {"%an%", ""}, {"G'al%", ""}}, true);
    // Both entries begin with "bet"; the one that sorts first, "Beton", is offered although it was
    // stored second.
    vorausfuellen(AZ, HBV::Suchen_Bodenabdichtung, &Satz_HBVAnlagen::Bodenabdichtung, {{"bet%", "Beton"}}, true);
    Satz_HBVAnlagen s;
    // As a wildcard the underscore would also match "50x", which comes before "5_1".
    s.WGK = QStringLiteral("5_%");
    ASSERT_TRUE(HBV::Suchen_WGK(s));
    EXPECT_EQ(s.WGK.getrimmt(), QStringLiteral("5_1"));
}

} // namespace
