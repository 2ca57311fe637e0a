#include "app/ZEL.h"
#include "platform/Bildschirm.h"

#include "database/Datenbank.h"
#include "database/Registerverbindung.h"
#include "frame/Einstellungen.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "app/frmAbout.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace {

QPointer<ZEL>& hauptfenster()
{
    static QPointer<ZEL> z;
    return z;
}

const QString Titel = QStringLiteral("Veltrana ");

// The built-in background of the main window: a vertical gradient with the program's name,
// drawn straight into the workspace at its size. Each line is one colour, so it is filled line
// by line as plain colour, not worked out per pixel, and no picture is made and scaled first:
// it is painted on the clerk's clock at every start.
void eingebautes_Bild_malen(QPainter& p, const QRect& flaeche, const QRect& bereich)
{
    const QColor oben(0x2f, 0x5d, 0x7c), unten(0x9c, 0xc3, 0xd5);
    const int h = std::max(1, flaeche.height() - 1);
    const int bis = std::min(bereich.bottom(), flaeche.bottom());
    for (int y = std::max(bereich.top(), flaeche.top()); y <= bis; ++y) {
        const double t = static_cast<double>(y - flaeche.top()) / h;
        auto mischen = [t](int a, int b) { return static_cast<int>(a + (b - a) * t + 0.5); };
        p.fillRect(QRect(bereich.left(), y, bereich.width(), 1),
                   QColor(mischen(oben.red(), unten.red()), mischen(oben.green(), unten.green()), mischen(oben.blue(), unten.blue())));
    }
    // The name at the size it has on a 1200 x 800 picture that fills the workspace.
    const double massstab = std::max(flaeche.width() / 1200.0, flaeche.height() / 800.0);
    p.setPen(QColor(255, 255, 255, 60));
    QFont f = p.font();
    f.setPointSizeF(std::max(1.0, 72.0 * massstab));
    f.setBold(true);
    p.setFont(f);
    p.drawText(flaeche, Qt::AlignCenter, QStringLiteral("Veltrana"));
}

} // namespace

namespace {
// The workspace draws its picture scaled to fill it, centred, instead of tiling it.
class Arbeitsbereich : public QMdiArea {
public:
    using QMdiArea::QMdiArea;
    // Runs once, when the events that follow the first paint are served.
    void nach_erstem_bild(std::function<void()> f) { nach_erstem_bild_ = std::move(f); }

    // A null picture: the built-in background.
    void bild(const QPixmap& pm)
    {
        bild_ = pm;
        eingebaut_ = pm.isNull();
        viewport()->update();
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (nach_erstem_bild_) QTimer::singleShot(0, this, std::exchange(nach_erstem_bild_, {}));
        if (eingebaut_) {
            QPainter p(viewport());
            eingebautes_Bild_malen(p, viewport()->rect(), e->rect());
            return;
        }
        if (bild_.isNull()) {
            QMdiArea::paintEvent(e);
            return;
        }
        QPainter p(viewport());
        const QSize ziel = bild_.size().scaled(viewport()->size(), Qt::KeepAspectRatioByExpanding);
        const QRect r(QPoint((viewport()->width() - ziel.width()) / 2, (viewport()->height() - ziel.height()) / 2), ziel);
        p.drawPixmap(r, bild_);
    }

private:
    QPixmap bild_;
    bool eingebaut_ = false;
    std::function<void()> nach_erstem_bild_;
};
} // namespace

ZEL::ZEL(const QString& befehlszeile, QWidget* parent)
    : QMainWindow(parent), befehlszeile_(befehlszeile), mdi_(new Arbeitsbereich(this))
{
    hauptfenster() = this;
    Fensterregister::Hauptfenster = this;
    Fensterregister::Zeigen = [](const QString& name) -> QWidget* {
        ZEL* z = ZEL::instanz();
        return z ? z->Fenster_zeigen(name) : nullptr;
    };
    Fensterregister::Register_verlassen = [](QWidget* ausser) {
        ZEL* z = ZEL::instanz();
        return z ? z->Register_verlassen(ausser) : true;
    };
    setCentralWidget(mdi_);
    setWindowIcon(Fensterregister::Programmsymbol());
    mdi_->setBackground(Plattform::Farbe(Plattform::Farbe_Arbeitsbereich));
    // A window that closes hands the keyboard back to the one used before it (the case window
    // under its preview), not to the oldest window of the work area.
    mdi_->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // A window reaching past the work area's edge can be scrolled to.
    mdi_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdi_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    menues_anlegen();
}

