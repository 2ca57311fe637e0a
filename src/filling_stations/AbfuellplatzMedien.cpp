// Table AbfüllplätzeMedien: declaration, record jobs and the text file.
#include "filling_stations/AbfuellplatzMedien.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"

namespace AbfuellplatzMedien {

using namespace Datenbank;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("AbfüllplätzeMedien");
const QString Wort = QStringLiteral("Abfüllplatz");

QString medium(const Satz_Medien& satz) { return Anlagenjobs::Kind(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr, satz.MedienNr); }

// The INSERT of the record into SQL_Text.
bool einfuegetext(const Satz_Medien& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    return true;
}

// The table's declaration and the record's members beside its columns.
const Satzfelder::Spaltenliste<Satz_Medien>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_Medien;
        Satzfelder::Spaltenliste<S> l;
        Tabelle& b = l.tabelle;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("MedienNr");
        // ";" and line breaks in the contents and the class survive the file as codes.
        b.zeilenumbruch_ersetzen = false;
        b.maskieren = true;
        Satzfelder::Kindkopf(l);
        l(Textspalte("MedienInhalt", 50), &S::MedienInhalt)(Textspalte("WGK", 25), &S::WGK);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, true);
        return l;
    }();
    return l;
}
} // namespace

const Tabellentext::Tabelle& Beschreibung() { return spaltenliste().tabelle; }

QStringList Felder(const Satz_Medien& s) { return spaltenliste().lesen(s); }

void Satz_fuellen(Satz_Medien& s, const QStringList& f) { spaltenliste().setzen(s, f); }

// ---- Administration jobs ----

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Medien& satz) { satz = Satz_Medien(); }

bool Satz_lesen(Satz_Medien& satz, const Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); }

bool Satz_suchen(Satz_Medien& satz) { return Anlagenjobs::Kind_suchen(Beschreibung(), satz, Satz_leeren, Satz_lesen); }

void Medien_lesen(Satz_Medien& satz) { Anlagenjobs::Kinder_lesen(Beschreibung(), satz, Satz_lesen); }

bool Naechste_Nr(Satz_Medien& satz)
{
    return Anlagenjobs::Neues_Kind(Beschreibung(), satz, Satz_leeren, einfuegetext, QStringLiteral("A"),
                                   QStringLiteral("Der Abfüllplatz hat keine freie Medium-Nummer"), Name, true, Tabellenjobs::Schreibfehlerform::Tabelle_Zahl);
}

bool Satz_einfuegen(const Satz_Medien& satz)
{
    if (einfuegetext(satz) && SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(Name, true);
    return false;
}

int Satz_aendern(const Satz_Medien& satz)
{
    SQL_Text = QStringLiteral("UPDATE ") + Name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(Beschreibung(), Felder(satz), {QStringLiteral("MedienInhalt"), QStringLiteral("WGK")})
               + medium(satz);
    SQL_protokollieren();
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n < 0) DB_Fehler_zaehlen(1);
    return n;
}

int Satz_loeschen(const Satz_Medien& satz)
{
    return Anlagenjobs::Kind_loeschen(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr, satz.MedienNr, Wort, QStringLiteral("Medium"));
}

int Medien_loeschen(const Satz_Medien& satz) { return Anlagenjobs::Kinder_loeschen(Beschreibung(), satz.AZ, satz.Nr, satz.MediumNr, Wort); }

int Vorgang_loeschen(const Satz_Medien& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

} // namespace AbfuellplatzMedien
