// The inspection window works with the case it was opened for: its print preview (in front, on
// its own inspections and number), its saves and its letter stay with that case while the case
// window loads another; a typed inspection is offered for saving before another installation
// is loaded.
#include "support/Schreibsperre.h"
#include "support/Tastatur.h"
#include "frmPruefung_Test.h"
#include "app/ZEL.h"
#include "printing/frmPreview.h"
#include "settings/test_optionen_hilfen.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

namespace {

const QString Monat = QStringLiteral("Monat aus massgeblichem Prüfdatum entspricht nicht dem Monat aus nächster Prüftermin !");

class PruefungVorgangTest : public frmPruefungTest {
protected:
    inline static const QString AZ_B = QStringLiteral("00005678");

    // Case A (1234/1) with tank 1 and one inspection, case B (5678/2) with tank 1 and another.
    void zwei_faelle()
    {
        tank(1, 12);
        pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"), [](auto& s) { s.Pruefer = QStringLiteral("Prüfer Anton"); });
        stadt(AZ_B, QStringLiteral("Altdorf"));
        betreiber(AZ_B, 2, QStringLiteral("Beta"));
        Lagerbehaelter::Satz_Lagerbehaelter t;
        Lagerbehaelter::Satz_leeren(t);
        t.AZ = AZ_B;
        t.Nr = 2;
        t.Anlageart = QStringLiteral("L");
        t.MediumNr = 1;
        t.Prueffrist = 60;
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(t));
        Ueberpruefung::Satz_Ueberpruefung s;
        s.AZ = AZ_B;
        s.Nr = 2;
        s.Anlageart = QStringLiteral("L");
        s.MedienNr = 1;
        s.PruefungDat = QStringLiteral("01.02.2021");
        s.Pruefer = QStringLiteral("Prüfer Berta");
        ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(s));
    }
    // The case window loads case B, as the clerk does after opening the inspection window.
    void fall_b_laden()
    {
        w->Laden_Vorgaenge({QStringLiteral("5678"), 2});
        QApplication::processEvents();
    }
    // The window made active as a clerk's click does; keys then go where the keyboard sends them.
    static void aktivieren(QWidget* fenster)
    {
        fenster->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenster));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->window(), fenster);
    }
    static void druecken(Qt::Key k)
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_TRUE(Tastatur::Taste(k));
    }
    static QString blatttext(const Datenblatt::Blatt& b)
    {
        QStringList t;
        for (int z = 1; z <= b.zeilen(); ++z)
            for (int s = 1; s <= b.spalten(); ++s) t << b.text(z, s);
        return t.join(QLatin1Char('|'));
    }
    void TearDown() override
    {
        // The previews are the program's windows, not the fixture's: none outlives its test.
        // Deleting one window may take others with it: each is checked again before it is touched.
        QList<QPointer<QWidget>> offen;
        for (QWidget* x : QApplication::topLevelWidgets()) offen << x;
        for (const QPointer<QWidget>& x : offen)
            if (x && x->objectName() == QLatin1String("frmPreview")) delete x.data();
        frmPruefungTest::TearDown();
    }
    static int vorschauen()
    {
        int n = 0;
        for (QWidget* x : QApplication::allWidgets()) n += x->objectName() == QLatin1String("frmPreview");
        return n;
    }
};

struct Format {
    const char* az;
    const char* nr;
    const char* nr_gezeigt;
    const char* az_gezeigt;
};

void PrintTo(const Format& f, std::ostream* os) { *os << (*f.az ? f.az : "ohne Format"); }

class PruefungVorgangFormat : public PruefungVorgangTest, public ::testing::WithParamInterface<Format> {};

