// The follow-up types: the nine defaults of a first start, the escalation chain and the raise
// it gives, numbering, change and delete with the chain reloaded, and the text file.
#include "follow_up/WVL_Test.h"

#include "database/Tabellentext.h"
#include "lists/Fenster4_Katalog.h"

#include <QFile>

namespace {

class WVLTypTest : public WVLTest {
protected:
    static QStringList typen() { return werte(QStringLiteral("SELECT Nr, Stufe, WVLTyp FROM WVLTyp ORDER BY Nr")); }
    static QStringList kette()
    {
        QStringList l;
        for (const auto& s : WVLTyp::WVL_Stufen) l << QString::number(s.stufe) + QLatin1Char('|') + s.name.trimmed();
        return l;
    }
};

TEST_F(WVLTypTest, ErsterStartHatDieNeunTypenUndDieKette)
{
    EXPECT_EQ(typen(), QStringList({"1|1|Regelmäßige Überprüfungen", "2|2|Mahnung", "3|3|Anhörung", "4|4|Ordnungsverfügung",
                                    "5|5|Zwangsmaßnahme", "6|0|Sonstiges", "7|0|Mängelbeseitigung", "8|0|alle Wiedervorlagen",
                                    "9|0|Prüfdatum leer"}));
    EXPECT_EQ(kette(), QStringList({"1|Regelmäßige Überprüfungen", "2|Mahnung", "3|Anhörung", "4|Ordnungsverfügung", "5|Zwangsmaßnahme"}));
    EXPECT_EQ(WVLTyp::WVL_Stufen_Anzahl, 5);

    // Look-ups: by the start of the name in any case, and by the whole name.
    WVLTyp::Satz_WVLTyp s;
    s.WVLTyp = QStringLiteral("anh%");
    ASSERT_TRUE(WVLTyp::Suchen_WVLTyp(s));
    EXPECT_EQ(s.WVLTyp.getrimmt(), QStringLiteral("Anhörung"));
    EXPECT_EQ(s.Stufe, 3);
    s = {};
    s.WVLTyp = QStringLiteral("Mahn");
    ASSERT_TRUE(WVLTyp::Satz_suchen(s));
    EXPECT_TRUE(Datenbank::Daten_Ende);
    EXPECT_EQ(s.Nr, 0);
    s.WVLTyp = QStringLiteral("Mahnung");
    ASSERT_TRUE(WVLTyp::Satz_suchen(s));
    EXPECT_EQ(s.Nr, 2);
}

// The raise takes the type with the smallest level above the selection's, whatever the chain's
// positions: gaps, equal levels and deleted types never skip a level or loop.
TEST_F(WVLTypTest, EskalationNachDerNaechstHoeherenStufe)
{
    struct Fall {
        const char* name;
        std::vector<std::pair<int, const char*>> typen;   // level, name
        int stufe;
        const char* erwartet;   // nullptr: nothing raised
    };
    const Fall faelle[] = {
        {"Vorgaben", {{1, "Regelmäßige Überprüfungen"}, {2, "Mahnung"}, {3, "Anhörung"}}, 2, "Anhörung"},
        {"oberste Stufe", {{1, "Regelmäßige Überprüfungen"}, {2, "Mahnung"}, {3, "Anhörung"}}, 3, nullptr},
        {"Lücke", {{1, "Regelmäßige Überprüfungen"}, {4, "Ordnungsverfügung"}, {9, "Zwangsmaßnahme"}}, 4, "Zwangsmaßnahme"},
        {"Lücke am Anfang", {{3, "Anhörung"}, {5, "Zwangsmaßnahme"}}, 1, "Anhörung"},
        {"gleiche Stufe", {{1, "Regelmäßige Überprüfungen"}, {2, "Erinnerung"}, {2, "Mahnung"}, {3, "Anhörung"}}, 2, "Anhörung"},
        {"gleiche Stufe darunter", {{1, "Regelmäßige Überprüfungen"}, {2, "Erinnerung"}, {2, "Mahnung"}}, 1, "Erinnerung"},
        {"keine Stufen", {{0, "Sonstiges"}}, 1, nullptr},
    };
    for (const Fall& f : faelle) {
        sql(QStringLiteral("DELETE FROM WVLTyp"));
        for (const auto& [stufe, name] : f.typen) {
            WVLTyp::Satz_WVLTyp s;
            s.Stufe = stufe;
            s.WVLTyp = QString::fromUtf8(name);
            ASSERT_TRUE(WVLTyp::Satz_einfuegen(s));
        }
        WVLTyp::Stufen_laden();
        WVL::Satz_WVL a;
        a.Stufe = static_cast<int16_t>(f.stufe);
        a.Frist_Wochen = 4;
        const auto r = WVL::Eskalation(a, QDate(2026, 12, 14));
        if (!f.erwartet) {
            EXPECT_FALSE(r) << f.name;
            continue;
        }
        ASSERT_TRUE(r) << f.name;
        EXPECT_EQ(r->typ, QString::fromUtf8(f.erwartet)) << f.name;
        EXPECT_EQ(r->datum, QStringLiteral("11.01.2027")) << f.name;
    }
    // Without a deadline or a level nothing is raised.
    WVL::Satz_WVL a;
    a.Stufe = 1;
    EXPECT_FALSE(WVL::Eskalation(a, QDate(2026, 12, 14)));
    a.Stufe = 0;
    a.Frist_Wochen = 4;
    EXPECT_FALSE(WVL::Eskalation(a, QDate(2026, 12, 14)));
}

TEST_F(WVLTypTest, NummernAendernLoeschenLadenDieKette)
{
    WVLTyp::Satz_WVLTyp neu;
    neu.Stufe = 6;
    neu.WVLTyp = QStringLiteral("Bußgeld");
    ASSERT_TRUE(WVLTyp::Satz_einfuegen(neu));
    EXPECT_EQ(neu.Nr, 10);

    // The editor's insert reloads the chain at once.
    const Katalog_Editor::Anbindung a = WVLTyp::Anbindung();
    int32_t nr = 0;
    ASSERT_TRUE(a.einfuegen({QStringLiteral("7"), QStringLiteral("Vollstreckung")}, nr));
    EXPECT_EQ(nr, 11);
    EXPECT_EQ(kette().last(), QStringLiteral("7|Vollstreckung"));

    EXPECT_EQ(WVLTyp::Satz_loeschen(2), 1);
    EXPECT_EQ(kette().mid(0, 2), QStringList({"1|Regelmäßige Überprüfungen", "3|Anhörung"}));
    EXPECT_EQ(WVLTyp::Satz_loeschen(2), 0);   // gone: met no row

    WVLTyp::Satz_WVLTyp s;
    s.Nr = 6;
    s.Stufe = 8;
    s.WVLTyp = QStringLiteral("Sonstiges");
    EXPECT_EQ(WVLTyp::Satz_aendern(s), 1);
    EXPECT_EQ(kette().last(), QStringLiteral("8|Sonstiges"));
    EXPECT_EQ(WVLTyp::WVL_Stufen_Anzahl, 7);
}

TEST_F(WVLTypTest, TextdateiHinUndZurueck)
{
    // A name with a separator, an apostrophe and a line break survives the file.
    WVLTyp::Satz_WVLTyp s;
    s.Stufe = 0;
    s.WVLTyp = QStringLiteral("Frist; Nachfrage 'A'\r\nB");
    ASSERT_TRUE(WVLTyp::Satz_einfuegen(s));
    const QStringList vorher = typen();
    Module1::Pfad_Export = ordner() + QStringLiteral("/");
    WVLTyp::Tabelle_exportieren();
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle WVLTyp exportiert (10 Sätze geschrieben)"));
    const QString datei = Datenbank::Tabellentext::Pfad(WVLTyp::Beschreibung());
    const QStringList zeilen = datei_lesen(datei).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(zeilen.size(), 10);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("2;2;Mahnung") + QString(93, QLatin1Char(' ')))) << zeilen.join(QLatin1Char('\n')).toStdString();

    sql(QStringLiteral("UPDATE WVLTyp SET WVLTyp = 'verändert'"));
    Module1::Fehler_Zaehler = 0;
    WVLTyp::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(typen(), vorher);

    // Without its file the table stays as it is and the failure is counted.
    ASSERT_TRUE(QFile::remove(datei));
    WVLTyp::Tabelle_importieren();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(typen(), vorher);
}

} // namespace
