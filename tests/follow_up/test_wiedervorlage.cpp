// The follow-up window as a clerk works it: criteria typed, the run with its raise, the list,
// the letter table and its view, sorting, the inspection window from a row, the printed list and
// the spreadsheet file; and the run's safety: write access, one transaction, failed raises.
#include "follow_up/WVL_Test.h"
#include "follow_up/Wiedervorlage.h"
#include "frame/Fensterregister.h"
#include "frame/Lauf.h"
#include "inspections/frmPruefung.h"
#include "lists/Fenster4_Hilfen.h"
#include "platform/Plattform.h"
#include "printing/Drucker.h"
#include "printing/Pdf_Hilfen.h"
#include "support/Anderes_Programm.h"
#include "support/Dateigrenze.h"
#include "support/Tastatur.h"

#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <optional>
#include <QProgressDialog>
#include <QTimer>
#include <QCalendarWidget>
#include <QApplication>

namespace {

class WiedervorlageTest : public WVLTest {
protected:
    void SetUp() override
    {
        WVLTest::SetUp();
        Module1::Auto_Texteingabe = 1;
        Fensterregister::Zeigen = [this](const QString& name) -> QWidget* {
            QPointer<QWidget>& f = offen_[name];
            if (!f) {
                const auto fabrik = Fensterregister::Fabrik_zu(name);
                if (!fabrik) return nullptr;
                f = fabrik(nullptr);
                f->setAttribute(Qt::WA_DeleteOnClose);
            }
            f->show();
            return f;
        };
        Fensterregister::Hauptfenster = fenster.get();
    }
    void TearDown() override
    {
        if (frmPruefung* p = frmPruefung::Instanz()) {
            p->Pruefung_geaendert = false;
            delete p;
        }
        wv.reset();
        Fensterregister::Zeigen = {};
        Fensterregister::Hauptfenster = nullptr;
        Module1::Nur_Lesen = 0;
        Plattform::Druckereinrichtung_setzen({});
        Drucker::Druckdialog_setzen({});
        WVLTest::TearDown();
    }

    Wiedervorlage* oeffnen_wv()
    {
        wv = std::make_unique<Wiedervorlage>();
        wv->Uhr = [] { return QDate(2026, 12, 14); };
        wv->Maske_loeschen();
        wv->show();
        wv->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(wv.get()));
        return wv.get();
    }

    // A clerk's criteria: the kinds ticked, the type typed (completed), date and deadline typed.
    void kriterien(std::initializer_list<int> arten, const QString& typ, const QString& datum, const QString& frist)
    {
        for (int i : arten) QTest::mouseClick(wv->Check1(i), Qt::LeftButton, {}, QPoint(5, wv->Check1(i)->height() / 2));
        tippen(wv->TextPruef(4), typ);
        tippen(wv->TextPruef(5), datum);
        tippen(wv->TextPruef(6), frist);
        wv->TextPruef(4)->setFocus();
    }
    void ok() { QTest::mouseClick(wv->Command1(0), Qt::LeftButton); }

    QStringList liste() const
    {
        QStringList l;
        const Plattform::Tabelle* g = wv->Grid();
        for (int z = 1; z <= g->zeilen(); ++z) {
            QStringList zeile;
            for (int s = 1; s <= 6; ++s) zeile << g->text(z, s);
            l << zeile.join(QLatin1Char('|'));
        }
        return l;
    }
    static QStringList briefzeilen()
    {
        return werte(QStringLiteral("SELECT WVL_AZ, WVL_AZFormat, WVL_Anlageart || WVL_MediumNr, WVL_Typ, WVL_Datum, SB_Name, WVL_Name "
                                    "FROM SB_WVL ORDER BY WVL_AZ, WVL_Anlageart, WVL_MediumNr"));
    }

    std::unique_ptr<Wiedervorlage> wv;
    QHash<QString, QPointer<QWidget>> offen_;
};

TEST_F(WiedervorlageTest, OeffnenMitVorgaben)
{
    Module1::SB_Vorgabe = QStringLiteral("Mei");
    Wiedervorlage* w = oeffnen_wv();
    w->Maske_loeschen();
    EXPECT_EQ(w->TextPruef(4)->text(), QStringLiteral("alle Wiedervorlagen"));
    EXPECT_EQ(w->TextPruef(5)->text(), QStringLiteral("14.12.2026"));
    EXPECT_TRUE(w->CheckWvlPruef()->isChecked());
    for (int i = 1; i <= 6; ++i) EXPECT_FALSE(w->Check1(i)->isChecked());
    EXPECT_EQ(w->Grid()->zeilen(), 0);
    wv.reset();
    // A fresh window completes the default clerk from the catalogue.
    wv = std::make_unique<Wiedervorlage>();
    EXPECT_EQ(wv->Text0(1)->text(), QStringLiteral("Meier"));
    EXPECT_EQ(wv->windowTitle(), QStringLiteral("Wiedervorlage "));
}

