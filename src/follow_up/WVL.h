#pragma once
// The follow-up run's logic apart from its window: the selection record, the selection query of
// one installation kind, the escalation of a listed follow-up, the installation's follow-up
// columns written back, and the decision on each row.
#include "database/Anlagearten.h"
#include "follow_up/SerienBrief.h"
#include "platform/FixText.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Datenbank {
class Ergebnismenge;
}

namespace WVL {

// The window's criteria, read before a run.
struct Satz_WVL {
    FixText<25> Tabelle;          // the installation table being read
    FixText<25> Medien_Tabelle;   // the table whose first chamber or medium is joined, or blank
    FixText<25> AZ;               // town part of the file number, eight digits, or blank
    int32_t Nr = 0;               // case number, 0 for none
    FixText<25> SB;               // clerk's name as stored in Betriebsdaten.SB
    FixText<25> LagerOrt;
    FixText<50> LagerStr;         // "*" stands for any characters
    int16_t Pruefpflichtig = 1;   // 1: only installations subject to inspection
    FixText<50> WVL_Typ;
    int16_t Stufe = 0;            // level of WVL_Typ; 0 for a type without level or none
    FixText<10> WVL_Datum;        // dd.mm.yyyy
    int16_t Frist_Wochen = 0;     // above 0 (with a level): raise the listed follow-ups
};

void Satz_leeren(Satz_WVL& satz);

// What the selection query of one installation kind needs to know of it, taken from the kind's
// description.
struct Auswahlart {
    const Anlagearten::Art* art = nullptr;
    QChar buchstabe;
    QString beschriftung;      // the kind box's caption
    QString tabelle;
    // The run joins the first chamber or medium of tanks and filling stations only, and leaves
    // out an installation without it; empty: none.
    QString medien_tabelle;
    QString kindtabelle;       // chambers or media of the kind, for letters and lists; empty: none
    bool standort = false;     // the table has StandortO and StandortU
    bool brief_standort = false;   // a letter carries the site flags (tanks only)
    bool kammer = false;       // the joined table holds the chamber volumes (Batterie ... Rauminhalt)
    bool herstellernr = false; // the table has a manufacturer's-number column HerstellerNr
    bool rauminhalt = false;   // the table holds a volume of its own (Rauminhalt)
};
// The letters of the window's kind boxes 1 to 6.
inline constexpr char Buchstaben[] = "LAHRSJ";
// The kind of a letter as the selection reads it; nullopt when the program holds no such kind.
std::optional<Auswahlart> Art_zu(QChar buchstabe);

// The selection statement over one kind: 41 columns, by file number, case number and
// installation number. Every criterion enters as a literal; in the street, "*" is the wildcard
// and a typed "%" or "_" stands for itself.
QString Abfrage(const Satz_WVL& auswahl, const Auswahlart& art);
// The rows Abfrage finds, for the progress bar: the same tables and criteria counted without
// sorting out repeated rows (which the keys already keep apart), so no more than one pass.
QString Zaehlabfrage(const Satz_WVL& auswahl, const Auswahlart& art);
// The select list of a letter row: the operator's 18 columns (with koordinaten Rechtswert and
// Hochwert after SBNr), then the installation's 23. The chamber or medium columns come from the
// child table only with kinder (constants otherwise); a letter (brief) of a kind with a volume of
// its own takes that volume, and only a tank's letter takes the site flags.
QStringList Spalten(const Auswahlart& art, bool koordinaten, bool kinder, bool brief);
// The same columns for the letter of one installation (medium: its number): the first chamber or
// medium joined where there is one, the installation's own volume where it has one.
QString Brief_Abfrage(const Satz_WVL& auswahl, const Auswahlart& art, int16_t medium);

// The installations of a kind that Abfrage would take or leave out by a value it cannot read
// (its number, medium number, subjection or follow-up date), and the first chambers or media it
// would join them by but cannot read the keys of, the other criteria as Abfrage has them: each
// row named once, as a job names a row it cannot read. How many; -1 when the look-up failed (its
// error in the collector).
int Unlesbare_nennen(const Satz_WVL& auswahl, const Auswahlart& art);

// The follow-up that a raise gives: the type with the smallest level above the selection's
// level, dated today plus the deadline. nullopt when there is nothing to raise (no level, no
// deadline, or no type above the level).
struct Anhebung {
    QString typ;
    QString datum;   // dd.mm.yyyy
};
std::optional<Anhebung> Eskalation(const Satz_WVL& auswahl, const QDate& heute);

// Writes the four follow-up columns of the record's installation into its table. The rows met;
// -1 when the statement failed (reported, counted, protocolled).
int WVL_aendern(const Satz_WVL& auswahl, const SerienBrief::Satz_Serienbrief& satz);

// The raises of one run: one prepared UPDATE per installation table, each row binding its
// values, which are those WVL_aendern writes. A row the prepared statement did not change goes
// through WVL_aendern, which reports it as always. It also holds what the run's rows made of
// repeated values; one lives as long as its run.
class Anheber {
public:
    Anheber();
    ~Anheber();
    Anheber(const Anheber&) = delete;
    Anheber& operator=(const Anheber&) = delete;
    int aendern(const Satz_WVL& auswahl, const SerienBrief::Satz_Serienbrief& satz);
    // The run's raise (Eskalation), reckoned once for its selection and day, and that day as
    // dd.mm.yyyy.
    const std::optional<Anhebung>& anhebung(const Satz_WVL& auswahl, const QDate& heute);
    const QString& heute_text() const { return heute_text_; }
    // The file number formatted (Schluessel::AZ_formatieren), once for the rows of a case.
    const FixText<25>& az_formatiert(const FixText<25>& az);
    // What the run's row copies made of the values of the row before.
    SerienBrief::Zeilenspeicher& zeilenspeicher() { return zeilen_; }

private:
    struct Anweisung;
    std::unique_ptr<Anweisung> a_;
    bool gerechnet_ = false;
    int16_t stufe_ = 0, frist_ = 0;
    QDate heute_;
    std::optional<Anhebung> anhebung_;
    QString heute_text_;
    struct {
        bool da = false;
        QString ein, format;
        FixText<25> aus;
    } az_;
    SerienBrief::Zeilenspeicher zeilen_;
};

// The inspections of one installation kind, read in one pass before the kind's rows: for each
// installation its latest inspection date and the inspections on that date, in the table's
// order. A row then finds them without a query of its own.
class Pruefungen {
public:
    struct Befund {
        Ueberpruefung::Satz_Ueberpruefung satz;   // findings as the letter takes them
        QString naechste;                         // next date, comparable as text; null when NULL
    };
    struct Letzte {
        QString datum;                  // the latest date, dd.mm.yyyy, "" for the empty date
        QString vergleich;              // the same, comparable as text
        std::vector<Befund> befunde;    // the inspections on that date
    };
    // The inspections of the kind, narrowed to the selection's case when it names one. False
    // when the query failed (its error waits in the collector).
    bool lesen(const Satz_WVL& auswahl, QChar anlageart);
    // The installation's latest inspection; nullptr when it has none.
    const Letzte* letzte(const QString& az, int32_t nr, int16_t medien) const;
    // The inspection on the latest date whose findings the letter takes: the first one, for the
    // type "Regelmäßige Überprüfungen" the first one due by datum; nullptr when none is.
    static const Befund* befund(const Letzte& l, const QString& typ, const QString& datum);
    // Whether an inspection of the installation could not be read (it has been named).
    bool unlesbar(const QString& az, int32_t nr, int16_t medien) const;

private:
    struct Anlage {
        QString az;   // without trailing blanks, as the fixed-length column compares it
        int32_t nr;
        int16_t medien;
        bool operator==(const Anlage&) const = default;
        friend size_t qHash(const Anlage& k, size_t seed = 0) { return qHashMulti(seed, k.az, k.nr, k.medien); }
    };
    QHash<Anlage, Letzte> liste_;
    QSet<Anlage> unlesbar_;
};

// The outcome of one row. Abgelehnt: the database refused the row's raise; that row alone is
// neither listed nor written, and the run goes on with the next one.
enum class Zeile { Gelistet, Ausgelassen, Fehler, Abgelehnt };
// One row of the selection query: the record filled, the clerk and the latest inspection added,
// the row decided on, raised and written back when asked for. A listed row goes to ausgeben (the
// grid line) and, with a schreiber, into SB_WVL (a read-only clerk lists without one).
// pruefungen: the kind's inspections, read before its first row. schreiber: the letter table's
// prepared insert, or nullptr. anheber: the run's prepared raise (nullptr: WVL_aendern).
Zeile Satz_lesen_WVL(SerienBrief::Satz_Serienbrief& satz, const Satz_WVL& auswahl, const Datenbank::Ergebnismenge& rs,
                     const QDate& heute, const Pruefungen& pruefungen, SerienBrief::Zeilenschreiber* schreiber,
                     const std::function<void(const SerienBrief::Satz_Serienbrief&)>& ausgeben, Anheber* anheber = nullptr);

} // namespace WVL
