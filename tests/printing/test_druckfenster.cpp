// The report window, the printer choice and the chart, driven as a statistics run fills them
// and as a clerk clicks them.
#include "support/Umgebung.h"
#include "printing/Pdf_Hilfen.h"

#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"
#include "printing/frmDrucker.h"
#include "statistics/Statistik_Werte.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPageSize>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProgressDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QHeaderView>
#include <QImage>
#include <QMarginsF>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {

// Fixture for all tests here. The windows are reached through static Instanz() calls and the print
// settings, row counter and theme are static too, so state outlives a test unless SetUp and
// TearDown put it back. The window tests write a report through Druckfenster, click real widgets
// and then look at the PDF files, the recorded messages or the static values left behind.
class DruckTest : public Umgebung {
protected:
    void SetUp() override
    {
        // The base environment is set up first and torn down last, so the windows and print
        // settings of a test live entirely inside it.
        Umgebung::SetUp();
        Drucker::Werte_zuruecksetzen();
        Statistik::Statistik_Anzeige = 0;
        Statistik::Grafik_Art = 0;
        // Two of the names differ in case alone, which lets a test tell an exact match from a
        // loose one. The order counts as well: the tests click list entry 2 to pick "Labor".
        Drucker::Druckerliste_setzen([] {
            return std::vector<Drucker::Geraet>{{QStringLiteral("Buero"), QStringLiteral("winspool"), QStringLiteral("Ne01:")},
                                                {QStringLiteral("buero"), QStringLiteral("winspool"), QStringLiteral("Ne02:")},
                                                {QStringLiteral("Labor"), QStringLiteral("winspool"), QStringLiteral("Ne03:")}};
        });
        // The default printer is one string of name, driver and port joined by commas; the name
        // must be one of the list above for the printer choice to start with it.
        Drucker::Standardwert_setzen(QStringLiteral("Buero,winspool,Ne01:"));
    }
    void TearDown() override
    {
        // The PDF hook captures the fixture, so it is taken out before the fixture goes and before
        // the windows are unloaded.
        Plattform::Druckereinrichtung_setzen({});
        frmChart::Entladen();
        frmDrucker::Entladen();
        Druckfenster::Entladen();
        // Objects given to deleteLater wait for an event loop, and none runs between two tests.
        // Delivering the deferred deletes here destroys them now instead of in the middle of the
        // next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Drucker::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    // A count report as the statistics write it: three kinds and the total.
    Druckfenster* zaehlbericht()
    {
        // Title first, then the column labels from 1 upwards, then the rows: the title sets the
        // row counter back to 1, and a label for column 1 leaves a table of one column. Both cells
        // of a row are written before the counter moves on.
        Druckfenster* f = Druckfenster::Instanz();
        f->Drucken_UeberSchrift(nullptr, QStringLiteral(" Anlagen nach Art "));
        f->Drucken_Beschriftung(1, QStringLiteral(" Anlagenart "), 30);
        f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
        const std::vector<std::pair<const char*, const char*>> zeilen = {
            {"Lagerbehälter", "12"}, {"Abscheider", "3"}, {"Rohrleitungen", "40"}};
        for (const auto& [art, anzahl] : zeilen) {
            f->Drucken_Inhalt(1, 1, QString::fromUtf8(art));
            f->Drucken_Inhalt(2, 3, QString::fromUtf8(anzahl));
            ++Module1::Ausgabe_Zeile;
        }
        // The total is the sum 12 + 3 + 40 = 55. The row counter is not advanced after it and
        // stays at 4, so a test that goes on writing replaces the total's row instead of adding
        // below it.
        f->Drucken_Inhalt(1, 1, QStringLiteral("Gesamt"));
        f->Drucken_Inhalt(2, 3, QStringLiteral("55"));
        // The first number is the row of the criteria header, the second its column: 0 for the
        // label, 1 for the value. Blanks around the text are meant to be trimmed by the receiver.
        Drucker::Kopfzeile_setzen(0, 0, 0, QStringLiteral(" Anlagen: "), 4000);
        Drucker::Kopfzeile_setzen(0, 1, 0, QStringLiteral("Lagerbehälter , Abscheider , Rohrleitungen"), 4000);
        Drucker::Kopfzeile_setzen(1, 0, 0, QStringLiteral("Stadt:"), 4000);
        Drucker::Kopfzeile_setzen(1, 1, 0, QStringLiteral("Ülzen"), 4000);
        f->show();
        return f;
    }

    // More rows than one page holds: "Ort 0", "Ort 1", ... in column 1.
    static void orte(Druckfenster* f, int n)
    {
        // Starts at the current row counter and leaves it one past the last row. After
        // zaehlbericht() the counter is 4, so "Ort 0" takes the place of "Gesamt", and 200 calls
        // give 203 rows without a total.
        for (int i = 0; i < n; ++i) {
            f->Drucken_Inhalt(1, 1, QStringLiteral("Ort %1").arg(i));
            ++Module1::Ausgabe_Zeile;
        }
    }
    // Theme "Standard": the system's print dialog, confirmed with the copies given.
    static void standard_dialog(int kopien)
    {
        // The theme name decides the way a print job takes: "Standard" asks the system dialog,
        // while "Blau" in a later test goes through frmDrucker. The hook answers in the dialog's
        // place: true means confirmed, and k hands the copies back.
        Module1::Thema_Name = QStringLiteral("Standard");
        Drucker::Druckdialog_setzen([kopien](QPrinter&, int& k) {
            k = kopien;
            return true;
        });
    }

    // Reads the column from row 1 on; row 0 is the heading and is left out, so the result holds
    // data rows and, where there is one, the total.
    static QStringList spalte(const Plattform::Tabelle* g, int s)
    {
        QStringList l;
        for (int z = 1; z <= g->zeilen(); ++z) l << g->text(z, s);
        return l;
    }

    // Rows count as in the table's own text(): 0 is the heading, 1 the first data row.
    static void klicken(Plattform::Tabelle* g, int zeile, int spalte, bool doppelt = false)
    {
        // The cell's rectangle is in the table's coordinates, but heading and cells are drawn and
        // clicked in two different viewports. The point is therefore mapped into the one that gets
        // the click; unmapped it would be off by the heading's height or the frame.
        const QPoint p = g->zellen_rechteck(zeile, spalte).center();
        QWidget* ziel = zeile == 0 ? g->horizontalHeader()->viewport() : g->viewport();
        const QPoint q = zeile == 0 ? g->horizontalHeader()->viewport()->mapFrom(g, p) : g->viewport()->mapFrom(g, p);
        QTest::mouseClick(ziel, Qt::LeftButton, {}, q);
        // A clerk's double click begins with a single one, so the single click is sent first and
        // its effect is part of what the test sees.
        if (doppelt) QTest::mouseDClick(ziel, Qt::LeftButton, {}, q);
    }

    // Every print job goes to a PDF file of its own.
    void auf_pdf_umleiten(int von = 0, int bis = 0)
    {
        // The hook runs for a printer as it is prepared, before anything is drawn, and gives it a
        // file name of its own; without that several copies would write over one another.
        Plattform::Druckereinrichtung_setzen([this, von, bis](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            // Numbered by the jobs so far: druck1.pdf, druck2.pdf and so on. A test that clears
            // jobs_ starts again at 1 and may write over earlier files, so it has to read those
            // first.
            const QString pfad = ordner() + QStringLiteral("/druck%1.pdf").arg(jobs_.size() + 1);
            p.setOutputFileName(pfad);
            // With the default 0 the printer's own page range stays as it is.
            if (von > 0) p.setFromTo(von, bis);
            jobs_ << pfad;
        });
    }
    // The jobs that printed a file (a printer prepared for a dialog prints none).
    QStringList gedruckt() const
    {
        // Goes by the files on disk, not by the prepared printers, and keeps the order of the
        // jobs, so entry 0 is the first copy.
        QStringList l;
        for (const QString& j : jobs_)
            if (QFile::exists(j)) l << j;
        return l;
    }
    // One path for each printer prepared since the last clear, whether or not it printed.
    QStringList jobs_;
};

// The value is split at its first two commas only, and missing parts come back empty. Choosing a
// printer compares names with their case.
TEST_F(DruckTest, DefaultPrinterValueSplitsAndOnlyTheExactNameIsChosen)
{
    // In the last row the port itself holds a comma: what follows the second one stays together as
    // "\\srv\laser,x". "Nur Name" has no comma at all and leaves driver and port empty.
    const struct {
        const char* wert;
        const char* name;
        const char* treiber;
        const char* port;
    } faelle[] = {{"Buero,winspool,Ne01:", "Buero", "winspool", "Ne01:"},
                  {"", "", "", ""},
                  {"Nur Name", "Nur Name", "", ""},
                  {"Laser 2,winspool,\\\\srv\\laser,x", "Laser 2", "winspool", "\\\\srv\\laser,x"}};
    for (const auto& f : faelle) {
        Drucker::Standardwert_setzen(QString::fromUtf8(f.wert));
        QString name, treiber, port;
        Drucker::Standard_Drucker_lesen(name, treiber, port);
        EXPECT_EQ(name, QString::fromUtf8(f.name)) << f.wert;
        EXPECT_EQ(treiber, QString::fromUtf8(f.treiber)) << f.wert;
        EXPECT_EQ(port, QString::fromUtf8(f.port)) << f.wert;
    }
    Drucker::Standardwert_setzen(QStringLiteral("Labor,winspool,Ne03:"));
    // "Buero" stands before "buero" in the list, so a search that ignored case would stop at the
    // wrong printer.
    Drucker::Drucker_waehlen(QStringLiteral("buero"));
    EXPECT_EQ(Drucker::Aktueller_Drucker(), QStringLiteral("buero"));
    // No printer has this spelling, so the choice made before stays in force.
    Drucker::Drucker_waehlen(QStringLiteral("BUERO"));
    EXPECT_EQ(Drucker::Aktueller_Drucker(), QStringLiteral("buero"));
}

// Confirming leaves the answers in Drucker's static values and hides the window without unloading
// it. The picked printer is the default just for the job: Entladen() puts the former one back, so
// the caller must unload after printing.
TEST_F(DruckTest, PrinterChoicePrintsOnThePickedPrinterAndGivesTheDefaultBack)
{
    frmDrucker* d = frmDrucker::Instanz();
    d->show();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Druck-Menü Veltrana"));
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("Buero"));
    EXPECT_FALSE(d->Text1()->isEnabled());
    // The installed printers in their order, then the file entry.
    ASSERT_EQ(d->List1()->count(), 4);
    EXPECT_EQ(d->List1()->item(3)->text(), QStringLiteral("PDF-Datei"));

