#include "frame/Module1.h"
#include "frame/frmDialog.h"
#include "platform/Plattform.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// What the user sees in the open message window.
struct Ansicht {
    QString titel;
    QString text;
    QStringList knoepfe;      // captions of the visible buttons, top to bottom
    QList<int> nummern;       // their numbers
    int bild = -1;            // the one visible picture
    int bild_x = -1;
    bool eingabe = false;
};

Ansicht ansehen(frmDialog* d)
{
    Ansicht a;
    a.titel = d->windowTitle();
    a.text = d->Label1()->text();
    for (int i : {6, 7, 3}) {
        if (d->Command1(i)->isVisible()) {
            a.knoepfe << d->Command1(i)->text();
            a.nummern << i;
        }
    }
    for (int i = 0; i < 4; ++i) {
        if (d->Image1(i)->isVisible()) {
            EXPECT_EQ(a.bild, -1) << "more than one picture";
            a.bild = i;
            a.bild_x = d->Image1(i)->x();
        }
    }
    a.eingabe = d->InfoBoxText()->isVisible();
    return a;
}

// Shows a message in the real window and acts on it as the user would, once it is up.
// Returns the call's result; `gesehen` tells whether the window came up at all.
int16_t im_Fenster(const std::function<void(frmDialog*)>& tun, const QString& text, int16_t stil, const QString& titel,
                   int16_t hoehe = 0, bool* gesehen = nullptr)
{
    bool lief = false;
    QTimer::singleShot(0, [&] {
        frmDialog* d = frmDialog::offen();
        if (!d || !d->isVisible()) return;
        lief = true;
        tun(d);
        // Never leave the test hanging in the modal loop when the action did not close it.
        if (frmDialog::offen() == d && d->isVisible()) {
            ADD_FAILURE() << "the window stayed open";
            d->done(0);
        }
    });
    const int16_t r = Module1::Meldung_anzeigen(text, stil, titel, hoehe);
    QCoreApplication::processEvents();   // a timer left when no window came up
    if (gesehen) *gesehen = lief;
    else EXPECT_TRUE(lief) << "no message window came up";
    return r;
}

// The same once the window has the keyboard, as the clerk meets it: keys go where a keyboard
// sends them. `aktiv` tells whether it got the keyboard at all.
int16_t mit_Tastatur(const std::function<void(frmDialog*)>& tun, const QString& text, int16_t stil, const QString& titel, bool& aktiv)
{
    aktiv = false;
    bool lief = false;
    int runden = 0;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        frmDialog* d = frmDialog::offen();
        if (!d || !d->isVisible()) return;
        aktiv = QApplication::activeWindow() == d;
        if (!aktiv && ++runden < 200) return;
        warten.stop();
        lief = true;
        tun(d);
        if (frmDialog::offen() == d && d->isVisible()) {
            ADD_FAILURE() << "the window stayed open";
            d->done(0);
        }
    });
    warten.start(5);
    const int16_t r = Module1::Meldung_anzeigen(text, stil, titel, 0);
    warten.stop();
    EXPECT_TRUE(lief) << "no message window came up";
    return r;
}

void klicken(frmDialog* d, int knopf) { QTest::mouseClick(d->Command1(knopf), Qt::LeftButton); }

// Types text key by key, umlauts included.
void tippen(QWidget* feld, const QString& text)
{
    for (const QChar c : text) QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

struct StilFall {
    int16_t stil;
    QStringList knoepfe;
    QList<int> nummern;
    int bild;
    int16_t schliessen;   // answer when the window is closed without a button
    bool beschrieben = true;   // false: the program knows the style, this table does not
};

void PrintTo(const StilFall& f, std::ostream* os) { *os << "Stil " << f.stil; }

// Every style the message window knows (the program passes no other, see .ci/message-styles),
// with what the message dialog's description gives it; and one style nobody passes.
std::vector<StilFall> stilfaelle()
{
    const std::map<int16_t, StilFall> beschreibung = {
        {0, {0, {"OK"}, {6}, 0, 6}},
        {1, {1, {"Ja", "Nein"}, {6, 7}, 2, 7}},
        {3, {3, {"Ja", "Nein", "Abbrechen"}, {6, 7, 3}, 1, 3}},
        {16, {16, {"OK"}, {6}, 3, 6}},
        {32, {32, {"OK", "Abbrechen"}, {6, 7}, 1, 7}},
        {48, {48, {"OK"}, {6}, 2, 6}},
        {64, {64, {"OK"}, {6}, 0, 6}},
        {128, {128, {"OK", "Abbrechen"}, {6, 7}, 0, 7}},
        {256, {256, {"OK", "Abbrechen"}, {6, 7}, 1, 7}},
    };
    std::vector<StilFall> v;
    for (const int16_t stil : Module1::Meldungsstile()) {
        const auto it = beschreibung.find(stil);
        v.push_back(it != beschreibung.end() ? it->second : StilFall{stil, {}, {}, -1, 0, false});
    }
    v.push_back(StilFall{2, {}, {}, -1, 7});
    return v;
}

class MeldungFenster : public Umgebung, public ::testing::WithParamInterface<StilFall> {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        Module1::Antworter_setzen({});
        ASSERT_TRUE(GetParam().beschrieben) << "style " << GetParam().stil << " has no description of its buttons here";
    }
};

