// Every long job, while it runs, meets what a clerk does meanwhile: the close box of its window or
// of the main window, Esc, and F8 in the case window with typing in it. None of it crashes; the
// job's tables stay whole or are taken back; the save elsewhere is refused with a message (or
// stored), never reported saved and then undone; the typing stays marked.
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "database/Verwaltung.h"
#include "frame/Balken.h"
#include "frame/Lauf.h"
#include "printing/Druckfenster.h"
#include "statistics/LDSOptionen.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

enum class Tat { Schliessen, Hauptfenster, Esc, Speichern };

const char* name_von(Tat t)
{
    switch (t) {
    case Tat::Schliessen: return "Schliessen";
    case Tat::Hauptfenster: return "Hauptfenster";
    case Tat::Esc: return "Esc";
    case Tat::Speichern: return "Speichern";
    }
    return "";
}
// The test's parameter as its name, not as its bytes.
void PrintTo(Tat t, std::ostream* os) { *os << name_von(t); }

class LangeLaeufe;

// A job as the clerk starts it: its data, its window in the work area, the start that returns
// when it has ended, and whether its tables are whole or as before.
struct Auftrag {
    const char* name;
    const char* frage;   // the end of its cancel question; none for a job that always runs to its end
    std::function<void(LangeLaeufe&)> vorbereiten;
    std::function<QWidget*(LangeLaeufe&)> fenster;
    std::function<void(LangeLaeufe&, QWidget*)> starten;
    std::function<void(LangeLaeufe&)> pruefen;
    // Where in the job the clerk acts: at its first pause unless given.
    std::function<bool()> soweit = [] { return true; };
};

const QString Lager = QStringLiteral("Lagerbehälter");

const Datenbank::Tabellentext::Tabelle& lager() { return Anlagearten::Art_zu(QLatin1Char('L'))->beschreibung(); }

class LangeLaeufe : public WVLTest, public ::testing::WithParamInterface<std::tuple<int, Tat>> {
public:
    static const std::vector<Auftrag>& auftraege();

    void SetUp() override
    {
        WVLTest::SetUp();
        // The work area of the main window, with the jobs' windows in their frames.
        bereich = std::make_unique<QMdiArea>();
        bereich->resize(1400, 1000);
        // The text files' folder, as the program's set-up makes it.
        QDir().mkpath(QFileInfo(Datenbank::Tabellentext::Pfad(lager())).absolutePath());
    }
    void TearDown() override
    {
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        delete Balken::offen();
        bereich.reset();
        QApplication::processEvents();
        WVLTest::TearDown();
    }

    QMdiSubWindow* aufnehmen(QWidget* f)
    {
        QMdiSubWindow* r = bereich->addSubWindow(f);
        r->show();
        bereich->show();
        bereich->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(bereich.get()));
        bereich->setActiveSubWindow(r);
        return r;
    }

    // A window the database jobs start from (the database options' place): a field has the keyboard.
    QWidget* auftragsfenster()
    {
        auto* f = new QWidget;
        f->setWindowTitle(QStringLiteral("Datenbank"));
        auto* feld = new QLineEdit(f);
        (new QVBoxLayout(f))->addWidget(feld);
        aufnehmen(f);
        feld->setFocus();
        return f;
    }

    // The statistics window with the kinds ticked and the output chosen (0 counts, 1 list).
    QWidget* statistik(std::initializer_list<int> arten, int anzeige)
    {
        auto* st = new Statistik_Fenster;
        aufnehmen(st);
        for (int i : arten) QTest::mouseClick(st->Check1(i), Qt::LeftButton, {}, QPoint(6, st->Check1(i)->height() / 2));
        st->Combo()->setCurrentIndex(anzeige);
        emit st->Combo()->activated(anzeige);
        return st;
    }

    static int32_t zahl(const QString& sql) { return werte(sql).value(0).toInt(); }

    // Tank rows enough for a job to pause between them.
    static void viele_tanks(int n)
    {
        sql(QStringLiteral("WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < %1) "
                           "INSERT INTO %2 (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, Prüffrist) "
                           "SELECT '00001234', 1, 'L', i, 'Tank', 'H', 0, 24 FROM z")
                .arg(n)
                .arg(tabelle(QLatin1Char('L'))));
    }

    std::unique_ptr<QMdiArea> bereich;
    int32_t vorher = 0;
    int32_t datei = 0;
};

