// Which window is in front, and which has the keyboard, when another one closes or opens over
// it under the main window: the printer choice hands back to the window that opened it, a case
// opened from the report window comes to the front, and a closing window hands the keyboard to
// one the clerk can see.
#include "app/ZEL.h"
#include "case_window/Vorgaenge.h"
#include "frame/frmDialog.h"
#include "inspections/frmPruefung_Test.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Tabelle.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"
#include "printing/frmDrucker.h"
#include "printing/frmPreview.h"
#include "statistics/Statistik.h"
#include "statistics/Statistik_Werte.h"
#include "support/Tastatur.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class Fensterfolge : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        tank(1, 60);
        Drucker::Werte_zuruecksetzen();
        Drucker::Druckerliste_setzen([] { return std::vector<Drucker::Geraet>{{QStringLiteral("Buero"), QStringLiteral("winspool"), QStringLiteral("Ne01:")}}; });
        Drucker::Standardwert_setzen(QStringLiteral("Buero,winspool,Ne01:"));
        haupt = std::make_unique<ZEL>(QString{});
        haupt->show();
        haupt->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
        meldungen.clear();
    }
    void TearDown() override
    {
        frmDrucker::Entladen();
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        delete frmPreview::Instanz();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        haupt.reset();
        Statistik::Statistik_Anzeige = 0;
        Drucker::Werte_zuruecksetzen();
        Module1::Thema_Name = QStringLiteral("Standard");
        frmPruefungTest::TearDown();
    }

    // "Drucken" clicked in a window that shows the printer choice: the choice is left with
    // "Abbrechen"; gives the window that owned the choice while it was open.
    static QWidget* drucken_und_abbrechen(QPushButton* drucken)
    {
        QPointer<QWidget> eigner;
        QTimer::singleShot(0, [&eigner] {
            frmDrucker* d = frmDrucker::Instanz();
            eigner = d->parentWidget();
            QTest::mouseClick(d->Command1(1), Qt::LeftButton);
        });
        QTest::mouseClick(drucken, Qt::LeftButton);
        QApplication::processEvents();
        return eigner;
    }

    // A report of the cases, as the statistics list them, maximised over the main window.
    Druckfenster* fallbericht()
    {
        Statistik::Statistik_Anzeige = 1;
        Druckfenster* b = Druckfenster::Instanz();
        b->Drucken_UeberSchrift(nullptr, QStringLiteral("Vorgänge"));
        b->Drucken_Beschriftung(1, QStringLiteral("Aktenzeichen"), 20);
        b->Drucken_Beschriftung(2, QStringLiteral("Name"), 20);
        b->Drucken_Inhalt(0, 1, QStringLiteral("00001234 / 000001"));
        b->Drucken_Inhalt(1, 1, QStringLiteral("1234 / 1"));
        b->Drucken_Inhalt(2, 1, QStringLiteral("Alpha"));
        b->showMaximized();
        b->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(b));
        return b;
    }

    std::unique_ptr<ZEL> haupt;
};

// The maximised report window and the preview opened from the inspection window each own the
// printer choice they open, and are the active window again when it closes.
TEST_F(Fensterfolge, DieDruckerwahlGehoertDemFensterDasSieOeffnet)
{
    Module1::Thema_Name = QStringLiteral("Blau");
    Druckfenster* b = fallbericht();
    EXPECT_EQ(drucken_und_abbrechen(b->Command1(1)), b);
    EXPECT_TRUE(QTest::qWaitForWindowActive(b));
    EXPECT_EQ(QApplication::activeWindow(), b);
    Druckfenster::Entladen();

    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->parentWidget(), haupt.get());
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
    QApplication::processEvents();
    frmPreview* v = frmPreview::Instanz();
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(v));
    EXPECT_EQ(drucken_und_abbrechen(v->Command1(1)), v);
    EXPECT_TRUE(QTest::qWaitForWindowActive(v));
    EXPECT_EQ(QApplication::activeWindow(), v);
    // The preview closed, the inspection window that opened it has the keyboard again.
    QTest::mouseClick(v->Command1(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitForWindowActive(p));
    EXPECT_EQ(QApplication::activeWindow(), p);
}

// A double click on a listed case in the maximised report window: the case window shows it in
// front, and the keyboard works in it.
TEST_F(Fensterfolge, EinFallAusDemBerichtKommtMitDerTastaturNachVorn)
{
    Druckfenster* b = fallbericht();
    Plattform::Tabelle* g = b->Grid();
    const QPoint punkt = g->viewport()->mapFrom(g, g->zellen_rechteck(1, 2).center());
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, punkt);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, punkt);
    QApplication::processEvents();
    Vorgaenge* v = Vorgaenge::Instanz();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(v->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
    EXPECT_EQ(QApplication::activeWindow(), haupt.get());
    EXPECT_EQ(haupt->arbeitsbereich()->activeSubWindow(), v->parentWidget());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(v->isAncestorOf(QApplication::focusWidget())) << QApplication::focusWidget()->objectName().toStdString();
    // F5 from the focus reaches the case window: its case search opens.
    Im_Fenster suche([](Fenster4*) {});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    EXPECT_TRUE(suche.gezeigt);
}

