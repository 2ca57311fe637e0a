// The one-text catalogues of the operator and site fields on a database the first start made:
// their jobs through one table of cases, their text files, conversion, lists and editor.
#include "catalogues/Altdatenbank.h"
#include "catalogues/Einzelkataloge.h"
#include "lists/Fenster4_Katalog.h"
#include "operators/Betrieb.h"

#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTest>

namespace {

class Einzelkataloge : public Betrieb {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        QDir().mkpath(Module1::Pfad_Export);
    }
    static QStringList inhalt(const Katalog::Einzeltext& k)
    {
        return werte(QStringLiteral("SELECT Nr, ") + k.spalte + QStringLiteral(" FROM ") + k.tabelle.name + QStringLiteral(" ORDER BY Nr"));
    }
    static QStringList gelesen(const Katalog::Einzeltext& k)
    {
        QStringList l;
        Katalog::Satz_Katalog s;
        Datenbank::Zeilen_Zaehler = 1;
        for (;;) {
            Katalog::Tabelle_lesen(k, s);
            if (Datenbank::Daten_Ende) break;
            l << QString::number(s.Nr) + QLatin1Char('|') + s.Text.getrimmt();
        }
        return l;
    }
    static int32_t eintragen(const Katalog::Einzeltext& k, const QString& text)
    {
        Katalog::Satz_Katalog s;
        s.Text = text;
        EXPECT_TRUE(Katalog::Satz_einfuegen(k, s));
        return s.Nr;
    }
};

const QStringList Zonen = {"1|Wasserschutzgebiet Zone I",
                           "2|Wasserschutzgebiet Zone II",
                           "3|Wasserschutzgebiet Zone III/III A",
                           "4|Wasserschutzgebiet Zone III B",
                           "5|Heilquellenschutzgebiet",
                           "6|Überschwemmungsgebiet",
                           "7|anderes Gebiet",
                           "8|überschwemmungsgefährdetes Gebiet",
                           "9|sonstiges schutzwürdiges Gebiet"};

TEST_F(Einzelkataloge, JobsJedesKatalogs)
{
    struct Fall {
        const Katalog::Einzeltext& k;
        int breite;
        bool nach_nummer;
    };
    const Fall faelle[] = {{Anrede::Beschreibung(), 50, false}, {Titel::Beschreibung(), 50, false},
                           {WSG::Beschreibung(), 100, false},   {WSZ::Beschreibung(), 100, true},
                           {Zustaendig::Beschreibung(), 100, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.k.tabelle.name.toStdString());
        // The first start made every table; only the zones come with rows.
        const QStringList anfang = inhalt(f.k);
        EXPECT_EQ(anfang, f.k.tabelle.name == QLatin1String("Wasserschutzzone") ? Zonen : QStringList());
        sql(QStringLiteral("DELETE FROM ") + f.k.tabelle.name);

        // Numbering: 1 in an empty table, then the highest number + 1, gaps left as they are.
        EXPECT_EQ(eintragen(f.k, QStringLiteral("Zeta")), 1);
        Katalog::Satz_Katalog s;
        s.Nr = 7;
        s.Text = QStringLiteral("Äbte");
        ASSERT_TRUE(Katalog::Satz_einfuegen(f.k, s));
        EXPECT_EQ(eintragen(f.k, QString(120, QLatin1Char('L'))), 8);
        EXPECT_EQ(eintragen(f.k, QStringLiteral("O´Hara")), 9);
        // Stored blank-padded at the column's width; a longer text cut there.
        EXPECT_EQ(werte(QStringLiteral("SELECT LENGTH(") + f.k.spalte + QStringLiteral(") FROM ") + f.k.tabelle.name
                        + QStringLiteral(" WHERE Nr = 8")),
                  QStringList({QString::number(f.breite)}));

        // List order: by text, the zones by number.
        const QString lang = QString(f.breite, QLatin1Char('L'));
        EXPECT_EQ(gelesen(f.k), f.nach_nummer ? QStringList({"1|Zeta", "7|Äbte", "8|" + lang, "9|O´Hara"})
                                              : QStringList({"8|" + lang, "9|O´Hara", "1|Zeta", "7|Äbte"}));

        // Type-ahead blind to case and umlaut case, an apostrophe typed as the field replaces it;
        // a typed "%" matches only itself.
        const std::pair<const char*, const char*> suchen[] = {
            {"äB%", "Äbte"}, {"o'h%", "O´Hara"}, {"%ta%", nullptr}, {"x' OR '1'='1%", nullptr}};
        for (const auto& [muster, treffer] : suchen) {
            SCOPED_TRACE(muster);
            Katalog::Satz_Katalog m;
            m.Nr = 99;
            m.Text = Module1::Hochkomma_ersetzen(QString::fromUtf8(muster));
            ASSERT_TRUE(Katalog::Suchen(f.k, m));
            EXPECT_EQ(Datenbank::Daten_Ende, treffer ? 0 : -1);
            EXPECT_EQ(m.Text.getrimmt(), treffer ? QString::fromUtf8(treffer) : QString());
        }

        // Change and delete by number; a number no row has meets nothing.
        EXPECT_EQ(Katalog::Satz_aendern(f.k, 1, QStringLiteral(" Zeta Neu ")), 1);
        EXPECT_EQ(Katalog::Satz_loeschen(f.k, 7), 1);
        EXPECT_EQ(Katalog::Satz_loeschen(f.k, 70), 0);
        EXPECT_EQ(inhalt(f.k), QStringList({"1|Zeta Neu", "8|" + lang, "9|O´Hara"}));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    }
    // The modules' own type-ahead over the 50-character record of salutations.
    Satz_Anrede_Titel a;
    a.Text = QStringLiteral("zeta%");
    ASSERT_TRUE(Anrede::Suchen_Anrede(a));
    EXPECT_EQ(a.Text.getrimmt(), QStringLiteral("Zeta Neu"));
    EXPECT_EQ(a.Nr, 1);
}

