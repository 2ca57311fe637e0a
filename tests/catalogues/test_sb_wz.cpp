// The clerks' and the economic sectors' tables on a database the first start made: numbering,
// change and delete, the text files byte for byte, the conversion and the lists.
#include "catalogues/SB.h"
#include "catalogues/WZ.h"
#include "operators/Betrieb.h"
#include "catalogues/Altdatenbank.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QTest>

namespace {

class SBWZ : public Betrieb {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        QDir().mkpath(Module1::Pfad_Export);
    }
    static SB::Satz_SB sb(int16_t nr, const QString& name, const QString& amt = {})
    {
        SB::Satz_SB s;
        s.Nr = nr;
        s.Name = name;
        s.Amt = amt;
        return s;
    }
    void alt_anlegen(const QString& tabelle, const QString& spalten, const QStringList& zeilen)
    {
        Altdatenbank::anlegen(ordner(), tabelle, spalten, zeilen);
    }
};

TEST_F(SBWZ, SachbearbeiterSchreibenSuchenDatei)
{
    // Numbering: 1, then the highest + 1; a number already there is refused by the index.
    SB::Satz_SB s = sb(0, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
    ASSERT_TRUE(SB::Satz_einfuegen(s));
    EXPECT_EQ(s.Nr, 1);
    s = sb(7, QStringLiteral("Älter"));
    ASSERT_TRUE(SB::Satz_einfuegen(s));
    s = sb(0, QStringLiteral("O´Neil"), QStringLiteral("Bauamt"));
    ASSERT_TRUE(SB::Satz_einfuegen(s));
    EXPECT_EQ(s.Nr, 8);
    s = sb(7, QStringLiteral("Doppelt"));
    EXPECT_FALSE(SB::Satz_einfuegen(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("Fehler beim schreiben der Tabelle SB ! 1: ")));
    EXPECT_TRUE(meldungen.empty());
    Module1::Fehler_Zaehler = 0;

    // Look-ups by number, by name, and the type-ahead (name and office only).
    SB::Satz_SB n;
    n.Nr = 8;
    ASSERT_TRUE(SB::Satz_suchen(n));
    EXPECT_EQ(n.Amt.getrimmt(), QStringLiteral("Bauamt"));
    n.Nr = 99;
    ASSERT_TRUE(SB::Satz_suchen(n));
    EXPECT_EQ(Datenbank::Daten_Ende, -1);
    EXPECT_TRUE(n.Name.leer());
    const std::pair<const char*, const char*> muster[] = {{"ÄL%", "Älter"}, {"o´n%", "O´Neil"}, {"m_ier%", nullptr}, {"%er", nullptr}};
    for (const auto& [m, treffer] : muster) {
        SCOPED_TRACE(m);
        SB::Satz_SB t;
        t.Zimmer = QStringLiteral("bleibt");
        t.Name = QString::fromUtf8(m);
        ASSERT_TRUE(SB::Suchen_Name(t));
        EXPECT_EQ(t.Name.getrimmt(), treffer ? QString::fromUtf8(treffer) : QString());
        EXPECT_EQ(t.Zimmer.getrimmt(), treffer ? QStringLiteral("bleibt") : QString());
    }

    // Change and delete; a number no clerk has meets nothing and shows nothing.
    s = sb(1, QStringLiteral("Meier"), QStringLiteral("Ordnungsamt"));
    s.Anrede = QStringLiteral("Herr");
    EXPECT_EQ(SB::Satz_aendern(s), 1);
    EXPECT_EQ(SB::Satz_loeschen(8), 1);
    EXPECT_EQ(SB::Satz_loeschen(80), 0);
    EXPECT_TRUE(meldungen.empty());

    // The text file: by number; the number, seven texts without trailing blanks, the e-mail at
    // its 50 characters; CR LF, ANSI.
    SB::Tabelle_exportieren();
    EXPECT_EQ(bytes(QStringLiteral("SB.txt")), "1;Herr;Meier;;Ordnungsamt;;;;" + QByteArray(50, ' ') + "\r\n7;;\xC4lter;;;;;;"
                                                   + QByteArray(50, ' ') + "\r\n");
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle SB exportiert (2 Sätze geschrieben)"));
    const QString abfrage = QStringLiteral("SELECT Nr, Anrede, Name, Vorname, Amt, Zimmer, Telefon, Telefax, EMail FROM SB ORDER BY Nr");
    const QStringList vorher = werte(abfrage);
    SB::Tabelle_importieren();
    EXPECT_EQ(werte(abfrage), vorher);
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle SB importiert (2 Sätze geschrieben)"));

    // A line of ten fields is refused, the table stays; a line numbered 0 takes the next number.
    schreiben(QStringLiteral("SB.txt"), "5;Herr;Meier;;;;;;;x;y\r\n");
    SB::Tabelle_importieren();
    EXPECT_EQ(werte(abfrage), vorher);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    schreiben(QStringLiteral("SB.txt"), "5;Herr;Meier;;;;;;\r\n0;;Neu;;;;;;x@y.de\r\n");
    Module1::Fehler_Zaehler = 0;
    SB::Tabelle_importieren();
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, Name, EMail FROM SB ORDER BY Nr")), QStringList({"5|Meier|", "6|Neu|x@y.de"}));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A clerk numbered beyond 16 bits (stored by another program): the export writes the row as
    // stored and names it; import-all then refuses the file and keeps both clerks.
    sql(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (40000, '', 'Gross', '', '', '')"));
    const QStringList drei = werte(abfrage);
    meldungen.clear();
    SB::Tabelle_exportieren();
    EXPECT_TRUE(bytes(QStringLiteral("SB.txt")).contains("\r\n40000;;Gross;"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Tabelle SB, Nr 40000: Die Spalte Nr enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000")))
        << meldungen[0].text.toStdString();
    SB::Tabelle_importieren();
    EXPECT_EQ(werte(abfrage), drei);
}

TEST_F(SBWZ, SachbearbeiterAusDenAltenBetreibern)
{
    alt_anlegen(QStringLiteral("tblBetriebsdaten"), QStringLiteral("txtName TEXT, txtSachbearbeiter TEXT, txtAmt TEXT"),
                {QStringLiteral("('A', 'Meier', 'Umweltamt')"), QStringLiteral("('B', 'Meier', 'Umweltamt')"),
                 QStringLiteral("('C', 'Meier', 'Bauamt')"), QStringLiteral("('D', NULL, NULL)")});
    SB::Tabelle_konvertieren();
    // One clerk per distinct name and office, numbered 1 to 3; neither gives a blank clerk.
    EXPECT_EQ(werte(QStringLiteral("SELECT Name, Amt FROM SB ORDER BY Name, Amt")), QStringList({"|", "Meier|Bauamt", "Meier|Umweltamt"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr FROM SB ORDER BY Nr")), QStringList({"1", "2", "3"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblBetriebsdaten in Tabelle SB konvertiert  (3 Sätze)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(SBWZ, SachbearbeiterListeFuerVorgangUndOptionen)
{
    SB::Satz_SB s = sb(0, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
    ASSERT_TRUE(SB::Satz_einfuegen(s));
    QWidget* vorgang = fenster_mit(QStringLiteral("Vorgaenge"), {QStringLiteral("Text0(1)"), QStringLiteral("Text0(2)")});
    vorgang->setWindowTitle(QStringLiteral("Vorgänge"));
    QWidget* optionen = fenster_mit(QStringLiteral("Optionen"), {QStringLiteral("Text0(1)"), QStringLiteral("Text0(2)")});
    optionen->setWindowTitle(QStringLiteral("Optionen"));
    for (QWidget* w : {vorgang, optionen}) {
        {
            Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 2, QStringLiteral("Meier")); });
            EXPECT_EQ(SB::Auswahl_SB(w), QStringLiteral("Meier"));
        }
        EXPECT_EQ(feld(w, QStringLiteral("Text0(1)")), QStringLiteral("Meier"));
        // Only the case window gets the office.
        EXPECT_EQ(feld(w, QStringLiteral("Text0(2)")), w == vorgang ? QStringLiteral("Umweltamt") : QString());
    }
    // Cancelled: "" and the fields as they were.
    {
        Im_Fenster lauf([](Fenster4*) {});
        EXPECT_EQ(SB::Auswahl_SB(vorgang), QString());
    }
    EXPECT_EQ(feld(vorgang, QStringLiteral("Text0(1)")), QStringLiteral("Meier"));
}

TEST_F(SBWZ, WirtschaftszweigeSchreibenDateiKonvertieren)
{
    WZ::Satz_Wirtschaftszweig z;
    z.WZ = QStringLiteral("Verkehr");
    ASSERT_TRUE(WZ::Satz_einfuegen(z));
    EXPECT_EQ(z.Nr, 1);
    z = {};
    z.Nr = 3;
    z.WZ = QStringLiteral("Ölhandel");
    z.Erlaeuterung = QStringLiteral("Groß; und Einzel");
    ASSERT_TRUE(WZ::Satz_einfuegen(z));
    // Type-ahead with umlauts blind to case.
    WZ::Satz_Wirtschaftszweig m;
    m.WZ = QStringLiteral("öl%");
    ASSERT_TRUE(WZ::Suchen_WZ(m));
    EXPECT_EQ(m.Nr, 3);
    EXPECT_EQ(m.Erlaeuterung.getrimmt(), QStringLiteral("Groß; und Einzel"));

    WZ::Tabelle_exportieren();
    EXPECT_EQ(bytes(QStringLiteral("Wirtschaftszweig.txt")),
              "1;Verkehr;" + QByteArray(50, ' ') + "\r\n3;\xD6lhandel;Gro\xDF%3B und Einzel" + QByteArray(34, ' ') + "\r\n");
    const QString abfrage = QStringLiteral("SELECT Nr, WZ, Erläuterung FROM Wirtschaftszweig ORDER BY Nr");
    const QStringList vorher = werte(abfrage);
    WZ::Tabelle_importieren();
    EXPECT_EQ(werte(abfrage), vorher);

    z = {};
    z.Nr = 3;
    z.WZ = QStringLiteral("Mineralölhandel");
    EXPECT_EQ(WZ::Satz_aendern(z), 1);
    EXPECT_EQ(WZ::Satz_loeschen(1), 1);
    EXPECT_EQ(werte(abfrage), QStringList({"3|Mineralölhandel|"}));

    alt_anlegen(QStringLiteral("tblWirtschaftszweig"), QStringLiteral("txtWZ TEXT, txtErl TEXT, lngNr INT"),
                {QStringLiteral("('Bau', NULL, 9)"), QStringLiteral("('Handel', 'mit Waren', 2)")});
    WZ::Tabelle_konvertieren();
    EXPECT_EQ(werte(abfrage), QStringList({"1|Bau|", "2|Handel|mit Waren"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblWirtschaftszweig in Tabelle Wirtschaftszweig konvertiert  (2 Sätze)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

} // namespace
