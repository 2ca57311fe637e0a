// ZEL.ini keeps every value on its line and every character of it, and a file that cannot be
// written is reported.
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>

using namespace Module1;

namespace {

class EinstellungenZeichen : public Umgebung {
protected:
    static QByteArray bytes()
    {
        QFile f(INI_Pfad());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The values as the next start reads them.
    void neu_lesen()
    {
        Werte_zuruecksetzen();
        Pfade_festlegen();
        meldungen.clear();
        INI_lesen();
    }
};

TEST_F(EinstellungenZeichen, PfadAusserhalbWindows1252KommtZurueck)
{
    DB_Name = QStringLiteral("/home/łukasz/Veltrana/ZEL.db");
    DB_Passwort = QStringLiteral("Paß€");
    DB_Typ = 3;
    ASSERT_TRUE(INI_schreiben());
    EXPECT_TRUE(bytes().startsWith("\xEF\xBB\xBF"));

    neu_lesen();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(DB_Name, QStringLiteral("/home/łukasz/Veltrana/ZEL.db"));
    EXPECT_EQ(DB_Passwort, QStringLiteral("Paß€"));
    EXPECT_EQ(DB_Typ, 3);

    // Back to values that fit: the file is the code page again, byte for byte.
    DB_Name = QStringLiteral("C:\\Daten\\Größe.db");
    ASSERT_TRUE(INI_schreiben());
    EXPECT_FALSE(bytes().startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes().startsWith("C:\\Daten\\Gr\xf6\xdf" "e.db\r\n"));
}

TEST_F(EinstellungenZeichen, ZeilenumbruchUndNulVerschiebenKeineZeile)
{
    Kommandozeile_lesen(QStringLiteral("DB=/d/a\r\nb.db;UID=ich\n;PWD=ge\rheim;DSN=q\x00r;"));
    DB_Typ = 3;
    AZ_Praefix = QStringLiteral(" A\nZ");
    Thema_Name = QStringLiteral("Blau");
    ASSERT_TRUE(INI_schreiben());

    neu_lesen();
    EXPECT_TRUE(meldungen.empty());   // twenty lines, no more, no fewer
    EXPECT_EQ(DB_Name, QStringLiteral("/d/a  b.db"));
    EXPECT_EQ(DB_Benutzer, QStringLiteral("ich"));
    EXPECT_EQ(DB_Passwort, QStringLiteral("ge heim"));
    EXPECT_EQ(AZ_Praefix.text(), QStringLiteral(" A Z") + QString(11, QLatin1Char(' ')));
    EXPECT_EQ(DB_Typ, 3);
    EXPECT_EQ(Thema_Name, QStringLiteral("Blau"));
    EXPECT_EQ(bytes().count("\r\n"), 20);
    EXPECT_FALSE(bytes().contains('\0'));
}

TEST_F(EinstellungenZeichen, NichtSchreibbareDateiWirdGemeldet)
{
    // A folder where the file should be cannot be written, not even by the administrator.
    ASSERT_TRUE(QDir().mkpath(INI_Pfad()));
    DB_Name = QStringLiteral("/d/V.db");
    EXPECT_FALSE(INI_schreiben());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Die Einstellungen konnten nicht in ") + INI_Pfad()
                                             + QStringLiteral(" gespeichert werden !")))
        << meldungen[0].text.toStdString();
    EXPECT_GT(meldungen[0].text.size(), (QStringLiteral("Die Einstellungen konnten nicht in ") + INI_Pfad() + QStringLiteral(" gespeichert werden !\n")).size());
    EXPECT_EQ(meldungen[0].stil, 16);
    EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral("gespeichert werden !")));
}

} // namespace
