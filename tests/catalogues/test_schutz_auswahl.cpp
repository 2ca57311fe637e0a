// The multi-select window of protective measures, its catalogue editor, and the statistics
// window's single choice, driven as a user drives them.
#include "catalogues/Schutz_Hilfen.h"

namespace {

using namespace Schutz;

class SchutzAuswahl : public SchutzTest {
protected:
    void SetUp() override
    {
        SchutzTest::SetUp();
        Standardsaetze_erstellen();
        meldungen.clear();
    }
    // The grid row holding the text in column 1; 0 when none does.
    static int zeile_mit(Fenster4* f, const QString& text)
    {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, 1) == text) return z;
        return 0;
    }
    static QStringList angehakt(Fenster4* f)
    {
        QStringList l;
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, 2) == QLatin1String("1")) l << f->Grid1()->text(z, 1);
        return l;
    }
    QStringList meldungstexte() const
    {
        QStringList l;
        for (const Meldung& m : meldungen) l << m.text;
        return l;
    }
};

TEST_F(SchutzAuswahl, OkUebernimmtDieAngehaktenZeilen)
{
    QWidget* w = seite(5, {{QStringLiteral("Schutzrohr"), 7}});
    QStringList zeilen, vorher, nachher;
    bool editor = false, offen = false;
    int16_t katalogart = 0, ziel = 0;
    bool mehrfach = false;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {0});
        vorher = angehakt(f);
        editor = f->Command4()->isVisible() && f->Command8()->isVisible() && f->Command10()->isVisible();
        katalogart = Module1::Auswahl_Katalogart;
        ziel = Module1::Auswahl_Schutz_Ziel;
        mehrfach = Module1::Auswahl_Mehrfach;
        zeile_nehmen(f, 1, QStringLiteral("Leckanzeiger"));
        zeile_nehmen(f, 1, QStringLiteral("dichter Kanal"));
        zeile_nehmen(f, 1, QStringLiteral("dichter Kanal"));   // a second double click takes the tick off
        offen = f->isVisible();
        nachher = angehakt(f);
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    EXPECT_EQ(Auswahl_Schutz(w, 5), QString());
    EXPECT_EQ(lauf.titel, QStringLiteral("Schutzvorkehrungen"));
    // The whole catalogue by text.
    EXPECT_EQ(zeilen, QStringList({"6", "3", "4", "1", "2", "10", "8", "7", "9", "5"}));
    EXPECT_EQ(vorher, QStringList({"Schutzrohr"}));
    EXPECT_TRUE(editor);
    EXPECT_EQ(katalogart, Katalogart);
    EXPECT_EQ(ziel, 5);
    EXPECT_TRUE(mehrfach);
    EXPECT_TRUE(offen);
    EXPECT_EQ(nachher, QStringList({"Leckanzeiger", "Schutzrohr"}));
    // The ticked rows in grid order, numbers as item data; the first item current.
    EXPECT_EQ(eintraege(w, 5), QStringList({"*Leckanzeiger=1", "Schutzrohr=7"}));
    EXPECT_EQ(combo(w, 5)->itemData(0).typeId(), QMetaType::Int);
    EXPECT_EQ(label(w, 5), QStringLiteral("2"));
    EXPECT_TRUE(meldungen.empty());
    // The window is gone and the shared values are back.
    EXPECT_EQ(Fenster4::geladen(), nullptr);
    EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
    EXPECT_EQ(Module1::Auswahl_Schutz_Ziel, 0);
    EXPECT_FALSE(Module1::Auswahl_Mehrfach);
    EXPECT_FALSE(Module1::Schutz_Liste_laden);
}

