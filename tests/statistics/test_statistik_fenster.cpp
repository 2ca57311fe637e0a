// The statistics window as a clerk works it, on a first-start database with installations of
// every kind: kinds ticked and criteria typed or picked from the lists, the run into the report
// window with its rows, total and chart, the grouping boxes shown and hidden, the checks made on
// leaving a field and before a run, Esc during a run, and the menu entry.
#include "app/ZEL.h"
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Schutz.h"
#include "follow_up/WVL_Test.h"
#include "frame/Fensterregister.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Hilfefenster.h"
#include "platform/Tabelle.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"
#include "statistics/Statistik.h"
#include "statistics/Statistik_Werte.h"
#include "support/Anderes_Programm.h"
#include "support/Tastatur.h"

#include <QBarSeries>
#include <QBarSet>
#include <QCalendarWidget>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QValueAxis>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QProgressBar>
#include <QRadioButton>

namespace {

class StatistikFensterTest : public WVLTest {
protected:
    void SetUp() override
    {
        WVLTest::SetUp();
        Module1::Auto_Texteingabe = 1;
        // Tanks of case 1: set up 1995, 2001 and 2001; one tank of case 2 without a date.
        for (int m : {1, 2, 3}) anlage(QLatin1Char('L'), AZ, 1, m, QString(), QString());
        anlage(QLatin1Char('L'), AZ2, 2, 1, QString(), QString());
        sql(QStringLiteral("UPDATE Lagerbehälter SET AufstellungDat = '1995-05-01' WHERE MediumNr = 1 AND AZ = '%1'").arg(AZ));
        sql(QStringLiteral("UPDATE Lagerbehälter SET AufstellungDat = '2001-03-03' WHERE MediumNr > 1"));
        for (const char* k : {"A", "H", "S", "J"}) anlage(QLatin1Char(k[0]), AZ2, 2, 1, QString(), QString());
        for (int m : {1, 2}) anlage(QLatin1Char('R'), AZ, 1, m, QString(), QString());
        sql(QStringLiteral("UPDATE Betriebsdaten SET Wasserschutzgebiet = 'Talaue' WHERE AZ = '%1'").arg(AZ));
        Katalog::Satz_Katalog wsg;
        wsg.Text = QStringLiteral("Talaue");
        ASSERT_TRUE(WSG::Satz_einfuegen(wsg));
        Module1::Fehler_Zaehler = 0;
        meldungen.clear();
    }
    void TearDown() override
    {
        st.reset();
        if (frmChart::geladen()) frmChart::Entladen();
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        Module1::Nur_Lesen = 0;
        WVLTest::TearDown();
    }

    Statistik_Fenster* oeffnen()
    {
        st = std::make_unique<Statistik_Fenster>();
        st->show();
        st->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(st.get()));
        return st.get();
    }
    static void klicken(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }
    void ok() { QTest::mouseClick(st->Command1(), Qt::LeftButton); }
    static void anzeige(Statistik_Fenster* w, int index)
    {
        w->Combo()->setCurrentIndex(index);
        emit w->Combo()->activated(index);
    }

    // The report's rows, the cells of columns 1 and 2 joined by "|".
    static QStringList bericht()
    {
        QStringList l;
        if (!Druckfenster::geladen()) return l;
        const Plattform::Tabelle* g = Druckfenster::Instanz()->Grid();
        for (int z = 1; z <= g->zeilen(); ++z) l << g->text(z, 1).trimmed() + QLatin1Char('|') + g->text(z, 2).trimmed();
        return l;
    }
    static bool bericht_sichtbar() { return Druckfenster::geladen() && Druckfenster::Instanz()->isVisible(); }

