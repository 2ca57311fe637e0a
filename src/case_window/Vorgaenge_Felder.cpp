// Header, operator and site fields: type-ahead from the catalogues and the stored rows,
// selection lists, and the checks on leaving a field.
#include "case_window/Vorgaenge.h"

#include "case_window/Textfeld.h"
#include "catalogues/Einzelkataloge.h"
#include "catalogues/SB.h"
#include "catalogues/WZ.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "database/Schluessel.h"
#include "platform/Formular.h"

#include <QLineEdit>

using Module1::Maske_fuellen;

namespace {

QString muster(const QString& text) { return Module1::Hochkomma_ersetzen(text) + QLatin1Char('%'); }

// A look-up found a row: it ran, and Daten_Ende is false. A failed look-up is passed over.
bool gefunden(bool gelaufen)
{
    if (!gelaufen) {
        Module1::DB_Fehler_verwerfen();
        return false;
    }
    return !Datenbank::Daten_Ende;
}

// A one-text catalogue's completion of the field f from the look-up suchen.
template <typename Satz>
void katalog_ergaenzen(QWidget* f, const QString& text, bool (*suchen)(Satz&))
{
    Satz satz;
    satz.Text = muster(text);
    if (gefunden(suchen(satz))) Textfeld::Ergaenzen(f, text, satz.Text.text());
}

// The clerk's completion of the header: name and office, or an emptied office when the
// catalogue knows no such name.
void sb_ergaenzen(Vorgaenge* w, const QString& text)
{
    SB::Satz_SB satz;
    satz.Name = muster(text);
    const bool gelaufen = SB::Suchen_Name(satz);
    if (gefunden(gelaufen)) {
        Textfeld::Ergaenzen(w->Text0(1), text, satz.Name.text());
        Textfeld::Text_setzen(w->Text0(2), satz.Amt.getrimmt());
    } else if (gelaufen) {
        Textfeld::Text_setzen(w->Text0(2), QString());
    }
}

// A list's pick into a field of this window, given the focus as the program gives it: the picked
// text selected, so that typing after a click into it replaces the pick. A list closed without a
// pick leaves the field as it was, and the clerk comes back to it as he left it.
void uebernehmen(QWidget* f, const QString& ergebnis)
{
    if (ergebnis.isEmpty()) {
        if (f->isEnabled()) f->setFocus();
        return;
    }
    Textfeld::Text_setzen(f, ergebnis.trimmed());
    Formular::Fokus_geben(f);
}

} // namespace

void Vorgaenge::Text12_Change(int seite, int i)
{
    using namespace Module1;
    if (Maske_fuellen) return;
    // The operator's remark is edited where it is clicked, as every remark: it never starts a
    // look-up and never moves the caret.
    if (seite == 1 && i == 15) return;
    QWidget* f = feld(seite, i);
    const QString text = Textfeld::Text(f);
    if (text.trimmed().isEmpty() || Auto_Texteingabe == 0) return;
    const int laenge = text.size();
    Maske_fuellen = true;

    if (seite == 1 && i == 5) {
        Strassen_Satz.PLZ = muster(text);
        if (gefunden(Strassen::Suchen_PLZ(Strassen_Satz))) {
            Textfeld::Text_setzen(Text1(5), Strassen_Satz.PLZ.text());
            Textfeld::Text_setzen(Text1(6), Strassen_Satz.Ort.getrimmt());
        }
    } else if ((seite == 1 && i == 6) || (seite == 2 && i == 0)) {
        Strassen_Satz.Ort = muster(text);
        if (gefunden(Strassen::Suchen_Ort(Strassen_Satz)))
            Textfeld::Ergaenzen(f, text, Strassen_Satz.Ort.text());
    } else if ((seite == 1 && i == 7) || (seite == 2 && i == 1)) {
        Strassen_Satz.StrName = muster(text);
        Strassen_Satz.Ort = Hochkomma_ersetzen(Textfeld::Text(seite == 1 ? Text1(6) : Text2(0)));
        if (gefunden(Strassen::Suchen_StrName(Strassen_Satz))) Textfeld::Ergaenzen(f, text, Strassen_Satz.StrName.text());
    } else if (seite == 2 && i == 5) {
        Betreiber_Satz.Gemarkung = muster(text);
        if (gefunden(Betriebsdaten::Suchen_Gemarkung(Betreiber_Satz))) Textfeld::Ergaenzen(f, text, Betreiber_Satz.Gemarkung.text());
    } else if (seite == 1 && i == 0) {
        WZ::Satz_Wirtschaftszweig satz;
        satz.WZ = muster(text);
        if (gefunden(WZ::Suchen_WZ(satz))) Textfeld::Ergaenzen(f, text, satz.WZ.text());
    } else if (seite == 1 && i == 1) {
        katalog_ergaenzen(f, text, Anrede::Suchen_Anrede);
    } else if (seite == 1 && i == 2) {
        katalog_ergaenzen(f, text, Titel::Suchen_Titel);
    } else if (seite == 2 && i == 8) {
        katalog_ergaenzen(f, text, WSG::Suchen_WSG);
    } else if (seite == 2 && i == 9) {
        katalog_ergaenzen(f, text, WSZ::Suchen_WSZ);
    } else if (seite == 2 && i == 10) {
        katalog_ergaenzen(f, text, Zustaendig::Suchen_Zustaendig);
    }

    f->setFocus();
    Maske_fuellen = false;
    Textfeld::Markieren(f, laenge);
}

