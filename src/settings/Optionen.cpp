/*
 * Shows and edits the program's settings in a window whose controls are built from the Layout
 * table. The constructor creates the controls, attaches filters and signals, and then calls
 * laden() to fill the fields from the run's settings. Ok and Übernehmen check the two number
 * formats and call speichern(), which stores the shared values first and the local ones after.
 * eventFilter() feeds the info line and turns focus changes, clicks on the server frame and F4
 * into calls of the matching methods. The flags combo_fuellen_, sb_ergaenzen_ and pruefen_ keep
 * changes made by the window itself from being handled as the user's.
 */
#include "settings/Optionen.h"

#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <array>

using Formular::Art;

namespace {

// The main window opens the options window from its menu by this name.
const bool registriert = [] {
    // Runs while the program's static objects are initialised, so the name is known before any
    // menu can ask for it. The constant itself is only the means to run the call.
    Fensterregister::Fenster_registrieren(QStringLiteral("Optionen"), [](QWidget* z) -> QWidget* { return new Optionen(z); });
    return true;
}();

// Positions in twips, chosen so that every caption fits in the default font.
constexpr int Breite = 11100, Hoehe = 7800;

// Program files carry no extension on this platform.
#ifdef Q_OS_WIN
const QString Programm_Muster = QStringLiteral("*.exe");
#else
const QString Programm_Muster = QStringLiteral("*");
#endif

// Each row gives kind, name, index (-1 for a control without one), containing frame, position,
// size, caption, tooltip and maximum length. The accessors find controls by exactly this name and
// index, so renaming or renumbering a row means changing them and the loops that use them.
// Positions inside a frame count from that frame's corner. The array size must follow the rows:
// too many do not compile, and missing ones become zeroed entries.
const std::array<Formular::Steuerelement, 62> Layout = {{
    {Art::Rahmen, "Frame", 4, nullptr, 120, 120, 4800, 1440, "Formatierung Aktenzeichen / Stadt / lfd.Nr"},
    {Art::Beschriftung, "Label1", 0, "Frame(4)", 120, 360, 960, 270, "AZ:"},
    {Art::Textfeld, "Text1", 0, "Frame(4)", 1140, 330, 3480, 315, nullptr, nullptr, 15},
    {Art::Beschriftung, "Label1", 1, "Frame(4)", 120, 720, 960, 270, "Stadt:"},
    {Art::Textfeld, "Text1", 1, "Frame(4)", 1140, 690, 3480, 315, nullptr, nullptr, 15},
    {Art::Beschriftung, "Label1", 2, "Frame(4)", 120, 1080, 960, 270, "lfd.Nr.:"},
    {Art::Textfeld, "Text1", 2, "Frame(4)", 1140, 1050, 3480, 315, nullptr, nullptr, 10},

    {Art::Rahmen, "Frame", 5, nullptr, 5040, 120, 4230, 1440, "SB Optionen"},
    {Art::Kontrollkaestchen, "Check1", -1, "Frame(5)", 120, 330, 3990, 270, "Auto Texteingabe"},
    {Art::Kontrollkaestchen, "Check4", -1, "Frame(5)", 120, 660, 3990, 270, "Suche ohne stillgelegte Anlagen"},
    {Art::Beschriftung, "Label1", 3, "Frame(5)", 120, 1080, 1500, 270, "SB vorbelegen:"},
    {Art::Textfeld, "Text0", 1, "Frame(5)", 1620, 1050, 2010, 315, nullptr, nullptr, 30},
    {Art::Schaltflaeche, "F4_Fenster0", 1, "Frame(5)", 3690, 1035, 390, 345, nullptr, "F4-Fenster Filterkriterien"},

    {Art::Rahmen, "Frame", 1, nullptr, 120, 1680, 9150, 720, "Pfad für Microsoft Office Produkte (Access,Excel,Winword)"},
    {Art::Beschriftung, "Label1", 4, "Frame(1)", 120, 360, 960, 270, "Pfad:"},
    {Art::Textfeld, "Text1", 3, "Frame(1)", 1140, 330, 7410, 315},
    {Art::Schaltflaeche, "Command2", 0, "Frame(1)", 8610, 315, 420, 345, "..."},

    {Art::Rahmen, "Frame", 0, nullptr, 120, 2520, 9150, 1080, "Internet Anbindung"},
    {Art::Beschriftung, "Label1", 5, "Frame(0)", 120, 360, 960, 270, "Explorer:"},
    {Art::Textfeld, "Text1", 4, "Frame(0)", 1140, 330, 7410, 315},
    {Art::Schaltflaeche, "Command2", 1, "Frame(0)", 8610, 315, 420, 345, "..."},
    {Art::Beschriftung, "Label1", 6, "Frame(0)", 120, 720, 960, 270, "URL:"},
    {Art::Textfeld, "Text1", 5, "Frame(0)", 1140, 690, 7890, 315},

    {Art::Rahmen, "Frame", 3, nullptr, 120, 3720, 5100, 3120, "GIS-Daten"},
    {Art::Beschriftung, "Label1", 7, "Frame(3)", 120, 360, 1410, 270, "GIS-System"},
    {Art::Kombinationsfeld, "ComboGIS", -1, "Frame(3)", 1680, 330, 3300, 330},
    {Art::Beschriftung, "Label1", 8, "Frame(3)", 120, 750, 1410, 270, "URL:"},
    {Art::Textfeld, "Text1", 9, "Frame(3)", 1680, 720, 3300, 315, nullptr, nullptr, 250},
    {Art::Beschriftung, "Label1", 9, "Frame(3)", 120, 1110, 1410, 270, "Benutzer:"},
    {Art::Textfeld, "Text1", 6, "Frame(3)", 1680, 1080, 2400, 315, nullptr, nullptr, 100},
    {Art::Beschriftung, "Label1", 10, "Frame(3)", 120, 1470, 1410, 270, "Passwort:"},
    {Art::Textfeld, "Text1", 7, "Frame(3)", 1680, 1440, 2400, 315, nullptr, nullptr, 250},
    {Art::Beschriftung, "Label1", 11, "Frame(3)", 120, 1830, 1410, 270, "Zoomfaktor:"},
    {Art::Textfeld, "Text1", 8, "Frame(3)", 1680, 1800, 780, 315, "1000", nullptr, 5},
    {Art::Beschriftung, "Label1", 12, "Frame(3)", 120, 2190, 1410, 270, "BBox-Breite:"},
    {Art::Textfeld, "Text1", 10, "Frame(3)", 1680, 2160, 780, 315, "1000", "Bounding-Box Koordinaten", 5},
    {Art::Beschriftung, "Label1", 13, "Frame(3)", 2700, 2190, 1350, 270, "BBox-Höhe:"},
    {Art::Textfeld, "Text1", 11, "Frame(3)", 4080, 2160, 780, 315, "1000", "Bounding-Box Koordinaten", 5},
    {Art::Beschriftung, "Label1", 14, "Frame(3)", 120, 2580, 1410, 270, "Bezugssystem:"},
    {Art::Optionsfeld, "Option1", 0, "Frame(3)", 1680, 2550, 1650, 270, "Gauß-Krüger"},
    {Art::Optionsfeld, "Option1", 1, "Frame(3)", 1680, 2820, 1650, 270, "ETRS89"},

    {Art::Rahmen, "Frame", 2, nullptr, 5340, 3720, 3930, 1860, "Farbverwaltung"},
    {Art::Schaltflaeche, "Command3", 0, "Frame(2)", 120, 300, 3690, 375, "Standard"},
    {Art::Schaltflaeche, "Command3", 1, "Frame(2)", 120, 750, 870, 375, "Maske"},
    {Art::Schaltflaeche, "Command3", 2, "Frame(2)", 1050, 750, 870, 375, "Font"},
    {Art::Schaltflaeche, "Command3", 3, "Frame(2)", 1980, 750, 870, 375, "Combo"},
    {Art::Schaltflaeche, "Command3", 4, "Frame(2)", 2910, 750, 900, 375, "Thema"},
    {Art::Beschriftung, "Label2", -1, "Frame(2)", 120, 1170, 3690, 270, "Reiterfarbe"},
    {Art::Schaltflaeche, "Command3", 5, "Frame(2)", 120, 1440, 870, 360},
    {Art::Schaltflaeche, "Command3", 6, "Frame(2)", 1050, 1440, 870, 360},
    {Art::Schaltflaeche, "Command3", 7, "Frame(2)", 1980, 1440, 870, 360},
    {Art::Schaltflaeche, "Command3", 8, "Frame(2)", 2910, 1440, 900, 360},

    {Art::Rahmen, "Frame", 6, nullptr, 5340, 5700, 3930, 1140, "Server Optionen"},
    {Art::Kontrollkaestchen, "Check2", -1, "Frame(6)", 120, 360, 3690, 270, "lfd. Nr je Stadt erhöhen"},
    {Art::Kontrollkaestchen, "Check3", -1, "Frame(6)", 120, 720, 3690, 270, "nur lesender Zugriff"},

    {Art::Schaltflaeche, "Command4", -1, nullptr, 3540, 6360, 1560, 390, "aktualisieren"},
    {Art::Kontrollkaestchen, "Check5", -1, nullptr, 120, 6960, 5100, 270, "WVL-Benachrichti-gungs-Datum akt."},

    {Art::Schaltflaeche, "Command1", 0, nullptr, 9390, 120, 1590, 555, "&Ok", "Maske verlassen"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 9390, 840, 1590, 555, "&Übernehmen", "Optionen übernehmen"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 9390, 1560, 1590, 555, "&Abbrechen", "Optionen nicht übernehmen"},
    {Art::Schaltflaeche, "Command1", 3, nullptr, 9390, 2280, 1590, 555, "Hilfe", "Hilfe zu Optionen"},
    {Art::Beschriftung, "Info", -1, nullptr, 120, 7380, 10860, 285},
}};

// Background colours of the four tab-picture buttons, which the theme leaves alone.
constexpr std::array<int32_t, 4> Reiter_Farben = {0x0080C0FF, 0x0080FFFF, 0x00FFFFC0, 0x0080FF80};

// The base text without a user name. laden() builds the caption from this and not from the box's
// current text, so loading again does not append a second name.
const QString Check3_Beschriftung = QStringLiteral("nur lesender Zugriff");

void fett(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

using Plattform::Sanduhr;

} // namespace

Optionen::Optionen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Optionen"));
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    setWindowIcon(Fensterregister::Programmsymbol());
    setModal(false);
    // Creates the controls; the accessors used from here on depend on it.
    s_.aufbauen(this, Layout);
    setMouseTracking(true);

