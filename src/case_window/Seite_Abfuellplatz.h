#pragma once
// The filling-station page: one filling station of the case with one of its media.
#include "case_window/Satzseite.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"

namespace Anlagen {

class Seite_Abfuellplatz : public Kinderseite<Abfuellplatz::Satz_Abfuellplaetze, AbfuellplatzMedien::Satz_Medien> {
public:
    explicit Seite_Abfuellplatz(Vorgaenge& v);

    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {3}; }
    QString schutzliste(int k) const override;

    void maske_schreiben() override;
    void kind_schreiben() override;
    void kind_leeren() override;
    bool maske_lesen() override;

    // The window's records of this page: the station shown and its medium.
    Abfuellplatz::Satz_Abfuellplaetze Abfuellplatz_Satz;
    AbfuellplatzMedien::Satz_Medien AbfuellplatzMedium_Satz;

private:
    Feldereignisse ereignisse_;
};

} // namespace Anlagen
