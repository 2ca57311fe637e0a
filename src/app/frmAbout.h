#pragma once
// The about box: title and version, theme, user and write access, the system-information
// program and a mail link to the support contact. Opened without being modal.
#include "platform/Formular.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT
public:
    static frmAbout* Instanz();   // the first call loads the window
    static void Entladen();
    ~frmAbout() override;

    void Form_Optionen();
    // Starts the platform's system-information program, or says that it is not available.
    void StartSysInfo();
    // Reads a string value below HKEY_LOCAL_MACHINE (Windows only; false elsewhere).
    static bool GetKeyValue(int32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

    static const QString Support_Adresse;

    QLabel* lblTitle() const;
    QLabel* lblVersion() const;
    QLabel* lblDescription() const;
    QLabel* lblDisclaimer() const;
    QLabel* ThemaLabel() const;
    QLabel* Label2() const;
    QLabel* Label3(int index) const;
    QLabel* Gif89a1() const;
    QPushButton* cmdOK() const;
    QPushButton* cmdSysInfo() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    frmAbout();
    void Fuellen();

    Formular::Steuerelemente s_;
};
