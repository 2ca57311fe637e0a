/*
 * Builds and runs the dialog for the database connection: type, name, server, user, password, data
 * source, schema and the file of the second database. The constructor creates the controls from
 * the Layout table, wires them and then fills them from Module1's shared values through laden.
 * typ_ holds the type picked in the window, while Module1::DB_Typ stays the one in force until the
 * choice is taken over. Focus, pointer and click events of the controls come through eventFilter,
 * which feeds the info line and the two arrows. On closing, the SQL dialect words are set from
 * DB_Typ.
 */
#include "settings/DBOptionen.h"

#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "settings/frmLogin.h"
#include "settings/frmUpdate.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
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

// The main window opens the database options window from its menu by this name.
const bool registriert = [] {
    // The lambda runs during static initialisation, before any menu can ask for the window; the
    // bool exists only to give it a variable to initialise.
    Fensterregister::Fenster_registrieren(QStringLiteral("DBOptionen"), [](QWidget* z) -> QWidget* { return new DBOptionen(z); });
    return true;
}();

const QString Programm_Titel = QStringLiteral("Veltrana");

// The upper section's client area, in twips; the lower section adds the difference of the
// window's outer heights when open (5430) and closed (4200). The buttons are wider than the
// earlier program's so that their captions fit in the default font.
constexpr int Breite = 10200, Hoehe = 3795, Erweiterung_Hoehe = 5430 - 4200;

