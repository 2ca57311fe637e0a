// The inspection window: its controls, its opening and everything that fills it.
#include "inspections/frmPruefung.h"
#include "platform/Bildschirm.h"

#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QScreen>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <cmath>

using Formular::Art;

namespace {

QPointer<frmPruefung>& instanz()
{
    static QPointer<frmPruefung> w;
    return w;
}

constexpr int Breite = 6240, Hoehe = 10590;

// clang-format off
const std::array<Formular::Steuerelement, 78> Layout = {{
    {Art::Beschriftung, "Label1", -1, nullptr, 120, 120, 6000, 400, "Regelmäßige Überprüfung"},
    {Art::Beschriftung, "Label0", 3, nullptr, 240, 600, 420, 255, "AZ:"},
    {Art::Beschriftung, "LabelAZ", -1, nullptr, 660, 600, 1700, 255},
    {Art::Beschriftung, "Label9", -1, nullptr, 2360, 600, 240, 255, " /"},
    {Art::Beschriftung, "LabelNr", -1, nullptr, 2600, 600, 1500, 255},
    {Art::Linie, "Line1", 0, nullptr, 120, 930, 6000, 15},
    {Art::Beschriftung, "LabelMedium", -1, nullptr, 240, 1080, 1400, 255},
    {Art::Liste, "List1", -1, nullptr, 1680, 1050, 1200, 1050},
    {Art::Beschriftung, "LabelComboPrüf", -1, nullptr, 2940, 1080, 700, 255, " / "},
    {Art::Beschriftung, "LabelHNr0", -1, nullptr, 3660, 1080, 1500, 255, "Hersteller Nr.:"},
    {Art::Beschriftung, "LabelHnr", -1, nullptr, 3660, 1350, 2400, 255},
    {Art::Beschriftung, "LabelPrüf", 12, nullptr, 240, 2250, 2400, 255, "massgebliches Prüfdatum:"},
    {Art::Textfeld, "TextPrüf", 11, nullptr, 2700, 2220, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 11, nullptr, 3930, 2205, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Linie, "Line1", 1, nullptr, 120, 2640, 6000, 15},
    {Art::Beschriftung, "LabelPrüf", 0, nullptr, 240, 2760, 2800, 255, "Prüftermin:   durchgeführt am"},
    {Art::Beschriftung, "LabelPrüf", 1, nullptr, 3240, 2760, 1500, 255, "nächster"},
    {Art::Kombinationsfeld, "ComboPrüf", 1, nullptr, 240, 3030, 1800, 330, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 0, nullptr, 2070, 3022, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Textfeld, "TextPrüf", 1, nullptr, 3240, 3030, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 1, nullptr, 4470, 3015, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 2, nullptr, 240, 3540, 1000, 255, "Prüfer:"},
    {Art::Textfeld, "TextPrüf", 2, nullptr, 1320, 3510, 4200, 315, nullptr, nullptr, 50},
    {Art::Schaltflaeche, "F4_FensterPrüf", 2, nullptr, 5550, 3495, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 8, nullptr, 240, 3930, 1000, 255, "Mängel:"},
    {Art::Textbereich, "TextPrüf", 5, nullptr, 240, 4170, 5760, 1050},
    {Art::Schaltflaeche, "Command1", -1, nullptr, 240, 5280, 2700, 345, "Prüfung vor Inbetriebnahme", "Mängel Text Eintrag"},
    {Art::Beschriftung, "LabelPrüf", 6, nullptr, 240, 5760, 1500, 255, "Mängelzuordnung:"},
    {Art::Textfeld, "TextPrüf", 7, nullptr, 1800, 5730, 3720, 315, nullptr, nullptr, 25},
    {Art::Schaltflaeche, "F4_FensterPrüf", 5, nullptr, 5550, 5715, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 7, nullptr, 240, 6150, 1500, 255, "Empfehlung:"},
    {Art::Textbereich, "TextPrüf", 8, nullptr, 240, 6390, 5760, 900},
    {Art::Kontrollkaestchen, "CheckNachPrüf", -1, nullptr, 240, 7380, 255, 255},
    {Art::Beschriftung, "LabelPrüf", 9, nullptr, 540, 7380, 2800, 255, "Nachprüfung erforderlich"},
    {Art::Linie, "Line1", 2, nullptr, 120, 7740, 6000, 15},
    {Art::Beschriftung, "Label2", -1, nullptr, 240, 7830, 3600, 330, "Mängelbeseitigung"},
    {Art::Beschriftung, "LabelPrüf", 3, nullptr, 240, 8250, 1500, 255, "Wiedervorlagetyp:"},
    {Art::Textfeld, "TextPrüf", 3, nullptr, 1800, 8220, 3720, 315, nullptr, nullptr, 30},
    {Art::Schaltflaeche, "F4_FensterPrüf", 3, nullptr, 5550, 8205, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 4, nullptr, 240, 8640, 2400, 255, "Wiedervorlage:"},
    {Art::Beschriftung, "LabelPrüf", 10, nullptr, 3240, 8640, 2400, 255, "Benachrichtigung:"},
    {Art::Textfeld, "TextPrüf", 4, nullptr, 240, 8880, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 4, nullptr, 1470, 8865, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Textfeld, "TextPrüf", 9, nullptr, 3240, 8880, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 9, nullptr, 4470, 8865, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Beschriftung, "LabelPrüf", 5, nullptr, 240, 9270, 2400, 255, "durchgeführt am:"},
    {Art::Beschriftung, "LabelPrüf", 11, nullptr, 3240, 9270, 2400, 255, "Anhörung:"},
    {Art::Textfeld, "TextPrüf", 6, nullptr, 240, 9510, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 6, nullptr, 1470, 9495, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Textfeld, "TextPrüf", 10, nullptr, 3240, 9510, 1200, 315, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "F4_FensterPrüf", 10, nullptr, 4470, 9495, 390, 345, "...", "F4-Fenster Filterkriterien"},
    {Art::Linie, "Line1", 3, nullptr, 120, 9900, 6000, 15},
    {Art::Kontrollkaestchen, "Korrekturbuchung", -1, nullptr, 240, 10080, 2700, 255, "Korrekturbuchung Maske"},
    {Art::Schaltflaeche, "ImageWVL", 0, nullptr, 2940, 10020, 420, 420, nullptr, "Beenden"},
    {Art::Schaltflaeche, "ImageWVL", 1, nullptr, 3390, 10020, 420, 420, nullptr, "F8 - Speichern"},
    {Art::Schaltflaeche, "ImageWVL", 2, nullptr, 3840, 10020, 420, 420, nullptr, "F1 - Hilfe"},
    {Art::Schaltflaeche, "ImageWVL", 3, nullptr, 4290, 10020, 420, 420, nullptr, "F10 - Drucken"},
    {Art::Schaltflaeche, "ImageWVL", 4, nullptr, 4740, 10020, 420, 420, nullptr, "Pos1 - Maske löschen"},
    {Art::Schaltflaeche, "ImageWVL", 5, nullptr, 5190, 10020, 420, 420, nullptr, "F9 - Löschen"},
    {Art::Schaltflaeche, "ImageWVL", 6, nullptr, 5640, 10020, 420, 420, nullptr, "F12 - Serienbrief"},
}};
// clang-format on

QIcon werkzeug(const QStyle* st, int i)
{
    static constexpr QStyle::StandardPixmap Bilder[] = {
        QStyle::SP_DialogCloseButton, QStyle::SP_DialogSaveButton, QStyle::SP_MessageBoxQuestion, QStyle::SP_FileDialogDetailedView,
        QStyle::SP_DialogResetButton, QStyle::SP_TrashIcon,        QStyle::SP_FileDialogContentsView,
    };
    return st->standardIcon(Bilder[i]);
}

} // namespace

