// The one-text catalogues' shared jobs.
#include "catalogues/Katalog.h"
#include "catalogues/Pruefer.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"

namespace Katalog {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellenjobs::Zeilenergebnis;

namespace {

// The row copy reads by position, so one declaration serves every one-text catalogue.
const Tabellentext::Tabelle& zeilenform()
{
    // Built once, on first use. It carries no table name, so it suits the single lookup, while the
    // list reader copies over the catalogue's own declaration.
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.spalten = {{QStringLiteral("Nr"), Art::Zahl, 0, true}, {QStringLiteral("Text"), Art::Text, 100, true}};
        return b;
    }();
    return t;
}

// The values are matched to the columns by position, so the order here must stay that of
// spalten(): number first, text second.
QStringList felder(const Satz_Katalog& satz) { return {QString::number(satz.Nr), satz.Text}; }

// The row copy over a declaration of the columns Nr and text.
bool satz_kopieren(const Tabellentext::Tabelle& t, Satz_Katalog& satz, const Ergebnismenge& rs)
{
    // Cleared before the copy, so a row that cannot be read leaves no values of the row before it
    // in the record.
    Pruefer::Satz_leeren(satz);
    const auto f = Tabellenjobs::Zeile_kopieren(t, rs);
    if (!f) return false;
    satz.Nr = f->at(0).toInt();
    satz.Text = f->at(1);
    return true;
}

// Serves both the table's declaration and the import's failure hook, so the INSERT text
// protocolled for a line has the same columns as the table.
std::vector<Tabellentext::Spalte> spalten(const QString& spalte, int breite, bool pflicht)
{
    return {{QStringLiteral("Nr"), Art::Zahl, 0, true}, {spalte, Art::Text, breite, pflicht}};
}

} // namespace

// Turns the settings into the description that the other jobs take. Column and order are settled
// first, because the table's declaration below is filled from the results and not from the raw
// settings.
Einzeltext Einzeltext_anlegen(const QString& tabelle, const Angaben& a)
{
    Einzeltext k;
    k.spalte = a.spalte.isEmpty() ? tabelle : a.spalte;
    k.breite = a.breite;
    // "1" is the position of the first column of SELECT *, which is Nr. With nach_nummer the
    // reader ends in ORDER BY 1, otherwise in the column's name, such as ORDER BY WSG.
    k.ordnung = a.nach_nummer ? QStringLiteral("1") : k.spalte;
    k.titel = a.titel;
    k.katalogart = a.katalogart;
    k.aendern_loeschen = a.aendern_loeschen;
    k.eingabe = a.eingabe;
    k.alle = a.alle;
    k.protokollname = a.protokollname;
    k.fehlername = a.fehlername;
    k.nr_einruecken = a.nr_einruecken;
    Tabellentext::Tabelle& t = k.tabelle;
    t.name = tabelle;
    t.datei = a.datei;
    t.ordnung = k.ordnung;
    // ";" and line breaks inside a text survive the file's round trip; a line with more or
    // fewer fields than the table has is refused.
    t.maskieren = true;
    t.feldzahl_genau = true;
    t.spalten = spalten(k.spalte, k.breite, a.text_pflicht);
    // An imported line numbered 0 gets its number from this hook before it is inserted.
    t.vor_einfuegen = Tabellenjobs::Import_nummerieren(tabelle);
    // The description is copied into its module: the hook builds what it needs, not a reference.
    t.fehlgeschlagen = [tabelle, spalte = k.spalte, breite = k.breite, pflicht = a.text_pflicht](const std::vector<QVariant>& werte) {
        // SQL_Text is set to the INSERT of the refused line before Schreibfehler is called.
        Tabellentext::Tabelle form;
        form.name = tabelle;
        form.spalten = spalten(spalte, breite, pflicht);
        SQL_Text = Tabellenjobs::Insert_Text(form, werte);
        Tabellenjobs::Schreibfehler(tabelle, false);
    };
    return k;
}

// Short form for a plain catalogue: whatever is not passed keeps the default of Angaben, so the
// column is named like the table, holds 100 characters and is listed by text.
Einzeltext Einzeltext_anlegen(const QString& tabelle, const QString& datei, const QString& titel, int16_t katalogart,
                              bool aendern_loeschen)
{
    Angaben a;
    a.datei = datei;
    a.titel = titel;
    a.katalogart = katalogart;
    a.aendern_loeschen = aendern_loeschen;
    return Einzeltext_anlegen(tabelle, a);
}