    // Copies: 0 and an empty field both become 1; pages as typed.
    d->Text2(0)->setFocus();
    d->Text2(0)->selectAll();
    // The field corrects itself while it is edited, not on leaving it, which is why the text can
    // be checked straight after the key.
    QTest::keyClick(d->Text2(0), Qt::Key_0);
    EXPECT_EQ(d->Text2(0)->text(), QStringLiteral("1"));
    d->Text2(0)->selectAll();
    QTest::keyClick(d->Text2(0), Qt::Key_Backspace);
    EXPECT_EQ(d->Text2(0)->text(), QStringLiteral("1"));
    // The corrected "1" is still in the field. Without selecting it the typed 3 would join it
    // instead of replacing it.
    d->Text2(0)->selectAll();
    QTest::keyClicks(d->Text2(0), QStringLiteral("3"));
    // The scroll bar beside the field follows the typed number.
    EXPECT_EQ(d->VScroll1(0)->value(), 3);
    QTest::keyClicks(d->Text2(1), QStringLiteral("2"));
    QTest::keyClicks(d->Text2(2), QStringLiteral("4"));

    // visualItemRect() is in the coordinates of the list's viewport, so the click goes to the
    // viewport and not to the list itself.
    const QRect labor = d->List1()->visualItemRect(d->List1()->item(2));
    QTest::mouseClick(d->List1()->viewport(), Qt::LeftButton, {}, labor.center());
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("Labor"));
    // Button 0 confirms. The four values checked next are what the printing code has to go by,
    // since the window itself hands nothing back.
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    EXPECT_TRUE(Drucker::Druck_bestaetigt);
    EXPECT_EQ(Drucker::Druck_Anzahl, 3);
    EXPECT_EQ(Drucker::Druck_Seite_von, 2);
    EXPECT_EQ(Drucker::Druck_Seite_bis, 4);
    EXPECT_EQ(Drucker::Aktueller_Drucker(), QStringLiteral("Labor"));
    EXPECT_TRUE(Drucker::Standardwert().startsWith(QStringLiteral("Labor,")));
    EXPECT_FALSE(d->isVisible());

    // The caller unloads the window: the former default comes back.
    frmDrucker::Entladen();
    EXPECT_EQ(Drucker::Standardwert(), QStringLiteral("Buero,winspool,Ne01:"));
    EXPECT_EQ(Drucker::Aktueller_Drucker(), QStringLiteral("Buero"));
    EXPECT_TRUE(meldungen.empty());
}

