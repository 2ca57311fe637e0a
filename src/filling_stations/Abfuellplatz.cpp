// Table Abfüllplätze: declaration, record jobs, follow-up fields and the text file.
#include "filling_stations/Abfuellplatz.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"

namespace Abfuellplatz {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Abfüllplätze");

QString anlage(const Satz_Abfuellplaetze& satz) { return Anlagenjobs::Anlage(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr); }

// The INSERT of the record into SQL_Text.
bool einfuegetext(const Satz_Abfuellplaetze& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return true;
}

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_Abfuellplaetze>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Abfuellplaetze;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("MediumNr");
        // ";" and line breaks in every text survive the file as codes.
        b.maskieren = true;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Befestigung", 100), &S::Befestigung)(Textspalte("Fugenmaterial", 254), &S::Fugenmaterial);
        l(Spalte{QStringLiteral("Entwässerung"), Art::Text, 254, false, Lesart::Hochkomma}, &S::Entwaesserung)(Zahlspalte16("Untersuchung"), &S::Untersuchung);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        l(Zahlspalte16("Abscheider", false, Lesart::Streng), &S::Abscheider);
        // The yes/no columns read as flags (any number but 0 is yes).
        b.vor_einfuegen = Anlagenjobs::Flaggen({21, 25, 26, 27, 28, 29, 30, 31});
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_Abfuellplaetze& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_Abfuellplaetze& s, const QStringList& f) { spaltenliste().setzen(s, f); }

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX AbfüllplätzeI1 ON Abfüllplätze(AZ,NR,MediumNr)"),
                                             QStringLiteral("CREATE  INDEX AbfüllplätzeI2 ON Abfüllplätze(WiedervorlageDat)")});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Abfuellplaetze& satz) { satz = Satz_Abfuellplaetze(); }

bool Satz_lesen(Satz_Abfuellplaetze& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

void Anlagen_lesen(Satz_Abfuellplaetze& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Recordset_Haupt, satz, Satz_lesen); }

void Anlagen_Nr_lesen(Satz_Abfuellplaetze& satz) { Anlagenjobs::Nummern_lesen(Beschreibung(), Recordset_Haupt, satz); }

bool WVL_lesen(Satz_Abfuellplaetze& satz) { return Anlagenjobs::WVL_lesen(Name, anlage(satz), satz); }

bool Satz_suchen(Satz_Abfuellplaetze& satz)
{
    return Anlagenjobs::Satz_suchen(Beschreibung(), Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool Naechste_Nr(Satz_Abfuellplaetze& satz)
{
    // Number and row in one write transaction: a second clerk adding a station takes the next one.
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, QStringLiteral("Abfüllplatz"), QStringLiteral("A"), false,
                                    Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

bool Satz_einfuegen(const Satz_Abfuellplaetze& satz) { return Anlagenjobs::Einfuegen(satz, einfuegetext, Name, false); }

int Satz_aendern(Satz_Abfuellplaetze& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text4"), 19, satz.Bemerkung);
    return Anlagenjobs::Anlage_aendern(Beschreibung(), Felder(satz), QStringLiteral("Abfüllplatz"), satz);
}

int WVL_aendern(const Satz_Abfuellplaetze& satz)
{
    return Anlagenjobs::Anlage_WVL_aendern(Beschreibung(), Felder(satz), QStringLiteral("Abfüllplatz"), satz);
}

int Satz_loeschen(const Satz_Abfuellplaetze& satz)
{
    return Anlagenjobs::Loeschen(Beschreibung(), QStringLiteral("Abfüllplatz"), satz.AZ, satz.Nr, satz.MediumNr);
}

int Vorgang_loeschen(const Satz_Abfuellplaetze& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Abfuellplatz
