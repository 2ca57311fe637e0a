// A job over tables stopped by any road leaves each table as it was or whole, and its summary
// names every table it did not bring in whole. The jobs are the program's own (import-all,
// convert-all, export-all from the database options window, and one table's import and
// conversion step as registered), stopped in the salutations, which come third in each order:
// Esc in the progress window answered OK or "Abbrechen", a close of the options window answered
// OK, a close landing right after the salutations' commit, and Esc where the keyboard is, with the
// options window active. The questions are real message windows answered by a click.
#include "catalogues/Einzelkataloge.h"
#include "database/Datenbank.h"
#include "database/SqliteQuelle.h"
#include "database/Tabellentext.h"
#include "database/Verbindung.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "frame/Balken.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "settings/DBOptionen.h"
#include "support/Echte_Meldungen.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <map>

namespace {

using Verwaltung::Auftrag;

enum class Job { Alle_importieren, Alle_konvertieren, Alle_exportieren, Tabelle_importieren, Tabelle_konvertieren };
enum class Weg { Esc_Ok, Esc_Abbrechen, Schliessen_Ok, Schliessen_zwischen, Esc_wo_die_Tastatur_ist };

const char* name_von(Job j)
{
    switch (j) {
    case Job::Alle_importieren: return "Alle_importieren";
    case Job::Alle_konvertieren: return "Alle_konvertieren";
    case Job::Alle_exportieren: return "Alle_exportieren";
    case Job::Tabelle_importieren: return "Tabelle_importieren";
    case Job::Tabelle_konvertieren: return "Tabelle_konvertieren";
    }
    return "";
}
const char* name_von(Weg w)
{
    switch (w) {
    case Weg::Esc_Ok: return "Esc_Ok";
    case Weg::Esc_Abbrechen: return "Esc_Abbrechen";
    case Weg::Schliessen_Ok: return "Schliessen_Ok";
    case Weg::Schliessen_zwischen: return "Schliessen_zwischen";
    case Weg::Esc_wo_die_Tastatur_ist: return "Esc_wo_die_Tastatur_ist";
    }
    return "";
}
void PrintTo(Job j, std::ostream* os) { *os << name_von(j); }
void PrintTo(Weg w, std::ostream* os) { *os << name_von(w); }

Auftrag auftrag_von(Job j)
{
    switch (j) {
    case Job::Alle_importieren:
    case Job::Tabelle_importieren: return Auftrag::Importieren;
    case Job::Alle_konvertieren:
    case Job::Tabelle_konvertieren: return Auftrag::Konvertieren;
    case Job::Alle_exportieren: return Auftrag::Exportieren;
    }
    return Auftrag::Importieren;
}

bool ganzer_auftrag(Job j) { return j == Job::Alle_importieren || j == Job::Alle_konvertieren || j == Job::Alle_exportieren; }

const QString Anreden = QStringLiteral("Anrede");

class TabellenauftragStopp : public Umgebung, public ::testing::WithParamInterface<std::tuple<Job, Weg>> {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        ZELPWRT::Werte_zuruecksetzen();
        Module1::Verzeichnisse_anlegen();
        Module1::DB_Typ = 3;
        Module1::DB_Name = Module1::Pfad_Daten + QDir::separator() + QStringLiteral("Register.db");
        // Create-all makes the file on a connection of its own; the run then works on it.
        ASSERT_TRUE(Datenbank::Datenbank_erstellen());
        Datenbank::DB_verbinden_vorhanden();
        ASSERT_TRUE(Datenbank::DB_verbunden);
        QDir().mkpath(QFileInfo(Module1::Pfad_Export).absolutePath());
        meldungen.clear();
    }
    void TearDown() override
    {
        delete Balken::offen();
        fenster.reset();
        QApplication::processEvents();
        ZELPWRT::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    static bool sql(const QString& s)
    {
        QSqlQuery q(Datenbank::Verbindung());
        const bool ok = q.exec(s);
        EXPECT_TRUE(ok) << s.toStdString();
        return ok;
    }

    // The tables of the job's order, every row sorted, by table.
    static std::map<QString, QStringList> register_bestand()
    {
        std::map<QString, QStringList> b;
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Auftrag::Konvertieren)) {
            QSqlQuery q(Datenbank::Verbindung());
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT * FROM \"") + p.tabelle + QLatin1Char('"'))) << p.tabelle.toStdString();
            QStringList zeilen;
            while (q.next()) {
                QStringList f;
                for (int i = 0; i < q.record().count(); ++i) f << q.value(i).toString();
                zeilen << f.join(QLatin1Char('|'));
            }
            zeilen.sort();
            b[p.tabelle] = zeilen;
        }
        return b;
    }
    QString export_ordner() const { return QFileInfo(Module1::Pfad_Export).absolutePath(); }
    // The text files, by name (the set's mark apart).
    std::map<QString, QByteArray> dateien() const
    {
        std::map<QString, QByteArray> d;
        for (const QFileInfo& i : QDir(export_ordner()).entryInfoList(QDir::Files)) {
            if (i.absoluteFilePath() == QFileInfo(Datenbank::Tabellentext::Satzmarke_Pfad()).absoluteFilePath()) continue;
            QFile f(i.absoluteFilePath());
            EXPECT_TRUE(f.open(QIODevice::ReadOnly));
            d[i.fileName()] = f.readAll();
        }
        return d;
    }
    void dateien_setzen(const std::map<QString, QByteArray>& d) const
    {
        for (const QFileInfo& i : QDir(export_ordner()).entryInfoList(QDir::Files)) QFile::remove(i.absoluteFilePath());
        for (const auto& [name, inhalt] : d) {
            QFile f(QDir(export_ordner()).filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(inhalt);
        }
    }
    // The register as a file of its own, and back.
    QString sichern(const QString& name) const
    {
        const QString pfad = ordner() + QLatin1Char('/') + name;
        QFile::remove(pfad);
        sql(QStringLiteral("VACUUM INTO '") + pfad + QLatin1Char('\''));
        return pfad;
    }
    static void zuruecksetzen(const QString& pfad)
    {
        sql(QStringLiteral("ATTACH DATABASE '") + pfad + QStringLiteral("' AS stand"));
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(Auftrag::Konvertieren)) {
            sql(QStringLiteral("DELETE FROM main.\"") + p.tabelle + QLatin1Char('"'));
            sql(QStringLiteral("INSERT INTO main.\"") + p.tabelle + QStringLiteral("\" SELECT * FROM stand.\"") + p.tabelle + QLatin1Char('"'));
        }
        sql(QStringLiteral("DETACH DATABASE stand"));
    }
    static void anreden(int n, const QString& wort)
    {
        sql(QStringLiteral("DELETE FROM Anrede"));
        sql(QStringLiteral("WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < %1) "
                           "INSERT INTO Anrede (Nr, Anrede) SELECT i, '%2 ' || i FROM z")
                .arg(n)
                .arg(wort));
    }

    // Starts the job as the clerk does: the options window's button and its questions, or the
    // table's registered step while the options window has the keyboard.
    void starten(Job j)
    {
        switch (j) {
        case Job::Alle_konvertieren: QTest::mouseClick(fenster->Command1(5), Qt::LeftButton); break;
        case Job::Alle_exportieren: QTest::mouseClick(fenster->Command1(6), Qt::LeftButton); break;
        case Job::Alle_importieren: QTest::mouseClick(fenster->Command1(7), Qt::LeftButton); break;
        case Job::Tabelle_importieren:
        case Job::Tabelle_konvertieren: schritt_der_anreden(auftrag_von(j))(); break;
        }
    }
    static Verwaltung::Schritt schritt_der_anreden(Auftrag a)
    {
        for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(a))
            if (p.tabelle == Anreden) return p.schritt;
        ADD_FAILURE() << "no salutations' step";
        return [] {};
    }
    // The salutations' place, wrapped: im_schritt while it runs; nach() once it has ended.
    void anreden_beobachten(Verwaltung::Registrierung_Sicherung&, Auftrag a, std::function<void()> nach)
    {
        const auto& ordnung = Verwaltung::Reihenfolge(a);
        for (size_t i = 0; i < ordnung.size(); ++i) {
            if (ordnung[i].tabelle != Anreden) continue;
            const Verwaltung::Schritt eigen = ordnung[i].schritt;
            ASSERT_TRUE(Verwaltung::Schritt_registrieren(a, static_cast<int>(i) + 1, ordnung[i].modul, [this, eigen, nach] {
                im_schritt = true;
                eigen();
                im_schritt = false;
                if (nach) nach();
            }));
        }
    }

    std::unique_ptr<DBOptionen> fenster;
    bool im_schritt = false;
};

