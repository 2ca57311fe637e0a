// The main window's help and protocol as a clerk reaches them: F1 on the main window opens the
// overview, which links every help page, while a window of the workspace keeps its own page;
// the protocol opens in the office word processor, or, with no office folder set, with the
// desktop's application for text files.
#include "support/Tastatur.h"
#include "app/ZEL.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "platform/Hilfefenster.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

namespace {

class HauptfensterHilfe : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        z = std::make_unique<ZEL>(QStringLiteral("DBSQL=3;DB=") + ordner() + QStringLiteral("/Register.db;"));
        z->starten();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !z->Start_offen(); }, 5000));
        z->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(z.get()));
        meldungen.clear();
    }
    void TearDown() override
    {
        if (Hilfefenster* h = Hilfefenster::instanz()) delete h;
        z.reset();
        QApplication::processEvents();
        Umgebung::TearDown();
    }
    static void f1() { ASSERT_TRUE(Tastatur::Taste(Qt::Key_F1)); }
    static QString hilfe()
    {
        Hilfefenster* h = Hilfefenster::instanz();
        return h && h->isVisible() ? h->inhalt() : QString();
    }

    std::unique_ptr<ZEL> z;
};

TEST_F(HauptfensterHilfe, F1ImHauptfensterZeigtDieUebersichtDieJedeSeiteVerlinkt)
{
    f1();
    EXPECT_TRUE(hilfe().startsWith(QStringLiteral("Veltrana – Übersicht"))) << hilfe().left(80).toStdString();

    // Every page of the help is linked from the overview, and every link names a page.
    QFile eins(Hilfefenster::seite(1));
    ASSERT_TRUE(eins.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(eins.readAll());
    QStringList verlinkt;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"(\\d+)\\.html\"")).globalMatch(text)) verlinkt << m.captured(1);
    const QStringList seiten = QDir(QStringLiteral(":/resources/help")).entryList({QStringLiteral("*.html")});
    ASSERT_GT(seiten.size(), 5);
    for (const QString& s : seiten) EXPECT_TRUE(verlinkt.contains(QFileInfo(s).baseName())) << s.toStdString();
    for (const QString& n : verlinkt) EXPECT_TRUE(QFile::exists(Hilfefenster::seite(n.toInt()))) << n.toStdString();

    // A window of the workspace keeps its own page.
    delete Hilfefenster::instanz();
    z->Menue11_Click(0);
    ASSERT_NE(Vorgaenge::Instanz(), nullptr);
    QApplication::processEvents();
    f1();
    EXPECT_TRUE(hilfe().startsWith(QStringLiteral("Vorgangsfenster"))) << hilfe().left(80).toStdString();
}

TEST_F(HauptfensterHilfe, ProtokollOhneOfficeOrdnerImProgrammDesDesktops)
{
    Module1::Pfad_Office.clear();
    start_gelingt = true;
    z->Menue13_Click(1);
    EXPECT_TRUE(gestartet.isEmpty());
    EXPECT_EQ(urls, QStringList{QUrl::fromLocalFile(Module1::Pfad_Protokoll).toString()});
    EXPECT_TRUE(meldungen.empty());

    // When the desktop cannot open it either, the clerk is told.
    start_gelingt = false;
    z->Menue13_Click(1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein Texteditor gefunden !"));
    EXPECT_EQ(meldungen[0].titel, z->windowTitle());
}

} // namespace
