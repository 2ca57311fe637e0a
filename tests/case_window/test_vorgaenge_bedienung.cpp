// The case window as a clerk works it with keyboard and mouse: where the focus goes after a tab
// click, the Tab chain of every page, the contrast of a locked case, the case list after a
// formatted case, the map system opened for each list position, and "+" with unsaved typing.
#include "Vorgaenge_Test.h"

#include "catalogues/ZELGIS.h"
#include "database/Schluessel.h"

#include <QPlainTextEdit>
#include <cmath>
#include <set>

namespace {

class VorgaengeBedienung : public VorgaengeTest {
protected:
    const QString az = QStringLiteral("00001234");

    // A stored case, loaded as the search loads it.
    void fall_laden(const QString& standort = QStringLiteral("Neustadt"))
    {
        stadt(az, QStringLiteral("Neustadt"));
        betreiber(az, 1, QStringLiteral("Mustermann"), [&](Betriebsdaten::Satz_Betriebsdaten& s) { s.LagerOrt = standort; });
        oeffnen();
        // As the search does: read mode, then the case.
        w->Maske_bearbeiten(0);
        w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
        QApplication::processEvents();
    }
    void reiter_klicken(int i)
    {
        QTabBar* leiste = w->SSTab1()->leiste();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
        QApplication::processEvents();
    }
    static QString name(const QWidget* f)
    {
        if (!f) return QStringLiteral("<keiner>");
        const int i = f->property("steuerelement_index").toInt();
        return f->property("steuerelement_name").toString() + (i >= 0 ? QStringLiteral("(%1)").arg(i) : QString());
    }
    QWidget* fokus() const
    {
        QWidget* f = QApplication::focusWidget();
        // A list or text area may hand the focus to a part of itself.
        while (f && !f->property("steuerelement_name").isValid()) f = f->parentWidget();
        return f;
    }
    // The page's controls a clerk can reach by Tab: shown, open and taking the keyboard.
    std::set<QString> erreichbar(int seite) const
    {
        std::set<QString> l;
        for (QWidget* x : w->Steuerelemente().alle())
            if (w->SSTab1()->seite(seite)->isAncestorOf(x) && x->isVisible() && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus))
                l.insert(name(x));
        return l;
    }
};

