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

bool einfuegetext(const Satz_JGSAnlagen& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return volumen_pruefen(satz);
}

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_JGSAnlagen>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_JGSAnlagen;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.wort = QStringLiteral("JGS-Anlagen");
        b.ordnung = QStringLiteral("MediumNr");
        Satzfelder::Anlagenkopf(l);
        l(Textspalte("Stoffe", 100), &S::Stoffe)(Spalte{QStringLiteral("Rauminhalt"), Art::Gleitkomma, 0}, &S::Rauminhalt);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        l(Zahlspalte16("StandortO"), &S::StandortO)(Zahlspalte16("StandortU"), &S::StandortU);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_JGSAnlagen& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_JGSAnlagen& s, const QStringList& f) { spaltenliste().setzen(s, f); }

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

bool Satz_einfuegen(Satz_JGSAnlagen& satz) { return Anlagenjobs::Einfuegen(satz, einfuegetext, Name, false); }

int Satz_aendern(Satz_JGSAnlagen& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text8"), 15, satz.Bemerkung);
    return Anlagenjobs::Anlage_aendern(Beschreibung(), Felder(satz), Wort, satz, volumen_pruefen(satz));
}

int WVL_aendern(const Satz_JGSAnlagen& satz)
{
    return Anlagenjobs::Anlage_WVL_aendern(Beschreibung(), Felder(satz), Wort, satz);
}

int Satz_loeschen(const Satz_JGSAnlagen& satz) { return Anlagenjobs::Loeschen(Beschreibung(), Wort, satz.AZ, satz.Nr, satz.MediumNr); }

int Vorgang_loeschen(const Satz_JGSAnlagen& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

bool Naechste_Nr(Satz_JGSAnlagen& satz)
{
    return Anlagenjobs::Neue_Anlage(Beschreibung(), satz, Satz_leeren, einfuegetext, Wort, QStringLiteral("J"), false,
                                    Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

} // namespace JGS
