/*
 * Turns the criteria of a Satz_Statistik into SQL conditions for one installation kind, and runs
 * the counts by kind, town or year. Bedingung_erstellen fills a Bedingung with the conditions, the
 * header lines, the joins needed and the columns whose stored values must be readable. Anzahl_Text
 * wraps that into the counting statement, and Zaehlen runs it kind by kind, names unreadable rows
 * and passes each group to Anzahl_drucken. The path is steered by shared state: Statistik_Anzeige
 * and Statistik_Gruppierung must be set before conditions are built, because the joins depend on
 * them. Statistik_Summe and Ausgabe_Zeile carry the running total and the next report line.
 */
#include "statistics/Statistik_Modul.h"
#include "database/Anzahl.h"

#include "catalogues/Staedte.h"
#include "database/Datenbank.h"
#include "database/Datum_im_Index.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "inspections/Ueberpruefung.h"
#include "operators/Betriebsdaten.h"
#include "frame/Module1.h"
#include "statistics/Statistik_Werte.h"
#include "tanks/Volumen.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace Statistik {

using Anlagearten::Art;
using Datenbank::Literal_Text;
using Datenbank::Literal_Zahl;
namespace Tabellentext = Datenbank::Tabellentext;
using Tabellentext::Vergleich;

void Satz_leeren(Satz_Statistik& satz)
{
    satz = Satz_Statistik{};
}

// The year criterion and the grouping by year both go through this expression, so a date falls
// into the same year in the filter and in the groups.
QString Jahr_Ausdruck(const QString& tabelle) { return Datenbank::Tabellentext::Datum_Jahr_Ausdruck(tabelle + QStringLiteral(".AufstellungDat")); }

namespace {

// Builds the condition list; the first condition is introduced by " WHERE ".
class Bauer {
public:
    // Keeps a reference and writes straight into the caller's Bedingung, which must outlive the
    // builder. Conditions, header lines and the first error all collect there.
    Bauer(Bedingung& b) : b_(b) {}
    // The condition is appended as it stands, without brackets: one that contains OR must bring
    // its own, or the ANDs around it would bind first.
    void und(const QString& c)
    {
        b_.sql += b_.sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        b_.sql += c;
    }
    // Header lines appear in the report in the order of these calls. The trim takes off the
    // leading blank with which the range texts begin.
    void zeile(const QString& label, const QString& wert = QString()) { b_.kopf.push_back({label, wert.trimmed()}); }
    // A typed date; nullopt (and the error) when it is none.
    std::optional<QDate> datum(const QString& typed, const QString& feld)
    {
        // A bad date does not stop the building: the caller leaves out its condition, and the
        // recorded error makes Bedingung_erstellen return false at the end.
        const auto d = Ueberpruefung::Datum_lesen(typed);
        if (!d || !d->isValid()) {
            fehler(QStringLiteral("Das Datum \"") + typed + QStringLiteral("\" (") + feld + QStringLiteral(") ist ungültig !"));
            return std::nullopt;
        }
        return d;
    }
    std::optional<int> jahr(const QString& typed, const QString& feld)
    {
        bool ok = false;
        // The last four characters count, so a full date serves as well as a year: "01.05.1998"
        // gives 1998. "98" fails on its length, and "0998" fails because 998 is below 1000.
        const QString t = typed.trimmed().right(4);
        const int j = t.toInt(&ok);
        if (!ok || t.size() != 4 || j < 1000) {
            fehler(QStringLiteral("Das Jahr \"") + typed + QStringLiteral("\" (") + feld + QStringLiteral(") ist ungültig !"));
            return std::nullopt;
        }
        return j;
    }
    std::optional<double> zahl(const QString& typed, const QString& feld)
    {
        // In the German form the clerk types ("2.000" is two thousand, "1.000,5" and "2,5" carry
        // a decimal comma); a decimal point is read where the German form cannot be ("2.5").
        const auto d = Volumen::Anzeige_lesen(typed);
        // Zero is accepted, a negative value is refused like a text that is no number.
        if (!d || *d < 0) {
            fehler(QStringLiteral("Der Wert \"") + typed + QStringLiteral("\" (") + feld + QStringLiteral(") ist keine Zahl !"));
            return std::nullopt;
        }
        return d;
    }
    void fehler(const QString& f)
    {
        // The first error stays. Later ones are dropped, so the clerk is told of the field that
        // was checked first.
        if (b_.fehler.isEmpty()) b_.fehler = f;
    }
    // The " von … bis …" range of a header line and its conditions on a date column, as the
    // one reading reads the column (no date is earlier than every date); the to-date of a range
    // on a column where no date stands for none also excludes no date. tabelle: the column's
    // table where the column has an index of its own, which then serves the range.
    void bereich(const QString& spalte, const QString& von, const QString& bis, bool leer_ausschliessen, QString& wert,
                 const QString& tabelle = QString())
    {
        // The column's name doubles as the field name in the error message. The header text is
        // extended even when the date is bad, which does no harm to the report since such a run is
        // refused.
        if (!von.isEmpty()) {
            if (auto d = datum(von, spalte)) und(Tabellentext::Datum_Bedingung(tabelle, spalte, Vergleich::Ab, *d));
            wert += QStringLiteral(" von ") + von;
        }
        if (!bis.isEmpty()) {
            if (auto d = datum(bis, spalte)) {
                // A from-date needs no such condition: no date lies below it and is cut off
                // already.
                if (leer_ausschliessen) und(Tabellentext::Datum_gesetzt_Bedingung(spalte));
                und(Tabellentext::Datum_Bedingung(tabelle, spalte, Vergleich::Bis, *d));
            }
            wert += QStringLiteral(" bis ") + bis;
        }
    }

private:
    Bedingung& b_;
};

// "alle" stands for any non-blank value of the column.
QString gleich_oder_alle(const QString& spalte, const QString& v)
{
    return v == QLatin1String("alle") ? spalte + QStringLiteral(" > ' '") : spalte + QStringLiteral(" = ") + Literal_Text(v);
}

// The table a statement's "<table>.<column>" names for the kind; nullptr for an alias.
const Datenbank::Tabellentext::Tabelle* tabelle_von(const Art& art, const QString& name)
{
    // Names are compared without the database prefix, as the conditions write their columns. The
    // order of the tests does not matter, but a table that joins the statement needs an entry
    // here, or its columns would go unchecked.
    if (name == art.tabelle) return &art.beschreibung();
    if (art.kindbeschreibung && name == art.kindtabelle) return &art.kindbeschreibung();
    if (name == QLatin1String("Betriebsdaten")) return &Betriebsdaten::Beschreibung();
    if (name == QStringLiteral("Überprüfung")) return &Ueberpruefung::Beschreibung();
    return nullptr;
}

// Adds a number or date column of t to what the statement reads, the keys it joins by
// included: they are compared as stored, so a row whose key cannot be read would drop out of
// the join without a word; it is kept out and named instead.
void lesen_dazu(Bedingung& b, const Datenbank::Tabellentext::Tabelle* t, const QString& name)
{
    using Datenbank::Tabellentext::Art;
    const Datenbank::Tabellentext::Spalte* s = t ? Datenbank::Tabellentext::Spalte_zu(*t, name) : nullptr;
    // Plain text and memo columns need no check, since any stored text can be read; a text that
    // holds a list of numbers does. Unknown tables and columns are passed over here too.
    if (!s || ((s->art == Art::Text || s->art == Art::Memo) && !s->nummernliste)) return;
    // Tables are recognised by the address of their description, so each description must be one
    // lasting object and not a copy.
    auto l = std::find_if(b.lesen.begin(), b.lesen.end(), [&](const auto& e) { return e.first == t; });
    if (l == b.lesen.end()) l = b.lesen.insert(b.lesen.end(), {t, {}});
    if (!l->second.contains(s->name)) l->second << s->name;
}

// Keeps the rows whose value in a column of b.lesen cannot be read out of the statement. Another
// table's keys are only ever equal to the installation's own or to a number: the installation's
// check keeps out the rows on both sides (an unreadable key equals no readable one), so a joined
// row pays for one check, not one per table.
void lesbar_machen(Bedingung& b, const Art& art)
{
    for (const auto& [t, spalten] : b.lesen) {
        QStringList pruefen = spalten;
        // Example: for an inspection joined by Nr, AZ, Anlageart and MedienNr and filtered by
        // PrüfungDat, the number keys leave the list and the date stays to be checked.
        if (t != &art.beschreibung())
            pruefen.removeIf([](const QString& s) {
                return s.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0 || s == QLatin1String("MediumNr") || s == QLatin1String("MedienNr");
            });
        // An empty answer means that nothing in this table has to be checked; appending it would
        // leave an AND without a condition.
        const QString l = Tabellenjobs::Lesbar(*t, pruefen, t->name + QLatin1Char('.'));
        if (l.isEmpty()) continue;
        b.sql += b.sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        b.sql += l;
    }
}

} // namespace

