// Every road that saves the tank page while the clerk is still in "Rauminhalt:" stores what
// leaving the field derives (50 | 50 | 2 | C), also where the save follows a question answered
// in the real message window, which takes the keyboard from the field while it is up. A road
// that saves nothing leaves the row and the typing as they were; none stores the old derived
// values. The toolbar's pictures and the keys their tooltips name are the window's own list of
// roads; a test below holds the table to it.
#include "Anlagenseite_Test.h"

#include "frame/frmDialog.h"
#include "lists/Fenster4_Hilfen.h"
#include "support/Echte_Meldungen.h"
#include "support/Tastatur.h"

#include <QAbstractItemView>
#include <QRegularExpression>
#include <functional>
#include <set>

namespace {

struct Weg {
    std::string name;
    std::function<void(Vorgaenge&)> tun;
    bool speichert;   // false: a road that stores nothing and asks nothing
};

void PrintTo(const Weg& w, std::ostream* os) { *os << w.name; }

Qt::Key f_taste(int n) { return static_cast<Qt::Key>(Qt::Key_F1 + n - 1); }

void klicken(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); }

void reiter(Vorgaenge& v, int i)
{
    QTabBar* leiste = v.SSTab1()->leiste();
    QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(i).center());
}

// Opens the list with a click and clicks its second entry.
void liste_klicken(QComboBox* c)
{
    klicken(c);
    QApplication::processEvents();
    QAbstractItemView* v = c->view();
    ASSERT_TRUE(v->isVisible());
    // A release at once after the opening click belongs to that click.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QRect r = v->visualRect(v->model()->index(1, 0));
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, r.center());
}

// Key n of the toolbar's tooltip "Fn - ...".
int taste_von(const QString& tooltip)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^F(\\d+) - ")).match(tooltip);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The roads, each a row of its own. Pictures and keys that store nothing: help, print, and
// F7 in edit mode; the inspection dates open their window over the stored rows.
const std::set<int> Ohne_Speichern_Bild = {1, 2};
const std::set<int> Ohne_Speichern_Taste = {1, 7, 10};

std::vector<Weg> wege()
{
    std::vector<Weg> l;
    for (int i = 0; i <= 8; ++i)
        l.push_back({"Bild" + std::to_string(i), [i](Vorgaenge& v) { klicken(v.Image0(i)); }, !Ohne_Speichern_Bild.contains(i)});
    for (int n : {1, 5, 6, 7, 8, 9, 10, 11})
        l.push_back({"F" + std::to_string(n), [n](Vorgaenge&) { Tastatur::Taste(f_taste(n)); }, !Ohne_Speichern_Taste.contains(n)});
    for (int t : {0, 1, 3, 4, 5, 6, 7}) l.push_back({"Reiter" + std::to_string(t), [t](Vorgaenge& v) { reiter(v, t); }, true});
    l.push_back({"Behaelterliste", [](Vorgaenge& v) { liste_klicken(v.Combo3(0)); }, true});
    l.push_back({"Kammerliste", [](Vorgaenge& v) { liste_klicken(v.Combo3(1)); }, true});
    l.push_back({"Neuer_Behaelter", [](Vorgaenge& v) { klicken(v.Medium1_neu(3)); }, true});
    l.push_back({"Behaelter_loeschen", [](Vorgaenge& v) { klicken(v.Medium1_del(3)); }, true});
    l.push_back({"Neue_Kammer", [](Vorgaenge& v) { klicken(v.Medium2_neu(3)); }, true});
    // Deleting the chamber shown drops what was typed into it: declined, nothing is stored.
    l.push_back({"Kammer_loeschen", [](Vorgaenge& v) { klicken(v.Medium2_del(3)); }, false});
    l.push_back({"Pruefung", [](Vorgaenge& v) { klicken(v.Pruefung(3)); }, false});
    l.push_back({"Fenster_schliessen", [](Vorgaenge& v) { v.close(); }, true});
    return l;
}

// The real message window answers: the save question gets "OK"; every other question
// "Abbrechen" (no delete, no new installation, nothing emptied); a message "OK".
int antwort(const QString& text, frmDialog& d)
{
    const bool speicherfrage = text.startsWith(QLatin1String("Sollen die ")) && text.endsWith(QLatin1String(" - Daten gespeichert werden ?"));
    return !speicherfrage && d.Command1(7)->isVisible() ? 7 : 6;
}

