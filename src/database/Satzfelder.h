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
void Setzen(const Felder& felder, const Datenbank::Tabellentext::Tabelle& t, void* satz, const QStringList& werte);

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

} // namespace Satzfelder