    // The value axis' labels of the chart as drawn, bottom to top; each must stand at the tick of
    // its own value (within a tenth of a step), or the test fails.
    static std::vector<int> achsenbeschriftungen(frmChart* c)
    {
        c->show();
        QTest::qWait(50);
        QChart* chart = c->Diagramm();
        const QRectF flaeche = chart->plotArea();
        const auto* y = static_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
        std::vector<std::pair<double, int>> l;
        for (QGraphicsItem* item : chart->scene()->items()) {
            auto* t = dynamic_cast<QGraphicsTextItem*>(item);
            if (!t || !t->isVisible() || t->toPlainText().isEmpty() || t->sceneBoundingRect().right() > flaeche.left() + 1) continue;
            bool ok = false;
            const int beschriftung = t->toPlainText().toInt(&ok);
            EXPECT_TRUE(ok) << t->toPlainText().toStdString();
            const double mitte = t->sceneBoundingRect().center().y();
            const double wert = y->min() + (flaeche.bottom() - mitte) / flaeche.height() * (y->max() - y->min());
            EXPECT_NEAR(wert, beschriftung, 0.1 * c->Achse_Schritt()) << t->toPlainText().toStdString();
            l.emplace_back(wert, beschriftung);
        }
        std::sort(l.begin(), l.end());
        std::vector<int> v;
        for (const auto& [wert, b] : l) v.push_back(b);
        return v;
    }

    std::unique_ptr<Statistik_Fenster> st;
};

TEST_F(StatistikFensterTest, ZaehltNachArtInsBerichtsfenster)
{
    Statistik_Fenster* w = oeffnen();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Statistik "));
    // No kind: the check refuses and the protocol stays as it was.
    ok();
    EXPECT_EQ(gezeigt(), QStringList({"Bitte erst eine Anlagen Art auswählen !"}));
    EXPECT_FALSE(Druckfenster::geladen());
    EXPECT_FALSE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("Statistik laden")));

    klicken(w->Check1(1));
    klicken(w->Check1(4));
    ok();
    EXPECT_TRUE(gezeigt().isEmpty());
    ASSERT_TRUE(bericht_sichtbar());
    EXPECT_EQ(Druckfenster::Instanz()->Label1()->text().trimmed(), QStringLiteral("Statistik Anlagen Anzahl"));
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|4", "Rohrleitungen|2", "Gesamt|6"}));
    EXPECT_EQ(Statistik::Grafik_Art, 102);
    EXPECT_EQ(Druckfenster::Instanz()->Kriterien().front().second, QStringLiteral("Lagerbehälter , Rohrleitungen"));
    // The run started the protocol anew and rebuilt the empty letter table with its view.
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("Statistik laden")));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM View_SB_STA")), QStringList({"0"}));
    // The window is ready for the next run.
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(w->Frame(i)->isEnabled()) << i;
    EXPECT_TRUE(w->Info()->text().isEmpty());
    EXPECT_FALSE(w->PB()->isVisible());

    // One kind, one row: no total.
    klicken(w->Check1(4));
    ok();
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|4"}));
}