TEST_F(WiedervorlageTest, EingabenUndPruefungen)
{
    Wiedervorlage* w = oeffnen_wv();
    // Type-ahead of the type sets the date caption; "Prüfdatum leer" empties and locks the date.
    tippen(w->TextPruef(4), QStringLiteral("regel"));
    EXPECT_EQ(w->TextPruef(4)->text(), QStringLiteral("Regelmäßige Überprüfungen"));
    EXPECT_EQ(w->LabelPruef(5)->text(), QStringLiteral("nächstes Prüfdatum"));
    tippen(w->TextPruef(4), QStringLiteral("prüf"));
    EXPECT_EQ(w->LabelPruef(5)->text(), QStringLiteral("Prüfdatum leer"));
    EXPECT_TRUE(w->TextPruef(5)->text().isEmpty());
    EXPECT_FALSE(w->TextPruef(5)->isEnabled());
    tippen(w->TextPruef(4), QStringLiteral("x"));
    EXPECT_EQ(gezeigt(), QStringList({"Der Wiedervorlage Typ existiert nicht !"}));
    EXPECT_EQ(w->TextPruef(4)->text(), QStringLiteral("Wiedervorlage"));
    tippen(w->TextPruef(4), QStringLiteral("Mahn"));
    EXPECT_EQ(w->TextPruef(4)->selectedText(), QStringLiteral("ung"));
    EXPECT_TRUE(w->TextPruef(5)->isEnabled());
    EXPECT_EQ(w->TextPruef(5)->text(), QStringLiteral("14.12.2026"));

    // A short date is completed on leaving; a deadline with letters is refused.
    tippen(w->TextPruef(5), QStringLiteral("0101"));
    w->TextPruef(6)->setFocus();
    EXPECT_TRUE(w->TextPruef(5)->text().startsWith(QStringLiteral("01.01.")));
    tippen(w->TextPruef(6), QStringLiteral("3a"));
    QTest::keyClick(w->TextPruef(6), Qt::Key_Tab);
    EXPECT_EQ(gezeigt(), QStringList({"Kein gültiger numerischer Wert !"}));
    EXPECT_TRUE(w->TextPruef(6)->hasFocus());
    tippen(w->TextPruef(6), QString());

    // The town completes and gives the file number; emptying it empties the number.
    tippen(w->Text0(0), QStringLiteral("neu"));
    EXPECT_EQ(w->Text0(0)->text(), QStringLiteral("Neustadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    tippen(w->Text0(0), QString());
    EXPECT_TRUE(w->LabelAZ()->text().isEmpty());

    // The checks before a run.
    ok();
    EXPECT_EQ(gezeigt(), QStringList({"Bitte erst eine Anlagen Art auswählen !"}));
    QTest::mouseClick(w->Check1(1), Qt::LeftButton, {}, QPoint(5, 5));
    tippen(w->TextPruef(4), QString());
    ok();
    EXPECT_EQ(gezeigt(), QStringList({"Bitte erst ein Wiedervorlage-Typ auswählen !"}));
    w->TextPruef(4)->setText(QStringLiteral("Mahnung"));
    w->TextPruef(5)->clear();
    ok();
    EXPECT_EQ(gezeigt(), QStringList({"Bitte erst ein Wiedervorlage-Datum auswählen !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'SB_WVL'")), QStringList({"0"}));
}

TEST_F(WiedervorlageTest, LaufHebtAnListetUndSchreibtBriefzeilen)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    pruefung(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2027"));
    anlage(QLatin1Char('A'), AZ2, 2, 1, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"));
    anlage(QLatin1Char('H'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("02.12.2026"));
    anlage(QLatin1Char('H'), AZ, 1, 3, QStringLiteral("Anhörung"), QStringLiteral("02.12.2026"));
    anlage(QLatin1Char('S'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("02.12.2026"));   // kind not ticked
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1, 2, 3}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    ok();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.startsWith(QStringLiteral("Bei Eingabe einer Frist wird der Wiedervorlage-Typ eine Stufe höher")));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Wiedervorlage"));

    EXPECT_EQ(liste(), QStringList({"00001234 / 1|Alpha|Neustadt\nHafenstraße 7|L1|Anhörung|11.01.2027",
                                    "00005678 / 2|Beta|Altdorf\nMühlen_weg 50%|A1|Anhörung|11.01.2027",
                                    "00001234 / 1|Alpha|Neustadt\nHafenstraße 7|H2|Anhörung|11.01.2027"}));
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("3 Sätze"));
    EXPECT_TRUE(w->Command1(0)->isEnabled());
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 1), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    EXPECT_EQ(folge(QLatin1Char('H'), AZ, 1, 2), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    EXPECT_EQ(folge(QLatin1Char('H'), AZ, 1, 3), QStringLiteral("Anhörung|02.12.2026|"));
    EXPECT_EQ(folge(QLatin1Char('S'), AZ, 1, 1), QStringLiteral("Mahnung|02.12.2026|"));

    EXPECT_EQ(briefzeilen(), QStringList({"00001234|00001234|H2|Anhörung|11.01.2027|Meier|Alpha",
                                          "00001234|00001234|L1|Anhörung|11.01.2027|Meier|Alpha",
                                          "00005678|00005678|A1|Anhörung|11.01.2027|Kühn|Beta"}));
    // The view adds the inspection that the letter row refers to.
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart, Prüfer, Mängelzuordnung FROM View_SB_WVL WHERE Prüfer IS NOT NULL")),
              QStringList({"L|TÜV Süd|geringe Mängel"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM View_SB_WVL")), QStringList({"3"}));

    // A second run without a deadline lists the raised follow-ups and changes nothing.
    tippen(w->TextPruef(4), QStringLiteral("Anh"));
    tippen(w->TextPruef(5), QStringLiteral("31.01.2027"));
    tippen(w->TextPruef(6), QString());
    meldungen.clear();
    ok();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(liste().size(), 4);
    EXPECT_EQ(folge(QLatin1Char('H'), AZ, 1, 3), QStringLiteral("Anhörung|02.12.2026|"));
    EXPECT_EQ(briefzeilen().size(), 4);
}

// Every kind, installation 1 with its first chamber or medium where the kind has them and
// installation 2 without: only a tank and a filling station without it are left out. The run's
// letter rows carry the site flags of tanks, HBV and JGS installations, and the contents of the
// first chamber or medium of tanks and filling stations only.
TEST_F(WiedervorlageTest, JedeArtMitUndOhneErstesMedium)
{
    for (const char art : {'L', 'A', 'H', 'R', 'S', 'J'}) {
        anlage(QLatin1Char(art), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        anlage(QLatin1Char(art), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"), 1, true);
    }
    for (const char* t : {"Lagerbehälter", "HBVAnlagen", "JGSAnlagen"})
        sql(QStringLiteral("UPDATE %1 SET StandortO = 1, StandortU = MediumNr - 1").arg(QString::fromUtf8(t)));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1, 2, 3, 4, 5, 6}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    ok();

    QStringList gelistet;
    for (const QString& zeile : liste()) gelistet << zeile.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(gelistet, QStringList({"L1", "A1", "H1", "H2", "R1", "R2", "S1", "S2", "J1", "J2"}));
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("10 Sätze"));
    for (const char art : {'L', 'A', 'H', 'R', 'S', 'J'}) {
        SCOPED_TRACE(art);
        const bool ohne_medium_aus = art == 'L' || art == 'A';
        EXPECT_EQ(folge(QLatin1Char(art), AZ, 1, 1), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
        EXPECT_EQ(folge(QLatin1Char(art), AZ, 1, 2),
                  ohne_medium_aus ? QStringLiteral("Mahnung|01.12.2026|") : QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr, WVL_Typ, WVL_MediumInhalt, StandortO, StandortU FROM SB_WVL "
                                   "ORDER BY WVL_Anlageart, WVL_MediumNr")),
              QStringList({"A1|Anhörung|Heizöl|0|0", "H1|Anhörung||1|0", "H2|Anhörung||1|1", "J1|Anhörung||1|0", "J2|Anhörung||1|1",
                           "L1|Anhörung|Heizöl|1|0", "R1|Anhörung||0|0", "R2|Anhörung||0|0", "S1|Anhörung||0|0", "S2|Anhörung||0|0"}));
}

// A run takes a value the row before held without reading it again: each letter row still
// carries its own installation's texts and dates, also where a value comes back after another
// or after none, and a second run formats the file numbers by the settings it starts with.
TEST_F(WiedervorlageTest, WiederkehrendeWerteJeZeileUndEinstellungenJeLauf)
{
    struct Zeile {
        const char* hersteller;   // nullptr: NULL
        const char* stillegung;   // yyyy-mm-dd; nullptr: NULL
    };
    const Zeile zeilen[] = {{"Alpha", "2020-01-01"}, {"Alpha", "2020-01-01"}, {"Beta", nullptr}, {nullptr, "2021-02-02"},
                            {"Beta", "2021-02-02"},  {"", "2020-01-01"},      {"Alpha", nullptr}};
    const QString t = tabelle(QLatin1Char('H'));
    for (int m = 1; m <= 7; ++m) {
        anlage(QLatin1Char('H'), AZ, 1, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        const Zeile& z = zeilen[m - 1];
        sql(QStringLiteral("UPDATE %1 SET Hersteller = %2, StillegungDat = %3 WHERE MediumNr = %4")
                .arg(t, z.hersteller ? Datenbank::Literal_Text(QString::fromUtf8(z.hersteller)) : QStringLiteral("NULL"),
                     z.stillegung ? QStringLiteral("'%1'").arg(QString::fromUtf8(z.stillegung)) : QStringLiteral("NULL"))
                .arg(m));
    }
    const auto briefe = [] {
        return werte(QStringLiteral("SELECT WVL_MediumNr, WVL_Hersteller, WVL_StillegungDat, WVL_AZFormat, WVL_NrFormat FROM SB_WVL "
                                    "ORDER BY WVL_MediumNr"));
    };
    Wiedervorlage* w = oeffnen_wv();
    kriterien({3}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QString());
    ok();
    // No date is written as 01.01.1900, as the letter table has always held it.
    EXPECT_EQ(briefe(), QStringList({"1|Alpha|01.01.2020|00001234|1", "2|Alpha|01.01.2020|00001234|1", "3|Beta|01.01.1900|00001234|1",
                                     "4||02.02.2021|00001234|1", "5|Beta|02.02.2021|00001234|1", "6||01.01.2020|00001234|1",
                                     "7|Alpha|01.01.1900|00001234|1"}));

    const QString format_az = Module1::Format_AZ.text(), format_nr = Module1::Format_Nr.text();
    Module1::Format_AZ = QStringLiteral("0000-0000");
    Module1::Format_Nr = QStringLiteral("000");
    ok();
    Module1::Format_AZ = format_az;
    Module1::Format_Nr = format_nr;
    EXPECT_EQ(werte(QStringLiteral("SELECT DISTINCT WVL_AZFormat || '/' || WVL_NrFormat FROM SB_WVL")), QStringList({"0000-1234/001"}));
    EXPECT_EQ(w->Grid()->zeilen(), 7);
}

// "Regelmäßige Überprüfungen" lists an installation without follow-up type whose next
// inspection is due by the date, and also one without such an inspection that has a follow-up
// date of its own.
TEST_F(WiedervorlageTest, RegelmaessigeUeberpruefungenMitEigenemWiedervorlagedatum)
{
    const QString leer;
    anlage(QLatin1Char('H'), AZ, 1, 1, leer, QStringLiteral("05.05.2027"));   // no inspection, own date
    anlage(QLatin1Char('H'), AZ, 1, 2, leer, leer);                            // no inspection, no date
    anlage(QLatin1Char('H'), AZ, 1, 3, leer, leer);                            // next inspection due
    pruefung(QLatin1Char('H'), AZ, 1, 3, QStringLiteral("01.06.2024"), QStringLiteral("01.06.2026"));
    anlage(QLatin1Char('H'), AZ, 1, 4, leer, QStringLiteral("05.05.2027"));   // next inspection later, own date
    pruefung(QLatin1Char('H'), AZ, 1, 4, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2027"));
    anlage(QLatin1Char('H'), AZ, 1, 5, leer, leer);                            // next inspection later, no date
    pruefung(QLatin1Char('H'), AZ, 1, 5, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2027"));
    anlage(QLatin1Char('H'), AZ, 1, 6, QStringLiteral("Mahnung"), QStringLiteral("05.05.2026"));   // a type of its own
    oeffnen_wv();
    kriterien({3}, QStringLiteral("Regelmäßige Überprüfungen"), QStringLiteral("31.12.2026"), QString());
    ok();
    QStringList gelistet;
    for (const QString& zeile : liste()) gelistet << zeile.section(QLatin1Char('|'), 3, 4);
    EXPECT_EQ(gelistet, QStringList({"H1|Regelmäßige Überprüfung", "H3|Regelmäßige Überprüfung", "H4|Regelmäßige Überprüfung"}));
}

TEST_F(WiedervorlageTest, FehlgeschlageneAnhebungUndLeererSachbearbeiter)
{
    betreiber(AZ, 5, QStringLiteral("Delta"), [](Betriebsdaten::Satz_Betriebsdaten& s) { s.SBNr = 0; });
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ, 5, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Lagerbehälter WHEN OLD.MediumNr = 2 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Module1::Protokoll_schreiben(2, QStringLiteral("früherer Fehler"));
    oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("2"));
    ok();
    // The raise the database refused is reported and neither listed nor written to a letter.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("gesperrt"))) << meldungen[1].text.toStdString();
    EXPECT_EQ(liste().size(), 2);
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 2), QStringLiteral("Mahnung|01.12.2026|"));
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 5, 1), QStringLiteral("Anhörung|28.12.2026|14.12.2026"));
    // The case without a clerk has none in its letter, not the clerk of the row before.
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Nr, WVL_MediumNr, SB_Name, SB_Amt FROM SB_WVL ORDER BY WVL_Nr")),
              QStringList({"1|1|Meier|Umweltamt", "5|1||"}));
    // The run adds to the protocol.
    const QStringList p = protokoll();
    EXPECT_TRUE(p.contains(QStringLiteral("früherer Fehler")));
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- DBAction 1: ")); }));
}

TEST_F(WiedervorlageTest, AbbruchUndNurLesenLassenAllesWieEsWar)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ, 1, 3, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    Wiedervorlage* w = oeffnen_wv();
    // A first run without a deadline fills the letter table.
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QString());
    ok();
    ASSERT_EQ(briefzeilen().size(), 3);
    const QStringList brief = briefzeilen();

    // Esc while the raising run holds its transaction, a raise refused on the way, confirmed:
    // installations and letter table stay as they were. Each raise takes its time, so that the
    // run pauses between its rows and the key reaches it there.
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Lagerbehälter WHEN OLD.MediumNr = 2 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    sql(QStringLiteral("CREATE TRIGGER langsam AFTER UPDATE ON Lagerbehälter "
                       "BEGIN SELECT COUNT(*) FROM sqlite_master a, sqlite_master b, sqlite_master c, sqlite_master d; END"));
    QStringList texte;
    Module1::Antworter_setzen([&texte](const QString& text, int16_t, const QString&, QString&) -> int16_t {
        texte << text;
        return 6;
    });
    tippen(w->TextPruef(6), QStringLiteral("4"));
    bool esc = false;
    QTimer wecker;
    wecker.setInterval(0);
    QObject::connect(&wecker, &QTimer::timeout, [&] {
        if (!Module1::Lauf::aktiv() || !Datenbank::Transaktion::laeuft()) return;
        wecker.stop();
        esc = Tastatur::Taste(Qt::Key_Escape);
    });
    wecker.start();
    ok();
    wecker.stop();
    ASSERT_TRUE(esc) << "the key came after the run";
    sql(QStringLiteral("DROP TRIGGER langsam"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Wiedervorlagen laden abbrechen ?"))) << texte.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("Wiedervorlagen laden abgebrochen !"));
    EXPECT_EQ(w->Grid()->zeilen(), 0);
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 1), QStringLiteral("Mahnung|01.12.2026|"));
    EXPECT_EQ(briefzeilen(), brief);
    EXPECT_TRUE(w->Command1(0)->isEnabled());

    // A user with read access only: the message, and nothing is touched.
    texte.clear();
    Module1::Nur_Lesen = 1;
    ok();
    EXPECT_EQ(texte.last(), QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 1), QStringLiteral("Mahnung|01.12.2026|"));
    EXPECT_EQ(briefzeilen(), brief);
    Module1::Antworter_setzen({});
}

