// The inspection window's input side: keys and toolbar, selection lists and calendar beside the
// fields, type-ahead, typed dates and the next date computed from a new inspection date.
#include "inspections/frmPruefung.h"

#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Satz_Katalog.h"
#include "catalogues/WVLTyp.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "inspections/frmPruefung_Serienbrief.h"
#include "lists/Fenster4.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int Datumsfelder[] = {1, 4, 6, 9, 10, 11};
constexpr int Zeilenfelder[] = {1, 2, 3, 4, 6, 7, 9, 10, 11};

// The date a checked text holds in full (dd.mm.yyyy), else nothing.
std::optional<QDate> volles_datum(const QString& t)
{
    if (t.size() != 10) return std::nullopt;
    return Ueberpruefung::Datum_lesen(t);
}

// A focus change that is the user's leaving of a field: not a list popping up or the window
// losing the activation to a message.
bool verlassen(const QFocusEvent* e)
{
    return e->reason() != Qt::PopupFocusReason && e->reason() != Qt::ActiveWindowFocusReason;
}

} // namespace

bool frmPruefung::datum_feld(int i) const { return std::find(std::begin(Datumsfelder), std::end(Datumsfelder), i) != std::end(Datumsfelder); }

QString frmPruefung::beschriftung(int i) const
{
    const QLabel* l = LabelPruef(i);
    return l ? l->text() : QString();
}

void frmPruefung::verbinden()
{
    for (QPushButton* b : findChildren<QPushButton*>()) {
        // Enter in a field never presses a button of the window.
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    connect(List1()->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& zeile, const QModelIndex& vorher) { List1_Wechsel(zeile.row(), vorher.row()); });
    List1()->installEventFilter(this);
    // Only a pick from the list loads a stored inspection; a typed date stays the box's text
    // until it is saved, and no completion picks for the user.
    ComboPruef()->setInsertPolicy(QComboBox::NoInsert);
    ComboPruef()->setCompleter(nullptr);
    // Nor does leaving the box: the box would otherwise select a stored date the typing matches
    // and report that as a pick, which loads the stored inspection over the typed one.
    if (QLineEdit* e = ComboPruef()->lineEdit()) QObject::disconnect(e, &QLineEdit::editingFinished, ComboPruef(), nullptr);
    connect(ComboPruef(), &QComboBox::activated, this, [this](int i) { ComboPruef_Wahl(i); });
    ComboPruef()->installEventFilter(this);
    if (QLineEdit* e = ComboPruef()->lineEdit()) {
        e->installEventFilter(this);
    }

    for (int i : Zeilenfelder) {
        QLineEdit* e = TextPruef(i);
        e->installEventFilter(this);
        connect(e, &QLineEdit::textEdited, this, [this, i] {
            // A next date typed by the user is taken as typed.
            if (i == 1) basis_.reset();
            TextPruef_Change(i);
        });
    }
    for (int i : {5, 8}) TextBereich(i)->installEventFilter(this);
    for (int i : s_.indizes(QStringLiteral("F4_FensterPrüf")))
        connect(F4_FensterPruef(i), &QPushButton::clicked, this, [this, i] { F4_FensterPruef_Click(i); });
    for (int i = 0; i <= 6; ++i) connect(ImageWVL(i), &QPushButton::clicked, this, [this, i] { ImageWVL_Click(i); });
    connect(Command1(), &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(MonthView1(), &QCalendarWidget::clicked, this, [this](QDate d) { MonthView1_DateClick(d); });
    connect(MonthView1(), &QCalendarWidget::activated, this, [this](QDate d) { MonthView1_DateClick(d); });
    MonthView1()->installEventFilter(this);
}

bool frmPruefung::eventFilter(QObject* o, QEvent* e)
{
    QWidget* w = qobject_cast<QWidget*>(o);
    const bool combo = w && (w == ComboPruef() || w == ComboPruef()->lineEdit());
    int feld = 0;
    if (w && !combo) {
        const QString n = w->property("steuerelement_name").toString();
        if (n == QStringLiteral("TextPrüf")) feld = w->property("steuerelement_index").toInt();
    }
    if (combo && (e->type() == QEvent::KeyPress || e->type() == QEvent::MouseButtonPress || e->type() == QEvent::Wheel))
        kombi_vorher_ = ComboPruef()->currentText();
    switch (e->type()) {
    case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (w == MonthView1() && k->key() == Qt::Key_Escape) {
            MonthView1()->hide();
            return true;
        }
        if (feld > 0) {
            if (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
            const int t = k->key();
            if (t == Qt::Key_Escape || t == Qt::Key_F1 || t == Qt::Key_F4 || (t >= Qt::Key_F8 && t <= Qt::Key_F12)) {
                TextPruef_KeyDown(feld, t, k->modifiers());
                return true;
            }
            return false;
        }
        if (combo && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier) {
            // Enter leaves the date box as Tab does: the date is checked and the next date
            // derived; it neither enters the list nor loads a stored inspection.
            focusNextPrevChild(true);
            return true;
        }
        if ((combo || w == List1()) && F_Tasten(k->key(), k->modifiers())) return true;
        return false;
    }
    case QEvent::FocusOut: {
        auto* f = static_cast<QFocusEvent*>(e);
        if (!verlassen(f)) return false;
        QWidget* neu = QApplication::focusWidget();
        if (combo) {
            if (neu != ComboPruef() && neu != ComboPruef()->lineEdit()) ComboPruef_LostFocus();
        } else if (feld > 0 && datum_feld(feld)) {
            TextPruef_LostFocus(feld);
            if (feld == 10 && f->reason() == Qt::TabFocusReason && volles_datum(Feld(10)).has_value() == !Feld(10).trimmed().isEmpty())
                List1()->setFocus();
        }
        return false;
    }
    case QEvent::MouseButtonDblClick:
        if (feld > 0 && datum_feld(feld)) {
            Maske_Datum(feld);
            return true;
        }
        return false;
    default: return false;
    }
}

void frmPruefung::keyPressEvent(QKeyEvent* e)
{
    // Esc hides the calendar; it never closes the window.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        MonthView1()->hide();
        return;
    }
    if (F_Tasten(e->key(), e->modifiers())) return;
    QDialog::keyPressEvent(e);
}

