// A start without a connection is mended from the program: the start says which database and
// why, both server options are 0, "&Datenbank" opens the database options window, and a good
// embedded path taken there with "&Ok" connects at once and for every later start. A connected
// register whose server options cannot be read stays read-only. A first start killed inside its
// commit leaves a file the next start gives its tables.
#include "app/ZEL.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"
#include "inspections/frmPruefung.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Registerkarte.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "settings/DBOptionen.h"
#include "support/Dateigrenze.h"
#include "support/Echte_Meldungen.h"
#include "support/Schreibschutz.h"
#include "support/Schreibsperre.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"
#include "tanks/Lagerbehaelter.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPointer>
#include <QTest>
#include <algorithm>
#include <functional>
#include <iostream>
#include <sqlite3.h>

namespace {

const QString Bitte_Extras = QStringLiteral("\n\nDie Verbindung richten Sie unter \"Extras\" / \"Datenbank\" ein.");

class ZELOhneVerbindung : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        start_gelingt = true;
        ini_pfad = Module1::INI_Pfad();
    }
    void TearDown() override
    {
        z.reset();
        QFile::setPermissions(ordner() + QStringLiteral("/gesperrt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        Umgebung::TearDown();
    }

    // A start of the program as the clerk makes it, the run's values fresh as in a new process.
    void starten(const QString& befehlszeile)
    {
        if (z) z->arbeitsbereich()->closeAllSubWindows();
        z.reset();
        Module1::Werte_zuruecksetzen();
        Datenbank::DB_trennen();
        z = std::make_unique<ZEL>(befehlszeile);
        z->starten();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !z->Start_offen(); }, 5000));
    }
    QStringList texte() const
    {
        QStringList t;
        for (const Meldung& m : meldungen) t << m.text;
        return t;
    }
    QStringList ini() const { return datei_lesen(ini_pfad).split(QStringLiteral("\r\n")); }
    static QString nativ(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

    // The register a clerk goes to: every table and one case.
    void register_mit_fall(const QString& pfad)
    {
        Module1::DB_Typ = 3;
        Module1::DB_Name = pfad;
        Datenbank::DB_verbinden(1);
        ASSERT_TRUE(Datenbank::DB_verbunden);
        ASSERT_TRUE(Verwaltung::Erststart_pruefen());
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Betriebsdaten (NR, SB, Amt, AZ, Name) VALUES (7, 'Meier', 'Amt', '00001234', 'Betrieb 7')")));
        q.finish();
        Datenbank::DB_trennen();
    }
    static QString fallname()
    {
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE NR = 7")) || !q.next()) return {};
        return q.value(0).toString().trimmed();
    }

    // The database options window the menu opened, shown.
    DBOptionen* datenbankoptionen() const
    {
        DBOptionen* d = z->findChild<DBOptionen*>();
        return d && d->isVisible() ? d : nullptr;
    }

    // "&Extras" / "&Datenbank", and the path typed into "DB-Name:" over what it shows.
    DBOptionen* pfad_eintippen(const QString& pfad)
    {
        z->Menue12(2)->trigger();
        DBOptionen* d = datenbankoptionen();
        if (!d) return nullptr;
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d)) return nullptr;
        QTest::mouseClick(d->Text1(0), Qt::LeftButton);
        QTest::keyClick(d->Text1(0), Qt::Key_End);
        QTest::keyClick(d->Text1(0), Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(d->Text1(0), pfad);
        return d->Text1(0)->text() == pfad ? d : nullptr;
    }

    // "&Vorgänge", then F5 where the keyboard is: the cases the search lists.
    QStringList gesuchte_faelle()
    {
        z->Menue11(0)->trigger();
        auto* v = z->findChild<Vorgaenge*>();
        if (!v) return {QStringLiteral("kein Fallfenster")};
        z->activateWindow();
        if (!QTest::qWaitForWindowActive(z.get()) || !QApplication::focusWidget() || !v->isAncestorOf(QApplication::focusWidget()))
            return {QStringLiteral("keine Tastatur im Fallfenster")};
        QStringList namen;
        Im_Fenster suche([&namen](Fenster4* f) {
            for (int r = 1; r <= f->Grid1()->zeilen(); ++r)
                for (int c = 0; c < f->Grid1()->spalten(); ++c) namen << f->Grid1()->text(r, c).trimmed();
        });
        Tastatur::Taste(Qt::Key_F5);
        if (!suche.gezeigt) return {QStringLiteral("keine Suche")};
        return namen;
    }

    std::unique_ptr<ZEL> z;
    QString ini_pfad;
};

