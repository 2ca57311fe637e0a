#include "lists/Fensterfelder.h"

#include "frame/Module1.h"
#include "platform/Formular.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace Fensterfelder {

QWidget* Vorgaenge()
{
    // The window found last, while it lives and keeps its name: looking through every widget of
    // the program (thousands, with the case window open) costs a good part of a save.
    static QPointer<QWidget> gefunden;
    if (gefunden && gefunden->objectName() == QLatin1String("Vorgaenge")) return gefunden;
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("Vorgaenge")) return gefunden = w;
    return nullptr;
}

QWidget* Vorgaenge_oder(QWidget* aufrufer)
{
    QWidget* v = Vorgaenge();
    return v ? v : aufrufer;
}

QWidget* Feld(QWidget* fenster, const QString& name, int index)
{
    if (!fenster) return nullptr;
    // A window of the layout builder knows its controls; a walk over its widgets would compare
    // the name of each (thousands in the case window, on every save).
    if (const Formular::Steuerelemente* s = Formular::Steuerelemente::von(fenster))
        if (QWidget* w = s->holen(name, index)) return w;
    const QString n = index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    return fenster->findChild<QWidget*>(n);
}

namespace {

QString text_von(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
    return QString();
}

} // namespace

QString Text(QWidget* fenster, const QString& name, int index) { return text_von(Feld(fenster, name, index)); }

QString Wert(QWidget* fenster, const QString& name, int index)
{
    if (QWidget* w = Feld(fenster, name, index); w && w->property("wert").isValid()) return w->property("wert").toString();
    return Text(fenster, name, index);
}

void Text_setzen(QWidget* fenster, const QString& name, int index, const QString& text)
{
    QWidget* w = Feld(fenster, name, index);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(text);
    else if (auto* l = qobject_cast<QLabel*>(w)) l->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(w)) c->setEditText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) p->setPlainText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w)) t->setPlainText(text);
}

void Fokus(QWidget* fenster, const QString& name, int index)
{
    // A pick's field, given by the program: its text selected, and the clerk's first click into
    // it keeps the selection, so that typing replaces the pick.
    QWidget* w = Feld(fenster, name, index);
    if (w && w->isEnabled()) Formular::Fokus_geben(w);
}

QString Bemerkung(QWidget* fenster, const QString& name, int index, const QString& gespeichert)
{
    QWidget* w = Feld(fenster, name, index);
    const QString text = w ? text_von(w) : gespeichert;
    return Module1::Hochkomma_ersetzen(text);
}

} // namespace Fensterfelder