QString Suchmuster(const QString& feld)
{
    // Capitals are needed because Suchen compares with UPPER of the column. The trim works on the
    // text with its "%" still at the end, so a blank typed last stays part of the pattern: "ab %"
    // becomes "AB %".
    QString t = Tabellenjobs::Grossschrift(Module1::Hochkomma_ersetzen(feld).trimmed());
    // The one "%" the caller appended stays a wildcard; everything typed matches literally.
    const bool offen = t.endsWith(QLatin1Char('%'));
    // Just one "%" is taken off. For a typed "50%" the caller passes "50%%"; what remains is
    // "50%", it is escaped to "50!%", and the wildcard put back gives "50!%%". An empty field
    // arrives as "%" and stays a pattern that fits every text.
    if (offen) t.chop(1);
    QString m;
    m.reserve(t.size() + 4);
    for (const QChar c : t) {
        // "!" has to be escaped too, since it is the escape character itself: "A!" becomes "A!!".
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_')) m += QLatin1Char('!');
        m += c;
    }
    if (offen) m += QLatin1Char('%');
    return Literal_Text(m) + QStringLiteral(" ESCAPE '!'");
}

void Tabelle_erstellen(const Einzeltext& k) { Tabellenjobs::Erstellen(k.tabelle, {}, k.protokollname, k.fehlername); }

void Tabelle_exportieren(const Einzeltext& k) { Tabellentext::Exportieren(k.tabelle); }

void Tabelle_importieren(const Einzeltext& k) { Tabellentext::Importieren(k.tabelle); }

void Tabelle_konvertieren(const Einzeltext& k, const QString& alt_tabelle)
{
    // The running number is stored as the row's Nr. A NULL in the old column leaves the text
    // empty, and a longer text is cut to the column's width: of 60 characters, a column of 50
    // keeps the first 50.
    const auto zeile = [&k](const Ergebnismenge_Alt& rs, int32_t zaehler) {
        Satz_Katalog satz;
        satz.Nr = zaehler;
        if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.Text = t->left(k.breite);
        return Satz_einfuegen(k, satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
    };
    Tabellenjobs::Konvertieren({k.tabelle.name + QStringLiteral(" konvertieren"), k.tabelle.name, alt_tabelle,
                                QStringLiteral("SELECT * FROM ") + alt_tabelle, zeile});
}

void Standardsaetze_schreiben(const Einzeltext& k, const QStringList& texte, const QString& titel, const QString& fehlerzeile,
                              const QString& fertigzeile)
{
    Tabellenjobs::Standardsaetze_schreiben(
        k.tabelle.name, titel, static_cast<int>(texte.size()),
        [&k, &texte](int i) {
            // i counts from 0, so the first text is stored as 1. The number is never 0, which
            // would make the insert pick the next free one.
            Satz_Katalog satz;
            satz.Nr = i + 1;
            satz.Text = texte.at(i);
            Satz_einfuegen(k, satz);
        },
        fehlerzeile, fertigzeile);
}

void Tabelle_lesen(const Einzeltext& k, Satz_Katalog& satz)
{
    // The query is put together only while the row counter stands at 1; later calls go on reading
    // the same recordset. Suchen uses Recordset_Neben as well, so it must not run between two
    // calls of one pass.
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(k.tabelle.name) + QStringLiteral(" ORDER BY ") + k.ordnung;
    // Read over the catalogue's own declaration, so that an unreadable row is named with its table.
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, [&k](Satz_Katalog& s, const Ergebnismenge& rs) { return satz_kopieren(k.tabelle, s, rs); });
}

bool Satz_lesen(Satz_Katalog& satz, const Ergebnismenge& rs) { return satz_kopieren(zeilenform(), satz, rs); }

bool Suchen(const Einzeltext& k, Satz_Katalog& satz)
{
    // The pattern is taken from satz.Text before the lookup, which clears or refills that same
    // record.
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(k.tabelle.name) + QStringLiteral(" WHERE UPPER(") + k.spalte
               + QStringLiteral(") LIKE ") + Suchmuster(satz.Text);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Pruefer::Satz_leeren, Satz_lesen);
}

bool Satz_einfuegen(const Einzeltext& k, Satz_Katalog& satz)
{
    // The fields are handed over as a function because satz.Nr may still be 0 at this point. Read
    // after numbering, they contain the number given: with 8 as the highest number the row goes in
    // as 9.
    return Tabellenjobs::Einfuegen_nummeriert(k.tabelle, satz.Nr, [&satz] { return felder(satz); });
}

int Satz_aendern(const Einzeltext& k, int32_t nr, const QString& text)
{
    // Both values are passed in column order, but only the text column is named as the one to
    // change; nr just selects the row.
    return Tabellenjobs::Aendern_nach_Nummer(k.tabelle, {QString::number(nr), text.trimmed()}, {k.spalte}, nr);
}

int Satz_loeschen(const Einzeltext& k, int32_t nr)
{
    return Tabellenjobs::Loeschen(k.tabelle.name, QStringLiteral("NR = ") + Literal_Zahl(nr));
}

} // namespace Katalog
