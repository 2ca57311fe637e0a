// Table AbscheiderMedien: declaration, record jobs and the text file.
#include "separators_jgs/AbscheiderMedien.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"

#include <set>
#include <tuple>

namespace AbscheiderMedien {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("AbscheiderMedien");

// Positions in the row of values that import_einmal gets, counted from 0. They are the five key
// columns Kindkopf puts first; MedienInhalt and WGK follow and make seven.
enum Pos { P_AZ = 0, P_Nr = 1, P_Anlageart = 2, P_MediumNr = 3, P_MedienNr = 4 };

// The keys an import has written so far: the table has no key of its own to refuse a repeat.
using Schluessel_Medium = std::tuple<QString, qlonglong, qlonglong, qlonglong>;
// The set outlives the single row: import_einmal adds to it line by line, and Tabelle_importieren
// empties it before and after each run.
std::set<Schluessel_Medium>& importiert()
{
    static std::set<Schluessel_Medium> s;
    return s;
}

// Called for each row before it is inserted; false leaves the row out. Only the key counts: a
// second line with the same AZ, Nr, MediumNr and MedienNr is dropped even when its content or WGK
// differs, while one that differs in MedienNr alone goes in.
bool import_einmal(std::vector<QVariant>& werte)
{
    // The AZ is compared in its formatted form, though the message below shows it as the file has
    // it. Text that is no number counts as 0 in the other three parts.
    const Schluessel_Medium k{Schluessel::AZ_formatieren(werte[P_AZ].toString()), werte[P_Nr].toLongLong(), werte[P_MediumNr].toLongLong(),
                              werte[P_MedienNr].toLongLong()};
    // insert tests and remembers in one step: second is true only when the key was not in the set
    // yet.
    if (importiert().insert(k).second) return true;
    Module1::Protokoll_schreiben(2, QStringLiteral("Tabelle AbscheiderMedien: Medium ") + QString::number(std::get<3>(k))
                                        + QStringLiteral(" des Abscheiders ") + QString::number(std::get<2>(k)) + QStringLiteral(" im Vorgang ")
                                        + werte[P_AZ].toString().trimmed() + QStringLiteral(" / ") + QString::number(std::get<1>(k))
                                        + QStringLiteral(" steht mehrfach in der Datei; nur die erste Zeile wurde übernommen (Satz Nr.")
                                        + QString::number(Module1::Import_Satz_Nr + 1) + QLatin1Char(')'));
    return false;
}

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Kindliste<Satz_Medien>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Medien;
        Anlagentabelle::Kindliste<S> l(Name, QStringLiteral("S"), QStringLiteral("Abscheider"), QStringLiteral("Medium"),
                                       QStringLiteral("Der Abscheider hat keine freie Medium-Nummer"));
        l.zeigen = true;
        Tabelle& b = l.tabelle;
        Satzfelder::Kindkopf(l);
        l(Textspalte("MedienInhalt", 50), &S::MedienInhalt)(Textspalte("WGK", 25), &S::WGK);
        // Ties the repeat check to the import. It relies on the set being emptied around each run,
        // so an import has to go through Tabelle_importieren below.
        b.vor_einfuegen = import_einmal;
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

KINDTABELLE_JOBS(Satz_Medien, spaltenliste)

void Tabelle_importieren()
{
    // Without this, keys left from an earlier import would make the same file look like nothing
    // but repeats. The second call gives up the keys once they are no longer needed.
    importiert().clear();
    Tabellentext::Importieren(Beschreibung());
    importiert().clear();
}

bool Satz_lesen(Satz_Medien& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

bool Satz_einfuegen(Satz_Medien& satz) { return spaltenliste().einfuegen(satz); }

// Names the two columns outside the key and leaves the statement to the overload below.
int Satz_aendern(const Satz_Medien& satz) { return Satz_aendern(satz, {QStringLiteral("MedienInhalt"), QStringLiteral("WGK")}); }

int Satz_aendern(const Satz_Medien& satz, const QStringList& spalten)
{
    // The statement is put together in the shared SQL_Text. Logging and execution take no
    // argument, so it must be complete before either runs, and nothing may overwrite it in
    // between.
    SQL_Text = QStringLiteral("UPDATE ") + Name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(Beschreibung(), Felder(satz), Anlagenjobs::Zu_schreiben(spalten, QStringLiteral("MedienNr")))
               + Anlagenjobs::Kind(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr, satz.MedienNr);
    SQL_protokollieren();
    return Anlagenjobs::Aendern_melden(Tabellenjobs::Ausfuehren_zaehlen(), QStringLiteral("Medium ") + QString::number(satz.MedienNr)
                                                                               + QStringLiteral(" des Abscheiders ") + QString::number(satz.MediumNr));
}

} // namespace AbscheiderMedien
