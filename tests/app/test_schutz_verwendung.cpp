// Every installation kind with protective-measure lists counts when a measure is still named.
#include "support/Umgebung.h"

#include "catalogues/Schutz.h"
#include "database/Datenbank.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Puts one row naming measures 2 and 7 into each of four installation tables in turn and checks
// that the usage count grows with every insert, so a table left out of the count is named by its
// own failure.
class SchutzVerwendung : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
    }
    static void sql(const QString& s)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
};

TEST_F(SchutzVerwendung, JedeArtMitSchutzlisteZaehlt)
{
    const char* tabellen[] = {"Lagerbehälter", "Abfüllplätze", "HBVAnlagen", "Rohrleitungen"};
    int erwartet = 0;
    for (const char* t : tabellen) {
        sql(QStringLiteral("INSERT INTO %1 (AZ, Nr, Anlageart, MediumNr, Bezeichnung, RohrleitungSchutz) VALUES ('00001234', 1, 'X', %2, 'B', '2,7')")
                .arg(QString::fromUtf8(t))
                .arg(++erwartet));
        // The insert has already raised erwartet: 1 after the first table, 4 after the last.
        EXPECT_EQ(Schutz::Verwendungen(7), erwartet) << t;
    }
    EXPECT_EQ(Schutz::Verwendungen(5), 0);
    EXPECT_EQ(Schutz::Hoechste_verwendete_Nummer(), std::optional<int>(7));
}

} // namespace
