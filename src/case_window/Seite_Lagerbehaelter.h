#pragma once
// The tank page: one storage tank of the case with one of its chambers.
#include "case_window/Satzseite.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

namespace Anlagen {

class Seite_Lagerbehaelter : public Kinderseite<Lagerbehaelter::Satz_Lagerbehaelter, LagerBKammern::Satz_LagerBKammern> {
public:
    explicit Seite_Lagerbehaelter(Vorgaenge& v);

    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {1, 2}; }
    QString schutzliste(int k) const override;

    void maske_schreiben() override;
    void kind_schreiben() override;
    void kind_leeren() override;
    bool maske_lesen() override;
    void nach_verlassen(int feld) override;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
