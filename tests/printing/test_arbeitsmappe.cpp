// The workbooks of the report window and the follow-up list, as a clerk writes them with their
// "Excel" buttons: a cell over the spreadsheet's limit is cut and named, and a workbook that
// cannot be written is reported with its file and the reason.
#include "follow_up/WVL_Test.h"
#include "support/Umgebung.h"
#include "printing/Datei_Hilfen.h"
#include "printing/Mappe_Hilfen.h"

#include "follow_up/Wiedervorlage.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "printing/Arbeitsmappe.h"
#include "printing/Druckfenster.h"

#include <optional>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstring>

namespace {

class Bericht_Arbeitsmappe_Test : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        // The spreadsheet program is installed, so the button is there.
        QDir().mkpath(ordner() + QStringLiteral("/office"));
        // The trailing slash is needed: the program's name is appended to this path as it stands.
        Module1::Pfad_Office = ordner() + QStringLiteral("/office/");
        QFile programm(Module1::Pfad_Office + Plattform::Tabellenkalkulation_Programmname());
        // Opening for writing creates the file; an empty one is enough here.
        ASSERT_TRUE(programm.open(QIODevice::WriteOnly));
        Module1::Pfad_Auswertungen = ordner() + QStringLiteral("/Auswertungen");
        start_gelingt = true;
    }
    void TearDown() override
    {
        Druckfenster::Entladen();
        // Carries out pending deleteLater calls now, while the environment the window was built in
        // still stands; the base class takes it down next.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Umgebung::TearDown();
    }

    // A record list as the statistics write it: a name and a remark column, two rows.
    Druckfenster* liste(const QString& bemerkung)
    {
        Druckfenster* f = Druckfenster::Instanz();
        f->Drucken_UeberSchrift(nullptr, QStringLiteral(" Anlagen "));
        f->Drucken_Beschriftung(1, QStringLiteral("Name"), 20);
        f->Drucken_Beschriftung(2, QStringLiteral("Bemerkung"), 40);
        // The captions take row 1 of the workbook, Alpha row 2 and Beta row 3, so the remark under
        // test lands in cell B3. The row counter moves on only after both columns of a row are
        // written.
        for (const QString& name : {QStringLiteral("Alpha"), QStringLiteral("Beta")}) {
            f->Drucken_Inhalt(1, 1, name);
            f->Drucken_Inhalt(2, 1, name == QLatin1String("Beta") ? bemerkung : QStringLiteral("kurz"));
            ++Module1::Ausgabe_Zeile;
        }
        f->Form_Optionen();
        f->show();
        return f;
    }
    // Built from the reports path on every call, so it is valid only after SetUp has set that
    // path.
    QString datei() const { return Module1::Pfad_Auswertungen + QStringLiteral("/Excel/WVL.xlsx"); }
};

TEST_F(Bericht_Arbeitsmappe_Test, ACellOverTheLimitIsCutTheWorkbookWrittenAndTheCutNamed)
{
    // 40,000 characters in two letters: a cut at 32,767 keeps all 20,000 a and the first 12,767 b,
    // so the comparison with the text read back shows a cut at the wrong place or from the wrong
    // end.
    const QString lang = QString(20000, QLatin1Char('a')) + QString(20000, QLatin1Char('b'));
    Druckfenster* f = liste(lang);
    ASSERT_TRUE(f->Command1(3)->isEnabled());
    QTest::mouseClick(f->Command1(3), Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(datei()));
    // Must stop the test on failure, since the next check reads the first message.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Arbeitsmappe ") + QDir::toNativeSeparators(datei())
                                     + QStringLiteral(" wurde geschrieben. Zellen mit mehr als 32.767 Zeichen wurden auf 32.767 Zeichen gekürzt: B3"));
    const Mappe m(datei());
    EXPECT_EQ(m.text(QStringLiteral("B3")), lang.left(Arbeitsmappe::Max_Zeichen));
    EXPECT_EQ(m.text(QStringLiteral("B2")), QStringLiteral("kurz"));
    EXPECT_EQ(m.text(QStringLiteral("A3")), QStringLiteral("Beta"));
    EXPECT_EQ(urls.size(), 1);

    // Exactly at the limit nothing is cut, and nothing is said.
    meldungen.clear();
    // The first window has to be gone before the list is filled again, because the second remark
    // is expected in B3 as well and not in rows below the first list.
    Druckfenster::Entladen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An ä takes two bytes in UTF-8, so this text is 65,534 bytes long. It passes uncut only if
    // the limit is counted in characters.
    f = liste(QString(Arbeitsmappe::Max_Zeichen, QChar(u'ä')));
    QTest::mouseClick(f->Command1(3), Qt::LeftButton);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Mappe(datei()).text(QStringLiteral("B3")).size(), Arbeitsmappe::Max_Zeichen);
}

