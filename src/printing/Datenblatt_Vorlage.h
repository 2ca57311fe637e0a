#pragma once
// The template every data sheet is built on: set-up with the print header, the close with the
// footer and job name, and the rows of a block written from a description. A sheet is a table
// of rows (kind, caption, the record column it shows, format); one writer serves all sheets.
#include "printing/Datenblatt.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace Datenbank::Tabellentext {
struct Tabelle;
}

namespace Datenblatt {

// The case a sheet prints, as the window that opened the preview handed it over.
struct Fall {
    QString AZ;          // file number as handed over (the sheets read it with eight digits)
    int32_t Nr = 0;
    QString Nr_Anzeige;  // case number as displayed
    QString Amt;
    QString SB;          // clerk, as handed over
};

// One record's values by column name, as the record holds them (numbers in plain decimal,
// dates dd.mm.yyyy, volumes in their German text).
class Satzwerte {
public:
    Satzwerte() = default;
    explicit Satzwerte(QHash<QString, QString> werte) : werte_(std::move(werte)) {}
    Satzwerte(const QStringList& namen, const QStringList& werte);
    // Empty for a column the record does not have.
    QString wert(const QString& spalte) const { return werte_.value(spalte); }
    int32_t zahl(const QString& spalte) const;
    // Adds a value under a name of its own (counts of the operator sheet).
    void setzen(const QString& name, const QString& wert) { werte_.insert(name, wert); }

private:
    QHash<QString, QString> werte_;
};

enum class Art : unsigned char {
    Kopf,          // column 1: caption (and value), bold, silver
    Kopf_rechts,   // column 3 of the same row: caption, bold, silver
    Paar,          // column 1: caption bold; column 2: value
    Paar_rechts,   // column 3: caption bold; column 4: value; same row as the pair before
    Leer,          // nothing written
    Umbruch,       // nothing written; a new page begins with the row
    Schutzliste,   // heading with the protective measures of a stored list under it
    Tabellenkopf,  // captions split at "|", one per column from 1, bold, silver
    Kinder,        // one row per child record (chambers, media), laid out by the sheet's child columns
    Datumspaar,    // caption bold and silver; value bold
    Langpaar,      // a pair whose value cell is multi-line
};

enum class Format : unsigned char {
    Getrimmt,      // without leading and trailing blanks
    Wie_gelesen,   // exactly as the record holds it
    Zahl,          // plain decimal
    Ja_Nein,       // "ja" for a flag that is not 0, else "nein"
    Wand,          // "doppelwandig" / "einwandig"
    Monate,        // the number and " Monate"
    Volumen,       // "#,###,##0.00" and " cbm"
    Bemerkung,     // line breaks become blanks, trimmed
    Mehrzeilig,    // trimmed, line breaks kept
    Anzahl,        // "-" for none, else the number
    Verbunden,     // the columns named, split at "|", each trimmed, joined by one blank
};

struct Zeile {
    Art art;
    const char* text = nullptr;     // caption (UTF-8)
    const char* spalte = nullptr;   // record column (UTF-8), or nullptr
    Format format = Format::Getrimmt;
    bool angepasst = false;         // the row's height fitted to its value's text
};

struct Kindspalte {
    const char* spalte;
    Format format;
    Ausrichtung ausrichtung = Ausrichtung::Links;
};

// An installation sheet: one block per installation from the parent reader.
struct Blattbeschreibung {
    const char* titel;              // sheet name and title
    const char* job;                // job suffix
    const char* leer;               // text of a sheet without installations
    int spalten;
    std::array<double, Max_Spalten> breiten;   // set in every block after its first cell
    std::span<const Zeile> block;
    std::span<const Kindspalte> kinder;   // layout of a child row
    bool batterie = false;          // a child with Batterie 1 gets the battery row after it
    // The next block begins on the break row itself (else on the row after it).
    bool weiter_im_umbruch = false;
};

// The text a format makes of a value.
QString formatieren(Format f, const QString& wert);
// The value of a row: its column (or joined columns) of the record, formatted.
QString Zeilenwert(const Zeile& z, const Satzwerte& satz);

// Set-up of every sheet: reset, common print settings, columns, the working size, run-on of
// long texts, the header; the window's two labels are given back.
struct Beschriftungen {
    QString amt_sb;        // "Amt: ..." and "Sachbearbeiter: ..."
    QString aktenzeichen;  // file number " / " case number
};
Beschriftungen Einrichten(Blatt& blatt, const QString& titel, int spalten, const Fall& fall);
// Close of every sheet: the rows cut to the last row, the footer and the job name.
void Abschliessen(Blatt& blatt, int letzte_zeile, const QString& job_suffix);

// The reader of a stored protective-measure list: the measures' texts in the catalogue's
// order (by text). Numbers without a catalogue row are left out.
using Massnahmenleser = std::function<QStringList(const QString& liste)>;

// Writes the rows of one block from row r on; gives the block's last row.
// The column widths are set after the first cell when breiten holds widths.
int Block_schreiben(Blatt& blatt, int r, std::span<const Zeile> block, const Satzwerte& satz, const std::vector<Satzwerte>& kinder,
                    std::span<const Kindspalte> kindspalten, bool batterie, const Massnahmenleser& massnahmen,
                    const std::array<double, Max_Spalten>* breiten);

// The column names of a table declaration, in its order (made once per declaration).
const QStringList& Spaltennamen(const Datenbank::Tabellentext::Tabelle& t);
// Every row of a reader by the row-reader protocol: lesen reads the next row into its record,
// felder gives that record's values in the order of namen.
std::vector<Satzwerte> Alle_lesen(const std::function<void()>& lesen, const std::function<QStringList()>& felder, const QStringList& namen);

// The file number with eight digits, as every sheet reads the case.
QString AZ8(const Fall& fall);

} // namespace Datenblatt
