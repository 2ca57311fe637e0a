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
// Completes what was typed with a look-up's find: the find's padding is dropped, and what was
// typed past the find (a blank before the next word of "Neustadt Ost") stays.
void Ergaenzen(QWidget* feld, const QString& getippt, QString gefunden);
// Selects from start to the end of the text.
void Markieren(QWidget* feld, int start = 0);

// Gives the box its input limit (0: none).
void Grenze_setzen(QWidget* feld, int laenge);
int Grenze(const QWidget* feld);

} // namespace Textfeld
