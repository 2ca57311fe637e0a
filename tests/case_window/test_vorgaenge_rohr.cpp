// The pipeline page, driven as a clerk drives it: loading and picking, editing and saving, new
// and delete, the protective-measure list through the multiple choice, leave checks,
// type-ahead and the jump to another case.
#include "Anlagenseite_Test.h"
#include "case_window/Satzseite.h"
#include "pipelines/Rohrleitung.h"

#include <QPlainTextEdit>

namespace {

const QString AZ = QStringLiteral("00001234");
const AnlagenseiteTest::Seite Rohr{6, QStringLiteral("Rohrleitungen"), QStringLiteral("Rohrleitung-Anlage"), QStringLiteral("Rohrleitung")};

class VorgaengeRohr : public AnlagenseiteTest {
protected:
    const Einfuegen<Rohrleitung::Satz_Rohrleitungen> rohr{Rohrleitung::Satz_einfuegen, "R"};

    // Opens the window on the pipeline page with case 1234/1 loaded, in edit mode when asked.
    void laden(bool bearbeiten = true) { laden_auf(5, bearbeiten); }
    void eingeben_und_verlassen(QWidget* f, const QString& text) { verlassen_nach(f, text, w->Text6(9)); }
    Rohrleitung::Satz_Rohrleitungen& seitensatz() { return static_cast<Anlagen::Satzseite<Rohrleitung::Satz_Rohrleitungen>*>(w->Anlagenseite(6))->satz(); }
};

TEST_F(VorgaengeRohr, LadenZeigtDieLeitungUndWaehlenLaedtNeu)
{
    rohr(1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Saugleitung Nord");
        s.Pruefpflichtig = 2;
        s.Prueffrist = 60;
        s.RohrleitungDE = -1;
        s.RohrleitungU = 1;
        s.MassnahmeS = 1;
        s.RohrleitungSchutz = QStringLiteral("7,3,99");
        s.Bemerkung = QStringLiteral("Bemerkung");
    });
    rohr(2, [](auto& s) { s.Bezeichnung = QStringLiteral("Zweite"); });
    rohr(3, [](auto& s) { s.StillegungDat = QStringLiteral("15.03.2004"); });
    laden(false);

    EXPECT_EQ(eintraege(w->Combo6(0)), QStringList({"1", "2", "3"}));
    EXPECT_EQ(w->LabelCombo6(0)->text(), QStringLiteral(" / 3"));
    zeigt(Rohr, {{1, "Saugleitung Nord"}, {3, "60"}});
    EXPECT_TRUE(w->Option6(4)->isChecked());
    EXPECT_TRUE(w->Option6(1)->isChecked());
    EXPECT_TRUE(w->Check6(4)->isChecked());
    EXPECT_FALSE(w->Check6(3)->isChecked());
    EXPECT_TRUE(w->Check6(6)->isChecked());
    EXPECT_EQ(text(w->Text6(13)), QStringLiteral("Bemerkung"));
    // Measures by text; a number without catalogue row is dropped.
    EXPECT_EQ(eintraege(w->ComboS(5)), QStringList({"Kathodenschutz", "Schutzrohr"}));
    EXPECT_EQ(w->LabelComboS(5)->text(), QStringLiteral("2"));
    EXPECT_TRUE(w->LabelBetreiber()->text().contains(QStringLiteral("Rohrleitungen: 3/1")));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    w->Combo6(0)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text6(1)), QStringLiteral("Zweite"));
    EXPECT_TRUE(w->Option6(3)->isChecked());
    EXPECT_TRUE(w->Option6(0)->isChecked());
    EXPECT_EQ(w->LabelComboS(5)->text(), QStringLiteral("- keine -"));
    EXPECT_EQ(text(w->Text6(13)), QString());

    // A pipeline gone meanwhile: the message, and back to the one shown.
    Datenbank::SQL_Text = QStringLiteral("DELETE FROM Rohrleitungen WHERE MediumNr = 3");
    ASSERT_TRUE(Datenbank::SQL_ausfuehren());
    w->Combo6(0)->setCurrentIndex(2);
    EXPECT_EQ(gezeigt(), QStringList({"Rohrleitung-Anlage nicht vorhanden !"}));
    EXPECT_EQ(w->Combo6(0)->currentIndex(), 1);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(VorgaengeRohr, UnbekanntePruefpflichtUebernimmtNichtDenKnopfDerVorigenLeitung)
{
    rohr(1, [](auto& s) { s.Pruefpflichtig = 1; });
    rohr(2, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Importiert");
        s.Pruefpflichtig = 7;
    });
    laden();
    EXPECT_TRUE(w->Option6(2)->isChecked());

    // The duty of the pipeline shown before must not stick and be saved for this one; the duty
    // no button shows is not the clerk's typing and stays as stored.
    w->Combo6(0)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text6(1)), QStringLiteral("Importiert"));
    EXPECT_FALSE(w->Option6(2)->isChecked() || w->Option6(3)->isChecked() || w->Option6(4)->isChecked());
    QTest::keyClick(w->Text6(1), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, Prüfpflichtig FROM Rohrleitungen ORDER BY 1")), QStringList({"1|1", "2|7"}));
}

TEST_F(VorgaengeRohr, BearbeitenUndSpeichernBehaeltDieFolgefelder)
{
    rohr(1, [](auto& s) {
        s.Prueffrist = 24;
        s.WiedervorlageTyp = QStringLiteral("Alt");
    });
    laden();
    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE Rohrleitungen SET WiedervorlageTyp = 'Neu', WiedervorlageDat = '2031-05-06'"));

    eintippen(Rohr, {{1, "Leitung von O'Brien"}, {3, ""}, {11, "2"}});
    QTest::mouseClick(w->Option6(4), Qt::LeftButton);
    QTest::mouseClick(w->Option6(1), Qt::LeftButton);
    QTest::mouseClick(w->Check6(3), Qt::LeftButton);
    QTest::mouseClick(w->Check6(7), Qt::LeftButton);
    bemerken(w->Text6(13), QStringLiteral("Sicht' prüfen"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    // An emptied interval stores 0, no interval.
    speichern_ergibt(w->Text6(1), QStringLiteral("Rohrleitung-Nr 1 gespeichert !"),
                     QStringLiteral("SELECT Bezeichnung, Prüffrist, WGK, Prüfpflichtig, RohrleitungDE, RohrleitungO, MaßnahmeA, Bemerkung, "
                                    "WiedervorlageTyp, WiedervorlageDat FROM Rohrleitungen"),
                     QStringList({"Leitung von O´Brien|0|2|2|-1|1|1|Sicht´ prüfen|Neu|2031-05-06"}));

    // A page without pipeline has nothing to save.
    ohne_anlagen_speichern(Rohr, QStringLiteral("Rohrleitung-Anlagen-Nr"));
}

TEST_F(VorgaengeRohr, NeueLeitungUndLoeschenMitFrage)
{
    rohr(1);
    rohr(4, [](auto& s) { s.StillegungDat = QStringLiteral("01.02.2003"); });
    pruefungen(QStringLiteral("R"), 5, QStringLiteral("L"));
    Module1::Suche_ohne_Stillgelegte = 1;
    laden();
    EXPECT_EQ(eintraege(w->Combo6(0)), QStringList({"1"}));

    antworten({7});
    w->Medium1_neu(6)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Soll eine neue Rohrleitung-Anlage angelegt werden ?"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Rohrleitungen")), QStringList({"2"}));

    // The hidden decommissioned pipeline still counts for the highest number.
    neu_mit_frage(Rohr, {"1", "5"});
    EXPECT_EQ(text(w->Text6(1)), QString());
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, Anlageart, MediumNr FROM Rohrleitungen WHERE MediumNr = 5")), QStringList({AZ + "|R|5"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    meldungen.clear();

    loeschen_mit_frage(Rohr, 5, Loeschen::F9, {"1", "4"}, {"1"});
    // Its inspection dates went with it; those of another kind stay.
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart FROM Überprüfung")), QStringList({"L"}));
}

