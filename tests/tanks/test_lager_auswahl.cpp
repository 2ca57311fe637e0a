// Selection lists over stored tank and chamber values, their case jumps and the type-ahead.
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "operators/Betriebsdaten.h"
#include "support/Sprungziel.h"
#include "tanks/Lager_Hilfen.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <functional>

using namespace Datenbank;
using Lagerbehaelter::Satz_Lagerbehaelter;
using LagerBKammern::Satz_LagerBKammern;

namespace {

class Lagerauswahl : public LagerTest {
protected:
    void TearDown() override
    {
        Schluessel::Sprungziel.reset();
        Fenster4::Entladen();
        QApplication::processEvents();
        LagerTest::TearDown();
    }

    // What the user saw in the selection window, if it was shown.
    struct Fenster {
        bool gezeigt = false;
        QString titel;
        QStringList zeilen;   // column 1, top to bottom
        QStringList spalte2;
        bool vorgang_knopf = false;
    };

    // Runs a selection procedure; inside its window (when one is shown) the user takes row
    // `zeile` (1 = first) with "&Ok" or, with vorgang, with "&Vorgang"; zeile 0 cancels.
    QString waehlen(const std::function<QString()>& auswahl, int zeile, bool vorgang = false)
    {
        f_ = Fenster();
        QTimer::singleShot(0, [this, zeile, vorgang] {
            Fenster4* f = Fenster4::geladen();
            if (!f || !f->isVisible()) return;
            f_.gezeigt = true;
            f_.titel = f->windowTitle();
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z) {
                f_.zeilen << f->Grid1()->text(z, 1);
                f_.spalte2 << f->Grid1()->text(z, 2);
            }
            f_.vorgang_knopf = f->Command9()->isVisible();
            if (zeile > 0) {
                Fenster4_Hilfen::zelle_klicken(f, zeile, 1);
                QTest::mouseClick(vorgang ? f->Command9() : f->Command1(), Qt::LeftButton);
            }
            if (Fenster4::geladen() == f && f->isVisible()) QTest::mouseClick(f->Command2(), Qt::LeftButton);
        });
        const QString ergebnis = auswahl();
        // A window that was never shown leaves its timer: run it out now.
        QApplication::processEvents();
        return ergebnis;
    }

    void betreiber(const QString& az, int nr)
    {
        ausfuehren(QStringLiteral("INSERT INTO Betriebsdaten (NR, SB, Amt, AZ, Name) VALUES (%1, 'SB', 'Amt', '%2', 'Name')").arg(nr).arg(az));
    }

    Fenster f_;
};

