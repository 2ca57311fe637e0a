#include "printing/frmPreview.h"
#include "platform/Bildschirm.h"

#include "database/Schluessel.h"
#include "frame/Balken.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "printing/Arbeitsmappe.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt_Druck.h"
#include "printing/Drucker.h"
#include "printing/frmDrucker.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionGraphicsItem>
#include <QTimer>
#include <algorithm>
#include <array>

using Formular::Art;

namespace {

QPointer<frmPreview>& instanz()
{
    static QPointer<frmPreview> f;
    return f;
}

const QString Titel = QStringLiteral("Druckvorschau ");

const std::array<Formular::Steuerelement, 8> Layout = {{
    {Art::Beschriftung, "Label1", 0, nullptr, 600, 240, 4935, 255},
    {Art::Beschriftung, "Label1", 2, nullptr, 600, 600, 1335, 255, "Aktenzeichen:"},
    {Art::Beschriftung, "Label1", 1, nullptr, 2040, 600, 3615, 255},
    {Art::Beschriftung, "ComboCaption", -1, nullptr, 8040, 120, 1935, 255, "Anlagearten:"},
    {Art::Kombinationsfeld, "Combo1", -1, nullptr, 8040, 360, 3375, 315},
    {Art::Schaltflaeche, "Command1", 1, nullptr, 1560, 6720, 1215, 550, "Drucken", "Auswertung ausdrucken"},
    {Art::Schaltflaeche, "Command1", 2, nullptr, 3120, 6720, 1215, 550, "Excel", "Aufruf Excel (mit Datenübernahme)"},
    {Art::Schaltflaeche, "Command1", 0, nullptr, 9360, 6720, 1215, 550, "Abbrechen", "Maske verlassen"},
}};

constexpr int Breite = 11730, Hoehe = 7410;
constexpr int Vorschau_Links = 360, Vorschau_Oben = 960, Vorschau_Breite = 10935, Vorschau_Hoehe = 5535;
constexpr int Knopf_Oben = 6720;
const QColor Petrol(0, 128, 128);
// The help topic of this window.
constexpr int Hilfe_Thema = 25;
// A sheet longer than this shows the progress window while its pages are made.
constexpr int Lange_Blattzeilen = 3000;

int px(int twips) { return Plattform::Pixel(twips); }

void fett(QLabel* l, double punkte)
{
    QFont f = l->font();
    f.setBold(true);
    f.setPointSizeF(punkte);
    l->setFont(f);
}

// What a page of the preview shows, painted from the sheet's layout each time the page is in
// view. The preview records blank pages only: opening a sheet of hundreds of pages costs its
// layout, not the painting of every page before the first is seen.
class Seiteninhalt : public QGraphicsItem {
public:
    Seiteninhalt(std::weak_ptr<const Datenblatt::Seitenfolge> folge, int seite, const QRectF& papier, const QPointF& ecke, QGraphicsItem* blatt)
        : QGraphicsItem(blatt), folge_(std::move(folge)), seite_(seite), papier_(papier), ecke_(ecke)
    {
        setFlag(ItemUsesExtendedStyleOption);
    }
    QRectF boundingRect() const override { return papier_; }
    void paint(QPainter* p, const QStyleOptionGraphicsItem* o, QWidget*) override
    {
        // A sheet being built anew has no pages yet: nothing is painted from the one it replaces.
        const auto folge = folge_.lock();
        if (!folge) return;
        p->save();
        p->setClipRect(papier_ & o->exposedRect, Qt::IntersectClip);
        p->translate(ecke_);
        p->setTransform(folge->einheiten(), true);
        folge->malen(*p, seite_);
        p->restore();
    }

private:
    std::weak_ptr<const Datenblatt::Seitenfolge> folge_;
    int seite_;
    QRectF papier_;
    QPointF ecke_;
};

} // namespace

frmPreview* frmPreview::Instanz() { return instanz(); }

