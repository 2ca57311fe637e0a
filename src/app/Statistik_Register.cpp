// The statistics counts and record lists write into the report window.
#include "printing/Druckfenster.h"
#include "platform/Tabelle.h"
#include "statistics/Statistik_Modul.h"

#include <QLabel>

namespace {
// Fills the hooks through which the statistics code prints, so that code needs no knowledge of the
// report window. Each hook fetches the window when it is called and not here, because this runs
// during static initialisation, before a QApplication exists to carry widgets.
const bool registriert = [] {
    Statistik::Druckausgabe.beginnen = [](const QString& titel, const QString& spalte1, int16_t breite1) {
        Druckfenster* f = Druckfenster::Instanz();
        f->Drucken_UeberSchrift(nullptr, titel);
        // A count report has two columns: the caller's own, and a fixed one for the number.
        f->Drucken_Beschriftung(1, spalte1, breite1, 1);
        f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10, 1);
    };
    Statistik::Druckausgabe.liste_beginnen = [](const QString& titel, const std::vector<Statistik::Listenspalte>& spalten) {
        Druckfenster* f = Druckfenster::Instanz();
        f->Drucken_UeberSchrift(nullptr, titel);
        // The report's columns count from 1, the vector from 0: spalten[0] becomes column 1.
        for (size_t i = 0; i < spalten.size(); ++i) f->Drucken_Beschriftung(int16_t(i + 1), spalten[i].kopf, spalten[i].breite, 1);
    };
    Statistik::Druckausgabe.kopfzeile = [](int16_t zeile, const QString& label, const QString& wert) {
        // Label and value go into the same header row as neighbouring parts, 0 and 1.
        Drucker::Kopfzeile_setzen(zeile, 0, 0, label, 4000);
        Drucker::Kopfzeile_setzen(zeile, 1, 0, wert, 4000);
    };
    Statistik::Druckausgabe.inhalt = [](int16_t spalte, int16_t zellart, const QString& text) {
        Druckfenster::Instanz()->Drucken_Inhalt(spalte, zellart, text);
    };
    // Calls come in pairs: true before the rows are written, false after the last one.
    Statistik::Druckausgabe.fuellen = [](bool an) {
        Plattform::Tabelle* g = Druckfenster::Instanz()->Grid();
        if (an) g->fuellen_beginnen();
        else g->fuellen_beenden();
    };
    Statistik::Druckausgabe.info = [](const QString& text) { Druckfenster::Instanz()->Info()->setText(text); };
    Statistik::Druckausgabe.zeigen = [] {
        Druckfenster* f = Druckfenster::Instanz();
        // The report takes the whole screen.
        f->showMaximized();
        f->Spalten_einpassen();
        f->raise();
    };
    return true;
}();
} // namespace