TEST_F(VorgaengeRohr, SchutzvorkehrungenUeberDieMehrfachauswahl)
{
    rohr(1, [](auto& s) { s.RohrleitungSchutz = QStringLiteral("7"); });
    laden();
    QStringList vorher;
    Im_Fenster lauf([&](Fenster4* f) {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, 2) == QLatin1String("1")) vorher << f->Grid1()->text(z, 1);
        zeile_nehmen(f, 1, QStringLiteral("dichter Kanal"));
        zeile_nehmen(f, 1, QStringLiteral("Gasrückführung"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    QTest::mouseClick(w->F4_Fenster6(10), Qt::LeftButton);
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_EQ(lauf.titel, QStringLiteral("Schutzvorkehrungen"));
    EXPECT_EQ(vorher, QStringList({"Schutzrohr"}));
    EXPECT_EQ(eintraege(w->ComboS(5)), QStringList({"Gasrückführung", "Schutzrohr", "dichter Kanal"}));
    EXPECT_EQ(w->LabelComboS(5)->text(), QStringLiteral("3"));
    QTest::keyClick(w->Text6(1), Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT RohrleitungSchutz FROM Rohrleitungen")), QStringList({"6,7,9"}));

    // Read again, the list shows what was stored.
    laden();
    EXPECT_EQ(eintraege(w->ComboS(5)), QStringList({"Gasrückführung", "Schutzrohr", "dichter Kanal"}));
}

TEST_F(VorgaengeRohr, PruefungenBeimVerlassen)
{
    rohr(1);
    laden();
    datum_ergaenzt(Rohr, 6, w->Text6(9), QStringLiteral("0105"), QStringLiteral("01.05."));
    EXPECT_TRUE(meldungen.empty());

    falsch_verlassen(Rohr, w->Text6(9), {{3, "12a", "Eingabe Prüffrist alle:"}, {5, "19x5", "Eingabe Baujahr:"}});
    eingeben_und_verlassen(w->Text6(0), QStringLiteral("31.02.2001"));
    EXPECT_FALSE(meldungen.empty());
    EXPECT_EQ(QApplication::focusWidget(), w->Text6(0));
    meldungen.clear();
    tippen(w->Text6(0), QString());

    // Leaving the remark goes to the pipeline list.
    bemerkung_verlassen(Rohr, 13, 14);
}

TEST_F(VorgaengeRohr, TypeAheadMitUmlautUndHochkommaLaesstDenSeitensatz)
{
    rohr(1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Müller´s Leitung");
        s.RohrWerkstoff = QStringLiteral("Stahl");
    });
    rohr(2, [](auto& s) { s.WiedervorlageDat = QStringLiteral("03.04.2030"); });
    Module1::Auto_Texteingabe = 1;
    laden();
    w->Combo6(0)->setCurrentIndex(1);

    // A miss keeps the typed text and leaves the page's record whole: its key and follow-up
    // date survive, and the save writes them back unchanged.
    tippen_ergibt(Rohr, {{12, "st", "Stahl", "ahl"}, {1, "MÜLLER'S", "Müller´s Leitung"}, {10, "Xy", "Xy"}});
    EXPECT_EQ(seitensatz().MediumNr, 2);
    EXPECT_EQ(seitensatz().WiedervorlageDat.text(), QStringLiteral("03.04.2030"));
    speichern_ergibt(w->Text6(10), QStringLiteral("Rohrleitung-Nr 2 gespeichert !"),
                     QStringLiteral("SELECT Produkt, WiedervorlageDat FROM Rohrleitungen WHERE MediumNr = 2"),
                     QStringList({"Xy|2030-04-03"}));

    // The remark never completes.
    bemerken(w->Text6(13), QStringLiteral("M"));
    EXPECT_EQ(text(w->Text6(13)), QStringLiteral("M"));
}

TEST_F(VorgaengeRohr, WerkstofflisteSpringtZumFall)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    rohr(1, [](auto& s) { s.RohrWerkstoff = QStringLiteral("Stahl"); });
    rohr(3, [](auto& s) { s.RohrWerkstoff = QStringLiteral("Kupfer"); }, 2);
    laden();
    QStringList liste;
    const auto springen = zum_fall(QStringLiteral("Kupfer"));
    Im_Fenster lauf([&](Fenster4* f) {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) liste << f->Grid1()->text(z, 1);
        springen(f);
    });
    QTest::keyClick(w->Text6(12), Qt::Key_F4);
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_EQ(lauf.titel, QStringLiteral("Rohrleitungen-Werkstoffe"));
    EXPECT_EQ(liste, QStringList({"Kupfer", "Stahl"}));
    im_fall_2(Rohr, QStringLiteral("3"), w->Text6(12), QStringLiteral("Kupfer"));

    // The approval body's list offers no case.
    w->Maske_bearbeiten(-1);
    rohr(4, [](auto& s) { s.Genehmiger = QStringLiteral("Kreis"); }, 2);
    bool vorgang_sichtbar = true;
    Im_Fenster genehmiger([&](Fenster4* f) { vorgang_sichtbar = f->Command9()->isVisible(); });
    QTest::mouseClick(w->F4_Fenster6(6), Qt::LeftButton);
    ASSERT_TRUE(genehmiger.gezeigt);
    EXPECT_FALSE(vorgang_sichtbar);
}

