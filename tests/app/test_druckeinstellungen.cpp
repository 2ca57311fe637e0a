// The common print settings every data sheet of the print preview prints with, all fourteen.
#include "inspections/frmPruefung_Test.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt.h"
#include "printing/Drucker.h"

#include <ostream>

namespace Datenblatt {
void PrintTo(const Druckeinstellungen& e, std::ostream* os)
{
    *os << "{rahmen " << e.rahmen << ", spaltenkoepfe " << e.spaltenkoepfe_drucken << '/' << e.spaltenkoepfe_zeigen << ", gitter "
        << e.gitter_drucken << ", zeilenkoepfe " << e.zeilenkoepfe_drucken << '/' << e.zeilenkoepfe_zeigen << ", raender " << e.rand_oben
        << '/' << e.rand_unten << '/' << e.rand_links << '/' << e.rand_rechts << ", hochformat " << e.hochformat << ", einpassen "
        << e.einpassen << ", farbe " << e.farbe << ", schrift " << e.schriftgroesse << '}';
}
} // namespace Datenblatt

namespace {

// No border, no column or row headers shown or printed, grid lines printed, margins top 500,
// bottom 500, left 1250, right 720 twips, portrait, no fitting to the page, colour, 10 points.
const Datenblatt::Druckeinstellungen Gemeinsam{.rahmen = false,
                                               .spaltenkoepfe_drucken = false,
                                               .spaltenkoepfe_zeigen = false,
                                               .gitter_drucken = true,
                                               .zeilenkoepfe_drucken = false,
                                               .zeilenkoepfe_zeigen = false,
                                               .rand_oben = 500,
                                               .rand_unten = 500,
                                               .rand_links = 1250,
                                               .rand_rechts = 720,
                                               .hochformat = true,
                                               .einpassen = false,
                                               .farbe = true,
                                               .schriftgroesse = 10};

class Druckeinstellungen_Test : public frmPruefungTest {};

TEST_F(Druckeinstellungen_Test, JedesDatenblattDrucktMitDenGemeinsamenEinstellungen)
{
    // A fresh sheet holds the grid's own settings, not the common ones.
    const Datenblatt::Druckeinstellungen frisch;
    const Datenblatt::Druckeinstellungen& soll = Gemeinsam;
    EXPECT_NE(frisch, soll);

    Datenblatt::Blatt b;
    Drucker::Druck_Einstellungen(b);
    EXPECT_EQ(b.einstellungen, soll);

    const Datenblatt::Fall fall{QStringLiteral("1234"), 1, QStringLiteral("1"), QStringLiteral("Umweltamt"), QStringLiteral("Meier")};
    for (const char* name : {"Betreiberdaten", "Lagerbehälter", "Abfüllplätze", "HBV-Anlagen", "Rohrleitungen", "Abscheider", "Prüfungen",
                             "JGS-Anlagen"}) {
        Datenblatt::Blatt blatt;
        Datenblatt::Beschriftungen l;
        ASSERT_TRUE(Datenblaetter::Bauen(QString::fromUtf8(name), fall, blatt, l)) << name;
        EXPECT_EQ(blatt.einstellungen, soll) << name;
    }
}

} // namespace
