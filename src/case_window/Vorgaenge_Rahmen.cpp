// The window's frame: opening, the save question, emptying, edit mode and tab switching.
#include "case_window/Vorgaenge.h"

#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "database/Datenbank.h"
#include "catalogues/ZELGIS.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "platform/Registerkarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>

using Module1::Maske_fuellen;

namespace {

// An option button of an exclusive group can only be switched off with its group suspended.
void ausschalten(QRadioButton* r)
{
    if (!r || !r->isChecked()) return;
    const bool exklusiv = r->autoExclusive();
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(exklusiv);
}

// Clearing a list is no pick: it raises no pick notification.
void leeren(QComboBox* c)
{
    if (!c) return;
    QSignalBlocker still(c);
    c->clear();
}

void leeren(QLabel* l)
{
    if (l) l->clear();
}

} // namespace

void Vorgaenge::Form_Load()
{
    Form_Optionen();
    sstab_->Tab_setzen(0);
    Maske_loeschen(2);
    Textfeld::Text_setzen(Text0(1), Module1::SB_Vorgabe.getrimmt());
    ZELGIS::ComboGIS_laden(ComboGIS(), GIS_Satz);
    // A read-only user never works in edit mode, so the empty window opens locked for them.
    if (Module1::Nur_Lesen == 1) Maske_bearbeiten(0);
    // The default clerk is no typing.
    Daten_geaendert = false;
}

QList<int> Vorgaenge::Seiten_mit_Aenderungen() const
{
    // The header, the program's own mark and a changed control on no page go with the page
    // shown, whose save stores them.
    const int gezeigt = sstab_->Tab();
    bool bei_gezeigter = markiert_;
    QList<int> andere;
    for (QWidget* w : Aenderungen()) {
        int tab = -1;
        for (int t = 0; t < sstab_->anzahl() && tab < 0; ++t)
            if (QWidget* blatt = sstab_->seite(t); blatt && blatt->isAncestorOf(w)) tab = t;
        if (tab < 0 || tab == gezeigt) bei_gezeigter = true;
        else if (!andere.contains(tab)) andere << tab;
    }
    std::sort(andere.begin(), andere.end());
    if (bei_gezeigter) andere.prepend(gezeigt);
    return andere;
}

int Vorgaenge::Seite_mit_Aenderungen(bool nur_gezeigte) const
{
    const QList<int> l = Seiten_mit_Aenderungen();
    if (l.isEmpty() || (nur_gezeigte && l.first() != sstab_->Tab())) return -1;
    return l.first();
}

bool Vorgaenge::Speicherfrage(bool ersetzt)
{
    // Every page that holds typing is asked about in turn, the page shown first, then the
    // others in tab order, each shown while it is named; the operator and site pages are one
    // row, so one question names both where both hold typing. "OK" stores the page named,
    // "Abbrechen" leaves its typing to the action, which drops only that; Esc, or a save that
    // failed, stops the action with everything kept. An action that replaces nothing asks no
    // further once the clerk leaves a page unstored. Typing left over from edit mode is asked
    // about in read mode too.
    if (frage_laeuft_ > 0 || !Daten_geaendert) return true;
    const int gezeigt = sstab_->Tab();
    const auto zeigen = [this](int tab) {
        if (sstab_->Tab() == tab) return;
        ++frage_laeuft_;
        sstab_->Tab_setzen(tab);
        --frage_laeuft_;
    };
    QList<int> gefragt;
    struct Zuruecksetzen {
        bool& b;
        ~Zuruecksetzen() { b = false; }
    } kopf_frei{kopf_verworfen_};
    for (;;) {
        const QList<int> offen = Seiten_mit_Aenderungen();
        const auto naechste = std::find_if(offen.begin(), offen.end(), [&](int t) { return !gefragt.contains(t); });
        if (naechste == offen.end()) break;
        const int tab = *naechste;
        QString reiter;
        if (tab <= 1) {
            gefragt << 0 << 1;
            if (offen.contains(0) && offen.contains(1)) reiter = sstab_->Beschriftung(0) + QLatin1Char('/') + sstab_->Beschriftung(1);
        } else {
            gefragt << tab;
        }
        zeigen(tab);
        if (!frage_und_speichern(reiter)) return false;
        // The header's typing goes with the page shown (the operator and site pages as one).
        if (Module1::Meldung_Antwort != 6 && (tab == gezeigt || (tab <= 1 && gezeigt <= 1))) kopf_verworfen_ = true;
        if (!ersetzt && Module1::Meldung_Antwort != 6) break;
    }
    zeigen(gezeigt);
    return true;
}

bool Vorgaenge::Seitenfrage()
{
    // An action on the page shown (another installation, chamber or medium) replaces only it.
    if (frage_laeuft_ > 0 || !Daten_geaendert || Seite_mit_Aenderungen(true) < 0) return true;
    return frage_und_speichern();
}

bool Vorgaenge::frage_und_speichern(QString reiter)
{
    using namespace Module1;
    if (reiter.isEmpty()) reiter = sstab_->Beschriftung();
    Meldung_Text = QStringLiteral("Sollen die ") + reiter + QStringLiteral(" - Daten gespeichert werden ?");
    Meldung_Stil = 32;
    Meldung_Titel = QStringLiteral("Vorgänge ") + reiter + QStringLiteral(" speichern");
    // Whatever the answer and the save do, they ask no second question.
    ++frage_laeuft_;
    struct Ende {
        int& z;
        ~Ende() { --z; }
    } ende{frage_laeuft_};
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    // Esc or the close box: back to the form, nothing stored and nothing thrown away.
    if (Meldung_geschlossen) return false;
    // Not stored: the action goes on. What it does not replace stays on screen and marked.
    if (Meldung_Antwort != 6) return true;
    // A failed save keeps the changes on the page, where they still differ from the loaded.
    // Answered in read mode, the save stores what edit mode left typed.
    return speichern();
}

