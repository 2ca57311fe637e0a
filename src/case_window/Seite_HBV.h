#pragma once
// The HBV page: one installation that produces, treats or uses substances hazardous to water.
// It has no chambers or media.
#include "case_window/Satzseite.h"
#include "hbv/HBV.h"

namespace Anlagen {

class Seite_HBV : public Satzseite<HBV::Satz_HBVAnlagen> {
public:
    explicit Seite_HBV(Vorgaenge& v);

    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {4}; }
    QString schutzliste(int k) const override;

    void maske_schreiben() override;
    bool maske_lesen() override;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
