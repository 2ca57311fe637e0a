// The JGS tables on a database made by the first start: JGSAnlagen as created, next numbers,
// readers, the volume as a number, change, follow-up fields, delete, type-ahead, and the
// substance catalogue with its built-in rows through the schema update.
#include "catalogues/Katalog.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "separators_jgs/JGS.h"
#include "separators_jgs/JGSStoffe.h"
#include "support/Anlagen_Hilfen.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <functional>

using JGS::Satz_JGSAnlagen;

namespace {

const QString AZ = QStringLiteral("00001234");

class JGSTest : public AnlagenTest {
protected:
    // The rows of a query with their values trimmed.
    static QStringList zeilen(const QString& sql) { return AnlagenTest::zeilen(sql, true); }
    static void anlage(int32_t nr, int16_t medium, const std::function<void(Satz_JGSAnlagen&)>& mehr = {})
    {
        einfuegen<Satz_JGSAnlagen>(JGS::Satz_einfuegen, "J", AZ, nr, medium, mehr);
    }
    static Satz_JGSAnlagen gesucht(int32_t nr, int16_t medium)
    {
        Satz_JGSAnlagen s;
        s.AZ = AZ;
        s.Nr = nr;
        s.MediumNr = medium;
        EXPECT_TRUE(JGS::Satz_suchen(s));
        return s;
    }
};

TEST_F(JGSTest, DerErststartLegtBeideTabellenUndDieStoffeAn)
{
    const QStringList spalten = zeilen(QStringLiteral("SELECT name FROM pragma_table_info('JGSAnlagen') ORDER BY cid"));
    ASSERT_EQ(spalten.size(), 36);
    EXPECT_EQ(spalten.mid(16, 3), QStringList({"Stoffe", "Rauminhalt", "RohrWerkstoff"}));
    EXPECT_EQ(spalten.mid(34), QStringList({"StandortO", "StandortU"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT type FROM pragma_table_info('JGSAnlagen') WHERE name = 'Rauminhalt'")), QStringList({"FLOAT"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list('JGSAnlagen') ORDER BY name")),
              QStringList({"JGSI1|1", "JGSI2|0"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr, JGSStoffe FROM JGSStoffe ORDER BY Nr")),
              QStringList({"1|Silagesickersaft (> 25 cbm)", "2|Festmist / Silage (> 1000 cbm)", "3|sonstige Anlagen (> 500 cbm)"}));
    const QStringList p = protokoll();
    for (const char* z : {"+ Tabelle JGS erstellt", "+ Tabelle JGSStoffe erstellt", "+ Tabelle JGSStoffe Default Werte eingetragen"})
        EXPECT_TRUE(p.contains(QString::fromUtf8(z))) << z;

    // A second installation under the same key is refused and counted, nothing shown.
    doppelt_verweigert(JGS::Satz_einfuegen, schluessel<Satz_JGSAnlagen>("J", AZ, 1, 1), QStringLiteral("JGSAnlagen"));
}

TEST_F(JGSTest, DasSchemaUpdateSchreibtDieStoffeNurInDieLeereTabelle)
{
    // What an administrator changed in the table stays; an emptied catalogue gets its three kinds again.
    ausfuehren(QStringLiteral("UPDATE JGSStoffe SET JGSStoffe = 'Jauche (> 50 cbm)' WHERE Nr = 3"));
    Datenbank::Datenbank_updaten();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT JGSStoffe FROM JGSStoffe ORDER BY Nr")),
              QStringList({"Silagesickersaft (> 25 cbm)", "Festmist / Silage (> 1000 cbm)", "Jauche (> 50 cbm)"}));
    ausfuehren(QStringLiteral("DELETE FROM JGSStoffe"));
    Datenbank::Datenbank_updaten();
    Datenbank::Datenbank_updaten();
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr FROM JGSStoffe ORDER BY Nr")), QStringList({"1", "2", "3"}));
}

TEST_F(JGSTest, NaechsteNummerNormalisiertDasAktenzeichen)
{
    Satz_JGSAnlagen s = schluessel<Satz_JGSAnlagen>("J", QStringLiteral("1234"), 1, 0);
    s.Bezeichnung = QStringLiteral("bleibt nicht");
    ASSERT_TRUE(JGS::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 1);
    EXPECT_EQ(s.AZ.getrimmt(), AZ);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT AZ, Nr, Anlageart, MediumNr, Bezeichnung, Rauminhalt, StillegungDat, WiedervorlageDat, Bemerkung "
                                    "FROM JGSAnlagen")),
              QStringList({"00001234|1|J|1||0|1900-01-01|1900-01-01|"}));

    // Numbers are never reused while a higher one is there; a deleted highest one comes again.
    anlage(1, 3);
    anlage(2, 9);
    s.AZ = QStringLiteral("0001234");
    ASSERT_TRUE(JGS::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 4);
    EXPECT_EQ(s.AZ.getrimmt(), AZ);
    ASSERT_EQ(JGS::Satz_loeschen(s), 1);
    ASSERT_TRUE(JGS::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 4);
}

