/*
 * Checks the conversions between typed text, stored values and shown text: cleaning text for SQL,
 * reading and writing dates, checking and reading numbers, and selecting text in a field. The
 * tables compare the returned value and, for the input checks, the messages gathered in meldungen,
 * which are cleared before a row's check so that an earlier row cannot answer for it. Datum_SQL
 * also depends on the global DB_Typ, which has to be set before the call. The date tests share one
 * convention: 01.01.1900 stands for the empty date, so a date before 1901 is shown as nothing and
 * written as that value.
 */
#include "frame/Module1.h"
#include "frame/Datumseingabe.h"
#include "support/Umgebung.h"

#include <QDate>
#include <QLineEdit>

using namespace Module1;

// Adds nothing of its own; the tests need Umgebung for meldungen, where the program's messages are
// collected instead of opening a window.
class Konvertierung : public Umgebung {};

TEST_F(Konvertierung, TexteFuerSqlUndAusgabe)
{
    // The apostrophe becomes an acute accent, so it can no longer end a quoted SQL text. The
    // blanks at both ends go, the one inside stays.
    EXPECT_EQ(Hochkomma_ersetzen(QStringLiteral("  O'Brien's Hof  ")), QStringLiteral("O´Brien´s Hof"));
    // Only blanks are trimmed. QString::trimmed would take the leading tab as well, so it cannot
    // simply replace the trimming here.
    EXPECT_EQ(Hochkomma_ersetzen(QStringLiteral("\tTab bleibt ")), QStringLiteral("\tTab bleibt"));
    // Carriage return, line feed and NUL each become one blank, which is why a and b end up two
    // blanks apart and b and c one. The apostrophe is replaced here too.
    EXPECT_EQ(Ueberpruefung::Text_bereinigen(QStringLiteral(" a\r\nb") + QChar(0) + QStringLiteral("c'd ")),
              QStringLiteral("a  b c´d"));
    // The pair \r\n leaves two blanks between the lines, but the line feed at the end leaves none,
    // because the ends are trimmed as well.
    EXPECT_EQ(Zeilenumbruch_entfernen(QStringLiteral(" Zeile 1\r\nZeile 2\n")), QStringLiteral("Zeile 1  Zeile 2"));
}

TEST_F(Konvertierung, DatumAnzeigen)
{
    struct Fall {
        const char* ein;
        const char* aus;
    };
    // The rows 31.12.1900 and 01.01.1901 fix the limit: the first is shown as nothing, the second
    // as a date. A two-digit year is completed to 1999 for 99 and to 2029 for 29. Text that names
    // no real day, such as 31.02.2020, gives an empty text and not a neighbouring date.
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
    // Types 1 and 2 get the German form, type 3 the ISO form. Empty, unreadable and pre-1901 input
    // all end as the empty date in the form of the type, so 12.12.1850 becomes 01.01.1900 for type
    // 1 and 31.12.1900 becomes 1900-01-01 for type 3. The form of the input does not matter: type
    // 3 takes 15.03.1999 and 1999-03-15 alike.
    const Fall faelle[] = {
        {1, "15.03.1999", "15.03.1999"}, {1, "", "01.01.1900"}, {1, "12.12.1850", "01.01.1900"}, {2, "xyz", "01.01.1900"},
        {3, "15.03.1999", "1999-03-15"}, {3, "", "1900-01-01"}, {3, "31.12.1900", "1900-01-01"}, {3, "1999-03-15", "1999-03-15"},
    };
    for (const Fall& f : faelle) {
        // Datum_SQL has no parameter for the type and chooses the form by this global, so it must
        // be set before the call.
        DB_Typ = static_cast<int16_t>(f.typ);
        EXPECT_EQ(Ueberpruefung::Datum_SQL(QString::fromUtf8(f.ein)), QString::fromUtf8(f.aus)) << f.typ << " " << f.ein;
    }
}