TEST_F(VorgaengeRohr, KatalogInDerMehrfachauswahlSchuetztBenannteNummern)
{
    sql(QStringLiteral("INSERT INTO Schutzvorkehrungen (Nr, Schutz) VALUES (11, 'Rückschlagventil')"));
    rohr(1, [](auto& s) { s.RohrleitungSchutz = QStringLiteral("3,11"); });
    laden();
    auto loeschen = [&](const QString& eintrag) {
        Im_Fenster lauf([&](Fenster4* f) {
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
                if (f->Grid1()->text(z, 1) == eintrag) Fenster4_Hilfen::zelle_klicken(f, z, 1);
            QTest::mouseClick(f->Command8(), Qt::LeftButton);
        });
        QTest::mouseClick(w->F4_Fenster6(10), Qt::LeftButton);
        EXPECT_TRUE(lauf.gezeigt);
    };
    // Still named by the pipeline: the clerk is asked, and "Abbrechen" keeps the measure.
    antworten({6, 7});
    loeschen(QStringLiteral("Rückschlagventil"));
    EXPECT_EQ(gezeigt(), QStringList({"Soll der Datensatz Nr.11 gelöscht werden ?",
                                      "Die Schutzvorkehrung Nr.11 ist noch bei 1 Anlage eingetragen.\rSoll sie trotzdem gelöscht werden ?"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr FROM Schutzvorkehrungen WHERE Nr = 11")), QStringList({"11"}));
    antworten({6, 6, 6});
    loeschen(QStringLiteral("Rückschlagventil"));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Schutzvorkehrungen WHERE Nr = 11")), QStringList({"0"}));
    meldungen.clear();

    // The deleted highest number is still named, so a new measure does not get it.
    Schutz::Satz_Schutz_Stoffe neu;
    neu.Text = QStringLiteral("Auffangwanne");
    ASSERT_TRUE(Schutz::Satz_einfuegen(neu));
    EXPECT_EQ(neu.Nr, 12);

    // Read-only users change nothing in the catalogue from here.
    Module1::Nur_Lesen = 1;
    antworten({6, 6, 6});
    loeschen(QStringLiteral("Auffangwanne"));
    EXPECT_EQ(gezeigt(), QStringList({"Sie haben nur lesenden Zugriff !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Schutzvorkehrungen WHERE Nr = 12")), QStringList({"1"}));
    Module1::Nur_Lesen = 0;
}

} // namespace
