// The tank table: numbering, record jobs, readers, follow-up fields, failures.
#include "case_window/Vorgaenge.h"
#include "tanks/Lager_Hilfen.h"

#include <QLineEdit>

using namespace Datenbank;
using Lagerbehaelter::Satz_Lagerbehaelter;

namespace {

// The added helper builds one record that several tests insert, use as a search key and compare
// with what comes back. Its key is AZ 00012345, Nr 17, MediumNr 2, so a test can address the
// stored row by these values without keeping the record. Every call builds a new record, and
// changes a test makes to one copy do not reach the next.
class Lagertank : public LagerTest {
protected:
    // A tank with every column set; an approval date before 1901 is stored as no date.
    static Satz_Lagerbehaelter voller_satz()
    {
        // The date and the volume are chosen because they do not come back as given: "15.06.1850"
        // is stored as 1900-01-01 and read as blank, "1.500,00" is stored as 1500 and read as
        // "1500". A comparison after a round trip has to adjust these two fields.
        Satz_Lagerbehaelter s = voll("L", Lagerbehaelter::Beschreibung(), Lagerbehaelter::Satz_fuellen,
                                     {{"Bezeichnung", "Müller & Söhne"}, {"GenehmigungDat", "15.06.1850"}, {"AuffangraumVol", "1.500,00"}});
        // The filled record has tank number 1. With 2, a reader that mixed up the tank number with
        // a default of 1 would miss the row.
        s.MediumNr = 2;
        return s;
    }
};

TEST_F(Lagertank, TabelleMitSpaltenArtenUndEindeutigemSchluessel)
{
    const QStringList spalten = zeilen(QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info('Lagerbehälter')"));
    ASSERT_EQ(spalten.size(), 43);
    EXPECT_EQ(spalten.at(0), QStringLiteral("AZ|CHAR(25)|1"));
    EXPECT_EQ(spalten.at(3), QStringLiteral("MediumNr|INT|1"));
    EXPECT_EQ(spalten.at(4), QStringLiteral("Bezeichnung|CHAR(50)|1"));
    EXPECT_EQ(spalten.at(5), QStringLiteral("Hersteller|CHAR(50)|0"));
    EXPECT_EQ(spalten.at(26), QStringLiteral("AuffangraumVol|FLOAT|0"));
    EXPECT_EQ(spalten.at(37), QStringLiteral("Bemerkung|TEXT|0"));
    EXPECT_EQ(spalten.at(42), QStringLiteral("AnhörungDat|TEXT|0"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name FROM sqlite_master WHERE tbl_name = 'Lagerbehälter' AND type = 'index' ORDER BY 1")),
              QStringList({QStringLiteral("LagerbehälterI1"), QStringLiteral("LagerbehälterI2"), QStringLiteral("LagerbehälterI3"),
                           QStringLiteral("LagerbehälterI4")}));
    // The last protocol line comes from the chamber table, so the set-up creates the tanks before
    // the chambers. The check has to stand before the second create below, which adds a line of
    // its own.
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle LagerBKammern erstellt"));

    // A second create fails at once and says so in the protocol.
    Lagerbehaelter::Tabelle_erstellen();
    // Creating the table again is a quiet failure: it is counted and protocolled, but no message
    // is shown.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: Tabelle Lagerbehälter erstellen ")));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Lagertank, NaechsteNummerMitLueckenLeeremVorgangUndSiebenstelligemAZ)
{
    // The tank number 0 in the key is a placeholder. Naechste_Nr finds the number, writes it into
    // the record and stores a row under it.
    Satz_Lagerbehaelter s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("12345"), 7, 0);
    // This text shows that the record is cleared before it is stored: after the call the name is
    // blank, so nothing from a previously shown tank gets into the new one.
    s.Bezeichnung = QStringLiteral("bleibt nicht");
    ASSERT_TRUE(Lagerbehaelter::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 1);
    // Two kinds of padding meet here: "12345" gets leading zeros up to eight digits, then blanks
    // up to the 25 characters of the column. Comparisons with the bare number therefore need
    // getrimmt().
    EXPECT_EQ(s.AZ.text(), QStringLiteral("00012345").leftJustified(25));
    EXPECT_EQ(s.Anlageart.text(), QStringLiteral("L"));
    EXPECT_TRUE(s.Bezeichnung.leer());
    EXPECT_EQ(s.AuffangraumVol, QStringLiteral("0"));
    // The global case number keeps the form without leading zeros, while the record now holds
    // "00012345". Code that compares the two has to bring them to one form first.
    EXPECT_EQ(Vorgaenge::Vorgang_AZ, QStringLiteral("12345"));
    EXPECT_EQ(Vorgaenge::Vorgang_Nr, 7);
    // The row is already in the table when Naechste_Nr returns, with blank dates written as
    // 1900-01-01. A caller then changes this row and does not insert it again.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, AuffangraumVol, StillegungDat, AnhörungDat FROM Lagerbehälter")),
              QStringList({QStringLiteral("00012345|7|L|1|0|1900-01-01|1900-01-01")}));

    // Gaps are not filled; other cases do not count.
    tank(QStringLiteral("00012345"), 7, 2);
    // With 1, 2 and 5 stored for this case the next number is the highest plus one, 6, and not the
    // free 3. The 9 belongs to another Nr and the 12 to another AZ; counting either would give 10
    // or 13.
    tank(QStringLiteral("00012345"), 7, 5);
    tank(QStringLiteral("00012345"), 8, 9);
    tank(QStringLiteral("00099999"), 7, 12);
    s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00012345"), 7, 0);
    ASSERT_TRUE(Lagerbehaelter::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 6);

    // A seven-digit AZ is stored with eight digits and meets the tanks stored so.
    tank(QStringLiteral("01234567"), 3, 4);
    // The lookup must use the padded AZ as well as the insert. Searching for "1234567" would miss
    // tank 4 under "01234567" and hand out number 1 instead of 5.
    s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("1234567"), 3, 0);
    ASSERT_TRUE(Lagerbehaelter::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 5);
    EXPECT_EQ(s.AZ.getrimmt(), QStringLiteral("01234567"));
    EXPECT_EQ(Vorgaenge::Vorgang_AZ, QStringLiteral("1234567"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, MediumNr FROM Lagerbehälter WHERE Nr = 3 ORDER BY 2")),
              QStringList({QStringLiteral("01234567|4"), QStringLiteral("01234567|5")}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(Lagertank, EinfuegenUndSuchenGebenDenSatzZurueck)
{
    // What is written and what is read are checked separately: first the raw column values by SQL,
    // then the record that Satz_suchen fills from them.
    Satz_Lagerbehaelter s = voller_satz();
    ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    // The volume as shown reaches the float column as a number.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT typeof(AuffangraumVol), AuffangraumVol, GenehmigungDat FROM Lagerbehälter")),
              QStringList({QStringLiteral("real|1500|1900-01-01")}));

    Satz_Lagerbehaelter gelesen = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00012345"), 17, 2);
    // The counter starts at an odd value so that its change shows: a search that finds its row
    // adds one, 5 becomes 6. Code that searches inside a reading loop has to reckon with this.
    Zeilen_Zaehler = 5;
    ASSERT_TRUE(Lagerbehaelter::Satz_suchen(gelesen));
    EXPECT_FALSE(Daten_Ende);
    EXPECT_EQ(Zeilen_Zaehler, 6);
    // The expected record is built anew and changed in the two fields that the database returns in
    // another form. The remaining fields must match exactly, so a column bound to the wrong field
    // shows up here.
    Satz_Lagerbehaelter erwartet = voller_satz();
    erwartet.AuffangraumVol = QStringLiteral("1500");
    erwartet.GenehmigungDat = QString();
    EXPECT_EQ(Lagerbehaelter::Felder(gelesen), Lagerbehaelter::Felder(erwartet));

    // A tank that is not stored: the record is cleared, key included.
    gelesen.MediumNr = 3;
    // The return value tells whether the query ran, not whether a tank was found. A miss gives
    // true together with Daten_Ende, so callers have to look at both.
    ASSERT_TRUE(Lagerbehaelter::Satz_suchen(gelesen));
    EXPECT_TRUE(Daten_Ende);
    // Since a miss empties the key too, the record cannot be used for another search or a change
    // until its key is set again.
    EXPECT_EQ(Lagerbehaelter::Felder(gelesen), Lagerbehaelter::Felder(Satz_Lagerbehaelter()));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(Lagertank, VolumenWirdNichtGekuerztUndNieAlsAnzeigetextGeschrieben)
{
    Satz_Lagerbehaelter s = voller_satz();
    // Ten significant digits with three decimals show that the value is not rounded or cut on the
    // way. The thousands separators are dropped and the decimal comma returns: "1234567,891".
    s.AuffangraumVol = QStringLiteral("1.234.567,891");
    ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    // The search record carries the volume "1.500,00" from the helper, so the expected value can
    // only come from the table.
    Satz_Lagerbehaelter gelesen = voller_satz();
    ASSERT_TRUE(Lagerbehaelter::Satz_suchen(gelesen));
    EXPECT_EQ(gelesen.AuffangraumVol, QStringLiteral("1234567,891"));

    // A text that is no number is refused before any statement runs.
    s = voller_satz();
    s.MediumNr = 3;
    // The quote would end a text literal if the volume were pasted into the statement as it
    // stands. The count of 1 afterwards shows that the tank stored above is still there and that
    // no second one was added.
    s.AuffangraumVol = QStringLiteral("12'); DELETE FROM Lagerbehälter; --");
    EXPECT_FALSE(Lagerbehaelter::Satz_einfuegen(s));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM Lagerbehälter")), QStringList({QStringLiteral("1")}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // The number in front of the bracket is the failure count after this failure, here 1, and the
    // line names the column that was refused.
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- 1) Fehler beim schreiben der Tabelle Lagerbehälter ! ")));
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("AuffangraumVol")));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
}

TEST_F(Lagertank, DoppelterSchluesselWirdGemeldetUndImDebugProtokolliert)
{
    Satz_Lagerbehaelter s = voller_satz();
    ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    // Switched on after the first insert, so that the protocol holds just the statement of the
    // failed one.
    Module1::Debug_Modus = 1;
    EXPECT_FALSE(Lagerbehaelter::Satz_einfuegen(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // The failure line (the driver's text runs over several lines), then the statement.
    const QString p = protokoll().join(QLatin1Char('\n'));
    const qsizetype fehler = p.indexOf(QStringLiteral("- 1) Fehler beim schreiben der Tabelle Lagerbehälter ! Nummer: "));
    // The leading line break requires the statement to begin a line of its own and not to be part
    // of the failure text.
    const qsizetype anweisung = p.indexOf(QStringLiteral("\nINSERT INTO Lagerbehälter (AZ,Nr,Anlageart,MediumNr,Bezeichnung,"));
    EXPECT_GE(fehler, 0) << p.toStdString();
    // indexOf gives -1 for a missing text. As the failure line was found at 0 or later, this
    // comparison also fails if the statement is missing, not just if the order is wrong.
    EXPECT_GT(anweisung, fehler) << p.toStdString();
    EXPECT_TRUE(p.contains(QStringLiteral("UNIQUE")));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral("(siehe Protokoll)")));
}

TEST_F(Lagertank, AendernNimmtDieBemerkungDesFenstersUndMeldetFehlendeTanks)
{
    Satz_Lagerbehaelter s = voller_satz();
    ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    vorgaenge_anlegen();
    // Satz_aendern takes the remark from this field of the case window and not from s.Bemerkung,
    // so the window has to exist before the change. The blanks around the text are trimmed and the
    // apostrophe is stored as "´".
    feld(QStringLiteral("Text3(19)"))->setText(QStringLiteral("  O'Neil prüft  "));
    s.AuffangraumVol = QStringLiteral("12,5");
    s.Bezeichnung = QStringLiteral("Neu GmbH");
    s.StillegungDat = QString();
    // The row is still found although it is stored with "L". Anlageart is thus neither written nor
    // used to pick the row.
    s.Anlageart = QStringLiteral("X");   // the key is not changed
    Module1::Debug_Modus = 1;
    // The result is the number of rows changed: 1 for a stored tank, 0 for none, and -1 when the
    // change was refused or failed.
    EXPECT_EQ(Lagerbehaelter::Satz_aendern(s), 1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // In debug mode a successful change is protocolled with its statement too, unlike a failure
    // line without a leading "- ".
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("UPDATE Lagerbehälter SET Bezeichnung = 'Neu GmbH',")));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Anlageart, Bezeichnung, AuffangraumVol, StillegungDat, Bemerkung FROM Lagerbehälter")),
              QStringList({QStringLiteral("L|Neu GmbH|12.5|1900-01-01|O´Neil prüft")}));

