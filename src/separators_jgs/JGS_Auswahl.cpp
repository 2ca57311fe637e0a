// Table JGSAnlagen: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the JGS page.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "lists/Fenster4.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "lists/Spaltenlisten.h"
#include "separators_jgs/JGS.h"

namespace JGS {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("JGSAnlagen");
const QString Seite = QStringLiteral("Text8");
const Listenjobs::Spalten<Satz_JGSAnlagen> spalten{Name, Satz_leeren, Seite};

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_JGSAnlagen& satz) { spalten.liste(satz, &Satz_JGSAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
void Liste_Hersteller(Satz_JGSAnlagen& satz) { spalten.liste(satz, &Satz_JGSAnlagen::Hersteller, QStringLiteral("Hersteller")); }
void Liste_Genehmiger(Satz_JGSAnlagen& satz) { spalten.liste(satz, &Satz_JGSAnlagen::Genehmiger, QStringLiteral("Genehmiger")); }
void Liste_RohrWerkstoff(Satz_JGSAnlagen& satz) { spalten.liste(satz, &Satz_JGSAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

void Liste_HerstellerNr(Satz_JGSAnlagen& satz) { Listenjobs::Herstellernummer_uebernehmen(Name, satz); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("JGS-Anlagen-Bezeichnungen"), QStringLiteral("JGS-Anlagen"), Liste_Bezeichnung,
                   &Satz_JGSAnlagen::Bezeichnung, 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    const QString t = QStringLiteral("JGS-Hersteller");
    return spalten.auswahl(aufrufer, t, t, Liste_Hersteller, &Satz_JGSAnlagen::Hersteller, 2, Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    const QString t = QStringLiteral("JGS-Genehmiger");
    return spalten.auswahl(aufrufer, t, t, Liste_Genehmiger, &Satz_JGSAnlagen::Genehmiger, 10, nullptr);
}

QString Auswahl_RohrWerkstoff(QWidget* aufrufer)
{
    const QString t = QStringLiteral("Rohrleitungen-Werkstoffe");
    return spalten.auswahl(aufrufer, t, t, Liste_RohrWerkstoff, &Satz_JGSAnlagen::RohrWerkstoff, 14, Vorgaenge_zu_RohrWerkstoff);
}

QString Auswahl_HerstellerNr(QWidget* aufrufer)
{
    return Listenjobs::Herstellernummern(aufrufer, QStringLiteral("JGS-Hersteller-Nr"), Liste_HerstellerNr, Fensterfelder::Vorgaenge_oder(aufrufer),
                                         Seite, 3);
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_JGSAnlagen& satz) { return spalten.springen(satz, &Satz_JGSAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Vorgaenge_zu_Hersteller(Satz_JGSAnlagen& satz) { return spalten.springen(satz, &Satz_JGSAnlagen::Hersteller, QStringLiteral("Hersteller")); }
bool Vorgaenge_zu_RohrWerkstoff(Satz_JGSAnlagen& satz)
{
    return spalten.springen(satz, &Satz_JGSAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_JGSAnlagen& satz) { return spalten.nur_suchen(satz, &Satz_JGSAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Suchen_HerstellerNr(Satz_JGSAnlagen& satz) { return spalten.nur_suchen(satz, &Satz_JGSAnlagen::HerstellerNr, QStringLiteral("HerstellerNr")); }
bool Suchen_Stoffe(Satz_JGSAnlagen& satz) { return spalten.nur_suchen(satz, &Satz_JGSAnlagen::Stoffe, QStringLiteral("Stoffe")); }
bool Suchen_RohrWerkstoff(Satz_JGSAnlagen& satz) { return spalten.nur_suchen(satz, &Satz_JGSAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

} // namespace JGS
