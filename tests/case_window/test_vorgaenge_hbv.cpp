// The HBV page as a clerk uses it: loading and picking installations, editing and saving, new
// and delete, type-ahead, leave checks, selection lists and the jump to another case.
#include "Anlagenseite_Test.h"

#include "hbv/HBV.h"

#include <QPlainTextEdit>

namespace {

const QString AZ = QStringLiteral("00001234");

class VorgaengeHBV : public AnlagenseiteTest {
protected:
    static void anlage(int32_t nr, int16_t medium, const std::function<void(HBV::Satz_HBVAnlagen&)>& mehr = {})
    {
        anlage_einfuegen<HBV::Satz_HBVAnlagen>(HBV::Satz_einfuegen, "H", nr, medium, mehr);
    }

    // Opens the window on the HBV page with case 1234/nr loaded, in edit mode when asked.
    void laden(bool bearbeiten = true, int32_t nr = 1) { laden_auf(4, bearbeiten, nr); }
    void eingeben_und_verlassen(QWidget* f, const QString& text) { verlassen_nach(f, text, w->Text5(2)); }
};

TEST_F(VorgaengeHBV, LadenZeigtDieAnlageUndWaehlenLaedtDieNaechste)
{
    anlage(1, 1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Galvanik");
        s.Pruefpflichtig = 2;
        s.Prueffrist = 24;
        s.Ueberwachung = QStringLiteral("Selbst");
        s.Rauminhalt = QStringLiteral("1234,5");
        s.Rueckhaltevolumen = QStringLiteral("12,5");
        s.RohrleitungSchutz = QStringLiteral("7,3");
        s.RohrleitungDE = 1;
        s.StandortO = 1;
        s.RohrleitungU = 1;
        s.Bemerkung = QStringLiteral("Hinweis");
    });
    anlage(1, 2, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Lackiererei");
        s.Pruefpflichtig = 7;
        s.RohrleitungDE = -1;
    });
    anlage(1, 4, [](auto& s) { s.StillegungDat = QStringLiteral("01.02.2003"); });
    Module1::Suche_ohne_Stillgelegte = 1;
    laden(false);

    EXPECT_EQ(eintraege(w->Combo5(0)), QStringList({"1", "2"}));
    EXPECT_EQ(w->LabelCombo5(0)->text(), QStringLiteral(" / 2"));
    EXPECT_EQ(text(w->Text5(1)), QStringLiteral("Galvanik"));
    EXPECT_EQ(text(w->Text5(4)), QStringLiteral("24"));
    EXPECT_EQ(text(w->Text5(6)), QStringLiteral("Selbst"));
    EXPECT_EQ(text(w->Text5(14)), QStringLiteral("1.234,50"));
    EXPECT_EQ(text(w->Text5(17)), QStringLiteral("12,50"));
    EXPECT_EQ(text(w->Text5(20)), QStringLiteral("Hinweis"));
    EXPECT_TRUE(w->Option5(4)->isChecked());
    // Only -1 means double-walled; the site's above-ground box is not the pipes' one.
    EXPECT_TRUE(w->Option5(0)->isChecked());
    EXPECT_TRUE(w->Check5(8)->isChecked());
    EXPECT_FALSE(w->Check5(3)->isChecked());
    EXPECT_TRUE(w->Check5(4)->isChecked());
    EXPECT_EQ(eintraege(w->ComboS(4)), QStringList({"Kathodenschutz", "Schutzrohr"}));
    EXPECT_EQ(w->LabelComboS(4)->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->LabelBetreiber()->text().contains(QStringLiteral("HBV-Anlagen:  2/1")));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    w->Combo5(0)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text5(1)), QStringLiteral("Lackiererei"));
    // A duty value of no button selects none of the three.
    EXPECT_FALSE(w->Option5(2)->isChecked() || w->Option5(3)->isChecked() || w->Option5(4)->isChecked());
    EXPECT_TRUE(w->Option5(1)->isChecked());
    EXPECT_EQ(w->LabelComboS(4)->text(), QStringLiteral("- keine -"));
    EXPECT_EQ(text(w->Text5(20)), QString());

    // An installation deleted meanwhile: its message, and back to the one shown.
    sql(QStringLiteral("DELETE FROM HBVAnlagen WHERE MediumNr = 1"));
    w->Combo5(0)->setCurrentIndex(0);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].text, QStringLiteral("HBV-Anlage nicht vorhanden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("HBV-Anlage lesen"));
    EXPECT_EQ(w->Combo5(0)->currentText(), QStringLiteral("2"));
    EXPECT_EQ(text(w->Text5(1)), QStringLiteral("Lackiererei"));
}

