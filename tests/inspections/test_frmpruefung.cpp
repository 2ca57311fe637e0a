// The inspection window as a clerk uses it: opened from the installation pages, inspection
// dates picked and entered, next dates computed, saved, corrected and deleted.
#include "frmPruefung_Test.h"
#include "settings/test_optionen_hilfen.h"
#include "printing/frmPreview.h"
#include "separators_jgs/JGS.h"
#include "support/Lesbarkeit.h"

namespace {

TEST_F(frmPruefungTest, OeffnenVomTankZeigtNeuestePruefungUndFolgefelder)
{
    tank(1, 12);
    tank(2, 12);
    tank(3, 12, [](auto& s) {
        s.Hersteller = QStringLiteral("HX-77");
        s.WiedervorlageTyp = QStringLiteral("Mahnung");
        s.WiedervorlageDat = QStringLiteral("01.03.2025");
        s.AnhoerungDat = QStringLiteral("15.03.2025");
    });
    pruefung(QStringLiteral("L"), 3, QStringLiteral("10.05.2023"), [](auto& s) {
        s.NaechstePruefungDat = QStringLiteral("10.05.2024");
        s.Pruefer = QStringLiteral("Alt");
    });
    pruefung(QStringLiteral("L"), 3, QStringLiteral("10.05.2024"), [](auto& s) {
        s.NaechstePruefungDat = QStringLiteral("10.05.2025");
        s.MPruefungDat = QStringLiteral("10.05.2024");
        s.Pruefer = QStringLiteral("Müller");
        s.Maengeltext = QStringLiteral("Leckanzeiger defekt");
        s.Nachpruefung = 1;
    });
    pruefung(QStringLiteral("L"), 2, QStringLiteral("01.02.2020"));

    // The page's unsaved interval is handed over; the window works with the stored one.
    frmPruefung* p = oeffnen_von(2, 3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Label1()->text(), QStringLiteral("Regelmäßige Überprüfung      Lagerbehälter"));
    EXPECT_EQ(p->windowTitle(), QStringLiteral("WVL "));
    EXPECT_EQ(p->LabelMedium()->text(), QStringLiteral("Behälter Nr.:"));
    EXPECT_EQ(p->LabelAZ()->text(), QStringLiteral("1234"));
    EXPECT_EQ(p->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_EQ(eintraege(p->List1()), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("alle")}));
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("3"));
    EXPECT_EQ(p->LabelComboPruef()->text(), QStringLiteral(" / 3"));
    EXPECT_EQ(p->LabelHnr()->text(), QStringLiteral("HX-77"));
    EXPECT_EQ(eintraege(p->ComboPruef()), (QStringList{QStringLiteral("10.05.2024"), QStringLiteral("10.05.2023")}));
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("10.05.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("10.05.2025"));
    EXPECT_EQ(p->Feld(2), QStringLiteral("Müller"));
    EXPECT_EQ(p->Feld(5), QStringLiteral("Leckanzeiger defekt"));
    EXPECT_TRUE(p->CheckNachPruef()->isChecked());
    EXPECT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    EXPECT_EQ(p->Feld(4), QStringLiteral("01.03.2025"));
    EXPECT_EQ(p->Feld(10), QStringLiteral("15.03.2025"));
    EXPECT_EQ(Schluessel::Anlage_Prueffrist, 12);
    EXPECT_FALSE(p->Pruefung_geaendert);
    EXPECT_TRUE(gezeigt().isEmpty());

    // The older inspection has no decisive date: the month check speaks up on picking it.
    taste(p->ComboPruef(), Qt::Key_Down);
    EXPECT_EQ(p->Feld(2), QStringLiteral("Alt"));
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Monat aus massgeblichem Prüfdatum entspricht nicht dem Monat aus nächster Prüftermin !")});

    // Another installation from the list; "alle" keeps the fields and empties the label.
    klicken(p->List1(), QStringLiteral("2"));
    EXPECT_EQ(eintraege(p->ComboPruef()), QStringList{QStringLiteral("01.02.2020")});
    EXPECT_TRUE(p->Feld(3).isEmpty());
    klicken(p->List1(), QStringLiteral("alle"));
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.02.2020"));
    EXPECT_TRUE(p->LabelHnr()->text().isEmpty());

    // A second click on "Prüftermine" for another tank brings the open window to the front
    // unchanged.
    frmPruefung* zweit = oeffnen_von(2, 1);
    EXPECT_EQ(zweit, p);
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.02.2020"));
}

