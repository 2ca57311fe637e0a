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
                                "abc;keine Zahl\r\n"
                                "7;O'Brien\r\n"
                                "40000;zu gro\xDF\r\n"
                                "9;Kanal;mit Rest\r\n"));
    Tabelle_importieren();
    EXPECT_EQ(alles(), QStringList({"4|Vier", "4|Vier noch einmal", "5|ohne Nummer", "6|Null", "7|O'Brien", "7|keine Zahl", "9|Kanal"}));
    // The row out of the catalogue's number range fails alone and is named in the protocol.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    const QStringList p = protokoll();
    const QStringList fehler = p.filter(QStringLiteral("Fehler beim schreiben der Tabelle Schutzvorkehrungen ! 1: "));
    ASSERT_EQ(fehler.size(), 1) << p.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(fehler[0].contains(QStringLiteral("40000")));
    EXPECT_EQ(p.last(), QStringLiteral("Tabelle Schutzvorkehrungen importiert (7 Sätze geschrieben)"));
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
