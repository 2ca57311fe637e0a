// Table ZELGIS: the web-map systems, their defaults, text file and list.
#include "catalogues/ZELGIS.h"

#include <QLocale>
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "database/Tabellenauftrag.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "platform/AnsiDatei.h"

#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QHash>
#include <QSignalBlocker>
#include <QSqlError>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ZELGIS {

using namespace Datenbank;

namespace {

const QString Tabelle = QStringLiteral("ZELGIS");

// Puts the prefix together on each call, so a changed DB_Praefix counts from the next statement
// on. The emptying jobs below are given the bare name instead.
QString tabelle() { return DB_Praefix.trimmed() + Tabelle; }

// The four default map systems. Only scheme, path and query are fixed; the hosts are the
// map service's public and intranet servers and the authority's own portal.
struct Vorgabe {
    // The texts are held as UTF-8 and have to be read with fromUtf8.
    const char* bezeichnung;
    const char* url;
    int zoom, breite, hoehe;
};
// The position in this array becomes the row's Nr, and Karten_URL chooses the form of the address
// by that number. Reordering the entries would join an address to the wrong set of parameters.
// Only the last entry has a box size, as only its address is built from one.
const Vorgabe Vorgaben[4] = {
    {"Vindel Online Entry Edition", "http://www.vindel-online.example/W001Basiskarten/entry.jsp?action=moveAndMark", 1000, 0, 0},
    {"Vindel Online Professional Version 3.6", "https://intranet.vindel-online.example/tarn/servlet/TarnServlet", 319, 0, 0},
    {"Vindel Online Professional Version 4.0", "https://intranet.vindel-online.example/tarn/servlet/TarnServlet", 319, 0, 0},
    {"AED-SICAD GIS Portal",
     "http://gisportal/ASWeb/ASC_URL/GISConnector.do?VERSION=1.0&APPLICATION=untereWasserb&ACTION=BBOX&PROJECT=WasserAbfall"
     "&APPLNAME=untereWasserb",
     319, 500, 500},
};

using Plattform::Sanduhr;


// A whole number of a row through the one reading of its column; false (the row named once)
// when the column cannot carry the value.
bool zahl_lesen(const Ergebnismenge& rs, int spalte, int32_t& ziel)
{
    // The one index serves both the result set and the column description, so a query read through
    // here must deliver the column at the position it has in Beschreibung. On failure ziel keeps
    // its value.
    const auto& t = Beschreibung();
    const auto z = Tabellenjobs::Zahl_holen(t, rs, spalte, t.spalten[static_cast<size_t>(spalte)].name);
    if (z) ziel = static_cast<int32_t>(*z);
    return z.has_value();
}

// A number field of the text file: a whole number of 32 bits, blank for 0; nullopt for anything
// else, which is never rounded, cut or read by its leading digits.
std::optional<int32_t> feld_zahl(const QString& feld)
{
    if (feld.trimmed().isEmpty()) return 0;
    bool ok = false;
    const qlonglong z = feld.trimmed().toLongLong(&ok);
    // Read with 64 bits first, so that a number too large for the column is recognised and not
    // wrapped. Blank gives 0 and " 12 " gives 12, while "12a" and "3000000000" give nullopt.
    if (!ok || z > INT32_MAX || z < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(z);
}

// The password comes in as a finished SQL literal, while the other texts are quoted here. That
// lets Satz_einfuegen build the same statement twice, once to run and once with a masked password
// for the protocol.
QString einfuegen_text(const Satz_ZELGIS& satz, const QString& pwd)
{
    return QStringLiteral("INSERT INTO ") + tabelle() + QStringLiteral("  (Nr,Bezeichnung,URL,Benutzer,PWD,Zoom,BBoxB,BBoxH) VALUES (")
           + Literal_Zahl(satz.Nr) + QLatin1Char(',') + Literal_Text(satz.Bezeichnung.getrimmt()) + QLatin1Char(',')
           + Literal_Text(satz.URL.getrimmt()) + QLatin1Char(',') + Literal_Text(satz.Benutzer.getrimmt()) + QLatin1Char(',')
           + pwd + QLatin1Char(',') + Literal_Zahl(satz.Zoom) + QLatin1Char(',') + Literal_Zahl(satz.BBoxB) + QLatin1Char(',')
           + Literal_Zahl(satz.BBoxH) + QLatin1Char(')');
}

// Number and name together, as in "2|Name": after an import the same number may belong to another
// system, which must not inherit the password. The name is trimmed on both sides of the
// comparison, since records pad it.
QString schluessel(int32_t nr, const QString& bezeichnung) { return QString::number(nr) + QLatin1Char('|') + bezeichnung.trimmed(); }

// The passwords stored now, by Nr and name, for the rows of a file that carries none.
QHash<QString, QString> gespeicherte_Kennwoerter()
{
    QHash<QString, QString> k;
    Ergebnismenge rs;
    SQL_Text = QStringLiteral("SELECT Nr, Bezeichnung, PWD FROM ") + tabelle();
    if (!rs.oeffnen()) {
        Module1::DB_Fehler_verwerfen();   // emptying the table reports what is wrong with it
        return k;
    }
    // A number its column cannot carry is named and its row left out.
    for (; !rs.ende(); rs.weiter()) {
        // A row without a password needs no entry: the look-up in the import yields an empty text
        // for a missing key.
        if (rs.ist_null(2)) continue;
        if (int32_t nr = 0; zahl_lesen(rs, 0, nr)) k.insert(schluessel(nr, rs.text(1)), rs.text(2).trimmed());
    }
    return k;
}

} // namespace

const Datenbank::Tabellentext::Tabelle& Beschreibung()
{
    using namespace Datenbank::Tabellentext;
    // The order of these columns is used as an index throughout: 0 is Nr, 1 to 3 are the texts, 4
    // is PWD and 5 to 7 are the remaining numbers. The export, the import and Satz_lesen all count
    // on it, so a new column belongs at the end and needs its place in each of them.
    static const Datenbank::Tabellentext::Tabelle t{
        Tabelle, Tabelle, QString(), QString(), QStringLiteral("Nr"), true,
        {{QStringLiteral("Nr"), Art::Zahl, 0}, {QStringLiteral("Bezeichnung"), Art::Text, 250},
         {QStringLiteral("URL"), Art::Text, 250}, {QStringLiteral("Benutzer"), Art::Text, 100},
         {QStringLiteral("PWD"), Art::Text, 250}, {QStringLiteral("Zoom"), Art::Zahl, 0},
         {QStringLiteral("BBoxB"), Art::Zahl, 0}, {QStringLiteral("BBoxH"), Art::Zahl, 0}},
        {},
        true};
    return t;
}

void Tabelle_erstellen() { Tabellentext::Erstellen_mit_Praefix(Beschreibung()); }

void Tabelle_pruefen()
{
    // A quick probe: when BBoxB can be selected the layout counts as current and nothing else is
    // examined.
    SQL_Text = QStringLiteral("SELECT BBoxB FROM ") + tabelle() + QLatin1Char(' ');
    if (Recordset_Haupt.oeffnen()) {
        Recordset_Haupt.schliessen();
        return;
    }
    Module1::DB_Fehler_verwerfen();
    // An older layout gets the missing columns; its rows stay. A missing table stays missing:
    // only the create job creates it.
    SQL_Text = QStringLiteral("SELECT * FROM ") + tabelle() + QStringLiteral(" WHERE 1 = 0");
    // The condition is never true, so the query brings no rows but still the column names, which
    // are compared with the description.
    if (!Recordset_Haupt.oeffnen()) {
        Module1::DB_Fehler_verwerfen();
        return;
    }
    // The pointers lead into the static description and stay valid after the result set is closed.
    std::vector<const Tabellentext::Spalte*> fehlend;
    for (const Tabellentext::Spalte& s : Beschreibung().spalten)
        if (Recordset_Haupt.spalte(s.name) < 0) fehlend.push_back(&s);
    // Closed before the table is altered, since an open result set on it could block the change.
    Recordset_Haupt.schliessen();
    for (const Tabellentext::Spalte* s : fehlend) {
        // The new column must allow NULL, because the rows already present have no value for it.
        const QString spalte = s->name + QLatin1Char(' ')
                               + (s->art == Tabellentext::Art::Zahl ? QStringLiteral("INT") : Typ_Text(s->breite)) + QStringLiteral(" NULL");
        SQL_Text = QStringLiteral("Alter TABLE ") + tabelle() + QStringLiteral(" add ") + spalte;
        const QString zeile = QStringLiteral(" Tabelle ZELGIS Feld ") + spalte + QStringLiteral(" einfügen");
        // Each column is added by a statement of its own; one that fails is reported and written
        // to the protocol, and the next is still tried.
        if (SQL_ausfuehren()) {
            Module1::Protokoll_Zeile = QLatin1Char('+') + zeile;
            Module1::Protokoll_schreiben(2, Module1::Protokoll_Zeile);
        } else {
            Module1::DB_Fehler_melden(0);
            Module1::Protokoll_schreiben(2, QLatin1Char('-') + zeile + QLatin1Char(' ') + Module1::DB_Fehlertext);
        }
    }
}

void Tabelle_konvertieren()
{
    using namespace Module1;
    Meldung_Titel = QStringLiteral("GIS-Systeme konvertieren");
    Verwaltung::Tabellenarbeit arbeit(Verwaltung::Taetigkeit::Konvertieren, Tabelle);
    // A failed emptying is counted and reported there, once; the table keeps its rows.
    if (!arbeit.leeren(Tabelle)) return;
    Balken_oeffnen(4, Meldung_Titel);
    Daten_Ende = 0;
    Zeilen_Anzahl = 4;
    bool ok = true;
    for (int nr = 0; nr < 4 && ok; ++nr) {
        const Vorgabe& v = Vorgaben[nr];
        Satz_ZELGIS satz;
        // Numbers start at 0 here, not at 1; System_laden and Karten_URL count the same way.
        satz.Nr = nr;
        satz.Bezeichnung = QString::fromUtf8(v.bezeichnung);
        satz.URL = QString::fromUtf8(v.url);
        satz.Zoom = v.zoom;
        satz.BBoxB = v.breite;
        satz.BBoxH = v.hoehe;
        ok = Satz_einfuegen(satz);
        if (ok) Balken_weiter(Meldung_Titel);
    }
    // Confirmed only when all four rows are in; the loop stops at the first failed insert.
    if (ok) ok = arbeit.bestaetigen();
    Balken_schliessen();
    if (!ok) {
        // Nothing of the half-written defaults stays: the table is as it was.
        arbeit.zuruecknehmen();
        DB_Fehler_melden(0);
        Module1::Fehler_zaehlen();
        Protokoll_schreiben(2, QStringLiteral("- Tabelle ZELGIS konvertieren"));
        Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext);
        return;
    }
    Protokoll_Zeile = QStringLiteral("+ Tabelle ZELGIS konvertiert");
    Protokoll_schreiben(2, Protokoll_Zeile);
}

