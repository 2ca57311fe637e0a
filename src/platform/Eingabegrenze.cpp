/*
 * Holds a text box to a number of characters by checking key presses before the box handles them.
 * Grenze_setzen hangs a filter object on the box as its child, and Grenze finds that child again
 * to read the limit back. The filter keeps no count: at each key press it measures the box's text
 * and selection afresh.
 */
#include "platform/Eingabegrenze.h"
#include "platform/FixText.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace Plattform {

namespace {

QString text(const QObject* feld)
{
    if (auto* e = qobject_cast<const QLineEdit*>(feld)) return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(feld)) return p->toPlainText();
    return QString();
}

QString markiert(const QObject* feld)
{
    if (auto* e = qobject_cast<const QLineEdit*>(feld)) return e->selectedText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(feld)) return p->textCursor().selectedText();
    return QString();
}

void einfuegen(QObject* feld, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(feld)) e->insert(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) p->insertPlainText(text);
}

} // namespace

Eingabegrenze::Eingabegrenze(QWidget* feld, int laenge) : QObject(feld), laenge_(laenge)
{
    // Dropped text comes without a key press, so the filter would not see it.
    feld->setAcceptDrops(false);
    feld->installEventFilter(this);
}

bool Eingabegrenze::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    // Input replaces the selection, so selected characters count as free: limit 10, 10 shown, 3
    // selected leaves 3. A longer text set by the program makes this negative.
    const qsizetype frei = laenge_ - (Zeichen::Anzahl(text(o)) - Zeichen::Anzahl(markiert(o)));
    if (k->matches(QKeySequence::Paste)) {
        // A paste takes what fits, in whole characters.
        const QString neu = QGuiApplication::clipboard()->text();
        if (Zeichen::Anzahl(neu) > frei) {
            if (frei > 0) einfuegen(o, Zeichen::Links(neu, frei));
            // Swallows the key, or the box would paste the whole clipboard as well.
            return true;
        }
        return false;
    }
    const QString neu = k->text();
    if (neu.isEmpty()) return false;
    const char32_t erstes = neu.size() > 1 && neu.at(0).isHighSurrogate() ? QChar::surrogateToUcs4(neu.at(0), neu.at(1)) : neu.at(0).unicode();
    // Control characters such as Backspace pass, so a full box can still be shortened.
    if (!QChar::isPrint(erstes)) return false;
    // Growth beyond the limit is refused; a longer text the program wrote keeps its length.
    return Zeichen::Anzahl(neu) > frei;
}

void Grenze_setzen(QWidget* feld, int laenge)
{
    if (laenge <= 0) return;
    if (auto* c = qobject_cast<QComboBox*>(feld)) {
        if (!c->lineEdit()) return;
        feld = c->lineEdit();
    }
    if (auto* e = qobject_cast<QLineEdit*>(feld)) e->setMaxLength(32767);
    else if (!qobject_cast<QPlainTextEdit*>(feld)) return;
    new Eingabegrenze(feld, laenge);
}

int Grenze(const QWidget* feld)
{
    // A list that is not editable has no line edit and yields 0.
    if (auto* c = qobject_cast<const QComboBox*>(feld)) feld = c->lineEdit();
    if (!feld) return 0;
    if (auto* g = feld->findChild<Eingabegrenze*>(QString(), Qt::FindDirectChildrenOnly)) return g->laenge();
    return 0;
}

} // namespace Plattform
