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

// The change jobs' report: a failure, and a station that is not stored, raise the count.
int aendern_melden(int n, const Satz_Abfuellplaetze& satz)
{
    return Anlagenjobs::Aendern_melden(n, QStringLiteral("Abfüllplatz"), satz.AZ, satz.Nr, satz.MediumNr);
}


// The INSERT of the record into SQL_Text.
bool einfuegetext(const Satz_Abfuellplaetze& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return true;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("MediumNr");
        // ";" and line breaks in every text survive the file as codes.
        b.maskieren = true;
        b.spalten = {Tabellentext::Textspalte("AZ", 25, true),
                     Tabellentext::Zahlspalte("Nr", true),
                     Tabellentext::Textspalte("Anlageart", 1),
                     Tabellentext::Zahlspalte16("MediumNr", true, Lesart::Streng),
                     Tabellentext::Textspalte("Bezeichnung", 50, true),
                     Tabellentext::Textspalte("Hersteller", 50),
                     Tabellentext::Zahlspalte16("Prüfpflichtig"),
                     Tabellentext::Datumspalte("StillegungDat"),
                     Tabellentext::Zahlspalte16("Prüffrist"),
                     Tabellentext::Textspalte("Prüfer", 100),
                     Tabellentext::Textspalte("Baujahr", 4),
                     Tabellentext::Datumspalte("AufstellungDat"),
                     Tabellentext::Datumspalte("GenehmigungDat"),
                     Tabellentext::Textspalte("Genehmiger", 100),
                     Tabellentext::Textspalte("GenehmigerAZ", 25),
                     Tabellentext::Datumspalte("EignungDat"),
                     Tabellentext::Textspalte("EignungDurch", 100),
                     Tabellentext::Textspalte("EignungAZ", 25),
                     Tabellentext::Textspalte("Befestigung", 100),
                     Tabellentext::Textspalte("Fugenmaterial", 254),
                     Tabellentext::Spalte{QStringLiteral("Entwässerung"), Art::Text, 254, false, Lesart::Hochkomma},
                     Tabellentext::Zahlspalte16("Untersuchung"),
                     Tabellentext::Textspalte("RohrWerkstoff", 100),
                     Tabellentext::Textspalte("RohrleitungSchutz", 254),
                     Tabellentext::Zahlspalte16("RohrleitungDE"),
                     Tabellentext::Zahlspalte16("RohrleitungO"),
                     Tabellentext::Zahlspalte16("RohrleitungU"),
                     Tabellentext::Zahlspalte16("RohrleitungIG"),
                     Tabellentext::Zahlspalte16("RohrleitungIF"),
                     Tabellentext::Zahlspalte16("MaßnahmeK"),
                     Tabellentext::Zahlspalte16("MaßnahmeS"),
                     Tabellentext::Zahlspalte16("MaßnahmeA"),
                     Tabellentext::Spalte{QStringLiteral("Bemerkung"), Art::Memo, 0, false, Lesart::Hochkomma},
                     Tabellentext::Datumspalte("WiedervorlageDat"),
                     Tabellentext::Textspalte("WiedervorlageTyp", 50),
                     Tabellentext::Textspalte("Überwachung", 100),
                     Tabellentext::Datumspalte("BenachrichtigungDat"),
                     Tabellentext::Datumspalte("AnhörungDat"),
                     Tabellentext::Zahlspalte16("Abscheider", false, Lesart::Streng)};
        // The yes/no columns read as flags (any number but 0 is yes).
        b.vor_einfuegen = Anlagenjobs::Flaggen({21, 25, 26, 27, 28, 29, 30, 31});
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return b;
    }();
    return t;
}

namespace {
// The record's members in the order of the table's columns.
const Satzfelder::Felder& satzfelder()
{
    using Satzfelder::feld;
    using S = Satz_Abfuellplaetze;
    static const Satzfelder::Felder f = {
        feld(&S::AZ), feld(&S::Nr), feld(&S::Anlageart), feld(&S::MediumNr), feld(&S::Bezeichnung), feld(&S::Hersteller), feld(&S::Pruefpflichtig),
        feld(&S::StillegungDat), feld(&S::Prueffrist), feld(&S::Pruefer), feld(&S::Baujahr), feld(&S::AufstellungDat), feld(&S::GenehmigungDat),
        feld(&S::Genehmiger), feld(&S::GenehmigerAZ), feld(&S::EignungDat), feld(&S::EignungDurch), feld(&S::EignungAZ), feld(&S::Befestigung),
        feld(&S::Fugenmaterial), feld(&S::Entwaesserung), feld(&S::Untersuchung), feld(&S::RohrWerkstoff), feld(&S::RohrleitungSchutz),
        feld(&S::RohrleitungDE), feld(&S::RohrleitungO), feld(&S::RohrleitungU), feld(&S::RohrleitungIG), feld(&S::RohrleitungIF), feld(&S::MassnahmeK),
        feld(&S::MassnahmeS), feld(&S::MassnahmeA), feld(&S::Bemerkung), feld(&S::WiedervorlageDat), feld(&S::WiedervorlageTyp), feld(&S::Ueberwachung),
        feld(&S::BenachrichtigungDat), feld(&S::AnhoerungDat), feld(&S::Abscheider)
    };
    return f;
}
} // namespace

QStringList Felder(const Satz_Abfuellplaetze& s) { return Satzfelder::Lesen(satzfelder(), &s); }

void Satz_fuellen(Satz_Abfuellplaetze& s, const QStringList& f) { Satzfelder::Setzen(satzfelder(), Beschreibung(), &s, f); }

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

bool Satz_einfuegen(const Satz_Abfuellplaetze& satz)
{
    if (einfuegetext(satz) && SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(Name, false);
    return false;
}

int Satz_aendern(Satz_Abfuellplaetze& satz)
{
    QWidget* vorgaenge = Fensterfelder::Vorgaenge();
    satz.Bemerkung = Fensterfelder::Bemerkung(vorgaenge, QStringLiteral("Text4"), 19, satz.Bemerkung);
    return aendern_melden(Anlagenjobs::Aendern(Beschreibung(), Felder(satz), anlage(satz)), satz);
}

int WVL_aendern(const Satz_Abfuellplaetze& satz)
{
    return aendern_melden(Anlagenjobs::WVL_aendern(Beschreibung(), Felder(satz), anlage(satz)), satz);
}

int Satz_loeschen(const Satz_Abfuellplaetze& satz)
{
    return Anlagenjobs::Loeschen(Beschreibung(), QStringLiteral("Abfüllplatz"), satz.AZ, satz.Nr, satz.MediumNr);
}

int Vorgang_loeschen(const Satz_Abfuellplaetze& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Abfuellplatz
