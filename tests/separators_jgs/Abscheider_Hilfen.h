#pragma once
// The separator tests' shared set-up: separators and their media stored through the modules.
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "support/Anlagen_Hilfen.h"

class AbscheiderTest : public AnlagenTest {
protected:
    static void abscheider(const QString& az, int32_t nr, int16_t medium,
                           const std::function<void(Abscheider::Satz_Abscheider&)>& mehr = {})
    {
        einfuegen<Abscheider::Satz_Abscheider>(Abscheider::Satz_einfuegen, "S", az, nr, medium, mehr);
    }
    static void medium(const QString& az, int32_t nr, int16_t medium, int16_t mediennr, const QString& inhalt = QString(),
                       const QString& wgk = QString())
    {
        kind_einfuegen<AbscheiderMedien::Satz_Medien>(AbscheiderMedien::Satz_einfuegen, "S", az, nr, medium, mediennr, inhalt, wgk);
    }
};
