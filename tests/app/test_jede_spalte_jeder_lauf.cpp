// Every table the program declares, every column of a kind a stored value can break: each value
// that column cannot carry is planted in a row of its own beside readable rows, all of a table's
// at once; then every bulk job that reads the table runs once. Each job names each such row at
// most once (once where it reads the column), reads every other row, wraps no value and saves
// nothing over any row; import-all after export-all brings back nothing older than the tables.
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Katalog.h"
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/SB.h"
#include "catalogues/Schutz.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/WVLTyp.h"
#include "catalogues/WZ.h"
#include "catalogues/ZELGIS.h"
#include "database/Anlagearten.h"
#include "database/ServerOptionen.h"
#include "database/Tabellenjobs.h"
#include "database/Verwaltung.h"
#include "follow_up/WVL.h"
#include "follow_up/Wiedervorlage.h"
#include "database/Schluessel.h"
#include "inspections/Ueberpruefung.h"
#include "inspections/frmPruefung.h"
#include "support/Tastatur.h"
#include "frame/Balken.h"
#include "frame/Lauf.h"
#include "operators/Betriebsdaten.h"
#include "separators_jgs/JGSStoffe.h"
#include "printing/Datenblaetter.h"
#include "printing/frmPreview.h"
#include "statistics/LDS.h"
#include "statistics/Statistik.h"
#include "statistics/Statistik_Modul.h"
#include "statistics/LDS_Hilfen.h"
#include "support/Unlesbare_Werte.h"

#include <QCheckBox>
#include <QDate>
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string_view>

namespace {

using Datenbank::Tabellentext::Art;
using Datenbank::Tabellentext::Spalte;
using Datenbank::Tabellentext::Tabelle;

const QString Akte = QStringLiteral("00004711");

// Every table declaration of the program, by table name.
std::map<QString, const Tabelle*> beschreibungen()
{
    std::map<QString, const Tabelle*> m;
    const auto dazu = [&](const Tabelle& t) { m[t.name] = &t; };
    for (const Tabelle* t : {&ServerOptionen::Beschreibung(), &ZELGIS::Beschreibung(), &Betriebsdaten::Beschreibung(), &SB::Beschreibung(),
                             &Staedte::Beschreibung(), &Strassen::Beschreibung(), &WZ::Beschreibung(), &WVLTyp::Beschreibung(),
                             &Schutz::Beschreibung(), &Ueberpruefung::Beschreibung(), &LDS::Beschreibung()})
        dazu(*t);
    for (const Katalog::Einzeltext* k : {&Anrede::Beschreibung(), &Titel::Beschreibung(), &WSG::Beschreibung(), &WSZ::Beschreibung(),
                                         &Zustaendig::Beschreibung(), &Pruefer::Beschreibung(), &Maengel::Beschreibung(),
                                         &Ueberwachung::Beschreibung(), &JGSStoffe::Beschreibung()})
        dazu(k->tabelle);
    for (const Anlagearten::Art& a : Anlagearten::Arten()) {
        dazu(a.beschreibung());
        if (a.kindbeschreibung) dazu(a.kindbeschreibung());
    }
    return m;
}

// The installation kind whose table or child table t is; nullptr for any other table.
const Anlagearten::Art* art_von(const Tabelle& t)
{
    for (const Anlagearten::Art& a : Anlagearten::Arten())
        if (a.tabelle == t.name || a.kindtabelle == t.name) return &a;
    return nullptr;
}
bool ist_kind(const Tabelle& t)
{
    const Anlagearten::Art* a = art_von(t);
    return a && a->kindtabelle == t.name;
}

struct Gepflanzt {
    const Tabelle* t;
    QString spalte;
    QString wert;       // as planted (SQL literal)
    QString genannt;    // the stored value as a message names it
    QString zeile;      // the row as stored (every value's SQL literal)
    long long rowid;
};

// A job of the program over whole tables, as the test table below lists it.
struct Lauf {
    QString name;
    std::vector<const Tabelle*> tabellen;   // the tables it reads
    // The columns of a table whose values it reads and so must name when it cannot carry them;
    // nullptr: every column.
    std::function<bool(const Tabelle&, const QString&)> liest;
    // The columns it selects or joins rows by: a row it cannot carry there is not selected, and
    // named at most once (by the check that finds rows left out).
    std::function<bool(const Tabelle&, const QString&)> waehlt;
    std::function<void()> ausfuehren;
    bool schreibt = false;   // it stores rows of its own (inspections, follow-up fields)
    // It names also each row it would select or leave out by a value it cannot read, once.
    bool nennt_gewaehlte = false;
};

// A row holding a value its column reads in another form than the program stores it, and its
// twin holding that form: told apart by their row numbers (the columns that tell rows apart).
struct Zwilling {
    const Tabelle* t;
    QString spalte, wert;
    int anders, gleich;
};

class JedeSpalteJederLauf : public LDSTest {
protected:
    std::map<QString, const Tabelle*> alle = beschreibungen();
    std::vector<const Tabelle*> tabellen;   // every table the test plants in
    std::vector<Gepflanzt> gepflanzt;
    std::vector<Zwilling> zwillinge;

    const Tabelle* tabelle(const QString& name) const
    {
        const auto i = alle.find(name);
        return i == alle.end() ? nullptr : i->second;
    }

    // The columns that tell the rows of t apart: the last column of each unique index, else of
    // the table's first index (its key), else its number.
    static std::set<QString> zeilenspalten(const Tabelle& t)
    {
        std::set<QString> s;
        const auto letzte = [&](const QString& index) {
            const QStringList spalten = zeilen(QStringLiteral("SELECT name FROM pragma_index_info('") + index + QStringLiteral("') ORDER BY seqno"));
            if (!spalten.isEmpty()) s.insert(spalten.last());
        };
        for (const QString& index : zeilen(QStringLiteral("SELECT name FROM pragma_index_list('") + t.name + QStringLiteral("') WHERE \"unique\" = 1")))
            letzte(index);
        if (s.empty())
            for (const QString& index : zeilen(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = '") + t.name
                                               + QStringLiteral("' ORDER BY rowid LIMIT 1")))
                letzte(index);
        if (s.empty())
            for (const Spalte& c : t.spalten)
                if (c.name.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0) s.insert(c.name);
        return s;
    }

    // Row n of t: numbers 1, texts "x", dates a day before the follow-up run's, the case Akte, the kind's letter; the
    // columns that tell rows apart hold n (a child's rows all belong to installation 1).
    static QStringList felder(const Tabelle& t, int n, const std::set<QString>& zeilen)
    {
        const Anlagearten::Art* a = art_von(t);
        QStringList f;
        for (const Spalte& s : t.spalten) {
            QString w;
            switch (s.art) {
            case Art::Zahl:
            case Art::Gleitkomma: w = QStringLiteral("1"); break;
            // A follow-up due; no installation decommissioned, no re-inspection carried out.
            case Art::Datum:
                w = s.name == QLatin1String("StillegungDat") || s.name == QLatin1String("BenachrichtigungDat")
                            || s.name == QLatin1String("NachprüfungDat")
                        ? QString()
                        : QStringLiteral("01.12.2026");
                break;
            // A measure list as converted data leave it.
            default: w = s.nummernliste ? QStringLiteral("3,1,") : QStringLiteral("x"); break;
            }
            if (s.name == QLatin1String("AZ")) w = Akte;
            if (s.name == QLatin1String("Anlageart")) w = a ? QString(a->buchstabe) : QStringLiteral("L");
            if (zeilen.count(s.name)) {
                if (s.art == Art::Zahl) w = QString::number(n);
                else if (s.art == Art::Datum) w = QDate(2000, 1, 1).addDays(n).toString(QStringLiteral("dd.MM.yyyy"));
                else if (n > 1) w = QString::number(90000000 + n);
            }
            f << w;
        }
        return f;
    }

