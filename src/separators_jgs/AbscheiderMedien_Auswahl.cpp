// Table AbscheiderMedien: the lists of stored contents and water-hazard classes, their case
// jumps and type-ahead look-ups.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"
#include "separators_jgs/AbscheiderMedien.h"

namespace AbscheiderMedien {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("AbscheiderMedien");

bool werte_lesen(const QString& spalte) { return Tabellenjobs::Werte_lesen(Name, spalte, Recordset_Neben); }

template <int N>
bool suchen(Satz_Medien& satz, FixText<N> Satz_Medien::*feld, const QString& spalte)
{
    return Tabellenjobs::Nur_Feld_nachschlagen(Name, spalte, satz, feld);
}

template <int N>
QString auswahl(QWidget* aufrufer, const QString& titel, const QString& kopf, void (*liste)(Satz_Medien&), FixText<N> Satz_Medien::*feld,
                int ziel_index, bool (*sprung)(Satz_Medien&))
{
    Satz_Medien satz;
    const auto naechster = [&]() -> std::optional<QString> {
        liste(satz);
        if (Daten_Ende) return std::nullopt;
        return (satz.*feld).text();
    };
    const std::function<bool(const QString&)> springe = [&](const QString& wert) {
        Satz_Medien s;
        s.*feld = wert;
        return sprung(s);
    };
    return Listenjobs::Werteliste(aufrufer, titel, kopf, naechster, Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text7"), ziel_index,
                                  springe);
}

} // namespace

void Liste_MedienInhalt(Satz_Medien& satz)
{
    if (werte_lesen(QStringLiteral("MedienInhalt"))) satz.MedienInhalt = Recordset_Neben.text(0);
}

void Liste_WGK(Satz_Medien& satz)
{
    if (werte_lesen(QStringLiteral("WGK"))) satz.WGK = Recordset_Neben.text(0);
}

QString Auswahl_MedienInhalt(QWidget* aufrufer)
{
    const QString titel = QStringLiteral("Abscheider-Kammer-Inhalte");
    return auswahl(aufrufer, titel, titel, Liste_MedienInhalt, &Satz_Medien::MedienInhalt, 15, Vorgaenge_zu_MedienInhalt);
}

QString Auswahl_WGK(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Wasser-Gefährdungs-Klassen"), QStringLiteral("Wasser-Gefährdungs-Klasse"), Liste_WGK, &Satz_Medien::WGK, 16,
                   Vorgaenge_zu_WGK);
}

bool Vorgaenge_zu_MedienInhalt(Satz_Medien& satz)
{
    return Listenjobs::Feld_springen(Name, QStringLiteral("MedienInhalt"), satz, &Satz_Medien::MedienInhalt, Satz_leeren);
}

bool Vorgaenge_zu_WGK(Satz_Medien& satz) { return Listenjobs::Feld_springen(Name, QStringLiteral("WGK"), satz, &Satz_Medien::WGK, Satz_leeren); }

bool Suchen_MedienInhalt(Satz_Medien& satz) { return suchen(satz, &Satz_Medien::MedienInhalt, QStringLiteral("MedienInhalt")); }

bool Suchen_WGK(Satz_Medien& satz) { return suchen(satz, &Satz_Medien::WGK, QStringLiteral("WGK")); }

} // namespace AbscheiderMedien
