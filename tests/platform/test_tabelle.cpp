// The grid: filling, sorting by type, search, check cells, editing, removal, printing.
#include "platform/Tabelle.h"
#include "support/Umgebung.h"
#include "printing/Pdf_Hilfen.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QHeaderView>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using Plattform::Tabelle;
using Plattform::Zellart;

namespace {

// Gives each test a fresh grid and the means to fill it and read it back. Two ways of counting
// meet in the tests: the grid's own calls count data rows from 1, with row 0 as the header, while
// its Qt model counts them from 0. Columns are the same in both, column 0 being the row-header
// column, so the cell text(3, 4) is model index (2, 4).
class TabelleTest : public Umgebung {
protected:
    void SetUp() override
    {
        // The base's environment comes first, so the grid is built inside it; TearDown goes the
        // opposite way.
        Umgebung::SetUp();
        tabelle = std::make_unique<Tabelle>();
        tabelle->resize(600, 400);
    }
    void TearDown() override
    {
        // GoogleTest destroys the fixture only after TearDown, so without this reset the grid
        // would outlive the environment the base takes down next.
        tabelle.reset();
        Umgebung::TearDown();
    }

    // Rows as (column 0, column 1, column 2).
    void fuellen(const std::vector<std::array<QString, 3>>& zeilen)
    {
        // Tests fill the same grid several times, some in a loop; emptying it first keeps rows of
        // a longer earlier list from staying below a shorter one.
        tabelle->leeren();
        tabelle->fuellen_beginnen();
        tabelle->kopf_setzen(1, QStringLiteral("Eins"));
        tabelle->kopf_setzen(2, QStringLiteral("Zwei"));
        int z = 1;
        for (const auto& r : zeilen) {
            // Empty strings are written too. In column 0 an empty text still lets the model show
            // the row's own number.
            for (int s = 0; s < 3; ++s) tabelle->text_setzen(z, s, r[static_cast<size_t>(s)]);
            ++z;
        }
        tabelle->fuellen_beenden();
    }

    QStringList spalte(int s) const
    {
        QStringList l;
        // Reads through text(), which gives what was written. The model's display text would
        // differ in column 0, where a blank cell shows the row number.
        for (int z = 1; z <= tabelle->zeilen(); ++z) l << tabelle->text(z, s);
        return l;
    }

