/*
 * Runs the modal choice of a printer and of what is printed, and hands the result to the shared
 * values of Drucker. One instance exists at a time: Instanz builds it, Anzeigen runs it, and
 * Entladen undoes a temporary change of the default printer and deletes it. "Drucken" only hides
 * the window, so the picked printer stays the default while the caller prints; the caller must
 * then call Entladen. Text1 carries the current choice through all steps, and an empty Text1 after
 * Standard_Drucker means that the printer could not be set.
 */
#include "printing/frmDrucker.h"

#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "printing/Drucker.h"

#include <QCloseEvent>
#include <QEvent>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <array>
#include <cmath>

using Formular::Art;

namespace {

// The QPointer turns null by itself when the dialog is destroyed, also when its parent window
// deletes it, so geladen and Instanz never see a dangling pointer.
QPointer<frmDrucker>& instanz()
{
    static QPointer<frmDrucker> f;
    return f;
}

// In twips, like the layout table and the scroll bar positions; Plattform::Pixel converts them.
constexpr int Breite = 5400, Hoehe = 4380;

const std::array<Formular::Steuerelement, 15> Layout = {{
    {Art::Beschriftung, "Label1", 1, nullptr, 120, 120, 1800, 255, "aktueller Drucker "},
    {Art::Textfeld, "Text1", -1, nullptr, 120, 390, 3480, 315},
    {Art::Beschriftung, "Label1", 0, nullptr, 120, 840, 1800, 255, "Drucker-Auswahl"},
    {Art::Liste, "List1", -1, nullptr, 120, 1110, 3480, 1935},
    {Art::Beschriftung, "Label2", 0, nullptr, 120, 3150, 900, 255, "Anzahl"},
    {Art::Textfeld, "Text2", 0, nullptr, 120, 3420, 540, 315, nullptr, nullptr, 2},
    {Art::Beschriftung, "Label2", 1, nullptr, 1560, 3150, 1900, 255, "Seiten"},
    {Art::Beschriftung, "Label2", 3, nullptr, 1560, 3450, 400, 255, "von"},
    {Art::Textfeld, "Text2", 1, nullptr, 1980, 3420, 540, 315, nullptr, nullptr, 2},
    {Art::Beschriftung, "Label2", 2, nullptr, 2820, 3450, 400, 255, "bis"},
    {Art::Textfeld, "Text2", 2, nullptr, 3240, 3420, 540, 315, nullptr, nullptr, 2},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 3840, 390, 1440, 420, "Drucken", "Drucken"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 3840, 870, 1440, 420, "Abbrechen", "Maske verlassen"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 3840, 1350, 1440, 420, "Standard", "Standard Drucker"},
    {Art::Beschriftung, "Info", -1, nullptr, 120, 3960, 5160, 285},
}};

// Scroll bars stand right of their fields (twips: left edge).
constexpr std::array<int, 3> Scroll_links = {660, 2520, 3780};

// The range is checked before the conversion, so the result fits 16 bits. A parsed 40000 or a
// non-finite value gives 0, and 2.5 rounds to 3. Negative values come through; the callers deal
// with them.
int16_t feldwert(const QLineEdit* feld)
{
    const double z = Module1::Zahl_Anfang(feld->text());
    if (!std::isfinite(z) || z > 32767 || z < -32768) return 0;
    return static_cast<int16_t>(std::lround(z));
}

} // namespace

frmDrucker* frmDrucker::Instanz()
{
    if (!instanz()) instanz() = new frmDrucker();
    return instanz();
}

bool frmDrucker::geladen() { return !instanz().isNull(); }

void frmDrucker::Entladen()
{
    if (frmDrucker* f = instanz()) {
        // Cleared before the rest: Form_Unload can show a message and done() ends the modal loop,
        // and a nested call of Entladen from there finds no instance and does nothing.
        instanz() = nullptr;
        f->Form_Unload();
        // It may be unloading from inside its own modal loop or a button's click.
        if (f->isVisible()) f->done(QDialog::Rejected);
        f->deleteLater();
    }
}

