// Layout and painting of a data sheet. Lengths are in units of a tenth of a point (1/720 inch),
// fonts are sized in those units, and the painter scales them to the printer's resolution.
#include "printing/Datenblatt_Druck.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace Datenblatt {

namespace {

constexpr double Einheiten_je_Zoll = 720.0;
constexpr double Einheiten_je_Twip = Einheiten_je_Zoll / 1440.0;
constexpr double Rand = 20;            // inner cell margin left and right
constexpr double Rand_senkrecht = 5;   // above and below the text of a multi-line cell
// Heights do not follow the line spacing of whatever font stands in for Arial (between 1.15
// and 1.37 of the size): a row is as high as a spreadsheet's usual row, 12.75 points at 10
// points, and a header line 1.2 times its size. So the pages are the same on every machine,
// and an installation's block of about 52 rows fits one A4 page.
constexpr double Zeile_je_Groesse = 12.75;   // units of row height per point of font size
constexpr double Kopfzeile_je_Pixel = 1.2;
constexpr double Standard_Zeichen = 8.43;   // the grid's default column width
// No value is printed smaller than a clerk can read: a single line that would have to be set
// below this size to fit its room wraps in its cell instead.
constexpr double Mindestgroesse = 70;
const QString Schrift = QStringLiteral("Arial");

QFont schrift(const QString& familie, double punkte, bool fett)
{
    QFont f(familie);
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(punkte * 10))));
    f.setBold(fett);
    return f;
}

// The room a single-line text has in its row: its cell, and where it runs on, the empty cells
// to its right, or the free end of its left neighbour for a right-aligned text.
struct Raum {
    double links = 0, breite = 0;   // of the text, from the cell's left edge
    int bis = 0;                    // the last column it covers
    bool geliehen = false;          // takes room from its left neighbour
};

// The lines of a wrapping cell and the layouts they were shaped in.
struct Umbruch {
    QStringList zeilen;
    std::vector<std::unique_ptr<QTextLayout>> absaetze;
    std::vector<std::pair<int, int>> lagen;   // per line: its paragraph and its line there (-1: empty)
};

} // namespace

struct Umbrueche {
    struct Eintrag {
        QString text;
        int pixel = 0;
        bool fett = false;
        double breite = 0;
        Umbruch umbruch;
    };
    std::map<std::pair<int, int>, Eintrag> je_zelle;
};

namespace {

// Font metrics of a sheet's font size, made once per layout, and what the layout measured of
// its cells.
struct Masse {
    explicit Masse(const Blatt& b)
        : normal(schrift(Schrift, b.einstellungen.schriftgroesse, false)), fett(schrift(Schrift, b.einstellungen.schriftgroesse, true)),
          fm(normal), fm_fett(fett)
    {
        zeichen = fm.horizontalAdvance(QLatin1Char('0'));
        standard = Zeile_je_Groesse * b.einstellungen.schriftgroesse;
        for (int s = 1; s <= b.spalten(); ++s) {
            const double z = b.breite(s) > 0 ? b.breite(s) : Standard_Zeichen;
            // Character units as a spreadsheet counts them: the digit width and five pixels of margin.
            breiten.push_back(z * zeichen + 37.5);
        }
    }
    QFont normal, fett;
    QFontMetricsF fm, fm_fett;
    double zeichen = 0;
    double standard = 0;
    std::vector<double> breiten;

    double breite(int s) const { return s >= 1 && s <= static_cast<int>(breiten.size()) ? breiten[static_cast<size_t>(s - 1)] : 0; }
    double zeilenabstand(const Zelle& c) const { return (c.fett ? fm_fett : fm).lineSpacing(); }
    const QFont& font(const Zelle& c) const { return c.fett ? fett : normal; }

    // A cell's text as one line: a multi-line text with its line breaks as blanks.
    static QString einzeilig(const Zelle& c)
    {
        if (!c.mehrzeilig) return c.text;
        QString t = c.text;
        return t.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }

    // The width a cell's text takes on one line at the sheet's size, measured once.
    double noetig(const Blatt& b, int z, int s) const
    {
        const auto schluessel = std::make_pair(z, s);
        auto it = noetig_je_zelle.find(schluessel);
        if (it == noetig_je_zelle.end()) {
            const Zelle& c = b.zelle(z, s);
            it = noetig_je_zelle.emplace(schluessel, (c.fett ? fm_fett : fm).horizontalAdvance(einzeilig(c))).first;
        }
        return it->second;
    }

    // The room of the single-line text in row z, column s; zeigt tells whether a cell of the row
    // shows text.
    template <class Zeigt>
    Raum raum(const Blatt& b, int z, int s, const Zeigt& zeigt) const
    {
        const Zelle& c = b.zelle(z, s);
        const double w = breite(s), n = noetig(b, z, s);
        Raum r{Rand, w - 2 * Rand, s, false};
        if (n <= r.breite) return r;
        if (b.ueberlauf && c.ausrichtung == Ausrichtung::Links) {
            double frei = w;
            for (int k = s + 1; k <= b.spalten() && frei - 2 * Rand < n && !zeigt(z, k); ++k) {
                frei += breite(k);
                r.bis = k;
            }
            r.breite = frei - 2 * Rand;
        } else if (c.ausrichtung == Ausrichtung::Rechts && s > 1) {
            const double belegt = zeigt(z, s - 1) ? noetig(b, z, s - 1) + 2 * Rand : 0;
            const double frei = std::max(0.0, breite(s - 1) - belegt - Rand);
            const double dazu = std::min(frei, n - r.breite);
            r.links -= dazu;
            r.breite += dazu;
            r.geliehen = true;
        }
        return r;
    }

    // The last column a wrapping cell's lines may use: a left-aligned free text takes the empty
    // cells to its right, as a single line runs on into them, so a short remark stays on its
    // line and a long one needs fewer of them.
    int umbruch_bis(const Blatt& b, int z, int s) const
    {
        int bis = s;
        if (b.ueberlauf && b.zelle(z, s).ausrichtung == Ausrichtung::Links)
            while (bis < b.spalten() && b.zelle(z, bis + 1).text.isEmpty()) ++bis;
        return bis;
    }
    double umbruch_breite(const Blatt& b, int z, int s) const
    {
        double w = 0;
        for (int k = s, bis = umbruch_bis(b, z, s); k <= bis; ++k) w += breite(k);
        return w;
    }

    // Whether the cell's text breaks over lines: a multi-line cell, and a single line that does
    // not fit its room even at the least size. A multi-line text whose row leaves it free cells
    // (an installation's remark) is set on one line where it fits there whole, as those sheets
    // always set their remarks; only a longer one keeps its line breaks.
    bool umbricht(const Blatt& b, int z, int s) const
    {
        const Zelle& c = b.zelle(z, s);
        if (c.text.isEmpty()) return false;
        if (c.mehrzeilig) return umbruch_bis(b, z, s) == s || noetig(b, z, s) > umbruch_breite(b, z, s) - 2 * Rand;
        const double n = noetig(b, z, s);
        if (n <= breite(s) - 2 * Rand) return false;
        const Raum r = raum(b, z, s, [&b](int zz, int k) { return !b.zelle(zz, k).text.isEmpty(); });
        return n * Mindestgroesse / font(c).pixelSize() > r.breite;
    }

