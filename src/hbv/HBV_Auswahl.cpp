// Table HBVAnlagen: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the HBV page.
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "hbv/HBV.h"
#include "lists/Fenster4.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "lists/Spaltenlisten.h"

namespace HBV {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("HBVAnlagen");
const QString Seite = QStringLiteral("Text5");
const Listenjobs::Spalten<Satz_HBVAnlagen> spalten{Name, Satz_leeren, Seite};

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
void Liste_Hersteller(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::Hersteller, QStringLiteral("Hersteller")); }
void Liste_Genehmiger(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::Genehmiger, QStringLiteral("Genehmiger")); }
void Liste_Stoffe(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::Stoffe, QStringLiteral("Stoffe")); }
void Liste_WGK(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::WGK, QStringLiteral("WGK")); }
void Liste_Fugenabdichtung(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::Fugenabdichtung, QStringLiteral("Fugenabdichtung")); }
void Liste_Bodenabdichtung(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::Bodenabdichtung, QStringLiteral("Bodenabdichtung")); }
void Liste_RohrWerkstoff(Satz_HBVAnlagen& satz) { spalten.liste(satz, &Satz_HBVAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

void Liste_HerstellerNr(Satz_HBVAnlagen& satz) { Listenjobs::Herstellernummer_uebernehmen(Name, satz); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("HBV-Anlagen-Bezeichnungen"), QStringLiteral("HBV-Anlagen"), Liste_Bezeichnung,
                   &Satz_HBVAnlagen::Bezeichnung, 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    const QString t = QStringLiteral("HBV-Hersteller");
    return spalten.auswahl(aufrufer, t, t, Liste_Hersteller, &Satz_HBVAnlagen::Hersteller, 2, Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    const QString t = QStringLiteral("HBV-Genehmiger");
    return spalten.auswahl(aufrufer, t, t, Liste_Genehmiger, &Satz_HBVAnlagen::Genehmiger, 10, nullptr);
}

QString Auswahl_Stoffe(QWidget* aufrufer)
{
    const QString t = QStringLiteral("HBV-Anlagen gehandhabte Stoffe");
    return spalten.auswahl(aufrufer, t, t, Liste_Stoffe, &Satz_HBVAnlagen::Stoffe, 12, Vorgaenge_zu_Stoffe);
}

QString Auswahl_WGK(QWidget* aufrufer)
{
    const QString t = QStringLiteral("Wasser-Gefährdungs-Klassen");
    return spalten.auswahl(aufrufer, t, t, Liste_WGK, &Satz_HBVAnlagen::WGK, 13, Vorgaenge_zu_WGK);
}

QString Auswahl_Fugenabdichtung(QWidget* aufrufer)
{
    const QString t = QStringLiteral("HBV-Anlagen Fugenabdichtungen");
    return spalten.auswahl(aufrufer, t, t, Liste_Fugenabdichtung, &Satz_HBVAnlagen::Fugenabdichtung, 15, Vorgaenge_zu_Fugenabdichtung);
}

QString Auswahl_Bodenabdichtung(QWidget* aufrufer)
{
    const QString t = QStringLiteral("HBV-Anlagen Bodenabdichtungen");
    return spalten.auswahl(aufrufer, t, t, Liste_Bodenabdichtung, &Satz_HBVAnlagen::Bodenabdichtung, 16, Vorgaenge_zu_Bodenabdichtung);
}

QString Auswahl_RohrWerkstoff(QWidget* aufrufer)
{
    const QString t = QStringLiteral("Rohrleitungen-Werkstoffe");
    return spalten.auswahl(aufrufer, t, t, Liste_RohrWerkstoff, &Satz_HBVAnlagen::RohrWerkstoff, 19, Vorgaenge_zu_RohrWerkstoff);
}

QString Auswahl_HerstellerNr(QWidget* aufrufer)
{
    return Listenjobs::Herstellernummern(aufrufer, QStringLiteral("HBV-Hersteller-Nr"), Liste_HerstellerNr, Fensterfelder::Vorgaenge_oder(aufrufer),
                                         Seite, 3);
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_HBVAnlagen& satz) { return spalten.springen(satz, &Satz_HBVAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Vorgaenge_zu_Hersteller(Satz_HBVAnlagen& satz) { return spalten.springen(satz, &Satz_HBVAnlagen::Hersteller, QStringLiteral("Hersteller")); }
bool Vorgaenge_zu_Stoffe(Satz_HBVAnlagen& satz) { return spalten.springen(satz, &Satz_HBVAnlagen::Stoffe, QStringLiteral("Stoffe")); }
bool Vorgaenge_zu_WGK(Satz_HBVAnlagen& satz) { return spalten.springen(satz, &Satz_HBVAnlagen::WGK, QStringLiteral("WGK")); }
bool Vorgaenge_zu_Fugenabdichtung(Satz_HBVAnlagen& satz)
{
    return spalten.springen(satz, &Satz_HBVAnlagen::Fugenabdichtung, QStringLiteral("Fugenabdichtung"));
}
bool Vorgaenge_zu_Bodenabdichtung(Satz_HBVAnlagen& satz)
{
    return spalten.springen(satz, &Satz_HBVAnlagen::Bodenabdichtung, QStringLiteral("Bodenabdichtung"));
}
bool Vorgaenge_zu_RohrWerkstoff(Satz_HBVAnlagen& satz)
{
    return spalten.springen(satz, &Satz_HBVAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_HBVAnlagen& satz) { return spalten.suchen(satz, &Satz_HBVAnlagen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Suchen_HerstellerNr(Satz_HBVAnlagen& satz) { return spalten.suchen(satz, &Satz_HBVAnlagen::HerstellerNr, QStringLiteral("HerstellerNr")); }
bool Suchen_Stoffe(Satz_HBVAnlagen& satz) { return spalten.suchen(satz, &Satz_HBVAnlagen::Stoffe, QStringLiteral("Stoffe")); }
bool Suchen_WGK(Satz_HBVAnlagen& satz) { return spalten.suchen(satz, &Satz_HBVAnlagen::WGK, QStringLiteral("WGK")); }
bool Suchen_Fugenabdichtung(Satz_HBVAnlagen& satz)
{
    return spalten.suchen(satz, &Satz_HBVAnlagen::Fugenabdichtung, QStringLiteral("Fugenabdichtung"));
}
bool Suchen_Bodenabdichtung(Satz_HBVAnlagen& satz)
{
    return spalten.suchen(satz, &Satz_HBVAnlagen::Bodenabdichtung, QStringLiteral("Bodenabdichtung"));
}
bool Suchen_RohrWerkstoff(Satz_HBVAnlagen& satz) { return spalten.suchen(satz, &Satz_HBVAnlagen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

} // namespace HBV