frmDrucker::frmDrucker()
    : QDialog(Fensterregister::Hauptfenster, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmDrucker"));
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    s_.aufbauen(this, Layout);
    // Without tracking, moves would arrive only with a button held, and mouseMoveEvent could not
    // clear the hint line as the pointer leaves a control.
    setMouseTracking(true);
    setWindowIcon(Fensterregister::Programmsymbol());

    Text1()->setEnabled(false);
    QFont f = Text1()->font();
    f.setPointSizeF(9.75);
    f.setBold(true);
    Text1()->setFont(f);
    for (int i = 0; i < 3; ++i) {
        Text2(i)->setAlignment(Qt::AlignCenter);
        auto* sb = new QScrollBar(Qt::Vertical, this);
        sb->setObjectName(QStringLiteral("VScroll1(%1)").arg(i));
        // Range and value are set before valueChanged is connected, so the page fields start empty
        // rather than with a 1. Only the copies field gets a starting text, below.
        sb->setRange(1, 99);
        sb->setValue(1);
        sb->setGeometry(Plattform::Pixel(Scroll_links[static_cast<size_t>(i)]), Plattform::Pixel(3420), Plattform::Pixel(255),
                        Plattform::Pixel(315));
        scroll_[i] = sb;
        connect(sb, &QScrollBar::valueChanged, this, [this, i](int v) { Text2(i)->setText(QString::number(v)); });
        // textEdited reports typing only. The setText calls of the scroll bar therefore do not
        // come back through Text2_pruefen.
        connect(Text2(i), &QLineEdit::textEdited, this, [this, i] { Text2_pruefen(i); });
        Text2(i)->installEventFilter(this);
        sb->installEventFilter(this);
    }
    Text2(0)->setText(QStringLiteral("1"));
    Info()->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 3; ++i) {
        connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1(i)->installEventFilter(this);
    }
    List1()->installEventFilter(this);
    Text1()->installEventFilter(this);
    connect(List1(), &QListWidget::itemClicked, this, [this](QListWidgetItem* e) { Text1()->setText(e->text()); });

    // Loading: the default printer, then the installed printers in the system's order.
    Info()->clear();
    Form_Optionen();
    QString name, treiber, port;
    Drucker::Standard_Drucker_lesen(name, treiber, port);
    // Kept as the default to return to: Form_Unload compares Text1 with this name and sets it
    // again where they differ.
    Drucker::Standard_Drucker_Name = name;
    Text1()->setText(name);
    for (const Drucker::Geraet& g : Drucker::Installierte_Drucker())
        if (!g.name.trimmed().isEmpty()) List1()->addItem(g.name);
    // Printing to a file needs no installed printer.
    List1()->addItem(Dateieintrag);
}

frmDrucker::~frmDrucker()
{
    // After Entladen a new window may already be registered while this one waits for its deletion;
    // that entry must stay.
    if (instanz() == this) instanz() = nullptr;
}

QLineEdit* frmDrucker::Text1() const { return s_.als<QLineEdit>(QStringLiteral("Text1")); }
QListWidget* frmDrucker::List1() const { return s_.als<QListWidget>(QStringLiteral("List1")); }
QLineEdit* frmDrucker::Text2(int index) const { return s_.als<QLineEdit>(QStringLiteral("Text2"), index); }
QScrollBar* frmDrucker::VScroll1(int index) const { return index >= 0 && index < 3 ? scroll_[index] : nullptr; }
QPushButton* frmDrucker::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QLabel* frmDrucker::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }

void frmDrucker::Form_Optionen()
{
    setWindowTitle(QStringLiteral("Druck-Menü ") + QStringLiteral("Veltrana"));
    Module1::Thema_anwenden(this);
}

