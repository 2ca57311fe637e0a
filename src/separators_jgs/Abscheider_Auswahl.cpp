// Table Abscheider: the selection lists over stored values, the case jumps and the type-ahead
// look-ups of the separator page.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "separators_jgs/Abscheider.h"

namespace Abscheider {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("Abscheider");
const QString Seitenfeld = QStringLiteral("Text7");

bool werte_lesen(const QString& spalte) { return Tabellenjobs::Werte_lesen(Name, spalte, Recordset_Haupt); }

template <int N>
bool suchen(Satz_Abscheider& satz, FixText<N> Satz_Abscheider::*feld, const QString& spalte)
{
    return Tabellenjobs::Nur_Feld_nachschlagen(Name, spalte, satz, feld);
}

template <int N>
bool springen(Satz_Abscheider& satz, FixText<N> Satz_Abscheider::*feld, const QString& spalte)
{
    return Listenjobs::Feld_springen(Name, spalte, satz, feld, Satz_leeren);
}

// The one-column lists over a record field, with the optional jump to a case carrying the value.
template <int N>
QString auswahl(QWidget* aufrufer, const QString& titel, void (*liste)(Satz_Abscheider&), FixText<N> Satz_Abscheider::*feld, int ziel_index,
                bool (*sprung)(Satz_Abscheider&))
{
    Satz_Abscheider satz;
    const auto naechster = [&]() -> std::optional<QString> {
        liste(satz);
        if (Daten_Ende) return std::nullopt;
        return (satz.*feld).text();
    };
    std::function<bool(const QString&)> springe;
    if (sprung)
        springe = [&](const QString& wert) {
            Satz_Abscheider s;
            s.*feld = wert;
            return sprung(s);
        };
    return Listenjobs::Werteliste(aufrufer, titel, titel, naechster, Fensterfelder::Vorgaenge_oder(aufrufer), Seitenfeld, ziel_index, springe);
}

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_Abscheider& satz)
{
    if (werte_lesen(QStringLiteral("Bezeichnung"))) satz.Bezeichnung = Recordset_Haupt.text(0);
}

void Liste_Hersteller(Satz_Abscheider& satz)
{
    if (werte_lesen(QStringLiteral("Hersteller"))) satz.Hersteller = Recordset_Haupt.text(0);
}

void Liste_Genehmiger(Satz_Abscheider& satz)
{
    if (werte_lesen(QStringLiteral("Genehmiger"))) satz.Genehmiger = Recordset_Haupt.text(0);
}

void Liste_EignungDurch(Satz_Abscheider& satz)
{
    if (werte_lesen(QStringLiteral("Eignungdurch"))) satz.EignungDurch = Recordset_Haupt.text(0);
}

void Liste_HerstellerNr(Satz_Abscheider& satz) { Listenjobs::Herstellernummer_uebernehmen(Name, satz); }

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Abscheider-Anlagen"), Liste_Bezeichnung, &Satz_Abscheider::Bezeichnung, 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Abscheider-Hersteller"), Liste_Hersteller, &Satz_Abscheider::Hersteller, 2, Vorgaenge_zu_Hersteller);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Abscheider-Genehmiger"), Liste_Genehmiger, &Satz_Abscheider::Genehmiger, 10, nullptr);
}

QString Auswahl_EignungDurch(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Abscheider-Eignungdurch"), Liste_EignungDurch, &Satz_Abscheider::EignungDurch, 13, nullptr);
}

QString Auswahl_HerstellerNr(QWidget* aufrufer)
{
    return Listenjobs::Herstellernummern(aufrufer, QStringLiteral("Abscheider-Hersteller-Nr"), Liste_HerstellerNr, Fensterfelder::Vorgaenge_oder(aufrufer),
                                         Seitenfeld, 3);
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_Abscheider& satz) { return springen(satz, &Satz_Abscheider::Bezeichnung, QStringLiteral("Bezeichnung")); }

bool Vorgaenge_zu_Hersteller(Satz_Abscheider& satz) { return springen(satz, &Satz_Abscheider::Hersteller, QStringLiteral("Hersteller")); }

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_Abscheider& satz) { return suchen(satz, &Satz_Abscheider::Bezeichnung, QStringLiteral("Bezeichnung")); }

bool Suchen_HerstellerNr(Satz_Abscheider& satz) { return suchen(satz, &Satz_Abscheider::HerstellerNr, QStringLiteral("HerstellerNr")); }

} // namespace Abscheider
