// The connection to the working database and to the earlier system's file, and the dialect.
#include "database/Datenbank.h"
#include "database/Anzahl.h"
#include "database/Verbindung.h"
#include "database/Seitenspeicher.h"
#include "database/SqliteFunktionen.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#include <sqlite3.h>

namespace Datenbank {

namespace {

const QString Verbindungsname = QStringLiteral("Veltrana");
// The connection Verbindung() gives: the working one, or an Eigene_Verbindung's while it lives.
const QString eigener_name = QStringLiteral("Veltrana-Eigene");
QString aktiver_name = Verbindungsname;
// The connection that tries a file before the program connects to it.
const QString probename = QStringLiteral("Veltrana-Probe");
const QString Meldungstitel = QStringLiteral("Lagerbehälter");

void verbindung_entfernen()
{
    Ergebnismenge::alle_schliessen();
    if (!QSqlDatabase::contains(Verbindungsname)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(Verbindungsname, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(Verbindungsname);
}

// An ODBC attribute value; one that would end or extend the string goes in braces.
QString odbc_wert(const QString& w)
{
    const bool klammern = w.contains(QLatin1Char(';')) || w.contains(QLatin1Char('{')) || w.contains(QLatin1Char('}'))
                          || w.startsWith(QLatin1Char(' ')) || w.endsWith(QLatin1Char(' '));
    if (!klammern) return w;
    QString s = w;
    s.replace(QStringLiteral("}"), QStringLiteral("}}"));
    return QLatin1Char('{') + s + QLatin1Char('}');
}

bool vertraut()
{
    return Module1::DB_DSN.isEmpty() || Module1::Trusted_Modus;
}

void dialekt_setzen()
{
    switch (Module1::DB_Typ) {
    case 0:
    case 1:
        SQL_Verkettung = "+";
        SQL_Konvertierung = "CONVERT(CHAR(10),";
        SQL_Typ_Datum = "DATETIME";
        SQL_Laenge = "LEN";
        SQL_Typ_Memo = "NTEXT";
        SQL_Spalte_aendern = " ALTER COLUMN ";
        DB_Praefix.clear();
        SQL_Text = QStringLiteral("SET Language German");
        SQL_versuchen();
        break;
    case 2:
        SQL_Verkettung = "||";
        SQL_Konvertierung = "(";
        SQL_Typ_Datum = "DATE";
        SQL_Laenge = "LENGTH";
        SQL_Typ_Memo = "CLOB";
        SQL_Spalte_aendern = " MODIFY ";
        SQL_Text = QStringLiteral("ALTER SESSION SET NLS_LANGUAGE = GERMAN");
        SQL_versuchen();
        SQL_Text = QStringLiteral("ALTER SESSION SET NLS_DATE_FORMAT = 'dd.mm.yyyy'");
        SQL_versuchen();
        DB_Praefix = Module1::DB_Schema.trimmed() + QLatin1Char('.');
        break;
    case 3:
        // The embedded database: dates are ISO text, so a text column; numbers become text
        // inside a concatenation by themselves; a column type is never changed.
        SQL_Verkettung = "||";
        SQL_Konvertierung = "(";
        SQL_Typ_Datum = "TEXT";
        SQL_Laenge = "LENGTH";
        SQL_Typ_Memo = "TEXT";
        SQL_Spalte_aendern = "";
        DB_Praefix.clear();
        break;
    default:
        break;
    }
}

// Why the embedded database could not be opened, in the clerk's words: short for the message that
// meets the missing connection, with the path for the protocol; the driver's own text follows.
void grund_merken(const QString& grund)
{
    DB_Verbindungsfehler = grund;
    Module1::Fehler_merken(grund + QStringLiteral(" (") + Module1::DB_Name + QLatin1Char(')'));
}

// SQLite's pages come from one region that is handed out in large pages as it fills: page by
// page from the heap, a job that reads or writes a large table waited mostly for the system to
// hand out each page. The region is only reserved: SQLite's own page-cache buffer would thread
// its free list through every slot as it starts, and so make the whole region resident before
// a clerk opens anything. Here a slot is touched when SQLite first asks for it, freed slots are
// reused, and the program at rest pays only for the pages it used. Everything else SQLite
// allocates, and pages beyond the region, come from the heap as before.
class Seitenbereich {
public:
    bool einrichten()
    {
        int kopf = 0;
        if (sqlite3_config(SQLITE_CONFIG_PCACHE_HDRSZ, &kopf) != SQLITE_OK) return false;
        // The cache of Sqlite_Einstellungen in pages of 4 KB, and room for a second connection's few.
        platz_ = (4096 + static_cast<size_t>(kopf) + 15) / 16 * 16;
        plaetze_ = 16384 + 2048;
        // Not written here: the system backs the region as its slots are first used.
        anfang_ = static_cast<char*>(std::malloc(platz_ * plaetze_));
        if (!anfang_) return false;
        // Free slots are listed here, outside the region, so that a slot's memory may be given
        // back while it is free; reserved whole, the list never grows while SQLite frees.
        frei_.reserve(plaetze_);
        ende_ = anfang_ + platz_ * plaetze_;
        Plattform::Grosse_Seiten(anfang_, platz_ * plaetze_);
        static const sqlite3_mem_methods methoden = {&Seitenbereich::anfordern, &Seitenbereich::freigeben, &Seitenbereich::aendern,
                                                     &Seitenbereich::groesse,  &Seitenbereich::runden,     &Seitenbereich::start,
                                                     &Seitenbereich::schluss,  nullptr};
        // No buffer of SQLite's own and no first bulk per connection: every page comes through here.
        if (sqlite3_config(SQLITE_CONFIG_PAGECACHE, nullptr, 0, 0) != SQLITE_OK || sqlite3_config(SQLITE_CONFIG_MALLOC, &methoden) != SQLITE_OK) {
            std::free(anfang_);
            anfang_ = ende_ = nullptr;
            plaetze_ = 0;
            return false;
        }
        return true;
    }

    // Lives as long as SQLite may call it, to the end of the process.
    static Seitenbereich& bereich()
    {
        static auto* b = new Seitenbereich;
        return *b;
    }

    // Gives the system back the memory of the free slots: every system page that only free
    // slots cover. The free slots at the used end become unused again, and the others are
    // handed out lowest first, so that the next job fills the fewest pages. The bytes given back.
    size_t zurueckgeben()
    {
        std::lock_guard<std::mutex> sperre(sperre_);
        if (!anfang_ || frei_.empty()) return 0;
        const size_t hoch = benutzt_;
        std::vector<bool> frei(hoch, false);
        for (const uint32_t nr : frei_) frei[nr] = true;
        while (benutzt_ > 0 && frei[benutzt_ - 1]) --benutzt_;
        frei_.clear();
        for (size_t nr = benutzt_; nr-- > 0;)
            if (frei[nr]) frei_.push_back(static_cast<uint32_t>(nr));
        const auto seite = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto basis = reinterpret_cast<uintptr_t>(anfang_);
        const uintptr_t erste = (basis + seite - 1) & ~(seite - 1);
        const uintptr_t ende = (basis + platz_ * hoch) & ~(seite - 1);
        // A page is given back when each slot it touches is free or beyond the used end.
        const auto nur_frei = [&](uintptr_t s) {
            for (size_t nr = (s - basis) / platz_, bis = (s + seite - 1 - basis) / platz_; nr <= bis && nr < benutzt_; ++nr)
                if (!frei[nr]) return false;
            return true;
        };
        size_t zurueck = 0;
        for (uintptr_t s = erste; s < ende;) {
            if (!nur_frei(s)) {
                s += seite;
                continue;
            }
            uintptr_t e = s + seite;
            while (e < ende && nur_frei(e)) e += seite;
            if (madvise(reinterpret_cast<void*>(s), e - s, MADV_DONTNEED) == 0) zurueck += e - s;
            s = e;
        }
        return zurueck;
    }

private:
    // A heap block carries its size before it, as SQLite must be able to ask for it.
    static constexpr size_t Kopf = 16;

    bool im_bereich(const void* p) const { return p >= anfang_ && p < ende_; }
    // A request of a page's size: at least a page's data, at most a slot.
    bool seitengross(size_t n) const { return n >= 4096 && n <= platz_; }

    void* platz_nehmen()
    {
        std::lock_guard<std::mutex> sperre(sperre_);
        if (!frei_.empty()) {
            void* p = anfang_ + platz_ * frei_.back();
            frei_.pop_back();
            return p;
        }
        if (benutzt_ == plaetze_) return nullptr;
        return anfang_ + platz_ * benutzt_++;
    }
    void platz_geben(void* p)
    {
        const auto nr = static_cast<uint32_t>((static_cast<char*>(p) - anfang_) / platz_);
        std::lock_guard<std::mutex> sperre(sperre_);
        frei_.push_back(nr);
    }
    static void* vom_heap(size_t n)
    {
        auto* p = static_cast<char*>(std::malloc(n + Kopf));
        if (!p) return nullptr;
        *reinterpret_cast<size_t*>(p) = n;
        return p + Kopf;
    }

    static void* anfordern(int n)
    {
        if (n <= 0) return nullptr;
        if (bereich().seitengross(static_cast<size_t>(n)))
            if (void* p = bereich().platz_nehmen()) return p;
        return vom_heap(static_cast<size_t>(n));
    }
    static void freigeben(void* p)
    {
        if (!p) return;
        if (bereich().im_bereich(p)) bereich().platz_geben(p);
        else std::free(static_cast<char*>(p) - Kopf);
    }
    static int groesse(void* p)
    {
        if (!p) return 0;
        if (bereich().im_bereich(p)) return static_cast<int>(bereich().platz_);
        return static_cast<int>(*reinterpret_cast<size_t*>(static_cast<char*>(p) - Kopf));
    }
    static void* aendern(void* p, int n)
    {
        if (!p) return anfordern(n);
        if (n <= 0) {
            freigeben(p);
            return nullptr;
        }
        const int alt = groesse(p);
        if (bereich().im_bereich(p) && n <= alt) return p;
        if (!bereich().im_bereich(p)) {
            auto* neu = static_cast<char*>(std::realloc(static_cast<char*>(p) - Kopf, static_cast<size_t>(n) + Kopf));
            if (!neu) return nullptr;
            *reinterpret_cast<size_t*>(neu) = static_cast<size_t>(n);
            return neu + Kopf;
        }
        void* neu = anfordern(n);
        if (!neu) return nullptr;
        std::memcpy(neu, p, static_cast<size_t>(std::min(alt, n)));
        freigeben(p);
        return neu;
    }
    static int runden(int n) { return (n + 7) & ~7; }
    static int start(void*) { return SQLITE_OK; }
    static void schluss(void*) {}

    char* anfang_ = nullptr;
    char* ende_ = nullptr;
    size_t platz_ = 0, plaetze_ = 0, benutzt_ = 0;
    std::vector<uint32_t> frei_;
    std::mutex sperre_;
};

// Set once, before SQLite starts.
void seitenspeicher_einrichten()
{
    static const bool eingerichtet = Seitenspeicher_Bereich && Seitenbereich::bereich().einrichten();
    Q_UNUSED(eingerichtet);
}

} // namespace

size_t Seitenspeicher_zurueckgeben() { return Seitenbereich::bereich().zurueckgeben(); }

namespace {

// Opens the embedded database file under a connection name and reads its catalogue: the number
// of its tables and other objects, or nullopt with the reason in the clerk's words (and the
// driver's error where the catalogue could not be read). A missing file is made only where anlegen.
std::optional<qint64> sqlite_katalog_oeffnen(QSqlDatabase& db, const QString& verbindung, const QString& pfad, bool anlegen, QString& grund,
                                             QSqlError& fehler)
{
    seitenspeicher_einrichten();
    const QFileInfo info(pfad);
    if (info.isDir()) {
        grund = QStringLiteral("Der Datenbankpfad ist ein Ordner.");
        return std::nullopt;
    }
    if (!info.exists() && !anlegen) {
        grund = QStringLiteral("Die Datenbankdatei ist nicht vorhanden.");
        return std::nullopt;
    }
    if (!info.exists()) {
        if (const QString g = DB_Datei_nicht_anlegbar(pfad); !g.isEmpty()) {
            grund = g;
            return std::nullopt;
        }
        // Made here first, so that the file holding operators' personal data is the owner's only;
        // SQLite gives its journal the same mode.
        QFile neu(pfad);
        if (!neu.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
            grund = QStringLiteral("Die Datenbankdatei kann nicht angelegt werden: ") + neu.errorString();
            return std::nullopt;
        }
    }
    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), verbindung);
    db.setDatabaseName(pfad);
    // A second clerk writing at the same moment is waited for this long before a statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(Schreibsperre_warten_ms));
    if (!db.open()) {
        grund = QStringLiteral("Die Datenbankdatei kann nicht geöffnet werden.");
        return std::nullopt;
    }
    // SQLite opens any file lazily; reading the catalogue tells a database from another file,
    // and rolls back what a program killed inside its commit left in the journal.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master")) || !probe.next()) {
        fehler = probe.lastError();
        grund = fehler.nativeErrorCode() == QLatin1String("26") ? QStringLiteral("Die Datei ist keine Datenbank.")
                                                                 : QStringLiteral("Die Datenbankdatei kann nicht gelesen werden.");
        return std::nullopt;
    }
    return Anzahl_lesen(probe.value(0)).value_or(1);
}

QString ordner_gesperrt(const QString& ordner)
{
    return QStringLiteral("In den Ordner ") + QDir::toNativeSeparators(ordner) + QStringLiteral(" darf nicht geschrieben werden.");
}

// Tries on the open connection what making the tables needs, and takes it back: the write lock,
// then a table, whose page goes into the journal beside the file. Nothing in the file changes.
// Empty when both went; else why not, for the clerk, the driver's text in brackets.
QString schreiben_probieren(const QSqlDatabase& db, const QString& pfad)
{
    const QVariant h = db.driver() ? db.driver()->handle() : QVariant();
    sqlite3* handle = h.isValid() ? *static_cast<sqlite3* const*>(h.constData()) : nullptr;
    if (!handle) return QStringLiteral("Die Datei kann nicht beschrieben werden.");
    int rc = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(handle, "CREATE TABLE Veltrana_Schreibprobe (x)", nullptr, nullptr, nullptr);
    const int code = sqlite3_extended_errcode(handle);
    const QString text = QString::fromUtf8(sqlite3_errmsg(handle));
    if (!sqlite3_get_autocommit(handle)) sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    QString grund;
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: grund = QStringLiteral("Die Datei ist von einem anderen Programm zum Schreiben gesperrt."); break;
    // The journal cannot be made beside the file.
    case SQLITE_CANTOPEN: grund = ordner_gesperrt(QFileInfo(pfad).absolutePath()); break;
    case SQLITE_READONLY:
        grund = code == SQLITE_READONLY_DIRECTORY ? ordner_gesperrt(QFileInfo(pfad).absolutePath()) : QStringLiteral("Die Datei ist schreibgeschützt.");
        break;
    default: grund = QStringLiteral("Die Datei kann nicht beschrieben werden."); break;
    }
    return grund + QStringLiteral(" (") + text + QLatin1Char(')');
}

