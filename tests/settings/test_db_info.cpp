/*
 * Runs the database report and checks the statements it issues, the entries it leaves in the
 * protocol and the messages it shows. The SQL Server tests replace the report's reader with canned
 * answers keyed by statement text, while the Oracle and SQLite tests let the statements run on the
 * embedded database. The type number in DB_Typ picks the branch, so a test sets the header values,
 * the type and its data source before it calls Bericht_schreiben. Afterwards the protocol is
 * regrouped into entries, which makes an entry count a check on the whole layout.
 */
#include "settings/DB_Info.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlQuery>

using namespace Module1;

namespace {
// A lone CR separates lines inside one protocol entry, while CRLF ends an entry. That is why a
// whole block of the report can be compared as a single string below.
const QString CR = QStringLiteral("\r");
const QString CRLF = QStringLiteral("\r\n");
const QString Lang(75, QLatin1Char('-'));
const QString Kurz(26, QLatin1Char('-'));
} // namespace

class DBInfo : public Umgebung {
protected:
    void TearDown() override
    {
        // The reader set by server_spielen captures this fixture. It has to go before the fixture
        // is destroyed, or a later report would call into a dead object.
        DB_Info::Leser_setzen({});
        Umgebung::TearDown();
    }
    // Needs an open database. The assertion leaves this helper alone, so after a failed statement
    // the calling test still runs on.
    void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    // Fills the header values with recognisable texts, including a password that a test can search
    // the protocol for. The type is left to the caller.
    void kopfwerte()
    {
        DB_Name = QStringLiteral("ZEL");
        DB_Server = QStringLiteral("srv");
        DB_Benutzer = QStringLiteral("sa");
        DB_Passwort = QStringLiteral("Streng-Geheim");
        DB_DSN = QStringLiteral("ZELDSN");
        DB_Schema = QStringLiteral("ZELS");
    }
    // The protocol after its five header lines and the blank line; the report's own header
    // lines, up to the blank line that ends them, as one entry with its line ends.
    QStringList eintraege() const
    {
        QStringList p = protokoll().mid(6);
        // The first empty entry marks the end of the report's header. Without one the entries are
        // returned ungrouped.
        const qsizetype leer = p.indexOf(QString());
        if (leer < 0) return p;
        // The header lines, five or with a schema six, collapse into entry 0, so the first section
        // of the report is entry 1 whichever database type is described.
        QStringList e{p.mid(0, leer).join(CRLF) + CRLF};
        e << p.mid(leer + 1);
        return e;
    }
    // Builds entry 0 as eintraege returns it, with CRLF after the last line too. The schema line
    // is expected for Oracle.
    QString kopf(const QString& typ, bool schema = false) const
    {
        return QStringLiteral("DB-Typ:    ") + typ + CRLF + QStringLiteral("DB-Name:   ZEL") + CRLF + QStringLiteral("DB-Server: srv") + CRLF
               + QStringLiteral("DB-USER:   sa") + CRLF + QStringLiteral("DB-DSN:    ZELDSN") + CRLF
               + (schema ? QStringLiteral("DB-Schema: ZELS") + CRLF : QString());
    }

    // Rows handed to the report per statement; the statements it ran, in order.
    QStringList gelaufen;
    // Keyed by the exact statement text, so a differently quoted or spaced statement finds no
    // answer.
    QHash<QString, DB_Info::Abfrage> antworten_sql;
    void server_spielen()
    {
        // The statement is noted before its answer is looked up, so failing statements appear in
        // gelaufen as well. A statement without an entry gets a default Abfrage, which the report
        // treats as a failure.
        DB_Info::Leser_setzen([this](const QString& sql) {
            gelaufen.append(sql);
            return antworten_sql.value(sql, DB_Info::Abfrage{});
        });
    }
    // Marks the statement as having run, so an empty list means "no rows" and not "failed". With
    // vollstaendig false the rows break off early.
    static DB_Info::Abfrage zeilen(QList<QStringList> z, bool vollstaendig = true) { return {true, vollstaendig, std::move(z)}; }
};

