// The start-up on an odd database path: an empty file becomes a new database with its tables;
// a folder or a file that is no database leaves the program unconnected and says why.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "app/ZEL.h"
#include "support/Umgebung.h"

#include <QDir>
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
        // A new database gets its tables once the window is painted.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !z->Erststart_offen(); }, 5000));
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

} // namespace
