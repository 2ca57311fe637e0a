// The record list of the statistics: its statement, its columns, its rows in the report window
// and in the letter table SB_STA.
#include "statistics/Statistik_Modul.h"
#include "database/Anzahl.h"

#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "follow_up/SerienBrief.h"
#include "follow_up/WVL.h"
#include "frame/Module1.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QLocale>
#include <algorithm>
#include <optional>

namespace Statistik {

using Anlagearten::Art;
using SerienBrief::Satz_Serienbrief;

namespace {

bool mit_medien(const Satz_Statistik& satz, const Art& art) { return satz.Gruppierung_Medien == 1 && art.hat_kinder(); }

// The tables and conditions of the record list's statement.
QString quelle(const Satz_Statistik& satz, const Art& art, const Bedingung& b)
{
    const QString P = Datenbank::DB_Praefix.trimmed();
    QString sql = QStringLiteral(" FROM ") + P + art.tabelle;
    if (b.mit_betriebsdaten) sql += QStringLiteral(", ") + P + QStringLiteral("Betriebsdaten");
    if (b.mit_ueberpruefung) sql += QStringLiteral(", ") + P + QStringLiteral("Überprüfung");
    if (mit_medien(satz, art)) sql += QStringLiteral(", ") + P + art.kindtabelle;
    return sql + b.sql;
}

// The kind's row count for the bar. Joined with the operators alone, every row is one
// installation (an installation table holds each installation once, Betriebsdaten each case
// once): counted as joined, without the second sort DISTINCT would take. Where the inspections
// or the chambers are joined, or that count fails, the set counts the list's own statement.
int32_t zeilen_zaehlen(const Satz_Statistik& satz, const Art& art, const Bedingung& b, Datenbank::Ergebnismenge& rs)
{
    if (!b.mit_ueberpruefung && !mit_medien(satz, art)) {
        QSqlQuery z(Datenbank::Verbindung());
        z.setForwardOnly(true);
        if (z.exec(QStringLiteral("SELECT COUNT(*)") + quelle(satz, art, b)) && z.next()) return static_cast<int32_t>(Datenbank::Anzahl_lesen(z.value(0)).value_or(0));
    }
    return rs.anzahl();
}

} // namespace

QString Datensaetze_Text(const Satz_Statistik& satz, const Art& art, Bedingung& b)
{
    Statistik_Anzeige = 1;
    if (!Bedingung_erstellen(satz, art, b)) return QString();
    const auto auswahl = WVL::Art_zu(art.buchstabe);
    if (!auswahl) return QString();
    // File number, case number, name, installation number, designation; chambers in order.
    return QStringLiteral("SELECT DISTINCT ") + WVL::Spalten(*auswahl, true, mit_medien(satz, art), false).join(QStringLiteral(", "))
           + quelle(satz, art, b) + QStringLiteral(" ORDER BY 1,2,3,31,32,28");
}

namespace {

// One optional column of the list: when the criteria ask for it, its header, width, cell type
// and text. Headers and rows are built from the same table, so they cannot fall apart.
struct Wahlspalte {
    bool (*gezeigt)(const Satz_Statistik&);
    const char16_t* kopf;
    int16_t breite;
    int16_t zellart;   // 0 date, 1 text
    QString (*text)(const Satz_Serienbrief&);
};

QString rauminhalt(const Satz_Serienbrief& s)
{
    QString t = s.WVL_Rauminhalt.getrimmt();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // In the German form the clerk reads everywhere: "1.234,50 cbm".
    return QLocale(QLocale::German, QLocale::Germany).toString(ok ? v : 0.0, 'f', 2) + QStringLiteral(" cbm");
}

QString lage(const Satz_Serienbrief& s)
{
    QStringList l;
    if (s.StandortO == 1) l << QStringLiteral("oberird.");
    if (s.StandortU == 1) l << QStringLiteral("unterird.");
    return l.join(QLatin1Char(' '));
}

// Dates of inspections and decommissioning are date cells, so that they sort as dates.
const Wahlspalte wahlspalten[] = {
    {[](const Satz_Statistik& k) { return k.Mit_WiedervorlageDat != 0; }, u"Wiedervorlage", 14, 1,
     [](const Satz_Serienbrief& s) { return s.WVL_Typ.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Mit_WiedervorlageDat != 0; }, u"WVL-Datum", 9, 0,
     [](const Satz_Serienbrief& s) { return s.WVL_Datum.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Mit_BenachrichtigungDat != 0; }, u"Benachr.", 9, 0,
     [](const Satz_Serienbrief& s) { return s.WVL_BenachrichtigungDat.getrimmt(); }},
    {[](const Satz_Statistik& k) { return !k.AufstellungDat_ab.isEmpty(); }, u"Aufstellung", 10, 0,
     [](const Satz_Serienbrief& s) { return s.WVL_AufstellungDat.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Mit_PruefungDat != 0; }, u"letzte Prüfung", 12, 0,
     [](const Satz_Serienbrief& s) { return s.Pruef_Datum.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Mit_NaechstePruefungDat != 0; }, u"nächste Prüfung", 12, 0,
     [](const Satz_Serienbrief& s) { return s.WVL_NaechstePruefungDat.getrimmt(); }},
    {[](const Satz_Statistik& k) { return !k.Baujahr_ab.isEmpty(); }, u"Baujahr", 8, 1,
     [](const Satz_Serienbrief& s) { return s.WVL_Baujahr.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Gruppierung_Medien == 1; }, u"Lage", 8, 1, lage},
    {[](const Satz_Statistik& k) { return k.Gruppierung_Medien == 1; }, u"Tank Vol.", 8, 1, rauminhalt},
    {[](const Satz_Statistik& k) { return k.Gruppierung_Medien == 1; }, u"Tank Inh.", 14, 1,
     [](const Satz_Serienbrief& s) { return s.WVL_MediumInhalt.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Stillgelegt == 2; }, u"Stillgelegt", 8, 0,
     [](const Satz_Serienbrief& s) { return s.WVL_StillegungDat.getrimmt(); }},
    {[](const Satz_Statistik& k) { return k.Rechts_Hochwerte != 0; }, u"Rechtswert", 9, 1,
     [](const Satz_Serienbrief& s) { return QString::number(s.Rechtswert); }},
    {[](const Satz_Statistik& k) { return k.Rechts_Hochwerte != 0; }, u"Hochwert", 8, 1,
     [](const Satz_Serienbrief& s) { return QString::number(s.Hochwert); }},
};

// The coordinate headers follow the map system of the options.
QString kopf(const Wahlspalte& w)
{
    const QString k = QString::fromUtf16(w.kopf);
    if (Module1::Bezugssystem > 1) {
        if (k == QLatin1String("Rechtswert")) return QStringLiteral("EastZone32");
        if (k == QLatin1String("Hochwert")) return QStringLiteral("North");
    }
    return k;
}

// The report takes the rows in bulk while it lives; they show when it ends.
class Fuellen {
public:
    Fuellen() { an(true); }
    ~Fuellen() { an(false); }
    Fuellen(const Fuellen&) = delete;
    Fuellen& operator=(const Fuellen&) = delete;
    static void an(bool ja)
    {
        if (Druckausgabe.fuellen) Druckausgabe.fuellen(ja);
    }
};

void info()
{
    if (Druckausgabe.info) Druckausgabe.info(QString::number(Module1::Ausgabe_Zeile - 1) + QStringLiteral(" Sätze"));
}

// Only a valid date reaches the inspection look-up, as dd.mm.yyyy.
QString datum(const QString& typed)
{
    if (typed.trimmed().isEmpty()) return QString();
    const auto d = Ueberpruefung::Datum_lesen(typed);
    return d && d->isValid() ? d->toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

SerienBrief::Statistik_Auswahl auswahl_von(const Satz_Statistik& s, bool mit_pruefung)
{
    SerienBrief::Statistik_Auswahl a;
    a.mit_pruefung = mit_pruefung;
    auto& k = a.kriterien;
    k.durchgefuehrt = s.Mit_PruefungDat != 0;
    k.pruef_von = datum(s.PruefungDat_von);
    k.pruef_bis = datum(s.PruefungDat_bis);
    k.naechster = s.Mit_NaechstePruefungDat != 0;
    k.naechste_von = datum(s.NaechstePruefungDat_von);
    k.naechste_bis = datum(s.NaechstePruefungDat_bis);
    k.wvl_von = datum(s.WiedervorlageDat_von);
    k.wvl_bis = datum(s.WiedervorlageDat_bis);
    k.wvl_typ = s.WiedervorlageTyp;
    return a;
}

} // namespace

std::vector<Listenspalte> Listenspalten(const Satz_Statistik& satz)
{
    std::vector<Listenspalte> l{{QStringLiteral("Aktenzeichen"), 14}, {QStringLiteral("Name/Firma"), 23}, {QStringLiteral("Lagerort"), 22},
                                {QStringLiteral("Anlage"), 6}};
    for (const Wahlspalte& w : wahlspalten)
        if (w.gezeigt(satz)) l.push_back({kopf(w), w.breite});
    return l;
}

void Satz_drucken(const Satz_Statistik& satz, const Satz_Serienbrief& s)
{
    if (Druckausgabe.inhalt) {
        const auto& inhalt = Druckausgabe.inhalt;
        // The hidden key, which a double click opens, and the number as the clerk reads it.
        inhalt(0, 1, Schluessel::Aktenzeichen(s.WVL_AZ.getrimmt(), s.WVL_Nr));
        inhalt(1, 1, s.WVL_AZFormat.getrimmt() + QStringLiteral(" / ") + s.WVL_NrFormat.getrimmt());
        inhalt(2, 1, s.WVL_Name.getrimmt());
        inhalt(3, 1, s.WVL_LagerOrt.getrimmt() + QLatin1Char('\n') + s.WVL_LagerStr.getrimmt() + QLatin1Char(' ') + s.WVL_LagerHNr.getrimmt());
        QString anlage = s.WVL_Anlageart.getrimmt() + QString::number(s.WVL_MediumNr);
        if (s.MedienNr > 0) anlage += QLatin1Char('M') + QString::number(s.MedienNr);
        inhalt(4, 1, anlage);
        int16_t spalte = 5;
        for (const Wahlspalte& w : wahlspalten)
            if (w.gezeigt(satz)) inhalt(spalte++, w.zellart, w.text(s));
    }
    ++Module1::Ausgabe_Zeile;
}

bool Datensaetze(const Satz_Statistik& satz, const std::vector<const Art*>& arten)
{
    using namespace Datenbank;
    // A run that does not start leaves the report window's mode as it was.
    const int16_t anzeige = Statistik_Anzeige;
    const auto nicht_begonnen = [anzeige] {
        Statistik_Anzeige = anzeige;
        return false;
    };
    // Every typed value is read before anything is touched.
    for (const Art* art : arten) {
        Bedingung b;
        if (Datensaetze_Text(satz, *art, b).isEmpty()) {
            Module1::Meldung_anzeigen(b.fehler, 16, QStringLiteral("Statistik"));
            return nicht_begonnen();
        }
    }
    // A clerk who may only read gets the list without its letter rows: nothing is written.
    const bool schreiben = Module1::Nur_Lesen != 1;
    Statistik_Anzeige = 1;
    Statistik_Summe = 0;
    Module1::Ausgabe_Zeile = 1;
    Module1::Abbruch = 0;
    Module1::Meldung_Titel = QStringLiteral("Statistik laden");
    Module1::Protokoll_schreiben(1, QStringLiteral("Statistik laden"));

    // The letter table is emptied and filled in one transaction: a cancel or a failure leaves it
    // as the last completed run left it.
    std::optional<Transaktion> transaktion;
    if (schreiben) {
        transaktion.emplace();
        if (!transaktion->begonnen()) {
            if (transaktion->fehler().isValid()) Module1::DB_Fehler_merken(transaktion->fehler());
            DB_Fehler_zaehlen(1);
            return false;
        }
        if (!SerienBrief::Tabelle_erstellen_STA() && !SerienBrief::Tabelle_leeren(QStringLiteral("SB_STA"))) {
            transaktion->zuruecknehmen();
            return false;
        }
    }
    const auto zuruecknehmen = [&transaktion] {
        if (transaktion) transaktion->zuruecknehmen();
    };
    if (Druckausgabe.liste_beginnen) Druckausgabe.liste_beginnen(QStringLiteral("Statistik Anlagen Vorgänge "), Listenspalten(satz));
    // On the embedded database the letter rows go in through one prepared insert (SB_STA is
    // named there without a prefix, as its single-row insert names it).
    SerienBrief::Zeilenschreiber schreiber;
    if (schreiben && Eingebettet()) schreiber.vorbereiten(QStringLiteral("SB_STA"));
    SerienBrief::Zeilenschreiber* const sta = Eingebettet() ? &schreiber : nullptr;
    Satz_Serienbrief zeile;
    SerienBrief::Satz_leeren(zeile);
    SerienBrief::Zeilen_beginnen();
    const auto drucken = [&satz](const Satz_Serienbrief& s) { Satz_drucken(satz, s); };
    Fuellen fuellen;
    QElapsedTimer uhr;
    uhr.start();
    std::vector<const Datenbank::Tabellentext::Tabelle*> genannt;
    for (const Art* art : arten) {
        Bedingung b;
        const QString sql = Datensaetze_Text(satz, *art, b);
        Unlesbare_nennen(*art, b, genannt);
        if (Druckausgabe.kopfzeile)
            for (size_t i = 0; i < b.kopf.size(); ++i) Druckausgabe.kopfzeile(int16_t(i), b.kopf[i].label, b.kopf[i].wert);
        const SerienBrief::Statistik_Auswahl auswahl = auswahl_von(satz, b.mit_ueberpruefung);
        SQL_Text = sql;
        SQL_protokollieren();
        Ergebnismenge rs;
        if (!rs.oeffnen(sql)) {
            // Reported; the run goes on with the next kind.
            DB_Fehler_zaehlen(1);
            continue;
        }
        Zeilen_Zaehler = 1;
        bool erste = true;
        // The bar's maximum is the kind's row count.
        const int32_t zeilen = rs.ende() ? 0 : zeilen_zaehlen(satz, *art, b, rs);
        int32_t zeile_nr = 0;
        if (Fortschritt) Fortschritt(0, zeilen);
        for (; !rs.ende(); rs.weiter()) {
            const int32_t vorher = Zeilen_Zaehler;
            const int32_t fehler_vorher = Module1::Fehler_Zaehler;
            SerienBrief::Satz_lesen_STA(zeile, auswahl, rs, drucken, sta);
            if (Zeilen_Zaehler == vorher) {
                // A row that cannot be read is shown and skipped; when it is the first, the
                // kind ends: its statement is not read again from the start. A row named for a
                // number its field cannot hold is that row's alone.
                if (erste && !SerienBrief::Zeile_ueberlaufen()) break;
            } else if (Module1::Fehler_Zaehler != fehler_vorher) {
                // The letter table refused the row (shown): a list without all its letters is
                // not kept.
                rs.schliessen();
                zuruecknehmen();
                return false;
            }
            erste = false;
            if (Fortschritt) Fortschritt(std::min(++zeile_nr, zeilen), zeilen);
            if (uhr.elapsed() >= 100) {
                // The report grows, and Esc reaches the statistics window.
                uhr.restart();
                Fuellen::an(false);
                info();
                Module1::Ereignisse_im_Lauf();
                Fuellen::an(true);
            }
            if (Module1::Abbruch && Module1::Abbruch_bestaetigt()) {
                rs.schliessen();
                zuruecknehmen();
                return false;
            }
        }
        if (rs.fehler().isValid()) DB_Fehler_zaehlen(1);
        rs.schliessen();
        if (Fortschritt) Fortschritt(-1, 0);
    }
    if (transaktion) {
        View_erstellen(QStringLiteral("View_SB_STA"), QStringLiteral("SB_STA"));
        if (!transaktion->bestaetigen()) {
            DB_Fehler_zaehlen(1);
            return false;
        }
    }
    Fuellen::an(false);
    info();
    if (Druckausgabe.zeigen) Druckausgabe.zeigen();
    return true;
}

} // namespace Statistik
