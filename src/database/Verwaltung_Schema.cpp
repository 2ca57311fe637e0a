// The schema update: later columns, the later tables, derived values.
#include "database/Datenbank.h"
#include "database/Registerverbindung.h"
#include "database/Verbindung.h"
#include "database/Anzahl.h"
#include "database/Verwaltung.h"
#include "database/Verwaltung_Intern.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <cmath>
#include <optional>

namespace {

using namespace Verwaltung::Intern;
using Verwaltung::Auftrag;

enum class Form : unsigned char { Add, Set, Widen, Drop, Modul, Stufe };

// One step of the update. text: for add and set the statement after "Alter TABLE " or
// "Update " and the prefix, for widen the table part, for drop the table; spalte: the
// column part of a widen. modul: the module that owns the table; without it in the
// program the step does nothing.
struct Schritt {
    Form form;
    const char* text;
    const char* spalte;
    const char* zeile;
    bool gezaehlt;
    const char* modul;
};

constexpr std::array<Schritt, 50> Schritte = {{
    {Form::Add, "Betriebsdaten add Titel char(50) NULL", nullptr, "+ Tabelle Betriebsdaten Feld Titel char(50) NULL einfügen", false, "Betriebsdaten"},
    {Form::Set, "Betriebsdaten SET Titel = '' WHERE Titel IS NULL", nullptr, "+ Tabelle Betriebsdaten Feld Titel NULL Werte auf Default setzen", false, "Betriebsdaten"},
    {Form::Add, "Betriebsdaten add Zusatz char(100) NULL", nullptr, "+ Tabelle Betriebsdaten Feld Zusatz char(100) NULL einfügen", false, "Betriebsdaten"},
    {Form::Set, "Betriebsdaten SET Zusatz = '' WHERE Zusatz IS NULL", nullptr, "+ Tabelle Betriebsdaten Feld Zusatz NULL Werte auf Default setzen", false, "Betriebsdaten"},
    {Form::Add, "Betriebsdaten add Überschwemmungsgebiet int NULL", nullptr, "+ Tabelle Betriebsdaten Feld Überschwemmungsgebiet int NULL einfügen", false, "Betriebsdaten"},
    {Form::Set, "Betriebsdaten SET Überschwemmungsgebiet = 0 WHERE Überschwemmungsgebiet IS NULL", nullptr, "+ Tabelle Betriebsdaten Feld Überschwemmungsgebiet NULL Werte auf Default setzen", false, "Betriebsdaten"},
    {Form::Add, "Betriebsdaten add Risikogebiet int NULL", nullptr, "+ Tabelle Betriebsdaten Feld Risikogebiet int NULL einfügen", false, "Betriebsdaten"},
    {Form::Set, "Betriebsdaten SET Risikogebiet = 0 WHERE Risikogebiet IS NULL", nullptr, "+ Tabelle Betriebsdaten Feld Risikogebiet NULL Werte auf Default setzen", false, "Betriebsdaten"},
    {Form::Add, "Betriebsdaten add Zuständig char(100) NULL", nullptr, "+ Tabelle Betriebsdaten Feld Zuständig char(100) NULL einfügen", false, "Betriebsdaten"},
    {Form::Set, "Betriebsdaten SET Zuständig = '' WHERE Zuständig IS NULL", nullptr, "+ Tabelle Betriebsdaten Feld Zuständig NULL Werte auf Default setzen", true, "Betriebsdaten"},
    {Form::Add, "HBVAnlagen add StandortO int NULL", nullptr, "+ Tabelle HBVAnlagen Feld StandortO int NULL einfügen", false, "HBV"},
    {Form::Set, "HBVAnlagen SET StandortO = 0 WHERE StandortO IS NULL", nullptr, "+ Tabelle HBVAnlagen Feld StandortO NULL Werte auf Default setzen", false, "HBV"},
    {Form::Add, "HBVAnlagen add StandortU int NULL", nullptr, "+ Tabelle HBVAnlagen Feld StandortU int NULL einfügen", false, "HBV"},
    {Form::Set, "HBVAnlagen SET StandortU = 0 WHERE StandortU IS NULL", nullptr, "+ Tabelle HBVAnlagen Feld StandortU NULL Werte auf Default setzen", true, "HBV"},
    {Form::Add, "Abfüllplätze add Abscheider int NULL", nullptr, "+ Tabelle Abfüllplätze Feld Abscheider int NULL einfügen", false, "Abfuellplatz"},
    {Form::Set, "Abfüllplätze SET Abscheider = 0 WHERE Abscheider IS NULL", nullptr, "+ Tabelle Abfüllplätze Feld Abscheider NULL Werte auf Default setzen", true, "Abfuellplatz"},
    {Form::Widen, "Lagerbehälter ", " Hersteller char(50)", "+ Tabelle Lagerbehälter Feld Hersteller erweitern auf 50 Zeichen", true, "Lagerbehaelter"},
    {Form::Widen, "Abfüllplätze ", " Hersteller char(50)", "+ Tabelle Abfüllplätze Feld Hersteller erweitern auf 50 Zeichen", true, "Abfuellplatz"},
    {Form::Widen, "HBVAnlagen ", " Hersteller char(50) ", "+ Tabelle HBVAnlagen Feld Hersteller erweitern auf 50 Zeichen", false, "HBV"},
    {Form::Widen, "HBVAnlagen ", " HerstellerNr char(50) ", "+ Tabelle HBVAnlagen Feld HerstellerNr erweitern auf 50 Zeichen", true, "HBV"},
    {Form::Widen, "Abscheider ", " Hersteller char(50) ", "+ Tabelle Abscheider Feld Hersteller erweitern auf 50 Zeichen", false, "Abscheider"},
    {Form::Widen, "Abscheider ", " HerstellerNr char(50) ", "+ Tabelle Abscheider Feld HerstellerNr erweitern auf 50 Zeichen", true, "Abscheider"},
    {Form::Widen, "Rohrleitungen ", " Hersteller char(50) ", "+ Tabelle Rohrleitungen Feld Hersteller erweitern auf 50 Zeichen", true, "Rohrleitung"},
    {Form::Add, "LagerbKammern add Batterie int NULL", nullptr, "+ Tabelle LagerbKammern Feld Batterietank einfügen", false, "LagerBKammern"},
    {Form::Set, "LagerbKammern SET Batterie = 0 WHERE Batterie IS NULL", nullptr, "+ Tabelle LagerbKammern Feld Batterie NULL Werte auf Default setzen", false, "LagerBKammern"},
    {Form::Add, "LagerbKammern add AnzVolumen char(10) NULL", nullptr, "+ Tabelle LagerbKammern Feld AnzVolumen einfügen", false, "LagerBKammern"},
    {Form::Set, "LagerbKammern SET AnzVolumen = '' WHERE AnzVolumen IS NULL", nullptr, "+ Tabelle LagerbKammern Feld AnzVolumen NULL Werte auf Default setzen", false, "LagerBKammern"},
    {Form::Add, "LagerbKammern add Volumen char(10) NULL", nullptr, "+ Tabelle LagerbKammern Feld Volumen einfügen", false, "LagerBKammern"},
    {Form::Set, "LagerbKammern SET Volumen = '' WHERE Volumen IS NULL", nullptr, "+ Tabelle LagerbKammern Feld Volumen NULL Werte auf Default setzen", false, "LagerBKammern"},
    {Form::Add, "LagerbKammern add GesVolumen char(10) NULL", nullptr, "+ Tabelle LagerbKammern Feld GesVolumen einfügen", false, "LagerBKammern"},
    {Form::Set, "LagerbKammern SET GesVolumen = '' WHERE GesVolumen IS NULL", nullptr, "+ Tabelle LagerbKammern Feld GesVolumen NULL Werte auf Default setzen", true, "LagerBKammern"},
    {Form::Modul, nullptr, nullptr, nullptr, true, "LDS"},
    {Form::Modul, nullptr, nullptr, nullptr, true, "WSZ"},
    {Form::Modul, nullptr, nullptr, nullptr, false, "Titel"},
    // The form-letter table belongs to the follow-up module, which owns WVLTyp too.
    {Form::Drop, "SB_WVL", nullptr, "+ Tabelle SB_WVL löschen", true, "WVLTyp"},
    {Form::Add, "Städte add GemeindeNr char(30) NULL", nullptr, "+ Tabelle Städte Feld GemeindeNr einfügen", false, "Staedte"},
    {Form::Set, "Städte SET GemeindeNr = '' WHERE GemeindeNr IS NULL", nullptr, "+ Tabelle Städte Feld GemeindeNr NULL Werte auf Default setzen", true, "Staedte"},
    {Form::Widen, "Betriebsdaten ", " Schutzzone char(50)", "+ Tabelle Betriebsdaten Feld Schutzzone erweitern auf 50 Zeichen", true, "Betriebsdaten"},
    {Form::Widen, "Betriebsdaten ", " Wirtschaftszweig char(50)", "+ Tabelle Betriebsdaten Feld Wirtschaftszweig erweitern auf 50 Zeichen", true, "Betriebsdaten"},
    {Form::Widen, "Strassen ", " StrName char(50)", "+ Tabelle Strassen Feld StrName erweitern auf 50 Zeichen", true, "Strassen"},
    {Form::Modul, nullptr, nullptr, nullptr, true, "Zustaendig"},
    {Form::Add, "LagerBKammern add Nennvolumen char(10) NULL", nullptr, "+ Tabelle LagerBKammern Feld Nennvolumen char(10) NULL einfügen", false, "LagerBKammern"},
    {Form::Set, "LagerBKammern SET Nennvolumen = Rauminhalt WHERE Nennvolumen IS NULL", nullptr, "+ Tabelle LagerBKammern Feld Nennvolumen NULL Werte auf Rauminhalt setzen", false, "LagerBKammern"},
    {Form::Add, "LagerBKammern add Stufe char(10) NULL", nullptr, "+ Tabelle LagerBKammern Feld Stufe char(10) NULL einfügen", false, "LagerBKammern"},
    {Form::Stufe, nullptr, nullptr, "+ Tabelle LagerBKammern Feld Stufe NULL Werte auf Gefahrenstufen setzen", true, "LagerBKammern"},
    {Form::Add, "Überprüfung add MPrüfungDat char(10) NULL", nullptr, "+ Tabelle Überprüfung Feld MPrüfungDat char(10) NULL einfügen", false, "Ueberpruefung"},
    // The empty date goes in through the dialect's date form (text "Set" with a marker).
    {Form::Set, "Überprüfung SET MPrüfungDat = %LEERDATUM% WHERE MPrüfungDat IS NULL", nullptr, "+ Tabelle Überprüfung Feld MPrüfungDat NULL Werte auf Default setzen", true, "Ueberpruefung"},
    {Form::Modul, nullptr, nullptr, nullptr, true, "JGS"},
    {Form::Modul, nullptr, nullptr, nullptr, false, "JGSStoffe"},
    // The substance list of earlier JGS rows starts empty, as the case window fills it.
    {Form::Set, "JGSAnlagen SET Stoffe = '' WHERE Stoffe IS NULL", nullptr, "+ Tabelle JGSAnlagen Feld Stoffe vorbelegen", false, "JGS"},
}};

// Indexes later versions create with their tables, added to databases made before them. They
// only speed up look-ups, so the update adds them without a line or a count of its own.
struct Nachindex {
    const char* modul;
    const char* tabelle;
    const char* name;
    const char* spalten;
};
constexpr Nachindex Nachindexe[] = {
    {"LagerBKammern", "LagerBKammern", "LagerBKammernI1", "(AZ,NR,MediumNr,MedienNr)"},
    {"Betriebsdaten", "Betriebsdaten", "BetriebsdatenI2", "(AZ,NR,Name,LagerOrt,LagerStr,LagerHNr)"},
    {"Ueberpruefung", "Überprüfung", "ÜberprüfungI1", "(AZ,NR,Anlageart,MedienNr)"},
    {"Ueberpruefung", "Überprüfung", "ÜberprüfungI4", "(PrüfungDat,AZ,NR,Anlageart)"},
};

struct Lauf {
    int tabellen = 0;
    int fehler = 0;
};

QString praefix() { return Datenbank::DB_Praefix.trimmed(); }

// A failed action: the error collected (not shown), the update's own count, its "DBAction"
// line, and the step's line then begins with "- ".
void fehlgeschlagen(Lauf& lauf, QString& zeile)
{
    using namespace Module1;
    DB_Fehler_melden(0);
    ++lauf.fehler;
    Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(lauf.fehler) + QStringLiteral(": ") + DB_Fehlertext);
    if (zeile.startsWith(QLatin1Char('+'))) zeile = QStringLiteral("- ") + zeile.mid(2, 200);
}

