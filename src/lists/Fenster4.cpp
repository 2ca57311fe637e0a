#include "lists/Fenster4.h"

#include "database/Datenbank.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <algorithm>
#include <array>

using Formular::Art;

namespace Module1 {

namespace {
// The rows a job has filled stay its own while another window works.
[[maybe_unused]] const bool ausgabe_bewahrt = Wert_bewahren(Ausgabe_Zeile_max);
} // namespace

void Auswahl_Werte_zuruecksetzen()
{
    Auswahl_Status = 0;
    Auswahl_Katalogart = 0;
    Auswahl_Schutz_Ziel = 0;
    Auswahl_Mehrfach = false;
    Vorgang_gewaehlt = false;
    Maske_fuellen = false;
    Suche_Seite = 0;
    Ausgabe_Zeile_max = 0;
    Spalten_Breiten.fill(0);
    Dateiauswahl_Pfad.clear();
    Dateiauswahl_Name.clear();
    Dateiauswahl_Verzeichnis.clear();
}

} // namespace Module1

namespace {

QPointer<Fenster4>& instanz()
{
    static QPointer<Fenster4> f;
    return f;
}

// Client area 10080 x 5520 twips (the designed 10170 x 5925 less frame and caption).
constexpr int Breite = 10080, Hoehe = 5520;
constexpr int Knopf_X = 8520, Knopf_B = 1440, Knopf_H = 420;
constexpr int knopf_y(int i) { return 120 + i * 480; }

const std::array<Formular::Steuerelement, 12> Layout = {{
    {Art::Textfeld, "Text1", -1, nullptr, 120, 120, 8280, 315},
    {Art::Schaltflaeche, "Command1", -1, nullptr, Knopf_X, knopf_y(0), Knopf_B, Knopf_H, "&Ok", "Filterkriterium auswählen"},
    {Art::Schaltflaeche, "Command2", -1, nullptr, Knopf_X, knopf_y(1), Knopf_B, Knopf_H, "&Abbrechen", "Maske verlassen"},
    {Art::Schaltflaeche, "Command3", -1, nullptr, Knopf_X, knopf_y(2), Knopf_B, Knopf_H, "&Drucken", "Filterkriterien ausdrucken"},
    {Art::Schaltflaeche, "Command5", -1, nullptr, Knopf_X, knopf_y(3), Knopf_B, Knopf_H, "Au&fsteigend", "aufsteigend sortieren"},
    {Art::Schaltflaeche, "Command6", -1, nullptr, Knopf_X, knopf_y(4), Knopf_B, Knopf_H, "A&bsteigend", "absteigend sortieren"},
    {Art::Schaltflaeche, "Command10", -1, nullptr, Knopf_X, knopf_y(5), Knopf_B, Knopf_H, "&Ändern"},
    {Art::Schaltflaeche, "Command4", -1, nullptr, Knopf_X, knopf_y(6), Knopf_B, Knopf_H, "&Neu", "Neuer Datensatz"},
    {Art::Schaltflaeche, "Command8", -1, nullptr, Knopf_X, knopf_y(7), Knopf_B, Knopf_H, "&Löschen"},
    {Art::Schaltflaeche, "Command9", -1, nullptr, Knopf_X, knopf_y(7) + 30, Knopf_B, Knopf_H, "&Vorgang", "Vorgang laden"},
    {Art::Beschriftung, "Label2", -1, nullptr, 120, 5025, 8280, 255, "Auswahl ohne stillgelegte"},
    {Art::Bild, "Picture1", -1, nullptr, 0, 5340, Breite, 180},
}};

QString Stillgelegt_Zusatz(int16_t seite)
{
    switch (seite) {
    case 2: return QStringLiteral(" Lagerbehälter-Anlagen !");
    case 3: return QStringLiteral(" Abfüll-Anlagen !");
    case 4: return QStringLiteral(" HBV-Anlagen !");
    case 5: return QStringLiteral(" Rohrleitung-Anlagen !");
    case 6: return QStringLiteral(" Abscheider-Anlagen !");
    default: return seite < 2 ? QStringLiteral(" Anlagen !") : QString();
    }
}

} // namespace

