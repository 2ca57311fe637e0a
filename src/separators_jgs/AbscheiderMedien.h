#pragma once
// Table AbscheiderMedien: the media held in a separator, keyed by the separator's AZ, Nr and
// MediumNr and the medium's MedienNr (nothing in the database enforces the key). Record jobs,
// selection lists, look-ups, text file and conversion.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace AbscheiderMedien {

// One field per column, in the table's order.
struct Satz_Medien {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;
    int16_t MediumNr = 0;
    int16_t MedienNr = 0;
    FixText<50> MedienInhalt;
    FixText<25> WGK;
};

const Datenbank::Tabellentext::Tabelle& Beschreibung();
QStringList Felder(const Satz_Medien& satz);
void Satz_fuellen(Satz_Medien& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
// A line repeating the key of a line before is left out (protocolled), so the table holds each
// medium once.
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_Medien& satz);
bool Satz_lesen(Satz_Medien& satz, const Datenbank::Ergebnismenge& rs);
// Reader over the media of the separator of AZ, Nr, MediumNr by MedienNr (Recordset_Neben), so it
// can run inside a loop over separators.
void Medien_lesen(Satz_Medien& satz);
// The medium of AZ, Nr, MediumNr, MedienNr; Daten_Ende true and the record cleared when there is
// none. False when the query failed (passed on: its error waits in the collector).
bool Satz_suchen(Satz_Medien& satz);
// Stores a new blank medium of the record's separator with the highest MedienNr + 1 (1 for the
// first; AZ written and counted with eight digits); the record then holds it. False when nothing
// was stored.
bool Naechste_Nr(Satz_Medien& satz);
bool Satz_einfuegen(Satz_Medien& satz);
// Changes content and water-hazard class. Gives the rows changed; a medium that is not stored
// (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(const Satz_Medien& satz);
// The one medium of AZ, Nr, MediumNr, MedienNr; a number of 0 or less is refused, never widened.
// Gives the rows deleted, -1 when it failed or was refused (the fixed message shown).
int Satz_loeschen(const Satz_Medien& satz);
// Every medium of the separator of AZ, Nr, MediumNr (deleting a separator); MediumNr 0 or less refused.
int Medien_loeschen(const Satz_Medien& satz);
// Every medium of the case of AZ and Nr (deleting a whole case).
int Vorgang_loeschen(const Satz_Medien& satz);

// ---- Selection lists, case jumps and look-ups ----
// The pick goes into the case window's Text7(15) and Text7(16).
QString Auswahl_MedienInhalt(QWidget* aufrufer);
QString Auswahl_WGK(QWidget* aufrufer);
void Liste_MedienInhalt(Satz_Medien& satz);
void Liste_WGK(Satz_Medien& satz);
bool Vorgaenge_zu_MedienInhalt(Satz_Medien& satz);
bool Vorgaenge_zu_WGK(Satz_Medien& satz);
// Type-ahead: none found clears only the looked-up field (Daten_Ende true).
bool Suchen_MedienInhalt(Satz_Medien& satz);
bool Suchen_WGK(Satz_Medien& satz);

} // namespace AbscheiderMedien