// A raise the database refuses is that row's alone, wherever the row stands in its kind: the
// message and the protocol line, the row neither listed nor written to a letter, and every other
// row raised, listed and written.
TEST_F(WiedervorlageTest, AbgelehnteAnhebungBetrifftNurIhreZeile)
{
    for (int nr = 1; nr <= 3; ++nr) anlage(QLatin1Char('L'), AZ, 1, nr, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('H'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1, 3}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    const struct {
        const char* stelle;
        int gesperrt;
    } faelle[] = {{"erste", 1}, {"mittlere", 2}, {"letzte", 3}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stelle);
        sql(QStringLiteral("DROP TRIGGER IF EXISTS sperre"));
        sql(QStringLiteral("UPDATE Lagerbehälter SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-12-01', BenachrichtigungDat = '1900-01-01'"));
        sql(QStringLiteral("UPDATE HBVAnlagen SET WiedervorlageTyp = 'Mahnung', WiedervorlageDat = '2026-12-01', BenachrichtigungDat = '1900-01-01'"));
        sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Lagerbehälter WHEN OLD.MediumNr = %1 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END")
                .arg(f.gesperrt));
        Module1::Fehler_Zaehler = 0;
        meldungen.clear();
        const int protokollzeilen = static_cast<int>(protokoll().size());
        ok();
        ASSERT_EQ(meldungen.size(), 2u) << gezeigt().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("gesperrt"))) << meldungen[1].text.toStdString();
        QStringList gelistet, geschrieben;
        for (int nr = 1; nr <= 3; ++nr) {
            const QString anlage_nr = QStringLiteral("L%1").arg(nr);
            if (nr == f.gesperrt) {
                EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, nr), QStringLiteral("Mahnung|01.12.2026|"));
                continue;
            }
            EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, nr), QStringLiteral("Anhörung|11.01.2027|14.12.2026")) << nr;
            gelistet << QStringLiteral("00001234 / 1|Alpha|Neustadt\nHafenstraße 7|%1|Anhörung|11.01.2027").arg(anlage_nr);
            geschrieben << QStringLiteral("00001234|00001234|%1|Anhörung|11.01.2027|Meier|Alpha").arg(anlage_nr);
        }
        gelistet << QStringLiteral("00001234 / 1|Alpha|Neustadt\nHafenstraße 7|H1|Anhörung|11.01.2027");
        geschrieben.prepend(QStringLiteral("00001234|00001234|H1|Anhörung|11.01.2027|Meier|Alpha"));
        EXPECT_EQ(folge(QLatin1Char('H'), AZ, 1, 1), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
        EXPECT_EQ(liste(), gelistet);
        EXPECT_EQ(briefzeilen(), geschrieben);
        EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("3 Sätze"));
        const QStringList p = protokoll().mid(protokollzeilen);
        EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- DBAction 1: ")); }))
            << p.join(QLatin1Char('\n')).toStdString();
    }
}