TEST_F(DBInfo, SqlServerRollenRechteUndSpaltenJedesObjekts)
{
    kopfwerte();
    DB_Typ = 1;
    server_spielen();
    antworten_sql[QStringLiteral("Exec sp_helprolemember")] =
        zeilen({{QStringLiteral("db_owner"), QStringLiteral("dbo")}, {QStringLiteral("zel_rolle"), QStringLiteral("amt\\meier")}});
    // Two rows of one object collect it once; when it comes again after another, again.
    auto recht = [](const QString& objekt, const QString& aktion) {
        // Fields in the column order of sp_helprotect: owner, object, grantee, grantor, protection
        // type, action, column.
        return QStringList{QStringLiteral("dbo"), objekt, QStringLiteral("public"), QStringLiteral("dbo"), QStringLiteral("Grant"),
                           aktion, QStringLiteral("(All+New)")};
    };
    // The trailing blank in the second row must not make it a new object. Comparing with the
    // previous row gives three objects from four rows: Betriebsdaten, O'Brien, Betriebsdaten.
    antworten_sql[QStringLiteral("Exec sp_helprotect")] = zeilen({recht(QStringLiteral("Betriebsdaten"), QStringLiteral("Select")),
                                                                  recht(QStringLiteral("Betriebsdaten "), QStringLiteral("Insert")),
                                                                  recht(QStringLiteral("O'Brien"), QStringLiteral("Select")),
                                                                  recht(QStringLiteral("Betriebsdaten"), QStringLiteral("Update"))});
    // The report takes the column name, the type and, for char, the length: the first row becomes
    // "AZ char 8", the second "Name varchar" without its 100.
    antworten_sql[QStringLiteral("Exec sp_columns 'Betriebsdaten'")] =
        zeilen({{QStringLiteral("ZEL"), QStringLiteral("dbo"), QStringLiteral("Betriebsdaten"), QStringLiteral("AZ"), QStringLiteral("1"),
                 QStringLiteral("char"), QStringLiteral("8")},
                {QStringLiteral("ZEL"), QStringLiteral("dbo"), QStringLiteral("Betriebsdaten"), QStringLiteral("Name"), QStringLiteral("12"),
                 QStringLiteral("varchar"), QStringLiteral("100")}});
    // The apostrophe is doubled inside the SQL literal but stays single in the protocol. The empty
    // answer leaves this object with a heading and no column lines.
    antworten_sql[QStringLiteral("Exec sp_columns 'O''Brien'")] = zeilen({});

    DB_Info::Bericht_schreiben();

    // The column queries come after all permission rows have been read, in the order in which the
    // objects were collected.
    EXPECT_EQ(gelaufen, (QStringList{QStringLiteral("Exec sp_helprolemember"), QStringLiteral("Exec sp_helprotect"),
                                     QStringLiteral("Exec sp_columns 'Betriebsdaten'"), QStringLiteral("Exec sp_columns 'O''Brien'"),
                                     QStringLiteral("Exec sp_columns 'Betriebsdaten'")}));
    const QStringList p = protokoll();
    ASSERT_GE(p.size(), 6);
    EXPECT_EQ(p[2], QStringLiteral("DB-Info"));
    const QStringList e = eintraege();
    // Header, roles, permissions heading and four permissions make 7 entries; the three objects
    // add 3, 1 and 3 for their headings and columns.
    ASSERT_EQ(e.size(), 14);
    EXPECT_EQ(e[0], kopf(QStringLiteral("SQL-Server")));
    EXPECT_EQ(e[1], QStringLiteral("Datenbank Rollen") + CR + Lang + CR + QStringLiteral("DB-Rolle:   db_owner") + CR
                        + QStringLiteral("Mitglied: dbo") + CR + QStringLiteral("DB-Rolle:   zel_rolle") + CR
                        + QStringLiteral("Mitglied: amt\\meier"));
    EXPECT_EQ(e[2], CR + CR + QStringLiteral("Objekt Berechtigungen") + CR + Lang);
    EXPECT_EQ(e[3], CR + QStringLiteral("Objekt:   Betriebsdaten") + CR + QStringLiteral("Besitzer: dbo") + CR
                        + QStringLiteral("User:     public") + CR + QStringLiteral("Protect:  Grant") + CR + QStringLiteral("Grant:    Select")
                        + CR + QStringLiteral("Spalte:   (All+New)"));
    EXPECT_EQ(e[7], CR + QStringLiteral("Objekt:   Betriebsdaten") + CR + Kurz);
    EXPECT_EQ(e[8], QStringLiteral("AZ char 8"));
    EXPECT_EQ(e[9], QStringLiteral("Name varchar"));
    EXPECT_EQ(e[10], CR + QStringLiteral("Objekt:   O'Brien") + CR + Kurz);
    EXPECT_EQ(e[11], CR + QStringLiteral("Objekt:   Betriebsdaten") + CR + Kurz);
    for (const QString& z : p) EXPECT_FALSE(z.contains(QStringLiteral("Streng-Geheim")));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("SQL-Server Parameter wurden im ZEL-Protokoll hinterlegt !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("SQL-Server Parameter"));
    // Counts collected objects, not distinct names: Betriebsdaten counts twice.
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 3);
}