    // Frame captions are bold; what the frames hold is not.
    QFont normal = font();
    normal.setBold(false);   // explicitly, or the frame's bold would be inherited
    for (int i : {0, 1, 2, 3, 4, 5, 6}) {
        fett(Frame(i));
        // Qt sends mouse moves without a pressed button only to widgets with tracking on, and the
        // info line needs them. The filter is installed here because the general loop further down
        // skips group boxes.
        Frame(i)->setMouseTracking(true);
        Frame(i)->installEventFilter(this);
        for (QWidget* kind : Frame(i)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) kind->setFont(normal);
    }
    // Label2 lies inside Frame(2), so it must be made bold after the loop, which has just set the
    // frame's children to normal weight.
    fett(Label(QStringLiteral("Label2")));
    fett(Info());
    Info()->setAlignment(Qt::AlignCenter);
    Info()->setWordWrap(false);
    Label(QStringLiteral("Label2"))->setWordWrap(false);
    for (int i = 0; i <= 14; ++i)
        if (QLabel* l = s_.als<QLabel>(QStringLiteral("Label1"), i)) l->setWordWrap(false);

    Text1(7)->setEchoMode(QLineEdit::Password);
    for (int i : {8, 10, 11}) Text1(i)->setAlignment(Qt::AlignRight);
    // Text typed into the box and confirmed with Enter does not become a new list entry.
    ComboGIS()->setInsertPolicy(QComboBox::NoInsert);
    // Both server options start locked. speichern() takes their state over only while they are
    // enabled.
    Check(2)->setEnabled(false);
    Check(3)->setEnabled(false);

