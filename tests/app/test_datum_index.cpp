// The date conditions that judge a stored date as the program reads it keep to the date
// column's index on the embedded database: the follow-up selection and its count of every kind,
// and the statistics' follow-up date range, seek the due rows in the follow-up date's index
// instead of reading every installation.
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Datum_im_Index.h"
#include "database/Tabellentext.h"
#include "follow_up/WVL.h"
#include "statistics/Statistik_Modul.h"
#include "support/Umgebung.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>

namespace {

class DatumIndex : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
    }

    // The index of a table whose first column is the follow-up date, as the program made it.
    static QString wiedervorlage_index(const QString& tabelle)
    {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT il.name FROM pragma_index_list('") + tabelle
               + QStringLiteral("') il WHERE (SELECT name FROM pragma_index_info(il.name) WHERE seqno = 0) = 'WiedervorlageDat'"));
        QStringList l;
        while (q.next()) l << q.value(0).toString();
        return l.size() == 1 ? l.front() : QString();
    }

    static void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << q.lastError().text().toStdString();
    }

    // Rows n = 1..1200 into a table: the given columns' expressions of n, every other column that
    // takes no NULL its empty value.
    static void fuellen(const QString& tabelle, QStringList spalten, QStringList werte)
    {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT name, type FROM pragma_table_info('") + tabelle + QStringLiteral("') WHERE \"notnull\" = 1"));
        while (q.next()) {
            if (spalten.contains(q.value(0).toString(), Qt::CaseInsensitive)) continue;
            spalten << q.value(0).toString();
            const QString typ = q.value(1).toString();
            werte << (typ.startsWith(QLatin1String("INT")) || typ == QLatin1String("FLOAT") ? QStringLiteral("0") : QStringLiteral("''"));
        }
        ausfuehren(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1200) INSERT INTO ") + tabelle + QStringLiteral(" (")
                   + spalten.join(QLatin1Char(',')) + QStringLiteral(") SELECT ") + werte.join(QLatin1Char(',')) + QStringLiteral(" FROM n"));
    }

    // 1,200 installations of each kind, with a first chamber or medium, their follow-up dates
    // spread over the days of three years, one in twelve due by the end of 2026; and the
    // statistics the engine plans by.
    static void register_mit_statistik()
    {
        QSqlQuery n(Datenbank::Verbindung());
        if (n.exec(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")) && n.next() && n.value(0).toInt() > 0) return ausfuehren(QStringLiteral("ANALYZE"));
        fuellen(QStringLiteral("Betriebsdaten"), {QStringLiteral("AZ"), QStringLiteral("NR")}, {QStringLiteral("printf('%08d', i)"), QStringLiteral("1")});
        for (const char* b = WVL::Buchstaben; *b; ++b) {
            const auto art = WVL::Art_zu(QLatin1Char(*b));
            const QStringList schluessel = {QStringLiteral("AZ"), QStringLiteral("Nr"), QStringLiteral("Anlageart"), QStringLiteral("MediumNr")};
            const QStringList werte = {QStringLiteral("printf('%08d', i)"), QStringLiteral("1"), QStringLiteral("'%1'").arg(QLatin1Char(*b)),
                                       QStringLiteral("1")};
            fuellen(art->tabelle, schluessel + QStringList{QStringLiteral("Prüfpflichtig"), QStringLiteral("WiedervorlageTyp"), QStringLiteral("WiedervorlageDat")},
                    werte + QStringList{QStringLiteral("1"), QStringLiteral("'Mahnung'"), QStringLiteral("CASE WHEN i % 12 = 0 THEN date('2026-01-01', '+' || (i % 360) || ' days') ELSE date('2027-01-01', '+' || (i % 720) || ' days') END")});
            if (!art->medien_tabelle.isEmpty()) fuellen(art->medien_tabelle, schluessel + QStringList{QStringLiteral("MedienNr")}, werte + QStringList{QStringLiteral("1")});
        }
        ausfuehren(QStringLiteral("ANALYZE"));
    }

    // The planner statistics of each index as the engine's ANALYZE wrote them on a register of
    // 120,000 installations (20,000 of each kind with a first chamber or medium, 12,000 cases,
    // the follow-up dates on a few days): where they differ from a small register's, the engine
    // plans otherwise. Planted over the small register's rows and read again by the engine.
    static void statistik_wie_bei_120000()
    {
        register_mit_statistik();
        ausfuehren(QStringLiteral("DELETE FROM sqlite_stat1"));
        for (const auto& [tabelle, index, stat] : Statistik_120000) {
            QSqlQuery q(Datenbank::Verbindung());
            q.prepare(QStringLiteral("INSERT INTO sqlite_stat1 (tbl, idx, stat) VALUES (?, ?, ?)"));
            q.addBindValue(QString::fromUtf8(tabelle));
            q.addBindValue(index ? QVariant(QString::fromUtf8(index)) : QVariant());
            q.addBindValue(QString::fromUtf8(stat));
            EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        ausfuehren(QStringLiteral("ANALYZE sqlite_schema"));
    }

    enum class Planung { Ohne, Register, Gross };
    static void einrichten(Planung p)
    {
        if (p == Planung::Register) register_mit_statistik();
        if (p == Planung::Gross) statistik_wie_bei_120000();
    }
    static const char* name(Planung p) { return p == Planung::Ohne ? "ohne Statistik" : p == Planung::Register ? "mit Statistik" : "Statistik von 120.000 Anlagen"; }

    struct Stat {
        const char* tabelle;
        const char* index;
        const char* stat;
    };
    static const std::vector<Stat> Statistik_120000;

    // Whether a plan reads a table whole.
    static bool gelesen(const QStringList& p, const QString& tabelle)
    {
        const QString scan = QStringLiteral("SCAN ") + tabelle;
        return std::any_of(p.begin(), p.end(), [&](const QString& z) { return z == scan || z.startsWith(scan + QLatin1Char(' ')); });
    }

    // The engine's plan of a statement, one step a line.
    static QStringList plan(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql)) return {QStringLiteral("<Fehler> ") + q.lastError().text()};
        QStringList l;
        while (q.next()) l << q.value(3).toString();
        return l;
    }

    // Whether the plan seeks the table's rows through the index and reads the table no other way.
    static testing::AssertionResult ueber_index(const QStringList& p, const QString& tabelle, const QString& index)
    {
        const bool gesucht = std::any_of(p.begin(), p.end(), [&](const QString& z) {
            return z.startsWith(QStringLiteral("SEARCH ") + tabelle + QStringLiteral(" USING ")) && z.contains(QStringLiteral("INDEX ") + index + QStringLiteral(" (WiedervorlageDat"));
        });
        if (gesucht && !gelesen(p, tabelle)) return testing::AssertionSuccess();
        return testing::AssertionFailure() << p.join(QLatin1Char('\n')).toStdString();
    }
};

