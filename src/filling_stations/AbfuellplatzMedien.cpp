// Table AbfüllplätzeMedien: declaration, record jobs and the text file.
#include "filling_stations/AbfuellplatzMedien.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"

namespace AbfuellplatzMedien {

using namespace Datenbank;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("AbfüllplätzeMedien");

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Kindliste<Satz_Medien>& spaltenliste()
{
    // Built once, on the first call, and shared by the record jobs here that call spaltenliste()
    // or its description.
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Medien;
        Anlagentabelle::Kindliste<S> l(Name, QStringLiteral("A"), QStringLiteral("Abfüllplatz"), QStringLiteral("Medium"),
                                       QStringLiteral("Der Abfüllplatz hat keine freie Medium-Nummer"));
        l.zeigen = true;
        Satzfelder::Kindkopf(l);
        // Each column is tied to its record member by pointer. The widths 50 and 25 match
        // FixText<50> and FixText<25> in Satz_Medien, so change both places together.
        l(Textspalte("MedienInhalt", 50), &S::MedienInhalt)(Textspalte("WGK", 25), &S::WGK);
        // Beschreibung is handed over uncalled, because the static list is still being built at
        // this point.
        l.tabelle.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, true);
        return l;
    }();
    return l;
}
} // namespace

KINDTABELLE_JOBS(Satz_Medien, spaltenliste)

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

bool Satz_lesen(Satz_Medien& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

bool Satz_einfuegen(const Satz_Medien& satz) { return spaltenliste().einfuegen(satz); }

int Satz_aendern(const Satz_Medien& satz) { return Satz_aendern(satz, {QStringLiteral("MedienInhalt"), QStringLiteral("WGK")}); }

// Returns the count from the update: 0 when no stored medium has the key, negative on failure.
int Satz_aendern(const Satz_Medien& satz, const QStringList& spalten)
{
    // The new values and the four key values come from the same record, so a changed MedienNr
    // addresses another medium instead of renumbering this one. With spalten {"WGK"}, MedienInhalt
    // stays as stored.
    SQL_Text = QStringLiteral("UPDATE ") + Name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(Beschreibung(), Felder(satz), Anlagenjobs::Zu_schreiben(spalten, QStringLiteral("MedienNr")))
               + Anlagenjobs::Kind(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr, satz.MedienNr);
    SQL_protokollieren();
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    // Just a negative count raises the error counter; 0 passes through uncounted.
    if (n < 0) DB_Fehler_zaehlen(1);
    return n;
}

} // namespace AbfuellplatzMedien
