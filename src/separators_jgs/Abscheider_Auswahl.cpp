// Table Abscheider: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the separator page.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "lists/Spaltenlisten.h"
#include "separators_jgs/Abscheider.h"

namespace Abscheider {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("Abscheider");
const QString Seitenfeld = QStringLiteral("Text7");
const Listenjobs::Spalten<Satz_Abscheider> spalten{Name, Satz_leeren, Seitenfeld};

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_Abscheider& satz)
{
    spalten.liste(satz, &Satz_Abscheider::Bezeichnung, QStringLiteral("Bezeichnung"));
}

void Liste_Hersteller(Satz_Abscheider& satz)
{
    spalten.liste(satz, &Satz_Abscheider::Hersteller, QStringLiteral("Hersteller"));
}

void Liste_Genehmiger(Satz_Abscheider& satz)
{
    spalten.liste(satz, &Satz_Abscheider::Genehmiger, QStringLiteral("Genehmiger"));
}

void Liste_EignungDurch(Satz_Abscheider& satz)
{
    spalten.liste(satz, &Satz_Abscheider::EignungDurch, QStringLiteral("Eignungdurch"));
}

void Liste_HerstellerNr(Satz_Abscheider& satz) { Listenjobs::Herstellernummer_uebernehmen(Name, satz); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Abscheider-Anlagen"), Liste_Bezeichnung, &Satz_Abscheider::Bezeichnung, 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Abscheider-Hersteller"), Liste_Hersteller, &Satz_Abscheider::Hersteller, 2, Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Abscheider-Genehmiger"), Liste_Genehmiger, &Satz_Abscheider::Genehmiger, 10, nullptr);
}

QString Auswahl_EignungDurch(QWidget* aufrufer)
{
    return spalten.auswahl(aufrufer, QStringLiteral("Abscheider-Eignungdurch"), Liste_EignungDurch, &Satz_Abscheider::EignungDurch, 13, nullptr);
}

QString Auswahl_HerstellerNr(QWidget* aufrufer)
{
    return Listenjobs::Herstellernummern(aufrufer, QStringLiteral("Abscheider-Hersteller-Nr"), Liste_HerstellerNr, Fensterfelder::Vorgaenge_oder(aufrufer),
                                         Seitenfeld, 3);
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_Abscheider& satz) { return spalten.springen(satz, &Satz_Abscheider::Bezeichnung, QStringLiteral("Bezeichnung")); }

bool Vorgaenge_zu_Hersteller(Satz_Abscheider& satz) { return spalten.springen(satz, &Satz_Abscheider::Hersteller, QStringLiteral("Hersteller")); }

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_Abscheider& satz) { return spalten.nur_suchen(satz, &Satz_Abscheider::Bezeichnung, QStringLiteral("Bezeichnung")); }

bool Suchen_HerstellerNr(Satz_Abscheider& satz) { return spalten.nur_suchen(satz, &Satz_Abscheider::HerstellerNr, QStringLiteral("HerstellerNr")); }

} // namespace Abscheider
