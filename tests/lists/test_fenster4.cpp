// The selection window in its list role, driven by keys and mouse.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "lists/Fenster4_Hilfen.h"
#include "support/Umgebung.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Fenster4_Hilfen;

namespace {

// One row of the test list as text, in the grid's column order 0 to 3. The literals are UTF-8 and
// liste() converts them, so an umlaut as in "Köln" survives.
struct Stadt {
    const char* nr;
    const char* name;
    const char* az;
    const char* datum;
};

// The values make typed order differ from plain text order: "aachen" is lower case, "1.234" counts
// as 1234, and the dates span three years. nr must stay the row's place counted from 1, since the
// header sort test looks a name up as Staedte[nr - 1].
const std::vector<Stadt> Staedte = {
    {"1", "Bonn", "10", "02.01.2024"},
    {"2", "aachen", "9", "15.12.2023"},
    {"3", "Abenberg", "100", "01.02.2023"},
    {"4", "Köln", "1.234", "30.06.2023"},
    {"5", "Abensberg", "25", "01.01.2025"},
};

// Fills the window through the same calls the selection procedures use, and clears the window and
// the hooks after each test, because both outlive the test body.
class Fenster4Test : public Umgebung {
protected:
    // The window goes first, while the hooks it may call are still set. The hooks are then emptied
    // because the tests' lambdas capture local variables by reference, and those are gone once the
    // test body has ended.
    void TearDown() override
    {
        Fenster4::Entladen();
        QApplication::processEvents();
        Module1::Vorgang_Speicherfrage = {};
        Module1::Schutz_Liste_laden = {};
        Plattform::Druckereinrichtung_setzen({});
        Umgebung::TearDown();
    }

    // Fills the window as the selection procedures do and shows it (not modal).
    Fenster4* liste(const std::vector<Stadt>& zeilen = Staedte, const QString& titel = QStringLiteral(" Städte "))
    {
        Fenster4* f = Fenster4::Instanz();
        f->FensterUeberSchrift(fenster.get(), titel);
        f->FensterBeschriftung(0, QStringLiteral("Nr"), 4);
        f->FensterBeschriftung(1, QStringLiteral(" Stadt "), 20);
        f->FensterBeschriftung(2, QStringLiteral("AZ"), 8);
        f->FensterBeschriftung(3, QStringLiteral("Datum"), 10);
        // Column 1, the name, is the one typed text is compared with until a click picks another
        // column.
        f->SuchePos(1);
        Datenbank::Zeilen_Zaehler = 1;
        for (const Stadt& s : zeilen) {
            f->FensterInhalt(0, QString::fromUtf8(s.nr));
            // The added blanks let the first test see that a cell's trailing blanks are dropped:
            // "Bonn   " is read back as "Bonn".
            f->FensterInhalt(1, QString::fromUtf8(s.name) + QStringLiteral("   "));
            f->FensterInhalt(2, QString::fromUtf8(s.az));
            f->FensterInhalt(3, QString::fromUtf8(s.datum));
            // Called after the last row too, so Zeile ends one past the data: five cities leave it
            // at 6 while the grid keeps 5 rows.
            f->PosPlus();
        }
        // Shown without an event loop of its own, so the test goes on at once; tests that need the
        // modal showing hide the window again first.
        f->show();
        return f;
    }

    // Reads a column from top to bottom in the order the grid has now. It starts at row 1 because
    // row 0 is the header.
    static QStringList spalte(Fenster4* f, int s)
    {
        QStringList l;
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) l << f->Grid1()->text(z, s);
        return l;
    }
};

