// Table HBVAnlagen: declaration, record jobs, follow-up fields and the text file.
#include "hbv/HBV.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"
#include "tanks/Volumen.h"

namespace HBV {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("HBVAnlagen");

// Positions of the columns that the jobs address by number.
enum Pos { P_Pruefpflichtig = 7 };
const QString Wort = QStringLiteral("HBV-Anlage");

// A volume that is no number fails the write before any statement runs.
bool volumen_pruefen(const Satz_HBVAnlagen& satz, const QStringList& spalten)
{
    return Volumen::Pruefen(QStringLiteral("Rauminhalt"), satz.Rauminhalt, spalten)
           && Volumen::Pruefen(QStringLiteral("Rückhaltevolumen"), satz.Rueckhaltevolumen, spalten);
}

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Liste<Satz_HBVAnlagen>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_HBVAnlagen;
        Anlagentabelle::Liste<S> l(Name, QStringLiteral("H"), Wort, QStringLiteral("Text5"), 20);
        l.nummer_wort = QStringLiteral("HBV-Anlagen");
        l.pruefen = volumen_pruefen;
        l.indizes = {QStringLiteral("CREATE  UNIQUE  INDEX HBVI1 ON HBVAnlagen(AZ,NR,MediumNr) "),
                     QStringLiteral("CREATE  INDEX HBVI2 ON HBVAnlagen(WiedervorlageDat) ")};
        l.erstellen_name = QStringLiteral("HBV");
        Tabelle& b = l.tabelle;
        b.datei = QStringLiteral("HBV");
        b.wort = QStringLiteral("HBV-Anlagen");
        b.importwort = b.wort;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Stoffe", 100), &S::Stoffe)(Textspalte("WGK", 25), &S::WGK)(Spalte{QStringLiteral("Rauminhalt"), Art::Gleitkomma, 0}, &S::Rauminhalt);
        l(Textspalte("Fugenabdichtung", 50), &S::Fugenabdichtung)(Textspalte("Bodenabdichtung", 50), &S::Bodenabdichtung);
        l(Spalte{QStringLiteral("Rückhaltevolumen"), Art::Gleitkomma, 0}, &S::Rueckhaltevolumen);
        l(Spalte{QStringLiteral("Entwässerung"), Art::Text, 254, false, Lesart::Hochkomma}, &S::Entwaesserung);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        l(Zahlspalte16("StandortO"), &S::StandortO)(Zahlspalte16("StandortU"), &S::StandortU);
        // The yes/no columns: any number but 0 is yes. Any other positive number is a duty; 2 (not
        // recurring) stays 2, so that what was exported comes back.
        b.vor_einfuegen = Anlagenjobs::Flaggen({26, 27, 28, 29, 30, 31, 32, 39, 40}, P_Pruefpflichtig);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

ANLAGENTABELLE_JOBS(Satz_HBVAnlagen, spaltenliste)

// ---- Administration jobs ----

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

bool Satz_einfuegen(Satz_HBVAnlagen& satz) { return spaltenliste().einfuegen(satz); }

} // namespace HBV
