// The text files of separators and their media: the exact bytes, the round trip, files of the
// earlier program, and what an import refuses.
#include "separators_jgs/Abscheider_Hilfen.h"

using namespace Datenbank;
using Abscheider::Satz_Abscheider;

namespace {

const QString AZ = QStringLiteral("00012345");
const AnlagenTest::Textdatei Anlagen{"Abscheider", "Abscheider-Anlagen", "SELECT * FROM Abscheider ORDER BY MediumNr",
                                     Abscheider::Tabelle_exportieren, Abscheider::Tabelle_importieren};
const AnlagenTest::Textdatei Medien{"AbscheiderMedien", "AbscheiderMedien", "SELECT * FROM AbscheiderMedien ORDER BY MedienNr",
                                    AbscheiderMedien::Tabelle_exportieren, AbscheiderMedien::Tabelle_importieren};

class Abscheidertext : public AbscheiderTest {
protected:
    void fuellen()
    {
        Satz_Abscheider s = voll("S", Abscheider::Beschreibung(), Abscheider::Satz_fuellen,
                                 {{"Bezeichnung", "Abscheider; A"}, {"NS", " NS 3"}, {"Sonstiges", "x;y"}, {"Bemerkung", "a\r\nb €"}});
        ASSERT_TRUE(Abscheider::Satz_einfuegen(s));
        anlage(AZ, 17, 2, [](Satz_Abscheider& z) { z.Bezeichnung = QStringLiteral("Zweiter"); });
        medium(AZ, 17, 1, 2, QStringLiteral(" Öl; leicht"), QStringLiteral("2"));
        medium(AZ, 17, 1, 1, QStringLiteral("Benzin"));
    }
};

TEST_F(Abscheidertext, ExportSchreibtZeilenByteGenau)
{
    fuellen();
    exportiert(Anlagen, {QStringLiteral("00012345;17;S;1;Abscheider%3B A;Hersteller;HerstellerNr;2;09.01.2003;1;Prüfer;Bauj;13.01.2003;14.01.2003;"
                                        "Genehmiger;GenehmigerAZ;17.01.2003;EignungDurch;EignungAZ;1;1;1;1;1; NS 3;x%3By;1;1;1;a%0D%0Ab €;31.01.2003;"
                                        "WiedervorlageTyp;Überwachung;03.02.2003;04.02.2003"),
                         QStringLiteral("00012345;17;S;2;Zweiter;;;0;;0;;;;;;;;;;0;0;0;0;0;;;0;0;0;;;;;;          ")});
    // Media by medium number alone; the class at its full width.
    exportiert(Medien, {QStringLiteral("00012345;17;S;1;1;Benzin;") + QString(25, QLatin1Char(' ')),
                        QStringLiteral("00012345;17;S;1;2; Öl%3B leicht;2") + QString(24, QLatin1Char(' '))});
}

TEST_F(Abscheidertext, RundreiseGibtZurueckWasExportiertWurde)
{
    fuellen();
    // The inspection duty 2, ";" and line breaks come back as they were.
    rundreise({Anlagen, Medien}, [] {
        ASSERT_TRUE(zeilen(QStringLiteral("SELECT COUNT(*) FROM Abscheider")) == QStringList({QStringLiteral("2")}));
        ausfuehren(QStringLiteral("DELETE FROM Abscheider"));
        anlage(AZ, 99, 9);
    });
}

TEST_F(Abscheidertext, DateienDesFrueherenProgrammsWerdenGelesen)
{
    // 35 fields with ":" for ";" and two blanks for a line break; flags as any number; a
    // remark and a free text with apostrophes; fields beyond the 35th ignored.
    schreiben(QStringLiteral("Abscheider"),
              {QStringLiteral("00000042;3;S;1;Alt: A;Hersteller;;1;;12;;1990;;01.02.1995;;;;;;-1;0;5;0;0;;O'Sonst ;1;0;0;  "
                              "Zeile  O'Neil;;;;;          ;mehr")});
    schreiben(QStringLiteral("AbscheiderMedien"),
              {QStringLiteral("00000042;3;S;1;1;Altöl;1                        "), QStringLiteral("00000042;3;S;1;2;100%;3")});
    Abscheider::Tabelle_importieren();
    AbscheiderMedien::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Bezeichnung, Prüfpflichtig, Prüffrist, Baujahr, GenehmigungDat, Schlammfang, Koaleszenzabscheider, "
                                    "Sonstiges, MaßnahmeK, Bemerkung, AnhörungDat FROM Abscheider")),
              QStringList({QStringLiteral("00000042|Alt: A|1|12|1990|1995-02-01|1|1|O´Sonst|1|Zeile  O´Neil|1900-01-01")}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MedienNr, MedienInhalt, WGK FROM AbscheiderMedien ORDER BY MedienNr")),
              QStringList({QStringLiteral("1|Altöl|1"), QStringLiteral("2|100%|3")}));
}

