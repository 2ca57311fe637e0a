/*
 * Exercises the progress window of long jobs and the progress controls a list window carries
 * itself. The tests call the Module1 functions that open, step and close the bar, then read the
 * outcome from the window that Balken::offen() returns and from shared Module1 variables such as
 * Abbruch and Balken_Abschnitt. Those variables outlive a single call, so tests often plant a
 * stale value first to prove that it is reset. The order is open, step, close: after closing,
 * offen() is null and the window can no longer be read.
 */
#include "database/Datenbank.h"
#include "frame/Balken.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTest>

namespace {

class BalkenTest : public Umgebung {
protected:
    void TearDown() override
    {
        // Some tests end with the window still open, and a failed ASSERT leaves a test early, so
        // the bar is closed here before the base class clears up. Tests that closed it themselves
        // reach this call too, with no window open.
        Module1::Balken_schliessen();
        Umgebung::TearDown();
    }

    // Null once the bar is closed. The three readers below use offen() without a check, so they
    // may run only between opening and closing.
    static Balken* fenster_() { return Balken::offen(); }
    static int wert() { return Balken::offen()->Gauge1()->value(); }
    static int maximum() { return Balken::offen()->Gauge1()->maximum(); }
    static QString zaehler() { return Balken::offen()->Label1(3)->text(); }

