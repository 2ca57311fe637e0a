// The follow-up run a clerk starts: every kind ticked, "Mahnung" up to 31.12.2026 with a deadline
// of four weeks, so that every installation found is raised to "Anhörung" and written to the
// letter table; timed from the click on "Ok" (the question answered) until the window has painted
// its list. The reference is the same database work and no more: the statements the program's
// connection ran in that run, caught once, run again by the engine alone in a process of its own
// (referenzlauf, which links none of the program) in one transaction, each statement prepared
// once and each row's values bound as the program bound them; the selection that looks for
// unreadable rows calls the reference's own readability function.
// Sizes: 12,000 and 120,000 installations (ten per case, a first chamber or medium where the kind
// has one, an inspection for every fourth), or the one BENCH_WVL_ANLAGEN names. Before each timed
// run the installations are put back to "Mahnung" (not timed). Program and reference take turns
// (runden.h); both must write a letter row for every installation and raise every one.
// With BENCH_CALLGRIND set to a folder, one run of each is counted instead: run the benchmark
// under valgrind --tool=callgrind --instr-atstart=no --collect-atstart=no (and, to leave out the
// list's painting during the run, --toggle-collect='*Ereignisse_im_Lauf*'); the reference writes
// its own count there.
// A second benchmark times the selection statements alone against their unguarded form, a third
// the statistics' follow-up date range of every kind against its plain comparisons; both on a
// register whose planner statistics were gathered (ANALYZE).
#include "catalogues/WVLTyp.h"
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Datum_im_Index.h"
#include "follow_up/WVL.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "statistics/Statistik_Modul.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "runden.h"
#include "referenzlauf.h"
#include "benchmarks_laufen.h"
#include <algorithm>
#include "callgrind_marken.h"
#include <cstdio>
#include <vector>

namespace {

void ausfuehren(QSqlQuery& q)
{
    if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
}

void ausfuehren(const QString& sql)
{
    QSqlQuery q(Datenbank::Verbindung());
    if (!q.exec(sql)) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
}

int zahl(const QString& sql)
{
    QSqlQuery q(Datenbank::Verbindung());
    if (!q.exec(sql) || !q.next()) qFatal("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return q.value(0).toInt();
}

std::vector<WVL::Auswahlart> arten()
{
    std::vector<WVL::Auswahlart> a;
    for (int k = 0; k < 6; ++k) a.push_back(*WVL::Art_zu(QLatin1Char(WVL::Buchstaben[k])));
    return a;
}

// The first-start database with n installations; made anew when the size changes.
void vorbereiten(int anlagen)
{
    static int groesse = 0;
    erststart_anlegen([] { Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; }); });
    if (groesse == anlagen) return;
    groesse = anlagen;
    const int vorgaenge = anlagen / 10;
    Datenbank::Transaktion t;
    for (const char* tabelle : {"SB", "Betriebsdaten", "Überprüfung"}) ausfuehren(QStringLiteral("DELETE FROM ") + QString::fromUtf8(tabelle));
    for (const WVL::Auswahlart& art : arten()) {
        ausfuehren(QStringLiteral("DELETE FROM ") + art.tabelle);
        if (!art.medien_tabelle.isEmpty()) ausfuehren(QStringLiteral("DELETE FROM ") + art.medien_tabelle);
    }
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
    for (int i = 0; i < vorgaenge; ++i) {
        q.bindValue(0, QStringLiteral("%1").arg(5315000 + i / 10, 8, 10, QLatin1Char('0')));
        q.bindValue(1, 1 + i % 10);
        q.bindValue(2, 1 + i % 20);
        q.bindValue(3, QStringLiteral("Müller & Söhne GmbH %1").arg(i));
        ausfuehren(q);
    }
    const std::vector<WVL::Auswahlart> alle = arten();
    for (size_t k = 0; k < alle.size(); ++k) {
        const WVL::Auswahlart& art = alle[k];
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
        const int je_art = anlagen / static_cast<int>(alle.size()) + (static_cast<int>(k) < anlagen % static_cast<int>(alle.size()) ? 1 : 0);
        for (int i = 0; i < je_art; ++i) {
            const int fall = i % vorgaenge;
            const QVariant werte[4] = {QStringLiteral("%1").arg(5315000 + fall / 10, 8, 10, QLatin1Char('0')), 1 + fall % 10, QString(art.buchstabe),
                                       1 + i / vorgaenge};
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
    ausfuehren(QStringLiteral("ANALYZE"));
    WVLTyp::Stufen_laden();
}

// Every installation due again as "Mahnung", no notice date: the state before a run.
QString zuruecksetzen_text()
{
    QString sql;
    for (const WVL::Auswahlart& art : arten())
        sql += QStringLiteral("UPDATE ") + art.tabelle
               + QStringLiteral(" SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-11-30', BenachrichtigungDat = '1900-01-01';\n");
    return sql;
}

void zuruecksetzen()
{
    Datenbank::Transaktion t;
    for (const QString& a : zuruecksetzen_text().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) ausfuehren(a);
    t.bestaetigen();
}

// The window as the clerk fills it: every kind, "Mahnung" up to 31.12.2026, four weeks.
void einrichten(Wiedervorlage& w)
{
    w.Uhr = [] { return QDate(2026, 12, 14); };
    for (int i = 1; i <= 6; ++i) w.Check1(i)->setChecked(true);
    w.TextPruef(4)->setText(QStringLiteral("Mahnung"));
    w.TextPruef(5)->setText(QStringLiteral("31.12.2026"));
    w.TextPruef(6)->setText(QStringLiteral("4"));
    w.CheckWvlPruef()->setChecked(true);
    w.resize(1000, 700);
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) qWarning("window not exposed");
}

// Counts the paints of the list.
struct Malzaehler : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) ++n;
        return false;
    }
};

