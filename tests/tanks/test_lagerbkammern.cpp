// The chamber table: numbering, record jobs, volumes, the three forms of delete.
#include "case_window/Vorgaenge.h"
#include "tanks/Lager_Hilfen.h"

using namespace Datenbank;
using LagerBKammern::Satz_LagerBKammern;

namespace {

// The fixture adds a builder for records that carry just the four key values: AZ, Nr, tank number
// and chamber number. Anlageart stays unset, so a test can see whether the table code fills it in.
// Zero as tank or chamber number stands for "not given", which matters most for the deletes.
class Tankkammer : public LagerTest {
protected:
    static Satz_LagerBKammern schluessel(const QString& az, int32_t nr, int16_t medium, int16_t medien)
    {
        Satz_LagerBKammern s;
        s.AZ = az;
        s.Nr = nr;
        s.MediumNr = medium;
        s.MedienNr = medien;
        return s;
    }
};

TEST_F(Tankkammer, TabelleMitSchluesselindexUndPflichtspalten)
{
    // Name, type and the NOT NULL flag are joined into one text per column, so a changed order,
    // type or flag shows in a single comparison. The two volumes differ in type: Rauminhalt is a
    // FLOAT, NennVolumen a CHAR(10), which is why later tests check both.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name || ':' || type || ':' || \"notnull\" FROM pragma_table_info('LagerBKammern')")),
              QStringList({QStringLiteral("AZ:CHAR(25):1"), QStringLiteral("Nr:INT:1"), QStringLiteral("Anlageart:CHAR(1):0"),
                           QStringLiteral("MediumNr:INT:1"), QStringLiteral("MedienNr:INT:1"), QStringLiteral("MedienInhalt:CHAR(50):0"),
                           QStringLiteral("Rauminhalt:FLOAT:0"), QStringLiteral("WGK:CHAR(25):0"), QStringLiteral("Batterie:INT:1"),
                           QStringLiteral("AnzVolumen:CHAR(10):0"), QStringLiteral("Volumen:CHAR(10):0"), QStringLiteral("GesVolumen:CHAR(10):0"),
                           QStringLiteral("NennVolumen:CHAR(10):0"), QStringLiteral("Stufe:CHAR(10):0")}));
    // The chambers are looked up by their tank's key (not unique: earlier files may hold a chamber twice).
    EXPECT_EQ(zeilen(QStringLiteral("SELECT name || ':' || sql FROM sqlite_master WHERE tbl_name = 'LagerBKammern' AND type = 'index'")),
              QStringList({QStringLiteral("LagerBKammernI1:CREATE INDEX LagerBKammernI1 ON LagerBKammern(AZ,NR,MediumNr,MedienNr) ")}));
}

