// Searching a case with F5, loading it into header, operator and site pages, the overview,
// and the display formats of the case key.
#include "Vorgaenge_Test.h"

namespace {

class VorgaengeLaden : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        stadt(QStringLiteral("00005678"), QStringLiteral("Altdorf"));
        betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"));
        betreiber(QStringLiteral("00001234"), 2, QStringLiteral("Müller & Sohn"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
            s.Anrede = QStringLiteral("Firma");
            s.Titel = QStringLiteral("Dr.");
            s.Vorname = QStringLiteral("Hans");
            s.PLZ = QStringLiteral("12345");
            s.Stadt = QStringLiteral("Neustadt");
            s.Strasse = QStringLiteral("Hauptstraße");
            s.HNr = QStringLiteral("3 a");
            s.Wirtschaftszweig = QStringLiteral("Handel");
            s.EMail = QStringLiteral("info@example.org");
            s.Bemerkung = QStringLiteral("Zeile eins\nZeile zwei");
            s.LagerOrt = QStringLiteral("Altdorf");
            s.LagerStr = QStringLiteral("Am Bach");
            s.LagerHNr = QStringLiteral("7");
            s.Rechtswert = 3456789;
            s.Hochwert = 5678901;
            s.Gemarkung = QStringLiteral("Flurheim");
            s.Flur = 12;
            s.Flurstueck = QStringLiteral("34/5");
            s.Wasserschutzgebiet = QStringLiteral("WSG Nord");
            s.Schutzzone = QStringLiteral("III A");
            s.Zustaendig = QStringLiteral("Kreis");
            s.Ueberschwemmungsgebiet = 1;
        });
        betreiber(QStringLiteral("00005678"), 1, QStringLiteral("Gamma"));
    }

    // F5 in the header's town field; the row of the named operator is taken (none: cancelled).
    QStringList suchen(const QString& name)
    {
        QStringList namen;
        Im_Fenster lauf([&](Fenster4* f) {
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z) namen << f->Grid1()->text(z, 3);
            if (!name.isEmpty()) zeile_nehmen(f, 3, name);
        });
        QTest::keyClick(w->Text0(0), Qt::Key_F5);
        return namen;
    }
};

TEST_F(VorgaengeLaden, SuchenWaehlenUndLaden)
{
    oeffnen();
    w->SSTab1()->Tab_setzen(1);
    EXPECT_EQ(suchen(QStringLiteral("Müller & Sohn")), QStringList({"Alpha", "Müller & Sohn", "Gamma"}));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(w->Bearbeiten());
    EXPECT_EQ(w->SSTab1()->Tab(), 1);
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
    EXPECT_EQ(text(w->Text0(0)).trimmed(), QStringLiteral("Neustadt"));
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Meier"));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Umweltamt"));
    QStringList betreiber_felder, standort_felder;
    for (int i = 0; i <= 15; ++i) betreiber_felder << text(w->Text1(i));
    for (int i = 0; i <= 10; ++i) standort_felder << text(w->Text2(i));
    EXPECT_EQ(betreiber_felder, QStringList({"Handel", "Firma", "Dr.", "Müller & Sohn", "Hans", "12345", "Neustadt", "Hauptstraße", "3 a",
                                             "", "", "", "", "", "info@example.org", "Zeile eins\nZeile zwei"}));
    EXPECT_EQ(standort_felder, QStringList({"Altdorf", "Am Bach", "7", "3456789", "5678901", "Flurheim", "12", "34/5", "WSG Nord",
                                            "III A", "Kreis"}));
    EXPECT_TRUE(w->Check2(0)->isChecked());
    EXPECT_FALSE(w->Check2(1)->isChecked());
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    EXPECT_FALSE(Module1::Maske_fuellen);

    const QString linie(49, QLatin1Char('-'));
    QStringList ueberblick = {"Firma Dr.", "Hans Müller & Sohn", "12345 Neustadt", "Hauptstraße 3 a", "", "Standort:", linie, "Altdorf",
                              "Am Bach 7", "", "Anlagen: insgesamt/stillgelegt "};
    for (const char* art : {"Lagerbehälter: -", "Abfüllplätze:  -", "HBV-Anlagen:  -", "Rohrleitungen: -", "Abscheider:   -", "JGS-Anlagen:  -"})
        ueberblick << linie << QString() << QString::fromUtf8(art);
    ueberblick << linie << QString();
    EXPECT_EQ(w->LabelBetreiber()->text().split(QLatin1Char('\n')), ueberblick);
    EXPECT_EQ(Module1::Meldung_Text, linie + QLatin1Char('\r'));

    // Loading the same case again gives the same.
    const QString vorher = w->LabelBetreiber()->text();
    w->Neu_laden();
    EXPECT_EQ(w->LabelBetreiber()->text(), vorher);
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller & Sohn"));

    // With the option on, the overview counts installations in use.
    Module1::Suche_ohne_Stillgelegte = 1;
    w->Laden_Ueberblick();
    EXPECT_EQ(w->LabelBetreiber()->text().split(QLatin1Char('\n')).at(10), QStringLiteral("Anlagen: aktiv/stillgelegt "));
}

TEST_F(VorgaengeLaden, NaechsteSucheNurInDerStadtAbgebrochenBleibtAlles)
{
    oeffnen();
    suchen(QStringLiteral("Alpha"));
    // The loaded case limits the list to its town; cancelling keeps case, mode and tab.
    w->Maske_bearbeiten(-1);
    w->SSTab1()->Tab_setzen(4);
    EXPECT_EQ(suchen(QString()), QStringList({"Alpha", "Müller & Sohn"}));
    EXPECT_TRUE(w->Bearbeiten());
    EXPECT_EQ(w->SSTab1()->Tab(), 4);
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Alpha"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    // After F11 the header is empty: every case is listed.
    QTest::keyClick(w->Combo5(0), Qt::Key_F11);
    EXPECT_EQ(suchen(QStringLiteral("Gamma")), QStringList({"Alpha", "Müller & Sohn", "Gamma"}));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("5678"));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Gamma"));
}

TEST_F(VorgaengeLaden, SucheMitAenderungenFragtZuerst)
{
    oeffnen();
    suchen(QStringLiteral("Alpha"));
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    tippen(w->Text1(4), QStringLiteral("Anna"));
    antworten({6});
    suchen(QStringLiteral("Müller & Sohn"));
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Betreiber - Daten gespeichert werden ?",
                                      "Soll die Adresse des Betreibers als Standort-Adresse übernommen werden ?",
                                      "Der Betreiber Alpha wurde unter dem Aktenzeichen 1234/1 gespeichert !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Vorname FROM Betriebsdaten WHERE Name = 'Alpha'")), QStringList({"Anna"}));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller & Sohn"));
}

// A town typed into the header of an empty window is the search's criterion, not typing to be
// stored: F5 searches at once. Typed over a loaded case, the header is the case's and asked about.
TEST_F(VorgaengeLaden, SucheNachStadtImLeerenFensterFragtNicht)
{
    oeffnen();
    antworten({6});
    Tastatur::Taste(Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Sollen alle Eingaben der Maske gelöscht werden ?")});
    ASSERT_TRUE(w->Bearbeiten());
    w->Text0(0)->setFocus();
    Tastatur::Tippen(QStringLiteral("Altdorf"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("5678"));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    QStringList namen;
    {
        Im_Fenster lauf([&](Fenster4* f) {
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z) namen << f->Grid1()->text(z, 3);
            zeile_nehmen(f, 3, QStringLiteral("Gamma"));
        });
        Tastatur::Taste(Qt::Key_F5);
    }
    EXPECT_EQ(gezeigt(), QStringList());
    EXPECT_EQ(namen, QStringList{QStringLiteral("Gamma")});
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Gamma"));

    // The same typing over the header of the loaded case is asked about; "Abbrechen" searches.
    zurueck_in(w->Text0(0));
    Tastatur::Taste(Qt::Key_F7);
    w->Text0(0)->setFocus();
    Textfeld::Markieren(w->Text0(0), 0);
    Tastatur::Tippen(QStringLiteral("Neustadt"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    antworten({2});
    {
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 3, QStringLiteral("Gamma")); });
        Tastatur::Taste(Qt::Key_F5);
    }
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?")});
    EXPECT_EQ(text(w->Text0(0)).trimmed(), QStringLiteral("Altdorf"));

    // Typing on a page of the empty window is still asked about, the header with it.
    zurueck_in(w->Text0(0));
    antworten({6});
    Tastatur::Taste(Qt::Key_F11);
    gezeigt();
    w->Text0(0)->setFocus();
    Tastatur::Tippen(QStringLiteral("Altdorf"));
    w->Text1(3)->setFocus();
    Tastatur::Tippen(QStringLiteral("Delta"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    antworten({2});
    {
        Im_Fenster lauf([](Fenster4*) {});
        Tastatur::Taste(Qt::Key_F5);
    }
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?")});
}

// F5 reads a town typed into the empty window as the save and the follow-up and statistics heads
// read it: a town the catalogue does not hold is refused by name and nothing is listed, never
// every town's cases; a known one in any case of letters lists its town's; an empty one lists all.
TEST_F(VorgaengeLaden, SucheMitUnbekannterStadtListetNichts)
{
    const struct {
        const char* stadt;
        bool bekannt;
        QStringList namen;
    } faelle[] = {
        {"Nirgendwo", false, {}},
        {"Öhr", false, {}},
        {"ALTDORF", true, {"Gamma"}},
        {"", true, {"Alpha", "Müller & Sohn", "Gamma"}},
    };
    oeffnen();
    for (const auto& f : faelle) {
        const QString stadt = QString::fromUtf8(f.stadt);
        SCOPED_TRACE(stadt.toStdString());
        zurueck_in(w->Text0(0));
        Textfeld::Markieren(w->Text0(0), 0);
        if (stadt.isEmpty()) Tastatur::Taste(Qt::Key_Delete);
        else Tastatur::Tippen(stadt);
        ASSERT_EQ(text(w->Text0(0)), stadt);
        gezeigt();
        QStringList namen;
        Im_Fenster lauf([&](Fenster4* l) {
            for (int z = 1; z <= l->Grid1()->zeilen(); ++z) namen << l->Grid1()->text(z, 3);
        });
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F5));
        EXPECT_EQ(lauf.gezeigt, f.bekannt);
        EXPECT_EQ(namen, f.namen);
        if (f.bekannt) {
            EXPECT_EQ(gezeigt(), QStringList());
            continue;
        }
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Stadt ") + stadt
                                         + QStringLiteral(" ist unbekannt: bitte eine Stadt aus dem Städte-Katalog wählen !"));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Vorgänge"));
        meldungen.clear();
        // The refused town is given back whole, for typing over.
        EXPECT_EQ(QApplication::focusWidget(), w->Text0(0))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "-");
        EXPECT_EQ(qobject_cast<QLineEdit*>(w->Text0(0))->selectedText(), stadt);
        EXPECT_TRUE(w->LabelAZ()->text().isEmpty());
    }
}

TEST_F(VorgaengeLaden, AnzeigeformateDesAktenzeichens)
{
    Module1::Format_AZ = QStringLiteral("0000 0000");
    Module1::Format_Nr = QStringLiteral("000000");
    oeffnen();
    suchen(QStringLiteral("Müller & Sohn"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("0000 1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("000002"));
    // The formatted key still reads the row.
    w->Neu_laden();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller & Sohn"));
}

TEST_F(VorgaengeLaden, FormatMitTrennzeichenLaesstDenFallLadbarUndSpeicherbar)
{
    // Formats with separators, as a settings file may hold them.
    Module1::Format_AZ = QStringLiteral("000-00000");
    Module1::Format_Nr = QStringLiteral("00/00");
    oeffnen();
    suchen(QStringLiteral("Müller & Sohn"));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller & Sohn"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("000-01234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("00/02"));

    // Saved under its own key: the row changes, no new row appears.
    QTest::keyClick(w->Text1(3), Qt::Key_F7);
    tippen(w->Text1(4), QStringLiteral("Erika"));
    QTest::keyClick(w->Text1(4), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Vorname FROM Betriebsdaten WHERE Name = 'Müller & Sohn'")),
              QStringList{"00001234|2|Erika"});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList{"3"});
}

TEST_F(VorgaengeLaden, FehlendeZeileUndFehlendeStadt)
{
    oeffnen();
    // No operator row: message, and the whole window empty.
    Textfeld::Text_setzen(w->Text1(3), QStringLiteral("Rest"));
    Vorgaenge::Daten_geaendert = false;
    w->Laden_Vorgaenge({QStringLiteral("1234"), 99});
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Betriebsdaten konnten nicht gelesen werden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Betriebsdaten lesen"));
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(w->LabelAZ()->text(), QString());
    EXPECT_EQ(text(w->Text1(3)), QString());
    meldungen.clear();

    // A case whose town is not in the catalogue loads, with a message.
    betreiber(QStringLiteral("00009999"), 1, QStringLiteral("Ohne Stadt"));
    Textfeld::Text_setzen(w->Text0(0), QStringLiteral("Irgendwo"));
    Vorgaenge::Daten_geaendert = false;
    w->Laden_Vorgaenge({QStringLiteral("9999"), 1});
    EXPECT_EQ(gezeigt(), QStringList({"Stadt konnte Aktenzeichen nicht zugeordnet werden !"}));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Irgendwo"));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Ohne Stadt"));
}

} // namespace
