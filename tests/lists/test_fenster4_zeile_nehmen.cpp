// Every catalogue's pick list, which is also the catalogue's editor, and the case list take the
// row the clerk pointed at: a click on a row and Enter, a double click, or a click, an arrow and
// Enter each take that row, not the one below it. The catalogue kinds come from the editor's own
// list of kinds; the keys go where a keyboard sends them.
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/SB.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/WVLTyp.h"
#include "catalogues/WZ.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "lists/Fenster4_Katalog.h"
#include "operators/Betriebsdaten.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <functional>
#include <map>

using namespace Fenster4_Hilfen;

namespace {

using Oeffnen = std::function<QString(QWidget*)>;

// The selection procedure of each catalogue kind the editor serves. The protective measures
// (kind 4) are a multiple choice: a double click ticks a row there, Ok takes the ticked rows.
const std::map<int16_t, Oeffnen>& Kataloglisten()
{
    static const std::map<int16_t, Oeffnen> m = {
        {1, [](QWidget* a) { return Anrede::Auswahl_Anrede(a); }},
        {2, [](QWidget* a) { return Pruefer::Auswahl_Pruefer(a, 0); }},
        {3, [](QWidget* a) { return SB::Auswahl_SB(a); }},
        {5, [](QWidget* a) { return Staedte::Auswahl_Staedte(a, 1); }},
        {6, [](QWidget* a) { return Strassen::Auswahl_Strassen(a, 1); }},
        {7, [](QWidget* a) { return WSG::Auswahl_WSG(a); }},
        {8, [](QWidget* a) { return WZ::Auswahl_WZ(a); }},
        {9, [](QWidget* a) { return WVLTyp::Auswahl_WVLTyp(a, 0); }},
        {10, [](QWidget* a) { return Maengel::Auswahl_Maengel(a, 0); }},
        {11, [](QWidget* a) { return Ueberwachung::Auswahl_Ueberwachung(a, 0); }},
        {12, [](QWidget* a) { return WSZ::Auswahl_WSZ(a); }},
        {13, [](QWidget* a) { return Titel::Auswahl_Titel(a); }},
        {14, [](QWidget* a) { return Zustaendig::Auswahl_Zustaendig(a); }},
    };
    return m;
}
constexpr int16_t Mehrfachauswahl = 4;

enum class Weg { Klick_Enter, Doppelklick, Pfeil_Enter };

const char* wegname(Weg w)
{
    switch (w) {
    case Weg::Klick_Enter: return "Klick_Enter";
    case Weg::Doppelklick: return "Doppelklick";
    case Weg::Pfeil_Enter: return "Pfeil_Enter";
    }
    return "";
}

void PrintTo(Weg w, std::ostream* os) { *os << wegname(w); }

class Fenster4ZeileNehmen : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        Module1::Fehler_Zaehler = 0;
        fenster->activateWindow();
        meldungen.clear();
    }
    void TearDown() override
    {
        Katalog_Editor::Liste_beenden();
        QApplication::processEvents();
        Umgebung::TearDown();
    }

    // Shows the list, points at row 2 by the way and reads what the pick gave. zeile: the cells
    // of the row pointed at, as the list showed them.
    QString nehmen(const Oeffnen& oeffnen, Weg weg, QStringList& zeile, int& zeilen)
    {
        Im_Fenster lauf([&](Fenster4* f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            zeilen = f->Grid1()->zeilen();
            if (zeilen < 3) return;
            const int spalte = std::max(1, f->Suchspalte);
            switch (weg) {
            case Weg::Klick_Enter:
                zelle_klicken(f, 2, spalte);
                EXPECT_TRUE(Tastatur::Taste(Qt::Key_Return));
                break;
            case Weg::Doppelklick: zelle_klicken(f, 2, spalte, true); break;
            case Weg::Pfeil_Enter:
                zelle_klicken(f, 1, spalte);
                EXPECT_TRUE(Tastatur::Taste(Qt::Key_Down));
                EXPECT_TRUE(Tastatur::Taste(Qt::Key_Return));
                break;
            }
            for (int s = 0; s <= f->Grid1()->spalten(); ++s) zeile << f->Grid1()->text(2, s).trimmed();
            // Taken: the window is gone before the caller reads it.
            EXPECT_FALSE(f->isVisible());
        });
        const QString ergebnis = oeffnen(fenster.get()).trimmed();
        EXPECT_TRUE(lauf.gezeigt);
        return ergebnis;
    }
};

class KatalogZeileNehmen : public Fenster4ZeileNehmen, public testing::WithParamInterface<Weg> {};

