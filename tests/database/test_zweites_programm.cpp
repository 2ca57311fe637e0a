// Another program on the same database file while a clerk saves: what it wrote is seen, what
// the clerk is told was saved is in the file at once, and a save the other program holds up
// past the wait is reported as a lock and can be repeated.
#include "catalogues/Staedte.h"
#include "operators/Betrieb.h"

#include <QFile>
#include <QSqlDriver>
#include <sqlite3.h>

namespace {

class ZweitesProgramm : public Betrieb {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        ASSERT_EQ(sqlite3_open(QFile::encodeName(Module1::DB_Name).constData(), &andere), SQLITE_OK);
    }
    void TearDown() override
    {
        sqlite3_close(andere);
        Betrieb::TearDown();
    }

    void andere_ausfuehren(const char* s)
    {
        char* fehler = nullptr;
        EXPECT_EQ(sqlite3_exec(andere, s, nullptr, nullptr, &fehler), SQLITE_OK) << s << ": " << (fehler ? fehler : "");
        sqlite3_free(fehler);
    }
    // Rows as the other program reads them from the file, columns joined by "|".
    QStringList andere_lesen(const char* abfrage)
    {
        QStringList l;
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(andere, abfrage, -1, &st, nullptr) != SQLITE_OK) return {QStringLiteral("<Fehler>")};
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList zeile;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                zeile << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i))).trimmed();
            l << zeile.join(QLatin1Char('|'));
        }
        sqlite3_finalize(st);
        return l;
    }
    // How long the program waits for the other one's lock; the program waits ten seconds.
    static void warten_ms(int ms)
    {
        const QVariant h = Datenbank::Verbindung().driver()->handle();
        sqlite3_busy_timeout(*static_cast<sqlite3* const*>(h.constData()), ms);
    }

    sqlite3* andere = nullptr;
};

// The other program still reads when the clerk's save would be written: the save is refused,
// the protocol says the database is locked, the row stays new; once the reader is done the
// same Ok stores it, and the other program finds it in the file.
TEST_F(ZweitesProgramm, LeserUeberDieWartezeitMeldetSperreUndErneutesSpeichernGelingt)
{
    andere_ausfuehren("INSERT INTO Städte (Nr, AZ, Stadt) VALUES (50, '00000050', 'Aussenort')");
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("Text0(0)"), QStringLiteral("LabelAZ")});
    QStringList gelistet, beim_ersten, beim_zweiten;
    QString zeile_nach_fehler, protokoll_nach_fehler;
    QStringList in_der_datei_waehrenddessen;
    auto gesehen = [this] {
        QStringList l;
        for (const Meldung& m : meldungen) l << m.text;
        meldungen.clear();
        return l;
    };
    warten_ms(50);
    Im_Fenster lauf([&](Fenster4* f) {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) gelistet << f->Grid1()->text(z, 1).trimmed();
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        const int z = f->Grid1()->zeilen();
        Fenster4_Hilfen::zelle_tippen(f, z, 1, QStringLiteral("Wiesental"));
        Fenster4_Hilfen::zelle_tippen(f, z, 2, QStringLiteral("4711"));
        const qsizetype zeilen_vorher = protokoll().size();
        andere_ausfuehren("BEGIN; SELECT COUNT(*) FROM Städte;");
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        beim_ersten = gesehen();
        zeile_nach_fehler = f->Grid1()->text(z, 0);
        protokoll_nach_fehler = protokoll().mid(zeilen_vorher).join(QLatin1Char('\n'));
        in_der_datei_waehrenddessen = andere_lesen("SELECT Stadt FROM Städte WHERE Stadt = 'Wiesental'");
        andere_ausfuehren("COMMIT");
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
        beim_zweiten = gesehen();
    });
    EXPECT_EQ(Staedte::Auswahl_Staedte(statistik, 3), QStringLiteral("Wiesental"));
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_TRUE(gelistet.contains(QStringLiteral("Aussenort"))) << gelistet.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(beim_ersten, QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?",
                                        "Fehler beim abspeichern der Daten ! \r(siehe Protokoll)"}));
    EXPECT_EQ(zeile_nach_fehler, QStringLiteral("neu"));
    EXPECT_TRUE(protokoll_nach_fehler.contains(QStringLiteral("Die Datenbank ist gesperrt"))) << protokoll_nach_fehler.toStdString();
    EXPECT_TRUE(in_der_datei_waehrenddessen.isEmpty());
    EXPECT_EQ(beim_zweiten, QStringList({"Sollen die neu eingefügten Datensätze gespeichert werden ?", "1 von 1 Datensatz gespeichert"}));
    EXPECT_EQ(andere_lesen("SELECT AZ, Stadt FROM Städte WHERE Stadt = 'Wiesental'"), QStringList{"00004711|Wiesental"});
    // Nothing of the refused save was left behind: one row, and the program holds no lock.
    EXPECT_EQ(andere_lesen("SELECT COUNT(*) FROM Städte WHERE Stadt = 'Wiesental'"), QStringList{"1"});
    andere_ausfuehren("BEGIN EXCLUSIVE; ROLLBACK;");
}

} // namespace
