/*
 * Drives the main window through its menu handlers and checks what comes out: message boxes,
 * started programs, the settings file and the windows left open. Apart from the label check, the
 * tests begin with starten(), which hands the window over once its start has finished. Settings
 * and connection live in globals of Module1 and Datenbank that window and test share, so a test
 * changes them after the start and before the click. An empty command line gives a start without a
 * database; that start leaves messages of its own, so meldungen is cleared before messages are
 * counted.
 */
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "app/ZEL.h"
#include "app/frmAbout.h"
#include "platform/Plattform.h"
#include "support/Umgebung.h"

#include <QAction>
#include <QTest>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>

using namespace Module1;

class Hauptfenster : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        start_gelingt = true;
    }
    // Waits up to five seconds for the start to finish. The check inside is an EXPECT because
    // ASSERT returns without a value, which a function returning a pointer cannot do; after a
    // timeout the caller still gets the window.
    std::unique_ptr<ZEL> starten(const QString& befehlszeile)
    {
        auto z = std::make_unique<ZEL>(befehlszeile);
        z->starten();
        // The connection (and a new database's tables) come once the window is painted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !z->Start_offen(); }, 5000));
        return z;
    }
    QString db() const { return ordner() + QStringLiteral("/Register.db"); }
};

TEST_F(Hauptfenster, MenuesMitIhrenBeschriftungen)
{
    // The braces matter: with QString() in their place this line would declare a function. The
    // window is never started, so the menus must be complete after construction.
    ZEL z(QString{});
    // An empty string stands for a separator, so index 3 must be one and "&Beenden" has index 4,
    // the number Menue11_Click takes.
    const QStringList datei = {QStringLiteral("&Vorgänge"), QStringLiteral("&Wiedervorlage"), QStringLiteral("&Statistik"), QString(), QStringLiteral("&Beenden")};
    EXPECT_EQ(z.Menue1(0)->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(z.Menue1(1)->title(), QStringLiteral("&Extras"));
    EXPECT_EQ(z.Menue1(2)->title(), QStringLiteral("&Hilfe"));
    for (int i = 0; i < datei.size(); ++i) {
        EXPECT_EQ(z.Menue11(i)->text(), datei[i]) << i;
        EXPECT_EQ(z.Menue11(i)->isSeparator(), datei[i].isEmpty()) << i;
    }
    EXPECT_EQ(z.Menue12(0)->text(), QStringLiteral("&Optionen"));
    EXPECT_TRUE(z.Menue12(1)->isSeparator());
    EXPECT_EQ(z.Menue12(2)->text(), QStringLiteral("&Datenbank"));
    const QStringList hilfe = {QStringLiteral("&Hilfethemen"), QStringLiteral("&Protokoll"), QString(), QStringLiteral("&Internet"), QString(), QStringLiteral("&Info")};
    for (int i = 0; i < hilfe.size(); ++i) EXPECT_EQ(z.Menue13(i)->text(), hilfe[i]) << i;
    ASSERT_NE(z.Menue13(3)->menu(), nullptr);
    EXPECT_EQ(z.Menue131(0)->text(), QStringLiteral("&Morvik"));
    EXPECT_EQ(z.Menue13(3)->menu()->actions().value(0), z.Menue131(0));
}

TEST_F(Hauptfenster, ErsterStartSchreibtEinstellungenFolgenderStartLiestSie)
{
    auto z = starten(QStringLiteral("DBSQL=3;DB=") + db() + QLatin1Char(';'));
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Veltrana "));
    EXPECT_TRUE(z->isMaximized() || z->windowState().testFlag(Qt::WindowMaximized));
    EXPECT_TRUE(QFileInfo(INI_Pfad()).isFile());
    EXPECT_TRUE(QFileInfo(Pfad_Protokoll).isFile());
    EXPECT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(lfdNr_je_Stadt, 0);
    EXPECT_EQ(Nur_Lesen, 0);
    z.reset();

    // The settings file now decides the database; the command line's value is passed over.
    Werte_zuruecksetzen();
    // The globals outlive the window, so values and connection are reset by hand to make the
    // second start resemble a new process.
    Datenbank::DB_trennen();
    meldungen.clear();
    // Type and name both differ from the first start, so DB_Typ 3 and the old path below can only
    // come from the settings file.
    z = starten(QStringLiteral("DBSQL=1;DB=anders;"));
    EXPECT_EQ(DB_Name, db());
    EXPECT_EQ(DB_Typ, 3);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Hauptfenster, DatenfensterOhneVerbindungAbgelehnt)
{
    auto z = starten(QString{});   // no database name: no connection
    ASSERT_FALSE(Datenbank::DB_verbunden);
    for (int16_t i : {0, 1, 2}) {
        // Cleared in each round, so the count of 1 belongs to this menu entry alone and not to the
        // start or the entry before.
        meldungen.clear();
        z->Menue11_Click(i);
        ASSERT_EQ(meldungen.size(), 1u) << i;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erstellen Sie zunächst eine gültige Datenbankverknüpfung !"));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB Error"));
        EXPECT_EQ(meldungen[0].stil, 64);
    }
    EXPECT_TRUE(z->arbeitsbereich()->subWindowList().isEmpty());
}

