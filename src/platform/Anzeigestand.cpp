#include "platform/Anzeigestand.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace Formular {

Anzeigestand::Art Anzeigestand::art(const QWidget* w)
{
    if (qobject_cast<const QLineEdit*>(w)) return Art::Zeile;
    if (qobject_cast<const QPlainTextEdit*>(w)) return Art::Klartext;
    if (qobject_cast<const QTextEdit*>(w)) return Art::Text;
    if (qobject_cast<const QAbstractButton*>(w)) return Art::Knopf;
    if (qobject_cast<const QComboBox*>(w)) return Art::Liste;
    return Art::Keine;
}

QString Anzeigestand::Wert(const QWidget* w) { return Wert(w, art(w)); }

QString Anzeigestand::Wert(const QWidget* w, Art a)
{
    switch (a) {
    case Art::Zeile: return static_cast<const QLineEdit*>(w)->text();
    case Art::Klartext: return static_cast<const QPlainTextEdit*>(w)->toPlainText();
    case Art::Text: return static_cast<const QTextEdit*>(w)->toPlainText();
    case Art::Knopf: return static_cast<const QAbstractButton*>(w)->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    case Art::Liste: {
        const auto* c = static_cast<const QComboBox*>(w);
        if (c->isEditable()) return c->currentText();
        // A pick list's value is what it lists; which entry the clerk looks at is none.
        QString s;
        for (int i = 0; i < c->count(); ++i) s += c->itemText(i) + QChar(0x1f) + c->itemData(i).toString() + QChar(0x1e);
        return s;
    }
    case Art::Keine: break;
    }
    return {};
}

void Anzeigestand::beobachten(const QList<QWidget*>& felder)
{
    felder_.clear();
    for (QWidget* w : felder) felder_ << w;
    geladen_ = jetzt();
}

QHash<const QWidget*, Anzeigestand::Eintrag> Anzeigestand::jetzt() const
{
    QHash<const QWidget*, Eintrag> h;
    h.reserve(felder_.size());
    for (const QPointer<QWidget>& w : felder_) {
        if (!w) continue;
        const Art a = art(w);
        h.insert(w.data(), {Wert(w, a), a});
    }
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
    // Every watched control has its entry (beobachten made them, a load step keeps them).
    for (auto it = geladen_.begin(); it != geladen_.end(); ++it) it->wert = Wert(it.key(), it->art);
}

void Anzeigestand::merken(const QList<QWidget*>& felder)
{
    for (QWidget* w : felder) {
        const auto it = geladen_.find(w);
        if (it != geladen_.end()) it->wert = Wert(w, it->art);
    }
}

bool Anzeigestand::abweichend(const QWidget* w) const
{
    const auto it = geladen_.constFind(w);
    return it != geladen_.constEnd() && it->wert != Wert(w, it->art);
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
        const auto vorher = vorher_.constFind(w.data());
        const Art a = vorher != vorher_.constEnd() ? vorher->art : art(w);
        const QString wert = Wert(w, a);
        if (wert != (vorher != vorher_.constEnd() ? vorher->wert : QString())) s_.geladen_[w.data()] = {wert, a};
    }
}

} // namespace Formular
