/*
 * Fills the sheets of a case: the operator with the site, the inspections, and one sheet for each
 * kind of installation. What a sheet shows is laid down in constant lists of rows, each naming a
 * label, a column and a format; shared pieces are joined into one block per kind. Bauen picks the
 * sheet by its name, has Einrichten prepare it and then calls the filler, which reads the records
 * as Satzwerte, passes them with the rows to Block_schreiben and closes with Abschliessen. The
 * readers work through counters and flags shared in Datenbank, so reads must not be interleaved.
 */
#include "printing/Datenblaetter.h"

#include "catalogues/Schutz.h"
#include "database/Anlagearten.h"
#include "database/Anlagenjobs.h"
#include "database/Tabellenjobs.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "operators/Betriebsdaten.h"

#include <vector>

namespace Datenblaetter {

using namespace Datenblatt;
using F = Format;

namespace {

// ---- Pieces the installation blocks share ----

using Zeilen = std::vector<Zeile>;

// Copies the rows in the order given and leaves the pieces as they are, so one piece can stand in
// several blocks. It runs while the constants below are set up, which happens from top to bottom
// within a source file: a piece must be defined above every block that uses it, or the block would
// copy a list not yet built.
Zeilen verbinden(std::initializer_list<Zeilen> teile)
{
    Zeilen z;
    for (const Zeilen& t : teile) z.insert(z.end(), t.begin(), t.end());
    return z;
}

// The block heading with the follow-up fields beside the first rows.
Zeilen kopf(const char* nummer, const char* bezeichnung, const char* hersteller, const char* hersteller_spalte, F hersteller_format)
{
    // Each right-hand entry follows the left-hand one whose row it shares, so the order of the six
    // entries is the layout. The number comes from MediumNr for every kind of installation; just
    // its label differs.
    return {{Art::Kopf, nummer, "MediumNr", F::Zahl},
            {Art::Kopf_rechts, "Wiedervorlage"},
            {Art::Paar, bezeichnung, "Bezeichnung"},
            {Art::Paar_rechts, "WVL-Datum", "WiedervorlageDat", F::Wie_gelesen},
            {Art::Paar, hersteller, hersteller_spalte, hersteller_format},
            {Art::Paar_rechts, "WVL-Typ", "WiedervorlageTyp"}};
}

// Kept out of kopf because only the separator, HBV and JGS blocks carry it, straight after their
// heading.
const Zeilen Herstellernummer = {{Art::Paar, "Hersteller-Nr", "HerstellerNr"}};

// Part of all six blocks, so a change here shows on every installation sheet. The right-hand
// "durch" belongs to the approval date before it and has to stay directly behind that row.
const Zeilen Pruefung = {
    {Art::Paar, "Prüfpflichtige Anlage", "Prüfpflichtig", F::Ja_Nein},
    {Art::Paar, "Prüffrist alle", "Prüffrist", F::Monate},
    {Art::Paar, "Prüfung durch", "Prüfer"},
    {Art::Paar, "Überwachung", "Überwachung"},
    {Art::Paar, "Stillgelegt am", "StillegungDat", F::Wie_gelesen},
    {Art::Paar, "Baujahr", "Baujahr", F::Wie_gelesen},
    {Art::Paar, "Aufstellung", "AufstellungDat", F::Wie_gelesen},
    {Art::Paar, "Genehmigung", "GenehmigungDat", F::Wie_gelesen},
    {Art::Paar_rechts, "durch", "Genehmiger"},
    {Art::Paar, "AZ", "GenehmigerAZ"},
};

// Used for tanks, filling places and separators; the HBV, JGS and pipe blocks go from Pruefung
// straight to the blank row.
const Zeilen Eignung = {
    {Art::Paar, "Feststellung Eignung", "EignungDat", F::Wie_gelesen},
    {Art::Paar_rechts, "durch", "EignungDurch"},
    {Art::Paar, "AZ", "EignungAZ"},
};

const Zeilen Leer = {{Art::Leer}};

const Zeilen Rohre = {
    {Art::Kopf, "Rohrleitungen"},
    {Art::Paar, "Werkstoff", "RohrWerkstoff"},
    {Art::Paar, "Wandstärke", "RohrleitungDE", F::Wand},
    {Art::Paar, "im Gebäude", "RohrleitungIG", F::Ja_Nein},
    {Art::Paar, "im Freien", "RohrleitungIF", F::Ja_Nein},
    {Art::Paar, "oberirdisch", "RohrleitungO", F::Ja_Nein},
    {Art::Paar, "unterirdisch", "RohrleitungU", F::Ja_Nein},
};

const Zeilen Schutz_Rohr = {{Art::Schutzliste, "Schutzvorkehrungen Rohrleitung", "RohrleitungSchutz"}};

// Has no heading of its own: the rows continue whatever section stands before them, so a block
// places this piece inside its section and not after a blank row.
const Zeilen Standort = {
    {Art::Paar, "oberirdisch", "StandortO", F::Ja_Nein},
    {Art::Paar, "unterirdisch", "StandortU", F::Ja_Nein},
};

const Zeilen Einrichtungen = {
    {Art::Kopf, "Infrastrukturelle Einrichtungen"},
    {Art::Paar, "Kontrollgänge", "MaßnahmeK", F::Ja_Nein},
    {Art::Paar, "Störmeldeeinrichtungen", "MaßnahmeS", F::Ja_Nein},
    {Art::Paar, "Alarm / Maßnahmeplan", "MaßnahmeA", F::Ja_Nein},
    {Art::Langpaar, "Bemerkung", "Bemerkung", F::Mehrzeilig},
};

// The titles are split at the bars and have to keep the order of the columns in Medienzeile:
// number, content, water hazard class. The Kinder row stands for the media of the installation,
// which anlagen reads separately and passes along.
const Zeilen Medien = {
    {Art::Tabellenkopf, "Medien-Nr. |Medien-Inhalt. |Wassergefährdungsklasse "},
    {Art::Kinder},
};

// Closes each block through Ende or Ende_mit_Medien. Where the next installation starts after it
// is decided in anlagen by weiter_im_umbruch.
const Zeilen Umbruch = {{Art::Umbruch}};

// The pipes with their measures; the end of a block, with or without its media table.
const Zeilen Rohrteil = verbinden({Leer, Rohre, Leer, Schutz_Rohr});
// For blocks without a media table at the end: HBV, JGS and pipes list no children, and the tank
// block has its chamber table further up.
const Zeilen Ende = verbinden({Leer, Einrichtungen, Umbruch});
// A block ending this way has a Kinder row, so its entry in Anlagenblaetter must name the child
// columns too, as those of filling places and separators do with Medienzeile.
const Zeilen Ende_mit_Medien = verbinden({Leer, Einrichtungen, Leer, Medien, Umbruch});

// ---- The six installation blocks ----

const Zeilen Block_Lagerbehaelter = verbinden({
    kopf("Behälter-Nr. ", "Hersteller", "Hersteller-Nr", "Hersteller", F::Wie_gelesen),
    Pruefung,
    Eignung,
    Leer,
    {{Art::Kopf, "Behälter"},
     {Art::Paar, "Werkstoff", "BehWerkstoff"},
     {Art::Paar, "Behälterwand", "BehälterwandDE", F::Wand},
     {Art::Paar, "Auffangraum", "Auffangraum", F::Ja_Nein},
     {Art::Paar, "Volumen", "AuffangraumVol", F::Volumen},
     {Art::Paar, "im Gebäude", "AuffangraumIG", F::Ja_Nein},
     {Art::Paar, "im Freien", "AuffangraumIF", F::Ja_Nein}},
    Standort,
    Leer,
    {{Art::Tabellenkopf, "Kammer-Nr. |Kammer-Inhalt. |Rauminhalt |Wassergefährdungsklasse "}, {Art::Kinder}},
    Leer,
    {{Art::Schutzliste, "Schutzvorkehrungen", "BehälterSchutz"}},
    Rohrteil,
    Ende,
});

const Zeilen Block_Abfuellplatz = verbinden({
    kopf("Abfüllplatz-Nr. ", "Abfüllplatz Bezeichnung", "Hersteller", "Hersteller", F::Getrimmt),
    Pruefung,
    Eignung,
    Leer,
    {{Art::Kopf, "Abfüllplatz"},
     {Art::Paar, "Befestigung", "Befestigung"},
     {Art::Paar, "Fugenmaterial", "Fugenmaterial"},
     {Art::Paar, "Entwässerung", "Entwässerung"},
     {Art::Paar, "Untersuchung", "Untersuchung", F::Zahl}},
    Rohrteil,
    Ende_mit_Medien,
});

// The one block without Rohrteil; the blank row after its own section comes from the start of
// Ende_mit_Medien.
const Zeilen Block_Abscheider = verbinden({
    kopf("Abscheider-Nr. ", "Abscheider-Anlage", "Hersteller", "Hersteller", F::Getrimmt),
    Herstellernummer,
    Pruefung,
    Eignung,
    Leer,
    {{Art::Kopf, "Abscheider"},
     {Art::Paar, "Schlammfang", "Schlammfang", F::Ja_Nein},
     {Art::Paar, "Leichtflüssigkeitsabscheider", "Leichtflüssigkeit", F::Ja_Nein},
     {Art::Paar, "Koaleszenzabscheider", "Koaleszenzabscheider", F::Ja_Nein},
     {Art::Paar, "Emulsionsspaltanlage", "Emulsionsspaltanlage", F::Ja_Nein},
     {Art::Paar, "Probenahmeschacht", "Probenahmeschacht", F::Ja_Nein},
     {Art::Paar, "NS", "NS", F::Bemerkung},
     {Art::Paar, "Sonstiges", "Sonstiges", F::Bemerkung}},
    Ende_mit_Medien,
});

// The section is given in two lists with Standort between them. As no blank row parts them, the
// hazard class, volumes and sealing still stand under the HBV heading.
const Zeilen Block_HBV = verbinden({
    kopf("HBV-Anlagen-Nr. ", "HBV-Anlage", "Hersteller", "Hersteller", F::Getrimmt),
    Herstellernummer,
    Pruefung,
    Leer,
    {{Art::Kopf, "HBV-Anlagen"}, {Art::Paar, "Stoffe", "Stoffe"}},
    Standort,
    {{Art::Paar, "WasserGefährungsKlasse", "WGK"},
     {Art::Paar, "Rauminhalt", "Rauminhalt", F::Volumen},
     {Art::Paar, "Bodenabdichtung", "Bodenabdichtung"},
     {Art::Paar, "Fugenabdichtung", "Fugenabdichtung"},
     {Art::Paar, "Rückhaltevolumen", "Rückhaltevolumen", F::Volumen},
     {Art::Paar, "Entwässerung", "Entwässerung"}},
    Rohrteil,
    Ende,
});

const Zeilen Block_JGS = verbinden({
    kopf("JGS-Anlagen-Nr. ", "JGS-Anlage", "Hersteller", "Hersteller", F::Getrimmt),
    Herstellernummer,
    Pruefung,
    Leer,
    {{Art::Kopf, "JGS-Anlagen"}, {Art::Paar, "Stoffe", "Stoffe"}},
    Standort,
    {{Art::Paar, "Rauminhalt", "Rauminhalt", F::Volumen}},
    Rohrteil,
    Ende,
});

const Zeilen Block_Rohrleitung = verbinden({
    kopf("Anlagen-Nr. ", "Rohrleitung-Anlage", "Hersteller", "Hersteller", F::Getrimmt),
    Pruefung,
    Leer,
    {{Art::Kopf, "Rohrleitung-Anlagen"}, {Art::Paar, "Produkt", "Produkt"}, {Art::Paar, "WasserGefährungsKlasse", "WGK"}},
    Rohrteil,
    Ende,
});

// Four columns in the order of the four titles in the tank block's table heading; a column added
// or moved here needs the same change there.
const Kindspalte Kammern[] = {
    {"MedienNr", F::Zahl, Ausrichtung::Mitte},
    {"MedienInhalt", F::Wie_gelesen},
    {"Rauminhalt", F::Volumen, Ausrichtung::Rechts},
    {"WGK", F::Wie_gelesen},
};
const Kindspalte Medienzeile[] = {
    {"MedienNr", F::Zahl, Ausrichtung::Mitte},
    {"MedienInhalt", F::Wie_gelesen},
    {"WGK", F::Wie_gelesen},
};

// The two sets differ in the last two columns, which are swapped: tanks have the volume third (15)
// and the hazard class fourth (20), the media tables have the class third (20). Both add up to 77,
// so the sheets are equally wide.
constexpr std::array<double, Max_Spalten> Breiten_Lager = {22, 20, 15, 20};
constexpr std::array<double, Max_Spalten> Breiten = {22, 20, 20, 15};

// Ties a sheet to the letter of its kind. anlagen uses the letter to find the readers and the
// description of the children, so a wrong letter would fill the sheet with another kind's records.
struct Anlagenblatt {
    QChar art;
    Blattbeschreibung b;
};

// The first text of each entry is both the sheet's title and the name Bauen looks for, so it must
// be spelled as in Namen. The table has to stay below the blocks and column lists it draws on.
// Only tanks set the two flags at the end, for batteries and for carrying on in the row of the
// break.
const Anlagenblatt Anlagenblaetter[] = {
    {QLatin1Char('L'),
     {"Lagerbehälter", "_Lagerbehälter", " keine Lagerbehälter vorhanden ", 4, Breiten_Lager, Block_Lagerbehaelter, Kammern, true, true}},
    {QLatin1Char('A'),
     {"Abfüllplätze", "_Abfüllplätze", " keine Abfüllplätze vorhanden ", 4, Breiten, Block_Abfuellplatz, Medienzeile}},
    {QLatin1Char('H'), {"HBV-Anlagen", "_HBVAnlagen", " keine HBV-Anlagen vorhanden ", 4, Breiten, Block_HBV, {}}},
    {QLatin1Char('R'), {"Rohrleitungen", "_Rohrleitungen", " keine Rohrleitungen vorhanden ", 4, Breiten, Block_Rohrleitung, {}}},
    {QLatin1Char('S'), {"Abscheider", "_Abscheider", " keine Abscheider vorhanden ", 4, Breiten, Block_Abscheider, Medienzeile}},
    {QLatin1Char('J'), {"JGS-Anlagen", "_JGSAnlagen", " keine JGS-Anlagen vorhanden ", 4, Breiten, Block_JGS, {}}},
};

// ---- Operator and site ----

const Zeile Betreiber[] = {
    {Art::Kopf, "Betreiber"},
    {Art::Paar, "Name", "Anrede|Titel|Vorname|Name", F::Verbunden},
    {Art::Paar, "Straße", "Strasse|HNr", F::Verbunden},
    {Art::Paar, "Ort", "PLZ|Stadt", F::Verbunden},
    {Art::Paar, "Zusatz", "Zusatz"},
    {Art::Paar, "Ansprechpartner", "AP"},
    {Art::Paar, "Telefon", "Telefon"},
    {Art::Paar, "Handy", "Handy"},
    {Art::Paar, "Telefax", "Fax"},
    {Art::Paar, "E-Mail", "EMail"},
    {Art::Leer},
    {Art::Kopf, "Lagerort"},
    {Art::Paar, "Stadt", "LagerOrt"},
    {Art::Paar, "Straße", "LagerStr|LagerHNr", F::Verbunden},
    {Art::Paar, "Rechtswert", "Rechtswert", F::Zahl},
    {Art::Paar, "Hochwert", "Hochwert", F::Zahl},
    {Art::Paar, "Gemarkung", "Gemarkung"},
    {Art::Paar, "Flur", "Flur", F::Zahl},
    {Art::Paar, "Flurstück", "Flurstück"},
    {Art::Leer},
    {Art::Kopf, "Wasserschutzgebiet"},
    {Art::Paar, "Lage", "Wasserschutzgebiet"},
    {Art::Paar, "Schutzzone", "Schutzzone"},
    {Art::Leer},
    {Art::Kopf, "Anlagenarten"},
    {Art::Paar, "Lagerbehälter", "#L", F::Anzahl},
    {Art::Paar, "Abfüllplätze", "#A", F::Anzahl},
    {Art::Paar, "HBV-Anlagen", "#H", F::Anzahl},
    {Art::Paar, "Rohrleitungen", "#R", F::Anzahl},
    {Art::Paar, "Abscheider", "#S", F::Anzahl},
    {Art::Paar, "JGS-Anlagen", "#J", F::Anzahl},
    {Art::Leer},
    {Art::Langpaar, "Bemerkung", "Bemerkung", F::Mehrzeilig},
};
// Two columns are used, matching the 2 that Bauen gives Einrichten; the zeros fill up the array.
constexpr std::array<double, Max_Spalten> Breiten_Betreiber = {22, 50, 0, 0};

// ---- Inspections ----

const Zeile Pruefungszeilen[] = {
    {Art::Datumspaar, "Prüfdatum", "PrüfungDat", F::Getrimmt, true},
    {Art::Paar, "nächstes Prüfdatum", "NächstePrüfungDat", F::Getrimmt, true},
    {Art::Paar, "Prüfer", "Prüfer", F::Getrimmt, true},
    {Art::Paar, "Nachprüfung", "Nachprüfung", F::Ja_Nein},
    {Art::Paar, "Nachprüfung Datum", "NachprüfungDat", F::Getrimmt, true},
    {Art::Paar, "Mängelzuordnung", "Mängelzuordnung", F::Getrimmt, true},
    {Art::Langpaar, "Mängeltext", "Mängeltext", F::Mehrzeilig, true},
    {Art::Langpaar, "Empfehlung", "Empfehlung", F::Mehrzeilig, true},
    {Art::Leer},
};

// Turns a stored list of protective measures into their texts, one read per text; Block_schreiben
// receives it as a callback for the installation blocks. It overwrites the shared row counter, so
// it must not run in the middle of another read that relies on it. anlagen has its list and the
// children complete before writing a block.
QStringList massnahmen(const QString& liste)
{
    QStringList texte;
    Schutz::Satz_Schutz_Stoffe satz;
    // The counter is shared and may still hold the position of an earlier read; counting starts at
    // 1.
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        Schutz::Tabelle_lesen_Nummern(satz, liste);
        // The end shows only after a read that found nothing more, so it is tested before the text
        // is taken; otherwise the list would end in an entry that was never read.
        if (Datenbank::Daten_Ende) break;
        texte << satz.Text.getrimmt();
        ++Datenbank::Zeilen_Zaehler;
    }
    return texte;
}

// Prints one operator record and the number of installations of each kind. The counts are added to
// the record's values as if they were columns, so the constant rows can refer to them like any
// other field.
void betreiberdaten(const Fall& fall, Blatt& blatt)
{
    Betriebsdaten::Satz_Betriebsdaten satz;
    Betriebsdaten::Satz_leeren(satz);
    satz.AZ = AZ8(fall);
    satz.NR = fall.Nr;
    // A failed read is reported; the sheet then prints its labels with empty values.
    if (!Betriebsdaten::Satz_suchen(satz)) {
        Module1::DB_Fehler_melden(1);
        // This also drops the AZ and NR set above. The counts below are not affected, as they take
        // the case from fall.
        Betriebsdaten::Satz_leeren(satz);
    }
    // Names and values are two parallel lists, paired by position, so both must come from the same
    // table description.
    Satzwerte werte(Spaltennamen(Betriebsdaten::Beschreibung()), Betriebsdaten::Felder(satz));
    // The counts are those of the case printed, read from the database.
    for (const QChar art : {u'L', u'A', u'H', u'R', u'S', u'J'}) {
        const Anlagenleser l = Leser(art);
        // The key is the sign and the letter, such as "#L", just as the rows under "Anlagenarten"
        // name it. A kind without a counting function shows 0.
        werte.setzen(QStringLiteral("#") + art, QString::number(l.anzahl ? l.anzahl(AZ8(fall), fall.Nr) : 0));
    }
    const int letzte = Block_schreiben(blatt, 1, Betreiber, werte, {}, {}, false, {}, &Breiten_Betreiber);
    Abschliessen(blatt, letzte, QStringLiteral("_Betreiberdaten"));
}

// Writes the inspections one below the other, with a silver heading wherever the installation
// changes. The column widths are set here because Block_schreiben gets none.
void pruefungen(const Fall& fall, Blatt& blatt)
{
    blatt.breite_setzen(1, 25);
    blatt.breite_setzen(2, 55);
    Ueberpruefung::Satz_Ueberpruefung satz;
    satz.AZ = AZ8(fall);
    satz.Nr = fall.Nr;
    const std::vector<Satzwerte> zeilen = Alle_lesen([&] { Ueberpruefung::Pruefungen_lesen(satz); },
                                                     [&] { return Ueberpruefung::Felder(satz); },
                                                     Spaltennamen(Ueberpruefung::Beschreibung()));
    // The last row taken so far. At the start it is 0: the first heading goes to row 2, c becomes
    // 3 and the first inspection begins in row 4, leaving a blank row above and below the heading.
    // If that block ends in row 12, the next inspection starts in row 13, or after a new heading
    // in row 14 in row 16.
    int c = 0;
    QString vorher;
    for (const Satzwerte& p : zeilen) {
        // The kind followed directly by the number, so number 3 adds a "3" to the kind's name. The
        // number makes the text non-empty even without a kind, so the first inspection always gets
        // a heading.
        const QString gruppe = p.wert(QStringLiteral("Anlageart")).trimmed() + QString::number(p.zahl(QStringLiteral("MedienNr")));
        // Compares with the previous inspection only. Records of one installation have to arrive
        // next to each other; if they were scattered, its heading would appear again each time.
        if (gruppe.trimmed() != vorher.trimmed()) {
            vorher = gruppe;
            Zelle& k = blatt.zelle(c + 2, 1);
            k.fett = true;
            k.silber = true;
            k.text = gruppe;
            blatt.zelle(c + 2, 2).silber = true;
            c += 3;
        }
        c = Block_schreiben(blatt, c + 1, Pruefungszeilen, p, {}, {}, false, {}, nullptr);
    }
    Abschliessen(blatt, c, QStringLiteral("_Prüfungen"));
}

// Writes one block per installation of the kind, or a single line saying there are none.
// Everything that differs between the kinds comes from the entry a and the readers found by its
// letter.
void anlagen(const Anlagenblatt& a, const Fall& fall, Blatt& blatt)
{
    const Anlagenleser l = Leser(a.art);
    // A kind without a reader gives an empty list and so ends in the same "none" line as a case
    // without such installations.
    const std::vector<Satzwerte> liste = l.anlagen ? l.anlagen(AZ8(fall), fall.Nr) : std::vector<Satzwerte>{};
    const Blattbeschreibung& b = a.b;
    if (liste.empty()) {
        Zelle& z = blatt.zelle(1, 1);
        z.fett = true;
        z.text = QString::fromUtf8(b.leer);
        Abschliessen(blatt, 1, QString::fromUtf8(b.job));
        return;
    }
    // A chamber or medium is read with its installation by their numbers as stored: one of the
    // case whose installation number cannot be read belongs to none the sheet lists, and is
    // named once instead of left out without a word.
    if (const Anlagearten::Art* art = Anlagearten::Art_zu(a.art); art && art->hat_kinder()) {
        const Datenbank::Tabellentext::Tabelle& k = art->kindbeschreibung();
        // Only a negative result counts as a failed read. It is reported, and the sheet is written
        // all the same.
        if (Tabellenjobs::Unlesbare_nennen(k, {QStringLiteral("MediumNr")}, QStringLiteral(" AND ") + Anlagenjobs::Vorgang(k, AZ8(fall), fall.Nr)) < 0)
            Module1::DB_Fehler_melden(1);
    }
    // r is where the next block starts, letzte the row the last one ended in; Abschliessen needs
    // the latter, not the start of a block that never comes.
    int r = 1, letzte = 1;
    for (const Satzwerte& anlage : liste) {
        const std::vector<Satzwerte> kinder = l.kinder ? l.kinder(anlage) : std::vector<Satzwerte>{};
        letzte = Block_schreiben(blatt, r, b.block, anlage, kinder, b.kinder, b.batterie, massnahmen, &b.breiten);
        // If a block ends in row 60, the next starts in row 61; for tanks it starts in row 60
        // itself, the row of the page break.
        r = b.weiter_im_umbruch ? letzte : letzte + 1;
    }
    Abschliessen(blatt, letzte, QString::fromUtf8(b.job));
}

} // namespace

// The names Bauen accepts, in an order of their own: the inspections stand before the JGS
// installations. A new installation sheet needs its title here and in Anlagenblaetter. The list is
// built once and lives as long as the program, so the reference stays valid.
const QStringList& Namen()
{
    static const QStringList n = {QStringLiteral("Betreiberdaten"), QStringLiteral("Lagerbehälter"), QStringLiteral("Abfüllplätze"),
                                  QStringLiteral("HBV-Anlagen"),    QStringLiteral("Rohrleitungen"), QStringLiteral("Abscheider"),
                                  QStringLiteral("Prüfungen"),      QStringLiteral("JGS-Anlagen")};
    return n;
}

// Returns false only for an unknown name, and then leaves blatt and beschriftungen untouched. True
// means the sheet was built, not that every read succeeded: a failed read of the operator is
// reported on the way and still gives true.
bool Bauen(const QString& name, const Fall& fall, Blatt& blatt, Beschriftungen& beschriftungen)
{
    const QString n = name.trimmed();
    if (n == QLatin1String("Betreiberdaten")) {
        // Einrichten comes before the filler here and in both branches below, so that the rows are
        // written into a sheet already set up.
        beschriftungen = Einrichten(blatt, n, 2, fall);
        betreiberdaten(fall, blatt);
        return true;
    }
    // The umlaut takes two bytes in UTF-8, which QLatin1String would take for two characters, so
    // this name is compared as a UTF-16 literal; the titles below go through fromUtf8 for the same
    // reason.
    if (n == QStringLiteral("Prüfungen")) {
        beschriftungen = Einrichten(blatt, n, 2, fall);
        pruefungen(fall, blatt);
        return true;
    }
    for (const Anlagenblatt& a : Anlagenblaetter) {
        if (n != QString::fromUtf8(a.b.titel)) continue;
        beschriftungen = Einrichten(blatt, n, a.b.spalten, fall);
        anlagen(a, fall, blatt);
        return true;
    }
    return false;
}

} // namespace Datenblaetter
