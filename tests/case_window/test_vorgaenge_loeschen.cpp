// Deleting a whole case: every installation, chamber, medium and inspection row of the case
// and its operator row, in one transaction; the questions, the protocol and the window after.
#include "Vorgaenge_Test.h"

#include "separators_jgs/JGS.h"

namespace {

// Each test starts from one town with operators Alpha (number 1) and Beta (number 2), both under
// file number 00001234. Because they share that number, a delete that ignored the operator's
// number would take Beta's rows too, and bestand() would show it.
class VorgaengeLoeschen : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"));
        betreiber(QStringLiteral("00001234"), 2, QStringLiteral("Beta"));
        // Tanks with chambers, JGS installations and inspection rows in both cases; the kinds
        // without rows here (filling stations, HBV, pipelines, separators) delete nothing.
        for (int16_t nr : {1, 2})
            for (int16_t m : {1, 2}) {
                // Two operators times two media give four rows in each of the four tables filled
                // here, so every number appears twice per table.
                Lagerbehaelter::Satz_Lagerbehaelter t;
                Lagerbehaelter::Satz_leeren(t);
                t.AZ = QStringLiteral("00001234");
                t.Nr = nr;
                t.Anlageart = QStringLiteral("L");
                t.MediumNr = m;
                ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(t));
                LagerBKammern::Satz_LagerBKammern k;
                LagerBKammern::Satz_leeren(k);
                k.AZ = t.AZ;
                k.Nr = nr;
                k.Anlageart = t.Anlageart;
                k.MediumNr = m;
                k.MedienNr = 1;
                ASSERT_TRUE(LagerBKammern::Satz_einfuegen(k));
                Ueberpruefung::Satz_Ueberpruefung p;
                Ueberpruefung::Satz_leeren(p);
                p.AZ = t.AZ;
                p.Nr = nr;
                p.Anlageart = t.Anlageart;
                // The inspection row carries the medium's number in MedienNr, whereas the chamber
                // row above carries it in MediumNr and has a MedienNr of its own.
                p.MedienNr = m;
                p.PruefungDat = QStringLiteral("01.02.2020");
                ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(p));
                JGS::Satz_JGSAnlagen j;
                j.AZ = t.AZ;
                j.Nr = nr;
                j.Anlageart = QStringLiteral("J");
                j.MediumNr = m;
                ASSERT_TRUE(JGS::Satz_einfuegen(j));
            }
    }
    // Loads a case the way a clerk does, by F5 in the town field and a pick by operator name. A
    // failed ASSERT here only leaves this helper; the calling test runs on.
    void laden(const QString& name)
    {
        // Has to stand before the key press, because keyClick returns only once the key has been
        // handled, and the pick happens during that time.
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 3, name); });
        QTest::keyClick(w->Text0(0), Qt::Key_F5);
        ASSERT_EQ(text(w->Text1(3)), name);
    }
    // Gives one string per table with the sorted operator numbers of its rows:
    // "Lagerbehälter:1,1,2,2" before a delete, "Lagerbehälter:2,2" once case 1 is gone. A row lost
    // or left over in any of the five tables changes the result.
    static QStringList bestand()
    {
        QStringList l;
        for (const char* t : {"Betriebsdaten", "Lagerbehälter", "LagerBKammern", "JGSAnlagen", "Überprüfung"})
            l << QString::fromUtf8(t) + QLatin1Char(':')
                     + werte(QStringLiteral("SELECT NR FROM %1 ORDER BY NR").arg(QString::fromUtf8(t))).join(QLatin1Char(','));
        return l;
    }
};

