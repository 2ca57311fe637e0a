// The case window's function keys as a clerk presses them in the main window's workspace: the
// case opened by F5 and Enter alone, then F7, F5 and F10 right after loading, after a tab click in
// read mode, and after every window that opens over the case window has closed again. Every key
// goes where a keyboard sends it: to the widget holding the focus, or to the active window when
// none does. And every window opens where all of it can be seen.
#include "support/Tastatur.h"
#include "app/ZEL.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Staedte.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "operators/Betriebsdaten.h"
#include "platform/Registerkarte.h"
#include "inspections/frmPruefung.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"
#include "printing/frmPreview.h"
#include "statistics/Statistik.h"
#include "statistics/Statistik_Modul.h"
#include "statistics/Statistik_Werte.h"
#include "operators/Kopffenster.h"
#include "tanks/Lagerbehaelter.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTest>
#include <functional>

namespace {

class VorgaengeTasten : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        Vorgaenge::Werte_zuruecksetzen();
        z = std::make_unique<ZEL>(QStringLiteral("DBSQL=3;DB=") + ordner() + QStringLiteral("/Register.db;"));
        z->starten();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !z->Start_offen(); }, 5000));
        ASSERT_TRUE(Datenbank::DB_verbunden);
        z->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
        Module1::Fehler_Zaehler = 0;
        Staedte::Satz_Staedte s;
        Staedte::Satz_leeren(s);
        s.AZ = QStringLiteral("00001234");
        s.Stadt = QStringLiteral("Neustadt");
        ASSERT_TRUE(Staedte::Satz_einfuegen(s));
        Betriebsdaten::Satz_Betriebsdaten b;
        Betriebsdaten::Satz_leeren(b);
        b.AZ = QStringLiteral("00001234");
        b.NR = 1;
        b.Name = QStringLiteral("Mustermann");
        b.LagerOrt = QStringLiteral("Neustadt");
        ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(b));
        meldungen.clear();
    }
    void TearDown() override
    {
        Vorgaenge::Daten_geaendert = false;
        if (frmChart::geladen()) frmChart::Entladen();
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        z.reset();
        Fenster4::Entladen();
        QApplication::processEvents();
        Umgebung::TearDown();
    }

    static QWidget* ziel() { return Tastatur::Ziel(); }
    static void taste(Qt::Key k) { ASSERT_TRUE(Tastatur::Taste(k)); }

    // Datei -> Vorgänge, then F5 and Enter: the first (only) case of the list is loaded.
    Vorgaenge* fall_per_tastatur()
    {
        z->Menue11_Click(0);
        Vorgaenge* v = Vorgaenge::Instanz();
        EXPECT_NE(v, nullptr);
        if (!v) return nullptr;
        QApplication::processEvents();
        Im_Fenster liste([](Fenster4* f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            QTest::keyClick(ziel(), Qt::Key_Return);
        });
        taste(Qt::Key_F5);
        EXPECT_TRUE(liste.gezeigt);
        wieder_aktiv();
        return v;
    }
    // The main window is active again once a list or preview over it has gone, as the window
    // manager makes it (the test platform does not).
    void wieder_aktiv()
    {
        QApplication::processEvents();
        if (!QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 300)) z->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(z.get()));
        QApplication::processEvents();
    }
    void reiter_klicken(Vorgaenge* v, int i)
    {
        QTabBar* leiste = v->SSTab1()->leiste();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
        QApplication::processEvents();
    }

    // A click on the title bar of a window's frame in the work area.
    static void titel_klicken(QWidget* fenster)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
        ASSERT_NE(sub, nullptr);
        QStyleOptionTitleBar o;
        o.initFrom(sub);
        const int hoehe = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &o, sub);
        QTest::mouseClick(sub, Qt::LeftButton, {}, QPoint(sub->width() / 3, hoehe / 2));
        QApplication::processEvents();
    }
    // A tank of the case, so that its page has an installation to inspect.
    static void tank()
    {
        Lagerbehaelter::Satz_Lagerbehaelter l;
        l.AZ = QStringLiteral("00001234");
        l.Nr = 1;
        l.Anlageart = QStringLiteral("L");
        l.MediumNr = 1;
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(l));
    }
    static std::string text(const QRect& r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
    }
    // Inside the area, or, where the window is larger than the area, from its top or left edge on.
    static bool sichtbar(const QRect& r, const QRect& platz)
    {
        const auto achse = [](int anfang, int laenge, int p_anfang, int p_laenge) {
            return laenge <= p_laenge ? anfang >= p_anfang && anfang + laenge <= p_anfang + p_laenge : anfang == p_anfang;
        };
        return achse(r.x(), r.width(), platz.x(), platz.width()) && achse(r.y(), r.height(), platz.y(), platz.height());
    }
    QRect arbeitsflaeche() const { return z->arbeitsbereich()->viewport()->rect(); }
    static QRect bildschirm(QWidget* w) { return w->screen()->availableGeometry(); }

    std::unique_ptr<ZEL> z;
};

