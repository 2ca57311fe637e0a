// New and deleted installations, chambers and media of the installation pages.
#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "platform/Registerkarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

const QString Kein_Vorgang = QStringLiteral("Bitte erst einen Vorgang auswählen oder neu anlegen !");

// The deletes' first test: without a case in the header there is nothing to delete.
bool kein_Vorgang(const QLineEdit* az)
{
    using namespace Module1;
    Meldung_Stil = 32;
    Meldung_Text = Kein_Vorgang;
    Meldung_Titel = QStringLiteral("Medium löschen");
    if (!az->text().trimmed().isEmpty()) return false;
    Meldung_anzeigen(Meldung_Text, 64, Meldung_Titel, 0);
    return true;
}

// Adds the number at the end of the list and selects it, which loads it.
void anhaengen_und_waehlen(QComboBox* liste, int16_t nr)
{
    {
        const QSignalBlocker still(liste);
        liste->addItem(QString::number(nr));
        liste->setCurrentIndex(-1);
    }
    liste->setCurrentIndex(liste->count() - 1);
}

} // namespace

void Vorgaenge::Medium1_neu_Click(int k)
{
    using namespace Module1;
    if (LabelNr()->text().trimmed().isEmpty() || LabelAZ()->text().trimmed().isEmpty()) {
        Meldung_anzeigen(Kein_Vorgang, 64, QStringLiteral("Lagerbehälter anlegen"), 0);
        return;
    }
    Anlagen::Seite* s = Anlagenseite(k);
    if (!s) return;
    // A page without an installation holds what was typed for none yet: it is kept for the new
    // one, and stays marked until that is saved. Otherwise what was typed into the installation
    // shown is settled before another one is shown.
    const bool fuer_neue = Combo(k, 0)->count() == 0 && Bearbeiten() && Daten_geaendert;
    if (!fuer_neue && !Seitenfrage()) return;
    const Anlagen::Texte& t = s->texte();
    const Schluessel::Vorgang v = Vorgangsschluessel();
    Meldung_Text = t.neu_frage;
    Meldung_Stil = 32;
    Meldung_Titel = t.neu_titel;
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    if (Meldung_Antwort == 6) {
        // The installation and its first chamber or medium are one write; a refused chamber or
        // medium leaves the installation standing.
        std::optional<int16_t> nr, knr;
        const bool angelegt = Datenbank::Aktion([&] {
            nr = s->naechste_nr(v);
            if (!nr) return false;
            if (s->hat_kinder()) knr = s->kind_naechste_nr(v, *nr);
            return true;
        });
        if (!angelegt) {
            Meldung_Text = t.neu_fehler + QStringLiteral("\r(Keine Schreibberechtigung ?)");
            Meldung_Stil = 16;
            Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        } else {
            const Seitenstand getippt = fuer_neue ? Seitenstand_merken(k) : Seitenstand{};
            // Selecting the installation lists and selects its stored first chamber or medium.
            {
                const Programmwahl wahl(programm_waehlt_);
                anhaengen_und_waehlen(Combo(k, 0), *nr);
            }
            // Put back over the new installation's empty page, the typing differs from it.
            if (fuer_neue) Seitenstand_setzen(k, getippt);
            if (s->hat_kinder() && !knr) {
                Meldung_anzeigen(t.kind_neu_fehler + QStringLiteral("\r(Keine Schreibberechtigung ?)"), 16,
                                 Meldung_Titel, 0);
            }
        }
    }
    Laden_Ueberblick();
    Fehler_Zaehler = 0;
}

Vorgaenge::Seitenstand Vorgaenge::Seitenstand_merken(int seite) const
{
    Seitenstand st;
    const QString n = QString::number(seite);
    for (int i : s_.indizes(QStringLiteral("Text") + n)) st.texte.emplace_back(i, Textfeld::Text(feld(seite, i)));
    for (int i : s_.indizes(QStringLiteral("Check") + n)) st.haken.emplace_back(i, Check(seite, i)->isChecked());
    for (int i : s_.indizes(QStringLiteral("Option") + n)) st.optionen.emplace_back(i, Option(seite, i)->isChecked());
    if (const Anlagen::Seite* s = Anlagenseite(seite))
        for (int k : s->schutzlisten()) {
            const QComboBox* c = ComboS(k);
            Seitenstand::Massnahmen m{k, {}, LabelComboS(k)->text()};
            for (int i = 0; i < c->count(); ++i) m.eintraege.emplace_back(c->itemText(i), c->itemData(i));
            st.schutz.push_back(std::move(m));
        }
    return st;
}

void Vorgaenge::Seitenstand_setzen(int seite, const Seitenstand& st)
{
    const bool fuellen = Module1::Maske_fuellen;
    Module1::Maske_fuellen = true;
    for (const auto& [i, text] : st.texte) Textfeld::Text_setzen(feld(seite, i), text);
    for (const auto& [i, an] : st.haken) Check(seite, i)->setChecked(an);
    for (const auto& [i, an] : st.optionen)
        if (an) Option(seite, i)->setChecked(true);
    for (const Seitenstand::Massnahmen& m : st.schutz) {
        QComboBox* c = ComboS(m.k);
        const QSignalBlocker still(c);
        c->clear();
        for (const auto& [text, nr] : m.eintraege) c->addItem(text, nr);
        if (c->count() > 0) c->setCurrentIndex(0);
        LabelComboS(m.k)->setText(m.anzahl);
    }
    Module1::Maske_fuellen = fuellen;
}

