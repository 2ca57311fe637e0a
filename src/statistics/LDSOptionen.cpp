/*
 * Lets the user edit the single row of options for the it NRW export and start that export. The
 * constructor builds the controls, loads the row into satz_ and shows it; Maske_schreiben and
 * Maske_lesen carry the seven values between record and text fields. Command1_Click handles the
 * five buttons, and each path that saves goes through speichern, which reads the fields before it
 * writes the row. While laeuft_ is set, the buttons do nothing and closing the window only
 * requests a stop through Module1::Abbruch. The event filter and mouse movement keep the hint line
 * at the bottom up to date.
 */
#include "statistics/LDSOptionen.h"

#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <array>

using Formular::Art;

namespace {

constexpr int Breite = 8385, Hoehe = 4800;
// Number of Text1 fields, indexed 0 to 6. Their order is that of the record's texts from EF1U1 to
// EF6U3 and also of the Label2 captions; Maske_schreiben, Maske_lesen and Info_setzen all rely on
// it.
constexpr int Felder = 7;

// Serves as window title and, in speichern, as the title under which a failed save is reported.
const QString Titel = QStringLiteral("it NRW Export Optionen");

// The identity number's two fields stand apart from the five site keys.
const Formular::Steuerelement Layout[] = {
    {Art::Beschriftung, "Label1", 0, nullptr, 240, 120, 7905, 390, "it NRW Export prüfpflichter Anlagen"},
    {Art::Beschriftung, "Label1", 11, nullptr, 240, 600, 5400, 255, "EF1                   Identitäts-Nr mit Prüfziffer"},
    {Art::Beschriftung, "Label1", 14, nullptr, 240, 1650, 5400, 255, "EF6                  Standort der Anlage"},
    {Art::Beschriftung, "Label1", 1, nullptr, 4920, 1980, 3225, 255, "(mögliche Kombinationen: EF6UG1 oder"},
    {Art::Beschriftung, "Label1", 2, nullptr, 4920, 2250, 3225, 255, "EF6UG2+EF6U3 oder"},
    {Art::Beschriftung, "Label1", 10, nullptr, 4920, 2520, 3225, 255, "EF6U1+EF6U2+EF6U3)"},
    {Art::Beschriftung, "Label1", 3, nullptr, 480, 930, 1000, 255, "EF1U1"},
    {Art::Beschriftung, "Label1", 4, nullptr, 480, 1260, 1000, 255, "EF1U2"},
    {Art::Beschriftung, "Label1", 5, nullptr, 480, 1980, 1000, 255, "EF6UG1"},
    {Art::Beschriftung, "Label1", 6, nullptr, 480, 2310, 1000, 255, "EF6UG2"},
    {Art::Beschriftung, "Label1", 7, nullptr, 480, 2640, 1000, 255, "EF6U1"},
    {Art::Beschriftung, "Label1", 8, nullptr, 480, 2970, 1000, 255, "EF6U2"},
    {Art::Beschriftung, "Label1", 9, nullptr, 480, 3300, 1000, 255, "EF6U3"},
    {Art::Beschriftung, "Label2", 0, nullptr, 1560, 930, 2040, 255, "Identitäts-Nr"},
    {Art::Beschriftung, "Label2", 1, nullptr, 1560, 1260, 2040, 255, "Prüfziffer"},
    {Art::Beschriftung, "Label2", 2, nullptr, 1560, 1980, 2040, 255, "Kreis"},
    {Art::Beschriftung, "Label2", 3, nullptr, 1560, 2310, 2040, 255, "Regierungsbezirk"},
    {Art::Beschriftung, "Label2", 4, nullptr, 1560, 2640, 2040, 255, "Land-Nr."},
    {Art::Beschriftung, "Label2", 5, nullptr, 1560, 2970, 2040, 255, "Regierungsbezirks-Nr."},
    {Art::Beschriftung, "Label2", 6, nullptr, 1560, 3300, 2040, 255, "Kreis-Nr."},
    {Art::Textfeld, "Text1", 0, nullptr, 3720, 900, 1200, 315, nullptr, nullptr, 8},
    {Art::Textfeld, "Text1", 1, nullptr, 3720, 1230, 360, 315, nullptr, nullptr, 1},
    {Art::Textfeld, "Text1", 2, nullptr, 3720, 1950, 840, 315, nullptr, nullptr, 5},
    {Art::Textfeld, "Text1", 3, nullptr, 3720, 2280, 600, 315, nullptr, nullptr, 3},
    {Art::Textfeld, "Text1", 4, nullptr, 3720, 2610, 480, 315, nullptr, nullptr, 2},
    {Art::Textfeld, "Text1", 5, nullptr, 3720, 2940, 360, 315, nullptr, nullptr, 1},
    {Art::Textfeld, "Text1", 6, nullptr, 3720, 3270, 480, 315, nullptr, nullptr, 2},
    {Art::Linie, "Line1", -1, nullptr, 240, 3720, 7905, 15},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 240, 3840, 1440, 390, "&Ok", "Maske verlassen"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 1815, 3840, 1440, 390, "&Übernehmen", "Optionen übernehmen"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 3390, 3840, 1440, 390, "&Abbrechen", "Optionen nicht übernehmen"},
    {Art::Schaltflaeche, "Command1", 3, nullptr, 4965, 3840, 1440, 390, "Hilfe", "Hilfe zu Optionen"},
    {Art::Schaltflaeche, "Command1", 4, nullptr, 6540, 3840, 1440, 390, "Export", "it NRW Export"},
    {Art::Linie, "Line2", -1, nullptr, 240, 4350, 7905, 15},
    {Art::Beschriftung, "Info", -1, nullptr, 240, 4440, 7905, 285, "Info"},
};

