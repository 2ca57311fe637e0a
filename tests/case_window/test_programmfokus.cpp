// Where the program gives a field the focus (a pick from a list or the calendar, a field given
// back after its refusal by Tab, by a click elsewhere or by F8) the field shows its whole text
// selected, and the clerk's first click into it keeps it so: what is typed then replaces the
// text, and F8 stores just that. The messages are the real modal message window, answered by a
// click on its OK as the clerk does: it takes the keyboard while it is open, as on a desktop.
#include "Alle_Seiten_Test.h"

#include "catalogues/WZ.h"
#include "frame/frmDialog.h"
#include "support/Echte_Meldungen.h"

#include <QCalendarWidget>
#include <QDate>

namespace {

class ProgrammFokus;

struct Weg {
    const char* name;
    // Brings the focus into the field by the program's road; returns the field.
    std::function<QLineEdit*(ProgrammFokus&, Echte_Meldungen&)> hin;
    const char* getippt;
    // What the field holds and stores once the clerk clicked into it and typed.
    std::function<void(ProgrammFokus&)> danach;
};

void PrintTo(const Weg& w, std::ostream* os) { *os << w.name; }

class ProgrammFokus : public AlleSeitenTest, public testing::WithParamInterface<Weg> {
public:
    using AlleSeitenTest::frisch;
    using AlleSeitenTest::hineinklicken;
    using AlleSeitenTest::oeffnen;
    using AlleSeitenTest::werte;

    Vorgaenge* fenster_() const { return w.get(); }

    // The case window active again once a window over it has closed, as the desktop makes it.
    void zurueck() { Tastatur::Zurueck(w.get()); }

    // The clerk's own entering of a field: a click into it, which selects it, then typing.
    void eingeben(QWidget* feld, const QString& text)
    {
        hineinklicken(feld);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        ASSERT_TRUE(Tastatur::Tippen(text));
    }

