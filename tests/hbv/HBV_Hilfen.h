#pragma once
// The HBV tests' shared set-up: installations stored through the module.
#include "hbv/HBV.h"
#include "support/Anlagen_Hilfen.h"

using HBVTest = ArtTest<HBV::Satz_HBVAnlagen, HBV::Satz_einfuegen, 'H'>;
