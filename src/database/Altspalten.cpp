/*
 * Carries rows of an older table layout over into the columns of a newer one. A list of
 * Zuordnungen drives both halves: Abfrage turns it into the SELECT, and Zeile_uebernehmen or
 * Werte_uebernehmen later walks the same list to read the result by position. The order of entries
 * is therefore the order of columns, and the query and the reading must be given the same list.
 * Each entry holds its old column names, the new column and a reader that turns the old values
 * into text. The builders from Als_Text to Wiedervorlage supply such entries, and a reader that
 * returns false ends the row.
 */
#include "database/Altspalten.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"

#include <QDate>
#include <QDateTime>
#include <algorithm>
#include <cmath>

namespace Altspalten {

// ORDER BY 1,2 sorts by position, so the first two names in spalten decide the row order. Rows
// with a NULL in one of the four key columns are left out.
QString Abfrage(const QString& tabelle, const QStringList& spalten)
{
    return QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tabelle
           + QStringLiteral(" WHERE txtAktenzeichen IS NOT NULL") + QStringLiteral("  AND lngLfdNummer IS NOT NULL")
           + QStringLiteral("  AND txtIndex IS NOT NULL") + QStringLiteral("  AND intZaehler IS NOT NULL") + QStringLiteral(" ORDER BY 1,2");
}

// NULL leaves ziel as it was, so the caller's starting value acts as the default. Other values
// count as yes when nonzero: a stored -1 with ja = 1 gives 1.
void Ja_Nein(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel, int16_t ja)
{
    const QVariant v = rs.wert(spalte);
    if (v.isNull()) return;
    ziel = v.toDouble() != 0.0 ? ja : 0;
}

// Stricter than Ja_Nein: just -1 counts as set, so a stored 1 gives false here.
bool Schutz_Flag(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    return !v.isNull() && v.toDouble() == -1.0;
}

// Reads four neighbouring columns from von on, in the order of the array. The last one set wins:
// Kupfer and Kunststoff together give "Kunststoff". With none set the result is empty.
QString Rohrwerkstoff(const Datenbank::Ergebnismenge_Alt& rs, int von)
{
    // The words are never joined.
    const char* const werkstoffe[] = {"Kupfer", "Stahl", "Kunststoff", "Aluminium"};
    QString w;
    for (int i = 0; i < 4; ++i) {
        int16_t ja = 0;
        Ja_Nein(rs, von + i, ja, 1);
        if (ja) w = QString::fromLatin1(werkstoffe[i]);
    }
    return w;
}

// Date columns are taken directly, dropping a time of day, while other types are parsed from their
// text. NULL and invalid dates both end as nullopt.
std::optional<QDate> Datum_lesen(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    std::optional<QDate> d;
    if (v.metaType().id() == QMetaType::QDateTime) d = v.toDateTime().date();
    else if (v.metaType().id() == QMetaType::QDate) d = v.toDate();
    else if (!v.isNull()) d = Ueberpruefung::Datum_lesen(v.toString());
    if (!d || !d->isValid()) return std::nullopt;
    return d;
}

// 01.01.1900 stands for "no date", so the result is never empty.
QString Datum(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const auto d = Datum_lesen(rs, spalte);
    if (!d) return QStringLiteral("01.01.1900");
    return d->toString(QStringLiteral("dd.MM.yyyy"));
}

bool Zahl16(const Datenbank::Ergebnismenge_Alt& rs, int spalte, int16_t& ziel)
{
    // Reading into 32 bits first lets the range check see the full value: 40000 is reported and
    // ziel stays unchanged, where a direct cast would wrap.
    int32_t z = ziel;
    if (!Tabellenjobs::Alt_Zahl(rs, spalte, z)) return false;
    if (z > INT16_MAX || z < INT16_MIN) {
        Tabellenjobs::Fehler_merken(QStringLiteral("Der Wert ") + QString::number(z) + QStringLiteral(" ist zu groß"));
        return false;
    }
    ziel = static_cast<int16_t>(z);
    return true;
}

QString Zahltext(const Datenbank::Ergebnismenge_Alt& rs, int spalte)
{
    const QVariant v = rs.wert(spalte);
    if (v.isNull()) return QString();
    bool ok = false;
    const double z = v.toDouble(&ok);
    // Fifteen significant digits hide binary rounding: a double 0.30000000000000004 becomes "0.3",
    // and 1990.0 becomes "1990". Values stored as text skip this, so "007" keeps its zeros.
    if (ok && std::isfinite(z) && v.metaType().id() != QMetaType::QString) return QString::number(z, 'g', 15);
    return v.toString();
}

// Needs the new row to exist already, because an UPDATE inserts nothing. A missing or empty remark
// counts as success and runs no statement. The first column of t must be the one for AZ, as it
// shapes that literal.
bool Bemerkung_nachtragen(const Tabellenjobs::Tabelle& t, const Datenbank::Ergebnismenge_Alt& rs, int spalte, const QString& az, int32_t nr,
                          int16_t medium)
{
    using namespace Datenbank;
    const auto bemerkung = Tabellenjobs::Alt_Text(rs, spalte);
    if (!bemerkung || bemerkung->isEmpty()) return true;
    SQL_Text = QStringLiteral("UPDATE ") + t.name + QStringLiteral(" SET Bemerkung = ") + Literal_Text(*bemerkung) + QStringLiteral(" WHERE AZ = ")
               + Tabellenjobs::Literal(t.spalten[0], az) + QStringLiteral("   AND NR = ") + Literal_Zahl(nr) + QStringLiteral("   AND MediumNr = ")
               + Literal_Zahl(static_cast<int>(medium));
    return SQL_ausfuehren();
}

// ---- An earlier installation row by a map of its columns ----

Zuordnungen Folge(std::initializer_list<Zuordnungen> teile)
{
    Zuordnungen z;
    for (const Zuordnungen& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

namespace {
using Rs = Datenbank::Ergebnismenge_Alt;
// New names can hold umlauts, as in "Prüffrist", hence UTF-8 for neu; the old names passed in this
// file are plain ASCII.
Zuordnung eine(const char* alt, const char* neu, std::function<bool(const Rs&, int, QString&)> lesen)
{
    return {{QString::fromLatin1(alt)}, QString::fromUtf8(neu), std::move(lesen)};
}
} // namespace

Zuordnung Als_Text(const char* alt, const char* neu)
{
    return eine(alt, neu, [](const Rs& rs, int s, QString& w) {
        if (const auto t = Tabellenjobs::Alt_Text(rs, s)) w = *t;
        return true;
    });
}

Zuordnung Als_Ja(const char* alt, const char* neu, int16_t ja)
{
    return eine(alt, neu, [ja](const Rs& rs, int s, QString& w) {
        // Starts from the value already in the row, so a NULL keeps it; an empty text becomes "0".
        int16_t z = static_cast<int16_t>(w.toInt());
        Ja_Nein(rs, s, z, ja);
        w = QString::number(z);
        return true;
    });
}

// The one builder here whose reader can fail: a number that cannot be read or exceeds 16 bits
// stops the whole row.
Zuordnung Als_Zahl(const char* alt, const char* neu)
{
    return eine(alt, neu, [](const Rs& rs, int s, QString& w) {
        int16_t z = static_cast<int16_t>(w.toInt());
        if (!Zahl16(rs, s, z)) return false;
        w = QString::number(z);
        return true;
    });
}

Zuordnung Als_Datum(const char* alt, const char* neu)
{
    return eine(alt, neu, [](const Rs& rs, int s, QString& w) {
        w = Datum(rs, s);
        return true;
    });
}

Zuordnung Als_Zahltext(const char* alt, const char* neu, bool bereinigen)
{
    return eine(alt, neu, [bereinigen](const Rs& rs, int s, QString& w) {
        if (rs.wert(s).isNull()) return true;
        w = bereinigen ? Ueberpruefung::Text_bereinigen(Zahltext(rs, s)) : Zahltext(rs, s);
        return true;
    });
}

// Makes one entry from several flag columns. Names and numbers are stored in the same order, so
// column von + i belongs to nummern[i]. With the flags for 3 and 7 at -1 the text is "3,7"; with
// none set it is emptied. The reader holds its own copy of the numbers because it outlives this
// call.
Zuordnung Als_Schutz(const char* neu, const std::vector<std::pair<const char*, int>>& flaggen)
{
    Zuordnung z{{}, QString::fromUtf8(neu), {}};
    std::vector<int> nummern;
    for (const auto& [alt, n] : flaggen) {
        z.alt << QString::fromLatin1(alt);
        nummern.push_back(n);
    }
    z.lesen = [nummern](const Rs& rs, int von, QString& w) {
        QStringList l;
        for (size_t i = 0; i < nummern.size(); ++i)
            if (Schutz_Flag(rs, von + static_cast<int>(i))) l << QString::number(nummern[i]);
        w = l.join(QLatin1Char(','));
        return true;
    };
    return z;
}

Zuordnungen Pruefung() { return {Als_Ja("ysnPruefpflichtigeAnlage", "Prüfpflichtig"), Als_Zahl("intPrueffrist", "Prüffrist")}; }

Zuordnungen Genehmigung()
{
    return {Als_Text("txtPruefungDurch", "Prüfer"), Als_Zahltext("intBaujahr", "Baujahr", true), Als_Datum("dtmGenehmigungAm", "GenehmigungDat"),
            Als_Text("txtGenehmigungDurch", "Genehmiger"), Als_Text("txtGenehmigungAktenzeichen", "GenehmigerAZ")};
}

Zuordnungen Eignung()
{
    return {Als_Datum("dtmEignungsfeststellungAm", "EignungDat"), Als_Text("txtEignungsfeststellungDurch", "EignungDurch"),
            Als_Text("txtEignungsfeststellungAktenzeichen", "EignungAZ")};
}

Zuordnungen Rohrleitungen()
{
    // These four names must keep the order of the words in Rohrwerkstoff, which sees positions
    // only.
    Zuordnung werkstoff{{QStringLiteral("ysnRohrleitungenKupfer"), QStringLiteral("ysnRohrleitungenStahl"), QStringLiteral("ysnRohrleitungenKunststoff"),
                         QStringLiteral("ysnRohrleitungenAluminium")},
                        QStringLiteral("RohrWerkstoff"), [](const Rs& rs, int von, QString& w) {
                            w = Rohrwerkstoff(rs, von);
                            return true;
                        }};
    return {werkstoff, Als_Ja("ysnRohrleitungenDoppelwandig", "RohrleitungDE", -1), Als_Ja("ysnRohrleitungenOberirdisch", "RohrleitungO"),
            Als_Ja("ysnRohrleitungenUnterirdisch", "RohrleitungU")};
}

Zuordnungen Massnahmen()
{
    return {Als_Ja("ysnMassnahmenKontrollgaenge", "MaßnahmeK"), Als_Ja("ysnMassnahmenStoermeldeeinrichtung", "MaßnahmeS"),
            Als_Ja("ysnMassnahmenAlarm", "MaßnahmeA")};
}

Zuordnung Rohrschutz(std::initializer_list<std::pair<const char*, int>> vorweg)
{
    // The caller's flags come first and so also lead the resulting number list.
    std::vector<std::pair<const char*, int>> flaggen(vorweg);
    flaggen.insert(flaggen.end(), {{"ysnRohrleitungenKathodenschutz", 3}, {"ysnRohrleitungenGasrueckfuehrung", 6}, {"ysnRohrleitungenSchutzrohr", 7},
                                   {"ysnRohrleitungenSaugleitung", 8}, {"ysnRohrleitungenKanal", 9}});
    return Als_Schutz("RohrleitungSchutz", flaggen);
}

Zuordnungen Wiedervorlage()
{
    // The remark entry has no reader: it is selected and takes up a position, but
    // Werte_uebernehmen copies nothing for it. Bemerkungsspalte finds its position.
    return {{{QStringLiteral("memBemerkungen")}, QString(), {}}, Als_Datum("dtmWiedervorlagedatum", "WiedervorlageDat"),
            Als_Text("txtWiedervorlagetyp", "WiedervorlageTyp")};
}

// With kinder above 0 the old columns repeat once per child, numbered from 1: a and b with two
// children give a1, b1, a2, b2 after the four keys. With 0 they appear once, without a number.
QString Abfrage(const QString& tabelle, const Zuordnungen& z, int kinder)
{
    QStringList spalten{QStringLiteral("txtAktenzeichen"), QStringLiteral("lngLfdNummer"), QStringLiteral("txtIndex"), QStringLiteral("intZaehler")};
    for (int i = 1; i <= std::max(kinder, 1); ++i)
        for (const Zuordnung& e : z)
            for (const QString& a : e.alt) spalten << (kinder ? a + QString::number(i) : a);
    return Abfrage(tabelle, spalten);
}

qsizetype Spaltenindex(const Datenbank::Tabellentext::Tabelle& t, const QString& name)
{
    for (size_t i = 0; i < t.spalten.size(); ++i)
        if (t.spalten[i].name.compare(name, Qt::CaseInsensitive) == 0) return static_cast<qsizetype>(i);
    return -1;
}

// Expects werte to have one element per column of t, and t to contain all four key columns, since
// the indices are used unchecked.
bool Schluessel_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Datenbank::Tabellentext::Tabelle& t, QStringList& werte)
{
    struct {
        FixText<25> AZ;
        int32_t Nr = 0;
        FixText<1> Anlageart;
        int16_t MediumNr = 0;
    } k;
    if (!Anlagenschluessel(rs, k)) return false;
    werte[Spaltenindex(t, QStringLiteral("AZ"))] = k.AZ.text();
    werte[Spaltenindex(t, QStringLiteral("Nr"))] = QString::number(k.Nr);
    werte[Spaltenindex(t, QStringLiteral("Anlageart"))] = k.Anlageart.text();
    werte[Spaltenindex(t, QStringLiteral("MediumNr"))] = QString::number(k.MediumNr);
    return true;
}

// von is the result position of the first old column. For a numbered query the second child starts
// at 4 plus the count of old columns in z, so 14 when there are ten.
bool Werte_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Zuordnungen& z, int von, const Datenbank::Tabellentext::Tabelle& t,
                       QStringList& werte)
{
    for (const Zuordnung& e : z) {
        if (e.lesen) {
            const qsizetype i = Spaltenindex(t, e.neu);
            if (i < 0 || i >= werte.size()) {
                Tabellenjobs::Fehler_merken(QStringLiteral("Die Spalte ") + e.neu + QStringLiteral(" fehlt"));
                return false;
            }
            if (!e.lesen(rs, von, werte[i])) return false;
        }
        // Advances for entries without a reader too, otherwise every later entry would read the
        // wrong column.
        von += static_cast<int>(e.alt.size());
    }
    return true;
}

bool Zeile_uebernehmen(const Datenbank::Ergebnismenge_Alt& rs, const Zuordnungen& z, const Datenbank::Tabellentext::Tabelle& t, QStringList& werte)
{
    // The values start at 4 because the keys fill positions 0 to 3.
    if (!Schluessel_uebernehmen(rs, t, werte) || !Werte_uebernehmen(rs, z, 4, t, werte)) return false;
    for (size_t i = 0; i < t.spalten.size(); ++i) {
        if (t.spalten[i].art != Datenbank::Tabellentext::Art::Datum) continue;
        // Date columns that no entry fills get the same "no date" value that Datum returns.
        const bool gefuellt = std::any_of(z.begin(), z.end(), [&](const Zuordnung& e) { return e.lesen && e.neu == t.spalten[i].name; });
        if (!gefuellt) werte[static_cast<qsizetype>(i)] = QStringLiteral("01.01.1900");
    }
    return true;
}

// Counts positions as Werte_uebernehmen does. With Wiedervorlage() alone the result is 4; without
// a remark entry it is -1, which callers must check before reading.
int Bemerkungsspalte(const Zuordnungen& z)
{
    int spalte = 4;
    for (const Zuordnung& e : z) {
        if (e.alt.contains(QStringLiteral("memBemerkungen"))) return spalte;
        spalte += static_cast<int>(e.alt.size());
    }
    return -1;
}

} // namespace Altspalten
