// The database options window's ODBC data sources: listing the machine's sources of the
// window's database type, reading a chosen source into the fields, registering a new one.
#include "settings/DBOptionen.h"

#include "frame/Module1.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <array>

namespace {
// Message title shared by the checks and results of Command2_Click; Eingabe_Ok puts it into
// Meldung_Titel.
const QString Titel = QStringLiteral("ODBC - Datenquelle anlegen");
}

// Word by which a driver is recognised as belonging to the window's type. It is in capitals
// because callers search for it in upper-cased driver names. Type 0 counts as SQL Server. An
// unknown type gives an empty text, which callers must rule out first, since every string contains
// the empty one.
QString DBOptionen::Typ_Wort() const
{
    switch (typ_) {
    case 0:
    case 1: return QStringLiteral("SQL SERVER");
    case 2: return QStringLiteral("ORACLE");
    case 3: return QStringLiteral("SQLITE");   // the embedded database's driver
    default: return QString();
    }
}

// Exact driver names in the order DSN_Driver_Check tries them. An empty list means the type has no
// ODBC driver here and makes that check fail.
QStringList DBOptionen::Treibernamen() const
{
    switch (typ_) {
    case 0:
    case 1: return {QStringLiteral("SQL Server")};
    case 2: return {QStringLiteral("ORACLE ODBC Driver"), QStringLiteral("Oracle in OraDB0g_home1")};
    case 3: return {QStringLiteral("SQLite3")};
    default: return {};
    }
}