TEST_F(Fenster4Test, FillingSetsCaptionColumnsRowsAndSharedCounters)
{
    // Set to a value other than 0 so that the check for 0 below proves that filling the list
    // resets it.
    Datenbank::Daten_Ende = -1;
    Fenster4* f = liste();
    EXPECT_TRUE(Module1::Maske_fuellen);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Städte"));
    EXPECT_EQ(f->Grid1()->zeilen(), 5);
    // Four columns were captioned, yet 3 is expected: spalten() gives the highest column index,
    // not the number of columns.
    EXPECT_EQ(f->Grid1()->spalten(), 3);
    EXPECT_EQ(f->Grid1()->text(0, 1), QStringLiteral("Stadt"));
    EXPECT_EQ(f->Grid1()->text(1, 1), QStringLiteral("Bonn"));   // trailing blanks go
    EXPECT_EQ(Module1::Ausgabe_Zeile_max, 5);
    EXPECT_EQ(f->Zeile, 6);
    EXPECT_EQ(Module1::Spalten_Breiten[1], 20);
    EXPECT_EQ(Module1::Spalten_Breiten[3], 10);
    // The column after the last captioned one has width 0.
    EXPECT_EQ(Module1::Spalten_Breiten[4], 0);
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    EXPECT_FALSE(f->Command9()->isVisible());
    EXPECT_FALSE(f->Command4()->isVisible());

    // A new list starts from one column and one row, with the caller's caption for a blank title.
    f->FensterUeberSchrift(fenster.get(), QStringLiteral("   "));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Test"));
    f->Grid1()->fuellen_beenden();
    EXPECT_EQ(f->Grid1()->zeilen(), 1);
    EXPECT_EQ(f->Grid1()->spalten(), 1);
    EXPECT_EQ(Module1::Ausgabe_Zeile_max, 1);
}

TEST_F(Fenster4Test, OkAtOnceTakesTheFirstRowInTheModalShowing)
{
    Fenster4* f = liste();
    // liste() has already shown the window without a loop; hiding it lets modal() show it anew
    // through Anzeigen().
    f->hide();
    modal(f, [f] { QTest::mouseClick(f->Command1(), Qt::LeftButton); });
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    // No cell was clicked before OK, so the choice falls on the first data row.
    EXPECT_EQ(f->CursorPos(1), QStringLiteral("Bonn"));
    EXPECT_EQ(f->CursorPos(0), QStringLiteral("1"));
    EXPECT_EQ(Fenster4::geladen(), f);   // only hidden: the caller still reads the grid
    EXPECT_TRUE(Module1::Maske_fuellen);
    Fenster4::Entladen();
    // Hiding alone leaves the flag set; it is the unloading that clears it.
    EXPECT_FALSE(Module1::Maske_fuellen);
    EXPECT_EQ(Fenster4::geladen(), nullptr);
}

// The typed "k" moves the choice to "Köln" in row 4, whatever the case, and Enter then acts like
// the OK button, so the row found is taken and not the first one.
TEST_F(Fenster4Test, EnterInTheSearchBoxIsOk)
{
    Fenster4* f = liste();
    f->hide();
    modal(f, [f] {
        f->Text1()->setFocus();
        QTest::keyClicks(f->Text1(), QStringLiteral("k"));
        QTest::keyClick(f->Text1(), Qt::Key_Return);
    });
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    EXPECT_EQ(f->CursorPos(1), QStringLiteral("Köln"));
}

// The single row shown is blank, not data, but OK still accepts it without a message. A caller
// therefore gets status 1 with an empty text and can't take the status alone as proof of a choice.
TEST_F(Fenster4Test, AnEmptyListShowsOneRowAndOkGivesAnEmptyChoice)
{
    Fenster4* f = liste({});
    EXPECT_EQ(f->Grid1()->zeilen(), 1);
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    EXPECT_EQ(f->CursorPos(1), QString());
}

TEST_F(Fenster4Test, DoubleClickOnADataRowTakesItAndHides)
{
    Fenster4* f = liste();
    // The click lands in column 2 while the name is read from column 1: the double-click chooses
    // the row, and CursorPos picks the column from it.
    zelle_klicken(f, 4, 2, true);
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(f->CursorPos(1), QStringLiteral("Köln"));
}

