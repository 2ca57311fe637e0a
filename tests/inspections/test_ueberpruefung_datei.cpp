// The inspection text file: the exact bytes, the round trip, files of the earlier program,
// failures; and the table's steps in the administration jobs.
#include "database/Verwaltung.h"
#include "app/Ueberpruefung_Register.h"
#include "inspections/test_ueberpruefung.h"
#include "platform/AnsiDatei.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Datenbank;
using Ueberpruefung::Satz_Ueberpruefung;

namespace {

// Checks the text file that carries the inspection table out of and back into the database. Most
// tests fill the table or write a file by hand, run the export or import, then compare raw bytes,
// table rows and the closing protocol lines. An import replaces the table's contents, so the
// failure tests look at whether the old rows are still there. The last test reaches the same
// functions through the steps registered for the administration jobs.
class UeberpruefungDatei : public UeberpruefungTest {
protected:
    void SetUp() override
    {
        UeberpruefungTest::SetUp();
        // Opening a file for writing does not create its folder, so the export folder must exist
        // before a test writes there.
        QDir().mkpath(QFileInfo(datei()).absolutePath());
    }

    static QString datei() { return Module1::Pfad_Export + QStringLiteral("Überprüfung.txt"); }

    QByteArray bytes()
    {
        // A missing file and an empty one both give an empty array here, so a test that means
        // "empty" has to check separately that the file exists.
        QFile f(datei());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }

    void schreiben(const QStringList& zeilen)
    {
        QFile f(datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes in the ANSI encoding with CR LF, the form the export itself produces, so the
        // import sees realistic bytes.
        for (const QString& z : zeilen) f.write(Ansi::kodieren(z) + "\r\n");
    }

    void fuellen()
    {
        // The first row fills each field and puts a semicolon, a line break, a percent sign and a
        // euro sign into the texts; the second leaves out all it can.
        Satz_Ueberpruefung s = satz(QStringLiteral("00012345"), 17, QStringLiteral("L"), 1, QStringLiteral("05.03.2020"), QStringLiteral("Dr. Prüf"));
        s.NaechstePruefungDat = QStringLiteral("05.03.2025");
        s.Nachpruefung = 1;
        s.NachpruefungDat = QStringLiteral("01.06.2020");
        s.Maengelzuordnung = QStringLiteral("Mängelklasse 2");
        s.Maengeltext = QStringLiteral("Rost; Boden\r\nLeck 50%");
        s.Empfehlung = QStringLiteral("Sanieren;\r\nbald €");
        s.MPruefungDat = QStringLiteral("06.03.2020");
        ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(s));
        ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(satz(QStringLiteral("00012345"), 17, QStringLiteral("A"), 2)));
    }

    QStringList tabelle() { return zeilen(QStringLiteral("SELECT * FROM Überprüfung ORDER BY MedienNr")); }
};

TEST_F(UeberpruefungDatei, DateiByteGenau)
{
    fuellen();
    Ueberpruefung::Tabelle_exportieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    // ";" and line breaks inside a text are written as codes; no date gives an empty field, the
    // last field keeps its ten characters.
    EXPECT_EQ(bytes(), QByteArray("00012345;17;L;1;05.03.2020;05.03.2025;Dr. Pr\xfc"
                                  "f;1;01.06.2020;M\xe4ngelklasse 2;Rost%3B Boden%0D%0ALeck 50%;Sanieren%3B%0D%0Abald \x80;06.03.2020\r\n"
                                  "00012345;17;A;2;;;;0;;;;;          \r\n"));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Überprüfung exportiert (2 Sätze geschrieben)"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungDatei, RundreiseGibtDieTabelleZurueck)
{
    fuellen();
    const QStringList vorher = tabelle();
    Ueberpruefung::Tabelle_exportieren();
    ausfuehren(QStringLiteral("DELETE FROM Überprüfung"));
    // This row is not in the file and must be gone afterwards, which shows that the import
    // replaces the rows and does not add to them.
    ausfuehren(QStringLiteral("INSERT INTO Überprüfung (AZ, Nr, Anlageart, MedienNr) VALUES ('x', 1, 'L', 9)"));
    Ueberpruefung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokolltext().toStdString();
    EXPECT_EQ(tabelle(), vorher);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Überprüfung importiert (2 Sätze geschrieben)"));

    // The texts read back into the record as they were written.
    Satz_Ueberpruefung s = satz(QStringLiteral("00012345"), 17, QStringLiteral("L"), 1, QStringLiteral("05.03.2020"));
    ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
    // The closing "50%" must survive decoding: a percent sign without a known code after it is
    // ordinary text.
    EXPECT_EQ(s.Maengeltext, QStringLiteral("Rost; Boden\r\nLeck 50%"));
    EXPECT_EQ(s.Empfehlung, QStringLiteral("Sanieren;\r\nbald €"));
}

TEST_F(UeberpruefungDatei, ImportLiestDateienDesFrueherenProgramms)
{
    // The earlier export's ":" for ";", an apostrophe, empty dates and numbers, blanks around a text.
    schreiben({QStringLiteral("00000001;4;H;3;01.02.2003;;Meier;;;;O'Neil: Riss;  Sanieren  ;          "),
               QStringLiteral("00000001;4;J;;;;;;;;;;")});
    Ueberpruefung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokolltext().toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT * FROM Überprüfung ORDER BY Anlageart")),
              QStringList({QStringLiteral("00000001|4|H|3|2003-02-01|1900-01-01|Meier|0|1900-01-01||O´Neil: Riss|Sanieren|1900-01-01"),
                           QStringLiteral("00000001|4|J|0|1900-01-01|1900-01-01||0|1900-01-01||||1900-01-01")}));
}