Fenster4* Fenster4::Instanz()
{
    if (!instanz()) instanz() = new Fenster4();
    return instanz();
}

Fenster4* Fenster4::geladen() { return instanz(); }

void Fenster4::Entladen()
{
    Module1::Maske_fuellen = false;
    if (Fenster4* f = instanz()) {
        instanz() = nullptr;
        f->hide();
        delete f;
    }
}

Fenster4::Fenster4() : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Fenster4"));
    setFixedSize(Plattform::Pixel(Breite), Plattform::Pixel(Hoehe));
    s_.aufbauen(this, Layout);

    grid_ = new Plattform::Tabelle(this);
    grid_->setObjectName(QStringLiteral("Grid1"));
    grid_->setGeometry(Plattform::Pixel(120), Plattform::Pixel(540), Plattform::Pixel(8280), Plattform::Pixel(4440));

    Command1()->setDefault(true);
    for (QPushButton* b : {Command1(), Command2(), Command3(), Command5(), Command6()}) b->installEventFilter(this);
    for (QPushButton* b : {Command2(), Command3(), Command4(), Command5(), Command6(), Command8(), Command9(), Command10()})
        b->setAutoDefault(false);
    Command4()->hide();
    Command8()->hide();
    Command9()->hide();
    Command10()->hide();
    Label2()->hide();
    Label2()->setAlignment(Qt::AlignCenter);
    QFont f = Label2()->font();
    f.setBold(true);
    Label2()->setFont(f);
    Picture1()->setAutoFillBackground(true);
    setTabOrder(Text1(), grid_);
    Text1()->installEventFilter(this);

    connect(Command1(), &QPushButton::clicked, this, &Fenster4::Command1_Click);
    connect(Command2(), &QPushButton::clicked, this, &Fenster4::Command2_Click);
    connect(Command3(), &QPushButton::clicked, this, &Fenster4::Command3_Click);
    connect(Command4(), &QPushButton::clicked, this, &Fenster4::Command4_Click);
    connect(Command5(), &QPushButton::clicked, this, &Fenster4::Command5_Click);
    connect(Command6(), &QPushButton::clicked, this, &Fenster4::Command6_Click);
    connect(Command8(), &QPushButton::clicked, this, &Fenster4::Command8_Click);
    connect(Command9(), &QPushButton::clicked, this, &Fenster4::Command9_Click);
    connect(Command10(), &QPushButton::clicked, this, &Fenster4::Command10_Click);
    connect(grid_, &Plattform::Tabelle::zelle_geklickt, this, &Fenster4::Grid1_Click);
    connect(grid_, &Plattform::Tabelle::zelle_doppelgeklickt, this, &Fenster4::Grid1_DblClick);
    connect(Text1(), &QLineEdit::textChanged, this, &Fenster4::Text1_Change);

    // Loading.
    setWindowTitle(QStringLiteral("Auswertungen "));
    Module1::Maske_fuellen = true;
    Form_Optionen();
}

Fenster4::~Fenster4()
{
    // A window unloaded by "&Abbrechen" is deleted later, perhaps while a new one is loaded.
    if (instanz() == this) {
        instanz() = nullptr;
        Module1::Maske_fuellen = false;
    }
}

QPushButton* Fenster4::knopf(const char* name) const { return s_.als<QPushButton>(QString::fromLatin1(name)); }
QLineEdit* Fenster4::Text1() const { return s_.als<QLineEdit>(QStringLiteral("Text1")); }
QLabel* Fenster4::Label2() const { return s_.als<QLabel>(QStringLiteral("Label2")); }
QWidget* Fenster4::Picture1() const { return s_.holen(QStringLiteral("Picture1")); }

// ---- public operations ----