    // Plants two readable rows and, each in a row of its own, every value a column of t cannot
    // carry; then each readable value in another form beside its twin.
    void pflanzen(const Tabelle& t)
    {
        ausfuehren(QStringLiteral("DELETE FROM \"") + t.name + QLatin1Char('"'));
        const std::set<QString> z = zeilenspalten(t);
        int n = 0;
        const auto einfuegen = [&] {
            Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t, felder(t, ++n, z));
            ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
        };
        einfuegen();
        einfuegen();
        for (const Spalte& s : t.spalten) {
            for (const QString& w : Unlesbar::Werte_fuer(s)) {
                einfuegen();
                ausfuehren(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + s.name + QStringLiteral("\" = ") + w
                           + QStringLiteral(" WHERE rowid = last_insert_rowid()"));
                // A chamber or medium with a key that cannot be read stands, by its other keys,
                // as the first one of the first installation, which the jobs join by them.
                const QStringList kindschluessel = {QStringLiteral("Nr"), QStringLiteral("MediumNr"), QStringLiteral("MedienNr")};
                if (ist_kind(t) && kindschluessel.contains(s.name, Qt::CaseInsensitive))
                    for (const QString& k : kindschluessel)
                        if (k.compare(s.name, Qt::CaseInsensitive) != 0)
                            ausfuehren(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET ") + k + QStringLiteral(" = 1 WHERE rowid = last_insert_rowid()"));
                QSqlQuery q(Datenbank::Verbindung());
                q.exec(QStringLiteral("SELECT \"") + s.name + QStringLiteral("\", rowid FROM \"") + t.name + QStringLiteral("\" WHERE rowid = last_insert_rowid()"));
                q.next();
                const long long rowid = q.value(1).toLongLong();
                gepflanzt.push_back({&t, s.name, w, Datenbank::Tabellentext::Wert_nennen(q.value(0)), wie_gespeichert(t, rowid), rowid});
            }
        }
        for (const Spalte& s : t.spalten) {
            if (z.count(s.name)) continue;
            for (const auto& [anders, gleich] : Unlesbar::Lesbar_anders(s)) {
                const auto setzen = [&](const QString& w) {
                    einfuegen();
                    ausfuehren(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + s.name + QStringLiteral("\" = ") + w
                               + QStringLiteral(" WHERE rowid = last_insert_rowid()"));
                    return n;
                };
                const int a = setzen(anders);
                zwillinge.push_back({&t, s.name, anders, a, setzen(gleich)});
            }
        }
    }

    // Installation n of a kind with chambers or media gets a first one (a copy of the first
    // readable one), so that the jobs that join it select the installation; the first
    // installation keeps its own.
    static void erste_kammern(const Anlagearten::Art& a)
    {
        const Tabelle& k = a.kindbeschreibung();
        QStringList ziel, quelle;
        for (const Spalte& s : k.spalten) {
            ziel << QLatin1Char('"') + s.name + QLatin1Char('"');
            quelle << (s.name == QLatin1String("MediumNr") ? QStringLiteral("p.MediumNr") : QStringLiteral("k.\"") + s.name + QLatin1Char('"'));
        }
        ausfuehren(QStringLiteral("INSERT INTO \"") + k.name + QStringLiteral("\" (") + ziel.join(QLatin1Char(',')) + QStringLiteral(") SELECT ")
                   + quelle.join(QLatin1Char(',')) + QStringLiteral(" FROM \"") + k.name + QStringLiteral("\" k, \"") + a.tabelle
                   + QStringLiteral("\" p WHERE k.rowid = (SELECT MIN(rowid) FROM \"") + k.name
                   + QStringLiteral("\") AND typeof(p.MediumNr) = 'integer' AND p.MediumNr BETWEEN 2 AND 32767"));
    }

    // A row as stored: each value's SQL literal (type and all).
    static QString wie_gespeichert(const Tabelle& t, long long rowid)
    {
        QStringList spalten;
        for (const Spalte& s : t.spalten) spalten << QStringLiteral("quote(\"") + s.name + QStringLiteral("\")");
        const QStringList z = zeilen(QStringLiteral("SELECT ") + spalten.join(QStringLiteral(" || '|' || ")) + QStringLiteral(" FROM \"") + t.name
                                     + QStringLiteral("\" WHERE rowid = ") + QString::number(rowid));
        return z.value(0);
    }

    // Every table as stored: each row's values by their SQL literal (type and all), sorted.
    std::map<QString, QStringList> bestand() const
    {
        std::map<QString, QStringList> m;
        for (const Tabelle* t : tabellen) {
            QStringList spalten;
            for (const Spalte& s : t->spalten) spalten << QStringLiteral("quote(\"") + s.name + QStringLiteral("\")");
            QStringList z = zeilen(QStringLiteral("SELECT ") + spalten.join(QStringLiteral(" || '|' || ")) + QStringLiteral(" FROM \"") + t->name + QLatin1Char('"'));
            z.sort();
            m[t->name] = z;
        }
        return m;
    }

    // Whether a line of messages or protocol names the planted row g.
    static bool nennt(const QString& z, const Gepflanzt& g)
    {
        const Anlagearten::Art* a = art_von(*g.t);
        // A job that reads a child row with its installation names it under the installation's
        // table where the column is the child's own.
        const bool tabelle = z.contains(QStringLiteral("Tabelle ") + g.t->name + QLatin1Char(','))
                             || (a && ist_kind(*g.t) && !Datenbank::Tabellentext::Spalte_zu(a->beschreibung(), g.spalte)
                                 && z.contains(QStringLiteral("Tabelle ") + a->tabelle + QLatin1Char(',')));
        const QString wert = QStringLiteral(": ") + g.genannt;
        return tabelle && z.contains(QStringLiteral("Die Spalte ") + g.spalte + QStringLiteral(" enthält "))
               && (z.endsWith(wert) || z.contains(wert + QLatin1Char(',')) || z.contains(wert + QLatin1Char(';')) || z.contains(wert + QLatin1Char('\r')));
    }
    // The lines of messages and protocol that name the planted row g.
    static int nennungen(const QStringList& zeilen, const Gepflanzt& g)
    {
        return static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), [&](const QString& z) { return nennt(z, g); }));
    }

    static void protokoll_leeren()
    {
        QFile f(Module1::Pfad_Protokoll);
        if (f.exists()) ASSERT_TRUE(f.resize(0));
    }

    // The file of a table's export.
    static QString datei_von(const Tabelle& t) { return Datenbank::Tabellentext::Pfad(t); }
};

// The columns a statement of the return reads and those it selects or joins by, from its text.
struct Spaltenliste {
    std::set<std::pair<QString, QString>> gelesen, gewaehlt;
};
Spaltenliste spalten_der_anweisung(const QString& sql)
{
    Spaltenliste l;
    const qsizetype from = sql.indexOf(QStringLiteral(" FROM "));
    static const QRegularExpression spalte(QStringLiteral("([\\w\\x{00C0}-\\x{024F}]+)\\.([\\w\\x{00C0}-\\x{024F}]+)"));
    for (auto it = spalte.globalMatch(sql); it.hasNext();) {
        const auto m = it.next();
        (m.capturedStart() < from ? l.gelesen : l.gewaehlt).insert({m.captured(1), m.captured(2)});
    }
    return l;
}

// The jobs in groups, each group a test of its own on the same planted tables, so that each
// stays short.
enum class Gruppe { Exporte, Rueckgabe_Wiedervorlage, Statistik, Datenblaetter, Alle };
const char* name_von(Gruppe g)
{
    switch (g) {
    case Gruppe::Exporte: return "Exporte";
    case Gruppe::Rueckgabe_Wiedervorlage: return "Rueckgabe_Wiedervorlage";
    case Gruppe::Statistik: return "Statistik";
    case Gruppe::Datenblaetter: return "Datenblaetter";
    case Gruppe::Alle: return "Alle";
    }
    return "";
}
void PrintTo(Gruppe g, std::ostream* os) { *os << name_von(g); }
Gruppe gruppe_von(const QString& lauf)
{
    if (lauf == QLatin1String("it NRW Export") || lauf == QLatin1String("Wiedervorlage")) return Gruppe::Rueckgabe_Wiedervorlage;
    if (lauf.startsWith(QLatin1String("Statistik"))) return Gruppe::Statistik;
    if (lauf.startsWith(QLatin1String("Datenblatt"))) return Gruppe::Datenblaetter;
    if (lauf.startsWith(QLatin1String("alle ")) && !lauf.endsWith(QLatin1String(" exportieren"))) return Gruppe::Alle;
    return Gruppe::Exporte;
}

class JedeSpalteJederLaufGruppe : public JedeSpalteJederLauf, public ::testing::WithParamInterface<Gruppe> {};

