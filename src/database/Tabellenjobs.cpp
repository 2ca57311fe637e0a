/*
 * Builds SQL from table descriptions, executes it and reports what fails, and fills whole tables
 * on top of that. Statements travel in the shared SQL_Text: a function sets it and the next call
 * executes or protocols it, so nothing may overwrite it in between. Values read back are checked
 * against their column's description, and one that cannot be carried is named with its row.
 * Konvertieren and Standardsaetze_schreiben empty and refill a table inside one Tabellenarbeit.
 * Row, table and error counters, the result sets and the message title are shared globals too.
 */
#include "database/Tabellenjobs.h"
#include "database/Datenbank.h"
#include "database/Anzahl.h"
#include "database/Tabellenauftrag.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

#include <QCoreApplication>
#include <QCursor>
#include <QPushButton>
#include <QGuiApplication>
#include <QSqlError>
#include <cmath>

namespace Tabellenjobs {

using namespace Datenbank;



// ---- Statements ----

QString Praefix(const QString& tabelle) { return DB_Praefix.trimmed() + tabelle; }

// Gives the column's place in t.spalten, ignoring case, or -1 for an unknown name; test for -1
// before using it as an index.
int Spaltennummer(const Tabelle& t, const QString& name)
{
    for (size_t i = 0; i < t.spalten.size(); ++i)
        if (t.spalten[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

QString Literal(const Spalte& s, const QString& feld)
{
    switch (s.art) {
    // llround rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
    case Art::Zahl: return Literal_Zahl(static_cast<long long>(std::llround(Module1::Zahl_Anfang(feld))));
    // Goes through Bindewert so that the written-out literal holds the same text as a bound value
    // would; a Memo on the next line is taken as it is.
    case Art::Text: return Literal_Text(Tabellentext::Bindewert(s, feld).toString());
    case Art::Memo: return Literal_Text(feld);
    case Art::Datum: return Literal_Datum(feld);
    case Art::Gleitkomma: {
        // The parsed number, never the text as shown; a text that is no number gives NULL.
        const QVariant z = Tabellentext::Bindewert(s, feld);
        return z.isNull() ? QStringLiteral("NULL") : Literal_Zahl(z.toDouble());
    }
    }
    return QString();
}

QString Literal(const Spalte& s, const QVariant& wert)
{
    // A null QVariant converts to 0 here, while a floating-point column keeps its NULL.
    if (s.art == Art::Zahl) return Literal_Zahl(wert.toLongLong());
    if (s.art == Art::Gleitkomma) return wert.isNull() ? QStringLiteral("NULL") : Literal_Zahl(wert.toDouble());
    // Bound texts are already cut and trimmed, bound dates already in the dialect's form.
    return Literal_Text(wert.toString());
}

namespace {

QString spaltennamen(const Tabelle& t)
{
    QStringList namen;
    for (const Spalte& s : t.spalten) namen << s.name;
    return namen.join(QLatin1Char(','));
}

} // namespace

QString Insert_Text(const Tabelle& t, const QStringList& felder)
{
    QStringList werte;
    // value() gives an empty text past the end of felder, so a short row still yields one literal
    // for each column and matches the full column list.
    for (size_t i = 0; i < t.spalten.size(); ++i) werte << Literal(t.spalten[i], felder.value(static_cast<qsizetype>(i)));
    return QStringLiteral("INSERT INTO ") + t.name + QStringLiteral(" (") + spaltennamen(t) + QStringLiteral(") VALUES (")
           + werte.join(QLatin1Char(',')) + QLatin1Char(')');
}

QString Insert_Text(const Tabelle& t, const std::vector<QVariant>& werte)
{
    QStringList l;
    // Stops at the shorter of the two, while the column list names the whole table; werte
    // therefore needs one value per column for the statement to be valid.
    for (size_t i = 0; i < t.spalten.size() && i < werte.size(); ++i) l << Literal(t.spalten[i], werte[i]);
    return QStringLiteral("INSERT INTO ") + t.name + QStringLiteral(" (") + spaltennamen(t) + QStringLiteral(") VALUES (")
           + l.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Builds the assignments of an UPDATE. With table columns Nr, Name, Ort and spalten Name, Ort:
// Name is not at place 0, so Spaltennummer finds it at 1; naechste becomes 2 and Ort matches there
// without a search. The result reads "Name = ...,Ort = ...".
QString Set_Text(const Tabelle& t, const QStringList& felder, const QStringList& spalten)
{
    QString text;
    bool erste = true;
    // The columns come mostly in the table's order: the one after the last is tried first (a
    // table's column names are unique), then all of them.
    size_t naechste = 0;
    for (const QString& name : spalten) {
        const int i = naechste < t.spalten.size() && t.spalten[naechste].name == name ? static_cast<int>(naechste) : Spaltennummer(t, name);
        // An unknown name is passed over. If none is known the result is empty, so spalten must
        // hold at least one column of the table for an UPDATE built on it.
        if (i < 0) continue;
        const Spalte& s = t.spalten[static_cast<size_t>(i)];
        if (!erste) text += QLatin1Char(',');
        erste = false;
        text += s.name;
        text += QLatin1String(" = ");
        // felder is indexed by the column's place in the table, not by its place in spalten, so it
        // must be laid out as a full row even when few columns change.
        text += Literal(s, felder.value(i));
        naechste = static_cast<size_t>(i) + 1;
    }
    return text;
}

// Raises each character by itself, so the length stays the same: an ß stays ß, where
// QString::toUpper would make it SS.
QString Grossschrift(const QString& text)
{
    QString s = text;
    for (QChar& c : s) c = c.toUpper();
    return s;
}

// Unlike Anfangsmuster this escapes no wildcard, so a % or _ in feld keeps its meaning if the
// result is used in a LIKE.
QString Muster(const QString& feld) { return Literal_Text(Grossschrift(Module1::Hochkomma_ersetzen(feld))); }

// Only a % at the very end counts as a wildcard; other ones, and _ and ! itself, are escaped to
// stand for themselves. For example "a_b%" loses its last %, becomes A_B, then A!_B, and gets the
// % back: 'A!_B%' ESCAPE '!'. The result is upper case, so the column has to be compared through
// UPPER, as Wert_nachschlagen does.
QString Anfangsmuster(const QString& eingabe)
{
    QString text = Module1::Hochkomma_ersetzen(eingabe);
    const bool anfang = text.endsWith(QLatin1Char('%'));
    if (anfang) text.chop(1);
    QString m;
    m.reserve(text.size() + 4);
    for (const QChar c : Grossschrift(text)) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_')) m += QLatin1Char('!');
        m += c;
    }
    if (anfang) m += QLatin1Char('%');
    return Literal_Text(m) + QStringLiteral(" ESCAPE '!'");
}

// ---- Create ----

bool Erstellen(const Tabelle& t, const QStringList& indexe, const QString& protokollname, const QString& fehlername)
{
    using namespace Module1;
    Tabellen_Zaehler += 1;
    // The CREATE comes first because the indexes and the GRANT need the table to exist. The first
    // failure ends the loop, and no transaction is opened here that would take back the statements
    // before it.
    QStringList anweisungen{Tabellentext::Create_Text(t, false)};
    anweisungen << indexe;
    if (Grant_moeglich()) anweisungen << QStringLiteral("GRANT SELECT,DELETE,INSERT,UPDATE on ") + t.name + QStringLiteral(" to public ");
    for (const QString& a : anweisungen) {
        SQL_Text = a;
        if (!SQL_ausfuehren()) {
            DB_Fehler_melden(0);
            Module1::Fehler_zaehlen();
            Protokoll_schreiben(2, QStringLiteral("- DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": Tabelle ")
                                       + (fehlername.isEmpty() ? t.name : fehlername) + QStringLiteral(" erstellen ") + DB_Fehlertext);
            return false;
        }
    }
    Protokoll_schreiben(2, QStringLiteral("+ Tabelle ") + (protokollname.isEmpty() ? t.name : protokollname) + QStringLiteral(" erstellt"));
    return true;
}

// ---- Writing ----

void Schreibfehler(const QString& tabelle, bool zeigen, Schreibfehlerform form)
{
    using namespace Module1;
    DB_Fehler_melden(zeigen ? 1 : 0);
    Module1::Fehler_zaehlen();
    // Read only after Fehler_zaehlen, so that the number in the line is this error's own.
    const QString n = QString::number(Fehler_Zaehler);
    if (form == Schreibfehlerform::Tabelle_Zahl)
        Protokoll_schreiben(2, QStringLiteral("Fehler beim schreiben der Tabelle ") + tabelle + QStringLiteral(" ! ") + n + QStringLiteral(": ")
                                   + DB_Fehlertext);
    else
        Protokoll_schreiben(2, QStringLiteral("- ") + n + QStringLiteral(") Fehler beim schreiben der Tabelle ") + tabelle + QStringLiteral(" ! ")
                                   + DB_Fehlertext);
    SQL_protokollieren();
}

// Gives MAX + 1, or 1 when the table has no number yet: 41 leads to 42, and MAX over no rows is
// NULL and leaves n at 1. It overwrites SQL_Text and uses Recordset_Neben, so a caller has to
// build its own insert afterwards. On nullopt the caller does the reporting.
std::optional<int32_t> Naechste_Nummer(const QString& tabelle, const QString& spalte, const QString& bedingung)
{
    SQL_Text = QStringLiteral("SELECT MAX(") + spalte + QStringLiteral(") FROM ") + Praefix(tabelle) + bedingung;
    if (!Recordset_Neben.oeffnen()) return std::nullopt;
    long long n = 1;
    if (!Recordset_Neben.ende() && !Recordset_Neben.ist_null(0)) {
        // The highest number as its 32-bit column carries it: one it cannot carry is named, never
        // rounded or taken from a text's leading digits.
        const QVariant hoechste = Recordset_Neben.wert(0);
        Tabellentext::Lesegrund g = Tabellentext::Lesegrund::Keiner;
        const auto zahl = Anzahl_lesen(hoechste, &g, 32);
        if (!zahl) {
            Recordset_Neben.schliessen();
            Fehler_merken(QStringLiteral("Die nächste Nummer der Tabelle ") + tabelle + QStringLiteral(" kann nicht bestimmt werden: Die Spalte ")
                          + spalte + Tabellentext::Lesegrund_Text(g, hoechste));
            return std::nullopt;
        }
        n = *zahl + 1;
    }
    Recordset_Neben.schliessen();
    // A highest number of 2147483647 would call for 2147483648, which a 32-bit column cannot
    // carry; n is wider, so the excess is seen and refused before the cast.
    if (n > INT32_MAX || n < 1) {
        Fehler_merken(QStringLiteral("Die nächste Nummer der Tabelle ") + tabelle + QStringLiteral(" liegt außerhalb des Zahlenbereichs"));
        return std::nullopt;
    }
    return static_cast<int32_t>(n);
}

// Makes at most two attempts. If the highest number is 41 and another program stores 42 first, the
// first insert conflicts and the second round reads 42 and takes 43. Both callbacks run again on
// the second round, so they must be repeatable, and anweisung must leave the finished insert in
// SQL_Text.
bool Nummeriert_einfuegen(const std::function<std::optional<int32_t>()>& nummer, const std::function<bool(int32_t)>& anweisung)
{
    for (int versuch = 0;; ++versuch) {
        // Declared inside the loop so that the failed attempt's transaction is over before the
        // next begins, and so that each early return takes back what was not committed.
        Transaktion transaktion;
        // Not begun but without an error is let through; only a real error ends the attempt here.
        if (!transaktion.begonnen() && transaktion.fehler().isValid()) {
            Module1::DB_Fehler_merken(transaktion.fehler());
            return false;
        }
        const auto n = nummer();
        if (!n || !anweisung(*n)) return false;
        // The second attempt uses the plain call: another conflict is then an ordinary failure,
        // which keeps the loop from running on.
        if (versuch > 0) return SQL_ausfuehren() && transaktion.bestaetigen();
        bool konflikt = false;
        if (SQL_einfuegen(konflikt)) return transaktion.bestaetigen();
        if (!konflikt) return false;
        // Another program stored this number first: the next one is taken in a fresh transaction.
    }
}

int Ausfuehren_zaehlen()
{
    int betroffen = 0;
    if (!SQL_ausfuehren(&betroffen)) return -1;
    // A driver that cannot tell the number of rows may give a negative one. It becomes 0, because
    // -1 is kept for a failed statement.
    return betroffen < 0 ? 0 : betroffen;
}

int Loeschen(const QString& tabelle, const QString& bedingung)
{
    // The WHERE is written in any case, so bedingung must not be empty. Deleting no row returns 0
    // and shows no message; only a failed statement does.
    SQL_Text = QStringLiteral("DELETE FROM ") + Praefix(tabelle) + QStringLiteral(" WHERE ") + bedingung;
    const int n = Ausfuehren_zaehlen();
    if (n < 0) Festmeldung(QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    return n;
}

// felder is a full row in table order, as Set_Text needs it. 0 means that no row was reported as
// changed, for instance because none has this number, and is left for the caller to judge.
int Aendern_nach_Nummer(const Tabelle& t, const QStringList& felder, const QStringList& spalten, int32_t nr)
{
    SQL_Text = QStringLiteral("UPDATE ") + Praefix(t.name) + QStringLiteral(" SET ") + Set_Text(t, felder, spalten)
               + QStringLiteral(" WHERE NR = ") + Datenbank::Literal_Zahl(nr);
    const int n = Ausfuehren_zaehlen();
    if (n < 0) Festmeldung(QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    return n;
}

void Festmeldung(const QString& text)
{
    using namespace Module1;
    Module1::Fehler_zaehlen();
    // Comes before the protocol line, which quotes DB_Fehlertext.
    DB_Fehler_melden(0);
    Meldung_anzeigen(text, 64, Meldung_Titel);
    Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext);
}


// ---- Reading ----

void Unlesbar_nennen(const QString& text)
{
    // Counts each unreadable value, while the message below is given only for a text not named
    // before.
    ++Unlesbar_Zaehler;
    if (!Module1::Schon_genannt(text)) Module1::Unlesbar_melden(text);
}

// Only a row that could be read raises Zeilen_Zaehler; an unreadable one is named and gives
// nullopt, so the caller can leave it out and go on.
std::optional<QStringList> Zeile_kopieren(const Tabelle& t, const Ergebnismenge& rs)
{
    auto felder = Tabellentext::Felder_lesen(t, rs);
    if (!felder) {
        Unlesbar_nennen(Tabellentext::Lesefehler_Text());
        return std::nullopt;
    }
    ++Zeilen_Zaehler;
    return felder;
}

namespace {

// The sentence naming a stored value its column cannot carry, with the row's key.
QString unlesbar_text(const Tabelle& t, const QString& spalte, Tabellentext::Lesegrund g, const QVariant& wert,
                      const std::function<QVariant(const QString&)>& schluessel)
{
    return Tabellentext::Zeile_benennen(t, schluessel) + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + spalte
           + Tabellentext::Lesegrund_Text(g, wert);
}

} // namespace

// Returns the number, or names the value with its row and returns nullopt. schluessel fetches the
// row's key columns by name and is used only for that sentence, so a readable value costs no
// further look-ups.
std::optional<long long> Zahl_holen(const Tabelle& t, const QString& spalte, const QVariant& wert,
                                    const std::function<QVariant(const QString&)>& schluessel)
{
    const Tabellentext::Spalte* s = Tabellentext::Spalte_zu(t, spalte);
    Q_ASSERT(s);
    // Q_ASSERT is gone in release builds; there an undescribed column is read as a whole number
    // under the name given.
    const Tabellentext::Spalte ganz{spalte, Tabellentext::Art::Zahl};
    long long z = 0;
    const Tabellentext::Lesegrund g = Tabellentext::Zahl_lesen(s ? *s : ganz, wert, z);
    if (g == Tabellentext::Lesegrund::Keiner) return z;
    Unlesbar_nennen(unlesbar_text(t, s ? s->name : spalte, g, wert, schluessel));
    return std::nullopt;
}

std::optional<QString> Wert_holen(const Tabelle& t, const QString& spalte, const QVariant& wert,
                                  const std::function<QVariant(const QString&)>& schluessel)
{
    const Tabellentext::Spalte* s = Tabellentext::Spalte_zu(t, spalte);
    Q_ASSERT(s);
    const Tabellentext::Spalte text{spalte, Tabellentext::Art::Memo};
    QString feld;
    const Tabellentext::Lesegrund g = Tabellentext::Wert_lesen(s ? *s : text, wert, feld);
    if (g == Tabellentext::Lesegrund::Keiner) return feld;
    Unlesbar_nennen(unlesbar_text(t, s ? s->name : spalte, g, wert, schluessel));
    return std::nullopt;
}

std::optional<QString> Datum_holen(const Tabelle& t, const Ergebnismenge& rs, int i, const QString& spalte)
{
    Q_ASSERT(Tabellentext::Spalte_zu(t, spalte) && Tabellentext::Spalte_zu(t, spalte)->art == Tabellentext::Art::Datum);
    // The lambda reads from the row rs stands on, so rs must not move before Wert_holen returns.
    auto d = Wert_holen(t, spalte, rs.wert(i), [&](const QString& name) { return rs.wert(name); });
    if (d) *d = d->trimmed();
    return d;
}

// Joins the columns' readability conditions with AND; praefix goes before each name, for instance
// a table alias with its dot. Columns without a condition drop out, so the result can be empty and
// must be tested before it goes into a WHERE.
QString Lesbar(const Tabelle& t, const QStringList& spalten, const QString& praefix)
{
    QStringList b;
    for (const QString& name : spalten) {
        const Tabellentext::Spalte* s = Tabellentext::Spalte_zu(t, name);
        Q_ASSERT(s);
        const QString l = s ? Tabellentext::Lesbar_Bedingung(*s, praefix + s->name) : QString();
        if (!l.isEmpty()) b << l;
    }
    return b.join(QStringLiteral(" AND "));
}

// Finds the rows in which at least one of spalten is unreadable and hands a sentence for each to
// nennen, or to Unlesbar_nennen when none is given. Returns the number of rows named, or -1 when
// reading failed.
int Unlesbare_nennen(const Tabelle& t, const QStringList& spalten, const QString& bedingung, const std::function<void(const QString&)>& nennen)
{
    QStringList auswahl;
    for (const Tabellentext::Spalte& s : t.spalten) {
        // The key columns are selected even when not asked for, because the sentence about a row
        // is made from them.
        const bool schluessel = s.name.compare(QLatin1String("AZ"), Qt::CaseInsensitive) == 0 || s.name.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0
                                || s.name == QLatin1String("MediumNr") || s.name == QLatin1String("MedienNr");
        if (schluessel || spalten.contains(s.name, Qt::CaseInsensitive)) auswahl << s.name;
    }
    const QString lesbar = Lesbar(t, spalten);
    // Must come before the statement is built: an empty condition would leave NOT () in it.
    if (lesbar.isEmpty()) return 0;
    Ergebnismenge rs;
    // bedingung is appended directly behind the bracket, so it has to be empty or bring its own
    // beginning, such as " AND Nr > 5".
    if (!rs.oeffnen(QStringLiteral("SELECT ") + auswahl.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + Praefix(t.name) + QStringLiteral(" WHERE NOT (")
                    + lesbar + QLatin1Char(')') + bedingung))
        return -1;
    int n = 0;
    for (; !rs.ende(); rs.weiter()) {
        const auto schluessel = [&](const QString& name) { return rs.wert(name); };
        for (const QString& name : spalten) {
            const Tabellentext::Spalte* s = Tabellentext::Spalte_zu(t, name);
            if (!s) continue;
            const QVariant w = rs.wert(s->name);
            QString feld;
            const Tabellentext::Lesegrund g = Tabellentext::Wert_lesen(*s, w, feld);
            // The WHERE only picks candidates; Wert_lesen decides, so a row whose columns it can
            // all read is neither named nor counted.
            if (g == Tabellentext::Lesegrund::Keiner) continue;
            const QString text = unlesbar_text(t, s->name, g, w, schluessel);
            if (nennen) nennen(text);
            else Unlesbar_nennen(text);
            ++n;
            // One sentence per row: the first unreadable column in the order of spalten is named,
            // and n counts rows, not values.
            break;
        }
    }
    // The loop can also end on a failed fetch; the count is then incomplete and is given up for
    // -1.
    return rs.fehler().isValid() ? -1 : n;
}

std::optional<long long> Zahl_holen(const Tabelle& t, const Ergebnismenge& rs, int i, const QString& spalte)
{
    return Zahl_holen(t, spalte, rs.wert(i), [&](const QString& name) { return rs.wert(name); });
}
std::optional<long long> Nr_holen(const QString& tabelle, const Ergebnismenge& rs, int i)
{
    // A small description made on the spot, for callers that have only a table name: Nr is the
    // column to check and AZ is there to help name the row.
    Tabelle t;
    t.name = tabelle;
    t.spalten = {Tabellentext::Textspalte("AZ", 0), Tabellentext::Zahlspalte("Nr")};
    return Zahl_holen(t, rs, i, QStringLiteral("Nr"));
}

// ---- Conversion ----

bool Konvertieren(const Konvertierung& k)
{
    using namespace Module1;
    Meldung_Titel = k.titel;
    Balken_oeffnen(1, Meldung_Titel);
    // The common way out for failures not yet reported. It takes nothing back itself: once the
    // table is emptied, the row loop calls zuruecknehmen before it, and after a failed commit the
    // guard in arbeit does so.
    auto fehlschlag = [&]() {
        DB_Fehler_melden(0);
        Module1::Fehler_zaehlen();
        Recordset_Alt.schliessen();
        Balken_schliessen();
        Protokoll_schreiben(2, QStringLiteral("- Tabelle ") + (k.fehler_tabelle.isEmpty() ? k.alt_tabelle : k.fehler_tabelle)
                                   + QStringLiteral(" konvertieren"));
        Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext);
        return false;
    };

    // The source first: a file that cannot be opened or a statement that fails leaves the table.
    Zeilen_Zaehler = 1;
    DB_verbinden(2);
    if (!DB2_verbunden) {
        Fehler_merken(QStringLiteral("Die Datenbank des Vorgängersystems ist nicht geöffnet"));
        return fehlschlag();
    }
    SQL_Text = k.abfrage;
    if (!Recordset_Alt.oeffnen()) return fehlschlag();
    // The caller's own check of the source, made while the target table is still untouched.
    if (k.quelle_pruefen && !k.quelle_pruefen(Recordset_Alt)) return fehlschlag();
    Zeilen_Anzahl = Recordset_Alt.ende() ? 0 : Recordset_Alt.anzahl();
    // Opened again with the real number of rows; the first call had only 1 to go by.
    if (Zeilen_Anzahl > 0) Balken_oeffnen(Zeilen_Anzahl, Meldung_Titel);

    Verwaltung::Tabellenarbeit arbeit(Verwaltung::Taetigkeit::Konvertieren, k.protokollname.isEmpty() ? k.tabelle : k.protokollname);
    if (!arbeit.bereit()) return fehlschlag();
    // leeren has already counted, shown and protocolled its failure; going through fehlschlag
    // would report it twice.
    if (!arbeit.leeren(k.tabelle)) {
        Recordset_Alt.schliessen();
        Balken_schliessen();
        return false;
    }
    Daten_Ende = 0;
    int32_t geschrieben = 0;
    // The row count of its own: look-ups made while a row is mapped move Zeilen_Zaehler.
    for (int32_t zaehler = 1; !Recordset_Alt.ende(); Zeilen_Zaehler = ++zaehler) {
        switch (k.zeile(Recordset_Alt, zaehler)) {
        case Zeilenergebnis::Geschrieben: ++geschrieben; break;
        // The row was left out on purpose: the run goes on, but the closing line's count does not
        // include it.
        case Zeilenergebnis::Nicht_geschrieben: break;
        case Zeilenergebnis::Fehler:
            arbeit.zuruecknehmen();
            return fehlschlag();
        }
        // Pending input is handled first, so that an Esc pressed during this row is seen by the
        // question that follows.
        Module1::Ereignisse_im_Lauf();
        if (Abbruch_bestaetigt()) {
            Recordset_Alt.schliessen();
            // zaehler starts at 1 and is raised only after the body, so it includes the current
            // row: a stop after the third row reports 3 rows read.
            arbeit.abgebrochen(zaehler);
            return false;
        }
        Balken_weiter(Meldung_Titel);
        // weiter() is false at the end as well as on a failure, so only the error tells them
        // apart. Without this test a broken read would be committed as a complete table.
        if (!Recordset_Alt.weiter() && Recordset_Alt.fehler().isValid()) {
            arbeit.zuruecknehmen();
            return fehlschlag();
        }
    }
    Daten_Ende = -1;
    // Committed before the success line is written, so the protocol cannot report a conversion
    // that did not hold.
    if (!arbeit.bestaetigen()) return fehlschlag();
    Recordset_Alt.schliessen();
    Balken_schliessen();
    Protokoll_schreiben(2, QStringLiteral("+ Tabelle ") + k.alt_tabelle + QStringLiteral(" in Tabelle ")
                               + (k.protokollname.isEmpty() ? k.tabelle : k.protokollname) + k.konvertiert
                               + QString::number(geschrieben) + QStringLiteral(" Sätze)"));
    return true;
}

std::optional<QString> Alt_Text(const Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    // nullopt keeps a NULL apart from a stored empty text.
    if (v.isNull()) return std::nullopt;
    return Ueberpruefung::Text_bereinigen(v.toString());
}

bool Alt_Zahl(const Ergebnismenge_Alt& rs, int spalte, int32_t& ziel)
{
    const QVariant v = rs.wert(spalte);
    // A NULL counts as success and leaves ziel as it was, so the caller has to set its default
    // beforehand.
    if (v.isNull()) return true;
    bool ok = false;
    const double z = v.toDouble(&ok);
    // Finiteness is tested first because llround has no defined result for infinity or NaN. The
    // range is tested after rounding: 2147483647.4 still fits, 2147483647.5 rounds to 2147483648
    // and is refused, and a plain 2.6 is stored as 3.
    if (!ok || !std::isfinite(z) || std::llround(z) > INT32_MAX || std::llround(z) < INT32_MIN) {
        Fehler_merken(QStringLiteral("Der Wert '") + v.toString() + QStringLiteral("' ist keine ganze Zahl"));
        return false;
    }
    ziel = static_cast<int32_t>(std::llround(z));
    return true;
}

bool Werte_lesen(const QString& tabelle, const QString& spalte, Datenbank::Ergebnismenge& rs)
{
    using namespace Datenbank;
    // The first call of a run is known by Zeilen_Zaehler being 1, and only then is the query
    // built. The caller sets it to 1 to start a list and calls again with the same rs; code in
    // between must leave the counter and SQL_Text alone.
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT DISTINCT ") + spalte + QStringLiteral(" FROM ") + Praefix(tabelle) + QStringLiteral(" WHERE ")
                   + spalte + QStringLiteral(" IS NOT NULL ORDER BY ") + spalte;
    if (!Zeile_holen(rs)) return false;
    ++Zeilen_Zaehler;
    return true;
}

bool Wert_nachschlagen(const QString& tabelle, const QString& spalte, const QString& eingabe, QString& gefunden)
{
    using namespace Datenbank;
    SQL_Text = QStringLiteral("SELECT DISTINCT ") + spalte + QStringLiteral(" FROM ") + Praefix(tabelle) + QStringLiteral(" WHERE UPPER(")
               + spalte + QStringLiteral(") LIKE ") + Anfangsmuster(eingabe) + QStringLiteral(" ORDER BY 1");
    if (!Nachschlagen(Recordset_Neben)) return false;
    // Takes the first match in sorted order: "ber%" finds Berlin before Bernau. Without a match
    // gefunden keeps its content and the function still returns true, since false stands for a
    // failed look-up.
    if (!Daten_Ende) gefunden = Recordset_Neben.text(0);
    Recordset_Neben.schliessen();
    return true;
}

// With nr 0 the row gets the next free number, which is handed back in nr; any other nr is
// inserted as given, and a conflict is then an ordinary failure.
bool Einfuegen_nummeriert(const Tabelle& t, int32_t& nr, const std::function<QStringList()>& felder)
{
    bool ok = false;
    if (nr == 0) {
        ok = Nummeriert_einfuegen([&t] { return Naechste_Nummer(t.name, QStringLiteral("Nr")); },
                                  [&](int32_t n) {
                                      // Set before felder() is called, so that a row built from
                                      // the caller's nr carries the new number. After a conflict
                                      // both run again with the next one.
                                      nr = n;
                                      SQL_Text = Insert_Text(t, felder());
                                      return true;
                                  });
    } else {
        SQL_Text = Insert_Text(t, felder());
        ok = SQL_ausfuehren();
    }
    if (!ok) Schreibfehler(t.name, false);
    return ok;
}

std::function<bool(std::vector<QVariant>& werte)> Import_nummerieren(const QString& tabelle)
{
    return [tabelle](std::vector<QVariant>& werte) {
        // The number must be the first column. Any value other than 0 is kept; a null or a text
        // that is no number also converts to 0 and so gets a new number.
        if (werte[0].toLongLong() != 0) return true;
        const auto n = Naechste_Nummer(tabelle, QStringLiteral("Nr"));
        if (!n) {
            Schreibfehler(tabelle, false);
            return false;
        }
        werte[0] = static_cast<qlonglong>(*n);
        return true;
    };
}

std::function<void(const std::vector<QVariant>& werte)> Importfehler(const Tabelle& (*beschreibung)(), const QString& name, bool zeigen,
                                                                    Schreibfehlerform form)
{
    // Everything is captured by copy because the function outlives this call. The description is
    // fetched only when an error really occurs.
    return [beschreibung, name, zeigen, form](const std::vector<QVariant>& werte) {
        // Writes the insert out with its values, so that SQL_Text holds the failing row when
        // Schreibfehler protocols the statement.
        SQL_Text = Insert_Text(beschreibung(), werte);
        Schreibfehler(name, zeigen, form);
    };
}

void Standardsaetze_schreiben(const QString& tabelle, const QString& titel, int anzahl, const std::function<void(int)>& einfuegen,
                              const QString& fehlerzeile, const QString& fertigzeile)
{
    using namespace Module1;
    Meldung_Titel = titel;
    Balken_oeffnen(1, Meldung_Titel);
    // Emptied and filled in one transaction: the users' rows go only with the built-in ones in place.
    Verwaltung::Tabellenarbeit arbeit(Verwaltung::Taetigkeit::Konvertieren, tabelle);
    // The failure has been reported by leeren, so only the progress window is left to close.
    if (!arbeit.leeren(tabelle)) {
        Balken_schliessen();
        return;
    }
    Daten_Ende = 0;
    Zeilen_Anzahl = anzahl;
    Balken_oeffnen(Zeilen_Anzahl, Meldung_Titel);
    for (int i = 0; i < anzahl; ++i) {
        einfuegen(i);
        Balken_weiter(Meldung_Titel);
    }
    // A failed commit leaves the users' earlier rows in place, and fertigzeile is not written.
    if (!arbeit.bestaetigen()) {
        DB_Fehler_melden(0);
        Module1::Fehler_zaehlen();
        Balken_schliessen();
        Protokoll_schreiben(2, fehlerzeile);
        Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext);
        return;
    }
    Balken_schliessen();
    Protokoll_Zeile = fertigzeile;
    Protokoll_schreiben(2, Protokoll_Zeile);
}

} // namespace Tabellenjobs
