// Table Rohrleitungen: declaration, record jobs, follow-up fields and the text file.
#include "pipelines/Rohrleitung.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"

namespace Rohrleitung {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Rohrleitungen");

enum Pos { P_AZ = 0, P_Nr = 1, P_Anlageart = 2, P_MediumNr = 3, P_Pruefpflichtig = 6 };

QString zahl(int32_t z) { return QString::number(z); }

QString anlage(const Satz_Rohrleitungen& satz) { return Anlagenjobs::Anlage(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr); }

// Flags read as 0 or 1; the inspection duty keeps its three values (2 is "not recurring"),
// only a negative one becomes 0.
bool import_werte(std::vector<QVariant>& werte)
{
    static const auto flaggen = Anlagenjobs::Flaggen({20, 21, 22, 23, 24, 25, 26});
    flaggen(werte);
    QVariant& p = werte[P_Pruefpflichtig];
    if (p.toLongLong() < 0) p = static_cast<qlonglong>(0);
    return true;
}


// The INSERT of the record into SQL_Text.
bool einfuegetext(const Satz_Rohrleitungen& satz)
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
        b.datei = QStringLiteral("Rohrleitung");
        b.wort = QStringLiteral("Rohrleitung-Anlagen");
        b.ordnung = QStringLiteral("MediumNr");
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
                     Tabellentext::Textspalte("Produkt", 100),
                     Tabellentext::Textspalte("WGK", 25),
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
                     Tabellentext::Datumspalte("AnhörungDat")};
        b.vor_einfuegen = import_werte;
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return b;
    }();
    return t;
}

QStringList Felder(const Satz_Rohrleitungen& s)
{
    return {s.AZ,           zahl(s.Nr),           s.Anlageart,          zahl(s.MediumNr),     s.Bezeichnung,
            s.Hersteller,   zahl(s.Pruefpflichtig), s.StillegungDat,    zahl(s.Prueffrist),   s.Pruefer,
            s.Baujahr,      s.AufstellungDat,     s.GenehmigungDat,     s.Genehmiger,         s.GenehmigerAZ,
            s.Produkt,      s.WGK,                s.RohrWerkstoff,      s.RohrleitungSchutz,  zahl(s.RohrleitungDE),
            zahl(s.RohrleitungO), zahl(s.RohrleitungU), zahl(s.RohrleitungIG), zahl(s.RohrleitungIF), zahl(s.MassnahmeK),
            zahl(s.MassnahmeS), zahl(s.MassnahmeA), s.Bemerkung,        s.WiedervorlageDat,   s.WiedervorlageTyp,
            s.Ueberwachung, s.BenachrichtigungDat, s.AnhoerungDat};
}

void Satz_fuellen(Satz_Rohrleitungen& s, const QStringList& f)
{
    s.AZ = f.value(0);
    s.Nr = f.value(1).toInt();
    s.Anlageart = f.value(2);
    s.MediumNr = Tabellenjobs::Zahl16(f.value(3));
    s.Bezeichnung = f.value(4);
    s.Hersteller = f.value(5);
    s.Pruefpflichtig = Tabellenjobs::Zahl16(f.value(6));
    s.StillegungDat = f.value(7);
    s.Prueffrist = Tabellenjobs::Zahl16(f.value(8));
    s.Pruefer = f.value(9);
    s.Baujahr = f.value(10);
    s.AufstellungDat = f.value(11);
    s.GenehmigungDat = f.value(12);
    s.Genehmiger = f.value(13);
    s.GenehmigerAZ = f.value(14);
    s.Produkt = f.value(15);
    s.WGK = f.value(16);
    s.RohrWerkstoff = f.value(17);
    s.RohrleitungSchutz = Anlagenjobs::Ohne_Auffuellung(f.value(18));
    s.RohrleitungDE = Tabellenjobs::Zahl16(f.value(19));
    s.RohrleitungO = Tabellenjobs::Zahl16(f.value(20));
    s.RohrleitungU = Tabellenjobs::Zahl16(f.value(21));
    s.RohrleitungIG = Tabellenjobs::Zahl16(f.value(22));
    s.RohrleitungIF = Tabellenjobs::Zahl16(f.value(23));
    s.MassnahmeK = Tabellenjobs::Zahl16(f.value(24));
    s.MassnahmeS = Tabellenjobs::Zahl16(f.value(25));
    s.MassnahmeA = Tabellenjobs::Zahl16(f.value(26));
    s.Bemerkung = f.value(27);
    s.WiedervorlageDat = f.value(28);
    s.WiedervorlageTyp = f.value(29);
    s.Ueberwachung = f.value(30);
    s.BenachrichtigungDat = f.value(31);
    s.AnhoerungDat = f.value(32);
}

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX RohrleitungI1 ON Rohrleitungen(AZ,NR,MediumNr)"),
                                             QStringLiteral("CREATE  INDEX RohrleitungI2 ON Rohrleitungen(WiedervorlageDat)")});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Rohrleitungen& satz) { satz = Satz_Rohrleitungen(); }

bool Satz_lesen(Satz_Rohrleitungen& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto felder = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!felder) return false;
    Satz_fuellen(satz, *felder);
    return true;
}

void Anlagen_lesen(Satz_Rohrleitungen& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Recordset_Haupt, satz, Satz_lesen); }

void Anlagen_Nr_lesen(Satz_Rohrleitungen& satz) { Anlagenjobs::Nummern_lesen(Beschreibung(), Recordset_Haupt, satz); }

bool WVL_lesen(Satz_Rohrleitungen& satz) { return Anlagenjobs::WVL_lesen(Name, anlage(satz), satz); }

bool Satz_suchen(Satz_Rohrleitungen& satz)
{
    return Anlagenjobs::Satz_suchen(Beschreibung(), Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool Naechste_Nr(Satz_Rohrleitungen& satz)
{
    // Number and row in one write transaction: a second clerk adding a pipeline takes the next one.
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, QStringLiteral("Rohrleitung"), QStringLiteral("R"), false,
                                    Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

bool Satz_einfuegen(Satz_Rohrleitungen& satz)
{
    if (einfuegetext(satz) && SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(Name, false);
    return false;
}

int Satz_aendern(Satz_Rohrleitungen& satz)
{
    QWidget* vorgaenge = Fensterfelder::Vorgaenge();
    satz.Bemerkung = Fensterfelder::Bemerkung(vorgaenge, QStringLiteral("Text6"), 13, satz.Bemerkung);
    return Anlagenjobs::Aendern_melden(Anlagenjobs::Aendern(Beschreibung(), Felder(satz), anlage(satz)), QStringLiteral("Rohrleitung"), satz.AZ, satz.Nr, satz.MediumNr);
}

int WVL_aendern(const Satz_Rohrleitungen& satz)
{
    return Anlagenjobs::Aendern_melden(Anlagenjobs::WVL_aendern(Beschreibung(), Felder(satz), anlage(satz)), QStringLiteral("Rohrleitung"), satz.AZ, satz.Nr, satz.MediumNr);
}

int Satz_loeschen(const Satz_Rohrleitungen& satz)
{
    return Anlagenjobs::Loeschen(Beschreibung(), QStringLiteral("Rohrleitung"), satz.AZ, satz.Nr, satz.MediumNr);
}

int Vorgang_loeschen(const Satz_Rohrleitungen& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Rohrleitung
