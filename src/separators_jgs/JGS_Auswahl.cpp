// Table JGSAnlagen: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the JGS page.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "lists/Fenster4.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "separators_jgs/JGS.h"

namespace JGS {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("JGSAnlagen");
const QString Seite = QStringLiteral("Text8");

template <int N>
void liste(Satz_JGSAnlagen& satz, FixText<N> Satz_JGSAnlagen::*feld, const QString& spalte)
{
    if (Tabellenjobs::Werte_lesen(Name, spalte, Recordset_Haupt)) satz.*feld = Recordset_Haupt.text(0);
}

// A miss clears the looked-up field alone: the caller's key stays.
template <int N>
bool suchen(Satz_JGSAnlagen& satz, FixText<N> Satz_JGSAnlagen::*feld, const QString& spalte)
{
    return Tabellenjobs::Nur_Feld_nachschlagen(Name, spalte, satz, feld);
}

template <int N>
bool springen(Satz_JGSAnlagen& satz, FixText<N> Satz_JGSAnlagen::*feld, const QString& spalte)
{
    return Listenjobs::Feld_springen(Name, spalte, satz, feld, Satz_leeren);
}

// The one-column lists over a record field, with the optional jump to a case carrying the
// value; the pick goes into the JGS page's field.
template <int N>
QString auswahl(QWidget* aufrufer, const QString& titel, const QString& kopf, void (*leser)(Satz_JGSAnlagen&),
                FixText<N> Satz_JGSAnlagen::*feld, int ziel_index, bool (*sprung)(Satz_JGSAnlagen&))
{
    return Listenjobs::Feldliste(aufrufer, titel, kopf, leser, feld, Fensterfelder::Vorgaenge_oder(aufrufer), Seite, ziel_index, sprung);
}

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_JGSAnlagen& satz) { liste(satz, &Satz_JGSAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
void Liste_Hersteller(Satz_JGSAnlagen& satz) { liste(satz, &Satz_JGSAnlagen::Hersteller, QStringLiteral("Hersteller")); }
void Liste_Genehmiger(Satz_JGSAnlagen& satz) { liste(satz, &Satz_JGSAnlagen::Genehmiger, QStringLiteral("Genehmiger")); }
void Liste_RohrWerkstoff(Satz_JGSAnlagen& satz) { liste(satz, &Satz_JGSAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

void Liste_HerstellerNr(Satz_JGSAnlagen& satz) { Listenjobs::Herstellernummer_uebernehmen(Name, satz); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("JGS-Anlagen-Bezeichnungen"), QStringLiteral("JGS-Anlagen"), Liste_Bezeichnung,
                   &Satz_JGSAnlagen::Bezeichnung, 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    const QString t = QStringLiteral("JGS-Hersteller");
    return auswahl(aufrufer, t, t, Liste_Hersteller, &Satz_JGSAnlagen::Hersteller, 2, Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    const QString t = QStringLiteral("JGS-Genehmiger");
    return auswahl(aufrufer, t, t, Liste_Genehmiger, &Satz_JGSAnlagen::Genehmiger, 10, nullptr);
}

QString Auswahl_RohrWerkstoff(QWidget* aufrufer)
{
    const QString t = QStringLiteral("Rohrleitungen-Werkstoffe");
    return auswahl(aufrufer, t, t, Liste_RohrWerkstoff, &Satz_JGSAnlagen::RohrWerkstoff, 14, Vorgaenge_zu_RohrWerkstoff);
}

QString Auswahl_HerstellerNr(QWidget* aufrufer)
{
    return Listenjobs::Herstellernummern(aufrufer, QStringLiteral("JGS-Hersteller-Nr"), Liste_HerstellerNr, Fensterfelder::Vorgaenge_oder(aufrufer),
                                         Seite, 3);
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_JGSAnlagen& satz) { return springen(satz, &Satz_JGSAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Vorgaenge_zu_Hersteller(Satz_JGSAnlagen& satz) { return springen(satz, &Satz_JGSAnlagen::Hersteller, QStringLiteral("Hersteller")); }
bool Vorgaenge_zu_RohrWerkstoff(Satz_JGSAnlagen& satz)
{
    return springen(satz, &Satz_JGSAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_JGSAnlagen& satz) { return suchen(satz, &Satz_JGSAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Suchen_HerstellerNr(Satz_JGSAnlagen& satz) { return suchen(satz, &Satz_JGSAnlagen::HerstellerNr, QStringLiteral("HerstellerNr")); }
bool Suchen_Stoffe(Satz_JGSAnlagen& satz) { return suchen(satz, &Satz_JGSAnlagen::Stoffe, QStringLiteral("Stoffe")); }
bool Suchen_RohrWerkstoff(Satz_JGSAnlagen& satz) { return suchen(satz, &Satz_JGSAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

} // namespace JGS