TEST_P(TabellenauftragStopp, JedeTabelleWieVorherOderGanzUndDieZusammenfassungNenntJede)
{
    const Job job = std::get<0>(GetParam());
    const Weg weg = std::get<1>(GetParam());
    const Auftrag auftrag = auftrag_von(job);
    const bool exportieren = auftrag == Auftrag::Exportieren;

    // Two registers: A with 300 salutations and the built-in rows, B with 5 other salutations
    // and one built-in row fewer in each table that has them. The files and the earlier
    // system's tables are A's; the export works on A over B's files.
    anreden(300, QStringLiteral("Datei"));
    const QString a = sichern(QStringLiteral("A.db"));
    Datenbank::Datenbank_exportieren();
    const std::map<QString, QByteArray> dateien_a = dateien();
    anreden(5, QStringLiteral("Frühere"));
    for (const auto& [t, zeilen] : register_bestand())
        if (t != Anreden && !zeilen.isEmpty())
            sql(QStringLiteral("DELETE FROM \"") + t + QStringLiteral("\" WHERE rowid = (SELECT MAX(rowid) FROM \"") + t + QStringLiteral("\")"));
    const QString b = sichern(QStringLiteral("B.db"));
    Datenbank::Datenbank_exportieren();
    const std::map<QString, QByteArray> dateien_b = dateien();
    {
        Datenbank::SqliteQuelle q;
        ASSERT_TRUE(q.oeffnen_im_Speicher());
        ASSERT_TRUE(q.ausfuehren(QStringLiteral("CREATE TABLE tblAnrede (Anrede TEXT)")));
        ASSERT_TRUE(q.ausfuehren(QStringLiteral("WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < 300) "
                                                "INSERT INTO tblAnrede SELECT 'Datei ' || i FROM z")));
        ASSERT_TRUE(q.ausfuehren(QStringLiteral("VACUUM INTO '") + ordner() + QStringLiteral("/alt.db'")));
    }
    const auto vorbereiten = [&] {
        zuruecksetzen(exportieren ? a : b);
        dateien_setzen(exportieren ? dateien_b : dateien_a);
    };

    fenster = std::make_unique<DBOptionen>();
    fenster->show();
    fenster->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenster.get()));
    fenster->Text1(6)->setText(ordner() + QStringLiteral("/alt.db"));
    Module1::DB2_Datei = fenster->Text1(6)->text();
    ZELPWRT::Kennwort_frei = true;

    // The job undisturbed: what it brings in whole, and its summary.
    vorbereiten();
    const std::map<QString, QStringList> vorher = register_bestand();
    const std::map<QString, QByteArray> dateien_vorher = dateien();
    QString summe_ganz;
    {
        Echte_Meldungen echt;
        Tastatur::Zurueck(fenster.get());
        fenster->Text1(6)->setFocus();
        starten(job);
        if (ganzer_auftrag(job)) {
            ASSERT_FALSE(echt.texte.isEmpty());
            summe_ganz = echt.texte.last();
        }
    }
    const std::map<QString, QStringList> ganz = register_bestand();
    const std::map<QString, QByteArray> dateien_ganz = dateien();
    const QString anreden_datei = QFileInfo(Datenbank::Tabellentext::Pfad(Anrede::Beschreibung().tabelle)).fileName();
    if (exportieren) ASSERT_NE(dateien_vorher.at(anreden_datei), dateien_ganz.at(anreden_datei));
    else ASSERT_NE(vorher.at(Anreden), ganz.at(Anreden));
    ASSERT_FALSE(Module1::Lauf::aktiv());

    // Once more, stopped.
    vorbereiten();
    Verwaltung::Registrierung_Sicherung sicherung;
    QPointer<DBOptionen> start = fenster.get();
    bool gehandelt = false;
    anreden_beobachten(sicherung, auftrag, [&] {
        if (weg != Weg::Schliessen_zwischen) return;
        // A click on the close box that the window system delivers right after the commit.
        QMetaObject::invokeMethod(start.data(), [start] { if (start) start->close(); }, Qt::QueuedConnection);
        Module1::Ereignisse_im_Lauf();
        gehandelt = true;
    });
    if (HasFatalFailure()) return;
    const int antwort = weg == Weg::Esc_Abbrechen ? 7 : 6;
    Echte_Meldungen echt([&](const QString& text, frmDialog&) { return text.endsWith(QStringLiteral(" abbrechen ?")) ? antwort : 6; });
    QTimer wecker;
    wecker.setInterval(0);
    QObject::connect(&wecker, &QTimer::timeout, [&] {
        if (weg == Weg::Schliessen_zwischen || !im_schritt || !Balken::offen() || frmDialog::offen()) return;
        if (!exportieren && !Datenbank::Transaktion::laeuft()) return;
        wecker.stop();
        gehandelt = true;
        switch (weg) {
        case Weg::Esc_Ok:
        case Weg::Esc_Abbrechen:
            Balken::offen()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(Balken::offen()));
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_Escape));
            break;
        case Weg::Schliessen_Ok: start->close(); break;
        case Weg::Esc_wo_die_Tastatur_ist:
            Tastatur::Zurueck(start);
            EXPECT_TRUE(start->isAncestorOf(Tastatur::Ziel()) || Tastatur::Ziel() == start);
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_Escape));
            break;
        case Weg::Schliessen_zwischen: break;
        }
    });
    wecker.start();
    QFile::remove(Module1::Pfad_Protokoll);
    Tastatur::Zurueck(fenster.get());
    fenster->Text1(6)->setFocus();
    starten(job);
    wecker.stop();
    ASSERT_TRUE(gehandelt) << "the clerk's action came after the job";
    ASSERT_FALSE(Module1::Lauf::aktiv());
    QApplication::processEvents();

    const QString alle = echt.texte.join(QStringLiteral("\n"));
    const QString summe = ganzer_auftrag(job) && !echt.texte.isEmpty() ? echt.texte.last() : QString();
    const QString protokoll_text = protokoll().join(QLatin1Char('\n'));
    const std::map<QString, QStringList> nachher = register_bestand();
    const std::map<QString, QByteArray> dateien_nachher = dateien();
    const bool gefragt = alle.contains(QStringLiteral(" abbrechen ?"));
    EXPECT_EQ(gefragt, weg != Weg::Schliessen_zwischen) << alle.toStdString();

    // Every table as it was or whole; each one not whole named, and then never "0 Fehler".
    QStringList nicht_ganz;
    for (const auto& [t, zeilen] : nachher) {
        EXPECT_TRUE(zeilen == vorher.at(t) || zeilen == ganz.at(t)) << t.toStdString();
        if (zeilen != ganz.at(t)) nicht_ganz << t;
    }
    EXPECT_EQ(nachher, exportieren ? vorher : nachher);
    if (exportieren) {
        // The export changes no table; every file is as before or whole, the stopped table's too
        // (never cut), and the set's mark keeps an incomplete set from any import.
        for (const auto& [name, inhalt] : dateien_ganz) {
            const QByteArray jetzt = dateien_nachher.count(name) ? dateien_nachher.at(name) : QByteArray();
            if (jetzt == inhalt) continue;
            if (name == anreden_datei) nicht_ganz << Anreden;
            EXPECT_EQ(jetzt, dateien_vorher.count(name) ? dateien_vorher.at(name) : QByteArray()) << name.toStdString();
        }
        // The tables after a close are not reached: their files are as before.
        if (weg == Weg::Schliessen_Ok || weg == Weg::Schliessen_zwischen) {
            bool danach = false;
            for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(auftrag)) {
                if (danach && p.schritt) nicht_ganz << p.tabelle;
                danach = danach || p.tabelle == Anreden;
            }
        }
        EXPECT_EQ(Datenbank::Tabellentext::Satz_unvollstaendig().has_value(), !nicht_ganz.isEmpty());
    }
    switch (weg) {
    case Weg::Esc_Abbrechen:
        // Asked and told to go on: as without the question.
        EXPECT_TRUE(nicht_ganz.isEmpty()) << nicht_ganz.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(summe, summe_ganz);
        break;
    case Weg::Esc_Ok:
    case Weg::Esc_wo_die_Tastatur_ist:
    case Weg::Schliessen_Ok:
        EXPECT_TRUE(nicht_ganz.contains(Anreden)) << protokoll_text.toStdString();
        if (!exportieren) EXPECT_EQ(nachher.at(Anreden), vorher.at(Anreden));
        break;
    case Weg::Schliessen_zwischen:
        // The salutations came in whole before the close.
        if (exportieren) EXPECT_EQ(dateien_nachher.at(anreden_datei), dateien_ganz.at(anreden_datei));
        else EXPECT_EQ(nachher.at(Anreden), ganz.at(Anreden));
        break;
    }
    // A close ends a job over all tables before its next table; Esc never ends it.
    const bool geschlossen = weg == Weg::Schliessen_Ok || weg == Weg::Schliessen_zwischen;
    if (ganzer_auftrag(job)) {
        ASSERT_FALSE(summe.isEmpty());
        const QString partizip = auftrag == Auftrag::Importieren ? QStringLiteral("importiert")
                                 : auftrag == Auftrag::Konvertieren ? QStringLiteral("konvertiert")
                                                                    : QStringLiteral("exportiert");
        for (const QString& t : nicht_ganz) {
            // Named by its table, and never "0 Fehler" nor the information picture.
            EXPECT_TRUE(summe.contains(QStringLiteral(" ") + t + QStringLiteral(" ")) || summe.contains(QStringLiteral(" ") + t + QLatin1Char(','))
                        || summe.contains(QStringLiteral(" ") + t + QLatin1Char('.')))
                << t.toStdString() << "\n" << summe.toStdString();
            EXPECT_TRUE(summe.contains(partizip)) << summe.toStdString();
        }
        if (!nicht_ganz.isEmpty()) EXPECT_FALSE(summe.contains(QStringLiteral("\r\r0 Fehler"))) << summe.toStdString();
        if (geschlossen && !exportieren) {
            bool danach = false;
            for (const Verwaltung::Platz& p : Verwaltung::Reihenfolge(auftrag)) {
                if (danach && p.schritt) EXPECT_TRUE(summe.contains(p.tabelle)) << p.tabelle.toStdString() << "\n" << summe.toStdString();
                danach = danach || p.tabelle == Anreden;
            }
        }
    } else if (!nicht_ganz.isEmpty()) {
        EXPECT_GT(Module1::Fehler_Zaehler, 0);
    }
    // The protocol says nothing a stop takes back.
    if (!exportieren && nachher.at(Anreden) == vorher.at(Anreden))
        EXPECT_FALSE(protokoll_text.contains(QStringLiteral("+ Tabelleninhalt von Anrede gelöscht"))) << protokoll_text.toStdString();

    // The window the job was started from stays open through it; a close is carried out after.
    if (geschlossen) EXPECT_TRUE(QTest::qWaitFor([&] { return !start->isVisible(); }, 2000));
    else EXPECT_TRUE(start && start->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Wege, TabellenauftragStopp,
                         ::testing::Combine(::testing::Values(Job::Alle_importieren, Job::Alle_konvertieren, Job::Alle_exportieren,
                                                              Job::Tabelle_importieren, Job::Tabelle_konvertieren),
                                            ::testing::Values(Weg::Esc_Ok, Weg::Esc_Abbrechen, Weg::Schliessen_Ok, Weg::Schliessen_zwischen,
                                                              Weg::Esc_wo_die_Tastatur_ist)),
                         [](const ::testing::TestParamInfo<std::tuple<Job, Weg>>& i) {
                             return std::string(name_von(std::get<0>(i.param))) + "_" + name_von(std::get<1>(i.param));
                         });

} // namespace
