// Tab through every page of the case window as a clerk does: from the field a tab click puts the
// focus on, field after field in the order the page reads, frames and chamber or medium lists
// included, no list button on the way, and back to the page's first field at its end.
#include "Vorgaenge_Test.h"

#include <algorithm>
#include <set>

namespace {

class Tabfolge : public VorgaengeTest {
protected:
    static QString name(const QWidget* f)
    {
        if (!f) return QStringLiteral("<keiner>");
        const int i = f->property("steuerelement_index").toInt();
        return f->property("steuerelement_name").toString() + (i >= 0 ? QStringLiteral("(%1)").arg(i) : QString());
    }
    // The control holding the focus; a list or text area may hand it to a part of itself.
    static QWidget* fokus()
    {
        QWidget* f = QApplication::focusWidget();
        while (f && !f->property("steuerelement_name").isValid()) f = f->parentWidget();
        return f;
    }
    static QString tab()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A field left may move the focus on once the key is done.
        QApplication::processEvents();
        return name(fokus());
    }
    void reiter_klicken(int i)
    {
        QTabBar* leiste = w->SSTab1()->leiste();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
        QApplication::processEvents();
    }
    // A stored case with an installation of every kind, in edit mode.
    void fall_mit_allen_anlagen()
    {
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Mustermann"));
        fall_bearbeiten();
        ASSERT_TRUE(w->Bearbeiten());
        for (int seite = 3; seite <= 8; ++seite) neue_anlage(seite);
        meldungen.clear();
    }
};