// Hint texts by button index, in the order of the cases in Command1_Click. They are UTF-8 bytes,
// so Info_setzen converts them with fromUtf8 to keep the umlauts.
const std::array<const char*, 5> Knopf_Info = {"it NRW Optionen speichern und Maske verlassen", "it NRW Optionen übernehmen",
                                               "it NRW Optionen nicht speichern und Maske verlassen", "Hilfe zu it NRW Optionen",
                                               "it NRW Export ausführen"};

// Makes a label bold and scales its size by faktor; at the default of 1.0 the size is left as it
// is.
void fett(QLabel* l, double faktor = 1.0)
{
    QFont f = l->font();
    f.setBold(true);
    if (faktor != 1.0) f.setPointSizeF(f.pointSizeF() * faktor);
    l->setFont(f);
}

} // namespace

LDSOptionen::LDSOptionen(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("LDSOptionen"));
    setModal(false);
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    // Has to come before the accessor calls below, which look up the controls created here.
    s_.aufbauen(this, Layout);
    // Without tracking, Qt reports mouse moves only while a button is held, and mouseMoveEvent
    // could not clear the hint line when the pointer leaves a control.
    setMouseTracking(true);

    fett(Label1(0), 1.3);
    Label1(0)->setAlignment(Qt::AlignCenter);
    fett(Label1(11));
    fett(Label1(14));
    // These three labels form one hint of three lines, aligned on the right edge they share.
    for (int i : {1, 2, 10}) Label1(i)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fett(Info());
    Info()->setAlignment(Qt::AlignCenter);

    Command1(0)->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    Command1(1)->setIcon(style()->standardIcon(QStyle::SP_DialogApplyButton));
    Command1(2)->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Command1(3)->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    Command1(4)->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
    for (int i = 0; i < 5; ++i) {
        // Otherwise Enter in one of the text fields would press a button, as QDialog does with
        // auto-default buttons.
        Command1(i)->setAutoDefault(false);
        Command1(i)->installEventFilter(this);
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int16_t>(i)); });
    }
    // The fields share the filter with the buttons: it shows their hint and handles their focus.
    for (int i = 0; i < Felder; ++i) Text1(i)->installEventFilter(this);

    // Form_Load: a failure (no table yet) leaves the fields as the cleared record shows them.
    setWindowTitle(Titel);
    Form_Optionen();
    satz_.Nr = 1;
    // The error of a failed query would otherwise stay in the collector, although the window
    // simply opens with empty fields.
    if (!LDS::Satz_suchen(satz_)) Module1::DB_Fehler_verwerfen();
    Maske_schreiben();

    // Subtracting the centre of the window's own rectangle from the screen's centre gives the top
    // left corner to move to.
    if (QScreen* bildschirm = screen()) move(bildschirm->availableGeometry().center() - rect().center());
}

LDSOptionen::~LDSOptionen() = default;

QLabel* LDSOptionen::Label1(int index) const { return s_.als<QLabel>(QStringLiteral("Label1"), index); }
QLabel* LDSOptionen::Label2(int index) const { return s_.als<QLabel>(QStringLiteral("Label2"), index); }
QLineEdit* LDSOptionen::Text1(int index) const { return s_.als<QLineEdit>(QStringLiteral("Text1"), index); }
QPushButton* LDSOptionen::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QLabel* LDSOptionen::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }

void LDSOptionen::Form_Optionen()
{
    setWindowIcon(Fensterregister::Programmsymbol());
    Module1::Thema_anwenden(this);
}

void LDSOptionen::Maske_schreiben()
{
    // The array order decides which field shows which value: entry 3, EF6UG2, goes to Text1(3). A
    // change here needs the same change in Maske_lesen, or values would be saved under another
    // key.
    const std::array<QString, Felder> texte = {satz_.EF1U1.getrimmt(),  satz_.EF1U2.getrimmt(), satz_.EF6UG1.getrimmt(),
                                               satz_.EF6UG2.getrimmt(), satz_.EF6U1.getrimmt(), satz_.EF6U2.getrimmt(),
                                               satz_.EF6U3.getrimmt()};
    for (int i = 0; i < Felder; ++i) Text1(i)->setText(texte[static_cast<size_t>(i)]);
}