struct Lage {
    const char* name;
    std::vector<int> reiter;   // tabs clicked after loading, in read mode
};

struct Taste {
    Qt::Key taste;
    const char* name;
};

TEST_F(VorgaengeTasten, FunktionstastenWirkenNachDemLadenUndNachReiterklicksImLesemodus)
{
    const Lage lagen[] = {
        {"nach dem Laden", {}},
        {"nach Klick auf Standort", {1}},
        {"nach Klick auf Betreiber von der Lagerbehälter-Seite", {2, 0}},
        {"nach Klick auf Standort von der Rohrleitung-Seite", {5, 1}},
    };
    const Taste tasten[] = {{Qt::Key_F7, "F7"}, {Qt::Key_F5, "F5"}, {Qt::Key_F10, "F10"}};
    for (const Lage& lage : lagen) {
        for (const Taste& t : tasten) {
            SCOPED_TRACE(std::string(t.name) + " " + lage.name);
            Vorgaenge* v = fall_per_tastatur();
            ASSERT_NE(v, nullptr);
            ASSERT_EQ(v->LabelAZ()->text(), QStringLiteral("1234"));
            ASSERT_EQ(v->LabelNr()->text(), QStringLiteral("1"));
            ASSERT_FALSE(v->Bearbeiten());
            for (int r : lage.reiter) reiter_klicken(v, r);
            ASSERT_EQ(v->SSTab1()->Tab(), lage.reiter.empty() ? 0 : lage.reiter.back());
            // The keyboard still reaches the case window.
            QWidget* f = ziel();
            ASSERT_TRUE(f == v || v->isAncestorOf(f)) << (f ? f->objectName().toStdString() : "<keiner>");

            switch (t.taste) {
            case Qt::Key_F7:
                taste(Qt::Key_F7);
                EXPECT_TRUE(v->Bearbeiten());
                break;
            case Qt::Key_F5: {
                Im_Fenster liste([](Fenster4*) {});
                taste(Qt::Key_F5);
                EXPECT_TRUE(liste.gezeigt);
                break;
            }
            default: {
                taste(Qt::Key_F10);
                frmPreview* p = frmPreview::Instanz();
                ASSERT_NE(p, nullptr);
                EXPECT_EQ(p->Vorgang().Nr, 1);
                // Every position ends on the operator or site page, whose sheet is the operator's.
                EXPECT_EQ(Schluessel::Druckbild_Name, QStringLiteral("Betreiberdaten"));
                p->close();
                QApplication::processEvents();
                break;
            }
            }
            EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0].text.toStdString());
            meldungen.clear();
            // Closed by its own picture, as the clerk does, for the next round.
            auto* sub = qobject_cast<QMdiSubWindow*>(v->parentWidget());
            QTest::mouseClick(v->Image0(0), Qt::LeftButton);
            QApplication::processEvents();
            QTest::qWait(10);
            EXPECT_TRUE(z->arbeitsbereich()->subWindowList().isEmpty() || !z->arbeitsbereich()->subWindowList().contains(sub));
            z->activateWindow();
            QApplication::processEvents();
        }
    }
}

// A window over the case window, opened and closed as the clerk does.
struct Darueber {
    const char* name;
    std::function<void(Vorgaenge*)> oeffnen_und_schliessen;
};