TEST_F(Tabfolge, TabGehtJedeSeiteInIhrerLeserichtungDurchUndKehrtZumErstenFeldZurueck)
{
    fall_mit_allen_anlagen();
    struct Seite {
        int reiter;
        QStringList folge;   // from the first field to the last; Tab on the last returns to the first
    };
    const Seite seiten[] = {
        {0, {"Text1(0)", "Text1(1)", "Text1(2)", "Text1(3)", "Text1(4)", "Text1(9)", "Text1(5)", "Text1(6)", "Text1(7)",
             "Text1(8)", "Text1(10)", "Text1(11)", "Text1(12)", "Text1(13)", "Text1(14)", "Text1(15)"}},
        {1, {"Text2(0)", "Text2(1)", "Text2(2)", "Text2(3)", "Text2(4)", "Text2(5)", "Text2(6)", "Text2(7)", "Text2(8)", "Text2(9)",
             "Text2(10)", "Check2(0)", "Check2(1)"}},
        {2, {// number list, then the top frame: its left column, its right column, the rows across
             "Combo3(0)", "Medium1_neu(3)", "Medium1_del(3)", "Text3(1)", "Text3(2)", "Text3(5)", "Text3(6)", "Option3(4)",
             "Text3(0)", "Text3(3)", "Text3(4)", "Text3(20)", "Text3(7)", "Text3(8)", "Text3(9)", "Text3(10)", "Text3(11)",
             "Text3(12)",
             // "Behälter", row by row, its protective measures last
             "Text3(13)", "Option3(0)", "Check3(1)", "Check3(2)", "Check3(5)", "Check3(3)", "Check3(4)", "Text3(14)", "ComboS(1)",
             // "Rohrleitungen" beside it
             "Text3(18)", "Option3(2)", "Check3(6)", "Check3(7)", "Check3(8)", "Check3(9)", "ComboS(2)",
             // "Behälter Kammern" below
             "Combo3(1)", "Medium2_neu(3)", "Medium2_del(3)", "Text3(15)", "Text3(17)", "Text3(25)", "Text3(16)", "Text3(24)",
             "Check3(13)", "Text3(21)", "Text3(22)", "Text3(23)",
             // the measures frame, the inspection button, the remark
             "Check3(10)", "Check3(11)", "Check3(12)", "Pruefung(3)", "Text3(19)"}},
        {3, {"Combo4(0)", "Medium1_neu(4)", "Medium1_del(4)", "Text4(1)", "Text4(2)", "Text4(5)", "Text4(6)", "Option4(2)",
             "Text4(0)", "Text4(3)", "Text4(4)", "Text4(20)", "Text4(7)", "Text4(8)", "Text4(9)", "Text4(10)", "Text4(11)",
             "Text4(12)", "Text4(13)", "Text4(14)", "Text4(15)", "Check4(1)", "Check4(9)", "Text4(18)", "Option4(0)",
             "Check4(2)", "Check4(3)", "Check4(4)", "Check4(5)", "ComboS(3)", "Combo4(1)", "Medium2_neu(4)", "Medium2_del(4)",
             "Text4(16)", "Text4(17)", "Check4(6)", "Check4(7)", "Check4(8)", "Pruefung(4)", "Text4(19)"}},
        {4, {"Combo5(0)", "Medium1_neu(5)", "Medium1_del(5)", "Text5(1)", "Text5(2)", "Text5(3)", "Text5(7)", "Text5(8)",
             "Option5(2)", "Text5(0)", "Text5(4)", "Text5(5)", "Text5(6)", "Text5(9)", "Text5(10)", "Text5(11)", "Text5(12)",
             "Check5(8)", "Check5(9)", "Text5(13)", "Text5(14)", "Text5(15)", "Text5(16)", "Text5(17)", "Text5(18)", "Text5(19)",
             "Option5(0)", "Check5(1)", "Check5(2)", "Check5(3)", "Check5(4)", "ComboS(4)", "Check5(5)", "Check5(6)",
             "Check5(7)", "Pruefung(5)", "Text5(20)"}},
        {5, {"Combo6(0)", "Medium1_neu(6)", "Medium1_del(6)", "Text6(1)", "Text6(2)", "Text6(5)", "Text6(6)", "Option6(2)",
             "Text6(0)", "Text6(3)", "Text6(4)", "Text6(14)", "Text6(7)", "Text6(8)", "Text6(9)", "Text6(10)", "Text6(11)",
             "Text6(12)", "Option6(0)", "Check6(1)", "Check6(2)", "Check6(3)", "Check6(4)", "ComboS(5)", "Check6(5)",
             "Check6(6)", "Check6(7)", "Pruefung(6)", "Text6(13)"}},
        // The inspection button stands beside the remark, which still ends the page.
        {6, {"Combo7(0)", "Medium1_neu(7)", "Medium1_del(7)", "Text7(1)", "Text7(2)", "Text7(3)", "Text7(7)", "Text7(8)",
             "Option7(0)", "Text7(0)", "Text7(4)", "Text7(5)", "Text7(6)", "Text7(9)", "Text7(10)", "Text7(11)", "Text7(12)",
             "Text7(13)", "Text7(14)", "Check7(1)", "Check7(2)", "Check7(3)", "Check7(4)", "Check7(5)", "Text7(17)",
             "Text7(18)", "Combo7(1)", "Medium2_neu(7)", "Medium2_del(7)", "Text7(15)", "Text7(16)", "Check7(6)", "Check7(7)",
             "Check7(8)", "Pruefung(7)", "Text7(19)"}},
        {7, {"Combo8(0)", "Medium1_neu(8)", "Medium1_del(8)", "Text8(1)", "Text8(2)", "Text8(3)", "Text8(7)", "Text8(8)",
             "Option8(2)", "Text8(0)", "Text8(4)", "Text8(5)", "Text8(6)", "Text8(9)", "Text8(10)", "Text8(11)", "Text8(12)",
             "Check8(8)", "Check8(9)", "Text8(13)", "Text8(14)", "Option8(0)", "Check8(1)", "Check8(2)", "Check8(3)",
             "Check8(4)", "ComboS(6)", "Check8(5)", "Check8(6)", "Check8(7)", "Pruefung(8)", "Text8(15)"}},
    };
    // Each page reached by a click on its tab, the page shown first last.
    for (const int reihe : {1, 2, 3, 4, 5, 6, 7, 0}) {
        const Seite& s = seiten[reihe];
        SCOPED_TRACE(s.reiter);
        reiter_klicken(s.reiter);
        ASSERT_EQ(name(fokus()), s.folge.first());
        QStringList gelesen{name(fokus())};
        for (qsizetype n = 1; n < s.folge.size(); ++n) gelesen << tab();
        EXPECT_EQ(gelesen, s.folge);
        EXPECT_EQ(tab(), s.folge.first()) << "after " << s.folge.last().toStdString();

        // Nothing on the page that takes the keyboard is left out.
        for (QWidget* x : w->Steuerelemente().alle())
            if (w->SSTab1()->seite(s.reiter)->isAncestorOf(x) && x->isVisibleTo(w.get()) && x->isEnabled()
                && (x->focusPolicy() & Qt::TabFocus) && !qobject_cast<QRadioButton*>(x))
                EXPECT_TRUE(s.folge.contains(name(x))) << name(x).toStdString();
    }
    EXPECT_TRUE(meldungen.empty());

    // Shift+Tab in a chamber or medium list goes back one field, not to the page's number list.
    reiter_klicken(2);
    w->Combo3(1)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_EQ(name(fokus()), QStringLiteral("ComboS(2)"));
}

