// Table LagerBKammern: the lists of stored contents and water-hazard classes, their case jumps
// and type-ahead look-ups.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"
#include "tanks/LagerBKammern.h"

#include <QPushButton>

namespace LagerBKammern {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("LagerBKammern");

bool werte_lesen(const QString& spalte) { return Tabellenjobs::Werte_lesen(Name, spalte, Recordset_Neben); }

template <int N>
bool suchen(Satz_LagerBKammern& satz, FixText<N> Satz_LagerBKammern::*feld, const QString& spalte)
{
    return Tabellenjobs::Feld_nachschlagen(Name, spalte, satz, feld, Satz_leeren);
}

template <int N>
bool springen(Satz_LagerBKammern& satz, FixText<N> Satz_LagerBKammern::*feld, const QString& spalte)
{
    return Listenjobs::Feld_springen(Name, spalte, satz, feld, Satz_leeren);
}

// The one-column lists over a record field, with the optional jump to a case carrying the value.
template <int N>
QString auswahl(QWidget* aufrufer, const QString& titel, const QString& kopf, void (*liste)(Satz_LagerBKammern&), FixText<N> Satz_LagerBKammern::*feld,
                QWidget* ziel, const QString& ziel_name, int ziel_index, bool (*sprung)(Satz_LagerBKammern&))
{
    return Listenjobs::Feldliste(aufrufer, titel, kopf, liste, feld, ziel, ziel_name, ziel_index, sprung);
}

} // namespace

void Liste_MedienInhalt(Satz_LagerBKammern& satz)
{
    if (werte_lesen(QStringLiteral("MedienInhalt"))) satz.MedienInhalt = Recordset_Neben.text(0);
}

void Liste_WGK(Satz_LagerBKammern& satz)
{
    if (werte_lesen(QStringLiteral("WGK"))) satz.WGK = Recordset_Neben.text(0);
}

QString Auswahl_MedienInhalt(QWidget* aufrufer)
{
    const QString titel = QStringLiteral("Lagerbehälter-Inhalte");
    return auswahl(aufrufer, titel, titel, Liste_MedienInhalt, &Satz_LagerBKammern::MedienInhalt, aufrufer, QStringLiteral("Text3"), 15,
                   Vorgaenge_zu_MedienInhalt);
}

QString Auswahl_MedienInhalt_Statistik(QWidget* aufrufer)
{
    // The statistics window shows no case, so its list offers no "&Vorgang".
    const QString titel = QStringLiteral("Lagerbehälter-Inhalte");
    return auswahl(aufrufer, titel, titel, Liste_MedienInhalt, &Satz_LagerBKammern::MedienInhalt, aufrufer, QStringLiteral("TextPrüf"), 20,
                   nullptr);
}

QString Auswahl_WGK(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Wasser-Gefährdungs-Klassen"), QStringLiteral("Wasser-Gefährdungs-Klasse"), Liste_WGK,
                   &Satz_LagerBKammern::WGK, Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text3"), 17, Vorgaenge_zu_WGK);
}

bool Vorgaenge_zu_MedienInhalt(Satz_LagerBKammern& satz)
{
    return springen(satz, &Satz_LagerBKammern::MedienInhalt, QStringLiteral("MedienInhalt"));
}

bool Vorgaenge_zu_WGK(Satz_LagerBKammern& satz) { return springen(satz, &Satz_LagerBKammern::WGK, QStringLiteral("WGK")); }

bool Suchen_MedienInhalt(Satz_LagerBKammern& satz) { return suchen(satz, &Satz_LagerBKammern::MedienInhalt, QStringLiteral("MedienInhalt")); }

bool Suchen_WGK(Satz_LagerBKammern& satz) { return suchen(satz, &Satz_LagerBKammern::WGK, QStringLiteral("WGK")); }

} // namespace LagerBKammern
