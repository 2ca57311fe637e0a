// The filling-station page as a clerk uses it: loading a case with stations and media, picking,
// editing and saving, type-ahead, checks on leaving, new and deleted stations and media, and the
// case jump from a selection list.
#include "Anlagenseite_Test.h"
#include "case_window/Satzseite.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"

#include <QPlainTextEdit>

namespace {

// Drives the filling-station page through real key presses, clicks and list picks, and checks both
// what the page shows and what the tables hold. A test first stores its rows through station,
// medium or plain SQL and then calls laden(), because the page shows what was in the database at
// that moment. The shared steps come from AnlagenseiteTest and take Abfuell to know which page
// they act on. Results are read back with werte(), which joins the columns of a row with "|".
// Messages collect in meldungen, and the unsaved state is the global Vorgaenge::Daten_geaendert.
const QString AZ = QStringLiteral("00001234");
// The 4 is the number in the control names (Text4, Combo4, Option4); the tab index of the same
// page is one less, which is why laden() passes 3.
const AnlagenseiteTest::Seite Abfuell{4, QStringLiteral("Abfüllplätze"), QStringLiteral("Abfüllplätze"), QStringLiteral("Abfüllplätze"), true};

class VorgaengeAbfuell : public AnlagenseiteTest {
protected:
    // Both inserters write rows of kind "A". A medium is tied to its station by number, so
    // medium(1, 3, ...) is medium 3 of station 1.
    const Einfuegen<Abfuellplatz::Satz_Abfuellplaetze> station{Abfuellplatz::Satz_einfuegen, "A"};
    const Medien_einfuegen<AbfuellplatzMedien::Satz_Medien> medium{AbfuellplatzMedien::Satz_einfuegen, "A"};

    // Opens the window on the filling-station page with case 1234/1 loaded.
    void laden(bool bearbeiten = true) { laden_auf(3, bearbeiten); }
};

TEST_F(VorgaengeAbfuell, LadenZeigtStationMitMedienSchutzUndUeberblick)
{
    // Any value other than 0 ticks a box: Abscheider 5 shows as a ticked Check4(9).
    // RohrleitungSchutz holds a comma-separated list of codes, so "6,3" becomes two entries in
    // ComboS(3) and the count "2" beside it.
    station(1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Zapfinsel Süd");
        s.Pruefpflichtig = 2;
        s.Prueffrist = 24;
        s.Fugenmaterial = QStringLiteral("Bitumen");
        s.Untersuchung = 1;
        s.Abscheider = 5;
        s.RohrleitungDE = -1;
        s.RohrleitungSchutz = QStringLiteral("6,3");
        s.MassnahmeA = 1;
        s.Bemerkung = QStringLiteral("Notiz");
    });
    // Station 2 is the only one with a decommissioning date, so it alone drops out when
    // Suche_ohne_Stillgelegte is 1.
    station(2, [](auto& s) { s.StillegungDat = QStringLiteral("15.03.2004"); });
    // A station stored without a decommissioning date is in use.
    sql(QStringLiteral("INSERT INTO Abfüllplätze (AZ, Nr, Anlageart, MediumNr, Bezeichnung) VALUES ('00001234', 1, 'A', 4, 'Ohne Datum')"));
    medium(1, 1, QStringLiteral("Heizöl EL"), QStringLiteral("2"));
    medium(1, 3, QStringLiteral("Diesel"));

