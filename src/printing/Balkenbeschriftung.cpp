#include "printing/Balkenbeschriftung.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Balkenbeschriftung {

namespace {

constexpr double Rand = 6;        // around the chart
constexpr double Abstand = 6;     // between the title, the bars, their labels and the legend
constexpr double Ueber_Balken = 2;  // between a bar's top and its value
// Kept free beside a lying text within its bar's share of the width; upright lines' boxes,
// which hold the descent below the letters, may touch.
constexpr double Luft = 4;
constexpr double Achse_Luft = 16; // the value axis' ticks and the room around its labels
// The bars' least height: the value axis' eleven ticks stay apart and the bars comparable.
constexpr double Balken_Hoehe = 200;
constexpr int Titel_Schrift = 16;   // 12 points
constexpr int Schrift = 12;         // 9 points
constexpr int Hoechstens_Zeilen = 3;

// The widths of texts in one font, each measured once. A layout tries every name at several
// sizes and breaks, and a chart is laid out again for each size it is shown or printed at; the
// measuring is what costs.
class Mass {
public:
    explicit Mass(const QFont& f) : m_(f), zeile_(std::ceil(m_.height())) {}
    double breite(const QString& text)
    {
        if (const auto it = breiten_.constFind(text); it != breiten_.cend()) return *it;
        const double b = m_.horizontalAdvance(text);
        // Far more than a few charts' texts: the oldest are not worth keeping apart.
        if (breiten_.size() > 50000) breiten_.clear();
        breiten_.insert(text, b);
        return b;
    }
    // A line's height as a text item takes it: to the next whole pixel.
    double zeile() const { return zeile_; }

private:
    QFontMetricsF m_;
    double zeile_;
    QHash<QString, double> breiten_;
};

// The measure of a font of the family at the size, kept for the layouts to come (a reference
// stays valid: a measure is never dropped).
Mass& schrift(const QString& art, int pixel, bool fett = false)
{
    thread_local std::unordered_map<QString, std::unique_ptr<Mass>> masse;
    QFont f(art);
    f.setPixelSize(pixel);
    f.setBold(fett);
    const QString schluessel = f.key();
    auto it = masse.find(schluessel);
    if (it == masse.end()) it = masse.emplace(schluessel, std::make_unique<Mass>(f)).first;
    return *it->second;
}

double zeile(const Mass& m) { return m.zeile(); }

double breiteste(const QStringList& zeilen, Mass& m)
{
    double b = 0;
    for (const QString& z : zeilen) b = std::max(b, m.breite(z));
    return b;
}

// The text broken at its blanks into at most n lines, the widest line as narrow as it can be.
QStringList umbrechen(const QString& text, int n, Mass& m)
{
    const QStringList woerter = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto teil = [&woerter](qsizetype von, qsizetype bis) { return woerter.mid(von, bis - von).join(QLatin1Char(' ')); };
    const qsizetype w = woerter.size();
    QStringList beste{woerter.join(QLatin1Char(' '))};
    double beste_breite = breiteste(beste, m);
    if (n >= 2)
        for (qsizetype i = 1; i < w; ++i) {
            const QStringList zwei{teil(0, i), teil(i, w)};
            if (const double b = breiteste(zwei, m); b < beste_breite) beste = zwei, beste_breite = b;
            if (n >= 3)
                for (qsizetype j = i + 1; j < w; ++j) {
                    const QStringList drei{teil(0, i), teil(i, j), teil(j, w)};
                    if (const double b = breiteste(drei, m); b < beste_breite) beste = drei, beste_breite = b;
                }
        }
    return beste;
}

// The fewest lines, at most n, in which the text keeps within breite; empty when it cannot.
QStringList in_breite(const QString& text, double breite, int n, Mass& m)
{
    for (int k = 1; k <= n; ++k) {
        QStringList z = umbrechen(text, k, m);
        if (breiteste(z, m) <= breite) return z;
    }
    return {};
}

// The labels of the bars as they are set: their size, whether they stand upright, each one's
// lines, and the height of the band they take below the bars.
struct Satz {
    int pixel = Schrift;
    bool aufrecht = false;
    std::vector<QStringList> zeilen;
    double band = 0;
};

// The width each label may take, centred under its bar: up to half-way to the next labelled
// bar on either side, so that a label beside bars without one takes their room too.
std::vector<double> raum(const QStringList& texte, double anteil)
{
    const qsizetype n = texte.size();
    std::vector<double> r(static_cast<size_t>(n), anteil);
    for (qsizetype i = 0; i < n; ++i) {
        if (texte[i].isEmpty()) continue;
        double links = static_cast<double>(i) + 0.5, rechts = static_cast<double>(n - i) - 0.5;
        for (qsizetype j = i - 1; j >= 0; --j)
            if (!texte[j].isEmpty()) {
                links = static_cast<double>(i - j) / 2;
                break;
            }
        for (qsizetype j = i + 1; j < n; ++j)
            if (!texte[j].isEmpty()) {
                rechts = static_cast<double>(j - i) / 2;
                break;
            }
        r[static_cast<size_t>(i)] = 2 * std::min(links, rechts) * anteil;
    }
    return r;
}

// Labels lying side by side, each within its room, broken over up to three lines.
std::optional<Satz> liegend(const QStringList& texte, const std::vector<double>& breiten, int pixel, const QString& art)
{
    Mass& m = schrift(art, pixel);
    Satz s{pixel, false, {}, 0};
    qsizetype zeilen = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString& t = texte[i];
        QStringList z = t.isEmpty() ? QStringList() : in_breite(t, breiten[static_cast<size_t>(i)] - Luft, Hoechstens_Zeilen, m);
        if (!t.isEmpty() && z.isEmpty()) return std::nullopt;
        zeilen = std::max(zeilen, z.size());
        s.zeilen.push_back(z);
    }
    s.band = static_cast<double>(zeilen) * zeile(m);
    return s;
}

