/*
 * Opens a fresh database file and runs the first-start job on it once, with a commit counter alive
 * just for that call. The checks after it depend on the job having run: they read the error count,
 * the table list and the module registry as it left them.
 */
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "support/Commitzaehler.h"
#include "support/Umgebung.h"

#include <QSqlDatabase>
#include <QStringList>

// The table modules of the register take part in the administration jobs.
class VerwaltungModule : public Umgebung {};

TEST_F(VerwaltungModule, ErsterStartLegtDieTabellenDerModuleAn)
{
    datenbank_oeffnen(QStringLiteral("Neu.db"));
    ASSERT_TRUE(Datenbank::DB_neu_angelegt);
    {
        // Every table, index and built-in row in one commit.
        Commitzaehler commits;
        ASSERT_TRUE(commits.bereit());
        EXPECT_TRUE(Verwaltung::Erststart_pruefen());
        EXPECT_EQ(commits.anzahl(), 1);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    const QStringList tabellen = Datenbank::Verbindung().tables();
    // The names go through fromUtf8 because two of them carry umlauts, and case is ignored in the
    // comparison.
    for (const char* t : {"ServerOptionen", "ZELGIS", "ZELPWRT", "Betriebsdaten", "Städte", "Strassen", "Lagerbehälter", "LagerBKammern"})
        EXPECT_TRUE(tabellen.contains(QString::fromUtf8(t), Qt::CaseInsensitive)) << t;
    for (const char* m : {"Betriebsdaten", "Staedte", "Strassen", "Lagerbehaelter", "LagerBKammern"})
        EXPECT_TRUE(Verwaltung::Modul_vorhanden(QString::fromUtf8(m))) << m;
}