TEST_F(DBInfo, SqlServerOhneRechteZeilenOderMitFehler)
{
    kopfwerte();
    // Type 0 takes the SQL Server branch just as type 1 does.
    DB_Typ = 0;
    server_spielen();
    antworten_sql[QStringLiteral("Exec sp_helprolemember")] = zeilen({});
    antworten_sql[QStringLiteral("Exec sp_helprotect")] = zeilen({});
    DB_Info::Bericht_schreiben();
    EXPECT_EQ(gelaufen.size(), 2);   // no column query
    // The header, the roles block and the permissions heading are written even when there are no
    // rows.
    EXPECT_EQ(eintraege().size(), 3);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("SQL-Server Parameter"));

    // A server without the procedures ends after the header, with the failure message.
    meldungen.clear();
    gelaufen.clear();
    // With no answers left, the first statement already fails, so sp_helprotect is not asked. The
    // expected single entry also shows that a new report starts its protocol afresh.
    antworten_sql.clear();
    DB_Info::Bericht_schreiben();
    EXPECT_EQ(gelaufen, QStringList{QStringLiteral("Exec sp_helprolemember")});
    EXPECT_EQ(eintraege(), QStringList{kopf(QStringLiteral("SQL-Server"))});
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Anzeige SQL-Server Optionen nicht möglich !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("SQL-Server PARAMETER"));

    // Rows of the permissions that break off: the objects read so far are still described.
    meldungen.clear();
    gelaufen.clear();
    antworten_sql[QStringLiteral("Exec sp_helprolemember")] = zeilen({});
    antworten_sql[QStringLiteral("Exec sp_helprotect")] =
        zeilen({{QStringLiteral("dbo"), QStringLiteral("T1"), QStringLiteral("public"), QString(), QStringLiteral("Grant"),
                 QStringLiteral("Select"), QStringLiteral(".")}},
               false);
    antworten_sql[QStringLiteral("Exec sp_columns 'T1'")] = zeilen({});
    DB_Info::Bericht_schreiben();
    // Reading with value(2) yields an empty string if fewer statements ran, so the check fails
    // without an index out of range.
    EXPECT_EQ(gelaufen.value(2), QStringLiteral("Exec sp_columns 'T1'"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("SQL-Server Parameter wurden im ZEL-Protokoll hinterlegt !"));
}

TEST_F(DBInfo, SqlServerHoechstensHundertObjekte)
{
    kopfwerte();
    DB_Typ = 1;
    server_spielen();
    antworten_sql[QStringLiteral("Exec sp_helprolemember")] = zeilen({});
    QList<QStringList> rechte;
    // Each name differs from the one before, so every row is a new object and the last one exceeds
    // the limit by one.
    for (int i = 1; i <= 101; ++i)
        rechte.append({QStringLiteral("dbo"), QStringLiteral("T%1").arg(i), QStringLiteral("u"), QString(), QStringLiteral("Grant"),
                       QStringLiteral("Select"), QStringLiteral(".")});
    antworten_sql[QStringLiteral("Exec sp_helprotect")] = zeilen(rechte);
    for (int i = 1; i <= 101; ++i) antworten_sql[QStringLiteral("Exec sp_columns 'T%1'").arg(i)] = zeilen({});
    DB_Info::Bericht_schreiben();
    // Two procedure calls plus 100 column queries.
    EXPECT_EQ(gelaufen.size(), 102);
    EXPECT_FALSE(gelaufen.contains(QStringLiteral("Exec sp_columns 'T101'")));
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 100);
}

