#pragma once
// One installation page of the case window as the window's shared code sees it: the kind's
// table-module calls, its page writers and reader, its texts, and its field events as data.
// The window's number lists, loaders, new and delete, calendar and saving work through this
// interface alone, so that each kind adds a page description and no copy of that code.
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class Vorgaenge;

namespace Anlagen {

// What a reader met: the row, no row, or a failed query (already reported).
enum class Gelesen { Gefunden, Fehlt, Fehler };

// ---- Field events as data ----

// A typed text completes from a look-up: it takes the pattern (text and "%") and gives the
// first stored value, or nothing (none found, or the look-up failed).
struct Vervollstaendigung {
    int feld;
    std::function<std::optional<QString>(const QString& muster)> suchen;
};

// A selection list or the calendar, opened by a selection button and by F4 in its field.
// feld -1: the button serves a protective-measure list. The result goes to Auswahl_Ergebnis.
struct Auswahl {
    int knopf;
    int feld;
    std::function<QString(Vorgaenge& v)> oeffnen;
};

// Zahl: digits, and no more than the largest value its column holds.
enum class Pruefung { Datum, Ziffern, Volumen, Zahl };

// A check on leaving a field and before a save; the caption names the field in the messages.
struct Pruefregel {
    int feld;
    Pruefung art;
    const char* beschriftung;
    int hoechstens = 0;   // Zahl: its column's largest value
};

// A whole-number field's text as the check on leaving, the check before a save and the save read
// it: blank is 0, the column's empty value; otherwise digits only, up to hoechstens. nullopt when
// it is none, with the refusal's message in grund.
std::optional<int32_t> Zahlfeld_lesen(const QString& text, int hoechstens, QString* grund = nullptr);
// A date field's text as its checks and the save read it: blank is the empty date (""),
// otherwise a date from 1901 on as dd.mm.yyyy; nullopt when it is none.
std::optional<QString> Datumsfeld_lesen(const QString& text);
// A whole number's check: Zahlfeld_lesen, its refusal shown under the title "Eingabe " and the
// caption.
bool Zahl_pruefen(const Pruefregel& r, const QString& text);

struct Feldereignisse {
    std::vector<Vervollstaendigung> vervollstaendigen;
    std::vector<Auswahl> auswahlen;
    std::vector<Pruefregel> pruefen;
    std::vector<int> datumsfelder;   // open the calendar on a double click
    int bemerkung = -1;              // never completes; leaving it goes to the number list
    std::vector<int> frei;           // multi-line free texts: never complete either
};

// ---- Texts of a page ----
struct Texte {
    QString fehlt, fehlt_titel;             // installation not stored, and its title
    QString kind_fehlt, kind_fehlt_titel;   // chamber or medium not stored, and its title
    QString neu_frage, neu_titel, neu_fehler;   // new installation: question, title, failure
    QString kind_neu_frage, kind_neu_titel, kind_neu_fehler;
    QString loeschen_titel, loeschen_frage, loeschen_erfolg;   // deleting the installation
    QString kind_loeschen_titel, kind_letztes, kind_loeschen_frage, kind_loeschen_erfolg;
    QString leer;                           // saving with an empty number list
    QString speichern_titel, speichern_wort;   // the save's title; before the number in its result
};

// The texts of an installation page from its words: the installation as the questions name it
// ("HBV-Anlage", with "der" or "die"), its short name in a deletion's result ("HBV"), its
// number as an empty list asks for it ("HBV-Anlagen-Nr"), and what stands before the number in
// a save's result ("HBV-Anlage Nr "). Chambers or media give their own texts.
Texte Seitentexte(const char* anlage, bool der, const char* kurz, const char* nummer, const char* gespeichert);
// Adds the texts of its chambers or media: not stored and its title; the new one's question,
// title and failure; the deletion's title, the refusal to delete the last one, and its question.
void Kindtexte(Texte& t, const std::array<const char*, 8>& k);

class Seite;

// ---- Page fields as data ----

// How a page field shows its record field: a text (trimmed; read back with apostrophes
// replaced), a text read back as typed (apostrophes replaced), a date (read back as typed: the
// table module stores a text that is no date as the empty date), a whole number (a text that is
// none keeps the previous value), a volume in the German form (kept in that form: the table
// module turns it into a number in the database's own form, so a grouped "1.234,50" never
// reaches a statement as text), a check box (1 ticked), a check box ticked by any positive
// number; the inspection duty's three option buttons from the index on (recurring 1, none 0,
// not recurring 2; any other value selects none), a wall's two option buttons (single 0,
// double -1), and a protective-measure list ComboS(index), which the window fills.
enum class Feldform : unsigned char { Text, Roh, Datum, Zahl, Volumen, Haken, Positiv, Pflicht, Wand, Schutz };

struct Seitenfeld {
    Feldform form;
    int index;               // TextN(index), CheckN(index), OptionN(index) or ComboS(index)
    Satzfelder::Feld feld;   // the record field
    int hoechstens = 0;      // Zahl: its column's largest value
    QString spalte;          // the column of the record field, which a save writes
};
using Seitenfelder = std::vector<Seitenfeld>;

// What a page shows, as data: its texts, the fields of the installation and of its chamber or
// medium, their events, and what leaving one of the fields ableitend derives beyond its check.
struct Seitendaten {
    Texte texte;
    Seitenfelder felder, kindfelder;
    Feldereignisse ereignisse;
    std::vector<int> ableitend;
    void (*nach_verlassen)(Vorgaenge& v, int feld) = nullptr;
};

class Seite {
public:
    Seite(Vorgaenge& v, int seite, QString art, Seitendaten d) : v_(v), d_(std::move(d)), seite_(seite), art_(std::move(art)) {}
    virtual ~Seite() = default;