TEST_F(Bericht_Arbeitsmappe_Test, AFailedWorkbookNamesTheFileAndTheReason)
{
    // One window serves both cases, so the second click also shows that the button still works
    // after a failed export.
    Druckfenster* f = liste(QStringLiteral("kurz"));
    const QString ziel = QDir::toNativeSeparators(datei());
    // Each case has a name, a preparation and the reason expected in the message. The first puts a
    // folder where the workbook should go. The second prepares nothing here, as its size limit may
    // hold only during the click. Its reason comes from strerror because the wording depends on
    // the system.
    const struct {
        const char* fall;
        std::function<void()> vorbereiten;
        QString grund;
    } faelle[] = {
        {"Ordner im Weg", [this] { QDir().mkpath(datei()); }, QStringLiteral("Der Pfad ist ein Ordner")},
        {"voll", [] {}, QString::fromLocal8Bit(std::strerror(EFBIG))},
    };
    for (const auto& fall : faelle) {
        // Clears away the folder the previous case left in the way; otherwise the second case
        // would fail for the first one's reason.
        QDir(Module1::Pfad_Auswertungen).removeRecursively();
        fall.vorbereiten();
        meldungen.clear();
        {
            // The limit applies to every file the process writes, so it lives only in this block
            // and is gone before the checks below. The case without a limit leaves the optional
            // empty.
            std::optional<Dateigrenze> grenze;
            if (QLatin1String(fall.fall) == QLatin1String("voll")) {
                // 2,048 bytes are too few for the workbook, so writing breaks off partway instead
                // of failing when the file is opened.
                grenze.emplace(2048);
                ASSERT_TRUE(grenze->gesetzt());
            }
            QTest::mouseClick(f->Command1(3), Qt::LeftButton);
        }
        ASSERT_EQ(meldungen.size(), 1u) << fall.fall;
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Excel Export fehlgeschlagen !\rDie Datei ") + ziel + QStringLiteral(" kann nicht geschrieben werden: ")
                                         + fall.grund)
            << fall.fall;
        EXPECT_EQ(meldungen[0].stil, 64);
        // The list is not emptied between the cases, so a workbook opened in either of them would
        // show up here.
        EXPECT_TRUE(urls.isEmpty()) << fall.fall;
        // No temporary file is left behind.
        EXPECT_TRUE(QDir(Module1::Pfad_Auswertungen + QStringLiteral("/Excel")).entryList(QDir::Files).isEmpty()) << fall.fall;
    }
}

// The follow-up list's workbook goes the same way, through the window's own button.
class Wiedervorlage_Arbeitsmappe_Test : public WVLTest {};

TEST_F(Wiedervorlage_Arbeitsmappe_Test, AFailedWorkbookNamesTheFileAndTheReason)
{
    Module1::Pfad_Auswertungen = ordner() + QStringLiteral("/Auswertungen");
    const QString datei = Module1::Pfad_Auswertungen + QStringLiteral("/Excel/WVL.xlsx");
    // Creates a folder that bears the workbook's own name, along with the folders above it.
    ASSERT_TRUE(QDir().mkpath(datei));
    Wiedervorlage w;
    w.Maske_loeschen();
    w.show();
    // Drops anything reported while the window was set up, so that the count below covers the
    // click alone.
    meldungen.clear();
    ASSERT_TRUE(w.Command1(2)->isEnabled());
    QTest::mouseClick(w.Command1(2), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Excel Export fehlgeschlagen !\rDie Datei ") + QDir::toNativeSeparators(datei)
                                     + QStringLiteral(" kann nicht geschrieben werden: Der Pfad ist ein Ordner"));
    EXPECT_EQ(meldungen[0].titel, w.windowTitle());

    // Once the way is free the list is written.
    ASSERT_TRUE(QDir().rmdir(datei));
    meldungen.clear();
    start_gelingt = true;
    QTest::mouseClick(w.Command1(2), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(datei));
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