void Tabelle_exportieren()
{
    using namespace Module1;
    const auto& t = Beschreibung();
    Tabellen_Zaehler += 1;
    Pfad_Datei = Tabellentext::Pfad(t);
    Sanduhr sanduhr;
    Ansi::Schreiber datei;
    // Remembers whether the progress bar is open, since an empty table never opens one and the
    // failure path must not close what is not there.
    bool balken = false;
    // The common way out for every failure after this point: it ends the reading, discards the
    // file, counts the error and marks the export as incomplete. It works with the error text
    // already set, so a file error must be put there with Fehler_merken before the call.
    auto fehlschlag = [&]() {
        Daten_Ende = -1;
        Recordset_Haupt.schliessen();
        if (balken) Balken_schliessen();
        datei.verwerfen();
        DB_Fehler_zaehlen(1);
        Tabellentext::Unvollstaendig_markieren(Pfad_Datei, DB_Fehlertext);
    };
    const auto schreibfehler = [&]() { return Tabellentext::Schreibfehler(Pfad_Datei, datei); };

    if (!datei.oeffnen(Pfad_Datei)) {
        Module1::Fehler_merken(schreibfehler());
        return fehlschlag();
    }
    Meldung_Titel = QStringLiteral("ZELGIS exportieren");
    Zeilen_Zaehler = 0;
    SQL_Text = QStringLiteral("SELECT *  FROM ") + tabelle() + QStringLiteral("  ORDER BY Nr");
    if (!Recordset_Haupt.oeffnen()) return fehlschlag();
    if (!Recordset_Haupt.ende()) {
        Zeilen_Anzahl = Recordset_Haupt.anzahl();
        Balken_oeffnen(Zeilen_Anzahl, Meldung_Titel);
        balken = true;
    }
    // Rows holding a value their column cannot carry: written as stored, each named in the
    // protocol, the first also in the one message of the table.
    int32_t ausserhalb = 0;
    QString erste;
    while (!Recordset_Haupt.ende()) {
        QString unlesbar;
        auto felder = Tabellentext::Felder_wie_gespeichert(t, Recordset_Haupt, unlesbar);
        if (!unlesbar.isEmpty()) {
            Protokoll_schreiben(2, QStringLiteral("- ") + unlesbar + QStringLiteral(", wie gespeichert geschrieben"));
            if (ausserhalb++ == 0) erste = unlesbar;
        }
        ++Zeilen_Zaehler;
        // The map server's password stays in the database; ";" and line breaks in the texts
        // are written as codes, so that they survive the file.
        felder[4] = QString();
        // Fields 1 to 3 are name, address and user. The number fields are written without masking,
        // and the import relies on that when it finds too many separators.
        for (int i = 1; i <= 3; ++i) felder[i] = Tabellentext::Feld_maskieren(felder[i]);
        if (!datei.zeile(Tabellentext::Zeile_bauen(felder, true))) {
            Module1::Fehler_merken(schreibfehler());
            return fehlschlag();
        }
        Balken_weiter(Meldung_Titel);
        // A confirmed cancel is not a failure: the file is discarded and the break-off recorded,
        // but the error path with its incomplete mark is not taken.
        if (Abbruch_bestaetigt()) {
            datei.verwerfen();
            Verwaltung::Export_abgebrochen(QStringLiteral("ZELGIS"), Zeilen_Zaehler);
            Recordset_Haupt.schliessen();
            Balken_schliessen();
            return;
        }
        // weiter() returns false at the end as well as on an error; only a valid error text makes
        // it a failure.
        if (!Recordset_Haupt.weiter() && Recordset_Haupt.fehler().isValid()) return fehlschlag();
    }
    Daten_Ende = -1;
    Recordset_Haupt.schliessen();
    if (balken) Balken_schliessen();
    // Cleared because closing the file can still fail, and fehlschlag would then close the bar a
    // second time.
    balken = false;
    if (!datei.schliessen()) {
        Module1::Fehler_merken(schreibfehler());
        return fehlschlag();
    }
    Protokoll_schreiben(2, QStringLiteral("Tabelle ZELGIS exportiert (") + QString::number(Zeilen_Zaehler) + QStringLiteral(" Sätze geschrieben)"));
    if (ausserhalb > 0) {
        // The message names the first such row and counts the others: with three of them it ends
        // in "(und 2 weitere Zeilen, siehe Protokoll)".
        Module1::Fehler_merken(erste + (ausserhalb > 1 ? QStringLiteral(" (und ") + QString::number(ausserhalb - 1) + QStringLiteral(" weitere Zeilen, siehe Protokoll)")
                                                      : QString())
                               + QStringLiteral(". Die Zeile ist geschrieben, wie sie gespeichert ist; der Import nimmt sie nicht an."));
        // Counted as an error although the file is complete, because the import will refuse it.
        DB_Fehler_zaehlen(1);
    }
}