// Each row gives kind, name, index (-1 for a control that stands alone), position and size, then
// caption and tooltip where there are any. The 46 has to equal the number of rows: too small does
// not compile, too large leaves empty rows. Image1 0 to 2 share one place, as do 6 and 7, so only
// one of each group may be visible. Rows with a top of 3840 or more lie below the closed window's
// height of 3795.
const std::array<Formular::Steuerelement, 46> Layout = {{
    {Art::Beschriftung, "Label2", 0, nullptr, 480, 120, 3975, 255},
    {Art::Beschriftung, "Label1", 11, nullptr, 480, 510, 1095, 255, "ODBC:"},
    {Art::Kombinationsfeld, "Combo1", -1, nullptr, 1800, 480, 2655, 315},
    {Art::Beschriftung, "Label1", 0, nullptr, 480, 990, 1095, 255, "DB-Name:"},
    {Art::Textfeld, "Text1", 0, nullptr, 1800, 960, 2655, 315},
    {Art::Beschriftung, "Label1", 1, nullptr, 480, 1350, 1095, 255, "DB-Server:"},
    {Art::Textfeld, "Text1", 1, nullptr, 1800, 1320, 2655, 315},
    {Art::Beschriftung, "Label1", 2, nullptr, 480, 1710, 1095, 255, "DB-UID:"},
    {Art::Textfeld, "Text1", 2, nullptr, 1800, 1680, 2655, 315},
    {Art::Beschriftung, "Label1", 3, nullptr, 480, 2070, 1095, 255, "DB-PWD:"},
    {Art::Textfeld, "Text1", 3, nullptr, 1800, 2040, 2655, 315},
    {Art::Beschriftung, "Label1", 4, nullptr, 480, 2430, 1095, 255, "DB-DSN:"},
    {Art::Textfeld, "Text1", 4, nullptr, 1800, 2400, 2655, 315},
    {Art::Beschriftung, "Label1", 5, nullptr, 480, 2790, 1095, 255, "DB-SCHEMA:"},
    {Art::Textfeld, "Text1", 5, nullptr, 1800, 2760, 2655, 315},
    {Art::Bild, "Image1", 0, nullptr, 4920, 1320, 480, 480},
    {Art::Bild, "Image1", 1, nullptr, 4920, 1320, 480, 480},
    {Art::Bild, "Image1", 2, nullptr, 4920, 1320, 480, 480},
    {Art::Optionsfeld, "Option1", 0, nullptr, 6120, 480, 1575, 255, "SQL Server 6.5"},
    {Art::Optionsfeld, "Option1", 1, nullptr, 6120, 840, 1575, 255, "SQL Server"},
    {Art::Optionsfeld, "Option1", 2, nullptr, 6120, 1200, 1575, 255, "Oracle DB"},
    // Database type 3 is the embedded database file.
    {Art::Optionsfeld, "Option1", 3, nullptr, 6120, 1560, 1575, 255, "SQLite DB"},
    {Art::Schaltflaeche, "Command2", -1, nullptr, 5280, 2040, 2160, 375, "ODBC Quelle anlegen", "ODBC Quelle anlegen"},
    {Art::Schaltflaeche, "Command4", -1, nullptr, 5280, 2520, 2160, 375, "DB anlegen", "DB anlegen"},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 8280, 120, 1680, 550, "&Ok", "Maske verlassen"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 8280, 840, 1680, 550, "&Übernehmen", "Optionen übernehmen"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 8280, 1560, 1680, 550, "&Abbrechen", "Optionen nicht übernehmen"},
    {Art::Schaltflaeche, "Command1", 3, nullptr, 8280, 2280, 1680, 550, "Hilfe", "Hilfe zu Optionen"},
    {Art::Schaltflaeche, "Command1", 4, nullptr, 8280, 3000, 1680, 550, "DB Info", "DB Info"},
    {Art::Linie, "Line1", 0, nullptr, 360, 3240, 7440, 15},
    {Art::Linie, "Line1", 1, nullptr, 360, 3255, 7440, 15},
    {Art::Bild, "Image1", 6, nullptr, 360, 3360, 375, 375, nullptr, "DB Erweiterung"},
    {Art::Bild, "Image1", 7, nullptr, 360, 3360, 375, 375, nullptr, "DB Erweiterung"},
    {Art::Beschriftung, "Info", -1, nullptr, 840, 3420, 6960, 255},
    {Art::Schaltflaeche, "Command1", 11, nullptr, 1560, 3840, 1095, 315, "DB-Update"},
    {Art::Schaltflaeche, "Command1", 10, nullptr, 3840, 3840, 735, 315, "Debug"},
    {Art::Schaltflaeche, "Command1", 8, nullptr, 4680, 3840, 735, 315, "Update"},
    {Art::Schaltflaeche, "Command1", 7, nullptr, 5520, 3840, 735, 315, "Import"},
    {Art::Schaltflaeche, "Command1", 6, nullptr, 6360, 3840, 735, 315, "Export"},
    {Art::Schaltflaeche, "Command1", 9, nullptr, 7200, 3840, 735, 315, "it NRW"},
    {Art::Schaltflaeche, "Command1", 5, nullptr, 8280, 3960, 1680, 795, "DB konvertieren", "DB Konvertierung"},
    {Art::Beschriftung, "Label2", 1, nullptr, 600, 4200, 3975, 255},
    {Art::Beschriftung, "Label1", 6, nullptr, 600, 4470, 960, 255, "DB-Name:"},
    {Art::Textfeld, "Text1", 6, nullptr, 1560, 4440, 6015, 315},
    {Art::Schaltflaeche, "Command3", -1, nullptr, 7680, 4440, 375, 315, nullptr, "MS ACCESS DB"},
    {Art::Beschriftung, "Label1", 12, nullptr, 0, 0, 15, 15},   // spare; keeps the label array dense
}};

void fett(QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

QPixmap bild(QStyle* stil, QStyle::StandardPixmap art)
{
    return stil->standardIcon(art).pixmap(28, 28);
}

} // namespace

