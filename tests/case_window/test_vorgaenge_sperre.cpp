// Read mode and edit mode as the clerk sees and types them: locked fields look locked,
// clicking one changes nothing, and every box takes as many characters as its column holds.
#include "Vorgaenge_Test.h"

#include "platform/Plattform.h"

#include <QImage>

namespace {

class VorgaengeSperre : public VorgaengeTest {
protected:
    // The colour in the middle of an empty box as it is drawn on screen.
    static QColor grund(QWidget* feld)
    {
        const QImage bild = feld->grab().toImage();
        return bild.pixelColor(bild.width() / 2, bild.height() / 2);
    }
};

TEST_F(VorgaengeSperre, LesemodusSiehtGesperrtAusUndBearbeitenWiederOffen)
{
    oeffnen();
    QWidget* feld = w->Text1(0);
    ASSERT_TRUE(w->Bearbeiten());
    ASSERT_TRUE(feld->isEnabled());
    const QColor offen = grund(feld);
    EXPECT_EQ(offen, Plattform::Farbe(Module1::Farbe_Combo));

    // Read mode, as after loading a case: the box no longer looks like one that takes input.
    w->Maske_bearbeiten(0);
    ASSERT_FALSE(w->Bearbeiten());
    EXPECT_FALSE(feld->isEnabled());
    EXPECT_NE(grund(feld), offen);
    QTest::keyClicks(feld, QStringLiteral("abc"));
    EXPECT_EQ(text(feld), QString());

    // F7 "Bearbeiten": editable, and drawn so.
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    ASSERT_TRUE(w->Bearbeiten());
    EXPECT_EQ(grund(feld), offen);
}

TEST_F(VorgaengeSperre, KlickAufGesperrtesFeldLenktKeineEingabeUm)
{
    oeffnen();
    QWidget* vorher = w->Text0(0);
    QWidget* gesperrt = w->Text0(2);
    ASSERT_FALSE(gesperrt->isEnabled());
    vorher->setFocus();
    QTest::keyClicks(vorher, QStringLiteral("Alt"));
    ASSERT_EQ(text(vorher), QStringLiteral("Alt"));

    QTest::mouseClick(gesperrt, Qt::LeftButton, {}, QPoint(5, gesperrt->height() / 2));
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : w.get();
    QTest::keyClicks(ziel, QStringLiteral("xyz"));
    EXPECT_EQ(text(vorher), QStringLiteral("Alt"));
    EXPECT_EQ(text(gesperrt), QString());
}

TEST_F(VorgaengeSperre, EingabegrenzenGleichDenSpaltenbreiten)
{
    oeffnen();
    // Operator and site boxes with the width of the column they are saved to.
    const struct {
        QWidget* feld;
        int breite;
    } faelle[] = {{w->Text1(9), 100}, {w->Text1(5), 5},
                  {w->Text2(0), 25}, {w->Text2(2), 10}, {w->Text2(5), 25}, {w->Text2(7), 25},
                  {w->Text2(8), 50}, {w->Text2(9), 50}, {w->Text2(10), 100}};
    for (const auto& f : faelle) {
        f.feld->setEnabled(true);
        f.feld->setFocus();
        QTest::keyClicks(f.feld, QString(f.breite + 5, QLatin1Char('x')));
        EXPECT_EQ(text(f.feld).size(), f.breite) << f.feld->objectName().toStdString();
    }
}

} // namespace
