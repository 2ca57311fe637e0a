// The inspection table: record jobs, readers, deletes, the interval look-up, inspector names.
#include "database/Verwaltung.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "inspections/test_ueberpruefung.h"
#include "app/Lager_Register.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

using namespace Datenbank;
using Ueberpruefung::Satz_Ueberpruefung;

namespace {

// Runs the inspection table's functions against an embedded database and compares what each call
// leaves behind: the stored rows, the protocol lines with the error count, and the message boxes.
// A test builds a key record with satz or voll, calls the module, then mostly reads the rows back
// through zeilen, which queries the connection directly. In the searches the return value says
// whether the query worked, while the shared Daten_Ende says whether a row was found, so both are
// checked. The error count and the protocol grow within a test, so expected numbers depend on the
// order of the steps. Two further fixtures add a refillable stock for the deletes and a simulated
// user for the pick list.
class UeberpruefungSatz : public UeberpruefungTest {};

// Fills each field, with an apostrophe, umlauts, a semicolon and a line break among the texts, so
// one round trip covers quoting and encoding. Several tests spell these values out again in
// expected rows and SQL text, so a change here has to be carried over there.
Satz_Ueberpruefung voll()
{
    Satz_Ueberpruefung s;
    s.AZ = QStringLiteral("00012345");
    s.Nr = 17;
    s.Anlageart = QStringLiteral("L");
    s.MedienNr = 2;
    s.PruefungDat = QStringLiteral("05.03.2020");
    s.NaechstePruefungDat = QStringLiteral("05.03.2025");
    s.Pruefer = QStringLiteral("O'Brien Prüfdienst");
    s.Nachpruefung = 1;
    s.NachpruefungDat = QStringLiteral("01.06.2020");
    s.Maengelzuordnung = QStringLiteral("Mängelklasse 2");
    s.Maengeltext = QStringLiteral("Rost; Boden\r\nLeck");
    s.Empfehlung = QStringLiteral("Sanieren");
    s.MPruefungDat = QStringLiteral("06.03.2020");
    return s;
}

TEST_F(UeberpruefungSatz, TabelleMitSpaltenUndIndexen)
{
    // Each row reads name|declared type|notnull. Only the first four columns are mandatory; the
    // inspection date may be NULL, which is why the delete tests can insert rows without one.
    const QStringList spalten = zeilen(QStringLiteral("SELECT name, type, \"notnull\" FROM pragma_table_info('Überprüfung')"));
    EXPECT_EQ(spalten, QStringList({"AZ|CHAR(25)|1", "Nr|INT|1", "Anlageart|CHAR(1)|1", "MedienNr|INT|1", "PrüfungDat|TEXT|0",
                                    "NächstePrüfungDat|TEXT|0", "Prüfer|CHAR(100)|0", "Nachprüfung|INT|0", "NachprüfungDat|TEXT|0",
                                    "Mängelzuordnung|CHAR(100)|0", "Mängeltext|TEXT|0", "Empfehlung|TEXT|0", "MPrüfungDat|TEXT|0"}));
    // One result row per index column, so the sequence inside a combined index is checked as well:
    // ÜberprüfungI4 begins with the date and ÜberprüfungI1 with the file number.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT m.name, i.name FROM sqlite_master m JOIN pragma_index_info(m.name) i "
                                    "WHERE m.tbl_name = 'Überprüfung' AND m.type = 'index' ORDER BY 1")),
              QStringList({"ÜberprüfungI1|AZ", "ÜberprüfungI1|Nr", "ÜberprüfungI1|Anlageart", "ÜberprüfungI1|MedienNr", "ÜberprüfungI2|PrüfungDat",
                           "ÜberprüfungI3|NächstePrüfungDat", "ÜberprüfungI4|PrüfungDat", "ÜberprüfungI4|AZ", "ÜberprüfungI4|Nr",
                           "ÜberprüfungI4|Anlageart"}));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("+ Tabelle Überprüfung erstellt")));

    // A second create fails at once, says so in the protocol and shows nothing.
    Ueberpruefung::Tabelle_erstellen();
    // SetUp has already created the table and asserted a count of 0, so this one failure must
    // bring it to exactly 1.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: Tabelle Überprüfung erstellen "))) << protokolltext().toStdString();
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungSatz, EinfuegenSuchenUndVorhanden)
{
    ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(voll()));
    // These two neighbours share the date with voll() but differ in MedienNr (3 for 2) or
    // Anlageart (A for L). A search that dropped one of those columns from its condition could no
    // longer be sure of the right row, above all when the date is blank.
    pruefung(QStringLiteral("00012345"), 17, QStringLiteral("L"), 3, QStringLiteral("05.03.2020"));
    pruefung(QStringLiteral("00012345"), 17, QStringLiteral("A"), 2, QStringLiteral("05.03.2020"));
    // An apostrophe cannot end the statement; dates are stored as ISO text.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM Überprüfung WHERE MedienNr = 2 AND Anlageart = 'L'")),
              QStringList({QStringLiteral("00012345|17|L|2|2020-03-05|2025-03-05|O'Brien Prüfdienst|1|2020-06-01|Mängelklasse 2|"
                                          "Rost; Boden\r\nLeck|Sanieren|2020-03-06")}));

    // By the full key, and with a blank date the installation's only inspection.
    for (const QString& datum : {QStringLiteral("05.03.2020"), QString()}) {
        SCOPED_TRACE(datum.toStdString());
        Satz_Ueberpruefung s = satz(QStringLiteral("00012345"), 17, QStringLiteral("L"), 2, datum);
        // Starting at 5 shows that a successful search moves the shared counter on by one, 5 to 6,
        // and does not reset it.
        Zeilen_Zaehler = 5;
        ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
        EXPECT_FALSE(Daten_Ende);
        EXPECT_EQ(Zeilen_Zaehler, 6);
        // The record went in with its key alone, so the other fields must have come from the
        // table. In the second pass the blank date has to be filled in too.
        EXPECT_EQ(Ueberpruefung::Felder(s), Ueberpruefung::Felder(voll()));
        EXPECT_FALSE(Recordset_Neben.offen());
    }

    // Another date: not found, the record cleared.
    Satz_Ueberpruefung s = satz(QStringLiteral("00012345"), 17, QStringLiteral("L"), 2, QStringLiteral("06.03.2020"), QStringLiteral("x"));
    // The call still returns true because the query itself worked; only Daten_Ende reports that no
    // row matched. The inspector "x" set beforehand must be gone, and the key fields with it.
    ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(Ueberpruefung::Felder(s), Ueberpruefung::Felder(Satz_Ueberpruefung()));

    struct Fall {
        int16_t medien;
        const char* datum;
        bool da;
    };
    // The last case differs from Satz_suchen: here a blank date is not "whichever date" but the
    // stored empty date 1900-01-01. The row holds 2020-03-05, so the answer is "not there".
    for (const Fall& f : {Fall{2, "05.03.2020", true}, Fall{2, "06.03.2020", false}, Fall{4, "05.03.2020", false}, Fall{2, "", false}}) {
        SCOPED_TRACE(f.datum);
        const Satz_Ueberpruefung k = satz(QStringLiteral("00012345"), 17, QStringLiteral("L"), f.medien, QString::fromUtf8(f.datum));
        ASSERT_TRUE(Ueberpruefung::Satz_vorhanden(k));
        EXPECT_EQ(Daten_Ende == 0, f.da);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungSatz, LeereUndFruehereDatenWerdenLeerGelesenUndAlsLeerdatumGeschrieben)
{
    // Raw SQL puts in what the test needs to read: NULLs in the optional columns, the empty date
    // 1900-01-01, and 1850-05-05, which lies before it and must read as blank too.
    ausfuehren(QStringLiteral("INSERT INTO Überprüfung VALUES ('00000001', 1, 'L', 1, '1900-01-01', '1850-05-05', NULL, NULL, NULL, NULL, "
                              "NULL, NULL, NULL)"));
    Satz_Ueberpruefung s = satz(QStringLiteral("00000001"), 1, QStringLiteral("L"), 1);
    // A text left in the record from earlier must not survive when the column is NULL, or it would
    // be taken for the text of this row.
    s.Maengeltext = QStringLiteral("bleibt nicht");
    ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
    // The file number, dates and names come back padded to fixed widths (25, 10 and 100), the two
    // long texts as plain empty strings, and a NULL number as 0. Comparisons on these fields have
    // to allow for the blanks.
    EXPECT_EQ(Ueberpruefung::Felder(s), QStringList({QStringLiteral("00000001").leftJustified(25), "1", "L", "1", QString(10, QLatin1Char(' ')),
                                                     QString(10, QLatin1Char(' ')), QString(100, QLatin1Char(' ')), "0", QString(10, QLatin1Char(' ')), QString(100, QLatin1Char(' ')),
                                                     QString(), QString(), QString(10, QLatin1Char(' '))}));
    // Writing the record back under a new number shows that NULL does not survive the trip:
    // NachprüfungDat was NULL in the first row, is read as blanks and is stored as 1900-01-01.
    s.MedienNr = 2;
    ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(s));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT PrüfungDat, NächstePrüfungDat, NachprüfungDat, MPrüfungDat FROM Überprüfung WHERE MedienNr = 2")),
              QStringList({QStringLiteral("1900-01-01|1900-01-01|1900-01-01|1900-01-01")}));
    // A blank inspection date in a key is the stored empty date.
    ASSERT_TRUE(Ueberpruefung::Satz_vorhanden(s));
    EXPECT_FALSE(Daten_Ende);
}