TEST_P(JedeSpalteJederLaufGruppe, JederLaufNenntJedeUnlesbareZeileEinmalUndLiestDieAnderen)
{
    const Gruppe gruppe = GetParam();
    // The tables: export-all's order, then every installation and child table.
    std::vector<const Tabelle*> export_tabellen;
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Verwaltung::Auftrag::Exportieren)) {
        const Tabelle* t = tabelle(p.tabelle);
        ASSERT_NE(t, nullptr) << "keine Beschreibung: " << p.tabelle.toStdString();
        ASSERT_TRUE(p.schritt) << p.tabelle.toStdString();
        export_tabellen.push_back(t);
    }
    tabellen = export_tabellen;
    for (const Anlagearten::Art& a : Anlagearten::Arten())
        for (const Tabelle* t : {&a.beschreibung(), a.kindbeschreibung ? &a.kindbeschreibung() : nullptr})
            if (t && std::find(tabellen.begin(), tabellen.end(), t) == tabellen.end()) tabellen.push_back(t);

    // An earlier export of every table, holding only readable rows that differ from today's.
    for (const Tabelle* t : export_tabellen) {
        ausfuehren(QStringLiteral("DELETE FROM \"") + t->name + QLatin1Char('"'));
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(*t, felder(*t, 999, zeilenspalten(*t)));
        ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
    }
    Datenbank::Datenbank_exportieren();
    ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();

    // In one transaction, as another program would write them in bulk.
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const Tabelle* t : tabellen) pflanzen(*t);
    for (const Anlagearten::Art& a : Anlagearten::Arten())
        if (a.kindbeschreibung) erste_kammern(a);
    ASSERT_TRUE(Datenbank::Verbindung().commit());
    ASSERT_GT(gepflanzt.size(), 600u);

    // The return's reading, from its statement for each kind it writes.
    std::vector<const Tabelle*> rueckgabe;
    Spaltenliste lds;
    for (const QChar k : {u'L', u'A', u'H', u'R'}) {
        const Anlagearten::Art* a = Anlagearten::Art_zu(k);
        ASSERT_NE(a, nullptr);
        LDS::Satz_LDS_Export satz;
        LDS::Art_setzen(satz, *a);
        const Spaltenliste s = spalten_der_anweisung(LDS::Export_Text(satz, true));
        lds.gelesen.insert(s.gelesen.begin(), s.gelesen.end());
        lds.gewaehlt.insert(s.gewaehlt.begin(), s.gewaehlt.end());
        rueckgabe.push_back(&a->beschreibung());
        if (satz.je_Kammer) rueckgabe.push_back(&a->kindbeschreibung());
    }

    const auto jede = [](const Tabelle&, const QString&) { return true; };
    const auto keine = [](const Tabelle&, const QString&) { return false; };
    // The keys a job joins by: compared as stored, so a row whose key cannot be read is joined
    // to nothing; the job names it once.
    const auto schluessel_spalte = [](const QString& s) {
        return s.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0 || s == QLatin1String("MediumNr") || s == QLatin1String("MedienNr");
    };
    std::unique_ptr<LDSOptionen> fenster_lds;
    int lds_zeilen = -1;
    // Which job reads which table.
    std::vector<Lauf> laeufe;
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Verwaltung::Auftrag::Exportieren))
        laeufe.push_back({p.tabelle + QStringLiteral(" exportieren"), {tabelle(p.tabelle)}, jede, keine, p.schritt});
    laeufe.push_back({QStringLiteral("alles exportieren"), export_tabellen, jede, keine, [] { Datenbank::Datenbank_exportieren(); }});
    laeufe.push_back({QStringLiteral("it NRW Export"), rueckgabe,
                      [&](const Tabelle& t, const QString& s) { return lds.gelesen.count({t.name, s}) > 0 || (lds.gewaehlt.count({t.name, s}) > 0 && schluessel_spalte(s)); },
                      [&](const Tabelle& t, const QString& s) { return lds.gewaehlt.count({t.name, s}) > 0 && !schluessel_spalte(s); },
                      [&] {
                          fenster_lds = fenster_mit({QStringLiteral("1234567"), QString(), QStringLiteral("05111"), QString(), QString(), QString(), QString()});
                          antworten({6});
                          QTest::mouseClick(fenster_lds->Command1(4), Qt::LeftButton);
                          const QString schluss = meldungen.empty() ? QString() : meldungen.back().text;
                          lds_zeilen = schluss.section(QLatin1Char(' '), 0, 0).toInt();
                      }});

    // The follow-up run over every kind, listing what is due by the criteria (no deadline, so
    // nothing is raised) and writing its letter rows; its reading from its statements.
    std::vector<const Tabelle*> folge;
    Spaltenliste wvl;
    WVL::Satz_WVL auswahl;
    WVL::Satz_leeren(auswahl);
    auswahl.WVL_Typ = QStringLiteral("x");
    auswahl.WVL_Datum = QStringLiteral("31.12.2026");
    for (const char k : std::string_view(WVL::Buchstaben)) {
        const auto a = WVL::Art_zu(QLatin1Char(k));
        ASSERT_TRUE(a) << k;
        const Spaltenliste s = spalten_der_anweisung(WVL::Abfrage(auswahl, *a));
        wvl.gelesen.insert(s.gelesen.begin(), s.gelesen.end());
        wvl.gewaehlt.insert(s.gewaehlt.begin(), s.gewaehlt.end());
        folge.push_back(&a->art->beschreibung());
    }
    // Before its rows, the run reads every inspection of each kind it lists.
    const Tabelle* pruefungen = &Ueberpruefung::Beschreibung();
    const std::set<QString> pruefung_gelesen = {QStringLiteral("Nr"), QStringLiteral("MedienNr"), QStringLiteral("Nachprüfung"), QStringLiteral("PrüfungDat"),
                                                QStringLiteral("NächstePrüfungDat"), QStringLiteral("NachprüfungDat")};
    std::vector<const Tabelle*> wvl_tabellen = folge;
    wvl_tabellen.push_back(pruefungen);
    // The first chamber or medium it joins: read where it joins an installation (a first one,
    // which no planted row is but by its keys), selected by its keys.
    std::set<const Tabelle*> wvl_kinder;
    for (const char k : std::string_view(WVL::Buchstaben)) {
        const auto a = WVL::Art_zu(QLatin1Char(k));
        if (a && !a->medien_tabelle.isEmpty()) wvl_kinder.insert(&a->art->kindbeschreibung());
    }
    ASSERT_EQ(wvl_kinder.size(), 2u);
    wvl_tabellen.insert(wvl_tabellen.end(), wvl_kinder.begin(), wvl_kinder.end());
    std::unique_ptr<Wiedervorlage> wv;
    int wvl_zeilen = -1;
    laeufe.push_back({QStringLiteral("Wiedervorlage"), wvl_tabellen,
                      [&](const Tabelle& t, const QString& s) {
                          if (wvl_kinder.count(&t)) return false;
                          return &t == pruefungen ? pruefung_gelesen.count(s) > 0 : wvl.gelesen.count({t.name, s}) > 0;
                      },
                      [&](const Tabelle& t, const QString& s) { return wvl.gewaehlt.count({t.name, s}) > 0; },
                      [&] {
                          wv = std::make_unique<Wiedervorlage>();
                          wv->Uhr = [] { return QDate(2026, 12, 14); };
                          wv->Maske_loeschen();
                          wv->show();
                          wv->activateWindow();
                          for (int i = 1; i <= 6; ++i) QTest::mouseClick(wv->Check1(i), Qt::LeftButton, {}, QPoint(5, wv->Check1(i)->height() / 2));
                          tippen(wv->TextPruef(4), QStringLiteral("x"));
                          tippen(wv->TextPruef(5), QStringLiteral("31.12.2026"));
                          wv->TextPruef(4)->setFocus();
                          QTest::mouseClick(wv->Command1(0), Qt::LeftButton);
                          wvl_zeilen = wv->Grid()->zeilen();
                      },
                      false, true});

    // The statistics: each kind counted by year of set-up (a date that is no year is no group),
    // and the list of every kind with its letter rows.
    std::unique_ptr<Statistik_Fenster> st;
    const auto statistik = [&](std::initializer_list<int> arten, int anzeige, bool jahr) {
        st.reset();
        st = std::make_unique<Statistik_Fenster>();
        st->show();
        st->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(st.get()));
        st->Combo()->setCurrentIndex(anzeige);
        emit st->Combo()->activated(anzeige);
        for (int i : arten) QTest::mouseClick(st->Check1(i), Qt::LeftButton, {}, QPoint(6, st->Check1(i)->height() / 2));
        if (jahr) QTest::mouseClick(st->CheckGroup(2), Qt::LeftButton, {}, QPoint(6, st->CheckGroup(2)->height() / 2));
        QTest::mouseClick(st->Command1(), Qt::LeftButton);
    };
    for (int i = 1; i <= 6; ++i) {
        const auto a = WVL::Art_zu(QLatin1Char(WVL::Buchstaben[i - 1]));
        ASSERT_TRUE(a);
        laeufe.push_back({QStringLiteral("Statistik je Jahr ") + a->art->tabelle, {&a->art->beschreibung()},
                          [](const Tabelle&, const QString& s) { return s == QLatin1String("AufstellungDat"); }, keine,
                          [&, i] { statistik({i}, 0, true); }});
    }
    Spaltenliste liste;
    for (const char k : std::string_view(WVL::Buchstaben)) {
        Statistik::Bedingung b;
        Statistik::Statistik_Gruppierung = 0;
        const Spaltenliste s = spalten_der_anweisung(Statistik::Datensaetze_Text(Statistik::Satz_Statistik{}, *Anlagearten::Art_zu(QLatin1Char(k)), b));
        liste.gelesen.insert(s.gelesen.begin(), s.gelesen.end());
        liste.gewaehlt.insert(s.gewaehlt.begin(), s.gewaehlt.end());
    }
    laeufe.push_back({QStringLiteral("Statistik Datensätze"), folge,
                      [&](const Tabelle& t, const QString& s) {
                          return liste.gelesen.count({t.name, s}) > 0 || (liste.gewaehlt.count({t.name, s}) > 0 && schluessel_spalte(s));
                      },
                      [&](const Tabelle& t, const QString& s) { return liste.gewaehlt.count({t.name, s}) > 0 && !schluessel_spalte(s); },
                      [&] { statistik({1, 2, 3, 4, 5, 6}, 1, false); }});

    // The data sheets of the case: every column of its installations, their chambers and media
    // and its inspections; the rows are those of the case, kind and installation. Rows told apart
    // by their case number belong to other cases; a chamber or medium told apart by its
    // installation's number belongs to a planted installation, which the sheet does not list
    // when it cannot read it.
    std::unique_ptr<frmPreview> vorschau;
    const auto schluessel = [](const Tabelle& t, const QString& s) {
        const std::set<QString> z = zeilenspalten(t);
        // A chamber or medium of the case whose installation number cannot be read is named.
        if (ist_kind(t) && s == QLatin1String("MediumNr") && !z.count(QStringLiteral("Nr")) && !z.count(QStringLiteral("NR"))) return false;
        return s == QLatin1String("AZ") || s.compare(QLatin1String("Nr"), Qt::CaseInsensitive) == 0 || s == QLatin1String("MediumNr")
               || s == QLatin1String("Anlageart") || z.count(QStringLiteral("Nr")) > 0 || z.count(QStringLiteral("NR")) > 0
               || (ist_kind(t) && z.count(QStringLiteral("MediumNr")) > 0);
    };
    for (const QString& blatt : Datenblaetter::Namen()) {
        std::vector<const Tabelle*> gelesen;
        if (blatt == QStringLiteral("Prüfungen")) gelesen.push_back(pruefungen);
        for (const Anlagearten::Art& a : Anlagearten::Arten()) {
            if (blatt != a.titel) continue;
            gelesen.push_back(&a.beschreibung());
            if (a.kindbeschreibung) gelesen.push_back(&a.kindbeschreibung());
        }
        if (gelesen.empty()) continue;
        laeufe.push_back({QStringLiteral("Datenblatt ") + blatt, gelesen, jede, schluessel, [&, blatt] {
                              Schluessel::Vorgang_AZ = QString::number(Akte.toLongLong());
                              Schluessel::Vorgang_Nr = 1;
                              vorschau.reset();
                              vorschau = std::make_unique<frmPreview>();
                              vorschau->show();
                              QComboBox* c = vorschau->Combo1();
                              c->showPopup();
                              c->view()->setCurrentIndex(c->model()->index(c->findText(blatt), 0));
                              QTest::keyClick(c->view(), Qt::Key_Return);
                              QApplication::processEvents();
                              EXPECT_EQ(vorschau->Grid1().titel, blatt);
                          }});
    }

    // "alle" in the inspection window, for each kind: every installation of the case marked, a
    // new inspection date typed (each next date reckoned from the installation's own interval),
    // F8 and the question answered. It stores an inspection for each installation it can read.
    std::map<QChar, std::pair<int, int>> alle_gespeichert;   // kind: installations listed, inspections stored
    for (const Anlagearten::Art& a : Anlagearten::Arten()) {
        const Tabelle* t = &a.beschreibung();
        const QChar k = a.buchstabe;
        laeufe.push_back({QStringLiteral("alle ") + a.tabelle, {t},
                          [](const Tabelle&, const QString&) { return true; },
                          [](const Tabelle&, const QString& s) { return s == QLatin1String("MediumNr") || s == QLatin1String("Nr"); },
                          [&, k] {
                              Schluessel::Vorgang_AZ = QString::number(Akte.toLongLong());
                              Schluessel::Vorgang_Nr = 1;
                              Schluessel::Anlage_Art = QString(k);
                              Schluessel::Anlage_Nr = 1;
                              Schluessel::Anlage_Prueffrist = 12;
                              auto p = std::make_unique<frmPruefung>(fenster.get());
                              p->show();
                              p->activateWindow();
                              ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
                              // Marked from "alle" up, so that the first installation, which
                              // can be read, is the one shown.
                              QListWidget* l = p->List1();
                              for (int i = l->count() - 1; i >= 0; --i) {
                                  l->scrollToItem(l->item(i));
                                  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(i)).center());
                              }
                              QLineEdit* datum = p->ComboPruef()->lineEdit();
                              datum->setFocus();
                              datum->selectAll();
                              Tastatur::Tippen(QStringLiteral("31.01.2027"));
                              Tastatur::Taste(Qt::Key_Tab);
                              p->TextPruef(2)->setFocus();
                              Tastatur::Tippen(QStringLiteral("Schmidt"));
                              QApplication::processEvents();
                              ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(2));
                              // The clicks loaded each installation as the window does; the job
                              // is the save.
                              meldungen.clear();
                              protokoll_leeren();
                              ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
                              alle_gespeichert[k] = {l->count() - 1, zeilen(QStringLiteral("SELECT COUNT(*) FROM \"Überprüfung\" WHERE PrüfungDat = '2027-01-31' AND Anlageart = '")
                                                                               + QString(k) + QLatin1Char('\'')).value(0).toInt()};
                              p->Pruefung_geaendert = false;
                          },
                          true});
    }

    std::map<QString, QStringList> vorher;
    for (const Lauf& lauf : laeufe) {
        if (gruppe_von(lauf.name) != gruppe) continue;
        SCOPED_TRACE(lauf.name.toStdString());
        meldungen.clear();
        protokoll_leeren();
        Module1::Fehler_Zaehler = 0;
        const std::map<QString, QStringList> vor = bestand();
        if (lauf.name == QLatin1String("alles exportieren")) vorher = vor;
        lauf.ausfuehren();
        // A row is named in the protocol or in a message (a run that names many rows alike shows
        // the first and sums up the others, each of which is in the protocol).
        const QStringList p = protokoll();
        QStringList gemeldet;
        for (const Meldung& m : meldungen)
            if (!m.text.contains(QStringLiteral("Die gleiche Meldung kam in diesem Lauf noch"))) gemeldet << m.text;
        const QStringList gesagt = p + gemeldet;
        const QString alles = gesagt.join(QLatin1Char('\n'));
        // No value wrapped into a 16- or 32-bit number.
        EXPECT_FALSE(alles.contains(QStringLiteral("-25536"))) << alles.toStdString();
        EXPECT_FALSE(alles.contains(QStringLiteral("705032704"))) << alles.toStdString();
        // Every row named is a planted one (a summary names its first): a value read in another
        // form is read, never named.
        for (const QString& z : gesagt)
            if (z.contains(QStringLiteral("Die Spalte ")) && z.contains(QStringLiteral(" enthält ")))
                EXPECT_TRUE(std::any_of(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& g) {
                    return nennt(z, g) || (nennt(z.section(QStringLiteral(" (und "), 0, 0), g));
                })) << z.toStdString();
        for (const Gepflanzt& g : gepflanzt) {
            if (std::find(lauf.tabellen.begin(), lauf.tabellen.end(), g.t) == lauf.tabellen.end()) continue;
            const int n = std::max(nennungen(p, g), nennungen(gemeldet, g));
            const QString was = g.t->name + QLatin1Char('.') + g.spalte + QStringLiteral(" = ") + g.wert;
            const bool gewaehlt = lauf.waehlt(*g.t, g.spalte);
            if ((lauf.liest(*g.t, g.spalte) && !gewaehlt) || (gewaehlt && lauf.nennt_gewaehlte)) EXPECT_EQ(n, 1) << was.toStdString();
            else EXPECT_LE(n, 1) << was.toStdString();
        }
        // Nothing saved over a row it cannot read; a job that stores nothing leaves every table.
        for (const Gepflanzt& g : gepflanzt) EXPECT_EQ(wie_gespeichert(*g.t, g.rowid), g.zeile) << (g.t->name + QLatin1Char('.') + g.spalte).toStdString();
        if (!lauf.schreibt) EXPECT_EQ(bestand(), vor);
    }
    fenster_lds.reset();
    wv.reset();
    st.reset();
    vorschau.reset();

    // Each export file holds every row, the unreadable ones as stored (the import refuses them).
    if (gruppe == Gruppe::Exporte)
        for (const Tabelle* t : export_tabellen) {
            const QString datei = datei_lesen(datei_von(*t));
            EXPECT_EQ(datei.count(QStringLiteral("\r\n")), vorher.at(t->name).size()) << t->name.toStdString();
            EXPECT_FALSE(datei.contains(QStringLiteral("-25536"))) << t->name.toStdString();
        }

    // The return: one line for each row it can read. A tank's lines are its chambers: the first
    // tank's readable ones, and the first of each other tank.
    const auto unberuehrt = [&](const Tabelle* t, const Spaltenliste& l) {
        return static_cast<int>(std::count_if(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& g) {
            return g.t == t && !l.gelesen.count({t->name, g.spalte}) && !l.gewaehlt.count({t->name, g.spalte});
        }));
    };
    if (gruppe == Gruppe::Rueckgabe_Wiedervorlage) {
        // A value read in another form is read as its twin: the return writes both installations (in
        // use, subject to inspection), the follow-up run lists and writes a letter row for both or
        // neither.
        const QByteArray datei = LDSTest::datei();
        QSet<QString> zurueck, brief;
        for (const QString& z : QString::fromLatin1(datei).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            zurueck << z.right(17).trimmed().section(QLatin1Char('/'), 1).mid(6).section(QLatin1Char('M'), 0, 0);
        for (const QString& z : zeilen(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr FROM SB_WVL"))) brief << z;
        int zwillinge_zurueck = 0, zwillinge_brief = 0;
        for (const Zwilling& z : zwillinge) {
            const Anlagearten::Art* a = art_von(*z.t);
            if (!a || ist_kind(*z.t)) continue;
            SCOPED_TRACE((z.t->name + QLatin1Char('.') + z.spalte + QStringLiteral(" = ") + z.wert).toStdString());
            const QString anders = QString(a->buchstabe) + QString::number(z.anders), gleich = QString(a->buchstabe) + QString::number(z.gleich);
            if (std::find(rueckgabe.begin(), rueckgabe.end(), z.t) != rueckgabe.end()) {
                EXPECT_TRUE(zurueck.contains(anders));
                EXPECT_TRUE(zurueck.contains(gleich));
                zwillinge_zurueck += 2;
            }
            EXPECT_EQ(brief.contains(anders), brief.contains(gleich));
            zwillinge_brief += brief.contains(anders) + brief.contains(gleich);
        }
        EXPECT_GT(zwillinge_zurueck, 30);
        EXPECT_GT(zwillinge_brief, 0);

        int erwartet = zwillinge_zurueck;
        for (const Tabelle* t : rueckgabe) erwartet += (ist_kind(*t) ? 1 : 2) + unberuehrt(t, lds);
        EXPECT_EQ(lds_zeilen, erwartet);
        // The follow-up run lists every installation it can read, and writes a letter row for each.
        int faellig = zwillinge_brief;
        for (const Tabelle* t : folge) faellig += 2 + unberuehrt(t, wvl);
        EXPECT_EQ(wvl_zeilen, faellig);
        EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM SB_WVL")), QStringList{QString::number(faellig)});
        EXPECT_EQ(datei.count("\r\n"), erwartet);
    }

    // "alle" stores an inspection for each installation listed but those it cannot read (the
    // list holds those of the case whose number can be read).
    if (gruppe == Gruppe::Alle)
        for (const Anlagearten::Art& a : Anlagearten::Arten()) {
            SCOPED_TRACE(a.tabelle.toStdString());
            const int unlesbar = static_cast<int>(std::count_if(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& g) {
                return g.t == &a.beschreibung() && g.spalte != QLatin1String("MediumNr") && g.spalte != QLatin1String("Nr");
            }));
            ASSERT_TRUE(alle_gespeichert.count(a.buchstabe));
            EXPECT_EQ(alle_gespeichert[a.buchstabe].second, alle_gespeichert[a.buchstabe].first - unlesbar);
            EXPECT_GT(alle_gespeichert[a.buchstabe].first, 20);
        }

    // Import-all takes no table back to an earlier file (not the one export-all wrote, nor the
    // one before it): each table stands as it was.
    if (gruppe != Gruppe::Exporte) return;
    const std::map<QString, QStringList> vor_import = bestand();
    meldungen.clear();
    Datenbank::Datenbank_importieren();
    const std::map<QString, QStringList> nachher = bestand();
    for (const Tabelle* t : export_tabellen) EXPECT_EQ(nachher.at(t->name), vor_import.at(t->name)) << t->name.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Laeufe, JedeSpalteJederLaufGruppe,
                         ::testing::Values(Gruppe::Exporte, Gruppe::Rueckgabe_Wiedervorlage, Gruppe::Statistik, Gruppe::Datenblaetter, Gruppe::Alle),
                         [](const ::testing::TestParamInfo<Gruppe>& i) { return std::string(name_von(i.param)); });

} // namespace

