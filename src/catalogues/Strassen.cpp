/*
 * Keeps the street catalogue from one column list that is built once and supplies the table
 * description, the insert, the copying of rows and the editor's fields. The jobs that compose
 * their own statement put it into the shared SQL_Text just before running it. The reader and the
 * type-ahead jobs share Recordset_Neben, and a type-ahead closes it, so the two must not be
 * interleaved. Zeilen_Zaehler steers the reader: at 1 it composes a new query, otherwise it
 * continues. The selection list is tied to one town taken from the calling window and writes the
 * pick into the case window's fields.
 */
#include "catalogues/Strassen.h"
#include "catalogues/Satzkatalog.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace Strassen {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Name = QStringLiteral("Strassen");

using S = Satz_Strassen;

// Built on the first call and shared from then on; the static's initialiser runs just once, so
// later calls cost nothing.
const Katalog::Satzkatalog<S>& katalog()
{
    static const Katalog::Satzkatalog<S> k = [] {
        using namespace Tabellentext;
        Katalog::Satzkatalog<S> k;
        // Beschreibung is handed over as a function, not called: it goes through katalog() itself,
        // and a call from inside this initialiser would enter the initialisation of k a second
        // time, which C++ leaves undefined.
        k.liste.tabelle = Katalog::Tabelle_beschreiben(Name, QStringLiteral("Ort,StrName"), false, Beschreibung);
        // The street name at the 50 characters of the record, the width the schema update gives
        // the column of older databases.
        k.liste(Zahlspalte("Nr", true), &S::Nr)(Textspalte("GKZ", 3), &S::GKZ)(Textspalte("StrNr", 6), &S::StrNr);
        k.liste(Textspalte("StrName", 50, true), &S::StrName)(Textspalte("PLZ", 5), &S::PLZ)(Textspalte("Ort", 25), &S::Ort);
        k.liste(Textspalte("Ortsteil", 25), &S::Ortsteil);
        // The last number of each entry repeats the width of its column above (StrName 50, StrNr
        // 6, PLZ 5), so a changed width has to be changed in the record, the column list and here.
        // The order matters too: PLZ stands third and Ort fourth, the positions Auswahl_Strassen
        // reads from the picked row.
        k.editor = {{QStringLiteral("StrName"), QStringLiteral("Straße"), 42, 50}, {QStringLiteral("StrNr"), QStringLiteral("Straße-Nr"), 10, 6},
                    {QStringLiteral("PLZ"), QStringLiteral("PLZ"), 5, 5},           {QStringLiteral("Ort"), QStringLiteral("Ort"), 12, 25},
                    {QStringLiteral("Ortsteil"), QStringLiteral("Ortteil"), 20, 25}, {QStringLiteral("GKZ"), QStringLiteral("GKZ"), 5, 3}};
        k.nr_breite = 5;
        return k;
    }();
    return k;
}

// Takes the six old columns by position, so it depends on the column order of tblStrassentabelle.
// The number comes from the running counter and not from the old row; a column for which Alt_Text
// yields nothing leaves its field blank.
Zeilenergebnis alte_zeile(const Ergebnismenge_Alt& rs, int32_t zaehler)
{
    Satz_Strassen satz;
    satz.Nr = zaehler;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.GKZ = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 1)) satz.StrNr = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 2)) satz.StrName = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 3)) satz.PLZ = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 4)) satz.Ort = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 5)) satz.Ortsteil = *t;
    return Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

// The first row of SQL_Text on Recordset_Neben: postcode and town only, or the whole row.
bool suchen(Satz_Strassen& satz, bool ganze_zeile)
{
    // After a failed look-up satz is still as the caller passed it; clearing happens only when the
    // query ran and found nothing.
    if (!Tabellenjobs::Nachschlagen(Recordset_Neben)) return false;
    if (Daten_Ende) {
        Satz_leeren(satz);
    } else if (ganze_zeile) {
        Satz_lesen(satz, Recordset_Neben);
    } else {
        // Both short queries select the postcode first and the town second, and these positions
        // rely on it. The other fields of satz keep their former contents.
        satz.PLZ = Recordset_Neben.text(0);
        satz.Ort = Recordset_Neben.text(1);
    }
    Recordset_Neben.schliessen();
    return true;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung() { return katalog().tabelle(); }

// The index lies on NR, the column by which Satz_aendern and Satz_loeschen pick their row.
void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  INDEX STRI1 ON Strassen(NR) ")}); }

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Straßen konvertieren"), Name, QStringLiteral("tblStrassentabelle"),
                                QStringLiteral("SELECT * FROM tblStrassentabelle"), alte_zeile});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

bool Satz_einfuegen(Satz_Strassen& satz) { return katalog().einfuegen(satz); }

// Returns the count of rows met. Only a negative count, a failed statement, raises the message
// here; 0 means that no row carries this number and is left for the caller to notice.
int Satz_aendern(const Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("UPDATE ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  SET ")
               + Tabellenjobs::Set_Text(Beschreibung(), katalog().felder(satz), katalog().geaendert())
               + QStringLiteral(" WHERE NR = ") + Literal_Zahl(satz.Nr);
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n < 0) Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    return n;
}

int Satz_loeschen(int32_t nr) { return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(nr)); }

bool Satz_lesen(Satz_Strassen& satz, const Ergebnismenge& rs) { return katalog().kopieren(satz, rs); }

void Satz_leeren(Satz_Strassen& satz) { satz = Satz_Strassen(); }

void Tabelle_lesen(Satz_Strassen& satz)
{
    // The town is taken from satz on the first call only, because afterwards the same record
    // carries the rows that were read. Callers therefore set Zeilen_Zaehler to 1 and fill Ort
    // before they start; a blank Ort leaves out the WHERE part and brings the streets of all
    // towns.
    if (Zeilen_Zaehler == 1) {
        SQL_Text = QStringLiteral("SELECT *  FROM ") + Tabellenjobs::Praefix(Name) + QLatin1Char(' ');
        if (!satz.Ort.leer()) SQL_Text += QStringLiteral(" WHERE Ort = ") + Literal_Text(satz.Ort.getrimmt());
        SQL_Text += QStringLiteral(" ORDER BY Ort,StrName");
    }
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, Satz_lesen);
}

bool Suchen_PLZ(Satz_Strassen& satz)
{
    // DISTINCT folds the many streets of one postcode and town into a single row. Without an ORDER
    // BY the database decides which of several matches comes first.
    SQL_Text = QStringLiteral("SELECT DISTINCT PLZ,ORT FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(PLZ) LIKE ")
               + Tabellenjobs::Muster(satz.PLZ);
    return suchen(satz, false);
}

bool Suchen_Ort(Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("SELECT DISTINCT PLZ,Ort FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(Ort) LIKE ")
               + Tabellenjobs::Muster(satz.Ort);
    return suchen(satz, false);
}

bool Suchen_StrName(Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(StrName) LIKE ")
               + Tabellenjobs::Muster(satz.StrName);
    // A town already present in the record narrows the search to its streets. Unlike the two
    // searches above this one fetches the whole row, so the postcode, district and codes arrive
    // with the name.
    if (!satz.Ort.leer()) SQL_Text += QStringLiteral(" AND ORT = ") + Literal_Text(Module1::Hochkomma_ersetzen(satz.Ort));
    return suchen(satz, true);
}

Katalog_Editor::Anbindung Anbindung(const QString& ort)
{
    Katalog_Editor::Anbindung a = katalog().anbindung(Satz_einfuegen, Satz_aendern, Satz_loeschen);
    // The town is captured by value, since the list is read after this function has returned and
    // its argument may be gone. It enters through the Ort of the start record, from which
    // Tabelle_lesen builds its filter.
    a.lesen = [ort](QWidget* aufrufer) {
        const QString titel = ort.trimmed().isEmpty() ? QStringLiteral("Straßen") : QStringLiteral("Straßen (") + ort.trimmed() + QLatin1Char(')');
        S satz;
        satz.Ort = ort;
        return katalog().liste_fuellen(aufrufer, titel, Tabelle_lesen, satz);
    };
    return a;
}

QString Auswahl_Strassen(QWidget* aufrufer, int16_t modus)
{
    QString ort;
    // Any other mode leaves the town empty: the list then shows the streets of all towns, and the
    // pick is returned without filling a field.
    if (modus == 1) ort = Fensterfelder::Text(aufrufer, QStringLiteral("Text1"), 6);
    else if (modus == 2) ort = Fensterfelder::Text(aufrufer, QStringLiteral("Text2"), 0);
    // Cut to 25 characters, the width of Ort, so that the filter is no longer than a stored town
    // can be.
    ort = Module1::Hochkomma_ersetzen(ort.left(25));

    return Katalog::Auswahl_zeigen(Katalogart, Anbindung(ort), aufrufer, 1, [aufrufer, modus](Fenster4* f, const QString& ergebnis) {
        QWidget* ziel = Fensterfelder::Vorgaenge_oder(aufrufer);
        if (modus == 1) {
            // Postcode and town are written back along with the street, because with an empty town
            // field the pick can come from any town.
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 5, f->CursorPos(3).trimmed());
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 6, f->CursorPos(4).trimmed());
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 7, ergebnis);
            Fensterfelder::Fokus(ziel, QStringLiteral("Text1"), 7);
        } else if (modus == 2) {
            // This mode writes the town and the street but not the postcode.
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text2"), 0, f->CursorPos(4).trimmed());
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text2"), 1, ergebnis);
            Fensterfelder::Fokus(ziel, QStringLiteral("Text2"), 1);
        }
    });
}

} // namespace Strassen
