/*
 * Shows the program's info dialog with version, theme, user, write permission and support contact.
 * One dialog exists at a time, created on demand and deleted when it closes, so reopening it reads
 * all values anew. The constructor builds the controls from a layout table, applies the theme and
 * then fills in the texts; that order matters, as the last step may hide the animation the theme
 * step has shown. Afterwards it only reacts: clicks on the two contact labels arrive through an
 * event filter and start an e-mail, and the system-information button looks for a program to
 * launch.
 */
#include "app/frmAbout.h"

#include "database/ServerOptionen.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStyle>
#include <array>

using Formular::Art;

namespace {

// The QPointer turns null by itself when the dialog is deleted, so a closed dialog leaves no
// dangling pointer behind.
QPointer<frmAbout>& instanz()
{
    static QPointer<frmAbout> f;
    return f;
}

const QString Programm_Titel = QStringLiteral("Veltrana");

// Layout units, turned into pixels by Plattform::Pixel. The controls have to fit inside: the
// furthest right edge in Layout is 120 + 5490 = 5610, the lowest 2835 + 375 = 3210.
constexpr int Breite = 5730, Hoehe = 3420;

// The names are the keys by which the accessors below find their controls, so an entry and its
// accessor must be renamed together. Controls sharing a name are told apart by the number after it
// (Label3 has 0 and 1); -1 marks a control without one.
const std::array<Formular::Steuerelement, 15> Layout = {{
    {Art::Bild, "Image1", -1, nullptr, 240, 240, 540, 540},
    {Art::Bild, "Gif89a1", -1, nullptr, 240, 960, 540, 900},
    {Art::Beschriftung, "lblTitle", -1, nullptr, 1050, 240, 4440, 300},
    {Art::Beschriftung, "lblVersion", -1, nullptr, 1050, 585, 4440, 240},
    {Art::Beschriftung, "lblDescription", -1, nullptr, 1050, 870, 4440, 285},
    {Art::Beschriftung, "ThemaLabel", -1, nullptr, 1050, 1215, 4440, 240},
    {Art::Beschriftung, "Label3", 0, nullptr, 1050, 1515, 4440, 240},
    {Art::Beschriftung, "Label3", 1, nullptr, 1050, 1800, 4440, 240},
    {Art::Linie, "Line1", 0, nullptr, 120, 2160, 5490, 15},
    {Art::Linie, "Line1", 1, nullptr, 120, 2175, 5490, 15},
    {Art::Bild, "Image2", -1, nullptr, 240, 2370, 480, 480},
    {Art::Beschriftung, "Label2", -1, nullptr, 840, 2370, 3300, 255, nullptr, "Click = E-Mail senden"},
    {Art::Beschriftung, "lblDisclaimer", -1, nullptr, 840, 2655, 3300, 555, nullptr, "Click = E-Mail senden"},
    {Art::Schaltflaeche, "cmdOK", -1, nullptr, 4290, 2370, 1260, 375, "&OK"},
    {Art::Schaltflaeche, "cmdSysInfo", -1, nullptr, 4290, 2835, 1260, 375, "&SysInfo.."},
}};

const QString Kontaktzeile = QStringLiteral("Fragen und Anregungen zu Veltrana richten Sie bitte an den Support.");
const QString Gruss = QStringLiteral("Sehr geehrte Damen und Herren,\n\n");

// System-information programs looked for on the search path, in this order.
const std::array<const char*, 3> Systeminfo_Programme = {"hardinfo2", "hardinfo", "kinfocenter"};

} // namespace

// Both the text of Label2 and the recipient of the mails from either contact label.
const QString frmAbout::Support_Adresse = QStringLiteral("support@veltrana.de");

frmAbout* frmAbout::Instanz()
{
    if (!instanz()) instanz() = new frmAbout();
    return instanz();
}

// The pointer is cleared before the delete, so nothing that runs during destruction can get the
// dying dialog from it. Without an open dialog this does nothing.
void frmAbout::Entladen()
{
    if (frmAbout* f = instanz()) {
        instanz() = nullptr;
        delete f;
    }
}

