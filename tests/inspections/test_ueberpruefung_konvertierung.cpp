// Conversion of the earlier inspection table from a small SQLite copy of the earlier database,
// on a database the first start made: the next date from the inspected tank's interval.
#include "inspections/test_ueberpruefung.h"
#include "database/Schluessel.h"

#include <QSqlDatabase>
#include <optional>

namespace {

// The old table is read by position; only the four key columns are named by the statement.
const char* const Alte_Spalten[] = {"txtAktenzeichen TEXT", "lngLfdNummer INTEGER", "txtIndex TEXT",     "intZaehler INTEGER",
                                    "dtmPruefdatum DATETIME", "txtPruefer TEXT",   "ysnNachpruefung INTEGER", "dtmNachpruefung DATETIME",
                                    "txtMaengel TEXT",       "memMaengel TEXT",    "txtFrei1 TEXT",      "txtFrei2 TEXT",
                                    "dtmMassgeblich DATETIME"};

using Zeile = std::vector<std::pair<const char*, QVariant>>;

class UeberpruefungKonvertierung : public UeberpruefungTest {
protected:
    // Every table as the first start makes them, instead of the two the inspection tests create.
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
    }

    // The earlier database with its inspection table (of the first `spalten` columns); each row
    // gives its columns by name, the rest NULL.
    void alt_anlegen(const std::vector<Zeile>& zeilen, int spalten = 13, const QString& tabelle = QStringLiteral("tblUeberpruefung"))
    {
        // A new file each time: the conversions keep an earlier file open under its name.
        const QString datei = ordner() + QStringLiteral("/alt") + QString::number(++dateien_) + QStringLiteral(".db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alt"));
            db.setDatabaseName(datei);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            QStringList s;
            for (int i = 0; i < spalten; ++i) s << QString::fromLatin1(Alte_Spalten[i]);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ") + tabelle + QStringLiteral(" (") + s.join(QLatin1Char(',')) + QLatin1Char(')')));
            for (const Zeile& z : zeilen) {
                QStringList namen, fragen;
                for (const auto& [n, w] : z) {
                    namen << QString::fromLatin1(n);
                    fragen << QStringLiteral("?");
                }
                ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (") + namen.join(QLatin1Char(','))
                                      + QStringLiteral(") VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')')));
                for (int i = 0; i < static_cast<int>(z.size()); ++i) q.bindValue(i, z[static_cast<size_t>(i)].second);
                ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alt"));
        Module1::DB2_Datei = datei;
    }

    // A tank of case AZ/Nr with its interval (nullopt: not filled in).
    void tank(const char* az, int32_t nr, int16_t medium, std::optional<int16_t> frist)
    {
        Lagerbehaelter::Satz_Lagerbehaelter t;
        t.AZ = QString::fromLatin1(az);
        t.Nr = nr;
        t.Anlageart = QStringLiteral("L");
        t.MediumNr = medium;
        t.Prueffrist = frist.value_or(0);
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(t));
        if (!frist)
            ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = NULL WHERE AZ = '") + QString::fromLatin1(az)
                       + QStringLiteral("' AND Nr = ") + QString::number(nr) + QStringLiteral(" AND MediumNr = ") + QString::number(medium));
    }

    void vorhandene_pruefung() { pruefung(QStringLiteral("00000009"), 9, QStringLiteral("L"), 9, QStringLiteral("01.02.2003")); }

    int dateien_ = 0;
};

TEST_F(UeberpruefungKonvertierung, NaechsterTerminAusDerFristDerAnlage)
{
    tank("00000001", 1, 1, 12);
    tank("00000001", 1, 2, 6);
    tank("00000001", 1, 3, 1);
    tank("00000001", 1, 4, 24);
    tank("00000001", 1, 5, 0);
    tank("00000002", 1, 1, std::nullopt);
    alt_anlegen({
        // Interval 12 from the inspection date; the texts cleaned, the file number formatted.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}, {"dtmPruefdatum", "2004-03-15 00:00:00"},
         {"txtPruefer", " TÜV O'Hara "}, {"ysnNachpruefung", 0}, {"txtMaengel", "geringe Mängel"}, {"memMaengel", "Riss'\r\nam Rand"},
         {"txtFrei1", "nicht gelesen"}, {"dtmMassgeblich", "2004-04-01 00:00:00"}},
        // A required, dated re-inspection counts, even before the inspection date.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 2}, {"dtmPruefdatum", "2004-06-20 00:00:00"},
         {"ysnNachpruefung", -1}, {"dtmNachpruefung", "2004-05-10 00:00:00"}},
        // Required without a date, or a date without the flag: the inspection date counts.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 2}, {"dtmPruefdatum", "2004-06-21 00:00:00"},
         {"ysnNachpruefung", -1}},
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 2}, {"dtmPruefdatum", "2004-06-22 00:00:00"},
         {"ysnNachpruefung", 0}, {"dtmNachpruefung", "2004-01-01 00:00:00"}},
        // Month ends.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 3}, {"dtmPruefdatum", "2004-01-31 00:00:00"}},
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 3}, {"dtmPruefdatum", "2005-01-31 00:00:00"}},
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 4}, {"dtmPruefdatum", "2004-02-29 00:00:00"}},
        // Interval 0 gives no next date.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 5}, {"dtmPruefdatum", "2004-03-15 00:00:00"}},
        // An inspection date before 1901 is none; a required, dated re-inspection still gives one.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}, {"dtmPruefdatum", "1850-01-01 00:00:00"},
         {"ysnNachpruefung", 1}, {"dtmNachpruefung", "2004-02-10 00:00:00"}},
        // No such installation: no next date; the kind letter is taken as it comes.
        {{"txtAktenzeichen", "12345"}, {"lngLfdNummer", 1}, {"txtIndex", "Xy"}, {"intZaehler", 1}, {"dtmPruefdatum", "2004-03-15 00:00:00"},
         {"memMaengel", "   "}},
        // Last: an interval not filled in is none, not the previous row's.
        {{"txtAktenzeichen", "2"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}, {"dtmPruefdatum", "2004-03-15 00:00:00"}},
        // Without a full key: not converted.
        {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"dtmPruefdatum", "2004-03-15 00:00:00"}},
    });
    vorhandene_pruefung();   // replaced by the conversion

    Ueberpruefung::Tabelle_konvertieren();

    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblUeberpruefung in Tabelle Überprüfung konvertiert  (11 Sätze)"));
    EXPECT_EQ(Schluessel::Anlage_Prueffrist, 0);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Anlageart, MedienNr, PrüfungDat, Nachprüfung, NachprüfungDat, NächstePrüfungDat "
                                    "FROM Überprüfung ORDER BY AZ, MedienNr, PrüfungDat")),
              QStringList({"00000001|L|1|1900-01-01|1|2004-02-10|2005-02-10", "00000001|L|1|2004-03-15|0|1900-01-01|2005-03-15",
                           "00000001|L|2|2004-06-20|1|2004-05-10|2004-11-10", "00000001|L|2|2004-06-21|1|1900-01-01|2004-12-21",
                           "00000001|L|2|2004-06-22|0|2004-01-01|2004-12-22", "00000001|L|3|2004-01-31|0|1900-01-01|2004-02-29",
                           "00000001|L|3|2005-01-31|0|1900-01-01|2005-02-28", "00000001|L|4|2004-02-29|0|1900-01-01|2006-02-28",
                           "00000001|L|5|2004-03-15|0|1900-01-01|1900-01-01", "00000002|L|1|2004-03-15|0|1900-01-01|1900-01-01",
                           "00012345|X|1|2004-03-15|0|1900-01-01|1900-01-01"}));

    // The first row whole, read back through the module: texts cleaned, the defect text with its row.
    Ueberpruefung::Satz_Ueberpruefung s = satz(QStringLiteral("00000001"), 1, QStringLiteral("L"), 1, QStringLiteral("15.03.2004"));
    ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
    ASSERT_FALSE(Datenbank::Daten_Ende);
    EXPECT_EQ(s.Pruefer.getrimmt(), QStringLiteral("TÜV O´Hara"));
    EXPECT_EQ(s.Maengelzuordnung.getrimmt(), QStringLiteral("geringe Mängel"));
    EXPECT_EQ(s.Maengeltext, QStringLiteral("Riss´  am Rand"));
    EXPECT_EQ(s.Empfehlung, QString());
    EXPECT_EQ(s.MPruefungDat.text(), QStringLiteral("01.04.2004"));
    EXPECT_EQ(s.NaechstePruefungDat.text(), QStringLiteral("15.03.2005"));
    // A blank defect text and a missing decisive date stay empty.
    s = satz(QStringLiteral("00012345"), 1, QStringLiteral("X"), 1, QStringLiteral("15.03.2004"));
    ASSERT_TRUE(Ueberpruefung::Satz_suchen(s));
    EXPECT_EQ(s.Maengeltext, QString());
    EXPECT_TRUE(s.MPruefungDat.leer());
}

