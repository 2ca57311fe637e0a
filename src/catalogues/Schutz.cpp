// Table Schutzvorkehrungen: declaration, built-in rows, record jobs, the list reader and the
// text file.
#include "catalogues/Schutz.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"

#include <QStringList>
#include <array>
#include <optional>

namespace Schutz {

using namespace Datenbank;
using Tabellentext::Art;

namespace {

const QString Name = QStringLiteral("Schutzvorkehrungen");

// Their numbers are fixed: the conversions of the installation tables write them into lists.
constexpr std::array<const char*, 10> Standardtexte = {
    "Leckanzeiger",
    "Leckschutzauskleidung",
    "Kathodenschutz",
    "Kunststoffbeschichtung",
    "Überfüllsicherung",
    "Gasrückführung",
    "Schutzrohr",
    "Saugleitung",
    "dichter Kanal",
    "Lösbare Verbindungen und Armaturen in Kontrollschacht angeordnet",
};

QStringList felder(const Satz_Schutz_Stoffe& s) { return {QString::number(s.Nr), s.Text}; }

// The next number, MAX + 1; the record holds 16-bit numbers. nullopt with the failure in the
// collector when the query failed or no number is left.
std::optional<int16_t> naechste_nummer()
{
    auto n = Tabellenjobs::Naechste_Nummer(Name, QStringLiteral("Nr"));
    if (!n) return std::nullopt;
    // A deleted measure may still be named by installations: its number stays taken.
    const auto benannt = Hoechste_verwendete_Nummer();
    if (!benannt) return std::nullopt;
    if (*benannt >= *n) n = *benannt + 1;
    if (*n > INT16_MAX) {
        Tabellenjobs::Fehler_merken(QStringLiteral("Die Tabelle ") + Name + QStringLiteral(" hat keine freie Nummer"));
        return std::nullopt;
    }
    return static_cast<int16_t>(*n);
}

bool import_nummerieren(std::vector<QVariant>& werte)
{
    const qlonglong nr = werte[0].toLongLong();
    if (nr >= INT16_MIN && nr <= INT16_MAX && nr != 0) return true;
    if (nr == 0) {
        if (const auto n = naechste_nummer()) {
            werte[0] = static_cast<qlonglong>(*n);
            return true;
        }
    } else {
        Tabellenjobs::Fehler_merken(QStringLiteral("Die Nummer ") + QString::number(nr) + QStringLiteral(" liegt außerhalb des Zahlenbereichs"));
    }
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), werte);
    Tabellenjobs::Schreibfehler(Name, false);
    return false;
}

// The stored list as the IN list of a statement: only the numbers its one reading gives go in.
// nullopt for an empty list or one that cannot be read.
std::optional<QString> in_liste(const QString& liste)
{
    const auto nummern = Tabellentext::Nummernliste_lesen(liste);
    if (!nummern || nummern->empty()) return std::nullopt;
    QStringList zahlen;
    for (const int16_t n : *nummern) zahlen << Literal_Zahl(static_cast<int>(n));
    return zahlen.join(QLatin1Char(','));
}

// One step of a reader over SQL_Text on Recordset_Neben. A row that cannot be copied has been
// named; the list goes on with the next, and the row's stored number is kept for the caller.
void zeile_lesen(Satz_Schutz_Stoffe& satz)
{
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, Satz_lesen, [](const Ergebnismenge& rs) { Unlesbar.push_back(rs.wert(0)); });
}

// The look-ups: the first row of SQL_Text into the record, or the record cleared.
bool nachschlagen(Satz_Schutz_Stoffe& satz)
{
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("Schutz");
        // ";" and line breaks in a text survive the file as codes, so a round trip gives back
        // what was exported.
        b.maskieren = true;
        b.spalten = {Tabellentext::Zahlspalte16("Nr", true), {QStringLiteral("Schutz"), Art::Text, 100}};
        b.vor_einfuegen = import_nummerieren;
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return b;
    }();
    return t;
}