void LDSOptionen::Maske_lesen()
{
    // The options live in row 1 only, the same number the constructor sets before loading.
    satz_.Nr = 1;
    satz_.EF1U1 = Text1(0)->text();
    satz_.EF1U2 = Text1(1)->text();
    satz_.EF6UG1 = Text1(2)->text();
    satz_.EF6UG2 = Text1(3)->text();
    satz_.EF6U1 = Text1(4)->text();
    satz_.EF6U2 = Text1(5)->text();
    satz_.EF6U3 = Text1(6)->text();
}

// Switches the seven text fields only. The buttons stay enabled, and Command1_Click itself turns
// clicks away during a run.
void LDSOptionen::Maske_bearbeiten(bool bearbeiten)
{
    for (int i = 0; i < Felder; ++i) Text1(i)->setEnabled(bearbeiten);
}

// Takes the typed values into satz_ first, so the record holds them even when the write fails. The
// title must be set before Satz_aendern, which shows its failure message under Meldung_Titel.
// Returns whether the row was stored.
bool LDSOptionen::speichern()
{
    Maske_lesen();
    Module1::Meldung_Titel = Titel;
    return LDS::Satz_aendern(satz_);
}

void LDSOptionen::Command1_Click(int16_t index)
{
    // A click during a running export is dropped, including Ok and Abbrechen.
    if (laeuft_) return;
    switch (index) {
    case 0: {
        // A failed save keeps the window open with what was typed.
        const bool gespeichert = [this] {
            Plattform::Sanduhr sanduhr;
            return speichern();
        }();
        if (gespeichert) close();
        break;
    }
    case 1: {
        Plattform::Sanduhr sanduhr;
        // The result is not needed: Satz_aendern reports a failure itself, and the window stays
        // open either way.
        speichern();
        break;
    }
    // Closes without reading the fields, so typed changes are dropped. Options already stored with
    // Übernehmen stay stored.
    case 2: close(); break;
    case 3:
        // The topic has to be set before the call, which is given only the window.
        Module1::Hilfe_Kontext = 19;
        Module1::Hilfe_anzeigen(this);
        break;
    case 4: {
        // While another job runs, the export is refused before anything is saved or asked.
        if (Module1::Lauf_abgelehnt(QStringLiteral("it NRW Export"))) break;
        // The export takes the options as typed, also when they could not be saved.
        {
            Plattform::Sanduhr sanduhr;
            speichern();
        }
        using namespace Module1;
        Meldung_Text = QStringLiteral("it NRW Export ausführen ?");
        Meldung_Stil = 32;
        // Replaces the title that speichern has just put into the same shared variable.
        Meldung_Titel = QStringLiteral("it NRW Daten exportieren");
        Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel);
        // Any answer other than 6 leaves the window open without exporting.
        if (Meldung_Antwort == 6) LDS_Export();
        break;
    }
    default: break;
    }
}

// Finds the control by comparing pointers. A button shows its Knopf_Info text, a field the caption
// beside it: Text1(3) gives "Regierungsbezirk" from Label2(3). An object that is neither leaves
// the line unchanged.
void LDSOptionen::Info_setzen(QObject* o)
{
    for (int i = 0; i < 5; ++i)
        if (o == Command1(i)) Info()->setText(QString::fromUtf8(Knopf_Info[static_cast<size_t>(i)]));
    for (int i = 0; i < Felder; ++i)
        if (o == Text1(i)) Info()->setText(Label2(i)->text());
}

bool LDSOptionen::eventFilter(QObject* o, QEvent* e)
{
    // Keyboard focus and the mouse pointer both bring up the hint.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::Enter) {
        Info_setzen(o);
        // Only focus leads to Text_markieren; a pointer merely passing over a field must not touch
        // its text.
        if (e->type() == QEvent::FocusIn)
            if (auto* feld = qobject_cast<QLineEdit*>(o)) Module1::Text_markieren(feld);
    }
    // The event is passed on in each case, so the controls still handle focus and pointer
    // themselves.
    return QDialog::eventFilter(o, e);
}

void LDSOptionen::mouseMoveEvent(QMouseEvent* e)
{
    // Reached when the pointer moves over the window's own surface, so the last hint disappears.
    // During a run the line keeps its text.
    if (!laeuft_) Info()->clear();
    QDialog::mouseMoveEvent(e);
}

// While the export runs the window stays: Esc and the close box ask the run to stop instead.
void LDSOptionen::closeEvent(QCloseEvent* e)
{
    if (laeuft_) {
        Module1::Abbruch = -1;
        // Ignoring the event is what keeps the window open; Abbruch alone only requests the stop.
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

// QDialog sends Esc straight here without a close event, so the test in closeEvent alone would let
// Esc dismiss the window during a run.
void LDSOptionen::reject()
{
    if (laeuft_) {
        Module1::Abbruch = -1;
        return;
    }
    QDialog::reject();
}