    int seite() const { return seite_; }
    int tab() const { return seite_ - 1; }
    const QString& art() const { return art_; }
    virtual bool hat_kinder() const = 0;
    const Texte& texte() const { return d_.texte; }
    const Feldereignisse& ereignisse() const { return d_.ereignisse; }
    // The fields of the installation and of its chamber or medium, as the page shows them.
    const Seitenfelder& felder() const { return d_.felder; }
    const Seitenfelder& kindfelder() const { return d_.kindfelder; }
    // The protective-measure lists of the page (ComboS index) and the stored list of each.
    std::vector<int> schutzlisten() const;
    QString schutzliste(int k) const;

    // Installation numbers of the case with their decommissioning dates (dd.mm.yyyy or blank).
    struct Nummer {
        int16_t nr;
        QString stillegung;
    };
    virtual std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) = 0;
    // Reads the installation into the window's record; Fehlt and Fehler leave it cleared
    // with the key set.
    virtual Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) = 0;
    void maske_schreiben() { zeigen(0, d_.felder, satzdaten()); }
    virtual std::vector<int16_t> kinder_lesen(const Schluessel::Vorgang&, int16_t) { return {}; }
    virtual Gelesen kind_suchen(const Schluessel::Vorgang&, int16_t, int16_t) { return Gelesen::Fehlt; }
    virtual void kind_schreiben() {}
    // Blanks the chamber or medium fields (an installation without any).
    void kind_leeren();
    // Reads the page into the records; false (with its message) when the page has nothing.
    virtual bool maske_lesen() = 0;
    // The installation (and its chamber or medium) as the records hold them; failures are
    // reported and counted by the table modules.
    virtual void speichern() = 0;
    virtual int16_t nummer() const = 0;
    virtual void wvl_lesen() = 0;
    // A new installation, chamber or medium stored at once; its number, or nothing.
    virtual std::optional<int16_t> naechste_nr(const Schluessel::Vorgang& v) = 0;
    virtual std::optional<int16_t> kind_naechste_nr(const Schluessel::Vorgang&, int16_t) { return std::nullopt; }
    // Deletes the installation with its chambers or media; false when it failed (reported).
    virtual bool loeschen(const Schluessel::Vorgang& v, int16_t nr) = 0;
    virtual bool kind_loeschen(const Schluessel::Vorgang&, int16_t, int16_t) { return false; }
    // Values derived after a field was left and checked, and the fields they derive from.
    void nach_verlassen(int feld);
    const std::vector<int>& ableitende_felder() const { return d_.ableitend; }

    // List positions of the installation and of the chamber or medium last written.
    int16_t Letzte_Position[2] = {0, 0};
    // False while the page shows an installation whose read failed: it is not saved over.
    bool gelesen = true;
    // The installation itself was read: a chamber or medium read after a failed one frees F8 again.
    bool anlage_gelesen = true;
    // Why the last read of the installation or of its chamber or medium failed.
    QString lesefehler;

