// Typing on one page (or in the header), "Abbrechen" on the question of a switch to another
// page, typing there, then a save or an action that replaces the window's content: every
// page's typing is stored or still marked, never taken for stored without being written.
#include "Alle_Seiten_Test.h"

#include "support/Tastatur.h"

#include <QPushButton>
#include <QRegularExpression>

namespace {

enum class Aktion { F8, F5_OK, Bearbeiten_Abbrechen_F5 };

struct Fall {
    int erste;   // the page typed on first (tab index), -1 for the header
    Aktion aktion;
};

std::string benennen(const Fall& f)
{
    static const char* const aktionen[] = {"F8", "F5_OK", "Bearbeiten_Abbrechen_F5"};
    const std::string erste = f.erste < 0 ? std::string("Kopf") : "Reiter" + std::to_string(f.erste);
    return erste + "_" + aktionen[static_cast<int>(f.aktion)];
}

std::string name(const testing::TestParamInfo<Fall>& i) { return benennen(i.param); }

void PrintTo(const Fall& f, std::ostream* os) { *os << benennen(f); }

class VorgaengeSeitenwechsel : public AlleSeitenTest, public testing::WithParamInterface<Fall> {
protected:
    // The field typed into on a page (tab index, -1 the header) and what is typed there.
    QWidget* feld_auf(int tab) const
    {
        if (tab < 0) return w->Text0(1);
        if (tab == 0) return w->Text1(4);
        if (tab == 1) return w->Text2(7);
        return w->feld(tab + 1, 2);
    }
    static QString getippt(int tab) { return tab < 0 ? QStringLiteral("Schulz") : QStringLiteral("Ost %1").arg(tab); }
    void eintippen(int tab)
    {
        QWidget* f = feld_auf(tab);
        hineinklicken(f);
        ASSERT_EQ(QApplication::focusWidget(), f);
        Tastatur::Tippen(getippt(tab));
        ASSERT_EQ(text(f), getippt(tab));
    }
    int fragen() { return static_cast<int>(gezeigt().filter(QRegularExpression(QStringLiteral("^Sollen die .* gespeichert werden \\?$"))).size()); }
};

TEST_P(VorgaengeSeitenwechsel, JedeSeiteGespeichertOderMarkiert)
{
    const Fall f = GetParam();
    for (int zweite = 0; zweite <= 7; ++zweite) {
        if (zweite == f.erste) continue;
        SCOPED_TRACE("zweite Seite " + std::to_string(zweite));
        // The header is typed over a page other than the one switched to.
        const int start = f.erste >= 0 ? f.erste : (zweite == 0 ? 2 : 0);
        frisch(start);
        eintippen(f.erste);
        if (HasFatalFailure()) return;

        // The switch asks about the page left when it holds typing: "Abbrechen" stores nothing,
        // and the typing stays shown and marked.
        if (f.erste >= 0) antworten({7});
        reiter_klicken(zweite);
        EXPECT_EQ(fragen(), f.erste >= 0 ? 1 : 0);
        ASSERT_EQ(w->SSTab1()->Tab(), zweite);
        EXPECT_EQ(text(feld_auf(f.erste)), getippt(f.erste));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        eintippen(zweite);
        if (HasFatalFailure()) return;

        switch (f.aktion) {
        case Aktion::F8: {
            Tastatur::Taste(Qt::Key_F8);
            EXPECT_EQ(gezeigt().filter(QStringLiteral(" gespeichert !")).isEmpty(), false);
            // The operator and site pages are one row, and any save stores the header with it.
            const bool mit = f.erste < 0 || (f.erste <= 1 && zweite <= 1);
            EXPECT_EQ(Vorgaenge::Daten_geaendert, !mit);
            break;
        }
        case Aktion::F5_OK: {
            // Every question answered "OK": all is stored before the list opens.
            Im_Fenster liste([](Fenster4*) {});
            Tastatur::Taste(Qt::Key_F5);
            EXPECT_TRUE(liste.gezeigt);
            EXPECT_GE(fragen(), 1);
            EXPECT_FALSE(Vorgaenge::Daten_geaendert);
            break;
        }
        case Aktion::Bearbeiten_Abbrechen_F5: {
            antworten({7});
            QTest::mouseClick(w->Image0(5), Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_FALSE(w->Bearbeiten());
            EXPECT_EQ(text(feld_auf(f.erste)), getippt(f.erste));
            EXPECT_EQ(text(feld_auf(zweite)), getippt(zweite));
            EXPECT_TRUE(Vorgaenge::Daten_geaendert);
            meldungen.clear();
            // In read mode F5 still asks about what edit mode left typed; "OK" stores it.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            Im_Fenster liste([](Fenster4*) {});
            Tastatur::Taste(Qt::Key_F5);
            EXPECT_GE(fragen(), 1);
            EXPECT_TRUE(liste.gezeigt);
            EXPECT_FALSE(Vorgaenge::Daten_geaendert);
            break;
        }
        }
        // What is left marked is stored by the next load's questions ("OK"); read back, the
        // case shows both typings.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        antworten_.clear();
        ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
        EXPECT_EQ(text(feld_auf(f.erste)), getippt(f.erste));
        EXPECT_EQ(text(feld_auf(zweite)), getippt(zweite));
        // The next row starts from the stored case as the fixture made it.
        sql(QStringLiteral("UPDATE Betriebsdaten SET SB = 'Meier', Amt = 'Umweltamt', SBNr = 3, Vorname = '', Flurstück = '' WHERE NR = 1"));
        for (const char* t : {"Lagerbehälter", "Abfüllplätze", "HBVAnlagen", "Rohrleitungen", "Abscheider", "JGSAnlagen"})
            sql(QStringLiteral("UPDATE \"%1\" SET Hersteller = ''").arg(QString::fromUtf8(t)));
        meldungen.clear();
    }
}

std::vector<Fall> faelle()
{
    std::vector<Fall> l;
    for (int erste = -1; erste <= 7; ++erste)
        for (Aktion a : {Aktion::F8, Aktion::F5_OK, Aktion::Bearbeiten_Abbrechen_F5}) l.push_back({erste, a});
    return l;
}

INSTANTIATE_TEST_SUITE_P(Seitenpaare, VorgaengeSeitenwechsel, testing::ValuesIn(faelle()), name);

// The reported road: typing on the tank page, "Abbrechen" on the switch to the operator page,
// then F5 and "OK" on the operator's question: the tank's typing is asked about as well and
// stored, not cleared unstored.
TEST_F(AlleSeitenTest, LagerbehaelterNachAbbrechenUndBetreiberfrageGespeichert)
{
    frisch(2);
    hineinklicken(w->Text3(2));
    Tastatur::Tippen(QStringLiteral("Getippt Ost"));
    antworten({7});
    reiter_klicken(0);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Lagerbehälter - Daten gespeichert werden ?"}));
    hineinklicken(w->Text1(4));
    Tastatur::Tippen(QStringLiteral("Karl"));
    Im_Fenster liste([](Fenster4*) {});
    Tastatur::Taste(Qt::Key_F5);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Betreiber - Daten gespeichert werden ?",
                                      "Der Betreiber Alpha wurde unter dem Aktenzeichen 1234/1 gespeichert !",
                                      "Sollen die Lagerbehälter - Daten gespeichert werden ?", "Lagerbehälter 1 gespeichert !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM Lagerbehälter WHERE MediumNr = 1")), QStringList({"Getippt Ost"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Vorname FROM Betriebsdaten WHERE NR = 1")), QStringList({"Karl"}));
    EXPECT_EQ(w->SSTab1()->Tab(), 0);
}

// The header typed over an installation page is stored into its columns alone: the operator's
// and the site's columns keep what is stored, and their typing stays marked.
TEST_F(AlleSeitenTest, KopfUeberAnlageSpeichertNurSeineSpalten)
{
    frisch(1);
    hineinklicken(w->Text2(7));
    Tastatur::Tippen(QStringLiteral("17/3"));
    antworten({7});
    reiter_klicken(4);
    hineinklicken(w->Text0(1));
    Tastatur::Tippen(QStringLiteral("Schulz"));
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT SB, Amt, LagerOrt, Flurstück FROM Betriebsdaten WHERE NR = 1")),
              QStringList({"Schulz|Bauamt|Neustadt|"}));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Bauamt"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    EXPECT_EQ(text(w->Text2(7)), QStringLiteral("17/3"));
}

} // namespace