TEST_F(UeberpruefungDatei, FehlerhafteDateienLassenDieTabelleUnveraendert)
{
    fuellen();
    const QStringList vorher = tabelle();
    // A line with fewer than thirteen fields ends the import before anything is emptied.
    schreiben({QStringLiteral("00000001;4;H;3;01.02.2003;;Meier;0;;;;;          "), QStringLiteral("00000001;4;H;4;01.02.2003")});
    Ueberpruefung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // The short line is the second in the file, yet the message names number 1. The valid line
    // before it must not be stored either, as the unchanged table shows.
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)"))) << protokoll().last().toStdString();
    EXPECT_EQ(tabelle(), vorher);

    // Without its file the table keeps its rows.
    QFile::remove(datei());
    Ueberpruefung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    EXPECT_EQ(protokoll().last(), datei() + QStringLiteral(" nicht vorhanden ! "));
    EXPECT_EQ(tabelle(), vorher);
}

TEST_F(UeberpruefungDatei, FehlgeschlagenerSatzWirdGemeldetUndDerImportGehtWeiter)
{
    // Only the row with this file number is rejected, so a failure can be placed between two good
    // rows.
    ausfuehren(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON Überprüfung WHEN NEW.AZ = 'schlecht' "
                              "BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    schreiben({QStringLiteral("00000001;4;H;3;01.02.2003;;;0;;;;;          "), QStringLiteral("schlecht;5;H;3;;;;0;;;;;          "),
               QStringLiteral("00000001;4;H;4;;;;0;;;;;          ")});
    Ueberpruefung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    // The rows before and after the failed one are both kept, and the closing line counts those
    // two only.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, MedienNr FROM Überprüfung ORDER BY MedienNr")),
              QStringList({QStringLiteral("00000001|3"), QStringLiteral("00000001|4")}));
    const QStringList p = protokoll();
    ASSERT_GE(p.size(), 4);
    // Counted from the end, the protocol holds the failure, the case it belongs to, the emptying
    // and the result. The SQL statement that debug mode adds is absent.
    EXPECT_TRUE(p.at(p.size() - 4).startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Überprüfung ! 1: "))) << protokolltext().toStdString();
    EXPECT_TRUE(p.at(p.size() - 4).contains(QStringLiteral("gesperrt")));
    EXPECT_EQ(p.at(p.size() - 3), QStringLiteral("schlecht                 /5"));
    // The emptying is said once the rows that replace the old ones are committed.
    EXPECT_EQ(p.at(p.size() - 2), QStringLiteral("+ Tabelleninhalt von Überprüfung gelöscht"));
    EXPECT_EQ(p.last(), QStringLiteral("Tabelle Überprüfung importiert (2 Sätze geschrieben)"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungDatei, LeereTabelleGibtLeereDatei)
{
    Ueberpruefung::Tabelle_exportieren();
    // Has to be asked separately, because bytes() would also be empty if no file had been written.
    EXPECT_TRUE(QFileInfo::exists(datei()));
    EXPECT_TRUE(bytes().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Überprüfung exportiert (0 Sätze geschrieben)"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(UeberpruefungDatei, SchritteAnIhrenPlaetzen)
{
    using Verwaltung::Auftrag;
    Verwaltung::Registrierung_Sicherung sicherung;
    sicherung.leeren();
    ASSERT_TRUE(Ueberpruefung_Register::Schritte_registrieren());
    // Finds the step by its module name among the places of a job. A place without a registered
    // step yields an empty function, which the checks below treat as false.
    const auto schritt = [](Auftrag a) -> Verwaltung::Schritt {
        for (const auto& p : Verwaltung::Reihenfolge(a))
            if (p.modul == QLatin1String("Ueberpruefung")) return p.schritt;
        ADD_FAILURE() << "no place";
        return {};
    };
    EXPECT_TRUE(schritt(Auftrag::Erstellen));
    EXPECT_TRUE(schritt(Auftrag::Exportieren));
    EXPECT_TRUE(schritt(Auftrag::Importieren));
    // Converting is only checked for having a step; export and import are also run below.
    EXPECT_TRUE(schritt(Auftrag::Konvertieren));

    // The registered steps are the module's: export writes the file, import reads it back.
    fuellen();
    const QStringList vorher = tabelle();
    schritt(Auftrag::Exportieren)();
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Überprüfung exportiert (2 Sätze geschrieben)"));
    ausfuehren(QStringLiteral("DELETE FROM Überprüfung"));
    schritt(Auftrag::Importieren)();
    EXPECT_EQ(tabelle(), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace
