#pragma once
// The fixed-width line of the statistics-office return and the pieces it is made of.
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace LDS {

struct Satz_LDS;
struct Satz_LDS_Export;

constexpr int Zeilenbreite = 90;

// Every character as one character of Windows-1252: a letter the code page lacks becomes its
// letter without the mark where that one fits ("č" → "c"), any other character "?", a control
// character a blank. Each replacement is added to ersetzt as "x → y" (once per character).
QString Ansi_Zeichen(const QString& text, QStringList& ersetzt);

// The options with every text as the file can hold it (see Ansi_Zeichen).
Satz_LDS Optionen_fuer_Datei(const Satz_LDS& optionen, QStringList& ersetzt);

// "ZELLDS" + year + month + ".txt" of the given day.
QString Dateiname(const QDate& tag);

// The protection-zone code: "1" to "9" for the nine catalogue zones, "7" for any other text.
QChar Zonencode(const QString& schutzzone);
// The site key of positions 18-22 from the options.
QString Standortschluessel(const Satz_LDS& optionen);
// "1" when the contents name an oil or a fuel, else "2".
QChar Oelkennzeichen(const QString& medieninhalt);
// The reference of positions 74-90, 17 characters.
QString Bezug(const Satz_LDS_Export& satz);

// One line of 90 characters for the row with its running number and the kind's code. The
// texts of optionen and satz must hold only characters the file can hold.
QString Zeile(const Satz_LDS& optionen, int32_t laufende_nummer, QChar artcode, const Satz_LDS_Export& satz);

} // namespace LDS
