// The file number as the clerk sees it, through every window that shows, lists, opens or prints
// a case: with display formats for file and case numbers, and without. A case is picked in the
// follow-up and statistics windows' heads, listed by the statistics, opened from the report
// window by a double click and printed from the case window; each place shows the number as
// formatted and works on the case picked, which the stored key names.
#include "app/ZEL.h"
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "printing/frmPreview.h"
#include "statistics/Statistik.h"

#include <QLabel>
#include <QMdiArea>

namespace {

struct Format {
    const char* name;
    const char* az_bild;
    const char* nr_bild;
    QString az;   // the second case's file and case number as shown
    QString nr;
};

const Format Formate[] = {
    {"MitFormat", "000-00000", "0000", QStringLiteral("000-05678"), QStringLiteral("0002")},
    {"OhneFormat", "", "", QStringLiteral("5678"), QStringLiteral("2")},
    // A case-number picture with a separator: the heads read the number back through it.
    {"MitTrenner", "000-00000", "00/00", QStringLiteral("000-05678"), QStringLiteral("00/02")},
};

void PrintTo(const Format& f, std::ostream* os) { *os << f.name; }

class Aktenzeichen : public WVLTest, public ::testing::WithParamInterface<Format> {
protected:
    void SetUp() override
    {
        WVLTest::SetUp();
        Module1::Format_AZ = QString::fromLatin1(GetParam().az_bild);
        Module1::Format_Nr = QString::fromLatin1(GetParam().nr_bild);
        anlage(QLatin1Char('L'), AZ, 1, 1, QString(), QString());
        anlage(QLatin1Char('L'), AZ, 1, 2, QString(), QString());
        anlage(QLatin1Char('L'), AZ2, 2, 1, QString(), QString());
        haupt = std::make_unique<ZEL>(QString{});
        haupt->show();
        haupt->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
        meldungen.clear();
    }
    void TearDown() override
    {
        haupt.reset();
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        Statistik::Statistik_Anzeige = 0;
        WVLTest::TearDown();
    }

    // The case search of a window's head: the second case of the list (Down, Enter), by keyboard.
    static void zweiten_fall_waehlen(QPushButton* suche)
    {
        Im_Fenster liste([](Fenster4* f) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(f));
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QTest::mouseClick(suche, Qt::LeftButton);
        EXPECT_TRUE(liste.gezeigt);
        QApplication::processEvents();
    }

    // A double click on a report row; the case window then shows the second case, its number as
    // the format shows it.
    Vorgaenge* zweiten_fall_oeffnen(Plattform::Tabelle* g, int zeile)
    {
        const QPoint p = g->viewport()->mapFrom(g, g->zellen_rechteck(zeile, 2).center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
        EXPECT_TRUE(gezeigt().isEmpty());
        Vorgaenge* v = Vorgaenge::Instanz();
        if (v) {
            EXPECT_EQ(v->LabelAZ()->text(), GetParam().az);
            EXPECT_EQ(v->LabelNr()->text(), GetParam().nr);
            EXPECT_EQ(text(v->Text1(3)), QStringLiteral("Beta"));
        }
        return v;
    }

    std::unique_ptr<ZEL> haupt;
};

TEST_P(Aktenzeichen, JedesFensterZeigtDieNummerFormatiertUndArbeitetMitDemGewaehltenFall)
{
    const Format& f = GetParam();

    // The follow-up window's head.
    haupt->Fenster_zeigen(QStringLiteral("Wiedervorlage"));
    Wiedervorlage* wv = Wiedervorlage::Instanz();
    ASSERT_NE(wv, nullptr);
    zweiten_fall_waehlen(wv->Image0(7));
    EXPECT_EQ(wv->LabelAZ()->text(), f.az);
    EXPECT_EQ(wv->LabelNr()->text(), f.nr);
    EXPECT_EQ(wv->Text0(2)->text(), QStringLiteral("Altdorf"));   // the site of the case picked
    wv->Maske_lesen();
    EXPECT_EQ(wv->Auswahl.AZ.getrimmt(), AZ2);
    EXPECT_EQ(wv->Auswahl.Nr, 2);

    // The statistics window's head, and its list of that case's installations.
    haupt->Fenster_zeigen(QStringLiteral("Statistik"));
    Statistik_Fenster* st = Statistik_Fenster::Instanz();
    ASSERT_NE(st, nullptr);
    zweiten_fall_waehlen(st->Image0(7));
    EXPECT_EQ(st->LabelAZ()->text(), f.az);
    EXPECT_EQ(st->LabelNr()->text(), f.nr);
    EXPECT_EQ(st->Text0(2)->text(), QStringLiteral("Altdorf"));
    // The second way of counting, picked with the keyboard in the focused box.
    ASSERT_EQ(st->Combo()->currentIndex(), 0);
    haupt->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
    st->Combo()->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), st->Combo());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(st->Combo()->currentIndex(), 1);
    QTest::mouseClick(st->Check1(1), Qt::LeftButton, {}, QPoint(6, st->Check1(1)->height() / 2));
    ASSERT_TRUE(st->Check1(1)->isChecked());
    QTest::mouseClick(st->Command1(), Qt::LeftButton);
    EXPECT_TRUE(gezeigt().isEmpty());
    ASSERT_TRUE(Druckfenster::geladen());
    Druckfenster* bericht = Druckfenster::Instanz();
    Plattform::Tabelle* g = bericht->Grid();
    ASSERT_EQ(g->zeilen(), 1);
    EXPECT_TRUE(g->text(1, 1).contains(f.az)) << g->text(1, 1).toStdString();
    EXPECT_EQ(g->text(1, 2), QStringLiteral("Beta"));
    // The key of the case, hidden, beside the number as shown.
    EXPECT_EQ(g->text(1, 0), QStringLiteral("00005678 / 000002"));
    EXPECT_TRUE(g->isColumnHidden(0));

