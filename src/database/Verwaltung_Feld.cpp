// The field update: one value into another in bulk, in one column of one installation table.
#include "database/Anlagensatz.h"
#include "database/Datenbank.h"
#include "database/Registerverbindung.h"
#include "database/Verbindung.h"
#include "database/Satzfelder.h"
#include "database/Verwaltung.h"
#include "database/Verwaltung_Intern.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

#include <array>
#include <optional>

namespace {

using namespace Verwaltung::Intern;

struct Anlagentabelle {
    const char* tabelle;
    const char* modul;
};

constexpr std::array<Anlagentabelle, 6> Tabellen = {{
    {"Lagerbehälter", "Lagerbehaelter"},
    {"Abfüllplätze", "Abfuellplatz"},
    {"HBVAnlagen", "HBV"},
    {"Rohrleitungen", "Rohrleitung"},
    {"Abscheider", "Abscheider"},
    {"JGSAnlagen", "JGS"},
}};

const QString Baujahr = QStringLiteral("Baujahr");
const QString Prueffrist = QStringLiteral("Prüffrist");
const QString Titel = QStringLiteral("Veltrana DB Update");

const char* modul_von(const QString& tabelle)
{
    for (const Anlagentabelle& t : Tabellen)
        if (tabelle == QString::fromUtf8(t.tabelle)) return t.modul;
    return nullptr;
}

// A whole number as typed: digits with an optional minus, around them blanks.
std::optional<int> ganze_zahl(const QString& text)
{
    const QString t = text.trimmed();
    const qsizetype anfang = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (t.size() == anfang || t.size() - anfang > 9) return std::nullopt;
    for (qsizetype i = anfang; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9')) return std::nullopt;
    return t.toInt();
}

// The value as it enters the statement: the year is a text and goes in as typed (only its
// surrounding blanks dropped), the interval as the whole number read.
QString literal(const QString& spalte, const QString& text, const std::optional<int>& zahl)
{
    return spalte == Baujahr ? Datenbank::Literal_Text(text.trimmed()) : Datenbank::Literal_Zahl(*zahl);
}

// How a value shows in the messages; an interval that is no number shows as typed.
QString anzeige(const QString& spalte, const QString& text, const std::optional<int>& zahl)
{
    if (spalte == Baujahr) return QLatin1Char('\'') + text.trimmed() + QLatin1Char('\'');
    return zahl ? QString::number(*zahl) : text.trimmed();
}

// The two columns as every installation table declares them.
struct Kopf {
    ANLAGENSATZ_KOPF;
};
const Datenbank::Tabellentext::Spalte* spalte_von(const QString& name)
{
    static const std::vector<Datenbank::Tabellentext::Spalte> spalten = [] {
        Satzfelder::Spaltenliste<Kopf> l;
        Satzfelder::Anlagenkopf(l);
        return l.tabelle.spalten;
    }();
    for (const auto& s : spalten)
        if (s.name == name) return &s;
    return nullptr;
}

} // namespace

namespace Datenbank {

QString Feldwert_pruefen(const QString& spalte, const QString& wert)
{
    using Tabellentext::Art;
    const Tabellentext::Spalte* s = spalte_von(spalte);
    if (!s) return {};
    // A year longer than its text column, or a number the row copy could not read back.
    if (s->art == Art::Text && wert.trimmed().size() > s->breite)
        return QStringLiteral("Der Wert ") + wert.trimmed() + QStringLiteral(" ist für das Feld ") + spalte
               + QStringLiteral(" zu lang (höchstens ") + QString::number(s->breite) + QStringLiteral(" Zeichen) !");
    const auto zahl = ganze_zahl(wert);
    if (s->art == Art::Zahl && zahl && !Tabellentext::Zahl_passt(*s, *zahl))
        return QStringLiteral("Der Wert ") + QString::number(*zahl) + QStringLiteral(" ist für das Feld ") + spalte
               + (*zahl > 0 ? QStringLiteral(" zu groß (höchstens ") + QString::number(INT16_MAX)
                            : QStringLiteral(" zu klein (mindestens ") + QString::number(INT16_MIN))
               + QStringLiteral(") !");
    return {};
}

void Feld_updaten(const QString& tabelle, const QString& spalte, const QString& alt, const QString& neu)
{
    using namespace Module1;
    const Lauf lauf(QStringLiteral("Veltrana DB Update"), nullptr);
    if (lauf.abgelehnt()) return;
    const char* modul = modul_von(tabelle);
    // Only the installation tables and the two fields, and only tables whose module the program holds.
    if (!modul || (spalte != Baujahr && spalte != Prueffrist) || !Verwaltung::Modul_vorhanden(QString::fromUtf8(modul))) return;

    const auto von = ganze_zahl(alt);
    const auto auf = ganze_zahl(neu);
    const QString beschreibung = QStringLiteral(" Tabelle ") + tabelle + QStringLiteral(" Feld ") + spalte + QStringLiteral(" von ")
                                 + anzeige(spalte, alt, von) + QStringLiteral(" auf ") + anzeige(spalte, neu, auf);
    bool ok = false;
    QString grund;   // why the change was refused before any statement ran
    {
        Sanduhr sanduhr;
        Protokoll_schreiben(1, QStringLiteral("Veltrana Datenbank Update"));
        Protokoll_anhaengen(Ueberschrift(QStringLiteral("DB Update")));
        Meldung_Text = beschreibung + QStringLiteral(" updaten");
        if (spalte == Prueffrist && (!von || !auf)) {
            grund = QStringLiteral("Nur ganze Zahlen können übernommen werden: ") + alt.trimmed() + QStringLiteral(" / ") + neu.trimmed();
        } else {
            grund = Feldwert_pruefen(spalte, neu);
        }
        if (!grund.isEmpty()) {
            Fehler_merken(grund);
        } else {
            SQL_Text = QStringLiteral("Update ") + DB_Praefix.trimmed() + tabelle + QStringLiteral(" SET ") + spalte + QStringLiteral(" = ")
                       + literal(spalte, neu, auf) + QStringLiteral(" WHERE ") + spalte + QStringLiteral(" = ") + literal(spalte, alt, von);
            SQL_protokollieren();
            ok = SQL_ausfuehren();
        }
        if (ok) Protokoll_schreiben(2, Meldung_Text);
    }
    if (!ok) {
        // The procedure's own count starts at 1 on each call; Fehler_Zaehler stays as it is.
        Meldung_Text = beschreibung + QStringLiteral(" konnte nicht upgedatet werden !");
        Protokoll_schreiben(2, Meldung_Text);
        DB_Fehler_melden(0);
        Protokoll_schreiben(2, QStringLiteral("DBAction 1: ") + DB_Fehlertext);
        Meldung_Stil = 16;
        Meldung_Antwort = Meldung_anzeigen(grund.isEmpty() ? Meldung_Text : Meldung_Text + QLatin1Char('\r') + grund, Meldung_Stil, Titel);
        return;
    }
    Meldung_Text = beschreibung + QStringLiteral(" upgedatet ") + QLatin1Char('\r');
    Meldung_Stil = 64;
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Titel);
    Protokoll_anhaengen({QString(), Striche(62), Meldung_Text, Striche(62)});
    // Connected anew to the same register, on the one road that makes the connection.
    Registerwechsel wieder;
    wieder.optionen = false;
    Register_wechseln(wieder);
}

} // namespace Datenbank
