// Table ServerOptionen: options shared by every user of the database.
#include "database/ServerOptionen.h"
#include "database/Datenbank.h"
#include "database/Tabellenauftrag.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <cmath>

namespace ServerOptionen {

using namespace Datenbank;

namespace {

const QString Tabelle = QStringLiteral("ServerOptionen");

QString tabelle() { return DB_Praefix.trimmed() + Tabelle; }

// The look-ups by user name close the name with one blank, as the servers' CHAR comparison
// ignores it; the name itself goes through the text literal, apostrophes included.
QString bezeichnung_bedingung(const Satz_ServerOptionen& satz)
{
    return QStringLiteral(" AND Bezeichnung = ") + Literal_Text(satz.Bezeichnung.getrimmt() + QLatin1Char(' '));
}

QString suche_nach_bezeichnung(const Satz_ServerOptionen& satz)
{
    return QStringLiteral("SELECT * FROM ") + tabelle() + QStringLiteral(" WHERE NR = ") + Literal_Zahl(satz.Nr)
           + bezeichnung_bedingung(satz);
}

int16_t als_zahl16(const QString& wert)
{
    const double z = std::round(Module1::Zahl_Anfang(wert));
    if (z > INT16_MAX) return INT16_MAX;
    if (z < INT16_MIN) return INT16_MIN;
    return static_cast<int16_t>(z);
}

} // namespace

const Datenbank::Tabellentext::Tabelle& Beschreibung()
{
    using namespace Datenbank::Tabellentext;
    static const Datenbank::Tabellentext::Tabelle t = [] {
        Datenbank::Tabellentext::Tabelle b{
            Tabelle, Tabelle, QString(), QString(), QStringLiteral("Nr"), true,
            {{QStringLiteral("Nr"), Art::Zahl, 0}, {QStringLiteral("Bezeichnung"), Art::Text, 250}, {QStringLiteral("Wert"), Art::Text, 250}}};
        // A ";" in a value survives the file as a code, as in every other table.
        b.maskieren = true;
        return b;
    }();
    return t;
}

void Tabelle_erstellen() { Tabellentext::Erstellen_mit_Praefix(Beschreibung()); }

void Tabelle_konvertieren()
{
    using namespace Module1;
    Meldung_Titel = QStringLiteral("Server Optionen konvertieren");
    Balken_oeffnen(1, Meldung_Titel);
    Verwaltung::Tabellenarbeit arbeit(Verwaltung::Taetigkeit::Konvertieren, Tabelle);
    if (!arbeit.leeren(Tabelle)) {
        Balken_schliessen();
        return;
    }
    Daten_Ende = 0;
    Zeilen_Anzahl = 1;
    Satz_ServerOptionen satz;
    satz.Nr = 0;
    satz.Bezeichnung = QStringLiteral("lfdNr. je Stadt erhöhen");
    satz.Wert = QStringLiteral("0");
    bool ok = Satz_einfuegen(satz);
    if (ok) {
        Balken_weiter(Meldung_Titel);
        ok = arbeit.bestaetigen();
    }
    if (!ok) {
        arbeit.zuruecknehmen();
        DB_Fehler_melden(0);
        Module1::Fehler_zaehlen();
        Balken_schliessen();
        Protokoll_schreiben(2, QStringLiteral("- Tabelle ServerOptionen konvertieren"));
        Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext);
        return;
    }
    Balken_schliessen();
    Protokoll_Zeile = QStringLiteral("+ Tabelle ServerOptionen konvertiert");
    Protokoll_schreiben(2, Protokoll_Zeile);
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

void Satz_leeren(Satz_ServerOptionen& satz)
{
    satz.Nr = 0;
    satz.Bezeichnung = QString();
    satz.Wert = QString();
}

bool Satz_lesen(Satz_ServerOptionen& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    // A number the column cannot carry is named; the row is not read, so nothing is saved over it.
    const auto nr = Tabellenjobs::Zahl_holen(Beschreibung(), rs, 0, QStringLiteral("Nr"));
    if (!nr) return false;
    satz.Nr = static_cast<int32_t>(*nr);
    if (!rs.ist_null(1)) satz.Bezeichnung = rs.text(1);
    if (!rs.ist_null(2)) satz.Wert = rs.text(2);
    ++Zeilen_Zaehler;
    return true;
}

void Satz_suchen(Satz_ServerOptionen& satz)
{
    SQL_Text = QStringLiteral("SELECT *  FROM ") + tabelle() + QStringLiteral("  WHERE NR = ") + Literal_Zahl(satz.Nr);
    // At start-up a missing table reads as option 0; the record stays as it was.
    if (!Satz_nachschlagen(Recordset_Haupt, satz, Satz_leeren, Satz_lesen)) Module1::DB_Fehler_melden(0);
}

void Satz_suchen_Bezeichnung(Satz_ServerOptionen& satz)
{
    Daten_Ende = 0;
    SQL_Text = suche_nach_bezeichnung(satz);
    const bool ok = Recordset_Haupt.oeffnen();
    if (!ok) Module1::DB_Fehler_verwerfen();   // a failed look-up counts as no row
    if (!ok || Recordset_Haupt.ende()) {
        Daten_Ende = -1;
        satz.Wert = QString();
    } else {
        Satz_lesen(satz, Recordset_Haupt);
    }
    Recordset_Haupt.schliessen();
}

bool Satz_vorhanden(Satz_ServerOptionen& satz)
{
    Daten_Ende = 0;
    SQL_Text = QStringLiteral("SELECT * FROM ") + tabelle() + QStringLiteral(" WHERE NR = ") + Literal_Zahl(satz.Nr);
    if (!Recordset_Haupt.oeffnen()) return false;
    const bool da = !Recordset_Haupt.ende();
    if (!da) Daten_Ende = -1;
    Recordset_Haupt.schliessen();
    return da;
}

bool Satz_vorhanden_Bezeichnung(Satz_ServerOptionen& satz)
{
    Daten_Ende = 0;
    SQL_Text = suche_nach_bezeichnung(satz);
    if (!Recordset_Haupt.oeffnen()) return false;
    const bool da = !Recordset_Haupt.ende();
    if (!da) Daten_Ende = -1;
    Recordset_Haupt.schliessen();
    return da;
}

bool Satz_einfuegen(Satz_ServerOptionen& satz)
{
    SQL_Text = QStringLiteral("INSERT INTO ") + tabelle() + QStringLiteral("  (Nr,Bezeichnung,Wert) VALUES (") + Literal_Zahl(satz.Nr)
               + QLatin1Char(',') + Literal_Text(satz.Bezeichnung.getrimmt()) + QLatin1Char(',') + Literal_Text(satz.Wert.getrimmt())
               + QLatin1Char(')');
    return SQL_ausfuehren();
}

bool Satz_aendern(Satz_ServerOptionen& satz)
{
    SQL_Text = QStringLiteral("UPDATE ") + tabelle() + QStringLiteral(" SET Wert =") + Literal_Text(satz.Wert.getrimmt())
               + QStringLiteral(" WHERE NR = ") + Literal_Zahl(satz.Nr);
    // Option 1 has one row per user: only that user's row changes.
    if (satz.Nr == 1) SQL_Text += bezeichnung_bedingung(satz);
    int geaendert = 0;
    return SQL_ausfuehren(&geaendert) && geaendert > 0;
}

QString Benutzer_lesen() { return Plattform::Benutzername(); }

void Optionen_lesen(Satz_ServerOptionen& satz)
{
    using namespace Module1;
    // Without a connection there is nothing to read: both options are 0, so that the clerk may
    // set the connection up in the database options window. Read-only is a database's word.
    if (!DB_verbunden) {
        Satz_leeren(satz);
        lfdNr_je_Stadt = 0;
        Nur_Lesen = 0;
        return;
    }
    // One option's Wert as a number: 0 without the table or the row; false when the read failed.
    const auto lesen = [&satz](int16_t& ziel) {
        Daten_Ende = 0;
        ziel = 0;
        if (!Recordset_Haupt.oeffnen()) {
            if (!Tabelle_fehlt(Recordset_Haupt.fehler())) return false;
            DB_Fehler_verwerfen();
            return true;
        }
        bool ok = true;
        if (Recordset_Haupt.ende()) {
            Daten_Ende = -1;
            satz.Wert = QString();
        } else if ((ok = Satz_lesen(satz, Recordset_Haupt))) {
            ziel = als_zahl16(satz.Wert);
        }
        Recordset_Haupt.schliessen();
        return ok;
    };
    satz.Nr = 0;
    SQL_Text = QStringLiteral("SELECT *  FROM ") + tabelle() + QStringLiteral("  WHERE NR = ") + Literal_Zahl(satz.Nr);
    bool ok = lesen(lfdNr_je_Stadt);
    if (ok) {
        satz.Nr = 1;
        satz.Bezeichnung = Benutzer_lesen();
        SQL_Text = suche_nach_bezeichnung(satz);
        ok = lesen(Nur_Lesen);
    }
    if (ok) return;
    // Connected, but whether this clerk may write is unknown: this session only reads.
    Nur_Lesen = 1;
    DB_Fehler_melden(0);
    const QString text = QStringLiteral("Die Server-Optionen konnten nicht gelesen werden.\nBis zum nächsten Start haben Sie nur lesenden Zugriff !");
    Protokoll_schreiben(2, QStringLiteral("- ") + text + QLatin1Char(' ') + DB_Fehlertext);
    Meldung_anzeigen(text + QStringLiteral("\n\n") + DB_Fehlertext, 48, QStringLiteral("kein Schreibzugriff"));
}

} // namespace ServerOptionen
