// Header, operator and site fields while the user works in them: type-ahead, selection
// lists by button and key, and the checks on leaving a field.
#include "Vorgaenge_Test.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

class VorgaengeFelder : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        stadt(QStringLiteral("00056789"), QStringLiteral("Übersee"));
        strasse(QStringLiteral("Hauptstraße"), QStringLiteral("12345"), QStringLiteral("Neustadt"));
        strasse(QStringLiteral("Hafenweg"), QStringLiteral("12399"), QStringLiteral("Übersee"));
        strasse(QStringLiteral("Hauptallee"), QStringLiteral("12399"), QStringLiteral("Übersee"));
        Module1::Auto_Texteingabe = 1;
    }
    static QString markiert(QWidget* f) { return static_cast<QLineEdit*>(f)->selectedText(); }
};

TEST_F(VorgaengeFelder, KopfstadtErgaenztUndSetztDasAktenzeichen)
{
    oeffnen();
    w->LabelNr()->setText(QStringLiteral("7"));
    tippen(w->Text0(0), QStringLiteral("neu"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neustadt"));
    EXPECT_EQ(markiert(w->Text0(0)), QStringLiteral("stadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("7"));
    // Umlauts match without regard to case.
    tippen(w->Text0(0), QStringLiteral("üb"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Übersee"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("56789"));
    // No such town: the typed text stays, the file number goes.
    tippen(w->Text0(0), QStringLiteral("Xy"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Xy"));
    EXPECT_EQ(w->LabelAZ()->text(), QString());
    // An emptied town empties both parts of the key.
    w->LabelAZ()->setText(QStringLiteral("1234"));
    tippen(w->Text0(0), QString());
    EXPECT_EQ(w->LabelAZ()->text(), QString());
    EXPECT_EQ(w->LabelNr()->text(), QString());
    // A header change marks nothing.
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

TEST_F(VorgaengeFelder, OhneAutoTexteingabeErgaenztNurDerKopfMitSachbearbeiter)
{
    Module1::Auto_Texteingabe = 0;
    oeffnen();
    tippen(w->Text0(1), QString());
    tippen(w->Text0(0), QStringLiteral("Neu"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neu"));
    tippen(w->Text0(1), QStringLiteral("Meier"));
    tippen(w->Text0(0), QStringLiteral("Neu"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neustadt"));
    tippen(w->Text1(5), QStringLiteral("123"));
    EXPECT_EQ(text(w->Text1(5)), QStringLiteral("123"));
    EXPECT_EQ(text(w->Text1(6)), QString());
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

TEST_F(VorgaengeFelder, BetreiberUndStandortErgaenzenAusDenStrassen)
{
    oeffnen();
    const struct {
        int seite, index;
        QString getippt, ergebnis;
        int anderes_feld;
        QString anderes;
    } faelle[] = {
        {1, 5, "123", "12345", 6, "Neustadt"},       // post code: the first, with its town
        {1, 5, "12399", "12399", 6, "Übersee"},      // a whole post code is found exactly
        {1, 7, "ha", "Hafenweg", -1, ""},            // street of the operator's town (Übersee)
        {2, 0, "neu", "Neustadt", -1, ""},
        {2, 1, "haupt", "Hauptstraße", -1, ""},      // street of the site town (Neustadt)
        {1, 6, "xyz", "xyz", -1, ""},                // nothing found: as typed
    };
    for (const auto& f : faelle) {
        w->SSTab1()->Tab_setzen(f.seite - 1);
        tippen(w->feld(f.seite, f.index), f.getippt);
        EXPECT_EQ(text(w->feld(f.seite, f.index)).trimmed(), f.ergebnis) << f.getippt.toStdString();
        if (f.anderes_feld >= 0) EXPECT_EQ(text(w->feld(f.seite, f.anderes_feld)), f.anderes);
        Vorgaenge::Daten_geaendert = false;
    }
    EXPECT_TRUE(meldungen.empty());
}

// A completed name is a prefix of a longer one the clerk goes on typing: the blank after it
// stays, key by key, in the header, on the operator and site pages and on an installation page.
TEST_F(VorgaengeFelder, ErgaenzungBehaeltDasLeerzeichenDanach)
{
    oeffnen();
    const struct {
        int seite, index;
        QString getippt;
    } faelle[] = {
        {0, 0, "Neustadt Ost"},
        {2, 0, "Neustadt Ost"},
        {2, 1, "Hauptstraße Nord"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt.toStdString());
        if (f.seite > 0) w->SSTab1()->Tab_setzen(f.seite - 1);
        QWidget* feld = f.seite == 0 ? w->Text0(f.index) : w->feld(f.seite, f.index);
        tippen(feld, QString());
        tasten(feld, f.getippt);
        EXPECT_EQ(text(feld), f.getippt);
    }
}

TEST_F(VorgaengeFelder, WasDasProgrammSchreibtErgaenztNicht)
{
    // Stored values that begin catalogue entries are shown as stored, not completed.
    betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
        s.Stadt = QStringLiteral("Neu");
        s.LagerOrt = QStringLiteral("Über");
        s.LagerStr = QStringLiteral("Ha");
    });
    oeffnen();
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    EXPECT_EQ(text(w->Text1(6)), QStringLiteral("Neu"));
    EXPECT_EQ(text(w->Text2(0)), QStringLiteral("Über"));
    EXPECT_EQ(text(w->Text2(1)), QStringLiteral("Ha"));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    // The same text typed is completed.
    tippen(w->Text1(6), QStringLiteral("Neu"));
    EXPECT_EQ(text(w->Text1(6)).trimmed(), QStringLiteral("Neustadt"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

// With type-ahead on, the operator's remark is edited where it is clicked, as every remark.
TEST_F(VorgaengeFelder, BemerkungWirdDortBearbeitetWoSieGeklicktWird)
{
    betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
        s.LagerOrt = QStringLiteral("Neustadt");
        s.Bemerkung = QStringLiteral("Zeile eins");
    });
    oeffnen();
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    Tastatur::Taste(Qt::Key_F7);
    auto* bemerkung = qobject_cast<QPlainTextEdit*>(w->Text1(15));
    ASSERT_NE(bemerkung, nullptr);
    const QPoint anfang = bemerkung->cursorRect(QTextCursor(bemerkung->document())).center();
    QTest::mouseClick(bemerkung->viewport(), Qt::LeftButton, {}, anfang);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), bemerkung);
    Tastatur::Tippen(QStringLiteral("XY"));
    EXPECT_EQ(text(bemerkung), QStringLiteral("XYZeile eins"));
    EXPECT_EQ(bemerkung->textCursor().position(), 2);
    EXPECT_FALSE(bemerkung->textCursor().hasSelection());
    // In the middle, too, and it is stored as shown.
    QTextCursor c = bemerkung->textCursor();
    c.setPosition(7);
    bemerkung->setTextCursor(c);
    Tastatur::Tippen(QStringLiteral("ab"));
    EXPECT_EQ(text(bemerkung), QStringLiteral("XYZeileab eins"));
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(werte(QStringLiteral("SELECT Bemerkung FROM Betriebsdaten")), QStringList{QStringLiteral("XYZeileab eins")});
    // A one-line field with a look-up still completes.
    tippen(w->Text1(6), QStringLiteral("Neu"));
    EXPECT_EQ(text(w->Text1(6)), QStringLiteral("Neustadt"));
}

TEST_F(VorgaengeFelder, AuswahllistenPerKnopfUndTaste)
{
    oeffnen();
    // F4 in the post-code field opens the towns; the pick goes into the town field.
    QString titel;
    {
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Übersee")); });
        QTest::keyClick(w->Text1(5), Qt::Key_F4);
        titel = lauf.titel;
    }
    EXPECT_EQ(titel, QStringLiteral("Städte"));
    EXPECT_EQ(text(w->Text1(6)), QStringLiteral("Übersee"));
    // The button beside the street opens the streets of that town.
    {
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Hauptallee")); });
        QTest::mouseClick(w->F4_Fenster1(4), Qt::LeftButton);
    }
    EXPECT_EQ(text(w->Text1(7)), QStringLiteral("Hauptallee"));
    EXPECT_EQ(text(w->Text1(5)), QStringLiteral("12399"));
    // F4 in the street field opens nothing.
    {
        Im_Fenster lauf([](Fenster4*) {});
        QTest::keyClick(w->Text1(7), Qt::Key_F4);
        QApplication::processEvents();
        EXPECT_FALSE(lauf.gezeigt);
    }

    // The header's town key keeps the case's other fields; its button begins a new case.
    Textfeld::Text_setzen(w->Text1(3), QStringLiteral("Müller"));
    Vorgaenge::Daten_geaendert = false;
    w->LabelNr()->setText(QStringLiteral("4"));
    {
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Neustadt")); });
        QTest::keyClick(w->Text0(0), Qt::Key_F4);
    }
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neustadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("4"));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Müller"));
    // With no case loaded, the town picked into the header is a criterion, not typing to be
    // stored: the button asks nothing.
    meldungen.clear();
    {
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Übersee")); });
        QTest::mouseClick(w->F4_Fenster0(0), Qt::LeftButton);
    }
    EXPECT_EQ(gezeigt(), QStringList());
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Übersee"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("56789"));
    EXPECT_EQ(w->LabelNr()->text(), QString());
    EXPECT_EQ(text(w->Text1(3)), QString());
}

TEST_F(VorgaengeFelder, AbgebrochenerGemarkungslisteBleibtDasFeld)
{
    betreiber(QStringLiteral("00001234"), 1, QStringLiteral("A"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
        s.LagerOrt = QStringLiteral("Neustadt");
        s.Gemarkung = QStringLiteral("Flurheim");
    });
    oeffnen();
    w->SSTab1()->Tab_setzen(1);
    tippen(w->Text2(5), QStringLiteral("Eigenes"));
    {
        Im_Fenster lauf([](Fenster4* f) { QTest::mouseClick(f->Command2(), Qt::LeftButton); });
        QTest::mouseClick(w->F4_Fenster2(2), Qt::LeftButton);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text2(5)), QStringLiteral("Eigenes"));
    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 2, QStringLiteral("Flurheim")); });
        QTest::keyClick(w->Text2(5), Qt::Key_F4);
    }
    EXPECT_EQ(text(w->Text2(5)), QStringLiteral("Flurheim"));
    // The field the window gives the focus back to.
    EXPECT_EQ(w->focusWidget(), w->Text2(5));
}

TEST_F(VorgaengeFelder, VerlassenPrueftKoordinatenUndSpringtZurueck)
{
    // The captions follow the chosen map system (a built-in one of the first start), the
    // length check the reference system.
    Module1::Bezugssystem = 2;
    Module1::GIS_System = 2;
    oeffnen();
    w->SSTab1()->Tab_setzen(1);
    const struct {
        int feld;
        QString wert, meldung;
    } faelle[] = {
        {3, "3456789", "Bitte einen 6 stelligen East Zone 32: eingeben !"},
        {3, "345678", ""},
        {4, "567890", "Bitte einen 7 stelligen North: eingeben !"},   // north wants seven whatever the system
        {4, "5678901", ""},
        {4, "0", ""},
    };
    for (const auto& f : faelle) {
        tippen(w->Text2(f.feld), f.wert);
        QTest::keyClick(w->Text2(f.feld), Qt::Key_Tab);
        EXPECT_EQ(gezeigt(), f.meldung.isEmpty() ? QStringList() : QStringList({f.meldung})) << f.wert.toStdString();
        // The text stays, the focus has moved on.
        EXPECT_EQ(text(w->Text2(f.feld)), f.wert);
        EXPECT_NE(QApplication::focusWidget(), w->Text2(f.feld));
    }
    // The last fields of the pages send the focus back to their first; on the site page the
    // protection zone leads on to the responsibility and the two area boxes first.
    tippen(w->Text2(9), QStringLiteral("III"));
    QTest::keyClick(w->Text2(9), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->Text2(10));
    w->Check2(1)->setFocus();
    QTest::keyClick(w->Check2(1), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->Text2(0));
    w->SSTab1()->Tab_setzen(0);
    w->Text1(15)->setFocus();
    QTest::keyClick(w->Text1(15), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->Text1(0));
}

TEST_F(VorgaengeFelder, FokusGehtWeiterAuchWennDieMeldungEinFensterZeigt)
{
    oeffnen();
    w->SSTab1()->Tab_setzen(1);
    // The message is a real modal window here, closed by its own timer.
    QStringList texte;
    Module1::Antworter_setzen([&](const QString& t, int16_t, const QString&, QString&) -> int16_t {
        texte << t;
        QDialog d(w.get());
        QTimer::singleShot(10, &d, &QDialog::accept);
        d.exec();
        return 6;
    });
    tippen(w->Text2(4), QStringLiteral("12"));
    QTest::keyClick(w->Text2(4), Qt::Key_Tab);
    EXPECT_EQ(texte, QStringList({"Bitte einen 7 stelligen Hochwert: eingeben !"}));
    // The field the window gives the focus back to is the next one, not the field left.
    EXPECT_EQ(w->focusWidget(), w->Text2(5));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(QApplication::focusWidget(), w->Text2(5));
    EXPECT_EQ(texte.size(), 1);
    EXPECT_EQ(text(w->Text2(4)), QStringLiteral("12"));
}

TEST_F(VorgaengeFelder, LetztesFeldSpringtNurBeimVerlassenPerTastatur)
{
    oeffnen();
    // A click into another field puts the focus there.
    struct Fall {
        int seite;
        QWidget* letztes;
        QWidget* geklickt;
    };
    for (const Fall& f : {Fall{0, w->Text1(15), w->Text1(3)}, Fall{1, w->Text2(9), w->Text2(5)}}) {
        w->SSTab1()->Tab_setzen(f.seite);
        f.letztes->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), f.letztes);
        QTest::mouseClick(f.geklickt, Qt::LeftButton, {}, QPoint(5, f.geklickt->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.geklickt) << f.seite;
        tasten(QApplication::focusWidget(), QStringLiteral("x"));
        EXPECT_EQ(text(f.geklickt), QStringLiteral("x"));
    }
}

} // namespace