void Fenster4::F_Tasten(int KeyCode, int Shift)
{
    if (KeyCode == 112 && Shift == 0) {
        Module1::Hilfe_Kontext = 18;
        Module1::Hilfe_anzeigen(this);
    }
}

void Fenster4::Form_Optionen()
{
    Module1::Thema_anwenden(this);
    QPalette bar = Picture1()->palette();
    bar.setColor(QPalette::Window, Plattform::Farbe(Module1::Farbe_Maske));
    Picture1()->setPalette(bar);

    Neue_Zeilen = false;
    if (Module1::Thema_Name.trimmed() != QLatin1String("Standard"))
        grid_->farben_setzen(Plattform::Farbe(Module1::Farbe_Combo), Plattform::Farbe(Module1::Farbe_Maske));

    const bool editor = Module1::Auswahl_Katalogart > 0;
    Command4()->setVisible(editor);
    Command8()->setVisible(editor);
    Command10()->setVisible(editor);
    // Only the editor stores what is typed, so only there the cells take input.
    grid_->bearbeitbar_setzen(editor);
    grid_->zeilennummern_setzen(!editor);

    QPalette rot = Label2()->palette();
    rot.setColor(QPalette::WindowText, Qt::red);
    Label2()->setPalette(rot);
    if (Module1::Suche_ohne_Stillgelegte == 1) {
        Label2()->setText(QStringLiteral("Auswahl ohne stillgelegte") + Stillgelegt_Zusatz(Module1::Suche_Seite));
        Label2()->show();
    } else {
        Label2()->hide();
    }
}

QString Fenster4::CursorPos(int Pos) const { return grid_->text(Gewaehlte_Zeile, Pos); }

int32_t Fenster4::PosPlus() { return ++Zeile; }

void Fenster4::SuchePos(int w)
{
    Suchspalte = w;
    Markierung_Zeile = 1;
    Markierung_Spalte = w;
}

void Fenster4::FensterBeschriftung(int Pos, const QString& wert, int laenge, const QString& Zusatz)
{
    Q_UNUSED(Zusatz);
    if (Pos < 0) return;
    grid_->spalten_setzen(Pos);
    grid_->kopf_setzen(Pos, wert.trimmed());
    if (Pos < static_cast<int>(Module1::Spalten_Breiten.size())) Module1::Spalten_Breiten[static_cast<size_t>(Pos)] = static_cast<int16_t>(laenge);
    grid_->spaltenbreite_setzen(Pos, laenge);
}

void Fenster4::FensterInhalt(int Pos, const QString& wert, int CType, int Ausrichtung, int MaxLen)
{
    FensterInhalt(Pos, QString(wert), CType, Ausrichtung, MaxLen);
}

void Fenster4::FensterInhalt(int Pos, QString&& wert, int CType, int Ausrichtung, int MaxLen)
{
    if (Pos < 0 || Zeile < 1) return;
    if (Zeile > Module1::Ausgabe_Zeile_max) {
        Module1::Ausgabe_Zeile_max = Zeile;
        grid_->zeilen_setzen(Zeile);
    }
    // Only trailing blanks go; the whole text stays even when a smaller input length follows.
    qsizetype n = wert.size();
    while (n > 0 && wert.at(n - 1) == QLatin1Char(' ')) --n;
    if (n < wert.size()) wert.truncate(n);
    grid_->text_setzen(Zeile, Pos, std::move(wert));
    if (CType >= 0) grid_->zellart_setzen(Zeile, Pos, CType == 10 ? Plattform::Zellart::Haken : Plattform::Zellart::Text);
    if (Ausrichtung >= 0) grid_->ausrichtung_setzen(Zeile, Pos, Ausrichtung);
    if (MaxLen >= 0) grid_->max_laenge_setzen(Zeile, Pos, MaxLen);
}

