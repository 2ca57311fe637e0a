#pragma once
// The pipeline page: one pipeline of the case, without chambers or media.
#include "case_window/Satzseite.h"
#include "pipelines/Rohrleitung.h"

namespace Anlagen {

class Seite_Rohrleitung : public Satzseite<Rohrleitung::Satz_Rohrleitungen> {
public:
    explicit Seite_Rohrleitung(Vorgaenge& v);

    const Texte& texte() const override;
    const Feldereignisse& ereignisse() const override { return ereignisse_; }
    std::vector<int> schutzlisten() const override { return {5}; }
    QString schutzliste(int) const override { return satz_.RohrleitungSchutz; }

    void maske_schreiben() override;
    bool maske_lesen() override;

private:
    Feldereignisse ereignisse_;
    Rohrleitung::Satz_Rohrleitungen satz_daten_;
};

} // namespace Anlagen