TEST_F(VorgaengeHBV, BearbeitenUndSpeichern)
{
    anlage(1, 1, [](auto& s) {
        s.Prueffrist = 60;
        s.WiedervorlageTyp = QStringLiteral("Alt");
        s.Rauminhalt = QStringLiteral("1234,5");
    });
    laden();
    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE HBVAnlagen SET WiedervorlageTyp = 'Neu'"));

    tippen(w->Text5(2), QStringLiteral("O'Brien"));
    tippen(w->Text5(4), QString());
    w->Option5(2)->setChecked(true);
    w->Option5(1)->setChecked(true);
    w->Check5(9)->setChecked(true);
    w->Check5(6)->setChecked(true);
    eingeben_und_verlassen(w->Text5(17), QStringLiteral("7"));
    EXPECT_EQ(text(w->Text5(17)), QStringLiteral("7,00"));
    static_cast<QPlainTextEdit*>(w->Text5(20))->setPlainText(QStringLiteral("mit ' Hochkomma"));
    w->ComboS(4)->addItem(QStringLiteral("Schutzrohr"), 7);
    w->ComboS(4)->addItem(QStringLiteral("Kathodenschutz"), 3);
    QTest::keyClick(w->Text5(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"HBV-Anlage Nr 1 gespeichert !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller, Prüfpflichtig, Prüffrist, RohrleitungDE, StandortU, MaßnahmeS, Rauminhalt, "
                                   "Rückhaltevolumen, RohrleitungSchutz, Bemerkung, WiedervorlageTyp FROM HBVAnlagen")),
              QStringList({"O´Brien|1|60|-1|1|1|1234.5|7|7,3|mit ´ Hochkomma|Neu"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // Without an installation nothing is stored.
    sql(QStringLiteral("DELETE FROM HBVAnlagen"));
    laden();
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst eine HBV-Anlagen-Nr eingeben !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Vorgang speichern"));
}

TEST_F(VorgaengeHBV, PruefungenBeimVerlassen)
{
    anlage(1, 1);
    laden();
    const QString jahr = QString::number(QDate::currentDate().year());
    eingeben_und_verlassen(w->Text5(8), QStringLiteral("0105"));
    EXPECT_EQ(text(w->Text5(8)), QStringLiteral("01.05.") + jahr);
    eingeben_und_verlassen(w->Text5(14), QStringLiteral("12,5"));
    EXPECT_EQ(text(w->Text5(14)), QStringLiteral("12,50"));
    EXPECT_TRUE(meldungen.empty());

    struct Fall {
        int feld;
        QString eingabe;
        QString titel;
    };
    for (const Fall& f : {Fall{7, "19a0", "Eingabe Baujahr:"}, Fall{4, "x", "Eingabe Prüffrist alle:"},
                          Fall{14, "1.234,5", "Eingabe Masse oder Rauminhalt der im Schadensfall freigesetzten Stoffe:"},
                          Fall{17, "100000", "Eingabe Rückhaltevolumen der Bodenabdichtung:"}}) {
        eingeben_und_verlassen(w->Text5(f.feld), f.eingabe);
        ASSERT_EQ(meldungen.size(), 1u) << f.feld;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
        EXPECT_EQ(meldungen[0].titel, f.titel);
        EXPECT_EQ(QApplication::focusWidget(), w->Text5(f.feld));
        meldungen.clear();
        tippen(w->Text5(f.feld), QString());
    }
    // Leaving the remark, even empty, goes to the installation list.
    w->Text5(20)->setFocus();
    w->Text5(19)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w->Combo5(0));
}

TEST_F(VorgaengeHBV, TypeAheadVervollstaendigtOhneDenSatzZuVerlieren)
{
    anlage(1, 1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Galvanik");
        s.Bodenabdichtung = QStringLiteral("Betonwanne");
    });
    anlage(1, 2, [](auto& s) { s.Bodenabdichtung = QStringLiteral("Beton"); });
    Module1::Auto_Texteingabe = 1;
    laden();
    w->Combo5(0)->setCurrentIndex(1);

    tippen(w->Text5(1), QStringLiteral("gal"));
    EXPECT_EQ(text(w->Text5(1)), QStringLiteral("Galvanik"));
    EXPECT_EQ(static_cast<QLineEdit*>(w->Text5(1))->selectedText(), QStringLiteral("vanik"));
    tippen(w->Text5(16), QStringLiteral("be"));
    EXPECT_EQ(text(w->Text5(16)), QStringLiteral("Beton"));
    // A beginning nobody stored completes nothing; the page's record keeps its installation.
    tippen(w->Text5(12), QStringLiteral("x_"));
    EXPECT_EQ(text(w->Text5(12)), QStringLiteral("x_"));
    EXPECT_EQ(w->HBV_Satz.MediumNr, 2);
    EXPECT_EQ(w->HBV_Satz.AZ.getrimmt(), AZ);
    // Volumes never complete.
    tippen(w->Text5(14), QStringLiteral("1"));
    EXPECT_EQ(text(w->Text5(14)), QStringLiteral("1"));
}

