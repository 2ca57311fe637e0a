/*
 * Turns a case record and its child records into the cells, header and footer of a data sheet,
 * driven by tables of row descriptions. Einrichten comes first, because it resets the sheet.
 * Block_schreiben then fills rows from one block of descriptions at a time, taking its values
 * through Zeilenwert and formatieren, and returns the last row it reached so that the caller can
 * place the next block. Abschliessen comes last, with the final row number. Alle_lesen supplies
 * the child records and shares its row counter and end flag with the database code.
 */
#include "printing/Datenblatt_Vorlage.h"

#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"

#include <QDate>
#include <QLocale>
#include <cmath>
#include <deque>

namespace Datenblatt {

namespace {

const QString Regel(96, QLatin1Char('_'));

QString u(const char* s) { return QString::fromUtf8(s); }

// Sets all the format fields on every call, so the defaults also clear a format the cell had
// before.
void schreiben(Blatt& b, int z, int s, const QString& text, bool fett = false, bool silber = false,
               Ausrichtung a = Ausrichtung::Links)
{
    Zelle& c = b.zelle(z, s);
    c.fett = fett;
    c.silber = silber;
    c.ausrichtung = a;
    c.text = text;
}

int64_t ganzzahl(const QString& wert) { return static_cast<int64_t>(Module1::Zahl_Anfang(wert.trimmed())); }

} // namespace

// ---- Record values ----

Satzwerte::Satzwerte(const QStringList& namen, const QStringList& werte)
{
    // A record with fewer values than names gets empty strings for the rest, and surplus values
    // are ignored.
    for (qsizetype i = 0; i < namen.size(); ++i) werte_.insert(namen[i], werte.value(i));
}

int32_t Satzwerte::zahl(const QString& spalte) const { return static_cast<int32_t>(ganzzahl(wert(spalte))); }

// ---- Formats ----

QString formatieren(Format f, const QString& wert)
{
    switch (f) {
    case Format::Getrimmt: return wert.trimmed();
    case Format::Wie_gelesen: return wert;
    case Format::Zahl: return QString::number(ganzzahl(wert));
    case Format::Ja_Nein: return ganzzahl(wert) != 0 ? QStringLiteral("ja") : QStringLiteral("nein");
    case Format::Wand: return ganzzahl(wert) != 0 ? QStringLiteral("doppelwandig") : QStringLiteral("einwandig");
    case Format::Monate: return QString::number(ganzzahl(wert)) + QStringLiteral(" Monate");
    case Format::Volumen: {
        // The record holds the volume in the German form the pages show ("1234,5").
        const auto z = Module1::Zahl_lesen(wert.trimmed().isEmpty() ? QStringLiteral("0") : wert.trimmed());
        // "1234,5" becomes "1.234,50 cbm" and an empty field "0,00 cbm". Text that cannot be read
        // as a number is shown as it stands, with the unit still added.
        const QString zahl = z ? QLocale(QLocale::German, QLocale::Germany).toString(*z, 'f', 2) : wert.trimmed();
        return zahl + QStringLiteral(" cbm");
    }
    case Format::Bemerkung: return Module1::Zeilenumbruch_entfernen(wert).trimmed();
    case Format::Mehrzeilig: return wert.trimmed();
    case Format::Anzahl: return ganzzahl(wert) == 0 ? QStringLiteral("-") : QString::number(ganzzahl(wert));
    case Format::Verbunden: return wert;
    }
    return wert;
}

QString Zeilenwert(const Zeile& z, const Satzwerte& satz)
{
    // A row without a column, such as a plain heading, has an empty value.
    if (!z.spalte) return {};
    const QString spalte = u(z.spalte);
    if (z.format != Format::Verbunden) return formatieren(z.format, satz.wert(spalte));
    QStringList teile;
    // For Verbunden the column text lists several names separated by "|". Values "Ost" and "12"
    // give "Ost 12"; an empty value still leaves its separating space.
    for (const QString& s : spalte.split(QLatin1Char('|'))) teile << satz.wert(s).trimmed();
    return teile.join(QLatin1Char(' '));
}

const QStringList& Spaltennamen(const Datenbank::Tabellentext::Tabelle& t)
{
    // The declarations live as long as the program; a deque keeps the lists handed out in place.
    static std::deque<std::pair<const void*, QStringList>> listen;
    // The address of the table is the key, so callers must pass the lasting declaration itself. A
    // temporary copy could share its address with a later table, which would then get the wrong
    // names.
    for (const auto& [schluessel, namen] : listen)
        if (schluessel == &t) return namen;
    QStringList namen;
    for (const auto& s : t.spalten) namen << s.name;
    listen.emplace_back(&t, namen);
    return listen.back().second;
}

std::vector<Satzwerte> Alle_lesen(const std::function<void()>& lesen, const std::function<QStringList()>& felder, const QStringList& namen)
{
    std::vector<Satzwerte> v;
    // The counter is global and starts at 1; it moves on only after a record has been stored, so
    // three records leave it at 4. The loop ends only when lesen sets Daten_Ende, which is tested
    // before felder is called, so the failed read at the end adds no record.
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        lesen();
        if (Datenbank::Daten_Ende) break;
        v.emplace_back(namen, felder());
        ++Datenbank::Zeilen_Zaehler;
    }
    return v;
}

