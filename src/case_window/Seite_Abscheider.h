#pragma once
// The separator page: one separator of the case with one of its media.
#include "case_window/Anlagenseite.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

namespace Anlagen {

class Seite_Abscheider : public Seite {
public:
    explicit Seite_Abscheider(Vorgaenge& v);

    bool hat_kinder() const override { return true; }
    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    QString schutzliste(int) const override { return QString(); }

    std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) override;
    Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) override;
    void maske_schreiben() override;
    std::vector<int16_t> kinder_lesen(const Schluessel::Vorgang& v, int16_t nr) override;
    Gelesen kind_suchen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr) override;
    void kind_schreiben() override;
    void kind_leeren() override;
    bool maske_lesen() override;
    void speichern() override;
    int16_t nummer() const override { return Abscheider_Satz.MediumNr; }
    void wvl_lesen() override;
    std::optional<int16_t> naechste_nr(const Schluessel::Vorgang& v) override;
    std::optional<int16_t> kind_naechste_nr(const Schluessel::Vorgang& v, int16_t nr) override;
    bool loeschen(const Schluessel::Vorgang& v, int16_t nr) override;
    bool kind_loeschen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr) override;

    // The separator and the medium the page shows.
    Abscheider::Satz_Abscheider Abscheider_Satz;
    AbscheiderMedien::Satz_Medien AbscheiderMedium_Satz;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
