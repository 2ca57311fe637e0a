/*
 * Exercises the program's log and its database error collector, both kept in globals of Module1.
 * Protokoll_schreiben writes lines that the tests read back with protokoll(). Errors travel in two
 * steps: DB_Fehler_merken or Fehler_merken collects them, then DB_Fehler_melden joins them into
 * DB_Fehlertext, empties the collection and, if asked, raises a message that shows up in
 * meldungen.
 */
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlError>

using namespace Module1;

class Protokoll : public Umgebung {};

TEST_F(Protokoll, KopfUndZeilen)
{
    // Level 2 appends, level 1 starts the log afresh: of the five "alt" lines none is left, and
    // the six lines counted below are the new header alone.
    for (int i = 0; i < 5; ++i) Protokoll_schreiben(2, QStringLiteral("alt %1").arg(i));
    Protokoll_schreiben(1, QStringLiteral("Datenbank anlegen"));
    QStringList p = protokoll();
    ASSERT_EQ(p.size(), 6);
    EXPECT_EQ(p[0], QString(73, QLatin1Char('*')));
    EXPECT_EQ(p[1], QStringLiteral("Veltrana-Version %1.%2.%3").arg(VELTRANA_VERSION_MAJOR).arg(VELTRANA_VERSION_MINOR).arg(VELTRANA_VERSION_PATCH));
    EXPECT_EQ(p[2], QStringLiteral("Datenbank anlegen"));
    EXPECT_TRUE(p[3].contains(QStringLiteral("  "))) << p[3].toStdString();
    EXPECT_EQ(p[4], p[0]);
    EXPECT_TRUE(p[5].isEmpty());

    Protokoll_schreiben(2, QStringLiteral("+ Tabelle Städte konvertiert"));
    // Level 3 leaves no trace: the log grows from 6 to 7 lines, by the level 2 line before it.
    Protokoll_schreiben(3, QStringLiteral("nie"));
    p = protokoll();
    ASSERT_EQ(p.size(), 7);
    EXPECT_EQ(p[6], QStringLiteral("+ Tabelle Städte konvertiert"));
}

TEST_F(Protokoll, FehlenderOrdnerVerliertDieZeileStill)
{
    // The folder "fehlt" is not created here, so neither the appending nor the restarting call can
    // write its line.
    Pfad_Protokoll = ordner() + QStringLiteral("/fehlt/ZEL-Protokoll.txt");
    Protokoll_schreiben(2, QStringLiteral("x"));
    Protokoll_schreiben(1, QStringLiteral("x"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Protokoll, FehlersammlerVerbindetDieListeUndBehaeltDenText)
{
    // QSqlError takes the driver's text first and the database's second. The collector prints them
    // the other way round: native code as "Nummer:", database text as "Fehler:", driver text as
    // "Source:".
    DB_Fehler_merken(QSqlError(QStringLiteral("Unable to execute"), QStringLiteral("no such table: X"), QSqlError::StatementError, QStringLiteral("1")));
    DB_Fehler_merken(QSqlError(QStringLiteral("Treiber"), QStringLiteral("zweiter"), QSqlError::StatementError, QStringLiteral("2627")));
    DB_Fehler_melden(1);
    // Each error on its own line: the next "Nummer:" never runs on from the previous source.
    const QString erwartet = QStringLiteral("Nummer: 1\n Fehler: no such table: X\n Source: Unable to execute\n"
                                            "Nummer: 2627\n Fehler: zweiter\n Source: Treiber");
    EXPECT_EQ(DB_Fehlertext, erwartet);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, erwartet + QStringLiteral("\r\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));

    // The next collection starts from an empty list.
    DB_Fehler_melden(1);
    EXPECT_TRUE(DB_Fehlertext.isEmpty());
    EXPECT_EQ(meldungen.size(), 1u);
}

// A reason the program names itself has no number: it stands as it is, on its own line after the
// engine's error it explains; a message of such reasons alone is not titled as an engine error.
TEST_F(Protokoll, EigeneGruendeOhneNummerUndNichtAlsEngineFehler)
{
    DB_Fehler_merken(QSqlError(QStringLiteral("Zeile kann nicht abgeholt werden"), QStringLiteral("database is locked"), QSqlError::StatementError,
                               QStringLiteral("5")));
    DB_Fehler_melden(1);
    ASSERT_EQ(meldungen.size(), 1u);
    // The closing "\r\r(siehe Protokoll)" holds no line feed, so it stays on the last piece: three
    // lines for the engine error plus one reason make 4.
    const QStringList zeilen = meldungen[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(zeilen.size(), 4) << meldungen[0].text.toStdString();
    EXPECT_EQ(zeilen[2], QStringLiteral(" Source: Zeile kann nicht abgeholt werden"));
    EXPECT_TRUE(zeilen[3].startsWith(QStringLiteral("Die Datenbank ist gesperrt: "))) << zeilen[3].toStdString();
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));

    meldungen.clear();
    Fehler_merken(QStringLiteral("Während eine Verarbeitung läuft, wird nichts anderes gespeichert."));
    DB_Fehler_melden(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Während eine Verarbeitung läuft, wird nichts anderes gespeichert.\r\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Hinweis"));
    EXPECT_FALSE(DB_Fehlertext.contains(QStringLiteral("Nummer:")));
}

TEST_F(Protokoll, NichtsZeigenOhneAnzeigeOderBeiLeeremText)
{
    DB_Fehler_merken(QSqlError(QStringLiteral("d"), QStringLiteral("t"), QSqlError::StatementError, QStringLiteral("5")));
    // With 0 the text is still built, but no message is raised.
    DB_Fehler_melden(0);
    EXPECT_FALSE(DB_Fehlertext.isEmpty());
    EXPECT_TRUE(meldungen.empty());
}
