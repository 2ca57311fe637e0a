#pragma once
// What the inspection window needs of each installation kind: the numbers of a case, the row's
// manufacturer's number, interval and follow-up fields, and the follow-up writer. The kinds'
// modules stand beside this folder; src/app fills the table, so the window names none of them.
#include <QChar>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

namespace frmPruefung_Anlagen {

// The installation's follow-up fields as the window shows them (dates dd.mm.yyyy or blank).
struct Folgefelder {
    QString typ, datum, benachrichtigung, anhoerung;
};

struct Anlage {
    bool gefunden = false;
    QString hersteller_nr;   // the column the window shows beside the list (blank for some kinds)
    int32_t prueffrist = 0;  // months; 0 when not stored
    Folgefelder wvl;
};

struct Art {
    // The MediumNr of the kind's installations of the case, ascending.
    std::function<std::vector<int16_t>(const QString& az, int32_t nr)> nummern;
    // The installation's row; a missing row gives gefunden false and zeros.
    std::function<Anlage(const QString& az, int32_t nr, int16_t medium)> lesen;
    // Writes the four follow-up columns; the rows met (-1 failed), failures reported and counted.
    std::function<int(const QString& az, int32_t nr, int16_t medium, const Folgefelder& f)> wvl_aendern;
};

void Art_registrieren(QChar art, Art a);
// The kind's jobs, or nullptr when the program holds none for the letter.
const Art* Art_zu(QChar art);

} // namespace frmPruefung_Anlagen
