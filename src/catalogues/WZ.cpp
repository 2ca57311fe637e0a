/*
 * Keeps the table of economic sectors: one column list, built once, supplies the description, the
 * insert, the change, the copying of rows and the editor's fields. Reader and type-ahead both work
 * on the shared Recordset_Neben or SQL_Text, so a statement must be run before another job
 * composes its own. The selection window reads its list through the binding that Anbindung puts
 * together and hands the pick back only as a return value.
 */
#include "catalogues/WZ.h"
#include "catalogues/Katalog.h"
#include "catalogues/Satzkatalog.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Listenjobs.h"

namespace WZ {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Name = QStringLiteral("Wirtschaftszweig");

using S = Satz_Wirtschaftszweig;

const Katalog::Satzkatalog<S>& katalog()
{
    static const Katalog::Satzkatalog<S> k = [] {
        using namespace Tabellentext;
        Katalog::Satzkatalog<S> k;
        // Beschreibung is passed uncalled because it depends on katalog(), whose static is still
        // being initialised at this point.
        k.liste.tabelle = Katalog::Tabelle_beschreiben(Name, QStringLiteral("WZ"), true, Beschreibung);
        k.liste(Zahlspalte("Nr", true), &S::Nr)(Textspalte("WZ", 50, true), &S::WZ)(Textspalte("Erläuterung", 50), &S::Erlaeuterung);
        // Nr is not offered for editing. The 50 in each entry repeats the column width above and
        // has to follow it.
        k.editor = {{QStringLiteral("WZ"), Name, 32, 50}, {QStringLiteral("Erläuterung"), QStringLiteral("Erläuterung"), 32, 50}};
        k.getrimmt = {2};
        return k;
    }();
    return k;
}

// Reads the old row by position: column 0 is the sector, column 1 its explanation. The counter
// supplies the number; a value that Alt_Text does not yield leaves a blank field.
Zeilenergebnis alte_zeile(const Ergebnismenge_Alt& rs, int32_t zaehler)
{
    S satz;
    satz.Nr = zaehler;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.WZ = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 1)) satz.Erlaeuterung = *t;
    return Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung() { return katalog().tabelle(); }

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Wirtschaftszweig konvertieren"), Name, QStringLiteral("tblWirtschaftszweig"),
                                QStringLiteral("SELECT * FROM tblWirtschaftszweig"), alte_zeile});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

void Tabelle_lesen(S& satz) { Katalog::Lesen_geordnet(Name, QStringLiteral("WZ"), satz, Satz_lesen); }

void Satz_leeren(S& satz) { satz = S(); }

bool Satz_lesen(S& satz, const Ergebnismenge& rs) { return katalog().kopieren(satz, rs); }

bool Suchen_WZ(S& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(WZ) LIKE ")
               + Katalog::Suchmuster(satz.WZ);
    // Both record jobs go along because the look-up has two good endings: a hit is copied into
    // satz, an empty result clears it.
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_einfuegen(S& satz) { return katalog().einfuegen(satz); }

int Satz_aendern(const S& satz) { return katalog().aendern(satz); }

int Satz_loeschen(int32_t nr) { return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(nr)); }

Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a = katalog().anbindung(Satz_einfuegen, Satz_aendern, Satz_loeschen);
    // The list is read when the window asks for it, so rows changed in the editor show up at the
    // next reading.
    a.lesen = [](QWidget* aufrufer) { return katalog().liste_fuellen(aufrufer, Name, Tabelle_lesen); };
    return a;
}

// No take-over function is passed, hence no field of the caller is written.
QString Auswahl_WZ(QWidget* aufrufer) { return Katalog::Auswahl_zeigen(Katalogart, Anbindung(), aufrufer, 1); }

} // namespace WZ
