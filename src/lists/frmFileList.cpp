/*
 * Builds a folder and file picker from a control table and hands the pick over in three Module1
 * strings. Control runs downwards: a drive change sets the folder, a folder change refills the
 * folder list and sets the file path, and a new file path or pattern refills the file list. One
 * current instance is held in a guarded pointer. Closing by button, double click, Escape or close
 * box ends in Schliessen, which gives up that pointer and defers the deletion, so captions, folder
 * and pattern have to be set again on the next instance.
 */
#include "lists/frmFileList.h"

#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStorageInfo>
#include <QStyle>
#include <array>

using Formular::Art;

namespace {

QPointer<frmFileList>& instanz()
{
    // The QPointer turns null by itself when the window is destroyed, so Instanz() cannot hand out
    // a deleted one.
    static QPointer<frmFileList> f;
    return f;
}

constexpr int Breite = 6360, Hoehe = 6540;

// Positions and sizes are in the same unit as Breite and Hoehe: 120 + 6120 = 6240 leaves a right
// margin of 120 in 6360. Index -1 marks a single control, 0 and up the members of an array. The
// accessors find the controls by these names, so a name changed here must change there too.
const std::array<Formular::Steuerelement, 14> Layout = {{
    {Art::Beschriftung, "Label1", -1, nullptr, 120, 120, 4440, 375, ""},
    {Art::Linie, "Line1", 0, nullptr, 120, 540, 6120, 15},
    {Art::Linie, "Line1", 1, nullptr, 120, 570, 6120, 15},
    {Art::Kombinationsfeld, "Drive1", -1, nullptr, 120, 690, 4440, 315},
    {Art::Liste, "Dir1", -1, nullptr, 120, 1095, 4440, 1995},
    {Art::Beschriftung, "Label3", -1, nullptr, 120, 3180, 4440, 255, ""},
    {Art::Liste, "File1", -1, nullptr, 120, 3450, 4440, 1815},
    {Art::Beschriftung, "Label2", -1, nullptr, 120, 5355, 4440, 255, "Auswahl"},
    {Art::Textfeld, "Text1", -1, nullptr, 120, 5625, 4440, 315},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 4800, 690, 1440, 420, "&Laden"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 4800, 1170, 1440, 420, "&Abbrechen"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 4800, 1650, 1440, 420, "Standard"},
    {Art::Linie, "Line1", 2, nullptr, 120, 6030, 6120, 15},
    {Art::Beschriftung, "Info", -1, nullptr, 120, 6120, 6120, 285},
}};

// A drive root such as "C:\" already ends in the separator, other folders do not. The folder must
// come in native notation, as verzeichnis_ does, or the test misses a trailing "/" on Windows.
QString mit_trenner(const QString& ordner)
{
    const QString sep = QDir::separator();
    return ordner.endsWith(sep) ? ordner : ordner + sep;
}

} // namespace

frmFileList* frmFileList::Instanz()
{
    if (!instanz()) instanz() = new frmFileList();
    return instanz();
}

void frmFileList::Entladen()
{
    if (frmFileList* f = instanz()) {
        // Cleared before the delete, so the destructor finds the slot already given up. Unlike
        // Schliessen this deletes at once, so it must not be called from one of the window's own
        // events.
        instanz() = nullptr;
        delete f;
    }
}

frmFileList::frmFileList()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmFileList"));
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    s_.aufbauen(this, Layout);
    // Without tracking, mouseMoveEvent would come only while a button is held, and the hint would
    // stay after the pointer leaves a control.
    setMouseTracking(true);

    QFont f = Label1()->font();
    f.setPointSizeF(Plattform::Schriftgrad(12));
    f.setBold(true);
    Label1()->setFont(f);
    for (QLabel* l : {Label2(), Label3(), Info()}) {
        QFont b = l->font();
        b.setBold(true);
        l->setFont(b);
    }
    Info()->setAlignment(Qt::AlignCenter);
    Info()->setWordWrap(false);
    Drive1()->setEditable(false);
    Command1(0)->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    Command1(1)->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    Command1(2)->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    Command1(0)->setDefault(true);
    for (const QString& l : Plattform::Laufwerke()) Drive1()->addItem(QDir::toNativeSeparators(l));

    // The controls that Info_setzen has a hint for. The casts give the braced list one common
    // element type.
    for (QWidget* w : {static_cast<QWidget*>(Command1(0)), static_cast<QWidget*>(Command1(1)), static_cast<QWidget*>(Dir1()),
                       static_cast<QWidget*>(Drive1()), static_cast<QWidget*>(File1()), static_cast<QWidget*>(Text1())})
        w->installEventFilter(this);

    // Connected after the drives were added, as the first addItem already changes the current
    // index; the first fill is the explicit call below.
    connect(Drive1(), &QComboBox::currentIndexChanged, this, [this] { Drive1_Change(); });
    connect(Dir1(), &QListWidget::itemActivated, this, [this](QListWidgetItem* i) {
        // The path is copied out of the item first, because refilling the list deletes the item.
        Verzeichnis_setzen(i->data(Qt::UserRole).toString());
    });
    connect(File1(), &QListWidget::itemClicked, this, &frmFileList::File1_Click);
    connect(File1(), &QListWidget::itemDoubleClicked, this, &frmFileList::File1_DblClick);
    for (int i = 0; i < 3; ++i) connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });

    // The drive shown lists its folders at once, also when the caller names none that exists.
    if (Drive1()->count() > 0) Drive1_Change();
    Form_Optionen();
}

