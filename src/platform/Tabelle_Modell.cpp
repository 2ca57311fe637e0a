/*
 * Stores the grid's cells column by column and answers Qt's model calls from that store. Grid rows
 * count from 1 with row 0 as the header, so the model's row r is grid row r + 1. A write first
 * grows the store, then reports either a changed cell or a model reset. Between fuellen_beginnen
 * and fuellen_beenden these reports are held back, and the view keeps the sizes last published in
 * gezeigt_zeilen_ and gezeigt_spalten_ until one reset ends the fill. Sorting and removing rows
 * must move texts, attributes and row marks together.
 */
#include "platform/Tabelle_Modell.h"
#include "platform/FixText.h"

#include <QApplication>
#include <QCollator>
#include <QCollatorSortKey>
#include <QDate>
#include <QFont>
#include <QLocale>
#include <QPalette>
#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>
#include <optional>

namespace Plattform {

namespace {

// text() returns a reference, so a cell without a stored text needs an empty string that outlives
// the call.
const QString& leer()
{
    static const QString s;
    return s;
}

// An empty text counts as blank too, as the loop then finds nothing to object to.
bool leer_oder_blank(const QString& t)
{
    for (const QChar c : t)
        if (!c.isSpace()) return false;
    return true;
}

// The digits of t[a, a+n) as a number; -1 when one of them is no ASCII digit.
int ziffern(QStringView t, qsizetype a, qsizetype n)
{
    int w = 0;
    for (qsizetype i = a; i < a + n; ++i) {
        // Indexes are not checked here: datum compares the lengths before it asks for a range.
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9') return -1;
        w = w * 10 + (c - u'0');
    }
    return w;
}

std::optional<double> zahl(const QString& roh)
{
    const QStringView t = QStringView(roh).trimmed();
    if (t.isEmpty()) return std::nullopt;
    // Plain whole numbers, the common case, read directly; anything else as the locales read it.
    const qsizetype a = t.front() == u'-' ? 1 : 0;
    // Up to 15 digits fit a qint64 and are exact in a double. A lone "-" has size 1 and a = 1, so
    // it skips this block instead of passing as zero.
    if (t.size() > a && t.size() - a <= 15) {
        qint64 w = 0;
        qsizetype i = a;
        for (; i < t.size() && t[i].unicode() >= u'0' && t[i].unicode() <= u'9'; ++i) w = w * 10 + (t[i].unicode() - u'0');
        if (i == t.size()) return a ? -static_cast<double>(w) : static_cast<double>(w);
    }
    static const QLocale deutsch(QLocale::German);
    static const QLocale c = QLocale::c();
    bool ok = false;
    // German is tried before the C locale, so "1.234" is 1234 and "7,5" is 7.5; the C reading only
    // gets what German refuses.
    const double d = deutsch.toDouble(t, &ok);
    if (ok) return d;
    const double e = c.toDouble(t, &ok);
    if (ok) return e;
    return std::nullopt;
}

// Dates become Julian day numbers, so that sorting compares plain integers. Blank text, or text
// that is no calendar date such as 31.2.2024, gives no value.
std::optional<qint64> datum(const QString& roh)
{
    const QStringView t = QStringView(roh).trimmed();
    if (t.isEmpty()) return std::nullopt;
    // d.m.yyyy (one or two digits for day and month) and yyyy-mm-dd read directly.
    int tag = -1, monat = -1, jahr = -1;
    const qsizetype p1 = t.indexOf(u'.');
    if (p1 == 1 || p1 == 2) {
        const qsizetype p2 = t.indexOf(u'.', p1 + 1);
        // For "1.2.2024" p1 is 1 and p2 is 3: one digit of month between them and 8 - 3 - 1 = 4
        // digits of year. Without a second point p2 is -1, the month's length turns negative and
        // the test fails.
        if (p2 - p1 - 1 >= 1 && p2 - p1 - 1 <= 2 && t.size() - p2 - 1 == 4) {
            tag = ziffern(t, 0, p1);
            monat = ziffern(t, p1 + 1, p2 - p1 - 1);
            jahr = ziffern(t, p2 + 1, 4);
        }
    } else if (t.size() == 10 && t[4] == u'-' && t[7] == u'-') {
        jahr = ziffern(t, 0, 4);
        monat = ziffern(t, 5, 2);
        tag = ziffern(t, 8, 2);
    }
    if (tag >= 0 && monat >= 0 && jahr >= 0) {
        const QDate d(jahr, monat, tag);
        if (d.isValid()) return d.toJulianDay();
    }
    const QString s = t.toString();
    for (const char* f : {"dd.MM.yyyy", "d.M.yyyy", "yyyy-MM-dd"}) {
        const QDate d = QDate::fromString(s, QString::fromLatin1(f));
        if (d.isValid()) return d.toJulianDay();
    }
    return std::nullopt;
}

// perm[i] names the old position of the entry that comes to position i: {2, 0, 1} turns a, b, c
// into c, a, b. Each index may occur only once, since entries are moved out, and v needs an entry
// for each index named. Entries that perm does not name are dropped; an empty v stays empty, which
// keeps unused columns without cells.
template <class V>
void umordnen(V& v, const std::vector<int>& perm)
{
    if (v.empty()) return;
    V neu;
    neu.reserve(v.size());
    for (int i : perm) neu.push_back(std::move(v[static_cast<size_t>(i)]));
    v = std::move(neu);
}

} // namespace

// Starts with the row-header column, one data column and one row. The published sizes are set to
// match directly, since no view is attached yet that would need a reset.
TabellenModell::TabellenModell(QObject* parent) : QAbstractTableModel(parent)
{
    spalten_.resize(2);
    zeilen_intern(1);
    gezeigt_zeilen_ = zeilen_;
    gezeigt_spalten_ = 2;
}

// True for data cells only: column 0 is included, but header row 0 is not, so callers that serve
// the header must handle it before asking here.
bool TabellenModell::gueltig(int zeile, int spalte) const
{
    return zeile >= 1 && zeile <= zeilen_ && spalte >= 0 && spalte < static_cast<int>(spalten_.size());
}

// A column's texts end at its last filled cell: the rows after it read as empty, so a row added
// to a list touches only the columns it fills, and a column no row fills (the row-header column
// of most lists) holds no cells at all. The attribute vectors a column uses may hold more cells
// than there are rows: a list filled row by row grows them by half their size at a time. Cells
// past the rows are kept empty and default.
void TabellenModell::zeilen_intern(int n)
{
    // A list filled row by row: its next row lies in the room the columns hold already.
    if (n >= zeilen_ && n <= platz_) {
        // Nothing else needs touching: texts may be shorter than the rows, and platz_ promises
        // that each attribute vector in use already holds default cells up to n.
        zeilen_ = n;
        return;
    }
    const int alt = zeilen_;
    zeilen_ = std::max(0, n);
    const auto z = static_cast<size_t>(zeilen_);
    // INT_MAX stands for no limit: with no attribute vector in use, later growth always takes the
    // short way above. The loop below lowers it to the shortest vector in use.
    platz_ = INT_MAX;
    // The widest text noted for a column may lie in a row that goes.
    if (zeilen_ < alt) gewogen_verwerfen();
    // marken_zeilen_ may keep entries for the rows cut off here; zeile_mit_marke checks each entry
    // against marken_ before it trusts it.
    if (marken_.size() > z) marken_.resize(z);
    for (Spalte& s : spalten_) {
        if (zeilen_ < alt) {
            // Cells of rows that go are emptied, so that rows that come back start blank.
            if (static_cast<size_t>(s.texte.size()) > z) s.texte.resize(static_cast<qsizetype>(z));
            // The vector keeps its length and only the cells between the new and the old row count
            // are reset; those past the old count are default already.
            for (size_t i = z; i < std::min(s.arten.size(), static_cast<size_t>(alt)); ++i) s.arten[i] = static_cast<uint8_t>(Zellart::Text);
            for (size_t i = z; i < std::min(s.ausrichtungen.size(), static_cast<size_t>(alt)); ++i) s.ausrichtungen[i] = -1;
            for (size_t i = z; i < std::min(s.laengen.size(), static_cast<size_t>(alt)); ++i) s.laengen[i] = 0;
        }
        const auto wachsen = [z](auto& v, auto wert) {
            if (v.empty()) return;
            // With 100 cells and z = 101 the vector grows to 100 + 50 + 16 = 166, so the rows up
            // to 166 need no further growth of this vector.
            if (v.size() < z) v.resize(std::max(z, v.size() + v.size() / 2 + 16), wert);
        };
        wachsen(s.arten, static_cast<uint8_t>(Zellart::Text));
        wachsen(s.ausrichtungen, static_cast<int8_t>(-1));
        wachsen(s.laengen, static_cast<int16_t>(0));
        for (const size_t m : {s.arten.size(), s.ausrichtungen.size(), s.laengen.size()})
            if (m > 0) platz_ = static_cast<int>(std::min<size_t>(static_cast<size_t>(platz_), m));
    }
}

// Every column that holds cells holding one for each row, for the work that moves whole rows;
// a column no row fills stays without cells.
void TabellenModell::auffuellen()
{
    // umordnen reads an entry for each row, so a text list that ends early would be read past its
    // end.
    for (Spalte& s : spalten_)
        if (!s.texte.isEmpty() && s.texte.size() < zeilen_) s.texte.resize(zeilen_);
}

// A new attribute vector of a column, holding a cell for each row.
size_t TabellenModell::attributplatz()
{
    // The new vector has no spare cells, so the room shared by all columns falls to the present
    // row count. Without this the short way in zeilen_intern would let rows grow past the vector's
    // end.
    platz_ = std::min(platz_, zeilen_);
    return static_cast<size_t>(zeilen_);
}

// Brings the view to the store's size. A reset is sent only when the size differs, so a change of
// content alone must be reported through zelle_gemeldet or a reset of its own.
void TabellenModell::veroeffentlichen()
{
    if (fuellen_) return;
    if (gezeigt_zeilen_ == zeilen_ && gezeigt_spalten_ == static_cast<int>(spalten_.size())) return;
    beginResetModel();
    gezeigt_zeilen_ = zeilen_;
    gezeigt_spalten_ = static_cast<int>(spalten_.size());
    endResetModel();
}

void TabellenModell::zelle_gemeldet(int zeile, int spalte)
{
    // A cell outside the published size has no index the view knows; the reset that publishes it
    // will show it anyway.
    if (fuellen_ || zeile > gezeigt_zeilen_ || spalte >= gezeigt_spalten_) return;
    const QModelIndex i = index(zeile - 1, spalte);
    emit dataChanged(i, i);
}

void TabellenModell::zeilen_setzen(int n)
{
    zeilen_intern(n);
    veroeffentlichen();
}

// n counts the data columns, so one more is kept for column 0: n = 3 leaves columns 0 to 3, and a
// negative n leaves column 0 alone. Columns cut off lose their texts and attributes. platz_ stays
// valid, as new columns have no attribute vectors and lost ones can only raise the true limit.
void TabellenModell::spalten_setzen(int n)
{
    // New columns hold no cells until one is filled.
    spalten_.resize(static_cast<size_t>(std::max(0, n)) + 1);
    veroeffentlichen();
}

void TabellenModell::leeren()
{
    const bool war_fuellen = fuellen_;
    if (!war_fuellen) beginResetModel();
    spalten_.clear();
    spalten_.resize(2);
    marken_.clear();
    marken_zeilen_.clear();
    beschrieben_.clear();
    // No room forces zeilen_intern through its full path, which works platz_ out anew for the
    // fresh columns.
    platz_ = 0;
    vorgesehen_ = 0;
    zeilen_intern(1);
    mark_zeile_ = mark_spalte_ = -1;
    // During a fill the published sizes stay as they were, and fuellen_beenden brings the view up
    // to date.
    if (!war_fuellen) {
        gezeigt_zeilen_ = zeilen_;
        gezeigt_spalten_ = 2;
        endResetModel();
    }
}

// Row 0 gives the header text. Any other position outside the grid, and a row past the column's
// last stored text, reads as empty rather than failing. The reference points into the store, so it
// must not be kept across a write.
const QString& TabellenModell::text(int zeile, int spalte) const
{
    if (zeile == 0 && spalte >= 0 && spalte < static_cast<int>(spalten_.size())) return spalten_[static_cast<size_t>(spalte)].kopf;
    if (!gueltig(zeile, spalte)) return leer();
    const auto& texte = spalten_[static_cast<size_t>(spalte)].texte;
    return zeile - 1 < texte.size() ? texte[zeile - 1] : leer();
}

void TabellenModell::text_setzen(int zeile, int spalte, const QString& wert) { text_intern(zeile, spalte, wert); }

void TabellenModell::text_setzen(int zeile, int spalte, QString&& wert) { text_intern(zeile, spalte, std::move(wert)); }

template <typename T>
void TabellenModell::text_intern(int zeile, int spalte, T&& wert)
{
    if (zeile == 0) {
        kopf_setzen(spalte, wert);
        return;
    }
    // Writing past the edge enlarges the grid, but a negative row or column is ignored.
    if (zeile < 1 || spalte < 0) return;
    bool gewachsen = false;
    if (spalte >= static_cast<int>(spalten_.size())) {
        spalten_setzen(spalte);
        gewachsen = true;
    }
    if (zeile > zeilen_) {
        zeilen_intern(zeile);
        gewachsen = true;
    }
    // Taken only after the growth above, because resizing spalten_ can move the columns and leave
    // an earlier reference dangling.
    auto& texte = spalten_[static_cast<size_t>(spalte)].texte;
    // A list fills its rows in order: the column grows by appending, in steps of its own, or
    // into the room taken at its first cell for the rows the fill said it brings.
    if (zeile - 1 == texte.size()) {
        if (texte.isEmpty() && vorgesehen_ > 0) texte.reserve(vorgesehen_);
        texte.append(std::forward<T>(wert));
        wiegen(spalten_[static_cast<size_t>(spalte)], zeile);
    } else {
        // An overwritten or skipped cell ends the running measurement, since the widest text may
        // just have been replaced. Writing row 5 into a column of 2 texts first fills rows 3 and 4
        // with empty ones.
        if (zeile > texte.size()) texte.resize(zeile);
        texte[zeile - 1] = std::forward<T>(wert);
        spalten_[static_cast<size_t>(spalte)].gewogen.gueltig = false;
    }
    // Header writes have returned above, so only marked data rows are noted here.
    if (const int marke = zeilenmarke(zeile); marke != 0) beschrieben_.insert(marke);
    if (gewachsen) veroeffentlichen();
    else zelle_gemeldet(zeile, spalte);
}

// The text just appended at zeile, weighed while it is at hand. A text shared with the row before
// (a list's run of one town) was weighed there; of equal sums the first row stays the widest.
void TabellenModell::wiegen(Spalte& s, int zeile)
{
    Gewogen& g = s.gewogen;
    // Once dropped, the measurement is not resumed halfway, as the rows missed meanwhile could
    // hold the widest text.
    if (!g.gueltig) return;
    if (gewichte_.empty()) {
        g.gueltig = false;
        return;
    }
    const QString& t = s.texte.back();
    // Equal data pointers mean the same shared string. This also keeps a run of one text with a
    // foreign character from entering each of its rows in fremde.
    if (!t.isEmpty() && t.constData() == g.vorige) return;
    g.vorige = t.constData();
    int summe = 0;
    const auto n = static_cast<char16_t>(gewichte_.size());
    for (const QChar c : t) {
        const char16_t u = c.unicode();
        // A character without a weight makes the sum meaningless, so the row is listed as one
        // still to be measured and does not compete for the widest.
        if (u >= n) {
            g.fremde.push_back(zeile);
            return;
        }
        summe += gewichte_[u];
    }
    if (summe > g.summe) {
        g.summe = summe;
        g.zeile = zeile;
    }
}

void TabellenModell::gewogen_verwerfen()
{
    for (Spalte& s : spalten_) s.gewogen.gueltig = false;
}

// Gives the widest-text record only if it was built with exactly these weights, since sums from
// another font's weights cannot be compared. A null result means that the column has no usable
// record.
const TabellenModell::Gewogen* TabellenModell::gewogen(int spalte, const std::vector<int>& gewichte) const
{
    if (spalte < 0 || spalte >= static_cast<int>(spalten_.size()) || gewichte != gewichte_) return nullptr;
    const Gewogen& g = spalten_[static_cast<size_t>(spalte)].gewogen;
    return g.gueltig ? &g : nullptr;
}

QString TabellenModell::kopf(int spalte) const
{
    if (spalte < 0 || spalte >= static_cast<int>(spalten_.size())) return {};
    return spalten_[static_cast<size_t>(spalte)].kopf;
}

void TabellenModell::kopf_setzen(int spalte, const QString& wert)
{
    if (spalte < 0) return;
    if (spalte >= static_cast<int>(spalten_.size())) spalten_setzen(spalte);
    spalten_[static_cast<size_t>(spalte)].kopf = wert;
    // Adding columns during a fill is not published, so a header change is announced only for a
    // section the view already has.
    if (!fuellen_ && spalte < gezeigt_spalten_) emit headerDataChanged(Qt::Horizontal, spalte, spalte);
}

Zellart TabellenModell::zellart(int zeile, int spalte) const
{
    if (!gueltig(zeile, spalte)) return Zellart::Text;
    const Spalte& s = spalten_[static_cast<size_t>(spalte)];
    // No length check is needed: a vector in use holds at least one cell for each row, which
    // zeilen_intern, attributplatz and the row moves maintain.
    return s.arten.empty() ? Zellart::Text : static_cast<Zellart>(s.arten[static_cast<size_t>(zeile - 1)]);
}

void TabellenModell::zellart_setzen(int zeile, int spalte, Zellart art)
{
    if (!gueltig(zeile, spalte)) return;
    Spalte& s = spalten_[static_cast<size_t>(spalte)];
    if (s.arten.empty()) {
        // Text is the default, so setting it in a column without kinds needs no vector.
        if (art == Zellart::Text) return;
        s.arten.assign(attributplatz(), static_cast<uint8_t>(Zellart::Text));
    }
    s.arten[static_cast<size_t>(zeile - 1)] = static_cast<uint8_t>(art);
    zelle_gemeldet(zeile, spalte);
}

int TabellenModell::ausrichtung(int zeile, int spalte) const
{
    if (!gueltig(zeile, spalte)) return -1;
    const Spalte& s = spalten_[static_cast<size_t>(spalte)];
    return s.ausrichtungen.empty() ? -1 : s.ausrichtungen[static_cast<size_t>(zeile - 1)];
}

void TabellenModell::ausrichtung_setzen(int zeile, int spalte, int art)
{
    if (!gueltig(zeile, spalte)) return;
    Spalte& s = spalten_[static_cast<size_t>(spalte)];
    if (s.ausrichtungen.empty()) s.ausrichtungen.assign(attributplatz(), -1);
    // 1 is right, 2 centred and 0 left; -1 means not set, which data() shows as left, but as
    // centred in column 0. Values outside are clamped, so 7 is stored as 2.
    s.ausrichtungen[static_cast<size_t>(zeile - 1)] = static_cast<int8_t>(std::clamp(art, -1, 2));
    zelle_gemeldet(zeile, spalte);
}

int TabellenModell::max_laenge(int zeile, int spalte) const
{
    if (!gueltig(zeile, spalte)) return 0;
    const Spalte& s = spalten_[static_cast<size_t>(spalte)];
    return s.laengen.empty() ? 0 : s.laengen[static_cast<size_t>(zeile - 1)];
}

void TabellenModell::max_laenge_setzen(int zeile, int spalte, int laenge)
{
    if (!gueltig(zeile, spalte)) return;
    Spalte& s = spalten_[static_cast<size_t>(spalte)];
    if (s.laengen.empty()) s.laengen.assign(attributplatz(), 0);
    // 0 means no limit. The upper bound is what an int16_t can hold. No change is reported, as the
    // limit affects later edits and not what is drawn.
    s.laengen[static_cast<size_t>(zeile - 1)] = static_cast<int16_t>(std::clamp(laenge, 0, 32767));
}

Spaltentyp TabellenModell::spaltentyp(int spalte) const
{
    if (spalte < 0 || spalte >= static_cast<int>(spalten_.size())) return Spaltentyp::Automatisch;
    return spalten_[static_cast<size_t>(spalte)].typ;
}

void TabellenModell::spaltentyp_setzen(int spalte, Spaltentyp typ)
{
    if (spalte < 0) return;
    if (spalte >= static_cast<int>(spalten_.size())) spalten_setzen(spalte);
    spalten_[static_cast<size_t>(spalte)].typ = typ;
}

// A set type is returned as it is; otherwise the texts decide, with blanks ignored. Numbers win
// over dates, one text that is neither makes the column Text, and so does a column with nothing in
// it.
Spaltentyp TabellenModell::sortiertyp(int spalte) const
{
    const Spaltentyp t = spaltentyp(spalte);
    if (t != Spaltentyp::Automatisch) return t;
    if (spalte < 0 || spalte >= static_cast<int>(spalten_.size())) return Spaltentyp::Text;
    const auto& texte = spalten_[static_cast<size_t>(spalte)].texte;
    bool alle_zahlen = true, alle_daten = true, etwas = false;
    for (const QString& t2 : texte) {
        if (leer_oder_blank(t2)) continue;
        etwas = true;
        if (alle_zahlen && !zahl(t2)) alle_zahlen = false;
        if (alle_daten && !datum(t2)) alle_daten = false;
        if (!alle_zahlen && !alle_daten) break;
    }
    if (!etwas) return Spaltentyp::Text;
    if (alle_zahlen) return Spaltentyp::Zahl;
    if (alle_daten) return Spaltentyp::Datum;
    return Spaltentyp::Text;
}

void TabellenModell::sortieren(int spalte, bool aufsteigend)
{
    // Fewer than two rows have no order to change.
    if (spalte < 0 || spalte >= static_cast<int>(spalten_.size()) || zeilen_ < 2) return;
    auffuellen();
    // The key column is read for every row, also where no row fills it.
    auto& texte = spalten_[static_cast<size_t>(spalte)].texte;
    if (texte.size() < zeilen_) texte.resize(zeilen_);
    const auto n = static_cast<size_t>(zeilen_);
    std::vector<int> perm(n);
    std::iota(perm.begin(), perm.end(), 0);
    std::vector<char> blank(n);
    for (size_t i = 0; i < n; ++i) blank[i] = leer_oder_blank(texte[i]);

    // Blank keys stay at the end in both directions; the rest compare by the column's type.
    auto ordnen = [&](auto kleiner) {
        // The stable sort keeps rows with equal keys in their present order. Descending swaps the
        // two arguments instead of reversing the result, so ties keep their order in that
        // direction too.
        std::stable_sort(perm.begin(), perm.end(), [&](int a, int b) {
            const bool ba = blank[static_cast<size_t>(a)], bb = blank[static_cast<size_t>(b)];
            // Two blanks compare as equal and a filled cell goes before a blank one, whatever the
            // direction.
            if (ba || bb) return !ba && bb;
            return aufsteigend ? kleiner(a, b) : kleiner(b, a);
        });
    };
    // Each cell is read once into a typed key; a column of no set type takes numbers when every
    // non-blank cell is one, else dates when every one is a date, else text.
    Spaltentyp typ = spaltentyp(spalte);
    std::vector<double> zahlen;
    std::vector<qint64> tage;
    // In a column of set type a filled cell that cannot be read keeps the key 0 and sorts there;
    // it does not change the type.
    if (typ == Spaltentyp::Automatisch || typ == Spaltentyp::Zahl) zahlen.assign(n, 0.0);
    if (typ == Spaltentyp::Automatisch || typ == Spaltentyp::Datum) tage.assign(n, 0);
    bool alle_zahlen = !zahlen.empty(), alle_daten = !tage.empty(), etwas = false;
    for (size_t i = 0; i < n; ++i) {
        if (blank[i]) continue;
        etwas = true;
        size_t ab = i;   // the first cell whose date is still to read
        if (alle_zahlen) {
            const auto z = zahl(texte[i]);
            if (z) zahlen[i] = *z;
            else if (typ == Spaltentyp::Automatisch) {
                alle_zahlen = false;
                // For "7" followed by "2024-01-03" the second cell ends the numbers, so dates are
                // read again from the first. "7" is no date either, the loop stops, and the column
                // sorts as text.
                ab = 0;   // the cells before were numbers and need their dates now
            }
        }
        // An automatic column all of numbers needs no dates.
        if (alle_daten && (typ == Spaltentyp::Datum || !alle_zahlen)) {
            for (size_t j = ab; j <= i && alle_daten; ++j) {
                if (blank[j]) continue;
                const auto d = datum(texte[j]);
                if (d) tage[j] = *d;
                else if (typ == Spaltentyp::Automatisch) alle_daten = false;
            }
        }
        if (typ == Spaltentyp::Automatisch && !alle_zahlen && !alle_daten) break;
    }
    if (typ == Spaltentyp::Automatisch)
        typ = !etwas ? Spaltentyp::Text : alle_zahlen ? Spaltentyp::Zahl : alle_daten ? Spaltentyp::Datum : Spaltentyp::Text;
    switch (typ) {
    case Spaltentyp::Zahl:
        ordnen([&](int a, int b) { return zahlen[static_cast<size_t>(a)] < zahlen[static_cast<size_t>(b)]; });
        break;
    case Spaltentyp::Datum:
        ordnen([&](int a, int b) { return tage[static_cast<size_t>(a)] < tage[static_cast<size_t>(b)]; });
        break;
    default: {
        QCollator c(QLocale(QLocale::German));
        c.setCaseSensitivity(Qt::CaseInsensitive);
        std::vector<QCollatorSortKey> k;
        k.reserve(n);
        // Collation keys are built once for each row, so the many comparisons of the sort need not
        // apply the language rules again.
        for (size_t i = 0; i < n; ++i) k.push_back(c.sortKey(texte[i].trimmed()));
        ordnen([&](int a, int b) { return k[static_cast<size_t>(a)].compare(k[static_cast<size_t>(b)]) < 0; });
        break;
    }
    }

    // The keys and the order were worked out beforehand; from here on rows move, so the view must
    // drop its indexes first. The size stays the same, which is why veroeffentlichen would send no
    // reset.
    if (!fuellen_) beginResetModel();
    gewogen_verwerfen();
    // The columns come back holding the rows alone.
    platz_ = std::min(platz_, zeilen_);
    if (!marken_.empty()) {
        // The marks may end before the last row; the missing ones are filled with 0 so that each
        // row has an entry to move.
        marken_.resize(n);
        umordnen(marken_, perm);
        marken_verzeichnen();
    }
    for (Spalte& s : spalten_) {
        umordnen(s.texte, perm);
        umordnen(s.arten, perm);
        umordnen(s.ausrichtungen, perm);
        umordnen(s.laengen, perm);
    }
    if (!fuellen_) endResetModel();
}

void TabellenModell::zeile_entfernen(int zeile)
{
    if (zeile < 1 || zeile > zeilen_) return;
    if (!fuellen_) beginResetModel();
    const auto pos = static_cast<std::ptrdiff_t>(zeile - 1);
    gewogen_verwerfen();
    if (static_cast<size_t>(pos) < marken_.size()) {
        marken_.erase(marken_.begin() + pos);
        marken_verzeichnen();
    }
    for (Spalte& s : spalten_) {
        // A column whose texts end above this row has nothing to remove, while an attribute vector
        // in use always reaches it.
        if (pos < s.texte.size()) s.texte.erase(s.texte.begin() + pos);
        if (!s.arten.empty()) s.arten.erase(s.arten.begin() + pos);
        if (!s.ausrichtungen.empty()) s.ausrichtungen.erase(s.ausrichtungen.begin() + pos);
        if (!s.laengen.empty()) s.laengen.erase(s.laengen.begin() + pos);
    }
    --zeilen_;
    // Each attribute vector has just lost a cell. The row count is a limit that certainly still
    // holds, even if spare cells remain; the next growth works out the exact one.
    platz_ = std::min(platz_, zeilen_);
    // A highlight on the removed row goes, and one below moves up with its row: with row 3
    // removed, a highlight on row 5 is then on row 4. A header highlight stays.
    if (mark_zeile_ == zeile) mark_zeile_ = mark_spalte_ = -1;
    else if (mark_zeile_ > zeile) --mark_zeile_;
    if (!fuellen_) {
        gezeigt_zeilen_ = zeilen_;
        gezeigt_spalten_ = static_cast<int>(spalten_.size());
        endResetModel();
    }
}

int TabellenModell::zeilenmarke(int zeile) const
{
    const auto i = static_cast<size_t>(zeile - 1);
    return zeile >= 1 && i < marken_.size() ? marken_[i] : 0;
}

void TabellenModell::zeilenmarke_setzen(int zeile, int marke)
{
    if (zeile < 1 || zeile > zeilen_) return;
    const auto i = static_cast<size_t>(zeile - 1);
    // Marks reach only as far down as the last row that was given one; rows beyond read as 0,
    // which means no mark.
    if (i >= marken_.size()) marken_.resize(i + 1, 0);
    marken_[i] = marke;
    if (marke != 0) marken_zeilen_[marke] = static_cast<int>(i);
}

int TabellenModell::zeile_mit_marke(int marke) const
{
    if (marke == 0) return 0;
    const auto it = marken_zeilen_.find(marke);
    if (it == marken_zeilen_.end()) return 0;
    const auto i = static_cast<size_t>(it->second);
    // An entry can be outdated: if row 3 had mark 42 and then got 43, the entry for 42 still
    // points to row 3, but the row's own mark differs and the answer is 0.
    return i < marken_.size() && marken_[i] == marke ? it->second + 1 : 0;
}

// After rows moved: each mark's row anew.
void TabellenModell::marken_verzeichnen()
{
    marken_zeilen_.clear();
    for (size_t i = 0; i < marken_.size(); ++i)
        if (marken_[i] != 0) marken_zeilen_[marken_[i]] = static_cast<int>(i);
}

void TabellenModell::markierung_setzen(int zeile, int spalte)
{
    const int alt_z = mark_zeile_, alt_s = mark_spalte_;
    // The new position is stored before the signals go out, because the view asks data() for the
    // colours of both cells in response.
    mark_zeile_ = zeile;
    mark_spalte_ = spalte;
    if (alt_z >= 1) zelle_gemeldet(alt_z, alt_s);
    if (zeile >= 1) zelle_gemeldet(zeile, spalte);
    if (!fuellen_ && (alt_z == 0 || zeile == 0)) emit headerDataChanged(Qt::Horizontal, 0, gezeigt_spalten_ - 1);
}

void TabellenModell::zellfarbe_setzen(const QColor& farbe)
{
    zellfarbe_ = farbe;
    if (!fuellen_ && gezeigt_zeilen_ > 0)
        emit dataChanged(index(0, 0), index(gezeigt_zeilen_ - 1, gezeigt_spalten_ - 1), {Qt::BackgroundRole});
}

// Calls do not nest: one fuellen_beenden ends the fill, however often it was begun.
void TabellenModell::fuellen_beginnen() { fuellen_ = true; }

void TabellenModell::fuellen_beenden()
{
    if (!fuellen_) return;
    fuellen_ = false;
    // The reset is sent even when the size is unchanged, since texts written during the fill were
    // not reported one by one.
    beginResetModel();
    gezeigt_zeilen_ = zeilen_;
    gezeigt_spalten_ = static_cast<int>(spalten_.size());
    endResetModel();
}

// Answers with the published size, not the store's, so the view never sees rows it was not told
// of. Cells have no children, hence 0 below a valid parent.
int TabellenModell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : gezeigt_zeilen_; }

