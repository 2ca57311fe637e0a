#pragma once
// The jobs every installation table shares: the tables keyed by a case (AZ, NR) and the
// installation's MediumNr, with the follow-up columns of the inspection window.
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Tabellenjobs.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace Anlagenjobs {

using Tabellenjobs::Tabelle;

// "AZ = '…' AND NR = n": the case, the AZ through the table's first (AZ) column.
QString Vorgang(const Tabelle& t, const QString& az, int32_t nr);
// " WHERE " the case " AND MediumNr = m": one installation.
QString Anlage(const Tabelle& t, const QString& az, int32_t nr, int16_t medium);
// The case a new row is stored under: the AZ with eight digits, given back; Vorgang_AZ (the AZ
// without its leading zeros) and Vorgang_Nr are set.
QString Vorgang_merken(const QString& az, int32_t nr);
// The next number of spalte under the condition (up to 32767, else kein_platz) and the row
// anweisung(n) puts into SQL_Text (false: refused, its reason in the collector), stored in one
// write transaction, so two clerks never take one number. False when nothing was stored: the
// failure is reported as the insert's write failure (shown when zeigen) and counted.
bool Nummeriert_einfuegen(const QString& tabelle, const QString& spalte, const QString& bedingung, const QString& kein_platz,
                          const std::function<bool(int16_t)>& anweisung, const QString& protokollname, bool zeigen,
                          Tabellenjobs::Schreibfehlerform form);
// A new installation of a kind: the record is cleared but for its case (its AZ written with eight
// digits, Vorgang_merken), takes the kind (art) and the case's next MediumNr (wort names it in the
// failure) and is stored with the INSERT anweisung(satz) puts into SQL_Text. False when nothing
// was stored (reported, shown when zeigen).
template <typename Satz, typename Anweisung>
bool Neue_Anlage(const Tabelle& t, Satz& satz, void (*leeren)(Satz&), Anweisung anweisung, const QString& wort, const QString& art,
                 bool zeigen, Tabellenjobs::Schreibfehlerform form)
{
    Datenbank::Daten_Ende = 0;
    const int32_t nr = satz.Nr;
    // Counted under the AZ the row will be stored with, so a seven-digit AZ meets its rows.
    const QString az = Vorgang_merken(satz.AZ, nr);
    leeren(satz);
    satz.AZ = az;
    satz.Nr = nr;
    satz.Anlageart = art;
    return Nummeriert_einfuegen(
        t.name, QStringLiteral("MediumNr"), QStringLiteral(" WHERE ") + Vorgang(t, az, nr),
        QStringLiteral("Der Vorgang hat keine freie ") + wort + QStringLiteral("-Nummer"),
        [&](int16_t n) {
            satz.MediumNr = n;
            return anweisung(satz);
        },
        t.name, zeigen, form);
}
// The columns of the declaration from position ab on: the SET list of a change.
QStringList Spalten_ab(const Tabelle& t, int ab);
// A change's rows met: none ("<was> ist nicht gespeichert") and a failure are reported
// (Fehler_Zaehler raised); n is given back.
int Aendern_melden(int n, const QString& was);
// The same for one installation: "<wort> <medium> des Vorgangs <az> / <nr>".
int Aendern_melden(int n, const QString& wort, const QString& az, int32_t nr, int16_t medium);
// A delete refused before any statement: "Der Datensatz konnte nicht gelöscht werden !" shown,
// grund protocolled, Fehler_Zaehler raised; -1.
int Loeschen_verweigern(const QString& grund);
// Deletes the one installation; a MediumNr of 0 or less is refused, never widened to the case.
// The rows deleted, -1 when it failed or was refused.
int Loeschen(const Tabelle& t, const QString& wort, const QString& az, int32_t nr, int16_t medium);
// Deletes every installation of the case.
int Vorgang_loeschen(const Tabelle& t, const QString& az, int32_t nr);
// A variable text as a record holds it: without the blanks a CHAR column pads it with.
QString Ohne_Auffuellung(const QString& s);
// The import hook reading the yes/no columns at these positions as flags (any number but 0 is 1)
// and, where pruefpflicht gives its position, the inspection duty as Pruefpflicht reads it.
std::function<bool(std::vector<QVariant>&)> Flaggen(std::initializer_list<int> positionen, int pruefpflicht = -1);
// The inspection duty as a file gives it: 2 (not recurring) stays 2, so that what was exported
// comes back; any other positive number is a duty (1), the rest none (0).
inline qlonglong Pruefpflicht(qlonglong p) { return p == 2 ? 2 : (p > 0 ? 1 : 0); }

// The row copy of a record: cleared, then filled from the current row (fuellen takes the fields
// as the record holds them); Zeilen_Zaehler + 1. False when a column could not be read (shown).
template <typename Satz>
bool Satz_lesen(const Tabelle& t, Satz& satz, const Datenbank::Ergebnismenge& rs, void (*fuellen)(Satz&, const QStringList&))
{
    satz = Satz();
    const auto felder = Tabellenjobs::Zeile_kopieren(t, rs);
    if (!felder) return false;
    fuellen(satz, *felder);
    return true;
}
// One step of a reader over whole rows (row counter protocol): abfrage() gives the statement on
// the first step. A row that cannot be copied is named by the copy and passed over; the step
// delivers the next one. It counts as met in Zeilen_Zaehler, so that the next step moves on
// instead of opening the query again from its first row.
template <typename Satz, typename Abfrage>
void Zeilen_lesen(Abfrage abfrage, Datenbank::Ergebnismenge& rs, Satz& satz, bool (*lesen)(Satz&, const Datenbank::Ergebnismenge&))
{
    if (Datenbank::Zeilen_Zaehler == 1) Datenbank::SQL_Text = abfrage();
    while (Datenbank::Zeile_holen(rs)) {
        if (lesen(satz, rs)) return;
        ++Datenbank::Zeilen_Zaehler;
    }
}

// Anlagen_lesen of a kind: one step over the installations of the record's case and kind
// (Anlageart), in MediumNr order.
template <typename Satz>
void Anlagen_lesen(const Tabelle& t, Datenbank::Ergebnismenge& rs, Satz& satz, bool (*lesen)(Satz&, const Datenbank::Ergebnismenge&))
{
    Zeilen_lesen(
        [&] {
            return QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(t.name) + QStringLiteral(" WHERE ") + Vorgang(t, satz.AZ, satz.Nr)
                   + QStringLiteral(" AND Anlageart = ") + Datenbank::Literal_Text(satz.Anlageart.getrimmt()) + QStringLiteral(" ORDER BY MediumNr");
        },
        rs, satz, lesen);
}
// Column 0 of the row, a MediumNr of the table t, read as t declares it; nullopt when the column
// cannot carry the value, which is then named once (Tabellenjobs::Zahl_holen).
std::optional<int16_t> Nummer_lesen(const Tabelle& t, const QString& az, int32_t nr, const Datenbank::Ergebnismenge& rs);
// One step over the numbers of the record's case and kind: MediumNr and StillegungDat, and
// Hersteller when mit_hersteller (an installation without a decommissioning date or
// manufacturer's number is listed all the same).
template <typename Satz>
void Nummern_lesen(const Tabelle& t, Datenbank::Ergebnismenge& rs, Satz& satz, bool mit_hersteller = false)
{
    using namespace Datenbank;
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT MediumNr, StillegungDat") + (mit_hersteller ? QStringLiteral(", Hersteller") : QString())
                   + QStringLiteral(" FROM ") + Tabellenjobs::Praefix(t.name) + QStringLiteral(" WHERE ") + Vorgang(t, satz.AZ, satz.Nr)
                   + QStringLiteral(" AND Anlageart = ") + Literal_Text(satz.Anlageart.getrimmt()) + QStringLiteral(" ORDER BY MediumNr");
    while (Zeile_holen(rs)) {
        ++Zeilen_Zaehler;
        // A number the record cannot hold is named and passed over, never listed wrapped.
        const auto medium = Nummer_lesen(t, satz.AZ.text(), satz.Nr, rs);
        if (!medium) continue;
        // A decommissioning date that is no date is named and its installation passed over, never
        // listed as one in service.
        const auto stillgelegt = Tabellenjobs::Wert_holen(t, QStringLiteral("StillegungDat"), rs.wert(1), [&](const QString& s) -> QVariant {
            if (s == QLatin1String("AZ")) return satz.AZ.text();
            if (s.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0) return satz.Nr;
            return s == QLatin1String("MediumNr") ? QVariant(*medium) : QVariant();
        });
        if (!stillgelegt) continue;
        satz.MediumNr = *medium;
        satz.StillegungDat = stillgelegt->trimmed();
        if (mit_hersteller) satz.Hersteller = rs.text(2);
        return;
    }
}
// Satz_suchen of a kind: the record's installation read into it; Daten_Ende when it is not
// stored. False when the query failed (shown).
template <typename Satz>
bool Satz_suchen(const Tabelle& t, Datenbank::Ergebnismenge& rs, Satz& satz, void (*leeren)(Satz&),
                 bool (*lesen)(Satz&, const Datenbank::Ergebnismenge&))
{
    Datenbank::SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(t.name) + Anlage(t, satz.AZ, satz.Nr, satz.MediumNr)
                          + QStringLiteral(" ORDER BY NR");
    if (Tabellenjobs::Satz_nachschlagen(rs, satz, leeren, lesen)) return true;
    Module1::DB_Fehler_melden(1);
    return false;
}

// The five follow-up fields of the installation under the condition; Daten_Ende true when it
// is not stored; a NULL column leaves its field. False when the query failed (shown).
// A date that is no date leaves every field as it is: the load of the installation, which
// shows these fields first, has named the row already.
template <typename Satz>
bool WVL_lesen(const Tabelle& t, const QString& bedingung, Satz& satz)
{
    using namespace Datenbank;
    SQL_Text = QStringLiteral("SELECT WiedervorlageDat, WiedervorlageTyp, Überwachung, BenachrichtigungDat, AnhörungDat FROM ")
               + Tabellenjobs::Praefix(t.name) + bedingung;
    if (!Tabellenjobs::Nachschlagen(Recordset_Haupt)) {
        Module1::DB_Fehler_melden(1);
        return false;
    }
    if (!Daten_Ende) {
        const Ergebnismenge& rs = Recordset_Haupt;
        const auto datum = [&](int i, const char* spalte) -> std::optional<QString> {
            const Tabellentext::Spalte* s = Tabellentext::Spalte_zu(t, QString::fromUtf8(spalte));
            QString f;
            if (!s || Tabellentext::Wert_lesen(*s, rs.wert(i), f) != Tabellentext::Lesegrund::Keiner) return std::nullopt;
            return f.trimmed();
        };
        const auto wvl = datum(0, "WiedervorlageDat");
        const auto benachrichtigung = datum(3, "BenachrichtigungDat");
        const auto anhoerung = datum(4, "AnhörungDat");
        if (wvl && benachrichtigung && anhoerung) {
            if (!rs.ist_null(0)) satz.WiedervorlageDat = *wvl;
            if (!rs.ist_null(1)) satz.WiedervorlageTyp = rs.text(1);
            if (!rs.ist_null(2)) satz.Ueberwachung = rs.text(2);
            if (!rs.ist_null(3)) satz.BenachrichtigungDat = *benachrichtigung;
            if (!rs.ist_null(4)) satz.AnhoerungDat = *anhoerung;
        }
    }
    Recordset_Haupt.schliessen();
    return true;
}
// UPDATE the installation under the condition: every column after the key (AZ, NR, Anlageart,
// MediumNr), or only the columns given, from the record's fields; the statement protocolled;
// the rows met.
int Aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung);
int Aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung, const QStringList& spalten);
// The SET columns of a change of some columns: those given; none given, the row's last key
// column (its own value), so that the change still meets its row and counts it.
QStringList Zu_schreiben(const QStringList& spalten, const QString& schluessel);
// Writes the follow-up date, type, notification and hearing dates (not Überwachung); the rows met.
int WVL_aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung);
// The same for those of the follow-up columns given only: the others keep what is stored. None
// given, the change still meets its row and counts it (Zu_schreiben).
int WVL_aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung, const QStringList& spalten);
// The follow-up columns, in the order WVL_aendern writes them.
const QStringList& WVL_Spalten();