frmFileList::~frmFileList()
{
    // After Schliessen a newer window may already hold the slot when this one is finally deleted;
    // only its own entry may be cleared.
    if (instanz() == this) instanz() = nullptr;
}

QLabel* frmFileList::Label1() const { return s_.als<QLabel>(QStringLiteral("Label1")); }
QLabel* frmFileList::Label2() const { return s_.als<QLabel>(QStringLiteral("Label2")); }
QLabel* frmFileList::Label3() const { return s_.als<QLabel>(QStringLiteral("Label3")); }
QLabel* frmFileList::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }
QComboBox* frmFileList::Drive1() const { return s_.als<QComboBox>(QStringLiteral("Drive1")); }
QListWidget* frmFileList::Dir1() const { return s_.als<QListWidget>(QStringLiteral("Dir1")); }
QListWidget* frmFileList::File1() const { return s_.als<QListWidget>(QStringLiteral("File1")); }
QLineEdit* frmFileList::Text1() const { return s_.als<QLineEdit>(QStringLiteral("Text1")); }
QPushButton* frmFileList::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }

void frmFileList::Form_Optionen()
{
    Module1::Thema_anwenden(this);
}

// ---- what the caller sets ----

void frmFileList::Laufwerk_setzen(const QString& pfad)
{
    const QStorageInfo si(pfad);
    if (pfad.trimmed().isEmpty() || !si.isValid()) return;
    const int i = Drive1()->findText(QDir::toNativeSeparators(si.rootPath()));
    if (i < 0) return;
    // Setting the index it already has emits no signal, so the change is run by hand; the folder
    // goes back to the drive's root either way.
    if (i == Drive1()->currentIndex()) Drive1_Change();
    else Drive1()->setCurrentIndex(i);
}

void frmFileList::Verzeichnis_setzen(const QString& pfad)
{
    const QFileInfo fi(pfad);
    if (pfad.trimmed().isEmpty() || !fi.isDir()) return;
    // Made absolute and cleaned, so "C:/Daten/../Akten" is kept as "C:\Akten" and the chain in
    // Ordner_fuellen has no ".." steps.
    verzeichnis_ = QDir::toNativeSeparators(QDir::cleanPath(fi.absoluteFilePath()));
    Ordner_fuellen();
    // Pulls the file list along; a file path set separately before is replaced here.
    Dir1_Change();
}

void frmFileList::Dateipfad_setzen(const QString& pfad)
{
    const QFileInfo fi(pfad);
    if (pfad.trimmed().isEmpty() || !fi.isDir()) return;
    dateipfad_ = QDir::toNativeSeparators(QDir::cleanPath(fi.absoluteFilePath()));
    Dateien_fuellen();
}

void frmFileList::Muster_setzen(const QString& muster)
{
    muster_ = muster.trimmed().isEmpty() ? QStringLiteral("*.*") : muster.trimmed();
    Dateien_fuellen();
}

// After a close through Schliessen the window is due for deletion, so the caller reads the result
// from the Module1 values and not from the controls.
void frmFileList::Anzeigen() { Module1::Dialog_ausfuehren(this); }

// ---- lists ----

void frmFileList::Ordner_fuellen()
{
    // As a folder list shows it: the path from the root down, then the subfolders.
    QListWidget* l = Dir1();
    l->clear();
    QStringList kette;
    QDir d(verzeichnis_);
    while (true) {
        kette.prepend(d.absolutePath());
        // cdUp failing also ends the climb, otherwise an unreachable parent would loop forever.
        if (d.isRoot() || !d.cdUp()) break;
    }
    const QIcon offen = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon zu = style()->standardIcon(QStyle::SP_DirClosedIcon);
    // For C:/Daten/2024 the chain has depths 0, 1 and 2, indented by 0, 2 and 4 blanks; tiefe is
    // then 3, so the subfolders get 6.
    int tiefe = 0;
    for (const QString& p : kette) {
        // A root has no file name, so its path is shown instead.
        const QString name = QDir(p).isRoot() ? QDir::toNativeSeparators(p) : QFileInfo(p).fileName();
        auto* item = new QListWidgetItem(offen, QString(tiefe * 2, QLatin1Char(' ')) + name, l);
        // The text is only an indented name; the full path that activation needs travels in
        // UserRole.
        item->setData(Qt::UserRole, p);
        ++tiefe;
    }
    // Must come before the subfolders are appended: at this point the last row is the current
    // folder.
    if (l->count() > 0) l->setCurrentRow(l->count() - 1);
    const QFileInfoList unter = QDir(verzeichnis_).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& u : unter) {
        auto* item = new QListWidgetItem(zu, QString(tiefe * 2, QLatin1Char(' ')) + u.fileName(), l);
        item->setData(Qt::UserRole, u.absoluteFilePath());
    }
}