ZEL* ZEL::instanz() { return hauptfenster(); }

QList<QAction*> ZEL::eintraege(QMenu* menue, const QStringList& beschriftungen, void (ZEL::*handler)(int16_t))
{
    QList<QAction*> liste;
    for (int i = 0; i < beschriftungen.size(); ++i) {
        QAction* a = nullptr;
        if (beschriftungen[i] == QLatin1String("-")) {
            a = menue->addSeparator();
        } else {
            a = menue->addAction(beschriftungen[i]);
            connect(a, &QAction::triggered, this, [this, handler, i] { (this->*handler)(static_cast<int16_t>(i)); });
        }
        a->setObjectName(QStringLiteral("%1(%2)").arg(menue->objectName()).arg(i));
        liste.append(a);
    }
    return liste;
}

void ZEL::menues_anlegen()
{
    const QStringList titel = {QStringLiteral("&Datei"), QStringLiteral("&Extras"), QStringLiteral("&Hilfe")};
    const QStringList namen = {QStringLiteral("Menü11"), QStringLiteral("Menü12"), QStringLiteral("Menü13")};
    for (int i = 0; i < titel.size(); ++i) {
        QMenu* m = menuBar()->addMenu(titel[i]);
        m->menuAction()->setObjectName(QStringLiteral("Menü1(%1)").arg(i));
        m->setObjectName(namen[i]);
        menue1_.append(m);
    }
    menue11_ = eintraege(menue1_[0],
                         {QStringLiteral("&Vorgänge"), QStringLiteral("&Wiedervorlage"), QStringLiteral("&Statistik"),
                          QStringLiteral("-"), QStringLiteral("&Beenden")},
                         &ZEL::Menue11_Click);
    menue12_ = eintraege(menue1_[1], {QStringLiteral("&Optionen"), QStringLiteral("-"), QStringLiteral("&Datenbank")},
                         &ZEL::Menue12_Click);

    // "&Internet" carries the sub-menu; build the Hilfe menu by hand around it.
    QMenu* hilfe = menue1_[2];
    menue13_ = eintraege(hilfe, {QStringLiteral("&Hilfethemen"), QStringLiteral("&Protokoll"), QStringLiteral("-")},
                         &ZEL::Menue13_Click);
    auto* internet = new QMenu(QStringLiteral("&Internet"), hilfe);
    internet->setObjectName(QStringLiteral("Menü131"));
    hilfe->addMenu(internet);
    internet->menuAction()->setObjectName(QStringLiteral("Menü13(3)"));
    menue13_.append(internet->menuAction());
    menue131_ = eintraege(internet, {QStringLiteral("&Morvik")}, &ZEL::Menue131_Click);
    QAction* trenner = hilfe->addSeparator();
    trenner->setObjectName(QStringLiteral("Menü13(4)"));
    menue13_.append(trenner);
    QAction* info = hilfe->addAction(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("Menü13(5)"));
    connect(info, &QAction::triggered, this, [this] { Menue13_Click(5); });
    menue13_.append(info);
}

void ZEL::bild_setzen(const QString& pfad)
{
    if (pfad.isEmpty()) {
        static_cast<Arbeitsbereich*>(mdi_)->bild(QPixmap());
        return;
    }
    const QPixmap pm(pfad);
    if (pm.isNull()) return;
    static_cast<Arbeitsbereich*>(mdi_)->bild(pm);
}

void ZEL::starten()
{
    using namespace Module1;
    // A file that may not grow is then a refusal with its reason, not the program's end.
    Plattform::Dateigrenze_als_Fehler();
    setWindowTitle(Titel);
    Laufwerk = QStringLiteral("C:\\");
    Kommandozeile_lesen(befehlszeile_);
    Pfade_festlegen();

    Thema_Name = QStringLiteral("Standard");
    Farbe_Maske = Plattform::Farbe_Schaltflaeche;
    Farbe_Combo = 0xFFFFFF;
    Farbe_Font = 0;
    Farbe_Reiter = -1;
    bild_setzen(QString());
    Hauptfenster_Bild_setzen = [this](const QString& pfad) { bild_setzen(pfad); };

    // A settings file that is there is read before the window is shown, as its theme may give the
    // window its picture; a first start has none and makes it after the first paint, with its note.
    einstellungen_gelesen_ = false;
    if (QFileInfo(INI_Pfad()).isFile()) einstellungen_lesen();

    // The connection and all that needs it come after the first paint: the window needs none of it,
    // and the clerk sees it the sooner. Nothing the clerk does reaches the database before (every
    // menu finishes the start first); a window that is never painted (started hidden) still gets
    // its connection a moment later.
    start_offen_ = true;
    static_cast<Arbeitsbereich*>(mdi_)->nach_erstem_bild([this] { Start_beenden(); });
    QTimer::singleShot(1000, this, [this] { Start_beenden(); });

    // Without a window manager a maximise request does nothing; start at the screen's size then.
    if (QScreen* bildschirm = screen()) setGeometry(bildschirm->availableGeometry());
    showMaximized();
}