TEST_F(UeberpruefungSatz, AendernNimmtDieTexteDesFenstersUndProtokolliertDieAnweisung)
{
    ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(voll()));
    Satz_Ueberpruefung s = voll();
    s.NaechstePruefungDat = QString();
    s.Pruefer = QStringLiteral("Neu");
    s.Nachpruefung = 0;
    s.MPruefungDat = QString();
    s.Maengeltext = QStringLiteral("nicht aus dem Satz");
    // The two texts come from the arguments, not from the record, whose Maengeltext is ignored.
    // They are trimmed and their apostrophe becomes ´, so "  O'Neil: Riss  " is stored as "O´Neil:
    // Riss". The result is the number of rows changed.
    EXPECT_EQ(Ueberpruefung::Satz_aendern(s, QStringLiteral("  O'Neil: Riss  "), QStringLiteral("Prüfen")), 1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // The statement is compared word for word, so column order and spacing count. Blank dates turn
    // into '1900-01-01', while NachprüfungDat keeps 2020-06-01 although Nachprüfung is now 0: the
    // flag does not clear its date.
    EXPECT_EQ(protokoll().last(),
              QStringLiteral("UPDATE Überprüfung SET NächstePrüfungDat = '1900-01-01',Prüfer = 'Neu',Nachprüfung = 0,NachprüfungDat = "
                             "'2020-06-01',Mängelzuordnung = 'Mängelklasse 2',Mängeltext = 'O´Neil: Riss',Empfehlung = 'Prüfen',MPrüfungDat = "
                             "'1900-01-01' WHERE AZ = '00012345' AND NR = 17 AND Anlageart = 'L' AND MedienNr = 2 AND PrüfungDat = '2020-03-05'"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM Überprüfung")),
              QStringList({QStringLiteral("00012345|17|L|2|2020-03-05|1900-01-01|Neu|0|2020-06-01|Mängelklasse 2|O´Neil: Riss|Prüfen|1900-01-01")}));

    // An inspection that is not stored is not reported as saved; the statement is protocolled all the same.
    s.PruefungDat = QStringLiteral("06.03.2020");
    // 0 means the statement ran but met no row. It is still counted as an error, and the protocol
    // holds the statement first and the error line after it.
    EXPECT_EQ(Ueberpruefung::Satz_aendern(s, QString(), QString()), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    const QStringList p = protokoll();
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("- DBAction 1: "))) << p.last().toStdString();
    EXPECT_TRUE(p.last().contains(QStringLiteral("nicht gespeichert")));
    EXPECT_TRUE(p.at(p.size() - 2).startsWith(QStringLiteral("UPDATE Überprüfung SET ")));

    // A key date that is no date changes nothing, not even the rows of the empty date.
    s.PruefungDat = QStringLiteral("31.02.2020");
    // -1 sets a refused key apart from the 0 above. Were 31.02.2020 turned into the empty date,
    // the update would go to the rows stored under 1900-01-01.
    EXPECT_EQ(Ueberpruefung::Satz_aendern(s, QStringLiteral("x"), QStringLiteral("x")), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("kein gültiges Datum")));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Mängeltext FROM Überprüfung")), QStringList({QStringLiteral("O´Neil: Riss")}));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungSatz, LeserEinerAnlageUndEinesVorgangs)
{
    const QString az = QStringLiteral("00000001");
    pruefung(az, 1, QStringLiteral("L"), 1, QStringLiteral("01.01.2019"));
    pruefung(az, 1, QStringLiteral("L"), 1, QStringLiteral("05.03.2021"));
    // As dd.mm.yyyy text, 10.10.2020 would sort above 05.03.2021. The expected lists put 2021
    // first, so a reader that ordered by the displayed text would fail here.
    pruefung(az, 1, QStringLiteral("L"), 1, QStringLiteral("10.10.2020"));
    pruefung(az, 1, QStringLiteral("L"), 2, QStringLiteral("01.01.2022"));
    pruefung(az, 1, QStringLiteral("A"), 1, QStringLiteral("02.02.2018"));
    pruefung(az, 2, QStringLiteral("L"), 1, QStringLiteral("01.01.2023"));
    pruefung(QStringLiteral("00000002"), 1, QStringLiteral("L"), 1, QStringLiteral("01.01.2024"));

    // Drives a reader the way a caller must: set Zeilen_Zaehler to 1, call repeatedly, and test
    // Daten_Ende before touching the record, because the call that meets the end delivers no row.
    // The record is passed by value, so each run starts from a fresh key.
    const auto lesen = [&](void (*leser)(Satz_Ueberpruefung&), Satz_Ueberpruefung s) {
        QStringList l;
        Zeilen_Zaehler = 1;
        for (;;) {
            leser(s);
            if (Daten_Ende) break;
            l << s.Anlageart.text() + QString::number(s.MedienNr) + QLatin1Char(' ') + s.PruefungDat.text();
        }
        return l;
    };
    // Newest first, the dates compared as dates.
    EXPECT_EQ(lesen(Ueberpruefung::Prueftermine_lesen, satz(az, 1, QStringLiteral("L"), 1)),
              QStringList({"L1 05.03.2021", "L1 10.10.2020", "L1 01.01.2019"}));
    EXPECT_EQ(Zeilen_Anzahl, 3);
    EXPECT_FALSE(Recordset_Neben.offen());
    // Kind and number are blank and 0 in the key, and this reader returns the case's inspections
    // of all kinds. They are sorted by kind, then number, then newest date; the rows of case 2 and
    // of file 00000002 stay out.
    EXPECT_EQ(lesen(Ueberpruefung::Pruefungen_lesen, satz(az, 1, QString(), 0)),
              QStringList({"A1 02.02.2018", "L1 05.03.2021", "L1 10.10.2020", "L1 01.01.2019", "L2 01.01.2022"}));
    // The counter began at 1 and moved on once for each of the five rows: 1 + 5 = 6. The final
    // call that found the end did not count.
    EXPECT_EQ(Zeilen_Zaehler, 6);
    EXPECT_TRUE(lesen(Ueberpruefung::Prueftermine_lesen, satz(az, 1, QStringLiteral("H"), 1)).isEmpty());
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A failing query ends the reader with the error shown and counted.
    ausfuehren(QStringLiteral("DROP TABLE Überprüfung"));
    // The reader must set Daten_Ende on failure as well. The loop has no other way out, so without
    // that it would run forever.
    EXPECT_TRUE(lesen(Ueberpruefung::Prueftermine_lesen, satz(az, 1, QStringLiteral("L"), 1)).isEmpty());
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_TRUE(protokolltext().contains(QStringLiteral("- DBAction 1: ")));
}

