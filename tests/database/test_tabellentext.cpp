#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "support/Dateigrenze.h"
#include "support/Umgebung.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <string>

using namespace Datenbank;
using namespace Datenbank::Tabellentext;

namespace {

const Tabelle& probe()
{
    static const Tabelle t{QStringLiteral("Probe"),
                           QStringLiteral("Probe"),
                           QStringLiteral("Proben"),
                           QStringLiteral("Probe-Sätze"),
                           QStringLiteral("Nr"),
                           true,
                           {{QStringLiteral("Nr"), Art::Zahl, 0},
                            {QStringLiteral("Name"), Art::Text, 10},
                            {QStringLiteral("Notiz"), Art::Memo, 0},
                            {QStringLiteral("Datum"), Art::Datum, 0}}};
    return t;
}

class Textdatei : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        // The text files lie in the reports folder, their names beginning with "Export".
        QDir().mkpath(QFileInfo(Pfad(probe())).absolutePath());
    }

    void ausfuehren(const QString& sql)
    {
        SQL_Text = sql;
        ASSERT_TRUE(SQL_ausfuehren()) << sql.toStdString();
    }

    void probe_fuellen()
    {
        ausfuehren(Create_Text(probe(), false));
        ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (1, 'Müller', ") + Literal_Text(QStringLiteral("Zeile1\r\nZeile2")) + QLatin1Char(',')
                   + Literal_Datum(QStringLiteral("05.03.2024")) + QLatin1Char(')'));
        ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (2, 'O''Neil €', NULL, ") + Literal_Datum(QString()) + QLatin1Char(')'));
        ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (3, NULL, ' x ', ") + Literal_Datum(QStringLiteral("15.06.1850")) + QLatin1Char(')'));
    }

    // The table's rows as "Nr|Name|Notiz|Datum" in the order of Nr.
    QStringList inhalt()
    {
        QStringList zeilen;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(QStringLiteral("SELECT Nr, Name, Notiz, Datum FROM Probe ORDER BY Nr"))) return {QStringLiteral("Fehler")};
        while (q.next())
            zeilen << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()}.join(QLatin1Char('|'));
        return zeilen;
    }

    void datei_schreiben(const QByteArray& inhalt)
    {
        QFile f(Pfad(probe()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

    QByteArray datei_bytes()
    {
        QFile f(Pfad(probe()));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
    }
};

TEST(Tabellentext, ZeileBauen)
{
    const std::tuple<QStringList, bool, QString> faelle[] = {
        {{"0", QStringLiteral("lfdNr. je Stadt erhöhen").leftJustified(250), QStringLiteral("0").leftJustified(250)}, true,
         QStringLiteral("0;lfdNr. je Stadt erhöhen;") + QStringLiteral("0").leftJustified(250)},
        {{"  a ", " b "}, true, "a; b "},
        {{"a", "   ", "c"}, true, "a;;c"},
        {{"a\r\nb", "c\r"}, true, "a  b;c  "},
        {{"a\r\nb", "c"}, false, "a\r\nb;c"},
        {{""}, true, ""},
    };
    for (const auto& [felder, ersetzen, erwartet] : faelle) EXPECT_EQ(Zeile_bauen(felder, ersetzen), erwartet);
}

TEST_F(Textdatei, CreateAusDerBeschreibung)
{
    EXPECT_EQ(Create_Text(probe(), false),
              QStringLiteral("CREATE TABLE Probe (Nr INT NULL, Name CHAR(10) COLLATE RTRIM NULL, Notiz TEXT  NULL, Datum TEXT      NULL) "));
    DB_Praefix = QStringLiteral(" zel. ");
    EXPECT_TRUE(Create_Text(probe(), true).startsWith(QStringLiteral("CREATE TABLE zel.Probe (")));
}

TEST_F(Textdatei, ExportUndImportGebenZurueckWasExportiertWurde)
{
    probe_fuellen();
    ASSERT_TRUE(Exportieren(probe()));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Proben exportieren"));
    EXPECT_EQ(Zeilen_Zaehler, 3);
    EXPECT_EQ(Tabellen_Zaehler, 1);
    // Windows-1252 and CR LF; the last field at its full width; a line break in a text as two blanks.
    const QByteArray erwartet = QByteArray("1;M\xFCller;Zeile1  Zeile2;05.03.2024\r\n")
                                + QByteArray("2;O'Neil \x80;;          \r\n")
                                + QByteArray("3;; x;          \r\n");
    EXPECT_EQ(datei_bytes(), erwartet);
    EXPECT_EQ(Module1::Pfad_Datei, Module1::Pfad_Export + QStringLiteral("Probe.txt"));

    const QStringList exportiert = {QStringLiteral("1|Müller|Zeile1  Zeile2|2024-03-05"), QStringLiteral("2|O'Neil €||1900-01-01"),
                                    QStringLiteral("3|| x|1900-01-01")};
    ausfuehren(QStringLiteral("DELETE FROM Probe WHERE Nr = 1"));
    ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (9, 'neu', NULL, NULL)"));
    ASSERT_TRUE(Importieren(probe()));
    EXPECT_EQ(inhalt(), exportiert);
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Proben importieren"));
    EXPECT_EQ(Module1::Import_Satz_Nr, 3);
    EXPECT_EQ(Tabellen_Zaehler, 2);
    EXPECT_EQ(protokoll(), QStringList({"Tabelle Probe-Sätze exportiert (3 Sätze geschrieben)", "+ Tabelleninhalt von Probe gelöscht",
                                        "Tabelle Probe-Sätze importiert (3 Sätze geschrieben)"}));
    EXPECT_TRUE(meldungen.empty());
}

// A stored text that begins with a byte-order mark keeps it through the export and back: the
// file is UTF-8 (the mark has no place in Windows-1252) with a mark of its own before the fields'.
TEST_F(Textdatei, BytereihenfolgezeichenAmTextanfangBleibt)
{
    ausfuehren(Create_Text(probe(), false));
    const QString bom(QChar(0xFEFF));
    ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (1, ") + Literal_Text(bom + QStringLiteral("Anfang")) + QLatin1Char(',')
               + Literal_Text(bom + QStringLiteral("Müller")) + QLatin1Char(',') + Literal_Datum(QStringLiteral("05.03.2024")) + QLatin1Char(')'));
    ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (2, ") + Literal_Text(bom) + QStringLiteral(", 'x', ") + Literal_Datum(QString()) + QLatin1Char(')'));
    const QStringList gespeichert = inhalt();
    ASSERT_EQ(gespeichert.at(0), QStringLiteral("1|") + bom + QStringLiteral("Anfang|") + bom + QStringLiteral("Müller|2024-03-05"));

    ASSERT_TRUE(Exportieren(probe()));
    EXPECT_EQ(datei_bytes(), QByteArray("\xEF\xBB\xBF" "1;\xEF\xBB\xBF" "Anfang;\xEF\xBB\xBFM\xC3\xBCller;05.03.2024\r\n"
                                        "2;\xEF\xBB\xBF;x;          \r\n"));
    ausfuehren(QStringLiteral("DELETE FROM Probe"));
    ASSERT_TRUE(Importieren(probe()));
    EXPECT_EQ(inhalt(), gespeichert);
    EXPECT_TRUE(meldungen.empty());
}

// The export's lines are those of the row copy (Felder_lesen, Feld_maskieren, Zeile_bauen), byte
// for byte, whatever kind of value a column holds: numbers kept as text or as fractions, texts
// longer than their width, NULLs, codes and line breaks, a character outside the code page.
TEST_F(Textdatei, ExportGleichtDerZeilenkopieBytegenau)
{
    Tabelle t{QStringLiteral("Gemischt"),
              QStringLiteral("Gemischt"),
              QString(),
              QString(),
              QStringLiteral("rowid"),
              true,
              {{QStringLiteral("Nr"), Art::Zahl, 0},
               {QStringLiteral("Name"), Art::Text, 6},
               {QStringLiteral("Notiz"), Art::Memo, 0},
               {QStringLiteral("Datum"), Art::Datum, 0},
               {QStringLiteral("Wert"), Art::Gleitkomma, 0},
               {QStringLiteral("Kurz"), Art::Text, 3}}};
    t.folge = {1, 0, 2, 3, 4, 5};
    const QStringList zeilen = {
        QStringLiteral("1, '  Ab;c%3B', 'x\r\ny;%', '2024-03-05', 12.5, 'ab'"),
        QStringLiteral("NULL, NULL, NULL, NULL, NULL, NULL"),
        QStringLiteral("' 42 ', 1234567, 7, '2024-03-05', '3.5', X'41'"),
        QStringLiteral("3, 'Müller €', ' %25 ', '1850-01-01', 7, '   '"),
        QStringLiteral("-4, 4.25, '', '', -0.125, 'abcdef'"),
        QStringLiteral("2147483647, 'a\rb', 'z\r', '  ', 1e300, 'x\r'"),
        // Latin-1 letters cut at the width, a NUL, a character beyond Latin-1 after the width
        // and within it.
        QStringLiteral("7, 'Größenwahn', 'a' || char(0) || 'b', NULL, NULL, 'äbc'"),
        QStringLiteral("8, 'xyzabc€', 'Ä', NULL, 2, 'abc€'"),
        QStringLiteral("9, char(160) || 'Ä', 'ab€', NULL, 1, 'ab€'"),
    };
    ausfuehren(Create_Text(t, false));
    for (const QString& z : zeilen) ausfuehren(QStringLiteral("INSERT INTO Gemischt VALUES (") + z + QLatin1Char(')'));

    // The reference: the row copy over the shared result set.
    const auto referenz = [&]() {
        QStringList l;
        SQL_Text = QStringLiteral("SELECT * FROM Gemischt ORDER BY rowid");
        EXPECT_TRUE(Recordset_Haupt.oeffnen());
        for (; !Recordset_Haupt.ende(); Recordset_Haupt.weiter()) {
            const auto felder = Felder_lesen(t, Recordset_Haupt);
            if (!felder) return QStringList{QStringLiteral("keine Zahl")};
            QStringList f;
            for (const int pos : t.folge) f << (t.maskieren ? Feld_maskieren(felder->at(pos)) : felder->at(pos));
            l << Zeile_bauen(f, t.zeilenumbruch_ersetzen);
        }
        Recordset_Haupt.schliessen();
        return l;
    };
    const auto bytes = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("fehlt");
    };
    const QString vergleich = ordner() + QStringLiteral("/Vergleich.txt");
    for (const bool maskieren : {false, true}) {
        t.maskieren = maskieren;
        ASSERT_TRUE(Exportieren(t)) << maskieren;
        EXPECT_EQ(Zeilen_Zaehler, zeilen.size());
        ASSERT_TRUE(Ansi::zeilen_schreiben(vergleich, referenz()));
        EXPECT_EQ(bytes(Pfad(t)), bytes(vergleich)) << maskieren;
    }
    // Spot checks of the reference itself: widths, blanks, padding, codes.
    const QStringList l = referenz();
    EXPECT_EQ(l.at(0), QStringLiteral("Ab%3Bc;1;x%0D%0Ay%3B%;05.03.2024;12,5;ab "));
    EXPECT_EQ(l.at(1), QStringLiteral(";0;;;0;   "));
    EXPECT_EQ(l.at(2), QStringLiteral("123456;42;7;05.03.2024;3,5;A  "));
    EXPECT_EQ(l.at(3), QStringLiteral("Müller;3; %2525;;7;   "));
    EXPECT_TRUE(meldungen.empty());
    // Texts with a character outside the code page (a letter, a C1 control) or bytes that are
    // no UTF-8 make the file UTF-8 with a byte-order mark.
    for (const QString notiz : {QStringLiteral("'Łódź'"), QStringLiteral("'a' || char(133)"), QStringLiteral("CAST(X'41C3' AS TEXT)")}) {
        ausfuehren(QStringLiteral("UPDATE Gemischt SET Notiz = ") + notiz + QStringLiteral(" WHERE rowid = 4"));
        ASSERT_TRUE(Exportieren(t));
        ASSERT_TRUE(Ansi::zeilen_schreiben(vergleich, referenz()));
        EXPECT_TRUE(bytes(Pfad(t)).startsWith("\xEF\xBB\xBF")) << notiz.toStdString();
        EXPECT_EQ(bytes(Pfad(t)), bytes(vergleich)) << notiz.toStdString();
    }

    // A number column holding a text that is no number: the row copy stops, while the export
    // writes the row as it is stored and names it once, so that no earlier file stays behind to
    // be imported as the current one.
    ausfuehren(QStringLiteral("UPDATE Gemischt SET Nr = 'zwölf' WHERE rowid = 2"));
    EXPECT_EQ(referenz(), QStringList{QStringLiteral("keine Zahl")});
    Module1::Fehler_Zaehler = 0;
    EXPECT_TRUE(Exportieren(t));
    EXPECT_EQ(Zeilen_Zaehler, zeilen.size());
    EXPECT_TRUE(bytes(Pfad(t)).contains("\r\n;zw\xC3\xB6lf;")) << bytes(Pfad(t)).toStdString();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Tabelle Gemischt, Nr zwölf: Die Spalte Nr enthält keine Zahl (Typen unverträglich)")))
        << meldungen[0].text.toStdString();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
}

TEST_F(Textdatei, LeereTabelleGibtLeereDatei)
{
    ausfuehren(Create_Text(probe(), false));
    ASSERT_TRUE(Exportieren(probe()));
    EXPECT_TRUE(datei_bytes().isEmpty());
    EXPECT_EQ(protokoll(), QStringList({"Tabelle Probe-Sätze exportiert (0 Sätze geschrieben)"}));
    // And an empty file empties the table.
    ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (9, 'neu', NULL, NULL)"));
    ASSERT_TRUE(Importieren(probe()));
    EXPECT_TRUE(inhalt().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Probe-Sätze importiert (0 Sätze geschrieben)"));
}

TEST_F(Textdatei, ImportOhneGueltigeDateiLaesstDieTabelleStehen)
{
    probe_fuellen();
    const QStringList vorher = inhalt();

    // Missing file: one failure and only the existence check's line.
    EXPECT_FALSE(Importieren(probe()));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(protokoll(), QStringList({Pfad(probe()) + QStringLiteral(" nicht vorhanden ! ")}));
    EXPECT_EQ(Tabellen_Zaehler, 0);

    // A line with too few fields: nothing is emptied, the failure is shown and protocolled.
    datei_schreiben("1;a;b;01.01.2020\r\n2;nur zwei\r\n");
    EXPECT_FALSE(Importieren(probe()));
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Zeile 2 der Datei")));
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 2: ")));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)")));
    EXPECT_EQ(inhalt(), vorher);
}

