// Table Abscheider: declaration, record jobs, follow-up fields and the text file.
#include "separators_jgs/Abscheider.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"

namespace Abscheider {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

// A global of this file, as is Wort: both get their value during static initialisation.
// spaltenliste() reads them when first called, so no other file's global initialiser may call it.
const QString Name = QStringLiteral("Abscheider");

enum Pos { P_MediumNr = 3, P_Pruefpflichtig = 7 };

const QString Wort = QStringLiteral("Abscheider");

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Liste<Satz_Abscheider>& spaltenliste()
{
    // Built once, at the first call, and then shared by the jobs of this table. It is returned as
    // const, so the declaration cannot change after that.
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Abscheider;
        Anlagentabelle::Liste<S> l(Name, QStringLiteral("S"), Wort, QStringLiteral("Text7"), 19);
        // The unique index makes the database refuse a second row with the same AZ, NR and
        // MediumNr.
        l.indizes = {QStringLiteral("CREATE  UNIQUE  INDEX AbscheiderI1 ON Abscheider(AZ,NR,MediumNr) "),
                     QStringLiteral("CREATE  INDEX AbscheiderI2 ON Abscheider(WiedervorlageDat) ")};
        Tabelle& b = l.tabelle;
        b.wort = QStringLiteral("Abscheider-Anlagen");
        // Copies the word as it stands at this point, so wort has to be set first.
        b.importwort = b.wort;
        // Line breaks stay codes too: the file stays one line a row.
        b.zeilenumbruch_ersetzen = false;
        Satzfelder::Anlagenkopf(l);
        l(Zahlspalte16("Schlammfang"), &S::Schlammfang)(Zahlspalte16("Leichtflüssigkeit"), &S::Leichtfluessigkeit);
        l(Zahlspalte16("Koaleszenzabscheider"), &S::Koaleszenzabscheider)(Zahlspalte16("Emulsionsspaltanlage"), &S::Emulsionsspaltanlage);
        l(Zahlspalte16("Probenahmeschacht"), &S::Probenahmeschacht)(Textspalte("NS", 50), &S::NS);
        // Written out as a Spalte because it needs its own Lesart. The 254 is also the length of
        // the record's FixText; the two have to change together, as do the 50 of NS.
        l(Spalte{QStringLiteral("Sonstiges"), Art::Text, 254, false, Lesart::Hochkomma}, &S::Sonstiges);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        // These numbers are column positions counted from 0 in the order the columns were added
        // above. A column inserted further up shifts them and P_Pruefpflichtig.
        b.vor_einfuegen = Anlagenjobs::Flaggen({19, 20, 21, 22, 23, 26, 27, 28}, P_Pruefpflichtig);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

ANLAGENTABELLE_JOBS(Satz_Abscheider, spaltenliste)

// ---- Administration jobs ----

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

bool Satz_einfuegen(Satz_Abscheider& satz) { return spaltenliste().einfuegen(satz); }

} // namespace Abscheider