TEST_F(VorgaengeTasten, FunktionstastenWirkenNachJedemFensterDasUeberDemFallAufUndZuging)
{
    tank();
    // Datei -> Wiedervorlage, Statistik, then Vorgänge: a window that closes over the case window
    // hands the keyboard back to it, not to the oldest window of the work area.
    z->Menue11_Click(1);
    z->Menue11_Click(2);
    Vorgaenge* v = fall_per_tastatur();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->LabelAZ()->text(), QStringLiteral("1234"));
    const auto schliessen_per_knopf = [](QWidget* w) {
        auto* k = dynamic_cast<Kopffenster*>(w);
        ASSERT_NE(k, nullptr);
        QTest::mouseClick(k->Image0(0), Qt::LeftButton);
    };
    const Darueber fenster[] = {
        {"Druckvorschau, Abbrechen",
         [&](Vorgaenge*) {
             taste(Qt::Key_F10);
             ASSERT_NE(frmPreview::Instanz(), nullptr);
             QTest::mouseClick(frmPreview::Instanz()->Command1(0), Qt::LeftButton);
         }},
        {"Druckvorschau offen, Klick auf die Titelleiste des Falls",
         [&](Vorgaenge* v) {
             taste(Qt::Key_F10);
             ASSERT_NE(frmPreview::Instanz(), nullptr);
             ASSERT_EQ(z->arbeitsbereich()->activeSubWindow(), frmPreview::Instanz()->parentWidget());
             titel_klicken(v);
         }},
        {"Prüftermine",
         [&](Vorgaenge* v) {
             reiter_klicken(v, 2);
             v->Pruefung_Click();
             frmPruefung* p = frmPruefung::Instanz();
             ASSERT_NE(p, nullptr);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
             p->close();
         }},
        {"Wiedervorlage",
         [&](Vorgaenge*) {
             z->Menue11_Click(1);
             schliessen_per_knopf(z->arbeitsbereich()->activeSubWindow()->widget());
         }},
        {"Statistik",
         [&](Vorgaenge*) {
             z->Menue11_Click(2);
             schliessen_per_knopf(z->arbeitsbereich()->activeSubWindow()->widget());
         }},
        {"Bericht",
         [&](Vorgaenge*) {
             Statistik::Druckausgabe.zeigen();
             Druckfenster* d = Druckfenster::Instanz();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(d));
             QTest::mouseClick(d->Command1(0), Qt::LeftButton);
         }},
        {"Liste der Vorgänge, Abbrechen",
         [&](Vorgaenge*) {
             Im_Fenster liste([](Fenster4*) {});
             taste(Qt::Key_F5);
             ASSERT_TRUE(liste.gezeigt);
         }},
    };
    for (const Darueber& d : fenster) {
        SCOPED_TRACE(d.name);
        // The round before ended with the preview closed by "Abbrechen": the keys are back.
        wieder_aktiv();
        QTest::qWait(10);
        QWidget* vorher = ziel();
        ASSERT_TRUE(vorher == v || v->isAncestorOf(vorher));
        v->Maske_bearbeiten(0);
        ASSERT_FALSE(v->Bearbeiten());
        QTest::qWait(10);
        d.oeffnen_und_schliessen(v);
        QApplication::processEvents();
        wieder_aktiv();
        QWidget* f = ziel();
        ASSERT_TRUE(f == v || v->isAncestorOf(f)) << (f ? f->metaObject()->className() + std::string(" ") + f->objectName().toStdString() : "<keiner>")
                                                   << (qobject_cast<QMdiSubWindow*>(f) && qobject_cast<QMdiSubWindow*>(f)->widget() ? qobject_cast<QMdiSubWindow*>(f)->widget()->objectName().toStdString() : "");

        taste(Qt::Key_F7);
        EXPECT_TRUE(v->Bearbeiten());
        {
            Im_Fenster liste([](Fenster4*) {});
            taste(Qt::Key_F5);
            EXPECT_TRUE(liste.gezeigt);
        }
        wieder_aktiv();
        taste(Qt::Key_F10);
        frmPreview* p = frmPreview::Instanz();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Vorgang().Nr, 1);
        EXPECT_EQ(z->arbeitsbereich()->activeSubWindow(), p->parentWidget());
        QTest::mouseClick(p->Command1(0), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0].text.toStdString());
        meldungen.clear();
    }
}

