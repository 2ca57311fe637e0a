// The operator and site save of a stored case writes only the columns whose controls the clerk
// changed since the load: another program's values in the other columns stay, field by field
// over every data control of the two pages and the header, and with two programs on one file.
#include "Vorgaenge_Test.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSqlDatabase>
#include <QThread>
#include <iostream>
#include <tuple>
#include <utility>

namespace {

const char Kind_Variable[] = "VELTRANA_ZWEI_SACHBEARBEITER_DB";

class VorgaengeBetreiberSpalten : public VorgaengeTest {
protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        Module1::Auto_Texteingabe = 0;
    }

    // The stored case 1234/1 as both programs load it.
    void fall_anlegen()
    {
        stadt(QStringLiteral("00001234"), QStringLiteral("Neustadt"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Bauamt"));
        sachbearbeiter(4, QStringLiteral("Schulz"), QStringLiteral("Tiefbau"));
        betreiber(QStringLiteral("00001234"), 1, QStringLiteral("Alpha"), [](Betriebsdaten::Satz_Betriebsdaten& s) {
            s.SBNr = 3;
            s.Amt = QStringLiteral("Bauamt");
            s.LagerOrt = QStringLiteral("Altdorf");
            s.Bemerkung = QStringLiteral("alt");
        });
    }

    // Replaces what a control shows as a clerk does: a click into a field selects it, the
    // keys go where the keyboard is; a tick box is clicked.
    static void aendern(QWidget* c, const QString& neu)
    {
        if (auto* k = qobject_cast<QCheckBox*>(c)) {
            QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(5, k->height() / 2));
            QApplication::processEvents();
            return;
        }
        c->setFocus();
        Textfeld::Markieren(c, 0);
        Tastatur::Tippen(neu);
    }
};

// Each data control of the header, operator and site pages: what it stores and what the clerk
// types; another program meanwhile writes every column.
struct Kontrolle {
    int seite;       // 0 header, 1 operator, 2 site; the tick boxes as 3 (Check2)
    int index;
    QString spalte;  // the column; several for the clerk, whose catalogue decides the rest
    QString getippt;
    QString gespeichert;   // as the column holds it afterwards
};

TEST_F(VorgaengeBetreiberSpalten, JedesFeldSchreibtNurSeineSpalte)
{
    fall_anlegen();
    const std::vector<Kontrolle> kontrollen = {
        {0, 1, "SB,SBNr,Amt", "Schulz", "Schulz|4|Tiefbau"},
        {1, 0, "Wirtschaftszweig", "Handel", "Handel"},
        {1, 1, "Anrede", "Frau", "Frau"},
        {1, 2, "Titel", "Dr.", "Dr."},
        {1, 3, "Name", "Beta's", "Beta´s"},
        {1, 4, "Vorname", "Anna", "Anna"},
        {1, 5, "PLZ", "12345", "12345"},
        {1, 6, "Stadt", "Neustadt", "Neustadt"},
        {1, 7, "Strasse", "Weg", "Weg"},
        {1, 8, "HNr", "3 a", "3 a"},
        {1, 9, "Zusatz", "Zweigwerk", "Zweigwerk"},
        {1, 10, "AP", "Herr Kunz", "Herr Kunz"},
        {1, 11, "Telefon", "0123", "0123"},
        {1, 12, "Handy", "0170", "0170"},
        {1, 13, "Fax", "0124", "0124"},
        {1, 14, "EMail", "a@b.de", "a@b.de"},
        {1, 15, "Bemerkung", "neu", "neu"},
        {2, 0, "LagerOrt", "Neudorf", "Neudorf"},
        {2, 1, "LagerStr", "Gasse", "Gasse"},
        {2, 2, "LagerHNr", "9", "9"},
        {2, 3, "Rechtswert", "3456789", "3456789"},
        {2, 4, "Hochwert", "5678901", "5678901"},
        {2, 5, "Gemarkung", "Flurheim", "Flurheim"},
        {2, 6, "Flur", "12", "12"},
        {2, 7, "Flurstück", "34/5", "34/5"},
        {2, 8, "Wasserschutzgebiet", "WSG Nord", "WSG Nord"},
        {2, 9, "Schutzzone", "III A", "III A"},
        {2, 10, "Zuständig", "Kreis", "Kreis"},
        {3, 0, "Überschwemmungsgebiet", "", "1"},
        {3, 1, "Risikogebiet", "", "1"},
    };
    QStringList spalten;
    for (const Kontrolle& k : kontrollen) spalten << k.spalte.split(QLatin1Char(','));
    const QString auswahl = QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM Betriebsdaten WHERE AZ = '00001234' AND NR = 1");
    // Every column as the window loads it, and as the other program leaves it: a value neither
    // loaded nor typed.
    QStringList geladen_set, fremd_set, fremd;
    for (const QString& s : spalten) {
        const bool zahl = s == QStringLiteral("SBNr") || s == QStringLiteral("Überschwemmungsgebiet") || s == QStringLiteral("Risikogebiet")
                          || s == QStringLiteral("Rechtswert") || s == QStringLiteral("Hochwert") || s == QStringLiteral("Flur");
        QString wert = zahl ? QStringLiteral("2") : QStringLiteral("f");
        QString alt = zahl ? QStringLiteral("0") : QStringLiteral("g");
        if (s == QStringLiteral("SB")) std::tie(wert, alt) = std::pair{QStringLiteral("Lange"), QStringLiteral("Meier")};
        if (s == QStringLiteral("Amt")) std::tie(wert, alt) = std::pair{QStringLiteral("Rathaus"), QStringLiteral("Bauamt")};
        if (s == QStringLiteral("SBNr")) alt = QStringLiteral("3");
        if (s == QStringLiteral("Rechtswert") || s == QStringLiteral("Hochwert")) wert = QStringLiteral("1111111");
        fremd << wert;
        fremd_set << s + QStringLiteral(" = '") + wert + QLatin1Char('\'');
        geladen_set << s + QStringLiteral(" = '") + alt + QLatin1Char('\'');
    }

    // The table covers every data control the window has on the header and these pages.
    oeffnen();
    int anzahl = 0;
    for (const char* name : {"Text1", "Text2", "Check2"}) anzahl += static_cast<int>(w->Steuerelemente().indizes(QString::fromLatin1(name)).size());
    EXPECT_EQ(static_cast<size_t>(anzahl + 1), kontrollen.size()) << "a control of the operator or site page is missing in the table";

    // A second connection to the same file stands for the other program.
    {
        QSqlDatabase andere = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("anderes_programm"));
        andere.setDatabaseName(Module1::DB_Name);
        ASSERT_TRUE(andere.open());
    }
    const auto anderes_programm = [&](const QString& s) {
        QSqlQuery q(QSqlDatabase::database(QStringLiteral("anderes_programm")));
        ASSERT_TRUE(q.exec(s)) << q.lastError().text().toStdString();
    };
    const QString zurueck = QStringLiteral("UPDATE Betriebsdaten SET ") + geladen_set.join(QStringLiteral(", "));

