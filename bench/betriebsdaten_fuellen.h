#pragma once
// The operator table of the benchmarks: n cases over 40 towns with the texts a register holds.
#include "database/Datenbank.h"
#include "operators/Betriebsdaten.h"
#include "register_fuellen.h"

// Case i of them: its file number and number.
inline QString fall_az(int i) { return QStringLiteral("%1").arg(5315000 + i % 40, 8, 10, QLatin1Char('0')); }
inline int fall_nr(int i) { return i / 40 + 1; }
// The keys and name of the first installation of kind art in case i.
inline void anlage_des_falls(Fuellung::Zeile& z, int i, const char* art, const char* bezeichnung)
{
    z["AZ"] = fall_az(i);
    z["Nr"] = fall_nr(i);
    z["Anlageart"] = QString::fromUtf8(art);
    z["MediumNr"] = 1;
    z["Bezeichnung"] = QString::fromUtf8(bezeichnung);
}

// n cases over 40 towns, filled in one transaction; the columns the lists show hold a case's
// names and places, every other column its kind's value.
inline void fuellen(int n)
{
    if (!Datenbank::Verbindung().tables().contains(QStringLiteral("Betriebsdaten"))) Betriebsdaten::Tabelle_erstellen();
    Fuellung::Fuellen(Betriebsdaten::Beschreibung(), n, [](Fuellung::Zeile& z, int i) {
        z["NR"] = fall_nr(i);
        z["SBNr"] = i % 7;
        z["SB"] = QStringLiteral("Meier");
        z["Amt"] = QStringLiteral("Bauamt 66");
        z["AZ"] = fall_az(i);
        z["Name"] = QStringLiteral("Müller & Söhne GmbH %1").arg(i);
        z["Vorname"] = QStringLiteral("Jürgen");
        z["Anrede"] = QStringLiteral("Herr");
        z["Strasse"] = QStringLiteral("Hauptstraße");
        z["HNr"] = QString::number(i % 200);
        z["PLZ"] = QStringLiteral("53%1").arg(i % 1000, 3, 10, QLatin1Char('0'));
        z["Stadt"] = QStringLiteral("Neustadt");
        z["LagerOrt"] = QStringLiteral("Lager %1").arg(i % 300);
        z["LagerStr"] = QStringLiteral("Am Mühlbach");
        z["LagerHNr"] = QString::number(i % 50);
    });
}
