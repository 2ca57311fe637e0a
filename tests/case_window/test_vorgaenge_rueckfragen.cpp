// Typed data stays marked until it is stored or the clerk chose to drop it: every road that
// replaces or drops the fields asks first, Esc on the question keeps everything, a failed save
// keeps the mark, and coming back to the window leaves the field's text as it was.
#include "Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"
#include "database/Anlagearten.h"
#include "lists/Fenster4_Hilfen.h"
#include "separators_jgs/Abscheider.h"
#include "support/Schreibsperre.h"
#include "support/Tastatur.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

const AnlagenseiteTest::Seite Lager{3, QStringLiteral("Lagerbehälter"), QStringLiteral("Lagerbehälter"), QStringLiteral("Lagerbehälter"), true};
const QString Tankfrage = QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?");

class VorgaengeRueckfragen : public AnlagenseiteTest {
protected:
    const Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter> tank{Lagerbehaelter::Satz_einfuegen, "L"};

    void esc_bei(const QString& frage) { esc_frage = frage; }
    QString tank_wert(const QString& spalte, int nr = 1) const
    {
        return werte(QStringLiteral("SELECT ") + spalte + QStringLiteral(" FROM Lagerbehälter WHERE Nr = 1 AND MediumNr = %1").arg(nr)).value(0);
    }
    // F5 to case 1234/2 with the search list; the clerk closes the save question with Esc.
    void f5_fragt(QWidget* feld, const QString& frage)
    {
        esc_bei(frage);
        meldungen.clear();
        // A search list that opens without the question is closed again.
        Im_Fenster liste([](Fenster4*) {});
        feld->setFocus();
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_FALSE(liste.gezeigt);
        EXPECT_TRUE(gezeigt().contains(frage));
        EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    }
};

