// The separator page as a clerk uses it: loading, picking, editing and saving a separator with
// its media, new and deleted separators and media, leave checks, type-ahead, the manufacturer's
// number list and the jump to another case.
#include "Anlagenseite_Test.h"
#include "case_window/Satzseite.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

#include <QDate>
#include <QPlainTextEdit>

namespace {

const QString AZ = QStringLiteral("00001234");
const AnlagenseiteTest::Seite Abscheider_Seite{7, QStringLiteral("Abscheider"), QStringLiteral("Abscheider-Anlage"), QStringLiteral("Abscheider")};

class VorgaengeAbscheider : public AnlagenseiteTest {
protected:
    const Einfuegen<Abscheider::Satz_Abscheider> abscheider{Abscheider::Satz_einfuegen, "S"};
    const Medien_einfuegen<AbscheiderMedien::Satz_Medien> medium{AbscheiderMedien::Satz_einfuegen, "S"};

    // Opens the window on the separator page with case 1234/1 loaded, in edit mode when asked.
    void laden(bool bearbeiten = true) { laden_auf(6, bearbeiten); }
    using Seite_Abscheider = Anlagen::Kinderseite<Abscheider::Satz_Abscheider, AbscheiderMedien::Satz_Medien>;
    Seite_Abscheider* seite() const { return static_cast<Seite_Abscheider*>(w->Anlagenseite(7)); }
};

TEST_F(VorgaengeAbscheider, LadenWaehlenBearbeitenUndSpeichernMitMedien)
{
    abscheider(1, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Koaleszenz");
        s.Pruefpflichtig = 0;
        s.Prueffrist = 60;
        s.Schlammfang = 1;
        s.NS = QStringLiteral("3");
        s.Bemerkung = QStringLiteral("alt");
        s.WiedervorlageTyp = QStringLiteral("Alt");
    });
    abscheider(2, [](auto& s) {
        s.Bezeichnung = QStringLiteral("Zweiter");
        s.Pruefpflichtig = 7;
    });
    medium(1, 1, QStringLiteral("Benzin"), QStringLiteral("2"));
    medium(1, 2, QStringLiteral("Diesel"), QStringLiteral("1"));
    laden();

