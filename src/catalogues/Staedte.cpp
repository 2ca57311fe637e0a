#include "catalogues/Staedte.h"
#include "catalogues/Satzkatalog.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"

#include <QSqlDatabase>
#include <QSqlRecord>
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace Staedte {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Name = QStringLiteral("Städte");

using S = Satz_Staedte;

// The list shows the code through the display picture and keeps the stored one hidden: it is
// the module's own; the change sets the town and its code.
const Katalog::Satzkatalog<S>& katalog()
{
    static const Katalog::Satzkatalog<S> k = [] {
        using namespace Tabellentext;
        Katalog::Satzkatalog<S> k;
        k.liste.tabelle = Katalog::Tabelle_beschreiben(Name, QStringLiteral("Stadt"), false, Beschreibung);
        k.liste(Zahlspalte("Nr", true), &S::Nr)(Textspalte("AZ", 8, true), &S::AZ)(Textspalte("Stadt", 25), &S::Stadt);
        k.editor = {{QStringLiteral("Stadt"), QStringLiteral("Stadt"), 30, 25}, {QStringLiteral("AZ"), QStringLiteral("Aktenzeichen"), 30}};
        k.getrimmt = {2};
        return k;
    }();
    return k;
}

// The stored code of the town with this number; nullopt when there is none or the query failed.
std::optional<QString> gespeichertes_AZ(int32_t nr)
{
    SQL_Text = QStringLiteral("SELECT AZ FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE Nr = ") + Literal_Zahl(nr);
    if (!Tabellenjobs::Nachschlagen(Recordset_Neben)) {
        Module1::DB_Fehler_verwerfen();
        return std::nullopt;
    }
    std::optional<QString> az;
    if (!Daten_Ende) az = Recordset_Neben.text(0).trimmed();
    Recordset_Neben.schliessen();
    return az;
}

bool liste_fuellen(QWidget* aufrufer)
{
    Tabellenjobs::Sanduhr sanduhr;
    Fenster4* f = Listenjobs::Auswahl_beginnen(aufrufer, Name,
                                                 {{0, QStringLiteral("Nr"), 4},
                                                  {1, QStringLiteral("Stadt"), 30},
                                                  {2, QStringLiteral("Aktenzeichen"), 30},
                                                  {3, QString(), 0}});
    Satz_Staedte satz;
    for (;;) {
        Tabelle_lesen(satz);
        if (Daten_Ende) break;
        f->FensterInhalt(0, QString::number(satz.Nr));
        f->FensterInhalt(1, satz.Stadt.getrimmt(), -1, -1, 25);
        f->FensterInhalt(2, Schluessel::AZ_anzeigen(satz.AZ));
        // The stored code, hidden: picks and changes take it from here, not from the picture.
        f->FensterInhalt(3, satz.AZ.getrimmt());
        f->PosPlus();
    }
    f->Grid1()->aktive_zelle_setzen(0, 1);
    // The list opens on its own read's result.
    return !Recordset_Neben.fehler().isValid();
}

// Whether the town numbered nr (0 for a new one) may carry this code: every case's file number
// begins with it, so one code belongs to one town. False after the message that names the town
// that has it, or the failed read. Codes compare as the file numbers read them (leading zeros).
bool AZ_frei(const QString& az, int32_t nr, const QString& stadt)
{
    const QString gesucht = Schluessel::AZ_formatieren(az);
    SQL_Text = QStringLiteral("SELECT Nr, Stadt, AZ FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" ORDER BY Nr");
    Ergebnismenge rs;
    if (!Nachschlagen(rs)) {
        DB_Fehler_zaehlen(1);
        return false;
    }
    for (; !rs.ende(); rs.weiter()) {
        if (Schluessel::AZ_formatieren(rs.text(2)) != gesucht) continue;
        // A number its column cannot carry has been named; that row counts as another town.
        if (const auto eigene = Tabellenjobs::Zahl_holen(Beschreibung(), rs, 0, QStringLiteral("Nr")); eigene && *eigene == nr) continue;
        Module1::Meldung_anzeigen(QStringLiteral("Das Aktenzeichen ") + Schluessel::AZ_als_Zahl(gesucht) + QStringLiteral(" hat bereits die Stadt ")
                                      + rs.text(1).trimmed() + QStringLiteral(" !\nEin Aktenzeichen gehört zu einer Stadt: ")
                                      + stadt.trimmed() + QStringLiteral(" wurde nicht gespeichert."),
                                  16, QStringLiteral("Eingabe Aktenzeichen"), 0);
        return false;
    }
    if (rs.fehler().isValid()) {
        DB_Fehler_zaehlen(1);
        return false;
    }
    return true;
}

Zeilenergebnis alte_zeile(const Ergebnismenge_Alt& rs, int32_t zaehler)
{
    Satz_Staedte satz;
    satz.Nr = zaehler;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.AZ = Schluessel::AZ_formatieren(*t);
    if (const auto t = Tabellenjobs::Alt_Text(rs, 1)) satz.Stadt = *t;
    return Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung() { return katalog().tabelle(); }

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Städte konvertieren"), Name, QStringLiteral("tblStaedte"),
                                QStringLiteral("SELECT * FROM tblStaedte"), alte_zeile});
}

