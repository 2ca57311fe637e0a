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

Eingabegrenze::Eingabegrenze(QLineEdit* feld, int laenge) : QObject(feld), laenge_(laenge)
{
    feld->setAcceptDrops(false);
    feld->installEventFilter(this);
}

bool Eingabegrenze::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    auto* feld = static_cast<QLineEdit*>(o);
    auto* k = static_cast<QKeyEvent*>(e);
    const int frei = laenge_ - (feld->text().size() - feld->selectedText().size());
    if (k->matches(QKeySequence::Paste)) {
        // A paste takes what fits.
        const QString text = QGuiApplication::clipboard()->text();
        if (text.size() > frei) {
            if (frei > 0) feld->insert(text.left(frei));
            return true;
        }
        return false;
    }
    const QString text = k->text();
    if (text.isEmpty() || !text.at(0).isPrint()) return false;
    // Growth beyond the limit is refused; a longer text the program wrote keeps its length.
    return text.size() > frei;
}

void Grenze_setzen(QLineEdit* feld, int laenge)
{
    if (laenge <= 0) return;
    feld->setMaxLength(32767);
    new Eingabegrenze(feld, laenge);
}

int Grenze(const QLineEdit* feld)
{
    if (auto* g = feld->findChild<Eingabegrenze*>(QString(), Qt::FindDirectChildrenOnly)) return g->laenge();
    return 0;
}

} // namespace Textfeld