    EXPECT_EQ(eintraege(w->Combo7(0)), QStringList({"1", "2"}));
    EXPECT_EQ(w->LabelCombo7(0)->text(), QStringLiteral(" / 2"));
    zeigt(Abscheider_Seite, {{1, "Koaleszenz"}, {4, "60"}, {17, "3"}});
    EXPECT_TRUE(w->Option7(1)->isChecked());
    EXPECT_TRUE(w->Check7(1)->isChecked());
    EXPECT_FALSE(w->Check7(3)->isChecked());
    EXPECT_EQ(eintraege(w->Combo7(1)), QStringList({"1", "2"}));
    zeigt(Abscheider_Seite, {{15, "Benzin"}, {16, "2"}});
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // A stored duty outside the three chooses no button; the separator has no media.
    w->Combo7(0)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text7(1)), QStringLiteral("Zweiter"));
    EXPECT_FALSE(w->Option7(0)->isChecked() || w->Option7(1)->isChecked() || w->Option7(2)->isChecked());
    EXPECT_EQ(w->Combo7(1)->count(), 0);
    EXPECT_EQ(text(w->Text7(15)), QString());
    w->Combo7(0)->setCurrentIndex(0);

    // Follow-up values written elsewhere meanwhile are kept by the save.
    sql(QStringLiteral("UPDATE Abscheider SET WiedervorlageTyp = 'Neu'"));
    w->Combo7(1)->setCurrentIndex(1);
    EXPECT_EQ(text(w->Text7(15)), QStringLiteral("Diesel"));
    // The interval emptied: it stores 0, no interval.
    eintippen(Abscheider_Seite, {{1, "O'Brien; Typ"}, {4, ""}});
    ankreuzen({w->Option7(2), w->Check7(3)});
    w->Check7(1)->setChecked(false);
    eintippen(Abscheider_Seite, {{15, "Heizöl 'EL'"}, {16, "3"}});
    bemerken(w->Text7(19), QStringLiteral("neu mit ' Hochkomma"));
    bemerken(w->Text7(18), QString(300, QLatin1Char('s')));
    speichern_ergibt(w->Text7(2), QStringLiteral("Abscheider-Nr 1 gespeichert !"),
                     QStringLiteral("SELECT Bezeichnung, Prüfpflichtig, Prüffrist, Schlammfang, Koaleszenzabscheider, length(Sonstiges), "
                                    "Bemerkung, WiedervorlageTyp FROM Abscheider WHERE MediumNr = 1"),
                     QStringList({"O´Brien; Typ|2|0|0|1|254|neu mit ´ Hochkomma|Neu"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, MedienInhalt, WGK FROM AbscheiderMedien ORDER BY MedienNr")),
              QStringList({"1|Benzin|2", "2|Heizöl ´EL´|3"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);

    // The page shows again what was stored.
    laden();
    EXPECT_TRUE(w->Option7(2)->isChecked());
    EXPECT_EQ(text(w->Text7(1)), QStringLiteral("O´Brien; Typ"));
}

TEST_F(VorgaengeAbscheider, OhneAbscheiderWirdNichtsGespeichert)
{
    laden();
    ohne_anlage_speichern(QStringLiteral("Abscheider-Anlagen-Nr"));
}

TEST_F(VorgaengeAbscheider, NeueAbscheiderUndMedienUndIhrLoeschen)
{
    abscheider(1);
    abscheider(2);
    medium(1, 1, QStringLiteral("Benzin"));
    medium(1, 3, QStringLiteral("Diesel"));
    pruefungen(QStringLiteral("S"), 3, QStringLiteral("L"));
    laden();

    // A new separator comes with its first medium, shown and ready.
    neu_mit_frage(Abscheider_Seite, {"1", "2", "3"});
    EXPECT_EQ(gezeigt().size(), 1);
    EXPECT_EQ(eintraege(w->Combo7(1)), QStringList({"1"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, MedienNr, Anlageart FROM AbscheiderMedien WHERE MediumNr = 3")), QStringList({"3|1|S"}));

    // Media of the first separator: 1 and 3 give 4; the last one cannot go alone.
    w->Combo7(0)->setCurrentIndex(0);
    antworten({6});
    w->Medium2_neu(7)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Soll ein neues Abscheider-Medium angelegt werden ?"}));
    EXPECT_EQ(eintraege(w->Combo7(1)), QStringList({"1", "3", "4"}));
    EXPECT_EQ(w->LabelCombo7(1)->text(), QStringLiteral(" / 3"));
    w->Combo7(1)->setCurrentIndex(1);
    antworten({6});
    w->Medium2_del(7)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Soll die Abscheider Medium Nr. 3 gelöscht werden ?", "Abscheider Nr. 1 gelöscht !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr FROM AbscheiderMedien WHERE MediumNr = 1 ORDER BY 1")), QStringList({"1", "4"}));
    w->Combo7(0)->setCurrentIndex(2);
    w->Medium2_del(7)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Das letzte Abscheider Medium kann nur mit dem kompletten Abscheider gelöscht werden !"}));

    // Deleting separator 3 takes its medium and inspection rows; a new one given number 3
    // inherits nothing.
    antworten({6});
    w->Medium1_del(7)->click();
    EXPECT_EQ(gezeigt(), QStringList({"Soll die Abscheider-Anlage Nr. 3 gelöscht werden ?", "Abscheider Nr. 3 gelöscht !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Anlageart, MedienNr FROM Überprüfung ORDER BY 1")), QStringList({"L|3"}));
    antworten({6});
    w->Medium1_neu(7)->click();
    EXPECT_EQ(w->Combo7(0)->currentText(), QStringLiteral("3"));
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienNr, MedienInhalt FROM AbscheiderMedien WHERE MediumNr = 3")), QStringList({"1|"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeAbscheider, PruefungenBeimVerlassen)
{
    abscheider(1);
    laden();
    datum_ergaenzt(Abscheider_Seite, 12, w->Text7(14), QStringLiteral("0105"), QStringLiteral("01.05."));
    EXPECT_TRUE(meldungen.empty());

    falsch_verlassen(Abscheider_Seite, w->Text7(14), {{7, "19a5", "Eingabe Baujahr:"}, {4, "19a5", "Eingabe Prüffrist alle:"}});
    // Leaving the remark, empty or not, goes to the separator list.
    bemerkung_verlassen(Abscheider_Seite, 19, 14);
}

TEST_F(VorgaengeAbscheider, TypeAheadVervollstaendigtAusGespeichertenWerten)
{
    abscheider(1, [](auto& s) {
        s.HerstellerNr = QStringLiteral("HX-100");
        s.Hersteller = QStringLiteral("Hersteller GmbH");
    });
    abscheider(2, [](auto& s) { s.Bezeichnung = QStringLiteral("50%-Abscheider"); });
    medium(1, 1, QStringLiteral("Benzin"), QStringLiteral("WGK 2"));
    Module1::Auto_Texteingabe = 1;
    laden();

    // The manufacturer has no type-ahead; a typed "%" is a character, not "anything".
    tippen_ergibt(Abscheider_Seite, {{3, "hx", "HX-100", "-100"},
                                     {2, "he", "he"},
                                     {1, "5%-", "5%-"},
                                     {1, "50%", "50%-Abscheider"},
                                     {15, "be", "Benzin"},
                                     {16, "x", "x"}});
    // The look-ups leave the page's records and their keys alone.
    EXPECT_EQ(seite()->satz().MediumNr, 1);
    EXPECT_EQ(seite()->kind().MedienNr, 1);
    EXPECT_EQ(seite()->kind().AZ.getrimmt(), AZ);
    // The free texts never complete.
    bemerken(w->Text7(17), QStringLiteral("H"));
    EXPECT_EQ(text(w->Text7(17)), QStringLiteral("H"));
}

// With type-ahead on, "NS:" and "Sonstiges:" take typing in the middle of their text where the
// cursor stands, as the remark does.
TEST_F(VorgaengeAbscheider, FreieTexteNehmenTippenInDerMitte)
{
    abscheider(1, [](auto&) {});
    Module1::Auto_Texteingabe = 1;
    laden();
    for (QWidget* feld : {w->Text7(17), w->Text7(18), w->Text7(19)}) {
        SCOPED_TRACE(feld->objectName().toStdString());
        feld->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("abcd"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("XY"));
        EXPECT_EQ(text(feld), QStringLiteral("aXYbcd"));
    }
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

TEST_F(VorgaengeAbscheider, HerstellernummernListeOhneVorgangsknopf)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    abscheider(1, [](auto& s) { s.HerstellerNr = QStringLiteral("H-7"); });
    abscheider(1, [](auto& s) { s.HerstellerNr = QStringLiteral("H-7"); }, 2);
    laden();
    QStringList zeilen;
    bool vorgang_sichtbar = true;
    Im_Fenster lauf([&](Fenster4* f) {
        vorgang_sichtbar = f->Command9()->isVisible();
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) zeilen << f->Grid1()->text(z, 1) + QLatin1Char('|') + f->Grid1()->text(z, 2);
        Fenster4_Hilfen::zelle_klicken(f, 2, 1);
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    w->F4_Fenster7(3)->click();
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_EQ(lauf.titel, QStringLiteral("Abscheider-Hersteller-Nr"));
    EXPECT_FALSE(vorgang_sichtbar);
    EXPECT_EQ(zeilen, QStringList({"H-7|00001234 / 000001", "H-7|00001234 / 000002"}));
    EXPECT_EQ(text(w->Text7(3)), QStringLiteral("H-7"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
}

TEST_F(VorgaengeAbscheider, MediumListeSpringtZumFallImLesemodus)
{
    betreiber(AZ, 2, QStringLiteral("Beta"));
    abscheider(1);
    medium(1, 1, QStringLiteral("Benzin"));
    abscheider(4, {}, 2);
    medium(4, 1, QStringLiteral("Altöl"), QString(), 2);
    laden();
    // The F4 key in the content field opens the list with its case button.
    Im_Fenster sprung(zum_fall(QStringLiteral("Altöl")));
    QTest::keyClick(w->Text7(15), Qt::Key_F4);
    ASSERT_TRUE(sprung.gezeigt);
    EXPECT_EQ(gezeigt(), QStringList());
    EXPECT_EQ(sprung.titel, QStringLiteral("Abscheider-Kammer-Inhalte"));
    im_fall_2(Abscheider_Seite, QStringLiteral("4"), w->Text7(15), QStringLiteral("Altöl"));
}

} // namespace
