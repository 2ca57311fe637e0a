// The field update: one value into another in bulk, in one column of one installation table.
#include "database/Anlagensatz.h"
#include "database/Datenbank.h"
#include "database/Satzfelder.h"
#include "database/Verwaltung.h"
#include "database/Verwaltung_Intern.h"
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

// A whole number as typed: digits only, around them blanks.
std::optional<int> ganze_zahl(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 9) return std::nullopt;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return std::nullopt;
    return t.toInt();
}

// The value as it enters the statement: the year is stored as text, the interval as a number.
QString literal(const QString& spalte, int zahl)
{
    return spalte == Baujahr ? Datenbank::Literal_Text(QString::number(zahl)) : Datenbank::Literal_Zahl(zahl);
}

// How a value shows in the messages; one that is no number shows as typed.
QString anzeige(const QString& spalte, const QString& text, const std::optional<int>& zahl)
{
    if (zahl) return literal(spalte, *zahl);
    return spalte == Baujahr ? QLatin1Char('\'') + text.trimmed() + QLatin1Char('\'') : text.trimmed();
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
    const auto zahl = ganze_zahl(wert);
    const Tabellentext::Spalte* s = spalte_von(spalte);
    if (!zahl || !s) return {};
    // A number the row copy could not read back, or a year longer than its text column.
    if (s->art == Art::Zahl && !Tabellentext::Zahl_passt(*s, *zahl))
        return QStringLiteral("Der Wert ") + QString::number(*zahl) + QStringLiteral(" ist für das Feld ") + spalte
               + QStringLiteral(" zu groß (höchstens ") + QString::number(INT16_MAX) + QStringLiteral(") !");
    if (s->art == Art::Text && QString::number(*zahl).size() > s->breite)
        return QStringLiteral("Der Wert ") + QString::number(*zahl) + QStringLiteral(" ist für das Feld ") + spalte
               + QStringLiteral(" zu lang (höchstens ") + QString::number(s->breite) + QStringLiteral(" Zeichen) !");
    return {};
}

void Feld_updaten(const QString& tabelle, const QString& spalte, const QString& alt, const QString& neu)
{
    using namespace Module1;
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
        if (!von || !auf) {
            grund = QStringLiteral("Nur ganze Zahlen können übernommen werden: ") + alt.trimmed() + QStringLiteral(" / ") + neu.trimmed();
        } else {
            grund = Feldwert_pruefen(spalte, neu);
        }
        if (!grund.isEmpty()) {
            Fehler_merken(grund);
        } else {
            SQL_Text = QStringLiteral("Update ") + DB_Praefix.trimmed() + tabelle + QStringLiteral(" SET ") + spalte + QStringLiteral(" = ")
                       + literal(spalte, *auf) + QStringLiteral(" WHERE ") + spalte + QStringLiteral(" = ") + literal(spalte, *von);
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
    DB_verbinden(1);
}

} // namespace Datenbank