// The order matters: controls are created first, then dressed and connected, and filled by laden
// last. The accessors used throughout find nothing before aufbauen has run.
DBOptionen::DBOptionen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("DBOptionen"));
    setWindowIcon(Fensterregister::Programmsymbol());
    setModal(false);
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    s_.aufbauen(this, Layout);
    // Without tracking, move events arrive only while a button is held, and mouseMoveEvent could
    // not clear the info line.
    setMouseTracking(true);
    s_.holen(QStringLiteral("Label1"), 12)->hide();

    fett(Label2(0));
    fett(Label2(1));
    fett(Info());
    Info()->setAlignment(Qt::AlignCenter);
    Info()->setWordWrap(false);
    // The layout has no Label1 with index 7 to 10, hence the test for null.
    for (int i = 0; i <= 11; ++i)
        if (QLabel* l = Label1(i)) l->setWordWrap(false);
    Label2(0)->setWordWrap(false);
    Label2(1)->setWordWrap(false);

    // The stored password is never shown in clear.
    Text1(3)->setEchoMode(QLineEdit::Password);
    Combo1()->setEditable(false);
    // Types 0 and 3 cannot be picked here. Their options still exist, because Typ_setzen checks
    // them when the stored type is one of the two.
    Option1(0)->hide();
    Option1(0)->setEnabled(false);
    Option1(3)->hide();
    Option1(3)->setEnabled(false);

    Image1(0)->setPixmap(bild(style(), QStyle::SP_DialogCancelButton));
    Image1(1)->setPixmap(bild(style(), QStyle::SP_DialogApplyButton));
    Image1(2)->setPixmap(bild(style(), QStyle::SP_BrowserReload));
    Image1(6)->setPixmap(bild(style(), QStyle::SP_ArrowDown));
    Image1(7)->setPixmap(bild(style(), QStyle::SP_ArrowUp));
    // Arrow 6 stays visible and 7 is hidden, which matches the closed height set above. The
    // connection image is chosen later, in laden.
    for (int i : {0, 1, 2, 7}) Image1(i)->hide();
    for (int i : {6, 7}) Image1(i)->setCursor(Qt::PointingHandCursor);

    Command1(0)->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command1(1)->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command1(2)->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Command1(3)->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    Command1(4)->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    Command1(5)->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    Command3()->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    // Push buttons in a QDialog are auto-default from the start, so Enter in a text field would
    // press one of them.
    for (QPushButton* b : findChildren<QPushButton*>()) b->setAutoDefault(false);

    // The filter brings focus and pointer events to the info line, and the clicks on the arrows,
    // which are labels and have no clicked signal.
    for (QWidget* w : s_.alle())
        if (w->property("steuerelement_name").toString() != QLatin1String("Line1")) w->installEventFilter(this);

    // Command1 has each index from 0 to 11 in the layout, so no null test is needed; a gap would
    // break this loop.
    for (int i = 0; i <= 11; ++i)
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int16_t>(i)); });
    connect(Command2(), &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3(), &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4(), &QPushButton::clicked, this, [this] { Command4_Click(); });
    // clicked is sent for the user's click but not for setChecked, so Typ_setzen can check an
    // option without coming back here.
    for (int i = 0; i <= 3; ++i)
        connect(Option1(i), &QRadioButton::clicked, this, [this, i] { Option1_Click(static_cast<int16_t>(i)); });
    // activated answers only to the user's choice. Refilling the list in DSN_ComboBox_lesen
    // therefore does not count as one.
    connect(Combo1(), &QComboBox::activated, this, [this] { Combo1_Click(); });

    laden();

    // Half the window's size is taken off the middle of the usable screen area, so the fixed size
    // has to be set by now.
    if (QScreen* bildschirm = screen()) move(bildschirm->availableGeometry().center() - rect().center());
}

DBOptionen::~DBOptionen() = default;

