/*
 * Tests the data source window together with OdbcRegister on ODBC files in a folder of the test's
 * own. A test first writes the installed drivers with treiber() and, where it needs them,
 * ready-made sources, then opens the window for one database type, types or chooses as a clerk
 * would, and checks the list, the messages and what odbc.ini holds afterwards. The files have to
 * be written before the step that reads them, which is either opening the window or clicking its
 * button. DB_Typ and the collected messages are shared state that the helpers and tests set or
 * clear between steps.
 */
#include "settings/DBOptionen.h"
#include "frame/Module1.h"
#include "platform/OdbcRegister.h"
#include "support/Umgebung.h"
#include "settings/test_optionen_hilfen.h"

#include <QCoreApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace Module1;

namespace {

// Searches one level below /usr/lib, because distributions keep the library in a folder named
// after the architecture, such as /usr/lib/x86_64-linux-gnu/odbc. A null string means no such file
// was found, and SetUp() turns that into a skipped test.
QString sqlite_treiber()
{
    const QDir lib(QStringLiteral("/usr/lib"));
    for (const QString& d : lib.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString p = lib.filePath(d + QStringLiteral("/odbc/libsqlite3odbc.so"));
        if (QFile::exists(p)) return p;
    }
    return QString();
}

// The driver manager keeps what it looked up by name for a while: every source gets a new name.
QString neuer_name(const QString& stamm)
{
    // The counter is static, so names stay different across the tests of one process, and the
    // process id keeps parallel runs apart. In process 4711 the first call with "Neu" gives
    // "Neu4711x1", the next one with "Amt" gives "Amt4711x2". The arg() calls fill the lowest
    // marker left, so a stem must not contain a %n itself.
    static int nummer = 0;
    return QStringLiteral("%1%2x%3").arg(stamm).arg(QCoreApplication::applicationPid()).arg(++nummer);
}

} // namespace

// The machine's ODBC files live in a temporary folder: drivers in odbcinst.ini, system
// sources in odbc.ini; a user source beside them must never be listed or touched.
class OdbcQuellen : public Umgebung {
protected:
    void SetUp() override
    {
        // The base fixture comes first, since ordner() is used below. A skip returns from here at
        // once, so sys_ stays empty and ODBCINI untouched, but GoogleTest still calls TearDown().
        Umgebung::SetUp();
        if (sqlite_treiber().isEmpty()) GTEST_SKIP() << "SQLite ODBC driver not installed";
        if (!odbc_systemordner_aktiv()) GTEST_SKIP() << "the driver manager uses another system folder in this process";
        sys_ = odbc_systemordner();
        // ODBCINI tells the driver manager where the user's own sources are. Pointing it into the
        // temporary folder keeps the sources of whoever runs the tests out of the results.
        qputenv("ODBCINI", QFile::encodeName(ordner() + QStringLiteral("/benutzer.ini")));
    }
    void TearDown() override
    {
        modale_antworten_verwerfen();
        // Empty after a skipped SetUp(). Without this check the paths would become "/odbc.ini" and
        // "/odbcinst.ini" in the root folder.
        if (!sys_.isEmpty()) {
            QFile::remove(sys_ + QStringLiteral("/odbc.ini"));
            QFile::remove(sys_ + QStringLiteral("/odbcinst.ini"));
        }
        qunsetenv("ODBCINI");
        Umgebung::TearDown();
    }

