// The tank sheet of a case with 200 tanks of 5 chambers each: the time from opening the print
// preview to its first page shown, and the building of the sheet alone, with the rows it
// writes and the pages it prints on.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt_Druck.h"
#include "printing/frmPreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "benchmarks_laufen.h"
#include <memory>

namespace {

constexpr int Tanks = 200, Kammern = 5;

// A first-start database with case 00001234/1: its operator and 200 tanks of 5 chambers, each
// tank with a remark and two protective measures.
void vorbereiten()
{
    if (!erststart_anlegen()) return;

    Datenbank::Transaktion t;
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("INSERT INTO Betriebsdaten (NR, AZ, Name, Vorname, Stadt) VALUES (1, '00001234', 'Müller', 'Jürgen', 'Neustadt')"));
    q.exec(QStringLiteral("SELECT Nr FROM Schutzvorkehrungen ORDER BY Nr LIMIT 2"));
    QStringList massnahmen;
    while (q.next()) massnahmen << q.value(0).toString();
    q.prepare(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, "
                             "StillegungDat, Prüffrist, Baujahr, AufstellungDat, BehälterwandDE, AuffangraumVol, RohrleitungSchutz, Bemerkung) "
                             "VALUES ('00001234', 1, 'L', ?, 'Tankbau Süd', ?, 1, '1900-01-01', 60, '1998', '1998-05-17', -1, 12.5, ?, ?)"));
    for (int i = 1; i <= Tanks; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("HN-%1").arg(i));
        q.bindValue(2, massnahmen.join(QLatin1Char(',')));
        q.bindValue(3, QStringLiteral("Geprüft; Mängel behoben\r\nNachkontrolle 2024"));
        if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
    }
    q.prepare(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, WGK, Batterie, "
                             "AnzVolumen, Volumen, GesVolumen) VALUES ('00001234', 1, 'L', ?, ?, 'Heizöl EL', 1000, '2', ?, '3', '1000', '3000')"));
    for (int i = 1; i <= Tanks; ++i)
        for (int k = 1; k <= Kammern; ++k) {
            q.bindValue(0, i);
            q.bindValue(1, k);
            q.bindValue(2, k == 1 ? 1 : 0);
            if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
        }
    t.bestaetigen();
    Schluessel::Vorgang_AZ = QStringLiteral("1234");
    Schluessel::Vorgang_Nr = 1;
    Schluessel::Vorgang_Nr_Anzeige = QStringLiteral("1");
    Schluessel::Vorgang_Amt = QStringLiteral("Umweltamt");
    Schluessel::Vorgang_SB = QStringLiteral("Meier");
}

// From opening the window to its first page on the screen: the sheet read and built, its pages
// laid out and painted into the preview, the window shown.
void BM_Tankblatt_erste_Seite(benchmark::State& state)
{
    vorbereiten();
    Schluessel::Druckbild_Name = QStringLiteral("Lagerbehälter");
    int seiten = 0;
    for (auto _ : state) {
        auto* f = new frmPreview;
        f->show();
        QApplication::processEvents();
        seiten = f->GridPreview()->pageCount();
        state.PauseTiming();
        delete f;
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["Seiten"] = seiten;
}
BENCHMARK(BM_Tankblatt_erste_Seite)->Unit(benchmark::kMillisecond);

// The sheet alone: read from the database and written into the grid.
void BM_Tankblatt_bauen(benchmark::State& state)
{
    vorbereiten();
    const Datenblatt::Fall fall{QStringLiteral("1234"), 1, QStringLiteral("1"), QStringLiteral("Umweltamt"), QStringLiteral("Meier")};
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    for (auto _ : state) Datenblaetter::Bauen(QStringLiteral("Lagerbehälter"), fall, blatt, l);
    state.counters["Zeilen"] = blatt.zeilen();
    // The pages it prints on, beside its rows: one tank to a page.
    QPrinter drucker(QPrinter::HighResolution);
    Datenblatt::Drucker_einrichten(blatt, drucker);
    state.counters["Seiten"] = static_cast<double>(Datenblatt::Seiten(blatt, drucker).size());
}
BENCHMARK(BM_Tankblatt_bauen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    ordner().reset();
    return 0;
}
