#pragma once
// The form letter of the inspection window (F12): the letter module stands above this folder, so
// the program's composition plugs it in here.
#include "inspections/Ueberpruefung.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace frmPruefung_Serienbrief {

// The inspection shown and its installation.
struct Brief {
    QString az;          // eight digits
    int32_t nr = 0;
    QChar art;
    int16_t medium = 0;
    Ueberpruefung::Satz_Ueberpruefung pruefung;
};

// Writes the letter row of the inspection and lets the user pick the letter document; titel is
// the caption of its messages. Empty while the program holds no letters.
inline std::function<void(const Brief& brief, const QString& titel)> Starten;

} // namespace frmPruefung_Serienbrief
