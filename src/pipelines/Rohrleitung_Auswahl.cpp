// Table Rohrleitungen: the selection lists over stored values, the case jumps and the
// type-ahead look-ups of the pipeline page.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "lists/Spaltenlisten.h"
#include "pipelines/Rohrleitung.h"

namespace Rohrleitung {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("Rohrleitungen");
const QString Feldname = QStringLiteral("Text6");
const Listenjobs::Spalten<Satz_Rohrleitungen> spalten{Name, Satz_leeren, Feldname};

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_Rohrleitungen& satz) { spalten.liste(satz, &Satz_Rohrleitungen::Bezeichnung, QStringLiteral("Bezeichnung")); }
void Liste_Hersteller(Satz_Rohrleitungen& satz) { spalten.liste(satz, &Satz_Rohrleitungen::Hersteller, QStringLiteral("Hersteller")); }
void Liste_Genehmiger(Satz_Rohrleitungen& satz) { spalten.liste(satz, &Satz_Rohrleitungen::Genehmiger, QStringLiteral("Genehmiger")); }
void Liste_Produkt(Satz_Rohrleitungen& satz) { spalten.liste(satz, &Satz_Rohrleitungen::Produkt, QStringLiteral("Produkt")); }
void Liste_WGK(Satz_Rohrleitungen& satz) { spalten.liste(satz, &Satz_Rohrleitungen::WGK, QStringLiteral("WGK")); }
void Liste_RohrWerkstoff(Satz_Rohrleitungen& satz) { spalten.liste(satz, &Satz_Rohrleitungen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Rohrleitung-Anlagen"), Liste_Bezeichnung, &Satz_Rohrleitungen::Bezeichnung, 1,
                   Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Rohrleitung-Hersteller"), Liste_Hersteller, &Satz_Rohrleitungen::Hersteller, 2,
                   Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Rohrleitung-Genehmiger"), Liste_Genehmiger, &Satz_Rohrleitungen::Genehmiger, 8, nullptr);
}

QString Auswahl_Produkt(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Rohrleitung-Anlagen Produkte"), Liste_Produkt, &Satz_Rohrleitungen::Produkt, 10,
                   Vorgaenge_zu_Produkt);
}

QString Auswahl_WGK(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Wasser-Gefährdungs-Klassen"), Liste_WGK, &Satz_Rohrleitungen::WGK, 11, Vorgaenge_zu_WGK);
}

QString Auswahl_RohrWerkstoff(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Rohrleitungen-Werkstoffe"), Liste_RohrWerkstoff, &Satz_Rohrleitungen::RohrWerkstoff, 12,
                   Vorgaenge_zu_RohrWerkstoff);
}

// ---- Case jumps ----
// Every jump names the lowest case carrying the value, so the same pick always leads to the
// same case.

bool Vorgaenge_zu_Bezeichnung(Satz_Rohrleitungen& satz) { return spalten.springen(satz, &Satz_Rohrleitungen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Vorgaenge_zu_Hersteller(Satz_Rohrleitungen& satz) { return spalten.springen(satz, &Satz_Rohrleitungen::Hersteller, QStringLiteral("Hersteller")); }
bool Vorgaenge_zu_Produkt(Satz_Rohrleitungen& satz) { return spalten.springen(satz, &Satz_Rohrleitungen::Produkt, QStringLiteral("Produkt")); }
bool Vorgaenge_zu_WGK(Satz_Rohrleitungen& satz) { return spalten.springen(satz, &Satz_Rohrleitungen::WGK, QStringLiteral("WGK")); }
bool Vorgaenge_zu_RohrWerkstoff(Satz_Rohrleitungen& satz)
{
    return spalten.springen(satz, &Satz_Rohrleitungen::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_Rohrleitungen& satz) { return spalten.suchen(satz, &Satz_Rohrleitungen::Bezeichnung, QStringLiteral("Bezeichnung")); }
bool Suchen_Produkt(Satz_Rohrleitungen& satz) { return spalten.suchen(satz, &Satz_Rohrleitungen::Produkt, QStringLiteral("Produkt")); }
bool Suchen_WGK(Satz_Rohrleitungen& satz) { return spalten.suchen(satz, &Satz_Rohrleitungen::WGK, QStringLiteral("WGK")); }
bool Suchen_RohrWerkstoff(Satz_Rohrleitungen& satz) { return spalten.suchen(satz, &Satz_Rohrleitungen::RohrWerkstoff, QStringLiteral("RohrWerkstoff")); }

} // namespace Rohrleitung