TEST_F(Lagerauswahl, HerstellerlisteMitAuswahlUndSprungZumVorgang)
{
    vorgaenge_anlegen();
    feld(QStringLiteral("LabelAZ"))->setText(QStringLiteral("77"));
    feld(QStringLiteral("LabelNr"))->setText(QStringLiteral("1"));
    tank(QStringLiteral("00000020"), 3, 1, QStringLiteral("Müller"));
    tank(QStringLiteral("00000010"), 5, 1, QStringLiteral("Müller"));
    tank(QStringLiteral("00000010"), 5, 2, QStringLiteral("Stahlbau"));
    tank(QStringLiteral("00000010"), 5, 3, QStringLiteral("   "));
    tank(QStringLiteral("00000010"), 5, 4, QStringLiteral("  Zwischenraum"));

    QWidget* aufrufer = vorgaenge.get();
    const auto liste = [aufrufer] { return Lagerbehaelter::Auswahl_Bezeichnung(aufrufer); };
    EXPECT_EQ(waehlen(liste, 3), QStringLiteral("Stahlbau"));
    EXPECT_TRUE(f_.gezeigt);
    EXPECT_EQ(f_.titel, QStringLiteral("Lagerbehälter-Hersteller"));
    EXPECT_EQ(f_.zeilen, QStringList({QStringLiteral("Zwischenraum"), QStringLiteral("Müller"), QStringLiteral("Stahlbau")}));
    EXPECT_TRUE(f_.vorgang_knopf);
    EXPECT_EQ(feld(QStringLiteral("Text3(1)"))->text(), QStringLiteral("Stahlbau"));
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(feld(QStringLiteral("LabelAZ"))->text(), QStringLiteral("77"));

    // "&Vorgang": the first case carrying the value is handed over to be loaded; the case left
    // keeps its field and header until the load.
    EXPECT_EQ(waehlen(liste, 2, true), QStringLiteral("Müller"));
    EXPECT_TRUE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(feld(QStringLiteral("Text3(1)"))->text(), QStringLiteral("Stahlbau"));
    EXPECT_EQ(feld(QStringLiteral("LabelAZ"))->text(), QStringLiteral("77"));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("10/5"));

    // A value stored with leading blanks is shown trimmed; no case carries the trimmed value,
    // so the header keeps its case and the flag is cleared.
    feld(QStringLiteral("LabelAZ"))->setText(QStringLiteral("77"));
    EXPECT_EQ(waehlen(liste, 1, true), QStringLiteral("Zwischenraum"));
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(feld(QStringLiteral("LabelAZ"))->text(), QStringLiteral("77"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // Cancelled: nothing is written.
    feld(QStringLiteral("Text3(1)"))->setText(QStringLiteral("getippt"));
    EXPECT_EQ(waehlen(liste, 0), QString());
    EXPECT_EQ(feld(QStringLiteral("Text3(1)"))->text(), QStringLiteral("getippt"));
}

TEST_F(Lagerauswahl, LeereListeOeffnetKeinFenster)
{
    vorgaenge_anlegen();
    feld(QStringLiteral("Text3(18)"))->setText(QStringLiteral("getippt"));
    tank(QStringLiteral("00000010"), 5, 1);
    QWidget* aufrufer = vorgaenge.get();
    EXPECT_EQ(waehlen([aufrufer] { return Lagerbehaelter::Auswahl_RohrWerkstoff(aufrufer); }, 1), QString());
    EXPECT_FALSE(f_.gezeigt);
    EXPECT_EQ(feld(QStringLiteral("Text3(18)"))->text(), QStringLiteral("getippt"));
    EXPECT_EQ(waehlen([aufrufer] { return LagerBKammern::Auswahl_MedienInhalt(aufrufer); }, 1), QString());
    EXPECT_FALSE(f_.gezeigt);
    // An earlier failure does not keep the lists shut.
    Module1::Fehler_Zaehler = 3;
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET RohrWerkstoff = 'Stahl'"));
    EXPECT_EQ(waehlen([aufrufer] { return Lagerbehaelter::Auswahl_RohrWerkstoff(aufrufer); }, 1), QStringLiteral("Stahl"));
    EXPECT_EQ(f_.titel, QStringLiteral("Rohrleitungen-Werkstoffe"));
}

TEST_F(Lagerauswahl, ListenOhneVorgangUndZieleJeAufrufer)
{
    vorgaenge_anlegen();
    tank(QStringLiteral("00000010"), 5, 1);
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET Genehmiger = 'Kreis Nord', EignungDurch = 'TÜV', BehWerkstoff = 'GFK'"));
    QWidget* v = vorgaenge.get();

    // A flag another list left set does not make these lists jump.
    Module1::Vorgang_gewaehlt = true;
    EXPECT_EQ(waehlen([v] { return Lagerbehaelter::Auswahl_Genehmiger(v); }, 1), QStringLiteral("Kreis Nord"));
    EXPECT_FALSE(f_.vorgang_knopf);
    EXPECT_EQ(f_.titel, QStringLiteral("Lagerbehälter-Genehmiger"));
    EXPECT_EQ(feld(QStringLiteral("Text3(8)"))->text(), QStringLiteral("Kreis Nord"));
    EXPECT_EQ(waehlen([v] { return Lagerbehaelter::Auswahl_EignungDurch(v); }, 1), QStringLiteral("TÜV"));
    EXPECT_EQ(f_.titel, QStringLiteral("Lagerbehälter-Eignungdurch"));
    EXPECT_EQ(feld(QStringLiteral("Text3(11)"))->text(), QStringLiteral("TÜV"));

    // The material list serves the tank page (13) and the statistics criterion (23).
    EXPECT_EQ(waehlen([v] { return Lagerbehaelter::Auswahl_BehWerkstoff(v, 13); }, 1), QStringLiteral("GFK"));
    EXPECT_TRUE(f_.vorgang_knopf);
    EXPECT_EQ(feld(QStringLiteral("Text3(13)"))->text(), QStringLiteral("GFK"));
    QWidget statistik;
    auto* kriterium = new QLineEdit(&statistik);
    kriterium->setObjectName(QStringLiteral("TextPrüf(23)"));
    feld(QStringLiteral("Text3(13)"))->clear();
    EXPECT_EQ(waehlen([&statistik] { return Lagerbehaelter::Auswahl_BehWerkstoff(&statistik, 23); }, 1), QStringLiteral("GFK"));
    EXPECT_FALSE(f_.vorgang_knopf);
    EXPECT_EQ(kriterium->text(), QStringLiteral("GFK"));
    EXPECT_TRUE(feld(QStringLiteral("Text3(13)"))->text().isEmpty());
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
}

TEST_F(Lagerauswahl, HerstellerNummernJeVorgangMitAktenzeichen)
{
    Betriebsdaten::Tabelle_erstellen();
    vorgaenge_anlegen();
    betreiber(QStringLiteral("00012345"), 17);
    betreiber(QStringLiteral("00000099"), 3);
    tank(QStringLiteral("00012345"), 17, 1);
    tank(QStringLiteral("00000099"), 3, 1);
    tank(QStringLiteral("00000099"), 3, 2);
    tank(QStringLiteral("00055555"), 1, 1);   // no operator: not listed
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET Hersteller = 'H-1'"));
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET Hersteller = 'A-9' WHERE MediumNr = 2"));

    QWidget* v = vorgaenge.get();
    const auto liste = [v] { return Lagerbehaelter::Auswahl_Hersteller(v); };
    // A first look at the list (cancelled), to find the rows of equal numbers.
    EXPECT_EQ(waehlen(liste, 0), QString());
    EXPECT_EQ(f_.titel, QStringLiteral("Lagerbehälter-Hersteller-Nr"));
    EXPECT_EQ(f_.zeilen, QStringList({QStringLiteral("A-9"), QStringLiteral("H-1"), QStringLiteral("H-1")}));
    EXPECT_EQ(f_.spalte2.value(0), QStringLiteral("00000099 / 000003"));
    QStringList faelle = f_.spalte2.mid(1);
    faelle.sort();
    EXPECT_EQ(faelle, QStringList({QStringLiteral("00000099 / 000003"), QStringLiteral("00012345 / 000017")}));
    const int zeile_12345 = f_.spalte2.indexOf(QStringLiteral("00012345 / 000017")) + 1;
    const int zeile_99 = zeile_12345 == 2 ? 3 : 2;

    // "&Vorgang" leads to the case of the chosen row, not to the first case with that number.
    EXPECT_EQ(waehlen(liste, zeile_99, true), QStringLiteral("H-1"));
    EXPECT_EQ(feld(QStringLiteral("Text3(2)"))->text(), QString());
    EXPECT_TRUE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("99/3"));
    EXPECT_EQ(waehlen(liste, zeile_12345, true), QStringLiteral("H-1"));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("12345/17"));

    // With a display picture the file number is shown through it; the jump still finds the case.
    Module1::Format_AZ = QStringLiteral("00/000/000");
    EXPECT_EQ(waehlen(liste, 1, true), QStringLiteral("A-9"));
    EXPECT_EQ(f_.spalte2.value(0), QStringLiteral("00/000/099 / 000003"));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("99/3"));
}

