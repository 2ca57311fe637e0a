// Printing of the grid: the title and date on the first line, the criteria (each wrapped
// within the page) and "Seite n" below them on every page, then the rows and columns that hold
// data with a border, each row as high as its text (a row taller than a page goes on over the
// next pages). A list wider than the page is scaled to the page width.
#include "platform/Tabelle.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <map>
#include <vector>

namespace Plattform {

namespace {

QFont schrift(const QString& familie, double punkte, bool fett)
{
    QFont f(familie);
    // Pixel sizes in units of 1/96 inch; the painter scales them to the printer.
    f.setPixelSize(std::max(1, qRound(punkte * 96.0 / 72.0)));
    f.setBold(fett);
    return f;
}

// Texts wrap at word boundaries, a word longer than its line anywhere; a line feed starts a line.
QTextOption umbruch(Qt::Alignment ausrichtung)
{
    QTextOption o(ausrichtung);
    o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return o;
}

// The lines the text wraps into in that width as drawn (a little narrower, so that the
// printer's own metrics never need a line more than was measured), each with its height.
std::vector<std::pair<QString, double>> text_zeilen(const QFont& schrift, double breite, const QString& text)
{
    std::vector<std::pair<QString, double>> zeilen;
    for (const QString& absatz : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(absatz, schrift);
        layout.setTextOption(umbruch(Qt::AlignLeft));
        layout.beginLayout();
        for (QTextLine zeile = layout.createLine(); zeile.isValid(); zeile = layout.createLine()) {
            zeile.setLineWidth(std::max(1.0, breite - 2));
            zeilen.emplace_back(absatz.mid(zeile.textStart(), zeile.textLength()), zeile.height());
        }
        layout.endLayout();
    }
    return zeilen;
}

// The height the text takes in that width when it wraps as drawn.
double text_hoehe(const QFont& schrift, double breite, const QString& text)
{
    double h = 0;
    for (const auto& [zeile, hoehe] : text_zeilen(schrift, breite, text)) h += hoehe;
    return h;
}

// A row taller than a page goes on over the pages by its cells' lines: the slice of the row
// (an index into the printed rows) from line von to line bis (exclusive) of each cell.
struct Zeilenteil {
    size_t zeile = SIZE_MAX;
    int von = 0, bis = 0;
};

Druckereinrichtung& einrichtung()
{
    static Druckereinrichtung f;
    return f;
}

} // namespace

void Druckereinrichtung_setzen(Druckereinrichtung f) { einrichtung() = std::move(f); }

void Drucker_einrichten(QPrinter& drucker)
{
    if (einrichtung()) einrichtung()(drucker);
}

int Tabelle::drucken(QPrinter& drucker, const QString& titel) const
{
    Druckkopf kopf;
    kopf.titel = titel;
    return drucken(drucker, kopf);
}

int Tabelle::drucken(QPrinter& drucker, const Druckkopf& kopf) const
{
    // Area: the selected block, or every row and column that holds data.
    std::vector<int> spalten_liste, zeilen_liste;
    const QRect block = auswahl_block();
    if (!block.isNull()) {
        for (int s = block.left(); s <= block.right(); ++s)
            if (!isColumnHidden(s)) spalten_liste.push_back(s);
        for (int z = block.top(); z <= block.bottom(); ++z) zeilen_liste.push_back(z);
    } else {
        for (int s = 0; s <= spalten(); ++s) {
            if (isColumnHidden(s)) continue;
            bool daten = !text(0, s).trimmed().isEmpty() && s > 0;
            for (int z = 1; z <= zeilen() && !daten; ++z) daten = !text(z, s).trimmed().isEmpty();
            if (daten) spalten_liste.push_back(s);
        }
        for (int z = 1; z <= zeilen(); ++z) {
            bool daten = false;
            for (int s : spalten_liste)
                if (!text(z, s).trimmed().isEmpty()) { daten = true; break; }
            if (daten) zeilen_liste.push_back(z);
        }
    }

    drucker.setPageMargins(QMarginsF(kopf.rand_links / 20.0, kopf.rand_oben / 20.0, kopf.rand_rechts / 20.0, kopf.rand_unten / 20.0),
                           QPageLayout::Point);
    QPainter p;
    if (!p.begin(&drucker)) return 0;

    const double massstab = drucker.resolution() / 96.0;   // device pixels per 1/96 inch
    const QRectF flaeche = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const double breite96 = flaeche.width() / massstab;
    const double hoehe96 = flaeche.height() / massstab;

    const QFont f_titel = schrift(QStringLiteral("Arial"), 18, true);
    const QFont f_datum = schrift(QStringLiteral("Arial"), 10, false);
    const QFont f_seite = schrift(QStringLiteral("Arial"), 8, false);
    const QFont f_zelle = schrift(font().family(), 9, false);
    const QFont f_kopf = schrift(font().family(), 9, true);
    const QFont f_kriterium = schrift(QStringLiteral("Arial"), 10, false);
    QFont f_kriterium_fett = f_kriterium;
    f_kriterium_fett.setBold(true);
    const QString datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The title wraps in the room the date leaves it on the right.
    const double zeile1 = QFontMetricsF(f_titel).height();
    const double titel_breite = std::max(breite96 / 2, breite96 - QFontMetricsF(f_datum).horizontalAdvance(datum) - 12);
    const double titel_hoehe = std::max(zeile1, text_hoehe(f_titel, titel_breite, kopf.titel));
    const double zeile2 = QFontMetricsF(f_seite).height();
    const double zeile_kriterium = QFontMetricsF(f_kriterium_fett).height();
    // A criterion's value wraps within the page beside its label: each line as high as its text.
    struct Kriterium {
        QString links, wert;
        double x, hoehe;
    };
    std::vector<Kriterium> kriterien;
    double kriterien_hoehe = 0;
    for (const auto& [bezeichnung, wert] : kopf.kriterien) {
        Kriterium k{bezeichnung + QStringLiteral("  "), wert, 0, zeile_kriterium};
        k.x = std::min(QFontMetricsF(f_kriterium_fett).horizontalAdvance(k.links), breite96 / 2);
        k.hoehe = std::max(zeile_kriterium, text_hoehe(f_kriterium, breite96 - k.x, wert));
        kriterien_hoehe += k.hoehe;
        kriterien.push_back(std::move(k));
    }
    const double kopfhoehe = titel_hoehe + kriterien_hoehe + zeile2 + 8;

    // Column widths as on screen; the whole list is scaled down when it is wider than the page.
    std::vector<double> breiten;
    double gesamt = 0;
    for (int s : spalten_liste) {
        const double b = std::max(20, columnWidth(s));
        breiten.push_back(b);
        gesamt += b;
    }
    const double passend = (gesamt > breite96 && gesamt > 0) ? breite96 / gesamt : 1.0;
    // Each row as high as its highest cell: a text wraps within its column, a line feed starts
    // a new line, so no cell runs into the row below.
    const double zeile_zelle = QFontMetricsF(f_zelle).height();
    // A Latin-1 cell without a line feed that is short enough to fit even in the font's widest
    // character takes one line: only the others are laid out.
    const double eine_zeile = text_hoehe(f_zelle, 1000, QStringLiteral("X"));
    const double breitestes_zeichen = QFontMetricsF(f_zelle).maxWidth();
    auto hoehe_von = [&](int z, bool kopfzeile) {
        double h = zeile_zelle;
        for (size_t i = 0; i < spalten_liste.size(); ++i) {
            const QString& t = text(kopfzeile ? 0 : z, spalten_liste[i]);
            if (t.isEmpty() || (!kopfzeile && zellart(z, spalten_liste[i]) == Zellart::Haken)) continue;
            if (!kopfzeile && static_cast<double>(t.size()) * breitestes_zeichen <= breiten[i] - 6 - 2 && !t.contains(QLatin1Char('\n'))
                && QtPrivate::isLatin1(QStringView(t))) {
                h = std::max(h, eine_zeile);
                continue;
            }
            h = std::max(h, text_hoehe(kopfzeile ? f_kopf : f_zelle, breiten[i] - 6, t));
        }
        return h + 6;
    };
    const double kopfzeilen_hoehe = hoehe_von(0, true);
    std::vector<double> hoehen;
    hoehen.reserve(zeilen_liste.size());
    for (int z : zeilen_liste) hoehen.push_back(hoehe_von(z, false));

    // The lines of each cell of a row taller than a page, laid out once however often its
    // slices are measured and painted, with the running height after each line.
    struct Zellzeilen {
        QStringList texte;
        std::vector<double> bis_hier{0.0};
    };
    std::map<size_t, std::vector<Zellzeilen>> hohe_zeilen;
    const auto zellzeilen = [&](size_t zeile) -> const std::vector<Zellzeilen>& {
        auto it = hohe_zeilen.find(zeile);
        if (it != hohe_zeilen.end()) return it->second;
        std::vector<Zellzeilen> zellen(spalten_liste.size());
        const int z = zeilen_liste[zeile];
        for (size_t i = 0; i < spalten_liste.size(); ++i) {
            if (zellart(z, spalten_liste[i]) == Zellart::Haken) continue;
            for (const auto& [zeile_text, hoehe] : text_zeilen(f_zelle, breiten[i] - 6, text(z, spalten_liste[i]))) {
                zellen[i].texte << zeile_text;
                zellen[i].bis_hier.push_back(zellen[i].bis_hier.back() + hoehe);
            }
        }
        return hohe_zeilen.emplace(zeile, std::move(zellen)).first->second;
    };
    // The texts of a slice of a row, by column: each cell's lines of the slice (a check cell with
    // the first slice), and the slice's height.
    const auto teil_texte = [&](const Zeilenteil& t) {
        std::vector<QString> texte;
        const int z = zeilen_liste[t.zeile];
        const std::vector<Zellzeilen>& zellen = zellzeilen(t.zeile);
        for (size_t i = 0; i < spalten_liste.size(); ++i) {
            if (zellart(z, spalten_liste[i]) == Zellart::Haken) {
                texte.push_back(t.von == 0 ? text(z, spalten_liste[i]) : QString());
                continue;
            }
            const QStringList& zeilen = zellen[i].texte;
            const int von = std::min(t.von, static_cast<int>(zeilen.size()));
            texte.push_back(zeilen.mid(von, std::max(0, std::min(t.bis, static_cast<int>(zeilen.size())) - von)).join(QLatin1Char('\n')));
        }
        return texte;
    };
    const auto teil_hoehe = [&](const Zeilenteil& t) {
        double h = zeile_zelle;
        for (const Zellzeilen& c : zellzeilen(t.zeile)) {
            const int n = static_cast<int>(c.texte.size());
            const int von = std::min(t.von, n), bis = std::min(t.bis, n);
            if (bis > von) h = std::max(h, c.bis_hier[static_cast<size_t>(bis)] - c.bis_hier[static_cast<size_t>(von)]);
        }
        return h + 6;
    };

    // Pages: as many rows as fit below the header row; a row taller than a page goes on over the
    // next pages with the lines that do not fit.
    const double platz = (hoehe96 - kopfhoehe) / passend - kopfzeilen_hoehe;
    struct Seite {
        size_t von = 0, bis = 0;
        Zeilenteil erster, letzter;   // the slice shown of the first and of the last row
    };
    std::vector<Seite> seitenliste;
    Seite aktuell;
    double belegt = 0;
    for (size_t i = 0; i < hoehen.size(); ++i) {
        if (belegt > 0 && belegt + hoehen[i] > platz) {
            aktuell.bis = i;
            seitenliste.push_back(aktuell);
            aktuell = Seite{i, i, {}, {}};
            belegt = 0;
        }
        if (hoehen[i] <= platz) {
            belegt += hoehen[i];
            continue;
        }
        int n = 1;
        for (const Zellzeilen& c : zellzeilen(i)) n = std::max(n, static_cast<int>(c.texte.size()));
        for (int von = 0;;) {
            int bis = von;
            while (bis < n && belegt + teil_hoehe({i, von, bis + 1}) <= platz) ++bis;
            bis = std::max(bis, von + 1);   // a single line taller than the page is cut rather than lost
            if (bis >= n) {
                belegt += teil_hoehe({i, von, n});
                if (von > 0) aktuell.erster = {i, von, n};
                break;
            }
            aktuell.bis = i + 1;
            aktuell.letzter = {i, von, bis};
            seitenliste.push_back(aktuell);
            aktuell = Seite{i, i, {}, {}};
            belegt = 0;
            von = bis;
        }
    }
    aktuell.bis = zeilen_liste.size();
    seitenliste.push_back(aktuell);
    const int seiten = static_cast<int>(seitenliste.size());

    const int erste = drucker.fromPage() > 0 ? std::max(1, drucker.fromPage()) : 1;
    const int letzte = drucker.toPage() > 0 ? std::min(seiten, drucker.toPage()) : seiten;
    int gedruckt = 0;
    for (int seite = erste; seite <= letzte; ++seite) {
        if (kopf.weiter && !kopf.weiter(seite, letzte)) break;
        if (gedruckt++ > 0) drucker.newPage();
        p.save();
        p.scale(massstab, massstab);
        p.setPen(Qt::black);
        p.setFont(f_titel);
        p.drawText(QRectF(0, 0, titel_breite, titel_hoehe), kopf.titel, umbruch(Qt::AlignLeft | Qt::AlignTop));
        p.setFont(f_datum);
        p.drawText(QRectF(0, 0, breite96, zeile1), Qt::AlignRight | Qt::AlignVCenter, datum);
        double ky = titel_hoehe;
        for (const Kriterium& k : kriterien) {
            p.setFont(f_kriterium_fett);
            p.drawText(QRectF(0, ky, breite96, zeile_kriterium), Qt::AlignLeft | Qt::AlignVCenter, k.links);
            p.setFont(f_kriterium);
            p.drawText(QRectF(k.x, ky, std::max(0.0, breite96 - k.x), k.hoehe), k.wert, umbruch(Qt::AlignLeft | Qt::AlignTop));
            ky += k.hoehe;
        }
        p.setFont(f_seite);
        p.drawText(QRectF(0, ky, breite96, zeile2), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Seite ") + QString::number(seite));

        p.translate(0, kopfhoehe);
        p.scale(passend, passend);
        const Seite& blatt = seitenliste[static_cast<size_t>(seite - 1)];
        double y = 0;
        // A slice of a row draws its cells' lines of the slice, and its check boxes with its first slice only.
        auto zeile_zeichnen = [&](int z, bool kopf, double zeilenhoehe, const std::vector<QString>* teil = nullptr, bool haken_zeigen = true) {
            double x = 0;
            for (size_t i = 0; i < spalten_liste.size(); ++i) {
                const int s = spalten_liste[i];
                const QRectF r(x, y, breiten[i], zeilenhoehe);
                if (kopf || s == 0) p.fillRect(r, QColor(225, 225, 225));
                p.setPen(QColor(160, 160, 160));
                p.drawRect(r);
                p.setPen(Qt::black);
                const QRectF innen = r.adjusted(3, 3, -3, -3);
                if (!kopf && zellart(z, s) == Zellart::Haken) {
                    const double k = std::min(zeile_zelle - 2, 10.0);
                    const QRectF box(innen.center().x() - k / 2, innen.center().y() - k / 2, k, k);
                    if (haken_zeigen) p.drawRect(box);
                    if (haken_zeigen && haken(z, s)) {
                        p.drawLine(box.topLeft(), box.bottomRight());
                        p.drawLine(box.topRight(), box.bottomLeft());
                    }
                } else {
                    p.setFont(kopf ? f_kopf : f_zelle);
                    const int a = kopf ? 2 : modell_->ausrichtung(z, s);
                    const Qt::Alignment h = a == 1 ? Qt::AlignRight : (a == 2 || (s == 0 && a < 0)) ? Qt::AlignHCenter : Qt::AlignLeft;
                    p.drawText(innen, teil ? (*teil)[i] : text(kopf ? 0 : z, s), umbruch(h | Qt::AlignVCenter));
                }
                x += breiten[i];
            }
            y += zeilenhoehe;
        };
        zeile_zeichnen(0, true, kopfzeilen_hoehe);
        for (size_t i = blatt.von; i < blatt.bis; ++i) {
            const Zeilenteil& t = i + 1 == blatt.bis && blatt.letzter.zeile == i ? blatt.letzter : blatt.erster;
            if (t.zeile != i) {
                zeile_zeichnen(zeilen_liste[i], false, hoehen[i]);
                continue;
            }
            const std::vector<QString> texte = teil_texte(t);
            zeile_zeichnen(zeilen_liste[i], false, teil_hoehe(t), &texte, t.von == 0);
        }
        // Border around the printed area.
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0, 0, gesamt, y));
        p.restore();
    }
    p.end();
    return gedruckt;
}

} // namespace Plattform