// Number fields read as the general rules read them, in the plain form the export writes and in
// every other; a number beyond the column's range refuses the file.
TEST_F(Textdatei, ZahlfelderInJederForm)
{
    ausfuehren(Create_Text(probe(), false));
    struct Fall {
        const char* feld;
        const char* nr;   // nullptr: the file is refused
    };
    const Fall faelle[] = {
        {"007", "7"}, {"-12", "-12"}, {"-0", "0"}, {"000000000000000012", "12"}, {"2147483647", "2147483647"},
        {"-2147483648", "-2147483648"}, {" 12", "12"}, {"12 ", "12"}, {"+5", "5"}, {"12,0", "12"}, {"1.234", "1234"}, {"", "0"},
        // Never rounded, cut or read by its leading digits.
        {"12,5", nullptr}, {"13,5", nullptr}, {"abc", nullptr}, {"12abc", nullptr}, {"1e3", nullptr}, {"inf", nullptr},
        {"2147483648", nullptr}, {"-2147483649", nullptr},
        {"0000000000000000000000000001", "1"}, {"99999999999999999999", nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.feld);
        datei_schreiben(QByteArray(f.feld) + ";a;;\r\n");
        const bool ok = Importieren(probe());
        EXPECT_EQ(ok, f.nr != nullptr);
        if (f.nr) EXPECT_EQ(inhalt(), QStringList({QString::fromLatin1(f.nr) + QStringLiteral("|a||1900-01-01")}));
    }
}

