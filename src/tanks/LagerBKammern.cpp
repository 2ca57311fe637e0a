// Table LagerBKammern: declaration, record jobs and the text file.
#include "tanks/LagerBKammern.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Anlagentabelle.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "tanks/Volumen.h"

namespace LagerBKammern {

using namespace Datenbank;
using Tabellentext::Art;

namespace {

const QString Name = QStringLiteral("LagerBKammern");
// The protocol spells the table so in its write failures.
const QString Protokollname = QStringLiteral("LagerbKammern");

enum Pos { P_AZ = 0, P_Nr = 1, P_Anlageart = 2, P_MediumNr = 3, P_MedienNr = 4, P_Rauminhalt = 6, P_NennVolumen = 12 };

// The record's values as the statements write the columns spalten: both volumes must be numbers
// (blank is 0); the nominal volume, a text column, goes in the database's own number form.
// nullopt (with the failure in the collector) when a volume written is no number; a column the
// write leaves as stored is not looked at.
std::optional<QStringList> schreibfelder(const Satz_LagerBKammern& satz, const QStringList& spalten)
{
    QStringList f = Felder(satz);
    if (!Volumen::Pruefen(QStringLiteral("Rauminhalt"), satz.Rauminhalt, spalten)) return std::nullopt;
    if (!spalten.contains(QStringLiteral("NennVolumen"))) return f;
    const auto nenn = Volumen::Speichertext(satz.NennVolumen);
    if (!nenn) {
        Volumen::Fehler_merken(QStringLiteral("NennVolumen"), satz.NennVolumen);
        return std::nullopt;
    }
    f[P_NennVolumen] = *nenn;
    return f;
}

// Every column but the key: what a change writes when it is not told which.
QStringList ohne_schluessel()
{
    QStringList spalten;
    const auto& t = Beschreibung();
    for (size_t i = P_MedienNr + 1; i < t.spalten.size(); ++i) spalten << t.spalten[i].name;
    return spalten;
}

// The INSERT of the record into SQL_Text (protocolled); false (nothing to run) when a volume is refused.
bool einfuegetext(const Satz_LagerBKammern& satz)
{
    const auto felder = schreibfelder(satz, ohne_schluessel());
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), felder.value_or(Felder(satz)));
    SQL_protokollieren();
    return felder.has_value();
}

// The import's nominal volume in the database's own number form; a text that is no number
// stays as the file has it (the column is a text column).
bool import_umsetzen(std::vector<QVariant>& werte)
{
    QVariant& nenn = werte[P_NennVolumen];
    const QString text = nenn.toString();
    if (const auto z = Volumen::Speicher_lesen(text); z && !text.trimmed().isEmpty())
        nenn = Volumen::Speicherform(*z);
    return true;
}

// The table's declaration and the record's members beside its columns.
const Anlagentabelle::Kindliste<Satz_LagerBKammern>& spaltenliste()
{
    static const auto l = [] {
        using namespace Tabellentext;
        using S = Satz_LagerBKammern;
        Anlagentabelle::Kindliste<S> l(Name, QStringLiteral("L"), QStringLiteral("Lagerbehälter"), QStringLiteral("Kammer"),
                                       QStringLiteral("Der Lagerbehälter hat keine freie Kammer-Nummer"));
        l.protokollname = Protokollname;
        l.form = Tabellenjobs::Schreibfehlerform::Zahl_Tabelle;
        l.einfuegetext = einfuegetext;
        // The chambers are looked up by their tank's key; without an index each look-up reads the table.
        l.indizes = {QStringLiteral("CREATE  INDEX LagerBKammernI1 ON LagerBKammern(AZ,NR,MediumNr,MedienNr) ")};
        Tabelle& b = l.tabelle;
        b.ordnung = QStringLiteral("MediumNr");
        Satzfelder::Kindkopf(l);
        l(Textspalte("MedienInhalt", 50), &S::MedienInhalt)(Spalte{QStringLiteral("Rauminhalt"), Art::Gleitkomma, 0}, &S::Rauminhalt);
        l(Textspalte("WGK", 25), &S::WGK)(Zahlspalte16("Batterie", true), &S::Batterie)(Textspalte("AnzVolumen", 10), &S::AnzVolumen);
        l(Textspalte("Volumen", 10), &S::Volumen)(Textspalte("GesVolumen", 10), &S::GesVolumen);
        l(Textspalte("NennVolumen", 10), &S::NennVolumen)(Textspalte("Stufe", 10), &S::Stufe);
        b.vor_einfuegen = import_umsetzen;
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Protokollname, false, Tabellenjobs::Schreibfehlerform::Zahl_Tabelle);
        return l;
    }();
    return l;
}
} // namespace

KINDTABELLE_JOBS(Satz_LagerBKammern, spaltenliste)

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

bool Satz_lesen(Satz_LagerBKammern& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto felder = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!felder) return false;
    Satz_fuellen(satz, *felder);
    // The nominal volume as the page shows it, whatever form the database stored it in.
    satz.NennVolumen = rs.ist_null(P_NennVolumen) ? QStringLiteral("0") : Volumen::aus_Textspalte(rs.wert(P_NennVolumen));
    return true;
}

bool Satz_einfuegen(Satz_LagerBKammern& satz) { return spaltenliste().einfuegen(satz); }

int Satz_aendern(const Satz_LagerBKammern& satz) { return Satz_aendern(satz, ohne_schluessel()); }

int Satz_aendern(const Satz_LagerBKammern& satz, const QStringList& spalten)
{
    const auto felder = schreibfelder(satz, spalten);
    if (!felder) {
        DB_Fehler_zaehlen(1);
        return -1;
    }
    const auto& t = Beschreibung();
    SQL_Text = QStringLiteral("UPDATE ") + Name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(t, *felder, Anlagenjobs::Zu_schreiben(spalten, QStringLiteral("MedienNr")))
               + Anlagenjobs::Kind(t, satz.AZ, satz.Nr, satz.MediumNr, satz.MedienNr);
    SQL_protokollieren();
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n == 0)
        Tabellenjobs::Fehler_merken(QStringLiteral("Kammer ") + QString::number(satz.MedienNr) + QStringLiteral(" des Lagerbehälters ")
                                    + QString::number(satz.MediumNr) + QStringLiteral(" ist nicht gespeichert; nichts wurde geändert"));
    if (n <= 0) DB_Fehler_zaehlen(1);
    return n;
}

} // namespace LagerBKammern