// Opens the embedded file pfad as the connection verbindung, with the register's functions and
// settings: the number of tables it holds, or none (grund and fehler say why, where they can).
std::optional<qint64> sqlite_einrichten(QSqlDatabase& db, const QString& verbindung, const QString& pfad, bool anlegen, QString& grund,
                                        QSqlError& fehler)
{
    const auto anzahl = sqlite_katalog_oeffnen(db, verbindung, pfad, anlegen, grund, fehler);
    if (!anzahl || !Sqlite_Funktionen_registrieren(db)) return std::nullopt;
    // A page cache that holds a register of 100,000 cases and memory-mapped reads; the journal
    // stays the rollback journal, as the file may sit on a network share.
    QSqlQuery einstellung(db);
    for (const char* e : Sqlite_Einstellungen) einstellung.exec(QString::fromLatin1(e));
    return anzahl;
}

bool sqlite_oeffnen(QSqlDatabase& db, bool anlegen)
{
    QString grund;
    QSqlError fehler;
    const auto anzahl = sqlite_einrichten(db, Verbindungsname, Module1::DB_Name, anlegen, grund, fehler);
    if (!anzahl) {
        grund_merken(grund);
        if (fehler.isValid()) Module1::DB_Fehler_merken(fehler);
        return false;
    }
    // A database without any table is a new one, whatever its size: an empty file made by hand,
    // or a first start killed inside its commit, whose tables the rollback has just taken away.
    DB_neu_angelegt = *anzahl == 0;
    return true;
}

