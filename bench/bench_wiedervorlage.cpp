// The follow-up run a clerk starts: every kind ticked, "Mahnung" up to 31.12.2026 with a deadline
// of four weeks, so that every installation found is raised to "Anhörung" and written to the
// letter table; timed from the click on "Ok" (the question answered) until the window has painted
// its list. The reference does the same work in the sqlite3 shell on the same file in one
// transaction: the same six selections with the clerk and the latest inspection joined, the
// letter rows written to a file and read into SB_WVL with .import, each kind's raise as one
// UPDATE ... FROM over the letter rows read in, the view.
// Sizes: 12,000 and 120,000 installations (ten per case, a first chamber or medium where the kind
// has one, an inspection for every fourth). Before each timed run the installations are put back
// to "Mahnung" (not timed). Program and shell take turns, round after round; the medians, the rows
// each wrote and their ratio (counter "ratio") are reported, and every round is printed.
#include "catalogues/WVLTyp.h"
#include "database/Datenbank.h"
#include "follow_up/WVL.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCheckBox>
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
#include "sqlite3_shell.h"
#include "benchmarks_laufen.h"
#include <algorithm>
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
void zuruecksetzen()
{
    Datenbank::Transaktion t;
    for (const WVL::Auswahlart& art : arten())
        ausfuehren(QStringLiteral("UPDATE ") + art.tabelle
                   + QStringLiteral(" SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-11-30', BenachrichtigungDat = '1900-01-01'"));
    t.bestaetigen();
}

