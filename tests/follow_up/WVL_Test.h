/*
 * Puts a small, fixed set of master data into the database before each test and gives the tests
 * short calls to add rows and read them back. The writing helpers use direct SQL, so no window has
 * to be open for them. A kind letter picks the installation table and, where there is one, its
 * table of chambers or media through the program's own WVL::Art_zu. Case number, number, kind and
 * medium number are the values that tie an installation to its child row and its inspections, so a
 * test must pass the same four to each helper.
 */
#pragma once
// Fixture of the follow-up tests: a first-start database (every table, the nine follow-up types)
// with a town, a clerk and two cases, and helpers that store installations of any kind and their
// inspections through the statements of the program's own tables.
#include "case_window/Vorgaenge_Test.h"
#include "catalogues/WVLTyp.h"
#include "database/Datenbank.h"
#include "follow_up/SerienBrief.h"
#include "follow_up/WVL.h"

class WVLTest : public VorgaengeTest {
protected:
    inline static const QString AZ = QStringLiteral("00001234");
    inline static const QString AZ2 = QStringLiteral("00005678");

    // The base fixture goes first because the rows below need its database. The clerks are stored
    // before the operators that name them by number: Alpha points to clerk 3, Beta to clerk 4.
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(AZ, QStringLiteral("Neustadt"));
        stadt(AZ2, QStringLiteral("Altdorf"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        sachbearbeiter(4, QStringLiteral("Kühn"), QStringLiteral("Bauamt"));
        betreiber(AZ, 1, QStringLiteral("Alpha"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
            s.SBNr = 3;
            s.LagerOrt = QStringLiteral("Neustadt");
            s.LagerStr = QStringLiteral("Hafenstraße");
            s.LagerHNr = QStringLiteral("7");
        });
        // Unlike Alpha, this operator also carries the clerk's name. Its street holds "_" and "%",
        // which are wildcards in an SQL LIKE pattern.
        betreiber(AZ2, 2, QStringLiteral("Beta"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
            s.SB = QStringLiteral("Kühn");
            s.SBNr = 4;
            s.LagerOrt = QStringLiteral("Altdorf");
            s.LagerStr = QStringLiteral("Mühlen_weg 50%");
        });
        WVLTyp::Stufen_laden();
        // Cleared last, so that a test counts only its own errors and messages, not those of the
        // setup.
        Module1::Fehler_Zaehler = 0;
        meldungen.clear();
    }

    // The result of Art_zu is used unchecked, so art must be a kind it knows.
    static QString tabelle(QChar art) { return WVL::Art_zu(art)->tabelle; }

    // The HBV maker typed during a job, saved with F8 once it has ended, stands.
    void neubau_nach_dem_lauf_gespeichert()
    {
        // Needs the main window open with the HBV installation shown. The final comparison also
        // requires that its table holds exactly one row.
        zurueck_in(w->Text5(2));
        Tastatur::Taste(Qt::Key_F8);
        EXPECT_EQ(gezeigt().value(0), QStringLiteral("HBV-Anlage Nr 1 gespeichert !"));
        EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM ") + tabelle(QLatin1Char('H'))), QStringList({"Neubau"}));
    }

    // An installation row with its follow-up fields; kinds with a first chamber or medium get
    // medium number 1 unless ohne_medium.
    static void anlage(QChar art, const QString& az, int32_t nr, int medium, const QString& typ, const QString& datum,
                       int pruefpflichtig = 1, bool ohne_medium = false)
    {
        using Datenbank::Literal_Datum;
        using Datenbank::Literal_Text;
        // Each arg call fills the lowest place markers still open, so the calls must keep the
        // order of the columns: for nr 1 and medium 2, %3 becomes 1 and %5 becomes 2. The notice
        // date is stored empty, the hearing date is fixed.
        sql(QStringLiteral("INSERT INTO %1 (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, Prüffrist, "
                           "WiedervorlageDat, WiedervorlageTyp, BenachrichtigungDat, AnhörungDat) VALUES (%2, %3, %4, %5, 'Anlage', "
                           "'Hersteller', %6, 24, %7, %8, %9, %10)")
                .arg(tabelle(art), Literal_Text(az))
                .arg(nr)
                .arg(Literal_Text(QString(art)))
                .arg(medium)
                .arg(pruefpflichtig)
                .arg(Literal_Datum(datum), Literal_Text(typ), Literal_Datum(QString()), Literal_Datum(QStringLiteral("03.03.2026"))));
        const QString medien = WVL::Art_zu(art)->kindtabelle;
        // Kinds without a child table end here; ohne_medium gives the others an installation with
        // no contents.
        if (medien.isEmpty() || ohne_medium) return;
        // Tank chambers also get a volume and a battery flag, columns the insert for the other
        // kinds does not name.
        if (art == QLatin1Char('L'))
            sql(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie) "
                               "VALUES (%1, %2, 'L', %3, 1, 'Heizöl', 12.5, 0)")
                    .arg(Literal_Text(az))
                    .arg(nr)
                    .arg(medium));
        else
            sql(QStringLiteral("INSERT INTO %1 (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt) VALUES (%2, %3, %4, %5, 1, 'Heizöl')")
                    .arg(medien, Literal_Text(az))
                    .arg(nr)
                    .arg(Literal_Text(QString(art)))
                    .arg(medium));
    }

    // The installation's medium number goes into the column MedienNr here, while in the child
    // tables above that column numbers the chamber or medium. No installation is looked up first.
    static void pruefung(QChar art, const QString& az, int32_t nr, int medium, const QString& datum, const QString& naechste,
                         const QString& maengel = QStringLiteral("geringe Mängel"))
    {
        using Datenbank::Literal_Datum;
        using Datenbank::Literal_Text;
        // %7 stands twice, so the one empty date fills both NachprüfungDat and MPrüfungDat.
        sql(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat, NächstePrüfungDat, Prüfer, Nachprüfung, "
                           "NachprüfungDat, Mängelzuordnung, Mängeltext, Empfehlung, MPrüfungDat) VALUES (%1, %2, %3, %4, %5, %6, 'TÜV Süd', 0, "
                           "%7, %8, 'Riss', 'erneuern', %7)")
                .arg(Literal_Text(az))
                .arg(nr)
                .arg(Literal_Text(QString(art)))
                .arg(medium)
                .arg(Literal_Datum(datum), Literal_Datum(naechste), Literal_Datum(QString()), Literal_Text(maengel)));
    }

    // The follow-up columns of an installation: type|date (dd.mm.yyyy)|notice date.
    static QString folge(QChar art, const QString& az, int32_t nr, int medium)
    {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat FROM %1 WHERE AZ = '%2' AND Nr = %3 AND MediumNr = %4")
                   .arg(tabelle(art), az)
                   .arg(nr)
                   .arg(medium));
        // A readable marker instead of empty fields, so a wrong key shows up in the failed
        // comparison.
        if (!q.next()) return QStringLiteral("<keine Anlage>");
        return q.value(0).toString().trimmed() + QLatin1Char('|') + Datenbank::Ergebnismenge::datum(q.value(1)) + QLatin1Char('|')
               + Datenbank::Ergebnismenge::datum(q.value(2));
    }
};
