// The HBV page as a clerk uses it: loading and picking installations, editing and saving, new
// and delete, type-ahead, leave checks, selection lists and the jump to another case.
#include "Anlagenseite_Test.h"

#include "hbv/HBV.h"

#include <QPlainTextEdit>

namespace {

// Drives the HBV page against stored rows and checks both what the fields show and what the table
// holds afterwards. Each test inserts its installations first and then calls laden(), since the
// page is filled from rows that already exist. The steps come largely from AnlagenseiteTest, which
// learns about this page through the Hbv record. Messages collect in meldungen, so a test clears
// it before a step whose messages it wants to see alone.
const QString AZ = QStringLiteral("00001234");
// The 5 is the page number counted from one, as in Text5 and Combo5; laden() passes 4 for the same
// page because tabs count from zero.
const AnlagenseiteTest::Seite Hbv{5, QStringLiteral("HBVAnlagen"), QStringLiteral("HBV-Anlage"), QStringLiteral("HBV")};

class VorgaengeHBV : public AnlagenseiteTest {
protected:
    static void anlage(int32_t nr, int16_t medium, const std::function<void(HBV::Satz_HBVAnlagen&)>& mehr = {})
    {
        // "H" ends up in Anlageart and tells HBV rows from other kinds that use the same MediumNr.
        anlage_einfuegen<HBV::Satz_HBVAnlagen>(HBV::Satz_einfuegen, "H", nr, medium, mehr);
    }

    // Opens the window on the HBV page with case 1234/nr loaded, in edit mode when asked.
    void laden(bool bearbeiten = true, int32_t nr = 1) { laden_auf(4, bearbeiten, nr); }
    void eingeben_und_verlassen(QWidget* f, const QString& text) { verlassen_nach(f, text, w->Text5(2)); }
};

TEST_F(VorgaengeHBV, LadenZeigtDieAnlageUndWaehlenLaedtDieNaechste)
{
    zwei_und_stillgelegte<HBV::Satz_HBVAnlagen>(
        HBV::Satz_einfuegen, "H",
        [](auto& s) {
            s.Bezeichnung = QStringLiteral("Galvanik");
            s.Rauminhalt = QStringLiteral("1234,5");
            s.Rueckhaltevolumen = QStringLiteral("12,5");
            s.Bemerkung = QStringLiteral("Hinweis");
        },
        [](auto& s) { s.Bezeichnung = QStringLiteral("Lackiererei"); });
    laden(false);

    erste_von_zwei(Hbv, 4, QStringLiteral("Galvanik"));
    zeigt(Hbv, {{14, "1.234,50"}, {17, "12,50"}, {20, "Hinweis"}});

    zweite_gewaehlt(Hbv, 4, QStringLiteral("Lackiererei"));
    // The second installation has no remark, so the empty field proves that "Hinweis" from the
    // first did not linger.
    EXPECT_EQ(text(w->Text5(20)), QString());

    weg_beim_waehlen(Hbv, QStringLiteral("2"), QStringLiteral("Lackiererei"));
}

TEST_F(VorgaengeHBV, BearbeitenUndSpeichern)
{
    anlage(1, 1, [](auto& s) {
        // Starts at 60 so that the 0 expected after saving can only come from the emptied field.
        s.Prueffrist = 60;
        s.WiedervorlageTyp = QStringLiteral("Alt");
        s.Rauminhalt = QStringLiteral("1234,5");
    });
    laden();
    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE HBVAnlagen SET WiedervorlageTyp = 'Neu'"));

    // The interval emptied: it stores 0, no interval.
    eintippen(Hbv, {{2, "O'Brien"}, {4, ""}});
    ankreuzen({w->Option5(2), w->Option5(1), w->Check5(9), w->Check5(6)});
    eingeben_und_verlassen(w->Text5(17), QStringLiteral("7"));
    EXPECT_EQ(text(w->Text5(17)), QStringLiteral("7,00"));
    bemerken(w->Text5(20), QStringLiteral("mit ' Hochkomma"));
    // The save writes the entries' numbers, not their texts, joined in list order: 7 then 3
    // becomes "7,3" in RohrleitungSchutz.
    w->ComboS(4)->addItem(QStringLiteral("Schutzrohr"), 7);
    w->ComboS(4)->addItem(QStringLiteral("Kathodenschutz"), 3);
    // Typed apostrophes are stored as ´. The untouched volume, shown grouped with a decimal comma,
    // must go back as 1234.5.
    speichern_ergibt(w->Text5(2), QStringLiteral("HBV-Anlage Nr 1 gespeichert !"),
                     QStringLiteral("SELECT Hersteller, Prüfpflichtig, Prüffrist, RohrleitungDE, StandortU, MaßnahmeS, Rauminhalt, "
                                    "Rückhaltevolumen, RohrleitungSchutz, Bemerkung, WiedervorlageTyp FROM HBVAnlagen"),
                     QStringList({"O´Brien|1|0|-1|1|1|1234.5|7|7,3|mit ´ Hochkomma|Neu"}));

    // Without an installation nothing is stored.
    ohne_anlagen_speichern(Hbv, QStringLiteral("HBV-Anlagen-Nr"));
}

TEST_F(VorgaengeHBV, PruefungenBeimVerlassen)
{
    anlage(1, 1);
    laden();
    datum_ergaenzt(Hbv, 8, w->Text5(2), QStringLiteral("0105"), QStringLiteral("01.05."));
    eingeben_und_verlassen(w->Text5(14), QStringLiteral("12,5"));
    EXPECT_EQ(text(w->Text5(14)), QStringLiteral("12,50"));
    EXPECT_TRUE(meldungen.empty());

    // Each row gives the field, the bad entry and the message title. In field 14 "12,5" passed
    // above, while "1.234,5" with its grouping point is refused.
    falsch_verlassen(Hbv, w->Text5(2),
                     {{7, "19a0", "Eingabe Baujahr:"}, {4, "x", "Eingabe Prüffrist alle:"},
                      {14, "1.234,5", "Eingabe Masse oder Rauminhalt der im Schadensfall freigesetzten Stoffe:"},
                      {17, "100000", "Eingabe Rückhaltevolumen der Bodenabdichtung:"}});
    // Leaving the remark, even empty, goes to the installation list.
    bemerkung_verlassen(Hbv, 20, 19);
}

TEST_F(VorgaengeHBV, TypeAheadVervollstaendigtOhneDenSatzZuVerlieren)
{
    anlage(1, 1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Galvanik");
        s.Bodenabdichtung = QStringLiteral("Betonwanne");
    });
    anlage(1, 2, [](auto& s) { s.Bodenabdichtung = QStringLiteral("Beton"); });
    Module1::Auto_Texteingabe = 1;
    laden();
    // Selects installation 2, so "gal" has to be completed from a row other than the one on the
    // page.
    w->Combo5(0)->setCurrentIndex(1);