// The accessors look the control up by its layout name and index on each call, so a name changed
// in Layout has to be changed here too.
QLabel* DBOptionen::Label1(int index) const { return s_.als<QLabel>(QStringLiteral("Label1"), index); }
QLabel* DBOptionen::Label2(int index) const { return s_.als<QLabel>(QStringLiteral("Label2"), index); }
QLineEdit* DBOptionen::Text1(int index) const { return s_.als<QLineEdit>(QStringLiteral("Text1"), index); }
QComboBox* DBOptionen::Combo1() const { return s_.als<QComboBox>(QStringLiteral("Combo1")); }
QRadioButton* DBOptionen::Option1(int index) const { return s_.als<QRadioButton>(QStringLiteral("Option1"), index); }
QPushButton* DBOptionen::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QPushButton* DBOptionen::Command2() const { return s_.als<QPushButton>(QStringLiteral("Command2")); }
QPushButton* DBOptionen::Command3() const { return s_.als<QPushButton>(QStringLiteral("Command3")); }
QPushButton* DBOptionen::Command4() const { return s_.als<QPushButton>(QStringLiteral("Command4")); }
// The pictures are labels that carry a pixmap.
QLabel* DBOptionen::Image1(int index) const { return s_.als<QLabel>(QStringLiteral("Image1"), index); }
QLabel* DBOptionen::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }

// No flag is kept: the height itself tells the state. Closed it is 3795 twips, open 3795 + 1230 =
// 5025, so anything that changes the height by another way would upset this answer.
bool DBOptionen::Erweiterung_offen() const { return height() > Plattform::Pixel(Hoehe); }

// ---- opening, theme, closing ----

void DBOptionen::laden()
{
    using namespace Module1;
    setWindowTitle(QStringLiteral("DB-Optionen"));
    Label2(0)->setText(QStringLiteral("DB1 - ") + Programm_Titel);
    Label2(1)->setText(QStringLiteral("DB2 - ") + QStringLiteral("DB Erweiterung "));
    // The password has to be given anew in every opening of the window.
    ZELPWRT::Kennwort_frei = false;
    // Set ahead of Form_Optionen, which reads the data source list, so that the window's type
    // already holds by then. Typ_setzen below reads the list once more.
    typ_ = DB_Typ;
    Form_Optionen();
    Verbindungsbild(Datenbank::DB_verbunden ? 1 : 0);
    Text1(0)->setText(DB_Name);
    Text1(1)->setText(DB_Server);
    Text1(2)->setText(DB_Benutzer);
    Text1(3)->setText(DB_Passwort);
    Text1(4)->setText(DB_DSN);
    Text1(5)->setText(DB_Schema);
    // Besides checking the option, this decides whether the schema field just filled is visible.
    Typ_setzen(DB_Typ);
    Text1(6)->setText(DB2_Datei);
}

void DBOptionen::Form_Optionen()
{
    using namespace Module1;
    // The theme goes on first and the window's own colours on top of it.
    Thema_anwenden(this);
    const QColor schrift = Plattform::Farbe(Farbe_Font);
    for (QWidget* w : {static_cast<QWidget*>(Info()), static_cast<QWidget*>(Label2(0)), static_cast<QWidget*>(Label2(1)),
                       static_cast<QWidget*>(Label1(11))}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, schrift);
        w->setPalette(p);
    }
    QPalette liste = Combo1()->palette();
    liste.setColor(QPalette::Base, Plattform::Farbe(Farbe_Combo));
    liste.setColor(QPalette::Button, Plattform::Farbe(Farbe_Combo));
    Combo1()->setPalette(liste);
    DSN_ComboBox_lesen();
    // In trusted mode the connection can be looked at but not changed: text fields, type options
    // and the button for a new ODBC source are all disabled.
    for (int i = 0; i <= 6; ++i) Text1(i)->setEnabled(!Trusted_Modus);
    // For option 3 the expression is false in either mode, so it stays disabled as the constructor
    // left it. Option 0 is not touched here.
    for (int i = 1; i <= 3; ++i) Option1(i)->setEnabled(!Trusted_Modus && i < 3);
    Command2()->setEnabled(!Trusted_Modus);
    QPalette p = Command1(10)->palette();
    // The button shows the state of debug mode: red while it is on, the mask colour otherwise.
    p.setColor(QPalette::Button, Debug_Modus ? QColor(Qt::red) : Plattform::Farbe(Farbe_Maske));
    Command1(10)->setPalette(p);
    Command1(10)->setAutoFillBackground(true);
}

