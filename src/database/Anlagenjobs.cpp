/*
 * Builds the WHERE conditions for a case, an installation and its chambers or media, and runs the
 * numbered inserts, updates and deletes that use them. Each condition extends the one before:
 * Vorgang, then MediumNr, then MedienNr. Updates put their text into the shared SQL_Text and run
 * it with Ausfuehren_zaehlen, while deletes pass a condition without WHERE to
 * Tabellenjobs::Loeschen. Row counts travel back as results, and Aendern_melden turns 0 or a
 * negative count into a reported failure.
 */
#include "database/Anlagenjobs.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"

namespace Anlagenjobs {

using namespace Datenbank;

// The literal for az is formed after the first declared column, so every table passed here must
// declare AZ first.
QString Vorgang(const Tabelle& t, const QString& az, int32_t nr)
{
    return QStringLiteral("AZ = ") + Tabellenjobs::Literal(t.spalten[0], az) + QStringLiteral(" AND NR = ") + Literal_Zahl(nr);
}

namespace {
// The installation, and one of its chambers or media, without the WHERE.
QString anlage_bedingung(const Tabelle& t, const QString& az, int32_t nr, int16_t medium)
{
    return Vorgang(t, az, nr) + QStringLiteral(" AND MediumNr = ") + Literal_Zahl(static_cast<int>(medium));
}
QString kind_bedingung(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, int16_t kind)
{
    return anlage_bedingung(t, az, nr, medium) + QStringLiteral(" AND MedienNr = ") + Literal_Zahl(static_cast<int>(kind));
}
} // namespace

// Starts with a blank so that it can be appended directly to a table name or a SET list.
QString Anlage(const Tabelle& t, const QString& az, int32_t nr, int16_t medium)
{
    return QStringLiteral(" WHERE ") + anlage_bedingung(t, az, nr, medium);
}

// Remembers the case in two forms: if az is formatted to "00001234", Vorgang_AZ keeps "1234" while
// the caller gets "00001234" back. A file number that is not numeric is remembered as formatted.
QString Vorgang_merken(const QString& az, int32_t nr)
{
    const QString acht = Schluessel::AZ_formatieren(az);
    bool ist_zahl = false;
    const qlonglong zahl = acht.toLongLong(&ist_zahl);
    Schluessel::Vorgang_AZ = ist_zahl ? QString::number(zahl) : acht;
    Schluessel::Vorgang_Nr = nr;
    return acht;
}

bool Nummeriert_einfuegen(const QString& tabelle, const QString& spalte, const QString& bedingung, const QString& kein_platz,
                          const std::function<bool(int16_t)>& anweisung, const QString& protokollname, bool zeigen,
                          Tabellenjobs::Schreibfehlerform form)
{
    const bool ok = Tabellenjobs::Nummeriert_einfuegen(
        [&]() -> std::optional<int32_t> {
            // Numbers are searched in 32 bits but stored in 16. 32767 is still handed on; 32768
            // records kein_platz and yields no number, so the cast below never cuts one off. An
            // empty result of the search itself is passed on unchanged.
            const auto n = Tabellenjobs::Naechste_Nummer(tabelle, spalte, bedingung);
            if (!n || *n <= INT16_MAX) return n;
            Tabellenjobs::Fehler_merken(kein_platz);
            return std::nullopt;
        },
        [&](int32_t n) { return anweisung(static_cast<int16_t>(n)); });
    if (!ok) Tabellenjobs::Schreibfehler(protokollname, zeigen, form);
    return ok;
}

// Names from index ab to the end; an ab at or beyond the column count gives an empty list.
QStringList Spalten_ab(const Tabelle& t, int ab)
{
    QStringList l;
    for (size_t i = static_cast<size_t>(ab); i < t.spalten.size(); ++i) l << t.spalten[i].name;
    return l;
}

// Returns n unchanged, so it can wrap an update call. With 0 the statement ran but met no row, and
// that reason is recorded here; a negative n is only counted.
int Aendern_melden(int n, const QString& was)
{
    if (n == 0) Tabellenjobs::Fehler_merken(was + QStringLiteral(" ist nicht gespeichert; nichts wurde geändert"));
    if (n <= 0) DB_Fehler_zaehlen(1);
    return n;
}

// Names the installation for the message: wort "Abfüllplatz", medium 3, az "123 " and nr 5 give
// "Abfüllplatz 3 des Vorgangs 123 / 5".
int Aendern_melden(int n, const QString& wort, const QString& az, int32_t nr, int16_t medium)
{
    return Aendern_melden(n, wort + QLatin1Char(' ') + QString::number(medium) + QStringLiteral(" des Vorgangs ") + az.trimmed()
                                 + QStringLiteral(" / ") + QString::number(nr));
}

// Returns -1 so that callers treat a refusal like a failed delete, although no statement was run.
int Loeschen_verweigern(const QString& grund)
{
    Tabellenjobs::Fehler_merken(grund + QStringLiteral("; es wurde nichts gelöscht"));
    Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    return -1;
}

int Loeschen(const Tabelle& t, const QString& wort, const QString& az, int32_t nr, int16_t medium)
{
    // Zero and negative numbers are refused before any DELETE is built.
    if (medium <= 0) return Loeschen_verweigern(wort + QStringLiteral(" Nr. ") + QString::number(medium) + QStringLiteral(" ist keine gültige Nummer"));
    return Tabellenjobs::Loeschen(t.name, anlage_bedingung(t, az, nr, medium));
}

// The condition stops at AZ and Nr, so the rows of all installations of the case in this table go,
// whatever their MediumNr.
int Vorgang_loeschen(const Tabelle& t, const QString& az, int32_t nr) { return Tabellenjobs::Loeschen(t.name, Vorgang(t, az, nr)); }

QString Ohne_Auffuellung(const QString& s)
{
    // Only blanks at the end are cut: "AB  " becomes "AB", a text of blanks becomes empty, and
    // leading blanks stay.
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.left(e);
}

std::function<bool(std::vector<QVariant>&)> Flaggen(std::initializer_list<int> positionen, int pruefpflicht)
{
    // The positions are copied into a vector the returned function owns, since the initializer
    // list's array does not outlive the call. Each position must lie within werte; nothing checks
    // it.
    return [p = std::vector<int>(positionen), pruefpflicht](std::vector<QVariant>& werte) {
        // Any value but 0 becomes 1, so -1 gives 1; a value that does not convert to a number
        // counts as 0.
        for (const int i : p) werte[static_cast<size_t>(i)] = static_cast<qlonglong>(werte[static_cast<size_t>(i)].toLongLong() != 0 ? 1 : 0);
        // A negative pruefpflicht means there is no such column. This column goes through
        // Pruefpflicht instead of being cut to 0 or 1.
        if (pruefpflicht >= 0) {
            QVariant& w = werte[static_cast<size_t>(pruefpflicht)];
            w = Pruefpflicht(w.toLongLong());
        }
        return true;
    };
}

// Starts at index 4, so the first four declared columns are never set by this form.
int Aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung) { return Aendern(t, felder, bedingung, Spalten_ab(t, 4)); }

int Aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung, const QStringList& spalten)
{
    // bedingung is appended as it stands, so it must bring its own " WHERE "; an empty one would
    // change every row of the table.
    SQL_Text = QStringLiteral("UPDATE ") + t.name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(t, felder, Zu_schreiben(spalten, QStringLiteral("MediumNr"))) + bedingung;
    SQL_protokollieren();
    return Tabellenjobs::Ausfuehren_zaehlen();
}

// A SET list may not be empty. Setting the key column instead keeps the statement valid, and its
// row count still shows whether the row exists, provided felder holds the row's own number there.
QStringList Zu_schreiben(const QStringList& spalten, const QString& schluessel) { return spalten.isEmpty() ? QStringList{schluessel} : spalten; }

const QStringList& WVL_Spalten()
{
    static const QStringList spalten{QStringLiteral("WiedervorlageDat"), QStringLiteral("WiedervorlageTyp"), QStringLiteral("BenachrichtigungDat"),
                                     QStringLiteral("AnhörungDat")};
    return spalten;
}

int WVL_aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung) { return WVL_aendern(t, felder, bedingung, WVL_Spalten()); }

int WVL_aendern(const Tabelle& t, const QStringList& felder, const QString& bedingung, const QStringList& spalten)
{
    // In the order of all four, and never a column beside them.
    QStringList set;
    // Walking the fixed list rather than spalten sets the order: AnhörungDat and WiedervorlageDat
    // asked for in that order are set as WiedervorlageDat, AnhörungDat. If no name matches, set
    // stays empty and MediumNr is written to itself.
    for (const QString& s : WVL_Spalten())
        if (spalten.contains(s)) set << s;
    SQL_Text = QStringLiteral("UPDATE ") + t.name + QStringLiteral(" SET ") + Tabellenjobs::Set_Text(t, felder, Zu_schreiben(set, QStringLiteral("MediumNr")))
               + bedingung;
    return Tabellenjobs::Ausfuehren_zaehlen();
}

QString Kind(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, int16_t kind)
{
    return QStringLiteral(" WHERE ") + kind_bedingung(t, az, nr, medium, kind);
}

void Anlage_merken(int16_t medium) { Schluessel::Anlage_Nr = medium; }

int Kind_loeschen(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, int16_t kind, const QString& wort, const QString& kindwort)
{
    // Both numbers must be positive; otherwise the message names the two and nothing is deleted.
    if (medium <= 0 || kind <= 0)
        return Loeschen_verweigern(wort + QLatin1Char(' ') + QString::number(medium) + QLatin1Char(' ') + kindwort + QLatin1Char(' ')
                                   + QString::number(kind) + QStringLiteral(" ist keine gültige Nummer"));
    return Tabellenjobs::Loeschen(t.name, kind_bedingung(t, az, nr, medium, kind));
}

// t must be the child table: the condition ends at MediumNr and so meets all chambers or media of
// the installation, but on the installation table it would meet the installation itself.
int Kinder_loeschen(const Tabelle& t, const QString& az, int32_t nr, int16_t medium, const QString& wort)
{
    if (medium <= 0) return Loeschen_verweigern(wort + QStringLiteral(" Nr. ") + QString::number(medium) + QStringLiteral(" ist keine gültige Nummer"));
    return Tabellenjobs::Loeschen(t.name, anlage_bedingung(t, az, nr, medium));
}

std::optional<int16_t> Nummer_lesen(const Tabelle& t, const QString& az, int32_t nr, const Datenbank::Ergebnismenge& rs)
{
    // The result set holds only MediumNr, so the function answers for AZ and Nr from the
    // arguments, in any letter case, and gives an invalid value for other columns.
    const auto z = Tabellenjobs::Zahl_holen(t, QStringLiteral("MediumNr"), rs.wert(0), [&](const QString& spalte) -> QVariant {
        if (spalte.compare(QLatin1String("AZ"), Qt::CaseInsensitive) == 0) return az;
        if (spalte.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0) return nr;
        if (spalte == QLatin1String("MediumNr")) return rs.wert(0);
        return QVariant();
    });
    // No number means the row could not be read; Anlagearten::Nummern then skips it.
    if (!z) return std::nullopt;
    return static_cast<int16_t>(*z);
}

} // namespace Anlagenjobs