// Reports the rows that the statement of this kind keeps out as unreadable, and returns how many
// were named. genannt has to live for the whole run and start empty: a table shared by several
// kinds, such as Betriebsdaten, is then named once and not once per kind.
int Unlesbare_nennen(const Art& art, const Bedingung& b, std::vector<const Datenbank::Tabellentext::Tabelle*>& genannt)
{
    int n = 0;
    // Works on a copy, because the columns of b.nennen are merged in for naming alone and must not
    // count as checked by the statement.
    auto lesen = b.lesen;
    for (const auto& [t, spalten] : b.nennen) {
        auto l = std::find_if(lesen.begin(), lesen.end(), [&](const auto& e) { return e.first == t; });
        if (l == lesen.end()) l = lesen.insert(lesen.end(), {t, {}});
        for (const QString& s : spalten)
            if (!l->second.contains(s)) l->second << s;
    }
    for (const auto& [t, spalten] : lesen) {
        // Inspections of all kinds share one table, but each pass names just those of its own
        // kind. The table therefore never enters genannt, or the inspections of the second kind
        // would go unreported.
        const bool pruefungen = t == &Ueberpruefung::Beschreibung();
        if (!pruefungen && std::find(genannt.begin(), genannt.end(), t) != genannt.end()) continue;
        if (!pruefungen) genannt.push_back(t);
        const int k = Tabellenjobs::Unlesbare_nennen(
            *t, spalten, pruefungen ? QStringLiteral(" AND Anlageart = ") + Literal_Text(QString(art.buchstabe)) : QString());
        // A negative result is a failed query: it is counted as a database error and kept out of
        // the sum.
        if (k < 0) Datenbank::DB_Fehler_zaehlen(1);
        else n += k;
    }
    return n;
}

