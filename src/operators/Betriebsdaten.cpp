// Table Betriebsdaten: declaration, record jobs and the text file.
#include "operators/Betriebsdaten.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "database/Anlagenjobs.h"

namespace Betriebsdaten {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

// Describes one database table once, as an ordered column list, and builds every SQL statement and
// the text import and export from that description. A record becomes a value list through Felder
// and returns through Satz_fuellen; both rely on the positions fixed in Beschreibung. The record
// jobs put their statement into the shared SQL_Text and then run it, the two look-ups through
// Recordset_Haupt, so a job replaces the statement the previous one left there. New cases get
// their number from naechste_nummer, whether they come from a window or from the import.
const QString Name = QStringLiteral("Betriebsdaten");

QString zahl(int32_t z) { return QString::number(z); }
// Text that is empty, no number or too large for 32 bits gives 0: "12" gives 12, "3000000000"
// gives 0. For NR, 0 means "no number yet" to Satz_einfuegen.
int32_t zahl(const QString& s) { return s.toInt(); }

// The key as it enters a condition.
QString schluessel(const Satz_Betriebsdaten& satz)
{
    // Position 4 is the AZ column; its description tells Literal how to write the value. The
    // leading blank lets the condition follow a table name or a SET list directly.
    const auto& t = Beschreibung();
    return QStringLiteral(" WHERE AZ = ") + Tabellenjobs::Literal(t.spalten[4], satz.AZ) + QStringLiteral(" AND NR = ")
           + Literal_Zahl(satz.NR);
}

// The next case number of the record's scope: the whole table, or its town while the server
// option says so.
std::optional<int32_t> naechste_nummer(const QString& az)
{
    // The setting is read at each call. With 1 the numbers run separately for each AZ, so two
    // towns may both have a case 7; that is why a case is addressed by AZ and NR together.
    const QString bedingung = Module1::lfdNr_je_Stadt == 1
                                  ? QStringLiteral(" WHERE AZ = ") + Tabellenjobs::Literal(Beschreibung().spalten[4], az)
                                  : QString();
    return Tabellenjobs::Naechste_Nummer(Name, QStringLiteral("Nr"), bedingung);
}

// The import's rows go through the same numbering and failure report as Satz_einfuegen.
bool import_nummerieren(std::vector<QVariant>& werte)
{
    // A number the file brings along is kept; an empty or unreadable one converts to 0 and is
    // replaced. NR and AZ stand at 0 and 4 in the table's order as well as in b.folge.
    if (werte[0].toLongLong() != 0) return true;
    const auto n = naechste_nummer(werte[4].toString());
    if (!n) {
        Tabellenjobs::Schreibfehler(Name, true);
        return false;
    }
    werte[0] = static_cast<qlonglong>(*n);
    return true;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("Nr");
        b.maskieren = true;
        // The positions are a contract: Felder and Satz_fuellen count the same way, b.folge lists
        // these indices, and position 4 is used as AZ throughout. A column inserted in the middle
        // shifts them all, so each of these places must change with it.
        b.spalten = {Tabellentext::Zahlspalte("NR", true),
                     Tabellentext::Zahlspalte("SBNr"),
                     Tabellentext::Textspalte("SB", 50, true),
                     Tabellentext::Textspalte("Amt", 25, true),
                     Tabellentext::Textspalte("AZ", 25, true),
                     Tabellentext::Textspalte("Name", 50, true),
                     Tabellentext::Textspalte("Vorname", 50),
                     Tabellentext::Textspalte("Anrede", 50),
                     Tabellentext::Textspalte("Strasse", 50),
                     Tabellentext::Textspalte("HNr", 10),
                     Tabellentext::Textspalte("PLZ", 5),
                     Tabellentext::Textspalte("Stadt", 25),
                     Tabellentext::Textspalte("Telefon", 25),
                     Tabellentext::Textspalte("Handy", 25),
                     Tabellentext::Textspalte("Fax", 25),
                     Tabellentext::Textspalte("EMail", 50),
                     Tabellentext::Textspalte("AP", 50),
                     Tabellentext::Textspalte("LagerOrt", 25),
                     Tabellentext::Textspalte("LagerStr", 50),
                     Tabellentext::Textspalte("LagerHNr", 10),
                     Tabellentext::Zahlspalte("Rechtswert"),
                     Tabellentext::Zahlspalte("Hochwert"),
                     Tabellentext::Textspalte("Gemarkung", 25),
                     Tabellentext::Zahlspalte("Flur"),
                     Tabellentext::Textspalte("Flurstück", 25),
                     Tabellentext::Textspalte("Wasserschutzgebiet", 50),
                     Tabellentext::Textspalte("Schutzzone", 50),
                     Tabellentext::Spalte{QStringLiteral("Bemerkung"), Art::Memo, 0, false, Lesart::Hochkomma},
                     Tabellentext::Textspalte("Wirtschaftszweig", 50),
                     Tabellentext::Textspalte("Titel", 50),
                     Tabellentext::Textspalte("Zusatz", 100),
                     Tabellentext::Zahlspalte("Überschwemmungsgebiet", false, Lesart::Streng),
                     Tabellentext::Zahlspalte("Risikogebiet", false, Lesart::Streng),
                     Tabellentext::Textspalte("Zuständig", 100)};
        // The record's (and the file's) order: Titel and Zusatz after Anrede.
        b.folge = {0, 1, 2, 3, 4, 5, 6, 7, 29, 30, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 31, 32, 33};
        b.vor_einfuegen = import_nummerieren;
        // Beschreibung is handed over as a function, not called: a call here would re-enter the
        // static that is still being initialised.
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, true);
        return b;
    }();
    return t;
}

