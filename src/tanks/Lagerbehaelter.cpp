// Table Lagerbehälter: declaration, record jobs, follow-up fields and the text file.
#include "tanks/Lagerbehaelter.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "tanks/Volumen.h"

namespace Lagerbehaelter {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Lagerbehälter");

// The case as it enters a condition.
QString vorgang(const Satz_Lagerbehaelter& satz) { return Anlagenjobs::Vorgang(Beschreibung(), satz.AZ, satz.Nr); }
QString anlage(const Satz_Lagerbehaelter& satz) { return Anlagenjobs::Anlage(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr); }

// A catch-basin volume that is no number fails the write before any statement runs.
bool volumen_pruefen(const Satz_Lagerbehaelter& satz)
{
    return Volumen::Pruefen(QStringLiteral("AuffangraumVol"), satz.AuffangraumVol);
}

// The INSERT of the record into SQL_Text; false (nothing to run) when its volume is refused.
bool einfuegetext(Satz_Lagerbehaelter& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    // A volume that is no number is not written as 0 or NULL: the row is refused.
    return volumen_pruefen(satz);
}

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_Lagerbehaelter>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Lagerbehaelter;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("MediumNr");
        b.maskieren = true;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("BehWerkstoff", 100), &S::BehWerkstoff)(Textspalte("BehälterSchutz", 254), &S::BehaelterSchutz);
        l(Zahlspalte16("BehälterwandDE"), &S::BehaelterwandDE)(Zahlspalte16("StandortO"), &S::StandortO)(Zahlspalte16("StandortU"), &S::StandortU);
        l(Zahlspalte16("Auffangraum"), &S::Auffangraum)(Zahlspalte16("AuffangraumIG"), &S::AuffangraumIG);
        l(Zahlspalte16("AuffangraumIF"), &S::AuffangraumIF)(Spalte{QStringLiteral("AuffangraumVol"), Art::Gleitkomma, 0}, &S::AuffangraumVol);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        // The yes/no columns read as flags (any number but 0 is yes).
        b.vor_einfuegen = Anlagenjobs::Flaggen({21, 22, 24, 25, 30, 31, 32, 33, 34, 35, 36});
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, true, Tabellenjobs::Schreibfehlerform::Zahl_Tabelle);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_Lagerbehaelter& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_Lagerbehaelter& s, const QStringList& f) { spaltenliste().setzen(s, f); }

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX LagerbehälterI1 ON Lagerbehälter(AZ,NR,MediumNr)"),
                                             QStringLiteral("CREATE  INDEX LagerbehälterI2 ON Lagerbehälter(WiedervorlageDat)"),
                                             QStringLiteral("CREATE  INDEX LagerbehälterI3 ON Lagerbehälter(Bezeichnung)"),
                                             QStringLiteral("CREATE  INDEX LagerbehälterI4 ON Lagerbehälter(BehWerkstoff)")});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Lagerbehaelter& satz) { satz = Satz_Lagerbehaelter(); }

bool Satz_lesen(Satz_Lagerbehaelter& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

void Anlagen_lesen(Satz_Lagerbehaelter& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Recordset_Haupt, satz, Satz_lesen); }

void Anlagen_Nr_lesen(Satz_Lagerbehaelter& satz)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT MediumNr, Hersteller, StillegungDat FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE ")
                   + vorgang(satz) + QStringLiteral(" AND Anlageart = ") + Literal_Text(satz.Anlageart.getrimmt())
                   + QStringLiteral(" ORDER BY MediumNr");
    if (!Zeile_holen(Recordset_Haupt)) return;
    ++Zeilen_Zaehler;
    satz.MediumNr = static_cast<int16_t>(Recordset_Haupt.zahl(0));
    // A tank without manufacturer's number or decommissioning date is listed all the same.
    satz.Hersteller = Recordset_Haupt.text(1);
    satz.StillegungDat = Recordset_Haupt.datum(2);
}

bool WVL_lesen(Satz_Lagerbehaelter& satz) { return Anlagenjobs::WVL_lesen(Name, anlage(satz), satz); }

bool Satz_suchen(Satz_Lagerbehaelter& satz)
{
    return Anlagenjobs::Satz_suchen(Beschreibung(), Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool Naechste_Nr(Satz_Lagerbehaelter& satz)
{
    // Number and row in one write transaction: a second clerk adding a tank takes the next one.
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, Name, QStringLiteral("L"), true,
                                    Tabellenjobs::Schreibfehlerform::Zahl_Tabelle);
}

bool Satz_einfuegen(Satz_Lagerbehaelter& satz) { return Anlagenjobs::Einfuegen(satz, einfuegetext, Name, true, Tabellenjobs::Schreibfehlerform::Zahl_Tabelle); }

int Satz_aendern(Satz_Lagerbehaelter& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text3"), 19, satz.Bemerkung);
    return Anlagenjobs::Anlage_aendern(Beschreibung(), Felder(satz), QStringLiteral("Lagerbehälter"), satz, volumen_pruefen(satz));
}

int WVL_aendern(const Satz_Lagerbehaelter& satz)
{
    return Anlagenjobs::Anlage_WVL_aendern(Beschreibung(), Felder(satz), QStringLiteral("Lagerbehälter"), satz);
}

int Satz_loeschen(const Satz_Lagerbehaelter& satz)
{
    return Anlagenjobs::Loeschen(Beschreibung(), Name, satz.AZ, satz.Nr, satz.MediumNr);
}

int Vorgang_loeschen(const Satz_Lagerbehaelter& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Lagerbehaelter