    Command1(0)->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command1(1)->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command1(2)->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Command1(3)->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    F4_Fenster0(1)->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    for (int i = 5; i <= 8; ++i) {
        Command3(i)->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
        QPalette p = Command3(i)->palette();
        // Command3(5) to Command3(8) take colours 0 to 3 of Reiter_Farben, hence the offset of 5.
        p.setColor(QPalette::Button, Plattform::Farbe(Reiter_Farben[i - 5]));
        Command3(i)->setPalette(p);
        Command3(i)->setAutoFillBackground(true);
    }
    // Push buttons in a QDialog are auto-default otherwise, and Enter in a text field would then
    // press one of them, possibly saving or closing.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    // Every control reports focus and mouse to the info line.
    for (QWidget* w : s_.alle()) {
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QLabel*>(w)) continue;
        w->installEventFilter(this);
    }

    for (int i = 0; i < 4; ++i)
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int16_t>(i)); });
    for (int i = 0; i < 2; ++i)
        connect(Command2(i), &QPushButton::clicked, this, [this, i] { Command2_Click(static_cast<int16_t>(i)); });
    for (int i = 0; i <= 8; ++i)
        connect(Command3(i), &QPushButton::clicked, this, [this, i] { Command3_Click(static_cast<int16_t>(i)); });
    connect(Command4(), &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(F4_Fenster0(1), &QPushButton::clicked, this, [this] { F4_Fenster0_Click(1); });
    connect(Text0(1), &QLineEdit::textChanged, this, [this] { Text0_Change(); });
    // currentIndexChanged also fires when the program fills or sets the list. combo_fuellen_ marks
    // those phases, so that only other changes reach ComboGIS_Click().
    connect(ComboGIS(), &QComboBox::currentIndexChanged, this, [this] {
        if (!combo_fuellen_) ComboGIS_Click();
    });
    // clicked is not emitted by setChecked(), so loading the values does not touch the info line.
    for (int n : {1, 2, 3, 4}) {
        connect(Check(n), &QCheckBox::clicked, this, [this, n] { Info_setzen(Check(n), true); });
    }
    connect(Check(5), &QCheckBox::clicked, this, [this] { Info_setzen(Check(5), true); });
    for (int i = 0; i < 2; ++i)
        connect(Option1(i), &QRadioButton::clicked, this, [this, i] { Info_setzen(Option1(i), true); });

    laden();

    // Centred on the screen.
    if (QScreen* bildschirm = screen()) move(bildschirm->availableGeometry().center() - rect().center());
}

