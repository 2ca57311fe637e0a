#pragma once
// Volumes of tanks and chambers. The records hold them as the tank page shows them, German
// form ("1.500,00" or "12,5"); the database gets a parsed number in its own form, never the
// text as shown.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace Volumen {

// A volume as shown or typed: German form first ("1.500,00" is 1500), then the form with a
// decimal point ("12.5", as callers write it that prepare it for a server). A blank text is 0;
// nullopt when the text is no number.
std::optional<double> Anzeige_lesen(const QString& text);

// A volume text as a text column stores it: the connected database's own form first
// (decimal comma for Oracle, point otherwise), then the other. Blank is 0; nullopt for no number.
std::optional<double> Speicher_lesen(const QString& text);

// The number as the record holds it: German decimal comma, no thousands separators, all digits.
QString anzeigen(double zahl);

// A float column's value as the record holds it ("" for NULL); a stored text that is no
// number comes back as it stands, trimmed.
QString aus_Zahlspalte(const QVariant& wert);
// A text column holding a volume, as the record holds it; a text that is no number stays.
QString aus_Textspalte(const QVariant& wert);

// The literal for a float column: the parsed number (blank gives 0); nullopt when the text
// is no number, which the caller reports as a failed write.
std::optional<QString> Literal_Zahlspalte(const QString& text);
// A volume for a text column: the parsed number (blank gives 0) in the connected database's
// form, as its number conversions read it; nullopt when the text is no number.
std::optional<QString> Speichertext(const QString& text);
// The number in the connected database's form for a text column (point, Oracle a comma).
QString Speicherform(double zahl);

// The failure of a write whose volume text is no number, handed to the error collector so
// that the report and the protocol line name it.
void Fehler_merken(const QString& feld, const QString& text);
// True when the text is a volume; otherwise its failure is noted as above.
bool Pruefen(const QString& feld, const QString& text);
// The same for a write of the columns spalten: a column the write leaves as stored is not checked.
bool Pruefen(const QString& feld, const QString& text, const QStringList& spalten);

} // namespace Volumen