// The address take-over and a save that failed under another program's lock leave the mark:
// F5 asks again, and the typing is still there to be stored.
TEST_F(VorgaengeRueckfragen, AdressuebernahmeUndFehlgeschlagenesSpeichernBehaltenDieMarke)
{
    laden_auf(1, true);
    ASSERT_EQ(text(w->Text2(0)), QString());
    w->SSTab1()->Tab_setzen(0);
    tippen(w->Text1(4), QStringLiteral("Hans"));
    gesperrt([&] {
        meldungen.clear();
        Tastatur::Taste(Qt::Key_F8);
    });
    const QStringList texte = gezeigt();
    EXPECT_TRUE(texte.contains(QStringLiteral("Soll die Adresse des Betreibers als Standort-Adresse übernommen werden ?")));
    EXPECT_EQ(texte.value(texte.size() - 1), QStringLiteral("Betreiber/Standort Daten konnten nicht gespeichert werden !\r(siehe Protokoll)"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    EXPECT_EQ(text(w->Text1(4)), QStringLiteral("Hans"));
    f5_fragt(w->Text1(4), QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?"));
    EXPECT_EQ(text(w->Text1(4)), QStringLiteral("Hans"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    // The save once the lock is gone stores the name and the taken-over address.
    esc_frage.clear();
    antworten({6, 6});
    w->Text1(4)->setFocus();
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT Vorname FROM Betriebsdaten WHERE NR = 1")), QStringList({"Hans"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

// "&Vorgang" in a selection list settles the changes first: Esc or a failed save keeps the case
// shown with its typing; only a clerk's choice to drop them loads the other case.
TEST_F(VorgaengeRueckfragen, VorgangKnopfLaedtErstNachDerEntscheidung)
{
    betreiber(Fall_AZ, 2, QStringLiteral("Beta"));
    tank(1, [](auto& s) { s.Hersteller = QStringLiteral("N-1"); });
    tank(1, [](auto& s) { s.Hersteller = QStringLiteral("N-1"); }, 2);
    laden_auf(2, true);

    const auto waehlen = [&] {
        Im_Fenster lauf([](Fenster4* f) {
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
                if (f->Grid1()->text(z, 2).endsWith(QStringLiteral("000002"))) Fenster4_Hilfen::zelle_klicken(f, z, 1);
            QTest::mouseClick(f->Command9(), Qt::LeftButton);
        });
        // The offscreen platform gives the activation back only when asked.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        w->Text3(2)->setFocus();
        Tastatur::Taste(Qt::Key_F4);
        EXPECT_TRUE(lauf.gezeigt);
    };
    tippen(w->Text3(1), QStringLiteral("Tank Ost"));

    // Esc on the question.
    esc_bei(Tankfrage);
    meldungen.clear();
    waehlen();
    EXPECT_TRUE(gezeigt().contains(Tankfrage));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Tank Ost"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    // OK while the save fails.
    esc_frage.clear();
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Lagerbehälter BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    meldungen.clear();
    waehlen();
    EXPECT_TRUE(gezeigt().contains(Tankfrage));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Tank Ost"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    sql(QStringLiteral("DROP TRIGGER sperre"));

    // OK with a save that succeeds: stored, then the other case is loaded.
    waehlen();
    EXPECT_EQ(tank_wert(QStringLiteral("Bezeichnung")), QStringLiteral("Tank Ost"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
}

// Roads that used to drop the mark without a question: F7 again and picking a chamber keep or
// ask; the toolbar's edit switch, ticking a box of the site page and the separator's duty
// option are changes F5 asks about.
TEST_F(VorgaengeRueckfragen, WegeOhneFrageBehaltenDieMarkeOderFragen)
{
    tank(1);
    tank(2);
    kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, 1, QStringLiteral("Heizöl"));
    kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, 2, QStringLiteral("Diesel"));
    laden_auf(2, true);

    // F7 while in edit mode replaces nothing.
    tippen(w->Text3(1), QStringLiteral("Tank Ost"));
    Tastatur::Taste(Qt::Key_F7);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    f5_fragt(w->Text3(1), Tankfrage);

    // Picking another chamber, or another tank, asks; Esc stays on the entry shown.
    for (QComboBox* liste : {w->Combo3(1), w->Combo3(0)}) {
        esc_bei(Tankfrage);
        meldungen.clear();
        liste->setFocus();
        Tastatur::Taste(Qt::Key_Down);
        EXPECT_EQ(gezeigt(), QStringList({Tankfrage}));
        EXPECT_EQ(liste->currentIndex(), 0);
        EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Tank Ost"));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    }
    // OK stores the tank shown, then the pick is loaded.
    esc_frage.clear();
    meldungen.clear();
    w->Combo3(0)->setFocus();
    Tastatur::Taste(Qt::Key_Down);
    EXPECT_EQ(tank_wert(QStringLiteral("Bezeichnung")), QStringLiteral("Tank Ost"));
    EXPECT_EQ(w->Combo3(0)->currentText(), QStringLiteral("2"));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // The toolbar's edit switch asks before read mode; Esc stays in edit mode.
    tippen(w->Text3(1), QStringLiteral("Tank West"));
    esc_bei(Tankfrage);
    meldungen.clear();
    w->Image0(5)->click();
    EXPECT_EQ(gezeigt(), QStringList({Tankfrage}));
    EXPECT_TRUE(w->Bearbeiten());
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    esc_frage.clear();
    antworten({7});
    w->Image0(5)->click();
    EXPECT_FALSE(w->Bearbeiten());
    EXPECT_EQ(tank_wert(QStringLiteral("Bezeichnung"), 2), QString());
}

TEST_F(VorgaengeRueckfragen, HakenUndPflichtSindAenderungen)
{
    const struct {
        int tab;
        std::function<QAbstractButton*(Vorgaenge&)> knopf;
        QString frage;
    } faelle[] = {
        {1, [](Vorgaenge& v) -> QAbstractButton* { return v.Check2(0); }, QStringLiteral("Sollen die Standort - Daten gespeichert werden ?")},
        {6, [](Vorgaenge& v) -> QAbstractButton* { return v.Option7(1); }, QStringLiteral("Sollen die Abscheider - Daten gespeichert werden ?")},
    };
    anlage_einfuegen<Abscheider::Satz_Abscheider>([](Abscheider::Satz_Abscheider& s) { return Abscheider::Satz_einfuegen(s); }, "S", 1, 1,
                                                  [](Abscheider::Satz_Abscheider& s) { s.Pruefpflichtig = 1; });
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.tab);
        laden_auf(f.tab, true);
        ASSERT_FALSE(Vorgaenge::Daten_geaendert);
        QAbstractButton* b = f.knopf(*w);
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        f5_fragt(b, f.frage);
        esc_frage.clear();
    }
}

// "+" on a page without a tank makes the tank and keeps what was typed for it, still marked.
TEST_F(VorgaengeRueckfragen, PlusAufLeererSeiteBehaeltDasGetippte)
{
    laden_auf(2, true);
    ASSERT_EQ(w->Combo3(0)->count(), 0);
    tippen(w->Text3(1), QStringLiteral("Tank Neu"));
    meldungen.clear();
    antworten({6});
    w->Medium1_neu(3)->click();
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList({"Soll ein neuer Lagerbehälter angelegt werden ?"}));
    EXPECT_EQ(w->Combo3(0)->currentText(), QStringLiteral("1"));
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Tank Neu"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    w->Text3(1)->setFocus();
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(tank_wert(QStringLiteral("Bezeichnung")), QStringLiteral("Tank Neu"));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

// On every page with protective-measure lists and no installation: a text typed and a measure
// picked through F4 in each list stay for the new installation that "+" makes, and F8 stores
// them with it.
TEST_F(VorgaengeRueckfragen, PlusBehaeltDieGewaehltenMassnahmen)
{
    int listen = 0;
    for (int seite = 3; seite <= 8; ++seite) {
        SCOPED_TRACE(seite);
        laden_auf(seite - 1, true);
        const Anlagen::Seite* s = w->Anlagenseite(seite);
        ASSERT_NE(s, nullptr);
        if (s->schutzlisten().empty()) continue;
        ASSERT_EQ(w->Combo(seite, 0)->count(), 0);
        tippen(w->feld(seite, 2), QStringLiteral("Qhersteller"));
        for (int k : s->schutzlisten()) {
            // The offscreen platform gives the activation back only when asked, after a list.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
            w->ComboS(k)->setFocus();
            Im_Fenster lauf([](Fenster4* f) {
                zeile_nehmen(f, 1, QStringLiteral("Schutzrohr"));
                QTest::mouseClick(f->Command1(), Qt::LeftButton);
            });
            Tastatur::Taste(Qt::Key_F4);
            ASSERT_TRUE(lauf.gezeigt);
            ASSERT_EQ(eintraege(w->ComboS(k)), QStringList({"Schutzrohr"})) << k;
        }
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        meldungen.clear();
        antworten({6});
        w->Medium1_neu(seite)->click();
        QApplication::processEvents();
        ASSERT_EQ(w->Combo(seite, 0)->currentText(), QStringLiteral("1"));
        EXPECT_EQ(text(w->feld(seite, 2)), QStringLiteral("Qhersteller"));
        for (int k : s->schutzlisten()) {
            EXPECT_EQ(eintraege(w->ComboS(k)), QStringList({"Schutzrohr"})) << k;
            EXPECT_EQ(w->LabelComboS(k)->text(), QStringLiteral("1")) << k;
        }
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);

        w->feld(seite, 2)->setFocus();
        meldungen.clear();
        Tastatur::Taste(Qt::Key_F8);
        EXPECT_EQ(gezeigt(), QStringList({s->texte().speichern_wort + QStringLiteral("1 gespeichert !")}));
        const Anlagearten::Art* a = Anlagearten::Art_zu(s->art());
        ASSERT_NE(a, nullptr);
        for (const Anlagen::Seitenfeld& f : s->felder()) {
            if (f.form != Anlagen::Feldform::Schutz) continue;
            ++listen;
            EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller, ") + f.spalte + QStringLiteral(" FROM ") + a->tabelle
                            + QStringLiteral(" WHERE Nr = 1 AND MediumNr = 1")),
                      QStringList({"Qhersteller|7"}))
                << f.spalte.toStdString();
        }
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    }
    // Both of the tank's lists and one on each of four more pages.
    EXPECT_EQ(listen, 6);
}

// Coming back to the window (a click on its frame, another window of the work area closed)
// puts the cursor back with nothing selected: the next key does not wipe the field.
TEST_F(VorgaengeRueckfragen, ZurueckImFensterBleibtDerTextStehen)
{
    w.reset();
    Vorgaenge::Werte_zuruecksetzen();
    QMdiArea bereich;
    bereich.resize(1400, 1000);
    auto* v = new Vorgaenge;
    QMdiSubWindow* rahmen = bereich.addSubWindow(v);
    bereich.show();
    bereich.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bereich));
    v->show();
    bereich.setActiveSubWindow(rahmen);
    v->SSTab1()->Tab_setzen(1);
    QWidget* ort = v->Text2(0);
    ort->setFocus();
    tasten(ort, QStringLiteral("Aachen"));
    static_cast<QLineEdit*>(ort)->setCursorPosition(2);

    // A click on the frame's title bar.
    QTest::mouseClick(rahmen, Qt::LeftButton, {}, QPoint(rahmen->width() / 2, 8));
    QApplication::processEvents();
    QApplication::processEvents();
    Tastatur::Taste(Qt::Key_Q);
    EXPECT_EQ(text(ort), QStringLiteral("Aaqchen"));

    // Another window of the work area, closed.
    auto* anderes = new QLineEdit;
    QMdiSubWindow* zweiter = bereich.addSubWindow(anderes);
    zweiter->setAttribute(Qt::WA_DeleteOnClose);
    zweiter->show();
    bereich.setActiveSubWindow(zweiter);
    anderes->setFocus();
    QApplication::processEvents();
    zweiter->close();
    QApplication::processEvents();
    QApplication::processEvents();
    Tastatur::Taste(Qt::Key_X);
    EXPECT_EQ(text(ort), QStringLiteral("Aaqxchen"));
    delete rahmen;
}

} // namespace
