// Table AbfüllplätzeMedien: the lists of stored contents and water-hazard classes, their case
// jumps and type-ahead look-ups.
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

namespace AbfuellplatzMedien {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("AbfüllplätzeMedien");

template <int N>
void liste(Satz_Medien& satz, FixText<N> Satz_Medien::*feld, const QString& spalte)
{
    if (Tabellenjobs::Werte_lesen(Name, spalte, Recordset_Neben)) satz.*feld = Recordset_Neben.text(0);
}

} // namespace

void Liste_MedienInhalt(Satz_Medien& s) { liste(s, &Satz_Medien::MedienInhalt, QStringLiteral("MedienInhalt")); }
void Liste_WGK(Satz_Medien& s) { liste(s, &Satz_Medien::WGK, QStringLiteral("WGK")); }

QString Auswahl_MedienInhalt(QWidget* aufrufer)
{
    const QString titel = QStringLiteral("Abfüllplätze-Kammer-Inhalte");
    return Listenjobs::Feldliste(aufrufer, titel, titel, Liste_MedienInhalt, &Satz_Medien::MedienInhalt, Fensterfelder::Vorgaenge_oder(aufrufer),
                                 QStringLiteral("Text4"), 16, Vorgaenge_zu_MedienInhalt);
}

QString Auswahl_WGK(QWidget* aufrufer)
{
    return Listenjobs::Feldliste(aufrufer, QStringLiteral("Wasser-Gefährdungs-Klassen"), QStringLiteral("Wasser-Gefährdungs-Klasse"), Liste_WGK,
                                 &Satz_Medien::WGK, Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text4"), 17, Vorgaenge_zu_WGK);
}

bool Vorgaenge_zu_MedienInhalt(Satz_Medien& s)
{
    return Listenjobs::Feld_springen(Name, QStringLiteral("MedienInhalt"), s, &Satz_Medien::MedienInhalt, Satz_leeren);
}

bool Vorgaenge_zu_WGK(Satz_Medien& s) { return Listenjobs::Feld_springen(Name, QStringLiteral("WGK"), s, &Satz_Medien::WGK, Satz_leeren); }

bool Suchen_MedienInhalt(Satz_Medien& s)
{
    return Tabellenjobs::Feld_nachschlagen(Name, QStringLiteral("MedienInhalt"), s, &Satz_Medien::MedienInhalt, Satz_leeren);
}

bool Suchen_WGK(Satz_Medien& s) { return Tabellenjobs::Feld_nachschlagen(Name, QStringLiteral("WGK"), s, &Satz_Medien::WGK, Satz_leeren); }

} // namespace AbfuellplatzMedien
