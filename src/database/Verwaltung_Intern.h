#pragma once
// Pieces the administration jobs share: protocol headers, dash lines, the busy pointer.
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
// Puts a failure that is not the database's into the error collector.
void Fehler_merken(const QString& text);

// The busy pointer for the length of a job, where a window system is there to show it.
class Sanduhr {
public:
    Sanduhr();
    ~Sanduhr();
    Sanduhr(const Sanduhr&) = delete;
    Sanduhr& operator=(const Sanduhr&) = delete;
private:
    bool an_;
};

} // namespace Verwaltung::Intern