void frmPruefung::reject() { MonthView1()->hide(); }

void frmPruefung::closeEvent(QCloseEvent* e)
{
    // Unsaved changes are offered for saving; the window closes once they are stored or the
    // user declines, and stays open where the save stopped, so that nothing typed is lost.
    if (Pruefung_geaendert && !Maske_speichern()) {
        e->ignore();
        return;
    }
    e->accept();
}

// ---- Keys ----

bool frmPruefung::F_Tasten(int taste, Qt::KeyboardModifiers shift)
{
    if (shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) return false;
    switch (taste) {
    case Qt::Key_Escape: MonthView1()->hide(); return true;
    case Qt::Key_F1:
        Module1::Hilfe_Kontext = 23;
        Module1::Hilfe_anzeigen(this);
        return true;
    case Qt::Key_F8: Maske_speichern(); return true;
    case Qt::Key_F9:
        if (!Datenbank::Nur_Lesezugriff()) Loeschen_Prueftermine();
        return true;
    case Qt::Key_F10: Pruefung_drucken(); return true;
    case Qt::Key_F11: Neue_Pruefung(); return true;
    case Qt::Key_F12: SB_Pruefung(); return true;
    default: return false;
    }
}

void frmPruefung::TextPruef_KeyDown(int i, int taste, Qt::KeyboardModifiers shift)
{
    switch (taste) {
    case Qt::Key_F4:
        if (datum_feld(i)) Maske_Datum(i);
        else if (i == 2) Pruefer::Auswahl_Pruefer(this, 14);
        else if (i == 3 || i == 7) F4_FensterPruef_Click(i == 3 ? 3 : 5);
        break;
    case Qt::Key_F10: break;   // printing is the list's and the combo's
    default: F_Tasten(taste, shift); break;
    }
}