// Three ways in which the choice is not confirmed: no default at all, a new default followed by
// cancelling, and a name that is not installed. After both refusals Druck_bestaetigt stays false,
// so a caller that checks it does not print.
TEST_F(DruckTest, PrinterChoiceWithoutDefaultStandardAndUnknownPrinter)
{
    Drucker::Standardwert_setzen(QString());
    frmDrucker* d = frmDrucker::Instanz();
    d->show();
    EXPECT_TRUE(d->Text1()->text().isEmpty());
    // With nothing picked and no default there is no printer to use: a message comes, and the
    // window stays open for another try.
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein Standard Drucker eingerichtet !"));
    EXPECT_FALSE(Drucker::Druck_bestaetigt);
    EXPECT_TRUE(d->isVisible());

    // "Standard" makes the pick the default for good; "Abbrechen" keeps it.
    QTest::mouseClick(d->List1()->viewport(), Qt::LeftButton, {}, d->List1()->visualItemRect(d->List1()->item(2)).center());
    // Button 2 sets the default. Unlike a pick that is merely confirmed for printing, it survives
    // the unloading of the window.
    QTest::mouseClick(d->Command1(2), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Labor\nals Standard Drucker eingerichtet !"));
    // Button 1 cancels and unloads the window at once, while confirming just hides it. The former,
    // empty default must not come back here.
    QTest::mouseClick(d->Command1(1), Qt::LeftButton);
    EXPECT_FALSE(frmDrucker::geladen());
    EXPECT_TRUE(Drucker::Standardwert().startsWith(QStringLiteral("Labor,")));
    EXPECT_FALSE(Drucker::Druck_bestaetigt);

    // A printer that is no longer installed cannot be made the default.
    d = frmDrucker::Instanz();
    d->show();
    // The field is closed to the clerk, so the name is set from code. It stands for a printer that
    // went away after it had been shown.
    d->Text1()->setText(QStringLiteral("Weg"));
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[2].text, QStringLiteral("Weg Drucker nicht erreichbar !\nError code: 1801"));
    EXPECT_EQ(meldungen[2].stil, 16);
    // After the failure the field shows the valid default again, so a second click does not run
    // into the same error.
    EXPECT_EQ(d->Text1()->text(), QStringLiteral("Labor"));
    EXPECT_FALSE(Drucker::Druck_bestaetigt);
}

// Follows one report through the state that the writing calls share: title, row counter, column
// count and widths, and the criteria header.
TEST_F(DruckTest, ReportIsFilledAsARunWritesIt)
{
    QWidget aufrufer;
    aufrufer.setWindowTitle(QStringLiteral("Statistik"));
    Druckfenster* f = Druckfenster::Instanz();
    // The title is blank once trimmed, so the caller's window title takes its place. The other
    // tests pass nullptr because they bring a title of their own.
    f->Drucken_UeberSchrift(&aufrufer, QStringLiteral("   "));
    EXPECT_EQ(f->Label1()->text(), QStringLiteral("Statistik"));
    EXPECT_EQ(Module1::Ausgabe_Zeile, 1);

    // Column 2 is written before column 1 on purpose: afterwards the table has one column. Labels
    // must come in ascending order, and "B" has to be written once more below.
    f->Drucken_Beschriftung(2, QStringLiteral("B"), 10);
    f->Drucken_Beschriftung(1, QStringLiteral(" A "), 20);
    EXPECT_EQ(f->Grid()->spalten(), 1);
    EXPECT_EQ(f->Grid()->text(0, 1), QStringLiteral("A"));
    EXPECT_EQ(Module1::Spalten_Breiten[1], 20);

    f->Drucken_Beschriftung(2, QStringLiteral("B"), 10);
    f->Drucken_Inhalt(1, 1, QStringLiteral(" x "));
    f->Drucken_Inhalt(2, 3, QStringLiteral("7"));
    // The row counter was not moved, so this goes into the same cell as " x ": the later text wins
    // and the table still has one row.
    f->Drucken_Inhalt(1, 1, QStringLiteral("y"));
    EXPECT_EQ(f->Grid()->zeilen(), 1);
    EXPECT_EQ(f->Grid()->text(1, 1), QStringLiteral("y"));
    // A jump of the counter makes the table grow to that row. Rows 2 to 4 exist without having
    // been written, and Ausgabe_Zeile_max follows to 5.
    Module1::Ausgabe_Zeile = 5;
    f->Drucken_Inhalt(1, 1, QStringLiteral("z"));
    EXPECT_EQ(f->Grid()->zeilen(), 5);
    EXPECT_EQ(Module1::Ausgabe_Zeile_max, 5);

    // Criteria header: writing row 3 after rows 0 to 5 leaves four rows; texts trimmed.
    for (int z = 0; z <= 5; ++z) Drucker::Kopfzeile_setzen(static_cast<int16_t>(z), 0, 0, QStringLiteral(" Anlagen: "), 4000);
    // Rows 0 to 5 make six. Writing row 3 cuts off rows 4 and 5, so header rows must be written
    // from the top down, or the lower ones are lost.
    Drucker::Kopfzeile_setzen(3, 1, 0, QStringLiteral("Wert"), 4000);
    EXPECT_EQ(f->Kopfzeilen(), 4);
    const auto k = f->Kriterien();
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].first, QStringLiteral("Anlagen:"));
    EXPECT_EQ(k[3].second, QStringLiteral("Wert"));
}