    for (size_t n = 0; n <= kontrollen.size(); ++n) {
        // Row n == size: nothing typed, F8.
        const Kontrolle* k = n < kontrollen.size() ? &kontrollen[n] : nullptr;
        SCOPED_TRACE(k ? k->spalte.toStdString() : std::string("nichts geändert"));
        anderes_programm(zurueck);
        fall_bearbeiten();
        w->SSTab1()->Tab_setzen(k && k->seite >= 2 ? 1 : 0);
        anderes_programm(QStringLiteral("UPDATE Betriebsdaten SET ") + fremd_set.join(QStringLiteral(", ")));
        if (k) aendern(k->seite == 3 ? static_cast<QWidget*>(w->Check2(k->index)) : w->feld(k->seite, k->index), k->getippt);
        Tastatur::Taste(Qt::Key_F8);
        const QStringList meldung = gezeigt();
        ASSERT_EQ(meldung.size(), 1) << meldung.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(meldung.first().endsWith(QStringLiteral(" gespeichert !"))) << meldung.first().toStdString();
        QStringList erwartet = fremd;
        if (k) {
            const QStringList werte_k = k->gespeichert.split(QLatin1Char('|'));
            int i = static_cast<int>(spalten.indexOf(k->spalte.split(QLatin1Char(',')).first()));
            for (const QString& v : werte_k) erwartet[i++] = v;
        }
        EXPECT_EQ(werte(auswahl), QStringList{erwartet.join(QLatin1Char('|'))});
        // What the save wrote counts as stored, nothing is left marked.
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    }
    w.reset();
    QSqlDatabase::removeDatabase(QStringLiteral("anderes_programm"));
}