namespace {

// The next number of a numbered catalogue is the highest stored number + 1: where the highest
// is one its column cannot carry, the insert is refused and says why, rather than taking a
// rounded or cut-off value (2.5 would give 4, "12abc" 13). Every one-text catalogue, every value
// of its number column's kind.
TEST_F(JedeSpalteJederLauf, NaechsteNummerAusUnlesbarerHoechsterWirdNichtGeraten)
{
    for (const Katalog::Einzeltext* k : {&Anrede::Beschreibung(), &Titel::Beschreibung(), &WSG::Beschreibung(), &WSZ::Beschreibung(),
                                         &Zustaendig::Beschreibung(), &Pruefer::Beschreibung(), &Maengel::Beschreibung(),
                                         &Ueberwachung::Beschreibung(), &JGSStoffe::Beschreibung()}) {
        const Tabelle& t = k->tabelle;
        const Spalte& nr = t.spalten.front();
        for (const QString& w : Unlesbar::Werte_fuer(nr)) {
            SCOPED_TRACE((t.name + QStringLiteral(" ") + w).toStdString());
            ausfuehren(QStringLiteral("DELETE FROM \"") + t.name + QLatin1Char('"'));
            ausfuehren(QStringLiteral("INSERT INTO \"") + t.name + QStringLiteral("\" (\"") + nr.name + QStringLiteral("\", \"") + k->spalte
                       + QStringLiteral("\") VALUES (1, 'eins'), (") + w + QStringLiteral(", 'unlesbar')"));
            // X'01' sorts above every number; a blob below it would not be the highest.
            if (zeilen(QStringLiteral("SELECT MAX(\"") + nr.name + QStringLiteral("\") = 1 FROM \"") + t.name + QLatin1Char('"')) == QStringList{QStringLiteral("1")})
                continue;
            const QStringList vorher = zeilen(QStringLiteral("SELECT quote(\"") + nr.name + QStringLiteral("\") FROM \"") + t.name + QLatin1Char('"'));
            Module1::Fehler_Zaehler = 0;
            Katalog::Satz_Katalog s;
            s.Nr = 0;
            s.Text = QStringLiteral("neu");
            EXPECT_FALSE(Katalog::Satz_einfuegen(*k, s));
            EXPECT_EQ(zeilen(QStringLiteral("SELECT quote(\"") + nr.name + QStringLiteral("\") FROM \"") + t.name + QLatin1Char('"')), vorher);
            const QString p = protokoll().join(QLatin1Char('\n'));
            EXPECT_TRUE(p.contains(QStringLiteral("Die nächste Nummer der Tabelle ") + t.name + QStringLiteral(" kann nicht bestimmt werden: Die Spalte ")
                                   + nr.name + QStringLiteral(" enthält ")))
                << p.toStdString();
        }
        // A readable highest number gives the next one.
        ausfuehren(QStringLiteral("DELETE FROM \"") + t.name + QLatin1Char('"'));
        ausfuehren(QStringLiteral("INSERT INTO \"") + t.name + QStringLiteral("\" (\"") + nr.name + QStringLiteral("\", \"") + k->spalte
                   + QStringLiteral("\") VALUES (7, 'sieben')"));
        Katalog::Satz_Katalog s;
        s.Nr = 0;
        s.Text = QStringLiteral("neu");
        EXPECT_TRUE(Katalog::Satz_einfuegen(*k, s)) << t.name.toStdString();
        EXPECT_EQ(s.Nr, 8) << t.name.toStdString();
    }
}

} // namespace