protected:
    // After a failed read: why, from the error the query left or else from the row copy.
    static QString lesefehler_grund();
    // Writes the record's fields with number list i held, its count shown and its position
    // kept; a chamber or medium (i 1) selects its number kind_nr first.
    void zeigen(int i, const Seitenfelder& felder, const void* satz, int16_t kind_nr = 0);
    // Reading the page back needs an installation in its number list; else its message, false.
    bool nummer_gewaehlt();
    // The number picked in list i; bisher when its text is none.
    int16_t gewaehlt(int i, int16_t bisher) const;
    Schluessel::Vorgang vorgang() const;
    // The installation record the page shows.
    virtual const void* satzdaten() const = 0;

    Vorgaenge& v_;
    Seitendaten d_;

private:
    int seite_;
    QString art_;
};

} // namespace Anlagen

class QCheckBox;
class QRadioButton;
class QComboBox;
class QWidget;
namespace Katalog { struct Satz_Katalog; }

// Helpers of the page writers and readers, shared by every kind.
namespace Anlagen {

// The look-up of a one-text catalogue (inspectors, kinds of monitoring) as a completion of the
// page's field events.
std::function<std::optional<QString>(const QString&)> Katalog_nachschlagen(bool (*suchen)(Katalog::Satz_Katalog&));

// A volume as the pages show it, "#,###,##0.00" in the German form ("1.234,50"); blank stays
// blank and a text that is no number is shown unchanged.
QString Volumen_anzeigen(const QString& text);
// The same with "#0.00" (no thousands separator), as a checked field is rewritten.
QString Volumen_kurz(const QString& text);
// Texts read back: trimmed with apostrophes replaced; as typed with apostrophes replaced.
QString bereinigt(const QWidget* feld);
QString ohne_Hochkomma(const QWidget* feld);
// A volume field read back: "0" when blank, else as typed with apostrophes replaced.
QString Volumen_gelesen(const QWidget* feld);
// The number an installation, chamber or medium list shows; bisher when its text is none.
int16_t Zahl16(const QString& text, int16_t bisher);
// The stored protective-measure list from a list's item data: "3,7", "" for none.
QString Schutz_Liste(const QComboBox* liste);
// True when the decommissioning date marks the installation as out of use.
bool stillgelegt(const QString& datum);
// A check box read back: 1 ticked, 0 clear.
int16_t Haken(const QCheckBox* c);
// The inspection duty's three option buttons (recurring, none, not recurring): shown with any
// other value selecting none of them, and read back as 1, 0 or 2 (0 when none is chosen).
void Pruefpflicht_zeigen(QRadioButton* ja, QRadioButton* nein, QRadioButton* einmal, int16_t wert);
int16_t Pruefpflicht(const QRadioButton* ja, const QRadioButton* nein, const QRadioButton* einmal);
// Opens the calendar for a date field of the page shown; an empty result.
QString Kalender(Vorgaenge& v, int feld);

// The controls of a page field: its text box, check box, option buttons or measure list.
QList<QWidget*> Kontrollen(const Vorgaenge& w, int seite, const Seitenfeld& f);
// Whether the clerk changed a page field: one of its controls shows something else than was
// loaded or stored there.
bool Geaendert(const Vorgaenge& w, int seite, const Seitenfeld& f);
// Writes the record's fields into the page seite's controls.
void Felder_schreiben(Vorgaenge& w, int seite, const Seitenfelder& felder, const void* satz);
// Reads back the fields whose controls the clerk changed (what they show differs from what was
// loaded or stored) into the record, and gives their columns in spalten: a save writes those
// and no other, so a column left as loaded keeps what is stored, also a value the page cannot
// show or the save could not write. False when a changed field's text is none of its kind
// (its check before the save refuses it first).
bool Felder_lesen(Vorgaenge& w, int seite, const Seitenfelder& felder, void* satz, QStringList& spalten);

// The type-ahead look-up of a table module on a record of its own, never the page's: a miss
// clears only that record. The first stored value that begins with the pattern; nothing when
// none does or the look-up failed (its error is dropped: the field keeps what was typed).
template <typename Satz, typename Feld>
std::optional<QString> Nachschlagen(Feld Satz::*feld, bool (*suchen)(Satz&), void (*leeren)(Satz&), const QString& muster)
{
    Satz s;
    leeren(s);
    s.*feld = muster;
    if (!suchen(s)) {
        Module1::DB_Fehler_verwerfen();
        return std::nullopt;
    }
    if (Datenbank::Daten_Ende) return std::nullopt;
    return QString(s.*feld).trimmed();
}
// The same as a completion of the page's field events.
template <typename Satz, typename Feld>
std::function<std::optional<QString>(const QString&)> Suche(Feld Satz::*feld, bool (*suchen)(Satz&), void (*leeren)(Satz&))
{
    return [feld, suchen, leeren](const QString& m) { return Nachschlagen<Satz>(feld, suchen, leeren, m); };
}

// ---- Building a page's description ----

// A selection list of a kind's module, opened for the window.
using Liste = QString (*)(QWidget* aufrufer);

// Adds the fields of a page (or of its chamber or medium) to its description, with their checks,
// type-ahead look-ups and selection lists; knoepfe then gives the selection buttons.
class Seitenaufbau {
public:
    Seitenaufbau(Seitendaten& d, int seite, bool kind) : d_(d), seite_(seite), kind_(kind) {}

