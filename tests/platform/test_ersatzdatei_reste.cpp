// What a killed write leaves: its temporary file "<name>.~veltrana-XXXXXX" beside the target goes
// with the next write of that target; one a running write holds stays, also while a library
// writes it by name, and so do the user's own files beside it, whatever their names.
#include "platform/Ersatzdatei.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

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