bool frmPreview::Im_Lauf_abgelehnt() { return Module1::Lauf_abgelehnt(Titel + Schluessel::Druckbild_Name.trimmed()); }

frmPreview::frmPreview(QWidget* parent) : QWidget(parent), drucker_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    instanz() = this;
    setObjectName(QStringLiteral("frmPreview"));
    // The opener: the work-area frame of the window that opened the preview, or that window itself.
    for (QWidget* w = Fensterregister::Oeffner; w; w = w->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(w) || w->isWindow()) {
            oeffner_ = w;
            break;
        }
    s_.aufbauen(this, Layout);
    fett(Label1(0), 8.25);
    fett(Label1(2), 8.25);
    fett(Label1(1), 9.75);
    fett(ComboCaption(), 8.25);
    Combo1()->setInsertPolicy(QComboBox::NoInsert);

    vorschau_ = new QPrintPreviewWidget(drucker_.get(), this);
    vorschau_->setObjectName(QStringLiteral("GridPreview"));
    vorschau_->setGeometry(px(Vorschau_Links), px(Vorschau_Oben), px(Vorschau_Breite), px(Vorschau_Hoehe));
    // The pages one under the other, as wide as the preview: readable without zooming. Set before
    // any page is made, so that each sheet's pages are fitted once, as they are made.
    vorschau_->setViewMode(QPrintPreviewWidget::SinglePageView);
    vorschau_->fitToWidth();
    connect(vorschau_, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* p) {
        Datenblatt::Drucker_einrichten(blatt_, *p);
        // The preview records the whole paper, the sheet inside its margins as on paper: a page
        // with margins would get them washed over, a translucent fill across the page in view
        // each time it is painted, where nothing is drawn.
        p->setFullPage(true);
        // The pages are laid out here and recorded blank; seiten_anhaengen gives each its
        // content, painted when it is in view.
        seiten_ = std::make_shared<const Datenblatt::Seitenfolge>(blatt_, *p);
        QPainter maler;
        if (!maler.begin(p)) return;
        for (int n = 2; n <= seiten_->anzahl(); ++n)
            if (!p->newPage()) break;
        maler.end();
    });
    // However the preview came to make its pages anew, each gets its content.
    connect(vorschau_, &QPrintPreviewWidget::previewChanged, this, &frmPreview::seiten_anhaengen);

    for (int i = 0; i < 3; ++i) connect(Command1(i), &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    // A pick from the list builds the sheet; typing into the box does not. The box would take
    // its text for a pick whenever it loses the focus (a click on a button, the window closing)
    // and build the sheet again: only the list picks.
    QObject::disconnect(Combo1()->lineEdit(), &QLineEdit::editingFinished, Combo1(), nullptr);
    connect(Combo1(), &QComboBox::activated, this, [this] { Combo1_Click(); });
    resize(px(Breite), px(Hoehe));

    // Loading: the case handed over is kept here, so that later changes of the shared values
    // (another window, a run) never turn this preview to another case.
    fall_.AZ = Schluessel::Vorgang_AZ;
    fall_.Nr = Schluessel::Vorgang_Nr;
    fall_.Nr_Anzeige = Schluessel::Vorgang_Nr_Anzeige;
    fall_.Amt = Schluessel::Vorgang_Amt;
    fall_.SB = Schluessel::Vorgang_SB;
    Form_Optionen();
    Combo_laden();
    Load_Preview(Schluessel::Druckbild_Name);
}

frmPreview::~frmPreview()
{
    if (instanz() == this) instanz() = nullptr;
    // The preview paints through the printer and the sheet, which go with this object: it goes
    // first, and nothing is built while the controls go.
    delete vorschau_;
    vorschau_ = nullptr;
    Combo1()->disconnect(this);
}

QLabel* frmPreview::Label1(int index) const { return s_.als<QLabel>(QStringLiteral("Label1"), index); }
QLabel* frmPreview::ComboCaption() const { return s_.als<QLabel>(QStringLiteral("ComboCaption")); }
QComboBox* frmPreview::Combo1() const { return s_.als<QComboBox>(QStringLiteral("Combo1")); }
QPushButton* frmPreview::Command1(int index) const { return s_.als<QPushButton>(QStringLiteral("Command1"), index); }

