#pragma once
// The input limit of a text box, single- or multi-line, in characters: the user cannot type or
// paste beyond it, and a character outside the basic plane is taken whole or not at all. A text
// the program writes stays whole (a longer stored value is shown and saved uncut, and can still
// be shortened). Replaces setMaxLength, which counts UTF-16 units, cuts a surrogate pair in half
// and cuts the program's own values.
#include <QObject>

class QWidget;

namespace Plattform {

class Eingabegrenze : public QObject {
    Q_OBJECT
public:
    Eingabegrenze(QWidget* feld, int laenge);
    int laenge() const { return laenge_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    int laenge_;
};

// Gives the box (a line edit, a multi-line box or an editable combo box) its input limit (0: none).
void Grenze_setzen(QWidget* feld, int laenge);
int Grenze(const QWidget* feld);

} // namespace Plattform
