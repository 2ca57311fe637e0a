#pragma once
// The pages of a data sheet: the one paginator through which both the preview and the printer
// paint, so that what the preview shows is what prints.
#include "printing/Datenblatt.h"

#include <QTransform>
#include <memory>
#include <utility>
#include <vector>

class QPainter;
class QPrinter;

namespace Datenblatt {

// Gives the printer the sheet's page set-up: margins, orientation, colour mode, job name.
void Drucker_einrichten(const Blatt& blatt, QPrinter& drucker);

// The printed width of a column in twips, its text's inner margin included.
double Spaltenbreite(const Blatt& blatt, int spalte);

// The sheet's pages on the printer's page: first and last row of each; an empty sheet has one
// page with its header and footer.
std::vector<std::pair<int, int>> Seiten(const Blatt& blatt, QPrinter& drucker);

// The sheet laid out once on the pages of a printer set up for it: how many there are, and each
// page painted on its own whenever it is wanted. The preview paints a page when it comes into
// view, the printer paints them all; both through this one layout. It reads the sheet it was
// made from, which must stay as it is while it is used.
class Seitenfolge {
public:
    Seitenfolge(const Blatt& blatt, QPrinter& drucker);
    ~Seitenfolge();
    Seitenfolge(const Seitenfolge&) = delete;
    Seitenfolge& operator=(const Seitenfolge&) = delete;

    // First and last row of each page.
    const std::vector<std::pair<int, int>>& seiten() const;
    int anzahl() const { return static_cast<int>(seiten().size()); }
    // From the corner of the printer's paint area (in its pixels) to the sheet's own lengths: a
    // painter set to it paints a page where it stands on paper.
    const QTransform& einheiten() const { return einheiten_; }
    // Paints page n (1-based) with a painter set to einheiten().
    void malen(QPainter& p, int n) const;

private:
    struct Aufbau;
    const Blatt& blatt_;
    std::unique_ptr<Aufbau> aufbau_;
    QTransform einheiten_;
};

// Paints pages von to bis (1-based; bis 0: the last page) onto the printer. False when the
// printer could not begin (the print job failed).
bool Malen(const Blatt& blatt, QPrinter& drucker, int von = 1, int bis = 0);

} // namespace Datenblatt