// Opened for case A; the case window then loads case B and prints it. F10 in the inspection
// window prints case A's inspections under case A's number, in front; F8 stores under case A.
TEST_P(PruefungVorgangFormat, DruckUndSpeichernBleibenBeimEigenenVorgang)
{
    Module1::Format_AZ = QString::fromLatin1(GetParam().az);
    Module1::Format_Nr = QString::fromLatin1(GetParam().nr);
    zwei_faelle();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    fall_b_laden();
    QTest::mouseClick(w->Image0(2), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(frmPreview::Instanz(), nullptr);
    ASSERT_EQ(frmPreview::Instanz()->Vorgang().Nr, 2);

    aktivieren(p);
    druecken(Qt::Key_F10);
    frmPreview* v = frmPreview::Instanz();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(vorschauen(), 1);
    EXPECT_EQ(Schluessel::AZ_formatieren(v->Vorgang().AZ), AZ);
    EXPECT_EQ(v->Vorgang().Nr, 1);
    EXPECT_EQ(v->Vorgang().Nr_Anzeige, QString::fromLatin1(GetParam().nr_gezeigt));
    EXPECT_TRUE(v->Label1(1)->text().endsWith(QString::fromLatin1(GetParam().az_gezeigt) + QStringLiteral(" / ") + QString::fromLatin1(GetParam().nr_gezeigt)))
        << v->Label1(1)->text().toStdString();
    EXPECT_EQ(v->Grid1().titel, QStringLiteral("Prüfungen"));
    const QString blatt = blatttext(v->Grid1());
    EXPECT_TRUE(blatt.contains(QStringLiteral("10.05.2024"))) << blatt.toStdString();
    EXPECT_FALSE(blatt.contains(QStringLiteral("01.02.2021"))) << blatt.toStdString();
    EXPECT_TRUE(QTest::qWaitForWindowActive(v));
    EXPECT_EQ(QApplication::activeWindow(), v->window());

    // A new inspection typed and saved goes to case A, not to the case the other window shows.
    aktivieren(p);
    neues_datum(p, QStringLiteral("01.06.2025"));
    tippen(p->TextPruef(2), QStringLiteral("Cäsar"));
    meldungen.clear();
    druecken(Qt::Key_F8);
    // Reloaded, the new inspection without decisive date brings the month note.
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"), Monat,
                                      QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !")}));
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, Nr, Prüfer FROM Überprüfung WHERE PrüfungDat = '2025-06-01'")),
              QStringList{QStringLiteral("00001234|1|Cäsar")});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung WHERE AZ = '00005678'")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(p->LabelNr()->text(), QString::fromLatin1(GetParam().nr_gezeigt));
}

INSTANTIATE_TEST_SUITE_P(Formate, PruefungVorgangFormat, ::testing::Values(Format{"", "", "1", "1234"}, Format{"000-00000", "0000", "0001", "000-01234"}),
                         [](const ::testing::TestParamInfo<Format>& i) { return std::string(*i.param.az ? "mit_Format" : "ohne_Format"); });

// Under the program's main window the inspection window stands above the work area: its preview
// opens as a window in front of it, active, and stays the one preview the main window knows.
TEST_F(PruefungVorgangTest, VorschauVorDemPruefungsfensterUnterDemHauptfenster)
{
    zwei_faelle();
    ZEL haupt{QString()};
    haupt.show();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->parentWidget(), &haupt);
    aktivieren(p);
    QTest::mouseClick(p->ImageWVL(3), Qt::LeftButton);
    QApplication::processEvents();
    frmPreview* v = frmPreview::Instanz();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isWindow());
    EXPECT_TRUE(v->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(v));
    EXPECT_EQ(QApplication::activeWindow(), v);
    EXPECT_TRUE(haupt.arbeitsbereich()->subWindowList().isEmpty());
    EXPECT_EQ(v->Grid1().titel, QStringLiteral("Prüfungen"));

    // The main window's own opening finds it and brings it to the front; F10 again makes it anew.
    EXPECT_EQ(haupt.Fenster_zeigen(QStringLiteral("Druckvorschau")), v);
    EXPECT_EQ(vorschauen(), 1);
    QTest::mouseClick(p->ImageWVL(3), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_NE(frmPreview::Instanz(), nullptr);
    EXPECT_EQ(vorschauen(), 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(frmPreview::Instanz()));
    EXPECT_EQ(QApplication::activeWindow(), frmPreview::Instanz());
    delete frmPreview::Instanz();
    if (frmPruefung* q = frmPruefung::Instanz()) {
        q->Pruefung_geaendert = false;
        delete q;
    }
}