TEST_F(Hauptfenster, DatenbankoptionenNichtFuerNurLesendeBenutzer)
{
    auto z = starten(QString{});
    // Set after the start, which works out this value itself. With 0 the options window would open
    // even without a connection, so the refusal comes from this flag.
    Nur_Lesen = 1;
    meldungen.clear();
    z->Menue12_Click(2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("kein Schreibzugriff"));
    EXPECT_TRUE(z->arbeitsbereich()->subWindowList().isEmpty());
}

TEST_F(Hauptfenster, ProtokollInDerTextverarbeitung)
{
    auto z = starten(QString{});
    // The program name is appended directly, so the path needs its closing slash.
    Pfad_Office = QStringLiteral("/opt/office/program/");
    z->Menue13_Click(1);
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("/opt/office/program/") + Plattform::Textverarbeitung_Programmname()});
    EXPECT_EQ(start_argumente, QStringList{Pfad_Protokoll});

    start_gelingt = false;
    meldungen.clear();
    z->Menue13_Click(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein Texteditor gefunden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Veltrana "));
}

TEST_F(Hauptfenster, InternetadresseImBrowser)
{
    auto z = starten(QString{});
    meldungen.clear();
    z->Menue131_Click(0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein Internet Explorer gefunden !"));
    EXPECT_TRUE(gestartet.isEmpty());

    Pfad_Browser = QStringLiteral("/usr/bin/firefox");
    // An address of blanks counts as none and is replaced by Hersteller_URL before the browser
    // starts.
    Standard_URL = QStringLiteral("  ");
    z->Menue131_Click(0);
    EXPECT_EQ(Standard_URL, Hersteller_URL);   // stays for the next writing of the settings
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("/usr/bin/firefox")});
    EXPECT_EQ(start_argumente, QStringList{Hersteller_URL});
    EXPECT_EQ(Programm_Task, 4711);
}

TEST_F(Hauptfenster, BeendenFragtFensterMitUngesichertenAenderungen)
{
    auto z = starten(QString{});
    // A window that refuses to close, as one with unsaved changes does when the user cancels.
    struct Stur : QWidget {
        bool darf = false;
        void closeEvent(QCloseEvent* e) override { darf ? e->accept() : e->ignore(); }
    };
    // The work area's subwindow takes ownership, so the test must not delete it. The pointer stays
    // valid after the first attempt because the refused close leaves the widget in place.
    auto* stur = new Stur;
    z->arbeitsbereich()->addSubWindow(stur)->show();
    z->Menue11_Click(4);
    EXPECT_TRUE(z->isVisible());
    stur->darf = true;
    z->Menue11_Click(4);
    EXPECT_FALSE(z->isVisible());
}

TEST_F(Hauptfenster, InfoZeigtDasInfofensterNichtModal)
{
    auto z = starten(QString{});
    z->Menue13_Click(5);
    ASSERT_NE(frmAbout::Instanz(), nullptr);
    EXPECT_TRUE(frmAbout::Instanz()->isVisible());
    EXPECT_FALSE(frmAbout::Instanz()->isModal());
    // The info window is reached through its class and not through z, so the test unloads it
    // itself and leaves none for later tests.
    frmAbout::Entladen();
}
