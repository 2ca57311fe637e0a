// The case window is legible on every page: nothing drawn below the desktop's font size, no
// caption or text cut off, the overview of a loaded case included.
#include "Vorgaenge_Test.h"
#include "support/Lesbarkeit.h"

namespace {

class VorgaengeLesbarkeit : public VorgaengeTest {};

TEST_F(VorgaengeLesbarkeit, JedeSeiteInDesktopSchriftUndNichtsAbgeschnitten)
{
    const QString az = QStringLiteral("00001234");
    stadt(az, QStringLiteral("Neustadt an der Weinstraße"));
    betreiber(az, 1, QStringLiteral("Mustermann"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
        s.Anrede = QStringLiteral("Herrn");
        s.Titel = QStringLiteral("Dr.");
        s.Vorname = QStringLiteral("Max");
        s.PLZ = QStringLiteral("67433");
        s.Stadt = QStringLiteral("Neustadt");
        s.Strasse = QStringLiteral("Hauptstraße");
        s.HNr = QStringLiteral("12a");
        s.LagerOrt = QStringLiteral("Neustadt");
        s.LagerStr = QStringLiteral("Am Hafen");
        s.LagerHNr = QStringLiteral("3");
    });
    oeffnen();
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    ASSERT_TRUE(w->LabelBetreiber()->text().contains(QStringLiteral("Anlagen: insgesamt/stillgelegt")));
    for (const int bearbeiten : {0, -1}) {
        w->Maske_bearbeiten(bearbeiten);
        for (int i = 0; i < w->SSTab1()->anzahl(); ++i) {
            w->SSTab1()->Tab_setzen(i);
            QApplication::processEvents();
            EXPECT_EQ(Lesbarkeit::Maengel(w.get()), QStringList()) << "Seite " << i << (bearbeiten ? " bearbeiten" : " lesen");
        }
    }
}

} // namespace