TEST_F(JGSTest, RundreiseAllerFelderUndFehlendeAnlage)
{
    // Every column set; a decommissioning date of 01.01.1900 is the stored empty date, and the
    // volume is stored as a number and read as the page shows it.
    Satz_JGSAnlagen voller = voll("J", JGS::Beschreibung(), JGS::Satz_fuellen,
                                  {{"StillegungDat", "01.01.1900"}, {"StandortO", "0"}, {"Rauminhalt", "1.234,50"}, {"Bemerkung", "Zeile 1\nZeile 2"}});
    voller.AZ = AZ;
    voller.Nr = 1;
    voller.MediumNr = 2;
    ASSERT_TRUE(JGS::Satz_einfuegen(voller));
    anlage(1, 1, [](Satz_JGSAnlagen& s) { s.StillegungDat = QStringLiteral("15.03.2004"); });
    anlage(2, 1);

    Satz_JGSAnlagen s = schluessel<Satz_JGSAnlagen>("J", AZ, 1, 0);
    const QStringList nummern = nummern_lesen(JGS::Anlagen_Nr_lesen, s);
    EXPECT_EQ(nummern, QStringList({"1|15.03.2004", "2|"}));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Rauminhalt FROM JGSAnlagen WHERE MediumNr = 2")), QStringList({"1234.5"}));

    const Satz_JGSAnlagen g = gesucht(1, 2);
    EXPECT_FALSE(Datenbank::Daten_Ende);
    voller.StillegungDat = QString();
    voller.Rauminhalt = QStringLiteral("1234,5");
    EXPECT_EQ(JGS::Felder(g), JGS::Felder(voller));
    EXPECT_EQ(g.Bemerkung, QStringLiteral("Zeile 1\nZeile 2"));

    // The print sheet's reader: every installation of the case in number order.
    const QStringList alle = bis_zum_ende(JGS::Anlagen_lesen, s, [](const auto& r) { return QString::number(r.MediumNr) + QLatin1Char(':') + r.Rauminhalt; });
    EXPECT_EQ(alle, QStringList({"1:0", "2:1234,5"}));

    const Satz_JGSAnlagen fehlt = gesucht(1, 7);
    EXPECT_TRUE(Datenbank::Daten_Ende);
    EXPECT_EQ(fehlt.AZ.getrimmt(), QString());
    EXPECT_EQ(fehlt.Nr, 0);
    EXPECT_EQ(fehlt.Rauminhalt, QStringLiteral("0"));
}