TEST_P(MeldungFenster, ZeigtDieKnoepfeDesStilsUndGibtDenGeklicktenZurueck)
{
    const StilFall& f = GetParam();
    Ansicht a;
    for (int knopf : f.nummern) {
        Module1::Meldung_Stil = f.stil;
        const int16_t r = im_Fenster([&](frmDialog* d) { a = ansehen(d); klicken(d, knopf); },
                                     QStringLiteral("  Daten übernehmen ?  "), f.stil, QStringLiteral("Import"));
        EXPECT_EQ(r, knopf);
        EXPECT_EQ(Module1::Meldung_Stil, knopf);
    }
    if (f.nummern.isEmpty())
        im_Fenster([&](frmDialog* d) { a = ansehen(d); d->close(); }, QStringLiteral("  Daten übernehmen ?  "), f.stil,
                   QStringLiteral("Import"));

    EXPECT_EQ(a.knoepfe, f.knoepfe);
    EXPECT_EQ(a.nummern, f.nummern);
    EXPECT_EQ(a.bild, f.bild);
    if (f.bild >= 0) EXPECT_EQ(a.bild_x, Plattform::Pixel(360));
    EXPECT_EQ(a.eingabe, f.stil == 256);
    EXPECT_EQ(a.text, QStringLiteral("Daten übernehmen ?"));
    EXPECT_EQ(a.titel, f.knoepfe.isEmpty() ? QStringLiteral("Auswertungen ") : QStringLiteral("Import"));
}

// Keys as the keyboard sends them, to whatever has the focus once the window is up: Enter takes
// the first button, Esc closes without consent; the close box answers as Esc does.
TEST_P(MeldungFenster, EnterNimmtDenErstenKnopfEscUndSchliessenStimmenNieZu)
{
    const StilFall& f = GetParam();
    struct Weg {
        const char* name;
        std::function<void(frmDialog*)> tun;
        int16_t antwort;
    };
    const Weg wege[] = {
        {"Enter", [](frmDialog*) { Tastatur::Taste(Qt::Key_Return); }, f.nummern.isEmpty() ? int16_t(-1) : int16_t(6)},
        {"Esc", [](frmDialog*) { Tastatur::Taste(Qt::Key_Escape); }, f.schliessen},
        {"close box", [](frmDialog* d) { d->close(); }, f.schliessen},
    };
    for (const Weg& w : wege) {
        if (w.antwort < 0) continue;   // a style without a button has nothing for Enter to take
        // A stale value from an earlier message must not become the answer.
        Module1::Meldung_Stil = w.antwort == 6 ? 7 : 6;
        bool aktiv = false;
        const int16_t r = mit_Tastatur(w.tun, QStringLiteral("Weiter ?"), f.stil, QStringLiteral("Frage"), aktiv);
        EXPECT_TRUE(aktiv) << w.name << ": the keyboard is not in the message";
        EXPECT_EQ(r, w.antwort) << w.name;
        EXPECT_EQ(Module1::Meldung_Stil, w.antwort) << w.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Stile, MeldungFenster, ::testing::ValuesIn(stilfaelle()));

class MeldungFensterEinzeln : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        Module1::Antworter_setzen({});
    }
};

