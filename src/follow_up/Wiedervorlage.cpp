/*
 * Lists the installations due for follow-up under the criteria in the mask and, with write access,
 * prepares letter rows in SB_WVL from the same selection. The Ok button runs Maske_Pruef and then
 * Laden_WVL, which takes the mask into Auswahl, queries each ticked kind of installation and has
 * its rows put out through Zeile_ausgeben. A cancel travels through the shared flag
 * Module1::Abbruch, which the run polls between rows. fuellen_ mutes the type-ahead while code
 * fills the fields, and Module1::Ausgabe_Zeile holds the next free grid row. The finished grid
 * then serves sorting, printing, the Excel file and, through a hidden key column, the jump to the
 * inspection window.
 */
#include "follow_up/Wiedervorlage.h"
#include "database/Anzahl.h"

#include "catalogues/WVLTyp.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "lists/Fenster4.h"
#include "operators/Kopffelder.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlQuery>
#include <QDateTime>
#include <QStyle>
#include <algorithm>
#include <array>
#include <cmath>

using Formular::Art;

namespace {

QPointer<Wiedervorlage>& instanz()
{
    // A function-local static is built on first use, so the pointer does not depend on the order
    // in which global objects are initialised.
    static QPointer<Wiedervorlage> w;
    return w;
}

// The constant exists for the side effect of its initialiser, which runs during static
// initialisation, before there is a QApplication. Only the factory is stored at that point; no
// widget may be built here. The factory ignores the parent it is handed.
const bool registriert = [] {
    Fensterregister::Fenster_registrieren(QStringLiteral("Wiedervorlage"), [](QWidget*) -> QWidget* { return new Wiedervorlage; });
    return true;
}();

// Design sizes in layout units, converted by Plattform::Pixel. The bar's place in Layout follows
// from the grid constants on the next line: 3960 + 4200 + 120 = 8280. Change one and the table
// must change with it, because resizeEvent computes the same place again.
constexpr int Breite = 11400, Hoehe = 8760;
constexpr int Grid_oben = 3960, Grid_hoehe = 4200;
// The grid's hidden column that holds each row's installation key, so that a sort keeps it.
constexpr int Schluesselspalte = 7;

// clang-format off
const std::array<Formular::Steuerelement, 53> Layout = {{
    {Art::Rahmen, "Frame0", 0, nullptr, 60, 0, 11280, 1260},
    {Art::Beschriftung, "Label0", 2, "Frame0", 120, 240, 600, 255, "Stadt:"},
    {Art::Textfeld, "Text0", 0, "Frame0", 720, 210, 2400, 315, nullptr, nullptr, 25},
    {Art::Schaltflaeche, "F4_Fenster0", 0, "Frame0", 3150, 195, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "Label0", 0, "Frame0", 3720, 240, 420, 255, "SB:"},
    {Art::Textfeld, "Text0", 1, "Frame0", 4140, 210, 2400, 315, nullptr, nullptr, 30},
    {Art::Schaltflaeche, "F4_Fenster0", 1, "Frame0", 6570, 195, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "Label0", 3, "Frame0", 7140, 240, 420, 255, "AZ:"},
    {Art::Beschriftung, "LabelAZ", -1, "Frame0", 7560, 210, 1500, 315},
    {Art::Beschriftung, "Label9", -1, "Frame0", 9060, 210, 240, 315, " /"},
    {Art::Beschriftung, "LabelNr", -1, "Frame0", 9300, 210, 1500, 315},
    {Art::Beschriftung, "Label0", 1, "Frame0", 120, 720, 900, 255, "LagerOrt:"},
    {Art::Textfeld, "Text0", 2, "Frame0", 1020, 690, 2100, 315, nullptr, nullptr, 25},
    {Art::Schaltflaeche, "F4_Fenster0", 2, "Frame0", 3150, 675, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "Label0", 4, "Frame0", 3720, 720, 900, 255, "LagerStr.:"},
    {Art::Textfeld, "Text0", 3, "Frame0", 4620, 690, 1920, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster0", 3, "Frame0", 6570, 675, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Schaltflaeche, "Image0", 8, "Frame0", 7560, 630, 420, 420, nullptr, "Pos1 - Maske löschen"},
    {Art::Schaltflaeche, "Image0", 7, "Frame0", 8010, 630, 420, 420, nullptr, "F5 - Suchen"},
    {Art::Schaltflaeche, "Image0", 2, "Frame0", 8460, 630, 420, 420, nullptr, "F10 - Drucken"},
    {Art::Schaltflaeche, "Image0", 1, "Frame0", 8910, 630, 420, 420, nullptr, "F1 - Hilfe"},
    {Art::Schaltflaeche, "Image0", 0, "Frame0", 9360, 630, 420, 420, nullptr, "Beenden"},
    {Art::Rahmen, "Frame1", -1, nullptr, 60, 1380, 2700, 2460, "Art der Anlage"},
    {Art::Kontrollkaestchen, "Check1", 1, "Frame1", 180, 330, 2400, 285, "Lagerbehälter"},
    {Art::Kontrollkaestchen, "Check1", 2, "Frame1", 180, 690, 2400, 285, "Abfüllplätze"},
    {Art::Kontrollkaestchen, "Check1", 3, "Frame1", 180, 1050, 2400, 285, "HBV-Anlagen"},
    {Art::Kontrollkaestchen, "Check1", 4, "Frame1", 180, 1410, 2400, 285, "Rohrleitungen"},
    {Art::Kontrollkaestchen, "Check1", 5, "Frame1", 180, 1770, 2400, 285, "Abscheider"},
    {Art::Kontrollkaestchen, "Check1", 6, "Frame1", 180, 2130, 2400, 285, "JGS-Anlagen"},
    {Art::Rahmen, "Frame2", -1, nullptr, 2880, 1380, 6480, 2460, "Wiedervorlage Kriterien"},
    {Art::Kontrollkaestchen, "CheckWvlPrüf", -1, "Frame2", 180, 330, 2400, 285, "Prüfpflichtig"},
    {Art::Beschriftung, "LabelPrüf", 4, "Frame2", 180, 840, 1800, 255, "Wiedervorlagetyp:"},
    {Art::Textfeld, "TextPrüf", 4, "Frame2", 2040, 810, 3600, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster0", 4, "Frame2", 5670, 795, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 5, "Frame2", 180, 1320, 1800, 255, "WVL-Datum:"},
    {Art::Textfeld, "TextPrüf", 5, "Frame2", 2040, 1290, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster0", 5, "Frame2", 3270, 1275, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 6, "Frame2", 180, 1800, 1800, 255, "Prüfungs-Frist:"},
    {Art::Textfeld, "TextPrüf", 6, "Frame2", 2040, 1770, 600, 315, nullptr, nullptr, 3},
    {Art::Beschriftung, "LabelPrüf", 9, "Frame2", 2700, 1800, 900, 255, "Wochen"},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 9480, 1500, 1860, 420, "Ok", "Auswertung starten"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 9480, 2040, 1860, 420, "Winword", "Aufruf Winword (Serienbrief Funktion)"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 9480, 2580, 1860, 420, "Excel", "Aufruf Excel (mit Datenübernahme)"},
    {Art::Schaltflaeche, "Command1", 3, nullptr, 9480, 3120, 1860, 420, "Access", "Aufruf Access (Tabellenimport)"},
    {Art::Fortschrittsbalken, "PB", -1, nullptr, 60, 8280, 11280, 285},
    {Art::Beschriftung, "Satzzahl", -1, nullptr, 60, 8280, 11280, 285, "Anzahl Sätze"},
}};
// clang-format on

constexpr std::array<QStyle::StandardPixmap, 9> Bilder = {
    QStyle::SP_DialogCloseButton, QStyle::SP_MessageBoxQuestion, QStyle::SP_FileDialogDetailedView, QStyle::SP_CustomBase,
    QStyle::SP_CustomBase,        QStyle::SP_CustomBase,         QStyle::SP_CustomBase,             QStyle::SP_FileDialogContentsView,
    QStyle::SP_DialogResetButton,
};

// A program of the office folder, or empty when it is not there.
QString office_programm(const QString& name)
{
    // An empty folder must be caught first: QDir takes an empty path as the working directory, and
    // a program lying there by chance would be found.
    if (Module1::Pfad_Office.trimmed().isEmpty()) return {};
    const QString pfad = QDir(Module1::Pfad_Office).filePath(name);
    // isFile also turns down a folder of that name, so the caller need only test for an empty
    // result.
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

} // namespace

// Null while no such window exists; otherwise the window constructed last.
Wiedervorlage* Wiedervorlage::Instanz() { return instanz(); }

// einrichten comes first because the later steps reach for controls and the grid it creates.
// SB_vorgeben comes last because Maske_loeschen empties the clerk field along with the other
// criteria.
Wiedervorlage::Wiedervorlage(QWidget* eltern) : Kopffenster(eltern, 22, 4, 6, {5})
{
    instanz() = this;
    einrichten();
    // Loading: look, empty list, cleared criteria, the default clerk completed from the catalogue.
    Form_Optionen();
    Grid_Load();
    Maske_loeschen();
    SB_vorgeben();
}

Wiedervorlage::~Wiedervorlage()
{
    // Only the registered window withdraws itself; a newer one that has taken the place stays
    // registered. QPointer would drop to null by itself, but only when the QObject part is
    // destroyed, which is later than this.
    if (instanz() == this) instanz() = nullptr;
}

// Builds the controls from Layout, wires this window's own buttons and creates the grid. It must
// run once, before anything touches grid_ or looks up a control through s_.
void Wiedervorlage::einrichten()
{
    setObjectName(QStringLiteral("Wiedervorlage"));
    s_.aufbauen(this, Layout);
    // The window is still hidden, so Qt holds the resize event back until it is shown. That
    // matters because resizeEvent uses grid_, which is created only further down.
    resize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    // The list grows and shrinks with the window; a screen too low for the whole window still
    // shows the criteria and a few rows.
    setMinimumSize(Plattform::Pixel(Breite), Plattform::Pixel(Grid_oben + 1200 + Hoehe - Grid_oben - Grid_hoehe));
    for (const char* r : {"Frame1", "Frame2"}) Rahmen_fett(s_.als<QGroupBox>(QString::fromUtf8(r)));
    TextPruef(6)->setAlignment(Qt::AlignRight);
    Satzzahl()->setAlignment(Qt::AlignCenter);
    Satzzahl()->setStyleSheet(QStringLiteral("color: #0000FF;"));
    PB()->hide();
    for (int i = 4; i <= 5; ++i) {
        // Without a focus policy a click on the button leaves the focus in the field, so opening a
        // list does not count as leaving that field.
        F4_Fenster0(i)->setFocusPolicy(Qt::NoFocus);
        connect(F4_Fenster0(i), &QPushButton::clicked, this, [this, i] { F4_Fenster0_Click(i); });
    }
    for (int i = 0; i <= 3; ++i) {
        Command1(i)->setAutoDefault(false);
        // Keys pressed while a button has the focus go to the button, not to the window; the
        // filter brings them here, where Taste_sonst handles Esc and F1.
        Command1(i)->installEventFilter(this);
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    grid_ = new Plattform::Tabelle(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->setGeometry(Plattform::Pixel(60), Plattform::Pixel(Grid_oben), Plattform::Pixel(11280), Plattform::Pixel(Grid_hoehe));
    grid_->setWordWrap(true);
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Column 3 holds two lines: every row is two lines high.
    grid_->verticalHeader()->setDefaultSectionSize(2 * grid_->fontMetrics().height() + 6);
    grid_->installEventFilter(this);
    connect(grid_, &Plattform::Tabelle::zelle_geklickt, this, &Wiedervorlage::Grid_Click);
    connect(grid_, &Plattform::Tabelle::zelle_doppelgeklickt, this, &Wiedervorlage::Grid_DblClick);
    // The calendar is made after the list, above it.
    Kopf_einrichten(Bilder, WVL::Buchstaben);
}

// ---- Controls ----

QLabel* Wiedervorlage::LabelPruef(int i) const { return s_.als<QLabel>(QStringLiteral("LabelPrüf"), i); }
QCheckBox* Wiedervorlage::CheckWvlPruef() const { return s_.als<QCheckBox>(QStringLiteral("CheckWvlPrüf")); }
QPushButton* Wiedervorlage::Command1(int i) const { return s_.als<QPushButton>(QStringLiteral("Command1"), i); }
QLabel* Wiedervorlage::Satzzahl() const { return s_.als<QLabel>(QStringLiteral("Satzzahl")); }

// ---- Look, clearing, enabling ----

void Wiedervorlage::Form_Optionen()
{
    setWindowTitle(QStringLiteral("Wiedervorlage "));
    setWindowIcon(Fensterregister::Programmsymbol());
    Module1::Thema_anwenden(this);
    WVLTyp::Stufen_laden();
}

// Returns the mask to its starting state: all types, today's date, only inspections that are
// compulsory, and no kind ticked, so the clerk must tick one before Maske_Pruef lets a run start.
// The result list is emptied too.
void Wiedervorlage::Maske_loeschen()
{
    // Each setText below would otherwise start the type-ahead in TextPruef_Change, with a lookup
    // and a shift of the focus.
    fuellen_ = true;
    LabelAZ()->clear();
    LabelNr()->clear();
    for (int i = 0; i <= 3; ++i) Text0(i)->clear();
    for (int i = 4; i <= 6; ++i) TextPruef(i)->clear();
    TextPruef(4)->setText(WVLTyp::Alle_Wiedervorlagen);
    TextPruef(5)->setText(Datum_text(Heute()));
    for (int i = 1; i <= 6; ++i) Check1(i)->setChecked(false);
    CheckWvlPruef()->setChecked(true);
    // Must follow the type set above, since the date's label and whether the date can be edited
    // are derived from it.
    Maske_schreiben();
    Grid_Load();
    fuellen_ = false;
}

// Locks or frees the mask around a run. Disabling a frame disables the controls inside it; the
// command buttons and the grid lie outside the frames and are switched one by one. Freeing a frame
// does not free a child that was disabled on its own, so a date field locked by Maske_schreiben
// stays locked after the run.
void Wiedervorlage::Maske_bearbeiten(bool an)
{
    for (const char* r : {"Frame0", "Frame1", "Frame2"}) {
        // Frame0 is entered in Layout with index 0, the other two with -1, and the lookup needs
        // the matching index.
        QWidget* w = s_.holen(QString::fromUtf8(r), QLatin1String(r) == QLatin1String("Frame0") ? 0 : -1);
        if (w) w->setEnabled(an);
    }
    for (int i = 0; i <= 3; ++i) Command1(i)->setEnabled(an);
    grid_->setEnabled(an);
}

// Brings the date field into line with the chosen type. The type for an empty inspection date
// clears and locks the date; any other type unlocks it and puts in today only when the field is
// empty, so a date already typed survives a change of type. Call it after every change to the type
// field.
void Wiedervorlage::Maske_schreiben()
{
    const QString typ = TextPruef(4)->text().trimmed();
    const bool leer = typ == WVLTyp::Pruefdatum_leer;
    LabelPruef(5)->setText(typ == WVLTyp::Regelmaessige_Ueberpruefungen ? QStringLiteral("nächstes Prüfdatum")
                           : leer                                     ? QStringLiteral("Prüfdatum leer")
                                                                      : QStringLiteral("WVL-Datum"));
    if (leer) TextPruef(5)->clear();
    else if (TextPruef(5)->text().trimmed().isEmpty()) TextPruef(5)->setText(Datum_text(Heute()));
    TextPruef(5)->setEnabled(!leer);
    F4_Fenster0(5)->setEnabled(!leer);
}

// ---- Type-ahead ----

void Wiedervorlage::TextPruef_Change(int i)
{
    // Completes the type while the clerk types: "Reg" is searched as "Reg%" and the first match
    // replaces the text. Nothing happens while code fills the field, when the field is empty, or
    // when completion is switched off by Auto_Texteingabe being 0.
    QLineEdit* e = TextPruef(i);
    if (fuellen_ || e->text().trimmed().isEmpty() || Module1::Auto_Texteingabe == 0) return;
    // Taken before the completion replaces the text, because the selection at the end starts where
    // the typing stopped: after three typed characters it begins at position 3.
    const int laenge = static_cast<int>(e->text().size());
    // setText below raises the change signal again; the flag stops this method from calling
    // itself.
    fuellen_ = true;
    bool abgelehnt = false;
    if (i == 4) {
        WVLTyp::Satz_WVLTyp s;
        s.WVLTyp = e->text().trimmed() + QLatin1Char('%');
        if (WVLTyp::Suchen_WVLTyp(s) && !Datenbank::Daten_Ende) {
            e->setText(s.WVLTyp.getrimmt());
            // Kept for the moment only: Maske_Pruef clears Auswahl and looks the level up again
            // before a run.
            Auswahl.Stufe = static_cast<int16_t>(s.Stufe);
        } else {
            // A type that is not found is an ordinary answer here, so a pending database error is
            // dropped and the clerk sees one plain message instead.
            Module1::DB_Fehler_verwerfen();
            Module1::Meldung_anzeigen(QStringLiteral("Der Wiedervorlage Typ existiert nicht !"), 64, windowTitle());
            e->setText(QStringLiteral("Wiedervorlage"));
            abgelehnt = true;
        }
    }
    Maske_schreiben();
    fuellen_ = false;
    // A refused type is given back whole, so that what the clerk types next replaces it; a
    // completion selects what it added.
    if (abgelehnt) {
        Formular::Fokus_geben(e);
        return;
    }
    e->setFocus();
    Module1::Text_markieren(e, laenge);
}

void Wiedervorlage::Feld_verlassen(int i)
{
    // Only the deadline is checked on leaving its field. The type and the date are checked in
    // Maske_Pruef, so a half-finished date does not hold the clerk in the field.
    if (i == 6 && !Module1::Ziffern_pruefen(TextPruef(6)->text().trimmed(), LabelPruef(6)->text()))
        Formular::Fokus_zurueck(TextPruef(6));
}

// ---- Lists, calendar, case search ----

void Wiedervorlage::F4_Fenster0_Click(int i)
{
    Module1::Fehler_Zaehler = 0;
    switch (i) {
    case 4:
        WVLTyp::Auswahl_WVLTyp(this, 4);
        // The list may have changed the type, so the date's label and its locking are derived
        // anew.
        Maske_schreiben();
        break;
    case 5: Maske_Datum(5); break;
    default: Kopffenster::F4_Fenster0_Click(i); break;
    }
}

// The calendar opens at one place, beside the criteria.
QPoint Wiedervorlage::Kalender_ort(QLineEdit*) const { return {Plattform::Pixel(5760), Plattform::Pixel(3120)}; }

// ---- Keys ----

void Wiedervorlage::F4_Feld(int i)
{
    if (i == 4) F4_Fenster0_Click(4);
    else if (i == 5) Maske_Datum(5);
}

// Takes the keys that arrive from the grid or a push button, without modifiers; true means the key
// is used up. Esc does not stop anything by itself: it sets Abbruch, which the row loop in
// Laden_WVL looks at.
bool Wiedervorlage::Taste_sonst(QObject* o, int taste, Qt::KeyboardModifiers shift)
{
    if (!(o == grid_ || qobject_cast<QPushButton*>(o)) || !ohne_zusatz(shift)) return false;
    if (taste == Qt::Key_Escape) {
        Module1::Abbruch = -1;
        return true;
    }
    if (taste == Qt::Key_F1) {
        Image0_Click(1);
        return true;
    }
    return false;
}

// Gives the grid what remains of the height and places the bar and the row count 120 units below
// it. At the design height this is 8760 - 3960 - 600 = 4200 for the grid, the value in Grid_hoehe.
// At the minimum height of 5760 the grid keeps 1200.
void Wiedervorlage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The grid takes the height left above the bar and the row count.
    const int unten = Plattform::Pixel(Hoehe - Grid_oben - Grid_hoehe);
    const int hoehe = std::max(Plattform::Pixel(600), height() - Plattform::Pixel(Grid_oben) - unten);
    grid_->setGeometry(grid_->x(), Plattform::Pixel(Grid_oben), grid_->width(), hoehe);
    // QRect::bottom is the last row inside the rectangle, top + height - 1, hence the + 1.
    const int leiste = grid_->geometry().bottom() + 1 + Plattform::Pixel(120);
    PB()->move(PB()->x(), leiste);
    Satzzahl()->move(Satzzahl()->x(), leiste);
}

// Fits the frame once, on the first showing only, so that a place the clerk chose later is kept
// when the window is hidden and shown again.
void Wiedervorlage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (eingepasst_) return;
    eingepasst_ = true;
    // Once the main window has placed and sized the frame, it is fitted into the work area.
    QTimer::singleShot(0, this, [this] {
        auto* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget());
        // Outside an MDI area there is no work area to fit into, and the window stays as it is.
        if (!rahmen || !rahmen->mdiArea()) return;
        const QSize platz = rahmen->mdiArea()->viewport()->size();
        QRect r = rahmen->geometry();
        // The height is cut first, since the moves below depend on the final size, but never below
        // what the frame needs.
        if (r.height() > platz.height()) r.setHeight(std::max(platz.height(), rahmen->minimumSizeHint().height()));
        if (r.bottom() >= platz.height()) r.moveTop(std::max(0, platz.height() - r.height()));
        // Moves the frame left until its right edge fits. With a work area 800 wide, a frame at
        // 100 that is 760 wide ends at 859 and moves to 800 - 760 = 40. The test is >= because the
        // last visible column is width - 1.
        if (r.right() >= platz.width()) r.moveLeft(platz.width() - r.width());
        // A work area narrower than the window keeps its left edge, with the criteria, in view.
        if (r.left() < 0) r.moveLeft(0);
        if (r.top() < 0) r.moveTop(0);
        rahmen->setGeometry(r);
    });
}

void Wiedervorlage::keyPressEvent(QKeyEvent* e)
{
    // F1 is taken before the base class sees it; every other key goes on to Kopffenster.
    if (e->key() == Qt::Key_F1 && ohne_zusatz(e->modifiers())) {
        Image0_Click(1);
        return;
    }
    Kopffenster::keyPressEvent(e);
}

// ---- Toolbar and buttons ----

void Wiedervorlage::Image0_Click(int i)
{
    if (i == 2) Drucken_WVL();
    else Kopffenster::Image0_Click(i);
}

void Wiedervorlage::Command1_Click(int i)
{
    Module1::Fehler_Zaehler = 0;
    switch (i) {
    case 0:
        // While another job runs, the run is refused before its question is asked.
        if (!Module1::Lauf_abgelehnt(QStringLiteral("Wiedervorlagen laden")) && Maske_Pruef()) Laden_WVL();
        break;
    case 1: SerienBrief::Serienbrief_starten(windowTitle()); break;
    case 2: Excel_Export(); break;
    case 3: {
        // Empty when the office folder is not set or does not hold the program; the button then
        // does nothing. A start that yields 0 leaves the remembered process number as it was.
        const QString programm = office_programm(Plattform::Datenbank_Programmname());
        if (!programm.isEmpty()) {
            const qint64 pid = Plattform::Programm_starten(programm, {});
            if (pid) Module1::Programm_Task = static_cast<int32_t>(pid);
        }
        break;
    }
    default: break;
    }
}

// ---- The run ----

bool Wiedervorlage::Maske_Pruef()
{
    using Module1::Meldung_anzeigen;
    // Checks the mask in a fixed order: kind, city, type, date, deadline, and last the question
    // about raising. The first failure ends it with false. Only Auswahl's level is set here;
    // Maske_lesen fills the rest, so Laden_WVL is to be called only after this has returned true.
    bool art = false;
    for (int i = 1; i <= 6; ++i) art = art || Check1(i)->isChecked();
    if (!art) {
        Meldung_anzeigen(QStringLiteral("Bitte erst eine Anlagen Art auswählen !"), 64, windowTitle());
        return false;
    }
    if (!Stadt_lesen()) return false;
    const QString typ = Module1::Hochkomma_ersetzen(TextPruef(4)->text().trimmed());
    if (typ.isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst ein Wiedervorlage-Typ auswählen !"), 64, windowTitle());
        Formular::Fokus_geben(TextPruef(4));
        return false;
    }
    // Clearing matters most for the case number: Maske_lesen sets AZ and Nr only when their labels
    // hold text, so values from the last run would otherwise go on narrowing the selection.
    WVL::Satz_leeren(Auswahl);
    WVLTyp::Satz_WVLTyp t;
    t.WVLTyp = typ;
    // A type without a record gets level 0. With level 0 a deadline leads neither to the question
    // below nor to the check of the right to write.
    Auswahl.Stufe = (WVLTyp::Satz_suchen(t) && !Datenbank::Daten_Ende) ? static_cast<int16_t>(t.Stufe) : 0;
    Module1::DB_Fehler_verwerfen();
    const QString datum = TextPruef(5)->text().trimmed();
    if (typ != WVLTyp::Pruefdatum_leer) {
        if (datum.isEmpty()) {
            Meldung_anzeigen(QStringLiteral("Bitte erst ein Wiedervorlage-Datum auswählen !"), 64, windowTitle());
            Formular::Fokus_geben(TextPruef(5));
            return false;
        }
        // Only a date enters the selection: a text that is none is refused here.
        const QString geprueft = Module1::Datum_pruefen(datum, QStringLiteral("Datum Feld"));
        if (geprueft.size() != 10 || !Ueberpruefung::Datum_lesen(geprueft)) {
            Formular::Fokus_geben(TextPruef(5));
            return false;
        }
        // The checked form goes back into the field because Maske_lesen reads the field again and
        // not this variable.
        TextPruef(5)->setText(geprueft);
    }
    const QString frist = TextPruef(6)->text().trimmed();
    if (!frist.isEmpty() && !Module1::Ziffern_pruefen(frist, LabelPruef(6)->text())) {
        Formular::Fokus_geben(TextPruef(6));
        return false;
    }
    // An Esc pressed before the run has also set the flag; it must not stop the run that starts
    // now.
    Module1::Abbruch = 0;
    // Both parts are needed. A deadline of 4 with level 2 asks first; a deadline of 0, or level 0,
    // lists without asking.
    if (frist.toInt() > 0 && Auswahl.Stufe > 0) {
        Module1::Meldung_Antwort = Meldung_anzeigen(
            QStringLiteral("Bei Eingabe einer Frist wird der Wiedervorlage-Typ eine Stufe höher gesetzt und alle Vorgänge mit einem neuen "
                           "Prüfdatum versehen !")
                + QLatin1Char('\r') + QStringLiteral("Soll der Vorgang fortgesetzt werden ? "),
            32, windowTitle().trimmed());
        // Only answer 6 goes on; any other way of closing the question ends the run before it has
        // begun.
        if (Module1::Meldung_Antwort != 6) return false;
    }
    // A deadline changes installations and needs the right to write; without one a read-only
    // clerk may list the due follow-ups (the run then writes no letter rows).
    if (frist.toInt() > 0 && Auswahl.Stufe > 0) return !Datenbank::Nur_Lesezugriff();
    return true;
}

// Copies the mask into Auswahl, which the queries are built from. It relies on Maske_Pruef having
// cleared Auswahl and set the level, neither of which is repeated here.
void Wiedervorlage::Maske_lesen()
{
    const QString az = LabelAZ()->text().trimmed();
    if (!az.isEmpty()) Auswahl.AZ = Schluessel::AZ_formatieren(az);
    const QString nr = LabelNr()->text().trimmed();
    if (!nr.isEmpty()) Auswahl.Nr = Schluessel::Nr_lesen(nr);
    Auswahl.SB = Module1::Hochkomma_ersetzen(Text0(1)->text().trimmed());
    Auswahl.LagerOrt = Module1::Hochkomma_ersetzen(Text0(2)->text().trimmed());
    Auswahl.LagerStr = Module1::Hochkomma_ersetzen(Text0(3)->text().trimmed());
    Auswahl.WVL_Typ = Module1::Hochkomma_ersetzen(TextPruef(4)->text().trimmed());
    Auswahl.WVL_Datum = TextPruef(5)->text().trimmed();
    // The limits come before the cast, so the value fits into 16 bits: 12 stays 12, and nothing
    // leaves the range 0 to 999.
    Auswahl.Frist_Wochen = static_cast<int16_t>(std::clamp(std::lround(Module1::Zahl_Anfang(TextPruef(6)->text().trimmed())), 0L, 999L));
    Auswahl.Pruefpflichtig = CheckWvlPruef()->isChecked() ? 1 : 0;
}

// Sets the title before asking; the same title then begins the closing text "Wiedervorlagen laden
// abgebrochen !" in Laden_WVL.
bool Wiedervorlage::abbrechen_gewuenscht()
{
    Module1::Meldung_Titel = QStringLiteral("Wiedervorlagen laden");
    return Module1::Abbruch_bestaetigt();
}

// Painting is held off so that a new range and its value appear together. A maximum of 0 or less
// keeps the current range.
void Wiedervorlage::balken_setzen(int wert, int maximum)
{
    QProgressBar* b = PB();
    b->setUpdatesEnabled(false);
    if (maximum > 0) b->setRange(0, maximum);
    // QProgressBar ignores a value outside its range and would stand still. If the count failed
    // and the maximum is 1, the 250th row therefore sets 1.
    b->setValue(std::min(wert, b->maximum()));
    b->setUpdatesEnabled(true);
}

// Runs the selection for each ticked kind inside one transaction. Satz_lesen_WVL works on each
// record and gets the writer, the raiser and a callback for the grid. An error in one kind is
// counted and the next kind still runs; a cancel, a lost transaction or a failed commit empties
// the list and ends everything.
void Wiedervorlage::Laden_WVL()
{
    using namespace Datenbank;
    using Module1::Protokoll_schreiben;
    // "Today" of this run: a window left open overnight raises from the day the run starts.
    const QDate heute = Heute();
    // A clerk with read access only lists the due follow-ups; nothing is written then.
    const bool schreiben = Module1::Nur_Lesen != 1;
    // Closing the window or Esc asks the run to stop; the window closes after it. While another
    // job runs, it does not start: its list stays as it is.
    Module1::Lauf lauf(QStringLiteral("Wiedervorlagen laden"), this);
    if (lauf.abgelehnt()) return;
    grid_->zeilen_setzen(0);
    Lauf_beginnen(Satzzahl(), QStringLiteral("Wiedervorlagen laden"));
    Maske_lesen();
    // Must follow Maske_lesen, which has just put the field's deadline into Auswahl. With 0 weeks
    // a run with read access asks for no raise.
    if (!schreiben) Auswahl.Frist_Wochen = 0;
    // Events are handled during the run; with the mask locked the clerk cannot change criteria or
    // start something from it halfway through.
    Maske_bearbeiten(false);
    laeuft_ = true;
    // Every return from here on must go through this, or the mask stays locked and laeuft_ stays
    // set.
    const auto beenden = [this](const QString& text) {
        PB()->hide();
        Satzzahl()->setText(text);
        Satzzahl()->show();
        Maske_bearbeiten(true);
        laeuft_ = false;
    };
    // The run adds to the protocol: earlier errors stay there.
    Protokoll_schreiben(2, QString());
    Protokoll_schreiben(2, QStringLiteral("Wiedervorlagen laden ") + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));

    Plattform::Sanduhr sanduhr;
    // The letter table and every raise are one transaction: a cancel leaves the installations
    // and the letter table as they were.
    Transaktion transaktion;
    if (!transaktion.begonnen()) {
        if (transaktion.fehler().isValid()) Module1::DB_Fehler_merken(transaktion.fehler());
        DB_Fehler_zaehlen(1);
        beenden(QStringLiteral("Wiedervorlagen laden abgebrochen !"));
        return;
    }
    // Emptying the table is tried only when creating it reports false, and the run is given up
    // only when both report false.
    if (schreiben && !SerienBrief::Tabelle_erstellen_WVL() && !SerienBrief::Tabelle_leeren(QStringLiteral("SB_WVL"))) {
        transaktion.zuruecknehmen();
        beenden(QStringLiteral("Wiedervorlagen laden abgebrochen !"));
        return;
    }
    // The database rolled the whole run back (a full disk, an I/O error, a trigger's rollback):
    // the failure that did it has been shown; the run stops at once, with nothing written.
    const auto verloren = [&] {
        transaktion.zuruecknehmen();
        grid_->zeilen_setzen(0);
        // Row 0 is the heading, so 1 as the next free row stands for an empty list.
        Module1::Ausgabe_Zeile = 1;
        Protokoll_schreiben(2, QStringLiteral("- Wiedervorlagen laden abgebrochen: die Datenbank hat den Lauf zurückgenommen, nichts wurde geändert"));
        beenden(QStringLiteral("Wiedervorlagen laden abgebrochen !"));
    };
    SerienBrief::Zeilenschreiber schreiber;
    // Prepared once for all kinds. With read access only it stays unprepared, and the row loop
    // passes a null pointer in its place.
    if (schreiben) schreiber.vorbereiten(QStringLiteral("SB_WVL"));
    WVL::Anheber anheber;
    SerienBrief::Satz_leeren(satz_);
    SerienBrief::Zeilen_beginnen();
    const auto ausgeben = [this](const SerienBrief::Satz_Serienbrief& s) { Zeile_ausgeben(s); };
    QElapsedTimer uhr;
    uhr.start();
    // Filling is begun and ended in pairs: each refresh and each way out of the loops ends it
    // before the rows are removed or shown.
    grid_->fuellen_beginnen();
    for (int i = 1; i <= 6; ++i) {
        if (!Check1(i)->isChecked()) continue;
        // The boxes count from 1 and the letters from 0: box 3 takes Buchstaben[2]. A letter
        // without a kind is passed over.
        const auto gefunden = WVL::Art_zu(QLatin1Char(WVL::Buchstaben[i - 1]));
        if (!gefunden) continue;
        const WVL::Auswahlart& art = *gefunden;
        Auswahl.Tabelle = art.tabelle;
        Auswahl.Medien_Tabelle = art.medien_tabelle;
        Zeilen_Zaehler = 1;
        // The kind's inspections in one pass, before its rows ask for them.
        WVL::Pruefungen pruefungen;
        if (!pruefungen.lesen(Auswahl, art.buchstabe)) {
            DB_Fehler_zaehlen(1);
            continue;
        }
        // The installations the criteria would take or leave out by a value that cannot be
        // read: named, never silently missing from the list.
        if (WVL::Unlesbare_nennen(Auswahl, art) < 0) DB_Fehler_zaehlen(1);
        SQL_Text = WVL::Abfrage(Auswahl, art);
        SQL_protokollieren();
        Ergebnismenge rs;
        if (!rs.oeffnen()) {
            DB_Fehler_zaehlen(1);
            continue;
        }
        // The bar steps through the kind's rows, counted by the same selection.
        int zeilen = 0;
        if (!rs.ende()) {
            // A count that fails only leaves the bar standing; it is no error of the run.
            QSqlQuery zahl(Verbindung());
            zahl.setForwardOnly(true);
            if (zahl.exec(WVL::Zaehlabfrage(Auswahl, art)) && zahl.next()) zeilen = static_cast<int>(Anzahl_lesen(zahl.value(0)).value_or(0));
        }
        // At least 1, because balken_setzen ignores a maximum of 0 and would keep the range of the
        // kind before.
        balken_setzen(0, std::max(zeilen, 1));
        if (zeilen > 0) {
            // Bar and count share one place: while the bar shows, the count is its text.
            PB()->setFormat(QStringLiteral("%p%"));
            PB()->show();
            Satzzahl()->hide();
        }
        Module1::Abbruch = 0;
        int gelesen = 0;
        bool erste = true;
        for (; !rs.ende(); rs.weiter()) {
            // Remembered so that the transaction is examined only after a row that raised the
            // error count, not after each row.
            const int16_t fehler_vorher = Module1::Fehler_Zaehler;
            const WVL::Zeile z = WVL::Satz_lesen_WVL(satz_, Auswahl, rs, heute, pruefungen, schreiben ? &schreiber : nullptr, ausgeben, &anheber);
            if (Module1::Fehler_Zaehler != fehler_vorher && Transaktion::verloren()) {
                rs.schliessen();
                grid_->fuellen_beenden();
                verloren();
                return;
            }
            // A first row that cannot be read ends its kind: the query is not read again from
            // the start. A refused raise is that row's alone.
            if (z == WVL::Zeile::Fehler && erste) break;
            erste = false;
            ++Zeilen_Zaehler;
            ++gelesen;
            if (uhr.elapsed() >= 100) {
                // The list grows on the screen, the bar moves, and Esc reaches the window.
                uhr.restart();
                grid_->fuellen_beenden();
                // The bar follows the records read, the text the rows put out. These can differ,
                // since not every record read has to end up in the list.
                balken_setzen(gelesen);
                // Ausgabe_Zeile is one ahead of the rows written: 13 means "12 Sätze".
                const QString saetze = QString::number(Module1::Ausgabe_Zeile - 1) + QStringLiteral(" Sätze");
                if (!PB()->isHidden()) PB()->setFormat(saetze + QStringLiteral("  –  %p%"));
                else Satzzahl()->setText(saetze);
                Module1::Ereignisse_im_Lauf();
                grid_->fuellen_beginnen();
            }
            // The question appears only once a stop has been asked for. If the clerk declines,
            // reading goes on with the next record.
            if (Module1::Abbruch && abbrechen_gewuenscht()) {
                // On each way out the result set is closed first and the transaction taken back
                // afterwards.
                rs.schliessen();
                grid_->fuellen_beenden();
                transaktion.zuruecknehmen();
                grid_->zeilen_setzen(0);
                Module1::Ausgabe_Zeile = 1;
                beenden(Module1::Meldung_Titel + QStringLiteral(" abgebrochen !"));
                return;
            }
        }
        // The last refresh can lie up to 100 ms back, so the bar is brought to its final value
        // here.
        balken_setzen(gelesen);
        if (rs.fehler().isValid()) DB_Fehler_zaehlen(1);
        rs.schliessen();
        // Catches a loss that came with the end of reading, after the check inside the loop had
        // its last turn.
        if (Transaktion::verloren()) {
            grid_->fuellen_beenden();
            verloren();
            return;
        }
        if (schreiben) View_erstellen(QStringLiteral("View_SB_WVL"), QStringLiteral("SB_WVL"));
    }
    grid_->fuellen_beenden();
    // Until this succeeds nothing is stored. When it fails the list is emptied, as it would show
    // follow-ups and raises that the database does not hold.
    if (!transaktion.bestaetigen()) {
        DB_Fehler_zaehlen(1);
        grid_->zeilen_setzen(0);
        Module1::Ausgabe_Zeile = 1;
        beenden(Module1::Meldung_Titel + QStringLiteral(" abgebrochen !"));
        return;
    }
    Module1::Fehler_Zaehler = 0;
    const QString saetze = QString::number(Module1::Ausgabe_Zeile - 1) + QStringLiteral(" Sätze");
    beenden(schreiben ? saetze : saetze + QStringLiteral(" (nur lesender Zugriff: keine Serienbriefdaten geschrieben)"));
}

// ---- The result list ----

void Wiedervorlage::Grid_Load()
{
    // Sets up an empty list. Columns 0 to 6 get headings and widths; the key column gets width 0,
    // so it is out of sight yet still carries the text that Grid_DblClick takes apart.
    grid_->leeren();
    grid_->spalten_setzen(Schluesselspalte);
    grid_->zeilen_setzen(0);
    static const char* const koepfe[] = {"", "Aktenzeichen", "Name/Firma", "Lagerort", "Anlage", "Wiedervorlage", "Datum"};
    static constexpr int breiten[] = {5, 14, 23, 23, 7, 15, 10};
    for (int s = 0; s <= 6; ++s) {
        grid_->kopf_setzen(s, QString::fromUtf8(koepfe[s]));
        grid_->spaltenbreite_setzen(s, breiten[s]);
    }
    // Compared as plain text, 01.02.2025 would come before 02.01.2025 although it is the later
    // day; the column type lets the sort treat the values as dates.
    grid_->spaltentyp_setzen(6, Plattform::Spaltentyp::Datum);
    grid_->spaltenbreite_setzen(Schluesselspalte, 0);
    if (Module1::Thema_Name.trimmed() != QLatin1String("Standard")) {
        const QColor f = Plattform::Farbe(Module1::Farbe_Combo);
        grid_->farben_setzen(f, f);
    }
    Satzzahl()->clear();
}

// Writes one cell into the current output row without moving on; Zeile_ausgeben does that. The
// first cell of a new row makes the grid grow: with a maximum of 4 and row 5 it goes to 5, and the
// other cells of the row find it large enough.
void Wiedervorlage::Drucken_Inhalt(int16_t spalte, int16_t zellart, const QString& text)
{
    if (Module1::Ausgabe_Zeile_max < Module1::Ausgabe_Zeile) {
        Module1::Ausgabe_Zeile_max = Module1::Ausgabe_Zeile;
        grid_->zeilen_setzen(Module1::Ausgabe_Zeile_max);
    }
    Q_UNUSED(zellart);
    grid_->text_setzen(Module1::Ausgabe_Zeile, spalte, text.trimmed());
}

namespace {

// One cell's text from the record's fields, trimmed, in one piece.
QString zelle(std::initializer_list<QStringView> teile)
{
    // The lengths are added up first so that the text is allocated once, which counts when a run
    // puts out many rows.
    qsizetype n = 0;
    for (const QStringView t : teile) n += t.size();
    QString z;
    z.reserve(n);
    for (const QStringView t : teile) z.append(t);
    return z;
}

// The result points into s and copies nothing, so s must outlive it; do not pass a temporary whose
// view is used after the statement.
QStringView getrimmt(const QString& s) { return QStringView(s).trimmed(); }

} // namespace

// Serves as the callback for each finished row. The key column joins four parts with "|", for
// example "123|4|X|2" for case, number, kind and medium. Grid_DblClick expects exactly this order
// and count, so change both together.
void Wiedervorlage::Zeile_ausgeben(const SerienBrief::Satz_Serienbrief& s)
{
    // Kept in named variables because zelle takes views, which need a living string behind them.
    const QString nr = QString::number(s.WVL_Nr), medium = QString::number(s.WVL_MediumNr);
    const QStringView anlageart = getrimmt(s.WVL_Anlageart);
    Drucken_Inhalt(1, 1, zelle({getrimmt(s.WVL_AZFormat), u" / ", getrimmt(s.WVL_NrFormat)}));
    Drucken_Inhalt(2, 1, getrimmt(s.WVL_Name).toString());
    Drucken_Inhalt(3, 1, zelle({getrimmt(s.WVL_LagerOrt), u"\n", getrimmt(s.WVL_LagerStr), u" ", getrimmt(s.WVL_LagerHNr)}));
    Drucken_Inhalt(4, 1, zelle({anlageart, medium}));
    Drucken_Inhalt(5, 1, getrimmt(s.WVL_Typ).toString());
    Drucken_Inhalt(6, 0, getrimmt(s.WVL_Datum).toString());
    Drucken_Inhalt(Schluesselspalte, 1, zelle({getrimmt(s.WVL_AZ), u"|", nr, u"|", anlageart, u"|", medium}));
    // Comes last, since all the cells above go into the row this counter names.
    ++Module1::Ausgabe_Zeile;
}

void Wiedervorlage::Grid_Click(int zeile, int spalte)
{
    if (zeile == 0 && spalte >= 1 && spalte <= 6) grid_->sortieren(spalte, true);
}

// On the heading it sorts the opposite way to a single click. On a data row it takes the key from
// the hidden column, looks the record up and sets the shared case and installation keys before
// opening frmPruefung.
void Wiedervorlage::Grid_DblClick(int zeile, int spalte)
{
    if (zeile == 0) {
        if (spalte >= 1 && spalte <= 6) grid_->sortieren(spalte, false);
        return;
    }
    const QStringList k = grid_->text(zeile, Schluesselspalte).split(QLatin1Char('|'));
    // A row without a key gives one empty part instead of four and is ignored.
    if (k.size() != 4) return;
    Betriebsdaten::Satz_Betriebsdaten b;
    Betriebsdaten::Satz_leeren(b);
    b.AZ = k[0];
    b.NR = k[1].toInt();
    if (!Betriebsdaten::Satz_suchen(b) || Datenbank::Daten_Ende) {
        // The shared keys are still untouched at this point, so a failed lookup leaves the case
        // chosen before in place.
        Module1::DB_Fehler_verwerfen();
        Module1::Meldung_anzeigen(QStringLiteral("Betriebsdaten konnten nicht gelesen werden !"), 16, QStringLiteral("Betriebsdaten lesen"));
        return;
    }
    // The way through a number drops leading zeros: "00123" becomes "123".
    Schluessel::Vorgang_AZ = QString::number(k[0].toLongLong());
    Schluessel::Vorgang_Nr = b.NR;
    Schluessel::Vorgang_Amt = b.Amt.text();
    Schluessel::Vorgang_SB = b.SB.text();
    Schluessel::Anlage_Art = k[2];
    Schluessel::Anlage_Nr = k[3].toInt();
    Fensterregister::Fenster_oder_Hinweis(QStringLiteral("frmPruefung"), windowTitle());
}

// Collects title, criteria and margins for the printout. The values come from the mask at the time
// of printing, not from Auswahl.
Plattform::Druckkopf Wiedervorlage::Druckkopf() const
{
    Plattform::Druckkopf kopf;
    kopf.titel = QStringLiteral("Wiedervorlagen");
    const auto zeile = [&kopf](const QString& bezeichnung, const QString& wert) {
        // An empty criterion gets no line, so a list without a deadline does not show an empty
        // "Prüfungs-Frist".
        if (!wert.trimmed().isEmpty()) kopf.kriterien.emplace_back(bezeichnung, wert.trimmed());
    };
    zeile(QString(), Text0(0)->text());
    zeile(QStringLiteral("Sachbearbeiter:"), Text0(1)->text());
    zeile(QStringLiteral("Lagerort:"), Text0(2)->text());
    zeile(QStringLiteral("Lagerstr.:"), Text0(3)->text());
    if (CheckWvlPruef()->isChecked()) zeile(QString(), QStringLiteral("Prüfpflichtig"));
    zeile(QStringLiteral("Wiedervorlagetyp:"), TextPruef(4)->text());
    zeile(QStringLiteral("Prüfungs-Datum"), TextPruef(5)->text());
    zeile(QStringLiteral("Prüfungs-Frist"), TextPruef(6)->text());
    kopf.rand_oben = 720;
    kopf.rand_unten = 720;
    kopf.rand_links = 1250;
    kopf.rand_rechts = 720;
    return kopf;
}

void Wiedervorlage::Drucken_WVL()
{
    // The print service is a hook that may be unset; the button then does nothing.
    if (Wiedervorlage_Dienste::Drucken) Wiedervorlage_Dienste::Drucken(this, *grid_, Druckkopf());
}

void Wiedervorlage::Excel_Export()
{
    const QString datei = QDir(Module1::Pfad_Auswertungen).filePath(QStringLiteral("Excel/WVL.xlsx"));
    bool ok = false;
    {
        // The block ends the wait cursor before a message can open.
        Plattform::Sanduhr sanduhr;
        // An unset hook counts as a failed export, and the message then falls back to the general
        // text if there is no error hook either.
        ok = Wiedervorlage_Dienste::Arbeitsmappe_speichern && Wiedervorlage_Dienste::Arbeitsmappe_speichern(*grid_, datei, QStringLiteral("Mappe1"));
    }
    if (!ok) {
        Module1::Meldung_anzeigen(Wiedervorlage_Dienste::Arbeitsmappe_fehler ? Wiedervorlage_Dienste::Arbeitsmappe_fehler()
                                                                             : QStringLiteral("Excel Export fehlgeschlagen !"),
                                  64, windowTitle());
        return;
    }
    // Cuts the five characters of ".xlsx", so ".../Excel/WVL.xlsx" is handed over as
    // ".../Excel/WVL".
    QString name = datei.chopped(5);
    if (!Module1::Excel_oeffnen(name))
        Module1::Meldung_anzeigen(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(datei) + QStringLiteral(" konnte nicht geöffnet werden !"),
                                  64, windowTitle());
}
