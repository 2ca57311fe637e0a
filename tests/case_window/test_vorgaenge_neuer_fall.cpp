// A new case after F6 is filed under the town the clerk chooses in the header, however it is
// chosen, with or without a default clerk; a town the catalogue does not hold is refused by
// name. A field the program gives the focus has its text selected, also where a question
// stood over the window in between.
#include "Vorgaenge_Test.h"

#include <QDialog>

namespace {

// How the clerk chooses the town after F6.
enum class Wahl { Getippt_Tab, Liste, Ganz_Klick, Nach_SB, Unbekannt };

struct Fall {
    bool bild;     // the toolbar's "F6 - Neu" rather than the key
    Wahl wahl;
    bool vorgabe;  // a default clerk in the options
};

std::string benennen(const Fall& f)
{
    static const char* const wahlen[] = {"getippt_Tab", "Liste", "ganz_Klick", "nach_SB", "unbekannt"};
    return std::string(f.bild ? "Bild" : "Taste") + "_" + wahlen[static_cast<int>(f.wahl)] + (f.vorgabe ? "_mit_SB" : "_ohne_SB");
}

void PrintTo(const Fall& f, std::ostream* os) { *os << benennen(f); }

class NeuerFall : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        stadt(QStringLiteral("00005678"), QStringLiteral("Altstadt"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"), [](Betriebsdaten::Satz_Betriebsdaten& s) { s.LagerOrt = QStringLiteral("Neustadt"); });
        Module1::Auto_Texteingabe = 0;
        meldungen.clear();
    }
    void TearDown() override
    {
        Module1::SB_Vorgabe = QString();
        VorgaengeTest::TearDown();
    }

    // A left click into a field, as the clerk's mouse gives it.
    static void klicken(QWidget* feld)
    {
        QTest::mouseClick(feld, Qt::LeftButton, {}, feld->rect().center());
        QApplication::processEvents();
    }
    static QString markiert(QWidget* f) { return static_cast<QLineEdit*>(f)->selectedText(); }

    // The messages are real modal windows here, closed by their own timer with the scripted
    // answer: the keyboard leaves the case window while a question stands, as on a desktop.
    void echte_meldungen()
    {
        Module1::Antworter_setzen([this](const QString& t, int16_t stil, const QString& titel, QString&) -> int16_t {
            meldungen.push_back({t, titel, stil});
            QDialog d(w.get());
            QTimer::singleShot(10, &d, &QDialog::accept);
            d.exec();
            if (antworten_.empty()) return 6;
            const int a = antworten_.front();
            antworten_.pop_front();
            return static_cast<int16_t>(a);
        });
    }
    // The window active again once the message over it has closed, as the desktop gives it back.
    void wieder_aktiv()
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        QApplication::processEvents();
    }
};

class NeuerFallTabelle : public NeuerFall, public testing::WithParamInterface<Fall> {};

