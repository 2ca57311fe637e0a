#pragma once
// Where the texts of a bar chart stand: the title, each bar's label and value, the room of the
// value axis' labels and, where the names cannot stand under their bars at a readable size,
// numbers under the bars with a legend below that names each bar and, where the values cannot
// stand on their bars, gives its value too. One layout serves the window and the paper; its
// unit is the pixel at 96 to the inch, so 12 pixels are 9 points.
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

namespace Balkenbeschriftung {

// The smallest text drawn: 10 pixels, 7.5 points.
constexpr int Kleinste_Schrift = 10;

// What the chart shows.
struct Inhalt {
    QString titel;
    QStringList beschriftungen;   // one per bar; an empty one leaves its bar without label
    std::vector<double> werte;    // one per bar
    double achse_oben = 5;        // the value axis' top, its highest tick
    QString schriftart;           // the family of every text
    // Labels that may stand under every second bar only, from the first, where they would not
    // fit under each: the neighbours name the bars between (the years of set-up).
    bool jedes_zweite = false;
};

// One line of text on the chart. rahmen is the box it covers in the chart's coordinates; an
// upright line reads from bottom to top, and its box is the turned one.
struct Schild {
    enum Rolle { Titel, Name, Wert, Legende };
    Rolle rolle = Name;
    QString text;
    int pixel = 12;
    bool fett = false;
    bool aufrecht = false;
    QRectF rahmen;
    int seite = 0;   // 0 the chart's page; a legend too long for it goes on over further pages
};

struct Anordnung {
    QRectF diagramm;   // the bars' area; the value axis' labels stand left of it
    int achse_pixel = 12;
    std::vector<Schild> schilder;
    bool nummeriert = false;        // numbers under the bars, the names in a legend
    bool werte_in_legende = false;  // the values beside the names in the legend, not on the bars
    bool jedes_zweite = false;      // labels under every second bar only
    double noetige_hoehe = 0;       // the least height in which the bars keep a readable height
    int seiten = 1;                 // the pages taken, where further pages were allowed
};

// The layout of the chart in a box of groesse. Where it needs more height than that and
// folgeseite is given, the bars keep their least height and the legend goes on over further
// pages of that height; otherwise it goes on below groesse (noetige_hoehe says how far).
Anordnung anordnen(const Inhalt& inhalt, QSizeF groesse, double folgeseite = 0);

// A whole number as the chart writes it on its bar and its value axis.
QString Zahl(double wert);

} // namespace Balkenbeschriftung