// Lines in the export's own form are read from their bytes, all others the general way: both
// must store the same, in a Windows-1252 file as in a UTF-8 one.
TEST_F(Textdatei, FelderAusDenBytesWieAufDemAllgemeinenWeg)
{
    ausfuehren(Create_Text(probe(), false));
    struct Fall {
        const char* zeile;   // as text; written in either encoding
        const char* zeile_gespeichert;
    };
    const Fall faelle[] = {
        {"1;Müllermüller;Größe;29.02.2024", "1|Müllermüll|Größe|2024-02-29"},
        {"2;abcdefghijkl;x;29.02.2020", "2|abcdefghij|x|2020-02-29"},
        {"3;  ab   ;  m  ;31.12.1900", "3|  ab|  m  |1900-01-01"},
        {"4;é;;01.01.1901", "4|é||1901-01-01"},
        {"5;a;;1.2.2024", "5|a||2024-02-01"},
        {"6;a;;00.01.1900", "6|a||1900-01-01"},
        {"7;a;;2024-03-05", "7|a||2024-03-05"},
        // The euro sign is a byte of the code page's own range (0x80), which no Latin-1 letter shares.
        {"8;Öl € ;€ ;01.01.2000", "8|Öl €|€ |2000-01-01"},
    };
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        QByteArray datei;
        QStringList erwartet;
        for (const Fall& f : faelle) {
            const QString z = QString::fromUtf8(f.zeile);
            datei += (utf8 ? z.toUtf8() : Ansi::kodieren(z)) + "\r\n";
            erwartet << QString::fromUtf8(f.zeile_gespeichert);
        }
        datei_schreiben(datei);
        ASSERT_TRUE(Importieren(probe()));
        EXPECT_EQ(inhalt(), erwartet);
    }
}

