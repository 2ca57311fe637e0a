#pragma once
// The rows of an export file: its lines that begin with a case number and ";". The shell
// writes a text's line break as it stands, so a line end alone does not tell a row.
#include <QFile>
#include <QString>

inline double zeilen_der_datei(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    double n = 0;
    while (!f.atEnd()) {
        const QByteArray z = f.readLine();
        qsizetype i = 0;
        while (i < z.size() && z[i] >= '0' && z[i] <= '9') ++i;
        if (i > 0 && i < z.size() && z[i] == ';') ++n;
    }
    return n;
}