    // A tank that is not stored is not reported as saved.
    Module1::Debug_Modus = 0;
    // For the database an UPDATE that meets no row is no error, so the zero has to be checked and
    // counted by the program itself.
    s.MediumNr = 9;
    EXPECT_EQ(Lagerbehaelter::Satz_aendern(s), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("nicht gespeichert")));

    // A volume that is no number changes nothing.
    s.MediumNr = 2;
    s.AuffangraumVol = QStringLiteral("zwölf");
    s.Bezeichnung = QStringLiteral("Falsch");
    EXPECT_EQ(Lagerbehaelter::Satz_aendern(s), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    // The new name was valid, yet it is not stored either: one bad volume stops the whole change,
    // and the row keeps the values of the last successful one.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung, AuffangraumVol FROM Lagerbehälter")), QStringList({QStringLiteral("Neu GmbH|12.5")}));
}

TEST_F(Lagertank, LoeschenEinesTanksWirdNieAufDenVorgangAusgeweitet)
{
    // Three tanks in the case to be touched, one with the same AZ but another Nr, one with the
    // same Nr but another AZ. A delete that left out either part of the key would take one of the
    // last two.
    for (int16_t m : {1, 2, 3}) tank(QStringLiteral("00000001"), 1, m);
    tank(QStringLiteral("00000001"), 2, 1);
    tank(QStringLiteral("00000002"), 1, 1);
    const QString alle = QStringLiteral("SELECT AZ, Nr, MediumNr FROM Lagerbehälter ORDER BY 1, 2, 3");

    Satz_Lagerbehaelter s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00000001"), 1, 2);
    EXPECT_EQ(Lagerbehaelter::Satz_loeschen(s), 1);
    EXPECT_EQ(zeilen(alle).size(), 4);

    Module1::Meldung_Titel = QStringLiteral("Lagerbehälter löschen");
    loeschen_verweigert(Lagerbehaelter::Satz_loeschen, s, QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(zeilen(alle).size(), 4);
    // The refused deletes raise the counter to 2 while all four rows stay. A key without a usable
    // tank number must not be read as "all tanks of the case".
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);

    // Deleting the whole case takes every tank of that case and no other.
    EXPECT_EQ(Lagerbehaelter::Vorgang_loeschen(s), 2);
    EXPECT_EQ(zeilen(alle), QStringList({QStringLiteral("00000001|2|1"), QStringLiteral("00000002|1|1")}));
}