void frmPruefung::ImageWVL_Click(int i)
{
    switch (i) {
    case 0: close(); return;
    case 1:
        if (Datenbank::Nur_Lesezugriff()) return;
        Maske_speichern();
        break;
    case 2:
        Module1::Hilfe_Kontext = 23;
        Module1::Hilfe_anzeigen(this);
        break;
    case 3: Pruefung_drucken(); break;
    case 4: Neue_Pruefung(); break;
    case 5:
        if (Datenbank::Nur_Lesezugriff()) return;
        Loeschen_Prueftermine();
        break;
    case 6: SB_Pruefung(); break;
    default: return;
    }
    Module1::Fehler_Zaehler = 0;
}

void frmPruefung::SB_Pruefung()
{
    if (!frmPruefung_Serienbrief::Starten) {
        Fensterregister::Nicht_enthalten(QStringLiteral("Serienbrief Prüfung laden"));
        return;
    }
    frmPruefung_Serienbrief::Brief brief;
    brief.az = az8();
    brief.nr = vorgang_.nr;
    brief.art = vorgang_.art.isEmpty() ? QChar() : vorgang_.art.at(0);
    brief.medium = aktuelle_nummer();
    brief.pruefung = Pruefung_Satz;
    frmPruefung_Serienbrief::Starten(brief, windowTitle());
}

void frmPruefung::Pruefung_drucken()
{
    const QString titel = QStringLiteral("Prüfungen drucken");
    if (!Fensterregister::Fabrik_zu(QStringLiteral("Druckvorschau"))) {
        Fensterregister::Nicht_enthalten(titel);
        return;
    }
    // While another job runs no sheet can be built: the preview open stays, and none is made.
    if (Module1::Lauf_abgelehnt(titel)) return;
    // A preview still open shows the case and sheet it was made for: it goes, and a new one is
    // made for this window's own case, whatever the case window has loaded since.
    QList<QPointer<QWidget>> offen;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("frmPreview")) offen << w;
        for (QWidget* v : w->findChildren<QWidget*>(QStringLiteral("frmPreview"))) offen << v;
    }
    for (const QPointer<QWidget>& v : offen) {
        if (!v) continue;
        if (auto* rahmen = qobject_cast<QMdiSubWindow*>(v->parentWidget())) delete rahmen;
        else delete v.data();
    }
    // The number as this window shows it, for the header; the preview reads the rows by the key
    // it gives back.
    Schluessel::Vorgang_AZ = Schluessel::AZ_anzeigen(vorgang_.az);
    Schluessel::Vorgang_Nr = vorgang_.nr;
    Schluessel::Vorgang_Nr_Anzeige = vorgang_.nr_anzeige;
    Schluessel::Vorgang_Amt = vorgang_.amt;
    Schluessel::Vorgang_SB = vorgang_.sb;
    Schluessel::Druckbild_Name = QStringLiteral("Prüfungen");
    QWidget* v = Fensterregister::Fenster_oder_Hinweis(QStringLiteral("Druckvorschau"), titel, this);
    if (!v) return;
    // In front of this window, which stays above the main window's work area: the preview
    // leaves that area for a window of its own beside this one.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(v->parentWidget())) {
        rahmen->setWidget(nullptr);
        delete rahmen;
        v->setParent(parentWidget(), Qt::Window);
        v->setAttribute(Qt::WA_DeleteOnClose);
    }
    v->show();
    v->raise();
    v->activateWindow();
}