// All three ways out must end the same: status 2, the fill flag cleared and no window loaded.
// Unlike OK, which only hides, they unload the window, so f must not be used after weg(f).
TEST_F(Fenster4Test, CancelCloseBoxAndEscUnloadWithStatusTwo)
{
    const std::vector<std::pair<const char*, std::function<void(Fenster4*)>>> wege = {
        {"Abbrechen", [](Fenster4* f) { QTest::mouseClick(f->Command2(), Qt::LeftButton); }},
        {"Esc", [](Fenster4* f) { QTest::keyClick(f->Text1(), Qt::Key_Escape); }},
        {"close box", [](Fenster4* f) { f->close(); }},
    };
    for (const auto& [name, weg] : wege) {
        // Starting from 1 shows that leaving the window really writes the 2 and that an old
        // acceptance can't pass for a new one.
        Module1::Auswahl_Status = 1;   // left over from an earlier list
        Fenster4* f = liste();
        weg(f);
        EXPECT_EQ(Module1::Auswahl_Status, 2) << name;
        EXPECT_FALSE(Module1::Maske_fuellen) << name;
        EXPECT_EQ(Fenster4::geladen(), nullptr) << name;
        QApplication::processEvents();
        Fenster4::Entladen();   // the caller's unload finds nothing left
    }
}

TEST_F(Fenster4Test, HeaderClickSortsAscendingAndDoubleClickDescendingByType)
{
    // doppelt sends a single click and then a double-click, so the descending cases go through the
    // ascending sort first.
    struct Fall {
        int spalte;
        bool doppelt;
        QStringList erwartet;
    };
    // Names sort without regard to case, so "aachen" precedes "Abenberg". Numbers sort by value:
    // as text "1.234" would come before "10", here it is last. Dates sort by year, month and day,
    // so 30.06.2023 precedes 15.12.2023 although 30 is greater than 15.
    const std::vector<Fall> faelle = {
        {1, false, {"aachen", "Abenberg", "Abensberg", "Bonn", "Köln"}},
        {1, true, {"Köln", "Bonn", "Abensberg", "Abenberg", "aachen"}},
        {2, false, {"9", "10", "25", "100", "1.234"}},
        {3, false, {"01.02.2023", "30.06.2023", "15.12.2023", "02.01.2024", "01.01.2025"}},
        {3, true, {"01.01.2025", "02.01.2024", "15.12.2023", "30.06.2023", "01.02.2023"}},
    };
    for (const Fall& fall : faelle) {
        Fenster4* f = liste();
        // Any leftover search text will do; the sort has to empty the box, as the text belonged to
        // the earlier order.
        f->Text1()->setText(QStringLiteral("x"));
        zelle_klicken(f, 0, fall.spalte, fall.doppelt);
        EXPECT_EQ(spalte(f, fall.spalte), fall.erwartet) << fall.spalte << fall.doppelt;
        EXPECT_TRUE(f->Text1()->text().isEmpty());
        // The second condition accepts a run in which no widget of the application holds the
        // focus.
        EXPECT_TRUE(f->Text1()->hasFocus() || QApplication::focusWidget() == nullptr);
        // The active cell stays in the header after a sort, so no data row is chosen yet.
        EXPECT_EQ(f->Grid1()->aktive_zeile(), 0);
        // The row number moved with its row.
        for (int z = 1; z <= 5; ++z)
            EXPECT_EQ(f->Grid1()->text(z, 1), QString::fromUtf8(Staedte[static_cast<size_t>(f->Grid1()->text(z, 0).toInt() - 1)].name));
        Fenster4::Entladen();
    }
}

TEST_F(Fenster4Test, SortButtonsSortByTheActiveColumnKeepingRowNumbers)
{
    Fenster4* f = liste();
    // The buttons have no column of their own; this click makes column 2 the one they sort by.
    zelle_klicken(f, 2, 2);
    QTest::mouseClick(f->Command6(), Qt::LeftButton);
    EXPECT_EQ(spalte(f, 2), (QStringList{"1.234", "100", "25", "10", "9"}));
    // The numbers travel with their rows: 1.234 is row 4 of the source, 100 is 3, 25 is 5, 10 is 1
    // and 9 is 2. Command5 then gives exactly the reverse.
    EXPECT_EQ(spalte(f, 0), (QStringList{"4", "3", "5", "1", "2"}));
    QTest::mouseClick(f->Command5(), Qt::LeftButton);
    EXPECT_EQ(spalte(f, 0), (QStringList{"2", "1", "5", "3", "4"}));
    EXPECT_TRUE(f->Text1()->text().isEmpty());
}

