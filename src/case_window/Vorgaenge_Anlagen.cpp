// The installation pages' shared code: number lists and loaders, the field events read from
// each page's description, and saving the page shown.
#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "catalogues/Schutz.h"
#include "platform/Formular.h"
#include "platform/Registerkarte.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <utility>

using Module1::Maske_fuellen;

namespace {

const QString Keine = QStringLiteral("- keine -");

// A volume the page itself wrote in its grouped form ("1.500,00", always with two decimals)
// passes the leave check as the number it is; a point anywhere else is still refused.
QString ohne_Tausender(const QString& text)
{
    static const QRegularExpression gruppiert(QStringLiteral("^\\s*\\d{1,3}(\\.\\d{3})+,\\d{2}\\s*$"));
    // Without a dot there is no group to match.
    if (!text.contains(QLatin1Char('.')) || !gruppiert.match(text).hasMatch()) return text;
    QString t = text;
    t.remove(QLatin1Char('.'));
    return t;
}

} // namespace

Anlagen::Seite* Vorgaenge::Anlagenseite(int seite) const
{
    if (seite < 3 || seite > 8) return nullptr;
    return seiten_[static_cast<size_t>(seite - 3)].get();
}

void Vorgaenge::Fokus_spaeter(QWidget* feld, int markieren_ab)
{
    QPointer<QWidget> f(feld);
    QTimer::singleShot(0, this, [f, markieren_ab] {
        if (!f || !f->isEnabled() || !f->isVisible()) return;
        // A completion selects what it added; a field given back (a refusal) is given as the
        // program gives a field, its whole text selected, also where a message box in between
        // took the window's focus away.
        if (markieren_ab > 0) {
            f->setFocus();
            Textfeld::Markieren(f, markieren_ab);
        } else {
            Formular::Fokus_geben(f);
        }
    });
}

// ---- Number lists and loaders ----

bool Vorgaenge::Pick_bestaetigt(int seite, int i)
{
    // A clerk's pick replaces the fields of the installation (or chamber) shown, whichever entry
    // is picked: what was typed is settled first, with that entry shown, as its save reads it.
    if (programm_waehlt_ > 0 || Module1::Maske_fuellen || !Daten_geaendert) return true;
    Anlagen::Seite* s = Anlagenseite(seite);
    QComboBox* liste = Combo(seite, i);
    const int neu = liste->currentIndex();
    const int alt = s ? s->Letzte_Position[i] : neu;
    const bool zeigen = alt != neu && alt >= 0 && alt < liste->count();
    if (zeigen) {
        const QSignalBlocker still(liste);
        liste->setCurrentIndex(alt);
    }
    if (!Seitenfrage()) return false;
    if (zeigen) {
        const QSignalBlocker still(liste);
        liste->setCurrentIndex(neu);
    }
    return true;
}

void Vorgaenge::erste_waehlen(int seite, int i)
{
    QComboBox* liste = Combo(seite, i);
    if (liste->count() == 0) return;
    const Programmwahl wahl(programm_waehlt_);
    // Selecting the first entry loads it, as a pick does; a list filled with its signals
    // blocked already stands there and is loaded directly.
    if (liste->currentIndex() == 0) Combo_Click(seite, i);
    else liste->setCurrentIndex(0);
}

void Vorgaenge::Anlagen_Listen_fuellen()
{
    const Schluessel::Vorgang v = Vorgangsschluessel();
    for (int seite = 3; seite <= 8; ++seite) {
        Anlagen::Seite* s = Anlagenseite(seite);
        if (!s) continue;
        QComboBox* liste = Combo(seite, 0);
        int16_t& stillgelegt = Anlagen_stillgelegt_Anzahl[static_cast<size_t>(seite - 3)];
        for (const Anlagen::Seite::Nummer& n : s->nummern_lesen(v)) {
            const bool aus = Anlagen::stillgelegt(n.stillegung);
            if (Module1::Suche_ohne_Stillgelegte != 1 || !aus) {
                const QSignalBlocker still(liste);
                liste->addItem(QString::number(n.nr));
            }
            if (aus) ++stillgelegt;
        }
        erste_waehlen(seite, 0);
    }
}

