// A save over many installations asks which of them hold an inspection of its date: the case's
// kind and the date find them through an index of their own, not by walking the case's whole
// inspection history, on a new database and on one made before the index.
#include "database/Verwaltung.h"
#include "inspections/test_ueberpruefung.h"

#include <QSet>

namespace {

class UeberpruefungIndex : public UeberpruefungTest {
protected:
    // The installations with an inspection of datum in case 1234/1's tanks, and how the
    // statement that found them reads the table.
    std::pair<QSet<int16_t>, QString> gespeichert(const QString& datum)
    {
        QSet<int16_t> medien;
        EXPECT_TRUE(Ueberpruefung::Gespeicherte_Anlagen(satz(QStringLiteral("00001234"), 1, QStringLiteral("L"), 0, datum), medien));
        return {medien, zeilen(QStringLiteral("EXPLAIN QUERY PLAN ") + Datenbank::SQL_Text).join(QLatin1Char('\n'))};
    }
};

TEST_F(UeberpruefungIndex, DatumDesFallsOhneSeineGeschichte)
{
    // Tanks 1 to 3 with a history, tank 4 inspected on the date only; the same date in another
    // kind and in another case does not count.
    for (int16_t m = 1; m <= 3; ++m)
        for (const char* d : {"05.03.2018", "05.03.2019", "05.03.2020", "05.03.2021"}) pruefung(QStringLiteral("00001234"), 1, QStringLiteral("L"), m, QString::fromLatin1(d));
    pruefung(QStringLiteral("00001234"), 1, QStringLiteral("L"), 4, QStringLiteral("05.03.2020"));
    pruefung(QStringLiteral("00001234"), 1, QStringLiteral("A"), 5, QStringLiteral("05.03.2020"));
    pruefung(QStringLiteral("00001234"), 2, QStringLiteral("L"), 6, QStringLiteral("05.03.2020"));
    pruefung(QStringLiteral("00005678"), 1, QStringLiteral("L"), 7, QStringLiteral("05.03.2020"));

    const QString ueber_datum = QStringLiteral("USING INDEX ÜberprüfungI4 (PrüfungDat=? AND AZ=? AND Nr=? AND Anlageart=?)");
    const auto [medien, plan] = gespeichert(QStringLiteral("05.03.2020"));
    EXPECT_EQ(medien, QSet<int16_t>({1, 2, 3, 4}));
    EXPECT_TRUE(plan.contains(ueber_datum)) << plan.toStdString();
    EXPECT_TRUE(gespeichert(QStringLiteral("06.03.2020")).first.isEmpty());

    // A database made before the index reads the history; the update adds the index without a
    // line or a count of its own, and the same installations are found through it.
    ausfuehren(QStringLiteral("DROP INDEX ÜberprüfungI4"));
    const auto [vorher, plan_vorher] = gespeichert(QStringLiteral("05.03.2020"));
    EXPECT_EQ(vorher, medien);
    EXPECT_FALSE(plan_vorher.contains(QStringLiteral("ÜberprüfungI4"))) << plan_vorher.toStdString();
    antworten({1});
    Datenbank::Datenbank_updaten();
    EXPECT_FALSE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("ÜberprüfungI4")));
    const auto [nachher, plan_nachher] = gespeichert(QStringLiteral("05.03.2020"));
    EXPECT_EQ(nachher, medien);
    EXPECT_TRUE(plan_nachher.contains(ueber_datum)) << plan_nachher.toStdString();
}

} // namespace