frmAbout::frmAbout()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    // Creates the controls; every accessor used from here on depends on it.
    s_.aufbauen(this, Layout);

    QFont fett = lblTitle()->font();
    fett.setBold(true);
    lblTitle()->setFont(fett);
    ThemaLabel()->setAlignment(Qt::AlignCenter);
    for (QLabel* l : {lblTitle(), lblVersion(), lblDescription(), ThemaLabel(), Label3(0), Label3(1), Label2()})
        l->setWordWrap(false);
    s_.als<QLabel>(QStringLiteral("Image1"))->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(36, 36));
    s_.als<QLabel>(QStringLiteral("Image2"))->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Gif89a1()->hide();
    // A QLabel has no clicked signal, so eventFilter has to catch the mouse on these two.
    for (QLabel* l : {Label2(), lblDisclaimer()}) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    cmdOK()->setDefault(true);
    // Buttons in a QDialog are auto-default: with the focus on this one, Enter would otherwise
    // start the system information instead of closing the dialog.
    cmdSysInfo()->setAutoDefault(false);
    connect(cmdOK(), &QPushButton::clicked, this, &QDialog::close);
    connect(cmdSysInfo(), &QPushButton::clicked, this, &frmAbout::StartSysInfo);

    Form_Optionen();
    Fuellen();
}

// Compares first, so that a dialog being destroyed never clears the entry of another one.
frmAbout::~frmAbout()
{
    if (instanz() == this) instanz() = nullptr;
}

QLabel* frmAbout::lblTitle() const { return s_.als<QLabel>(QStringLiteral("lblTitle")); }
QLabel* frmAbout::lblVersion() const { return s_.als<QLabel>(QStringLiteral("lblVersion")); }
QLabel* frmAbout::lblDescription() const { return s_.als<QLabel>(QStringLiteral("lblDescription")); }
QLabel* frmAbout::lblDisclaimer() const { return s_.als<QLabel>(QStringLiteral("lblDisclaimer")); }
QLabel* frmAbout::ThemaLabel() const { return s_.als<QLabel>(QStringLiteral("ThemaLabel")); }
QLabel* frmAbout::Label2() const { return s_.als<QLabel>(QStringLiteral("Label2")); }
QLabel* frmAbout::Label3(int index) const { return s_.als<QLabel>(QStringLiteral("Label3"), index); }
QLabel* frmAbout::Gif89a1() const { return s_.als<QLabel>(QStringLiteral("Gif89a1")); }
QPushButton* frmAbout::cmdOK() const { return s_.als<QPushButton>(QStringLiteral("cmdOK")); }
QPushButton* frmAbout::cmdSysInfo() const { return s_.als<QPushButton>(QStringLiteral("cmdSysInfo")); }

// Trusted_Modus takes away the system-information button, and the animation belongs to the
// "Standard" theme alone. Fuellen may still hide the animation, but never shows it.
void frmAbout::Form_Optionen()
{
    Module1::Thema_anwenden(this);
    cmdSysInfo()->setVisible(!Module1::Trusted_Modus);
    Gif89a1()->setVisible(Module1::Thema_Name == QLatin1String("Standard"));
}