void Tabelle_importieren()
{
    using namespace Module1;
    Pfad_Datei = Tabellentext::Pfad(Beschreibung());
    // Without a file the table is left alone; the error is merely counted.
    if (!Datei_vorhanden(Pfad_Datei)) {
        Module1::Fehler_zaehlen();
        return;
    }
    Sanduhr sanduhr;
    bool balken = false;
    auto fehlschlag = [&]() {
        Daten_Ende = -1;
        if (balken) Balken_schliessen();
        DB_Fehler_zaehlen(1, QStringLiteral("(Satz Nr.") + QString::number(Import_Satz_Nr) + QLatin1Char(')'));
    };

    if (const auto sperre = Tabellentext::Importsperre(Pfad_Datei, QStringLiteral("ZELGIS"))) {
        Module1::Fehler_merken(*sperre);
        return fehlschlag();
    }
    // The whole file is read and split before the table is touched.
    Import_Satz_Nr = 0;
    std::vector<Satz_ZELGIS> saetze;
    {
        Ansi::Leser datei;
        // A lone line feed does not end a line for this reader. It stays inside the text, where
        // the test for surplus fields finds it and refuses the file.
        datei.setLfBeendet(false);
        if (!datei.oeffnen(Pfad_Datei)) {
            Module1::Fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht gelesen werden"));
            return fehlschlag();
        }
        while (!datei.ende()) {
            Import_Zeile = datei.zeile();
            // Feld_lesen works through these shared variables, so they must be reset for every
            // line; the field start counts from 1.
            Import_Feldanfang = 1;
            Import_Trennerpos = 0;
            QStringList f;
            for (int i = 0; i < 8; ++i) {
                const auto feld = Feld_lesen();
                if (!feld) {
                    Module1::Fehler_merken(QStringLiteral("Zeile ") + QString::number(saetze.size() + 1) + QStringLiteral(" der Datei ")
                                  + Pfad_Datei + QStringLiteral(" hat weniger als 8 Felder"));
                    // The record number names the lines read before the failing one.
                    Import_Satz_Nr = static_cast<int32_t>(saetze.size());
                    return fehlschlag();
                }
                f << *feld;
            }
            // Fields left over: the texts are masked, so a ";" came from a number field written as
            // stored ("5;6") or from two rows run together (a lone LF); either would shift the
            // fields. Empty ones after a last ";" carry nothing.
            const QStringView rest = QStringView(Import_Zeile).mid(std::min<qsizetype>(Import_Trennerpos, Import_Zeile.size()));
            const bool nur_leer = std::all_of(rest.begin(), rest.end(), [](QChar c) { return c == QLatin1Char(';') || c == QLatin1Char(' '); });
            // Take "1;A;U;B;;5;6;0;0", where "5;6" was stored as one number: the eight fields end
            // at the first 0, and the second 0 is left over. The line is refused, as otherwise 6
            // would be taken for the box width.
            if (Import_Trennerpos <= Import_Zeile.size() && (Import_Zeile.contains(QLatin1Char('\n')) || !nur_leer)) {
                Module1::Fehler_merken(QStringLiteral("Zeile ") + QString::number(saetze.size() + 1) + QStringLiteral(" der Datei ")
                                       + Pfad_Datei + QStringLiteral(" hat mehr als 8 Felder"));
                Import_Satz_Nr = static_cast<int32_t>(saetze.size());
                return fehlschlag();
            }
            // A NUL from the file would never match the stored row's name: it is dropped.
            for (QString& feld : f) feld.remove(QChar(0));
            // A number field holds a whole number of 32 bits or nothing; anything else is refused
            // with the table kept, as the export announced it.
            for (const int i : {0, 5, 6, 7}) {
                // Tested for all four number fields before the record is built, so the
                // dereferences below always find a value.
                if (feld_zahl(f[i])) continue;
                Module1::Fehler_merken(QStringLiteral("Zeile ") + QString::number(saetze.size() + 1) + QStringLiteral(" der Datei ") + Pfad_Datei
                                       + QStringLiteral(": ") + Beschreibung().spalten[static_cast<size_t>(i)].name + QStringLiteral(" ist keine gültige Zahl"));
                Import_Satz_Nr = static_cast<int32_t>(saetze.size());
                return fehlschlag();
            }
            Satz_ZELGIS satz;
            satz.Nr = *feld_zahl(f[0]);
            satz.Bezeichnung = Tabellentext::Feld_demaskieren(f[1]);
            satz.URL = Tabellentext::Feld_demaskieren(f[2]);
            satz.Benutzer = Tabellentext::Feld_demaskieren(f[3]);
            // The export leaves this field blank, but a password that a file does carry is
            // accepted and goes before the stored one.
            satz.PWD = Tabellentext::Feld_demaskieren(f[4]);
            satz.Zoom = *feld_zahl(f[5]);
            satz.BBoxB = *feld_zahl(f[6]);
            satz.BBoxH = *feld_zahl(f[7]);
            saetze.push_back(std::move(satz));
        }
    }

    Verwaltung::Tabellenarbeit arbeit(Verwaltung::Taetigkeit::Importieren, QStringLiteral("ZELGIS"));
    if (!arbeit.bereit()) return fehlschlag();
    // Has to happen before the table is emptied, as the passwords exist nowhere else once the rows
    // are gone.
    const QHash<QString, QString> kennwoerter = gespeicherte_Kennwoerter();
    // A failed emptying is counted and reported by the job itself; going through fehlschlag would
    // count it twice.
    if (!arbeit.leeren(Tabelle)) return;
    Meldung_Titel = QStringLiteral("ZELGIS importieren");
    Zeilen_Anzahl = 1;
    Balken_oeffnen(1, Meldung_Titel);   // sets Import_Satz_Nr to 0
    balken = true;
    bool abgebrochen = false;
    for (Satz_ZELGIS& satz : saetze) {
        // Fills the record in the list itself, not a copy, since the closing check below looks at
        // the same records. A system renamed or renumbered in the file finds no stored password.
        if (satz.PWD.leer()) satz.PWD = kennwoerter.value(schluessel(satz.Nr, satz.Bezeichnung));
        if (!Satz_einfuegen(satz)) return fehlschlag();
        // Counted after the insert, so an error message names the number of rows that went in
        // before the failing one.
        ++Import_Satz_Nr;
        Balken_weiter(Meldung_Titel);
        if (Abbruch_bestaetigt()) {
            abgebrochen = true;
            break;
        }
    }
    if (abgebrochen) return arbeit.abgebrochen(Import_Satz_Nr);
    if (!arbeit.bestaetigen()) {
        // The rows were inserted but not confirmed, so the message must not claim any of them.
        Import_Satz_Nr = 0;
        return fehlschlag();
    }
    Balken_schliessen();
    Protokoll_schreiben(2, QStringLiteral("Tabelle ZELGIS importiert (") + QString::number(Import_Satz_Nr) + QStringLiteral(" Sätze geschrieben)"));
    // The file carries no password: a map system with a user that this database held no
    // password for has none now.
    QStringList ohne;
    // Goes only over rows that were written. Systems without a user are left out, as they have no
    // password to miss.
    for (size_t i = 0; i < static_cast<size_t>(Import_Satz_Nr) && i < saetze.size(); ++i)
        if (saetze[i].PWD.leer() && !saetze[i].Benutzer.leer()) ohne << saetze[i].Bezeichnung.getrimmt();
    if (ohne.isEmpty()) return;
    const QString satz = QStringLiteral("Kennwörter der GIS-Systeme werden nicht übertragen: bitte in den Optionen neu eingeben für ")
                         + ohne.join(QStringLiteral(", ")) + QLatin1Char('.');
    Protokoll_schreiben(2, satz);
    Verwaltung::Zusammenfassung_ergaenzen(satz);
}

