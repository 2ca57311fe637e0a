#pragma once
// Column-store model behind the grid. Every column is a plain vector of texts; per-cell
// attributes (cell type, alignment, input length) are kept in parallel vectors that exist only
// once a column uses them. Column 0 is a real column (row number or marker), so it moves with
// a sort. Rows and columns are addressed as the windows address them: data rows from 1,
// column 0 the row-header column, row 0 the header.
#include <QAbstractTableModel>
#include <QList>
#include <QColor>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <vector>

namespace Plattform {

// What drives the comparison when a column is sorted.
enum class Spaltentyp : uint8_t { Automatisch, Text, Zahl, Datum };

// Cell types as the windows pass them.
enum class Zellart : uint8_t { Text = 1, Haken = 10 };

class TabellenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TabellenModell(QObject* parent = nullptr);

    int zeilen() const { return zeilen_; }
    int spalten() const { return static_cast<int>(spalten_.size()) - 1; }
    void zeilen_setzen(int n);
    void spalten_setzen(int n);
    void leeren();   // one data column and one empty row

    const QString& text(int zeile, int spalte) const;
    void text_setzen(int zeile, int spalte, const QString& wert);
    void text_setzen(int zeile, int spalte, QString&& wert);
    // The rows a fill about to begin will bring (at most): each column takes room for them at
    // its first cell, so that a long list is not grown and copied step by step. leeren() forgets it.
    void zeilen_vorsehen(int n) { vorgesehen_ = std::max(0, n); }
    QString kopf(int spalte) const;
    void kopf_setzen(int spalte, const QString& wert);

    Zellart zellart(int zeile, int spalte) const;
    void zellart_setzen(int zeile, int spalte, Zellart art);
    int ausrichtung(int zeile, int spalte) const;   // -1 default, 0 left, 1 right, 2 centred
    void ausrichtung_setzen(int zeile, int spalte, int art);
    int max_laenge(int zeile, int spalte) const;   // 0 = none
    void max_laenge_setzen(int zeile, int spalte, int laenge);

    Spaltentyp spaltentyp(int spalte) const;
    void spaltentyp_setzen(int spalte, Spaltentyp typ);
    // The type a sort of this column uses: the set type, or for Automatisch the one that all
    // filled cells agree on (numbers, then dates, else text).
    Spaltentyp sortiertyp(int spalte) const;

    // Sorts rows 1..n by one key column; each row moves whole. Blank keys go last.
    void sortieren(int spalte, bool aufsteigend);
    void zeile_entfernen(int zeile);

    // A number the window gives a row to know it again: it moves with the row through sorts and
    // removals and goes with it. 0 for a row that has none.
    int zeilenmarke(int zeile) const;
    void zeilenmarke_setzen(int zeile, int marke);
    // The row that carries the mark now; 0 when none does.
    int zeile_mit_marke(int marke) const;
    // The marks of the rows a text was set in since they were marked: a window finds the rows
    // the clerk changed without reading every other row of a long list.
    const std::set<int>& beschriebene_marken() const { return beschrieben_; }

    void markierung_setzen(int zeile, int spalte);
    int markierung_zeile() const { return mark_zeile_; }
    int markierung_spalte() const { return mark_spalte_; }

    void bearbeitbar_setzen(bool ja) { bearbeitbar_ = ja; }
    bool bearbeitbar() const { return bearbeitbar_; }
    // Whether a row whose column 0 is empty shows its row number there (the default).
    void zeilennummern_setzen(bool ja) { zeilennummern_ = ja; }
    bool zeilennummern() const { return zeilennummern_; }
    void zellfarbe_setzen(const QColor& farbe);

    // The widest text of a column as a fill brought it: each text is weighed by the sum of its
    // characters' advances (gewichte: one for each Latin-1 character) while it is at hand, so
    // that fitting the columns need not read every text again.
    struct Gewogen {
        bool gueltig = true;        // every text came in row order since the column was empty
        int summe = -1;             // the largest sum, -1 for none
        int zeile = 0;              // the first row of that sum
        std::vector<int> fremde;    // rows of texts beyond Latin-1, which the weights do not cover
        const QChar* vorige = nullptr;
    };
    void gewichte_setzen(std::vector<int> gewichte) { gewichte_ = std::move(gewichte); }
    // The weighing of a column with these weights; nullptr when it is not known (a cell was
    // overwritten, rows were sorted or removed, or other weights were in use).
    const Gewogen* gewogen(int spalte, const std::vector<int>& gewichte) const;

    // While filling, changes are collected and shown in one reset at the end.
    void fuellen_beginnen();
    void fuellen_beenden();
    bool fuellt() const { return fuellen_; }

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Spalte {
        QString kopf;
        Spaltentyp typ = Spaltentyp::Automatisch;
        // A QList, as it grows its block in place (QString moves as bytes): a column of 100,000
        // rows filled row by row is not copied at every growth.
        QList<QString> texte;
        std::vector<uint8_t> arten;          // empty: every cell is text
        std::vector<int8_t> ausrichtungen;   // empty: default alignment
        std::vector<int16_t> laengen;        // empty: no input limit
        Gewogen gewogen;
    };
    void wiegen(Spalte& s, int zeile);
    void gewogen_verwerfen();
    bool gueltig(int zeile, int spalte) const;
    template <typename T>
    void text_intern(int zeile, int spalte, T&& wert);
    void zeilen_intern(int n);
    void auffuellen();
    size_t attributplatz();
    void veroeffentlichen();
    void zelle_gemeldet(int zeile, int spalte);

    std::vector<Spalte> spalten_;
    std::vector<int> marken_;   // by row; empty until a row is marked, rows past its end have none
    // Each mark's row (0-based), kept with marken_; an entry whose row no longer carries it is stale.
    std::unordered_map<int, int> marken_zeilen_;
    std::set<int> beschrieben_;
    void marken_verzeichnen();
    std::vector<int> gewichte_;
    int zeilen_ = 0;
    // Rows every attribute vector in use holds cells for (at least zeilen_): rows added within
    // it need no column touched.
    int platz_ = 0;
    int vorgesehen_ = 0;
    int gezeigt_zeilen_ = 0;
    int gezeigt_spalten_ = 0;
    bool fuellen_ = false;
    bool zeilennummern_ = true;
    bool bearbeitbar_ = false;
    int mark_zeile_ = -1;
    int mark_spalte_ = -1;
    QColor zellfarbe_;
};

} // namespace Plattform