void frmFileList::Dateien_fuellen()
{
    QListWidget* l = File1();
    l->clear();
    // An empty path would make QDir list the working directory of the program.
    if (dateipfad_.isEmpty()) return;
    // Several patterns may be joined by semicolons: "*.doc;*.txt" lists files matching either.
    const QStringList namen = QDir(dateipfad_).entryList(muster_.split(QLatin1Char(';'), Qt::SkipEmptyParts),
                                                          QDir::Files, QDir::Name | QDir::IgnoreCase);
    l->addItems(namen);
}

// ---- events ----

void frmFileList::Drive1_Change()
{
    const QString laufwerk = Drive1()->currentText();
    if (!laufwerk.isEmpty() && QDir(laufwerk).isReadable()) Verzeichnis_setzen(laufwerk);
    else Verzeichnis_setzen(QDir::rootPath());   // the system drive, where the chosen one cannot be read
}

void frmFileList::Dir1_Change() { Dateipfad_setzen(verzeichnis_); }

void frmFileList::File1_Click(QListWidgetItem* item)
{
    if (item) Text1()->setText(item->text());
}

void frmFileList::File1_DblClick(QListWidgetItem* item)
{
    if (!item) return;
    Text1()->setText(item->text());
    Ergebnis_setzen();
    Schliessen();
}

// Call before Schliessen. The path joins folder and name: "C:\Daten" and "a.txt" give
// "C:\Daten\a.txt".
void frmFileList::Ergebnis_setzen()
{
    Module1::Dateiauswahl_Pfad = mit_trenner(verzeichnis_) + Text1()->text();
    Module1::Dateiauswahl_Name = Text1()->text();
    Module1::Dateiauswahl_Verzeichnis = verzeichnis_;
}

void frmFileList::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // A blank name keeps the window open and leaves the shared values untouched.
        if (Text1()->text().trimmed().isEmpty()) {
            Module1::Meldung_anzeigen(QStringLiteral("Bitte erst eine Auswahl treffen !"), 64, windowTitle());
            return;
        }
        Ergebnis_setzen();
        Schliessen();
        return;
    case 1:
        // Only the name is emptied; path and folder keep their earlier values, so an empty name is
        // the sign of a cancel.
        Module1::Dateiauswahl_Name.clear();
        Schliessen();
        return;
    default: return;
    }
}

void frmFileList::Schliessen()
{
    // Unloads: the next caller starts from the designed state.
    if (instanz() == this) instanz() = nullptr;
    hide();
    // Deferred because this runs inside signals of the window's own buttons and lists, which an
    // immediate delete would destroy under the running handler.
    deleteLater();
}

// Escape arrives here in a QDialog; it takes the cancel path so that the name is cleared as well.
void frmFileList::reject() { Command1_Click(1); }

void frmFileList::closeEvent(QCloseEvent* e)
{
    // The close box counts as "Abbrechen", so a caller does not take the previous choice again.
    e->ignore();
    Command1_Click(1);
}

// eintritt is true for a focus change and false for the pointer entering; the drive box shows its
// hint on focus only.
void frmFileList::Info_setzen(QObject* o, bool eintritt)
{
    QString t;
    // Taken from the current caption, so "&Laden" gives "Auswahl laden" and a caption set by the
    // caller is followed.
    if (o == Command1(0)) t = QStringLiteral("Auswahl ") + Command1(0)->text().remove(QLatin1Char('&')).toLower();
    else if (o == Command1(1)) t = QStringLiteral("Maske verlassen");
    else if (o == Dir1()) t = QStringLiteral("Verzeichnisse");
    else if (o == Drive1()) {
        if (!eintritt) return;
        t = QStringLiteral("Laufwerke");
    } else if (o == File1()) t = Label3()->text();
    else if (o == Text1()) t = QStringLiteral("Auswahl");
    else return;
    Info()->setText(t);
}

bool frmFileList::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::FocusIn) {
        Info_setzen(o, true);
        if (o == Text1()) Module1::Text_markieren(Text1());
    } else if (e->type() == QEvent::Enter) {
        Info_setzen(o, false);
    }
    // The event is passed on after the hint is set, so the control still handles its focus and
    // pointer events.
    return QDialog::eventFilter(o, e);
}

void frmFileList::mouseMoveEvent(QMouseEvent* e)
{
    Info()->clear();
    QDialog::mouseMoveEvent(e);
}
