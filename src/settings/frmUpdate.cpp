/*
 * Builds a fixed-size dialog that replaces one value by another in the database, for a ticked set
 * of installation kinds and one or both of two fields. The Layout table describes the controls, s_
 * creates them, and the accessors find them again by name and index, so nothing can be read before
 * the constructor has called aufbauen. A click on the button asks for confirmation, has
 * Maske_Pruef test the input, and then issues one Feld_updaten call for each ticked pair of kind
 * and field. The picture at the lower right closes the window through the event filter.
 */
#include "settings/frmUpdate.h"

#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "platform/Plattform.h"

#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <array>

using Formular::Art;

namespace {

const QString Titel = QStringLiteral("ZEL DB Update");
// In the same units as the Layout positions; the constructor converts them with Plattform::Pixel
// before sizing the window.
constexpr int Breite = 6300, Hoehe = 3720;

// Name and index are the keys the accessors use, so they must change together with them. The
// CheckA index is also the kind number that tabelle() translates. The declared size must follow
// the number of rows: a missing row would leave a zero-filled entry at the end, an extra one does
// not compile.
const std::array<Formular::Steuerelement, 23> Layout = {{
    {Art::Beschriftung, "Label3", -1, nullptr, 240, 120, 5820, 420, "DB-Update"},
    {Art::Kontrollkaestchen, "CheckA", 1, nullptr, 240, 720, 2300, 300, "Lagerbehälter"},
    {Art::Kontrollkaestchen, "CheckA", 2, nullptr, 240, 1080, 2300, 300, "Abfüllplätze"},
    {Art::Kontrollkaestchen, "CheckA", 3, nullptr, 240, 1440, 2300, 300, "HBV-Anlagen"},
    {Art::Kontrollkaestchen, "CheckA", 4, nullptr, 240, 1800, 2300, 300, "Rohrleitungen"},
    {Art::Kontrollkaestchen, "CheckA", 5, nullptr, 240, 2160, 2300, 300, "Abscheider"},
    {Art::Kontrollkaestchen, "CheckA", 6, nullptr, 240, 2520, 2300, 300, "JGS-Anlagen"},
    {Art::Linie, "Line1", -1, nullptr, 2700, 720, 15, 2100},
    {Art::Kontrollkaestchen, "Check1", 1, nullptr, 2880, 720, 3000, 300, "Baujahr anpassen"},
    {Art::Beschriftung, "Label1", 0, nullptr, 3120, 1095, 900, 285, "Baujahr"},
    {Art::Beschriftung, "Label2", 0, nullptr, 4080, 1095, 420, 285, "von:"},
    {Art::Textfeld, "Text1", 1, nullptr, 4500, 1050, 660, 315},
    {Art::Beschriftung, "Label2", 1, nullptr, 5220, 1095, 360, 285, "auf:"},
    {Art::Textfeld, "Text1", 2, nullptr, 5580, 1050, 660, 315},
    {Art::Kontrollkaestchen, "Check1", 2, nullptr, 2880, 1620, 3000, 300, "Prüffrist anpassen"},
    {Art::Beschriftung, "Label1", 1, nullptr, 3120, 1995, 900, 285, "Monate"},
    {Art::Beschriftung, "Label2", 2, nullptr, 4080, 1995, 420, 285, "von:"},
    {Art::Textfeld, "Text1", 3, nullptr, 4500, 1950, 660, 315},
    {Art::Beschriftung, "Label2", 3, nullptr, 5220, 1995, 360, 285, "auf:"},
    {Art::Textfeld, "Text1", 4, nullptr, 5580, 1950, 660, 315},
    {Art::Linie, "Line2", -1, nullptr, 240, 2970, 5820, 15},
    {Art::Schaltflaeche, "Command1", -1, nullptr, 2880, 3120, 1335, 390, "Update", "Update ausführen"},
    {Art::Bild, "ImageWVL", 0, nullptr, 5640, 3075, 480, 480, nullptr, "Beenden"},
}};

// The table each kind stands for: the caption, but for the two that name it otherwise.
QString tabelle(int art)
{
    // Kinds 3 and 6 are captioned with a hyphen, but their tables have none, so the caption cannot
    // serve as the table name. A number outside 1 to 6 gives an empty string.
    switch (art) {
    case 1: return QStringLiteral("Lagerbehälter");
    case 2: return QStringLiteral("Abfüllplätze");
    case 3: return QStringLiteral("HBVAnlagen");
    case 4: return QStringLiteral("Rohrleitungen");
    case 5: return QStringLiteral("Abscheider");
    case 6: return QStringLiteral("JGSAnlagen");
    default: return QString();
    }
}

} // namespace