frmPruefung::frmPruefung(QWidget* eltern) : QDialog(eltern)
{
    instanz() = this;
    einrichten();
    // The data controls: every field, the date box and the tick. The correction tick chooses
    // how to save; it holds no data.
    QList<QWidget*> daten{ComboPruef(), CheckNachPruef()};
    for (int i : s_.indizes(QStringLiteral("TextPrüf"))) daten << s_.holen(QStringLiteral("TextPrüf"), i);
    stand_.beobachten(daten);
    // Load: look, then the case and its installation.
    Form_Optionen();
    Laden_Vorgang();
    geladen_ = true;
}

frmPruefung::~frmPruefung()
{
    if (instanz() == this) instanz() = nullptr;
}

frmPruefung* frmPruefung::Instanz() { return instanz(); }

void frmPruefung::einrichten()
{
    setObjectName(QStringLiteral("frmPrüfung"));
    // A fixed dialog frame without minimise and maximise buttons; not modal.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // The desktop's own font at the designed size, which the layout's scale is derived from.
    QFont schrift = QApplication::font();
    schrift.setPointSizeF(Plattform::Schriftgrad(Plattform::Entwurf_Schriftgrad));
    setFont(schrift);
    s_.aufbauen(this, Layout);
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));

    for (QLabel* l : {Label1(), s_.als<QLabel>(QStringLiteral("Label2"))}) {
        QFont f = l->font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() * 1.5);
        l->setFont(f);
    }
    Label1()->setAlignment(Qt::AlignCenter);
    List1()->setSelectionMode(QAbstractItemView::MultiSelection);
    for (int i : s_.indizes(QStringLiteral("F4_FensterPrüf"))) F4_FensterPruef(i)->setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i <= 6; ++i) {
        ImageWVL(i)->setFocusPolicy(Qt::NoFocus);
        ImageWVL(i)->setIcon(werkzeug(style(), i));
        ImageWVL(i)->setIconSize(QSize(Plattform::Pixel(300), Plattform::Pixel(300)));
    }
    for (int i : {5, 8}) TextBereich(i)->setTabChangesFocus(true);

    Plattform::Kalender(this);

    // Tab order: list, combo, next date, inspector, defects, class, recommendation, box,
    // follow-up type and dates; the decisive date, the correction box and the button last.
    const QList<QWidget*> reihe = {List1(),         ComboPruef(),       TextPruef(1),  TextPruef(2),  TextBereich(5),
                                   TextPruef(7),    TextBereich(8),     CheckNachPruef(), TextPruef(3), TextPruef(4),
                                   TextPruef(9),    TextPruef(6),       TextPruef(10), TextPruef(11), Korrekturbuchung(),
                                   Command1()};
    for (int i = 1; i < reihe.size(); ++i) setTabOrder(reihe[i - 1], reihe[i]);
    verbinden();
}

