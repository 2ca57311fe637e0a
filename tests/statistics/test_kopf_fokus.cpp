// Where the follow-up and statistics windows give a field back (a pick from a field's list or its
// calendar, by the key F4 or the list button; a value refused on leaving by Tab or by a click
// elsewhere; the unknown town refused by "Ok") the field shows its whole text selected, and the
// clerk's first click into it keeps it so: what is typed then replaces the text. The fields come
// from each window's own controls: every head and criteria field is tried on every road, and a
// road that does not exist for a field (no list, no check) opens nothing there. The messages are
// the real modal message window, answered by a click on its OK; it takes the keyboard while it is
// open, as on a desktop.
#include "catalogues/Pruefer.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/WZ.h"
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Eingabegrenze.h"
#include "platform/Formular.h"
#include "statistics/Statistik.h"
#include "support/Echte_Meldungen.h"
#include "support/Tastatur.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>
#include <memory>
#include <ostream>

namespace {

const QString Getippt = QStringLiteral("Altdorf");

struct Fensterart {
    const char* name;
    std::function<Kopffenster*()> machen;
};

const Fensterart Fensterarten[] = {
    {"Statistik", [] { return static_cast<Kopffenster*>(new Statistik_Fenster); }},
    {"Wiedervorlage", [] { return static_cast<Kopffenster*>(new Wiedervorlage); }},
};

class KopfFokus;

// One road by which the program gives a field back. Returns the field given back, or nullptr
// where the road does not exist for the field (nothing opened, nothing refused).
struct Weg {
    const char* name;
    std::function<QLineEdit*(KopfFokus&, QLineEdit* feld, QPushButton* knopf, Echte_Meldungen&)> geben;
    // Tried on the fields (false) or on the list buttons beside them (true).
    bool ueber_knopf;
    // The road must reach every field with a list button (each has a list or a calendar), and
    // these fields of each window (by their control names).
    bool jedes_mit_knopf;
    QStringList statistik, wiedervorlage;
};

struct Fall {
    const Fensterart* fenster;
    const Weg* weg;
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.fenster->name << '_' << f.weg->name; }

class KopfFokus : public WVLTest, public testing::WithParamInterface<Fall> {
public:
    Kopffenster* k() const { return k_.get(); }

    // The window active again once a window over it has closed, as the desktop makes it.
    void zurueck() { Tastatur::Zurueck(k_.get()); }

    static void hineinklicken(QWidget* w)
    {
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QApplication::processEvents();
    }

    // What the list or the calendar that the key or the button opened is given: a row's double
    // click, a day's click. Returns the field when either opened and took a value.
    QLineEdit* waehlen(QLineEdit* feld, const std::function<void()>& oeffnen)
    {
        bool genommen = false;
        Im_Fenster liste([&genommen](Fenster4* f) { genommen = zeile_doppelklicken(f); });
        oeffnen();
        QApplication::processEvents();
        if (liste.gezeigt) return genommen ? feld : nullptr;
        QCalendarWidget* kalender = k_->MonthView1();
        if (!kalender->isVisible()) return nullptr;
        EXPECT_TRUE(tag_klicken(kalender, 15));
        EXPECT_FALSE(kalender->isVisible());
        EXPECT_TRUE(feld->text().startsWith(QStringLiteral("15."))) << feld->text().toStdString();
        return feld;
    }

    // Types a value no check takes and leaves the field; the field when its leaving was refused.
    QLineEdit* verlassen(QLineEdit* feld, Echte_Meldungen& m, const std::function<void()>& weg)
    {
        hineinklicken(feld);
        EXPECT_EQ(QApplication::focusWidget(), feld);
        // What the field shows (the follow-up date is today) typed over, also where the field
        // held the focus before the click.
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_Home));
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_End, Qt::ShiftModifier));
        EXPECT_TRUE(Tastatur::Tippen(QStringLiteral("31.02.2024")));
        weg();
        zurueck();
        if (m.texte.isEmpty()) return nullptr;
        EXPECT_EQ(m.texte.size(), 1) << m.texte.join(QLatin1Char('|')).toStdString();
        return feld;
    }

