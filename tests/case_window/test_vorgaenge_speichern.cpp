// Reading the window back and saving the operator and site row: new cases and their numbers,
// required fields, the clerk catalogue, coordinate checks, the address take-over, failures,
// and the key a loaded case keeps.
#include "Vorgaenge_Test.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

class VorgaengeSpeichern : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        stadt(QStringLiteral("00005678"), QStringLiteral("Altdorf"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Bauamt"));
        Module1::Auto_Texteingabe = 1;
    }

    // A new case typed into the empty window: town by type-ahead, clerk, office, name, site.
    void neuer_fall(const QString& name)
    {
        QTest::keyClick(w->Text0(0), Qt::Key_F7);
        tippen(w->Text0(0), QStringLiteral("Neu"));
        tippen(w->Text0(1), QStringLiteral("Meier"));
        tippen(w->Text0(2), QStringLiteral("Umweltamt"));
        tippen(w->Text1(3), name);
        tippen(w->Text2(0), QStringLiteral("Altdorf"));
    }
    QStringList zeilen() { return werte(QStringLiteral("SELECT AZ, NR, Name, SBNr, SB, Amt FROM Betriebsdaten ORDER BY AZ, NR")); }
};

TEST_F(VorgaengeSpeichern, NeuerFallBekommtDieNaechsteNummerNachDerServerOption)
{
    for (int16_t je_stadt : {0, 1}) {
        sql(QStringLiteral("DELETE FROM Betriebsdaten"));
        betreiber(QStringLiteral("00005678"), 4, QStringLiteral("Gamma"));
        Module1::lfdNr_je_Stadt = je_stadt;
        oeffnen();
        neuer_fall(QStringLiteral("Neu GmbH"));
        EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
        QTest::keyClick(w->Text1(3), Qt::Key_F8);
        const QString nr = je_stadt ? QStringLiteral("1") : QStringLiteral("5");
        ASSERT_EQ(meldungen.size(), 1u) << je_stadt;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Betreiber Neu GmbH wurde unter dem Aktenzeichen 1234/") + nr + QStringLiteral(" neu angelegt !"));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Betreiber/Standort Daten speichern"));
        EXPECT_EQ(meldungen[0].stil, 0);
        EXPECT_EQ(w->LabelNr()->text(), nr);
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
        // The clerk catalogue decides number and office.
        EXPECT_EQ(zeilen(), QStringList({"00001234|" + nr + "|Neu GmbH|3|Meier|Bauamt", "00005678|4|Gamma|0|Meier|Umweltamt"}));
        meldungen.clear();

        // Saving again changes the same row.
        tippen(w->Text1(4), QStringLiteral("O'Neil"));
        QTest::keyClick(w->Text1(4), Qt::Key_F8);
        EXPECT_EQ(gezeigt(), QStringList({"Der Betreiber Neu GmbH wurde unter dem Aktenzeichen 1234/" + nr + " gespeichert !"}));
        EXPECT_EQ(werte(QStringLiteral("SELECT Vorname FROM Betriebsdaten WHERE AZ = '00001234'")), QStringList({"O´Neil"}));
        EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList({"2"}));
        w.reset();
    }
}

TEST_F(VorgaengeSpeichern, UnbekannterSachbearbeiterWirdLeerGespeichert)
{
    oeffnen();
    neuer_fall(QStringLiteral("Beta"));
    tippen(w->Text0(1), QStringLiteral("Schulz"));
    // The catalogue knows no such clerk and so brings no office: one is typed.
    tippen(w->Text0(2), QStringLiteral("Umweltamt"));
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    EXPECT_EQ(zeilen(), QStringList({"00001234|1|Beta|0||"}));
}

TEST_F(VorgaengeSpeichern, PflichtfelderHaltenDasSpeichernAn)
{
    oeffnen();
    const struct {
        int feld;   // 1-2 header field emptied, 3 the operator's name, -1 the town (and so the file number)
        QString meldung;
    } faelle[] = {
        {-1, "Eingabe für Feld Aktenzeichen erforderlich !"},
        {1, "Eingabe für Feld SB: erforderlich !"},
        {2, "Eingabe für Feld Amt: erforderlich !"},
        {3, "Bitte erst einen Betreiber Namen eingeben !"},
    };
    for (const auto& f : faelle) {
        neuer_fall(QStringLiteral("Beta"));
        if (f.feld == -1) tippen(w->Text0(0), QString());
        else if (f.feld == 3) tippen(w->Text1(3), QString());
        else tippen(w->Text0(f.feld), QString());
        Vorgaenge::Daten_geaendert = true;
        QTest::mouseClick(w->Image0(4), Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u) << f.feld;
        EXPECT_EQ(meldungen[0].text, f.meldung);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Vorgang speichern"));
        EXPECT_EQ(meldungen[0].stil, 16);
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        if (f.feld == 3) EXPECT_EQ(QApplication::focusWidget(), w->Text1(3));
        meldungen.clear();
    }
    EXPECT_EQ(zeilen(), QStringList());
}

TEST_F(VorgaengeSpeichern, RechtswertNachBezugssystemHochwertUngeprueft)
{
    // The stored value is the number the checks accepted, read in the German form.
    const struct {
        int16_t bezug, gis;
        QString rechts;
        QString meldung;
        QString gespeichert;
    } faelle[] = {
        {1, 1, "345678", "Bitte einen 7 stelligen Rechtswert: eingeben !", ""},
        {1, 1, "3456789", "", "3456789"},
        {1, 1, "3.456.789", "", "3456789"},
        {2, 2, "3456789", "Bitte einen 6 stelligen East Zone 32: eingeben !", ""},
        {2, 2, "345678", "", "345678"},
        {0, 0, "12", "", "12"},
        {0, 0, "456.789", "", "456789"},
        {0, 0, "1e3", "", "1000"},
        {1, 1, "0", "", "0"},
        {1, 1, "12x4567", "Kein gültiger numerischer Wert !", ""},   // never stored as its leading number
        {0, 0, "1,5", "Kein gültiger numerischer Wert !", ""},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.rechts.toStdString());
        sql(QStringLiteral("DELETE FROM Betriebsdaten"));
        Module1::Bezugssystem = f.bezug;
        Module1::GIS_System = f.gis;
        oeffnen();
        neuer_fall(QStringLiteral("Beta"));
        Vorgaenge::Daten_geaendert = false;
        w->SSTab1()->Tab_setzen(1);
        // Written as the program writes, so that no field is left with a check on the way.
        Module1::Maske_fuellen = true;
        Textfeld::Text_setzen(w->Text2(3), f.rechts);
        Textfeld::Text_setzen(w->Text2(4), QStringLiteral("567890"));
        Module1::Maske_fuellen = false;
        QTest::keyClick(w->Text2(0), Qt::Key_F8);
        if (f.meldung.isEmpty()) {
            EXPECT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(werte(QStringLiteral("SELECT Rechtswert, Hochwert FROM Betriebsdaten")), QStringList({f.gespeichert + "|567890"}));
        } else {
            EXPECT_EQ(gezeigt(), QStringList({f.meldung}));
            EXPECT_EQ(zeilen(), QStringList());
        }
        meldungen.clear();
        w.reset();
    }
}

TEST_F(VorgaengeSpeichern, StandortAdresseUebernehmen)
{
    oeffnen();
    neuer_fall(QStringLiteral("Beta"));
    tippen(w->Text2(0), QString());
    tippen(w->Text1(6), QStringLiteral("Neustadt"));
    tippen(w->Text1(7), QStringLiteral("Ringweg"));
    tippen(w->Text1(8), QStringLiteral("5"));
    // "Nein": the site stays blank, and the question comes again.
    antworten({7});
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    EXPECT_EQ(meldungen.at(0).text, QStringLiteral("Soll die Adresse des Betreibers als Standort-Adresse übernommen werden ?"));
    EXPECT_EQ(meldungen.at(0).titel, QStringLiteral("Standort Adresse übernehmen"));
    EXPECT_EQ(meldungen.at(0).stil, 1);
    EXPECT_EQ(werte(QStringLiteral("SELECT LagerOrt FROM Betriebsdaten")), QStringList({""}));
    meldungen.clear();
    // "Ja": town, street and house number are copied and shown.
    Vorgaenge::Daten_geaendert = true;
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    EXPECT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(werte(QStringLiteral("SELECT LagerOrt, LagerStr, LagerHNr FROM Betriebsdaten")), QStringList({"Neustadt|Ringweg|5"}));
    EXPECT_EQ(text(w->Text2(0)), QStringLiteral("Neustadt"));
    EXPECT_EQ(text(w->Text2(1)), QStringLiteral("Ringweg"));
}

