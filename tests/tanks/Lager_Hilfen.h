#pragma once
// The storage-tank tests' shared set-up: a fresh embedded database with both tables, tanks and
// chambers stored through the modules, and the case window's stand-in with the fields the tank
// modules write.
#include "support/Anlagen_Hilfen.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

class LagerTest : public AnlagenTest {
protected:
    void datenbank_anlegen() override
    {
        datenbank_oeffnen();
        Lagerbehaelter::Tabelle_erstellen();
        LagerBKammern::Tabelle_erstellen();
    }

    // A tank of case AZ/Nr with number and manufacturer, inserted through the module.
    static void tank(const QString& az, int32_t nr, int16_t medium, const QString& bezeichnung = QString())
    {
        einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>(Lagerbehaelter::Satz_einfuegen, "L", az, nr, medium,
                                                       [&](auto& s) { s.Bezeichnung = bezeichnung; });
    }
    static void kammer(const QString& az, int32_t nr, int16_t medium, int16_t medien, const QString& inhalt = QString(),
                       const QString& wgk = QString())
    {
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", az, nr, medium, medien, inhalt, wgk);
    }
    void vorgaenge_anlegen() { AnlagenTest::vorgaenge_anlegen(QStringLiteral("Text3"), {1, 2, 8, 11, 13, 15, 17, 18, 19}); }
};
