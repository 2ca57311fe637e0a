#pragma once
// An installation table as the record jobs of its kind need it: the declaration with the
// record's members beside its columns, and the few things the kinds differ in (letter, word,
// the case window's remark box, a check of the record before any write). ANLAGENTABELLE_JOBS
// defines from it, once for every kind, the record jobs ANLAGENSATZ_JOBS declares.
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Fensterfelder.h"

namespace Anlagentabelle {

template <typename S>
struct Liste : Satzfelder::Spaltenliste<S> {
    QString art;               // the Anlageart of a new installation: "L", "A", …
    QString wort;              // one installation in messages: "Lagerbehälter", "HBV-Anlage", …
    QString nummer_wort;       // "Der Vorgang hat keine freie <nummer_wort>-Nummer"; wort when empty
    QString bemerkung_feld;    // the case window's remark box: its text-box array and index
    int bemerkung_index = 0;
    // Refuses a record before any statement: a volume of the columns written that is no number.
    bool (*pruefen)(const S&, const QStringList& spalten) = nullptr;
    bool zeigen = false;       // a failed insert is shown
    Tabellenjobs::Schreibfehlerform form = Tabellenjobs::Schreibfehlerform::Tabelle_Zahl;
    QStringList indizes;       // the CREATE INDEX statements of Tabelle_erstellen
    QString erstellen_name;    // the table as the creation's protocol names it; its name when empty
    bool nummern_mit_hersteller = false;   // Anlagen_Nr_lesen delivers Hersteller too

    // An installation table named name, with a text file of that name in which ";" and line
    // breaks are kept as codes, its rows in MediumNr order.
    Liste(const QString& name, const QString& art_, const QString& wort_, const QString& feld, int index)
        : art(art_), wort(wort_), bemerkung_feld(feld), bemerkung_index(index)
    {
        this->tabelle.name = name;
        this->tabelle.datei = name;
        this->tabelle.ordnung = QStringLiteral("MediumNr");
        this->tabelle.maskieren = true;
    }

    const Datenbank::Tabellentext::Tabelle& t() const { return this->tabelle; }
    bool gueltig(const S& s, const QStringList& spalten) const { return !pruefen || pruefen(s, spalten); }
    // The INSERT of the record into SQL_Text; false (nothing to run) when the record is refused:
    // a volume that is no number is not written as 0 or NULL.
    bool einfuegetext(const S& s) const
    {
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t(), this->lesen(s));
        return gueltig(s, Anlagenjobs::Spalten_ab(t(), 0));
    }
    bool einfuegen(const S& s) const
    {
        return Anlagenjobs::Einfuegen(s, [this](const S& x) { return einfuegetext(x); }, t().name, zeigen, form);
    }
    // Number and row in one write transaction: a second clerk adding one takes the next number.
    bool neu(S& s, void (*leeren)(S&)) const
    {
        return Anlagenjobs::Neue_Anlage(t(), s, leeren, [this](const S& x) { return einfuegetext(x); },
                                        nummer_wort.isEmpty() ? wort : nummer_wort, art, zeigen, form);
    }
    int aendern(S& s) const { return aendern(s, Anlagenjobs::Spalten_ab(t(), 4)); }
    // Only the columns given; every other column keeps what is stored.
    int aendern(S& s, const QStringList& spalten) const
    {
        if (spalten.contains(QStringLiteral("Bemerkung")))
            s.Bemerkung = Fensterfelder::Bemerkung(Fensterfelder::Vorgaenge(), bemerkung_feld, bemerkung_index, s.Bemerkung);
        return Anlagenjobs::Anlage_aendern(t(), this->lesen(s), wort, s, gueltig(s, spalten), spalten);
    }
    bool wvl_lesen(S& s) const { return Anlagenjobs::WVL_lesen(t(), Anlagenjobs::Anlage(t(), s.AZ, s.Nr, s.MediumNr), s); }
    int wvl_aendern(const S& s) const { return Anlagenjobs::Anlage_WVL_aendern(t(), this->lesen(s), wort, s); }
    int loeschen(const S& s) const { return Anlagenjobs::Loeschen(t(), wort, s.AZ, s.Nr, s.MediumNr); }
};

// A chamber or medium table, keyed by its installation's key and MedienNr.
template <typename S>
struct Kindliste : Satzfelder::Spaltenliste<S> {
    QString art;               // the installation's kind: "L", "A", "S"
    QString wort;              // the installation in refusals: "Lagerbehälter", …
    QString kindwort;          // one row in refusals: "Kammer", "Medium"
    QString kein_platz;        // the failure when the installation has no free number
    QString protokollname;     // the table as write failures name it; its name when empty
    bool zeigen = false;       // a failed insert is shown
    Tabellenjobs::Schreibfehlerform form = Tabellenjobs::Schreibfehlerform::Tabelle_Zahl;
    QStringList indizes;       // the CREATE INDEX statements of Tabelle_erstellen
    // The kind's own INSERT into SQL_Text (false: refused); the row as the record holds it when null.
    bool (*einfuegetext)(const S&) = nullptr;

