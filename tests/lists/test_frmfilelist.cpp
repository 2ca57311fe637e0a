// The file picker, driven as its callers prepare it and as a user clicks it.
#include "frame/Module1.h"
#include "lists/frmFileList.h"
#include "support/Umgebung.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Drives frmFileList through its own controls with simulated clicks, keys and events, and checks
// the choice it leaves in Module1::Dateiauswahl_Name, Dateiauswahl_Verzeichnis and
// Dateiauswahl_Pfad. SetUp lays out a small folder tree, vorbereiten prepares and shows the window
// on it, and the tests then act on that window. Taking a file fills all three globals, while
// leaving without one empties only the name. The window is obtained through Instanz, so TearDown
// unloads it before the environment goes.
class FileListTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        // The window reports its folder with native separators and the tests compare it as plain
        // text, so the expected path has to be in the same form.
        basis = QDir::toNativeSeparators(ordner() + QStringLiteral("/Daten"));
        QDir().mkpath(basis + QStringLiteral("/Unterordner"));
        // Three names fit *.mdb, one of them only when case is ignored; notiz.txt is there to be
        // filtered out.
        for (const char* n : {"alt.mdb", "Beta.MDB", "neu.mdb", "notiz.txt"}) {
            QFile f(basis + QLatin1Char('/') + QString::fromLatin1(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QFile u(basis + QStringLiteral("/Unterordner/tief.mdb"));
        ASSERT_TRUE(u.open(QIODevice::WriteOnly));
    }
    void TearDown() override
    {
        frmFileList::Entladen();
        QApplication::processEvents();
        Umgebung::TearDown();
    }

    // The caller's preparation, as the settings windows do it.
    frmFileList* vorbereiten()
    {
        frmFileList* f = frmFileList::Instanz();
        // This title is expected again as the title of the message shown when "Laden" is pressed
        // without a name.
        f->setWindowTitle(QStringLiteral("MS ACCESS DB laden"));
        f->Command1(0)->setText(QStringLiteral("Laden"));
        // A child hidden explicitly stays hidden when its parent is shown, so the show() below
        // does not bring this button back.
        f->Command1(2)->hide();
        f->Label1()->setText(QStringLiteral("MS ACCESS DB"));
        f->Label3()->setText(QStringLiteral("MS ACCESS DB"));
        f->Laufwerk_setzen(basis);
        f->Verzeichnis_setzen(basis);
        f->Dateipfad_setzen(basis);
        f->Muster_setzen(QStringLiteral("*.mdb"));
        f->show();
        return f;
    }

    // Returns the texts in display order, so comparing the result checks the sorting too:
    // "Beta.MDB" stands between "alt.mdb" and "neu.mdb", which is an order without regard to case.
    static QStringList eintraege(QListWidget* l)
    {
        QStringList s;
        for (int i = 0; i < l->count(); ++i) s << l->item(i)->text();
        return s;
    }

    // The clicks go to the viewport because item views take their mouse events there, and
    // visualItemRect gives its coordinates. A failed ASSERT leaves only this helper; the calling
    // test runs on.
    static void datei_klicken(frmFileList* f, const QString& name, bool doppelt)
    {
        const auto treffer = f->File1()->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1);
        const QPoint p = f->File1()->visualItemRect(treffer[0]).center();
        QTest::mouseClick(f->File1()->viewport(), Qt::LeftButton, {}, p);
        // The single click has already run, so the name is in the text field before the double
        // click takes the file.
        if (doppelt) QTest::mouseDClick(f->File1()->viewport(), Qt::LeftButton, {}, p);
    }

    QString basis;
};