// Decimal numbers and dates read from a line's bytes store what the general way stores: each
// field once in a line of the export's form and once in a line that the leading blank of its
// number sends the general way. A decimal that is no number refuses the file either way.
TEST_F(Textdatei, GleitkommaUndDatumWieAufDemAllgemeinenWeg)
{
    static const Tabelle t{QStringLiteral("Messung"), QStringLiteral("Messung"), {}, {}, QStringLiteral("Nr"), true,
                           {{QStringLiteral("Nr"), Art::Zahl, 0}, {QStringLiteral("Wert"), Art::Gleitkomma, 0},
                            {QStringLiteral("Datum"), Art::Datum, 0}}};
    ausfuehren(Create_Text(t, false));
    const auto importieren = [&](const QByteArray& inhalt) {
        QFile f(Pfad(t));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
        f.write(inhalt);
        f.close();
        return Importieren(t);
    };
    struct Fall {
        const char* wert;
        const char* datum;
        double gespeichert;   // the decimal as stored
        const char* datum_gespeichert;
    };
    const Fall faelle[] = {
        {"1500", "05.03.2024", 1500, "2024-03-05"},
        {"1502,5", "", 1502.5, "1900-01-01"},
        {"-3,25", "   ", -3.25, "1900-01-01"},
        {"", "          ", 0, "1900-01-01"},
        {"  ", "            ", 0, "1900-01-01"},
        {"0,1", "31.12.1900", 0.1, "1900-01-01"},
        {"-0", "01.01.1901", 0, "1901-01-01"},
        {"007", "29.02.2020", 7, "2020-02-29"},
        {"1.500,5", "29.02.2024", 1500.5, "2024-02-29"},
        {"12.5", "00.00.0000", 12.5, "1900-01-01"},
        {"1e3", "1.2.2024", 1000, "2024-02-01"},
        {"123456789012345678901234", "2024-03-05", 123456789012345678901234.0, "2024-03-05"},
        {"0,30000000000000004", "05.03.2024 ", 0.30000000000000004, "2024-03-05"},
        {"5,", "01.01.2000", 5, "2000-01-01"},
        {",5", "01.01.2000", 0.5, "2000-01-01"},
    };
    QByteArray datei;
    int nr = 0;
    for (const Fall& f : faelle) {
        datei += QByteArray::number(++nr) + ';' + f.wert + ';' + f.datum + "\r\n";
        datei += ' ' + QByteArray::number(++nr) + ';' + f.wert + ';' + f.datum + "\r\n";
    }
    ASSERT_TRUE(importieren(datei));
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Nr, Wert, typeof(Wert), Datum FROM Messung ORDER BY Nr")));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.wert) + " / " + f.datum);
        for (int weg = 0; weg < 2; ++weg) {
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.value(1).toDouble(), f.gespeichert);
            EXPECT_EQ(q.value(2).toString(), QStringLiteral("real"));
            EXPECT_EQ(q.value(3).toString(), QString::fromLatin1(f.datum_gespeichert));
        }
    }
    EXPECT_FALSE(q.next());

    for (const char* keine : {"abc", "1,5,5", "1,5-", "--1", "-"}) {
        for (const char* nummer : {"1", " 1"}) {
            SCOPED_TRACE(std::string(keine) + " after \"" + nummer + "\"");
            meldungen.clear();
            EXPECT_FALSE(importieren(QByteArray(nummer) + ';' + keine + ";01.01.2020\r\n"));
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Zeile 1 der Datei "))) << meldungen[0].text.toStdString();
            EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral(": Wert ist keine gültige Zahl"))) << meldungen[0].text.toStdString();
        }
    }
}

// A line that fails on the direct way after a text was taken goes the general way without
// leaving that text behind: the rows after it keep their own values.
TEST_F(Textdatei, ZeileAufDemAllgemeinenWegNachEinemText)
{
    static const Tabelle t{QStringLiteral("Umgekehrt"), QStringLiteral("Umgekehrt"), {}, {}, QStringLiteral("Nr"), true,
                           {{QStringLiteral("Name"), Art::Text, 10}, {QStringLiteral("Nr"), Art::Zahl, 0}}};
    ausfuehren(Create_Text(t, false));
    QFile f(Pfad(t));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("a; 5\r\nb;6\r\nc;8,0\r\nd;9\r\n");
    f.close();
    ASSERT_TRUE(Importieren(t));
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT Name, Nr FROM Umgekehrt ORDER BY Name")));
    QStringList zeilen;
    while (q.next()) zeilen << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    EXPECT_EQ(zeilen, QStringList({"a|5", "b|6", "c|8", "d|9"}));
}

TEST_F(Textdatei, ScheiterndesEinfuegenNimmtAllesZurueck)
{
    ausfuehren(QStringLiteral("CREATE TABLE Probe (Nr INT CHECK (Nr < 100), Name TEXT, Notiz TEXT, Datum TEXT)"));
    ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (7, 'alt', NULL, NULL)"));
    datei_schreiben("1;a;b;01.01.2020\r\n100;zu gross;;\r\n3;c;;\r\n");
    EXPECT_FALSE(Importieren(probe()));
    EXPECT_EQ(inhalt(), QStringList({"7|alt||"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("CHECK constraint failed")));
    EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)")));
}