void frmAbout::Fuellen()
{
    setWindowTitle(QStringLiteral("Info zu ") + Programm_Titel);
    lblVersion()->setText(QStringLiteral("Version %1.%2.%3")
                              .arg(VELTRANA_VERSION_MAJOR)
                              .arg(VELTRANA_VERSION_MINOR)
                              .arg(VELTRANA_VERSION_PATCH)
                          + (Module1::Trusted_Modus ? QStringLiteral(" TS") : QString()));
    lblTitle()->setText(Programm_Titel + QStringLiteral(" Auswertungen "));
    lblDescription()->setText(QStringLiteral("Verwaltung und Überprüfung von Veltrana "));
    ThemaLabel()->setText(QStringLiteral("Thema: ") + Module1::Thema_Name);
    const QString benutzer = ServerOptionen::Benutzer_lesen();
    // A blank user name leaves the line empty rather than showing a bare "User: ".
    Label3(0)->setText(benutzer.trimmed().isEmpty() ? QString() : QStringLiteral("User: ") + benutzer);
    // Only the value 1 counts as read-only; any other is reported as write permission. Both texts
    // appear in red.
    Label3(1)->setText(Module1::Nur_Lesen == 1 ? QStringLiteral("keine Schreibrechte !") : QStringLiteral("Schreibrechte vorhanden !"));
    QPalette rot = Label3(1)->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    Label3(1)->setPalette(rot);
    Label2()->setText(Support_Adresse);
    QPalette blau = Label2()->palette();
    blau.setColor(QPalette::WindowText, Qt::blue);
    Label2()->setPalette(blau);
    lblDisclaimer()->setText(Kontaktzeile);

    const QString gif = QDir(Module1::Pfad_Daten).filePath(QStringLiteral("Themen/sign.gif"));
    // Overrides the visibility set by Form_Optionen, so a missing file leaves no empty label.
    if (!QFileInfo(gif).isFile()) {
        Gif89a1()->hide();
    } else {
        // The label is the movie's parent and deletes it along with itself.
        auto* film = new QMovie(gif, QByteArray(), Gif89a1());
        Gif89a1()->setMovie(film);
        film->start();
    }
}

// Reads one registry value. KeyVal is emptied first, so it holds no old text after a failure.
// Roots other than HKEY_LOCAL_MACHINE are refused, and outside Windows the answer is always false,
// which sends StartSysInfo on to the search path.
bool frmAbout::GetKeyValue(int32_t KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal)
{
    KeyVal.clear();
#ifdef Q_OS_WIN
    if (static_cast<uint32_t>(KeyRoot) != 0x80000002u) return false;   // HKEY_LOCAL_MACHINE
    QSettings s(QStringLiteral("HKEY_LOCAL_MACHINE\\") + KeyName, QSettings::NativeFormat);
    const QVariant v = s.value(SubKeyRef);
    if (!v.isValid()) return false;
    KeyVal = v.toString();
    return true;
#else
    Q_UNUSED(KeyRoot);
    Q_UNUSED(KeyName);
    Q_UNUSED(SubKeyRef);
    return false;
#endif
}

void frmAbout::StartSysInfo()
{
    QString programm;
    QString wert;
    // The value exceeds int32_t and becomes -2147483646; GetKeyValue casts it back to unsigned
    // before comparing.
    constexpr int32_t HKLM = static_cast<int32_t>(0x80000002u);
    // This value is taken as the complete program path. The second one is a folder: "C:\X" becomes
    // "C:\X\MSINFO32.EXE" and counts only if that file exists.
    if (GetKeyValue(HKLM, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"), QStringLiteral("PATH"), wert)) {
        programm = wert;
    } else if (GetKeyValue(HKLM, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"), QStringLiteral("MSINFO"), wert)
               && QFileInfo(wert + QStringLiteral("\\MSINFO32.EXE")).isFile()) {
        programm = wert + QStringLiteral("\\MSINFO32.EXE");
    } else {
        for (const char* name : Systeminfo_Programme) {
            // findExecutable returns an empty string for a miss, so programm is empty after the
            // loop if none was found.
            programm = QStandardPaths::findExecutable(QString::fromLatin1(name));
            if (!programm.isEmpty()) break;
        }
    }
    // A start that returns 0 has failed and ends in the same message as finding no program.
    if (!programm.isEmpty() && Plattform::Programm_starten(programm, {}) != 0) return;
    Module1::Meldung_anzeigen(QStringLiteral("Systeminformationen sind momentan nicht verfügbar"), 64, windowTitle(), 0);
}

bool frmAbout::eventFilter(QObject* o, QEvent* e)
{
    // The type is tested before the cast, as only then is the event a QMouseEvent. Returning true
    // ends the handling of the click; everything else goes on to QDialog.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        if (o == Label2()) {
            Module1::EMail_senden(this, Support_Adresse, QStringLiteral("Verfahren Veltrana"), Gruss);
            return true;
        }
        if (o == lblDisclaimer()) {
            Module1::EMail_senden(this, Support_Adresse, QStringLiteral("Verfahren Veltrana "), Gruss);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
