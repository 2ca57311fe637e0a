// Typing on several pages, each left with "Abbrechen" on the switch, then an action that
// replaces the window's content: a question names each page with typing (the page shown first,
// then the others in tab order; the operator and site pages, one row, in one question), "OK"
// stores that page, "Abbrechen" drops that page's typing alone, and the action then goes on.
#include "Alle_Seiten_Test.h"

#include "support/Tastatur.h"

#include <QRegularExpression>

namespace {

// Pages typed on, in this order (tab indexes); the last stays shown. Each question the
// replacing action asks, with the pages it covers.
struct Tippen {
    const char* name;
    std::vector<int> seiten;
    std::vector<std::pair<QString, std::vector<int>>> fragen;
};

const Tippen Saetze[] = {
    {"Tank_HBV", {2, 4}, {{"HBV-Anlage", {4}}, {"Lagerbehälter", {2}}}},
    {"Standort_Betreiber", {1, 0}, {{"Betreiber/Standort", {0, 1}}}},
    {"Betreiber_Abscheider", {0, 6}, {{"Abscheider", {6}}, {"Betreiber", {0}}}},
    {"Abfuell_JGS_Rohr", {3, 7, 5}, {{"Rohrleitung", {5}}, {"Abfüllplatz", {3}}, {"JGS-Anlage", {7}}}},
};

enum class Aktion { F5_Laden, F11, Schliessen, F6, Liste_Vorgang };
const char* const Aktionsnamen[] = {"F5_Laden", "F11", "Schliessen", "F6", "Liste_Vorgang"};

void PrintTo(Aktion a, std::ostream* os) { *os << Aktionsnamen[static_cast<int>(a)]; }

class VorgaengeSchliessfrage : public AlleSeitenTest, public testing::WithParamInterface<std::tuple<int, Aktion>> {
protected:
    void SetUp() override
    {
        AlleSeitenTest::SetUp();
        betreiber(Fall_AZ, 2, QStringLiteral("Beta"));
        // Case 2 holds installations named "Zweit": a list's "&Vorgang" leads there.
        const auto zweit = [](auto& s) { s.Bezeichnung = QStringLiteral("Zweit"); };
        Einfuegen<HBV::Satz_HBVAnlagen>{HBV::Satz_einfuegen, "H"}(1, zweit, 2);
        Einfuegen<Rohrleitung::Satz_Rohrleitungen>{Rohrleitung::Satz_einfuegen, "R"}(1, zweit, 2);
        Einfuegen<Abscheider::Satz_Abscheider>{Abscheider::Satz_einfuegen, "S"}(1, zweit, 2);
        meldungen.clear();
    }

    // The field typed into on a page, the text typed there and the query of its stored value.
    QWidget* feld_auf(int tab) const
    {
        if (tab == 0) return w->Text1(4);
        if (tab == 1) return w->Text2(7);
        return w->feld(tab + 1, 2);
    }
    static QString getippt(int tab) { return QStringLiteral("Neu %1").arg(tab); }
    static QString gespeichert(int tab)
    {
        static const char* const tabellen[] = {"Lagerbehälter", "Abfüllplätze", "HBVAnlagen", "Rohrleitungen", "Abscheider", "JGSAnlagen"};
        if (tab == 0) return werte(QStringLiteral("SELECT Vorname FROM Betriebsdaten WHERE NR = 1")).value(0);
        if (tab == 1) return werte(QStringLiteral("SELECT Flurstück FROM Betriebsdaten WHERE NR = 1")).value(0);
        return werte(QStringLiteral("SELECT Hersteller FROM \"%1\" WHERE Nr = 1 AND MediumNr = 1").arg(QString::fromUtf8(tabellen[tab - 2]))).value(0);
    }
    static void zuruecksetzen()
    {
        sql(QStringLiteral("UPDATE Betriebsdaten SET Vorname = '', Flurstück = ''"));
        for (const char* t : {"Lagerbehälter", "Abfüllplätze", "HBVAnlagen", "Rohrleitungen", "Abscheider", "JGSAnlagen"})
            sql(QStringLiteral("UPDATE \"%1\" SET Hersteller = ''").arg(QString::fromUtf8(t)));
    }