void frmPruefung::F4_FensterPruef_Click(int i)
{
    switch (i) {
    case 0: case 1: case 4: case 6: case 9: case 10: case 11: Maske_Datum(i); break;
    case 2: Ueberpruefung::Auswahl_Pruefer(this, 2); break;
    case 3: WVLTyp::Auswahl_WVLTyp(this, 3); break;
    case 5: Maengel::Auswahl_Maengel(this, 7); break;
    default: break;
    }
}

void frmPruefung::Command1_Click()
{
    if (Feld(5).trimmed().isEmpty()) Feld_setzen(5, Command1()->text());
}

// ---- Type-ahead ----

void frmPruefung::TextPruef_Change(int i)
{
    QLineEdit* e = TextPruef(i);
    if (!e || Module1::Maske_fuellen || e->text().trimmed().isEmpty() || Module1::Auto_Texteingabe == 0) return;
    const int laenge = static_cast<int>(e->text().size());
    const QString muster = e->text().trimmed() + QLatin1Char('%');
    std::optional<QString> gefunden;
    Module1::Maske_fuellen = true;
    if (i == 2) {
        // A look-up record of its own: the window's inspection record stays as it is.
        Ueberpruefung::Satz_Ueberpruefung such;
        such.Pruefer = muster;
        if (Ueberpruefung::Suchen_Pruefer(such) && !Datenbank::Daten_Ende) gefunden = such.Pruefer.getrimmt();
    } else if (i == 3) {
        WVLTyp::Satz_WVLTyp such;
        such.WVLTyp = muster;
        if (WVLTyp::Suchen_WVLTyp(such) && !Datenbank::Daten_Ende) gefunden = such.WVLTyp.getrimmt();
    } else if (i == 7) {
        Katalog::Satz_Katalog such;
        such.Text = muster;
        if (Maengel::Suchen_Maengel(such) && !Datenbank::Daten_Ende) gefunden = such.Text.getrimmt();
    }
    if (gefunden && !gefunden->isEmpty()) e->setText(*gefunden);
    e->setFocus();
    Module1::Maske_fuellen = false;
    Module1::Text_markieren(e, laenge);
}

// ---- Typed dates ----

void frmPruefung::TextPruef_LostFocus(int i)
{
    if (im_verlassen_ || Feld(i).trimmed().isEmpty()) return;
    im_verlassen_ = true;
    const QString t = Module1::Datum_pruefen(Feld(i).trimmed(), beschriftung(i));
    Feld_setzen(i, t);
    if (!volles_datum(t)) Formular::Fokus_zurueck(TextPruef(i));
    im_verlassen_ = false;
}

void frmPruefung::ComboPruef_LostFocus()
{
    const QString text = ComboPruef()->currentText().trimmed();
    if (im_verlassen_ || text.isEmpty()) return;
    im_verlassen_ = true;
    const QString t = Module1::Datum_pruefen(text, beschriftung(1));
    ComboPruef()->setEditText(t);
    if (const auto d = volles_datum(t)) {
        // Only a new inspection date gets a next date: a stored one keeps its own.
        if (frist_ >= 1 && ComboPruef()->findText(t) < 0) naechste_berechnen(*d, frist_);
    } else {
        Formular::Fokus_zurueck(ComboPruef());
    }
    im_verlassen_ = false;
}

void frmPruefung::naechste_berechnen(const QDate& basis, int32_t frist)
{
    Feld_setzen(1, Ueberpruefung::Monate_addieren(basis, frist));
    basis_ = basis;
}

std::optional<QHash<int, QString>> frmPruefung::daten_pruefen(bool nur_kombination, bool nur_folgefelder)
{
    QHash<int, QString> voll;
    const QString k = ComboPruef()->currentText().trimmed();
    if (!nur_folgefelder && !k.isEmpty()) {
        const QString t = Module1::Datum_pruefen(k, beschriftung(1));
        if (!volles_datum(t)) {
            Formular::Fokus_geben(ComboPruef());
            return std::nullopt;
        }
        if (t != ComboPruef()->currentText()) voll.insert(0, t);
    }
    if (nur_kombination) return voll;
    for (int i : Datumsfelder) {
        if (nur_folgefelder && i != 4 && i != 9 && i != 10) continue;
        const QString f = Feld(i).trimmed();
        if (f.isEmpty()) continue;
        const QString t = Module1::Datum_pruefen(f, beschriftung(i));
        if (!volles_datum(t)) {
            Formular::Fokus_geben(TextPruef(i));
            return std::nullopt;
        }
        if (t != Feld(i)) voll.insert(i, t);
    }
    return voll;
}