// The clerk's run: the click on "Ok" until the list is painted. Milliseconds.
double programmlauf(Wiedervorlage& w, Malzaehler& maler)
{
    QElapsedTimer uhr;
    uhr.start();
    QTest::mouseClick(w.Command1(0), Qt::LeftButton);
    const int gemalt = maler.n;
    w.Grid()->viewport()->update();
    while (maler.n == gemalt && uhr.elapsed() < 600000) QApplication::processEvents(QEventLoop::AllEvents, 50);
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

// What a run left: its letter rows and the installations it raised to "Anhörung".
std::pair<int, int> ergebnis()
{
    int angehoben = 0;
    for (const WVL::Auswahlart& art : arten())
        angehoben += zahl(QStringLiteral("SELECT COUNT(*) FROM ") + art.tabelle + QStringLiteral(" WHERE WiedervorlageTyp = 'Anhörung'"));
    return {zahl(QStringLiteral("SELECT COUNT(*) FROM SB_WVL")), angehoben};
}

void BM_Wiedervorlage_Lauf_gegen_Referenz(benchmark::State& state)
{
    const int anlagen = static_cast<int>(state.range(0));
    vorbereiten(anlagen);
    Wiedervorlage w;
    einrichten(w);
    Malzaehler maler;
    w.Grid()->viewport()->installEventFilter(&maler);
    const QString db = Module1::DB_Name;
    const QString schritte = ordner()->filePath(QStringLiteral("schritte")), vorher = ordner()->filePath(QStringLiteral("vorher.sql"));
    {
        QFile f(vorher);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(zuruecksetzen_text().toUtf8()) < 0) return state.SkipWithError("vorher.sql");
    }
    // A first run, not timed, makes the letter table and view as every later run finds them;
    // the second one's statements are the reference's.
    zuruecksetzen();
    programmlauf(w, maler);
    zuruecksetzen();
    {
        Referenzlauf::Aufnahme aufnahme(schritte);
        programmlauf(w, maler);
        if (!aufnahme.beenden()) return state.SkipWithError("the program's statements could not be caught");
    }
    const auto pruefen = [&](const char* seite, int gelistet) {
        const auto [briefe, angehoben] = ergebnis();
        if (gelistet == anlagen && briefe == anlagen && angehoben == anlagen) return true;
        state.SkipWithError(qPrintable(QString::fromLatin1(seite) + QStringLiteral(": listed ") + QString::number(gelistet) + QStringLiteral(", letter rows ")
                                       + QString::number(briefe) + QStringLiteral(", raised ") + QString::number(angehoben) + QStringLiteral(" of ")
                                       + QString::number(anlagen) + QStringLiteral(" (") + w.Satzzahl()->text() + QLatin1Char(')')));
        return false;
    };
    if (!pruefen("program", w.Grid()->zeilen())) return;

    const auto programm = [&] {
        zuruecksetzen();
        Messung m;
        const double cpu = prozessorzeit_ms();
        const double ms = programmlauf(w, maler);
        m.cpu_ms = prozessorzeit_ms() - cpu;
        if (pruefen("program", w.Grid()->zeilen())) m.ms = ms, m.menge = anlagen;
        return m;
    };
    const auto referenz = [&](const QString& callgrind) {
        QString fehler;
        Messung m = Referenzlauf::laufen(db, schritte, vorher, fehler, callgrind);
        if (m.ms < 0) state.SkipWithError(qPrintable(QStringLiteral("referenzlauf: ") + fehler));
        else if (pruefen("reference", anlagen)) m.menge = anlagen;
        return m;
    };

    const QString callgrind = qEnvironmentVariable("BENCH_CALLGRIND");
    if (!callgrind.isEmpty()) {
        // One run of each, counted: the program's between the toggles, the reference's by its own.
        for (auto _ : state) {
            zuruecksetzen();
            CALLGRIND_START_INSTRUMENTATION;
            CALLGRIND_TOGGLE_COLLECT;
            programmlauf(w, maler);
            CALLGRIND_TOGGLE_COLLECT;
            CALLGRIND_STOP_INSTRUMENTATION;
            referenz(QDir(callgrind).filePath(QStringLiteral("referenz.%1.out").arg(anlagen)));
            state.SetIterationTime(1);
        }
        return;
    }
    Seite p, r;
    for (auto _ : state) {
        if (!vergleichen(state, programm, [&] { return referenz(QString()); }, p, r)) return;
    }
    berichten(state, p, r);
}

