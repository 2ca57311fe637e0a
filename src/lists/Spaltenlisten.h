#pragma once
// The look-up columns of one installation table over its record type, written once for every
// kind: the list step over a column's stored values, the type-ahead, the case jump, and the
// one-column selection list whose pick goes into a field of the kind's case-window page.
//
// A kind's selection-list file holds one `spalten` (a Spalten over its record) and states each
// look-up column once with the macros at the end; they write the column's named procedures
// (Liste_X, Auswahl_X, Vorgaenge_zu_X, Suchen_X) as calls into `spalten`, so the procedures stay
// plain functions that callers can pass around.
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Tabellenjobs.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

#include <QString>
#include <type_traits>

namespace Listenjobs {

// The caption of a selection list and its column header (the caption when not given).
struct Koepfe {
    QString titel, kopf;
    Koepfe(const char* t) : titel(QString::fromUtf8(t)), kopf(titel) {}   // NOLINT: a plain caption
    Koepfe(const char* t, const char* k) : titel(QString::fromUtf8(t)), kopf(QString::fromUtf8(k)) {}
};

template <typename S>
struct Spalten {
    using Satz = S;
    QString tabelle;
    void (*leeren)(Satz&);
    QString seite;            // the page's text-box array ("Text5")
    bool neben = false;       // the list steps read on Recordset_Neben (a chamber or medium table)
    bool nur_feld = false;    // a type-ahead miss clears the field alone (the caller's key stays)

    // One step of a list reader over the column's distinct values into the field.
    template <typename Feld>
    void liste(Satz& satz, Feld Satz::*feld, const char* spalte) const
    {
        Datenbank::Ergebnismenge& rs = neben ? Datenbank::Recordset_Neben : Datenbank::Recordset_Haupt;
        if (Tabellenjobs::Werte_lesen(tabelle, QLatin1StringView(spalte), rs)) satz.*feld = rs.text(0);
    }
    // Type-ahead on the field; a miss clears the record, or the field alone (nur_feld).
    template <typename Feld>
    bool suchen(Satz& satz, Feld Satz::*feld, const char* spalte) const
    {
        if (nur_feld) return Tabellenjobs::Nur_Feld_nachschlagen(tabelle, QLatin1StringView(spalte), satz, feld);
        return Tabellenjobs::Feld_nachschlagen(tabelle, QLatin1StringView(spalte), satz, feld, leeren);
    }
    // The jump to the lowest case carrying the field's value.
    template <typename Feld>
    bool springen(Satz& satz, Feld Satz::*feld, const char* spalte) const
    {
        return Feld_springen(tabelle, QLatin1StringView(spalte), satz, feld, leeren);
    }
    // The one-column list over a list reader, with the optional case jump; the pick goes into
    // the field ziel_name(ziel_index) of ziel.
    template <typename Feld>
    QString auswahl(QWidget* aufrufer, const Koepfe& k, void (*leser)(Satz&), Feld Satz::*feld, QWidget* ziel, const QString& ziel_name,
                    int ziel_index, bool (*sprung)(Satz&)) const
    {
        return Feldliste(aufrufer, k.titel, k.kopf, leser, feld, ziel, ziel_name, ziel_index, sprung);
    }
    // The same into the page's field of the case window (or of the calling window).
    template <typename Feld>
    QString auswahl(QWidget* aufrufer, const Koepfe& k, void (*leser)(Satz&), Feld Satz::*feld, int ziel_index, bool (*sprung)(Satz&)) const
    {
        return auswahl(aufrufer, k, leser, feld, Fensterfelder::Vorgaenge_oder(aufrufer), seite, ziel_index, sprung);
    }
    // The list of the kind's manufacturer's numbers with their cases, into the page's field 3.
    QString herstellernummern(QWidget* aufrufer, const char* titel, void (*leser)(Satz&)) const
    {
        return Herstellernummern(aufrufer, QString::fromUtf8(titel), leser, Fensterfelder::Vorgaenge_oder(aufrufer), seite, 3);
    }
};

} // namespace Listenjobs

// ---- The named procedures of one look-up column X ----
// Each expects the file's `spalten` in scope; titel is a caption or Listenjobs::Koepfe(caption,
// header), index the page field the pick goes into.
#define LISTENJOBS_SATZ std::remove_cvref_t<decltype(spalten)>::Satz

// Liste_X and Auswahl_X: a list without a case jump.
#define LISTENJOBS_LISTE(X, titel, index)                                                                                   \
    void Liste_##X(LISTENJOBS_SATZ& s) { spalten.liste(s, &LISTENJOBS_SATZ::X, #X); }                                       \
    QString Auswahl_##X(QWidget* a) { return spalten.auswahl(a, titel, Liste_##X, &LISTENJOBS_SATZ::X, index, nullptr); }

// Liste_X, Auswahl_X and Vorgaenge_zu_X: a list whose "&Vorgang" jumps to a case.
#define LISTENJOBS_SPRUNG(X, titel, index)                                                                                  \
    void Liste_##X(LISTENJOBS_SATZ& s) { spalten.liste(s, &LISTENJOBS_SATZ::X, #X); }                                       \
    QString Auswahl_##X(QWidget* a) { return spalten.auswahl(a, titel, Liste_##X, &LISTENJOBS_SATZ::X, index, Vorgaenge_zu_##X); } \
    bool Vorgaenge_zu_##X(LISTENJOBS_SATZ& s) { return spalten.springen(s, &LISTENJOBS_SATZ::X, #X); }

// Suchen_X: the type-ahead.
#define LISTENJOBS_SUCHE(X) \
    bool Suchen_##X(LISTENJOBS_SATZ& s) { return spalten.suchen(s, &LISTENJOBS_SATZ::X, #X); }

// All four.
#define LISTENJOBS_SPRUNG_SUCHE(X, titel, index) LISTENJOBS_SPRUNG(X, titel, index) LISTENJOBS_SUCHE(X)

// Liste_HerstellerNr and Auswahl_HerstellerNr: the manufacturer's numbers with their cases.
#define LISTENJOBS_HERSTELLERNUMMERN(titel)                                                                               \
    void Liste_HerstellerNr(LISTENJOBS_SATZ& s) { Listenjobs::Herstellernummer_uebernehmen(spalten.tabelle, s); }          \
    QString Auswahl_HerstellerNr(QWidget* a) { return spalten.herstellernummern(a, titel, Liste_HerstellerNr); }
