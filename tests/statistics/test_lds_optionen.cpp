// The statistics-office options: table LDS from the first start and the schema update, the
// options window's save and its opening from the database options window.
#include "platform/Eingabegrenze.h"
#include "app/ZEL.h"
#include "database/Verwaltung.h"
#include "frame/Fensterregister.h"
#include "settings/DBOptionen.h"
#include "settings/test_optionen_hilfen.h"
#include "statistics/LDS.h"
#include "statistics/LDS_Hilfen.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class LDSOptionenTest : public LDSTest {
protected:
    QStringList lds() { return zeilen(QStringLiteral("SELECT Nr, EF1U1, EF1U2, EF6UG1, EF6UG2, EF6U1, EF6U2, EF6U3 FROM LDS")); }
};

TEST_F(LDSOptionenTest, TabelleVomErstenStartUndVomUpdate)
{
    // The first start made the table with its empty row.
    EXPECT_EQ(lds(), QStringList({"1|||||||"}));

    // The update's create step finds the table there, counts it as done and leaves the row as it was.
    LDS::Satz_LDS s;
    s.EF1U1 = QStringLiteral("12345678");
    ASSERT_TRUE(LDS::Satz_aendern(s));
    Datenbank::Datenbank_updaten();
    EXPECT_EQ(lds().value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("1|12345678"));
    const QStringList p = protokoll();
    EXPECT_FALSE(std::any_of(p.begin(), p.end(), [](const QString& z) {
        return z.startsWith(QStringLiteral("- DBAction ")) && z.contains(QStringLiteral("LDS"));
    }));

    // A database of an earlier release gets it from the update.
    ausfuehren(QStringLiteral("DROP TABLE LDS"));
    Datenbank::Datenbank_updaten();
    EXPECT_EQ(lds(), QStringList({"1|||||||"}));
    EXPECT_TRUE(protokoll().contains(QStringLiteral("+ Tabelle LDS erstellt")));
}

TEST_F(LDSOptionenTest, FensterSpeichertUndZeigtDieOptionen)
{
    auto w = fenster_mit({});
    EXPECT_EQ(w->windowTitle(), QStringLiteral("it NRW Export Optionen"));
    const int laengen[] = {8, 1, 5, 3, 2, 1, 2};
    const char* bedeutungen[] = {"Identitäts-Nr", "Prüfziffer", "Kreis", "Regierungsbezirk", "Land-Nr.", "Regierungsbezirks-Nr.", "Kreis-Nr."};
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(w->Text1(i)->text().isEmpty()) << i;
        EXPECT_EQ(Plattform::Grenze(w->Text1(i)), laengen[i]) << i;
        // A field with the focus names its meaning in the status line.
        w->Text1(i)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(w->Info()->text(), QString::fromUtf8(bedeutungen[i])) << i;
    }

    // "Übernehmen" stores the texts at their widths; an apostrophe is a character like any other.
    const QStringList werte = {"1234'67", "9", "05111", "051", "05", "1", "13"};
    for (int i = 0; i < 7; ++i) tippen(w->Text1(i), werte[i]);
    QTest::mouseClick(w->Command1(1), Qt::LeftButton);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(lds(), QStringList({"1|1234'67 |9|05111|051|05|1|13"}));
    EXPECT_TRUE(meldungen.empty());

    // "Abbrechen" after typing leaves the table; the window opened again shows what is stored.
    tippen(w->Text1(0), QStringLiteral("999"));
    QTest::mouseClick(w->Command1(2), Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(lds().value(0).section(QLatin1Char('|'), 1, 1), QStringLiteral("1234'67 "));
    auto w2 = fenster_mit({});
    for (int i = 0; i < 7; ++i) EXPECT_EQ(w2->Text1(i)->text(), werte[i]) << i;

    // Rows another program wrote are replaced by the one row; "Ok" saves and closes.
    ausfuehren(QStringLiteral("INSERT INTO LDS (Nr, EF1U1) VALUES (2, 'fremd')"));
    tippen(w2->Text1(2), QString());
    QTest::mouseClick(w2->Command1(0), Qt::LeftButton);
    EXPECT_FALSE(w2->isVisible());
    EXPECT_EQ(lds(), QStringList({"1|1234'67 |9|     |051|05|1|13"}));
}

// A save that fails loses nothing: the earlier row stays, the window stays open with what was
// typed, and the clerk is told.
TEST_F(LDSOptionenTest, FehlgeschlagenesSpeichernVerliertNichts)
{
    LDS::Satz_LDS s;
    s.EF1U1 = QStringLiteral("11111111");
    ASSERT_TRUE(LDS::Satz_aendern(s));
    ausfuehren(QStringLiteral("CREATE TRIGGER lds_sperre BEFORE INSERT ON LDS BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    auto w = fenster_mit({"22222222"});
    QTest::mouseClick(w->Command1(0), Qt::LeftButton);

    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->Text1(0)->text(), QStringLiteral("22222222"));
    EXPECT_EQ(lds().value(0).section(QLatin1Char('|'), 0, 1), QStringLiteral("1|11111111"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("it NRW Export Optionen"));
    EXPECT_EQ(meldungen[0].stil, 64);
    const QString letzte = protokoll().value(protokoll().size() - 1);
    EXPECT_TRUE(letzte.startsWith(QStringLiteral("DBAction 1: ")) && letzte.contains(QStringLiteral("gesperrt"))) << letzte.toStdString();
}

// The clerk's road: the main window on its first start, "Extras > Datenbank", the administrator
// section, "it NRW": the database options close and the options window comes up.
class LDSHauptfenster : public Umgebung {
protected:
    void TearDown() override
    {
        modale_antworten_verwerfen();
        Umgebung::TearDown();
    }
};

TEST_F(LDSHauptfenster, ItNrwKnopfOeffnetDieOptionen)
{
    ZELPWRT::Hash_Runden = 1000;
    ZEL z(QStringLiteral("DBSQL=3;DB=") + ordner() + QStringLiteral("/Register.db;"));
    z.starten();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !z.Start_offen(); }, 5000));
    ASSERT_TRUE(Datenbank::DB_verbunden);
    z.Menue12(2)->trigger();
    QPointer<DBOptionen> d = z.findChild<DBOptionen*>();
    ASSERT_TRUE(d);
    ASSERT_TRUE(d->isVisible());

    auto gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    QTest::mouseClick(d->Image1(6), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    ASSERT_TRUE(d->Command1(9)->isVisible());
    QTest::mouseClick(d->Command1(9), Qt::LeftButton);
    QApplication::processEvents();

    EXPECT_TRUE(!d || !d->isVisible());
    auto* o = z.findChild<LDSOptionen*>();
    ASSERT_NE(o, nullptr);
    EXPECT_TRUE(o->isVisible());
    EXPECT_FALSE(o->isModal());
    EXPECT_EQ(o->windowTitle(), QStringLiteral("it NRW Export Optionen"));
    EXPECT_EQ(o->Text1(0)->text(), QString());
}

} // namespace