// One in twelve installations due at the end of November 2026, one in 48 with the stored empty
// date, the others due in 2027; the planner's statistics gathered over them.
void termine_verteilen()
{
    Datenbank::Transaktion t;
    for (const WVL::Auswahlart& art : arten())
        ausfuehren(QStringLiteral("UPDATE ") + art.tabelle + QStringLiteral(" SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = CASE WHEN rowid % 12 = 0 "
                                                                            "THEN '2026-11-30' WHEN rowid % 12 = 6 AND rowid % 48 = 6 THEN '1900-01-01' "
                                                                            "ELSE '2027-06-30' END"));
    t.bestaetigen();
    ausfuehren(QStringLiteral("ANALYZE"));
}

// The selection of the due installations alone, as the run sends it for each kind (the count for
// its progress bar and the rows), against the statement without the guard that judges each stored
// date as the program reads it (the plain "WiedervorlageDat <= limit" of the earlier program),
// on the same rows: one in twelve installations due, some of them with no date. Both must find
// the same rows; the guarded one is to keep to the column's index as the plain one does.
void BM_Wiedervorlage_Auswahl_gegen_ungeschuetzte(benchmark::State& state)
{
    const int anlagen = static_cast<int>(state.range(0));
    vorbereiten(anlagen);
    termine_verteilen();
    WVL::Satz_WVL a;
    WVL::Satz_leeren(a);
    a.WVL_Typ = QStringLiteral("Mahnung");
    a.WVL_Datum = QStringLiteral("31.12.2026");
    struct Anweisungen {
        QString zaehlen, waehlen;
    };
    std::vector<Anweisungen> programm_sql, referenz_sql;
    for (const WVL::Auswahlart& art : arten()) {
        const QString z = WVL::Zaehlabfrage(a, art), w = WVL::Abfrage(a, art);
        // The guarded condition is the one that follows the type's.
        const QString typ = QStringLiteral(" AND ") + art.tabelle + QStringLiteral(".WiedervorlageTyp = 'Mahnung' AND ");
        const auto ungeschuetzt = [&](const QString& sql) {
            const qsizetype anfang = sql.indexOf(typ);
            const qsizetype ende = sql.indexOf(QStringLiteral(" ORDER BY "), anfang);
            return sql.left(anfang + typ.size()) + art.tabelle + QStringLiteral(".WiedervorlageDat <= '2026-12-31'") + (ende < 0 ? QString() : sql.mid(ende));
        };
        if (!z.contains(typ) || !w.contains(typ)) return state.SkipWithError("the selection's date condition not found");
        programm_sql.push_back({z, w});
        referenz_sql.push_back({ungeschuetzt(z), ungeschuetzt(w)});
    }
    const auto laufen = [&](const std::vector<Anweisungen>& sql) {
        Messung m;
        const double cpu = prozessorzeit_ms();
        QElapsedTimer uhr;
        uhr.start();
        double zeilen = 0, gezaehlt = 0;
        for (const Anweisungen& s : sql) {
            QSqlQuery q(Datenbank::Verbindung());
            q.setForwardOnly(true);
            if (!q.exec(s.zaehlen) || !q.next()) return m;
            gezaehlt += q.value(0).toDouble();
            if (!q.exec(s.waehlen)) return m;
            while (q.next()) ++zeilen;
        }
        m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        m.cpu_ms = prozessorzeit_ms() - cpu;
        m.menge = zeilen == gezaehlt ? zeilen : 0;
        return m;
    };
    const Messung p0 = laufen(programm_sql), r0 = laufen(referenz_sql);
    if (p0.menge <= 0 || p0.menge != r0.menge) return state.SkipWithError("program and reference select different rows");
    vergleichen_und_berichten(state, [&] { return laufen(programm_sql); }, [&] { return laufen(referenz_sql); });
}