void Fenster4::FensterUeberSchrift(QWidget* fenster, const QString& titel)
{
    const QString t = titel.trimmed();
    setWindowTitle(t.isEmpty() && fenster ? fenster->windowTitle() : t);
    grid_->leeren();
    grid_->fuellen_beginnen();
    Zeile = 1;
    Module1::Ausgabe_Zeile_max = 1;
    Datenbank::Zeilen_Zaehler = 1;
    Datenbank::Daten_Ende = 0;
    Module1::Spalten_Breiten.fill(0);
}

void Fenster4::Anzeigen()
{
    grid_->fuellen_beenden();
    grid_->spalten_an_text_anpassen();
    // A list's "current row 0" is the grid's row pointer, no choice: before the user moves the
    // cursor it stands on the first row, which Enter at once takes.
    if (grid_->aktive_zeile() < 1) grid_->aktive_zelle_setzen(1, Suchspalte > 0 ? Suchspalte : 1);
    Module1::Dialog_ausfuehren(this);
}

// ---- events ----

void Fenster4::showEvent(QShowEvent* e)
{
    // A restore from the task bar is a show from the window system: the rows, what was typed and
    // what the list knows was changed stay as they are.
    if (e->spontaneous()) {
        QDialog::showEvent(e);
        return;
    }
    grid_->fuellen_beenden();
    // The editor's rows as filled: what the clerk changes is read against them.
    stand_.clear();
    abgelehnt_.clear();
    if (Module1::Auswahl_Katalogart > 0)
        for (int z = 1; z <= grid_->zeilen(); ++z) Stand_merken(z);
    QDialog::showEvent(e);
}

