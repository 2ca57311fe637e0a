// Export-all writes one set of text files. Stopped at any of its tables (Esc answered OK, or its
// window closed) or killed there, it leaves a set that import-all refuses, naming why, with every
// table as it was. Import-all's summary says what the files do not carry.
#include "settings/DBOptionen.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "frame/Balken.h"
#include "frame/Module1.h"
#include "support/Abwuergen.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QTimer>

namespace {

using Verwaltung::Auftrag;

enum class Stopp { Esc, Schliessen, Abwuergen };

const char* name_von(Stopp s)
{
    switch (s) {
    case Stopp::Esc: return "Esc";
    case Stopp::Schliessen: return "Schliessen";
    case Stopp::Abwuergen: return "Abwuergen";
    }
    return "";
}

void PrintTo(Stopp s, std::ostream* os) { *os << name_von(s); }

const char* const Kind_Schritt = "VELTRANA_KIND_SCHRITT";

QSqlQuery abfrage(const QString& sql)
{
    QSqlQuery q(Datenbank::Verbindung());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    return q;
}

class ExportSatz : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        QDir().mkpath(QFileInfo(Module1::Pfad_Export).absolutePath());
        ZELPWRT::Kennwort_frei = true;
    }
    void TearDown() override
    {
        delete Balken::offen();
        delete fenster_;
        QApplication::processEvents();
        Umgebung::TearDown();
    }

    // The database options window, active, as the administrator has it open.
    DBOptionen* optionen()
    {
        delete fenster_;
        fenster_ = new DBOptionen;
        fenster_->show();
        fenster_->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenster_));
        // The administrator has given the password in this run (a new connection asks again).
        ZELPWRT::Kennwort_frei = true;
        return fenster_;
    }
    // Export-all or import-all as the administrator starts it; every question answered OK.
    void exportieren() { QTest::mouseClick(optionen()->Command1(6), Qt::LeftButton); }
    void importieren() { QTest::mouseClick(optionen()->Command1(7), Qt::LeftButton); }

    static QString tabelle(int k) { return Verwaltung::Reihenfolge(Auftrag::Exportieren).at(static_cast<size_t>(k)).tabelle; }

    // Rows nr in every table of the export: the first column and each that must hold a value get
    // one its kind takes (the row's number, as text where the column is text), the others stay empty.
    static void zeilen_einfuegen(std::initializer_list<int> nummern)
    {
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Auftrag::Exportieren)) {
            zeilen_einfuegen(p.tabelle, nummern);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    static void zeilen_einfuegen(const QString& tabelle, std::initializer_list<int> nummern)
    {
        {
            const Verwaltung::Platz p{QString(), tabelle, {}};
            QStringList namen, werte;
            QSqlQuery info = abfrage(QStringLiteral("PRAGMA table_info(\"") + p.tabelle + QStringLiteral("\")"));
            std::vector<std::pair<QString, bool>> spalten;   // name, whole number
            while (info.next())
                if (info.value(3).toInt() != 0 || info.value(0).toInt() == 0)
                    spalten.emplace_back(info.value(1).toString(), info.value(2).toString().contains(QLatin1String("INT"), Qt::CaseInsensitive));
            ASSERT_FALSE(spalten.empty()) << p.tabelle.toStdString();
            for (const auto& [name, zahl] : spalten) namen << QLatin1Char('"') + name + QLatin1Char('"');
            for (const int nr : nummern) {
                werte.clear();
                for (const auto& [name, zahl] : spalten) werte << (zahl ? QString::number(nr) : QLatin1Char('\'') + QString::number(nr % 10) + QLatin1Char('\''));
                abfrage(QStringLiteral("INSERT INTO \"") + p.tabelle + QStringLiteral("\" (") + namen.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                        + werte.join(QLatin1Char(',')) + QLatin1Char(')'));
            }
        }
    }

    // Every row of every table, so that two states compare field by field.
    static QStringList schnappschuss()
    {
        QStringList s;
        QSqlQuery t = abfrage(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        while (t.next()) {
            QSqlQuery q = abfrage(QStringLiteral("SELECT * FROM \"") + t.value(0).toString() + QLatin1Char('"'));
            QStringList zeilen;
            while (q.next()) {
                QStringList f;
                for (int i = 0; i < q.record().count(); ++i) f << (q.isNull(i) ? QStringLiteral("NULL") : q.value(i).toString());
                zeilen << t.value(0).toString() + QLatin1Char(':') + f.join(QLatin1Char('|'));
            }
            zeilen.sort();
            s << zeilen;
        }
        return s;
    }

    QString letzte_meldung() const { return meldungen.empty() ? QString() : meldungen.back().text; }

    QPointer<DBOptionen> fenster_;
};

// Run only as the program that StoppAnJederTabelle kills: export-all from the options window,
// stopped with Esc in the progress window of the table VELTRANA_KIND_SCHRITT names, where it
// says "mittendrin" at the cancel question and waits to be killed.
TEST_F(ExportSatz, Kindprozess)
{
    if (!Abwuergen::Ist_Kind()) GTEST_SKIP() << "only as the child of ExportSatz StoppAnJederTabelle";
    ASSERT_TRUE(Abwuergen::Kind_verbinden());
    const int k = qEnvironmentVariableIntValue(Kind_Schritt);
    Verwaltung::Registrierung_Sicherung sicherung;
    const Verwaltung::Platz p = Verwaltung::Reihenfolge(Auftrag::Exportieren).at(static_cast<size_t>(k));
    Verwaltung::Schritt_registrieren(Auftrag::Exportieren, k + 1, p.modul, [schritt = p.schritt] {
        Abwuergen::Esc_im_Fortschritt();
        schritt();
    });
    Abwuergen::Kind_antworten();
    exportieren();
}

class ExportSatzStopp : public ExportSatz, public ::testing::WithParamInterface<std::tuple<int, Stopp>> {};

TEST_P(ExportSatzStopp, ImportAllesLehntAbUndAendertNichts)
{
    const int k = std::get<0>(GetParam());
    const Stopp stopp = std::get<1>(GetParam());

    // A whole set first, then rows it does not hold: importing any earlier file would show.
    zeilen_einfuegen({1, 2});
    if (HasFatalFailure()) return;
    exportieren();
    ASSERT_TRUE(letzte_meldung().contains(QStringLiteral(" DB Tabellen exportiert !\r\r0 Fehler aufgetreten"))) << letzte_meldung().toStdString();
    ASSERT_FALSE(Datenbank::Tabellentext::Satz_unvollstaendig());
    zeilen_einfuegen({3});
    const QStringList vorher = schnappschuss();
    meldungen.clear();

    if (stopp == Stopp::Abwuergen) {
        qputenv(Kind_Schritt, QByteArray::number(k));
        QProcess kind;
        QByteArray ausgabe;
        ASSERT_TRUE(Abwuergen::bis_mittendrin(kind, QStringLiteral("ExportSatz.Kindprozess"), &ausgabe)) << ausgabe.toStdString();
        kind.kill();
        ASSERT_TRUE(kind.waitForFinished(10000));
        Datenbank::DB_verbinden(1);
        ASSERT_TRUE(Datenbank::DB_verbunden);
    } else {
        // At the table's progress window the clerk presses Esc there, or closes the job's window.
        Verwaltung::Registrierung_Sicherung sicherung;
        const Verwaltung::Platz p = Verwaltung::Reihenfolge(Auftrag::Exportieren).at(static_cast<size_t>(k));
        bool dran = false, getan = false;
        Verwaltung::Schritt_registrieren(Auftrag::Exportieren, k + 1, p.modul, [&dran, schritt = p.schritt] {
            dran = true;
            schritt();
            dran = false;
        });
        QTimer wecker;
        wecker.setInterval(0);
        QObject::connect(&wecker, &QTimer::timeout, [&] {
            Balken* b = Balken::offen();
            if (!dran || !b) return;
            wecker.stop();
            getan = true;
            if (stopp == Stopp::Schliessen) {
                fenster_->close();
                return;
            }
            b->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(b));
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_Escape));
        });
        wecker.start();
        exportieren();
        wecker.stop();
        ASSERT_TRUE(getan) << "no progress window at " << tabelle(k).toStdString();
        const QString summe = letzte_meldung();
        EXPECT_TRUE(summe.contains(QStringLiteral("kein vollständiger Export"))) << summe.toStdString();
        EXPECT_TRUE(summe.contains(QStringLiteral(" abgebrochen ("))) << summe.toStdString();
        if (stopp == Stopp::Schliessen) EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster_->isVisible(); }, 2000));
    }
    ASSERT_TRUE(Datenbank::Tabellentext::Satz_unvollstaendig());

    meldungen.clear();
    importieren();
    EXPECT_EQ(schnappschuss(), vorher);
    const QString summe = letzte_meldung();
    EXPECT_TRUE(summe.startsWith(QStringLiteral("0 DB Tabellen importiert !\r\r1 Fehler aufgetreten\r\rDie Text-Dateien "))) << summe.toStdString();
    EXPECT_TRUE(summe.contains(stopp == Stopp::Abwuergen ? QStringLiteral("nicht zu Ende geführt") : QStringLiteral(" abgebrochen (")))
        << summe.toStdString();
    EXPECT_TRUE(summe.contains(QStringLiteral("Es wird keine Tabelle importiert"))) << summe.toStdString();
    EXPECT_EQ(meldungen.back().stil, 16);
    const QStringList p = protokoll();
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- Die Text-Dateien ")); }))
        << p.join(QLatin1Char('\n')).toStdString();
}