TEST_F(Lagerauswahl, KammerInhalteUndWassergefaehrdungsklassen)
{
    vorgaenge_anlegen();
    tank(QStringLiteral("00000030"), 2, 1);
    kammer(QStringLiteral("00000030"), 2, 1, 1, QStringLiteral("Heizöl"), QStringLiteral("2"));
    kammer(QStringLiteral("00000030"), 2, 1, 2, QStringLiteral("Heizöl "), QStringLiteral("3"));
    kammer(QStringLiteral("00000008"), 4, 1, 1, QStringLiteral("Diesel"), QStringLiteral("2"));
    kammer(QStringLiteral("00000008"), 4, 1, 2, QString(), QStringLiteral("awg"));
    QWidget* v = vorgaenge.get();

    EXPECT_EQ(waehlen([v] { return LagerBKammern::Auswahl_MedienInhalt(v); }, 2, true), QStringLiteral("Heizöl"));
    EXPECT_EQ(f_.titel, QStringLiteral("Lagerbehälter-Inhalte"));
    EXPECT_EQ(f_.zeilen, QStringList({QStringLiteral("Diesel"), QStringLiteral("Heizöl")}));
    EXPECT_EQ(feld(QStringLiteral("Text3(15)"))->text(), QString());
    EXPECT_TRUE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("30/2"));

    // The class list always writes the case window's field, whoever calls it.
    QWidget anderes;
    EXPECT_EQ(waehlen([&anderes] { return LagerBKammern::Auswahl_WGK(&anderes); }, 1, true), QStringLiteral("2"));
    EXPECT_EQ(f_.titel, QStringLiteral("Wasser-Gefährdungs-Klassen"));
    EXPECT_EQ(f_.zeilen, QStringList({QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("awg")}));
    EXPECT_EQ(feld(QStringLiteral("Text3(17)"))->text(), QString());
    EXPECT_TRUE(Sprungziel_nehmen().startsWith(QStringLiteral("8/")));

    // The statistics list offers no case jump and fills its criterion.
    QWidget statistik;
    auto* kriterium = new QLineEdit(&statistik);
    kriterium->setObjectName(QStringLiteral("TextPrüf(20)"));
    EXPECT_EQ(waehlen([&statistik] { return LagerBKammern::Auswahl_MedienInhalt_Statistik(&statistik); }, 1), QStringLiteral("Diesel"));
    EXPECT_FALSE(f_.vorgang_knopf);
    EXPECT_EQ(kriterium->text(), QStringLiteral("Diesel"));
}

