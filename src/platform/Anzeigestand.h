#pragma once
// What a window's data controls show, against what was last loaded or stored there. A window
// holds changes exactly when a control shows something else than its loaded value; no action
// keeps a flag of its own for it.
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace Formular {

class Anzeigestand {
    // A control's kind, found once when it is watched: a save reads some thousand of them.
    enum class Art : quint8 { Zeile, Klartext, Text, Knopf, Liste, Keine };
    struct Eintrag {
        QString wert;
        Art art = Art::Keine;
    };
    static Art art(const QWidget* w);
    static QString Wert(const QWidget* w, Art a);

public:
    // The shown value of a control of any kind: a line's or box's text, a tick, an option, an
    // editable list's text, a pick list's entries.
    static QString Wert(const QWidget* w);

    // The controls whose values count; what they show now counts as loaded.
    void beobachten(const QList<QWidget*>& felder);
    // What every control shows now counts as loaded (after a load or a save).
    void merken();
    // The same for some controls only (what a partial load or save wrote).
    void merken(const QList<QWidget*>& felder);
    // Any control differs from its loaded value.
    bool abweichend() const;
    QList<QWidget*> abweichende() const;
    // Whether the control differs from its loaded value; false for a control not watched.
    bool abweichend(const QWidget* w) const;
    // The value the control showed when it was last loaded or stored.
    QString geladen(const QWidget* w) const { return geladen_.value(w).wert; }

    // A step that loads some controls: what it changes counts as loaded, every other control
    // keeps what the clerk typed into it, and with it its difference.
    class Ladeschritt {
    public:
        explicit Ladeschritt(Anzeigestand& s);
        ~Ladeschritt();
        Ladeschritt(const Ladeschritt&) = delete;
        Ladeschritt& operator=(const Ladeschritt&) = delete;

    private:
        Anzeigestand& s_;
        QHash<const QWidget*, Eintrag> vorher_;
    };

private:
    QHash<const QWidget*, Eintrag> jetzt() const;
    QList<QPointer<QWidget>> felder_;
    QHash<const QWidget*, Eintrag> geladen_;
};

// A window's changes as its code reads and sets them: reading compares its controls with what
// was loaded; "= false" takes what is shown as loaded; "= true" marks it changed until then.
class Aenderungsmarke {
public:
    explicit Aenderungsmarke(Anzeigestand& s) : s_(s) {}
    Aenderungsmarke(const Aenderungsmarke&) = delete;
    operator bool() const { return markiert_ || s_.abweichend(); }
    Aenderungsmarke& operator=(bool an)
    {
        markiert_ = an;
        if (!an) s_.merken();
        return *this;
    }

private:
    Anzeigestand& s_;
    bool markiert_ = false;
};

} // namespace Formular
