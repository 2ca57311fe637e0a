/*
 * Holds the sheet's data: a parser that turns header language into an ordered list of pieces, a
 * grid whose rows are created on writing, and the print settings shared by the data sheets. Header
 * pieces pile up over successive calls, with the raw wording kept beside them. In the grid, the
 * row count and the stored rows are separate, so reads past the stored rows must cope without
 * them.
 */
#include "printing/Datenblatt.h"

#include <algorithm>

namespace Datenblatt {

namespace {
const Zelle& leere_zelle()
{
    // Static, so the reference handed out for a cell that isn't stored stays valid after the
    // return.
    static const Zelle z;
    return z;
}
} // namespace

// ---- Header language ----

Kopftext& Kopftext::codes(const QString& sprache)
{
    using A = Kopfstueck::Art;
    roh_ += sprache;
    const qsizetype n = sprache.size();
    qsizetype i = 0;
    // The quoted value after /fn or /fz.
    const auto wert = [&] {
        // Without an opening quote the value is empty and nothing is consumed; without a closing
        // one it runs to the end.
        if (i >= n || sprache[i] != QLatin1Char('"')) return QString();
        const qsizetype ende = sprache.indexOf(QLatin1Char('"'), i + 1);
        const QString w = sprache.mid(i + 1, (ende < 0 ? n : ende) - i - 1);
        i = ende < 0 ? n : ende + 1;
        return w;
    };
    struct Code {
        const char16_t* name;
        A art;
        bool mit_wert;
    };
    // Matched by prefix, first hit wins, so no name may begin with an earlier one. /fn"Arial"
    // /fb1Fall gives font Arial, bold, then the text "Fall".
    static const Code Codes[] = {{u"fn", A::Schriftart, true}, {u"fz", A::Groesse, true}, {u"fb1", A::Fett, false},
                                 {u"fb0", A::Mager, false},    {u"l", A::Links, false},    {u"r", A::Rechts, false},
                                 {u"n", A::Neue_Zeile, false}, {u"p", A::Seitenzahl, false}};
    QString text;
    while (i < n) {
        const Code* code = nullptr;
        if (sprache[i] == QLatin1Char('/'))
            for (const Code& c : Codes)
                if (QStringView(sprache).mid(i + 1).startsWith(QStringView(c.name))) {
                    code = &c;
                    break;
                }
        if (!code) {
            // A slash that starts no known code stays in the text.
            text += sprache[i++];
            continue;
        }
        if (!text.isEmpty()) stuecke_.push_back({A::Text, text});
        text.clear();
        i += 1 + QStringView(code->name).size();
        stuecke_.push_back({code->art, code->mit_wert ? wert() : QString()});
        // Blanks after a code only separate it from what follows.
        while (i < n && sprache[i] == QLatin1Char(' ')) ++i;
    }
    if (!text.isEmpty()) stuecke_.push_back({A::Text, text});
    return *this;
}

Kopftext& Kopftext::text(const QString& t)
{
    // In roh_ a literal "/p" looks just like the code; only stuecke_ tells them apart.
    roh_ += t;
    if (!t.isEmpty()) stuecke_.push_back({Kopfstueck::Art::Text, t});
    return *this;
}

// ---- The grid ----

void Blatt::zuruecksetzen() { *this = Blatt(); }

void Blatt::spalten_setzen(int n) { spalten_ = std::clamp(n, 0, Max_Spalten); }

void Blatt::zeilen_setzen(int n)
{
    zeilen_anzahl_ = std::max(0, n);
    // Only cutting touches the stored rows; extending just raises the count.
    if (zeilen_.size() > static_cast<size_t>(zeilen_anzahl_)) zeilen_.resize(static_cast<size_t>(zeilen_anzahl_));
}

// Needs z of at least 1. Growing zeilen_ may move the rows, so a reference from an earlier call
// must not be kept across a write to a later row.
Blatt::Zeile& Blatt::zeile(int z)
{
    zeilen_anzahl_ = std::max(zeilen_anzahl_, z);
    if (static_cast<size_t>(z) > zeilen_.size()) zeilen_.resize(static_cast<size_t>(z));
    return zeilen_[static_cast<size_t>(z - 1)];
}

// Column 9 lands in column 4 here, while the const overload answers it with the empty cell.
Zelle& Blatt::zelle(int z, int s) { return zeile(z).zellen[static_cast<size_t>(std::clamp(s, 1, Max_Spalten) - 1)]; }

const Zelle& Blatt::zelle(int z, int s) const
{
    if (z < 1 || static_cast<size_t>(z) > zeilen_.size() || s < 1 || s > Max_Spalten) return leere_zelle();
    return zeilen_[static_cast<size_t>(z - 1)].zellen[static_cast<size_t>(s - 1)];
}

double Blatt::breite(int s) const { return s >= 1 && s <= Max_Spalten ? breiten_[static_cast<size_t>(s - 1)] : 0; }

void Blatt::breite_setzen(int s, double zeichen)
{
    if (s >= 1 && s <= Max_Spalten) breiten_[static_cast<size_t>(s - 1)] = zeichen;
}

int Blatt::hoehe(int z) const { return z >= 1 && static_cast<size_t>(z) <= zeilen_.size() ? zeilen_[static_cast<size_t>(z - 1)].hoehe : 0; }

void Blatt::hoehe_setzen(int z, int twips)
{
    if (z >= 1) zeile(z).hoehe = twips;
}

bool Blatt::umbruch(int z) const { return z >= 1 && static_cast<size_t>(z) <= zeilen_.size() && zeilen_[static_cast<size_t>(z - 1)].umbruch; }

void Blatt::umbruch_setzen(int z, bool an)
{
    if (z >= 1) zeile(z).umbruch = an;
}

} // namespace Datenblatt

namespace Drucker {

void Druck_Einstellungen(Datenblatt::Blatt& blatt)
{
    Datenblatt::Druckeinstellungen& e = blatt.einstellungen;
    e.rahmen = false;
    e.spaltenkoepfe_drucken = false;
    e.spaltenkoepfe_zeigen = false;
    e.gitter_drucken = true;
    e.zeilenkoepfe_drucken = false;
    e.zeilenkoepfe_zeigen = false;
    e.rand_oben = 500;
    e.rand_unten = 500;
    e.rand_links = 1250;
    e.rand_rechts = 720;
    e.hochformat = true;
    e.einpassen = false;
    e.farbe = true;
    // Row heights are measured at this size: the default row is 255 twips at 10 points but 210 at
    // 8.25, so apply the settings before fitting heights.
    e.schriftgroesse = 10;
}

} // namespace Drucker
