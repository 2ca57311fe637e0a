#pragma once
// The file picker: a drive list (the file system's mount points), the folder list of the chosen
// drive, the file list of that folder filtered by one pattern, and a name field. The caller
// prepares captions, start folder and pattern, shows it modally and reads the result from the
// three shared values.
#include "platform/Formular.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace Module1 {
inline QString Dateiauswahl_Pfad;
inline QString Dateiauswahl_Name;
inline QString Dateiauswahl_Verzeichnis;
} // namespace Module1

class frmFileList : public QDialog {
    Q_OBJECT
public:
    static frmFileList* Instanz();   // the first call loads the window
    static void Entladen();
    ~frmFileList() override;

    void Form_Optionen();

    // What the caller sets; a drive or folder that does not exist leaves the lists unchanged.
    void Laufwerk_setzen(const QString& pfad);          // Drive1.Drive: the mount point holding pfad
    void Verzeichnis_setzen(const QString& pfad);       // Dir1.Path
    void Dateipfad_setzen(const QString& pfad);         // File1.Path
    void Muster_setzen(const QString& muster);          // File1.Pattern
    QString Verzeichnis() const { return verzeichnis_; }
    QString Dateipfad() const { return dateipfad_; }

    void Anzeigen();   // modal

    QLabel* Label1() const;
    QLabel* Label2() const;
    QLabel* Label3() const;
    QLabel* Info() const;
    QComboBox* Drive1() const;
    QListWidget* Dir1() const;
    QListWidget* File1() const;
    QLineEdit* Text1() const;
    QPushButton* Command1(int index) const;

    void reject() override;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    frmFileList();
    void Drive1_Change();
    void Dir1_Change();
    void File1_Click(QListWidgetItem* item);
    void File1_DblClick(QListWidgetItem* item);
    void Command1_Click(int index);
    void Ergebnis_setzen();
    void Ordner_fuellen();
    void Dateien_fuellen();
    void Info_setzen(QObject* o, bool eintritt);
    void Schliessen();

    Formular::Steuerelemente s_;
    QString verzeichnis_;
    QString dateipfad_;
    QString muster_ = QStringLiteral("*.*");
};
