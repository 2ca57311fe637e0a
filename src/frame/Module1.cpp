/*
 * Puts the frame's shared values back to their start state by plain assignment. Collected database
 * errors and waiting messages sit in lists private to other files, so they are dropped through
 * those files' functions. Settings loaded before the call are lost.
 */
#include "frame/Einstellungen.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

namespace Module1 {

// The values repeat the initialisers in Module1.h, so a changed default has to be changed in both
// places.
void Werte_zuruecksetzen()
{
    Laufwerk = QStringLiteral("C:\\");
    Trusted_Modus = false;

    DB_Name.clear();
    DB_Name_aus_INI = false;
    DB_Server.clear();
    DB_Benutzer.clear();
    DB_Passwort.clear();
    DB_DSN.clear();
    DB2_Datei.clear();
    AZ_Praefix = QString();
    Format_AZ = QString();
    Format_Nr = QString();
    Pfad_Office.clear();
    Pfad_Browser.clear();
    Standard_URL.clear();
    GIS_System = 0;
    DB_Typ = 0;
    DB_Schema.clear();
    Thema_Name = QStringLiteral("Standard");
    Auto_Texteingabe = 0;
    SB_Vorgabe = QString();
    Bezugssystem = 0;
    WVL_Datum_aktualisieren = 0;
    Suche_ohne_Stillgelegte = 0;

    lfdNr_je_Stadt = 0;
    Nur_Lesen = 0;

    Pfad_Daten.clear();
    Pfad_Protokoll.clear();
    Pfad_Themen.clear();
    Pfad_Serienbriefe.clear();
    Pfad_Auswertungen.clear();
    Pfad_Export.clear();
    Hilfe_Datei.clear();
    Pfad_Datei.clear();
    Pfad_Word.clear();

    // 0x8000000F is above INT32_MAX; the cast stores it as -2147483633.
    Farbe_Maske = static_cast<int32_t>(0x8000000Fu);
    Farbe_Combo = 0xFFFFFF;
    Farbe_Font = 0;
    Farbe_Reiter = -1;

    // Assigned directly, since Fehler_zaehlen can only raise the count.
    Fehler_Zaehler = 0;
    DB_Fehlertext.clear();
    // Otherwise the next DB_Fehler_melden would report errors collected before the reset.
    DB_Fehler_verwerfen();
    Protokoll_Zeile.clear();
    Debug_Modus = 0;

    Meldung_Text.clear();
    Meldung_Titel.clear();
    Meldung_Stil = 0;
    Meldung_geschlossen = false;
    // Also deletes the windows of Hinweis_zeigen that still stand.
    Meldungen_verwerfen();
    Meldung_Antwort = 0;
    Meldung_Eingabe = QString();

    Balken_Abschnitte.clear();
    Balken_Abschnitt = 0;
    Balken_Abschnitt_Letzter = -1;
    Abbruch = 0;
    Ereignisse_im_Lauf_Tiefe = 0;
    Lauf_zuruecksetzen();
    Import_Satz_Nr = 0;
    Ausgabe_Zeile = 0;

    Hilfe_Kontext = 0;
    Programm_Task = 0;
    EMail_Parameter.clear();
}

} // namespace Module1
