// The separator and separator-media record jobs: reading, numbering, changing, deleting, the
// type-ahead look-ups and the manufacturer's-number list.
#include "database/Schluessel.h"
#include "operators/Betriebsdaten.h"
#include "separators_jgs/Abscheider_Hilfen.h"

using namespace Datenbank;
using Abscheider::Satz_Abscheider;
using AbscheiderMedien::Satz_Medien;

namespace {

// The case number in its stored form, eight digits with leading zeros; several tests pass the
// short "5512" instead and expect this form back.
const QString AZ = QStringLiteral("00005512");

class Abscheiderjobs : public AbscheiderTest {};

TEST_F(Abscheiderjobs, EinfuegenUndLesenMitLeerenDatenNullUndHochkomma)
{
    anlage(AZ, 1, 1, [](Satz_Abscheider& s) {
        // The apostrophe would end a text literal if the value were pasted into the statement as
        // it stands. The query and the record read below both expect the whole text back, letter
        // for letter.
        s.Bezeichnung = QStringLiteral("O'Brien'); DROP TABLE Abscheider; --");
        s.Pruefpflichtig = 2;
        s.EignungDat = QStringLiteral("15.03.2005");
        // 300 characters are more than the column keeps: the query below expects a length of 254.
        s.Sonstiges = QString(300, QLatin1Char('x'));
        s.Bemerkung = QStringLiteral("zwei\r\nZeilen");
    });
    // Every date the module wrote is the stored empty date; the text went in as typed.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung, Prüfpflichtig, StillegungDat, EignungDat, AnhörungDat, length(Sonstiges) FROM Abscheider")),
              QStringList({QStringLiteral("O'Brien'); DROP TABLE Abscheider; --|2|1900-01-01|2005-03-15|1900-01-01|254")}));
    // Plain SQL puts NULL into columns of the stored row, so that the read below has to cope with
    // it: Hersteller comes back as 50 blanks, Bemerkung as an empty string.
    Datenbank::SQL_Text = QStringLiteral("UPDATE Abscheider SET Hersteller = NULL, NS = NULL, Bemerkung = NULL");
    ASSERT_TRUE(Datenbank::SQL_ausfuehren());

    Satz_Abscheider s = schluessel<Satz_Abscheider>("S", AZ, 1, 1);
    ASSERT_TRUE(Abscheider::Satz_suchen(s));
    // Satz_suchen returns true whether or not it finds a row. Only Daten_Ende tells the two apart:
    // 0 here, -1 for the missing number further down.
    EXPECT_EQ(Daten_Ende, 0);
    EXPECT_EQ(s.Bezeichnung.getrimmt(), QStringLiteral("O'Brien'); DROP TABLE Abscheider; --"));
    // The stored empty date 1900-01-01 reaches the record as ten blanks, not as a date.
    EXPECT_EQ(s.StillegungDat.text(), QString(10, QLatin1Char(' ')));
    EXPECT_EQ(s.EignungDat.text(), QStringLiteral("15.03.2005"));
    EXPECT_EQ(s.Hersteller.text(), QString(50, QLatin1Char(' ')));
    EXPECT_EQ(s.Bemerkung, QString());
    EXPECT_EQ(s.Anlageart.text(), QStringLiteral("S"));

    // No such separator: a cleared record.
    s.MediumNr = 2;
    // s still holds the separator read before, so an empty AZ afterwards shows that a miss wipes
    // the old contents, key included.
    ASSERT_TRUE(Abscheider::Satz_suchen(s));
    EXPECT_EQ(Daten_Ende, -1);
    EXPECT_TRUE(s.AZ.leer());
}

TEST_F(Abscheiderjobs, NaechsteNummerNormalisiertDasAktenzeichen)
{
    // The gap after 2 is deliberate: the next number is the highest plus one, so 6 is expected and
    // not the free 3.
    for (int16_t n : {1, 2, 5}) anlage(AZ, 1, n);
    anlage(AZ, 2, 1);
    // The short case number must still meet the rows stored under 00005512; otherwise numbering
    // would start again at 1. The record returns with the long form, while Schluessel::Vorgang_AZ
    // keeps the short one.
    Satz_Abscheider s = schluessel<Satz_Abscheider>("S", QStringLiteral("5512"), 1, 0);
    ASSERT_TRUE(Abscheider::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 6);
    EXPECT_EQ(s.AZ.getrimmt(), AZ);
    EXPECT_EQ(Schluessel::Vorgang_AZ, QStringLiteral("5512"));
    // Nothing is stored under Nr 3, so its numbering starts at 1.
    s = schluessel<Satz_Abscheider>("S", AZ, 3, 0);
    ASSERT_TRUE(Abscheider::Naechste_Nr(s));
    EXPECT_EQ(s.MediumNr, 1);
    // Rows 1|6 and 3|1 were never stored by this test itself: Naechste_Nr inserts a row for the
    // number it hands out. The filter leaves out the other rows set up above.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Nr, MediumNr, Anlageart, WiedervorlageDat FROM Abscheider WHERE MediumNr IN (1, 6) AND Nr <> 2 ORDER BY Nr, MediumNr")),
              QStringList({QStringLiteral("1|1|S|1900-01-01"), QStringLiteral("1|6|S|1900-01-01"), QStringLiteral("3|1|S|1900-01-01")}));
}