int TabellenModell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : gezeigt_spalten_; }

QVariant TabellenModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int z = index.row() + 1, s = index.column();
    // While a fill runs, the store may already be smaller than the size the view still works with.
    if (!gueltig(z, s)) return {};
    const bool haken = zellart(z, s) == Zellart::Haken;
    switch (role) {
    case Qt::DisplayRole: {
        // The stored "1" or "0" of a check cell is shown by its box and must not appear beside it
        // as text.
        if (haken) return {};
        const QString& t = text(z, s);
        // Where a list writes no row header, the grid shows its own row numbers.
        if (s == 0 && t.isEmpty() && zeilennummern_) return QString::number(z);
        return t;
    }
    case Qt::EditRole: return text(z, s);
    case Qt::CheckStateRole: {
        if (!haken) return {};
        const QString t = text(z, s).trimmed();
        // Anything but an empty text or "0" counts as checked.
        return (t.isEmpty() || t == QLatin1String("0")) ? Qt::Unchecked : Qt::Checked;
    }
    case Qt::TextAlignmentRole: {
        int a = ausrichtung(z, s);
        if (a < 0 && s == 0) a = 2;
        const Qt::Alignment h = a == 1 ? Qt::AlignRight : a == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
        // The highlight comes before the other backgrounds, so it also shows in column 0 and in a
        // grid with its own cell colour.
        if (z == mark_zeile_ && s == mark_spalte_) return QColor(Qt::yellow);
        if (s == 0) return QApplication::palette().color(QPalette::Button);
        if (zellfarbe_.isValid()) return zellfarbe_;
        return {};
    case Qt::ForegroundRole:
        // Black keeps the text legible on the yellow even when the palette's text colour is light.
        if (z == mark_zeile_ && s == mark_spalte_) return QColor(Qt::black);
        return {};
    default: return {};
    }
}