Optionen::~Optionen() = default;

// The accessors look a control up by name and index at each call, so there are no member pointers
// to keep in step with Layout.
QGroupBox* Optionen::Frame(int index) const { return s_.als<QGroupBox>(QStringLiteral("Frame"), index); }
QLineEdit* Optionen::Text1(int index) const { return s_.als<QLineEdit>(QStringLiteral("Text1"), index); }
QLineEdit* Optionen::Text0(int index) const { return s_.als<QLineEdit>(QStringLiteral("Text0"), index); }
// The check boxes are separate names, Check1 to Check5, and not one name with an index, so the
// number becomes part of the name.
QCheckBox* Optionen::Check(int nummer) const { return s_.als<QCheckBox>(QStringLiteral("Check") + QString::number(nummer)); }
QComboBox* Optionen::ComboGIS() const { return s_.als<QComboBox>(QStringLiteral("ComboGIS")); }
QRadioButton* Optionen::Option1(int index) const { return s_.als<QRadioButton>(QStringLiteral("Option1"), index); }
QPushButton* Optionen::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QPushButton* Optionen::Command2(int index) const { return s_.als<QPushButton>(QStringLiteral("Command2"), index); }
QPushButton* Optionen::Command3(int index) const { return s_.als<QPushButton>(QStringLiteral("Command3"), index); }
QPushButton* Optionen::Command4() const { return s_.als<QPushButton>(QStringLiteral("Command4")); }
QPushButton* Optionen::F4_Fenster0(int index) const { return s_.als<QPushButton>(QStringLiteral("F4_Fenster0"), index); }
QLabel* Optionen::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }
QLabel* Optionen::Label(const QString& name) const { return s_.als<QLabel>(name); }

// ---- load and store ----