void haupt_verbinden(bool anlegen)
{
    using namespace Module1;
    DB_verbunden = false;
    DB_neu_angelegt = false;
    DB_Verbindungsfehler.clear();
    if (DB_Name.trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("DB-Name nicht vorhanden !"), 64, Meldungstitel);
        return;
    }
    const QString erste_Form = QStringLiteral("ODBC;DATABASE=") + DB_Name + QStringLiteral(";SERVER=") + DB_Server
                               + QStringLiteral(";UID=") + DB_Benutzer + QStringLiteral(";PWD=") + DB_Passwort
                               + QStringLiteral(";DSN=") + DB_DSN;
    if (DB_Typ < 3) {
        DB_Verbindungstext = vertraut() ? QStringLiteral("Driver={SQL Server};Server=") + DB_Server + QStringLiteral(";Database=")
                                              + DB_Name + QStringLiteral(";Trusted_Connection=yes")
                                        : erste_Form;
    } else if (DB_Typ == 3) {
        DB_Verbindungstext = erste_Form;
    } else {
        DB_Verbindungsfehler = QStringLiteral("Der Datenbanktyp ") + QString::number(DB_Typ) + QStringLiteral(" ist unbekannt.");
        return;
    }

    verbindung_entfernen();
    bool offen = false;
    {
        QSqlDatabase db;
        if (DB_Typ < 3) {
            db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), Verbindungsname);
            db.setDatabaseName(Odbc_Verbindungstext());
            db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
            offen = db.open();
        } else {
            offen = sqlite_oeffnen(db, anlegen);
        }
        if (!offen && db.lastError().isValid()) {
            DB_Fehler_merken(db.lastError());
            if (DB_Verbindungsfehler.isEmpty()) DB_Verbindungsfehler = db.lastError().text();
        }
    }
    if (!offen) {
        // No message here: the menus and the database options window show the missing connection.
        DB_Fehler_melden(0);
        verbindung_entfernen();
        return;
    }
    DB_verbunden = true;
    dialekt_setzen();
}

