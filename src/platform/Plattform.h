#pragma once
// Desktop services the program needs: beep, user name, program start, file tests,
// system colours. Program and URL start go through replaceable hooks so tests can record them.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

class QCalendarWidget;
class QWidget;

namespace Plattform {

// Called first in main: freed memory stays with the program for the next list instead of going
// back to the system, since a list of 100,000 rows filled again on fresh pages waits mostly for
// the system to hand them out.
void Speicher_einrichten();
// At the start: a write past the system's limit on a file's size fails with an error ("File too
// large") that the write reports, as a full disk does, instead of ending the program by a signal.
void Dateigrenze_als_Fehler();
// After a bulk job: the heap's free pages go back to the system, so that the program at rest
// holds no more than it uses; a list filled afterwards gets its pages anew.
void Speicher_zurueckgeben();
// A large buffer about to be filled: where the system offers it, backed by large pages, so that
// filling it does not wait for the system to hand out every few kilobytes on their own.
void Grosse_Seiten(void* anfang, size_t laenge);

void Signalton();

// The operating-system account that runs the program.
QString Benutzername();

bool Datei_oder_Ordner_vorhanden(const QString& pfad);

// Starts a program with an argument list (never through a shell). Returns the process id,
// or 0 when the program could not be started.
using Starter = std::function<qint64(const QString& programm, const QStringList& argumente)>;
qint64 Programm_starten(const QString& programm, const QStringList& argumente);
void Starter_setzen(Starter s);      // empty function restores the real start

// Opens a URL (mailto:, file:) with the desktop's handler.
using UrlOeffner = std::function<bool(const QString& url)>;
bool Url_oeffnen(const QString& url);
void UrlOeffner_setzen(UrlOeffner o);

// The platform's word processor executable name, appended to the Office folder.
QString Textverarbeitung_Programmname();
// The spreadsheet and database programs in the office folder.
QString Tabellenkalkulation_Programmname();
QString Datenbank_Programmname();

// Windows colour value: &H00BBGGRR, or &H80000000 + system colour index.
QColor Farbe(qint32 wert);
qint32 Farbwert(const QColor& farbe);
constexpr qint32 System_Farbe(int index) { return static_cast<qint32>(0x80000000u | static_cast<unsigned>(index)); }
inline constexpr qint32 Farbe_Schaltflaeche = System_Farbe(0x0F);   // button face
inline constexpr qint32 Farbe_Arbeitsbereich = System_Farbe(0x0C);  // application workspace

// The busy pointer for the length of a job, where a window system is there to show it.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
private:
    bool an_;
};

// Window layouts are declared in twips for a small design font. Pixels per twip follow the
// desktop's normal font: the screen's dots per inch, grown where the desktop font is taller or
// wider than the design font, so that captions in that font fit where the layout put them.
// Fixed at the first use once the application runs.
int Pixel(int twips);

// The pop-up calendar "MonthView1" of a window's date fields: German names, no week numbers,
// hidden until a date field asks for it.
QCalendarWidget* Kalender(QWidget* fenster);

// The point size at which to draw a font declared in a layout: the design's normal size becomes
// the desktop's normal size, larger ones grow alike, and none is drawn smaller than the desktop's.
inline constexpr double Entwurf_Schriftgrad = 8.25;
double Schriftgrad(double deklariert);

// Roots of the file system, which the file picker offers as its drives.
QStringList Laufwerke();

} // namespace Plattform
