#include "printing/Druckfenster.h"

#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "follow_up/SerienBrief.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Arbeitsmappe.h"
#include "printing/Drucker.h"
#include "printing/frmChart.h"
#include "printing/frmDrucker.h"
#include "statistics/Statistik_Werte.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QWindow>
#include <array>
#include <cmath>

using Formular::Art;

namespace {

QPointer<Druckfenster>& instanz()
{
    static QPointer<Druckfenster> f;
    return f;
}

const QString Gesamt = QStringLiteral("Gesamt");

const std::array<Formular::Steuerelement, 8> Layout = {{
    {Art::Beschriftung, "Label1", 0, nullptr, 120, 60, 14000, 420, ""},
    {Art::Beschriftung, "Info", -1, nullptr, 120, 2760, 6000, 285, "Anzahl Sätze"},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 120, 0, 1440, 420, "Abbrechen", "Maske verlassen"},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 1680, 0, 1440, 420, "Drucken", "Auswertung ausdrucken"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 3240, 0, 1440, 420, "Winword", "Aufruf Winword (Serienbrief Funktion)"},
    {Art::Schaltflaeche, "Command1", 3, nullptr, 4800, 0, 1440, 420, "Excel", "Aufruf Excel (mit Datenübernahme)"},
    {Art::Schaltflaeche, "Command1", 4, nullptr, 6360, 0, 1440, 420, "Access", "Aufruf Access (Tabellenimport)"},
    {Art::Schaltflaeche, "Grafik", -1, nullptr, 7920, 0, 1440, 420, "Grafik"},
}};

constexpr int Grid0_oben = 540, Grid0_hoehe = 2160, Grid_oben = 3060, Breite = 14000;

int twips_zu_pixel(int twips) { return Plattform::Pixel(twips); }

// Keeps the longer text of a column: the one its width is fitted to.
void laenger_merken(std::vector<QString>& laengste, int spalte, const QString& text)
{
    if (spalte < 0) return;
    if (static_cast<int>(laengste.size()) <= spalte) laengste.resize(static_cast<size_t>(spalte) + 1);
    QString& l = laengste[static_cast<size_t>(spalte)];
    if (text.size() > l.size()) l = text;
}

// A program of the office folder, or empty when it is not there.
QString office_programm(const QString& name)
{
    if (Module1::Pfad_Office.trimmed().isEmpty()) return {};
    const QString pfad = QDir(Module1::Pfad_Office).filePath(name);
    return QFileInfo(pfad).isFile() ? pfad : QString();
}

} // namespace

Druckfenster* Druckfenster::Instanz()
{
    if (!instanz()) instanz() = new Druckfenster();
    return instanz();
}

bool Druckfenster::geladen() { return !instanz().isNull(); }

void Druckfenster::Entladen()
{
    if (Druckfenster* f = instanz()) {
        // From the clerk while a job fills the report: a close, which asks the job to stop first
        // and is carried out after its end.
        if (Module1::Fremd_im_Lauf()) {
            f->close();
            if (f->isVisible()) return;
        }
        instanz() = nullptr;
        f->hide();
        f->deleteLater();
    }
}