TEST_F(SchutzAuswahl, AbbrechenUndOkOhneZeile)
{
    QWidget* w = seite(1, {{QStringLiteral("Schutzrohr"), 7}, {QStringLiteral("Saugleitung"), 8}});
    combo(w, 1)->setCurrentIndex(1);

    // Cancelled: the combo stays as it was.
    Im_Fenster ab([](Fenster4* f) {
        zeile_nehmen(f, 1, QStringLiteral("Kathodenschutz"));
        QTest::mouseClick(f->Command2(), Qt::LeftButton);
    });
    Auswahl_Schutz(w, 1);
    EXPECT_TRUE(ab.gezeigt);
    EXPECT_EQ(eintraege(w, 1), QStringList({"Schutzrohr=7", "*Saugleitung=8"}));
    EXPECT_EQ(label(w, 1), QStringLiteral("2"));

    // Sorted by text descending, "&Ok" without a chosen row: the combo is rebuilt in the grid's
    // order all the same, and the window asks for a row and stays open.
    bool offen = false;
    Im_Fenster sortiert([&](Fenster4* f) {
        Fenster4_Hilfen::zelle_klicken(f, 0, 1, true);
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        offen = f->isVisible();
    });
    Auswahl_Schutz(w, 1);
    EXPECT_TRUE(offen);
    EXPECT_EQ(meldungstexte(), QStringList({"Bitte durch Doppelklick ein Filterkriterium auswählen \n oder über Abbrechen beenden !"}));
    EXPECT_EQ(eintraege(w, 1), QStringList({"*Schutzrohr=7", "Saugleitung=8"}));

    // Both ticks taken off, then "&Ok": no item, "- keine -".
    Im_Fenster leer([](Fenster4* f) {
        zeile_nehmen(f, 1, QStringLiteral("Schutzrohr"));
        zeile_nehmen(f, 1, QStringLiteral("Saugleitung"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    Auswahl_Schutz(w, 1);
    EXPECT_EQ(combo(w, 1)->count(), 0);
    EXPECT_EQ(label(w, 1), QStringLiteral("- keine -"));
}

TEST_F(SchutzAuswahl, GleicheTexteWerdenBeideAngehakt)
{
    eintrag(11, QStringLiteral("Schutzrohr"));
    QWidget* w = seite(2, {{QStringLiteral("Schutzrohr "), 7}});
    QStringList vorher;
    Im_Fenster lauf([&](Fenster4* f) {
        vorher = angehakt(f);
        zeile_nehmen(f, 1, QStringLiteral("Leckanzeiger"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    Auswahl_Schutz(w, 2);
    EXPECT_EQ(vorher, QStringList({"Schutzrohr", "Schutzrohr"}));
    QStringList e = eintraege(w, 2);
    ASSERT_EQ(e.size(), 3);
    EXPECT_EQ(e[0], QStringLiteral("*Leckanzeiger=1"));
    e.sort();
    EXPECT_EQ(e.mid(1), QStringList({"Schutzrohr=11", "Schutzrohr=7"}));
    EXPECT_EQ(label(w, 2), QStringLiteral("3"));
}

TEST_F(SchutzAuswahl, EditorNeuAendernLoeschen)
{
    QWidget* w = seite(3);
    Im_Fenster lauf([](Fenster4* f) {
        // Change a text, delete a row.
        Fenster4_Hilfen::zelle_tippen(f, zeile_mit(f, QStringLiteral("Saugleitung")), 1, QStringLiteral("Saugleitung DN 50"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_klicken(f, zeile_mit(f, QStringLiteral("dichter Kanal")), 1);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        // A new measure, ticked before "&Ok".
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        const int neu = f->Grid1()->zeilen();
        Fenster4_Hilfen::zelle_tippen(f, neu, 1, QStringLiteral("Rueckschlag'ventil"));
        Fenster4_Hilfen::zelle_klicken(f, neu, 1, true);
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    Auswahl_Schutz(w, 3);
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(meldungstexte(), QStringList({"Soll der Datensatz Nr.8 geändert werden ?", "Datensatz Nr.8 wurde geändert",
                                            "Soll der Datensatz Nr.9 gelöscht werden ?", "Datensatz Nr.9 wurde gelöscht",
                                            "Sollen die neu eingefügten Datensätze gespeichert werden ?", "1 von 1 Datensatz gespeichert"}));
    // Stored at once; the new row after the apostrophe rule, with the next number.
    const QStringList rows = alles();
    EXPECT_TRUE(rows.contains(QStringLiteral("8|Saugleitung DN 50")));
    EXPECT_TRUE(rows.filter(QStringLiteral("9|")).isEmpty());
    EXPECT_EQ(rows.last(), QStringLiteral("11|Rueckschlag´ventil"));
    // The combo takes the grid's text as typed; reopened, the window still ticks the stored entry.
    EXPECT_EQ(eintraege(w, 3), QStringList({"*Rueckschlag'ventil=11"}));
    EXPECT_EQ(label(w, 3), QStringLiteral("1"));
    QStringList wieder;
    Im_Fenster nochmal([&](Fenster4* f) { wieder = angehakt(f); });
    Auswahl_Schutz(w, 3);
    EXPECT_EQ(wieder, QStringList({"Rueckschlag´ventil"}));
}

TEST_F(SchutzAuswahl, LesefehlerHaeltDasFensterZu)
{
    QWidget* w = seite(4, {{QStringLiteral("Schutzrohr"), 7}});
    // An earlier, unrelated failure does not keep the window shut.
    Module1::Fehler_Zaehler = 3;
    Im_Fenster frueher([](Fenster4*) {});
    Auswahl_Schutz(w, 4);
    EXPECT_TRUE(frueher.gezeigt);

    sql(QStringLiteral("DROP TABLE Schutzvorkehrungen"));
    Im_Fenster lauf([](Fenster4*) {});
    Auswahl_Schutz(w, 4);
    EXPECT_FALSE(lauf.gezeigt);
    EXPECT_EQ(Module1::Fehler_Zaehler, 4);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(eintraege(w, 4), QStringList({"*Schutzrohr=7"}));
    EXPECT_EQ(Fenster4::geladen(), nullptr);
    EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
}

// A measure numbered beyond what the records hold: the window names it once and lists the
// others, and "&Ok" keeps it in the installation's list instead of dropping it.
TEST_F(SchutzAuswahl, UnlesbareZeileVerdecktDieAnderenNichtUndBleibtInDerListe)
{
    sql(QStringLiteral("INSERT INTO Schutzvorkehrungen (Nr, Schutz) VALUES (40000, 'Zu gross')"));
    QWidget* w = seite(5, {{QStringLiteral("Schutzrohr"), 7}, {Unlesbar_Text(40000), 40000}});
    QStringList zeilen;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {0});
        zeile_nehmen(f, 1, QStringLiteral("Leckanzeiger"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    Auswahl_Schutz(w, 5);
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(zeilen, QStringList({"6", "3", "4", "1", "2", "10", "8", "7", "9", "5"}));
    EXPECT_EQ(meldungstexte(), QStringList({"Tabelle Schutzvorkehrungen, Nr 40000 konnte nicht gelesen werden: Die Spalte Nr enthält eine "
                                            "Zahl außerhalb ihres Bereichs (Überlauf): 40000"}));
    EXPECT_EQ(eintraege(w, 5), QStringList({"*Leckanzeiger=1", "Schutzrohr=7", "Nr. 40000 (nicht lesbar)=40000"}));
}

TEST_F(SchutzAuswahl, StatistikWaehltEinenText)
{
    QStringList koepfe;
    bool editor = true;
    Im_Fenster lauf([&](Fenster4* f) {
        for (int s = 0; s <= f->Grid1()->spalten(); ++s) koepfe << f->Grid1()->modell()->headerData(s, Qt::Horizontal, Qt::DisplayRole).toString();
        editor = f->Command4()->isVisible();
        zeile_nehmen(f, 1, QStringLiteral("Lösbare Verbindungen und Armaturen in Kontrollschacht angeordnet"));
    });
    EXPECT_EQ(Auswahl_Schutz_Statistik(fenster.get()), QStringLiteral("Lösbare Verbindungen und Armaturen in Kontrollschacht angeordnet"));
    EXPECT_EQ(koepfe, QStringList({"Nr", "Schutzvorkehrung"}));
    EXPECT_FALSE(editor);
    EXPECT_EQ(Fenster4::geladen(), nullptr);

    Im_Fenster ab([](Fenster4* f) { QTest::mouseClick(f->Command2(), Qt::LeftButton); });
    EXPECT_EQ(Auswahl_Schutz_Statistik(fenster.get()), QString());
    EXPECT_TRUE(ab.gezeigt);
}

} // namespace
