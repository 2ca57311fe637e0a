/*
 * Checks the database services that work through global state: splitting an import line into
 * fields, the statement that empties a table, the read-only check and the view that joins letters
 * to their inspections. Each test sets the globals a service reads, such as DB_Typ, DB_Praefix,
 * Nur_Lesen or SB_Version, calls it, and compares the return value, the globals it leaves behind,
 * and the messages and log lines the fixture collected. Statement texts are compared literally,
 * while the view is also queried on a real database.
 */
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Datenbank;

namespace {

class DBDienste : public Umgebung {};

// Calls Feld_lesen until it returns nothing and counts that one refusal. The limit of ten ends the
// loop even if the end of the line were never reported, so a line needs fewer than ten fields for
// the refusal to be seen.
QStringList felder(const QString& zeile, int& fehlversuche)
{
    Import_Zeile = zeile;
    // Positions count from 1; a separator position of 0 stands before the first character, so
    // reading starts at the beginning of the line.
    Import_Feldanfang = 1;
    Import_Trennerpos = 0;
    QStringList f;
    for (int i = 0; i < 10; ++i) {
        const auto feld = Feld_lesen();
        if (!feld) {
            ++fehlversuche;
            break;
        }
        f << *feld;
    }
    return f;
}

TEST_F(DBDienste, ZeileInFelderTeilen)
{
    // A separator at the end opens one more empty field, so "a;b;" gives three, and an empty line
    // still gives one. Blanks and line breaks belong to the field and are not trimmed.
    const std::pair<QString, QStringList> faelle[] = {
        {QStringLiteral("12;;Text"), {"12", "", "Text"}},
        {QStringLiteral("a;b;"), {"a", "b", ""}},
        {QString(), {""}},
        {QStringLiteral("nur"), {"nur"}},
        {QStringLiteral(" a ;\nb"), {" a ", "\nb"}},
    };
    for (const auto& [zeile, erwartet] : faelle) {
        int fehlversuche = 0;
        EXPECT_EQ(felder(zeile, fehlversuche), erwartet) << zeile.toStdString();
        // Asking past the last field is an error, not an empty field.
        EXPECT_EQ(fehlversuche, 1);
    }
    // In "1;Zwei" the first field starts at 1 and its separator is at 2, so the second starts at
    // 3. No separator follows it, and the position becomes 7, one past the six characters.
    Import_Zeile = QStringLiteral("1;Zwei");
    Import_Feldanfang = 1;
    Import_Trennerpos = 0;
    Feld_lesen();
    EXPECT_EQ(Import_Feldanfang, 1);
    EXPECT_EQ(Import_Trennerpos, 2);
    Feld_lesen();
    EXPECT_EQ(Import_Feldanfang, 3);
    EXPECT_EQ(Import_Trennerpos, 7);
}

TEST_F(DBDienste, LeerenJeDatenbanktyp)
{
    struct Fall {
        int typ;
        QString praefix;
        bool transaktion;
        QString erwartet;
    };
    // Outside a transaction types 0 to 2 expect TRUNCATE and type 3 DELETE. The prefix brings its
    // own dot and loses the blanks around it: " zel. " gives zel.Strassen.
    const Fall faelle[] = {
        {0, "", false, "TRUNCATE TABLE Strassen"},
        {1, "", false, "TRUNCATE TABLE Strassen"},
        {2, " zel. ", false, "TRUNCATE TABLE zel.Strassen"},
        // Oracle's TRUNCATE commits at once; inside a transaction the rows are deleted instead.
        {2, "zel.", true, "DELETE FROM zel.Strassen"},
        {3, "", false, "DELETE FROM Strassen"},
    };
    for (const Fall& f : faelle) {
        Module1::DB_Typ = static_cast<int16_t>(f.typ);
        DB_Praefix = f.praefix;
        if (f.transaktion) {
            datenbank_oeffnen();
            // Set again after opening, so that the case's type and prefix hold whatever the
            // opening left in them. Only the text is built here, so the test database never has to
            // run the Oracle form.
            Module1::DB_Typ = static_cast<int16_t>(f.typ);
            DB_Praefix = f.praefix;
            Transaktion t;
            EXPECT_EQ(Leeren_Text(QStringLiteral("Strassen")), f.erwartet);
            DB_trennen();
        } else {
            EXPECT_EQ(Leeren_Text(QStringLiteral("Strassen")), f.erwartet);
        }
    }
}

TEST_F(DBDienste, LeerenScheitertMitMeldungUnterDemLetztenTitel)
{
    // The opened database has no table Strassen, which is what makes the emptying fail.
    datenbank_oeffnen();
    Module1::Meldung_Titel = QStringLiteral("Strassen importieren");
    // Starting at 4 shows that the failure is added to the count and does not set it to 1.
    Module1::Fehler_Zaehler = 4;
    EXPECT_FALSE(Tabelle_leeren(QStringLiteral("Strassen")));
    EXPECT_EQ(Module1::Fehler_Zaehler, 5);
    const QString text = QStringLiteral("Die Datensätze der Tabelle Strassen konnten nicht gelöscht werden !");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, text);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Strassen importieren"));
    EXPECT_EQ(meldungen[0].stil, 64);
    ASSERT_EQ(protokoll().size(), 1);
    // The log entry carries the database's own number and error text first and the text shown to
    // the user as its last line.
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("DBAction 5: Nummer: 1\n Fehler: no such table: Strassen")));
    EXPECT_TRUE(protokoll()[0].endsWith(QLatin1Char('\n') + text));
}