bool TabellenModell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    const int z = index.row() + 1, s = index.column();
    if (role == Qt::CheckStateRole) {
        const bool an = value.toInt() == Qt::Checked;
        // Writes the two values that data() reads back as a check state.
        text_setzen(z, s, an ? QStringLiteral("1") : QStringLiteral("0"));
        return true;
    }
    if (role == Qt::EditRole) {
        QString t = value.toString();
        // The limit applies only to edits that come through the view; text_setzen called directly
        // stores longer texts uncut.
        if (const int m = max_laenge(z, s); m > 0) t = Zeichen::Links(t, m);
        text_setzen(z, s, t);
        return true;
    }
    return false;
}

QVariant TabellenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Vertical) return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
    switch (role) {
    case Qt::DisplayRole: return kopf(section);
    case Qt::FontRole: {
        QFont f = QApplication::font();
        f.setBold(true);
        return f;
    }
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
        if (mark_zeile_ == 0 && mark_spalte_ == section) return QColor(Qt::yellow);
        return {};
    default: return {};
    }
}

Qt::ItemFlags TabellenModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int z = index.row() + 1, s = index.column();
    // Column 0 is never open to editing. A check cell is switched through its box and gets no text
    // editor, which would expose the stored digit.
    if (bearbeitbar_ && s > 0) {
        if (zellart(z, s) == Zellart::Haken) f |= Qt::ItemIsUserCheckable;
        else f |= Qt::ItemIsEditable;
    }
    return f;
}

} // namespace Plattform