QStringList Felder(const Satz_Betriebsdaten& s)
{
    // Follows the table's columns, not the members of the struct: Titel comes after Anrede in the
    // record but stands at position 29 here.
    return {zahl(s.NR),       zahl(s.SBNr),     s.SB,        s.Amt,       s.AZ,       s.Name,
            s.Vorname,        s.Anrede,         s.Strasse,   s.HNr,       s.PLZ,      s.Stadt,
            s.Telefon,        s.Handy,          s.Fax,       s.EMail,     s.AP,       s.LagerOrt,
            s.LagerStr,       s.LagerHNr,       zahl(s.Rechtswert),       zahl(s.Hochwert),
            s.Gemarkung,      zahl(s.Flur),     s.Flurstueck,             s.Wasserschutzgebiet,
            s.Schutzzone,     s.Bemerkung,      s.Wirtschaftszweig,       s.Titel,
            s.Zusatz,         zahl(s.Ueberschwemmungsgebiet),             zahl(s.Risikogebiet),
            s.Zustaendig};
}

QString Spaltenname(const Satzfelder::Feld& f)
{
    // The field list is the one mapping of members to columns: the column is where a value put
    // into the member shows up.
    Satz_Betriebsdaten leer, probe;
    // versatz is a byte offset into Satz_Betriebsdaten; a field taken from another record type
    // would write to the wrong place, as nothing here checks it.
    f.setzen(reinterpret_cast<char*>(&probe) + f.versatz, QStringLiteral("1"));
    const QStringList a = Felder(leer), b = Felder(probe);
    // Both records start out equal, so the first difference marks the column. For the member Titel
    // the lists differ at index 29, which gives "Titel". This also finds columns spelt unlike
    // their member, such as Flurstück for Flurstueck.
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return Beschreibung().spalten[static_cast<size_t>(i)].name;
    return {};
}

void Satz_fuellen(Satz_Betriebsdaten& s, const QStringList& f)
{
    // value() gives an empty text beyond the end of the list, so a short list leaves the remaining
    // texts empty and the numbers 0 instead of failing.
    s.NR = zahl(f.value(0));
    s.SBNr = zahl(f.value(1));
    s.SB = f.value(2);
    s.Amt = f.value(3);
    s.AZ = f.value(4);
    s.Name = f.value(5);
    s.Vorname = f.value(6);
    s.Anrede = f.value(7);
    s.Strasse = f.value(8);
    s.HNr = f.value(9);
    s.PLZ = f.value(10);
    s.Stadt = f.value(11);
    s.Telefon = f.value(12);
    s.Handy = f.value(13);
    s.Fax = f.value(14);
    s.EMail = f.value(15);
    s.AP = f.value(16);
    s.LagerOrt = f.value(17);
    s.LagerStr = f.value(18);
    s.LagerHNr = f.value(19);
    s.Rechtswert = zahl(f.value(20));
    s.Hochwert = zahl(f.value(21));
    s.Gemarkung = f.value(22);
    s.Flur = zahl(f.value(23));
    s.Flurstueck = f.value(24);
    s.Wasserschutzgebiet = f.value(25);
    s.Schutzzone = f.value(26);
    s.Bemerkung = f.value(27);
    s.Wirtschaftszweig = f.value(28);
    s.Titel = f.value(29);
    s.Zusatz = f.value(30);
    s.Ueberschwemmungsgebiet = zahl(f.value(31));
    s.Risikogebiet = zahl(f.value(32));
    s.Zustaendig = f.value(33);
}

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    // The second index holds every column of the case list in the list's order, so the list
    // walks it alone instead of fetching each case from all over the table.
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  UNIQUE  INDEX BetriebsdatenI1 ON Betriebsdaten(AZ,NR) "),
                                             QStringLiteral("CREATE  INDEX BetriebsdatenI2 ON Betriebsdaten(AZ,NR,Name,LagerOrt,LagerStr,LagerHNr) ")});
}