TEST_F(MeldungFensterEinzeln, EingabeNimmtHoechstens25ZeichenAuf)
{
    struct Fall {
        QString getippt;
        QString erwartet;
    };
    const Fall faelle[] = {
        {QStringLiteral("Müller"), QStringLiteral("Müller")},
        {QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")},
    };
    for (const Fall& f : faelle) {
        const int16_t r = im_Fenster(
            [&](frmDialog* d) {
                tippen(d->InfoBoxText(), f.getippt);
                klicken(d, 6);
            },
            QStringLiteral("Name eingeben"), 256, QStringLiteral("Suche"));
        EXPECT_EQ(r, 6);
        EXPECT_EQ(Module1::Meldung_Eingabe.text(), f.erwartet.leftJustified(25, QLatin1Char(' ')));
    }
}

TEST_F(MeldungFensterEinzeln, HoeheSetztFensterUndUntereLinien)
{
    struct Fall {
        int16_t hoehe;
        int fenster_twips;
        int linie_twips;
    };
    for (const Fall& f : {Fall{0, 2250, 2040}, Fall{3000, 3000, 2500}}) {
        int fensterhoehe = 0, linie = 0;
        im_Fenster(
            [&](frmDialog* d) {
                fensterhoehe = d->height();
                linie = d->Line1(2)->y();
                EXPECT_EQ(d->Line1(3)->y(), linie + d->Line1(2)->height()) << "the etched pair stays together";
                klicken(d, 6);
            },
            QStringLiteral("Text"), 0, QStringLiteral("Titel"), f.hoehe);
        EXPECT_EQ(fensterhoehe, Plattform::Pixel(f.fenster_twips)) << f.hoehe;
        EXPECT_EQ(linie, Plattform::Pixel(f.linie_twips)) << f.hoehe;
    }
}

TEST_F(MeldungFensterEinzeln, ZeilenendenWerdenZuZeilenUndAlleZeilenSindZuSehen)
{
    struct Fall {
        QString text;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {QStringLiteral("4 DB Tabellen importiert !\r\r11 Fehler aufgetreten"), {"4 DB Tabellen importiert !", "", "11 Fehler aufgetreten"}},
        {QStringLiteral("eins\r\nzwei\ndrei\rvier"), {"eins", "zwei", "drei", "vier"}},
        {QStringLiteral("Nummer: 1\n Fehler: kaputt\r\r(siehe Protokoll)\r1\r2\r3\r4\r5"),
         {"Nummer: 1", " Fehler: kaputt", "", "(siehe Protokoll)", "1", "2", "3", "4", "5"}},
    };
    for (const Fall& f : faelle) {
        im_Fenster(
            [&](frmDialog* d) {
                QLabel* l = d->Label1();
                EXPECT_EQ(l->text().split(QLatin1Char('\n')), f.zeilen);
                // Every line fits above the lower lines and inside the window.
                EXPECT_GE(l->height(), int(f.zeilen.size()) * l->fontMetrics().lineSpacing()) << f.text.toStdString();
                EXPECT_LE(l->geometry().bottom(), d->Line1(2)->y());
                EXPECT_LE(d->Line1(3)->geometry().bottom(), d->height());
                klicken(d, 6);
            },
            f.text, 64, QStringLiteral("Titel"));
    }
}

// While one message stands no second one is shown. A question not shown consents to nothing:
// it answers as Esc in its window answers, closed, so that the road that asked keeps everything
// (the case window's closing question keeps the typing and the window).
TEST_F(MeldungFensterEinzeln, WaehrendEineMeldungOffenIstWirdKeineZweiteGezeigt)
{
    for (const int16_t stil : {0, 64, 1, 3, 32, 256}) {
        SCOPED_TRACE(stil);
        int16_t zweite = -1;
        bool zweite_geschlossen = false;
        const int16_t erste = im_Fenster(
            [&](frmDialog* d) {
                zweite = Module1::Meldung_anzeigen(QStringLiteral("Noch eine"), stil, QStringLiteral("Zweite"), 0);
                zweite_geschlossen = Module1::Meldung_geschlossen;
                klicken(d, 7);
            },
            QStringLiteral("Erste"), 1, QStringLiteral("Erste"));
        EXPECT_EQ(erste, 7);
        const bool frage = stil != 0 && stil != 64;
        if (!frage) {
            EXPECT_EQ(zweite, 0);
            EXPECT_FALSE(zweite_geschlossen);
            continue;
        }
        // Esc in the question's own window, shown.
        const int16_t esc = im_Fenster([](frmDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }, QStringLiteral("Noch eine"), stil, QStringLiteral("Zweite"));
        EXPECT_TRUE(Module1::Meldung_geschlossen);
        EXPECT_EQ(zweite, esc);
        EXPECT_NE(zweite, 6);
        EXPECT_TRUE(zweite_geschlossen);
    }
}

TEST_F(MeldungFensterEinzeln, FensterNimmtDasFarbthema)
{
    Module1::Farbe_Maske = 0x0000FF00;   // green
    Module1::Farbe_Font = 0x000000FF;    // red
    QColor knopf, schrift;
    im_Fenster(
        [&](frmDialog* d) {
            knopf = d->Command1(6)->palette().color(QPalette::Button);
            schrift = d->Label1()->palette().color(QPalette::WindowText);
            klicken(d, 6);
        },
        QStringLiteral("Text"), 0, QStringLiteral("Titel"));
    EXPECT_EQ(knopf, QColor(0, 255, 0));
    EXPECT_EQ(schrift, QColor(255, 0, 0));
}

// ---- The answering seam: the checks and bookkeeping around the window ----

using MeldungAntwort = Umgebung;

TEST_F(MeldungAntwort, GibtDieAntwortWeiterUndZeichnetDenGetrimmtenTextAuf)
{
    struct Fall {
        QString text;
        int16_t stil;
        int antwort;
        QString gezeigt;
    };
    const Fall faelle[] = {
        {QStringLiteral("  Satz gespeichert  "), 64, 6, QStringLiteral("Satz gespeichert")},
        {QStringLiteral(" Löschen ? "), 1, 7, QStringLiteral("Löschen ?")},
        {QStringLiteral("Zeile 1\r\nZeile 2 "), 3, 3, QStringLiteral("Zeile 1\r\nZeile 2")},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        antworten({f.antwort});
        const int16_t r = Module1::Meldung_anzeigen(f.text, f.stil, QStringLiteral("Titel"), 0);
        EXPECT_EQ(r, f.antwort);
        EXPECT_EQ(Module1::Meldung_Stil, f.antwort);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, f.gezeigt);
        EXPECT_EQ(meldungen[0].stil, f.stil);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Titel"));
    }
}

