#pragma once
// Pieces the administration jobs share: protocol headers, dash lines, the busy pointer.
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QString>
#include <QStringList>

namespace Verwaltung::Intern {

QString Striche(int anzahl);
QString Sterne(int anzahl);
QString Versionszeile();
QString Datum_Zeit();
// Starts the protocol file anew with these lines (file errors are passed over).
void Protokoll_beginnen(const QStringList& zeilen);
// Appends lines to the protocol.
void Protokoll_anhaengen(const QStringList& zeilen);
// The heading block: 31 "-", the heading, 31 "-".
QStringList Ueberschrift(const QString& text);
using Module1::Fehler_merken;
using Plattform::Sanduhr;

} // namespace Verwaltung::Intern