// Builds the conditions and header lines of one kind into b, whose former content is discarded.
// Criteria that are empty or zero add nothing. Returns false with b.fehler set when a typed value
// cannot be read; b.sql is then incomplete and must not be run. Statistik_Anzeige and
// Statistik_Gruppierung are read here, so they must already hold the values of the run.
bool Bedingung_erstellen(const Satz_Statistik& s, const Art& art, Bedingung& b)
{
    b = Bedingung{};
    Bauer c(b);
    const QString T = Datenbank::DB_Praefix + art.tabelle;
    // Columns carry the bare table name, and the prefix belongs to the FROM list alone. The scan
    // at the end of this method relies on that to find each column's table.
    const QString t = art.tabelle + QLatin1Char('.');
    const QString M = art.kindtabelle;
    const QString m = M + QLatin1Char('.');
    const QString bd = QStringLiteral("Betriebsdaten.");
    const QString up = QStringLiteral("Überprüfung.");
    const QChar k = art.buchstabe;
    // A kind without a chamber or media table ignores the media grouping, as there is nothing to
    // join.
    const bool medien = s.Gruppierung_Medien == 1 && !M.isEmpty();

    // Which joins the criteria need, recomputed for every statement.
    b.mit_betriebsdaten = Statistik_Anzeige != 0 || Statistik_Gruppierung == 0 || !s.AZ.isEmpty() || s.Nr > 0 || !s.SB.isEmpty()
                          || !s.LagerOrt.isEmpty() || !s.LagerStr.isEmpty() || !s.Wirtschaftszweig.isEmpty()
                          || !s.Wasserschutzgebiet.isEmpty() || s.Ueberschwemmungsgebiet > 0 || s.Risikogebiet > 0
                          || !s.Schutzzone.isEmpty() || !s.Zustaendig.isEmpty();
    // This follow-up type stands for the inspections themselves: it forces their join and turns
    // the follow-up range into one on the next inspection date.
    const bool regelmaessig = s.WiedervorlageTyp == QStringLiteral("Regelmäßige Überprüfungen");
    // Each criterion below that names a column of Betriebsdaten or Überprüfung needs its test in
    // these two flags. Without it the statement would use a table that its FROM list lacks. The
    // "Prüfdatum leer" type is no exception, as it brings its own subquery.
    b.mit_ueberpruefung = regelmaessig || !s.Pruefer.isEmpty() || !s.Maengelzuordnung.isEmpty() || s.Mit_PruefungDat
                          || !s.PruefungDat_von.isEmpty() || !s.PruefungDat_bis.isEmpty() || s.Mit_NaechstePruefungDat
                          || !s.NaechstePruefungDat_von.isEmpty() || !s.NaechstePruefungDat_bis.isEmpty();

    // The chamber's own number is not part of the join, so an installation with three chambers
    // yields three joined rows.
    if (medien) {
        c.und(t + QStringLiteral("Nr = ") + m + QStringLiteral("Nr"));
        c.und(t + QStringLiteral("AZ = ") + m + QStringLiteral("AZ"));
        c.und(t + QStringLiteral("MediumNr = ") + m + QStringLiteral("MediumNr"));
    }
    // An inner join: an installation without a matching row in Betriebsdaten drops out of the
    // result.
    if (b.mit_betriebsdaten) {
        c.und(bd + QStringLiteral("Nr = ") + t + QStringLiteral("Nr"));
        c.und(bd + QStringLiteral("AZ = ") + t + QStringLiteral("AZ"));
    }
    if (b.mit_ueberpruefung) {
        c.und(up + QStringLiteral("Nr = ") + t + QStringLiteral("Nr"));
        c.und(up + QStringLiteral("AZ = ") + t + QStringLiteral("AZ"));
        c.und(up + QStringLiteral("Anlageart = ") + t + QStringLiteral("Anlageart"));
        // The names cross over: MedienNr of an inspection holds the installation's MediumNr, not
        // the number of a chamber. Anlageart is needed as well, because the inspections of all
        // kinds lie in one table.
        c.und(up + QStringLiteral("MedienNr = ") + t + QStringLiteral("MediumNr"));
    }
    if (regelmaessig) {
        // The follow-up range of regular inspections filters the next inspection date.
        const QString naechste = up + QStringLiteral("NächstePrüfungDat");
        if (!s.WiedervorlageDat_bis.isEmpty())
            if (auto d = c.datum(s.WiedervorlageDat_bis, QStringLiteral("Wiedervorlage bis"))) {
                // A to-date alone would also let through rows without a next date, which count as
                // earlier than every date. With 31.12.2024 typed, the dates from 02.01.1990 to
                // 31.12.2024 remain.
                c.und(Tabellentext::Datum_Bedingung(naechste, Vergleich::Ab, QDate(1990, 1, 2)));
                c.und(Tabellentext::Datum_Bedingung(naechste, Vergleich::Bis, *d));
            }
        // A from-date is a lower bound by itself; typed together with a to-date, both bounds apply
        // and the later one decides.
        if (!s.WiedervorlageDat_von.isEmpty())
            if (auto d = c.datum(s.WiedervorlageDat_von, QStringLiteral("Wiedervorlage von"))) c.und(Tabellentext::Datum_Bedingung(naechste, Vergleich::Ab, *d));
    }

    // Stands first for every run, whatever the criteria; the report receives the lines by their
    // position.
    c.zeile(QStringLiteral("Anlagen:"), Statistik_Anlagen_Text);
    if (!s.AZ.isEmpty()) c.und(bd + QStringLiteral("AZ = ") + Literal_Text(s.AZ));
    if (s.Nr > 0) c.und(bd + QStringLiteral("Nr = ") + Literal_Zahl(static_cast<int>(s.Nr)));
    // The town that narrowed the run is named as well as its number.
    if (!s.AZ.isEmpty() && !s.Stadt.isEmpty()) c.zeile(QStringLiteral("Stadt:"), s.Stadt);
    if (!s.AZ.isEmpty() || s.Nr > 0) {
        // As the case window shows the number: through the display pictures.
        QString a = s.AZ.isEmpty() ? QString() : Schluessel::AZ_anzeigen(s.AZ);
        if (s.Nr > 0) a = a.trimmed() + QStringLiteral(" / ") + Schluessel::Nr_anzeigen(s.Nr);
        c.zeile(QStringLiteral("Aktenzeichen:"), a);
    }
    // Exact comparison: the typed text must equal the whole column. The lambda keeps condition and
    // header line together, so that the report names what was filtered.
    auto text = [&](const QString& v, const QString& spalte, const QString& label) {
        if (v.isEmpty()) return;
        c.und(spalte + QStringLiteral(" = ") + Literal_Text(v));
        c.zeile(label, v);
    };
    text(s.SB, bd + QStringLiteral("SB"), QStringLiteral("Sachbearbeiter:"));
    text(s.LagerOrt, bd + QStringLiteral("LagerOrt"), QStringLiteral("Lager Ort:"));
    text(s.LagerStr, bd + QStringLiteral("LagerStr"), QStringLiteral("Lager Straße:"));
    // The whole year is meant even when a full date was typed: "01.05.1998" selects from 1998 on,
    // January included, while the header shows the text as typed.
    if (!s.AufstellungDat_ab.isEmpty()) {
        if (auto j = c.jahr(s.AufstellungDat_ab, QStringLiteral("Aufstellung Jahr von")))
            c.und(Jahr_Ausdruck(art.tabelle) + QStringLiteral(" >= ") + Literal_Zahl(*j));
        c.zeile(QStringLiteral("ab Zeitraum:"), s.AufstellungDat_ab);
    }
    text(s.Wirtschaftszweig, bd + QStringLiteral("Wirtschaftszweig"), QStringLiteral("Wirtschaftszweig:"));
    // As text(), but the word "alle" selects each row with an entry in the column; the header line
    // then reads "alle".
    auto alle = [&](const QString& v, const QString& spalte, const QString& label) {
        if (v.isEmpty()) return;
        c.und(gleich_oder_alle(spalte, v));
        c.zeile(label, v);
    };
    alle(s.Wasserschutzgebiet, bd + QStringLiteral("Wasserschutzgebiet"), QStringLiteral("Wasserschutzgebiet:"));
    if (s.Ueberschwemmungsgebiet > 0) {
        c.und(bd + QStringLiteral("Überschwemmungsgebiet = ") + Literal_Zahl(int(s.Ueberschwemmungsgebiet)));
        c.zeile(QStringLiteral("Überschwemmungsgebiet:"), QString::number(s.Ueberschwemmungsgebiet));
    }
    if (s.Risikogebiet > 0) {
        c.und(bd + QStringLiteral("Risikogebiet = ") + Literal_Zahl(int(s.Risikogebiet)));
        c.zeile(QStringLiteral("Risikogebiet:"), QString::number(s.Risikogebiet));
    }
    alle(s.Schutzzone, bd + QStringLiteral("Schutzzone"), QStringLiteral("Schutzzone:"));
    alle(s.Zustaendig, bd + QStringLiteral("Zuständig"), QStringLiteral("Zuständig:"));

    // Asks for any date at all. It may stand beside a range, and both conditions then apply.
    if (s.Mit_WiedervorlageDat) {
        c.und(Tabellentext::Datum_gesetzt_Bedingung(t + QStringLiteral("WiedervorlageDat")));
        c.zeile(QStringLiteral("Wiedervorlage Datum "));
    }
    if (!s.WiedervorlageTyp.isEmpty()) {
        const QString& v = s.WiedervorlageTyp;
        // Regular inspections are marked by a blank type on the installation. The remaining fixed
        // choices are no stored values and are translated below; any other text is compared as it
        // is.
        if (regelmaessig) c.und(t + QStringLiteral("WiedervorlageTyp = ' '"));
        else if (v == QLatin1String("alle Wiedervorlagen")) c.und(t + QStringLiteral("WiedervorlageTyp <> ' '"));
        else if (v == QStringLiteral("Prüfdatum leer")) {
            // Never inspected: every inspection of the installation holds no date. One whose
            // date cannot be read may hold one: it keeps its installation out and is named.
            c.und(QStringLiteral("NOT EXISTS (SELECT 1 FROM ") + Datenbank::DB_Praefix + QStringLiteral("Überprüfung U WHERE U.AZ = ") + t
                  + QStringLiteral("AZ AND U.Nr = ") + t + QStringLiteral("Nr AND U.Anlageart = ") + t
                  + QStringLiteral("Anlageart AND U.MedienNr = ") + t + QStringLiteral("MediumNr AND NOT ")
                  + Tabellentext::Datum_leer_Bedingung(QStringLiteral("U.PrüfungDat")) + QLatin1Char(')'));
            // The scan at the end cannot connect the alias U with its table, so the column is
            // entered by hand. It goes to nennen and not to lesen: the inspections need not be in
            // the outer FROM list, where a check on them would have no table to refer to. An
            // installation without any inspection row passes the condition too.
            b.nennen.push_back({&Ueberpruefung::Beschreibung(), {QStringLiteral("PrüfungDat")}});
        }
        else c.und(t + QStringLiteral("WiedervorlageTyp = ") + Literal_Text(v));
        c.zeile(QStringLiteral("Wiedervorlage-Typ:"), v);
    }
    // Under regular inspections the range has already been applied to the next inspection date;
    // applying it here as well would filter by the installation's follow-up date on top.
    if (!regelmaessig && (!s.WiedervorlageDat_von.isEmpty() || !s.WiedervorlageDat_bis.isEmpty())) {
        QString w;
        c.bereich(t + QStringLiteral("WiedervorlageDat"), s.WiedervorlageDat_von, s.WiedervorlageDat_bis, false, w, art.tabelle);
        c.zeile(QStringLiteral("Wiedervorlage-Datum:"), w);
    }
    if (s.Mit_BenachrichtigungDat) {
        c.und(Tabellentext::Datum_gesetzt_Bedingung(t + QStringLiteral("BenachrichtigungDat")));
        c.zeile(QStringLiteral("Benachrichtigungs-Datum"));
    }
    if (!s.BenachrichtigungDat_von.isEmpty() || !s.BenachrichtigungDat_bis.isEmpty()) {
        QString w;
        c.bereich(t + QStringLiteral("BenachrichtigungDat"), s.BenachrichtigungDat_von, s.BenachrichtigungDat_bis, false, w);
        c.zeile(QStringLiteral("Benachrichtigungs-Datum:"), w);
    }
    text(s.Ueberwachung, t + QStringLiteral("Überwachung"), QStringLiteral("Überwachung:"));
    text(s.Pruefer, up + QStringLiteral("Prüfer"), QStringLiteral("Prüfer:"));
    text(s.Maengelzuordnung, up + QStringLiteral("Mängelzuordnung"), QStringLiteral("Mängelzuordnung:"));
    // The choice and the stored value differ: 1 and 2 match the column, but 3 looks for a stored
    // 0, because a 0 in the criteria means that nothing was chosen. The comma keeps condition and
    // header line under the one if.
    if (s.Pruefpflichtig == 1) c.und(t + QStringLiteral("Prüfpflichtig = 1")), c.zeile(QStringLiteral("prüfpflichtig"));
    if (s.Pruefpflichtig == 2) c.und(t + QStringLiteral("Prüfpflichtig = 2")), c.zeile(QStringLiteral("nicht wiederkehrend prüfpflichtig"));
    if (s.Pruefpflichtig == 3) c.und(t + QStringLiteral("Prüfpflichtig = 0")), c.zeile(QStringLiteral("nicht prüfpflichtig"));
    // The tick alone asks for any date, and its header line has no value. With a to-date, rows
    // without a date are kept out whether or not the box is ticked.
    auto pruefbereich = [&](int16_t mit, const QString& spalte, const QString& von, const QString& bis, const QString& label) {
        if (!mit && von.isEmpty() && bis.isEmpty()) return;
        if (mit) c.und(Tabellentext::Datum_gesetzt_Bedingung(spalte));
        QString w;
        c.bereich(spalte, von, bis, true, w);
        c.zeile(label, w);
    };
    pruefbereich(s.Mit_PruefungDat, up + QStringLiteral("PrüfungDat"), s.PruefungDat_von, s.PruefungDat_bis,
                 QStringLiteral("Prüfdatum durchgeführt:"));
    pruefbereich(s.Mit_NaechstePruefungDat, up + QStringLiteral("NächstePrüfungDat"), s.NaechstePruefungDat_von,
                 s.NaechstePruefungDat_bis, QStringLiteral("Prüfdatum nächster:"));
    // A year that passes the check has four digits, so the order of the texts is that of the
    // numbers: '1998' >= '1985' holds either way.
    if (!s.Baujahr_ab.isEmpty()) {
        // Baujahr is a four-character text: compared as such, but only a read year enters.
        if (auto j = c.jahr(s.Baujahr_ab, QStringLiteral("Baujahr ab")))
            c.und(t + QStringLiteral("Baujahr >= ") + Literal_Text(QString::number(*j)));
        c.zeile(QStringLiteral("ab Baujahr:"), s.Baujahr_ab);
    }
    // The letter of the kind decides which columns hold a property: kind L has its container
    // columns, the others use the pipe columns, and S is left out of wall, location, protection
    // and material.
    const bool lager = k == QLatin1Char('L');
    const bool abscheider = k == QLatin1Char('S');
    if (s.Wandung != 0 && !abscheider) {
        const QString spalte = t + (lager ? QStringLiteral("BehälterwandDE") : QStringLiteral("RohrleitungDE"));
        // The criteria use 0 for "not asked", so double wall is -1, as in the column, and any
        // other value stands for single wall, stored as 0.
        c.und(spalte + (s.Wandung == -1 ? QStringLiteral(" = -1") : QStringLiteral(" = 0")));
        c.zeile(s.Wandung == -1 ? QStringLiteral("doppelwandig") : QStringLiteral("einwandig"));
    }
    if (!abscheider) {
        // Kinds whose table has StandortO record above and below ground for the installation
        // itself; for the rest the pipe columns stand in. StandortO answers for StandortU as well.
        const bool standort = art.hat_spalte(QStringLiteral("StandortO"));
        QStringList lage;
        auto lagebox = [&](int16_t box, const QString& spalte, const QString& wort) {
            // Each ticked box adds a further AND: with "oberirdisch" and "unterirdisch" both
            // ticked, an installation must have both marks, not one of them.
            if (box != 1) return;
            c.und(t + spalte + QStringLiteral(" = 1"));
            lage << wort;
        };
        lagebox(s.Im_Gebaeude, lager ? QStringLiteral("AuffangraumIG") : QStringLiteral("RohrleitungIG"), QStringLiteral("im Gebäude"));
        lagebox(s.Im_Freien, lager ? QStringLiteral("AuffangraumIF") : QStringLiteral("RohrleitungIF"), QStringLiteral("im Freien"));
        lagebox(s.Oberirdisch, standort ? QStringLiteral("StandortO") : QStringLiteral("RohrleitungO"), QStringLiteral("oberirdisch"));
        lagebox(s.Unterirdisch, standort ? QStringLiteral("StandortU") : QStringLiteral("RohrleitungU"), QStringLiteral("unterirdisch"));
        if (!lage.isEmpty()) c.zeile(QStringLiteral("Lage:"), lage.join(QStringLiteral(" , ")));
        if (!s.Schutz_Nr.isEmpty()) {
            // The column holds a list like "3,15,25": the number must be one of its items.
            bool ok = false;
            const int n = s.Schutz_Nr.trimmed().toInt(&ok);
            // n is 0 after a failed conversion and still enters the condition, but the recorded
            // error keeps the statement from being run.
            if (!ok) c.fehler(QStringLiteral("Die Schutzvorkehrung \"") + s.Schutz_Nr + QStringLiteral("\" ist ungültig !"));
            const QString spalte = t + (lager ? QStringLiteral("BehälterSchutz") : QStringLiteral("RohrleitungSchutz"));
            const QString v = Datenbank::SQL_Verkettung.getrimmt();
            // Commas are put around the list and around the number, so that only whole items
            // match: in ",3,15,25," the pattern "%,15,%" is found and "%,5,%" is not. RTRIM
            // removes trailing blanks of the column, which would otherwise separate the last item
            // from its closing comma.
            c.und(QStringLiteral("','") + v + QStringLiteral("RTRIM(") + spalte + QStringLiteral(")") + v + QStringLiteral("',' LIKE ")
                  + Literal_Text(QStringLiteral("%,") + QString::number(n) + QStringLiteral(",%")));
            c.zeile(QStringLiteral("Schutzvorkehrungen:"), QString::number(n));
        }
        // Unlike the other text criteria, the material may stand anywhere within the column.
        if (!s.Werkstoff.isEmpty()) {
            c.und(t + (lager ? QStringLiteral("BehWerkstoff") : QStringLiteral("RohrWerkstoff")) + QStringLiteral(" LIKE ")
                  + Literal_Text(QLatin1Char('%') + s.Werkstoff + QLatin1Char('%')));
            c.zeile(QStringLiteral("Werkstoff:"), s.Werkstoff);
        }
    }
    const QString stillegung = t + QStringLiteral("StillegungDat");
    // A general setting of the program, applied in addition to the choice made for this run.
    if (Module1::Suche_ohne_Stillgelegte) {
        c.und(Tabellentext::Datum_leer_Bedingung(stillegung));
        c.zeile(QStringLiteral("ohne stillgelegte Anlagen"));
    }
    if (s.Stillgelegt == 3) c.und(Tabellentext::Datum_leer_Bedingung(stillegung)), c.zeile(QStringLiteral("nicht stillgelegte Anlagen"));
    if (s.Stillgelegt == 2) c.und(Tabellentext::Datum_gesetzt_Bedingung(stillegung)), c.zeile(QStringLiteral("stillgelegte Anlagen"));
    // A missing date means not decommissioned here, so a to-date must not bring in the
    // installations still in use.
    if (!s.StillegungDat_von.isEmpty() || !s.StillegungDat_bis.isEmpty()) {
        QString w;
        c.bereich(t + QStringLiteral("StillegungDat"), s.StillegungDat_von, s.StillegungDat_bis, true, w);
        c.zeile(QStringLiteral("Stillegung-Datum:"), w);
    }
    const bool stoffe = k == QLatin1Char('J') || k == QLatin1Char('H');
    // Where the medium is stored depends on the kind: in the joined chamber or media row under
    // media grouping, and in the installation's own Stoffe column for J and H.
    if (!s.MedienInhalt.isEmpty()) {
        if (medien) c.und(m + QStringLiteral("MedienInhalt = ") + Literal_Text(s.MedienInhalt));
        if (stoffe) c.und(t + QStringLiteral("Stoffe = ") + Literal_Text(s.MedienInhalt));
    }
    if (k == QLatin1Char('A') && s.Abscheider_vorhanden > 0) {
        c.und(t + QStringLiteral("Abscheider = 1"));
        c.zeile(QStringLiteral("Abscheider vorhanden"));
    }
    if (!s.MedienInhalt.isEmpty()) c.zeile(QStringLiteral("Medieninhalt:"), s.MedienInhalt);
    // A blank field and a plain "0" both mean that there is no bound. The header line below uses
    // the same two flags.
    const bool von = s.Rauminhalt_von.trimmed() != QLatin1String("0") && !s.Rauminhalt_von.trimmed().isEmpty();
    const bool bis = s.Rauminhalt_bis.trimmed() != QLatin1String("0") && !s.Rauminhalt_bis.trimmed().isEmpty();
    // The volume is the chamber's for tanks, the installation's own for kinds that hold one
    // (HBV and JGS installations); typing a volume ticks media grouping in the window.
    const bool kammer_volumen = medien && M == QLatin1String("LagerBKammern");
    const bool eigenes_volumen = s.Gruppierung_Medien == 1 && !art.hat_kinder() && art.hat_spalte(QStringLiteral("Rauminhalt"));
    if (kammer_volumen || eigenes_volumen) {
        // The two flags exclude each other, one needing a chamber table and the other its absence,
        // so a single column is meant. Typed volumes are checked in this block alone; "2.000"
        // becomes >= 2000.
        const QString spalte = (kammer_volumen ? m : t) + QStringLiteral("Rauminhalt");
        if (von)
            if (auto d = c.zahl(s.Rauminhalt_von, QStringLiteral("Rauminhalt von"))) c.und(spalte + QStringLiteral(" >= ") + Literal_Zahl(*d));
        if (bis)
            if (auto d = c.zahl(s.Rauminhalt_bis, QStringLiteral("Rauminhalt bis"))) c.und(spalte + QStringLiteral(" <= ") + Literal_Zahl(*d));
    }
    if (kammer_volumen && s.Batterie == 1) c.und(m + QStringLiteral("Batterie = 1"));
    if (s.Batterie == 1) c.zeile(QStringLiteral("Lagerbehälter Batterietank"));
    if (von || bis) {
        QString w;
        if (von) w += QStringLiteral(" von ") + s.Rauminhalt_von.trimmed() + QStringLiteral(" cbm");
        if (bis) w += QStringLiteral(" bis ") + s.Rauminhalt_bis.trimmed() + QStringLiteral(" cbm");
        c.zeile(QStringLiteral("Rauminhalt:"), w);
    }
    (void)T;
    // Collects the columns from the finished text, so a new condition is checked without being
    // listed anywhere. The Unicode option is needed for \w to match umlauts, as in
    // Überprüfung.NächstePrüfungDat. Dotted text that names no known table, such as an alias, adds
    // nothing.
    static const QRegularExpression spalte(QStringLiteral("(\\w+)\\.(\\w+)"), QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = spalte.globalMatch(b.sql); it.hasNext();) {
        const auto m = it.next();
        lesen_dazu(b, tabelle_von(art, m.captured(1)), m.captured(2));
    }
    // Has to follow the scan: it works through the complete b.lesen and appends its checks to the
    // same text.
    lesbar_machen(b, art);
    return b.fehler.isEmpty();
}