// A click on the heading sorts by that column, and the total takes no part in it. How two cells
// compare depends on the kind they were written with.
TEST_F(DruckTest, SortingKeepsTheTotalLastAndFollowsTheCellTypes)
{
    Druckfenster* f = zaehlbericht();
    EXPECT_TRUE(f->Grafik()->isVisible());
    // Compared as text the counts would stand as 12, 3, 40. The expected 3, 12, 40 shows that they
    // are compared as numbers.
    klicken(f->Grid(), 0, 2);
    EXPECT_EQ(spalte(f->Grid(), 2), (QStringList{"3", "12", "40", "55"}));
    EXPECT_EQ(spalte(f->Grid(), 1).last(), QStringLiteral("Gesamt"));
    // In a count report a double click on a data row sorts descending.
    klicken(f->Grid(), 2, 2, true);
    EXPECT_EQ(spalte(f->Grid(), 2), (QStringList{"40", "12", "3", "55"}));
    // By its letters "Gesamt" would come second, between "Abscheider" and "Lagerbehälter"; it
    // still has to stay at the bottom.
    klicken(f->Grid(), 0, 1);
    EXPECT_EQ(spalte(f->Grid(), 1), (QStringList{"Abscheider", "Lagerbehälter", "Rohrleitungen", "Gesamt"}));

    // Dates sort as dates.
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Liste"));
    f->Drucken_Beschriftung(1, QStringLiteral("Datum"), 12);
    for (const char* d : {"05.03.2021", "17.11.1999", "01.02.2021"}) {
        f->Drucken_Inhalt(1, 0, QString::fromLatin1(d));
        ++Module1::Ausgabe_Zeile;
    }
    // As text "17.11.1999" would come last, as a date it comes first. This list has no total, so
    // its last row is sorted along with the others.
    klicken(f->Grid(), 0, 1);
    EXPECT_EQ(spalte(f->Grid(), 1), (QStringList{"17.11.1999", "01.02.2021", "05.03.2021"}));
}

