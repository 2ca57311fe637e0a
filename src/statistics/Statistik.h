#pragma once
// The statistics window: a clerk ticks installation kinds, chooses counts or a list and a
// grouping, narrows the selection to a case, town, clerk, site and some forty criteria, and runs
// it. The result opens in the report window; the window stays open for the next run.
#include "operators/Kopffenster.h"
#include "statistics/Statistik_Modul.h"

#include <QDate>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Statistik_Fenster : public Kopffenster {
public:
    explicit Statistik_Fenster(QWidget* eltern = nullptr);
    ~Statistik_Fenster() override;

    // The window while it is open, else nullptr.
    static Statistik_Fenster* Instanz();

    // ---- The window's interface ----
    void Form_Optionen();
    void Maske_loeschen() override;
    // True when a kind is ticked; builds the first header line of the kinds.
    bool Maske_Pruef();
    // Reads the window into Auswahl and the run's grouping and display mode. False (with the
    // message shown) when a typed date, year or number cannot be read.
    bool Maske_lesen();
    void Maske_bearbeiten(bool an);
    // The run: checks, reads, rebuilds the letter table and fills the report window.
    void Abfrage_Statistik();

    // ---- Controls ----
    QGroupBox* Frame(int i) const;          // 0 head, 1 kinds, 2 display, 3 period, 4 operator,
                                            // 5 follow-up, 6 inspections, 7 installations
    // The criteria fields TextPruef: 0-24.
    QCheckBox* Check2(int i) const;         // 0-10
    QCheckBox* CheckGroup(int i) const;     // 1 towns, 2 year, 3 media, 4 separator present
    QCheckBox* CheckRH() const;
    QComboBox* Combo() const;               // 0 counts, 1 list
    QRadioButton* Option1(int i) const;     // inspection duty: 0 alle, 1 ja, 2 nicht wkPf, 3 nein
    QRadioButton* Option2(int i) const;     // 0 single, 1 double wall; 2 ja, 3 nein, 4 alle decommissioned
    QPushButton* Command1() const;          // "Ok"
    QPushButton* F4_Fenster(int i) const;
    QLabel* Info() const;

    // The criteria of the last run.
    Statistik::Satz_Statistik Auswahl;
    // The kinds of the last run, in box order.
    std::vector<const Anlagearten::Art*> Arten;
    // "Today" of the calendar; tests fix it.
    QDate Heute = QDate::currentDate();

private:
    QDate Kalender_heute() const override { return Heute; }
    // The calendar opens below its field, kept inside the window.
    QPoint Kalender_ort(QLineEdit* feld) const override;
    void F4_Feld(int i) override { F4_Fenster_Click(i, true); }
    // The year's check.
    void Feld_verlassen(int i) override;
    // Esc on the Ok button.
    bool Taste_sonst(QObject* o, int taste, Qt::KeyboardModifiers shift) override;
    void TextPruef_Change(int i) override;

    void einrichten();
    void F4_Fenster_Click(int i, bool taste = false);
    void Check1_Click();
    void Check2_Click();
    void CheckGroup_Click(int i);
    void Combo_Click();
    void Command1_Click();
    // Writes a list's result into a criteria field as typing would (its change rule runs).
    void Feld_schreiben(int i, const QString& text);

    int arten_anzahl_ = 0;
    bool waechter_ = false;
};
