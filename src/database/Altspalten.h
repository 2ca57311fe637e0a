#pragma once
// The earlier system's column values as every conversion takes them over: yes/no flags,
// protective-measure flags, dates, small numbers, and the old table's keyed statement.
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "database/Zeilenquelle.h"
#include "platform/FixText.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace Altspalten {

// "SELECT <spalten> FROM <tabelle>" without rows whose four key columns are not all filled,
// ordered by file number and case number.
QString Abfrage(const QString& tabelle, const QStringList& spalten);

// A yes/no column: NULL leaves ziel; any value but 0 gives ja, 0 gives 0.
void Ja_Nein(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel, int16_t ja);
// A protective-measure flag counts only when it holds exactly -1.
bool Schutz_Flag(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// The pipe material of the four flags copper, steel, plastic, aluminium from von on: the last
// one set decides; blank when none is.
QString Rohrwerkstoff(const Datenbank::Ergebnismenge_Alt& rs, int von);
// A date column: "01.01.1900" unless the value is a date, then dd.mm.yyyy.
QString Datum(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// A date column's date, whatever its year; nullopt for NULL and for a value that is no date.
std::optional<QDate> Datum_lesen(const Datenbank::Ergebnismenge_Alt& rs, int spalte);
// A whole number held to 16 bits into ziel; NULL leaves it. False (failure in the collector)
// when the value is no number or out of range.
bool Zahl16(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel);
// The number's text of a column, uncleaned; "" for NULL.
QString Zahltext(const Datenbank::Ergebnismenge_Alt& rs, int spalte);

// The key of an installation row in the first four columns: AZ (NULL leaves it), Nr, the
// Anlageart's first letter and MediumNr. False (failure in the collector) when Nr or MediumNr
// is no number.
template <typename Satz>
bool Anlagenschluessel(const Datenbank::Ergebnismenge_Alt& rs, Satz& satz)
{
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.AZ = Schluessel::AZ_formatieren(*t);
    if (!Tabellenjobs::Alt_Zahl(rs, 1, satz.Nr)) return false;
    satz.Anlageart = rs.wert(2).toString().left(1);
    return Zahl16(rs, 3, satz.MediumNr);
}
// The remark of column spalte written to the installation stored before (a row that was not
// stored gets none: its key may belong to an earlier row's installation). A NULL or empty
// remark writes nothing. False when the UPDATE failed.
bool Bemerkung_nachtragen(const Tabellenjobs::Tabelle& t, const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& az, int32_t nr,
                          int16_t medium);

// ---- An earlier installation row by a map of its columns ----

// One earlier column, or a run of them, and the column of the new table it fills. lesen puts the
// value into wert as the record holds it, or leaves it; false (failure in the collector) when
// the value cannot be taken over. A map without lesen only reads (the remark).
struct Zuordnung {
    QStringList alt;
    QString neu;
    std::function<bool(const Datenbank::Ergebnismenge_Alt& rs, int von, QString& wert)> lesen;
};
using Zuordnungen = std::vector<Zuordnung>;
Zuordnungen Folge(std::initializer_list<Zuordnungen> teile);

// A text (NULL leaves it); a yes/no flag (see Ja_Nein); a 16-bit number (see Zahl16); a date
// (see Datum); the number's text, cleaned when bereinigen, NULL leaving it; the numbers of the set
// protective-measure flags, joined by ",".
Zuordnung Als_Text(const char* alt, const char* neu);
Zuordnung Als_Ja(const char* alt, const char* neu, int16_t ja = 1);
Zuordnung Als_Zahl(const char* alt, const char* neu);
Zuordnung Als_Datum(const char* alt, const char* neu);
Zuordnung Als_Zahltext(const char* alt, const char* neu, bool bereinigen);
Zuordnung Als_Schutz(const char* neu, const std::vector<std::pair<const char*, int>>& flaggen);

// The runs the earlier installation tables share: inspection duty and period; inspector, year
// of build and approval; suitability approval; pipe material (the last of four flags set) and
// kind; the three measures; the pipe protection (after the flags vorweg); the remark (written
// after the row) and the follow-up.
Zuordnungen Pruefung();
Zuordnungen Genehmigung();
Zuordnungen Eignung();
Zuordnungen Rohrleitungen();
Zuordnungen Massnahmen();
Zuordnung Rohrschutz(std::initializer_list<std::pair<const char*, int>> vorweg = {});
Zuordnungen Wiedervorlage();

// The statement over the earlier table: the four key columns, then each map's columns (each
// child's, numbered 1 to kinder, when kinder is given), as Abfrage orders and filters them.
QString Abfrage(const QString& tabelle, const Zuordnungen& z, int kinder = 0);
// The key of the first four columns into the fields AZ, Nr, Anlageart and MediumNr of the new
// row (as Anlagenschluessel).
bool Schluessel_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Datenbank::Tabellentext::Tabelle& t, QStringList& werte);
// The maps from statement column von on into the new row's fields; false at the first value
// that cannot be taken over.
bool Werte_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Zuordnungen& z, int von, const Datenbank::Tabellentext::Tabelle& t,
                       QStringList& werte);