// Once the schema update has given the table its municipality number, the text file carries
// it as a fourth field, so that an export and import keep it; files without it still import.
const Tabellentext::Tabelle& Datei_Beschreibung()
{
    static const Tabellentext::Tabelle mit_gemeinde = [] {
        Tabellentext::Tabelle b = Beschreibung();
        Tabellentext::Spalte gemeinde = Tabellentext::Textspalte("GemeindeNr", 30);
        gemeinde.darf_fehlen = true;
        b.spalten.push_back(gemeinde);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Datei_Beschreibung, Name, false);
        return b;
    }();
    const bool gemeinde = Verbindung().record(Tabellenjobs::Praefix(Name)).contains(QStringLiteral("GemeindeNr"));
    return gemeinde ? mit_gemeinde : Beschreibung();
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Datei_Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Datei_Beschreibung()); }

void Tabelle_lesen(Satz_Staedte& satz) { Katalog::Lesen_geordnet(Name, QStringLiteral("Stadt"), satz, Satz_lesen); }

bool Satz_lesen(Satz_Staedte& satz, const Ergebnismenge& rs) { return katalog().kopieren(satz, rs); }

void Satz_leeren(Satz_Staedte& satz) { satz = Satz_Staedte(); }

bool Satz_suchen(Satz_Staedte& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE AZ = ")
               + Tabellenjobs::Literal(Beschreibung().spalten[1], satz.AZ);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Suchen_Stadt(Satz_Staedte& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(Stadt) LIKE ")
               + Tabellenjobs::Muster(satz.Stadt);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

namespace {

// A town's name as the look-up by name compares it: apostrophes as "´", trimmed, in capitals
// as the database's UPPER gives them.
QString Vergleichsname(const QString& stadt) { return Tabellenjobs::Grossschrift(Module1::Hochkomma_ersetzen(stadt)); }

} // namespace

bool Heisst(const Satz_Staedte& satz, const QString& stadt) { return Vergleichsname(satz.Stadt.text()) == Vergleichsname(stadt); }

bool Satz_suchen_Stadt(const QString& stadt, Satz_Staedte& satz)
{
    // The names that begin so, in number order; the first that is the whole name is the town.
    const QString name = Vergleichsname(stadt);
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(Stadt) LIKE ")
               + Tabellenjobs::Anfangsmuster(stadt.trimmed() + QLatin1Char('%')) + QStringLiteral(" ORDER BY Nr");
    Ergebnismenge rs;
    if (!Nachschlagen(rs)) return false;
    const int spalte = rs.spalte(QStringLiteral("Stadt"));
    for (; !rs.ende(); rs.weiter())
        if (Vergleichsname(rs.text(spalte)) == name) return Satz_lesen(satz, rs);
    if (rs.fehler().isValid()) return false;
    Daten_Ende = -1;
    Satz_leeren(satz);
    return true;
}

bool Stadt_lesen(const QString& name, const QString& az, std::optional<Satz_Staedte>& stadt)
{
    stadt.reset();
    const QString getippt = name.trimmed();
    if (getippt.isEmpty()) return true;
    Satz_Staedte satz;
    if (!az.trimmed().isEmpty()) {
        satz.AZ = Schluessel::AZ_formatieren(az);
        if (!Satz_suchen(satz)) return false;
        if (!Daten_Ende && Heisst(satz, getippt)) {
            stadt = satz;
            return true;
        }
    }
    if (!Satz_suchen_Stadt(getippt, satz)) return false;
    if (!Daten_Ende) stadt = satz;
    return true;
}

QString Unbekannt_Text(const QString& name)
{
    return QStringLiteral("Die Stadt ") + name.trimmed() + QStringLiteral(" ist unbekannt: bitte eine Stadt aus dem Städte-Katalog wählen !");
}

bool Satz_einfuegen(Satz_Staedte& satz) { return katalog().einfuegen(satz); }

int Satz_aendern(const Satz_Staedte& satz) { return katalog().aendern(satz); }

int Satz_loeschen(int32_t nr) { return Tabellenjobs::Loeschen(Name, QStringLiteral("Nr = ") + Literal_Zahl(nr)); }

Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a = katalog().anbindung(Satz_einfuegen, Satz_aendern, Satz_loeschen);
    a.aendern = [](int32_t nr, const QStringList& werte) {
        Satz_Staedte satz;
        satz.Nr = nr;
        satz.Stadt = werte.value(0);
        // The cell shows the code through the display picture: as long as it shows the stored
        // code, that code stays; a newly typed code must be digits. A town keeps no blank code.
        const QString zelle = werte.value(1).trimmed();
        const auto alt = gespeichertes_AZ(nr);
        if (alt && !alt->isEmpty() && zelle == Schluessel::AZ_anzeigen(*alt)) {
            satz.AZ = *alt;
        } else {
            if (!Katalog_Editor::Aktenzeichen_pruefen(zelle)) return -1;
            satz.AZ = Schluessel::AZ_formatieren(zelle);
            if (!AZ_frei(satz.AZ.text(), nr, satz.Stadt.text())) return -1;
        }
        return Satz_aendern(satz);
    };
    a.neu_pruefen = [](const QStringList& werte) { return AZ_frei(werte.value(1), 0, werte.value(0)); };
    a.lesen = liste_fuellen;
    return a;
}

QString Auswahl_Staedte(QWidget* aufrufer, int16_t modus)
{
    return Katalog::Auswahl_zeigen(Katalogart, Anbindung(), aufrufer, 1, [aufrufer, modus](Fenster4* f, const QString& ergebnis) {
        // A row saved in this editor session has no hidden code yet: read it by its number.
        QString az = f->CursorPos(3).trimmed();
        // A row is taken only with its typing stored: a code that no longer shows the hidden
        // one's picture was typed and stored in this list.
        const QString gezeigt = f->CursorPos(2).trimmed();
        if (!az.isEmpty() && gezeigt != Schluessel::AZ_anzeigen(az).trimmed()) az = Schluessel::AZ_formatieren(gezeigt);
        if (az.isEmpty()) az = gespeichertes_AZ(static_cast<int32_t>(Module1::Zahl_Anfang(f->CursorPos(0)))).value_or(QString());
        const QString label = Schluessel::AZ_als_Zahl(az);
        QWidget* ziel = modus == 3 ? aufrufer : Fensterfelder::Vorgaenge_oder(aufrufer);
        switch (modus) {
        case 0:
        case 3:
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text0"), 0, ergebnis);
            Fensterfelder::Text_setzen(ziel, QStringLiteral("LabelAZ"), -1, label);
            Fensterfelder::Fokus(ziel, QStringLiteral("Text0"), 0);
            break;
        case 1:
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 6, ergebnis);
            Fensterfelder::Fokus(ziel, QStringLiteral("Text1"), 6);
            break;
        case 2:
            Fensterfelder::Text_setzen(ziel, QStringLiteral("Text2"), 0, ergebnis);
            Fensterfelder::Fokus(ziel, QStringLiteral("Text2"), 0);
            break;
        default: break;
        }
    });
}

} // namespace Staedte