void Tabelle_lesen(Satz_ZELGIS& satz)
{
    Daten_Ende = 0;
    bool ok = true;
    // A caller sets Zeilen_Zaehler to 1 to start a new reading. Satz_lesen raises it with each row
    // it delivers, and that makes the next call move on rather than open the query again.
    if (Zeilen_Zaehler == 1) {
        SQL_Text = QStringLiteral("SELECT *  FROM ") + tabelle() + QStringLiteral("  ORDER BY Nr");
        ok = Recordset_Haupt.oeffnen();
        if (ok && !Recordset_Haupt.ende()) Zeilen_Anzahl = Recordset_Haupt.anzahl();
    } else if (Recordset_Haupt.offen()) {
        // At the end of the rows weiter() is false without an error; that counts as success here,
        // and the loop below then finds no row and sets Daten_Ende.
        ok = Recordset_Haupt.weiter() || !Recordset_Haupt.fehler().isValid();
    }
    if (!ok) {
        Daten_Ende = -1;
        Recordset_Haupt.schliessen();
        Module1::DB_Fehler_melden(0);
        Module1::Protokoll_schreiben(2, QStringLiteral("- DBAction ") + QString::number(Module1::Fehler_Zaehler) + QStringLiteral(": ")
                                            + Module1::DB_Fehlertext);
        return;
    }
    // A row that cannot be copied has been named; the reading goes on with the next.
    while (Recordset_Haupt.offen() && !Recordset_Haupt.ende()) {
        if (Satz_lesen(satz, Recordset_Haupt)) return;
        if (!Recordset_Haupt.weiter() && Recordset_Haupt.fehler().isValid()) {
            Module1::DB_Fehler_melden(0);
            break;
        }
    }
    Daten_Ende = -1;
    Recordset_Haupt.schliessen();
}