void Vorgaenge::Combo_Click(int seite, int i)
{
    if (Liste_sperren) return;
    if (!Pick_bestaetigt(seite, i)) return;
    // What the load writes counts as loaded; typing it does not replace stays marked.
    const Formular::Anzeigestand::Ladeschritt laden(stand_);
    if (i == 0) Laden_Anlage(seite);
    else if (i == 1) Laden_Kind(seite);
}

void Vorgaenge::Laden_Anlage(int seite)
{
    using namespace Module1;
    Anlagen::Seite* s = Anlagenseite(seite);
    if (!s) return;
    QComboBox* liste = Combo(seite, 0);
    const Schluessel::Vorgang v = Vorgangsschluessel();
    const int16_t nr = Anlagen::Zahl16(liste->currentText(), 0);
    const Anlagen::Texte& t = s->texte();

    const Anlagen::Gelesen g = s->satz_suchen(v, nr);
    if (g == Anlagen::Gelesen::Fehlt) {
        Meldung_anzeigen(t.fehlt, 16, t.fehlt_titel, 0);
        // Back to the entry last shown; a missing entry there ends here, as its position does
        // not change again.
        const int zurueck = s->Letzte_Position[0];
        const Programmwahl wahl(programm_waehlt_);
        if (liste->count() > 0 && zurueck != liste->currentIndex() && zurueck < liste->count()) liste->setCurrentIndex(zurueck);
        return;
    }
    // A failed read shows the picked number with an empty page, never the installation shown
    // before; the page is not saved over the stored row until it has been read. The read has
    // told the clerk once which row and column failed and why; the page adds no second message.
    s->gelesen = s->anlage_gelesen = g == Anlagen::Gelesen::Gefunden;
    s->maske_schreiben();

    if (s->hat_kinder()) {
        QComboBox* kinder = Combo(seite, 1);
        {
            const QSignalBlocker still(kinder);
            kinder->clear();
            for (int16_t k : s->kinder_lesen(v, nr)) kinder->addItem(QString::number(k));
        }
        if (kinder->count() > 0) erste_waehlen(seite, 1);
        else s->kind_leeren();
    }

    for (int k : s->schutzlisten()) {
        QComboBox* c = ComboS(k);
        const QSignalBlocker still(c);
        c->clear();
        const QString liste_text = s->schutzliste(k);
        if (!liste_text.trimmed().isEmpty()) {
            Schutz::Satz_Schutz_Stoffe satz;
            Schutz::Satz_leeren(satz);
            Datenbank::Zeilen_Zaehler = 1;
            for (;;) {
                Schutz::Tabelle_lesen_Nummern(satz, liste_text);
                if (Datenbank::Daten_Ende) break;
                c->addItem(satz.Text.getrimmt(), static_cast<int>(satz.Nr));
            }
            // A measure that could not be read (named) stays in the list, so a save keeps it.
            for (const QVariant& nr : Schutz::Unlesbar) c->addItem(Schutz::Unlesbar_Text(nr), nr);
        }
        LabelComboS(k)->setText(c->count() > 0 ? QString::number(c->count()) : Keine);
        if (c->count() > 0) c->setCurrentIndex(0);
    }
}

void Vorgaenge::Laden_Kind(int seite)
{
    using namespace Module1;
    Anlagen::Seite* s = Anlagenseite(seite);
    if (!s || !s->hat_kinder()) return;
    QComboBox* kinder = Combo(seite, 1);
    const Schluessel::Vorgang v = Vorgangsschluessel();
    const int16_t nr = Anlagen::Zahl16(Combo(seite, 0)->currentText(), 0);
    const int16_t knr = Anlagen::Zahl16(kinder->currentText(), 0);
    const Anlagen::Texte& t = s->texte();

    const Anlagen::Gelesen g = s->kind_suchen(v, nr, knr);
    if (g == Anlagen::Gelesen::Fehlt) {
        Meldung_anzeigen(t.kind_fehlt, 16, t.kind_fehlt_titel, 0);
        const int zurueck = s->Letzte_Position[1];
        const Programmwahl wahl(programm_waehlt_);
        if (kinder->count() > 0 && zurueck != kinder->currentIndex() && zurueck < kinder->count()) kinder->setCurrentIndex(zurueck);
        return;
    }
    s->kind_schreiben();
    // A chamber that failed was named by its read, once.
    s->gelesen = s->anlage_gelesen && g != Anlagen::Gelesen::Fehler;
}