TEST_F(frmPruefungTest, OhneAnlageOeffnetNichts)
{
    frmPruefung* p = oeffnen_von(2, 0);
    EXPECT_EQ(p, nullptr);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst einen Vorgang auswählen oder neu anlegen !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Prüftermine"));
}

// New inspections of a filling station: the next date is the date plus the interval in calendar
// months, a day the month lacks being its last.
TEST_F(frmPruefungTest, NeuePruefungVomAbfuellplatzMitMonatsenden)
{
    struct Fall {
        int16_t frist;
        const char* datum;
        const char* getippt;
        const char* naechste;
    };
    const Fall faelle[] = {
        {1, "31.01.2024", "31012024", "29.02.2024"},
        {1, "31.01.2023", "31.01.2023", "28.02.2023"},
        {24, "29.02.2024", "29022024", "28.02.2026"},
        {0, "15.06.2024", "150624", ""},
    };
    int16_t nr = 0;
    for (const Fall& f : faelle) station(++nr, f.frist);
    nr = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.datum);
        ++nr;
        frmPruefung* p = frmPruefung::Instanz() ? frmPruefung::Instanz() : oeffnen_von(3, nr);
        ASSERT_NE(p, nullptr);
        if (nr > 1) klicken(p->List1(), QString::number(nr));
        EXPECT_EQ(p->Label1()->text(), QStringLiteral("Regelmäßige Überprüfung      Abfüllplätze"));
        EXPECT_EQ(p->LabelMedium()->text(), QStringLiteral("Abfüllplätze Nr.:"));
        EXPECT_EQ(Schluessel::Anlage_Prueffrist, f.frist);
        neues_datum(p, QString::fromLatin1(f.getippt));
        EXPECT_EQ(p->ComboPruef()->currentText(), QString::fromLatin1(f.datum));
        EXPECT_EQ(p->Feld(1), QString::fromLatin1(f.naechste));
        tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
        meldungen.clear();
        taste(p->TextPruef(2), Qt::Key_F8);
        // Reloaded, the inspection without decisive date shows the month note when it has a
        // next date.
        QStringList erwartet{QStringLiteral("Sollen die Prüftermine für Abfüllplätze Nr.: %1 gespeichert werden ?").arg(nr),
                             QStringLiteral("Prüftermine speichern für Abfüllplätze Nr.: %1 durchgeführt !").arg(nr)};
        if (*f.naechste) erwartet.insert(1, QStringLiteral("Monat aus massgeblichem Prüfdatum entspricht nicht dem Monat aus nächster Prüftermin !"));
        EXPECT_EQ(gezeigt(), erwartet);
        const QString naechste = *f.naechste ? QString::fromLatin1(f.naechste) : QStringLiteral("01.01.1900");
        EXPECT_EQ(gespeichert(QStringLiteral("A"), nr, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")),
                  QStringList{Ueberpruefung::Datum_SQL(QString::fromLatin1(f.datum)).remove(QLatin1Char('\'')) + QLatin1Char('|')
                              + Ueberpruefung::Datum_SQL(naechste).remove(QLatin1Char('\'')) + QStringLiteral("|Schmidt")});
        // The window shows the saved inspection, and nothing is left to save.
        EXPECT_EQ(p->ComboPruef()->currentText(), QString::fromLatin1(f.datum));
        EXPECT_FALSE(p->Pruefung_geaendert);
    }
}

// Picking a stored inspection keeps its stored next date; only a new date gets one computed.
TEST_F(frmPruefungTest, GespeichertePruefungBehaeltIhrNaechstesDatum)
{
    tank(1, 6);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("31.03.2022"), [](auto& s) { s.NaechstePruefungDat = QStringLiteral("01.01.2030"); });
    pruefung(QStringLiteral("L"), 1, QStringLiteral("31.03.2023"), [](auto& s) { s.NaechstePruefungDat = QStringLiteral("01.07.2023"); });
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    taste(p->ComboPruef(), Qt::Key_Down);
    ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("31.03.2022"));
    QTest::keyClick(p->ComboPruef()->lineEdit(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(p->Feld(1), QStringLiteral("01.01.2030"));
    meldungen.clear();
    taste(p->List1(), Qt::Key_F8);
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1).value(0), QStringLiteral("2022-03-31|2030-01-01"));

    // The calendar beside the combo starts a new inspection: fields cleared, date and next date.
    QTest::mouseClick(p->F4_FensterPruef(0), Qt::LeftButton);
    ASSERT_TRUE(p->MonthView1()->isVisible());
    p->MonthView1()->setSelectedDate(QDate(2024, 8, 31));
    emit p->MonthView1()->clicked(QDate(2024, 8, 31));
    EXPECT_FALSE(p->MonthView1()->isVisible());
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("31.08.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("28.02.2025"));
    EXPECT_TRUE(p->Feld(2).isEmpty());
}

