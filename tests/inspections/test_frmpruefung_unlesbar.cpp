// An inspection the window could not read (a value its column cannot carry) is never written
// over by a save of its date, neither for the installation shown nor by "alle": the save is
// refused with one message naming it and a protocol line, and nothing is stored.
#include "frmPruefung_Test.h"
#include "support/Anderes_Programm.h"

namespace {

class PruefungUnlesbar : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        tank(1, 12);
        tank(2, 12);
        pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2024"));
        pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2025"), [](auto& s) {
            s.Pruefer = QStringLiteral("Alt");
            s.Maengeltext = QStringLiteral("alter Befund");
        });
        sql(QStringLiteral("UPDATE Überprüfung SET Nachprüfung = 40000 WHERE PrüfungDat = '2025-06-01'"));
        vorher = werte(abfrage);
    }
    // The window on tank 1: the unreadable inspection named, only 2024 listed.
    frmPruefung* oeffnen_auf_tank1()
    {
        meldungen.clear();
        frmPruefung* p = oeffnen_von(2, 1);
        EXPECT_NE(p, nullptr);
        if (!p) return nullptr;
        EXPECT_EQ(gezeigt().count(genannt), 1);
        EXPECT_EQ(eintraege(p->ComboPruef()), QStringList({"01.06.2024"}));
        return p;
    }
    // 01.06.2025 and Prüfer "Schmidt" typed, F8, the question answered "Ja": refused with the
    // one message, nothing stored.
    void speichern_abgelehnt(frmPruefung* p, const QString& fuer, const QString& frage)
    {
        neues_datum(p, QStringLiteral("01.06.2025"));
        tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
        meldungen.clear();
        taste(p->TextPruef(2), Qt::Key_F8);
        EXPECT_EQ(gezeigt(), QStringList({frage, QStringLiteral("Prüftermine konnten nicht gespeichert werden !\rDie Prüfung vom 01.06.2025 für ") + fuer
                                                     + QStringLiteral(" konnte nicht gelesen werden und wird nicht überschrieben.\r(siehe Protokoll)")}));
        EXPECT_EQ(werte(abfrage), vorher);
        EXPECT_EQ(protokoll().filter(QStringLiteral("- Behälter Nr.: 1 nicht gespeichert, da nicht gelesen: ") + genannt).size(), 1)
            << protokoll().join(QLatin1Char('\n')).toStdString();
        // The typing stays, to be stored under another date.
        EXPECT_EQ(p->Feld(2), QStringLiteral("Schmidt"));
        EXPECT_TRUE(p->Pruefung_geaendert);
    }

    // The save asked and reported done; no message but the question, the report and the list's
    // naming of the unreadable row between them.
    void gespeichert_gemeldet(const QString& frage, const QString& fertig)
    {
        const QStringList l = gezeigt();
        ASSERT_GE(l.size(), 2);
        EXPECT_EQ(l.front(), frage);
        EXPECT_EQ(l.back(), fertig);
        for (const QString& m : l.mid(1, l.size() - 2)) EXPECT_TRUE(m == genannt || m.startsWith(QStringLiteral("Monat aus "))) << m.toStdString();
    }

    const QString abfrage = QStringLiteral("SELECT MedienNr, PrüfungDat, Nachprüfung, Prüfer, Mängeltext FROM Überprüfung ORDER BY MedienNr, PrüfungDat");
    const QString genannt = QStringLiteral("Tabelle Überprüfung, AZ ") + AZ
                            + QStringLiteral(", Nr 1, MedienNr 1 konnte nicht gelesen werden: Die Spalte Nachprüfung enthält eine Zahl außerhalb "
                                             "ihres Bereichs (Überlauf): 40000");
    QStringList vorher;
};

