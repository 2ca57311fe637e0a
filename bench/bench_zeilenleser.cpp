// Reading 100,000 rows of the embedded database into a record: through the row-reader
// protocol on Recordset_Haupt (its row count checked untimed) against a plain QSqlQuery loop that
// copies the same fields in the same way.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "platform/FixText.h"
#include "benchmarks_laufen.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Zeilen = 100000;

struct Satz {
    int32_t Nr = 0;
    FixText<25> AZ;
    FixText<50> Name;
    FixText<10> Datum;
    double Wert = 0;
};

const QString Abfrage = QStringLiteral("SELECT Nr, AZ, Name, Datum, Wert FROM Zeilen ORDER BY Nr");

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

// The file is written once per run, in one transaction.
void datenbank_vorbereiten()
{
    if (ordner()) return;
    ordner() = std::make_unique<QTemporaryDir>();
    Module1::DB_Typ = 3;
    Module1::DB_Name = ordner()->path() + QStringLiteral("/bench.db");
    Datenbank::DB_verbinden(1);
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("CREATE TABLE Zeilen (Nr INT, AZ ") + Datenbank::Typ_Text(25) + QStringLiteral(", Name ") + Datenbank::Typ_Text(50)
           + QStringLiteral(", Datum ") + Datenbank::SQL_Typ_Datum + QStringLiteral(", Wert FLOAT)"));
    Datenbank::Transaktion t;
    q.prepare(QStringLiteral("INSERT INTO Zeilen VALUES (?,?,?,?,?)"));
    for (int i = 0; i < Zeilen; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("%1").arg(5315000 + i % 500, 8, 10, QLatin1Char('0')));
        q.bindValue(2, QStringLiteral("Musterstraße %1").arg(i % 977));
        q.bindValue(3, QStringLiteral("20%1-%2-%3").arg(10 + i % 14).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(1 + i % 28, 2, 10, QLatin1Char('0')));
        q.bindValue(4, (i * 37) % 5000 + 0.5);
        q.exec();
    }
    t.bestaetigen();
}

// A reader as the table modules write it.
void satz_lesen(Satz& s)
{
    using namespace Datenbank;
    if (Zeilen_Zaehler == 1) SQL_Text = Abfrage;
    if (!Zeile_holen(Recordset_Haupt)) return;
    s.Nr = Recordset_Haupt.wert(0).toInt();
    s.AZ = Recordset_Haupt.text(1);
    s.Name = Recordset_Haupt.text(2);
    s.Datum = Recordset_Haupt.datum(3);
    s.Wert = Recordset_Haupt.zahl(4);
    ++Zeilen_Zaehler;
}

void BM_Leseprotokoll(benchmark::State& state)
{
    datenbank_vorbereiten();
    for (auto _ : state) {
        Satz s;
        int n = 0;
        Datenbank::Zeilen_Zaehler = 1;
        satz_lesen(s);
        while (!Datenbank::Daten_Ende) {
            ++n;
            benchmark::DoNotOptimize(s.Wert);
            satz_lesen(s);
        }
        // The count is taken when it is first read, which a reader rarely does: checked untimed.
        state.PauseTiming();
        if (n != Zeilen || Datenbank::Zeilen_Anzahl != Zeilen) state.SkipWithError("wrong row count");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

void BM_QSqlQuery_Schleife(benchmark::State& state)
{
    datenbank_vorbereiten();
    for (auto _ : state) {
        Satz s;
        int n = 0;
        QSqlQuery q(Datenbank::Verbindung());
        q.setForwardOnly(true);
        q.exec(Abfrage);
        while (q.next()) {
            s.Nr = q.value(0).toInt();
            s.AZ = q.value(1).toString();
            s.Name = q.value(2).toString();
            s.Datum = Ueberpruefung::Datum_anzeigen(q.value(3).toString());
            s.Wert = q.value(4).toDouble();
            ++n;
            benchmark::DoNotOptimize(s.Wert);
        }
        if (n != Zeilen) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * Zeilen);
}

BENCHMARK(BM_Leseprotokoll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QSqlQuery_Schleife)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
