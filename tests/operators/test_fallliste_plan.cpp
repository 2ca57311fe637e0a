// The case list's statements and the chamber look-up on a database the first start made: each
// served by an index (its order, its joins, its key), none reading a table whole for a key.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "operators/Betriebsdaten.h"
#include "support/Umgebung.h"

#include <algorithm>

#include <QLabel>
#include <QSqlQuery>
#include <QWidget>

namespace {

class FalllistePlan : public Umgebung {
protected:
    static QString plan(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) << sql.toStdString();
        QStringList zeilen;
        while (q.next()) zeilen << q.value(3).toString();
        return zeilen.join(QLatin1Char('\n'));
    }
    static bool tabelle_da(const QString& name)
    {
        QSqlQuery q(Datenbank::Verbindung());
        q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?"));
        q.addBindValue(name);
        return q.exec() && q.next();
    }
};

TEST_F(FalllistePlan, FalllisteWandertDenSchluesselindexEntlang)
{
    erststart();
    QWidget aufrufer;
    struct Fall {
        int16_t ohne_stillgelegte;
        int16_t seite;
        QStringList tabellen;   // the installation tables the statement asks
    };
    QStringList alle;
    for (const char art : {'L', 'A', 'H', 'R', 'S'}) alle << Schluessel::Anlagentabelle(QLatin1Char(art));
    const Fall faelle[] = {
        {0, 0, {}}, {0, 2, {}}, {1, 7, {}}, {1, 0, alle}, {1, 2, {alle[0]}}, {1, 3, {alle[1]}},
        {1, 4, {alle[2]}}, {1, 5, {alle[3]}}, {1, 6, {alle[4]}},
    };
    // The whole list and the list of one town (the header's town field).
    auto* stadt = new QLabel(&aufrufer);
    stadt->setObjectName(QStringLiteral("LabelAZ"));
    int geprueft = 0;
    for (const QString& az : {QString(), QStringLiteral("5315000")})
        for (const Fall& f : faelle) {
            // Kinds whose module this program does not hold yet have no table to ask.
            if (!std::all_of(f.tabellen.begin(), f.tabellen.end(), tabelle_da)) continue;
            Module1::Suche_ohne_Stillgelegte = f.ohne_stillgelegte;
            Module1::Suche_Seite = f.seite;
            stadt->setText(az);
            const QString p = plan(Betriebsdaten::Vorgaenge_Abfrage(&aufrufer));
            SCOPED_TRACE(testing::Message() << "town " << az.toStdString() << ", without decommissioned " << f.ohne_stillgelegte
                                            << ", page " << f.seite << "\n" << p.toStdString());
            // The index that holds every listed column: no case is fetched from the table itself,
            // and the list comes in its order without a sort.
            const bool gesamt = f.tabellen.isEmpty() && az.isEmpty();
            EXPECT_TRUE(p.startsWith(QStringLiteral("SCAN a USING COVERING INDEX BetriebsdatenI2"))
                        || (!gesamt && p.startsWith(QStringLiteral("SEARCH a USING COVERING INDEX BetriebsdatenI2"))));
            EXPECT_FALSE(p.contains(QStringLiteral("TEMP B-TREE")));
            // The installations in use are gathered once for the list, never looked up case by case;
            // for one town only that town's installations are read.
            EXPECT_FALSE(p.contains(QStringLiteral("CORRELATED")));
            for (const QString& t : f.tabellen) {
                EXPECT_TRUE(p.contains(QStringLiteral(" ") + t)) << t.toStdString();
                if (!az.isEmpty()) EXPECT_FALSE(p.contains(QStringLiteral("SCAN ") + t)) << t.toStdString();
            }
            ++geprueft;
        }
    EXPECT_GE(geprueft, 8) << "the plain lists and the tank page are always there";
    EXPECT_GE(geprueft, 4) << "the plain lists and the tank page are always there";
}

TEST_F(FalllistePlan, KammernNachIhremTankUndAuchNachDemUpdate)
{
    erststart();
    const QString suche = QStringLiteral("SELECT * FROM LagerBKammern WHERE AZ = '00012345' AND NR = 1 AND MediumNr = 1");
    EXPECT_TRUE(plan(suche).startsWith(QStringLiteral("SEARCH LagerBKammern USING INDEX LagerBKammernI1 (AZ=? AND Nr=? AND MediumNr=?)")))
        << plan(suche).toStdString();

    // A database made before the index: the update adds it, without a line of its own.
    QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("DROP INDEX LagerBKammernI1"));
    EXPECT_TRUE(plan(suche).startsWith(QStringLiteral("SCAN LagerBKammern")));
    antworten({1});
    Datenbank::Datenbank_updaten();
    EXPECT_TRUE(plan(suche).startsWith(QStringLiteral("SEARCH LagerBKammern USING INDEX LagerBKammernI1"))) << plan(suche).toStdString();
    EXPECT_FALSE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("LagerBKammernI1")));
}

TEST_F(FalllistePlan, FalllistenindexKommtAuchMitDemUpdate)
{
    erststart();
    QWidget aufrufer;
    Module1::Suche_ohne_Stillgelegte = 0;
    const QString liste = Betriebsdaten::Vorgaenge_Abfrage(&aufrufer);
    QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("DROP INDEX BetriebsdatenI2"));
    EXPECT_FALSE(plan(liste).contains(QStringLiteral("COVERING"))) << plan(liste).toStdString();
    antworten({1});
    Datenbank::Datenbank_updaten();
    EXPECT_TRUE(plan(liste).startsWith(QStringLiteral("SCAN a USING COVERING INDEX BetriebsdatenI2"))) << plan(liste).toStdString();
    EXPECT_FALSE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("BetriebsdatenI2")));
}

} // namespace