TEST_F(VorgaengeLoeschen, LoeschtAllesDesFallsUndNurDas)
{
    oeffnen();
    laden(QStringLiteral("Alpha"));
    // F7 puts the mask into edit mode; without it the delete is refused with a notice.
    QTest::keyClick(w->Combo3(0), Qt::Key_F7);
    // The answer is queued before the click, since the question is asked while the click is being
    // handled. 6 agrees to the delete, 7 declines it.
    antworten({6});
    QTest::mouseClick(w->Image0(3), Qt::LeftButton);
    EXPECT_EQ(gezeigt(), QStringList({"Soll der Betreiber Alpha mit dem Aktenzeichen 1234/1 komplett, mit allen Vorgängen gelöscht werden ?",
                                      "Der Betreiber Alpha mit dem Aktenzeichen 1234/1 wurde komplett, mit allen Vorgängen gelöscht !"}));
    EXPECT_EQ(bestand(), QStringList({"Betriebsdaten:2", "Lagerbehälter:2,2", "LagerBKammern:2,2", "JGSAnlagen:2,2", "Überprüfung:2,2"}));

    const QStringList p = protokoll();
    // Eight heading lines (0 to 7) plus five entries. ASSERT, because the indexed reads below need
    // all of them.
    ASSERT_EQ(p.size(), 13);
    EXPECT_EQ(p[0], QString(74, QLatin1Char('*')));
    EXPECT_EQ(p[1], QStringLiteral("Veltrana Datenbank "));
    EXPECT_EQ(p[3], QString(74, QLatin1Char('*')));
    EXPECT_EQ(p[4], QString());
    EXPECT_EQ(p[5], QString(31, QLatin1Char('-')));
    EXPECT_EQ(p[6], QStringLiteral("Vorgang 1234/1 löschen"));
    EXPECT_EQ(p[7], QString(31, QLatin1Char('-')));
    // Only kinds that had rows get an entry, so filling stations, HBV, pipelines and separators
    // are absent. The inspection entry comes after the operator's.
    EXPECT_EQ(p.mid(8), QStringList({"Lagerbehälter gelöscht", "JGS-Anlagen gelöscht", "Betreiber gelöscht", "Prüftermine gelöscht",
                                     "Der Betreiber Alpha mit dem Aktenzeichen 1234/1 wurde komplett, mit allen Vorgängen gelöscht !"}));

    // Ready for a new case in the same town.
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    // The operator number is emptied while the file number stays, so the next case can be entered
    // under the same town.
    EXPECT_EQ(w->LabelNr()->text(), QString());
    EXPECT_EQ(text(w->Text0(0)).trimmed(), QStringLiteral("Neustadt"));
    EXPECT_EQ(text(w->Text1(3)), QString());
    EXPECT_TRUE(w->Bearbeiten());
    EXPECT_EQ(w->focusWidget(), w->Text0(0));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(VorgaengeLoeschen, AbbrechenAendertNichtsAuchDasProtokollNicht)
{
    oeffnen();
    laden(QStringLiteral("Alpha"));
    QTest::keyClick(w->Combo3(0), Qt::Key_F7);
    // Gives the protocol some content first, so that the comparison below would catch a heading or
    // entry added, as well as one lost, by the declined delete.
    Module1::Protokoll_schreiben(2, QStringLiteral("Früherer Eintrag"));
    const QStringList vorher = protokoll();
    antworten({7});
    QTest::mouseClick(w->Image0(3), Qt::LeftButton);
    // Just the question; declining brings no closing message.
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(protokoll(), vorher);
    EXPECT_EQ(bestand(), QStringList({"Betriebsdaten:1,2", "Lagerbehälter:1,1,2,2", "LagerBKammern:1,1,2,2", "JGSAnlagen:1,1,2,2",
                                      "Überprüfung:1,1,2,2"}));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Alpha"));
}

// The deletes form one unit: when one step fails, the rows removed by the others must come back.
TEST_F(VorgaengeLoeschen, EinGescheiterterSchrittNimmtNichtsWeg)
{
    // The trigger fires for each inspection row about to be deleted, and Alpha has two.
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the other
    // tables are intact afterwards only if the program rolls back itself.
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE DELETE ON Überprüfung BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    oeffnen();
    laden(QStringLiteral("Alpha"));
    QTest::keyClick(w->Combo3(0), Qt::Key_F7);
    antworten({6});
    // F9 in a field starts the same delete as the click on Image0(3).
    QTest::keyClick(w->Text1(3), Qt::Key_F9);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("Vorgang löschen"));
    EXPECT_EQ(bestand(), QStringList({"Betriebsdaten:1,2", "Lagerbehälter:1,1,2,2", "LagerBKammern:1,1,2,2", "JGSAnlagen:1,1,2,2",
                                      "Überprüfung:1,1,2,2"}));
    // The database error is the last entry, and no line claims that the operator was deleted.
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 1: ")));
    EXPECT_FALSE(protokoll().contains(QStringLiteral("Betreiber gelöscht")));
    // The case stays shown.
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Alpha"));
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

// F9 is pressed twice: first with no case loaded, then with Alpha loaded but without F7. Each
// press gives its own notice instead of the delete question, so no answer is queued.
TEST_F(VorgaengeLoeschen, HinweiseOhneFallUndImLesemodus)
{
    oeffnen();
    QTest::keyClick(w->Text1(3), Qt::Key_F9);
    laden(QStringLiteral("Alpha"));
    QTest::keyClick(w->Combo3(0), Qt::Key_F9);
    // Counts the messages of the whole test, so loading Alpha in between must not raise one
    // either.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst einen Vorgang auswählen oder neu anlegen !"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Bitte erst die Maske zum bearbeiten auswählen !"));
    for (const Meldung& m : meldungen) {
        EXPECT_EQ(m.titel, QStringLiteral("Vorgang löschen"));
        EXPECT_EQ(m.stil, 64);
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")), QStringList({"2"}));
}

// The delete must follow the key of the loaded case, not the town now shown in the head. Gamma
// also has number 1, under 00005678, so a key mixed from the new town and the old number would hit
// Gamma.
TEST_F(VorgaengeLoeschen, NachGeaenderterKopfstadtGehtDerGeladeneFall)
{
    stadt(QStringLiteral("00005678"), QStringLiteral("Altdorf"));
    betreiber(QStringLiteral("00005678"), 1, QStringLiteral("Gamma"));
    // With this switch on, the typed "Alt" is completed to "Altdorf", the town of the other case.
    Module1::Auto_Texteingabe = 1;
    oeffnen();
    laden(QStringLiteral("Alpha"));
    QTest::keyClick(w->Combo3(0), Qt::Key_F7);
    tippen(w->Text0(0), QStringLiteral("Alt"));
    ASSERT_EQ(text(w->Text0(0)), QStringLiteral("Altdorf"));
    // The key labels keep the case that is loaded.
    ASSERT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    antworten({6});
    QTest::mouseClick(w->Image0(3), Qt::LeftButton);
    EXPECT_EQ(meldungen.at(0).text,
              QStringLiteral("Soll der Betreiber Alpha mit dem Aktenzeichen 1234/1 komplett, mit allen Vorgängen gelöscht werden ?"));
    // Alpha's row is gone, while Beta with the same file number and Gamma with the same operator
    // number both remain.
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Name FROM Betriebsdaten ORDER BY AZ")),
              QStringList({"00001234|2|Beta", "00005678|1|Gamma"}));
}

TEST_F(VorgaengeLoeschen, GeleerterNameUndOffeneAenderungen)
{
    oeffnen();
    laden(QStringLiteral("Alpha"));
    QTest::keyClick(w->Combo3(0), Qt::Key_F7);
    // The name field emptied and other changes pending: the row of the case still goes, and
    // what the pages show is not stored again after the delete.
    tippen(w->Text1(3), QString());
    tippen(w->Text1(4), QStringLiteral("Anna"));
    // The second 6 would also agree to a further question, such as one about saving. The exact
    // message list below shows that none was asked.
    antworten({6, 6});
    QTest::keyClick(w->Text1(4), Qt::Key_F9);
    // The name comes from the emptied field, hence the two spaces after "Betreiber"; the row is
    // still found by 1234/1.
    EXPECT_EQ(gezeigt(), QStringList({"Soll der Betreiber  mit dem Aktenzeichen 1234/1 komplett, mit allen Vorgängen gelöscht werden ?",
                                      "Der Betreiber  mit dem Aktenzeichen 1234/1 wurde komplett, mit allen Vorgängen gelöscht !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT NR FROM Betriebsdaten")), QStringList({"2"}));
    // The flag must be down after the delete, otherwise the typed "Anna" would still count as an
    // unsaved change of a case that no longer exists.
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

} // namespace
