// An installation row the page cannot read (a number beyond its column, written by another
// program) is not shown as a blank installation that F8 then writes over: the clerk is told once
// which row and column and why, and the save is refused, on every kind's page. The keys go where
// a keyboard sends them.
#include "support/Tastatur.h"
#include "Anlagenseite_Test.h"

#include "hbv/HBV.h"
#include "tanks/Lagerbehaelter.h"

namespace {

class VorgaengeLesefehler : public AnlagenseiteTest {
protected:
    // F8 where the focus is: the one message it gives.
    QString f8()
    {
        meldungen.clear();
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_F8));
        EXPECT_EQ(meldungen.size(), 1u);
        return meldungen.empty() ? QString() : meldungen.back().text;
    }
    // The clerk clicks into the field and types: the keys go to the focused widget.
    void eintippen_im_fokus(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        tasten(QApplication::focusWidget(), text);
        EXPECT_TRUE(Textfeld::Text(feld).endsWith(text));
    }
    // The one message of the read: table, file number, installation number, column and reason.
    static QString nicht_gelesen(const QString& tabelle)
    {
        return QStringLiteral("Tabelle ") + tabelle + QStringLiteral(", AZ ") + Fall_AZ
               + QStringLiteral(", Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine Zahl außerhalb ihres "
                                "Bereichs (Überlauf): 40000");
    }
};

TEST_F(VorgaengeLesefehler, HBVMitZuGrosserPrueffristBleibtGanz)
{
    anlage_einfuegen<HBV::Satz_HBVAnlagen>(HBV::Satz_einfuegen, "H", 1, 1, [](HBV::Satz_HBVAnlagen& s) {
        s.Bezeichnung = QStringLiteral("Galvanik");
        s.Hersteller = QStringLiteral("Alt GmbH");
        s.Prueffrist = 12;
        s.Stoffe = QStringLiteral("Chromsäure");
        s.Bemerkung = QStringLiteral("Auffangwanne prüfen");
        s.Pruefpflichtig = 1;
    });
    // Another program stored an interval the page cannot hold.
    sql(QStringLiteral("UPDATE HBVAnlagen SET Prüffrist = 40000"));
    const QString abfrage = QStringLiteral("SELECT Bezeichnung, Hersteller, Prüffrist, Stoffe, Bemerkung, Prüfpflichtig FROM HBVAnlagen");
    const QStringList vorher = werte(abfrage);
    ASSERT_EQ(vorher, QStringList({"Galvanik|Alt GmbH|40000|Chromsäure|Auffangwanne prüfen|1"}));

    laden_auf(4, true);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, nicht_gelesen(QStringLiteral("HBVAnlagen")));
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(text(w->Text5(1)), QString());

    // The clerk types a manufacturer and saves: refused, every column kept, and the protocol says why.
    eintippen_im_fokus(w->Text5(2), QStringLiteral("Neu AG"));
    EXPECT_EQ(f8(), QStringLiteral("HBV-Anlage Nr 1 konnte nicht gespeichert werden !\r(siehe Protokoll)"));
    EXPECT_EQ(werte(abfrage), vorher);
    EXPECT_TRUE(protokoll().contains(QStringLiteral("- HBV-Anlage Nr 1 nicht gespeichert, da nicht gelesen: Die Spalte Prüffrist enthält eine Zahl "
                                                    "außerhalb ihres Bereichs (Überlauf): 40000")))
        << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    // Once the row holds a value the page can read, picking it (the unsaved typing dropped with
    // "Abbrechen") shows it and F8 saves the change.
    sql(QStringLiteral("UPDATE HBVAnlagen SET Prüffrist = 12"));
    meldungen.clear();
    antworten({7});
    w->Combo5(0)->activated(0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Sollen die "))) << meldungen[0].text.toStdString();
    EXPECT_EQ(text(w->Text5(1)), QStringLiteral("Galvanik"));
    tippen(w->Text5(2), QStringLiteral("Neu AG"));
    EXPECT_EQ(f8(), QStringLiteral("HBV-Anlage Nr 1 gespeichert !"));
    EXPECT_EQ(werte(abfrage), QStringList({"Galvanik|Neu AG|12|Chromsäure|Auffangwanne prüfen|1"}));
}