void alt_verbinden()
{
    DB2_verbunden = false;
    if (Module1::DB2_Datei.trimmed().isEmpty()) {
        Module1::Meldung_anzeigen(QStringLiteral("ACCESS-DB-Name nicht vorhanden !"), 64, Meldungstitel);
        return;
    }
    Recordset_Alt.schliessen();
    {
        const auto probe = Zeilenquelle_oeffnen(Module1::DB2_Datei);
        if (probe->fehler().isValid()) {
            Module1::DB_Fehler_merken(probe->fehler());
            Module1::DB_Fehler_melden(0);
            return;
        }
    }
    Recordset_Alt.datei_setzen(Module1::DB2_Datei);
    DB2_verbunden = true;
    dialekt_setzen();
}

} // namespace

void Werte_zuruecksetzen()
{
    Recordset_Haupt.schliessen();
    Recordset_Neben.schliessen();
    Recordset_Alt.datei_setzen(QString());
    DB_verbunden = false;
    DB2_verbunden = false;
    DB_neu_angelegt = false;
    DB_Verbindungsfehler.clear();
    DB_Verbindungstext.clear();
    Schreibsperre_warten_ms = 10000;
    SQL_Text.clear();
    SQL_Verkettung = FixText<2>();
    SQL_Konvertierung = FixText<17>();
    SQL_Typ_Datum = FixText<9>();
    SQL_Laenge = FixText<7>();
    SQL_Typ_Memo = FixText<5>();
    SQL_Spalte_aendern = FixText<14>();
    DB_Praefix.clear();
    Zeilen_Zaehler = 0;
    Daten_Ende = 0;
    Zeilen_Anzahl = 0;
    Import_Zeile.clear();
    Import_Feldanfang = 0;
    Import_Trennerpos = 0;
    SB_Version = 0;
    Tabellen_Zaehler = 0;
}