TEST_F(Lagerauswahl, TypeAheadUndSprungOhneTreffer)
{
    tank(QStringLiteral("00000010"), 5, 1, QStringLiteral("Müller"));
    tank(QStringLiteral("00000010"), 5, 2, QStringLiteral("O´Neil"));
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET BehWerkstoff = 'Stahl', RohrWerkstoff = 'Kupfer' WHERE MediumNr = 1"));
    kammer(QStringLiteral("00000010"), 5, 1, 1, QStringLiteral("Heizöl"), QStringLiteral("WGK 2"));

    // A typed apostrophe is searched as the acute accent the windows store.
    vorausfuellen(QStringLiteral("00000010"), Lagerbehaelter::Suchen_Bezeichnung, &Satz_Lagerbehaelter::Bezeichnung,
                  {{"mü%", "Müller"}, {"o'n%", "O´Neil"}}, true);
    vorausfuellen(QStringLiteral("00000010"), Lagerbehaelter::Suchen_BehWerkstoff, &Satz_Lagerbehaelter::BehWerkstoff,
                  {{"STA%", "Stahl"}}, true);
    vorausfuellen(QStringLiteral("00000010"), Lagerbehaelter::Suchen_RohrWerkstoff, &Satz_Lagerbehaelter::RohrWerkstoff,
                  {{"ku%", "Kupfer"}}, true);
    Satz_Lagerbehaelter s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00000010"), 5, 1);
    // Nothing found: the whole record is cleared.
    s.RohrWerkstoff = QStringLiteral("Blei%");
    ASSERT_TRUE(Lagerbehaelter::Suchen_RohrWerkstoff(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(Lagerbehaelter::Felder(s), Lagerbehaelter::Felder(Satz_Lagerbehaelter()));

    Satz_LagerBKammern k;
    k.MedienNr = 4;
    k.MedienInhalt = QStringLiteral("HEI%");
    ASSERT_TRUE(LagerBKammern::Suchen_MedienInhalt(k));
    EXPECT_EQ(k.MedienInhalt.getrimmt(), QStringLiteral("Heizöl"));
    EXPECT_EQ(k.MedienNr, 4);
    k.WGK = QStringLiteral("wgk%");
    ASSERT_TRUE(LagerBKammern::Suchen_WGK(k));
    EXPECT_EQ(k.WGK.getrimmt(), QStringLiteral("WGK 2"));
    k.WGK = QStringLiteral("x%");
    ASSERT_TRUE(LagerBKammern::Suchen_WGK(k));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(LagerBKammern::Felder(k), LagerBKammern::Felder(Satz_LagerBKammern()));

    // A case jump for a value no case carries: record cleared, flag cleared.
    vorgaenge_anlegen();
    feld(QStringLiteral("LabelAZ"))->setText(QStringLiteral("1"));
    Module1::Vorgang_gewaehlt = true;
    s.BehWerkstoff = QStringLiteral("Holz");
    s.Nr = 3;
    ASSERT_TRUE(Lagerbehaelter::Vorgaenge_zu_BehWerkstoff(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(s.Nr, 0);
    EXPECT_EQ(feld(QStringLiteral("LabelAZ"))->text(), QStringLiteral("1"));
    EXPECT_EQ(Sprungziel_nehmen(), QString());
    Module1::Vorgang_gewaehlt = true;
    s.RohrWerkstoff = QStringLiteral("Kupfer");
    ASSERT_TRUE(Lagerbehaelter::Vorgaenge_zu_RohrWerkstoff(s));
    EXPECT_FALSE(Daten_Ende);
    EXPECT_TRUE(Module1::Vorgang_gewaehlt);
    EXPECT_EQ(feld(QStringLiteral("LabelAZ"))->text(), QStringLiteral("1"));
    EXPECT_EQ(Sprungziel_nehmen(), QStringLiteral("10/5"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace
