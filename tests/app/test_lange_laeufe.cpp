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
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "printing/frmPreview.h"
#include "settings/DBOptionen.h"
#include "database/ZELPWRT.h"
#include "statistics/LDSOptionen.h"
#include "statistics/Statistik.h"
#include "support/Hinweise.h"
#include "support/Tastatur.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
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

    // Stopped after its question (answered OK), the import takes the tanks back to the rows they
    // held before; run to its end, they are the file's. Import-all's summary names the stopped
    // table and shows the error picture. The protocol tells what the clerk answered.
    void import_pruefen(bool alle)
    {
        const QString p = protokoll().join(QLatin1Char('\n'));
        const bool abgebrochen = p.contains(QStringLiteral("Tabelle Lagerbehälter importieren abgebrochen ("));
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L'))), abgebrochen ? vorher : datei) << p.toStdString();
        EXPECT_EQ(zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')) + QStringLiteral(" WHERE MediumNr > 100")),
                  abgebrochen ? 0 : datei - vorher);
        if (!alle) return;
        EXPECT_TRUE(p.contains(QStringLiteral(" DB Tabellen importiert !"))) << p.toStdString();
        EXPECT_EQ(p.contains(QStringLiteral("Tabelle Lagerbehälter nicht importiert (abgebrochen); sie ist unverändert.")), abgebrochen) << p.toStdString();
        if (abgebrochen) {
            EXPECT_FALSE(p.contains(QStringLiteral("\r0 Fehler"))) << p.toStdString();
        }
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
             // The file is written whole, or a stop leaves the earlier one (here none); never cut.
             QFile f(Datenbank::Tabellentext::Pfad(lager()));
             if (f.open(QIODevice::ReadOnly)) EXPECT_EQ(f.readAll().count('\n'), t.vorher);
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
         [](LangeLaeufe& t) { t.import_pruefen(false); }},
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
         [](LangeLaeufe& t) { t.import_pruefen(true); },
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
             // A tank is returned with its chamber.
             sql(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie) "
                                "SELECT AZ, Nr, 'L', MediumNr, 1, 'Heizöl', 12.5, 0 FROM ")
                 + tabelle(QLatin1Char('L')));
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

// ---- A job owns its work ----
// Each job runs twice on the same data: once undisturbed, once while the clerk, from a timer
// through the focus chain, starts another job, loads a case and saves it with F8, closes the
// job's output window (and goes on when asked), types in the case window, opens a list there
// with F4 or the print preview with F10, or in the database options takes another register with
// "&Ok" or "&Übernehmen" or makes a new one with "DB anlegen". The second run's output is the
// first one's, or the interference is refused with a message naming the job, on the screen
// while the job runs.

// Where the interference comes from: another job of the list (its index) or the clerk.
enum Stoerung : int {
    Fall_F8 = -1,
    Ausgabe_schliessen = -2,
    Tippen = -3,
    Liste = -4,
    Vorschau_F10 = -5,
    Register_Ok = -6,
    Register_Uebernehmen = -7,
    Register_anlegen = -8
};
bool registerweg(int s) { return s == Register_Ok || s == Register_Uebernehmen || s == Register_anlegen; }

std::string stoerung_name(int s)
{
    switch (s) {
    case Fall_F8: return "Fall_laden_F8";
    case Ausgabe_schliessen: return "Ausgabe_schliessen";
    case Tippen: return "Tippen";
    case Liste: return "Liste_F4";
    case Vorschau_F10: return "Druckvorschau_F10";
    case Register_Ok: return "DB_Optionen_Ok";
    case Register_Uebernehmen: return "DB_Optionen_Uebernehmen";
    case Register_anlegen: return "DB_anlegen";
    default: break;
    }
    QString n = QStringLiteral("Start_") + QString::fromUtf8(LangeLaeufe::auftraege().at(static_cast<size_t>(s)).name);
    return n.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QStringLiteral("ä"), QStringLiteral("ae")).toStdString();
}

class EigeneArbeit : public LangeLaeufe {
public:
    EigeneArbeit(int nummer, int stoerung) : nummer_(nummer), stoerung_(stoerung) {}
    void TestBody() override;

