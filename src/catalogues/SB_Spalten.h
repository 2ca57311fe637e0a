#pragma once
// The clerks' table described once, for the module's jobs and its selection window.
#include "catalogues/SB.h"
#include "catalogues/Satzkatalog.h"

namespace SB {

const Katalog::Satzkatalog<Satz_SB>& Spalten();

} // namespace SB