TEST_F(MeldungAntwort, EingabeNurBeiStil256AufFuenfundzwanzigZeichen)
{
    struct Fall {
        int16_t stil;
        QString getippt;
        QString erwartet;
    };
    const Fall faelle[] = {
        {256, QStringLiteral("Müller"), QStringLiteral("Müller")},
        {256, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY")},
        {0, QString(), QString()},   // the hidden box is empty
    };
    for (const Fall& f : faelle) {
        Module1::Meldung_Eingabe = QStringLiteral("alt");
        if (!f.getippt.isEmpty()) eingabe_antworten(f.getippt);
        Module1::Meldung_anzeigen(QStringLiteral("Name ?"), f.stil, QStringLiteral("Suche"), 0);
        EXPECT_EQ(Module1::Meldung_Eingabe.text(), f.erwartet.leftJustified(25, QLatin1Char(' '))) << f.stil;
    }
}

TEST_F(MeldungAntwort, OhneSichtbaresFensterWirdNichtsGezeigt)
{
    struct Fall {
        const char* name;
        bool testfenster;
        bool anderes_fenster;
        bool gezeigt;
    };
    const Fall faelle[] = {
        {"no window at all", false, false, false},
        {"another window of the program", false, true, true},
        {"the window, while another program has the focus", true, false, true},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        fenster->setVisible(f.testfenster);
        QWidget anderes;
        if (f.anderes_fenster) anderes.show();
        QApplication::setActiveWindow(nullptr);
        ASSERT_EQ(QApplication::activeWindow(), nullptr);
        Module1::Meldung_Stil = 1;
        antworten({7});
        const int16_t r = Module1::Meldung_anzeigen(QStringLiteral("Fehler"), 16, QStringLiteral("Titel"), 0);
        antworten_.clear();
        EXPECT_EQ(r, f.gezeigt ? 7 : 0) << f.name;
        EXPECT_EQ(meldungen.size(), f.gezeigt ? 1u : 0u) << f.name;
        EXPECT_EQ(Module1::Meldung_Stil, f.gezeigt ? 7 : 1) << f.name;
    }
}

} // namespace
