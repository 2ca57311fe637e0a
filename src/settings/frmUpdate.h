#pragma once
// The field update window "ZEL DB Update": installation kinds and fields ticked, old and new
// values typed, then the bulk change of each ticked kind and field.
#include "platform/Formular.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmUpdate : public QDialog {
    Q_OBJECT
public:
    explicit frmUpdate(QWidget* parent = nullptr);

    void Form_Optionen();
    // True when at least one kind and one field are ticked; otherwise it says which is missing.
    bool Maske_Pruef();
    void Command1_Click();

    QCheckBox* CheckA(int index) const;    // 1 to 6: the installation kinds
    QCheckBox* Check1(int index) const;    // 1 year of construction, 2 inspection interval
    QLineEdit* Text1(int index) const;     // 1/2 years from/to, 3/4 months from/to
    QPushButton* Command1() const;
    QLabel* ImageWVL(int index) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Formular::Steuerelemente s_;
};
