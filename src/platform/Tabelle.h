#pragma once
// The program's grid: a QTableView over the column-store TabellenModell, with the small
// spreadsheet-like API the windows use. Addressing follows the windows: data rows from 1,
// row 0 the header row, column 0 the row-header column (a real column that moves with a sort).
// The grid keeps its own active cell, which may lie in the header row (after a header click).
#include "platform/Tabelle_Modell.h"

#include <QRect>
#include <QTableView>
#include <functional>
#include <utility>
#include <vector>

class QPrinter;

namespace Plattform {

// The page header of a grid print: the title and date on the first line, then one line per
// criterion (label in bold, two blanks, value), then "Seite n". Data never becomes layout.
struct Druckkopf {
    QString titel;
    std::vector<std::pair<QString, QString>> kriterien;
    // Margins in twips.
    double rand_oben = 1440, rand_unten = 1440, rand_links = 1250, rand_rechts = 720;
    // Asked before each page with its number and the last page's; false stops the print there.
    std::function<bool(int seite, int letzte)> weiter;
};

// Set-up of the printer for prints that start at once, without a printer dialog (the default
// printer). Tests point it at a PDF file.
using Druckereinrichtung = std::function<void(QPrinter&)>;
void Druckereinrichtung_setzen(Druckereinrichtung f);
void Drucker_einrichten(QPrinter& drucker);

class Tabelle : public QTableView {
    Q_OBJECT
public:
    explicit Tabelle(QWidget* parent = nullptr);

    TabellenModell* modell() const { return modell_; }

    // ---- size ----
    int zeilen() const { return modell_->zeilen(); }
    int spalten() const { return modell_->spalten(); }
    void zeilen_setzen(int n) { modell_->zeilen_setzen(n); }
    void spalten_setzen(int n);
    void leeren();

    // ---- cells ----
    QString text(int zeile, int spalte) const { return modell_->text(zeile, spalte); }
    void text_setzen(int zeile, int spalte, const QString& wert) { modell_->text_setzen(zeile, spalte, wert); }
    void text_setzen(int zeile, int spalte, QString&& wert) { modell_->text_setzen(zeile, spalte, std::move(wert)); }
    void zeilen_vorsehen(int n) { modell_->zeilen_vorsehen(n); }
    void kopf_setzen(int spalte, const QString& wert) { modell_->kopf_setzen(spalte, wert); }
    void zellart_setzen(int zeile, int spalte, Zellart art) { modell_->zellart_setzen(zeile, spalte, art); }
    Zellart zellart(int zeile, int spalte) const { return modell_->zellart(zeile, spalte); }
    void ausrichtung_setzen(int zeile, int spalte, int art) { modell_->ausrichtung_setzen(zeile, spalte, art); }
    void max_laenge_setzen(int zeile, int spalte, int n) { modell_->max_laenge_setzen(zeile, spalte, n); }
    int max_laenge(int zeile, int spalte) const { return modell_->max_laenge(zeile, spalte); }
    void spaltentyp_setzen(int spalte, Spaltentyp typ) { modell_->spaltentyp_setzen(spalte, typ); }
    bool haken(int zeile, int spalte) const;

    // Width in characters of the grid's font; 0 hides the column.
    void spaltenbreite_setzen(int spalte, int zeichen);
    int spaltenbreite(int spalte) const;
    // Each shown column as wide as its header and its widest text, up to hoechstens characters.
    void spalten_an_text_anpassen(int hoechstens = 60);

    // ---- actions ----
    void sortieren(int spalte, bool aufsteigend);
    void zeile_entfernen(int zeile);
    // First row whose cell in this column begins with the text (case ignored); 0 for none.
    int suchen(int spalte, const QString& anfang) const;

    // ---- active cell and highlight ----
    int aktive_zeile() const { return aktiv_zeile_; }
    int aktive_spalte() const { return aktiv_spalte_; }
    // The row the clerk means: the one last clicked, moved to or typed in. Enter's move on to the
    // next row after it confirmed a cell is no choice of that row; the row typed in stays meant.
    int gemeinte_zeile() const { return weiter_von_ > 0 ? weiter_von_ : aktiv_zeile_; }
    // Makes the row meant the active row again, a cell still being edited handed over first.
    void gemeinte_zeile_aktivieren();
    void aktive_zelle_setzen(int zeile, int spalte);
    // Paints the cell yellow (only this one cell), makes it active and scrolls its row to the top.
    void markieren(int zeile, int spalte);
    // A block of more than one selected cell, in grid coordinates; a null rect otherwise.
    QRect auswahl_block() const;

    // ---- look and editing ----
    void bearbeitbar_setzen(bool ja);
    // Hands a cell editor still open over to its cell, as leaving the cell would.
    void bearbeitung_uebernehmen();
    bool bearbeitbar() const { return modell_->bearbeitbar(); }
    // Lists whose column 0 holds record numbers turn the grid's own row numbers off, so that
    // an empty row shows no number that no record has.
    void zeilennummern_setzen(bool ja) { modell_->zeilennummern_setzen(ja); }
    void farben_setzen(const QColor& zellen, const QColor& leerflaeche);

    // ---- filling ----
    void fuellen_beginnen();
    void fuellen_beenden();

    // ---- where a cell is drawn (header row 0 included), in the widget's own coordinates ----
    QRect zellen_rechteck(int zeile, int spalte) const;

    // Prints the rows and columns that hold data (or the selected block) with the title and
    // date on the first line and "Seite n" on the second line of every page. Returns the
    // number of pages printed.
    int drucken(QPrinter& drucker, const QString& titel) const;
    // The same with a header of criteria lines and the given margins. The printer's page range
    // (from/to page, 0 for open) limits the pages printed; the count is of the pages printed.
    int drucken(QPrinter& drucker, const Druckkopf& kopf) const;

signals:
    void zelle_geklickt(int zeile, int spalte);        // zeile 0: header cell
    void zelle_doppelgeklickt(int zeile, int spalte);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void aktiv_anzeigen(bool nach_oben);
    int zeichenbreite() const;
    // The advance of each Latin-1 character in the cells' font.
    std::vector<int> vorschuebe() const;
    void breite_anwenden(int spalte);
    // Column 0 at least as wide as the largest row number the grid shows in it.
    void nummern_einpassen();

    TabellenModell* modell_;
    int aktiv_zeile_ = 1;
    int aktiv_spalte_ = 1;
    // The row an Enter confirmed a cell of and moved on from; 0 once the clerk chose another way.
    int weiter_von_ = 0;
    bool intern_ = false;
    // The release that ends a double click reports one more click; it is swallowed.
    bool doppel_zelle_ = false;
    bool doppel_kopf_ = false;
    // The cell the last press hit: a double click takes it, even when the first click scrolled
    // another row under the pointer.
    QPersistentModelIndex gedrueckt_;
    std::vector<int> breiten_;   // characters per column, -1 = not set
};

} // namespace Plattform