TEST_F(VorgaengeHBV, NeueAnlageUndLoeschen)
{
    anlage(1, 1);
    anlage(1, 2);
    sql(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat) VALUES ('%1', 1, 'H', 2, '2020-01-01')").arg(AZ));
    sql(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat) VALUES ('%1', 1, 'L', 2, '2020-01-01')").arg(AZ));
    laden();

    antworten({6});
    w->Medium1_neu(5)->click();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Soll eine neue HBV-Anlage angelegt werden ?"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("HBV-Anlage anlegen"));
    EXPECT_EQ(eintraege(w->Combo5(0)), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w->Combo5(0)->currentText(), QStringLiteral("3"));
    EXPECT_EQ(text(w->Text5(1)), QString());
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, Anlageart FROM HBVAnlagen WHERE MediumNr = 3")), QStringList({"3|H"}));
    meldungen.clear();

    w->Combo5(0)->setCurrentIndex(1);
    antworten({7});
    QTest::keyClick(w->Combo5(0), Qt::Key_F9);
    EXPECT_EQ(gezeigt(), QStringList({"Soll die HBV-Anlage Nr. 2 gelöscht werden ?"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM HBVAnlagen")), QStringList({"3"}));

    antworten({6});
    QTest::keyClick(w->Combo5(0), Qt::Key_F9);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("HBV Nr. 2 gelöscht !"));
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("HBV-Anlage löschen"));
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr FROM HBVAnlagen ORDER BY 1")), QStringList({"1", "3"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart FROM Überprüfung")), QStringList({"L"}));
    EXPECT_EQ(eintraege(w->Combo5(0)), QStringList({"1", "3"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeHBV, ListenSchreibenInIhrFeld)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    anlage(1, 1, [](auto& s) {
        s.HerstellerNr = QStringLiteral("N-1");
        s.Genehmiger = QStringLiteral("Landratsamt");
    });
    anlage(2, 1, [](auto& s) { s.HerstellerNr = QStringLiteral("N-1"); });
    anlage(2, 2, [](auto& s) { s.HerstellerNr = QStringLiteral("   "); });
    laden();

    // The manufacturer's number once per case, with the stored file number; no case button.
    QStringList zeilen;
    {
        Im_Fenster lauf([&](Fenster4* f) {
            EXPECT_FALSE(f->Command9()->isVisible());
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z) zeilen << f->Grid1()->text(z, 1) + QLatin1Char('|') + f->Grid1()->text(z, 2);
            zeile_nehmen(f, 1, QStringLiteral("N-1"));
        });
        QTest::keyClick(w->Text5(3), Qt::Key_F4);
        EXPECT_EQ(lauf.titel, QStringLiteral("HBV-Hersteller-Nr"));
    }
    EXPECT_EQ(zeilen, QStringList({"N-1|00001234 / 000001", "N-1|00001234 / 000002"}));
    EXPECT_EQ(text(w->Text5(3)), QStringLiteral("N-1"));

    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Landratsamt")); });
        w->F4_Fenster5(8)->click();
        EXPECT_EQ(lauf.titel, QStringLiteral("HBV-Genehmiger"));
    }
    EXPECT_EQ(text(w->Text5(10)), QStringLiteral("Landratsamt"));

    // No stored value: no window, the field as it was.
    tippen(w->Text5(19), QStringLiteral("Kupfer"));
    {
        Im_Fenster lauf([](Fenster4*) {});
        QTest::keyClick(w->Text5(19), Qt::Key_F4);
        QApplication::processEvents();
        EXPECT_FALSE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text5(19)), QStringLiteral("Kupfer"));
}

TEST_F(VorgaengeHBV, SprungZumFallFragtErstNachDemSpeichern)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    anlage(1, 1, [](auto& s) { s.Stoffe = QStringLiteral("Säuren"); });
    anlage(2, 5, [](auto& s) { s.Stoffe = QStringLiteral("Laugen"); });
    laden();
    tippen(w->Text5(2), QStringLiteral("Geändert"));
    ASSERT_TRUE(Vorgaenge::Daten_geaendert);

    antworten({6});
    Im_Fenster lauf([](Fenster4* f) {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, 1) == QLatin1String("Laugen")) Fenster4_Hilfen::zelle_klicken(f, z, 1);
        QTest::mouseClick(f->Command9(), Qt::LeftButton);
    });
    QTest::keyClick(w->Text5(12), Qt::Key_F4);
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(lauf.titel, QStringLiteral("HBV-Anlagen gehandhabte Stoffe"));
    ASSERT_GE(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die HBV-Anlage - Daten gespeichert werden ?"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("HBV-Anlage Nr 1 gespeichert !"));
    // The change went in before the jump; the other case is shown in read mode.
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM HBVAnlagen WHERE Nr = 1")), QStringList({"Geändert"}));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Beta"));
    EXPECT_EQ(w->Combo5(0)->currentText(), QStringLiteral("5"));
    EXPECT_EQ(text(w->Text5(12)), QStringLiteral("Laugen"));
    EXPECT_FALSE(w->Bearbeiten());
    EXPECT_FALSE(Module1::Vorgang_gewaehlt);
}

} // namespace