    QLineEdit* aufstellung() const { return qobject_cast<QLineEdit*>(w->feld(3, 6)); }

protected:
    void SetUp() override
    {
        AlleSeitenTest::SetUp();
        for (const char* name : {"Handel", "Industrie"}) {
            WZ::Satz_Wirtschaftszweig z;
            z.WZ = QString::fromUtf8(name);
            ASSERT_TRUE(WZ::Satz_einfuegen(z));
        }
        stadt(QStringLiteral("00004711"), QStringLiteral("Altdorf"));
        meldungen.clear();
    }
};

// A date refused on leaving: the field given back after the refusal's message.
QLineEdit* abgelehnt(ProgrammFokus& p, Echte_Meldungen& m, const std::function<void()>& verlassen)
{
    p.frisch(2);
    QLineEdit* f = p.aufstellung();
    p.eingeben(f, QStringLiteral("31.02.2024"));
    verlassen();
    p.zurueck();
    EXPECT_EQ(m.texte, QStringList{"Kein gültiges Datum !"});
    return f;
}

void aufstellung_gespeichert(ProgrammFokus& p)
{
    EXPECT_EQ(p.aufstellung()->text(), QStringLiteral("28.02.2024"));
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
    p.zurueck();
    EXPECT_EQ(p.werte(QStringLiteral("SELECT AufstellungDat FROM Lagerbehälter")), QStringList{"2024-02-28"});
}

const Weg Wege[] = {
    {"Liste_Wirtschaftszweig",
     [](ProgrammFokus& p, Echte_Meldungen&) {
         p.frisch(0);
         auto* f = qobject_cast<QLineEdit*>(p.fenster_()->Text1(0));
         p.hineinklicken(f);
         Im_Fenster lauf([](Fenster4* l) { zeile_nehmen(l, 1, QStringLiteral("Handel")); });
         EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4));
         EXPECT_TRUE(lauf.gezeigt);
         p.zurueck();
         return f;
     },
     "Großhandel",
     [](ProgrammFokus& p) {
         EXPECT_EQ(Textfeld::Text(p.fenster_()->Text1(0)), QStringLiteral("Großhandel"));
         ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
         p.zurueck();
         EXPECT_EQ(p.werte(QStringLiteral("SELECT Wirtschaftszweig FROM Betriebsdaten")), QStringList{"Großhandel"});
     }},
    {"Liste_Kopfstadt",
     [](ProgrammFokus& p, Echte_Meldungen&) {
         p.oeffnen();
         auto* f = qobject_cast<QLineEdit*>(p.fenster_()->Text0(0));
         p.hineinklicken(f);
         EXPECT_TRUE(Tastatur::Taste(Qt::Key_F7));
         p.hineinklicken(f);
         Im_Fenster lauf([](Fenster4* l) { zeile_nehmen(l, 1, QStringLiteral("Neustadt")); });
         EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4));
         EXPECT_TRUE(lauf.gezeigt);
         p.zurueck();
         return f;
     },
     "Altdorf",
     [](ProgrammFokus& p) {
         // The town typed over the pick names its own file number.
         EXPECT_EQ(Textfeld::Text(p.fenster_()->Text0(0)), QStringLiteral("Altdorf"));
         EXPECT_EQ(p.fenster_()->LabelAZ()->text(), QStringLiteral("4711"));
     }},
    {"Kalender",
     [](ProgrammFokus& p, Echte_Meldungen&) {
         p.frisch(2);
         QLineEdit* f = p.aufstellung();
         p.hineinklicken(f);
         EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4));
         QCalendarWidget* k = p.fenster_()->MonthView1();
         EXPECT_TRUE(k->isVisible());
         k->setSelectedDate(QDate(2004, 3, 15));
         EXPECT_TRUE(Tastatur::Taste(Qt::Key_Return));
         EXPECT_FALSE(k->isVisible());
         EXPECT_EQ(f->text(), QStringLiteral("15.03.2004"));
         return f;
     },
     "28.02.2024", aufstellung_gespeichert},
    {"Abgelehnt_Tab",
     [](ProgrammFokus& p, Echte_Meldungen& m) {
         return abgelehnt(p, m, [] { EXPECT_TRUE(Tastatur::Taste(Qt::Key_Tab)); });
     },
     "28.02.2024", aufstellung_gespeichert},
    {"Abgelehnt_Klick",
     [](ProgrammFokus& p, Echte_Meldungen& m) {
         return abgelehnt(p, m, [&p] { p.hineinklicken(p.fenster_()->feld(3, 1)); });
     },
     "28.02.2024", aufstellung_gespeichert},
    {"Abgelehnt_F8",
     [](ProgrammFokus& p, Echte_Meldungen& m) {
         return abgelehnt(p, m, [] { EXPECT_TRUE(Tastatur::Taste(Qt::Key_F8)); });
     },
     "28.02.2024", aufstellung_gespeichert},
};

TEST_P(ProgrammFokus, ErsterKlickBehaeltDieMarkierungTippenErsetzt)
{
    Echte_Meldungen meldungen_echt;
    QLineEdit* f = GetParam().hin(*this, meldungen_echt);
    ASSERT_NE(f, nullptr);
    // Given by the program: the field holds the keyboard, its whole text selected.
    ASSERT_EQ(QApplication::focusWidget(), f) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
    ASSERT_FALSE(f->text().isEmpty());
    EXPECT_EQ(f->selectedText(), f->text());
    // The clerk's first click keeps it selected: the typing replaces the whole text.
    meldungen_echt.texte.clear();
    hineinklicken(f);
    EXPECT_EQ(f->selectedText(), f->text());
    ASSERT_TRUE(Tastatur::Tippen(QString::fromUtf8(GetParam().getippt)));
    GetParam().danach(*this);
    for (const QString& t : meldungen_echt.texte) EXPECT_TRUE(t.endsWith(QStringLiteral(" gespeichert !"))) << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Wege, ProgrammFokus, testing::ValuesIn(Wege),
                         [](const testing::TestParamInfo<Weg>& i) { return std::string(i.param.name); });

} // namespace