namespace {

// The two roads of the text files: a table's own export and import, and export-all then
// import-all.
enum class Textweg { Tabelle, Alle };
const char* name_von(Textweg w) { return w == Textweg::Tabelle ? "Tabelle_exportieren_importieren" : "alles_exportieren_importieren"; }
void PrintTo(Textweg w, std::ostream* os) { *os << name_von(w); }

class TextdateiJedeSpalte : public JedeSpalteJederLauf, public ::testing::WithParamInterface<Textweg> {
protected:
    // A row holding a value read in another form, and that value in the form the program stores.
    std::vector<std::pair<Gepflanzt, QString>> anders_gelesen;
    // The columns whose values the file carries as text the import checks again: dates and
    // number lists.
    static bool datum_oder_liste(const Spalte& s) { return s.art == Art::Datum || s.nummernliste; }

    // Row n of t as felder gives it, with wert (an SQL literal) in spalte.
    Gepflanzt zeile_mit(const Tabelle& t, int n, const std::set<QString>& z, const QString& spalte, const QString& wert)
    {
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t, felder(t, n, z));
        EXPECT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
        ausfuehren(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + spalte + QStringLiteral("\" = ") + wert
                   + QStringLiteral(" WHERE rowid = last_insert_rowid()"));
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT \"") + spalte + QStringLiteral("\", rowid FROM \"") + t.name + QStringLiteral("\" WHERE rowid = last_insert_rowid()"));
        q.next();
        const long long rowid = q.value(1).toLongLong();
        return {&t, spalte, wert, Datenbank::Tabellentext::Wert_nennen(q.value(0)), wie_gespeichert(t, rowid), rowid};
    }

    // The fields of a table's file, each line split at its ";", without the blanks that pad
    // them (leading ones are the value's own).
    static QString ohne_endblanks(const QString& s)
    {
        qsizetype n = s.size();
        while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
        return s.left(n);
    }
    std::multiset<QString> dateifelder(const Tabelle& t) const
    {
        std::multiset<QString> f;
        for (const QString& zeile : datei_lesen(datei_von(t)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            for (const QString& feld : zeile.split(QLatin1Char(';'))) f.insert(ohne_endblanks(feld));
        return f;
    }

    void laufen(bool exportieren)
    {
        meldungen.clear();
        protokoll_leeren();
        Module1::Fehler_Zaehler = 0;
        if (GetParam() == Textweg::Alle) {
            if (exportieren) Datenbank::Datenbank_exportieren();
            else Datenbank::Datenbank_importieren();
            return;
        }
        for (const Tabelle* t : tabellen) {
            const auto& ordnung = Verwaltung::Reihenfolge(exportieren ? Verwaltung::Auftrag::Exportieren : Verwaltung::Auftrag::Importieren);
            const auto p = std::find_if(ordnung.begin(), ordnung.end(), [&](const Verwaltung::Platz& p) { return p.tabelle == t->name; });
            ASSERT_NE(p, ordnung.end()) << t->name.toStdString();
            ASSERT_TRUE(p->schritt) << t->name.toStdString();
            p->schritt();
        }
    }
};

// Every table the text files carry that has a date or number-list column; each such column gets
// a readable value (a date, a list ending in ",") and each value it cannot carry, every one in a
// row of its own. Readable rows come back from the file exactly as stored. An unreadable row is
// written as stored, never as a valid or blank value, and named once: each in the protocol, one
// message for its table. The import then refuses the file, naming each such line in the
// protocol, and the table keeps every row.
TEST_P(TextdateiJedeSpalte, LesbareKommenGenauZurueckUnlesbareWerdenGenanntUndBleiben)
{
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Verwaltung::Auftrag::Exportieren)) {
        const Tabelle* t = tabelle(p.tabelle);
        ASSERT_NE(t, nullptr) << p.tabelle.toStdString();
        if (std::any_of(t->spalten.begin(), t->spalten.end(), datum_oder_liste)) tabellen.push_back(t);
    }
    ASSERT_GE(tabellen.size(), 5u);

    // The readable values, each with its field in the file.
    std::map<const Tabelle*, std::vector<QString>> lesbar_im_feld;
    std::map<const Tabelle*, int> nummer;
    std::map<const Tabelle*, std::set<QString>> zeilen_von;
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const Tabelle* t : tabellen) {
        ausfuehren(QStringLiteral("DELETE FROM \"") + t->name + QLatin1Char('"'));
        zeilen_von[t] = zeilenspalten(*t);
        int& n = nummer[t];
        for (const Spalte& s : t->spalten) {
            if (!datum_oder_liste(s)) continue;
            if (s.nummernliste) {
                zeile_mit(*t, ++n, zeilen_von[t], s.name, QStringLiteral("'2,3,'"));
                lesbar_im_feld[t].push_back(QStringLiteral("2,3,"));
            } else {
                zeile_mit(*t, ++n, zeilen_von[t], s.name, QStringLiteral("'2024-06-15'"));
                lesbar_im_feld[t].push_back(QStringLiteral("15.06.2024"));
            }
            // A value read in another form: written as it is read.
            if (!zeilen_von[t].count(s.name))
                for (const auto& [anders, gleich] : Unlesbar::Lesbar_anders(s)) anders_gelesen.push_back({zeile_mit(*t, ++n, zeilen_von[t], s.name, anders), gleich});
        }
    }
    ASSERT_TRUE(Datenbank::Verbindung().commit());
    ASSERT_GT(anders_gelesen.size(), 20u);

    // Readable rows only: the file holds every row and the readable values in the German form;
    // the import brings back every value exactly, one read in another form in the form the
    // program stores it.
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const auto& [g, gleich] : anders_gelesen)
        ausfuehren(QStringLiteral("UPDATE \"") + g.t->name + QStringLiteral("\" SET \"") + g.spalte + QStringLiteral("\" = ") + gleich
                   + QStringLiteral(" WHERE rowid = ") + QString::number(g.rowid));
    const std::map<QString, QStringList> lesbar = bestand();
    ASSERT_TRUE(Datenbank::Verbindung().rollback());
    laufen(true);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    for (const Tabelle* t : tabellen) {
        SCOPED_TRACE(t->name.toStdString());
        EXPECT_EQ(datei_lesen(datei_von(*t)).count(QStringLiteral("\r\n")), lesbar.at(t->name).size());
        const std::multiset<QString> f = dateifelder(*t);
        for (const QString& w : lesbar_im_feld[t]) EXPECT_GE(f.count(w), 1u) << w.toStdString();
    }
    laufen(false);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bestand(), lesbar);

    // Each value a date or list column cannot carry, in a row of its own beside them.
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const Tabelle* t : tabellen)
        for (const Spalte& s : t->spalten)
            if (datum_oder_liste(s))
                for (const QString& w : Unlesbar::Werte_fuer(s)) gepflanzt.push_back(zeile_mit(*t, ++nummer[t], zeilen_von[t], s.name, w));
    ASSERT_TRUE(Datenbank::Verbindung().commit());
    const auto unlesbare = [&](const Tabelle* t) {
        return static_cast<int>(std::count_if(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& g) { return g.t == t; }));
    };
    const std::map<QString, QStringList> vorher = bestand();

    laufen(true);
    {
        const QStringList p = protokoll();
        for (const Gepflanzt& g : gepflanzt)
            EXPECT_EQ(nennungen(p, g), 1) << (g.t->name + QLatin1Char('.') + g.spalte + QStringLiteral(" = ") + g.wert).toStdString()
                                          << p.filter(g.genannt).join(QLatin1Char('\n')).toStdString();
    }
    for (const Tabelle* t : tabellen) {
        SCOPED_TRACE(t->name.toStdString());
        // One message for the table, with how many more rows the protocol names.
        const int n = unlesbare(t);
        ASSERT_GT(n, 1);
        const auto tabellenmeldung = [&](const Meldung& m) {
            return m.text.contains(QStringLiteral("Tabelle ") + t->name + QLatin1Char(','))
                   && (m.text.contains(QStringLiteral("der Import nimmt sie nicht an")) || m.text.contains(QStringLiteral("; der Import liest es als ")));
        };
        const auto m = std::find_if(meldungen.begin(), meldungen.end(), tabellenmeldung);
        ASSERT_NE(m, meldungen.end());
        EXPECT_TRUE(m->text.contains(QStringLiteral(" (und ") + QString::number(n - 1) + QStringLiteral(" weitere Zeilen, siehe Protokoll)"))) << m->text.toStdString();
        EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), tabellenmeldung), 1);
        // Every row is in the file, each unreadable value as stored.
        EXPECT_EQ(datei_lesen(datei_von(*t)).count(QStringLiteral("\r\n")), vorher.at(t->name).size());
        const std::multiset<QString> f = dateifelder(*t);
        for (const Gepflanzt& g : gepflanzt)
            if (g.t == t)
                EXPECT_EQ(f.count(ohne_endblanks(g.genannt)), static_cast<size_t>(std::count_if(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& h) {
                              return h.t == t && h.genannt == g.genannt;
                          })))
                    << g.spalte.toStdString() << " = " << g.wert.toStdString();
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, static_cast<int>(tabellen.size()));

    // The import refuses each file, naming every line it cannot take, and keeps every table. A date
    // the file gives in another form of a date, its year written whole, it reads as that date, as a
    // typed one; "3.2." has no year to read.
    static const std::set<QString> als_datum = {QStringLiteral("'2024-2-3'"),         QStringLiteral("'03.02.2024'"), QStringLiteral("'2024-02-03 00:00:00'"),
                                                QStringLiteral("'2026-12-31T10:00'"), QStringLiteral("'1900-1-1'")};
    const auto abgelehnt = [&](const Tabelle* t) {
        return static_cast<int>(std::count_if(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& g) { return g.t == t && !als_datum.count(g.wert); }));
    };
    laufen(false);
    EXPECT_EQ(bestand(), vorher);
    const QStringList p = protokoll();
    for (const Tabelle* t : tabellen) {
        SCOPED_TRACE(t->name.toStdString());
        const QString datei = QStringLiteral(" der Datei ") + datei_von(*t) + QStringLiteral(": ");
        const auto zeile_genannt = [&](const QString& z) {
            return z.contains(datei) && (z.contains(QStringLiteral(" ist kein gültiges Datum")) || z.contains(QStringLiteral(" ist keine gültige Liste von Nummern")));
        };
        EXPECT_EQ(std::count_if(p.begin(), p.end(), zeile_genannt), abgelehnt(t)) << p.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return zeile_genannt(m.text); }), 1);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, static_cast<int>(tabellen.size()));
}

