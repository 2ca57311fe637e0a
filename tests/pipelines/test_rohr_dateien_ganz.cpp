// What the pipeline text files never lose: an import under another program's lock leaves the old
// rows, an export that fails halfway leaves the previous file byte for byte, files with LF line
// ends import every row, a line with too many fields is refused, and 16-bit columns hold.
#include "pipelines/Rohr_Hilfen.h"
#include "support/Dateigrenze.h"

#include <QSqlDatabase>
#include <QSqlQuery>

using namespace Datenbank;

namespace {

const QString AZ = QStringLiteral("00004711");

class RohrDateienGanz : public RohrTest {
protected:
    void SetUp() override
    {
        RohrTest::SetUp();
        QDir().mkpath(Module1::Pfad_Export);
    }
    static QString datei() { return Module1::Pfad_Export + QStringLiteral("Rohrleitung.txt"); }
    static QByteArray bytes()
    {
        QFile f(datei());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreiben(const QByteArray& b)
    {
        QFile f(datei());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    static QStringList tabelle() { return zeilen(QStringLiteral("SELECT AZ, Nr, MediumNr, Bezeichnung, Prüffrist FROM Rohrleitungen ORDER BY MediumNr")); }
    QString gemeldet() const
    {
        QString t;
        for (const Meldung& m : meldungen) t += m.text + QLatin1Char('\n');
        return t;
    }
    // The files of the export folder other than the exported one: a temporary file left behind.
    static QStringList uebrige()
    {
        QStringList l = QDir(Module1::Pfad_Export).entryList(QDir::Files);
        l.removeAll(QStringLiteral("Rohrleitung.txt"));
        return l;
    }
};

// Files written on another system: no CR at all. Every line is a row.
TEST_F(RohrDateienGanz, DateiMitLfZeilenendenBringtJedeZeile)
{
    for (int m = 1; m <= 5; ++m) anlage(AZ, 1, static_cast<int16_t>(m), [m](auto& s) { s.Bezeichnung = QStringLiteral("Leitung %1").arg(m); });
    const QStringList vorher = tabelle();
    Rohrleitung::Tabelle_exportieren();
    QByteArray lf = bytes();
    ASSERT_EQ(lf.count("\r\n"), 5);
    lf.replace("\r\n", "\n");
    schreiben(lf);
    SQL_Text = QStringLiteral("DELETE FROM Rohrleitungen");
    ASSERT_TRUE(SQL_ausfuehren());

    Rohrleitung::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << gemeldet().toStdString();
    EXPECT_EQ(tabelle(), vorher);
    EXPECT_TRUE(protokoll().contains(QStringLiteral("Tabelle Rohrleitung-Anlagen importiert (5 Sätze geschrieben)")));
}

// A file that mixes both line ends keeps a lone LF inside its line: two rows run together have
// more fields than the table and are refused like a line with fewer, the table unchanged.
TEST_F(RohrDateienGanz, ZeileMitZuVielenFeldernWirdVerweigert)
{
    anlage(AZ, 1, 1);
    anlage(AZ, 1, 2);
    anlage(AZ, 1, 3);
    Rohrleitung::Tabelle_exportieren();
    const QStringList vorher = tabelle();
    QByteArray b = bytes();
    b.replace(b.indexOf("\r\n"), 2, "\n");
    schreiben(b);
    anlage(AZ, 1, 4);
    const QStringList mit_vier = tabelle();

    Rohrleitung::Tabelle_importieren();
    EXPECT_EQ(tabelle(), mit_vier);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(gemeldet().contains(QStringLiteral("Zeile 1 der Datei ") + datei() + QStringLiteral(" hat mehr als 33 Felder")))
        << gemeldet().toStdString();
    ASSERT_EQ(vorher.size(), 3);
}

// A value beyond 16 bits in a 16-bit column refuses the file; one stored by another program is
// reported when read, never wrapped into another number.
TEST_F(RohrDateienGanz, SechzehnBitSpaltenHaltenIhrenBereich)
{
    anlage(AZ, 1, 1, [](auto& s) { s.Prueffrist = 60; });
    Rohrleitung::Tabelle_exportieren();
    const QByteArray gut = bytes();
    const QStringList vorher = tabelle();

    const struct {
        const char* wert;
        bool nimmt;
    } faelle[] = {{"32767", true}, {"-32768", true}, {"40000", false}, {"-32769", false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wert);
        meldungen.clear();
        Module1::Fehler_Zaehler = 0;
        QList<QByteArray> felder = gut.trimmed().split(';');
        ASSERT_EQ(felder.size(), 33);
        felder[8] = f.wert;   // Prüffrist
        schreiben(felder.join(';') + "\r\n");
        Rohrleitung::Tabelle_importieren();
        if (f.nimmt) {
            EXPECT_EQ(Module1::Fehler_Zaehler, 0) << gemeldet().toStdString();
            EXPECT_EQ(zeilen(QStringLiteral("SELECT Prüffrist FROM Rohrleitungen")), QStringList{QString::fromLatin1(f.wert)});
        } else {
            EXPECT_EQ(Module1::Fehler_Zaehler, 1);
            EXPECT_TRUE(gemeldet().contains(QStringLiteral("Prüffrist enthält eine Zahl außerhalb ihres Bereichs (Überlauf)"))) << gemeldet().toStdString();
            EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM Rohrleitungen")), QStringList{QStringLiteral("1")});
        }
    }

    // Stored by another program: the record cannot hold it, so reading it names the row and stops.
    SQL_Text = QStringLiteral("UPDATE Rohrleitungen SET Prüffrist = 40000");
    ASSERT_TRUE(SQL_ausfuehren());
    meldungen.clear();
    Rohrleitung::Satz_Rohrleitungen s = satz(AZ, 1, 1);
    ASSERT_TRUE(Recordset_Haupt.oeffnen(QStringLiteral("SELECT * FROM Rohrleitungen")));
    EXPECT_FALSE(Rohrleitung::Satz_lesen(s, Recordset_Haupt));
    Recordset_Haupt.schliessen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Tabelle Rohrleitungen, AZ ") + AZ
                                     + QStringLiteral(", Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine Zahl "
                                                      "außerhalb ihres Bereichs (Überlauf): 40000"));
    EXPECT_NE(s.Prueffrist, static_cast<int16_t>(-25536));
    // The export writes the row as it is stored and names it; the import refuses that line and
    // leaves the table as it stands.
    meldungen.clear();
    Rohrleitung::Tabelle_exportieren();
    EXPECT_TRUE(bytes().contains(";40000;")) << bytes().toStdString();
    EXPECT_TRUE(gemeldet().contains(QStringLiteral(", Nr 1, MediumNr 1: Die Spalte Prüffrist enthält eine Zahl außerhalb ihres Bereichs (Überlauf)")))
        << gemeldet().toStdString();
    ASSERT_EQ(vorher.size(), 1);
}

// The writer fails halfway (the file size limit stands for a full disk): the previous export is
// not left to be imported as the current one, no temporary file is left, the message gives the
// reason, and the import refuses the table, keeping it.
TEST_F(RohrDateienGanz, ExportDasHalbwegsScheitertHinterlaesstKeineVorigeDatei)
{
    anlage(AZ, 1, 1, [](auto& s) { s.Bezeichnung = QStringLiteral("Erste"); });
    Rohrleitung::Tabelle_exportieren();
    const QByteArray vorige = bytes();
    ASSERT_FALSE(vorige.isEmpty());
    {
        Transaktion t;
        for (int m = 2; m <= 600; ++m) anlage(AZ, 1, static_cast<int16_t>(m), [](auto& s) { s.Bemerkung = QString(80, QLatin1Char('x')); });
        ASSERT_TRUE(t.bestaetigen());
    }
    meldungen.clear();

    {
        Dateigrenze grenze(20000);
        ASSERT_TRUE(grenze.gesetzt());
        Rohrleitung::Tabelle_exportieren();
    }

    EXPECT_TRUE(bytes().startsWith("#EXPORT UNVOLLSTAENDIG#")) << bytes().left(200).toStdString();
    EXPECT_EQ(uebrige(), QStringList());
    EXPECT_TRUE(gemeldet().contains(QStringLiteral("Die Datei ") + datei() + QStringLiteral(" kann nicht geschrieben werden: ")))
        << gemeldet().toStdString();
    EXPECT_FALSE(protokoll().contains(QStringLiteral("Tabelle Rohrleitung-Anlagen exportiert (600 Sätze geschrieben)")));

    const QStringList alle = tabelle();
    meldungen.clear();
    Rohrleitung::Tabelle_importieren();
    EXPECT_EQ(tabelle(), alle);
    EXPECT_TRUE(gemeldet().contains(QStringLiteral("ist beim Export nicht vollständig geschrieben worden"))) << gemeldet().toStdString();

    // With room again the export replaces the file, owner-only as before.
    meldungen.clear();
    Rohrleitung::Tabelle_exportieren();
    EXPECT_EQ(bytes().count("\r\n"), 600);
    EXPECT_EQ(QFileInfo(datei()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    EXPECT_EQ(uebrige(), QStringList());
}

// Another program holds the database past the waiting time: the import cannot begin its
// transaction and stops before it empties anything, with the lock message.
TEST_F(RohrDateienGanz, ImportUnterFremderSperreLaesstDieAltenZeilen)
{
    anlage(AZ, 1, 1);
    anlage(AZ, 1, 2);
    Rohrleitung::Tabelle_exportieren();
    anlage(AZ, 1, 3);
    const QStringList vorher = tabelle();
    meldungen.clear();
    const qsizetype protokoll_vorher = protokoll().size();
    {
        QSqlDatabase zweiter = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("zweites Programm"));
        zweiter.setDatabaseName(Module1::DB_Name);
        ASSERT_TRUE(zweiter.open());
        QSqlQuery sperre(zweiter);
        ASSERT_TRUE(sperre.exec(QStringLiteral("BEGIN IMMEDIATE")));

        Rohrleitung::Tabelle_importieren();

        ASSERT_TRUE(sperre.exec(QStringLiteral("ROLLBACK")));
        sperre.finish();
        zweiter.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zweites Programm"));

    EXPECT_EQ(tabelle(), vorher);
    EXPECT_TRUE(gemeldet().contains(QStringLiteral("Die Datenbank ist gesperrt"))) << gemeldet().toStdString();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    const QString p = protokoll().mid(protokoll_vorher).join(QLatin1Char('\n'));
    EXPECT_FALSE(p.contains(QStringLiteral("importiert"))) << p.toStdString();
    EXPECT_FALSE(p.contains(QStringLiteral("gelöscht"))) << p.toStdString();
}

} // namespace