    // A table named name, with a text file of that name in which ";" and line breaks are kept
    // as codes, its rows in MedienNr order.
    Kindliste(const QString& name, const QString& art_, const QString& wort_, const QString& kindwort_, const QString& kein_platz_)
        : art(art_), wort(wort_), kindwort(kindwort_), kein_platz(kein_platz_)
    {
        this->tabelle.name = name;
        this->tabelle.datei = name;
        this->tabelle.ordnung = QStringLiteral("MedienNr");
        this->tabelle.zeilenumbruch_ersetzen = false;
        this->tabelle.maskieren = true;
    }

    const Datenbank::Tabellentext::Tabelle& t() const { return this->tabelle; }
    QString protokoll() const { return protokollname.isEmpty() ? t().name : protokollname; }
    bool anweisung(const S& s) const
    {
        if (einfuegetext) return einfuegetext(s);
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t(), this->lesen(s));
        return true;
    }
    bool einfuegen(const S& s) const
    {
        return Anlagenjobs::Einfuegen(s, [this](const S& x) { return anweisung(x); }, protokoll(), zeigen, form);
    }
    bool neu(S& s, void (*leeren)(S&)) const
    {
        return Anlagenjobs::Neues_Kind(t(), s, leeren, [this](const S& x) { return anweisung(x); }, art, kein_platz, protokoll(), zeigen, form);
    }
    int loeschen(const S& s) const { return Anlagenjobs::Kind_loeschen(t(), s.AZ, s.Nr, s.MediumNr, s.MedienNr, wort, kindwort); }
    int medien_loeschen(const S& s) const { return Anlagenjobs::Kinder_loeschen(t(), s.AZ, s.Nr, s.MediumNr, wort); }
};

} // namespace Anlagentabelle

// The jobs SATZTABELLE_JOBS declares that every table defines alike from its list (all but
// Tabelle_erstellen, Satz_lesen and Satz_suchen).
#define SATZTABELLE_DEFINIEREN(S, liste)                                                                                                \
    const Datenbank::Tabellentext::Tabelle& Beschreibung() { return liste().tabelle; }                                              \
    QString Spalte_zu(const Satzfelder::Feld& feld) { return liste().spalte(feld); }                                                \
    QStringList Felder(const S& satz) { return liste().lesen(satz); }                                                               \
    void Satz_fuellen(S& satz, const QStringList& felder) { liste().setzen(satz, felder); }                                         \
    void Satz_leeren(S& satz) { satz = S(); }                                                                                       \
    bool Naechste_Nr(S& satz) { return liste().neu(satz, Satz_leeren); }                                                            \
    int Satz_loeschen(const S& satz) { return liste().loeschen(satz); }                                                             \
    int Vorgang_loeschen(const S& satz) { return Anlagenjobs::Vorgang_loeschen(Beschreibung(), satz.AZ, satz.Nr); }

// Defines in the kind's namespace the record jobs ANLAGENSATZ_JOBS (database/Anlagensatz.h)
// declares, over the kind's Liste that liste() gives.
#define ANLAGENTABELLE_JOBS(S, liste)                                                                                                   \
    SATZTABELLE_DEFINIEREN(S, liste)                                                                                                \
    bool Satz_lesen(S& satz, const Datenbank::Ergebnismenge& rs) { return Anlagenjobs::Satz_lesen(Beschreibung(), satz, rs, Satz_fuellen); } \
    void Anlagen_lesen(S& satz) { Anlagenjobs::Anlagen_lesen(Beschreibung(), Datenbank::Recordset_Haupt, satz, Satz_lesen); }        \
    bool Satz_suchen(S& satz) { return Anlagenjobs::Satz_suchen(Beschreibung(), Datenbank::Recordset_Haupt, satz, Satz_leeren, Satz_lesen); } \
    bool WVL_lesen(S& satz) { return liste().wvl_lesen(satz); }                                                                     \
    void Anlagen_Nr_lesen(S& satz) { Anlagenjobs::Nummern_lesen(Beschreibung(), Datenbank::Recordset_Haupt, satz, liste().nummern_mit_hersteller); } \
    int Satz_aendern(S& satz) { return liste().aendern(satz); }                                                                     \
    int Satz_aendern(S& satz, const QStringList& spalten) { return liste().aendern(satz, spalten); }                                \
    int WVL_aendern(const S& satz) { return liste().wvl_aendern(satz); }                                                            \
    void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), liste().indizes, liste().erstellen_name); }

// Defines in the kind's namespace the chamber or medium jobs KINDSATZ_JOBS declares but
// Satz_lesen, Satz_einfuegen, Satz_aendern, Tabelle_importieren and Tabelle_konvertieren.
#define KINDTABELLE_JOBS(S, liste)                                                                                                      \
    SATZTABELLE_DEFINIEREN(S, liste)                                                                                                \
    void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), liste().indizes); }                                          \
    void Tabelle_exportieren() { Datenbank::Tabellentext::Exportieren(Beschreibung()); }                                           \
    bool Satz_suchen(S& satz) { return Anlagenjobs::Kind_suchen(Beschreibung(), satz, Satz_leeren, Satz_lesen); }                   \
    void Medien_lesen(S& satz) { Anlagenjobs::Kinder_lesen(Beschreibung(), satz, Satz_lesen); }                                     \
    int Medien_loeschen(const S& satz) { return liste().medien_loeschen(satz); }