// The Oracle statements run for real, on tables of the embedded database that carry the names
// of Oracle's catalogue views.
class DBInfoOracle : public DBInfo {
protected:
    void SetUp() override
    {
        DBInfo::SetUp();
        // The database must be open before ausfuehren, which runs on its connection.
        datenbank_oeffnen();
        ausfuehren(QStringLiteral("CREATE TABLE NLS_SESSION_PARAMETERS (PARAMETER TEXT, VALUE TEXT)"));
        ausfuehren(QStringLiteral("INSERT INTO NLS_SESSION_PARAMETERS VALUES ('NLS_LANGUAGE', 'GERMAN'), ('NLS_DATE_FORMAT', 'dd.mm.yyyy')"));
        ausfuehren(QStringLiteral("CREATE TABLE NLS_DATABASE_PARAMETERS (PARAMETER TEXT, VALUE TEXT)"));
        ausfuehren(QStringLiteral("INSERT INTO NLS_DATABASE_PARAMETERS VALUES ('NLS_CHARACTERSET', 'WE8MSWIN1252')"));
        ausfuehren(QStringLiteral("CREATE TABLE CAT (TABLE_NAME TEXT, TABLE_TYPE TEXT)"));
        // BIN$ is the prefix Oracle gives to dropped objects in its recycle bin; this row must not
        // be reported.
        ausfuehren(QStringLiteral("INSERT INTO CAT VALUES ('BETRIEBSDATEN', 'TABLE'), ('BIN$abc==$0', 'TABLE'), ('V_WVL', 'VIEW')"));
        ausfuehren(QStringLiteral("CREATE TABLE user_tab_columns (table_name TEXT, column_name TEXT, nullable TEXT, data_type TEXT, data_length INT)"));
        ausfuehren(QStringLiteral("INSERT INTO user_tab_columns VALUES ('BETRIEBSDATEN', 'AZ', 'Y', 'CHAR', 8), "
                                  "('BETRIEBSDATEN', 'NAME', 'Y', 'VARCHAR2', 100), ('V_WVL', 'NR', 'N', 'NUMBER', 22)"));
        kopfwerte();
        // Type 2 sends the report down the Oracle branch although the connection leads to the
        // embedded database.
        DB_Typ = 2;
    }
};

TEST_F(DBInfoOracle, ParameterObjekteUndSpalten)
{
    DB_Info::Bericht_schreiben();
    const QStringList e = eintraege();
    // Four entries for the header, both parameter lists and the object list, then 3 for
    // BETRIEBSDATEN and 2 for V_WVL, each with its heading.
    ASSERT_EQ(e.size(), 9);
    EXPECT_EQ(e[0], kopf(QStringLiteral("ORACLE"), true));
    EXPECT_EQ(e[1], CR + QStringLiteral("ORACLE NLS_SESSION_PARAMETERS") + CR + Lang + CR + QStringLiteral("NLS_LANGUAGE = GERMAN") + CR
                        + QStringLiteral("NLS_DATE_FORMAT = dd.mm.yyyy"));
    EXPECT_EQ(e[2], CR + QStringLiteral("ORACLE NLS_DATABASE_PARAMETERS") + CR + Lang + CR + QStringLiteral("NLS_CHARACTERSET = WE8MSWIN1252"));
    EXPECT_EQ(e[3], CR + QStringLiteral("2 ORACLE OBJEKTE") + CR + Lang + CR + QStringLiteral("BETRIEBSDATEN = TABLE") + CR
                        + QStringLiteral("V_WVL = VIEW"));
    EXPECT_EQ(e[4], CR + QStringLiteral("Objekt: BETRIEBSDATEN") + CR + Kurz);
    // CHAR carries its length; VARCHAR2 and NUMBER appear without the 100 and 22 stored for them.
    EXPECT_EQ(e[5], QStringLiteral("AZ Y CHAR 8"));
    EXPECT_EQ(e[6], QStringLiteral("NAME Y VARCHAR2"));
    EXPECT_EQ(e[8], QStringLiteral("NR N NUMBER"));
    // The column query of the last object is the last statement run.
    EXPECT_EQ(Datenbank::SQL_Text, QStringLiteral("SELECT column_name ,nullable,data_type,data_length From user_tab_columns WHERE table_name = 'V_WVL'"));

    ASSERT_EQ(meldungen.size(), 4u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("ORACLE NLS_SESSION_PARAMETERS"));
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("ORACLE NLS_DATABASE_PARAMETERS"));
    EXPECT_EQ(meldungen[2].titel, QStringLiteral("ORACLE OBJEKTE"));
    // The message shows its text without the leading blank.
    EXPECT_EQ(meldungen[3].text, QStringLiteral("ORACLE OBJEKT STRUKTUREN") + CR + Lang + CR + QStringLiteral("(siehe Protokoll)"));
    EXPECT_EQ(meldungen[3].stil, 64);
    EXPECT_FALSE(Datenbank::Recordset_Haupt.offen());
}