TEST_F(Textdatei, AbbruchNachDerErstenZeile)
{
    probe_fuellen();
    // A stopped export leaves the earlier file as it was, never a cut one an import would take whole.
    datei_schreiben("9;alt;;\r\n");
    const QByteArray frueher = datei_bytes();
    Module1::Abbruch = -1;
    antworten({6});
    EXPECT_FALSE(Exportieren(probe()));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Proben exportieren abbrechen ?"));
    EXPECT_EQ(meldungen[0].stil, 32);
    EXPECT_EQ(datei_bytes(), frueher);
    EXPECT_EQ(protokoll().last(),
              QStringLiteral("Tabelle Probe-Sätze exportieren abgebrochen (1 Sätze gelesen, keiner geschrieben; die Datei ist unverändert)"));

    // "Abbrechen" on the question goes on to the end.
    Module1::Abbruch = -1;
    antworten({7});
    ASSERT_TRUE(Exportieren(probe()));
    EXPECT_EQ(datei_bytes().count('\n'), 3);
    EXPECT_EQ(Module1::Abbruch, 0);

    // An import stopped after its first line takes the table back to what it held; let go on,
    // it reads every line, a lone LF staying inside a field.
    const QStringList vorher = inhalt();
    datei_schreiben("4;a\nb;;01.01.2020\r\n5;c;;\r\n");
    Module1::Abbruch = -1;
    antworten({6});
    EXPECT_FALSE(Importieren(probe()));
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(protokoll().last(),
              QStringLiteral("Tabelle Probe-Sätze importieren abgebrochen (1 Sätze gelesen, keiner übernommen; die Tabelle ist unverändert)"));
    Module1::Abbruch = -1;
    antworten({7});
    ASSERT_TRUE(Importieren(probe()));
    EXPECT_EQ(inhalt(), QStringList({"4|a\nb||2020-01-01", "5|c||1900-01-01"}));
}

TEST_F(Textdatei, ExportInNichtVorhandenenOrdnerScheitertSichtbar)
{
    probe_fuellen();
    Module1::Pfad_Export = ordner() + QStringLiteral("/fehlt/Export");
    EXPECT_FALSE(Exportieren(probe()));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(Daten_Ende, -1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("kann nicht geschrieben werden")));
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));
}

} // namespace

namespace {

// A table with a column of every kind the reading knows, keyed by Nr.
const Tabelle& gemischt()
{
    static const Tabelle t{QStringLiteral("Arten"), QStringLiteral("Arten"), {}, {}, QStringLiteral("Nr"), true,
                           {{QStringLiteral("Nr"), Art::Zahl, 0}, Zahlspalte16("Kurz"), Zahlspalte("Lang"),
                            {QStringLiteral("Wert"), Art::Gleitkomma, 0}, Datumspalte("Datum"), Textspalte("Name", 10)}};
    return t;
}

} // namespace

// For each kind of column, a value it cannot carry between two readable rows: the row copy names
// table, key, column and value and gives nothing; the export writes the row as it is stored and
// names it once; the import of that file refuses it and keeps the table, so that nothing is
// rounded, wrapped or replaced on the way.
TEST_F(Textdatei, WertDenDieSpalteNichtTraegtWirdGenanntNieVeraendert)
{
    struct Fall {
        const char* spalte;
        const char* wert;      // as SQL
        const char* grund;     // the sentence after the column, value included
    };
    const Fall faelle[] = {
        {"Kurz", "40000", " enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000"},
        {"Lang", "5000000000", " enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 5000000000"},
        {"Lang", "4500000000000000000", " enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 4500000000000000000"},
        {"Lang", "9223372036854775807", " enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 9223372036854775807"},
        {"Lang", "1e999", " enthält keine Zahl (Typen unverträglich): inf"},
        {"Wert", "1e999", " enthält keine Zahl (Typen unverträglich): inf"},
        {"Lang", "2.5", " enthält keine ganze Zahl (Typen unverträglich): 2.5"},
        {"Lang", "'12abc'", " enthält keine Zahl (Typen unverträglich): 12abc"},
        {"Lang", "X'0102'", " enthält keine Zahl (Typen unverträglich): Binärwert (2 Bytes)"},
        {"Datum", "'2024-02-30'", " enthält kein gültiges Datum (Typen unverträglich): 2024-02-30"},
        {"Datum", "'kaputt'", " enthält kein gültiges Datum (Typen unverträglich): kaputt"},
    };
    const Tabelle& t = gemischt();
    ausfuehren(Create_Text(t, false));
    const auto alles = [&]() {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT Nr, Kurz, Lang, quote(Wert), Datum, Name FROM Arten ORDER BY Nr")));
        while (q.next()) {
            QStringList z;
            for (int i = 0; i < 6; ++i) z << q.value(i).toString();
            l << z.join(QLatin1Char('|'));
        }
        return l;
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.spalte) + " = " + f.wert);
        ausfuehren(QStringLiteral("DELETE FROM Arten"));
        for (int nr = 1; nr <= 3; ++nr)
            ausfuehren(QStringLiteral("INSERT INTO Arten VALUES (%1, 7, 8, 2.5, '2024-03-05', 'Zeile %1')").arg(nr));
        ausfuehren(QStringLiteral("UPDATE Arten SET ") + QString::fromLatin1(f.spalte) + QStringLiteral(" = ") + QString::fromLatin1(f.wert)
                   + QStringLiteral(" WHERE Nr = 2"));
        const QString genannt = QStringLiteral("Tabelle Arten, Nr 2");
        const QString satz = QStringLiteral("Die Spalte ") + QString::fromLatin1(f.spalte) + QString::fromUtf8(f.grund);

        // The row copy.
        SQL_Text = QStringLiteral("SELECT * FROM Arten ORDER BY Nr");
        ASSERT_TRUE(Recordset_Haupt.oeffnen());
        int gelesen = 0;
        for (; !Recordset_Haupt.ende(); Recordset_Haupt.weiter()) {
            if (Felder_lesen(t, Recordset_Haupt)) {
                ++gelesen;
                continue;
            }
            EXPECT_EQ(Lesefehler_Text(), genannt + QStringLiteral(" konnte nicht gelesen werden: ") + satz);
        }
        Recordset_Haupt.schliessen();
        EXPECT_EQ(gelesen, 2);

        // The export: every row, the unreadable one as stored, named once.
        const QStringList vorher = alles();
        meldungen.clear();
        Module1::Fehler_Zaehler = 0;
        ASSERT_TRUE(Exportieren(t));
        EXPECT_EQ(Zeilen_Zaehler, 3);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.contains(genannt + QStringLiteral(": ") + satz)) << meldungen[0].text.toStdString();
        const QStringList datei = datei_lesen(Pfad(t)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_EQ(datei.size(), 3);
        EXPECT_TRUE(datei[0].startsWith(QStringLiteral("1;7;8;2,5;05.03.2024;Zeile 1")));
        EXPECT_TRUE(datei[2].startsWith(QStringLiteral("3;7;8;2,5;05.03.2024;Zeile 3")));

        // The import does what the export said: it refuses the row, and with it the file.
        meldungen.clear();
        EXPECT_FALSE(Importieren(t));
        EXPECT_EQ(alles(), vorher);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Zeile 2 der Datei "))) << meldungen[0].text.toStdString();
    }
}