// Satz_einfuegen of a table: the INSERT anweisung(satz) puts into SQL_Text run. False when it
// was refused or failed (reported as protokollname's write failure, shown when zeigen).
template <typename Satz, typename Anweisung>
bool Einfuegen(Satz& satz, Anweisung anweisung, const QString& protokollname, bool zeigen,
               Tabellenjobs::Schreibfehlerform form = Tabellenjobs::Schreibfehlerform::Tabelle_Zahl)
{
    if (anweisung(satz) && Datenbank::SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(protokollname, zeigen, form);
    return false;
}
// Satz_aendern and WVL_aendern of a kind, the record's fields given: an installation that is not
// stored ("<wort> <medium> des Vorgangs …") and a failure are reported and counted. A record
// refused before (gueltig false, its reason in the collector) is counted and gives -1.
template <typename Satz>
int Anlage_aendern(const Tabelle& t, const QStringList& felder, const QString& wort, const Satz& satz, bool gueltig, const QStringList& spalten)
{
    if (!gueltig) {
        Datenbank::DB_Fehler_zaehlen(1);
        return -1;
    }
    return Aendern_melden(Aendern(t, felder, Anlage(t, satz.AZ, satz.Nr, satz.MediumNr), spalten), wort, satz.AZ, satz.Nr, satz.MediumNr);
}
template <typename Satz>
int Anlage_WVL_aendern(const Tabelle& t, const QStringList& felder, const QString& wort, const Satz& satz)
{
    return Aendern_melden(WVL_aendern(t, felder, Anlage(t, satz.AZ, satz.Nr, satz.MediumNr)), wort, satz.AZ, satz.Nr, satz.MediumNr);
}

// ---- Chamber and medium tables: keyed by their installation's key and MedienNr ----

// " WHERE " the installation " AND MedienNr = k": one chamber or medium.
QString Kind(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, int16_t kind);
// The one chamber or medium of the record; Daten_Ende true and the record cleared when there is
// none. False when the query failed (passed on: its error waits in the collector).
template <typename Satz>
bool Kind_suchen(const Tabelle& t, Satz& satz, void (*leeren)(Satz&), bool (*lesen)(Satz&, const Datenbank::Ergebnismenge&))
{
    Datenbank::SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(t.name) + Kind(t, satz.AZ, satz.Nr, satz.MediumNr, satz.MedienNr);
    return Tabellenjobs::Satz_nachschlagen(Datenbank::Recordset_Neben, satz, leeren, lesen);
}
// Reader over the chambers or media of the record's installation by MedienNr (Recordset_Neben),
// so it can run inside a loop over installations.
template <typename Satz>
void Kinder_lesen(const Tabelle& t, Satz& satz, bool (*lesen)(Satz&, const Datenbank::Ergebnismenge&))
{
    Zeilen_lesen(
        [&] {
            return QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(t.name) + Anlage(t, satz.AZ, satz.Nr, satz.MediumNr)
                   + QStringLiteral(" ORDER BY MedienNr");
        },
        Datenbank::Recordset_Neben, satz, lesen);
}
void Anlage_merken(int16_t medium);
// A new chamber or medium of the record's installation: the record is cleared but for the
// installation's key (AZ with eight digits), takes the kind (art) and the installation's next
// MedienNr (kein_platz when there is none) and is stored with the INSERT anweisung(satz) puts
// into SQL_Text. False when nothing was stored (reported as protokollname, shown when zeigen).
template <typename Satz, typename Anweisung>
bool Neues_Kind(const Tabelle& t, Satz& satz, void (*leeren)(Satz&), Anweisung anweisung, const QString& art, const QString& kein_platz,
                const QString& protokollname, bool zeigen, Tabellenjobs::Schreibfehlerform form)
{
    Datenbank::Daten_Ende = 0;
    const int32_t nr = satz.Nr;
    const int16_t medium = satz.MediumNr;
    // Counted under the AZ the row will be stored with, so a seven-digit AZ meets its rows.
    const QString az = Vorgang_merken(satz.AZ, nr);
    Anlage_merken(medium);
    leeren(satz);
    satz.AZ = az;
    satz.Nr = nr;
    satz.MediumNr = medium;
    satz.Anlageart = art;
    // Number and row in one write transaction: a second clerk adding one takes the next number.
    return Nummeriert_einfuegen(
        t.name, QStringLiteral("MedienNr"), Anlage(t, az, nr, medium), kein_platz,
        [&](int16_t n) {
            satz.MedienNr = n;
            return anweisung(satz);
        },
        protokollname, zeigen, form);
}
// Deletes the one chamber or medium ("<wort> <medium> <kindwort> <kind>" in a refusal), and every
// one of an installation ("<wort> Nr. <medium>"); a number of 0 or less is refused, never
// widened. The rows deleted, -1 when it failed or was refused.
int Kind_loeschen(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, int16_t kind, const QString& wort, const QString& kindwort);
int Kinder_loeschen(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, const QString& wort);

} // namespace Anlagenjobs