// Sets up the same stock before each delete and shows what is left as short sorted labels such as
// "00000001/1 L1 2020-03-05", so a case can simply name the rows it expects to lose.
class UeberpruefungLoeschen : public UeberpruefungTest {
protected:
    // Case 00000001/1 holds eight inspections; two more belong to other cases.
    void fuellen()
    {
        // The table is emptied first because one test calls this once per case, and the rows
        // spared by the case before would otherwise be doubled.
        ausfuehren(QStringLiteral("DELETE FROM Überprüfung"));
        const QString az = QStringLiteral("00000001");
        pruefung(az, 1, QStringLiteral("L"), 1, QStringLiteral("05.03.2020"));
        pruefung(az, 1, QStringLiteral("L"), 1, QStringLiteral("06.03.2020"));
        pruefung(az, 1, QStringLiteral("L"), 1);
        // Inserted past the module so that the date stays NULL, whereas the row above without a
        // date is stored as 1900-01-01. Deleting by "-leer-" has to meet both forms.
        ausfuehren(QStringLiteral("INSERT INTO Überprüfung (AZ, Nr, Anlageart, MedienNr) VALUES ('00000001', 1, 'L', 1)"));
        pruefung(az, 1, QStringLiteral("L"), 2, QStringLiteral("05.03.2020"));
        pruefung(az, 1, QStringLiteral("L"), 2);
        pruefung(az, 1, QStringLiteral("A"), 1, QStringLiteral("05.03.2020"));
        pruefung(az, 1, QStringLiteral("A"), 1);
        pruefung(az, 2, QStringLiteral("L"), 1);
        pruefung(QStringLiteral("00000002"), 1, QStringLiteral("L"), 1, QStringLiteral("05.03.2020"));
    }