void frmPruefung::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (zentriert_) return;
    zentriert_ = true;
    // Centred on its owner, on the screen.
    if (QWidget* p = parentWidget()) {
        QRect r(QPoint(), frameGeometry().size());
        r.moveCenter(p->frameGeometry().center());
        move(Plattform::Im_Platz(r, screen() ? screen()->availableGeometry() : QRect()).topLeft());
    }
}

// ---- Controls ----

QLabel* frmPruefung::Label1() const { return s_.als<QLabel>(QStringLiteral("Label1")); }
QLabel* frmPruefung::LabelAZ() const { return s_.als<QLabel>(QStringLiteral("LabelAZ")); }
QLabel* frmPruefung::LabelNr() const { return s_.als<QLabel>(QStringLiteral("LabelNr")); }
QLabel* frmPruefung::LabelMedium() const { return s_.als<QLabel>(QStringLiteral("LabelMedium")); }
QLabel* frmPruefung::LabelComboPruef() const { return s_.als<QLabel>(QStringLiteral("LabelComboPrüf")); }
QLabel* frmPruefung::LabelHnr() const { return s_.als<QLabel>(QStringLiteral("LabelHnr")); }
QLabel* frmPruefung::LabelPruef(int k) const { return s_.als<QLabel>(QStringLiteral("LabelPrüf"), k); }
QListWidget* frmPruefung::List1() const { return s_.als<QListWidget>(QStringLiteral("List1")); }
QComboBox* frmPruefung::ComboPruef() const { return s_.als<QComboBox>(QStringLiteral("ComboPrüf"), 1); }
QLineEdit* frmPruefung::TextPruef(int i) const { return s_.als<QLineEdit>(QStringLiteral("TextPrüf"), i); }
QPlainTextEdit* frmPruefung::TextBereich(int i) const { return s_.als<QPlainTextEdit>(QStringLiteral("TextPrüf"), i); }
QCheckBox* frmPruefung::CheckNachPruef() const { return s_.als<QCheckBox>(QStringLiteral("CheckNachPrüf")); }
QCheckBox* frmPruefung::Korrekturbuchung() const { return s_.als<QCheckBox>(QStringLiteral("Korrekturbuchung")); }
QPushButton* frmPruefung::Command1() const { return s_.als<QPushButton>(QStringLiteral("Command1")); }
QPushButton* frmPruefung::F4_FensterPruef(int i) const { return s_.als<QPushButton>(QStringLiteral("F4_FensterPrüf"), i); }
QPushButton* frmPruefung::ImageWVL(int i) const { return s_.als<QPushButton>(QStringLiteral("ImageWVL"), i); }
QCalendarWidget* frmPruefung::MonthView1() const { return findChild<QCalendarWidget*>(QStringLiteral("MonthView1")); }

QString frmPruefung::Feld(int i) const
{
    if (i == 5 || i == 8) return TextBereich(i)->toPlainText();
    const QLineEdit* e = TextPruef(i);
    return e ? e->text() : QString();
}

void frmPruefung::Feld_setzen(int i, const QString& text)
{
    if (i == 5 || i == 8) TextBereich(i)->setPlainText(text);
    else if (QLineEdit* e = TextPruef(i)) e->setText(text);
}

QString frmPruefung::az8() const { return Schluessel::AZ_formatieren(vorgang_.az); }

int16_t frmPruefung::list_nummer(int zeile) const
{
    const QListWidgetItem* it = List1()->item(zeile);
    if (!it) return 0;
    const double d = Module1::Zahl_Anfang(it->text().trimmed());
    return static_cast<int16_t>(std::lround(std::clamp(d, 0.0, 32767.0)));
}

int16_t frmPruefung::aktuelle_nummer() const { return list_nummer(List1()->currentRow()); }

bool frmPruefung::alle_markiert() const
{
    const int n = List1()->count();
    return n > 0 && List1()->item(n - 1)->isSelected();
}

// ---- Look ----

void frmPruefung::Form_Optionen()
{
    setWindowTitle(QStringLiteral("WVL "));
    setWindowIcon(Fensterregister::Programmsymbol());
    // Colours of the theme for every box, label and button; its picture behind the window.
    Module1::Thema_anwenden(this);
}

// ---- Loading ----

void frmPruefung::Laden_Vorgang()
{
    using namespace Schluessel;
    Datenbank::Zeilen_Zaehler = 1;
    Module1::Maske_fuellen = true;
    Liste_sperren_ = true;

    // The shared values hold for this opening only; the window keeps its own copy.
    vorgang_.az = QString::number(static_cast<qlonglong>(Module1::Zahl_Anfang(Vorgang_AZ)));
    vorgang_.nr = Vorgang_Nr;
    vorgang_.nr_anzeige = Module1::Format_Nr.leer() ? QString::number(Vorgang_Nr) : Nr_anzeigen(Vorgang_Nr).trimmed();
    vorgang_.amt = Vorgang_Amt;
    vorgang_.sb = Vorgang_SB;
    vorgang_.art = Anlage_Art;
    frist_ = Anlage_Prueffrist;
    LabelAZ()->setText(AZ_anzeigen(vorgang_.az));
    LabelNr()->setText(Nr_anzeigen(vorgang_.nr));
    Vorgang_Nr_Anzeige = vorgang_.nr_anzeige;

    List1()->clear();
    int gewaehlt = -1;
    if (const Anlagearten::Art* a = Anlagearten::Art_zu(vorgang_.art)) {
        Label1()->setText(Label1()->text() + QStringLiteral("      ") + a->titel);
        LabelMedium()->setText(a->nummer_text);
        for (const int16_t nr : Anlagearten::Nummern(*a, az8(), vorgang_.nr)) {
            List1()->addItem(QString::number(nr));
            if (nr == Anlage_Nr) gewaehlt = List1()->count() - 1;
        }
    }
    if (gewaehlt < 0 && List1()->count() > 0) gewaehlt = 0;
    LabelComboPruef()->setText(QStringLiteral(" / ") + QString::number(List1()->count()));
    List1()->addItem(QStringLiteral("alle"));
    // Current, not marked: marking is the user's (it chooses the installations of "alle").
    if (gewaehlt >= 0) List1()->setCurrentRow(gewaehlt, QItemSelectionModel::NoUpdate);

    Module1::Maske_fuellen = false;
    Liste_sperren_ = false;
    Laden_Prueftermine();
    Pruefung_geaendert = false;
}