void frmPreview::Form_Optionen()
{
    setWindowTitle(Titel);
    setWindowIcon(Fensterregister::Programmsymbol());
    Module1::Thema_anwenden(this);
    QPalette p = Label1(1)->palette();
    p.setColor(QPalette::WindowText, Petrol);
    Label1(1)->setPalette(p);
    if (auto* sicht = vorschau_->findChild<QGraphicsView*>()) sicht->setBackgroundBrush(Plattform::Farbe(Module1::Farbe_Maske));
}

void frmPreview::Combo_laden()
{
    Combo1()->clear();
    Combo1()->addItems(Datenblaetter::Namen());
    // Only the text is set: this is no choice, and builds nothing.
    Combo1()->setCurrentIndex(-1);
    Combo1()->setEditText(Schluessel::Druckbild_Name);
}

void frmPreview::Load_Preview(const QString& name)
{
    const QString n = name.trimmed();
    if (!Datenblaetter::Namen().contains(n)) return;
    bauen(n);
}

void frmPreview::bauen(const QString& name)
{
    // While another job runs, the sheet is not built: its progress window is the job's.
    const Module1::Lauf lauf(Titel + name, this);
    if (lauf.abgelehnt()) return;
    Datenblatt::Beschriftungen b;
    // The pages shown paint from the sheet, which is now built anew.
    seiten_.reset();
    {
        // One job: a row it cannot read is named once, the same message for further rows goes
        // to the protocol and the end says how often it came.
        Module1::Lauf lauf(this);
        Plattform::Sanduhr sanduhr;
        if (!Datenblaetter::Bauen(name, fall_, blatt_, b)) return;
    }
    Label1(0)->setText(b.amt_sb);
    Label1(1)->setText(b.aktenzeichen);
    // Laying out and painting thousands of rows takes a while: the progress window says so.
    const bool lang = blatt_.zeilen() > Lange_Blattzeilen;
    if (lang) {
        Module1::Balken_oeffnen(1, Titel + name);
        if (Balken* balken = Balken::offen()) {
            balken->setWindowTitle(Titel + name);
            balken->Label1(1)->setText(QStringLiteral("Seiten werden aufgebaut !  Bitte warten ... ") + QString::number(blatt_.zeilen())
                                       + QStringLiteral(" Zeilen"));
            // The layout runs in one piece: Esc would reach it only at its end.
            balken->Label1(2)->clear();
            balken->repaint();
        }
    }
    vorschau_->updatePreview();
    seiten_anhaengen();
    if (lang) Module1::Balken_schliessen();
    oben_zeigen();
}

void frmPreview::seiten_anhaengen()
{
    auto* sicht = vorschau_->findChild<QGraphicsView*>();
    if (!sicht || !seiten_) return;
    // The preview's pages in their order, one under the other.
    QList<QGraphicsItem*> seiten;
    for (QGraphicsItem* i : sicht->scene()->items())
        if (!i->parentItem()) seiten << i;
    std::sort(seiten.begin(), seiten.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) {
        return a->pos().y() != b->pos().y() ? a->pos().y() < b->pos().y() : a->pos().x() < b->pos().x();
    });
    const int res = drucker_->resolution();
    const QRectF papier(QPointF(), drucker_->pageLayout().fullRectPixels(res).size());
    const QPointF ecke = drucker_->pageLayout().paintRectPixels(res).topLeft();
    for (int n = 0; n < seiten.size(); ++n) {
        if (!seiten[n]->childItems().isEmpty()) continue;
        // A page is painted straight into the view: a cache image of it would be allocated,
        // cleared and copied again at each first look.
        seiten[n]->setCacheMode(QGraphicsItem::NoCache);
        new Seiteninhalt(seiten_, n + 1, papier, ecke, seiten[n]);
    }
}

