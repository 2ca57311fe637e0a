/*
 * Keeps one default and one current printer for the whole program and turns them into prepared
 * QPrinter objects. The printer list, the print dialog and the default/current state sit in
 * function-local statics shared by the functions below. Functions that need the default or current
 * printer first trigger a one-time read of the system default. For a list print, each copy gets a
 * fresh printer set up by the caller's function, then the grid prints on it while a progress
 * dialog can stop the run.
 */
#include "printing/Drucker.h"

#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Tabelle.h"

#include <QApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <algorithm>

namespace Drucker {

namespace {

Druckerliste& liste()
{
    static Druckerliste l;
    return l;
}

Druckdialog& dialog()
{
    static Druckdialog d;
    return d;
}

// standard and aktuell are separate: Drucker_waehlen moves only aktuell, which holds the bare
// device name without driver and port.
struct Zustand {
    bool gelesen = false;
    QString standard;   // "device,driver,port"
    QString aktuell;
};

Zustand& zustand()
{
    static Zustand z;
    return z;
}

// The system's default is read once, when the program first asks for a printer.
void system_standard_lesen()
{
    Zustand& z = zustand();
    if (z.gelesen) return;
    // Set before the lookup, so a system without a default printer is not asked again either.
    z.gelesen = true;
    const QString name = QPrinterInfo::defaultPrinterName();
    if (name.isEmpty()) return;
    for (const Geraet& g : Installierte_Drucker())
        if (g.name == name) {
            z.standard = g.name + QLatin1Char(',') + g.treiber + QLatin1Char(',') + g.port;
            break;
        }
    // A default missing from the list still gets a splittable value: "Laser" becomes "Laser,,",
    // with empty driver and port.
    if (z.standard.isEmpty()) z.standard = name + QStringLiteral(",,");
    z.aktuell = name;
}

} // namespace

// Has no effect on a default already read; to influence it, set the list after Werte_zuruecksetzen
// and before the first query. An empty function brings back the system's list.
void Druckerliste_setzen(Druckerliste l) { liste() = std::move(l); }

std::vector<Geraet> Installierte_Drucker()
{
    if (liste()) return liste()();
    std::vector<Geraet> v;
    for (const QPrinterInfo& i : QPrinterInfo::availablePrinters())
        v.push_back({i.printerName(), i.makeAndModel(), i.location()});
    return v;
}

void Standardwert_setzen(const QString& wert)
{
    // Keeps the later system read from overwriting the value set here.
    zustand().gelesen = true;
    zustand().standard = wert;
}

QString Standardwert()
{
    system_standard_lesen();
    return zustand().standard;
}

void Standard_Drucker_lesen(QString& name, QString& treiber, QString& port)
{
    const QString wert = Standardwert();
    name.clear();
    treiber.clear();
    port.clear();
    if (wert.isEmpty()) return;
    const qsizetype erstes = wert.indexOf(QLatin1Char(','));
    if (erstes < 0) {
        name = wert;
        return;
    }
    name = wert.left(erstes);
    const qsizetype zweites = wert.indexOf(QLatin1Char(','), erstes + 1);
    if (zweites < 0) {
        treiber = wert.mid(erstes + 1);
        return;
    }
    // For "A,B,C" the commas are at 1 and 3: the driver is mid(2, 1) = "B", the port mid(4) = "C".
    // Further commas stay in the port.
    treiber = wert.mid(erstes + 1, zweites - erstes - 1);
    port = wert.mid(zweites + 1);
}

QString Aktueller_Drucker()
{
    system_standard_lesen();
    return zustand().aktuell;
}

void Drucker_waehlen(const QString& name)
{
    system_standard_lesen();
    for (const Geraet& g : Installierte_Drucker())
        if (g.name == name) {
            zustand().aktuell = g.name;
            return;
        }
}

// fehlercode is written only on failure; on success it keeps the caller's value.
bool Standard_setzen(const QString& name, int& fehlercode)
{
    system_standard_lesen();
    for (const Geraet& g : Installierte_Drucker()) {
        if (g.name != name) continue;
        zustand().standard = g.name + QLatin1Char(',') + g.treiber + QLatin1Char(',') + g.port;
        if (zustand().aktuell != g.name) Drucker_waehlen(g.name);
        return true;
    }
    // The number the system gives for a printer name it does not know.
    fehlercode = 1801;
    return false;
}

void Einrichten(QPrinter& drucker)
{
    const QString name = Aktueller_Drucker();
    // A chosen file wins over the current printer. With neither set, the QPrinter keeps the
    // printer it was constructed with.
    if (!Druck_Datei.isEmpty()) {
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(Druck_Datei);
    } else if (!name.isEmpty()) {
        drucker.setPrinterName(name);
    }
    Plattform::Drucker_einrichten(drucker);
}

void Druckdialog_setzen(Druckdialog d) { dialog() = std::move(d); }

bool Druckdialog_zeigen(QPrinter& drucker, int& kopien)
{
    if (dialog()) return dialog()(drucker, kopien);
    drucker.setCopyCount(1);
    QPrintDialog d(&drucker);
    if (Module1::Dialog_ausfuehren(&d) != QDialog::Accepted) return false;
    kopien = drucker.copyCount();
    return true;
}

// The copy count is left out on purpose of the transfer: Liste_drucken already runs one job per
// copy, so 3 copies carried over as well could give 9.
void Wahl_uebernehmen(QPrinter& ziel, const QPrinter& wahl)
{
    if (ziel.outputFileName().isEmpty()) {
        ziel.setOutputFormat(wahl.outputFormat());
        ziel.setOutputFileName(wahl.outputFileName());
        if (wahl.outputFormat() == QPrinter::NativeFormat) ziel.setPrinterName(wahl.printerName());
    }
    ziel.setPageLayout(wahl.pageLayout());
    ziel.setColorMode(wahl.colorMode());
    ziel.setDuplex(wahl.duplex());
    ziel.setPrintRange(wahl.printRange());
    ziel.setFromTo(wahl.fromPage(), wahl.toPage());
}

bool Liste_drucken(QWidget* fenster, const Plattform::Tabelle& grid, Plattform::Druckkopf kopf, int kopien,
                   const std::function<void(QPrinter&)>& einrichten)
{
    QProgressDialog frage(QStringLiteral("Ausgabe Abbrechen ?"), QStringLiteral("Abbrechen"), 0, 1, fenster);
    frage.setObjectName(QStringLiteral("Ausgabe_Abbrechen"));
    frage.setWindowTitle(QStringLiteral("Veltrana"));
    frage.setWindowModality(Qt::WindowModal);
    frage.setMinimumDuration(0);
    frage.setAutoReset(false);
    frage.setAutoClose(false);
    kopf.weiter = [&frage](int seite, int letzte) {
        frage.setMaximum(std::max(1, letzte));
        // Counts finished pages: while page 3 of 5 is in hand, the bar shows 2.
        frage.setValue(seite - 1);
        Module1::Ereignisse_im_Lauf();
        return !frage.wasCanceled();
    };
    for (int i = 0; i < kopien && !frage.wasCanceled(); ++i) {
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setDocName(QStringLiteral("Veltrana"));
        einrichten(drucker);
        // A cancelled copy may yield no pages without being a failure; the loop condition then
        // ends the run, and the result is still true.
        if (grid.drucken(drucker, kopf) > 0 || frage.wasCanceled()) continue;
        frage.close();
        Module1::Meldung_anzeigen(QStringLiteral("Drucken fehlgeschlagen !"), 64, fenster ? fenster->windowTitle() : QString());
        return false;
    }
    return true;
}

void Werte_zuruecksetzen()
{
    Druck_bestaetigt = false;
    Druck_Anzahl = 1;
    Druck_Seite_von = 0;
    Druck_Seite_bis = 0;
    Standard_Drucker_Name.clear();
    Druck_Datei.clear();
    // Clears gelesen too, so the next query reads the system default anew.
    zustand() = {};
    liste() = {};
    dialog() = {};
}

} // namespace Drucker
