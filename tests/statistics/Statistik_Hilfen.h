/*
 * Builds a known database and captures what the statistics code prints. SetUp runs the base set-up
 * and the first start, then fills towns, cases, installations, chambers and inspections; apart
 * from the towns, each row goes through zeile, which turns named values into an insert. Only then
 * does it swap the global Statistik::Druckausgabe for callbacks that write into gedruckt, and
 * TearDown puts the saved callbacks back. Tests run a report and read gedruckt, or its count rows
 * through zeilen(). The static helpers can also add rows after SetUp.
 */
#pragma once
// The statistics tests' shared set-up: the database a first start makes, with two towns, three
// cases and installations of every kind (tanks with chambers, inspections), and the report
// window's output recorded.
#include "catalogues/Staedte.h"
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"
#include "operators/Betriebsdaten.h"
#include "statistics/Statistik_Modul.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "statistics/Statistik_Werte.h"
#include "support/Umgebung.h"

#include <QLabel>
#include <QPushButton>

#include <QSqlQuery>

namespace statistik_test {

using Anlagearten::Art;
using Statistik::Kopfzeile;
using Statistik::Satz_Statistik;

// Stores a row of the table through its declared columns: 0 or blank but the given values.
inline void zeile(const Datenbank::Tabellentext::Tabelle& t, const QHash<QString, QString>& werte)
{
    // The values go to Insert_Text without names, so they must stand in the order of t.spalten. A
    // key in werte that matches no column is dropped silently. The lookup is case-sensitive: fall
    // needs "NR", the other helpers "Nr".
    QStringList felder;
    for (const auto& s : t.spalten)
        felder << werte.value(s.name, s.art == Datenbank::Tabellentext::Art::Text ? QString() : QStringLiteral("0"));
    // SQL_ausfuehren takes its statement from the global SQL_Text, so nothing may come between the
    // two lines. A failed assertion leaves only this function; the caller goes on.
    Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t, felder);
    ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
}

class StatistikTest : public Umgebung {
protected:
    struct Gedruckt {
        QStringList zellen;   // "row:col:type:text"
        std::vector<Kopfzeile> kopf;
        QString info;
    };

    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        // Checked here and again after the rows, so a failure shows whether the first start or the
        // test data raised the error counter.
        ASSERT_EQ(Module1::Fehler_Zaehler, 0);
        for (auto [az, stadt] : {std::pair{"00000001", "Altenburg"}, std::pair{"00000002", "Birkenau"}}) {
            Staedte::Satz_Staedte s;
            s.AZ = QString::fromLatin1(az);
            s.Stadt = QString::fromUtf8(stadt);
            ASSERT_TRUE(Staedte::Satz_einfuegen(s));
        }
        // Case number 1 exists under both file numbers, so a count or join by number alone would
        // merge Meier's case with Kühn's.
        fall("00000001", 1, "Meier", "WSG II");
        fall("00000001", 11, "Schulz", "");
        fall("00000002", 1, "Kühn", "");
        // Tanks of case 1/1: numbers 1, 2 and 11; tank 1 of case 1/11. Joined as text, 1/1/11
        // and 1/11/1 would be one installation.
        anlage('L', "00000001", 1, 1, {{"AufstellungDat", "01.05.1995"}, {"BehälterSchutz", "15,25"}, {"Prüfpflichtig", "1"}});
        anlage('L', "00000001", 1, 2, {{"AufstellungDat", "03.03.2001"}, {"BehälterSchutz", "5"}});
        anlage('L', "00000001", 1, 11, {{"AufstellungDat", "07.07.2001"}, {"BehälterSchutz", "50"}});
        anlage('L', "00000001", 11, 1, {{"AufstellungDat", "01.01.2010"}, {"StillegungDat", "31.12.2015"}});
        // Tank 1/1/1 has two chambers, 2,5 + 10 = 12,5, tank 1/1/2 has one, and the other two
        // tanks have none. A plain join would therefore show the first tank twice, and an inner
        // join would lose the last two.
        kammer("00000001", 1, 1, 1, "2,5", "Heizöl");
        kammer("00000001", 1, 1, 2, "10", "Diesel");
        kammer("00000001", 1, 2, 1, "7", "Heizöl");
        anlage('A', "00000001", 1, 1, {});   // no set-up date: the empty date
        anlage('H', "00000002", 1, 1, {{"AufstellungDat", "09.09.2001"}});
        anlage('R', "00000002", 1, 1, {{"AufstellungDat", "01.02.1980"}});
        anlage('S', "00000002", 1, 1, {{"AufstellungDat", "01.02.1980"}});
        anlage('J', "00000002", 1, 1, {{"AufstellungDat", "01.02.1980"}});
        // Turns the date just stored for the R installation into a real NULL, a different case
        // from the empty date of the A installation above.
        ausfuehren("UPDATE Rohrleitungen SET AufstellungDat = NULL");
        // Tank 1/1/1 inspected twice, tank 1/1/2 has an inspection row without a date.
        pruefung("00000001", 1, 'L', 1, "10.10.2020", "Prüfer A");
        pruefung("00000001", 1, 'L', 1, "11.11.2022", "Prüfer A");
        pruefung("00000001", 1, 'L', 2, "", "Prüfer B");
        ASSERT_EQ(Module1::Fehler_Zaehler, 0);

