#pragma once
// The inspection window: the inspections of one installation of a case, their next due date from
// the installation's interval, and the installation's follow-up fields. One instance, not modal;
// it takes the case and the installation from the shared values once, when it is made, and from
// then on works with its own copy: the case window may load another case meanwhile.
#include "inspections/Ueberpruefung.h"
#include "platform/Anzeigestand.h"
#include "platform/Formular.h"

#include <QDate>
#include <QDialog>
#include <QHash>
#include <cstdint>
#include <optional>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class frmPruefung : public QDialog {
public:
    explicit frmPruefung(QWidget* eltern = nullptr);
    ~frmPruefung() override;

    // The window while it is loaded, else nullptr.
    static frmPruefung* Instanz();

    // ---- The window's interface ----
    void SB_Pruefung();
    void Form_Optionen();
    // True when the key was one of the window's (it is then used up).
    bool F_Tasten(int taste, Qt::KeyboardModifiers shift);
    void Laden_Vorgang();
    void Speichern_WVL();
    void Laden_WVL();
    void Maske_Datum(int index);
    void Maske_loeschen();
    void Laden_Prueftermine();
    void Maske_schreiben();
    bool Maske_lesen();
    // True when the changes were stored or the user chose not to store them; false when the
    // save stopped on a check, on nothing marked to store, or on a failure.
    bool Maske_speichern();
    void Loeschen_Prueftermine();
    void Pruefung_drucken();

    // ---- Controls ----
    QLabel* Label1() const;
    QLabel* LabelAZ() const;
    QLabel* LabelNr() const;
    QLabel* LabelMedium() const;
    QLabel* LabelComboPruef() const;
    QLabel* LabelHnr() const;
    QLabel* LabelPruef(int k) const;
    QListWidget* List1() const;
    QComboBox* ComboPruef() const;
    QLineEdit* TextPruef(int i) const;         // 1-4, 6, 7, 9-11
    QPlainTextEdit* TextBereich(int i) const;  // 5 and 8
    QCheckBox* CheckNachPruef() const;
    QCheckBox* Korrekturbuchung() const;
    QPushButton* Command1() const;
    QPushButton* F4_FensterPruef(int i) const;
    QPushButton* ImageWVL(int i) const;
    QCalendarWidget* MonthView1() const;

    // The text of field i, whichever kind of box it is.
    QString Feld(int i) const;
    void Feld_setzen(int i, const QString& text);

    // Whether the window holds changes: its fields, the date box and the tick against what was
    // last loaded or stored.
    Formular::Aenderungsmarke Pruefung_geaendert{stand_};
    // F11: a new inspection. The fields it empties are offered for saving first; the follow-up
    // type and date it empties are the clerk's change, which the next save writes (with what he
    // types there after it), with "alle" to every marked installation it stores; the notice,
    // hearing and decisive dates it keeps stay as they are, changed or not.
    void Neue_Pruefung();
    // The inspection shown or last read back.
    Ueberpruefung::Satz_Ueberpruefung Pruefung_Satz;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void reject() override;

    // The case the window shows, as it was handed over.
    struct Vorgang {
        QString az;           // the file number as handed over (its numeric value)
        int32_t nr = 0;
        QString nr_anzeige;   // the case number as print headers show it
        QString amt, sb;      // office and clerk, for the print headers
        QString art;          // the installation kind letter
    };
    const Vorgang& Eigener_Vorgang() const { return vorgang_; }

