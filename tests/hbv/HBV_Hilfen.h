#pragma once
// The HBV tests' shared set-up: installations stored through the module.
#include "hbv/HBV.h"
#include "support/Anlagen_Hilfen.h"

class HBVTest : public AnlagenTest {
protected:
    // An installation of case AZ/Nr, inserted through the module.
    static void anlage(const QString& az, int32_t nr, int16_t medium, const std::function<void(HBV::Satz_HBVAnlagen&)>& mehr = {})
    {
        einfuegen<HBV::Satz_HBVAnlagen>(HBV::Satz_einfuegen, "H", az, nr, medium, mehr);
    }
};