INSTANTIATE_TEST_SUITE_P(Wege, TextdateiJedeSpalte, ::testing::Values(Textweg::Tabelle, Textweg::Alle),
                         [](const ::testing::TestParamInfo<Textweg>& i) { return std::string(name_von(i.param)); });

} // namespace

namespace {

// A date in a form of its own: as stored in the database before an export (an SQL literal),
// and as it stands in a file written by hand; and the date it names (ISO), or none where the
// import refuses it.
struct Datumsform {
    const char* gespeichert;
    const char* in_datei;
    const char* datum;
};
const Datumsform Datumsformen[] = {
    {"'2024-2-3 10:00'", "3.2.2024 10:00", "2024-02-03"},   // a time of day
    {"' 2024-02-04'", " 04.02.2024", "2024-02-04"},         // a leading blank
    {"'2024-02-05 '", "2024-02-05  ", "2024-02-05"},        // a trailing blank
    {"'06.02.2024'", "2024-02-06", "2024-02-06"},           // the other order
    {"'7.2.24'", "7.2.24", "2024-02-07"},                   // a two-digit year, as a typed one reads it
    {"'08.02.99'", "080299", "1999-02-08"},                 // the same, and the digits the page completes
    {"'3.2.'", "3.2.", nullptr},                            // no year
    {"'2024-02-30'", "30.02.2024", nullptr},                // 30 February
    {"'2024-2-3x'", "3.2.2024x", nullptr},
};

// The day a readable form's row holds in the stored form, told apart from the rows around it.
QString tag_von(const Datumsform& f) { return QStringLiteral("'") + QLatin1String(f.datum) + QLatin1Char('\''); }

// Every table of the text files with a date column, through export and import (each table's own,
// and all at once): a date stored or written in another form arrives as the date it names, the
// export telling so; one the import cannot read is refused by name and counted, and the table
// keeps its rows. Never the empty date under "0 Fehler".
TEST_P(TextdateiJedeSpalte, DatumsformenKommenAlsDasDatumDasSieNennen)
{
    for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Verwaltung::Auftrag::Exportieren)) {
        const Tabelle* t = tabelle(p.tabelle);
        ASSERT_NE(t, nullptr) << p.tabelle.toStdString();
        if (std::any_of(t->spalten.begin(), t->spalten.end(), [](const Spalte& s) { return s.art == Art::Datum; })) tabellen.push_back(t);
    }
    ASSERT_GE(tabellen.size(), 5u);
    struct Form_gepflanzt {
        const Tabelle* t;
        QString spalte;
        const Datumsform* form;
        long long rowid;
    };
    std::vector<Form_gepflanzt> lesbar, unlesbar;
    std::map<const Tabelle*, std::set<QString>> zeilen_von;
    std::map<const Tabelle*, int> nummer;
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const Tabelle* t : tabellen) {
        ausfuehren(QStringLiteral("DELETE FROM \"") + t->name + QLatin1Char('"'));
        zeilen_von[t] = zeilenspalten(*t);
        for (const Spalte& s : t->spalten) {
            if (s.art != Art::Datum) continue;
            for (const Datumsform& f : Datumsformen) {
                const Gepflanzt g = zeile_mit(*t, ++nummer[t], zeilen_von[t], s.name, QLatin1String(f.gespeichert));
                (f.datum ? lesbar : unlesbar).push_back({t, s.name, &f, g.rowid});
            }
        }
    }
    ASSERT_TRUE(Datenbank::Verbindung().commit());

    // What the tables hold once each readable form is the date it names.
    const auto als_datum = [&]() {
        for (const Form_gepflanzt& g : lesbar)
            ausfuehren(QStringLiteral("UPDATE \"") + g.t->name + QStringLiteral("\" SET \"") + g.spalte + QStringLiteral("\" = ") + tag_von(*g.form)
                       + QStringLiteral(" WHERE rowid = ") + QString::number(g.rowid));
        return bestand();
    };
    const auto loeschen = [&](const std::vector<Form_gepflanzt>& l) {
        for (const Form_gepflanzt& g : l) ausfuehren(QStringLiteral("DELETE FROM \"") + g.t->name + QStringLiteral("\" WHERE rowid = ") + QString::number(g.rowid));
    };

    // The readable forms alone: the export names each row with the date the import will read,
    // the import stores exactly that date, with no error.
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    loeschen(unlesbar);
    ASSERT_TRUE(Datenbank::Verbindung().commit());
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    const std::map<QString, QStringList> gelesen = als_datum();
    ASSERT_TRUE(Datenbank::Verbindung().rollback());
    ASSERT_NE(bestand(), gelesen);
    laufen(true);
    {
        const QStringList p = protokoll();
        for (const Form_gepflanzt& g : lesbar) {
            const QString datum = QDate::fromString(QLatin1String(g.form->datum), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy"));
            EXPECT_EQ(std::count_if(p.begin(), p.end(), [&](const QString& z) {
                          return z.contains(QStringLiteral("Tabelle ") + g.t->name + QLatin1Char(',')) && z.contains(QStringLiteral("Die Spalte ") + g.spalte + QStringLiteral(" "))
                                 && z.endsWith(QStringLiteral("; der Import liest es als ") + datum);
                      }),
                      1)
                << (g.t->name + QLatin1Char('.') + g.spalte + QStringLiteral(" = ") + QLatin1String(g.form->gespeichert)).toStdString();
        }
        for (const Tabelle* t : tabellen)
            EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), [&](const Meldung& m) {
                          return m.text.contains(QStringLiteral("Tabelle ") + t->name + QLatin1Char(',')) && m.text.contains(QStringLiteral("; der Import liest es als "))
                                 && !m.text.contains(QStringLiteral("nimmt sie nicht an"));
                      }),
                      1)
                << t->name.toStdString();
    }
    laufen(false);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bestand(), gelesen);

    // The same dates written by hand in the forms of a file: each arrives as the date it names.
    // The tables now hold the dates in the stored form, and their files these in the German one.
    laufen(true);
    ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    const auto von_hand = [&](const Datumsform* nur) {
        for (const Tabelle* t : tabellen) {
            QFile f(datei_von(*t));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QByteArray inhalt = f.readAll();
            f.close();
            for (const Datumsform& d : Datumsformen) {
                if (!d.datum || (nur && &d != nur)) continue;
                const QByteArray deutsch = QDate::fromString(QLatin1String(d.datum), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
                ASSERT_TRUE(inhalt.contains(deutsch)) << t->name.toStdString() << " " << d.datum;
                inhalt.replace(deutsch, QByteArray(d.in_datei));
            }
            if (nur && !nur->datum) inhalt.replace(QByteArray("03.02.2024"), QByteArray(nur->in_datei));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(inhalt);
            f.close();
        }
    };
    von_hand(nullptr);
    // Emptied first, so that only the files can bring the rows back.
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const Tabelle* t : tabellen) ausfuehren(QStringLiteral("DELETE FROM \"") + t->name + QLatin1Char('"'));
    ASSERT_TRUE(Datenbank::Verbindung().commit());
    laufen(false);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(bestand(), gelesen);

    // A form the import cannot read, stored or written by hand: the import refuses the file,
    // names the line and counts it; the table keeps its rows.
    for (const Datumsform& d : Datumsformen) {
        if (d.datum) continue;
        SCOPED_TRACE(d.in_datei);
        laufen(true);
        ASSERT_EQ(Module1::Fehler_Zaehler, 0);
        von_hand(&d);
        laufen(false);
        EXPECT_EQ(bestand(), gelesen);
        EXPECT_EQ(Module1::Fehler_Zaehler, static_cast<int>(tabellen.size()));
        const QStringList p = protokoll();
        for (const Tabelle* t : tabellen) {
            const QString datei = QStringLiteral(" der Datei ") + datei_von(*t) + QStringLiteral(": ");
            EXPECT_EQ(std::count_if(p.begin(), p.end(), [&](const QString& z) { return z.contains(datei) && z.contains(QStringLiteral(" ist kein gültiges Datum")); }),
                      std::count_if(lesbar.begin(), lesbar.end(), [&](const Form_gepflanzt& g) { return g.t == t && QLatin1String(g.form->datum) == QLatin1String("2024-02-03"); }))
                << t->name.toStdString() << "\n" << p.join(QLatin1Char('\n')).toStdString();
        }
    }
    ASSERT_TRUE(Datenbank::Verbindung().transaction());
    for (const Form_gepflanzt& g : unlesbar) {
        const QStringList f = felder(*g.t, ++nummer[g.t], zeilen_von[g.t]);
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(*g.t, f);
        ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
        ausfuehren(QStringLiteral("UPDATE \"") + g.t->name + QStringLiteral("\" SET \"") + g.spalte + QStringLiteral("\" = ") + QLatin1String(g.form->gespeichert)
                   + QStringLiteral(" WHERE rowid = last_insert_rowid()"));
    }
    ASSERT_TRUE(Datenbank::Verbindung().commit());
    const std::map<QString, QStringList> mit_unlesbaren = bestand();
    laufen(true);
    {
        const QStringList p = protokoll();
        for (const Tabelle* t : tabellen)
            EXPECT_EQ(std::count_if(p.begin(), p.end(), [&](const QString& z) {
                          return z.contains(QStringLiteral("Tabelle ") + t->name + QLatin1Char(',')) && z.endsWith(QStringLiteral("; der Import nimmt sie nicht an"));
                      }),
                      std::count_if(unlesbar.begin(), unlesbar.end(), [&](const Form_gepflanzt& g) { return g.t == t; }))
                << t->name.toStdString();
    }
    laufen(false);
    EXPECT_EQ(bestand(), mit_unlesbaren);
    EXPECT_EQ(Module1::Fehler_Zaehler, static_cast<int>(tabellen.size()));
}

} // namespace

