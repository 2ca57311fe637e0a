// The inspector list in the selection window: its targets, its editor, and when it opens.
#include "catalogues/Kataloge_Hilfen.h"
#include "support/Tastatur.h"

namespace {

class PrueferAuswahl : public KatalogTest {
protected:
    void SetUp() override
    {
        KatalogTest::SetUp();
        if (HasFatalFailure()) return;
        eintragen(Pruefer::Satz_einfuegen, QStringLiteral("Zeller"), 1);
        eintragen(Pruefer::Satz_einfuegen, QStringLiteral("Müller"), 2);
        vorgang = vorgaenge({QStringLiteral("Text3(4)"), QStringLiteral("Text4(4)"), QStringLiteral("Text5(5)"), QStringLiteral("Text6(4)"),
                             QStringLiteral("Text7(5)"), QStringLiteral("Text8(5)")});
        eigenes = fenster_mit(QStringLiteral("frmPruefung"), {QStringLiteral("TextPrüf(2)"), QStringLiteral("TextPrüf(9)")});
    }

    // Every field of both windows as "name=text", for checking that only one was written.
    QStringList alle_felder() const
    {
        QStringList l;
        for (QWidget* w : {vorgang, eigenes})
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) l << e->objectName() + QLatin1Char('=') + e->text();
        l.sort();
        return l;
    }
    void felder_leeren()
    {
        for (QWidget* w : {vorgang, eigenes})
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) e->clear();
    }

    QWidget* vorgang = nullptr;
    QWidget* eigenes = nullptr;
};

TEST_F(PrueferAuswahl, GewaehlterNameLandetImFeldDesZiels)
{
    struct Fall {
        int16_t ziel;
        QWidget* fenster;
        const char* feld;   // nullptr: no field is written
    };
    const Fall faelle[] = {
        {1, vorgang, "Text3(4)"},  {4, vorgang, "Text4(4)"},     {7, vorgang, "Text5(5)"},     {9, vorgang, "Text6(4)"},
        {11, vorgang, "Text7(5)"}, {16, vorgang, "Text8(5)"},    {14, eigenes, "TextPrüf(2)"}, {15, eigenes, "TextPrüf(9)"},
        {2, nullptr, nullptr},     {0, nullptr, nullptr},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ziel);
        felder_leeren();
        QStringList erwartet = alle_felder();
        if (f.feld) erwartet.replace(erwartet.indexOf(QString::fromUtf8(f.feld) + QLatin1Char('=')), QString::fromUtf8(f.feld) + QStringLiteral("=Müller"));
        int16_t art_im_fenster = 0;
        Im_Fenster lauf([&](Fenster4* w) {
            art_im_fenster = Module1::Auswahl_Katalogart;
            zeile_nehmen(w, 1, QStringLiteral("Müller"));
        });
        EXPECT_EQ(Pruefer::Auswahl_Pruefer(eigenes, f.ziel), QStringLiteral("Müller"));
        EXPECT_EQ(alle_felder(), erwartet);
        if (f.feld) EXPECT_TRUE(hat_fokus(f.fenster, QString::fromUtf8(f.feld)));
        EXPECT_EQ(art_im_fenster, Pruefer::Katalogart);
        EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
        EXPECT_EQ(Fenster4::geladen(), nullptr);
    }
}