QString Register_gehalten()
{
    QStringList gehalten;
    for (const QString& name : {Verbindungsname, probename}) {
        if (!QSqlDatabase::contains(name)) continue;
        const QSqlDatabase db = QSqlDatabase::database(name, false);
        if (!db.isOpen() || !db.driver()) continue;
        const QVariant h = db.driver()->handle();
        if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) continue;
        sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
        if (!handle) continue;
        if (sqlite3_get_autocommit(handle) == 0) gehalten << name + QStringLiteral(": offene Transaktion");
        for (sqlite3_stmt* s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s))
            if (sqlite3_stmt_busy(s)) gehalten << name + QStringLiteral(": ") + QString::fromUtf8(sqlite3_sql(s));
    }
    return gehalten.join(QLatin1Char('\n'));
}

namespace {
// The message service asks this before a message waits for the clerk.
const bool halter_gesetzt = (Module1::Halter_setzen(&Register_gehalten), true);
} // namespace

void DB_verbinden(int16_t modus)
{
    // The first start's road: a missing embedded database file becomes a new database.
    if (modus == 1) haupt_verbinden(true);
    else if (modus == 2) alt_verbinden();
}

void DB_trennen()
{
    verbindung_entfernen();
    Recordset_Alt.datei_setzen(QString());
    DB_verbunden = false;
    DB2_verbunden = false;
    Module1::Meldungen_nachholen();
}

