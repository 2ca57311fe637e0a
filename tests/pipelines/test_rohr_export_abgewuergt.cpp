// An export killed part way leaves its temporary file in the export folder; the next export of
// the table removes it, while an export still running in another program keeps its own.
#include "pipelines/Rohr_Hilfen.h"
#include "support/Abwuergen.h"

namespace {


class RohrExportAbgewuergt : public RohrTest {
protected:
    // The files beside the pipeline file: the temporary ones and the user's own.
    static QStringList reste()
    {
        const QFileInfo ziel(textdatei(QStringLiteral("Rohrleitung")));
        QStringList l = ziel.absoluteDir().entryList({ziel.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        l.removeAll(ziel.fileName() + QStringLiteral(".backup"));
        return l;
    }
};

// Run only as the program that NaechsterExportEntferntDieResteDesAbgewuergten kills part way: it
// exports, and at the cancel question after the first line says so and waits to be killed.
TEST_F(RohrExportAbgewuergt, Kindprozess)
{
    if (!Abwuergen::Ist_Kind()) GTEST_SKIP() << "only as the child of NaechsterExportEntferntDieResteDesAbgewuergten";
    ASSERT_TRUE(Abwuergen::Kind_verbinden());
    Abwuergen::Kind_vorbereiten();
    Rohrleitung::Tabelle_exportieren();
}

TEST_F(RohrExportAbgewuergt, NaechsterExportEntferntDieResteDesAbgewuergten)
{
    for (int16_t m = 1; m <= 3; ++m) anlage(QStringLiteral("00012345"), 17, m);
    // The user's own copy of an earlier export stays through every export.
    const QString kopie = textdatei(QStringLiteral("Rohrleitung")) + QStringLiteral(".backup");
    {
        QFile f(kopie);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alte Ausfuhr\r\n");
    }
    QProcess kind;
    QByteArray ausgabe;
    ASSERT_TRUE(Abwuergen::bis_mittendrin(kind, QStringLiteral("RohrExportAbgewuergt.Kindprozess"), &ausgabe)) << ausgabe.toStdString();
    const QStringList laufend = reste();
    ASSERT_EQ(laufend.size(), 1);

    // An export here while the other program's still runs leaves that one's file alone.
    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    Rohrleitung::Tabelle_exportieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reste(), laufend);

    kind.kill();
    ASSERT_TRUE(kind.waitForFinished(10000));
    EXPECT_EQ(reste(), laufend);

    // The next export removes what the killed one left, and writes the whole table.
    Rohrleitung::Tabelle_exportieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(reste(), QStringList());
    QFile f(textdatei(QStringLiteral("Rohrleitung")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().count("\r\n"), 3);
    QFile k(kopie);
    ASSERT_TRUE(k.open(QIODevice::ReadOnly));
    EXPECT_EQ(k.readAll(), "alte Ausfuhr\r\n");
}

} // namespace