// Follow-up, statistics and case window open; the case window used last and minimised; the
// follow-up window used and closed: the statistics window, which the clerk sees, is active and
// takes the keys.
TEST_F(Fensterfolge, NachDemSchliessenIstEinSichtbaresFensterAktiv)
{
    QWidget* wv = haupt->Fenster_zeigen(QStringLiteral("Wiedervorlage"));
    QWidget* st = haupt->Fenster_zeigen(QStringLiteral("Statistik"));
    QWidget* vg = haupt->Fenster_zeigen(QStringLiteral("Vorgaenge"));
    ASSERT_TRUE(wv && st && vg);
    const auto rahmen = [](QWidget* w) { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); };
    ASSERT_TRUE(rahmen(wv) && rahmen(st) && rahmen(vg));
    rahmen(vg)->showMinimized();
    haupt->arbeitsbereich()->setActiveSubWindow(rahmen(wv));
    QApplication::processEvents();
    ASSERT_EQ(haupt->arbeitsbereich()->activeSubWindow(), rahmen(wv));
    QMdiSubWindow* st_rahmen = rahmen(st);
    rahmen(wv)->close();
    QTest::qWait(50);
    QApplication::processEvents();
    EXPECT_EQ(haupt->arbeitsbereich()->activeSubWindow(), st_rahmen);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(st->isAncestorOf(QApplication::focusWidget())) << QApplication::focusWidget()->objectName().toStdString();
}

// A statistics count that meets two tanks whose set-up date cannot be read: the first is named
// while the count runs, the job's end says there was one more once the report is open. Each
// message is closed with Enter, as the clerk does; the report the count filled is in front with
// the keyboard afterwards, not the main window the count was started from.
TEST_F(Fensterfolge, DerBerichtBleibtNachDerEndmeldungVorn)
{
    tank(2, 60);
    tank(3, 60);
    sql(QStringLiteral("UPDATE Lagerbehälter SET AufstellungDat = 'kaputt' WHERE MediumNr IN (2, 3)"));
    Module1::Antworter_setzen({});
    QStringList texte;
    int gewartet = 0;
    QTimer enter;
    QObject::connect(&enter, &QTimer::timeout, [&] {
        frmDialog* d = frmDialog::offen();
        if (!d || !d->isVisible()) return;
        if (QApplication::activeWindow() != d && ++gewartet < 200) return;
        EXPECT_EQ(QApplication::activeWindow(), d) << "the message does not have the keyboard";
        gewartet = 0;
        texte << d->Label1()->text();
        Tastatur::Taste(Qt::Key_Return);
        if (frmDialog::offen() == d && d->isVisible()) {
            ADD_FAILURE() << "Enter did not close the message";
            d->done(0);
        }
    });
    enter.start(5);

    haupt->Menue11(2)->trigger();
    auto* st = dynamic_cast<Statistik_Fenster*>(haupt->arbeitsbereich()->activeSubWindow()->widget());
    ASSERT_NE(st, nullptr);
    QTest::mouseClick(st->Check1(1), Qt::LeftButton, {}, QPoint(6, st->Check1(1)->height() / 2));
    QTest::mouseClick(st->CheckGroup(2), Qt::LeftButton, {}, QPoint(6, st->CheckGroup(2)->height() / 2));
    ASSERT_TRUE(st->CheckGroup(2)->isChecked());
    QTest::mouseClick(st->Command1(), Qt::LeftButton);
    QApplication::processEvents();
    enter.stop();

    ASSERT_EQ(texte.size(), 2) << texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(texte[0].contains(QStringLiteral("konnte nicht gelesen werden"))) << texte[0].toStdString();
    EXPECT_TRUE(texte[1].startsWith(QStringLiteral("In diesem Lauf konnte noch 1 weitere Zeile nicht gelesen werden"))) << texte[1].toStdString();
    ASSERT_TRUE(Druckfenster::geladen() && Druckfenster::Instanz()->isVisible());
    Druckfenster* b = Druckfenster::Instanz();
    QTest::qWaitFor([b] { return QApplication::activeWindow() == b; }, 500);
    EXPECT_EQ(QApplication::activeWindow(), b) << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
}

} // namespace