TEST_F(UeberpruefungKonvertierung, GleicherSchluesselBehaeltJederSeinenMaengeltext)
{
    tank("00000001", 1, 1, 12);
    alt_anlegen({{{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}, {"dtmPruefdatum", "2004-03-15"},
                  {"memMaengel", "erster"}},
                 {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}, {"dtmPruefdatum", "2004-03-15"},
                  {"memMaengel", "zweiter"}}});
    Ueberpruefung::Tabelle_konvertieren();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Mängeltext FROM Überprüfung ORDER BY Mängeltext")), QStringList({"erster", "zweiter"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(UeberpruefungKonvertierung, QuelleWirdVorDemLeerenGeprueft)
{
    struct Fall {
        const char* was;
        std::function<void()> quelle;
    };
    const std::vector<Fall> faelle = {
        {"keine Datei", [this] { Module1::DB2_Datei = ordner() + QStringLiteral("/fehlt.db"); }},
        {"keine Tabelle", [this] { alt_anlegen({}, 13, QStringLiteral("tblAndere")); }},
        // A failure on the way takes back the rows converted before it.
        {"Nummer zu groß", [this] {
             alt_anlegen({{{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}},
                          {{"txtAktenzeichen", "1"}, {"lngLfdNummer", 2}, {"txtIndex", "L"}, {"intZaehler", 70000}}});
         }},
        {"zu wenige Spalten", [this] { alt_anlegen({{{"txtAktenzeichen", "1"}, {"lngLfdNummer", 1}, {"txtIndex", "L"}, {"intZaehler", 1}}}, 10); }},
    };
    vorhandene_pruefung();
    int fehler = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        f.quelle();
        Ueberpruefung::Tabelle_konvertieren();
        ++fehler;
        EXPECT_EQ(Module1::Fehler_Zaehler, fehler);
        EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, PrüfungDat FROM Überprüfung")), QStringList({"00000009|2003-02-01"}));
        const QStringList p = protokoll();
        ASSERT_GE(p.size(), 2);
        EXPECT_EQ(p.at(p.size() - 2), QStringLiteral("- Tabelle tblÜberprüfung konvertieren"));
        EXPECT_TRUE(p.last().startsWith(QStringLiteral("DBAction ") + QString::number(fehler) + QStringLiteral(": "))) << p.last().toStdString();
    }
    // The missing columns are named in the protocol.
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("10 Spalten"))) << protokoll().last().toStdString();
    EXPECT_TRUE(meldungen.empty());

    // An empty earlier table empties the table and counts 0.
    alt_anlegen({});
    Ueberpruefung::Tabelle_konvertieren();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM Überprüfung")), QStringList({"0"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblUeberpruefung in Tabelle Überprüfung konvertiert  (0 Sätze)"));
}

TEST(UeberpruefungMonate, KalenderMonateMitMonatsende)
{
    struct Fall {
        const char* datum;
        int32_t monate;
        const char* ergebnis;
    };
    for (const Fall& f : {Fall{"31.01.2004", 1, "29.02.2004"}, Fall{"31.01.2005", 1, "28.02.2005"}, Fall{"29.02.2004", 24, "28.02.2006"},
                          Fall{"29.02.2004", 48, "29.02.2008"}, Fall{"31.08.2004", 6, "28.02.2005"}, Fall{"15.03.2004", 12, "15.03.2005"},
                          Fall{"31.12.2004", 2, "28.02.2005"}, Fall{"", 12, ""}, Fall{"32.01.2004", 1, ""}}) {
        SCOPED_TRACE(f.datum);
        EXPECT_EQ(Ueberpruefung::Monate_addieren(QString::fromLatin1(f.datum), f.monate), QString::fromLatin1(f.ergebnis));
    }
}

} // namespace
