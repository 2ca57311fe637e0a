#pragma once
// The HBV page: one installation that produces, treats or uses substances hazardous to water.
// It has no chambers or media.
#include "case_window/Anlagenseite.h"

namespace Anlagen {

class Seite_HBV : public Seite {
public:
    explicit Seite_HBV(Vorgaenge& v);

    bool hat_kinder() const override { return false; }
    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {4}; }
    QString schutzliste(int k) const override;

    std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) override;
    Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) override;
    void maske_schreiben() override;
    bool maske_lesen() override;
    void speichern() override;
    int16_t nummer() const override;
    void wvl_lesen() override;
    std::optional<int16_t> naechste_nr(const Schluessel::Vorgang& v) override;
    bool loeschen(const Schluessel::Vorgang& v, int16_t nr) override;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
