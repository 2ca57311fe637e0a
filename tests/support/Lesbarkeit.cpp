/*
 * Measures the text of a window's visible controls against the room each control leaves for it,
 * and reports every shortfall found as a line of German text. Maengel walks the window's
 * descendants, skips those that are hidden or have no text to show, compares the font size with
 * the application's, and hands each one on to pruefen, which picks the measure by widget class.
 * Both append to the same list, so one control can give several lines. Sizes are read as they
 * stand and nothing is laid out here, so the window needs its final geometry before the call.
 */
#include "support/Lesbarkeit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>

namespace Lesbarkeit {

namespace {

// An unnamed control is reported by its class name; the trailing space separates it from the
// message that follows.
QString name(const QWidget* w)
{
    const QString n = w->objectName();
    return (n.isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : n) + QLatin1Char(' ');
}

// A doubled ampersand is parked as \x01 while the single ones are removed, then put back as one:
// "A && &B" becomes "A \x01 &B", then "A \x01 B", then "A & B". Removing first would lose the
// ampersand that is really drawn.
QString ohne_Kuerzel(QString t)
{
    t.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

// A line of dashes is a rule across its panel: cut at the edge, it is still a rule.
bool trennlinie(const QString& zeile)
{
    return !zeile.isEmpty() && zeile.count(QLatin1Char('-')) == zeile.size();
}

// Labels, buttons and group boxes count only with a text. Input fields, combo boxes and tab bars
// count even when empty, because a line of text must fit them later.
bool zeigt_text(const QWidget* w)
{
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return !b->text().isEmpty();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return !g->title().isEmpty();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QTabBar*>(w);
}

// A class without a branch here, such as QPlainTextEdit, adds nothing and gets only the font size
// check in Maengel.
void pruefen(const QWidget* w, QStringList& m)
{
    const QFontMetrics f(w->font());
    const QRect innen = w->contentsRect();
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->text().isEmpty()) return;
        const QString text = l->textFormat() == Qt::PlainText ? l->text() : ohne_Kuerzel(l->text());
        if (l->wordWrap()) {
            // The height of 100000 leaves the wrapping bound by the width alone. The width is
            // still compared, since a single word longer than the line cannot wrap.
            const QRect noetig = f.boundingRect(QRect(0, 0, innen.width(), 100000), Qt::TextWordWrap, text);
            if (noetig.height() > innen.height() || noetig.width() > innen.width())
                m << name(w) + QStringLiteral("\"%1\" braucht %2x%3, hat %4x%5").arg(text).arg(noetig.width()).arg(noetig.height())
                                   .arg(innen.width()).arg(innen.height());
        } else {
            const QStringList zeilen = text.split(QLatin1Char('\n'));
            for (const QString& z : zeilen)
                if (!trennlinie(z) && f.horizontalAdvance(z) > innen.width())
                    m << name(w) + QStringLiteral("\"%1\" breiter als %2").arg(z).arg(innen.width());
            // The last line needs no leading below it, and one pixel too many is tolerated: 3
            // lines with spacing 16 and leading 1 need 47, which passes in a height of 46 and is
            // reported at 45.
            if (zeilen.size() * f.lineSpacing() - f.leading() > innen.height() + 1)
                m << name(w) + QStringLiteral("%1 Zeilen höher als %2").arg(zeilen.size()).arg(innen.height());
        }
    } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        // The room the style leaves the caption beside the indicator.
        const auto* b = static_cast<const QAbstractButton*>(w);
        QStyleOptionButton o;
        o.initFrom(w);
        o.text = b->text();
        const QRect platz = w->style()->subElementRect(
            qobject_cast<const QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, w);
        const int breite = f.horizontalAdvance(ohne_Kuerzel(b->text()));
        if (breite > platz.width() || f.height() > w->height())
            m << name(w) + QStringLiteral("\"%1\" braucht %2 breit, hat %3x%4").arg(b->text()).arg(breite).arg(platz.width()).arg(w->height());
    } else if (auto* b = qobject_cast<const QPushButton*>(w)) {
        if (b->text().isEmpty()) return;
        // A 60 px caption with a 16 px icon needs 60 + 20 + 6 = 86 px of button width; without an
        // icon, 66.
        const int symbol = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (f.horizontalAdvance(ohne_Kuerzel(b->text())) + symbol + 6 > w->width() || f.height() + 4 > w->height())
            m << name(w) + QStringLiteral("\"%1\" passt nicht in %2x%3").arg(b->text()).arg(w->width()).arg(w->height());
    } else if (auto* g = qobject_cast<const QGroupBox*>(w)) {
        if (!g->title().isEmpty() && f.horizontalAdvance(ohne_Kuerzel(g->title())) > w->width())
            m << name(w) + QStringLiteral("Titel \"%1\" breiter als %2").arg(g->title()).arg(w->width());
    } else if (qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)) {
        // The text line with the box's frame.
        const auto* e = qobject_cast<const QLineEdit*>(w);
        // A combo box leaves e null and so counts with the 2 px frame, like a framed line edit.
        // Only the height is compared, not the length of the content.
        const int rahmen = e && !e->hasFrame() ? 0 : 2;
        if (f.height() + rahmen > w->height()) m << name(w) + QStringLiteral("Text %1 hoch, Feld %2").arg(f.height()).arg(w->height());
    } else if (auto* t = qobject_cast<const QTabBar*>(w)) {
        for (int i = 0; i < t->count(); ++i)
            if (f.horizontalAdvance(ohne_Kuerzel(t->tabText(i))) + 4 > t->tabRect(i).width())
                m << name(w) + QStringLiteral("Reiter \"%1\" breiter als %2").arg(t->tabText(i)).arg(t->tabRect(i).width());
    }
}

} // namespace

QStringList Maengel(const QWidget* fenster)
{
    QStringList m;
    // QFontInfo gives the pixel size of the font really used, so fonts set in points and in pixels
    // can be compared.
    const int desktop = QFontInfo(QApplication::font()).pixelSize();
    for (const QWidget* w : fenster->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show with the window, so controls on a tab
        // page not in front are left out.
        if (!w->isVisibleTo(fenster) || !zeigt_text(w)) continue;
        if (QFontInfo(w->font()).pixelSize() < desktop)
            m << name(w) + QStringLiteral("Schrift %1 px, Desktop %2 px").arg(QFontInfo(w->font()).pixelSize()).arg(desktop);
        pruefen(w, m);
    }
    return m;
}

} // namespace Lesbarkeit
