// Two programs adding pipelines, filling stations and their media to one case at the same time:
// each new installation takes its number and is stored in one write transaction.
#include "database/Datenbank.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "frame/Module1.h"
#include "pipelines/Rohrleitung.h"
#include "support/Umgebung.h"
#include "support/Zwei_Programme.h"

#include <QSqlQuery>
#include <QThread>

namespace {

// Must be the same in laufen_lassen and Kind_beginnt, as it tells a run of Kindprozess that it is
// a child and which database to use.
const char Kind_Variable[] = "VELTRANA_ANLAGEN_NUMMERN_DB";
// Rounds per child, each adding one pipeline, one station and one medium; the parent expects 2 *
// 120 = 240 of each.
constexpr int Anlagen_je_Kind = 120;
const QString AZ = QStringLiteral("00004711");

class AnlagenNummern : public Umgebung {
protected:
    // First column of the first row; empty when the query fails or finds nothing.
    static QString wert(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QString();
    }
};

// Run only as the second program of ZweiProgrammeLegenAnlagenZugleichAn.
TEST_F(AnlagenNummern, Kindprozess)
{
    // Without a recorded failure this is an ordinary run and is skipped; a child whose start
    // failed returns with its failure.
    if (!Zwei_Programme::Kind_beginnt(Kind_Variable)) {
        if (!HasFailure()) GTEST_SKIP() << "only as a child of ZweiProgrammeLegenAnlagenZugleichAn";
        return;
    }
    for (int i = 0; i < Anlagen_je_Kind; ++i) {
        Rohrleitung::Satz_Rohrleitungen r;
        r.AZ = AZ;
        r.Nr = 1;
        ASSERT_TRUE(Rohrleitung::Naechste_Nr(r)) << "pipeline " << i;
        Abfuellplatz::Satz_Abfuellplaetze a;
        a.AZ = AZ;
        a.Nr = 1;
        ASSERT_TRUE(Abfuellplatz::Naechste_Nr(a)) << "station " << i;
        AbfuellplatzMedien::Satz_Medien m;
        m.AZ = AZ;
        m.Nr = 1;
        // Fixed at 1, so both children add their media to the same station and compete for
        // MedienNr.
        m.MediumNr = 1;
        ASSERT_TRUE(AbfuellplatzMedien::Naechste_Nr(m)) << "medium " << i;
        QThread::usleep(300);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(AnlagenNummern, ZweiProgrammeLegenAnlagenZugleichAn)
{
    erststart();
    const QString db = Module1::DB_Name;
    // The parent gives up its connection while the children write and reconnects only to count.
    Datenbank::DB_trennen();

    Zwei_Programme::laufen_lassen(Kind_Variable, db, QStringLiteral("AnlagenNummern.Kindprozess"));
    if (HasFatalFailure()) return;

    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    const QString alle = QString::number(2 * Anlagen_je_Kind);
    for (const QString& tabelle : {QStringLiteral("Rohrleitungen"), QStringLiteral("Abfüllplätze")}) {
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle), alle) << tabelle.toStdString();
        // As many different numbers as rows: no number was given twice.
        EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(DISTINCT MediumNr) FROM ") + tabelle), alle) << tabelle.toStdString();
    }
    // Media are numbered within their station, so MedienNr is counted for station 1 alone.
    EXPECT_EQ(wert(QStringLiteral("SELECT COUNT(DISTINCT MedienNr) FROM AbfüllplätzeMedien WHERE MediumNr = 1")), alle);
}

} // namespace