void frmPruefung::Laden_Prueftermine()
{
    {
        // What a load clears is no change of the clerk's.
        const Formular::Anzeigestand::Ladeschritt laden(stand_);
        Maske_loeschen();
    }
    Liste_sperren_ = true;
    ComboPruef()->clear();
    Liste_sperren_ = false;

    Datenbank::Zeilen_Zaehler = 1;
    Ueberpruefung::Satz_leeren(Pruefung_Satz);
    Pruefung_Satz.AZ = az8();
    Pruefung_Satz.Nr = vorgang_.nr;
    Pruefung_Satz.MedienNr = aktuelle_nummer();
    Pruefung_Satz.Anlageart = vorgang_.art;

    // The reader fills the record row by row; the key is kept for what follows.
    Ueberpruefung::Satz_Ueberpruefung s = Pruefung_Satz;
    QStringList daten;
    Datenbank::Daten_Ende = 0;
    for (;;) {
        Ueberpruefung::Prueftermine_lesen(s);
        if (Datenbank::Daten_Ende) break;
        ++Datenbank::Zeilen_Zaehler;
        daten << s.PruefungDat.text();
    }
    Liste_sperren_ = true;
    ComboPruef()->addItems(daten);
    ComboPruef()->setCurrentIndex(-1);
    ComboPruef()->setEditText(QString());
    Liste_sperren_ = false;

    Laden_WVL();
    if (ComboPruef()->count() > 0) {
        Liste_sperren_ = true;
        ComboPruef()->setCurrentIndex(0);
        Liste_sperren_ = false;
        ComboPruef_Click();
    }
    // The fields show what is stored: nothing typed to offer for saving.
    Pruefung_geaendert = false;
    List1()->setFocus();
}

void frmPruefung::ComboPruef_Click()
{
    if (Liste_sperren_ || List1()->currentItem() == nullptr || List1()->currentItem()->text().trimmed() == QLatin1String("alle")) return;
    Pruefung_Satz.AZ = az8();
    Pruefung_Satz.Nr = vorgang_.nr;
    Pruefung_Satz.MedienNr = aktuelle_nummer();
    Pruefung_Satz.PruefungDat = ComboPruef()->currentText();
    Ueberpruefung::Satz_suchen(Pruefung_Satz);
    Maske_schreiben();
    // The date picked is the loaded inspection's.
    stand_.merken({ComboPruef()});

    const auto monat = [](const QString& t) { return t.mid(3, 2); };
    if (monat(Feld(1)) != monat(Feld(11)))
        Module1::Meldung_anzeigen(QStringLiteral("Monat aus massgeblichem Prüfdatum entspricht nicht dem Monat aus nächster Prüftermin !"), 64,
                                  QStringLiteral("Prüfdatum nächster überprüfen"));
}