TEST_F(Abscheiderjobs, AendernLoeschenUndVerweigerteNummern)
{
    anlage(AZ, 1, 1);
    anlage(AZ, 1, 2);
    Satz_Abscheider s = schluessel<Satz_Abscheider>("S", AZ, 1, 2);
    s.Bezeichnung = QStringLiteral("Neu");
    // Expected back as O´Neil: the outer blanks are gone and the apostrophe has become an acute
    // accent, unlike the Bezeichnung inserted in the first test, which keeps its apostrophe.
    s.Bemerkung = QStringLiteral(" O'Neil ");
    s.Ueberwachung = QStringLiteral("TÜV");
    EXPECT_EQ(Abscheider::Satz_aendern(s), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Bezeichnung, Bemerkung, Überwachung FROM Abscheider WHERE MediumNr = 2")),
              QStringList({QStringLiteral("Neu|O´Neil|TÜV")}));
    // The follow-up change leaves the monitoring alone.
    folgefelder_schreiben(Abscheider::WVL_aendern, Abscheider::WVL_lesen, s, QStringLiteral("TÜV"));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT WiedervorlageDat, Überwachung FROM Abscheider WHERE MediumNr = 2")),
              QStringList({QStringLiteral("2025-07-01|TÜV")}));

    // A change that meets no row is a failure, not a save.
    s.MediumNr = 9;
    EXPECT_EQ(Abscheider::Satz_aendern(s), 0);
    // Exactly 1 also means that the successful changes before it counted no error.
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);

    // Number 0 never widens to the whole case.
    loeschen_verweigert(Abscheider::Satz_loeschen, s, QStringLiteral("Abscheider"));
    s.MediumNr = 1;
    EXPECT_EQ(Abscheider::Satz_loeschen(s), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr FROM Abscheider")), QStringList({QStringLiteral("2")}));
    // s still carries number 1, whose row is already gone; the 1 expected here matches the one
    // separator left, number 2, because this deletion goes by the case and not by the separator's
    // number.
    EXPECT_EQ(Abscheider::Vorgang_loeschen(s), 1);
}

