// What the case window shows is stored or marked: every control the builder made for data,
// changed as a clerk changes it, survives each action that replaces the window's content or key
// when the save question is closed with Esc, and "Ja" stores it under the case it was typed in.
#include "Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"

#include "catalogues/Schutz.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "hbv/HBV.h"
#include "lists/Fenster4_Hilfen.h"
#include "pipelines/Rohrleitung.h"
#include "platform/Anzeigestand.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "separators_jgs/JGS.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QRadioButton>
#include <set>

namespace {

// The page digit of a data control's name ("Text3" -> 3, "Check2" -> 2); -1 for other names.
int Seitenziffer(const QString& name)
{
    for (const char* v : {"Text", "Check", "Option"}) {
        const QString p = QString::fromLatin1(v);
        if (name.size() == p.size() + 1 && name.startsWith(p) && name.back().isDigit()) return name.back().digitValue();
    }
    return -1;
}

class VorgaengeAenderungen : public AnlagenseiteTest {
protected:
    void SetUp() override
    {
        AnlagenseiteTest::SetUp();
        Schutz::Standardsaetze_erstellen();
        sachbearbeiter(4, QStringLiteral("Schulz"), QStringLiteral("Bauamt"));
        betreiber(Fall_AZ, 2, QStringLiteral("Beta"));
        // Two installations of each kind, the first with two chambers or media where the kind has them.
        const auto zwei = [](auto einfuegen) {
            einfuegen(1);
            einfuegen(2);
        };
        zwei([](int16_t nr) { Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>{Lagerbehaelter::Satz_einfuegen, "L"}(nr, [](auto& s) { s.BehaelterSchutz = QStringLiteral("7"); }); });
        zwei([](int16_t nr) { Einfuegen<Abfuellplatz::Satz_Abfuellplaetze>{Abfuellplatz::Satz_einfuegen, "A"}(nr); });
        zwei([](int16_t nr) { Einfuegen<HBV::Satz_HBVAnlagen>{HBV::Satz_einfuegen, "H"}(nr); });
        zwei([](int16_t nr) { Einfuegen<Rohrleitung::Satz_Rohrleitungen>{Rohrleitung::Satz_einfuegen, "R"}(nr, [](auto& s) { s.RohrleitungSchutz = QStringLiteral("7"); }); });
        zwei([](int16_t nr) { Einfuegen<Abscheider::Satz_Abscheider>{Abscheider::Satz_einfuegen, "S"}(nr); });
        zwei([](int16_t nr) { Einfuegen<JGS::Satz_JGSAnlagen>{JGS::Satz_einfuegen, "J"}(nr); });
        for (int16_t k : {1, 2}) {
            kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, k, QStringLiteral("Heizöl"));
            kind_einfuegen<AbfuellplatzMedien::Satz_Medien>(AbfuellplatzMedien::Satz_einfuegen, "A", 1, 1, k, QStringLiteral("Diesel"));
            kind_einfuegen<AbscheiderMedien::Satz_Medien>(AbscheiderMedien::Satz_einfuegen, "S", 1, 1, k, QStringLiteral("Öl"));
        }
        meldungen.clear();
    }
    void TearDown() override
    {
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        Statistik::Statistik_Anzeige = 0;
        AnlagenseiteTest::TearDown();
    }

    // Case 1234/1 loaded afresh on the page of tab index tab, in edit mode.
    void frisch(int tab)
    {
        esc_frage.clear();
        if (!w) oeffnen();
        // The offscreen platform gives the activation back only when asked, after a list or
        // the report was over the window.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        Vorgaenge::Daten_geaendert = false;
        ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
        w->Maske_bearbeiten(-1);
        w->SSTab1()->Tab_setzen(tab);
        QApplication::processEvents();
        meldungen.clear();
    }

    // Everything the window shows: every control's value, the key labels, the page and the
    // entries the number lists stand on.
    QStringList anzeige() const
    {
        QStringList l;
        for (QWidget* c : w->Steuerelemente().alle()) {
            const QString n = c->property("steuerelement_name").toString();
            const int i = c->property("steuerelement_index").toInt();
            if (auto* k = qobject_cast<QComboBox*>(c); k && n != QLatin1String("ComboS"))
                l << n + QString::number(i) + QLatin1Char('=') + k->currentText();
            else if (Seitenziffer(n) >= 0 || n == QLatin1String("ComboS"))
                l << n + QString::number(i) + QLatin1Char('=') + Formular::Anzeigestand::Wert(c);
        }
        l << w->LabelAZ()->text() << w->LabelNr()->text() << QString::number(w->SSTab1()->Tab());
        return l;
    }

