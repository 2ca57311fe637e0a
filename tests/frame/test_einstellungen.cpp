/*
 * Checks how the settings file is created, completed, read and replaced. The file has twenty lines
 * without keys, so a value's position alone says which setting it is; index 0 holds DB_Name and
 * index 13 DB_Typ. INI_lesen moves the lines into shared Module1 variables and INI_schreiben
 * writes them back, while values from the command line serve only where the file gives none. Tests
 * therefore prepare the file or the variables first, then call one of the two and look at the
 * other side.
 */
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "support/Dateigrenze.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Module1;

class Einstellungen : public Umgebung {
protected:
    // The last line also ends in CR LF, so splitting a complete file yields 21 parts, the last of
    // them empty.
    QStringList zeilen() { return datei_lesen(INI_Pfad()).split(QStringLiteral("\r\n")); }
};

TEST_F(Einstellungen, FehlendeDateiWirdGemeldetUndMitKommandozeileAngelegt)
{
    // Must come before INI_lesen, which fills the new file with these values: DB goes to line
    // index 0, PWD to 3 and DBSQL to 13.
    Kommandozeile_lesen(QStringLiteral("DB=/d/V.db;PWD=geheim;DBSQL=3;"));
    INI_lesen();

    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, INI_Pfad() + QStringLiteral(" nicht gefunden !\n Datei wird angelegt !"));
    EXPECT_EQ(meldungen[0].stil, 64);

    const QStringList z = zeilen();
    ASSERT_EQ(z.size(), 21);   // twenty lines, each ended by CR LF
    EXPECT_TRUE(z[20].isEmpty());
    EXPECT_EQ(z[0], QStringLiteral("/d/V.db"));
    EXPECT_EQ(z[3], QStringLiteral("geheim"));
    // Settings of fixed width are written with their blanks, 15, 10 and 25 characters long, even
    // when they are empty.
    EXPECT_EQ(z[6], QString(15, QLatin1Char(' ')));
    EXPECT_EQ(z[8], QString(10, QLatin1Char(' ')));
    EXPECT_EQ(z[13], QStringLiteral("3"));
    EXPECT_EQ(z[15], QStringLiteral("Standard"));
    EXPECT_EQ(z[17], QString(25, QLatin1Char(' ')));
    for (int i : {12, 16, 18, 19}) EXPECT_EQ(z[i], QStringLiteral("0")) << i;

    // The password is in it: only its owner may read it.
    EXPECT_EQ(QFileInfo(INI_Pfad()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
}

TEST_F(Einstellungen, KurzeDateiBehaeltIhreWerteUndWirdErgaenzt)
{
    // Sixteen lines, four fewer than a complete file. Indexes 12 and 13 get digits because they
    // are read as numbers, the latter with blanks around it that must not matter.
    QStringList alt;
    for (int i = 1; i <= 16; ++i) alt << QStringLiteral("w%1").arg(i);
    alt[13] = QStringLiteral(" 2 ");
    alt[12] = QStringLiteral("4");
    ASSERT_TRUE(Ansi::zeilen_schreiben(INI_Pfad(), alt));
    Kommandozeile_lesen(QStringLiteral("DB=kommandozeile;"));

    INI_lesen();

    EXPECT_EQ(DB_Name, QStringLiteral("w1"));   // the file wins over the command line
    EXPECT_EQ(DB_Typ, 2);
    EXPECT_EQ(GIS_System, 4);
    EXPECT_EQ(Thema_Name, QStringLiteral("w16"));
    EXPECT_EQ(meldungen.size(), 1u);
    const QStringList z = zeilen();
    ASSERT_EQ(z.size(), 21);
    EXPECT_EQ(z[0], QStringLiteral("w1"));
    // The four absent lines are added with their defaults, while the sixteen given ones keep their
    // place.
    EXPECT_EQ(z[16], QStringLiteral("0"));
    EXPECT_EQ(z[17], QString(25, QLatin1Char(' ')));
    EXPECT_EQ(z[18], QStringLiteral("0"));
    EXPECT_EQ(z[19], QStringLiteral("0"));
}

TEST_F(Einstellungen, FesteBreitenUndGanzeZeilen)
{
    // All twenty lines exist, though most are empty. That is enough for the file to count as
    // complete, so no message is expected.
    QStringList z;
    for (int i = 1; i <= 20; ++i) z << QString();
    z[0] = QStringLiteral("  Name mit Blanks  ");
    z[6] = QStringLiteral(" AZ, mit Komma");
    z[7] = QStringLiteral("00000000000000000000");   // longer than 15: cut
    z[8] = QStringLiteral("000000");
    z[13] = QStringLiteral("1");
    z[17] = QStringLiteral("Sachbearbeiterin mit sehr langem Namen");
    ASSERT_TRUE(Ansi::zeilen_schreiben(INI_Pfad(), z));

    INI_lesen();

    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(DB_Name, QStringLiteral("Name mit Blanks"));
    // The leading blank belongs to the prefix and stays, and one blank fills the 14 characters up
    // to 15. DB_Name above is trimmed at both ends instead.
    EXPECT_EQ(AZ_Praefix.text(), QStringLiteral(" AZ, mit Komma "));
    EXPECT_EQ(Format_AZ.text(), QString(15, QLatin1Char('0')));
    EXPECT_EQ(Format_Nr.text(), QStringLiteral("000000    "));
    // Cut after 25 characters, which here falls exactly at the end of a word.
    EXPECT_EQ(SB_Vorgabe.text(), QStringLiteral("Sachbearbeiterin mit sehr"));
    EXPECT_EQ(DB_Typ, 1);
}

TEST_F(Einstellungen, SchreibenUndLesenGebenDieWerteZurueck)
{
    DB_Name = QStringLiteral("Prüfdatenbank");
    Pfad_Office = QStringLiteral("/opt/office/");
    // Contains "=" and ";", which separate entries on the command line; in the file a line is
    // taken whole, so they survive.
    Standard_URL = QStringLiteral("https://example.org/?a=1;b=2");
    Format_Nr = QStringLiteral("000000");
    Thema_Name = QStringLiteral("Blau");
    Auto_Texteingabe = 1;
    Bezugssystem = 1;
    WVL_Datum_aktualisieren = 1;
    ASSERT_TRUE(INI_schreiben());
    // The name contains an umlaut, which would take two bytes in UTF-8 and make the file longer
    // than its text.
    EXPECT_EQ(QFile(INI_Pfad()).size(), datei_lesen(INI_Pfad()).size());   // one byte per character: Windows-1252

    // Without the reset the checks below would also pass on values still in memory, even if
    // nothing had been read.
    Werte_zuruecksetzen();
    Pfade_festlegen();
    INI_lesen();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(DB_Name, QStringLiteral("Prüfdatenbank"));
    EXPECT_EQ(Pfad_Office, QStringLiteral("/opt/office/"));
    EXPECT_EQ(Standard_URL, QStringLiteral("https://example.org/?a=1;b=2"));
    EXPECT_EQ(Format_Nr.text(), QStringLiteral("000000    "));
    EXPECT_EQ(Thema_Name, QStringLiteral("Blau"));
    EXPECT_EQ(Auto_Texteingabe, 1);
    EXPECT_EQ(Bezugssystem, 1);
    EXPECT_EQ(WVL_Datum_aktualisieren, 1);
}

// A full disk while the settings are written (the file size limit stands for it): the previous
// file stays whole, no temporary file is left, and the message names the reason.
TEST_F(Einstellungen, VolleFestplatteLaesstDieVorigeDateiGanz)
{
    DB_Name = QStringLiteral("/d/Alt.db");
    ASSERT_TRUE(INI_schreiben());
    QFile f(INI_Pfad());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray vorher = f.readAll();
    f.close();
    // The old file must be larger than the limit of 100 bytes set below, so that a new one of
    // similar size cannot be written in full.
    ASSERT_GT(vorher.size(), 100);

    DB_Name = QStringLiteral("/d/") + QString(300, QLatin1Char('n')) + QStringLiteral(".db");
    // Starts as true, so the false expected later can only come from INI_schreiben.
    bool ok = true;
    {
        // The inner block confines the limit to the one write under test; the checks after it read
        // files and need no limit.
        Dateigrenze grenze(100);
        ASSERT_TRUE(grenze.gesetzt());
        ok = INI_schreiben();
    }

    EXPECT_FALSE(ok);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vorher);
    // The pattern also matches names that continue after "ZEL.ini", so a temporary file left
    // beside it would show up in the list.
    EXPECT_EQ(QDir(QFileInfo(INI_Pfad()).absolutePath()).entryList({QStringLiteral("ZEL.ini*")}, QDir::Files), QStringList{QStringLiteral("ZEL.ini")});
    ASSERT_FALSE(meldungen.empty());
    const QString text = meldungen.back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Die Einstellungen konnten nicht in ") + INI_Pfad() + QStringLiteral(" gespeichert werden !\n")));
    // Everything after the first line break is the reason. It must be neither blank nor Qt's
    // general "Unknown error", which would tell the user nothing.
    const QString grund = text.section(QLatin1Char('\n'), 1);
    EXPECT_FALSE(grund.trimmed().isEmpty());
    EXPECT_NE(grund, QStringLiteral("Unknown error"));
}

