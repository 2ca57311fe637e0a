/*
 * Runs table jobs so that the protocol, the counters and the summary match what became of each
 * table. A table's work calls leeren, writes its rows and ends in bestaetigen or, when stopped, in
 * abgebrochen; the emptying's protocol line waits in geleert_ until the commit. An export has no
 * transaction here and reports a stop through Export_abgebrochen. Schritte_ausfuehren runs the
 * registered steps one after another and names the tables left over. The counters and the stop
 * flag are globals shared with the steps.
 */
#include "database/Tabellenauftrag.h"

#include "database/Tabellentext.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

#include <utility>

namespace Verwaltung {

namespace {

QString infinitiv(Taetigkeit t)
{
    switch (t) {
    case Taetigkeit::Importieren: return QStringLiteral("importieren");
    case Taetigkeit::Konvertieren: return QStringLiteral("konvertieren");
    case Taetigkeit::Exportieren: return QStringLiteral("exportieren");
    }
    return {};
}

} // namespace

QString Partizip(Taetigkeit t)
{
    switch (t) {
    case Taetigkeit::Importieren: return QStringLiteral("importiert");
    case Taetigkeit::Konvertieren: return QStringLiteral("konvertiert");
    case Taetigkeit::Exportieren: return QStringLiteral("exportiert");
    }
    return {};
}

Tabellenarbeit::Tabellenarbeit(Taetigkeit taetigkeit, QString wort)
    : taetigkeit_(taetigkeit)
    , wort_(std::move(wort))
{
}

bool Tabellenarbeit::leeren(const QString& tabelle)
{
    QString zeile;
    // On failure geleert_ stays empty and the table uncounted, so a later abgebrochen has no count
    // to take back.
    if (!Datenbank::Tabelle_leeren(tabelle, zeile)) return false;
    geleert_ << zeile;
    Datenbank::Tabellen_Zaehler += 1;
    return true;
}

bool Tabellenarbeit::bestaetigen()
{
    if (!transaktion_.bestaetigen()) return false;
    // The list is emptied before the first line is written, so neither a second call nor a later
    // abgebrochen finds these lines again.
    for (const QString& zeile : std::exchange(geleert_, {})) Module1::Protokoll_schreiben(2, zeile);
    return true;
}

void Tabellenarbeit::abgebrochen(int32_t gelesen)
{
    using namespace Module1;
    // Taken back first, so that the sentences below, which call the table unchanged, are already
    // true when written.
    transaktion_.zuruecknehmen();
    Balken_schliessen();
    // Counted when it was emptied; taken back, it is not one the job brought in.
    if (!geleert_.isEmpty()) Datenbank::Tabellen_Zaehler -= 1;
    geleert_.clear();
    Fehler_zaehlen();
    Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort_ + QLatin1Char(' ') + infinitiv(taetigkeit_) + QStringLiteral(" abgebrochen (")
                               + QString::number(gelesen) + QStringLiteral(" Sätze gelesen, keiner übernommen; die Tabelle ist unverändert)"));
    Import_Satz_Nr = 0;
    Zusammenfassung_ergaenzen(QStringLiteral("Tabelle ") + wort_ + QStringLiteral(" nicht ") + Partizip(taetigkeit_)
                              + QStringLiteral(" (abgebrochen); sie ist unverändert."));
}

void Export_abgebrochen(const QString& wort, int32_t gelesen)
{
    using namespace Module1;
    // Nothing here records whether the table was counted, so the caller must have raised
    // Tabellen_Zaehler before.
    Datenbank::Tabellen_Zaehler -= 1;
    Fehler_zaehlen();
    Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort + QStringLiteral(" exportieren abgebrochen (") + QString::number(gelesen)
                               + QStringLiteral(" Sätze gelesen, keiner geschrieben; die Datei ist unverändert)"));
    Datenbank::Tabellentext::Satz_abgebrochen(wort, gelesen);
    Zusammenfassung_ergaenzen(QStringLiteral("Tabelle ") + wort + QStringLiteral(" nicht exportiert (abgebrochen); die Datei ist unverändert."));
}

bool Schritte_ausfuehren(Auftrag auftrag, Taetigkeit taetigkeit)
{
    Module1::Lauf lauf;
    const std::vector<Platz>& plaetze = Reihenfolge(auftrag);
    for (size_t i = 0; i < plaetze.size(); ++i) {
        if (!plaetze[i].schritt) continue;
        if (!Module1::Schliessen_verlangt()) {
            // Cleared before each step, or an Esc given in one step would still stand when the
            // next begins.
            Module1::Abbruch = 0;
            plaetze[i].schritt();
            continue;
        }
        // The job's window was closed: the tables after the last step stay as they are, each
        // named, so that a register half of the files and half of its earlier rows is never
        // taken for a whole one.
        QStringList offen;
        // Starts at i, whose step has not run either. Left-over steps for A, A and B name A and B
        // and count two failures.
        for (size_t j = i; j < plaetze.size(); ++j) {
            if (!plaetze[j].schritt || offen.contains(plaetze[j].tabelle)) continue;
            offen << plaetze[j].tabelle;
            Module1::Fehler_zaehlen();
        }
        const QString satz = QStringLiteral("Verarbeitung vorher beendet, daher nicht ") + Partizip(taetigkeit)
                             + (taetigkeit == Taetigkeit::Exportieren ? QStringLiteral(": ") : QStringLiteral(" (sie sind unverändert): "))
                             + offen.join(QStringLiteral(", ")) + QLatin1Char('.');
        Module1::Protokoll_schreiben(2, QStringLiteral("- ") + satz);
        Zusammenfassung_ergaenzen(satz);
        return false;
    }
    // Also reached when a step failed or the window was closed during the last one, since closing
    // is asked about only before a step.
    return true;
}

} // namespace Verwaltung
