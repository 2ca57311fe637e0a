// The form-letter tables: re-creation with the version, emptying a table that stays, the rows
// as written, the statistics record rows, and the inspection look-ups the letters use.
#include "follow_up/WVL_Test.h"

#include "database/Schluessel.h"

namespace {

class SerienBriefTest : public WVLTest {
protected:
    static QStringList spalten(const QString& tabelle)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("PRAGMA table_info(\"") + tabelle + QStringLiteral("\")"));
        while (q.next()) l << q.value(1).toString();
        return l;
    }
};

TEST_F(SerienBriefTest, TabellenNeuMitVersion)
{
    // No table yet: the drop fails (version 1), the table is created.
    EXPECT_TRUE(SerienBrief::Tabelle_erstellen_WVL());
    EXPECT_EQ(Datenbank::SB_Version, 1);
    QStringList p = protokoll();
    EXPECT_EQ(p.mid(p.size() - 2), QStringList({"+ Tabelle SB_WVL (SB_Version 1) konnte nicht gelöscht werden !",
                                                "+ Tabelle SB_WVL erstellt (SB_Version 1)"}));
    EXPECT_TRUE(SerienBrief::Tabelle_erstellen_WVL());
    EXPECT_EQ(Datenbank::SB_Version, 2);
    p = protokoll();
    EXPECT_EQ(p.mid(p.size() - 2), QStringList({"+ Tabelle SB_WVL (SB_Version 1) gelöscht", "+ Tabelle SB_WVL erstellt (SB_Version 2)"}));
    EXPECT_EQ(spalten(QStringLiteral("SB_WVL")).size(), 50);
    ASSERT_TRUE(SerienBrief::Tabelle_erstellen_Pruefung());
    EXPECT_EQ(spalten(QStringLiteral("SB_Prüfung")).size(), 57);
    EXPECT_EQ(spalten(QStringLiteral("SB_Prüfung")).last(), QStringLiteral("WVL_Empfehlung"));

    // A table that cannot be dropped (here: still being read) stays; the caller empties it and
    // fills it without the manufacturer's number.
    ASSERT_TRUE(SerienBrief::Tabelle_erstellen_STA());
    ASSERT_TRUE(SerienBrief::Tabelle_erstellen_STA());
    EXPECT_EQ(Datenbank::SB_Version, 2);
    SerienBrief::Satz_Serienbrief s;
    s.WVL_AZ = AZ;
    s.WVL_Nr = 1;
    s.WVL_Name = QStringLiteral("O'Brien & Söhne");
    s.WVL_HerstellerNr = QStringLiteral("HN-1");
    s.WVL_Datum = QStringLiteral("kein Datum");
    s.StandortO = 1;
    s.WVL_Rauminhalt = QStringLiteral("12,5");
    ASSERT_TRUE(SerienBrief::Satz_einfuegen_STA(s));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Name, WVL_HerstellerNr, WVL_Datum, StandortO, WVL_Rauminhalt FROM SB_STA")),
              QStringList({"O'Brien & Söhne|HN-1|01.01.1900|1|12.5"}));
    {
        QSqlQuery offen(Datenbank::Verbindung());
        ASSERT_TRUE(offen.exec(QStringLiteral("SELECT * FROM SB_STA")));
        ASSERT_TRUE(offen.next());
        EXPECT_FALSE(SerienBrief::Tabelle_erstellen_STA());
    }
    EXPECT_EQ(Datenbank::SB_Version, 1);
    p = protokoll();
    EXPECT_EQ(p.mid(p.size() - 2), QStringList({"+ Tabelle SB_STA (SB_Version 1) konnte nicht gelöscht werden !",
                                                "+ Tabelle SB_STA bereits vorhanden (SB_Version 1)"}));
    EXPECT_TRUE(SerienBrief::Tabelle_leeren(QStringLiteral("SB_STA")));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Die Datensätze der Tabelle SB_STA wurden gelöscht !"));
    ASSERT_TRUE(SerienBrief::Satz_einfuegen_STA(s));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_HerstellerNr IS NULL FROM SB_STA")), QStringList({"1"}));

    // A table that is not there cannot be emptied: shown, counted, protocolled.
    Module1::Fehler_Zaehler = 0;
    EXPECT_FALSE(SerienBrief::Tabelle_leeren(QStringLiteral("SB_Fehlt")));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction 1: Die Datensätze der Tabelle SB_Fehlt konnten nicht gelöscht werden !")));
}