// ---- Administration jobs ----

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Standardsaetze_erstellen()
{
    Tabellenjobs::Standardsaetze_schreiben(
        Name, QStringLiteral("Schutzvorkehrungen erstellen"), static_cast<int>(Standardtexte.size()),
        [](int i) {
            Satz_Schutz_Stoffe satz;
            satz.Nr = static_cast<int16_t>(i + 1);
            satz.Text = QString::fromUtf8(Standardtexte[static_cast<size_t>(i)]);
            Satz_einfuegen(satz);
        },
        QStringLiteral("- Tabelle Schutzvorkehrungen erstellen"), QStringLiteral("+ Tabelle Schutzvorkehrungen erstellt"));
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Schutz_Stoffe& satz) { satz = Satz_Schutz_Stoffe(); }

bool Satz_lesen(Satz_Schutz_Stoffe& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto f = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!f) return false;
    satz.Nr = static_cast<int16_t>(f->at(0).toInt());
    satz.Text = f->at(1).trimmed();
    return true;
}

QString Unlesbar_Text(const QVariant& nr) { return QStringLiteral("Nr. ") + nr.toString() + QStringLiteral(" (nicht lesbar)"); }

void Tabelle_lesen(Satz_Schutz_Stoffe& satz)
{
    if (Zeilen_Zaehler == 1) Unlesbar.clear();
    if (Zeilen_Zaehler == 1) SQL_Text = QStringLiteral("SELECT *  FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  ORDER BY Schutz");
    zeile_lesen(satz);
}

void Tabelle_lesen_Nummern(Satz_Schutz_Stoffe& satz, const QString& liste)
{
    if (Zeilen_Zaehler == 1) {
        Unlesbar.clear();
        const auto nummern = in_liste(liste);
        if (!nummern) {
            // The stored list never enters the statement as it stands; a list that is not
            // numbers fails as the statement would have.
            Daten_Ende = -1;
            Recordset_Neben.schliessen();
            Tabellenjobs::Fehler_merken(QStringLiteral("Die Liste der Schutzvorkehrungen '") + liste.trimmed()
                                        + QStringLiteral("' enthält keine gültigen Nummern"));
            DB_Fehler_zaehlen(1);
            return;
        }
        SQL_Text = QStringLiteral("SELECT *  FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE Nr IN (") + *nummern
                   + QStringLiteral(") ORDER BY Schutz");
    }
    zeile_lesen(satz);
}

bool Satz_einfuegen(Satz_Schutz_Stoffe& satz)
{
    bool ok = false;
    if (satz.Nr == 0) {
        ok = Tabellenjobs::Nummeriert_einfuegen([]() -> std::optional<int32_t> { return naechste_nummer(); },
                                                [&satz](int32_t n) {
                                                    satz.Nr = static_cast<int16_t>(n);
                                                    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), felder(satz));
                                                    return true;
                                                });
    } else {
        SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), felder(satz));
        ok = SQL_ausfuehren();
    }
    if (!ok) Tabellenjobs::Schreibfehler(Name, false);
    return ok;
}

int Satz_aendern(int16_t nr, const QString& text)
{
    SQL_Text = QStringLiteral("UPDATE ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  SET Schutz = ")
               + Tabellenjobs::Literal(Beschreibung().spalten[1], text.trimmed()) + QStringLiteral(" WHERE NR = ")
               + Literal_Zahl(static_cast<int>(nr));
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n < 0) Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    return n;
}

int Satz_loeschen(int16_t nr)
{
    return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(static_cast<int>(nr)));
}

bool Suchen_Schutz(Satz_Schutz_Stoffe& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE UPPER(Schutz) LIKE ")
               + Tabellenjobs::Muster(satz.Text);
    return nachschlagen(satz);
}

bool Satz_suchen_Schutz(Satz_Schutz_Stoffe& satz)
{
    // At the full width: the CHAR column compares without regard to trailing blanks.
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE Schutz = ") + Literal_Text(satz.Text);
    return nachschlagen(satz);
}

} // namespace Schutz