TEST_F(Einzelkataloge, ZonenStandardsErsetzenJedeZeile)
{
    sql(QStringLiteral("UPDATE Wasserschutzzone SET WSZ = 'geändert' WHERE Nr = 2"));
    eintragen(WSZ::Beschreibung(), QStringLiteral("eigene Zone"));
    WSZ::Standardsaetze_erstellen();
    EXPECT_EQ(inhalt(WSZ::Beschreibung()), Zonen);
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle Wasserschutzzonen erstellt"));
}

TEST_F(Einzelkataloge, TextdateiHinUndZurueck)
{
    for (const auto* k : {&Anrede::Beschreibung(), &WSG::Beschreibung()}) {
        SCOPED_TRACE(k->tabelle.name.toStdString());
        const QString datei = k->tabelle.name + QStringLiteral(".txt");
        const int breite = k->breite;
        // Nothing stored: an empty file and the count 0.
        if (k == &Anrede::Beschreibung()) {
            k == &Anrede::Beschreibung() ? Anrede::Tabelle_exportieren() : WSG::Tabelle_exportieren();
            EXPECT_EQ(bytes(datei), QByteArray());
            EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Anrede exportiert (0 Sätze geschrieben)"));
        }
        Katalog::Satz_Katalog s;
        s.Nr = 3;
        s.Text = QStringLiteral("Müller\r\nNord");
        ASSERT_TRUE(Katalog::Satz_einfuegen(*k, s));
        s.Nr = 12;
        s.Text = QStringLiteral("Zimmer;Partner");
        ASSERT_TRUE(Katalog::Satz_einfuegen(*k, s));
        const auto exportieren = [k] { k == &Anrede::Beschreibung() ? Anrede::Tabelle_exportieren() : WSG::Tabelle_exportieren(); };
        const auto importieren = [k] { k == &Anrede::Beschreibung() ? Anrede::Tabelle_importieren() : WSG::Tabelle_importieren(); };
        exportieren();
        // By text; the number, ";" and the text at its full width; ANSI, CR LF; ";" and line
        // breaks inside a text coded so that they come back.
        const auto zeile = [breite](const char* nr, const QByteArray& text, int laenge) {
            return QByteArray(nr) + ';' + text + QByteArray(breite - laenge, ' ') + "\r\n";
        };
        EXPECT_EQ(bytes(datei), zeile("3", "M\xFCller%0D%0ANord", 12) + zeile("12", "Zimmer%3BPartner", 14));
        EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle ") + k->tabelle.name + QStringLiteral(" exportiert (2 Sätze geschrieben)"));
        const QStringList vorher = inhalt(*k);
        sql(QStringLiteral("DELETE FROM ") + k->tabelle.name);
        importieren();
        EXPECT_EQ(inhalt(*k), vorher);
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);

        // A line with a field too many (a ";" the file did not code) is refused with its line
        // number, and the table stays as it was.
        schreiben(datei, "0;Erster\r\n7;O'Hara;Ort\r\n");
        importieren();
        EXPECT_EQ(inhalt(*k), vorher);
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        EXPECT_TRUE(protokoll().last().contains(QStringLiteral("Zeile 2"))) << protokoll().last().toStdString();
        EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)")));
        // A good file: 0 takes the next number, an apostrophe goes in as it stands.
        Module1::Fehler_Zaehler = 0;
        schreiben(datei, "0;Erster\r\n7;O'Hara\r\n");
        importieren();
        EXPECT_EQ(inhalt(*k), QStringList({"1|Erster", "7|O'Hara"}));
        sql(QStringLiteral("DELETE FROM ") + k->tabelle.name);
    }
}

