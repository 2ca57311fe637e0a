// Every window can be used whole on a laptop's screen: in a main window of 1366 × 728 (the screen
// less a task bar), and as a window of its own held to 728 pixels, every control the clerk can
// see lies in view or a scroll area around it brings it there; Tab scrolls the field it reaches
// into view. Where every window fits (1600 × 1000) no scroll bar shows and nothing needs one.
#include "app/ZEL.h"
#include "app/frmAbout.h"
#include "inspections/frmPruefung_Test.h"
#include "platform/Fensterflaeche.h"
#include "platform/Formular.h"
#include "printing/Drucker.h"
#include "settings/DBOptionen.h"
#include "settings/test_optionen_hilfen.h"
#include "printing/Druckfenster.h"
#include "printing/frmDrucker.h"
#include "printing/frmPreview.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <ostream>

namespace {

enum class Fenster { Vorgaenge, Wiedervorlage, Statistik, Optionen, Datenbank, Info, Pruefung, Vorschau, Liste, Bericht };

struct Fall {
    std::string name;
    Fenster fenster;
    int seite;   // the case window's page
    QSize platz; // the room the screen gives: the main window's size, and a window of its own's bound
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }

const QSize Laptop(1366, 728);
const QSize Gross(1600, 1000);

std::vector<Fall> faelle()
{
    const std::vector<std::pair<std::string, Fenster>> fenster = {
        {"Wiedervorlage", Fenster::Wiedervorlage}, {"Statistik", Fenster::Statistik}, {"Optionen", Fenster::Optionen},
        {"Datenbank", Fenster::Datenbank},         {"Info", Fenster::Info},           {"Pruefung", Fenster::Pruefung},
        {"Vorschau", Fenster::Vorschau},           {"Liste", Fenster::Liste},         {"Bericht", Fenster::Bericht}};
    std::vector<Fall> l;
    for (const auto& [platz, name] : {std::pair{Laptop, std::string("Laptop")}, std::pair{Gross, std::string("Gross")}}) {
        for (int seite = 0; seite < 8; ++seite)
            l.push_back({"Vorgaenge_Seite" + std::to_string(seite) + "_" + name, Fenster::Vorgaenge, seite, platz});
        for (const auto& [n, f] : fenster) l.push_back({n + "_" + name, f, 0, platz});
    }
    return l;
}

class KleinerBildschirm : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        tank(1, 60);
        Drucker::Werte_zuruecksetzen();
        Drucker::Druckerliste_setzen(
            [] { return std::vector<Drucker::Geraet>{{QStringLiteral("Buero"), QStringLiteral("winspool"), QStringLiteral("Ne01:")}}; });
        Drucker::Standardwert_setzen(QStringLiteral("Buero,winspool,Ne01:"));
    }
    void TearDown() override
    {
        frmDrucker::Entladen();
        frmAbout::Entladen();
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        delete frmPreview::Instanz();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        haupt.reset();
        Plattform::Verfuegbaren_Platz_setzen({});
        modale_antworten_verwerfen();
        Statistik::Statistik_Anzeige = 0;
        Drucker::Werte_zuruecksetzen();
        frmPruefungTest::TearDown();
    }

    // The screen's room is platz; the main window fills it.
    void bildschirm(const QSize& platz)
    {
        Plattform::Verfuegbaren_Platz_setzen(QRect(QPoint(0, 0), platz));
        haupt = std::make_unique<ZEL>(QString{});
        haupt->resize(platz);
        haupt->show();
        haupt->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
        meldungen.clear();
    }

    // The window the step opened: a new frame of the work area or a new window of its own.
    QWidget* neues_fenster(const std::function<void()>& schritt)
    {
        QSet<QWidget*> vorher;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) vorher.insert(t);
        for (QMdiSubWindow* s : haupt->arbeitsbereich()->subWindowList()) vorher.insert(s->widget());
        schritt();
        QApplication::processEvents();
        for (QMdiSubWindow* s : haupt->arbeitsbereich()->subWindowList())
            if (!vorher.contains(s->widget()) && s->isVisible()) return s->widget();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !vorher.contains(t) && Formular::Steuerelemente::von(t)) return t;
        return nullptr;
    }

    // The report window with a few rows, as the statistics fill it.
    Druckfenster* bericht()
    {
        Druckfenster* b = Druckfenster::Instanz();
        b->Drucken_UeberSchrift(nullptr, QStringLiteral(" Anlagen nach Art "));
        b->Drucken_Beschriftung(1, QStringLiteral(" Anlagenart "), 30);
        b->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
        b->Drucken_Inhalt(1, 1, QStringLiteral("Lagerbehälter"));
        b->Drucken_Inhalt(2, 1, QStringLiteral("12"));
        ++Module1::Ausgabe_Zeile;
        b->show();
        QApplication::processEvents();
        return b;
    }

    // The visible room of a window, in the coordinates of its top-level window: a frame's part
    // inside the work area, or the whole of a window of its own.
    QRect raum(const QWidget* fenster) const
    {
        const QWidget* oben = fenster->window();
        QRect r(fenster->mapTo(oben, QPoint(0, 0)), fenster->size());
        if (oben == haupt.get()) {
            const QWidget* vp = haupt->arbeitsbereich()->viewport();
            r = r.intersected(QRect(vp->mapTo(oben, QPoint(0, 0)), vp->size()));
        }
        return r;
    }

    // Each control of the window the clerk can see (on the page shown) is brought into view as
    // a scroll does (the window's scroll area, if it has one, scrolls to it); then all of it lies
    // in the window's visible room, or as much of it as that room holds.
    void alle_zu_sehen(QWidget* fenster)
    {
        const Formular::Steuerelemente* s = Formular::Steuerelemente::von(fenster);
        ASSERT_NE(s, nullptr);
        QScrollArea* rolle = Plattform::Rollbereich(fenster);
        const QWidget* oben = fenster->window();
        QRect sicht = raum(fenster);
        if (rolle) {
            const QWidget* vp = rolle->viewport();
            sicht = sicht.intersected(QRect(vp->mapTo(oben, QPoint(0, 0)), vp->size()));
        }
        int geprueft = 0;
        for (QWidget* c : s->alle()) {
            if (!c->isVisible()) continue;
            if (rolle && rolle->widget()->isAncestorOf(c)) {
                // The clerk drags the bars until the control's top left stands at the room's.
                const QPoint p = c->mapTo(rolle->widget(), QPoint(0, 0));
                rolle->horizontalScrollBar()->setValue(p.x());
                rolle->verticalScrollBar()->setValue(p.y());
            }
            const QRect r(c->mapTo(oben, QPoint(0, 0)), c->size());
            const QRect teil = r.intersected(sicht);
            EXPECT_TRUE(teil.width() == std::min(r.width(), sicht.width()) && teil.height() == std::min(r.height(), sicht.height()))
                << c->objectName().toStdString() << " at " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height()
                << " outside the room " << sicht.x() << "," << sicht.y() << " " << sicht.width() << "x" << sicht.height();
            ++geprueft;
        }
        EXPECT_GT(geprueft, 0);
    }

    static bool balken_sichtbar(const QAbstractScrollArea* a)
    {
        return a && (a->verticalScrollBar()->isVisible() || a->horizontalScrollBar()->isVisible());
    }

    std::unique_ptr<ZEL> haupt;
};