struct Wechsel {
    const char* fall;
    std::vector<int> antworten;
    bool folge_ohne_typ;      // a follow-up date without its type: the save stops on its check
    QStringList meldungen;
    QStringList gespeichert;  // tank 1's inspections afterwards
    const char* gezeigt;      // the installation shown afterwards
};

void PrintTo(const Wechsel& w, std::ostream* os) { *os << w.fall; }

class PruefungWechsel : public PruefungVorgangTest, public ::testing::WithParamInterface<Wechsel> {};

// A typed inspection and a click on another installation: the save question for the
// installation left; stored or declined, the other is loaded; a save that stops stays.
TEST_P(PruefungWechsel, AndereAnlageFragtErst)
{
    const Wechsel& f = GetParam();
    tank(1, 12);
    tank(2, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Meier"));
    if (f.folge_ohne_typ) tippen(p->TextPruef(4), QStringLiteral("01.09.2024"));
    meldungen.clear();
    antworten_.assign(f.antworten.begin(), f.antworten.end());
    klicken(p->List1(), QStringLiteral("2"));
    EXPECT_EQ(gezeigt(), f.meldungen);
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer")), f.gespeichert);
    EXPECT_EQ(p->List1()->currentItem()->text(), QString::fromLatin1(f.gezeigt));
    if (QString::fromLatin1(f.gezeigt) == QLatin1String("1")) {
        // Nothing typed is lost.
        EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.06.2024"));
        EXPECT_EQ(p->Feld(2), QStringLiteral("Meier"));
        EXPECT_TRUE(p->Pruefung_geaendert);
    } else {
        EXPECT_TRUE(p->Feld(2).isEmpty());
        EXPECT_FALSE(p->Pruefung_geaendert);
    }
}

const QString Frage = QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?");

INSTANTIATE_TEST_SUITE_P(
    Antworten, PruefungWechsel,
    ::testing::Values(Wechsel{"gespeichert", {6, 6}, false, {Frage, Monat, QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !")},
                              {QStringLiteral("2024-06-01|Meier")}, "2"},
                      Wechsel{"abgelehnt", {7}, false, {Frage}, {}, "2"},
                      Wechsel{"Pruefung_haelt_an", {}, true, {QStringLiteral("Bitte erst ein Wiedervorlage Typ eingeben !")}, {}, "1"}),
    [](const ::testing::TestParamInfo<Wechsel>& i) { return std::string(i.param.fall); });

// The same by the keyboard: Down in the list asks before it loads the next installation; an
// unchanged window moves without a question, and so does a click on "alle" (marking only).
TEST_F(PruefungVorgangTest, PfeiltasteInDerListeFragtAuchErst)
{
    tank(1, 12);
    tank(2, 12);
    tank(3, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    aktivieren(p);
    ASSERT_EQ(QApplication::focusWidget(), p->List1());
    druecken(Qt::Key_Down);
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("2"));
    EXPECT_TRUE(gezeigt().isEmpty());

    neues_datum(p, QStringLiteral("02.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Schulz"));
    p->List1()->setFocus();
    antworten({6, 6});
    druecken(Qt::Key_Down);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 2 gespeichert werden ?"), Monat,
                                      QStringLiteral("Prüftermine speichern für Behälter Nr.: 2 durchgeführt !")}));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2, QStringLiteral("PrüfungDat, Prüfer")), QStringList{QStringLiteral("2024-06-02|Schulz")});
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("3"));

    tippen(p->TextPruef(2), QStringLiteral("Neu"));
    klicken(p->List1(), QStringLiteral("alle"));
    EXPECT_TRUE(gezeigt().isEmpty());
    EXPECT_EQ(p->Feld(2), QStringLiteral("Neu"));
}

// A new inspection as the clerk types it: the date ended with Enter, the inspector, F8 and the
// question answered; every key goes where the keyboard sends it. The month note comes once,
// while the saved inspection is shown again, and not again after "durchgeführt".
TEST_F(PruefungVorgangTest, DatumMitEnterPrueferF8ZeigtDenMonatshinweisEinmal)
{
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"), [](auto& s) { s.Pruefer = QStringLiteral("Prüfer Anton"); });
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    aktivieren(p);
    EXPECT_TRUE(gezeigt().isEmpty());

    // Into the date box with a click, the old date selected and typed over.
    QLineEdit* datum = p->ComboPruef()->lineEdit();
    QTest::mouseClick(datum, Qt::LeftButton);
    QApplication::processEvents();
    // The box holds the focus for its line edit.
    ASSERT_TRUE(QApplication::focusWidget() == p->ComboPruef() || QApplication::focusWidget() == datum);
    datum->selectAll();
    tasten(QApplication::focusWidget(), QStringLiteral("01.06.2025"));
    druecken(Qt::Key_Return);
    ASSERT_NE(QApplication::focusWidget(), datum);
    ASSERT_NE(QApplication::focusWidget(), p->ComboPruef());
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.06.2025"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("01.06.2026"));

    QTest::mouseClick(p->TextPruef(2), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(2));
    tasten(QApplication::focusWidget(), QStringLiteral("Cäsar"));
    EXPECT_TRUE(gezeigt().isEmpty());

    antworten({6});
    druecken(Qt::Key_F8);
    const QStringList nach_f8 = gezeigt();
    EXPECT_EQ(nach_f8.count(Monat), 1) << nach_f8.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(nach_f8, (QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"), Monat,
                                    QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !")}));
    // Nothing more once the messages are gone and the keyboard is back in the window.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), p);
    EXPECT_TRUE(gezeigt().isEmpty());
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer")),
              (QStringList{QStringLiteral("2024-05-10|Prüfer Anton"), QStringLiteral("2025-06-01|Cäsar")}));
    EXPECT_FALSE(p->Pruefung_geaendert);
}

// F12 whose letter row cannot be written: the failure is shown and the letter choice stays
// shut, so that no mail merge takes another installation's row, or none.
TEST_F(PruefungVorgangTest, NichtGeschriebeneBriefzeileOeffnetKeineBriefwahl)
{
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    struct Fall {
        const char* name;
        std::function<void(const std::function<void()>&)> hindernis;
        const char* gezeigt;   // part of the first message
        const char* zeilen;    // SB_Prüfung's rows afterwards
    };
    const std::vector<Fall> faelle = {
        // Another program reads the letter table and a rule refuses new rows: the earlier letter's
        // row stays, unmerged, since the commit waits for the reader.
        {"Regel", [](const std::function<void()>& f) {
             sql(QStringLiteral("CREATE TRIGGER keine_briefe BEFORE INSERT ON SB_Prüfung BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
             gelesen("SELECT * FROM SB_Prüfung", f);
             sql(QStringLiteral("DROP TRIGGER keine_briefe"));
         }, "gesperrt", "1"},
        // Another program holds the write lock: the earlier letter's row stays, unmerged.
        {"Sperre", [](const std::function<void()>& f) { gesperrt(f); }, "locked", "1"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        aktivieren(p);
        {
            const auto gewaehlt = datei_waehlen(ordner(), QString());
            druecken(Qt::Key_F12);
            ASSERT_TRUE(*gewaehlt);
        }
        ASSERT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_Prüfung")), QStringList{QStringLiteral("1")});
        aktivieren(p);
        meldungen.clear();
        const auto angeboten = datei_waehlen(ordner(), QString());
        fall.hindernis([] { druecken(Qt::Key_F12); });
        EXPECT_FALSE(*angeboten);
        ASSERT_FALSE(meldungen.empty());
        EXPECT_TRUE(meldungen[0].text.contains(QString::fromUtf8(fall.gezeigt))) << meldungen[0].text.toStdString();
        EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_Prüfung")), QStringList{QString::fromUtf8(fall.zeilen)});
    }
}

} // namespace

namespace {

// Text typed where the keyboard sends it.
void schreiben(const QString& text)
{
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
}

// Clearing the fields is not typing: F11 in the list or in a field, or the toolbar's clearing,
// then another installation or closing the window asks nothing and stores nothing.
TEST_F(PruefungVorgangTest, LeerenIstKeinTippen)
{
    tank(1, 12);
    tank(2, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"), [](auto& s) { s.Pruefer = QStringLiteral("Prüfer Anton"); });
    const QStringList vorher = werte(QStringLiteral("SELECT * FROM Überprüfung"));
    const std::vector<std::function<void(frmPruefung*)>> leeren = {
        [](frmPruefung* p) { p->List1()->setFocus(); druecken(Qt::Key_F11); },
        [](frmPruefung* p) { QTest::mouseClick(p->TextPruef(2), Qt::LeftButton); druecken(Qt::Key_F11); },
        [](frmPruefung* p) { QTest::mouseClick(p->ImageWVL(4), Qt::LeftButton); },
    };
    for (size_t i = 0; i < leeren.size(); ++i) {
        SCOPED_TRACE(i);
        frmPruefung* p = oeffnen_von(2, 1);
        ASSERT_NE(p, nullptr);
        aktivieren(p);
        ASSERT_EQ(p->Feld(2), QStringLiteral("Prüfer Anton"));
        meldungen.clear();
        leeren[i](p);
        ASSERT_TRUE(p->Feld(2).isEmpty());
        ASSERT_TRUE(p->ComboPruef()->currentText().isEmpty());
        klicken(p->List1(), QStringLiteral("2"));
        EXPECT_EQ(gezeigt(), QStringList());
        EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("2"));
        // Tank 2 has no inspection: its loading clears the fields too, and closing asks nothing.
        druecken(Qt::Key_F11);
        QTest::mouseClick(p->ImageWVL(0), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(gezeigt(), QStringList());
        EXPECT_EQ(frmPruefung::Instanz(), nullptr);
        EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Überprüfung")), vorher);
    }
}

// A typed inspection and a stored date picked in the date box with Down: the typing is offered
// for saving before the stored inspection replaces the fields; stored or declined, the date
// picked is shown.
TEST_F(PruefungVorgangTest, GespeichertesDatumWaehlenFragtErst)
{
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"), [](auto& s) { s.Pruefer = QStringLiteral("Prüfer Anton"); });
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.03.2023"), [](auto& s) { s.Pruefer = QStringLiteral("Prüfer Berta"); });
    for (const int antwort : {7, 6}) {
        SCOPED_TRACE(antwort);
        frmPruefung* p = oeffnen_von(2, 1);
        ASSERT_NE(p, nullptr);
        aktivieren(p);
        ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("10.05.2024"));
        QTest::mouseClick(p->ComboPruef()->lineEdit(), Qt::LeftButton);
        p->ComboPruef()->lineEdit()->selectAll();
        schreiben(QStringLiteral("01062024"));
        druecken(Qt::Key_Tab);
        druecken(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(2));
        schreiben(QStringLiteral("Meier"));
        QTest::mouseClick(p->ComboPruef()->lineEdit(), Qt::LeftButton);
        meldungen.clear();
        antworten({antwort});
        druecken(Qt::Key_Down);
        EXPECT_EQ(gezeigt().value(0), QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"));
        EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.03.2023"));
        EXPECT_EQ(p->Feld(2), QStringLiteral("Prüfer Berta"));
        EXPECT_FALSE(p->Pruefung_geaendert);
        const QStringList gespeicherte = gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer"));
        if (antwort == 6)
            EXPECT_EQ(gespeicherte, (QStringList{QStringLiteral("2023-03-01|Prüfer Berta"), QStringLiteral("2024-05-10|Prüfer Anton"),
                                                 QStringLiteral("2024-06-01|Meier")}));
        else
            EXPECT_EQ(gespeicherte, (QStringList{QStringLiteral("2023-03-01|Prüfer Berta"), QStringLiteral("2024-05-10|Prüfer Anton")}));
        QTest::mouseClick(p->ImageWVL(0), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(frmPruefung::Instanz(), nullptr);
    }
}

struct VonAlle {
    const char* fall;
    const char* geklickt;   // the installation clicked after the refused "alle"
    int antwort;            // to the save question
    const char* gezeigt;    // the installation shown afterwards
};

void PrintTo(const VonAlle& v, std::ostream* os) { *os << v.fall; }

class PruefungVonAlle : public PruefungVorgangTest, public ::testing::WithParamInterface<VonAlle> {};

// A whole inspection typed for tank 1, "alle" clicked twice so nothing is marked, F8 refused
// for nothing marked: the click on an installation asks before the typed fields go, for the
// tank the fields belong to.
TEST_P(PruefungVonAlle, GetippteFelderGehenNichtOhneFrage)
{
    const VonAlle& f = GetParam();
    tank(1, 12);
    tank(2, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    aktivieren(p);
    // Date and Enter, then on through the fields with Tab.
    QTest::mouseClick(p->ComboPruef()->lineEdit(), Qt::LeftButton);
    schreiben(QStringLiteral("01062024"));
    druecken(Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(1));
    druecken(Qt::Key_Tab);
    schreiben(QStringLiteral("Meier"));
    druecken(Qt::Key_Tab);
    schreiben(QStringLiteral("Riss im Boden"));
    druecken(Qt::Key_Tab);
    schreiben(QStringLiteral("Klasse B"));
    for (int i = 0; i < 3; ++i) druecken(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(3));
    schreiben(QStringLiteral("Nachweis"));
    druecken(Qt::Key_Tab);
    schreiben(QStringLiteral("01092024"));
    druecken(Qt::Key_Tab);
    ASSERT_EQ(gezeigt(), QStringList());
    const auto felder = [p] {
        QStringList l{p->ComboPruef()->currentText()};
        for (int i : {1, 2, 3, 4, 5, 7}) l << p->Feld(i);
        return l;
    };
    const QStringList getippt = felder();
    ASSERT_EQ(getippt, (QStringList{QStringLiteral("01.06.2024"), QStringLiteral("01.06.2025"), QStringLiteral("Meier"), QStringLiteral("Nachweis"),
                                    QStringLiteral("01.09.2024"), QStringLiteral("Riss im Boden"), QStringLiteral("Klasse B")}));

    klicken(p->List1(), QStringLiteral("alle"));
    klicken(p->List1(), QStringLiteral("alle"));
    ASSERT_TRUE(p->List1()->selectedItems().isEmpty());
    druecken(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Bitte markieren Sie die Anlagen, für die gespeichert werden soll !")});
    EXPECT_EQ(felder(), getippt);

    antworten({f.antwort});
    klicken(p->List1(), QString::fromLatin1(f.geklickt));
    const QStringList frage{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?")};
    const QStringList gezeigt_ = gezeigt();
    ASSERT_FALSE(gezeigt_.isEmpty());
    EXPECT_EQ(gezeigt_.first(), frage.first());
    EXPECT_EQ(p->List1()->currentItem()->text(), QString::fromLatin1(f.gezeigt));
    const QStringList tank1 = gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer, Mängeltext, Mängelzuordnung"));
    const QStringList folge = werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter WHERE MediumNr = 1"));
    if (f.antwort == 6) {
        EXPECT_EQ(tank1, QStringList{QStringLiteral("2024-06-01|2025-06-01|Meier|Riss im Boden|Klasse B")});
        EXPECT_EQ(folge, QStringList{QStringLiteral("Nachweis|2024-09-01")});
        if (QString::fromLatin1(f.gezeigt) == QLatin1String("1")) EXPECT_EQ(felder(), getippt);
    } else {
        EXPECT_TRUE(tank1.isEmpty());
        EXPECT_EQ(folge, QStringList{QStringLiteral("|1900-01-01")});
        EXPECT_TRUE(p->Feld(2).isEmpty());
    }
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 2).isEmpty());
    EXPECT_FALSE(p->Pruefung_geaendert);
}

INSTANTIATE_TEST_SUITE_P(Klick, PruefungVonAlle,
                         ::testing::Values(VonAlle{"Tank1_gespeichert", "1", 6, "1"}, VonAlle{"Tank1_abgelehnt", "1", 7, "1"},
                                           VonAlle{"Tank2_gespeichert", "2", 6, "2"}, VonAlle{"Tank2_abgelehnt", "2", 7, "2"}),
                         [](const ::testing::TestParamInfo<VonAlle>& i) { return std::string(i.param.fall); });

} // namespace
