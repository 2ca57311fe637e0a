#pragma once
// The operator table of the benchmarks: n cases over 40 towns with the texts a register holds.
#include "database/Datenbank.h"
#include "operators/Betriebsdaten.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// n cases over 40 towns, filled in one transaction with one prepared statement.
inline void fuellen(int n)
{
    if (!Datenbank::Verbindung().tables().contains(QStringLiteral("Betriebsdaten"))) Betriebsdaten::Tabelle_erstellen();
    QStringList fragen;
    for (int i = 0; i < 34; ++i) fragen << QStringLiteral("?");
    QSqlQuery q(Datenbank::Verbindung());
    Datenbank::Transaktion t;
    q.prepare(QStringLiteral("INSERT INTO Betriebsdaten VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')'));
    for (int i = 0; i < n; ++i) {
        const QVariant werte[34] = {i / 40 + 1, i % 7, QStringLiteral("Meier"), QStringLiteral("Bauamt 66"),
                                    QStringLiteral("%1").arg(5315000 + i % 40, 8, 10, QLatin1Char('0')),
                                    QStringLiteral("Müller & Söhne GmbH %1").arg(i), QStringLiteral("Jürgen"), QStringLiteral("Herr"),
                                    QStringLiteral("Hauptstraße"), QString::number(i % 200), QStringLiteral("53%1").arg(i % 1000, 3, 10, QLatin1Char('0')),
                                    QStringLiteral("Neustadt"), QStringLiteral("0228 %1").arg(i), QString(), QString(), QStringLiteral("info@example.de"),
                                    QStringLiteral("Frau Schulz"), QStringLiteral("Lager %1").arg(i % 300), QStringLiteral("Am Mühlbach"),
                                    QString::number(i % 50), 2570000 + i, 5620000 + i, QStringLiteral("Oberfeld"), i % 30, QStringLiteral("%1/2").arg(i),
                                    QStringLiteral("Talsperre"), QStringLiteral("III A"),
                                    i % 5 ? QString() : QStringLiteral("Geprüft; Mängel behoben\r\nNachkontrolle 2024"),
                                    QStringLiteral("Tankstelle"), QStringLiteral("Dr."), QString(), i % 2, 0, QStringLiteral("Kreis")};
        for (int k = 0; k < 34; ++k) q.bindValue(k, werte[k]);
        q.exec();
    }
    t.bestaetigen();
}