        // Saved before the callbacks are cleared. The new ones capture this, so they must not
        // outlive the fixture.
        app_ausgabe = Statistik::Druckausgabe;
        Statistik::Druckausgabe = {};
        Statistik::Druckausgabe.kopfzeile = [this](int16_t z, const QString& l, const QString& w) {
            // A heading written again at position z drops that one and those after it: with three
            // recorded, z = 1 keeps the first and appends the new one as second. A z past the end
            // is not padded, just appended.
            if (size_t(z) < gedruckt.kopf.size()) gedruckt.kopf.resize(z);
            gedruckt.kopf.push_back({l, w});
        };
        Statistik::Druckausgabe.inhalt = [this](int16_t sp, int16_t art, const QString& t) {
            // The row is read from the global at the moment of the call. The text is filled in
            // last, so a percent sign with a digit in it is not taken for a placeholder.
            gedruckt.zellen << QStringLiteral("%1:%2:%3:%4").arg(Module1::Ausgabe_Zeile).arg(sp).arg(art).arg(t);
        };
        Statistik::Druckausgabe.info = [this](const QString& t) { gedruckt.info = t; };
        Statistik::Statistik_Gruppierung = 0;
        Statistik::Statistik_Anlagen_Text = QStringLiteral("Lagerbehälter");
    }
    void TearDown() override
    {
        Statistik::Druckausgabe = app_ausgabe;
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        // Fixed values, not saved ones: a test may switch the database type and the joining
        // operator, and the next test must not inherit them.
        Module1::DB_Typ = 3;
        Datenbank::SQL_Verkettung = "||";
        Umgebung::TearDown();
    }

    static void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    static void fall(const char* az, int nr, const char* name, const char* wsg)
    {
        zeile(Betriebsdaten::Beschreibung(), {{"AZ", az}, {"NR", QString::number(nr)}, {"Name", QString::fromUtf8(name)},
                                              {"SB", "Sachb"}, {"Amt", "Amt"}, {"Wasserschutzgebiet", QString::fromUtf8(wsg)}});
    }
    // The letter k picks the table through its Art. w is a copy, and the four key columns set here
    // overwrite entries of the same name from the caller.
    static void anlage(char k, const char* az, int nr, int medium, QHash<QString, QString> w)
    {
        const Art* a = Anlagearten::Art_zu(QLatin1Char(k));
        ASSERT_NE(a, nullptr);
        w[QStringLiteral("AZ")] = QString::fromLatin1(az);
        w[QStringLiteral("Nr")] = QString::number(nr);
        w[QStringLiteral("Anlageart")] = QString(QLatin1Char(k));
        w[QStringLiteral("MediumNr")] = QString::number(medium);
        zeile(a->beschreibung(), w);
    }
    // The tank's number goes into MediumNr and the chamber's own into MedienNr.
    static void kammer(const char* az, int nr, int medium, int kammer, const char* inhalt, const char* stoff)
    {
        zeile(Anlagearten::Art_zu(QLatin1Char('L'))->kindbeschreibung(),
              {{"AZ", az}, {"Nr", QString::number(nr)}, {"Anlageart", "L"}, {"MediumNr", QString::number(medium)},
               {"MedienNr", QString::number(kammer)}, {"Rauminhalt", inhalt}, {"MedienInhalt", QString::fromUtf8(stoff)}});
    }
    // Here MedienNr holds the installation's number, which the installation tables keep in
    // MediumNr.
    static void pruefung(const char* az, int nr, char k, int medium, const char* datum, const char* pruefer)
    {
        zeile(Ueberpruefung::Beschreibung(), {{"AZ", az}, {"Nr", QString::number(nr)}, {"Anlageart", QString(QLatin1Char(k))},
                                              {"MedienNr", QString::number(medium)}, {"PrüfungDat", datum},
                                              {"Prüfer", QString::fromUtf8(pruefer)}});
    }
    // Two media of the filling station (case 1/1) and two of the separator (case 2/1); the HBV
    // and JGS installations hold 1000,5 and 800 cbm, the HBV installation stores heating oil.
    static void medien_und_volumen()
    {
        zeile(Anlagearten::Art_zu(QLatin1Char('A'))->kindbeschreibung(),
              {{"AZ", "00000001"}, {"Nr", "1"}, {"Anlageart", "A"}, {"MediumNr", "1"}, {"MedienNr", "1"}, {"MedienInhalt", "Heizöl"}});
        zeile(Anlagearten::Art_zu(QLatin1Char('A'))->kindbeschreibung(),
              {{"AZ", "00000001"}, {"Nr", "1"}, {"Anlageart", "A"}, {"MediumNr", "1"}, {"MedienNr", "2"}, {"MedienInhalt", "Diesel"}});
        // Both media of the separator carry the same text, while the filling station's two differ.
        for (const char* m : {"1", "2"})
            zeile(Anlagearten::Art_zu(QLatin1Char('S'))->kindbeschreibung(),
                  {{"AZ", "00000002"}, {"Nr", "1"}, {"Anlageart", "S"}, {"MediumNr", "1"}, {"MedienNr", m}, {"MedienInhalt", "Heizöl"}});
        // Plain SQL, so the decimal sign is a point, unlike the comma in values passed through
        // zeile.
        ausfuehren("UPDATE HBVAnlagen SET Rauminhalt = 1000.5, Stoffe = 'Heizöl'");
        ausfuehren("UPDATE JGSAnlagen SET Rauminhalt = 800");
    }
    // Criteria of a volume range from von to bis as typed, with media grouping.
    static Satz_Statistik volumen(const char* von, const char* bis)
    {
        // The bounds stay text, so a comma or an empty bound reaches the code under test as given.
        Satz_Statistik s;
        s.Gruppierung_Medien = 1;
        s.Rauminhalt_von = QString::fromLatin1(von);
        s.Rauminhalt_bis = QString::fromLatin1(bis);
        return s;
    }
    static std::vector<const Art*> alle_arten()
    {
        std::vector<const Art*> v;
        for (const char k : {'L', 'A', 'H', 'R', 'S', 'J'}) v.push_back(Anlagearten::Art_zu(QLatin1Char(k)));
        return v;
    }
    // The count rows as "group=count".
    QStringList zeilen() const
    {
        QStringList l;
        // Expects two cells for each row, the group and then its count; an unpaired last cell is
        // ignored. "1:1:0:Diesel" and "1:2:0:3" give "Diesel=3". Taking everything from the fourth
        // part on keeps colons inside the text.
        for (int i = 0; i + 1 < gedruckt.zellen.size(); i += 2)
            l << gedruckt.zellen[i].section(QLatin1Char(':'), 3) + QLatin1Char('=') + gedruckt.zellen[i + 1].section(QLatin1Char(':'), 3);
        return l;
    }

    Gedruckt gedruckt;
    Statistik::Ausgabe app_ausgabe;
};

} // namespace statistik_test