QString AZ8(const Fall& fall) { return Schluessel::AZ_formatieren(fall.AZ); }

// ---- Set-up and close ----

Beschriftungen Einrichten(Blatt& blatt, const QString& titel, int spalten, const Fall& fall)
{
    blatt.zuruecksetzen();
    Drucker::Druck_Einstellungen(blatt);
    blatt.spalten_setzen(spalten);
    // A provisional number of rows, since the length is unknown until the blocks are written;
    // Abschliessen replaces it with the real one.
    blatt.zeilen_setzen(5000);
    blatt.ueberlauf = true;
    blatt.titel = titel;

    Beschriftungen b;
    b.amt_sb = QStringLiteral("Amt: ") + fall.Amt.trimmed() + QString(10, QLatin1Char(' ')) + QStringLiteral("Sachbearbeiter: ")
               + fall.SB.trimmed();
    b.aktenzeichen = fall.AZ.trimmed() + QStringLiteral(" / ") + fall.Nr_Anzeige.trimmed();

    // Layout codes go in through codes() and case data through text(). Keep them apart: the codes
    // start with a slash, and the data can contain slashes too.
    Kopftext& k = blatt.kopf;
    k.codes(QStringLiteral("/fn\"Arial\" /fz\"18\" /fb1 /l")).text(titel);
    // The date in the German form every other printout shows, whatever the system's locale.
    k.codes(QStringLiteral("/fz\"10\" /fb0 /r ")).text(Ueberpruefung::Datum_Text(QDate::currentDate()));
    k.codes(QStringLiteral("/n")).text(Regel).codes(QStringLiteral("/n"));
    k.codes(QStringLiteral("/fz\"14\" /fb1 /l")).text(QStringLiteral("Amt: ") + fall.Amt.trimmed()).codes(QStringLiteral("/n"));
    k.text(QStringLiteral("Sachbearbeiter: ") + fall.SB).codes(QStringLiteral("/n"));
    k.text(QStringLiteral("Aktenzeichen: ") + fall.AZ.trimmed() + QLatin1Char('/') + fall.Nr_Anzeige.trimmed()).codes(QStringLiteral("/n"));
    k.codes(QStringLiteral("/fz\"12\" /fb0 /l")).text(Regel).codes(QStringLiteral("/n"));
    return b;
}

// Expects the last row returned by Block_schreiben. The footer codes are appended, so call this
// once for each Einrichten.
void Abschliessen(Blatt& blatt, int letzte_zeile, const QString& job_suffix)
{
    blatt.zeilen_setzen(letzte_zeile);
    blatt.fuss.codes(QStringLiteral("/n /fb0 /fz\"8\" /r Seite /p /n"));
    blatt.job = QStringLiteral("ZEL") + job_suffix;
}

// ---- Rows of a block ----