    // The order matters: the last pass hides station 2, so the checks below work on a list of
    // stations 1 and 4.
    for (int16_t ohne : {0, 1}) {
        Module1::Suche_ohne_Stillgelegte = ohne;
        laden(false);
        EXPECT_EQ(eintraege(w->Combo4(0)), ohne ? QStringList({"1", "4"}) : QStringList({"1", "2", "4"}));
        EXPECT_TRUE(w->LabelBetreiber()->text().contains(ohne ? QStringLiteral("Abfüllplätze:  2/1") : QStringLiteral("Abfüllplätze:  3/1")));
    }
    zeigt(Abfuell, {{1, "Zapfinsel Süd"}, {3, "24"}, {14, "Bitumen"}, {19, "Notiz"}});
    EXPECT_TRUE(w->Option4(4)->isChecked());
    EXPECT_TRUE(w->Option4(1)->isChecked());
    EXPECT_TRUE(w->Check4(1)->isChecked());
    EXPECT_TRUE(w->Check4(9)->isChecked());
    EXPECT_TRUE(w->Check4(8)->isChecked());
    EXPECT_EQ(w->LabelCombo4(0)->text(), QStringLiteral(" / 2"));
    EXPECT_EQ(eintraege(w->ComboS(3)), QStringList({"Gasrückführung", "Kathodenschutz"}));
    EXPECT_EQ(w->LabelComboS(3)->text(), QStringLiteral("2"));
    EXPECT_EQ(eintraege(w->Combo4(1)), QStringList({"1", "3"}));
    // The label counts the media and does not show the highest number: media 1 and 3 give 2.
    EXPECT_EQ(w->LabelCombo4(1)->text(), QStringLiteral(" / 2"));
    zeigt(Abfuell, {{16, "Heizöl EL"}, {17, "2"}});

