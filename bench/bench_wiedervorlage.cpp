// A follow-up run over 100,000 installations of all six kinds (10,000 cases, a first chamber or
// medium where the kind has one, an inspection for every fourth installation), listed in the
// window, written to the letter table and its view, against the same six selection statements
// run bare in the sqlite3 shell on the same file. BM_Wiedervorlage_Verhaeltnis runs both in turn
// and gives their medians and ratio.
#include "catalogues/WVLTyp.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "follow_up/WVL.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "sqlite3_shell.h"
#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int Anlagen = 100000;
constexpr int Vorgaenge = 10000;

void ausfuehren(QSqlQuery& q)
{
    if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
}

void vorbereiten()
{
    if (!erststart_anlegen([] {
            Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
        }))
        return;

    Datenbank::Transaktion t;
    QSqlQuery q(Datenbank::Verbindung());
    q.prepare(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (?, 'Herr', ?, 'Jan', 'Umweltamt', '101')"));
    for (int i = 1; i <= 20; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("Sachbearbeiter %1").arg(i));
        ausfuehren(q);
    }
    q.prepare(QStringLiteral("INSERT INTO Betriebsdaten (AZ, NR, SBNr, SB, Amt, Name, Vorname, Anrede, Strasse, HNr, PLZ, Stadt, AP, LagerOrt, "
                             "LagerStr, LagerHNr, Wasserschutzgebiet, Schutzzone, Titel, Zusatz) VALUES (?, ?, ?, 'Sachbearbeiter', 'Umweltamt', "
                             "?, 'Jürgen', 'Herr', 'Hauptstraße', '12', '53111', 'Neustadt', 'Frau Schulz', 'Neustadt', 'Am Mühlbach', '3', "
                             "'Talsperre', 'III A', '', '')"));
    for (int i = 0; i < Vorgaenge; ++i) {
        q.bindValue(0, QStringLiteral("%1").arg(5315000 + i / 10, 8, 10, QLatin1Char('0')));
        q.bindValue(1, 1 + i % 10);
        q.bindValue(2, 1 + i % 20);
        q.bindValue(3, QStringLiteral("Müller & Söhne GmbH %1").arg(i));
        ausfuehren(q);
    }
    std::vector<WVL::Auswahlart> arten;
    for (int k = 0; k < 6; ++k) arten.push_back(*WVL::Art_zu(QLatin1Char(WVL::Buchstaben[k])));
    for (size_t k = 0; k < arten.size(); ++k) {
        const WVL::Auswahlart& art = arten[k];
        QSqlQuery a(Datenbank::Verbindung());
        a.prepare(QStringLiteral("INSERT INTO ") + art.tabelle
                  + QStringLiteral(" (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, StillegungDat, Prüffrist, Baujahr, "
                                   "AufstellungDat, GenehmigungDat, WiedervorlageDat, WiedervorlageTyp, BenachrichtigungDat, AnhörungDat) "
                                   "VALUES (?, ?, ?, ?, 'Anlage', 'Hersteller', 1, '1900-01-01', 60, '1998', '1998-05-17', '1998-06-01', "
                                   "'2026-11-30', 'Mahnung', '1900-01-01', '1900-01-01')"));
        QSqlQuery m(Datenbank::Verbindung());
        if (art.kammer)
            m.prepare(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie, "
                                     "AnzVolumen, Volumen, GesVolumen) VALUES (?, ?, ?, ?, 1, 'Heizöl EL', 5000, 0, '1', '5000', '5000')"));
        else if (!art.medien_tabelle.isEmpty())
            m.prepare(QStringLiteral("INSERT INTO ") + art.medien_tabelle
                      + QStringLiteral(" (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt) VALUES (?, ?, ?, ?, 1, 'Heizöl EL')"));
        QSqlQuery p(Datenbank::Verbindung());
        p.prepare(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat, NächstePrüfungDat, Prüfer, Nachprüfung, "
                                 "NachprüfungDat, Mängelzuordnung, Mängeltext, Empfehlung, MPrüfungDat) VALUES (?, ?, ?, ?, '2024-05-02', "
                                 "'2029-05-02', 'TÜV', 0, '1900-01-01', 'keine Mängel', '', '', '1900-01-01')"));
        const int je_art = Anlagen / static_cast<int>(arten.size()) + (k < Anlagen % arten.size() ? 1 : 0);
        for (int i = 0; i < je_art; ++i) {
            const int fall = i % Vorgaenge;
            const QVariant werte[4] = {QStringLiteral("%1").arg(5315000 + fall / 10, 8, 10, QLatin1Char('0')), 1 + fall % 10, QString(art.buchstabe),
                                       1 + i / Vorgaenge};
            for (int s = 0; s < 4; ++s) a.bindValue(s, werte[s]);
            ausfuehren(a);
            if (!art.medien_tabelle.isEmpty()) {
                for (int s = 0; s < 4; ++s) m.bindValue(s, werte[s]);
                ausfuehren(m);
            }
            if (i % 4 == 0) {
                for (int s = 0; s < 4; ++s) p.bindValue(s, werte[s]);
                ausfuehren(p);
            }
        }
    }
    t.bestaetigen();
    QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("ANALYZE"));
    WVLTyp::Stufen_laden();
}