double leuchtdichte(const QColor& c)
{
    auto k = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
}
double kontrast(const QColor& a, const QColor& b)
{
    const double x = leuchtdichte(a), y = leuchtdichte(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

TEST_F(VorgaengeBedienung, ReiterKlickLaesstDenFokusAufDerSeiteUndNieImKopf)
{
    fall_laden();
    QTest::mouseClick(w->Image0(5), Qt::LeftButton);   // F7: edit
    ASSERT_TRUE(w->Bearbeiten());
    const QString stadt_vorher = text(w->Text0(0));
    w->Text0(0)->setFocus();

    reiter_klicken(2);
    QWidget* f = fokus();
    ASSERT_TRUE(f && w->SSTab1()->seite(2)->isAncestorOf(f)) << name(f).toStdString();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    EXPECT_EQ(text(w->Text0(0)), stadt_vorher);
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));

    // Leaving the page asks to save what was typed; after "Nein" the focus is on the page clicked.
    tippen(w->Text3(1), QStringLiteral("x"));
    antworten({7});
    reiter_klicken(4);
    EXPECT_EQ(gezeigt(), QStringList({QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?")}));
    EXPECT_EQ(w->SSTab1()->Tab(), 4);
    f = fokus();
    EXPECT_TRUE(f && w->SSTab1()->seite(4)->isAncestorOf(f)) << name(f).toStdString();
    EXPECT_EQ(text(w->Text0(0)), stadt_vorher);
}

// In edit mode a tab click puts the cursor at the end of the page's first field, nothing
// selected: what the clerk types next is added to the text, it replaces nothing.
TEST_F(VorgaengeBedienung, ReiterKlickUndTippenErsetztNichtsImErstenFeld)
{
    fall_laden(QStringLiteral("Aachen"));
    QTest::mouseClick(w->Image0(5), Qt::LeftButton);   // F7: edit
    ASSERT_TRUE(w->Bearbeiten());
    struct Fall {
        int reiter;
        QWidget* feld;
        QString vorher;
    };
    const Fall faelle[] = {
        {1, w->Text2(0), QStringLiteral("Aachen")},
        {0, w->Text1(0), QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.reiter);
        ASSERT_EQ(text(f.feld), f.vorher);
        reiter_klicken(f.reiter);
        ASSERT_EQ(QApplication::focusWidget(), f.feld) << name(QApplication::focusWidget()).toStdString();
        auto* e = qobject_cast<QLineEdit*>(f.feld);
        ASSERT_NE(e, nullptr);
        EXPECT_TRUE(e->selectedText().isEmpty()) << e->selectedText().toStdString();
        EXPECT_EQ(e->cursorPosition(), f.vorher.size());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
        EXPECT_EQ(text(f.feld), f.vorher + QStringLiteral("xyz"));
    }
}

TEST_F(VorgaengeBedienung, TabFolgtDerLageJederSeiteOhneListenknoepfe)
{
    fall_laden();
    QTest::mouseClick(w->Image0(5), Qt::LeftButton);
    // Fields that follow each other on the page as it reads: a label-and-field column down to
    // its end before the column beside it.
    struct Folge {
        int seite;
        std::vector<const char*> felder;
    };
    const Folge folgen[] = {
        {2, {"Text3(1)", "Text3(2)", "Text3(5)", "Text3(6)", "Option3(4)"}},
    };
    // The page shown first last, so that each page is reached by a click on its tab.
    std::vector<int> seiten;
    for (int seite = 1; seite < w->SSTab1()->anzahl(); ++seite) seiten.push_back(seite);
    seiten.push_back(0);
    for (const int seite : seiten) {
        SCOPED_TRACE(seite);
        reiter_klicken(seite);
        QWidget* start = fokus();
        const std::set<QString> soll = erreichbar(seite);
        if (soll.empty()) {
            EXPECT_FALSE(start && w->SSTab1()->seite(seite)->isAncestorOf(start));
            continue;
        }
        ASSERT_TRUE(start && w->SSTab1()->seite(seite)->isAncestorOf(start)) << name(start).toStdString();
        QStringList kette{name(start)};
        for (int n = 0; n < 200; ++n) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QWidget* f = fokus();
            if (!f || !w->SSTab1()->seite(seite)->isAncestorOf(f) || kette.contains(name(f))) break;
            kette << name(f);
        }
        const std::string gelesen = kette.join(QLatin1Char(' ')).toStdString();
        // Only fields of the page, each once, and no list button among them.
        for (const QString& n : kette) {
            EXPECT_TRUE(soll.count(n)) << n.toStdString() << " in " << gelesen;
            EXPECT_FALSE(n.startsWith(QLatin1String("F4_Fenster"))) << gelesen;
        }
        EXPECT_GE(kette.size(), std::min<qsizetype>(5, static_cast<qsizetype>(soll.size()))) << gelesen;
        for (const Folge& f : folgen) {
            if (f.seite != seite) continue;
            for (size_t i = 0; i + 1 < f.felder.size(); ++i) {
                const qsizetype a = kette.indexOf(QString::fromLatin1(f.felder[i]));
                ASSERT_GE(a, 0) << f.felder[i] << " in " << gelesen;
                EXPECT_EQ(kette.value(a + 1), QString::fromLatin1(f.felder[i + 1])) << gelesen;
            }
        }
    }
    // The list buttons are still there for the mouse.
    EXPECT_FALSE(w->F4_Fenster3(0)->isHidden());
    EXPECT_EQ(w->F4_Fenster3(0)->focusPolicy(), Qt::NoFocus);
}

TEST_F(VorgaengeBedienung, GesperrterFallBleibtLesbar)
{
    fall_laden();
    ASSERT_FALSE(w->Bearbeiten());
    int geprueft = 0;
    for (int seite = 0; seite < w->SSTab1()->anzahl(); ++seite) {
        reiter_klicken(seite);
        for (QWidget* x : w->Steuerelemente().alle()) {
            if (!w->SSTab1()->seite(seite)->isAncestorOf(x) || !x->isVisible() || x->isEnabled()) continue;
            const QPalette p = x->palette();
            QPalette::ColorRole schrift = QPalette::WindowText, grund = QPalette::Window;
            if (qobject_cast<QLineEdit*>(x) || qobject_cast<QPlainTextEdit*>(x)) {
                schrift = QPalette::Text;
                grund = QPalette::Base;
                // Locked looks locked: not the open field's background.
                EXPECT_NE(p.color(QPalette::Disabled, grund), p.color(QPalette::Active, grund)) << name(x).toStdString();
            } else if (qobject_cast<QComboBox*>(x)) {
                schrift = QPalette::ButtonText;
                grund = QPalette::Button;
            }
            const double k = kontrast(p.color(QPalette::Disabled, schrift), p.color(QPalette::Disabled, grund));
            EXPECT_GE(k, 4.5) << "Seite " << seite << " " << name(x).toStdString() << " "
                              << p.color(QPalette::Disabled, schrift).name().toStdString() << " auf "
                              << p.color(QPalette::Disabled, grund).name().toStdString();
            ++geprueft;
        }
    }
    EXPECT_GT(geprueft, 100);
}

TEST_F(VorgaengeBedienung, SucheNachFormatiertemFallListetIhnMitPassendenSpalten)
{
    Module1::Format_AZ = QStringLiteral("000-00000");
    const QString standort = QStringLiteral("Neustadt an der Weinstraße-Hambach");
    fall_laden(standort);
    ASSERT_EQ(w->LabelAZ()->text(), QStringLiteral("000-01234"));
    int zeilen = 0;
    QString name_firma;
    int breite_nr = 0, breite_standort = 0, noetig = 0;
    QString standort_gezeigt;
    {
        Im_Fenster lauf([&](Fenster4* f) {
            zeilen = f->Grid1()->zeilen();
            name_firma = f->Grid1()->text(1, 3);
            breite_nr = f->Grid1()->columnWidth(1);
            breite_standort = f->Grid1()->columnWidth(4);
            noetig = f->Grid1()->fontMetrics().horizontalAdvance(f->Grid1()->text(1, 4));
            standort_gezeigt = f->Grid1()->text(1, 4);
        });
        QTest::mouseClick(w->Image0(7), Qt::LeftButton);   // F5
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(zeilen, 1);
    EXPECT_EQ(name_firma, QStringLiteral("Mustermann"));
    // The site as stored (its column keeps 25 characters), and its column as wide as it.
    EXPECT_EQ(standort_gezeigt, standort.left(25));
    EXPECT_GE(breite_standort, noetig);
    EXPECT_LT(breite_nr, breite_standort);
}

TEST_F(VorgaengeBedienung, KartenverweisOeffnetDasGewaehlteSystem)
{
    Module1::GIS_System = 1;
    oeffnen();
    w->SSTab1()->Tab_setzen(1);
    start_gelingt = true;
    Module1::Pfad_Browser = QStringLiteral("/usr/bin/browser");
    tippen(w->Text2(3), QStringLiteral("3456789"));
    tippen(w->Text2(4), QStringLiteral("5678901"));
    const QStringList systeme = werte(QStringLiteral("SELECT Nr, Bezeichnung, URL FROM ZELGIS ORDER BY Nr"));
    ASSERT_GE(systeme.size(), 2);
    ASSERT_EQ(w->ComboGIS()->count(), systeme.size() + 1);
    for (int position = 1; position <= systeme.size(); ++position) {
        SCOPED_TRACE(position);
        const QStringList row = systeme[position - 1].split(QLatin1Char('|'));
        w->ComboGIS()->setCurrentIndex(position);
        EXPECT_EQ(w->ComboGIS()->currentText(), row[1]);
        EXPECT_EQ(w->GIS_Satz.Nr, row[0].toInt());
        start_argumente.clear();
        QTest::mouseClick(w->GISMAP(), Qt::LeftButton);
        EXPECT_EQ(gezeigt(), QStringList());
        ASSERT_EQ(start_argumente.size(), 1);
        EXPECT_TRUE(start_argumente[0].startsWith(row[2])) << start_argumente[0].toStdString();
    }

    // A system whose row is gone: a message and a protocol line, and no half address.
    const QString name = w->ComboGIS()->itemText(2);
    sql(QStringLiteral("DELETE FROM ZELGIS WHERE Nr = 1"));
    meldungen.clear();
    w->ComboGIS()->setCurrentIndex(2);
    const QString zeile = QStringLiteral("GIS System ") + name + QStringLiteral(" konnte nicht geladen werden !");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(zeile));
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("GIS laden"));
    EXPECT_TRUE(protokoll().contains(zeile));
    meldungen.clear();
    start_argumente.clear();
    QTest::mouseClick(w->GISMAP(), Qt::LeftButton);
    EXPECT_TRUE(start_argumente.isEmpty());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(zeile));
}