// Each start leaves the program without a connection; each is mended from the program.
TEST_F(ZELOhneVerbindung, DatenbankoptionenOeffnenUndEinGuterPfadVerbindet)
{
    const QString gut = ordner() + QStringLiteral("/Register/Veltrana.db");
    ASSERT_TRUE(QDir().mkpath(ordner() + QStringLiteral("/Register")));
    register_mit_fall(gut);
    const QString ini_hinweis = ini_pfad + QStringLiteral(" nicht gefunden !\n Datei wird angelegt !");

    struct Fall {
        const char* name;
        std::function<bool()> vorbereiten;   // false: this case cannot be made here
        QString befehlszeile;
        QString db;            // what ZEL.ini names after the start
        int16_t typ;
        QStringList meldungen; // the start's messages, in full
    };
    const QString freigabe = ordner() + QStringLiteral("/Freigabe/reg.db");
    const QString fehlt = ordner() + QStringLiteral("/fehlt/reg.db");
    const QString gesperrt = ordner() + QStringLiteral("/gesperrt/reg.db");
    const auto keine = [](const QString& db, const QString& grund) {
        return QStringLiteral("Keine Verbindung zur Datenbank ") + nativ(db) + QStringLiteral("\n\n") + grund + Bitte_Extras;
    };
    const Fall faelle[] = {
        {"späterer Start, die Datei fehlt",
         [&] {
             // The first start made the register; the share is not mounted at the next one.
             EXPECT_TRUE(QDir().mkpath(QFileInfo(freigabe).path()));
             starten(QStringLiteral("DBSQL=3;DB=") + freigabe + QLatin1Char(';'));
             const bool verbunden = Datenbank::DB_verbunden;
             z.reset();
             Datenbank::DB_trennen();
             return verbunden && QFile::remove(freigabe);
         },
         QStringLiteral("DBSQL=3;DB=") + freigabe + QLatin1Char(';'), freigabe, 3,
         {keine(freigabe, QStringLiteral("Die Datenbankdatei ist nicht vorhanden."))}},
        {"erster Start ohne Schlüssel", [] { return true; }, QString(), QString(), 0,
         {ini_hinweis, QStringLiteral("DB-Name nicht vorhanden !")}},
        {"erster Start, DB= in einem fehlenden Ordner", [] { return true; }, QStringLiteral("DBSQL=3;DB=") + fehlt + QLatin1Char(';'), fehlt, 3,
         {ini_hinweis, keine(fehlt, QStringLiteral("Der Ordner ") + nativ(QFileInfo(fehlt).path()) + QStringLiteral(" ist nicht vorhanden."))}},
        {"erster Start, DB= in einem schreibgeschützten Ordner",
         [&] {
             const QString o = QFileInfo(gesperrt).path();
             EXPECT_TRUE(QDir().mkpath(o));
             QFile::setPermissions(o, QFile::ReadOwner | QFile::ExeOwner);
             // The superuser writes into any folder: there this start connects.
             return !QFileInfo(o).isWritable();
         },
         QStringLiteral("DBSQL=3;DB=") + gesperrt + QLatin1Char(';'), gesperrt, 3,
         {ini_hinweis, keine(gesperrt, QStringLiteral("In den Ordner ") + nativ(QFileInfo(gesperrt).path())
                                           + QStringLiteral(" darf nicht geschrieben werden."))}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        z.reset();
        Datenbank::DB_trennen();
        QFile::remove(ini_pfad);
        if (!f.vorbereiten()) {
            std::cout << "(row not made here, the folder stays writable: " << f.name << ")" << std::endl;
            continue;
        }
        meldungen.clear();
        starten(f.befehlszeile);

        // The start says once which database and why; nothing more, and both options are 0.
        ASSERT_FALSE(Datenbank::DB_verbunden);
        EXPECT_EQ(texte(), f.meldungen);
        EXPECT_EQ(Module1::Nur_Lesen, 0);
        EXPECT_EQ(Module1::lfdNr_je_Stadt, 0);
        EXPECT_EQ(ini().value(0), f.db);
        EXPECT_FALSE(QFileInfo::exists(f.db)) << f.db.toStdString();

        // "&Datenbank" opens the window with the types it offers.
        meldungen.clear();
        z->Menue12(2)->trigger();
        DBOptionen* d = datenbankoptionen();
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();
        for (int i = 0; i <= 3; ++i) {
            const bool angeboten = i == 1 || i == 2;
            EXPECT_EQ(d->Option1(i)->isVisibleTo(d), angeboten) << i;
            EXPECT_EQ(d->Option1(i)->isEnabled(), angeboten) << i;
            EXPECT_EQ(d->Option1(i)->isChecked(), i == f.typ) << i;
        }
        EXPECT_TRUE(d->Image1(0)->isVisibleTo(d));
        EXPECT_EQ(d->Text1(0)->text(), f.db);
        if (f.typ != 3) {
            QTest::mouseClick(d->Command1(2), Qt::LeftButton);
            continue;
        }

        // The good path typed in and taken with "&Ok": connected, and ZEL.ini names it.
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        QTest::mouseClick(d->Text1(0), Qt::LeftButton);
        // The offscreen platform now and then leaves the first dialog of a run without keyboard
        // focus after the click; the keys then go to the field the clerk clicked.
        QWidget* feld = QApplication::focusWidget() == d->Text1(0) ? QApplication::focusWidget() : d->Text1(0);
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(feld, gut);
        ASSERT_EQ(d->Text1(0)->text(), gut);
        QTest::mouseClick(d->Command1(0), Qt::LeftButton);
        EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !datenbankoptionen(); }, 1000));
        ASSERT_TRUE(Datenbank::DB_verbunden);
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), gut);
        EXPECT_EQ(ini().value(0), gut);
        EXPECT_EQ(ini().value(13), QStringLiteral("3"));
        EXPECT_EQ(Module1::Nur_Lesen, 0);

        // The case window lists the register's cases at once.
        EXPECT_TRUE(gesuchte_faelle().contains(QStringLiteral("Betrieb 7")));
        EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();

        // Every later start opens the same register, whatever key the command line brings.
        meldungen.clear();
        starten(f.befehlszeile);
        ASSERT_TRUE(Datenbank::DB_verbunden);
        EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(Module1::DB_Name, gut);
        EXPECT_EQ(fallname(), QStringLiteral("Betrieb 7"));
        EXPECT_FALSE(QFileInfo::exists(f.db));
    }
}