void DB_verbinden_vorhanden() { haupt_verbinden(false); }

Dateiprobe Datei_probieren(const QString& pfad)
{
    Dateiprobe p;
    {
        QSqlDatabase db;
        QSqlError fehler;
        const auto anzahl = sqlite_katalog_oeffnen(db, probename, pfad, false, p.grund, fehler);
        if (anzahl) {
            p.offen = true;
            p.ohne_Tabellen = *anzahl == 0;
            p.tabellen = db.tables();
        } else if (fehler.isValid() || db.lastError().isValid()) {
            const QString text = (fehler.isValid() ? fehler : db.lastError()).text().trimmed();
            if (!text.isEmpty()) p.grund += QStringLiteral(" (") + text + QLatin1Char(')');
        }
        db.close();
    }
    if (QSqlDatabase::contains(probename)) QSqlDatabase::removeDatabase(probename);
    return p;
}

QString Datei_beschreibbar(const QString& pfad)
{
    static const QString probename = QStringLiteral("Veltrana-Schreibprobe");
    QString grund;
    {
        QSqlDatabase db;
        QSqlError fehler;
        // It waits for another program's lock as the working connection would.
        if (sqlite_katalog_oeffnen(db, probename, pfad, false, grund, fehler))
            grund = Sqlite_Funktionen_registrieren(db) ? schreiben_probieren(db, pfad) : QStringLiteral("Die Datei kann nicht beschrieben werden.");
        else if (fehler.isValid()) grund += QStringLiteral(" (") + fehler.text().trimmed() + QLatin1Char(')');
        db.close();
    }
    if (QSqlDatabase::contains(probename)) QSqlDatabase::removeDatabase(probename);
    return grund;
}