bool Fenster4::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const int shift = (k->modifiers() & Qt::ShiftModifier ? 1 : 0) | (k->modifiers() & Qt::ControlModifier ? 2 : 0)
                          | (k->modifiers() & Qt::AltModifier ? 4 : 0);
        if (o == Text1()) {
            // The arrows in the search box move the cursor through the list, so that a row is
            // taken by keyboard alone; F1 there does nothing.
            const int schritt = k->key() == Qt::Key_Down ? 1 : k->key() == Qt::Key_Up ? -1 : 0;
            if (schritt != 0 && shift == 0) {
                const int zeile = std::clamp(grid_->aktive_zeile() + schritt, 1, std::max(1, grid_->zeilen()));
                Zeile = zeile;
                Zeile_markieren(zeile, Suchspalte >= 0 ? Suchspalte : grid_->aktive_spalte());
                return true;
            }
            return QDialog::eventFilter(o, e);
        }
        if (k->key() == Qt::Key_F1) {
            F_Tasten(112, shift);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void Fenster4::Zeile_markieren(int zeile, int spalte)
{
    grid_->markieren(zeile, spalte);
    Markierung_Zeile = zeile;
    Markierung_Spalte = spalte;
}

void Fenster4::Grid1_Click(int zeile, int spalte)
{
    if (zeile == 0) Spalte_sortieren(spalte, true);
    Zeile_markieren(zeile, spalte);
    Suchspalte = grid_->aktive_spalte();
}

void Fenster4::Grid1_DblClick(int zeile, int spalte)
{
    if (zeile == 0) {
        Spalte_sortieren(spalte, false);
        Zeile_markieren(zeile, spalte);
        return;
    }
    Zeile_markieren(zeile, spalte);
    // A typed row not saved yet is saved first, as "&Ok" does; one that cannot be saved stays
    // in the list with the save's message instead of being taken unsaved.
    if (Module1::Auswahl_Katalogart > 0 && grid_->text(zeile, 0).trimmed() == QLatin1String("neu")) {
        Neue_Zeilen = true;
        if (F4_Fenster_speichern() != -1) return;
    }
    if (!Zeile_nehmen(!Module1::Auswahl_Mehrfach)) return;
    if (Module1::Auswahl_Schutz_Ziel > 0) {
        const QString t = grid_->text(Gewaehlte_Zeile, 2).trimmed();
        grid_->text_setzen(Gewaehlte_Zeile, 2, (t.isEmpty() || t == QLatin1String("0")) ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

void Fenster4::Text1_Change()
{
    // Names are stored with "´" for an apostrophe; a typed apostrophe finds them.
    QString gesucht = Text1()->text();
    gesucht.replace(QLatin1Char('\''), QChar(0x00B4));
    const int z = grid_->suchen(Suchspalte, gesucht);
    if (z <= 0) return;
    Zeile = z;
    Zeile_markieren(z, Suchspalte);
}

int Fenster4::Sortierspalte() const
{
    const QRect block = grid_->auswahl_block();
    return block.isNull() ? grid_->aktive_spalte() : block.left();
}

void Fenster4::Spalte_sortieren(int spalte, bool aufsteigend)
{
    grid_->sortieren(spalte, aufsteigend);
    // The clerk types what the list is now ordered by.
    if (spalte >= 0) Suchspalte = spalte;
    Text1()->clear();
    Text1()->setFocus();
}

void Fenster4::Command5_Click() { Spalte_sortieren(Sortierspalte(), true); }

void Fenster4::Command6_Click() { Spalte_sortieren(Sortierspalte(), false); }

bool Fenster4::Zeile_nehmen(bool schliessen)
{
    if (schliessen && !Aenderungen_vor_dem_Nehmen()) return false;
    Gewaehlte_Zeile = grid_->aktive_zeile();
    Module1::Auswahl_Status = 1;
    if (schliessen) hide();
    return true;
}

void Fenster4::Command1_Click()
{
    // Enter's move on to the next row after a confirmed cell chose nothing: the row typed in
    // is the row the clerk means, and it is the active row again while the questions stand.
    grid_->gemeinte_zeile_aktivieren();
    if (F4_Fenster_speichern() != -1) return;
    // The typing over stored rows is stored before the ticked rows are read.
    if (!Aenderungen_vor_dem_Nehmen()) return;
    if (Module1::Auswahl_Schutz_Ziel > 0 && Module1::Schutz_Liste_laden) Module1::Schutz_Liste_laden(Module1::Auswahl_Schutz_Ziel);
    if (grid_->aktive_zeile() <= 0) {
        Module1::Meldung_anzeigen(QStringLiteral("Bitte durch Doppelklick ein Filterkriterium auswählen \n oder über Abbrechen beenden !"),
                                  64, QStringLiteral("Auswahl Filterkriterium"));
        return;
    }
    Zeile_nehmen(true);
}

void Fenster4::Command9_Click()
{
    grid_->gemeinte_zeile_aktivieren();
    if (grid_->aktive_zeile() < 1) {
        Module1::Meldung_anzeigen(QStringLiteral("Bitte durch Doppelklick ein Filterkriterium auswählen \n oder über Abbrechen beenden !"),
                                  64, QStringLiteral("Auswahl Filterkriterium"));
        return;
    }
    // The changes of the case shown are settled first; the list stays open while they stand.
    if (Module1::Vorgang_Speicherfrage && !Module1::Vorgang_Speicherfrage()) return;
    Module1::Vorgang_gewaehlt = true;
    if (!Zeile_nehmen(true)) Module1::Vorgang_gewaehlt = false;
}

void Fenster4::Command2_Click()
{
    Module1::Auswahl_Status = 2;
    // Unloads: the next use loads the window anew.
    Module1::Maske_fuellen = false;
    if (instanz() == this) instanz() = nullptr;
    hide();
    deleteLater();
}

void Fenster4::reject() { Command2_Click(); }

void Fenster4::closeEvent(QCloseEvent* e)
{
    // The close box counts as "&Abbrechen", so that no earlier status 1 is read as a choice.
    e->ignore();
    Command2_Click();
}

void Fenster4::Command3_Click()
{
    QPrinter drucker(QPrinter::HighResolution);
    Plattform::Drucker_einrichten(drucker);
    grid_->drucken(drucker, windowTitle());
}