TEST_P(KatalogZeileNehmen, JederKatalogNimmtDieGezeigteZeile)
{
    const auto arten = Katalog_Editor::Arten();
    ASSERT_FALSE(arten.empty());
    for (const auto& [art, spalten] : arten) {
        if (art == Mehrfachauswahl) continue;
        SCOPED_TRACE("Katalogart " + std::to_string(art));
        const auto it = Kataloglisten().find(art);
        ASSERT_NE(it, Kataloglisten().end()) << "no selection procedure known for this catalogue kind";
        // Opened once, the catalogue has plugged its jobs into the editor: three rows go in
        // through its own insert, each cell a text of its own.
        {
            Im_Fenster abbrechen([](Fenster4*) {});
            it->second(fenster.get());
        }
        Katalog_Editor::Liste_beenden();
        const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
        ASSERT_TRUE(a && a->einfuegen);
        for (int z = 1; z <= 3; ++z) {
            QStringList werte;
            for (int s = 1; s <= spalten; ++s) {
                if (art == 5 && s == 2) werte << QStringLiteral("%1").arg(4710 + z, 8, 10, QLatin1Char('0'));   // file-number part
                else if (art == 9 && s == 1) werte << QString::number(z);                                  // level
                else werte << QStringLiteral("%1%2").arg(QChar(u'K' + z)).arg(s);
            }
            int32_t nr = 0;
            ASSERT_TRUE(Datenbank::Aktion([&] { return a->einfuegen(werte, nr); }, 0));
        }
        meldungen.clear();

        QStringList zeile;
        int zeilen = 0;
        const QString ergebnis = nehmen(it->second, GetParam(), zeile, zeilen);
        Katalog_Editor::Liste_beenden();
        QApplication::processEvents();
        ASSERT_GE(zeilen, 3);
        EXPECT_EQ(Module1::Auswahl_Status, 1);
        // What the pick gave is a text of the row pointed at.
        EXPECT_FALSE(ergebnis.isEmpty());
        EXPECT_TRUE(zeile.contains(ergebnis)) << ergebnis.toStdString() << " not in " << zeile.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0].text.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Wege, KatalogZeileNehmen, testing::Values(Weg::Klick_Enter, Weg::Doppelklick, Weg::Pfeil_Enter),
                         [](const testing::TestParamInfo<Weg>& i) { return std::string(wegname(i.param)); });

// The road: a salutation list of "Herr" and "Frau" (stored in that order), "Frau" clicked
// and Enter pressed gives "Frau".
TEST_F(Fenster4ZeileNehmen, AnredeKlickUndEnterNimmtFrau)
{
    for (const char* text : {"Herr", "Frau", "Firma"}) {
        Satz_Anrede_Titel s;
        s.Text = QString::fromUtf8(text);
        ASSERT_TRUE(Anrede::Satz_einfuegen(s));
    }
    QString geklickt;
    Im_Fenster lauf([&](Fenster4* f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, 1) == QLatin1String("Frau")) {
                zelle_klicken(f, z, 1);
                geklickt = f->Grid1()->text(z, 1);
                // Not the last row: the row below exists.
                EXPECT_LT(z, f->Grid1()->zeilen());
            }
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_Return));
    });
    EXPECT_EQ(Anrede::Auswahl_Anrede(fenster.get()), QStringLiteral("Frau"));
    EXPECT_EQ(geklickt, QStringLiteral("Frau"));
}

// The case list (F5) takes the clicked row on Enter too, and by double click and arrow.
class VorgangslisteZeileNehmen : public Fenster4ZeileNehmen, public testing::WithParamInterface<Weg> {};

TEST_P(VorgangslisteZeileNehmen, NimmtDieGezeigteZeile)
{
    const struct {
        const char* az;
        int nr;
        const char* name;
    } faelle[] = {{"00001234", 1, "Mustermann"}, {"00001234", 2, "Beispiel GmbH"}, {"00004711", 7, "Zeller"}};
    for (const auto& f : faelle) {
        Betriebsdaten::Satz_Betriebsdaten s;
        Betriebsdaten::Satz_leeren(s);
        s.AZ = QString::fromLatin1(f.az);
        s.NR = f.nr;
        s.Name = QString::fromUtf8(f.name);
        ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(s));
    }
    QStringList zeile;
    int zeilen = 0;
    const QString ergebnis = nehmen([](QWidget* a) { return Betriebsdaten::Auswahl_Vorgaenge(a); }, GetParam(), zeile, zeilen);
    ASSERT_EQ(zeilen, 3);
    EXPECT_EQ(zeile.value(3), QStringLiteral("Beispiel GmbH"));
    EXPECT_EQ(ergebnis, QStringLiteral("00001234 / 000002"));
}

INSTANTIATE_TEST_SUITE_P(Wege, VorgangslisteZeileNehmen, testing::Values(Weg::Klick_Enter, Weg::Doppelklick, Weg::Pfeil_Enter),
                         [](const testing::TestParamInfo<Weg>& i) { return std::string(wegname(i.param)); });

} // namespace
