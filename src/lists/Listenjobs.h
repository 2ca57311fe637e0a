#pragma once
// The jobs every table module's selection lists share: starting and showing the selection window,
// a list of one column's stored values, and the jump to the case that holds a value.
#include "database/Datenbank.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

class Fenster4;
class QWidget;

namespace Listenjobs {

// ---- Selection window ----

struct Kopf {
    int spalte;
    QString text;
    int breite;
};
// Starts a list in the selection window: busy pointer, title and calling window, column
// headers and widths, search column. Zeilen_Zaehler is 1 afterwards.
Fenster4* Auswahl_beginnen(QWidget* aufrufer, const QString& titel, std::initializer_list<Kopf> koepfe, int suchspalte = 1);
// Puts the header row current, then shows the list modally when zeigen; true when the user
// took a row (Auswahl_Status 1).
bool Auswahl_zeigen(Fenster4* f, bool zeigen);
// Resets the catalogue kind and unloads the selection window.
void Auswahl_beenden();

// A selection list of one column of stored values (trimmed, blanks left out). naechster gives
// the next value, nullopt at the end. The pick goes into the target field; with a jump the
// "&Vorgang" button is offered, and a failed jump is reported and clears Vorgang_gewaehlt.
QString Werteliste(QWidget* aufrufer, const QString& titel, const QString& kopf,
                   const std::function<std::optional<QString>()>& naechster, QWidget* ziel, const QString& ziel_name,
                   int ziel_index, const std::function<bool(const QString&)>& sprung);

// One row of a manufacturer's-number list: the number and the case that carries it.
struct Herstellernummer {
    QString nummer;
    QString az;
    int32_t nr = 0;
};
// One step of the reader (row counter protocol, Recordset_Haupt) over the manufacturer's numbers
// (or the values of another column) of an installation table, each with the case (Betriebsdaten)
// that carries it, by number; a number of two installations of one case comes once. False at the
// end or on a failure.
bool Herstellernummer_lesen(const QString& tabelle, Herstellernummer& zeile, const QString& spalte = QStringLiteral("HerstellerNr"));
// The list of an installation kind's manufacturer's numbers with the file number of the case
// ("<AZ> / <NR with six digits>"), no case button; blank numbers left out. The pick goes into
// the target field.
QString Herstellernummern(QWidget* aufrufer, const QString& titel, const std::function<std::optional<Herstellernummer>()>& naechster,
                          QWidget* ziel, const QString& ziel_name, int ziel_index);
// The reader step into an installation record (its Nr, AZ and HerstellerNr).
template <typename Satz>
void Herstellernummer_uebernehmen(const QString& tabelle, Satz& satz)
{
    Herstellernummer z;
    if (!Herstellernummer_lesen(tabelle, z)) return;
    satz.Nr = z.nr;
    satz.AZ = z.az;
    satz.HerstellerNr = z.nummer;
}
// The list over such a record reader.
template <typename Satz>
QString Herstellernummern(QWidget* aufrufer, const QString& titel, void (*liste)(Satz&), QWidget* ziel, const QString& ziel_name,
                          int ziel_index)
{
    Satz satz;
    return Herstellernummern(
        aufrufer, titel,
        [&]() -> std::optional<Herstellernummer> {
            liste(satz);
            if (Datenbank::Daten_Ende) return std::nullopt;
            return Herstellernummer{satz.HerstellerNr, satz.AZ, satz.Nr};
        },
        ziel, ziel_name, ziel_index);
}

// The same over a reader that fills one field of a record: liste(satz) delivers the next value
// into satz.*feld until Daten_Ende; the jump, when given, gets a fresh record holding the pick.
template <typename Satz, typename Feld>
QString Feldliste(QWidget* aufrufer, const QString& titel, const QString& kopf, void (*liste)(Satz&), Feld Satz::*feld, QWidget* ziel,
                  const QString& ziel_name, int ziel_index, bool (*sprung)(Satz&))
{
    Satz satz;
    const auto naechster = [&]() -> std::optional<QString> {
        liste(satz);
        if (Datenbank::Daten_Ende) return std::nullopt;
        return QString(satz.*feld);
    };
    std::function<bool(const QString&)> springe;
    if (sprung)
        springe = [&](const QString& wert) {
            Satz s;
            s.*feld = wert;
            return sprung(s);
        };
    return Werteliste(aufrufer, titel, kopf, naechster, ziel, ziel_name, ziel_index, springe);
}

// ---- Case jump ----

// SELECT DISTINCT AZ,NR FROM the prefixed table WHERE spalte = the value (trimmed) ORDER BY 1,2
// on Recordset_Neben. A row: the case window's LabelAZ and LabelNr get AZ and NR as plain
// numbers. None: Daten_Ende true and Vorgang_gewaehlt false. False when the query failed (passed on).
bool Vorgang_springen(const QString& tabelle, const QString& spalte, const QString& wert);
// The case jump from a record field: as Vorgang_springen, and the record is cleared (leeren) when
// no case carries the value.
template <typename Satz, typename Feld>
bool Feld_springen(const QString& tabelle, const QString& spalte, Satz& satz, Feld Satz::*feld, void (*leeren)(Satz&))
{
    if (!Vorgang_springen(tabelle, spalte, satz.*feld)) return false;
    if (Datenbank::Daten_Ende) leeren(satz);
    return true;
}

} // namespace Listenjobs
