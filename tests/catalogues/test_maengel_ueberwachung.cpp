// What sets the defect-class and monitoring catalogues apart from the inspector catalogue:
// each module works on its own table, and their editors add rows but change and delete none.
#include "catalogues/Kataloge_Hilfen.h"

namespace {

// Puts the three catalogue modules through the same steps by way of a table of their functions, so
// that a difference between them shows up as a different expected value. module() supplies one
// entry for each catalogue, and the tests loop over these to insert, search and open the selection
// window. Each module has its own table, so numbering starts at 1 in every round. The error count
// and the read-only flag are shared by all rounds and have to be put back before the next one.
class MaengelUeberwachung : public KatalogTest {
protected:
    struct Katalogmodul {
        const char* tabelle;
        bool (*einfuegen)(Katalog::Satz_Katalog&);
        bool (*suchen)(Katalog::Satz_Katalog&);
        // A std::function rather than a plain pointer, because the selection functions take a
        // second argument that the lambdas in module() fix.
        std::function<QString(QWidget*)> auswahl;
        int16_t katalogart;
    };
    static std::vector<Katalogmodul> module()
    {
        return {{"Prüfer", Pruefer::Satz_einfuegen, Pruefer::Suchen_Pruefer, [](QWidget* w) { return Pruefer::Auswahl_Pruefer(w, 0); },
                 Pruefer::Katalogart},
                {"Mängel", Maengel::Satz_einfuegen, Maengel::Suchen_Maengel, [](QWidget* w) { return Maengel::Auswahl_Maengel(w, 7); },
                 Maengel::Katalogart},
                {"Überwachung", Ueberwachung::Satz_einfuegen, Ueberwachung::Suchen_Ueberwachung,
                 [](QWidget* w) { return Ueberwachung::Auswahl_Ueberwachung(w, 0); }, Ueberwachung::Katalogart}};
    }
};

TEST_F(MaengelUeberwachung, JedesModulArbeitetAufSeinerTabelle)
{
    // Checked before any other job can write to the log; the order is that of the calls in SetUp.
    EXPECT_EQ(protokoll(), QStringList({"+ Tabelle Prüfer erstellt", "+ Tabelle Mängel erstellt", "+ Tabelle Überwachung erstellt"}));
    for (const Katalogmodul& m : module()) {
        SCOPED_TRACE(m.tabelle);
        const QString tabelle = QString::fromUtf8(m.tabelle);
        EXPECT_EQ(eintragen(m.einfuegen, tabelle + QStringLiteral(" Eins")), 1);
        EXPECT_EQ(eintragen(m.einfuegen, QStringLiteral("Übrig")), 2);
        EXPECT_EQ(inhalt(tabelle), QStringList({"1|" + tabelle + " Eins", "2|Übrig"}));
        Katalog::Satz_Katalog s;
        // The lowered name also tests the umlaut: "überwachung e%" has to find "Überwachung Eins".
        s.Text = tabelle.toLower() + QStringLiteral(" e%");
        ASSERT_TRUE(m.suchen(s));
        EXPECT_EQ(s.Nr, 1);
        EXPECT_EQ(s.Text.getrimmt(), tabelle + QStringLiteral(" Eins"));
        // In the monitoring table both rows begin with "Üb"; only the third letter, r against e,
        // makes this pattern meet row 2 alone.
        s.Text = QStringLiteral("üBR%");
        ASSERT_TRUE(m.suchen(s));
        EXPECT_EQ(s.Nr, 2);
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(MaengelUeberwachung, EditorAendertUndLoeschtNurPruefer)
{
    QWidget* aufrufer = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("TextPrüf(7)")});
    for (const Katalogmodul& m : module()) {
        SCOPED_TRACE(m.tabelle);
        const QString tabelle = QString::fromUtf8(m.tabelle);
        eintragen(m.einfuegen, QStringLiteral("Alt"));
        eintragen(m.einfuegen, QStringLiteral("Zweit"));
        meldungen.clear();
        int16_t art = 0;
        Im_Fenster lauf([&](Fenster4* f) {
            art = Module1::Auswahl_Katalogart;
            // The list is sorted by text, so row 1 is "Alt" and row 2 "Zweit". "Neu" still sorts
            // before "Zweit", so the row clicked next is the same one even if the list is sorted
            // again.
            Fenster4_Hilfen::zelle_tippen(f, 1, 1, QStringLiteral("Neu"));
            QTest::mouseClick(f->Command10(), Qt::LeftButton);
            Fenster4_Hilfen::zelle_klicken(f, 2, 1);
            QTest::mouseClick(f->Command8(), Qt::LeftButton);
            QTest::mouseClick(f->Command4(), Qt::LeftButton);
            // The new row is the last one, and its position depends on whether the deletion went
            // through, so the grid is asked for it.
            Fenster4_Hilfen::zelle_tippen(f, f->Grid1()->zeilen(), 1, QStringLiteral("Dritt"));
            QTest::mouseClick(f->Command1(), Qt::LeftButton);
        });
        EXPECT_EQ(m.auswahl(aufrufer), QStringLiteral("Dritt"));
        EXPECT_EQ(art, m.katalogart);
        const bool voll = m.katalogart == Pruefer::Katalogart;
        // A new row takes the highest number plus 1. With "Zweit" deleted the highest is 1 and
        // "Dritt" gets 2; where the deletion was refused it gets 3.
        EXPECT_EQ(inhalt(tabelle), voll ? QStringList({"1|Neu", "2|Dritt"}) : QStringList({"1|Alt", "2|Zweit", "3|Dritt"}));
        QStringList texte;
        for (const Meldung& x : meldungen) texte << x.text;
        // The outcomes of change and delete are the second and fourth messages. value() gives an
        // empty string when fewer arrived, so the comparison fails instead of reading past the
        // end.
        EXPECT_EQ(texte.value(1), voll ? QStringLiteral("Datensatz Nr.1 wurde geändert") : QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
        EXPECT_EQ(texte.value(3), voll ? QStringLiteral("Datensatz Nr.2 wurde gelöscht") : QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
    }
    // A refused change or deletion is reported to the user but does not count as an error.
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(MaengelUeberwachung, NurLesenderNutzerSchreibtNichtsUndJedeListeUrteiltUeberIhrenLeser)
{
    QWidget* aufrufer = fenster_mit(QStringLiteral("Statistik"), {QStringLiteral("TextPrüf(7)")});
    for (const Katalogmodul& m : module()) {
        SCOPED_TRACE(m.tabelle);
        const QString tabelle = QString::fromUtf8(m.tabelle);
        eintragen(m.einfuegen, QStringLiteral("Alt"));

        // Change, delete and new rows of a read-only user write nothing, and the user is told why.
        Module1::Nur_Lesen = 1;
        meldungen.clear();
        {
            Im_Fenster lauf([&](Fenster4* f) {
                Fenster4_Hilfen::zelle_tippen(f, 1, 1, QStringLiteral("Neu"));
                QTest::mouseClick(f->Command10(), Qt::LeftButton);
                Fenster4_Hilfen::zelle_klicken(f, 1, 1);
                QTest::mouseClick(f->Command8(), Qt::LeftButton);
                QTest::mouseClick(f->Command4(), Qt::LeftButton);
                Fenster4_Hilfen::zelle_tippen(f, f->Grid1()->zeilen(), 1, QStringLiteral("Geheim"));
                QTest::mouseClick(f->Command1(), Qt::LeftButton);
            });
            m.auswahl(aufrufer);
            EXPECT_TRUE(lauf.gezeigt);
        }
        EXPECT_EQ(inhalt(tabelle), QStringList({"1|Alt"}));
        int verweigert = 0;
        for (const Meldung& x : meldungen)
            if (x.text == QLatin1String("Sie haben nur lesenden Zugriff !") && x.titel == QLatin1String("kein Schreibzugriff")) ++verweigert;
        // One refusal for each of the three attempts; a single message for all of them would not
        // be enough.
        EXPECT_EQ(verweigert, 3);
        Module1::Nur_Lesen = 0;

        // An earlier, unrelated failure does not keep the list shut.
        Module1::Fehler_Zaehler = 3;
        {
            // The steps are empty because only whether the window appeared matters here.
            Im_Fenster lauf([](Fenster4*) {});
            m.auswahl(aufrufer);
            EXPECT_TRUE(lauf.gezeigt);
        }
        // Its own failed read does, and is reported.
        Module1::Fehler_Zaehler = 0;
        sql(QStringLiteral("DROP TABLE ") + tabelle);
        {
            Im_Fenster lauf([](Fenster4*) {});
            EXPECT_EQ(m.auswahl(aufrufer), QString());
            // Lets events still waiting run first, so that a window opening late would be noticed
            // by the next check.
            QApplication::processEvents();
            EXPECT_FALSE(lauf.gezeigt);
        }
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        // The kind must be cleared on the failing path too, not just after a completed selection.
        EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
        Module1::Fehler_Zaehler = 0;
    }
}

} // namespace
