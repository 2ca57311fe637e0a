// The text file "Schutzvorkehrungen.txt": export, import and the round trip.
#include "catalogues/Schutz_Hilfen.h"

namespace {

using namespace Schutz;

const QString Datei = QStringLiteral("Schutzvorkehrungen.txt");

QByteArray zeile(const QByteArray& nr, const QByteArray& text, int breite)
{
    return nr + ';' + text + QByteArray(breite, ' ') + "\r\n";
}

TEST_F(SchutzTest, ExportSchreibtNummerUndVollenText)
{
    Tabelle_exportieren();
    EXPECT_EQ(bytes(Datei), QByteArray());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Schutzvorkehrungen exportiert (0 Sätze geschrieben)"));

    eintrag(1, QStringLiteral("Leckanzeiger"));
    eintrag(12, QStringLiteral("Zell;Mosel"));
    eintrag(13, QStringLiteral("Zeile\r\nzwei"));
    eintrag(5, QStringLiteral("Überfüllsicherung"));
    Tabelle_exportieren();
    // Ordered by text, the text at its full 100 characters in the ANSI code page; ";" and the
    // line break as codes.
    EXPECT_EQ(bytes(Datei), zeile("1", "Leckanzeiger", 88) + zeile("13", "Zeile%0D%0Azwei", 89) + zeile("12", "Zell%3BMosel", 90)
                                + zeile("5", "\xDC" "berf\xFC" "llsicherung", 83));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Schutzvorkehrungen exportiert (4 Sätze geschrieben)"));
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 3);   // the create and two exports

    // The round trip gives back every row.
    const QStringList vorher = alles();
    Tabelle_importieren();
    EXPECT_EQ(alles(), vorher);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Schutzvorkehrungen importiert (4 Sätze geschrieben)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(SchutzTest, ImportNummeriertUndBehaeltDieDateinummern)
{
    Standardsaetze_erstellen();
    schreiben(Datei, QByteArray("4;Vier\r\n"
                                "4;Vier noch einmal\r\n"
                                ";ohne Nummer\r\n"
                                "0;Null\r\n"
                                "7;O'Brien\r\n"
                                "9;Kanal;mit Rest\r\n"));
    Tabelle_importieren();
    EXPECT_EQ(alles(), QStringList({"4|Vier", "4|Vier noch einmal", "5|ohne Nummer", "6|Null", "7|O'Brien", "9|Kanal"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Schutzvorkehrungen importiert (6 Sätze geschrieben)"));
}

// A number the records cannot hold, or none at all, is never numbered anew or left out alone:
// the file is refused with its line named, and the table stays as it was.
TEST_F(SchutzTest, ImportVerweigertNummerAusserhalbUndKeineZahl)
{
    Standardsaetze_erstellen();
    const QStringList vorher = alles();
    for (const QByteArray& nr : {QByteArray("40000"), QByteArray("abc"), QByteArray("2,5")}) {
        Module1::Fehler_Zaehler = 0;
        schreiben(Datei, "4;Vier\r\n" + nr + ";Falsch\r\n");
        Tabelle_importieren();
        EXPECT_EQ(alles(), vorher) << nr.toStdString();
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Zeile 2 der Datei "))) << protokoll().last().toStdString();
    }
}

TEST_F(SchutzTest, ImportOhneDateiLaesstDieTabelle)
{
    Standardsaetze_erstellen();
    Tabelle_importieren();
    EXPECT_EQ(alles().size(), 10);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral(" nicht vorhanden ! ")));
}

} // namespace
