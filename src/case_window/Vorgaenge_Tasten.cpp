// Toolbar pictures and function keys: one set of commands with their guards.
#include "case_window/Vorgaenge.h"

#include "case_window/Textfeld.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "database/Schluessel.h"
#include "platform/Registerkarte.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

int32_t ganzzahl(double wert)
{
    if (!std::isfinite(wert)) return 0;
    // Halves go to the even neighbour, as the register's conversions round.
    const double r = std::nearbyint(wert);
    if (r > INT32_MAX) return INT32_MAX;
    if (r < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(r);
}

} // namespace

// The key comes from the value the caption was given, never from the formatted caption.
QString Vorgaenge::Schluessel_AZ() const { return Schluessel::AZ_formatieren(az_wert_); }

int32_t Vorgaenge::Schluessel_Nr() const { return ganzzahl(Module1::Zahl_Anfang(nr_wert_)); }

void Vorgaenge::Vorgang_uebergeben()
{
    // The file number as the header shows it, for the preview's header; the preview reads the
    // case's rows by the key it gives back.
    Vorgang_AZ = LabelAZ()->text().trimmed();
    Vorgang_Nr = Schluessel_Nr();
    Vorgang_Nr_Anzeige = Module1::Format_Nr.leer() ? QString::number(Vorgang_Nr) : Schluessel::Nr_anzeigen(Vorgang_Nr).trimmed();
    Vorgang_Amt = Textfeld::Text(Text0(2));
    Vorgang_SB = Textfeld::Text(Text0(1));
}

void Vorgaenge::Vorgang_drucken()
{
    // The sheet of the page shown; operator and site share one.
    static const char* const Blaetter[] = {"Betreiberdaten", "Betreiberdaten", "Lagerbehälter", "Abfüllplätze",
                                           "HBV-Anlagen",    "Rohrleitungen",  "Abscheider",    "JGS-Anlagen"};
    const int tab = sstab_->Tab();
    if (tab >= 0 && tab < 8) Schluessel::Druckbild_Name = QString::fromUtf8(Blaetter[tab]);
    Fensterregister::Fenster_oder_Hinweis(QStringLiteral("Druckvorschau"), QStringLiteral("Drucken"), this);
}

void Vorgaenge::Image0_Click(int index)
{
    Vorgang_uebergeben();
    switch (index) {
    case 0:
        // Closing the window closes its frame in the main window's work area.
        Fensterregister::Schliessen(this);
        break;
    case 1:
        Module1::Hilfe_Kontext = 21;
        Module1::Hilfe_anzeigen(this);
        break;
    case 2: Vorgang_drucken(); break;
    case 3:
        if (Datenbank::Nur_Lesezugriff()) return;
        if (sstab_->Tab() < 2) Vorgang_loeschen();
        else Medium1_loeschen(sstab_->Tab());
        break;
    case 4:
        if (Datenbank::Nur_Lesezugriff()) return;
        Maske_speichern();
        break;
    case 5: {
        if (Datenbank::Nur_Lesezugriff()) return;
        const bool aus = !F4_Fenster1(0)->isHidden();
        // Read mode leaves the typed changes unsaved: they are settled first.
        if (aus && !Speicherfrage(false)) return;
        Maske_bearbeiten(aus ? 0 : -1);
        break;
    }
    case 6: Neuer_Vorgang(true); break;
    case 7: Vorgang_suchen(); break;
    case 8: {
        int16_t modus = 0;
        Maske_loeschen(modus);
        // A failed save keeps its changes marked; switching edit mode would drop the mark.
        if (Daten_geaendert) return;
        Maske_bearbeiten(-1);
        break;
    }
    default: break;
    }
}

void Vorgaenge::Neuer_Vorgang(bool bild)
{
    if (Datenbank::Nur_Lesezugriff()) return;
    if (!Maske_loeschen(1)) return;
    Maske_bearbeiten(-1);
    LabelNr()->clear();
    // The header's town gives the new case its file number, as it shows now.
    Aktenzeichen_zeigen();
    // The picture puts the clerk into the town field, its text selected for the next town.
    if (bild) Formular::Fokus_geben(Text0(0));
}

void Vorgaenge::F_Tasten(int KeyCode, int Shift)
{
    if (Shift == 0) {
        switch (KeyCode) {
        case 27: kalender_->hide(); break;
        case 112:
            Module1::Hilfe_Kontext = 21;
            Module1::Hilfe_anzeigen(this);
            break;
        case 116:
            feld_abgelehnt_ = false;
            Vorgang_suchen();
            // A refused town keeps the focus the search gave it.
            if (feld_abgelehnt_) return;
            break;
        case 117: Neuer_Vorgang(false); break;
        case 118:
            if (Datenbank::Nur_Lesezugriff()) break;
            Maske_bearbeiten(-1);
            break;
        case 119:
            if (!Bearbeiten()) return;
            if (Datenbank::Nur_Lesezugriff()) break;
            // A refused field keeps the focus the save gave it.
            if (!Maske_speichern() && feld_abgelehnt_) return;
            break;
        case 120:
            if (Datenbank::Nur_Lesezugriff()) break;
            if (sstab_->Tab() < 2) Vorgang_loeschen();
            else Medium1_loeschen(sstab_->Tab());
            break;
        case 121:
            Vorgang_uebergeben();
            Vorgang_drucken();
            // The focus goes with the preview that opened, not back to the page.
            return;
        case 122: {
            int16_t modus = 0;
            Maske_loeschen(modus);
            if (Daten_geaendert) break;
            Maske_bearbeiten(-1);
            break;
        }
        default: break;
        }
    }

    // The focus step, for every key that reached the dispatcher.
    const int tab = sstab_->Tab();
    if (tab == 0) {
        if (Text1(0)->isEnabled()) Text1(0)->setFocus();
    } else if (tab == 1) {
        if (Text2(0)->isEnabled()) Text2(0)->setFocus();
    } else if (tab >= 2 && tab <= 7) {
        Combo(tab + 1, 0)->setFocus();
    }
}
