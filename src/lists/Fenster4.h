#pragma once
// The selection window: a modal list in which the user takes one row that a selection
// procedure has filled; for the catalogue tables also their editor (Fenster4_Editor.cpp).
#include "platform/Formular.h"
#include "platform/Tabelle.h"

#include <QDialog>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

namespace Module1 {

// ---- Shared state of the selection window ----
inline int16_t Auswahl_Status = 0;        // 1 a row was taken, 2 cancelled
inline int16_t Auswahl_Katalogart = 0;    // > 0: catalogue list, editor role
inline int16_t Auswahl_Schutz_Ziel = 0;   // > 0: multiple choice of protective measures
inline bool Auswahl_Mehrfach = false;
inline bool Vorgang_gewaehlt = false;
inline bool Maske_fuellen = false;        // true while the selection window is loaded
inline int16_t Suche_Seite = 0;           // kind text of the note on decommissioned installations
// Shared with the report window.
inline int32_t Ausgabe_Zeile_max = 0;
inline std::array<int16_t, 11> Spalten_Breiten{};

// The case window's save question (edit mode and changed data: ask, save on 6). False when
// the clerk stays with the changes (Esc) or their save failed: no other case may be loaded.
// The case window sets it while it is loaded; "&Vorgang" calls it.
inline std::function<bool()> Vorgang_Speicherfrage;
// Rebuilds the target list of the protective-measure choice from the ticked rows
// (argument: Auswahl_Schutz_Ziel). The protective-measure module sets it.
inline std::function<void(int16_t ziel)> Schutz_Liste_laden;

// Resets the selection window's and the file picker's shared values to their start values.
void Auswahl_Werte_zuruecksetzen();

} // namespace Module1

class Fenster4 : public QDialog {
    Q_OBJECT
public:
    // The one instance; the first call loads the window.
    static Fenster4* Instanz();
    static Fenster4* geladen();   // nullptr while not loaded
    // Unloads the window and drops the instance.
    static void Entladen();

    ~Fenster4() override;

    // ---- public operations ----
    void F_Tasten(int KeyCode, int Shift);
    void Form_Optionen();
    // Text of column Pos of the row taken.
    QString CursorPos(int Pos) const;
    int32_t PosPlus();
    void Command5_Click();
    void SuchePos(int w);
    void FensterBeschriftung(int Pos, const QString& wert, int laenge, const QString& Zusatz = {});
    // CType 1 text, 10 tick box; Ausrichtung 2 centred; -1 leaves the attribute unset.
    void FensterInhalt(int Pos, const QString& wert, int CType = -1, int Ausrichtung = -1, int MaxLen = -1);
    // The same taking the text over, without a copy.
    void FensterInhalt(int Pos, QString&& wert, int CType = -1, int Ausrichtung = -1, int MaxLen = -1);
    void FensterUeberSchrift(QWidget* fenster, const QString& titel);
    int16_t F4_Fenster_speichern();
    // Shows the window modally; returns when it hides or unloads.
    void Anzeigen();

    // ---- controls ----
    QLineEdit* Text1() const;
    Plattform::Tabelle* Grid1() const { return grid_; }
    QPushButton* Command1() const { return knopf("Command1"); }    // &Ok
    QPushButton* Command2() const { return knopf("Command2"); }    // &Abbrechen
    QPushButton* Command3() const { return knopf("Command3"); }    // &Drucken
    QPushButton* Command4() const { return knopf("Command4"); }    // &Neu
    QPushButton* Command5() const { return knopf("Command5"); }    // Au&fsteigend
    QPushButton* Command6() const { return knopf("Command6"); }    // A&bsteigend
    QPushButton* Command8() const { return knopf("Command8"); }    // &Löschen
    QPushButton* Command9() const { return knopf("Command9"); }    // &Vorgang
    QPushButton* Command10() const { return knopf("Command10"); }  // &Ändern
    QLabel* Label2() const;
    QWidget* Picture1() const;

    // ---- window state ----
    int32_t Zeile = 0;
    int32_t Suchspalte = 0;
    int32_t Markierung_Zeile = 0;
    int32_t Markierung_Spalte = 0;
    bool Neue_Zeilen = false;
    int32_t Gewaehlte_Zeile = 0;   // the row taken by Ok, double click or "&Vorgang"

    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Fenster4();
    QPushButton* knopf(const char* name) const;

    void Command1_Click();   // &Ok
    void Command2_Click();   // &Abbrechen
    void Command3_Click();   // &Drucken
    void Command6_Click();   // A&bsteigend
    void Command9_Click();   // &Vorgang
    void Grid1_Click(int zeile, int spalte);
    void Grid1_DblClick(int zeile, int spalte);
    void Text1_Change();
    void Zeile_markieren(int zeile, int spalte);
    void Spalte_sortieren(int spalte, bool aufsteigend);
    int Sortierspalte() const;
    // The one road by which the list takes its active row (Ok, a double click, "&Vorgang"). A
    // list that closes stores the clerk's typing over stored rows first, after the question of
    // "&Ändern"; false when the list stays open with it. A double click of the multiple choice
    // takes the row and leaves the list open.
    bool Zeile_nehmen(bool schliessen);

    // Catalogue editor (Fenster4_Editor.cpp).
    void Command4_Click();   // &Neu
    void Command8_Click();   // &Löschen
    void Command10_Click();  // &Ändern
    // What "&Ändern"'s question and store came to.
    enum class Aenderung { Keine, Abgelehnt, Verweigert, Gespeichert, Gescheitert };
    // The question of "&Ändern" over every stored row the clerk changed and their store; without
    // such a row "&Ändern" takes the active row as it stands. A list about to close asks about
    // no row then, nor about typing a store refused by name that the clerk has not typed on.
    Aenderung Aenderungen_speichern(bool beim_nehmen);
    // Before a list closes with a pick: false when it stays open with the clerk's typing. Typing
    // refused by name is dropped then: its rows show what is stored again, which the pick takes.
    bool Aenderungen_vor_dem_Nehmen();
    int32_t Datensatz_Nr() const;
    int32_t Datensatz_Nr(int zeile) const;
    // The text that names a row for the clerk beside its number.
    QString Zeilenname(int zeile) const;
    // Whether row zeile holds a protected follow-up type; if so it is set back and said so.
    bool WVL_geschuetzt(int zeile, int32_t nr, bool loeschen);
    // The stored rows' texts as last loaded or stored, kept by the row itself (its mark in the
    // grid), not by its number, which an imported catalogue may give two rows: what the grid
    // shows against them is what the clerk changed.
    void Stand_merken(int zeile);
    // Sets a stored row's cells back to what it loaded or last stored.
    void Stand_zuruecksetzen(int zeile);
    // beim_nehmen: without the rows whose typing a store refused by name, not typed on since.
    std::vector<int> geaenderte_Zeilen(bool beim_nehmen = false) const;
    std::map<int, QStringList> stand_;
    // A row's texts as a store refused them, by the row's mark.
    std::map<int, QStringList> abgelehnt_;
    int naechste_marke_ = 0;

    Formular::Steuerelemente s_;
    Plattform::Tabelle* grid_ = nullptr;
};
