// The start-up on an odd database path: an empty file becomes a new database with its tables;
// a folder or a file that is no database leaves the program unconnected and says why. The window
// is painted before the first start's settings file and the connection are made; a menu chosen
// before that finishes the start first and gets what it would have got after it.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "app/ZEL.h"
#include "support/Umgebung.h"

#include <QAction>
#include <QDir>
#include <QMdiArea>
#include <QTest>
#include <QFile>
#include <QSqlQuery>

namespace {

class ZELDatenbankdatei : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        start_gelingt = true;
    }
    std::unique_ptr<ZEL> starten(const QString& db)
    {
        auto z = std::make_unique<ZEL>(QStringLiteral("DBSQL=3;DB=") + db + QLatin1Char(';'));
        z->starten();
        // The connection (and a new database's tables) come once the window is painted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !z->Start_offen(); }, 5000));
        return z;
    }
};

TEST_F(ZELDatenbankdatei, LeereDateiWirdNeueDatenbank)
{
    const QString db = ordner() + QStringLiteral("/Leer.db");
    {
        QFile f(db);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    auto z = starten(db);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'Betriebsdaten'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("+ Datenbank ") + db + QStringLiteral(" angelegt")));
}

TEST_F(ZELDatenbankdatei, OrdnerOderFremdeDateiNenntDenGrund)
{
    struct Fall {
        const char* name;
        bool ordner;
        QString grund;
    };
    const std::vector<Fall> faelle = {
        {"Ordner.db", true, QStringLiteral("Der Datenbankpfad ist ein Ordner.")},
        {"Brief.db", false, QStringLiteral("Die Datei ist keine Datenbank.")},
    };
    for (const Fall& f : faelle) {
        const QString db = ordner() + QLatin1Char('/') + QString::fromUtf8(f.name);
        if (f.ordner) {
            ASSERT_TRUE(QDir().mkpath(db));
        } else {
            QFile d(db);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(QByteArray(2000, 'x'));
        }
        auto z = starten(db);
        ASSERT_FALSE(Datenbank::DB_verbunden) << f.name;
        meldungen.clear();
        z->Menue11_Click(0);
        ASSERT_EQ(meldungen.size(), 1u) << f.name;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erstellen Sie zunächst eine gültige Datenbankverknüpfung !\n\n") + f.grund);
        // Nothing was made of the foreign path.
        EXPECT_EQ(QFileInfo(db).isDir(), f.ordner);
        if (!f.ordner) EXPECT_EQ(QFileInfo(db).size(), 2000);
        QFile::remove(Module1::INI_Pfad());
    }
}

TEST_F(ZELDatenbankdatei, MenueVorDemErstenBildWieDanach)
{
    struct Fall {
        const char* name;
        QString db;   // command-line DB= value; empty: no name
        bool sofort;  // the menu before any event is served
        QStringList meldungen;   // after the settings file's note; each the start of a message
    };
    const QString bitte = QStringLiteral("Bitte erstellen Sie zunächst eine gültige Datenbankverknüpfung !");
    const QString ordner_db = ordner() + QStringLiteral("/Ordner.db");
    ASSERT_TRUE(QDir().mkpath(ordner_db));
    // The start names the database and why it is not connected, once.
    const QString keine = QStringLiteral("Keine Verbindung zur Datenbank ") + QDir::toNativeSeparators(ordner_db)
                          + QStringLiteral("\n\nDer Datenbankpfad ist ein Ordner.");
    const std::vector<Fall> faelle = {
        {"neu, sofort", ordner() + QStringLiteral("/Neu1.db"), true, {}},
        {"neu, danach", ordner() + QStringLiteral("/Neu2.db"), false, {}},
        {"Ordner, sofort", ordner_db, true, {keine, bitte + QStringLiteral("\n\nDer Datenbankpfad ist ein Ordner.")}},
        {"Ordner, danach", ordner_db, false, {keine, bitte + QStringLiteral("\n\nDer Datenbankpfad ist ein Ordner.")}},
        {"ohne Namen, sofort", QString(), true, {QStringLiteral("DB-Name nicht vorhanden !"), bitte}},
        {"ohne Namen, danach", QString(), false, {QStringLiteral("DB-Name nicht vorhanden !"), bitte}},
    };
    for (const Fall& f : faelle) {
        QFile::remove(Module1::INI_Pfad());
        Module1::DB_Name.clear();
        Datenbank::DB_trennen();
        meldungen.clear();
        ZEL z(f.db.isEmpty() ? QString() : QStringLiteral("DBSQL=3;DB=") + f.db + QLatin1Char(';'));
        z.starten();
        // Shown, but the first start's settings file and the database come after the first paint.
        ASSERT_TRUE(z.Start_offen()) << f.name;
        EXPECT_TRUE(meldungen.empty()) << f.name;
        EXPECT_FALSE(QFileInfo::exists(Module1::INI_Pfad())) << f.name;
        if (!f.sofort) ASSERT_TRUE(QTest::qWaitFor([&] { return !z.Start_offen(); }, 5000)) << f.name;
        z.Menue11(0)->trigger();

        EXPECT_FALSE(z.Start_offen()) << f.name;
        EXPECT_TRUE(QFileInfo(Module1::INI_Pfad()).isFile()) << f.name;
        QStringList texte;
        for (const Meldung& m : meldungen) texte << m.text;
        ASSERT_FALSE(texte.isEmpty()) << f.name;
        EXPECT_EQ(texte.takeFirst(), Module1::INI_Pfad() + QStringLiteral(" nicht gefunden !\n Datei wird angelegt !")) << f.name;
        ASSERT_EQ(texte.size(), f.meldungen.size()) << f.name << texte.join(QLatin1Char('|')).toStdString();
        for (int i = 0; i < texte.size(); ++i) EXPECT_TRUE(texte[i].startsWith(f.meldungen[i])) << f.name << ": " << texte[i].toStdString();
        // The full text where the message has nothing from the driver.
        if (!texte.isEmpty()) EXPECT_EQ(texte.last(), f.meldungen.last()) << f.name;
        const bool neu = f.meldungen.isEmpty();
        EXPECT_EQ(Datenbank::DB_verbunden, neu) << f.name;
        // The case window opens only on a connection, and then on a database with its tables.
        EXPECT_EQ(z.arbeitsbereich()->subWindowList().size(), neu ? 1 : 0) << f.name;
        if (neu) EXPECT_TRUE(Datenbank::Verbindung().tables().contains(QStringLiteral("Betriebsdaten"))) << f.name;
        z.arbeitsbereich()->closeAllSubWindows();
    }
}

} // namespace

