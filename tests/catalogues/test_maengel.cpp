// The defect-class catalogue: its four default classes in place of a conversion, its text
// file, and the list that fills the calling window's criteria field.
#include "catalogues/Kataloge_Hilfen.h"

namespace {

// Runs the defect-class module against the tables that the base fixture creates anew for each
// test. One test refills the table with the default classes and reads it back through alles(), one
// sends the four rows out to the text file and in again, and one picks a row in the selection
// window and checks the caller's fields. Table rows are compared in number order, while the file
// and the list are expected in text order.
class MaengelTest : public KatalogTest {
protected:
    static QStringList alles() { return inhalt(QStringLiteral("Mängel")); }
};

TEST_F(MaengelTest, StandardklassenErsetzenJedeZeile)
{
    EXPECT_TRUE(alles().isEmpty());
    eintragen(Maengel::Satz_einfuegen, QStringLiteral("selbst angelegt"));
    // The run must add exactly one to this counter, so it starts from a known value.
    Datenbank::Tabellen_Zaehler = 0;
    Maengel::Standardsaetze_erstellen();
    const QStringList standard = {"1|keine Mängel", "2|geringe Mängel", "3|erhebliche Mängel", "4|gefährliche Mängel"};
    EXPECT_EQ(alles(), standard);
    EXPECT_EQ(protokoll().last(), QStringLiteral("+ Tabelle Mängel konvertiert"));
    EXPECT_EQ(Datenbank::Tabellen_Zaehler, 1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A class added afterwards gets 5; the next run takes it away again.
    EXPECT_EQ(eintragen(Maengel::Satz_einfuegen, QStringLiteral("neue Klasse")), 5);
    Maengel::Standardsaetze_erstellen();
    EXPECT_EQ(alles(), standard);

    // A table that cannot be emptied: its message, no success line.
    sql(QStringLiteral("DROP TABLE Mängel"));
    Maengel::Standardsaetze_erstellen();
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Datensätze der Tabelle Mängel konnten nicht gelöscht werden !"));
    EXPECT_NE(protokoll().last(), QStringLiteral("+ Tabelle Mängel konvertiert"));
}

TEST_F(MaengelTest, TextdateiDerStandardklassenNachText)
{
    Maengel::Standardsaetze_erstellen();
    Maengel::Tabelle_exportieren();
    // The text is passed as ANSI, one byte per umlaut, so size() equals the character count:
    // "keine M\xE4ngel" has 12 and gets 88 blanks to reach 100. UTF-8 bytes here would give too
    // few blanks.
    const auto zeile = [](const char* nr, const QByteArray& text) {
        return QByteArray(nr) + ';' + text + QByteArray(100 - text.size(), ' ') + "\r\n";
    };
    EXPECT_EQ(bytes(QStringLiteral("Mängel.txt")), zeile("3", "erhebliche M\xE4ngel") + zeile("4", "gef\xE4hrliche M\xE4ngel")
                                                       + zeile("2", "geringe M\xE4ngel") + zeile("1", "keine M\xE4ngel"));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Mängel exportiert (4 Sätze geschrieben)"));

    sql(QStringLiteral("DELETE FROM Mängel"));
    Maengel::Tabelle_importieren();
    // The file carries the numbers, so the rows regain 1 to 4 although they are read in the order
    // 3, 4, 2, 1.
    EXPECT_EQ(alles(), QStringList({"1|keine Mängel", "2|geringe Mängel", "3|erhebliche Mängel", "4|gefährliche Mängel"}));
    EXPECT_EQ(protokoll().last(), QStringLiteral("Tabelle Mängel importiert (4 Sätze geschrieben)"));
}

TEST_F(MaengelTest, AuswahlFuelltDasKriteriumDesAufrufers)
{
    Maengel::Standardsaetze_erstellen();
    QWidget* aufrufer = fenster_mit(QStringLiteral("Statistik"),
                                    {QStringLiteral("TextPrüf(7)"), QStringLiteral("TextPrüf(10)"), QStringLiteral("TextPrüf(11)")});
    for (const int16_t index : {7, 10, 11}) {
        SCOPED_TRACE(index);
        // Without this, the text from the round before would still stand in its field and fail the
        // check for empty neighbours.
        for (QLineEdit* e : aufrufer->findChildren<QLineEdit*>()) e->clear();
        int16_t art = 0;
        QStringList zeilen;
        // Must exist before the selection is called, since that call returns only when the window
        // is finished. The kind is copied inside because it is back at 0 afterwards.
        Im_Fenster lauf([&](Fenster4* f) {
            art = Module1::Auswahl_Katalogart;
            zeilen = liste(f, {1});
            zeile_nehmen(f, 1, QStringLiteral("geringe Mängel"));
        });
        EXPECT_EQ(Maengel::Auswahl_Maengel(aufrufer, index), QStringLiteral("geringe Mängel"));
        EXPECT_EQ(lauf.titel, QStringLiteral("Mängel"));
        EXPECT_EQ(art, Maengel::Katalogart);
        EXPECT_EQ(zeilen, QStringList({"erhebliche Mängel", "gefährliche Mängel", "geringe Mängel", "keine Mängel"}));
        // With index 10, for instance, TextPrüf(7) and TextPrüf(11) must stay empty.
        for (const int16_t i : {7, 10, 11})
            EXPECT_EQ(feld(aufrufer, QStringLiteral("TextPrüf(%1)").arg(i)), i == index ? QStringLiteral("geringe Mängel") : QString());
        EXPECT_TRUE(hat_fokus(aufrufer, QStringLiteral("TextPrüf(%1)").arg(index)));
        EXPECT_EQ(Module1::Auswahl_Katalogart, 0);
    }
}

} // namespace
