// The layout scale follows the desktop font: a design cell holds a line of that font, design
// letters hold its letters, an inch is never less than the screen's, and declared font sizes
// never fall below the desktop's.
#include "platform/Plattform.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

TEST(Massstab, TwipsUndSchriftgradeFolgenDerDesktopSchrift)
{
    const QFontMetricsF f(QApplication::font());
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInch();
    // The design font's line and mean letter, and an inch, in twips.
    EXPECT_GE(Plattform::Pixel(195 * 100), qFloor(f.height() * 100));
    EXPECT_GE(Plattform::Pixel(90 * 52 * 10), qFloor(f.horizontalAdvance(alphabet) * 10));
    EXPECT_GE(Plattform::Pixel(1440 * 10), qFloor(dpi * 10));

    const double desktop = QFontInfo(QApplication::font()).pointSizeF();
    const struct {
        double deklariert, erwartet;
    } faelle[] = {
        {Plattform::Entwurf_Schriftgrad, desktop},
        {6, desktop},   // smaller declarations are drawn at the desktop's size
        {12, desktop * 12 / Plattform::Entwurf_Schriftgrad},
    };
    for (const auto& s : faelle) EXPECT_DOUBLE_EQ(Plattform::Schriftgrad(s.deklariert), s.erwartet) << s.deklariert;
}

} // namespace