private:
    void einrichten();
    void verbinden();
    QString az8() const;
    int16_t list_nummer(int zeile) const;
    int16_t aktuelle_nummer() const;
    bool alle_markiert() const;
    // Refuses the save (one message, a protocol line each) when an inspection of its date that
    // it would change, for the shown or a marked installation, cannot be read.
    bool unlesbare_nicht_ueberschreiben(const QString& medium);

    void ComboPruef_Click();
    // A date picked from the combo's list: a typed inspection is offered for saving before the
    // stored one replaces the fields.
    void ComboPruef_Wahl(int index);
    void List1_Click();
    // The list's current row moved from vorher to zeile (a click or a key).
    void List1_Wechsel(int zeile, int vorher);
    // Asked once the click is done: the typed inspection of the installation left is offered
    // for saving before the installation clicked is loaded.
    void wechsel_nachfragen(int zeile, int vorher);
    void ComboPruef_LostFocus();
    void TextPruef_Change(int i);
    void TextPruef_LostFocus(int i);
    void TextPruef_KeyDown(int i, int taste, Qt::KeyboardModifiers shift);
    void F4_FensterPruef_Click(int i);
    void ImageWVL_Click(int i);
    void Command1_Click();
    void MonthView1_DateClick(const QDate& datum);

    // Every date of the window checked before anything is stored or deleted: the dates in full
    // by field (0 the date box) where the typing was short; nullopt (reported, focus in the
    // field) at the first that is no date. Nothing on screen changes before the question.
    std::optional<QHash<int, QString>> daten_pruefen(bool nur_kombination, bool nur_folgefelder);
    // What a save writes into the window once the save question is answered "Ja": the dates in
    // full, the follow-up fields a re-inspection empties, its next date and the tick.
    struct Nach_ja {
        QHash<int, QString> felder;   // 0: the date box
        bool haken_aus = false;
        std::optional<QDate> basis;
    };
    Nach_ja nach_ja_;
    // What nach_ja_zeigen wrote over: a save that is refused shows the typing again as it was.
    struct Vor_ja {
        QHash<int, QString> felder;   // 0: the date box
        bool haken = false;
        std::optional<QDate> basis;
    };
    Vor_ja nach_ja_zeigen();
    void vor_ja_zeigen(const Vor_ja& vorher);
    // Fields by index (0: the date box) and the tick where given, as the program fills them.
    void felder_zeigen(const QHash<int, QString>& felder, std::optional<bool> haken);
    // The numbers of the marked installations, in list order ("alle" not among them).
    std::vector<int16_t> markierte() const;
    // The text of field i as the save reads it: what "Ja" writes, else what is shown.
    QString Feld_zu_speichern(int i) const;
    // The findings' columns whose controls the clerk changed since the load (of those only the
    // defect text and the recommendation for a correction posting).
    QStringList befund_geaendert(bool nur_texte) const;
    // What a save of a stored inspection writes of its findings (the key is never written).
    QStringList pruefung_spalten_;
    // "alle": the date each marked installation's next date is derived from, where the clerk
    // typed no next date of his own.
    std::optional<QDate> alle_basis() const;
    // The next date from the inspection date (or the date of the re-inspection) and the interval.
    void naechste_berechnen(const QDate& basis, int32_t frist);
    bool datum_feld(int i) const;
    QString beschriftung(int i) const;

    Formular::Steuerelemente s_;
    Formular::Anzeigestand stand_;
    // Whether the shown inspection holds anything of its own; a save without it stores the
    // follow-up fields only.
    bool pruefung_leer() const;
    bool Liste_sperren_ = false;   // the list and the combo are being refilled: their clicks do nothing
    bool im_verlassen_ = false;
    bool geladen_ = false;
    bool zentriert_ = false;
    int kalender_feld_ = 0;
    // The next date was derived from basis_ and the shown installation's interval, not typed.
    std::optional<QDate> basis_;
    // The follow-up fields were emptied by a confirmed re-inspection or defect removal.
    bool folge_geleert_ = false;
    // A new inspection (F11, the toolbar, the calendar) emptied the follow-up type and date since
    // the installation was loaded: from then on both are the clerk's, written to every
    // installation the save stores, empty or as he typed them since.
    bool neu_geleert_ = false;
    // The follow-up columns a save writes (the same for every installation it stores).
    QStringList folge_spalten() const;
    // The installation whose follow-up fields the window shows.
    int16_t wvl_medium_ = 0;
    // Why that installation's row could not be read; empty when it was. Its follow-up fields
    // are then shown blank and never written back.
    QString wvl_lesefehler_;
    Vorgang vorgang_;
    // The shown installation's inspection interval in months.
    int32_t frist_ = 0;
    // A move in the list waits for the save question.
    bool wechsel_offen_ = false;
    // The combo's text before the clerk's last key, click or wheel on it: the typed date a pick
    // from its list replaces.
    QString kombi_vorher_;
};
