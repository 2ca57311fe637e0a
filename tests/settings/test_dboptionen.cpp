/*
 * Drives the database options window through its own fields and buttons and checks what each
 * action leaves behind: the run-wide settings, the working connection, the settings file and the
 * messages collected in meldungen. Tests that need a live database call register_oeffnen first,
 * which gives them an embedded database of type 3 and a known password. Replies to modal windows
 * are queued before the click that raises them, because that click returns only once the modal
 * window has closed. The password state is shared by the whole run, so the fixture resets it
 * before and after each test.
 */
#include "settings/DBOptionen.h"
#include "settings/Optionen.h"
#include "app/ZEL.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"
#include "test_optionen_hilfen.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

using namespace Module1;

class DBOptionenfenster : public Umgebung {
protected:
    // The base set-up runs first. The round count is assigned after the reset, so it stands
    // whatever the reset restores.
    void SetUp() override
    {
        Umgebung::SetUp();
        ZELPWRT::Werte_zuruecksetzen();
        ZELPWRT::Hash_Runden = 1000;
        // The machine's data sources stay out of these tests.
        odbc_systemordner_aktiv();
    }
    // Replies that a test queued but did not use are dropped here, so they cannot answer a dialog
    // of the next test. The base class is torn down last, mirroring SetUp.
    void TearDown() override
    {
        modale_antworten_verwerfen();
        ZELPWRT::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    // The window is shown without blocking, so the test goes on while it is open. The caller owns
    // it: after Ok or "Abbrechen" it is only hidden, and its widgets can still be queried until
    // the pointer goes out of scope.
    std::unique_ptr<DBOptionen> oeffnen()
    {
        auto d = std::make_unique<DBOptionen>();
        d->show();
        return d;
    }
    // Splits at CRLF, so an index is a zero-based line of the settings file. Callers read it with
    // value(), which gives an empty string for a line that is not there instead of failing on the
    // index.
    QStringList ini() const { return datei_lesen(INI_Pfad()).split(QStringLiteral("\r\n")); }

    // The working embedded database with all tables and the administrator password "geheim".
    void register_oeffnen()
    {
        // The directories have to exist before the first start creates the database in them. A
        // failing ASSERT in this helper leaves only the helper; the calling test carries on.
        Verzeichnisse_anlegen();
        erststart(QStringLiteral("Register.db"));
        ASSERT_TRUE(Datenbank::DB_verbunden);
        ASSERT_TRUE(ZELPWRT::Kennwort_setzen(QStringLiteral("geheim")));
        // Locks the tools again, so each test starts with the password still to be asked for, and
        // clears the messages so that the tests can count from zero.
        ZELPWRT::Kennwort_frei = false;
        meldungen.clear();
    }
    // Asks whatever database the working connection is on at that moment, so the same call shows
    // whether the connection has moved. The sorting lets two snapshots be compared directly; a
    // failed query gives an empty list.
    QStringList tabellen()
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (q.next()) l.append(q.value(0).toString());
        return l;
    }
};

TEST_F(DBOptionenfenster, OeffnetMitDenVerbindungswertenOhneDasKennwortZuZeigen)
{
    DB_Name = QStringLiteral("ZEL");
    DB_Server = QStringLiteral("srv");
    DB_Benutzer = QStringLiteral("sa");
    DB_Passwort = QStringLiteral("Geheim123");
    DB_DSN = QStringLiteral("ZELDSN");
    // The type is also the index of its option button, so 1 must come up as Option1(1). The
    // settings have to be in place before the window is created, since it fills its fields on
    // opening.
    DB_Typ = 1;
    auto d = oeffnen();

    EXPECT_EQ(d->windowTitle(), QStringLiteral("DB-Optionen"));
    EXPECT_EQ(d->Label2(0)->text(), QStringLiteral("DB1 - Veltrana"));
    EXPECT_EQ(d->Label2(1)->text(), QStringLiteral("DB2 - DB Erweiterung "));
    EXPECT_EQ(d->Text1(0)->text(), QStringLiteral("ZEL"));
    EXPECT_EQ(d->Text1(3)->echoMode(), QLineEdit::Password);
    EXPECT_NE(d->Text1(3)->displayText(), QStringLiteral("Geheim123"));
    // Catches a partly masked password as well, which the comparison with the full text would let
    // through.
    EXPECT_FALSE(d->Text1(3)->displayText().contains(QStringLiteral("Geheim")));
    EXPECT_TRUE(d->Option1(1)->isChecked());
    EXPECT_TRUE(d->Text1(5)->isHidden());
    EXPECT_TRUE(d->Image1(0)->isVisibleTo(d.get()));   // not connected
    EXPECT_FALSE(d->Image1(1)->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Erweiterung_offen());

    // Types 0 and 3 set a hidden option: no visible one is shown as set.
    for (int16_t typ : {0, 3}) {
        DB_Typ = typ;
        auto w = oeffnen();
        EXPECT_FALSE(w->Option1(1)->isChecked()) << typ;
        EXPECT_FALSE(w->Option1(2)->isChecked()) << typ;
        EXPECT_TRUE(w->Option1(typ)->isHidden());
    }
}

