/*
 * Keeps the registered installation kinds in one list and reads or updates installations of any
 * kind from its column description alone. The readers build a SELECT from the conditions in
 * Anlagenjobs, let Felder_lesen turn a row into fields in column order, and key those fields by
 * column name; Lesen then picks the common values out of that map. Kinds must be registered before
 * a lookup can find them. Werte_lesen leaves the reason of a failure in letzter_lesefehler, where
 * Lesen fetches it straight afterwards.
 */
#include "database/Anlagearten.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Tabellenjobs.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

namespace Anlagearten {

namespace {

// Why the last Werte_lesen failed.
QString letzter_lesefehler;

std::vector<Art>& arten()
{
    // Built at the first call, so a registration that runs during static initialisation already
    // finds the list. Art_zu hands out pointers into it: adding another letter may move the
    // elements and leave such pointers dangling.
    static std::vector<Art> a;
    return a;
}

// A row's values by column name: numbers in decimal, texts without their padding.
void werte_setzen(const Tabelle& t, const QStringList& felder, Werte& werte)
{
    // Fields and columns are paired by position. A field list that is too short gives empty
    // strings, so each declared column still gets its key.
    for (size_t i = 0; i < t.spalten.size(); ++i) {
        const Spalte& s = t.spalten[i];
        const QString f = felder.value(static_cast<qsizetype>(i));
        werte.insert(s.name, s.art == Datenbank::Tabellentext::Art::Zahl ? f : Anlagenjobs::Ohne_Auffuellung(f));
    }
}

// Every row of SELECT * over the table under the condition, in the order given.
std::vector<Werte> zeilen_lesen(const Tabelle& t, const QString& bedingung, const QString& ordnung)
{
    using namespace Datenbank;
    std::vector<Werte> l;
    Ergebnismenge rs;
    bool ok = rs.oeffnen(QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(t.name) + bedingung + QStringLiteral(" ORDER BY ") + ordnung);
    while (ok && !rs.ende()) {
        // A row its record cannot hold is named and left out; the rows after it are read all the same.
        if (const auto felder = Tabellentext::Felder_lesen(t, rs)) werte_setzen(t, *felder, l.emplace_back());
        else Tabellenjobs::Unlesbar_nennen(Tabellentext::Lesefehler_Text());
        // Moving on without success is a failure only when an error is set; otherwise ok stays
        // true and ende() decides whether the loop goes on.
        ok = rs.weiter() || !rs.fehler().isValid();
    }
    rs.schliessen();
    // Covers a failed open as well as a failed move; rows collected before it stay in the result.
    if (!ok) DB_Fehler_zaehlen(1);
    return l;
}

} // namespace

const Spalte* Art::spalte(const QString& name) const
{
    // An Art without a description has no columns to search. The pointer returned below points
    // into the description's own table, not into this Art, and names must match in letter case.
    if (!beschreibung) return nullptr;
    for (const Spalte& s : beschreibung().spalten)
        if (s.name == name) return &s;
    return nullptr;
}

void Art_registrieren(Art a)
{
    // Stored in upper case because Art_zu raises only the letter it is asked for: a kind
    // registered as 'l' is kept as 'L' and found by either.
    a.buchstabe = a.buchstabe.toUpper();
    for (Art& b : arten())
        if (b.buchstabe == a.buchstabe) {
            // Overwritten in place, so the kind keeps its position in Arten().
            b = std::move(a);
            return;
        }
    arten().push_back(std::move(a));
}

const Art* Art_zu(QChar buchstabe)
{
    const QChar b = buchstabe.toUpper();
    for (const Art& a : arten())
        if (a.buchstabe == b) return &a;
    return nullptr;
}

const Art* Art_zu(const QString& anlageart)
{
    // " l " is trimmed to "l" and finds the kind L; an empty text or one of several letters gives
    // nullptr.
    const QString t = anlageart.trimmed();
    return t.size() == 1 ? Art_zu(t.at(0)) : nullptr;
}

const std::vector<Art>& Arten() { return arten(); }

std::vector<int16_t> Nummern(const Art& art, const QString& az, int32_t nr)
{
    using namespace Datenbank;
    std::vector<int16_t> l;
    Ergebnismenge rs;
    // MediumNr is the only column selected, because Nummer_lesen takes the number from column 0.
    const QString sql = QStringLiteral("SELECT MediumNr FROM ") + Tabellenjobs::Praefix(art.tabelle) + QStringLiteral(" WHERE ")
                        + Anlagenjobs::Vorgang(art.beschreibung(), az, nr) + QStringLiteral(" AND Anlageart = ")
                        + Literal_Text(QString(art.buchstabe)) + QStringLiteral(" ORDER BY MediumNr");
    bool ok = rs.oeffnen(sql);
    while (ok && !rs.ende()) {
        // A number that cannot be read is left out and the loop goes on with the next row.
        if (const auto medium = Anlagenjobs::Nummer_lesen(art.beschreibung(), az, nr, rs)) l.push_back(*medium);
        ok = rs.weiter() || !rs.fehler().isValid();
    }
    rs.schliessen();
    // A failed read is reported as the list readers report it.
    if (!ok) DB_Fehler_zaehlen(1);
    return l;
}

Gelesen Werte_lesen(const Art& art, const QString& az, int32_t nr, int16_t medium, Werte& werte)
{
    using namespace Datenbank;
    // Emptied first, so after Fehlt or Fehler the caller holds no values of an earlier row.
    werte.clear();
    const Tabelle& t = art.beschreibung();
    // The statement goes to Nachschlagen through the shared SQL_Text, so nothing may overwrite it
    // between these two steps.
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(t.name) + Anlagenjobs::Anlage(t, az, nr, medium);
    Ergebnismenge rs;
    if (!Nachschlagen(rs)) {
        Module1::DB_Fehler_melden(1);
        letzter_lesefehler = Module1::DB_Fehlertext.trimmed();
        return Gelesen::Fehler;
    }
    // Daten_Ende tells a missing row from a found one and is looked at only once the query itself
    // has succeeded.
    if (Daten_Ende) return Gelesen::Fehlt;
    const auto felder = Tabellentext::Felder_lesen(t, rs);
    rs.schliessen();
    if (!felder) {
        // Kept for Lesen. A later success does not clear it, so the text means something only
        // right after Gelesen::Fehler.
        letzter_lesefehler = Tabellentext::Lesefehler_Text();
        Module1::Unlesbar_melden(letzter_lesefehler);
        return Gelesen::Fehler;
    }
    werte_setzen(t, *felder, werte);
    return Gelesen::Gefunden;
}

std::vector<Werte> Anlagen_lesen(const Art& art, const QString& az, int32_t nr)
{
    const Tabelle& t = art.beschreibung();
    // zeilen_lesen puts no WHERE of its own before the condition, so it is written here;
    // Kinder_lesen gets it from Anlagenjobs::Anlage.
    return zeilen_lesen(t,
                        QStringLiteral(" WHERE ") + Anlagenjobs::Vorgang(t, az, nr) + QStringLiteral(" AND Anlageart = ")
                            + Datenbank::Literal_Text(QString(art.buchstabe)),
                        QStringLiteral("MediumNr"));
}

std::vector<Werte> Kinder_lesen(const Art& art, const QString& az, int32_t nr, int16_t medium)
{
    // A kind without a child description gives an empty list without any query.
    if (!art.kindbeschreibung) return {};
    const Tabelle& t = art.kindbeschreibung();
    return zeilen_lesen(t, Anlagenjobs::Anlage(t, az, nr, medium), QStringLiteral("MedienNr"));
}

Anlage Lesen(const Art& art, const QString& az, int32_t nr, int16_t medium)
{
    Anlage a;
    Werte w;
    const Gelesen g = Werte_lesen(art, az, nr, medium, w);
    // Both a failure and a missing row leave gefunden false; only the failure fills lesefehler,
    // which is how a caller tells them apart.
    if (g == Gelesen::Fehler) {
        a.lesefehler = letzter_lesefehler;
        return a;
    }
    if (g != Gelesen::Gefunden) return a;
    a.gefunden = true;
    if (!art.hersteller_spalte.isEmpty()) a.hersteller_nr = w.value(art.hersteller_spalte).trimmed();
    // A column the kind does not declare, or a blank or non-numeric text, comes out as 0 here and
    // in the next field.
    a.prueffrist = w.value(QStringLiteral("Prüffrist")).toInt();
    a.pruefpflichtig = static_cast<int16_t>(w.value(QStringLiteral("Prüfpflichtig")).toInt());
    a.stillegung = w.value(QStringLiteral("StillegungDat")).trimmed();
    // The order follows the members of Folgefelder: type first, then date, notification and
    // hearing.
    a.wvl = {w.value(QStringLiteral("WiedervorlageTyp")).trimmed(), w.value(QStringLiteral("WiedervorlageDat")).trimmed(),
             w.value(QStringLiteral("BenachrichtigungDat")).trimmed(), w.value(QStringLiteral("AnhörungDat")).trimmed()};
    a.ueberwachung = w.value(QStringLiteral("Überwachung")).trimmed();
    return a;
}

int Folgefelder_aendern(const Art& art, const QString& az, int32_t nr, int16_t medium, const Folgefelder& f)
{
    return Folgefelder_aendern(art, az, nr, medium, f, Anlagenjobs::WVL_Spalten());
}

int Folgefelder_aendern(const Art& art, const QString& az, int32_t nr, int16_t medium, const Folgefelder& f, const QStringList& spalten)
{
    const Tabelle& t = art.beschreibung();
    QStringList felder;
    // One field per declared column, in table order, so that felder lines up with t.spalten. The
    // columns not named here stay empty, which does no harm because WVL_aendern sets only
    // follow-up columns or, when none is chosen, MediumNr.
    for (const Spalte& s : t.spalten) {
        QString w;
        if (s.name == QStringLiteral("WiedervorlageTyp")) w = f.typ;
        else if (s.name == QStringLiteral("WiedervorlageDat")) w = f.datum;
        else if (s.name == QStringLiteral("BenachrichtigungDat")) w = f.benachrichtigung;
        else if (s.name == QStringLiteral("AnhörungDat")) w = f.anhoerung;
        // Its own value: a change of none of the four still meets the row by it.
        else if (s.name == QStringLiteral("MediumNr")) w = QString::number(medium);
        felder.push_back(Module1::Hochkomma_ersetzen(w));
    }
    return Anlagenjobs::Aendern_melden(Anlagenjobs::WVL_aendern(t, felder, Anlagenjobs::Anlage(t, az, nr, medium), spalten), art.wort, az, nr, medium);
}

} // namespace Anlagearten