// While the list's message naming a row it could not read stands, the run holds nothing of the
// database file: another program's write goes through at once.
TEST_F(StatistikFensterTest, MeldungHaeltDieDateiNicht)
{
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE MediumNr = 2"));
    Statistik_Fenster* w = oeffnen();
    klicken(w->Check1(1));
    // The output box opened with a click, the record list picked with the arrow and Enter.
    QTest::mouseClick(w->Combo(), Qt::LeftButton);
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_Down));
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
    ASSERT_EQ(w->Combo()->currentIndex(), 1);
    Anderes_Programm::Schreibt_waehrend_Meldungen m(QStringLiteral("UPDATE Betriebsdaten SET Telefon = '0815' WHERE NR = 1"));
    ok();
    EXPECT_TRUE(m.geschrieben_waehrend({QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ
                                        + QStringLiteral(", Nr 1, MediumNr 2 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine "
                                                         "Zahl außerhalb ihres Bereichs (Überlauf): 40000")}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Telefon FROM Betriebsdaten WHERE NR = 1")), QStringList{QStringLiteral("0815")});
}

TEST_F(StatistikFensterTest, KriterienGetipptUndAusListenGewaehlt)
{
    Statistik_Fenster* w = oeffnen();
    klicken(w->Check1(1));
    // Type-ahead completes from the catalogue, the completed part selected.
    tippen(w->TextPruef(2), QStringLiteral("tal"));
    EXPECT_EQ(w->TextPruef(2)->text(), QStringLiteral("Talaue"));
    EXPECT_EQ(w->TextPruef(2)->selectedText(), QStringLiteral("aue"));
    ok();
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|3"}));

    // The water-protection list starts with "alle", which counts every case with an area.
    {
        QStringList zeilen;
        Im_Fenster f([&zeilen](Fenster4* l) {
            for (int z = 1; z <= l->Grid1()->zeilen(); ++z) zeilen << l->Grid1()->text(z, 1);
            zeile_nehmen(l, 1, QStringLiteral("alle"));
        });
        w->TextPruef(2)->setFocus();
        QTest::keyClick(w->TextPruef(2), Qt::Key_F4);
        EXPECT_TRUE(f.gezeigt);
        EXPECT_EQ(zeilen, QStringList({"alle", "Talaue"}));
    }
    EXPECT_EQ(w->TextPruef(2)->text(), QStringLiteral("alle"));
    EXPECT_EQ(w->focusWidget(), w->TextPruef(2));
    sql(QStringLiteral("UPDATE Betriebsdaten SET Wasserschutzgebiet = 'Moor' WHERE AZ = '%1'").arg(AZ2));
    ok();
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|4"}));

    // Closing a list without a pick empties a field the window writes, but not the inspector.
    tippen(w->TextPruef(3), QStringLiteral("Zone X"));
    {
        Im_Fenster f([](Fenster4*) {});
        klicken(w->F4_Fenster(3));
        EXPECT_TRUE(f.gezeigt);
    }
    EXPECT_TRUE(w->TextPruef(3)->text().isEmpty());
    tippen(w->TextPruef(10), QStringLiteral("Niemand"));
    {
        Im_Fenster f([](Fenster4*) {});
        klicken(w->F4_Fenster(10));
    }
    EXPECT_EQ(w->TextPruef(10)->text(), QStringLiteral("Niemand"));

    // A protective measure picked from its single choice names the measure by its number.
    Schutz::Satz_Schutz_Stoffe m;
    m.Text = QStringLiteral("Auffangwanne");
    ASSERT_TRUE(Schutz::Satz_einfuegen(m));
    {
        Im_Fenster f([](Fenster4* l) { zeile_nehmen(l, 1, QStringLiteral("Auffangwanne")); });
        klicken(w->F4_Fenster(19));
        EXPECT_TRUE(f.gezeigt);
    }
    EXPECT_EQ(w->TextPruef(19)->text(), QStringLiteral("Auffangwanne"));
    ASSERT_TRUE(w->Maske_lesen());
    EXPECT_EQ(w->Auswahl.Schutz_Nr, QString::number(m.Nr));
}

// What the run takes from the typed fields.
TEST_F(StatistikFensterTest, MaskeLesenNimmtZahlenUndTexte)
{
    Statistik_Fenster* w = oeffnen();
    klicken(w->Check1(1));
    Module1::Auto_Texteingabe = 0;
    // Volumes typed in the German form reach the statement as numbers (each tank's chamber holds 12.5).
    tippen(w->TextPruef(17), QStringLiteral("12,5"));
    tippen(w->TextPruef(18), QStringLiteral("1.000,5"));
    ok();
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|4"}));
    tippen(w->TextPruef(17), QStringLiteral("12,6"));
    ok();
    EXPECT_EQ(bericht(), QStringList({"|"}));   // nothing found: the report keeps its one empty row
    EXPECT_TRUE(gezeigt().isEmpty());
    QTest::keyClick(w->TextPruef(17), Qt::Key_F11);
    klicken(w->Check1(1));
    struct Fall {
        int feld;
        const char* getippt;
        QString Statistik::Satz_Statistik::*ziel;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {18, "", &Statistik::Satz_Statistik::Rauminhalt_bis, "0"},
        {0, "1995", &Statistik::Satz_Statistik::AufstellungDat_ab, "01.01.1995"},
        {19, "gibt es nicht", &Statistik::Satz_Statistik::Schutz_Nr, "0"},
        {23, "Stahl 'S235'", &Statistik::Satz_Statistik::Werkstoff, "Stahl ´S235´"},
        {1, "  Chemie ", &Statistik::Satz_Statistik::Wirtschaftszweig, "Chemie"},
    };
    for (const Fall& f : faelle) w->TextPruef(f.feld)->setText(QString::fromUtf8(f.getippt));
    ASSERT_TRUE(w->Maske_lesen());
    for (const Fall& f : faelle) EXPECT_EQ(w->Auswahl.*f.ziel, QString::fromUtf8(f.erwartet)) << f.feld;

    // A date that is none stops the run before anything is written.
    Druckfenster::Entladen();
    QFile::remove(Module1::Pfad_Protokoll);
    w->TextPruef(12)->setText(QStringLiteral("31.02.2020"));
    ok();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("31.02.2020")));
    EXPECT_FALSE(Druckfenster::geladen());
    EXPECT_FALSE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("Statistik laden")));
}

