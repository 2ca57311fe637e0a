// Printing of the grid: the title and date on the first line and "Seite n" on the second line
// of every page, then the rows and columns that hold data with a border. A list wider than
// the page is scaled to the page width.
#include "platform/Tabelle.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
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
    const double zeile1 = QFontMetricsF(f_titel).height();
    const double zeile2 = QFontMetricsF(f_seite).height();
    const double zeile_kriterium = QFontMetricsF(f_kriterium_fett).height();
    const double kriterien_hoehe = static_cast<double>(kopf.kriterien.size()) * zeile_kriterium;
    const double kopfhoehe = zeile1 + kriterien_hoehe + zeile2 + 8;

    // Column widths as on screen; the whole list is scaled down when it is wider than the page.
    std::vector<double> breiten;
    double gesamt = 0;
    for (int s : spalten_liste) {
        const double b = std::max(20, columnWidth(s));
        breiten.push_back(b);
        gesamt += b;
    }
    const double passend = (gesamt > breite96 && gesamt > 0) ? breite96 / gesamt : 1.0;
    const double zeilenhoehe = QFontMetricsF(f_zelle).height() + 6;
    const double platz = (hoehe96 - kopfhoehe) / passend;
    const int je_seite = std::max(1, static_cast<int>((platz - zeilenhoehe) / zeilenhoehe));
    const int seiten = std::max(1, static_cast<int>((zeilen_liste.size() + je_seite - 1) / je_seite));
    const QString datum = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));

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
        p.drawText(QRectF(0, 0, breite96, zeile1), Qt::AlignLeft | Qt::AlignVCenter, kopf.titel);
        p.setFont(f_datum);
        p.drawText(QRectF(0, 0, breite96, zeile1), Qt::AlignRight | Qt::AlignVCenter, datum);
        double ky = zeile1;
        for (const auto& [bezeichnung, wert] : kopf.kriterien) {
            p.setFont(f_kriterium_fett);
            const QString links = bezeichnung + QStringLiteral("  ");
            p.drawText(QRectF(0, ky, breite96, zeile_kriterium), Qt::AlignLeft | Qt::AlignVCenter, links);
            const double x = QFontMetricsF(f_kriterium_fett).horizontalAdvance(links);
            p.setFont(f_kriterium);
            p.drawText(QRectF(x, ky, std::max(0.0, breite96 - x), zeile_kriterium), Qt::AlignLeft | Qt::AlignVCenter, wert);
            ky += zeile_kriterium;
        }
        p.setFont(f_seite);
        p.drawText(QRectF(0, ky, breite96, zeile2), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Seite ") + QString::number(seite));

        p.translate(0, kopfhoehe);
        p.scale(passend, passend);
        const int von = (seite - 1) * je_seite;
        const int bis = std::min(static_cast<int>(zeilen_liste.size()), von + je_seite);
        double y = 0;
        auto zeile_zeichnen = [&](int z, bool kopf) {
            double x = 0;
            for (size_t i = 0; i < spalten_liste.size(); ++i) {
                const int s = spalten_liste[i];
                const QRectF r(x, y, breiten[i], zeilenhoehe);
                if (kopf || s == 0) p.fillRect(r, QColor(225, 225, 225));
                p.setPen(QColor(160, 160, 160));
                p.drawRect(r);
                p.setPen(Qt::black);
                const QRectF innen = r.adjusted(3, 0, -3, 0);
                if (!kopf && zellart(z, s) == Zellart::Haken) {
                    const double k = std::min(zeilenhoehe - 8, 10.0);
                    const QRectF box(innen.center().x() - k / 2, innen.center().y() - k / 2, k, k);
                    p.drawRect(box);
                    if (haken(z, s)) {
                        p.drawLine(box.topLeft(), box.bottomRight());
                        p.drawLine(box.topRight(), box.bottomLeft());
                    }
                } else {
                    p.setFont(kopf ? f_kopf : f_zelle);
                    const int a = kopf ? 2 : modell_->ausrichtung(z, s);
                    const Qt::Alignment h = a == 1 ? Qt::AlignRight : (a == 2 || (s == 0 && a < 0)) ? Qt::AlignHCenter : Qt::AlignLeft;
                    const QString t = QFontMetricsF(p.font()).elidedText(text(kopf ? 0 : z, s), Qt::ElideRight, innen.width());
                    p.drawText(innen, h | Qt::AlignVCenter, t);
                }
                x += breiten[i];
            }
            y += zeilenhoehe;
        };
        zeile_zeichnen(0, true);
        for (int i = von; i < bis; ++i) zeile_zeichnen(zeilen_liste[static_cast<size_t>(i)], false);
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