TEST_F(Tankkammer, NaechsteNummerJeTank)
{
    // One numbering case: the AZ as the caller gives it, the tank, the chambers already stored,
    // the number expected next, and the AZ in the form the table holds.
    struct Fall {
        const char* az;
        int16_t medium;
        std::vector<int16_t> vorhanden;
        int16_t erwartet;
        const char* az_gespeichert;
    };
    // The cases run on the same table. The second uses the AZ of the first with another tank; its
    // chambers 1, 2 and 5 give 6, the highest plus one, without filling the gap. The third stores
    // under "01234567" and asks with "1234567"; an unpadded lookup would give 1 instead of 4.
    const Fall faelle[] = {
        {"00000010", 1, {}, 1, "00000010"},
        {"00000010", 2, {1, 2, 5}, 6, "00000010"},
        {"1234567", 1, {1, 3}, 4, "01234567"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.az + std::string(" / ") + std::to_string(f.medium));
        for (int16_t k : f.vorhanden) kammer(QString::fromLatin1(f.az_gespeichert), 4, f.medium, k);
        Satz_LagerBKammern s = schluessel(QString::fromLatin1(f.az), 4, f.medium, 0);
        // A leftover text that must be gone after the call, since Naechste_Nr clears the record
        // before it stores the new chamber.
        s.MedienInhalt = QStringLiteral("wird geleert");
        ASSERT_TRUE(LagerBKammern::Naechste_Nr(s));
        EXPECT_EQ(s.MedienNr, f.erwartet);
        EXPECT_EQ(s.AZ.getrimmt(), QString::fromLatin1(f.az_gespeichert));
        EXPECT_EQ(s.Anlageart.text(), QStringLiteral("L"));
        EXPECT_TRUE(s.MedienInhalt.leer());
        EXPECT_EQ(s.Rauminhalt, QStringLiteral("0"));
        EXPECT_EQ(s.NennVolumen, QStringLiteral("0"));
        // toInt drops the leading zeros, so "00000010" is expected as "10" in the global case
        // number, while the record keeps eight digits.
        EXPECT_EQ(Vorgaenge::Vorgang_AZ, QString::number(QString::fromLatin1(f.az).toInt()));
        EXPECT_EQ(Vorgaenge::Anlage_Nr, f.medium);
        // Exactly one row under the new number: the call has stored the chamber itself. As the
        // index allows duplicates, a second insert by the caller would go unnoticed by the
        // database.
        EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern WHERE AZ = '%1' AND MediumNr = %2 AND MedienNr = %3")
                             .arg(QString::fromLatin1(f.az_gespeichert))
                             .arg(f.medium)
                             .arg(f.erwartet)),
                  QStringList({QStringLiteral("1")}));
    }
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);
}

TEST_F(Tankkammer, VolumenAlsZahlenGespeichertUndWieAngezeigtGelesen)
{
    // The content text is longer than its column and gets cut to 50 characters on writing. LENGTH
    // counts characters and not bytes, so the umlauts count as one each.
    Satz_LagerBKammern s = voll("L", LagerBKammern::Beschreibung(), LagerBKammern::Satz_fuellen,
                                {{"MedienInhalt", "Heizöl EL, sehr lang und länger als fünfzig Zeichen sind erlaubt"},
                                 {"Rauminhalt", "1.500,00"}, {"NennVolumen", "1.500,00"}, {"Stufe", "D"}});
    // A short key replaces the one from the helper; tank and chamber number stay 1, as the search
    // below expects.
    s.AZ = QStringLiteral("00000001");
    s.Nr = 1;
    ASSERT_TRUE(LagerBKammern::Satz_einfuegen(s));
    EXPECT_EQ(zeilen(QStringLiteral("SELECT typeof(Rauminhalt), Rauminhalt, NennVolumen, LENGTH(MedienInhalt) FROM LagerBKammern")),
              QStringList({QStringLiteral("real|1500|1500|50")}));

    Satz_LagerBKammern g = schluessel(QStringLiteral("00000001"), 1, 1, 1);
    ASSERT_TRUE(LagerBKammern::Satz_suchen(g));
    EXPECT_FALSE(Daten_Ende);
    EXPECT_EQ(g.Rauminhalt, QStringLiteral("1500"));
    EXPECT_EQ(g.NennVolumen, QStringLiteral("1500"));
    EXPECT_EQ(g.MedienInhalt.getrimmt(), QStringLiteral("Heizöl EL, sehr lang und länger als fünfzig Zeiche"));
    EXPECT_EQ(g.Stufe.getrimmt(), QStringLiteral("D"));
    EXPECT_EQ(g.Batterie, 1);

    // Twelve and a half, decimals beyond ten characters, a blank nominal volume.
    g.Rauminhalt = QStringLiteral("12,5");
    // A blank nominal volume is stored as 0 and is not refused, unlike a text that is no number.
    g.NennVolumen = QString();
    EXPECT_EQ(LagerBKammern::Satz_aendern(g), 1);
    EXPECT_EQ(zeilen(QStringLiteral("SELECT Rauminhalt, NennVolumen FROM LagerBKammern")), QStringList({QStringLiteral("12.5|0")}));
    // Eleven characters, one more than the ten of the CHAR(10) volume columns; the value must come
    // back whole from the FLOAT column. Both numbers are read back with a decimal comma.
    g.Rauminhalt = QStringLiteral("1234567,891");
    g.NennVolumen = QStringLiteral("0,125");
    EXPECT_EQ(LagerBKammern::Satz_aendern(g), 1);
    ASSERT_TRUE(LagerBKammern::Satz_suchen(g));
    EXPECT_EQ(g.Rauminhalt, QStringLiteral("1234567,891"));
    EXPECT_EQ(g.NennVolumen, QStringLiteral("0,125"));

    // Stored forms of earlier releases read as the page shows them; NULL as the cleared value.
    ausfuehren(QStringLiteral("UPDATE LagerBKammern SET NennVolumen = '2,5', Rauminhalt = NULL"));
    // The record still holds the values of the last search, so this read must replace them, also
    // where the column is NULL.
    ASSERT_TRUE(LagerBKammern::Satz_suchen(g));
    EXPECT_EQ(g.NennVolumen, QStringLiteral("2,5"));
    EXPECT_EQ(g.Rauminhalt, QStringLiteral("0"));
    ausfuehren(QStringLiteral("UPDATE LagerBKammern SET NennVolumen = NULL, MedienInhalt = NULL"));
    ASSERT_TRUE(LagerBKammern::Satz_suchen(g));
    EXPECT_EQ(g.NennVolumen, QStringLiteral("0"));
    EXPECT_TRUE(g.MedienInhalt.leer());
    EXPECT_EQ(Module1::Fehler_Zaehler, 0);

    // A volume that is no number changes nothing and is counted.
    g.Rauminhalt = QStringLiteral("viel");
    g.MedienInhalt = QStringLiteral("Falsch");
    EXPECT_EQ(LagerBKammern::Satz_aendern(g), -1);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("- DBAction 1: ")));
    // The content was set to NULL by the direct UPDATE above and is still NULL. The valid new text
    // was not stored, because the bad volume stops the whole change.
    EXPECT_EQ(zeilen(QStringLiteral("SELECT MedienInhalt FROM LagerBKammern")), QStringList({QStringLiteral("NULL")}));
}

