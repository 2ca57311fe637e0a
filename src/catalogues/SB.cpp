/*
 * Keeps the rows of the table SB, from creating, converting and importing them to listing, finding
 * and editing them. Spalten() holds one description, built at first use, from which the text file,
 * the row copy, the insert and the change statement take their columns. The lookups and the insert
 * put their statement into the shared SQL_Text and run it at once, so no other job may come
 * between the two steps. A clerk's Nr has 16 bits but arrives in wider types, so new numbers are
 * checked before they are narrowed.
 */
#include "catalogues/SB.h"
#include "catalogues/Katalog.h"
#include "catalogues/SB_Spalten.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"

namespace SB {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Name = QStringLiteral("SB");

bool nummer16(qlonglong n) { return n >= INT16_MIN && n <= INT16_MAX; }

// The row's running number becomes the clerk's Nr; as it is not 0, Satz_einfuegen keeps it. Row
// 32768 no longer fits and ends as Fehler with the overflow noted.
Zeilenergebnis alte_zeile(const Ergebnismenge_Alt& rs, int32_t zaehler)
{
    Satz_SB satz;
    if (!nummer16(zaehler)) {
        Module1::Fehler_merken(QStringLiteral("Überlauf"));
        return Zeilenergebnis::Fehler;
    }
    satz.Nr = static_cast<int16_t>(zaehler);
    // A field that yields no text leaves the record's member blank.
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.Name = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 1)) satz.Amt = *t;
    return Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace

const Katalog::Satzkatalog<Satz_SB>& Spalten()
{
    static const Katalog::Satzkatalog<Satz_SB> k = [] {
        using namespace Tabellentext;
        using S = Satz_SB;
        Katalog::Satzkatalog<S> k;
        Tabelle& b = k.liste.tabelle;
        // Beschreibung is handed over as a function, not called: a call here would enter Spalten()
        // again while its static is still being built.
        b = Katalog::Tabelle_beschreiben(Name, QStringLiteral("Nr"), true, Beschreibung);
        b.titel = QStringLiteral("Sachbearbeiter");
        b.importwort = b.titel;
        // Clerk numbers are 16-bit: the file's line numbered beyond that is refused with the
        // table kept; a number the import gives itself beyond it is reported and left out.
        b.vor_einfuegen = [nummerieren = Tabellenjobs::Import_nummerieren(Name)](std::vector<QVariant>& werte) {
            // Numbering comes first, so a line with Nr 0 is checked with its final number: 32767
            // passes, 32768 is refused.
            if (!nummerieren(werte)) return false;
            if (nummer16(werte[0].toLongLong())) return true;
            Module1::Fehler_merken(QStringLiteral("Überlauf: Nr ") + werte[0].toString());
            SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), werte);
            Tabellenjobs::Schreibfehler(Name, false);
            return false;
        };
        // The order of the columns counts: the import hook takes werte[0] for Nr, and
        // Satz_suchen_Name takes spalten[2] for Name.
        k.liste(Zahlspalte16("Nr", true), &S::Nr)(Textspalte("Anrede", 25, true), &S::Anrede)(Textspalte("Name", 25, true), &S::Name);
        k.liste(Textspalte("Vorname", 25, true), &S::Vorname)(Textspalte("Amt", 25, true), &S::Amt)(Textspalte("Zimmer", 25, true), &S::Zimmer);
        k.liste(Textspalte("Telefon", 25), &S::Telefon)(Textspalte("Telefax", 25), &S::Telefax)(Textspalte("EMail", 50), &S::EMail);
        const auto spalte = [](const char* name, const char* kopf, int breite) {
            return Katalog::Listenspalte{QString::fromUtf8(name), QString::fromUtf8(kopf), breite, 25};
        };
        // The position here is the column in the window, after Nr in column 0. Auswahl_SB reads
        // the name from column 2 and the office from column 4, so a new order must be followed
        // there.
        k.editor = {spalte("Anrede", "Anrede", 13), spalte("Name", "Name", 13),       spalte("Vorname", "Vorname", 13),
                    spalte("Amt", "Amt", 9),        spalte("Zimmer", "Zimmer", 9),    spalte("Telefon", "Telefon", 10),
                    spalte("Telefax", "Telefax", 10), spalte("EMail", "E-Mail", 20)};
        // EMail must stay last for back() to meet it; its member holds 50 characters, the others
        // 25.
        k.editor.back().laenge = 50;
        return k;
    }();
    return k;
}

const Tabellentext::Tabelle& Beschreibung() { return Spalten().tabelle(); }

void Tabelle_erstellen()
{
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX SBI1 ON SB(NR) ")}, QStringLiteral("Ämter"));
}

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Sachbearbeiter konvertieren"), Name, QStringLiteral("tblBetriebsdaten"),
                                QStringLiteral("SELECT DISTINCT txtSachbearbeiter,txtAmt FROM tblBetriebsdaten"), alte_zeile});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

void Tabelle_lesen(Satz_SB& satz)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" ORDER BY Name,Vorname");
    // A row that cannot be read has been named; the list goes on with the next.
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, Satz_lesen);
}

void Satz_leeren(Satz_SB& satz) { satz = Satz_SB(); }

bool Satz_lesen(Satz_SB& satz, const Ergebnismenge& rs)
{
    return Spalten().kopieren(satz, rs);
}

bool Satz_suchen(Satz_SB& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE Nr = ") + Literal_Zahl(satz.Nr);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_suchen_Name(Satz_SB& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE Name = ")
               + Tabellenjobs::Literal(Beschreibung().spalten[2], satz.Name);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Suchen_Name(Satz_SB& satz)
{
    // The copy below reads by position, so NAME has to stay column 0 and AMT column 1.
    SQL_Text = QStringLiteral("SELECT NAME,AMT FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE UPPER(NAME) LIKE ")
               + Katalog::Suchmuster(satz.Name);
    // Only name and office come back: the rest of the record stays as the caller left it.
    const auto kopie = [](Satz_SB& s, const Ergebnismenge& rs) {
        s.Name = rs.text(0);
        s.Amt = rs.text(1);
        return true;
    };
    // The plus sign turns the lambda into a plain function pointer, the same kind of argument as
    // Satz_lesen.
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, +kopie);
}

bool Satz_einfuegen(Satz_SB& satz)
{
    // Held in 32 bits so that a number too large is still seen as such: after 32767 comes 32768,
    // which a 16-bit value would turn into -32768.
    int32_t nr = satz.Nr;
    if (nr == 0) {
        const auto n = Tabellenjobs::Naechste_Nummer(Name, QStringLiteral("Nr"));
        if (n && !nummer16(*n)) Module1::Fehler_merken(QStringLiteral("Überlauf"));
        // Both failures end here with the record's Nr still 0; only the overflow has added its own
        // message before.
        if (!n || !nummer16(*n)) {
            Tabellenjobs::Schreibfehler(Name, false);
            return false;
        }
        nr = *n;
    }
    // The number must be in the record before felder(satz) reads the values. It stays there even
    // when the insert fails.
    satz.Nr = static_cast<int16_t>(nr);
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Spalten().felder(satz));
    if (SQL_ausfuehren()) return true;
    Tabellenjobs::Schreibfehler(Name, false);
    return false;
}

int Satz_aendern(const Satz_SB& satz) { return Spalten().aendern(satz); }

// The number goes into the condition at full width, so one beyond 16 bits is not cut down to
// another clerk's.
int Satz_loeschen(int32_t nr) { return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(nr)); }

} // namespace SB
