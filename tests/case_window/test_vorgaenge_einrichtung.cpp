// The window's set-up from the settings: theme colours per control group, tab pictures, the
// map controls and the captions of the coordinate fields.
#include "Vorgaenge_Test.h"

#include "case_window/Vorgaenge_Bilder.h"
#include "platform/Plattform.h"

#include <QGroupBox>

namespace {

class VorgaengeEinrichtung : public VorgaengeTest {};

QImage bild(const QIcon& i) { return i.pixmap(16, 16).toImage(); }

TEST_F(VorgaengeEinrichtung, FarbenJeSteuerelementgruppe)
{
    Module1::Farbe_Maske = 0x00C0E0;   // BGR: a light orange
    Module1::Farbe_Combo = 0xE0FFFF;
    Module1::Farbe_Font = 0x800000;
    oeffnen();
    const QColor maske = Plattform::Farbe(Module1::Farbe_Maske);
    const QColor combo = Plattform::Farbe(Module1::Farbe_Combo);
    const QColor schrift = Plattform::Farbe(Module1::Farbe_Font);
    EXPECT_EQ(w->palette().color(QPalette::Window), maske);
    for (QWidget* c : std::initializer_list<QWidget*>{w->Frame0(0), w->Frame2(1), w->Frame7(3), w->FrameED(8), w->Check5(3), w->Option8(1),
                                                      w->F4_Fenster6(11), w->Pruefung(4), w->Medium2_del(7), w->GISMAP()})
        EXPECT_EQ(c->palette().color(QPalette::Window), maske) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{w->Text0(1), w->Text1(15), w->Text2(10), w->Text3(25), w->Text8(15)}) {
        EXPECT_EQ(c->palette().color(QPalette::Base), combo) << c->objectName().toStdString();
        EXPECT_EQ(c->palette().color(QPalette::Text), schrift) << c->objectName().toStdString();
    }
    // Number lists take the fields' colour, measures and map systems the window's.
    EXPECT_EQ(w->Combo4(1)->palette().color(QPalette::Base), combo);
    EXPECT_EQ(w->ComboS(3)->palette().color(QPalette::Base), maske);
    EXPECT_EQ(w->ComboGIS()->palette().color(QPalette::Base), maske);
    EXPECT_EQ(w->LabelBetreiber()->palette().color(QPalette::WindowText), schrift);
    // The case key keeps its teal.
    EXPECT_EQ(w->LabelAZ()->palette().color(QPalette::Text), Plattform::Farbe(0x808000));
}

TEST_F(VorgaengeEinrichtung, VorgabefarbenUndKeineReiterbilder)
{
    oeffnen();
    EXPECT_EQ(w->Frame3(2)->palette().color(QPalette::Window), Plattform::Farbe(Plattform::Farbe_Schaltflaeche));
    EXPECT_EQ(w->Text4(7)->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_EQ(w->Text4(7)->palette().color(QPalette::Text), QColor(Qt::black));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(w->SSTab1()->leiste()->tabIcon(i).isNull()) << i;
}

TEST_F(VorgaengeEinrichtung, ReiterbilderEinesSatzes)
{
    Module1::Farbe_Reiter = 16;
    oeffnen();
    EXPECT_EQ(w->SSTab1()->Tab(), 0);
    EXPECT_EQ(bild(w->SSTab1()->leiste()->tabIcon(0)), bild(Vorgaenge_Bilder::Reiter(16)));
    EXPECT_EQ(bild(w->SSTab1()->leiste()->tabIcon(7)), bild(Vorgaenge_Bilder::Reiter(23)));
    EXPECT_NE(bild(Vorgaenge_Bilder::Reiter(16)), bild(Vorgaenge_Bilder::Reiter(8)));
    // A set beyond the 32 pictures leaves the tabs without one.
    Module1::Farbe_Reiter = 30;
    oeffnen();
    EXPECT_FALSE(w->SSTab1()->leiste()->tabIcon(1).isNull());
    EXPECT_TRUE(w->SSTab1()->leiste()->tabIcon(2).isNull());
}

TEST_F(VorgaengeEinrichtung, KartenknopfUndKoordinatenbeschriftung)
{
    const struct {
        int16_t gis, bezug;
        bool frei;
        QString rechts, hoch, system;
    } faelle[] = {
        // The list stands on "-kein GIS System-", whose choice gives the Gauß-Krüger captions.
        {0, 1, false, "Rechtswert:", "Hochwert:", "Bezugssystem: Gauß-Krüger"},
        {0, 2, false, "Rechtswert:", "Hochwert:", "Bezugssystem: Gauß-Krüger"},
        {1, 1, true, "Rechtswert:", "Hochwert:", "Bezugssystem: Gauß-Krüger"},
        // With map systems set up, the list position decides the captions, not the setting.
        {1, 2, true, "Rechtswert:", "Hochwert:", "Bezugssystem: Gauß-Krüger"},
        {2, 0, true, "East Zone 32:", "North:", "Bezugssystem: ETRS89"},
    };
    for (const auto& f : faelle) {
        Module1::GIS_System = f.gis;
        Module1::Bezugssystem = f.bezug;
        oeffnen();
        EXPECT_EQ(w->GISMAP()->isEnabled(), f.frei) << f.gis << "/" << f.bezug;
        EXPECT_EQ(w->ComboGIS()->isEnabled(), f.frei);
        EXPECT_EQ(w->Label2(3)->text(), f.rechts);
        EXPECT_EQ(w->Label2(4)->text(), f.hoch);
        EXPECT_EQ(w->Label2(10)->text(), f.system);
    }
}

} // namespace