TEST_F(Fenster4Test, IncrementalSearchHighlightsFirstMatchFromTheTop)
{
    Fenster4* f = liste();
    f->Text1()->setFocus();
    QTest::keyClicks(f->Text1(), QStringLiteral("a"));
    EXPECT_EQ(f->Zeile, 2);   // "aachen"
    QTest::keyClicks(f->Text1(), QStringLiteral("B"));
    // The box now holds "aB". Rows 3 and 5 both begin with it when case is ignored, and the upper
    // one wins.
    EXPECT_EQ(f->Zeile, 3);   // "Abenberg", the first from the top beginning with "ab"
    EXPECT_EQ(f->Markierung_Zeile, 3);
    EXPECT_EQ(f->Markierung_Spalte, 1);
    const auto* m = f->Grid1()->modell();
    // The model counts data rows from 0 and has no header row, so grid row 3 is model row 2.
    EXPECT_EQ(m->data(m->index(2, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    QTest::keyClicks(f->Text1(), QStringLiteral("x"));   // no row continues: the highlight stays
    EXPECT_EQ(f->Zeile, 3);
    EXPECT_EQ(f->Markierung_Zeile, 3);
    // The text "aBx" matches nothing, yet OK takes the row still highlighted.
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(f->CursorPos(1), QStringLiteral("Abenberg"));

    // A click into another column makes it the search column.
    Fenster4::Entladen();
    Fenster4* g = liste();
    zelle_klicken(g, 1, 3);
    EXPECT_EQ(g->Suchspalte, 3);
    QTest::keyClicks(g->Text1(), QStringLiteral("30"));
    // "30" is the start of "30.06.2023" in row 4, which only a search in the date column can find.
    EXPECT_EQ(g->Zeile, 4);
}

// The header click leaves the active cell in the header, where OK alone would only bring a
// message. The search moves it to a data row, so Enter is accepted.
TEST_F(Fenster4Test, TypingSearchesTheSortedColumnAndAnApostropheFindsTheStoredAccent)
{
    Fenster4* f = liste({{"1", "O´Hara", "3", ""}, {"2", "Berg", "1", ""}, {"3", "Otto", "2", ""}});
    // Sorted by name through its header: an apostrophe typed finds the name stored with "´".
    zelle_klicken(f, 0, 1);
    EXPECT_EQ(f->Suchspalte, 1);
    QTest::keyClicks(f->Text1(), QStringLiteral("o'h"));
    QTest::keyClick(f->Text1(), Qt::Key_Return);
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    EXPECT_EQ(f->CursorPos(1), QStringLiteral("O´Hara"));
}

TEST_F(Fenster4Test, OkOrVorgangWithoutADataRowAsksForADoubleClickAndStaysOpen)
{
    // Both buttons must refuse in the same way, so the test runs once for each through a pointer
    // to its accessor.
    for (QPushButton* (Fenster4::*knopf)() const : {&Fenster4::Command1, &Fenster4::Command9}) {
        // The list of messages is shared by both passes; without clearing it the second would
        // count two.
        meldungen.clear();
        Module1::Auswahl_Status = 0;
        Fenster4* f = liste();
        // A plain list keeps this button hidden, so it is shown by hand to be clickable.
        f->Command9()->show();
        zelle_klicken(f, 0, 1);   // a header cell becomes the active cell
        QTest::mouseClick((f->*knopf)(), Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte durch Doppelklick ein Filterkriterium auswählen \n oder über Abbrechen beenden !"));
        EXPECT_EQ(meldungen[0].stil, 64);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Auswahl Filterkriterium"));
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Module1::Auswahl_Status, 0);
        EXPECT_FALSE(Module1::Vorgang_gewaehlt);
        Fenster4::Entladen();
    }
}

// The case shown is settled before the row is taken: while its changes stand (Esc, a failed
// save), the list stays open and no case is chosen.
TEST_F(Fenster4Test, VorgangOffersToSaveTheCaseFirstAndTakesTheRowOnlyWhenSettled)
{
    for (const bool erledigt : {false, true}) {
        SCOPED_TRACE(erledigt);
        bool gefragt = false;
        // The hook's answer decides whether the row may be taken. The check inside it pins the
        // order: the question comes before Vorgang_gewaehlt is set.
        Module1::Vorgang_Speicherfrage = [&] {
            gefragt = true;
            EXPECT_FALSE(Module1::Vorgang_gewaehlt);
            return erledigt;
        };
        Fenster4* f = liste();
        f->Command9()->show();
        zelle_klicken(f, 5, 1);
        QTest::mouseClick(f->Command9(), Qt::LeftButton);
        EXPECT_TRUE(gefragt);
        EXPECT_EQ(Module1::Vorgang_gewaehlt, erledigt);
        EXPECT_EQ(f->isVisible(), !erledigt);
        EXPECT_EQ(Module1::Auswahl_Status, erledigt ? 1 : 0);
        if (erledigt) EXPECT_EQ(f->CursorPos(1), QStringLiteral("Abensberg"));
        Fenster4::Entladen();
        // These globals are put back by hand so that a choice made in one pass isn't taken for one
        // made later.
        Module1::Vorgang_gewaehlt = false;
        Module1::Auswahl_Status = 0;
    }
}

TEST_F(Fenster4Test, MultipleChoiceTicksByDoubleClickAndOkRebuildsTheTargetList)
{
    // The target number set here must come back as the hook's argument when OK is pressed.
    Module1::Auswahl_Schutz_Ziel = 3;
    Module1::Auswahl_Mehrfach = true;
    int16_t ziel = 0;
    QStringList angehakt;
    // Runs during OK, while the window is still loaded, and reads the ticks from the grid as the
    // text "1" in column 2.
    Module1::Schutz_Liste_laden = [&](int16_t z) {
        ziel = z;
        Fenster4* f = Fenster4::geladen();
        for (int r = 1; r <= f->Grid1()->zeilen(); ++r)
            if (f->Grid1()->text(r, 2) == QLatin1String("1")) angehakt << f->Grid1()->text(r, 1);
    };
    Fenster4* f = Fenster4::Instanz();
    f->FensterUeberSchrift(fenster.get(), QStringLiteral("Schutzvorkehrungen"));
    f->FensterBeschriftung(1, QStringLiteral("Schutzvorkehrung"), 30);
    f->FensterBeschriftung(2, QStringLiteral("Auswahl"), 6);
    const QStringList werte = {"Auffangwanne", "Leckanzeige", "Doppelwand"};
    for (const QString& w : werte) {
        f->FensterInhalt(1, w);
        f->FensterInhalt(2, QStringLiteral("0"), 10, 2);
        f->PosPlus();
    }
    f->show();
    // With multiple choice a double-click on the name switches the tick in column 2 and leaves the
    // window open, where a single choice would take the row and hide it.
    zelle_klicken(f, 2, 1, true);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Grid1()->text(2, 2), QStringLiteral("1"));
    EXPECT_TRUE(f->Grid1()->haken(2, 2));
    zelle_klicken(f, 3, 1, true);
    zelle_klicken(f, 2, 1, true);   // ticked again: unticked
    EXPECT_EQ(f->Grid1()->text(2, 2), QStringLiteral("0"));
    QTest::mouseClick(f->Command1(), Qt::LeftButton);
    EXPECT_EQ(ziel, 3);
    // Row 2 was ticked and unticked, row 3 ticked once, so only "Doppelwand" is left.
    EXPECT_EQ(angehakt, QStringList{"Doppelwand"});
    EXPECT_EQ(Module1::Auswahl_Status, 1);
    EXPECT_FALSE(f->isVisible());
}

TEST_F(Fenster4Test, NoteOnDecommissionedInstallationsFollowsTheOptionAndThePage)
{
    // Pages 0 and 1 share the general wording, 2 to 6 name their kind, and 7 adds nothing to the
    // fixed beginning.
    const std::vector<std::pair<int16_t, QString>> faelle = {
        {0, " Anlagen !"}, {1, " Anlagen !"}, {2, " Lagerbehälter-Anlagen !"}, {3, " Abfüll-Anlagen !"},
        {4, " HBV-Anlagen !"}, {5, " Rohrleitung-Anlagen !"}, {6, " Abscheider-Anlagen !"}, {7, ""}};
    Module1::Suche_ohne_Stillgelegte = 1;
    Module1::Auswahl_Katalogart = 1;   // a catalogue list shows it too
    for (const auto& [seite, text] : faelle) {
        // Must be set before liste(), which builds and shows the window with the note already in
        // place.
        Module1::Suche_Seite = seite;
        Fenster4* f = liste();
        EXPECT_TRUE(f->Label2()->isVisible()) << seite;
        EXPECT_EQ(f->Label2()->text(), QStringLiteral("Auswahl ohne stillgelegte") + text) << seite;
        EXPECT_TRUE(f->Command4()->isVisible());
        EXPECT_TRUE(f->Command8()->isVisible());
        EXPECT_TRUE(f->Command10()->isVisible());
        Fenster4::Entladen();
    }
    Module1::Suche_ohne_Stillgelegte = 0;
    // Page and catalogue settings are unchanged from the loop, so the hidden note is due to the
    // option alone.
    EXPECT_FALSE(liste()->Label2()->isVisible());
}

TEST_F(Fenster4Test, ThemeOtherThanStandardColoursTheCells)
{
    // The bytes run blue, green, red: 80, FF, FF means red FF, green FF, blue 80, the colour
    // expected below.
    Module1::Farbe_Combo = 0x80FFFF;   // &H00BBGGRR
    const auto* m = liste()->Grid1()->modell();
    EXPECT_FALSE(m->data(m->index(1, 1), Qt::BackgroundRole).isValid());
    // The theme is tried on a new window, and the model pointer is fetched again because the old
    // one belonged to the unloaded window.
    Fenster4::Entladen();
    Module1::Thema_Name = QStringLiteral("Wasser");
    m = liste()->Grid1()->modell();
    EXPECT_EQ(m->data(m->index(1, 1), Qt::BackgroundRole).value<QColor>(), QColor(0xFF, 0xFF, 0x80));
}

TEST_F(Fenster4Test, F1OnTheButtonsShowsTheWindowsHelpButNotInTheSearchBox)
{
    Fenster4* f = liste();
    f->Text1()->setFocus();
    QTest::keyClick(f->Text1(), Qt::Key_F1);
    // Checked before the button's F1, since that sets the value to 18 and would hide a wrong
    // reaction of the search box.
    EXPECT_EQ(Module1::Hilfe_Kontext, 0);
    QTest::keyClick(f->Command3(), Qt::Key_F1);
    EXPECT_EQ(Module1::Hilfe_Kontext, 18);
}

TEST_F(Fenster4Test, PrintButtonPrintsTheListAtOnce)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("liste.pdf"));
    // Sends the output to a PDF file, so that the test needs no printer and can look at the
    // result.
    Plattform::Druckereinrichtung_setzen([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pfad);
    });
    std::vector<Stadt> viele;
    // The five cities repeated thirty times, enough rows to need more than one page.
    for (int i = 0; i < 150; ++i) viele.push_back(Staedte[static_cast<size_t>(i % 5)]);
    Fenster4* f = liste(viele);
    QTest::mouseClick(f->Command3(), Qt::LeftButton);
    QFile pdf(pfad);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the binary file can be searched as text.
    const QString inhalt = QString::fromLatin1(pdf.readAll());
    EXPECT_TRUE(inhalt.startsWith(QStringLiteral("%PDF")));
    // Counts the page objects; the lookahead leaves out "/Pages", the node that holds the page
    // tree.
    EXPECT_GE(inhalt.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 2);
    EXPECT_TRUE(f->isVisible());
}

} // namespace