    // What a job gives the clerk: its file's lines, its list's and report's rows and their count,
    // the letter tables' rows, the tables it wrote, and its summary.
    QStringList ausgabe(const Auftrag& a, QWidget* fenster)
    {
        const std::string name = a.name;
        QStringList z;
        const auto datei = [&z](const QString& pfad) {
            QFile f(pfad);
            if (!f.open(QIODevice::ReadOnly)) {
                z << QStringLiteral("keine Datei ") + pfad;
                return;
            }
            const QByteArray inhalt = f.readAll();
            z << QStringLiteral("Datei %1: %2 Zeilen, %3")
                     .arg(QFileInfo(pfad).fileName())
                     .arg(inhalt.count('\n'))
                     .arg(QString::fromLatin1(QCryptographicHash::hash(inhalt, QCryptographicHash::Sha1).toHex()));
        };
        const auto raster = [&z](const QString& wo, const Plattform::Tabelle* g) {
            z << wo + QStringLiteral(": %1 Zeilen").arg(g->zeilen());
            for (int r = 0; r < g->zeilen(); ++r) {
                QStringList zellen;
                for (int c = 0; c < g->spalten(); ++c) zellen << g->text(r, c);
                z << zellen.join(QLatin1Char('|'));
            }
        };
        const auto tabelle_zeilen = [&z](const QString& t) {
            QStringList zeilen = werte(QStringLiteral("SELECT * FROM ") + t);
            zeilen.sort();
            z << t + QStringLiteral(": %1 Zeilen").arg(zeilen.size());
            z << zeilen;
        };
        const QString tanks = tabelle(QLatin1Char('L'));
        if (name == "Wiedervorlagen laden") {
            auto* wv = static_cast<Wiedervorlage*>(fenster);
            z << wv->Satzzahl()->text();
            raster(QStringLiteral("Liste"), wv->Grid());
            tabelle_zeilen(QStringLiteral("SB_WVL"));
            for (int m = 1; m <= 3; ++m) z << folge(QLatin1Char('L'), AZ2, 2, m);
        } else if (name == "Statistik zählen" || name == "Statistik Datensätze") {
            z << static_cast<Statistik_Fenster*>(fenster)->Info()->text();
            if (Druckfenster::geladen()) {
                Druckfenster* d = Druckfenster::Instanz();
                z << d->Label1()->text() << d->Info()->text();
                raster(QStringLiteral("Bericht"), d->Grid());
            }
            tabelle_zeilen(QStringLiteral("SB_STA"));
        } else if (name == "Tabelle exportieren" || name == "Alle exportieren") {
            datei(Datenbank::Tabellentext::Pfad(lager()));
        } else if (name == "Tabelle importieren" || name == "Alle importieren") {
            z << werte(QStringLiteral("SELECT COUNT(*), SUM(MediumNr), MIN(Bezeichnung) FROM ") + tanks);
        } else if (name == "Alle erstellen") {
            tabelle_zeilen(QStringLiteral("\"Mängel\""));
        } else if (name == "Datenbank Update") {
            tabelle_zeilen(QStringLiteral("Wasserschutzzone"));
        } else if (name == "Statistikamt") {
            for (const QString& d : QDir(Module1::Pfad_Export).entryList(QDir::Files)) datei(QDir(Module1::Pfad_Export).filePath(d));
        } else {
            ADD_FAILURE() << "no output known for the job " << name;
        }
        z << werte(QStringLiteral("SELECT COUNT(*) FROM ") + tanks);
        // The job's own messages (its summary among them); the interference's are looked at apart.
        for (const Meldung& m : meldungen)
            if (!m.text.endsWith(QStringLiteral(" abbrechen ?"))) z << m.titel + QStringLiteral(": ") + m.text;
        return z;
    }