void frmPruefung::ComboPruef_Wahl(int index)
{
    const QListWidgetItem* anlage = List1()->currentItem();
    // The pick itself is no change: the box's text before it is what counts.
    bool geaendert = ComboPruef()->isEditable() && kombi_vorher_ != stand_.geladen(ComboPruef());
    for (QWidget* w : stand_.abweichende())
        if (w != ComboPruef()) geaendert = true;
    if (geaendert && !Liste_sperren_ && anlage && anlage->text().trimmed() != QLatin1String("alle")) {
        // The typed date back in the box while the question is asked; stored or declined, the
        // date picked is loaded, and a save that stopped keeps the typing.
        const QString gewaehlt = ComboPruef()->itemText(index);
        Liste_sperren_ = true;
        ComboPruef()->setEditText(kombi_vorher_);
        Liste_sperren_ = false;
        if (!Maske_speichern()) return;
        const int i = ComboPruef()->findText(gewaehlt);
        if (i < 0) return;
        Liste_sperren_ = true;
        ComboPruef()->setCurrentIndex(i);
        ComboPruef()->setEditText(gewaehlt);
        Liste_sperren_ = false;
    }
    ComboPruef_Click();
}

void frmPruefung::List1_Click()
{
    if (Liste_sperren_) return;
    LabelHnr()->clear();
    const QListWidgetItem* it = List1()->currentItem();
    if (!it || it->text().trimmed() == QLatin1String("alle")) return;
    Pruefung_Satz.AZ = az8();
    Pruefung_Satz.Nr = vorgang_.nr;
    Pruefung_Satz.MedienNr = aktuelle_nummer();
    Laden_Prueftermine();
    Maske_schreiben();
}

void frmPruefung::List1_Wechsel(int zeile, int vorher)
{
    if (Liste_sperren_ || wechsel_offen_) return;
    const auto installation = [this](int z) {
        const QListWidgetItem* it = List1()->item(z);
        return it && it->text().trimmed() != QLatin1String("alle");
    };
    // Loading another installation replaces the fields: a typed inspection is offered for
    // saving first, once the click (which also marks the entry) is done; also when the list
    // comes from "alle", which loads nothing and so still shows the typing.
    if (Pruefung_geaendert && zeile != vorher && installation(zeile) && List1()->item(vorher)) {
        wechsel_offen_ = true;
        QMetaObject::invokeMethod(this, [this, vorher] { wechsel_nachfragen(List1()->currentRow(), vorher); }, Qt::QueuedConnection);
        return;
    }
    List1_Click();
}

void frmPruefung::wechsel_nachfragen(int zeile, int vorher)
{
    wechsel_offen_ = false;
    if (zeile == vorher) return;
    // The entry being left is current while the question is asked. "alle" with nothing marked
    // stores for none: the typing is then offered for the installation the fields show.
    int zurueck = vorher;
    if (vorher == List1()->count() - 1 && !alle_markiert())
        for (int z = 0; z + 1 < List1()->count(); ++z)
            if (list_nummer(z) == wvl_medium_) zurueck = z;
    Liste_sperren_ = true;
    List1()->setCurrentRow(zurueck, QItemSelectionModel::NoUpdate);
    Liste_sperren_ = false;
    // Stored or declined: on to the installation clicked; a save that stopped (a check, a
    // question closed without an answer, a failure) stays with the typing kept.
    if (Pruefung_geaendert && !Maske_speichern()) return;
    Liste_sperren_ = true;
    List1()->setCurrentRow(zeile, QItemSelectionModel::NoUpdate);
    Liste_sperren_ = false;
    List1_Click();
}