void Optionen::laden()
{
    using namespace Module1;
    Form_Optionen();
    setWindowTitle(QStringLiteral("Optionen"));

    // Fills the fields from the run's settings, and speichern() reads the same fields back. A new
    // setting needs a line in both.
    Text1(0)->setText(Leerzeichen_trimmen(AZ_Praefix.text()));
    Text1(1)->setText(Leerzeichen_trimmen(Format_AZ.text()));
    Text1(2)->setText(Leerzeichen_trimmen(Format_Nr.text()));
    Text1(3)->setText(Leerzeichen_trimmen(Pfad_Office));
    Text1(4)->setText(Leerzeichen_trimmen(Pfad_Browser));
    Text1(5)->setText(Leerzeichen_trimmen(Standard_URL));
    Check(1)->setChecked(Auto_Texteingabe != 0);
    Check(4)->setChecked(Suche_ohne_Stillgelegte != 0);
    Check(5)->setChecked(WVL_Datum_aktualisieren != 0);
    Text0(1)->setText(Leerzeichen_trimmen(SB_Vorgabe.text()));

    Check(2)->setChecked(lfdNr_je_Stadt != 0);
    Check(3)->setChecked(Nur_Lesen != 0);
    // A blank user name leaves the caption as the layout gave it; otherwise it becomes "nur
    // lesender Zugriff für" and the name.
    const QString benutzer = ServerOptionen::Benutzer_lesen();
    if (!benutzer.trimmed().isEmpty())
        Check(3)->setText(Check3_Beschriftung + QStringLiteral(" für ") + Leerzeichen_trimmen(benutzer));

    GIS_laden();
    if (Bezugssystem == 1) Option1(0)->setChecked(true);
    else Option1(1)->setChecked(true);
}

// Returns false when the shared values could not be stored. GIS_System then has its old value
// again, and neither the other settings assigned below nor the settings file are touched, so the
// window can stay open for another try.
bool Optionen::speichern()
{
    using namespace Module1;
    // The shared rows first: the run's settings and the settings file follow only when those
    // stand, so that what the program works with is what is stored.
    const int16_t gis_vorher = GIS_System;
    // Set before Gemeinsame_speichern() runs, so the new selection is already in force during that
    // call; the saved value undoes it on failure.
    GIS_System = GIS_Position();
    if (!Gemeinsame_speichern()) {
        GIS_System = gis_vorher;
        return false;
    }
    // A locked box keeps the run's value and is not read.
    if (Check(2)->isEnabled()) lfdNr_je_Stadt = Check(2)->isChecked() ? 1 : 0;
    if (Check(3)->isEnabled()) Nur_Lesen = Check(3)->isChecked() ? 1 : 0;
    AZ_Praefix = Leerzeichen_trimmen(Text1(0)->text());
    Format_AZ = Leerzeichen_trimmen(Text1(1)->text());
    Format_Nr = Leerzeichen_trimmen(Text1(2)->text());
    QString office = Leerzeichen_trimmen(Text1(3)->text());
    // A folder gets its closing separator, so /opt/office becomes /opt/office/. An empty path
    // stays empty, because a lone separator would mean the root directory.
    if (!office.isEmpty() && !office.endsWith(QDir::separator())) office += QDir::separator();
    Pfad_Office = office;
    Pfad_Browser = Leerzeichen_trimmen(Text1(4)->text());
    Standard_URL = Leerzeichen_trimmen(Text1(5)->text());
    Auto_Texteingabe = Check(1)->isChecked() ? 1 : 0;
    Suche_ohne_Stillgelegte = Check(4)->isChecked() ? 1 : 0;
    WVL_Datum_aktualisieren = Check(5)->isChecked() ? 1 : 0;
    SB_Vorgabe = Leerzeichen_trimmen(Text0(1)->text());

    Bezugssystem = GIS_System == 1 ? 1 : 0;
    // Comes after the assignments above, so that the file is written from the new values.
    INI_schreiben();
    return true;
}

// Accepts only blanks, '#' and '0': "000###" passes, "12##" does not. An empty text passes too, so
// a format may be left blank.
bool Optionen::Eingabe_pruefen(const QString& text)
{
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('#') && c != QLatin1Char('0')) return false;
    return true;
}

