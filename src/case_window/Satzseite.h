#pragma once
// An installation page over its kind's records: the installation's numbers, read, write into
// the page and read back, save, follow-up fields, new and delete, and with chambers or media the
// same for them, each through the kind's table-module calls and the page's description.
#include "case_window/Anlagenseite.h"
#include "frame/Lauf.h"

#include <QComboBox>

class Vorgaenge;

namespace Anlagen {

// The table-module calls of an installation record.
template <typename Satz>
struct Satzjobs {
    void (*leeren)(Satz&);
    void (*nummern)(Satz&);   // the numbers reader (Anlagen_Nr_lesen)
    bool (*suchen)(Satz&);
    int (*aendern)(Satz&, const QStringList& spalten);   // the columns given only
    bool (*wvl_lesen)(Satz&);
    bool (*naechste_nr)(Satz&);
    int (*loeschen)(const Satz&);
    QString (*spalte)(const Satzfelder::Feld&);   // the column of a record field
};

// The same for its chambers or media.
template <typename Kind>
struct Kindjobs {
    void (*leeren)(Kind&);
    void (*lesen)(Kind&);   // the reader over the installation's chambers or media
    bool (*suchen)(Kind&);
    int (*aendern)(const Kind&, const QStringList& spalten);   // the columns given only
    bool (*naechste_nr)(Kind&);
    int (*loeschen)(const Kind&);
    int (*alle_loeschen)(const Kind&);
    QString (*spalte)(const Satzfelder::Feld&);
};

// Gives each field of a page the column of its record field.
inline void Spalten_setzen(Seitenfelder& felder, QString (*spalte)(const Satzfelder::Feld&))
{
    for (Seitenfeld& f : felder) f.spalte = spalte(f.feld);
}

// The page's number list and what a jump in it read: set by the window's shared code.
QComboBox* Nummernliste(Vorgaenge& v, int seite, int i);

// Reads rows until the reader reports the end, collecting what nimm takes of each.
template <typename T, typename Lesen, typename Nimm>
std::vector<T> alle_lesen(Lesen lesen, Nimm nimm)
{
    std::vector<T> l;
    Datenbank::Zeilen_Zaehler = 1;
    for (;;) {
        lesen();
        if (Datenbank::Daten_Ende) break;
        l.push_back(nimm());
    }
    return l;
}

template <typename Satz>
class Satzseite : public Seite {
public:
    // satz: the window's record of the page, or nullptr for one of the page's own.
    Satzseite(Vorgaenge& v, int seite, QString art, Satz* satz, Satzjobs<Satz> jobs, Seitendaten d)
        : Seite(v, seite, std::move(art), std::move(d)), satz_(satz ? *satz : eigen_), jobs_(jobs)
    {
        Spalten_setzen(d_.felder, jobs.spalte);
    }

    bool hat_kinder() const override { return false; }

    std::vector<Nummer> nummern_lesen(const Schluessel::Vorgang& v) override
    {
        jobs_.leeren(satz_);
        schluessel(satz_, v, 0);
        // One job: a row it cannot read is shown once, the end says how often the same came.
        Module1::Lauf lauf;
        return alle_lesen<Nummer>([this] { jobs_.nummern(satz_); }, [this] { return Nummer{satz_.MediumNr, satz_.StillegungDat.text()}; });
    }
    Gelesen satz_suchen(const Schluessel::Vorgang& v, int16_t nr) override
    {
        schluessel(satz_, v, nr);
        if (!jobs_.suchen(satz_)) {
            lesefehler = lesefehler_grund();
            jobs_.leeren(satz_);
            schluessel(satz_, v, nr);
            return Gelesen::Fehler;
        }
        return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
    }
    bool maske_lesen() override
    {
        if (!nummer_gewaehlt()) return false;
        schluessel(satz_, vorgang(), gewaehlt(0, satz_.MediumNr));
        return Felder_lesen(v_, seite(), d_.felder, &satz_, spalten_);
    }
    void speichern() override { jobs_.aendern(satz_, spalten_); }
    int16_t nummer() const override { return satz_.MediumNr; }
    void wvl_lesen() override { jobs_.wvl_lesen(satz_); }
    std::optional<int16_t> naechste_nr(const Schluessel::Vorgang& v) override
    {
        schluessel(satz_, v, 0);
        if (!jobs_.naechste_nr(satz_)) return std::nullopt;
        return satz_.MediumNr;
    }
    bool loeschen(const Schluessel::Vorgang& v, int16_t nr) override
    {
        schluessel(satz_, v, nr);
        return jobs_.loeschen(satz_) >= 0;
    }