TEST_F(DBOptionenfenster, AbbrechenNachTypwechselLaesstTypUndDialektOkUebernimmtSie)
{
    register_oeffnen();
    const QString db = DB_Name;
    auto d = oeffnen();
    ankreuzen(d->Option1(2));
    EXPECT_TRUE(d->Text1(5)->isVisibleTo(d.get()));
    EXPECT_EQ(d->Info()->text(), QStringLiteral("Oracle DB"));
    // Command1(2) is "Abbrechen". Choosing the option has already changed the window (schema field
    // and info text), so the checks below show that the change stayed inside it.
    QTest::mouseClick(d->Command1(2), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(DB_Typ, 3);
    EXPECT_EQ(Datenbank::SQL_Verkettung.text(), QStringLiteral("||"));
    // This is the check that tells the dialects apart: type 3 and type 2 both join strings with
    // "||", but the date type is TEXT for the one and DATE for the other.
    EXPECT_EQ(Datenbank::SQL_Typ_Datum.text(), QStringLiteral("TEXT     "));
    EXPECT_TRUE(Datenbank::DB_verbunden);
    // register_oeffnen leaves no settings file behind, so its absence here means "Abbrechen" wrote
    // none.
    EXPECT_FALSE(QFile::exists(INI_Pfad()));

    // Ok takes the type, the fields as typed and the prefix from the trimmed schema.
    auto d2 = oeffnen();
    ankreuzen(d2->Option1(2));
    tippen(d2->Text1(0), QStringLiteral("ORA1"));
    tippen(d2->Text1(5), QStringLiteral("  ZEL  "));
    tippen(d2->Text1(3), QStringLiteral("pw;x"));
    tippen(d2->Text1(6), QStringLiteral(" /alt/ZEL.mdb "));
    QTest::mouseClick(d2->Command1(0), Qt::LeftButton);
    EXPECT_FALSE(d2->isVisible());
    EXPECT_EQ(DB_Typ, 2);
    EXPECT_EQ(DB_Schema, QStringLiteral("  ZEL  "));
    EXPECT_EQ(DB2_Datei, QStringLiteral(" /alt/ZEL.mdb "));
    EXPECT_FALSE(Datenbank::DB_verbunden);   // no Oracle here
    EXPECT_EQ(Datenbank::SQL_Verkettung.text(), QStringLiteral("||"));
    EXPECT_EQ(Datenbank::SQL_Typ_Datum.text(), QStringLiteral("DATE     "));
    const QStringList z = ini();
    EXPECT_EQ(z.value(0), QStringLiteral("ORA1"));
    EXPECT_EQ(z.value(3), QStringLiteral("pw;x"));
    EXPECT_EQ(z.value(13), QStringLiteral("2"));
    EXPECT_EQ(z.value(14), QStringLiteral("  ZEL  "));
    Q_UNUSED(db);
}

TEST_F(DBOptionenfenster, OkOhneSichtbarenTypBehaeltIhnUndLeertDasPraefix)
{
    DB_Typ = 0;
    DB_Name = QStringLiteral("X");
    // A leftover prefix from an earlier schema; Ok must replace it even when no visible type is
    // chosen, or table names would go on carrying "ALT.".
    Datenbank::DB_Praefix = QStringLiteral("ALT.");
    auto d = oeffnen();
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    EXPECT_EQ(DB_Typ, 0);
    EXPECT_EQ(Datenbank::DB_Praefix, QString());
}

TEST_F(DBOptionenfenster, NeueEingebetteteDatenbankNurMitKennwortAngelegtUndVerbunden)
{
    register_oeffnen();
    auto d = oeffnen();

    // A name of blanks only has to be treated like an empty one.
    tippen(d->Text1(0), QStringLiteral("   "));
    meldungen.clear();
    QTest::mouseClick(d->Command4(), Qt::LeftButton);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst einen DB Namen eingeben !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB erstellen"));
    EXPECT_EQ(meldungen[0].stil, 16);

    // Without the password nothing is asked and nothing created.
    tippen(d->Text1(0), QStringLiteral("Neu"));
    meldungen.clear();
    // Queues the reply for the password window; the empty text stands for a refusal. The returned
    // flag turns true only if that window really appeared, which separates "refused" from "never
    // asked".
    auto gekommen = kennwort_eingeben(QString());
    QTest::mouseClick(d->Command4(), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    EXPECT_TRUE(meldungen.empty());
    // A bare name is completed to a file in the data directory: "Neu" becomes Neu.db below
    // Pfad_Daten.
    const QString neu = Pfad_Daten + QDir::separator() + QStringLiteral("Neu.db");
    EXPECT_FALSE(QFile::exists(neu));

    // With it, the question; "Abbrechen" leaves the settings as they were.
    const QString alt = DB_Name;
    // Queued for the question that follows the password window; 7 is the declining reply. The
    // password is accepted in this same click, which is why the next click on the button needs
    // none.
    antworten({7});
    gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    QTest::mouseClick(d->Command4(), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll die Datenbank ") + neu + QStringLiteral(" mit den zugehörigen Tabellen angelegt werden ?"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB anlegen"));
    EXPECT_EQ(DB_Name, alt);
    EXPECT_FALSE(QFile::exists(neu));

    // The password holds for the window's run: OK creates the database and its tables beside
    // the working connection, which stays with the register, and so do the run's settings; the
    // window shows the new file's path.
    const QStringList register_tabellen = tabellen();
    meldungen.clear();
    // Nothing is queued this time: the password is already accepted, and a question without a
    // queued reply counts as confirmed.
    QTest::mouseClick(d->Command4(), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(neu));
    EXPECT_EQ(DB_Name, alt);
    EXPECT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Datenbank::Verbindung().databaseName(), alt);
    // Comparing with the snapshot shows that the new tables did not end up in the register.
    EXPECT_EQ(tabellen(), register_tabellen);
    EXPECT_EQ(d->Text1(0)->text(), neu);
    EXPECT_TRUE(d->Image1(1)->isVisibleTo(d.get()));
    ASSERT_FALSE(meldungen.empty());
    // Only the start is compared, up to the opening bracket, so the test does not depend on the
    // number of tables created.
    EXPECT_TRUE(meldungen.back().text.startsWith(QStringLiteral("Veltrana Datenbank angelegt !\r("))) << meldungen.back().text.toStdString();

    // Ok then takes that database over: the settings name it and it is connected, with its tables.
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    EXPECT_EQ(ini().value(0), neu);
    EXPECT_EQ(ini().value(13), QStringLiteral("3"));
    EXPECT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Datenbank::Verbindung().databaseName(), neu);
    EXPECT_TRUE(tabellen().contains(QStringLiteral("ServerOptionen")));
    EXPECT_TRUE(tabellen().contains(QStringLiteral("ZELGIS")));
}

