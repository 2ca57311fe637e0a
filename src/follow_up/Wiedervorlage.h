#pragma once
// The follow-up window: a clerk narrows the selection to a case, town, clerk and site, ticks
// installation kinds, chooses the follow-up type, date and an optional deadline, and runs it.
// The due installations are listed (sorted by a header click, a double click opens the
// inspection window), raised to the next type when a deadline is given, written to the letter
// table SB_WVL, printed with the criteria in the page header and handed to the spreadsheet.
#include "follow_up/SerienBrief.h"
#include "follow_up/WVL.h"
#include "operators/Kopffenster.h"
#include "platform/Tabelle.h"

#include <QDate>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What the window takes from the windows above it, filled in by the program's composition.
namespace Wiedervorlage_Dienste {
// Prints the grid with the page header: the printer and the number of copies are chosen as the
// report window chooses them.
inline std::function<void(QWidget* fenster, const Plattform::Tabelle& grid, const Plattform::Druckkopf& kopf)> Drucken;
// Writes the grid as a spreadsheet workbook with one sheet; false on a failure.
inline std::function<bool(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt)> Arbeitsmappe_speichern;
// The message of the last failed workbook, naming the file and the reason.
inline std::function<QString()> Arbeitsmappe_fehler;
} // namespace Wiedervorlage_Dienste

class Wiedervorlage : public Kopffenster {
public:
    explicit Wiedervorlage(QWidget* eltern = nullptr);
    ~Wiedervorlage() override;

    // The window while it is open, else nullptr.
    static Wiedervorlage* Instanz();

    // ---- The window's interface ----
    void Drucken_Inhalt(int16_t spalte, int16_t zellart, const QString& text);
    void Drucken_WVL();
    void Grid_Load();
    void Form_Optionen();
    void Laden_WVL();
    void Maske_loeschen() override;
    void Maske_lesen();
    void Maske_bearbeiten(bool an);
    bool Maske_Pruef();
    void Maske_schreiben();
    // The page header of the printed list, from the window's criteria.
    Plattform::Druckkopf Druckkopf() const;
    // Writes the grid into the "Excel" folder of the reports folder as "WVL.xlsx" and opens it.
    void Excel_Export();

    // ---- Controls ----
    // The criteria fields TextPruef: 4 type, 5 date, 6 deadline in weeks.
    QLabel* LabelPruef(int i) const;
    QCheckBox* CheckWvlPruef() const;
    QPushButton* Command1(int i) const;  // 0 Ok, 1 Winword, 2 Excel, 3 Access
    QLabel* Satzzahl() const;
    Plattform::Tabelle* Grid() const { return grid_; }

    // The selection of the last run.
    WVL::Satz_WVL Auswahl;
    // The clock "today" is read from: when a run starts, the date field is filled and the
    // calendar opens. Tests set it.
    std::function<QDate()> Uhr = [] { return QDate::currentDate(); };
    QDate Heute() const { return Uhr ? Uhr() : QDate::currentDate(); }

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    QDate Kalender_heute() const override { return Heute(); }
    QPoint Kalender_ort(QLineEdit* feld) const override;
    void F4_Feld(int i) override;
    void Feld_verlassen(int i) override;
    // Esc and F1 on the grid and the buttons.
    bool Taste_sonst(QObject* o, int taste, Qt::KeyboardModifiers shift) override;
    void TextPruef_Change(int i) override;
    // The head lists, the follow-up types and the date's calendar.
    void F4_Fenster0_Click(int i) override;
    void Image0_Click(int i) override;

    void einrichten();
    void Command1_Click(int i);
    void Grid_Click(int zeile, int spalte);
    void Grid_DblClick(int zeile, int spalte);
    void Zeile_ausgeben(const SerienBrief::Satz_Serienbrief& satz);
    // Lets pending events run during a run; true when the user confirmed the cancel.
    bool abbrechen_gewuenscht();
    // The bar's value (and with maximum > 0 its range), painted with the window's next paint
    // rather than at once: the run lets the window paint every 100 ms anyway.
    void balken_setzen(int wert, int maximum = 0);

    Plattform::Tabelle* grid_ = nullptr;
    SerienBrief::Satz_Serienbrief satz_;
    bool eingepasst_ = false;
};