    // The installation on show, as the page last wrote or read it.
    Satz& satz() { return satz_; }
    const Satz& satz() const { return satz_; }

protected:
    const void* satzdaten() const override { return &satz_; }
    template <typename S>
    void schluessel(S& s, const Schluessel::Vorgang& v, int16_t nr) const
    {
        s.AZ = v.AZ;
        s.Nr = v.NR;
        s.Anlageart = art();
        s.MediumNr = nr;
    }

    Satz eigen_{};
    Satz& satz_;
    Satzjobs<Satz> jobs_;
    // The columns the last reading took from the page: the save writes these only.
    QStringList spalten_;
};

template <typename Satz, typename Kind>
class Kinderseite : public Satzseite<Satz> {
public:
    Kinderseite(Vorgaenge& v, int seite, QString art, Satz* satz, Satzjobs<Satz> jobs, Kind* kind, Kindjobs<Kind> kindjobs, Seitendaten d)
        : Satzseite<Satz>(v, seite, std::move(art), satz, jobs, std::move(d)), kind_(kind ? *kind : eigene_kind_), kjobs_(kindjobs)
    {
        Spalten_setzen(this->d_.kindfelder, kindjobs.spalte);
    }

    bool hat_kinder() const override { return true; }

    std::vector<int16_t> kinder_lesen(const Schluessel::Vorgang& v, int16_t nr) override
    {
        kjobs_.leeren(kind_);
        kind_schluessel(v, nr, 0);
        const auto l = alle_lesen<int16_t>([this] { kjobs_.lesen(kind_); }, [this] { return kind_.MedienNr; });
        // The record holds no chamber or medium until one is picked.
        kjobs_.leeren(kind_);
        kind_schluessel(v, nr, 0);
        return l;
    }
    Gelesen kind_suchen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr) override
    {
        kind_schluessel(v, nr, knr);
        if (!kjobs_.suchen(kind_)) {
            Module1::DB_Fehler_melden(1);
            this->lesefehler = this->lesefehler_grund();
            kjobs_.leeren(kind_);
            kind_schluessel(v, nr, knr);
            return Gelesen::Fehler;
        }
        return Datenbank::Daten_Ende ? Gelesen::Fehlt : Gelesen::Gefunden;
    }
    void kind_schreiben() override { this->zeigen(1, this->d_.kindfelder, &kind_, kind_.MedienNr); }
    bool maske_lesen() override
    {
        if (!Satzseite<Satz>::maske_lesen()) return false;
        kind_.AZ = this->satz_.AZ;
        kind_.Nr = this->satz_.Nr;
        kind_.MediumNr = this->satz_.MediumNr;
        kind_.MedienNr = this->gewaehlt(1, kind_.MedienNr);
        return Felder_lesen(this->v_, this->seite(), this->d_.kindfelder, &kind_, kind_spalten_);
    }
    void speichern() override
    {
        Satzseite<Satz>::speichern();
        // An installation without chambers or media has no such row to change.
        if (Nummernliste(this->v_, this->seite(), 1)->count() > 0 && kind_.MedienNr > 0) kjobs_.aendern(kind_, kind_spalten_);
    }
    std::optional<int16_t> kind_naechste_nr(const Schluessel::Vorgang& v, int16_t nr) override
    {
        kind_schluessel(v, nr, 0);
        if (!kjobs_.naechste_nr(kind_)) return std::nullopt;
        return kind_.MedienNr;
    }
    // The installation, then all its chambers or media.
    bool loeschen(const Schluessel::Vorgang& v, int16_t nr) override
    {
        if (!Satzseite<Satz>::loeschen(v, nr)) return false;
        kind_schluessel(v, nr, 0);
        return kjobs_.alle_loeschen(kind_) >= 0;
    }
    bool kind_loeschen(const Schluessel::Vorgang& v, int16_t nr, int16_t knr) override
    {
        kind_schluessel(v, nr, knr);
        return kjobs_.loeschen(kind_) >= 0;
    }

    // The chamber or medium on show.
    Kind& kind() { return kind_; }

protected:
    void kind_schluessel(const Schluessel::Vorgang& v, int16_t nr, int16_t knr)
    {
        this->schluessel(kind_, v, nr);
        kind_.MedienNr = knr;
    }

    Kind eigene_kind_{};
    Kind& kind_;
    Kindjobs<Kind> kjobs_;
    QStringList kind_spalten_;
};

} // namespace Anlagen
