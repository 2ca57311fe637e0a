#pragma once
// A record's fields in the order of its table's columns, as data: each entry says where the
// member lies and how it is held. From that one list the record converts to and from the field
// list "as the record holds it" (numbers in decimal, texts blank-padded, dates dd.mm.yyyy), which
// the row copy, the INSERT and the UPDATE of the table's declaration take.
#include "database/Tabellentext.h"
#include "platform/FixText.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace Satzfelder {

struct Feld {
    std::ptrdiff_t versatz = 0;   // the member's place in the record
    QString (*lesen)(const void* feld) = nullptr;
    void (*setzen)(void* feld, const QString& wert) = nullptr;
    bool text = false;            // a variable text (QString member)
};
using Felder = std::vector<Feld>;

// The record's fields as a field list, in the order of the entries.
QStringList Lesen(const Felder& felder, const void* satz);
// Fills the record from a field list of the table's row copy. A variable text held in a
// fixed-width column loses the blanks the column pads it with; a number that is none reads as 0.
void Setzen(const Felder& felder, const std::vector<Datenbank::Tabellentext::Spalte>& spalten, void* satz, const QStringList& werte);
inline void Setzen(const Felder& felder, const Datenbank::Tabellentext::Tabelle& t, void* satz, const QStringList& werte)
{
    Setzen(felder, t.spalten, satz, werte);
}
// The column of the record's field f (the same member place); empty when none holds it.
QString Spaltenname(const Felder& felder, const Datenbank::Tabellentext::Tabelle& t, const Feld& f);

namespace Intern {
template <int N>
QString fix_lesen(const void* p)
{
    return static_cast<const FixText<N>*>(p)->text();
}
template <int N>
void fix_setzen(void* p, const QString& w)
{
    *static_cast<FixText<N>*>(p) = w;
}
QString text_lesen(const void* p);
void text_setzen(void* p, const QString& w);
QString zahl16_lesen(const void* p);
void zahl16_setzen(void* p, const QString& w);
QString zahl32_lesen(const void* p);
void zahl32_setzen(void* p, const QString& w);

// One record of the type, made once, to measure the members' places on.
template <typename Satz>
const Satz& muster()
{
    static const Satz s{};
    return s;
}
template <typename Satz, typename T>
std::ptrdiff_t versatz(T Satz::*m)
{
    const Satz& s = muster<Satz>();
    return reinterpret_cast<const char*>(&(s.*m)) - reinterpret_cast<const char*>(&s);
}
} // namespace Intern

// The entry of a member; the overload picks how it is held.
template <typename Satz, int N>
Feld feld(FixText<N> Satz::*m)
{
    return {Intern::versatz(m), &Intern::fix_lesen<N>, &Intern::fix_setzen<N>, false};
}
template <typename Satz>
Feld feld(QString Satz::*m)
{
    return {Intern::versatz(m), &Intern::text_lesen, &Intern::text_setzen, true};
}
template <typename Satz>
Feld feld(int16_t Satz::*m)
{
    return {Intern::versatz(m), &Intern::zahl16_lesen, &Intern::zahl16_setzen, false};
}
template <typename Satz>
Feld feld(int32_t Satz::*m)
{
    return {Intern::versatz(m), &Intern::zahl32_lesen, &Intern::zahl32_setzen, false};
}

// A table's declaration and the record's members beside its columns, declared in one list so
// that the column order and the record mapping cannot part.
template <typename Satz>
struct Spaltenliste {
    Datenbank::Tabellentext::Tabelle tabelle;
    Felder felder;

    template <typename T>
    Spaltenliste& operator()(Datenbank::Tabellentext::Spalte s, T Satz::*m)
    {
        tabelle.spalten.push_back(std::move(s));
        felder.push_back(feld<Satz>(m));
        return *this;
    }
    QStringList lesen(const Satz& satz) const { return Lesen(felder, &satz); }
    void setzen(Satz& satz, const QStringList& werte) const { Setzen(felder, tabelle, &satz, werte); }
    QString spalte(const Feld& f) const { return Spaltenname(felder, tabelle, f); }
};

// ---- The column runs every installation table declares alike ----

