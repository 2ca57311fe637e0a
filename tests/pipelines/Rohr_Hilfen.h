#pragma once
// The pipeline tests' shared set-up: pipelines stored through the module, and the case
// window's stand-in with the fields the pipeline module writes.
#include "pipelines/Rohrleitung.h"
#include "platform/AnsiDatei.h"
#include "support/Anlagen_Hilfen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

class RohrTest : public AnlagenTest {
protected:
    static Rohrleitung::Satz_Rohrleitungen satz(const QString& az, int32_t nr, int16_t medium)
    {
        return schluessel<Rohrleitung::Satz_Rohrleitungen>("R", az, nr, medium);
    }
    // A pipeline inserted through the module.
    static void rohr(const QString& az, int32_t nr, int16_t medium, const std::function<void(Rohrleitung::Satz_Rohrleitungen&)>& mehr = {})
    {
        einfuegen<Rohrleitung::Satz_Rohrleitungen>(Rohrleitung::Satz_einfuegen, "R", az, nr, medium, mehr);
    }
    void vorgaenge_anlegen() { AnlagenTest::vorgaenge_anlegen(QStringLiteral("Text6"), {1, 2, 8, 10, 11, 12, 13}); }
};