// The register is connected, but its server options cannot be read: whether this clerk may
// write is unknown, so the session reads only and the database options stay shut.
TEST_F(ZELOhneVerbindung, VerbundenOhneLesbareServeroptionenNurLesend)
{
    const QString db = ordner() + QStringLiteral("/reg.db");
    starten(QStringLiteral("DBSQL=3;DB=") + db + QLatin1Char(';'));
    ASSERT_TRUE(Datenbank::DB_verbunden);
    {
        // A table every read of which fails with an error of the engine, not as a missing table.
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE ServerOptionen")));
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE VIEW ServerOptionen AS SELECT 0 AS Nr, 'x' AS Bezeichnung, '0' AS Wert "
                                          "FROM sqlite_master WHERE abs(-9223372036854775807 - 1) > 0")));
    }
    meldungen.clear();
    starten(QString());
    ASSERT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Module1::Nur_Lesen, 1);
    ASSERT_EQ(meldungen.size(), 1u) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Die Server-Optionen konnten nicht gelesen werden.\nBis zum nächsten Start haben Sie nur lesenden Zugriff !")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("integer overflow"))) << meldungen[0].text.toStdString();

    meldungen.clear();
    z->Menue12(2)->trigger();
    EXPECT_EQ(datenbankoptionen(), nullptr);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("kein Schreibzugriff"));
}

// Killed inside the first start's commit: its file holds the new pages and a hot journal. The
// next start's engine rolls the file back to empty; that start gives it its tables, so the
// clerk works on a register, not on a file without tables.
TEST_F(ZELOhneVerbindung, ErsterStartImCommitAbgebrochen)
{
    const QString db = ordner() + QStringLiteral("/reg.db");
    const QString stand = ordner() + QStringLiteral("/beim_Abbruch.db");
    const QString journal = QStringLiteral("-journal");

    // The first start as the program makes it, to its commit: ZEL.ini names the new database.
    Module1::DB_Typ = 3;
    Module1::DB_Name = db;
    ASSERT_TRUE(Module1::INI_schreiben());
    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    ASSERT_TRUE(Datenbank::DB_neu_angelegt);
    sqlite3* h = *static_cast<sqlite3* const*>(Datenbank::Verbindung().driver()->handle().constData());
    // A small cache writes the new pages into the file before the commit, as a large first start does.
    ASSERT_EQ(sqlite3_exec(h, "PRAGMA cache_size=1", nullptr, nullptr, nullptr), SQLITE_OK);
    struct Abbruch {
        QString db, stand, journal;
        bool kopiert = false;
    } abbruch{db, stand, journal};
    // The moment of the kill: the files as they stand when the commit begins; the commit then fails.
    sqlite3_commit_hook(
        h,
        [](void* p) -> int {
            auto* a = static_cast<Abbruch*>(p);
            a->kopiert = QFile::copy(a->db, a->stand) && QFile::copy(a->db + a->journal, a->stand + a->journal);
            return 1;
        },
        &abbruch);
    Verwaltung::Erststart_pruefen();
    sqlite3_commit_hook(h, nullptr, nullptr);
    Datenbank::DB_trennen();
    ASSERT_TRUE(abbruch.kopiert);
    ASSERT_GT(QFileInfo(stand).size(), 0);
    ASSERT_GT(QFileInfo(stand + journal).size(), 0);
    QFile::remove(db);
    QFile::remove(db + journal);
    ASSERT_TRUE(QFile::rename(stand, db));
    ASSERT_TRUE(QFile::rename(stand + journal, db + journal));

    meldungen.clear();
    starten(QString());
    ASSERT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Module1::DB_Name, db);
    EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(db + journal));
    const QStringList tabellen = Datenbank::Verbindung().tables();
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Verwaltung::Auftrag::Erstellen))
        if (p.schritt) EXPECT_TRUE(tabellen.contains(p.tabelle)) << p.tabelle.toStdString();
    EXPECT_TRUE(protokoll().contains(QStringLiteral("+ Datenbank ") + db + QStringLiteral(" angelegt")));
    // The case window opens on it.
    z->Menue11(0)->trigger();
    EXPECT_NE(z->findChild<Vorgaenge*>(), nullptr);
    EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();
}