bool Vorgaenge::Maske_loeschen(int16_t& modus)
{
    using namespace Module1;
    if (!Speicherfrage()) return false;
    if (modus == 0) {
        Meldung_Text = QStringLiteral("Sollen alle Eingaben der Maske gelöscht werden ?");
        Meldung_Stil = 32;
        Meldung_Titel = QStringLiteral("Maske löschen");
        Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        if (Meldung_Antwort != 6) return false;
        modus = 2;
    }

    // From here on the pages hold no stored case's rows.
    geladen_ = {};
    geladen_Stadt_.clear();

    // The default clerk is written while Maske_fuellen still holds the caller's value.
    Textfeld::Text_setzen(Text0(1), SB_Vorgabe.getrimmt());
    Maske_fuellen = true;
    LabelBetreiber()->clear();
    Anlagen_stillgelegt_Anzahl.fill(0);

    if (modus > 1) {
        for (int i = 0; i <= 2; ++i) Textfeld::Text_setzen(Text0(i), QString());
        LabelAZ()->clear();
        LabelNr()->clear();
    }

    for (int seite = 1; seite <= 8; ++seite) {
        const QString n = QString::number(seite);
        for (int i : s_.indizes(QStringLiteral("Text") + n)) {
            Textfeld::Text_setzen(feld(seite, i), QString());
            feld(seite, i)->setEnabled(true);
        }
        for (int i : s_.indizes(QStringLiteral("Check") + n)) Check(seite, i)->setChecked(false);
        for (int i : s_.indizes(QStringLiteral("Option") + n)) ausschalten(Option(seite, i));
        for (int i : s_.indizes(QStringLiteral("Combo") + n)) {
            leeren(Combo(seite, i));
            leeren(LabelCombo(seite, i));
        }
    }
    for (int k = 1; k <= 6; ++k) {
        leeren(ComboS(k));
        leeren(LabelComboS(k));
    }
    for (auto& s : seiten_)
        if (s) {
            s->gelesen = true;
            s->Letzte_Position[0] = s->Letzte_Position[1] = 0;
        }

    Daten_geaendert = false;
    Maske_fuellen = false;
    return true;
}

void Vorgaenge::Maske_bearbeiten(int16_t an)
{
    // Edit mode is a write path: a read-only user stays in read mode. Switching replaces
    // nothing: the roads that leave edit mode ask first, and what was typed stays marked.
    const bool ein = an != 0 && Module1::Nur_Lesen != 1;
    auto rahmen = [&](int seite, std::initializer_list<int> indizes) {
        for (int i : indizes) Frame(seite, i)->setEnabled(ein);
    };
    auto knoepfe = [&](int seite) {
        for (int i : s_.indizes(QStringLiteral("F4_Fenster") + QString::number(seite))) F4_Fenster(seite, i)->setVisible(ein);
    };
    for (int i = 0; i <= 2; ++i) Text0(i)->setEnabled(ein);
    knoepfe(0);
    rahmen(1, {0});
    rahmen(8, {0});
    knoepfe(1);
    rahmen(2, {0, 1, 2});
    knoepfe(2);
    rahmen(3, {0, 1, 2, 3, 4});
    rahmen(4, {0, 1, 2, 3, 4});
    rahmen(5, {0, 1, 2, 3});
    rahmen(6, {0, 1, 2, 3});
    rahmen(7, {0, 1, 2, 3});
    rahmen(8, {1, 2, 3, 4});
    for (int seite = 3; seite <= 8; ++seite) {
        knoepfe(seite);
        Medium1_neu(seite)->setVisible(ein);
        Medium1_del(seite)->setVisible(ein);
    }
    for (int k : {3, 4}) {
        Medium2_neu(k)->setVisible(ein);
        Medium2_del(k)->setVisible(ein);
    }
    // Read mode may lock the field that had the focus, also while a list is shown over the window.
    if (!ein) Fokus_halten();
}

void Vorgaenge::SSTab1_Click(int PreviousTab)
{
    if (frage_laeuft_ > 0 || !Bearbeiten() || !Daten_geaendert) return;
    // Switching pages hides a page and replaces nothing: it asks about the page left, not about
    // the header, which stays in view and is stored with the next save.
    bool seite = markiert_;
    if (QWidget* blatt = sstab_->seite(PreviousTab))
        for (QWidget* w : stand_.abweichende())
            if (blatt->isAncestorOf(w)) seite = true;
    if (!seite) return;
    const int neu = sstab_->Tab();
    // The page being left is shown and named while the question is asked; the program's own
    // switches ask nothing.
    const auto zeigen = [this](int tab) {
        ++frage_laeuft_;
        sstab_->Tab_setzen(tab);
        --frage_laeuft_;
    };
    zeigen(PreviousTab);
    if (frage_und_speichern()) zeigen(neu);
}

void Vorgaenge::SSTab1_KeyDown(int KeyCode, int Shift)
{
    feld_abgelehnt_ = false;
    if (Shift == 0 && (KeyCode == 27 || KeyCode == 112 || (KeyCode >= 115 && KeyCode <= 122))) F_Tasten(KeyCode, Shift);
    // A save the key just made that stopped at a field is not made again; typing left on
    // another page is no reason to save the page shown.
    if (Daten_geaendert && !feld_abgelehnt_ && Seite_mit_Aenderungen(true) >= 0) Maske_speichern();
}

void Vorgaenge::Form_KeyDown(int KeyCode, int Shift)
{
    if (Shift == 0 && (KeyCode == 27 || KeyCode == 112 || (KeyCode >= 115 && KeyCode <= 122))) F_Tasten(KeyCode, Shift);
}