// Labels standing upright, as many lines side by side as each one's room is wide, the band no
// deeper than the longest line must be.
std::optional<Satz> aufrecht(const QStringList& texte, const std::vector<double>& breiten, int pixel, const QString& art)
{
    Mass& m = schrift(art, pixel);
    const auto zeilen_hoechstens = [&](qsizetype i) {
        return std::min(Hoechstens_Zeilen, static_cast<int>(std::floor(breiten[static_cast<size_t>(i)] / zeile(m))));
    };
    Satz s{pixel, true, {}, 0};
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i].isEmpty()) continue;
        if (zeilen_hoechstens(i) < 1) return std::nullopt;
        s.band = std::max(s.band, breiteste(umbrechen(texte[i], zeilen_hoechstens(i), m), m));
    }
    for (qsizetype i = 0; i < texte.size(); ++i)
        s.zeilen.push_back(texte[i].isEmpty() ? QStringList() : in_breite(texte[i], s.band, zeilen_hoechstens(i), m));
    return s;
}

// The labels at one size, lying or upright, whichever takes less depth.
std::optional<Satz> bei(const QStringList& texte, const std::vector<double>& breiten, int pixel, const QString& art)
{
    std::optional<Satz> beste = liegend(texte, breiten, pixel, art);
    if (std::optional<Satz> a = aufrecht(texte, breiten, pixel, art); a && (!beste || a->band < beste->band)) beste = a;
    return beste;
}

// The largest size at which the labels fit their bars within a band of at most tiefe.
std::optional<Satz> setzen(const QStringList& texte, double anteil, double tiefe, const QString& art)
{
    const std::vector<double> breiten = raum(texte, anteil);
    for (int pixel = Schrift; pixel >= Kleinste_Schrift; --pixel)
        if (std::optional<Satz> s = bei(texte, breiten, pixel, art); s && s->band <= tiefe) return s;
    return std::nullopt;
}

// The labels at the smallest size, taking the least depth they can.
std::optional<Satz> kleinster(const QStringList& texte, double anteil, const QString& art)
{
    return bei(texte, raum(texte, anteil), Kleinste_Schrift, art);
}

// The bars' values: lying while the widest fits its bar's share, else upright; none where even
// upright ones at the smallest size would touch (the legend then gives them).
struct Werte {
    int pixel = Schrift;
    bool aufrecht = false;
    double band = 0;
};

std::optional<Werte> werte_setzen(const QStringList& texte, double anteil, const QString& art)
{
    for (int pixel = Schrift; pixel >= Kleinste_Schrift; --pixel) {
        Mass& m = schrift(art, pixel);
        if (breiteste(texte, m) <= anteil - Luft / 2) return Werte{pixel, false, zeile(m)};
    }
    for (int pixel = Schrift; pixel >= Kleinste_Schrift; --pixel) {
        Mass& m = schrift(art, pixel);
        if (zeile(m) <= anteil) return Werte{pixel, true, breiteste(texte, m)};
    }
    return std::nullopt;
}