void frmPreview::Druckbild_Betreiberdaten() { bauen(QStringLiteral("Betreiberdaten")); }
void frmPreview::Druckbild_Lagerbehaelter() { bauen(QStringLiteral("Lagerbehälter")); }
void frmPreview::Druckbild_Pruefungen() { bauen(QStringLiteral("Prüfungen")); }
void frmPreview::Druckbild_Abfuellplaetze() { bauen(QStringLiteral("Abfüllplätze")); }
void frmPreview::Druckbild_Abscheider() { bauen(QStringLiteral("Abscheider")); }
void frmPreview::Druckbild_HBVAnlagen() { bauen(QStringLiteral("HBV-Anlagen")); }
void frmPreview::Druckbild_JGSAnlagen() { bauen(QStringLiteral("JGS-Anlagen")); }
void frmPreview::Druckbild_Rohrleitungen() { bauen(QStringLiteral("Rohrleitungen")); }

int frmPreview::Seitenzahl() const
{
    QPrinter p(QPrinter::HighResolution);
    Datenblatt::Drucker_einrichten(blatt_, p);
    return static_cast<int>(Datenblatt::Seiten(blatt_, p).size());
}

void frmPreview::Combo1_Click()
{
    Schluessel::Druckbild_Name = Combo1()->currentText();
    Load_Preview(Schluessel::Druckbild_Name);
}

void frmPreview::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Closing the window closes its frame in the main window's work area.
        Fensterregister::Schliessen(this);
        return;
    case 1: Drucken(); return;
    case 2: Excel(); return;
    default: return;
    }
}

void frmPreview::Drucken()
{
    frmDrucker::Instanz()->Anzeigen();
    if (!Drucker::Druck_bestaetigt) {
        frmDrucker::Entladen();
        return;
    }
    int von = 1, bis = 0;
    if (Drucker::Druck_Seite_von + Drucker::Druck_Seite_bis > 0) {
        const int seiten = Seitenzahl();
        if (Drucker::Druck_Seite_bis == 0) Drucker::Druck_Seite_bis = static_cast<int16_t>(std::min(seiten, 32767));
        von = Drucker::Druck_Seite_von == 0 ? 1 : Drucker::Druck_Seite_von;
        bis = Drucker::Druck_Seite_bis;
        // A range that holds no page of the sheet would print blank pages.
        if (von > bis || von > seiten) {
            frmDrucker::Entladen();
            const QString vorhanden = seiten == 1 ? QStringLiteral("nur die Seite 1") : QStringLiteral("die Seiten 1 bis %1").arg(seiten);
            Module1::Meldung_anzeigen(QStringLiteral("Der Seitenbereich %1 bis %2 ist ungültig: das Datenblatt hat %3 !").arg(von).arg(bis).arg(vorhanden),
                                      64, windowTitle());
            return;
        }
    }
    bool ok = true;
    // Each copy is a print job of its own.
    for (int i = 0; i < Drucker::Druck_Anzahl && ok; ++i) {
        QPrinter drucker(QPrinter::HighResolution);
        Datenblatt::Drucker_einrichten(blatt_, drucker);
        Drucker::Einrichten(drucker);
        ok = Datenblatt::Malen(blatt_, drucker, von, bis);
    }
    frmDrucker::Entladen();
    if (!ok) Module1::Meldung_anzeigen(QStringLiteral("Drucken fehlgeschlagen !"), 64, windowTitle());
}