class JedesFensterGanz : public KleinerBildschirm, public ::testing::WithParamInterface<Fall> {
protected:
    // Opens the row's window as the clerk opens it and runs the check on it, also where it is
    // modal.
    void oeffnen_und(const std::function<void(QWidget*)>& pruefen)
    {
        const Fall& f = GetParam();
        QWidget* fenster = nullptr;
        switch (f.fenster) {
        case Fenster::Vorgaenge:
            fenster = neues_fenster([this] { haupt->Menue11(0)->trigger(); });
            ASSERT_NE(fenster, nullptr);
            static_cast<Vorgaenge*>(fenster)->Laden_Vorgaenge({QStringLiteral("1234"), 1});
            static_cast<Vorgaenge*>(fenster)->SSTab1()->Tab_setzen(f.seite);
            break;
        case Fenster::Wiedervorlage: fenster = neues_fenster([this] { haupt->Menue11(1)->trigger(); }); break;
        case Fenster::Statistik: fenster = neues_fenster([this] { haupt->Menue11(2)->trigger(); }); break;
        case Fenster::Optionen: fenster = neues_fenster([this] { haupt->Menue12(0)->trigger(); }); break;
        case Fenster::Datenbank: {
            fenster = neues_fenster([this] { haupt->Menue12(2)->trigger(); });
            ASSERT_NE(fenster, nullptr);
            // With its lower section open (a new password set for it), the window at its tallest.
            auto* d = static_cast<DBOptionen*>(fenster);
            const auto gekommen = kennwort_eingeben(QStringLiteral("geheim"));
            QTest::mouseClick(d->Image1(6), Qt::LeftButton);
            ASSERT_TRUE(*gekommen);
            ASSERT_TRUE(d->Erweiterung_offen());
            break;
        }
        case Fenster::Info: fenster = neues_fenster([this] { haupt->Menue13(5)->trigger(); }); break;
        case Fenster::Pruefung: fenster = neues_fenster([this] { oeffnen_von(2, 1); }); break;
        case Fenster::Vorschau: {
            frmPruefung* p = oeffnen_von(2, 1);
            ASSERT_NE(p, nullptr);
            p->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(p));
            fenster = neues_fenster([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10); });
            break;
        }
        case Fenster::Liste: {
            // The trade list, by F4 in the operator's trade field of a loaded case.
            oeffnen();
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
            w->Maske_bearbeiten(-1);
            w->SSTab1()->Tab_setzen(0);
            QApplication::processEvents();
            Formular::Fokus_geben(w->Text1(0));
            QApplication::processEvents();
            Im_Fenster lauf([&pruefen](Fenster4* l) { pruefen(l); });
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4));
            EXPECT_TRUE(lauf.gezeigt);
            return;
        }
        case Fenster::Bericht: fenster = neues_fenster([this] { bericht(); }); break;
        }
        ASSERT_NE(fenster, nullptr);
        QApplication::processEvents();
        pruefen(fenster);
    }
};

