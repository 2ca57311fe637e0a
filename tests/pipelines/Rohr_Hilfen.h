#pragma once
// The pipeline tests' shared set-up: pipelines stored through the module, and the case
// window's stand-in with the fields the pipeline module writes.
#include "pipelines/Rohrleitung.h"
#include "support/Anlagen_Hilfen.h"

class RohrTest : public ArtTest<Rohrleitung::Satz_Rohrleitungen, Rohrleitung::Satz_einfuegen, 'R'> {
protected:
    void vorgaenge_anlegen() { AnlagenTest::vorgaenge_anlegen(QStringLiteral("Text6"), {1, 2, 8, 10, 11, 12, 13}); }
};
