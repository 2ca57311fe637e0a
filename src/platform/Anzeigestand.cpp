#include "platform/Anzeigestand.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Formular {

QString Anzeigestand::Wert(const QWidget* w)
{
    if (const auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    if (const auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (const auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (const auto* b = qobject_cast<const QAbstractButton*>(w)) return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (const auto* c = qobject_cast<const QComboBox*>(w)) {
        if (c->isEditable()) return c->currentText();
        // A pick list's value is what it lists; which entry the clerk looks at is none.
        QString s;
        for (int i = 0; i < c->count(); ++i) s += c->itemText(i) + QChar(0x1f) + c->itemData(i).toString() + QChar(0x1e);
        return s;
    }
    return {};
}

void Anzeigestand::beobachten(const QList<QWidget*>& felder)
{
    felder_.clear();
    for (QWidget* w : felder) felder_ << w;
    geladen_ = jetzt();
}

QHash<const QWidget*, QString> Anzeigestand::jetzt() const
{
    QHash<const QWidget*, QString> h;
    h.reserve(felder_.size());
    for (const QPointer<QWidget>& w : felder_)
        if (w) h.insert(w.data(), Wert(w));
    return h;
}

void Anzeigestand::merken()
{
    // A save takes what a window of some thousand controls shows: the values are written into
    // the table that holds them, not into a table built anew. A control that went since takes
    // its entry with it, so that a new control at its address is not taken for it.
    for (const QPointer<QWidget>& w : felder_)
        if (!w) {
            geladen_ = jetzt();
            return;
        }
    for (const QPointer<QWidget>& w : felder_) geladen_[w.data()] = Wert(w);
}

void Anzeigestand::merken(const QList<QWidget*>& felder)
{
    for (QWidget* w : felder)
        if (geladen_.contains(w)) geladen_[w] = Wert(w);
}

bool Anzeigestand::abweichend(const QWidget* w) const
{
    const auto it = geladen_.constFind(w);
    return it != geladen_.constEnd() && *it != Wert(w);
}

bool Anzeigestand::abweichend() const
{
    for (const QPointer<QWidget>& w : felder_)
        if (w && abweichend(w.data())) return true;
    return false;
}

QList<QWidget*> Anzeigestand::abweichende() const
{
    QList<QWidget*> l;
    for (const QPointer<QWidget>& w : felder_)
        if (w && abweichend(w.data())) l << w.data();
    return l;
}

Anzeigestand::Ladeschritt::Ladeschritt(Anzeigestand& s) : s_(s), vorher_(s.jetzt()) {}

Anzeigestand::Ladeschritt::~Ladeschritt()
{
    for (const QPointer<QWidget>& w : s_.felder_) {
        if (!w) continue;
        const QString wert = Wert(w);
        if (wert != vorher_.value(w.data())) s_.geladen_[w.data()] = wert;
    }
}

} // namespace Formular