TEST_F(Abscheidertext, ImportVerweigertDoppelteMedienUndFehlerhafteDateien)
{
    medium(AZ, 1, 1, 1, QStringLiteral("bleibt"));
    // Missing file: nothing changes.
    AbscheiderMedien::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MedienInhalt FROM AbscheiderMedien")), QStringList({QStringLiteral("bleibt")}));

    // A repeated key is written once; a short AZ meets its eight-digit twin.
    Module1::Fehler_Zaehler = 0;
    schreiben(QStringLiteral("AbscheiderMedien"), {QStringLiteral("12345;1;S;1;1;Erstes;2"), QStringLiteral("00012345;1;S;1;1;Zweites;3"),
                                                   QStringLiteral("00012345;1;S;1;2;Drittes;")});
    AbscheiderMedien::Tabelle_importieren();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MedienNr, MedienInhalt FROM AbscheiderMedien ORDER BY MedienNr")),
              QStringList({QStringLiteral("1|Erstes"), QStringLiteral("2|Drittes")}));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("Tabelle AbscheiderMedien importiert (2 Sätze geschrieben)")));
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("steht mehrfach in der Datei")));

    // An empty separator number ends the import before the table is touched.
    anlage(AZ, 1, 1, [](auto& s) { s.Bezeichnung = QStringLiteral("bleibt"); });
    schreiben(QStringLiteral("Abscheider"), {QStringLiteral("00000042;3;S;;Ohne Nummer;;;0;;0;;;;;;;;;;0;0;0;0;0;;;0;0;0;;;;;;          ")});
    Abscheider::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung FROM Abscheider")), QStringList({QStringLiteral("bleibt")}));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.0)"))) << protokoll().last().toStdString();
}

// The inspection duty of a file reads as every kind reads it: 2 (not recurring) stays, any
// other positive number is a duty, the rest none. Two rows run together by a lone LF refuse the file.
TEST_F(Abscheidertext, PruefpflichtWieBeiAllenArtenUndKeineZusammengelaufenenZeilen)
{
    const auto zeile = [](const QString& pflicht) {
        return QStringLiteral("00000042;3;S;1;Alt;;;") + pflicht + QStringLiteral(";;12;;1990;;;;;;;;0;0;0;0;0;;;0;0;0;;;;;;          ");
    };
    const std::pair<const char*, const char*> faelle[] = {{"-1", "0"}, {"0", "0"}, {"1", "1"}, {"2", "2"}, {"5", "1"}};
    for (const auto& [gelesen, gespeichert] : faelle) {
        SCOPED_TRACE(gelesen);
        schreiben(QStringLiteral("Abscheider"), {zeile(QString::fromLatin1(gelesen))});
        Abscheider::Tabelle_importieren();
        EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(zeilen(QStringLiteral("SELECT Prüfpflichtig FROM Abscheider")), QStringList{QString::fromLatin1(gespeichert)});
    }
    schreiben(QStringLiteral("Abscheider"), {zeile(QStringLiteral("1")) + QStringLiteral("\n") + zeile(QStringLiteral("5"))});
    Abscheider::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Prüfpflichtig FROM Abscheider")), QStringList{QStringLiteral("1")});
}

} // namespace
