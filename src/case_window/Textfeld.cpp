/*
 * Reads, writes, completes and selects text in a box handed over as a plain QWidget, finding its
 * kind by qobject_cast on each call. Completion writes through Text_setzen, while the input limits
 * are passed on to Plattform.
 */
#include "case_window/Textfeld.h"
#include "platform/Eingabegrenze.h"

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
    // A null pointer fails both casts too and reads as empty text.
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

void Ergaenzen(QWidget* feld, const QString& getippt, QString gefunden)
{
    while (gefunden.endsWith(QLatin1Char(' '))) gefunden.chop(1);
    // Typed "Neustadt " (9 characters) against the find "Neustadt" (8) gets mid(8), the blank,
    // back; the result equals the typing, so nothing is written.
    if (gefunden.size() < getippt.size()) gefunden += getippt.mid(gefunden.size());
    if (gefunden != getippt) Text_setzen(feld, gefunden);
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
        // Keeping the anchor at start selects up to the end and leaves the cursor there.
        c.setPosition(n, QTextCursor::KeepAnchor);
        p->setTextCursor(c);
    }
}

// The limit counts characters and never splits one (see Plattform::Eingabegrenze).
void Grenze_setzen(QWidget* feld, int laenge) { Plattform::Grenze_setzen(feld, laenge); }

int Grenze(const QWidget* feld) { return Plattform::Grenze(feld); }

} // namespace Textfeld