// Import-all into a new database and back into the one exported: the summary names the tables
// without a text file (and the rows this database keeps in them) and the map systems whose
// password must be typed again.
TEST_F(ExportSatz, ImportSagtWasNichtMitkommt)
{
    const QString alt = Module1::DB_Name;
    zeilen_einfuegen(QStringLiteral("JGSAnlagen"), {1});
    if (HasFatalFailure()) return;
    abfrage(QStringLiteral("UPDATE ZELGIS SET Benutzer = 'karte', PWD = 'geheim' WHERE Nr = 1"));
    QSqlQuery b = abfrage(QStringLiteral("SELECT Bezeichnung FROM ZELGIS WHERE Nr = 1"));
    ASSERT_TRUE(b.next());
    const QString karte = b.value(0).toString().trimmed();
    b.finish();
    exportieren();
    ASSERT_TRUE(letzte_meldung().contains(QStringLiteral("0 Fehler aufgetreten"))) << letzte_meldung().toStdString();

    const QString nicht_uebertragen = QStringLiteral("Ohne Text-Datei, daher nicht übertragen: ");
    const QString kennwort = QStringLiteral("Kennwörter der GIS-Systeme werden nicht übertragen: bitte in den Optionen neu eingeben für ") + karte + '.';
    const struct {
        const char* fall;
        bool neu;
        QString jgs_behalten;   // what the summary says this database keeps of the JGS installations
        bool kennwort_fehlt;
    } faelle[] = {
        {"neue Datenbank", true, QString(), true},
        {"dieselbe Datenbank", false, QStringLiteral("JGS-Anlagen (1 Satz)"), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        Datenbank::DB_trennen();
        if (f.neu) {
            erststart(QStringLiteral("Neu.db"));
        } else {
            Module1::DB_Name = alt;
            Datenbank::DB_verbinden(1);
        }
        ASSERT_TRUE(Datenbank::DB_verbunden);
        meldungen.clear();
        importieren();
        const QString summe = letzte_meldung();
        EXPECT_TRUE(summe.startsWith(QStringLiteral("22 DB Tabellen importiert !\r\r0 Fehler aufgetreten\r\r"))) << summe.toStdString();
        const qsizetype i = summe.indexOf(nicht_uebertragen);
        ASSERT_GE(i, 0) << summe.toStdString();
        const QString liste = summe.mid(i + nicht_uebertragen.size()).section(QLatin1Char('\r'), 0, 0);
        for (const char* t : {"JGS-Anlagen", "JGS-Stoffe", "Titel", "Schutzzonen", "Zuständigkeiten", "it NRW Optionen"})
            EXPECT_TRUE(liste.contains(QString::fromUtf8(t))) << t << " in " << liste.toStdString();
        // The new database holds no JGS installation: the one exported is not there.
        EXPECT_EQ(summe.contains(QStringLiteral("JGS-Anlagen (")), !f.jgs_behalten.isEmpty()) << summe.toStdString();
        if (!f.jgs_behalten.isEmpty()) EXPECT_TRUE(summe.section(QStringLiteral("Diese Datenbank behält darin ihre eigenen Sätze: "), 1).contains(f.jgs_behalten));
        QSqlQuery jgs = abfrage(QStringLiteral("SELECT COUNT(*) FROM JGSAnlagen"));
        ASSERT_TRUE(jgs.next());
        EXPECT_EQ(jgs.value(0).toInt(), f.neu ? 0 : 1);
        EXPECT_EQ(summe.contains(kennwort), f.kennwort_fehlt) << summe.toStdString();
        EXPECT_EQ(protokoll().contains(kennwort), f.kennwort_fehlt);
        QSqlQuery pwd = abfrage(QStringLiteral("SELECT Benutzer, PWD FROM ZELGIS WHERE Nr = 1"));
        ASSERT_TRUE(pwd.next());
        EXPECT_EQ(pwd.value(0).toString().trimmed(), QStringLiteral("karte"));
        EXPECT_EQ(pwd.value(1).toString().trimmed(), f.kennwort_fehlt ? QString() : QStringLiteral("geheim"));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabellen, ExportSatzStopp,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(Verwaltung::Reihenfolge(Auftrag::Exportieren).size())),
                                            ::testing::Values(Stopp::Esc, Stopp::Schliessen, Stopp::Abwuergen)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Stopp>>& i) {
                             QString n = Verwaltung::Reihenfolge(Auftrag::Exportieren).at(static_cast<size_t>(std::get<0>(i.param))).tabelle;
                             n.replace(QStringLiteral("ä"), QStringLiteral("ae")).replace(QStringLiteral("ü"), QStringLiteral("ue"));
                             n.replace(QStringLiteral("Ü"), QStringLiteral("Ue")).replace(QStringLiteral("ö"), QStringLiteral("oe"));
                             return QString::number(std::get<0>(i.param) + 1).toStdString() + "_" + n.toStdString() + "_"
                                    + name_von(std::get<1>(i.param));
                         });

} // namespace
