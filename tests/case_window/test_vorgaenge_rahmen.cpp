// The window's frame, toolbar and keys: opening, emptying with its questions, edit mode, tab
// switching with the save question, change marking, the write check and the key paths.
#include "Vorgaenge_Test.h"

#include "frame/Fensterregister.h"
#include "frame/frmDialog.h"
#include "printing/frmPreview.h"

#include <QCalendarWidget>
#include <QPointer>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

// Adds a filled form to the base fixture. fuellen() writes through w, so oeffnen() has to run
// first; its catalogue rows go in only when absent, so a test may call it repeatedly. Answers are
// queued with antworten() before the step that asks. gezeigt() hands out the message texts and
// empties the record, whereas a test that reads meldungen directly has to clear it itself before
// the next count.
class VorgaengeRahmen : public VorgaengeTest {
protected:
    // A case in the header and some typed data on the operator page.
    void fuellen()
    {
        // The clerk the tests type, as the clerk catalogue knows him.
        if (werte(QStringLiteral("SELECT Nr FROM SB WHERE Nr = 1")).isEmpty())
            sachbearbeiter(1, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        // The header's town as the town catalogue holds it, with the code the header shows.
        if (werte(QStringLiteral("SELECT Nr FROM Städte WHERE AZ = '00001234'")).isEmpty()) stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        // The header is written by the program, not loaded: case 1234/7 has no row in
        // Betriebsdaten, so tests can still expect that table to be empty. The labels follow the
        // town, so their values stand whatever a change of town does to them.
        Textfeld::Text_setzen(w->Text0(0), QStringLiteral("Neustadt"));
        w->LabelAZ()->setText(QStringLiteral("1234"));
        w->LabelNr()->setText(QStringLiteral("7"));
        Textfeld::Text_setzen(w->Text0(2), QStringLiteral("Umweltamt"));
        Textfeld::Text_setzen(w->Text1(3), QStringLiteral("Müller"));
        Textfeld::Text_setzen(w->Text2(0), QStringLiteral("Altdorf"));
        w->Check2(0)->setChecked(true);
        w->Check4(1)->setChecked(true);
        // A listed tank without loading it.
        const QSignalBlocker still(w->Combo3(0));
        // The first entry of an empty combo box becomes current and signals a change; the blocker
        // holds that back until the function ends. A repeated call adds a second "1", so a count
        // of 1 can be expected only if the list was empty before.
        w->Combo3(0)->addItem(QStringLiteral("1"));
    }
    // isHidden() reports the button's own hidden state, so the answer does not depend on whether
    // the page or window around it is on screen.
    bool bearbeiten_sichtbar() const { return !w->F4_Fenster1(0)->isHidden(); }
};

TEST_F(VorgaengeRahmen, OeffnetLeerImBearbeitungsmodusMitDemVorgabeSachbearbeiter)
{
    // Has to be set before oeffnen(), because the clerk is expected in the header as soon as the
    // window is open. Filling him in must not count as a change, hence the check of
    // Daten_geaendert below.
    Module1::SB_Vorgabe = QStringLiteral("Meier");
    oeffnen();
    EXPECT_EQ(w->SSTab1()->Tab(), 0);
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Meier"));
    EXPECT_EQ(w->LabelAZ()->text(), QString());
    EXPECT_EQ(w->LabelNr()->text(), QString());
    EXPECT_TRUE(w->Bearbeiten());
    EXPECT_TRUE(bearbeiten_sichtbar());
    EXPECT_TRUE(w->Text1(0)->isEnabled());
    EXPECT_FALSE(w->Text0(2)->isEnabled());
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Vorgaenge::Instanz(), w.get());
}

