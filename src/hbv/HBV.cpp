// Table HBVAnlagen: declaration, record jobs, follow-up fields and the text file.
#include "hbv/HBV.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "tanks/Volumen.h"

namespace HBV {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("HBVAnlagen");

// Positions of the columns that the jobs address by number.
enum Pos { P_Pruefpflichtig = 7 };
const QString Wort = QStringLiteral("HBV-Anlage");

QString anlage(const Satz_HBVAnlagen& satz) { return Anlagenjobs::Anlage(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr); }

// A volume that is no number fails the write before any statement runs.
bool volumen_pruefen(const Satz_HBVAnlagen& satz)
{
    return Volumen::Pruefen(QStringLiteral("Rauminhalt"), satz.Rauminhalt)
           && Volumen::Pruefen(QStringLiteral("Rückhaltevolumen"), satz.Rueckhaltevolumen);
}

bool import_flaggen(std::vector<QVariant>& werte)
{
    // The yes/no columns: any number but 0 is yes.
    static const auto flaggen = Anlagenjobs::Flaggen({26, 27, 28, 29, 30, 31, 32, 39, 40});
    flaggen(werte);
    // Any other positive number is a duty; 2 (not recurring) stays 2, so that what was
    // exported comes back.
    werte[P_Pruefpflichtig] = Anlagenjobs::Pruefpflicht(werte[P_Pruefpflichtig].toLongLong());
    return true;
}

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_HBVAnlagen>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_HBVAnlagen;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.datei = QStringLiteral("HBV");
        b.wort = QStringLiteral("HBV-Anlagen");
        b.importwort = b.wort;
        b.ordnung = QStringLiteral("MediumNr");
        b.maskieren = true;
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Stoffe", 100), &S::Stoffe)(Textspalte("WGK", 25), &S::WGK)(Spalte{QStringLiteral("Rauminhalt"), Art::Gleitkomma, 0}, &S::Rauminhalt);
        l(Textspalte("Fugenabdichtung", 50), &S::Fugenabdichtung)(Textspalte("Bodenabdichtung", 50), &S::Bodenabdichtung);
        l(Spalte{QStringLiteral("Rückhaltevolumen"), Art::Gleitkomma, 0}, &S::Rueckhaltevolumen);
        l(Spalte{QStringLiteral("Entwässerung"), Art::Text, 254, false, Lesart::Hochkomma}, &S::Entwaesserung);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        l(Zahlspalte16("StandortO"), &S::StandortO)(Zahlspalte16("StandortU"), &S::StandortU);
        b.vor_einfuegen = import_flaggen;
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_HBVAnlagen& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_HBVAnlagen& s, const QStringList& f) { spaltenliste().setzen(s, f); }

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(),
                            {QStringLiteral("CREATE  UNIQUE  INDEX HBVI1 ON HBVAnlagen(AZ,NR,MediumNr) "),
                             QStringLiteral("CREATE  INDEX HBVI2 ON HBVAnlagen(WiedervorlageDat) ")},
                            QStringLiteral("HBV"));
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_HBVAnlagen& satz) { satz = Satz_HBVAnlagen(); }

bool Satz_lesen(Satz_HBVAnlagen& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

void Anlagen_lesen(Satz_HBVAnlagen& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Recordset_Haupt, satz, Satz_lesen); }

// An installation without decommissioning date is listed all the same, as in use.
void Anlagen_Nr_lesen(Satz_HBVAnlagen& satz) { Anlagenjobs::Nummern_lesen(Beschreibung(), Recordset_Haupt, satz); }

bool Satz_suchen(Satz_HBVAnlagen& satz)
{
    return Anlagenjobs::Satz_suchen(Beschreibung(), Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool WVL_lesen(Satz_HBVAnlagen& satz) { return Anlagenjobs::WVL_lesen(Name, anlage(satz), satz); }

namespace {
// A volume that is no number is not written as 0 or NULL: the row is refused.
bool einfuegetext(const Satz_HBVAnlagen& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return volumen_pruefen(satz);
}
} // namespace

bool Satz_einfuegen(Satz_HBVAnlagen& satz) { return Anlagenjobs::Einfuegen(satz, einfuegetext, Name, false); }

int Satz_aendern(Satz_HBVAnlagen& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text5"), 20, satz.Bemerkung);
    return Anlagenjobs::Anlage_aendern(Beschreibung(), Felder(satz), Wort, satz, volumen_pruefen(satz));
}

int WVL_aendern(const Satz_HBVAnlagen& satz)
{
    return Anlagenjobs::Anlage_WVL_aendern(Beschreibung(), Felder(satz), Wort, satz);
}

int Satz_loeschen(const Satz_HBVAnlagen& satz)
{
    return Anlagenjobs::Loeschen(Beschreibung(), Wort, satz.AZ, satz.Nr, satz.MediumNr);
}

int Vorgang_loeschen(const Satz_HBVAnlagen& satz)
{
    return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr);
}

bool Naechste_Nr(Satz_HBVAnlagen& satz)
{
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, QStringLiteral("HBV-Anlagen"), QStringLiteral("H"), false,
                                    Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

} // namespace HBV
