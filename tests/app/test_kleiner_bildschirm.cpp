// Every window can be used whole on a laptop's screen: in a main window of 1366 × 728 (the screen
// less a task bar), and as a window of its own held to 728 pixels, every control the clerk can
// see lies in view or a scroll area around it brings it there; Tab scrolls the field it reaches
// into view. Where every window fits (1600 × 1000) no scroll bar shows and nothing needs one.
#include "app/ZEL.h"
#include "app/frmAbout.h"
#include "inspections/frmPruefung_Test.h"
#include "platform/Fensterflaeche.h"
#include "platform/Formular.h"
#include "lists/frmFileList.h"
#include "platform/Hilfefenster.h"
#include "printing/Drucker.h"
#include "settings/DBOptionen.h"
#include "settings/test_optionen_hilfen.h"
#include "printing/Druckfenster.h"
#include "printing/frmDrucker.h"
#include "printing/frmPreview.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QAbstractSpinBox>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QWindow>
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
        frmFileList::Entladen();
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

// The clerk drags the lower edge of a frame that fits up by a third of its height: its contents
// scroll up and down, and the frame grows by the bar's width so that nothing scrolls across.
TEST_F(KleinerBildschirm, VonHandNiedrigerRolltNurAufUndAb)
{
    bildschirm(Gross);
    QWidget* fenster = neues_fenster([this] { haupt->Menue11(2)->trigger(); });
    ASSERT_NE(fenster, nullptr);
    auto* rahmen = static_cast<QMdiSubWindow*>(fenster->parentWidget());
    QScrollArea* rolle = Plattform::Rollbereich(fenster);
    ASSERT_FALSE(balken_sichtbar(rolle));
    const int vorher = rahmen->height();
    QWindow* fw = haupt->windowHandle();
    const QPoint kante = fw->mapFromGlobal(rahmen->mapToGlobal(QPoint(rahmen->width() / 2, rahmen->height() - 2)));
    const QPoint ziel = kante - QPoint(0, vorher / 3);
    QTest::mousePress(fw, Qt::LeftButton, {}, kante);
    QTest::mouseMove(fw, ziel);
    QTest::mouseRelease(fw, Qt::LeftButton, {}, ziel);
    QApplication::processEvents();
    ASSERT_LT(rahmen->height(), vorher - vorher / 4);
    EXPECT_TRUE(rolle->verticalScrollBar()->isVisible());
    EXPECT_FALSE(rolle->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(balken_sichtbar(haupt->arbeitsbereich()));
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

namespace {

// ---- A window that scrolls works as one standing whole ----

enum class Kopf { Vorgaenge, Wiedervorlage, Statistik };

struct Kopfwahl {
    std::string name;
    Kopf fenster;
};

void PrintTo(const Kopfwahl& k, std::ostream* os) { *os << k.name; }

// The point of the window system's window where the widget's centre stands.
QPoint punkt(const QWidget* w, QWindow* fenster) { return fenster->mapFromGlobal(w->mapToGlobal(w->rect().center())); }

class RollendesFenster : public KleinerBildschirm, public ::testing::WithParamInterface<Kopfwahl> {
protected:
    // The row's window in the laptop's work area, its frame held low enough that its contents
    // scroll.
    QWidget* klein_oeffnen()
    {
        bildschirm(Laptop);
        const int menue = GetParam().fenster == Kopf::Vorgaenge ? 0 : GetParam().fenster == Kopf::Wiedervorlage ? 1 : 2;
        QWidget* fenster = neues_fenster([&] { haupt->Menue11(menue)->trigger(); });
        if (!fenster) return nullptr;
        if (auto* v = qobject_cast<Vorgaenge*>(fenster)) {
            // A case in editing, on its tank's page: the fields of the page take the keyboard.
            EXPECT_TRUE(v->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
            v->Maske_bearbeiten(-1);
            v->SSTab1()->Tab_setzen(2);
        }
        // Lower until its contents scroll; a window that keeps its height (the follow-up
        // window's list takes what its criteria leave) stands in a work area lower than it.
        QWidget* rahmen = fenster->parentWidget();
        QScrollArea* rolle = Plattform::Rollbereich(fenster);
        const int unten = fenster->minimumHeight() + rahmen->height() - fenster->height();
        rahmen->resize(rahmen->width(), std::max(unten, rahmen->height() * 55 / 100));
        QApplication::processEvents();
        for (int hoehe = rahmen->height() - 40; hoehe > std::max(100, unten) && !balken_sichtbar(rolle); hoehe -= 40) {
            rahmen->resize(rahmen->width(), hoehe);
            QApplication::processEvents();
        }
        if (!balken_sichtbar(rolle)) {
            haupt->resize(haupt->width(), 320);
            QApplication::processEvents();
        }
        EXPECT_TRUE(balken_sichtbar(rolle) || balken_sichtbar(haupt->arbeitsbereich()));
        return fenster;
    }

    // The clerk scrolls the window, and the work area, until w stands in the middle of the view.
    void in_die_mitte(QWidget* fenster, const QWidget* w)
    {
        if (QScrollArea* rolle = Plattform::Rollbereich(fenster))
            rolle->verticalScrollBar()->setValue(w->mapTo(rolle->widget(), QPoint(0, 0)).y() - rolle->viewport()->height() / 2);
        QMdiArea* bereich = haupt->arbeitsbereich();
        QScrollBar* balken = bereich->verticalScrollBar();
        balken->setValue(balken->value() + w->mapTo(bereich->viewport(), QPoint(0, 0)).y() - bereich->viewport()->height() / 2);
        QApplication::processEvents();
    }

    // The controls of the window the clerk can see, of a kind.
    template <class T> static QList<T*> sichtbare(QWidget* fenster)
    {
        QList<T*> l;
        for (QWidget* c : Formular::Steuerelemente::von(fenster)->alle())
            if (auto* t = qobject_cast<T*>(c); t && t->isVisible() && t->isEnabled()) l << t;
        return l;
    }

    // What the clerk sees of the window, in global coordinates: its room in the work area
    // and in its own scroll area.
    QRect sicht(QWidget* fenster) const
    {
        const QWidget* oben = fenster->window();
        QRect r = raum(fenster);
        if (QScrollArea* rolle = Plattform::Rollbereich(fenster))
            r = r.intersected(QRect(rolle->viewport()->mapTo(oben, QPoint(0, 0)), rolle->viewport()->size()));
        return r.translated(oben->mapToGlobal(QPoint(0, 0)));
    }
    static QRect global(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }
};

class RadImRollendenFenster : public RollendesFenster {};

std::vector<Kopfwahl> kopffenster()
{
    return {{"Vorgaenge", Kopf::Vorgaenge}, {"Wiedervorlage", Kopf::Wiedervorlage}, {"Statistik", Kopf::Statistik}};
}

// With the keyboard in the field farthest from it, a click through the window system on each
// button that takes no keyboard (the lists' "...", the calendars', the help picture) opens its
// list, calendar or help: the window does not scroll away from under the mouse between press
// and release.
TEST_P(RollendesFenster, KnopfOhneTastaturWirktBeimKlick)
{
    QWidget* fenster = klein_oeffnen();
    ASSERT_NE(fenster, nullptr);
    QWindow* fw = fenster->window()->windowHandle();
    ASSERT_NE(fw, nullptr);
    QList<QLineEdit*> felder;
    for (QLineEdit* e : sichtbare<QLineEdit>(fenster))
        if (!e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus)) felder << e;
    ASSERT_FALSE(felder.isEmpty());
    QList<QAbstractButton*> knoepfe;
    for (QAbstractButton* b : sichtbare<QAbstractButton>(fenster))
        if (b->focusPolicy() == Qt::NoFocus && (b->objectName().startsWith(QLatin1String("F4_Fenster")) || b->toolTip().startsWith(QLatin1String("F1 "))))
            knoepfe << b;
    ASSERT_FALSE(knoepfe.isEmpty());
    const QList<QCalendarWidget*> kalender = fenster->findChildren<QCalendarWidget*>();
    auto hilfe_offen = [] { return Hilfefenster::instanz() && Hilfefenster::instanz()->isVisible(); };
    bool offen = false;
    for (QAbstractButton* b : knoepfe) {
        const std::string name = b->objectName().toStdString() + " " + b->toolTip().toStdString();
        SCOPED_TRACE(name);
        auto hoehe = [&](const QWidget* w) { return w->mapTo(fenster, QPoint(0, 0)).y(); };
        QLineEdit* fern = *std::max_element(felder.begin(), felder.end(), [&](QLineEdit* a, QLineEdit* c) {
            return std::abs(hoehe(a) - hoehe(b)) < std::abs(hoehe(c) - hoehe(b));
        });
        fenster->activateWindow();
        Formular::Fokus_geben(fern);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), fern);
        // The clerk scrolls to the button, the field passes out of sight.
        in_die_mitte(fenster, b);
        ASSERT_TRUE(sicht(fenster).contains(global(b))) << "the button is not in view";
        ASSERT_FALSE(sicht(fenster).contains(global(fern))) << "the field is in view";
        const QPoint p = punkt(b, fw);
        Im_Fenster liste([](Fenster4*) {});
        QSignalSpy geklickt(b, &QAbstractButton::clicked);
        QTest::mousePress(fw, Qt::LeftButton, {}, p);
        QApplication::processEvents();
        QTest::mouseRelease(fw, Qt::LeftButton, {}, p);
        QApplication::processEvents();
        bool kalender_offen = false;
        for (QCalendarWidget* k : kalender)
            if (k->isVisible()) {
                kalender_offen = true;
                k->hide();
            }
        const bool hilfe = hilfe_offen();
        if (hilfe) Hilfefenster::instanz()->close();
        // The click reached the button and did its work: the help, or a list or calendar (a
        // list of a catalogue with no rows opens on nothing).
        EXPECT_EQ(geklickt.count(), 1);
        if (b->toolTip().startsWith(QLatin1String("F1 "))) EXPECT_TRUE(hilfe);
        else offen = offen || liste.gezeigt || kalender_offen;
        Tastatur::Zurueck(haupt.get());
    }
    EXPECT_TRUE(offen) << "no list or calendar opened";
}

// The wheel over a list box or spin the keyboard is not in changes nothing; the keyboard stays
// where it was.
TEST_P(RadImRollendenFenster, RadUeberListenfeldAendertNichts)
{
    QWidget* fenster = klein_oeffnen();
    ASSERT_NE(fenster, nullptr);
    QWindow* fw = fenster->window()->windowHandle();
    QList<QWidget*> felder;
    for (QComboBox* c : sichtbare<QComboBox>(fenster)) felder << c;
    for (QAbstractSpinBox* s : sichtbare<QAbstractSpinBox>(fenster)) felder << s;
    ASSERT_FALSE(felder.isEmpty());
    auto wert = [](QWidget* w) {
        if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText() + QString::number(c->currentIndex());
        return static_cast<QAbstractSpinBox*>(w)->text();
    };
    QWidget* tastatur = QApplication::focusWidget();
    for (QWidget* f : felder) {
        if (f == tastatur) continue;
        SCOPED_TRACE(f->objectName().toStdString());
        in_die_mitte(fenster, f);
        const QString vorher = wert(f);
        for (const int richtung : {-120, 120}) {
            // The window system hands the turn to the widget under the mouse.
            const QPoint p = punkt(f, fw);
            QWidget* unter = fenster->window()->childAt(fenster->window()->mapFromGlobal(fw->mapToGlobal(p)));
            ASSERT_TRUE(unter == f || f->isAncestorOf(unter));
            QWheelEvent rad(unter->mapFromGlobal(fw->mapToGlobal(QPointF(p))), fw->mapToGlobal(QPointF(p)), {}, QPoint(0, richtung),
                            Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QSpontaneKeyEvent::setSpontaneous(&rad);
            QApplication::sendEvent(unter, &rad);
            QApplication::processEvents();
            EXPECT_EQ(wert(f), vorher);
            EXPECT_EQ(QApplication::focusWidget(), tastatur);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fenster, RollendesFenster, ::testing::ValuesIn(kopffenster()),
                         [](const ::testing::TestParamInfo<Kopfwahl>& i) { return i.param.name; });
// The windows with list boxes (the follow-up window has none).
INSTANTIATE_TEST_SUITE_P(Fenster, RadImRollendenFenster,
                         ::testing::Values(Kopfwahl{"Vorgaenge", Kopf::Vorgaenge}, Kopfwahl{"Statistik", Kopf::Statistik}),
                         [](const ::testing::TestParamInfo<Kopfwahl>& i) { return i.param.name; });

// The main window restored to 1024 × 700: the case window keeps its size, the work area scrolls.
// Tab through each installation page keeps every field it reaches in view.
TEST_F(KleinerBildschirm, TabImVorgangFensterImKleinenArbeitsbereich)
{
    bildschirm(Laptop);
    auto* fenster = static_cast<Vorgaenge*>(neues_fenster([this] { haupt->Menue11(0)->trigger(); }));
    ASSERT_NE(fenster, nullptr);
    ASSERT_TRUE(fenster->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
    fenster->Maske_bearbeiten(-1);
    haupt->resize(1024, 700);
    QApplication::processEvents();
    ASSERT_TRUE(balken_sichtbar(haupt->arbeitsbereich()));
    const QWidget* oben = haupt.get();
    auto sicht = [&] {
        QRect r = raum(fenster);
        if (QScrollArea* rolle = Plattform::Rollbereich(fenster))
            r = r.intersected(QRect(rolle->viewport()->mapTo(oben, QPoint(0, 0)), rolle->viewport()->size()));
        return r;
    };
    auto lage = [&](const QWidget* f) { return QRect(f->mapTo(oben, QPoint(0, 0)), f->size()); };
    for (int seite = 0; seite < 6; ++seite) {
        SCOPED_TRACE("Seite " + std::to_string(seite));
        fenster->SSTab1()->Tab_setzen(seite);
        QApplication::processEvents();
        // Fields of the page lie past the work area's edge.
        bool ausserhalb = false;
        for (QWidget* c : Formular::Steuerelemente::von(fenster)->alle())
            if (c->isVisible() && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus) && !sicht().contains(lage(c))) ausserhalb = true;
        ASSERT_TRUE(ausserhalb);
        QSet<QWidget*> erreicht;
        for (int i = 0; i < 300; ++i) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            if (erreicht.contains(f)) break;
            erreicht.insert(f);
            if (fenster->isAncestorOf(f)) {
                const QRect r = lage(f), s = sicht();
                EXPECT_TRUE(s.contains(r)) << f->objectName().toStdString() << " at " << r.x() << "," << r.y() << " " << r.width()
                                           << "x" << r.height() << " outside " << s.x() << "," << s.y() << " " << s.width() << "x"
                                           << s.height();
            }
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
        }
    }
}

// The Info line of each window that has one empties when the mouse leaves a button for the
// window's bare background, as a mouse moves through the window system.
TEST_F(KleinerBildschirm, InfoZeileLeertSichAufDemHintergrund)
{
    bildschirm(Laptop);
    const std::vector<std::pair<std::string, std::function<QWidget*()>>> fenster = {
        {"Dateiauswahl", [] { frmFileList::Instanz()->show(); return frmFileList::Instanz(); }},
        {"Druckerwahl", [] { frmDrucker::Instanz()->show(); return frmDrucker::Instanz(); }},
        {"Optionen", [this] { return neues_fenster([this] { haupt->Menue12(0)->trigger(); }); }},
        {"Datenbank", [this] { return neues_fenster([this] { haupt->Menue12(2)->trigger(); }); }},
        {"Statistikamt", [this] { return neues_fenster([] { Fensterregister::Zeigen(QStringLiteral("LDSOptionen")); }); }},
    };
    for (const auto& [name, oeffnen] : fenster) {
        SCOPED_TRACE(name);
        QWidget* f = oeffnen();
        ASSERT_NE(f, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(f->window()));
        QApplication::processEvents();
        QWindow* fw = f->window()->windowHandle();
        auto* info = qobject_cast<QLabel*>(Formular::Steuerelemente::von(f)->holen(QStringLiteral("Info")));
        ASSERT_NE(info, nullptr);
        // A button whose meaning the line names.
        bool genannt = false;
        for (QAbstractButton* b : f->findChildren<QAbstractButton*>()) {
            if (!b->isVisible()) continue;
            QTest::mouseMove(fw, punkt(b, fw));
            QApplication::processEvents();
            if ((genannt = !info->text().isEmpty())) break;
        }
        ASSERT_TRUE(genannt);
        // A point of the bare background, from the window's top left.
        const QWidget* grund = Plattform::Flaeche(f);
        QPoint hinten(-1, -1);
        for (int y = 2; y < f->height() && hinten.x() < 0; y += 3)
            for (int x = 2; x < f->width(); x += 3)
                if (f->childAt(x, y) == grund || f->childAt(x, y) == nullptr) {
                    hinten = QPoint(x, y);
                    break;
                }
        ASSERT_GE(hinten.x(), 0);
        QTest::mouseMove(fw, fw->mapFromGlobal(f->mapToGlobal(hinten)));
        QApplication::processEvents();
        EXPECT_TRUE(info->text().isEmpty()) << info->text().toStdString();
        f->close();
        QApplication::processEvents();
    }
}

} // namespace