bool Satz_lesen(Satz_ZELGIS& satz, const Ergebnismenge& rs)
{
    // Cleared first, so that a NULL text leaves a blank field and not the value of the row before.
    // When a number cannot be read, the fields copied up to then remain in satz, so callers must
    // heed the result.
    Satz_leeren(satz);
    int32_t nr = 0, zoom = 0, breite = 0, hoehe = 0;
    if (!zahl_lesen(rs, 0, nr)) return false;
    satz.Nr = nr;
    if (!rs.ist_null(1)) satz.Bezeichnung = rs.text(1);
    if (!rs.ist_null(2)) satz.URL = rs.text(2);
    if (!rs.ist_null(3)) satz.Benutzer = rs.text(3);
    if (!rs.ist_null(4)) satz.PWD = rs.text(4);
    if (!zahl_lesen(rs, 5, zoom)) return false;
    satz.Zoom = zoom;
    if (!zahl_lesen(rs, 6, breite)) return false;
    satz.BBoxB = breite;
    if (!zahl_lesen(rs, 7, hoehe)) return false;
    satz.BBoxH = hoehe;
    // Raised only for a row read completely; skipped rows do not count.
    ++Zeilen_Zaehler;
    return true;
}

void Satz_leeren(Satz_ZELGIS& satz) { satz = Satz_ZELGIS(); }

