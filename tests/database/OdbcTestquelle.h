#pragma once
// A data source on the SQLite ODBC driver, so that the ODBC database types connect for real.
#include <QByteArray>
#include <QString>

class OdbcTestquelle {
public:
    // Writes an odbc.ini into ordner with a data source for the file datei and points ODBCINI at it.
    OdbcTestquelle(const QString& ordner, const QString& datei);
    ~OdbcTestquelle();   // restores ODBCINI
    // Each source has a name of its own: the driver manager caches its look-ups by name.
    const QString& name() const { return name_; }
    static bool Treiber_vorhanden();

private:
    QString name_;
    QByteArray altes_ini_;
    bool hatte_ini_ = false;
};
