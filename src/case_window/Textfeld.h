#pragma once
// The case window's text boxes are single-line (QLineEdit) or multi-line (QPlainTextEdit);
// these read and write either kind alike, so that the window's code need not know which it has.
#include <QString>
#include <QObject>

class QWidget;

namespace Textfeld {

QString Text(const QWidget* feld);
// Sets the text; raises the box's change notification as typing would (when it differs).
void Text_setzen(QWidget* feld, const QString& text);
// Selects from start to the end of the text.
void Markieren(QWidget* feld, int start = 0);

// The input limit of a text box, single- or multi-line: the user cannot type or paste beyond
// it, but a text the program writes stays whole (a longer stored value is shown and saved uncut,
// and can still be shortened). Replaces setMaxLength, which would cut the program's own values.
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

// Gives the box its input limit (0: none).
void Grenze_setzen(QWidget* feld, int laenge);
int Grenze(const QWidget* feld);

} // namespace Textfeld
