// The head and the calendar the follow-up and statistics windows share, worked at the keyboard:
// Esc in the calendar of a date field closes it back into its field, and a town picked from the
// head's list shows its file number through the display picture, as a typed town does.
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <memory>

namespace {

struct Kopfart {
    const char* name;
    std::function<Kopffenster*()> machen;
};

const Kopfart Arten[] = {
    {"Wiedervorlage", [] { return static_cast<Kopffenster*>(new Wiedervorlage); }},
    {"Statistik", [] { return static_cast<Kopffenster*>(new Statistik_Fenster); }},
};

class KopfEingaben : public WVLTest {
protected:
    void TearDown() override
    {
        w.reset();
        WVLTest::TearDown();
    }

    Kopffenster* oeffnen(const Kopfart& art)
    {
        w.reset();
        QApplication::processEvents();
        w.reset(art.machen());
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w.get();
    }
    static bool im_kalender(Kopffenster* k)
    {
        QWidget* f = QApplication::focusWidget();
        return f && (f == k->MonthView1() || k->MonthView1()->isAncestorOf(f));
    }

    std::unique_ptr<Kopffenster> w;
};

TEST_F(KopfEingaben, EscSchliesstDenKalenderZurueckInSeinFeld)
{
    for (const Kopfart& art : Arten) {
        SCOPED_TRACE(art.name);
        Kopffenster* k = oeffnen(art);
        // The first date field: "WVL-Datum von:" in the statistics, the follow-up date in the other.
        QLineEdit* feld = k->TextPruef(5);
        const std::function<void()> oeffner[] = {
            [&] { ASSERT_TRUE(Tastatur::Taste(Qt::Key_F4)); },
            [&] { QTest::mouseDClick(feld, Qt::LeftButton); },
        };
        for (const auto& auf : oeffner) {
            feld->setFocus();
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), feld);
            Module1::Abbruch = 0;
            auf();
            ASSERT_TRUE(k->MonthView1()->isVisible());
            ASSERT_TRUE(im_kalender(k));

            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Escape));
            EXPECT_FALSE(k->MonthView1()->isVisible());
            EXPECT_EQ(QApplication::focusWidget(), feld);
            // Esc there is no cancel of a run.
            EXPECT_EQ(Module1::Abbruch, 0);
            EXPECT_TRUE(gezeigt().isEmpty()) << gezeigt().join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(KopfEingaben, StadtAusDerListeZeigtDasAktenzeichenImFormat)
{
    Module1::Format_AZ = QStringLiteral("000-00000");
    for (const Kopfart& art : Arten) {
        SCOPED_TRACE(art.name);
        Kopffenster* k = oeffnen(art);
        // Typed: the beginning is completed and the file number shown through the picture.
        Module1::Auto_Texteingabe = 1;
        k->Text0(0)->setFocus();
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Alt"));
        EXPECT_EQ(k->Text0(0)->text(), QStringLiteral("Altdorf"));
        EXPECT_EQ(k->LabelAZ()->text(), QStringLiteral("000-05678"));

        // Picked by F4 from the town list: the same.
        k->Text0(0)->clear();
        k->LabelAZ()->clear();
        Im_Fenster liste([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Neustadt")); });
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F4));
        ASSERT_TRUE(liste.gezeigt);
        EXPECT_EQ(k->Text0(0)->text(), QStringLiteral("Neustadt"));
        EXPECT_EQ(k->LabelAZ()->text(), QStringLiteral("000-01234"));

        // Closed without a pick, the town and its number stay as they were. (The test platform
        // does not give the window back the keyboard as a window manager does.)
        k->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(k));
        Im_Fenster abbruch([](Fenster4*) {});
        k->Text0(0)->setFocus();
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F4));
        ASSERT_TRUE(abbruch.gezeigt);
        EXPECT_EQ(k->LabelAZ()->text(), QStringLiteral("000-01234"));
    }
}

} // namespace
