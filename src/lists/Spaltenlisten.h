#pragma once
// The column jobs of one installation table over its record type, written once for every kind:
// the list step over a column's stored values, the type-ahead, the case jump, and the
// one-column selection list whose pick goes into a field of the kind's case-window page.
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Tabellenjobs.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

#include <QString>

namespace Listenjobs {

template <typename Satz>
struct Spalten {
    QString tabelle;
    void (*leeren)(Satz&);
    QString seite;   // the page's text-box array ("Text5")

    // One step of a list reader (Recordset_Haupt) over the column's distinct values into the field.
    template <typename Feld>
    void liste(Satz& satz, Feld Satz::*feld, const QString& spalte) const
    {
        if (Tabellenjobs::Werte_lesen(tabelle, spalte, Datenbank::Recordset_Haupt)) satz.*feld = Datenbank::Recordset_Haupt.text(0);
    }
    // Type-ahead on the field; a miss clears the record.
    template <typename Feld>
    bool suchen(Satz& satz, Feld Satz::*feld, const QString& spalte) const
    {
        return Tabellenjobs::Feld_nachschlagen(tabelle, spalte, satz, feld, leeren);
    }
    // Type-ahead on the field; a miss clears the field alone (the caller's key stays).
    template <typename Feld>
    bool nur_suchen(Satz& satz, Feld Satz::*feld, const QString& spalte) const
    {
        return Tabellenjobs::Nur_Feld_nachschlagen(tabelle, spalte, satz, feld);
    }
    // The jump to the lowest case carrying the field's value.
    template <typename Feld>
    bool springen(Satz& satz, Feld Satz::*feld, const QString& spalte) const
    {
        return Feld_springen(tabelle, spalte, satz, feld, leeren);
    }
    // The one-column list over a list reader, with the optional case jump; the pick goes into
    // the page's field ziel_index of the case window (or of the calling window).
    template <typename Feld>
    QString auswahl(QWidget* aufrufer, const QString& titel, const QString& kopf, void (*leser)(Satz&), Feld Satz::*feld, int ziel_index,
                    bool (*sprung)(Satz&)) const
    {
        return Feldliste(aufrufer, titel, kopf, leser, feld, Fensterfelder::Vorgaenge_oder(aufrufer), seite, ziel_index, sprung);
    }
    template <typename Feld>
    QString auswahl(QWidget* aufrufer, const QString& titel, void (*leser)(Satz&), Feld Satz::*feld, int ziel_index, bool (*sprung)(Satz&)) const
    {
        return auswahl(aufrufer, titel, titel, leser, feld, ziel_index, sprung);
    }
};

} // namespace Listenjobs