// The engine plans by what it knows of the tables: a register's statistics, where one in twelve
// installations is due, and none at all, as on a new register. Wherever the plain comparison of
// the earlier program ("WiedervorlageDat <= limit") seeks the due rows in the follow-up date's
// index, the guarded condition does too, for the selection and its count; it reads the kind's
// table whole only where the plain comparison does.
TEST_F(DatumIndex, WiedervorlageJederArtSuchtImIndexDesDatums)
{
    int gesucht_mit_statistik = 0;
    for (const Planung planung : {Planung::Ohne, Planung::Register, Planung::Gross}) {
        SCOPED_TRACE(name(planung));
        einrichten(planung);
        for (const char* b = WVL::Buchstaben; *b; ++b) {
            const auto art = WVL::Art_zu(QLatin1Char(*b));
            ASSERT_TRUE(art);
            SCOPED_TRACE(art->tabelle.toStdString());
            const QString index = wiedervorlage_index(art->tabelle);
            ASSERT_FALSE(index.isEmpty());
            const QString typ = QStringLiteral(" AND ") + art->tabelle + QStringLiteral(".WiedervorlageTyp = 'Mahnung' AND ");
            // The statement with the plain comparison in the guarded condition's place.
            const auto ungeschuetzt = [&](const QString& sql) {
                const qsizetype anfang = sql.indexOf(typ);
                const qsizetype ende = sql.indexOf(QStringLiteral(" ORDER BY "), anfang);
                return sql.left(anfang + typ.size()) + art->tabelle + QStringLiteral(".WiedervorlageDat <= '2026-12-31'") + (ende < 0 ? QString() : sql.mid(ende));
            };
            WVL::Satz_WVL a;
            WVL::Satz_leeren(a);
            a.WVL_Typ = QStringLiteral("Mahnung");
            a.WVL_Datum = QStringLiteral("31.12.2026");
            int gesucht = 0;
            for (const QString& sql : {WVL::Abfrage(a, *art), WVL::Zaehlabfrage(a, *art)}) {
                ASSERT_TRUE(sql.contains(typ)) << sql.toStdString();
                const QStringList p = plan(sql), schlicht = plan(ungeschuetzt(sql));
                EXPECT_TRUE(!gelesen(p, art->tabelle) || gelesen(schlicht, art->tabelle)) << p.join(QLatin1Char('\n')).toStdString();
                if (ueber_index(schlicht, art->tabelle, index)) {
                    ++gesucht;
                    EXPECT_TRUE(ueber_index(p, art->tabelle, index)) << sql.toStdString();
                }
            }
            if (planung == Planung::Register) gesucht_mit_statistik += gesucht;
            // At 120,000 installations the plain comparison seeks the due tanks by their date,
            // the selection and its count: the guarded one too.
            if (planung == Planung::Gross && *b == 'L') EXPECT_EQ(gesucht, 2);
        }
    }
    // With a register's statistics the plain comparison seeks the due rows by their date for
    // nearly every kind (the filling stations' medium leads the join): so does the guarded one.
    EXPECT_GE(gesucht_mit_statistik, 10);
}

