// The statistics-office return as a clerk makes it: options typed, "Export" clicked, the
// month's file of 90-character lines read back byte for byte.
#include "database/Verwaltung.h"
#include "statistics/LDS.h"
#include "statistics/LDS_Zeile.h"
#include "statistics/LDS_Hilfen.h"
#include "support/Abwuergen.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QProcess>

namespace {

const QString Strich31(31, QLatin1Char('-'));

// A line from its fields; each line of the file has 90 characters.
QString zeile(std::initializer_list<QString> felder)
{
    QString z;
    for (const QString& f : felder) z += f;
    EXPECT_EQ(z.size(), 90) << z.toStdString();
    return z;
}

QString rechts(const char* text, int breite) { return QString::fromUtf8(text).rightJustified(breite, QLatin1Char(' ')); }
QString leer(int breite) { return QString(breite, QLatin1Char(' ')); }

class LDSExport : public LDSTest {
protected:
    QStringList exportordner() const { return QDir(Module1::Pfad_Export).entryList(QDir::Files); }

    // "Export" clicked and its question answered with OK.
    void exportieren(LDSOptionen& w)
    {
        antworten({6});
        QTest::mouseClick(w.Command1(4), Qt::LeftButton);
    }

    void tank_mit_zwei_kammern()
    {
        stadt("12345", "Essen");
        fall("12345", 1, "");
        tank({"12345", 1, 1, "1990"});
        kammer("12345", 1, 1, 1, "Benzin", "10", "2");
        kammer("12345", 1, 1, 2, "Benzin", "10", "2");
    }

    // A small register: three cases; tanks with two chambers, not subject to inspection and
    // decommissioned; one installation of each other kind. mit_luecken adds what the return
    // leaves out: a tank without chamber and a case without town row with its pipeline.
    void kleines_register(bool mit_luecken = true)
    {
        // The municipality numbers come with the schema update.
        Datenbank::Datenbank_updaten();
        meldungen.clear();
        stadt("12345", "Düsseldorf");
        stadt("54321", "Łódź");
        stadt("99999", "Bonn");
        ausfuehren(QStringLiteral("UPDATE \"Städte\" SET GemeindeNr = '05158026' WHERE AZ = '12345'"));
        ausfuehren(QStringLiteral("UPDATE \"Städte\" SET GemeindeNr = '3261011' WHERE AZ = '54321'"));
        fall("12345", 12, "Wasserschutzgebiet Zone II");
        fall("54321", 7, "");
        fall("99999", 1234567, "Heilquellenschutzgebiet");
        tank({"12345", 12, 3, "1985", 1, 1});
        kammer("12345", 12, 3, 1, "Heizöl EL", "1500,4", "WGK 2");
        kammer("12345", 12, 3, 2, "Dieselkraftstoff", "0", "1-3");
        ausfuehren(QStringLiteral("UPDATE LagerBKammern SET Rauminhalt = NULL WHERE MedienNr = 2"));
        if (mit_luecken) {
            tank({"12345", 12, 4, "85", 1, 0});
            fall("77777", 3, "");
            rohrleitung({"77777", 3, 1, "1999"});
        }
        tank({"12345", 12, 5, "1990", 0, 0, 0});
        kammer("12345", 12, 5, 1, "Heizöl", "100", "2");
        tank({"12345", 12, 6, "1990", 0, 0, 1, "01.02.2020"});
        kammer("12345", 12, 6, 1, "Heizöl", "100", "2");
        abfuellplatz({"54321", 7, 1, ""});
        hbv({"12345", 12, 2, "2001", 1, 0});
        rohrleitung({"99999", 1234567, 1, "abc"});
    }

    // The file of the small register, line by line (the same with and without its gaps).
    static QStringList kleines_register_zeilen()
    {
        const QString d = rechts("Düsseldorf", 30);
        return {
            // tank chamber: below ground wins, rounded volume, class 2, heating oil
            zeile({"01234567", "0", "00001", "1", "2", "2", "05111", "026", d, "2", "1985", " ", rechts("1500", 11), "1", "345/000012L3M1   "}),
            // second chamber: no volume, highest class digit, diesel with a capital
            zeile({"01234567", "0", "00002", "1", "2", "3", "05111", "026", d, "2", "1985", " ", leer(11), "1", "345/000012L3M2   "}),
            // filling station: no year, empty zone, a town name with characters the file cannot hold
            zeile({"01234567", "0", "00003", "2", "7", " ", "05111", "011", rechts("?ódz", 30), " ", "    ", "1", leer(11), "2",
                   "321/000007A1     "}),
            // HBV: its position, no volume
            zeile({"01234567", "0", "00004", "4", "2", " ", "05111", "026", d, "1", "2001", " ", leer(11), "2", "345/000012H2     "}),
            // pipeline: zone 5, a year that is no number, a town without municipality number
            zeile({"01234567", "0", "00005", "5", "5", " ", "05111", "000", rechts("Bonn", 30), " ", "    ", "1", leer(11), "2",
                   "999/234567R1     "}),
        };
    }
};

TEST_F(LDSExport, JedeArtEineZeileJeAnlageBzwKammer)
{
    kleines_register();
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);