void Vorgaenge::Text0_Change(int i)
{
    using namespace Module1;
    if (Maske_fuellen) return;
    QWidget* f = Text0(i);
    const QString text = Textfeld::Text(f);
    // Town and clerk complete while a clerk is shown or the option asks for it.
    if (!text.trimmed().isEmpty() && (!Textfeld::Text(Text0(1)).trimmed().isEmpty() || Auto_Texteingabe != 0)) {
        const int laenge = text.size();
        Maske_fuellen = true;
        if (i == 0) {
            Stadt_Satz.Stadt = muster(text);
            if (gefunden(Staedte::Suchen_Stadt(Stadt_Satz))) Textfeld::Ergaenzen(Text0(0), text, Stadt_Satz.Stadt.text());
        }
        if (i == 1) sb_ergaenzen(this, text);
        f->setFocus();
        Maske_fuellen = false;
        Textfeld::Markieren(f, laenge);
    }
    // Whatever the town field now names gives a new case its file number, completed or not.
    if (i == 0) Aktenzeichen_zeigen();
}

void Vorgaenge::Text0_LostFocus(int i)
{
    if (Maske_fuellen) return;
    QWidget* f = Text0(i);
    const QString text = Textfeld::Text(f);
    if (text.trimmed().isEmpty()) return;
    const int laenge = text.size();
    Maske_fuellen = true;
    // Leaving the clerk field completes the clerk whatever the type-ahead option says.
    if (i == 1) sb_ergaenzen(this, text);
    Maske_fuellen = false;
    Textfeld::Markieren(f, laenge);
}

bool Vorgaenge::Kopfstadt_lesen(std::optional<Staedte::Satz_Staedte>& stadt) const
{
    return Staedte::Stadt_lesen(Textfeld::Text(Text0(0)), az_wert_, stadt);
}

std::optional<bool> Vorgaenge::Kopfstadt_pruefen(const QString& titel)
{
    const QString stadt = Textfeld::Text(Text0(0)).trimmed();
    if (!geladen_.AZ.isEmpty() || stadt.isEmpty()) return true;
    std::optional<Staedte::Satz_Staedte> gewaehlt;
    if (!Kopfstadt_lesen(gewaehlt)) return std::nullopt;
    Aktenzeichen_zeigen(gewaehlt);
    if (gewaehlt) return true;
    Module1::Meldung_anzeigen(Staedte::Unbekannt_Text(stadt), 16, QStringLiteral("Eingabe ") + titel, 0);
    Fehlerfeld_zeigen(0, Text0(0));
    return false;
}