void ZEL::einstellungen_lesen()
{
    einstellungen_gelesen_ = true;
    Module1::Verzeichnisse_anlegen();
    Module1::INI_lesen();
    Module1::Thema_laden();
}

void ZEL::Start_beenden()
{
    if (!start_offen_) return;
    start_offen_ = false;
    if (!einstellungen_gelesen_) einstellungen_lesen();
    // The start-up goes on whatever the connection's outcome; the menus read DB_verbunden and say
    // why it failed. Only a database the command line names (a first start: no settings file
    // named one) is made new where its file is missing. The file the settings file names is the
    // register of earlier starts: missing (a share not yet mounted), it is no connection, never
    // a new, empty register that the day's cases would go into.
    Datenbank::Registerwechsel start;
    start.anlegen = !Module1::DB_Name_aus_INI;
    Datenbank::Register_wechseln(start, satz_);
    // Once, here: the database and why it is not connected, and where the clerk mends it.
    const QString ohne = Datenbank::Keine_Verbindung_Text();
    if (!ohne.isEmpty()) Module1::Meldung_anzeigen(ohne, 48, QStringLiteral("DB Error"), 0);
}

QWidget* ZEL::Fenster_zeigen(const QString& name)
{
    Start_beenden();
    QPointer<QWidget>& w = offen_[name];
    if (!w) {
        const auto f = Fensterregister::Fabrik_zu(name);
        if (!f) {
            Fensterregister::Nicht_enthalten(windowTitle());
            return nullptr;
        }
        w = f(this);
        if (!w) return nullptr;
        w->setAttribute(Qt::WA_DeleteOnClose);
        // A window opened from a window of its own (the inspection window's preview) is one of
        // its own beside it, made so at once: a frame in the work area, made and shown only to be
        // taken away again, would cost the opening as much as laying out a page.
        const QWidget* oeffner = Fensterregister::Oeffner;
        if (oeffner && oeffner->window() != this && !qobject_cast<QDialog*>(w.data())) {
            w->setParent(oeffner->window()->parentWidget(), Qt::Window);
        } else if (!qobject_cast<QDialog*>(w.data())) {
            // The windows place their controls in fixed positions: open them at their own size.
            const QSize inhalt = w->size().expandedTo(w->minimumSize());
            QMdiSubWindow* sub = mdi_->addSubWindow(w);
            sub->setAttribute(Qt::WA_DeleteOnClose);
            // The work area hands the keyboard to the window used before, even a minimised one:
            // once the closing is done, a window the clerk can see takes it instead.
            connect(sub, &QObject::destroyed, this, [this] { QTimer::singleShot(0, this, [this] { sichtbares_aktivieren(); }); });
            sub->show();
            sub->resize(inhalt + (sub->size() - w->size()));
            im_arbeitsbereich(sub);
        }
    }
    if (QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
        sub->show();
        mdi_->setActiveSubWindow(sub);
    }
    w->show();
    w->raise();
    // In front of every window of the program (a maximised report window too), with the keyboard.
    w->window()->raise();
    w->activateWindow();
    return w;
}

void ZEL::sichtbares_aktivieren()
{
    const QMdiSubWindow* aktiv = mdi_->activeSubWindow();
    if (aktiv && aktiv->isVisible() && !aktiv->isMinimized()) return;
    // The window used last among those not minimised.
    const QList<QMdiSubWindow*> liste = mdi_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (auto it = liste.crbegin(); it != liste.crend(); ++it)
        if ((*it)->isVisible() && !(*it)->isMinimized()) {
            mdi_->setActiveSubWindow(*it);
            return;
        }
}

void ZEL::im_arbeitsbereich(QMdiSubWindow* sub) const
{
    // The work area places a new frame beside the others, if need be below its lower edge: the
    // frame is moved up and left, and shrunk, until all of it can be seen.
    const QRect platz = mdi_->viewport()->rect();
    if (platz.isEmpty()) return;
    // A window held lower than its contents scrolls them; its frame grows by the scroll bar's
    // width where the work area has the room (the window's scroll area sees to that).
    const QSize groesse = sub->size().boundedTo(platz.size()).expandedTo(sub->minimumSize());
    if (groesse != sub->size()) sub->resize(groesse);
    const QRect r = Plattform::Im_Platz(sub->geometry(), platz);
    if (r.topLeft() != sub->pos()) sub->move(r.topLeft());
}