    // The data controls of the page of tab index tab, one of each kind (line, box, tick,
    // option) and the header's clerk, as the builder made them: enabled, shown on the page
    // and with no leave rule that typing one character could break.
    QList<QWidget*> kontrollen(int tab) const
    {
        const int ziffer = tab + 1;
        QList<QWidget*> l{w->Text0(1)};
        QSet<QString> arten;
        std::set<int> geprueft;
        if (tab == 1) geprueft = {3, 4, 6};
        if (Anlagen::Seite* s = w->Anlagenseite(ziffer)) {
            for (const Anlagen::Pruefregel& r : s->ereignisse().pruefen) geprueft.insert(r.feld);
        }
        for (QWidget* c : w->Steuerelemente().alle()) {
            const QString n = c->property("steuerelement_name").toString();
            const int i = c->property("steuerelement_index").toInt();
            if (Seitenziffer(n) != ziffer || !c->isVisible() || !c->isEnabled()) continue;
            if (n.startsWith(QLatin1String("Text")) && geprueft.count(i)) continue;
            if (auto* o = qobject_cast<QRadioButton*>(c); o && o->isChecked()) continue;
            const QString art = QString::fromLatin1(c->metaObject()->className());
            if (arten.contains(art)) continue;
            arten.insert(art);
            l << c;
        }
        return l;
    }

    // Changes the control as a clerk does: the focus into it and a key where the keyboard sends it.
    void aendern(QWidget* c)
    {
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        if (c == w->Text0(1)) {
            // The clerk must be one the catalogue knows, or no save takes it.
            Textfeld::Markieren(c, 0);
            tasten(c, QStringLiteral("Schulz"));
        } else if (qobject_cast<QAbstractButton*>(c)) {
            Tastatur::Taste(Qt::Key_Space);
        } else {
            Tastatur::Taste(Qt::Key_End);
            Tastatur::Taste(Qt::Key_7);
        }
    }

