// The tank page: number lists and loaders, writing and reading the page, field events
// (type-ahead, checks, volume copy, hazard level), calendar, new and delete, saving.
#include "Anlagenseite_Test.h"
#include "support/Tastatur.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>

namespace {

// The key as the tables store it, padded to eight digits. Messages that name a row quote this
// form, so the expected texts below are put together from it.
const QString AZ = QStringLiteral("00001234");
const AnlagenseiteTest::Seite Lager{3, QStringLiteral("Lagerbehälter"), QStringLiteral("Lagerbehälter"), QStringLiteral("Lagerbehälter"), true};

// Rows are inserted before laden(), because the number lists are filled when the case is loaded.
// What a test changes by SQL afterwards is therefore unknown to the open page until it reads
// again, and several tests rely on that.
class VorgaengeLager : public AnlagenseiteTest {
protected:
    // Called with the tank number and, if wanted, a function that fills in further fields. The "L"
    // is the Anlageart that marks a row as a storage tank; inspections of other kinds share the
    // same numbers and differ only in this letter.
    const Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter> tank{Lagerbehaelter::Satz_einfuegen, "L"};
    // nr is the tank (MediumNr) and knr the chamber within it (MedienNr): kammer(4, 2, ...) is
    // chamber 2 of tank 4. The nominal volume is passed as text with a decimal comma, such as
    // "2,5".
    static void kammer(int16_t nr, int16_t knr, const QString& inhalt, const QString& nenn = QStringLiteral("0"))
    {
        // The fixed 1 is the case's Nr, so these chambers belong to case 1234/1.
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, nr, knr, inhalt,
                                                          [&](auto& s) { s.NennVolumen = nenn; });
    }

    // Opens the window on the tank page with case 1234/1 loaded, in edit mode when asked.
    void laden(bool bearbeiten = true) { laden_auf(2, bearbeiten); }
    // F8 where the clerk's focus stands, in the tank's manufacturer field.
    void f8_im_fokus()
    {
        // Taste names no widget, so the focus has to be in place first. A failing ASSERT here
        // leaves only this helper; the calling test goes on.
        w->Text3(2)->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w->Text3(2));
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_F8));
    }
    // Leaves a field as the user does: focus in, typed text, Tab.
    void eingeben_und_verlassen(QWidget* f, const QString& text) { verlassen_nach(f, text, w->Text3(19)); }
};

