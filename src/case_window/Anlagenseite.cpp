/*
 * Moves an installation page's values between its record and its controls by walking a table of
 * field descriptions, so that no kind needs its own copying code. Seitenaufbau fills that table
 * together with the page's checks, completions and selection lists. Seite::zeigen and
 * Felder_schreiben carry the record to the page; Felder_lesen carries changed controls back and
 * collects the columns to save. Zahlfeld_lesen and Datumsfeld_lesen serve both checking and
 * saving, so the two accept the same texts. Liste_sperren and Maske_fuellen are shared flags,
 * raised while a page is filled. Fields and lists must be added before knoepfe assigns the
 * buttons.
 */
#include "case_window/Anlagenseite.h"
#include "case_window/Satzseite.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Schutz.h"
#include "catalogues/Ueberwachung.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "tanks/Volumen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
#include <algorithm>
#include <cmath>

namespace Anlagen {

namespace {

// Parses the text first and then prints the number with two decimals: 1234,5 becomes "1.234,50"
// with gruppiert and "1234,50" without. Further decimals are lost in the result, so it must not
// replace a stored value; Felder_lesen guards against that.
QString formatiert(const QString& text, bool gruppiert)
{
    if (text.trimmed().isEmpty()) return text.trimmed();
    const auto z = Volumen::Anzeige_lesen(text);
    if (!z) return text;
    // Made once each: a save checks and writes every volume of the page.
    static const QLocale mit_gruppen(QLocale::German, QLocale::Germany);
    // The option is set on a local copy inside the lambda, so the shared locale is finished and
    // constant from its first use.
    static const QLocale ohne_gruppen = [] {
        QLocale l(QLocale::German, QLocale::Germany);
        l.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return (gruppiert ? mit_gruppen : ohne_gruppen).toString(*z, 'f', 2);
}

// Whether two number lists name the same numbers, in any order.
bool gleiche_nummern(const QString& a, const QString& b)
{
    // A list that cannot be read on either side counts as different, so Felder_lesen then stores
    // the list rebuilt from the control.
    auto x = Datenbank::Tabellentext::Nummernliste_lesen(a), y = Datenbank::Tabellentext::Nummernliste_lesen(b);
    if (!x || !y) return false;
    std::ranges::sort(*x);
    std::ranges::sort(*y);
    return *x == *y;
}

} // namespace

// The function pointer is captured by value, so the result can be kept after this call returns.
// Both catalogues share the record type Satz_Katalog, which is why the inspector module's
// Satz_leeren also serves the monitoring look-up.
std::function<std::optional<QString>(const QString&)> Katalog_nachschlagen(bool (*suchen)(Katalog::Satz_Katalog&))
{
    return [suchen](const QString& m) {
        return Nachschlagen<Katalog::Satz_Katalog>(&Katalog::Satz_Katalog::Text, suchen, Pruefer::Satz_leeren, m);
    };
}

QString Volumen_anzeigen(const QString& text) { return formatiert(text, true); }

QString Volumen_kurz(const QString& text) { return formatiert(text, false); }

QString bereinigt(const QWidget* feld) { return Module1::Hochkomma_ersetzen(Textfeld::Text(feld)); }

QString ohne_Hochkomma(const QWidget* feld) { return Module1::Hochkomma_tauschen(Textfeld::Text(feld)); }

QString Volumen_gelesen(const QWidget* feld)
{
    if (Textfeld::Text(feld).trimmed().isEmpty()) return QStringLiteral("0");
    return ohne_Hochkomma(feld);
}

// Rounds to the nearest whole number, with halves going to the even one in the default rounding
// mode: "2,5" read as 2.5 gives 2. Anything outside the 16-bit range yields bisher instead of a
// wrapped number.
int16_t Zahl16(const QString& text, int16_t bisher)
{
    const auto z = Module1::Zahl_lesen(text.trimmed());
    // NaN must go here: it would pass both range comparisons below and reach the cast, which is
    // undefined for it.
    if (!z || !std::isfinite(*z)) return bisher;
    const double r = std::nearbyint(*z);
    // The range is tested after rounding, so 32767.4 is still accepted as 32767 while 32767.5
    // becomes 32768 and is refused.
    if (r < -32768 || r > 32767) return bisher;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> Zahlfeld_lesen(const QString& text, int hoechstens, QString* grund)
{
    // Trimming serves the blank test alone. The digit loop sees the text as typed, so " 12" is
    // refused although "   " counts as 0.
    if (text.trimmed().isEmpty()) return 0;
    const auto nein = [grund](const QString& warum) -> std::optional<int32_t> {
        if (grund) *grund = warum;
        return std::nullopt;
    };
    // Signs, separators and inner blanks are refused too, so a result is never negative.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return nein(QStringLiteral("Kein gültiger numerischer Wert !"));
    // Digits only: past its leading zeros, a longer number is the larger one.
    QStringView z(text);
    while (z.size() > 1 && z.front() == QLatin1Char('0')) z = z.mid(1);
    const QString grenze = QString::number(hoechstens);
    // Comparing as text avoids any overflow for long input. With the limit 32767, "0032768" is
    // stripped to "32768", has the same length and compares larger, so it is refused; "9999" is
    // shorter and passes.
    if (z.size() > grenze.size() || (z.size() == grenze.size() && z.compare(grenze) > 0))
        return nein(QStringLiteral("Der Wert darf höchstens ") + grenze + QStringLiteral(" sein !"));
    // Cannot overflow: the digits were just found to be no larger than hoechstens, itself an int.
    return z.toInt();
}

// A blank field gives a filled optional holding an empty text, which is not the same as nullopt.
// Callers must test the optional, not the text, to tell an empty date from an invalid one.
std::optional<QString> Datumsfeld_lesen(const QString& text)
{
    if (text.trimmed().isEmpty()) return QString();
    const auto d = Ueberpruefung::Datum_lesen(text);
    if (!d || d->year() < 1901) return std::nullopt;
    return Ueberpruefung::Datum_Text(*d);
}

bool Zahl_pruefen(const Pruefregel& r, const QString& text)
{
    QString grund;
    // Tests whether there is a value, not the value itself, so a typed 0 passes.
    if (Zahlfeld_lesen(text, r.hoechstens, &grund)) return true;
    Module1::Meldung_anzeigen(grund, 16, QStringLiteral("Eingabe ") + QString::fromUtf8(r.beschriftung), 0);
    return false;
}

// Builds the list from the entries' item data, not their visible text. Entries 3 and 7 give "3,7,"
// and then "3,7"; an empty list has no comma to remove and stays "".
QString Schutz_Liste(const QComboBox* liste)
{
    QString s;
    for (int i = 0; i < liste->count(); ++i) s += QString::number(liste->itemData(i).toInt()) + QLatin1Char(',');
    if (s.trimmed().size() > 1) s.chop(1);
    return s;
}

// Day-first texts do not sort by date in general, but this one comparison works for dates from
// 1901 on: "15.03.2004" is larger at its first character, "01.01.1901" at its last.
bool stillgelegt(const QString& datum)
{
    // The reader's ten-character date text, compared as text: blank and the stored empty date
    // count as in use.
    return datum > QStringLiteral("01.01.1900");
}

int16_t Haken(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

void Pruefpflicht_zeigen(QRadioButton* ja, QRadioButton* nein, QRadioButton* einmal, int16_t wert)
{
    // Out of their group for the moment, so that all three can be clear.
    const std::pair<QRadioButton*, int16_t> knoepfe[] = {{ja, 1}, {nein, 0}, {einmal, 2}};
    // Qt keeps the checked button of an exclusive group checked when it is told to clear. Without
    // this step the previous page's choice would survive a value other than 0, 1 or 2.
    for (const auto& [k, w] : knoepfe) k->setAutoExclusive(false);
    for (const auto& [k, w] : knoepfe) k->setChecked(wert == w);
    for (const auto& [k, w] : knoepfe) k->setAutoExclusive(true);
}

// "None" and no choice at all both read as 0. A stored value that selects no button is still not
// overwritten by that 0, because Felder_lesen skips the field until one of its buttons changes.
int16_t Pruefpflicht(const QRadioButton* ja, const QRadioButton* nein, const QRadioButton* einmal)
{
    if (ja->isChecked()) return 1;
    if (nein->isChecked()) return 0;
    if (einmal->isChecked()) return 2;
    return 0;
}

QString Kalender(Vorgaenge& v, int feld)
{
    // The date does not come back through the return value; the empty text merely fits the
    // signature that Auswahl expects of its openers.
    v.Maske_Datum(static_cast<int16_t>(feld));
    return QString();
}

// Texts that end in " Nr. " are beginnings: the number still has to be appended. The arguments are
// read as UTF-8.
Texte Seitentexte(const char* anlage, bool der, const char* kurz, const char* nummer, const char* gespeichert)
{
    const QString a = QString::fromUtf8(anlage);
    Texte t;
    t.fehlt = a + QStringLiteral(" nicht vorhanden !");
    t.fehlt_titel = a + QStringLiteral(" lesen");
    t.neu_frage = (der ? QStringLiteral("Soll ein neuer ") : QStringLiteral("Soll eine neue ")) + a + QStringLiteral(" angelegt werden ?");
    t.neu_titel = a + QStringLiteral(" anlegen");
    t.neu_fehler = a + QStringLiteral(" konnte nicht angelegt werden !");
    t.loeschen_titel = a + QStringLiteral(" löschen");
    t.loeschen_frage = (der ? QStringLiteral("Soll der ") : QStringLiteral("Soll die ")) + a + QStringLiteral(" Nr. ");
    // Kindtexte has no entry for kind_loeschen_erfolg, so a deleted chamber or medium is reported
    // under the installation's short name set here.
    t.loeschen_erfolg = t.kind_loeschen_erfolg = QString::fromUtf8(kurz) + QStringLiteral(" Nr. ");
    t.leer = QStringLiteral("Bitte erst eine ") + QString::fromUtf8(nummer) + QStringLiteral(" eingeben !");
    t.speichern_wort = QString::fromUtf8(gespeichert);
    // The save's title names what its result names before the number.
    QString stamm = t.speichern_wort;
    // "HBV-Anlage Nr " loses "Nr " and then the blank, giving "HBV-Anlage speichern". Without "Nr
    // " just the last character goes, so gespeichert has to end in a blank.
    if (stamm.endsWith(QLatin1String("Nr "))) stamm.chop(3);
    stamm.chop(1);
    t.speichern_titel = stamm + QStringLiteral(" speichern");
    return t;
}

void Kindtexte(Texte& t, const std::array<const char*, 8>& k)
{
    // The order here is the order in which callers pass the texts; changing one side alone puts
    // messages in the wrong place. The array type fixes the count at eight, which keeps the loop
    // inside ziel.
    QString* ziel[] = {&t.kind_fehlt,  &t.kind_fehlt_titel,    &t.kind_neu_frage, &t.kind_neu_titel,
                       &t.kind_neu_fehler, &t.kind_loeschen_titel, &t.kind_letztes,   &t.kind_loeschen_frage};
    for (size_t i = 0; i < k.size(); ++i) *ziel[i] = QString::fromUtf8(k[i]);
}

std::vector<int> Seite::schutzlisten() const
{
    std::vector<int> l;
    for (const Seitenfeld& f : d_.felder)
        if (f.form == Feldform::Schutz) l.push_back(f.index);
    return l;
}

// Fetches the list from the record at the time of the call, not from the control. An index without
// a measure list gives an empty text.
QString Seite::schutzliste(int k) const
{
    for (const Seitenfeld& f : d_.felder)
        if (f.form == Feldform::Schutz && f.index == k) return f.feld.lesen(static_cast<const char*>(satzdaten()) + f.feld.versatz);
    return QString();
}

void Seite::kind_leeren()
{
    // Held so that blanking the fields is not handled as typing by the change events.
    Module1::Maske_fuellen = true;
    for (const Seitenfeld& f : d_.kindfelder) {
        if (f.form == Feldform::Haken) v_.Check(seite_, f.index)->setChecked(false);
        else Textfeld::Text_setzen(v_.feld(seite_, f.index), QString());
    }
    // Same form as the count zeigen writes. The number list itself is not emptied here.
    v_.LabelCombo(seite_, 1)->setText(QStringLiteral(" / 0"));
    Module1::Maske_fuellen = false;
}

void Seite::nach_verlassen(int feld)
{
    // The derivation is optional, so the pointer is tested before the search; fields not listed in
    // ableitend pass without effect.
    if (d_.nach_verlassen && std::ranges::find(d_.ableitend, feld) != d_.ableitend.end()) d_.nach_verlassen(v_, feld);
}

void Seite::zeigen(int i, const Seitenfelder& felder, const void* satz, int16_t kind_nr)
{
    // The lists and the change events are held while the page is written.
    Vorgaenge::Liste_sperren = true;
    // Both flags are set to false at the end, not put back to their earlier value. A caller that
    // holds them itself finds them released after this call.
    Module1::Maske_fuellen = true;
    QComboBox* liste = v_.Combo(seite_, i);
    v_.LabelCombo(seite_, i)->setText(QStringLiteral(" / ") + QString::number(liste->count()));
    Letzte_Position[i] = static_cast<int16_t>(liste->currentIndex());
    if (i == 1) {
        // A number missing from the list gives -1 and leaves the selection alone. Selecting an
        // entry signals a change of the list, hence the flags raised above.
        const int k = liste->findText(QString::number(kind_nr));
        if (k >= 0) liste->setCurrentIndex(k);
    }
    Felder_schreiben(v_, seite_, felder, satz);
    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

// Reads state shared by all queries, so it belongs directly after the failed read, before another
// query can change that state.
QString Seite::lesefehler_grund()
{
    // The query's error was just collected and shown; a row it found but could not copy left none.
    const QString db = Module1::DB_Fehlertext.trimmed();
    return db.isEmpty() ? Datenbank::Tabellentext::Lesefehler_Spalte() : db;
}

// Asks whether the list has entries, not whether one is chosen; an unreadable number is dealt with
// in gewaehlt through bisher.
bool Seite::nummer_gewaehlt()
{
    QComboBox* liste = v_.Combo(seite_, 0);
    if (liste->count() > 0) return true;
    Module1::Meldung_anzeigen(texte().leer, 16, QStringLiteral("Eingabe ") + Module1::Meldung_Titel, 0);
    liste->setFocus();
    return false;
}

int16_t Seite::gewaehlt(int i, int16_t bisher) const { return Zahl16(v_.Combo(seite_, i)->currentText(), bisher); }

Schluessel::Vorgang Seite::vorgang() const { return v_.Vorgangsschluessel(); }

void Felder_schreiben(Vorgaenge& w, int seite, const Seitenfelder& felder, const void* satz)
{
    // The record arrives untyped and its fields are found by their byte offset, so satz must be of
    // the very type the descriptions were built from.
    const char* s = static_cast<const char*>(satz);
    for (const Seitenfeld& f : felder) {
        const QString wert = f.feld.lesen(s + f.feld.versatz);
        const int i = f.index;
        switch (f.form) {
        // Ticked by the exact text "1" alone, whereas Positiv below is also ticked by a 3.
        case Feldform::Haken: w.Check(seite, i)->setChecked(wert == QLatin1String("1")); break;
        case Feldform::Positiv: w.Check(seite, i)->setChecked(wert.toInt() > 0); break;
        case Feldform::Volumen: Textfeld::Text_setzen(w.feld(seite, i), Volumen_anzeigen(wert)); break;
        case Feldform::Zahl: Textfeld::Text_setzen(w.feld(seite, i), wert); break;
        case Feldform::Text:
        case Feldform::Roh:
        case Feldform::Datum: Textfeld::Text_setzen(w.feld(seite, i), wert.trimmed()); break;
        case Feldform::Pflicht:
            // The three buttons have to sit at consecutive indexes in the order recurring, none,
            // not recurring. Kontrollen and Felder_lesen count on the same layout.
            Pruefpflicht_zeigen(w.Option(seite, i), w.Option(seite, i + 1), w.Option(seite, i + 2), static_cast<int16_t>(wert.toInt()));
            break;
        case Feldform::Wand:
            // Single is chosen first, so any value but -1 shows as single; choosing double
            // afterwards relies on the buttons being exclusive to clear it.
            w.Option(seite, i)->setChecked(true);
            if (wert.toInt() == -1) w.Option(seite, i + 1)->setChecked(true);
            break;
        case Feldform::Schutz: break;
        }
    }
}

// Geaendert watches exactly the controls returned here. A new form that is not one text box needs
// its own case, or its changes would be looked for in the wrong control.
QList<QWidget*> Kontrollen(const Vorgaenge& w, int seite, const Seitenfeld& f)
{
    const int i = f.index;
    switch (f.form) {
    case Feldform::Haken:
    case Feldform::Positiv: return {w.Check(seite, i)};
    case Feldform::Pflicht: return {w.Option(seite, i), w.Option(seite, i + 1), w.Option(seite, i + 2)};
    case Feldform::Wand: return {w.Option(seite, i), w.Option(seite, i + 1)};
    // Unlike the other controls, a measure list is picked by its index alone, without the page.
    case Feldform::Schutz: return {w.ComboS(i)};
    default: return {w.feld(seite, i)};
    }
}

bool Geaendert(const Vorgaenge& w, int seite, const Seitenfeld& f)
{
    return std::ranges::any_of(Kontrollen(w, seite, f), [&w](const QWidget* x) { return w.Kontrolle_geaendert(x); });
}

// Fields are taken over one by one, so when a later field fails, the record and spalten already
// hold the earlier ones. A caller that gets false must not save from them.
bool Felder_lesen(Vorgaenge& w, int seite, const Seitenfelder& felder, void* satz, QStringList& spalten)
{
    char* s = static_cast<char*>(satz);
    spalten.clear();
    for (const Seitenfeld& f : felder) {
        if (!Geaendert(w, seite, f)) continue;
        void* ziel = s + f.feld.versatz;
        const int i = f.index;
        QString wert;
        switch (f.form) {
        case Feldform::Haken:
        case Feldform::Positiv: wert = QString::number(Haken(w.Check(seite, i))); break;
        // Both display forms are compared because a checked field is rewritten without separators.
        // A stored 1234,567 shows as "1.234,57" and later as "1234,57"; either one keeps 1234,567.
        case Feldform::Volumen:
            wert = Volumen_gelesen(w.feld(seite, i));
            // A volume still shown as loaded keeps its stored digits: the field rounds to two.
            if (const QString alt = f.feld.lesen(ziel); Textfeld::Text(w.feld(seite, i)) == Volumen_anzeigen(alt)
                                                         || Textfeld::Text(w.feld(seite, i)) == Volumen_kurz(alt))
                wert = alt;
            break;
        case Feldform::Zahl: {
            // The limit comes from zahlfeld. A number field added through plain feld would keep
            // hoechstens 0 and accept nothing but 0.
            const auto z = Zahlfeld_lesen(Textfeld::Text(w.feld(seite, i)), f.hoechstens);
            if (!z) return false;
            wert = QString::number(*z);
            break;
        }
        case Feldform::Datum: {
            const auto d = Datumsfeld_lesen(Textfeld::Text(w.feld(seite, i)));
            if (!d) return false;
            wert = *d;
            break;
        }
        case Feldform::Text: wert = bereinigt(w.feld(seite, i)); break;
        case Feldform::Roh: wert = ohne_Hochkomma(w.feld(seite, i)); break;
        case Feldform::Pflicht: wert = QString::number(Pruefpflicht(w.Option(seite, i), w.Option(seite, i + 1), w.Option(seite, i + 2))); break;
        case Feldform::Wand: wert = QString::number(w.Option(seite, i + 1)->isChecked() ? -1 : 0); break;
        case Feldform::Schutz: {
            wert = Schutz_Liste(w.ComboS(i));
            // The measures as loaded keep the list as stored (a converted list's last ",").
            const QString alt = f.feld.lesen(ziel);
            // Order does not count either: with "7,3" stored and "3,7" rebuilt from the control,
            // the record keeps "7,3".
            if (gleiche_nummern(alt, wert)) wert = alt;
            break;
        }
        }
        f.feld.setzen(ziel, wert);
        // Seitenaufbau::feld leaves spalte empty, so the column names must be filled in before a
        // page is read back for saving.
        spalten << f.spalte;
    }
    return true;
}

QComboBox* Nummernliste(Vorgaenge& v, int seite, int i) { return v.Combo(seite, i); }

// ---- Building a page's description ----

void Seitenaufbau::feld(Feldform form, int index, Satzfelder::Feld f, const char* pruefung)
{
    (kind_ ? d_.kindfelder : d_.felder).push_back({form, index, f});
    // The installation's fields and those of its chamber or medium go into separate tables but
    // share these events, so a text field's index must not be used twice on a page.
    Feldereignisse& e = d_.ereignisse;
    if (form == Feldform::Datum) {
        // A date opens the calendar from its button and on a double click.
        e.datumsfelder.push_back(index);
        liste(index, [index](Vorgaenge& v) { return Kalender(v, index); });
    }
    if (!pruefung) return;
    // A caption on any form other than date or volume means a digits check without an upper limit;
    // zahlfeld is the way to get one with a limit.
    const Pruefung art = form == Feldform::Datum ? Pruefung::Datum : form == Feldform::Volumen ? Pruefung::Volumen : Pruefung::Ziffern;
    e.pruefen.push_back({index, art, pruefung});
}

void Seitenaufbau::zahlfeld(int index, Satzfelder::Feld f, const char* pruefung, int hoechstens)
{
    // Called without the caption so that no plain digits check is added beside the Zahl check
    // below.
    feld(Feldform::Zahl, index, f);
    (kind_ ? d_.kindfelder : d_.felder).back().hoechstens = hoechstens;
    // The limit is kept twice, here for the check on leaving and before a save, and in the field
    // for Felder_lesen. The two must stay equal, or a text could pass the check and then fail to
    // be read.
    d_.ereignisse.pruefen.push_back({index, Pruefung::Zahl, pruefung, hoechstens});
}

void Seitenaufbau::liste(int index, std::function<QString(Vorgaenge&)> oeffnen)
{
    // Its button is given by knoepfe.
    d_.ereignisse.auswahlen.push_back({-1, index, std::move(oeffnen)});
}

void Seitenaufbau::liste(int index, Liste l)
{
    // The plain function pointer is wrapped to fit the common opener type, with the window passed
    // as its caller.
    liste(index, [l](Vorgaenge& v) { return l(&v); });
}

void Seitenaufbau::vervollstaendigen(int index, std::function<std::optional<QString>(const QString&)> suchen)
{
    d_.ereignisse.vervollstaendigen.push_back({index, std::move(suchen)});
}

void Seitenaufbau::katalog(int index, int16_t ziel)
{
    if (ziel >= 0) {
        liste(index, [ziel](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, ziel); });
        vervollstaendigen(index, Katalog_nachschlagen(Pruefer::Suchen_Pruefer));
        return;
    }
    // The monitoring's list knows the pages by their order: the tank page's is its first target.
    const int16_t seite = static_cast<int16_t>(seite_ - 2);
    // Page 2 gives target 0, page 3 gives target 1. The target is worked out beforehand and
    // captured by value, so the opener does not depend on this builder still existing.
    liste(index, [seite](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, seite); });
    vervollstaendigen(index, Katalog_nachschlagen(Ueberwachung::Suchen_Ueberwachung));
}

// Call it after the page's fields and lists have been added, since it looks up existing entries.
// With {0, 2, -1}, button 0 opens the list of field 0, button 1 that of field 2, and button 2 the
// first protective-measure list.
void Seitenaufbau::knoepfe(std::initializer_list<int> felder)
{
    std::vector<Auswahl>& a = d_.ereignisse.auswahlen;
    const std::vector<int> schutz = [this] {
        std::vector<int> l;
        for (const Seitenfeld& f : d_.felder)
            if (f.form == Feldform::Schutz) l.push_back(f.index);
        return l;
    }();
    size_t naechste_schutz = 0;
    int knopf = 0;
    for (int feld : felder) {
        if (feld < 0) {
            // Takes the measure lists in the order they were added to the page. More -1 entries
            // than lists make at() throw instead of reading past the end.
            const int16_t k = static_cast<int16_t>(schutz.at(naechste_schutz++));
            a.push_back({knopf, -1, [k](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, k); }});
        }
        // The test for feld >= 0 keeps a -1 from matching the measure-list entries, which carry -1
        // themselves. If a field is named twice, its later button wins.
        for (Auswahl& x : a)
            if (feld >= 0 && x.feld == feld) x.knopf = knopf;
        // Counts on even when no list matched, so that the numbers stay in step with the page's
        // buttons.
        ++knopf;
    }
}

} // namespace Anlagen
