#pragma once
// The JGS page: one installation for liquid manure, slurry or silage effluent of the case,
// without chambers or media.
#include "case_window/Satzseite.h"
#include "separators_jgs/JGS.h"

namespace Anlagen {

class Seite_JGS : public Satzseite<JGS::Satz_JGSAnlagen> {
public:
    explicit Seite_JGS(Vorgaenge& v);

    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {6}; }
    QString schutzliste(int) const override { return satz_.RohrleitungSchutz; }

    void maske_schreiben() override;
    bool maske_lesen() override;

private:
    Feldereignisse ereignisse_;
    JGS::Satz_JGSAnlagen satz_daten_;
};

} // namespace Anlagen
