// The site page's web-map link: the map-system list and the button that opens the chosen
// system's map at the site's coordinates in the browser.
#include "case_window/Vorgaenge.h"

#include "case_window/Textfeld.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

void Vorgaenge::ComboGIS_Click()
{
    using namespace Module1;
    GIS_System = static_cast<int16_t>(ComboGIS()->currentIndex());
    // The row listed at the chosen entry, as the options window reads and saves it.
    gis_geladen_ = ZELGIS::System_laden(ComboGIS(), GIS_Satz);
    Koordinaten_beschriften(GIS_System <= 1);
    GISMAP()->setEnabled(GIS_System != 0);
}

void Vorgaenge::Koordinaten_beschriften(bool gauss_krueger)
{
    Label2(3)->setText(gauss_krueger ? QStringLiteral("Rechtswert:") : QStringLiteral("East Zone 32:"));
    Label2(4)->setText(gauss_krueger ? QStringLiteral("Hochwert:") : QStringLiteral("North:"));
    Label2(10)->setText(gauss_krueger ? QStringLiteral("Bezugssystem: Gauß-Krüger") : QStringLiteral("Bezugssystem: ETRS89"));
}

void Vorgaenge::GISMAP_Click()
{
    using namespace Module1;
    const QString titel = windowTitle();
    if (ComboGIS()->currentText().trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst ein GIS System einrichten !"), 64, titel, 0);
        return;
    }
    if (Pfad_Browser.trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Kein Internet Explorer gefunden !"), 64, titel, 0);
        return;
    }
    // The coordinates as the site's save reads them; no whole number is none.
    const int32_t r = Zahlfeld_wert(3).value_or(0);
    if (r <= 0) {
        Meldung_anzeigen(QStringLiteral("Bitte einen Rechtswert eingeben !"), 64, titel, 0);
        if (Frame2(1)->isEnabled()) Formular::Fokus_geben(Text2(3));
        return;
    }
    const int32_t h = Zahlfeld_wert(4).value_or(0);
    if (h <= 0) {
        Meldung_anzeigen(QStringLiteral("Bitte einen Hochwert eingeben !"), 64, titel, 0);
        if (Frame2(1)->isEnabled()) Formular::Fokus_geben(Text2(4));
        return;
    }
    // A system whose row could not be read opens no half address: the clerk hears why again.
    if (!gis_geladen_) {
        gis_geladen_ = ZELGIS::System_laden(ComboGIS(), GIS_Satz);
        if (!gis_geladen_) return;
    }
    if (GIS_Satz.Zoom < 1) GIS_Satz.Zoom = 1000;
    const QString url = ZELGIS::Karten_URL(GIS_Satz, r, h);
    if (url.isEmpty()) return;
    // The address goes to the browser as one argument, never through a shell; it carries the
    // map server's password, so it is neither protocolled nor kept.
    Plattform::Programm_starten(Pfad_Browser.trimmed(), {url});
}