QString Verbindung_beschreibbar() { return schreiben_probieren(Verbindung(), Module1::DB_Name); }

QString DB_nicht_vorhanden(const QString& name, int16_t typ)
{
    // A server database is not looked for here: its connection says what is wrong. A blank
    // name is the connection's own message.
    if (typ != 3 || name.trimmed().isEmpty()) return {};
    const QFileInfo info(name);
    const QString pfad = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.exists()) return QStringLiteral("Die Datenbank ") + pfad + QStringLiteral(" ist nicht vorhanden !");
    if (info.isDir()) return QStringLiteral("Der Datenbankpfad ") + pfad + QStringLiteral(" ist ein Ordner !");
    QFile datei(name);
    if (!datei.open(QIODevice::ReadOnly)) return QStringLiteral("Die Datenbank ") + pfad + QStringLiteral(" kann nicht gelesen werden !");
    // An empty file would become a new, empty register at the next start; every database file
    // begins with this header.
    static const QByteArray kopf("SQLite format 3\0", 16);
    if (datei.read(kopf.size()) != kopf) return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist keine Datenbank !");
    return {};
}

QString DB_Datei_nicht_anlegbar(const QString& name)
{
    const QFileInfo info(name);
    const QString pfad = QDir::toNativeSeparators(info.absoluteFilePath());
    if (info.exists()) return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist bereits vorhanden.");
    const QFileInfo ordner(info.absolutePath());
    const QString ordnerpfad = QDir::toNativeSeparators(ordner.absoluteFilePath());
    if (!ordner.exists()) return QStringLiteral("Der Ordner ") + ordnerpfad + QStringLiteral(" ist nicht vorhanden.");
    if (!ordner.isDir()) return QStringLiteral("Der Pfad ") + ordnerpfad + QStringLiteral(" ist kein Ordner.");
    if (!ordner.isWritable()) return ordner_gesperrt(ordner.absoluteFilePath());
    return {};
}

QSqlDatabase Verbindung()
{
    if (!QSqlDatabase::contains(aktiver_name)) return QSqlDatabase();
    return QSqlDatabase::database(aktiver_name, false);
}

QString Odbc_Verbindungstext()
{
    using namespace Module1;
    if (vertraut()) {
        return QStringLiteral("Driver={SQL Server};Server=") + odbc_wert(DB_Server) + QStringLiteral(";Database=")
               + odbc_wert(DB_Name) + QStringLiteral(";Trusted_Connection=yes");
    }
    return QStringLiteral("DATABASE=") + odbc_wert(DB_Name) + QStringLiteral(";SERVER=") + odbc_wert(DB_Server)
           + QStringLiteral(";UID=") + odbc_wert(DB_Benutzer) + QStringLiteral(";PWD=") + odbc_wert(DB_Passwort)
           + QStringLiteral(";DSN=") + odbc_wert(DB_DSN);
}

} // namespace Datenbank