TEST_F(DBDienste, NurLesezugriff)
{
    // Only the value 1 means read-only; 0 and 2 both allow writing and show no message.
    for (int16_t wert : {0, 2}) {
        Module1::Nur_Lesen = wert;
        EXPECT_FALSE(Nur_Lesezugriff());
    }
    EXPECT_TRUE(meldungen.empty());
    Module1::Nur_Lesen = 1;
    EXPECT_TRUE(Nur_Lesezugriff());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("kein Schreibzugriff"));
    EXPECT_EQ(meldungen[0].stil, 64);
}

class Serienbriefview : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
    }

    // Runs the statement through the global SQL_Text and so overwrites it. A failed ASSERT_TRUE
    // leaves only this helper, not the test that called it.
    void ausfuehren(const QString& sql)
    {
        SQL_Text = sql;
        ASSERT_TRUE(SQL_ausfuehren()) << sql.toStdString();
    }

    void tabellen_anlegen(bool mit_herstellernr)
    {
        QStringList spalten = {"WVL_AZ", "WVL_AzFormat", "WVL_Nr", "WVL_NrFormat", "SB_Anrede", "SB_Name", "SB_Vorname", "SB_Amt",
                               "SB_Zimmer", "SB_Telefon", "SB_Telefax", "SB_EMail", "WVL_Name", "WVL_Vorname", "WVL_Anrede",
                               "WVL_Titel", "WVL_Zusatz", "WVL_Strasse", "WVL_HNr", "WVL_PLZ", "WVL_Stadt", "WVL_Ansprechpartner",
                               "WVL_LagerOrt", "WVL_LagerStr", "WVL_LagerHNr", "WVL_Wasserschutzgebiet", "WVL_Schutzzone",
                               "WVL_Datum", "WVL_Typ", "WVL_BenachrichtigungDat", "WVL_AnhörungDat", "WVL_Anlageart",
                               "WVL_MediumNr", "WVL_Bezeichnung", "WVL_Hersteller", "WVL_StillegungDat", "WVL_Prüffrist",
                               "WVL_Baujahr", "WVL_AufstellungDat", "WVL_GenehmigungDat", "WVL_MediumInhalt", "WVL_Rauminhalt",
                               "WVL_Batterie", "WVL_AnzVolumen", "WVL_Volumen", "WVL_GesVolumen", "StandortO", "StandortU",
                               "Prüf_Datum"};
        // Appended as the last column of the table, although the view is expected to show it right
        // after WVL_Hersteller; the view's order therefore cannot come from the table's.
        if (mit_herstellernr) spalten << QStringLiteral("WVL_HerstellerNr");
        // The join puts the type behind every column but the last, which gets it from the closing
        // text.
        ausfuehren(QStringLiteral("CREATE TABLE SB_WVL (") + spalten.join(QStringLiteral(" TEXT, ")) + QStringLiteral(" TEXT)"));
        ausfuehren(QStringLiteral("CREATE TABLE Überprüfung (AZ TEXT, NR INT, Anlageart TEXT, MedienNr INT, Prüfungdat TEXT, Prüfer TEXT, "
                                  "Nachprüfung INT, NachprüfungDat TEXT, Mängelzuordnung TEXT, Mängeltext TEXT, Empfehlung TEXT, "
                                  "NächstePrüfungDat TEXT)"));
        ausfuehren(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, Prüfungdat, Prüfer, NächstePrüfungDat) VALUES "
                                  "('05315000', 7, 'L', 1, ") + Literal_Datum(QStringLiteral("01.02.2024")) + QStringLiteral(", 'TÜV', ")
                   + Literal_Datum(QStringLiteral("01.02.2029")) + QLatin1Char(')'));
        // Both letters agree with the inspection in file number, number, kind and medium; only the
        // date tells them apart, and just 01.02.2024 matches.
        for (const char* datum : {"01.02.2024", "03.03.2023"})
            ausfuehren(QStringLiteral("INSERT INTO SB_WVL (WVL_AZ, WVL_Nr, WVL_Anlageart, WVL_MediumNr, Prüf_Datum) VALUES ('05315000', 7, 'L', 1, ")
                       + Literal_Datum(QString::fromUtf8(datum)) + QLatin1Char(')'));
    }
};