// The grouping boxes follow the kinds and the display mode.
TEST_F(StatistikFensterTest, GruppierungenZeigenUndVerbergen)
{
    Statistik_Fenster* w = oeffnen();
    enum Schritt { Art1, Art2, Art4, Anzahl, Datensaetze, Staedte, Jahr, Medien, Batterie, F11 };
    struct Fall {
        Schritt schritt;
        bool staedte, jahr, medien, abscheider;   // visible
        bool staedte_an, jahr_an, medien_an;       // ticked
    };
    const Fall faelle[] = {
        {Art1, true, true, false, false, false, false, false},
        {Staedte, true, true, false, false, true, false, false},
        {Jahr, true, true, false, false, false, true, false},
        {Art2, false, false, false, true, false, true, false},       // two kinds: no town or year grouping
        {Anzahl, false, false, true, true, false, true, false},      // the combo clicked with two kinds
        {Art2, true, true, true, false, false, true, false},         // "Abfüllplätze" off: separator box goes
        {Datensaetze, false, false, true, false, false, true, false},
        {Medien, false, false, true, false, false, true, true},
        {Anzahl, true, true, false, false, false, true, true},
        {Art4, false, false, false, false, false, true, true},
        {F11, false, false, false, false, false, false, false},      // clearing keeps what shows
        {Art1, true, true, false, false, false, false, false},
        {Batterie, true, true, false, false, false, false, true},     // battery needs media grouping
        {Medien, true, true, false, false, false, false, true},       // … which then cannot be unticked
    };
    int nr = 0;
    for (const Fall& f : faelle) {
        switch (f.schritt) {
        case Art1: klicken(w->Check1(1)); break;
        case Art2: klicken(w->Check1(2)); break;
        case Art4: klicken(w->Check1(4)); break;
        case Anzahl: anzeige(w, 0); break;
        case Datensaetze: anzeige(w, 1); break;
        case Staedte: klicken(w->CheckGroup(1)); break;
        case Jahr: klicken(w->CheckGroup(2)); break;
        case Medien: w->CheckGroup(3)->click(); break;
        case Batterie: klicken(w->Check2(8)); break;
        case F11: QTest::keyClick(w->TextPruef(1), Qt::Key_F11); break;
        }
        SCOPED_TRACE(nr++);
        EXPECT_EQ(!w->CheckGroup(1)->isHidden(), f.staedte);
        EXPECT_EQ(!w->CheckGroup(2)->isHidden(), f.jahr);
        EXPECT_EQ(!w->CheckGroup(3)->isHidden(), f.medien);
        EXPECT_EQ(!w->CheckGroup(4)->isHidden(), f.abscheider);
        EXPECT_EQ(w->CheckGroup(1)->isChecked(), f.staedte_an);
        EXPECT_EQ(w->CheckGroup(2)->isChecked(), f.jahr_an);
        EXPECT_EQ(w->CheckGroup(3)->isChecked(), f.medien_an);
    }
    // Typing a volume ticks media grouping even with type-ahead off.
    Module1::Auto_Texteingabe = 0;
    w->CheckGroup(3)->setChecked(false);
    tippen(w->TextPruef(17), QStringLiteral("5"));
    EXPECT_TRUE(w->CheckGroup(3)->isChecked());
}

TEST_F(StatistikFensterTest, PruefungenBeimVerlassen)
{
    Statistik_Fenster* w = oeffnen();
    tippen(w->TextPruef(0), QStringLiteral("1899"));
    w->TextPruef(16)->setFocus();
    EXPECT_EQ(gezeigt(), QStringList({"Kein gültiges Jahr !"}));
    EXPECT_TRUE(w->TextPruef(0)->hasFocus());
    tippen(w->TextPruef(0), QStringLiteral("1900"));
    w->TextPruef(16)->setFocus();
    EXPECT_TRUE(gezeigt().isEmpty());

    // A day alone becomes that day of the current month.
    tippen(w->TextPruef(5), QStringLiteral("07"));
    w->TextPruef(6)->setFocus();
    EXPECT_EQ(w->TextPruef(5)->text(), QDate::currentDate().toString(QStringLiteral("07.MM.yyyy")));

    // The calendar: double click opens it on today for an empty field, a date click fills the field.
    w->Heute = QDate(2026, 12, 14);
    QTest::mouseDClick(w->TextPruef(14), Qt::LeftButton);
    ASSERT_TRUE(w->MonthView1()->isVisible());
    EXPECT_EQ(w->MonthView1()->selectedDate(), QDate(2026, 12, 14));
    emit w->MonthView1()->clicked(QDate(2026, 12, 24));
    EXPECT_EQ(w->TextPruef(14)->text(), QStringLiteral("24.12.2026"));
    EXPECT_FALSE(w->MonthView1()->isVisible());
    // F4 in the year field has no list.
    w->TextPruef(0)->setFocus();
    QTest::keyClick(w->TextPruef(0), Qt::Key_F4);
    EXPECT_FALSE(Fenster4::geladen());
    EXPECT_FALSE(w->MonthView1()->isVisible());
}

