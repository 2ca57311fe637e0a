// A row the case window cannot read is named in a message that holds nothing of the database file
// while it stands: another program's write goes through at once, on the operator page and on every
// installation page the window has, picked as a clerk picks it.
#include "Alle_Seiten_Test.h"
#include "support/Anderes_Programm.h"
#include "support/Tastatur.h"

#include "database/Anlagearten.h"

namespace {

class VorgaengeMeldungHaeltNichts : public AlleSeitenTest {
protected:
    // Another program stores a telephone number while the message stands.
    static inline const QString Telefon = QStringLiteral("UPDATE Betriebsdaten SET Telefon = '0815' WHERE NR = 1");

    // The messages of the last steps: one named the row, and the other program's write went
    // through while it stood.
    static void geschrieben_waehrend(const Anderes_Programm::Schreibt_waehrend_Meldungen& m, const QString& genannt)
    {
        EXPECT_TRUE(m.geschrieben_waehrend({genannt}));
        EXPECT_EQ(werte(QStringLiteral("SELECT Telefon FROM Betriebsdaten WHERE NR = 1")), QStringList{QStringLiteral("0815")});
        sql(QStringLiteral("UPDATE Betriebsdaten SET Telefon = '' WHERE NR = 1"));
    }
};

TEST_F(VorgaengeMeldungHaeltNichts, JedeSeiteNenntDieZeileOhneDieDateiZuHalten)
{
    // Installation 2 of every kind: installation 1 with an interval that is no number, as an
    // import file or the earlier system leaves it.
    for (const Anlagearten::Art& art : Anlagearten::Arten()) {
        sql(QStringLiteral("CREATE TEMP TABLE kopie AS SELECT * FROM \"") + art.tabelle + QStringLiteral("\" WHERE MediumNr = 1"));
        sql(QStringLiteral("UPDATE kopie SET MediumNr = 2, Prüffrist = 'x'"));
        sql(QStringLiteral("INSERT INTO \"") + art.tabelle + QStringLiteral("\" SELECT * FROM kopie"));
        sql(QStringLiteral("DROP TABLE kopie"));
    }
    laden_auf(0, false);
    int seiten = 0;
    for (int nr = 0; nr < 16; ++nr) {
        const Anlagen::Seite* seite = w->Anlagenseite(nr);
        if (!seite) continue;
        ++seiten;
        const Anlagearten::Art* art = Anlagearten::Art_zu(seite->art());
        ASSERT_TRUE(art) << nr;
        SCOPED_TRACE(art->tabelle.toStdString());
        reiter_klicken(seite->tab());
        QComboBox* nummern = w->Combo(nr, 0);
        ASSERT_EQ(eintraege(nummern), (QStringList{"1", "2"}));
        // The click opens the list; the arrow and Enter pick the second installation.
        hineinklicken(nummern);
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Down));
        {
            Anderes_Programm::Schreibt_waehrend_Meldungen meldungen(Telefon);
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
            geschrieben_waehrend(meldungen, QStringLiteral("Tabelle ") + art->tabelle + QStringLiteral(", AZ ") + Fall_AZ
                                                + QStringLiteral(", Nr 1, MediumNr 2 konnte nicht gelesen werden: Die Spalte Prüffrist enthält "
                                                                 "keine Zahl (Typen unverträglich): x"));
        }
        EXPECT_EQ(nummern->currentText(), QStringLiteral("2"));
    }
    EXPECT_EQ(seiten, static_cast<int>(Anlagearten::Arten().size()));

    // The operator row, met when the case is loaded again from the list of cases.
    sql(QStringLiteral("UPDATE Betriebsdaten SET Rechtswert = 5000000000 WHERE NR = 1"));
    reiter_klicken(0);
    Anderes_Programm::Schreibt_waehrend_Meldungen meldungen(Telefon);
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    geschrieben_waehrend(meldungen, QStringLiteral("Tabelle Betriebsdaten, AZ 00001234, Nr 1 konnte nicht gelesen werden: Die Spalte Rechtswert "
                                                   "enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 5000000000"));
}

} // namespace
