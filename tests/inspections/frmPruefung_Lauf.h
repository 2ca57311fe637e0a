#pragma once
// The inspection window beside the follow-up run: installations in the follow-up "Mahnung", and
// the run over them as a clerk starts it.
#include "frmPruefung_Test.h"
#include "catalogues/WVLTyp.h"
#include "follow_up/Wiedervorlage.h"
#include "platform/Tabelle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// The roads that begin a new inspection.
enum class Neu { F11_im_Feld, F11_in_der_Liste, Werkzeugleiste, Kalender, F9_dann_F11 };

class PruefungLauf : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        WVLTyp::Stufen_laden();
    }
    void TearDown() override
    {
        wv.reset();
        frmPruefungTest::TearDown();
    }

    // The follow-up run as a clerk starts it: the kind ticked (1 tanks, 3 HBV installations, as
    // the run's boxes stand), "Mahnung" due by 16.12.2026, raised with a deadline of 4 weeks,
    // run on 16.12.2026.
    void lauf(int art = 1)
    {
        wv = std::make_unique<Wiedervorlage>();
        wv->Uhr = [] { return QDate(2026, 12, 16); };
        wv->Maske_loeschen();
        wv->show();
        wv->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wv.get()));
        QTest::mouseClick(wv->Check1(art), Qt::LeftButton, {}, QPoint(5, wv->Check1(art)->height() / 2));
        tippen(wv->TextPruef(4), QStringLiteral("Mahnung"));
        tippen(wv->TextPruef(5), QStringLiteral("16.12.2026"));
        tippen(wv->TextPruef(6), QStringLiteral("4"));
        wv->TextPruef(4)->setFocus();
        QTest::mouseClick(wv->Command1(0), Qt::LeftButton);
        QApplication::processEvents();
    }

    // A tank of the case (1 unless named) in the follow-up "Mahnung" of 01.11.2026, listed by the
    // run through its first chamber, with an inspection of 01.06.2025.
    static void mahnung(int16_t nr = 1)
    {
        tank(nr, 12, [](auto& s) {
            s.Pruefpflichtig = 1;
            s.WiedervorlageTyp = QStringLiteral("Mahnung");
            s.WiedervorlageDat = QStringLiteral("01.11.2026");
            s.AnhoerungDat = QStringLiteral("01.10.2026");
        });
        kammer(nr);
        pruefung(QStringLiteral("L"), nr, QStringLiteral("01.06.2025"));
    }

    // The first chamber of a tank, through which the run lists it.
    static void kammer(int16_t nr)
    {
        sql(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie) "
                           "VALUES ('") + AZ + QStringLiteral("', 1, 'L', %1, 1, 'Heizöl', 12.5, 0)").arg(nr));
    }

    // A new inspection begun on a road in the window as it stands.
    static void neu_beginnen(frmPruefung* p, Neu neu)
    {
        switch (neu) {
        case Neu::F11_im_Feld: taste(p->TextPruef(2), Qt::Key_F11); break;
        case Neu::F11_in_der_Liste: taste(p->List1(), Qt::Key_F11); break;
        case Neu::Werkzeugleiste:
            QTest::mouseClick(p->ImageWVL(4), Qt::LeftButton);
            QApplication::processEvents();
            break;
        case Neu::Kalender:
            // The button beside the date box, 10.12.2026 picked, Enter.
            QTest::mouseClick(p->F4_FensterPruef(0), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_TRUE(p->MonthView1()->isVisible());
            ASSERT_TRUE(p->MonthView1()->isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == p->MonthView1());
            p->MonthView1()->setSelectedDate(QDate(2026, 12, 10));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
            ASSERT_FALSE(p->MonthView1()->isVisible());
            break;
        case Neu::F9_dann_F11:
            // The shown installation's inspection deleted (the question answered), then a new one.
            taste(p->List1(), Qt::Key_F9);
            taste(p->List1(), Qt::Key_F11);
            break;
        }
    }

    static QString folge(int nr = 1)
    {
        return werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat, AnhörungDat FROM Lagerbehälter WHERE MediumNr = %1")
                         .arg(nr))
            .value(0);
    }

    std::unique_ptr<Wiedervorlage> wv;
};
