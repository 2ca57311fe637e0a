#pragma once
// The password window "Kennwort Verwaltung": checks the administrator password, or, once it
// was accepted in this run (or while none is stored), takes a new one twice and stores it.
#include "platform/Formular.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmLogin : public QDialog {
    Q_OBJECT
public:
    explicit frmLogin(QWidget* parent = nullptr);

    // What a caller does: help topic 13, the window shown modally; answers ZELPWRT::Kennwort_frei.
    static bool Kennwort_abfragen(QWidget* aufrufer);

    void Form_Optionen();
    void cmdOK_Click();
    void cmdCancel_Click();

    // Set mode: the second box is shown and "OK" stores a new password.
    bool Setzmodus() const { return setzen_; }

    QLabel* lblLabels(int index) const;
    QLineEdit* txtPassword1() const;
    QLineEdit* txtPassword2() const;
    QPushButton* cmdOK() const;
    QPushButton* cmdCancel() const;

    void reject() override;   // Esc and the window's close button act as "Abbrechen"

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void modus_bestimmen();
    void melden(const QString& text);
    void neu_eingeben();

    Formular::Steuerelemente s_;
    bool setzen_ = false;
};