// The dates of the letter rows as the mail merge reads them: dd.mm.yyyy in every text column of
// the three tables, by the single-row inserts and the prepared one alike; no date, a date before
// 1901 and a text that is none are 01.01.1900. The date columns keep the database's own form,
// and the statistics view still finds the inspection by the text date.
TEST_F(SerienBriefTest, BriefdatenAlsTagMonatJahr)
{
    SerienBrief::Satz_Serienbrief s;
    s.WVL_AZ = AZ;
    s.WVL_Nr = 1;
    s.WVL_Anlageart = QStringLiteral("L");
    s.WVL_MediumNr = 1;
    s.WVL_Datum = QStringLiteral("11.01.2027");
    s.WVL_BenachrichtigungDat = QStringLiteral("2026-12-14");
    s.WVL_AnhoerungDat = QStringLiteral("");
    s.WVL_StillegungDat = QStringLiteral("31.12.1899");
    s.WVL_AufstellungDat = QStringLiteral("17.05.1998");
    s.WVL_GenehmigungDat = QStringLiteral("kein Datum");
    s.Pruef_Datum = QStringLiteral("01.06.2025");
    s.WVL_NachpruefungDat = QStringLiteral("02.02.2026");
    s.WVL_NaechstePruefungDat = QStringLiteral("01.06.2027");
    const QString text_spalten = QStringLiteral("WVL_Datum, WVL_BenachrichtigungDat, WVL_AnhörungDat, WVL_StillegungDat, WVL_AufstellungDat, "
                                                "WVL_GenehmigungDat");
    const QString texte = QStringLiteral("11.01.2027|14.12.2026|01.01.1900|01.01.1900|17.05.1998|01.01.1900");

    struct Fall {
        const char* tabelle;
        std::function<bool()> einfuegen;
        QString abfrage;
        QString erwartet;
    };
    SerienBrief::Zeilenschreiber wvl, sta;
    const std::vector<Fall> faelle = {
        {"SB_WVL", [&] { return SerienBrief::Satz_einfuegen_WVL(s, QStringLiteral("SB_WVL")); },
         QStringLiteral("SELECT %1, Prüf_Datum FROM SB_WVL").arg(text_spalten), texte + QStringLiteral("|2025-06-01")},
        {"SB_WVL", [&] { return wvl.einfuegen(s); }, QStringLiteral("SELECT %1, Prüf_Datum FROM SB_WVL").arg(text_spalten),
         texte + QStringLiteral("|2025-06-01")},
        {"SB_STA", [&] { return SerienBrief::Satz_einfuegen_STA(s); }, QStringLiteral("SELECT %1, Prüf_Datum FROM SB_STA").arg(text_spalten),
         texte + QStringLiteral("|01.06.2025")},
        {"SB_STA", [&] { return sta.einfuegen(s); }, QStringLiteral("SELECT %1, Prüf_Datum FROM SB_STA").arg(text_spalten),
         texte + QStringLiteral("|01.06.2025")},
        {"SB_Prüfung", [&] { return SerienBrief::Satz_einfuegen_Pruefung(s, QStringLiteral("SB_Prüfung")); },
         QStringLiteral("SELECT WVL_BenachrichtigungDat, WVL_AnhörungDat, WVL_StillegungDat, WVL_AufstellungDat, WVL_GenehmigungDat, "
                        "WVL_NachprüfungDat, WVL_Datum, Prüf_Datum, WVL_NächstePrüfungDat FROM SB_Prüfung"),
         QStringLiteral("14.12.2026|01.01.1900|01.01.1900|17.05.1998|01.01.1900|02.02.2026|11.01.2027|01.06.2025|01.06.2027")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tabelle);
        const QString name = QString::fromUtf8(f.tabelle);
        if (name == QLatin1String("SB_WVL")) SerienBrief::Tabelle_erstellen_WVL();
        else if (name == QLatin1String("SB_STA")) SerienBrief::Tabelle_erstellen_STA();
        else SerienBrief::Tabelle_erstellen_Pruefung();
        wvl.vorbereiten(QStringLiteral("SB_WVL"));
        sta.vorbereiten(QStringLiteral("SB_STA"));
        ASSERT_TRUE(f.einfuegen());
        EXPECT_EQ(werte(f.abfrage), QStringList({f.erwartet}));
    }

    pruefung(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2027"));
    Datenbank::View_erstellen(QStringLiteral("View_SB_STA"), QStringLiteral("SB_STA"));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Datum, Prüfer FROM View_SB_STA")), QStringList({"11.01.2027|TÜV Süd"}));

    // The views the mail merge reads give every date as dd.mm.yyyy, the inspection's included
    // (its re-inspection date is the empty one), though SB_WVL keeps its inspection date in the
    // database's own form.
    Datenbank::View_erstellen(QStringLiteral("View_SB_WVL"), QStringLiteral("SB_WVL"));
    for (const char* view : {"View_SB_WVL", "View_SB_STA"}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(werte(QStringLiteral("SELECT %1, NachprüfungDat, Prüfungdat, NächstePrüfungDat FROM %2").arg(text_spalten, QString::fromUtf8(view))),
                  QStringList({texte + QStringLiteral("|01.01.1900|01.06.2025|01.06.2027")}));
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT Prüf_Datum FROM SB_WVL")), QStringList({"2025-06-01"}));
}

TEST_F(SerienBriefTest, PruefungsabfragenDerBriefe)
{
    pruefung(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("01.06.2024"), QStringLiteral("01.06.2026"));
    pruefung(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2027"), QStringLiteral("erhebliche Mängel"));
    pruefung(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("01.01.1900"), QStringLiteral("01.01.1900"));
    Ueberpruefung::Satz_Ueberpruefung p;
    const auto schluessel = [&p](int medium) {
        p = {};
        p.AZ = AZ;
        p.Nr = 1;
        p.Anlageart = QStringLiteral("L");
        p.MedienNr = static_cast<int16_t>(medium);
    };
    schluessel(1);
    ASSERT_TRUE(Ueberpruefung::Letzte_Pruefung_lesen(p));
    EXPECT_FALSE(Datenbank::Daten_Ende);
    EXPECT_EQ(p.PruefungDat.text(), QStringLiteral("01.06.2025"));
    ASSERT_TRUE(Ueberpruefung::Serienbrief_Nachpruefung_lesen(p, QStringLiteral("Mahnung"), QStringLiteral("01.01.2026")));
    EXPECT_EQ(p.Maengelzuordnung.getrimmt(), QStringLiteral("erhebliche Mängel"));
    EXPECT_EQ(p.NaechstePruefungDat.text(), QStringLiteral("01.06.2027"));
    EXPECT_EQ(p.Maengeltext, QStringLiteral("Riss"));
    // For the regular inspection only a next date up to the follow-up date counts.
    ASSERT_TRUE(Ueberpruefung::Serienbrief_Nachpruefung_lesen(p, QStringLiteral("Regelmäßige Überprüfungen"), QStringLiteral("01.01.2027")));
    EXPECT_TRUE(Datenbank::Daten_Ende);
    EXPECT_TRUE(p.AZ.leer());

    // Within the statistics' limits the latest inspection is the earlier one.
    schluessel(1);
    Ueberpruefung::Pruefkriterien k;
    k.naechste_bis = QStringLiteral("31.12.2026");
    ASSERT_TRUE(Ueberpruefung::Letzte_Pruefung_Zeitraum_lesen(p, k));
    EXPECT_EQ(p.PruefungDat.text(), QStringLiteral("01.06.2024"));
    k = {};
    k.wvl_typ = QStringLiteral("Regelmäßige Überprüfungen");
    k.wvl_bis = QStringLiteral("31.12.2026");
    ASSERT_TRUE(Ueberpruefung::Serienbrief_Pruefung_lesen(p, k));
    EXPECT_FALSE(Datenbank::Daten_Ende);
    EXPECT_EQ(p.Pruefer.getrimmt(), QStringLiteral("TÜV Süd"));

    // Only the empty date: a date look-up gives a blank date, not the end; none at all: the end.
    schluessel(2);
    ASSERT_TRUE(Ueberpruefung::Letzte_Pruefung_lesen(p));
    EXPECT_FALSE(Datenbank::Daten_Ende);
    EXPECT_TRUE(p.PruefungDat.leer());
    k = {};
    k.durchgefuehrt = true;
    schluessel(2);
    ASSERT_TRUE(Ueberpruefung::Letzte_Pruefung_Zeitraum_lesen(p, k));
    EXPECT_TRUE(Datenbank::Daten_Ende);
    EXPECT_TRUE(p.AZ.leer());
}

TEST_F(SerienBriefTest, StatistikzeilenInSB_STA)
{
    anlage(QLatin1Char('L'), AZ, 1, 1, QString(), QString());
    anlage(QLatin1Char('L'), AZ, 1, 2, QStringLiteral("Mahnung"), QStringLiteral("01.12.2026"));
    anlage(QLatin1Char('L'), AZ2, 2, 1, QString(), QString());
    pruefung(QLatin1Char('L'), AZ, 1, 1, QStringLiteral("01.06.2025"), QStringLiteral("01.06.2026"));
    sql(QStringLiteral("UPDATE Betriebsdaten SET Rechtswert = 3500000, Hochwert = 5700000 WHERE NR = 1"));
    ASSERT_TRUE(SerienBrief::Tabelle_erstellen_STA());

    WVL::Satz_WVL a;
    WVL::Satz_leeren(a);
    a.WVL_Typ = QStringLiteral("Prüfdatum leer");
    // The statistics' record list: the operator columns, the coordinates, then the installation's.
    const QString abfrage = WVL::Abfrage(a, *WVL::Art_zu(QLatin1Char('L')))
                                .replace(QStringLiteral("Betriebsdaten.SBNr,"),
                                         QStringLiteral("Betriebsdaten.SBNr,Betriebsdaten.Rechtswert,Betriebsdaten.Hochwert,"))
                                .replace(QStringLiteral("ORDER BY 1,2,29"), QStringLiteral("ORDER BY 1,2,31"));
    const auto lauf = [&](const SerienBrief::Statistik_Auswahl& auswahl) {
        QStringList zeilen;
        Datenbank::Ergebnismenge rs;
        EXPECT_TRUE(rs.oeffnen(abfrage));
        SerienBrief::Satz_Serienbrief s;
        SerienBrief::Zeilen_beginnen();
        for (; !rs.ende(); rs.weiter())
            SerienBrief::Satz_lesen_STA(s, auswahl, rs, [&zeilen](const SerienBrief::Satz_Serienbrief& z) {
                zeilen << z.WVL_AZFormat.getrimmt() + QLatin1Char(' ') + z.WVL_Anlageart.getrimmt() + QString::number(z.WVL_MediumNr) + QLatin1Char(' ')
                              + z.WVL_Typ.getrimmt() + QLatin1Char(' ') + z.WVL_Datum.getrimmt() + QLatin1Char(' ') + z.SB_Name.getrimmt()
                              + QLatin1Char(' ') + QString::number(z.Rechtswert);
            });
        return zeilen;
    };
    // Without inspection criteria every row is listed, the coordinates of its own case only.
    EXPECT_EQ(lauf({}), QStringList({"00001234 L1   Meier 3500000", "00001234 L2 Mahnung 01.12.2026 Meier 3500000", "00005678 L1   Kühn 0"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_STA")), QStringList({"3"}));

    // With them: a row without inspection and without follow-up date is left out; one whose type
    // is blank becomes the regular inspection, dated by its next inspection.
    SerienBrief::Tabelle_leeren(QStringLiteral("SB_STA"));
    SerienBrief::Statistik_Auswahl mit;
    mit.mit_pruefung = true;
    mit.kriterien.durchgefuehrt = true;
    EXPECT_EQ(lauf(mit), QStringList({"00001234 L1 Regelmäßige Überprüfung 01.06.2026 Meier 3500000",
                                      "00001234 L2 Mahnung 01.12.2026 Meier 3500000"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_AZ, Prüf_Datum FROM SB_STA ORDER BY WVL_MediumNr")),
              QStringList({"00001234|01.06.2025", "00001234|01.01.1900"}));
}

} // namespace