    // Steps under the title "Export", for which the bar moves. With "Import 2" as title it stands
    // still and the counter shows a line number instead.
    static void schritte(int anzahl)
    {
        for (int i = 0; i < anzahl; ++i) Module1::Balken_weiter(QStringLiteral("Export"));
    }
};

// A section's length is an int16_t, so 32767 is its largest value and a greater count is split:
// 70000 gives 32767 + 32767 + 4466. No rows give no section at all, yet the bar still gets a
// maximum of 1.
TEST_F(BalkenTest, TeiltDieAnzahlInAbschnitteVonHoechstens32767)
{
    struct Fall {
        int32_t anzahl;
        std::vector<int16_t> abschnitte;
        int maximum;
    };
    const Fall faelle[] = {
        {0, {}, 1},
        {1, {1}, 1},
        {100, {100}, 100},
        {32767, {32767}, 32767},
        {32768, {32767, 1}, 32767},
        {70000, {32767, 32767, 4466}, 32767},
    };
    for (const Fall& f : faelle) {
        // A stale index, as an earlier job might leave it; opening must set it back to 0.
        Module1::Balken_Abschnitt = 5;
        Module1::Balken_oeffnen(f.anzahl, QStringLiteral("Export"));
        EXPECT_EQ(Module1::Balken_Abschnitte, f.abschnitte) << f.anzahl;
        EXPECT_EQ(Module1::Balken_Abschnitt, 0) << f.anzahl;
        // Index of the last section, so it is -1 when there are no rows and the list is empty.
        EXPECT_EQ(Module1::Balken_Abschnitt_Letzter, static_cast<int>(f.abschnitte.size()) - 1) << f.anzahl;
        EXPECT_EQ(maximum(), f.maximum) << f.anzahl;
        EXPECT_EQ(wert(), 0) << f.anzahl;
        Module1::Balken_schliessen();
    }
}

// The bar starts again at 1 in each section and takes over that section's maximum. Step 65534
// fills the second section (2 * 32767), and step 65535 is therefore the first of the 4466
// remaining rows.
TEST_F(BalkenTest, DerBalkenLaeuftDurchEinenAbschnittNachDemAnderen)
{
    struct Halt {
        int nach_schritten;
        int wert;
        int maximum;
        int abschnitt;
        const char* zaehler;
    };
    // 70000 rows: twice up to 32767, then up to 4466, then over again within 4466.
    const Halt halte[] = {
        {1, 1, 32767, 0, " 1 /  32767"},
        {32767, 32767, 32767, 0, " 32767 /  32767"},
        {32768, 1, 32767, 1, " 1 /  32767"},
        {65534, 32767, 32767, 1, " 32767 /  32767"},
        {65535, 1, 4466, 2, " 1 /  4466"},
        {70000, 4466, 4466, 2, " 4466 /  4466"},
        {70001, 1, 4466, 2, " 1 /  4466"},
    };
    Module1::Balken_oeffnen(70000, QStringLiteral("Export"));
    int getan = 0;
    for (const Halt& h : halte) {
        // The table counts steps since opening, so only the difference to the previous stop is
        // run: 32767 - 1 = 32766 steps for the second entry.
        schritte(h.nach_schritten - getan);
        getan = h.nach_schritten;
        EXPECT_EQ(wert(), h.wert) << getan;
        EXPECT_EQ(maximum(), h.maximum) << getan;
        EXPECT_EQ(Module1::Balken_Abschnitt, h.abschnitt) << getan;
        EXPECT_EQ(zaehler(), QString::fromLatin1(h.zaehler)) << getan;
    }
}

// Covers bars whose last section is tiny and jobs that step more often than announced. Extra steps
// begin the last section again instead of running past the maximum, so step 101 of 100 shows 1.
TEST_F(BalkenTest, KleineAnzahlen)
{
    struct Fall {
        int32_t anzahl;
        int schritte;
        int wert;
        int maximum;
        const char* zaehler;
    };
    // With 32768 rows the second section holds a single row. Step 32768 enters it and shows 1 of
    // 1, and step 32769 starts the same section over with the same picture.
    const Fall faelle[] = {
        {0, 1, 1, 1, " 1 /  1"},     // a bar of one that starts over at every step
        {0, 4, 1, 1, " 1 /  1"},
        {100, 5, 5, 100, " 5 /  100"},
        {100, 101, 1, 100, " 1 /  100"},
        {32768, 32768, 1, 1, " 1 /  1"},
        {32768, 32769, 1, 1, " 1 /  1"},
    };
    for (const Fall& f : faelle) {
        Module1::Balken_oeffnen(f.anzahl, QStringLiteral("Export"));
        schritte(f.schritte);
        EXPECT_EQ(wert(), f.wert) << f.anzahl << "/" << f.schritte;
        EXPECT_EQ(maximum(), f.maximum) << f.anzahl << "/" << f.schritte;
        EXPECT_EQ(zaehler(), QString::fromLatin1(f.zaehler)) << f.anzahl << "/" << f.schritte;
        Module1::Balken_schliessen();
    }
}

TEST_F(BalkenTest, OeffnenFuelltDieZeilen)
{
    struct Fall {
        int32_t anzahl;
        QString einheit;
        QString zeile2;
        // The unit is passed by reference: an empty one comes back as "Sätze", one given by the
        // caller stays.
        QString einheit_danach;
        bool balken_sichtbar;
    };
    const QString bitte = QStringLiteral("Daten werden gelesen !  Bitte warten ... ");
    // The count appears in the second line for 2 and 70000 rows but not for 1 or 0. The bar is
    // hidden for exactly 1 row, while 0 rows still show it.
    const Fall faelle[] = {
        {70000, QString(), bitte + QStringLiteral("70000 Sätze"), QStringLiteral("Sätze"), true},
        {2, QStringLiteral("Zeilen"), bitte + QStringLiteral("2 Zeilen"), QStringLiteral("Zeilen"), true},
        {1, QStringLiteral("Zeilen"), bitte, QStringLiteral("Zeilen"), false},
        {0, QString(), bitte, QStringLiteral("Sätze"), true},
    };
    for (const Fall& f : faelle) {
        QString name = QStringLiteral("Betreiber");
        QString einheit = f.einheit;
        // A line number left from an earlier import; opening must clear it, or the next import
        // would begin with the old number.
        Module1::Import_Satz_Nr = 12;
        Module1::Balken_oeffnen(f.anzahl, name, einheit);
        Balken* b = fenster_();
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->isVisible());
        EXPECT_FALSE(b->isModal());
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Tabelle Betreiber"));
        EXPECT_EQ(b->Label1(0)->text(), QStringLiteral("Betreiber"));
        EXPECT_EQ(b->Label1(1)->text(), f.zeile2) << f.anzahl;
        EXPECT_EQ(b->Label1(2)->text(), QStringLiteral("(ESC=Abbruch)"));
        EXPECT_EQ(b->Label1(3)->text(), QString());
        EXPECT_EQ(b->Gauge1()->isVisible(), f.balken_sichtbar) << f.anzahl;
        EXPECT_EQ(einheit, f.einheit_danach) << f.anzahl;
        EXPECT_EQ(Module1::Import_Satz_Nr, 0);
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

        Module1::Balken_schliessen();
        EXPECT_EQ(Balken::offen(), nullptr);
        // Qt keeps override cursors on a stack. A null here shows that closing took back the wait
        // cursor that opening had set, with none left beneath it.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

TEST_F(BalkenTest, ImportZeigtDieZeilennummerUndLaesstDenBalkenStehen)
{
    Module1::Balken_oeffnen(1, QStringLiteral("Import"));
    // Must follow the opening, which sets this number to 0.
    Module1::Import_Satz_Nr = 17;
    Module1::Balken_weiter(QStringLiteral("Import 2"));
    EXPECT_EQ(zaehler(), QStringLiteral("17"));
    EXPECT_EQ(wert(), 0);
    // The window was opened as "Import"; the title follows the name given with the step.
    EXPECT_EQ(fenster_()->windowTitle(), QStringLiteral("Tabelle Import 2"));
    Module1::Balken_schliessen();

    // An export after the import moves its bar again.
    Module1::Balken_oeffnen(10, QStringLiteral("Export"));
    schritte(3);
    EXPECT_EQ(wert(), 3);
    EXPECT_EQ(zaehler(), QStringLiteral(" 3 /  10"));
}

TEST_F(BalkenTest, EscOhneUmschaltStrgAltSetztAbbruch)
{
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers mit;
        int abbruch;
    };
    const Fall faelle[] = {
        {Qt::Key_Escape, Qt::NoModifier, -1},
        {Qt::Key_Escape, Qt::ShiftModifier, 0},
        {Qt::Key_Escape, Qt::ControlModifier, 0},
        {Qt::Key_Escape, Qt::AltModifier, 0},
        {Qt::Key_Return, Qt::NoModifier, 0},
    };
    Module1::Balken_oeffnen(10, QStringLiteral("Export"));
    for (const Fall& f : faelle) {
        // Cleared before each key, otherwise the -1 from the plain Esc of the first case would
        // still stand in the later ones.
        Module1::Abbruch = 0;
        QTest::keyClick(fenster_(), f.taste, f.mit);
        EXPECT_EQ(Module1::Abbruch, f.abbruch) << f.taste << " " << f.mit.toInt();
        EXPECT_TRUE(fenster_()->isVisible()) << "Esc does not close the window";
    }
}

// A job as the table modules run it: Esc is seen while the job steps (in the step's own event
// run, or in the job's before it), the job asks and stops only when the user confirms.
TEST_F(BalkenTest, AbbruchNurWennBestaetigt)
{
    // Answer 6 ends the job in the row where Esc arrived, answer 7 lets it run to its last row,
    // hence 5 or 20 rows.
    struct Fall {
        int antwort;
        bool ereignisse_im_job;   // the job lets events run before each step
        int zeilen;
    };
    const Fall faelle[] = {{6, false, 5}, {7, false, 20}, {6, true, 5}, {7, true, 20}};
    for (const Fall& f : faelle) {
        meldungen.clear();
        antworten({f.antwort});
        Module1::Meldung_Titel = QStringLiteral("Export Betreiber");
        // The loop below also stops when this is set, so it has to start at 0.
        Datenbank::Daten_Ende = 0;
        Module1::Abbruch = 0;
        Module1::Balken_oeffnen(20, Module1::Meldung_Titel);
        int zeilen = 0;
        for (int i = 1; i <= 20 && !Datenbank::Daten_Ende; ++i) {
            ++zeilen;
            // postEvent only queues the key and hands the event object over to Qt, which deletes
            // it after delivery. Nothing happens until events are processed: by the job itself in
            // the next line, or else inside Balken_weiter.
            if (i == 5) QCoreApplication::postEvent(fenster_(), new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            if (f.ereignisse_im_job) QCoreApplication::processEvents();
            Module1::Balken_weiter(Module1::Meldung_Titel);
            // Asked after the step, so a key delivered during row 5 already counts in row 5.
            if (Module1::Abbruch_bestaetigt()) break;
        }
        Module1::Balken_schliessen();

        SCOPED_TRACE(testing::Message() << "answer " << f.antwort << ", events in job " << f.ereignisse_im_job);
        EXPECT_EQ(zeilen, f.zeilen);
        // Asking also clears the flag after a refusal. If it stayed at -1, the question would come
        // again in rows 6 to 20 and the check for a single message would fail.
        EXPECT_EQ(Module1::Abbruch, 0);
        EXPECT_EQ(Module1::Meldung_Antwort, f.antwort);
        EXPECT_EQ(Datenbank::Daten_Ende, 0) << "a declined question must not end the reader";
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Export Betreiber abbrechen ?"));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Export Betreiber"));
        EXPECT_EQ(meldungen[0].stil, 32);
    }
}

