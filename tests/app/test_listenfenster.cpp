// The program's list windows as a clerk uses them, each opened the clerk's way on a list long
// enough to scroll: a double click (two presses through the window system, which makes the
// second one a double click) on a row far down takes that row, although its first click may
// scroll the row away from under the pointer; and the row numbers the grid shows stand whole.
// Which lists a window has that take a row on a double click comes from the window's own
// controls: each of them must be driven here.
#include "app/ZEL.h"
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Fensterregister.h"
#include "inspections/frmPruefung.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "statistics/Statistik_Werte.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QPointer>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QWindow>

namespace {

// Rows 1 to Zeilen in each list; the row taken is far down, out of sight when the list opens.
constexpr int Zeilen = 60;
constexpr int Ziel = 55;

// The lists of a window that take a row on a double click, by the window's object name and
// the list's: every one of them is driven by a case below.
const QStringList Gefahren = {"Fenster4/Grid1", "frmFileList/File1", "frmFileList/Dir1", "Wiedervorlage/Grid", "Druckfenster/Grid"};

// The program's window a list stands in: a top-level window of its own, or the content of its
// frame in the main window's work area.
QWidget* fenster_von(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p->parentWidget())) return p;
    return w->window();
}

QString name_von(QAbstractItemView* liste) { return fenster_von(liste)->objectName() + QLatin1Char('/') + liste->objectName(); }

// Whether a window's code has connected to an object's signal (QObject asks this of itself only).
struct Verbindungen : QObject {
    static bool verbunden(const QObject* o, const QMetaMethod& signal)
    {
        const auto frage = &Verbindungen::isSignalConnected;
        return (o->*frage)(signal);
    }
};

std::vector<QAbstractItemView*> doppelklicklisten(QWidget* fenster)
{
    std::vector<QAbstractItemView*> v;
    for (Plattform::Tabelle* t : fenster->findChildren<Plattform::Tabelle*>())
        if (Verbindungen::verbunden(t, QMetaMethod::fromSignal(&Plattform::Tabelle::zelle_doppelgeklickt))) v.push_back(t);
    for (QListWidget* l : fenster->findChildren<QListWidget*>())
        if (Verbindungen::verbunden(l, QMetaMethod::fromSignal(&QListWidget::itemDoubleClicked))
            || Verbindungen::verbunden(l, QMetaMethod::fromSignal(&QListWidget::itemActivated)))
            v.push_back(l);
    return v;
}

// Whether the style paints the cell's text whole, not cut with "…": the text fits the style's
// text rectangle of the cell, less the margin the style keeps on either side.
bool ganz_gezeigt(const QTableView* g, const QModelIndex& i)
{
    QStyleOptionViewItem o;
    o.initFrom(g);
    o.widget = g;
    o.font = g->font();
    o.fontMetrics = g->fontMetrics();
    o.rect = g->visualRect(i);   // the cell without its grid line
    o.features = QStyleOptionViewItem::HasDisplay;
    o.text = i.data().toString();
    o.displayAlignment = Qt::AlignCenter;
    const QRect r = g->style()->subElementRect(QStyle::SE_ItemViewItemText, &o, g);
    const int rand = g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1;
    return g->fontMetrics().horizontalAdvance(o.text) <= r.width() - 2 * rand;
}

class ListenfensterTest;

struct Listenfall {
    const char* name;
    void (ListenfensterTest::*lauf)();
};

void PrintTo(const Listenfall& f, std::ostream* os) { *os << f.name; }