TEST_F(frmPruefungTest, NachpruefungMitFrageLeertFolgefelderUndHebtNaechstesDatum)
{
    tank(1, 12, [](auto& s) {
        s.WiedervorlageTyp = QStringLiteral("Mängel");
        s.WiedervorlageDat = QStringLiteral("01.09.2024");
        s.BenachrichtigungDat = QStringLiteral("02.08.2024");
    });
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.06.2024"), [](auto& s) {
        s.NaechstePruefungDat = QStringLiteral("10.06.2025");
        s.MPruefungDat = QStringLiteral("10.06.2024");
        s.Nachpruefung = 1;
    });
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->CheckNachPruef()->isChecked());
    tippen(p->TextPruef(6), QStringLiteral("31082024"));

    // "Abbrechen" on the question stores nothing and leaves the fields.
    antworten({7});
    taste(p->TextPruef(6), Qt::Key_F8);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Nachprüfung speichern"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bei Eingabe einer durchgeführten Nachprüfung werden die Wiedervorlagen Daten gelöscht und das "
                                                "Datum für die nächste Prüfung heraufgesetzt!\rWollen Sie den Vorgang auslösen ?"));
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(p->Feld(3), QStringLiteral("Mängel"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("NachprüfungDat")), QStringList{QStringLiteral("1900-01-01")});
    meldungen.clear();

    antworten({6, 6});
    taste(p->TextPruef(6), Qt::Key_F8);
    EXPECT_TRUE(gezeigt().contains(QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !")));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("NächstePrüfungDat, Nachprüfung, NachprüfungDat")),
              QStringList{QStringLiteral("2025-08-31|1|2024-08-31")});
    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat FROM Lagerbehälter WHERE MediumNr = 1")),
              QStringList{QStringLiteral("|1900-01-01|1900-01-01")});
    // Reloaded: the stored row shows the raised date, the box as stored, no follow-up values.
    EXPECT_EQ(p->Feld(1), QStringLiteral("31.08.2025"));
    EXPECT_TRUE(p->Feld(3).isEmpty());
    EXPECT_TRUE(p->Feld(9).isEmpty());

    // A removal of defects (box not ticked) asks its own question and keeps the next date.
    p->CheckNachPruef()->setChecked(false);
    tippen(p->TextPruef(6), QStringLiteral("05.09.2024"));
    antworten({6, 6});
    taste(p->TextPruef(6), Qt::Key_F8);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Mängelbeseitigung speichern"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("NächstePrüfungDat, Nachprüfung")), QStringList{QStringLiteral("2025-08-31|0")});
}

// "alle": the inspection goes to each marked installation with a next date from its own
// interval, and so does the follow-up the clerk typed; an installation not marked keeps its own.
TEST_F(frmPruefungTest, AlleMarkiertenMitEigenenFristen)
{
    tank(1, 12, [](auto& s) {
        s.WiedervorlageTyp = QStringLiteral("Eigene");
        s.WiedervorlageDat = QStringLiteral("01.12.2024");
    });
    tank(2, 24);
    tank(3, 6);
    tank(4, 0);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // "alle" with no installation marked stores nothing and says so.
    klicken(p->List1(), QStringLiteral("alle"));
    neues_datum(p, QStringLiteral("01.01.2024"));
    meldungen.clear();
    taste(p->List1(), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Bitte markieren Sie die Anlagen, für die gespeichert werden soll !")});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung")), QStringList{QStringLiteral("0")});
    klicken(p->List1(), QStringLiteral("alle"));
    // Loading tank 4 would replace the typed date: it is offered for the tank shown, declined.
    meldungen.clear();
    antworten({7});
    klicken(p->List1(), QStringLiteral("4"));
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?")});
    klicken(p->List1(), QStringLiteral("3"));
    klicken(p->List1(), QStringLiteral("alle"));
    neues_datum(p, QStringLiteral("31.01.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("31.07.2024"));   // tank 3's six months
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    tippen(p->TextPruef(3), QStringLiteral("Nachweis"));
    tippen(p->TextPruef(4), QStringLiteral("01.04.2024"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"),
                                      QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !")}));
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 1).isEmpty());   // tank 1 was not marked
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 2).isEmpty());
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 3, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")),
              QStringList{QStringLiteral("2024-01-31|2024-07-31|Schmidt")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 4), QStringList{QStringLiteral("2024-01-31|1900-01-01")});
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter ORDER BY MediumNr")),
              (QStringList{QStringLiteral("1|Eigene|2024-12-01"), QStringLiteral("2||1900-01-01"), QStringLiteral("3|Nachweis|2024-04-01"),
                           QStringLiteral("4|Nachweis|2024-04-01")}));
    // The window then shows the first installation.
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("1"));
    EXPECT_EQ(p->Feld(3), QStringLiteral("Eigene"));

    // Now tank 1 and 2 as well, a date of the 31st: 12 and 24 months, each its own.
    klicken(p->List1(), QStringLiteral("2"));
    klicken(p->List1(), QStringLiteral("3"));   // unmarks 3
    klicken(p->List1(), QStringLiteral("4"));   // unmarks 4
    klicken(p->List1(), QStringLiteral("1"));
    neues_datum(p, QStringLiteral("29.02.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("28.02.2025"));
    meldungen.clear();
    taste(p->TextPruef(1), Qt::Key_F8);
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1), QStringList{QStringLiteral("2024-02-29|2025-02-28")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2), QStringList{QStringLiteral("2024-02-29|2026-02-28")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 3).size(), 1);
}

