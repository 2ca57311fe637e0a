#pragma once
// A catalogue of several columns, described once: the table's columns beside the record's
// members (as the installation tables declare theirs), and the columns the selection window's
// editor shows as its columns 1..n. From that one description come the text file's declaration,
// the record's field list and row copy, the numbered insert, the change statement (it sets the
// editor's columns, in their order), the editor's binding and its list. What a catalogue does
// beyond that stays in its module.
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Listenjobs.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace Katalog {

// The text file's declaration of a catalogue table, named and filed like the table: ";" and line
// breaks inside a text survive the file, a line numbered 0 takes the next free number, a line
// whose insert fails is protocolled and left out. The columns follow.
Datenbank::Tabellentext::Tabelle Tabelle_beschreiben(const QString& name, const QString& ordnung, bool feldzahl_genau,
                                                     const Datenbank::Tabellentext::Tabelle& (*beschreibung)());

// The selection window of the catalogue kind over its binding. When the user took a row whose
// column spalte is not blank, nehmen gets the window and that text (trimmed). Returns the text,
// "" when none was taken.
QString Auswahl_zeigen(int16_t katalogart, Katalog_Editor::Anbindung a, QWidget* aufrufer, int spalte,
                       const std::function<void(Fenster4*, const QString&)>& nehmen = {});

// The reader of a catalogue in list order (row-counter protocol, Recordset_Neben): the statement
// "SELECT * FROM <table> ORDER BY <ordnung>" on the first row, then the next row the row copy
// can read (one it cannot read has been named and is passed over).
template <typename Satz>
void Lesen_geordnet(const QString& tabelle, const QString& ordnung, Satz& satz, bool (*kopieren)(Satz&, const Datenbank::Ergebnismenge&))
{
    using namespace Datenbank;
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(tabelle) + QStringLiteral(" ORDER BY ") + ordnung;
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, kopieren);
}

// One column of the editor's list: the table's column it shows, its header, its width and the
// edit length of its cells (-1: none).
struct Listenspalte {
    QString spalte;
    QString kopf;
    int breite = 0;
    int laenge = -1;
};

template <typename Satz>
struct Satzkatalog {
    Satzfelder::Spaltenliste<Satz> liste;   // the table (Tabelle_beschreiben) and the record's members
    std::vector<Listenspalte> editor;       // the editor's columns 1..n
    std::vector<int> getrimmt;              // columns the row copy takes without their outer blanks
    int nr_breite = 4;                      // width of the list's number column

    const Datenbank::Tabellentext::Tabelle& tabelle() const { return liste.tabelle; }
    QStringList felder(const Satz& s) const { return liste.lesen(s); }

    // Row copy of the current row; false when it could not be read (shown, not counted).
    bool kopieren(Satz& s, const Datenbank::Ergebnismenge& rs) const
    {
        s = Satz();
        auto f = Tabellenjobs::Zeile_kopieren(tabelle(), rs);
        if (!f) return false;
        for (const int i : getrimmt) (*f)[i] = f->at(i).trimmed();
        liste.setzen(s, *f);
        return true;
    }
    // Nr 0 takes MAX(Nr) + 1, which the record then holds. False when nothing was stored.
    bool einfuegen(Satz& s) const
    {
        return Tabellenjobs::Einfuegen_nummeriert(tabelle(), s.Nr, [this, &s] { return felder(s); });
    }
    // The rows changed; -1 when the statement failed (the fixed message shown and protocolled).
    int aendern(const Satz& s) const { return Tabellenjobs::Aendern_nach_Nummer(tabelle(), felder(s), geaendert(), s.Nr); }
    QStringList geaendert() const
    {
        QStringList l;
        for (const Listenspalte& e : editor) l << e.spalte;
        return l;
    }
    // The editor's row texts (columns 1..n) into their members; the others stay.
    void aus_zeile(Satz& s, const QStringList& werte) const
    {
        for (size_t j = 0; j < editor.size(); ++j) feld(editor[j]).setzen(ort(s, editor[j]), werte.value(static_cast<qsizetype>(j)));
    }
    // The editor's new rows, changes and deletes through the module's jobs; the list is the module's.
    Katalog_Editor::Anbindung anbindung(bool (*einfuegen_)(Satz&), int (*aendern_)(const Satz&), int (*loeschen)(int32_t)) const
    {
        Katalog_Editor::Anbindung a;
        a.einfuegen = [this, einfuegen_](const QStringList& werte, int32_t& nr) {
            Satz s;
            aus_zeile(s, werte);
            const bool ok = einfuegen_(s);
            nr = s.Nr;
            return ok;
        };
        a.aendern = [this, aendern_](int32_t nr, const QStringList& werte) {
            Satz s;
            s.Nr = static_cast<decltype(s.Nr)>(nr);
            aus_zeile(s, werte);
            return aendern_(s);
        };
        a.loeschen = loeschen;
        return a;
    }
    // The editor's list: the number, then its columns, row by row from the module's reader, which
    // starts from satz. False when the read failed, whatever earlier jobs left in Fehler_Zaehler.
    bool liste_fuellen(QWidget* aufrufer, const QString& titel, void (*lesen)(Satz&), Satz satz = Satz()) const
    {
        Tabellenjobs::Sanduhr sanduhr;
        Fenster4* f = Listenjobs::Auswahl_beginnen(aufrufer, titel, {{0, QStringLiteral("Nr"), nr_breite}});
        // Each column's field is looked up once, not for every row.
        std::vector<const Satzfelder::Feld*> felder;
        for (size_t j = 0; j < editor.size(); ++j) {
            f->FensterBeschriftung(static_cast<int>(j) + 1, editor[j].kopf, editor[j].breite);
            felder.push_back(&feld(editor[j]));
        }
        for (;;) {
            lesen(satz);
            if (Datenbank::Daten_Ende) break;
            f->FensterInhalt(0, QString::number(satz.Nr));
            for (size_t j = 0; j < editor.size(); ++j) {
                const Satzfelder::Feld& e = *felder[j];
                f->FensterInhalt(static_cast<int>(j) + 1, e.lesen(reinterpret_cast<const char*>(&satz) + e.versatz).trimmed(), -1, -1, editor[j].laenge);
            }
            f->PosPlus();
        }
        f->Grid1()->aktive_zelle_setzen(0, 1);
        return !Datenbank::Recordset_Neben.fehler().isValid();
    }

private:
    size_t index(const Listenspalte& e) const
    {
        for (size_t i = 0; i < tabelle().spalten.size(); ++i)
            if (tabelle().spalten[i].name == e.spalte) return i;
        return 0;
    }
    const Satzfelder::Feld& feld(const Listenspalte& e) const { return liste.felder[index(e)]; }
    char* ort(Satz& s, const Listenspalte& e) const { return reinterpret_cast<char*>(&s) + feld(e).versatz; }
    const char* ort(const Satz& s, const Listenspalte& e) const { return reinterpret_cast<const char*>(&s) + feld(e).versatz; }
};

} // namespace Katalog