// The database rolls the whole run back by itself (a full disk, a trigger's RAISE(ROLLBACK)): the
// run stops at the failure that did it, shows that one message, and leaves every installation
// and the letter table as they were; nothing after it is written on its own.
TEST_F(WiedervorlageTest, ZurueckgenommenerLaufSchreibtNichts)
{
    for (int nr = 1; nr <= 3; ++nr) anlage(QLatin1Char('L'), AZ2, 2, nr, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    Wiedervorlage* w = oeffnen_wv();
    // A first run without a deadline fills the letter table.
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QString());
    ok();
    ASSERT_EQ(briefzeilen().size(), 3);
    // Enough installations that their raises outgrow a small file.
    sql(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, Prüffrist, "
                       "WiedervorlageDat, WiedervorlageTyp, BenachrichtigungDat, AnhörungDat) "
                       "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 400) "
                       "SELECT '%1', 1, 'L', i, 'Anlage ' || i, 'Hersteller', 1, 24, '2026-12-01', 'Mahnung', '1900-01-01', '2026-03-03' FROM n")
            .arg(AZ));
    sql(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie) "
                       "SELECT AZ, Nr, 'L', MediumNr, 1, 'Heizöl', 12.5, 0 FROM Lagerbehälter WHERE AZ = '%1'")
            .arg(AZ));
    const QString anlagen_abfrage = QStringLiteral("SELECT * FROM Lagerbehälter ORDER BY AZ, MediumNr");
    const QString brief_abfrage = QStringLiteral("SELECT * FROM SB_WVL ORDER BY WVL_AZ, WVL_MediumNr");
    const QStringList anlagen = werte(anlagen_abfrage);
    const QStringList brief = werte(brief_abfrage);

    const QString laufende = QStringLiteral("- Wiedervorlagen laden abgebrochen: die Datenbank hat den Lauf zurückgenommen, nichts wurde geändert");
    const struct {
        const char* fall;
        const char* trigger;   // or none: the file cannot grow past a limit
        const char* grund;     // in the message
    } faelle[] = {
        {"Trigger", "CREATE TRIGGER zurueck BEFORE UPDATE ON Lagerbehälter WHEN OLD.MediumNr = 200 BEGIN SELECT RAISE(ROLLBACK, 'zurückgewiesen'); END",
         "zurückgewiesen"},
        {"volle Platte", nullptr, "Nummer: "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        sql(QStringLiteral("DROP TRIGGER IF EXISTS zurueck"));
        if (f.trigger) sql(QString::fromUtf8(f.trigger));
        tippen(w->TextPruef(6), QStringLiteral("4"));
        meldungen.clear();
        Module1::Fehler_Zaehler = 0;
        const int protokollzeilen = static_cast<int>(protokoll().size());
        {
            std::optional<Dateigrenze> grenze;
            if (!f.trigger) {
                grenze.emplace(32 * 1024);
                ASSERT_TRUE(grenze->gesetzt());
            }
            ok();
        }
        // The question before a raise, then the one failure.
        ASSERT_EQ(meldungen.size(), 2u) << gezeigt().join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(meldungen[1].text.contains(QString::fromUtf8(f.grund))) << meldungen[1].text.toStdString();
        EXPECT_EQ(meldungen[1].stil, 16);
        EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("Wiedervorlagen laden abgebrochen !"));
        EXPECT_EQ(w->Grid()->zeilen(), 0);
        EXPECT_TRUE(w->Command1(0)->isEnabled());
        EXPECT_EQ(werte(anlagen_abfrage), anlagen);
        EXPECT_EQ(werte(brief_abfrage), brief);
        const QStringList p = protokoll().mid(protokollzeilen);
        EXPECT_TRUE(p.contains(laufende)) << p.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- DBAction ")); }), 1)
            << p.join(QLatin1Char('\n')).toStdString();
    }
    // With the file free again the same run raises every installation.
    sql(QStringLiteral("DROP TRIGGER IF EXISTS zurueck"));
    meldungen.clear();
    ok();
    EXPECT_EQ(meldungen.size(), 1u) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("403 Sätze"));
    EXPECT_EQ(werte(QStringLiteral("SELECT DISTINCT WiedervorlageTyp FROM Lagerbehälter")), QStringList{QStringLiteral("Anhörung")});
}

// A raise the database refuses runs once: a trigger that records each attempt before it refuses
// holds one record, and the row's message and protocol line are those of any refused raise.
TEST_F(WiedervorlageTest, AbgelehnteAnhebungLaeuftEinmal)
{
    for (int nr = 1; nr <= 3; ++nr) anlage(QLatin1Char('L'), AZ, 1, nr, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    sql(QStringLiteral("CREATE TABLE Versuche (MediumNr INT)"));
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE UPDATE ON Lagerbehälter WHEN OLD.MediumNr = 2 BEGIN "
                       "INSERT INTO Versuche VALUES (OLD.MediumNr); SELECT RAISE(FAIL, 'gesperrt'); END"));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    ok();
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr FROM Versuche")), QStringList{QStringLiteral("2")});
    ASSERT_EQ(meldungen.size(), 2u) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("gesperrt"))) << meldungen[1].text.toStdString();
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 2), QStringLiteral("Mahnung|01.12.2026|"));
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 3), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("2 Sätze"));
    const QStringList p = protokoll();
    EXPECT_EQ(std::count_if(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- DBAction ")); }), 1)
        << p.join(QLatin1Char('\n')).toStdString();
}

// "Today" is the day the run starts: a window built yesterday raises from today and dates the
// notice today; clearing the date field and opening the calendar take today too.
TEST_F(WiedervorlageTest, HeuteIstDerTagDesLaufs)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    Wiedervorlage* w = oeffnen_wv();
    EXPECT_EQ(w->TextPruef(5)->text(), QStringLiteral("14.12.2026"));
    w->Uhr = [] { return QDate(2026, 12, 15); };
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    ok();
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 1), QStringLiteral("Anhörung|12.01.2027|15.12.2026"));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Datum, WVL_BenachrichtigungDat FROM SB_WVL")), QStringList({"12.01.2027|15.12.2026"}));

    w->Uhr = [] { return QDate(2026, 12, 16); };
    tippen(w->TextPruef(5), QString());
    tippen(w->TextPruef(4), QStringLiteral("Anh"));
    EXPECT_EQ(w->TextPruef(5)->text(), QStringLiteral("16.12.2026"));
    tippen(w->TextPruef(5), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    ASSERT_TRUE(w->MonthView1()->isVisible());
    EXPECT_EQ(w->MonthView1()->selectedDate(), QDate(2026, 12, 16));
}

// A clerk with read access only lists the due follow-ups without a deadline: the list, its print
// and workbook as usual, and nothing written; with a deadline the run is refused.
TEST_F(WiedervorlageTest, NurLesenListetUndSchreibtNichts)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('A'), AZ2, 2, 1, QStringLiteral("Mahnung"), QStringLiteral("30.11.2026"));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1, 2}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QString());
    ok();
    ASSERT_EQ(briefzeilen().size(), 2);
    sql(QStringLiteral("DELETE FROM SB_WVL WHERE WVL_Anlageart = 'A'"));
    const auto bestand = [] {
        return werte(QStringLiteral("SELECT (SELECT COUNT(*) FROM Lagerbehälter), (SELECT COUNT(*) FROM Abfüllplätze), "
                                    "(SELECT group_concat(WiedervorlageTyp || WiedervorlageDat || BenachrichtigungDat) FROM Lagerbehälter), "
                                    "(SELECT COUNT(*) FROM SB_WVL), (SELECT group_concat(WVL_Anlageart || WVL_MediumNr) FROM SB_WVL), "
                                    "(SELECT COUNT(*) FROM sqlite_master WHERE name IN ('SB_STA', 'View_SB_WVL'))"));
    };
    const QStringList vorher = bestand();

    Module1::Nur_Lesen = 1;
    meldungen.clear();
    ok();
    EXPECT_TRUE(meldungen.empty()) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(liste().size(), 2);
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("2 Sätze (nur lesender Zugriff: keine Serienbriefdaten geschrieben)"));
    EXPECT_EQ(bestand(), vorher);
    // The workbook is written as for any clerk.
    start_gelingt = true;
    QTest::mouseClick(w->Command1(2), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(Module1::Pfad_Auswertungen + QStringLiteral("/Excel/WVL.xlsx")));

    tippen(w->TextPruef(6), QStringLiteral("4"));
    meldungen.clear();
    ok();
    EXPECT_EQ(gezeigt().last(), QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(bestand(), vorher);
}