TEST_F(PrueferAuswahl, ListeNachNamenUndEditorSchreibtInDieTabelle)
{
    eintragen(Pruefer::Satz_einfuegen, QString(), 3);
    QStringList zeilen;
    QString kopf;
    bool editor = false;
    Im_Fenster lauf([&](Fenster4* f) {
        zeilen = liste(f, {0, 1});
        kopf = f->Grid1()->text(0, 1);
        editor = f->Command4()->isVisible() && f->Command8()->isVisible() && f->Command10()->isVisible();
        // Change the first name, delete the second, add one with an apostrophe; Ok saves and takes it.
        Fenster4_Hilfen::zelle_tippen(f, 3, 1, QStringLiteral("Zeller-Nord"));
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_klicken(f, 2, 1);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        Fenster4_Hilfen::zelle_tippen(f, 3, 1, QStringLiteral("O'Hara"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    // The pick is the row's text as the cell shows it; the table holds the cleaned text.
    EXPECT_EQ(Pruefer::Auswahl_Pruefer(vorgang, 1), QStringLiteral("O'Hara"));
    EXPECT_EQ(lauf.titel, QStringLiteral("Sachverständige"));
    EXPECT_EQ(kopf, QStringLiteral("Sachverständige"));
    EXPECT_TRUE(editor);
    EXPECT_EQ(zeilen, QStringList({"3|", "2|Müller", "1|Zeller"}));
    EXPECT_EQ(inhalt(QStringLiteral("Prüfer")), QStringList({"1|Zeller-Nord", "3|", "4|O´Hara"}));
    EXPECT_EQ(feld(vorgang, QStringLiteral("Text3(4)")), QStringLiteral("O'Hara"));
    QStringList texte;
    for (const Meldung& m : meldungen) texte << m.text;
    EXPECT_EQ(texte, QStringList({"Soll der Datensatz Nr.1 geändert werden ?", "Datensatz Nr.1 wurde geändert",
                                  "Soll der Datensatz Nr.2 gelöscht werden ?", "Datensatz Nr.2 wurde gelöscht",
                                  "Sollen die neu eingefügten Datensätze gespeichert werden ?", "1 von 1 Datensatz gespeichert"}));
}

// The inspector typed over where the clerk types and confirmed with Enter, which moves the cursor
// to the next row: "&Ändern" stores and names the row edited, not the one the cursor stands on.
TEST_F(PrueferAuswahl, AendernSpeichertDieMitEnterBestaetigteZeile)
{
    eintragen(Pruefer::Satz_einfuegen, QString(), 3);
    Im_Fenster lauf([&](Fenster4* f) {
        f->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f));
        ASSERT_EQ(liste(f, {0, 1}), QStringList({"3|", "2|Müller", "1|Zeller"}));
        Fenster4_Hilfen::zelle_klicken(f, 2, 1);
        for (QChar c : QStringLiteral("Mueller-West")) ASSERT_TRUE(Tastatur::Tippen(QString(c)));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
        EXPECT_EQ(f->Grid1()->aktive_zeile(), 3);
        QTest::mouseClick(f->Command10(), Qt::LeftButton);
    });
    Pruefer::Auswahl_Pruefer(vorgang, 1);
    ASSERT_TRUE(lauf.gezeigt);
    QStringList texte;
    for (const Meldung& m : meldungen) texte << m.text;
    EXPECT_EQ(texte, QStringList({"Soll der Datensatz Nr.2 geändert werden ?", "Datensatz Nr.2 wurde geändert"}));
    EXPECT_EQ(inhalt(QStringLiteral("Prüfer")), QStringList({"1|Zeller", "2|Mueller-West", "3|"}));
}

TEST_F(PrueferAuswahl, AbbruchLeererNameUndWannDieListeOeffnet)
{
    eintragen(Pruefer::Satz_einfuegen, QString(), 3);
    for (const bool abbrechen : {true, false}) {
        SCOPED_TRACE(abbrechen);
        feld_setzen(vorgang, QStringLiteral("Text3(4)"), QStringLiteral("getippt"));
        Im_Fenster lauf([&](Fenster4* f) {
            if (abbrechen) QTest::mouseClick(f->Command2(), Qt::LeftButton);
            else Fenster4_Hilfen::zelle_klicken(f, 1, 1, true);   // the blank name
        });
        EXPECT_EQ(Pruefer::Auswahl_Pruefer(vorgang, 1), QString());
        EXPECT_TRUE(lauf.gezeigt);
        EXPECT_EQ(feld(vorgang, QStringLiteral("Text3(4)")), QStringLiteral("getippt"));
    }

    // An earlier failure does not keep the list shut; an empty catalogue still opens, so that
    // rows can be added.
    Module1::Fehler_Zaehler = 3;
    sql(QStringLiteral("DELETE FROM Prüfer"));
    Im_Fenster leer([](Fenster4*) {});
    EXPECT_EQ(Pruefer::Auswahl_Pruefer(vorgang, 1), QString());
    EXPECT_TRUE(leer.gezeigt);

    // Its own failed read keeps it shut and is reported.
    Module1::Fehler_Zaehler = 0;
    sql(QStringLiteral("DROP TABLE Prüfer"));
    Im_Fenster fehler([](Fenster4*) {});
    EXPECT_EQ(Pruefer::Auswahl_Pruefer(vorgang, 1), QString());
    QApplication::processEvents();
    EXPECT_FALSE(fehler.gezeigt);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().titel, QStringLiteral("Error"));
    EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
}

} // namespace
