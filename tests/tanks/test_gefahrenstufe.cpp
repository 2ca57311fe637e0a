/*
 * Checks the hazard level derived from a nominal volume and a class, and the conversions of
 * volumes between shown text, number, SQL literal and stored text. The level tests use both forms
 * of Stufe_ermitteln, one taking the volume as text and one as a number. The conversion test sets
 * Module1::DB_Typ between its checks, because the stored form depends on it, so the order of those
 * lines matters.
 */
#include "frame/Module1.h"
#include "support/Umgebung.h"
#include "tanks/Gefahrenstufe.h"
#include "tanks/Volumen.h"

namespace {

class Gefahrenstufe : public Umgebung {};

// Nominal volume as the page shows it, class, previous level, expected level.
struct Fall {
    const char* volumen;
    const char* wgk;
    const char* erwartet;
};

TEST_F(Gefahrenstufe, BaenderUndKlassenAnDenGrenzen)
{
    // An upper limit belongs to the band below it: class 2 gives B at 10 but C at 10,01. An
    // unknown class keeps the level only above 1 and up to 100; beyond that it gives D. "25.000"
    // with class 9 therefore shows that the dot groups thousands: read as 25 it would fall in the
    // band where an unknown class keeps the level.
    const Fall faelle[] = {
        // up to 0.22: A for every class
        {"0", "1", "A"}, {"0,22", "2", "A"}, {"0,22", "3", "A"}, {"0,22", "X", "A"}, {"", "3", "A"},
        // above 0.22 up to 1
        {"0,23", "1", "A"}, {"0,23", "2", "A"}, {"0,23", "3", "B"}, {"0,23", "0", "A"},
        {"1", "3", "B"}, {"1,00", "awg", "A"},
        // above 1 up to 10 (an unknown class keeps the level)
        {"1,01", "1", "A"}, {"1,01", "2", "B"}, {"1,01", "3", "C"}, {"1,01", "4", "alt"},
        {"10", "2", "B"}, {"10,00", "3", "C"}, {"10", "nwg", "alt"},
        // above 10 up to 100
        {"10,01", "1", "A"}, {"10,01", "2", "C"}, {"10,01", "3", "D"}, {"100", "3", "D"}, {"100", "5", "alt"},
        // above 100 up to 1000
        {"100,01", "1", "B"}, {"100,01", "2", "D"}, {"1.000,00", "1", "B"}, {"1000", "x", "D"},
        // above 1000
        {"1.000,01", "1", "C"}, {"1000,01", "2", "D"}, {"25.000", "3", "D"}, {"25.000", "9", "D"},
        // the class is compared without its blank padding
        {"5", "2                        ", "B"},
        // a text that is no number counts as 0
        {"viel", "3", "A"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.volumen) + " / " + f.wgk);
        // "alt" stands in as the previous level; no band yields it, so getting it back proves the
        // level was kept.
        EXPECT_EQ(LagerBKammern::Stufe_ermitteln(QString::fromUtf8(f.volumen), QString::fromUtf8(f.wgk), QStringLiteral("alt")),
                  QString::fromUtf8(f.erwartet));
    }
}

TEST_F(Gefahrenstufe, LeereKlasseLaesstDieStufe)
{
    // A blank class differs from an unknown one: at 500 it keeps C, where the unknown class "x" at
    // 1000 gives D.
    EXPECT_EQ(LagerBKammern::Stufe_ermitteln(500.0, QStringLiteral("   "), QStringLiteral("C")), QStringLiteral("C"));
    EXPECT_EQ(LagerBKammern::Stufe_ermitteln(500.0, QStringLiteral("2"), QStringLiteral("C")), QStringLiteral("D"));
}

TEST_F(Gefahrenstufe, VolumenTexteAlsZahlen)
{
    struct Z {
        const char* text;
        double zahl;
    };
    // With a comma present, dots only group thousands, so "1.500,00" is 1500; the lone dot in
    // "12.5" is a decimal point. Empty text reads as 0.
    const Z lesbar[] = {{"1.500,00", 1500.0}, {"12,5", 12.5}, {"12.5", 12.5}, {" 7 ", 7.0}, {"", 0.0}, {"0,001", 0.001},
                        {"1.234.567,891", 1234567.891}};
    for (const Z& z : lesbar) {
        SCOPED_TRACE(z.text);
        const auto v = Volumen::Anzeige_lesen(QString::fromUtf8(z.text));
        ASSERT_TRUE(v.has_value());
        EXPECT_DOUBLE_EQ(*v, z.zahl);
    }
    // Here unreadable text gives no value, whereas the level table counts "viel" as 0.
    for (const char* kein : {"abc", "12,5 cbm", "1,2,3"}) {
        SCOPED_TRACE(kein);
        EXPECT_FALSE(Volumen::Anzeige_lesen(QString::fromUtf8(kein)).has_value());
    }
    // Shown numbers take a decimal comma but no grouping dots, so "1.234.567,891" comes back as
    // "1234567,891".
    EXPECT_EQ(Volumen::anzeigen(12.5), QStringLiteral("12,5"));
    EXPECT_EQ(Volumen::anzeigen(1500.0), QStringLiteral("1500"));
    EXPECT_EQ(Volumen::anzeigen(1234567.891), QStringLiteral("1234567,891"));

    // Literals: a parsed number, never the text as shown.
    EXPECT_EQ(Volumen::Literal_Zahlspalte(QStringLiteral("1.500,00")).value_or(QString()), QStringLiteral("1500"));
    EXPECT_EQ(Volumen::Literal_Zahlspalte(QStringLiteral("   ")).value_or(QString()), QStringLiteral("0"));
    EXPECT_FALSE(Volumen::Literal_Zahlspalte(QStringLiteral("x'); DROP TABLE y; --")).has_value());
    // Type 3 stores a decimal point, type 2 further down a decimal comma.
    Module1::DB_Typ = 3;
    EXPECT_EQ(Volumen::Speichertext(QStringLiteral("2,5")).value_or(QString()), QStringLiteral("2.5"));
    EXPECT_EQ(Volumen::Speichertext(QStringLiteral("1.500,00")).value_or(QString()), QStringLiteral("1500"));
    Module1::DB_Typ = 2;
    EXPECT_EQ(Volumen::Speichertext(QStringLiteral("2,5")).value_or(QString()), QStringLiteral("2,5"));
    // A stored text in the database's own form reads back as shown.
    EXPECT_EQ(Volumen::aus_Textspalte(QStringLiteral("2,5")), QStringLiteral("2,5"));
    // Under type 1 a stored dot is the decimal point, so "1.500" is one and a half.
    Module1::DB_Typ = 1;
    EXPECT_EQ(Volumen::aus_Textspalte(QStringLiteral("1.500")), QStringLiteral("1,5"));
    EXPECT_EQ(Volumen::aus_Textspalte(QStringLiteral("1500.25")), QStringLiteral("1500,25"));
    // A blank or NULL column shows as empty text, not as "0".
    EXPECT_EQ(Volumen::aus_Textspalte(QStringLiteral("  ")), QString());
    EXPECT_EQ(Volumen::aus_Zahlspalte(QVariant(12.5)), QStringLiteral("12,5"));
    EXPECT_EQ(Volumen::aus_Zahlspalte(QVariant()), QString());
}

} // namespace
