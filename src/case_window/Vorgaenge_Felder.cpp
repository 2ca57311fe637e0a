// Header, operator and site fields: type-ahead from the catalogues and the stored rows,
// selection lists, and the checks on leaving a field.
#include "case_window/Vorgaenge.h"

#include "case_window/Textfeld.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"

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

} // namespace

void Vorgaenge::Text12_Change(int seite, int i)
{
    using namespace Module1;
    Daten_geaendert = true;
    if (Maske_fuellen) return;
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
            Textfeld::Text_setzen(f, seite == 1 ? Strassen_Satz.Ort.text() : Strassen_Satz.Ort.getrimmt());
    } else if ((seite == 1 && i == 7) || (seite == 2 && i == 1)) {
        Strassen_Satz.StrName = muster(text);
        Strassen_Satz.Ort = Hochkomma_ersetzen(Textfeld::Text(seite == 1 ? Text1(6) : Text2(0)));
        if (gefunden(Strassen::Suchen_StrName(Strassen_Satz))) Textfeld::Text_setzen(f, Strassen_Satz.StrName.getrimmt());
    } else if (seite == 2 && i == 5) {
        Betreiber_Satz.Gemarkung = muster(text);
        if (gefunden(Betriebsdaten::Suchen_Gemarkung(Betreiber_Satz))) Textfeld::Text_setzen(f, Betreiber_Satz.Gemarkung.getrimmt());
    }
    // Sector, salutation, title, protection areas, zones and responsible units complete from
    // their catalogues, which join with the catalogue module.

    f->setFocus();
    Maske_fuellen = false;
    Textfeld::Markieren(f, laenge);
}

void Vorgaenge::Text0_Change(int i)
{
    using namespace Module1;
    if (Maske_fuellen) return;
    if (Textfeld::Text(Text0(0)).trimmed().isEmpty()) {
        LabelAZ()->clear();
        LabelNr()->clear();
    }
    QWidget* f = Text0(i);
    const QString text = Textfeld::Text(f);
    if (text.trimmed().isEmpty()) return;
    if (Textfeld::Text(Text0(1)).trimmed().isEmpty() && Auto_Texteingabe == 0) return;
    const int laenge = text.size();
    Maske_fuellen = true;

    if (i == 0) {
        Stadt_Satz.Stadt = muster(text);
        const bool gelaufen = Staedte::Suchen_Stadt(Stadt_Satz);
        if (gefunden(gelaufen)) {
            Textfeld::Text_setzen(Text0(0), Stadt_Satz.Stadt.getrimmt());
            LabelAZ()->setText(QString::number(Stadt_Satz.AZ.getrimmt().toLongLong()));
        } else if (gelaufen) {
            LabelAZ()->clear();
        }
    }
    // The clerk completes from the clerk catalogue, which joins with the catalogue module.

    f->setFocus();
    Maske_fuellen = false;
    Textfeld::Markieren(f, laenge);
}

void Vorgaenge::Text0_LostFocus(int i)
{
    if (Maske_fuellen) return;
    if (Textfeld::Text(Text0(0)).trimmed().isEmpty()) {
        LabelAZ()->clear();
        LabelNr()->clear();
    }
    QWidget* f = Text0(i);
    const QString text = Textfeld::Text(f);
    if (text.trimmed().isEmpty()) return;
    // The clerk's completion on leaving joins with the clerk catalogue's look-up.
    Textfeld::Markieren(f, text.size());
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
    else if (i == 9 && verlassen_durch_ != Qt::MouseFocusReason) Text2(0)->setFocus();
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
    if (i == 0) Auswahl_Ergebnis = Staedte::Auswahl_Staedte(this, 0);
    // The clerk list joins with the clerk catalogue.
}

void Vorgaenge::Auswahl_1(int i)
{
    if (i == 3) Auswahl_Ergebnis = Staedte::Auswahl_Staedte(this, 1);
    else if (i == 4) Auswahl_Ergebnis = Strassen::Auswahl_Strassen(this, 1);
    // Sector, salutation and title lists join with the catalogue module.
}

void Vorgaenge::Auswahl_2(int i)
{
    switch (i) {
    case 0: Auswahl_Ergebnis = Staedte::Auswahl_Staedte(this, 2); break;
    case 1: Auswahl_Ergebnis = Strassen::Auswahl_Strassen(this, 2); break;
    case 2:
        Auswahl_Ergebnis = Betriebsdaten::Auswahl_Gemarkung(this);
        // A list closed without a pick leaves the field as it was.
        if (!Auswahl_Ergebnis.isEmpty()) Textfeld::Text_setzen(Text2(5), Auswahl_Ergebnis);
        if (Text2(5)->isEnabled()) Text2(5)->setFocus();
        break;
    default:
        // Protection areas, zones and responsible units join with the catalogue module.
        break;
    }
}