// On the embedded database a fixed-length column compares without its trailing blanks, as
// CHAR does on the servers.
QString spaltentyp_dialekt(const QString& text)
{
    if (!Datenbank::Eingebettet()) return text;
    static const QRegularExpression zeichen(QStringLiteral("char\\((\\d+)\\)"), QRegularExpression::CaseInsensitiveOption);
    QString s = text;
    const auto m = zeichen.match(s);
    if (m.hasMatch()) s.replace(m.capturedStart(), m.capturedLength(), Datenbank::Typ_Text(m.captured(1).toInt()));
    return s;
}

// A stored nominal volume: the form with a decimal point first, as the database writes a
// number into a text column, then the German form the tank page shows.
std::optional<double> volumen_lesen(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    QLocale punkt = QLocale::c();
    punkt.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = punkt.toDouble(t, &ok);
    if (ok && std::isfinite(v)) return v;
    return Module1::Zahl_lesen(t);
}

// The hazard level from the volume in hundredths of a cubic metre and the class.
QString stufe(long long c, const QString& wgk)
{
    const int k = wgk == QLatin1String("1") ? 1 : wgk == QLatin1String("2") ? 2 : wgk == QLatin1String("3") ? 3 : 0;
    if (c <= 22) return QStringLiteral("A");
    if (c <= 100) return k == 3 ? QStringLiteral("B") : QStringLiteral("A");
    if (c <= 1000) return k == 1 ? QStringLiteral("A") : k == 2 ? QStringLiteral("B") : QStringLiteral("C");
    if (c <= 10000) return k == 1 ? QStringLiteral("A") : k == 2 ? QStringLiteral("C") : QStringLiteral("D");
    if (c <= 100000) return k == 1 ? QStringLiteral("B") : QStringLiteral("D");
    return k == 1 ? QStringLiteral("C") : QStringLiteral("D");
}

