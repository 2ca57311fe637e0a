#include "settings/frmLogin.h"

#include "database/Datenbank.h"
#include "database/ZELPWRT.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "platform/Plattform.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <array>

using Formular::Art;

namespace {

const QString Titel = QStringLiteral("Kennwort Verwaltung");
constexpr int Breite = 3915, Hoehe = 1620;
constexpr int Knopf_oben = 1080, Zeilenabstand = 405;

const std::array<Formular::Steuerelement, 6> Layout = {{
    {Art::Beschriftung, "lblLabels", 0, nullptr, 105, 195, 1080, 270, "Kennwort"},
    {Art::Textfeld, "txtPassword1", -1, nullptr, 1290, 150, 2445, 345, nullptr, nullptr, 10},
    {Art::Beschriftung, "lblLabels", 1, nullptr, 105, 600, 1080, 270, "bestätigen"},
    {Art::Textfeld, "txtPassword2", -1, nullptr, 1290, 555, 2445, 345, nullptr, nullptr, 10},
    {Art::Schaltflaeche, "cmdOK", -1, nullptr, 600, 1080, 1140, 390, "OK"},
    {Art::Schaltflaeche, "cmdCancel", -1, nullptr, 2160, 1080, 1140, 390, "Abbrechen"},
}};

using Plattform::Sanduhr;

} // namespace

frmLogin::frmLogin(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(Titel);
    setModal(true);
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    s_.aufbauen(this, Layout);
    for (QLineEdit* e : {txtPassword1(), txtPassword2()}) {
        e->setEchoMode(QLineEdit::Password);
        e->installEventFilter(this);
    }
    for (int i : {0, 1}) lblLabels(i)->setWordWrap(false);
    cmdOK()->setDefault(true);
    cmdCancel()->setAutoDefault(false);
    connect(cmdOK(), &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel(), &QPushButton::clicked, this, &frmLogin::cmdCancel_Click);
    Form_Optionen();
}

bool frmLogin::Kennwort_abfragen(QWidget* aufrufer)
{
    Module1::Hilfe_Kontext = 13;
    frmLogin f(aufrufer);
    Module1::Dialog_ausfuehren(&f);
    return ZELPWRT::Kennwort_frei;
}

QLabel* frmLogin::lblLabels(int index) const { return s_.als<QLabel>(QStringLiteral("lblLabels"), index); }
QLineEdit* frmLogin::txtPassword1() const { return s_.als<QLineEdit>(QStringLiteral("txtPassword1")); }
QLineEdit* frmLogin::txtPassword2() const { return s_.als<QLineEdit>(QStringLiteral("txtPassword2")); }
QPushButton* frmLogin::cmdOK() const { return s_.als<QPushButton>(QStringLiteral("cmdOK")); }
QPushButton* frmLogin::cmdCancel() const { return s_.als<QPushButton>(QStringLiteral("cmdCancel")); }

void frmLogin::Form_Optionen()
{
    setWindowIcon(Fensterregister::Programmsymbol());
    Module1::Thema_anwenden(this);
}

// Set mode once the password was accepted in this run, and also while none is stored, so that
// the first answer sets it; a table that cannot be read leaves the check, which then reports it.
void frmLogin::modus_bestimmen()
{
    setzen_ = ZELPWRT::Kennwort_frei || ZELPWRT::Kennwort_Stand() == ZELPWRT::Stand::Keins;
    lblLabels(1)->setVisible(setzen_);
    txtPassword2()->setVisible(setzen_);
    // Without the second box the buttons move up into its row.
    const int hoch = setzen_ ? 0 : Zeilenabstand;
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe - hoch));
    cmdOK()->move(cmdOK()->x(), Plattform::Pixel(Knopf_oben - hoch));
    cmdCancel()->move(cmdCancel()->x(), Plattform::Pixel(Knopf_oben - hoch));
}

void frmLogin::showEvent(QShowEvent* e)
{
    // A restore from the task bar keeps the place, the boxes and what was typed in them.
    if (e->spontaneous()) {
        QDialog::showEvent(e);
        return;
    }
    modus_bestimmen();
    if (QScreen* s = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        QRect r = frameGeometry();
        r.moveCenter(s->availableGeometry().center());
        move(r.topLeft());
    }
    QDialog::showEvent(e);
    txtPassword1()->setFocus();
}

void frmLogin::melden(const QString& text)
{
    Module1::Meldung_Text = text;
    Module1::Meldung_anzeigen(text, 64, Titel);
    // Every answer is added to the protocol; none starts it anew.
    Module1::Protokoll_schreiben(2, text);
}

void frmLogin::cmdOK_Click()
{
    using namespace Module1;
    if (!setzen_) {
        ZELPWRT::Pruefung ergebnis;
        {
            Sanduhr sanduhr;
            ergebnis = ZELPWRT::Kennwort_pruefen(txtPassword1()->text());
        }
        switch (ergebnis) {
        case ZELPWRT::Pruefung::Richtig:
            ZELPWRT::Kennwort_frei = true;
            Meldung_Text = QStringLiteral("Kennwort OK !");
            Protokoll_Zeile = Meldung_Text;
            Protokoll_schreiben(2, Protokoll_Zeile);
            accept();
            return;
        case ZELPWRT::Pruefung::Falsch:
            melden(QStringLiteral("Falsches Kennwort !"));
            // Retyping starts afresh instead of adding to the refused entry.
            txtPassword1()->clear();
            break;
        case ZELPWRT::Pruefung::Fehler: Datenbank::DB_Fehler_zaehlen(1); break;
        }
        neu_eingeben();
        return;
    }

    const QString erstes = txtPassword1()->text();
    if (erstes.trimmed() != txtPassword2()->text().trimmed()) {
        melden(QStringLiteral("Kennwörter stimmen nicht überein !"));
        neu_eingeben();
        return;
    }
    if (erstes.trimmed().isEmpty()) {
        // An empty password would open the locked settings to anyone.
        melden(QStringLiteral("Bitte geben Sie ein Kennwort ein !"));
        neu_eingeben();
        return;
    }
    bool gespeichert = false;
    {
        Sanduhr sanduhr;
        gespeichert = ZELPWRT::Kennwort_setzen(erstes);
    }
    if (!gespeichert) {
        // The stored password and the lock stay as they were.
        Datenbank::DB_Fehler_zaehlen(1);
        neu_eingeben();
        return;
    }
    ZELPWRT::Kennwort_frei = true;
    accept();
    melden(QStringLiteral("Neues Kennwort gespeichert !"));
}

// After a refused answer the first box has the focus with its text selected, so that typing
// replaces it.
void frmLogin::neu_eingeben() { Formular::Fokus_geben(txtPassword1()); }

void frmLogin::cmdCancel_Click() { reject(); }

void frmLogin::reject()
{
    ZELPWRT::Kennwort_frei = false;
    QDialog::reject();
}

bool frmLogin::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && (o == txtPassword1() || o == txtPassword2())) {
        auto* k = static_cast<QKeyEvent*>(e);
        // Enter in either box is "OK", the default button, whatever else would take the key.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
            cmdOK()->click();
            return true;
        }
        if (k->key() == Qt::Key_F1 && (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
            Module1::Hilfe_Kontext = 13;
            Module1::Hilfe_anzeigen(this);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}