    // Picking another medium and a station without media.
    w->Combo4(1)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text4(16)), QStringLiteral("Diesel"));
    // Index 1 is station 4 here, as station 2 is hidden. It has no medium, so the medium list and
    // its fields must be emptied and not keep "Diesel" from station 1.
    w->Combo4(0)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text4(1)), QStringLiteral("Ohne Datum"));
    EXPECT_EQ(w->Combo4(1)->count(), 0);
    EXPECT_EQ(text(w->Text4(16)), QString());
    EXPECT_FALSE(w->Check4(9)->isChecked());
    EXPECT_EQ(w->LabelComboS(3)->text(), QStringLiteral("- keine -"));
    // Picking stations and media fills many fields by program; none of that may count as an edit.
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(VorgaengeAbfuell, BearbeitenUndSpeichernVonStationUndMedium)
{
    station(1, [](auto& s) {
        s.Pruefpflichtig = 2;
        s.Prueffrist = 60;
        s.RohrleitungDE = -1;
        // The page loads "Alt" before the UPDATE below changes the row to "Neu". A save that wrote
        // this column back from the loaded record would bring "Alt" back.
        s.WiedervorlageTyp = QStringLiteral("Alt");
    });
    medium(1, 1, QStringLiteral("Heizöl"));
    medium(1, 2, QStringLiteral("Diesel"));
    laden();
    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE Abfüllplätze SET WiedervorlageTyp = 'Neu'"));
    // Medium 2 is picked, so the typed content and class must reach that row while medium 1 stays
    // "Heizöl".
    w->Combo4(1)->setCurrentIndex(1);

    // The interval emptied: it stores 0, no interval.
    eintippen(Abfuell, {{1, "O'Brien Platz"}, {3, ""}, {15, "Rinne; Abscheider"}});
    // Option4(3) stores Prüfpflichtig 0 in place of 2, and Option4(0) stores RohrleitungDE 0 in
    // place of -1. The two boxes store 1 each in Abscheider and MaßnahmeK.
    ankreuzen({w->Option4(3), w->Option4(0), w->Check4(9), w->Check4(6)});
    eintippen(Abfuell, {{16, "Benzin"}, {17, "WGK 3"}});
    bemerken(w->Text4(19), QStringLiteral("Bemerkung mit ' Hochkomma"));
    // The save writes the item's data, not its text: "Schutzrohr" with 7 ends up as "7" in
    // RohrleitungSchutz.
    w->ComboS(3)->addItem(QStringLiteral("Schutzrohr"), 7);
    // Typed apostrophes are stored as "´", in the name as well as in the remark.
    speichern_ergibt(w->Text4(2), QStringLiteral("Abfüllplätze-Nr 1 gespeichert !"),
                     QStringLiteral("SELECT Bezeichnung, Prüfpflichtig, Prüffrist, Entwässerung, RohrleitungDE, MaßnahmeK, Abscheider, "
                                    "RohrleitungSchutz, Bemerkung, WiedervorlageTyp FROM Abfüllplätze"),
                     QStringList({"O´Brien Platz|0|0|Rinne; Abscheider|0|1|1|7|Bemerkung mit ´ Hochkomma|Neu"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, MedienInhalt, WGK FROM AbfüllplätzeMedien ORDER BY MedienNr")),
              QStringList({"1|Heizöl|", "2|Benzin|WGK 3"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // "nicht wiederkehrend prüfpflichtig" is read back as 2.
    w->Option4(4)->setChecked(true);
    QTest::keyClick(w->Text4(2), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT Prüfpflichtig FROM Abfüllplätze")), QStringList({"2"}));

    // A station that another workstation deleted meanwhile is not reported as saved.
    sql(QStringLiteral("DELETE FROM Abfüllplätze"));
    meldungen.clear();
    // The typed X gives the page something to save; the row it belongs to is already gone.
    tippen(w->Text4(2), QStringLiteral("X"));
    QTest::keyClick(w->Text4(2), Qt::Key_F8);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Abfüllplätze-Nr 1 konnte nicht gespeichert werden !\r(siehe Protokoll)"));
}

TEST_F(VorgaengeAbfuell, SpeichernOhneStationUndPruefungenBeimVerlassen)
{
    laden();
    ohne_anlage_speichern(QStringLiteral("Abfüllplätze-Nr"));

    // The first half needs a case with no station at all, so the station is added only now and the
    // case loaded again.
    station(1);
    laden();
    meldungen.clear();
    falsch_verlassen(Abfuell, w->Text4(9), {{3, "12a", "Eingabe Prüffrist alle:"}});
    datum_ergaenzt(Abfuell, 0, w->Text4(9), QStringLiteral("0105"), QStringLiteral("01.05."));
    // Leaving the remark goes back to the station list.
    bemerkung_verlassen(Abfuell, 19, 20);
}

TEST_F(VorgaengeAbfuell, TypeAheadMitUmlautenHochkommaUndKatalogen)
{
    // Station 1 supplies the suggestions for name and pipe material while station 2 is the one
    // being edited. Completion takes over the stored spelling: "üb" becomes "Überdachung Ost", and
    // "o'n" finds "O´Neil Pflaster" despite the different apostrophe.
    station(1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Überdachung Ost");
        s.RohrWerkstoff = QStringLiteral("Stahl");
    });
    station(2, [](auto& s) { s.Befestigung = QStringLiteral("O´Neil Pflaster"); });
    medium(1, 1, QStringLiteral("Heizöl EL"), QStringLiteral("WGK 2"));
    sql(QStringLiteral("INSERT INTO Prüfer (Nr, Prüfer) VALUES (1, 'Übel & Söhne')"));
    Module1::Auto_Texteingabe = 1;
    laden();
    w->Combo4(0)->setCurrentIndex(1);

    // A miss keeps the typed text and leaves the page's record, key and follow-up fields alone;
    // a typed "%" is no wildcard.
    tippen_ergibt(Abfuell, {{1, "üb", "Überdachung Ost", "erdachung Ost"},
                            {18, "st", "Stahl"},
                            {13, "o'n", "O´Neil Pflaster"},
                            {16, "heiz", "Heizöl EL"},
                            {4, "üb", "Übel & Söhne"},
                            {1, "%b", "%b"}});
    // The cast is unchecked and relies on page 4 being built on Satz_Abfuellplaetze. The reference
    // shows the page's live record, before any save.
    auto& satz = static_cast<Anlagen::Satzseite<Abfuellplatz::Satz_Abfuellplaetze>*>(w->Anlagenseite(4))->satz();
    // Had a suggestion from station 1 brought its key along, this would be 1 and the save would
    // hit the wrong row.
    EXPECT_EQ(satz.MediumNr, 2);
    EXPECT_EQ(satz.AZ.getrimmt(), AZ);

    // The saved page keeps the station's key. Station 2 has no medium: the medium's field
    // typed above would be stored nowhere and refuse the save, so it is emptied again first.
    tippen(w->Text4(16), QString());
    QTest::keyClick(w->Text4(2), Qt::Key_F8);
    // Station 1 is unchanged. Station 2 holds "%b", since that was typed last into field 1 and
    // replaced the earlier completion.
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, Bezeichnung, Befestigung FROM Abfüllplätze ORDER BY 1")),
              QStringList({"1|Überdachung Ost|", "2|%b|O´Neil Pflaster"}));
    Module1::Auto_Texteingabe = 0;
}

TEST_F(VorgaengeAbfuell, NeueStationUndNeuesMedium)
{
    neu_nach_stillgelegter(Abfuell, station, [this] {
        medium(1, 1, QStringLiteral("A"));
        medium(1, 3, QStringLiteral("B"));
    });
    // The new station gets number 6 and at once a medium of its own, numbered 1.
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, Anlageart, MediumNr, MedienNr FROM AbfüllplätzeMedien WHERE MediumNr = 6")),
              QStringList({"00001234|A|6|1"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    neues_kind_nach_drei(Abfuell);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll ein neues Abfüllplätze-Medium angelegt werden ?"));
}

TEST_F(VorgaengeAbfuell, MediumUndStationLoeschenMitPruefungen)
{
    station(1);
    station(2);
    medium(2, 1, QStringLiteral("A"));
    medium(2, 2, QStringLiteral("B"));
    medium(1, 1, QStringLiteral("C"));
    // The inspections of kinds A and L share the number 2, so a delete that matched on the number
    // alone would also take the one of kind L.
    pruefungen(QStringLiteral("A"), 2, QStringLiteral("L"));
    laden();
    w->Combo4(0)->setCurrentIndex(1);
    w->Combo4(1)->setCurrentIndex(1);

    // One answer is enough: the first click asks once, and the second is refused without a
    // question because only one medium is left.
    antworten({6});
    w->Medium2_del(4)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Soll das Abfüllplätze Medium Nr. 2 gelöscht werden ?", "Abfüllplätze Nr. 2 gelöscht !"}));
    EXPECT_EQ(eintraege(w->Combo4(1)), QStringList({"1"}));
    w->Medium2_del(4)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Das letzte Abfüllplätze Medium kann nur mit dem kompletten Abfüllbehälter gelöscht werden !"}));

    // The station goes with its media and its inspections, and nothing of the other kinds.
    loeschen_mit_frage(Abfuell, 2, Loeschen::Knopf, {"1"}, {"1"});
    // "C" belongs to station 1 and must survive, although its medium number 1 also occurred under
    // station 2.
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, MedienInhalt FROM AbfüllplätzeMedien")), QStringList({"1|C"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart FROM Überprüfung")), QStringList({"L"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeAbfuell, VorgangAusDerListeLaedtDenFallImLesemodus)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    station(1, [](auto& s) { s.Befestigung = QStringLiteral("Asphalt"); });
    // The closing 2 puts station 3 into the second case, so its surfacing can be found from case 1
    // only through the list.
    station(3, [](auto& s) { s.Befestigung = QStringLiteral("O'Neil Beton"); }, 2);
    laden();
    // Set up before F4 is pressed, so that it is ready to act in the list when the key opens it.
    Im_Fenster lauf(zum_fall(QStringLiteral("O'Neil Beton")));
    QTest::keyClick(w->Text4(13), Qt::Key_F4);
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(lauf.titel, QStringLiteral("Abfüllplätze-Befestigungen"));
    EXPECT_EQ(eintraege(w->Combo4(0)), QStringList({"3"}));
    im_fall_2(Abfuell, QStringLiteral("3"), w->Text4(13), QStringLiteral("O'Neil Beton"));

    // The approving authority's list offers no jump.
    w->Maske_bearbeiten(-1);
    Im_Fenster ohne([](Fenster4* f) { EXPECT_FALSE(f->Command9()->isVisible()); });
    sql(QStringLiteral("UPDATE Abfüllplätze SET Genehmiger = 'Kreis'"));
    w->F4_Fenster4(6)->click();
    // The check on Command9 runs only inside the list window; without this line a list that never
    // opened would pass unnoticed.
    EXPECT_TRUE(ohne.gezeigt);
}

} // namespace