void Satz_suchen(Satz_ZELGIS& satz)
{
    // Runs on Recordset_Haupt, the result set Tabelle_lesen keeps open between calls, so it must
    // not be used inside a reading loop.
    SQL_Text = QStringLiteral("SELECT *  FROM ") + tabelle() + QStringLiteral("  WHERE NR = ") + Literal_Zahl(satz.Nr);
    if (!Satz_nachschlagen(Recordset_Haupt, satz, Satz_leeren, Satz_lesen)) Module1::DB_Fehler_melden(0);
}

bool System_laden(const QComboBox* liste, Satz_ZELGIS& satz)
{
    Satz_leeren(satz);
    const int position = liste->currentIndex();
    // Position 0 is the entry for no system and -1 means nothing selected. Both count as success
    // with an empty record.
    if (position < 1) return true;
    const QString name = liste->currentText();
    // The number of the row listed there; a list filled otherwise counts the rows from 0.
    const QVariant nr = liste->itemData(position);
    // Without a stored number position 1 stands for Nr 0, position 2 for Nr 1, and so on.
    satz.Nr = nr.isValid() ? nr.toInt() : position - 1;
    SQL_Text = QStringLiteral("SELECT *  FROM ") + tabelle() + QStringLiteral("  WHERE NR = ") + Literal_Zahl(satz.Nr);
    // The look-up also succeeds when no row has this number and then sets Daten_Ende. For the
    // caller, who picked a listed system, that is a failure as well.
    const bool gelesen = Satz_nachschlagen(Recordset_Haupt, satz, Satz_leeren, Satz_lesen) && !Daten_Ende;
    if (gelesen) return true;
    Module1::DB_Fehler_melden(0);
    Satz_leeren(satz);
    Module1::Protokoll_Zeile = QStringLiteral("GIS System ") + name + QStringLiteral(" konnte nicht geladen werden !");
    if (!Module1::DB_Fehlertext.trimmed().isEmpty()) Module1::Protokoll_Zeile += QLatin1Char(' ') + Module1::DB_Fehlertext;
    Module1::Protokoll_schreiben(2, Module1::Protokoll_Zeile);
    Module1::Meldung_anzeigen(Module1::Protokoll_Zeile, 16, QStringLiteral("GIS laden"), 0);
    return false;
}

