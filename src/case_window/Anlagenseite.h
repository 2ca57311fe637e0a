#pragma once
// One installation page of the case window as the window's shared code sees it: the kind's
// table-module calls, its page writers and reader, its texts, and its field events as data.
// The window's number lists, loaders, new and delete, calendar and saving work through this
// interface alone, so that each kind adds a page description and no copy of that code.
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"

#include <QString>
#include <cstdint>
#include <functional>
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

enum class Pruefung { Datum, Ziffern, Volumen };

// A check on leaving a field; the caption names the field in the messages.
struct Pruefregel {
    int feld;
    Pruefung art;
    const char* beschriftung;
};

struct Feldereignisse {
    std::vector<Vervollstaendigung> vervollstaendigen;
    std::vector<Auswahl> auswahlen;
    std::vector<Pruefregel> pruefen;
    std::vector<int> datumsfelder;   // open the calendar on a double click
    int bemerkung = -1;              // never completes; leaving it goes to the number list
};

// ---- Texts of a page ----
struct Texte {
    const char* fehlt;            // installation not stored, and its title
    const char* fehlt_titel;
    const char* kind_fehlt;       // chamber or medium not stored, and its title
    const char* kind_fehlt_titel;
    const char* neu_frage;        // new installation: question, title, failure
    const char* neu_titel;
    const char* neu_fehler;
    const char* kind_neu_frage;
    const char* kind_neu_titel;
    const char* kind_neu_fehler;
    const char* loeschen_titel;   // deleting the installation
    const char* loeschen_frage;
    const char* loeschen_erfolg;
    const char* kind_loeschen_titel;
    const char* kind_letztes;
    const char* kind_loeschen_frage;
    const char* kind_loeschen_erfolg;
    const char* leer;             // saving with an empty number list
    const char* speichern_titel;
    const char* speichern_wort;   // before the number in the save's result
};

class Seite {
public:
    Seite(Vorgaenge& v, int seite, QString art) : v_(v), seite_(seite), art_(std::move(art)) {}
    virtual ~Seite() = default;

    int seite() const { return seite_; }
    int tab() const { return seite_ - 1; }
    const QString& art() const { return art_; }
    virtual bool hat_kinder() const = 0;
    virtual const Texte& texte() const = 0;
    virtual const Feldereignisse& ereignisse() const = 0;
    // The protective-measure lists of the page (ComboS index) and the stored list of each.
    virtual std::vector<int> schutzlisten() const { return {}; }
    virtual QString schutzliste(int k) const = 0;

    // Installation numbers of the case with their decommissioning dates (dd.mm.yyyy or blank).
    struct Nummer {
        int16_t nr;
        QString stillegung;
    };
    virtual std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) = 0;
    // Reads the installation into the window's record; Fehlt and Fehler leave it cleared
    // with the key set.
    virtual Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) = 0;
    virtual void maske_schreiben() = 0;
    virtual std::vector<int16_t> kinder_lesen(const Schluessel::Vorgang&, int16_t) { return {}; }
    virtual Gelesen kind_suchen(const Schluessel::Vorgang&, int16_t, int16_t) { return Gelesen::Fehlt; }
    virtual void kind_schreiben() {}
    // Blanks the chamber or medium fields (an installation without any).
    virtual void kind_leeren() {}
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
    // Values derived after a field was left and checked.
    virtual void nach_verlassen(int) {}

    // List positions of the installation and of the chamber or medium last written.
    int16_t Letzte_Position[2] = {0, 0};
    // False while the page shows an installation whose read failed: it is not saved over.
    bool gelesen = true;

protected:
    // Writing the page: the lists and the change events held, number list i's count shown and
    // its position kept; and released again.
    void schreiben_beginnen(int i);
    static void schreiben_beenden();
    // Reading the page back needs an installation in its number list; else its message, false.
    bool nummer_gewaehlt();

    Vorgaenge& v_;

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
// A whole number read back; the previous value when the text is none.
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

// ---- Page fields as data ----

// How a page field shows its record field: a text (trimmed; read back with apostrophes
// replaced), a date (read back as typed: the table module stores a text that is no date as the
// empty date), a whole number (a text that is none keeps the previous value), a volume in the
// German form (kept in that form: the table module turns it into a number in the database's own
// form, so a grouped "1.234,50" never reaches a statement as text), or a check box (1 ticked).
enum class Feldform : unsigned char { Text, Datum, Zahl, Volumen, Haken };

struct Seitenfeld {
    Feldform form;
    int index;               // TextN(index), or CheckN(index) for Haken
    Satzfelder::Feld feld;   // the record field
};
using Seitenfelder = std::vector<Seitenfeld>;

// Writes the record's fields into the page seite's controls, and reads them back.
void Felder_schreiben(Vorgaenge& w, int seite, const Seitenfelder& felder, const void* satz);
void Felder_lesen(Vorgaenge& w, int seite, const Seitenfelder& felder, void* satz);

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

} // namespace Anlagen