const std::vector<Auftrag>& LangeLaeufe::auftraege()
{
    static const std::vector<Auftrag> a = {
        {"Wiedervorlagen laden", "Wiedervorlagen laden abbrechen ?",
         [](LangeLaeufe& t) {
             for (int m = 1; m <= 3; ++m) anlage(QLatin1Char('L'), AZ2, 2, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
             // Each raise takes its time, so that the run pauses between its rows.
             sql(QStringLiteral("CREATE TRIGGER langsam AFTER UPDATE ON ") + tabelle(QLatin1Char('L'))
                 + QStringLiteral(" BEGIN SELECT COUNT(*) FROM sqlite_master a, sqlite_master b, sqlite_master c, sqlite_master d; END"));
             Q_UNUSED(t);
         },
         [](LangeLaeufe& t) -> QWidget* {
             auto* wv = new Wiedervorlage;
             wv->Uhr = [] { return QDate(2026, 12, 14); };
             wv->Maske_loeschen();
             t.aufnehmen(wv);
             QTest::mouseClick(wv->Check1(1), Qt::LeftButton, {}, QPoint(5, wv->Check1(1)->height() / 2));
             tippen(wv->TextPruef(4), QStringLiteral("Mahnung"));
             tippen(wv->TextPruef(5), QStringLiteral("31.12.2026"));
             tippen(wv->TextPruef(6), QStringLiteral("4"));
             wv->TextPruef(4)->setFocus();
             return wv;
         },
         [](LangeLaeufe&, QWidget* f) { QTest::mouseClick(static_cast<Wiedervorlage*>(f)->Command1(0), Qt::LeftButton); },
         [](LangeLaeufe&) {
             // All three raised or none; the letter table with the raised ones only.
             const QString erste = folge(QLatin1Char('L'), AZ2, 2, 1);
             for (int m = 2; m <= 3; ++m) EXPECT_EQ(folge(QLatin1Char('L'), AZ2, 2, m), erste);
             const bool angehoben = erste != QStringLiteral("Mahnung|01.12.2026|");
             EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'SB_WVL'")) == 0
                           ? 0
                           : zahl(QStringLiteral("SELECT COUNT(*) FROM SB_WVL")),
                       angehoben ? 3 : 0);
         }},
        {"Statistik zählen", "Statistik laden abbrechen ?",
         [](LangeLaeufe&) { viele_tanks(50); },
         [](LangeLaeufe& t) -> QWidget* { return t.statistik({1, 3}, 0); },
         [](LangeLaeufe&, QWidget* f) { QTest::mouseClick(static_cast<Statistik_Fenster*>(f)->Command1(), Qt::LeftButton); },
         // A count writes nothing while it runs.
         [](LangeLaeufe& t) { EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L'))), t.vorher); }},
        {"Statistik Datensätze", "Statistik laden abbrechen ?",
         [](LangeLaeufe&) { viele_tanks(20000); },
         [](LangeLaeufe& t) -> QWidget* { return t.statistik({1}, 1); },
         [](LangeLaeufe&, QWidget* f) { QTest::mouseClick(static_cast<Statistik_Fenster*>(f)->Command1(), Qt::LeftButton); },
         [](LangeLaeufe& t) {
             // The letter rows of the whole list, or none.
             const int32_t n = zahl(QStringLiteral("SELECT COUNT(*) FROM SB_STA"));
             EXPECT_TRUE(n == 0 || n == t.vorher) << n;
         }},
        {"Tabelle exportieren", "exportieren abbrechen ?",
         [](LangeLaeufe& t) {
             viele_tanks(3000);
             t.vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
         },
         [](LangeLaeufe& t) -> QWidget* { return t.auftragsfenster(); },
         [](LangeLaeufe&, QWidget*) { Datenbank::Tabellentext::Exportieren(lager()); },
         [](LangeLaeufe& t) {
             // The file is written whole, or the cancel's rows; never cut by the close.
             QFile f(Datenbank::Tabellentext::Pfad(lager()));
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             const int zeilen = f.readAll().count('\n');
             EXPECT_GE(zeilen, 1);
             EXPECT_LE(zeilen, t.vorher);
             EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L'))), t.vorher);
         }},
        {"Tabelle importieren", "importieren abbrechen ?",
         [](LangeLaeufe& t) {
             viele_tanks(3000);
             ASSERT_TRUE(Datenbank::Tabellentext::Exportieren(lager()));
             t.datei = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
             sql(QStringLiteral("DELETE FROM ") + tabelle(QLatin1Char('L')) + QStringLiteral(" WHERE MediumNr > 100"));
             t.vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
         },
         [](LangeLaeufe& t) -> QWidget* { return t.auftragsfenster(); },
         [](LangeLaeufe&, QWidget*) { Datenbank::Tabellentext::Importieren(lager()); },
         [](LangeLaeufe& t) {
             const int32_t n = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
             // Stopped after a question it keeps the rows read so far; never an emptied table.
             EXPECT_GT(n, 0);
             EXPECT_LE(n, t.datei);
         }},
        {"Alle exportieren", "exportieren abbrechen ?",
         [](LangeLaeufe& t) {
             viele_tanks(3000);
             t.vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
         },
         [](LangeLaeufe& t) -> QWidget* { return t.auftragsfenster(); },
         [](LangeLaeufe&, QWidget*) { Datenbank::Datenbank_exportieren(); },
         [](LangeLaeufe& t) { EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L'))), t.vorher); }},
        {"Alle importieren", "importieren abbrechen ?",
         [](LangeLaeufe& t) {
             viele_tanks(3000);
             Datenbank::Datenbank_exportieren();
             t.datei = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
             sql(QStringLiteral("DELETE FROM ") + tabelle(QLatin1Char('L')) + QStringLiteral(" WHERE MediumNr > 100"));
             t.vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
         },
         [](LangeLaeufe& t) -> QWidget* { return t.auftragsfenster(); },
         [](LangeLaeufe&, QWidget*) { Datenbank::Datenbank_importieren(); },
         [](LangeLaeufe& t) {
             const int32_t n = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
             EXPECT_GT(n, 0);
             EXPECT_LE(n, t.datei);
         },
         // While the tanks are read.
         [] { return Module1::Meldung_Titel.startsWith(Lager); }},
        // Create-all into the connected database (its file exists, so it is not made anew): the
        // tables that are there stay, the one missing is created with its default rows, all in one
        // transaction. Its events come while the default rows are written; it asks nothing and
        // always runs to its end.
        {"Alle erstellen", nullptr,
         [](LangeLaeufe& t) {
             sql(QStringLiteral("DROP TABLE \"Mängel\""));
             const QString datei = t.ordner() + QStringLiteral("/Vorhanden.db");
             QFile f(datei);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             Module1::DB_Name = datei;
         },
         [](LangeLaeufe& t) -> QWidget* { return t.auftragsfenster(); },
         [](LangeLaeufe&, QWidget*) { Datenbank::Datenbank_erstellen(); },
         [](LangeLaeufe& t) {
             EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM \"Mängel\"")), 4);
             EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L'))), t.vorher);
         },
         [] { return Module1::Meldung_Titel == QStringLiteral("Mängel konvertieren"); }},
        // The schema update gives the water protection zones, emptied, their default rows again;
        // its events come while it writes them. The field update is one statement and handles none.
        {"Datenbank Update", nullptr,
         [](LangeLaeufe& t) {
             t.datei = zahl(QStringLiteral("SELECT COUNT(*) FROM Wasserschutzzone"));
             ASSERT_GT(t.datei, 0);
             sql(QStringLiteral("DELETE FROM Wasserschutzzone"));
         },
         [](LangeLaeufe& t) -> QWidget* { return t.auftragsfenster(); },
         [](LangeLaeufe&, QWidget*) { Datenbank::Datenbank_updaten(); },
         [](LangeLaeufe& t) {
             EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM Wasserschutzzone")), t.datei);
             EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L'))), t.vorher);
         },
         // Once the rows' transaction is open.
         [] { return Module1::Meldung_Titel == QStringLiteral("Wasserschutzzonen erstellen") && Datenbank::Transaktion::laeuft(); }},
        // The statistics-office return reads the installations subject to inspection and writes
        // its file; it holds no transaction.
        {"Statistikamt", "it NRW Export  abbrechen ?",
         [](LangeLaeufe&) {
             viele_tanks(3000);
             sql(QStringLiteral("UPDATE ") + tabelle(QLatin1Char('L')) + QStringLiteral(" SET Prüfpflichtig = 1, StillegungDat = ")
                 + Datenbank::Literal_Datum(QStringLiteral("01.01.1900")));
         },
         [](LangeLaeufe& t) -> QWidget* {
             auto* f = new LDSOptionen;
             t.aufnehmen(f);
             return f;
         },
         [](LangeLaeufe& t, QWidget* f) {
             t.antworten({6});
             QTest::mouseClick(static_cast<LDSOptionen*>(f)->Command1(4), Qt::LeftButton);
         },
         [](LangeLaeufe&) {
             // The month's file whole (lines of 90 characters and CR LF) or none; no file half written.
             const QStringList dateien = QDir(Module1::Pfad_Export).entryList(QDir::Files);
             EXPECT_LE(dateien.size(), 1) << dateien.join(QLatin1Char(' ')).toStdString();
             for (const QString& d : dateien) EXPECT_EQ(QFileInfo(QDir(Module1::Pfad_Export).filePath(d)).size() % 92, 0) << d.toStdString();
         }},
    };
    return a;
}

TEST_P(LangeLaeufe, SchliessenEscUndSpeichernAnderswo)
{
    const Auftrag& auftrag = auftraege().at(static_cast<size_t>(std::get<0>(GetParam())));
    const Tat tat = std::get<1>(GetParam());

    // The case window with an HBV installation, for the save elsewhere.
    anlage(QLatin1Char('H'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2031"));
    auftrag.vorbereiten(*this);
    if (HasFatalFailure()) return;
    if (vorher == 0) vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
    fall_bearbeiten();
    w->SSTab1()->Tab_setzen(4);
    ASSERT_EQ(w->Combo5(0)->currentText(), QStringLiteral("1"));

    QPointer<QWidget> fenster = auftrag.fenster(*this);
    ASSERT_TRUE(fenster);
    QPointer<QMdiSubWindow> rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    ASSERT_TRUE(rahmen);
    meldungen.clear();

    bool im_lauf = false;
    bool hatte_transaktion = false;
    QTimer wecker;
    wecker.setInterval(0);
    QObject::connect(&wecker, &QTimer::timeout, [&] {
        if (!auftrag.soweit()) return;
        wecker.stop();
        im_lauf = Module1::Lauf::aktiv();
        hatte_transaktion = Datenbank::Transaktion::laeuft();
        switch (tat) {
        case Tat::Schliessen: rahmen->close(); break;
        case Tat::Hauptfenster: bereich->close(); break;
        case Tat::Esc:
            // In the progress window, which says "(ESC=Abbruch)", when the job shows one.
            if (Balken* b = Balken::offen()) {
                b->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(b));
            }
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_Escape));
            break;
        case Tat::Speichern:
            ueberschreiben_und_speichern(w->Text5(2), QStringLiteral("Neubau"));
            break;
        }
    });
    wecker.start();
    auftrag.starten(*this, fenster);
    wecker.stop();
    EXPECT_TRUE(im_lauf) << "the action came after the job";
    QTest::qWait(20);
    const QStringList texte = gezeigt();
    const QString alle = texte.join(QLatin1Char('\n'));

    auftrag.pruefen(*this);
    // The job's cancel question, or, for a job that runs to its end, none.
    const auto frage_gestellt = [&] {
        if (auftrag.frage) EXPECT_TRUE(alle.contains(QString::fromUtf8(auftrag.frage))) << alle.toStdString();
        else EXPECT_FALSE(alle.contains(QStringLiteral(" abbrechen ?"))) << alle.toStdString();
    };

    const QStringList hersteller = werte(QStringLiteral("SELECT Hersteller FROM ") + tabelle(QLatin1Char('H')));
    switch (tat) {
    case Tat::Schliessen:
    case Tat::Hauptfenster: {
        // The close asked the job to stop; the window closes once it has ended.
        frage_gestellt();
        if (tat == Tat::Schliessen) EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster; }, 2000));
        else EXPECT_TRUE(QTest::qWaitFor([&] { return !bereich->isVisible(); }, 2000));
        EXPECT_FALSE(Module1::Lauf::aktiv());
        break;
    }
    case Tat::Esc:
        frage_gestellt();
        EXPECT_TRUE(fenster);
        break;
    case Tat::Speichern: {
        const bool abgelehnt = alle.contains(QStringLiteral("Während eine Verarbeitung läuft"));
        const bool gespeichert = texte.contains(QStringLiteral("HBV-Anlage Nr 1 gespeichert !"));
        EXPECT_NE(abgelehnt, gespeichert) << alle.toStdString();
        // Refused while the job held its transaction; stored at once when it held none.
        EXPECT_EQ(abgelehnt, hatte_transaktion) << alle.toStdString();
        EXPECT_EQ(hersteller, QStringList({gespeichert ? QStringLiteral("Neubau") : QStringLiteral("Hersteller")}));
        EXPECT_EQ(text(w->Text5(2)), QStringLiteral("Neubau"));
        EXPECT_EQ(Vorgaenge::Daten_geaendert, abgelehnt);
        if (abgelehnt) {
            // The same save after the job stands.
            neubau_nach_dem_lauf_gespeichert();
        }
        break;
    }
    }
    if (tat != Tat::Speichern) EXPECT_EQ(hersteller, QStringList({"Hersteller"}));
}

INSTANTIATE_TEST_SUITE_P(Auftraege, LangeLaeufe,
                         ::testing::Combine(::testing::Range(0, static_cast<int>(LangeLaeufe::auftraege().size())),
                                            ::testing::Values(Tat::Schliessen, Tat::Hauptfenster, Tat::Esc, Tat::Speichern)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Tat>>& i) {
                             QString n = QString::fromUtf8(LangeLaeufe::auftraege().at(static_cast<size_t>(std::get<0>(i.param))).name);
                             n.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QStringLiteral("ä"), QStringLiteral("ae"));
                             return n.toStdString() + "_" + name_von(std::get<1>(i.param));
                         });

} // namespace