// A table that cannot be written whole leaves no earlier file behind: the import refuses the
// table, saying which and why, and keeps it as it is.
TEST_F(Textdatei, UnvollstaendigerExportHinterlaesstKeineAlteDatei)
{
    probe_fuellen();
    ASSERT_TRUE(Exportieren(probe()));
    for (int nr = 4; nr < 400; ++nr)
        ausfuehren(QStringLiteral("INSERT INTO Probe VALUES (%1, 'neu', 'eine längere Notiz für die Datei', NULL)").arg(nr));
    const QStringList vorher = inhalt();
    {
        Dateigrenze grenze(4096);
        ASSERT_TRUE(grenze.gesetzt());
        EXPECT_FALSE(Exportieren(probe()));
    }
    ASSERT_FALSE(meldungen.empty());
    EXPECT_TRUE(meldungen.back().text.contains(QStringLiteral("File too large"))) << meldungen.back().text.toStdString();

    meldungen.clear();
    Module1::Fehler_Zaehler = 0;
    EXPECT_FALSE(Importieren(probe()));
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("ist beim Export nicht vollständig geschrieben worden (")))
        << meldungen[0].text.toStdString();
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("File too large")));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("die Tabelle Probe-Sätze wird nicht importiert und bleibt, wie sie ist")));

    // Where not even the mark fits, the earlier file is gone: the import finds none.
    {
        Dateigrenze grenze(8);
        EXPECT_FALSE(Exportieren(probe()));
    }
    EXPECT_FALSE(QFile::exists(Pfad(probe())));
    EXPECT_FALSE(Importieren(probe()));
    EXPECT_EQ(inhalt(), vorher);
}

// What the embedded engine vouches for as readable, the program reads: for every column kind,
// values at and beyond its edges. The values the program stores itself are vouched for, so
// that a job skips judging them one by one.
TEST_F(Textdatei, WasDieDatenbankAlsLesbarVerbuergtLiestDasProgramm)
{
    struct Art_ {
        const char* name;
        Spalte spalte;
    };
    const Art_ arten[] = {
        {"16 Bit", {QStringLiteral("v"), Art::Zahl, 16}},
        {"32 Bit", {QStringLiteral("v"), Art::Zahl, 0}},
        {"64 Bit", {QStringLiteral("v"), Art::Zahl, 64}},
        {"Dezimal", {QStringLiteral("v"), Art::Gleitkomma}},
        {"Datum", {QStringLiteral("v"), Art::Datum}},
        {"Liste", {QStringLiteral("v"), Art::Text, 50, false, Lesart::Normal, false, true}},
    };
    const char* const werte[] = {"NULL", "0", "60", "32767", "32768", "-32768", "-32769", "2147483647", "2147483648", "-2147483649",
                                 "9223372036854775807", "2.5", "2.0", "1e999", "-1e999", "'12'", "'1x'", "''", "' '", "X'01'",
                                 "'1900-01-01'", "'2024-06-15'", "'2024-02-29'", "'2023-02-29'", "'2024-02-30'", "'2024-13-01'",
                                 "'0999-12-31'", "'1000-01-01'", "'2999-12-31'", "'3000-01-01'", "'15.06.2024'", "'2024-06-15 10:00'",
                                 "'kaputt'", "'3,1,'", "'1,x'", "'2,40000'", "'2024-2-3'", "'03.02.2024'", "'2024-02-03 00:00:00'", "'3.2.'",
                                 "'1, 3'", "' 1'", "'01'", "'+1'", "'-0'", "'1,,2'", "'3,1,   '", "'-32768,0'"};
    // The values the program's own saves leave, per kind: vouched for.
    const std::map<std::string, std::vector<std::string>> gewiss = {
        {"16 Bit", {"NULL", "0", "60", "32767", "-32768"}},
        {"32 Bit", {"NULL", "0", "60", "32768", "2147483647"}},
        {"64 Bit", {"NULL", "0", "9223372036854775807"}},
        {"Dezimal", {"NULL", "0", "2.5", "2.0"}},
        {"Datum", {"NULL", "'1900-01-01'", "'2024-06-15'", "'2024-02-29'"}},
        {"Liste", {"NULL", "''"}},
    };
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE w (n INTEGER PRIMARY KEY, v)")));
    int n = 0;
    for (const char* w : werte) ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO w VALUES (%1, %2)").arg(++n).arg(QLatin1String(w)))) << w;
    for (const Art_& a : arten) {
        SCOPED_TRACE(a.name);
        const QString b = Sicher_lesbar_Bedingung(a.spalte, QStringLiteral("v"));
        ASSERT_FALSE(b.isEmpty());
        // The readability condition of a statement judges exactly as the reading does.
        const QString l = Lesbar_Bedingung(a.spalte, QStringLiteral("v"));
        ASSERT_FALSE(l.isEmpty());
        Ergebnismenge rs;
        ASSERT_TRUE(rs.oeffnen(QStringLiteral("SELECT v, ") + b + QStringLiteral(", ") + l + QStringLiteral(" FROM w ORDER BY n")));
        for (const char* w : werte) {
            ASSERT_FALSE(rs.ende());
            const bool verbuergt = rs.wert(1).toInt() == 1;
            QString feld;
            EXPECT_EQ(rs.wert(2).toInt() == 1, Wert_pruefen(a.spalte, rs.wert(0)) == Lesegrund::Keiner) << w;
            if (verbuergt) EXPECT_EQ(Wert_lesen(a.spalte, rs.wert(0), feld), Lesegrund::Keiner) << w;
            EXPECT_EQ(Wert_pruefen(a.spalte, rs.wert(0)) == Lesegrund::Keiner, Wert_lesen(a.spalte, rs.wert(0), feld) == Lesegrund::Keiner) << w;
            const auto& g = gewiss.at(a.name);
            if (std::find(g.begin(), g.end(), std::string(w)) != g.end()) EXPECT_TRUE(verbuergt) << w;
            rs.weiter();
        }
    }
}

