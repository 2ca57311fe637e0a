// What a save or delete of the inspection window says is what it did. A save that is refused
// (a long job holds its transaction, another program holds the lock past the wait, nothing
// marked can be read) writes nothing, keeps the typing shown and changed, and the next F8
// stores it. "alle" is a job: each installation whose row cannot be read is named once and left
// out, the others are stored, and its end says so; an interval of zero or below is the
// installation's own (no next date), never a reason to leave it out. F9 never deletes an
// inspection the window could not read, alone or with "alle".
#include "frmPruefung_Test.h"
#include "database/Anlagearten.h"
#include "database/Tabellentext.h"
#include "database/Verwaltung.h"
#include "frame/Lauf.h"
#include "support/Hinweise.h"
#include "support/Schreibsperre.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QVBoxLayout>

namespace {

class PruefungSpeichernSagtWasEsTat : public frmPruefungTest {
protected:
    // The sentence naming tank m's row whose interval its column cannot carry.
    static QString tank_genannt(int m)
    {
        return QStringLiteral("Tabelle Lagerbehälter, AZ ") + AZ + QStringLiteral(", Nr 1, MediumNr ") + QString::number(m)
               + QStringLiteral(" konnte nicht gelesen werden: Die Spalte Prüffrist enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000");
    }
    // The marked entries of the installation list.
    static QStringList markiert(const QListWidget* l)
    {
        QStringList r;
        for (const QListWidgetItem* i : l->selectedItems()) r << i->text();
        r.sort();
        return r;
    }
    static QStringList mit_durchgefuehrt(const QStringList& texte) { return texte.filter(QStringLiteral("durchgeführt !")); }
    // Loading an inspection whose next date has no decisive date beside it tells so each time.
    static QStringList ohne_monatshinweis(QStringList texte)
    {
        texte.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Monat aus massgeblichem Prüfdatum")); });
        return texte;
    }
    // The tanks, their inspection date, next date and inspector.
    static QStringList pruefungen()
    {
        return werte(QStringLiteral("SELECT MedienNr, PrüfungDat, NächstePrüfungDat, Prüfer FROM Überprüfung ORDER BY MedienNr, PrüfungDat"));
    }
};

// ---- A refused save keeps the typing, and the next F8 stores it ----

enum class Stoerung { Lauf, Sperre };

struct Fall {
    Stoerung stoerung;
    bool alle;
};

std::string benennen(const Fall& f) { return std::string(f.stoerung == Stoerung::Lauf ? "Lauf" : "Sperre") + (f.alle ? "_alle" : "_eine"); }
void PrintTo(const Fall& f, std::ostream* os) { *os << benennen(f); }

class PruefungAbgelehnt : public PruefungSpeichernSagtWasEsTat, public testing::WithParamInterface<Fall> {
protected:
    // F8 in the inspection window while import-all holds its transaction: the clerk goes back
    // into the window (the job was started from a window of its own) and presses the key.
    void im_lauf(frmPruefung* p)
    {
        QDir().mkpath(QFileInfo(Datenbank::Tabellentext::Pfad(Anlagearten::Art_zu(QLatin1Char('L'))->beschreibung())).absolutePath());
        Datenbank::Datenbank_exportieren();
        // The database options' place, from which the job starts with the keyboard in a field.
        QWidget auftrag;
        auto* feld = new QLineEdit(&auftrag);
        (new QVBoxLayout(&auftrag))->addWidget(feld);
        auftrag.show();
        auftrag.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&auftrag));
        feld->setFocus();
        meldungen.clear();
        bool im_lauf = false;
        QTimer wecker;
        wecker.setInterval(0);
        QObject::connect(&wecker, &QTimer::timeout, [&] {
            if (!Module1::Lauf::aktiv() || !Datenbank::Transaktion::laeuft()) return;
            wecker.stop();
            im_lauf = true;
            taste(p->TextPruef(2), Qt::Key_F8);
            im_lauf_gezeigt = Hinweise_auf_dem_Schirm();
        });
        wecker.start();
        Datenbank::Datenbank_importieren();
        wecker.stop();
        ASSERT_TRUE(im_lauf) << "the key came after the job";
        ASSERT_FALSE(Module1::Lauf::aktiv());
    }
    // The messages standing on the screen right after the key, while the job still ran.
    QStringList im_lauf_gezeigt;
};