class ListenfensterTest : public WVLTest, public ::testing::WithParamInterface<Listenfall> {
public:
    // The windows open from the main window's menus and from each other, as the program opens them.
    void SetUp() override
    {
        WVLTest::SetUp();
        haupt = std::make_unique<ZEL>(QString{});
        // The size of a clerk's screen: the windows open at their own size in the work area.
        haupt->resize(1600, 1000);
        haupt->show();
        haupt->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(haupt.get()));
    }
    void TearDown() override
    {
        if (frmPruefung* p = frmPruefung::Instanz()) p->Pruefung_geaendert = false;
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        frmFileList::Entladen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        haupt.reset();
        Statistik::Statistik_Anzeige = 0;
        WVLTest::TearDown();
    }

    static QString nummer(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

    // The row whose cell in the column holds the text.
    static QModelIndex zeile_mit(const QAbstractItemModel* m, int spalte, const QString& text)
    {
        for (int z = 0; z < m->rowCount(); ++z)
            if (m->index(z, spalte).data().toString().trimmed() == text) return m->index(z, spalte);
        ADD_FAILURE() << "no row holds " << text.toStdString();
        return {};
    }

    // The list is one of its window's double-click lists, it scrolls, the clerk scrolls down until
    // the row shows at its foot, and double-clicks it with the mouse.
    void doppelklicken(QAbstractItemView* liste, const QModelIndex& i)
    {
        ASSERT_TRUE(i.isValid());
        QWidget* fenster = fenster_von(liste);
        bool dabei = false;
        for (QAbstractItemView* l : doppelklicklisten(fenster)) {
            dabei = dabei || l == liste;
            EXPECT_TRUE(Gefahren.contains(name_von(l))) << name_von(l).toStdString() << " takes a row on a double click and is driven by no case";
        }
        ASSERT_TRUE(dabei) << name_von(liste).toStdString();
        ASSERT_GT(liste->verticalScrollBar()->maximum(), 0) << "the list is too short to scroll";
        liste->scrollTo(i, QAbstractItemView::PositionAtBottom);
        QApplication::processEvents();
        const QRect r = liste->visualRect(i);
        ASSERT_TRUE(liste->viewport()->rect().contains(r.center()));
        QWindow* w = liste->window()->windowHandle();
        ASSERT_NE(w, nullptr);
        QTest::mouseDClick(w, Qt::LeftButton, {}, w->mapFromGlobal(liste->viewport()->mapToGlobal(r.center())));
        QApplication::processEvents();
    }

    // ---- the cases ----

    // F5 in the case window lists the cases; the double click loads the case.
    void vorgangsliste()
    {
        for (int n = 3; n <= Zeilen; ++n) betreiber(AZ, n, QStringLiteral("Betrieb ") + nummer(n));
        Vorgaenge* v = vorgaenge();
        {
            Im_Fenster lauf([this](Fenster4* f) { doppelklicken(f->Grid1(), zeile_mit(f->Grid1()->model(), 3, QStringLiteral("Betrieb ") + nummer(Ziel))); });
            v->Text0(0)->setFocus();
            Tastatur::Taste(Qt::Key_F5);
            EXPECT_TRUE(lauf.gezeigt);
        }
        EXPECT_EQ(v->LabelNr()->text(), QString::number(Ziel));
        EXPECT_EQ(text(v->Text1(3)), QStringLiteral("Betrieb ") + nummer(Ziel));
    }

    // F4 in the clerk field lists the clerk catalogue (its editor too); the double click takes
    // the clerk into the field.
    void sachbearbeiterliste()
    {
        for (int n = 10; n <= Zeilen + 10; ++n) sachbearbeiter(static_cast<int16_t>(n), QStringLiteral("Sachb ") + nummer(n), QStringLiteral("Amt ") + nummer(n));
        Vorgaenge* v = vorgaenge();
        const QString ziel = QStringLiteral("Sachb ") + nummer(Ziel);
        {
            Im_Fenster lauf([this, ziel](Fenster4* f) { doppelklicken(f->Grid1(), zeile_mit(f->Grid1()->model(), 2, ziel)); });
            v->Text0(1)->setFocus();
            Tastatur::Taste(Qt::Key_F4);
            EXPECT_TRUE(lauf.gezeigt);
        }
        EXPECT_EQ(text(v->Text0(1)), ziel);
        EXPECT_EQ(text(v->Text0(2)), QStringLiteral("Amt ") + nummer(Ziel));
    }

    // "Winword" in the follow-up window opens the file picker on the form letters: a double
    // click on a folder opens it, one on a document takes it and starts the letter with it.
    void briefauswahl()
    {
        const QString briefe = ordner() + QStringLiteral("/Briefe");
        for (int n = 1; n <= Zeilen; ++n) ASSERT_TRUE(QDir().mkpath(briefe + QStringLiteral("/Ordner ") + nummer(n)));
        for (int n = 1; n <= Zeilen; ++n) {
            QFile d(briefe + QStringLiteral("/Ordner ") + nummer(Ziel) + QStringLiteral("/Brief ") + nummer(n) + QStringLiteral(".docx"));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        }
        Module1::Pfad_Serienbriefe = briefe;
        Module1::Pfad_Office = ordner() + QStringLiteral("/office/");
        ASSERT_TRUE(QDir().mkpath(Module1::Pfad_Office));
        QFile wp(Module1::Pfad_Office + Plattform::Textverarbeitung_Programmname());
        ASSERT_TRUE(wp.open(QIODevice::WriteOnly));
        start_gelingt = true;
        oeffnen_wv();
        bool gezeigt = false;
        QString ordner_danach;
        QTimer warten;
        QObject::connect(&warten, &QTimer::timeout, [&] {
            frmFileList* f = qobject_cast<frmFileList*>(QApplication::activeModalWidget());
            if (!f) return;
            warten.stop();
            gezeigt = true;
            doppelklicken(f->Dir1(), zeile_mit(f->Dir1()->model(), 0, QStringLiteral("Ordner ") + nummer(Ziel)));
            ordner_danach = QDir::fromNativeSeparators(f->Verzeichnis());
            doppelklicken(f->File1(), zeile_mit(f->File1()->model(), 0, QStringLiteral("Brief ") + nummer(Ziel) + QStringLiteral(".docx")));
            if (f->isVisible()) QTest::mouseClick(f->Command1(1), Qt::LeftButton);
        });
        warten.start(10);
        QTest::mouseClick(wv->Command1(1), Qt::LeftButton);
        warten.stop();
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(ordner_danach, briefe + QStringLiteral("/Ordner ") + nummer(Ziel));
        ASSERT_EQ(gestartet.size(), 1);
        EXPECT_EQ(QDir::fromNativeSeparators(start_argumente.value(0)),
                  briefe + QStringLiteral("/Ordner ") + nummer(Ziel) + QStringLiteral("/Brief ") + nummer(Ziel) + QStringLiteral(".docx"));
    }

    // The follow-up run lists the due tanks; the double click opens the inspection window on
    // the row's tank.
    void wiedervorlageliste()
    {
        for (int m = 1; m <= Zeilen; ++m) anlage(QLatin1Char('L'), AZ, 1, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        oeffnen_wv();
        QTest::mouseClick(wv->Check1(1), Qt::LeftButton, {}, QPoint(5, wv->Check1(1)->height() / 2));
        tippen(wv->TextPruef(4), QStringLiteral("Mahnung"));
        tippen(wv->TextPruef(5), QStringLiteral("31.12.2026"));
        wv->TextPruef(4)->setFocus();
        QTest::mouseClick(wv->Command1(0), Qt::LeftButton);
        ASSERT_EQ(wv->Grid()->zeilen(), Zeilen) << gezeigt().join(QLatin1Char('\n')).toStdString();
        doppelklicken(wv->Grid(), zeile_mit(wv->Grid()->model(), 4, QStringLiteral("L") + QString::number(Ziel)));
        ASSERT_NE(frmPruefung::Instanz(), nullptr) << gezeigt().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(Schluessel::Vorgang_Nr, 1);
        EXPECT_EQ(Schluessel::Anlage_Art, QStringLiteral("L"));
        EXPECT_EQ(Schluessel::Anlage_Nr, Ziel);
    }

    // A statistics list in the report window, written as the list writes it; the double click
    // opens the row's case in the case window.
    void berichtsliste()
    {
        for (int n = 3; n <= Zeilen; ++n) betreiber(AZ, n, QStringLiteral("Betrieb ") + nummer(n));
        Statistik::Statistik_Anzeige = 1;
        Druckfenster* b = Druckfenster::Instanz();
        b->Drucken_UeberSchrift(nullptr, QStringLiteral("Vorgänge"));
        b->Drucken_Beschriftung(1, QStringLiteral("Aktenzeichen"), 20);
        b->Drucken_Beschriftung(2, QStringLiteral("Name"), 20);
        for (int n = 3; n <= Zeilen; ++n) {
            Module1::Ausgabe_Zeile = n - 2;
            b->Drucken_Inhalt(0, 1, QStringLiteral("00001234 / %1").arg(n, 6, 10, QLatin1Char('0')));
            b->Drucken_Inhalt(1, 1, QStringLiteral("1234 / %1").arg(n));
            b->Drucken_Inhalt(2, 1, QStringLiteral("Betrieb ") + nummer(n));
        }
        b->show();
        b->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b));
        doppelklicken(b->Grid(), zeile_mit(b->Grid()->model(), 2, QStringLiteral("Betrieb ") + nummer(Ziel)));
        Vorgaenge* v = Vorgaenge::Instanz();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->LabelNr()->text(), QString::number(Ziel));
        EXPECT_EQ(text(v->Text1(3)), QStringLiteral("Betrieb ") + nummer(Ziel));
    }

    Vorgaenge* vorgaenge()
    {
        haupt->Menue11(0)->trigger();
        Vorgaenge* v = Vorgaenge::Instanz();
        EXPECT_NE(v, nullptr);
        return v;
    }
    Wiedervorlage* oeffnen_wv()
    {
        haupt->Menue11(1)->trigger();
        wv = Wiedervorlage::Instanz();
        EXPECT_NE(wv, nullptr);
        wv->Uhr = [] { return QDate(2026, 12, 14); };
        return wv;
    }

    std::unique_ptr<ZEL> haupt;
    Wiedervorlage* wv = nullptr;
};