// The statistics' follow-up date range of each kind likewise: wherever the plain comparisons of
// the range seek the rows in the follow-up date's index, the guarded conditions do too.
TEST_F(DatumIndex, StatistikSuchtDenWiedervorlagebereichImIndexDesDatums)
{
    using Datenbank::Tabellentext::Datum_Bedingung;
    using Datenbank::Tabellentext::Vergleich;
    struct Bereich {
        const char* von;
        const char* bis;
    };
    for (const Planung planung : {Planung::Ohne, Planung::Register, Planung::Gross}) {
        SCOPED_TRACE(name(planung));
        einrichten(planung);
        for (const Anlagearten::Art& art : Anlagearten::Arten()) {
            SCOPED_TRACE(art.tabelle.toStdString());
            const QString index = wiedervorlage_index(art.tabelle);
            ASSERT_FALSE(index.isEmpty());
            const QString spalte = art.tabelle + QStringLiteral(".WiedervorlageDat");
            int gesucht = 0;
            for (const Bereich& r : {Bereich{"01.01.2026", "31.12.2026"}, Bereich{"", "31.12.2026"}, Bereich{"01.01.2026", ""}}) {
                SCOPED_TRACE(std::string(r.von) + " - " + r.bis);
                Statistik::Satz_Statistik s;
                s.WiedervorlageDat_von = QString::fromUtf8(r.von);
                s.WiedervorlageDat_bis = QString::fromUtf8(r.bis);
                Statistik::Bedingung b;
                const QString sql = Statistik::Anzahl_Text(s, art, b);
                ASSERT_FALSE(sql.isEmpty()) << b.fehler.toStdString();
                QString plain = sql;
                if (*r.von) plain.replace(Datum_Bedingung(art.tabelle, spalte, Vergleich::Ab, QDate(2026, 1, 1)), spalte + QStringLiteral(" >= '2026-01-01'"));
                if (*r.bis) plain.replace(Datum_Bedingung(art.tabelle, spalte, Vergleich::Bis, QDate(2026, 12, 31)), spalte + QStringLiteral(" <= '2026-12-31'"));
                ASSERT_NE(plain, sql);
                const QStringList p = plan(sql), schlicht = plan(plain);
                EXPECT_TRUE(!gelesen(p, art.tabelle) || gelesen(schlicht, art.tabelle)) << p.join(QLatin1Char('\n')).toStdString();
                if (ueber_index(schlicht, art.tabelle, index)) {
                    ++gesucht;
                    EXPECT_TRUE(ueber_index(p, art.tabelle, index)) << sql.toStdString();
                }
            }
            // With a register's statistics, and with those of 120,000 installations, the plain
            // comparisons seek at least the closed range.
            if (planung != Planung::Ohne) EXPECT_GE(gesucht, 1);
        }
    }
}

const std::vector<DatumIndex::Stat> DatumIndex::Statistik_120000 = {
    {"Betriebsdaten", "BetriebsdatenI2", "12000 10 1 1 1 1 1"},
    {"Betriebsdaten", "BetriebsdatenI1", "12000 10 1"},
    {"Lagerbehälter", "LagerbehälterI1", "20000 17 2 1"},
    {"Lagerbehälter", "LagerbehälterI2", "20000 6667"},
    {"Abfüllplätze", "AbfüllplätzeI1", "20000 17 2 1"},
    {"Abfüllplätze", "AbfüllplätzeI2", "20000 6667"},
    {"HBVAnlagen", "HBVI1", "20000 17 2 1"},
    {"HBVAnlagen", "HBVI2", "20000 6667"},
    {"Rohrleitungen", "RohrleitungI1", "20000 17 2 1"},
    {"Rohrleitungen", "RohrleitungI2", "20000 6667"},
    {"Abscheider", "AbscheiderI1", "20000 17 2 1"},
    {"Abscheider", "AbscheiderI2", "20000 6667"},
    {"JGSAnlagen", "JGSI1", "20000 17 2 1"},
    {"JGSAnlagen", "JGSI2", "20000 6667"},
    {"Lagerbehälter", "LagerbehälterI3", "20000 20000"},
    {"Lagerbehälter", "LagerbehälterI4", "20000 20000"},
    {"LagerBKammern", "LagerBKammernI1", "20000 17 2 1 1"},
    {"AbfüllplätzeMedien", nullptr, "20000"},
    {"Überprüfung", "ÜberprüfungI1", "30000 25 10 2 1"},
    {"Überprüfung", "ÜberprüfungI2", "30000 30000"},
    {"Überprüfung", "ÜberprüfungI3", "30000 30000"},
    {"Überprüfung", "ÜberprüfungI4", "30000 30000 25 10 2"},
};

} // namespace
