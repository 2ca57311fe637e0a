// The options window's colour management: standard colours, window, text and field colours,
// a theme with its picture, and the tab-picture set of the case window.
#include "settings/Optionen.h"

#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace {

// One colour for each of the buttons Command3(5) to Command3(8), in that order. Form_Optionen
// reads it with i - 5, so its loop bounds and the array size must change together.
constexpr std::array<int32_t, 4> Reiter_Farben = {0x0080C0FF, 0x0080FFFF, 0x00FFFFC0, 0x0080FF80};

// Thema_waehlen and the standard colours minimise the main window; the end of Command3_Click
// maximises it again, whatever size it had before. While no main window is registered, nothing
// happens.
void hauptfenster(bool maximieren)
{
    QWidget* z = Fensterregister::Hauptfenster;
    if (!z) return;
    if (maximieren) z->showMaximized();
    else z->showMinimized();
}

} // namespace

void Optionen::Form_Optionen()
{
    using namespace Module1;
    // Window, buttons, check boxes, option buttons, frames and list: the window colour; fields:
    // the field colour; the theme's picture. Then what the theme leaves alone is put back.
    Thema_anwenden(this);

    const QColor schrift = Plattform::Farbe(Farbe_Font);
    auto text_farbe = [&schrift](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Text, schrift);
        p.setColor(QPalette::WindowText, schrift);
        w->setPalette(p);
    };
    for (int i = 0; i <= 11; ++i) text_farbe(Text1(i));
    text_farbe(Text0(1));
    for (int i = 0; i <= 6; ++i) text_farbe(Frame(i));
    text_farbe(Info());

    // The labels keep their designed colours, the tab-picture buttons their own.
    const QColor entwurf = QApplication::palette().color(QPalette::WindowText);
    for (QLabel* l : findChildren<QLabel*>()) {
        // Info was given the theme's text colour just above and would lose it here.
        if (l == Info()) continue;
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, entwurf);
        l->setPalette(p);
    }
    for (int i = 5; i <= 8; ++i) {
        QPalette p = Command3(i)->palette();
        p.setColor(QPalette::Button, Plattform::Farbe(Reiter_Farben[i - 5]));
        Command3(i)->setPalette(p);
    }

    // Disabling a group box also disables the controls inside it. Both states are set anew on
    // every call.
    Frame(1)->setEnabled(!Trusted_Modus);
    Frame(2)->setEnabled(!Trusted_Modus);
}

// farbe goes in as the dialog's starting colour and comes back as the chosen one. Command3_Click
// passes the setting itself, so an accepted colour is in place before Thema_speichern runs.
bool Optionen::Farbe_waehlen(const QString& titel, int32_t& farbe)
{
    QColorDialog d(Plattform::Farbe(farbe), this);
    d.setWindowTitle(titel);
    d.setObjectName(QStringLiteral("Farbauswahl"));
    if (Module1::Dialog_ausfuehren(&d) != QDialog::Accepted) return false;   // cancelling changes nothing
    farbe = Plattform::Farbwert(d.selectedColor());
    return true;
}

bool Optionen::Thema_waehlen()
{
    using namespace Module1;
    const QString titel = QStringLiteral("Veltrana");
    frmFileList* f = frmFileList::Instanz();
    f->setWindowTitle(titel + QStringLiteral(" Thema laden"));
    f->Command1(0)->setText(QStringLiteral("Laden"));
    f->Command1(2)->hide();
    f->Label1()->setText(titel + QStringLiteral(" Themen"));
    f->Label3()->setText(titel + QStringLiteral(" Themen"));
    f->Laufwerk_setzen(Pfad_Themen);
    f->Verzeichnis_setzen(Pfad_Themen);
    f->Dateipfad_setzen(Pfad_Themen);
    f->Muster_setzen(QStringLiteral("*.bmp"));
    f->Anzeigen();

    // The choice is read from the shared Dateiauswahl values directly after Anzeigen, so that call
    // must not return before the user has answered.
    const QString name = Leerzeichen_trimmen(Dateiauswahl_Name);
    // A name without a stem (".bmp" or shorter) names no theme; nothing changes then.
    if (name.size() <= 4) return false;
    QString ordner = Dateiauswahl_Verzeichnis;
    // Added only when missing, so that Pfad_Themen ends in a separator without doubling it.
    if (!ordner.endsWith(QDir::separator())) ordner += QDir::separator();
    Pfad_Themen = ordner;
    // Cuts the four characters of the extension: "Wald.bmp" has 8, so "Wald" remains.
    Thema_Name = Dateiauswahl_Name.left(Dateiauswahl_Name.size() - 4);
    Thema_laden();
    hauptfenster(false);
    return true;
}

// Each case changes its setting and then runs into the common end, which stores, reloads and
// repaints. A cancelled choice or an unknown index returns before that, so nothing is stored.
void Optionen::Command3_Click(int16_t index)
{
    using namespace Module1;
    switch (index) {
    case 0:
        Thema_Name = QStringLiteral("Standard");
        Farbe_Maske = Plattform::Farbe_Schaltflaeche;
        Farbe_Combo = 0xFFFFFF;
        Farbe_Font = 0;
        // -1 lies outside the values 0 to 24 that the tab-picture buttons set.
        Farbe_Reiter = -1;
        hauptfenster(false);
        break;
    case 1:
        if (!Farbe_waehlen(QStringLiteral("Masken Farben laden"), Farbe_Maske)) return;
        break;
    case 2:
        if (!Farbe_waehlen(QStringLiteral("Fonts Farben laden"), Farbe_Font)) return;
        break;
    case 3:
        if (!Farbe_waehlen(QStringLiteral("Combo Farben laden"), Farbe_Combo)) return;
        break;
    case 4:
        if (!Thema_waehlen()) return;
        break;
    case 5:
    case 6:
    case 7:
    // Buttons 5, 6, 7 and 8 give 0, 8, 16 and 24.
    case 8: Farbe_Reiter = static_cast<int16_t>((index - 5) * 8); break;
    default: return;
    }
    Thema_speichern();
    Thema_laden();
    hauptfenster(true);
    // Maximising can put the main window in front of this one, which is not modal; these calls
    // bring it back.
    show();
    raise();
    activateWindow();
    // Comes last, so that the window is painted with the reloaded values.
    Form_Optionen();
}
