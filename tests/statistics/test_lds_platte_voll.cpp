// The statistics-office return on a full disk (the file size limit stands for it): the month's
// earlier file stays, and the protocol names the file and the system's reason.
#include "statistics/LDS_Hilfen.h"
#include "support/Dateigrenze.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

class LDSPlatteVoll : public LDSTest {};

TEST_F(LDSPlatteVoll, ProtokollNenntDateiUndGrund)
{
    stadt("12345", "Essen");
    fall("12345", 1, "");
    // About 9 KB of lines, far more than the protocol holds.
    for (int16_t m = 1; m <= 100; ++m) rohrleitung({"12345", 1, m, "1990"});
    const QString pfad = QDir::toNativeSeparators(monatsdatei());
    frueherer_export("frueher\r\n");
    auto w = fenster_mit({"1"});
    antworten({6});

    {
        Dateigrenze grenze(4096);
        ASSERT_TRUE(grenze.gesetzt());
        QTest::mouseClick(w->Command1(4), Qt::LeftButton);
    }

    EXPECT_EQ(datei(), "frueher\r\n");
    EXPECT_EQ(QDir(Module1::Pfad_Export).entryList(QDir::Files), QStringList{QFileInfo(pfad).fileName()});
    ASSERT_FALSE(meldungen.empty());
    EXPECT_TRUE(meldungen.back().text.startsWith(QStringLiteral("0 it NRW Datensätze exportiert !\r1 Fehler aufgetreten"))) << meldungen.back().text.toStdString();
    const QStringList p = protokoll();
    const QString grund = QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ") + QString::fromLocal8Bit(std::strerror(EFBIG));
    // The DBAction entry holds the reason, and nothing but the reason: the program's own reason
    // carries no engine number.
    const QString alles = p.join(QLatin1Char('\n'));
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [&grund](const QString& z) { return z.contains(QStringLiteral("DBAction ")) && z.endsWith(QStringLiteral(": ") + grund); }))
        << alles.toStdString();
    EXPECT_FALSE(alles.contains(QStringLiteral("Nummer: \n"))) << alles.toStdString();
}

} // namespace
