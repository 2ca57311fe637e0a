// The HBV text file "HBV.txt": the exact bytes, the round trip, and how the import reads
// numbers, flags and faulty lines.
#include "hbv/HBV_Hilfen.h"

using HBV::Satz_HBVAnlagen;

namespace {

const AnlagenTest::Textdatei Anlagen{"HBV", "HBV-Anlagen", "SELECT * FROM HBVAnlagen ORDER BY MediumNr", HBV::Tabelle_exportieren,
                                     HBV::Tabelle_importieren};

class HBVText : public HBVTest {
protected:
    static void schreiben(const QStringList& zeilen) { AnlagenTest::schreiben(Anlagen.datei, zeilen); }

    // A line of 41 fields: a minimal installation, with the given fields (counted from 1) set.
    static QString zeile(std::initializer_list<std::pair<int, const char*>> felder)
    {
        QStringList f(41);
        f[0] = QStringLiteral("1");
        f[1] = QStringLiteral("1");
        f[2] = QStringLiteral("H");
        f[3] = QStringLiteral("1");
        f[4] = QStringLiteral("Anlage");
        for (const auto& [nr, wert] : felder) f[nr - 1] = QString::fromUtf8(wert);
        return f.join(QLatin1Char(';'));
    }

    static void fuellen()
    {
        Satz_HBVAnlagen s = voll("H", HBV::Beschreibung(), HBV::Satz_fuellen,
                                 {{"Bezeichnung", "Galvanik; Halle 2"}, {"HerstellerNr", "  X-7"}, {"Stoffe", "Säuren 50%"},
                                  {"Rückhaltevolumen", "1.500"}, {"Bemerkung", "a; b\r\nc €"}});
        s.MediumNr = 2;
        ASSERT_TRUE(HBV::Satz_einfuegen(s));
        anlage(QStringLiteral("00012345"), 17, 1);
    }
};

TEST_F(HBVText, ExportSchreibtJedeZeileByteGenau)
{
    fuellen();
    // Leading blanks and a "%" that is no code stay; the volume loses its thousands separator.
    exportiert(Anlagen, {QStringLiteral("00012345;17;H;1;;;;0;;0;;;;;;;;;0;;;0;;;;0;0;0;0;0;0;0;0;;;;;;;0;0"),
                         QStringLiteral("00012345;17;H;2;Galvanik%3B Halle 2;Hersteller;  X-7;2;09.01.2003;1;Prüfer;Bauj;13.01.2003;14.01.2003;"
                                        "Genehmiger;GenehmigerAZ;Säuren 50%;WGK;18,5;Fugenabdichtung;Bodenabdichtung;1500;Entwässerung;RohrWerkstoff;"
                                        "24;-1;1;1;1;1;1;1;1;a%3B b%0D%0Ac €;04.02.2003;WiedervorlageTyp;Überwachung;07.02.2003;08.02.2003;1;1")});
}

TEST_F(HBVText, RundreiseGibtZurueckWasExportiertWurde)
{
    fuellen();
    rundreise({Anlagen}, [] {
        ausfuehren(QStringLiteral("DELETE FROM HBVAnlagen"));
        anlage(QStringLiteral("00000009"), 9, 9);
    });
    EXPECT_EQ(Anlagen.zeilen().size(), 2);
}

TEST_F(HBVText, ImportLiestZahlenUndFlaggenWieDieAlteDatei)
{
    // Prüfpflichtig -1 is no duty, RohrleitungDE -1 stays,
    // RohrleitungO -1 is yes, a volume with a decimal comma, apostrophes in the texts that get them replaced.
    schreiben({zeile({{1, "12345"}, {2, "2"}, {8, "-1"}, {10, "12"}, {19, "12,5"}, {23, "O'Neil"}, {26, "-1"}, {27, "-1"}, {34, "it's"}}),
               zeile({{1, "12345"}, {2, "4"}, {8, "3"}, {40, "7"}})});
    HBV::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Prüfpflichtig, Prüffrist, Rauminhalt, Entwässerung, RohrleitungDE, RohrleitungO, "
                                    "Bemerkung, StandortO FROM HBVAnlagen ORDER BY Nr")),
              QStringList({"12345|2|0|12|12.5|O´Neil|-1|1|it´s|0", "12345|4|1|0|0||0|0||1"}));
}

TEST_F(HBVText, FehlerhafteZeileLaesstDieTabelleWieSieWar)
{
    anlage(QStringLiteral("00000009"), 9, 9);
    falsche_zeile(Anlagen, zeile({}),
                  {zeile({{4, "40000"}}), zeile({{4, "2"}, {10, "99999"}}), zeile({{4, "x"}}), QStringLiteral("1;1;H;1;Anlage;nur wenige Felder"),
                   QString()});
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr, MediumNr FROM HBVAnlagen")), QStringList({"9|9"}));
    // No file: the table keeps its rows and the error is counted.
    ohne_datei(Anlagen);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM HBVAnlagen")), QStringList({"1"}));
}

} // namespace