class VorgaengeSpeicherwege : public AnlagenseiteTest, public ::testing::WithParamInterface<Weg> {
protected:
    void SetUp() override
    {
        AnlagenseiteTest::SetUp();
        // Tank 1 with chambers 1 (5 cbm, nominal volume 5, class 2, level B) and 2, and tank 2,
        // so that both lists offer another entry.
        Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter> tank{Lagerbehaelter::Satz_einfuegen, "L"};
        tank(1);
        tank(2);
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, 1, QStringLiteral("Heizöl"), [](auto& k) {
            k.Rauminhalt = QStringLiteral("5");
            k.NennVolumen = QStringLiteral("5");
            k.WGK = QStringLiteral("2");
            k.Stufe = QStringLiteral("B");
        });
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, 2, QStringLiteral("Diesel"));
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 2, 1, QStringLiteral("Diesel"));
    }
    static QString kammer()
    {
        return werte(QStringLiteral("SELECT Rauminhalt, NennVolumen, WGK, Stufe FROM LagerBKammern WHERE Nr = 1 AND MediumNr = 1 AND MedienNr = 1"))
            .value(0);
    }
};

TEST_P(VorgaengeSpeicherwege, SpeichertDieAbleitungDesFeldesDasDerSachbearbeiterNochNichtVerliess)
{
    const Weg& weg = GetParam();
    laden_auf(2, true);
    ASSERT_EQ(w->Combo3(0)->currentText().trimmed(), QStringLiteral("1"));
    ASSERT_EQ(w->Combo3(1)->currentText().trimmed(), QStringLiteral("1"));
    ASSERT_EQ(text(w->Text3(25)), QStringLiteral("B"));
    QWidget* feld = w->Text3(16);
    // "Rauminhalt:" clicked, 50 typed over its text; the clerk stays in the field.
    QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
    QApplication::processEvents();
    Tastatur::Tippen(QStringLiteral("50"));
    ASSERT_EQ(text(feld), QStringLiteral("50"));
    ASSERT_EQ(QApplication::focusWidget(), feld);

    {
        Echte_Meldungen meldungen_echt(antwort);
        // A search list that opens after the question is closed again.
        Im_Fenster liste([](Fenster4*) {});
        weg.tun(*w);
        QApplication::processEvents();
        SCOPED_TRACE(meldungen_echt.texte.join(QStringLiteral(" / ")).toStdString());
        const bool gefragt = meldungen_echt.texte.contains(QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?"));
        if (weg.speichert) {
            EXPECT_TRUE(meldungen_echt.texte.contains(QStringLiteral("Lagerbehälter 1 gespeichert !")));
            EXPECT_EQ(kammer(), QStringLiteral("50|50|2|C"));
            // The question held the keyboard while it was up: the field was not the focus.
            if (gefragt) EXPECT_NE(meldungen_echt.fokus.value(meldungen_echt.texte.indexOf(QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?"))), feld);
        } else {
            EXPECT_FALSE(gefragt);
            EXPECT_EQ(kammer(), QStringLiteral("5|5|2|B"));
            // The typing stays (a key's focus step may have left the field, which shows its
            // volume in the short form).
            EXPECT_EQ(Module1::Zahl_lesen(text(feld)), std::optional<double>(50.0)) << text(feld).toStdString();
            EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        }
    }
    Module1::Antworter_setzen({});
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Wege, VorgaengeSpeicherwege, ::testing::ValuesIn(wege()),
                         [](const ::testing::TestParamInfo<Weg>& i) { return i.param.name; });

// The table holds every picture of the toolbar and every key their tooltips name, every button
// of the page that acts on the page's installation, and every other tab.
TEST_F(VorgaengeSpeicherwege, DieTabelleHatJedenWegDesFensters)
{
    oeffnen();
    std::set<std::string> namen;
    for (const Weg& w : wege()) namen.insert(w.name);
    const QList<int> bilder = w->Steuerelemente().indizes(QStringLiteral("Image0"));
    ASSERT_EQ(bilder.size(), 9);
    for (int i : bilder) {
        EXPECT_TRUE(namen.contains("Bild" + std::to_string(i))) << i;
        if (const int n = taste_von(w->Image0(i)->toolTip())) EXPECT_TRUE(namen.contains("F" + std::to_string(n))) << n;
    }
    for (int t = 0; t < w->SSTab1()->anzahl(); ++t)
        if (t != 2) EXPECT_TRUE(namen.contains("Reiter" + std::to_string(t))) << t;
    // The roads that must store, as the clerk names them.
    for (const char* n : {"F5", "F6", "F8", "F9", "F11", "Bild4", "Bild0", "Fenster_schliessen", "Reiter3", "Behaelterliste"})
        EXPECT_TRUE(std::ranges::any_of(wege(), [&](const Weg& w) { return w.name == n && w.speichert; })) << n;
}

} // namespace