// "DB anlegen" that cannot make its database: the summary gives the reason and the true counts,
// and the run keeps the settings of the database it is connected to.
TEST_F(DBOptionenfenster, AbgelehntesDbAnlegenNenntDenGrund)
{
    register_oeffnen();
    const QString register_db = DB_Name;
    const QStringList tabellen_vorher = tabellen();
    // This folder is never created, so the database file cannot be made in it.
    const QString fehlt = ordner() + QStringLiteral("/fehlt");
    auto d = oeffnen();
    tippen(d->Text1(0), fehlt + QStringLiteral("/Neu.db"));
    meldungen.clear();
    // The password, then the question answered "OK".
    auto gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    QTest::mouseClick(d->Command4(), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    // Exactly two messages: the confirmed question and the summary. The ASSERT also guards the
    // access to index 1 below.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB anlegen"));
    // The reason, and no table counted as created: the register has every table already (each
    // create step that met its table counts among the errors).
    EXPECT_TRUE(meldungen[1].text.startsWith(QStringLiteral("Veltrana Datenbank konnte nicht angelegt werden !\rDer Ordner ") + QDir::toNativeSeparators(fehlt)
                                             + QStringLiteral(" ist nicht vorhanden.\r(0 Tabellen erstellt)\r\r")))
        << meldungen[1].text.toStdString();
    EXPECT_TRUE(meldungen[1].text.endsWith(QStringLiteral(" Fehler aufgetreten"))) << meldungen[1].text.toStdString();
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("Veltrana Datenbank erstellen"));
    EXPECT_EQ(meldungen[1].stil, 16);
    EXPECT_EQ(DB_Name, register_db);
    EXPECT_EQ(DB_Typ, 3);
    EXPECT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Datenbank::Verbindung().databaseName(), register_db);
    EXPECT_EQ(tabellen(), tabellen_vorher);
    EXPECT_TRUE(d->Image1(1)->isVisibleTo(d.get()));
    // The attempt must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(fehlt));
    // The settings file, written from another window later, names the connected database.
    EXPECT_TRUE(INI_schreiben());
    // Had the failed attempt left its path in DB_Name, this write would have stored it and the
    // next start would look for a database that does not exist.
    EXPECT_EQ(ini().value(0), register_db);
}

