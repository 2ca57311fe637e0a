// What a killed write leaves: its temporary file "<name>.~veltrana-XXXXXX" beside the target goes
// with the next write of that target; one a running write holds stays, also while a library
// writes it by name, and so do the user's own files beside it, whatever their names.
#include "platform/Ersatzdatei.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <sys/stat.h>

namespace {

class ErsatzdateiReste : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        ASSERT_TRUE(QDir().mkpath(export_ordner()));
    }
    QString export_ordner() const { return ordner() + QStringLiteral("/Export"); }
    QString pfad(const QString& name) const { return export_ordner() + QLatin1Char('/') + name; }
    void anlegen(const QString& name, const QByteArray& inhalt = "rest")
    {
        QFile f(pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    QStringList dateien() const
    {
        QStringList l = QDir(export_ordner()).entryList(QDir::Files);
        l.sort();
        return l;
    }
    static QByteArray inhalt(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

TEST_F(ErsatzdateiReste, NaechstesSchreibenEntferntNurVerwaisteReste)
{
    const QString ziel = pfad(QStringLiteral("Rohrleitung.txt"));
    // The user's own files, an older build's leftover among them (left alone, as no one can tell).
    const QStringList bleiben = {"Andere.txt.~veltrana-Ab12Cd", "Rohrleitung.txt.backup", "Rohrleitung.txt.archiv", "Rohrleitung.txt.2024ab",
                                 "Rohrleitung.txt.Ab12Cd", "Rohrleitung.txt.~veltrana-Ab12C", "Rohrleitung.txt.~veltrana-Ab12Cde",
                                 "Rohrleitung.txt.~veltrana-ab-cde", "Rohrleitung.txt~veltrana-Ab12Cd", "Rohrleitung.txt.veltrana-Ab12Cd"};
    for (const QString& n : bleiben) anlegen(n);
    anlegen(QStringLiteral("Rohrleitung.txt.~veltrana-Ab12Cd"));
    anlegen(QStringLiteral("Rohrleitung.txt.~veltrana-zz9900"));
    ASSERT_TRUE(QDir(export_ordner()).mkdir(QStringLiteral("Rohrleitung.txt.~veltrana-Ordner")));

    // Two writes running: one writes its file itself, one has handed it to a library.
    Plattform::Ersatzdatei selbst(ziel);
    ASSERT_TRUE(selbst.oeffnen(false));
    selbst.datei().write("selbst");
    Plattform::Ersatzdatei fremd(ziel);
    ASSERT_TRUE(fremd.oeffnen(false));
    fremd.schliessen_fuer_fremde();
    {
        QFile f(fremd.temp_pfad());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("fremd");
    }
    // Opening the second write already removed the leftovers, not the first write's file.
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Rohrleitung.txt.~veltrana-Ab12Cd"))));
    EXPECT_FALSE(QFile::exists(pfad(QStringLiteral("Rohrleitung.txt.~veltrana-zz9900"))));
    EXPECT_TRUE(QFile::exists(selbst.temp_pfad()));

    // A third write removes neither running one's file and takes the target's place.
    Plattform::Ersatzdatei dritte(ziel);
    ASSERT_TRUE(dritte.oeffnen(false));
    EXPECT_TRUE(QFile::exists(selbst.temp_pfad()));
    EXPECT_TRUE(QFile::exists(fremd.temp_pfad()));
    dritte.datei().write("dritte");
    ASSERT_TRUE(dritte.uebernehmen()) << dritte.fehler().toStdString();
    EXPECT_EQ(inhalt(ziel), "dritte");

    // The running writes end as they would have.
    ASSERT_TRUE(fremd.uebernehmen()) << fremd.fehler().toStdString();
    EXPECT_EQ(inhalt(ziel), "fremd");
    ASSERT_TRUE(selbst.uebernehmen()) << selbst.fehler().toStdString();
    EXPECT_EQ(inhalt(ziel), "selbst");

    QStringList erwartet = bleiben;
    erwartet << QStringLiteral("Rohrleitung.txt");
    erwartet.sort();
    EXPECT_EQ(dateien(), erwartet);
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("Rohrleitung.txt.~veltrana-Ordner"))).isDir());
}

// A target whose name holds wildcard characters finds its own leftovers, and only those.
TEST_F(ErsatzdateiReste, NamenMitPlatzhalterzeichen)
{
    const QString name = QStringLiteral("Liste [2]*?.txt");
    anlegen(name + QStringLiteral(".~veltrana-Ab12Cd"));
    anlegen(QStringLiteral("Liste 2xy.txt.~veltrana-Ab12Cd"));
    anlegen(QStringLiteral("Liste [2]ab.txt.~veltrana-Ab12Cd"));
    EXPECT_EQ(Plattform::Ersatzdatei::Reste_entfernen(pfad(name)), 1);
    EXPECT_EQ(dateien(), (QStringList{QStringLiteral("Liste 2xy.txt.~veltrana-Ab12Cd"), QStringLiteral("Liste [2]ab.txt.~veltrana-Ab12Cd")}));
}