TEST_F(JGSTest, VolumenSindZahlenAufJedemDatenbanktyp)
{
    anlage(1, 1);
    struct Fall {
        QString eingabe, gespeichert, gelesen;
    };
    for (const Fall& f : {Fall{"12,5", "12.5", "12,5"}, Fall{"1.234,50", "1234.5", "1234,5"}, Fall{" ", "0", "0"},
                          Fall{"0,125", "0.125", "0,125"}}) {
        Satz_JGSAnlagen s = gesucht(1, 1);
        s.Rauminhalt = f.eingabe;
        // The statement carries the parsed number in the form every server reads.
        for (int typ : {1, 2, 3}) {
            Module1::DB_Typ = typ;
            EXPECT_EQ(Tabellenjobs::Set_Text(JGS::Beschreibung(), JGS::Felder(s), {QStringLiteral("Rauminhalt")}),
                      QStringLiteral("Rauminhalt = ") + f.gespeichert)
                << typ << " " << f.eingabe.toStdString();
        }
        Module1::DB_Typ = 3;
        ASSERT_EQ(JGS::Satz_aendern(s), 1) << f.eingabe.toStdString();
        EXPECT_EQ(zeilen(QStringLiteral("SELECT Rauminhalt FROM JGSAnlagen")), QStringList({f.gespeichert}));
        EXPECT_EQ(gesucht(1, 1).Rauminhalt, f.gelesen);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A text that is no number is refused before any statement runs: the row keeps its volume,
    // the failure is counted and names the field; a new row with it is not stored at all.
    Satz_JGSAnlagen s = gesucht(1, 1);
    s.Rauminhalt = QStringLiteral("viel");
    s.Bezeichnung = QStringLiteral("geändert");
    EXPECT_EQ(JGS::Satz_aendern(s), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung, Rauminhalt FROM JGSAnlagen")), QStringList({"|0.125"}));
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Rauminhalt: kein gültiger numerischer Wert (viel)"))) << protokoll().last().toStdString();
    s.MediumNr = 2;
    EXPECT_FALSE(JGS::Satz_einfuegen(s));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM JGSAnlagen")), QStringList({"1"}));
}

TEST_F(JGSTest, AendernWiedervorlageUndLoeschen)
{
    anlage(1, 1, [](Satz_JGSAnlagen& s) { s.Ueberwachung = QStringLiteral("Selbst"); });
    anlage(1, 3);
    anlage(2, 3);
    Satz_JGSAnlagen s = gesucht(1, 1);
    s.Hersteller = QStringLiteral("O´Brien");
    s.Bemerkung = QStringLiteral(" Rest ' Text ");
    EXPECT_EQ(JGS::Satz_aendern(s), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Hersteller, Bemerkung FROM JGSAnlagen WHERE Nr = 1 AND MediumNr = 1")),
              QStringList({"O´Brien|Rest ´ Text"}));

    // An installation that is not stored is not reported as saved.
    s.MediumNr = 9;
    EXPECT_EQ(JGS::Satz_aendern(s), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);

    // The inspection window's follow-up fields leave the kind of monitoring and the rest alone.
    s.MediumNr = 1;
    s.Hersteller = QStringLiteral("anders");
    folgefelder_schreiben(JGS::WVL_aendern, JGS::WVL_lesen, s, QStringLiteral("Selbst"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Hersteller FROM JGSAnlagen WHERE Nr = 1 AND MediumNr = 1")), QStringList({"O´Brien"}));

    // Number 0 would be every installation of the case: refused, nothing deleted.
    loeschen_je_anlage_und_vorgang(JGS::Satz_loeschen, JGS::Vorgang_loeschen, s, QStringLiteral("JGSAnlagen"));
}

TEST_F(JGSTest, TypeAheadVerliertBeimFehlgriffNurDasFeld)
{
    anlage(1, 1, [](Satz_JGSAnlagen& s) {
        s.Bezeichnung = QStringLiteral("Güllelager");
        s.Stoffe = QStringLiteral("Festmist / Silage (> 1000 cbm)");
        s.RohrWerkstoff = QStringLiteral("Stahl_verzinkt");
    });
    anlage(1, 2, [](Satz_JGSAnlagen& s) { s.Bezeichnung = QStringLiteral("O´Hara 100%"); });
    // A miss loses the field alone.
    vorausfuellen(AZ, JGS::Suchen_Stoffe, &Satz_JGSAnlagen::Stoffe, {{"fest%", "Festmist / Silage (> 1000 cbm)"}, {"%mist%", ""}}, false);
    vorausfuellen(AZ, JGS::Suchen_RohrWerkstoff, &Satz_JGSAnlagen::RohrWerkstoff, {{"stahl_%", "Stahl_verzinkt"}, {"stahlx%", ""}}, false);
    // A typed apostrophe looks for the stored accent.
    Satz_JGSAnlagen s;
    s.Bezeichnung = QStringLiteral("o'hara 100%%");
    ASSERT_TRUE(JGS::Suchen_Bezeichnung(s));
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("O´Hara 100%"));
}

TEST_F(JGSTest, StoffkatalogNummeriertUndLiest)
{
    Katalog::Satz_Katalog k;
    k.Text = QStringLiteral("Jauche's (> 10 cbm)");
    ASSERT_TRUE(JGSStoffe::Satz_einfuegen(k));
    EXPECT_EQ(k.Nr, 4);
    ausfuehren(QStringLiteral("DELETE FROM JGSStoffe WHERE Nr = 2"));
    const QStringList gelesen =
        bis_zum_ende(JGSStoffe::Tabelle_lesen, k, [](const auto& r) { return QString::number(r.Nr) + QLatin1Char(':') + r.Text.getrimmt(); });
    EXPECT_EQ(gelesen, QStringList({"4:Jauche's (> 10 cbm)", "1:Silagesickersaft (> 25 cbm)", "3:sonstige Anlagen (> 500 cbm)"}));
}

// The substances' text column may be empty, as declared.
TEST_F(JGSTest, StoffeTextDarfLeerSein)
{
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name, \"notnull\" FROM pragma_table_info('JGSStoffe') ORDER BY cid")),
              QStringList({QStringLiteral("Nr|1"), QStringLiteral("JGSStoffe|0")}));
    ausfuehren(QStringLiteral("INSERT INTO JGSStoffe (Nr, JGSStoffe) VALUES (99, NULL)"));
}

} // namespace