TEST_F(DBOptionenfenster, ErweiterungOeffnetSichNurMitDemKennwort)
{
    register_oeffnen();
    auto d = oeffnen();
    // The closed height is the yardstick: the extension is opened by making the window taller, not
    // by opening a second one.
    const int zu = d->height();

    auto gekommen = kennwort_eingeben(QStringLiteral("falsch"));
    QTest::mouseClick(d->Image1(6), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    EXPECT_EQ(d->height(), zu);
    // A button of the extension may count as visible while it lies below the bottom edge of the
    // closed window, so its position is compared with the height too.
    EXPECT_FALSE(d->Command1(6)->isVisible() && d->Command1(6)->geometry().top() < d->height());

    gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    QTest::mouseClick(d->Image1(6), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    EXPECT_TRUE(d->Erweiterung_offen());
    EXPECT_GE(d->height(), d->Command1(5)->geometry().bottom());
    EXPECT_GE(d->height(), d->Text1(6)->geometry().bottom());
    // The two images take turns: 6 opens the extension and 7 closes it, and only the one that
    // applies is shown.
    EXPECT_TRUE(d->Image1(7)->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Image1(6)->isVisibleTo(d.get()));

    QTest::mouseClick(d->Image1(7), Qt::LeftButton);
    EXPECT_EQ(d->height(), zu);
    // Closing the extension does not withdraw the password; that is what brings up the set mode on
    // the next opening.
    EXPECT_TRUE(ZELPWRT::Kennwort_frei);

    // Opened again while the window is open: the password window sets a new password.
    bool setzmodus = false;
    // The helper reports through setzmodus whether the password window came up for setting rather
    // than asking. Leaving it without a password keeps the extension closed and locks the tools
    // again.
    gekommen = kennwort_eingeben(QString(), &setzmodus);
    QTest::mouseClick(d->Image1(6), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    EXPECT_TRUE(setzmodus);
    EXPECT_FALSE(d->Erweiterung_offen());
    EXPECT_FALSE(ZELPWRT::Kennwort_frei);

    // A new opening of the window asks again.
    ZELPWRT::Kennwort_frei = true;
    auto d2 = oeffnen();
    EXPECT_FALSE(ZELPWRT::Kennwort_frei);
}

TEST_F(DBOptionenfenster, WerkzeugeOhneKennwortAbgelehntMitKennwortAusgefuehrt)
{
    register_oeffnen();
    auto d = oeffnen();
    const QString export_datei = Pfad_Export + QStringLiteral("ServerOptionen.txt");
    // Removes any earlier export, so that the file's presence further down proves that this run
    // wrote it.
    QFile::remove(export_datei);

    // Export, import, update, field update, debug: nothing runs while the password is refused.
    for (int knopf : {6, 7, 8, 10, 11}) {
        meldungen.clear();
        // Queued anew for each button, because a refusal unlocks nothing and the next click asks
        // again. The checks are EXPECTs, so one failing button does not hide the others.
        auto gekommen = kennwort_eingeben(QString());
        QTest::mouseClick(d->Command1(knopf), Qt::LeftButton);
        EXPECT_TRUE(*gekommen) << knopf;
        EXPECT_TRUE(meldungen.empty()) << knopf;
    }
    EXPECT_FALSE(QFile::exists(export_datei));
    EXPECT_EQ(Debug_Modus, 0);

    auto gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    // Unlocks through the extension once; the clicks on the tools below then go straight to their
    // questions.
    QTest::mouseClick(d->Image1(6), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);

    // "Abbrechen" on the question runs nothing.
    meldungen.clear();
    antworten({7});
    QTest::mouseClick(d->Command1(6), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabellen in Text.Dateien exportieren ?"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB exportieren"));
    EXPECT_FALSE(QFile::exists(export_datei));

    meldungen.clear();
    QTest::mouseClick(d->Command1(6), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(export_datei));
    ASSERT_GE(meldungen.size(), 2u);   // the question and the job's summary
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("DB Tabellen exportieren"));

    // Import asks twice; "Nein" to the second stops it.
    meldungen.clear();
    // The replies are used in order: 6 accepts the first question, 7 declines the second, so the
    // records that the import would delete stay.
    antworten({6, 7});
    QTest::mouseClick(d->Command1(7), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Achtung, durch den Import werden alle bisher eingegeben Datensätze gelöscht !\n"
                                                "Soll der Import nun gestartet werden ?"));
    EXPECT_EQ(meldungen[1].stil, 1);

    // The update asks twice, the first with its two lines joined by CR.
    meldungen.clear();
    antworten({6, 7});
    QTest::mouseClick(d->Command1(8), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Zum Updaten der Veltrana Datenbank benötigen Sie DB-Owner Rechte !\rVeltrana DB updaten ?"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Achtung, bitte sichern Sie vor dem Update die Veltrana DB !\nVeltrana Update starten ?"));

    // Debug flips, and flips back.
    QTest::mouseClick(d->Command1(10), Qt::LeftButton);
    EXPECT_EQ(Debug_Modus, 1);
    EXPECT_EQ(d->Command1(10)->palette().color(QPalette::Button), QColor(Qt::red));
    QTest::mouseClick(d->Command1(10), Qt::LeftButton);
    EXPECT_EQ(Debug_Modus, 0);
}

