/*
 * Checks the small services around the main window: starting programs, mail links, the file check,
 * opening a spreadsheet and the help window. Each test calls the Module1 function and compares its
 * result with the lists the fixture offers for starts, addresses, messages and protocol lines.
 * Settings such as Hilfe_Kontext are shared variables and must be set before the call that reads
 * them.
 */
#include "frame/Module1.h"
#include "platform/Hilfefenster.h"
#include "platform/Plattform.h"
#include "support/Umgebung.h"

#include <QFile>

using namespace Module1;

class Dienste : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        // Set after the base class's SetUp, so that starts succeed unless a test turns this off.
        start_gelingt = true;
    }
};

TEST_F(Dienste, ProgrammStartMitDateiAlsEinemArgument)
{
    // The blank in the path must not split it: the file arrives as exactly one argument.
    EXPECT_TRUE(Programm_starten(QStringLiteral("/opt/office/soffice"), QStringLiteral("/home/a b/ZEL-Protokoll.txt")));
    EXPECT_EQ(gestartet, QStringList{QStringLiteral("/opt/office/soffice")});
    EXPECT_EQ(start_argumente, QStringList{QStringLiteral("/home/a b/ZEL-Protokoll.txt")});
    EXPECT_EQ(Programm_Task, 4711);

    start_gelingt = false;
    EXPECT_FALSE(Programm_starten(QStringLiteral("/gibt/es/nicht"), QStringLiteral("x")));
    // A failed start is told only by the return value; showing a message is left to the caller.
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Dienste, MailLink)
{
    // Empty parts are left out, and the first part present takes the "?": without a subject the
    // body follows it directly instead of "&".
    EMail_senden(nullptr, QStringLiteral("amt@example.org"), QStringLiteral("Prüfung"), QStringLiteral("Text"));
    EMail_senden(nullptr, QStringLiteral("amt@example.org"), QString(), QStringLiteral("nur Text"));
    EMail_senden(nullptr, QStringLiteral("amt@example.org"), QString(), QString());
    EXPECT_EQ(urls, (QStringList{QStringLiteral("mailto:amt@example.org?subject=Prüfung&body=Text"),
                                 QStringLiteral("mailto:amt@example.org?body=nur Text"), QStringLiteral("mailto:amt@example.org")}));
}

TEST_F(Dienste, DateiVorhandenProtokolliertFehlendeDatei)
{
    const QString da = ordner() + QStringLiteral("/da.txt");
    QFile f(da);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(Datei_vorhanden(da));
    // A file that is found leaves no line in the protocol; only the missing one below does.
    EXPECT_TRUE(protokoll().isEmpty());
    const QString fehlt = ordner() + QStringLiteral("/ExportStrassen.txt");
    EXPECT_FALSE(Datei_vorhanden(fehlt));
    EXPECT_EQ(protokoll(), QStringList{fehlt + QStringLiteral(" nicht vorhanden ! ")});
}

TEST_F(Dienste, ExcelOeffnenHaengtEndungAn)
{
    // The name is passed by reference and comes back with the ending added.
    QString name = ordner() + QStringLiteral("/Liste");
    EXPECT_TRUE(Excel_oeffnen(name));
    EXPECT_EQ(name, ordner() + QStringLiteral("/Liste.xlsx"));
    ASSERT_EQ(urls.size(), 1);
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("/Liste.xlsx")));
}

TEST_F(Dienste, HilfeZeigtJedeVerwendeteThemennummer)
{
    for (int thema : {1, 5, 13, 15, 16, 18, 19, 21, 22, 23, 24}) {
        Hilfe_Kontext = thema;
        Hilfe_anzeigen(fenster.get());
        ASSERT_NE(Hilfefenster::instanz(), nullptr) << thema;
        EXPECT_TRUE(Hilfefenster::instanz()->isVisible()) << thema;
        // A minimum length, so that a topic with an empty page does not pass.
        EXPECT_GT(Hilfefenster::instanz()->inhalt().size(), 80) << thema;
    }
    // An unknown topic shows nothing and keeps the window as it was.
    const QString vorher = Hilfefenster::instanz()->inhalt();
    Hilfe_Kontext = 999;
    Hilfe_anzeigen(fenster.get());
    EXPECT_EQ(Hilfefenster::instanz()->inhalt(), vorher);
    EXPECT_TRUE(meldungen.empty());
    Hilfefenster::instanz()->close();
}