TEST_F(Tankkammer, SuchenAendernUndFehlschlaegeOhneMeldung)
{
    kammer(QStringLiteral("00000001"), 1, 1, 1, QStringLiteral("Diesel"), QStringLiteral("1"));
    Satz_LagerBKammern s = schluessel(QStringLiteral("00000001"), 1, 1, 2);
    // A value outside the key, to show that a miss empties the whole record and not just the key.
    s.WGK = QStringLiteral("3");
    ASSERT_TRUE(LagerBKammern::Satz_suchen(s));
    EXPECT_TRUE(Daten_Ende);
    EXPECT_EQ(LagerBKammern::Felder(s), LagerBKammern::Felder(Satz_LagerBKammern()));

    // A chamber that is not stored is not reported as saved.
    s = schluessel(QStringLiteral("00000001"), 1, 1, 2);
    EXPECT_EQ(LagerBKammern::Satz_aendern(s), 0);
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);

    // The write failure: counted, protocolled (with the statement before and after in debug
    // mode), no message.
    meldungen.clear();
    Module1::Debug_Modus = 1;
    // Chamber 3 is not stored yet, so the key itself gives no reason for a failure.
    Satz_LagerBKammern ohne_nr = schluessel(QStringLiteral("00000001"), 1, 1, 3);
    // The trigger makes the insert fail on purpose. A repeated key would not do it here, since the
    // index on the chambers is not unique.
    ausfuehren(QStringLiteral("CREATE TRIGGER nein BEFORE INSERT ON LagerBKammern BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    EXPECT_FALSE(LagerBKammern::Satz_einfuegen(ohne_nr));
    EXPECT_EQ(Module1::Fehler_Zaehler, 2);
    // The failed insert of a tank shows a message; that of a chamber is silent, so its caller has
    // to look at the return value.
    EXPECT_TRUE(meldungen.empty());
    const QString p = protokoll().join(QLatin1Char('\n'));
    const qsizetype vorher = p.indexOf(QStringLiteral("INSERT INTO LagerBKammern"));
    // The protocol text spells the table with a small "b", unlike the statement. The search is
    // case-sensitive, so both spellings must stay as they are.
    const qsizetype fehler = p.indexOf(QStringLiteral("- 2) Fehler beim schreiben der Tabelle LagerbKammern ! "));
    EXPECT_GE(vorher, 0);
    EXPECT_GT(fehler, vorher);
    // Searching from the failure line onwards finds the second copy of the statement; without the
    // start position indexOf would return the first one again.
    EXPECT_GT(p.indexOf(QStringLiteral("INSERT INTO LagerBKammern"), fehler), fehler);
    EXPECT_TRUE(p.contains(QStringLiteral("gesperrt")));
}

TEST_F(Tankkammer, LoeschenInDreiFormenUndNieAusgeweitet)
{
    const QString a = QStringLiteral("00000001");
    // Two tanks with three chambers each, plus one chamber in case 2, make seven rows. Six are
    // left after the first delete.
    for (int16_t m : {1, 2})
        for (int16_t k : {1, 2, 3}) kammer(a, 1, m, k);
    kammer(a, 2, 1, 1);
    const QString alle = QStringLiteral("SELECT Nr || '/' || MediumNr || '/' || MedienNr FROM LagerBKammern ORDER BY 1");

    EXPECT_EQ(LagerBKammern::Satz_loeschen(schluessel(a, 1, 1, 2)), 1);
    EXPECT_EQ(zeilen(alle).size(), 6);

    Module1::Meldung_Titel = QStringLiteral("Lagerbehälter Kammer löschen");
    struct Falsch {
        int16_t medium, medien;
    };
    // Deleting one chamber needs a tank number and a chamber number above zero. The cases leave
    // out the chamber, the tank and both, and the last one tries a negative number; none may grow
    // into a delete for the tank or the case.
    for (const Falsch f : {Falsch{1, 0}, Falsch{0, 1}, Falsch{0, 0}, Falsch{2, -1}}) {
        SCOPED_TRACE(std::to_string(f.medium) + "/" + std::to_string(f.medien));
        meldungen.clear();
        EXPECT_EQ(LagerBKammern::Satz_loeschen(schluessel(a, 1, f.medium, f.medien)), -1);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Lagerbehälter Kammer löschen"));
        EXPECT_EQ(meldungen[0].stil, 64);
    }
    // Deleting by tank does not need a chamber number, but it does need the tank. This is the
    // fifth refusal after the four in the loop, hence the counter of 5 below.
    EXPECT_EQ(LagerBKammern::Medien_loeschen(schluessel(a, 1, 0, 0)), -1);
    EXPECT_EQ(zeilen(alle).size(), 6);
    EXPECT_EQ(Module1::Fehler_Zaehler, 5);

    // Every chamber of one tank, then of the case.
    EXPECT_EQ(LagerBKammern::Medien_loeschen(schluessel(a, 1, 2, 0)), 3);
    EXPECT_EQ(zeilen(alle), QStringList({QStringLiteral("1/1/1"), QStringLiteral("1/1/3"), QStringLiteral("2/1/1")}));
    // Chambers 1 and 3 of tank 1 are what is left of the case, so the result is 2. The chamber
    // under the same AZ with Nr 2 must stay.
    EXPECT_EQ(LagerBKammern::Vorgang_loeschen(schluessel(a, 1, 0, 0)), 2);
    EXPECT_EQ(zeilen(alle), QStringList({QStringLiteral("2/1/1")}));
}

} // namespace