    // The SQLite drivers on the installed library; the others on libraries of their own names,
    // which the tests never load.
    void treiber(const QStringList& namen)
    {
        // Collects the whole text and replaces odbcinst.ini with it, so a second call exchanges
        // the installed drivers instead of adding to them. The Oracle test depends on that.
        QString t;
        for (const QString& n : namen) {
            // "SQLite3" gets the installed library, while "SQL Server" becomes
            // /opt/treiber/libSQLServer.so. The name is copied before remove(), which changes the
            // string it is called on, and the section still needs the name with its blanks.
            const QString datei = n.startsWith(QLatin1String("SQLite"))
                                      ? sqlite_treiber()
                                      : QStringLiteral("/opt/treiber/lib") + QString(n).remove(QLatin1Char(' ')) + QStringLiteral(".so");
            t += QStringLiteral("[%1]\nDescription=%1\nDriver=%2\n\n").arg(n, datei);
        }
        schreiben(sys_ + QStringLiteral("/odbcinst.ini"), t);
    }
    static void schreiben(const QString& pfad, const QString& text)
    {
        // A failed ASSERT leaves this helper but not the test that called it. The file is flushed
        // and closed when f goes out of scope, so readers find the full text as soon as the call
        // returns.
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QString odbc_ini() const
    {
        // A missing file reads as an empty text, which the tests take as proof that no source was
        // written.
        QFile f(sys_ + QStringLiteral("/odbc.ini"));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll());
    }
    std::unique_ptr<DBOptionen> oeffnen(int16_t typ)
    {
        // The type is a global and must be set before the window is built, because the list is
        // expected to be filled for that type straight away. A second call also changes it for
        // windows that are still open.
        DB_Typ = typ;
        auto d = std::make_unique<DBOptionen>();
        d->show();
        return d;
    }
    static QStringList eintraege(QComboBox* c)
    {
        // Keeps the order of the list, so comparing the result checks the sorting along with the
        // contents.
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l.append(c->itemText(i));
        return l;
    }

    // The driver manager's system folder; empty as long as SetUp() has not got past its skips.
    QString sys_;
};

// Sources are divided among the types by their driver, and a system source must appear under its
// own type.
TEST_F(OdbcQuellen, ListeZeigtDieSystemquellenDesTypsSortiert)
{
    treiber({QStringLiteral("SQL Server"), QStringLiteral("SQLite3"), QStringLiteral("ORACLE ODBC Driver")});
    const QString s1 = neuer_name(QStringLiteral("Zentral")), s2 = neuer_name(QStringLiteral("Amt"));
    const QString o1 = neuer_name(QStringLiteral("Ora")), l1 = neuer_name(QStringLiteral("Datei"));
    const QString benutzer = neuer_name(QStringLiteral("Meine"));
    // "Zentral" stands before "Amt" in the file, so a list in file order would fail the comparison
    // below. The [ODBC] section holds settings and no driver, and must not turn up as a source. %5
    // gives the third source a library path where the others give a driver name.
    schreiben(sys_ + QStringLiteral("/odbc.ini"),
              QStringLiteral("[ODBC]\nTrace=No\n\n[%1]\nDriver=SQL Server\n\n[%2]\nDriver=ORACLE ODBC Driver\n\n"
                             "[%3]\nDriver=%5\nDatabase=/d/x.db\n\n[%4]\nDriver=SQL Server\n")
                  .arg(s1, o1, l1, s2, sqlite_treiber()));
    // Uses a driver that type 1 does list, so only its place in the user's file can keep this
    // source out.
    schreiben(ordner() + QStringLiteral("/benutzer.ini"), QStringLiteral("[%1]\nDriver=SQL Server\n").arg(benutzer));

    auto d = oeffnen(1);
    EXPECT_EQ(eintraege(d->Combo1()), (QStringList{s2, s1}));
    // Nothing is preselected, so opening the window fills no fields from a source.
    EXPECT_EQ(d->Combo1()->currentIndex(), -1);

    // Changing the type in an open window has to replace the entries, not add to them.
    ankreuzen(d->Option1(2));
    EXPECT_EQ(eintraege(d->Combo1()), QStringList{o1});

    // The embedded type lists the sources on the SQLite driver, named by its file as well.
    auto e = oeffnen(3);
    EXPECT_EQ(eintraege(e->Combo1()), QStringList{l1});

    // Must be set before the next window is built. One fixed entry then takes the place of the
    // machine's sources, and the controls checked here are disabled.
    Trusted_Modus = true;
    auto t = oeffnen(1);
    EXPECT_EQ(eintraege(t->Combo1()), QStringList{QStringLiteral("Behälter")});
    EXPECT_FALSE(t->Command2()->isEnabled());
    EXPECT_FALSE(t->Text1(0)->isEnabled());
    EXPECT_FALSE(t->Option1(2)->isEnabled());
}

TEST_F(OdbcQuellen, GewaehlteQuelleFuelltDieFelderOhneBenutzer)
{
    treiber({QStringLiteral("SQL Server")});
    const QString q = neuer_name(QStringLiteral("Zel"));
    schreiben(sys_ + QStringLiteral("/odbc.ini"),
              QStringLiteral("[%1]\nDriver=SQL Server\nServer=srv01\nDatabase=Register\nLastUser=sa\n").arg(q));
    auto d = oeffnen(1);
    // Leftovers of an earlier entry. They have to be gone after the choice, or the old user and
    // password would stand beside the new source.
    tippen(d->Text1(2), QStringLiteral("alt"));
    tippen(d->Text1(3), QStringLiteral("altpw"));
    ASSERT_EQ(d->Combo1()->count(), 1);
    // A key press is used because it counts as the user's choice; setting the index from code
    // would not send the combo box's activated signal. From index -1 the Down key lands on the
    // first entry.
    d->Combo1()->setFocus();
    QTest::keyClick(d->Combo1(), Qt::Key_Down);
    // Name, server and source are shown in capitals: "Register" becomes "REGISTER". LastUser=sa is
    // in the file, yet the user field stays empty.
    EXPECT_EQ(d->Text1(0)->text(), QStringLiteral("REGISTER"));
    EXPECT_EQ(d->Text1(1)->text(), QStringLiteral("SRV01"));
    EXPECT_EQ(d->Text1(2)->text(), QString());
    EXPECT_EQ(d->Text1(3)->text(), QString());
    EXPECT_EQ(d->Text1(4)->text(), q.toUpper());
    // Choosing changes no setting of the run.
    EXPECT_EQ(DB_Name, QString());
}