TEST_F(Konvertierung, DatumPruefenErgaenztKurzeEingaben)
{
    // Short inputs are completed from the current date, so the expected values have to be built at
    // run time and cannot be fixed texts.
    const QDate heute = QDate::currentDate();
    // Starts with the dot so that a two-digit day can be put straight in front: in March 2024, 05
    // and .03.2024 make 05.03.2024.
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
        // Messages pile up in this list, and the size checks below count those of a single row.
        meldungen.clear();
        // The text comes back even when the input is refused, and 31.02.2020 looks like any other
        // date, so the result alone does not tell success from failure; the message does.
        EXPECT_EQ(Datum_pruefen(f.ein, QStringLiteral("Prüfdatum")), f.aus) << f.ein.toStdString();
        if (f.meldung) {
            // ASSERT and not EXPECT, because meldungen[0] is read next and must exist. A failure
            // here ends the whole test, leaving the remaining rows unchecked.
            ASSERT_EQ(meldungen.size(), 1u) << f.ein.toStdString();
            EXPECT_EQ(meldungen[0].text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Prüfdatum"));
            EXPECT_EQ(meldungen[0].stil, 64);
        } else {
            // Input that could be completed must pass silently; a correct text accompanied by a
            // message would still be a failure.
            EXPECT_TRUE(meldungen.empty()) << f.ein.toStdString();
        }
    }
}

