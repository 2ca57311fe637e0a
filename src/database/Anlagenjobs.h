#pragma once
// The jobs every installation table shares: the case and installation conditions, numbering a
// new installation within its case, the follow-up fields, the change report and deleting.
// An installation row is keyed by AZ (CHAR 25), NR and MediumNr.
#include "database/Tabellenjobs.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace Anlagenjobs {

// "AZ = '…' AND NR = n" of the case.
QString Vorgang(const QString& az, int32_t nr);
// " WHERE " the case " AND MediumNr = m".
QString Bedingung(const QString& az, int32_t nr, int16_t medium);

// The next MediumNr of the case, counted under the AZ written with eight digits (az gets that
// form). Vorgang_AZ and Vorgang_Nr keep the case. nullopt when the query failed or no number is
// left: the write failure is then reported (shown when zeigen) and counted.
std::optional<int16_t> Naechste_Nr(const QString& tabelle, const QString& wort, QString& az, int32_t nr, bool zeigen,
                                   Tabellenjobs::Schreibfehlerform form);

// The follow-up fields as stored; a NULL column stays nullopt.
struct Folgefelder {
    std::optional<QString> WiedervorlageDat, WiedervorlageTyp, Ueberwachung, BenachrichtigungDat, AnhoerungDat;
};
// Reads them on Recordset_Haupt; Daten_Ende when the row is missing. False when the query
// failed (shown).
bool WVL_lesen(const QString& tabelle, const QString& bedingung, Folgefelder& f);

// The change jobs' report: a failure (-1) and an installation that is not stored (0) raise the
// count; n is given back.
int Aendern_melden(int n, const QString& wort, const QString& az, int32_t nr, int16_t medium);

// Deletes the one installation; a MediumNr of 0 or less is refused, never widened to the case.
// The rows deleted, -1 when it failed or was refused (the fixed message shown, counted).
int Loeschen(const QString& tabelle, const QString& wort, const QString& az, int32_t nr, int16_t medium);
// Deletes every installation of the case.
int Vorgang_loeschen(const QString& tabelle, const QString& az, int32_t nr);

// A variable text as a record holds it: without the blanks a CHAR column pads it with.
QString Ohne_Auffuellung(const QString& s);

} // namespace Anlagenjobs