protected:
    void SetUp() override
    {
        WVLTest::SetUp();
        Module1::SB_Vorgabe = QString();
        Module1::Auto_Texteingabe = 0;
        // Rows for the criteria lists that list what is stored: a tank with its chamber, an inspection.
        anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        pruefung(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("01.06.2024"), QStringLiteral("01.06.2026"));
        sql(QStringLiteral("UPDATE Lagerbehälter SET BehWerkstoff = 'Stahl'"));
        // And a row in each catalogue a first start leaves empty.
        WZ::Satz_Wirtschaftszweig z;
        z.WZ = QStringLiteral("Handel");
        ASSERT_TRUE(WZ::Satz_einfuegen(z));
        for (bool (*einfuegen)(Katalog::Satz_Katalog&) : {Ueberwachung::Satz_einfuegen, Pruefer::Satz_einfuegen}) {
            Katalog::Satz_Katalog k;
            k.Text = QStringLiteral("Sichtprüfung");
            ASSERT_TRUE(einfuegen(k));
        }
        k_.reset(GetParam().fenster->machen());
        k_->show();
        k_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(k_.get()));
        meldungen.clear();
    }
    void TearDown() override
    {
        k_.reset();
        Fenster4::Entladen();
        QApplication::processEvents();
        WVLTest::TearDown();
    }

private:
    // Double-clicks the first row that names nothing the clerk types afterwards, on its first
    // cell that shows a text.
    static bool zeile_doppelklicken(Fenster4* f)
    {
        Plattform::Tabelle* g = f->Grid1();
        for (int z = 1; z <= g->zeilen(); ++z) {
            int zelle = -1;
            bool frei = true;
            for (int s = g->spalten(); s >= 0; --s) {
                const QString t = g->text(z, s).trimmed();
                frei = frei && t != Getippt;
                if (!t.isEmpty() && !g->isColumnHidden(s) && g->columnWidth(s) > 0) zelle = s;
            }
            if (!frei || zelle < 0) continue;
            Fenster4_Hilfen::zelle_klicken(f, z, zelle, true);
            return true;
        }
        return false;
    }

    // A left click on the day of the month the calendar shows.
    static bool tag_klicken(QCalendarWidget* kalender, int tag)
    {
        auto* ansicht = kalender->findChild<QAbstractItemView*>();
        if (!ansicht) return false;
        QAbstractItemModel* m = ansicht->model();
        for (int z = 0; z < m->rowCount(); ++z)
            for (int s = 0; s < m->columnCount(); ++s) {
                const QModelIndex i = m->index(z, s);
                if (m->data(i).toString() != QString::number(tag)) continue;
                QTest::mouseClick(ansicht->viewport(), Qt::LeftButton, {}, ansicht->visualRect(i).center());
                QApplication::processEvents();
                return true;
            }
        return false;
    }

    std::unique_ptr<Kopffenster> k_;
};

const Weg Wege[] = {
    {"Taste_F4",
     [](KopfFokus& p, QLineEdit* feld, QPushButton*, Echte_Meldungen&) {
         KopfFokus::hineinklicken(feld);
         return p.waehlen(feld, [] { EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4)); });
     },
     false, true, {}, {}},
    {"Listenknopf",
     [](KopfFokus& p, QLineEdit* feld, QPushButton* knopf, Echte_Meldungen&) {
         // The focus elsewhere, in a head field, as the clerk leaves it before a click on the button.
         KopfFokus::hineinklicken(feld == p.k()->Text0(1) ? p.k()->Text0(0) : p.k()->Text0(1));
         return p.waehlen(feld, [knopf] { QTest::mouseClick(knopf, Qt::LeftButton); });
     },
     true, true, {}, {}},
    {"Abgelehnt_Tab",
     [](KopfFokus& p, QLineEdit* feld, QPushButton*, Echte_Meldungen& m) {
         return p.verlassen(feld, m, [] { EXPECT_TRUE(Tastatur::Taste(Qt::Key_Tab)); });
     },
     false, false, {"TextPrüf(0)", "TextPrüf(5)", "TextPrüf(22)"}, {"TextPrüf(5)", "TextPrüf(6)"}},
    {"Abgelehnt_Klick",
     [](KopfFokus& p, QLineEdit* feld, QPushButton*, Echte_Meldungen& m) {
         QLineEdit* anderes = feld == p.k()->Text0(1) ? p.k()->Text0(0) : p.k()->Text0(1);
         return p.verlassen(feld, m, [anderes] { KopfFokus::hineinklicken(anderes); });
     },
     false, false, {"TextPrüf(0)", "TextPrüf(5)", "TextPrüf(22)"}, {"TextPrüf(5)", "TextPrüf(6)"}},
    {"Abgelehnt_Ok",
     [](KopfFokus& p, QLineEdit* feld, QPushButton*, Echte_Meldungen& m) -> QLineEdit* {
         // The run refuses a town the catalogue does not hold, before anything runs.
         if (feld != p.k()->Text0(0)) return nullptr;
         KopfFokus::hineinklicken(feld);
         EXPECT_TRUE(Tastatur::Tippen(QStringLiteral("Nirgendwo")));
         QCheckBox* art = p.k()->Check1(1);
         QTest::mouseClick(art, Qt::LeftButton, {}, QPoint(5, art->height() / 2));
         auto* ok = Formular::Steuerelemente::von(p.k())->als<QPushButton>(QStringLiteral("Command1"), 0);
         QTest::mouseClick(ok, Qt::LeftButton);
         p.zurueck();
         EXPECT_EQ(m.texte, QStringList{"Die Stadt Nirgendwo ist unbekannt: bitte eine Stadt aus dem Städte-Katalog wählen !"});
         return feld;
     },
     false, false, {"Text0(0)"}, {"Text0(0)"}},
    {"Abgelehnt_Ergaenzung",
     [](KopfFokus& p, QLineEdit* feld, QPushButton*, Echte_Meldungen& m) -> QLineEdit* {
         // Type-ahead on: a beginning no catalogue entry has is refused where the field says so.
         KopfFokus::hineinklicken(feld);
         Module1::Auto_Texteingabe = 1;
         EXPECT_TRUE(Tastatur::Tippen(QStringLiteral("X")));
         Module1::Auto_Texteingabe = 0;
         p.zurueck();
         return m.texte.isEmpty() ? nullptr : feld;
     },
     false, false, {}, {"TextPrüf(4)"}},
};

