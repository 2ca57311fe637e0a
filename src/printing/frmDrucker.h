#pragma once
// The printer choice window: the default printer, the installed printers, copies and a page
// range. A printer picked for one print is the program's printer for that print; the default
// in force when the window opened comes back when it is unloaded. Results go to the shared
// values of the module Drucker.
#include "platform/Formular.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

class frmDrucker : public QDialog {
    Q_OBJECT
public:
    // The list's last entry: the print goes to a PDF file the user names.
    static inline const QString Dateieintrag = QStringLiteral("PDF-Datei");

    static frmDrucker* Instanz();   // the first call loads the window
    static bool geladen();
    // Unloads the window: the saved default printer becomes the default again.
    static void Entladen();
    ~frmDrucker() override;

    // Modal; returns when the window hid itself ("Drucken") or was unloaded.
    void Anzeigen();

    void Form_Optionen();
    // Makes the printer in Text1 the default and current printer; a failure is reported and
    // empties Text1.
    void Standard_Drucker();

    QLineEdit* Text1() const;
    QListWidget* List1() const;
    QLineEdit* Text2(int index) const;
    QScrollBar* VScroll1(int index) const;
    QPushButton* Command1(int index) const;
    QLabel* Info() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    frmDrucker();
    void Command1_Click(int index);
    void Text2_pruefen(int index);
    void Form_Unload();
    QString Druckdatei_waehlen();

    Formular::Steuerelemente s_;
    QScrollBar* scroll_[3] = {};
    bool entladen_ = false;
};
