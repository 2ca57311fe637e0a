// The result set reads the embedded database through SQLite's own calls: every reader must give
// what the driver gives for every kind of stored value, report the driver's errors, and let go of
// its statement when the connection changes.
#include "database/Datenbank.h"
#include "support/Umgebung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>

namespace {

using Datenbank::Ergebnismenge;

class Ergebnis : public Umgebung {};

TEST_F(Ergebnis, LiestJedenGespeichertenWertWieDerTreiber)
{
    erststart();
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Werte (k INT PRIMARY KEY, w)")));
    // NULL, integers up to the 64-bit ends, floats, empty and blank-padded texts, umlauts, a text of
    // bytes that are no valid UTF-8, a stored replacement character, four-byte characters, a NUL
    // inside, blobs, stored dates, texts that begin with a byte-order mark.
    const char* werte[] = {"NULL", "0", "-5", "9007199254740993", "9223372036854775807", "-9223372036854775808", "1.5", "-0.0",
                           "1e300", "''", "'  Heizöl  '", "'Müller & Söhne'", "CAST(x'4DC328FF' AS TEXT)", "CAST(x'41C080EDA08042E282' AS TEXT)", "'a😀z'", "'x\xEF\xBF\xBDy'",
                           "CAST(x'780079' AS TEXT)", "x'00FF'", "x''", "'2001-02-03'", "'1900-01-01'", "'03.02.2001'", "'12,5'",
                           "' 42 '", "'zwölf'", "'\xEF\xBB\xBF'", "'\xEF\xBB\xBFAnfang'", "'\xEF\xBB\xBFMüller'",
                           "'\xEF\xBB\xBF\xEF\xBF\xBDx'", "CAST(x'EFBBBF41FF' AS TEXT)"};
    int k = 0;
    for (const char* w : werte)
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Werte VALUES (%1, %2)").arg(++k).arg(QString::fromUtf8(w))));

    const QString sql = QStringLiteral("SELECT k, w AS \"Wert\", w || '' AS \"x\"\"y\" FROM Werte ORDER BY k");
    QSqlQuery treiber(Datenbank::Verbindung());
    treiber.setForwardOnly(true);
    ASSERT_TRUE(treiber.exec(sql));
    Ergebnismenge rs;
    ASSERT_TRUE(rs.oeffnen(sql));
    ASSERT_EQ(rs.spalten(), treiber.record().count());
    for (int i = 0; i < rs.spalten(); ++i) EXPECT_EQ(rs.spalte(treiber.record().fieldName(i)), i);
    EXPECT_EQ(rs.spalte(QStringLiteral("wert")), 1);

    int zeilen = 0;
    while (treiber.next()) {
        ASSERT_FALSE(rs.ende());
        SCOPED_TRACE(werte[zeilen]);
        for (int i = 0; i < 3; ++i) {
            const QVariant t = treiber.value(i), r = rs.wert(i);
            EXPECT_EQ(r.metaType(), t.metaType()) << i;
            EXPECT_EQ(r.isNull(), t.isNull()) << i;
            EXPECT_EQ(r, t) << i;
            const QString text = rs.text(i), erwartet = t.isNull() ? QString() : t.toString();
            EXPECT_EQ(text, erwartet) << i;
            EXPECT_EQ(text.isNull(), erwartet.isNull()) << i;
            QString angehaengt = QStringLiteral("<");
            rs.text_anhaengen(i, angehaengt);
            if (t.typeId() == QMetaType::QString) EXPECT_EQ(angehaengt, QLatin1Char('<') + erwartet) << i;
            const double z = rs.zahl(i), ez = t.isNull() ? 0.0 : t.toDouble();
            EXPECT_EQ(z, ez) << i;
            EXPECT_EQ(std::signbit(z), std::signbit(ez)) << i;
            EXPECT_EQ(rs.datum(i), Ergebnismenge::datum(t)) << i;
        }
        ++zeilen;
        rs.weiter();
    }
    EXPECT_EQ(zeilen, k);
    EXPECT_TRUE(rs.ende());
    EXPECT_FALSE(rs.weiter());
    EXPECT_FALSE(rs.fehler().isValid());
    EXPECT_EQ(rs.anzahl(), k);
}

TEST_F(Ergebnis, MeldetDieFehlerDesTreibersUndFuehrtKeineZweiteAnweisungAus)
{
    erststart();
    const QString falsch[] = {
        QStringLiteral("SELECT * FROM Fehlt"),
        QStringLiteral("SELEKT 1"),
        // Text typed into a statement must not add one of its own.
        QStringLiteral("SELECT AZ FROM Betriebsdaten; DROP TABLE Betriebsdaten"),
    };
    for (const QString& sql : falsch) {
        SCOPED_TRACE(sql.toStdString());
        QSqlQuery treiber(Datenbank::Verbindung());
        ASSERT_FALSE(treiber.exec(sql));
        Ergebnismenge rs;
        EXPECT_FALSE(rs.oeffnen(sql));
        EXPECT_FALSE(rs.offen());
        EXPECT_TRUE(rs.ende());
        EXPECT_EQ(rs.fehler().type(), treiber.lastError().type());
        EXPECT_EQ(rs.fehler().driverText(), treiber.lastError().driverText());
        EXPECT_EQ(rs.fehler().databaseText(), treiber.lastError().databaseText());
        EXPECT_EQ(rs.fehler().nativeErrorCode(), treiber.lastError().nativeErrorCode());
    }
    EXPECT_TRUE(Datenbank::Verbindung().tables().contains(QStringLiteral("Betriebsdaten")));

    // A trailing semicolon and blanks are one statement.
    Ergebnismenge rs;
    ASSERT_TRUE(rs.oeffnen(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten;  \n")));
    EXPECT_EQ(rs.zahl(0), 0.0);
}

TEST_F(Ergebnis, EinOffenerSatzHaeltDieDatenbankBeimWechselNichtFest)
{
    erststart(QStringLiteral("eins.db"));
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Zahlen (n INT)")));
    ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE z(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM z WHERE n < 50) INSERT INTO Zahlen SELECT n FROM z")));
    q.finish();
    // Read half way, as a list the clerk closes early leaves it.
    Ergebnismenge halb;
    ASSERT_TRUE(halb.oeffnen(QStringLiteral("SELECT n FROM Zahlen ORDER BY n")));
    ASSERT_TRUE(halb.weiter());
    EXPECT_EQ(halb.zahl(0), 2.0);

    datenbank_oeffnen(QStringLiteral("zwei.db"));
    EXPECT_FALSE(halb.offen());
    EXPECT_FALSE(halb.weiter());
    EXPECT_TRUE(halb.wert(0).isNull());
    // The first file was closed for real: it can be opened again and written at once.
    datenbank_oeffnen(QStringLiteral("eins.db"));
    QSqlQuery w(Datenbank::Verbindung());
    EXPECT_TRUE(w.exec(QStringLiteral("DELETE FROM Zahlen WHERE n > 25"))) << w.lastError().text().toStdString();
    Ergebnismenge rs;
    ASSERT_TRUE(rs.oeffnen(QStringLiteral("SELECT COUNT(*) FROM Zahlen")));
    EXPECT_EQ(rs.zahl(0), 25.0);
}

// A look-up keeps its parsed statement for the next run of the same text. The next run reads the
// table as it stands then (rows and columns added between, a run left half way), and one whose
// table went reports the driver's error as a first run does.
TEST_F(Ergebnis, WiederholteAbfrageLiestDieTabelleWieSieJetztIst)
{
    erststart();
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Liste (n INT, t TEXT)")));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Liste VALUES (1, 'eins')")));
    const QString sql = QStringLiteral("SELECT * FROM Liste WHERE n >= 1 ORDER BY n");
    const auto lesen = [&sql] {
        QStringList zeilen;
        Ergebnismenge rs;
        EXPECT_TRUE(rs.oeffnen(sql));
        for (; !rs.ende(); rs.weiter()) {
            QStringList w;
            for (int i = 0; i < rs.spalten(); ++i) w << rs.text(i);
            zeilen << w.join(QLatin1Char('|'));
        }
        return zeilen;
    };
    EXPECT_EQ(lesen(), QStringList({"1|eins"}));
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Liste VALUES (2, 'zwei')")));
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE Liste ADD COLUMN d TEXT DEFAULT 'neu'")));
    const QStringList beide = {"1|eins|neu", "2|zwei|neu"};
    EXPECT_EQ(lesen(), beide);
    {
        Ergebnismenge halb;
        ASSERT_TRUE(halb.oeffnen(sql));
        EXPECT_EQ(halb.zahl(0), 1.0);
    }
    EXPECT_EQ(lesen(), beide);

    q.finish();
    ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE Liste"))) << q.lastError().text().toStdString();
    QSqlQuery treiber(Datenbank::Verbindung());
    ASSERT_FALSE(treiber.exec(sql));
    Ergebnismenge rs;
    EXPECT_FALSE(rs.oeffnen(sql));
    EXPECT_EQ(rs.fehler().type(), treiber.lastError().type());
    EXPECT_EQ(rs.fehler().driverText(), treiber.lastError().driverText());
    EXPECT_EQ(rs.fehler().databaseText(), treiber.lastError().databaseText());
    EXPECT_EQ(rs.fehler().nativeErrorCode(), treiber.lastError().nativeErrorCode());
}

} // namespace