    // A field; a caption checks it on leaving, by its form: a date, a volume, or else digits.
    void feld(Feldform form, int index, Satzfelder::Feld f, const char* pruefung = nullptr);
    // A whole number, checked under its caption for digits and its column's largest value.
    void zahlfeld(int index, Satzfelder::Feld f, const char* pruefung, int hoechstens);
    void liste(int index, std::function<QString(Vorgaenge&)> oeffnen);
    void liste(int index, Liste l);
    void vervollstaendigen(int index, std::function<std::optional<QString>(const QString&)> suchen);
    // The page's selection buttons in order, each by the field it serves; -1 opens the next
    // protective-measure list.
    void knoepfe(std::initializer_list<int> felder);

protected:
    // The inspector's list for the target ziel, or with ziel -1 the monitoring's list, with
    // type-ahead from its catalogue.
    void katalog(int index, int16_t ziel);

    Seitendaten& d_;
    int seite_;
    bool kind_;
};

// The head fields' lists and look-ups of a kind's module.
template <typename S>
struct Kopf {
    Liste bezeichnung, hersteller, genehmiger;
    bool (*suchen)(S&);       // the name's type-ahead
    int16_t pruefer;          // the inspector list's target for this page
    Liste eignung = nullptr;  // who found it suitable, where the kind records that
    Liste nummer = nullptr;   // the manufacturer's number, where the kind records it
    bool (*suchen_nummer)(S&) = nullptr;
};

template <typename S>
class Seitenliste : public Seitenaufbau {
public:
    // The fields of a chamber or medium.
    Seitenliste(Seitendaten& d, int seite, void (*leeren)(S&)) : Seitenaufbau(d, seite, true), leeren_(leeren) {}
    // An installation's page, from the fields every page starts with, laid out alike: a kind
    // with a manufacturer's number shows it after the manufacturer, and the monitoring in the head.
    Seitenliste(Seitendaten& d, int seite, void (*leeren)(S&), const Kopf<S>& k) : Seitenaufbau(d, seite, false), leeren_(leeren)
    {
        using F = Feldform;
        constexpr int n = requires { &S::HerstellerNr; } ? 1 : 0;
        feld(F::Datum, 0, Satzfelder::feld(&S::StillegungDat), "stillgelegt am:");
        text(1, &S::Bezeichnung, k.bezeichnung, k.suchen).text(2, &S::Hersteller, k.hersteller);
        if constexpr (n == 1) text(3, &S::HerstellerNr, k.nummer, k.suchen_nummer).ueberwachung(6);
        zahl(3 + n, &S::Prueffrist, "Prüffrist alle:");
        pruefer(4 + n, k.pruefer);
        feld(F::Text, 5 + 2 * n, Satzfelder::feld(&S::Baujahr), "Baujahr:");
        feld(F::Datum, 6 + 2 * n, Satzfelder::feld(&S::AufstellungDat), "Aufstellung:");
        feld(F::Datum, 7 + 2 * n, Satzfelder::feld(&S::GenehmigungDat), "Genehmigung:");
        text(8 + 2 * n, &S::Genehmiger, k.genehmiger).text(9 + 2 * n, &S::GenehmigerAZ);
        if constexpr (requires { &S::EignungDat; }) {
            feld(F::Datum, 10 + 2 * n, Satzfelder::feld(&S::EignungDat), "Feststellung Eignung:");
            text(11 + 2 * n, &S::EignungDurch, k.eignung).text(12 + 2 * n, &S::EignungAZ);
        }
    }