// ---- Field events ----

void Vorgaenge::Anlagen_Text_Change(int seite, int i)
{
    using namespace Module1;
    Anlagen::Seite* s = Anlagenseite(seite);
    if (!s || Maske_fuellen) return;
    const Anlagen::Feldereignisse& e = s->ereignisse();
    QWidget* f = feld(seite, i);
    const QString text = Textfeld::Text(f);
    if (i == e.bemerkung || std::ranges::find(e.frei, i) != e.frei.end() || text.trimmed().isEmpty() || Auto_Texteingabe == 0) return;
    const int laenge = static_cast<int>(text.size());
    Maske_fuellen = true;
    for (const Anlagen::Vervollstaendigung& v : e.vervollstaendigen) {
        if (v.feld != i) continue;
        if (const auto wert = v.suchen(Hochkomma_ersetzen(text) + QLatin1Char('%')))
            Textfeld::Ergaenzen(f, text, *wert);
    }
    Maske_fuellen = false;
    if (f->hasFocus()) Textfeld::Markieren(f, laenge);
    else Fokus_spaeter(f, laenge);
}

void Vorgaenge::Anlagen_Auswahl(int seite, int knopf)
{
    Anlagen::Seite* s = Anlagenseite(seite);
    if (!s) return;
    Schluessel::Sprungziel.reset();
    for (const Anlagen::Auswahl& a : s->ereignisse().auswahlen) {
        if (a.knopf != knopf) continue;
        Auswahl_Ergebnis = a.oeffnen(*this);
        break;
    }
    const std::optional<Schluessel::Vorgang> ziel = std::exchange(Schluessel::Sprungziel, std::nullopt);
    const bool gewaehlt = std::exchange(Module1::Vorgang_gewaehlt, false);
    if (!gewaehlt || !ziel) return;
    // The user asked for the case that carries the chosen value, once the list settled the
    // changes: it is loaded in read mode.
    Beantwortet_laden(*ziel);
}

void Vorgaenge::F4_Anlage_Click(int seite, int i) { Anlagen_Auswahl(seite, i); }

void Vorgaenge::ComboS_KeyDown(int k, int KeyCode, int Shift)
{
    if (Shift != 0) return;
    if (KeyCode == 115) {
        if (Bearbeiten()) Auswahl_Ergebnis = Schutz::Auswahl_Schutz(this, static_cast<int16_t>(k));
        return;
    }
    F_Tasten(KeyCode, Shift);
}

void Vorgaenge::Anlagen_Text_LostFocus(int seite, int i)
{
    Anlagen::Seite* s = Anlagenseite(seite);
    if (!s) return;
    if (i == s->ereignisse().bemerkung) {
        if (verlassen_durch_ != Qt::MouseFocusReason) Fokus_spaeter(Combo(seite, 0));
        return;
    }
    if (!Anlagenfeld_verlassen(seite, i)) Fokus_spaeter(feld(seite, i));
}

bool Vorgaenge::Anlagenfeld_verlassen(int seite, int i)
{
    using namespace Module1;
    Anlagen::Seite* s = Anlagenseite(seite);
    QWidget* f = feld(seite, i);
    if (!s || !f || i == s->ereignisse().bemerkung || Textfeld::Text(f).trimmed().isEmpty()) return true;
    // What leaving writes marks the case changed but completes nothing and leaves the focus
    // where the user moved it.
    const bool fuellen = Maske_fuellen;
    struct Zurueck {
        bool wert;
        ~Zurueck() { Maske_fuellen = wert; }
    } zurueck{fuellen};
    Maske_fuellen = true;
    for (const Anlagen::Pruefregel& r : s->ereignisse().pruefen)
        if (r.feld == i && !Anlagenfeld_pruefen(r, f, true)) return false;
    s->nach_verlassen(i);
    return true;
}