// Prints a report of several pages three times and reads the PDFs back: the header must be on all
// pages, and the copies must be separate jobs of equal length.
TEST_F(DruckTest, PrintingPutsTheCriteriaInEveryPageHeaderOneJobPerCopy)
{
    Druckfenster* f = zaehlbericht();
    // Criteria text that looks like header codes stays text.
    Drucker::Kopfzeile_setzen(2, 0, 0, QStringLiteral("Bemerkung:"), 4000);
    Drucker::Kopfzeile_setzen(2, 1, 0, QStringLiteral("/n /p /fz\"40\""), 4000);
    // The counter still stands on the total's row 4, so the rows run from 4 to 123 and fill more
    // than one page.
    for (int i = 0; i < 120; ++i) {
        f->Drucken_Inhalt(1, 1, QStringLiteral("Ort %1").arg(i));
        f->Drucken_Inhalt(2, 3, QString::number(i));
        ++Module1::Ausgabe_Zeile;
    }
    auf_pdf_umleiten();
    standard_dialog(3);
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    const QStringList drei = gedruckt();
    ASSERT_EQ(drei.size(), 3);
    const int seiten = pdf_seiten(drei[0]);
    EXPECT_GE(seiten, 2);
    EXPECT_EQ(pdf_seiten(drei[2]), seiten);
    const QString text = pdf_text(drei[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Anlagen nach Art"))) << text.toStdString();
    // The gap between label and value is a matter of layout, so the pattern takes any run of
    // blanks the text extraction yields.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Stadt:\\s+Ülzen"))));
    EXPECT_TRUE(text.contains(QStringLiteral("/n /p /fz\"40\"")));
    // One hit for each page. The title "Anlagen nach Art" has no colon behind the word and does
    // not disturb the count.
    EXPECT_EQ(text.count(QStringLiteral("Anlagen:")), seiten);
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2")));

    // A cancelled print dialog prints nothing and says nothing.
    jobs_.clear();
    Drucker::Druckdialog_setzen([](QPrinter&, int&) { return false; });
    // Clearing jobs_ beforehand means gedruckt() sees just what this click produced, not the three
    // copies from above.
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    EXPECT_TRUE(gedruckt().isEmpty());
    EXPECT_TRUE(meldungen.empty());
}

// The maximised report uses its room: the grids as wide as the window, every line of a two-line
// site shown, and a column narrower than its text widened to it while there is room.
TEST_F(DruckTest, MaximisedTheReportShowsEveryCellWhole)
{
    Druckfenster* f = Druckfenster::Instanz();
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Vorgänge"));
    // A width of 6 is far below what the texts need, so the columns can only show them whole if
    // the window widens them.
    f->Drucken_Beschriftung(1, QStringLiteral("Aktenzeichen"), 6);
    f->Drucken_Beschriftung(2, QStringLiteral("Lagerort"), 6);
    const QString lang = QStringLiteral("00001234 / 000001 Neustadt an der Weinstraße");
    f->Drucken_Inhalt(1, 1, lang);
    f->Drucken_Inhalt(2, 1, QStringLiteral("Aachen\nKirchweg 3"));
    // A screen larger than the window's own size, as a maximised window gets it.
    f->show();
    // Resizing stands in for maximising, which depends on the window manager. The events processed
    // next let the layout catch up before it is measured.
    f->resize(f->width() + 600, f->height() + 400);
    QApplication::processEvents();
    Plattform::Tabelle* g = f->Grid();
    // The grid keeps a margin of 120 units on the left and on the right. Pixel() converts them to
    // screen pixels as the window does.
    EXPECT_EQ(g->width(), f->width() - 2 * Plattform::Pixel(120));
    // QRect::bottom() is the last pixel inside the rectangle, one less than top plus height, hence
    // the extra 1.
    EXPECT_EQ(f->Command1(0)->geometry().bottom(), f->height() - Plattform::Pixel(180) - 1);
    EXPECT_LT(g->geometry().bottom(), f->Command1(0)->y());
    // The grid must end above the buttons yet leave less than 240 units free, otherwise it has not
    // grown with the window.
    EXPECT_GT(g->geometry().bottom(), f->Command1(0)->y() - Plattform::Pixel(240));
    // rowHeight() is the Qt view's own and counts data rows from 0, while text() counts them from
    // 1: this is the row written as row 1. The column numbers are the same in both.
    EXPECT_GE(g->rowHeight(0), 2 * g->fontMetrics().lineSpacing());
    EXPECT_GE(g->columnWidth(1), g->fontMetrics().horizontalAdvance(lang));
    EXPECT_GE(g->columnWidth(2), g->fontMetrics().horizontalAdvance(QStringLiteral("Kirchweg 3")));
    // A new report starts with rows of one line again.
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Anlagen"));
    f->Drucken_Beschriftung(1, QStringLiteral("Art"), 10);
    f->Drucken_Inhalt(1, 1, QStringLiteral("Lagerbehälter"));
    EXPECT_LT(g->rowHeight(0), 2 * g->fontMetrics().lineSpacing());
}

// A word longer than its column and a path without a blank, printed from the report window:
// broken inside the word where the line is full, every character read back from the PDF in
// order, every line inside its cell.
TEST_F(DruckTest, AWordLongerThanItsColumnPrintsWholeInsideTheCell)
{
    const std::vector<Langer_Text> texte = lange_texte(160, 150);
    Druckfenster* f = Druckfenster::Instanz();
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Mängel"));
    f->Drucken_Beschriftung(1, QStringLiteral("Anlage"), 10);
    f->Drucken_Beschriftung(2, QStringLiteral("Mängeltext"), 30);
    // Each text gets a row of its own beside a short first cell, so a break in the second column
    // cannot be mistaken for the first column's text.
    for (const Langer_Text& t : texte) {
        f->Drucken_Inhalt(1, 1, QStringLiteral("Tank"));
        f->Drucken_Inhalt(2, 1, t.text);
        ++Module1::Ausgabe_Zeile;
    }
    f->show();
    auf_pdf_umleiten();
    standard_dialog(1);
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    const QStringList l = gedruckt();
    ASSERT_EQ(l.size(), 1);
    // The column's width in points (the list fits the page, so it is not scaled); the text
    // stands 3 pixels inside the cell's left edge.
    const double spalte = f->Grid()->columnWidth(2) * 72.0 / 96.0;
    ASSERT_GT(spalte, 0);
    // Screen pixels become points by 72/96, so a column of 200 pixels is 150 points wide. The 3
    // pixels at the left edge are 2.25 points, and that much less is left for the text.
    for (const Langer_Text& t : texte) ganz_in_der_zelle(l[0], t, spalte - 2.25);
}

// While the report prints, the question "Ausgabe Abbrechen ?" stops it after the page in hand,
// and no further copy starts.
TEST_F(DruckTest, PrintStopsAtTheQuestionAfterTheCurrentPage)
{
    // The rows come to 203, enough for at least three pages. The first run shows how long the
    // report is, so that one page in the second run is clearly a stop and not the end.
    Druckfenster* f = zaehlbericht();
    orte(f, 200);
    auf_pdf_umleiten();
    standard_dialog(2);
    // Without an answer the whole report prints, in two copies.
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    ASSERT_EQ(gedruckt().size(), 2);
    const int alle = pdf_seiten(gedruckt()[0]);
    ASSERT_GE(alle, 3);

    // The clerk answers the question while the second page is asked for.
    jobs_.clear();
    QString frage;
    QTimer klicker;
    // The click on the print button does not return until printing is over, so the answer has to
    // come from a timer. At 0 ms it fires whenever the printing code lets events through.
    QObject::connect(&klicker, &QTimer::timeout, f, [f, &frage] {
        auto* d = f->findChild<QProgressDialog*>(QStringLiteral("Ausgabe_Abbrechen"));
        // The value rises as pages are done. Waiting for 1 lets the first page finish, so the stop
        // falls between page 1 and page 2.
        if (!d || !d->isVisible() || d->value() < 1) return;
        frage = d->labelText();
        if (auto* knopf = d->findChild<QPushButton*>()) QTest::mouseClick(knopf, Qt::LeftButton);
    });
    klicker.start(0);
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    klicker.stop();
    EXPECT_EQ(frage, QStringLiteral("Ausgabe Abbrechen ?"));
    // Two copies were ordered. One file with one page shows that the stop ended both the running
    // copy and the job as a whole.
    ASSERT_EQ(gedruckt().size(), 1);
    EXPECT_EQ(pdf_seiten(gedruckt()[0]), 1);
    EXPECT_TRUE(meldungen.empty());
}

// With a theme other than "Standard" the copies come from frmDrucker, while the page range 2 to 2
// is set on the printer by the PDF hook.
TEST_F(DruckTest, OtherThemesPrintThroughThePrinterChoiceWithItsPageRange)
{
    Druckfenster* f = zaehlbericht();
    orte(f, 200);
    Module1::Thema_Name = QStringLiteral("Blau");
    auf_pdf_umleiten(2, 2);
    // The printer choice is modal: it is answered once it shows.
    QTimer::singleShot(0, [] {
        // The timer is started before the click because the click blocks in the modal window.
        // Instanz() then returns the window already open, not a second one.
        frmDrucker* d = frmDrucker::Instanz();
        d->Text2(0)->setText(QStringLiteral("2"));
        QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    });
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    const QStringList zwei = gedruckt();
    ASSERT_EQ(zwei.size(), 2);
    EXPECT_EQ(pdf_seiten(zwei[0]), 1);
    // The single page still bears its number within the whole report, so the range is cut from a
    // complete count and not numbered anew.
    EXPECT_TRUE(pdf_text(zwei[0]).contains(QStringLiteral("Seite 2")));
    // The report window, as the caller, must have unloaded the choice; this is also what gives the
    // former default printer back.
    EXPECT_FALSE(frmDrucker::geladen());
}

TEST_F(DruckTest, SpreadsheetExportWritesARealWorkbookAndOpensIt)
{
    QDir().mkpath(ordner() + QStringLiteral("/office"));
    Module1::Pfad_Office = ordner() + QStringLiteral("/office/");
    // An empty file under the program's name is enough to stand for an installed program, as
    // nothing in it is run.
    QFile programm(Module1::Pfad_Office + Plattform::Tabellenkalkulation_Programmname());
    ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
    programm.close();
    // Given without a closing slash, unlike Pfad_Office: the export adds "/Excel/WVL.xlsx" itself
    // and creates the missing folders.
    Module1::Pfad_Auswertungen = ordner() + QStringLiteral("/Auswertungen");
    start_gelingt = true;
    Druckfenster* f = zaehlbericht();
    f->Form_Optionen();
    ASSERT_TRUE(f->Command1(3)->isEnabled());
    QTest::mouseClick(f->Command1(3), Qt::LeftButton);
    const QString datei = Module1::Pfad_Auswertungen + QStringLiteral("/Excel/WVL.xlsx");
    ASSERT_TRUE(QFile::exists(datei));
    ASSERT_EQ(urls.size(), 1);
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("/Excel/WVL.xlsx")));
    QProcess unzip;
    // A workbook is a zip archive. With -p all its parts go to standard output in one stream, so
    // sheet name, texts and numbers can be looked up in one string. The test needs unzip on the
    // machine.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), datei});
    unzip.waitForFinished(20000);
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QStringLiteral("name=\"Mappe1\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Lagerbehälter")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<v>40</v>")));   // counts are numbers
    EXPECT_TRUE(meldungen.empty());
    // Owner-only, as every report, and no temporary file beside it.
    EXPECT_EQ(QFileInfo(datei).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_EQ(QDir(QFileInfo(datei).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("WVL.xlsx")});

    // A workbook that cannot be written is reported.
    Module1::Pfad_Auswertungen = QStringLiteral("/proc/nicht-schreibbar");
    QTest::mouseClick(f->Command1(3), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Excel Export fehlgeschlagen !\rDie Datei ")
                                     + QDir::toNativeSeparators(QStringLiteral("/proc/nicht-schreibbar/Excel/WVL.xlsx"))
                                     + QStringLiteral(" kann nicht geschrieben werden: der Ordner ")
                                     + QDir::toNativeSeparators(QStringLiteral("/proc/nicht-schreibbar/Excel"))
                                     + QStringLiteral(" kann nicht angelegt werden"));
}

// Buttons 2 and 4 go by a program file in the office folder, and Form_Optionen() is what looks for
// it. The folder does not exist at first, so both start out disabled.
TEST_F(DruckTest, OfficeButtonsNeedTheirProgramsAndStartWithoutAShell)
{
    Module1::Pfad_Office = ordner() + QStringLiteral("/leer/");
    Druckfenster* f = zaehlbericht();
    f->Form_Optionen();
    for (int i : {2, 4}) EXPECT_FALSE(f->Command1(i)->isEnabled()) << i;
    // The workbook is written by the window itself and opened by the desktop: no program needed.
    EXPECT_TRUE(f->Command1(3)->isEnabled());

    QDir().mkpath(Module1::Pfad_Office);
    QFile p(Module1::Pfad_Office + Plattform::Datenbank_Programmname());
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.close();
    // The file alone changes nothing on the open window; the buttons follow when the options are
    // worked out again.
    f->Form_Optionen();
    ASSERT_TRUE(f->Command1(4)->isEnabled());
    start_gelingt = false;
    QTest::mouseClick(f->Command1(4), Qt::LeftButton);
    ASSERT_EQ(gestartet.size(), 1);
    // The recorded start is the bare path of the program, with no shell command around it, so
    // blanks in a path need no quoting.
    EXPECT_EQ(gestartet[0], Module1::Pfad_Office + Plattform::Datenbank_Programmname());
    ASSERT_EQ(meldungen.size(), 1u);   // a failed start is reported
}

// The chart takes its bars from the report's grid as it stands at that moment, so sorting and
// title must be done before Grafikladen runs.
TEST_F(DruckTest, ChartDrawsEveryDataRowButNeverTheTotal)
{
    Druckfenster* f = zaehlbericht();
    klicken(f->Grid(), 0, 2);   // sorted first: the bars follow the sort
    // A criteria row whose label is blank is left out of the chart's lower title, although it has
    // a value. Titel_unten below therefore has two lines, not three.
    Drucker::Kopfzeile_setzen(2, 0, 0, QStringLiteral("  "), 4000);
    Drucker::Kopfzeile_setzen(2, 1, 0, QStringLiteral("ohne Bezeichnung"), 4000);
    // The kind of chart is read from this static value when the button is clicked, so it is set
    // first.
    Statistik::Grafik_Art = 102;
    QTest::mouseClick(f->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    frmChart* c = frmChart::Instanz();
    EXPECT_EQ(c->Werte(), (std::vector<double>{3, 12, 40}));
    // The axis ends above the highest bar: for 40 it goes up to 45.
    EXPECT_EQ(c->Achse_max(), 45);
    EXPECT_EQ(c->Beschriftungen()[0], QStringLiteral("Abscheider          "));
    EXPECT_TRUE(c->Titel_oben().startsWith(QStringLiteral("Anlagen nach Art") + QString(50, QLatin1Char(' '))));
    EXPECT_TRUE(c->Titel_oben().endsWith(QStringLiteral("\r\n\r\n")));
    EXPECT_EQ(c->Titel_unten(), QStringLiteral("Anlagen:  Lagerbehälter , Abscheider , Rohrleitungen\r\nStadt:  Ülzen\r\n"));
    // Filling twice gives the same chart.
    c->Grafikladen(f, 102);
    // Werte and titles are replaced on filling, not added to. Otherwise "Stadt:" would stand there
    // twice and the bars would double from 3 to 6.
    EXPECT_EQ(c->Titel_unten().count(QStringLiteral("Stadt:")), 1);
    EXPECT_EQ(c->Werte().size(), 3u);

    // Years: every bar that has room is labelled with the year's last two digits.
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Anlagen nach Baujahr"));
    // A new title empties the rows but leaves the two columns usable. No total is written here,
    // and all four rows become bars: a last row is dropped for being a total, not for its place.
    for (const char* j : {"1998", "1999", "2000", "2001"}) {
        f->Drucken_Inhalt(1, 1, QString::fromLatin1(j));
        f->Drucken_Inhalt(2, 3, QStringLiteral("1"));
        ++Module1::Ausgabe_Zeile;
    }
    c->Grafikladen(f, 103);
    // The two digits are treated as a number, so a leading zero disappears: 2000 gives "0" and
    // 2001 gives "1".
    EXPECT_EQ(c->Beschriftungen(), (QStringList{"98", "99", "0", "1"}));

    // No data rows: no bars, the axis up to 5.
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Leer"));
    c->Grafikladen(f, 104);
    EXPECT_TRUE(c->Werte().empty());
    EXPECT_EQ(c->Achse_max(), 5);

    // Printing: the chart on one page; a cancelled dialog says so and prints nothing.
    auf_pdf_umleiten();
    Drucker::Druckdialog_setzen([](QPrinter&, int&) { return true; });
    QTest::mouseClick(c->Command1(1), Qt::LeftButton);
    ASSERT_EQ(gedruckt().size(), 1);
    EXPECT_EQ(pdf_seiten(gedruckt()[0]), 1);
    Drucker::Druckdialog_setzen([](QPrinter&, int&) { return false; });
    // Here cancelling does bring a message, unlike in the report window, which stays silent. The
    // count of 1 is still the file from the first print.
    QTest::mouseClick(c->Command1(1), Qt::LeftButton);
    EXPECT_EQ(gedruckt().size(), 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
}

} // namespace

namespace {

// The page size of a PDF's first page, from its media box.
QSizeF pdf_format(const QString& pfad)
{
    // Returns an invalid size of -1 by -1 if the file cannot be opened or no media box is found in
    // plain text, so a comparison with a real page size fails.
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Latin-1 turns each byte into one character, so the binary parts of the PDF do no harm to the
    // search. The first match is taken.
    const auto m = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)\\s+([\\d.]+)"))
                       .match(QString::fromLatin1(f.readAll()));
    if (!m.hasMatch()) return {};
    // The box gives two corners, not a size: [0 0 595 842] means 595 by 842 points.
    return {m.captured(3).toDouble() - m.captured(1).toDouble(), m.captured(4).toDouble() - m.captured(2).toDouble()};
}

// What is chosen in the dialog lands on the QPrinter passed to it. The test makes sure that
// format, orientation and page range reach the job that really prints, and not just the printer
// behind the dialog.
TEST_F(DruckTest, SystemDialogWahlErreichtDenDruck)
{
    Druckfenster* f = zaehlbericht();
    orte(f, 200);
    auf_pdf_umleiten();
    Module1::Thema_Name = QStringLiteral("Standard");
    // The clerk turns the page to landscape, takes A5 and prints page 2 only.
    Drucker::Druckdialog_setzen([](QPrinter& p, int& kopien) {
        p.setPageOrientation(QPageLayout::Landscape);
        p.setPageSize(QPageSize(QPageSize::A5));
        p.setPrintRange(QPrinter::PageRange);
        p.setFromTo(2, 2);
        kopien = 1;
        return true;
    });
    QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    const QStringList l = gedruckt();
    ASSERT_EQ(l.size(), 1);
    // A5 is about 420 by 595 points upright and 595 by 420 when turned. The comparison allows one
    // point for rounding.
    const QSizeF a5quer = QPageSize(QPageSize::A5).size(QPageSize::Point).transposed();
    EXPECT_NEAR(pdf_format(l[0]).width(), a5quer.width(), 1.0);
    EXPECT_NEAR(pdf_format(l[0]).height(), a5quer.height(), 1.0);
    EXPECT_EQ(pdf_seiten(l[0]), 1);
    EXPECT_TRUE(pdf_text(l[0]).contains(QStringLiteral("Seite 2")));
}

// The by-year chart: as many bars as values, each with its own label on the axis.
TEST_F(DruckTest, JahresdiagrammBehaeltJedeBeschriftung)
{
    Druckfenster* f = zaehlbericht();
    f->Drucken_UeberSchrift(nullptr, QStringLiteral("Anlagen nach Baujahr"));
    // The last entry is not a year. It gets the label "0", the same as 2000, and so makes two
    // equal labels side by side.
    const char* jahre[] = {"1997", "1998", "1999", "2000", "ohne Angabe"};
    for (const char* j : jahre) {
        f->Drucken_Inhalt(1, 1, QString::fromUtf8(j));
        f->Drucken_Inhalt(2, 3, QStringLiteral("2"));
        ++Module1::Ausgabe_Zeile;
    }
    Statistik::Grafik_Art = 103;
    QTest::mouseClick(f->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    QChart* chart = frmChart::Instanz()->Diagramm();
    ASSERT_EQ(chart->series().size(), 1);
    // The cast is unchecked and relies on the chart holding a single bar series, which is the
    // reason for the size check before it.
    const auto* reihe = static_cast<QBarSeries*>(chart->series()[0]);
    ASSERT_EQ(reihe->barSets().size(), 1);
    EXPECT_EQ(reihe->barSets()[0]->count(), 5);
    // Two labels "0" (2000 and "ohne Angabe") stay two bars' labels.
    EXPECT_EQ(frmChart::Instanz()->Beschriftungen(), QStringList({"97", "98", "99", "0", "0"}));
}

// The bounds between the bars follow the bars: between every two a grid line across the plot
// area and a tick under the axis, where the chart puts the middle between them, at the size the
// window opens with and after the clerk makes it smaller.
TEST_F(DruckTest, GrenzenZwischenDenBalkenFolgenDenBalken)
{
    Druckfenster* f = zaehlbericht();
    Statistik::Grafik_Art = 102;
    QTest::mouseClick(f->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    frmChart* c = frmChart::Instanz();
    // Gives the chart time to lay itself out; before that the plot area and the mapped positions
    // are not final.
    QTest::qWait(50);
    // Run once for each window size. A failed ASSERT leaves the lambda only, so the check after
    // resizing still takes place.
    const auto pruefen = [c] {
        QChart* chart = c->Diagramm();
        QAbstractSeries* reihe = chart->series().value(0);
        const QAbstractAxis* x = chart->axes(Qt::Horizontal).value(0);
        ASSERT_TRUE(reihe && x);
        const QRectF flaeche = chart->plotArea();
        std::vector<double> mitten;
        // Bars sit at whole numbers 0, 1, 2, so the middle between two neighbours is at i + 0.5.
        // Three values give two bounds, 0.5 and 1.5, mapped to chart coordinates at the current
        // size.
        for (int i = 0; i + 1 < static_cast<int>(c->Werte().size()); ++i) mitten.push_back(chart->mapToPosition(QPointF(i + 0.5, 0), reihe).x());
        ASSERT_EQ(mitten.size(), 2u);
        int arten = 0;
        for (QGraphicsItem* k : chart->childItems()) {
            const auto* linien = dynamic_cast<QGraphicsPathItem*>(k);
            if (!linien || !linien->isVisible()) continue;
            // The lines carry no name, so they are told apart by their pens: the axis's grid pen
            // for grid lines, its line pen for ticks. Paths with any other pen belong to something
            // else and are skipped.
            const bool gitter = linien->pen() == x->gridLinePen();
            if (!gitter && linien->pen() != x->linePen()) continue;
            ++arten;
            const QPainterPath& weg = linien->path();
            // A line is two path elements, its start and its end. Two bounds make four elements,
            // and element e belongs to bound e / 2.
            ASSERT_EQ(weg.elementCount(), static_cast<int>(2 * mitten.size()));
            for (int e = 0; e < weg.elementCount(); e += 2) {
                const QPainterPath::Element von = weg.elementAt(e), bis = weg.elementAt(e + 1);
                EXPECT_NEAR(von.x, mitten[static_cast<size_t>(e / 2)], 0.01);
                EXPECT_EQ(bis.x, von.x);
                if (gitter) {
                    EXPECT_NEAR(von.y, flaeche.top(), 0.01);
                    EXPECT_NEAR(bis.y, flaeche.bottom(), 0.01);
                } else {
                    EXPECT_NEAR(von.y, flaeche.bottom(), 1.0);
                    // The y axis points down, so a tick that hangs below the plot area ends at a
                    // larger y than its bottom edge.
                    EXPECT_GT(bis.y, flaeche.bottom());
                }
            }
        }
        // One path holds all grid lines and one all ticks. Any other number means that a set is
        // missing or that an old one was left behind after resizing.
        EXPECT_EQ(arten, 2) << "grid lines and ticks";
    };
    pruefen();
    // A maximised window has its size from the screen, so it is set back to normal before a size
    // of its own is given.
    c->showNormal();
    c->resize(700, 450);
    QTest::qWait(50);
    pruefen();
}

// The printer choice selects its number fields on entering only: "12" can be typed.
TEST_F(DruckTest, DruckerwahlNimmtZweistelligeZahlen)
{
    zaehlbericht();
    frmDrucker* d = frmDrucker::Instanz();
    d->show();
    QLineEdit* anzahl = d->Text2(0);
    // Entering the field selects the "1" in it, so the first typed digit replaces it. If each
    // change selected the text again, the 2 would replace the 1 and the field would end as "2".
    anzahl->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(anzahl, QStringLiteral("12"));
    EXPECT_EQ(anzahl->text(), QStringLiteral("12"));
    QLineEdit* bis = d->Text2(2);
    bis->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(bis, QStringLiteral("15"));
    EXPECT_EQ(bis->text(), QStringLiteral("15"));
    frmDrucker::Entladen();
}

// The chart on paper, drawn from a large and from a small window: every label at least 7 points
// high and whole (long town names too), and nothing outside the printable area that 10 mm
// margins leave.
TEST_F(DruckTest, GrafikAufPapierLesbarUndGanzImDruckbarenBereich)
{
    Druckfenster* f = Druckfenster::Instanz();
    f->Drucken_UeberSchrift(nullptr, QStringLiteral(" Anlagen nach Stadt "));
    f->Drucken_Beschriftung(1, QStringLiteral(" Stadt "), 30);
    f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
    const QStringList staedte = {"Bad Lauterberg im Harz", "Sankt Andreasberg", "Clausthal-Zellerfeld", "Osterode am Harz",
                                 "Herzberg am Harz",       "Braunlage",         "Walkenried",           "Bad Sachsa",
                                 "Hattorf am Harz",        "Wieda",             "Zorge",                "Elbingerode"};
    for (int i = 0; i < staedte.size(); ++i) {
        f->Drucken_Inhalt(1, 1, staedte[i]);
        // The counts run from 3 to 3 + 7 * 11 = 80 and add up to 498, the total written below. The
        // 80 is looked for on paper later.
        f->Drucken_Inhalt(2, 3, QString::number(3 + 7 * i));
        ++Module1::Ausgabe_Zeile;
    }
    f->Drucken_Inhalt(1, 1, QStringLiteral("Gesamt"));
    f->Drucken_Inhalt(2, 3, QStringLiteral("498"));
    Drucker::Kopfzeile_setzen(0, 0, 0, QStringLiteral(" Anlagen: "), 4000);
    Drucker::Kopfzeile_setzen(0, 1, 0, QStringLiteral("Lagerbehälter , Abscheider , Rohrleitungen"), 4000);
    f->show();
    Statistik::Grafik_Art = 104;
    QTest::mouseClick(f->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    frmChart* c = frmChart::Instanz();

    // About 28.35 points.
    constexpr double rand = 10 / 25.4 * 72;   // 10 mm in points
    QStringList pdfs;
    Plattform::Druckereinrichtung_setzen([this, &pdfs](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setPageSize(QPageSize(QPageSize::A4));
        // The margins are set on the printer itself, so the chart has to fit into the area they
        // leave and cannot count on the full sheet.
        p.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        pdfs << ordner() + QStringLiteral("/grafik%1.pdf").arg(pdfs.size() + 1);
        p.setOutputFileName(pdfs.last());
    });
    Drucker::Druckdialog_setzen([](QPrinter&, int&) { return true; });
    // A large and a very small window: the drawing on paper must not simply take over the size of
    // the labels on the screen.
    for (const QSize groesse : {QSize(1920, 1050), QSize(420, 300)}) {
        SCOPED_TRACE(testing::Message() << groesse.width() << "x" << groesse.height());
        c->resize(groesse);
        c->show();
        QApplication::processEvents();
        QTest::mouseClick(c->Command1(1), Qt::LeftButton);
        ASSERT_FALSE(pdfs.isEmpty());
        // More than one printer may be prepared for a print, so the last path is taken and then
        // checked to be a file that exists.
        const QString pdf = pdfs.last();
        ASSERT_TRUE(QFile::exists(pdf));
        EXPECT_EQ(pdf_seiten(pdf), 1);
        const QSizeF seite = pdf_format(pdf);
        const QRectF druckbar(rand, rand, seite.width() - 2 * rand, seite.height() - 2 * rand);

        double hoehe = 0;
        const std::vector<Wort> woerter = pdf_woerter(pdf, 1, &hoehe);
        QStringList gelesen;
        for (const Wort& w : woerter) {
            gelesen << w.text;
            // Upright or standing, a word's narrow side is its height.
            if (w.text.size() >= 2)
                EXPECT_GE(std::min(w.rechts - w.links, w.unten - w.oben), 7.0) << w.text.toStdString() << " is too small to read";
            // Half a point is allowed on all sides for rounding in the measured word boxes.
            EXPECT_TRUE(druckbar.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(QPointF(w.links, w.oben), QPointF(w.rechts, w.unten))))
                << w.text.toStdString() << " lies outside the printable area: " << w.links << "," << w.oben << " - " << w.rechts << ","
                << w.unten;
        }
        const QString text = gelesen.join(QLatin1Char(' '));
        // An ellipsis would mean that a label was cut short to fit.
        EXPECT_FALSE(text.contains(QChar(0x2026))) << text.toStdString();
        // A name may be broken over several lines, so its words are looked up one by one: "Bad
        // Lauterberg im Harz" counts as four. A word divided inside would not be found.
        for (const QString& stadt : staedte)
            for (const QString& teil : stadt.split(QLatin1Char(' ')))
                EXPECT_TRUE(gelesen.contains(teil)) << teil.toStdString() << " of " << stadt.toStdString() << " is missing";
        EXPECT_TRUE(gelesen.contains(QStringLiteral("Stadt")));
        EXPECT_TRUE(gelesen.contains(QStringLiteral("Rohrleitungen")));
        EXPECT_TRUE(gelesen.contains(QStringLiteral("80")));   // the highest bar's count

        // The words alone say nothing about bars, lines and frames, so the printed area of the
        // page as a whole is checked too, with one unit of tolerance.
        const QRect bedruckt = pdf_bedruckt(pdf, pdf + QStringLiteral("-seite"));
        ASSERT_FALSE(bedruckt.isEmpty());
        EXPECT_TRUE(druckbar.adjusted(-1, -1, 1, 1).contains(QRectF(bedruckt))) << bedruckt.left() << "," << bedruckt.top() << " - "
                                                                                  << bedruckt.right() << "," << bedruckt.bottom();
    }
}

} // namespace