TEST_F(DBOptionenfenster, FeldupdateFuerLesendeBenutzerGesperrt)
{
    register_oeffnen();
    Nur_Lesen = 1;   // as start-up read it for a user listed as read-only
    auto d = oeffnen();
    // Must come after oeffnen(), since opening the window takes the permission back.
    ZELPWRT::Kennwort_frei = true;
    QTest::mouseClick(d->Command1(11), Qt::LeftButton);
    // Two confirmed questions come first, then the refusal: the read-only check sits behind them.
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Achtung, bitte sichern Sie vor dem Update die Veltrana DB !"));
    EXPECT_EQ(meldungen[1].stil, 1);
    EXPECT_EQ(meldungen[2].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    // No modal window may be left open after the refusal.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(DBOptionenfenster, KonvertierenPrueftDieDateiDesAltverfahrens)
{
    register_oeffnen();
    auto d = oeffnen();
    ZELPWRT::Kennwort_frei = true;

    tippen(d->Text1(6), QStringLiteral("   "));
    QTest::mouseClick(d->Command1(5), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst die Access DB des Altverfahrens auswählen !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB konvertieren"));

    meldungen.clear();
    const QString fehlt = ordner() + QStringLiteral("/fehlt.mdb");
    // The blanks around the path are part of the test: the message names the trimmed path, while
    // DB2_Datei keeps the text as typed.
    tippen(d->Text1(6), QStringLiteral("  ") + fehlt + QStringLiteral(" "));
    QTest::mouseClick(d->Command1(5), Qt::LeftButton);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Die Access DB ") + fehlt + QStringLiteral(" konnte nicht geöffnet werden !"));
    EXPECT_EQ(DB2_Datei, QStringLiteral("  ") + fehlt + QStringLiteral(" "));
}

// A name that names no register (mistyped, relative to the working folder, a folder, an empty
// file, another file) is refused with the reason by Ok and Übernehmen alike: no file is made,
// the settings file is not written, and the connection stays on the register it had.
TEST_F(DBOptionenfenster, OkUndUebernehmenVerbindenNurMitEinerVorhandenenDatenbank)
{
    register_oeffnen();
    const QString register_db = DB_Name;
    // SQLite opens a file of zero bytes as a new, empty database, so merely trying to connect
    // would not reject this case.
    const QString leer = ordner() + QStringLiteral("/Leer.db");
    const QString text = ordner() + QStringLiteral("/Notiz.txt");
    // Each file is closed, and so written out, when f goes out of scope at the end of its pass.
    for (const auto& [pfad, inhalt] : {std::pair{leer, QByteArray()}, std::pair{text, QByteArray("kein Register\n")}}) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // One name to be refused: the label for the failure trace, the text typed, and the path and
    // reason the message must contain.
    struct Fall {
        const char* was;
        QString name;
        QString gemeldet;   // the path as the message names it
        const char* grund;
    };
    // The process number keeps the name from meeting a file of another run in the working folder.
    // The message must give the absolute path, so the user sees where the relative name led.
    const QString relativ = QStringLiteral("Regsiter_%1.db").arg(QCoreApplication::applicationPid());
    const QString im_arbeitsordner = QDir::toNativeSeparators(QDir::current().absoluteFilePath(relativ));
    const Fall faelle[] = {
        {"vertippt", ordner() + QStringLiteral("/Regsiter.db"), QDir::toNativeSeparators(ordner() + QStringLiteral("/Regsiter.db")),
         " ist nicht vorhanden !"},
        {"relativ", relativ, im_arbeitsordner, " ist nicht vorhanden !"},
        {"Ordner", ordner(), QDir::toNativeSeparators(ordner()), " ist ein Ordner !"},
        {"leere Datei", leer, QDir::toNativeSeparators(leer), " ist keine Datenbank !"},
        {"andere Datei", text, QDir::toNativeSeparators(text), " ist keine Datenbank !"},
    };
    // Five names with two buttons each (0 is Ok, 1 is Übernehmen) make ten passes, each with a
    // window of its own.
    for (const Fall& f : faelle)
        for (int knopf : {0, 1}) {
            SCOPED_TRACE(testing::Message() << f.was << ", Knopf " << knopf);
            auto d = oeffnen();
            d->activateWindow();
            // Without an active window QApplication reports no focus widget, and the focus checks
            // would fail for a reason unrelated to the window's behaviour.
            ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
            QTest::mouseClick(d->Text1(0), Qt::LeftButton);
            ASSERT_EQ(QApplication::focusWidget(), d->Text1(0));
            // End, then Shift+Home, selects the whole text, so the typed name replaces the old one
            // instead of being added to it.
            Tastatur::Taste(Qt::Key_End);
            Tastatur::Taste(Qt::Key_Home, Qt::ShiftModifier);
            Tastatur::Tippen(f.name);
            ASSERT_EQ(d->Text1(0)->text(), f.name);
            meldungen.clear();
            QTest::mouseClick(d->Command1(knopf), Qt::LeftButton);

            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].text.contains(f.gemeldet + QString::fromUtf8(f.grund))) << meldungen[0].text.toStdString();
            EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("\"DB anlegen\""))) << meldungen[0].text.toStdString();
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("DB-Optionen"));
            EXPECT_EQ(meldungen[0].stil, 16);
            EXPECT_TRUE(d->isVisible());
            // The focus is back in the name field, ready for a correction, although the click was
            // on a button.
            EXPECT_EQ(QApplication::focusWidget(), d->Text1(0));
            EXPECT_TRUE(d->Image1(1)->isVisibleTo(d.get()));
            EXPECT_EQ(DB_Name, register_db);
            EXPECT_TRUE(Datenbank::DB_verbunden);
            EXPECT_EQ(Datenbank::Verbindung().databaseName(), register_db);
            EXPECT_TRUE(tabellen().contains(QStringLiteral("ServerOptionen")));
            EXPECT_FALSE(QFile::exists(INI_Pfad()));
            EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("/Regsiter.db")));
            EXPECT_FALSE(QFile::exists(relativ));
            // The empty file must remain empty: creating tables in it would have turned it into a
            // database.
            EXPECT_EQ(QFileInfo(leer).size(), 0);
        }

    // The register that is there is taken as before.
    auto d = oeffnen();
    tippen(d->Text1(0), register_db);
    QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(ini().value(0), register_db);
    EXPECT_TRUE(Datenbank::DB_verbunden);
}

TEST_F(DBOptionenfenster, UebernehmenGegenUnerreichbareDatenbankSchreibtDieEinstellungenUndBleibtOffen)
{
    // No register is opened here, so there is no connection to fall back on. Unlike a wrong name,
    // an empty one does not stop the settings from being written.
    DB_Typ = 3;
    auto d = oeffnen();
    tippen(d->Text1(0), QString());
    QTest::mouseClick(d->Command1(1), Qt::LeftButton);
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(d->Image1(0)->isVisibleTo(d.get()));
    EXPECT_FALSE(d->Image1(2)->isVisibleTo(d.get()));
    EXPECT_EQ(d->Info()->text(), QString());
    EXPECT_TRUE(QFile::exists(INI_Pfad()));
    int leer = 0;
    // The comparison yields 0 or 1, so the sum counts the matching messages whatever others lie
    // between them.
    for (const Meldung& m : meldungen) leer += m.text == QStringLiteral("DB-Name nicht vorhanden !");
    EXPECT_EQ(leer, 2);   // each of the two connections reports it
}

TEST_F(DBOptionenfenster, AltverfahrensdateiUeberDieDateiauswahl)
{
    const QString alt = ordner() + QStringLiteral("/alt");
    QDir().mkpath(alt);
    // The file must exist for the file dialog to select it; its content does not matter here, so
    // it stays empty.
    QFile f(alt + QStringLiteral("/ZEL.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto d = oeffnen();
    const auto gekommen = datei_waehlen(alt, QStringLiteral("ZEL.mdb"));
    QTest::mouseClick(d->Command3(), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    // The setting holds the path with the platform's separators, and the field shows that same
    // text.
    EXPECT_EQ(DB2_Datei, QDir::toNativeSeparators(alt) + QDir::separator() + QStringLiteral("ZEL.mdb"));
    EXPECT_EQ(d->Text1(6)->text(), DB2_Datei);
}

TEST_F(DBOptionenfenster, DbInfoBeschreibtDieVerbundeneDatenbankImNeuenProtokoll)
{
    register_oeffnen();
    // Set only after the connection stands, as a marker that would be found if the report printed
    // the password.
    DB_Passwort = QStringLiteral("NieImProtokoll");
    auto d = oeffnen();
    QTest::mouseClick(d->Command1(4), Qt::LeftButton);
    const QStringList p = protokoll();
    // Guards the fixed indexes below, the highest of which is 7.
    ASSERT_GE(p.size(), 8);
    EXPECT_EQ(p[2], QStringLiteral("DB-Info"));
    EXPECT_EQ(p[6], QStringLiteral("DB-Typ:    SQLITE"));
    EXPECT_EQ(p[7], QStringLiteral("DB-Name:   ") + DB_Name);
    bool objekte = false;
    for (const QString& z : p) objekte = objekte || z.contains(QStringLiteral(" SQLITE OBJEKTE\r"));
    EXPECT_TRUE(objekte);
    // An entry may contain bare CRs, so a heading and its underline of 26 hyphens form one list
    // element here.
    EXPECT_TRUE(p.contains(QStringLiteral("\rObjekt: ZELGIS\r") + QString(26, QLatin1Char('-'))));
    for (const QString& z : p) EXPECT_FALSE(z.contains(QStringLiteral("NieImProtokoll")));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().titel, QStringLiteral("SQLITE OBJEKT STRUKTUREN"));
}

TEST_F(DBOptionenfenster, ExtrasMenueOeffnetBeideFensterDatenbankNurMitSchreibrecht)
{
    // The argument only carries the type: callers pass a null pointer that is never dereferenced,
    // and decltype turns it into the target of the cast. Hidden windows do not count as open.
    auto offen = [](auto* typ) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<decltype(typ)>(w) && w->isVisible()) return true;
        return false;
    };
    // The braces matter: with round brackets this line would declare a function instead of
    // creating the object.
    ZEL z{QString()};
    Nur_Lesen = 1;
    // Entry 2 is the database window and is refused to read-only users; entry 0 opens the general
    // options.
    z.Menue12_Click(2);
    EXPECT_FALSE(offen(static_cast<DBOptionen*>(nullptr)));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));

    meldungen.clear();
    Nur_Lesen = 0;
    // Both calls return with their windows still open, so the two can stand side by side.
    z.Menue12_Click(0);
    z.Menue12_Click(2);
    EXPECT_TRUE(offen(static_cast<Optionen*>(nullptr)));
    EXPECT_TRUE(offen(static_cast<DBOptionen*>(nullptr)));
    EXPECT_TRUE(meldungen.empty());
}
