#pragma once
// What a job over tables leaves when it is stopped, and what it says: the one place for the
// import, conversion and export of each table and for the jobs over all tables.
//
// Each table is emptied and filled in one transaction (Tabellenarbeit) and stands whole or as it
// was: a table stopped at its question is taken back, a job whose window was closed ends before
// its next table (Schritte_ausfuehren). Every table the job did not bring in whole, stopped or
// never reached, counts as a failure and is named in the job's summary; the protocol says what
// became of each table and nothing that a stop takes back.
#include "database/Datenbank.h"
#include "database/Verwaltung.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace Datenbank {
// Tabelle_leeren for a table job: the protocol line "+ Tabelleninhalt von <name> gelöscht" is
// handed back in zeile instead of written, for the job to write once its transaction has
// committed. A failure is counted, shown and protocolled as there.
bool Tabelle_leeren(const QString& name, QString& zeile);
} // namespace Datenbank

namespace Verwaltung {

enum class Taetigkeit : unsigned char { Importieren, Konvertieren, Exportieren };

// One table's work in one transaction. A guard: what is not committed is taken back.
class Tabellenarbeit {
public:
    // wort: the table as the protocol and the summary name it.
    Tabellenarbeit(Taetigkeit taetigkeit, QString wort);
    Tabellenarbeit(const Tabellenarbeit&) = delete;
    Tabellenarbeit& operator=(const Tabellenarbeit&) = delete;

    // As Transaktion::bereit: false (the reason collected) when nothing may be written.
    bool bereit() { return transaktion_.bereit(); }
    // Empties the table inside the transaction and counts it in Tabellen_Zaehler. Its protocol
    // line follows the commit, so a table taken back is never said to be emptied. A failure has
    // been reported (Datenbank::Tabelle_leeren).
    bool leeren(const QString& tabelle);
    // Commits the table whole, then writes the emptying's line. False when the commit failed
    // (its error in the collector).
    bool bestaetigen();
    void zuruecknehmen() { transaktion_.zuruecknehmen(); }
    // The clerk answered the job's question with OK: the table is taken back to what it held,
    // the progress window closes, the table is not counted, one failure is, the protocol says
    // so (gelesen: the rows handled before the stop) and the job's summary names the table.
    void abgebrochen(int32_t gelesen);

private:
    Datenbank::Transaktion transaktion_;
    Taetigkeit taetigkeit_;
    QString wort_;
    QStringList geleert_;
};

// An export stopped at its question: its new file has been dropped, the earlier one stays as it
// was, since a cut file would later be imported as the whole table. It is not counted, one
// failure is, the protocol says how far it came, a set being written is marked incomplete, and
// the job's summary names the table.
void Export_abgebrochen(const QString& wort, int32_t gelesen);

// Runs a job's registered steps in their order; a failed step never stops the job. Esc in a
// step's progress window ends that step only; closing the job's window ends the job after it,
// and each table whose step did not run then is counted as a failure and named. False when the
// job ended before its last step.
bool Schritte_ausfuehren(Auftrag auftrag, Taetigkeit taetigkeit);

// "importiert", "konvertiert", "exportiert".
QString Partizip(Taetigkeit taetigkeit);

} // namespace Verwaltung