TEST_F(Einzelkataloge, KonvertierungAusDerAltenTabelle)
{
    Altdatenbank::anlegen(ordner(), QStringLiteral("tblAnrede"), QStringLiteral("txtAnrede TEXT, lngNr INT"),
                          {QStringLiteral("('Frau', 9)"), QStringLiteral("(NULL, 4)"), QStringLiteral("('Herrn O''Neil\r\n', 1)")});
    eintragen(Anrede::Beschreibung(), QStringLiteral("wird ersetzt"));
    Anrede::Tabelle_konvertieren();
    EXPECT_EQ(inhalt(Anrede::Beschreibung()), QStringList({"1|Frau", "2|", "3|Herrn O´Neil"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle tblAnrede in Tabelle Anrede konvertiert  (3 Sätze)"));
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(Einzelkataloge, ListeMitUndOhneAlleUndEditor)
{
    eintragen(WSG::Beschreibung(), QStringLiteral("Nordquelle"));
    eintragen(WSG::Beschreibung(), QStringLiteral("Auental"));
    QWidget* statistik = fenster_mit(QStringLiteral("Statistik"), {});
    QWidget* vorgang = fenster_mit(QStringLiteral("Vorgaenge"), {});

    QStringList zeilen;
    {
        Im_Fenster lauf([&](Fenster4* f) {
            zeilen = liste(f, {0, 1});
            zeile_nehmen(f, 1, QStringLiteral("alle"));
        });
        EXPECT_EQ(WSG::Auswahl_WSG(statistik), QStringLiteral("alle"));
        EXPECT_EQ(lauf.titel, QStringLiteral("Wasserschutzgebiet"));
    }
    EXPECT_EQ(zeilen, QStringList({" 0|alle", " 2|Auental", " 1|Nordquelle"}));
    // "alle" is never stored.
    EXPECT_EQ(inhalt(WSG::Beschreibung()), QStringList({"1|Nordquelle", "2|Auental"}));

    // From the case window no "alle"; the list is the editor: a new row saved on Ok.
    {
        Im_Fenster lauf([&](Fenster4* f) {
            zeilen = liste(f, {0, 1});
            QTest::mouseClick(f->Command4(), Qt::LeftButton);
            Fenster4_Hilfen::zelle_tippen(f, 3, 1, QStringLiteral("Sued'hang"));
            QTest::mouseClick(f->Command1(), Qt::LeftButton);
        });
        EXPECT_EQ(WSG::Auswahl_WSG(vorgang), QStringLiteral("Sued'hang"));
    }
    EXPECT_EQ(zeilen, QStringList({" 2|Auental", " 1|Nordquelle"}));
    EXPECT_EQ(inhalt(WSG::Beschreibung()), QStringList({"1|Nordquelle", "2|Auental", "3|Sued´hang"}));

    // A read-only user: the editor writes nothing and says why.
    Module1::Nur_Lesen = 1;
    meldungen.clear();
    {
        Im_Fenster lauf([&](Fenster4* f) {
            QTest::mouseClick(f->Command4(), Qt::LeftButton);
            Fenster4_Hilfen::zelle_tippen(f, 4, 1, QStringLiteral("Geheim"));
            QTest::mouseClick(f->Command1(), Qt::LeftButton);
        });
        EXPECT_EQ(WSG::Auswahl_WSG(vorgang), QString());
    }
    EXPECT_EQ(inhalt(WSG::Beschreibung()).size(), 3);
    bool gesagt = false;
    for (const Meldung& m : meldungen) gesagt = gesagt || m.text == QLatin1String("Sie haben nur lesenden Zugriff !");
    EXPECT_TRUE(gesagt);
    Module1::Nur_Lesen = 0;

    // A list opens on its own read, whatever an earlier job left in the error count.
    Module1::Fehler_Zaehler = 3;
    {
        Im_Fenster lauf([&](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Wasserschutzgebiet Zone II")); });
        EXPECT_EQ(WSZ::Auswahl_WSZ(vorgang), QStringLiteral("Wasserschutzgebiet Zone II"));
        EXPECT_TRUE(lauf.gezeigt);
    }
}

} // namespace