// Gives each chamber without a level, with a positive nominal volume and a class from "1" on
// its level. A volume that is no number leaves only its own chamber without a level.
bool gefahrenstufen_setzen()
{
    using namespace Datenbank;
    Transaktion transaktion;
    if (!transaktion.bereit()) return false;
    SQL_Text = QStringLiteral("SELECT DISTINCT Nennvolumen, WGK FROM ") + praefix()
               + QStringLiteral("LagerBKammern WHERE WGK >= '1' AND Stufe IS NULL AND Nennvolumen IS NOT NULL");
    Ergebnismenge rs;
    if (!rs.oeffnen()) return false;
    QMap<QPair<QString, QString>, QStringList> gruppen;   // (level, class as stored) -> volumes as stored
    for (; !rs.ende(); rs.weiter()) {
        const QString volumen = rs.wert(0).toString();
        const QString wgk = rs.text(1);
        const auto v = volumen_lesen(volumen);
        if (!v) continue;
        const long long c = std::llround(*v * 100.0 + std::copysign(1e-7, *v));
        if (c <= 0) continue;
        gruppen[{stufe(c, wgk.trimmed()), wgk}] << volumen;
    }
    if (rs.fehler().isValid()) return false;
    rs.schliessen();
    constexpr int Block = 200;
    for (auto it = gruppen.cbegin(); it != gruppen.cend(); ++it) {
        const QStringList& volumina = it.value();
        for (qsizetype i = 0; i < volumina.size(); i += Block) {
            QStringList liste;
            for (qsizetype j = i; j < std::min(i + Block, volumina.size()); ++j) liste << Literal_Text(volumina.at(j));
            SQL_Text = QStringLiteral("Update ") + praefix() + QStringLiteral("LagerBKammern SET Stufe = ") + Literal_Text(it.key().first)
                       + QStringLiteral(" WHERE Stufe IS NULL AND WGK = ") + Literal_Text(it.key().second)
                       + QStringLiteral(" AND Nennvolumen IN (") + liste.join(QLatin1Char(',')) + QLatin1Char(')');
            if (!SQL_ausfuehren()) return false;
        }
    }
    return transaktion.bestaetigen();
}

// An index or table of the embedded database's schema by name (art "index" or "table").
bool im_schema(const char* art, const QString& name)
{
    using namespace Datenbank;
    if (!Eingebettet()) return false;
    QSqlQuery q(Verbindung());
    q.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = ? AND name = ?"));
    q.addBindValue(QString::fromLatin1(art));
    q.addBindValue(name);
    return q.exec() && q.next();
}

// On the embedded database, which knows no "if not exists" for a column, a step whose column
// or table is there already (a second run, or a database made by this version) is done.
bool schon_erledigt(const Schritt& s)
{
    if (!Datenbank::Eingebettet()) return false;
    const QStringList teile = QString::fromUtf8(s.text ? s.text : "").split(QLatin1Char(' '), Qt::SkipEmptyParts);
    switch (s.form) {
    case Form::Add:
        return teile.size() >= 3 && Datenbank::Verbindung().record(praefix() + teile[0]).contains(teile[2]);
    case Form::Drop: return !teile.isEmpty() && !im_schema("table", praefix() + teile[0]);
    default: return false;
    }
}

void indexe_nachtragen()
{
    using namespace Datenbank;
    for (const Nachindex& i : Nachindexe) {
        if (!Verwaltung::Modul_vorhanden(QString::fromUtf8(i.modul)) || im_schema("index", QString::fromUtf8(i.name))) continue;
        // On a server an index that is there already makes the statement fail, which is fine.
        SQL_Text = QStringLiteral("CREATE INDEX ") + QString::fromUtf8(i.name) + QStringLiteral(" ON ") + praefix() + QString::fromUtf8(i.tabelle)
                   + QString::fromUtf8(i.spalten);
        SQL_versuchen();
    }
}

bool tabelle_leer(const QString& tabelle)
{
    using namespace Datenbank;
    SQL_Text = QStringLiteral("SELECT COUNT(*) FROM ") + praefix() + tabelle;
    Ergebnismenge rs;
    if (!rs.oeffnen()) {
        Module1::DB_Fehler_verwerfen();   // the table's own creation has reported what is wrong
        return false;
    }
    return !rs.ende() && Anzahl_lesen(rs.wert(0)) == 0;
}

// A table-creating module step. Default rows are written only into a table that has none,
// so rows the users have edited since survive a second run.
void modul_schritt(int nummer)
{
    const auto& erstellen = Verwaltung::Reihenfolge(Auftrag::Update_Erstellen)[static_cast<size_t>(nummer - 1)];
    const auto& vorgaben = Verwaltung::Reihenfolge(Auftrag::Update_Standardsaetze)[static_cast<size_t>(nummer - 1)];
    const bool da = Datenbank::Eingebettet() && !erstellen.tabelle.isEmpty() && im_schema("table", praefix() + erstellen.tabelle);
    if (erstellen.schritt && !da) erstellen.schritt();
    if (vorgaben.schritt && tabelle_leer(vorgaben.tabelle)) vorgaben.schritt();
}

bool schritt_vorhanden(int nummer, const Schritt& s)
{
    if (s.form == Form::Modul) {
        const auto& e = Verwaltung::Reihenfolge(Auftrag::Update_Erstellen)[static_cast<size_t>(nummer - 1)];
        const auto& v = Verwaltung::Reihenfolge(Auftrag::Update_Standardsaetze)[static_cast<size_t>(nummer - 1)];
        return e.schritt || v.schritt;
    }
    return Verwaltung::Modul_vorhanden(QString::fromUtf8(s.modul));
}