TEST_P(JedesFensterGanz, JedesSteuerelementIstZuErreichen)
{
    const QSize platz = GetParam().platz;
    bildschirm(platz);
    oeffnen_und([&](QWidget* fenster) {
        if (fenster->isWindow()) {
            EXPECT_LE(fenster->height(), platz.height());
            EXPECT_LE(fenster->width(), platz.width());
        } else {
            // The frame stands inside the work area.
            const QWidget* rahmen = fenster->parentWidget();
            EXPECT_TRUE(haupt->arbeitsbereich()->viewport()->rect().contains(rahmen->geometry()));
        }
        if (platz == Gross) {
            // Where the window fits, it looks as it always did: no scroll bar, in it or around it.
            EXPECT_FALSE(balken_sichtbar(Plattform::Rollbereich(fenster)));
            EXPECT_FALSE(balken_sichtbar(haupt->arbeitsbereich()));
        }
        alle_zu_sehen(fenster);
    });
}

INSTANTIATE_TEST_SUITE_P(Fenster, JedesFensterGanz, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return i.param.name; });

// Tab through the statistics window held in the laptop's work area: each field it reaches is
// scrolled into view.
TEST_F(KleinerBildschirm, TabBringtJedesFeldInDieSicht)
{
    bildschirm(Laptop);
    QWidget* fenster = neues_fenster([this] { haupt->Menue11(2)->trigger(); });
    ASSERT_NE(fenster, nullptr);
    QScrollArea* rolle = Plattform::Rollbereich(fenster);
    ASSERT_NE(rolle, nullptr);
    // Lower than its design: the contents scroll up and down; the frame is wide enough for the
    // bar, so nothing scrolls across.
    ASSERT_TRUE(rolle->verticalScrollBar()->isVisible());
    EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
    const QWidget* vp = rolle->viewport();
    QSet<QWidget*> erreicht;
    int tiefster = 0;
    for (int i = 0; i < 200 && QApplication::focusWidget(); ++i) {
        QWidget* f = QApplication::focusWidget();
        if (erreicht.contains(f) && i > 0) break;
        erreicht.insert(f);
        if (rolle->widget()->isAncestorOf(f)) {
            const QRect r(f->mapTo(vp, QPoint(0, 0)), f->size());
            EXPECT_TRUE(vp->rect().contains(r)) << f->objectName().toStdString() << " at " << r.x() << "," << r.y() << " "
                                                << r.width() << "x" << r.height() << " in " << vp->width() << "x" << vp->height();
            tiefster = std::max(tiefster, f->mapTo(rolle->widget(), QPoint(0, 0)).y());
        }
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
    }
    // Tab went to fields below the room first shown.
    EXPECT_GT(tiefster, vp->height());
}

// A frame the clerk moves partly out of the work area: the work area scrolls to what lies past
// its edge.
TEST_F(KleinerBildschirm, ArbeitsbereichRolltZuEinemFensterUeberDenRand)
{
    bildschirm(Laptop);
    QWidget* fenster = neues_fenster([this] { haupt->Menue11(0)->trigger(); });
    ASSERT_NE(fenster, nullptr);
    QMdiArea* bereich = haupt->arbeitsbereich();
    EXPECT_FALSE(balken_sichtbar(bereich));
    auto* rahmen = static_cast<QMdiSubWindow*>(fenster->parentWidget());
    const QSize vp = bereich->viewport()->size();
    rahmen->move(vp.width() - rahmen->width() / 2, vp.height() - rahmen->height() / 2);
    QApplication::processEvents();
    ASSERT_TRUE(bereich->verticalScrollBar()->isVisible());
    ASSERT_TRUE(bereich->horizontalScrollBar()->isVisible());
    bereich->verticalScrollBar()->setValue(bereich->verticalScrollBar()->maximum());
    bereich->horizontalScrollBar()->setValue(bereich->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    // The frame's far corner, beyond the edge before, is in view.
    EXPECT_TRUE(bereich->viewport()->rect().contains(rahmen->geometry().bottomRight()));
}

// Maximised in the laptop's work area, the statistics window is smaller than its design: its
// contents scroll, and every control can be reached.
TEST_F(KleinerBildschirm, MaximiertRolltDerInhalt)
{
    bildschirm(Laptop);
    QWidget* fenster = neues_fenster([this] { haupt->Menue11(2)->trigger(); });
    ASSERT_NE(fenster, nullptr);
    fenster->parentWidget()->showMaximized();
    QApplication::processEvents();
    EXPECT_LE(fenster->parentWidget()->height(), haupt->arbeitsbereich()->viewport()->height());
    EXPECT_TRUE(balken_sichtbar(Plattform::Rollbereich(fenster)));
    alle_zu_sehen(fenster);
}

} // namespace