TEST_F(Serienbriefview, SpaltenJeVersionUndZeilenOhnePruefung)
{
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        // The tables are built anew for each version, but the view of the first pass is not
        // dropped here. View_erstellen has to replace it without a message for the second pass to
        // see the other columns.
        ausfuehren(QStringLiteral("DROP TABLE IF EXISTS SB_WVL"));
        ausfuehren(QStringLiteral("DROP TABLE IF EXISTS Überprüfung"));
        tabellen_anlegen(version == 2);
        SB_Version = static_cast<int16_t>(version);
        View_erstellen(QStringLiteral("View_SB_WVL"), QStringLiteral("SB_WVL"));
        EXPECT_TRUE(meldungen.empty());
        EXPECT_TRUE(SQL_Text.startsWith(QStringLiteral("CREATE VIEW View_SB_WVL AS SELECT WVL_AZ,WVL_AzFormat,")));

        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM View_SB_WVL ORDER BY WVL_Datum, Prüfungdat DESC")));
        const QSqlRecord r = q.record();
        // Version 2 has one column more, WVL_HerstellerNr at index 35, which moves
        // WVL_StillegungDat from 35 to 36.
        EXPECT_EQ(r.count(), version == 2 ? 57 : 56);
        EXPECT_EQ(r.indexOf(QStringLiteral("WVL_HerstellerNr")), version == 2 ? 35 : -1);
        EXPECT_EQ(r.fieldName(version == 2 ? 36 : 35), QStringLiteral("WVL_StillegungDat"));
        EXPECT_EQ(r.fieldName(r.count() - 1), QStringLiteral("NächstePrüfungDat"));
        int zeilen = 0, mit_pruefer = 0;
        while (q.next()) {
            ++zeilen;
            // Prüfer comes from the inspection alone, so a value that is not null marks a letter
            // that found its inspection.
            if (!q.value(QStringLiteral("Prüfer")).isNull()) ++mit_pruefer;
        }
        // The letter whose date matches no inspection keeps its row, with empty inspection columns.
        EXPECT_EQ(zeilen, 2);
        EXPECT_EQ(mit_pruefer, 1);
    }
}

TEST_F(Serienbriefview, ScheiternMeldetOhneSchreibberechtigung)
{
    // A table holds the view's name, so the view cannot be created.
    ausfuehren(QStringLiteral("CREATE TABLE View_SB_STA (Nr INT)"));
    SB_Version = 1;
    View_erstellen(QStringLiteral("View_SB_STA"), QStringLiteral("SB_STA"));
    // The message merely suggests a missing permission; the actual cause, the name already taken,
    // is found in the log line checked below.
    const QString text = QStringLiteral("View View_SB_STA konnte nicht erstellt werden !\r(Keine Schreibberechtigung ?)");
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, text);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Veltrana"));
    EXPECT_EQ(meldungen[0].stil, 0);
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(text + QLatin1Char('\n')));
    EXPECT_TRUE(protokoll()[0].contains(QStringLiteral("already exists")));
    // Dropping a view that is not there says nothing.
    View_loeschen(QStringLiteral("View_SB_STA"));
    EXPECT_EQ(meldungen.size(), 1u);
    // The count is still 0: unlike a failed Tabelle_leeren, a view that could not be created is
    // reported but not counted.
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace
