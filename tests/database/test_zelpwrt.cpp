// The administrator password table: creation, the hash, the earlier scramble, the row writer.
#include "database/Datenbank.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Datenbank;
using namespace ZELPWRT;

namespace {

// Works on a database without the ZELPWRT table; each test creates the table in the form it needs,
// or leaves it out to see the errors.
class ZelpwrtTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        // The module's values are shared by all tests, so they are reset before the lower round
        // count is set and once more in TearDown.
        ZELPWRT::Werte_zuruecksetzen();
        Hash_Runden = 1000;   // the stored count travels with the hash; tests need no slow one
        datenbank_oeffnen();
    }
    void TearDown() override
    {
        ZELPWRT::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    // Unlike a checking helper it just returns the result, so the caller has to assert it.
    static bool ausfuehren(const QString& sql)
    {
        QSqlQuery q(Verbindung());
        return q.exec(sql);
    }

    // The stored row: PWRTSL, PWRTTEXT, PWRTRUNDEN, PWRTSALZ, PWRTHASH.
    static QStringList zeile()
    {
        // A failed query or an empty table gives an empty list, so callers check for five entries
        // before they index. The second next() makes sure that the table never holds more than one
        // row.
        QSqlQuery q(Verbindung());
        if (!q.exec(QStringLiteral("SELECT PWRTSL, PWRTTEXT, PWRTRUNDEN, PWRTSALZ, PWRTHASH FROM ZELPWRT")) || !q.next()) return {};
        QStringList z;
        for (int i = 0; i < 5; ++i) z << q.value(i).toString();
        EXPECT_FALSE(q.next()) << "more than one row";
        return z;
    }
};

TEST_F(ZelpwrtTest, ErstellenUndSchreiben)
{
    Tabelle_erstellen();
    EXPECT_EQ(SQL_Text, QStringLiteral("CREATE TABLE ZELPWRT (PWRTSL INT NULL, PWRTTEXT CHAR(20) COLLATE RTRIM NULL, PWRTRUNDEN INT NULL, "
                                       "PWRTSALZ CHAR(32) COLLATE RTRIM NULL, PWRTHASH CHAR(64) COLLATE RTRIM NULL) "));
    EXPECT_EQ(Tabellen_Zaehler, 1);
    // A table without a row is a valid state, Keins, and not an error.
    EXPECT_EQ(Kennwort_Stand(), Stand::Keins);

    Satz_ZELPWRT s;
    s.PWRTSL = 1;
    // The apostrophe is doubled in the SQL but counts once for the padding: AB'C has 4 characters,
    // so 16 blanks fill it up to the 20 of the column.
    s.PWRTTEXT = QStringLiteral("AB'C");
    s.PWRTRUNDEN = 5;
    s.PWRTSALZ = QStringLiteral("00ff");
    s.PWRTHASH = QStringLiteral("abcd");
    ASSERT_TRUE(Satz_schreiben(s));
    EXPECT_EQ(SQL_Text, QStringLiteral("INSERT INTO ZELPWRT  (PWRTSL,PWRTTEXT,PWRTRUNDEN,PWRTSALZ,PWRTHASH) VALUES "
                                       "(1,'AB''C                ',5,'00ff','abcd')"));
    s.PWRTHASH = QStringLiteral("ef01");
    // The same PWRTSL is written again, so the writer changes the existing row instead of adding a
    // second one. The key then appears in the WHERE part and not among the values set.
    ASSERT_TRUE(Satz_schreiben(s));
    EXPECT_EQ(SQL_Text, QStringLiteral("UPDATE ZELPWRT SET PWRTTEXT ='AB''C                ', PWRTRUNDEN = 5, PWRTSALZ ='00ff', "
                                       "PWRTHASH ='ef01' WHERE PWRTSL = 1"));
    EXPECT_EQ(zeile().mid(2), QStringList({"5", "00ff", "ef01"}));

    Satz_ZELPWRT r;
    ASSERT_TRUE(Satz_suchen(r));
    // Satz_suchen returns true when the query ran; Daten_Ende tells whether a row was found, 0
    // meaning yes.
    EXPECT_EQ(Daten_Ende, 0);
    EXPECT_EQ(r.PWRTSL, 1);
    EXPECT_EQ(r.PWRTTEXT.getrimmt(), QStringLiteral("AB'C"));
    EXPECT_EQ(r.PWRTRUNDEN, 5);
    EXPECT_EQ(Kennwort_Stand(), Stand::Gesetzt);
}