// Only the two format fields, 1 and 2, are checked; a call for another index does nothing. A wrong
// entry is reported and the focus goes back to the field.
void Optionen::Text1_LostFocus(int index)
{
    if (index != 1 && index != 2) return;
    if (Eingabe_pruefen(Text1(index)->text())) return;
    // The message takes the focus away from the field. The flag keeps eventFilter() from starting
    // a second check, and a second message, while the first is still open.
    pruefen_ = true;
    Module1::Meldung_anzeigen(QStringLiteral("Bitte Eingabe überprüfen !\n(nur # oder 0 erlaubt)"), 64, QStringLiteral("Optionen"));
    pruefen_ = false;
    Text1(index)->setFocus();
}

// ---- buttons ----

void Optionen::Command1_Click(int16_t index)
{
    // Index 0 saves and closes, 1 saves and stays open, 2 closes without calling speichern(), and
    // 3 opens the help.
    switch (index) {
    case 0:
    case 1: {
        // A file-number format the cases could not be read back through is never stored.
        for (int feld : {1, 2})
            if (!Eingabe_pruefen(Text1(feld)->text())) {
                // Reuses the focus check for its message and for putting the cursor into the
                // faulty field. Returning after the first one means two wrong formats are reported
                // one at a time.
                Text1_LostFocus(feld);
                return;
            }
        {
            // The inner block ends the life of s before the window closes. If saving fails, the
            // window stays open with the entries as typed.
            Sanduhr s;
            if (!speichern()) return;
        }
        if (index == 0) close();
        return;
    }
    case 2: close(); return;
    case 3:
        // The help topic has to be set before the help is opened.
        Module1::Hilfe_Kontext = 16;
        Module1::Hilfe_anzeigen(this);
        return;
    default: return;
    }
}

void Optionen::Command2_Click(int16_t index)
{
    using namespace Module1;
    // The file window is obtained through Instanz() and not created here, so titles, captions,
    // start folder and pattern are set anew for each use.
    frmFileList* f = frmFileList::Instanz();
    if (index == 0) {
        f->setWindowTitle(QStringLiteral("Pfad für Microsoft Office Produkte laden"));
        f->Label1()->setText(QStringLiteral("Microsoft Office Produkte"));
        f->Label3()->setText(QStringLiteral("Office Anwendungen"));
    } else {
        f->setWindowTitle(QStringLiteral("Pfad für Internet Explorer laden"));
        f->Label1()->setText(QStringLiteral("Internet Explorer"));
        f->Label3()->setText(QStringLiteral("Internet Explorer"));
    }
    f->Command1(0)->setText(QStringLiteral("Laden"));
    f->Command1(2)->hide();
    f->Laufwerk_setzen(Laufwerk.text().trimmed());
    const QString start = index == 0 ? Pfad_Office : Pfad_Browser;
    f->Verzeichnis_setzen(start);
    f->Dateipfad_setzen(start);
    f->Muster_setzen(Programm_Muster);
    f->Anzeigen();

    // The choice comes back in the Dateiauswahl_ values, read once Anzeigen() has returned. A
    // blank name means nothing was picked, and setting and field stay as they are.
    if (Dateiauswahl_Name.trimmed().isEmpty()) return;
    // For Office the folder counts, for the browser the program file itself: picking calc in
    // /opt/office gives /opt/office/ in the first case and the full path including calc in the
    // second.
    if (index == 0) {
        QString ordner = Dateiauswahl_Verzeichnis;
        if (!ordner.endsWith(QDir::separator())) ordner += QDir::separator();
        Pfad_Office = ordner;
        Text1(3)->setText(Pfad_Office);
    } else {
        Pfad_Browser = Dateiauswahl_Pfad;
        Text1(4)->setText(Pfad_Browser);
    }
}

// Reached from the button and, through eventFilter(), from the F4 key in the field.
void Optionen::F4_Fenster0_Click(int16_t)
{
    // The list writes a picked name into Text0(1) and focuses it; a cancelled list leaves it.
    SB::Auswahl_SB(this);
    Text0(1)->setFocus();
}

