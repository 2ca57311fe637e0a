#pragma once
// Table LagerBKammern: the chambers of the storage tanks, keyed by the tank's AZ, Nr and
// MediumNr and the chamber's MedienNr. Record jobs, selection lists, look-ups, text file and
// conversion; the hazard level rule is in Gefahrenstufe.h.
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

class QWidget;

namespace Datenbank {
class Ergebnismenge;
namespace Tabellentext { struct Tabelle; }
}

namespace LagerBKammern {

// One field per column, in the table's order. The volume and the nominal volume are held as
// the tank page shows them (German form); the database gets them as parsed numbers.
struct Satz_LagerBKammern {
    FixText<25> AZ;
    int32_t Nr = 0;
    FixText<1> Anlageart;
    int16_t MediumNr = 0;
    int16_t MedienNr = 0;
    FixText<50> MedienInhalt;
    QString Rauminhalt = QStringLiteral("0");
    FixText<25> WGK;
    int16_t Batterie = 0;
    FixText<10> AnzVolumen;
    FixText<10> Volumen;
    FixText<10> GesVolumen;
    QString NennVolumen = QStringLiteral("0");
    FixText<10> Stufe;
};

// The table's 14 columns, its file and order.
const Datenbank::Tabellentext::Tabelle& Beschreibung();
QStringList Felder(const Satz_LagerBKammern& satz);
void Satz_fuellen(Satz_LagerBKammern& satz, const QStringList& felder);

// ---- Administration jobs ----
void Tabelle_erstellen();
void Tabelle_konvertieren();
void Tabelle_exportieren();
void Tabelle_importieren();

// ---- Record jobs ----
void Satz_leeren(Satz_LagerBKammern& satz);
// Row copy of the current row; false when a column could not be read (shown, not counted).
bool Satz_lesen(Satz_LagerBKammern& satz, const Datenbank::Ergebnismenge& rs);
// The chamber of AZ, Nr, MediumNr, MedienNr; Daten_Ende true and the record cleared when there
// is none. False when the query failed (passed on: its error waits in the collector).
bool Satz_suchen(Satz_LagerBKammern& satz);
// Reader over the chambers of the tank of AZ, Nr, MediumNr by MedienNr (Recordset_Neben), so it
// can run inside a loop over tanks.
void Medien_lesen(Satz_LagerBKammern& satz);
// Stores a new blank chamber of the record's tank with the next MedienNr (AZ written with eight
// digits); the record then holds it. False when nothing was stored.
bool Naechste_Nr(Satz_LagerBKammern& satz);
// False when nothing was stored (protocolled, Fehler_Zaehler raised; no message).
bool Satz_einfuegen(Satz_LagerBKammern& satz);
// Changes every column but the key and Anlageart. Gives the rows changed; a chamber that is not
// stored (0) and a failure (-1) are reported and raise Fehler_Zaehler.
int Satz_aendern(const Satz_LagerBKammern& satz);
// Deletes the one chamber of AZ, Nr, MediumNr, MedienNr; a MediumNr or MedienNr of 0 or less is
// refused, never widened. Gives the rows deleted, -1 when it failed or was refused (the fixed
// message "Der Datensatz konnte nicht gelöscht werden !" shown, Fehler_Zaehler raised).
int Satz_loeschen(const Satz_LagerBKammern& satz);
// Every chamber of the tank of AZ, Nr, MediumNr (deleting a tank); MediumNr 0 or less refused.
int Medien_loeschen(const Satz_LagerBKammern& satz);
// Every chamber of the case of AZ and Nr (deleting a whole case).
int Vorgang_loeschen(const Satz_LagerBKammern& satz);

// ---- Selection lists, case jumps and look-ups ----
QString Auswahl_MedienInhalt(QWidget* aufrufer);
// The statistics window's list: the pick goes into its TextPrüf(20); no case jump.
QString Auswahl_MedienInhalt_Statistik(QWidget* aufrufer);
// The pick always goes into the case window's Text3(17).
QString Auswahl_WGK(QWidget* aufrufer);
// List readers (Recordset_Neben) over the distinct stored contents and classes.
void Liste_MedienInhalt(Satz_LagerBKammern& satz);
void Liste_WGK(Satz_LagerBKammern& satz);
// Case jumps and type-ahead look-ups, as those of the tank table.
bool Vorgaenge_zu_MedienInhalt(Satz_LagerBKammern& satz);
bool Vorgaenge_zu_WGK(Satz_LagerBKammern& satz);
bool Suchen_MedienInhalt(Satz_LagerBKammern& satz);
bool Suchen_WGK(Satz_LagerBKammern& satz);

} // namespace LagerBKammern