// The date forms as the program has always read and written them: German with two-digit
// years, day and month alone, a time of day after it; ISO with a time; and what is no date.
// Each row: input, the date read ("-": none), shown, for the embedded database, for a server,
// and what the input check makes of it with its message. %J stands for the current year.
TEST_F(Konvertierung, DatumsformenWieBisher)
{
    struct Fall {
        const char* ein;
        const char* gelesen;
        const char* gezeigt;
        const char* sql_eingebettet;
        const char* sql_server;
        const char* geprueft;
        const char* meldung;
    };
    // The columns differ on purpose. 1.1.123 is read as the year 123, yet shown as nothing and
    // written as the empty date. Two-digit years turn at 30: 29 gives 2029, 30 gives 1930. The
    // input check goes by length as well: 1.1 and 15.6. are completed with the current year, but
    // the four characters of 1.1. and 15.6 are refused, although Datum_lesen reads both. A time
    // may follow a German date after a blank or tab, not after T, while an ISO date takes either T
    // or a single blank. A no-break space is not skipped.
    const Fall faelle[] = {
        {"", "-", "", "1900-01-01", "01.01.1900", "????", "Kein gültiges Jahr !"},
        {" ", "-", "", "1900-01-01", "01.01.1900", " ????", "Kein gültiges Jahr !"},
        {"1.1.2020", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"01.01.2020", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {" \x09" "01.01.2020\x0d" "\x0a" "", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.20", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.29", "2029-01-01", "01.01.2029", "2029-01-01", "01.01.2029", "01.01.2029", ""},
        {"1.1.30", "1930-01-01", "01.01.1930", "1930-01-01", "01.01.1930", "01.01.1930", ""},
        {"1.1.99", "1999-01-01", "01.01.1999", "1999-01-01", "01.01.1999", "01.01.1999", ""},
        {"1.1.0", "2000-01-01", "01.01.2000", "2000-01-01", "01.01.2000", "01.01.2000", ""},
        {"1.1.5", "2005-01-01", "01.01.2005", "2005-01-01", "01.01.2005", "01.01.2005", ""},
        {"1.1.00", "2000-01-01", "01.01.2000", "2000-01-01", "01.01.2000", "01.01.2000", ""},
        {"1.1.123", "0123-01-01", "", "1900-01-01", "01.01.1900", "1.1.12????", "Kein gültiges Jahr !"},
        {"1.1.0000", "-", "", "1900-01-01", "01.01.1900", "1.1.00????", "Kein gültiges Jahr !"},
        {"1.1.0999", "0999-01-01", "", "1900-01-01", "01.01.1900", "1.1.09????", "Kein gültiges Jahr !"},
        {"31.12.1900", "1900-12-31", "", "1900-01-01", "01.01.1900", "31.12.????", "Kein gültiges Jahr !"},
        {"01.01.1901", "1901-01-01", "01.01.1901", "1901-01-01", "01.01.1901", "01.01.1901", ""},
        {"29.02.2024", "2024-02-29", "29.02.2024", "2024-02-29", "29.02.2024", "29.02.2024", ""},
        {"29.02.2023", "-", "", "1900-01-01", "01.01.1900", "29.02.2023", "Kein gültiges Datum !"},
        {"29.02.2000", "2000-02-29", "29.02.2000", "2000-02-29", "29.02.2000", "29.02.2000", ""},
        {"29.02.1900", "-", "", "1900-01-01", "01.01.1900", "29.02.????", "Kein gültiges Jahr !"},
        {"31.04.2024", "-", "", "1900-01-01", "01.01.1900", "31.04.2024", "Kein gültiges Datum !"},
        {"00.01.2020", "-", "", "1900-01-01", "01.01.1900", "00.01.2020", "Kein gültiges Datum !"},
        {"1.0.2020", "-", "", "1900-01-01", "01.01.1900", "1.0.20????", "Kein gültiges Jahr !"},
        {"1.13.2020", "-", "", "1900-01-01", "01.01.1900", "1.13.2020", "Kein gültiges Datum !"},
        {"32.1.2020", "-", "", "1900-01-01", "01.01.1900", "32.1.2020", "Kein gültiges Datum !"},
        {"1.1.", "%J-01-01", "01.01.%J", "%J-01-01", "01.01.%J", "1.1.????", "Kein gültiges Jahr !"},
        {"1.1", "%J-01-01", "01.01.%J", "%J-01-01", "01.01.%J", "01.01.%J", ""},
        {"15.6", "%J-06-15", "15.06.%J", "%J-06-15", "15.06.%J", "15.6????", "Kein gültiges Jahr !"},
        {"15.6.", "%J-06-15", "15.06.%J", "%J-06-15", "15.06.%J", "15.06.%J", ""},
        {"1..2020", "-", "", "1900-01-01", "01.01.1900", "1..202????", "Kein gültiges Jahr !"},
        {"1.1..2020", "-", "", "1900-01-01", "01.01.1900", "1.1..2????", "Kein gültiges Jahr !"},
        {"1.1.20201", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"111.1.2020", "-", "", "1900-01-01", "01.01.1900", "111.1.????", "Kein gültiges Jahr !"},
        {"1.111.2020", "-", "", "1900-01-01", "01.01.1900", "1.111.????", "Kein gültiges Jahr !"},
        {"+1.1.2020", "-", "", "1900-01-01", "01.01.1900", "+1.1.2????", "Kein gültiges Jahr !"},
        {"1,1,2020", "-", "", "1900-01-01", "01.01.1900", "1,1,20????", "Kein gültiges Jahr !"},
        {"1.1.2020x", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"x1.1.2020", "-", "", "1900-01-01", "01.01.1900", "x1.1.2????", "Kein gültiges Jahr !"},
        {"\xc2" "\xa0" "1.1.2020", "-", "", "1900-01-01", "01.01.1900", "\xc2" "\xa0" "1.1.2????", "Kein gültiges Jahr !"},
        {"1.1.2020\xc2" "\xa0" "", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"\xef" "\xbc" "\x91" ".1.2020", "-", "", "1900-01-01", "01.01.1900", "\xef" "\xbc" "\x91" ".1.20????", "Kein gültiges Jahr !"},
        {"\x0b" "1.1.2020\x0c" "", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.2020 10:20", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.20 10:20:30", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.2 10:20", "-", "", "1900-01-01", "01.01.1900", "1.1.2 ????", "Kein gültiges Jahr !"},
        {"1.1.2020 10:2", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"1.1.2020 1:20", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.2020 100:20", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"1.1.2020\x09" "10:20 ", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1.2020T10:20", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"1.1.2020 10:20:30.5", "-", "", "1900-01-01", "01.01.1900", "1.1.20????", "Kein gültiges Jahr !"},
        {"1.1.2020  10:20", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"1.1. 10:20", "-", "", "1900-01-01", "01.01.1900", "1.1. 1????", "Kein gültiges Jahr !"},
        {"31.4.2020 10:20", "-", "", "1900-01-01", "01.01.1900", "31.4.2020 10:20", "Kein gültiges Datum !"},
        {"2020-01-05", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-1-5", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {" 2020-01-05 ", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-01-05T10:20", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-01-05 10:20:30", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-01-05T10:20:30.123", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-01-05T1:20:3", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-01-05T1:20", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-01-05 10:20:3", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-01-05 10:20:30.", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-01-05  10:20", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-01-05 ", "2020-01-05", "05.01.2020", "2020-01-05", "05.01.2020", "05.01.2020", ""},
        {"2020-01-05x", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"20-01-05", "-", "", "1900-01-01", "01.01.1900", "20-01-????", "Kein gültiges Jahr !"},
        {"02020-01-05", "-", "", "1900-01-01", "01.01.1900", "02020-????", "Kein gültiges Jahr !"},
        {"2020-001-05", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-01-005", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-02-30", "-", "", "1900-01-01", "01.01.1900", "2020-02-30", "Kein gültiges Datum !"},
        {"2020-13-01", "-", "", "1900-01-01", "01.01.1900", "2020-13-01", "Kein gültiges Datum !"},
        {"9999-12-31", "9999-12-31", "31.12.9999", "9999-12-31", "31.12.9999", "31.12.9999", ""},
        {"0000-01-01", "-", "", "1900-01-01", "01.01.1900", "0000-0????", "Kein gültiges Jahr !"},
        {"0001-01-01", "0001-01-01", "", "1900-01-01", "01.01.1900", "0001-0????", "Kein gültiges Jahr !"},
        {"1900-01-01", "1900-01-01", "", "1900-01-01", "01.01.1900", "1900-0????", "Kein gültiges Jahr !"},
        {"1901-01-01", "1901-01-01", "01.01.1901", "1901-01-01", "01.01.1901", "01.01.1901", ""},
        {"2020-01-05T", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020-01-05T10", "-", "", "1900-01-01", "01.01.1900", "2020-0????", "Kein gültiges Jahr !"},
        {"2020/01/05", "-", "", "1900-01-01", "01.01.1900", "2020/0????", "Kein gültiges Jahr !"},
        {"1999-03-15T00:00:00.000", "1999-03-15", "15.03.1999", "1999-03-15", "15.03.1999", "15.03.1999", ""},
        {"5.3.99", "1999-03-05", "05.03.1999", "1999-03-05", "05.03.1999", "05.03.1999", ""},
        {"kein Datum", "-", "", "1900-01-01", "01.01.1900", "kein D????", "Kein gültiges Jahr !"},
        {"1.1.2020 ", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
        {"01.01.2020 00:00:00", "2020-01-01", "01.01.2020", "2020-01-01", "01.01.2020", "01.01.2020", ""},
    };
    // Inputs without a year, such as 15.6., are read as dates of the current year, so this part of
    // the expectation changes with the calendar.
    const QString jahr = QString::number(QDate::currentDate().year());
    // Puts the current year in place of %J: in 2024, "%J-06-15" becomes 2024-06-15. A text without
    // the mark passes through unchanged, so it can wrap each expected column.
    const auto erwartet = [&](const char* s) { return QString::fromUtf8(s).replace(QStringLiteral("%J"), jahr); };
    for (const Fall& f : faelle) {
        const QString ein = QString::fromUtf8(f.ein);
        // Several checks follow for one row, and the trace adds the input to the report of
        // whichever fails.
        SCOPED_TRACE(testing::Message() << "input \"" << f.ein << "\"");
        const auto d = Ueberpruefung::Datum_lesen(ein);
        // Reading is checked apart from showing, since a date before 1901 is found here and
        // dropped only later: 0999-01-01 has a date in this column and an empty text in the next.
        // The dash stands for an empty result.
        EXPECT_EQ(d ? d->toString(Qt::ISODate) : QStringLiteral("-"), erwartet(f.gelesen));
        EXPECT_EQ(Ueberpruefung::Datum_anzeigen(ein), erwartet(f.gezeigt));
        // The same input is written twice, first in the ISO form for type 3 and then in the German
        // form for type 1; the global is switched in between because Datum_SQL reads it on each
        // call.
        DB_Typ = 3;
        EXPECT_EQ(Ueberpruefung::Datum_SQL(ein), erwartet(f.sql_eingebettet));
        DB_Typ = 1;
        EXPECT_EQ(Ueberpruefung::Datum_SQL(ein), erwartet(f.sql_server));
        // Cleared right before Datum_pruefen, so the message compared below can only be its own.
        meldungen.clear();
        EXPECT_EQ(Datum_pruefen(ein, QStringLiteral("Datum")), erwartet(f.geprueft));
        // No message counts as an empty text, which Qt treats as equal to the "" in the table. It
        // also keeps meldungen[0] from being read when the list is empty.
        EXPECT_EQ(meldungen.empty() ? QString() : meldungen[0].text, erwartet(f.meldung));
    }
}

TEST_F(Konvertierung, ZahlenPruefen)
{
    struct Fall {
        const char* text;
        bool gueltig;
    };
    // An empty or blank field is accepted, so a number is optional. The limit lies between 99999
    // and 100000, and a sign is refused. The grouping point is refused as well, so 1.000 fails
    // here although Zahl_lesen accepts 1.234,50.
    const Fall faelle[] = {{"", true},     {"   ", true},  {"99999", true}, {"0", true},   {"12,5", true},
                           {"1.000", false}, {"100000", false}, {"-1", false}, {"abc", false}, {"1,2,3", false}};
    for (const Fall& f : faelle) {
        meldungen.clear();
        EXPECT_EQ(Zahl_pruefen(QString::fromUtf8(f.text), QStringLiteral("Volumen")), f.gueltig) << f.text;
        if (!f.gueltig) {
            // Stops the test if the message is missing, before the first entry is read.
            ASSERT_EQ(meldungen.size(), 1u) << f.text;
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
            // The label is given a prefix here, whereas Datum_pruefen uses its label unchanged as
            // the title; the style differs too, 16 here and 64 there.
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Volumen"));
            EXPECT_EQ(meldungen[0].stil, 16);
        }
    }
}

TEST_F(Konvertierung, ZiffernPruefen)
{
    // An empty field passes without a message, as in Zahl_pruefen.
    EXPECT_TRUE(Ziffern_pruefen(QString(), QStringLiteral("PLZ")));
    // The leading zero counts as an ordinary digit; the text is checked character by character and
    // not as a number.
    EXPECT_TRUE(Ziffern_pruefen(QStringLiteral("01234"), QStringLiteral("PLZ")));
    EXPECT_TRUE(meldungen.empty());
    // Holds two wrong characters, a and b, so a check that went on after the first would be
    // noticed by its second message.
    EXPECT_FALSE(Ziffern_pruefen(QStringLiteral("12a4b"), QStringLiteral("PLZ")));
    ASSERT_EQ(meldungen.size(), 1u);   // one message for the first wrong character only
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe PLZ"));
}

TEST_F(Konvertierung, DeutscheZahlenUndZahlenanfang)
{
    // Here the point groups thousands and the comma starts the decimals. The fallback -1 differs
    // from the expected numbers, so an empty result shows as a failed comparison.
    EXPECT_EQ(Zahl_lesen(QStringLiteral("1.234,50")).value_or(-1), 1234.5);
    EXPECT_EQ(Zahl_lesen(QStringLiteral(" 7 ")).value_or(-1), 7.0);
    EXPECT_FALSE(Zahl_lesen(QStringLiteral("sieben")).has_value());
    // Zahl_Anfang has no empty result: text without a number at its start gives 0, the same as a
    // real zero. A caller that must tell the two apart needs Zahl_lesen.
    EXPECT_EQ(Zahl_Anfang(QStringLiteral("1")), 1.0);
    EXPECT_EQ(Zahl_Anfang(QStringLiteral(" 12abc")), 12.0);
    EXPECT_EQ(Zahl_Anfang(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(Zahl_Anfang(QStringLiteral("-3,5 m")), -3.5);
    // The number at the text's start: blanks, a sign, digits, one decimal point or comma; blanks
    // and digits of other scripts are none.
    const struct {
        const char16_t* text;
        double zahl;
    } faelle[] = {{u"\t\r\n 42", 42},         {u"+7 Tanks", 7},       {u"-0", 0},          {u"12.", 12},
                  {u"1.2.3", 1.2},             {u"0,25%", 0.25},       {u"-", 0},           {u"- 5", 0},
                  {u"+-5", 0},                 {u".5", 0},             {u"", 0},            {u"007", 7},
                  {u"1234567890123456789", 1234567890123456789.0}, {u"12€", 12},  {u"\u00A05", 0},
                  {u"1\u0663", 1},             {u"1,\u0663", 1},       {u"\u0663", 0},      {u"3 \u0663", 3}};
    // The doubles are compared exactly. The nineteen-digit row is too long for a double to hold
    // precisely, so it passes only if the text is rounded to the same double as the literal.
    for (const auto& f : faelle) EXPECT_EQ(Zahl_Anfang(QString::fromUtf16(f.text)), f.zahl) << QString::fromUtf16(f.text).toStdString();
}

TEST_F(Konvertierung, TextMarkieren)
{
    QLineEdit feld(QStringLiteral("Hauptstraße"));
    // Without a start position the selection covers the whole text.
    Text_markieren(&feld);
    EXPECT_EQ(feld.selectedText(), QStringLiteral("Hauptstraße"));
    // The position counts from zero: Haupt fills 0 to 4, so 5 starts at the s. The new selection
    // replaces the full one made before.
    Text_markieren(&feld, 5);
    EXPECT_EQ(feld.selectedText(), QStringLiteral("straße"));
}

// A file's date field is read as a date field reads a typed date, its year as the file gives
// it: a two-digit year as the page completes it, blanks and a time of day passed over. What
// gives no year of its own (the page would take the current one) and what names no date is
// refused; blank and a date before 1901 with its whole year are no date, as the stored empty
// date. Each date read is the one the page makes of the same text.
TEST_F(Konvertierung, DateidatumWieEinGetipptesMitJahrAusDerDatei)
{
    struct Fall {
        const char* feld;
        const char* datum;   // ISO; "" no date; nullptr refused
    };
    // A year must be in the text itself: 1503 and 3.2. are refused here, while Datum_pruefen
    // completes 1503 with the current year. Three-digit years are refused too, so 3.2.024 does not
    // become the year 24. 00.00.0000 names no real day but counts as an empty date, unlike
    // 30.02.2024, which is refused.
    const Fall faelle[] = {
        {"03.02.2024", "2024-02-03"},     {"3.2.24", "2024-02-03"},         {"3.2.29", "2029-02-03"},
        {"3.2.30", "1930-02-03"},         {"030224", "2024-02-03"},         {"03022024", "2024-02-03"},
        {" 2024-02-03 ", "2024-02-03"},   {"2024-2-3 10:00", "2024-02-03"}, {"3.2.2024 10:00", "2024-02-03"},
        {"2024-02-03T10:00:00", "2024-02-03"},
        {"", ""},                         {"   ", ""},                      {"01.01.1900", ""},
        {"1899-12-31", ""},               {"00.00.0000", ""},
        {"3.2.", nullptr},                {"3.2", nullptr},                 {"5", nullptr},
        {"1503", nullptr},                {"30.02.2024", nullptr},          {"2024-02-30", nullptr},
        {"3.2.2024x", nullptr},           {"3.2.024", nullptr},             {"kaputt", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        const QString feld = QString::fromLatin1(f.feld);
        // The result has three outcomes: an empty optional for a refused field, an optional
        // holding an invalid QDate for no date, and one holding a valid date. Testing has_value
        // alone would mix up the last two.
        const auto d = Ueberpruefung::Datum_aus_Datei(feld);
        // The null pointer has to be dealt with first, because the test for an empty text further
        // down reads through it.
        if (!f.datum) {
            EXPECT_FALSE(d.has_value());
            continue;
        }
        // Ends the test before an empty optional is dereferenced below.
        ASSERT_TRUE(d.has_value());
        if (!*f.datum) {
            EXPECT_FALSE(d->isValid());
            continue;
        }
        EXPECT_EQ(*d, QDate::fromString(QLatin1String(f.datum), Qt::ISODate));
        meldungen.clear();
        // Ties the two readers together: the page must turn the same text into the same day. For
        // 030224 both arrive at 03.02.2024. The blanks are removed for the page check, while
        // Datum_aus_Datei was given the field with them.
        EXPECT_EQ(Datum_pruefen(feld.trimmed(), QStringLiteral("Datum")), d->toString(QStringLiteral("dd.MM.yyyy")));
        // The page must also accept the text without complaint, not merely return the same date.
        EXPECT_TRUE(meldungen.empty());
    }
}