Druckfenster::Druckfenster() : QWidget(Fensterregister::Hauptfenster, Qt::Window)
{
    setObjectName(QStringLiteral("Druckfenster"));
    s_.aufbauen(this, Layout);
    QFont titel(QStringLiteral("Arial"));
    titel.setPointSize(12);
    titel.setBold(true);
    titel.setUnderline(true);
    Label1()->setFont(titel);

    grid0_ = new Plattform::Tabelle(this);
    grid0_->setObjectName(QStringLiteral("Grid0"));
    grid0_->horizontalHeader()->hide();
    grid0_->setWordWrap(true);
    grid0_->setSelectionMode(QAbstractItemView::NoSelection);
    grid0_->setFocusPolicy(Qt::NoFocus);
    grid0_->leeren();
    grid0_->zeilen_setzen(0);
    grid0_->spalten_setzen(2);
    grid0_->spaltenbreite_setzen(0, 0);
    grid0_->setGeometry(twips_zu_pixel(120), twips_zu_pixel(Grid0_oben), twips_zu_pixel(Breite), twips_zu_pixel(Grid0_hoehe));

    grid_ = new Plattform::Tabelle(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->spaltenbreite_setzen(0, 0);
    // A taller screen gets a taller result grid, where the window then still fits on it.
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const int hoehe = bildschirm && twips_zu_pixel(Grid_oben + 6200 + 720 + 600) <= bildschirm->availableGeometry().height() ? 6200 : 4230;
    grid_->setGeometry(twips_zu_pixel(120), twips_zu_pixel(Grid_oben), twips_zu_pixel(Breite), twips_zu_pixel(hoehe));
    const int knopf_oben = Grid_oben + hoehe + 120;
    for (int i = 0; i < 5; ++i) Command1(i)->move(Command1(i)->x(), twips_zu_pixel(knopf_oben));
    Grafik()->move(Grafik()->x(), twips_zu_pixel(knopf_oben));
    resize(twips_zu_pixel(Breite + 240), twips_zu_pixel(knopf_oben + 600));

    for (int i = 0; i < 5; ++i) connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    connect(Grafik(), &QPushButton::clicked, this, [this] { Grafik_Click(); });
    connect(grid_, &Plattform::Tabelle::zelle_geklickt, this, &Druckfenster::Grid_Click);
    connect(grid_, &Plattform::Tabelle::zelle_doppelgeklickt, this, &Druckfenster::Grid_DblClick);

    // Loading.
    Form_Optionen();
    setWindowTitle(QStringLiteral("Auswertungen "));
    setWindowIcon(Fensterregister::Programmsymbol());
    Grafik()->setVisible(Statistik::Statistik_Anzeige == 0);
    // A window of its own beside the main window, not held above it: a case opened from the list
    // comes to the front in the main window. That is undone only before the first showing.
    create();
    if (QWindow* w = windowHandle()) w->setTransientParent(nullptr);
}

Druckfenster::~Druckfenster()
{
    if (instanz() == this) instanz() = nullptr;
}

QLabel* Druckfenster::Label1() const { return s_.als<QLabel>(QStringLiteral("Label1"), 0); }
QLabel* Druckfenster::Info() const { return s_.als<QLabel>(QStringLiteral("Info")); }
QPushButton* Druckfenster::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }
QPushButton* Druckfenster::Grafik() const { return s_.als<QPushButton>(QStringLiteral("Grafik")); }

void Druckfenster::Form_Optionen()
{
    Module1::Thema_anwenden(this);
    grid0_->farben_setzen(Plattform::Farbe(Module1::Farbe_Maske), Plattform::Farbe(Module1::Farbe_Maske));
    grid_->farben_setzen(Plattform::Farbe(Module1::Farbe_Combo), Plattform::Farbe(Module1::Farbe_Maske));
    Command1(2)->setEnabled(!office_programm(Plattform::Textverarbeitung_Programmname()).isEmpty());
    // The workbook is written here and opened by the desktop where no spreadsheet program is set.
    Command1(3)->setEnabled(true);
    Command1(4)->setEnabled(!office_programm(Plattform::Datenbank_Programmname()).isEmpty());
}

// ---- Filling ----

void Druckfenster::Drucken_Beschriftung(int16_t position, const QString& text, int16_t breite, int)
{
    // A record list of the statistics has up to 18 columns; the shared widths keep the first 10.
    if (position < 1 || position > 30) return;
    grid_->spalten_setzen(position);
    grid_->kopf_setzen(position, text.trimmed());
    if (position < static_cast<int>(Module1::Spalten_Breiten.size())) Module1::Spalten_Breiten[static_cast<size_t>(position)] = breite;
    grid_->spaltenbreite_setzen(position, breite);
    laenger_merken(laengste_, position, text.trimmed());
}

void Druckfenster::Drucken_UeberSchrift(QWidget* fenster, const QString& titel)
{
    // Closing the report while the job fills it asks the job to stop first: the rows after the
    // close would otherwise start a new window without title or headings.
    Module1::Ausgabefenster(this);
    const QString t = titel.trimmed();
    Label1()->setText(t.isEmpty() && fenster ? fenster->windowTitle() : t);
    grid_->leeren();
    grid_->spaltenbreite_setzen(0, 0);
    Module1::Ausgabe_Zeile = 1;
    Module1::Ausgabe_Zeile_max = 1;
    Datenbank::Zeilen_Zaehler = 1;
    Datenbank::Daten_Ende = 0;
    Module1::Spalten_Breiten.fill(0);
    Grafik()->setVisible(Statistik::Statistik_Anzeige == 0);
    laengste_.clear();
    zeilen_je_reihe_ = 1;
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
}