// The bar steps through each kind's rows: its maximum is the kind's row count, and it reaches it.
TEST_F(WiedervorlageTest, FortschrittJeArtBisZuIhrerZeilenzahl)
{
    for (int nr = 1; nr <= 3; ++nr) anlage(QLatin1Char('L'), AZ, 1, nr, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    for (int nr = 1; nr <= 2; ++nr) anlage(QLatin1Char('H'), AZ2, 2, nr, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1, 3}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QString());
    std::vector<std::pair<int, int>> stand;
    // The count's label lies in the bar's place: while the bar runs it does not cover it.
    int verdeckt = 0;
    QObject::connect(w->PB(), &QProgressBar::valueChanged, w, [&stand, &verdeckt, w](int v) {
        stand.emplace_back(w->PB()->maximum(), v);
        if (w->PB()->isVisible() && w->Satzzahl()->isVisible()) ++verdeckt;
    });
    ok();
    EXPECT_EQ(verdeckt, 0);
    EXPECT_TRUE(w->Satzzahl()->isVisible());
    EXPECT_FALSE(w->PB()->isVisible());
    EXPECT_EQ(w->Satzzahl()->text(), QStringLiteral("5 Sätze"));
    std::vector<std::pair<int, int>> erreicht;
    for (const auto& [max, wert] : stand)
        if (wert == max) erreicht.emplace_back(max, wert);
    EXPECT_EQ(erreicht, (std::vector<std::pair<int, int>>{{3, 3}, {2, 2}}));
    for (const auto& [max, wert] : stand) EXPECT_TRUE(max == 3 || max == 2) << max;
    EXPECT_EQ(liste().size(), 5);
}

// The list printed to the file the print dialog chose, in two copies; a printer that does not
// start is reported; the question "Ausgabe Abbrechen ?" stops a print after its first page.
TEST_F(WiedervorlageTest, DruckAufDenImDialogGewaehltenDrucker)
{
    for (int nr = 1; nr <= 90; ++nr) anlage(QLatin1Char('L'), AZ, 1, nr, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QString());
    ok();
    ASSERT_EQ(liste().size(), 90);
    Module1::Thema_Name = QStringLiteral("Standard");
    QString ziel = ordner() + QStringLiteral("/gewaehlt.pdf");
    int gefragt = 0;
    Drucker::Druckdialog_setzen([&ziel, &gefragt](QPrinter& d, int& kopien) {
        // As the dialog does when the clerk chooses "print to file".
        ++gefragt;
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(ziel);
        kopien = 2;
        return true;
    });
    meldungen.clear();
    QTest::mouseClick(w->Image0(2), Qt::LeftButton);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(meldungen.empty()) << gezeigt().join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(ziel));
    const QString text = pdf_text(ziel);
    for (const char* teil : {"Wiedervorlagen", "Wiedervorlagetyp:", "Mahnung", "Hafenstraße", "L90", "Seite 2"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << "\n" << text.toStdString();
    const int alle = pdf_seiten(ziel);
    EXPECT_GE(alle, 2);

    // Stopped at the question while the second page is asked for: one page.
    ziel = ordner() + QStringLiteral("/abgebrochen.pdf");
    QString frage;
    QTimer klicker;
    QObject::connect(&klicker, &QTimer::timeout, w, [w, &frage] {
        auto* d = w->findChild<QProgressDialog*>(QStringLiteral("Ausgabe_Abbrechen"));
        if (!d || d->value() < 1) return;
        frage = d->labelText();
        if (auto* knopf = d->findChild<QPushButton*>()) knopf->click();
    });
    klicker.start(0);
    meldungen.clear();
    QTest::mouseClick(w->Image0(2), Qt::LeftButton);
    klicker.stop();
    EXPECT_EQ(frage, QStringLiteral("Ausgabe Abbrechen ?"));
    EXPECT_TRUE(meldungen.empty()) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(pdf_seiten(ziel), 1);

    // A file that cannot be written: the print does not start, and the clerk is told.
    ziel = ordner() + QStringLiteral("/fehlt/liste.pdf");
    meldungen.clear();
    QTest::mouseClick(w->Image0(2), Qt::LeftButton);
    EXPECT_EQ(gezeigt(), QStringList({"Drucken fehlgeschlagen !"}));
}

TEST_F(WiedervorlageTest, ListeSortierenPruefungDruckenTabelle)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("03.12.2026"));
    anlage(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ2, 2, 1, QStringLiteral("Mahnung"), QStringLiteral("02.11.2026"));
    Wiedervorlage* w = oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QString());
    ok();
    ASSERT_EQ(liste().size(), 3);
    Plattform::Tabelle* g = w->Grid();
    const auto klicken = [g](int zeile, int spalte, bool doppelt) {
        const QPoint p = g->zellen_rechteck(zeile, spalte).center();
        QWidget* ziel = zeile == 0 ? g->horizontalHeader()->viewport() : g->viewport();
        const QPoint q = ziel->mapFrom(g, p);
        QTest::mouseClick(ziel, Qt::LeftButton, {}, q);
        if (doppelt) QTest::mouseDClick(ziel, Qt::LeftButton, {}, q);
    };
    const auto daten = [g] {
        QStringList l;
        for (int z = 1; z <= g->zeilen(); ++z) l << g->text(z, 6) + QLatin1Char(' ') + g->text(z, 4);
        return l;
    };
    klicken(0, 6, false);
    EXPECT_EQ(daten(), QStringList({"02.11.2026 L1", "01.12.2026 L2", "03.12.2026 L1"}));
    klicken(0, 6, true);
    EXPECT_EQ(daten(), QStringList({"03.12.2026 L1", "01.12.2026 L2", "02.11.2026 L1"}));

    // A double click on a row opens the inspection window on that case and tank.
    klicken(2, 2, true);
    frmPruefung* p = frmPruefung::Instanz();
    ASSERT_NE(p, nullptr) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Schluessel::Vorgang_AZ, QStringLiteral("1234"));
    EXPECT_EQ(Schluessel::Vorgang_Nr, 1);
    EXPECT_EQ(Schluessel::Anlage_Art, QStringLiteral("L"));
    EXPECT_EQ(Schluessel::Anlage_Nr, 2);
    p->Pruefung_geaendert = false;
    delete p;

    // The printed list carries the criteria in its page header.
    Module1::Thema_Name = QStringLiteral("Standard");
    w->Text0(0)->setText(QStringLiteral("Neustadt"));
    Drucker::Druckdialog_setzen([](QPrinter&, int& kopien) {
        kopien = 1;
        return true;
    });
    QStringList jobs;
    Plattform::Druckereinrichtung_setzen([this, &jobs](QPrinter& d) {
        d.setOutputFormat(QPrinter::PdfFormat);
        jobs << ordner() + QStringLiteral("/wvl%1.pdf").arg(jobs.size());
        d.setOutputFileName(jobs.last());
    });
    QTest::mouseClick(w->Image0(2), Qt::LeftButton);
    ASSERT_FALSE(jobs.isEmpty());
    const QString text = pdf_text(jobs.last());
    for (const char* teil : {"Wiedervorlagen", "Neustadt", "Prüfpflichtig", "Wiedervorlagetyp:", "Mahnung", "Prüfungs-Datum", "31.12.2026",
                             "Seite 1", "Hafenstraße", "03.12.2026", "Aktenzeichen"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(teil))) << teil << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Sachbearbeiter:")));

    // The spreadsheet file: the list as it is sorted, in the sheet "Mappe1", then opened.
    start_gelingt = true;
    QTest::mouseClick(w->Command1(2), Qt::LeftButton);
    const QString datei = Module1::Pfad_Auswertungen + QStringLiteral("/Excel/WVL.xlsx");
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral(".teil")));
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), datei});
    unzip.waitForFinished(20000);
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QStringLiteral("name=\"Mappe1\"")));
    EXPECT_TRUE(xml.contains(QStringLiteral("Wiedervorlage")));
    EXPECT_TRUE(xml.contains(QStringLiteral("03.12.2026")));
    EXPECT_FALSE(xml.contains(QStringLiteral("00001234|1|L|1")));   // the row keys stay in the window
    ASSERT_EQ(urls.size(), 1);
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("/Excel/WVL.xlsx")));
}

} // namespace

