// Table Abfüllplätze: declaration, record jobs, follow-up fields and the text file.
#include "filling_stations/Abfuellplatz.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"

namespace Abfuellplatz {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Abfüllplätze");

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Liste<Satz_Abfuellplaetze>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Abfuellplaetze;
        Anlagentabelle::Liste<S> l(Name, QStringLiteral("A"), QStringLiteral("Abfüllplatz"), QStringLiteral("Text4"), 19);
        l.indizes = {QStringLiteral("CREATE  UNIQUE  INDEX AbfüllplätzeI1 ON Abfüllplätze(AZ,NR,MediumNr)"),
                     QStringLiteral("CREATE  INDEX AbfüllplätzeI2 ON Abfüllplätze(WiedervorlageDat)")};
        Tabelle& b = l.tabelle;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Befestigung", 100), &S::Befestigung)(Textspalte("Fugenmaterial", 254), &S::Fugenmaterial);
        l(Spalte{QStringLiteral("Entwässerung"), Art::Text, 254, false, Lesart::Hochkomma}, &S::Entwaesserung)(Zahlspalte16("Untersuchung"), &S::Untersuchung);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        l(Zahlspalte16("Abscheider", false, Lesart::Streng), &S::Abscheider);
        // The yes/no columns read as flags (any number but 0 is yes), the inspection duty (6) as
        // every kind reads it.
        b.vor_einfuegen = Anlagenjobs::Flaggen({21, 25, 26, 27, 28, 29, 30, 31}, 6);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

ANLAGENTABELLE_JOBS(Satz_Abfuellplaetze, spaltenliste)

// ---- Administration jobs ----

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

bool Satz_einfuegen(const Satz_Abfuellplaetze& satz) { return spaltenliste().einfuegen(satz); }

} // namespace Abfuellplatz