// The legend of numbered bars: "1  name" in columns, down each column, each entry's value (where
// the legend gives them) right-aligned beside it.
struct Legende {
    int pixel = Schrift;
    std::vector<QStringList> eintraege;
    QStringList werte;        // empty where the values stand on the bars
    double text_breit = 0;    // the widest entry's widest line
    double wert_platz = 0;    // the room of the values, with the gap before them
    int spalten = 1;
    double spalte_breit = 0;
    double hoehe = 0;         // the columns' height where they take the entries evenly
};

Legende legende_setzen(const QStringList& texte, const QStringList& werte, double breite, int pixel, const QString& art)
{
    Mass& m = schrift(art, pixel);
    Legende l;
    l.pixel = pixel;
    l.werte = werte;
    l.wert_platz = werte.isEmpty() ? 0 : breiteste(werte, m) + zeile(m);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QString eintrag = (QString::number(i + 1) + QStringLiteral("  ") + texte[i]).trimmed();
        QStringList z = in_breite(eintrag, breite - l.wert_platz, 1, m);
        if (z.isEmpty()) z = umbrechen(eintrag, Hoechstens_Zeilen, m);
        l.text_breit = std::max(l.text_breit, breiteste(z, m));
        l.eintraege.push_back(z);
    }
    l.spalte_breit = l.text_breit + l.wert_platz + 2 * zeile(m);
    l.spalten = std::max(1, static_cast<int>((breite + 2 * zeile(m)) / std::max(1.0, l.spalte_breit)));
    const qsizetype je_spalte = (l.eintraege.size() + l.spalten - 1) / l.spalten;
    for (int s = 0; s < l.spalten; ++s) {
        qsizetype zeilen = 0;
        for (qsizetype i = s * je_spalte; i < std::min<qsizetype>((s + 1) * je_spalte, l.eintraege.size()); ++i) zeilen += l.eintraege[i].size();
        l.hoehe = std::max(l.hoehe, static_cast<double>(zeilen) * zeile(m));
    }
    return l;
}

// The legend's entries from oben down, column by column: evenly over the columns where it goes on
// below the chart, else filling each column down to unten and then each further page of
// folgeseite's height from its top.
void legende_stellen(const Legende& l, const QString& art, double oben, double unten, double folgeseite, Anordnung& a)
{
    Mass& m = schrift(art, l.pixel);
    const double z = zeile(m);
    const auto stellen = [&](size_t i, double x, double y, int seite) {
        const QStringList& zeilen = l.eintraege[i];
        for (qsizetype k = 0; k < zeilen.size(); ++k)
            a.schilder.push_back({Schild::Legende, zeilen[k], l.pixel, false, false,
                                  QRectF(x, y + static_cast<double>(k) * z, m.breite(zeilen[k]), z), seite});
        if (i < static_cast<size_t>(l.werte.size())) {
            const QString& w = l.werte[static_cast<qsizetype>(i)];
            const double b = m.breite(w);
            a.schilder.push_back({Schild::Wert, w, l.pixel, false, false, QRectF(x + l.text_breit + l.wert_platz - b, y, b, z), seite});
        }
    };
    const size_t n = l.eintraege.size();
    if (folgeseite <= 0) {
        const size_t je_spalte = (n + static_cast<size_t>(l.spalten) - 1) / static_cast<size_t>(l.spalten);
        for (size_t i = 0; i < n; ++i) {
            const size_t s = i / je_spalte;
            double y = oben;
            for (size_t j = s * je_spalte; j < i; ++j) y += static_cast<double>(l.eintraege[j].size()) * z;
            stellen(i, Rand + static_cast<double>(s) * l.spalte_breit, y, 0);
        }
        return;
    }
    int seite = 0, spalte = 0;
    double kopf = oben, boden = unten, y = oben;
    for (size_t i = 0; i < n; ++i) {
        const double h = static_cast<double>(l.eintraege[i].size()) * z;
        // An entry taller than a whole column of a further page stands there all the same.
        while (y + h > boden && !(seite > 0 && y == kopf)) {
            y = kopf;
            if (++spalte == l.spalten) {
                spalte = 0;
                ++seite;
                kopf = y = Rand;
                boden = folgeseite - Rand;
            }
        }
        stellen(i, Rand + spalte * l.spalte_breit, y, seite);
        y += h;
    }
    a.seiten = seite + 1;
}

} // namespace

