#pragma once
// One row of a one-text catalogue: a number and one text of 100 characters. Shared by the
// inspector, defect-class and monitoring catalogues and the further one-text catalogues.
#include "platform/FixText.h"

#include <cstdint>

namespace Katalog {

struct Satz_Katalog {
    int32_t Nr = 0;   // 0: the insert takes the next free number
    FixText<100> Text;
};

} // namespace Katalog