void frmPruefung::felder_zeigen(const QHash<int, QString>& felder, std::optional<bool> haken)
{
    // Written as the program's own filling: no type-ahead, no leave rules.
    const bool fuellen = Module1::Maske_fuellen;
    Module1::Maske_fuellen = true;
    Liste_sperren_ = true;
    for (auto it = felder.cbegin(); it != felder.cend(); ++it) {
        if (it.key() == 0) ComboPruef()->setEditText(it.value());
        else Feld_setzen(it.key(), it.value());
    }
    if (haken) CheckNachPruef()->setChecked(*haken);
    Liste_sperren_ = false;
    Module1::Maske_fuellen = fuellen;
}

frmPruefung::Vor_ja frmPruefung::nach_ja_zeigen()
{
    Vor_ja vorher{{}, CheckNachPruef()->isChecked(), basis_};
    for (auto it = nach_ja_.felder.cbegin(); it != nach_ja_.felder.cend(); ++it)
        vorher.felder.insert(it.key(), it.key() == 0 ? ComboPruef()->currentText() : Feld(it.key()));
    felder_zeigen(nach_ja_.felder, nach_ja_.haken_aus ? std::optional<bool>(false) : std::nullopt);
    if (nach_ja_.basis) basis_ = nach_ja_.basis;
    nach_ja_ = {};
    return vorher;
}

void frmPruefung::vor_ja_zeigen(const Vor_ja& vorher)
{
    felder_zeigen(vorher.felder, vorher.haken);
    basis_ = vorher.basis;
}

// ---- Calendar ----

void frmPruefung::Maske_Datum(int index)
{
    QCalendarWidget* k = MonthView1();
    if (k->isVisible()) {
        k->hide();
        return;
    }
    QWidget* f = index == 0 ? static_cast<QWidget*>(ComboPruef()) : static_cast<QWidget*>(TextPruef(index));
    if (!f) return;
    kalender_feld_ = index;
    // Below the field, reaching left of it, kept inside the window.
    const QPoint unten = f->mapTo(this, QPoint(0, f->height()));
    const int links = std::clamp(unten.x() - Plattform::Pixel(1430), 0, std::max(0, width() - k->width()));
    const int oben = std::clamp(unten.y() + Plattform::Pixel(30), 0, std::max(0, height() - k->height()));
    k->move(links, oben);
    const auto d = index == 0 ? std::nullopt : Ueberpruefung::Datum_lesen(Feld(index).trimmed());
    k->setSelectedDate(d ? *d : QDate::currentDate());
    k->raise();
    k->show();
    k->setFocus();
}

void frmPruefung::MonthView1_DateClick(const QDate& datum)
{
    const QString t = datum.toString(QStringLiteral("dd.MM.yyyy"));
    MonthView1()->hide();
    if (kalender_feld_ != 0) {
        // A next date picked is the clerk's own, as a typed one is.
        if (kalender_feld_ == 1) basis_.reset();
        Feld_setzen(kalender_feld_, t);
        TextPruef(kalender_feld_)->setFocus();
        return;
    }
    // A new inspection: the fields cleared, the date in the combo, its next date computed.
    Maske_loeschen();
    ComboPruef()->setEditText(t);
    if (frist_ > 0 && ComboPruef()->findText(t) < 0) naechste_berechnen(datum, frist_);
    ComboPruef()->setFocus();
}