// Shows one of the three images lying on the same spot and hides the other two; an index outside 0
// to 2 hides all three. Callers here pass 1 when connected and 0 when not.
void DBOptionen::Verbindungsbild(int index)
{
    for (int i = 0; i <= 2; ++i) Image1(i)->setVisible(i == index);
}

void DBOptionen::closeEvent(QCloseEvent* e)
{
    using namespace Datenbank;
    // Goes by the type in force and not by typ_, so an option clicked but never taken over has no
    // effect on the dialect. Types 0 and 1 share their words; a type other than 0 to 2 leaves the
    // four values as they stand.
    switch (Module1::DB_Typ) {
    case 0:
    case 1:
        SQL_Verkettung = "+";
        // Ends inside an open parenthesis, as the "(" for type 2 does, so that the code using it
        // can append the expression and the closing parenthesis the same way for both.
        SQL_Konvertierung = "CONVERT(CHAR(10),";
        SQL_Typ_Datum = "DATETIME";
        SQL_Laenge = "LEN";
        break;
    case 2:
        SQL_Verkettung = "||";
        SQL_Konvertierung = "(";
        SQL_Typ_Datum = "DATE";
        SQL_Laenge = "LENGTH";
        break;
    default: break;
    }
    QDialog::closeEvent(e);
}

// ---- database type ----

void DBOptionen::Typ_setzen(int16_t typ)
{
    // Stored before the data source list is read again below, so that the list and the window
    // agree on the type.
    typ_ = typ;
    if (typ >= 0 && typ <= 3) {
        Option1(typ)->setChecked(true);
    } else {
        // No option stands for the type: none is shown as set.
        for (int i = 0; i <= 3; ++i) {
            // Qt does not let the checked button of an exclusive group be unchecked. Exclusiveness
            // is therefore lifted for the moment and put back, or several options could be checked
            // at once later.
            Option1(i)->setAutoExclusive(false);
            Option1(i)->setChecked(false);
            Option1(i)->setAutoExclusive(true);
        }
    }
    DSN_ComboBox_lesen();
    // The schema is asked for with type 2 only; label and field go together.
    Label1(5)->setVisible(typ == 2);
    Text1(5)->setVisible(typ == 2);
}

void DBOptionen::Option1_Click(int16_t index)
{
    // A mouse click is shown in the info line here, since Info_setzen names an option only when it
    // gets the focus.
    Info()->setText(Option1(index)->text());
    // The type counts only when Ok or Übernehmen take it over; Abbrechen leaves type and dialect.
    Typ_setzen(index);
}

// ---- the earlier system's file ----

void DBOptionen::Command3_Click()
{
    using namespace Module1;
    // The file window is fetched through Instanz, so its captions, filter and folder are set anew
    // before each showing.
    frmFileList* f = frmFileList::Instanz();
    f->setWindowTitle(QStringLiteral("MS ACCESS DB laden"));
    f->Command1(0)->setText(QStringLiteral("Laden"));
    f->Command1(2)->hide();
    f->Label1()->setText(QStringLiteral("MS ACCESS DB"));
    f->Label3()->setText(QStringLiteral("MS ACCESS DB"));
    f->Laufwerk_setzen(DB2_Datei);
    f->Verzeichnis_setzen(Pfad_Daten);
    f->Dateipfad_setzen(Pfad_Daten);
    f->Muster_setzen(QStringLiteral("*.mdb"));
    f->Anzeigen();
    // The result comes back in Module1's shared values. An empty name means nothing was chosen,
    // and the file set before stays.
    if (Leerzeichen_trimmen(Dateiauswahl_Name).isEmpty()) return;
    // Takes effect at once, without waiting for Ok or Übernehmen.
    DB2_Datei = Dateiauswahl_Pfad;
    Text1(6)->setText(DB2_Datei);
}

