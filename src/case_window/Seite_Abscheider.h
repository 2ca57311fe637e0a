#pragma once
// The separator page: one separator of the case with one of its media.
#include "case_window/Satzseite.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

namespace Anlagen {

class Seite_Abscheider : public Kinderseite<Abscheider::Satz_Abscheider, AbscheiderMedien::Satz_Medien> {
public:
    explicit Seite_Abscheider(Vorgaenge& v);

    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    QString schutzliste(int) const override { return QString(); }

    void maske_schreiben() override;
    void kind_schreiben() override;
    void kind_leeren() override;
    bool maske_lesen() override;

    // The separator and the medium the page shows.
    Abscheider::Satz_Abscheider Abscheider_Satz;
    AbscheiderMedien::Satz_Medien AbscheiderMedium_Satz;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