WVL::Satz_WVL auswahl()
{
    WVL::Satz_WVL a;
    WVL::Satz_leeren(a);
    a.WVL_Typ = QStringLiteral("Mahnung");
    a.WVL_Datum = QStringLiteral("31.12.2026");
    return a;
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

// The same work in the shell: the letter rows of each kind, with the clerk and the latest
// inspection joined, go to a file and back into SB_WVL with .import; each kind's installations
// are raised by one UPDATE ... FROM joined to its letter rows; one transaction.
QString skript(const QString& anlegen, const QString& sicht)
{
    const QString datei = ordner()->filePath(QStringLiteral("zeilen.csv"));
    QString s = QStringLiteral("BEGIN;\nDROP VIEW IF EXISTS View_SB_WVL;\nDROP TABLE IF EXISTS SB_WVL;\n") + anlegen + QStringLiteral(";\n.mode csv\n");
    const WVL::Satz_WVL a = auswahl();
    for (const WVL::Auswahlart& art : arten()) {
        const QString t = art.tabelle;
        // The run joins the first chamber or medium only where the kind names a media table for
        // it; the other kinds' letter rows carry the constants the program writes.
        const QStringList sp = WVL::Spalten(art, false, !art.medien_tabelle.isEmpty(), false);
        const QString datum = QStringLiteral("strftime('%d.%m.%Y', %1)");
        const QStringList brief = {sp[0], sp[0], sp[1], sp[1], QStringLiteral("SB.Anrede"), QStringLiteral("SB.Name"), QStringLiteral("SB.Vorname"),
                                   QStringLiteral("SB.Amt"), QStringLiteral("SB.Zimmer"), QStringLiteral("SB.Telefon"), QStringLiteral("SB.Telefax"),
                                   QStringLiteral("SB.EMail"), sp[2], sp[3], sp[4], sp[5], sp[6], sp[7], sp[8], sp[9], sp[10], sp[11], sp[12], sp[13],
                                   sp[14], sp[15], sp[16], QStringLiteral("'11.01.2027'"), QStringLiteral("'Anhörung'"),
                                   QStringLiteral("CASE WHEN %1 > '1900-01-01' THEN %2 ELSE '14.12.2026' END").arg(sp[39], datum.arg(sp[39])),
                                   datum.arg(sp[40]), QStringLiteral("P.Datum"), sp[27], sp[28], sp[29], sp[30], sp[31], datum.arg(sp[32]), sp[33],
                                   sp[34], datum.arg(sp[35]), datum.arg(sp[36]), sp[26], sp[24], sp[20], sp[21], sp[22], sp[23], sp[18], sp[19]};
        const QString abfrage = WVL::Abfrage(a, art);
        const qsizetype von = abfrage.indexOf(QStringLiteral(" FROM ")), wo = abfrage.indexOf(QStringLiteral(" WHERE ")),
                        ordnung = abfrage.indexOf(QStringLiteral(" ORDER BY "));
        const QString bedingung = abfrage.mid(wo, ordnung - wo);
        s += QStringLiteral(".once '") + datei + QStringLiteral("'\nSELECT ") + brief.join(QLatin1Char(',')) + abfrage.mid(von, wo - von)
             + QStringLiteral(" LEFT JOIN SB ON SB.Nr = Betriebsdaten.SBNr LEFT JOIN (SELECT AZ, NR, Anlageart, MedienNr, MAX(PrüfungDat) AS Datum "
                              "FROM Überprüfung GROUP BY AZ, NR, Anlageart, MedienNr) P ON P.AZ = ")
             + t + QStringLiteral(".AZ AND P.NR = ") + t + QStringLiteral(".Nr AND P.Anlageart = ") + t + QStringLiteral(".Anlageart AND P.MedienNr = ")
             + t + QStringLiteral(".MediumNr") + bedingung + QStringLiteral(" ORDER BY 1,3,34;\n.import '") + datei + QStringLiteral("' SB_WVL\n");
        // The raise of the kind's installations, one UPDATE ... FROM over the letter rows just read in.
        s += QStringLiteral("UPDATE ") + t
             + QStringLiteral(" SET WiedervorlageTyp = 'Anhörung', WiedervorlageDat = '2027-01-11', BenachrichtigungDat = CASE WHEN "
                              "BenachrichtigungDat > '1900-01-01' THEN BenachrichtigungDat ELSE '2026-12-14' END FROM SB_WVL AS B WHERE "
                              "B.WVL_Anlageart = '")
             + art.buchstabe + QStringLiteral("' AND ") + t + QStringLiteral(".AZ = B.WVL_AZ AND ") + t + QStringLiteral(".Nr = B.WVL_Nr AND ") + t
             + QStringLiteral(".MediumNr = B.WVL_MediumNr;\n");
    }
    return s + sicht + QStringLiteral(";\nCOMMIT;\n");
}

void BM_Wiedervorlage_Lauf_gegen_sqlite3(benchmark::State& state)
{
    const int anlagen = static_cast<int>(state.range(0));
    vorbereiten(anlagen);
    Wiedervorlage w;
    einrichten(w);
    Malzaehler maler;
    w.Grid()->viewport()->installEventFilter(&maler);
    const QString db = Module1::DB_Name;
    // A first run of each, not timed: the program makes the letter table and view whose
    // statements the shell then uses.
    zuruecksetzen();
    programmlauf(w, maler);
    const auto anweisung = [](const char* name) {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'").arg(QString::fromUtf8(name)));
        return q.next() ? q.value(0).toString() : QString();
    };
    const QString s = skript(anweisung("SB_WVL"), anweisung("View_SB_WVL"));
    zuruecksetzen();
    if (!sqlite3_shell(state, db, s)) return;
    std::vector<double> lauf, bar, quoten, cpu_lauf, cpu_bar;
    int zeilen_lauf = 0, zeilen_bar = 0, angehoben = 0;
    for (auto _ : state) {
        // Each side starts from the installations put back to "Mahnung" (not timed).
        const auto programm_seite = [&] {
            zuruecksetzen();
            const double cpu = prozessorzeit_ms();
            lauf.push_back(programmlauf(w, maler));
            cpu_lauf.push_back(prozessorzeit_ms() - cpu);
            zeilen_lauf = w.Grid()->zeilen();
            angehoben = zahl(QStringLiteral("SELECT COUNT(*) FROM Abscheider WHERE WiedervorlageTyp = 'Anhörung'"));
            const int briefe = zahl(QStringLiteral("SELECT COUNT(*) FROM SB_WVL"));
            if (zeilen_lauf != anlagen || briefe != anlagen)
                state.SkipWithError(qPrintable(QStringLiteral("program rows: ") + w.Satzzahl()->text() + QStringLiteral(", letter rows: ")
                                               + QString::number(briefe)));
            return true;
        };
        const auto shell_seite = [&] {
            zuruecksetzen();
            QElapsedTimer uhr;
            uhr.start();
            const double cpu = prozessorzeit_ms();
            if (!sqlite3_shell(state, db, s)) return false;
            bar.push_back(static_cast<double>(uhr.nsecsElapsed()) / 1e6);
            cpu_bar.push_back(prozessorzeit_ms() - cpu);
            zeilen_bar = zahl(QStringLiteral("SELECT COUNT(*) FROM SB_WVL"));
            if (zeilen_bar != anlagen) state.SkipWithError(qPrintable(QStringLiteral("shell rows: ") + QString::number(zeilen_bar)));
            return true;
        };
        for (int r = 0; r < runden_zahl(); ++r) {
            // Every other round the shell goes first, as runden.h does.
            if (r % 2 == 0 ? !(programm_seite() && shell_seite()) : !(shell_seite() && programm_seite())) return;
            quoten.push_back(lauf.back() / bar.back());
            std::fprintf(stderr, "%d installations, round %d: program %d rows %.0f ms (CPU %.0f), sqlite3 %d rows %.0f ms (CPU %.0f), ratio %.2f\n",
                         anlagen, r + 1, zeilen_lauf, lauf.back(), cpu_lauf.back(), zeilen_bar, bar.back(), cpu_bar.back(), quoten.back());
        }
    }
    state.counters["rows_program"] = zeilen_lauf;
    state.counters["rows_sqlite3"] = zeilen_bar;
    state.counters["raised_separators"] = angehoben;
    state.counters["program_ms"] = median(lauf);
    state.counters["sqlite3_ms"] = median(bar);
    state.counters["ratio"] = median(quoten);
    state.counters["CPU_ratio"] = verhaeltnis(cpu_lauf, cpu_bar);
}

BENCHMARK(BM_Wiedervorlage_Lauf_gegen_sqlite3)->Arg(12000)->Arg(120000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does first; the shell runs in a process of its own.
    Plattform::Speicher_einrichten();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
