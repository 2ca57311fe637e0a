#pragma once
// The values a statistics run leaves for the report window and the chart.
#include <cstdint>

namespace Statistik {

// 0 counts, 1 a list of installations with their cases.
inline int16_t Statistik_Anzeige = 0;
// The kind of count for the chart: 102 by installation kind, 103 by year of set-up, 104 by town.
inline int16_t Grafik_Art = 0;

} // namespace Statistik