TEST_F(StatistikFensterTest, TastenImFenster)
{
    Statistik_Fenster* w = oeffnen();
    // F1 in a criteria field: the statistics window's help page.
    QTest::keyClick(w->TextPruef(9), Qt::Key_F1);
    ASSERT_NE(Hilfefenster::instanz(), nullptr);
    EXPECT_TRUE(Hilfefenster::instanz()->isVisible());
    EXPECT_TRUE(Hilfefenster::instanz()->inhalt().contains(QStringLiteral("Gruppierung Jahr")));
    EXPECT_FALSE(Hilfefenster::instanz()->inhalt().contains(QStringLiteral("nicht enthalten")));
    Hilfefenster::instanz()->close();
    // Esc in a head field and on "Ok" asks the running job to stop; in a criteria field it does not.
    Module1::Abbruch = 0;
    QTest::keyClick(w->TextPruef(9), Qt::Key_Escape);
    EXPECT_EQ(Module1::Abbruch, 0);
    QTest::keyClick(w->Text0(2), Qt::Key_Escape);
    EXPECT_EQ(Module1::Abbruch, -1);
    Module1::Abbruch = 0;
    QTest::keyClick(w->Command1(), Qt::Key_Escape);
    EXPECT_EQ(Module1::Abbruch, -1);

    // F11 empties every field and box and keeps the display choice.
    anzeige(w, 1);
    klicken(w->Check1(3));
    klicken(w->Check2(4));
    klicken(w->CheckRH());
    klicken(w->Option1(2));
    klicken(w->Option2(1));
    klicken(w->Option2(2));
    tippen(w->Text0(3), QStringLiteral("Ring"));
    tippen(w->TextPruef(24), QStringLiteral("Bauamt"));
    QTest::keyClick(w->TextPruef(24), Qt::Key_F11);
    EXPECT_EQ(w->Combo()->currentIndex(), 1);
    EXPECT_FALSE(w->Check1(3)->isChecked());
    EXPECT_FALSE(w->Check2(4)->isChecked());
    EXPECT_FALSE(w->CheckRH()->isChecked());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_FALSE(w->Option2(0)->isChecked());
    EXPECT_FALSE(w->Option2(1)->isChecked());
    EXPECT_TRUE(w->Option2(4)->isChecked());
    EXPECT_TRUE(w->Text0(3)->text().isEmpty());
    EXPECT_TRUE(w->TextPruef(24)->text().isEmpty());
}

