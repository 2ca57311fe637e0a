#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"

namespace SB {

using namespace Datenbank;
using Tabellentext::Art;

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = QStringLiteral("SB");
        b.datei = QStringLiteral("SB");
        b.titel = QStringLiteral("Sachbearbeiter");
        b.ordnung = QStringLiteral("Nr");
        b.spalten = {{QStringLiteral("Nr"), Art::Zahl, 0, true},       {QStringLiteral("Anrede"), Art::Text, 25, true},
                     {QStringLiteral("Name"), Art::Text, 25, true},    {QStringLiteral("Vorname"), Art::Text, 25, true},
                     {QStringLiteral("Amt"), Art::Text, 25, true},     {QStringLiteral("Zimmer"), Art::Text, 25, true},
                     {QStringLiteral("Telefon"), Art::Text, 25, false}, {QStringLiteral("Telefax"), Art::Text, 25, false},
                     {QStringLiteral("EMail"), Art::Text, 50, false}};
        return b;
    }();
    return t;
}

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX SBI1 ON SB(NR) ")}, QStringLiteral("Ämter"));
}

void Satz_leeren(Satz_SB& satz) { satz = Satz_SB(); }

bool Satz_lesen(Satz_SB& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const QVariant nr = rs.wert(0);
    if (!nr.isNull()) {
        bool ok = false;
        const double z = nr.toDouble(&ok);
        if (!ok || z > INT16_MAX || z < INT16_MIN) {
            Module1::Meldung_anzeigen(ok ? QStringLiteral("Überlauf") : QStringLiteral("Typen unverträglich"), 16, QStringLiteral("Error"));
            return false;
        }
        satz.Nr = static_cast<int16_t>(z);
    }
    FixText<25>* texte[] = {&satz.Anrede, &satz.Name, &satz.Vorname, &satz.Amt, &satz.Zimmer, &satz.Telefon, &satz.Telefax};
    for (int i = 0; i < 7; ++i) *texte[i] = rs.text(i + 1);
    satz.EMail = rs.text(8);
    ++Zeilen_Zaehler;
    return true;
}

bool Satz_suchen_Name(Satz_SB& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(QStringLiteral("SB")) + QStringLiteral("  WHERE Name = ")
               + Tabellenjobs::Literal(Beschreibung().spalten[2], satz.Name);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

} // namespace SB
