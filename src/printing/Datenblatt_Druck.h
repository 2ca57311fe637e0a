#pragma once
// The pages of a data sheet: the one paginator through which both the preview and the printer
// paint, so that what the preview shows is what prints.
#include "printing/Datenblatt.h"

#include <utility>
#include <vector>

class QPrinter;

namespace Datenblatt {

// Gives the printer the sheet's page set-up: margins, orientation, colour mode, job name.
void Drucker_einrichten(const Blatt& blatt, QPrinter& drucker);

// The printed width of a column in twips, its text's inner margin included.
double Spaltenbreite(const Blatt& blatt, int spalte);

// The sheet's pages on the printer's page: first and last row of each; an empty sheet has one
// page with its header and footer.
std::vector<std::pair<int, int>> Seiten(const Blatt& blatt, QPrinter& drucker);

// Paints pages von to bis (1-based; bis 0: the last page) onto the printer. False when the
// printer could not begin (the print job failed).
bool Malen(const Blatt& blatt, QPrinter& drucker, int von = 1, int bis = 0);

} // namespace Datenblatt