// A file that holds tables, but none of the register's, is no register: the start names it.
TEST_F(ZELOhneVerbindung, FremdeDatenbankWirdGenannt)
{
    const QString db = ordner() + QStringLiteral("/fremd.db");
    {
        QSqlDatabase f = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fremd"));
        f.setDatabaseName(db);
        ASSERT_TRUE(f.open());
        QSqlQuery q(f);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Rezepte (Name TEXT)")));
        q.finish();
        f.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fremd"));
    const QByteArray vorher = [&] {
        QFile f(db);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    starten(QStringLiteral("DBSQL=3;DB=") + db + QLatin1Char(';'));
    EXPECT_FALSE(Datenbank::DB_verbunden);
    ASSERT_EQ(texte().size(), 2) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(texte()[1], QStringLiteral("Keine Verbindung zur Datenbank ") + nativ(db)
                              + QStringLiteral("\n\nDie Datei enthält keine Tabellen von Veltrana.") + Bitte_Extras);
    QFile f(db);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
}

// Connected to a register, "&Ok" and "&Übernehmen" onto another program's file are refused in
// the window with the reason: ZEL.ini stays byte for byte, the connection stays on the register
// and the case list still fills. A database file without any table becomes a register only
// after a question that names it; answered no, everything stays as it was.
TEST_F(ZELOhneVerbindung, DatenbankoptionenBehaltenDieGuteVerbindung)
{
    const QString gut = ordner() + QStringLiteral("/Veltrana.db");
    register_mit_fall(gut);
    const QString fremd = ordner() + QStringLiteral("/Rezepte.db");
    const QString leer = ordner() + QStringLiteral("/Leer.db");
    for (const auto& [pfad, anweisungen] : {std::pair{fremd, QStringList{QStringLiteral("CREATE TABLE Rezepte (Name TEXT)")}},
                                           std::pair{leer, QStringList{QStringLiteral("CREATE TABLE x (a)"), QStringLiteral("DROP TABLE x")}}}) {
        {
            QSqlDatabase f = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anlegen"));
            f.setDatabaseName(pfad);
            ASSERT_TRUE(f.open());
            QSqlQuery q(f);
            for (const QString& a : anweisungen) ASSERT_TRUE(q.exec(a)) << a.toStdString();
            q.finish();
            f.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("anlegen"));
    }
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray fremd_vorher = inhalt(fremd), leer_vorher = inhalt(leer);
    ASSERT_GT(leer_vorher.size(), 0);
    starten(QStringLiteral("DBSQL=3;DB=") + gut + QLatin1Char(';'));
    ASSERT_TRUE(Datenbank::DB_verbunden);
    const QByteArray ini_vorher = inhalt(ini_pfad);
    ASSERT_FALSE(ini_vorher.isEmpty());

    // The path typed into "DB-Name:" and the button clicked, as the clerk does it.
    const auto versuchen = [&](const QString& pfad, int knopf) -> DBOptionen* {
        z->Menue12(2)->trigger();
        DBOptionen* d = datenbankoptionen();
        if (!d) return nullptr;
        d->activateWindow();
        if (!QTest::qWaitForWindowActive(d)) return nullptr;
        QTest::mouseClick(d->Text1(0), Qt::LeftButton);
        QWidget* feld = QApplication::focusWidget() == d->Text1(0) ? QApplication::focusWidget() : d->Text1(0);
        QTest::keyClick(feld, Qt::Key_End);
        QTest::keyClick(feld, Qt::Key_Home, Qt::ShiftModifier);
        QTest::keyClicks(feld, pfad);
        meldungen.clear();
        QTest::mouseClick(d->Command1(knopf), Qt::LeftButton);
        return d;
    };
    const auto wie_vorher = [&] {
        EXPECT_EQ(inhalt(ini_pfad), ini_vorher);
        EXPECT_TRUE(Datenbank::DB_verbunden);
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), gut);
        EXPECT_EQ(Module1::DB_Name, gut);
        EXPECT_EQ(inhalt(fremd), fremd_vorher);
        EXPECT_EQ(inhalt(leer), leer_vorher);
    };
    const auto schliessen = [&](DBOptionen* d) {
        QTest::mouseClick(d->Command1(2), Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !datenbankoptionen(); }, 1000));
    };

    for (const int knopf : {0, 1}) {
        SCOPED_TRACE(knopf == 0 ? "Ok" : "Übernehmen");
        DBOptionen* d = versuchen(fremd, knopf);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(meldungen.size(), 1u) << texte().join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Die Datei ") + nativ(fremd) + QStringLiteral(" enthält keine Tabellen von Veltrana !")))
            << meldungen[0].text.toStdString();
        EXPECT_EQ(meldungen[0].stil, 16);
        EXPECT_EQ(datenbankoptionen(), d);
        EXPECT_TRUE(d->Image1(1)->isVisibleTo(d));
        wie_vorher();
        schliessen(d);
        meldungen.clear();
        EXPECT_TRUE(gesuchte_faelle().contains(QStringLiteral("Betrieb 7")));
        EXPECT_TRUE(meldungen.empty()) << texte().join(QLatin1Char('|')).toStdString();

        // The file without tables: asked first; "Abbrechen" leaves everything as it was.
        antworten({7});
        d = versuchen(leer, knopf);
        ASSERT_NE(d, nullptr);
        ASSERT_EQ(meldungen.size(), 1u) << texte().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Datenbank ") + nativ(leer)
                                         + QStringLiteral(" enthält keine Tabellen.\nSollen darin die Tabellen von Veltrana angelegt werden ?"));
        EXPECT_EQ(meldungen[0].stil, 32);
        EXPECT_EQ(datenbankoptionen(), d);
        wie_vorher();
        schliessen(d);
        EXPECT_TRUE(gesuchte_faelle().contains(QStringLiteral("Betrieb 7")));
    }

    // Answered OK, "&Ok" gives the file the register's tables, connects and keeps it.
    antworten({6});
    ASSERT_NE(versuchen(leer, 0), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !datenbankoptionen(); }, 1000));
    ASSERT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Datenbank::Verbindung().databaseName(), leer);
    EXPECT_EQ(ini().value(0), leer);
    EXPECT_TRUE(Datenbank::Verbindung().tables().contains(QStringLiteral("Betriebsdaten")));
}

// A database file without tables that cannot take them, each way a clerk meets it.
// A full disk is played by a limit on the size of every file the program writes: the write check
// (one lock, one table) passes, the register's tables do not fit.
enum class Unbeschreibbar { Schreibsperre, Schreibgeschuetzte_Datei, Schreibgeschuetzter_Ordner, Platte_voll };
const char* name_von(Unbeschreibbar u)
{
    switch (u) {
    case Unbeschreibbar::Schreibsperre: return "Schreibsperre";
    case Unbeschreibbar::Schreibgeschuetzte_Datei: return "SchreibgeschuetzteDatei";
    case Unbeschreibbar::Schreibgeschuetzter_Ordner: return "SchreibgeschuetzterOrdner";
    case Unbeschreibbar::Platte_voll: return "PlatteVoll";
    }
    return "";
}
void PrintTo(Unbeschreibbar u, std::ostream* os) { *os << name_von(u); }

class ZELOhneTabellenUnbeschreibbar : public ZELOhneVerbindung, public ::testing::WithParamInterface<Unbeschreibbar> {};

