// Table Betriebsdaten: the case search, the site and district lists and the district look-up.
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Anzahl.h"
#include "lists/Fenster4.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "operators/Betriebsdaten.h"
#include "lists/Fensterfelder.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "lists/Listenjobs.h"

#include <QHash>

namespace Betriebsdaten {

using namespace Datenbank;
using Fensterfelder::Text;

namespace {

const QString Name = QStringLiteral("Betriebsdaten");

// A site typed in a window, as the stored sites carry it; "" when blank.
QString ort_aus(QWidget* fenster, const QString& feld, int index)
{
    return Module1::Hochkomma_ersetzen(Text(fenster, feld, index));
}

// The installation tables whose installations in use admit a case, by the page the search
// started on. The JGS page has none: its list is limited by the town alone.
QStringList anlagentabellen(int16_t seite)
{
    if (seite < 2) {
        QStringList l;
        for (const char art : {'L', 'A', 'H', 'R', 'S'}) l << Schluessel::Anlagentabelle(QLatin1Char(art));
        return l;
    }
    static const char arten[] = {'L', 'A', 'H', 'R', 'S'};
    if (seite <= 6) return {Schluessel::Anlagentabelle(QLatin1Char(arten[seite - 2]))};
    return {};
}

// The district and site lists: one step of a reader over distinct pairs; false at the end.
bool paar_lesen(const QString& spalten, const QString& ort)
{
    if (Zeilen_Zaehler == 1) {
        SQL_Text = QStringLiteral("SELECT DISTINCT ") + spalten + QStringLiteral(" FROM ") + Tabellenjobs::Praefix(Name) + QLatin1Char(' ');
        if (!ort.isEmpty()) SQL_Text += QStringLiteral(" WHERE LagerOrt = ") + Literal_Text(ort);
        SQL_Text += QStringLiteral(" ORDER BY 1,2");
    }
    if (!Zeile_holen(Recordset_Haupt)) return false;
    ++Zeilen_Zaehler;
    return true;
}

// The cases a case list can show at most, as the town typed narrows them: one row a case.
// 0 when they could not be counted (the list's own statement then says what is wrong).
int faelle_hoechstens(const QString& az)
{
    Ergebnismenge rs;
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + Tabellenjobs::Praefix(Name)
                        + (az.isEmpty() ? QString() : QStringLiteral(" WHERE AZ = ") + Literal_Text(Schluessel::AZ_formatieren(az)));
    if (!rs.oeffnen(sql)) {
        Module1::DB_Fehler_verwerfen();
        return 0;
    }
    return rs.ende() ? 0 : static_cast<int>(Anzahl_lesen(rs.wert(0)).value_or(0));
}

} // namespace

QString Vorgaenge_Abfrage(QWidget* aufrufer)
{
    const QString az = Fensterfelder::Wert(aufrufer, QStringLiteral("LabelAZ")).trimmed();
    const QString stadt = az.isEmpty() ? QString() : QStringLiteral(" WHERE a.AZ = ") + Literal_Text(Schluessel::AZ_formatieren(az));
    const QString kopf = QStringLiteral("SELECT DISTINCT a.NR,a.AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM ") + Tabellenjobs::Praefix(Name)
                         + QStringLiteral(" a");
    const bool oracle = Module1::DB_Typ == 2;
    const QStringList tabellen = Module1::Suche_ohne_Stillgelegte == 1 ? anlagentabellen(Module1::Suche_Seite) : QStringList();
    if (Eingebettet() && !tabellen.isEmpty()) {
        // The same cases as the union below, in one walk of the index that serves the order. The
        // keys of the installations in use are gathered once into one set, which each case is
        // looked up in: a look-up per case and kind in the installation tables costs more than
        // reading them. The case key is unique, so no DISTINCT is needed.
        const QString in_stadt = az.isEmpty() ? QString() : QStringLiteral("AZ = ") + Literal_Text(Schluessel::AZ_formatieren(az)) + QStringLiteral(" AND ");
        QStringList in_betrieb;
        for (const QString& t : tabellen)
            in_betrieb << QStringLiteral("SELECT AZ, NR FROM ") + Tabellenjobs::Praefix(t) + QStringLiteral(" WHERE ") + in_stadt
                              + Tabellentext::Datum_leer_Bedingung(QStringLiteral("Stillegungdat"));
        return QStringLiteral("SELECT a.NR,a.AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" a WHERE ")
               + (az.isEmpty() ? QString() : QStringLiteral("a.") + in_stadt) + QStringLiteral("(a.AZ, a.NR) IN (")
               + in_betrieb.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") ORDER BY 2,1");
    }
    QString sql = oracle ? QStringLiteral("SELECT DISTINCT NR,AZ,NAME,LAGERORT,LAGERSTR,LAGERHNR FROM (") + kopf : kopf;
    if (tabellen.isEmpty()) sql += stadt;
    for (qsizetype i = 0; i < tabellen.size(); ++i) {
        if (i > 0) sql += QStringLiteral(" UNION ") + kopf;
        sql += QStringLiteral(" JOIN ") + Tabellenjobs::Praefix(tabellen.at(i)) + QStringLiteral(" b ")
               + QStringLiteral("on (a.az = b.az and a.nr = b.nr and ") + Tabellentext::Datum_leer_Bedingung(QStringLiteral("Stillegungdat"))
               + QLatin1Char(')') + stadt;
    }
    if (oracle) sql += QLatin1Char(')');
    return sql + QStringLiteral(" ORDER BY 2,1");
}

void Vorgaenge_lesen(QWidget* aufrufer, Satz_Betriebsdaten& satz)
{
    if (Zeilen_Zaehler == 1) {
        SQL_Text = Vorgaenge_Abfrage(aufrufer);
        SQL_protokollieren();
    }
    std::optional<long long> nr;
    // A row whose number the column cannot carry is named and passed over.
    while (!nr) {
        if (!Zeile_holen(Recordset_Haupt)) return;
        nr = Tabellenjobs::Zahl_holen(Beschreibung(), Recordset_Haupt, 0, QStringLiteral("NR"));
        if (!nr) ++Zeilen_Zaehler;
    }
    satz.NR = static_cast<int32_t>(*nr);
    satz.AZ = Recordset_Haupt.text(1);
    satz.Name = Recordset_Haupt.text(2);
    satz.LagerOrt = Recordset_Haupt.text(3);
    satz.LagerStr = Recordset_Haupt.text(4);
    satz.LagerHNr = Recordset_Haupt.text(5).trimmed();
    ++Zeilen_Zaehler;
}

namespace {

// Without decommissioned installations, an installation whose decommissioning date cannot be
// read is neither in use nor decommissioned: it admits no case, and it is named.
void stillegung_unlesbar_nennen(QWidget* aufrufer)
{
    if (Module1::Suche_ohne_Stillgelegte != 1) return;
    // Many such rows are one message and the protocol.
    const Module1::Lauf lauf(aufrufer);
    const QString az = Fensterfelder::Wert(aufrufer, QStringLiteral("LabelAZ")).trimmed();
    const QString stadt = az.isEmpty() ? QString() : QStringLiteral(" AND AZ = ") + Literal_Text(Schluessel::AZ_formatieren(az));
    for (const QString& t : anlagentabellen(Module1::Suche_Seite))
        for (const Anlagearten::Art& a : Anlagearten::Arten())
            if (a.tabelle == t && Tabellenjobs::Unlesbare_nennen(a.beschreibung(), {QStringLiteral("StillegungDat")}, stadt) < 0) Module1::DB_Fehler_verwerfen();
}

} // namespace

int Vorgaenge_fuellen(QWidget* aufrufer, Fenster4* f)
{
    stillegung_unlesbar_nennen(aufrufer);
    f->Grid1()->spaltentyp_setzen(1, Plattform::Spaltentyp::Zahl);
    // The rows go from the result set straight into the list, each text cut to its field's
    // width and trimmed as the record would give it, without a record whose fixed-width
    // fields pad every text only to trim it again. The decoded text is cut and trimmed in
    // place, so a cell costs one string, not a second trimmed copy.
    using S = Satz_Betriebsdaten;
    const auto feld = [](int spalte, int breite) {
        QString t = Recordset_Haupt.text(spalte);
        if (t.size() > breite) t.truncate(breite);
        return std::move(t).trimmed();
    };
    // The list's columns take room for its rows once, not growing and copying step by step.
    f->Grid1()->zeilen_vorsehen(faelle_hoechstens(Fensterfelder::Wert(aufrufer, QStringLiteral("LabelAZ")).trimmed()));
    SQL_Text = Vorgaenge_Abfrage(aufrufer);
    SQL_protokollieren();
    Zeilen_Zaehler = 1;
    int zeilen = 0;
    // Texts that repeat from row to row are read into one reused buffer (no string of their
    // own) and compared there. The rows come ordered by AZ, so the cases of one town follow
    // each other: their AZ is formatted once and its texts are shared by the rows.
    QString gelesen;
    QString az_roh, az_gezeigt, az_getrimmt;
    bool az_da = false;
    // A register has a few hundred sites over all its cases: each is cut and trimmed once, and
    // its rows share that one text.
    QHash<QString, QString> orte;
    constexpr qsizetype Orte_hoechstens = 4096;
    const auto ort = [&]() {
        gelesen.resize(0);
        Recordset_Haupt.text_anhaengen(3, gelesen);
        if (const auto it = orte.constFind(gelesen); it != orte.cend()) return it.value();
        QString t = gelesen;
        if (t.size() > decltype(S::LagerOrt)::laenge()) t.truncate(decltype(S::LagerOrt)::laenge());
        t = std::move(t).trimmed();
        if (orte.size() < Orte_hoechstens) orte.insert(gelesen, t);
        return t;
    };
    // The number column's reading is found once, not for each row.
    const Tabellentext::Spalte* nr_spalte = Tabellentext::Spalte_zu(Beschreibung(), QStringLiteral("NR"));
    while (Zeile_holen(Recordset_Haupt)) {
        long long nr = 0;
        if (!nr_spalte || Tabellentext::Zahl_lesen(*nr_spalte, Recordset_Haupt.wert(0), nr) != Tabellentext::Lesegrund::Keiner) {
            // A row whose number the column cannot carry is named and passed over.
            const auto genannt = Tabellenjobs::Zahl_holen(Beschreibung(), Recordset_Haupt, 0, QStringLiteral("NR"));
            if (!genannt) {
                ++Zeilen_Zaehler;
                continue;
            }
            nr = *genannt;
        }
        gelesen.resize(0);
        Recordset_Haupt.text_anhaengen(1, gelesen);
        if (!az_da || gelesen != az_roh) {
            const decltype(S::AZ) az = gelesen;
            az_gezeigt = Schluessel::AZ_anzeigen(az);
            az_getrimmt = az.getrimmt();
            az_roh = gelesen;
            az_da = true;
        }
        f->FensterInhalt(1, QString::number(nr));
        f->FensterInhalt(2, az_gezeigt);
        f->FensterInhalt(3, feld(2, decltype(S::Name)::laenge()));
        f->FensterInhalt(4, ort());
        {
            // Street and number joined in the street's own string, the number read straight
            // into it; a blank number leaves the street alone, as the list drops the trailing blank.
            QString z = feld(4, decltype(S::LagerStr)::laenge());
            const qsizetype strasse = z.size();
            z.append(QLatin1Char(' '));
            Recordset_Haupt.text_anhaengen(5, z);
            const QStringView b = QStringView(z).sliced(strasse + 1).left(decltype(S::LagerHNr)::laenge()).trimmed();
            if (b.isEmpty()) {
                z.truncate(strasse);
            } else {
                const qsizetype von = b.data() - z.constData(), n = b.size();
                if (von > strasse + 1) z.remove(strasse + 1, von - strasse - 1);
                z.truncate(strasse + 1 + n);
            }
            f->FensterInhalt(5, std::move(z));
        }
        // The stored AZ, hidden: the pick takes it from here, not from the shown picture.
        f->FensterInhalt(6, az_getrimmt);
        f->PosPlus();
        ++zeilen;
        ++Zeilen_Zaehler;
    }
    return zeilen;
}

QString Auswahl_Vorgaenge(QWidget* aufrufer)
{
    Fenster4* f = nullptr;
    int zeilen = 0;
    {
        Tabellenjobs::Sanduhr sanduhr;
        f = Listenjobs::Auswahl_beginnen(aufrufer, Name,
                                           {{1, QStringLiteral("lfd.Nr.:"), 6},
                                            {2, QStringLiteral("Aktenz."), 8},
                                            {3, QStringLiteral("Name/Firma"), 20},
                                            {4, QStringLiteral("Standort"), 10},
                                            {5, QStringLiteral("Straße/HNr"), 20},
                                            {6, QString(), 0}});
        zeilen = Vorgaenge_fuellen(aufrufer, f);
    }
    QString ergebnis;
    if (Listenjobs::Auswahl_zeigen(f, zeilen > 0))
        ergebnis = Schluessel::Aktenzeichen(f->CursorPos(6), static_cast<int32_t>(Module1::Zahl_Anfang(f->CursorPos(1))));
    Listenjobs::Auswahl_beenden();
    return ergebnis;
}

void Liste_LagerOrt(QWidget* aufrufer, Satz_Betriebsdaten& satz)
{
    if (!paar_lesen(QStringLiteral("LagerOrt,LagerStr"), ort_aus(aufrufer, QStringLiteral("Text0"), 2))) return;
    satz.LagerOrt = Recordset_Haupt.text(0);
    satz.LagerStr = Recordset_Haupt.text(1);
}

QString Auswahl_Lagerorte(QWidget* aufrufer, int16_t index)
{
    Fenster4* f = nullptr;
    int zeilen = 0;
    {
        Tabellenjobs::Sanduhr sanduhr;
        f = Listenjobs::Auswahl_beginnen(aufrufer, QStringLiteral("Lagerorte"),
                                           {{1, QStringLiteral("Lagerstraße"), 32}, {2, QStringLiteral("Lagerort"), 32}});
        Satz_Betriebsdaten satz;
        for (;;) {
            Liste_LagerOrt(aufrufer, satz);
            if (Daten_Ende) break;
            f->FensterInhalt(1, satz.LagerStr.getrimmt());
            f->FensterInhalt(2, satz.LagerOrt.getrimmt());
            f->PosPlus();
            ++zeilen;
        }
    }
    QString ergebnis;
    if (Listenjobs::Auswahl_zeigen(f, zeilen > 0)) {
        ergebnis = f->CursorPos(1);
        if (!ergebnis.isEmpty() && (index == 2 || index == 3)) {
            Fensterfelder::Text_setzen(aufrufer, QStringLiteral("Text0"), 2, f->CursorPos(2).trimmed());
            if (index == 3) Fensterfelder::Text_setzen(aufrufer, QStringLiteral("Text0"), 3, ergebnis.trimmed());
            Fensterfelder::Fokus(aufrufer, QStringLiteral("Text0"), index);
        }
    }
    Listenjobs::Auswahl_beenden();
    return ergebnis;
}

void Liste_Gemarkung(QWidget* aufrufer, Satz_Betriebsdaten& satz)
{
    if (!paar_lesen(QStringLiteral("LagerOrt,Gemarkung"), ort_aus(aufrufer, QStringLiteral("Text2"), 0))) return;
    satz.LagerOrt = Recordset_Haupt.text(0);
    satz.Gemarkung = Recordset_Haupt.text(1);
}

QString Auswahl_Gemarkung(QWidget* aufrufer)
{
    Fenster4* f = nullptr;
    int zeilen = 0;
    {
        Tabellenjobs::Sanduhr sanduhr;
        f = Listenjobs::Auswahl_beginnen(aufrufer, QStringLiteral("Gemarkung"),
                                           {{1, QStringLiteral("Lagerort"), 32}, {2, QStringLiteral("Gemarkung"), 32}});
        Satz_Betriebsdaten satz;
        for (;;) {
            Liste_Gemarkung(aufrufer, satz);
            if (Daten_Ende) break;
            f->FensterInhalt(1, satz.LagerOrt.getrimmt());
            f->FensterInhalt(2, satz.Gemarkung.getrimmt());
            f->PosPlus();
            ++zeilen;
        }
    }
    QString ergebnis;
    if (Listenjobs::Auswahl_zeigen(f, zeilen > 0)) ergebnis = f->CursorPos(2);
    Listenjobs::Auswahl_beenden();
    return ergebnis;
}

bool Suchen_Gemarkung(Satz_Betriebsdaten& satz)
{
    const QString ort = ort_aus(Fensterfelder::Vorgaenge(), QStringLiteral("Text2"), 0);
    SQL_Text = QStringLiteral("SELECT DISTINCT Gemarkung FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  WHERE UPPER(Gemarkung) LIKE ")
               + Tabellenjobs::Muster(satz.Gemarkung);
    if (!ort.isEmpty()) SQL_Text += QStringLiteral(" AND LagerOrt = ") + Literal_Text(ort);
    SQL_Text += QStringLiteral(" ORDER BY 1");
    if (!Tabellenjobs::Nachschlagen(Recordset_Neben)) return false;
    if (Daten_Ende) Satz_leeren(satz);
    else satz.Gemarkung = Recordset_Neben.text(0);
    Recordset_Neben.schliessen();
    return true;
}

} // namespace Betriebsdaten
