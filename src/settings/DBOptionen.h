#pragma once
// The database options window: database type and connection fields, the machine's ODBC data
// sources, creating a data source and a database, and behind the administrator password the
// earlier system's file and the administration tools. Opened without being modal.
#include "platform/Formular.h"
#include "platform/OdbcRegister.h"

#include <QDialog>
#include <cstdint>
#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DBOptionen : public QDialog {
    Q_OBJECT
public:
    explicit DBOptionen(QWidget* parent = nullptr);
    ~DBOptionen() override;

    // Applies the colour theme and fills the data-source list.
    void Form_Optionen();

    // ---- ODBC data sources ----
    // Fills Combo1 with the sources of the window's database type.
    void DSN_ComboBox_lesen();
    // True when the driver for the window's type is installed; REG_DriverODBC gets its file.
    bool DSN_Driver_Check(QString& REG_DriverODBC);
    // True when the source is registered; its driver's name then stands in RegKeyValue.
    bool DSN_Key_Exist(const QString& name, QString& RegKeyValue);
    // Registers the source REG_DBDSN on the driver found by DSN_Driver_Check.
    bool DSN_anlegen(const QString& REG_DriverODBC, const QString& REG_DBDSN);
    // True when the fields a new source needs hold text; else says which one is missing.
    bool Eingabe_Ok();

    // ---- event handlers ----
    void Command1_Click(int16_t index);
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Option1_Click(int16_t index);
    void Combo1_Click();
    void Image1_Click(int16_t index);

    // The database type the window shows (taken over into DB_Typ by Ok and Übernehmen).
    int16_t Typ() const { return typ_; }
    bool Erweiterung_offen() const;

    QLabel* Label1(int index) const;
    QLabel* Label2(int index) const;
    QLineEdit* Text1(int index) const;
    QComboBox* Combo1() const;
    QRadioButton* Option1(int index) const;
    QPushButton* Command1(int index) const;
    QPushButton* Command2() const;
    QPushButton* Command3() const;
    QPushButton* Command4() const;
    QLabel* Image1(int index) const;
    QLabel* Info() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void laden();
    void Typ_setzen(int16_t typ);
    void Verbindungsbild(int index);
    bool Felder_uebernehmen(const std::function<bool()>& pruefen, const std::function<void()>& danach);
    // The password window (check mode, or set mode once accepted); true when accepted.
    bool Kennwort_pruefen();
    void Feldupdate_zeigen();
    void Erweiterung(bool offen);
    void Info_setzen(QObject* o, bool fokus);
    void Registry_lesen_Quelle(const QString& name);
    QStringList Treibernamen() const;
    QString Typ_Wort() const;

    Formular::Steuerelemente s_;
    int16_t typ_ = 0;
    // Working texts of the ODBC operations.
    QString REG_DBDatabase_, REG_DBServer_, REG_DBUser_, REG_DBPWD_, REG_DBDSN_, REG_DriverODBC_, REG_DriverName_;
};