void Druckfenster::Drucken_Inhalt(int16_t spalte, int16_t zellart, const QString& text)
{
    // Column 0 is hidden: a run keeps each row's case key there, which moves with its row.
    if (spalte < 0) return;
    if (Module1::Ausgabe_Zeile > Module1::Ausgabe_Zeile_max) Module1::Ausgabe_Zeile_max = Module1::Ausgabe_Zeile;
    if (grid_->zeilen() < Module1::Ausgabe_Zeile_max) grid_->zeilen_setzen(Module1::Ausgabe_Zeile_max);
    if (grid_->spalten() < spalte) grid_->spalten_setzen(spalte);
    // The cell type decides how the column sorts.
    const Plattform::Spaltentyp typ = zellart == 0   ? Plattform::Spaltentyp::Datum
                                      : zellart == 3 ? Plattform::Spaltentyp::Zahl
                                                     : Plattform::Spaltentyp::Text;
    grid_->spaltentyp_setzen(spalte, typ);
    if (zellart == 3) grid_->ausrichtung_setzen(Module1::Ausgabe_Zeile, spalte, 1);
    const QString t = text.trimmed();
    grid_->text_setzen(Module1::Ausgabe_Zeile, spalte, t);
    if (!t.contains(QLatin1Char('\n'))) {
        laenger_merken(laengste_, spalte, t);
        return;
    }
    // A cell of several lines (a site with its street) makes every row as high as its lines,
    // so that no row shows only its first line.
    const QStringList zeilen = t.split(QLatin1Char('\n'));
    for (const QString& z : zeilen) laenger_merken(laengste_, spalte, z);
    if (zeilen.size() > zeilen_je_reihe_) {
        zeilen_je_reihe_ = static_cast<int>(zeilen.size());
        grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().lineSpacing() * zeilen_je_reihe_ + 6);
    }
}

void Druckfenster::Spalten_einpassen()
{
    const QFontMetrics fm = grid_->fontMetrics();
    const QFontMetrics fm_kopf = grid_->horizontalHeader()->fontMetrics();
    int belegt = 0;
    for (int s = 0; s <= grid_->spalten(); ++s) belegt += grid_->isColumnHidden(s) ? 0 : grid_->columnWidth(s);
    const int platz = grid_->viewport()->width();
    for (int s = 1; s <= grid_->spalten() && s < static_cast<int>(laengste_.size()); ++s) {
        const int noetig = std::max(fm.horizontalAdvance(laengste_[static_cast<size_t>(s)]), fm_kopf.horizontalAdvance(grid_->text(0, s))) + 12;
        const int mehr = noetig - grid_->columnWidth(s);
        if (mehr <= 0 || belegt + mehr > platz) continue;
        grid_->setColumnWidth(s, noetig);
        belegt += mehr;
    }
}

// ---- Criteria header ----

void Kopfzeile_schreiben(Druckfenster* f, int zeile, int spalte, int ausrichtung, const QString& text, int breite)
{
    if (zeile < 0 || spalte < 0) return;
    Plattform::Tabelle* g = f->grid0_;
    // Flex rows and columns count from 0; the grid's data cells from 1.
    f->kopfzeilen_ = zeile + 1;
    g->zeilen_setzen(zeile + 1);
    if (g->spalten() < spalte + 1) g->spalten_setzen(spalte + 1);
    g->text_setzen(zeile + 1, spalte + 1, text.trimmed());
    g->ausrichtung_setzen(zeile + 1, spalte + 1, ausrichtung == 0 ? 0 : ausrichtung);
    g->verticalHeader()->resizeSection(zeile, twips_zu_pixel(480));
    g->setColumnWidth(spalte + 1, twips_zu_pixel(breite));
}

int Druckfenster::Kopfzeilen() const { return kopfzeilen_; }

std::vector<std::pair<QString, QString>> Druckfenster::Kriterien() const
{
    std::vector<std::pair<QString, QString>> v;
    for (int z = 1; z <= kopfzeilen_; ++z) v.emplace_back(grid0_->text(z, 1), grid0_->text(z, 2));
    return v;
}

namespace Drucker {
void Kopfzeile_setzen(int16_t zeile, int16_t spalte, int16_t ausrichtung, const QString& text, int16_t breite)
{
    Kopfzeile_schreiben(Druckfenster::Instanz(), zeile, spalte, ausrichtung, text, breite);
}
} // namespace Drucker