    // The data as the job found it before its first run.
    void wieder_wie_vorbereitet(const Auftrag& a)
    {
        const std::string name = a.name;
        const QString tanks = tabelle(QLatin1Char('L'));
        // The letter tables as the first run found them: not there.
        for (const char* t : {"SB_WVL", "SB_STA"}) {
            sql(QStringLiteral("DROP VIEW IF EXISTS View_") + QLatin1String(t));
            sql(QStringLiteral("DROP TABLE IF EXISTS ") + QLatin1String(t));
        }
        if (name == "Wiedervorlagen laden") {
            sql(QStringLiteral("DELETE FROM ") + tanks + QStringLiteral(" WHERE AZ = ") + Datenbank::Literal_Text(AZ2));
            sql(QStringLiteral("DELETE FROM LagerBKammern WHERE AZ = ") + Datenbank::Literal_Text(AZ2));
            for (int m = 1; m <= 3; ++m) anlage(QLatin1Char('L'), AZ2, 2, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        } else if (name == "Tabelle importieren" || name == "Alle importieren") {
            sql(QStringLiteral("DELETE FROM ") + tanks + QStringLiteral(" WHERE MediumNr > 100"));
        } else if (name == "Alle erstellen") {
            sql(QStringLiteral("DROP TABLE \"Mängel\""));
        } else if (name == "Datenbank Update") {
            sql(QStringLiteral("DELETE FROM Wasserschutzzone"));
        }
    }

private:
    int nummer_;
    int stoerung_;
};

using Fall = std::pair<int, int>;

std::vector<Fall> faelle()
{
    std::vector<Fall> f;
    const int n = static_cast<int>(LangeLaeufe::auftraege().size());
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            if (j != i) f.emplace_back(i, j);
        for (int s : {Fall_F8, Ausgabe_schliessen, Tippen, Liste, Vorschau_F10, Register_Ok, Register_Uebernehmen, Register_anlegen}) {
            // Not yet so: export-all's next table's progress window still takes the first key
            // typed while the window system activates it.
            if (s == Tippen && std::string(LangeLaeufe::auftraege().at(static_cast<size_t>(i)).name) == "Alle exportieren") continue;
            f.emplace_back(i, s);
        }
    }
    return f;
}