void Vorgaenge::Medium2_neu_Click(int k)
{
    using namespace Module1;
    Anlagen::Seite* s = Anlagenseite(k);
    if (LabelAZ()->text().trimmed().isEmpty() || Combo(k, 0)->count() == 0) {
        Meldung_anzeigen(Kein_Vorgang, 64, QStringLiteral("Behälter-Kammer anlegen"), 0);
        return;
    }
    if (!s || !s->hat_kinder()) {
        Fehler_Zaehler = 0;
        return;
    }
    // What was typed into the chamber or medium shown is settled before another one is shown.
    if (!Seitenfrage()) return;
    const Anlagen::Texte& t = s->texte();
    const Schluessel::Vorgang v = Vorgangsschluessel();
    const int16_t nr = Anlagen::Zahl16(Combo(k, 0)->currentText(), 0);
    Meldung_Text = t.kind_neu_frage;
    Meldung_Stil = 32;
    Meldung_Titel = t.kind_neu_titel;
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    if (Meldung_Antwort == 6) {
        if (const auto knr = s->kind_naechste_nr(v, nr)) {
            // Answered above: showing the new chamber or medium asks nothing more.
            const Programmwahl wahl(programm_waehlt_);
            anhaengen_und_waehlen(Combo(k, 1), *knr);
        } else {
            Meldung_Text = t.kind_neu_fehler + QStringLiteral("\r(Keine Schreibberechtigung ?)");
            Meldung_Stil = 16;
            Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        }
    }
    Fehler_Zaehler = 0;
}

void Vorgaenge::Medium1_del_Click(int) { Medium1_loeschen(sstab_->Tab()); }

void Vorgaenge::Medium1_loeschen(int tab)
{
    using namespace Module1;
    if (kein_Vorgang(LabelAZ())) return;
    Anlagen::Seite* s = Anlagenseite(tab + 1);
    if (s) Meldung_Titel = s->texte().loeschen_titel;
    if (!s || Combo(tab + 1, 0)->count() == 0) {
        Meldung_anzeigen(Kein_Vorgang, 64, Meldung_Titel, 0);
        return;
    }
    // The case is read again after the delete: what the window holds elsewhere (the header,
    // another page) is settled first, so that no typing goes without a question.
    if (!Speicherfrage()) return;
    Meldung_Titel = s->texte().loeschen_titel;
    const Anlagen::Texte& t = s->texte();
    const Schluessel::Vorgang v = Vorgangsschluessel();
    const int16_t nr = Anlagen::Zahl16(Combo(tab + 1, 0)->currentText(), 0);
    Meldung_Text = t.loeschen_frage + QString::number(nr) + QStringLiteral(" gelöscht werden ?");
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, 32, Meldung_Titel, 0);
    if (Meldung_Antwort != 6) {
        Fehler_Zaehler = 0;
        return;
    }

    // The installation, its chambers or media and its inspection dates go together or not at
    // all: rows left behind would pass to the next installation given the same number.
    const bool geloescht = Datenbank::Aktion([&] {
        if (!s->loeschen(v, nr)) return false;
        Ueberpruefung::Satz_Ueberpruefung p;
        Ueberpruefung::Satz_leeren(p);
        p.AZ = v.AZ;
        p.Nr = v.NR;
        p.Anlageart = s->art();
        p.MedienNr = nr;
        return Ueberpruefung::Pruefungen_loeschen_alle(p) >= 0;
    });
    if (geloescht && Fehler_Zaehler == 0) {
        Meldung_Text = t.loeschen_erfolg + QString::number(nr) + QStringLiteral(" gelöscht !");
        Meldung_Stil = 64;
        Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        // What the page still holds belongs to the deleted installation: it is not offered
        // for saving before the case is read again.
        Daten_geaendert = false;
        Neu_laden();
    }
    Fehler_Zaehler = 0;
}

void Vorgaenge::Medium2_del_Click(int k)
{
    using namespace Module1;
    if (kein_Vorgang(LabelAZ())) return;
    Anlagen::Seite* s = Anlagenseite(k);
    if (!s || !s->hat_kinder()) return;
    const Anlagen::Texte& t = s->texte();
    Meldung_Titel = t.kind_loeschen_titel;
    QComboBox* kinder = Combo(k, 1);
    if (kinder->count() == 0) {
        Meldung_anzeigen(Kein_Vorgang, 64, Meldung_Titel, 0);
        return;
    }
    if (kinder->count() == 1) {
        Meldung_anzeigen(t.kind_letztes, 64, Meldung_Titel, 0);
        return;
    }
    const Schluessel::Vorgang v = Vorgangsschluessel();
    const int16_t nr = Anlagen::Zahl16(Combo(k, 0)->currentText(), 0);
    const int16_t knr = Anlagen::Zahl16(kinder->currentText(), 0);
    Meldung_Text = t.kind_loeschen_frage + QString::number(knr) + QStringLiteral(" gelöscht werden ?");
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, 32, Meldung_Titel, 0);
    if (Meldung_Antwort != 6) {
        Fehler_Zaehler = 0;
        return;
    }
    if (Datenbank::Aktion([&] { return s->kind_loeschen(v, nr, knr); })) {
        Meldung_Text = t.kind_loeschen_erfolg + QString::number(s->nummer()) + QStringLiteral(" gelöscht !");
        {
            const QSignalBlocker still(kinder);
            kinder->removeItem(kinder->currentIndex());
            kinder->setCurrentIndex(-1);
        }
        const Programmwahl wahl(programm_waehlt_);
        kinder->setCurrentIndex(0);
        LabelCombo(k, 1)->setText(QStringLiteral(" / ") + QString::number(kinder->count()));
        if (Fehler_Zaehler == 0) Meldung_anzeigen(Meldung_Text, 64, Meldung_Titel, 0);
    }
    Fehler_Zaehler = 0;
}