TEST_F(Lagertank, NullWerteLassenKeinenTankAusDerListeFallen)
{
    // The columns left out here are NULL. A condition on such a column is neither true nor false
    // in SQL, so a careless filter would drop this tank from the list without an error.
    ausfuehren(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung) VALUES ('00000001', 1, 'L', 1, 'A')"));
    ausfuehren(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, StillegungDat) "
                              "VALUES ('00000001', 1, 'L', 2, 'B', 'H2', '2020-02-01')"));
    ausfuehren(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, StillegungDat) "
                              "VALUES ('00000001', 1, 'L', 3, 'C', NULL, '1900-01-01')"));
    // The fourth tank shares AZ and Nr but has another Anlageart. It must stay out of the list,
    // hence three rows and not four.
    ausfuehren(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung) VALUES ('00000001', 1, 'A', 4, 'D')"));

    Satz_Lagerbehaelter s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00000001"), 1, 0);
    s.Bezeichnung = QStringLiteral("bleibt");
    // The helper calls the reader until the data end, and the lambda turns the record into one
    // line per row, so both the values and the order are compared.
    const QStringList gelesen = bis_zum_ende(Lagerbehaelter::Anlagen_Nr_lesen, s, [](const auto& r) {
        return QStringLiteral("%1|%2|%3").arg(r.MediumNr).arg(r.Hersteller.getrimmt(), r.StillegungDat.getrimmt());
    });
    // A NULL date and the stored 1900-01-01 both read as blank; a real date changes its form from
    // 2020-02-01 to 01.02.2020.
    EXPECT_EQ(gelesen, QStringList({QStringLiteral("1||"), QStringLiteral("2|H2|01.02.2020"), QStringLiteral("3||")}));
    EXPECT_EQ(Zeilen_Anzahl, 3);
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("bleibt"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // The main recordset has to be closed at the end of the list, so that the next reader does not
    // meet an open one.
    EXPECT_FALSE(Recordset_Haupt.offen());

    // NULL columns read as their cleared values.
    s = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00000001"), 1, 1);
    ASSERT_TRUE(Lagerbehaelter::Satz_suchen(s));
    EXPECT_EQ(s.Prueffrist, 0);
    EXPECT_TRUE(s.Bemerkung.isEmpty());
    EXPECT_EQ(s.AuffangraumVol, QStringLiteral("0"));
    EXPECT_TRUE(s.StillegungDat.leer());
    EXPECT_TRUE(s.BehaelterSchutz.isEmpty());
}