// A write while another program clears the target's leftovers over and over: the clean-up never
// takes the write's file between its creation and its lock.
TEST_F(ErsatzdateiReste, SchreibenNebenFremdemAufraeumen)
{
    // In memory where the system offers it: many writes, each synced.
    QTemporaryDir schnell(QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/ersatzdatei-XXXXXX") : export_ordner() + QStringLiteral("/XXXXXX"));
    ASSERT_TRUE(schnell.isValid());
    const QString ziel = schnell.filePath(QStringLiteral("ZEL-Protokoll.txt"));
    std::atomic<bool> fertig{false};
    std::thread aufraeumen([&] {
        while (!fertig) Plattform::Ersatzdatei::Reste_entfernen(ziel);
    });
    int fehler = 0;
    QString grund;
    for (int i = 0; i < 5000; ++i) {
        Plattform::Ersatzdatei d(ziel);
        bool ok = d.oeffnen(false);
        if (ok) {
            d.datei().write(QByteArray::number(i));
            ok = d.uebernehmen();
        }
        if (!ok) {
            ++fehler;
            grund = d.fehler();
        }
    }
    fertig = true;
    aufraeumen.join();
    EXPECT_EQ(fehler, 0) << grund.toStdString();
    EXPECT_EQ(inhalt(ziel), "4999");
    EXPECT_EQ(QDir(schnell.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("ZEL-Protokoll.txt")});
}

} // namespace

// A FIFO named like a leftover, and a link to one: a write of the target does not open them
// (that would wait for a writer for ever), leaves them, and finishes. It runs in a child with
// a time limit, so that a hang fails the test instead of stopping the suite.
TEST_F(ErsatzdateiReste, SonderdateiMitRestnamenHaeltKeinSchreibenAuf)
{
    const QByteArray kind_ordner = qgetenv("VELTRANA_SONDERDATEI");
    if (!kind_ordner.isEmpty()) {
        Plattform::Ersatzdatei d(QString::fromLocal8Bit(kind_ordner) + QStringLiteral("/ZEL.ini"));
        ASSERT_TRUE(d.oeffnen(false)) << d.fehler().toStdString();
        d.datei().write("[Veltrana]\r\n");
        ASSERT_TRUE(d.uebernehmen()) << d.fehler().toStdString();
        return;
    }
    const QByteArray fifo = QFile::encodeName(pfad(QStringLiteral("ZEL.ini.~veltrana-Sp3c1a")));
    const QByteArray ziel_fifo = QFile::encodeName(ordner() + QStringLiteral("/anderswo"));
    ASSERT_EQ(::mkfifo(fifo.constData(), 0600), 0);
    ASSERT_EQ(::mkfifo(ziel_fifo.constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(ziel_fifo), pfad(QStringLiteral("ZEL.ini.~veltrana-Ln4k2b"))));

    QProcess kind;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELTRANA_SONDERDATEI"), export_ordner());
    kind.setProcessEnvironment(env);
    kind.setProcessChannelMode(QProcess::MergedChannels);
    kind.start(QCoreApplication::applicationFilePath(),
               {QStringLiteral("--gtest_filter=ErsatzdateiReste.SonderdateiMitRestnamenHaeltKeinSchreibenAuf")});
    ASSERT_TRUE(kind.waitForStarted());
    const bool fertig = kind.waitForFinished(30000);
    if (!fertig) {
        kind.kill();
        kind.waitForFinished();
    }
    ASSERT_TRUE(fertig) << "the write hung";
    EXPECT_EQ(kind.exitCode(), 0) << kind.readAll().toStdString();
    EXPECT_EQ(inhalt(pfad(QStringLiteral("ZEL.ini"))), "[Veltrana]\r\n");
    // Not ours: both stay as they were.
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("ZEL.ini.~veltrana-Sp3c1a"))).exists());
    EXPECT_TRUE(QFileInfo(pfad(QStringLiteral("ZEL.ini.~veltrana-Ln4k2b"))).isSymLink());
}

// A target name that nearly fills the 255 bytes a name may have: its temporary file takes a
// shortened name, the write succeeds, and a leftover under that name goes with the next write.
TEST_F(ErsatzdateiReste, LangerZielnameWirdGeschrieben)
{
    for (const int laenge : {238, 239, 250, 255}) {
        SCOPED_TRACE(laenge);
        const QString name = QString(100, QChar(u'ä')) + QString(laenge - 204, QLatin1Char('a')) + QStringLiteral(".txt");
        ASSERT_EQ(QFile::encodeName(name).size(), laenge);
        const QString ziel = pfad(name);
        Plattform::Ersatzdatei d(ziel);
        ASSERT_TRUE(d.oeffnen(false)) << d.fehler().toStdString();
        // What a killed write would leave: a file under the temporary name's form.
        QString rest = d.temp_pfad();
        rest.chop(6);
        rest += QStringLiteral("Ab12Cd");
        d.verwerfen();
        anlegen(QFileInfo(rest).fileName());
        ASSERT_EQ(dateien().size(), 1);
        Plattform::Ersatzdatei e(ziel);
        ASSERT_TRUE(e.oeffnen(false)) << e.fehler().toStdString();
        e.datei().write("zwei");
        ASSERT_TRUE(e.uebernehmen()) << e.fehler().toStdString();
        EXPECT_EQ(inhalt(ziel), "zwei");
        EXPECT_EQ(dateien(), QStringList{name});
        ASSERT_TRUE(QFile::remove(ziel));
    }
}