void frmPreview::Excel()
{
    Exportdatei = QDir(Module1::Pfad_Auswertungen).filePath(QStringLiteral("Excel/") + blatt_.job);
    bool ok = false;
    {
        Plattform::Sanduhr sanduhr;
        std::vector<double> breiten;
        for (int s = 1; s <= blatt_.spalten(); ++s) breiten.push_back(blatt_.breite(s));
        // Rows fitted to their text keep their height (twips to points); the others keep the
        // spreadsheet's own.
        std::vector<double> hoehen;
        for (int z = 1; z <= blatt_.zeilen(); ++z) hoehen.push_back(blatt_.hoehe(z) / 20.0);
        ok = Arbeitsmappe::Speichern(Exportdatei + QStringLiteral(".xlsx"), QStringLiteral("Mappe1"), blatt_.zeilen(), blatt_.spalten(),
                                     [this](int z, int s) {
                                         const Datenblatt::Zelle& c = blatt_.zelle(z + 1, s + 1);
                                         using A = Arbeitsmappe::Ausrichtung;
                                         const A a = c.ausrichtung == Datenblatt::Ausrichtung::Rechts  ? A::Rechts
                                                     : c.ausrichtung == Datenblatt::Ausrichtung::Mitte ? A::Mitte
                                                                                                       : A::Standard;
                                         return Arbeitsmappe::Zelle{c.text, false, c.fett, c.silber, a, c.mehrzeilig};
                                     },
                                     breiten, hoehen);
    }
    if (!ok) {
        Module1::Meldung_anzeigen(Arbeitsmappe::Fehlermeldung(), 64, windowTitle());
        return;
    }
    QString datei = Exportdatei;
    if (!Module1::Excel_oeffnen(datei))
        Module1::Meldung_anzeigen(QStringLiteral("Die Datei ") + QDir::toNativeSeparators(datei) + QStringLiteral(" konnte nicht geöffnet werden !"), 64,
                                  windowTitle());
}

void frmPreview::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier) {
        Module1::Hilfe_Kontext = Hilfe_Thema;
        Module1::Hilfe_anzeigen(this);
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmPreview::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (gezeigt_) return;
    gezeigt_ = true;
    // Once the work area has given the frame its size; the pages, laid out anew for the
    // preview's width, are shown from the top of the first.
    QTimer::singleShot(0, this, [this] {
        zentrieren();
        oben_zeigen();
    });
}

void frmPreview::oben_zeigen()
{
    // Fitting to a new width keeps the view's centre; the clerk starts reading at the top.
    if (auto* sicht = vorschau_->findChild<QGraphicsView*>()) sicht->verticalScrollBar()->setValue(sicht->verticalScrollBar()->minimum());
}

void frmPreview::zentrieren()
{
    if (!oeffner_) return;
    // Centred on the opener, kept inside the work area (or the screen).
    QWidget* rahmen = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : window();
    // A window of its own is placed on the screen, whatever window it belongs to.
    QWidget* bereich = rahmen->isWindow() ? nullptr : rahmen->parentWidget();
    const QRect platz = bereich ? bereich->rect() : (screen() ? screen()->availableGeometry() : QRect());
    const QPoint global = oeffner_->mapToGlobal(oeffner_->rect().center());
    const QPoint mitte = bereich ? bereich->mapFromGlobal(global) : global;
    QRect r(QPoint(), rahmen->frameGeometry().size());
    r.moveCenter(mitte);
    rahmen->move(Plattform::Im_Platz(r, platz).topLeft());
}

void frmPreview::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // A preview in a window of its own hands the keyboard back to the window that opened it
    // (the inspection window), not to the main window under both.
    if (e->isAccepted() && isWindow() && oeffner_ && oeffner_->isVisible()) {
        oeffner_->window()->raise();
        oeffner_->window()->activateWindow();
    }
}

void frmPreview::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The preview takes what the window gains; the buttons stay under it.
    const int unten = height() - px(Hoehe - Knopf_Oben);
    vorschau_->setGeometry(px(Vorschau_Links), px(Vorschau_Oben), std::max(px(2000), width() - px(Breite - Vorschau_Breite)),
                           std::max(px(1000), unten - px(Knopf_Oben - Vorschau_Oben - Vorschau_Hoehe) - px(Vorschau_Oben)));
    for (int i = 0; i < 3; ++i) Command1(i)->move(Command1(i)->x(), unten);
}
