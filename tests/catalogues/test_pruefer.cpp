// The inspector catalogue, and with it the jobs every one-text catalogue shares: create,
// numbering, type-ahead, change and delete, the text file and the conversion.
#include "catalogues/Altdatenbank.h"
#include "catalogues/Kataloge_Hilfen.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

using Katalog::Satz_Katalog;

class PrueferTest : public KatalogTest {
protected:
    static int32_t pruefer(const QString& name, int32_t nr = 0) { return eintragen(Pruefer::Satz_einfuegen, name, nr); }
    static QStringList alles() { return inhalt(QStringLiteral("Prüfer")); }

    // The earlier database with its inspector table (first column the name).
    void alt_anlegen(const QStringList& einfuegen)
    {
        Altdatenbank::anlegen(ordner(), QStringLiteral("tblPruefsachverstaendige"), QStringLiteral("txtName TEXT, txtOrt TEXT"), einfuegen);
    }
};

TEST_F(PrueferTest, ErstellenUndNummernAlsHoechsteNummerPlusEins)
{
    EXPECT_EQ(protokoll().first(), QStringLiteral("+ Tabelle Prüfer erstellt"));
    Satz_Katalog leer;
    leer.Nr = 5;
    leer.Text = QStringLiteral("x");
    Pruefer::Satz_leeren(leer);
    EXPECT_EQ(leer.Nr, 0);
    EXPECT_EQ(leer.Text.text(), QString(100, QLatin1Char(' ')));

    // The first row of an empty table gets 1; a given number stays, also twice (no key).
    EXPECT_EQ(pruefer(QStringLiteral("Erster")), 1);
    EXPECT_EQ(pruefer(QStringLiteral("Sieben"), 7), 7);
    EXPECT_EQ(pruefer(QStringLiteral("Noch eine Sieben"), 7), 7);
    EXPECT_EQ(pruefer(QStringLiteral("Acht")), 8);
    // The highest number deleted: the next row takes it again; the gap below stays.
    EXPECT_EQ(Pruefer::Satz_loeschen(8), 1);
    EXPECT_EQ(pruefer(QStringLiteral("Wieder acht")), 8);
    EXPECT_EQ(alles(), QStringList({"1|Erster", "7|Noch eine Sieben", "7|Sieben", "8|Wieder acht"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A second create fails with its line and nothing else.
    Pruefer::Tabelle_erstellen();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: Tabelle Prüfer erstellen "))) << protokoll().last().toStdString();

    // A failed insert: protocolled with the driver's text, no message, nothing stored.
    sql(QStringLiteral("DROP TABLE Prüfer"));
    Satz_Katalog s;
    s.Text = QStringLiteral("verloren");
    EXPECT_FALSE(Pruefer::Satz_einfuegen(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("Fehler beim schreiben der Tabelle Prüfer ! 2: ")));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(PrueferTest, SuchenOhneUnterschiedDerSchreibungUndMitHochkomma)
{
    pruefer(QStringLiteral("Müller"));
    pruefer(QStringLiteral("MÜLLER & SOHN"));
    pruefer(QStringLiteral("Öko-Prüf GmbH"));
    pruefer(QStringLiteral("O´Brien"));

    const std::pair<const char*, const char*> faelle[] = {
        {"mü%", "Müller"}, {"MÜL%", "Müller"}, {"müller &%", "MÜLLER & SOHN"}, {"öKO%", "Öko-Prüf GmbH"},
        // A typed "%" or "_" matches only itself; the one "%" appended stays the wildcard.
        {"%gmbh", nullptr}, {"m_ller%", nullptr}, {"o'b%", "O´Brien"}, {"x' OR '1'='1%", nullptr}, {"zz%", nullptr},
    };
    for (const auto& [getippt, gefunden] : faelle) {
        SCOPED_TRACE(getippt);
        Satz_Katalog s;
        s.Nr = 99;
        s.Text = QString::fromUtf8(getippt);
        ASSERT_TRUE(Pruefer::Suchen_Pruefer(s));
        EXPECT_EQ(Datenbank::Daten_Ende, gefunden ? 0 : -1);
        EXPECT_EQ(s.Text.getrimmt(), gefunden ? QString::fromUtf8(gefunden) : QString());
        // A match brings its number; no match clears the record.
        EXPECT_EQ(s.Nr == 0, gefunden == nullptr);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A failing query is passed on: not counted, not shown, its error waits in the collector.
    sql(QStringLiteral("DROP TABLE Prüfer"));
    Satz_Katalog s;
    s.Text = QStringLiteral("m%");
    EXPECT_FALSE(Pruefer::Suchen_Pruefer(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_TRUE(meldungen.empty());
    Module1::DB_Fehler_melden(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Prüfer"))) << meldungen[0].text.toStdString();
}

TEST_F(PrueferTest, AendernUndLoeschenMeldenWasSieTrafen)
{
    pruefer(QStringLiteral("Alt"));
    pruefer(QStringLiteral("Bleibt"));
    // The changed text is trimmed; an apostrophe typed in it is stored as typed, safely.
    EXPECT_EQ(Pruefer::Satz_aendern(1, QStringLiteral("  O'Neil  ")), 1);
    EXPECT_EQ(Pruefer::Satz_aendern(42, QStringLiteral("niemand")), 0);
    EXPECT_EQ(Pruefer::Satz_loeschen(42), 0);
    EXPECT_EQ(alles(), QStringList({"1|O'Neil", "2|Bleibt"}));
    EXPECT_EQ(Pruefer::Satz_loeschen(2), 1);
    EXPECT_EQ(alles(), QStringList({"1|O'Neil"}));
    EXPECT_TRUE(meldungen.empty());

    // Failed statements: the fixed message under the running title and a "DBAction" line each.
    Module1::Meldung_Titel = QStringLiteral("Datensätze ändern");
    sql(QStringLiteral("DROP TABLE Prüfer"));
    EXPECT_EQ(Pruefer::Satz_aendern(1, QStringLiteral("x")), -1);
    EXPECT_EQ(Pruefer::Satz_loeschen(1), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Datensätze ändern"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    const QStringList p = protokoll();
    EXPECT_TRUE(p[p.size() - 2].startsWith(QStringLiteral("DBAction 1: ")));
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("DBAction 2: ")));
}

TEST_F(PrueferTest, TextdateiGibtZurueckWasExportiertWurde)
{
    // An empty table gives an empty file and the count 0.
    Pruefer::Tabelle_exportieren();
    EXPECT_EQ(bytes(QStringLiteral("Prüfer.txt")), QByteArray());
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Prüfer exportiert (0 Sätze geschrieben)"));

    pruefer(QStringLiteral("Zimmer;Partner"), 12);
    pruefer(QStringLiteral("Müller\r\nNord"), 3);
    pruefer(QStringLiteral("O'Hara 100%"), 5);
    Pruefer::Tabelle_exportieren();
    // By name; the number, ";" and the name with all its 100 characters; ANSI, CR LF.
    const auto zeile = [](const char* nr, const QByteArray& name, int laenge) {
        return QByteArray(nr) + ';' + name + QByteArray(100 - laenge, ' ') + "\r\n";
    };
    EXPECT_EQ(bytes(QStringLiteral("Prüfer.txt")), zeile("3", "M\xFCller%0D%0ANord", 12) + zeile("5", "O'Hara 100%", 11)
                                                       + zeile("12", "Zimmer%3BPartner", 14));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Prüfer exportiert (3 Sätze geschrieben)"));
    const QStringList vorher = werte(QStringLiteral("SELECT Nr, Prüfer FROM Prüfer ORDER BY Nr"));
    sql(QStringLiteral("DELETE FROM Prüfer"));
    Pruefer::Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, Prüfer FROM Prüfer ORDER BY Nr")), vorher);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Prüfer importiert (3 Sätze geschrieben)"));

    // A file written by hand: number 0 takes the next, a number given stays (also twice), an
    // apostrophe goes in as it stands, a long name is cut to 100.
    schreiben(QStringLiteral("Prüfer.txt"), "0;Erster\r\n7;O'Hara\r\n7;Zweite Sieben\r\n0;" + QByteArray(120, 'L') + "\r\n");
    Pruefer::Tabelle_importieren();
    EXPECT_EQ(alles(), QStringList({"1|Erster", "7|O'Hara", "7|Zweite Sieben", "8|" + QString(100, QLatin1Char('L'))}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Prüfer importiert (4 Sätze geschrieben)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A missing file: its line, one failure, the table untouched.
    QFile::remove(datei(QStringLiteral("Prüfer.txt")));
    Pruefer::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().contains(QStringLiteral("nicht vorhanden")));
    EXPECT_EQ(alles().size(), 4);
}

TEST_F(PrueferTest, KonvertierungAusDerAltenTabelle)
{
    alt_anlegen({QStringLiteral("('Dr. Müller', 'Nord')"), QStringLiteral("(NULL, 'ohne Namen')"),
                 QStringLiteral("('O''Neil\r\nGmbH ', NULL)")});
    pruefer(QStringLiteral("wird ersetzt"), 9);
    Pruefer::Tabelle_konvertieren();
    // Numbered in the old table's order; NULL gives a blank name; old texts cleaned.
    EXPECT_EQ(alles(), QStringList({"1|Dr. Müller", "2|", "3|O´Neil  GmbH"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblPruefsachverstaendige in Tabelle Prüfer konvertiert  (3 Sätze)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    EXPECT_EQ(Module1::Meldung_Titel, QStringLiteral("Prüfer konvertieren"));

    // A source that cannot be read leaves the table as it was, without a message.
    Module1::DB2_Datei = ordner() + QStringLiteral("/fehlt.mdb");
    Pruefer::Tabelle_konvertieren();
    EXPECT_EQ(alles().size(), 3);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    const QStringList p = protokoll();
    EXPECT_EQ(p[p.size() - 2], QStringLiteral("- Tabelle tblPruefsachverstaendige konvertieren"));
    EXPECT_TRUE(p.last().startsWith(QStringLiteral("DBAction 1: ")));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(PrueferTest, KonvertierungEinerLeerenAltenTabelle)
{
    alt_anlegen({});
    pruefer(QStringLiteral("wird ersetzt"));
    Pruefer::Tabelle_konvertieren();
    EXPECT_TRUE(alles().isEmpty());
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblPruefsachverstaendige in Tabelle Prüfer konvertiert  (0 Sätze)"));
}

} // namespace
