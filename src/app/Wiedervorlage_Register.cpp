// The follow-up window's printing and spreadsheet file, and the inspection window's form letter:
// services of windows that stand above them, plugged in here.
#include "follow_up/SerienBrief.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Module1.h"
#include "inspections/frmPruefung_Serienbrief.h"
#include "printing/Arbeitsmappe.h"
#include "printing/Drucker.h"
#include "printing/frmDrucker.h"

#include <QPrinter>
#include <algorithm>

namespace {

const bool eingetragen = [] {
    Wiedervorlage_Dienste::Drucken = [](QWidget* fenster, const Plattform::Tabelle& grid, const Plattform::Druckkopf& kopf) {
        if (Module1::Thema_Name != QLatin1String("Standard")) {
            frmDrucker::Instanz()->Anzeigen();
            if (Drucker::Druck_bestaetigt)
                Drucker::Liste_drucken(fenster, grid, kopf, std::max<int>(1, Drucker::Druck_Anzahl), Drucker::Einrichten);
            frmDrucker::Entladen();
            return;
        }
        QPrinter drucker(QPrinter::HighResolution);
        Drucker::Einrichten(drucker);
        int kopien = 1;
        if (!Drucker::Druckdialog_zeigen(drucker, kopien)) return;
        Drucker::Druck_Anzahl = static_cast<int16_t>(kopien <= 0 ? 1 : std::min(kopien, 99));
        // The printer, file, paper and pages chosen in the dialog are those printed on; the copies
        // are printed one by one.
        Drucker::Liste_drucken(fenster, grid, kopf, Drucker::Druck_Anzahl, [&drucker](QPrinter& d) {
            Drucker::Einrichten(d);
            Drucker::Wahl_uebernehmen(d, drucker);
        });
    };
    Wiedervorlage_Dienste::Arbeitsmappe_speichern = Arbeitsmappe::Tabelle_speichern;
    Wiedervorlage_Dienste::Arbeitsmappe_fehler = Arbeitsmappe::Fehlermeldung;
    frmPruefung_Serienbrief::Starten = [](const frmPruefung_Serienbrief::Brief& b, const QString& titel) {
        SerienBrief::Pruefung_Serienbrief(b, titel);
    };
    return true;
}();

} // namespace