namespace Datenbank {

struct Eigene_Verbindung::Werte {
    int16_t typ;
    QString name, praefix;
    bool verbunden, neu;
    FixText<2> verkettung;
    FixText<17> konvertierung;
    FixText<9> typ_datum;
    FixText<7> laenge;
    FixText<5> typ_memo;
    FixText<14> spalte_aendern;
};

Eigene_Verbindung::Eigene_Verbindung(const QString& pfad, int16_t typ)
    : werte_(std::make_unique<Werte>(Werte{Module1::DB_Typ, Module1::DB_Name, DB_Praefix, DB_verbunden, DB_neu_angelegt, SQL_Verkettung, SQL_Konvertierung,
                       SQL_Typ_Datum, SQL_Laenge, SQL_Typ_Memo, SQL_Spalte_aendern}))
{
    QSqlDatabase db;
    std::optional<qint64> anzahl;
    if (typ < 3) {
        // A server's database by the run's values but its name.
        Module1::DB_Name = pfad;
        db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), eigener_name);
        db.setDatabaseName(Odbc_Verbindungstext());
        db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=10"));
        if (db.open()) anzahl = 1;
        else grund_ = db.lastError().text().trimmed();
    } else {
        QSqlError fehler;
        anzahl = sqlite_einrichten(db, eigener_name, pfad, false, grund_, fehler);
        if (!anzahl) {
            if (grund_.isEmpty()) grund_ = QStringLiteral("Die Datei kann nicht beschrieben werden.");
            if (fehler.isValid()) grund_ += QStringLiteral(" (") + fehler.text().trimmed() + QLatin1Char(')');
        }
    }
    if (!anzahl) return;
    aktiver_name = eigener_name;
    Module1::DB_Typ = typ;
    Module1::DB_Name = pfad;
    DB_verbunden = true;
    DB_neu_angelegt = *anzahl == 0;
    dialekt_setzen();
    offen_ = true;
}

Eigene_Verbindung::~Eigene_Verbindung()
{
    if (offen_) Ergebnismenge::alle_schliessen();
    aktiver_name = Verbindungsname;
    if (QSqlDatabase::contains(eigener_name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(eigener_name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(eigener_name);
    }
    const Werte& w = *werte_;
    Module1::DB_Typ = w.typ;
    Module1::DB_Name = w.name;
    DB_Praefix = w.praefix;
    DB_verbunden = w.verbunden;
    DB_neu_angelegt = w.neu;
    SQL_Verkettung = w.verkettung;
    SQL_Konvertierung = w.konvertierung;
    SQL_Typ_Datum = w.typ_datum;
    SQL_Laenge = w.laenge;
    SQL_Typ_Memo = w.typ_memo;
    SQL_Spalte_aendern = w.spalte_aendern;
}

QString Eigene_Verbindung::schreibgrund() const { return offen_ ? Schreibgrund() : grund_; }

QString Schreibgrund(const QString& text)
{
    const QSqlDatabase db = Verbindung();
    const QVariant h = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return {};
    sqlite3* handle = *static_cast<sqlite3* const*>(h.constData());
    if (!handle) return {};
    const int code = sqlite3_extended_errcode(handle) & 0xff;
    const int nummer = sqlite3_system_errno(handle);
    // A limit on the file's size makes the engine say "full" as well: the system's own error
    // tells the two apart.
    QString grund;
#ifdef EFBIG
    if (nummer == EFBIG) grund = QStringLiteral("Die Datei darf nicht weiter wachsen: für sie ist kein Platz mehr frei.");
    else
#endif
    if (nummer == ENOSPC || code == SQLITE_FULL) grund = QStringLiteral("Auf dem Datenträger ist nicht genug Platz frei.");
#ifdef EDQUOT
    else if (nummer == EDQUOT) grund = QStringLiteral("Der Speicherplatz des Benutzers auf dem Datenträger ist erschöpft.");
#endif
    else if (code == SQLITE_IOERR) grund = QStringLiteral("Die Datei kann nicht geschrieben werden.");
    else return {};
    const QString eigen = text.trimmed().isEmpty() ? QString::fromUtf8(sqlite3_errmsg(handle)) : text.trimmed();
    return grund + QStringLiteral(" (") + eigen + QLatin1Char(')');
}

} // namespace Datenbank