namespace {

// Import-all over a register that holds more rows in every table than the files, stopped with
// Esc inside one table's import and the question answered OK: that table keeps every row it held,
// the others take the files' rows, the job goes on to its end, and its summary names the stopped
// table as not imported and unchanged, with the error picture. One entry per table of the files.
class AbgebrochenerImport : public JedeSpalteJederLauf, public ::testing::WithParamInterface<int> {};

TEST_P(AbgebrochenerImport, TabelleBleibtWieSieWarUndDieZusammenfassungNenntSie)
{
    const auto& ordnung = Verwaltung::Reihenfolge(Verwaltung::Auftrag::Importieren);
    ASSERT_LT(static_cast<size_t>(GetParam()), ordnung.size());
    const Tabelle* gestoppt = tabelle(ordnung.at(static_cast<size_t>(GetParam())).tabelle);
    ASSERT_NE(gestoppt, nullptr);
    for (const Verwaltung::Platz& p : ordnung) {
        const Tabelle* t = tabelle(p.tabelle);
        ASSERT_NE(t, nullptr) << p.tabelle.toStdString();
        tabellen.push_back(t);
    }
    // Three rows in each file; two more in each table afterwards.
    const auto fuellen = [&](int von, int bis) {
        ASSERT_TRUE(Datenbank::Verbindung().transaction());
        for (const Tabelle* t : tabellen) {
            if (von == 1) ausfuehren(QStringLiteral("DELETE FROM \"") + t->name + QLatin1Char('"'));
            const std::set<QString> z = zeilenspalten(*t);
            for (int n = von; n <= bis; ++n) {
                Datenbank::SQL_Text = Tabellenjobs::Insert_Text(*t, felder(*t, n, z));
                ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
            }
        }
        ASSERT_TRUE(Datenbank::Verbindung().commit());
    };
    fuellen(1, 3);
    Datenbank::Datenbank_exportieren();
    ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QStringList> aus_datei = bestand();
    fuellen(4, 5);
    const std::map<QString, QStringList> vorher = bestand();

    // Esc in the stopped table's progress window, once it has inserted its first row.
    const QString titel = (gestoppt->importwort.isEmpty() ? (gestoppt->titel.isEmpty() ? gestoppt->name : gestoppt->titel) : gestoppt->importwort)
                          + QStringLiteral(" importieren");
    bool gedrueckt = false;
    QTimer wecker;
    wecker.setInterval(0);
    QObject::connect(&wecker, &QTimer::timeout, [&] {
        Balken* b = Balken::offen();
        if (!b || !Module1::Lauf::aktiv() || Module1::Meldung_Titel != titel || Module1::Import_Satz_Nr < 1) return;
        wecker.stop();
        b->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(b));
        gedrueckt = Tastatur::Taste(Qt::Key_Escape);
    });
    meldungen.clear();
    wecker.start();
    Datenbank::Datenbank_importieren();
    wecker.stop();
    ASSERT_TRUE(gedrueckt) << titel.toStdString();

