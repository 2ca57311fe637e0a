// The monitoring list's targets: the monitoring field of each installation page of the case
// window, or no field for the statistics window, which writes the text itself.
#include "catalogues/Kataloge_Hilfen.h"

namespace {

class UeberwachungTest : public KatalogTest {};

TEST_F(UeberwachungTest, GewaehlteArtLandetImUeberwachungsfeldDerSeite)
{
    eintragen(Ueberwachung::Satz_einfuegen, QStringLiteral("Sichtprüfung"));
    eintragen(Ueberwachung::Satz_einfuegen, QStringLiteral("Leckanzeige"));
    // Entry i belongs to target i + 1: target 1 is Text3(20), target 6 is Text8(6). Targets 0 and
    // 7 have no field.
    const QStringList namen = {QStringLiteral("Text3(20)"), QStringLiteral("Text4(20)"), QStringLiteral("Text5(6)"),
                               QStringLiteral("Text6(14)"), QStringLiteral("Text7(6)"),  QStringLiteral("Text8(6)")};
    QWidget* vorgang = vorgaenge(namen);
    // Has the same field names as the case window and is passed as the caller, so a text written
    // into the wrong window would show.
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), namen);
    for (int16_t ziel = 0; ziel <= 7; ++ziel) {
        SCOPED_TRACE(ziel);
        // Without this the text of the previous target would still stand in its field.
        for (QWidget* w : {vorgang, statistik})
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) e->clear();
        int16_t art = 0;
        Im_Fenster lauf([&](Fenster4* f) {
            // Read while the list is open, when the kind has to be set.
            art = Module1::Auswahl_Katalogart;
            zeile_nehmen(f, 1, QStringLiteral("Sichtprüfung"));
        });
        EXPECT_EQ(Ueberwachung::Auswahl_Ueberwachung(statistik, ziel), QStringLiteral("Sichtprüfung"));
        EXPECT_EQ(lauf.titel, QStringLiteral("Überwachung"));
        EXPECT_EQ(art, Ueberwachung::Katalogart);
        for (int i = 0; i < namen.size(); ++i) {
            // For targets 0 and 7 the condition is never met, so the six fields must stay blank;
            // the choice then reaches the caller only as the return value.
            EXPECT_EQ(feld(vorgang, namen[i]), i + 1 == ziel ? QStringLiteral("Sichtprüfung") : QString()) << namen[i].toStdString();
            EXPECT_EQ(feld(statistik, namen[i]), QString());
        }
        if (ziel >= 1 && ziel <= 6) EXPECT_TRUE(hat_fokus(vorgang, namen[ziel - 1]));
    }
}

} // namespace
