// The follow-up types at their places in the program's administration jobs: every text-file
// place is filled, and the summaries count them.
#include "app/ZEL.h"
#include "case_window/Vorgaenge_Test.h"
#include "database/Verwaltung.h"
#include "follow_up/Wiedervorlage.h"
#include "statistics/Statistik.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace {

class WVLRegister : public VorgaengeTest {};

TEST_F(WVLRegister, AlleTextdateiplaetzeUndDasUpdateZaehlen)
{
    using Verwaltung::Auftrag;
    for (const Auftrag a : {Auftrag::Exportieren, Auftrag::Importieren}) {
        for (const auto& p : Verwaltung::Reihenfolge(a)) EXPECT_TRUE(p.schritt) << p.modul.toStdString();
    }
    for (const auto& p : Verwaltung::Reihenfolge(Auftrag::Erstellen))
        if (p.modul == QLatin1String("WVLTyp")) EXPECT_TRUE(p.schritt);

    // Import-all without any file changes nothing and counts every table.
    meldungen.clear();
    Datenbank::Datenbank_importieren();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("0 DB Tabellen importiert !\r\r22 Fehler aufgetreten"));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM WVLTyp")), QStringList({"9"}));

    // The schema update counts every step, the drop of the follow-up letter table among them.
    meldungen.clear();
    Datenbank::Datenbank_updaten();
    ASSERT_EQ(meldungen.size(), 1u);
    // Every counted step of the update has its module in the program, the statistics office's
    // options table among them.
    EXPECT_EQ(meldungen[0].text, QStringLiteral("21 DB Tabellen upgedatet ! \r"));
    // On the embedded database a letter table that is not there counts as dropped, quietly.
    EXPECT_FALSE(protokoll().contains(QStringLiteral("- Tabelle SB_WVL löschen")));
}

// The follow-up and statistics windows, opened from the main window's menu on a first-start
// database, close with their own "Beenden" button and take their frame with them: no empty frame
// stays in the work area, and opening again gives one window, not a second frame. The follow-up
// window opens within the screen.
class WVLFenster : public Umgebung {};

TEST_F(WVLFenster, BeendenSchliesstDenRahmen)
{
    start_gelingt = true;
    {
        ZEL z(QStringLiteral("DBSQL=3;DB=") + ordner() + QStringLiteral("/Register.db;"));
        z.starten();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !z.Start_offen(); }, 5000));
        QMdiArea* bereich = z.arbeitsbereich();
        for (const int menue : {1, 2, 1}) {
            SCOPED_TRACE(menue);
            z.Menue11_Click(static_cast<int16_t>(menue));
            ASSERT_EQ(bereich->subWindowList().size(), 1);
            QMdiSubWindow* rahmen = bereich->subWindowList().first();
            QPushButton* beenden = nullptr;
            if (auto* w = dynamic_cast<Wiedervorlage*>(rahmen->widget())) {
                beenden = w->Image0(0);
                // Within the work area, which the main window fits to the available screen, once the
                // main window has placed it: its top and left edges and its lower edge in view, and
                // its right edge too where the area is as wide as the window.
                const auto innen = [&] {
                    const QRect r = rahmen->geometry(), platz = bereich->viewport()->rect();
                    return r.left() >= 0 && r.top() >= 0 && r.bottom() <= platz.bottom()
                           && (r.right() <= platz.right() || r.width() <= rahmen->minimumSizeHint().width() + 2 || r.left() == 0);
                };
                EXPECT_TRUE(QTest::qWaitFor(innen, 2000)) << rahmen->geometry().x() << "," << rahmen->geometry().y() << " "
                                                          << rahmen->geometry().width() << "x" << rahmen->geometry().height() << " in "
                                                          << bereich->viewport()->width() << "x" << bereich->viewport()->height();
                EXPECT_GT(rahmen->geometry().height(), 0);
                EXPECT_TRUE(w->Grid()->isVisible());
            } else if (auto* s = dynamic_cast<Statistik_Fenster*>(rahmen->widget())) {
                beenden = s->Image0(0);
            }
            ASSERT_NE(beenden, nullptr);
            const QPointer<QWidget> fenster = rahmen->widget();
            QTest::mouseClick(beenden, Qt::LeftButton);
            EXPECT_TRUE(QTest::qWaitFor([&] { return bereich->subWindowList().isEmpty() && !fenster; }, 2000));
        }
    }
}

} // namespace