// ---- Printing ----

bool Druckfenster::drucken_auf(int kopien, const QPrinter* wahl)
{
    Plattform::Druckkopf kopf;
    kopf.titel = Label1()->text();
    for (const auto& [bezeichnung, wert] : Kriterien())
        if (!bezeichnung.trimmed().isEmpty()) kopf.kriterien.emplace_back(bezeichnung.trimmed(), wert.trimmed());
    kopf.rand_oben = 720;
    kopf.rand_unten = 720;
    kopf.rand_links = 1250;
    kopf.rand_rechts = 720;
    return Drucker::Liste_drucken(this, *grid_, kopf, kopien, [wahl](QPrinter& drucker) {
        Drucker::Einrichten(drucker);
        if (wahl) {
            Drucker::Wahl_uebernehmen(drucker, *wahl);
        } else if (Drucker::Druck_Seite_von > 0 || Drucker::Druck_Seite_bis > 0) {
            // The pages chosen in the printer choice; an open end prints to the last page.
            const int von = std::max<int>(1, Drucker::Druck_Seite_von);
            const int bis = Drucker::Druck_Seite_bis > 0 ? std::max<int>(von, Drucker::Druck_Seite_bis) : 9999;
            drucker.setPrintRange(QPrinter::PageRange);
            drucker.setFromTo(von, bis);
        }
    });
}

void Druckfenster::Drucken() { drucken_auf(std::max<int>(1, Drucker::Druck_Anzahl)); }

// ---- Buttons ----

void Druckfenster::Command1_Click(int index)
{
    switch (index) {
    case 0: Entladen(); return;
    case 1:
        if (Module1::Thema_Name != QLatin1String("Standard")) {
            frmDrucker::Instanz()->Anzeigen();
            if (Drucker::Druck_bestaetigt) Drucken();
            frmDrucker::Entladen();
        } else {
            QPrinter drucker(QPrinter::HighResolution);
            Drucker::Einrichten(drucker);
            int kopien = 1;
            if (!Drucker::Druckdialog_zeigen(drucker, kopien)) return;
            Drucker::Druck_Anzahl = static_cast<int16_t>(kopien <= 0 ? 1 : std::min(kopien, 99));
            // The printer, orientation, paper and pages chosen in the dialog reach the print.
            drucken_auf(Drucker::Druck_Anzahl, &drucker);
        }
        return;
    case 2: Serienbrief(); return;
    case 3: Excel_Export(); return;
    case 4: {
        const QString programm = office_programm(Plattform::Datenbank_Programmname());
        if (programm.isEmpty() || Plattform::Programm_starten(programm, {}) == 0)
            Module1::Meldung_anzeigen(QStringLiteral("Das Datenbankprogramm konnte nicht gestartet werden !"), 64, windowTitle());
        return;
    }
    default: return;
    }
}

void Druckfenster::Serienbrief() { SerienBrief::Serienbrief_starten(windowTitle()); }

void Druckfenster::Excel_Export()
{
    bool ok = false;
    QString name = Module1::Pfad_Auswertungen + QStringLiteral("/Excel/WVL");
    {
        Plattform::Sanduhr sanduhr;
        ok = Arbeitsmappe::Tabelle_speichern(*grid_, name + QStringLiteral(".xlsx"), QStringLiteral("Mappe1"));
    }
    if (!ok) {
        Module1::Meldung_anzeigen(Arbeitsmappe::Fehlermeldung(), 64, windowTitle());
        return;
    }
    const QString datei = name + QStringLiteral(".xlsx");
    if (!Module1::Excel_oeffnen(name))
        Module1::Meldung_anzeigen(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(datei)
                                      + QStringLiteral(" konnte nicht geöffnet werden !"),
                                  64, windowTitle());
}

// ---- Sorting and opening a case ----

