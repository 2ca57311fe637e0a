#pragma once
// The filling-station page: one filling station of the case with one of its media.
#include "case_window/Anlagenseite.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"

namespace Anlagen {

class Seite_Abfuellplatz : public Seite {
public:
    explicit Seite_Abfuellplatz(Vorgaenge& v);

    bool hat_kinder() const override { return true; }
    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {3}; }
    QString schutzliste(int k) const override;

    std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) override;
    Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) override;
    void maske_schreiben() override;
    std::vector<int16_t> kinder_lesen(const Schluessel::Vorgang& v, int16_t nr) override;
    Gelesen kind_suchen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr) override;
    void kind_schreiben() override;
    void kind_leeren() override;
    bool maske_lesen() override;
    void speichern() override;
    int16_t nummer() const override;
    void wvl_lesen() override;
    std::optional<int16_t> naechste_nr(const Schluessel::Vorgang& v) override;
    std::optional<int16_t> kind_naechste_nr(const Schluessel::Vorgang& v, int16_t nr) override;
    bool loeschen(const Schluessel::Vorgang& v, int16_t nr) override;
    bool kind_loeschen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr) override;

    // The window's records of this page: the station shown and its medium.
    Abfuellplatz::Satz_Abfuellplaetze Abfuellplatz_Satz;
    AbfuellplatzMedien::Satz_Medien AbfuellplatzMedium_Satz;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