TEST_F(Abscheiderjobs, MediennummernUndLoeschen)
{
    anlage(AZ, 1, 1);
    Satz_Medien m;
    // Starts from a fresh record on each call, so that no number from the call before can carry
    // over. Naechste_Nr also stores the medium, which is why repeated calls count up and the
    // deletions below find rows.
    const auto neu = [&]() {
        m = Satz_Medien();
        m.AZ = QStringLiteral("5512");
        m.Nr = 1;
        m.MediumNr = 1;
        EXPECT_TRUE(AbscheiderMedien::Naechste_Nr(m));
        return m.MedienNr;
    };
    EXPECT_EQ(neu(), 1);
    EXPECT_EQ(neu(), 2);
    EXPECT_EQ(neu(), 3);
    EXPECT_EQ(m.AZ.getrimmt(), AZ);
    const auto loeschen = [&](int16_t nr) {
        Satz_Medien d;
        d.AZ = AZ;
        d.Nr = 1;
        d.MediumNr = 1;
        d.MedienNr = nr;
        return AbscheiderMedien::Satz_loeschen(d);
    };
    // Deleting the highest medium frees its number, so 3 is given out again. Deleting 2 from the
    // middle leaves a gap that is not filled: the next number is 4, and media 1, 3 and 4 remain.
    EXPECT_EQ(loeschen(3), 1);
    EXPECT_EQ(neu(), 3);
    EXPECT_EQ(loeschen(2), 1);
    EXPECT_EQ(neu(), 4);
    // Medium 0 is refused; a second separator's media stay when the first one's go.
    EXPECT_EQ(loeschen(0), -1);
    medium(AZ, 1, 2, 1, QStringLiteral("Benzin"));
    Satz_Medien d;
    d.AZ = AZ;
    d.Nr = 1;
    d.MediumNr = 1;
    // The count covers media 1, 3 and 4 of the first separator; the Benzin row belongs to
    // separator 2 and has to survive.
    EXPECT_EQ(AbscheiderMedien::Medien_loeschen(d), 3);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MediumNr, MedienNr, MedienInhalt FROM AbscheiderMedien")), QStringList({QStringLiteral("2|1|Benzin")}));

    // Content and class change; a medium that is not stored is reported.
    d.MediumNr = 2;
    d.MedienNr = 1;
    d.MedienInhalt = QStringLiteral("Öl");
    d.WGK = QStringLiteral("3");
    // Set back to zero so that the count checked below comes from the two changes alone, whatever
    // the refused deletion did to it.
    Module1::Fehler_Zaehler = 0;
    EXPECT_EQ(AbscheiderMedien::Satz_aendern(d), 1);
    d.MedienNr = 7;
    EXPECT_EQ(AbscheiderMedien::Satz_aendern(d), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MedienInhalt, WGK FROM AbscheiderMedien")), QStringList({QStringLiteral("Öl|3")}));
}

TEST_F(Abscheiderjobs, TypeAheadNimmtGetippteJokerWoertlichUndLeertNurDasFeld)
{
    anlage(AZ, 1, 1, [](Satz_Abscheider& s) { s.Bezeichnung = QStringLiteral("50%-Abscheider"); s.HerstellerNr = QStringLiteral("A_1"); });
    anlage(AZ, 1, 2, [](Satz_Abscheider& s) { s.Bezeichnung = QStringLiteral("500er"); s.HerstellerNr = QStringLiteral("AB1"); });
    // Stored with an acute accent: the look-ups below must find it from a typed apostrophe too,
    // and from the lower-case "mül".
    anlage(AZ, 1, 3, [](Satz_Abscheider& s) { s.Bezeichnung = QStringLiteral("Müller´s"); });
    // A decoy for the input "50%%", where the first percent sign is typed text and the last one
    // leaves the end open. Were both taken as wildcards, this row and "500er" would match as well
    // as "50%-Abscheider".
    anlage(AZ, 1, 4, [](Satz_Abscheider& s) { s.Bezeichnung = QStringLiteral("50 Liter"); });

    // A miss loses the field alone; the key stays whatever was found.
    vorausfuellen(AZ, Abscheider::Suchen_Bezeichnung, &Satz_Abscheider::Bezeichnung,
                  {{"50%%", "50%-Abscheider"}, {"500%", "500er"}, {"mül%", "Müller´s"}, {"Müller's%", "Müller´s"}}, false);
    // With "a_%" the underscore has to match itself, which rules out AB1. An exclamation mark is
    // likewise just a character, and no stored number begins with "A!".
    vorausfuellen(AZ, Abscheider::Suchen_HerstellerNr, &Satz_Abscheider::HerstellerNr, {{"a_%", "A_1"}, {"a!%", ""}, {"x%", ""}}, false);

    medium(AZ, 1, 1, 1, QStringLiteral("Benzin_1"), QStringLiteral("2"));
    medium(AZ, 1, 1, 2, QStringLiteral("BenzinX1"));
    Satz_Medien m;
    // Only Benzin_1 fits when the underscore is taken literally; as a wildcard it would let
    // BenzinX1 in too.
    m.MedienInhalt = QStringLiteral("benzin_%");
    ASSERT_TRUE(AbscheiderMedien::Suchen_MedienInhalt(m));
    EXPECT_EQ(m.MedienInhalt.getrimmt(), QStringLiteral("Benzin_1"));
    m.WGK = QStringLiteral("9%");
    // A marker value: the failed look-up by WGK must leave it alone, along with the MedienInhalt
    // found just before.
    m.Nr = 4;
    ASSERT_TRUE(AbscheiderMedien::Suchen_WGK(m));
    EXPECT_EQ(Daten_Ende, -1);
    EXPECT_EQ(m.Nr, 4);
    EXPECT_EQ(m.MedienInhalt.getrimmt(), QStringLiteral("Benzin_1"));
}

TEST_F(Abscheiderjobs, HerstellernummernJeVorgangMitAktenzeichen)
{
    // Operator rows exist for Nr 1 and 2 only, which is what keeps the separator under Nr 3 out of
    // the list.
    for (int32_t nr : {1, 2}) {
        Betriebsdaten::Satz_Betriebsdaten b;
        Betriebsdaten::Satz_leeren(b);
        b.AZ = AZ;
        b.NR = nr;
        b.Name = QStringLiteral("Betreiber");
        ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(b));
    }
    // The same manufacturer's number is stored twice under Nr 1 and once under Nr 2. The list
    // gives it once for each case, so three rows become two entries.
    anlage(AZ, 1, 1, [](auto& s) { s.HerstellerNr = QStringLiteral("H-7"); });
    anlage(AZ, 1, 2, [](auto& s) { s.HerstellerNr = QStringLiteral("H-7"); });
    anlage(AZ, 2, 1, [](auto& s) { s.HerstellerNr = QStringLiteral("H-7"); });
    // A number of nothing but blanks counts as none and is not listed.
    anlage(AZ, 2, 2, [](auto& s) { s.HerstellerNr = QStringLiteral("  "); });
    // A separator of a case without operator row is not listed.
    anlage(AZ, 3, 1, [](auto& s) { s.HerstellerNr = QStringLiteral("H-9"); });
    Satz_Abscheider s;
    QStringList l = bis_zum_ende(Abscheider::Liste_HerstellerNr, s, [](const auto& r) {
        return r.HerstellerNr.getrimmt() + QLatin1Char('|') + r.AZ.getrimmt() + QLatin1Char('|') + QString::number(r.Nr);
    });
    // Sorted here because the test fixes which entries appear, not the order in which the list
    // delivers them.
    l.sort();
    EXPECT_EQ(l, QStringList({QStringLiteral("H-7|00005512|1"), QStringLiteral("H-7|00005512|2")}));
}

} // namespace
