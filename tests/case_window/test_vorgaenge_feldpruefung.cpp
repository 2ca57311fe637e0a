// A save checks the page's date and number fields first: a field its leave check refuses stops
// the save before anything is written, with that field's message once and the focus in it; the
// corrected field then saves. On every installation page and on the operator and site pages.
#include "Vorgaenge_Test.h"

#include <QDate>

namespace {

const QString AZ = QStringLiteral("00001234");

class VorgaengeFeldpruefung : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(AZ, QStringLiteral("Neustadt"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        meldungen.clear();
    }

    QStringList zeile(const QString& tabelle) { return werte(QStringLiteral("SELECT * FROM ") + tabelle); }
};

TEST_F(VorgaengeFeldpruefung, JedeAnlagenseiteSpeichertErstNachGueltigenFeldern)
{
    betreiber(AZ, 1, QStringLiteral("Alpha"));
    fall_bearbeiten();
    meldungen.clear();

    const QString jahr = QString::number(QDate::currentDate().year());
    const QString datum = QStringLiteral("Kein gültiges Datum !");
    const QString zahl = QStringLiteral("Kein gültiger numerischer Wert !");
    const struct {
        int seite, feld;
        const char* tabelle;
        const char* spalte;
        const char* falsch;
        QString meldung;
        const char* titel;
        const char* richtig;   // typed, and saved without leaving the field
        QString gespeichert;
    } faelle[] = {
        {3, 6, "Lagerbehälter", "AufstellungDat", "31.02.2024", datum, "Aufstellung:", "1503", jahr + "-03-15"},
        {3, 5, "Lagerbehälter", "Baujahr", "12x", zahl, "Eingabe Baujahr:", "1998", "1998"},
        {4, 0, "Abfüllplätze", "StillegungDat", "3102", datum, "stillgelegt am:", "01.02.2024", "2024-02-01"},
        {4, 3, "Abfüllplätze", "Prüffrist", "5a", zahl, "Eingabe Prüffrist alle:", "5", "5"},
        {5, 9, "HBVAnlagen", "GenehmigungDat", "30.02.2023", datum, "Genehmigung:", "28.02.2023", "2023-02-28"},
        {5, 14, "HBVAnlagen", "Rauminhalt", "1.234,5", zahl,
         "Eingabe Masse oder Rauminhalt der im Schadensfall freigesetzten Stoffe:", "1234,5", "1234.5"},
        {6, 7, "Rohrleitungen", "GenehmigungDat", "32.01.2020", datum, "Genehmigung:", "31.01.2020", "2020-01-31"},
        {6, 5, "Rohrleitungen", "Baujahr", "19x9", zahl, "Eingabe Baujahr:", "1989", "1989"},
        {7, 12, "Abscheider", "EignungDat", "29.02.2023", datum, "Feststellung Eignung:", "29.02.2024", "2024-02-29"},
        {7, 7, "Abscheider", "Baujahr", "2O10", zahl, "Eingabe Baujahr:", "2010", "2010"},
        {8, 8, "JGSAnlagen", "AufstellungDat", "31.04.2022", datum, "Aufstellung:", "30.04.2022", "2022-04-30"},
        {8, 4, "JGSAnlagen", "Prüffrist", "-1", zahl, "Eingabe Prüffrist alle:", "10", "10"},
        {8, 13, "JGSAnlagen", "Rauminhalt", "100000", zahl, "Eingabe Rauminhalt der im Schadensfall freigesetzten Stoffe:",
         "99999", "99999"},
    };
    int seite = 0;
    for (const auto& f : faelle) {
        const QString tabelle = QString::fromUtf8(f.tabelle);
        const QString fall = QStringLiteral("%1/%2 ").arg(f.seite).arg(f.feld) + QString::fromUtf8(f.falsch);
        if (f.seite != seite) {
            neue_anlage(seite = f.seite);
            meldungen.clear();
        }
        QWidget* feld = w->feld(f.seite, f.feld);
        const QStringList vorher = zeile(tabelle);
        ASSERT_EQ(vorher.size(), 1) << fall.toStdString();

        // A change elsewhere on the page, then the bad value and F8 in its field.
        tippen(w->feld(f.seite, 1), QStringLiteral("Anlage ") + QString::number(f.feld));
        tippen(feld, QString::fromUtf8(f.falsch));
        QTest::keyClick(feld, Qt::Key_F8);
        QApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1u) << fall.toStdString();
        EXPECT_EQ(meldungen[0].text, f.meldung) << fall.toStdString();
        EXPECT_EQ(meldungen[0].titel, QString::fromUtf8(f.titel)) << fall.toStdString();
        meldungen.clear();
        EXPECT_EQ(QApplication::focusWidget(), feld) << fall.toStdString();
        EXPECT_EQ(zeile(tabelle), vorher) << fall.toStdString();
        EXPECT_TRUE(Vorgaenge::Daten_geaendert) << fall.toStdString();

        // Corrected, the same key saves the field and the change beside it.
        tippen(feld, QString::fromUtf8(f.richtig));
        QTest::keyClick(feld, Qt::Key_F8);
        QApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1u) << fall.toStdString();
        EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral(" gespeichert !"))) << meldungen[0].text.toStdString();
        meldungen.clear();
        EXPECT_EQ(werte(QStringLiteral("SELECT %1, Bezeichnung FROM %2").arg(QString::fromUtf8(f.spalte), tabelle)),
                  QStringList{f.gespeichert + QStringLiteral("|Anlage ") + QString::number(f.feld)})
            << fall.toStdString();
    }
}

