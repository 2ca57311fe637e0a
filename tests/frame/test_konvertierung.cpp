#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QDate>
#include <QLineEdit>

using namespace Module1;

class Konvertierung : public Umgebung {};

TEST_F(Konvertierung, TexteFuerSqlUndAusgabe)
{
    EXPECT_EQ(Hochkomma_ersetzen(QStringLiteral("  O'Brien's Hof  ")), QStringLiteral("O´Brien´s Hof"));
    EXPECT_EQ(Hochkomma_ersetzen(QStringLiteral("\tTab bleibt ")), QStringLiteral("\tTab bleibt"));
    EXPECT_EQ(Ueberpruefung::Text_bereinigen(QStringLiteral(" a\r\nb") + QChar(0) + QStringLiteral("c'd ")),
              QStringLiteral("a  b c´d"));
    EXPECT_EQ(Zeilenumbruch_entfernen(QStringLiteral(" Zeile 1\r\nZeile 2\n")), QStringLiteral("Zeile 1  Zeile 2"));
}

TEST_F(Konvertierung, DatumAnzeigen)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {"01.01.1900", ""}, {"31.12.1900", ""}, {"01.01.1901", "01.01.1901"}, {"1999-03-15", "15.03.1999"},
        {"1999-03-15 00:00:00", "15.03.1999"}, {"1999-03-15T00:00:00.000", "15.03.1999"}, {"1850-07-01", ""},
        {"5.3.99", "05.03.1999"}, {"5.3.29", "05.03.2029"}, {"", ""}, {"kein Datum", ""}, {"31.02.2020", ""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Ueberpruefung::Datum_anzeigen(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.ein;
}

TEST_F(Konvertierung, DatumSqlInDerFormDesDatenbanktyps)
{
    struct Fall {
        int typ;
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {1, "15.03.1999", "15.03.1999"}, {1, "", "01.01.1900"}, {1, "12.12.1850", "01.01.1900"}, {2, "xyz", "01.01.1900"},
        {3, "15.03.1999", "1999-03-15"}, {3, "", "1900-01-01"}, {3, "31.12.1900", "1900-01-01"}, {3, "1999-03-15", "1999-03-15"},
    };
    for (const Fall& f : faelle) {
        DB_Typ = static_cast<int16_t>(f.typ);
        EXPECT_EQ(Ueberpruefung::Datum_SQL(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.typ << " " << f.ein;
    }
}

TEST_F(Konvertierung, DatumPruefenErgaenztKurzeEingaben)
{
    const QDate heute = QDate::currentDate();
    const QString mj = heute.toString(QStringLiteral(".MM.yyyy"));
    struct Fall {
        QString ein;
        QString aus;
        const char* meldung;
    };
    const Fall faelle[] = {
        {QStringLiteral("5"), QStringLiteral("05") + mj, nullptr},
        {QStringLiteral("17"), QStringLiteral("17") + mj, nullptr},
        {QStringLiteral("1503"), QStringLiteral("15.03.") + heute.toString(QStringLiteral("yyyy")), nullptr},
        {QStringLiteral("150399"), QStringLiteral("15.03.1999"), nullptr},
        {QStringLiteral("150329"), QStringLiteral("15.03.2029"), nullptr},
        {QStringLiteral("15031999"), QStringLiteral("15.03.1999"), nullptr},
        {QStringLiteral("1.3.1999"), QStringLiteral("01.03.1999"), nullptr},   // already a date: kept, then formatted
        {QStringLiteral("01011850"), QStringLiteral("010118????"), "Kein gültiges Jahr !"},
        {QStringLiteral("ab"), QStringLiteral("ab????"), "Kein gültiges Jahr !"},
        {QStringLiteral("31022020"), QStringLiteral("31.02.2020"), "Kein gültiges Datum !"},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        EXPECT_EQ(Datum_pruefen(f.ein, QStringLiteral("Prüfdatum")), f.aus) << f.ein.toStdString();
        if (f.meldung) {
            ASSERT_EQ(meldungen.size(), 1u) << f.ein.toStdString();
            EXPECT_EQ(meldungen[0].text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Prüfdatum"));
            EXPECT_EQ(meldungen[0].stil, 64);
        } else {
            EXPECT_TRUE(meldungen.empty()) << f.ein.toStdString();
        }
    }
}

TEST_F(Konvertierung, ZahlenPruefen)
{
    struct Fall {
        const char* text;
        bool gueltig;
    };
    const Fall faelle[] = {{"", true},     {"   ", true},  {"99999", true}, {"0", true},   {"12,5", true},
                           {"1.000", false}, {"100000", false}, {"-1", false}, {"abc", false}, {"1,2,3", false}};
    for (const Fall& f : faelle) {
        meldungen.clear();
        EXPECT_EQ(Zahl_pruefen(QString::fromUtf8(f.text), QStringLiteral("Volumen")), f.gueltig) << f.text;
        if (!f.gueltig) {
            ASSERT_EQ(meldungen.size(), 1u) << f.text;
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Volumen"));
            EXPECT_EQ(meldungen[0].stil, 16);
        }
    }
}

TEST_F(Konvertierung, ZiffernPruefen)
{
    EXPECT_TRUE(Ziffern_pruefen(QString(), QStringLiteral("PLZ")));
    EXPECT_TRUE(Ziffern_pruefen(QStringLiteral("01234"), QStringLiteral("PLZ")));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(Ziffern_pruefen(QStringLiteral("12a4b"), QStringLiteral("PLZ")));
    ASSERT_EQ(meldungen.size(), 1u);   // one message for the first wrong character only
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe PLZ"));
}

TEST_F(Konvertierung, DeutscheZahlenUndZahlenanfang)
{
    EXPECT_EQ(Zahl_lesen(QStringLiteral("1.234,50")).value_or(-1), 1234.5);
    EXPECT_EQ(Zahl_lesen(QStringLiteral(" 7 ")).value_or(-1), 7.0);
    EXPECT_FALSE(Zahl_lesen(QStringLiteral("sieben")).has_value());
    EXPECT_EQ(Zahl_Anfang(QStringLiteral("1")), 1.0);
    EXPECT_EQ(Zahl_Anfang(QStringLiteral(" 12abc")), 12.0);
    EXPECT_EQ(Zahl_Anfang(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(Zahl_Anfang(QStringLiteral("-3,5 m")), -3.5);
}

TEST_F(Konvertierung, TextMarkieren)
{
    QLineEdit feld(QStringLiteral("Hauptstraße"));
    Text_markieren(&feld);
    EXPECT_EQ(feld.selectedText(), QStringLiteral("Hauptstraße"));
    Text_markieren(&feld, 5);
    EXPECT_EQ(feld.selectedText(), QStringLiteral("straße"));
}