int Block_schreiben(Blatt& blatt, int r, std::span<const Zeile> block, const Satzwerte& satz, const std::vector<Satzwerte>& kinder,
                    std::span<const Kindspalte> kindspalten, bool batterie, const Massnahmenleser& massnahmen,
                    const std::array<double, Max_Spalten>* breiten)
{
    // z is the last row used, so it starts one above r. Kinds that open a row advance it first;
    // the right-hand kinds do not, and therefore must follow a row that is already open.
    int z = r - 1;
    bool breiten_gesetzt = breiten == nullptr;
    // Applies the widths once, at the first Kopf or pair row of the block; a block with neither
    // leaves them unchanged. The sheet may have no more than Max_Spalten columns, as the array is
    // indexed without a check.
    const auto breiten_setzen = [&] {
        if (breiten_gesetzt) return;
        breiten_gesetzt = true;
        for (int s = 1; s <= blatt.spalten(); ++s) blatt.breite_setzen(s, (*breiten)[static_cast<size_t>(s - 1)]);
    };
    for (const Zeile& zeile : block) {
        const QString text = zeile.text ? u(zeile.text) : QString();
        switch (zeile.art) {
        case Art::Kopf: {
            ++z;
            const QString wert = Zeilenwert(zeile, satz);
            schreiben(blatt, z, 1, text + wert, true, true);
            breiten_setzen();
            break;
        }
        case Art::Kopf_rechts: schreiben(blatt, z, 3, text, true, true); break;
        case Art::Paar:
        case Art::Datumspaar:
        case Art::Langpaar: {
            ++z;
            const bool datum = zeile.art == Art::Datumspaar;
            schreiben(blatt, z, 1, text, true, datum);
            breiten_setzen();
            Zelle& wert = blatt.zelle(z, 2);
            wert.fett = datum;
            wert.mehrzeilig = zeile.art == Art::Langpaar;
            wert.text = Zeilenwert(zeile, satz);
            // Measured last, when the column widths, the multi-line flag and the text of the cell
            // are all in place.
            if (zeile.angepasst) blatt.hoehe_setzen(z, static_cast<int>(std::nearbyint(Texthoehe(blatt, z, 2))));
            break;
        }
        case Art::Paar_rechts:
            schreiben(blatt, z, 3, text, true);
            schreiben(blatt, z, 4, Zeilenwert(zeile, satz));
            break;
        case Art::Leer: ++z; break;
        case Art::Umbruch:
            ++z;
            blatt.umbruch_setzen(z);
            break;
        case Art::Schutzliste: {
            ++z;
            schreiben(blatt, z, 1, text, true, true);
            const QString liste = satz.wert(u(zeile.spalte));
            // An empty list stays on the heading's row with a note in column 2. Otherwise each
            // entry gets a row of its own below the heading, and without a reader only the heading
            // appears.
            if (liste.trimmed().isEmpty()) {
                schreiben(blatt, z, 2, QStringLiteral(" - keine -"));
                break;
            }
            if (!massnahmen) break;
            for (const QString& m : massnahmen(liste)) schreiben(blatt, ++z, 1, m.trimmed());
            break;
        }
        case Art::Tabellenkopf: {
            ++z;
            // "A|B|C" fills columns 1 to 3; an empty part still takes up its column.
            const QStringList koepfe = text.split(QLatin1Char('|'));
            for (int s = 0; s < koepfe.size(); ++s) schreiben(blatt, z, s + 1, koepfe[s], true, true);
            break;
        }
        case Art::Kinder:
            // Without child records no row is used, and the next entry follows directly.
            for (const Satzwerte& kind : kinder) {
                ++z;
                for (size_t s = 0; s < kindspalten.size(); ++s) {
                    const Kindspalte& k = kindspalten[s];
                    schreiben(blatt, z, static_cast<int>(s) + 1, formatieren(k.format, kind.wert(u(k.spalte))), false, false, k.ausrichtung);
                }
                // A battery tank takes a second row. Values 2, 5 and 10 give "2 x 5 = 10 cbm"; the
                // total comes from the record and is not calculated here.
                if (batterie && kind.zahl(QStringLiteral("Batterie")) == 1) {
                    ++z;
                    schreiben(blatt, z, 2, QStringLiteral("Batterietank"));
                    schreiben(blatt, z, 3,
                              kind.wert(QStringLiteral("AnzVolumen")).trimmed() + QStringLiteral(" x ")
                                  + kind.wert(QStringLiteral("Volumen")).trimmed() + QStringLiteral(" = ")
                                  + kind.wert(QStringLiteral("GesVolumen")).trimmed() + QStringLiteral(" cbm"),
                              false, false, Ausrichtung::Rechts);
                }
            }
            break;
        }
    }
    // With r = 5, one Kopf and two Paar rows return 7, so the next block can start at 8. An empty
    // block returns r - 1.
    return z;
}

} // namespace Datenblatt
