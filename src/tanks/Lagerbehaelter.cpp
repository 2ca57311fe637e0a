// Table Lagerbehälter: declaration, record jobs, follow-up fields and the text file.
#include "tanks/Lagerbehaelter.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "tanks/Volumen.h"

namespace Lagerbehaelter {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Lagerbehälter");

// A catch-basin volume that is no number fails the write before any statement runs.
bool volumen_pruefen(const Satz_Lagerbehaelter& satz, const QStringList& spalten)
{
    return Volumen::Pruefen(QStringLiteral("AuffangraumVol"), satz.AuffangraumVol, spalten);
}

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Liste<Satz_Lagerbehaelter>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Lagerbehaelter;
        Anlagentabelle::Liste<S> l(Name, QStringLiteral("L"), Name, QStringLiteral("Text3"), 19);
        l.pruefen = volumen_pruefen;
        l.zeigen = true;
        l.form = Tabellenjobs::Schreibfehlerform::Zahl_Tabelle;
        l.nummern_mit_hersteller = true;
        l.indizes = {QStringLiteral("CREATE  UNIQUE  INDEX LagerbehälterI1 ON Lagerbehälter(AZ,NR,MediumNr)"),
                     QStringLiteral("CREATE  INDEX LagerbehälterI2 ON Lagerbehälter(WiedervorlageDat)"),
                     QStringLiteral("CREATE  INDEX LagerbehälterI3 ON Lagerbehälter(Bezeichnung)"),
                     QStringLiteral("CREATE  INDEX LagerbehälterI4 ON Lagerbehälter(BehWerkstoff)")};
        Tabelle& b = l.tabelle;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("BehWerkstoff", 100), &S::BehWerkstoff)(Listenspalte("BehälterSchutz", 254), &S::BehaelterSchutz);
        l(Zahlspalte16("BehälterwandDE"), &S::BehaelterwandDE)(Zahlspalte16("StandortO"), &S::StandortO)(Zahlspalte16("StandortU"), &S::StandortU);
        l(Zahlspalte16("Auffangraum"), &S::Auffangraum)(Zahlspalte16("AuffangraumIG"), &S::AuffangraumIG);
        l(Zahlspalte16("AuffangraumIF"), &S::AuffangraumIF)(Spalte{QStringLiteral("AuffangraumVol"), Art::Gleitkomma, 0}, &S::AuffangraumVol);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        // The yes/no columns read as flags (any number but 0 is yes), the inspection duty (6) as
        // every kind reads it.
        b.vor_einfuegen = Anlagenjobs::Flaggen({21, 22, 24, 25, 30, 31, 32, 33, 34, 35, 36}, 6);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, true, Tabellenjobs::Schreibfehlerform::Zahl_Tabelle);
        return l;
    }();
    return l;
}
} // namespace

ANLAGENTABELLE_JOBS(Satz_Lagerbehaelter, spaltenliste)

// ---- Administration jobs ----

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

bool Satz_einfuegen(Satz_Lagerbehaelter& satz) { return spaltenliste().einfuegen(satz); }

} // namespace Lagerbehaelter
