// What the follow-up run reads and writes in bulk: the inspections of a kind read in one pass
// give each installation what its own two look-ups give; the letter rows written through the
// one prepared insert hold what the single-row insert writes; and the inspection index that
// these rest on comes with the schema update to a database made without it.
#include "follow_up/WVL_Test.h"

#include "database/Verwaltung.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <algorithm>

namespace {

class WVLVorratTest : public WVLTest {
protected:
    // The inspection of an installation as the letter takes it: "-" for none, else the latest
    // date and, after "#", the findings of the inspection the type picks ("kein Befund" when none).
    static QString einzeln(QChar art, const QString& az, int32_t nr, int medien, const QString& typ, const QString& bis)
    {
        Ueberpruefung::Satz_Ueberpruefung p;
        p.AZ = az;
        p.Nr = nr;
        p.Anlageart = QString(art);
        p.MedienNr = static_cast<int16_t>(medien);
        if (!Ueberpruefung::Letzte_Pruefung_lesen(p)) return QStringLiteral("<Fehler>");
        if (Datenbank::Daten_Ende) return QStringLiteral("-");
        QString r = p.PruefungDat.getrimmt();
        if (!Ueberpruefung::Datum_lesen(p.PruefungDat.text())) return r;
        if (!Ueberpruefung::Serienbrief_Nachpruefung_lesen(p, typ, bis)) return QStringLiteral("<Fehler>");
        return r + QLatin1Char('#') + (Datenbank::Daten_Ende ? QStringLiteral("kein Befund") : befund(p));
    }
    static QString vorrat(const WVL::Pruefungen& v, const QString& az, int32_t nr, int medien, const QString& typ, const QString& bis)
    {
        const WVL::Pruefungen::Letzte* l = v.letzte(az, nr, static_cast<int16_t>(medien));
        if (!l) return QStringLiteral("-");
        if (!Ueberpruefung::Datum_lesen(l->datum)) return l->datum;
        const WVL::Pruefungen::Befund* b = WVL::Pruefungen::befund(*l, typ, bis);
        return l->datum + QLatin1Char('#') + (b ? befund(b->satz) : QStringLiteral("kein Befund"));
    }
    static QString befund(const Ueberpruefung::Satz_Ueberpruefung& p)
    {
        return QStringList({p.Pruefer.getrimmt(), QString::number(p.Nachpruefung), p.Maengelzuordnung.getrimmt(), p.PruefungDat.getrimmt(),
                            p.NaechstePruefungDat.getrimmt(), p.NachpruefungDat.getrimmt(), p.Maengeltext, p.Empfehlung})
            .join(QLatin1Char('|'));
    }
};

TEST_F(WVLVorratTest, VorgelesenWieEinzelnNachgeschlagen)
{
    const QChar L = QLatin1Char('L'), H = QLatin1Char('H');
    pruefung(L, AZ, 1, 1, QStringLiteral("01.06.2024"), QStringLiteral("01.06.2026"));
    pruefung(L, AZ, 1, 1, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2027"), QStringLiteral("erhebliche Mängel"));
    // Two inspections on the latest day: the first counts, for the regular inspection the first due.
    pruefung(L, AZ, 1, 2, QStringLiteral("01.03.2025"), QStringLiteral("01.03.2027"), QStringLiteral("erste"));
    pruefung(L, AZ, 1, 2, QStringLiteral("01.03.2025"), QStringLiteral("01.10.2026"), QStringLiteral("zweite"));
    pruefung(L, AZ, 1, 2, QStringLiteral("01.01.2020"), QStringLiteral("01.01.2021"), QStringLiteral("alt"));
    pruefung(L, AZ, 1, 3, QStringLiteral("01.01.1900"), QStringLiteral("01.01.1900"));   // only the empty date
    pruefung(H, AZ, 1, 1, QStringLiteral("05.05.2023"), QStringLiteral("05.05.2026"), QStringLiteral("HBV"));   // same numbers, other kind
    pruefung(L, AZ2, 2, 1, QStringLiteral("07.07.2022"), QStringLiteral("07.07.2024"));
    // A next date that is not stored (no date, as the empty date is), and a file number stored
    // with trailing blanks.
    sql(QStringLiteral("UPDATE Überprüfung SET NächstePrüfungDat = NULL WHERE AZ = '00005678'"));
    sql(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat, NächstePrüfungDat, Prüfer, Nachprüfung, "
                       "Mängelzuordnung) VALUES ('00001234   ', 1, 'L', 5, '2026-02-02', '2026-08-02', 'Dekra', 1, 'keine')"));
    // A row without a date is an inspection with no date, as one holding the empty date is.
    sql(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat) VALUES ('00001234', 1, 'L', 4, NULL)"));

    struct Anlage {
        QChar art;
        QString az;
        int32_t nr;
        int medien;
    };
    const Anlage anlagen[] = {{L, AZ, 1, 1}, {L, AZ, 1, 2}, {L, AZ, 1, 3}, {L, AZ, 1, 4}, {L, AZ, 1, 5},
                              {L, AZ2, 2, 1}, {H, AZ, 1, 1}, {H, AZ, 1, 2}};
    const QString typen[] = {QStringLiteral("Mahnung"), QStringLiteral("Regelmäßige Überprüfungen")};
    for (const bool nur_fall : {false, true}) {
        WVL::Satz_WVL a;
        WVL::Satz_leeren(a);
        if (nur_fall) a.AZ = AZ;
        WVL::Pruefungen l, h;
        ASSERT_TRUE(l.lesen(a, L));
        ASSERT_TRUE(h.lesen(a, H));
        for (const Anlage& x : anlagen)
            for (const QString& typ : typen)
                for (const QString& bis : {QStringLiteral("31.12.2026"), QStringLiteral("kein Datum")}) {
                    SCOPED_TRACE(testing::Message() << x.art.toLatin1() << ' ' << x.az.toStdString() << '/' << x.nr << '/' << x.medien << ' '
                                                    << typ.toStdString() << ' ' << bis.toStdString() << (nur_fall ? " (one case)" : ""));
                    const QString gelesen = vorrat(x.art == L ? l : h, x.az, x.nr, x.medien, typ, bis);
                    // Narrowed to one case, the other case's inspections are not read.
                    if (nur_fall && x.az != AZ) EXPECT_EQ(gelesen, QStringLiteral("-"));
                    else EXPECT_EQ(gelesen, einzeln(x.art, x.az, x.nr, x.medien, typ, bis));
                }
    }
    // What the cases above give, so that both ways cannot be wrong alike.
    WVL::Satz_WVL a;
    WVL::Satz_leeren(a);
    WVL::Pruefungen l;
    ASSERT_TRUE(l.lesen(a, L));
    const QString regel = QStringLiteral("Regelmäßige Überprüfungen");
    EXPECT_EQ(vorrat(l, AZ, 1, 1, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026")),
              QStringLiteral("01.06.2025#TÜV Süd|0|erhebliche Mängel|01.06.2025|01.06.2027||Riss|erneuern"));
    EXPECT_EQ(vorrat(l, AZ, 1, 1, regel, QStringLiteral("31.12.2026")), QStringLiteral("01.06.2025#kein Befund"));
    EXPECT_TRUE(vorrat(l, AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026")).contains(QStringLiteral("|erste|")));
    EXPECT_TRUE(vorrat(l, AZ, 1, 2, regel, QStringLiteral("31.12.2026")).contains(QStringLiteral("|zweite|")));
    EXPECT_EQ(vorrat(l, AZ, 1, 3, regel, QStringLiteral("31.12.2026")), QString());
    EXPECT_EQ(vorrat(l, AZ, 1, 4, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026")), QString());
    EXPECT_EQ(vorrat(l, AZ, 1, 5, QStringLiteral("Mahnung"), QStringLiteral("31.12.2026")),
              QStringLiteral("02.02.2026#Dekra|1|keine|02.02.2026|02.08.2026|||"));
    // No next date is earlier than every limit: due.
    EXPECT_EQ(vorrat(l, AZ2, 2, 1, regel, QStringLiteral("31.12.2026")), QStringLiteral("07.07.2022#TÜV Süd|0|geringe Mängel|07.07.2022|||Riss|erneuern"));
}

TEST_F(WVLVorratTest, BriefzeilenWieEinzelnGeschriebenUndIhrFehler)
{
    SerienBrief::Satz_Serienbrief s;
    s.WVL_AZ = AZ;
    s.WVL_AZFormat = QStringLiteral(" 1234 ");
    s.WVL_Nr = 7;
    s.WVL_Name = QStringLiteral("O'Brien & Söhne ") + QChar(0) + QStringLiteral("GmbH");
    s.WVL_Vorname = QStringLiteral("Jürgen ") + QChar(0xD83D);   // a surrogate without its partner
    s.WVL_LagerStr = QStringLiteral("Straße 𝄞");
    s.WVL_HerstellerNr = QStringLiteral("HN-1");
    s.WVL_Datum = QStringLiteral("kein Datum");
    s.WVL_BenachrichtigungDat = QStringLiteral("14.12.2026");
    s.Pruef_Datum = QStringLiteral("01.06.2025");
    s.WVL_Anlageart = QStringLiteral("L");
    s.WVL_MediumNr = 3;
    s.WVL_Prueffrist = 60;
    s.StandortO = 1;
    s.WVL_Batterie = 2;
    s.WVL_Rauminhalt = QStringLiteral("1.234,5");
    const auto zeilen = [] {
        QSqlQuery q(Datenbank::Verbindung());
        const QSqlRecord r = Datenbank::Verbindung().record(QStringLiteral("SB_WVL"));
        QStringList spalten;
        for (int i = 0; i < r.count(); ++i) spalten << QStringLiteral("quote(\"%1\")").arg(r.fieldName(i));
        q.exec(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM SB_WVL ORDER BY rowid"));
        QStringList l;
        while (q.next()) {
            QStringList z;
            for (int i = 0; i < r.count(); ++i) z << q.value(i).toString();
            l << z.join(QLatin1Char('|'));
        }
        return l;
    };
    // A new table (version 2) and one that could not be dropped (version 1, without the
    // manufacturer's number).
    for (const int version : {2, 1}) {
        SCOPED_TRACE(version);
        SerienBrief::Tabelle_erstellen_WVL();
        SerienBrief::Tabelle_leeren(QStringLiteral("SB_WVL"));
        Datenbank::SB_Version = static_cast<int16_t>(version);
        ASSERT_TRUE(SerienBrief::Satz_einfuegen_WVL(s, QStringLiteral("SB_WVL")));
        SerienBrief::Zeilenschreiber schreiber;
        schreiber.vorbereiten(QStringLiteral("SB_WVL"));
        ASSERT_TRUE(schreiber.einfuegen(s));
        const QStringList z = zeilen();
        ASSERT_EQ(z.size(), 2);
        EXPECT_EQ(z[1], z[0]);
        EXPECT_TRUE(z[0].contains(QStringLiteral("'O''Brien & Söhne GmbH'|'Jürgen '|"))) << z[0].toStdString();
        EXPECT_TRUE(z[0].contains(QStringLiteral("|'Straße 𝄞'|"))) << z[0].toStdString();
        EXPECT_TRUE(z[0].contains(QStringLiteral("|'01.01.1900'|''|'14.12.2026'|"))) << z[0].toStdString();
        EXPECT_TRUE(z[0].contains(QStringLiteral("|1234.5|2|"))) << z[0].toStdString();
        EXPECT_EQ(z[0].contains(QStringLiteral("'HN-1'")), version == 2);
    }

    // A row the database refuses: shown with the driver's text, counted, and in debug mode the
    // row's statement goes to the protocol.
    sql(QStringLiteral("CREATE TRIGGER sperre BEFORE INSERT ON SB_WVL WHEN NEW.WVL_Nr = 9 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    Module1::Debug_Modus = 1;
    Module1::Fehler_Zaehler = 0;
    meldungen.clear();
    SerienBrief::Zeilenschreiber schreiber;
    schreiber.vorbereiten(QStringLiteral("SB_WVL"));
    s.WVL_Nr = 9;
    EXPECT_FALSE(schreiber.einfuegen(s));
    s.WVL_Nr = 8;
    EXPECT_TRUE(schreiber.einfuegen(s));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("gesperrt"))) << meldungen[0].text.toStdString();
    const QStringList p = protokoll();
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const QString& z) { return z.startsWith(QStringLiteral("- DBAction 1: ")); }));
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](const QString& z) {
        return z.startsWith(QStringLiteral("INSERT INTO SB_WVL (")) && z.contains(QStringLiteral("VALUES('00001234','1234',9,"));
    }));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Nr FROM SB_WVL WHERE WVL_Nr > 7")), QStringList({"8"}));
}

TEST_F(WVLVorratTest, PruefungsindexKommtMitDemUpdate)
{
    const auto plan = [] {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("EXPLAIN QUERY PLAN SELECT MAX(PrüfungDat) FROM Überprüfung WHERE AZ = '00001234' AND NR = 1 "
                              "AND Anlageart = 'L' AND MedienNr = 1"));
        QStringList l;
        while (q.next()) l << q.value(3).toString();
        return l.join(QLatin1Char('\n'));
    };
    const auto indexe = [] { return werte(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = 'Überprüfung' ORDER BY name")); };
    const QStringList erst = indexe();
    EXPECT_TRUE(erst.contains(QStringLiteral("ÜberprüfungI1"))) << erst.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(plan().contains(QStringLiteral("USING INDEX ÜberprüfungI1 (AZ=? AND Nr=? AND Anlageart=? AND MedienNr=?)"))) << plan().toStdString();

    // A database that has the index: the update leaves it as it is, without a line of its own.
    const auto aktualisieren = [this] {
        antworten({1});
        Datenbank::Datenbank_updaten();
        const QStringList p = protokoll();
        EXPECT_FALSE(p.join(QLatin1Char('\n')).contains(QStringLiteral("ÜberprüfungI1")));
        return p;
    };
    const QStringList mit = aktualisieren();
    EXPECT_EQ(indexe(), erst);

    // A database made before the index: the update adds it, and reports nothing else than before.
    sql(QStringLiteral("DROP INDEX ÜberprüfungI1"));
    EXPECT_FALSE(plan().contains(QStringLiteral("ÜberprüfungI1")));
    const QStringList ohne = aktualisieren();
    EXPECT_EQ(indexe(), erst);
    EXPECT_TRUE(plan().contains(QStringLiteral("USING INDEX ÜberprüfungI1"))) << plan().toStdString();
    const auto ohne_zeit = [](QStringList p) {
        p.removeIf([](const QString& z) { return z.contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d"))); });
        return p;
    };
    EXPECT_EQ(ohne_zeit(ohne), ohne_zeit(mit));
}

} // namespace