    QStringList bestand()
    {
        // In SQL a NULL joined with || makes the whole label NULL, hence the IFNULL around the
        // date. The trim drops blanks around the file number.
        QStringList l = zeilen(QStringLiteral("SELECT trim(AZ) || '/' || Nr || ' ' || Anlageart || MedienNr || ' ' || IFNULL(PrüfungDat, 'NULL') "
                                              "FROM Überprüfung"));
        std::sort(l.begin(), l.end());
        return l;
    }
};

TEST_F(UeberpruefungLoeschen, NachArtNummerUndDatum)
{
    // A blank kind and number 0 leave that part of the key open. An empty date stands for all
    // dates, "-leer-" for the rows without a date, and alle_daten picks the delete that disregards
    // the date. The list weg names the rows that must disappear.
    struct Fall {
        const char* art;
        int16_t medien;
        const char* datum;
        bool alle_daten;
        QStringList weg;
    };
    const QStringList l1 = {"00000001/1 L1 2020-03-05", "00000001/1 L1 2020-03-06", "00000001/1 L1 1900-01-01", "00000001/1 L1 NULL"};
    const QStringList l2 = {"00000001/1 L2 2020-03-05", "00000001/1 L2 1900-01-01"};
    const QStringList a1 = {"00000001/1 A1 2020-03-05", "00000001/1 A1 1900-01-01"};
    // Worked through for {"L", 0, "-leer-"}: kind L is fixed and the number is open, so L1 loses
    // its 1900-01-01 and NULL rows and L2 its 1900-01-01 row, three in all. A1 stays because of
    // its kind, and the dated rows stay because of their date.
    const Fall faelle[] = {
        {" ", 0, "", false, l1 + l2 + a1},
        {"L", 0, "", false, l1 + l2},
        {"L", 1, "", false, l1},
        {"L", 1, " -leer- ", false, {"00000001/1 L1 1900-01-01", "00000001/1 L1 NULL"}},
        {"L", 0, "-leer-", false, {"00000001/1 L1 1900-01-01", "00000001/1 L1 NULL", "00000001/1 L2 1900-01-01"}},
        {"", 0, " -leer- ", false, {"00000001/1 L1 1900-01-01", "00000001/1 L1 NULL", "00000001/1 L2 1900-01-01", "00000001/1 A1 1900-01-01"}},
        {"L", 1, "05.03.2020", false, {"00000001/1 L1 2020-03-05"}},
        {"", 0, "05.03.2020", false, {"00000001/1 L1 2020-03-05", "00000001/1 L2 2020-03-05", "00000001/1 A1 2020-03-05"}},
        {"L", 1, "05.03.2020", true, l1},
        {"L", 1, " -leer- ", true, l1},
        {"", 0, "kein Datum", true, l1 + l2 + a1},
        {"L", 3, "", false, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.art) + " " + std::to_string(f.medien) + " " + f.datum + (f.alle_daten ? " alle" : ""));
        fuellen();
        QStringList erwartet = bestand();
        // removeOne returns false when the label is not in the stock, so a mistyped label stops
        // the test here and does not pass for a row that was deleted.
        for (const QString& w : f.weg) ASSERT_TRUE(erwartet.removeOne(w)) << w.toStdString();
        const Satz_Ueberpruefung s =
            satz(QStringLiteral("00000001"), 1, QString::fromUtf8(f.art), f.medien, QString::fromUtf8(f.datum));
        // Pruefungen_loeschen_alle never judges the date: "kein Datum" still removes all eight
        // rows of the case, while the other function refuses an invalid date with -1. Meeting no
        // row, as with number 3, gives 0 and is not an error.
        const int n = f.alle_daten ? Ueberpruefung::Pruefungen_loeschen_alle(s) : Ueberpruefung::Pruefungen_loeschen(s);
        EXPECT_EQ(n, static_cast<int>(f.weg.size()));
        EXPECT_EQ(bestand(), erwartet);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungLoeschen, FehlerLoeschenNichtsUndWerdenGemeldet)
{
    fuellen();
    const QStringList vorher = bestand();
    // The title is shared state that the caller sets before the delete; the failure message below
    // must carry it.
    Module1::Meldung_Titel = QStringLiteral("Prüftermine löschen");

    // A date that is no date never falls back to the empty date.
    Satz_Ueberpruefung s = satz(QStringLiteral("00000001"), 1, QStringLiteral("L"), 1, QStringLiteral("31.02.2020"));
    EXPECT_EQ(Ueberpruefung::Pruefungen_loeschen(s), -1);
    EXPECT_EQ(bestand(), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // A refused delete tells the user in a message box, unlike Satz_aendern, which only writes to
    // the protocol when its key date is invalid.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Prüftermine löschen"));
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 1: "))) << protokolltext().toStdString();
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("kein gültiges Datum")));

    // A file number that tries to widen the condition meets nothing.
    s = satz(QStringLiteral("00000001' OR '1'='1"), 1, QString(), 0);
    // The result is 0 and not -1: the quotes are matched as part of the file number, so the
    // statement stays valid and simply finds no such file. With the kind and number left open, a
    // widened condition would have emptied the table.
    EXPECT_EQ(Ueberpruefung::Pruefungen_loeschen_alle(s), 0);
    EXPECT_EQ(bestand(), vorher);
    ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
    EXPECT_TRUE(Daten_Ende);

    // The database's failure.
    ausfuehren(QStringLiteral("DROP TABLE Überprüfung"));
    // Drops the message of the refused date, so that the size check below counts this failure
    // alone. The error count is not reset, so it goes from 1 to 2 and the protocol line carries
    // the 2.
    meldungen.clear();
    EXPECT_EQ(Ueberpruefung::Pruefungen_loeschen_alle(satz(QStringLiteral("00000001"), 1, QString(), 0)), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 2: "))) << protokolltext().toStdString();
}

