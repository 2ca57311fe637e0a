// Table LDS and the export reader of the statistics-office return.
#include "statistics/LDS.h"
#include "statistics/LDS_Zeile.h"

#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"

#include <cmath>
#include <type_traits>
#include <vector>

namespace LDS {

using namespace Datenbank;

namespace {

const QString Name = QStringLiteral("LDS");

QString spaltenliste() { return QStringLiteral("Nr, EF1U1, EF1U2, EF6UG1, EF6UG2, EF6U1, EF6U2, EF6U3"); }

std::vector<QString> texte(const Satz_LDS& s)
{
    return {s.EF1U1, s.EF1U2, s.EF6UG1, s.EF6UG2, s.EF6U1, s.EF6U2, s.EF6U3};
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("Nr");
        b.spalten = {Tabellentext::Zahlspalte("Nr", true),     Tabellentext::Textspalte("EF1U1", 8, true),
                     Tabellentext::Textspalte("EF1U2", 1),     Tabellentext::Textspalte("EF6UG1", 5),
                     Tabellentext::Textspalte("EF6UG2", 3),    Tabellentext::Textspalte("EF6U1", 2),
                     Tabellentext::Textspalte("EF6U2", 1),     Tabellentext::Textspalte("EF6U3", 2)};
        return b;
    }();
    return t;
}

void Tabelle_erstellen()
{
    // The empty row goes in with the table, before its grant; the first failing statement ends it.
    const QString zeile = QStringLiteral("INSERT INTO LDS (") + spaltenliste() + QStringLiteral(") VALUES (1,'','','','','','','')");
    Tabellenjobs::Erstellen(Beschreibung(), {zeile});
}

void Satz_leeren(Satz_LDS& satz) { satz = Satz_LDS{}; }

bool Satz_lesen(Satz_LDS& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto nr = Tabellenjobs::Zahl_holen(Beschreibung(), rs, 0, QStringLiteral("Nr"));
    if (!nr) return false;
    satz.Nr = static_cast<int32_t>(*nr);
    satz.EF1U1 = rs.text(1);
    satz.EF1U2 = rs.text(2).trimmed();
    satz.EF6UG1 = rs.text(3).trimmed();
    satz.EF6UG2 = rs.text(4).trimmed();
    satz.EF6U1 = rs.text(5).trimmed();
    satz.EF6U2 = rs.text(6).trimmed();
    satz.EF6U3 = rs.text(7).trimmed();
    ++Zeilen_Zaehler;
    return true;
}

bool Satz_suchen(Satz_LDS& satz)
{
    SQL_Text = QStringLiteral("SELECT ") + spaltenliste() + QStringLiteral(" FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" Where Nr = 1");
    return Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_aendern(const Satz_LDS& satz)
{
    using namespace Module1;
    bool ok = false;
    {
        Transaktion transaktion;
        if (!transaktion.begonnen() && transaktion.fehler().isValid()) {
            DB_Fehler_merken(transaktion.fehler());
        } else {
            SQL_Text = QStringLiteral("DELETE FROM ") + Tabellenjobs::Praefix(Name);
            if (SQL_ausfuehren()) {
                // Every text at its full width: a database that stores an empty text as NULL
                // would refuse the identity number otherwise.
                SQL_Text = QStringLiteral("INSERT INTO ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" (") + spaltenliste()
                           + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
                Einfuegeanweisung einfuegen;
                std::vector<QVariant> werte{QVariant(1)};
                for (const QString& t : texte(satz)) werte.emplace_back(t);
                ok = einfuegen.vorbereiten(SQL_Text) && einfuegen.ausfuehren(werte);
                if (!ok) DB_Fehler_merken(einfuegen.fehler());
                ok = ok && transaktion.bestaetigen();
            }
        }
    }
    if (ok) return true;
    DB_Fehler_melden(0);
    Module1::Fehler_zaehlen();
    Meldung_anzeigen(QStringLiteral("Der Datensatz konnte nicht geändert werden !"), 64, Meldung_Titel);
    Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext);
    DB_Fehlertext.clear();
    return false;
}

// ---- Export reader ----

void Satz_leeren_Export(Satz_LDS_Export& satz)
{
    Satz_LDS_Export leer;
    leer.Tabelle = satz.Tabelle;
    leer.Medientabelle = satz.Medientabelle;
    leer.mit_Lage = satz.mit_Lage;
    leer.je_Kammer = satz.je_Kammer;
    satz = std::move(leer);
}

void Art_setzen(Satz_LDS_Export& satz, const Anlagearten::Art& art)
{
    satz.Tabelle = art.tabelle;
    satz.Medientabelle = art.kindtabelle;
    satz.mit_Lage = art.hat_spalte(QStringLiteral("StandortO")) && art.hat_spalte(QStringLiteral("StandortU"));
    satz.je_Kammer = art.kindbeschreibung && Tabellenjobs::Spaltennummer(art.kindbeschreibung(), QStringLiteral("Rauminhalt")) >= 0;
}

QString Export_Text(const Satz_LDS_Export& satz, bool staedte_mit_gemeinde)
{
    const QString t = satz.Tabelle.trimmed();
    const QString c = satz.Medientabelle.trimmed();
    const bool tank = satz.je_Kammer && !c.isEmpty();
    const bool lage = satz.mit_Lage;
    QString s = QStringLiteral("SELECT DISTINCT ") + t + QStringLiteral(".AZ, ") + t + QStringLiteral(".Nr, Städte.Stadt, ")
                + (staedte_mit_gemeinde ? QStringLiteral("Städte.GemeindeNr, ") : QStringLiteral("'', "))
                + QStringLiteral("Betriebsdaten.Schutzzone, ") + t + QStringLiteral(".MediumNr, ") + t + QStringLiteral(".Anlageart, ") + t
                + QStringLiteral(".Baujahr, ");
    s += lage ? t + QStringLiteral(".StandortO, ") + t + QStringLiteral(".StandortU, ") : QStringLiteral("0,0, ");
    s += tank ? c + QStringLiteral(".Rauminhalt, ") + c + QStringLiteral(".MedienNr, ") + c
                    + QStringLiteral(".MedienInhalt, ") + c + QStringLiteral(".WGK, ")
              : QStringLiteral("NULL, 0, '', '', ");
    // Whether a town row and (a tank) a chamber row were found, for the protocol.
    s += QStringLiteral("Städte.AZ, ") + (tank ? c + QStringLiteral(".Nr") : QStringLiteral("0"));
    // Only installations of a case with its operator row. The town and the chambers are outer
    // joins, so that a row lacking either comes to the caller, which leaves it out and names it.
    s += QStringLiteral(" FROM ") + Tabellenjobs::Praefix(t) + QStringLiteral(" JOIN ") + Tabellenjobs::Praefix(QStringLiteral("Betriebsdaten"))
         + QStringLiteral(" ON Betriebsdaten.Nr = ") + t + QStringLiteral(".Nr AND Betriebsdaten.AZ = ") + t + QStringLiteral(".AZ")
         + QStringLiteral(" LEFT JOIN ") + Tabellenjobs::Praefix(QStringLiteral("Städte")) + QStringLiteral(" ON Städte.AZ = ") + t
         + QStringLiteral(".AZ");
    if (tank)
        s += QStringLiteral(" LEFT JOIN ") + Tabellenjobs::Praefix(c) + QStringLiteral(" ON ") + c + QStringLiteral(".Nr = ") + t
             + QStringLiteral(".Nr AND ") + c + QStringLiteral(".AZ = ") + t + QStringLiteral(".AZ AND ") + c + QStringLiteral(".MediumNr = ")
             + t + QStringLiteral(".MediumNr");
    // In use: no decommissioning date, whichever way it is stored.
    s += QStringLiteral(" WHERE ") + t + QStringLiteral(".Prüfpflichtig = 1 AND ") + Tabellentext::Datum_leer_Bedingung(t + QStringLiteral(".StillegungDat"));
    // Two towns under one code meet each installation twice: the rows of one key stand together,
    // the town first by name (and municipality number) first, so the file takes the same one on
    // every run. Chambers of one tank that carry one number follow by contents, volume and class,
    // so their lines too keep their order from run to run.
    s += tank ? QStringLiteral(" ORDER BY 1,2,6,12,3,4,13,11,14") : QStringLiteral(" ORDER BY 1,2,6,3,4");
    return s;
}

QString Ohne_Betreiber_Text(const Satz_LDS_Export& satz)
{
    const QString t = satz.Tabelle.trimmed();
    return QStringLiteral("SELECT DISTINCT ") + t + QStringLiteral(".AZ, ") + t + QStringLiteral(".Nr, ") + t + QStringLiteral(".Anlageart, ") + t
           + QStringLiteral(".MediumNr FROM ") + Tabellenjobs::Praefix(t) + QStringLiteral(" WHERE ") + t + QStringLiteral(".Prüfpflichtig = 1 AND ")
           + Tabellentext::Datum_leer_Bedingung(t + QStringLiteral(".StillegungDat")) + QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ")
           + Tabellenjobs::Praefix(QStringLiteral("Betriebsdaten")) + QStringLiteral(" WHERE Betriebsdaten.Nr = ") + t
           + QStringLiteral(".Nr AND Betriebsdaten.AZ = ") + t + QStringLiteral(".AZ) ORDER BY 1,2,4");
}

std::optional<QStringList> Ohne_Betreiber(const Satz_LDS_Export& satz)
{
    Ergebnismenge rs;
    if (!rs.oeffnen(Ohne_Betreiber_Text(satz))) return std::nullopt;
    QStringList bezuege;
    Satz_LDS_Export anlage;
    // The installation table's keys, for a kind letter no module has registered.
    Tabellentext::Tabelle ersatz;
    ersatz.name = satz.Tabelle;
    ersatz.spalten = {Tabellentext::Textspalte("AZ", 0), Tabellentext::Zahlspalte("Nr"), Tabellentext::Zahlspalte16("MediumNr")};
    for (; !rs.ende(); rs.weiter()) {
        anlage.AZ = rs.text(0).trimmed();
        anlage.Anlageart = rs.text(2).trimmed();
        // A number its column cannot carry is named and its installation left out, never wrapped
        // into another reference.
        const Anlagearten::Art* art = Anlagearten::Art_zu(anlage.Anlageart);
        const Tabellentext::Tabelle& t = art ? art->beschreibung() : ersatz;
        const auto nr = Tabellenjobs::Zahl_holen(t, rs, 1, QStringLiteral("Nr"));
        const auto medium = nr ? Tabellenjobs::Zahl_holen(t, rs, 3, QStringLiteral("MediumNr")) : std::nullopt;
        if (!medium) continue;
        anlage.Nr = static_cast<int32_t>(*nr);
        anlage.MediumNr = static_cast<int32_t>(*medium);
        bezuege << Bezug(anlage).trimmed();
    }
    if (rs.fehler().isValid()) return std::nullopt;
    return bezuege;
}

bool Satz_lesen_Export(Satz_LDS_Export& satz, const Ergebnismenge& rs)
{
    Satz_leeren_Export(satz);
    // Each text as the file can hold it; what had to be replaced is noted for the protocol.
    auto text = [&](int spalte) { return Ansi_Zeichen(rs.text(spalte), satz.Ersetzungen); };
    // Each number as its table declares its column: one its column cannot carry leaves the row
    // out, named with its key, column and value, never wrapped into another reference or rounded.
    using namespace Tabellentext;
    const Anlagearten::Art* art = nullptr;
    for (const Anlagearten::Art& a : Anlagearten::Arten())
        if (a.tabelle == satz.Tabelle) art = &a;
    const auto zahl_gelesen = [&](int spalte, const QString& name, bool kammer, auto& ziel) {
        // A column the statement fills with a constant (no position, no chamber) reads as 0.
        const Tabelle* t = !art ? nullptr : kammer ? (art->kindbeschreibung ? &art->kindbeschreibung() : nullptr) : &art->beschreibung();
        const Spalte* s = t ? Spalte_zu(*t, name) : nullptr;
        const Spalte ersatz{name, Art::Zahl, 16};
        const QVariant v = rs.wert(spalte);
        QString f;
        const Lesegrund g = Wert_lesen(s ? *s : ersatz, v, f);
        if (g == Lesegrund::Keiner) {
            if constexpr (std::is_integral_v<std::remove_reference_t<decltype(ziel)>>)
                ziel = static_cast<std::remove_reference_t<decltype(ziel)>>(f.toLongLong());
            else
                ziel = f;
            return true;
        }
        QString zeile = QStringLiteral("Tabelle ") + satz.Tabelle + QStringLiteral(", AZ ") + rs.text(0).trimmed() + QStringLiteral(", Nr ")
                        + Wert_nennen(rs.wert(1)) + QStringLiteral(", MediumNr ") + Wert_nennen(rs.wert(5));
        if (!satz.Medientabelle.isEmpty() && satz.je_Kammer) zeile += QStringLiteral(", MedienNr ") + Wert_nennen(rs.wert(11));
        satz.Lesefehler = zeile + QStringLiteral(": Die Spalte ") + (s ? s->name : name) + Lesegrund_Text(g, v);
        return false;
    };
    QString raum;
    if (!zahl_gelesen(1, QStringLiteral("Nr"), false, satz.Nr) || !zahl_gelesen(5, QStringLiteral("MediumNr"), false, satz.MediumNr)
        || !zahl_gelesen(8, QStringLiteral("StandortO"), false, satz.StandortO)
        || !zahl_gelesen(9, QStringLiteral("StandortU"), false, satz.StandortU)
        || !zahl_gelesen(11, QStringLiteral("MedienNr"), true, satz.MedienNr) || !zahl_gelesen(10, QStringLiteral("Rauminhalt"), true, raum))
        return false;
    satz.AZ = text(0);
    satz.Stadt = text(2).trimmed();
    satz.GemeindeNr = text(3).trimmed();
    satz.Schutzzone = rs.text(4).trimmed();
    satz.Anlageart = text(6).trimmed();
    satz.Baujahr = text(7).trimmed();
    // The volume rounded to whole litres here, not by the statement, which would take a text's
    // leading digits for the number.
    if (!rs.wert(10).isNull()) satz.Rauminhalt = QString::number(std::llround(raum.replace(QLatin1Char(','), QLatin1Char('.')).toDouble()));
    satz.MedienInhalt = text(12).trimmed();
    satz.WGK = text(13).trimmed();
    satz.ohne_Stadt = rs.ist_null(14);
    satz.ohne_Kammer = rs.ist_null(15);
    return true;
}

Exportlesen Tabelle_lesen_Export(Satz_LDS_Export& satz, bool staedte_mit_gemeinde)
{
    using namespace Module1;
    Meldung_Titel = satz.Tabelle.trimmed() + QStringLiteral(" it NRW Export ");
    const bool erste = Zeilen_Zaehler == 1;
    if (erste) SQL_Text = Export_Text(satz, staedte_mit_gemeinde);
    const int16_t fehler_vorher = Fehler_Zaehler;
    if (!Zeile_holen(Recordset_Haupt))
        return Fehler_Zaehler != fehler_vorher ? Exportlesen::Abfragefehler : Exportlesen::Ende;
    if (erste) Balken_oeffnen(Zeilen_Anzahl, Meldung_Titel);
    // The counter moves on also past a row that cannot be copied, so the next call reads the next row.
    ++Zeilen_Zaehler;
    Balken_weiter(Meldung_Titel);
    return Satz_lesen_Export(satz, Recordset_Haupt) ? Exportlesen::Zeile : Exportlesen::Kopierfehler;
}

} // namespace LDS
