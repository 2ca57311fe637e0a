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

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_Abscheider>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Abscheider;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.datei = Name;
        b.wort = QStringLiteral("Abscheider-Anlagen");
        b.importwort = b.wort;
        b.ordnung = QStringLiteral("MediumNr");
        // ";" and line breaks in any text survive the file as codes; the file stays one line a row.
        b.maskieren = true;
        b.zeilenumbruch_ersetzen = false;
        Satzfelder::Anlagenkopf(l);
        l(Zahlspalte16("Schlammfang"), &S::Schlammfang)(Zahlspalte16("Leichtflüssigkeit"), &S::Leichtfluessigkeit);
        l(Zahlspalte16("Koaleszenzabscheider"), &S::Koaleszenzabscheider)(Zahlspalte16("Emulsionsspaltanlage"), &S::Emulsionsspaltanlage);
        l(Zahlspalte16("Probenahmeschacht"), &S::Probenahmeschacht)(Textspalte("NS", 50), &S::NS);
        l(Spalte{QStringLiteral("Sonstiges"), Art::Text, 254, false, Lesart::Hochkomma}, &S::Sonstiges);
        Satzfelder::Anlagenmassnahmen(l);
        Satzfelder::Anlagenfolge(l);
        b.vor_einfuegen = [](std::vector<QVariant>& werte) {
            static const auto flaggen = Anlagenjobs::Flaggen({19, 20, 21, 22, 23, 26, 27, 28});
            flaggen(werte);
            werte[P_Pruefpflichtig] = Anlagenjobs::Pruefpflicht(werte[P_Pruefpflichtig].toLongLong());
            return true;
        };
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_Abscheider& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_Abscheider& s, const QStringList& f) { spaltenliste().setzen(s, f); }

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

bool Satz_einfuegen(Satz_Abscheider& satz) { return Anlagenjobs::Einfuegen(satz, einfuegetext, Name, false); }

int Satz_aendern(Satz_Abscheider& satz)
{
    satz.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), QStringLiteral("Text7"), 19, satz.Bemerkung);
    return Anlagenjobs::Anlage_aendern(Beschreibung(), Felder(satz), Wort, satz);
}

int WVL_aendern(const Satz_Abscheider& satz)
{
    return Anlagenjobs::Anlage_WVL_aendern(Beschreibung(), Felder(satz), Wort, satz);
}

int Satz_loeschen(const Satz_Abscheider& satz) { return Anlagenjobs::Loeschen(Beschreibung(), Wort, satz.AZ, satz.Nr, satz.MediumNr); }

int Vorgang_loeschen(const Satz_Abscheider& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace Abscheider