TEST_F(VorgaengeSpeichern, GescheitertesSpeichernBehaeltDieAenderungen)
{
    oeffnen();
    neuer_fall(QStringLiteral("Beta"));
    sql(QStringLiteral("DROP TABLE Betriebsdaten"));
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Betreiber/Standort Daten konnten nicht gespeichert werden !\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    EXPECT_EQ(w->LabelNr()->text(), QString());
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("DBAction")));
}

TEST_F(VorgaengeSpeichern, GeladenerFallBehaeltSeinenSchluessel)
{
    betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"));
    betreiber(QStringLiteral("00005678"), 1, QStringLiteral("Gamma"));
    oeffnen();
    Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 3, QStringLiteral("Alpha")); });
    QTest::keyClick(w->Text0(0), Qt::Key_F5);
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    // The header's town is changed to another town, whose case 1 is Gamma's: the key labels
    // keep the case that is loaded.
    tippen(w->Text0(0), QStringLiteral("Alt"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Altdorf"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    tippen(w->Text1(3), QStringLiteral("Alpha Neu"));
    tippen(w->Text2(0), QStringLiteral("Altdorf"));
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"Der Betreiber Alpha Neu wurde unter dem Aktenzeichen 1234/1 gespeichert !"}));
    EXPECT_EQ(zeilen(), QStringList({"00001234|1|Alpha Neu|3|Meier|Bauamt", "00005678|1|Gamma|0|Meier|Umweltamt"}));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(text(w->Text0(0)).trimmed(), QStringLiteral("Neustadt"));
}

TEST_F(VorgaengeSpeichern, ZahlfelderDesStandortsNehmenNurZahlen)
{
    oeffnen();
    neuer_fall(QStringLiteral("Zahl GmbH"));
    Vorgaenge::Daten_geaendert = false;
    w->SSTab1()->Tab_setzen(1);
    meldungen.clear();
    struct Fall {
        int feld;
        const char* wert;
        const char* titel;
    };
    const Fall faelle[] = {{3, "12a4567", "Eingabe Rechtswert"}, {4, "x7", "Eingabe Hochwert"}, {6, "7b", "Eingabe Flur"}};
    for (const Fall& f : faelle) {
        // Leaving the field: the number message, and the clerk is back in it.
        tippen(w->Text2(f.feld), QString::fromUtf8(f.wert));
        QTest::keyClick(w->Text2(f.feld), Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(meldungen.size(), 1u) << f.wert;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
        EXPECT_EQ(meldungen[0].titel, QString::fromUtf8(f.titel));
        EXPECT_EQ(QApplication::focusWidget(), w->Text2(f.feld));
        meldungen.clear();

        // Saving: refused the same way, nothing stored.
        QTest::keyClick(w->Text2(f.feld), Qt::Key_F8);
        ASSERT_FALSE(meldungen.empty()) << f.wert;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
        EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList{"0"});
        meldungen.clear();
        tippen(w->Text2(f.feld), QString());
    }
    // Whole numbers are stored as typed.
    tippen(w->Text2(6), QStringLiteral("12"));
    QTest::keyClick(w->Text2(6), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT Flur, Rechtswert FROM Betriebsdaten")), QStringList{"12|0"});
}

// A character outside the basic plane counts once against a box's width and is never cut in
// half: 49 letters and an emoji fill the 50 of the name, save and come back whole.
TEST_F(VorgaengeSpeichern, NameMitEmojiBleibtGanz)
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString name = QString(49, QLatin1Char('a')) + emoji;
    oeffnen();
    neuer_fall(QString(49, QLatin1Char('a')));
    // The key brings both halves at once, as a keyboard or an input method does.
    QKeyEvent druck(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
    QApplication::sendEvent(w->Text1(3), &druck);
    EXPECT_EQ(text(w->Text1(3)), name);
    // The box is full: neither a letter nor a second emoji gets in, not even half of it.
    tasten(w->Text1(3), QStringLiteral("b"));
    QApplication::sendEvent(w->Text1(3), &druck);
    QGuiApplication::clipboard()->setText(emoji);
    QTest::keySequence(w->Text1(3), QKeySequence::Paste);
    EXPECT_EQ(text(w->Text1(3)), name);

    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten")), QStringList{name});
    EXPECT_EQ(werte(QStringLiteral("SELECT LENGTH(Name) FROM Betriebsdaten")), QStringList{QStringLiteral("50")});

    w.reset();
    oeffnen();
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    EXPECT_EQ(text(w->Text1(3)), name);
}

} // namespace
