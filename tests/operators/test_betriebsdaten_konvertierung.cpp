// Conversion of the earlier operator table from a small earlier-system database (a SQLite
// copy, as the row-source layer reads it), with the clerk taken from the catalogue.
#include "catalogues/SB.h"
#include "operators/Betrieb.h"
#include "operators/Betriebsdaten.h"

#include <QSqlDatabase>

namespace {

using namespace Betriebsdaten;

const char* const Spalten =
    "lngLfdNummer INTEGER, txtAmt TEXT, txtSachbearbeiter TEXT, txtAktenzeichen TEXT, txtNameFirmenname TEXT, txtVorname TEXT, "
    "txtAnrede TEXT, txtStrasse TEXT, txtHausnummer TEXT, txtPostleitzahl TEXT, txtStadt TEXT, txtTelefonnummer TEXT, "
    "txtAnsprechpartner TEXT, txtLagerort TEXT, txtLageRstrasse TEXT, txtLagerHausnummer TEXT, lngRechtswert INTEGER, "
    "lngHochwert INTEGER, txtGemarkung TEXT, intFlur INTEGER, txtFluRstueck TEXT, txtWasserschutzgebiet TEXT, txtSchutzzone TEXT, "
    "memBemerkung TEXT, txtWirtschaftszweig TEXT, txtUnbenutzt TEXT";

class BetriebsdatenKonvertierung : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Tabelle_erstellen();
        SB::Tabelle_erstellen();
        sql(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (3, 'Frau', 'Meier', 'Anna', 'Bauamt 66', '101'), "
                           "(4, '', 'Sachbearbeiterin mit lang', '', 'Umweltamt', '')"));
    }

    // The earlier database with the given rows (value lists in the column order above), each
    // time a file of its own, as the row source keeps the file it read last.
    void alte_datenbank(const QStringList& zeilen)
    {
        alt_ = ordner() + QStringLiteral("/alt") + QString::number(++dateien_) + QStringLiteral(".db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alt"));
            db.setDatabaseName(alt_);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE tblBetriebsdaten (") + QString::fromUtf8(Spalten) + QLatin1Char(')')));
            for (const QString& z : zeilen) ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO tblBetriebsdaten VALUES (") + z + QLatin1Char(')'))) << z.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alt"));
        Module1::DB2_Datei = alt_;
    }

    // A row: number, office, clerk, file number, name, remark; the rest as given or NULL.
    static QString zeile(const QString& nr, const QString& amt, const QString& sb, const QString& az, const QString& name,
                         const QString& bemerkung, const QString& rest = QString())
    {
        QStringList w = {nr, amt, sb, az, name};
        for (int i = 5; i < 23; ++i) w << QStringLiteral("NULL");
        w << bemerkung << QStringLiteral("NULL") << QStringLiteral("'x'");
        if (!rest.isEmpty()) {
            // "pos=value" pairs.
            for (const QString& paar : rest.split(QLatin1Char('|'))) {
                const int p = paar.section(QLatin1Char('='), 0, 0).toInt();
                w[p] = paar.section(QLatin1Char('='), 1);
            }
        }
        return w.join(QLatin1Char(','));
    }

    static QStringList inhalt()
    {
        return werte(QStringLiteral("SELECT AZ, NR, SBNr, SB, Amt, Name, Stadt, LagerStr, Rechtswert, Flur, Bemerkung FROM Betriebsdaten ORDER BY AZ, NR"));
    }

    QString alt_;
    int dateien_ = 0;
};

TEST_F(BetriebsdatenKonvertierung, ZeilenSachbearbeiterUndBemerkungen)
{
    Satz_Betriebsdaten bleibt_nicht;
    bleibt_nicht.AZ = QStringLiteral("00099999");
    bleibt_nicht.NR = 1;
    ASSERT_TRUE(Satz_einfuegen(bleibt_nicht));
    const QString lang = QStringLiteral("'") + QString(60, QLatin1Char('S')) + QStringLiteral("'");
    alte_datenbank({
        zeile("5", "'Amt alt'", "'Meier'", "'1234'", "'O''Brien\r\nGmbH'", "'Zeile1\r\nZeile2 it''s'",
              QStringLiteral("10='Neustadt'|14=") + lang + QStringLiteral("|16=3456789|19=7")),
        zeile("0", "'Amt'", "'Unbekannt'", "'1234'", "'Nummer null'", "'   '"),
        zeile("8", "'Bauamt'", "NULL", "'Altbau'", "'Ohne Sachbearbeiter'", "NULL"),
        zeile("5", "'Amt'", "'Meier'", "'1234'", "'Doppelt'", "'DARF NICHT'"),
        zeile("9", "'Amt'", "'Meier'", "NULL", "'Ohne Aktenzeichen'", "NULL"),
        zeile("2", "NULL", "'  Sachbearbeiterin mit langem Namen'", "'123456789'", "'Neunstellig'", "NULL"),
    });
    Tabelle_konvertieren();
    EXPECT_EQ(inhalt(), QStringList({
                            "00001234|5|3|Meier|Bauamt 66|O´Brien  GmbH|Neustadt|" + QString(50, QLatin1Char('S')) + "|3456789|7|Zeile1  Zeile2 it´s",
                            "00001234|6|0|||Nummer null|||0|0|",
                            "123456789|2|4|Sachbearbeiterin mit lang|Umweltamt|Neunstellig|||0|0|",
                            "Altbau|8|0||Bauamt|Ohne Sachbearbeiter|||0|0|",
                        }));
    // The duplicate was reported by the insert; the count says what was written.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("UNIQUE")));
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("+ Tabelleninhalt von Betriebsdaten gelöscht")));
    EXPECT_EQ(p.last(), QStringLiteral("+ Tabelle tblBetriebsdaten in Tabelle Betriebsdaten konvertiert  (4 Sätze)"));
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Betriebsdaten konvertieren"));
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 3);
}

