#pragma once
// Table AbfüllplätzeMedien: the media filled at a filling station, keyed by the station's AZ,
// Nr and MediumNr and the medium's MedienNr. Record jobs, selection lists, look-ups, text file
// and conversion. The record type serves the separator media too.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace AbfuellplatzMedien {

struct Satz_Medien {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;
    int16_t MediumNr = 0;
    int16_t MedienNr = 0;
    FixText<50> MedienInhalt;
    FixText<25> WGK;
};

// The table's 7 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
QStringList Felder(const Satz_Medien& satz);
void Satz_fuellen(Satz_Medien& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Medien& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_Medien& satz, const Datenbank::Ergebnismenge& rs);
// The medium of AZ, Nr, MediumNr, MedienNr; Daten_Ende true and the record cleared when there
// is none. False when the query failed (passed on: its error waits in the collector).
bool Satz_suchen(Satz_Medien& satz);
// Reader over the media of the station of AZ, Nr, MediumNr by MedienNr (Recordset_Neben), so it
// can run inside a loop over stations.
void Medien_lesen(Satz_Medien& satz);
// Stores a new blank medium of the record's station with the next MedienNr (AZ written with
// eight digits); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_Medien& satz);
// False when nothing was stored (shown and protocolled, Fehler_Zaehler raised).
bool Satz_einfuegen(const Satz_Medien& satz);
// Changes the contents and the class. Gives the rows changed; -1 when it failed (reported,
// Fehler_Zaehler raised). A medium that is not stored changes nothing and is no failure.
int Satz_aendern(const Satz_Medien& satz);
// Deletes the one medium of AZ, Nr, MediumNr, MedienNr; a MediumNr or MedienNr of 0 or less is
// refused, never widened. Gives the rows deleted, -1 when it failed or was refused (the fixed
// message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
int Satz_loeschen(const Satz_Medien& satz);
// Every medium of the station of AZ, Nr, MediumNr (deleting a station); MediumNr 0 or less refused.
int Medien_loeschen(const Satz_Medien& satz);
// Every medium of the case of AZ and Nr (deleting a whole case).
int Vorgang_loeschen(const Satz_Medien& satz);

// ---- Selection lists, case jumps and look-ups ----
// The pick goes into the case window's Text4(16) and Text4(17).
QString Auswahl_MedienInhalt(QWidget* aufrufer);
QString Auswahl_WGK(QWidget* aufrufer);
// List readers (Recordset_Neben) over the distinct stored contents and classes.
void Liste_MedienInhalt(Satz_Medien& satz);
void Liste_WGK(Satz_Medien& satz);
// Case jumps and type-ahead look-ups, as those of the station table.
bool Vorgaenge_zu_MedienInhalt(Satz_Medien& satz);
bool Vorgaenge_zu_WGK(Satz_Medien& satz);
bool Suchen_MedienInhalt(Satz_Medien& satz);
bool Suchen_WGK(Satz_Medien& satz);

} // namespace AbfuellplatzMedien