bool Satz_einfuegen(Satz_ZELGIS& satz)
{
    SQL_Text = einfuegen_text(satz, Literal_Text(satz.PWD.getrimmt()));
    const bool ok = SQL_ausfuehren();
    // The debug protocol shows the statement, but never the map server's password.
    if (Module1::Debug_Modus) Module1::Protokoll_schreiben(2, einfuegen_text(satz, QStringLiteral("'*****'")));
    return ok;
}

// The name is not among the changed columns, so a different Bezeichnung in satz has no effect.
// Besides a failed statement, a number that no row carries gives false too.
bool Satz_aendern(Satz_ZELGIS& satz)
{
    SQL_Text = QStringLiteral("UPDATE ") + tabelle() + QStringLiteral(" SET Url =") + Literal_Text(satz.URL.getrimmt())
               + QStringLiteral(", Benutzer =") + Literal_Text(satz.Benutzer.getrimmt()) + QStringLiteral(", PWD =")
               + Literal_Text(satz.PWD.getrimmt()) + QStringLiteral(", Zoom = ") + Literal_Zahl(satz.Zoom)
               + QStringLiteral(" ,BBoxB = ") + Literal_Zahl(satz.BBoxB) + QStringLiteral(", BBoxH = ") + Literal_Zahl(satz.BBoxH)
               + QStringLiteral(" WHERE NR = ") + Literal_Zahl(satz.Nr);
    int geaendert = 0;
    return SQL_ausfuehren(&geaendert) && geaendert > 0;
}