void frmPruefung::Laden_WVL()
{
    // What it writes counts as loaded; other typing keeps its difference.
    const Formular::Anzeigestand::Ladeschritt laden(stand_);
    neu_geleert_ = false;
    Module1::Maske_fuellen = true;
    if (const Anlagearten::Art* a = Anlagearten::Art_zu(vorgang_.art)) {
        const Anlagearten::Anlage anlage = Anlagearten::Lesen(*a, Pruefung_Satz.AZ.text(), Pruefung_Satz.Nr, Pruefung_Satz.MedienNr);
        if (a->hersteller_anzeigen) LabelHnr()->setText(anlage.hersteller_nr);
        Feld_setzen(3, anlage.wvl.typ);
        Feld_setzen(4, anlage.wvl.datum);
        Feld_setzen(9, anlage.wvl.benachrichtigung);
        Feld_setzen(10, anlage.wvl.anhoerung);
        frist_ = anlage.prueffrist;
        Schluessel::Anlage_Prueffrist = frist_;
        wvl_medium_ = Pruefung_Satz.MedienNr;
        wvl_lesefehler_ = anlage.lesefehler;
    }
    Module1::Maske_fuellen = false;
}

void frmPruefung::Maske_schreiben()
{
    const Formular::Anzeigestand::Ladeschritt laden(stand_);
    Module1::Maske_fuellen = true;
    const Ueberpruefung::Satz_Ueberpruefung& s = Pruefung_Satz;
    Feld_setzen(1, s.NaechstePruefungDat.getrimmt());
    Feld_setzen(2, s.Pruefer.getrimmt());
    Feld_setzen(5, s.Maengeltext.trimmed());
    Feld_setzen(7, s.Maengelzuordnung.getrimmt());
    Feld_setzen(8, s.Empfehlung.trimmed());
    Feld_setzen(6, s.NachpruefungDat.getrimmt());
    Feld_setzen(11, s.MPruefungDat.getrimmt());
    CheckNachPruef()->setChecked(s.Nachpruefung == 1);
    // A stored inspection keeps its stored next date; it is no new one, so what still stands
    // emptied of the follow-up is the shown installation's change only.
    basis_.reset();
    folge_geleert_ = false;
    neu_geleert_ = false;
    Module1::Maske_fuellen = false;
}

void frmPruefung::Maske_loeschen()
{
    // A new inspection's fields are empty, not typing: what it empties of the inspection
    // counts as loaded. A field it keeps (notice, hearing, decisive date) keeps its difference,
    // typed or picked.
    {
        const Formular::Anzeigestand::Ladeschritt laden(stand_);
        Liste_sperren_ = true;
        for (int i : {1, 2, 5, 6, 7, 8}) Feld_setzen(i, QString());
        CheckNachPruef()->setChecked(false);
        ComboPruef()->setEditText(QString());
        basis_.reset();
        Liste_sperren_ = false;
    }
    // The follow-up type and date are the installation's: the clerk's new inspection ends the
    // follow-up, and the save writes them, empty or as typed after it, with "alle" to every
    // marked installation it stores. (A load clears them only to read the installation's own
    // next, which ends that.)
    Liste_sperren_ = true;
    for (int i : {3, 4}) Feld_setzen(i, QString());
    neu_geleert_ = true;
    Liste_sperren_ = false;
    // After the load step: a kept field the focus leaves completes its date as typing, which
    // stays changed, not as something loaded.
    Liste_sperren_ = true;
    List1()->setFocus();
    Liste_sperren_ = false;
}

void frmPruefung::Neue_Pruefung()
{
    // Typing in the fields it empties is settled first; Esc or a save that stopped keeps it.
    // An emptied follow-up type or date stays the clerk's change after it.
    bool betroffen = false;
    for (QWidget* w : stand_.abweichende())
        if (w != TextPruef(9) && w != TextPruef(10) && w != TextPruef(11)
            && !((w == TextPruef(3) || w == TextPruef(4)) && Formular::Anzeigestand::Wert(w).isEmpty()))
            betroffen = true;
    if (betroffen && !Maske_speichern()) return;
    Maske_loeschen();
}

bool frmPruefung::pruefung_leer() const
{
    if (!ComboPruef()->currentText().trimmed().isEmpty() || CheckNachPruef()->isChecked()) return false;
    for (int i : {1, 2, 5, 6, 7, 8})
        if (!Feld(i).trimmed().isEmpty()) return false;
    // The decisive date F11 kept from the inspection before is not the new one's own.
    return Feld(11).trimmed().isEmpty() || !stand_.abweichend(TextPruef(11));
}
