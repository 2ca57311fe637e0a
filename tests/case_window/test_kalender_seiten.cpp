// The month calendar on every installation page: which fields open it on a double click, with
// F4 and from which selection button, that a picked day lands in the field it was opened for, and
// that Esc closes it back into that field.
#include "Anlagenseite_Test.h"

#include "filling_stations/Abfuellplatz.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/JGS.h"

#include <QCalendarWidget>
#include <QDate>
#include <functional>
#include <map>
#include <set>

namespace {

struct Kalenderseite {
    int seite;                   // the page's control group; its tab is one less
    const char* name;
    std::map<int, int> knoepfe;  // selection button -> the date field it opens the calendar for
    std::function<void()> anlage;
};

class KalenderSeiten : public AnlagenseiteTest {
protected:
    template <typename Satz, typename Speichern>
    static std::function<void()> anlage(Speichern speichern, const char* art)
    {
        return [speichern, art] { Einfuegen<Satz>{speichern, art}(1); };
    }
    QCalendarWidget* kalender() const { return w->MonthView1(); }
    // A key where the keyboard sends it: the open calendar holds the focus.
    void taste(Qt::Key k)
    {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f && (f == kalender() || kalender()->isAncestorOf(f)));
        QTest::keyClick(f, k);
    }
    // Esc closes the open calendar and gives the focus back to the field it was opened for.
    void schliessen(QWidget* feld)
    {
        const bool offen = kalender()->isVisible();
        if (offen) taste(Qt::Key_Escape);
        ASSERT_FALSE(kalender()->isVisible());
        if (offen) EXPECT_EQ(QApplication::focusWidget(), feld) << feld->objectName().toStdString();
    }
};

TEST_F(KalenderSeiten, JedeSeiteOeffnetDenKalenderAnIhrenDatumsfeldern)
{
    const Kalenderseite seiten[] = {
        {3, "Lagerbehälter", {{0, 0}, {4, 6}, {6, 7}, {8, 10}}, anlage<Lagerbehaelter::Satz_Lagerbehaelter>(Lagerbehaelter::Satz_einfuegen, "L")},
        {4, "Abfüllplatz", {{0, 0}, {4, 6}, {5, 7}, {7, 10}}, anlage<Abfuellplatz::Satz_Abfuellplaetze>(Abfuellplatz::Satz_einfuegen, "A")},
        {5, "HBV-Anlage", {{0, 0}, {6, 8}, {7, 9}}, anlage<HBV::Satz_HBVAnlagen>(HBV::Satz_einfuegen, "H")},
        {6, "Rohrleitung", {{0, 0}, {4, 6}, {5, 7}}, anlage<Rohrleitung::Satz_Rohrleitungen>(Rohrleitung::Satz_einfuegen, "R")},
        {7, "Abscheider", {{0, 0}, {6, 8}, {7, 9}, {9, 12}}, anlage<Abscheider::Satz_Abscheider>(Abscheider::Satz_einfuegen, "S")},
        {8, "JGS-Anlage", {{0, 0}, {6, 8}, {7, 9}}, anlage<JGS::Satz_JGSAnlagen>(JGS::Satz_einfuegen, "J")},
    };
    for (const Kalenderseite& s : seiten) s.anlage();

    for (const Kalenderseite& s : seiten) {
        SCOPED_TRACE(s.name);
        laden_auf(s.seite - 1, true);
        std::set<int> datumsfelder;
        for (const auto& [knopf, feld] : s.knoepfe) datumsfelder.insert(feld);

        // A double click opens it on the date fields alone, for the field clicked.
        for (int i = 0; i < 40; ++i) {
            QWidget* f = w->feld(s.seite, i);
            if (!f || !f->isVisible() || !f->isEnabled()) continue;
            QTest::mouseDClick(f, Qt::LeftButton);
            EXPECT_EQ(kalender()->isVisible(), datumsfelder.count(i) == 1) << "Doppelklick Feld " << i;
            if (kalender()->isVisible()) EXPECT_EQ(Vorgaenge::Kalender_Feld, i);
            schliessen(f);
        }
        for (const int i : datumsfelder) ASSERT_NE(w->feld(s.seite, i), nullptr) << i;

        // F4 in a date field, and its selection button, open it for that field; the day picked
        // goes into the field and marks the case changed.
        int tag = 1;
        for (const auto& [knopf, feld] : s.knoepfe) {
            QWidget* f = w->feld(s.seite, feld);
            // Leaving the remark sends the focus to the installation list; from there it goes in.
            for (int schritt = 0; schritt < 2 && QApplication::focusWidget() != f; ++schritt) {
                f->setFocus();
                QApplication::processEvents();
            }
            ASSERT_EQ(QApplication::focusWidget(), f) << feld;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
            EXPECT_TRUE(kalender()->isVisible()) << "F4 Feld " << feld;
            EXPECT_EQ(Vorgaenge::Kalender_Feld, feld);
            schliessen(f);

            ASSERT_NE(w->F4_Fenster(s.seite, knopf), nullptr) << knopf;
            w->F4_Fenster(s.seite, knopf)->click();
            ASSERT_TRUE(kalender()->isVisible()) << "Knopf " << knopf;
            EXPECT_EQ(Vorgaenge::Kalender_Feld, feld) << "Knopf " << knopf;
            const QDate d(2004, 3, tag++);
            kalender()->setSelectedDate(d);
            Vorgaenge::Daten_geaendert = false;
            taste(Qt::Key_Return);
            EXPECT_FALSE(kalender()->isVisible());
            EXPECT_EQ(text(f), d.toString(QStringLiteral("dd.MM.yyyy"))) << "Knopf " << knopf;
            EXPECT_TRUE(Vorgaenge::Daten_geaendert) << "Knopf " << knopf;
        }
        Vorgaenge::Daten_geaendert = false;
    }
}

} // namespace