void Druckfenster::Sortieren(int spalte, bool aufsteigend)
{
    if (spalte < 1 || spalte > grid_->spalten()) return;
    // The total row stays last: it is taken out, the rest sorted, and it is put back.
    int n = grid_->zeilen();
    std::vector<QString> gesamt;
    std::vector<int> ausrichtung;
    if (n > 1 && grid_->text(n, 1).trimmed() == Gesamt) {
        for (int s = 0; s <= grid_->spalten(); ++s) {
            gesamt.push_back(grid_->text(n, s));
            ausrichtung.push_back(grid_->modell()->ausrichtung(n, s));
        }
        grid_->zeilen_setzen(n - 1);
    }
    grid_->sortieren(spalte, aufsteigend);
    if (!gesamt.empty()) {
        grid_->zeilen_setzen(n);
        for (int s = 0; s <= grid_->spalten(); ++s) {
            grid_->text_setzen(n, s, gesamt[static_cast<size_t>(s)]);
            if (ausrichtung[static_cast<size_t>(s)] >= 0) grid_->ausrichtung_setzen(n, s, ausrichtung[static_cast<size_t>(s)]);
        }
    }
}

void Druckfenster::Grid_Click(int zeile, int spalte)
{
    if (zeile == 0) Sortieren(spalte, true);
}

void Druckfenster::Grid_DblClick(int zeile, int spalte)
{
    if (zeile >= 1 && Statistik::Statistik_Anzeige == 1) {
        qlonglong az = 0;
        qlonglong nr = 0;
        // The case is opened by the key a run stored in the hidden first column, never read back
        // from the file number as the list shows it; a list without that key is read from its
        // first column, file number "/" case number.
        if (const auto schluessel = Schluessel::Aktenzeichen_lesen(grid_->text(zeile, 0))) {
            az = schluessel->AZ.toLongLong();
            nr = schluessel->NR;
        } else {
            const QString text = grid_->text(zeile, 1);
            const qsizetype trenner = text.indexOf(QLatin1Char('/'));
            if (trenner >= 0) {
                az = static_cast<qlonglong>(Module1::Zahl_Anfang(text.left(trenner)));
                nr = static_cast<qlonglong>(Module1::Zahl_Anfang(text.mid(trenner + 1, 10)));
            }
        }
        if (az > 0) {
            grid_->aktive_zelle_setzen(zeile, spalte);
            Vorgaenge* v = qobject_cast<Vorgaenge*>(Fensterregister::Fenster_zeigen(QStringLiteral("Vorgaenge")));
            if (!v) v = Vorgaenge::Instanz();
            if (!v) {
                v = new Vorgaenge;
                v->setAttribute(Qt::WA_DeleteOnClose);
            }
            // The key travels with the load: the header changes only once the case shown is settled.
            v->Laden_Vorgaenge({Schluessel::AZ_formatieren(QString::number(az)), static_cast<int32_t>(nr)});
            v->show();
            v->raise();
            return;
        }
    }
    Sortieren(spalte, false);
}

void Druckfenster::Grafik_Click()
{
    frmChart* c = frmChart::Instanz();
    c->Grafikladen(this, Statistik::Grafik_Art);
    // The chart takes the whole screen, as the report it shows. The window takes the screen's
    // size before it shows, so that its chart is laid out at the size it settles at, not at its
    // own size first.
    if (!c->isVisible()) {
        c->winId();
        const QScreen* s = c->screen();
        const QWindow* w = c->windowHandle();
        if (s && w) c->resize(s->availableSize().shrunkBy(w->frameMargins()));
    }
    c->showMaximized();
    c->raise();
}

void Druckfenster::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A larger window (maximised) gives its room to the grids: both as wide as the window, the
    // result grid down to the buttons, which stay under it.
    const int rand = twips_zu_pixel(120);
    const int breite = std::max(twips_zu_pixel(Breite), width() - 2 * rand);
    grid0_->resize(breite, grid0_->height());
    const int knopf_oben = std::max(grid_->y() + twips_zu_pixel(1000), height() - Command1(0)->height() - twips_zu_pixel(180));
    grid_->resize(breite, knopf_oben - rand - grid_->y());
    for (int i = 0; i < 5; ++i) Command1(i)->move(Command1(i)->x(), knopf_oben);
    Grafik()->move(Grafik()->x(), knopf_oben);
    Spalten_einpassen();
}

void Druckfenster::keyPressEvent(QKeyEvent* e)
{
    QWidget* fokus = focusWidget();
    bool knopf = false;
    for (int i = 0; i < 5; ++i) knopf = knopf || fokus == Command1(i);
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier && knopf) {
        Module1::Hilfe_Kontext = 5;
        Module1::Hilfe_anzeigen(this);
        return;
    }
    QWidget::keyPressEvent(e);
}