frmUpdate::frmUpdate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmUpdate"));
    setWindowTitle(Titel);
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    // Creates the controls; the accessor calls below depend on it.
    s_.aufbauen(this, Layout);
    auto* kopf = s_.als<QLabel>(QStringLiteral("Label3"));
    QFont f = kopf->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.5);
    kopf->setFont(f);
    kopf->setAlignment(Qt::AlignCenter);
    ImageWVL(0)->setPixmap(style()->standardIcon(QStyle::SP_DialogCloseButton).pixmap(28, 28));
    ImageWVL(0)->setAlignment(Qt::AlignCenter);
    ImageWVL(0)->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so its mouse events are watched in eventFilter instead.
    ImageWVL(0)->installEventFilter(this);
    // In a QDialog, Enter in a text field would otherwise press this button and start the update.
    Command1()->setAutoDefault(false);
    connect(Command1(), &QPushButton::clicked, this, &frmUpdate::Command1_Click);
    Form_Optionen();
    // Without a screen the pointer is null and the window keeps its default position.
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
}

QCheckBox* frmUpdate::CheckA(int index) const { return s_.als<QCheckBox>(QStringLiteral("CheckA"), index); }
QCheckBox* frmUpdate::Check1(int index) const { return s_.als<QCheckBox>(QStringLiteral("Check1"), index); }
QLineEdit* frmUpdate::Text1(int index) const { return s_.als<QLineEdit>(QStringLiteral("Text1"), index); }
QPushButton* frmUpdate::Command1() const { return s_.als<QPushButton>(QStringLiteral("Command1")); }
QLabel* frmUpdate::ImageWVL(int index) const { return s_.als<QLabel>(QStringLiteral("ImageWVL"), index); }

void frmUpdate::Form_Optionen()
{
    setWindowIcon(Fensterregister::Programmsymbol());
    Module1::Thema_anwenden(this);
}

// Works in two stages, each showing at most one message: first whether a kind and a field are
// ticked, then whether the new values fit their columns. An empty text means no objection so far.
bool frmUpdate::Maske_Pruef()
{
    bool art = false;
    for (int i = 1; i <= 6; ++i) art = art || CheckA(i)->isChecked();
    QString text;
    if (!art) text = QStringLiteral("Bitte erst eine Anlagen Art auswählen !");
    else if (!Check1(1)->isChecked() && !Check1(2)->isChecked()) text = QStringLiteral("Bitte erst ein Update auswählen !");
    if (!text.isEmpty()) {
        Module1::Meldung_anzeigen(text, 64, windowTitle());
        return false;
    }
    // A new value its column cannot hold is refused once, before any kind is changed.
    if (Check1(1)->isChecked()) text = Datenbank::Feldwert_pruefen(QStringLiteral("Baujahr"), Text1(2)->text());
    // Runs only if the year raised no objection, so with two bad values the year is the one
    // reported.
    if (text.isEmpty() && Check1(2)->isChecked()) text = Datenbank::Feldwert_pruefen(QStringLiteral("Prüffrist"), Text1(4)->text());
    if (text.isEmpty()) return true;
    Module1::Meldung_anzeigen(text, 16, windowTitle());
    return false;
}

void frmUpdate::Command1_Click()
{
    using namespace Module1;
    // The question comes before the input test, so incomplete input is reported only after the
    // user has agreed. The answer is also left in the shared Meldung_Antwort.
    Meldung_Antwort = Meldung_anzeigen(QStringLiteral("Veltrana Datenbank updaten ?") + QLatin1Char('\r'), 32,
                                       QStringLiteral("Veltrana DB updaten"));
    if (Meldung_Antwort != 6) return;
    if (!Maske_Pruef()) return;
    // Finishes both fields of one kind before the next. With kinds 3 and 6 and only the second
    // field ticked, two calls follow: Prüffrist in HBVAnlagen, then in JGSAnlagen, each from
    // Text1(3) to Text1(4).
    for (int art = 1; art <= 6; ++art) {
        if (!CheckA(art)->isChecked()) continue;
        if (Check1(1)->isChecked())
            Datenbank::Feld_updaten(tabelle(art), QStringLiteral("Baujahr"), Text1(1)->text(), Text1(2)->text());
        if (Check1(2)->isChecked())
            Datenbank::Feld_updaten(tabelle(art), QStringLiteral("Prüffrist"), Text1(3)->text(), Text1(4)->text());
    }
}

bool frmUpdate::eventFilter(QObject* o, QEvent* e)
{
    // Only a release of the left button over the picture closes the window, and that event is
    // consumed; other events go on to QDialog.
    if (o == ImageWVL(0) && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        close();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