void Vorgaenge::Aktenzeichen_zeigen()
{
    // The key labels show what is loaded: a town typed over a loaded case moves no case.
    if (!geladen_.AZ.isEmpty()) {
        if (const QString az = Schluessel::AZ_als_Zahl(geladen_.AZ); az_wert_ != az) LabelAZ()->setText(az);
        return;
    }
    std::optional<Staedte::Satz_Staedte> stadt;
    // A look-up that failed shows no file number; the save reads the town again and says why.
    if (!Kopfstadt_lesen(stadt)) Module1::DB_Fehler_verwerfen();
    Aktenzeichen_zeigen(stadt);
}

void Vorgaenge::Aktenzeichen_zeigen(const std::optional<Staedte::Satz_Staedte>& stadt)
{
    if (const QString az = stadt ? Schluessel::AZ_als_Zahl(stadt->AZ.text()) : QString(); az_wert_ != az) LabelAZ()->setText(az);
    // No town, no case: the number goes with it.
    if (Textfeld::Text(Text0(0)).trimmed().isEmpty()) LabelNr()->clear();
}

void Vorgaenge::Text1_LostFocus(int i)
{
    // The remark is the page's last field: the focus wraps to its first, unless the clerk
    // clicked into another field.
    if (i == 15 && verlassen_durch_ != Qt::MouseFocusReason) Text1(0)->setFocus();
}

void Vorgaenge::Text2_LostFocus(int i)
{
    if ((i == 3 || i == 4 || i == 6) && !Zahlfeld_pruefen(i)) {
        Fokus_spaeter(Text2(i), 0);
        return;
    }
    if (i == 3) Rechtswert_pruefen();
    else if (i == 4) Hochwert_pruefen();
}

// ---- Selection lists ----

void Vorgaenge::F4_Fenster0_Click(int i)
{
    // The town button begins a new case: pending changes are offered, then everything goes.
    if (i == 0 && !Maske_loeschen(2)) return;
    Auswahl_0(i, false);
}

void Vorgaenge::F4_Fenster1_Click(int i) { Auswahl_1(i); }

void Vorgaenge::F4_Fenster2_Click(int i) { Auswahl_2(i); }

void Vorgaenge::Auswahl_0(int i, bool)
{
    if (i == 0) {
        Auswahl_Ergebnis = Staedte::Auswahl_Staedte(this, 0);
        // The list wrote the picked town's code; a loaded case keeps its own.
        Aktenzeichen_zeigen();
    } else if (i == 1) {
        Auswahl_Ergebnis = SB::Auswahl_SB(this);
    }
}

void Vorgaenge::Auswahl_1(int i)
{
    if (i == 3) Auswahl_Ergebnis = Staedte::Auswahl_Staedte(this, 1);
    else if (i == 4) Auswahl_Ergebnis = Strassen::Auswahl_Strassen(this, 1);
    else if (i == 0) uebernehmen(Text1(0), Auswahl_Ergebnis = WZ::Auswahl_WZ(this));
    else if (i == 1) Auswahl_Ergebnis = Anrede::Auswahl_Anrede(this);
    else if (i == 2) Auswahl_Ergebnis = Titel::Auswahl_Titel(this);
}

void Vorgaenge::Auswahl_2(int i)
{
    switch (i) {
    case 0: Auswahl_Ergebnis = Staedte::Auswahl_Staedte(this, 2); break;
    case 1: Auswahl_Ergebnis = Strassen::Auswahl_Strassen(this, 2); break;
    case 2: uebernehmen(Text2(5), Auswahl_Ergebnis = Betriebsdaten::Auswahl_Gemarkung(this)); break;
    case 3: uebernehmen(Text2(8), Auswahl_Ergebnis = WSG::Auswahl_WSG(this)); break;
    case 4: uebernehmen(Text2(9), Auswahl_Ergebnis = WSZ::Auswahl_WSZ(this)); break;
    case 5: uebernehmen(Text2(10), Auswahl_Ergebnis = Zustaendig::Auswahl_Zustaendig(this)); break;
    default: break;
    }
}