void ZEL::Menue11_Click(int16_t index)
{
    Start_beenden();
    if (index <= 2 && !Datenbank::DB_verbunden) {
        // The reason the connection failed (a folder, a file that is no database) comes with it.
        const QString grund = Datenbank::DB_Verbindungsfehler;
        Module1::Meldung_anzeigen(QStringLiteral("Bitte erstellen Sie zunächst eine gültige Datenbankverknüpfung !")
                                      + (grund.isEmpty() ? QString() : QStringLiteral("\n\n") + grund),
                                  64, QStringLiteral("DB Error"), 0);
        return;
    }
    switch (index) {
    case 0: Fenster_zeigen(QStringLiteral("Vorgaenge")); break;
    case 1: Fenster_zeigen(QStringLiteral("Wiedervorlage")); break;
    case 2: Fenster_zeigen(QStringLiteral("Statistik")); break;
    // Closing the normal way lets windows with unsaved changes ask first.
    case 4: close(); break;
    default: break;
    }
}

void ZEL::Menue12_Click(int16_t index)
{
    Start_beenden();
    if (index == 0) {
        Fenster_zeigen(QStringLiteral("Optionen"));
    } else if (index == 2) {
        if (Datenbank::Nur_Lesezugriff()) return;
        Fenster_zeigen(QStringLiteral("DBOptionen"));
    }
}

void ZEL::Menue13_Click(int16_t index)
{
    Start_beenden();
    using namespace Module1;
    switch (index) {
    case 0:
        Hilfe_Kontext = 1;
        Hilfe_anzeigen(this);
        break;
    case 1: {
        // Without an office folder the desktop's editor for text files opens the protocol.
        bool geoeffnet = false;
        if (Pfad_Office.trimmed().isEmpty()) {
            geoeffnet = Plattform::Url_oeffnen(QUrl::fromLocalFile(Pfad_Protokoll).toString());
        } else {
            Pfad_Word = Pfad_Office + Plattform::Textverarbeitung_Programmname();
            geoeffnet = Programm_starten(Pfad_Word, Pfad_Protokoll);
        }
        if (!geoeffnet) Meldung_anzeigen(QStringLiteral("Kein Texteditor gefunden !"), 64, windowTitle(), 0);
        break;
    }
    case 5: {
        frmAbout* info = frmAbout::Instanz();
        info->show();
        info->raise();
        info->activateWindow();
        break;
    }
    default: break;
    }
}

void ZEL::Menue131_Click(int16_t)
{
    using namespace Module1;
    if (Pfad_Browser.trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Kein Internet Explorer gefunden !"), 64, windowTitle(), 0);
        return;
    }
    if (Standard_URL.trimmed().isEmpty()) Standard_URL = Hersteller_URL;
    Pfad_Datei = Pfad_Browser + QLatin1Char(' ') + Standard_URL;
    // Program and address travel as separate arguments, never as one shell line.
    const qint64 pid = Plattform::Programm_starten(Pfad_Browser, {Standard_URL});
    if (pid == 0) {
        Meldung_anzeigen(QStringLiteral("Kein Internet Explorer gefunden !"), 64, windowTitle(), 0);
        return;
    }
    Programm_Task = static_cast<int32_t>(pid);
}

void ZEL::keyPressEvent(QKeyEvent* e)
{
    // F1 on the main window itself opens the overview; a window of the workspace that passes a
    // key on keeps its own help or none.
    QWidget* fokus = QApplication::focusWidget();
    const bool im_fenster = fokus && fokus != this && mdi_->isAncestorOf(fokus) && fokus != mdi_->viewport() && fokus != mdi_;
    if (e->key() == Qt::Key_F1 && e->modifiers() == Qt::NoModifier && !im_fenster) {
        Module1::Hilfe_Kontext = 1;
        Module1::Hilfe_anzeigen(this);
        return;
    }
    QMainWindow::keyPressEvent(e);
}

void ZEL::closeEvent(QCloseEvent* e)
{
    mdi_->closeAllSubWindows();
    if (!mdi_->subWindowList().isEmpty()) {
        e->ignore();
        return;
    }
    if (!Module1::Alle_Fenster_entladen(this)) {
        e->ignore();
        return;
    }
    e->accept();
}