// The operator and site pages read line by line: two fields on one line ("Telefon:" and
// "Handy:", "Telefax:" and "E-Mail:", the coordinates beside the map system) follow each
// other, left to right. The order is read off the controls' places on screen, with the map
// system switched on so that its list and button stand in the chain too.
TEST_F(Tabfolge, BetreiberUndStandortLaufenZeileFuerZeileWieDieFelderStehen)
{
    Module1::GIS_System = 1;
    fall_mit_allen_anlagen();
    for (const int reiter : {0, 1}) {
        SCOPED_TRACE(reiter);
        reiter_klicken(reiter);
        QWidget* blatt = w->SSTab1()->seite(reiter);
        struct Platz {
            QWidget* w;
            QRect r;   // on the page
        };
        QList<Platz> plaetze;
        for (QWidget* x : w->Steuerelemente().alle())
            if (blatt->isAncestorOf(x) && x->isVisibleTo(w.get()) && x->isEnabled() && (x->focusPolicy() & Qt::TabFocus))
                plaetze.append(Platz{x, QRect(x->mapTo(blatt, QPoint(0, 0)), x->size())});
        ASSERT_GT(plaetze.size(), 10);
        // Lines: a control whose middle stands within the height of a line's first control
        // stands on that line; a line reads left to right.
        std::stable_sort(plaetze.begin(), plaetze.end(), [](const Platz& a, const Platz& b) { return a.r.top() < b.r.top(); });
        QList<QList<Platz>> zeilen;
        for (const Platz& p : plaetze) {
            if (zeilen.isEmpty() || p.r.center().y() > zeilen.last().first().r.bottom()) zeilen.append(QList<Platz>{});
            zeilen.last().append(p);
        }
        QStringList erwartet;
        for (QList<Platz>& z : zeilen) {
            std::stable_sort(z.begin(), z.end(), [](const Platz& a, const Platz& b) { return a.r.left() < b.r.left(); });
            for (const Platz& p : z) erwartet << name(p.w);
        }
        if (reiter == 0) {
            // What the clerk sees: the mobile number follows the telephone, the mail the fax.
            const auto nach = [&](const char* a, const char* b) { return erwartet.indexOf(QLatin1String(b)) == erwartet.indexOf(QLatin1String(a)) + 1; };
            EXPECT_TRUE(nach("Text1(11)", "Text1(12)"));
            EXPECT_TRUE(nach("Text1(12)", "Text1(13)"));
            EXPECT_TRUE(nach("Text1(13)", "Text1(14)"));
        } else {
            EXPECT_TRUE(erwartet.contains(QStringLiteral("ComboGIS")));
            EXPECT_TRUE(erwartet.contains(QStringLiteral("GISMAP")));
        }
        // Each Tab, through the focus chain, goes to the next control in reading order and
        // the last one back to the first.
        ASSERT_EQ(name(fokus()), erwartet.first());
        QStringList gelesen{name(fokus())};
        for (qsizetype n = 1; n < erwartet.size(); ++n) gelesen << tab();
        EXPECT_EQ(gelesen, erwartet);
        EXPECT_EQ(tab(), erwartet.first());
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Tabfolge, KopfFuehrtPerTabAufDieGezeigteSeite)
{
    fall_mit_allen_anlagen();
    w->SSTab1()->Tab_setzen(2);
    w->Text0(0)->setFocus();
    QStringList gelesen;
    for (int n = 0; n < 3; ++n) gelesen << tab();
    EXPECT_EQ(gelesen, QStringList({"Text0(1)", "Text0(2)", "Combo3(0)"}));
}

} // namespace