    // The statistics report with the row of case 1234/nr, double-clicked.
    void bericht_doppelklick(int32_t nr)
    {
        Statistik::Statistik_Anzeige = 1;
        Druckfenster* d = Druckfenster::Instanz();
        Plattform::Tabelle* g = d->Grid();
        g->spalten_setzen(2);
        g->zeilen_setzen(1);
        g->text_setzen(1, 0, Schluessel::Aktenzeichen(Fall_AZ, nr));
        g->text_setzen(1, 1, QStringLiteral("Beta"));
        d->show();
        QApplication::processEvents();
        const QPoint p = g->viewport()->mapFrom(g, g->zellen_rechteck(1, 1).center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }

};

struct Aktion {
    const char* name;
    std::function<void(int tab)> tun;
    bool nur_anlagen = false;   // installation pages only
};

TEST_F(VorgaengeAenderungen, JedeKontrolleUeberstehtJedeErsetzendeAktionBeiEsc)
{
    oeffnen();
    // The searching list must not open while the question stands.
    const std::vector<Aktion> aktionen = {
        {"F5", [](int) {
             Im_Fenster liste([](Fenster4*) {});
             Tastatur::Taste(Qt::Key_F5);
             EXPECT_FALSE(liste.gezeigt);
         }},
        {"F6", [](int) { Tastatur::Taste(Qt::Key_F6); }},
        {"F11", [](int) { Tastatur::Taste(Qt::Key_F11); }},
        {"Bericht-Doppelklick", [this](int) { bericht_doppelklick(2); }},
        {"Werkzeug Bearbeiten", [this](int) { QTest::mouseClick(w->Image0(5), Qt::LeftButton); }},
        {"Werkzeug Neu", [this](int) { QTest::mouseClick(w->Image0(6), Qt::LeftButton); }},
        {"Schliessen", [this](int) { w->close(); }},
        {"anderer Reiter", [this](int tab) { w->SSTab1()->Tab_setzen(tab == 0 ? 2 : 0); }},
        {"andere Anlage", [this](int tab) {
             QComboBox* c = w->Combo(tab + 1, 0);
             c->setFocus();
             Tastatur::Taste(Qt::Key_Down);
         }, true},
        {"Plus", [this](int tab) { QTest::mouseClick(w->Medium1_neu(tab + 1), Qt::LeftButton); }, true},
    };
    int zeilen = 0;
    for (int tab = 0; tab <= 7; ++tab) {
        frisch(tab);
        const int anzahl = static_cast<int>(kontrollen(tab).size());
        ASSERT_GE(anzahl, 3) << tab;
        for (int k = 0; k < anzahl; ++k) {
            for (const Aktion& a : aktionen) {
                if (a.nur_anlagen && tab < 2) continue;
                frisch(tab);
                QWidget* c = kontrollen(tab).value(k);
                const QString was = QStringLiteral("Reiter %1, %2(%3), %4")
                                        .arg(tab)
                                        .arg(c->property("steuerelement_name").toString())
                                        .arg(c->property("steuerelement_index").toInt())
                                        .arg(QString::fromUtf8(a.name));
                SCOPED_TRACE(was.toStdString());
                aendern(c);
                ASSERT_TRUE(Vorgaenge::Daten_geaendert);
                const QStringList vorher = anzeige();
                esc_frage = QStringLiteral("Sollen die ");
                const QString wert = Formular::Anzeigestand::Wert(c);
                a.tun(tab);
                QApplication::processEvents();
                EXPECT_TRUE(w->isVisible());
                EXPECT_EQ(Formular::Anzeigestand::Wert(c), wert);
                EXPECT_TRUE(Vorgaenge::Daten_geaendert);
                // Another page hides the page and replaces nothing: the header, which stays in
                // view, is asked about by the next save, not by the switch.
                if (c == w->Text0(1) && QString::fromUtf8(a.name) == QStringLiteral("anderer Reiter")) {
                    EXPECT_EQ(gezeigt(), QStringList());
                } else {
                    EXPECT_EQ(gezeigt().filter(QStringLiteral(" - Daten gespeichert werden ?")).size(), 1);
                    EXPECT_EQ(anzeige(), vorher);
                }
                if (Druckfenster::geladen()) Druckfenster::Entladen();
                ++zeilen;
            }
        }
    }
    EXPECT_GT(zeilen, 100);
}

// "Ja" on the report's double click stores the typing under the case it was typed in, then
// shows the case clicked; case 1234/2 is never written.
TEST_F(VorgaengeAenderungen, JaSpeichertUnterDemGeladenenFallUndZeigtDenGeklickten)
{
    oeffnen();
    const QStringList beta = werte(QStringLiteral("SELECT * FROM Betriebsdaten WHERE NR = 2"));
    for (int tab = 0; tab <= 7; ++tab) {
        frisch(tab);
        const int anzahl = static_cast<int>(kontrollen(tab).size());
        for (int k = 0; k < anzahl; ++k) {
            frisch(tab);
            QWidget* c = kontrollen(tab).value(k);
            SCOPED_TRACE(QStringLiteral("Reiter %1, %2(%3)")
                             .arg(tab)
                             .arg(c->property("steuerelement_name").toString())
                             .arg(c->property("steuerelement_index").toInt())
                             .toStdString());
            aendern(c);
            const QString getippt = Formular::Anzeigestand::Wert(c);
            bericht_doppelklick(2);
            Druckfenster::Entladen();
            SCOPED_TRACE(gezeigt().join(QLatin1Char('|')).toStdString());
            EXPECT_FALSE(Vorgaenge::Daten_geaendert);
            EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
            EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Beta"));
            // Case 1 read back shows what was typed.
            frisch(tab);
            EXPECT_EQ(Formular::Anzeigestand::Wert(c), getippt);
        }
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Betriebsdaten WHERE NR = 2")), beta);
}

// The reported road: a new case's typing, a report double click and Esc, then F8: the new case
// is stored as a new case, and Beta stays.
TEST_F(VorgaengeAenderungen, NeuerFallNachBerichtEscWirdNichtUeberDenAnderenGespeichert)
{
    oeffnen();
    frisch(0);
    w->Text1(3)->setFocus();
    Tastatur::Taste(Qt::Key_F6);
    tippen(w->Text0(1), QStringLiteral("Meier"));
    tippen(w->Text1(3), QStringLiteral("Gamma"));
    tippen(w->Text1(4), QStringLiteral("Neu"));
    const QString az = w->LabelAZ()->text();
    const QString nr = w->LabelNr()->text();
    esc_frage = QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?");
    bericht_doppelklick(2);
    EXPECT_EQ(gezeigt(), QStringList({esc_frage}));
    EXPECT_EQ(w->LabelAZ()->text(), az);
    EXPECT_EQ(w->LabelNr()->text(), nr);
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Gamma"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    Druckfenster::Entladen();

    esc_frage.clear();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Text1(4)->setFocus();
    antworten({6, 7});
    Tastatur::Taste(Qt::Key_F8);
    SCOPED_TRACE(gezeigt().join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE NR = 2")), QStringList({"Beta"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE Name = 'Gamma'")), QStringList({"Gamma"}));
    EXPECT_NE(w->LabelNr()->text(), QStringLiteral("2"));
}