// Returns the counting statement of one kind, or an empty string with b.fehler set. The display
// mode is set first because Bedingung_erstellen chooses its joins by it. The caller needs b
// afterwards for the header lines and for naming the unreadable rows.
QString Anzahl_Text(const Satz_Statistik& satz, const Art& art, Bedingung& b)
{
    Statistik_Anzeige = 0;
    if (!Bedingung_erstellen(satz, art, b)) return QString();
    const QString P = Datenbank::DB_Praefix;
    const QString t = art.tabelle + QLatin1Char('.');
    const bool medien = satz.Gruppierung_Medien == 1 && art.hat_kinder();
    QString gruppe;
    switch (Statistik_Gruppierung) {
    case 1: gruppe = t + QStringLiteral("AZ"); break;
    case 2: {
        // A year of set-up that is no date's is no group: its row is named, not counted.
        const Datenbank::Tabellentext::Tabelle* tabelle = &art.beschreibung();
        const QString spalte = QStringLiteral("AufstellungDat");
        // A year criterion has already brought this column into b.lesen, and its check is then
        // part of b.sql; adding it again would make each row pay twice.
        const bool gelesen = std::any_of(b.lesen.begin(), b.lesen.end(), [&](const auto& e) { return e.first == tabelle && e.second.contains(spalte); });
        const QString lesbar = gelesen ? QString() : Tabellenjobs::Lesbar(*tabelle, {spalte}, t);
        if (!lesbar.isEmpty()) b.sql += (b.sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ")) + lesbar;
        // Entered after Bedingung_erstellen has finished, for Unlesbare_nennen alone: the
        // condition itself was added in the line before.
        lesen_dazu(b, tabelle, spalte);
    }
        // No date, however stored, is one group, shown "ohne Angabe".
        gruppe = Jahr_Ausdruck(art.tabelle);
        break;
    default: gruppe = t + QStringLiteral("Anlageart"); break;
    }
    // One row per installation in the inner statement, so that no join counts an installation
    // twice; the outer statement counts the groups. Counts by kind count installations also
    // when the criteria select through the chambers or media; by town and year a chamber or
    // medium counts on its own under media grouping.
    QString sql = QStringLiteral("SELECT X.G, COUNT(*) FROM (SELECT DISTINCT ") + gruppe + QStringLiteral(" G, ") + t + QStringLiteral("AZ, ") + t
                  + QStringLiteral("Nr, ") + t + QStringLiteral("Anlageart, ") + t + QStringLiteral("MediumNr");
    // The extra column keeps chambers apart under DISTINCT: a tank with three chambers counts
    // three times by town or year, and once by kind.
    if (medien && Statistik_Gruppierung != 0) sql += QStringLiteral(", ") + art.kindtabelle + QStringLiteral(".MedienNr");
    sql += QStringLiteral(" FROM ") + P + art.tabelle;
    if (b.mit_betriebsdaten) sql += QStringLiteral(", ") + P + QStringLiteral("Betriebsdaten");
    if (b.mit_ueberpruefung) sql += QStringLiteral(", ") + P + QStringLiteral("Überprüfung");
    if (medien) sql += QStringLiteral(", ") + P + art.kindtabelle;
    sql += b.sql + QStringLiteral(") X GROUP BY X.G");
    // The order holds within one kind. As each kind runs its own statement, a town or year can
    // appear once for every kind ticked.
    if (Statistik_Gruppierung != 0) sql += QStringLiteral(" ORDER BY X.G");
    return sql;
}

namespace {

// A letter that belongs to no known kind is shown as it is stored, so that its count still has a
// label.
QString kind_name(const QString& buchstabe)
{
    if (const Art* a = Anlagearten::Art_zu(buchstabe)) return a->titel;
    return buchstabe.trimmed();
}

void info()
{
    // Ausgabe_Zeile is the next free line and starts at 1, hence the subtraction: after three
    // groups it stands at 4 and "3 Sätze" is shown.
    if (Druckausgabe.info) Druckausgabe.info(QString::number(Module1::Ausgabe_Zeile - 1) + QStringLiteral(" Sätze"));
}

} // namespace

// Writes one group to the report and adds it to the total. The sum and the line number advance
// even when no report is attached, so Zaehlen has to reset both before the first call.
void Anzahl_drucken(const Satz_Anzahl& satz)
{
    QString gruppe;
    switch (Statistik_Gruppierung) {
    case 1: gruppe = satz.Stadt.trimmed(); break;
    // A missing year arrives here as 0 and falls under the same label as any year up to 1900.
    case 2: gruppe = satz.Jahr <= 1900 ? QStringLiteral("ohne Angabe") : QString::number(satz.Jahr); break;
    default: gruppe = satz.Anlage.trimmed(); break;
    }
    if (Druckausgabe.inhalt) {
        Druckausgabe.inhalt(1, 1, gruppe);
        Druckausgabe.inhalt(2, 3, QString::number(satz.Anzahl));
    }
    Statistik_Summe += satz.Anzahl;
    ++Module1::Ausgabe_Zeile;
    info();
}

// Returns false when a typed value is refused or the clerk confirms a cancel. A statement that
// fails is counted as an error and its kind skipped, and the run still ends with true.
bool Zaehlen(const Satz_Statistik& satz, const std::vector<const Art*>& arten)
{
    // Every typed value is read before the report is touched.
    for (const Art* art : arten) {
        Bedingung b;
        // A trial whose result is thrown away. Calling Anzahl_Text instead would already switch
        // Statistik_Anzeige, and a refused run is meant to leave the mode alone.
        if (!Bedingung_erstellen(satz, *art, b)) {
            Module1::Meldung_anzeigen(b.fehler, 16, QStringLiteral("Statistik"));
            return false;
        }
    }
    Statistik_Anzeige = 0;
    static const struct {
        int16_t grafik;
        const char16_t* titel;
        const char16_t* spalte;
        int16_t breite;
    } kopf[] = {{102, u"Statistik Anlagen Anzahl", u"Anlage", 20},
                {104, u"Statistik Anlagen Anzahl / Stadt", u"Stadt", 40},
                {103, u"Statistik Anlagen Anzahl / Jahr", u"Jahr", 10}};
    // The rows of kopf stand in the order of the grouping numbers 0, 1 and 2; any other number
    // takes the heading for kinds, matching the default branches elsewhere.
    const auto& k = kopf[Statistik_Gruppierung >= 0 && Statistik_Gruppierung <= 2 ? Statistik_Gruppierung : 0];
    Grafik_Art = k.grafik;
    if (Druckausgabe.beginnen) Druckausgabe.beginnen(QString::fromUtf16(k.titel), QString::fromUtf16(k.spalte), k.breite);
    Statistik_Summe = 0;
    Module1::Ausgabe_Zeile = 1;
    // A cancel left over from an earlier run would otherwise stop this one at its first group.
    Module1::Abbruch = 0;
    Module1::Meldung_Titel = QStringLiteral("Statistik laden");
    Satz_Anzahl zeile;
    // Remembers the town last looked up, also from one kind to the next. Neighbouring groups of
    // the same town then reuse zeile.Stadt without another query.
    QString letzte_stadt_az;
    int zeilen = 0;
    // Declared outside the loop, so that tables shared by the kinds are reported once per run.
    std::vector<const Datenbank::Tabellentext::Tabelle*> genannt;
    for (const Art* art : arten) {
        Bedingung b;
        const QString sql = Anzahl_Text(satz, *art, b);
        if (sql.isEmpty()) {
            Module1::Meldung_anzeigen(b.fehler, 16, QStringLiteral("Statistik"));
            return false;
        }
        Unlesbare_nennen(*art, b, genannt);
        if (Druckausgabe.kopfzeile)
            for (size_t i = 0; i < b.kopf.size(); ++i) Druckausgabe.kopfzeile(int16_t(i), b.kopf[i].label, b.kopf[i].wert);
        Datenbank::SQL_Text = sql;
        Datenbank::SQL_protokollieren();
        Datenbank::Ergebnismenge rs;
        if (!rs.oeffnen(sql)) {
            // Reported; the run goes on with the next kind.
            Datenbank::DB_Fehler_zaehlen(1);
            continue;
        }
        // The groups are few: read at once, so the bar knows the kind's row count.
        std::vector<std::pair<QVariant, int32_t>> gruppen;
        // A count that cannot be read is taken as 0; the group still gets its line.
        for (; !rs.ende(); rs.weiter()) gruppen.emplace_back(rs.wert(0), static_cast<int32_t>(Datenbank::Anzahl_lesen(rs.wert(1)).value_or(0)));
        // An error while fetching is counted, and the groups read up to then are still printed.
        if (rs.fehler().isValid()) Datenbank::DB_Fehler_zaehlen(1);
        rs.schliessen();
        const auto n = static_cast<int32_t>(gruppen.size());
        if (Fortschritt && n > 0) Fortschritt(0, n);
        int32_t i = 0;
        for (const auto& [g, anzahl] : gruppen) {
            switch (Statistik_Gruppierung) {
            case 1: {
                zeile.AZ = g.toString().trimmed();
                if (zeile.AZ != letzte_stadt_az) {
                    letzte_stadt_az = zeile.AZ;
                    Staedte::Satz_Staedte st;
                    st.AZ = zeile.AZ;
                    // A town number that is not found gives an empty name; clearing it matters
                    // because zeile still holds the name of the previous town.
                    zeile.Stadt = Staedte::Satz_suchen(st) && !Datenbank::Daten_Ende ? st.Stadt.getrimmt() : QString();
                }
                break;
            }
            // SQL NULL becomes 0, which Anzahl_drucken shows as "ohne Angabe".
            case 2: zeile.Jahr = g.isNull() ? 0 : int16_t(g.toInt()); break;
            default: zeile.Anlage = kind_name(g.toString()); break;
            }
            zeile.Anzahl = anzahl;
            Anzahl_drucken(zeile);
            ++zeilen;
            if (Fortschritt) Fortschritt(++i, n);
            // Lets the window handle its events, without which a cancel could not set Abbruch
            // during the loop.
            Module1::Ereignisse_im_Lauf();
            // After a confirmed cancel the lines already written stay in the report, without a
            // total.
            if (Module1::Abbruch && Module1::Abbruch_bestaetigt()) return false;
        }
        // Closes the progress display under the same condition that opened it: a kind without
        // groups never started one.
        if (Fortschritt && n > 0) Fortschritt(-1, 0);
    }
    // One group is its own total, so the line appears from two on. It is written directly and not
    // through Anzahl_drucken, which would add the total to itself and count it as a further
    // record.
    if (zeilen >= 2 && Druckausgabe.inhalt) {
        Druckausgabe.inhalt(1, 1, QStringLiteral("Gesamt"));
        Druckausgabe.inhalt(2, 3, QString::number(Statistik_Summe));
    }
    if (Druckausgabe.zeigen) Druckausgabe.zeigen();
    return true;
}

} // namespace Statistik