TEST_F(BetriebsdatenKonvertierung, FehlerLassenDieTabelleWieSieWar)
{
    Satz_Betriebsdaten bestand;
    bestand.AZ = QStringLiteral("00099999");
    bestand.NR = 1;
    bestand.Name = QStringLiteral("Bestand");
    ASSERT_TRUE(Satz_einfuegen(bestand));
    const QStringList vorher = inhalt();

    // No file name: the connection's message, then the conversion's failure lines.
    Module1::DB2_Datei.clear();
    Tabelle_konvertieren();
    EXPECT_EQ(inhalt(), vorher);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("ACCESS-DB-Name nicht vorhanden !"));
    QStringList p = protokoll();
    EXPECT_EQ(p[p.size() - 2], QStringLiteral("- Tabelle tblBetriebsdaten konvertieren"));
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("DBAction 1: ")));

    // A value that is no number in a number column, after good rows: everything goes back.
    alte_datenbank({zeile("1", "'Amt'", "NULL", "'1'", "'Gut'", "'Bemerkung'"), zeile("2", "'Amt'", "NULL", "'1'", "'Schlecht'", "NULL", "16='viel'")});
    Tabelle_konvertieren();
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    p = protokoll();
    EXPECT_EQ(p[p.size() - 2], QStringLiteral("- Tabelle tblBetriebsdaten konvertieren"));
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("DBAction 2: ")));
    EXPECT_TRUE(p.last().contains(QStringLiteral("'viel' ist keine ganze Zahl")));

    // The clerks' catalogue missing: the look-up fails, and so does the conversion.
    sql(QStringLiteral("DROP TABLE SB"));
    alte_datenbank({zeile("1", "'Amt'", "'Meier'", "'1'", "'Gut'", "NULL")});
    Tabelle_konvertieren();
    EXPECT_EQ(inhalt(), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 3);
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("no such table")));

    // An earlier table without rows empties the table.
    SB::Tabelle_erstellen();
    alte_datenbank({});
    Tabelle_konvertieren();
    EXPECT_TRUE(inhalt().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblBetriebsdaten in Tabelle Betriebsdaten konvertiert  (0 Sätze)"));
}

TEST_F(BetriebsdatenKonvertierung, SachbearbeiterKatalog)
{
    const QString text = QStringLiteral("+ Tabelle Ämter erstellt");
    EXPECT_TRUE(protokoll().contains(text));
    SB::Satz_SB sb;
    sb.Name = QStringLiteral("Meier");
    Datenbank::Zeilen_Zaehler = 1;
    ASSERT_TRUE(SB::Satz_suchen_Name(sb));
    EXPECT_EQ(Datenbank::Daten_Ende, 0);
    EXPECT_EQ(sb.Nr, 3);
    EXPECT_EQ(sb.Vorname.getrimmt(), QStringLiteral("Anna"));
    EXPECT_EQ(sb.Zimmer.getrimmt(), QStringLiteral("101"));
    EXPECT_EQ(Datenbank::Zeilen_Zaehler, 2);
    sb.Name = QStringLiteral("meier");
    ASSERT_TRUE(SB::Satz_suchen_Name(sb));
    EXPECT_EQ(Datenbank::Daten_Ende, -1);
    EXPECT_EQ(sb.Nr, 0);
    EXPECT_TRUE(sb.Amt.leer());
    // A number beyond 16 bits is a failure of the row copy: the look-up fails, the record does
    // not pass for the stored row.
    sql(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (40000, '', 'Gross', '', '', '')"));
    sb.Name = QStringLiteral("Gross");
    ASSERT_FALSE(SB::Satz_suchen_Name(sb));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle SB, Nr 40000 konnte nicht gelesen werden: Die Spalte Nr enthält eine Zahl außerhalb "
                                                "ihres Bereichs (Überlauf): 40000"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
}

} // namespace
