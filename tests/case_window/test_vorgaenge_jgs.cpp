// The JGS page as a clerk uses it: loading and picking installations, editing and saving with
// volumes, new and delete, the substance catalogue, type-ahead, the selection
// lists and the jump to another case.
#include "Anlagenseite_Test.h"

#include "separators_jgs/JGS.h"

#include <QPlainTextEdit>

namespace {

const QString AZ = QStringLiteral("00001234");
const AnlagenseiteTest::Seite Jgs{8, QStringLiteral("JGSAnlagen"), QStringLiteral("JGS-Anlage"), QStringLiteral("JGS")};

class VorgaengeJGS : public AnlagenseiteTest {
protected:
    static void anlage(int32_t nr, int16_t medium, const std::function<void(JGS::Satz_JGSAnlagen&)>& mehr = {})
    {
        anlage_einfuegen<JGS::Satz_JGSAnlagen>(JGS::Satz_einfuegen, "J", nr, medium, mehr);
    }

    // Opens the window on the JGS page with case 1234/nr loaded, in edit mode when asked.
    void laden(bool bearbeiten = true, int32_t nr = 1) { laden_auf(7, bearbeiten, nr); }
    static QStringList spalte(Fenster4* f, int s)
    {
        QStringList l;
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) l << f->Grid1()->text(z, s);
        return l;
    }
    void eingeben_und_verlassen(QWidget* f, const QString& text) { verlassen_nach(f, text, w->Text8(2)); }
    QString rauminhalt() const { return werte(QStringLiteral("SELECT Rauminhalt FROM JGSAnlagen WHERE MediumNr = 1")).join(QLatin1Char(',')); }
};

TEST_F(VorgaengeJGS, LadenZeigtDieAnlageUndWaehlenLaedtDieNaechste)
{
    zwei_und_stillgelegte<JGS::Satz_JGSAnlagen>(
        JGS::Satz_einfuegen, "J",
        [](auto& s) {
            s.Bezeichnung = QStringLiteral("Güllebehälter");
            s.Stoffe = QStringLiteral("Festmist / Silage (> 1000 cbm)");
            s.Rauminhalt = QStringLiteral("1234,5");
            s.RohrWerkstoff = QStringLiteral("PE-HD");
            s.Bemerkung = QStringLiteral("Hinweis");
        },
        [](auto& s) { s.Bezeichnung = QStringLiteral("Fahrsilo"); });
    laden(false);

    erste_von_zwei(Jgs, 6, QStringLiteral("Güllebehälter"));
    zeigt(Jgs, {{12, "Festmist / Silage (> 1000 cbm)"}, {13, "1.234,50"}, {14, "PE-HD"}, {15, "Hinweis"}});

    zweite_gewaehlt(Jgs, 6, QStringLiteral("Fahrsilo"));
    zeigt(Jgs, {{13, "0,00"}, {15, ""}});

    weg_beim_waehlen(Jgs, QStringLiteral("2"), QStringLiteral("Fahrsilo"));
}

TEST_F(VorgaengeJGS, BearbeitenUndSpeichernMitVolumen)
{
    anlage(1, 1, [](auto& s) {
        s.Prueffrist = 60;
        s.WiedervorlageTyp = QStringLiteral("Alt");
        s.Rauminhalt = QStringLiteral("1234,5");
    });
    laden();
    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE JGSAnlagen SET WiedervorlageTyp = 'Neu'"));
    // The duty buttons alone are a change worth the save question.
    w->Option8(2)->setChecked(true);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    // The interval emptied: it stores 0, no interval.
    eintippen(Jgs, {{2, "O'Brien"}, {4, ""}});
    ankreuzen({w->Option8(1), w->Check8(9), w->Check8(6)});
    bemerken(w->Text8(15), QStringLiteral("mit ' Hochkomma"));
    w->ComboS(6)->addItem(QStringLiteral("Schutzrohr"), 7);
    // The grouped form the page shows, saved as it stands.
    tippen(w->Text8(13), QStringLiteral("9.876,50"));
    speichern_ergibt(w->Text8(13), QStringLiteral("JGS-Anlage Nr 1 gespeichert !"),
                     QStringLiteral("SELECT Hersteller, Prüfpflichtig, Prüffrist, RohrleitungDE, StandortU, MaßnahmeS, Rauminhalt, "
                                    "RohrleitungSchutz, Bemerkung, WiedervorlageTyp FROM JGSAnlagen"),
                     QStringList({"O´Brien|1|0|-1|1|1|9876.5|7|mit ´ Hochkomma|Neu"}));
    // Leaving the grouped volume after the save rewrites it in its short form, which is no
    // change to ask about.
    QTest::keyClick(w->Text8(13), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(text(w->Text8(13)), QStringLiteral("9876,50"));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // A decimal comma, checked and rewritten on leaving.
    eingeben_und_verlassen(w->Text8(13), QStringLiteral("12,5"));
    EXPECT_EQ(text(w->Text8(13)), QStringLiteral("12,50"));
    QTest::keyClick(w->Text8(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"JGS-Anlage Nr 1 gespeichert !"}));
    EXPECT_EQ(rauminhalt(), QStringLiteral("12.5"));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    // The page reads back what it wrote: 1.234,50 is 1234.5.
    sql(QStringLiteral("UPDATE JGSAnlagen SET Rauminhalt = 1234.5"));
    laden();
    EXPECT_EQ(text(w->Text8(13)), QStringLiteral("1.234,50"));
    QTest::keyClick(w->Text8(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"JGS-Anlage Nr 1 gespeichert !"}));
    EXPECT_EQ(rauminhalt(), QStringLiteral("1234.5"));

    // A text that is no number: named on leaving, and a save from the field stops there again
    // before anything is stored.
    eingeben_und_verlassen(w->Text8(13), QStringLiteral("viel"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Rauminhalt der im Schadensfall freigesetzten Stoffe:"));
    EXPECT_EQ(QApplication::focusWidget(), w->Text8(13));
    meldungen.clear();
    eintippen(Jgs, {{1, "geändert"}, {13, "viel"}});
    QApplication::processEvents();
    meldungen.clear();
    QTest::keyClick(w->Text8(13), Qt::Key_F8);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList({"Kein gültiger numerischer Wert !"}));
    EXPECT_EQ(QApplication::focusWidget(), w->Text8(13));
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung, Rauminhalt FROM JGSAnlagen")), QStringList({"|1234.5"}));

    // Without an installation nothing is stored.
    ohne_anlagen_speichern(Jgs, QStringLiteral("JGSAnlagen-Nr"));
}

TEST_F(VorgaengeJGS, NeueAnlageUndLoeschenMitFrage)
{
    anlage(1, 1);
    anlage(1, 2);
    pruefungen(QStringLiteral("J"), 2, QStringLiteral("H"));
    laden();

    neu_mit_frage(Jgs, {"1", "2", "3"});
    zeigt(Jgs, {{1, ""}, {13, "0,00"}});
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, MediumNr, Anlageart, Rauminhalt FROM JGSAnlagen WHERE MediumNr = 3")),
              QStringList({"00001234|3|J|0"}));
    meldungen.clear();

    w->Combo8(0)->setCurrentIndex(1);
    loeschen_mit_frage(Jgs, 2, Loeschen::F9_dann_Knopf, {"1", "3"}, {"1", "3"});
    // The installation's inspection dates go with it; the HBV installation of that number keeps its.
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart FROM Überprüfung")), QStringList({"H"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeJGS, StoffeAusDemFestenKatalog)
{
    anlage(1, 1, [](auto& s) { s.Stoffe = QStringLiteral("alt"); });
    sql(QStringLiteral("INSERT INTO JGSStoffe (Nr, JGSStoffe) VALUES (4, '   ')"));
    laden();

    // The catalogue's kinds by text, a blank one left out; the list offers neither editing nor a
    // case jump; cancelling leaves the field as it was.
    QStringList texte;
    {
        Im_Fenster lauf([&](Fenster4* f) {
            texte = spalte(f, 1);
            EXPECT_FALSE(f->Command9()->isVisible());
            EXPECT_FALSE(f->Command4()->isVisible());
        });
        QTest::keyClick(w->Text8(12), Qt::Key_F4);
        EXPECT_EQ(lauf.titel, QStringLiteral("JGS-Stoffe"));
    }
    EXPECT_EQ(texte, QStringList({"Festmist / Silage (> 1000 cbm)", "Silagesickersaft (> 25 cbm)", "sonstige Anlagen (> 500 cbm)"}));
    EXPECT_EQ(text(w->Text8(12)), QStringLiteral("alt"));

    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Silagesickersaft (> 25 cbm)")); });
        w->F4_Fenster8(9)->click();
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text8(12)), QStringLiteral("Silagesickersaft (> 25 cbm)"));
    EXPECT_EQ(w->focusWidget(), w->Text8(12));

    meldungen.clear();
    speichern_ergibt(w->Text8(2), QStringLiteral("JGS-Anlage Nr 1 gespeichert !"),
                     QStringLiteral("SELECT Stoffe FROM JGSAnlagen"),
                     QStringList({"Silagesickersaft (> 25 cbm)"}));
}

TEST_F(VorgaengeJGS, TypeAheadVervollstaendigtOhneDenSatzZuVerlieren)
{
    anlage(1, 1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Güllelager");
        s.Stoffe = QStringLiteral("Festmist / Silage (> 1000 cbm)");
    });
    anlage(1, 2, [](auto& s) { s.RohrWerkstoff = QStringLiteral("Stahl"); });
    Module1::Auto_Texteingabe = 1;
    laden();

    // The substances complete from what installations hold, not from the catalogue.
    // A beginning nobody stored completes nothing, and the installation stays the one saved.
    tippen_ergibt(Jgs, {{12, "fest", "Festmist / Silage (> 1000 cbm)", "mist / Silage (> 1000 cbm)"},
                        {12, "sil", "sil"},
                        {14, "st", "Stahl"},
                        {1, "gü_", "Gü_"}});
    // The remark and the volume never complete.
    bemerken(w->Text8(15), QStringLiteral("Gü"));
    EXPECT_EQ(text(w->Text8(15)), QStringLiteral("Gü"));
    tippen_ergibt(Jgs, {{13, "1", "1"}});
    meldungen.clear();
    speichern_ergibt(w->Text8(13), QStringLiteral("JGS-Anlage Nr 1 gespeichert !"),
                     QStringLiteral("SELECT MediumNr, Bezeichnung, RohrWerkstoff, Bemerkung FROM JGSAnlagen ORDER BY 1"),
                     QStringList({"1|Gü_|Stahl|Gü", "2||Stahl|"}));
}

TEST_F(VorgaengeJGS, ListenSchreibenInIhrFeld)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    anlage(1, 1, [](auto& s) {
        s.HerstellerNr = QStringLiteral("N-1");
        s.Genehmiger = QStringLiteral("Landratsamt");
        s.Bemerkung = QStringLiteral("bleibt");
    });
    anlage(2, 1, [](auto& s) {
        s.HerstellerNr = QStringLiteral("N-1");
        s.RohrWerkstoff = QStringLiteral("PE-HD");
    });
    anlage(2, 2, [](auto& s) { s.HerstellerNr = QStringLiteral("   "); });
    laden();

    hersteller_und_genehmiger(Jgs);

    // The pipe material lands in its own field; the remark keeps its text.
    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("PE-HD")); });
        QTest::keyClick(w->Text8(14), Qt::Key_F4);
        EXPECT_EQ(lauf.titel, QStringLiteral("Rohrleitungen-Werkstoffe"));
    }
    zeigt(Jgs, {{14, "PE-HD"}, {15, "bleibt"}});

    // No stored value: no window, the field as it was.
    sql(QStringLiteral("UPDATE JGSAnlagen SET Hersteller = ''"));
    keine_liste(w->Text8(2), QStringLiteral("Eigenbau"));
}

TEST_F(VorgaengeJGS, SprungZumFallFragtErstNachDemSpeichern)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    anlage(1, 1, [](auto& s) { s.Bezeichnung = QStringLiteral("Güllelager"); });
    anlage(2, 5, [](auto& s) { s.Bezeichnung = QStringLiteral("Fahrsilo"); });
    laden();
    QString kopf;
    sprung_nach_speichern(Jgs, 1, QStringLiteral("Fahrsilo"), QStringLiteral("JGS-Anlagen-Bezeichnungen"), &kopf);
    EXPECT_EQ(kopf, QStringLiteral("JGS-Anlagen"));
}

} // namespace