// Completes a clerk's name while it is typed. With "Mei" in the field and Meier found, the field
// shows "Meier" with "er" selected.
void Optionen::Text0_Change()
{
    const QString text = Text0(1)->text();
    // setText() below emits textChanged again, and sb_ergaenzen_ stops that second run. An empty
    // field is left alone, as it would otherwise match any name, and without a connection there is
    // nothing to search.
    if (sb_ergaenzen_ || text.trimmed().isEmpty() || !Datenbank::DB_verbunden) return;
    SB::Satz_SB satz;
    // The text becomes a prefix pattern, "Mei" giving "Mei%". Apostrophes are treated by
    // Hochkomma_ersetzen() first, since a name like O'Neil would otherwise end an SQL text early.
    satz.Name = Module1::Hochkomma_ersetzen(text.trimmed()) + QLatin1Char('%');
    // A failed look-up (no connection, no table) counts as no clerk found.
    if (!SB::Suchen_Name(satz)) {
        Module1::DB_Fehler_verwerfen();
        return;
    }
    // The search ran but found no name, so the typed text stays as it is.
    if (Datenbank::Daten_Ende) return;
    sb_ergaenzen_ = true;
    // The typed length is measured before the text is replaced, because it marks where the
    // selection has to start.
    const int laenge = static_cast<int>(text.size());
    Text0(1)->setText(satz.Name.getrimmt());
    // The completed part stays selected, so typing on replaces it.
    if (Text0(1)->text().size() > laenge) Text0(1)->setSelection(laenge, static_cast<int>(Text0(1)->text().size()) - laenge);
    sb_ergaenzen_ = false;
}

// ---- info line ----

void Optionen::Info_setzen(QObject* o, bool klick)
{
    // Finds the text for the control o and writes it to the info line. klick tells a click from
    // entering or hovering and matters only for the GIS list. A control without a text of its own
    // leaves the line unchanged.
    QString t;
    bool gefunden = true;
    static const std::array<const char*, 4> knoepfe = {"Optionen speichern und Maske verlassen", "Optionen übernehmen",
                                                       "Optionen nicht speichern und Maske verlassen", "Hilfe zu Optionen"};
    static const std::array<const char*, 5> farben = {
        "Standard Farbeinstellungen wieder herstellen", "Farbeinstellungen für Maske laden", "Farbeinstellungen für Font laden",
        "Farbeinstellungen für Text und Combo Boxen laden", "Thema mit Farbeinstellungen laden"};
    // Pairs of Text1 index and description. The index is searched for, so the order of the rows is
    // free.
    static const std::array<std::pair<int, const char*>, 12> felder = {{
        {0, "Vorgestelltes Aktenzeichen"},
        {1, "Stadt Kennzeichen (z.B. 000###)"},
        {2, "lfd.Nr. Format(z.B. 000###)"},
        {3, "Pfad für Microsoft Office Produkte (Access,Excel,Winword)"},
        {4, "Pfad Internet Explorer"},
        {5, "Standard URL"},
        {6, "GIS Benutzer"},
        {7, "GIS Passwort (MD5 kodiert eingeben!)"},
        {8, "GIS Zoomfaktor"},
        {9, "GIS URL"},
        {10, "GIS BBox-Breite"},
        {11, "GIS BBox-Höhe"},
    }};

    // The check for null comes first, so a control that was not found cannot match an equally null
    // o.
    auto ist = [o](QWidget* w) { return w && o == w; };
    if (o == ComboGIS() || (ComboGIS() && o == ComboGIS()->lineEdit())) {
        if (klick) return;   // the list sets the line only when it is entered
        t = QStringLiteral("GIS System");
    } else if (ist(Command4())) {
        t = QStringLiteral("GIS Einträge aktualisieren");
    } else if (ist(Check(5))) {
        t = QStringLiteral("WVL-Benachrichtigungs-Datum immer aktualisieren");
    } else if (ist(Text0(1))) {
        t = QStringLiteral("Sachbearbeiter vorbelegen");
    } else if (ist(Command2(0))) {
        t = QStringLiteral("Pfad für Microsoft Office Produkte (Access,Excel,Winword)");
    } else if (ist(Command2(1))) {
        t = QStringLiteral("Pfad für Internet Explorer");
    } else {
        // The single controls are dealt with above; from here the groups are searched, and
        // gefunden ends the search at the first match.
        gefunden = false;
        for (int i = 0; i < 4 && !gefunden; ++i)
            if (ist(Command1(i))) t = QString::fromUtf8(knoepfe[i]), gefunden = true;
        // Buttons 0 to 4 have a text each, while the four tab colours 5 to 8 share one. The i < 5
        // test also keeps the index inside farben.
        for (int i = 0; i <= 8 && !gefunden; ++i)
            if (ist(Command3(i))) t = i < 5 ? QString::fromUtf8(farben[i]) : QStringLiteral("Reiter Farbe Vorgänge"), gefunden = true;
        // Uses the current caption, so for Check3 the line includes the user name that laden()
        // added.
        for (int n : {1, 2, 3, 4})
            if (!gefunden && ist(Check(n))) t = Check(n)->text(), gefunden = true;
        for (int i = 0; i < 2 && !gefunden; ++i)
            if (ist(Option1(i))) t = QStringLiteral("Bezugssystem: ") + Option1(i)->text(), gefunden = true;
        for (const auto& [i, text] : felder)
            if (!gefunden && ist(Text1(i))) t = QString::fromUtf8(text), gefunden = true;
    }
    if (!gefunden) return;
    Info()->setText(t);
}