TEST_P(PruefungAbgelehnt, TippenBleibtUndDasNaechsteF8SpeichertEs)
{
    const Fall f = GetParam();
    tank(1, 12);
    tank(2, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    if (f.alle)
        for (const char* eintrag : {"1", "2", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    neues_datum(p, QStringLiteral("31.01.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    ASSERT_EQ(p->Feld(1), QStringLiteral("31.01.2025"));

    if (f.stoerung == Stoerung::Lauf) {
        im_lauf(p);
        if (HasFatalFailure()) return;
    } else {
        gesperrt([&] {
            meldungen.clear();
            taste(p->TextPruef(2), Qt::Key_F8);
        });
    }
    const QStringList texte = gezeigt();
    const QString alle_texte = texte.join(QLatin1Char('\n'));
    SCOPED_TRACE(alle_texte.toStdString());
    // Refused with the reason; never reported done. While the job holds the database its save
    // question is not asked: it would hold the file until answered.
    if (f.stoerung == Stoerung::Sperre) {
        EXPECT_TRUE(alle_texte.contains(QStringLiteral("Die Datenbank ist gesperrt")));
        EXPECT_TRUE(texte.contains(QStringLiteral("Prüftermine konnten nicht gespeichert werden !\r(siehe Protokoll)")));
    } else {
        // Told at once, while the job ran, and not again once it had ended.
        EXPECT_TRUE(im_lauf_gezeigt.join(QLatin1Char('\n')).contains(QStringLiteral("Es läuft bereits: DB Tabellen importieren.")))
            << im_lauf_gezeigt.join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(alle_texte.contains(QStringLiteral("Es läuft bereits: ")));
        EXPECT_FALSE(alle_texte.contains(QStringLiteral(" gespeichert werden ?")));
    }
    EXPECT_TRUE(mit_durchgefuehrt(texte).isEmpty());
    EXPECT_EQ(pruefungen(), QStringList());
    // The typing stays shown, marked as changed, with the installations marked.
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("31.01.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("31.01.2025"));
    EXPECT_EQ(p->Feld(2), QStringLiteral("Schmidt"));
    EXPECT_TRUE(p->Pruefung_geaendert);
    if (f.alle) EXPECT_EQ(markiert(p->List1()), (QStringList{"1", "2", "alle"}));

    // Once the job has ended or the lock is gone, F8 stores what the window shows.
    taste(p->TextPruef(2), Qt::Key_F8);
    const QStringList danach = gezeigt();
    ASSERT_FALSE(danach.isEmpty());
    EXPECT_EQ(danach.back(), f.alle ? QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !")
                                    : QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !"));
    QStringList erwartet{QStringLiteral("1|2024-01-31|2025-01-31|Schmidt")};
    if (f.alle) erwartet << QStringLiteral("2|2024-01-31|2025-01-31|Schmidt");
    EXPECT_EQ(pruefungen(), erwartet);
    EXPECT_FALSE(p->Pruefung_geaendert);
}

INSTANTIATE_TEST_SUITE_P(Ablehnungen, PruefungAbgelehnt,
                         testing::Values(Fall{Stoerung::Lauf, false}, Fall{Stoerung::Lauf, true}, Fall{Stoerung::Sperre, false},
                                         Fall{Stoerung::Sperre, true}),
                         [](const testing::TestParamInfo<Fall>& i) { return benennen(i.param); });

// A carried-out re-inspection refused by the lock: the tick and the follow-up fields it would
// empty are shown again as typed, and the next F8 stores the re-inspection as such.
TEST_F(PruefungSpeichernSagtWasEsTat, AbgelehnteNachpruefungZeigtDasGetippteWieder)
{
    tank(1, 12, [](auto& s) {
        s.WiedervorlageTyp = QStringLiteral("Mahnung");
        s.WiedervorlageDat = QStringLiteral("01.12.2023");
    });
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    neues_datum(p, QStringLiteral("31.01.2024"));
    tippen(p->TextPruef(3), QStringLiteral("Nachweis"));
    tippen(p->TextPruef(4), QStringLiteral("01.04.2024"));
    QTest::mouseClick(p->CheckNachPruef(), Qt::LeftButton, {}, QPoint(5, p->CheckNachPruef()->height() / 2));
    ASSERT_TRUE(p->CheckNachPruef()->isChecked());
    tippen(p->TextPruef(6), QStringLiteral("1503"));
    gesperrt([&] {
        meldungen.clear();
        taste(p->TextPruef(2), Qt::Key_F8);
    });
    EXPECT_EQ(gezeigt().back(), QStringLiteral("Prüftermine konnten nicht gespeichert werden !\r(siehe Protokoll)"));
    EXPECT_TRUE(p->CheckNachPruef()->isChecked());
    EXPECT_EQ(p->Feld(3), QStringLiteral("Nachweis"));
    EXPECT_EQ(p->Feld(6), QStringLiteral("15.03.") + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(pruefungen(), QStringList());

    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt().front(), QStringLiteral("Bei Eingabe einer durchgeführten Nachprüfung werden die Wiedervorlagen Daten gelöscht und das "
                                                "Datum für die nächste Prüfung heraufgesetzt!\rWollen Sie den Vorgang auslösen ?"));
    const QString jahr = QString::number(QDate::currentDate().year());
    EXPECT_EQ(werte(QStringLiteral("SELECT Nachprüfung, NachprüfungDat, NächstePrüfungDat FROM Überprüfung")),
              QStringList{QStringLiteral("1|%1-03-15|%2-03-15").arg(jahr).arg(jahr.toInt() + 1)});
    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp FROM Lagerbehälter")), QStringList{QString()});
}

// ---- "alle" is a job ----

// Every interval a readable column holds is the installation's own: the inspection is stored,
// with the next date its interval gives (none for zero and below), for the installation shown
// and for every marked one.
TEST_F(PruefungSpeichernSagtWasEsTat, JedeFristAuchNullUndNegativ)
{
    struct Frist {
        int16_t monate;
        const char* einzeln;   // the next date of 01.06.2023 saved for the installation alone
        const char* alle;      // the next date of 01.06.2024 saved for all marked
    };
    const std::vector<Frist> fristen = {
        {24, "2025-06-01", "2026-06-01"}, {-1, "1900-01-01", "1900-01-01"},     {0, "1900-01-01", "1900-01-01"},
        {-5, "1900-01-01", "1900-01-01"}, {-32768, "1900-01-01", "1900-01-01"}, {12, "2024-06-01", "2025-06-01"},
    };
    for (size_t i = 0; i < fristen.size(); ++i) tank(static_cast<int16_t>(i + 1), fristen[i].monate);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);

    // Each installation on its own.
    for (size_t i = 0; i < fristen.size(); ++i) {
        const QString nr = QString::number(i + 1);
        SCOPED_TRACE(fristen[i].monate);
        klicken(p->List1(), nr);
        klicken(p->List1(), nr);   // unmarked again; the entry stays current
        neues_datum(p, QStringLiteral("01.06.2023"));
        tippen(p->TextPruef(2), QStringLiteral("Einzeln"));
        meldungen.clear();
        taste(p->TextPruef(2), Qt::Key_F8);
        EXPECT_EQ(ohne_monatshinweis(gezeigt()),
                  (QStringList{QStringLiteral("Sollen die Prüftermine für Behälter Nr.: ") + nr + QStringLiteral(" gespeichert werden ?"),
                               QStringLiteral("Prüftermine speichern für Behälter Nr.: ") + nr + QStringLiteral(" durchgeführt !")}));
        EXPECT_EQ(werte(QStringLiteral("SELECT NächstePrüfungDat FROM Überprüfung WHERE MedienNr = ") + nr),
                  QStringList{QString::fromLatin1(fristen[i].einzeln)});
    }

    // All marked, tank 1 (24 months) shown: each next date derived from the tank's own interval.
    for (size_t i = 1; i < fristen.size(); ++i) klicken(p->List1(), QString::number(i + 1));
    klicken(p->List1(), QStringLiteral("1"));
    klicken(p->List1(), QStringLiteral("alle"));
    ASSERT_EQ(markiert(p->List1()).size(), 7);
    neues_datum(p, QStringLiteral("01.06.2024"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("01.06.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(ohne_monatshinweis(gezeigt()), (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"),
                                                          QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !")}));
    for (size_t i = 0; i < fristen.size(); ++i)
        EXPECT_EQ(werte(QStringLiteral("SELECT NächstePrüfungDat, Prüfer FROM Überprüfung WHERE PrüfungDat = '2024-06-01' AND MedienNr = %1").arg(i + 1)),
                  QStringList{QString::fromLatin1(fristen[i].alle) + QStringLiteral("|Schmidt")})
            << fristen[i].monate;
}

// The installations whose row cannot be read are one job's rows: the first named in one message,
// each in the protocol, the end with how many more; the others are stored, and the save says
// how many were stored and which were left out, never "durchgeführt !" alone.
TEST_F(PruefungSpeichernSagtWasEsTat, AlleNenntWasEsAuslaesst)
{
    for (int16_t m = 1; m <= 5; ++m) tank(m, 12);
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE MediumNr IN (2, 3, 4)"));
    const QString unlesbare = QStringLiteral("SELECT * FROM Lagerbehälter WHERE MediumNr IN (2, 3, 4) ORDER BY MediumNr");
    const QStringList vorher = werte(unlesbare);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    for (const char* eintrag : {"1", "2", "3", "4", "5", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    const qsizetype ab = protokoll().size();
    taste(p->TextPruef(2), Qt::Key_F8);

    EXPECT_TRUE(unlesbar_einmal_gemeldet({tank_genannt(2), tank_genannt(3), tank_genannt(4)}, ab));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: nicht vollständig durchgeführt !\r"
                                                    "Gespeichert für 2 Anlagen, nicht gespeichert für 3 Anlagen (Nr. 2, 3, 4).\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
    const QStringList texte = gezeigt();
    EXPECT_EQ(mit_durchgefuehrt(texte), QStringList{texte.back()});
    EXPECT_EQ(pruefungen(), (QStringList{QStringLiteral("1|2024-06-01|2025-06-01|Schmidt"), QStringLiteral("5|2024-06-01|2025-06-01|Schmidt")}));
    EXPECT_EQ(werte(unlesbare), vorher);
    const QStringList p_neu = protokoll().mid(ab);
    for (int m : {2, 3, 4})
        EXPECT_EQ(p_neu.filter(QStringLiteral("- Behälter Nr.: %1 nicht gespeichert, da nicht gelesen").arg(m)).size(), 1) << m;
    EXPECT_EQ(p_neu.filter(QStringLiteral("+ Prüftermine speichern für alle markierten Behälter Nr.: 2 gespeichert, 3 nicht gespeichert")).size(), 1)
        << p_neu.join(QLatin1Char('\n')).toStdString();
}

// Nothing marked can be read: nothing is stored, the typing stays, and once the row is mended
// the next F8 stores it, with the next date from that tank's own interval.
TEST_F(PruefungSpeichernSagtWasEsTat, AlleOhneLesbareAnlageSpeichertNichtsUndLaesstDasGetippte)
{
    tank(1, 12);
    tank(2, 12, [](auto& s) {
        s.WiedervorlageTyp = QStringLiteral("Mahnung");
        s.WiedervorlageDat = QStringLiteral("01.12.2026");
    });
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 40000 WHERE MediumNr = 2"));
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // Tank 2 marked, tank 1 shown (marked and unmarked again).
    for (const char* eintrag : {"2", "1", "1", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    ASSERT_EQ(markiert(p->List1()), (QStringList{"2", "alle"}));
    neues_datum(p, QStringLiteral("01.06.2024"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"), tank_genannt(2),
                                      QStringLiteral("Prüftermine konnten nicht gespeichert werden !\rNicht gespeichert für 1 Anlage (Nr. 2).\r"
                                                     "(siehe Protokoll)")}));
    EXPECT_EQ(pruefungen(), QStringList());
    EXPECT_EQ(p->Feld(2), QStringLiteral("Schmidt"));
    EXPECT_TRUE(p->Pruefung_geaendert);
    EXPECT_EQ(markiert(p->List1()), (QStringList{"2", "alle"}));

    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = 24 WHERE MediumNr = 2"));
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt().back(), QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !"));
    EXPECT_EQ(pruefungen(), QStringList{QStringLiteral("2|2024-06-01|2026-06-01|Schmidt")});
    // A tank not shown keeps its own follow-up fields.
    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter WHERE MediumNr = 2")),
              QStringList{QStringLiteral("Mahnung|2026-12-01")});
}

// ---- F9 never deletes what the window could not read ----

class PruefungNichtGelesenLoeschen : public PruefungSpeichernSagtWasEsTat {
protected:
    void SetUp() override
    {
        PruefungSpeichernSagtWasEsTat::SetUp();
        for (int16_t m : {1, 2, 3}) {
            tank(m, 12);
            pruefung(QStringLiteral("L"), m, QStringLiteral("01.06.2024"));
            pruefung(QStringLiteral("L"), m, QStringLiteral("01.06.2025"), [](auto& s) { s.Maengeltext = QStringLiteral("Befund"); });
        }
        // Tank 1's and tank 2's inspection of 2025 hold values their columns cannot carry.
        sql(QStringLiteral("UPDATE Überprüfung SET Nachprüfung = 40000 WHERE MedienNr = 1 AND PrüfungDat = '2025-06-01'"));
        sql(QStringLiteral("UPDATE Überprüfung SET NächstePrüfungDat = 'kaputt' WHERE MedienNr = 2 AND PrüfungDat = '2025-06-01'"));
        vorher = werte(alle_zeilen);
    }
    static QString pruefung_genannt(int m, const QString& rest)
    {
        return QStringLiteral("Tabelle Überprüfung, AZ ") + AZ + QStringLiteral(", Nr 1, MedienNr ") + QString::number(m)
               + QStringLiteral(" konnte nicht gelesen werden: ") + rest;
    }
    const QString alle_zeilen = QStringLiteral("SELECT MedienNr, PrüfungDat, Nachprüfung, NächstePrüfungDat, Mängeltext FROM Überprüfung "
                                               "ORDER BY MedienNr, PrüfungDat");
    const QString nachpruefung = QStringLiteral("Die Spalte Nachprüfung enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000");
    QStringList vorher;
};

TEST_F(PruefungNichtGelesenLoeschen, F9AlleinLoeschtSieNicht)
{
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // The window names the inspection and does not list it.
    EXPECT_EQ(gezeigt().count(pruefung_genannt(1, nachpruefung)), 1);
    EXPECT_EQ(eintraege(p->ComboPruef()), QStringList{QStringLiteral("01.06.2024")});
    neues_datum(p, QStringLiteral("01.06.2025"));
    const qsizetype ab = protokoll().size();
    taste(p->List1(), Qt::Key_F9);
    // Refused before anything is asked.
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Prüftermin konnte nicht gelöscht werden !\rDie Prüfung vom 01.06.2025 für Behälter Nr.: 1 konnte "
                                                    "nicht gelesen werden; es wird nichts gelöscht.\r(siehe Protokoll)")});
    EXPECT_EQ(werte(alle_zeilen), vorher);
    EXPECT_EQ(protokoll().mid(ab).filter(QStringLiteral("- Behälter Nr.: 1 Prüftermin 01.06.2025 nicht gelöscht, da nicht gelesen: ")
                                         + pruefung_genannt(1, nachpruefung))
                  .size(),
              1)
        << protokoll().mid(ab).join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("01.06.2025"));

    // A date the window read is deleted as ever.
    neues_datum(p, QStringLiteral("01.06.2024"));
    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(gezeigt().back(), QStringLiteral("Prüftermin 01.06.2024 für Behälter Nr.: 1 gelöscht !"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Mängeltext")), QStringList{QStringLiteral("2025-06-01|Befund")});
}

TEST_F(PruefungNichtGelesenLoeschen, F9MitAlleLoeschtKeineUndNenntSie)
{
    // A row of the date whose installation number cannot be read is none the window lists either.
    pruefung(QStringLiteral("L"), 4, QStringLiteral("01.06.2025"));
    sql(QStringLiteral("UPDATE Überprüfung SET MedienNr = 40000 WHERE MedienNr = 4"));
    vorher = werte(alle_zeilen);
    frmPruefung* p = oeffnen_von(2, 3);
    ASSERT_NE(p, nullptr);
    // "alle" marked in a save that was then declined: the delete goes to every tank of the case.
    for (const char* eintrag : {"3", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    neues_datum(p, QStringLiteral("01.06.2025"));
    antworten({7});
    taste(p->TextPruef(2), Qt::Key_F8);
    ASSERT_EQ(p->Pruefung_Satz.MedienNr, 0);
    meldungen.clear();
    const qsizetype ab = protokoll().size();
    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(gezeigt(), QStringList{QStringLiteral("Prüftermin konnte nicht gelöscht werden !\rDie Prüfungen vom 01.06.2025 für Behälter Nr.: 1, 2 und in "
                                                    "1 Zeile ohne lesbare Anlagennummer konnten nicht gelesen werden; es wird nichts gelöscht.\r"
                                                    "(siehe Protokoll)")});
    EXPECT_EQ(werte(alle_zeilen), vorher);
    const QStringList p_neu = protokoll().mid(ab);
    EXPECT_EQ(p_neu.filter(QStringLiteral(" nicht gelöscht, da nicht gelesen: ")).size(), 3) << p_neu.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(p_neu.filter(pruefung_genannt(2, QStringLiteral("Die Spalte NächstePrüfungDat"))).size(), 1);

    // A date every tank's row of which can be read goes for all of them.
    neues_datum(p, QStringLiteral("01.06.2024"));
    taste(p->List1(), Qt::Key_F9);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Soll der Prüftermin 01.06.2024 für alle Behälter Nr.: gelöscht werden ?"),
                                      QStringLiteral("Prüftermin 01.06.2024 für alle Behälter Nr.: gelöscht !")}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung WHERE PrüfungDat = '2024-06-01'")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung WHERE PrüfungDat = '2025-06-01'")), QStringList{QStringLiteral("4")});
}

} // namespace