TEST_F(ZelpwrtTest, KennwortAlsGesalzenerHash)
{
    Tabelle_erstellen();
    ASSERT_TRUE(Kennwort_setzen(QStringLiteral("Geheim 1")));
    const QStringList z = zeile();
    ASSERT_EQ(z.size(), 5);
    EXPECT_EQ(z[0], QStringLiteral("1"));
    // The text column, which held the password in the earlier form, stays blank; the salt and the
    // hash fill their columns of 32 and 64 characters.
    EXPECT_TRUE(z[1].trimmed().isEmpty());
    EXPECT_EQ(z[2], QStringLiteral("1000"));
    EXPECT_EQ(z[3].size(), 32);
    EXPECT_EQ(z[4].size(), 64);
    EXPECT_FALSE(z.join(QString()).contains(QStringLiteral("Geheim")));

    struct Fall {
        const char* eingabe;
        Pruefung erwartet;
    };
    // Upper and lower case count, and so does a trailing blank: the input must not be trimmed
    // before it is hashed, even though the columns ignore trailing blanks. Empty and blank inputs
    // are simply wrong.
    for (const Fall f : {Fall{"Geheim 1", Pruefung::Richtig}, Fall{"geheim 1", Pruefung::Falsch}, Fall{"Geheim 1 ", Pruefung::Falsch},
                         Fall{"", Pruefung::Falsch}, Fall{"   ", Pruefung::Falsch}}) {
        EXPECT_EQ(Kennwort_pruefen(QString::fromUtf8(f.eingabe)), f.erwartet) << f.eingabe;
    }

    // The same password again: a fresh salt, so another hash; the stored count is used.
    Hash_Runden = 2000;
    ASSERT_TRUE(Kennwort_setzen(QStringLiteral("Geheim 1")));
    const QStringList z2 = zeile();
    EXPECT_NE(z2[3], z[3]);
    EXPECT_NE(z2[4], z[4]);
    EXPECT_EQ(z2[2], QStringLiteral("2000"));
    // The row was stored with 2000 rounds. Were the check to use the current setting of 1000
    // instead of the stored count, the right password would be refused.
    Hash_Runden = 1000;
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("Geheim 1")), Pruefung::Richtig);
}

TEST_F(ZelpwrtTest, OhneKennwortOeffnetNichts)
{
    Tabelle_erstellen();
    // With no row there is nothing to compare with, and the answer is Falsch, not Fehler.
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("irgendwas")), Pruefung::Falsch);
    EXPECT_EQ(Kennwort_pruefen(QString()), Pruefung::Falsch);
    // A row without a password is no password either.
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ZELPWRT (PWRTSL, PWRTTEXT) VALUES (1, '')")));
    EXPECT_EQ(Kennwort_Stand(), Stand::Keins);
    // The stored text is empty and so is the input; the two must not be taken as a match.
    EXPECT_EQ(Kennwort_pruefen(QString()), Pruefung::Falsch);
}

TEST_F(ZelpwrtTest, FrueheresVerwuerfeltesKennwortGiltEinmalUndWirdGehasht)
{
    // Pins the result of the earlier scramble, because passwords already stored in that form can
    // be recognised only as long as it stays the same.
    EXPECT_EQ(Verwuerfeln(QStringLiteral("AZ ä")), QStringLiteral("587137FB"));
    // The table as the earlier program made it, with its scrambled password.
    ASSERT_TRUE(ausfuehren(QStringLiteral("CREATE TABLE ZELPWRT (PWRTSL INT NULL, PWRTTEXT CHAR(20) NULL)")));
    ASSERT_TRUE(ausfuehren(QStringLiteral("INSERT INTO ZELPWRT VALUES (1, '") + Verwuerfeln(QStringLiteral("alt-pw")) + QStringLiteral("')")));
    EXPECT_EQ(Kennwort_Stand(), Stand::Gesetzt);
    // The wrong password is tried first to show that a failed attempt leaves the scrambled one
    // valid.
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("falsch")), Pruefung::Falsch);
    // The first correct entry does more than check: it replaces the scrambled text with a salted
    // hash, which the row below shows.
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("alt-pw")), Pruefung::Richtig);

    // From now on only the hash is stored, in the columns the table gained.
    const QStringList z = zeile();
    ASSERT_EQ(z.size(), 5);
    EXPECT_TRUE(z[1].trimmed().isEmpty());
    EXPECT_EQ(z[4].size(), 64);
    // The old table had two columns, so the three for the hash are added, each with its own line
    // in the protocol.
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelle ZELPWRT Feld PWRTRUNDEN INT NULL einfügen",
                                        "+ Tabelle ZELPWRT Feld PWRTSALZ CHAR(32) COLLATE RTRIM NULL einfügen",
                                        "+ Tabelle ZELPWRT Feld PWRTHASH CHAR(64) COLLATE RTRIM NULL einfügen"}));
    // The scrambled text is gone by now, so this answer rests on the hash alone.
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("alt-pw")), Pruefung::Richtig);
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("falsch")), Pruefung::Falsch);
}

TEST_F(ZelpwrtTest, OhneTabelleMeldetDieAbfrageIhrenFehler)
{
    // A missing table gives Fehler, which keeps it apart from Keins, the state of a table without
    // a password.
    EXPECT_EQ(Kennwort_Stand(), Stand::Fehler);
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("x")), Pruefung::Fehler);
    // The error text is read after this call, which carries the error of the failed query into
    // DB_Fehlertext.
    Module1::DB_Fehler_melden(0);
    EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("no such table"))) << Module1::DB_Fehlertext.toStdString();

    // Setting a password does not create the missing table; it fails with the same error.
    EXPECT_FALSE(Kennwort_setzen(QStringLiteral("neu")));
    Module1::DB_Fehler_melden(0);
    EXPECT_TRUE(Module1::DB_Fehlertext.contains(QStringLiteral("no such table")));
}

TEST_F(ZelpwrtTest, ErstellenScheitertImProtokoll)
{
    Tabelle_erstellen();
    // The second call fails because the table exists. One error and one protocol line for two
    // calls show that the successful creation writes nothing to the protocol.
    Tabelle_erstellen();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(protokoll().size(), 1);
    EXPECT_TRUE(protokoll()[0].startsWith(QStringLiteral("- DBAction 1: Tabelle ZELPWRT erstellen Nummer: ")));
}

} // namespace