    // A text with, where given, its selection list and the type-ahead over the kind's values.
    template <typename T>
    Seitenliste& text(int index, T S::*m, Liste l = nullptr, bool (*suchen)(S&) = nullptr)
    {
        feld(Feldform::Text, index, Satzfelder::feld(m));
        if (l) liste(index, l);
        if (suchen) vervollstaendigen(index, Suche<S>(m, suchen, leeren_));
        return *this;
    }
    template <typename T>
    Seitenliste& roh(int index, T S::*m)
    {
        feld(Feldform::Roh, index, Satzfelder::feld(m));
        return *this;
    }
    // A whole number, checked on leaving and before a save against its column's range.
    template <typename T>
    Seitenliste& zahl(int index, T S::*m, const char* beschriftung)
    {
        zahlfeld(index, Satzfelder::feld(m), beschriftung, std::numeric_limits<T>::max());
        return *this;
    }
    // A volume, checked on leaving under its caption.
    template <typename T>
    Seitenliste& volumen(int index, T S::*m, const char* beschriftung)
    {
        feld(Feldform::Volumen, index, Satzfelder::feld(m), beschriftung);
        return *this;
    }
    Seitenliste& haken(int index, int16_t S::*m, Feldform form = Feldform::Haken)
    {
        feld(form, index, Satzfelder::feld(m));
        return *this;
    }
    Seitenliste& pflicht(int index)
    {
        feld(Feldform::Pflicht, index, Satzfelder::feld(&S::Pruefpflichtig));
        return *this;
    }
    Seitenliste& wand(int index, int16_t S::*m)
    {
        feld(Feldform::Wand, index, Satzfelder::feld(m));
        return *this;
    }
    Seitenliste& schutz(int k, QString S::*m)
    {
        feld(Feldform::Schutz, k, Satzfelder::feld(m));
        return *this;
    }
    // The inspector and the kind of monitoring, from their catalogues.
    Seitenliste& pruefer(int index, int16_t ziel)
    {
        katalog(index, ziel);
        return text(index, &S::Pruefer);
    }
    Seitenliste& ueberwachung(int index)
    {
        katalog(index, -1);
        return text(index, &S::Ueberwachung);
    }
    // The remark: it never completes, and leaving it goes to the number list.
    Seitenliste& bemerkung(int index)
    {
        d_.ereignisse.bemerkung = index;
        return text(index, &S::Bemerkung);
    }
    // The pipes' location (inside, outside, above, below ground) where the kind records it,
    // then the three measures, in check boxes from erster on.
    Seitenliste& massnahmen(int erster)
    {
        if constexpr (requires { &S::RohrleitungIG; }) {
            haken(erster, &S::RohrleitungIG).haken(erster + 1, &S::RohrleitungIF).haken(erster + 2, &S::RohrleitungO);
            haken(erster + 3, &S::RohrleitungU);
            erster += 4;
        }
        return haken(erster, &S::MassnahmeK).haken(erster + 1, &S::MassnahmeS).haken(erster + 2, &S::MassnahmeA);
    }

private:
    void (*leeren_)(S&);
};

// ---- The pages ----
std::unique_ptr<Seite> Seite_Lagerbehaelter(Vorgaenge& v);
std::unique_ptr<Seite> Seite_Abfuellplatz(Vorgaenge& v);
std::unique_ptr<Seite> Seite_HBV(Vorgaenge& v);
std::unique_ptr<Seite> Seite_Rohrleitung(Vorgaenge& v);
std::unique_ptr<Seite> Seite_Abscheider(Vorgaenge& v);
std::unique_ptr<Seite> Seite_JGS(Vorgaenge& v);

} // namespace Anlagen
