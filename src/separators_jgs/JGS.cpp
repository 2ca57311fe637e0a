// Table JGSAnlagen: declaration, record jobs and follow-up fields.
#include "separators_jgs/JGS.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"
#include "tanks/Volumen.h"

namespace JGS {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("JGSAnlagen");
const QString Wort = QStringLiteral("JGS-Anlage");

// A volume that is no number fails the write before any statement runs: it is neither
// stored as 0 nor handed to the database as text.
bool volumen_pruefen(const Satz_JGSAnlagen& satz, const QStringList& spalten)
{
    return Volumen::Pruefen(QStringLiteral("Rauminhalt"), satz.Rauminhalt, spalten);
}

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Liste<Satz_JGSAnlagen>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_JGSAnlagen;
        Anlagentabelle::Liste<S> l(Name, QStringLiteral("J"), Wort, QStringLiteral("Text8"), 15);
        l.pruefen = volumen_pruefen;
        l.indizes = {QStringLiteral("CREATE  UNIQUE  INDEX JGSI1 ON JGSAnlagen(AZ,NR,MediumNr) "),
                     QStringLiteral("CREATE  INDEX JGSI2 ON JGSAnlagen(WiedervorlageDat) ")};
        l.erstellen_name = QStringLiteral("JGS");
        Tabelle& b = l.tabelle;
        // The table has no text file.
        b.datei.clear();
        b.maskieren = false;
        b.wort = QStringLiteral("JGS-Anlagen");
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Stoffe", 100), &S::Stoffe)(Spalte{QStringLiteral("Rauminhalt"), Art::Gleitkomma, 0}, &S::Rauminhalt);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        l(Zahlspalte16("StandortO"), &S::StandortO)(Zahlspalte16("StandortU"), &S::StandortU);
        return l;
    }();
    return l;
}
} // namespace

ANLAGENTABELLE_JOBS(Satz_JGSAnlagen, spaltenliste)

// ---- Administration job ----

// ---- Record jobs ----

bool Satz_einfuegen(Satz_JGSAnlagen& satz) { return spaltenliste().einfuegen(satz); }

} // namespace JGS
