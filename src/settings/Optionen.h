#pragma once
// The options window: the user's own settings (file-number formats, Office folder, browser and
// web address, default clerk, type-ahead, follow-up option), the colour theme, the map system
// and, behind the administrator password, the two server-wide options. Opened without being modal.
#include "database/ServerOptionen.h"
#include "platform/Formular.h"

#include <QDialog>
#include <cstdint>

namespace ZELGIS {
struct Satz_ZELGIS;
}

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Optionen : public QDialog {
    Q_OBJECT
public:
    explicit Optionen(QWidget* parent = nullptr);
    ~Optionen() override;

    // Applies the colour theme and its picture to the window.
    void Form_Optionen();
    // True when every character is a blank, "#" or "0" (an empty text passes).
    static bool Eingabe_pruefen(const QString& text);
    // Stores the unlocked server options into ServerOptionen; false when a statement failed (its
    // error is in the collector).
    bool Server_Optionen();

    // Event handlers, named after their controls.
    void Command1_Click(int16_t index);
    void Command2_Click(int16_t index);
    void Command3_Click(int16_t index);
    void Command4_Click();
    void ComboGIS_Click();
    void Frame_Click(int16_t index);
    void F4_Fenster0_Click(int16_t index);
    void Text0_Change();

    QGroupBox* Frame(int index) const;
    QLineEdit* Text1(int index) const;
    QLineEdit* Text0(int index) const;
    QCheckBox* Check(int nummer) const;   // Check1 to Check5
    QComboBox* ComboGIS() const;
    QRadioButton* Option1(int index) const;
    QPushButton* Command1(int index) const;
    QPushButton* Command2(int index) const;
    QPushButton* Command3(int index) const;
    QPushButton* Command4() const;
    QPushButton* F4_Fenster0(int index) const;
    QLabel* Info() const;
    QLabel* Label(const QString& name) const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void laden();
    // False when nothing was stored (the clerk has been told why).
    bool speichern();
    void Text1_LostFocus(int index);
    void Info_setzen(QObject* o, bool klick);
    bool Farbe_waehlen(const QString& titel, int32_t& farbe);
    bool Thema_waehlen();
    void GIS_laden();
    // Fills satz from the map-system boxes; true when it is to be written over the stored row.
    bool GIS_Aenderung(ZELGIS::Satz_ZELGIS& satz);
    // The map-system row and the server options in one write; false (told) when refused.
    bool Gemeinsame_speichern();
    int16_t GIS_Position() const;
    void Kennwort_sperren();

    Formular::Steuerelemente s_;
    ServerOptionen::Satz_ServerOptionen satz_ServerOptionen_;
    bool combo_fuellen_ = false;
    bool sb_ergaenzen_ = false;   // the clerk field is being completed
    bool doppelklick_ = false;
    bool pruefen_ = false;
};
