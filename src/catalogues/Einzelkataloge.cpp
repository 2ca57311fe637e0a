// Salutations, titles, water-protection areas, protection zones and responsible units on the
// one-text catalogue jobs.
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Pruefer.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"

namespace {

// Only the settings that differ are passed in. aendern_loeschen and text_pflicht keep their
// default of true, so the editor can change and delete rows in each catalogue built here, and the
// text column is NOT NULL. The table's name doubles as the caption of the window, an empty datei
// means no text file, and fromUtf8 keeps the umlauts of names such as "Zuständig".
Katalog::Einzeltext anlegen(const char* tabelle, const char* spalte, int breite, const char* datei, int16_t art, int eingabe,
                            bool alle, bool nach_nummer, const char* protokollname, const char* fehlername = "")
{
    Katalog::Angaben a;
    a.spalte = QString::fromUtf8(spalte);
    a.breite = breite;
    a.datei = QString::fromUtf8(datei);
    a.titel = QString::fromUtf8(tabelle);
    a.katalogart = art;
    a.eingabe = eingabe;
    a.alle = alle;
    a.nach_nummer = nach_nummer;
    a.protokollname = QString::fromUtf8(protokollname);
    a.fehlername = QString::fromUtf8(fehlername);
    a.nr_einruecken = true;
    return Katalog::Einzeltext_anlegen(QString::fromUtf8(tabelle), a);
}

// Salutations and titles keep 50 characters; the shared jobs work on the wider record.
Katalog::Satz_Katalog breit(const Satz_Anrede_Titel& s)
{
    // Nr is carried along with the text, so an insert still sees whether the caller asked for a
    // number (0) or brought one.
    Katalog::Satz_Katalog k;
    k.Nr = s.Nr;
    k.Text = s.Text.text();
    return k;
}

// Counterpart of breit for rows coming back. The column of both tables is declared 50 wide, so a
// stored text fits the narrower record.
void schmal(const Katalog::Satz_Katalog& k, Satz_Anrede_Titel& s)
{
    s.Nr = k.Nr;
    s.Text = k.Text.text();
}

// The record is overwritten on each call, even when the rows have run out, so the caller has to
// test Daten_Ende before using it. The position in the list is kept by the shared row counter and
// recordset, not by the local record w.
void lesen50(const Katalog::Einzeltext& k, Satz_Anrede_Titel& satz)
{
    Katalog::Satz_Katalog w;
    Katalog::Tabelle_lesen(k, w);
    schmal(w, satz);
}

// On entry the record's text is the pattern, on success it is the row found, or a cleared record
// when nothing matched. After a failed query the caller's record is left as it was, with the
// pattern still in it.
bool suchen50(const Katalog::Einzeltext& k, Satz_Anrede_Titel& satz)
{
    Katalog::Satz_Katalog w = breit(satz);
    const bool ok = Katalog::Suchen(k, w);
    if (ok) schmal(w, satz);
    return ok;
}

// Only the number travels back: a record that came with Nr 0 then holds the number it was given,
// while its text stays as the caller wrote it. The number is copied after a failure too, so it
// counts as stored only when the result is true.
bool einfuegen50(const Katalog::Einzeltext& k, Satz_Anrede_Titel& satz)
{
    Katalog::Satz_Katalog w = breit(satz);
    const bool ok = Katalog::Satz_einfuegen(k, w);
    satz.Nr = w.Nr;
    return ok;
}

// The case window's operator field that salutation and title lists write themselves.
QString auswahl_betreiber(const Katalog::Einzeltext& k, QWidget* aufrufer, int index)
{
    // The target is the case window whichever window opened the list; index picks the field, 1 for
    // the salutation and 2 for the title. With a null target Auswahl writes nothing and still
    // returns the text.
    return Katalog::Auswahl(k, aufrufer, Fensterfelder::Vorgaenge(), QStringLiteral("Text1"), index);
}

} // namespace

namespace Anrede {

const Katalog::Einzeltext& Beschreibung()
{
    // Built on the first call and kept as one object from then on. It has to stay static and be
    // returned by reference, because the editor's binding keeps a pointer to it. The list's cells
    // take 25 characters although the column holds 50.
    static const Katalog::Einzeltext k = anlegen("Anrede", "Anrede", 50, "Anrede", Katalogart, 25, false, false, "");
    return k;
}
// The macros expand to functions that call Beschreibung(), so they have to stand after it and
// inside the same namespace.
EINZELTEXT_GRUNDJOBS_DEFINIEREN
void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblAnrede")); }
EINZELTEXT_DATEI_DEFINIEREN
void Tabelle_lesen(Satz_Anrede_Titel& satz) { lesen50(Beschreibung(), satz); }
void Satz_leeren(Satz_Anrede_Titel& satz) { satz = Satz_Anrede_Titel(); }
bool Suchen_Anrede(Satz_Anrede_Titel& satz) { return suchen50(Beschreibung(), satz); }
bool Satz_einfuegen(Satz_Anrede_Titel& satz) { return einfuegen50(Beschreibung(), satz); }
EINZELTEXT_AENDERN_DEFINIEREN
QString Auswahl_Anrede(QWidget* aufrufer) { return auswahl_betreiber(Beschreibung(), aufrufer, 1); }

} // namespace Anrede

namespace Titel {

const Katalog::Einzeltext& Beschreibung()
{
    // Same shape as the salutations but with an empty file name, which is why this module defines
    // no export or import.
    static const Katalog::Einzeltext k = anlegen("Titel", "Titel", 50, "", Katalogart, 25, false, false, "");
    return k;
}
EINZELTEXT_GRUNDJOBS_DEFINIEREN
void Tabelle_lesen(Satz_Anrede_Titel& satz) { lesen50(Beschreibung(), satz); }
bool Suchen_Titel(Satz_Anrede_Titel& satz) { return suchen50(Beschreibung(), satz); }
bool Satz_einfuegen(Satz_Anrede_Titel& satz) { return einfuegen50(Beschreibung(), satz); }
EINZELTEXT_AENDERN_DEFINIEREN
QString Auswahl_Titel(QWidget* aufrufer) { return auswahl_betreiber(Beschreibung(), aufrufer, 2); }

} // namespace Titel

namespace WSG {

const Katalog::Einzeltext& Beschreibung()
{
    // Table and column have different names here: the SQL reads the column WSG of the table
    // Wasserschutzgebiet, while the protocol lines speak of "WSG".
    static const Katalog::Einzeltext k =
        anlegen("Wasserschutzgebiet", "WSG", 100, "Wasserschutzgebiet", Katalogart, 100, true, false, "WSG", "WSG");
    return k;
}
EINZELTEXT_GRUNDJOBS_DEFINIEREN
void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblWasserschutzgebiet")); }
EINZELTEXT_DATEI_DEFINIEREN
EINZELTEXT_SATZJOBS_DEFINIEREN
bool Suchen_WSG(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }
EINZELTEXT_AENDERN_DEFINIEREN
QString Auswahl_WSG(QWidget* aufrufer) { return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1); }

} // namespace WSG

namespace WSZ {

const Katalog::Einzeltext& Beschreibung()
{
    // The only catalogue here with nach_nummer set: the zones are listed as 1 to 9 in their given
    // order, where sorting by text would put "anderes Gebiet" ahead of Zone I.
    static const Katalog::Einzeltext k = anlegen("Wasserschutzzone", "WSZ", 100, "", Katalogart, 100, true, true, "", "WSZ");
    return k;
}
EINZELTEXT_GRUNDJOBS_DEFINIEREN
const QStringList& Standardzonen()
{
    // The position decides the stored number: "Wasserschutzgebiet Zone I" becomes row 1 and
    // "anderes Gebiet", seventh in the list, row 7. An entry put in between would shift the
    // numbers of all that follow.
    static const QStringList zonen = {
        QStringLiteral("Wasserschutzgebiet Zone I"),     QStringLiteral("Wasserschutzgebiet Zone II"),
        QStringLiteral("Wasserschutzgebiet Zone III/III A"), QStringLiteral("Wasserschutzgebiet Zone III B"),
        QStringLiteral("Heilquellenschutzgebiet"),       QStringLiteral("Überschwemmungsgebiet"),
        QStringLiteral("anderes Gebiet"),                QStringLiteral("überschwemmungsgefährdetes Gebiet"),
        QStringLiteral("sonstiges schutzwürdiges Gebiet")};
    return zonen;
}
void Standardsaetze_erstellen()
{
    // Rows added through the editor are lost here as well, since the whole table is replaced. The
    // line with "-" is protocolled on failure, the one with "+" on completion.
    Katalog::Standardsaetze_schreiben(Beschreibung(), Standardzonen(), QStringLiteral("Wasserschutzzonen erstellen"),
                                      QStringLiteral("- Tabelle Wasserschutzzonen erstellen"),
                                      QStringLiteral("+ Tabelle Wasserschutzzonen erstellt"));
}
// These zones use the shared record directly, so the macro's forwarders suffice and no conversion
// to a 50-character record is needed.
EINZELTEXT_SATZJOBS_DEFINIEREN
bool Suchen_WSZ(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }
EINZELTEXT_AENDERN_DEFINIEREN
QString Auswahl_WSZ(QWidget* aufrufer) { return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1); }

} // namespace WSZ

namespace Zustaendig {

const Katalog::Einzeltext& Beschreibung()
{
    // The column bears the table's name, umlaut included. Both protocol names are left empty.
    static const Katalog::Einzeltext k = anlegen("Zuständig", "Zuständig", 100, "", Katalogart, 100, true, false, "");
    return k;
}
EINZELTEXT_GRUNDJOBS_DEFINIEREN
EINZELTEXT_SATZJOBS_DEFINIEREN
bool Suchen_Zustaendig(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }
EINZELTEXT_AENDERN_DEFINIEREN
QString Auswahl_Zustaendig(QWidget* aufrufer) { return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1); }

} // namespace Zustaendig
