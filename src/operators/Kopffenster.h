#pragma once
// The window shape the follow-up and statistics windows share: a head of town, clerk, site and
// street with a loaded case and a toolbar, the kind boxes, criteria fields (some of them dates with
// a calendar) and a run that Esc cancels. The keys, the calendar and the head are handled here;
// each window gives its fields, its help context and where its calendar opens.
#include "operators/Kopffelder.h"
#include "platform/Formular.h"

#include <QDate>
#include <QStyle>
#include <QWidget>
#include <array>
#include <vector>

class QCalendarWidget;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class Kopffenster : public QWidget {
public:
    // Clears the window's fields (F11 and the toolbar).
    virtual void Maske_loeschen() = 0;
    void Vorgang_suchen();
    void Laden_Vorgaenge();
    // Shows the calendar for a date field, or hides it when it is showing.
    void Maske_Datum(int index);

    // ---- Controls ----
    QLineEdit* Text0(int i) const;          // 0 town, 1 clerk, 2 site, 3 street
    QLineEdit* TextPruef(int i) const;      // the criteria fields
    QLabel* LabelAZ() const;
    QLabel* LabelNr() const;
    QCheckBox* Check1(int i) const;         // the kinds 1-6
    QPushButton* F4_Fenster0(int i) const;
    QPushButton* Image0(int i) const;       // 0 close, 1 help, 7 case search, 8 clear
    QProgressBar* PB() const;
    QCalendarWidget* MonthView1() const;

protected:
    // hilfe: the help context of F1; the criteria fields erstes..letztes, of which datumsfelder
    // take dates.
    Kopffenster(QWidget* eltern, int hilfe, int erstes, int letztes, std::vector<int> datumsfelder);

    // After the layout is built: the file number labels' font, the toolbar, the kind boxes'
    // captions (arten: the letters of boxes 1-6), the head and criteria fields' type-ahead and
    // keys, and the calendar.
    void Kopf_einrichten(const std::array<QStyle::StandardPixmap, 9>& bilder, const char* arten);
    // A frame's caption in bold; the controls inside keep the normal font.
    static void Rahmen_fett(QGroupBox* g);
    // The default clerk, completed from the catalogue.
    void SB_vorgeben();
    // The start of a run: output rows reset, the message shown, the cancel title set.
    void Lauf_beginnen(QLabel* anzeige, const QString& titel);

    // ---- What each window gives ----
    // Today for the calendar of an empty or unreadable field.
    virtual QDate Kalender_heute() const = 0;
    // The calendar's top-left corner in the window for a date field.
    virtual QPoint Kalender_ort(QLineEdit* feld) const = 0;
    // F4 in criteria field i.
    virtual void F4_Feld(int i) = 0;
    // The check of a non-date criteria field on leaving it.
    virtual void Feld_verlassen(int i) { Q_UNUSED(i); }
    // Keys on controls other than the fields; true when used.
    virtual bool Taste_sonst(QObject* o, int taste, Qt::KeyboardModifiers shift) = 0;
    virtual void TextPruef_Change(int i) = 0;
    // The head lists (0-3), which write a pick into the head fields themselves.
    virtual void F4_Fenster0_Click(int i);
    // 0 close, 1 help, 7 case search, 8 clear.
    virtual void Image0_Click(int i);

    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

    Kopffelder::Kopf kopf() const;
    void Text0_Change(int i);
    // The town field read before a run (see Kopffelder::Stadt_lesen); false: the run must not start.
    bool Stadt_lesen();
    void TextPruef_LostFocus(int i);
    bool ist_datumsfeld(int i) const;
    void Hilfe_zeigen();

    static bool ohne_zusatz(Qt::KeyboardModifiers m);
    static QString Datum_text(const QDate& d);

    Formular::Steuerelemente s_;
    int kalender_feld_ = 5;
    bool im_verlassen_ = false;
    bool laeuft_ = false;
    // The window writes its own fields: their change events do nothing meanwhile.
    bool fuellen_ = false;

private:
    // Keys of the head (im_kopf) and criteria fields; true when the key was used.
    bool Feld_KeyDown(bool im_kopf, int i, int taste, Qt::KeyboardModifiers shift);
    void MonthView1_DateClick(const QDate& datum);
    // Hides the calendar and gives its field the focus.
    void Kalender_schliessen();

    const int hilfe_;
    const int erstes_, letztes_;
    const std::vector<int> datumsfelder_;
    QCalendarWidget* kalender_ = nullptr;
};
