// Reading 100,000 rows of the embedded database into a record: through the row-reader protocol
// on Recordset_Haupt (its row count checked untimed) beside a plain loop over the same statement
// through the engine's C API on the connection's own handle that copies the same fields in the
// same way (texts padded to their widths, the date turned into dd.mm.yyyy) into a record of
// plain strings, in turn for the rounds of runden.h.
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "platform/FixText.h"
#include "benchmarks_laufen.h"
#include "mitschnitt.h"
#include "runden.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A probe run reads a small table.
const int Zeilen = groesse(100000, 1000);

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

// The program's reading: every row into the record; the last one read is kept in letzter.
Messung programm(Satz& letzter)
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    int n = 0;
    Datenbank::Zeilen_Zaehler = 1;
    satz_lesen(letzter);
    while (!Datenbank::Daten_Ende) {
        ++n;
        satz_lesen(letzter);
    }
    Messung m{static_cast<double>(uhr.nsecsElapsed()) / 1e6, static_cast<double>(n), prozessorzeit_ms() - cpu};
    // The count is taken when it is first read, which a reader rarely does: checked untimed.
    return Datenbank::Zeilen_Anzahl == n ? m : Messung{};
}

// The reference's record: the same fields as plain strings of the same widths.
struct Eigener_Satz {
    int Nr = 0;
    QString AZ, Name, Datum;
    double Wert = 0;
};

QString text(sqlite3_stmt* st, int k)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
}

// A stored date "yyyy-mm-dd" as dd.mm.yyyy; blanks for none, a date that is none, the years
// before 1901.
QString datum(const QString& t)
{
    const QString keins(10, QLatin1Char(' '));
    if (t.size() < 10 || t[4] != QLatin1Char('-') || t[7] != QLatin1Char('-')) return keins;
    const QStringView v(t);
    const int jahr = v.left(4).toInt(), monat = v.mid(5, 2).toInt(), tag = v.mid(8, 2).toInt();
    if (jahr < 1901 || !QDate::isValid(jahr, monat, tag)) return keins;
    QString d(10, QLatin1Char('.'));
    const int von[] = {8, 9, -1, 5, 6, -1, 0, 1, 2, 3};
    for (int i = 0; i < 10; ++i)
        if (von[i] >= 0) d[i] = t[von[i]];
    return d;
}

// The reference's reading: the same statement, every row's fields copied into the record.
Messung referenz(Eigener_Satz& s)
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = Abfrage.toUtf8();
    if (sqlite3_prepare_v2(programm_handle(), sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) return {};
    int n = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        s.Nr = sqlite3_column_int(st, 0);
        s.AZ = text(st, 1).leftJustified(25, QLatin1Char(' '), true);
        s.Name = text(st, 2).leftJustified(50, QLatin1Char(' '), true);
        s.Datum = datum(text(st, 3));
        s.Wert = sqlite3_column_double(st, 4);
        ++n;
    }
    sqlite3_finalize(st);
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e6, static_cast<double>(n), prozessorzeit_ms() - cpu};
}

void BM_Leseprotokoll(benchmark::State& state)
{
    datenbank_vorbereiten();
    Satz p_satz;
    Eigener_Satz r_satz;
    for (auto _ : state) {
        Seite p, r;
        if (!vergleichen(state, [&] { return programm(p_satz); }, [&] { return referenz(r_satz); }, p, r)) return;
        // Both end on the same record, field for field.
        if (p_satz.Nr != r_satz.Nr || p_satz.AZ.text() != r_satz.AZ || p_satz.Name.text() != r_satz.Name || p_satz.Datum.text() != r_satz.Datum
            || p_satz.Wert != r_satz.Wert) {
            state.SkipWithError("the reference read other values");
            return;
        }
        berichten(state, p, r);
    }
}

BENCHMARK(BM_Leseprotokoll)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