WVL::Satz_WVL auswahl()
{
    WVL::Satz_WVL a;
    WVL::Satz_leeren(a);
    a.WVL_Typ = QStringLiteral("Mahnung");
    a.WVL_Datum = QStringLiteral("31.12.2026");
    return a;
}

// The window with the criteria of auswahl(): every kind, "Mahnung" up to 31.12.2026.
void einrichten(Wiedervorlage& w)
{
    w.Heute = QDate(2026, 12, 14);
    for (int i = 1; i <= 6; ++i) w.Check1(i)->setChecked(true);
    w.TextPruef(4)->setText(QStringLiteral("Mahnung"));
    w.TextPruef(5)->setText(QStringLiteral("31.12.2026"));
    w.CheckWvlPruef()->setChecked(true);
}

// The six selection statements for the shell.
QString skript()
{
    QString s = QStringLiteral(".output /dev/null\n");
    WVL::Satz_WVL a = auswahl();
    for (int k = 0; k < 6; ++k) s += WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char(WVL::Buchstaben[k]))) + QStringLiteral(";\n");
    return s;
}

void BM_Wiedervorlage_Lauf(benchmark::State& state)
{
    vorbereiten();
    Wiedervorlage w;
    einrichten(w);
    for (auto _ : state) {
        w.Laden_WVL();
        if (w.Grid()->zeilen() != Anlagen) state.SkipWithError(qPrintable(QStringLiteral("rows: ") + w.Satzzahl()->text()));
    }
    state.counters["Zeilen"] = w.Grid()->zeilen();
}

void BM_sqlite3_Auswahl(benchmark::State& state)
{
    vorbereiten();
    const QString s = skript();
    const QString db = Module1::DB_Name;
    for (auto _ : state)
        if (!sqlite3_shell(state, db, s)) break;
}

// Run and bare statements in turn, round after round, so that both meet the same load of the
// machine; the medians and their ratio are reported.
void BM_Wiedervorlage_Verhaeltnis(benchmark::State& state)
{
    vorbereiten();
    Wiedervorlage w;
    einrichten(w);
    const QString s = skript();
    const QString db = Module1::DB_Name;
    std::vector<double> lauf, bar;
    for (auto _ : state) {
        QElapsedTimer uhr;
        uhr.start();
        w.Laden_WVL();
        lauf.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
        if (w.Grid()->zeilen() != Anlagen) state.SkipWithError(qPrintable(QStringLiteral("rows: ") + w.Satzzahl()->text()));
        uhr.restart();
        if (!sqlite3_shell(state, db, s)) break;
        bar.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
    }
    const auto median = [](std::vector<double> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    state.counters["Lauf_ms"] = median(lauf);
    state.counters["sqlite3_ms"] = median(bar);
    state.counters["Verhaeltnis"] = median(bar) > 0 ? median(lauf) / median(bar) : 0;
}

BENCHMARK(BM_Wiedervorlage_Verhaeltnis)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();
BENCHMARK(BM_Wiedervorlage_Lauf)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(BM_sqlite3_Auswahl)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
