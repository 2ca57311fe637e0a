// The case window's function keys as a clerk presses them in the main window's workspace: the
// case opened by F5 and Enter alone, then F7, F5 and F10 right after loading and after a tab
// click in read mode. Every key goes where a keyboard sends it: to the widget holding the
// focus, or to the active window when none does.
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
#include "printing/frmPreview.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QLineEdit>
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

} // namespace
