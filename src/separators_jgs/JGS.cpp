// Table JGSAnlagen: declaration, record jobs and follow-up fields.
#include "separators_jgs/JGS.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "tanks/Volumen.h"

namespace JGS {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("JGSAnlagen");
const QString Wort = QStringLiteral("JGS-Anlage");


QString anlage(const Satz_JGSAnlagen& satz) { return Anlagenjobs::Anlage(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr); }

// A volume that is no number fails the write before any statement runs: it is neither
// stored as 0 nor handed to the database as text.
bool volumen_pruefen(const Satz_JGSAnlagen& satz)
{
    return Volumen::Pruefen(QStringLiteral("Rauminhalt"), satz.Rauminhalt);
}

int aendern_melden(int n, const Satz_JGSAnlagen& satz) { return Anlagenjobs::Aendern_melden(n, Wort, satz.AZ, satz.Nr, satz.MediumNr); }

bool einfuegetext(const Satz_JGSAnlagen& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return volumen_pruefen(satz);
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        using namespace Tabellentext;
        Tabellentext::Tabelle b;
        b.name = Name;
        b.wort = QStringLiteral("JGS-Anlagen");
        b.ordnung = QStringLiteral("MediumNr");
        b.spalten = {Textspalte("AZ", 25, true),
                     Zahlspalte("Nr", true),
                     Textspalte("Anlageart", 1),
                     Zahlspalte16("MediumNr", true, Lesart::Streng),
                     Textspalte("Bezeichnung", 50, true),
                     Textspalte("Hersteller", 50),
                     Textspalte("HerstellerNr", 50),
                     Zahlspalte16("Prüfpflichtig"),
                     Datumspalte("StillegungDat"),
                     Zahlspalte16("Prüffrist"),
                     Textspalte("Prüfer", 100),
                     Textspalte("Baujahr", 4),
                     Datumspalte("AufstellungDat"),
                     Datumspalte("GenehmigungDat"),
                     Textspalte("Genehmiger", 100),
                     Textspalte("GenehmigerAZ", 25),
                     Textspalte("Stoffe", 100),
                     Spalte{QStringLiteral("Rauminhalt"), Art::Gleitkomma, 0},
                     Textspalte("RohrWerkstoff", 100),
                     Textspalte("RohrleitungSchutz", 254),
                     Zahlspalte16("RohrleitungDE"),
                     Zahlspalte16("RohrleitungO"),
                     Zahlspalte16("RohrleitungU"),
                     Zahlspalte16("RohrleitungIG"),
                     Zahlspalte16("RohrleitungIF"),
                     Zahlspalte16("MaßnahmeK"),
                     Zahlspalte16("MaßnahmeS"),
                     Zahlspalte16("MaßnahmeA"),
                     Spalte{QStringLiteral("Bemerkung"), Art::Memo, 0, false, Lesart::Hochkomma},
                     Datumspalte("WiedervorlageDat"),
                     Textspalte("WiedervorlageTyp", 50),
                     Textspalte("Überwachung", 100),
                     Datumspalte("BenachrichtigungDat"),
                     Datumspalte("AnhörungDat"),
                     Zahlspalte16("StandortO"),
                     Zahlspalte16("StandortU")};
        return b;
    }();
    return t;
}

namespace {
// The record's members in the order of the table's columns.
const Satzfelder::Felder& satzfelder()
{
    using Satzfelder::feld;
    using S = Satz_JGSAnlagen;
    static const Satzfelder::Felder f = {
        feld(&S::AZ), feld(&S::Nr), feld(&S::Anlageart), feld(&S::MediumNr), feld(&S::Bezeichnung), feld(&S::Hersteller), feld(&S::HerstellerNr),
        feld(&S::Pruefpflichtig), feld(&S::StillegungDat), feld(&S::Prueffrist), feld(&S::Pruefer), feld(&S::Baujahr), feld(&S::AufstellungDat),
        feld(&S::GenehmigungDat), feld(&S::Genehmiger), feld(&S::GenehmigerAZ), feld(&S::Stoffe), feld(&S::Rauminhalt), feld(&S::RohrWerkstoff),
        feld(&S::RohrleitungSchutz), feld(&S::RohrleitungDE), feld(&S::RohrleitungO), feld(&S::RohrleitungU), feld(&S::RohrleitungIG),
        feld(&S::RohrleitungIF), feld(&S::MassnahmeK), feld(&S::MassnahmeS), feld(&S::MassnahmeA), feld(&S::Bemerkung), feld(&S::WiedervorlageDat),
        feld(&S::WiedervorlageTyp), feld(&S::Ueberwachung), feld(&S::BenachrichtigungDat), feld(&S::AnhoerungDat), feld(&S::StandortO),
        feld(&S::StandortU)
    };
    return f;
}
} // namespace

QStringList Felder(const Satz_JGSAnlagen& s) { return Satzfelder::Lesen(satzfelder(), &s); }

void Satz_fuellen(Satz_JGSAnlagen& s, const QStringList& f) { Satzfelder::Setzen(satzfelder(), Beschreibung(), &s, f); }

// ---- Administration job ----

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(),
                            {QStringLiteral("CREATE  UNIQUE  INDEX JGSI1 ON JGSAnlagen(AZ,NR,MediumNr) "),
                             QStringLiteral("CREATE  INDEX JGSI2 ON JGSAnlagen(WiedervorlageDat) ")},
                            QStringLiteral("JGS"));
}

// ---- Record jobs ----

void Satz_leeren(Satz_JGSAnlagen& satz) { satz = Satz_JGSAnlagen(); }

bool Satz_lesen(Satz_JGSAnlagen& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

void Anlagen_lesen(Satz_JGSAnlagen& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Recordset_Haupt, satz, Satz_lesen); }

// An installation without decommissioning date is listed all the same, as in use.
void Anlagen_Nr_lesen(Satz_JGSAnlagen& satz) { Anlagenjobs::Nummern_lesen(Beschreibung(), Recordset_Haupt, satz); }

bool Satz_suchen(Satz_JGSAnlagen& satz)
{
    return Anlagenjobs::Satz_suchen(Beschreibung(), Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool WVL_lesen(Satz_JGSAnlagen& satz) { return Anlagenjobs::WVL_lesen(Name, anlage(satz), satz); }

bool Satz_einfuegen(Satz_JGSAnlagen& satz)
{
    if (einfuegetext(satz) && SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(Name, false);
    return false;
}

int Satz_aendern(Satz_JGSAnlagen& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text8"), 15, satz.Bemerkung);
    if (!volumen_pruefen(satz)) {
        DB_Fehler_zaehlen(1);
        return -1;
    }
    return aendern_melden(Anlagenjobs::Aendern(Beschreibung(), Felder(satz), anlage(satz)), satz);
}

int WVL_aendern(const Satz_JGSAnlagen& satz)
{
    return aendern_melden(Anlagenjobs::WVL_aendern(Beschreibung(), Felder(satz), anlage(satz)), satz);
}

int Satz_loeschen(const Satz_JGSAnlagen& satz) { return Anlagenjobs::Loeschen(Beschreibung(), Wort, satz.AZ, satz.Nr, satz.MediumNr); }

int Vorgang_loeschen(const Satz_JGSAnlagen& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

bool Naechste_Nr(Satz_JGSAnlagen& satz)
{
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, Wort, QStringLiteral("J"), false,
                                    Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

} // namespace JGS