// Count by year: one bar per year, each value and label read from the chart itself.
TEST_F(StatistikFensterTest, JahreszaehlungMitDiagramm)
{
    Statistik_Fenster* w = oeffnen();
    klicken(w->Check1(1));
    klicken(w->CheckGroup(2));
    ok();
    EXPECT_EQ(Druckfenster::Instanz()->Label1()->text().trimmed(), QStringLiteral("Statistik Anlagen Anzahl / Jahr"));
    EXPECT_EQ(bericht(), QStringList({"ohne Angabe|1", "1995|1", "2001|2", "Gesamt|4"}));
    EXPECT_EQ(Statistik::Grafik_Art, 103);
    QTest::mouseClick(Druckfenster::Instanz()->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    QChart* chart = frmChart::Instanz()->Diagramm();
    ASSERT_EQ(chart->series().size(), 1);
    const auto* reihe = static_cast<QBarSeries*>(chart->series()[0]);
    ASSERT_EQ(reihe->barSets().size(), 1);
    const QBarSet* balken = reihe->barSets()[0];
    ASSERT_EQ(balken->count(), 3);
    EXPECT_EQ(balken->at(0), 1.0);
    EXPECT_EQ(balken->at(1), 1.0);
    EXPECT_EQ(balken->at(2), 2.0);
    // Every year has room for its label, its last two digits.
    EXPECT_EQ(frmChart::Instanz()->Beschriftungen(), QStringList({"0", "95", "1"}));
    // The value axis: whole-number ticks from 0 to at least 2 + 5, each label its own tick.
    EXPECT_EQ(achsenbeschriftungen(frmChart::Instanz()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

// Many years: every bar keeps its year's label.
// Larger counts step the value axis by a whole 2, 5, 10 ...; every label stands at its tick.
TEST_F(StatistikFensterTest, DiagrammBeschriftetJahreMitPlatzUndGanzeZahlen)
{
    Statistik_Fenster* w = oeffnen();
    int medium = 10;
    for (int j = 1940; j < 2020; ++j)
        for (int n = 0; n < (j == 1990 ? 23 : 1); ++n) {
            anlage(QLatin1Char('H'), AZ, 1, ++medium, QString(), QString());
            sql(QStringLiteral("UPDATE HBVAnlagen SET AufstellungDat = '%1-06-01' WHERE MediumNr = %2").arg(j).arg(medium));
        }
    klicken(w->Check1(3));
    klicken(w->CheckGroup(2));
    ok();
    QTest::mouseClick(Druckfenster::Instanz()->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    frmChart* c = frmChart::Instanz();
    const QStringList b = c->Beschriftungen();
    ASSERT_EQ(b.size(), 81);   // "ohne Angabe" and 80 years
    // Each year keeps its label: whether every second stands under its bar is the layout's to
    // judge by the window's or the paper's own width.
    for (int i = 1; i < b.size(); ++i) EXPECT_EQ(b[i], QString::number((1939 + i) % 100)) << i;
    EXPECT_EQ(b[2], QStringLiteral("41"));
    // Up to 23 + 5: steps of 5 up to 30.
    EXPECT_EQ(c->Achse_Schritt(), 5);
    EXPECT_EQ(achsenbeschriftungen(c), (std::vector<int>{0, 5, 10, 15, 20, 25, 30}));
}

TEST_F(StatistikFensterTest, EscBrichtDenLaufAb)
{
    Statistik_Fenster* w = oeffnen();
    klicken(w->Check1(1));
    klicken(w->Check1(4));
    // Esc arrives while the first row is written; the clerk confirms the cancel.
    const auto inhalt = Statistik::Druckausgabe.inhalt;
    Statistik::Druckausgabe.inhalt = [inhalt, w](int16_t spalte, int16_t art, const QString& text) {
        inhalt(spalte, art, text);
        if (spalte == 2) QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    antworten({6});
    ok();
    Statistik::Druckausgabe.inhalt = inhalt;
    EXPECT_EQ(gezeigt(), QStringList({"Statistik laden abbrechen ?"}));
    EXPECT_EQ(w->Info()->text(), QStringLiteral("Statistik laden abgebrochen !"));
    EXPECT_FALSE(bericht_sichtbar());
    for (int i = 0; i <= 7; ++i) EXPECT_TRUE(w->Frame(i)->isEnabled()) << i;
}

// The record list: its columns follow the ticked boxes, its rows go to the letter table too.
TEST_F(StatistikFensterTest, DatensaetzeMitSpaltenUndBriefzeilen)
{
    for (const char* t : {"Lagerbehälter", "Rohrleitungen"})
        sql(QStringLiteral("UPDATE %1 SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-01-15'").arg(QString::fromUtf8(t)));
    Statistik_Fenster* w = oeffnen();
    anzeige(w, 1);
    klicken(w->Check1(1));
    klicken(w->Check1(4));
    klicken(w->Check2(0));
    ok();
    ASSERT_TRUE(bericht_sichtbar());
    const Plattform::Tabelle* g = Druckfenster::Instanz()->Grid();
    QStringList koepfe, anlagen;
    for (int s = 1; s <= g->spalten(); ++s) koepfe << g->text(0, s);
    for (int z = 1; z <= g->zeilen(); ++z) anlagen << g->text(z, 1) + QLatin1Char(' ') + g->text(z, 4);
    EXPECT_EQ(koepfe, QStringList({"Aktenzeichen", "Name/Firma", "Lagerort", "Anlage", "Wiedervorlage", "WVL-Datum"}));
    EXPECT_EQ(anlagen.size(), 6);
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM View_SB_STA")), QStringList({"6"}));
    EXPECT_TRUE(w->Info()->text().isEmpty());

    // A count afterwards leaves the letter table empty again.
    anzeige(w, 0);
    ok();
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|4", "Rohrleitungen|2", "Gesamt|6"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_STA")), QStringList({"0"}));
}

// Read-only access counts and lists without writing: the letter table, its view and the
// installation tables keep their rows, and the window says the letter rows were not written.
TEST_F(StatistikFensterTest, NurLesenderZugriff)
{
    Statistik_Fenster* w = oeffnen();
    sql(QStringLiteral("CREATE TABLE IF NOT EXISTS SB_STA (WVL_AZ TEXT)"));
    sql(QStringLiteral("INSERT INTO SB_STA (WVL_AZ) VALUES ('alt')"));
    const QString zaehlen = QStringLiteral("SELECT (SELECT COUNT(*) FROM Lagerbehälter) || '/' || (SELECT COUNT(*) FROM Rohrleitungen)"
                                           " || '/' || (SELECT COUNT(*) FROM SB_STA)");
    const QStringList vorher = werte(zaehlen);
    Module1::Nur_Lesen = 1;
    klicken(w->Check1(1));
    ok();
    EXPECT_TRUE(gezeigt().isEmpty());
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|4"}));
    Druckfenster::Instanz()->hide();
    anzeige(w, 1);
    klicken(w->Check1(4));
    ok();
    EXPECT_TRUE(gezeigt().isEmpty());
    ASSERT_TRUE(bericht_sichtbar());
    EXPECT_EQ(bericht().size(), 6);
    EXPECT_EQ(w->Info()->text(), QStringLiteral("Nur lesender Zugriff: die Serienbrief-Zeilen (SB_STA) wurden nicht geschrieben."));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_AZ FROM SB_STA")), QStringList({"alt"}));
    EXPECT_EQ(werte(zaehlen), vorher);
}

// The bar steps once per row of each kind, its maximum the kind's row count, and reaches it.
TEST_F(StatistikFensterTest, FortschrittJeArtBisZurZeilenzahl)
{
    Statistik_Fenster* w = oeffnen();
    std::vector<std::pair<int, int>> schritte;   // value, maximum
    QObject::connect(w->PB(), &QProgressBar::valueChanged, w, [&](int wert) { schritte.emplace_back(wert, w->PB()->maximum()); });
    struct Fall {
        int anzeige;
        std::vector<std::pair<int, int>> erwartet;   // per kind: maximum, last value
    };
    // The list: four tanks, two pipelines; the count by kind: one row each.
    const Fall faelle[] = {{1, {{4, 4}, {2, 2}}}, {0, {{1, 1}, {1, 1}}}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.anzeige);
        anzeige(w, f.anzeige);
        if (!w->Check1(1)->isChecked()) klicken(w->Check1(1));
        if (!w->Check1(4)->isChecked()) klicken(w->Check1(4));
        schritte.clear();
        ok();
        ASSERT_TRUE(bericht_sichtbar());
        // Runs of one maximum: each kind counts up to its row count, one step per row.
        std::vector<std::pair<int, int>> je_art;
        int schritte_der_art = 0;
        for (const auto& [wert, maximum] : schritte) {
            if (maximum == 0) continue;
            if (je_art.empty() || wert == 0) {
                je_art.emplace_back(maximum, wert);
                schritte_der_art = 0;
                continue;
            }
            EXPECT_EQ(je_art.back().first, maximum);
            EXPECT_EQ(wert, je_art.back().second + 1);
            je_art.back().second = wert;
            ++schritte_der_art;
        }
        EXPECT_EQ(je_art, f.erwartet);
        EXPECT_FALSE(w->PB()->isVisible());
    }
}

// The printed list: rows as high as their text, so the two-line site cells overprint nothing,
// and the criteria line wraps within the page instead of running off it (read back from the PDF
// with each word's box).
TEST_F(StatistikFensterTest, ListeDruckZeilenSoHochWieIhrText)
{
    sql(QStringLiteral("UPDATE Betriebsdaten SET LagerOrt = 'Industriegebiet Nord', LagerStr = 'Hafenstraße', LagerHNr = '12'"));
    const QString pdf = ordner() + QStringLiteral("/liste.pdf");
    Plattform::Druckereinrichtung_setzen([pdf](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QPageSize::A5));
    });
    Module1::Thema_Name = QStringLiteral("Standard");
    Drucker::Druckdialog_setzen([](QPrinter&, int& kopien) {
        kopien = 1;
        return true;
    });
    Statistik_Fenster* w = oeffnen();
    anzeige(w, 1);
    for (int i = 1; i <= 6; ++i) klicken(w->Check1(i));
    klicken(w->CheckGroup(3));
    ok();
    ASSERT_TRUE(bericht_sichtbar());
    QTest::mouseClick(Druckfenster::Instanz()->Command1(1), Qt::LeftButton);
    Plattform::Druckereinrichtung_setzen({});
    Drucker::Werte_zuruecksetzen();
    ASSERT_TRUE(QFile::exists(pdf));

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const QRegularExpression seite(QStringLiteral("<page width=\"([\\d.]+)\""));
    const double breite = seite.match(html).captured(1).toDouble();
    ASSERT_GT(breite, 0);
    struct Wort {
        QRectF r;
        QString text;
    };
    std::vector<std::vector<Wort>> seiten;
    const QRegularExpression wort(QStringLiteral("<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            seiten.emplace_back();
            continue;
        }
        seiten.back().push_back({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                                 m.captured(5)});
    }
    ASSERT_FALSE(seiten.empty());
    QStringList alle;
    int nord = 0;
    for (const auto& ws : seiten)
        for (size_t i = 0; i < ws.size(); ++i) {
            alle << ws[i].text;
            nord += ws[i].text == QStringLiteral("Nord") ? 1 : 0;
            EXPECT_LE(ws[i].r.right(), breite) << ws[i].text.toStdString();
            for (size_t j = i + 1; j < ws.size(); ++j) {
                const QRectF schnitt = ws[i].r.intersected(ws[j].r);
                EXPECT_FALSE(schnitt.width() > 0.5 && schnitt.height() > 0.5)
                    << ws[i].text.toStdString() << " / " << ws[j].text.toStdString();
            }
        }
    // Every list row's site in full, and the whole criteria line.
    EXPECT_EQ(nord, bericht().size());
    for (const char* t : {"JGS-Anlagen", "(gruppiert", "Medien)"}) EXPECT_TRUE(alle.contains(QString::fromUtf8(t))) << t << " in " << alle.join(QLatin1Char(' ')).left(600).toStdString();
}