// "alle" over a tank whose interval its column cannot carry: that tank is named once and gets no
// inspection (no next date reckoned from a wrapped interval); the others are saved.
TEST_F(frmPruefungTest, AlleUebergehtAnlageMitUnlesbarerFrist)
{
    tank(1, 12);
    tank(2, 12);
    tank(3, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE MediumNr = 2"));
    klicken(p->List1(), QStringLiteral("2"));
    klicken(p->List1(), QStringLiteral("3"));
    klicken(p->List1(), QStringLiteral("alle"));
    neues_datum(p, QStringLiteral("31.01.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    const QString genannt = QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ
                            + QStringLiteral(", Nr 1, MediumNr 2 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine Zahl außerhalb "
                                             "ihres Bereichs (Überlauf): 40000");
    EXPECT_EQ(gezeigt().count(genannt), 1) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 2).isEmpty());
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 3), QStringList{QStringLiteral("2024-01-31|2025-01-31")});
    EXPECT_EQ(werte(QStringLiteral("SELECT Prüffrist FROM Lagerbehälter WHERE MediumNr = 2")), QStringList{QStringLiteral("40000")});
}

// An inspection row the window cannot read: named once, the dates before and after it listed.
TEST_F(frmPruefungTest, UnlesbarePruefungVerdecktDieAnderenDatenNicht)
{
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2022"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2023"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"));
    sql(QStringLiteral("UPDATE Überprüfung SET NächstePrüfungDat = 'kaputt' WHERE PrüfungDat = '2024-05-10'"));
    meldungen.clear();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(eintraege(p->ComboPruef()), (QStringList{QStringLiteral("10.05.2023"), QStringLiteral("10.05.2022")}));
    const QString genannt = QStringLiteral("Tabelle Überprüfung, AZ ") + AZ
                            + QStringLiteral(", Nr 1, MedienNr 1 konnte nicht gelesen werden: Die Spalte NächstePrüfungDat enthält kein gültiges "
                                             "Datum (Typen unverträglich): kaputt");
    EXPECT_GE(gezeigt().count(genannt), 1) << gezeigt().join(QLatin1Char('\n')).toStdString();
}

TEST_F(frmPruefungTest, KorrekturbuchungSpeichertTexteNichtDasNaechsteDatum)
{
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.06.2024"), [](auto& s) {
        s.NaechstePruefungDat = QStringLiteral("10.06.2025");
        s.MPruefungDat = QStringLiteral("10.06.2024");
        s.Maengeltext = QStringLiteral("alt");
    });
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    p->TextBereich(5)->setFocus();
    p->TextBereich(5)->selectAll();
    tasten(p->TextBereich(5), QStringLiteral("Riss's an der Wanne"));
    tippen(p->TextPruef(1), QStringLiteral("01.01.2030"));
    tippen(p->TextPruef(3), QStringLiteral("Korrektur"));
    tippen(p->TextPruef(4), QStringLiteral("01.02.2025"));
    QTest::mouseClick(p->Korrekturbuchung(), Qt::LeftButton, {}, QPoint(5, p->Korrekturbuchung()->height() / 2));
    ASSERT_TRUE(p->Korrekturbuchung()->isChecked());
    meldungen.clear();
    taste(p->TextPruef(4), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Soll die Korrekturbuchung  für Behälter Nr.: 1 gespeichert werden ?"),
                                      QStringLiteral("Korrekturbuchung  für Behälter Nr.: 1 durchgeführt !")}));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("NächstePrüfungDat, Mängeltext")),
              QStringList{QStringLiteral("2025-06-10|Riss´s an der Wanne")});
    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter")), QStringList{QStringLiteral("Korrektur|2025-02-01")});
}

TEST_F(frmPruefungTest, LoeschenMitFrageUndNurLesenderZugriff)
{
    tank(1, 12);
    tank(2, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2023"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"));
    pruefung(QStringLiteral("L"), 2, QStringLiteral("10.05.2024"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);

    antworten({7});
    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Soll der Prüftermin 10.05.2024 für Behälter Nr.: 1 gelöscht werden ?")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1).size(), 2);

    Module1::Nur_Lesen = 1;
    taste(p->List1(), Qt::Key_F9);
    QTest::mouseClick(p->ImageWVL(5), Qt::LeftButton);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sie haben nur lesenden Zugriff !"), QStringLiteral("Sie haben nur lesenden Zugriff !")}));
    tippen(p->TextPruef(2), QStringLiteral("Neu"));
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"),
                                      QStringLiteral("Sie haben nur lesenden Zugriff !")}));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("Prüfer")), (QStringList{QString(), QString()}));
    Module1::Nur_Lesen = 0;

    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Soll der Prüftermin 10.05.2024 für Behälter Nr.: 1 gelöscht werden ?"),
                                      QStringLiteral("Prüftermin 10.05.2024 für Behälter Nr.: 1 gelöscht !")}));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1), QStringList{QStringLiteral("2023-05-10|1900-01-01")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2).size(), 1);   // the other tank's date stays
    EXPECT_EQ(eintraege(p->ComboPruef()), QStringList{QStringLiteral("10.05.2023")});

    // An empty date stands for the undated inspections; none stored is not reported as deleted.
    taste(p->List1(), Qt::Key_F11);
    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Soll der Prüftermin -leer- für Behälter Nr.: 1 gelöscht werden ?"),
                                      QStringLiteral("Prüftermin -leer- für Behälter Nr.: 1 ist nicht gespeichert !")}));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1).size(), 1);
}

// A typed text that is no date is refused before any statement is made of it, by the save and
// the delete keys alike.
TEST_F(frmPruefungTest, GebastelterDatumstextErreichtKeineAnweisung)
{
    tank(1, 12);
    tank(2, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"));
    pruefung(QStringLiteral("L"), 2, QStringLiteral("10.05.2024"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    const QString gebastelt = QStringLiteral("1' OR 1=1)");
    QLineEdit* e = p->ComboPruef()->lineEdit();
    e->setFocus();
    e->selectAll();
    tasten(e, gebastelt);
    ASSERT_EQ(p->ComboPruef()->currentText(), gebastelt);
    Datenbank::SQL_Text.clear();
    QTest::keyClick(e, Qt::Key_F9);
    QTest::keyClick(e, Qt::Key_F8);
    const QStringList m = gezeigt();
    ASSERT_EQ(m.size(), 2) << m.join(QLatin1Char('/')).toStdString();
    for (const QString& t : m) EXPECT_TRUE(t == QStringLiteral("Kein gültiges Jahr !") || t == QStringLiteral("Kein gültiges Datum !")) << t.toStdString();
    EXPECT_FALSE(Datenbank::SQL_Text.contains(QStringLiteral("OR 1=1")));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung")), QStringList{QStringLiteral("2")});

    // The decisive date too.
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(11), QStringLiteral("'OR''='"));
    meldungen.clear();
    QTest::keyClick(p->TextPruef(11), Qt::Key_F8);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(QApplication::focusWidget(), p->TextPruef(11));
}

TEST_F(frmPruefungTest, SchliessenNachAenderungFragtNach)
{
    tank(1, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Meier"));
    antworten({7});
    QTest::mouseClick(p->ImageWVL(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?")});
    EXPECT_EQ(frmPruefung::Instanz(), nullptr);
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 1).isEmpty());
}

} // namespace

namespace {

TEST_F(frmPruefungTest, TastenTypeAheadUndGetippteDaten)
{
    tank(1, 12);
    tank(2, 12);
    pruefung(QStringLiteral("L"), 2, QStringLiteral("01.02.2020"), [](auto& s) { s.Pruefer = QStringLiteral("Müller, TÜV Süd"); });
    pruefung(QStringLiteral("L"), 1, QStringLiteral("10.05.2024"), [](auto& s) {
        s.NaechstePruefungDat = QStringLiteral("10.05.2025");
        s.MPruefungDat = QStringLiteral("10.05.2024");
    });
    Module1::Auto_Texteingabe = 1;
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    tippen(p->TextPruef(9), QStringLiteral("01.04.2025"));
    tippen(p->TextPruef(10), QStringLiteral("02.04.2025"));

    // The inspector completes from the names stored in inspections; typing on replaces the rest.
    tippen(p->TextPruef(2), QStringLiteral("mül"));
    EXPECT_EQ(p->Feld(2), QStringLiteral("Müller, TÜV Süd"));
    EXPECT_EQ(p->TextPruef(2)->selectedText(), QStringLiteral("ler, TÜV Süd"));
    EXPECT_TRUE(p->Pruefung_Satz.Pruefer.leer());
    tasten(p->TextPruef(2), QStringLiteral("x"));
    EXPECT_EQ(p->Feld(2), QStringLiteral("Mülx"));
    EXPECT_TRUE(p->Pruefung_geaendert);

    // A short date is completed on leaving; a text that is no date keeps the focus in its field.
    tippen(p->TextPruef(4), QStringLiteral("0103"));
    p->TextPruef(3)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(p->Feld(4), QStringLiteral("01.03.") + QString::number(QDate::currentDate().year()));
    tippen(p->TextPruef(4), QStringLiteral("32.13.2024"));
    p->TextPruef(3)->setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Kein gültiges Datum !"));
    EXPECT_EQ(meldungen.back().titel, QStringLiteral("Wiedervorlage:"));
    EXPECT_EQ(QApplication::focusWidget(), p->TextPruef(4));
    // The refused text is selected: the next key replaces it.
    EXPECT_EQ(p->TextPruef(4)->selectedText(), QStringLiteral("32.13.2024"));
    tippen(p->TextPruef(4), QString());
    meldungen.clear();

    // F10 prints from the list and the combo only: the print preview on the inspections.
    taste(p->TextPruef(2), Qt::Key_F10);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(frmPreview::Instanz(), nullptr);
    taste(p->List1(), Qt::Key_F10);
    ASSERT_NE(frmPreview::Instanz(), nullptr);
    EXPECT_EQ(frmPreview::Instanz()->Grid1().titel, QStringLiteral("Prüfungen"));
    delete frmPreview::Instanz();
    p->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(p));
    // F12 in a field writes the letter row and offers the letter documents (cancelled here).
    const auto abgebrochen = datei_waehlen(ordner(), QString());
    taste(p->TextPruef(2), Qt::Key_F12);
    EXPECT_TRUE(*abgebrochen);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_Prüfung")), QStringList({"1"}));
    // The offscreen platform gives the activation back only when asked.
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));

    // The button fills an empty defect text only.
    QTest::mouseClick(p->Command1(), Qt::LeftButton);
    EXPECT_EQ(p->Feld(5), QStringLiteral("Prüfung vor Inbetriebnahme"));
    // F11 clears the inspection fields and keeps notice, hearing and decisive date.
    taste(p->TextPruef(2), Qt::Key_F11);
    for (int i : {1, 2, 5}) EXPECT_TRUE(p->Feld(i).isEmpty()) << i;
    EXPECT_TRUE(p->ComboPruef()->currentText().isEmpty());
    EXPECT_EQ(p->Feld(9), QStringLiteral("01.04.2025"));
    EXPECT_EQ(p->Feld(10), QStringLiteral("02.04.2025"));
    EXPECT_EQ(p->Feld(11), QStringLiteral("10.05.2024"));

    // F4 in a date field opens the calendar on its date, a second F4 hides it; a picked day
    // goes into the field.
    tippen(p->TextPruef(9), QStringLiteral("01.04.2025"));
    taste(p->TextPruef(9), Qt::Key_F4);
    ASSERT_TRUE(p->MonthView1()->isVisible());
    EXPECT_EQ(p->MonthView1()->selectedDate(), QDate(2025, 4, 1));
    emit p->MonthView1()->clicked(QDate(2025, 4, 7));
    EXPECT_EQ(p->Feld(9), QStringLiteral("07.04.2025"));
    taste(p->TextPruef(9), Qt::Key_F4);
    taste(p->TextPruef(9), Qt::Key_F4);
    EXPECT_FALSE(p->MonthView1()->isVisible());
    // A double click on a date field opens it too; Esc hides it and leaves the window open.
    QTest::mouseDClick(p->TextPruef(6), Qt::LeftButton);
    EXPECT_TRUE(p->MonthView1()->isVisible());
    QTest::keyClick(p->MonthView1(), Qt::Key_Escape);
    EXPECT_FALSE(p->MonthView1()->isVisible());
    EXPECT_TRUE(p->isVisible());

    // Tab from the hearing date, the last field of the order, goes back to the list.
    p->TextPruef(10)->setFocus();
    QTest::keyClick(p->TextPruef(10), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), p->List1());
}

} // namespace

// The JGS page opens the window on its installation, which keeps its own interval.
TEST_F(frmPruefungTest, VonDerJGSAnlageMitIhrerFrist)
{
    JGS::Satz_JGSAnlagen s;
    JGS::Satz_leeren(s);
    s.AZ = AZ;
    s.Nr = 1;
    s.Anlageart = QStringLiteral("J");
    s.MediumNr = 2;
    s.Prueffrist = 12;
    ASSERT_TRUE(JGS::Satz_einfuegen(s));
    tank(2, 6);

    frmPruefung* p = oeffnen_von(7, 2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Schluessel::Anlage_Prueffrist, 12);
    EXPECT_EQ(eintraege(p->List1()), QStringList({"2", "alle"}));
    neues_datum(p, QStringLiteral("31.03.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("31.03.2025"));
    taste(p->TextPruef(2), Qt::Key_F8);
    const auto iso = [](const char* d) { return Ueberpruefung::Datum_SQL(QString::fromLatin1(d)).remove(QLatin1Char('\'')); };
    EXPECT_EQ(gespeichert(QStringLiteral("J"), 2), QStringList{iso("31.03.2024") + QLatin1Char('|') + iso("31.03.2025")});
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 2).isEmpty());
}

// The inspection window is read at the desktop's font size, nothing cut off, also with "alle".
TEST_F(frmPruefungTest, LesbarMitAnlageUndAlle)
{
    tank(1, 12, [](auto& s) { s.Hersteller = QStringLiteral("HX-77"); });
    pruefung(QStringLiteral("L"), 1, QStringLiteral("31.01.2024"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Lesbarkeit::Maengel(p), QStringList());
    klicken(p->List1(), QStringLiteral("alle"));
    EXPECT_EQ(Lesbarkeit::Maengel(p), QStringList());
}

namespace {

// Enter in the date box acts as leaving it: the typed date is checked once, the next date
// derived, typed fields kept, and the list of stored dates stays as stored until F8.
TEST_F(frmPruefungTest, EnterImDatumsfeldVerlaesstEsWieTab)
{
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.03.2023"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    const QStringList gespeicherte = eintraege(p->ComboPruef());
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    QLineEdit* e = p->ComboPruef()->lineEdit();
    e->setFocus();
    e->selectAll();
    tasten(e, QStringLiteral("01062024"));
    meldungen.clear();
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList());
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.06.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("01.06.2025"));
    EXPECT_EQ(p->Feld(2), QStringLiteral("Schmidt"));
    EXPECT_EQ(eintraege(p->ComboPruef()), gespeicherte);
    EXPECT_NE(QApplication::focusWidget(), e);

    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")).last(),
              QStringLiteral("2024-06-01|2025-06-01|Schmidt"));

    // A date that is none is reported once, and the box keeps the focus and its text.
    e->setFocus();
    e->selectAll();
    tasten(e, QStringLiteral("31022024"));
    meldungen.clear();
    QTest::keyClick(e, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(eintraege(p->ComboPruef()).size(), gespeicherte.size() + 1);
    EXPECT_TRUE(p->ComboPruef()->hasFocus() || e->hasFocus());
}

// Closing with "alle" and nothing marked, or with a check that fails, returns to the window
// with the typing kept; nothing is lost for a message.
TEST_F(frmPruefungTest, SchliessenMitAlleUndNichtsMarkiertBleibtOffen)
{
    tank(1, 12);
    tank(2, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    klicken(p->List1(), QStringLiteral("alle"));
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Meier"));
    meldungen.clear();
    QTest::mouseClick(p->ImageWVL(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Bitte markieren Sie die Anlagen, für die gespeichert werden soll !")});
    ASSERT_EQ(frmPruefung::Instanz(), p);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->Feld(2), QStringLiteral("Meier"));

    // Marked now, the close stores for the marked installation and closes.
    klicken(p->List1(), QStringLiteral("2"));
    klicken(p->List1(), QStringLiteral("alle"));
    klicken(p->List1(), QStringLiteral("alle"));
    ASSERT_EQ(p->List1()->selectedItems().size(), 2);
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Meier"));
    QTest::mouseClick(p->ImageWVL(0), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(frmPruefung::Instanz(), nullptr);
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2, QStringLiteral("Prüfer")), QStringList{QStringLiteral("Meier")});
}

// F11 empties what was typed: another tank then asks nothing and stores no empty inspection.
// A date typed into a field F11 keeps stays offered for saving.
TEST_F(frmPruefungTest, F11LaesstNichtsZumSpeichern)
{
    tank(1, 12);
    tank(2, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    tippen(p->TextPruef(2), QStringLiteral("Schulze"));
    ASSERT_TRUE(p->Pruefung_geaendert);
    // F11 offers what it empties; "Abbrechen" drops it.
    meldungen.clear();
    antworten({7});
    taste(p->TextPruef(2), Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"}));
    EXPECT_TRUE(p->Feld(2).isEmpty());
    EXPECT_FALSE(p->Pruefung_geaendert);
    meldungen.clear();
    klicken(p->List1(), QStringLiteral("2"));
    EXPECT_TRUE(gezeigt().isEmpty());
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung")), QStringList({"0"}));

    tippen(p->TextPruef(2), QStringLiteral("Schulze"));
    tippen(p->TextPruef(9), QStringLiteral("01.04.2025"));
    antworten({7});
    taste(p->TextPruef(2), Qt::Key_F11);
    EXPECT_EQ(p->Feld(9), QStringLiteral("01.04.2025"));
    EXPECT_TRUE(p->Pruefung_geaendert);
}

} // namespace

namespace {

// The tank's interval was set beyond its column by another program: the window names the row
// once, shows its follow-up fields blank, and stores nothing for it nor over it, alone or marked
// with "alle" (then named among those left out), instead of writing those blanks over the stored
// type and dates. The typing stays marked as changed.
class UnlesbareAnlage : public frmPruefungTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnlesbareAnlage, WirdNichtUeberschrieben)
{
    const bool alle = GetParam();
    tank(1, 12, [](auto& s) {
        s.WiedervorlageTyp = QStringLiteral("Mahnung");
        s.WiedervorlageDat = QStringLiteral("01.12.2026");
        s.BenachrichtigungDat = QStringLiteral("01.10.2026");
        s.AnhoerungDat = QStringLiteral("01.11.2026");
    });
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000"));
    const QString abfrage = QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat, AnhörungDat, Prüffrist FROM Lagerbehälter");
    const QStringList vorher = werte(abfrage);
    const QString genannt = QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ
                            + QStringLiteral(", Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine Zahl außerhalb "
                                             "ihres Bereichs (Überlauf): 40000");
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // "alle" marked (or marked and unmarked again), then the tank picked again from the list:
    // read again, named once.
    klicken(p->List1(), QStringLiteral("alle"));
    if (!alle) klicken(p->List1(), QStringLiteral("alle"));
    meldungen.clear();
    klicken(p->List1(), QStringLiteral("1"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, genannt);
    EXPECT_TRUE(p->Feld(3).isEmpty());

    neues_datum(p, QStringLiteral("15.06.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    tippen(p->TextPruef(3), QStringLiteral("Anhörung"));
    tippen(p->TextPruef(4), QStringLiteral("13.01.2027"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    // Asked first, so that the clerk may drop the typing; "Ja" meets the refusal.
    if (alle)
        EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"), genannt,
                                          QStringLiteral("Prüftermine konnten nicht gespeichert werden !\rNicht gespeichert für 1 Anlage (Nr. 1).\r"
                                                         "(siehe Protokoll)")}));
    else
        EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"),
                                          QStringLiteral("Prüftermine konnten nicht gespeichert werden !\r(siehe Protokoll)")}));
    EXPECT_EQ(werte(abfrage), vorher);
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 1).isEmpty());
    EXPECT_EQ(p->Feld(2), QStringLiteral("Schmidt"));
    EXPECT_EQ(p->Feld(3), QStringLiteral("Anhörung"));
    EXPECT_TRUE(p->Pruefung_geaendert);
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral(" nicht gespeichert, da nicht gelesen: ") + genannt));
}
INSTANTIATE_TEST_SUITE_P(Markiert, UnlesbareAnlage, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? std::string("Alle") : std::string("Allein"); });

} // namespace