// ---- creating a database ----

void DBOptionen::Command4_Click()
{
    using namespace Module1;
    const QString titel = QStringLiteral("DB erstellen");
    // Refused at once while a job runs, before the password or the question.
    if (Lauf_abgelehnt(QStringLiteral("Veltrana Datenbank erstellen"))) return;
    if (Leerzeichen_trimmen(Text1(0)->text()).isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst einen DB Namen eingeben !"), 16, titel);
        Text1(0)->setFocus();
        return;
    }
    // Creating a database is administrator's work, as the tools below are.
    if (!ZELPWRT::Kennwort_frei && !Kennwort_pruefen()) return;

    QString name = Text1(0)->text();
    // With type 3, "Test" becomes "Test.db" in the data folder, while a full path is used exactly
    // as typed, with no extension added. For the other types the name stays as entered.
    if (typ_ == 3) {
        // The embedded database is a file in the data folder, unless a full path was typed.
        if (!QDir::isAbsolutePath(name)) name = Pfad_Daten + QDir::separator() + name + QStringLiteral(".db");
    }
    Meldung_Antwort = Meldung_anzeigen(QStringLiteral("Soll die Datenbank ") + name + QStringLiteral(" mit den zugehörigen Tabellen angelegt werden ?"),
                                       32, QStringLiteral("DB anlegen"));
    // Any answer but 6 ends here, before a shared value has been touched.
    if (Meldung_Antwort != 6) return;
    // The new database has the window's type. It is made beside the working connection, which
    // stays with the register ZEL.ini names, and so do the run's settings: "&Ok" or
    // "&Übernehmen" take the new one over, settling the windows of the register left first.
    const QString alter_Name = DB_Name;
    // Name and type are both kept, because Datenbank_erstellen takes no arguments and the new
    // values reach it through the shared ones. They are put back whether or not the creation
    // succeeded.
    const int16_t alter_Typ = DB_Typ;
    DB_Name = name;
    DB_Typ = typ_;
    const bool angelegt = Datenbank::Datenbank_erstellen();
    DB_Name = alter_Name;
    DB_Typ = alter_Typ;
    // The field gets the full path, so that a later Ok or Übernehmen finds the file just made and
    // not the short name typed. After a failure the entry is left alone.
    if (angelegt && typ_ == 3) Text1(0)->setText(name);
    Verbindungsbild(Datenbank::DB_verbunden ? 1 : 0);
}

// ---- the lower section ----

bool DBOptionen::Kennwort_pruefen() { return frmLogin::Kennwort_abfragen(this); }

void DBOptionen::Feldupdate_zeigen()
{
    // Lives on the stack, so Dialog_ausfuehren has to return only after the dialog is closed.
    frmUpdate f(this);
    Module1::Dialog_ausfuehren(&f);
}

void DBOptionen::Erweiterung(bool offen)
{
    // The window's size is fixed, so the height has to be fixed anew; this is what uncovers or
    // hides the lower rows of the layout. The arrows swap along with it, keeping picture and state
    // together.
    setFixedHeight(Plattform::Pixel(offen ? Hoehe + Erweiterung_Hoehe : Hoehe));
    Image1(6)->setVisible(!offen);
    Image1(7)->setVisible(offen);
}

// Opening asks for the password each time, without looking at Kennwort_frei as Command4_Click
// does; closing asks nothing. A refused password leaves the window as it is.
void DBOptionen::Image1_Click(int16_t index)
{
    if (index == 6) {
        if (!Kennwort_pruefen()) return;
        Erweiterung(true);
    } else if (index == 7) {
        Erweiterung(false);
    }
}

// ---- info line ----

