// The about box: what it shows, the system-information button and the mail links.
#include "database/ServerOptionen.h"
#include "frame/Module1.h"
#include "app/frmAbout.h"
#include "platform/Plattform.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

class AboutTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        pfad_alt = qgetenv("PATH");
    }
    void TearDown() override
    {
        frmAbout::Entladen();
        qputenv("PATH", pfad_alt);
        Umgebung::TearDown();
    }

    frmAbout* oeffnen()
    {
        frmAbout* f = frmAbout::Instanz();
        f->show();
        return f;
    }

    // A GIF of one pixel, enough for the animation control.
    void sign_gif_anlegen() const
    {
        QDir().mkpath(Module1::Pfad_Daten + QStringLiteral("/Themen"));
        QFile f(Module1::Pfad_Daten + QStringLiteral("/Themen/sign.gif"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromHex("47494638396101000100800000000000ffffff21f90401000000002c00000000010001000002024401003b"));
    }

    QByteArray pfad_alt;
};

TEST_F(AboutTest, ShowsTitleVersionThemeUserAndWriteAccess)
{
    struct Fall {
        bool ts;
        int16_t nur_lesen;
        const char* thema;
    };
    for (const Fall fall : {Fall{false, 0, "Standard"}, Fall{true, 1, "Wasser"}}) {
        Module1::Trusted_Modus = fall.ts;
        Module1::Nur_Lesen = fall.nur_lesen;
        Module1::Thema_Name = QString::fromLatin1(fall.thema);
        frmAbout* f = oeffnen();
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Info zu Veltrana"));
        EXPECT_EQ(f->lblTitle()->text(), QStringLiteral("Veltrana Auswertungen "));
        EXPECT_EQ(f->lblDescription()->text(), QStringLiteral("Verwaltung und Überprüfung von Veltrana "));
        const QString version = QStringLiteral("Version %1.%2.%3").arg(VELTRANA_VERSION_MAJOR).arg(VELTRANA_VERSION_MINOR).arg(VELTRANA_VERSION_PATCH);
        EXPECT_EQ(f->lblVersion()->text(), fall.ts ? version + QStringLiteral(" TS") : version);
        EXPECT_EQ(f->cmdSysInfo()->isVisible(), !fall.ts);
        EXPECT_EQ(f->ThemaLabel()->text(), QStringLiteral("Thema: ") + QString::fromLatin1(fall.thema));
        EXPECT_EQ(f->Label3(1)->text(), fall.nur_lesen ? QStringLiteral("keine Schreibrechte !") : QStringLiteral("Schreibrechte vorhanden !"));
        const QString benutzer = ServerOptionen::Benutzer_lesen();
        EXPECT_EQ(f->Label3(0)->text(), benutzer.trimmed().isEmpty() ? QString() : QStringLiteral("User: ") + benutzer);
        frmAbout::Entladen();
    }
}

TEST_F(AboutTest, AnimationOnlyUnderStandardThemeAndWhenTheFileExists)
{
    struct Fall {
        const char* thema;
        bool datei;
        bool sichtbar;
    };
    for (const Fall fall : {Fall{"Standard", true, true}, Fall{"Standard", false, false}, Fall{"standard", true, false},
                            Fall{"Wasser", true, false}}) {
        QFile::remove(Module1::Pfad_Daten + QStringLiteral("/Themen/sign.gif"));
        if (fall.datei) sign_gif_anlegen();
        Module1::Thema_Name = QString::fromLatin1(fall.thema);
        frmAbout* f = oeffnen();
        EXPECT_EQ(f->Gif89a1()->isVisible(), fall.sichtbar) << fall.thema << fall.datei;
        frmAbout::Entladen();
    }
}

TEST_F(AboutTest, SysInfoStartsAProgramFoundOnThePathOrSaysItIsNotAvailable)
{
    QTemporaryDir bin;
    QStringList gestartet;
    qint64 antwort = 4711;
    Plattform::Starter_setzen([&](const QString& p, const QStringList&) -> qint64 {
        gestartet << p;
        return antwort;
    });

    qputenv("PATH", QFile::encodeName(bin.path()));
    frmAbout* f = oeffnen();
    QTest::mouseClick(f->cmdSysInfo(), Qt::LeftButton);
    EXPECT_TRUE(gestartet.isEmpty());
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
    EXPECT_EQ(meldungen[0].stil, 64);
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Info zu Veltrana"));

    const QString programm = bin.filePath(QStringLiteral("hardinfo"));
    QFile p(programm);
    ASSERT_TRUE(p.open(QIODevice::WriteOnly));
    p.write("#!/bin/sh\n");
    p.close();
    p.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    meldungen.clear();
    QTest::mouseClick(f->cmdSysInfo(), Qt::LeftButton);
    EXPECT_EQ(gestartet, QStringList{programm});
    EXPECT_TRUE(meldungen.empty());

    antwort = 0;   // found but could not be started
    QTest::mouseClick(f->cmdSysInfo(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Systeminformationen sind momentan nicht verfügbar"));
}

TEST_F(AboutTest, ClicksOnTheContactLinesOpenAMail)
{
    QStringList urls;
    Plattform::UrlOeffner_setzen([&](const QString& u) {
        urls << u;
        return true;
    });
    frmAbout* f = oeffnen();
    QTest::mouseClick(f->Label2(), Qt::LeftButton);
    QTest::mouseClick(f->lblDisclaimer(), Qt::LeftButton);
    ASSERT_EQ(urls.size(), 2);
    EXPECT_TRUE(urls[0].startsWith(QStringLiteral("mailto:support@veltrana.de?subject=Verfahren Veltrana&body="))) << urls[0].toStdString();
    EXPECT_TRUE(urls[1].startsWith(QStringLiteral("mailto:support@veltrana.de?subject=Verfahren Veltrana &body="))) << urls[1].toStdString();
    EXPECT_EQ(f->Label2()->toolTip(), QStringLiteral("Click = E-Mail senden"));
    EXPECT_EQ(f->Label2()->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(AboutTest, OkAndEscClose)
{
    frmAbout* f = oeffnen();
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    frmAbout* g = oeffnen();
    QTest::keyClick(g, Qt::Key_Escape);
    EXPECT_FALSE(g->isVisible());
}

} // namespace