void schritt_ausfuehren(Lauf& lauf, int nummer, const Schritt& s)
{
    using namespace Datenbank;
    if (s.form == Form::Modul) {
        modul_schritt(nummer);
        return;
    }
    QString zeile = QString::fromUtf8(s.zeile);
    bool ok = true;
    if (schon_erledigt(s)) {
        Module1::Protokoll_Zeile = zeile;
        Module1::Protokoll_schreiben(2, zeile);
        return;
    }
    switch (s.form) {
    case Form::Add:
        SQL_Text = QStringLiteral("Alter TABLE ") + praefix() + spaltentyp_dialekt(QString::fromUtf8(s.text));
        ok = SQL_ausfuehren();
        break;
    case Form::Set: {
        QString text = QString::fromUtf8(s.text);
        text.replace(QStringLiteral("%LEERDATUM%"), Literal_Datum(QStringLiteral("01.01.1900")));
        SQL_Text = QStringLiteral("Update ") + praefix() + text;
        ok = SQL_ausfuehren();
        break;
    }
    case Form::Widen:
        // The embedded database keeps any length in a text column: nothing to change there.
        if (Spalte_aendern_moeglich()) {
            SQL_Text = QStringLiteral("Alter TABLE ") + praefix() + QString::fromUtf8(s.text) + SQL_Spalte_aendern.text()
                       + QString::fromUtf8(s.spalte);
            ok = SQL_ausfuehren();
        }
        break;
    case Form::Drop:
        SQL_Text = QStringLiteral("DROP TABLE ") + praefix() + QString::fromUtf8(s.text);
        ok = SQL_ausfuehren();
        break;
    case Form::Stufe: ok = gefahrenstufen_setzen(); break;
    case Form::Modul: break;
    }
    if (!ok) fehlgeschlagen(lauf, zeile);
    Module1::Protokoll_Zeile = zeile;
    Module1::Protokoll_schreiben(2, zeile);
}

} // namespace

namespace Datenbank {

// Runs on every database type, the embedded one included: it is the register's own database,
// and only this update gives it the later tables and columns.
void Datenbank_updaten()
{
    const Module1::Lauf verarbeitung(QStringLiteral("Veltrana DB Update"), nullptr);
    if (verarbeitung.abgelehnt()) return;
    Lauf lauf;
    {
        Sanduhr sanduhr;
        Module1::Protokoll_schreiben(1, QStringLiteral("Veltrana Datenbank Update"));
        Protokoll_anhaengen(Ueberschrift(QStringLiteral("DB Tabellen updaten")));
        lauf.tabellen = 1;
        for (int i = 0; i < static_cast<int>(Schritte.size()); ++i) {
            const Schritt& s = Schritte[static_cast<size_t>(i)];
            // A step on a table of a module the program does not hold yet does nothing.
            if (!schritt_vorhanden(i + 1, s)) continue;
            schritt_ausfuehren(lauf, i + 1, s);
            if (s.gezaehlt) ++lauf.tabellen;
        }
        indexe_nachtragen();
    }
    using namespace Module1;
    Meldung_Text = QString::number(lauf.tabellen) + QStringLiteral(" DB Tabellen upgedatet ! ") + QLatin1Char('\r');
    Meldung_Titel = QStringLiteral("Veltrana DB Update");
    Meldung_Stil = lauf.fehler == 0 ? 64 : 16;
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel);
    Protokoll_anhaengen({QString(), Striche(62), Meldung_Text, Striche(62)});
    // Connected anew to the same register, on the one road that makes the connection.
    Registerwechsel wieder;
    wieder.optionen = false;
    Register_wechseln(wieder);
}

} // namespace Datenbank

namespace Verwaltung {

// A new embedded database gets at once the columns later versions add through the schema
// update (Städte.GemeindeNr among them), each with the defaults its update writes, in the
// transaction of its create steps: the new file has the complete schema.
void Spalten_nachtragen()
{
    if (!Datenbank::Eingebettet()) return;
    Lauf lauf;
    for (size_t i = 0; i < Schritte.size(); ++i) {
        const auto& s = Schritte[i];
        if (s.form != Form::Add || !schritt_vorhanden(static_cast<int>(i) + 1, s) || schon_erledigt(s)) continue;
        schritt_ausfuehren(lauf, static_cast<int>(i) + 1, s);
        for (size_t j = i + 1; j < Schritte.size() && Schritte[j].form == Form::Set && qstrcmp(Schritte[j].modul, s.modul) == 0; ++j)
            schritt_ausfuehren(lauf, static_cast<int>(j) + 1, Schritte[j]);
    }
    Module1::Fehler_zaehlen(lauf.fehler);
}

} // namespace Verwaltung
