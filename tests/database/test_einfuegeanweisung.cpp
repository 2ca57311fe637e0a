// The import's insert binds every kind of value as the generic query binds it, and a failing
// row reports the very error the generic query reports.
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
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

} // namespace