TEST_F(VorgaengeRahmen, LeerenNachModusUndAntwort)
{
    Module1::SB_Vorgabe = QStringLiteral("Meier");
    oeffnen();
    // Mode 0 asks first: 7 declines and leaves everything, 6 empties the whole header and turns
    // the mode into 2. Mode 1 keeps town and file number but puts the default clerk back, so
    // "Schulz" becomes "Meier". Mode 2 empties the header without a question, the clerk included,
    // even though a default is set. The declined row stands first because it expects one listed
    // tank, and fuellen() adds one per call.
    const struct {
        int16_t modus;
        int antwort;
        bool geleert;
        int16_t modus_danach;
        QString stadt, sb, az;
    } faelle[] = {
        {0, 7, false, 0, "Neustadt", "Schulz", "1234"},
        {0, 6, true, 2, "", "", ""},
        {1, 6, true, 1, "Neustadt", "Meier", "1234"},
        {2, 6, true, 2, "", "", ""},
    };
    for (const auto& f : faelle) {
        fuellen();
        Textfeld::Text_setzen(w->Text0(1), QStringLiteral("Schulz"));
        Vorgaenge::Daten_geaendert = false;
        antworten({f.antwort});
        // Maske_loeschen() writes the resulting mode back into its argument, so it gets a copy
        // that is compared with modus_danach afterwards.
        int16_t modus = f.modus;
        EXPECT_EQ(w->Maske_loeschen(modus), f.geleert);
        EXPECT_EQ(modus, f.modus_danach);
        EXPECT_EQ(text(w->Text0(0)), f.stadt) << f.modus;
        EXPECT_EQ(text(w->Text0(1)), f.sb) << f.modus;
        EXPECT_EQ(w->LabelAZ()->text(), f.az) << f.modus;
        EXPECT_EQ(text(w->Text1(3)).isEmpty(), f.geleert);
        EXPECT_EQ(w->Check2(0)->isChecked(), !f.geleert);
        EXPECT_EQ(w->Combo3(0)->count(), f.geleert ? 0 : 1);
        if (f.geleert) EXPECT_FALSE(Vorgaenge::Daten_geaendert);
        if (f.modus == 0) EXPECT_EQ(gezeigt(), QStringList({"Sollen alle Eingaben der Maske gelöscht werden ?"}));
        else EXPECT_EQ(gezeigt(), QStringList());
        // Modes 1 and 2 ask nothing and leave their queued 6 unused; without this it could answer
        // a question of a later row.
        antworten_.clear();
    }
}

TEST_F(VorgaengeRahmen, BearbeitungsmodusSperrtRahmenUndVerbirgtKnoepfe)
{
    oeffnen();
    w->Maske_bearbeiten(0);
    // The argument is a switch: 0 locks the form, -1 opens it again.
    EXPECT_FALSE(w->Bearbeiten());
    for (QWidget* c : std::initializer_list<QWidget*>{w->Frame1(0), w->Frame8(0), w->Frame2(2), w->Frame3(4), w->Frame7(1), w->Frame8(1),
                                                      w->Text0(0), w->Text0(1)})
        EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
    for (QWidget* c : std::initializer_list<QWidget*>{w->F4_Fenster0(1), w->F4_Fenster2(5), w->F4_Fenster3(15), w->Medium1_neu(5),
                                                      w->Medium2_del(4)})
        EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
    // Lists on the pages themselves stay usable; the separator's medium buttons stay shown.
    for (QWidget* c : std::initializer_list<QWidget*>{w->Combo3(0), w->Combo7(1), w->ComboS(1), w->Pruefung(3)})
        EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
    EXPECT_FALSE(w->Medium2_neu(7)->isHidden());
    w->Maske_bearbeiten(-1);
    EXPECT_TRUE(w->Bearbeiten());
    // Right after opening, this field is disabled although the window is in edit mode. An explicit
    // switch to edit mode enables it, so the two states are not the same.
    EXPECT_TRUE(w->Text0(2)->isEnabled());
    EXPECT_FALSE(w->F4_Fenster3(15)->isHidden());
}

TEST_F(VorgaengeRahmen, F7SchaltetEinDasBildSchaltetUm)
{
    oeffnen();
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    EXPECT_TRUE(w->Bearbeiten());
    // The window opens in edit mode, so the first click on the picture switches it off and the
    // second on again. That F7 gets out of read mode is checked in
    // FunktionstastenErreichenDasFensterAusJedemSteuerelement.
    QTest::mouseClick(w->Image0(5), Qt::LeftButton);
    EXPECT_FALSE(w->Bearbeiten());
    QTest::mouseClick(w->Image0(5), Qt::LeftButton);
    EXPECT_TRUE(w->Bearbeiten());

    // F7 in edit mode replaces nothing: the change mark and the typed text stay.
    tippen(w->Text1(4), QStringLiteral("Eva"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    QTest::keyClick(w->Text1(4), Qt::Key_F7);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    EXPECT_EQ(text(w->Text1(4)), QStringLiteral("Eva"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(VorgaengeRahmen, AenderungenDurchProgrammUndNutzerMarkieren)
{
    oeffnen();
    const struct {
        std::function<void()> aendern;
        bool markiert;
        const char* was;
    } faelle[] = {
        {[this] { w->Check4(1)->setChecked(true); }, true, "filling-station box set by the program"},
        {[this] { w->Check8(5)->setChecked(true); }, true, "JGS box"},
        {[this] { w->Option3(5)->setChecked(true); }, true, "tank option set by the program"},
        {[this] { w->Option6(1)->setChecked(true); }, true, "pipeline option"},
        {[this] { w->Check3(1)->setChecked(true); }, true, "tank box"},
        {[this] { w->Check2(0)->setChecked(true); }, true, "site box"},
        {[this] { w->Option7(0)->setChecked(true); }, true, "separator option"},
        {[this] { Textfeld::Text_setzen(w->Text2(7), QStringLiteral("12/3")); }, true, "site field set by the program"},
        // With no case loaded the header is a search criterion, no typing to be stored.
        {[this] { Textfeld::Text_setzen(w->Text0(2), QStringLiteral("Amt")); }, false, "header field of the empty window"},
        {[this] { Textfeld::Text_setzen(w->Text5(20), QStringLiteral("Notiz")); }, true, "installation remark"},
    };
    for (const auto& f : faelle) {
        // The rows share one window, and the mark stays set once a change has been seen. Resetting
        // it per row ties the result to that row's change alone. A box or option must also be
        // unset beforehand, since setting it to the value it already has signals nothing.
        Vorgaenge::Daten_geaendert = false;
        f.aendern();
        EXPECT_EQ(Vorgaenge::Daten_geaendert, f.markiert) << f.was;
    }
}

TEST_F(VorgaengeRahmen, ReiterwechselFragtEinmalNachDerVerlassenenSeite)
{
    oeffnen();
    // Declined: the clicked page shows.
    tippen(w->Text1(3), QStringLiteral("Müller"));
    antworten({7});
    // A real click on the tab row, while the later steps use Tab_setzen(); the question has to
    // come on both ways.
    QTest::mouseClick(w->SSTab1()->leiste(), Qt::LeftButton, {}, w->SSTab1()->leiste()->tabRect(3).center());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Vorgänge Betreiber speichern"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(w->SSTab1()->Tab(), 3);
    // The page shown replaces nothing: the typing left on the other page stays marked.
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    meldungen.clear();

    // No change: no question.
    w->SSTab1()->Tab_setzen(1);
    // Daten_geaendert is still set from the operator page, yet leaving page 3 asks nothing. The
    // mark alone does not bring up the question, and typing already declined for saving is not
    // asked about again on this switch.
    EXPECT_TRUE(meldungen.empty());

    // Saving asked for and failing (no town in the header): the page stays, with its changes.
    tippen(w->Text2(1), QStringLiteral("Hauptstraße"));
    antworten({6});
    w->SSTab1()->Tab_setzen(5);
    // The question names the page being left, here the site page instead of the operator page. The
    // 6 starts the save, which stops at the empty file number, and its refusal is the second
    // message.
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Standort - Daten gespeichert werden ?", "Eingabe für Feld Aktenzeichen erforderlich !"}));
    EXPECT_EQ(w->SSTab1()->Tab(), 1);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

TEST_F(VorgaengeRahmen, TasteAufDerReiterleisteSpeichertSofort)
{
    oeffnen();
    tippen(w->Text1(3), QStringLiteral("Müller"));
    w->SSTab1()->leiste()->setFocus();
    QTest::keyClick(w->SSTab1()->leiste(), Qt::Key_A);
    // No question: the save itself runs (and stops at the missing file number).
    EXPECT_EQ(gezeigt(), QStringList({"Eingabe für Feld Aktenzeichen erforderlich !"}));

    // Outside edit mode the save refuses with its message.
    w->Maske_bearbeiten(0);
    // The mark is set by hand so that a change is waiting when the key arrives; the refusal then
    // comes from read mode and not from having nothing to save.
    Vorgaenge::Daten_geaendert = true;
    QTest::keyClick(w->SSTab1()->leiste(), Qt::Key_A);
    EXPECT_EQ(gezeigt(), QStringList({"Bitte erst die Maske zum bearbeiten auswählen !"}));
}

TEST_F(VorgaengeRahmen, FunktionstastenErreichenDasFensterAusJedemSteuerelement)
{
    oeffnen();
    w->Maske_bearbeiten(0);
    w->SSTab1()->Tab_setzen(2);
    // From a list, a check box, an option, a button and the tab row, F7 switches edit mode on.
    for (QWidget* quelle : std::initializer_list<QWidget*>{w->Combo3(0), w->ComboS(1), w->Check3(2), w->Option3(4), w->Pruefung(3),
                                                           w->SSTab1()->leiste()}) {
        // The F7 of the previous pass has switched edit mode on, so read mode is restored before
        // the next control is tried.
        w->Maske_bearbeiten(0);
        quelle->setFocus();
        QTest::keyClick(quelle, Qt::Key_F7);
        EXPECT_TRUE(w->Bearbeiten()) << quelle->objectName().toStdString();
        // The focus step puts the page's number list current.
        EXPECT_EQ(QApplication::focusWidget(), w->Combo3(0)) << quelle->objectName().toStdString();
    }
    // Each key acts once, wherever it was pressed.
    for (QWidget* quelle : std::initializer_list<QWidget*>{w->SSTab1()->leiste(), w->Check3(2), w->Text3(1), w->Combo3(0)}) {
        // Declining keeps the form as it is for the next control. Comparing the whole message list
        // shows that the key is not handled twice, once by the control and again by the window.
        antworten({7});
        quelle->setFocus();
        QTest::keyClick(quelle, Qt::Key_F11);
        EXPECT_EQ(gezeigt(), QStringList({"Sollen alle Eingaben der Maske gelöscht werden ?"})) << quelle->objectName().toStdString();
    }
    // With Shift a key starts no command but still moves the focus.
    w->Combo3(1)->setFocus();
    QTest::keyClick(w->Combo3(1), Qt::Key_F5, Qt::ShiftModifier);
    // Shift+F5 must not load a list window, so no Fenster4 instance may exist.
    EXPECT_EQ(Fenster4::geladen(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), w->Combo3(0));
    // Esc hides the calendar.
    w->MonthView1()->show();
    QTest::keyClick(w->Text3(0), Qt::Key_Escape);
    EXPECT_TRUE(w->MonthView1()->isHidden());
    // F1 opens help at the case window's topic.
    QTest::keyClick(w->Text3(1), Qt::Key_F1);
    EXPECT_EQ(Module1::Hilfe_Kontext, 21);
    // Closes the windows opened along the way, such as the help, so that they do not stay open
    // into later tests. The case window and the fixture's own window are spared.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != w.get() && top != fenster.get() && top->isVisible()) top->close();
}

TEST_F(VorgaengeRahmen, F8UndDasSpeichernBild)
{
    oeffnen();
    w->Maske_bearbeiten(0);
    // In read mode the key does nothing and stays silent, while the picture for the same command
    // refuses with a message.
    QTest::keyClick(w->Text0(0), Qt::Key_F8);
    EXPECT_TRUE(meldungen.empty());
    QTest::mouseClick(w->Image0(4), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst die Maske zum bearbeiten auswählen !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Vorgang speichern"));
    EXPECT_EQ(meldungen[0].stil, 32);
}

TEST_F(VorgaengeRahmen, SpeichernAufAnlagenseiteOhneAnlage)
{
    oeffnen();
    fuellen();
    Textfeld::Text_setzen(w->Text0(1), QStringLiteral("Meier"));
    // Indexed by tab - 2: page 2 expects the first text, page 7 the sixth.
    const char* texte[6] = {"Bitte erst eine Behälter-Nr eingeben !",          "Bitte erst eine Abfüllplätze-Nr eingeben !",
                            "Bitte erst eine HBV-Anlagen-Nr eingeben !",       "Bitte erst eine Rohrleitung-Anlagen-Nr eingeben !",
                            "Bitte erst eine Abscheider-Anlagen-Nr eingeben !", "Bitte erst eine JGSAnlagen-Nr eingeben !"};
    // fuellen() has listed tank "1"; page 2 must be without a number for its message to appear.
    w->Combo3(0)->clear();
    for (int tab = 2; tab <= 7; ++tab) {
        // Clears the mark left by fuellen(), so that switching the page brings no save question
        // and the save's refusal is the one message counted.
        Vorgaenge::Daten_geaendert = false;
        w->SSTab1()->Tab_setzen(tab);
        // The number list of a page belongs to the group one above the page number: Combo(3, 0) on
        // page 2, Combo(8, 0) on page 7.
        QTest::keyClick(w->Combo(tab + 1, 0), Qt::Key_F8);
        ASSERT_EQ(meldungen.size(), 1u) << tab;
        EXPECT_EQ(meldungen[0].text, QString::fromUtf8(texte[tab - 2]));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Vorgang speichern"));
        EXPECT_EQ(meldungen[0].stil, 16);
        meldungen.clear();
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList({"0"}));
}

TEST_F(VorgaengeRahmen, NeuLeertSeitenUndNummerUndBehaeltDenKopf)
{
    oeffnen();
    for (bool bild : {false, true}) {
        fuellen();
        // With the mark left by fuellen() the command would ask about saving first. Read mode is
        // set next so that the later check shows the command itself switching edit mode on.
        Vorgaenge::Daten_geaendert = false;
        w->Maske_bearbeiten(0);
        if (bild) QTest::mouseClick(w->Image0(6), Qt::LeftButton);
        else QTest::keyClick(w->Combo3(0), Qt::Key_F6);
        EXPECT_TRUE(w->Bearbeiten());
        EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neustadt"));
        EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Umweltamt"));
        EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
        // The file number stays but the case number goes: a new case gets its number only when it
        // is saved.
        EXPECT_EQ(w->LabelNr()->text(), QString());
        EXPECT_EQ(text(w->Text1(3)), QString());
        if (bild) EXPECT_EQ(QApplication::focusWidget(), w->Text0(0));
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(VorgaengeRahmen, F11AbgebrochenLeertNichtsUndSchaltetDochEin)
{
    oeffnen();
    fuellen();
    Vorgaenge::Daten_geaendert = false;
    w->Maske_bearbeiten(0);
    antworten({7});
    QTest::keyClick(w->Combo3(0), Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen alle Eingaben der Maske gelöscht werden ?"}));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller"));
    EXPECT_TRUE(w->Bearbeiten());
    QTest::mouseClick(w->Image0(8), Qt::LeftButton);
    EXPECT_EQ(text(w->Text1(3)), QString());
    EXPECT_EQ(w->LabelAZ()->text(), QString());
}

TEST_F(VorgaengeRahmen, NurLesenderNutzerKommtAufKeinemWegZumSchreiben)
{
    // Set before opening, because the window must already come up in read mode.
    Module1::Nur_Lesen = 1;
    oeffnen();
    EXPECT_FALSE(w->Bearbeiten());
    EXPECT_TRUE(meldungen.empty());
    const struct {
        std::function<void()> tun;
        const char* was;
    } wege[] = {
        {[this] { QTest::keyClick(w->Combo3(0), Qt::Key_F7); }, "F7"},
        {[this] { QTest::mouseClick(w->Image0(5), Qt::LeftButton); }, "edit picture"},
        {[this] { QTest::keyClick(w->Combo3(0), Qt::Key_F6); }, "F6"},
        {[this] { QTest::mouseClick(w->Image0(6), Qt::LeftButton); }, "new picture"},
        {[this] { QTest::keyClick(w->Combo3(0), Qt::Key_F9); }, "F9"},
        {[this] { QTest::mouseClick(w->Image0(3), Qt::LeftButton); }, "delete picture"},
        {[this] { QTest::mouseClick(w->Image0(4), Qt::LeftButton); }, "save picture"},
    };
    for (const auto& weg : wege) {
        weg.tun();
        ASSERT_EQ(meldungen.size(), 1u) << weg.was;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !")) << weg.was;
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("kein Schreibzugriff")) << weg.was;
        EXPECT_FALSE(w->Bearbeiten()) << weg.was;
        meldungen.clear();
    }
    // Emptying asks no write check but leaves the user in read mode.
    antworten({6});
    QTest::keyClick(w->Combo3(0), Qt::Key_F11);
    EXPECT_FALSE(w->Bearbeiten());
    // Whatever the state, a save writes nothing.
    w->Maske_bearbeiten(-1);
    // The direct call is refused as well, so the lock sits in Maske_bearbeiten() itself and not
    // just in the keys and pictures that lead to it.
    EXPECT_FALSE(w->Bearbeiten());
}

TEST_F(VorgaengeRahmen, UebergabeAnDieDruckvorschau)
{
    Module1::Format_Nr = QStringLiteral("000000");
    oeffnen();
    fuellen();
    Textfeld::Text_setzen(w->Text0(1), QStringLiteral("Meier"));
    QTest::keyClick(w->Combo3(0), Qt::Key_F10);
    EXPECT_EQ(Vorgaenge::Vorgang_AZ, QStringLiteral("1234"));
    EXPECT_EQ(Vorgaenge::Vorgang_Nr, 7);
    // Format_Nr with its six zeros pads the 7 to "000007", while Vorgang_Nr keeps the plain
    // number. Vorgang_AZ is taken as the header shows it, "1234", not as the eight-digit key of
    // the tables.
    EXPECT_EQ(Vorgaenge::Vorgang_Nr_Anzeige, QStringLiteral("000007"));
    EXPECT_EQ(Vorgaenge::Vorgang_Amt, QStringLiteral("Umweltamt"));
    EXPECT_EQ(Vorgaenge::Vorgang_SB, QStringLiteral("Meier"));
}

TEST_F(VorgaengeRahmen, SchliessenFragtUndBleibtNurNachGescheitertemSpeichern)
{
    oeffnen();
    tippen(w->Text1(3), QStringLiteral("Müller"));
    antworten({6});
    // The save fails (no town): the window stays open with the changes.
    EXPECT_FALSE(w->close());
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Betreiber - Daten gespeichert werden ?", "Eingabe für Feld Aktenzeichen erforderlich !"}));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller"));
    // Declined: it closes.
    antworten({7});
    EXPECT_TRUE(w->close());
}

TEST_F(VorgaengeRahmen, SpeicherfrageOhneAntwortFuehrtZurueckZumFormular)
{
    // The real message window, answered by Esc or by its close box.
    Module1::Antworter_setzen({});
    oeffnen();
    const std::function<void(frmDialog*)> wege[] = {
        [](frmDialog* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](frmDialog* d) { d->close(); },
    };
    for (const auto& weg : wege) {
        // Attempt 0 leaves by a click on another tab, attempt 1 by closing the window; both run
        // for either way of dismissing the question.
        for (int versuch = 0; versuch < 2; ++versuch) {
            tippen(w->Text1(3), QStringLiteral("Müller"));
            ASSERT_TRUE(Vorgaenge::Daten_geaendert);
            bool gefragt = false;
            // The message window blocks the call that opens it, so its dismissal is scheduled
            // beforehand and runs inside the dialog's event loop. Without it the test would hang
            // there. gefragt records that a dialog was really found.
            QTimer::singleShot(0, [&] {
                if (frmDialog* d = frmDialog::offen()) {
                    gefragt = true;
                    weg(d);
                }
            });
            if (versuch == 0) {
                QTest::mouseClick(w->SSTab1()->leiste(), Qt::LeftButton, {}, w->SSTab1()->leiste()->tabRect(3).center());
                EXPECT_EQ(w->SSTab1()->Tab(), 0);
            } else {
                EXPECT_FALSE(w->close());
                EXPECT_TRUE(w->isVisible());
            }
            // The timer's lambda refers to locals of this pass. If no dialog came up, it is still
            // pending and has to run here, before those locals go out of scope.
            QApplication::processEvents();
            EXPECT_TRUE(gefragt);
            EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller"));
            EXPECT_TRUE(Vorgaenge::Daten_geaendert);
            EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList{"0"});
        }
    }
}

TEST_F(VorgaengeRahmen, DruckbildOeffnetDieDruckvorschauAufDemBlattDerSeite)
{
    // The register shows windows as the main window does, one instance each.
    QPointer<QWidget> offen;
    Fensterregister::Zeigen = [&offen](const QString& name) -> QWidget* {
        // The QPointer turns null when the window is deleted, so a new one is built only if none
        // exists. The lambda holds it by reference, which is why Zeigen is reset before the test
        // ends.
        if (!offen) offen = Fensterregister::Fabrik_zu(name)(nullptr);
        offen->show();
        return offen;
    };
    oeffnen();
    Fensterregister::Hauptfenster = w.get();
    w->LabelAZ()->setText(QStringLiteral("1234"));
    w->LabelNr()->setText(QStringLiteral("7"));
    w->SSTab1()->Tab_setzen(3);
    QTest::mouseClick(w->Image0(2), Qt::LeftButton);
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Grid1().titel, QStringLiteral("Abfüllplätze"));
    EXPECT_EQ(Schluessel::Druckbild_Name, QStringLiteral("Abfüllplätze"));
    EXPECT_TRUE(meldungen.empty());
    // The factory was given no parent, so nothing else deletes the preview; the test does it
    // before taking the hooks away.
    delete p;
    Fensterregister::Zeigen = {};
    Fensterregister::Hauptfenster = nullptr;
}

} // namespace
