/*
 * Feeds command lines made of KEY=value; pairs to Kommandozeile_lesen and compares the settings it
 * leaves in Module1's global variables. The two table tests reset those globals before each row,
 * so a key that is missing, unfinished or refused shows up as the value the reset gives. The input
 * line is printed with a failure to name the row.
 */
#include "frame/Module1.h"
#include "support/Umgebung.h"

using namespace Module1;

class Kommandozeile : public Umgebung {};

TEST_F(Kommandozeile, SchluesselUndWerte)
{
    struct Fall {
        const char* zeile;
        const char* db_name;
        const char* benutzer;
        int db_typ;
    };
    // A refused value does not end the reading: after DBSQL=zwei, DB=y is still taken.
    const Fall faelle[] = {
        {"DBSQL=3;DB=/daten/Veltrana.db;", "/daten/Veltrana.db", "", 3},
        {"db=klein;uid=hans;dbsql=1;", "klein", "hans", 1},              // case does not matter
        {"DB=erst;DB=zweit;", "erst", "", 0},                              // first occurrence counts
        {"UID= hans meier ;DB=x;", "x", " hans meier ", 0},               // blanks stay in the value
        {"/irgendwas DB=;UID=a;", "", "a", 0},                             // empty value
        {"DB=ohne Ende", "", "", 0},                                       // no ";": not given
        {"DBSQL=zwei;DB=y;", "y", "", 0},                                  // not a number: not taken
        {"", "", "", 0},
    };
    for (const Fall& f : faelle) {
        // Without this a row would see its predecessor's values: "DB=ohne Ende" expects no user,
        // but the row before it set UID to a.
        Werte_zuruecksetzen();
        Kommandozeile_lesen(QString::fromUtf8(f.zeile));
        EXPECT_EQ(DB_Name, QString::fromUtf8(f.db_name)) << f.zeile;
        EXPECT_EQ(DB_Benutzer, QString::fromUtf8(f.benutzer)) << f.zeile;
        EXPECT_EQ(DB_Typ, f.db_typ) << f.zeile;
    }
}

TEST_F(Kommandozeile, AlleAchtSchluessel)
{
    Kommandozeile_lesen(QStringLiteral("TS=True;LW=D;DB=n;SERV=s;UID=u;PWD=p;DSN=d;DBSQL=2;"));
    EXPECT_TRUE(Trusted_Modus);
    EXPECT_EQ(Laufwerk.text(), QStringLiteral("D:\\"));
    EXPECT_EQ(DB_Name, QStringLiteral("n"));
    EXPECT_EQ(DB_Server, QStringLiteral("s"));
    EXPECT_EQ(DB_Benutzer, QStringLiteral("u"));
    EXPECT_EQ(DB_Passwort, QStringLiteral("p"));
    EXPECT_EQ(DB_DSN, QStringLiteral("d"));
    EXPECT_EQ(DB_Typ, 2);
}

TEST_F(Kommandozeile, LaufwerkUndWahrheitswert)
{
    struct Fall {
        const char* zeile;
        const char* laufwerk;
        bool trusted;
    };
    const Fall faelle[] = {
        {"LW=E;", "E:\\", false},
        {"lw=DE;", "DE:", false},        // kept in three characters
        {"TS=1;", "C:\\", true},
        {"TS=0;", "C:\\", false},
        {"TS=false;", "C:\\", false},
        {"TS=vielleicht;", "C:\\", false}, // not a truth value: left as it was
    };
    for (const Fall& f : faelle) {
        Werte_zuruecksetzen();
        Kommandozeile_lesen(QString::fromUtf8(f.zeile));
        EXPECT_EQ(Laufwerk.text(), QString::fromUtf8(f.laufwerk)) << f.zeile;
        EXPECT_EQ(Trusted_Modus, f.trusted) << f.zeile;
    }
}
