#pragma once
// The separator tests' shared set-up: separators and their media stored through the modules.
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "support/Anlagen_Hilfen.h"

using AbscheiderTest =
    ArtTest<Abscheider::Satz_Abscheider, Abscheider::Satz_einfuegen, 'S', AbscheiderMedien::Satz_Medien, AbscheiderMedien::Satz_einfuegen>;
