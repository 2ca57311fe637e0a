// Table Rohrleitungen: declaration, record jobs, follow-up fields and the text file.
#include "pipelines/Rohrleitung.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"

namespace Rohrleitung {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Rohrleitungen");

enum Pos { P_AZ = 0, P_Nr = 1, P_Anlageart = 2, P_MediumNr = 3, P_Pruefpflichtig = 6 };

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Liste<Satz_Rohrleitungen>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Rohrleitungen;
        Anlagentabelle::Liste<S> l(Name, QStringLiteral("R"), QStringLiteral("Rohrleitung"), QStringLiteral("Text6"), 13);
        l.indizes = {QStringLiteral("CREATE  UNIQUE  INDEX RohrleitungI1 ON Rohrleitungen(AZ,NR,MediumNr)"),
                     QStringLiteral("CREATE  INDEX RohrleitungI2 ON Rohrleitungen(WiedervorlageDat)")};
        Tabelle& b = l.tabelle;
        b.datei = QStringLiteral("Rohrleitung");
        b.wort = QStringLiteral("Rohrleitung-Anlagen");
        b.importwort = b.wort;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Produkt", 100), &S::Produkt)(Textspalte("WGK", 25), &S::WGK);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        // Flags read as 0 or 1, the inspection duty as every kind reads it.
        b.vor_einfuegen = Anlagenjobs::Flaggen({20, 21, 22, 23, 24, 25, 26}, P_Pruefpflichtig);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

ANLAGENTABELLE_JOBS(Satz_Rohrleitungen, spaltenliste)

// ---- Administration jobs ----

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

bool Satz_einfuegen(Satz_Rohrleitungen& satz) { return spaltenliste().einfuegen(satz); }

} // namespace Rohrleitung
