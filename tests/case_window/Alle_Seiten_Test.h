#pragma once
// Case 1234/1 with one installation of every kind (with its first chamber or medium where the
// kind has them), the site stored, and helpers that work the window as a clerk does: a click
// into a field, keys where the keyboard sends them, a click on a tab.
#include "Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "separators_jgs/JGS.h"

#include <QAbstractScrollArea>
#include <QTabBar>

class AlleSeitenTest : public AnlagenseiteTest {
protected:
    void SetUp() override
    {
        AnlagenseiteTest::SetUp();
        sachbearbeiter(4, QStringLiteral("Schulz"), QStringLiteral("Bauamt"));
        Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>{Lagerbehaelter::Satz_einfuegen, "L"}(1);
        Einfuegen<Abfuellplatz::Satz_Abfuellplaetze>{Abfuellplatz::Satz_einfuegen, "A"}(1);
        Einfuegen<HBV::Satz_HBVAnlagen>{HBV::Satz_einfuegen, "H"}(1);
        Einfuegen<Rohrleitung::Satz_Rohrleitungen>{Rohrleitung::Satz_einfuegen, "R"}(1);
        Einfuegen<Abscheider::Satz_Abscheider>{Abscheider::Satz_einfuegen, "S"}(1);
        Einfuegen<JGS::Satz_JGSAnlagen>{JGS::Satz_einfuegen, "J"}(1);
        kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, 1, QStringLiteral("Heizöl"));
        kind_einfuegen<AbfuellplatzMedien::Satz_Medien>(AbfuellplatzMedien::Satz_einfuegen, "A", 1, 1, 1, QStringLiteral("Diesel"));
        kind_einfuegen<AbscheiderMedien::Satz_Medien>(AbscheiderMedien::Satz_einfuegen, "S", 1, 1, 1, QStringLiteral("Öl"));
        // A stored site: saving the operator's row asks nothing about taking the address over.
        sql(QStringLiteral("UPDATE Betriebsdaten SET LagerOrt = 'Neustadt' WHERE NR = 1"));
        meldungen.clear();
    }

    // A left click into a field, where a multi-line box takes it.
    static void hineinklicken(QWidget* feld)
    {
        QWidget* ziel = feld;
        if (auto* s = qobject_cast<QAbstractScrollArea*>(feld)) ziel = s->viewport();
        QTest::mouseClick(ziel, Qt::LeftButton, {}, ziel->rect().center());
        QApplication::processEvents();
    }

    // A left click on the tab of the page with tab index tab.
    void reiter_klicken(int tab)
    {
        QTabBar* leiste = w->SSTab1()->leiste();
        QTest::mouseClick(leiste, Qt::LeftButton, {}, leiste->tabRect(tab).center());
        QApplication::processEvents();
    }
};