// While a message naming a row the window could not read stands, the window holds nothing of
// the database file: another program's write goes through at once, on opening (the inspection)
// and on a click on another tank (its interval, no number).
TEST_F(PruefungUnlesbar, MeldungHaeltDieDateiNicht)
{
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 'x' WHERE MediumNr = 2"));
    Anderes_Programm::Schreibt_waehrend_Meldungen m(QStringLiteral("UPDATE Betriebsdaten SET Telefon = '0815'"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    klicken(p->List1(), QStringLiteral("2"));
    const QString tank2 = QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ
                          + QStringLiteral(", Nr 1, MediumNr 2 konnte nicht gelesen werden: Die Spalte Prüffrist enthält keine Zahl (Typen unverträglich): x");
    EXPECT_TRUE(m.geschrieben_waehrend({genannt, tank2}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Telefon FROM Betriebsdaten")), QStringList{QStringLiteral("0815")});
}

TEST_F(PruefungUnlesbar, SpeichernDesDatumsUeberschreibtSieNicht)
{
    frmPruefung* p = oeffnen_auf_tank1();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(vorher, (QStringList{QStringLiteral("1|2024-06-01|0||"), QStringLiteral("1|2025-06-01|40000|Alt|alter Befund")}));
    speichern_abgelehnt(p, QStringLiteral("Behälter Nr.: 1"), QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"));

    // Another date beside it is stored as ever.
    neues_datum(p, QStringLiteral("02.06.2025"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    // The list read again after the save names the unreadable inspection again.
    gespeichert_gemeldet(QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"),
                         QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer")),
              (QStringList{QStringLiteral("2024-06-01|"), QStringLiteral("2025-06-01|Alt"), QStringLiteral("2025-06-02|Schmidt")}));
}

TEST_F(PruefungUnlesbar, AlleUeberDieseAnlageSpeichertNichts)
{
    frmPruefung* p = oeffnen_auf_tank1();
    ASSERT_NE(p, nullptr);
    for (const char* eintrag : {"1", "2", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    speichern_abgelehnt(p, QStringLiteral("Behälter Nr.: 1"), QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"));
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 2).isEmpty());

    // Without tank 1 marked, "alle" stores tank 2's inspection of that date.
    antworten({7});
    klicken(p->List1(), QStringLiteral("1"));
    QStringList markiert;
    for (const QListWidgetItem* i : p->List1()->selectedItems()) markiert << i->text();
    markiert.sort();
    ASSERT_EQ(markiert, (QStringList{QStringLiteral("2"), QStringLiteral("alle")}));
    neues_datum(p, QStringLiteral("01.06.2025"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    gespeichert_gemeldet(QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"),
                         QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2, QStringLiteral("PrüfungDat, Prüfer")), QStringList{QStringLiteral("2025-06-01|Schmidt")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer, Mängeltext")),
              (QStringList{QStringLiteral("2024-06-01||"), QStringLiteral("2025-06-01|Alt|alter Befund")}));
}

// Typing that cannot be stored over the unreadable inspection is the clerk's to drop: closing
// the window asks, "Nein" closes it and writes nothing; F11 the same and empties the fields.
TEST_F(PruefungUnlesbar, GetipptesDasNichtGespeichertWerdenKannLaesstSichVerwerfen)
{
    for (const bool schliessen : {true, false}) {
        SCOPED_TRACE(schliessen ? "schließen" : "F11");
        frmPruefung* p = oeffnen_auf_tank1();
        ASSERT_NE(p, nullptr);
        QPointer<frmPruefung> fenster(p);
        neues_datum(p, QStringLiteral("01.06.2025"));
        tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
        meldungen.clear();
        antworten({7});
        if (schliessen) p->close();
        else taste(p->TextPruef(2), Qt::Key_F11);
        QApplication::processEvents();
        const QStringList l = gezeigt();
        EXPECT_EQ(l.filter(QStringLiteral("gespeichert werden ?")).size(), 1) << l.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(l.filter(QStringLiteral("konnte nicht gespeichert werden")).isEmpty()) << l.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(werte(abfrage), vorher);
        if (schliessen) {
            EXPECT_TRUE(!fenster || !fenster->isVisible());
        } else {
            ASSERT_TRUE(fenster);
            EXPECT_EQ(p->Feld(2), QString());
            EXPECT_FALSE(p->Pruefung_geaendert);
            p->close();
            QApplication::processEvents();
        }
    }
}

// An inspection whose date is stored in another form than the program stores it ('2025-6-1',
// with a time of day, the German form on the embedded database) is named, never listed nor
// shown under a date with empty findings; a delete of that date takes none of it, and a new
// inspection of that date is stored beside it, leaving it as it was.
class PruefdatumInAndererForm : public frmPruefungTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PruefdatumInAndererForm, WirdGenanntNichtGezeigtNichtGeloescht)
{
    const QString form = QString::fromLatin1(GetParam());
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2024"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2025"), [](auto& s) {
        s.Pruefer = QStringLiteral("Alt");
        s.Maengeltext = QStringLiteral("alter Befund");
    });
    sql(QStringLiteral("UPDATE Überprüfung SET PrüfungDat = '%1' WHERE PrüfungDat = '2025-06-01'").arg(form));
    const QString abfrage = QStringLiteral("SELECT PrüfungDat, Prüfer, Mängeltext FROM Überprüfung ORDER BY PrüfungDat");
    const QStringList vorher = werte(abfrage);
    const QString genannt = QStringLiteral("Tabelle Überprüfung, AZ ") + AZ
                            + QStringLiteral(", Nr 1, MedienNr 1 konnte nicht gelesen werden: Die Spalte PrüfungDat enthält kein gültiges Datum "
                                             "(Typen unverträglich): ")
                            + form;

    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(gezeigt().count(genannt), 1) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(eintraege(p->ComboPruef()), QStringList{QStringLiteral("01.06.2024")});

    // F9 on the date: no row holds it in the stored form, so none is deleted, and the window says so.
    neues_datum(p, QStringLiteral("01.06.2025"));
    meldungen.clear();
    antworten({6});
    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(werte(abfrage), vorher) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(gezeigt().back(), QStringLiteral("Prüftermin 01.06.2025 für Behälter Nr.: 1 ist nicht gespeichert !"));

    // A new inspection of the date is stored in the stored form beside it.
    neues_datum(p, QStringLiteral("01.06.2025"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    antworten({6});
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt().back(), QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !")) << gezeigt().join(QLatin1Char('\n')).toStdString();
    QStringList nachher = vorher;
    nachher << QStringLiteral("2025-06-01|Schmidt|");
    nachher.sort();
    QStringList gespeichert_jetzt = werte(abfrage);
    gespeichert_jetzt.sort();
    EXPECT_EQ(gespeichert_jetzt, nachher);
}
INSTANTIATE_TEST_SUITE_P(Formen, PruefdatumInAndererForm, ::testing::Values("2025-6-1", "2025-06-01 00:00:00", "01.06.2025"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::to_string(i.index); });

} // namespace