void DBOptionen::DSN_ComboBox_lesen()
{
    // Emptied before either early return, so an unknown type leaves no sources of the previous
    // type behind.
    Combo1()->clear();
    if (Module1::Trusted_Modus) {
        Combo1()->addItem(QStringLiteral("Behälter"));
        return;
    }
    const QString wort = Typ_Wort();
    if (wort.isEmpty()) return;
    QStringList namen;
    // The source's driver name decides, not the source's own name: for type 3, "SQLite3" becomes
    // "SQLITE3", which holds "SQLITE", so the source is listed.
    for (const OdbcRegister::Quelle& q : OdbcRegister::Quellen())
        if (q.treiber.toUpper().contains(wort)) namen.append(q.name);
    // The list sorts its entries.
    std::sort(namen.begin(), namen.end(), [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    Combo1()->addItems(namen);
    // Qt selects the first entry when an empty box is filled; without this the box would show a
    // source nobody has chosen.
    Combo1()->setCurrentIndex(-1);
}

// Copies a source's entries into the REG_ texts. An unreadable source or a missing entry leaves
// the texts as they are, which is why Combo1_Click clears them beforehand.
void DBOptionen::Registry_lesen_Quelle(const QString& name)
{
    const auto werte = OdbcRegister::Quelle_lesen(name);
    if (!werte) return;
    // The embedded database's source names a file, whose name keeps its case on this platform.
    auto gross = [this](const QString& s) { return typ_ == 3 ? s : s.toUpper(); };
    // Keys are matched by part of their name, so both "Server" and "ServerName", the two spellings
    // DSN_anlegen writes, reach REG_DBServer_. If a source holds both a DATABASE and a DBQ key,
    // the later one wins.
    for (const auto& [schluessel, wert] : *werte) {
        const QString n = schluessel.toUpper();
        if (n.contains(QLatin1String("DATABASE"))) REG_DBDatabase_ = gross(wert);
        if (n.contains(QLatin1String("DBQ"))) REG_DBDatabase_ = gross(wert);
        if (n.contains(QLatin1String("SERVER"))) REG_DBServer_ = wert.toUpper();
        if (n == QLatin1String("DRIVER")) REG_DriverODBC_ = wert;
    }
}

void DBOptionen::Combo1_Click()
{
    REG_DBDatabase_.clear();
    REG_DBServer_.clear();
    REG_DBUser_.clear();
    REG_DBPWD_.clear();
    REG_DriverODBC_.clear();
    const int i = Combo1()->currentIndex();
    if (i >= 0) {
        // Only the text shown in the field is upper-cased; the lookup below uses the spelling of
        // the list.
        REG_DBDSN_ = Combo1()->itemText(i).toUpper();
        Registry_lesen_Quelle(Combo1()->itemText(i));
    }
    Text1(0)->setText(REG_DBDatabase_);
    Text1(1)->setText(REG_DBServer_);
    // A user stored in the source is not taken.
    Text1(2)->clear();
    Text1(3)->clear();
    Text1(4)->setText(REG_DBDSN_);
}

// Tries the exact names first, then any installed driver holding the type's word. A driver counts
// only if its entry has a "Driver" key. Besides the result, REG_DriverName_ is set: on success to
// the driver DSN_anlegen will register with, on failure to the last exact name tried, which
// Command2_Click shows in its message. REG_DriverODBC changes only on success.
bool DBOptionen::DSN_Driver_Check(QString& REG_DriverODBC)
{
    const QStringList namen = Treibernamen();
    if (namen.isEmpty()) {
        REG_DriverName_ = QString(255, QLatin1Char(' '));
        return false;
    }
    for (const QString& name : namen) {
        REG_DriverName_ = name;
        const auto werte = OdbcRegister::Treiber_lesen(name);
        if (!werte) continue;
        for (const auto& [schluessel, wert] : *werte)
            if (schluessel.compare(QLatin1String("Driver"), Qt::CaseInsensitive) == 0) {
                REG_DriverODBC = wert;
                return true;
            }
    }
    // Drivers on this platform carry their vendors' names; one whose name holds the type's
    // word serves as well.
    const QString wort = Typ_Wort();
    // The word cannot be empty here, because unknown types have already returned above.
    for (const QString& t : OdbcRegister::Treiber()) {
        if (!t.toUpper().contains(wort)) continue;
        const auto werte = OdbcRegister::Treiber_lesen(t);
        if (!werte) continue;
        for (const auto& [schluessel, wert] : *werte)
            if (schluessel.compare(QLatin1String("Driver"), Qt::CaseInsensitive) == 0) {
                REG_DriverName_ = t;
                REG_DriverODBC = wert;
                return true;
            }
    }
    return false;
}

// Compares without regard to case, so "Lager" also blocks "LAGER". When only the final direct
// lookup finds the source, the result is true but RegKeyValue stays untouched.
bool DBOptionen::DSN_Key_Exist(const QString& name, QString& RegKeyValue)
{
    for (const OdbcRegister::Quelle& q : OdbcRegister::Quellen()) {
        if (q.name.compare(name, Qt::CaseInsensitive) == 0) {
            RegKeyValue = q.treiber;
            return true;
        }
    }
    return OdbcRegister::Quelle_vorhanden(name);
}

// Besides its parameters it uses REG_DriverName_, so DSN_Driver_Check must have succeeded first,
// and the REG_DB texts, which Command2_Click fills from the fields. The password is not among the
// entries.
bool DBOptionen::DSN_anlegen(const QString& REG_DriverODBC, const QString& REG_DBDSN)
{
    Q_UNUSED(REG_DriverODBC);
    const bool sqlserver = typ_ == 0 || typ_ == 1;
    // The source names its driver by the driver's name, which the driver manager resolves
    // through odbcinst.ini; a file name would depend on the library path.
    OdbcRegister::Werte w = {
        {sqlserver ? QStringLiteral("Server") : QStringLiteral("ServerName"), REG_DBServer_},
        {QStringLiteral("Driver"), REG_DriverName_},
        {QStringLiteral("Description"), QStringLiteral("DSN ") + REG_DBDatabase_ + QStringLiteral(" (angelegt über Veltrana)")},
        {QStringLiteral("Database"), REG_DBDatabase_},
        {sqlserver ? QStringLiteral("LastUser") : QStringLiteral("UserID"), REG_DBUser_},
    };
    // Makes the SQL Server driver log on with the account of the running user instead of a stored
    // name and password.
    if (sqlserver) w.append({QStringLiteral("Trusted_Connection"), QStringLiteral("Yes")});
    // Type 2 ends with 19 entries, the 5 common ones and these 14; SQL Server has 6 and type 3 has
    // 5.
    if (typ_ == 2) {
        w += OdbcRegister::Werte{
            {QStringLiteral("Application Attributes"), QStringLiteral("T")},
            {QStringLiteral("Attributes"), QStringLiteral("W")},
            {QStringLiteral("CloseCursor"), QStringLiteral("F")},
            {QStringLiteral("DisableMTS"), QStringLiteral("F")},
            {QStringLiteral("Failover"), QStringLiteral("T")},
            {QStringLiteral("FailoverDelay"), QStringLiteral("10")},
            {QStringLiteral("FailoverRetryCount"), QStringLiteral("10")},
            {QStringLiteral("Lobs"), QStringLiteral("T")},
            {QStringLiteral("Longs"), QStringLiteral("F")},
            {QStringLiteral("PrefetchCount"), QStringLiteral("10")},
            {QStringLiteral("QueryTimeout"), QStringLiteral("T")},
            {QStringLiteral("ResultSets"), QStringLiteral("T")},
            {QStringLiteral("Translation DLL"), QString()},
            {QStringLiteral("Translation Option"), QStringLiteral("0")},
        };
    }
    return OdbcRegister::Quelle_anlegen(REG_DBDSN, REG_DriverName_, w);
}

// Checks database, server and source name in that order and stops at the first one that is blank,
// putting the focus there. Spaces alone count as blank. User and password may stay empty.
bool DBOptionen::Eingabe_Ok()
{
    using namespace Module1;
    // Set before the checks so that it also holds after success, when Command2_Click uses it for
    // its own messages.
    Meldung_Titel = Titel;
    const std::array<std::pair<int, const char*>, 3> pflicht = {{
        {0, "Bitte erst DB-Name angeben !"},
        {1, "Bitte erst DB-Server angeben !"},
        {4, "Bitte erst DB-DSN angeben !"},
    }};
    for (const auto& [i, text] : pflicht) {
        if (!Leerzeichen_trimmen(Text1(i)->text()).isEmpty()) continue;
        Text1(i)->setFocus();
        Meldung_anzeigen(QString::fromUtf8(text), 0, Meldung_Titel);
        return false;
    }
    return true;
}

void DBOptionen::Command2_Click()
{
    using namespace Module1;
    if (!Eingabe_Ok()) return;
    QString treiber;
    if (!DSN_Driver_Check(treiber)) {
        Meldung_anzeigen(QStringLiteral("Bitte erst einen ") + REG_DriverName_.left(11) + QStringLiteral("-Treiber installieren !"), 0,
                         Meldung_Titel);
        return;
    }
    // The working texts are replaced only once a driver is found; a refusal before this point
    // leaves them as they were.
    REG_DriverODBC_ = treiber;
    REG_DBDatabase_ = Text1(0)->text();
    REG_DBServer_ = Text1(1)->text();
    REG_DBUser_ = Text1(2)->text();
    REG_DBPWD_ = Text1(3)->text();   // never written anywhere
    // Trimmed because this text becomes the name of the source and is what DSN_Key_Exist compares.
    REG_DBDSN_ = Leerzeichen_trimmen(Text1(4)->text());

    QString vorhanden;
    if (DSN_Key_Exist(REG_DBDSN_, vorhanden)) {
        // A registered source is never changed.
        Meldung_anzeigen(QStringLiteral("ODBC Quelle ") + REG_DBDSN_ + QStringLiteral(" existiert bereits !"), 0, Meldung_Titel);
        return;
    }
    if (!DSN_anlegen(REG_DriverODBC_, REG_DBDSN_)) {
        Meldung_anzeigen(QStringLiteral("ODBC Quelle konnte nicht angelegt werden !"), 0, Meldung_Titel);
        return;
    }
    // Read again before the message so that the new source is already in the list when success is
    // reported.
    DSN_ComboBox_lesen();
    Meldung_anzeigen(QStringLiteral("ODBC Quelle - ") + REG_DBDSN_ + QStringLiteral(" - erfolgreich angelegt !"), 0, Meldung_Titel);
}