void Vorgaenge::Verlassen_vor_dem_Speichern()
{
    // Only a field the clerk changed: its check before the save passed it already, and a value
    // loaded as stored is no reason for a message now.
    const int seite = sstab_->Tab() + 1;
    QWidget* f = im_feld_;
    if (!Anlagenseite(seite) || !f || !stand_.abweichend(f)) return;
    const int i = f->property("steuerelement_index").toInt();
    if (feld(seite, i) == f) Anlagenfeld_verlassen(seite, i);
}

bool Vorgaenge::Anlagenfeld_pruefen(const Anlagen::Pruefregel& r, QWidget* f, bool verlassen)
{
    using namespace Module1;
    const QString text = Textfeld::Text(f);
    if (text.trimmed().isEmpty()) return true;
    const QString name = QString::fromUtf8(r.beschriftung);
    switch (r.art) {
    case Anlagen::Pruefung::Datum: {
        const QString datum = Datum_pruefen(text, name);
        if (datum != text) Textfeld::Text_setzen(f, datum);
        return Anlagen::Datumsfeld_lesen(datum).has_value();
    }
    case Anlagen::Pruefung::Ziffern: return Ziffern_pruefen(text, name);
    case Anlagen::Pruefung::Zahl: return Anlagen::Zahl_pruefen(r, text);
    case Anlagen::Pruefung::Volumen: {
        const QString zahl = ohne_Tausender(text);
        if (!Zahl_pruefen(zahl, name)) return false;
        // The short form of the same number is no change of its own: a grouped volume
        // left after a save must not bring the save question back.
        // Only leaving writes it back; a save's check needs no short form.
        if (!verlassen) return true;
        const QString neu = Anlagen::Volumen_kurz(zahl);
        if (neu != text) {
            const bool geaendert = stand_.abweichend(f);
            Textfeld::Text_setzen(f, neu);
            if (!geaendert) stand_.merken({f});
        }
        return true;
    }
    }
    return true;
}

// ---- Saving ----

bool Vorgaenge::Maske_speichern_Anlage(int tab, bool kopf)
{
    using namespace Module1;
    Anlagen::Seite* s = Anlagenseite(tab + 1);
    if (!s) return false;
    const Anlagen::Texte& t = s->texte();
    Fehler_Zaehler = 0;
    Meldung_Titel = t.speichern_titel;
    const QString nr = QString::number(s->nummer());
    // An installation whose read failed is shown blank: storing that would wipe its row.
    // The installation with its chamber or medium is one transaction: a part refused (a chamber
    // another clerk deleted, a failing statement) takes back the other.
    QString kopf_ende;
    if (s->gelesen) {
        const bool ok = Datenbank::Aktion([&] {
            s->speichern();
            return Fehler_Zaehler == 0 && (!kopf || Betreiber_schreiben(true, kopf_ende));
        });
        if (!ok && Fehler_Zaehler == 0) Fehler_Zaehler = 1;
    } else {
        Fehler_Zaehler = 1;
        Protokoll_schreiben(2, QStringLiteral("- ") + t.speichern_wort + nr + QStringLiteral(" nicht gespeichert, da nicht gelesen: ") + s->lesefehler);
    }
    if (Fehler_Zaehler != 0) {
        Meldung_Stil = 16;
        Meldung_Text = t.speichern_wort + nr + QStringLiteral(" konnte nicht gespeichert werden !\r(siehe Protokoll)");
        Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        return false;
    }
    Meldung_Stil = 0;
    Meldung_Text = t.speichern_wort + nr + QStringLiteral(" gespeichert !");
    Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    if (kopf) Betreiber_gespeichert(kopf_ende);
    return true;
}

// ---- Tank page ----

void Vorgaenge::Maske_schreiben_Lagerbehaelter()
{
    if (Anlagen::Seite* s = Anlagenseite(3)) s->maske_schreiben();
}

void Vorgaenge::Maske_schreiben_LagerBKammer()
{
    if (Anlagen::Seite* s = Anlagenseite(3)) s->kind_schreiben();
}

bool Vorgaenge::Maske_lesen_Lagerbehaelter()
{
    Anlagen::Seite* s = Anlagenseite(3);
    return s && s->maske_lesen();
}
