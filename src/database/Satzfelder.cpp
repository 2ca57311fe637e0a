/*
 * Converts records to and from string lists through byte offsets and accessor pointers, so no
 * record type is named here. Lesen and Setzen add each entry's offset to the record's address, and
 * the accessor casts to the member's type. The record passed must therefore be of the type the
 * offsets were measured on.
 */
#include "database/Satzfelder.h"
#include "database/Anlagenjobs.h"

namespace Satzfelder {

namespace Intern {
QString text_lesen(const void* p) { return *static_cast<const QString*>(p); }
void text_setzen(void* p, const QString& w) { *static_cast<QString*>(p) = w; }
QString zahl16_lesen(const void* p) { return QString::number(*static_cast<const int16_t*>(p)); }
// As a stored 16-bit field: the whole number read, cut to 16 bits.
void zahl16_setzen(void* p, const QString& w) { *static_cast<int16_t*>(p) = static_cast<int16_t>(w.toInt()); }
QString zahl32_lesen(const void* p) { return QString::number(*static_cast<const int32_t*>(p)); }
// 3000000000 is stored as 0, since toInt yields 0 on overflow.
void zahl32_setzen(void* p, const QString& w) { *static_cast<int32_t*>(p) = w.toInt(); }
} // namespace Intern

QStringList Lesen(const Felder& felder, const void* satz)
{
    QStringList l;
    l.reserve(static_cast<qsizetype>(felder.size()));
    const char* s = static_cast<const char*>(satz);
    for (const Feld& f : felder) l.push_back(f.lesen(s + f.versatz));
    return l;
}

void Setzen(const Felder& felder, const std::vector<Datenbank::Tabellentext::Spalte>& spalten, void* satz, const QStringList& werte)
{
    char* s = static_cast<char*>(satz);
    for (size_t i = 0; i < felder.size(); ++i) {
        const Feld& f = felder[i];
        // Past the end of a short list value() gives an empty string, so remaining numbers become
        // 0.
        const QString w = werte.value(static_cast<qsizetype>(i));
        // Entry i pairs with column i; a QString in a Memo column keeps its trailing blanks.
        const bool gepolstert = f.text && i < spalten.size() && spalten[i].art == Datenbank::Tabellentext::Art::Text;
        f.setzen(s + f.versatz, gepolstert ? Anlagenjobs::Ohne_Auffuellung(w) : w);
    }
}

QString Spaltenname(const Felder& felder, const Datenbank::Tabellentext::Tabelle& t, const Feld& f)
{
    // The offset identifies the member, and its index in felder is the column's index.
    for (size_t i = 0; i < felder.size() && i < t.spalten.size(); ++i)
        if (felder[i].versatz == f.versatz) return t.spalten[i].name;
    return QString();
}

} // namespace Satzfelder