// Sees the events of the controls and frames before they do. Returning true ends an event here;
// the others go on to QDialog and then to the control.
bool Optionen::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        Info_setzen(o, false);
        // Entering a text field selects its content, so typing replaces it. The line edit inside
        // the GIS list is excluded.
        if (auto* feld = qobject_cast<QLineEdit*>(o); feld && feld != ComboGIS()->lineEdit()) Module1::Text_markieren(feld);
        break;
    case QEvent::FocusOut:
        // Switching to another window is no leaving of the field.
        if (!pruefen_ && static_cast<QFocusEvent*>(e)->reason() != Qt::ActiveWindowFocusReason
            && static_cast<QFocusEvent*>(e)->reason() != Qt::PopupFocusReason) {
            // Only the two format fields are checked on leaving; the others accept any text.
            for (int i : {1, 2})
                if (o == Text1(i)) Text1_LostFocus(i);
        }
        break;
    case QEvent::Enter:
        // Hovering over the GIS list does not change the line; its text appears when the list gets
        // the focus.
        if (o != ComboGIS()) Info_setzen(o, false);
        break;
    case QEvent::MouseMove:
        if (auto* rahmen = qobject_cast<QGroupBox*>(o)) {
            // Only the server frame has a hint; over the other frames the line is emptied.
            Info()->setText(rahmen == Frame(6) ? QStringLiteral("mit Doppelklick auf Überschrift 'Server Optionen' Menü entsperren")
                                               : QString());
            return true;   // the window's background would empty the line again
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Qt delivers press, release, double click, release. The flag is set between the two
        // releases, so the first calls Frame_Click(6) and the second only clears the flag.
        if (o == Frame(6)) doppelklick_ = true;
        break;
    case QEvent::MouseButtonRelease:
        if (o == Frame(6)) {
            // A double click brings two releases; only its first counts as the click.
            if (doppelklick_) doppelklick_ = false;
            else Frame_Click(6);
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (o == Text0(1)) {
            auto* k = static_cast<QKeyEvent*>(e);
            // Only the plain key opens the list. Combinations stay with the system, above all
            // Alt+F4, which closes the window on Windows.
            if (k->key() == Qt::Key_F4 && (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
                F4_Fenster0_Click(1);
                return true;
            }
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

void Optionen::mouseMoveEvent(QMouseEvent* e)
{
    // Moving over the free background empties the line, so a text does not outlast the control it
    // describes. This depends on the mouse tracking switched on in the constructor.
    Info()->clear();
    QDialog::mouseMoveEvent(e);
}

// Ok and Abbrechen come through here by way of close(), as does the close button in the title bar,
// so the locking needs no call of its own in the button code.
void Optionen::closeEvent(QCloseEvent* e)
{
    // Leaving the window locks the server options, and every other place the password guards.
    Kennwort_sperren();
    QDialog::closeEvent(e);
}
