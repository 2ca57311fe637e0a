#include "case_window/Textfeld.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace Textfeld {

QString Text(const QWidget* feld)
{
    if (auto* e = qobject_cast<const QLineEdit*>(feld)) return e->text();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(feld)) return p->toPlainText();
    return QString();
}

void Text_setzen(QWidget* feld, const QString& text)
{
    if (auto* e = qobject_cast<QLineEdit*>(feld)) {
        e->setText(text);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) {
        // The multi-line box would report a change even for the same text.
        if (p->toPlainText() != text) p->setPlainText(text);
    }
}

void Markieren(QWidget* feld, int start)
{
    if (auto* e = qobject_cast<QLineEdit*>(feld)) {
        const int n = e->text().size();
        start = std::clamp(start, 0, n);
        e->setSelection(start, n - start);
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(feld)) {
        QTextCursor c = p->textCursor();
        const int n = p->toPlainText().size();
        c.setPosition(std::clamp(start, 0, n));
        c.setPosition(n, QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

Eingabegrenze::Eingabegrenze(QWidget* feld, int laenge) : QObject(feld), laenge_(laenge)
{
    feld->setAcceptDrops(false);
    feld->installEventFilter(this);
}

namespace {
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

bool Eingabegrenze::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const int frei = laenge_ - (Text(static_cast<QWidget*>(o)).size() - markiert(o).size());
    if (k->matches(QKeySequence::Paste)) {
        // A paste takes what fits.
        const QString text = QGuiApplication::clipboard()->text();
        if (text.size() > frei) {
            if (frei > 0) einfuegen(o, text.left(frei));
            return true;
        }
        return false;
    }
    const QString text = k->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    // Growth beyond the limit is refused; a longer text the program wrote keeps its length.
    return text.size() > frei;
}

void Grenze_setzen(QWidget* feld, int laenge)
{
    if (laenge <= 0) return;
    if (auto* e = qobject_cast<QLineEdit*>(feld)) e->setMaxLength(32767);
    else if (!qobject_cast<QPlainTextEdit*>(feld)) return;
    new Eingabegrenze(feld, laenge);
}

int Grenze(const QWidget* feld)
{
    if (auto* g = feld->findChild<Eingabegrenze*>(QString(), Qt::FindDirectChildrenOnly)) return g->laenge();
    return 0;
}

} // namespace Textfeld