    // The report window opens the case listed by a double click.
    Vorgaenge* v = zweiten_fall_oeffnen(g, 1);
    ASSERT_NE(v, nullptr);

    // The print preview prints the number as shown and the rows of that case.
    bericht->hide();
    v->window()->activateWindow();
    QApplication::processEvents();
    QTest::mouseClick(v->Image0(2), Qt::LeftButton);   // F10 - Drucken
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Label1(1)->text(), f.az + QStringLiteral(" / ") + f.nr);
    EXPECT_TRUE(p->Grid1().kopf.Text().contains(QStringLiteral("Aktenzeichen: ") + f.az + QLatin1Char('/') + f.nr))
        << p->Grid1().kopf.Text().toStdString();
    QStringList zellen;
    for (int z = 1; z <= p->Grid1().zeilen(); ++z)
        for (int s = 1; s <= p->Grid1().spalten(); ++s) zellen << p->Grid1().text(z, s).trimmed();
    EXPECT_TRUE(zellen.contains(QStringLiteral("Beta"))) << zellen.join(QLatin1Char('|')).left(400).toStdString();
    EXPECT_FALSE(zellen.contains(QStringLiteral("Alpha")));
}

// A list report without the hidden key column: a double click opens the case its first column
// names as file number "/" case number, leading zeros and blanks as written; a row without "/"
// opens nothing and sorts.
TEST_P(Aktenzeichen, BerichtOhneSchluesselOeffnetDenFallAusSpalteEins)
{
    Statistik::Statistik_Anzeige = 1;
    Druckfenster* bericht = Druckfenster::Instanz();
    bericht->Drucken_UeberSchrift(nullptr, QStringLiteral("Liste"));
    bericht->Drucken_Beschriftung(1, QStringLiteral("Aktenzeichen"), 14);
    bericht->Drucken_Beschriftung(2, QStringLiteral("Name/Firma"), 23);
    for (const auto& [fall, name] : std::vector<std::pair<QString, QString>>{{QStringLiteral("00001234 / 1"), QStringLiteral("Alpha")},
                                                                            {QStringLiteral("ohne Trenner"), QStringLiteral("Zeta")},
                                                                            {QStringLiteral("00005678/2"), QStringLiteral("Beta")}}) {
        bericht->Drucken_Inhalt(1, 1, fall);
        bericht->Drucken_Inhalt(2, 1, name);
        ++Module1::Ausgabe_Zeile;
    }
    bericht->show();
    Plattform::Tabelle* g = bericht->Grid();
    ASSERT_EQ(g->zeilen(), 3);
    ASSERT_TRUE(g->text(3, 0).isEmpty());
    EXPECT_EQ(zweiten_fall_oeffnen(g, 2), nullptr);
    EXPECT_EQ(g->text(1, 2), QStringLiteral("Zeta"));   // sorted descending by the column

    EXPECT_NE(zweiten_fall_oeffnen(g, g->text(2, 2) == QStringLiteral("Beta") ? 2 : 3), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formate, Aktenzeichen, ::testing::ValuesIn(Formate), [](const auto& info) { return std::string(info.param.name); });

} // namespace