TEST_F(Lagertank, TanksMitIhrenKammernInVerschachteltenLesern)
{
    tank(QStringLiteral("00000001"), 1, 1, QStringLiteral("Eins"));
    tank(QStringLiteral("00000001"), 1, 2, QStringLiteral("Zwei"));
    tank(QStringLiteral("00000001"), 1, 3, QStringLiteral("Drei"));
    // Chamber 2 is stored before chamber 1, so the expected order comes from the reader's sorting
    // and not from the order of insertion. Tank 2 gets no chamber, to try an inner list that ends
    // at once.
    kammer(QStringLiteral("00000001"), 1, 1, 2, QStringLiteral("Diesel"));
    kammer(QStringLiteral("00000001"), 1, 1, 1, QStringLiteral("Heizöl"));
    kammer(QStringLiteral("00000001"), 1, 3, 1, QStringLiteral("Benzin"));

    Satz_Lagerbehaelter t = schluessel<Satz_Lagerbehaelter>("L", QStringLiteral("00000001"), 1, 0);
    QStringList blatt;
    // The value 1 tells a reader to start its list from the beginning; it has to be set before the
    // first call.
    Zeilen_Zaehler = 1;
    for (;;) {
        Lagerbehaelter::Anlagen_lesen(t);
        // Both readers set the same Daten_Ende, so it is tested straight after each read. The
        // inner loop leaves it true, and the next tank read sets it anew before the outer loop
        // looks at it.
        if (Daten_Ende) break;
        QString z = t.Bezeichnung.getrimmt() + QLatin1Char(':');
        LagerBKammern::Satz_LagerBKammern k;
        k.AZ = t.AZ;
        k.Nr = t.Nr;
        k.MediumNr = t.MediumNr;
        // The row counter is shared as well. The tank position is kept here while the chambers
        // count from 1, and the outer loop goes on from the kept value; otherwise it would
        // continue from wherever the chambers stopped.
        const int32_t weiter = Zeilen_Zaehler;
        Zeilen_Zaehler = 1;
        for (;;) {
            LagerBKammern::Medien_lesen(k);
            if (Daten_Ende) break;
            z += QStringLiteral(" %1 %2").arg(k.MedienNr).arg(k.MedienInhalt.getrimmt());
        }
        blatt << z;
        Zeilen_Zaehler = weiter + 1;
    }
    EXPECT_EQ(blatt, QStringList({QStringLiteral("Eins: 1 Heizöl 2 Diesel"), QStringLiteral("Zwei:"), QStringLiteral("Drei: 1 Benzin")}));

    // A case without tanks ends at once and leaves the record.
    t.Nr = 2;
    // Starting at 1 again makes the reader open a new list for the changed Nr instead of going on
    // with the old one.
    Zeilen_Zaehler = 1;
    Lagerbehaelter::Anlagen_lesen(t);
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(t.Bezeichnung.getrimmt(), QStringLiteral("Drei"));
}