void DBOptionen::Info_setzen(QObject* o, bool fokus)
{
    // The position in the list is the index of Text1. Each text starts with a blank because the
    // program title is put in front of it.
    static const std::array<const char*, 7> felder = {" Datenbank Name",    " Datenbank Server",     " Datenbank User ID",
                                                      " Datenbank Passwort", " Datenbank Verbindung", " Datenbank Schema",
                                                      " Access Datenbank "};
    // The position is the index of Command1, 0 to 9. Buttons 10 and 11 have no text, so they leave
    // the info line unchanged.
    static const std::array<const char*, 10> knoepfe = {"Datenbank Optionen speichern und Maske verlassen",
                                                        "Datenbank Optionen übernehmen",
                                                        "Datenbank Optionen nicht speichern und Maske verlassen",
                                                        "Hilfe zu Datenbank Optionen",
                                                        "DB Info",
                                                        "DB Konvertierung",
                                                        "Tabellen in TXT-Datei exportieren",
                                                        "TXT-Datei in Tabellen importieren",
                                                        "ZEL Update durchführen",
                                                        "it NRW Export durchführen"};
    QString t;
    if (o == Combo1()) {
        if (!fokus) return;
        // Takes at most 11 characters of the option's caption: "Oracle DB" gives "Oracle DB ODBC -
        // Datenquellen". A type without an option gives the plain text, and the range test keeps
        // Option1 from being asked for an index it lacks.
        const QString art = typ_ >= 0 && typ_ <= 3 ? Option1(typ_)->text().left(11) + QLatin1Char(' ') : QString();
        t = art + QStringLiteral("ODBC - Datenquellen");
    } else if (o == Command2()) {
        t = QStringLiteral("ODBC Quelle anlegen");
    } else if (o == Command3()) {
        t = QStringLiteral("MS ACCESS DB auswählen");
    } else if (o == Command4()) {
        t = QStringLiteral("DB anlegen");
    } else if (o == Image1(6)) {
        // The arrows are described for the pointer only; the list and the type options, in
        // contrast, only when they get the focus.
        if (fokus) return;
        t = QStringLiteral("DB Erweiterung öffnen ");
    } else if (o == Image1(7)) {
        if (fokus) return;
        t = QStringLiteral("DB Erweiterung schließen ");
    } else {
        // The flag ends the search at the first match across all three loops. A control found in
        // none of them, such as a plain label, returns without touching the line.
        bool gefunden = false;
        for (int i = 0; i <= 6 && !gefunden; ++i)
            if (o == Text1(i)) t = Programm_Titel + QString::fromUtf8(felder[i]), gefunden = true;
        for (int i = 0; i <= 9 && !gefunden; ++i)
            if (o == Command1(i)) t = QString::fromUtf8(knoepfe[i]), gefunden = true;
        for (int i = 0; i <= 3 && !gefunden; ++i)
            if (o == Option1(i)) {
                if (!fokus) return;
                t = Option1(i)->text(), gefunden = true;
            }
        if (!gefunden) return;
    }
    Info()->setText(t);
}

bool DBOptionen::eventFilter(QObject* o, QEvent* e)
{
    // Focus and pointer events are only watched and go on to the control. The click on an arrow is
    // the one event used up here.
    switch (e->type()) {
    case QEvent::FocusIn:
        Info_setzen(o, true);
        // Selects the content on entering a text field, so that typing replaces it.
        if (auto* feld = qobject_cast<QLineEdit*>(o)) Module1::Text_markieren(feld);
        break;
    case QEvent::Enter: Info_setzen(o, false); break;
    case QEvent::MouseButtonRelease:
        if (o == Image1(6) || o == Image1(7)) {
            Image1_Click(o == Image1(6) ? 6 : 7);
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(o, e);
}

// Reached when the pointer moves over the free area of the window: the text set when it entered a
// control is wiped once it has left.
void DBOptionen::mouseMoveEvent(QMouseEvent* e)
{
    Info()->clear();
    QDialog::mouseMoveEvent(e);
}