void frmDrucker::Anzeigen()
{
    Drucker::Druck_bestaetigt = false;
    // The window the choice is opened from owns it: the choice is centred on it, and that window
    // is the one in front again when the choice closes (not the main window over it).
    QWidget* eigner = QApplication::activeWindow();
    // The flags are passed along because setParent without them would turn the dialog into a plain
    // child widget. A visible dialog is left alone, since setParent hides it.
    if (eigner && eigner != this && eigner != parentWidget() && !isVisible()) setParent(eigner, windowFlags());
    // Held outside the dialog and as a QPointer: after the modal loop the dialog may be due for
    // deletion, and its owner may be gone.
    const QPointer<QWidget> zurueck = parentWidget();
    Module1::Dialog_ausfuehren(this);
    if (zurueck && zurueck->isVisible()) {
        zurueck->raise();
        zurueck->activateWindow();
    }
}

void frmDrucker::Text2_pruefen(int index)
{
    // The text is selected on entering the field only, so that "12" can be typed.
    QLineEdit* feld = Text2(index);
    // The copies field falls back to 1 as soon as its value is 0 or less. The page fields may stay
    // empty or 0, which frmPreview reads as an open end of the range.
    if (index == 0 && feldwert(feld) <= 0) feld->setText(QStringLiteral("1"));
    const int16_t wert = feldwert(feld);
    if (wert > 0) {
        // Unblocked, the bar's valueChanged would write its number back into the field while the
        // user types, turning "05" into "5". A value above 99 leaves the bar at 99 and the field
        // as typed.
        const QSignalBlocker sperre(scroll_[index]);
        scroll_[index]->setValue(std::min<int>(wert, 99));
    }
}

void frmDrucker::Standard_Drucker()
{
    int fehlercode = 0;
    if (Drucker::Standard_setzen(Text1()->text().trimmed(), fehlercode)) return;
    Module1::Meldung_anzeigen(Text1()->text() + QStringLiteral(" Drucker nicht erreichbar !") + QLatin1Char('\n')
                                  + QStringLiteral("Error code: ") + QString::number(fehlercode),
                              16, windowTitle());
    // Cleared after the message, which still needs the name. Command1_Click tests for the empty
    // field to learn of the failure.
    Text1()->clear();
}

void frmDrucker::Command1_Click(int index)
{
    Drucker::Druck_bestaetigt = false;
    switch (index) {
    case 0:
        if (Text1()->text().trimmed().isEmpty()) {
            Module1::Meldung_anzeigen(QStringLiteral("Kein Standard Drucker eingerichtet !"), 64, windowTitle());
            return;
        }
        if (Text1()->text() == Dateieintrag) {
            // No file named: the window stays open.
            const QString datei = Druckdatei_waehlen();
            if (datei.isEmpty()) return;
            Drucker::Druck_Datei = datei;
        } else {
            Drucker::Druck_Datei.clear();
            // Standard_Drucker_Name stays unchanged here. With A as default and B picked, B
            // becomes the default for this print, and Form_Unload later sees B against A and sets
            // A again.
            if (Text1()->text().trimmed() != Drucker::Standard_Drucker_Name.trimmed()) Standard_Drucker();
        }
        // Checked a second time because Standard_Drucker may have emptied the field. In that case
        // the old default is shown again and the window stays open, unconfirmed.
        if (!Text1()->text().isEmpty()) {
            Drucker::Druck_bestaetigt = true;
            Drucker::Druck_Anzahl = std::max<int16_t>(1, feldwert(Text2(0)));
            // Passed on unchecked against the sheet. In frmPreview::Drucken, 0 and 5 print pages 1
            // to 5, 3 and 0 print from page 3 to the last, and 0 and 0 print everything.
            Drucker::Druck_Seite_von = feldwert(Text2(1));
            Drucker::Druck_Seite_bis = feldwert(Text2(2));
            // The instance stays loaded: unloading here would clear Druck_Datei and restore the
            // default before the caller has printed.
            hide();
            done(QDialog::Accepted);
        } else {
            Text1()->setText(Drucker::Standard_Drucker_Name);
        }
        return;
    case 1:
        Entladen();
        return;
    case 2:
        Standard_Drucker();
        if (!Text1()->text().isEmpty()) {
            // Storing the new name makes the change last, as Form_Unload then finds no difference
            // to undo.
            Drucker::Standard_Drucker_Name = Text1()->text();
            Module1::Meldung_anzeigen(Drucker::Standard_Drucker_Name + QLatin1Char('\n') + QStringLiteral("als Standard Drucker eingerichtet !"),
                                      64, windowTitle());
        } else {
            Text1()->setText(Drucker::Standard_Drucker_Name);
        }
        return;
    default: return;
    }
}