QString Zahl(double wert) { return QString::number(static_cast<qlonglong>(std::llround(wert))); }

Anordnung anordnen(const Inhalt& inhalt, QSizeF groesse, double folgeseite)
{
    Anordnung a;
    const QString& art = inhalt.schriftart;
    const double breite = groesse.width();
    const double hoehe = groesse.height();

    // The title: on one line at 12 points where it fits, else smaller, else broken.
    std::vector<Schild> titel;
    double titel_hoehe = 0;
    if (const QString t = inhalt.titel.trimmed(); !t.isEmpty()) {
        int pixel = Titel_Schrift;
        QStringList zeilen{t};
        for (; pixel > Schrift && schrift(art, pixel, true).breite(t) > breite - 2 * Rand; --pixel) {
        }
        Mass& m = schrift(art, pixel, true);
        if (m.breite(t) > breite - 2 * Rand) zeilen = umbrechen(t, Hoechstens_Zeilen, m);
        for (const QString& z : zeilen) {
            const double w = m.breite(z);
            titel.push_back({Schild::Titel, z, pixel, true, false, QRectF((breite - w) / 2, Rand + titel_hoehe, w, zeile(m))});
            titel_hoehe += zeile(m);
        }
        titel_hoehe += Abstand;
    }

    // The value axis' labels left of the bars, as wide as its highest number.
    Mass& achse = schrift(art, a.achse_pixel);
    const double links = Rand + achse.breite(Zahl(inhalt.achse_oben)) + Achse_Luft;
    const double balken_breit = std::max(1.0, breite - links - Rand);
    const qsizetype n = std::max<qsizetype>(1, inhalt.werte.size());
    const double anteil = balken_breit / static_cast<double>(n);

    QStringList werte_texte;
    for (double w : inhalt.werte) werte_texte << Zahl(w);
    const std::optional<Werte> werte = werte_setzen(werte_texte, anteil, art);
    // The value axis' top label stands half over the bars' top: room for it where no values do.
    const double oben = Rand + titel_hoehe + std::max(werte ? werte->band : 0.0, std::ceil(zeile(achse) / 2)) + Ueber_Balken;

    // What the names may take below the bars: all that the bars' least height leaves.
    const double tiefe = hoehe - oben - Balken_Hoehe - Abstand - Rand;
    QStringList namen, halbe;
    for (const QString& b : inhalt.beschriftungen) namen << b.simplified();
    // Under the first bar and every second one after it.
    for (qsizetype i = 0; i < namen.size(); ++i) halbe << (i % 2 == 0 ? namen[i] : QString());
    // Names stand under their bars only beside values on the bars: else the legend gives both.
    std::optional<Satz> satz;
    if (werte) {
        satz = setzen(namen, anteil, tiefe, art);
        if (!satz && inhalt.jedes_zweite) {
            satz = setzen(halbe, anteil, tiefe, art);
            a.jedes_zweite = satz.has_value();
        }
    }
    const QStringList legende_werte = werte ? QStringList() : werte_texte;
    Legende legende;
    if (!satz) {
        // Numbers under the bars and the names in a legend below them, as large as it fits.
        QStringList nummern;
        for (qsizetype i = 0; i < namen.size(); ++i) nummern << QString::number(i + 1);
        for (int pixel = Schrift; pixel >= Kleinste_Schrift && !satz; --pixel) {
            legende = legende_setzen(namen, legende_werte, breite - 2 * Rand, pixel, art);
            satz = setzen(nummern, anteil, tiefe - legende.hoehe - Abstand, art);
        }
        a.nummeriert = satz.has_value();
        if (!satz) {
            // Neither fits: the names or the numbers with their legend, whichever leaves the
            // bars more height, at the smallest size; the chart then needs more than its height.
            std::optional<Satz> namen_klein;
            bool halb_klein = false;
            if (werte) {
                namen_klein = kleinster(namen, anteil, art);
                if (!namen_klein && inhalt.jedes_zweite) {
                    namen_klein = kleinster(halbe, anteil, art);
                    halb_klein = namen_klein.has_value();
                }
            }
            // Numbers too close for every bar stand under every second (third ...) one, the
            // middle one of each step, so that the first has the room of the bars before it.
            std::optional<Satz> nummern_klein;
            for (qsizetype jeder = 1; jeder <= std::max<qsizetype>(1, nummern.size()) && !nummern_klein; ++jeder) {
                QStringList einige;
                for (qsizetype i = 0; i < nummern.size(); ++i) einige << (i % jeder == jeder / 2 ? nummern[i] : QString());
                nummern_klein = kleinster(einige, anteil, art);
            }
            a.nummeriert = !namen_klein || (nummern_klein && nummern_klein->band + legende.hoehe + Abstand < namen_klein->band);
            satz = a.nummeriert ? nummern_klein : namen_klein;
            a.jedes_zweite = !a.nummeriert && halb_klein;
        }
        // Bars too narrow even for one number: the legend alone names them, in their order.
        if (!satz) satz = Satz{Kleinste_Schrift, true, std::vector<QStringList>(static_cast<size_t>(namen.size())), 0};
    }
    a.werte_in_legende = !werte;
    const double legende_hoehe = a.nummeriert ? legende.hoehe + Abstand : 0;
    a.noetige_hoehe = oben + Balken_Hoehe + Abstand + satz->band + legende_hoehe + Rand;
    // Where pages are allowed and the height is not enough, the bars keep their least height and
    // the legend goes on over the pages after; every entry then gives its value too, so that each
    // page that names a bar also gives its value.
    const bool seitenweise = folgeseite > 0 && a.noetige_hoehe > hoehe;
    if (seitenweise && a.nummeriert && legende.werte.isEmpty()) {
        legende = legende_setzen(namen, werte_texte, breite - 2 * Rand, legende.pixel, art);
        a.werte_in_legende = true;
    }
    const double unten =
        seitenweise ? oben + Balken_Hoehe : std::max(oben + 1, hoehe - Rand - legende_hoehe - satz->band - Abstand);
    a.diagramm = QRectF(links, oben, balken_breit, unten - oben);
    a.schilder = titel;

    // Each bar's label in the band below the bars: lying lines centred under the bar, upright
    // ones side by side, each ending at the band's top.
    Mass& mn = schrift(art, satz->pixel);
    for (size_t i = 0; i < satz->zeilen.size(); ++i) {
        const QStringList& zeilen = satz->zeilen[i];
        const double mitte = links + (static_cast<double>(i) + 0.5) * anteil;
        for (qsizetype k = 0; k < zeilen.size(); ++k) {
            const double w = mn.breite(zeilen[k]);
            const QRectF r = satz->aufrecht
                                 ? QRectF(mitte - static_cast<double>(zeilen.size()) * zeile(mn) / 2 + static_cast<double>(k) * zeile(mn),
                                          unten + Abstand, zeile(mn), w)
                                 : QRectF(mitte - w / 2, unten + Abstand + static_cast<double>(k) * zeile(mn), w, zeile(mn));
            a.schilder.push_back({Schild::Name, zeilen[k], satz->pixel, false, satz->aufrecht, r});
        }
    }

    // Each bar's value just above its top, where the axis puts it.
    if (werte) {
        Mass& mw = schrift(art, werte->pixel);
        const double spanne = inhalt.achse_oben > 0 ? inhalt.achse_oben : 1;
        for (size_t i = 0; i < inhalt.werte.size(); ++i) {
            const double mitte = links + (static_cast<double>(i) + 0.5) * anteil;
            const double anteil_hoch = std::clamp(inhalt.werte[i] / spanne, 0.0, 1.0);
            const double spitze = unten - anteil_hoch * (unten - oben) - Ueber_Balken;
            const QString& t = werte_texte[static_cast<qsizetype>(i)];
            const double w = mw.breite(t);
            const QRectF r = werte->aufrecht ? QRectF(mitte - zeile(mw) / 2, spitze - w, zeile(mw), w)
                                             : QRectF(mitte - w / 2, spitze - zeile(mw), w, zeile(mw));
            a.schilder.push_back({Schild::Wert, t, werte->pixel, false, werte->aufrecht, r});
        }
    }

    if (a.nummeriert)
        legende_stellen(legende, art, unten + Abstand + satz->band + Abstand, hoehe - Rand, seitenweise ? folgeseite : 0, a);
    return a;
}

} // namespace Balkenbeschriftung