TEST_F(VorgaengeBetreiberSpalten, NeuerFallSchreibtDieGanzeZeile)
{
    fall_anlegen();
    oeffnen();
    w->Text0(0)->setFocus();
    Tastatur::Taste(Qt::Key_F6);
    aendern(w->Text0(0), QStringLiteral("Neustadt"));
    aendern(w->Text0(1), QStringLiteral("Meier"));
    aendern(w->Text1(3), QStringLiteral("Gamma"));
    aendern(w->Text2(0), QStringLiteral("Neudorf"));
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Der Betreiber Gamma wurde unter dem Aktenzeichen 1234/2 neu angelegt !")});
    EXPECT_EQ(werte(QStringLiteral("SELECT SB, SBNr, Amt, Name, LagerOrt, Bemerkung, Flur FROM Betriebsdaten WHERE NR = 2")),
              QStringList{QStringLiteral("Meier|3|Bauamt|Gamma|Neudorf||0")});
}

// Run only as the second program of ZweiProgrammeSpeichernVerschiedeneFelder.
TEST_F(VorgaengeBetreiberSpalten, Kindprozess)
{
    const QString db = qEnvironmentVariable(Kind_Variable);
    if (db.isEmpty()) GTEST_SKIP() << "only as a child of ZweiProgrammeSpeichernVerschiedeneFelder";
    Datenbank::DB_trennen();
    Module1::DB_Typ = 3;
    Module1::DB_Name = db;
    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
    // Clerk B loads the case and types the company while A works on the same row.
    fall_bearbeiten();
    aendern(w->Text1(9), QStringLiteral("Zweigwerk"));
    std::cout << "bereit" << std::endl;
    for (int i = 0; i < 6000 && !QFile::exists(db + QStringLiteral(".start")); ++i) QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(db + QStringLiteral(".start")));
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Der Betreiber Alpha wurde unter dem Aktenzeichen 1234/1 gespeichert !")});
    w.reset();
    Datenbank::DB_trennen();
}

TEST_F(VorgaengeBetreiberSpalten, ZweiProgrammeSpeichernVerschiedeneFelder)
{
    fall_anlegen();
    // Clerk A loads the case and types a new name.
    fall_bearbeiten();
    aendern(w->Text1(3), QStringLiteral("Beta"));

    QProcess b;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Kind_Variable), Module1::DB_Name);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    b.setProcessEnvironment(env);
    b.setProcessChannelMode(QProcess::MergedChannels);
    b.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=VorgaengeBetreiberSpalten.Kindprozess")});
    ASSERT_TRUE(b.waitForStarted());
    QByteArray ausgabe;
    while (!ausgabe.contains("bereit") && b.waitForReadyRead(60000)) ausgabe += b.readAll();
    ASSERT_TRUE(ausgabe.contains("bereit")) << ausgabe.toStdString();

    // A saves first, then B.
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Der Betreiber Beta wurde unter dem Aktenzeichen 1234/1 gespeichert !")});
    QFile start(Module1::DB_Name + QStringLiteral(".start"));
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.close();
    ASSERT_TRUE(b.waitForFinished(60000));
    ausgabe += b.readAll();
    EXPECT_EQ(b.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(b.exitCode(), 0) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("[  PASSED  ] 1 test")) << ausgabe.toStdString();

    EXPECT_EQ(werte(QStringLiteral("SELECT Name, Zusatz FROM Betriebsdaten WHERE AZ = '00001234' AND NR = 1")),
              QStringList{QStringLiteral("Beta|Zweigwerk")});
}

} // namespace