TEST_F(DBInfoOracle, AbbrechenNachDenSitzungsparameternEndetDenBericht)
{
    // The answer 7 to the first message stops the report. The session parameters are already in
    // the protocol by then, because a section is written before its message appears.
    antworten({7});
    DB_Info::Bericht_schreiben();
    EXPECT_EQ(eintraege().size(), 2);
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(DBInfoOracle, NurPapierkorbObjekteUndFehlendeSicht)
{
    ausfuehren(QStringLiteral("DELETE FROM CAT WHERE TABLE_NAME NOT LIKE 'BIN$%'"));
    DB_Info::Bericht_schreiben();
    const QStringList e = eintraege();
    ASSERT_EQ(e.size(), 4);
    // The heading ends with the rule, with no trailing CR, since no object line follows.
    EXPECT_EQ(e[3], CR + QStringLiteral("0 ORACLE OBJEKTE") + CR + Lang);

    meldungen.clear();
    ausfuehren(QStringLiteral("DROP TABLE NLS_DATABASE_PARAMETERS"));
    DB_Info::Bericht_schreiben();
    // The header and the session parameters remain; the failing query ends the report before the
    // object list.
    EXPECT_EQ(eintraege().size(), 2);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Anzeige ORACLE Optionen nicht möglich !"));
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("ORACLE PARAMETER"));
}

TEST_F(DBInfo, EingebetteteDatenbankBeschreibtIhrenKatalog)
{
    datenbank_oeffnen();
    // The collation is not part of the declared type in SQLite, so AZ must come out as "CHAR 8".
    ausfuehren(QStringLiteral("CREATE TABLE \"Städte\" (Nr INT NOT NULL, AZ CHAR(8) COLLATE RTRIM, Name VARCHAR(100), Bem TEXT)"));
    ausfuehren(QStringLiteral("CREATE VIEW SB_WVL AS SELECT Nr FROM \"Städte\""));
    kopfwerte();
    // Has to follow kopfwerte, which would overwrite the name again.
    DB_Name = Datenbank::Verbindung().databaseName();
    DB_Info::Bericht_schreiben();
    const QStringList e = eintraege();
    ASSERT_EQ(e.size(), 9);
    EXPECT_TRUE(e[0].startsWith(QStringLiteral("DB-Typ:    SQLITE") + CRLF + QStringLiteral("DB-Name:   ") + DB_Name + CRLF));
    EXPECT_EQ(e[1], CR + QStringLiteral("2 SQLITE OBJEKTE") + CR + Lang + CR + QStringLiteral("SB_WVL = view") + CR + QStringLiteral("Städte = table"));
    EXPECT_EQ(e[2], CR + QStringLiteral("Objekt: SB_WVL") + CR + Kurz);
    // The view's column counts as nullable although the column beneath it is NOT NULL: SQLite does
    // not pass the constraint on to a view.
    EXPECT_EQ(e[3], QStringLiteral("Nr Y INT"));
    EXPECT_EQ(e[4], CR + QStringLiteral("Objekt: Städte") + CR + Kurz);
    EXPECT_EQ(e[5], QStringLiteral("Nr N INT"));
    EXPECT_EQ(e[6], QStringLiteral("AZ Y CHAR 8"));
    EXPECT_EQ(e[7], QStringLiteral("Name Y VARCHAR"));
    EXPECT_EQ(e[8], QStringLiteral("Bem Y TEXT"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("SQLITE OBJEKT STRUKTUREN"));
}

TEST_F(DBInfo, AndererTypNurKopfOhneMeldung)
{
    kopfwerte();
    DB_Typ = 7;
    DB_Info::Bericht_schreiben();
    // A type without a branch of its own is shown by its bare number, and the report ends after
    // the header.
    EXPECT_EQ(eintraege(), QStringList{kopf(QStringLiteral("7"))});
    EXPECT_TRUE(meldungen.empty());
}