    QStringList fragen()
    {
        static const QRegularExpression frage(QStringLiteral("^Sollen die (.*) - Daten gespeichert werden \\?$"));
        QStringList l;
        for (const Meldung& m : meldungen)
            if (const auto t = frage.match(m.text); t.hasMatch()) l << t.captured(1);
        return l;
    }

    // The action, through the keyboard, the toolbar's frame or a list as the clerk works them.
    void tun(Aktion a, int gezeigt)
    {
        switch (a) {
        case Aktion::F5_Laden: {
            Im_Fenster liste([](Fenster4* f) { zeile_nehmen(f, 3, QStringLiteral("Beta")); });
            Tastatur::Taste(Qt::Key_F5);
            break;
        }
        case Aktion::F11: Tastatur::Taste(Qt::Key_F11); break;
        case Aktion::Schliessen: w->close(); break;
        case Aktion::F6: Tastatur::Taste(Qt::Key_F6); break;
        case Aktion::Liste_Vorgang: {
            Im_Fenster liste([](Fenster4* f) {
                for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
                    if (f->Grid1()->text(z, 1) == QStringLiteral("Zweit")) Fenster4_Hilfen::zelle_klicken(f, z, 1);
                QTest::mouseClick(f->Command9(), Qt::LeftButton);
            });
            hineinklicken(w->feld(gezeigt + 1, 1));
            Tastatur::Taste(Qt::Key_F4);
            EXPECT_TRUE(liste.gezeigt);
            break;
        }
        }
        QApplication::processEvents();
    }
};

TEST_P(VorgaengeSchliessfrage, JedeSeiteGenanntNurAbgelehntesVerworfen)
{
    const Tippen& satz = Saetze[std::get<0>(GetParam())];
    const Aktion aktion = std::get<1>(GetParam());
    const int gezeigt = satz.seiten.back();
    const size_t n = satz.fragen.size();
    // Each question answered "OK" or "Abbrechen": all of one, and each one alone differing.
    std::vector<std::vector<bool>> antwortreihen{std::vector<bool>(n, false), std::vector<bool>(n, true)};
    for (size_t i = 0; i < n && n > 1; ++i) {
        std::vector<bool> r(n, false);
        r[i] = true;
        antwortreihen.push_back(r);
    }
    for (const std::vector<bool>& ok : antwortreihen) {
        std::string reihe;
        for (bool b : ok) reihe += b ? "OK " : "Abbrechen ";
        SCOPED_TRACE(reihe);
        zuruecksetzen();
        frisch(satz.seiten.front());
        for (size_t i = 0; i < satz.seiten.size(); ++i) {
            const int tab = satz.seiten[i];
            if (i > 0) {
                // The switch asks about the page left; "Abbrechen" keeps its typing, marked.
                antworten({7});
                reiter_klicken(tab);
                ASSERT_EQ(w->SSTab1()->Tab(), tab);
            }
            hineinklicken(feld_auf(tab));
            ASSERT_EQ(QApplication::focusWidget(), feld_auf(tab));
            Tastatur::Tippen(getippt(tab));
            ASSERT_EQ(text(feld_auf(tab)), getippt(tab));
        }
        for (int tab : satz.seiten) EXPECT_EQ(text(feld_auf(tab)), getippt(tab));
        meldungen.clear();
        antworten_.clear();
        // The answerer takes a button for every message: a save's own message follows its "OK".
        for (bool b : ok) {
            antworten_.push_back(b ? 6 : 7);
            if (b) antworten_.push_back(6);
        }
        // F11 asks its own question after them: "OK" empties the window.
        if (aktion == Aktion::F11) antworten_.push_back(6);
        tun(aktion, gezeigt);

        QStringList erwartet;
        for (const auto& [reiter, seiten] : satz.fragen) erwartet << reiter;
        EXPECT_EQ(fragen(), erwartet);
        for (const Meldung& m : meldungen) EXPECT_FALSE(m.text.contains(QStringLiteral("nicht gespeichert"))) << m.text.toStdString();
        for (size_t i = 0; i < n; ++i)
            for (int tab : satz.fragen[i].second) EXPECT_EQ(gespeichert(tab), ok[i] ? getippt(tab) : QString()) << "Reiter " << tab;
        // The action went on: nothing typed is left on screen, and no question more comes.
        if (aktion == Aktion::Schliessen) {
            EXPECT_FALSE(w->isVisible());
            continue;
        }
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        const bool fall_2 = aktion == Aktion::F5_Laden || aktion == Aktion::Liste_Vorgang;
        EXPECT_EQ(w->LabelNr()->text(), fall_2 ? QStringLiteral("2") : QString());
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
        for (int tab : satz.seiten) EXPECT_NE(text(feld_auf(tab)), getippt(tab)) << "Reiter " << tab;
    }
}

// Each set of pages with each action; a list's "&Vorgang" where an installation page is shown.
std::vector<std::tuple<int, Aktion>> zeilen()
{
    std::vector<std::tuple<int, Aktion>> l;
    for (int i = 0; i < static_cast<int>(std::size(Saetze)); ++i)
        for (Aktion a : {Aktion::F5_Laden, Aktion::F11, Aktion::Schliessen, Aktion::F6, Aktion::Liste_Vorgang})
            if (a != Aktion::Liste_Vorgang || Saetze[i].seiten.back() >= 2) l.emplace_back(i, a);
    return l;
}

INSTANTIATE_TEST_SUITE_P(Saetze, VorgaengeSchliessfrage, testing::ValuesIn(zeilen()),
                         [](const testing::TestParamInfo<std::tuple<int, Aktion>>& i) {
                             return std::string(Saetze[std::get<0>(i.param)].name) + "_" + Aktionsnamen[static_cast<int>(std::get<1>(i.param))];
                         });

// Esc on the second question stops the action: the page declined stays shown with its typing,
// every other typing stays shown and marked, nothing is stored, and the case stays loaded.
TEST_F(AlleSeitenTest, EscAufDerZweitenFrageLaesstAllesStehen)
{
    frisch(2);
    hineinklicken(w->Text3(2));
    Tastatur::Tippen(QStringLiteral("Tank neu"));
    antworten({7});
    reiter_klicken(4);
    hineinklicken(w->Text5(2));
    Tastatur::Tippen(QStringLiteral("HBV neu"));
    meldungen.clear();
    antworten({7});
    esc_frage = QStringLiteral("Sollen die Lagerbehälter");
    Tastatur::Taste(Qt::Key_F6);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die HBV-Anlage - Daten gespeichert werden ?", "Sollen die Lagerbehälter - Daten gespeichert werden ?"}));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_EQ(text(w->Text3(2)), QStringLiteral("Tank neu"));
    EXPECT_EQ(text(w->Text5(2)), QStringLiteral("HBV neu"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM Lagerbehälter")), QStringList({""}));
}

// The header's clerk goes with the page shown: declined there, a later page's "OK" stores its
// own typing and not the header the clerk declined.
TEST_F(AlleSeitenTest, VerworfenerKopfWirdNichtMitEinerAnderenSeiteGespeichert)
{
    frisch(2);
    hineinklicken(w->Text3(2));
    Tastatur::Tippen(QStringLiteral("Tank neu"));
    antworten({7});
    reiter_klicken(4);
    hineinklicken(w->Text0(1));
    Tastatur::Tippen(QStringLiteral("Schulz"));
    hineinklicken(w->Text5(2));
    Tastatur::Tippen(QStringLiteral("HBV neu"));
    meldungen.clear();
    antworten({7, 6});
    Tastatur::Taste(Qt::Key_F6);
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")),
              QStringList({"Sollen die HBV-Anlage - Daten gespeichert werden ?", "Sollen die Lagerbehälter - Daten gespeichert werden ?"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM Lagerbehälter")), QStringList({"Tank neu"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT SB FROM Betriebsdaten WHERE NR = 1")), QStringList({"Meier"}));
}

} // namespace