TEST_F(FileListTest, ListsTheFolderAndItsFilesByThePattern)
{
    frmFileList* f = vorbereiten();
    // The pattern ignores case, as the file names of the register's platform do.
    EXPECT_EQ(eintraege(f->File1()), (QStringList{"alt.mdb", "Beta.MDB", "neu.mdb"}));
    EXPECT_EQ(f->Verzeichnis(), basis);
    EXPECT_FALSE(f->Command1(2)->isVisible());
    ASSERT_GT(f->Dir1()->count(), 1);
    EXPECT_EQ(f->Dir1()->item(f->Dir1()->count() - 1)->text().trimmed(), QStringLiteral("Unterordner"));
    EXPECT_GE(f->Drive1()->count(), 1);

    // Opening a folder in the folder list moves the file list there.
    QListWidgetItem* unter = f->Dir1()->item(f->Dir1()->count() - 1);
    // The point is kept rather than the item: opening a folder refills the list, after which the
    // item pointer must not be used.
    const QPoint mitte = f->Dir1()->visualItemRect(unter).center();
    QTest::mouseClick(f->Dir1()->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(f->Verzeichnis(), basis);   // a single click only selects
    QTest::mouseDClick(f->Dir1()->viewport(), Qt::LeftButton, {}, mitte);
    EXPECT_EQ(f->Verzeichnis(), QDir::toNativeSeparators(basis + QStringLiteral("/Unterordner")));
    EXPECT_EQ(eintraege(f->File1()), QStringList{"tief.mdb"});
}

TEST_F(FileListTest, MissingFolderOrDriveLeavesTheListsAsTheyWere)
{
    frmFileList* f = vorbereiten();
    // Each of the three setters gets a target that does not exist, and none of them may disturb
    // what vorbereiten has set.
    f->Laufwerk_setzen(QStringLiteral("Q:\\"));
    f->Verzeichnis_setzen(basis + QStringLiteral("/gibtsnicht"));
    f->Dateipfad_setzen(basis + QStringLiteral("/gibtsnicht"));
    EXPECT_EQ(f->Verzeichnis(), basis);
    EXPECT_EQ(eintraege(f->File1()), (QStringList{"alt.mdb", "Beta.MDB", "neu.mdb"}));
}

TEST_F(FileListTest, ClickFillsTheNameAndDoubleClickTakesTheFile)
{
    frmFileList* f = vorbereiten();
    // Becomes null once the window is destroyed, which the raw pointer f could not show.
    QPointer<frmFileList> p(f);
    datei_klicken(f, QStringLiteral("neu.mdb"), false);
    EXPECT_EQ(f->Text1()->text(), QStringLiteral("neu.mdb"));
    EXPECT_TRUE(Module1::Dateiauswahl_Name.isEmpty());
    EXPECT_TRUE(f->isVisible());

    datei_klicken(f, QStringLiteral("alt.mdb"), true);
    EXPECT_EQ(Module1::Dateiauswahl_Name, QStringLiteral("alt.mdb"));
    EXPECT_EQ(Module1::Dateiauswahl_Verzeichnis, basis);
    EXPECT_EQ(Module1::Dateiauswahl_Pfad, basis + QDir::separator() + QStringLiteral("alt.mdb"));
    QApplication::processEvents();
    // A deletion asked for by deleteLater waits for an event loop, and the test runs none, so the
    // event is delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(p.isNull());   // unloaded
}

TEST_F(FileListTest, LadenNeedsANameAndTakesATypedOneAsTyped)
{
    frmFileList* f = vorbereiten();
    // A null text and one of blanks alone both count as no choice.
    for (const QString& leer : {QString(), QStringLiteral("   ")}) {
        meldungen.clear();
        f->Text1()->setText(leer);
        QTest::mouseClick(f->Command1(0), Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst eine Auswahl treffen !"));
        EXPECT_EQ(meldungen[0].stil, 64);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("MS ACCESS DB laden"));
        EXPECT_TRUE(f->isVisible());
        EXPECT_TRUE(Module1::Dateiauswahl_Pfad.isEmpty());
    }
    // A typed name is not checked against the folder: this file does not exist and is taken all
    // the same.
    f->Text1()->setText(QStringLiteral("gibt es nicht.mdb"));
    QTest::mouseClick(f->Command1(0), Qt::LeftButton);
    EXPECT_EQ(Module1::Dateiauswahl_Name, QStringLiteral("gibt es nicht.mdb"));
    EXPECT_EQ(Module1::Dateiauswahl_Pfad, basis + QDir::separator() + QStringLiteral("gibt es nicht.mdb"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(FileListTest, CancelAndCloseBoxEmptyOnlyTheName)
{
    const std::vector<std::pair<const char*, std::function<void(frmFileList*)>>> wege = {
        {"Abbrechen", [](frmFileList* f) { QTest::mouseClick(f->Command1(1), Qt::LeftButton); }},
        {"close box", [](frmFileList* f) { f->close(); }},
        {"Esc", [](frmFileList* f) { QTest::keyClick(f->Text1(), Qt::Key_Escape); }},
    };
    for (const auto& [name, weg] : wege) {
        // Values of an earlier choice are put in first, so that emptied and untouched can be told
        // apart. After a cancel the path still names the old file; only the empty name tells a
        // caller that nothing was chosen.
        Module1::Dateiauswahl_Pfad = QStringLiteral("/frueher/alt.mdb");
        Module1::Dateiauswahl_Name = QStringLiteral("alt.mdb");
        Module1::Dateiauswahl_Verzeichnis = QStringLiteral("/frueher");
        frmFileList* f = vorbereiten();
        f->Text1()->setText(QStringLiteral("neu.mdb"));
        weg(f);
        EXPECT_TRUE(Module1::Dateiauswahl_Name.isEmpty()) << name;
        EXPECT_EQ(Module1::Dateiauswahl_Pfad, QStringLiteral("/frueher/alt.mdb")) << name;
        EXPECT_EQ(Module1::Dateiauswahl_Verzeichnis, QStringLiteral("/frueher")) << name;
        EXPECT_FALSE(f->isVisible()) << name;
        // Carries out a pending deletion before the next round asks for the window again; f must
        // not be used after this.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(FileListTest, ModalShowingEndsWithTheChoice)
{
    frmFileList* f = vorbereiten();
    f->hide();
    // Anzeigen returns only when the window is done, so the input has to be queued beforehand; the
    // timer fires inside the modal event loop.
    QTimer::singleShot(0, [f] {
        f->Text1()->setText(QStringLiteral("neu.mdb"));
        QTest::keyClick(f->Text1(), Qt::Key_Return);   // "Laden" is the default button
    });
    f->Anzeigen();
    EXPECT_EQ(Module1::Dateiauswahl_Name, QStringLiteral("neu.mdb"));
}

TEST_F(FileListTest, UnreadableDriveMovesTheFolderListToTheSystemRoot)
{
    frmFileList* f = vorbereiten();
    const QString ohne = QDir::toNativeSeparators(ordner() + QStringLiteral("/kein_medium"));
    f->Drive1()->addItem(ohne);
    // Selecting the entry sets off the change of drive as a user would. The folder list falls back
    // to the root, while the drive box keeps the entry that could not be read.
    f->Drive1()->setCurrentIndex(f->Drive1()->count() - 1);
    EXPECT_EQ(f->Verzeichnis(), QDir::toNativeSeparators(QDir::rootPath()));
    EXPECT_EQ(f->Drive1()->currentText(), ohne);
}

TEST_F(FileListTest, InfoLineNamesTheControlUnderFocusOrMouse)
{
    frmFileList* f = vorbereiten();
    struct Fall {
        QWidget* w;
        QEvent::Type art;
        QString text;
    };
    const std::vector<Fall> faelle = {
        {f->Command1(0), QEvent::Enter, "Auswahl laden"},
        {f->Command1(1), QEvent::FocusIn, "Maske verlassen"},
        {f->Dir1(), QEvent::Enter, "Verzeichnisse"},
        {f->Drive1(), QEvent::FocusIn, "Laufwerke"},
        {f->File1(), QEvent::Enter, "MS ACCESS DB"},
        {f->Text1(), QEvent::FocusIn, "Auswahl"},
    };
    for (const Fall& fall : faelle) {
        // Emptied each time, so that a text can only come from the event sent in this round.
        f->Info()->clear();
        if (fall.art == QEvent::FocusIn) {
            QFocusEvent e(QEvent::FocusIn);
            QApplication::sendEvent(fall.w, &e);
        } else {
            QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
            QApplication::sendEvent(fall.w, &e);
        }
        EXPECT_EQ(f->Info()->text(), fall.text);
    }
    // The drive list says nothing on the mouse alone; the window's background empties the line.
    QEnterEvent e(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // "Auswahl" is left over from the last case, the focus on Text1; the event must leave it
    // standing.
    QApplication::sendEvent(f->Drive1(), &e);
    EXPECT_EQ(f->Info()->text(), QStringLiteral("Auswahl"));
    const QPointF hinten(f->width() - 5, f->height() / 2);
    QMouseEvent bewegung(QEvent::MouseMove, hinten, f->mapToGlobal(hinten), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f, &bewegung);
    EXPECT_TRUE(f->Info()->text().isEmpty());
}

} // namespace