    // The height of a wrapping cell that shows n of its lines.
    double zeilen_hoehe(const Zelle& c, int n) const
    {
        const double a = zeilenabstand(c);
        return std::max(standard, std::max(a, n * a) + 2 * Rand_senkrecht);
    }
    // The height of a multi-line cell's text in its column (the row height a sheet fits to it).
    double text_hoehe(const Blatt& b, int z, int s) const
    {
        const Zelle& c = b.zelle(z, s);
        if (!c.mehrzeilig || !umbricht(b, z, s)) return standard;
        return zeilen_hoehe(c, static_cast<int>(text_zeilen(b, z, s).size()));
    }
    // The height of row z: as set, or the default, and as high as its wrapping cells need.
    double hoehe(const Blatt& b, int z) const
    {
        if (z < 1 || z > b.zeilen()) return standard;
        if (hoehen.size() != static_cast<size_t>(b.zeilen()) + 1) hoehen.assign(static_cast<size_t>(b.zeilen()) + 1, -1);
        double& h = hoehen[static_cast<size_t>(z)];
        if (h >= 0) return h;
        h = b.hoehe(z) > 0 ? b.hoehe(z) * Einheiten_je_Twip : standard;
        for (int s = 1; s <= b.spalten(); ++s)
            if (umbricht(b, z, s)) h = std::max(h, zeilen_hoehe(b.zelle(z, s), static_cast<int>(text_zeilen(b, z, s).size())));
        return h;
    }
    // The lines a wrapping cell breaks into in its column, as they are painted: at its own line
    // breaks, between words, and inside a word that is wider than the column, so that no
    // character is cut. The layouts are kept, so that the lines are painted as they were shaped
    // here, not laid out a second time.
    Umbruch umbrechen(const Zelle& c, double breite) const
    {
        Umbruch u;
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        QString text = c.text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        for (const QString& absatz : text.split(QLatin1Char('\n'))) {
            auto layout = std::make_unique<QTextLayout>(absatz, font(c));
            layout->setTextOption(o);
            layout->setCacheEnabled(true);
            layout->beginLayout();
            int n = 0;
            for (QTextLine l = layout->createLine(); l.isValid(); l = layout->createLine(), ++n) {
                l.setLineWidth(std::max(1.0, breite - 2 * Rand));
                u.zeilen << absatz.mid(l.textStart(), l.textLength());
                u.lagen.emplace_back(static_cast<int>(u.absaetze.size()), n);
            }
            layout->endLayout();
            if (n == 0) {
                u.zeilen << QString();
                u.lagen.emplace_back(-1, -1);
            } else {
                u.absaetze.push_back(std::move(layout));
            }
        }
        return u;
    }
    // The lines of the wrapping cell in row z, column s: laid out once for the sheet while its
    // text, font and column stay (kept with the sheet), however often its row height is fitted
    // and a tall row's slices are measured and painted.
    const Umbruch& umbruch(const Blatt& b, int z, int s) const
    {
        const auto schluessel = std::make_pair(z, s);
        if (const auto it = zeilen_je_zelle.find(schluessel); it != zeilen_je_zelle.end()) return *it->second;
        std::shared_ptr<Umbrueche>& speicher = b.umbrueche();
        if (!speicher) speicher = std::make_shared<Umbrueche>();
        const Zelle& c = b.zelle(z, s);
        const double w = umbruch_breite(b, z, s);
        const int pixel = font(c).pixelSize();
        Umbrueche::Eintrag& e = speicher->je_zelle[schluessel];
        if (e.text != c.text || e.pixel != pixel || e.fett != c.fett || e.breite != w)
            e = {c.text, pixel, c.fett, w, umbrechen(c, w)};
        zeilen_je_zelle.emplace(schluessel, &e.umbruch);
        return e.umbruch;
    }
    const QStringList& text_zeilen(const Blatt& b, int z, int s) const { return umbruch(b, z, s).zeilen; }

private:
    mutable std::map<std::pair<int, int>, const Umbruch*> zeilen_je_zelle;
    mutable std::map<std::pair<int, int>, double> noetig_je_zelle;
    mutable std::vector<double> hoehen;
};

// A row taller than a page goes on over the pages by its wrapping cells' lines: this is the
// slice of row zeile from line von to line bis (exclusive) of each such cell, the other cells
// with the first slice only.
struct Zeilenteil {
    int zeile = 0;
    int von = 0, bis = 0;
};

// The lines of a multi-line cell that a slice shows: [erste, ende) of its lines.
std::pair<int, int> teil_bereich(const QStringList& zeilen, const Zeilenteil& t)
{
    const int n = static_cast<int>(zeilen.size());
    return {std::min(t.von, n), std::min(std::max(t.bis, t.von), n)};
}

double teil_hoehe(const Blatt& b, const Masse& m, const Zeilenteil& t)
{
    double h = m.standard;
    for (int s = 1; s <= b.spalten(); ++s) {
        if (!m.umbricht(b, t.zeile, s)) continue;
        const auto [erste, ende] = teil_bereich(m.text_zeilen(b, t.zeile, s), t);
        if (ende > erste) h = std::max(h, m.zeilen_hoehe(b.zelle(t.zeile, s), ende - erste));
    }
    return h;
}

// The most lines any wrapping cell of the row breaks into.
int text_zeilen_max(const Blatt& b, const Masse& m, int z)
{
    int n = 1;
    for (int s = 1; s <= b.spalten(); ++s)
        if (m.umbricht(b, z, s)) n = std::max(n, static_cast<int>(m.text_zeilen(b, z, s).size()));
    return n;
}

// ---- Header and footer ----

struct Lauf {
    QString text;
    QFont font;
    bool rechts;
    bool seitenzahl = false;   // the page number, set at painting
    double breite = 0;         // of text, measured once where it places text (kopfzeilen)
};
struct Kopfzeile {
    std::vector<Lauf> laeufe;
    double hoehe = 0;
    double oberlaenge = 0;
};

std::vector<Kopfzeile> kopfzeilen(const Kopftext& k, double grundgroesse)
{
    using A = Kopfstueck::Art;
    std::vector<Kopfzeile> zeilen(1);
    QString familie = Schrift;
    double groesse = grundgroesse;
    bool fett = false, rechts = false;
    const auto abschliessen = [&] {
        Kopfzeile& z = zeilen.back();
        const QFont f = schrift(familie, groesse, fett);
        const QFontMetricsF m(f);
        z.hoehe = Kopfzeile_je_Pixel * f.pixelSize();
        z.oberlaenge = m.ascent();
        // A width is measured where it places text: the right-aligned runs, and a left one that
        // another left one follows.
        bool links_folgt = false;
        for (auto l = z.laeufe.rbegin(); l != z.laeufe.rend(); ++l) {
            const QFontMetricsF lm(l->font);
            z.hoehe = std::max(z.hoehe, Kopfzeile_je_Pixel * l->font.pixelSize());
            z.oberlaenge = std::max(z.oberlaenge, lm.ascent());
            if (!l->seitenzahl && (l->rechts || links_folgt)) l->breite = lm.horizontalAdvance(l->text);
            links_folgt = links_folgt || !l->rechts;
        }
    };
    for (const Kopfstueck& s : k.stuecke()) {
        switch (s.art) {
        case A::Text: zeilen.back().laeufe.push_back({s.wert, schrift(familie, groesse, fett), rechts}); break;
        case A::Seitenzahl: zeilen.back().laeufe.push_back({QString(), schrift(familie, groesse, fett), rechts, true}); break;
        case A::Schriftart: familie = s.wert; break;
        case A::Groesse: {
            bool ok = false;
            const double g = s.wert.toDouble(&ok);
            if (ok && g > 0) groesse = g;
            break;
        }
        case A::Fett: fett = true; break;
        case A::Mager: fett = false; break;
        case A::Links: rechts = false; break;
        case A::Rechts: rechts = true; break;
        case A::Neue_Zeile:
            abschliessen();
            zeilen.emplace_back();
            break;
        }
    }
    // A trailing new line ends the last line; an empty last line after it takes no room.
    if (zeilen.back().laeufe.empty() && zeilen.size() > 1) zeilen.pop_back();
    else abschliessen();
    return zeilen;
}

double kopfhoehe(const std::vector<Kopfzeile>& z)
{
    double h = 0;
    for (const Kopfzeile& k : z) h += k.hoehe;
    return h;
}

void kopf_malen(QPainter& p, const std::vector<Kopfzeile>& zeilen, const QRectF& flaeche, double oben, int seite)
{
    // A rule wider than the page ends at its margin.
    p.save();
    p.setPen(Qt::black);
    p.setClipRect(QRectF(flaeche.left(), oben, flaeche.width(), kopfhoehe(zeilen)));
    const QString nummer = QString::number(seite);
    double y = oben;
    for (const Kopfzeile& z : zeilen) {
        const double grundlinie = y + z.oberlaenge;
        const auto breite = [&nummer](const Lauf& l) { return l.seitenzahl ? QFontMetricsF(l.font).horizontalAdvance(nummer) : l.breite; };
        double links = flaeche.left();
        double rechts_breite = 0;
        for (const Lauf& l : z.laeufe)
            if (l.rechts) rechts_breite += breite(l);
        double rechts = std::max(flaeche.left(), flaeche.right() - rechts_breite);
        for (const Lauf& l : z.laeufe) {
            p.setFont(l.font);
            double& x = l.rechts ? rechts : links;
            p.drawText(QPointF(x, grundlinie), l.seitenzahl ? nummer : l.text);
            x += breite(l);
        }
        y += z.hoehe;
    }
    p.restore();
}

// ---- Pages ----

struct Aufteilung {
    QRectF flaeche;        // the printable area in units
    // The header and footer lines, measured once for the pages that carry them, and their heights.
    std::vector<Kopfzeile> kopfzeilen, fusszeilen;
    double kopf = 0, fuss = 0;
    std::vector<std::pair<int, int>> seiten;
    // Per page: the slice of its first and of its last row it shows, where that row goes on
    // over pages (zeile 0: the whole row).
    std::vector<std::pair<Zeilenteil, Zeilenteil>> teile;
};

// The sheet's room on the paper in the printer's pixels: inside the page's margins, also where
// the printer paints the whole paper.
QRectF druckbereich(QPrinter& d)
{
    QPageLayout l = d.pageLayout();
    l.setMode(QPageLayout::StandardMode);
    return l.paintRectPixels(d.resolution());
}

QRectF flaeche_in_einheiten(QPrinter& d)
{
    const double massstab = d.resolution() / Einheiten_je_Zoll;
    const QRectF r = druckbereich(d);
    return QRectF(0, 0, r.width() / massstab, r.height() / massstab);
}

bool leer(const Blatt& b, int z)
{
    for (int s = 1; s <= b.spalten(); ++s)
        if (!b.text(z, s).isEmpty()) return false;
    return true;
}

// A heading stands in column 1 on silver and heads the rows under it.
bool ueberschrift(const Blatt& b, int z) { return b.zelle(z, 1).silber && !b.text(z, 1).isEmpty(); }

// The last row holding text in von..bis, or 0.
int letzte_volle(const Blatt& b, int von, int bis)
{
    for (int z = bis; z >= von; --z)
        if (!leer(b, z)) return z;
    return 0;
}

// The row a page that has no more room before row z ends before, when the page begins with
// erste: no heading is left as the page's last row, and no row of text is left alone on the
// next page at the end of its block. A page that would keep nothing breaks at z after all.
int umbruch_zusammenhalten(const Blatt& b, int erste, int z)
{
    int neu = z;
    int blockende = z;
    while (blockende < b.zeilen() && !b.umbruch(blockende + 1)) ++blockende;
    const int rest_letzte = letzte_volle(b, z, blockende);
    if (rest_letzte != 0 && letzte_volle(b, z, rest_letzte - 1) == 0) {
        // Only one row of text would go over: the one before it goes with it.
        const int davor = letzte_volle(b, erste, z - 1);
        if (davor > erste) neu = davor;
    }
    for (int l = letzte_volle(b, erste, neu - 1); l > erste && ueberschrift(b, l); l = letzte_volle(b, erste, neu - 1)) neu = l;
    return neu > erste ? neu : z;
}

Aufteilung aufteilen(const Blatt& b, const Masse& m, QPrinter& d)
{
    Aufteilung a;
    a.flaeche = flaeche_in_einheiten(d);
    a.kopfzeilen = kopfzeilen(b.kopf, b.einstellungen.schriftgroesse);
    a.fusszeilen = kopfzeilen(b.fuss, b.einstellungen.schriftgroesse);
    a.kopf = kopfhoehe(a.kopfzeilen) + 60;
    a.fuss = kopfhoehe(a.fusszeilen);
    const double platz = std::max(1.0, a.flaeche.height() - a.kopf - a.fuss);
    int erste = 1;
    Zeilenteil anfang;   // the slice of the page's first row, where it goes on from the page before
    const auto seite_schliessen = [&](int letzte, Zeilenteil ende) {
        a.seiten.emplace_back(erste, letzte);
        a.teile.emplace_back(anfang.zeile == erste ? anfang : Zeilenteil{}, ende);
        anfang = {};
    };
    double y = 0;
    for (int z = 1; z <= b.zeilen(); ++z) {
        const double h = m.hoehe(b, z);
        if (z > erste && (b.umbruch(z) || y + h > platz)) {
            const int neu = b.umbruch(z) ? z : umbruch_zusammenhalten(b, erste, z);
            seite_schliessen(neu - 1, {});
            erste = neu;
            y = 0;
            for (int r = neu; r < z; ++r) y += m.hoehe(b, r);
        }
        if (h <= platz) {
            y += h;
            continue;
        }
        // Taller than a page: as many of its lines as the room takes, the rest on the next pages.
        const int n = text_zeilen_max(b, m, z);
        int von = 0;
        for (;;) {
            int bis = von;
            while (bis < n && y + teil_hoehe(b, m, {z, von, bis + 1}) <= platz) ++bis;
            if (bis == von && y > 0) {
                // Not one line fits below the rows before it: the row begins on the next page.
                seite_schliessen(z - 1, {});
                erste = z;
                y = 0;
                continue;
            }
            bis = std::max(bis, von + 1);   // a single line taller than the page is cut rather than lost
            if (bis >= n) {
                y += teil_hoehe(b, m, {z, von, n});
                if (von > 0) anfang = {z, von, n};
                break;
            }
            seite_schliessen(z, {z, von, bis});
            erste = z;
            y = 0;
            von = bis;
        }
    }
    seite_schliessen(b.zeilen(), {});
    // A last page of empty rows (the break row that ends the last block) is not printed.
    while (a.seiten.size() > 1 && a.teile.back().first.zeile == 0 && letzte_volle(b, a.seiten.back().first, a.seiten.back().second) == 0) {
        a.seiten.pop_back();
        a.teile.pop_back();
    }
    return a;
}

// Backgrounds first, then the texts, then the grid lines as one batch: few painter state
// changes, as the preview records every one of them for every page.
void zeilen_malen(QPainter& p, const Blatt& b, const Masse& m, int von, int bis, double oben, double links,
                  const std::pair<Zeilenteil, Zeilenteil>& teile)
{
    const QColor silber(0xC0, 0xC0, 0xC0);
    const int spalten = b.spalten();
    double gesamt = 0;
    for (int s = 1; s <= spalten; ++s) gesamt += m.breite(s);

    // The first and the last row may be slices of a row that goes on over pages: a wrapping
    // cell shows the slice's lines, any other cell its text with the first slice only.
    const auto teil_von = [&](int z) -> const Zeilenteil* {
        if (z == bis && teile.second.zeile == z) return &teile.second;
        if (z == von && teile.first.zeile == z) return &teile.first;
        return nullptr;
    };
    const auto zeigt_text = [&](int z, int s) {
        const Zelle& c = b.zelle(z, s);
        if (c.text.isEmpty()) return false;
        const Zeilenteil* t = teil_von(z);
        if (!t) return true;
        if (!m.umbricht(b, z, s)) return t->von == 0;
        const auto [erste, ende] = teil_bereich(m.text_zeilen(b, z, s), *t);
        return ende > erste;
    };

    std::vector<double> y_zeile;
    double y = oben;
    for (int z = von; z <= bis; ++z) {
        y_zeile.push_back(y);
        const Zeilenteil* t = teil_von(z);
        y += t ? teil_hoehe(b, m, *t) : m.hoehe(b, z);
    }
    y_zeile.push_back(y);
    const auto zeile_oben = [&](int z) { return y_zeile[static_cast<size_t>(z - von)]; };
    const auto zeile_hoehe = [&](int z) { return zeile_oben(z + 1) - zeile_oben(z); };

    // Where a single-line text runs on into empty neighbours, its back colour goes with it and
    // no column line crosses it.
    const auto einzeilig = [&](int z, int s) { return zeigt_text(z, s) && !m.umbricht(b, z, s); };
    const auto raum = [&](int z, int s) { return m.raum(b, z, s, zeigt_text); };
    for (int z = von; z <= bis; ++z) {
        double x = links;
        for (int s = 1; s <= spalten; ++s) {
            const Zelle& c = b.zelle(z, s);
            if (c.silber) {
                double w = m.breite(s);
                if (einzeilig(z, s) && c.ausrichtung == Ausrichtung::Links)
                    for (int k = s + 1, bis_k = raum(z, s).bis; k <= bis_k; ++k) w += m.breite(k);
                else if (m.umbricht(b, z, s))
                    w = m.umbruch_breite(b, z, s);
                p.fillRect(QRectF(x, zeile_oben(z), w, zeile_hoehe(z)), silber);
            }
            x += m.breite(s);
        }
    }

    std::vector<QLineF> linien;
    p.setPen(Qt::black);
    const QFont* schrift = nullptr;
    const auto schrift_setzen = [&](const QFont& f) {
        if (schrift != &f) {
            p.setFont(f);
            schrift = &f;
        }
    };
    for (int z = von; z <= bis; ++z) {
        const double oben_z = zeile_oben(z), h = zeile_hoehe(z);
        std::vector<bool> verdeckt(static_cast<size_t>(spalten) + 2, false);
        double x = links;
        for (int s = 1; s <= spalten; ++s) {
            const Zelle& c = b.zelle(z, s);
            const double w = m.breite(s);
            const int waagerecht =
                c.ausrichtung == Ausrichtung::Rechts ? Qt::AlignRight : c.ausrichtung == Ausrichtung::Mitte ? Qt::AlignHCenter : Qt::AlignLeft;
            // A wrapping text's room is the same on every page its row goes on to.
            if (m.umbricht(b, z, s))
                for (int k = s + 1, bis_k = m.umbruch_bis(b, z, s); k <= bis_k; ++k) verdeckt[static_cast<size_t>(k)] = true;
            if (zeigt_text(z, s) && m.umbricht(b, z, s)) {
                // The lines as measured, each on its own: the layout is the one that split the row.
                schrift_setzen(m.font(c));
                const auto& u = m.umbruch(b, z, s);
                const QStringList& zeilen = u.zeilen;
                const Zeilenteil* t = teil_von(z);
                const auto [erste, ende] = t ? teil_bereich(zeilen, *t) : std::make_pair(0, static_cast<int>(zeilen.size()));
                const double abstand = m.zeilenabstand(c);
                const double breit = m.umbruch_breite(b, z, s);
                p.save();
                p.setClipRect(QRectF(x, oben_z, breit, h));
                double y_text = oben_z + Rand_senkrecht;
                for (int i = erste; i < ende; ++i, y_text += abstand) {
                    const auto [absatz, nr] = u.lagen[static_cast<size_t>(i)];
                    if (absatz < 0) continue;
                    if (waagerecht == Qt::AlignLeft) {
                        const QTextLine l = u.absaetze[static_cast<size_t>(absatz)]->lineAt(nr);
                        l.draw(&p, QPointF(x + Rand - l.x(), y_text - l.y()));
                    } else {
                        p.drawText(QRectF(x + Rand, y_text, breit - 2 * Rand, abstand), Qt::TextSingleLine | Qt::AlignTop | waagerecht,
                                   zeilen[i].trimmed());
                    }
                }
                p.restore();
            } else if (zeigt_text(z, s)) {
                // A single line is centred in its row, however tall the font's own line is.
                const Raum r = raum(z, s);
                const QRectF text(x + r.links, oben_z, r.breite, h);
                for (int k = s + 1; k <= r.bis; ++k) verdeckt[static_cast<size_t>(k)] = true;
                if (r.geliehen) verdeckt[static_cast<size_t>(s)] = true;
                // A text still too wide for its room is set smaller until it fits: a label is
                // printed whole, never cut at the cell's edge, and never below the least size
                // (what would need less wraps instead).
                const double noetig = m.noetig(b, z, s);
                if (noetig > text.width() && text.width() > 0) {
                    QFont kleiner = m.font(c);
                    const int groesse = static_cast<int>(std::floor(kleiner.pixelSize() * text.width() / noetig));
                    kleiner.setPixelSize(std::max(static_cast<int>(Mindestgroesse), groesse));
                    p.setFont(kleiner);
                    schrift = nullptr;
                } else {
                    schrift_setzen(m.font(c));
                }
                p.drawText(text, Qt::TextSingleLine | Qt::AlignVCenter | waagerecht, Masse::einzeilig(c));
            }
            if (!verdeckt[static_cast<size_t>(s)]) linien.emplace_back(x, oben_z, x, oben_z + h);
            x += w;
        }
        linien.emplace_back(links + gesamt, oben_z, links + gesamt, oben_z + h);
        linien.emplace_back(links, oben_z, links + gesamt, oben_z);
    }
    linien.emplace_back(links, y, links + gesamt, y);
    if (b.einstellungen.gitter_drucken && bis >= von) {
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        p.drawLines(linien.data(), static_cast<int>(linien.size()));
    }
}

} // namespace

