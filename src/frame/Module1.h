#pragma once
// The frame's shared values and services: settings, paths, theme, protocol, messages,
// progress, conversions, help and program start. Every window and table module calls these.
#include "platform/FixText.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QSqlError;
class QWidget;

namespace Module1 {

// ---- Command line (keys TS= LW= DB= SERV= UID= PWD= DSN= DBSQL=) ----
inline FixText<3> Laufwerk = QStringLiteral("C:\\");
inline bool Trusted_Modus = false;

// ---- Settings file "ZEL.ini", twenty lines in this order ----
inline QString DB_Name;
inline QString DB_Server;
inline QString DB_Benutzer;
inline QString DB_Passwort;
inline QString DB_DSN;
inline QString DB2_Datei;
inline FixText<15> AZ_Praefix;
inline FixText<15> Format_AZ;
inline FixText<10> Format_Nr;
inline QString Pfad_Office;
inline QString Pfad_Browser;
inline QString Standard_URL;
inline int16_t GIS_System = 0;
inline int16_t DB_Typ = 0;
inline QString DB_Schema;
inline QString Thema_Name = QStringLiteral("Standard");
inline int16_t Auto_Texteingabe = 0;
inline FixText<25> SB_Vorgabe;
inline int16_t Bezugssystem = 0;
inline int16_t WVL_Datum_aktualisieren = 0;

// Run-only option of the options window.
inline int16_t Suche_ohne_Stillgelegte = 0;

// ---- Server options read at start-up ----
inline int16_t lfdNr_je_Stadt = 0;
inline int16_t Nur_Lesen = 0;

// ---- Paths (native separators) ----
inline QString Pfad_Programm;      // the program's folder
inline QString Pfad_Daten;
inline QString Pfad_Protokoll;
inline QString Pfad_Themen;        // ends with a separator
inline QString Pfad_Serienbriefe;
inline QString Pfad_Auswertungen;
inline QString Pfad_Export;        // table text files are Pfad_Export + name + ".txt"
inline QString Hilfe_Datei;
inline QString Pfad_Datei;         // file of the running export or import, or a command
inline QString Pfad_Word;

// ---- Colour theme ----
inline int32_t Farbe_Maske = static_cast<int32_t>(0x8000000Fu);
inline int32_t Farbe_Combo = 0xFFFFFF;
inline int32_t Farbe_Font = 0;
inline int16_t Farbe_Reiter = -1;

// ---- Protocol and database errors ----
inline int16_t Fehler_Zaehler = 0;
// Counts failures in Fehler_Zaehler: the one place it is raised, so that a long run of
// failures stays at the largest count instead of turning negative. The new count.
inline int16_t Fehler_zaehlen(int n = 1)
{
    const int z = Fehler_Zaehler + (n > 0 ? n : 0);
    Fehler_Zaehler = static_cast<int16_t>(z > INT16_MAX ? INT16_MAX : z);
    return Fehler_Zaehler;
}
inline QString DB_Fehlertext;
inline QString Protokoll_Zeile;
inline int16_t Debug_Modus = 0;

// ---- Messages ----
inline QString Meldung_Text;
inline QString Meldung_Titel;
inline int16_t Meldung_Stil = 0;
inline int16_t Meldung_Antwort = 0;
// True when the last message was closed by Esc or its close box rather than by a button:
// a question closed that way is no answer at all.
inline bool Meldung_geschlossen = false;
inline FixText<25> Meldung_Eingabe;

// ---- Progress ----
inline std::vector<int16_t> Balken_Abschnitte;
inline int16_t Balken_Abschnitt = 0;
inline int16_t Balken_Abschnitt_Letzter = -1;
inline int16_t Abbruch = 0;          // -1 when Esc was pressed in the progress window
// > 0 while a job lets the program's events run between its steps (Ereignisse_im_Lauf).
inline int Ereignisse_im_Lauf_Tiefe = 0;
inline int32_t Import_Satz_Nr = 0;
inline int32_t Ausgabe_Zeile = 0;

// ---- Help and program start ----
inline int32_t Hilfe_Kontext = 0;
inline int32_t Programm_Task = 0;
inline QString EMail_Parameter;

// The program's own web address, used when Standard_URL is blank.
inline const QString Hersteller_URL = QStringLiteral("https://www.veltrana.de/");

// Resets every value above to its start value (program start and the test fixture).
void Werte_zuruecksetzen();

// ---- Start-up ----
void Kommandozeile_lesen(const QString& befehlszeile);
void Pfade_festlegen();
void Verzeichnisse_anlegen();

// ---- Settings file ----
void INI_lesen();
bool INI_schreiben();
QString INI_Pfad();

// ---- Themes ----
void Thema_laden();
void Thema_speichern();
// Applies the theme to one window (the shared body of every Form_Optionen).
void Thema_anwenden(QWidget* fenster);
// Called by Thema_laden with the main window's new picture path ("" = built-in picture).
inline std::function<void(const QString&)> Hauptfenster_Bild_setzen;

// ---- Protocol and error report ----
void Protokoll_schreiben(int16_t modus, const QString& text);
// Lines at the end of the protocol file, or (anhaengen false) as its whole new content.
void Protokoll_Zeilen(const QStringList& zeilen, bool anhaengen);
// While one lives, the protocol file stays open between lines: an action that writes many
// lines opens it once. Each line still reaches the file when it is written.
class Protokoll_Sitzung {
public:
    Protokoll_Sitzung();
    ~Protokoll_Sitzung();
    Protokoll_Sitzung(const Protokoll_Sitzung&) = delete;
    Protokoll_Sitzung& operator=(const Protokoll_Sitzung&) = delete;
};
void DB_Fehler_melden(int16_t anzeigen);
// The database layer hands every failed statement's error here; DB_Fehler_melden collects them.
void DB_Fehler_merken(const QSqlError& fehler);
// A failure that is not the database's goes through the same collector, so that the report
// and the protocol line name it.
void Fehler_merken(const QString& text);
void DB_Fehler_verwerfen();

// ---- Message dialog ----
// Returns 6, 7 or 3 for the clicked button; 0 when nothing was shown.
int16_t Meldung_anzeigen(const QString& text, int16_t stil, const QString& titel, int16_t hoehe = 0);
// Test seam: when set, it answers in place of the window. Arguments: text (trimmed), style,
// title; it returns the button and may fill the input text of style 256.
using Antworter = std::function<int16_t(const QString& text, int16_t stil, const QString& titel, QString& eingabe)>;
void Antworter_setzen(Antworter a);
// What of the program holds the database file now (a statement begun and not ended, an open
// transaction), empty when nothing does; the database layer hands it in. While the file is held,
// every other program's write waits: a message with one button that comes meanwhile is shown once
// the reading or the transaction has ended, not in the middle of it.
void Halter_setzen(std::function<QString()> halter);
QString Register_gehalten();
// Shows the messages that waited for the database file, once nothing holds it. The database layer
// calls it where a reading or a transaction ends; a later message or modal window shows them first.
void Meldungen_nachholen();
// The texts of the messages that wait for the database file, in the order they came.
QStringList Meldungen_wartend();
// Messages drop what still waits (the fixture's reset).
void Meldungen_verwerfen();

// ---- Progress window ----
void Balken_oeffnen(int32_t anzahl, QString& name, QString& einheit);
void Balken_oeffnen(int32_t anzahl, const QString& name);
void Balken_weiter(const QString& name);
void Balken_schliessen();
// The cancel question of long jobs: when Abbruch is set, asks Meldung_Titel + " abbrechen ?",
// clears Abbruch and answers true when the user confirmed.
bool Abbruch_bestaetigt();
// A job's pause between two steps: its bar is painted and Esc reaches it. Whatever another
// window does meanwhile runs inside this call; the database refuses its writes while the job
// holds a transaction, so that a later cancel cannot take back what that window said it saved.
// nur_gesendete delivers only the events posted within the program.
void Ereignisse_im_Lauf(bool nur_gesendete = false);
void Fortschritt_setzen(QWidget* fenster, int16_t modus, int32_t max);

// ---- Conversions and input checks ----
// Removes blanks at both ends; tabs and line breaks stay, as the register's trimming does.
QString Leerzeichen_trimmen(const QString& text);
QString Hochkomma_ersetzen(const QString& text);
// Each apostrophe as "´", nothing trimmed.
QString Hochkomma_tauschen(const QString& text);
QString Zeilenumbruch_entfernen(const QString& text);
QString Datum_pruefen(const QString& eingabe, const QString& titel);
bool Zahl_pruefen(const QString& text, const QString& feldname);
bool Ziffern_pruefen(const QString& text, const QString& feldname);
void Text_markieren(QLineEdit* feld, int start = 0);
// A number in the German form the user sees ("1.234,50" is 1234.5); nullopt when it is none.
std::optional<double> Zahl_lesen(const QString& text);
// Leading numeric part of a text, 0 when there is none (import fields, option values).
double Zahl_Anfang(const QString& text);

// ---- Help, program start, mail, files ----
void Hilfe_anzeigen(QWidget* fenster);
bool Programm_starten(const QString& programm, const QString& datei);
void EMail_senden(QWidget* fenster, const QString& adresse, const QString& betreff, const QString& text);
void Parameter_anhaengen(QString& parameter, const QString& eintrag);
// Opens the workbook name + ".xlsx" (name takes the extension); false when no program opened it.
bool Excel_oeffnen(QString& name);
bool Datei_vorhanden(const QString& pfad);

// ---- Windows ----
// Closes every window of the program but ausser; false when one refused (unsaved changes).
bool Alle_Fenster_entladen(QWidget* ausser = nullptr);

} // namespace Module1

// Conversions that the register keeps under the inspection module's name.
namespace Ueberpruefung {
QString Text_bereinigen(const QString& text);
QString Datum_anzeigen(const QString& wert);
// A date as dd.mm.yyyy, the year with four digits.
QString Datum_Text(const QDate& datum);
// A date for a statement, in the form of the connected database type (ISO for the
// embedded database, dd.mm.yyyy otherwise); "01.01.1900" stands for no date.
QString Datum_SQL(const QString& text);
// Reads a date in the forms dd.mm.yyyy, d.m.yy, yyyy-mm-dd (with optional time).
std::optional<QDate> Datum_lesen(const QString& text);
} // namespace Ueberpruefung