    // Counts the page objects in the raw bytes of the file. Returns -1 for a file that can't be
    // read or isn't a PDF, which can't be mistaken for a number of pages.
    static int seiten_im_pdf(const QString& pfad)
    {
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        const QByteArray b = f.readAll();
        if (!b.startsWith("%PDF")) return -1;
        // The look-ahead keeps "/Type /Pages", the node of the page tree, out of the count.
        // Latin-1 turns each byte into one character, so binary data between the objects does no
        // harm.
        return static_cast<int>(QString::fromLatin1(b).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
    }

    // Held by pointer so that SetUp and TearDown decide its lifetime, between those of the base.
    std::unique_ptr<Tabelle> tabelle;
};

TEST_F(TabelleTest, NewGridHasOneColumnAndOneEmptyRowAndGrowsAsCellsAreWritten)
{
    tabelle->leeren();
    EXPECT_EQ(tabelle->zeilen(), 1);
    EXPECT_EQ(tabelle->spalten(), 1);
    // One write far outside grows the grid to 3 rows and 4 columns. The model's column count
    // includes the row-header column, hence 5 there.
    tabelle->text_setzen(3, 4, QStringLiteral("x"));
    EXPECT_EQ(tabelle->zeilen(), 3);
    EXPECT_EQ(tabelle->spalten(), 4);
    EXPECT_EQ(tabelle->modell()->rowCount(), 3);
    EXPECT_EQ(tabelle->modell()->columnCount(), 5);
    EXPECT_EQ(tabelle->text(3, 4), QStringLiteral("x"));
    // Row 2 exists only because row 3 was written; its cells read as empty.
    EXPECT_EQ(tabelle->text(2, 4), QString());
    EXPECT_EQ(tabelle->text(99, 1), QString());   // outside: empty, no crash
}

TEST_F(TabelleTest, RowHeaderColumnShowsOwnRowNumbersWhereNothingWasWritten)
{
    // The first row leaves column 0 blank and so shows "1"; the second has its own text there,
    // which takes the place of the number "2".
    fuellen({{"", "a", ""}, {"neu", "b", ""}});
    const auto* m = tabelle->modell();
    EXPECT_EQ(m->data(m->index(0, 0), Qt::DisplayRole).toString(), QStringLiteral("1"));
    EXPECT_EQ(m->data(m->index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("neu"));
    EXPECT_EQ(m->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Eins"));
}

TEST_F(TabelleTest, SortComparesByWhatTheColumnHolds)
{
    // One column's texts before and after a sort; the name appears in the message when a case
    // fails.
    struct Fall {
        const char* name;
        QStringList werte;
        bool aufsteigend;
        QStringList erwartet;
    };
    // The column as a whole decides how it is compared. With numbers only, "1.234,5" is 1234.5 and
    // comes after 100; one "x" among them makes all of them text, and "10" comes before "9". The
    // 31st of February is no date, so that column is text as well. Blank cells don't change the
    // type and come last in both directions.
    const std::vector<Fall> faelle = {
        {"numbers", {"10", "9", "1.234,5", "-2", "100"}, true, {"-2", "9", "10", "100", "1.234,5"}},
        {"numbers descending", {"10", "9", "", "100"}, false, {"100", "10", "9", ""}},
        {"dates", {"02.01.2024", "15.12.2023", "01.02.2023", ""}, true, {"01.02.2023", "15.12.2023", "02.01.2024", ""}},
        {"text ignoring case", {"beta", "Alpha", "gamma", "Älter"}, true, {"Alpha", "Älter", "beta", "gamma"}},
        {"mixed text", {"10", "9", "x"}, true, {"10", "9", "x"}},
        {"numbers in several forms", {"-0012", "3,5", "7", "+4", " 2 "}, true, {"-0012", " 2 ", "3,5", "+4", "7"}},
        {"dates in several forms", {"2023-03-01", "1.2.2023", "15.01.2023", " 01.01.2023 "}, true,
         {" 01.01.2023 ", "15.01.2023", "1.2.2023", "2023-03-01"}},
        {"numbers and a date are text", {"5", "01.01.2023", "3"}, true, {"01.01.2023", "3", "5"}},
        {"a date and a number are text", {"01.01.2023", "5", "3"}, true, {"01.01.2023", "3", "5"}},
        {"no calendar date is text", {"31.02.2023", "01.01.2023"}, true, {"01.01.2023", "31.02.2023"}},
    };
    for (const Fall& f : faelle) {
        std::vector<std::array<QString, 3>> zeilen;
        // Column 0 and column 2 both carry the row's number before the sort, which lets the check
        // below tell where each row came from.
        for (int i = 0; i < f.werte.size(); ++i)
            zeilen.push_back({QString::number(i + 1), f.werte[i], QStringLiteral("r") + QString::number(i + 1)});
        fuellen(zeilen);
        tabelle->sortieren(1, f.aufsteigend);
        EXPECT_EQ(spalte(1), f.erwartet) << f.name;
        // Each row moves whole: row number and the other column stay with their value.
        for (int z = 1; z <= tabelle->zeilen(); ++z) {
            // The number the row had before the sort. In the first case "-2" was row 4, so after
            // sorting row 1 has to read "4", "-2", "r4".
            const int alt = tabelle->text(z, 0).toInt();
            EXPECT_EQ(tabelle->text(z, 1), f.werte[alt - 1]) << f.name;
            EXPECT_EQ(tabelle->text(z, 2), QStringLiteral("r") + QString::number(alt)) << f.name;
        }
    }
}

TEST_F(TabelleTest, SortKeepsCellTypesAndColumnWidthsWithTheRows)
{
    // The second row sorts before the first, so the sort is bound to swap them.
    fuellen({{"1", "b", "0"}, {"2", "a", "1"}});
    tabelle->zellart_setzen(2, 2, Zellart::Haken);
    // The width is given in characters, not pixels: the last check wants more than 19 average
    // characters. A width of 0 hides the column.
    tabelle->spaltenbreite_setzen(1, 20);
    tabelle->spaltenbreite_setzen(2, 0);
    // Taken in pixels before the sort, to compare with the width after it.
    const int breite = tabelle->columnWidth(1);
    tabelle->sortieren(1, true);
    EXPECT_EQ(tabelle->text(1, 0), QStringLiteral("2"));
    // The check type was set on row 2, the row with "a"; that row is now the first, and the type
    // has to come along instead of staying at row 2.
    EXPECT_EQ(tabelle->zellart(1, 2), Zellart::Haken);
    EXPECT_EQ(tabelle->zellart(2, 2), Zellart::Text);
    EXPECT_EQ(tabelle->columnWidth(1), breite);
    EXPECT_TRUE(tabelle->isColumnHidden(2));
    EXPECT_GT(breite, tabelle->fontMetrics().averageCharWidth() * 19);
}

TEST_F(TabelleTest, ColumnsFitTheirWidestTextOrHeaderUpToTheLimit)
{
    struct Fall {
        const char* name;
        QString kopf;
        QStringList texte;
    };
    const std::vector<Fall> faelle = {
        // Fewer characters, yet wider: the character count alone would pick the wrong text.
        {"breite Zeichen", QStringLiteral("K"), {QStringLiteral("iiiiiiiiiiiiiiiiii"), QStringLiteral("WWWWWWWWWW"), QStringLiteral("ab")}},
        {"jenseits Latin-1", QStringLiteral("K"), {QStringLiteral("abc"), QStringLiteral("ΩΩΩΩΩΩΩΩΩΩΩΩ"), QStringLiteral("Müller")}},
        {"Kopf", QStringLiteral("Eine sehr lange Überschrift"), {QStringLiteral("x"), QString()}},
        {"Grenze", QStringLiteral("K"), {QString(200, QLatin1Char('M'))}},
        // A run of rows sharing one text, then a wider one.
        {"geteilter Text", QStringLiteral("K"), QStringList(3, QStringLiteral("WWW")) << QStringLiteral("WWWWWWWW")},
    };
    const QFontMetrics fm = tabelle->fontMetrics();
    // Pixels of one character, the unit for the bounds below: the wider of the average character
    // and the digit 0, and at least 1.
    const int zeichen = std::max({1, fm.averageCharWidth(), fm.horizontalAdvance(QLatin1Char('0'))});
    for (const Fall& f : faelle) {
        tabelle->leeren();
        tabelle->fuellen_beginnen();
        tabelle->kopf_setzen(1, f.kopf);
        // Column 2 gets the same texts but is hidden further down, to see that a fit doesn't bring
        // it back.
        tabelle->kopf_setzen(2, QStringLiteral("versteckt"));
        // The header is measured in its own font, which may differ from the cells', and with one
        // character of room added.
        int breiteste = QFontMetrics(tabelle->horizontalHeader()->font()).horizontalAdvance(f.kopf) + zeichen;
        for (int z = 1; z <= f.texte.size(); ++z) {
            tabelle->text_setzen(z, 1, f.texte[z - 1]);
            tabelle->text_setzen(z, 2, f.texte[z - 1]);
            // The widest text is found by pixels: the ten letters W beat the eighteen letters i,
            // although they are fewer.
            breiteste = std::max(breiteste, fm.horizontalAdvance(f.texte[z - 1]));
        }
        tabelle->fuellen_beenden();
        // Starts far too narrow, so that a width within the bounds can only come from the fit.
        tabelle->spaltenbreite_setzen(1, 1);
        tabelle->spaltenbreite_setzen(2, 0);
        tabelle->spalten_an_text_anpassen(60);
        // The limit of 60 characters in pixels, with 10 pixels on top. For the 200 letters M both
        // bounds below come down to it, so the width has to match it exactly.
        const int grenze = 60 * zeichen + 10;
        // The widest text needs at least one character of room beside it; the upper bound allows
        // two characters and 10 pixels, so a column much too wide fails too.
        EXPECT_GE(tabelle->columnWidth(1), std::min(grenze, breiteste + zeichen)) << f.name;
        EXPECT_LE(tabelle->columnWidth(1), std::min(grenze, breiteste + 2 * zeichen + 10)) << f.name;
        // A hidden column stays hidden.
        EXPECT_TRUE(tabelle->isColumnHidden(2)) << f.name;
        // The texts weighed as the fill brought them fit as wide as the same texts read again
        // once that weighing no longer holds (a sort moved the rows).
        const int gefuellt = tabelle->columnWidth(1);
        tabelle->sortieren(1, false);
        tabelle->spalten_an_text_anpassen(60);
        EXPECT_EQ(tabelle->columnWidth(1), gefuellt) << f.name;
    }
}

TEST_F(TabelleTest, ColumnsFitWhatACellNowHoldsAfterItWasWrittenOver)
{
    // Filled in row order, then cells written over: each fit follows what the cells hold now,
    // wider or narrower, not what the fill brought.
    tabelle->leeren();
    tabelle->fuellen_beginnen();
    for (int z = 1; z <= 50; ++z) tabelle->text_setzen(z, 1, QStringLiteral("ab"));
    // Already a cell written twice within the fill: row 7 held "ab" and now holds the widest text.
    tabelle->text_setzen(7, 1, QStringLiteral("WWWWWWWW"));
    tabelle->fuellen_beenden();
    tabelle->spaltenbreite_setzen(1, 1);
    tabelle->spalten_an_text_anpassen(60);
    const int gefuellt = tabelle->columnWidth(1);
    // Twenty letters W against the eight of row 7, so the column has to grow.
    tabelle->text_setzen(30, 1, QString(20, QLatin1Char('W')));
    tabelle->spalten_an_text_anpassen(60);
    EXPECT_GT(tabelle->columnWidth(1), gefuellt);
    tabelle->text_setzen(30, 1, QStringLiteral("ab"));
    // Row 7 must be narrowed as well. With only row 30 set back, its eight letters W would still
    // hold the column at the filled width and it could not get narrower.
    tabelle->text_setzen(7, 1, QStringLiteral("ab"));
    tabelle->spalten_an_text_anpassen(60);
    EXPECT_LT(tabelle->columnWidth(1), gefuellt);
    // Rows removed take their texts out of the fit.
    tabelle->leeren();
    tabelle->fuellen_beginnen();
    tabelle->text_setzen(1, 1, QStringLiteral("ab"));
    tabelle->text_setzen(2, 1, QString(20, QLatin1Char('W')));
    tabelle->fuellen_beenden();
    tabelle->spaltenbreite_setzen(1, 1);
    tabelle->spalten_an_text_anpassen(60);
    const int mit = tabelle->columnWidth(1);
    // Row 2 holds the only wide text; once it is gone, "ab" and the header decide the width.
    tabelle->zeile_entfernen(2);
    tabelle->spalten_an_text_anpassen(60);
    EXPECT_LT(tabelle->columnWidth(1), mit);
}

TEST_F(TabelleTest, SearchFindsFirstRowFromTheTopIgnoringCase)
{
    // Rows 2, 3 and 4 all begin with "ab" in some case, so the results show that the topmost match
    // wins.
    fuellen({{"1", "Xaver", ""}, {"2", "abend", ""}, {"3", "ABC", ""}, {"4", "Abc", ""}});
    EXPECT_EQ(tabelle->suchen(1, QStringLiteral("ab")), 2);
    EXPECT_EQ(tabelle->suchen(1, QStringLiteral("aBc")), 3);
    // 0 is the header row and no data row, so it can stand for "not found"; an empty search text
    // gives it as well, rather than matching the first row.
    EXPECT_EQ(tabelle->suchen(1, QStringLiteral("abx")), 0);
    EXPECT_EQ(tabelle->suchen(1, QString()), 0);
}

TEST_F(TabelleTest, MouseClicksReportCellsAndHeaderAndMoveTheActiveCell)
{
    fuellen({{"1", "a", "x"}, {"2", "b", "y"}, {"3", "c", "z"}});
    // The clicks below go to positions on the widget, so it is shown before these are worked out.
    tabelle->show();
    QSignalSpy klick(tabelle.get(), &Tabelle::zelle_geklickt);
    QSignalSpy doppel(tabelle.get(), &Tabelle::zelle_doppelgeklickt);

    // Model row 2 is grid row 3; the signal reports the grid's count, row first and then column.
    const QRect r = tabelle->visualRect(tabelle->modell()->index(2, 2));
    QTest::mouseClick(tabelle->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_EQ(klick.count(), 1);
    EXPECT_EQ(klick.at(0).at(0).toInt(), 3);
    EXPECT_EQ(klick.at(0).at(1).toInt(), 2);
    EXPECT_EQ(tabelle->aktive_zeile(), 3);
    EXPECT_EQ(tabelle->aktive_spalte(), 2);

    QTest::mouseDClick(tabelle->viewport(), Qt::LeftButton, {}, r.center());
    ASSERT_GE(doppel.count(), 1);
    EXPECT_EQ(doppel.last().at(0).toInt(), 3);

    QHeaderView* h = tabelle->horizontalHeader();
    // The middle of column 1's header, in the coordinates of the header's viewport, where the
    // click is sent.
    const QPoint kopf(h->sectionViewportPosition(1) + h->sectionSize(1) / 2, h->height() / 2);
    // The double click may have added clicks of its own to this spy; without clearing, the count
    // of 1 below would not hold.
    klick.clear();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, kopf);
    ASSERT_EQ(klick.count(), 1);
    // A click on the header reports row 0.
    EXPECT_EQ(klick.at(0).at(0).toInt(), 0);
    EXPECT_EQ(klick.at(0).at(1).toInt(), 1);
}

TEST_F(TabelleTest, MarkingPaintsOneCellYellowAndMakesItActive)
{
    std::vector<std::array<QString, 3>> zeilen;
    // Enough rows that row 150 lies outside the 400 pixels of the grid and marking has to scroll.
    // The 50 rows below it matter too: with too few, scrolling would stop before the row reached
    // the top.
    for (int i = 1; i <= 200; ++i) zeilen.push_back({QString::number(i), QStringLiteral("w") + QString::number(i), ""});
    fuellen(zeilen);
    tabelle->show();
    tabelle->markieren(150, 1);
    const auto* m = tabelle->modell();
    EXPECT_EQ(m->data(m->index(149, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_NE(m->data(m->index(149, 2), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(tabelle->currentIndex(), m->index(149, 1));
    EXPECT_EQ(tabelle->rowAt(0), 149);   // scrolled to the top
    tabelle->markieren(3, 2);
    // Only one cell is marked at a time: marking (3, 2) took the yellow from (150, 1).
    EXPECT_NE(m->data(m->index(149, 1), Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    tabelle->markieren(0, 2);   // header cell: no data row is active
    EXPECT_EQ(tabelle->aktive_zeile(), 0);
    EXPECT_FALSE(tabelle->currentIndex().isValid());
}

TEST_F(TabelleTest, CheckCellsShowTheirValueAndToggleOnlyWhenEditable)
{
    fuellen({{"1", "a", "0"}, {"2", "b", "1"}});
    tabelle->zellart_setzen(1, 2, Zellart::Haken);
    tabelle->zellart_setzen(2, 2, Zellart::Haken);
    tabelle->show();
    const auto* m = tabelle->modell();
    // The check state comes from the cell's text: "0" is unchecked, "1" is checked.
    EXPECT_EQ(m->data(m->index(0, 2), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(m->data(m->index(1, 2), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_FALSE(tabelle->haken(1, 2));
    EXPECT_TRUE(tabelle->haken(2, 2));

    tabelle->setFocus();
    // The space key acts on the current cell, so this one is made current first. The first press
    // must change nothing, as the grid isn't editable yet; the same key after bearbeitbar_setzen
    // toggles it.
    tabelle->setCurrentIndex(m->index(0, 2));
    QTest::keyClick(tabelle.get(), Qt::Key_Space);
    EXPECT_FALSE(tabelle->haken(1, 2));
    tabelle->bearbeitbar_setzen(true);
    QTest::keyClick(tabelle.get(), Qt::Key_Space);
    EXPECT_TRUE(tabelle->haken(1, 2));
    // Toggling writes the cell's text, so a caller reading text() sees the new value too.
    EXPECT_EQ(tabelle->text(1, 2), QStringLiteral("1"));
}

TEST_F(TabelleTest, TypingEditsOnlyAnEditableGridAndHonoursTheInputLength)
{
    fuellen({{"1", "alt", ""}, {"2", "zwei", ""}});
    tabelle->show();
    tabelle->activateWindow();
    tabelle->setFocus();
    tabelle->setCurrentIndex(tabelle->modell()->index(0, 1));
    // The grid isn't editable yet, so the keys must leave "alt" as it is.
    QTest::keyClicks(tabelle.get(), QStringLiteral("neu"));
    EXPECT_EQ(tabelle->text(1, 1), QStringLiteral("alt"));

    tabelle->bearbeitbar_setzen(true);
    // The limit counts the whole text, including the key that opens the editor: of "H" and
    // "uber-Maier" the first five characters remain, "Huber".
    tabelle->max_laenge_setzen(1, 1, 5);
    tabelle->setCurrentIndex(tabelle->modell()->index(0, 1));
    QTest::keyClick(tabelle.get(), 'H');   // typing opens the cell editor
    // Qt makes a cell editor a child of the view's viewport, so it is looked up there.
    auto* editor = tabelle->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("uber-Maier"));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();   // the delegate commits through a queued call
    EXPECT_EQ(tabelle->text(1, 1), QStringLiteral("Huber"));
    // Enter moved on to the next row.
    EXPECT_EQ(tabelle->aktive_zeile(), 2);
    EXPECT_EQ(tabelle->text(1, 0), QStringLiteral("1"));   // the row-header column is never edited
}

TEST_F(TabelleTest, RemovingARowShiftsTheRowsBelow)
{
    fuellen({{"1", "a", ""}, {"2", "b", ""}, {"3", "c", ""}});
    // A row from the middle: the one above stays in place, the one below moves up, and the grid
    // and its model must agree on the new count.
    tabelle->zeile_entfernen(2);
    EXPECT_EQ(tabelle->zeilen(), 2);
    EXPECT_EQ(spalte(1), (QStringList{"a", "c"}));
    EXPECT_EQ(tabelle->modell()->rowCount(), 2);
}

// A list filled row by row into a grid that held more rows before: its rows show only what it
// wrote, whichever way the grid lost the old rows.
TEST_F(TabelleTest, RowsWrittenAgainShowNothingOfTheRowsBefore)
{
    // One way of shortening the grid before it is filled again.
    struct Fall {
        const char* name;
        std::function<void(Tabelle&)> kuerzen;
    };
    // The first three ways leave one row. In the sorted case this is the row filled last, "d", so
    // the rows cut off are not simply those at the end of the fill.
    const Fall faelle[] = {
        {"fewer rows", [](Tabelle& t) { t.zeilen_setzen(1); }},
        {"rows removed", [](Tabelle& t) { while (t.zeilen() > 1) t.zeile_entfernen(t.zeilen()); }},
        {"sorted, then fewer rows", [](Tabelle& t) { t.sortieren(1, false); t.zeilen_setzen(1); }},
        {"emptied", [](Tabelle& t) { t.leeren(); }},
    };
    for (const Fall& f : faelle) {
        fuellen({{"1", "a", "x"}, {"2", "b", "y"}, {"3", "c", "z"}, {"4", "d", "w"}});
        f.kuerzen(*tabelle);
        tabelle->fuellen_beginnen();
        // Only column 1 is written, for more rows than before: rows 2 to 4 existed earlier, rows 5
        // and 6 are new.
        for (int z = 1; z <= 6; ++z) tabelle->text_setzen(z, 1, QStringLiteral("neu"));
        tabelle->fuellen_beenden();
        EXPECT_EQ(tabelle->zeilen(), 6) << f.name;
        EXPECT_EQ(spalte(1), QStringList(6, QStringLiteral("neu"))) << f.name;
        // Starts at row 2, because row 1 survives in three of the cases and rightly keeps its old
        // texts in columns 0 and 2.
        for (int z = 2; z <= 6; ++z) {
            EXPECT_EQ(tabelle->text(z, 0), QString()) << f.name << " row " << z;
            EXPECT_EQ(tabelle->text(z, 2), QString()) << f.name << " row " << z;
        }
    }
}

// Columns filled for only some rows (a list leaves the last rows of a column blank, or never
// writes the row-header column): the blank cells read empty, move with their rows, and take a
// cell type or a removal like any other.
TEST_F(TabelleTest, ColumnsFilledOnlyInTheirFirstRowsBehaveAsBlankBelow)
{
    // A change made to the filled grid, and what columns 1 and 2 must read afterwards.
    struct Fall {
        const char* name;
        std::function<void(Tabelle&)> tun;
        QStringList spalte1, spalte2;
    };
    // Column 1 is full, column 2 ends after row 2. Sorting by column 2 in descending order gives
    // "y", "x" and then the blanks, which keep their order "c", "d".
    const Fall faelle[] = {
        {"as filled", [](Tabelle&) {}, {"a", "b", "c", "d"}, {"x", "y", "", ""}},
        {"sorted descending", [](Tabelle& t) { t.sortieren(1, false); }, {"d", "c", "b", "a"}, {"", "", "y", "x"}},
        {"sorted by the short column", [](Tabelle& t) { t.sortieren(2, false); }, {"b", "a", "c", "d"}, {"y", "x", "", ""}},
        {"last row removed", [](Tabelle& t) { t.zeile_entfernen(4); }, {"a", "b", "c"}, {"x", "y", ""}},
        {"first row removed", [](Tabelle& t) { t.zeile_entfernen(1); }, {"b", "c", "d"}, {"y", "", ""}},
        {"check cell below the filled rows",
         [](Tabelle& t) {
             // Row 4 of column 2 was never written; it has to take a type all the same and carry
             // it along when the sort moves "d" to the top.
             t.zellart_setzen(4, 2, Zellart::Haken);
             t.sortieren(1, false);
         },
         {"d", "c", "b", "a"}, {"", "", "y", "x"}},
    };
    // The checks after the loop look at the grid as the last case left it, so the case with the
    // check cell has to stay last.
    for (const Fall& f : faelle) {
        tabelle->leeren();
        tabelle->fuellen_beginnen();
        for (int z = 1; z <= 4; ++z) tabelle->text_setzen(z, 1, QString(QLatin1Char(static_cast<char>('a' + z - 1))));
        tabelle->text_setzen(1, 2, QStringLiteral("x"));
        tabelle->text_setzen(2, 2, QStringLiteral("y"));
        tabelle->fuellen_beenden();
        f.tun(*tabelle);
        EXPECT_EQ(spalte(1), f.spalte1) << f.name;
        EXPECT_EQ(spalte(2), f.spalte2) << f.name;
        EXPECT_EQ(tabelle->modell()->rowCount(), f.spalte1.size()) << f.name;
        // The row-header column no row wrote shows the grid's own numbers.
        for (int z = 1; z <= tabelle->zeilen(); ++z)
            EXPECT_EQ(tabelle->modell()->index(z - 1, 0).data().toString(), QString::number(z)) << f.name;
    }
    // The check cell set below the filled rows went with its row, now the first.
    EXPECT_EQ(tabelle->zellart(1, 2), Zellart::Haken);
    EXPECT_EQ(tabelle->zellart(4, 2), Zellart::Text);
}

TEST_F(TabelleTest, PrintsToPdfWithOnePageForAShortListAndMoreForALongOne)
{
    QTemporaryDir dir;
    struct Fall {
        int zeilen;
        bool mehrseitig;
    };
    // Five rows fit on one page; 300 don't.
    for (const Fall f : {Fall{5, false}, Fall{300, true}}) {
        std::vector<std::array<QString, 3>> zeilen;
        for (int i = 1; i <= f.zeilen; ++i)
            zeilen.push_back({QString::number(i), QStringLiteral("Eintrag ") + QString::number(i), QStringLiteral("x")});
        fuellen(zeilen);
        const QString pfad = dir.filePath(QStringLiteral("liste%1.pdf").arg(f.zeilen));
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad);
        const int seiten = tabelle->drucken(drucker, QStringLiteral("Städte"));
        // Compares the returned number with the pages really in the file. It is read while the
        // printer object still exists, so drucken must have finished the document when it returns.
        EXPECT_EQ(seiten_im_pdf(pfad), seiten) << f.zeilen;
        if (f.mehrseitig) EXPECT_GT(seiten, 1);
        else EXPECT_EQ(seiten, 1);
    }
}

// A cell of 90 lines (a long defect text) between two short rows makes a row taller than a
// page: it goes on over the pages, every line printed once and in order below the page's head
// and inside the margins, and the rows around it are printed once.
TEST_F(TabelleTest, ARowTallerThanAPageGoesOnOverThePages)
{
    QStringList maengel;
    // Two digits for each number, from 01 to 90, so that the pattern below finds each line and the
    // order can be compared as text.
    for (int i = 1; i <= 90; ++i) maengel << QStringLiteral("Zeile %1 Rost am Boden, Riss").arg(i, 2, 10, QLatin1Char('0'));
    fuellen({{QStringLiteral("1"), QStringLiteral("vorher"), QStringLiteral("x")},
             {QStringLiteral("2"), QStringLiteral("Tank 1"), maengel.join(QLatin1Char('\n'))},
             {QStringLiteral("3"), QStringLiteral("nachher"), QStringLiteral("y")}});
    tabelle->setColumnWidth(2, 400);
    QTemporaryDir dir;
    const QString pfad = dir.filePath(QStringLiteral("lang.pdf"));
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pfad);
    Plattform::Druckkopf kopf;
    // Only the title is set; the margins keep their defaults, and the check of the bottom margin
    // reads the value from this same object.
    kopf.titel = QStringLiteral("Prüfungen");
    const int seiten = tabelle->drucken(drucker, kopf);
    ASSERT_GE(seiten, 2);
    ASSERT_EQ(pdf_seiten(pfad), seiten);

    QStringList gelesen;
    for (int n = 1; n <= seiten; ++n) {
        static const QRegularExpression zeile(QStringLiteral("Zeile (\\d\\d)"));
        // Collects the line numbers over all pages in reading order. A line lost, doubled or moved
        // at a page break makes this list differ from 01 to 90.
        for (auto it = zeile.globalMatch(pdf_text(pfad, n)); it.hasNext();) gelesen << it.next().captured(1);
        double hoehe = 0;
        const std::vector<Wort> woerter = pdf_woerter(pfad, n, &hoehe);
        ASSERT_GT(hoehe, 0);
        double seite_unten = 0;
        // The lower edge of the word "Seite" marks how far down the page's head goes. It starts at
        // 0, so a page without the word fails the check after the loop.
        for (const Wort& w : woerter)
            if (w.text == QStringLiteral("Seite")) seite_unten = w.unten;
        ASSERT_GT(seite_unten, 0) << "page " << n;
        for (const Wort& w : woerter) {
            if (w.text != QLatin1String("Zeile")) continue;
            // Positions grow downwards from the top of the page, so a line below the head has the
            // larger value.
            EXPECT_GE(w.oben, seite_unten) << "page " << n << ": a line runs into the page's head";
            // The division by 20 brings the margin into the unit of the page's height.
            EXPECT_LE(w.unten, hoehe - kopf.rand_unten / 20.0) << "page " << n << ": a line runs past the bottom margin";
        }
    }
    QStringList erwartet;
    for (int i = 1; i <= 90; ++i) erwartet << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(gelesen, erwartet);
    const QString alles = pdf_text(pfad);
    // Once each: the neighbouring rows must not be repeated on the following pages, and neither
    // must "Tank 1", the short cell in the tall row itself.
    EXPECT_EQ(alles.count(QStringLiteral("vorher")), 1);
    EXPECT_EQ(alles.count(QStringLiteral("nachher")), 1);
    EXPECT_EQ(alles.count(QStringLiteral("Tank 1")), 1);
}

TEST_F(TabelleTest, PrintingASelectedBlockPrintsOnlyThatBlock)
{
    std::vector<std::array<QString, 3>> zeilen;
    // As many rows as the long list above that needs several pages, so a single page shows that
    // the block alone was printed.
    for (int i = 1; i <= 300; ++i) zeilen.push_back({QString::number(i), QStringLiteral("E") + QString::number(i), ""});
    fuellen(zeilen);
    tabelle->show();
    // Model rows 9 to 14 are grid rows 10 to 15.
    tabelle->selectionModel()->select(QItemSelection(tabelle->modell()->index(9, 1), tabelle->modell()->index(14, 2)),
                                      QItemSelectionModel::ClearAndSelect);
    // The block is a rectangle with the column as x and the row as y, in the grid's count and with
    // both corners included: columns 1 to 2, rows 10 to 15.
    EXPECT_EQ(tabelle->auswahl_block(), QRect(QPoint(1, 10), QPoint(2, 15)));
    QTemporaryDir dir;
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(dir.filePath(QStringLiteral("block.pdf")));
    EXPECT_EQ(tabelle->drucken(drucker, QStringLiteral("Block")), 1);
    EXPECT_EQ(seiten_im_pdf(dir.filePath(QStringLiteral("block.pdf"))), 1);
}

} // namespace
