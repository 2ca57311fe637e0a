#pragma once
// The program's own message window: up to three buttons, a picture, the text and, for
// input questions, one text box. Module1::Meldung_anzeigen fills and shows it.
#include "platform/Formular.h"

#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class frmDialog : public QDialog {
    Q_OBJECT
public:
    explicit frmDialog(QWidget* eltern = nullptr);
    ~frmDialog() override;

    // The message window that is open now, or nullptr.
    static frmDialog* offen();

    void Form_Optionen();

    // Moves the two lower separator lines (twips from the top).
    void untere_Linien_setzen(int oben_twips);
    // Makes the text field, and the window below it, tall enough for every line of the text.
    void Text_einpassen();

    QPushButton* Command1(int index) const;   // 6, 7, 3
    QLabel* Image1(int index) const;          // 0 information, 1 question, 2 exclamation, 3 error
    QFrame* Line1(int index) const;           // 0..3
    QLabel* Label1() const;
    QLineEdit* InfoBoxText() const;

    // The button number the window was closed with.
    int16_t Antwort() const { return antwort_; }
    bool Geschlossen() const { return geschlossen_; }

    void reject() override;

    // A message nothing waits for: it stands beside what runs until the clerk closes it. It is
    // not the message window that is open (offen()), and its buttons change no answer of a
    // message shown meanwhile.
    void ohne_Antwort();

private:
    void Command1_Click(int16_t index);
    // The button that closing through the close box, Alt+F4 or Esc stands for.
    int16_t Schliessen_Antwort() const;

    Formular::Steuerelemente s_;
    int16_t antwort_ = 0;
    bool geschlossen_ = false;
    bool antwortet_ = true;
    // The message window open before this one was made.
    QPointer<frmDialog> vorher_;
};

namespace Module1 {
// The styles the message window knows, each with its buttons and picture.
std::vector<int16_t> Meldungsstile();
} // namespace Module1