// The statistics' count of every kind over a follow-up date range (from 01.01.2026, up to
// 31.12.2026, and both), against the same statement with the plain comparisons of the range in
// place of the guarded conditions; both must count the same installations.
void BM_Statistik_Wiedervorlagebereich_gegen_ungeschuetzte(benchmark::State& state)
{
    using Datenbank::Tabellentext::Datum_Bedingung;
    using Datenbank::Tabellentext::Vergleich;
    vorbereiten(static_cast<int>(state.range(0)));
    termine_verteilen();
    QStringList programm_sql, referenz_sql;
    for (const auto& [von, bis] : {std::pair{"01.01.2026", "31.12.2026"}, std::pair{"", "31.12.2026"}, std::pair{"01.01.2026", ""}})
        for (const Anlagearten::Art& art : Anlagearten::Arten()) {
            Statistik::Satz_Statistik s;
            Statistik::Satz_leeren(s);
            s.WiedervorlageDat_von = QString::fromLatin1(von);
            s.WiedervorlageDat_bis = QString::fromLatin1(bis);
            Statistik::Bedingung b;
            const QString sql = Statistik::Anzahl_Text(s, art, b);
            if (sql.isEmpty()) return state.SkipWithError(qPrintable(b.fehler));
            const QString spalte = art.tabelle + QStringLiteral(".WiedervorlageDat");
            QString schlicht = sql;
            if (*von) schlicht.replace(Datum_Bedingung(art.tabelle, spalte, Vergleich::Ab, QDate(2026, 1, 1)), spalte + QStringLiteral(" >= '2026-01-01'"));
            if (*bis) schlicht.replace(Datum_Bedingung(art.tabelle, spalte, Vergleich::Bis, QDate(2026, 12, 31)), spalte + QStringLiteral(" <= '2026-12-31'"));
            if (schlicht == sql) return state.SkipWithError("the range's conditions not found");
            programm_sql << sql;
            referenz_sql << schlicht;
        }
    const auto laufen = [&](const QStringList& sql) {
        Messung m;
        const double cpu = prozessorzeit_ms();
        QElapsedTimer uhr;
        uhr.start();
        double gezaehlt = 0;
        // Each statement counts by kind: a group and its count per row.
        for (const QString& a : sql) {
            QSqlQuery q(Datenbank::Verbindung());
            q.setForwardOnly(true);
            if (!q.exec(a)) return m;
            while (q.next()) gezaehlt += q.value(1).toDouble();
        }
        m.ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        m.cpu_ms = prozessorzeit_ms() - cpu;
        m.menge = gezaehlt;
        return m;
    };
    const Messung p0 = laufen(programm_sql), r0 = laufen(referenz_sql);
    if (p0.menge <= 0 || p0.menge != r0.menge) return state.SkipWithError("program and reference count different rows");
    vergleichen_und_berichten(state, [&] { return laufen(programm_sql); }, [&] { return laufen(referenz_sql); });
}

} // namespace

int main(int argc, char** argv)
{
    // A size of its own (a quick check that the benchmark still measures), else both.
    auto* b = benchmark::RegisterBenchmark("BM_Wiedervorlage_Lauf_gegen_Referenz", BM_Wiedervorlage_Lauf_gegen_Referenz);
    if (const int n = qEnvironmentVariableIntValue("BENCH_WVL_ANLAGEN"); n > 0) b->Arg(n);
    else b->Arg(12000)->Arg(120000);
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    auto* auswahl = benchmark::RegisterBenchmark("BM_Wiedervorlage_Auswahl_gegen_ungeschuetzte", BM_Wiedervorlage_Auswahl_gegen_ungeschuetzte);
    if (const int n = qEnvironmentVariableIntValue("BENCH_WVL_ANLAGEN"); n > 0) auswahl->Arg(n);
    else auswahl->Arg(12000)->Arg(120000);
    auswahl->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    auto* bereich = benchmark::RegisterBenchmark("BM_Statistik_Wiedervorlagebereich_gegen_ungeschuetzte", BM_Statistik_Wiedervorlagebereich_gegen_ungeschuetzte);
    if (const int n = qEnvironmentVariableIntValue("BENCH_WVL_ANLAGEN"); n > 0) bereich->Arg(n);
    else bereich->Arg(12000)->Arg(120000);
    bereich->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();
    // As the program's main does first; the shell runs in a process of its own.
    Plattform::Speicher_einrichten();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