// Returns an empty string when the user cancels. A name typed without an extension gets the
// default suffix, so "Liste" becomes "Liste.pdf".
QString frmDrucker::Druckdatei_waehlen()
{
    QFileDialog d(this, QStringLiteral("In PDF-Datei drucken"), Module1::Pfad_Auswertungen);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setFileMode(QFileDialog::AnyFile);
    d.setNameFilter(QStringLiteral("PDF-Dateien (*.pdf)"));
    d.setDefaultSuffix(QStringLiteral("pdf"));
    if (Module1::Dialog_ausfuehren(&d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

void frmDrucker::Form_Unload()
{
    // The restore runs once per window, however often unloading is asked for.
    if (entladen_) return;
    entladen_ = true;
    // The next print goes to a printer again; the file entry never changed the default.
    Drucker::Druck_Datei.clear();
    // Text1 is compared, not the system's default, so a printer merely clicked in the list before
    // "Abbrechen" also leads to the saved one being set again. The file entry is left out because
    // it names no printer.
    if (Text1()->text() != Dateieintrag && Text1()->text().trimmed() != Drucker::Standard_Drucker_Name.trimmed()) {
        Text1()->setText(Drucker::Standard_Drucker_Name);
        Standard_Drucker();
    }
}

// Esc ends here. The base class is not called, since Entladen closes the visible dialog through
// done() after restoring the default.
void frmDrucker::reject() { Entladen(); }

void frmDrucker::closeEvent(QCloseEvent* e)
{
    e->accept();
    Entladen();
}

bool frmDrucker::eventFilter(QObject* o, QEvent* e)
{
    // Hints follow both the pointer and the keyboard focus. The filter only watches: each event
    // goes on to the base class, so the controls behave as usual.
    const bool eintritt = e->type() == QEvent::Enter;
    const bool fokus = e->type() == QEvent::FocusIn;
    if (eintritt || fokus) {
        QString text;
        if (o == Command1(0)) text = QStringLiteral("Druck starten");
        else if (o == Command1(1)) text = QStringLiteral("Maske verlassen");
        else if (o == Command1(2)) text = QStringLiteral("Standard Drucker einrichten");
        else if (o == List1()) text = QStringLiteral("Drucker-Auswahl");
        else if (o == Text1()) text = QStringLiteral("aktueller Drucker");
        for (int i = 0; i < 3; ++i) {
            // The scroll bars name themselves on focus only.
            if (o == Text2(i) || (o == scroll_[i] && fokus))
                text = i == 0 ? QStringLiteral("Anzahl Drucke") : i == 1 ? QStringLiteral("Seite von") : QStringLiteral("Seite bis");
        }
        // Watched controls without a text for this event, such as a scroll bar the pointer merely
        // enters, keep the hint already shown.
        if (!text.isEmpty()) Info()->setText(text);
        if (fokus)
            for (int i = 0; i < 3; ++i)
                if (o == Text2(i)) Module1::Text_markieren(Text2(i));
    } else if (e->type() == QEvent::FocusOut) {
        for (int i = 0; i < 3; ++i)
            if (o == Text2(i)) Text2_pruefen(i);
    }
    return QDialog::eventFilter(o, e);
}

void frmDrucker::mouseMoveEvent(QMouseEvent* e)
{
    Info()->clear();
    QDialog::mouseMoveEvent(e);
}