// The user's own copies beside the settings and the protocol, named as they like, survive the
// program's writes; only a leftover with the program's own mark goes (as a killed write leaves it).
TEST_F(Einstellungen, EigeneDateienNebenEinstellungenUndProtokollBleiben)
{
    // A short write counts as a failure too. The file is closed when f goes out of scope, so its
    // content is on disk before the program's functions run.
    auto schreiben = [](const QString& pfad, const QByteArray& inhalt) {
        QFile f(pfad);
        return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
    };
    DB_Name = QStringLiteral("/d/V.db");
    ASSERT_TRUE(INI_schreiben());
    const QString ini = INI_Pfad();
    const QByteArray ganz = datei_lesen(ini).toLatin1();
    const QByteArray protokoll_alt = "altes Protokoll\r\n";
    ASSERT_TRUE(schreiben(Pfad_Protokoll, protokoll_alt));
    struct Datei {
        QString pfad;
        QByteArray inhalt;
    };
    // The ending "2024ab" has six characters, just like the random part of the leftovers below. A
    // clean-up that went by length alone, without the program's mark, would delete it.
    const std::vector<Datei> eigene = {{ini + QStringLiteral(".backup"), ganz},
                                       {ini + QStringLiteral(".2024ab"), "2024\r\n"},
                                       {Pfad_Protokoll + QStringLiteral(".archiv"), protokoll_alt}};
    for (const Datei& d : eigene) ASSERT_TRUE(schreiben(d.pfad, d.inhalt)) << d.pfad.toStdString();
    // One leftover beside each file: rewriting the settings must remove the first, starting a new
    // protocol the second.
    const QStringList reste = {ini + QStringLiteral(".~veltrana-Ab12Cd"), Pfad_Protokoll + QStringLiteral(".~veltrana-zz9900")};
    for (const QString& r : reste) ASSERT_TRUE(schreiben(r, "halb"));

    // ZEL.ini shortened to 16 lines; the start reads it, says so, and writes it whole again.
    QStringList kurz = datei_lesen(ini).split(QStringLiteral("\r\n")).mid(0, 16);
    ASSERT_TRUE(Ansi::zeilen_schreiben(ini, kurz));
    INI_lesen();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(zeilen().size(), 21);
    EXPECT_EQ(zeilen()[0], QStringLiteral("/d/V.db"));
    // A new protocol.
    Protokoll_schreiben(1, QStringLiteral("Neues Protokoll"));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("Neues Protokoll")));

    // Compares the content as well as the existence, since a copy that was overwritten would still
    // be there.
    for (const Datei& d : eigene) {
        QFile f(d.pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << d.pfad.toStdString();
        EXPECT_EQ(f.readAll(), d.inhalt) << d.pfad.toStdString();
    }
    for (const QString& r : reste) EXPECT_FALSE(QFile::exists(r)) << r.toStdString();
}