namespace {

// The settings file of an earlier start names the register; its folder is there, the file is
// not (a network share not yet mounted at the morning's start). A later start makes nothing
// there, whatever DB= key its command line brings (the README's "make run" passes its key on
// every start; the settings file's name wins over a key), stays unconnected and says so, so that
// the day's cases cannot go into a new, empty register. Once the file is back, the next start
// works on the register as it was.
TEST_F(ZELDatenbankdatei, SpaetererStartLegtFehlendeDatenbankNichtAn)
{
    const QString freigabe = ordner() + QStringLiteral("/Freigabe");
    ASSERT_TRUE(QDir().mkpath(freigabe));
    const QString db = freigabe + QStringLiteral("/Veltrana.db");
    const QString anders = freigabe + QStringLiteral("/Anders.db");
    const QString beiseite = ordner() + QStringLiteral("/beiseite.db");
    {
        // The first start makes the register its key names, and the settings file naming it.
        auto z = starten(db);
        ASSERT_TRUE(Datenbank::DB_verbunden);
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Betriebsdaten (NR, SB, Amt, AZ, Name) VALUES (7, 'Meier', 'Amt', '00001234', 'Betrieb 7')")));
    }
    Datenbank::DB_trennen();
    ASSERT_TRUE(QFile::copy(db, beiseite));
    ASSERT_TRUE(QFile::remove(db));

    const QString bitte = QStringLiteral("Bitte erstellen Sie zunächst eine gültige Datenbankverknüpfung !\n\nDie Datenbankdatei ist nicht vorhanden.");
    struct Fall {
        const char* name;
        QString befehlszeile;
    };
    const Fall faelle[] = {
        {"ohne Schlüssel", QString()},
        {"der Schlüssel des ersten Starts", QStringLiteral("DBSQL=3;DB=") + db + QLatin1Char(';')},
        {"ein anderer Schlüssel", QStringLiteral("DBSQL=3;DB=") + anders + QLatin1Char(';')},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Module1::Werte_zuruecksetzen();
        Datenbank::DB_trennen();
        meldungen.clear();
        ZEL z(f.befehlszeile);
        z.starten();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !z.Start_offen(); }, 5000));
        EXPECT_EQ(Module1::DB_Name, db);
        EXPECT_FALSE(Datenbank::DB_verbunden);
        EXPECT_FALSE(QFileInfo::exists(db));
        EXPECT_FALSE(QFileInfo::exists(anders));
        // The start says it has no connection, naming the file and why.
        QStringList texte;
        for (const Meldung& m : meldungen) texte << m.text;
        ASSERT_EQ(texte.size(), 1) << texte.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(texte[0].startsWith(QStringLiteral("Keine Verbindung zur Datenbank ") + QDir::toNativeSeparators(db)
                                        + QStringLiteral("\n\nDie Datenbankdatei ist nicht vorhanden.")))
            << texte[0].toStdString();
        // The data windows stay shut, naming why.
        meldungen.clear();
        z.Menue11(0)->trigger();
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, bitte);
        EXPECT_TRUE(z.arbeitsbereich()->subWindowList().isEmpty());
    }

    // The share is mounted again: the next start works on the register of the earlier starts.
    ASSERT_TRUE(QFile::copy(beiseite, db));
    Module1::Werte_zuruecksetzen();
    Datenbank::DB_trennen();
    meldungen.clear();
    auto z = starten(db);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    EXPECT_TRUE(meldungen.empty());
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Name FROM Betriebsdaten")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().trimmed(), QStringLiteral("Betrieb 7"));
}

} // namespace
