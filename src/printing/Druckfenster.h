#pragma once
// The report window: a title, the criteria header, the row count and the result grid, filled
// cell by cell by the runs; printed with the criteria in every page header, sorted by a
// column, a listed case opened by a double click, counts drawn as a chart, the grid handed to
// the spreadsheet program, and the word processor and database program started.
#include "platform/Formular.h"

#include <QWidget>
#include <cstdint>
#include <vector>

class QPrinter;

class QLabel;
class QPushButton;
namespace Plattform {
class Tabelle;
}

class Druckfenster : public QWidget {
    Q_OBJECT
public:
    static Druckfenster* Instanz();   // the first call loads the window
    static bool geladen();
    static void Entladen();
    ~Druckfenster() override;

    // Defines result column position (1 to 30): header text trimmed, width in characters.
    void Drucken_Beschriftung(int16_t position, const QString& text, int16_t breite, int option = 0);
    // Starts a report: the title (or, when blank, the caption of fenster); grid cut to one cell.
    void Drucken_UeberSchrift(QWidget* fenster, const QString& titel);
    // Writes one cell of row Ausgabe_Zeile; types: 0 date, 1 text, 3 whole number.
    void Drucken_Inhalt(int16_t spalte, int16_t zellart, const QString& text);
    void Drucken();
    void Form_Optionen();

    // Widens each result column that is narrower than its longest text to that text, left to
    // right while the grid has room for it.
    void Spalten_einpassen();

    // Sorts the data rows by a column; a total row "Gesamt" stays last.
    void Sortieren(int spalte, bool aufsteigend);

    QLabel* Label1() const;
    QLabel* Info() const;
    Plattform::Tabelle* Grid0() const { return grid0_; }
    Plattform::Tabelle* Grid() const { return grid_; }
    QPushButton* Command1(int index) const;
    QPushButton* Grafik() const;

    // The criteria header as its rows hold it: label and value of each row from 0.
    std::vector<std::pair<QString, QString>> Kriterien() const;
    // The header row count of Grid0 (rows numbered from 0).
    int Kopfzeilen() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    friend void Kopfzeile_schreiben(Druckfenster* f, int zeile, int spalte, int ausrichtung, const QString& text, int breite);
    Druckfenster();
    void Command1_Click(int index);
    void Grid_Click(int zeile, int spalte);
    void Grid_DblClick(int zeile, int spalte);
    void Grafik_Click();
    void Excel_Export();
    void Serienbrief();
    // Prints the list kopien times, each copy a job of its own, which the clerk may stop; with
    // wahl, on the printer and page set-up chosen in the system's print dialog.
    bool drucken_auf(int kopien, const QPrinter* wahl = nullptr);

    Formular::Steuerelemente s_;
    Plattform::Tabelle* grid0_ = nullptr;
    Plattform::Tabelle* grid_ = nullptr;
    int kopfzeilen_ = 0;
    std::vector<QString> laengste_;   // by column: the longest line written, header included
    int zeilen_je_reihe_ = 1;          // the most lines a cell of the report holds
};

namespace Drucker {
// Writes one cell of the report window's criteria header (loading the window when needed).
// Rows are written from the first downwards: writing row n removes every row after it.
void Kopfzeile_setzen(int16_t zeile, int16_t spalte, int16_t ausrichtung, const QString& text, int16_t breite);
} // namespace Drucker