    const QStringList erwartet = kleines_register_zeilen();
    EXPECT_EQ(datei(), (erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());

    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("it NRW Export ausführen ?"));
    EXPECT_EQ(meldungen[0].stil, 32);
    // The tank without chamber and the pipeline without town are left out: counted, the first named.
    EXPECT_EQ(meldungen[1].text, QStringLiteral("5 it NRW Datensätze exportiert !\r2 Fehler aufgetreten\r\r"
                                                "Zuerst nicht exportiert: 345/000012L4: Lagerbehälter ohne Kammer\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("it NRW Daten exportieren"));
    EXPECT_EQ(meldungen[1].stil, 16);

    const QStringList p = protokoll();
    ASSERT_GE(p.size(), 16);
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(p[0], QString(74, QLatin1Char('*')));
    EXPECT_TRUE(p[1].startsWith(QStringLiteral("Veltrana-Version ")));
    EXPECT_EQ(p[2], QStringLiteral("Veltrana Datenbank it NRW Export"));
    EXPECT_EQ(p.mid(4, 8), QStringList({QString(74, QLatin1Char('*')), "", QString(44, QLatin1Char('-')), "it NRW Export prüfpflichtiger Veltrana",
                                        QString(44, QLatin1Char('-')), "", QStringLiteral("Export-Verzeichnis: ") + QDir::toNativeSeparators(monatsdatei()), ""}));
    // What the file leaves out or could not say as it stands is listed.
    EXPECT_EQ(p.filter(QStringLiteral("nicht exportiert")),
              QStringList({"- 345/000012L4: Lagerbehälter ohne Kammer, nicht exportiert",
                           "- 777/000003R1: keine Stadt zum Aktenzeichen, nicht exportiert"}));
    EXPECT_TRUE(p.contains(QStringLiteral("- 321/000007A1: Zeichen ersetzt: Ł → ?, ź → z")));
    EXPECT_EQ(p.mid(p.size() - 4), QStringList({"", Strich31, "5 it NRW Datensätze exportiert !", Strich31}));
    EXPECT_EQ(exportordner(), QStringList({QFileInfo(monatsdatei()).fileName()}));
    EXPECT_TRUE(w->Text1(0)->isEnabled());
    EXPECT_TRUE(w->Info()->text().isEmpty());
}

// A chamber numbered beyond 16 bits and a tank whose position code is: neither is written under
// a wrapped reference or code; each is named once with its key, column and value and counted,
// and the month's file holds every other row.
TEST_F(LDSExport, UnlesbareZahlWirdGenanntNieGekuerzt)
{
    kleines_register();
    kammer("12345", 12, 3, 3, "Heizöl", "100", "2");
    ausfuehren(QStringLiteral("UPDATE LagerBKammern SET MedienNr = 40000 WHERE MedienNr = 3"));
    tank({"12345", 12, 8, "1990"});
    kammer("12345", 12, 8, 1, "Heizöl", "100", "2");
    ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET StandortO = 65537 WHERE MediumNr = 8"));
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);
    EXPECT_EQ(datei(), (kleines_register_zeilen().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    const QStringList p = protokoll();
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(p.filter(QStringLiteral("die Zeile wurde nicht geschrieben")).size(), 2);
    EXPECT_EQ(p.filter(QStringLiteral("Tabelle Lagerbehälter, AZ 12345, Nr 12, MediumNr 3, MedienNr 40000: Die Spalte MedienNr enthält eine "
                                      "Zahl außerhalb ihres Bereichs (Überlauf): 40000")).size(), 1);
    EXPECT_EQ(p.filter(QStringLiteral("Tabelle Lagerbehälter, AZ 12345, Nr 12, MediumNr 8, MedienNr 1: Die Spalte StandortO enthält eine "
                                      "Zahl außerhalb ihres Bereichs (Überlauf): 65537")).size(), 1);
    // With the register's two gaps: four left out, the first of them named.
    EXPECT_EQ(meldungen.back().text, QStringLiteral("5 it NRW Datensätze exportiert !\r4 Fehler aufgetreten\r\rZuerst nicht exportiert: "
                                                    "Tabelle Lagerbehälter, AZ 12345, Nr 12, MediumNr 3, MedienNr 40000: Die Spalte MedienNr "
                                                    "enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
    EXPECT_EQ(p.mid(p.size() - 4), QStringList({"", Strich31, "5 it NRW Datensätze exportiert !", Strich31}));
}

// A decommissioning date as the one reading reads it: no date (NULL, blank, before 1901) is in
// use, a tank decommissioned on a date is left out, a date in another form than the stored one
// is named, counted and left out; the others are written as before.
TEST_F(LDSExport, StillegungsdatumWieGelesen)
{
    kleines_register();
    struct Fall {
        const char* wert;
        bool geschrieben;   // in use; false: decommissioned, or named when genannt
        bool genannt;
    };
    const Fall faelle[] = {
        {"NULL", true, false},           {"''", true, false},          {"'   '", true, false},        {"'1899-12-31'", true, false},
        {"'2020-02-01'", false, false},  {"'1900-1-1'", false, true},  {"'01.01.1900'", false, true}, {"'1900-01-01 00:00:00'", false, true},
        {"'2020-2-1'", false, true},
    };
    int16_t medium = 20;
    for (const Fall& f : faelle) {
        tank({"12345", 12, medium, "1990"});
        kammer("12345", 12, medium, 1, "Heizöl", "100", "2");
        ausfuehren(QStringLiteral("UPDATE Lagerbehälter SET StillegungDat = %1 WHERE MediumNr = %2").arg(QString::fromLatin1(f.wert)).arg(medium));
        ++medium;
    }
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);
    const QString inhalt = QString::fromLatin1(datei());
    const QStringList p = protokoll();
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    medium = 20;
    int geschrieben = 0, genannt = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        const QString bezug = QStringLiteral("345/000012L%1M1").arg(medium);
        EXPECT_EQ(inhalt.contains(bezug), f.geschrieben) << inhalt.toStdString();
        const QString zeile = QStringLiteral("Tabelle Lagerbehälter, AZ 12345, Nr 12, MediumNr %1 konnte nicht gelesen werden: Die Spalte StillegungDat "
                                             "enthält kein gültiges Datum (Typen unverträglich): ")
                                  .arg(medium)
                              + QString::fromLatin1(f.wert).remove(QLatin1Char('\''));
        EXPECT_EQ(p.filter(zeile).size(), f.genannt ? 1 : 0);
        geschrieben += f.geschrieben;
        genannt += f.genannt;
        ++medium;
    }
    // The register's two gaps are counted with them; the tank without chamber comes first.
    EXPECT_EQ(meldungen.back().text, QStringLiteral("%1 it NRW Datensätze exportiert !\r%2 Fehler aufgetreten\r\r"
                                                    "Zuerst nicht exportiert: 345/000012L4: Lagerbehälter ohne Kammer\r(siehe Protokoll)")
                                         .arg(kleines_register_zeilen().size() + geschrieben)
                                         .arg(genannt + 2));
}

// Installations of a case without its operator row are not in the return: the file is the
// same byte for byte, and the protocol names each left out installation once.
TEST_F(LDSExport, AnlagenOhneBetriebsdatenFehlenUndStehenImProtokoll)
{
    kleines_register();
    // A tank with two chambers and an HBV installation of case 12345/13, which has no operator row;
    // a pipeline of it not subject to inspection is not in the return anyway.
    tank({"12345", 13, 1, "1990"});
    kammer("12345", 13, 1, 1, "Heizöl", "100", "2");
    kammer("12345", 13, 1, 2, "Heizöl", "100", "2");
    hbv({"12345", 13, 2, "2001"});
    rohrleitung({"12345", 13, 3, "2001", 0, 0, 0});
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);
    EXPECT_EQ(datei(), (kleines_register_zeilen().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    const QStringList p = protokoll();
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(p.filter(QStringLiteral("keine Betriebsdaten")),
              QStringList({"- 345/000013L1: keine Betriebsdaten zum Aktenzeichen, nicht exportiert",
                           "- 345/000013H2: keine Betriebsdaten zum Aktenzeichen, nicht exportiert"}));
    // Counted with the register's own two gaps, the first of them named.
    EXPECT_EQ(meldungen.back().text, QStringLiteral("5 it NRW Datensätze exportiert !\r4 Fehler aufgetreten\r\r"
                                                    "Zuerst nicht exportiert: 345/000012L4: Lagerbehälter ohne Kammer\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
}

// A case without town row and a tank without chambers give no line: the file is the one of the
// register without them, byte for byte, and the protocol names each once.
TEST_F(LDSExport, OhneStadtUndTankOhneKammerFehlenUndStehenImProtokoll)
{
    kleines_register(false);
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);
    const QByteArray ohne_luecken = datei();
    EXPECT_EQ(ohne_luecken, (kleines_register_zeilen().join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    EXPECT_TRUE(protokoll().filter(QStringLiteral("nicht exportiert")).isEmpty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("5 it NRW Datensätze exportiert !\r0 Fehler aufgetreten\r\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 64);

    // Between the tank's chambers and the other kinds: a tank without chamber, and a case
    // without town row with a tank (chamber and all) and an HBV installation.
    tank({"12345", 12, 4, "85", 1, 0});
    fall("77777", 3, "");
    tank({"77777", 3, 1, "1990"});
    kammer("77777", 3, 1, 1, "Heizöl", "100", "2");
    hbv({"77777", 3, 2, "2001", 1, 0});
    exportieren(*w);
    EXPECT_EQ(datei(), ohne_luecken);
    const QStringList p = protokoll();
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(p.filter(QStringLiteral("nicht exportiert")),
              QStringList({"- 345/000012L4: Lagerbehälter ohne Kammer, nicht exportiert",
                           "- 777/000003L1M1: keine Stadt zum Aktenzeichen, nicht exportiert",
                           "- 777/000003H2: keine Stadt zum Aktenzeichen, nicht exportiert"}));
    EXPECT_EQ(meldungen.back().text, QStringLiteral("5 it NRW Datensätze exportiert !\r3 Fehler aufgetreten\r\r"
                                                    "Zuerst nicht exportiert: 345/000012L4: Lagerbehälter ohne Kammer\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
}

// A town deleted from the catalogue while cases use it: every installation of those cases is
// left out of the file, named in the protocol and counted; the closing message names the first.
TEST_F(LDSExport, StadtGeloeschtJedeAnlageGezaehltUndGenannt)
{
    kleines_register(false);
    Staedte::Satz_Staedte s;
    s.AZ = QStringLiteral("12345");
    ASSERT_TRUE(Staedte::Satz_suchen(s));
    ASSERT_FALSE(Datenbank::Daten_Ende);
    ASSERT_EQ(Staedte::Satz_loeschen(s.Nr), 1);
    meldungen.clear();
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);
    // The filling station and the pipeline stand, numbered 1 and 2.
    QStringList zeilen = kleines_register_zeilen();
    QStringList erwartet = {zeilen[2].replace(9, 5, QStringLiteral("00001")), zeilen[4].replace(9, 5, QStringLiteral("00002"))};
    EXPECT_EQ(datei(), (erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    const QStringList p = protokoll();
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(p.filter(QStringLiteral("nicht exportiert")),
              QStringList({"- 345/000012L3M1: keine Stadt zum Aktenzeichen, nicht exportiert",
                           "- 345/000012L3M2: keine Stadt zum Aktenzeichen, nicht exportiert",
                           "- 345/000012H2: keine Stadt zum Aktenzeichen, nicht exportiert"}));
    EXPECT_EQ(meldungen.back().text, QStringLiteral("2 it NRW Datensätze exportiert !\r3 Fehler aufgetreten\r\r"
                                                    "Zuerst nicht exportiert: 345/000012L3M1: keine Stadt zum Aktenzeichen\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
}

// A register that holds two towns under one code (planted, as an import or the earlier system
// leaves it): the join meets each installation of that code once per town. The file takes each
// installation once, with the town first by name; the clash is named and counted as an error,
// and the file is still written. So also where the tank's two chambers carry one number: each
// chamber keeps its line, and neither is met twice.
TEST_F(LDSExport, ZweiStaedteEinCodeJedeAnlageEinmal)
{
    kleines_register(false);
    stadt("12345", "Düsseldorf-Nord");
    stadt("12345", "Benrath");
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    // Benrath comes first by name: the lines of code 12345 name it, without municipality number.
    QStringList erwartet = kleines_register_zeilen();
    for (const int i : {0, 1, 3}) erwartet[i].replace(22, 33, QStringLiteral("000") + rechts("Benrath", 30));
    // The chambers renumbered to 1 and 1: the diesel chamber comes first by its contents.
    QStringList eine_nummer = {erwartet[1], erwartet[0]};
    eine_nummer[0].replace(9, 5, QStringLiteral("00001")).replace(73, 14, QStringLiteral("345/000012L3M1"));
    eine_nummer[1].replace(9, 5, QStringLiteral("00002"));
    eine_nummer += erwartet.mid(2);
    const QString doppelt = QStringLiteral("Aktenzeichen 12345 bei mehreren Städten (Benrath, Düsseldorf, Düsseldorf-Nord): "
                                           "jede Anlage einmal exportiert, mit der Stadt Benrath");
    struct Fall {
        const char* name;
        const char* aendern;
        QStringList zeilen;
    };
    const Fall faelle[] = {
        {"Kammern 1 und 2", nullptr, erwartet},
        {"beide Kammern 1", "UPDATE LagerBKammern SET MedienNr = 1 WHERE AZ = '12345' AND Nr = 12 AND MediumNr = 3", eine_nummer},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.aendern) ausfuehren(QString::fromUtf8(f.aendern));
        meldungen.clear();
        exportieren(*w);
        EXPECT_EQ(QString::fromLatin1(datei()), f.zeilen.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
        const QStringList p = protokoll();
        SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(p.filter(QStringLiteral("bei mehreren Städten")), QStringList({QStringLiteral("- ") + doppelt}));
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.back().text, QStringLiteral("5 it NRW Datensätze exportiert !\r1 Fehler aufgetreten\r\r") + doppelt
                                             + QStringLiteral("\r(siehe Protokoll)"));
        EXPECT_EQ(meldungen.back().stil, 16);
    }
}

// Two chambers of one tank that carry one number (the earlier system and import files leave
// such numbers) are two chambers: each gives its line, beside a tank whose chambers are numbered
// 1 and 2. No town clash is named, and the run ends without a failure.
TEST_F(LDSExport, KammernMitEinerNummerJedeIhreZeile)
{
    stadt("12345", "Essen");
    // Case 1: both chambers numbered 1; case 2, the control: chambers 1 and 2.
    for (const auto& [nr, zweite_kammer] : {std::pair<int32_t, int16_t>{1, 1}, {2, 2}}) {
        fall("12345", nr, "");
        tank({"12345", nr, 1, "1990"});
        kammer("12345", nr, 1, 1, "Heizöl", "100", "WGK 2");
        kammer("12345", nr, 1, zweite_kammer, "Benzin", "200", "WGK 3");
    }
    auto w = fenster_mit({"1234567", "", "05111", "", "", "", ""});
    exportieren(*w);

    const auto z = [](const char* lfd, const char* wgk, const char* raum, const char* oel, const char* bezug) {
        return zeile({"01234567", "0", lfd, "1", "7", wgk, "05111", "000", rechts("Essen", 30), " ", "1990", " ", rechts(raum, 11), oel, bezug});
    };
    // Chambers of one number follow by their contents, Benzin before Heizöl.
    const QStringList erwartet = {z("00001", "3", "200", "1", "345/000001L1M1   "), z("00002", "2", "100", "1", "345/000001L1M1   "),
                                  z("00003", "2", "100", "1", "345/000002L1M1   "), z("00004", "3", "200", "1", "345/000002L1M2   ")};
    EXPECT_EQ(QString::fromLatin1(datei()), erwartet.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    const QStringList p = protokoll();
    SCOPED_TRACE(p.join(QLatin1Char('\n')).toStdString());
    EXPECT_TRUE(p.filter(QStringLiteral("bei mehreren Städten")).isEmpty());
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("4 it NRW Datensätze exportiert !\r0 Fehler aufgetreten\r\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 64);
}

TEST_F(LDSExport, NeueDatenbankOhneUpdateUndZweiterExportImMonatErsetztDenErsten)
{
    // A first start gives the towns their municipality number: the number is written, and no
    // protocol line asks for the schema update.
    ASSERT_TRUE(Datenbank::Verbindung().record(QStringLiteral("Städte")).contains(QStringLiteral("GemeindeNr")));
    stadt("12345", "Essen");
    ausfuehren(QStringLiteral("UPDATE \"Städte\" SET GemeindeNr = '05113026' WHERE AZ = '12345'"));
    fall("12345", 1, "Wasserschutzgebiet Zone I");
    rohrleitung({"12345", 1, 1, "2010"});
    auto w = fenster_mit({"", "", "", "", "", "", ""});
    exportieren(*w);
    EXPECT_EQ(datei(), (zeile({"00000000", "0", "00001", "5", "1", " ", leer(5), "026", rechts("Essen", 30), " ", "2010", " ", leer(11), "2",
                               "345/000001R1     "})
                        + QStringLiteral("\r\n"))
                           .toLatin1());
    EXPECT_TRUE(protokoll().filter(QStringLiteral("GemeindeNr")).isEmpty());

    // A database made before the municipality number (the column dropped): "000", and the
    // protocol says why.
    ausfuehren(QStringLiteral("ALTER TABLE \"Städte\" DROP COLUMN GemeindeNr"));
    frueherer_export("eine viel längere Datei eines früheren Exports in diesem Monat\r\n");
    exportieren(*w);
    const QString ohne_optionen = zeile({"00000000", "0", "00001", "5", "1", " ", leer(5), "000", rechts("Essen", 30), " ", "2010", " ",
                                         leer(11), "2", "345/000001R1     "});
    EXPECT_EQ(datei(), (ohne_optionen + QStringLiteral("\r\n")).toLatin1());
    EXPECT_TRUE(protokoll().contains(
        QStringLiteral("- Tabelle Städte ohne Feld GemeindeNr (bitte Datenbank-Update ausführen): Gemeinde-Nr. 000 geschrieben")));
    EXPECT_EQ(meldungen.back().stil, 64);

    // The site key from the state, region and district numbers; the file replaced whole.
    tippen(w->Text1(0), QStringLiteral("7"));
    tippen(w->Text1(1), QStringLiteral("4"));
    tippen(w->Text1(3), QStringLiteral("511"));
    tippen(w->Text1(4), QStringLiteral("05"));
    tippen(w->Text1(5), QStringLiteral("1"));
    tippen(w->Text1(6), QStringLiteral("13"));
    exportieren(*w);
    EXPECT_EQ(datei(), (zeile({"00000007", "4", "00001", "5", "1", " ", "05113", "000", rechts("Essen", 30), " ", "2010", " ", leer(11), "2",
                               "345/000001R1     "})
                        + QStringLiteral("\r\n"))
                           .toLatin1());
    EXPECT_EQ(exportordner().size(), 1);
}

// A failure part way leaves the file of an earlier export in the month whole; the failure is
// counted and reported, and the earlier file is not replaced by an incomplete one. (A row that
// cannot be read is no such failure: it is named and left out, see UnlesbareZahlWirdGenanntNieGekuerzt.)
TEST_F(LDSExport, FehlerUnterwegsLaesstDieFruehereDateiGanz)
{
    struct Fall {
        const char* name;
        const char* sql;
        int meldungen;   // the question, the database's own report where it has one, the summary
    };
    const Fall faelle[] = {
        {"Tabelle fehlt", "DROP TABLE HBVAnlagen", 3},
    };
    const QByteArray frueher = "00000000000001100000     000                          Essen 2010            2345/000001R1     \r\n";
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TearDown();
        SetUp();
        stadt("12345", "Essen");
        fall("12345", 1, "");
        tank({"12345", 1, 1, "1990"});
        kammer("12345", 1, 1, 1, "Benzin", "10", "2");
        hbv({"12345", 1, 2, "1990"});
        rohrleitung({"12345", 1, 3, "1990"});
        ausfuehren(QString::fromUtf8(f.sql));
        frueherer_export(frueher);
        auto w = fenster_mit({"1"});
        exportieren(*w);

        EXPECT_EQ(datei(), frueher);
        EXPECT_EQ(exportordner().size(), 1);
        ASSERT_EQ(meldungen.size(), static_cast<size_t>(f.meldungen));
        EXPECT_EQ(meldungen.back().text, QStringLiteral("0 it NRW Datensätze exportiert !\r1 Fehler aufgetreten\r\rDie Datei ")
                                             + QFileInfo(monatsdatei()).fileName() + QStringLiteral(" wurde nicht geschrieben.\r(siehe Protokoll)"));
        EXPECT_EQ(meldungen.back().stil, 16);
        const QStringList p = protokoll();
        EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- DBAction 1: ")); }), 1);
        EXPECT_EQ(p.mid(p.size() - 4), QStringList({"", Strich31, "0 it NRW Datensätze exportiert !", Strich31}));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    }
}

// Esc in the progress window asks; "OK" ends the run and the month's earlier file stays, also
// while the run stands part way (as when the program is killed there); "Abbrechen" goes on.
TEST_F(LDSExport, AbbruchMitEscLaesstDieFruehereDateiGanz)
{
    tank_mit_zwei_kammern();
    rohrleitung({"12345", 1, 3, "1990"});
    const QByteArray frueher = "frueher\r\n";
    frueherer_export(frueher);
    auto w = fenster_mit({"1"});

    for (const int antwort : {7, 6}) {
        SCOPED_TRACE(antwort);
        meldungen.clear();
        QByteArray mittendrin;
        Abwuergen::Esc_im_Fortschritt();
        Module1::Antworter_setzen([&](const QString& text, int16_t stil, const QString& titel, QString&) -> int16_t {
            meldungen.push_back({text, titel, stil});
            if (!text.endsWith(QStringLiteral("abbrechen ?"))) return 6;
            mittendrin = datei();
            return static_cast<int16_t>(antwort);
        });
        QTest::mouseClick(w->Command1(4), Qt::LeftButton);
        ASSERT_GE(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[1].text, QStringLiteral("Lagerbehälter it NRW Export  abbrechen ?"));
        EXPECT_EQ(meldungen[1].stil, 32);
        EXPECT_EQ(mittendrin, frueher);
        if (antwort == 7) {
            EXPECT_TRUE(meldungen.back().text.startsWith(QStringLiteral("3 it NRW Datensätze exportiert !\r0 Fehler")));
            EXPECT_EQ(datei().size(), 3 * 92);
            frueherer_export(frueher);
        } else {
            EXPECT_EQ(meldungen.size(), 2u);
            EXPECT_EQ(datei(), frueher);
            EXPECT_EQ(w->Info()->text(), QStringLiteral("Lagerbehälter it NRW Export  abgebrochen !"));
            EXPECT_TRUE(w->Text1(0)->isEnabled());
            EXPECT_TRUE(w->Command1(4)->isEnabled());
        }
        EXPECT_EQ(exportordner().size(), 1);
    }
}

// Run only as the program that AbgewuergtLaesstDieFruehereDateiGanz kills part way: it exports
// and, at the cancel question after the first line, says so and waits to be killed.
TEST_F(LDSExport, Kindprozess)
{
    if (!Abwuergen::Ist_Kind()) GTEST_SKIP() << "only as the child of AbgewuergtLaesstDieFruehereDateiGanz";
    ASSERT_TRUE(Abwuergen::Kind_verbinden());
    auto w = fenster_mit({"1"});
    Abwuergen::Kind_vorbereiten();
    QTest::mouseClick(w->Command1(4), Qt::LeftButton);
}

TEST_F(LDSExport, AbgewuergtLaesstDieFruehereDateiGanz)
{
    tank_mit_zwei_kammern();
    const QByteArray frueher = "frueher\r\n";
    frueherer_export(frueher);
    QProcess kind;
    QByteArray ausgabe;
    ASSERT_TRUE(Abwuergen::bis_mittendrin(kind, QStringLiteral("LDSExport.Kindprozess"), &ausgabe)) << ausgabe.toStdString();
    kind.kill();
    ASSERT_TRUE(kind.waitForFinished(10000));

    EXPECT_EQ(datei(), frueher);
}

// The rules of single fields, each case against the line of one chamber.
TEST(LDSZeile, Feldregeln)
{
    LDS::Satz_LDS o;
    o.EF1U1 = QStringLiteral("1");
    LDS::Satz_LDS_Export basis;
    basis.AZ = QStringLiteral("12345");
    basis.Nr = 12;
    basis.Anlageart = QStringLiteral("L");
    basis.MediumNr = 3;
    basis.MedienNr = 2;
    struct Fall {
        const char* was;
        std::function<void(LDS::Satz_LDS&, LDS::Satz_LDS_Export&)> setzen;
        int von, bis;   // positions, counted from 1
        const char* erwartet;
    };
    using O = LDS::Satz_LDS;
    using S = LDS::Satz_LDS_Export;
    const Fall faelle[] = {
        {"Prüfziffer", [](O& o, S&) { o.EF1U2 = QStringLiteral("7"); }, 9, 9, "7"},
        {"WGK 1", [](O&, S& s) { s.WGK = QStringLiteral("WGK 1"); }, 17, 17, "1"},
        {"WGK 1-2", [](O&, S& s) { s.WGK = QStringLiteral("1-2"); }, 17, 17, "2"},
        {"nicht wassergefährdend", [](O&, S& s) { s.WGK = QStringLiteral("nwg"); }, 17, 17, " "},
        {"Kreis allein", [](O& o, S&) { o.EF6UG1 = QStringLiteral("05111"); }, 18, 22, "05111"},
        {"Regierungsbezirk vor Kreis", [](O& o, S&) {
             o.EF6UG1 = QStringLiteral("05111");
             o.EF6UG2 = QStringLiteral("051");
             o.EF6U3 = QStringLiteral("13");
         }, 18, 22, "05113"},
        {"Land-Nr. vor allem", [](O& o, S&) {
             o.EF6UG2 = QStringLiteral("051");
             o.EF6U1 = QStringLiteral("05");
             o.EF6U2 = QStringLiteral("1");
             o.EF6U3 = QStringLiteral("1");
         }, 18, 22, "0511 "},
        {"Gemeinde leer", [](O&, S& s) { s.GemeindeNr = QString(); }, 23, 25, "000"},
        {"Gemeinde kurz", [](O&, S& s) { s.GemeindeNr = QStringLiteral("7"); }, 23, 25, "007"},
        {"Stadt mit 25 Zeichen", [](O&, S& s) { s.Stadt = QStringLiteral("Mönchengladbach-Rheydt-Nd"); }, 26, 55,
         "     Mönchengladbach-Rheydt-Nd"},
        {"oben", [](O&, S& s) { s.StandortO = 1; }, 56, 56, "1"},
        {"Baujahr 1985", [](O&, S& s) { s.Baujahr = QStringLiteral("1985"); }, 57, 61, "1985 "},
        {"Baujahr 0", [](O&, S& s) { s.Baujahr = QStringLiteral("0"); }, 57, 61, "    1"},
        {"Heizöl EL", [](O&, S& s) { s.MedienInhalt = QStringLiteral("Heizöl EL"); }, 73, 73, "1"},
        {"Biodiesel", [](O&, S& s) { s.MedienInhalt = QStringLiteral("Biodiesel"); }, 73, 73, "1"},
        {"Benzin", [](O&, S& s) { s.MedienInhalt = QStringLiteral("Benzin"); }, 73, 73, "1"},
        {"ÖL", [](O&, S& s) { s.MedienInhalt = QStringLiteral("ALTÖL"); }, 73, 73, "1"},
        {"Kerosin", [](O&, S& s) { s.MedienInhalt = QStringLiteral("Kerosin Jet A-1"); }, 73, 73, "1"},
        {"Natronlauge", [](O&, S& s) { s.MedienInhalt = QStringLiteral("Natronlauge"); }, 73, 73, "2"},
        {"lange Nummern", [](O&, S& s) {
             s.Nr = 1234567;
             s.MediumNr = 123;
             s.MedienNr = 45;
         }, 74, 90, "345/234567L123M45"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        O optionen = o;
        S satz = basis;
        f.setzen(optionen, satz);
        const QString z = LDS::Zeile(optionen, 123456, QLatin1Char('1'), satz);
        ASSERT_EQ(z.size(), 90);
        EXPECT_EQ(z.mid(f.von - 1, f.bis - f.von + 1), QString::fromUtf8(f.erwartet));
        EXPECT_EQ(z.mid(9, 5), QStringLiteral("23456"));
    }
    EXPECT_EQ(LDS::Dateiname(QDate(2024, 3, 5)), QStringLiteral("ZELLDS202403.txt"));
}

TEST(LDSZeile, ZeichenOhnePlatzImZeichensatz)
{
    struct Fall {
        const char* ein;
        const char* aus;
        QStringList liste;
    };
    const Fall faelle[] = {
        {"Müller & Söhne €", "Müller & Söhne €", {}},
        {"Čapek", "Capek", {"Č → C"}},
        {"Łódź Łódź", "?ódz ?ódz", {"Ł → ?", "ź → z"}},
        {"A\tB", "A B", {"U+0009 → Leerzeichen"}},
        {"Tank 😀", "Tank ?", {"😀 → ?"}},
    };
    for (const Fall& f : faelle) {
        QStringList liste;
        EXPECT_EQ(LDS::Ansi_Zeichen(QString::fromUtf8(f.ein), liste), QString::fromUtf8(f.aus)) << f.ein;
        EXPECT_EQ(liste, f.liste) << f.ein;
    }
}

} // namespace