void ComboGIS_laden(QComboBox* ComboGIS, Satz_ZELGIS& satz)
{
    // Runs even without a list, so a call with a null pointer still completes an older table
    // layout.
    Tabelle_pruefen();
    if (!ComboGIS) return;
    {
        // Clearing the list and adding to it change the current entry, and each change would start
        // the selection event and load a row. The block ends with this scope, so the selection
        // further down is noticed.
        QSignalBlocker still(ComboGIS);
        ComboGIS->clear();
        ComboGIS->addItem(Kein_System);
        Zeilen_Zaehler = 1;
        for (;;) {
            Tabelle_lesen(satz);
            if (Daten_Ende) break;
            // The row's number travels with the entry, and System_laden prefers it to the
            // position. The two differ as soon as numbers have gaps or an unreadable row was
            // skipped.
            ComboGIS->addItem(satz.Bezeichnung.getrimmt(), satz.Nr);
        }
        // Qt makes the first entry added to an empty list the current one. Going back to -1 turns
        // the selection below into a real change even for position 0; otherwise no event would
        // follow.
        ComboGIS->setCurrentIndex(-1);
    }
    // Selecting the stored position raises the window's selection event, which loads the row.
    const int position = Module1::GIS_System;
    // GIS_System is a position in the list, not a row number. When it no longer fits, for instance
    // after systems were deleted, nothing stays selected.
    if (position >= 0 && position < ComboGIS->count()) ComboGIS->setCurrentIndex(position);
}

QString Karten_URL(const Satz_ZELGIS& satz, int32_t rechts, int32_t hoch)
{
    const QString url = satz.URL.getrimmt();
    const QString benutzer = satz.Benutzer.getrimmt();
    const QString pwd = satz.PWD.getrimmt();
    const QString r = QString::number(rechts), h = QString::number(hoch), z = QString::number(satz.Zoom);
    switch (satz.Nr) {
    // The parameters are joined with "&" because the default address of this system already has a
    // query part; the next form starts its own with "?".
    case 0: return url + QStringLiteral("&x=") + r + QStringLiteral("&y=") + h + QStringLiteral("&z=") + z;
    case 1:
    case 2: {
        // Closes one percent-encoded param element and opens the next, so it belongs between two
        // parameters but not before the first or after the last.
        const QString param = QStringLiteral("%22%2F%3E%0D%0A++++%3Cparam+key%3D%22");
        return url + QStringLiteral("?action=magicPlugins&user=") + benutzer + QStringLiteral("&pass=") + pwd
               + QStringLiteral("&plugins=%3Cpluginlist%3E%0D%0A++%3Cplugin+name%3D%22VindelOnlineV") + (satz.Nr == 1 ? u'3' : u'4')
               + QStringLiteral("%22%3E%0D%0A++++%3Cparam+key%3D%22") + QStringLiteral("geoset.start.x%22+value%3D%22") + r + param
               + QStringLiteral("geoset.start.y%22+value%3D%22") + h + param + QStringLiteral("geoset.start.z%22+value%3D%22") + z
               + QStringLiteral("%22%2F%3E%0D%0A++%3C%2Fplugin%3E%0D%0A%3C%2Fpluginlist%3E");
    }
    case 3: {
        // Shortest decimal form; a half (odd box size) with the user's decimal separator.
        QLocale ort;
        // Without this a locale could write 2500000 as "2.500.000".
        ort.setNumberOptions(QLocale::OmitGroupSeparator);
        // Fifteen digits keep seven-digit coordinates with a half exact and out of the exponent
        // form, which the usual six digits would bring.
        const auto zahl = [&ort](double v) { return ort.toString(v, 'g', 15); };
        // The box is centred on the point: with BBoxB 500 and rechts 2500000 it reaches from
        // 2499750 to 2500250. Dividing by 2.0 keeps the half of an odd size, so 501 gives 250.5.
        const double b = satz.BBoxB / 2.0, hh = satz.BBoxH / 2.0;
        QString u = url + QStringLiteral("&BBOX=") + zahl(rechts - b) + QLatin1Char(':') + zahl(hoch - hh) + QLatin1Char(':')
                    + zahl(rechts + b) + QLatin1Char(':') + zahl(hoch + hh);
        // User and password are appended only when filled, each independently of the other; the
        // form for numbers 1 and 2 sends both parameters even when empty.
        if (!benutzer.isEmpty()) u += QStringLiteral("&user=") + benutzer;
        if (!pwd.isEmpty()) u += QStringLiteral("&pwd=") + pwd;
        return u;
    }
    // A system with any other number has no known form of address, and the caller gets an empty
    // text.
    default: return {};
    }
}

} // namespace ZELGIS