TEST_F(VorgaengeLager, LadenZeigtErstenTankMitKammernSchutzUndUeberblick)
{
    tank(1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Schütz");
        s.Pruefpflichtig = 2;
        s.BehaelterwandDE = -1;
        s.AuffangraumVol = QStringLiteral("1234,5");
        // Stored as a list of catalogue numbers in no particular order. 7 comes before 3 here so
        // that the order on the page can only come from the texts.
        s.BehaelterSchutz = QStringLiteral("7,3,99");
        s.Auffangraum = 1;
    });
    tank(2, [](auto& s) { s.StillegungDat = QStringLiteral("15.03.2004"); });
    // 01.01.1900 means no date. Tank 5 therefore counts as in use: it stays listed with the option
    // on, and the overview shows one decommissioned tank, not two.
    tank(5, [](auto& s) { s.StillegungDat = QStringLiteral("01.01.1900"); });
    kammer(1, 1, QStringLiteral("Heizöl"), QStringLiteral("2,5"));
    kammer(1, 2, QStringLiteral("Diesel"));

    // With the option off, the list holds all three tanks and the overview says
    // total/decommissioned, 3/1. With it on, tank 2 leaves the list and the first figure counts
    // tanks in use, 2/1. The loop ends with the option on, so the checks after it see two tanks
    // and " / 2".
    for (int16_t ohne : {0, 1}) {
        Module1::Suche_ohne_Stillgelegte = ohne;
        laden(false);
        EXPECT_EQ(eintraege(w->Combo3(0)), ohne ? QStringList({"1", "5"}) : QStringList({"1", "2", "5"}));
        EXPECT_TRUE(w->LabelBetreiber()->text().contains(ohne ? QStringLiteral("Lagerbehälter: 2/1") : QStringLiteral("Lagerbehälter: 3/1")));
    }
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Schütz"));
    EXPECT_TRUE(w->Option3(6)->isChecked());
    EXPECT_TRUE(w->Option3(1)->isChecked());
    EXPECT_TRUE(w->Check3(5)->isChecked());
    EXPECT_EQ(text(w->Text3(14)), QStringLiteral("1.234,50"));
    EXPECT_EQ(w->LabelCombo3(0)->text(), QStringLiteral(" / 2"));
    // Measures by text; a number without catalogue row is dropped.
    EXPECT_EQ(eintraege(w->ComboS(1)), QStringList({"Kathodenschutz", "Schutzrohr"}));
    // The item data carries the catalogue number behind the text. Kathodenschutz is 3, although it
    // was stored after 7.
    EXPECT_EQ(w->ComboS(1)->itemData(0).toInt(), 3);
    EXPECT_EQ(w->LabelComboS(1)->text(), QStringLiteral("2"));
    EXPECT_EQ(w->LabelComboS(2)->text(), QStringLiteral("- keine -"));
    EXPECT_EQ(eintraege(w->Combo3(1)), QStringList({"1", "2"}));
    EXPECT_EQ(w->LabelCombo3(1)->text(), QStringLiteral(" / 2"));
    zeigt(Lager, {{15, "Heizöl"}, {24, "2,50"}});
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    EXPECT_FALSE(Module1::Maske_fuellen);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(VorgaengeLager, WaehlenLaedtNeuUndFehlendeZeileFuehrtZurueck)
{
    tank(1, [](auto& s) { s.Bezeichnung = QStringLiteral("Erster"); });
    tank(2, [](auto& s) { s.Bezeichnung = QStringLiteral("Zweiter"); });
    tank(3, [](auto& s) { s.Bezeichnung = QStringLiteral("Dritter"); });
    kammer(1, 1, QStringLiteral("Heizöl"));
    laden();

    // A tank without chambers shows no chamber of the tank before.
    w->Combo3(0)->setCurrentIndex(2);
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Dritter"));
    EXPECT_EQ(w->Combo3(1)->count(), 0);
    EXPECT_EQ(text(w->Text3(15)), QString());

    // Unsaved changes are settled before a pick; dropped ("Abbrechen"), picking the shown entry
    // again rereads it.
    tippen(w->Text3(2), QStringLiteral("X-1"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    QApplication::processEvents();
    antworten({7});
    // Setting the current index to the value it already has emits nothing in Qt, so the signal a
    // user's pick would send is emitted directly. Answer 7 drops "X-1", and the field is empty
    // again because tank 3 has no manufacturer stored.
    w->Combo3(0)->activated(2);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Lagerbehälter - Daten gespeichert werden ?"}));
    EXPECT_EQ(text(w->Text3(2)), QString());
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // The list was filled earlier and still offers tank 2. Picking it finds no row, so the page
    // reports that and returns to tank 3 at index 2, with its data still shown.
    sql(QStringLiteral("DELETE FROM Lagerbehälter WHERE MediumNr = 2"));
    w->Combo3(0)->setCurrentIndex(1);
    EXPECT_EQ(gezeigt(), QStringList({"Lagerbehälter nicht vorhanden !"}));
    EXPECT_EQ(w->Combo3(0)->currentIndex(), 2);
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Dritter"));
}

// A failed read differs from a missing row: the list stays on the tank that was picked, and the
// page is empty. Saving that empty page would wipe the stored tank, so F8 has to be refused.
TEST_F(VorgaengeLager, LesefehlerZeigtLeereSeiteUndSpeichertNichtDarueber)
{
    tank(1, [](auto& s) { s.Bezeichnung = QStringLiteral("Erster"); });
    tank(2, [](auto& s) { s.Bezeichnung = QStringLiteral("Zweiter"); });
    laden();
    antworten({6, 6, 6});
    // The tank table cannot be read for a moment: the reader fails on the pick.
    sql(QStringLiteral("ALTER TABLE Lagerbehälter RENAME TO LB_weg"));
    w->Combo3(0)->setCurrentIndex(1);
    // The table is readable again before F8, so the save cannot fail for want of it. The refusal
    // has to come from the earlier failed read.
    sql(QStringLiteral("ALTER TABLE LB_weg RENAME TO Lagerbehälter"));
    EXPECT_EQ(text(w->Text3(1)), QString());
    EXPECT_EQ(w->Combo3(0)->currentText(), QStringLiteral("2"));
    meldungen.clear();

    QTest::keyClick(w->Text3(2), Qt::Key_F8);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Lagerbehälter 2 konnte nicht gespeichert werden !\r(siehe Protokoll)"));
    // The stored name survives, so nothing of the empty page was written.
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter WHERE MediumNr = 2")), QStringList({"Zweiter"}));
}

// Chamber 1 holds a battery count its record cannot: it is named once and left out of the
// list, chamber 2 is listed and shown, and F8 saves tank and chamber 2. A chamber that fails on
// its own pick refuses F8 only until a readable one is picked.
TEST_F(VorgaengeLager, UnlesbareKammerVerdecktDieAnderenNicht)
{
    tank(1, [](auto& s) { s.Bezeichnung = QStringLiteral("Erster"); });
    kammer(1, 1, QStringLiteral("Heizöl"));
    kammer(1, 2, QStringLiteral("Diesel"));
    kammer(1, 3, QStringLiteral("Benzin"));
    // A signed 16-bit field ends at 32767. The column accepts 40000, but the record cannot hold
    // it, so reading this row fails.
    sql(QStringLiteral("UPDATE LagerBKammern SET Batterie = 40000 WHERE MedienNr = 1"));
    laden();
    EXPECT_EQ(eintraege(w->Combo3(1)), QStringList({"2", "3"}));
    // With chamber 1 left out, chamber 2 is the first entry and is the one shown after loading.
    EXPECT_EQ(text(w->Text3(15)), QStringLiteral("Diesel"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle LagerBKammern, AZ ") + AZ
                                     + QStringLiteral(", Nr 1, MediumNr 1, MedienNr 1 konnte nicht gelesen werden: Die Spalte Batterie enthält "
                                                      "eine Zahl außerhalb ihres Bereichs (Überlauf): 40000"));

    // A tank number beyond 16 bits, stored by another program: named, never listed as -25536.
    sql(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung) VALUES ('") + AZ
        + QStringLiteral("', 1, 'L', 40000, 'Gross')"));
    meldungen.clear();
    laden();
    EXPECT_EQ(eintraege(w->Combo3(0)), QStringList({"1"}));
    // Two messages, because chamber 1 is still unreadable and is reported again. The tank list is
    // read first, so its message comes first.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ
                                     + QStringLiteral(", Nr 1, MediumNr 40000 konnte nicht gelesen werden: Die Spalte MediumNr enthält "
                                                      "eine Zahl außerhalb ihres Bereichs (Überlauf): 40000"));

    // Chamber 3 becomes unreadable after the list was filled: its pick is refused for saving.
    sql(QStringLiteral("UPDATE LagerBKammern SET Batterie = 40000 WHERE MedienNr = 3"));
    antworten({6, 6});
    // The list holds chambers 2 and 3, so index 1 is chamber 3.
    w->Combo3(1)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text3(15)), QString());
    meldungen.clear();
    f8_im_fokus();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Lagerbehälter 1 konnte nicht gespeichert werden !\r(siehe Protokoll)"));
    // The refused save left the chamber as it was, neither emptied nor with its 40000 cut down to
    // fit.
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienInhalt, Batterie FROM LagerBKammern WHERE MedienNr = 3")), QStringList({"Benzin|40000"}));

    // Back on chamber 2: read, and F8 saves again.
    w->Combo3(1)->setCurrentIndex(0);
    EXPECT_EQ(text(w->Text3(15)), QStringLiteral("Diesel"));
    meldungen.clear();
    f8_im_fokus();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Lagerbehälter 1 gespeichert !"));
    // Saving writes the tank and the chamber on show. Chambers 1 and 3 keep their contents and the
    // 40000.
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, MedienInhalt, Batterie FROM LagerBKammern ORDER BY MedienNr")),
              QStringList({"1|Heizöl|40000", "2|Diesel|0", "3|Benzin|40000"}));
}