// AZ to GenehmigerAZ, with HerstellerNr and the suitability approval where the record holds them.
template <typename S>
void Anlagenkopf(Spaltenliste<S>& l)
{
    using namespace Datenbank::Tabellentext;
    l(Textspalte("AZ", 25, true), &S::AZ)(Zahlspalte("Nr", true), &S::Nr)(Textspalte("Anlageart", 1), &S::Anlageart);
    l(Zahlspalte16("MediumNr", true, Lesart::Streng), &S::MediumNr)(Textspalte("Bezeichnung", 50, true), &S::Bezeichnung);
    l(Textspalte("Hersteller", 50), &S::Hersteller);
    if constexpr (requires { &S::HerstellerNr; }) l(Textspalte("HerstellerNr", 50), &S::HerstellerNr);
    l(Zahlspalte16("Prüfpflichtig"), &S::Pruefpflichtig)(Datumspalte("StillegungDat"), &S::StillegungDat);
    l(Zahlspalte16("Prüffrist"), &S::Prueffrist)(Textspalte("Prüfer", 100), &S::Pruefer)(Textspalte("Baujahr", 4), &S::Baujahr);
    l(Datumspalte("AufstellungDat"), &S::AufstellungDat)(Datumspalte("GenehmigungDat"), &S::GenehmigungDat);
    l(Textspalte("Genehmiger", 100), &S::Genehmiger)(Textspalte("GenehmigerAZ", 25), &S::GenehmigerAZ);
    if constexpr (requires { &S::EignungDat; }) {
        l(Datumspalte("EignungDat"), &S::EignungDat)(Textspalte("EignungDurch", 100), &S::EignungDurch);
        l(Textspalte("EignungAZ", 25), &S::EignungAZ);
    }
}

// The pipe columns where the record holds them, then the three measures MaßnahmeK, S and A.
template <typename S>
void Anlagenmassnahmen(Spaltenliste<S>& l)
{
    using namespace Datenbank::Tabellentext;
    if constexpr (requires { &S::RohrWerkstoff; }) {
        l(Textspalte("RohrWerkstoff", 100), &S::RohrWerkstoff)(Listenspalte("RohrleitungSchutz", 254), &S::RohrleitungSchutz);
        l(Zahlspalte16("RohrleitungDE"), &S::RohrleitungDE)(Zahlspalte16("RohrleitungO"), &S::RohrleitungO);
        l(Zahlspalte16("RohrleitungU"), &S::RohrleitungU)(Zahlspalte16("RohrleitungIG"), &S::RohrleitungIG);
        l(Zahlspalte16("RohrleitungIF"), &S::RohrleitungIF);
    }
    l(Zahlspalte16("MaßnahmeK"), &S::MassnahmeK)(Zahlspalte16("MaßnahmeS"), &S::MassnahmeS)(Zahlspalte16("MaßnahmeA"), &S::MassnahmeA);
}

// The remark and the follow-up columns that close every installation row.
template <typename S>
void Anlagenfolge(Spaltenliste<S>& l)
{
    using namespace Datenbank::Tabellentext;
    l(Spalte{QStringLiteral("Bemerkung"), Art::Memo, 0, false, Lesart::Hochkomma}, &S::Bemerkung);
    l(Datumspalte("WiedervorlageDat"), &S::WiedervorlageDat)(Textspalte("WiedervorlageTyp", 50), &S::WiedervorlageTyp);
    l(Textspalte("Überwachung", 100), &S::Ueberwachung)(Datumspalte("BenachrichtigungDat"), &S::BenachrichtigungDat);
    l(Datumspalte("AnhörungDat"), &S::AnhoerungDat);
}

// The key of a chamber or medium row: AZ, Nr, Anlageart, MediumNr and MedienNr.
template <typename S>
void Kindkopf(Spaltenliste<S>& l)
{
    using namespace Datenbank::Tabellentext;
    l(Textspalte("AZ", 25, true), &S::AZ)(Zahlspalte("Nr", true), &S::Nr)(Textspalte("Anlageart", 1), &S::Anlageart);
    l(Zahlspalte16("MediumNr", true), &S::MediumNr)(Zahlspalte16("MedienNr", true), &S::MedienNr);
}

} // namespace Satzfelder