TEST_P(NeuerFallTabelle, GespeichertUnterDerGewaehltenStadtOderAbgelehnt)
{
    const Fall f = GetParam();
    Module1::SB_Vorgabe = f.vorgabe ? QStringLiteral("Meier") : QString();
    oeffnen();
    ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
    w->Maske_bearbeiten(0);
    ASSERT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));

    if (f.bild) {
        QTest::mouseClick(w->Image0(6), Qt::LeftButton);
        QApplication::processEvents();
        // The picture puts the clerk into the town field, its text selected.
        ASSERT_EQ(QApplication::focusWidget(), w->Text0(0));
        EXPECT_EQ(markiert(w->Text0(0)), text(w->Text0(0)));
    } else {
        Tastatur::Taste(Qt::Key_F6);
    }
    ASSERT_TRUE(w->Bearbeiten());
    EXPECT_EQ(w->LabelNr()->text(), QString());
    EXPECT_EQ(text(w->Text0(1)), f.vorgabe ? QStringLiteral("Meier") : QString());

    // Into the town field by the picture's focus or a click: either selects what it shows.
    const auto in_die_stadt = [&] {
        if (QApplication::focusWidget() != w->Text0(0)) klicken(w->Text0(0));
        ASSERT_EQ(QApplication::focusWidget(), w->Text0(0));
    };
    switch (f.wahl) {
    case Wahl::Getippt_Tab:
        in_die_stadt();
        Tastatur::Tippen(QStringLiteral("Altstadt"));
        Tastatur::Taste(Qt::Key_Tab);
        break;
    case Wahl::Liste: {
        in_die_stadt();
        Im_Fenster liste([](Fenster4* l) { zeile_nehmen(l, 1, QStringLiteral("Altstadt")); });
        Tastatur::Taste(Qt::Key_F4);
        EXPECT_TRUE(liste.gezeigt);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        break;
    }
    case Wahl::Ganz_Klick:
        in_die_stadt();
        Tastatur::Tippen(QStringLiteral("ALTSTADT"));
        klicken(w->Text1(4));
        break;
    case Wahl::Nach_SB:
        klicken(w->Text0(1));
        Tastatur::Tippen(QStringLiteral("Meier"));
        Tastatur::Taste(Qt::Key_Tab);
        klicken(w->Text0(0));
        // A clerk is shown: the town completes from its beginning.
        Tastatur::Tippen(QStringLiteral("Alt"));
        Tastatur::Taste(Qt::Key_Tab);
        break;
    case Wahl::Unbekannt:
        in_die_stadt();
        Tastatur::Tippen(QStringLiteral("Altdorf"));
        Tastatur::Taste(Qt::Key_Tab);
        break;
    }
    if (HasFatalFailure()) return;
    const bool bekannt = f.wahl != Wahl::Unbekannt;
    if (f.wahl != Wahl::Ganz_Klick) EXPECT_EQ(text(w->Text0(0)), bekannt ? QStringLiteral("Altstadt") : QStringLiteral("Altdorf"));
    // The header shows the file number the save will use: the chosen town's, or none.
    EXPECT_EQ(w->LabelAZ()->text(), bekannt ? QStringLiteral("5678") : QString());

    if (text(w->Text0(1)).isEmpty()) {
        klicken(w->Text0(1));
        Tastatur::Tippen(QStringLiteral("Meier"));
        Tastatur::Taste(Qt::Key_Tab);
    }
    klicken(w->Text1(3));
    Tastatur::Tippen(QStringLiteral("Delta"));
    meldungen.clear();
    // The site town is blank: its question takes the operator's address ("Ja").
    Tastatur::Taste(Qt::Key_F8);
    const QStringList gesehen = gezeigt();
    if (bekannt) {
        EXPECT_TRUE(gesehen.contains(QStringLiteral("Der Betreiber Delta wurde unter dem Aktenzeichen 5678/2 neu angelegt !"))) << gesehen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Name FROM Betriebsdaten ORDER BY AZ")),
                  QStringList({"00001234|1|Alpha", "00005678|2|Delta"}));
        EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("5678"));
        EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
        EXPECT_EQ(text(w->Text0(0)).trimmed().toUpper(), QStringLiteral("ALTSTADT"));
        return;
    }
    EXPECT_EQ(gesehen, QStringList({"Die Stadt Altdorf ist unbekannt: bitte eine Stadt aus dem Städte-Katalog wählen !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Name FROM Betriebsdaten")), QStringList({"00001234|1|Alpha"}));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    // The refused town has the focus, its text selected: the next town typed replaces it.
    ASSERT_EQ(QApplication::focusWidget(), w->Text0(0));
    EXPECT_EQ(markiert(w->Text0(0)), QStringLiteral("Altdorf"));
    Tastatur::Tippen(QStringLiteral("Neustadt"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neustadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_TRUE(gezeigt().contains(QStringLiteral("Der Betreiber Delta wurde unter dem Aktenzeichen 1234/2 neu angelegt !")));
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Name FROM Betriebsdaten ORDER BY NR")), QStringList({"00001234|1|Alpha", "00001234|2|Delta"}));
}

std::vector<Fall> faelle()
{
    std::vector<Fall> l;
    for (bool bild : {true, false})
        for (Wahl wahl : {Wahl::Getippt_Tab, Wahl::Liste, Wahl::Ganz_Klick, Wahl::Nach_SB, Wahl::Unbekannt})
            for (bool vorgabe : {false, true}) l.push_back({bild, wahl, vorgabe});
    return l;
}

INSTANTIATE_TEST_SUITE_P(F6, NeuerFallTabelle, testing::ValuesIn(faelle()),
                         [](const testing::TestParamInfo<Fall>& i) { return benennen(i.param); });

// A town typed over a loaded case moves no case: the header keeps the loaded file number, and
// the save keeps the case's own town.
TEST_F(NeuerFall, GeladenerFallBehaeltSeinAktenzeichen)
{
    Module1::Auto_Texteingabe = 1;
    oeffnen();
    ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
    klicken(w->Text1(3));
    klicken(w->Text0(0));
    Tastatur::Tippen(QStringLiteral("Alt"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Altstadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"Der Betreiber Alpha wurde unter dem Aktenzeichen 1234/1 gespeichert !"}));
    EXPECT_EQ(text(w->Text0(0)).trimmed(), QStringLiteral("Neustadt"));
    // F6 then begins a new case in the town the header shows.
    klicken(w->Text1(3));
    klicken(w->Text0(0));
    Tastatur::Tippen(QStringLiteral("Alt"));
    antworten({7});
    QTest::mouseClick(w->Image0(6), Qt::LeftButton);
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("5678"));
    EXPECT_EQ(w->LabelNr()->text(), QString());
}