void Tabelle_exportieren()
{
    Tabellentext::Exportieren(Beschreibung());
}

void Tabelle_importieren()
{
    Tabellentext::Importieren(Beschreibung());
}

// ---- Record jobs ----

void Satz_leeren(Satz_Betriebsdaten& satz) { satz = Satz_Betriebsdaten(); }

bool Satz_lesen(Satz_Betriebsdaten& satz, const Ergebnismenge& rs)
{
    // Cleared before reading, so that a failed row copy leaves an empty record and not the
    // previous case.
    Satz_leeren(satz);
    const auto felder = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!felder) return false;
    Satz_fuellen(satz, *felder);
    // The operator's town without leading blanks.
    const QString stadt = satz.Stadt;
    // Counts the leading blanks: "  Ort" gives 2 and keeps "Ort". A town of blanks alone runs to
    // the end and becomes empty.
    qsizetype i = 0;
    while (i < stadt.size() && stadt.at(i) == QLatin1Char(' ')) ++i;
    satz.Stadt = stadt.mid(i);
    return true;
}

bool Satz_suchen(Satz_Betriebsdaten& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + schluessel(satz);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

// True says only that the query ran; whether the case exists is told by Daten_Ende. The result set
// is closed here because no row is read from it.
bool Satz_vorhanden(const Satz_Betriebsdaten& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + schluessel(satz);
    if (!Tabellenjobs::Nachschlagen(Recordset_Haupt)) return false;
    Recordset_Haupt.schliessen();
    return true;
}

bool Satz_einfuegen(Satz_Betriebsdaten& satz)
{
    bool ok = false;
    if (satz.NR == 0) {
        // Two clerks saving new cases at once never get the same number.
        ok = Tabellenjobs::Nummeriert_einfuegen([&satz] { return naechste_nummer(satz.AZ); },
                                                [&satz](int32_t n) {
                                                    // The number has to be in the record before the
                                                    // statement is built, since Felder reads it from
                                                    // there. The capture by reference also hands it to
                                                    // the caller.
                                                    satz.NR = n;
                                                    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
                                                    return true;
                                                });
    } else {
        SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
        ok = SQL_ausfuehren();
    }
    if (!ok) Tabellenjobs::Schreibfehler(Name, true);
    return ok;
}

int Satz_aendern(Satz_Betriebsdaten& satz)
{
    QStringList spalten;
    // NR and AZ are left out because the WHERE condition finds the row by them; the other 32
    // columns are written.
    for (const auto& s : Beschreibung().spalten)
        if (s.name != QLatin1String("NR") && s.name != QLatin1String("AZ")) spalten << s.name;
    return Satz_aendern(satz, spalten);
}

int Satz_aendern(Satz_Betriebsdaten& satz, const QStringList& spalten)
{
    QWidget* vorgaenge = Fensterfelder::Vorgaenge();
    // Must come before Felder below, which picks up the new remark. The record's remark is
    // replaced even when Bemerkung is not among the named columns; it is then simply not written.
    satz.Bemerkung = Fensterfelder::Bemerkung(vorgaenge, QStringLiteral("Text1"), 15, satz.Bemerkung);

    const auto& t = Beschreibung();
    SQL_Text = QStringLiteral("UPDATE ") + Name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(t, Felder(satz), Anlagenjobs::Zu_schreiben(spalten, QStringLiteral("NR"))) + schluessel(satz);
    // Rows changed: 0 means no row has this AZ and NR, a negative value that the statement failed.
    // Both raise the error counter below, but only 0 needs the message composed here.
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    // A case that is not stored is not saved: the caller must not report it so.
    if (n == 0)
        Tabellenjobs::Fehler_merken(QStringLiteral("Der Vorgang ") + satz.AZ.getrimmt() + QStringLiteral(" / ") + zahl(satz.NR)
                                    + QStringLiteral(" ist nicht gespeichert; nichts wurde geändert"));
    if (n <= 0) DB_Fehler_zaehlen(1);
    return n;
}

int Satz_loeschen(const Satz_Betriebsdaten& satz)
{
    // The condition is spelt out because Loeschen takes it without the WHERE that schluessel puts
    // in front. NR alone would also hit other towns' cases while numbers are counted per AZ.
    return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(satz.NR) + QStringLiteral(" AND AZ = ")
                                            + Tabellenjobs::Literal(Beschreibung().spalten[4], satz.AZ));
}

} // namespace Betriebsdaten
