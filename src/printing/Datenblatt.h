#pragma once
// A data sheet of one case: a grid of up to four columns whose cells carry text, bold, a silver
// back colour, alignment and wrapping, with column widths, row heights, page-break rows, a
// print header and footer in the grid's header language and a print job name. The print
// preview shows it, the printer prints it and the workbook export writes it; all three read
// this one model.
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Datenblatt {

enum class Ausrichtung : unsigned char { Links, Rechts, Mitte };

struct Zelle {
    QString text;
    bool fett = false;
    bool silber = false;        // back colour silver (C0C0C0)
    Ausrichtung ausrichtung = Ausrichtung::Links;
    bool mehrzeilig = false;    // wraps within its column and keeps its line breaks
};

constexpr int Max_Spalten = 4;

// Print settings of the sheet. A fresh sheet holds the grid's own defaults; the data sheets
// apply their common settings over them (Drucker::Druck_Einstellungen).
struct Druckeinstellungen {
    bool rahmen = true;               // border around the sheet
    bool spaltenkoepfe_drucken = true;
    bool spaltenkoepfe_zeigen = true;
    bool gitter_drucken = false;
    bool zeilenkoepfe_drucken = true;
    bool zeilenkoepfe_zeigen = true;
    int rand_oben = 1440, rand_unten = 1440, rand_links = 1440, rand_rechts = 1440;   // twips
    bool hochformat = true;
    bool einpassen = true;            // the grid's own fitting of the sheet to the page
    bool farbe = false;
    double schriftgroesse = 8.25;     // points

    bool operator==(const Druckeinstellungen&) const = default;
};

// The print header and footer: a sequence of codes and texts. Codes come from the program;
// a text is always literal, so a name holding "/n" or "/p" prints as it stands.
struct Kopfstueck {
    enum class Art : unsigned char { Text, Schriftart, Groesse, Fett, Mager, Links, Rechts, Neue_Zeile, Seitenzahl };
    Art art;
    QString wert;   // the text, the font name or the size
};

class Kopftext {
public:
    // Appends codes written in the header language (/fn"Arial" /fz"10" /fb1 /fb0 /l /r /n /p);
    // blanks between codes separate them, blanks after /r, /l or a text are text.
    Kopftext& codes(const QString& sprache);
    Kopftext& text(const QString& t);
    void leeren()
    {
        stuecke_.clear();
        roh_.clear();
    }

    // The header as the header language writes it.
    const QString& Text() const { return roh_; }
    const std::vector<Kopfstueck>& stuecke() const { return stuecke_; }

private:
    std::vector<Kopfstueck> stuecke_;
    QString roh_;
};

// The printing side's layouts of a sheet's wrapping cells (Datenblatt_Druck.cpp).
struct Umbrueche;

class Blatt {
public:
    // Back to the empty initial state: no cells, formats, widths, heights, breaks, header,
    // footer, job name; the grid's default print settings.
    void zuruecksetzen();

    int spalten() const { return spalten_; }
    void spalten_setzen(int n);
    int zeilen() const { return zeilen_anzahl_; }
    // Cuts or extends the sheet to n rows.
    void zeilen_setzen(int n);

    // Rows and columns count from 1; writing beyond the last row extends the sheet.
    Zelle& zelle(int zeile, int spalte);
    const Zelle& zelle(int zeile, int spalte) const;
    QString text(int zeile, int spalte) const { return zelle(zeile, spalte).text; }

    // Column width in the grid's character units; 0 is the grid's default width.
    double breite(int spalte) const;
    void breite_setzen(int spalte, double zeichen);
    // Row height in twips; 0 is the default height.
    int hoehe(int zeile) const;
    void hoehe_setzen(int zeile, int twips);
    // A new page begins with the row.
    bool umbruch(int zeile) const;
    void umbruch_setzen(int zeile, bool an = true);

    Druckeinstellungen einstellungen;
    bool ueberlauf = false;   // a text wider than its cell runs on into empty cells to its right
    Kopftext kopf;
    Kopftext fuss;
    QString job;              // the print job's name
    QString titel;            // the sheet's name (the preview's list entry)

    // The wrapping cells as the printing side laid them out, kept with the sheet: a long text is
    // shaped once for its fitted row height, its pages and its painting. An entry holds the text,
    // font and width it was made for and serves only those, so a changed cell is laid out anew.
    std::shared_ptr<Umbrueche>& umbrueche() const { return umbrueche_; }

private:
    struct Zeile {
        std::array<Zelle, Max_Spalten> zellen;
        int hoehe = 0;
        bool umbruch = false;
    };
    Zeile& zeile(int z);
    int spalten_ = 0;
    std::array<double, Max_Spalten> breiten_{};
    // The rows up to the last one written; the empty rows after them, up to zeilen(), take no
    // memory (a sheet is built in a working size of thousands of rows and uses a few dozen).
    std::vector<Zeile> zeilen_;
    int zeilen_anzahl_ = 0;
    mutable std::shared_ptr<Umbrueche> umbrueche_;
};

// The grid's default row height in twips and the height the text of a cell needs there
// (wrapped in its column when the cell is multi-line), both at the sheet's font size.
int Standardhoehe(const Blatt& blatt);
double Texthoehe(const Blatt& blatt, int zeile, int spalte);

} // namespace Datenblatt

namespace Drucker {
// The common print settings of a data sheet: no border, no row or column headers, grid lines
// printed, margins 500/500/1250/720 twips, portrait, no fitting to the page, colour, 10 points.
void Druck_Einstellungen(Datenblatt::Blatt& blatt);
} // namespace Drucker