// A job may ask in every row, because without a pending Esc the call returns false and shows no
// message.
TEST_F(BalkenTest, OhneAbbruchWirdNichtGefragt)
{
    Module1::Abbruch = 0;
    EXPECT_FALSE(Module1::Abbruch_bestaetigt());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(BalkenTest, AnimationNebenDemProgramm)
{
    // The file beside the program: none, a copy of the program's own GIF under the .avi name, or a
    // bare header with no pictures in it.
    enum class Datei { keine, eigene, unbekannt };
    struct Fall {
        Datei datei;
        QString thema;
        bool laeuft;
        bool hinweis;   // "filemove.avi fehlt"
    };
    // The hint needs both a missing file and the theme spelled exactly "Standard"; with "standard"
    // the missing clip passes silently.
    const Fall faelle[] = {
        {Datei::keine, QStringLiteral("Standard"), false, true},
        {Datei::keine, QStringLiteral("standard"), false, false},
        {Datei::keine, QStringLiteral("Blau"), false, false},
        {Datei::eigene, QStringLiteral("Standard"), true, false},
        {Datei::unbekannt, QStringLiteral("Standard"), true, false},   // a clip this platform cannot play
    };
    const QString ziel = QDir(Module1::Pfad_Programm).filePath(QStringLiteral("filemove.avi"));
    for (const Fall& f : faelle) {
        // QFile::copy does not overwrite an existing file, and the cases without a file need the
        // previous one gone.
        QFile::remove(ziel);
        if (f.datei == Datei::eigene) ASSERT_TRUE(QFile::copy(QStringLiteral(":/resources/animation/filemove.gif"), ziel));
        if (f.datei == Datei::unbekannt) {
            QFile d(ziel);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            // The length is given because the data contains zero bytes, at which a plain C string
            // would end. The literal is split since the A of "AVI" is a hex digit and would
            // otherwise be read as part of the \x00 escape.
            d.write("RIFF\x10\x00\x00\x00" "AVI LIST", 16);
        }
        Module1::Thema_Name = f.thema;
        Module1::Balken_oeffnen(10, QStringLiteral("Export"));
        EXPECT_EQ(fenster_()->Animation_laeuft(), f.laeuft) << f.thema.toStdString() << int(f.datei);
        EXPECT_EQ(fenster_()->Label2()->isVisible(), f.hinweis) << f.thema.toStdString() << int(f.datei);
        // The text is there in every case; only the label's visibility tells whether the clip is
        // missing.
        EXPECT_EQ(fenster_()->Label2()->text(), QStringLiteral("filemove.avi fehlt"));
        Module1::Balken_schliessen();
    }
}

TEST_F(BalkenTest, FortschrittImEigenenFenster)
{
    QWidget liste;
    auto* pb = new QProgressBar(&liste);
    // Fortschritt_setzen is handed the window alone, not the controls, so they carry object names.
    pb->setObjectName(QStringLiteral("PB"));
    pb->hide();
    auto* satzzahl = new QLabel(&liste);
    satzzahl->setObjectName(QStringLiteral("Satzzahl"));
    // A child widget counts as visible only when its parent is shown; without this the isVisible
    // checks below could not succeed.
    liste.show();

    Module1::Abbruch = -1;
    // Mode 0 starts a run: it clears Abbruch, takes the third argument as maximum, and swaps the
    // label for the bar.
    Module1::Fortschritt_setzen(&liste, 0, 3);
    EXPECT_EQ(Module1::Abbruch, 0);
    EXPECT_TRUE(pb->isVisible());
    // The count's label lies in the bar's place: it does not cover the bar while it runs.
    EXPECT_FALSE(satzzahl->isVisible());
    EXPECT_EQ(pb->value(), 0);
    EXPECT_EQ(pb->maximum(), 3);

    for (int i = 0; i < 5; ++i) Module1::Fortschritt_setzen(&liste, 1, 0);
    EXPECT_EQ(pb->value(), 3) << "the bar stops at its maximum";

    // A mode other than 0, 1 and 2 changes nothing.
    Module1::Fortschritt_setzen(&liste, 9, 0);
    EXPECT_EQ(pb->value(), 3);
    EXPECT_TRUE(pb->isVisible());

    // The number of rows is one less than this line number, so 11 gives "10 Sätze" when mode 2
    // ends the run.
    Module1::Ausgabe_Zeile = 11;
    Module1::Fortschritt_setzen(&liste, 2, 0);
    EXPECT_FALSE(pb->isVisible());
    EXPECT_TRUE(satzzahl->isVisible());
    EXPECT_EQ(satzzahl->text(), QStringLiteral("10 Sätze"));

    // A window without these controls: the steps pass over them; mode 0 still clears Abbruch.
    QWidget leer;
    Module1::Abbruch = -1;
    for (int16_t modus : {0, 1, 2}) Module1::Fortschritt_setzen(&leer, modus, 5);
    EXPECT_EQ(Module1::Abbruch, 0);
}

// A long job repaints the window about 20 times a second at most, not once a row, and what it
// shows at the end is the last step's.
// The window a job opens is painted before the job's work begins: a job that takes seconds
// before its first step (a data sheet's layout) showed an empty frame until then.
TEST_F(BalkenTest, IstGemaltBevorDieArbeitBeginnt)
{
    // Both layouts are tried, as a single row hides the bar and 30000 show it.
    for (const int32_t anzahl : {1, 30000}) {
        SCOPED_TRACE(anzahl);
        Module1::Balken_oeffnen(anzahl, QStringLiteral("Druckvorschau Lagerbehälter"));
        ASSERT_NE(fenster_(), nullptr);
        // No events are processed between opening and this check, so the painting must have
        // happened within Balken_oeffnen.
        EXPECT_TRUE(fenster_()->bemalt());
        Module1::Balken_schliessen();
    }
}

TEST_F(BalkenTest, LangerJobMaltHoechstensZwanzigmalJeSekunde)
{
    // Counts paint events and returns false so that they still reach the label. The object dies
    // before TearDown closes the window, which is harmless because Qt drops a destroyed filter by
    // itself.
    struct Zaehler : QObject {
        int bilder = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) ++bilder;
            return false;
        }
    } maler;
    Module1::Balken_oeffnen(30000, QStringLiteral("Export"));
    // Lets paints pending from the opening finish before the filter is installed, so that only
    // those of the steps are counted.
    QCoreApplication::processEvents();
    fenster_()->Label1(3)->installEventFilter(&maler);
    QElapsedTimer uhr;
    uhr.start();
    int schritte = 0, gemalt = 0, malende_schritte = 0;
    // Runs for at least 400 ms and 2000 steps, but never beyond 30000, where the counter would
    // start over and no longer match schritte.
    while ((uhr.elapsed() < 400 || schritte < 2000) && schritte < 30000) {
        // A row's own work: without it the steps alone end before the first paint is due.
        const qint64 ende = uhr.nsecsElapsed() + 20000;
        // Waits actively for 20 microseconds per row; a sleep could last much longer and would
        // leave too few steps between two paints.
        while (uhr.nsecsElapsed() < ende) {
        }
        Module1::Balken_weiter(QStringLiteral("Export"));
        ++schritte;
        // One repaint may paint the label more than once; count the steps that painted.
        if (maler.bilder > gemalt) ++malende_schritte;
        gemalt = maler.bilder;
    }
    const qint64 dauer = uhr.elapsed();
    // The label's text follows every step, even those after which nothing was painted.
    EXPECT_EQ(zaehler(), QStringLiteral(" ") + QString::number(schritte) + QStringLiteral(" /  30000"));
    EXPECT_GE(malende_schritte, 1) << "the window still shows the progress";
    // One painting step per 50 ms plus two to spare: a run of 400 ms may have at most 400 / 50 + 2
    // = 10.
    EXPECT_LE(malende_schritte, dauer / 50 + 2) << schritte << " steps in " << dauer << " ms";
}

} // namespace