TEST_F(OdbcQuellen, NeueQuelleWirdAngelegtGelistetUndIstBenutzbar)
{
    treiber({QStringLiteral("SQLite3")});
    const QString q = neuer_name(QStringLiteral("Neu"));
    const QString datei = ordner() + QStringLiteral("/quelle.db");
    auto d = oeffnen(3);
    // The fields by index are database, server, user, password and source name.
    tippen(d->Text1(0), datei);
    tippen(d->Text1(1), QStringLiteral("lokal"));
    tippen(d->Text1(2), QStringLiteral("anwender"));
    tippen(d->Text1(3), QStringLiteral("Kennwort42"));
    tippen(d->Text1(4), q);
    QTest::mouseClick(d->Command2(), Qt::LeftButton);

    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("ODBC Quelle - ") + q + QStringLiteral(" - erfolgreich angelegt !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("ODBC - Datenquelle anlegen"));
    EXPECT_EQ(meldungen[0].stil, 0);
    EXPECT_EQ(eintraege(d->Combo1()), QStringList{q});
    const auto werte = OdbcRegister::Quelle_lesen(q);
    ASSERT_TRUE(werte.has_value());
    // The password typed above has no entry here, and the check on the raw file below makes sure
    // it did not get in under another key either.
    EXPECT_EQ(*werte, (OdbcRegister::Werte{{QStringLiteral("Driver"), QStringLiteral("SQLite3")},
                                          {QStringLiteral("ServerName"), QStringLiteral("lokal")},
                                          {QStringLiteral("Description"), QStringLiteral("DSN ") + datei + QStringLiteral(" (angelegt über Veltrana)")},
                                          {QStringLiteral("Database"), datei},
                                          {QStringLiteral("UserID"), QStringLiteral("anwender")}}));
    EXPECT_FALSE(odbc_ini().contains(QStringLiteral("Kennwort42")));
    // The new source belongs in the system file, so the user's file must not even come into being.
    EXPECT_FALSE(QFile::exists(ordner() + QStringLiteral("/benutzer.ini")));

    // The driver manager finds the new source and opens its database.
    {
        // The block ends the life of db and abfrage before removeDatabase(), which otherwise warns
        // that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), QStringLiteral("OdbcTest"));
        db.setDatabaseName(q);   // Qt's driver connects to a plain name as a data source
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
        QSqlQuery abfrage(db);
        // SQLite may put off creating the file until it is first used, so a table is created
        // before the file is looked for.
        EXPECT_TRUE(abfrage.exec(QStringLiteral("CREATE TABLE t (a INT)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("OdbcTest"));
    EXPECT_TRUE(QFile::exists(datei));

    // Read back into the window: the embedded type keeps the file name's case.
    auto w = oeffnen(3);
    // "lokal" comes back as "LOKAL", but the path must stay as typed, because file names on Linux
    // differ by case.
    w->Combo1()->setFocus();
    QTest::keyClick(w->Combo1(), Qt::Key_Down);
    EXPECT_EQ(w->Text1(0)->text(), datei);
    EXPECT_EQ(w->Text1(1)->text(), QStringLiteral("LOKAL"));
    EXPECT_EQ(w->Text1(4)->text(), q.toUpper());
}

TEST_F(OdbcQuellen, QuelleGleichenNamensWirdNieVeraendert)
{
    treiber({QStringLiteral("SQL Server")});
    const QString q = neuer_name(QStringLiteral("Da"));
    const QString ini = QStringLiteral("[%1]\nDriver=SQL Server\nServer=alt\n").arg(q);
    schreiben(sys_ + QStringLiteral("/odbc.ini"), ini);
    auto d = oeffnen(1);
    tippen(d->Text1(0), QStringLiteral("db"));
    tippen(d->Text1(1), QStringLiteral("neu"));
    // The stored name starts with "Da" and the typed one with "da": names that differ in case
    // alone count as the same source. The whole file is compared afterwards, so even an added line
    // would fail.
    tippen(d->Text1(4), q.toLower());
    QTest::mouseClick(d->Command2(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("ODBC Quelle ") + q.toLower() + QStringLiteral(" existiert bereits !"));
    EXPECT_EQ(odbc_ini(), ini);
}

// The entries depend on the type: here the server and user go under Server and LastUser, where the
// embedded type writes ServerName and UserID, and Trusted_Connection is added.
TEST_F(OdbcQuellen, SqlServerQuelleMitVertrauterVerbindungUndLetztemBenutzer)
{
    treiber({QStringLiteral("SQL Server")});
    const QString q = neuer_name(QStringLiteral("Sql"));
    auto d = oeffnen(1);
    tippen(d->Text1(0), QStringLiteral("ABC"));
    tippen(d->Text1(1), QStringLiteral("srv"));
    tippen(d->Text1(2), QStringLiteral("sa"));
    tippen(d->Text1(4), q);
    QTest::mouseClick(d->Command2(), Qt::LeftButton);
    const auto werte = OdbcRegister::Quelle_lesen(q);
    ASSERT_TRUE(werte.has_value());
    EXPECT_EQ(*werte, (OdbcRegister::Werte{{QStringLiteral("Driver"), QStringLiteral("SQL Server")},
                                          {QStringLiteral("Server"), QStringLiteral("srv")},
                                          {QStringLiteral("Description"), QStringLiteral("DSN ABC (angelegt über Veltrana)")},
                                          {QStringLiteral("Database"), QStringLiteral("ABC")},
                                          {QStringLiteral("LastUser"), QStringLiteral("sa")},
                                          {QStringLiteral("Trusted_Connection"), QStringLiteral("Yes")}}));
}

TEST_F(OdbcQuellen, OracleNimmtDenZweitenTreiberOderNenntIhnAlsFehlend)
{
    // No Oracle driver is installed yet, so the first click must be refused and leave no source
    // behind.
    treiber({QStringLiteral("SQLite3")});
    auto d = oeffnen(2);
    tippen(d->Text1(0), QStringLiteral("ORA"));
    tippen(d->Text1(1), QStringLiteral("orasrv"));
    tippen(d->Text1(2), QStringLiteral("zel"));
    const QString q = neuer_name(QStringLiteral("Ora"));
    tippen(d->Text1(4), q);
    QTest::mouseClick(d->Command2(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst einen Oracle in O-Treiber installieren !"));
    EXPECT_FALSE(OdbcRegister::Quelle_vorhanden(q));

    // The window stays open with its fields filled while the driver list is exchanged. The second
    // click succeeds only if the drivers are looked up at the click and not remembered from the
    // opening.
    meldungen.clear();
    treiber({QStringLiteral("Oracle in OraDB0g_home1")});
    QTest::mouseClick(d->Command2(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("ODBC Quelle - ") + q + QStringLiteral(" - erfolgreich angelegt !"));
    const auto werte = OdbcRegister::Quelle_lesen(q);
    ASSERT_TRUE(werte.has_value());
    // Returns a marker for an absent key, so that a key stored with an empty value, such as
    // "Translation DLL", can be told from one that was not written, such as "Trusted_Connection".
    const auto wert = [&werte](const QString& n) {
        for (const auto& [k, v] : *werte)
            if (k == n) return v;
        return QStringLiteral("<fehlt>");
    };
    EXPECT_EQ(wert(QStringLiteral("Driver")), QStringLiteral("Oracle in OraDB0g_home1"));
    EXPECT_EQ(wert(QStringLiteral("ServerName")), QStringLiteral("orasrv"));
    EXPECT_EQ(wert(QStringLiteral("UserID")), QStringLiteral("zel"));
    EXPECT_EQ(wert(QStringLiteral("FailoverRetryCount")), QStringLiteral("10"));
    EXPECT_EQ(wert(QStringLiteral("Translation DLL")), QString());
    EXPECT_EQ(wert(QStringLiteral("Trusted_Connection")), QStringLiteral("<fehlt>"));
    EXPECT_EQ(eintraege(d->Combo1()), QStringList{q});
}

TEST_F(OdbcQuellen, PflichtfelderWerdenDerReiheNachVerlangt)
{
    treiber({QStringLiteral("SQL Server")});
    struct Fall {
        QStringList felder;   // DB-Name, DB-Server, DB-DSN
        QString meldung;
        int fokus;
    };
    // The second case leaves both server and source name blank and expects the server's message,
    // which fixes the order of the checks. Blanks alone count as empty. The last number is the
    // index of the field that must receive the cursor.
    const std::vector<Fall> faelle = {
        {{QString(), QStringLiteral("s"), QStringLiteral("d")}, QStringLiteral("Bitte erst DB-Name angeben !"), 0},
        {{QStringLiteral("n"), QStringLiteral("  "), QString()}, QStringLiteral("Bitte erst DB-Server angeben !"), 1},
        {{QStringLiteral("n"), QStringLiteral("s"), QStringLiteral(" ")}, QStringLiteral("Bitte erst DB-DSN angeben !"), 4},
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        auto d = oeffnen(1);
        // A widget has the focus only inside the active window, so without this hasFocus() could
        // be false although the cursor was set correctly.
        QApplication::setActiveWindow(d.get());
        tippen(d->Text1(0), f.felder[0]);
        tippen(d->Text1(1), f.felder[1]);
        tippen(d->Text1(4), f.felder[2]);
        QTest::mouseClick(d->Command2(), Qt::LeftButton);
        ASSERT_EQ(meldungen.size(), 1u) << f.meldung.toStdString();
        EXPECT_EQ(meldungen[0].text, f.meldung);
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("ODBC - Datenquelle anlegen"));
        EXPECT_TRUE(d->Text1(f.fokus)->hasFocus()) << f.meldung.toStdString();
    }
    EXPECT_TRUE(odbc_ini().isEmpty());
}

TEST_F(OdbcQuellen, ZeilenumbruchImWertWirdNichtGeschrieben)
{
    treiber({QStringLiteral("SQLite3")});
    const QString q = neuer_name(QStringLiteral("Umbruch"));
    // An entry is one line of the file. Written as it stands, this value would end the Database
    // line and start a second Driver line in the same section, so the whole source is refused.
    EXPECT_FALSE(OdbcRegister::Quelle_anlegen(q, QStringLiteral("SQLite3"),
                                              {{QStringLiteral("Database"), QStringLiteral("x\nDriver=/tmp/fremd.so")}}));
    // A "]" in the name would close the section header early: "[a]b]" reads as section "a".
    EXPECT_FALSE(OdbcRegister::Quelle_anlegen(QStringLiteral("a]b"), QStringLiteral("SQLite3"), {}));
    EXPECT_FALSE(odbc_ini().contains(QStringLiteral("fremd")));
    EXPECT_FALSE(OdbcRegister::Quelle_vorhanden(q));
}