// The reported road, with real windows over the case window: typing in the header, then
// "F6 - Neu" and "Abbrechen" on its question. The town field has the focus again with its text
// selected, so that the town typed next replaces the one shown instead of joining it.
TEST_F(NeuerFall, NachDerFrageIstDieStadtMarkiert)
{
    oeffnen();
    ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
    echte_meldungen();
    klicken(w->Text1(3));
    klicken(w->Text0(0));
    Tastatur::Tippen(QStringLiteral("Neustadt-Ost"));
    antworten({7});
    QTest::mouseClick(w->Image0(6), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Betreiber - Daten gespeichert werden ?"}));
    wieder_aktiv();
    ASSERT_EQ(QApplication::focusWidget(), w->Text0(0));
    EXPECT_EQ(markiert(w->Text0(0)), QStringLiteral("Neustadt-Ost"));
    Tastatur::Tippen(QStringLiteral("Altstadt"));
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Altstadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("5678"));
}

// A field refused on leaving, and one refused by the save while the clerk is in it, each with
// its message as a real window: the field has the focus back with its text selected.
TEST_F(NeuerFall, AbgelehntesFeldIstMarkiert)
{
    Module1::Bezugssystem = 1;
    oeffnen();
    ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
    echte_meldungen();
    w->SSTab1()->Tab_setzen(1);
    for (const bool beim_speichern : {false, true}) {
        SCOPED_TRACE(beim_speichern ? "vor dem Speichern" : "beim Verlassen");
        klicken(w->Text2(5));
        klicken(w->Text2(3));
        Tastatur::Tippen(QStringLiteral("12x4"));
        Tastatur::Taste(beim_speichern ? Qt::Key_F8 : Qt::Key_Tab);
        EXPECT_EQ(gezeigt(), QStringList({"Kein gültiger numerischer Wert !"}));
        wieder_aktiv();
        ASSERT_EQ(QApplication::focusWidget(), w->Text2(3));
        EXPECT_EQ(markiert(w->Text2(3)), QStringLiteral("12x4"));
        Tastatur::Tippen(QStringLiteral("3456789"));
        EXPECT_EQ(text(w->Text2(3)), QStringLiteral("3456789"));
    }
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"Der Betreiber Alpha wurde unter dem Aktenzeichen 1234/1 gespeichert !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Rechtswert FROM Betriebsdaten")), QStringList({"3456789"}));
}

} // namespace
