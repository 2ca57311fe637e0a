/*
 * Gives a test an ODBC data source of its own: the constructor writes an odbc.ini naming the
 * SQLite driver found on disk and points ODBCINI at it, and the destructor puts the variable back.
 */
#include "OdbcTestquelle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// Looks one directory below /usr/lib, so the architecture's folder need not be known; the result
// is empty when no driver is there.
QString treiber()
{
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString& d : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString p = lib.filePath(d + QStringLiteral("/odbc/libsqlite3odbc.so"));
        if (QFile::exists(p)) return p;
    }
    return QString();
}

} // namespace

bool OdbcTestquelle::Treiber_vorhanden() { return !treiber().isEmpty(); }

OdbcTestquelle::OdbcTestquelle(const QString& ordner, const QString& datei)
{
    static int nummer = 0;
    name_ = QStringLiteral("VeltranaTest%1x%2").arg(QCoreApplication::applicationPid()).arg(++nummer);
    const QString ini = ordner + QStringLiteral("/odbc.ini");
    QFile f(ini);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        f.write(QStringLiteral("[%1]\nDriver=%2\nDatabase=%3\n").arg(name_, treiber(), datei).toUtf8());
        f.close();
    }
    // Kept apart from the value, because an unset and an empty ODBCINI both read back as an empty
    // array.
    hatte_ini_ = qEnvironmentVariableIsSet("ODBCINI");
    altes_ini_ = qgetenv("ODBCINI");
    qputenv("ODBCINI", QFile::encodeName(ini));
}

OdbcTestquelle::~OdbcTestquelle()
{
    if (hatte_ini_) qputenv("ODBCINI", altes_ini_);
    else qunsetenv("ODBCINI");
}
