#pragma once
// The printers as the program sees them, the shared results of the printer choice, and the
// print utilities of the printing windows. The program keeps a default printer of its own
// (the value "device,driver,port"), read from the system's default at first use; choosing a
// printer here never changes the system's setting.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class QPrinter;
class QWidget;
namespace Plattform {
class Tabelle;
struct Druckkopf;
}

namespace Drucker {

// ---- Results of the printer choice window, read by its callers ----
inline bool Druck_bestaetigt = false;
inline int16_t Druck_Anzahl = 1;
inline int16_t Druck_Seite_von = 0;
inline int16_t Druck_Seite_bis = 0;
inline QString Standard_Drucker_Name;
// The file a print goes to when the printer choice took its file entry; empty for a printer.
inline QString Druck_Datei;

// ---- The printers ----
// An installed printer: its device name and the driver and port the default value carries.
struct Geraet {
    QString name;
    QString treiber;
    QString port;
};
// The installed printers in the system's order. Tests put their own list in place.
using Druckerliste = std::function<std::vector<Geraet>()>;
void Druckerliste_setzen(Druckerliste liste);
std::vector<Geraet> Installierte_Drucker();

// The program's default-printer value: device name, driver and port joined by ",".
void Standardwert_setzen(const QString& wert);
QString Standardwert();

// Splits the default-printer value into name, driver and port (empty when nothing is set).
void Standard_Drucker_lesen(QString& name, QString& treiber, QString& port);

// The printer the program's own prints go to (initially the default printer).
QString Aktueller_Drucker();
// Makes the installed printer whose name equals name exactly the current printer; no match
// leaves it as it was.
void Drucker_waehlen(const QString& name);
// Makes the named printer the program's default and current printer. False when no installed
// printer has that name (fehlercode then holds the reason's number).
bool Standard_setzen(const QString& name, int& fehlercode);

// Prepares a printer for a print to the current printer, or to Druck_Datei as a PDF file when
// that is set (tests redirect it to a file).
void Einrichten(QPrinter& drucker);

// The print dialog of the theme "Standard": true when the user confirmed; kopien takes the
// number of copies asked for. Tests put their own answer in place.
using Druckdialog = std::function<bool(QPrinter& drucker, int& kopien)>;
void Druckdialog_setzen(Druckdialog dialog);
bool Druckdialog_zeigen(QPrinter& drucker, int& kopien);

// Gives a print job's own printer what the user chose in the system's print dialog. Where the
// printer set-up already gives each job a file of its own, that file stays.
void Wahl_uebernehmen(QPrinter& ziel, const QPrinter& wahl);

// Prints a list kopien times, each copy a job of its own on a printer that einrichten prepares.
// While it prints, the question "Ausgabe Abbrechen ?" over fenster lets the clerk stop it after
// the page in hand; a job that does not start is reported and ends the print (false).
bool Liste_drucken(QWidget* fenster, const Plattform::Tabelle& grid, Plattform::Druckkopf kopf, int kopien,
                   const std::function<void(QPrinter&)>& einrichten);

void Werte_zuruecksetzen();

} // namespace Drucker