// The key, then the maps; every date column no map fills gets "01.01.1900".
bool Zeile_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Zuordnungen& z, const Datenbank::Tabellentext::Tabelle& t, QStringList& werte);
// The statement column of the remark; -1 when the maps read none.
int Bemerkungsspalte(const Zuordnungen& z);

// The index of the table's column of that name (any letter case); -1 when none.
qsizetype Spaltenindex(const Datenbank::Tabellentext::Tabelle& t, const QString& name);

// One installation per earlier row, through the kind's record jobs: the row as a fresh record
// holds it, the maps, the insert, then the remark.
template <typename Satz, typename Einfuegen>
Tabellenjobs::Zeilenergebnis Anlage_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Zuordnungen& z,
                                                const Datenbank::Tabellentext::Tabelle& t, QStringList (*felder)(const Satz&),
                                                void (*fuellen)(Satz&, const QStringList&), Einfuegen einfuegen)
{
    using Tabellenjobs::Zeilenergebnis;
    Satz satz;
    QStringList werte = felder(satz);
    if (!Zeile_uebernehmen(rs, z, t, werte)) return Zeilenergebnis::Fehler;
    fuellen(satz, werte);
    // A row that was not stored gets no remark: its key may belong to an earlier row's installation.
    if (!einfuegen(satz)) return Zeilenergebnis::Nicht_geschrieben;
    const int bemerkung = Bemerkungsspalte(z);
    if (bemerkung >= 0 && !Bemerkung_nachtragen(t, rs, bemerkung, satz.AZ, satz.Nr, satz.MediumNr)) return Zeilenergebnis::Fehler;
    return Zeilenergebnis::Geschrieben;
}

// Up to kinder chambers or media per earlier row, numbered (MedienNr) 1 on, each from the maps
// je_kind (one earlier column each) over its columns "<name><n>". The first is stored always when erstes_immer, any other
// when its first map's field (the contents) is not blank. Counted as written when one was due
// and every one due has been stored.
template <typename Satz, typename Einfuegen>
Tabellenjobs::Zeilenergebnis Kinder_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Zuordnungen& je_kind, int kinder, bool erstes_immer,
                                                const Datenbank::Tabellentext::Tabelle& t, QStringList (*felder)(const Satz&),
                                                void (*fuellen)(Satz&, const QStringList&), Einfuegen einfuegen)
{
    using Tabellenjobs::Zeilenergebnis;
    QStringList schluessel = felder(Satz{});
    if (!Schluessel_uebernehmen(rs, t, schluessel)) return Zeilenergebnis::Fehler;
    const qsizetype nummer = Spaltenindex(t, QStringLiteral("MedienNr"));
    const qsizetype inhalt = Spaltenindex(t, je_kind.front().neu);
    bool faellig = false;
    bool alle = true;
    for (int i = 1; i <= kinder; ++i) {
        QStringList werte = schluessel;
        werte[nummer] = QString::number(i);
        const int von = 4 + static_cast<int>(je_kind.size()) * (i - 1);
        if (!Werte_uebernehmen(rs, je_kind, von, t, werte)) return Zeilenergebnis::Fehler;
        if (!(i == 1 && erstes_immer) && werte[inhalt].trimmed().isEmpty()) continue;
        faellig = true;
        Satz satz;
        fuellen(satz, werte);
        alle = einfuegen(satz) && alle;
    }
    return faellig && alle ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace Altspalten