// Every kind: an installation made and saved on its page, its interval then raised beyond its
// column; loading the page tells the clerk, F8 writes nothing.
TEST_F(VorgaengeLesefehler, JedeArtSpeichertNichtUeberEineUngeleseneAnlage)
{
    const struct {
        int seite;
        const char* tabelle;
    } arten[] = {
        {3, "Lagerbehälter"}, {4, "Abfüllplätze"}, {5, "HBVAnlagen"}, {6, "Rohrleitungen"}, {7, "Abscheider"}, {8, "JGSAnlagen"},
    };
    for (const auto& a : arten) {
        const QString tabelle = QString::fromUtf8(a.tabelle);
        const std::string fall = a.tabelle;
        fall_bearbeiten();
        neue_anlage(a.seite);
        tippen(w->feld(a.seite, 1), QStringLiteral("Bezeichnung"));
        tippen(w->feld(a.seite, 2), QStringLiteral("Hersteller"));
        const QString gespeichert = f8();
        ASSERT_TRUE(gespeichert.endsWith(QStringLiteral(" 1 gespeichert !"))) << fall << " " << gespeichert.toStdString();
        const QString anlage = gespeichert.chopped(QStringLiteral(" gespeichert !").size());

        sql(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET Prüffrist = 40000, Bemerkung = 'Bleibt'"));
        const QStringList vorher = werte(QStringLiteral("SELECT * FROM ") + tabelle);
        ASSERT_EQ(vorher.size(), 1) << fall;

        meldungen.clear();
        laden_auf(a.seite - 1, true);
        ASSERT_EQ(meldungen.size(), 1u) << fall;
        EXPECT_EQ(meldungen[0].text, nicht_gelesen(tabelle)) << fall;
        EXPECT_EQ(text(w->feld(a.seite, 1)), QString()) << fall;

        eintippen_im_fokus(w->feld(a.seite, 2), QStringLiteral("Anders"));
        EXPECT_EQ(f8(), anlage + QStringLiteral(" konnte nicht gespeichert werden !\r(siehe Protokoll)")) << fall;
        EXPECT_EQ(werte(QStringLiteral("SELECT * FROM ") + tabelle), vorher) << fall;
        sql(QStringLiteral("DELETE FROM ") + tabelle);
    }
}

} // namespace

namespace {

// The operator row and a tank, each with a value its column cannot carry (a 32-bit number beyond
// its range, dates that are none): the page names the row once with column and value, and F8 on
// another field stores nothing over it.
TEST_F(VorgaengeLesefehler, BetreiberUndTankMitUnlesbaremWertBleibenGanz)
{
    const struct {
        int tab;
        const char* aenderung;
        const char* abfrage;
        const char* genannt;
    } faelle[] = {
        {0, "UPDATE Betriebsdaten SET Rechtswert = 5000000000", "SELECT * FROM Betriebsdaten",
         "Tabelle Betriebsdaten, AZ 00001234, Nr 1 konnte nicht gelesen werden: Die Spalte Rechtswert enthält eine Zahl außerhalb ihres Bereichs "
         "(Überlauf): 5000000000"},
        {2, "UPDATE Lagerbehälter SET AufstellungDat = '2024-02-30'", "SELECT * FROM Lagerbehälter",
         "Tabelle Lagerbehälter, AZ 00001234, Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte AufstellungDat enthält kein gültiges "
         "Datum (Typen unverträglich): 2024-02-30"},
        {2, "UPDATE Lagerbehälter SET AufstellungDat = '2024-03-05', GenehmigungDat = 'kaputt'", "SELECT * FROM Lagerbehälter",
         "Tabelle Lagerbehälter, AZ 00001234, Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte GenehmigungDat enthält kein gültiges "
         "Datum (Typen unverträglich): kaputt"},
    };
    anlage_einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>(Lagerbehaelter::Satz_einfuegen, "L", 1, 1,
                                                           [](auto& s) { s.Bezeichnung = QStringLiteral("Tank"); });
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aenderung);
        sql(QString::fromUtf8(f.aenderung));
        const QStringList vorher = werte(QString::fromUtf8(f.abfrage));
        meldungen.clear();
        laden_auf(f.tab, true);
        EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return m.text == QString::fromUtf8(f.genannt); }), 1)
            << (meldungen.empty() ? std::string() : meldungen[0].text.toStdString());
        QWidget* feld = f.tab == 0 ? static_cast<QWidget*>(w->Text1(3)) : w->feld(3, 2);
        if (feld->isEnabled()) eintippen_im_fokus(feld, QStringLiteral("Anders"));
        meldungen.clear();
        Tastatur::Taste(Qt::Key_F8);
        for (const Meldung& m : meldungen) EXPECT_FALSE(m.text.endsWith(QStringLiteral(" gespeichert !"))) << m.text.toStdString();
        EXPECT_EQ(werte(QString::fromUtf8(f.abfrage)), vorher);
        Vorgaenge::Daten_geaendert = false;
        w.reset();
        if (f.tab == 0) sql(QStringLiteral("UPDATE Betriebsdaten SET Rechtswert = 0"));
    }
}

} // namespace