// The one reading of a stored date and of a number list takes a value only in the form the
// program stores it and the statements compare; every other form is one the column cannot carry.
TEST_F(Textdatei, DatumUndListeNurInDerGespeichertenForm)
{
    Module1::DB_Typ = 3;
    const Spalte datum{QStringLiteral("d"), Art::Datum};
    const Spalte liste{QStringLiteral("l"), Art::Text, 254, false, Lesart::Normal, false, true};
    struct Fall {
        const Spalte* spalte;
        QVariant wert;
        const char* feld;   // as the record holds it; nullptr: the column cannot carry it
    };
    const Fall faelle[] = {
        {&datum, QVariant(), "          "},
        {&datum, QStringLiteral(""), "          "},
        {&datum, QStringLiteral("   "), "          "},
        {&datum, QStringLiteral("1900-01-01"), "          "},
        {&datum, QStringLiteral("1899-12-31"), "          "},
        {&datum, QStringLiteral("1901-01-01"), "01.01.1901"},
        {&datum, QStringLiteral("2024-02-29"), "29.02.2024"},
        {&datum, QDate(2024, 2, 3), "03.02.2024"},
        {&datum, QDateTime(QDate(2026, 12, 31), QTime(10, 0)), "31.12.2026"},
        {&datum, QStringLiteral("2024-2-3"), nullptr},
        {&datum, QStringLiteral("03.02.2024"), nullptr},
        {&datum, QStringLiteral("2024-02-03 00:00:00"), nullptr},
        {&datum, QStringLiteral("2026-12-31T10:00"), nullptr},
        {&datum, QStringLiteral("3.2."), nullptr},
        {&datum, QStringLiteral("1900-1-1"), nullptr},
        {&datum, QStringLiteral(" 2024-02-03"), nullptr},
        {&datum, QStringLiteral("2024-02-03 "), nullptr},
        {&datum, QStringLiteral("\t"), nullptr},
        {&datum, QStringLiteral("2024-02-30"), nullptr},
        {&datum, QStringLiteral("0000-01-01"), nullptr},
        {&datum, QStringLiteral("kaputt"), nullptr},
        {&datum, 20240203, nullptr},
        {&liste, QVariant(), ""},
        {&liste, QStringLiteral(""), ""},
        {&liste, QStringLiteral("   "), ""},
        {&liste, QStringLiteral("3,6,7"), "3,6,7"},
        {&liste, QStringLiteral("3,1,"), "3,1,"},
        {&liste, QStringLiteral("3,1,   "), "3,1,   "},
        {&liste, QStringLiteral("0,-5,32767,-32768"), "0,-5,32767,-32768"},
        {&liste, QStringLiteral("1, 3"), nullptr},
        {&liste, QStringLiteral(" 1"), nullptr},
        {&liste, QStringLiteral("01"), nullptr},
        {&liste, QStringLiteral("-0"), nullptr},
        {&liste, QStringLiteral("+1"), nullptr},
        {&liste, QStringLiteral("1,,2"), nullptr},
        {&liste, QStringLiteral(",1"), nullptr},
        {&liste, QStringLiteral("1,,"), nullptr},
        {&liste, QStringLiteral(","), nullptr},
        {&liste, QStringLiteral("1,x"), nullptr},
        {&liste, QStringLiteral("2,40000"), nullptr},
        {&liste, QStringLiteral("1 ,2"), nullptr},
        {&liste, 3, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spalte->name.toStdString() + " = " + f.wert.toString().toStdString());
        QString feld = QStringLiteral(">");
        const Lesegrund g = Wert_lesen(*f.spalte, f.wert, feld);
        EXPECT_EQ(Wert_pruefen(*f.spalte, f.wert), g);
        if (f.feld) {
            EXPECT_EQ(g, Lesegrund::Keiner);
            if (f.spalte == &datum) EXPECT_EQ(feld, QStringLiteral(">") + QString::fromLatin1(f.feld));
        } else {
            EXPECT_EQ(g, f.spalte == &datum ? Lesegrund::Kein_Datum : Lesegrund::Keine_Nummernliste);
            EXPECT_EQ(feld, QStringLiteral(">"));
        }
        if (f.spalte == &liste && f.wert.typeId() == QMetaType::QString) EXPECT_EQ(Nummernliste_lesen(f.wert.toString()).has_value(), f.feld != nullptr);
    }
    // A server keeps a date as a date; where a text column holds one it is its form dd.mm.yyyy.
    Module1::DB_Typ = 1;
    QString feld;
    EXPECT_EQ(Wert_lesen(datum, QStringLiteral("03.02.2024"), feld), Lesegrund::Keiner);
    EXPECT_EQ(feld, QStringLiteral("03.02.2024"));
    EXPECT_EQ(Wert_lesen(datum, QStringLiteral("2024-02-03"), feld), Lesegrund::Kein_Datum);
    EXPECT_EQ(Wert_lesen(datum, QDateTime(QDate(2024, 2, 3), QTime(10, 0)), feld), Lesegrund::Keiner);
    Module1::DB_Typ = 3;
}

