/*
 * Shows the criteria for evaluating installations and runs the evaluation as a count or as a list
 * of records. The Layout table yields the controls; handlers keep dependent boxes in step and
 * complete typed catalogue texts. A start goes through Command1_Click and Maske_Pruef to
 * Abfrage_Statistik, where Maske_lesen turns the window into Auswahl and Arten before the database
 * work begins. Three flags tie this together: fuellen_ silences text handling while code writes
 * fields, waechter_ does so for the boxes, and laeuft_ blocks a second start.
 */
#include "statistics/Statistik.h"

#include "catalogues/Einzelkataloge.h"
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Schutz.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/WVLTyp.h"
#include "catalogues/WZ.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "follow_up/WVL.h"
#include "follow_up/SerienBrief.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "operators/Kopffelder.h"
#include "platform/Plattform.h"
#include "statistics/Statistik_Werte.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <array>
#include <cmath>

using Formular::Art;

namespace {

// The pointer is a local static, so it is built on first use and does not depend on the start-up
// order of other files. As a QPointer it also turns null once the window object is gone.
QPointer<Statistik_Fenster>& instanz()
{
    static QPointer<Statistik_Fenster> w;
    return w;
}

// The variable exists so that its initialiser runs at program start and enters the window under
// its name. The register later calls the inner function to create the window; the parent offered
// there is not passed on.
const bool registriert = [] {
    Fensterregister::Fenster_registrieren(QStringLiteral("Statistik"), [](QWidget*) -> QWidget* { return new Statistik_Fenster; });
    return true;
}();

// Units of the layout table, not pixels; einrichten converts them. The lowest control, the
// progress bar, ends at 10950 + 195 = 11145 and so fits into the height. A row added below it
// needs a larger Hoehe.
constexpr int Breite = 12225, Hoehe = 11220;
constexpr int Hilfe = 24;

// Criteria fields: which have a list button, a calendar, a type-ahead catalogue.
constexpr std::array<int, 11> Listenfelder = {1, 2, 3, 4, 9, 10, 11, 19, 20, 23, 24};
// This list and Listenfelder share no index and cover the 21 fields with a "..." button. The
// remaining four, 0, 16, 17 and 18, are typed without help. F4_Fenster_Click tests for a date
// field before it looks for a list.
constexpr std::array<int, 10> Datumsfelder = {5, 6, 7, 8, 12, 13, 14, 15, 21, 22};

// Decides whether typing in a field may start a catalogue lookup. A field added to Listenfelder
// also needs a case in katalog_treffer for the type-ahead and one in F4_Fenster_Click for its
// button.
bool hat_liste(int i) { return std::find(Listenfelder.begin(), Listenfelder.end(), i) != Listenfelder.end(); }

// clang-format off
const Formular::Steuerelement Layout[] = {
    // Head: town, clerk, site and street, a loaded case, the toolbar.
    {Art::Rahmen, "Frame0", -1, nullptr, 120, 0, 12000, 975},
    {Art::Beschriftung, "Label0", 0, "Frame0", 120, 210, 780, 255, "Stadt:"},
    {Art::Textfeld, "Text0", 0, "Frame0", 960, 180, 2100, 315, nullptr, nullptr, 25},
    {Art::Schaltflaeche, "F4_Fenster0", 0, "Frame0", 3090, 165, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "Label0", 1, "Frame0", 3600, 210, 480, 255, "SB:"},
    {Art::Textfeld, "Text0", 1, "Frame0", 4500, 180, 2100, 315, nullptr, nullptr, 30},
    {Art::Schaltflaeche, "F4_Fenster0", 1, "Frame0", 6630, 165, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "Label0", 4, "Frame0", 7140, 180, 480, 315, "AZ:"},
    {Art::Beschriftung, "LabelAZ", -1, "Frame0", 7620, 150, 1380, 375},
    {Art::Beschriftung, "Label9", -1, "Frame0", 9000, 150, 300, 375, " /"},
    {Art::Beschriftung, "LabelNr", -1, "Frame0", 9300, 150, 960, 375},
    {Art::Beschriftung, "Label0", 2, "Frame0", 120, 600, 840, 255, "Lagerort:"},
    {Art::Textfeld, "Text0", 2, "Frame0", 960, 570, 2100, 315, nullptr, nullptr, 30},
    {Art::Schaltflaeche, "F4_Fenster0", 2, "Frame0", 3090, 555, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "Label0", 3, "Frame0", 3600, 600, 900, 255, "LagerStr.:"},
    {Art::Textfeld, "Text0", 3, "Frame0", 4500, 570, 2100, 315, nullptr, nullptr, 30},
    {Art::Schaltflaeche, "F4_Fenster0", 3, "Frame0", 6630, 555, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Schaltflaeche, "Image0", 8, "Frame0", 10080, 480, 420, 420, nullptr, "F11 - Maske löschen"},
    {Art::Schaltflaeche, "Image0", 7, "Frame0", 10530, 480, 420, 420, nullptr, "F5 - Suchen"},
    {Art::Schaltflaeche, "Image0", 1, "Frame0", 10980, 480, 420, 420, nullptr, "F1 - Hilfe"},
    {Art::Schaltflaeche, "Image0", 0, "Frame0", 11430, 480, 420, 420, nullptr, "Beenden"},

    {Art::Rahmen, "Frame1", -1, nullptr, 120, 960, 12000, 615, "Art der Anlage"},
    {Art::Kontrollkaestchen, "Check1", 1, "Frame1", 180, 270, 1900, 285, "Lagerbehälter"},
    {Art::Kontrollkaestchen, "Check1", 2, "Frame1", 2160, 270, 1900, 285, "Abfüllplätze"},
    {Art::Kontrollkaestchen, "Check1", 3, "Frame1", 4140, 270, 1900, 285, "HBV-Anlagen"},
    {Art::Kontrollkaestchen, "Check1", 4, "Frame1", 6120, 270, 1900, 285, "Rohrleitungen"},
    {Art::Kontrollkaestchen, "Check1", 5, "Frame1", 8100, 270, 1900, 285, "Abscheider"},
    {Art::Kontrollkaestchen, "Check1", 6, "Frame1", 10080, 270, 1800, 285, "JGS-Anlagen"},

    {Art::Rahmen, "Frame2", -1, nullptr, 120, 1560, 5800, 735, "Auswerte Kriterien"},
    {Art::Kombinationsfeld, "Combo", 0, "Frame2", 180, 300, 2700, 315},
    {Art::Kontrollkaestchen, "CheckGroup", 1, "Frame2", 3120, 315, 2500, 285, "Gruppierung Städte"},

    {Art::Rahmen, "Frame3", -1, nullptr, 120, 2280, 5800, 615, "Zeitraum"},
    {Art::Beschriftung, "LabelPrüf", 0, "Frame3", 180, 285, 2000, 255, "Aufstellung Jahr von:"},
    {Art::Textfeld, "TextPrüf", 0, "Frame3", 2220, 255, 660, 315, nullptr, nullptr, 4},
    {Art::Kontrollkaestchen, "CheckGroup", 2, "Frame3", 3120, 270, 2500, 285, "Gruppierung Jahr"},

    {Art::Rahmen, "Frame4", -1, nullptr, 120, 2880, 5800, 4095, "Betreiber Kriterien"},
    {Art::Beschriftung, "LabelPrüf", 1, "Frame4", 180, 360, 1980, 255, "Wirtschaftszweig:"},
    {Art::Textfeld, "TextPrüf", 1, "Frame4", 2220, 330, 3060, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 1, "Frame4", 5310, 315, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 2, "Frame4", 180, 840, 1980, 255, "Wasserschutzgebiet:"},
    {Art::Textfeld, "TextPrüf", 2, "Frame4", 2220, 810, 3060, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 2, "Frame4", 5310, 795, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 3, "Frame4", 180, 1320, 1980, 255, "Wasserschutzzone:"},
    {Art::Textfeld, "TextPrüf", 3, "Frame4", 2220, 1290, 3060, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 3, "Frame4", 5310, 1275, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 24, "Frame4", 180, 1800, 1980, 255, "andere Zuständigkeit:"},
    {Art::Textfeld, "TextPrüf", 24, "Frame4", 2220, 1770, 3060, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 24, "Frame4", 5310, 1755, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Kontrollkaestchen, "Check2", 10, "Frame4", 180, 2400, 5400, 285, "Überschwemmungsgebiet"},
    {Art::Kontrollkaestchen, "Check2", 9, "Frame4", 180, 2880, 5400, 285, "Risikogebiet gem. § 78 b WHG Abs. 1 Satz 1 "},
    {Art::Kontrollkaestchen, "CheckRH", -1, "Frame4", 180, 3480, 5400, 285, "Rechts/Hochwerte"},

    {Art::Rahmen, "Frame5", -1, nullptr, 120, 7080, 5800, 3615, "Wiedervorlage Kriterien"},
    {Art::Beschriftung, "LabelPrüf", 4, "Frame5", 180, 360, 1980, 255, "Wiedervorlagetyp:"},
    {Art::Textfeld, "TextPrüf", 4, "Frame5", 2220, 330, 3060, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 4, "Frame5", 5310, 315, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Kontrollkaestchen, "Check2", 0, "Frame5", 180, 840, 3000, 285, "WVL-Datum"},
    {Art::Beschriftung, "LabelPrüf", 5, "Frame5", 180, 1260, 540, 255, "von:"},
    {Art::Textfeld, "TextPrüf", 5, "Frame5", 720, 1230, 1380, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 5, "Frame5", 2130, 1215, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 6, "Frame5", 2820, 1260, 480, 255, "bis:"},
    {Art::Textfeld, "TextPrüf", 6, "Frame5", 3300, 1230, 1380, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 6, "Frame5", 4710, 1215, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Kontrollkaestchen, "Check2", 1, "Frame5", 180, 1800, 3000, 285, "Benachrichtigungs-Datum"},
    {Art::Beschriftung, "LabelPrüf", 7, "Frame5", 180, 2220, 540, 255, "von:"},
    {Art::Textfeld, "TextPrüf", 7, "Frame5", 720, 2190, 1380, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 7, "Frame5", 2130, 2175, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 8, "Frame5", 2820, 2220, 480, 255, "bis:"},
    {Art::Textfeld, "TextPrüf", 8, "Frame5", 3300, 2190, 1380, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 8, "Frame5", 4710, 2175, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Schaltflaeche, "Command1", 0, "Frame5", 3900, 2940, 1800, 495, "Ok", "Auswertung starten"},

    {Art::Rahmen, "Frame6", -1, nullptr, 6120, 1560, 6000, 3615, "Prüfungs Kriterien"},
    {Art::Beschriftung, "LabelPrüf", 9, "Frame6", 180, 330, 1800, 255, "Überwachung:"},
    {Art::Textfeld, "TextPrüf", 9, "Frame6", 2040, 300, 3420, 315, nullptr, nullptr, 25},
    {Art::Schaltflaeche, "F4_Fenster", 9, "Frame6", 5490, 285, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 10, "Frame6", 180, 750, 1800, 255, "Prüfer:"},
    {Art::Textfeld, "TextPrüf", 10, "Frame6", 2040, 720, 3420, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 10, "Frame6", 5490, 705, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 11, "Frame6", 180, 1170, 1800, 255, "Mängelzuordnung:"},
    {Art::Textfeld, "TextPrüf", 11, "Frame6", 2040, 1140, 3420, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 11, "Frame6", 5490, 1125, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Kontrollkaestchen, "Check2", 2, "Frame6", 180, 1560, 2700, 285, "Prüfdatum durchgeführt"},
    {Art::Beschriftung, "LabelPrüf", 12, "Frame6", 2880, 1590, 480, 255, "von:"},
    {Art::Textfeld, "TextPrüf", 12, "Frame6", 3360, 1545, 1260, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 12, "Frame6", 4650, 1530, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 13, "Frame6", 2880, 1980, 480, 255, "bis:"},
    {Art::Textfeld, "TextPrüf", 13, "Frame6", 3360, 1935, 1260, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 13, "Frame6", 4650, 1920, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Kontrollkaestchen, "Check2", 3, "Frame6", 180, 2370, 2700, 285, "Prüfdatum nächster"},
    {Art::Beschriftung, "LabelPrüf", 14, "Frame6", 2880, 2400, 480, 255, "von:"},
    {Art::Textfeld, "TextPrüf", 14, "Frame6", 3360, 2355, 1260, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 14, "Frame6", 4650, 2340, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 15, "Frame6", 2880, 2790, 480, 255, "bis:"},
    {Art::Textfeld, "TextPrüf", 15, "Frame6", 3360, 2745, 1260, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 15, "Frame6", 4650, 2730, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Rahmen, "FrameED0", -1, "Frame6", 120, 3120, 5760, 435},
    {Art::Beschriftung, "LabelED", 0, "FrameED0", 60, 120, 1260, 255, "prüfpflichtig:"},
    {Art::Optionsfeld, "Option1", 0, "FrameED0", 1380, 105, 900, 285, "alle", "kein prüfpflichtig Filter"},
    {Art::Optionsfeld, "Option1", 1, "FrameED0", 2340, 105, 800, 285, "ja", "prüfpflichtig"},
    {Art::Optionsfeld, "Option1", 2, "FrameED0", 3180, 105, 1500, 285, "nicht wkPf", "nicht wiederkehrend prüfpflichtig"},
    {Art::Optionsfeld, "Option1", 3, "FrameED0", 4740, 105, 900, 285, "nein", "nicht prüfpflichtig"},

    {Art::Rahmen, "Frame7", -1, nullptr, 6120, 5160, 6000, 5535, "Anlagen Kriterien:"},
    {Art::Beschriftung, "LabelPrüf", 16, "Frame7", 180, 360, 1260, 255, "Baujahr ab:"},
    {Art::Textfeld, "TextPrüf", 16, "Frame7", 1500, 330, 660, 315, nullptr, nullptr, 4},
    {Art::Kontrollkaestchen, "CheckGroup", 3, "Frame7", 2880, 345, 3000, 285, " Gruppierung Medien"},
    {Art::Beschriftung, "LabelPrüf", 17, "Frame7", 180, 810, 1560, 255, "Rauminhalt von:"},
    {Art::Textfeld, "TextPrüf", 17, "Frame7", 1740, 780, 1020, 315, nullptr, nullptr, 7},
    {Art::Beschriftung, "LabelPrüf", 18, "Frame7", 2820, 810, 1080, 255, "cbm   bis:"},
    {Art::Textfeld, "TextPrüf", 18, "Frame7", 3900, 780, 1020, 315, nullptr, nullptr, 7},
    {Art::Beschriftung, "LabelCbm", -1, "Frame7", 4980, 810, 600, 255, "cbm"},
    {Art::Beschriftung, "LabelPrüf", 19, "Frame7", 180, 1290, 1800, 255, "Schutzvorkehrung:"},
    {Art::Textfeld, "TextPrüf", 19, "Frame7", 2040, 1260, 3420, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_Fenster", 19, "Frame7", 5490, 1245, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 20, "Frame7", 180, 1740, 1800, 255, "Medieninhalt:"},
    {Art::Textfeld, "TextPrüf", 20, "Frame7", 2040, 1710, 3420, 315},
    {Art::Schaltflaeche, "F4_Fenster", 20, "Frame7", 5490, 1695, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelLage", -1, "Frame7", 180, 2190, 720, 255, "Lage:"},
    {Art::Kontrollkaestchen, "Check2", 4, "Frame7", 960, 2175, 1560, 285, "im Gebäude"},
    {Art::Kontrollkaestchen, "Check2", 5, "Frame7", 2580, 2175, 1500, 285, "im Freien"},
    {Art::Kontrollkaestchen, "Check2", 6, "Frame7", 960, 2535, 1560, 285, "oberirdisch"},
    {Art::Kontrollkaestchen, "Check2", 7, "Frame7", 2580, 2535, 1500, 285, "unterirdisch"},
    {Art::Beschriftung, "LabelBatterie", -1, "Frame7", 4260, 2565, 900, 255, "Batterie:"},
    {Art::Kontrollkaestchen, "Check2", 8, "Frame7", 5220, 2535, 360, 285},
    {Art::Beschriftung, "LabelPrüf", 21, "Frame7", 180, 3030, 1560, 255, "stillgelegt von:"},
    {Art::Textfeld, "TextPrüf", 21, "Frame7", 1740, 3000, 1260, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 21, "Frame7", 3030, 2985, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 22, "Frame7", 3540, 3030, 480, 255, "bis:"},
    {Art::Textfeld, "TextPrüf", 22, "Frame7", 4020, 3000, 1260, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_Fenster", 22, "Frame7", 5310, 2985, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Rahmen, "FrameED1", -1, "Frame7", 120, 3420, 3300, 615, "Anlage stillgelegt"},
    {Art::Optionsfeld, "Option2", 2, "FrameED1", 120, 270, 800, 285, "ja"},
    {Art::Optionsfeld, "Option2", 3, "FrameED1", 1080, 270, 900, 285, "nein"},
    {Art::Optionsfeld, "Option2", 4, "FrameED1", 2100, 270, 900, 285, "alle"},
    {Art::Kontrollkaestchen, "CheckGroup", 4, "Frame7", 3600, 3600, 2300, 285, " Abscheider vorhanden"},
    {Art::Beschriftung, "LabelPrüf", 23, "Frame7", 180, 4290, 1800, 255, "Werkstoff:"},
    {Art::Textfeld, "TextPrüf", 23, "Frame7", 2040, 4260, 3420, 315},
    {Art::Schaltflaeche, "F4_Fenster", 23, "Frame7", 5490, 4245, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Rahmen, "FrameED3", -1, "Frame7", 120, 4680, 3300, 495},
    {Art::Optionsfeld, "Option2", 0, "FrameED3", 120, 135, 1440, 285, "einwandig"},
    {Art::Optionsfeld, "Option2", 1, "FrameED3", 1620, 135, 1560, 285, "doppelwandig"},

    {Art::Beschriftung, "Info", -1, nullptr, 0, 10725, 12225, 225},
    {Art::Fortschrittsbalken, "PB", -1, nullptr, 120, 10950, 12000, 195},
};
// clang-format on

constexpr std::array<QStyle::StandardPixmap, 9> Bilder = {
    QStyle::SP_DialogCloseButton, QStyle::SP_MessageBoxQuestion, QStyle::SP_CustomBase, QStyle::SP_CustomBase,
    QStyle::SP_CustomBase,        QStyle::SP_CustomBase,         QStyle::SP_CustomBase, QStyle::SP_FileDialogContentsView,
    QStyle::SP_DialogResetButton,
};

// A typed text as the criteria record takes it: apostrophes replaced, trimmed.
QString gereinigt(const QLineEdit* e) { return Module1::Hochkomma_ersetzen(e->text().trimmed()); }

} // namespace

// Null while no window exists, so a caller must test the result.
Statistik_Fenster* Statistik_Fenster::Instanz() { return instanz(); }

Statistik_Fenster::Statistik_Fenster(QWidget* eltern)
    : Kopffenster(eltern, Hilfe, 0, 24, std::vector<int>(Datumsfelder.begin(), Datumsfelder.end()))
{
    // Set before the controls are built, so that code reached from the calls below already finds
    // this window.
    instanz() = this;
    // Must come before the other calls: they use controls that do not exist until the layout has
    // been built.
    einrichten();
    Form_Optionen();
    Maske_loeschen();
    // Comes after Maske_loeschen, which empties the head fields and would wipe out anything
    // entered there earlier.
    SB_vorgeben();
}

Statistik_Fenster::~Statistik_Fenster()
{
    // The QPointer would clear itself only in the QObject destructor, later than this; until then
    // Instanz() would hand out a half-destroyed window. The comparison leaves the entry alone when
    // a newer window has taken it over.
    if (instanz() == this) instanz() = nullptr;
}

// Builds and wires the window once, from the constructor. The signals are connected to the small
// handlers below, which must cope with being called for any index of their group.
void Statistik_Fenster::einrichten()
{
    setObjectName(QStringLiteral("Statistik"));
    // Everything after this line looks controls up by name and index, so the table has to be built
    // first.
    s_.aufbauen(this, Layout);
    resize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    // The controls have fixed places, so the window may grow but must not get smaller than the
    // layout.
    setMinimumSize(size());
    for (int i = 0; i <= 7; ++i) Rahmen_fett(Frame(i));
    QFont kopf(QStringLiteral("Arial"));
    kopf.setPointSizeF(Plattform::Schriftgrad(8.25));
    kopf.setBold(true);
    for (int i = 0; i <= 4; ++i)
        if (auto* l = s_.als<QLabel>(QStringLiteral("Label0"), i)) l->setFont(kopf);
    // The positions in Bilder line up with the Image0 indices. The layout has just 0, 1, 7 and 8;
    // the entries between are placeholders that keep 7 and 8 in their places.
    Kopf_einrichten(Bilder, WVL::Buchstaben);
    Info()->setAlignment(Qt::AlignCenter);
    Info()->setStyleSheet(QStringLiteral("color: #808080;"));
    // The bar appears only during a run: Abfrage_Statistik shows it and hides it again.
    PB()->hide();
    PB()->setTextVisible(false);
    // The fields that hold a year or a volume, aligned as numbers.
    for (int i : {0, 16, 17, 18}) TextPruef(i)->setAlignment(Qt::AlignRight);
    Combo()->setEditable(false);
    // Hidden until Check1(2) is ticked; Check1_Click keeps the two together.
    CheckGroup(4)->hide();

    // clicked is used rather than toggled because setChecked does not emit it. Boxes changed by
    // code therefore do not run these handlers, and code that needs their effect must bring it
    // about itself.
    for (int i = 1; i <= 6; ++i) connect(Check1(i), &QCheckBox::clicked, this, [this] { Check1_Click(); });
    for (int i = 0; i <= 10; ++i) connect(Check2(i), &QCheckBox::clicked, this, [this] { Check2_Click(); });
    for (int i = 1; i <= 4; ++i) connect(CheckGroup(i), &QCheckBox::clicked, this, [this, i] { CheckGroup_Click(i); });
    // activated fires for a choice by the clerk, not for setCurrentIndex, which is why
    // Form_Optionen calls Combo_Click directly.
    connect(Combo(), &QComboBox::activated, this, [this] { Combo_Click(); });
    // Runs over all 25 field numbers; those without a button give null and are passed over.
    for (int i = 0; i <= 24; ++i)
        if (QPushButton* b = F4_Fenster(i)) {
            // A click on the button leaves the keyboard focus where it was instead of moving it to
            // the button.
            b->setFocusPolicy(Qt::NoFocus);
            connect(b, &QPushButton::clicked, this, [this, i] { F4_Fenster_Click(i); });
        }
    // In a dialog, Qt lets Enter in a text field press an auto-default button; with this off,
    // Enter does not start a run that way.
    Command1()->setAutoDefault(false);
    // Lets the window see keys pressed on the button; Taste_sonst checks for exactly this object
    // when Esc arrives.
    Command1()->installEventFilter(this);
    connect(Command1(), &QPushButton::clicked, this, [this] { Command1_Click(); });
    s_.Tabfolge_nach_Lage();
}

// ---- Controls ----

QGroupBox* Statistik_Fenster::Frame(int i) const { return s_.als<QGroupBox>(QStringLiteral("Frame") + QString::number(i)); }
// The numbers do not follow the frames: 0 and 1 belong to the follow-up, 2 and 3 to the inspection
// dates, 4 to 8 to the installation, 9 and 10 to the operator. Maske_lesen relies on this
// assignment.
QCheckBox* Statistik_Fenster::Check2(int i) const { return s_.als<QCheckBox>(QStringLiteral("Check2"), i); }
// 1 to 3 choose a grouping (town, year, media). 4 is a criterion of its own, "Abscheider
// vorhanden", and just shares the name.
QCheckBox* Statistik_Fenster::CheckGroup(int i) const { return s_.als<QCheckBox>(QStringLiteral("CheckGroup"), i); }
QCheckBox* Statistik_Fenster::CheckRH() const { return s_.als<QCheckBox>(QStringLiteral("CheckRH")); }
QComboBox* Statistik_Fenster::Combo() const { return s_.als<QComboBox>(QStringLiteral("Combo"), 0); }
// The index is also the stored value: 1 to 3 go into Pruefpflichtig, while 0 means no filter.
QRadioButton* Statistik_Fenster::Option1(int i) const { return s_.als<QRadioButton>(QStringLiteral("Option1"), i); }
// Two separate choices under one name: 0 and 1 for the wall, 2 to 4 for decommissioning. Qt makes
// radio buttons exclusive per parent, so it is their two frames that keep a click in one from
// changing the other.
QRadioButton* Statistik_Fenster::Option2(int i) const { return s_.als<QRadioButton>(QStringLiteral("Option2"), i); }
QPushButton* Statistik_Fenster::Command1() const { return s_.als<QPushButton>(QStringLiteral("Command1"), 0); }
// Null for 0, 16, 17 and 18, which have no button in the layout.
QPushButton* Statistik_Fenster::F4_Fenster(int i) const { return s_.als<QPushButton>(QStringLiteral("F4_Fenster"), i); }
QLabel* Statistik_Fenster::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }

// ---- Look, clearing, enabling ----

void Statistik_Fenster::Form_Optionen()
{
    setWindowTitle(QStringLiteral("Statistik "));
    setWindowIcon(Fensterregister::Programmsymbol());
    // Emptied first so that a repeated call does not add the two entries again.
    Combo()->clear();
    // The position is the meaning: 0 counts, 1 lists records. Maske_lesen copies the index into
    // Statistik_Anzeige, so the entries must keep this order.
    Combo()->addItems({QStringLiteral("Anzeige Anzahl"), QStringLiteral("Anzeige Datensätze")});
    Combo()->setCurrentIndex(0);
    // Setting the index by code does not emit activated, so the grouping boxes are brought into
    // line by hand.
    Combo_Click();
    Module1::Thema_anwenden(this);
    // 1 names Gauß-Krüger and any higher value ETRS89; otherwise the caption from the layout,
    // "Rechts/Hochwerte", stays.
    if (Module1::Bezugssystem == 1) CheckRH()->setText(QStringLiteral("Gauß-Krüger"));
    else if (Module1::Bezugssystem > 0) CheckRH()->setText(QStringLiteral("ETRS89"));
}

// Puts every criterion back to its start value without touching the database. Because the handlers
// do not run here, whatever they would have kept in step has to be reset explicitly.
void Statistik_Fenster::Maske_loeschen()
{
    // Both flags stay up until the last field is empty, so that neither the text handling nor the
    // box handlers react to a half-cleared window.
    fuellen_ = true;
    waechter_ = true;
    LabelAZ()->clear();
    LabelNr()->clear();
    Info()->clear();
    // Checking "alle" also unchecks the other three, since the group is exclusive.
    Option1(0)->setChecked(true);
    // Neither wall is chosen after clearing: the pair is exclusive only while a clerk clicks.
    for (int i : {0, 1}) {
        // Qt ignores setChecked(false) on the checked button of an exclusive group, so the
        // exclusivity is lifted for a moment and restored right after.
        Option2(i)->setAutoExclusive(false);
        Option2(i)->setChecked(false);
        Option2(i)->setAutoExclusive(true);
    }
    Option2(4)->setChecked(true);
    // Check1_Click, which normally counts the kinds, does not run for setChecked, so the count is
    // set to match the boxes cleared next.
    arten_anzahl_ = 0;
    for (int i = 1; i <= 6; ++i) Check1(i)->setChecked(false);
    for (int i = 0; i <= 10; ++i) Check2(i)->setChecked(false);
    for (int i = 1; i <= 4; ++i) CheckGroup(i)->setChecked(false);
    CheckRH()->setChecked(false);
    CheckGroup(4)->hide();
    for (int i = 0; i <= 3; ++i) Text0(i)->clear();
    for (int i = 0; i <= 24; ++i) TextPruef(i)->clear();
    fuellen_ = false;
    waechter_ = false;
}

// Locks or frees all criteria by their eight frames, since disabling a frame disables what is
// inside it. Info and the progress bar belong to the window itself and stay active during a run.
void Statistik_Fenster::Maske_bearbeiten(bool an)
{
    for (int i = 0; i <= 7; ++i) Frame(i)->setEnabled(an);
    // With every frame disabled, the keys reach the window: Esc asks to cancel.
    if (!an) setFocus();
}

// ---- Showing and hiding the grouping boxes ----

void Statistik_Fenster::Check1_Click()
{
    if (waechter_) return;
    // Kept as a member because Combo_Click needs the count too. It is counted afresh each time, so
    // it cannot drift from the boxes.
    arten_anzahl_ = 0;
    for (int i = 1; i <= 6; ++i) arten_anzahl_ += Check1(i)->isChecked() ? 1 : 0;
    // Grouping by town or year is offered for a count of at most one kind. A second tick hides
    // both boxes but leaves their ticks; Maske_lesen therefore ignores a hidden box, and the tick
    // counts again once the box is back.
    const bool zeigen = arten_anzahl_ <= 1 && Combo()->currentIndex() == 0;
    CheckGroup(1)->setVisible(zeigen);
    CheckGroup(2)->setVisible(zeigen);
    if (Check1(2)->isChecked()) {
        CheckGroup(4)->show();
    } else {
        CheckGroup(4)->hide();
        // Unticked as well as hidden, because Maske_lesen reads this box without asking whether it
        // is visible. A tick left behind would go on filtering unseen.
        CheckGroup(4)->setChecked(false);
    }
}

// Uses the same condition as Check1_Click for the town and year boxes; a change to one belongs in
// the other.
void Statistik_Fenster::Combo_Click()
{
    const bool zaehlen = arten_anzahl_ <= 1 && Combo()->currentIndex() == 0;
    CheckGroup(1)->setVisible(zaehlen);
    CheckGroup(2)->setVisible(zaehlen);
    // The media box takes the opposite condition, so after a choice here it never stands beside
    // the town and year boxes.
    CheckGroup(3)->setVisible(!zaehlen);
}

void Statistik_Fenster::CheckGroup_Click(int i)
{
    if (waechter_) return;
    // Guards against re-entry while this handler changes boxes itself; the flag must be lowered
    // again on every way out.
    waechter_ = true;
    // Town and year exclude each other because Statistik_Gruppierung holds a single value. Just
    // the other box is cleared, so both may be off.
    if (i == 1) CheckGroup(2)->setChecked(false);
    else if (i == 2) CheckGroup(1)->setChecked(false);
    else if (i == 3) {
        // Volume, contents and battery criteria need the chambers and media: the box stays ticked.
        bool medien = Check2(8)->isChecked();
        // Any text in the volume or contents fields counts, even one that is not a number; blanks
        // alone do not.
        for (int f : {17, 18, 20}) medien = medien || !TextPruef(f)->text().trimmed().isEmpty();
        // The click has already changed the box when this runs, so a removed tick is put back.
        // With "500" in field 17 the box cannot be unticked until that field is emptied.
        if (medien) CheckGroup(3)->setChecked(true);
    }
    waechter_ = false;
}

void Statistik_Fenster::Check2_Click()
{
    // Runs for every Check2 box but acts only while the battery box (8) is ticked. Unticking the
    // battery leaves the media box as it is.
    if (Check2(8)->isChecked()) CheckGroup(3)->setChecked(true);
}

// ---- Type-ahead ----

namespace {

// The first catalogue entry that begins with the pattern, or empty.
QString katalog_treffer(int feld, const QString& muster)
{
    // For the catalogues that share one record type: the search takes the pattern in Text and puts
    // the entry found in the same place. Daten_Ende is read straight after the search, before
    // another query can change it.
    const auto katalog = [&muster](bool (*suchen)(Katalog::Satz_Katalog&)) {
        Katalog::Satz_Katalog s;
        s.Text = muster;
        return suchen(s) && !Datenbank::Daten_Ende ? s.Text.getrimmt() : QString();
    };
    // The cases are the indices in Listenfelder. Those with a record type of their own cannot use
    // the helper above and repeat its steps: fill in the pattern, search, test Daten_Ende, return
    // the trimmed text.
    switch (feld) {
    case 1: {
        WZ::Satz_Wirtschaftszweig s;
        s.WZ = muster;
        return WZ::Suchen_WZ(s) && !Datenbank::Daten_Ende ? s.WZ.getrimmt() : QString();
    }
    case 2: return katalog(WSG::Suchen_WSG);
    case 3: return katalog(WSZ::Suchen_WSZ);
    case 4: {
        WVLTyp::Satz_WVLTyp s;
        s.WVLTyp = muster;
        return WVLTyp::Suchen_WVLTyp(s) && !Datenbank::Daten_Ende ? s.WVLTyp.getrimmt() : QString();
    }
    case 9: return katalog(Ueberwachung::Suchen_Ueberwachung);
    case 10: return katalog(Pruefer::Suchen_Pruefer);
    case 11: return katalog(Maengel::Suchen_Maengel);
    case 19: {
        Schutz::Satz_Schutz_Stoffe s;
        s.Text = muster;
        return Schutz::Suchen_Schutz(s) && !Datenbank::Daten_Ende ? s.Text.getrimmt() : QString();
    }
    // Completed from the contents of tank chambers, so the suggestion comes from the
    // installations' own data type rather than from a Katalog record.
    case 20: {
        LagerBKammern::Satz_LagerBKammern s;
        s.MedienInhalt = muster;
        return LagerBKammern::Suchen_MedienInhalt(s) && !Datenbank::Daten_Ende ? s.MedienInhalt.getrimmt() : QString();
    }
    case 23: {
        Lagerbehaelter::Satz_Lagerbehaelter s;
        s.BehWerkstoff = muster;
        return Lagerbehaelter::Suchen_BehWerkstoff(s) && !Datenbank::Daten_Ende ? s.BehWerkstoff.getrimmt() : QString();
    }
    case 24: return katalog(Zustaendig::Suchen_Zustaendig);
    default: return {};
    }
}

} // namespace

// Does two things for a changed field: ticks the media box where the criterion needs it, and
// completes the text from the catalogue. It is also called by Feld_schreiben after a pick, so a
// chosen value has the same effects as a typed one.
void Statistik_Fenster::TextPruef_Change(int i)
{
    QLineEdit* e = TextPruef(i);
    // fuellen_ keeps the setText further down from starting a second lookup on its own result.
    // Without the test for empty text the pattern would be "%" alone, which matches any entry.
    if (fuellen_ || e->text().trimmed().isEmpty()) return;
    // Volume and contents criteria count chambers and media.
    if (i == 17 || i == 18 || i == 20) CheckGroup(3)->setChecked(true);
    // The tick above does not depend on this setting; only the completion can be switched off.
    if (Module1::Auto_Texteingabe == 0 || !hat_liste(i)) return;
    // Taken before the text is replaced: afterwards the length would be that of the completed
    // entry.
    const int laenge = static_cast<int>(e->text().size());
    fuellen_ = true;
    // "Hei" is searched as "Hei%", so an entry must begin with the typed text.
    const QString treffer = katalog_treffer(i, e->text().trimmed() + QLatin1Char('%'));
    Module1::DB_Fehler_verwerfen();
    // With no hit the text stays as typed, so a criterion need not be in the catalogue.
    if (!treffer.isEmpty()) e->setText(treffer);
    e->setFocus();
    fuellen_ = false;
    // Gets the typed length, the place where the completion begins: for "Hei" completed to
    // "Heizöl" that is 3, so "zöl" is the added part.
    Module1::Text_markieren(e, laenge);
}

// Checks field 0 alone, the year of installation: 1899 is refused, 1900 accepted, and there is no
// upper limit. After the message the focus goes back to the field.
void Statistik_Fenster::Feld_verlassen(int i)
{
    QLineEdit* e = TextPruef(i);
    if (i == 0 && Module1::Zahl_Anfang(e->text()) < 1900) {
        Module1::Meldung_anzeigen(QStringLiteral("Kein gültiges Jahr !"), 64, windowTitle());
        Formular::Fokus_zurueck(e);
    }
}

// ---- Lists and calendar ----

void Statistik_Fenster::Feld_schreiben(int i, const QString& text)
{
    // An empty text empties the field; TextPruef_Change then returns at once and leaves the media
    // box alone.
    TextPruef(i)->setText(text);
    TextPruef_Change(i);
}

// Opens the calendar for a date field and the matching list for the others. taste tells a key from
// a click on the button; it matters for field 23 alone.
void Statistik_Fenster::F4_Fenster_Click(int i, bool taste)
{
    if (ist_datumsfeld(i)) {
        Maske_Datum(i);
        return;
    }
    // A list opens on its own read, whatever an earlier job left in the error count.
    Module1::Fehler_Zaehler = 0;
    switch (i) {
    // Apart from fields 10 and 23, the answer is written as it comes, so an empty answer empties
    // the field.
    case 1: Feld_schreiben(1, WZ::Auswahl_WZ(this)); break;
    case 2: Feld_schreiben(2, WSG::Auswahl_WSG(this)); break;
    case 3: Feld_schreiben(3, WSZ::Auswahl_WSZ(this)); break;
    case 4: Feld_schreiben(4, WVLTyp::Auswahl_WVLTyp(this, 4)); break;
    case 9: Feld_schreiben(9, Ueberwachung::Auswahl_Ueberwachung(this, 0)); break;
    case 10: {
        // Closing the list without a pick leaves the inspector as typed.
        const QString wahl = Pruefer::Auswahl_Pruefer(this, 10);
        if (!wahl.isEmpty()) Feld_schreiben(10, wahl);
        break;
    }
    case 11: Feld_schreiben(11, Maengel::Auswahl_Maengel(this, 11)); break;
    case 19: Feld_schreiben(19, Schutz::Auswahl_Schutz_Statistik(this)); break;
    case 20: Feld_schreiben(20, LagerBKammern::Auswahl_MedienInhalt_Statistik(this)); break;
    case 23: {
        // The list writes a pick into the field itself; the key also writes what it returns.
        const QString wahl = Lagerbehaelter::Auswahl_BehWerkstoff(this, 23);
        if (taste) Feld_schreiben(23, wahl);
        break;
    }
    case 24: Feld_schreiben(24, Zustaendig::Auswahl_Zustaendig(this)); break;
    // A field without a list leaves here, so the focus is not moved.
    default: return;
    }
    // After the list the field is given as the program gives a field: a pick selected, and the
    // clerk's first click into it keeps it so, also once the window has the keyboard back.
    Formular::Fokus_geben(TextPruef(i));
}

// Finds the place for the calendar in window coordinates: at the lower left corner of the field,
// shifted where it would leave the window.
QPoint Statistik_Fenster::Kalender_ort(QLineEdit* f) const
{
    const QCalendarWidget* k = MonthView1();
    QPoint p = f->mapTo(this, QPoint(0, f->height()));
    // Pulled left at the right edge: in a window 800 wide, a calendar of 250 for a field at 600
    // starts at 550.
    p.setX(std::min(p.x(), width() - k->width()));
    // Without room below, the calendar stands above the field so that the field stays readable:
    // with height 700, calendar 200, field from 580 to 600, 600 + 200 exceeds 700 and y becomes
    // 380.
    if (p.y() + k->height() > height()) p.setY(f->mapTo(this, QPoint(0, 0)).y() - k->height());
    return p;
}

// ---- Keys ----

bool Statistik_Fenster::Taste_sonst(QObject* o, int taste, Qt::KeyboardModifiers shift)
{
    // Takes only Esc without modifiers on the start button; false hands any other key back as not
    // handled.
    if (o != Command1() || taste != Qt::Key_Escape || !ohne_zusatz(shift)) return false;
    // Only records the wish to stop. Nothing is interrupted here; a running job has to look at the
    // flag itself.
    Module1::Abbruch = -1;
    return true;
}

// ---- Toolbar and the run ----

void Statistik_Fenster::Command1_Click()
{
    Module1::Fehler_Zaehler = 0;
    // laeuft_ is tested first, so that a click during a run does not let Maske_Pruef overwrite the
    // text Statistik_Anlagen_Text of that run.
    if (laeuft_ || !Maske_Pruef()) return;
    Abfrage_Statistik();
}

bool Statistik_Fenster::Maske_Pruef()
{
    QString text;
    for (int i = 1; i <= 6; ++i) {
        if (!Check1(i)->isChecked()) continue;
        // Joins the captions in box order: boxes 1 and 2 give "Lagerbehälter , Abfüllplätze".
        text = text.isEmpty() ? Check1(i)->text() : text.trimmed() + QStringLiteral(" , ") + Check1(i)->text();
    }
    if (CheckGroup(3)->isChecked() && !CheckGroup(3)->isHidden()) text += QStringLiteral(" (gruppiert nach Medien)");
    Statistik::Statistik_Anlagen_Text = text;
    if (text.isEmpty()) {
        Module1::Meldung_anzeigen(QStringLiteral("Bitte erst eine Anlagen Art auswählen !"), 64, windowTitle());
        return false;
    }
    return true;
}

// Fills Auswahl, Arten and the two global display settings from the window. On false they may be
// partly filled, so the caller must not start a query with them.
bool Statistik_Fenster::Maske_lesen()
{
    using Statistik::Satz_Statistik;
    Satz_Statistik& s = Auswahl;
    // Auswahl is kept between runs. Emptying it first matters because several criteria below are
    // set only when given and would otherwise keep their value from the last run.
    Statistik::Satz_leeren(s);
    if (!Stadt_lesen()) return false;
    const QString az = LabelAZ()->text().trimmed();
    if (!az.isEmpty()) s.AZ = Schluessel::AZ_formatieren(az);
    s.Nr = Schluessel::Nr_lesen(LabelNr()->text());
    s.Stadt = gereinigt(Text0(0));
    s.SB = gereinigt(Text0(1));
    s.LagerOrt = gereinigt(Text0(2));
    s.LagerStr = gereinigt(Text0(3));
    // The field holds just a year, the criterion a date: "1995" becomes "01.01.1995", the first
    // day that counts.
    if (!TextPruef(0)->text().trimmed().isEmpty()) s.AufstellungDat_ab = QStringLiteral("01.01.") + gereinigt(TextPruef(0));
    // Button 0 ("alle") is left out on purpose of the loop, so Pruefpflichtig then keeps the value
    // of the emptied record.
    for (int i = 1; i <= 3; ++i)
        if (Option1(i)->isChecked()) s.Pruefpflichtig = static_cast<int16_t>(i);
    s.Rechts_Hochwerte = CheckRH()->isChecked() ? 1 : 0;
    s.Wirtschaftszweig = gereinigt(TextPruef(1));
    s.Wasserschutzgebiet = gereinigt(TextPruef(2));
    s.Schutzzone = gereinigt(TextPruef(3));
    s.Mit_WiedervorlageDat = Check2(0)->isChecked() ? 1 : 0;
    s.WiedervorlageTyp = gereinigt(TextPruef(4));
    s.WiedervorlageDat_von = gereinigt(TextPruef(5));
    s.WiedervorlageDat_bis = gereinigt(TextPruef(6));
    s.Mit_BenachrichtigungDat = Check2(1)->isChecked() ? 1 : 0;
    s.BenachrichtigungDat_von = gereinigt(TextPruef(7));
    s.BenachrichtigungDat_bis = gereinigt(TextPruef(8));
    s.Ueberschwemmungsgebiet = Check2(10)->isChecked() ? 1 : 0;
    s.Risikogebiet = Check2(9)->isChecked() ? 1 : 0;
    s.Ueberwachung = gereinigt(TextPruef(9));
    s.Pruefer = gereinigt(TextPruef(10));
    s.Maengelzuordnung = gereinigt(TextPruef(11));
    s.Mit_PruefungDat = Check2(2)->isChecked() ? 1 : 0;
    s.Mit_NaechstePruefungDat = Check2(3)->isChecked() ? 1 : 0;
    s.PruefungDat_von = gereinigt(TextPruef(12));
    s.PruefungDat_bis = gereinigt(TextPruef(13));
    s.NaechstePruefungDat_von = gereinigt(TextPruef(14));
    s.NaechstePruefungDat_bis = gereinigt(TextPruef(15));
    s.Baujahr_ab = gereinigt(TextPruef(16));
    // Three states in one number: 1 single-walled, -1 double-walled, 0 when neither is chosen.
    s.Wandung = Option2(0)->isChecked() ? 1 : Option2(1)->isChecked() ? -1 : 0;
    s.Im_Gebaeude = Check2(4)->isChecked() ? 1 : 0;
    s.Im_Freien = Check2(5)->isChecked() ? 1 : 0;
    s.Oberirdisch = Check2(6)->isChecked() ? 1 : 0;
    s.Unterirdisch = Check2(7)->isChecked() ? 1 : 0;
    // The values are the button indices. "alle" (4) sets nothing and so adds no filter.
    if (Option2(2)->isChecked()) s.Stillgelegt = 2;
    else if (Option2(3)->isChecked()) s.Stillgelegt = 3;
    s.StillegungDat_von = gereinigt(TextPruef(21));
    s.StillegungDat_bis = gereinigt(TextPruef(22));
    const QString schutz = gereinigt(TextPruef(19));
    if (!schutz.isEmpty()) {
        // The measure is named by its number; a text the catalogue does not hold matches none.
        Schutz::Satz_Schutz_Stoffe m;
        m.Text = schutz;
        // "0" stands for a measure not found. Leaving the number empty would look like no
        // criterion at all, and the result would hold every installation instead of none.
        s.Schutz_Nr = Schutz::Satz_suchen_Schutz(m) && !Datenbank::Daten_Ende ? QString::number(m.Nr) : QStringLiteral("0");
        Module1::DB_Fehler_verwerfen();
    }
    // Volumes as typed: the statement builder reads them as numbers ("1.234,5" as the clerk means it).
    for (auto [feld, ziel] : {std::pair{17, &s.Rauminhalt_von}, std::pair{18, &s.Rauminhalt_bis}}) {
        // Assigned only when something was typed, so an open limit stays as the emptied record has
        // it.
        const QString t = gereinigt(TextPruef(feld));
        if (!t.isEmpty()) *ziel = t;
    }
    s.MedienInhalt = gereinigt(TextPruef(20));
    s.Batterie = Check2(8)->isChecked() ? 1 : 0;
    // Read even while the box is hidden, because volume, contents and battery tick it whether or
    // not it can be seen.
    s.Gruppierung_Medien = CheckGroup(3)->isChecked() ? 1 : 0;
    s.Abscheider_vorhanden = CheckGroup(4)->isChecked() ? 1 : 0;
    s.Werkstoff = gereinigt(TextPruef(23));
    s.Zustaendig = gereinigt(TextPruef(24));

    // 0 means no grouping, 1 by town, 2 by year. Unlike the media box, these two count only while
    // not hidden, since they may keep a tick after a second kind was chosen.
    Statistik::Statistik_Gruppierung = 0;
    if (CheckGroup(1)->isChecked() && !CheckGroup(1)->isHidden()) Statistik::Statistik_Gruppierung = 1;
    if (CheckGroup(2)->isChecked() && !CheckGroup(2)->isHidden()) Statistik::Statistik_Gruppierung = 2;
    // A combo box without a selection gives -1, which is read here as 0, the count.
    Statistik::Statistik_Anzeige = static_cast<int16_t>(std::max(0, Combo()->currentIndex()));

    // Emptied first, or the kinds of the last run would be evaluated again. Box i takes letter i -
    // 1 of WVL::Buchstaben, so boxes and letters must stay in the same order; a letter without a
    // kind is skipped.
    Arten.clear();
    for (int i = 1; i <= 6; ++i)
        if (Check1(i)->isChecked())
            if (const Anlagearten::Art* art = Anlagearten::Art_zu(QLatin1Char(WVL::Buchstaben[i - 1]))) Arten.push_back(art);
    // Every typed date, year and number is read before anything is written.
    for (const Anlagearten::Art* art : Arten) {
        // Built as a trial and thrown away: only whether it succeeds matters. Each kind is tried
        // because the condition depends on the kind, and the first failure ends the reading with
        // its message.
        Statistik::Bedingung b;
        if (!Statistik::Bedingung_erstellen(s, *art, b)) {
            Module1::Meldung_anzeigen(b.fehler, 16, windowTitle());
            return false;
        }
    }
    return true;
}

// Runs one evaluation from reading the window to the closing status text. The order is fixed:
// obtain the run, read and check the criteria, lock the window, query, then undo the locking in
// one place for both a finished and a stopped run.
void Statistik_Fenster::Abfrage_Statistik()
{
    // Closing the window or Esc asks the run to stop; the window closes after it. While another
    // job runs, it does not start: the report and the protocol stay as they are.
    Module1::Lauf lauf(QStringLiteral("Statistik laden"), this);
    if (lauf.abgelehnt()) return;
    // Reset only after the run was granted, so a refused start leaves the total of the other job
    // alone.
    Statistik::Statistik_Summe = 0;
    Lauf_beginnen(Info(), QStringLiteral("Statistik laden"));
    // A typed value that is no date, year or number stops the run before anything is written.
    if (!Maske_lesen()) {
        // Removes the status text of a run that did not take place. laeuft_ is not yet set here,
        // so this way out has nothing else to undo.
        Info()->clear();
        return;
    }
    laeuft_ = true;
    bool fertig = false;
    {
        // Lives until the end of this block, so the wait cursor is gone before the closing status
        // is shown.
        Plattform::Sanduhr sanduhr;
        // Locked only after Maske_lesen, so its messages appear while the clerk can still correct
        // the fields.
        Maske_bearbeiten(false);
        // Each kind steps the bar once per row, its row count the maximum.
        PB()->setRange(0, 0);
        PB()->show();
        // The bar steps with every row but is drawn at most every 100 ms: drawn at every step
        // that moves it, it would take a good part of a long list's time.
        Statistik::Fortschritt = [this, takt = QElapsedTimer()](int32_t zeile, int32_t zeilen) mutable {
            // A negative row puts the bar back to its busy state, which Qt shows for the range 0
            // to 0. Drawing is switched on first, as the last step may have left it off.
            if (zeile < 0) {
                PB()->setUpdatesEnabled(true);
                PB()->setRange(0, 0);
                return;
            }
            // Drawn on the first call, when the timer has not started, then after 100 ms, and at
            // the last row whatever the time, so that the bar ends full.
            const bool zeichnen = !takt.isValid() || takt.elapsed() >= 100 || zeile >= zeilen;
            if (zeichnen) takt.restart();
            PB()->setUpdatesEnabled(zeichnen);
            // The row count differs from kind to kind, so the range follows it; setting it only on
            // a change avoids needless work per row.
            if (PB()->maximum() != zeilen) PB()->setRange(0, zeilen);
            PB()->setValue(zeile);
        };
        if (Statistik::Statistik_Anzeige == 0) {
            Module1::Protokoll_schreiben(1, QStringLiteral("Statistik laden"));
            // A count leaves the letter table and its view empty, so that no letters of an earlier
            // list are merged by mistake; a clerk who may only read counts without touching them.
            if (Module1::Nur_Lesen != 1)
                Datenbank::Aktion([] {
                    // One of the two is enough: the table is emptied only when creating it returns
                    // false. If both return false, the action ends before the view is made.
                    if (!SerienBrief::Tabelle_erstellen_STA() && !SerienBrief::Tabelle_leeren(QStringLiteral("SB_STA"))) return false;
                    // Comes after the table because the view is built on it.
                    Datenbank::View_erstellen(QStringLiteral("View_SB_STA"), QStringLiteral("SB_STA"));
                    return true;
                });
            fertig = Statistik::Zaehlen(Auswahl, Arten);
        } else {
            fertig = Statistik::Datensaetze(Auswahl, Arten);
        }
        // The function holds a pointer to this window; left in place, a later call could reach a
        // window already closed.
        Statistik::Fortschritt = nullptr;
        // A run stopped between two drawings leaves the bar with updates off, and it would stay
        // frozen in the next run.
        PB()->setUpdatesEnabled(true);
        PB()->hide();
        Maske_bearbeiten(true);
    }
    // Failures of this run are not carried over into the count of the next job.
    Module1::Fehler_Zaehler = 0;
    QString info;
    // fertig is false when the run did not come to its end; the text then takes its name from the
    // title last set for a message.
    if (!fertig) info = Module1::Meldung_Titel + QStringLiteral(" abgebrochen !");
    else if (Statistik::Statistik_Anzeige == 1 && Module1::Nur_Lesen == 1)
        info = QStringLiteral("Nur lesender Zugriff: die Serienbrief-Zeilen (SB_STA) wurden nicht geschrieben.");
    // After a complete run info is usually empty, which clears the "Statistik laden" status.
    Info()->setText(info);
    laeuft_ = false;
}