TEST_F(VorgaengeFeldpruefung, StandortzahlenHaltenAuchDasSpeichernDerBetreiberseiteAn)
{
    Module1::Auto_Texteingabe = 1;
    Module1::Bezugssystem = 1;
    Module1::GIS_System = 1;
    oeffnen();
    // A new case: header, then the site, whose Flur gets a letter.
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    tippen(w->Text0(0), QStringLiteral("Neu"));
    tippen(w->Text0(1), QStringLiteral("Meier"));
    tippen(w->Text0(2), QStringLiteral("Umweltamt"));
    QTest::mouseClick(w->SSTab1()->leiste(), Qt::LeftButton, {}, w->SSTab1()->leiste()->tabRect(1).center());
    ASSERT_EQ(w->SSTab1()->Tab(), 1);
    tippen(w->Text2(0), QStringLiteral("Altdorf"));
    tippen(w->Text2(6), QStringLiteral("7b"));
    meldungen.clear();

    // Back to the operator page: leaving the field reports it, and the save is declined.
    antworten({6, 7});
    QTest::mouseClick(w->SSTab1()->leiste(), Qt::LeftButton, {}, w->SSTab1()->leiste()->tabRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList({"Kein gültiger numerischer Wert !", "Sollen die Standort - Daten gespeichert werden ?"}));
    ASSERT_EQ(w->SSTab1()->Tab(), 0);

    // F8 there stops at the site's Flur: its page is shown with the focus in it, nothing stored.
    tippen(w->Text1(3), QStringLiteral("Beta"));
    tippen(w->Text1(4), QStringLiteral("Eva"));
    QTest::keyClick(w->Text1(4), Qt::Key_F8);
    QApplication::processEvents();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Flur"));
    meldungen.clear();
    EXPECT_EQ(w->SSTab1()->Tab(), 1);
    EXPECT_EQ(QApplication::focusWidget(), w->Text2(6));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList{"0"});

    // An east value of the wrong length is reported once, and the clerk stays in it.
    tippen(w->Text2(6), QStringLiteral("12"));
    tippen(w->Text2(3), QStringLiteral("345678"));
    QTest::keyClick(w->Text2(3), Qt::Key_F8);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList{"Bitte einen 7 stelligen Rechtswert: eingeben !"});
    EXPECT_EQ(QApplication::focusWidget(), w->Text2(3));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList{"0"});

    // Corrected, the case is stored with what was typed on both pages.
    tippen(w->Text2(3), QStringLiteral("3456789"));
    QTest::keyClick(w->Text2(3), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList{"Der Betreiber Beta wurde unter dem Aktenzeichen 1234/1 neu angelegt !"});
    EXPECT_EQ(werte(QStringLiteral("SELECT Name, Vorname, Flur, Rechtswert FROM Betriebsdaten")), QStringList{"Beta|Eva|12|3456789"});
}

} // namespace
