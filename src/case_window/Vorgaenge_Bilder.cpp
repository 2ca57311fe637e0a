/*
 * Paints the window's icons at run time with QPainter, so no image files are loaded. Each function
 * takes a transparent square canvas, draws filled shapes and strokes on it in fixed pixel
 * coordinates, and returns the result wrapped in a QIcon. Later shapes cover earlier ones, so the
 * order of the draw calls is part of each picture. The functions keep no state between calls apart
 * from constant tables, but as they use QPixmap they need a running GUI application.
 */
#include "case_window/Vorgaenge_Bilder.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Vorgaenge_Bilder {

namespace {

QPixmap leinwand(int g)
{
    QPixmap p(g, g);
    // A new pixmap's contents are undefined until filled; transparency also lets the button's own
    // colour show around the drawing.
    p.fill(Qt::transparent);
    return p;
}

// Round caps and joins let separately drawn lines that share an end point merge without a notch,
// as the arrow heads and ticks below rely on.
QPen stift(const QColor& c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

} // namespace

QIcon Werkzeug(int index)
{
    constexpr int g = 32;
    QPixmap pm = leinwand(g);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor dunkel(40, 40, 60);
    switch (index) {
    case 0: {   // leave: a door with an arrow
        p.setPen(stift(dunkel, 2));
        p.setBrush(QColor(180, 120, 60));
        p.drawRect(6, 4, 14, 24);
        // Drawn after the door so that the arrow lies over it; its three strokes all end at the
        // tip (29, 16).
        p.setPen(stift(QColor(200, 30, 30), 3));
        p.drawLine(14, 16, 29, 16);
        p.drawLine(24, 11, 29, 16);
        p.drawLine(24, 21, 29, 16);
        break;
    }
    case 1: {   // help: a question mark in a circle
        p.setPen(stift(QColor(20, 70, 170), 2));
        p.setBrush(QColor(220, 235, 255));
        p.drawEllipse(3, 3, 26, 26);
        QFont f = p.font();
        // A size in pixels, not points, keeps the glyph in proportion to the canvas whatever the
        // screen's resolution.
        f.setPixelSize(20);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, g, g), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 2: {   // print: a printer
        p.setPen(stift(dunkel, 2));
        p.setBrush(Qt::white);
        p.drawRect(9, 3, 14, 10);
        p.setBrush(QColor(150, 150, 160));
        // The body covers the lower edge of the first sheet, and the second sheet is then laid
        // over the body.
        p.drawRoundedRect(3, 12, 26, 12, 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(9, 20, 14, 9);
        break;
    }
    case 3: {   // delete: a red cross
        p.setPen(stift(QColor(200, 30, 30), 5));
        p.drawLine(7, 7, 25, 25);
        p.drawLine(25, 7, 7, 25);
        break;
    }
    case 4: {   // save: a disk
        p.setPen(stift(dunkel, 2));
        p.setBrush(QColor(40, 90, 170));
        p.drawRect(4, 4, 24, 24);
        p.setBrush(Qt::white);
        p.drawRect(9, 4, 14, 9);
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(8, 18, 16, 10);
        break;
    }
    case 5: {   // edit: a pencil
        p.setPen(stift(dunkel, 2));
        p.setBrush(QColor(240, 190, 40));
        QPainterPath s;
        s.moveTo(22, 4);
        s.lineTo(28, 10);
        s.lineTo(11, 27);
        s.lineTo(4, 28);
        s.lineTo(5, 21);
        s.closeSubpath();
        p.drawPath(s);
        break;
    }
    case 6: {   // new: a sheet with a folded corner
        p.setPen(stift(dunkel, 2));
        p.setBrush(Qt::white);
        QPainterPath s;
        s.moveTo(7, 3);
        s.lineTo(19, 3);
        s.lineTo(26, 10);
        s.lineTo(26, 29);
        s.lineTo(7, 29);
        s.closeSubpath();
        p.drawPath(s);
        // The two strokes meet at (19, 10) and close the cut corner into a folded triangle.
        p.drawLine(19, 3, 19, 10);
        p.drawLine(19, 10, 26, 10);
        p.setPen(stift(QColor(30, 140, 40), 3));
        p.drawLine(16, 15, 16, 25);
        p.drawLine(11, 20, 21, 20);
        break;
    }
    case 7: {   // search: a magnifier
        p.setPen(stift(dunkel, 3));
        p.setBrush(QColor(210, 235, 255));
        p.drawEllipse(4, 4, 17, 17);
        p.setPen(stift(dunkel, 5));
        // The lens has its centre at 12.5 and a radius of 8.5, so its rim crosses the diagonal
        // near 18.5 and the handle starts just there.
        p.drawLine(19, 19, 28, 28);
        break;
    }
    case 8: {   // empty the pages: an eraser
        p.setPen(stift(dunkel, 2));
        p.setBrush(QColor(240, 130, 150));
        QPainterPath s;
        s.moveTo(4, 20);
        s.lineTo(16, 8);
        s.lineTo(28, 16);
        s.lineTo(16, 28);
        s.closeSubpath();
        p.drawPath(s);
        break;
    }
    // An unknown index gives a blank, fully transparent icon, not a null one as Reiter does.
    default: break;
    }
    return QIcon(pm);
}

QIcon Auswahl()
{
    QPixmap pm = leinwand(12);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    QPainterPath s;
    s.moveTo(1, 3);
    s.lineTo(11, 3);
    s.lineTo(6, 9);
    s.closeSubpath();
    p.drawPath(s);
    return QIcon(pm);
}

QIcon Pruefung()
{
    QPixmap pm = leinwand(32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stift(QColor(40, 40, 60), 2));
    p.setBrush(Qt::white);
    p.drawRect(4, 6, 24, 22);
    // Only the brush changes: the band shares the sheet's top edge and width and keeps its
    // outline.
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(4, 6, 24, 6);
    p.setPen(stift(QColor(30, 140, 40), 3));
    p.drawLine(9, 20, 14, 25);
    p.drawLine(14, 25, 24, 15);
    return QIcon(pm);
}

QIcon Karte()
{
    QPixmap pm = leinwand(32);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(stift(QColor(20, 90, 40), 2));
    p.setBrush(QColor(190, 230, 190));
    p.drawEllipse(3, 3, 26, 26);
    p.setPen(stift(QColor(20, 70, 170), 2));
    p.drawLine(3, 16, 29, 16);
    p.drawLine(16, 3, 16, 29);
    p.setPen(stift(QColor(200, 30, 30), 1));
    p.setBrush(QColor(200, 30, 30));
    p.drawEllipse(19, 7, 6, 6);
    return QIcon(pm);
}

QIcon Reiter(int n)
{
    // Guards both table look-ups below. Form_Optionen passes a start plus 0 to 7, so a start of 28
    // would give four pictures and then four null icons.
    if (n < 0 || n > 31) return {};
    static const QColor saetze[4] = {QColor(40, 90, 170), QColor(30, 140, 60), QColor(190, 90, 20), QColor(130, 40, 140)};
    static const char buchstaben[8] = {'B', 'S', 'L', 'A', 'H', 'R', 'S', 'J'};
    QPixmap pm = leinwand(16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // For example, n = 10 takes colour 10 / 8 = 1, the green, and letter 10 % 8 = 2, the "L".
    p.setBrush(saetze[n / 8]);
    p.drawRoundedRect(0, 0, 16, 16, 3, 3);
    // Text is drawn with the pen, which was switched off to leave the tile without an outline.
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString(QChar::fromLatin1(buchstaben[n % 8])));
    return QIcon(pm);
}

} // namespace Vorgaenge_Bilder
