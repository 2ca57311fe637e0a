// Table Rohrleitungen: declaration, record jobs, follow-up fields and the text file.
#include "pipelines/Rohrleitung.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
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

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_Rohrleitungen>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Rohrleitungen;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.datei = QStringLiteral("Rohrleitung");
        b.wort = QStringLiteral("Rohrleitung-Anlagen");
        b.importwort = b.wort;
        b.ordnung = QStringLiteral("MediumNr");
        b.maskieren = true;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Produkt", 100), &S::Produkt)(Textspalte("WGK", 25), &S::WGK);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        b.vor_einfuegen = import_werte;
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_Rohrleitungen& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_Rohrleitungen& s, const QStringList& f) { spaltenliste().setzen(s, f); }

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

bool Satz_einfuegen(Satz_Rohrleitungen& satz) { return Anlagenjobs::Einfuegen(satz, einfuegetext, Name, false); }

int Satz_aendern(Satz_Rohrleitungen& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text6"), 13, satz.Bemerkung);
    return Anlagenjobs::Anlage_aendern(Beschreibung(), Felder(satz), QStringLiteral("Rohrleitung"), satz);
}

int WVL_aendern(const Satz_Rohrleitungen& satz)
{
    return Anlagenjobs::Anlage_WVL_aendern(Beschreibung(), Felder(satz), QStringLiteral("Rohrleitung"), satz);
}

int Satz_loeschen(const Satz_Rohrleitungen& satz)
{
    return Anlagenjobs::Loeschen(Beschreibung(), QStringLiteral("Rohrleitung"), satz.AZ, satz.Nr, satz.MediumNr);
}

int Vorgang_loeschen(const Satz_Rohrleitungen& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Rohrleitung