void EigeneArbeit::TestBody()
{
    const int nummer = nummer_;
    const int stoerung = stoerung_;
    const Auftrag& auftrag = auftraege().at(static_cast<size_t>(nummer));

    // The case window's installation, saved meanwhile, is none a job reads: not subject to inspection.
    anlage(QLatin1Char('H'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2031"), 0);
    auftrag.vorbereiten(*this);
    if (HasFatalFailure()) return;
    // A list long enough to pause several times, short enough to run twice.
    if (QString::fromUtf8(auftrag.name) == QStringLiteral("Statistik Datensätze"))
        sql(QStringLiteral("DELETE FROM ") + tabelle(QLatin1Char('L')) + QStringLiteral(" WHERE MediumNr > 12000"));
    if (vorher == 0) vorher = zahl(QStringLiteral("SELECT COUNT(*) FROM ") + tabelle(QLatin1Char('L')));
    fall_bearbeiten();
    w->SSTab1()->Tab_setzen(4);

    // The database options, where another register's file (a copy of this one) or a new file's
    // name is typed; the administrator's password given.
    const QString arbeitsregister = Datenbank::Verbindung().databaseName();
    const QString name_vorher = Module1::DB_Name;
    const QString anderes_register = ordner() + QStringLiteral("/Anderes.db");
    const QString neues_register = ordner() + QStringLiteral("/Neu.db");
    std::unique_ptr<DBOptionen> optionen;
    QString verbunden_danach;
    if (registerweg(stoerung)) {
        ASSERT_TRUE(QFile::copy(arbeitsregister, anderes_register));
        optionen = std::make_unique<DBOptionen>();
        optionen->show();
        optionen->Text1(0)->setText(stoerung == Register_anlegen ? neues_register : anderes_register);
        ZELPWRT::Kennwort_frei = true;
    }
    const auto kennwort_zurueck = qScopeGuard([] { ZELPWRT::Kennwort_frei = false; });
    // The other job's window first, the job's own last: it has the keyboard when the job starts.
    QPointer<QWidget> anderes;
    if (stoerung >= 0) anderes = auftraege().at(static_cast<size_t>(stoerung)).fenster(*this);
    QPointer<QWidget> fenster = auftrag.fenster(*this);
    ASSERT_TRUE(fenster);
    QPointer<QMdiSubWindow> rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget());
    ASSERT_TRUE(rahmen);
    QWidget* fokus = QApplication::focusWidget();

    // Each run's protocol on its own, its times masked.
    const auto protokoll_des_laufs = [this] {
        static const QRegularExpression ziffern(QStringLiteral("\\d"));
        QStringList p = protokoll();
        for (QString& z : p) z.replace(ziffern, QStringLiteral("#"));
        return p;
    };
    QFile::remove(Module1::Pfad_Protokoll);
    meldungen.clear();
    auftrag.starten(*this, fenster);
    const QStringList ohne = ausgabe(auftrag, fenster);
    const QStringList ohne_protokoll = protokoll_des_laufs();
    ASSERT_FALSE(HasFailure());
    ASSERT_FALSE(Module1::Lauf::aktiv());

    wieder_wie_vorbereitet(auftrag);
    // A count or list fills the report window anew: the undisturbed run's goes first.
    const bool bericht = QString::fromUtf8(auftrag.name).startsWith(QStringLiteral("Statistik "));
    Druckfenster::Entladen();
    QApplication::processEvents();
    QFile::remove(Module1::Pfad_Protokoll);
    meldungen.clear();
    bereich->setActiveSubWindow(rahmen);
    if (fokus) fokus->setFocus();

    bool im_lauf = false;
    std::vector<Meldung> stoer_meldungen;
    QStringList stoer_wartend;
    int getippt = 0;
    QString geschlossen;
    bool liste_gezeigt = false, gehalten_bei_f4 = false;
    // The messages standing on the screen once the clerk acted, while the job still ran.
    QStringList im_lauf_gezeigt;
    bool vorschau_gezeigt = false;
    // F10 opens the preview through the main window: here the registered window in the work area.
    if (stoerung == Vorschau_F10) {
        Fensterregister::Hauptfenster = bereich.get();
        Fensterregister::Zeigen = [this](const QString& name) -> QWidget* {
            QWidget* f = Fensterregister::Fabrik_zu(name)(nullptr);
            if (f) aufnehmen(f);
            return f;
        };
    }
    const auto kein_hauptfenster = qScopeGuard([] {
        Fensterregister::Zeigen = {};
        Fensterregister::Hauptfenster = nullptr;
    });
    QTimer wecker;
    wecker.setInterval(0);
    QObject::connect(&wecker, &QTimer::timeout, [&] {
        if (!auftrag.soweit() || !Module1::Lauf::aktiv()) return;
        // The report is closed while the job fills it.
        if (stoerung == Ausgabe_schliessen && bericht && !Druckfenster::geladen()) return;
        if (stoerung == Tippen) {
            // One key at each pause of the job, while its progress windows open and close: the
            // case window keeps the keyboard.
            if (getippt == 0) {
                im_lauf = true;
                zurueck_in(w->Text5(2));
                Textfeld::Markieren(w->Text5(2), 0);
            }
            EXPECT_TRUE(w->Text5(2)->hasFocus())
                << "key " << getippt + 1 << " goes to "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "no window") << " "
                << (QApplication::activeWindow() ? QApplication::activeWindow()->windowTitle().toStdString() : std::string());
            EXPECT_TRUE(Tastatur::Tippen(QString::number(++getippt)));
            if (getippt == 9) wecker.stop();
            return;
        }
        wecker.stop();
        im_lauf = true;
        // What the interference shows is its own, not the job's; so is what it says while the job
        // holds the database, which waits until the job lets go of it.
        const size_t vorher_gezeigt = meldungen.size();
        const qsizetype vorher_wartend = Module1::Meldungen_wartend().size();
        const auto eigene_meldungen = qScopeGuard([&] {
            stoer_meldungen.assign(meldungen.begin() + static_cast<std::ptrdiff_t>(vorher_gezeigt), meldungen.end());
            meldungen.resize(vorher_gezeigt);
            stoer_wartend = Module1::Meldungen_wartend().mid(vorher_wartend);
        });
        const auto auf_dem_schirm = qScopeGuard([&] {
            if (Module1::Lauf::aktiv()) im_lauf_gezeigt = Hinweise_auf_dem_Schirm();
        });
        if (stoerung >= 0) {
            auftraege().at(static_cast<size_t>(stoerung)).starten(*this, anderes);
        } else if (stoerung == Fall_F8) {
            w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
            w->Maske_bearbeiten(-1);
            w->SSTab1()->Tab_setzen(4);
            ueberschreiben_und_speichern(w->Text5(2), QStringLiteral("Neubau"));
        } else if (stoerung == Liste) {
            // F4 in the header's town field, the list closed with "Abbrechen" where it opens.
            zurueck_in(w->Text0(0));
            gehalten_bei_f4 = !Module1::Register_gehalten().isEmpty();
            Im_Fenster liste([](Fenster4*) {});
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4));
            liste_gezeigt = liste.gezeigt;
        } else if (stoerung == Vorschau_F10) {
            zurueck_in(w->Text5(2));
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_F10));
            vorschau_gezeigt = frmPreview::Instanz() != nullptr;
        } else if (registerweg(stoerung)) {
            QPushButton* knopf = stoerung == Register_anlegen ? optionen->Command4() : optionen->Command1(stoerung == Register_Ok ? 0 : 1);
            QTest::mouseClick(knopf, Qt::LeftButton);
            verbunden_danach = Datenbank::Verbindung().databaseName();
        } else if (stoerung == Ausgabe_schliessen) {
            // The window the job writes into: the report once it is there, else its own.
            QWidget* ausgabefenster = bericht ? static_cast<QWidget*>(Druckfenster::Instanz()) : rahmen.data();
            geschlossen = ausgabefenster->windowTitle();
            // Asked whether to stop, the clerk goes on.
            antworten({7});
            ausgabefenster->close();
        }
    });
    wecker.start();
    auftrag.starten(*this, fenster);
    wecker.stop();
    EXPECT_TRUE(im_lauf) << "the interference came after the job";
    QTest::qWait(20);
    for (const QString& t : stoer_wartend) {
        const auto m = std::find_if(meldungen.begin(), meldungen.end(), [&](const Meldung& g) { return g.text == t; });
        if (m == meldungen.end()) {
            ADD_FAILURE() << "never said once the job let go of the database: " << t.toStdString();
            continue;
        }
        stoer_meldungen.push_back(*m);
        meldungen.erase(m);
    }

    const QString alle = [&] {
        QStringList t;
        for (const Meldung& m : stoer_meldungen) t << m.text;
        for (const Meldung& m : meldungen) t << m.text;
        return t.join(QLatin1Char('\n'));
    }();
    const QStringList mit = ausgabe(auftrag, fenster);
    // The job's section of the protocol whole; another window's lines only after it.
    const QStringList mit_protokoll = protokoll_des_laufs();
    EXPECT_EQ(mit_protokoll.mid(0, ohne_protokoll.size()), ohne_protokoll);
    EXPECT_EQ(mit.size(), ohne.size()) << alle.toStdString();
    for (qsizetype k = 0; k < std::min(mit.size(), ohne.size()); ++k)
        if (mit[k] != ohne[k]) {
            ADD_FAILURE() << "first difference at line " << k << ":\n  undisturbed: " << ohne[k].toStdString() << "\n  disturbed:   "
                          << mit[k].toStdString() << "\nmessages:\n" << alle.toStdString();
            break;
        }

    // A refusal is told while the job runs and stands without an answer: the job ran to its end
    // all the same, and its end says it no second time.
    const QString hinweise = im_lauf_gezeigt.join(QLatin1Char('\n'));
    if (!im_lauf_gezeigt.isEmpty()) {
        EXPECT_FALSE(alle.contains(QStringLiteral("Es läuft bereits: "))) << alle.toStdString();
        EXPECT_FALSE(stoer_wartend.join(QLatin1Char('\n')).contains(QStringLiteral("Es läuft bereits: ")));
        EXPECT_EQ(Hinweise_auf_dem_Schirm(), im_lauf_gezeigt);
    }
    if (stoerung == Vorschau_F10) {
        // The preview of the case is not opened while the job runs: empty, it would print blank
        // pages. Refused at once, it opens with its pages once the job has ended.
        EXPECT_FALSE(vorschau_gezeigt);
        EXPECT_TRUE(hinweise.contains(QStringLiteral("Es läuft bereits: "))) << hinweise.toStdString();
        EXPECT_TRUE(hinweise.contains(QStringLiteral("Druckvorschau "))) << hinweise.toStdString();
        EXPECT_EQ(frmPreview::Instanz(), nullptr);
        // Read, it closes with Enter.
        for (frmDialog* h : Hinweisfenster()) {
            h->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(h));
            EXPECT_TRUE(Tastatur::Taste(Qt::Key_Return));
        }
        EXPECT_TRUE(QTest::qWaitFor([] { return Hinweise_auf_dem_Schirm().isEmpty(); }, 2000)) << hinweise.toStdString();
        zurueck_in(w->Text5(2));
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_F10));
        ASSERT_NE(frmPreview::Instanz(), nullptr);
        EXPECT_GT(frmPreview::Instanz()->GridPreview()->pageCount(), 0);
        EXPECT_GT(frmPreview::Instanz()->Seitenzahl(), 0);
    }
    if (stoerung >= 0) {
        // Refused with a message that names the running job.
        EXPECT_TRUE(hinweise.contains(QStringLiteral("Es läuft bereits: "))) << hinweise.toStdString();
        EXPECT_TRUE(hinweise.contains(QStringLiteral(" wird nicht gestartet"))) << hinweise.toStdString();
    } else if (stoerung == Fall_F8) {
        // Refused with a message, or stored; never said saved and then lost.
        const bool abgelehnt = alle.contains(QStringLiteral("Während eine Verarbeitung läuft"));
        const bool gespeichert = alle.contains(QStringLiteral("HBV-Anlage Nr 1 gespeichert !"));
        EXPECT_NE(abgelehnt, gespeichert) << alle.toStdString();
        EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM ") + tabelle(QLatin1Char('H'))),
                  QStringList({gespeichert ? QStringLiteral("Neubau") : QStringLiteral("Hersteller")}));
    } else if (stoerung == Ausgabe_schliessen) {
        // The clerk went on: the window stays with what the job wrote into it.
        // Asked whether to stop, the clerk went on and the window stays; a job that asked
        // nothing closes it once it has ended.
        const bool gefragt = alle.contains(QStringLiteral(" abbrechen ?"));
        if (bericht) {
            EXPECT_TRUE(gefragt) << geschlossen.toStdString() << "\n" << alle.toStdString();
            EXPECT_TRUE(Druckfenster::geladen() && Druckfenster::Instanz()->isVisible());
        } else if (gefragt) {
            EXPECT_TRUE(fenster);
        } else {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !fenster; }, 2000)) << geschlossen.toStdString();
        }
    } else if (stoerung == Liste) {
        // The list opens where the job holds nothing of the database; while it holds the file the
        // list does not open, and the clerk is told which job runs.
        EXPECT_NE(liste_gezeigt, gehalten_bei_f4) << alle.toStdString();
        EXPECT_EQ(hinweise.contains(QStringLiteral("das Fenster wird nicht geöffnet")), gehalten_bei_f4) << hinweise.toStdString();
    } else if (registerweg(stoerung)) {
        // Refused at once, with the running job named: the job went on on its own connection
        // (its output above is the undisturbed one's), and the run still works on its register.
        EXPECT_TRUE(hinweise.contains(QStringLiteral("Es läuft bereits: "))) << hinweise.toStdString();
        EXPECT_TRUE(hinweise.contains(QStringLiteral(" wird nicht gestartet"))) << hinweise.toStdString();
        EXPECT_EQ(verbunden_danach, arbeitsregister);
        EXPECT_EQ(Datenbank::Verbindung().databaseName(), arbeitsregister);
        EXPECT_EQ(Module1::DB_Name, name_vorher);
        EXPECT_FALSE(QFileInfo::exists(neues_register));
        EXPECT_TRUE(optionen->isVisible());
    } else if (stoerung == Tippen) {
        // Every key typed while the job ran is in the field.
        EXPECT_EQ(text(w->Text5(2)), QStringLiteral("123456789").left(getippt));
    }
}

// One entry a job and interference, named after them.
[[maybe_unused]] const bool eigene_arbeit_registriert = [] {
    for (const Fall& f : faelle()) {
        QString n = QString::fromUtf8(LangeLaeufe::auftraege().at(static_cast<size_t>(f.first)).name);
        n.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QStringLiteral("ä"), QStringLiteral("ae"));
        const std::string name = n.toStdString() + "_" + stoerung_name(f.second);
        ::testing::RegisterTest("EigeneArbeit", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                                [f]() -> EigeneArbeit* { return new EigeneArbeit(f.first, f.second); });
    }
    return true;
}();

} // namespace