// Deleting a chamber or medium loads the next one; what was typed into the installation stays
// marked and is offered for saving.
TEST_F(VorgaengeAenderungen, KammerLoeschenBehaeltDieMarkeDerAnlage)
{
    oeffnen();
    for (int seite : {3, 4, 7}) {
        SCOPED_TRACE(seite);
        frisch(seite - 1);
        QComboBox* kinder = w->Combo(seite, 1);
        ASSERT_EQ(kinder->count(), 2);
        kinder->setFocus();
        Tastatur::Taste(Qt::Key_Down);
        ASSERT_EQ(kinder->currentText(), QStringLiteral("2"));
        tippen(w->feld(seite, 1), QStringLiteral("Tank Ost"));
        antworten({6});
        QTest::mouseClick(w->Medium2_del(seite), Qt::LeftButton);
        EXPECT_EQ(kinder->count(), 1);
        EXPECT_EQ(text(w->feld(seite, 1)), QStringLiteral("Tank Ost"));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        meldungen.clear();
        esc_frage = QStringLiteral("Sollen die ");
        Im_Fenster liste([](Fenster4*) {});
        w->Combo(seite, 0)->setFocus();
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_FALSE(liste.gezeigt);
        EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
        EXPECT_EQ(text(w->feld(seite, 1)), QStringLiteral("Tank Ost"));
    }
}

// Measures picked with F4 are a change: F5 asks, and "Ja" stores both numbers.
TEST_F(VorgaengeAenderungen, SchutzAusDerAuswahlIstEineAenderung)
{
    oeffnen();
    frisch(5);
    QComboBox* liste = w->ComboS(5);
    ASSERT_EQ(liste->count(), 1);
    Im_Fenster lauf([](Fenster4* f) {
        zeile_nehmen(f, 1, QStringLiteral("dichter Kanal"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    liste->setFocus();
    Tastatur::Taste(Qt::Key_F4);
    ASSERT_TRUE(lauf.gezeigt);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    liste->setFocus();
    EXPECT_EQ(liste->count(), 2);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    esc_frage = QStringLiteral("Sollen die ");
    Tastatur::Taste(Qt::Key_F5);
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
    EXPECT_EQ(liste->count(), 2);
    esc_frage.clear();
    Tastatur::Taste(Qt::Key_F8);
    const QString gespeichert = werte(QStringLiteral("SELECT RohrleitungSchutz FROM Rohrleitungen WHERE Nr = 1 AND MediumNr = 1")).value(0);
    EXPECT_TRUE(gespeichert.split(QLatin1Char(',')).contains(QStringLiteral("7"))) << gespeichert.toStdString();
    EXPECT_GT(gespeichert.split(QLatin1Char(',')).size(), 1) << gespeichert.toStdString();
}

// The header's clerk is typing: F5 asks, and on an installation page "Ja" stores it with the
// case's operator row.
TEST_F(VorgaengeAenderungen, SachbearbeiterImKopfIstEineAenderung)
{
    oeffnen();
    sachbearbeiter(5, QStringLiteral("Schmidt"), QStringLiteral("Bauamt"));
    for (int tab : {0, 2}) {
        SCOPED_TRACE(tab);
        frisch(tab);
        tippen(w->Text0(1), QStringLiteral("Schmidt"));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        Im_Fenster liste([](Fenster4*) {});
        antworten({6});
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
        EXPECT_EQ(werte(QStringLiteral("SELECT SB FROM Betriebsdaten WHERE NR = 1")), QStringList({"Schmidt"}));
        sql(QStringLiteral("UPDATE Betriebsdaten SET SB = 'Meier' WHERE NR = 1"));
    }
}

// "Abbrechen" on F5's question stores nothing, and Esc in the list then replaces nothing: the
// typing stays on screen and marked, and the next F5 asks again.
TEST_F(VorgaengeAenderungen, AbbrechenUndEscInDerListeLassenDieTippereiMarkiert)
{
    oeffnen();
    frisch(6);
    const QString gespeichert = text(w->Text7(2));
    tippen(w->Text7(2), gespeichert + QStringLiteral("X"));
    {
        Im_Fenster liste([](Fenster4*) {});
        antworten({7});
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_TRUE(liste.gezeigt);
    }
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(text(w->Text7(2)), gespeichert + QStringLiteral("X"));
    EXPECT_TRUE(w->Bearbeiten());
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    esc_frage = QStringLiteral("Sollen die ");
    w->Text7(2)->setFocus();
    Tastatur::Taste(Qt::Key_F5);
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
    EXPECT_EQ(text(w->Text7(2)), gespeichert + QStringLiteral("X"));
}

} // namespace