TEST_F(StatistikFensterTest, FallsucheLaedtDenKopf)
{
    Statistik_Fenster* w = oeffnen();
    {
        Im_Fenster f([](Fenster4* l) { zeile_nehmen(l, 3, QStringLiteral("Alpha")); });
        QTest::keyClick(w->TextPruef(1), Qt::Key_F5);
        EXPECT_TRUE(f.gezeigt);
    }
    EXPECT_EQ(w->Text0(0)->text(), QStringLiteral("Neustadt"));
    EXPECT_EQ(w->Text0(2)->text(), QStringLiteral("Neustadt"));
    EXPECT_EQ(w->Text0(3)->text(), QStringLiteral("Hafenstraße"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    // The run is restricted to the case.
    klicken(w->Check1(1));
    ok();
    EXPECT_EQ(bericht(), QStringList({"Lagerbehälter|3"}));
    // Emptying the town lets go of the case.
    tippen(w->Text0(0), QString());
    EXPECT_TRUE(w->LabelAZ()->text().isEmpty());
    EXPECT_TRUE(w->LabelNr()->text().isEmpty());
}

// The main menu opens the window once a database is open.
TEST_F(StatistikFensterTest, MenueOeffnetDasFenster)
{
    ZEL haupt(QString{});
    haupt.show();
    haupt.Menue11(2)->trigger();
    EXPECT_TRUE(gezeigt().isEmpty());
    const auto fenster = haupt.arbeitsbereich()->subWindowList();
    ASSERT_EQ(fenster.size(), 1);
    EXPECT_EQ(fenster[0]->widget()->objectName(), QStringLiteral("Statistik"));
    EXPECT_EQ(fenster[0]->widget()->windowTitle(), QStringLiteral("Statistik "));
    haupt.close();
}

} // namespace
