// The follow-up window's printing and spreadsheet file, and the inspection window's form letter:
// services of windows that stand above them, plugged in here.
#include "follow_up/SerienBrief.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Module1.h"
#include "inspections/frmPruefung_Serienbrief.h"
#include "printing/Arbeitsmappe.h"
#include "printing/Drucker.h"
#include "printing/frmDrucker.h"

#include <QApplication>
#include <QPrinter>
#include <QProgressDialog>
#include <algorithm>

namespace {

// Prints the list on the printer given, each copy a print job of its own. While it prints, the
// question "Ausgabe Abbrechen ?" lets the clerk stop it; a printer that does not start is
// reported.
void drucken(QWidget* fenster, const Plattform::Tabelle& grid, Plattform::Druckkopf kopf, QPrinter& drucker, int kopien)
{
    drucker.setDocName(QStringLiteral("Veltrana"));
    QProgressDialog frage(QStringLiteral("Ausgabe Abbrechen ?"), QStringLiteral("Abbrechen"), 0, 1, fenster);
    frage.setObjectName(QStringLiteral("Ausgabe_Abbrechen"));
    frage.setWindowTitle(QStringLiteral("Veltrana"));
    frage.setWindowModality(Qt::WindowModal);
    frage.setMinimumDuration(0);
    frage.setAutoReset(false);
    frage.setAutoClose(false);
    kopf.weiter = [&frage](int seite, int letzte) {
        frage.setMaximum(std::max(1, letzte));
        frage.setValue(seite - 1);
        QApplication::processEvents();
        return !frage.wasCanceled();
    };
    for (int i = 0; i < kopien && !frage.wasCanceled(); ++i) {
        if (grid.drucken(drucker, kopf) > 0 || frage.wasCanceled()) continue;
        frage.close();
        Module1::Meldung_anzeigen(QStringLiteral("Drucken fehlgeschlagen !"), 64, fenster ? fenster->windowTitle() : QString());
        return;
    }
}

const bool eingetragen = [] {
    Wiedervorlage_Dienste::Drucken = [](QWidget* fenster, const Plattform::Tabelle& grid, const Plattform::Druckkopf& kopf) {
        if (Module1::Thema_Name != QLatin1String("Standard")) {
            frmDrucker::Instanz()->Anzeigen();
            if (Drucker::Druck_bestaetigt) {
                QPrinter drucker(QPrinter::HighResolution);
                Drucker::Einrichten(drucker);
                drucken(fenster, grid, kopf, drucker, std::max<int>(1, Drucker::Druck_Anzahl));
            }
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
        drucker.setCopyCount(1);
        drucken(fenster, grid, kopf, drucker, Drucker::Druck_Anzahl);
    };
    Wiedervorlage_Dienste::Arbeitsmappe_speichern = Arbeitsmappe::Tabelle_speichern;
    Wiedervorlage_Dienste::Arbeitsmappe_fehler = Arbeitsmappe::Fehlermeldung;
    frmPruefung_Serienbrief::Starten = [](const frmPruefung_Serienbrief::Brief& b, const QString& titel) {
        SerienBrief::Pruefung_Serienbrief(b, titel);
    };
    return true;
}();

} // namespace
