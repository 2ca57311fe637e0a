#pragma once
// The key of a case (AZ, NR) and of an installation (AZ, Nr, Anlageart, MediumNr), the file
// number as the windows show it and as the case selection hands it back.
#include <QString>
#include <cstdint>
#include <optional>

namespace Schluessel {

// The current case and installation, as the case window and the table modules' jumps leave them.
inline QString Vorgang_AZ;
inline int32_t Vorgang_Nr = 0;
inline QString Vorgang_Nr_Anzeige;
inline QString Vorgang_Amt;
inline QString Vorgang_SB;
inline int32_t Anlage_Nr = 0;
inline QString Anlage_Art;
inline int32_t Anlage_Prueffrist = 0;
// The data sheet the print preview shows first when it opens.
inline QString Druckbild_Name;

// The picture "00000000": a text that reads as a number (digits, blanks between them allowed,
// as the display pictures put them) is written with at least eight digits; a longer number
// keeps all its digits; any other text comes back unchanged (trimmed).
QString AZ_formatieren(const QString& text);

// The file number as the windows' key labels take it: a plain number without leading zeros
// (01234567 is 1234567); a text that is no number comes back trimmed.
QString AZ_als_Zahl(const QString& az);

// A display picture of the settings (Format_AZ, Format_Nr: "0" a digit kept with its leading
// zero, "#" a digit left out when there is none, every other character stands as it is).
// A blank picture, or a value that is no number, gives the value back trimmed.
QString Bild_anwenden(const QString& wert, const QString& bild);

// The AZ as lists and labels show it: through Format_AZ when that is not blank.
QString AZ_anzeigen(const QString& az);
// The case number as labels show it: through Format_Nr when that is not blank.
QString Nr_anzeigen(int32_t nr);
// The case number back from a label that shows it through Format_Nr (or plain); a text that is
// neither reads as the number it begins with, 0 for none.
int32_t Nr_lesen(const QString& text);

// The case selection's result: AZ formatted "00000000", " / ", NR with at least six digits.
QString Aktenzeichen(const QString& az, int32_t nr);

struct Vorgang {
    QString AZ;    // eight digits (or more)
    int32_t NR = 0;
};
// The case a list's "&Vorgang" chose, for the case window to load; nullopt when none did.
inline std::optional<Vorgang> Sprungziel;

// Splits a case selection's result at " / " (whatever the lengths of its parts); nullopt for
// a blank text or one without the separator.
std::optional<Vorgang> Aktenzeichen_lesen(const QString& text);

// The kinds of installation and the tables that hold them.
QString Anlagentabelle(QChar anlageart);

} // namespace Schluessel