TEST_P(ListenfensterTest, DoppelklickNimmtDieZeileWeitUnten) { (this->*GetParam().lauf)(); }

INSTANTIATE_TEST_SUITE_P(Fenster, ListenfensterTest,
                         ::testing::Values(Listenfall{"Vorgangsliste", &ListenfensterTest::vorgangsliste},
                                           Listenfall{"Sachbearbeiterliste", &ListenfensterTest::sachbearbeiterliste},
                                           Listenfall{"Briefauswahl", &ListenfensterTest::briefauswahl},
                                           Listenfall{"Wiedervorlageliste", &ListenfensterTest::wiedervorlageliste},
                                           Listenfall{"Berichtsliste", &ListenfensterTest::berichtsliste}));

// The grid's own row numbers stand whole however many rows a list holds: the follow-up list as
// its run writes 199,999 rows, the case list with 100,000 cases.
using Zeilennummern = WVLTest;

TEST_F(Zeilennummern, StehenGanz)
{
    struct Fall {
        const char* name;
        int zeilen;
    };
    for (const Fall& f : {Fall{"9 Zeilen", 9}, Fall{"199.999 Zeilen", 199999}}) {
        SCOPED_TRACE(f.name);
        Wiedervorlage wv;
        wv.Maske_loeschen();
        wv.show();
        Module1::Ausgabe_Zeile = f.zeilen;
        Module1::Ausgabe_Zeile_max = 0;
        wv.Drucken_Inhalt(1, 1, QStringLiteral("1234 / 1"));
        Plattform::Tabelle* g = wv.Grid();
        ASSERT_EQ(g->zeilen(), f.zeilen);
        const QModelIndex letzte = g->model()->index(f.zeilen - 1, 0);
        EXPECT_EQ(letzte.data().toString(), QString::number(f.zeilen));
        EXPECT_TRUE(ganz_gezeigt(g, letzte)) << "column 0 is " << g->columnWidth(0) << " px";
    }

    Fenster4* f = Fenster4::Instanz();
    f->FensterUeberSchrift(nullptr, QStringLiteral("Betriebsdaten"));
    f->FensterBeschriftung(1, QStringLiteral("lfd.Nr.:"), 8);
    for (int n = 1; n <= 100000; ++n) {
        f->FensterInhalt(1, QString::number(n));
        f->PosPlus();
    }
    QString nummer;
    bool ganz = false;
    {
        Im_Fenster lauf([&](Fenster4* f) {
            const QModelIndex letzte = f->Grid1()->model()->index(f->Grid1()->zeilen() - 1, 0);
            nummer = letzte.data().toString();
            ganz = ganz_gezeigt(f->Grid1(), letzte);
        });
        f->Anzeigen();
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(nummer, QStringLiteral("100000"));
    EXPECT_TRUE(ganz);
}

} // namespace