TEST_F(VorgaengeLager, BearbeitenUndSpeichernVonTankUndKammer)
{
    tank(1, [](auto& s) {
        s.Pruefpflichtig = 2;
        s.Prueffrist = 60;
        s.WiedervorlageTyp = QStringLiteral("Alt");
    });
    kammer(1, 1, QStringLiteral("Heizöl"));
    kammer(1, 2, QStringLiteral("Diesel"));
    laden();
    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE Lagerbehälter SET WiedervorlageTyp = 'Neu'"));
    w->Combo3(1)->setCurrentIndex(1);

    // The interval emptied: it stores 0, no interval.
    eintippen(Lager, {{2, "O'Brien 7"}, {3, ""}});
    ankreuzen({w->Option3(3), w->Check3(11)});
    tippen(w->Text3(16), QStringLiteral("1500"));
    // Leaving the volume field is what formats 1500 as 1500,00 and copies it into the nominal
    // volume, field 24. Without the focus change neither would have happened before the save.
    w->Text3(17)->setFocus();
    QApplication::processEvents();
    zeigt(Lager, {{16, "1500,00"}, {24, "1500,00"}});
    bemerken(w->Text3(19), QStringLiteral("Bemerkung mit ' Hochkomma"));
    // The entries are added directly instead of through the selection list. The save joins their
    // item data, giving "3,7" in BehälterSchutz.
    w->ComboS(1)->addItem(QStringLiteral("Kathodenschutz"), 3);
    w->ComboS(1)->addItem(QStringLiteral("Schutzrohr"), 7);
    speichern_ergibt(w->Text3(2), QStringLiteral("Lagerbehälter 1 gespeichert !"),
                     QStringLiteral("SELECT Hersteller, Prüfpflichtig, Prüffrist, RohrleitungDE, MaßnahmeS, BehälterSchutz, "
                                    "Bemerkung, WiedervorlageTyp FROM Lagerbehälter"),
                     QStringList({"O´Brien 7|2|0|-1|1|3,7|Bemerkung mit ´ Hochkomma|Neu"}));
    // Only the chamber picked above has changed; chamber 1 keeps its zeros.
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, MedienInhalt, Rauminhalt, NennVolumen FROM LagerBKammern ORDER BY MedienNr")),
              QStringList({"1|Heizöl|0|0", "2|Diesel|1500|1500"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // A grouped volume as the page shows it passes the check and saves as the number it is.
    laden();
    w->Combo3(1)->setCurrentIndex(1);
    // The point here groups thousands. The check on leaving has to accept it, although it refuses
    // a typed "12.5", where the point would be a decimal sign.
    EXPECT_EQ(text(w->Text3(24)), QStringLiteral("1.500,00"));
    w->Text3(24)->setFocus();
    w->Text3(25)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.empty());
    QTest::keyClick(w->Text3(2), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT NennVolumen FROM LagerBKammern WHERE MedienNr = 2")), QStringList({"1500"}));
}

// The case is loaded with no tank at all, so there is no number a save could write to.
TEST_F(VorgaengeLager, SpeichernOhneTankOderAusserhalbDesBearbeitens)
{
    laden();
    ohne_anlage_speichern(QStringLiteral("Behälter-Nr"));
}

TEST_F(VorgaengeLager, PruefungenBeimVerlassen)
{
    tank(1);
    kammer(1, 1, QStringLiteral("Heizöl"));
    laden();
    // Digits alone are taken as day and month and get their points on leaving: 3112 becomes 31.12.
    datum_ergaenzt(Lager, 6, w->Text3(19), QStringLiteral("3112"), QStringLiteral("31.12."));
    EXPECT_TRUE(meldungen.empty());

    // Each value breaks a different rule: a letter in a number, a point in place of the decimal
    // comma, and a negative volume.
    falsch_verlassen(Lager, w->Text3(19),
                     {{3, "1a", "Eingabe Prüffrist alle:"}, {16, "12.5", "Eingabe Rauminhalt:"}, {14, "-3", "Eingabe cbm"}});
    // Leaving the remark goes to the tank list.
    bemerkung_verlassen(Lager, 19, 20);
}

TEST_F(VorgaengeLager, GefahrenstufeAusNennvolumenUndKlasse)
{
    tank(1);
    kammer(1, 1, QStringLiteral("Heizöl"));
    laden();
    // volumen and klasse are the input, vorher is the level already in the field, and stufe is the
    // level expected after leaving the class field.
    struct Fall {
        QString volumen, klasse, vorher, stufe;
    };
    // The limits belong to the lower level: in class 3, 0,22 gives A and 0,225 gives B; in class
    // 2, 10 gives B and 10,01 gives C. An empty volume counts as the smallest, A. An unknown class
    // empties the level, while an empty class leaves the old one. The "X" is no level, so a
    // calculation that did not run would show.
    const Fall faelle[] = {
        {"0,22", "3", "X", "A"},  {"0,225", "3", "X", "B"}, {"1", "3", "X", "B"},     {"1,05", "2", "X", "B"},
        {"10", "2", "X", "B"},    {"10,01", "2", "X", "C"}, {"1000", "2", "X", "D"},  {"1000,01", "1", "X", "C"},
        {"500", "4", "X", "D"},   {"", "2", "X", "A"},      {"5", "unbekannt", "B", ""}, {"5", "", "B", "B"},
    };
    for (const Fall& f : faelle) {
        // The fields are set under Maske_fuellen, as when a page is filled, and the flag is
        // lowered before the focus moves. The level is then worked out by the step into the class
        // field and out again.
        Module1::Maske_fuellen = true;
        Textfeld::Text_setzen(w->Text3(24), f.volumen);
        Textfeld::Text_setzen(w->Text3(17), f.klasse);
        Textfeld::Text_setzen(w->Text3(25), f.vorher);
        Module1::Maske_fuellen = false;
        w->Text3(17)->setFocus();
        w->Text3(25)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(text(w->Text3(25)), f.stufe) << f.volumen.toStdString() << " " << f.klasse.toStdString();
    }
    // A changed volume changes the level too, through the copy into the nominal volume.
    Module1::Maske_fuellen = true;
    Textfeld::Text_setzen(w->Text3(17), QStringLiteral("3"));
    Module1::Maske_fuellen = false;
    // The nominal volume still holds 5 from the last case. The copy replaces it with 50,00, and
    // the level follows to D. The nominal volume can then be changed on its own: 0,5 in class 3
    // lies between 0,22 and 1 and gives B.
    eingeben_und_verlassen(w->Text3(16), QStringLiteral("50"));
    zeigt(Lager, {{24, "50,00"}, {25, "D"}});
    eingeben_und_verlassen(w->Text3(24), QStringLiteral("0,5"));
    EXPECT_EQ(text(w->Text3(25)), QStringLiteral("B"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

TEST_F(VorgaengeLager, TypeAheadMitUmlautenUndKatalogen)
{
    // Tank 1 supplies the word that is completed while typing in tank 2, whose own designation is
    // empty.
    tank(1, [](auto& s) { s.Bezeichnung = QStringLiteral("Schütz"); });
    tank(2);
    sql(QStringLiteral("INSERT INTO Prüfer (Nr, Prüfer) VALUES (1, 'Übel & Söhne')"));
    Module1::Auto_Texteingabe = 1;
    laden();
    w->Combo3(0)->setCurrentIndex(1);

    // One small "s" is enough: the stored spelling with its capital replaces it, and the completed
    // rest "chütz" is left selected.
    tippen_ergibt(Lager, {{1, "s", "Schütz", "chütz"}});
    auto* e = static_cast<QLineEdit*>(w->Text3(1));
    // The next letter replaces the selected rest and is completed anew, so the text stays the same
    // while the selection shrinks to "hütz".
    tasten(e, QStringLiteral("c"));
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Schütz"));
    EXPECT_EQ(e->selectedText(), QStringLiteral("hütz"));

    // This field completes from the Prüfer catalogue, and a small "ü" finds the capital "Ü".
    tippen_ergibt(Lager, {{4, "üb", "Übel & Söhne"}});
    // The remark never completes; the window's tank record keeps its key.
    bemerken(w->Text3(19), QStringLiteral("S"));
    EXPECT_EQ(text(w->Text3(19)), QStringLiteral("S"));
    EXPECT_EQ(w->Behaelter_Satz.MediumNr, 2);

    // With the option off, the letter stays as typed, without completion or a change of case.
    Module1::Auto_Texteingabe = 0;
    tippen_ergibt(Lager, {{13, "s", "s"}});
}

TEST_F(VorgaengeLager, KalenderSchreibtInSeinFeld)
{
    tank(1, [](auto& s) { s.AufstellungDat = QStringLiteral("15.03.2004"); });
    laden();
    QCalendarWidget* k = w->MonthView1();
    // The designation is no date field, so a double click there opens nothing.
    QTest::mouseDClick(w->Text3(1), Qt::LeftButton);
    EXPECT_FALSE(k->isVisible());
    QTest::mouseDClick(w->Text3(6), Qt::LeftButton);
    ASSERT_TRUE(k->isVisible());
    EXPECT_EQ(k->selectedDate(), QDate(2004, 3, 15));
    // A second double click closes it, whichever field; Esc closes it too.
    QTest::mouseDClick(w->Text3(7), Qt::LeftButton);
    EXPECT_FALSE(k->isVisible());
    QTest::mouseDClick(w->Text3(7), Qt::LeftButton);
    ASSERT_TRUE(k->isVisible());
    // An empty date field opens the calendar on today's date. Closing it with Esc must not write
    // that date into the field.
    EXPECT_EQ(k->selectedDate(), QDate::currentDate());
    QTest::keyClick(k, Qt::Key_Escape);
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(text(w->Text3(7)), QString());

    // A picked day goes into the field it was opened for, also after a tab change.
    w->F4_Fenster3(4)->click();
    ASSERT_TRUE(k->isVisible());
    k->setSelectedDate(QDate(2004, 3, 20));
    // Lowered here so that the check at the end shows that the picked day itself marks the data as
    // changed.
    Vorgaenge::Daten_geaendert = false;
    w->SSTab1()->Tab_setzen(3);
    // setSelectedDate only moves the selection. The pick is the activated signal, emitted here
    // directly. The tab has changed by now, so the target field must have been remembered when the
    // calendar opened.
    k->activated(k->selectedDate());
    EXPECT_FALSE(k->isVisible());
    EXPECT_EQ(text(w->Text3(6)), QStringLiteral("20.03.2004"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

TEST_F(VorgaengeLager, NeuerTankUndNeueKammer)
{
    neu_nach_stillgelegter(Lager, tank, [] {
        kammer(1, 1, QStringLiteral("Heizöl"));
        kammer(1, 3, QStringLiteral("Diesel"));
    });
    // The new tank gets number 6 and comes with a chamber 1 of its own; the chambers of tank 1 are
    // not copied.
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, MedienNr FROM LagerBKammern WHERE MediumNr = 6")), QStringList({"6|1"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    neues_kind_nach_drei(Lager);

    // Without a stored case nothing is created.
    w->LabelNr()->clear();
    meldungen.clear();
    w->Medium1_neu(3)->click();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst einen Vorgang auswählen oder neu anlegen !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Lagerbehälter anlegen"));
}

TEST_F(VorgaengeLager, KammerLoeschen)
{
    tank(4);
    kammer(4, 1, QStringLiteral("A"));
    kammer(4, 2, QStringLiteral("B"));
    kammer(4, 3, QStringLiteral("C"));
    laden();
    w->Combo3(1)->setCurrentIndex(1);
    antworten({6});
    w->Medium2_del(3)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Soll die Lagerbehälter Kammer Nr. 2 gelöscht werden ?", "Lagerbehälter Nr. 4 gelöscht !"}));
    // Chamber numbers are not closed up after a delete: 1 and 3 remain, and the page goes to the
    // first of them.
    EXPECT_EQ(eintraege(w->Combo3(1)), QStringList({"1", "3"}));
    EXPECT_EQ(w->Combo3(1)->currentText(), QStringLiteral("1"));
    EXPECT_EQ(w->LabelCombo3(1)->text(), QStringLiteral(" / 2"));
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr FROM LagerBKammern ORDER BY 1")), QStringList({"1", "3"}));

    // Answer 7 declines the question, so both chambers stay.
    antworten({7});
    w->Medium2_del(3)->click();
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern")), QStringList({"2"}));
    meldungen.clear();

    // The row is removed behind the page's back and the case loaded again, leaving one chamber.
    // The delete is then refused at once, without asking.
    sql(QStringLiteral("DELETE FROM LagerBKammern WHERE MedienNr = 3"));
    laden();
    w->Medium2_del(3)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Die letzte Lagerbehälter Kammer kann nur mit dem kompletten Lagerbehälter gelöscht werden !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern")), QStringList({"1"}));
}

TEST_F(VorgaengeLager, TankLoeschenMitKammernUndPruefungen)
{
    tank(1);
    tank(2);
    kammer(2, 1, QStringLiteral("A"));
    kammer(1, 1, QStringLiteral("B"));
    // Both inspections of tank 2 must go with it, the one dated 1900-01-01 included. The "H" row
    // has the same number but another kind, and the last row belongs to tank 1; both must stay, so
    // the delete has to match kind and number.
    pruefung(QStringLiteral("L"), 2, QStringLiteral("2020-01-01"));
    pruefung(QStringLiteral("L"), 2, QStringLiteral("1900-01-01"));
    pruefung(QStringLiteral("H"), 2, QStringLiteral("2020-01-01"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("2020-01-01"));
    laden(false);
    w->Combo3(0)->setCurrentIndex(1);

    // F9 deletes also while the pages are locked; the case is read again.
    loeschen_mit_frage(Lager, 2, Loeschen::F9, {"1"}, {"1"});
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr FROM LagerBKammern")), QStringList({"1"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart, MedienNr FROM Überprüfung ORDER BY 1, 2")), QStringList({"H|2", "L|1"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeLager, SchutzlisteNurImBearbeitenPerF4)
{
    tank(1);
    laden(false);
    int gezeigt_mal = 0;
    {
        // The inner scopes end each watcher before the next starts, so an opened list is counted
        // once, by the watcher meant for it.
        Im_Fenster lauf([&](Fenster4*) { ++gezeigt_mal; });
        QTest::keyClick(w->ComboS(1), Qt::Key_F4);
        // Pending events are run while the watcher still exists, so a list that opened late would
        // be counted too.
        QApplication::processEvents();
    }
    EXPECT_EQ(gezeigt_mal, 0);
    w->Maske_bearbeiten(-1);
    {
        Im_Fenster lauf([&](Fenster4* f) {
            ++gezeigt_mal;
            EXPECT_EQ(f->windowTitle(), QStringLiteral("Schutzvorkehrungen"));
        });
        QTest::keyClick(w->ComboS(1), Qt::Key_F4);
    }
    EXPECT_EQ(gezeigt_mal, 1);
}

} // namespace

namespace {

// A tank may have no chamber. Saving it must then write the tank alone and must not create an
// empty chamber row.
TEST_F(VorgaengeLager, TankOhneKammerSpeichertNurDenTank)
{
    tank(1);
    laden();
    tippen(w->Text3(1), QStringLiteral("Roth"));
    speichern_ergibt(w->Text3(1), QStringLiteral("Lagerbehälter 1 gespeichert !"),
                     QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter"),
                     QStringList({"Roth"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern")), QStringList({"0"}));
}

TEST_F(VorgaengeLager, VorgangAusDerListeLaedtDenFallImLesemodus)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    tank(1, [](auto& s) { s.Hersteller = QStringLiteral("A-1"); });
    {
        // Built by hand because this tank belongs to case 2, whereas the tank helper writes to
        // case 1. Satz_leeren comes first so that the fields not set here are empty rather than
        // undefined.
        Lagerbehaelter::Satz_Lagerbehaelter s;
        Lagerbehaelter::Satz_leeren(s);
        s.AZ = AZ;
        s.Nr = 2;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = 3;
        s.Hersteller = QStringLiteral("B-2");
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    }
    laden();
    // The watcher has to exist before F4 is pressed, because it acts inside the list that the key
    // opens. It takes the row with manufacturer B-2, which belongs to the other case.
    Im_Fenster lauf(zum_fall(QStringLiteral("B-2")));
    QTest::keyClick(w->Text3(2), Qt::Key_F4);
    EXPECT_TRUE(lauf.gezeigt);
    // The window must now show case 2 with tank 3, not tank 1 of the case it was opened with.
    im_fall_2(Lager, QStringLiteral("3"), w->Text3(2), QStringLiteral("B-2"));
}

} // namespace
