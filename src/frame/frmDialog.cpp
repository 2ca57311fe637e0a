/*
 * Builds one message window from a fixed control table and turns a click or a close into a button
 * number. The constructor leaves buttons, pictures and text box hidden, so the caller shows what a
 * message needs. Button clicks and closing both end in Command1_Click, which puts the answer into
 * Module1 unless ohne_Antwort was called. The file-wide pointer offen_ names the current window,
 * and each window remembers the one it replaced there.
 */
#include "frame/frmDialog.h"

#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

using Formular::Art;

// Positions are in twips. Each white line starts where its grey one ends: 2040 + 15 = 2055.
constexpr Formular::Steuerelement Layout[] = {
    {Art::Schaltflaeche, "Command1", 6, nullptr, 4080, 360, 1215, 375, "OK"},
    {Art::Schaltflaeche, "Command1", 7, nullptr, 4080, 840, 1215, 375, "Abbrechen"},
    {Art::Schaltflaeche, "Command1", 3, nullptr, 4080, 1320, 1215, 375, "Abbrechen"},
    {Art::Bild, "Image1", 0, nullptr, 1080, 360, 480, 480},
    {Art::Bild, "Image1", 1, nullptr, 1680, 360, 480, 480},
    {Art::Bild, "Image1", 2, nullptr, 2280, 360, 480, 480},
    {Art::Bild, "Image1", 3, nullptr, 2880, 360, 480, 480},
    {Art::Linie, "Line1", 0, nullptr, 120, 120, 5280, 15},
    {Art::Linie, "Line1", 1, nullptr, 120, 135, 5280, 30},
    {Art::Linie, "Line1", 2, nullptr, 120, 2040, 5280, 15},
    {Art::Linie, "Line1", 3, nullptr, 120, 2055, 5280, 30},
    {Art::Beschriftung, "Label1", -1, nullptr, 240, 960, 3600, 795},
    {Art::Textfeld, "InfoBoxText", -1, nullptr, 240, 1560, 3615, 285, nullptr, nullptr, 25},
};

// The order must match the Image1 indexes: entry 2, the warning, becomes the picture of Image1(2).
constexpr QStyle::StandardPixmap Bilder[] = {
    QStyle::SP_MessageBoxInformation,
    QStyle::SP_MessageBoxQuestion,
    QStyle::SP_MessageBoxWarning,
    QStyle::SP_MessageBoxCritical,
};

frmDialog* offen_ = nullptr;

// An etched line is a grey line with a white one just below it.
void linie_faerben(QFrame* linie, const QColor& farbe)
{
    if (!linie) return;
    linie->setFrameShape(QFrame::NoFrame);
    QPalette p = linie->palette();
    p.setColor(QPalette::Window, farbe);
    linie->setPalette(p);
    linie->setAutoFillBackground(true);
}

} // namespace

frmDialog::frmDialog(QWidget* eltern)
    : QDialog(eltern, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::MSWindowsFixedSizeDialogHint)
{
    // Must be read before offen_ is overwritten, or ohne_Antwort could not hand the place back.
    vorher_ = offen_;
    offen_ = this;
    setWindowTitle(QStringLiteral("Name des Dialogfeldes"));
    setFixedSize(Plattform::Pixel(5535), Plattform::Pixel(2250));
    s_.aufbauen(this, Layout);

    for (int i : {6, 7, 3}) {
        QPushButton* b = Command1(i);
        b->hide();
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(static_cast<int16_t>(i)); });
    }
    const int seite = Plattform::Pixel(480);
    for (int i = 0; i < 4; ++i) {
        Image1(i)->setPixmap(style()->standardIcon(Bilder[i], nullptr, this).pixmap(seite, seite));
        Image1(i)->hide();
    }
    // Plain text keeps a message containing angle brackets from being read as markup.
    Label1()->setTextFormat(Qt::PlainText);
    Label1()->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    InfoBoxText()->hide();

    // Needs the controls built above, and replaces the window title set earlier.
    Form_Optionen();
}

frmDialog::~frmDialog()
{
    // A window that is no longer the current one leaves the pointer to its holder.
    if (offen_ == this) offen_ = nullptr;
}

frmDialog* frmDialog::offen() { return offen_; }

void frmDialog::Form_Optionen()
{
    Module1::Thema_anwenden(this);
    linie_faerben(Line1(0), QColor(128, 128, 128));
    linie_faerben(Line1(1), Qt::white);
    linie_faerben(Line1(2), QColor(128, 128, 128));
    linie_faerben(Line1(3), Qt::white);
    setWindowTitle(QStringLiteral("Auswertungen "));
}

void frmDialog::untere_Linien_setzen(int oben_twips)
{
    Line1(2)->move(Line1(2)->x(), Plattform::Pixel(oben_twips));
    // Placed from the moved grey line, so that rounding of twips leaves no gap between the two.
    Line1(3)->move(Line1(3)->x(), Line1(2)->y() + Line1(2)->height());
}

// Only ever grows the window. If the text needs 83 pixels and the label has 53, the label, the
// lower lines, the text box and the window height all take the 30 more. A later
// untere_Linien_setzen would undo the shift of the lines, as it sets a fixed position.
void frmDialog::Text_einpassen()
{
    QLabel* text = Label1();
    text->setWordWrap(true);
    const int noetig = text->heightForWidth(text->width());
    const int mehr = noetig - text->height();
    if (mehr <= 0) return;
    text->resize(text->width(), noetig);
    for (int i : {2, 3}) Line1(i)->move(Line1(i)->x(), Line1(i)->y() + mehr);
    InfoBoxText()->move(InfoBoxText()->x(), InfoBoxText()->y() + mehr);
    setFixedHeight(height() + mehr);
}

QPushButton* frmDialog::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QLabel* frmDialog::Image1(int index) const { return s_.als<QLabel>(QStringLiteral("Image1"), index); }
QFrame* frmDialog::Line1(int index) const { return s_.als<QFrame>(QStringLiteral("Line1"), index); }
QLabel* frmDialog::Label1() const { return s_.als<QLabel>(QStringLiteral("Label1")); }
QLineEdit* frmDialog::InfoBoxText() const { return s_.als<QLineEdit>(QStringLiteral("InfoBoxText")); }

void frmDialog::ohne_Antwort()
{
    antwortet_ = false;
    // vorher_ is null if that window has been destroyed meanwhile.
    if (offen_ == this) offen_ = vorher_;
    setModal(false);
}

void frmDialog::Command1_Click(int16_t index)
{
    if (antwortet_) {
        Module1::Meldung_Stil = index;
        Module1::Meldung_Eingabe = InfoBoxText()->text();
    }
    antwort_ = index;
    done(index);
}

int16_t frmDialog::Schliessen_Antwort() const
{
    // Closing never consents: the last button of a question; a plain message is acknowledged.
    if (!Command1(3)->isHidden()) return 3;
    // With 6 and 7 shown the answer is 7, with 6 alone it is 6. isHidden asks for the button's own
    // state, whether or not the window is on screen.
    if (!Command1(7)->isHidden()) return 7;
    if (!Command1(6)->isHidden()) return 6;
    return 7;
}

void frmDialog::reject()
{
    // Close box, Alt+F4 and Esc all end here; they answer like the button they stand for.
    geschlossen_ = true;
    // The base reject would end with result 0, which is no button number here.
    Command1_Click(Schliessen_Antwort());
}