std::vector<Fall> Faelle()
{
    std::vector<Fall> l;
    // A road only where the window has it: the statistics window refuses no typed beginning.
    for (const Fensterart& f : Fensterarten)
        for (const Weg& w : Wege)
            if (w.jedes_mit_knopf || !(QLatin1String(f.name) == QLatin1String("Statistik") ? w.statistik : w.wiedervorlage).isEmpty())
                l.push_back({&f, &w});
    return l;
}

// The head and criteria fields of the window, each with the list button beside it (or nullptr).
// A button F4_Fenster(i) serves the criteria field i; F4_Fenster0(i) the head field i, and from 4
// on the criteria field i.
std::vector<std::pair<QLineEdit*, QPushButton*>> felder(Kopffenster* k)
{
    const Formular::Steuerelemente* s = Formular::Steuerelemente::von(k);
    std::vector<std::pair<QLineEdit*, QPushButton*>> l;
    for (int i : s->indizes(QStringLiteral("Text0"))) l.push_back({k->Text0(i), s->als<QPushButton>(QStringLiteral("F4_Fenster0"), i)});
    for (int i : s->indizes(QStringLiteral("TextPrüf"))) {
        QPushButton* b = s->als<QPushButton>(QStringLiteral("F4_Fenster"), i);
        if (!b && i >= 4) b = s->als<QPushButton>(QStringLiteral("F4_Fenster0"), i);
        l.push_back({k->TextPruef(i), b});
    }
    return l;
}

TEST_P(KopfFokus, GegebenesFeldStehtMarkiertErsterKlickBehaeltTippenErsetzt)
{
    const Weg& weg = *GetParam().weg;
    Echte_Meldungen echt;
    QStringList gegeben;
    QStringList erwartet = QLatin1String(GetParam().fenster->name) == QLatin1String("Statistik") ? weg.statistik : weg.wiedervorlage;
    for (const auto& [feld, knopf] : felder(k())) {
        if (weg.jedes_mit_knopf && knopf) erwartet << feld->objectName();
        if (weg.ueber_knopf && !knopf) continue;
        SCOPED_TRACE(feld->objectName().toStdString());
        k()->Maske_loeschen();
        zurueck();
        echt.texte.clear();
        QLineEdit* f = weg.geben(*this, feld, knopf, echt);
        zurueck();
        if (!f) continue;
        // Given by the program: the field holds the keyboard, its whole text selected.
        ASSERT_EQ(QApplication::focusWidget(), f)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
        ASSERT_FALSE(f->text().isEmpty());
        EXPECT_EQ(f->selectedText(), f->text());
        // The clerk's first click keeps it selected: the typing replaces the whole text.
        echt.texte.clear();
        hineinklicken(f);
        EXPECT_EQ(f->selectedText(), f->text());
        ASSERT_TRUE(Tastatur::Tippen(Getippt));
        const int grenze = Plattform::Grenze(f);
        EXPECT_EQ(f->text(), grenze > 0 ? Getippt.left(grenze) : Getippt);
        EXPECT_TRUE(echt.texte.isEmpty()) << echt.texte.join(QLatin1Char('|')).toStdString();
        gegeben << f->objectName();
    }
    k()->Maske_loeschen();
    // Every field the road must reach is among them.
    for (const QString& n : erwartet) EXPECT_TRUE(gegeben.contains(n)) << n.toStdString() << " in " << gegeben.join(QLatin1Char(' ')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wege, KopfFokus, testing::ValuesIn(Faelle()), [](const testing::TestParamInfo<Fall>& i) {
    return std::string(i.param.fenster->name) + "_" + i.param.weg->name;
});

} // namespace