TEST_F(UeberpruefungSatz, SchreibUndSuchfehler)
{
    // The trigger rejects each insert inside the database, so the record is valid and the failure
    // comes from executing the statement.
    ausfuehren(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Überprüfung BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Module1::Debug_Modus = 1;
    Satz_Ueberpruefung s = voll();
    s.Maengeltext = QStringLiteral("Rost");
    EXPECT_FALSE(Ueberpruefung::Satz_einfuegen(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // The failure line, the case of the row, then (debug mode) the statement.
    const QStringList p = protokoll();
    ASSERT_GE(p.size(), 3);
    EXPECT_TRUE(p.at(p.size() - 3).startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Überprüfung ! 1: Nummer: ")))
        << protokolltext().toStdString();
    // The file number appears with its padding: 00012345 is filled up to 25 characters before the
    // slash and the case number.
    EXPECT_EQ(p.at(p.size() - 2), QStringLiteral("00012345                 /17"));
    // Here the apostrophe in the inspector's name is doubled, which keeps the stored name
    // unchanged, whereas the texts given to Satz_aendern have theirs replaced by ´.
    EXPECT_EQ(p.last(),
              QStringLiteral("INSERT INTO Überprüfung (AZ,Nr,Anlageart,MedienNr,PrüfungDat,NächstePrüfungDat,Prüfer,Nachprüfung,NachprüfungDat,"
                             "Mängelzuordnung,Mängeltext,Empfehlung,MPrüfungDat) VALUES ('00012345',17,'L',2,'2020-03-05','2025-03-05',"
                             "'O''Brien Prüfdienst',1,'2020-06-01','Mängelklasse 2','Rost','Sanieren','2020-03-06')"));
    EXPECT_TRUE(protokolltext().contains(QStringLiteral("gesperrt")));
    EXPECT_TRUE(meldungen.empty());

    // The existence test and the search: not found is not assumed; the failure is shown.
    ausfuehren(QStringLiteral("DROP TABLE Überprüfung"));
    // Daten_Ende is set here just as for a missing row. A caller must therefore look at the return
    // value first, or it would take a broken query for "not stored yet" and go on to insert.
    EXPECT_FALSE(Ueberpruefung::Satz_vorhanden(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 2: "))) << protokolltext().toStdString();
    EXPECT_FALSE(Ueberpruefung::Satz_suchen(s));
    ASSERT_EQ(meldungen.size(), 2u);
    for (const Meldung& m : meldungen) {
        EXPECT_EQ(m.stil, 16);
        EXPECT_EQ(m.titel, QStringLiteral("Error"));
    }
}

TEST_F(UeberpruefungSatz, PrueffristDerGeprueftenAnlage)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    // Starts from an empty set of steps, so that after the next line only the storage tank
    // module's own steps are registered and kind R has nothing behind it.
    sicherung.leeren();
    ASSERT_TRUE(Lager_Register::Schritte_registrieren());
    Lagerbehaelter::Satz_Lagerbehaelter t;
    t.AZ = QStringLiteral("00000001");
    t.Nr = 1;
    t.Anlageart = QStringLiteral("L");
    t.Prueffrist = 60;
    for (int16_t m : {1, 2}) {
        t.MediumNr = m;
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(t));
    }
    // Tank 2 exists but has no interval. The look-up must keep this apart from a tank that does
    // not exist.
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = NULL WHERE MediumNr = 2"));

    // Two results are told apart: nullopt with ende false means the installation is there without
    // an interval, while 0 with ende true means there is no such installation.
    struct Fall {
        const char* az;
        const char* art;
        int16_t medien;
        std::optional<int32_t> frist;
        bool ende;
    };
    // Kind R: its table is not part of the program, so there is no such installation.
    for (const Fall& f : {Fall{"00000001", "L", 1, 60, false}, Fall{"00000001", "L", 2, std::nullopt, false}, Fall{"00000001", "L", 3, 0, true},
                          Fall{"00000002", "L", 1, 0, true}, Fall{"00000001", "R", 1, 0, true}, Fall{"00000001", "X", 1, 0, true}}) {
        SCOPED_TRACE(std::string(f.art) + std::to_string(f.medien));
        // No case expects -5, so a look-up that left the variable untouched would show up.
        std::optional<int32_t> frist = -5;
        ASSERT_TRUE(Ueberpruefung::Prueffrist_lesen(satz(QString::fromUtf8(f.az), 1, QString::fromUtf8(f.art), f.medien), frist));
        EXPECT_EQ(frist, f.frist);
        EXPECT_EQ(Daten_Ende != 0, f.ende);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A module that is part of the program but whose table is missing: the failure is passed on.
    ASSERT_TRUE(Verwaltung::Schritt_registrieren(Auftrag::Erstellen, 18, QStringLiteral("Rohrleitung"), [] {}));
    std::optional<int32_t> frist;
    EXPECT_FALSE(Ueberpruefung::Prueffrist_lesen(satz(QStringLiteral("00000001"), 1, QStringLiteral("R"), 1), frist));
    // The look-up neither counts nor shows the failure itself; it returns false and leaves the
    // reporting to its caller.
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
    // Its error waits in the collector for the caller.
    Module1::DB_Fehler_melden(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Rohrleitungen"))) << meldungen[0].text.toStdString();
}

class UeberpruefungPruefer : public UeberpruefungTest {
protected:
    // The window is unloaded and Qt's pending events are handled before the base class tears down,
    // so nothing of the window is left to run after that.
    void TearDown() override
    {
        Fenster4::Entladen();
        QApplication::processEvents();
        UeberpruefungTest::TearDown();
    }

    // Runs the pick list; in its window (when shown) the user takes row `zeile` (0 cancels).
    QString waehlen(QWidget* aufrufer, int zeile)
    {
        gezeigt_.clear();
        titel_.clear();
        // The pick list does not return until its window is closed, so the user's actions have to
        // be queued before the call. The zero timer fires as soon as the window's event loop runs.
        QTimer::singleShot(0, [this, zeile] {
            Fenster4* f = Fenster4::geladen();
            if (!f || !f->isVisible()) return;
            titel_ = f->windowTitle();
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z) gezeigt_ << f->Grid1()->text(z, 1);
            if (zeile > 0) {
                Fenster4_Hilfen::zelle_klicken(f, zeile, 1);
                QTest::mouseClick(f->Command1(), Qt::LeftButton);
            }
            // Reached for a cancel, or when the choice did not close the window. Without this
            // click the call would never return and the test would hang.
            if (Fenster4::geladen() == f && f->isVisible()) QTest::mouseClick(f->Command2(), Qt::LeftButton);
        });
        const QString ergebnis = Ueberpruefung::Auswahl_Pruefer(aufrufer, 4);
        // If no window opened, the queued actions are still waiting. They run here and find
        // nothing to do; left over, they would act on the window of the next call.
        QApplication::processEvents();
        return ergebnis;
    }

    QStringList gezeigt_;
    QString titel_;
};

TEST_F(UeberpruefungPruefer, ListeSucheUndAuswahl)
{
    QWidget aufrufer;
    auto* feld = new QLineEdit(&aufrufer);
    // The number in the object name matches the 4 that waehlen passes on, and that is how the pick
    // list reaches the caller's field.
    feld->setObjectName(QStringLiteral("TextPrüf(4)"));
    aufrufer.show();

    // Without any name the list shows no window.
    feld->setText(QStringLiteral("getippt"));
    EXPECT_EQ(waehlen(&aufrufer, 1), QString());
    EXPECT_TRUE(titel_.isEmpty());
    EXPECT_EQ(feld->text(), QStringLiteral("getippt"));

    const QString az = QStringLiteral("00000001");
    pruefung(az, 1, QStringLiteral("L"), 1, QStringLiteral("01.01.2020"), QStringLiteral("TÜV Süd"));
    pruefung(az, 1, QStringLiteral("L"), 2, QStringLiteral("01.01.2020"), QStringLiteral("Dekra"));
    pruefung(az, 1, QStringLiteral("L"), 3, QStringLiteral("01.01.2020"), QStringLiteral("Dekra"));
    pruefung(az, 1, QStringLiteral("L"), 4, QStringLiteral("01.01.2020"), QStringLiteral("   "));
    pruefung(az, 1, QStringLiteral("L"), 5, QStringLiteral("01.01.2020"), QStringLiteral("müller"));
    ausfuehren(QStringLiteral("INSERT INTO Überprüfung (AZ, Nr, Anlageart, MedienNr) VALUES ('00000001', 1, 'L', 6)"));

    Satz_Ueberpruefung s = satz(az, 7, QStringLiteral("L"), 9);
    QStringList namen;
    Zeilen_Zaehler = 1;
    for (;;) {
        Ueberpruefung::Liste_Pruefer(s);
        if (Daten_Ende) break;
        namen << s.Pruefer.getrimmt();
    }
    // Six rows give four names: Dekra appears once for its two rows, and the blank name and the
    // NULL share one empty entry. The lower-case müller comes last because capitals sort before
    // small letters.
    EXPECT_EQ(namen, QStringList({"", "Dekra", "TÜV Süd", "müller"}));
    EXPECT_EQ(s.MedienNr, 9);   // only the name is written

    // Type-ahead in any letter case, umlauts included.
    struct Fall {
        const char* eingabe;
        const char* gefunden;
    };
    // The caller supplies the % itself. SQLite's built-in LIKE ignores case for ASCII letters
    // only, so "MÜ%" finding "müller" needs more than that. The apostrophe in "x'%" must lead to
    // "not found", not to a failed query.
    for (const Fall& f : {Fall{"tüv%", "TÜV Süd"}, Fall{"MÜ%", "müller"}, Fall{"de%", "Dekra"}, Fall{"x'%", nullptr}}) {
        SCOPED_TRACE(f.eingabe);
        // No row has number 7 and medium 9, so a hit proves that the search goes by the name
        // alone.
        s = satz(az, 7, QStringLiteral("L"), 9, QString(), QString::fromUtf8(f.eingabe));
        ASSERT_TRUE(Ueberpruefung::Suchen_Pruefer(s));
        if (f.gefunden) {
            EXPECT_FALSE(Daten_Ende);
            EXPECT_EQ(s.Pruefer.getrimmt(), QString::fromUtf8(f.gefunden));
        } else {
            EXPECT_TRUE(Daten_Ende);
            EXPECT_EQ(Ueberpruefung::Felder(s), Ueberpruefung::Felder(Satz_Ueberpruefung()));
        }
    }

    // The pick list leaves out the blank name and fills the caller's field; it opens on its own
    // read, whatever an earlier job left in the error count.
    Module1::Fehler_Zaehler = 3;
    EXPECT_EQ(waehlen(&aufrufer, 2), QStringLiteral("TÜV Süd"));
    // Takes back the 3 planted above, so that the last check speaks for the cancelled call alone.
    Module1::Fehler_Zaehler = 0;
    EXPECT_EQ(titel_, QStringLiteral("Prüfer"));
    EXPECT_EQ(gezeigt_, QStringList({"Dekra", "TÜV Süd", "müller"}));
    EXPECT_EQ(feld->text(), QStringLiteral("TÜV Süd"));
    feld->setText(QStringLiteral("getippt"));
    // Cancelling returns an empty string and leaves what the user had typed.
    EXPECT_EQ(waehlen(&aufrufer, 0), QString());
    EXPECT_EQ(feld->text(), QStringLiteral("getippt"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace
