// A chamber looked up by its key among the 100,000 chambers of 100,000 tanks, as the tank page
// reads it, beside the same statement through the engine's C API on the connection's own handle,
// prepared once and bound for each key, its row copied into a record of plain strings as the
// record holds it (texts to their column's width, whole numbers in decimal, decimals in their
// German form). Each round looks up the same 1,000 chambers on each side, in turn for the rounds
// of runden.h. (Export-all and import-all over such a register are set beside the sqlite3 shell
// in bench_importieren.)
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <benchmark/benchmark.h>
#include "benchmarks_laufen.h"
#include "erststart.h"
#include "mitschnitt.h"
#include "register_fuellen.h"
#include "runden.h"
#include <vector>

namespace {

// The tanks with a chamber each, and the look-ups of a round; a probe run takes a few.
const int Zeilen = groesse(100000, 1000);
const int Suchen = groesse(1000, 100);

// Ten tanks a case in two numbers, each tank with its first chamber.
void schluessel(Fuellung::Zeile& z, int i)
{
    z["AZ"] = QStringLiteral("%1").arg(5315000 + i / 10, 8, 10, QLatin1Char('0'));
    z["Nr"] = 1 + (i / 5) % 2;
    z["Anlageart"] = QStringLiteral("L");
    z["MediumNr"] = 1 + i % 5;
}

void vorbereiten()
{
    if (!erststart_anlegen()) return;
    Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), Zeilen, schluessel);
    Fuellung::Fuellen(LagerBKammern::Beschreibung(), Zeilen, [](Fuellung::Zeile& z, int i) {
        schluessel(z, i);
        z["MedienNr"] = 1;
    });
}

// The key of the i-th look-up, spread over the table.
struct Schluessel {
    QString az;
    int nr, medium;
};
Schluessel suchschluessel(int i)
{
    const int k = static_cast<int>(static_cast<long long>(i) * 7919 % Zeilen);
    return {QStringLiteral("%1").arg(5315000 + k / 10, 8, 10, QLatin1Char('0')), 1 + (k / 5) % 2, 1 + k % 5};
}

// The program's look-ups: the chambers found.
Messung programm()
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    int gefunden = 0;
    for (int i = 0; i < Suchen; ++i) {
        const Schluessel s = suchschluessel(i);
        LagerBKammern::Satz_LagerBKammern satz;
        satz.AZ = s.az;
        satz.Nr = s.nr;
        satz.MediumNr = static_cast<int16_t>(s.medium);
        satz.MedienNr = 1;
        if (LagerBKammern::Satz_suchen(satz) && !Datenbank::Daten_Ende) ++gefunden;
    }
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e6, static_cast<double>(gefunden), prozessorzeit_ms() - cpu};
}

// The reference's statement and how its columns are copied: a text padded to its width, a whole
// number or decimal written out (taken from the columns' declared types, not from the program).
struct Referenz {
    sqlite3_stmt* st = nullptr;
    std::vector<int> breiten;   // > 0: a text of that width; 0: a whole number; -1: a decimal
    std::vector<QString> satz;
    Referenz()
    {
        sqlite3_prepare_v2(programm_handle(), "SELECT * FROM LagerBKammern WHERE AZ = ? AND NR = ? AND MediumNr = ? AND MedienNr = ?", -1, &st, nullptr);
        static const QRegularExpression zeichen(QStringLiteral("CHAR\\((\\d+)\\)"));
        for (int k = 0; st && k < sqlite3_column_count(st); ++k) {
            const QString typ = QString::fromUtf8(sqlite3_column_decltype(st, k)).toUpper();
            const QRegularExpressionMatch m = zeichen.match(typ);
            breiten.push_back(m.hasMatch() ? m.captured(1).toInt() : typ.contains(QLatin1String("FLOAT")) ? -1 : 0);
        }
        satz.resize(breiten.size());
    }
    ~Referenz() { sqlite3_finalize(st); }
    Referenz(const Referenz&) = delete;
    Referenz& operator=(const Referenz&) = delete;

    // Looks up the chamber of s into satz; false when there is none.
    bool suchen(const Schluessel& s)
    {
        const QByteArray az = s.az.toUtf8();
        sqlite3_bind_text(st, 1, az.constData(), static_cast<int>(az.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, s.nr);
        sqlite3_bind_int(st, 3, s.medium);
        sqlite3_bind_int(st, 4, 1);
        const bool da = sqlite3_step(st) == SQLITE_ROW;
        for (size_t k = 0; da && k < breiten.size(); ++k) {
            const int i = static_cast<int>(k);
            if (breiten[k] > 0)
                satz[k] = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i))
                              .leftJustified(breiten[k], QLatin1Char(' '), true);
            else if (breiten[k] == 0) satz[k] = QString::number(sqlite3_column_int64(st, i));
            else satz[k] = QString::number(sqlite3_column_double(st, i)).replace(QLatin1Char('.'), QLatin1Char(','));
        }
        sqlite3_reset(st);
        return da;
    }
};

Messung referenz(Referenz& r)
{
    const double cpu = prozessorzeit_ms();
    QElapsedTimer uhr;
    uhr.start();
    int gefunden = 0;
    for (int i = 0; i < Suchen; ++i) gefunden += r.suchen(suchschluessel(i)) ? 1 : 0;
    return {static_cast<double>(uhr.nsecsElapsed()) / 1e6, static_cast<double>(gefunden), prozessorzeit_ms() - cpu};
}

void BM_Kammer_nachschlagen(benchmark::State& state)
{
    vorbereiten();
    Referenz r;
    // Untimed: both run the same statement for a key, as the engine ran it.
    QList<QByteArray> p_anweisungen, r_anweisungen;
    {
        Mitschnitt m;
        LagerBKammern::Satz_LagerBKammern satz;
        const Schluessel s = suchschluessel(1);
        satz.AZ = s.az;
        satz.Nr = s.nr;
        satz.MediumNr = static_cast<int16_t>(s.medium);
        satz.MedienNr = 1;
        LagerBKammern::Satz_suchen(satz);
        p_anweisungen = m.anweisungen();
    }
    {
        Mitschnitt m;
        r.suchen(suchschluessel(1));
        r_anweisungen = m.anweisungen();
    }
    if (!r.st || p_anweisungen != r_anweisungen) {
        state.SkipWithError(qPrintable(QStringLiteral("the reference runs other statements: ") + QString::fromUtf8(p_anweisungen.join(" | ")) + QStringLiteral(" / ")
                                       + QString::fromUtf8(r_anweisungen.join(" | "))));
        return;
    }
    vergleichen_und_berichten(state, programm, [&r] { return referenz(r); }, "Kammern");
}
BENCHMARK(BM_Kammer_nachschlagen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
