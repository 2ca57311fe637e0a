#pragma once
// Case 1234/1 of the benchmarks that open one case: its town, its clerk (3, "Meier" of the
// "Umweltamt") and its operator, each column of the rows by its kind.
#include "catalogues/SB.h"
#include "catalogues/Staedte.h"
#include "operators/Betriebsdaten.h"
#include "register_fuellen.h"

// The keys of tank medium of the case.
inline void tank_1234(Fuellung::Zeile& z, int medium)
{
    z["AZ"] = QStringLiteral("00001234");
    z["Nr"] = 1;
    z["Anlageart"] = QStringLiteral("L");
    z["MediumNr"] = medium;
}

inline void fall_1234_anlegen()
{
    Staedte::Satz_Staedte stadt;
    Staedte::Satz_leeren(stadt);
    stadt.AZ = QStringLiteral("00001234");
    stadt.Stadt = QStringLiteral("Neustadt");
    if (!Staedte::Satz_einfuegen(stadt)) qFatal("town not stored");
    Fuellung::Fuellen(SB::Beschreibung(), 1, [](Fuellung::Zeile& z, int) {
        z["Nr"] = 3;
        z["Name"] = QStringLiteral("Meier");
        z["Amt"] = QStringLiteral("Umweltamt");
    });
    Fuellung::Fuellen(Betriebsdaten::Beschreibung(), 1, [](Fuellung::Zeile& z, int) {
        z["NR"] = 1;
        z["AZ"] = QStringLiteral("00001234");
        z["SBNr"] = 3;
        z["SB"] = QStringLiteral("Meier");
        z["Amt"] = QStringLiteral("Umweltamt");
        z["Name"] = QStringLiteral("Müller & Söhne GmbH");
        z["Vorname"] = QStringLiteral("Jürgen");
        z["Stadt"] = QStringLiteral("Neustadt");
    });
}