    QStringList texte;
    for (const Meldung& m : meldungen) texte << m.titel + QStringLiteral(": ") + m.text;
    ASSERT_TRUE(std::any_of(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return m.text == titel + QStringLiteral(" abbrechen ?"); }))
        << texte.join(QLatin1Char('\n')).toStdString();
    const std::map<QString, QStringList> nachher = bestand();
    for (const Tabelle* t : tabellen) EXPECT_EQ(nachher.at(t->name), (t == gestoppt ? vorher : aus_datei).at(t->name)) << t->name.toStdString();

    ASSERT_FALSE(meldungen.empty());
    const Meldung& summe = meldungen.back();
    EXPECT_EQ(summe.titel, QStringLiteral("DB Tabellen importieren"));
    EXPECT_EQ(summe.stil, 16);
    EXPECT_TRUE(summe.text.startsWith(QString::number(tabellen.size() - 1) + QStringLiteral(" DB Tabellen importiert !\r\r1 Fehler aufgetreten")))
        << summe.text.toStdString();
    const QString wort = gestoppt->importwort.isEmpty() ? (gestoppt->wort.isEmpty() ? gestoppt->name : gestoppt->wort) : gestoppt->importwort;
    EXPECT_TRUE(summe.text.contains(QStringLiteral("Tabelle ") + wort + QStringLiteral(" nicht importiert (abgebrochen); sie ist unverändert.")))
        << summe.text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabellen, AbgebrochenerImport, ::testing::Range(0, 22),
                         [](const ::testing::TestParamInfo<int>& i) { return "Platz_" + std::to_string(i.param + 1); });

} // namespace