// An installation whose interval its record cannot hold, first of its kind and due: the run
// names it once, lists and raises the others of the kind, writes no letter row for it and
// never a wrapped interval, and leaves its follow-up fields as they were.
TEST_F(WiedervorlageTest, UnlesbareAnlageWirdGenanntDieAnderenLaufen)
{
    const char arten[] = {'L', 'A', 'H', 'R', 'S', 'J'};
    for (const char art : arten) {
        for (int m = 1; m <= 3; ++m) anlage(QLatin1Char(art), AZ, 1, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        sql(QStringLiteral("UPDATE %1 SET Prüffrist = 40000 WHERE MediumNr = 1").arg(tabelle(QLatin1Char(art))));
    }
    oeffnen_wv();
    kriterien({1, 2, 3, 4, 5, 6}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    meldungen.clear();
    ok();

    QStringList gelistet;
    for (const QString& zeile : liste()) gelistet << zeile.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(gelistet, QStringList({"L2", "L3", "A2", "A3", "H2", "H3", "R2", "R3", "S2", "S3", "J2", "J3"}));
    QStringList genannt;
    for (const char art : arten)
        genannt << QStringLiteral("Tabelle ") + tabelle(QLatin1Char(art)) + QStringLiteral(", AZ ") + AZ
                       + QStringLiteral(", Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine Zahl "
                                        "außerhalb ihres Bereichs (Überlauf): 40000");
    EXPECT_TRUE(unlesbar_einmal_gemeldet(genannt));
    for (const char art : arten) {
        SCOPED_TRACE(art);
        EXPECT_EQ(folge(QLatin1Char(art), AZ, 1, 1), QStringLiteral("Mahnung|01.12.2026|"));
        EXPECT_EQ(folge(QLatin1Char(art), AZ, 1, 2), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_WVL WHERE WVL_MediumNr = 1 OR WVL_Prüffrist <> 24")), QStringList({"0"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_WVL")), QStringList({"12"}));
}

// While the run's message naming a row it could not read stands, the run holds nothing of the
// database file: another program's write goes through at once, and the run's raises stand.
TEST_F(WiedervorlageTest, MeldungHaeltDieDateiNicht)
{
    for (int m = 1; m <= 3; ++m) anlage(QLatin1Char('L'), AZ, 1, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE MediumNr = 1"));
    oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    Anderes_Programm::Schreibt_waehrend_Meldungen m(QStringLiteral("UPDATE Betriebsdaten SET Telefon = '0815' WHERE NR = 1"));
    ok();
    EXPECT_TRUE(m.geschrieben_waehrend({QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ
                                        + QStringLiteral(", Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine "
                                                         "Zahl außerhalb ihres Bereichs (Überlauf): 40000")}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Telefon FROM Betriebsdaten WHERE NR = 1")), QStringList{QStringLiteral("0815")});
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 2), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
}

// Tanks whose first chamber's volume is no decimal (text, a blob, infinity): the run names each
// once with the column and its value, never reads "12abc" as 12 or infinity as 0, and lists the
// readable tank and writes its letter row with its volume.
TEST_F(WiedervorlageTest, UnlesbaresKammervolumenWirdGenanntNieGelesen)
{
    const QString volumen[] = {QStringLiteral("'12abc'"), QStringLiteral("X'01'"), QStringLiteral("1e999")};
    for (int m = 1; m <= 4; ++m) anlage(QLatin1Char('L'), AZ, 1, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    for (int m = 2; m <= 4; ++m) sql(QStringLiteral("UPDATE LagerBKammern SET Rauminhalt = %1 WHERE MediumNr = %2").arg(volumen[m - 2]).arg(m));
    oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    meldungen.clear();
    ok();

    QStringList gelistet;
    for (const QString& zeile : liste()) gelistet << zeile.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(gelistet, QStringList({"L1"}));
    QStringList gesagt = protokoll();
    for (const Meldung& m : meldungen) gesagt << m.text;
    for (int m = 2; m <= 4; ++m) {
        const QString genannt = QStringLiteral("Tabelle ") + tabelle(QLatin1Char('L')) + QStringLiteral(", AZ ") + AZ + QStringLiteral(", Nr 1, MediumNr ")
                                + QString::number(m) + QStringLiteral(" konnte nicht gelesen werden: Die Spalte Rauminhalt ");
        EXPECT_GE(std::count_if(gesagt.begin(), gesagt.end(), [&](const QString& t) { return t.contains(genannt); }), 1)
            << genannt.toStdString() << "\n" << gesagt.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, m), QStringLiteral("Mahnung|01.12.2026|"));
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_MediumNr || '|' || WVL_Rauminhalt FROM SB_WVL")), QStringList({"1|12.5"}));
}

// Many rows that cannot be read, one after the other: their message comes once, not once a row
// (the clerk could not get past tens of thousands of them), every row is in the protocol, and the
// run's end tells how often it came. The readable row is raised.
TEST_F(WiedervorlageTest, WiederholterLesefehlerEinmalMitAnzahl)
{
    constexpr int Unlesbar = 40;
    for (int m = 1; m <= Unlesbar + 1; ++m) anlage(QLatin1Char('L'), AZ, 1, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    sql(QStringLiteral("UPDATE %1 SET Prüffrist = 40000 WHERE MediumNr <= %2").arg(tabelle(QLatin1Char('L'))).arg(Unlesbar));
    oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahn"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    meldungen.clear();
    ok();

    const auto genannt = [](int m) {
        return QStringLiteral("Tabelle Lagerbehälter, AZ 00001234, Nr 1, MediumNr %1 konnte nicht gelesen werden: Die Spalte Prüffrist "
                              "enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000")
            .arg(m);
    };
    QStringList alle;
    for (int m = 1; m <= Unlesbar; ++m) alle << genannt(m);
    EXPECT_TRUE(unlesbar_einmal_gemeldet(alle));
    EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return m.text == genannt(1); }), 1);
    EXPECT_EQ(liste().size(), 1);
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, Unlesbar + 1), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
}

namespace {

// A save the clerk starts in the case window while the run lets events through (its bar, Esc)
// is refused with a message and writes nothing; the typing stays marked. The run's cancel then
// takes back only the run's own work, and the same save afterwards stands.
TEST_F(WiedervorlageTest, SpeichernWaehrendDesLaufsWirdAbgelehntUndNichtZurueckgenommen)
{
    anlage(QLatin1Char('H'), AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2031"));
    for (int m = 1; m <= 3; ++m) anlage(QLatin1Char('L'), AZ2, 2, m, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    // Each raise takes its time, so that the run lets events through between its rows.
    sql(QStringLiteral("CREATE TRIGGER langsam AFTER UPDATE ON ") + tabelle(QLatin1Char('L'))
        + QStringLiteral(" BEGIN SELECT COUNT(*) FROM sqlite_master a, sqlite_master b, sqlite_master c, sqlite_master d; END"));

    fall_bearbeiten();
    w->SSTab1()->Tab_setzen(4);
    ASSERT_EQ(w->Combo5(0)->currentText(), QStringLiteral("1"));
    Wiedervorlage* lauf = oeffnen_wv();
    kriterien({1}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    meldungen.clear();

    bool im_lauf = false;
    QTimer::singleShot(0, [&] {
        im_lauf = Datenbank::Transaktion::laeuft();
        ueberschreiben_und_speichern(w->Text5(2), QStringLiteral("Neubau"));
        // Esc in the run window, confirmed with the answerer's first button.
        Module1::Abbruch = -1;
    });
    ok();
    EXPECT_TRUE(im_lauf);
    const QStringList texte = gezeigt();
    const QString alle = texte.join(QLatin1Char('\n'));
    EXPECT_TRUE(alle.contains(QStringLiteral("Während eine Verarbeitung läuft"))) << alle.toStdString();
    // The refusal is the program's own reason: no engine error's title, no empty number line.
    for (const auto& m : meldungen)
        if (m.text.contains(QStringLiteral("Während eine Verarbeitung läuft"))) {
            EXPECT_EQ(m.titel, QStringLiteral("Hinweis"));
            EXPECT_FALSE(m.text.contains(QStringLiteral("Nummer:"))) << m.text.toStdString();
        }
    EXPECT_TRUE(texte.contains(QStringLiteral("HBV-Anlage Nr 1 konnte nicht gespeichert werden !\r(siehe Protokoll)"))) << alle.toStdString();
    EXPECT_FALSE(alle.contains(QStringLiteral("gespeichert !\n")) || alle.endsWith(QStringLiteral(" gespeichert !")));
    EXPECT_EQ(lauf->Satzzahl()->text(), QStringLiteral("Wiedervorlagen laden abgebrochen !"));
    EXPECT_EQ(folge(QLatin1Char('L'), AZ2, 2, 1), QStringLiteral("Mahnung|01.12.2026|"));
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM ") + tabelle(QLatin1Char('H'))), QStringList({"Hersteller"}));
    EXPECT_EQ(text(w->Text5(2)), QStringLiteral("Neubau"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    // After the run the same save stands.
    neubau_nach_dem_lauf_gespeichert();
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

} // namespace

namespace {

// The newest inspection of an HBV installation holds a date that is no date: the run names that
// inspection once, with its key, column and value, and passes it over. The installation is
// listed by its readable inspection and its letter row carries that date, never an empty one or
// 01.01.1900; a next date that is no date does not keep the installation off the list.
TEST_F(WiedervorlageTest, UnlesbaresPruefdatumWirdGenanntUndUebergangen)
{
    struct Fall {
        const char* spalte;
        const char* wert;
        const char* genannt;
    };
    const Fall faelle[] = {
        {"PrüfungDat", "'kaputt'", "kaputt"},
        {"PrüfungDat", "'2026-02-30'", "2026-02-30"},
        {"NächstePrüfungDat", "'kaputt'", "kaputt"},
    };
    int m = 0;
    for (const Fall& f : faelle) {
        ++m;
        anlage(QLatin1Char('H'), AZ, 1, m, QString(), QString());
        pruefung(QLatin1Char('H'), AZ, 1, m, QStringLiteral("01.06.2024"), QStringLiteral("01.06.2026"));
        pruefung(QLatin1Char('H'), AZ, 1, m, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2026"));
        sql(QStringLiteral("UPDATE Überprüfung SET %1 = %2 WHERE MedienNr = %3 AND Prüfer = 'TÜV Süd' AND rowid = (SELECT MAX(rowid) FROM Überprüfung)")
                .arg(QString::fromUtf8(f.spalte), QString::fromLatin1(f.wert))
                .arg(m));
    }
    oeffnen_wv();
    kriterien({3}, QStringLiteral("Regelmäßige Überprüfungen"), QStringLiteral("31.12.2026"), QString());
    meldungen.clear();
    ok();

    QStringList gelistet;
    for (const QString& zeile : liste()) gelistet << zeile.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(gelistet, QStringList({"H1", "H2", "H3"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_MediumNr || '|' || Prüf_Datum FROM SB_WVL ORDER BY WVL_MediumNr")),
              QStringList({"1|2024-06-01", "2|2024-06-01", "3|2024-06-01"}));
    QStringList genannt;
    m = 0;
    for (const Fall& f : faelle)
        genannt << QStringLiteral("Tabelle Überprüfung, AZ ") + AZ + QStringLiteral(", Nr 1, MedienNr ") + QString::number(++m)
                       + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + QString::fromUtf8(f.spalte)
                       + QStringLiteral(" enthält kein gültiges Datum (Typen unverträglich): ") + QString::fromLatin1(f.genannt);
    EXPECT_TRUE(unlesbar_einmal_gemeldet(genannt));
}

} // namespace

namespace {

// "Prüfdatum leer" takes the installations never inspected: one whose only inspection holds no
// date, in whatever form, is one (listed, nothing named); one whose inspection date cannot be
// read may be inspected, so it is named once and neither listed nor given a letter row.
TEST_F(WiedervorlageTest, PruefdatumLeerWieGelesen)
{
    struct Fall {
        const char* datum;   // the inspection's date as stored; nullptr: no inspection
        bool gelistet;
    };
    const Fall faelle[] = {{nullptr, true}, {"NULL", true}, {"''", true}, {"'1899-12-31'", true}, {"'2025-06-01'", false},
                           {"'01.06.2025'", false}, {"'2025-6-1'", false}, {"'kaputt'", false}};
    int m = 0;
    QStringList erwartet, genannt;
    for (const Fall& f : faelle) {
        anlage(QLatin1Char('H'), AZ, 1, ++m, QString(), QString());
        if (f.datum) {
            pruefung(QLatin1Char('H'), AZ, 1, m, QStringLiteral("01.06.2024"), QString());
            sql(QStringLiteral("UPDATE Überprüfung SET PrüfungDat = %1 WHERE MedienNr = %2").arg(QString::fromLatin1(f.datum)).arg(m));
        }
        if (f.gelistet) erwartet << QStringLiteral("H%1").arg(m);
        const QString d = QString::fromLatin1(f.datum ? f.datum : "");
        if (!f.gelistet && d != QLatin1String("'2025-06-01'"))
            genannt << QStringLiteral("Tabelle Überprüfung, AZ ") + AZ + QStringLiteral(", Nr 1, MedienNr %1 konnte nicht gelesen werden: Die Spalte PrüfungDat ").arg(m);
    }
    oeffnen_wv();
    kriterien({3}, QStringLiteral("Prüfdatum leer"), QString(), QString());
    meldungen.clear();
    ok();
    QStringList gelistet;
    for (const QString& zeile : liste()) gelistet << zeile.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(gelistet, erwartet);
    EXPECT_EQ(werte(QStringLiteral("SELECT 'H' || WVL_MediumNr FROM SB_WVL ORDER BY WVL_MediumNr")), erwartet);
    EXPECT_TRUE(unlesbar_einmal_gemeldet(genannt));
}

// Installations the criteria would take or leave out by a value the run cannot read (the
// follow-up date, the subjection, a key it joins by): each is named once, with its key, column
// and value (rows named alike in one message with their count, each in the protocol); the
// readable ones are listed and raised as before, and nothing is written over a named one. An
// installation the run leaves out by a readable value is not named.
TEST_F(WiedervorlageTest, UnlesbaresAuswahlfeldWirdGenanntUndNichtUeberschrieben)
{
    struct Fall {
        char art;
        int medium;
        const char* spalte;   // nullptr: readable
        const char* wert;
        const char* genannt;
    };
    const Fall faelle[] = {
        {'H', 1, nullptr, nullptr, nullptr},
        {'H', 2, "WiedervorlageDat", "'kaputt'", "kaputt"},
        {'H', 3, "WiedervorlageDat", "'2026-02-30'", "2026-02-30"},
        {'H', 4, "Prüfpflichtig", "2.5", "2.5"},
        {'H', 5, "Prüfpflichtig", "40000", "40000"},
        {'H', 6, "Prüfpflichtig", "'1x'", "1x"},
        {'H', 7, "MediumNr", "7.5", "7.5"},
        {'H', 10, "WiedervorlageDat", "'kaputt'", "kaputt"},
        // Dates in another form than the stored one: not due, due, the limit day.
        {'H', 11, "WiedervorlageDat", "'01.06.2027'", "01.06.2027"},
        {'H', 12, "WiedervorlageDat", "'2026-6-1'", "2026-6-1"},
        {'H', 13, "WiedervorlageDat", "'2026-12-31T10:00'", "2026-12-31T10:00"},
        {'L', 1, nullptr, nullptr, nullptr},
        {'L', 2, "WiedervorlageDat", "'kaputt'", "kaputt"},
        {'L', 3, "Nr", "'1x'", "1x"},
        {'L', 4, "MediumNr", "40000", "40000"},
    };
    for (const Fall& f : faelle) {
        const QChar art = QLatin1Char(f.art);
        anlage(art, AZ, 1, f.medium, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        if (f.spalte)
            sql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE MediumNr = %4").arg(tabelle(art), QString::fromUtf8(f.spalte), QString::fromLatin1(f.wert)).arg(f.medium));
    }
    // Left out by a readable value: not subject to inspection, and a later follow-up.
    anlage(QLatin1Char('H'), AZ, 1, 8, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"), 0);
    sql(QStringLiteral("UPDATE %1 SET WiedervorlageDat = 'kaputt' WHERE MediumNr = 8").arg(tabelle(QLatin1Char('H'))));
    anlage(QLatin1Char('H'), AZ, 1, 9, QStringLiteral("Mahnung"), QStringLiteral("01.02.2027"));
    sql(QStringLiteral("UPDATE %1 SET Prüfpflichtig = 2.5 WHERE MediumNr = 9").arg(tabelle(QLatin1Char('H'))));
    const auto gespeichert = [](QChar art) {
        return werte(QStringLiteral("SELECT quote(Nr) || quote(MediumNr) || quote(Prüfpflichtig) || quote(WiedervorlageTyp) || quote(WiedervorlageDat) || "
                                    "quote(BenachrichtigungDat) FROM %1 ORDER BY rowid")
                         .arg(tabelle(art)));
    };
    const QStringList vorher_h = gespeichert(QLatin1Char('H')), vorher_l = gespeichert(QLatin1Char('L'));

    oeffnen_wv();
    kriterien({1, 3}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    meldungen.clear();
    ok();

    EXPECT_EQ(liste(), QStringList({"00001234 / 1|Alpha|Neustadt\nHafenstraße 7|L1|Anhörung|11.01.2027",
                                    "00001234 / 1|Alpha|Neustadt\nHafenstraße 7|H1|Anhörung|11.01.2027"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr FROM SB_WVL ORDER BY WVL_Anlageart")), QStringList({"H1", "L1"}));
    EXPECT_EQ(folge(QLatin1Char('H'), AZ, 1, 1), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    EXPECT_EQ(folge(QLatin1Char('L'), AZ, 1, 1), QStringLiteral("Anhörung|11.01.2027|14.12.2026"));
    // Nothing written over a named row (the readable first ones were raised).
    QStringList nachher_h = gespeichert(QLatin1Char('H')), nachher_l = gespeichert(QLatin1Char('L'));
    nachher_h.removeFirst();
    nachher_l.removeFirst();
    EXPECT_EQ(nachher_h, vorher_h.mid(1));
    EXPECT_EQ(nachher_l, vorher_l.mid(1));

    const QStringList p = protokoll();
    QStringList fehler;
    for (const Meldung& m : meldungen)
        if (m.stil == 16) fehler << m.text;
    const QString gesagt = (p + fehler).join(QLatin1Char('\n'));
    QStringList zeilen;
    for (const Fall& f : faelle) {
        if (!f.spalte) continue;
        SCOPED_TRACE((QString(QLatin1Char(f.art)) + QString::number(f.medium) + QLatin1Char(' ') + QString::fromUtf8(f.spalte)).toStdString());
        const QString nr = QString::fromUtf8(f.spalte) == QLatin1String("Nr") ? QString::fromLatin1(f.genannt) : QStringLiteral("1");
        const QString medium = QString::fromUtf8(f.spalte) == QLatin1String("MediumNr") ? QString::fromLatin1(f.genannt) : QString::number(f.medium);
        const QString zeile = QStringLiteral("Tabelle ") + tabelle(QLatin1Char(f.art)) + QStringLiteral(", AZ ") + AZ + QStringLiteral(", Nr ") + nr
                              + QStringLiteral(", MediumNr ") + medium + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + QString::fromUtf8(f.spalte)
                              + QStringLiteral(" enthält ");
        const auto nennt = [&](const QString& z) { return z.contains(zeile) && z.endsWith(QStringLiteral(": ") + QString::fromLatin1(f.genannt)); };
        EXPECT_EQ(std::count_if(p.begin(), p.end(), nennt), 1) << gesagt.toStdString();
        zeilen << zeile;
    }
    // One message for the run, whatever the column or value.
    EXPECT_TRUE(unlesbar_einmal_gemeldet(zeilen));
    // Not named: the rows left out by a readable value.
    EXPECT_FALSE(gesagt.contains(QStringLiteral("MediumNr 8 "))) << gesagt.toStdString();
    EXPECT_FALSE(gesagt.contains(QStringLiteral("MediumNr 9 "))) << gesagt.toStdString();
}

// The first chamber or medium the run joins an installation by, with a key it cannot read (every
// kind the run joins one for, from the kinds' descriptions): the chamber is named once, and its
// installation, which it joins to nothing, is neither listed, raised nor written to a letter.
// An installation with a readable first chamber beside such a row is listed as before.
TEST_F(WiedervorlageTest, UnlesbarerKammerschluesselWirdGenanntUndNichtGelistet)
{
    struct Fall {
        const char* spalte;
        const char* wert;
        const char* genannt;
    };
    const Fall faelle[] = {{"Nr", "'1x'", "1x"}, {"MediumNr", "'x'", "x"}, {"MedienNr", "'1x'", "1x"}, {"MedienNr", "1.5", "1.5"}};
    std::vector<int> kaesten;
    QStringList gelistet, genannt;
    std::vector<std::pair<QChar, int>> nicht_angehoben;
    for (int i = 1; i <= 6; ++i) {
        const auto art = WVL::Art_zu(QLatin1Char(WVL::Buchstaben[i - 1]));
        ASSERT_TRUE(art);
        if (art->medien_tabelle.isEmpty()) continue;
        kaesten.push_back(i);
        const QChar a = art->buchstabe;
        const QString m = art->medien_tabelle;
        // Medium 1 readable; medium 2 readable, with a second row that might be its first.
        anlage(a, AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        anlage(a, AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
        sql(QStringLiteral("INSERT INTO %1 SELECT * FROM %1 WHERE MediumNr = 2").arg(m));
        sql(QStringLiteral("UPDATE %1 SET MedienNr = '1y' WHERE rowid = last_insert_rowid()").arg(m));
        gelistet << QString(a) + QStringLiteral("1") << QString(a) + QStringLiteral("2");
        genannt << QStringLiteral("Tabelle ") + m + QStringLiteral(", AZ ") + AZ + QStringLiteral(", Nr 1, MediumNr 2, MedienNr 1y konnte nicht gelesen werden: Die Spalte MedienNr enthält ");
        int medium = 2;
        for (const Fall& f : faelle) {
            ++medium;
            anlage(a, AZ, 1, medium, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
            sql(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE MediumNr = %4").arg(m, QString::fromUtf8(f.spalte), QString::fromLatin1(f.wert)).arg(medium));
            const auto wert = [&](const char* spalte, const QString& sonst) {
                return QString::fromUtf8(f.spalte) == QLatin1String(spalte) ? QString::fromLatin1(f.genannt) : sonst;
            };
            genannt << QStringLiteral("Tabelle ") + m + QStringLiteral(", AZ ") + AZ + QStringLiteral(", Nr ") + wert("Nr", QStringLiteral("1"))
                           + QStringLiteral(", MediumNr ") + wert("MediumNr", QString::number(medium)) + QStringLiteral(", MedienNr ")
                           + wert("MedienNr", QStringLiteral("1")) + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ")
                           + QString::fromUtf8(f.spalte) + QStringLiteral(" enthält ");
            nicht_angehoben.emplace_back(a, medium);
        }
    }
    ASSERT_EQ(kaesten.size(), 2u);

    oeffnen_wv();
    for (int i : kaesten) QTest::mouseClick(wv->Check1(i), Qt::LeftButton, {}, QPoint(5, wv->Check1(i)->height() / 2));
    kriterien({}, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026"), QStringLiteral("4"));
    meldungen.clear();
    ok();

    QStringList anlagen;
    for (const QString& zeile : liste()) anlagen << zeile.section(QLatin1Char('|'), 3, 3);
    EXPECT_EQ(anlagen, gelistet);
    QStringList briefe = werte(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr FROM SB_WVL"));
    briefe.sort();
    QStringList erwartet = gelistet;
    erwartet.sort();
    EXPECT_EQ(briefe, erwartet);
    for (const QString& g : gelistet) EXPECT_EQ(folge(g.at(0), AZ, 1, g.mid(1).toInt()), QStringLiteral("Anhörung|11.01.2027|14.12.2026")) << g.toStdString();
    for (const auto& [a, medium] : nicht_angehoben) EXPECT_EQ(folge(a, AZ, 1, medium), QStringLiteral("Mahnung|01.12.2026|")) << QString(a).toStdString() << medium;
    EXPECT_TRUE(unlesbar_einmal_gemeldet(genannt));
}

} // namespace
