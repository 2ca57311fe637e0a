// Table Abfüllplätze: the selection lists over stored values, the case jumps and the
// type-ahead look-ups of the filling-station page.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "filling_stations/Abfuellplatz.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "lists/Spaltenlisten.h"

namespace Abfuellplatz {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("Abfüllplätze");
const Listenjobs::Spalten<Satz_Abfuellplaetze> spalten{Name, Satz_leeren, QStringLiteral("Text4")};

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::Bezeichnung, QStringLiteral("Bezeichnung")); }
void Liste_Hersteller(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::Hersteller, QStringLiteral("Hersteller")); }
void Liste_Genehmiger(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::Genehmiger, QStringLiteral("Genehmiger")); }
void Liste_EignungDurch(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::EignungDurch, QStringLiteral("Eignungdurch")); }
void Liste_Befestigung(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::Befestigung, QStringLiteral("Befestigung")); }
void Liste_Fugenmaterial(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::Fugenmaterial, QStringLiteral("Fugenmaterial")); }
void Liste_RohrWerkstoff(Satz_Abfuellplaetze& s) { spalten.liste(s, &Satz_Abfuellplaetze::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* a)
{
    return spalten.auswahl(a, "Abfüllplätze-Bezeichnungen", Liste_Bezeichnung, &Satz_Abfuellplaetze::Bezeichnung, 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* a)
{
    return spalten.auswahl(a, "Abfüllplätze-Hersteller", Liste_Hersteller, &Satz_Abfuellplaetze::Hersteller, 2, Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* a)
{
    return spalten.auswahl(a, "Abfüllplätze-Genehmiger", Liste_Genehmiger, &Satz_Abfuellplaetze::Genehmiger, 8, nullptr);
}

QString Auswahl_EignungDurch(QWidget* a)
{
    return spalten.auswahl(a, "Abfüllplätze-Eignungdurch", Liste_EignungDurch, &Satz_Abfuellplaetze::EignungDurch, 11, nullptr);
}

QString Auswahl_Befestigung(QWidget* a)
{
    return spalten.auswahl(a, "Abfüllplätze-Befestigungen", Liste_Befestigung, &Satz_Abfuellplaetze::Befestigung, 13, Vorgaenge_zu_Befestigung);
}

QString Auswahl_Fugenmaterial(QWidget* a)
{
    return spalten.auswahl(a, "Abfüllplätze-Fugenmaterial", Liste_Fugenmaterial, &Satz_Abfuellplaetze::Fugenmaterial, 14, Vorgaenge_zu_Fugenmaterial);
}

QString Auswahl_RohrWerkstoff(QWidget* a)
{
    return spalten.auswahl(a, "Rohrleitungen-Werkstoffe", Liste_RohrWerkstoff, &Satz_Abfuellplaetze::RohrWerkstoff, 18, Vorgaenge_zu_RohrWerkstoff);
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_Abfuellplaetze& s) { return spalten.springen(s, &Satz_Abfuellplaetze::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Vorgaenge_zu_Hersteller(Satz_Abfuellplaetze& s) { return spalten.springen(s, &Satz_Abfuellplaetze::Hersteller, QStringLiteral("Hersteller")); }
bool Vorgaenge_zu_Befestigung(Satz_Abfuellplaetze& s) { return spalten.springen(s, &Satz_Abfuellplaetze::Befestigung, QStringLiteral("Befestigung")); }
bool Vorgaenge_zu_Fugenmaterial(Satz_Abfuellplaetze& s)
{
    return spalten.springen(s, &Satz_Abfuellplaetze::Fugenmaterial, QStringLiteral("Fugenmaterial"));
}
bool Vorgaenge_zu_RohrWerkstoff(Satz_Abfuellplaetze& s)
{
    return spalten.springen(s, &Satz_Abfuellplaetze::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_Abfuellplaetze& s) { return spalten.suchen(s, &Satz_Abfuellplaetze::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Suchen_Befestigung(Satz_Abfuellplaetze& s) { return spalten.suchen(s, &Satz_Abfuellplaetze::Befestigung, QStringLiteral("Befestigung")); }
bool Suchen_RohrWerkstoff(Satz_Abfuellplaetze& s) { return spalten.suchen(s, &Satz_Abfuellplaetze::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

} // namespace Abfuellplatz
