// Table Abscheider: declaration, record jobs, follow-up fields and the text file.
#include "separators_jgs/Abscheider.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"

namespace Abscheider {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Abscheider");

enum Pos { P_MediumNr = 3, P_Pruefpflichtig = 7 };


const QString Wort = QStringLiteral("Abscheider");

QString anlage(const Satz_Abscheider& satz) { return Anlagenjobs::Anlage(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr); }

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.wort = QStringLiteral("Abscheider-Anlagen");
        b.importwort = b.wort;
        b.ordnung = QStringLiteral("MediumNr");
        // ";" and line breaks in any text survive the file as codes; the file stays one line a row.
        b.maskieren = true;
        b.zeilenumbruch_ersetzen = false;
        b.spalten = {Tabellentext::Textspalte("AZ", 25, true),
                     Tabellentext::Zahlspalte("Nr", true),
                     Tabellentext::Textspalte("Anlageart", 1),
                     Tabellentext::Zahlspalte16("MediumNr", true, Lesart::Streng),
                     Tabellentext::Textspalte("Bezeichnung", 50, true),
                     Tabellentext::Textspalte("Hersteller", 50),
                     Tabellentext::Textspalte("HerstellerNr", 50),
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
                     Tabellentext::Zahlspalte16("Schlammfang"),
                     Tabellentext::Zahlspalte16("Leichtflüssigkeit"),
                     Tabellentext::Zahlspalte16("Koaleszenzabscheider"),
                     Tabellentext::Zahlspalte16("Emulsionsspaltanlage"),
                     Tabellentext::Zahlspalte16("Probenahmeschacht"),
                     Tabellentext::Textspalte("NS", 50),
                     Tabellentext::Spalte{QStringLiteral("Sonstiges"), Art::Text, 254, false, Lesart::Hochkomma},
                     Tabellentext::Zahlspalte16("MaßnahmeK"),
                     Tabellentext::Zahlspalte16("MaßnahmeS"),
                     Tabellentext::Zahlspalte16("MaßnahmeA"),
                     Tabellentext::Spalte{QStringLiteral("Bemerkung"), Art::Memo, 0, false, Lesart::Hochkomma},
                     Tabellentext::Datumspalte("WiedervorlageDat"),
                     Tabellentext::Textspalte("WiedervorlageTyp", 50),
                     Tabellentext::Textspalte("Überwachung", 100),
                     Tabellentext::Datumspalte("BenachrichtigungDat"),
                     Tabellentext::Datumspalte("AnhörungDat")};
        b.vor_einfuegen = [](std::vector<QVariant>& werte) {
            static const auto flaggen = Anlagenjobs::Flaggen({19, 20, 21, 22, 23, 26, 27, 28});
            flaggen(werte);
            werte[P_Pruefpflichtig] = Anlagenjobs::Pruefpflicht(werte[P_Pruefpflichtig].toLongLong());
            return true;
        };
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
    using S = Satz_Abscheider;
    static const Satzfelder::Felder f = {
        feld(&S::AZ), feld(&S::Nr), feld(&S::Anlageart), feld(&S::MediumNr), feld(&S::Bezeichnung), feld(&S::Hersteller), feld(&S::HerstellerNr),
        feld(&S::Pruefpflichtig), feld(&S::StillegungDat), feld(&S::Prueffrist), feld(&S::Pruefer), feld(&S::Baujahr), feld(&S::AufstellungDat),
        feld(&S::GenehmigungDat), feld(&S::Genehmiger), feld(&S::GenehmigerAZ), feld(&S::EignungDat), feld(&S::EignungDurch), feld(&S::EignungAZ),
        feld(&S::Schlammfang), feld(&S::Leichtfluessigkeit), feld(&S::Koaleszenzabscheider), feld(&S::Emulsionsspaltanlage),
        feld(&S::Probenahmeschacht), feld(&S::NS), feld(&S::Sonstiges), feld(&S::MassnahmeK), feld(&S::MassnahmeS), feld(&S::MassnahmeA), feld(&S::Bemerkung),
        feld(&S::WiedervorlageDat), feld(&S::WiedervorlageTyp), feld(&S::Ueberwachung), feld(&S::BenachrichtigungDat), feld(&S::AnhoerungDat)
    };
    return f;
}
} // namespace

QStringList Felder(const Satz_Abscheider& s) { return Satzfelder::Lesen(satzfelder(), &s); }

void Satz_fuellen(Satz_Abscheider& s, const QStringList& f) { Satzfelder::Setzen(satzfelder(), Beschreibung(), &s, f); }

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX AbscheiderI1 ON Abscheider(AZ,NR,MediumNr) "),
                                             QStringLiteral("CREATE  INDEX AbscheiderI2 ON Abscheider(WiedervorlageDat) ")});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Abscheider& satz) { satz = Satz_Abscheider(); }

bool Satz_lesen(Satz_Abscheider& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

void Anlagen_lesen(Satz_Abscheider& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Recordset_Haupt, satz, Satz_lesen); }

// A separator without decommissioning date is listed all the same.
void Anlagen_Nr_lesen(Satz_Abscheider& satz) { Anlagenjobs::Nummern_lesen(Beschreibung(), Recordset_Haupt, satz); }

bool Satz_suchen(Satz_Abscheider& satz)
{
    return Anlagenjobs::Satz_suchen(Beschreibung(), Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool WVL_lesen(Satz_Abscheider& satz) { return Anlagenjobs::WVL_lesen(Name, anlage(satz), satz); }

namespace {
bool einfuegetext(const Satz_Abscheider& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return true;
}
} // namespace

bool Naechste_Nr(Satz_Abscheider& satz)
{
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, Wort, QStringLiteral("S"), false,
                                    Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

bool Satz_einfuegen(Satz_Abscheider& satz)
{
    if (einfuegetext(satz) && SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(Name, false);
    return false;
}

int Satz_aendern(Satz_Abscheider& satz)
{
    QWidget* vorgaenge = Fensterfelder::Vorgaenge();
    satz.Bemerkung = Fensterfelder::Bemerkung(vorgaenge, QStringLiteral("Text7"), 19, satz.Bemerkung);
    return Anlagenjobs::Aendern_melden(Anlagenjobs::Aendern(Beschreibung(), Felder(satz), anlage(satz)), Wort, satz.AZ, satz.Nr, satz.MediumNr);
}

int WVL_aendern(const Satz_Abscheider& satz)
{
    return Anlagenjobs::Aendern_melden(Anlagenjobs::WVL_aendern(Beschreibung(), Felder(satz), anlage(satz)), Wort, satz.AZ, satz.Nr, satz.MediumNr);
}

int Satz_loeschen(const Satz_Abscheider& satz) { return Anlagenjobs::Loeschen(Beschreibung(), Wort, satz.AZ, satz.Nr, satz.MediumNr); }

int Vorgang_loeschen(const Satz_Abscheider& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Abscheider