// Every statement condition on a stored date judges each value as the one reading reads it:
// empty, set, before, up to, after or from a date, and its year; a value the reading cannot
// read meets none of them. Likewise the readability condition of each kind, number lists too.
TEST_F(Textdatei, BedingungenUrteilenWieDieLesung)
{
    const char* const werte[] = {"NULL", "''", "' '", "'   '", "'1900-01-01'", "'1899-12-31'", "'0999-05-05'", "'0000-01-01'", "'1901-01-01'",
                                 "'2024-02-29'", "'2026-12-30'", "'2026-12-31'", "'2027-01-01'", "'9999-12-31'", "'2024-2-3'",
                                 "'03.02.2024'", "'2024-02-03 00:00:00'", "'2026-12-31T10:00'", "'3.2.'", "'1900-1-1'", "'01.01.1900'",
                                 "'2024-02-30'", "'1900-00-00'", "'1850-13-01'", "'kaputt'", "' 2026-12-31'", "'2026-12-31 '", "char(9)", "20240203", "2.5", "X'323032342D30322D3033'"};
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE w (n INTEGER PRIMARY KEY, v)")));
    int n = 0;
    for (const char* w : werte) ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO w VALUES (%1, %2)").arg(++n).arg(QLatin1String(w)))) << w;
    const Spalte datum{QStringLiteral("v"), Art::Datum};
    // What the reading makes of each: nullopt unreadable, an invalid date for no date.
    const auto gelesen = [&](const QVariant& v) -> std::optional<QDate> {
        QString feld;
        if (Wert_lesen(datum, v, feld) != Lesegrund::Keiner) return std::nullopt;
        return feld.trimmed().isEmpty() ? QDate() : QDate::fromString(feld, QStringLiteral("dd.MM.yyyy"));
    };
    struct Frage {
        QString sql;
        std::function<bool(const QDate&)> lesbar;   // the answer for a readable value
        QString name;
    };
    std::vector<Frage> fragen = {
        {Datum_leer_Bedingung(QStringLiteral("v")), [](const QDate& d) { return !d.isValid(); }, QStringLiteral("leer")},
        {Datum_gesetzt_Bedingung(QStringLiteral("v")), [](const QDate& d) { return d.isValid(); }, QStringLiteral("gesetzt")},
    };
    // No date counts as earlier than every date.
    const auto ordnung = [](const QDate& d) { return d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(); };
    for (const QDate& grenze : {QDate(), QDate(1900, 1, 1), QDate(1990, 1, 2), QDate(2026, 12, 31), QDate(9999, 12, 31)}) {
        const qint64 g = ordnung(grenze.isValid() && grenze.year() >= 1901 ? grenze : QDate());
        const QString an = grenze.isValid() ? grenze.toString(Qt::ISODate) : QStringLiteral("kein Datum");
        fragen.push_back({Datum_Bedingung(QStringLiteral("v"), Vergleich::Gleich, grenze), [=](const QDate& d) { return ordnung(d) == g; }, QStringLiteral("= ") + an});
        fragen.push_back({Datum_Bedingung(QStringLiteral("v"), Vergleich::Vor, grenze), [=](const QDate& d) { return ordnung(d) < g; }, QStringLiteral("< ") + an});
        fragen.push_back({Datum_Bedingung(QStringLiteral("v"), Vergleich::Bis, grenze), [=](const QDate& d) { return ordnung(d) <= g; }, QStringLiteral("<= ") + an});
        fragen.push_back({Datum_Bedingung(QStringLiteral("v"), Vergleich::Nach, grenze), [=](const QDate& d) { return ordnung(d) > g; }, QStringLiteral("> ") + an});
        fragen.push_back({Datum_Bedingung(QStringLiteral("v"), Vergleich::Ab, grenze), [=](const QDate& d) { return ordnung(d) >= g; }, QStringLiteral(">= ") + an});
    }
    for (const Frage& f : fragen) {
        SCOPED_TRACE(f.name.toStdString());
        Ergebnismenge rs;
        // The condition and its negation both answer: a NOT over an unknown would keep a row out.
        ASSERT_TRUE(rs.oeffnen(QStringLiteral("SELECT v, COALESCE(") + f.sql + QStringLiteral(", 0), ") + Datum_Jahr_Ausdruck(QStringLiteral("v")) + QStringLiteral(", ")
                               + Lesbar_Bedingung(datum, QStringLiteral("v")) + QStringLiteral(", (NOT (") + f.sql + QStringLiteral(")) IS NULL FROM w ORDER BY n")));
        for (const char* w : werte) {
            ASSERT_FALSE(rs.ende());
            const auto d = gelesen(rs.wert(0));
            EXPECT_EQ(rs.wert(1).toInt() == 1, d && f.lesbar(*d)) << w;
            EXPECT_EQ(rs.wert(2).isNull() ? 0 : rs.wert(2).toInt(), d && d->isValid() ? d->year() : 0) << w;
            EXPECT_EQ(rs.wert(3).toInt() == 1, d.has_value()) << w;
            EXPECT_EQ(rs.wert(4).toInt(), 0) << w;
            rs.weiter();
        }
    }
}