// Connected to a register, the clerk chooses a database file without tables that cannot take
// them (another program holds its write lock, or the file or its folder may not be written) and
// answers the real question with OK, for "&Ok" and "&Übernehmen": the window refuses the file
// with the reason and stays open. The connection stays on the register, ZEL.ini byte for byte,
// the file as it was, and F5 lists the register's case. No question or message stands while the
// check's own connection is open, or while the working one holds the register.
TEST_P(ZELOhneTabellenUnbeschreibbar, DatenbankoptionenBehaltenDieGuteVerbindung)
{
    const QString gut = ordner() + QStringLiteral("/Veltrana.db");
    register_mit_fall(gut);
    const QString ablage = ordner() + QStringLiteral("/Ablage");
    const QString leer = ablage + QStringLiteral("/Leer.db");
    ASSERT_TRUE(QDir().mkpath(ablage));
    {
        sqlite3* d = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(leer).constData(), &d), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(d, "CREATE TABLE x (a); DROP TABLE x;", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(d);
    }
    const auto inhalt = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray leer_vorher = inhalt(leer);
    ASSERT_GT(leer_vorher.size(), 0);
    starten(QStringLiteral("DBSQL=3;DB=") + gut + QLatin1Char(';'));
    ASSERT_TRUE(Datenbank::DB_verbunden);
    const QByteArray ini_vorher = inhalt(ini_pfad);
    ASSERT_FALSE(ini_vorher.isEmpty());

    QString grund;
    std::unique_ptr<Schreibschutz> schutz;
    std::unique_ptr<Dateigrenze> grenze;
    switch (GetParam()) {
    case Unbeschreibbar::Platte_voll: {
        // With the signal as the program's start left it: a program that did not ignore it would end here.
        struct sigaction xfsz {};
        sigaction(SIGXFSZ, nullptr, &xfsz);
        ASSERT_EQ(xfsz.sa_handler, SIG_IGN);
        grenze = std::make_unique<Dateigrenze>(static_cast<rlim_t>(leer_vorher.size()) + 16 * 1024, Dateigrenze::Wie_das_Programm);
        ASSERT_TRUE(grenze->gesetzt());
        grund = QStringLiteral("Die Datei darf nicht weiter wachsen: für sie ist kein Platz mehr frei.");
        break;
    }
    case Unbeschreibbar::Schreibsperre: grund = QStringLiteral("Die Datei ist von einem anderen Programm zum Schreiben gesperrt."); break;
    case Unbeschreibbar::Schreibgeschuetzte_Datei:
        schutz = std::make_unique<Schreibschutz>(leer);
        grund = QStringLiteral("Die Datei ist schreibgeschützt.");
        break;
    case Unbeschreibbar::Schreibgeschuetzter_Ordner:
        schutz = std::make_unique<Schreibschutz>(ablage);
        grund = QStringLiteral("In den Ordner ") + nativ(ablage) + QStringLiteral(" darf nicht geschrieben werden.");
        break;
    }
    if (schutz && !schutz->wirkt()) GTEST_SKIP() << "neither the permissions nor the immutable mark stop a write here";

    // Each message answered OK in the real window; at each, only the working connection is
    // open, and another program could take the register file whole.
    QStringList offen_bei_meldung;
    const auto register_frei = [&] {
        sqlite3* c = nullptr;
        bool frei = sqlite3_open(QFile::encodeName(gut).constData(), &c) == SQLITE_OK
                    && sqlite3_exec(c, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(c, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(c);
        return frei;
    };
    Echte_Meldungen echt([&](const QString&, frmDialog&) {
        QStringList namen = QSqlDatabase::connectionNames();
        namen.removeAll(Datenbank::Verbindung().connectionName());
        if (!register_frei()) namen << QStringLiteral("Registerdatei gehalten");
        offen_bei_meldung << namen;
        return 6;
    });
    const QString frage = QStringLiteral("Die Datenbank ") + nativ(leer)
                          + QStringLiteral(" enthält keine Tabellen.\nSollen darin die Tabellen von Veltrana angelegt werden ?");
    const QString abgelehnt = QStringLiteral("Die Tabellen von Veltrana können in der Datenbank ") + nativ(leer)
                              + QStringLiteral(" nicht angelegt werden: ") + grund;

    for (const int knopf : {0, 1}) {
        SCOPED_TRACE(knopf == 0 ? "Ok" : "Übernehmen");
        z->Menue12(2)->trigger();
        DBOptionen* d = datenbankoptionen();
        ASSERT_NE(d, nullptr);
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        // The path typed into "DB-Name:" over what it shows, and the button clicked.
        QTest::mouseClick(d->Text1(0), Qt::LeftButton);
        // The window hands the clicked field the keyboard once it has taken it.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == d->Text1(0); }, 1000));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_End));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Home, Qt::ShiftModifier));
        ASSERT_TRUE(Tastatur::Tippen(leer));
        ASSERT_EQ(d->Text1(0)->text(), leer);
        echt.texte.clear();
        offen_bei_meldung.clear();
        QFile::remove(Module1::Pfad_Protokoll);
        if (GetParam() == Unbeschreibbar::Schreibsperre)
            gesperrt([&] { QTest::mouseClick(d->Command1(knopf), Qt::LeftButton); }, leer);
        else
            QTest::mouseClick(d->Command1(knopf), Qt::LeftButton);

        // Asked, then refused with the reason; the window stays open on the working register.
        ASSERT_EQ(echt.texte.size(), 2) << echt.texte.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(echt.texte[0], frage);
        EXPECT_TRUE(echt.texte[1].startsWith(abgelehnt)) << echt.texte[1].toStdString();
        EXPECT_TRUE(echt.texte[1].endsWith(QStringLiteral("\n\nDie Einstellungen bleiben unverändert, die Verbindung bleibt bei der bisherigen "
                                                          "Datenbank. Eine neue Datenbank legen Sie mit \"DB anlegen\" an.")))
            << echt.texte[1].toStdString();
        EXPECT_TRUE(offen_bei_meldung.isEmpty()) << offen_bei_meldung.join(QLatin1Char('|')).toStdString();
        // The protocol reports no table made that is not.
        const QString p = protokoll().join(QLatin1Char('\n'));
        EXPECT_FALSE(p.contains(QStringLiteral("Veltrana Datenbank angelegt !"))) << p.toStdString();
        EXPECT_EQ(datenbankoptionen(), d);
        EXPECT_TRUE(d->Image1(1)->isVisibleTo(d));
        EXPECT_TRUE(Datenbank::DB_verbunden);
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), gut);
        EXPECT_EQ(Module1::DB_Name, gut);
        EXPECT_EQ(inhalt(ini_pfad), ini_vorher);
        EXPECT_EQ(inhalt(leer), leer_vorher);
        EXPECT_FALSE(QFileInfo::exists(leer + QStringLiteral("-journal")));

        // "&Abbrechen", then F5 in the case window lists the register's case.
        QTest::mouseClick(d->Command1(2), Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !datenbankoptionen(); }, 1000));
        echt.texte.clear();
        EXPECT_TRUE(gesuchte_faelle().contains(QStringLiteral("Betrieb 7")));
        EXPECT_TRUE(echt.texte.isEmpty()) << echt.texte.join(QLatin1Char('|')).toStdString();
        z->arbeitsbereich()->closeAllSubWindows();
    }

    // A first start on that file tries the same before any table: it names the reason once, as a
    // start without a connection does, and leaves the file as it was.
    QFile::remove(ini_pfad);
    echt.texte.clear();
    offen_bei_meldung.clear();
    const auto start = [&] { starten(QStringLiteral("DBSQL=3;DB=") + leer + QLatin1Char(';')); };
    if (GetParam() == Unbeschreibbar::Schreibsperre) gesperrt(start, leer);
    else start();
    EXPECT_FALSE(Datenbank::DB_verbunden);
    ASSERT_EQ(echt.texte.size(), 2) << echt.texte.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(echt.texte[1].startsWith(QStringLiteral("Keine Verbindung zur Datenbank ") + nativ(leer)
                                         + QStringLiteral("\n\nDie Tabellen von Veltrana können in der Datei nicht angelegt werden: ") + grund))
        << echt.texte[1].toStdString();
    EXPECT_TRUE(echt.texte[1].endsWith(Bitte_Extras)) << echt.texte[1].toStdString();
    EXPECT_TRUE(offen_bei_meldung.isEmpty()) << offen_bei_meldung.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(inhalt(leer), leer_vorher);
}

INSTANTIATE_TEST_SUITE_P(Wege, ZELOhneTabellenUnbeschreibbar,
                         ::testing::Values(Unbeschreibbar::Schreibsperre, Unbeschreibbar::Schreibgeschuetzte_Datei,
                                           Unbeschreibbar::Schreibgeschuetzter_Ordner, Unbeschreibbar::Platte_voll),
                         [](const ::testing::TestParamInfo<Unbeschreibbar>& i) { return std::string(name_von(i.param)); });

// How the clerk answers the case window's question about the operator page's typing when
// another register is chosen: OK stores it, "Abbrechen" leaves it unstored, Esc stops.
enum class Antwort { Speichern, Nicht_speichern, Esc };
const char* name_von(Antwort a)
{
    switch (a) {
    case Antwort::Speichern: return "Speichern";
    case Antwort::Nicht_speichern: return "NichtSpeichern";
    case Antwort::Esc: return "Esc";
    }
    return "";
}
void PrintTo(Antwort a, std::ostream* os) { *os << name_von(a); }

// The roads that take the program to another register: "&Ok" and "&Übernehmen" on another
// register's path, and "DB anlegen" of a new file (made beside the working connection) followed
// by "&Ok" on it.
enum class Weg { Ok, Uebernehmen, Anlegen };
const char* name_von(Weg w)
{
    switch (w) {
    case Weg::Ok: return "Ok";
    case Weg::Uebernehmen: return "Uebernehmen";
    case Weg::Anlegen: return "DB_anlegen";
    }
    return "";
}
void PrintTo(Weg w, std::ostream* os) { *os << name_von(w); }

class ZELRegisterwechsel : public ZELOhneVerbindung, public ::testing::WithParamInterface<std::tuple<Antwort, Weg>> {};

// Register B holds case 1234/7, and so does A where A is another register. Connected to B, the
// case window holds 1234/7 in edit mode with a telephone typed and not stored, the inspection
// window holds a new inspection of B's tank typed and not stored, and the report window lists
// B's case, minimised; then A is chosen in the database options window. Each window asks about
// its typing: stored (OK) or not ("Abbrechen"), it goes into B or nowhere, the windows close
// (the report too) and A is connected; Esc keeps B, the windows, the typing and ZEL.ini.
// "DB anlegen" itself takes nothing along: the windows, the typing, the connection and ZEL.ini
// stay until "&Ok" takes the new file over. F8 afterwards never writes B's case or inspection
// into A, and once the options window is closed the program works on the register ZEL.ini names.
TEST_P(ZELRegisterwechsel, FensterWerdenVorDemWechselGeklaert)
{
    const auto [antwort, weg] = GetParam();
    const QString b = ordner() + QStringLiteral("/B.db");
    const QString a = ordner() + (weg == Weg::Anlegen ? QStringLiteral("/Neu.db") : QStringLiteral("/A.db"));
    const auto betreiber = [](const QString& pfad, const QString& was) {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nachsehen"));
        d.setDatabaseName(pfad);
        QStringList z;
        if (d.open()) {
            QSqlQuery q(d);
            EXPECT_TRUE(q.exec(was.isEmpty() ? QStringLiteral("SELECT Name, Telefon FROM Betriebsdaten") : was)) << q.lastError().text().toStdString();
            while (q.isSelect() && q.next()) {
                QStringList spalten;
                for (int i = 0; i < q.record().count(); ++i) spalten << q.value(i).toString().trimmed();
                z << spalten.join(QLatin1Char('|'));
            }
            q.finish();
            d.close();
        }
        d = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("nachsehen"));
        return z;
    };
    const QStringList registers = weg == Weg::Anlegen ? QStringList{b} : QStringList{b, a};
    for (const QString& r : registers) {
        register_mit_fall(r);
        // The case's town, which a save asks for, in each register's catalogue.
        betreiber(r, QStringLiteral("INSERT INTO \"Städte\" (Nr, AZ, Stadt) VALUES (1, '00001234', 'Dortmund')"));
        betreiber(r, QStringLiteral("UPDATE Betriebsdaten SET Stadt = 'Dortmund' WHERE NR = 7"));
    }
    betreiber(b, QStringLiteral("UPDATE Betriebsdaten SET Name = 'Register B', Telefon = '0211-1' WHERE NR = 7"));
    QStringList a_vorher;
    if (weg != Weg::Anlegen) {
        betreiber(a, QStringLiteral("UPDATE Betriebsdaten SET Name = 'Register A', Telefon = '0231-2' WHERE NR = 7"));
        a_vorher = betreiber(a, {});
        ASSERT_EQ(a_vorher, QStringList({QStringLiteral("Register A|0231-2")}));
    }
    starten(QStringLiteral("DBSQL=3;DB=") + b + QLatin1Char(';'));
    ASSERT_TRUE(Datenbank::DB_verbunden);
    const QByteArray ini_vorher = datei_lesen(ini_pfad).toUtf8();
    // B's case has a tank whose inspections the clerk keeps.
    Lagerbehaelter::Satz_Lagerbehaelter tank;
    Lagerbehaelter::Satz_leeren(tank);
    tank.AZ = QStringLiteral("00001234");
    tank.Nr = 7;
    tank.Anlageart = QStringLiteral("L");
    tank.MediumNr = 1;
    tank.Prueffrist = 12;
    ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(tank));
    const QString pruefer = QStringLiteral("SELECT Prüfer, AZ, Nr, MedienNr FROM Überprüfung");

    // The case in the window, F7, a new telephone typed on the operator page, not stored.
    z->Menue11(0)->trigger();
    QPointer<Vorgaenge> v = z->findChild<Vorgaenge*>();
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->Laden_Vorgaenge({QStringLiteral("1234"), 7}));
    // The tank page's inspection button: a new inspection date and its inspector typed, not stored.
    v->SSTab1()->Tab_setzen(2);
    QComboBox* tanks = v->Combo(3, 0);
    tanks->setCurrentIndex(tanks->findText(QStringLiteral("1")));
    ASSERT_EQ(tanks->currentText(), QStringLiteral("1"));
    auto* pruefknopf = v->findChild<QPushButton*>(QStringLiteral("Pruefung(3)"));
    ASSERT_TRUE(pruefknopf);
    z->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    QTest::mouseClick(pruefknopf, Qt::LeftButton);
    QPointer<frmPruefung> p = frmPruefung::Instanz();
    ASSERT_TRUE(p);
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    QLineEdit* datum = p->ComboPruef()->lineEdit();
    datum->setFocus();
    datum->selectAll();
    QTest::keyClicks(datum, QStringLiteral("01.06.2024"));
    QTest::keyClick(datum, Qt::Key_Tab);
    ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.06.2024"));
    p->TextPruef(2)->setFocus();
    QTest::keyClicks(p->TextPruef(2), QStringLiteral("Pruefer B"));
    ASSERT_EQ(p->Feld(2), QStringLiteral("Pruefer B"));
    ASSERT_TRUE(p->Pruefung_geaendert);
    z->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    v->SSTab1()->Tab_setzen(0);
    v->Text1(11)->setFocus();
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_F7));
    v->Text1(11)->setFocus();
    Textfeld::Markieren(v->Text1(11), 0);
    ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("0999-7")));
    ASSERT_EQ(Textfeld::Text(v->Text1(11)).trimmed(), QStringLiteral("0999-7"));
    // The report window with B's case, minimised.
    QPointer<Druckfenster> bericht = Druckfenster::Instanz();
    bericht->Drucken_UeberSchrift(nullptr, QStringLiteral("Vorgänge"));
    bericht->Drucken_Beschriftung(1, QStringLiteral("Aktenzeichen"), 20);
    bericht->Drucken_Inhalt(0, 1, QStringLiteral("00001234 / 000007"));
    bericht->Drucken_Inhalt(1, 1, QStringLiteral("1234 / 7"));
    bericht->showMinimized();

    // A's path into "DB-Name:".
    DBOptionen* d = pfad_eintippen(a);
    ASSERT_NE(d, nullptr);
    const QString frage = QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?");
    const QString pruef_frage = QStringLiteral("Sollen die Prüftermine für ");
    if (weg == Weg::Anlegen) {
        // The administrator's password given, "DB anlegen", its question answered OK: the new
        // file gets every table, and nothing else moves.
        ZELPWRT::Kennwort_frei = true;
        meldungen.clear();
        QTest::mouseClick(d->Command4(), Qt::LeftButton);
        ZELPWRT::Kennwort_frei = false;
        EXPECT_FALSE(texte().contains(frage)) << texte().join(QLatin1Char('|')).toStdString();
        ASSERT_FALSE(meldungen.empty());
        EXPECT_TRUE(meldungen.back().text.startsWith(QStringLiteral("Veltrana Datenbank angelegt !"))) << meldungen.back().text.toStdString();
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), b);
        EXPECT_EQ(Module1::DB_Name, b);
        EXPECT_EQ(datei_lesen(ini_pfad).toUtf8(), ini_vorher);
        EXPECT_TRUE(v && bericht && bericht->isVisible());
        EXPECT_TRUE(p && p->isVisible() && p->Feld(2) == QStringLiteral("Pruefer B"));
        ASSERT_TRUE(v);
        EXPECT_EQ(Textfeld::Text(v->Text1(11)).trimmed(), QStringLiteral("0999-7"));
        EXPECT_EQ(d->Text1(0)->text(), a);
        EXPECT_EQ(betreiber(a, {}), QStringList());
        EXPECT_EQ(betreiber(a, QStringLiteral("SELECT COUNT(*) FROM \"Mängel\" WHERE 0 = 1")), QStringList({QStringLiteral("0")}));
    }
    // "&Ok" or "&Übernehmen" takes A.
    meldungen.clear();
    // Esc on whichever question comes first stops the switch.
    if (antwort == Antwort::Esc) esc_frage = QStringLiteral("Sollen die ");
    else antworten({antwort == Antwort::Speichern ? 6 : 2, antwort == Antwort::Speichern ? 6 : 2});
    QTest::mouseClick(d->Command1(weg == Weg::Uebernehmen ? 1 : 0), Qt::LeftButton);
    esc_frage.clear();
    const QStringList gefragt = texte();
    EXPECT_TRUE(gefragt.contains(frage)) << gefragt.join(QLatin1Char('|')).toStdString();
    if (antwort != Antwort::Esc)
        EXPECT_TRUE(std::any_of(gefragt.cbegin(), gefragt.cend(), [&](const QString& t) { return t.startsWith(pruef_frage); }))
            << gefragt.join(QLatin1Char('|')).toStdString();

    if (antwort == Antwort::Esc) {
        // Nothing changed: B connected, ZEL.ini as it was, the typing and the report in their windows.
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), b);
        EXPECT_EQ(Module1::DB_Name, b);
        EXPECT_EQ(datei_lesen(ini_pfad).toUtf8(), ini_vorher);
        ASSERT_TRUE(v);
        EXPECT_EQ(Textfeld::Text(v->Text1(11)).trimmed(), QStringLiteral("0999-7"));
        EXPECT_TRUE(bericht && Druckfenster::geladen());
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->isVisible());
        EXPECT_EQ(p->Feld(2), QStringLiteral("Pruefer B"));
        EXPECT_TRUE(p->Pruefung_geaendert);
        EXPECT_EQ(datenbankoptionen(), d);
        QTest::mouseClick(d->Command1(2), Qt::LeftButton);
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), ini().value(0));
        // F8 stores it into the register it was typed for.
        z->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
        v->Text1(11)->setFocus();
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
        p->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p));
        p->TextPruef(2)->setFocus();
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
        p->close();
        Datenbank::DB_trennen();
        EXPECT_EQ(betreiber(b, {}), QStringList({QStringLiteral("Register B|0999-7")}));
        EXPECT_EQ(betreiber(a, {}), a_vorher);
        EXPECT_EQ(betreiber(b, pruefer), QStringList({QStringLiteral("Pruefer B|00001234|7|1")}));
        EXPECT_EQ(betreiber(a, pruefer), QStringList());
        return;
    }
    // Settled and closed, the report too, then A connected.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !v; }, 2000)) << gefragt.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(Druckfenster::geladen());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bericht; }, 2000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !p; }, 2000)) << gefragt.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(frmPruefung::Instanz(), nullptr);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    EXPECT_EQ(Datenbank::Verbindung().databaseName(), a);
    EXPECT_EQ(ini().value(0), a);
    if (weg == Weg::Uebernehmen) QTest::mouseClick(d->Command1(2), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !datenbankoptionen(); }, 1000));
    EXPECT_EQ(Datenbank::Verbindung().databaseName(), ini().value(0));
    // F8 in the case window opened anew has nothing of B to store.
    z->Menue11(0)->trigger();
    v = z->findChild<Vorgaenge*>();
    ASSERT_TRUE(v);
    z->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
    v->Text1(11)->setFocus();
    meldungen.clear();
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
    EXPECT_FALSE(texte().join(QLatin1Char('|')).contains(QStringLiteral("gespeichert !"))) << texte().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(Textfeld::Text(v->Text1(11)).trimmed(), QString());
    Datenbank::DB_trennen();
    EXPECT_EQ(betreiber(a, {}), a_vorher);
    EXPECT_EQ(betreiber(b, {}), QStringList({antwort == Antwort::Speichern ? QStringLiteral("Register B|0999-7") : QStringLiteral("Register B|0211-1")}));
    EXPECT_EQ(betreiber(a, pruefer), QStringList());
    EXPECT_EQ(betreiber(b, pruefer), antwort == Antwort::Speichern ? QStringList({QStringLiteral("Pruefer B|00001234|7|1")}) : QStringList());
}

INSTANTIATE_TEST_SUITE_P(Antworten, ZELRegisterwechsel,
                         ::testing::Combine(::testing::Values(Antwort::Speichern, Antwort::Nicht_speichern, Antwort::Esc),
                                            ::testing::Values(Weg::Ok, Weg::Uebernehmen, Weg::Anlegen)),
                         [](const ::testing::TestParamInfo<std::tuple<Antwort, Weg>>& i) {
                             return std::string(name_von(std::get<0>(i.param))) + "_" + name_von(std::get<1>(i.param));
                         });

} // namespace
