// The import's insert binds every kind of value as the generic query binds it, and a failing
// row reports the very error the generic query reports.
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QDate>
#include <QSqlQuery>

namespace {

class Einfuegen : public Umgebung {
protected:
    static QStringList zeilen(const QString& tabelle)
    {
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT typeof(w), quote(w) FROM ") + tabelle + QStringLiteral(" ORDER BY k")));
        QStringList z;
        while (q.next()) z << q.value(0).toString() + QLatin1Char(' ') + q.value(1).toString();
        return z;
    }
};

TEST_F(Einfuegen, BindetWieDieAllgemeineAbfrageUndMeldetDenselbenFehler)
{
    datenbank_oeffnen();
    for (const char* t : {"Direkt", "Abfrage"})
        ASSERT_TRUE(QSqlQuery(Datenbank::Verbindung())
                        .exec(QStringLiteral("CREATE TABLE ") + QString::fromUtf8(t) + QStringLiteral(" (k INT PRIMARY KEY, w)")));
    const QVariant werte[] = {
        QVariant(), QString(), QString(QLatin1String("")), QStringLiteral("Müller; ´x´"), static_cast<qlonglong>(1) << 40, 7, true,
        2.5, QDate(2024, 2, 29), QByteArray("\x01\x02", 2), QByteArray(), static_cast<qulonglong>(5), static_cast<uint>(9),
        // Texts of one to four UTF-8 bytes a character, a NUL inside, lone surrogates.
        QStringLiteral("a\u00e9\u20ac\U0001F600z"), QString(QStringLiteral("x\0y")), QString(QChar(0xD800)) + QStringLiteral("n"),
        QStringLiteral("v") + QChar(0xDC00),
    };
    Datenbank::Einfuegeanweisung direkt;
    ASSERT_TRUE(direkt.vorbereiten(QStringLiteral("INSERT INTO Direkt (k, w) VALUES (?,?)")));
    QSqlQuery abfrage(Datenbank::Verbindung());
    ASSERT_TRUE(abfrage.prepare(QStringLiteral("INSERT INTO Abfrage (k, w) VALUES (?,?)")));
    for (qlonglong k = 0; k < static_cast<qlonglong>(std::size(werte)); ++k) {
        EXPECT_TRUE(direkt.ausfuehren({k, werte[k]})) << k;
        abfrage.bindValue(0, k);
        abfrage.bindValue(1, werte[k]);
        EXPECT_TRUE(abfrage.exec()) << k;
    }
    EXPECT_EQ(zeilen(QStringLiteral("Direkt")), zeilen(QStringLiteral("Abfrage")));
    EXPECT_EQ(zeilen(QStringLiteral("Direkt")).size(), static_cast<qsizetype>(std::size(werte)));

    // A key twice: the row fails with the error the generic query gives, and the next row goes in.
    EXPECT_FALSE(direkt.ausfuehren({qlonglong(0), QStringLiteral("doppelt")}));
    ASSERT_TRUE(abfrage.prepare(QStringLiteral("INSERT INTO Direkt (k, w) VALUES (?,?)")));
    abfrage.bindValue(0, qlonglong(0));
    abfrage.bindValue(1, QStringLiteral("doppelt"));
    EXPECT_FALSE(abfrage.exec());
    EXPECT_EQ(direkt.fehler().nativeErrorCode(), abfrage.lastError().nativeErrorCode());
    EXPECT_EQ(direkt.fehler().databaseText(), abfrage.lastError().databaseText());
    EXPECT_EQ(direkt.fehler().driverText(), abfrage.lastError().driverText());
    EXPECT_TRUE(direkt.fehler().databaseText().contains(QStringLiteral("UNIQUE")));
    EXPECT_TRUE(direkt.ausfuehren({qlonglong(100), QStringLiteral("danach")}));
    EXPECT_EQ(zeilen(QStringLiteral("Direkt")).last(), QStringLiteral("text 'danach'"));
}

// A row the database refuses runs once, and after the database rolled the transaction back
// (a trigger's RAISE(ROLLBACK) stands for a full disk) no row or statement is written on its
// own: the guard's work is refused until it ends, and nothing of it stays.
TEST_F(Einfuegen, AbgelehnteZeileLaeuftEinmalUndNachDerRuecknahmeGehtNichtsMehrHinein)
{
    datenbank_oeffnen();
    for (const char* s : {"CREATE TABLE Ziel (k INT PRIMARY KEY, w)", "CREATE TABLE Versuche (k INT, w)",
                          "CREATE TRIGGER zaehlen BEFORE INSERT ON Ziel WHEN NEW.w = 'nein' BEGIN INSERT INTO Versuche VALUES (NEW.k, NEW.w); "
                          "SELECT RAISE(FAIL, 'abgelehnt'); END",
                          "CREATE TRIGGER zurueck BEFORE INSERT ON Ziel WHEN NEW.w = 'zurück' BEGIN SELECT RAISE(ROLLBACK, 'zurückgenommen'); END"})
        ASSERT_TRUE(QSqlQuery(Datenbank::Verbindung()).exec(QString::fromUtf8(s))) << s;
    {
        Datenbank::Transaktion t;
        ASSERT_TRUE(t.begonnen());
        Datenbank::Einfuegeanweisung e;
        ASSERT_TRUE(e.vorbereiten(QStringLiteral("INSERT INTO Ziel (k, w) VALUES (?,?)")));
        EXPECT_TRUE(e.ausfuehren({qlonglong(1), QStringLiteral("ja")}));
        EXPECT_FALSE(e.ausfuehren({qlonglong(2), QStringLiteral("nein")}));
        EXPECT_TRUE(e.fehler().databaseText().contains(QStringLiteral("abgelehnt")));
        EXPECT_FALSE(Datenbank::Transaktion::verloren());
        EXPECT_EQ(zeilen(QStringLiteral("Versuche")), QStringList{QStringLiteral("text 'nein'")});
        EXPECT_TRUE(t.bestaetigen());
    }
    EXPECT_EQ(zeilen(QStringLiteral("Ziel")), QStringList{QStringLiteral("text 'ja'")});
    {
        Datenbank::Transaktion t;
        Datenbank::Einfuegeanweisung e;
        ASSERT_TRUE(e.vorbereiten(QStringLiteral("INSERT INTO Ziel (k, w) VALUES (?,?)")));
        EXPECT_TRUE(e.ausfuehren({qlonglong(3), QStringLiteral("drei")}));
        EXPECT_FALSE(e.ausfuehren({qlonglong(4), QStringLiteral("zurück")}));
        EXPECT_TRUE(e.fehler().databaseText().contains(QStringLiteral("zurückgenommen")));
        EXPECT_TRUE(Datenbank::Transaktion::verloren());
        EXPECT_FALSE(e.ausfuehren({qlonglong(5), QStringLiteral("fünf")}));
        EXPECT_EQ(e.fehler().databaseText(), Datenbank::Transaktion::verloren_fehler().databaseText());
        Datenbank::SQL_Text = QStringLiteral("INSERT INTO Ziel (k, w) VALUES (6, 'sechs')");
        EXPECT_FALSE(Datenbank::SQL_ausfuehren());
        Module1::DB_Fehler_verwerfen();
    }
    EXPECT_FALSE(Datenbank::Transaktion::verloren());
    EXPECT_EQ(zeilen(QStringLiteral("Ziel")), QStringList{QStringLiteral("text 'ja'")});
}

} // namespace