void Drucker_einrichten(const Blatt& blatt, QPrinter& drucker)
{
    const Druckeinstellungen& e = blatt.einstellungen;
    drucker.setFullPage(false);
    drucker.setPageOrientation(e.hochformat ? QPageLayout::Portrait : QPageLayout::Landscape);
    drucker.setPageMargins(QMarginsF(e.rand_links / 20.0, e.rand_oben / 20.0, e.rand_rechts / 20.0, e.rand_unten / 20.0), QPageLayout::Point);
    drucker.setColorMode(e.farbe ? QPrinter::Color : QPrinter::GrayScale);
    if (!blatt.job.isEmpty()) drucker.setDocName(blatt.job);
}

int Standardhoehe(const Blatt& blatt) { return static_cast<int>(std::lround(Masse(blatt).standard / Einheiten_je_Twip)); }

double Texthoehe(const Blatt& blatt, int zeile, int spalte)
{
    const Masse m(blatt);
    return m.text_hoehe(blatt, zeile, spalte) / Einheiten_je_Twip;
}

double Spaltenbreite(const Blatt& blatt, int spalte) { return Masse(blatt).breite(spalte) / Einheiten_je_Twip; }

struct Seitenfolge::Aufbau {
    Aufbau(const Blatt& b, QPrinter& d) : masse(b), aufteilung(aufteilen(b, masse, d)) {}
    Masse masse;
    Aufteilung aufteilung;
};

