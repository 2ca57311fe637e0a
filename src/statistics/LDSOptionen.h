#pragma once
// The options window of the statistics-office return "it NRW Export Optionen": the reporting
// unit's identity number and site keys, saved for every user in table LDS, and the export of
// the month's file of installations subject to inspection. Opened without being modal.
#include "platform/Formular.h"
#include "statistics/LDS.h"

#include <QDialog>
#include <cstdint>

class QLabel;
class QLineEdit;
class QPushButton;

class LDSOptionen : public QDialog {
    Q_OBJECT
public:
    explicit LDSOptionen(QWidget* parent = nullptr);
    ~LDSOptionen() override;

    // Writes the month's file from the window's options (see the .cpp for the steps).
    void LDS_Export();
    void Form_Optionen();
    void Maske_schreiben();
    void Maske_lesen();
    void Maske_bearbeiten(bool bearbeiten);

    void Command1_Click(int16_t index);

    QLabel* Label1(int index) const;
    QLabel* Label2(int index) const;
    QLineEdit* Text1(int index) const;
    QPushButton* Command1(int index) const;
    QLabel* Info() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    bool speichern();
    void Info_setzen(QObject* o);

    Formular::Steuerelemente s_;
    LDS::Satz_LDS satz_;
    bool laeuft_ = false;
};