TEST_F(VorgaengeBedienung, NeueKammerFragtErstNachDemGetipptenDerAktuellen)
{
    fall_laden();
    QTest::mouseClick(w->Image0(5), Qt::LeftButton);
    reiter_klicken(2);
    QTest::mouseClick(w->Medium1_neu(3), Qt::LeftButton);   // a tank, with its first chamber
    ASSERT_EQ(w->Combo3(0)->count(), 1);
    ASSERT_EQ(w->Combo3(1)->count(), 1);
    meldungen.clear();
    tippen(w->Text3(1), QStringLiteral("Tankbau Süd"));
    QTest::mouseClick(w->Medium2_neu(3), Qt::LeftButton);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?"));
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter")), QStringList({QStringLiteral("Tankbau Süd")}));
    EXPECT_EQ(w->Combo3(1)->count(), 2);

    // "Nein" throws the typing away before the next chamber is added.
    tippen(w->Text3(1), QStringLiteral("Tankbau Nord"));
    meldungen.clear();
    antworten({7});
    QTest::mouseClick(w->Medium2_neu(3), Qt::LeftButton);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?"));
    EXPECT_EQ(w->Combo3(1)->count(), 3);
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter")), QStringList({QStringLiteral("Tankbau Süd")}));
}

} // namespace