    // A beginning nobody stored completes nothing; volumes never complete.
    tippen_ergibt(Hbv, {{1, "gal", "Galvanik", "vanik"}, {16, "be", "Beton"}, {12, "x_", "x_"}, {14, "1", "1"}});
    // The page's record keeps its installation.
    EXPECT_EQ(w->HBV_Satz.MediumNr, 2);
    EXPECT_EQ(w->HBV_Satz.AZ.getrimmt(), AZ);
}

TEST_F(VorgaengeHBV, NeueAnlageUndLoeschen)
{
    anlage(1, 1);
    anlage(1, 2);
    // Gives number 2 inspection dates of both kinds, H and L, so deleting by MediumNr alone would
    // remove too much.
    pruefungen(QStringLiteral("H"), 2, QStringLiteral("L"));
    laden();

    neu_mit_frage(Hbv, {"1", "2", "3"});
    EXPECT_EQ(text(w->Text5(1)), QString());
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, Anlageart FROM HBVAnlagen WHERE MediumNr = 3")), QStringList({"3|H"}));
    meldungen.clear();

    w->Combo5(0)->setCurrentIndex(1);
    // Numbers are not closed up after a delete: 1, 2, 3 without 2 leaves 1 and 3.
    loeschen_mit_frage(Hbv, 2, Loeschen::F9, {"1", "3"}, {"1", "3"});
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart FROM Überprüfung")), QStringList({"L"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeHBV, ListenSchreibenInIhrFeld)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    anlage(1, 1, [](auto& s) {
        s.HerstellerNr = QStringLiteral("N-1");
        s.Genehmiger = QStringLiteral("Landratsamt");
    });
    // Repeats "N-1" from the first case, and the next row holds only blanks, so the manufacturer
    // numbers include a duplicate and an empty value.
    anlage(2, 1, [](auto& s) { s.HerstellerNr = QStringLiteral("N-1"); });
    anlage(2, 2, [](auto& s) { s.HerstellerNr = QStringLiteral("   "); });
    laden();

    hersteller_und_genehmiger(Hbv);
    keine_liste(w->Text5(19), QStringLiteral("Kupfer"));
}

TEST_F(VorgaengeHBV, SprungZumFallFragtErstNachDemSpeichern)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    anlage(1, 1, [](auto& s) { s.Stoffe = QStringLiteral("Säuren"); });
    // "Laugen" occurs in case 1234/2 alone, under installation 5, so picking it leaves one
    // possible target for the jump.
    anlage(2, 5, [](auto& s) { s.Stoffe = QStringLiteral("Laugen"); });
    laden();
    sprung_nach_speichern(Hbv, 12, QStringLiteral("Laugen"), QStringLiteral("HBV-Anlagen gehandhabte Stoffe"));
}

} // namespace