Seitenfolge::Seitenfolge(const Blatt& blatt, QPrinter& drucker) : blatt_(blatt), aufbau_(std::make_unique<Aufbau>(blatt, drucker))
{
    const double massstab = drucker.resolution() / Einheiten_je_Zoll;
    // A printer that paints the whole paper gets the sheet moved in by the margins, so it stands
    // where it stands on paper.
    const QPointF versatz = druckbereich(drucker).topLeft() - drucker.pageLayout().paintRectPixels(drucker.resolution()).topLeft();
    einheiten_.translate(versatz.x(), versatz.y());
    einheiten_.scale(massstab, massstab);
}

Seitenfolge::~Seitenfolge() = default;

const std::vector<std::pair<int, int>>& Seitenfolge::seiten() const { return aufbau_->aufteilung.seiten; }

void Seitenfolge::malen(QPainter& p, int n) const
{
    if (n < 1 || n > anzahl()) return;
    const Aufteilung& a = aufbau_->aufteilung;
    const auto [erste, letzte] = a.seiten[static_cast<size_t>(n - 1)];
    kopf_malen(p, a.kopfzeilen, a.flaeche, 0, n);
    zeilen_malen(p, blatt_, aufbau_->masse, erste, letzte, a.kopf, 0, a.teile[static_cast<size_t>(n - 1)]);
    kopf_malen(p, a.fusszeilen, a.flaeche, a.flaeche.bottom() - a.fuss, n);
}

std::vector<std::pair<int, int>> Seiten(const Blatt& blatt, QPrinter& drucker)
{
    const Masse m(blatt);
    return aufteilen(blatt, m, drucker).seiten;
}

bool Malen(const Blatt& blatt, QPrinter& drucker, int von, int bis)
{
    const Seitenfolge folge(blatt, drucker);
    von = std::max(1, von);
    bis = bis <= 0 ? folge.anzahl() : std::min(bis, folge.anzahl());
    QPainter p;
    if (!p.begin(&drucker)) return false;
    p.setTransform(folge.einheiten());
    for (int n = von; n <= bis; ++n) {
        if (n > von && !drucker.newPage()) {
            p.end();
            return false;
        }
        folge.malen(p, n);
    }
    return p.end();
}

} // namespace Datenblatt
