#pragma once
// The installation pages' driver: a first-start database with case 1234/1 (town, clerk,
// operator), installations and their chambers or media stored through their modules, and the
// window opened on a kind's page with the case loaded.
#include "Vorgaenge_Test.h"

class AnlagenseiteTest : public VorgaengeTest {
protected:
    static inline const QString Fall_AZ = QStringLiteral("00001234");

    void SetUp() override
    {
        VorgaengeTest::SetUp();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        stadt(Fall_AZ, QStringLiteral("Neustadt"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        betreiber(Fall_AZ, 1, QStringLiteral("Alpha"));
        meldungen.clear();
    }

    // An installation of the kind (letter art) in case 1234/fall, stored through its module
    // after mehr filled in the rest.
    template <typename Satz, typename Einfuegen>
    static void anlage_einfuegen(Einfuegen speichern, const char* art, int32_t fall, int16_t nr, const std::function<void(Satz&)>& mehr)
    {
        Satz s;
        s.AZ = Fall_AZ;
        s.Nr = fall;
        s.Anlageart = QString::fromLatin1(art);
        s.MediumNr = nr;
        if (mehr) mehr(s);
        ASSERT_TRUE(speichern(s));
    }
    // A chamber or medium mnr of installation nr.
    template <typename Satz, typename Einfuegen>
    static void kind_einfuegen(Einfuegen speichern, const char* art, int32_t fall, int16_t nr, int16_t mnr, const QString& inhalt,
                               const std::function<void(Satz&)>& mehr = {})
    {
        anlage_einfuegen<Satz>(speichern, art, fall, nr, [&](Satz& s) {
            s.MedienNr = mnr;
            s.MedienInhalt = inhalt;
            if (mehr) mehr(s);
        });
    }

    // Opens the window on the page of tab index tab with case 1234/nr loaded, in edit mode when asked.
    void laden_auf(int tab, bool bearbeiten, int32_t nr = 1)
    {
        oeffnen();
        w->SSTab1()->Tab_setzen(tab);
        w->LabelAZ()->setText(QStringLiteral("1234"));
        w->LabelNr()->setText(QString::number(nr));
        Module1::Maske_fuellen = true;
        w->Laden_Vorgaenge();
        w->Maske_bearbeiten(bearbeiten ? -1 : 0);
        QApplication::processEvents();
    }
    static QStringList eintraege(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i).trimmed();
        return l;
    }
    // Leaves a field as the user does: focus in, typed text, then the focus to weiter.
    void verlassen_nach(QWidget* f, const QString& text, QWidget* weiter)
    {
        tippen(f, text);
        weiter->setFocus();
        QApplication::processEvents();
    }
};