TEST_F(VorgaengeTasten, JedesFensterOeffnetGanzSichtbar)
{
    tank();
    // Datei -> Wiedervorlage, Statistik, Vorgänge: each frame inside the work area.
    for (int menue : {1, 2, 0}) {
        SCOPED_TRACE(menue);
        z->Menue11_Click(static_cast<int16_t>(menue));
        QApplication::processEvents();
        QMdiSubWindow* sub = z->arbeitsbereich()->activeSubWindow();
        ASSERT_NE(sub, nullptr);
        EXPECT_TRUE(sichtbar(sub->geometry(), arbeitsflaeche())) << sub->widget()->objectName().toStdString() << " " << text(sub->geometry());
    }
    Vorgaenge* v = Vorgaenge::Instanz();
    ASSERT_NE(v, nullptr);
    auto* fall = qobject_cast<QMdiSubWindow*>(v->parentWidget());
    ASSERT_NE(fall, nullptr);

    // The case list over the main window, on the screen.
    {
        QRect liste;
        Im_Fenster suche([&](Fenster4* f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            liste = f->frameGeometry();
            QTest::keyClick(ziel(), Qt::Key_Return);
        });
        taste(Qt::Key_F5);
        ASSERT_TRUE(suche.gezeigt);
        EXPECT_TRUE(sichtbar(liste, bildschirm(v))) << text(liste) << " " << text(bildschirm(v));
    }
    wieder_aktiv();
    ASSERT_EQ(v->LabelAZ()->text(), QStringLiteral("1234"));

    // The preview centred on the case window, as far as the work area lets it.
    taste(Qt::Key_F10);
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    QApplication::processEvents();
    auto* vorschau = qobject_cast<QMdiSubWindow*>(p->parentWidget());
    ASSERT_NE(vorschau, nullptr);
    const QRect platz = arbeitsflaeche();
    EXPECT_TRUE(sichtbar(vorschau->geometry(), platz)) << text(vorschau->geometry());
    QRect erwartet(QPoint(), vorschau->size());
    erwartet.moveCenter(fall->geometry().center());
    erwartet.moveRight(std::min(erwartet.right(), platz.right()));
    erwartet.moveBottom(std::min(erwartet.bottom(), platz.bottom()));
    erwartet.moveLeft(std::max(erwartet.left(), platz.left()));
    erwartet.moveTop(std::max(erwartet.top(), platz.top()));
    EXPECT_EQ(vorschau->pos(), erwartet.topLeft());
    QTest::mouseClick(p->Command1(0), Qt::LeftButton);
    wieder_aktiv();

    // The inspection window on the screen.
    reiter_klicken(v, 2);
    v->Pruefung_Click();
    frmPruefung* pruefung = frmPruefung::Instanz();
    ASSERT_NE(pruefung, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(pruefung));
    EXPECT_TRUE(sichtbar(pruefung->frameGeometry(), bildschirm(pruefung))) << text(pruefung->frameGeometry());
    pruefung->close();
    wieder_aktiv();

    // The report and its chart take the whole screen.
    Statistik::Statistik_Anzeige = 0;
    Statistik::Druckausgabe.zeigen();
    Druckfenster* bericht = Druckfenster::Instanz();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(bericht));
    EXPECT_TRUE(bericht->isMaximized());
    EXPECT_TRUE(sichtbar(bericht->frameGeometry(), bildschirm(bericht))) << text(bericht->frameGeometry());
    ASSERT_TRUE(bericht->Grafik()->isVisible());
    QTest::mouseClick(bericht->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    frmChart* chart = frmChart::Instanz();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
    EXPECT_TRUE(chart->isMaximized());
    EXPECT_TRUE(sichtbar(chart->frameGeometry(), bildschirm(chart))) << text(chart->frameGeometry());
}

} // namespace
