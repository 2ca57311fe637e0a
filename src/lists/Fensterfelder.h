#pragma once
// The fields of a calling window, found by their control names ("Text0" index 2 is the child
// named "Text0(2)", as the layout builder names it), so that every window with fields of those
// names is served alike. The table modules read their filters and write their picks here.
#include <QString>

class QWidget;

namespace Fensterfelder {

// The case window ("Vorgaenge") while it is loaded, else nullptr.
QWidget* Vorgaenge();
// The case window when it is loaded, otherwise the calling window.
QWidget* Vorgaenge_oder(QWidget* aufrufer);

QWidget* Feld(QWidget* fenster, const QString& name, int index = -1);
// Text of a text box, label or combo box; "" when the window has no such field.
QString Text(QWidget* fenster, const QString& name, int index = -1);
// The value a caption shown through a display picture was given (its property "wert"), else
// its text: a list reads the stored key, not the picture.
QString Wert(QWidget* fenster, const QString& name, int index = -1);
// Writes the text; nothing when the window has no such field.
void Text_setzen(QWidget* fenster, const QString& name, int index, const QString& text);
// Gives the field the focus when it is there and enabled, as the program gives it after a pick
// (Formular::Fokus_geben): its text selected.
void Fokus(QWidget* fenster, const QString& name, int index = -1);

// The remark a change stores: the window's remark field when the window has it, else the
// record's; apostrophes replaced as every typed text is.
QString Bemerkung(QWidget* fenster, const QString& name, int index, const QString& gespeichert);

} // namespace Fensterfelder
