// F8 while the focus is still in a field that feeds a derived value (the copied nominal volume,
// the hazard level), typed or picked: the save stores what leaving the field derives, so the
// row holds what the page shows after the save (Rauminhalt 50 and F8 at once: 50 | 50 | C). Which fields derive comes from the pages' own
// descriptions.
#include "Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"
#include "database/Anlagearten.h"
#include "lists/Fenster4_Hilfen.h"
#include "support/Tastatur.h"

#include <algorithm>

namespace {

enum class Weg { Getippt, Gewaehlt };

struct Fall {
    int seite, feld;
    Weg weg;
    QString eingabe;
    QString kammer;   // the chamber's Rauminhalt|NennVolumen|WGK|Stufe after the save
};

// A chamber of 5 cbm, nominal volume 5, class 2, level B.
const Fall Faelle[] = {
    {3, 14, Weg::Getippt, QStringLiteral("7"), QStringLiteral("5|5|2|B")},
    {3, 16, Weg::Getippt, QStringLiteral("50"), QStringLiteral("50|50|2|C")},
    {3, 17, Weg::Getippt, QStringLiteral("3"), QStringLiteral("5|5|3|C")},
    {3, 17, Weg::Gewaehlt, QStringLiteral("3"), QStringLiteral("5|5|3|C")},
    {3, 24, Weg::Getippt, QStringLiteral("50"), QStringLiteral("5|50|2|C")},
};

class VorgaengeAbleitung : public AnlagenseiteTest {
protected:
    void SetUp() override
    {
        AnlagenseiteTest::SetUp();
        // Another case's chamber of class 3, so that the class list offers it.
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 2, 1, 1, QStringLiteral("Diesel"),
                                                          [](auto& k) { k.WGK = QStringLiteral("3"); });
    }
    // Tank 1 of case 1234/1 with its chamber, as stored before each road.
    static void anlegen()
    {
        sql(QStringLiteral("DELETE FROM Lagerbehälter WHERE Nr = 1"));
        sql(QStringLiteral("DELETE FROM LagerBKammern WHERE Nr = 1"));
        Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>{Lagerbehaelter::Satz_einfuegen, "L"}(1, [](auto& s) { s.AuffangraumVol = QStringLiteral("2"); });
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, 1, QStringLiteral("Heizöl"), [](auto& k) {
            k.Rauminhalt = QStringLiteral("5");
            k.NennVolumen = QStringLiteral("5");
            k.WGK = QStringLiteral("2");
            k.Stufe = QStringLiteral("B");
        });
    }
    // Every column of the installations of case 1234/1 of the page's kind and of their chambers.
    QStringList zeilen(int seite) const
    {
        const Anlagearten::Art* a = Anlagearten::Art_zu(w->Anlagenseite(seite)->art());
        if (!a) return {QStringLiteral("<keine Art>")};
        QStringList l = werte(QStringLiteral("SELECT * FROM ") + a->tabelle + QStringLiteral(" WHERE Nr = 1 ORDER BY MediumNr"));
        if (a->hat_kinder()) l += werte(QStringLiteral("SELECT * FROM ") + a->kindtabelle + QStringLiteral(" WHERE Nr = 1 ORDER BY MediumNr, MedienNr"));
        return l;
    }
    // The stored case on the page, in edit mode, and the value typed or picked into the field;
    // the focus stays there.
    void eingeben(const Fall& f)
    {
        anlegen();
        laden_auf(f.seite - 1, true);
        QWidget* feld = w->feld(f.seite, f.feld);
        if (f.weg == Weg::Getippt) {
            // A click enters the field with its text selected; the typing replaces it.
            QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
            QApplication::processEvents();
            Tastatur::Tippen(f.eingabe);
        } else {
            feld->setFocus();
            Im_Fenster lauf([&](Fenster4* l) { zeile_nehmen(l, 1, f.eingabe); });
            Tastatur::Taste(Qt::Key_F4);
            EXPECT_TRUE(lauf.gezeigt);
            // The offscreen platform gives the activation back only when asked.
            w->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        }
        EXPECT_EQ(text(feld), f.eingabe);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        meldungen.clear();
    }
    static std::string name(const Fall& f)
    {
        return "Text" + std::to_string(f.seite) + "(" + std::to_string(f.feld) + ") " + (f.weg == Weg::Getippt ? "getippt" : "gewaehlt");
    }
};

TEST_F(VorgaengeAbleitung, F8ImFeldSpeichertWasDasVerlassenAbleitet)
{
    for (const Fall& f : Faelle) {
        SCOPED_TRACE(name(f));
        // Left first, then saved: what the page derives on leaving.
        eingeben(f);
        w->feld(f.seite, 2)->setFocus();
        QApplication::processEvents();
        Tastatur::Taste(Qt::Key_F8);
        const QStringList verlassen = zeilen(f.seite);

        // Saved at once, the focus still in the field.
        eingeben(f);
        Tastatur::Taste(Qt::Key_F8);
        EXPECT_EQ(gezeigt(), QStringList({"Lagerbehälter 1 gespeichert !"}));
        EXPECT_EQ(zeilen(f.seite), verlassen);
        EXPECT_EQ(werte(QStringLiteral("SELECT Rauminhalt, NennVolumen, WGK, Stufe FROM LagerBKammern WHERE Nr = 1")), QStringList({f.kammer}));
        // The page shows what is stored: leaving the field now changes nothing.
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
        w->feld(f.seite, 2)->setFocus();
        QApplication::processEvents();
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
        EXPECT_TRUE(meldungen.empty());
        EXPECT_EQ(text(w->Text3(25)), f.kammer.split(QLatin1Char('|')).value(3));
    }
}

// Every field a page derives from, typed, and picked where it has a list, has its road above.
TEST_F(VorgaengeAbleitung, JedesAbleitendeFeldHatSeinenFall)
{
    oeffnen();
    int felder = 0;
    for (int seite = 3; seite <= 8; ++seite) {
        const Anlagen::Seite* s = w->Anlagenseite(seite);
        ASSERT_NE(s, nullptr);
        for (int feld : s->ableitende_felder()) {
            ++felder;
            const auto hat = [&](Weg weg) {
                return std::ranges::any_of(Faelle, [&](const Fall& f) { return f.seite == seite && f.feld == feld && f.weg == weg; });
            };
            EXPECT_TRUE(hat(Weg::Getippt)) << seite << " " << feld;
            const auto& a = s->ereignisse().auswahlen;
            if (std::ranges::any_of(a, [&](const Anlagen::Auswahl& x) { return x.feld == feld; })) EXPECT_TRUE(hat(Weg::Gewaehlt)) << seite << " " << feld;
        }
    }
    EXPECT_GT(felder, 0);
}

} // namespace
