#pragma once
// The JGS page: one installation for liquid manure, slurry or silage effluent of the case,
// without chambers or media.
#include "case_window/Anlagenseite.h"
#include "separators_jgs/JGS.h"

namespace Anlagen {

class Seite_JGS : public Seite {
public:
    explicit Seite_JGS(Vorgaenge& v);

    bool hat_kinder() const override { return false; }
    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {6}; }
    QString schutzliste(int) const override { return satz_.RohrleitungSchutz; }

    std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) override;
    Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) override;
    void maske_schreiben() override;
    bool maske_lesen() override;
    void speichern() override;
    int16_t nummer() const override { return satz_.MediumNr; }
    void wvl_lesen() override;
    std::optional<int16_t> naechste_nr(const Schluessel::Vorgang& v) override;
    bool loeschen(const Schluessel::Vorgang& v, int16_t nr) override;

    // The installation on show, as the page last wrote or read it.
    JGS::Satz_JGSAnlagen& satz() { return satz_; }

private:
    Feldereignisse ereignisse_;
    JGS::Satz_JGSAnlagen satz_;
};

} // namespace Anlagen
