// Conversion of the earlier separator table (one row per separator with its first medium) from
// a small SQLite copy of the earlier database.
#include "separators_jgs/Abscheider_Hilfen.h"

#include <QSqlDatabase>

using namespace Datenbank;

namespace {

// Hides the inherited three-argument alt_anlegen behind one that takes the rows alone, so a test
// names just the fields it cares about.
class Abscheiderkonvertierung : public AbscheiderTest {
protected:
    // The earlier database with its Abscheider table.
    void alt_anlegen(const std::vector<Altzeile>& zeilen)
    {
        // The qualified name is needed: the member above hides the inherited one, and an
        // unqualified call with three arguments would not compile.
        AnlagenTest::alt_anlegen("tblAbscheider",
                                 {"txtAbscheider", "ysnKoaleszenzabscheider", "txtNS", "ysnEmulsionspalteanlage", "ysnSchlammfang", "txtSonstiges",
                                  "txtAbscheidermedium_1", "txtAbscheidermedium_2"},
                                 zeilen);
    }
};

TEST_F(Abscheiderkonvertierung, AbscheiderUndIhrErstesMedium)
{
    // The first row holds values that must change on the way: 1234567 is padded to 01234567, Sx is
    // cut to S, -1 becomes 1, an apostrophe becomes ´, the line break inside the remark becomes
    // two blanks, and the 1850 date becomes the empty date 1900-01-01.
    alt_anlegen({
        alt("1234567", 2, "Sx", 1, {{"txtAbscheider", "Koa'lesz\r\n"}, {"ysnPruefpflichtigeAnlage", -1}, {"intPrueffrist", 60},
         {"intBaujahr", 1987}, {"dtmGenehmigungAm", "2001-02-03 00:00:00"}, {"dtmEignungsfeststellungAm", "1850-01-01 00:00:00"},
         {"memBemerkungen", "Zeile1\r\nO'Neil"}, {"ysnKoaleszenzabscheider", -1}, {"txtNS", "3"}, {"ysnEmulsionspalteanlage", 0},
         {"ysnSchlammfang", -1}, {"txtSonstiges", "Rest"}, {"txtAbscheidermedium_1", "Benzin"},
         {"txtAbscheidermedium_2", "wird nicht gelesen"}}),
        // No medium, a remark of blanks only.
        alt("1234567", 2, "S", 2, {{"memBemerkungen", "   "}, {"txtAbscheidermedium_1", "   "}}),
        // Without a full key: left out of both.
        alt("5", 1, "S", {}, {{"txtAbscheidermedium_1", "Diesel"}}),
    });
    // Rows already there go: the conversion replaces the tables.
    anlage(QStringLiteral("00000009"), 9, 9);
    // Both old rows would show up in the unfiltered queries below, so the exact lists prove that
    // they are gone.
    medium(QStringLiteral("00000009"), 9, 9, 1, QStringLiteral("alt"));

    Abscheider::Tabelle_konvertieren();
    AbscheiderMedien::Tabelle_konvertieren();
    // Leaving out the row without a medium number does not count as an error.
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();

    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Prüfpflichtig, Prüffrist, Baujahr, GenehmigungDat, "
                                    "EignungDat, StillegungDat, AufstellungDat, Koaleszenzabscheider, Emulsionsspaltanlage, Schlammfang, "
                                    "Leichtflüssigkeit, Probenahmeschacht, NS, Sonstiges, Bemerkung FROM Abscheider ORDER BY MediumNr")),
              QStringList({QStringLiteral("01234567|2|S|1|Koa´lesz|1|60|1987|2001-02-03|1900-01-01|1900-01-01|1900-01-01|1|0|1|0|0|3|Rest|"
                                          "Zeile1  O´Neil"),
                           QStringLiteral("01234567|2|S|2||0|0||1900-01-01|1900-01-01|1900-01-01|1900-01-01|0|0|0|0|0|||")}));
    // Two separators but one medium: the blank medium text of the second separator yields no row
    // here.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, WGK FROM AbscheiderMedien")),
              QStringList({QStringLiteral("01234567|2|S|1|1|Benzin|")}));
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblAbscheider in Tabelle Abscheider konvertiert  (2 Sätze)")));
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelle tblAbscheider in Tabelle AbscheiderMedien konvertiert  (1 Sätze)")));
}

TEST_F(Abscheiderkonvertierung, FehlendeQuelleLaesstDieTabellen)
{
    // Gives both target tables a row to lose: a conversion that cleared its table before noticing
    // the missing source would empty it.
    anlage(QStringLiteral("00000009"), 9, 9);
    medium(QStringLiteral("00000009"), 9, 9, 1, QStringLiteral("alt"));
    ohne_quelle({{"tblAbscheider", "Abscheider", Abscheider::Tabelle_konvertieren},
                 {"tblAbscheiderMedien", "AbscheiderMedien", AbscheiderMedien::Tabelle_konvertieren}});
}

} // namespace