TEST_F(Lagertank, WiedervorlageFelderLesenUndSchreiben)
{
    Satz_Lagerbehaelter s = voller_satz();
    ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    // Written from a record of the key alone: the blank notification date is written too.
    folgefelder_schreiben(Lagerbehaelter::WVL_aendern, Lagerbehaelter::WVL_lesen,
                          schluessel<Satz_Lagerbehaelter>("L", s.AZ.getrimmt(), s.Nr, s.MediumNr), QStringLiteral("Überwachung"));
    // The inserted tank had a notification date; 1900-01-01 shows that the blank field replaced
    // it. Whoever changes one follow-up field must read the others first, or their stored values
    // are lost.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT WiedervorlageDat, WiedervorlageTyp, Überwachung, BenachrichtigungDat, AnhörungDat FROM Lagerbehälter")),
              QStringList({QStringLiteral("2025-07-01|Prüfung|Überwachung|1900-01-01|2028-02-02")}));

    // Reading fills the five fields and leaves the rest of the record.
    Satz_Lagerbehaelter r = schluessel<Satz_Lagerbehaelter>("L", s.AZ.getrimmt(), s.Nr, s.MediumNr);
    // Two probes for the read: the name is no follow-up field and must survive, while the date
    // from 2009 must give way to the blank one in the table.
    r.Bezeichnung = QStringLiteral("von der Seite");
    r.BenachrichtigungDat = QStringLiteral("09.09.2009");
    ASSERT_TRUE(Lagerbehaelter::WVL_lesen(r));
    EXPECT_FALSE(Daten_Ende);
    EXPECT_EQ(r.WiedervorlageDat.getrimmt(), QStringLiteral("01.07.2025"));
    EXPECT_EQ(r.WiedervorlageTyp.getrimmt(), QStringLiteral("Prüfung"));
    EXPECT_EQ(r.Ueberwachung.getrimmt(), QStringLiteral("Überwachung"));
    EXPECT_TRUE(r.BenachrichtigungDat.leer());
    EXPECT_EQ(r.AnhoerungDat.getrimmt(), QStringLiteral("02.02.2028"));
    EXPECT_EQ(r.Bezeichnung.getrimmt(), QStringLiteral("von der Seite"));

    r.MediumNr = 8;
    ASSERT_TRUE(Lagerbehaelter::WVL_lesen(r));
    EXPECT_TRUE(Daten_Ende);
    // For a tank that is not stored the two jobs differ: reading succeeds with Daten_Ende and
    // counts no failure, writing returns 0 and counts one.
    EXPECT_EQ(Lagerbehaelter::WVL_aendern(r), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
}

} // namespace
