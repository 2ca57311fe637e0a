// A record's fields as data: the field list a record gives and takes back, by member kind.
#include "database/Satzfelder.h"

#include "support/Umgebung.h"

namespace {

using Datenbank::Tabellentext::Art;

struct Satz_Probe {
    FixText<4> Kurz;
    int32_t Nr = 0;
    int16_t Klein = 0;
    QString Liste;       // a variable text held in a fixed-width column
    QString Bemerkung;   // a memo
};

const Satzfelder::Felder& felder()
{
    using S = Satz_Probe;
    using Satzfelder::feld;
    static const Satzfelder::Felder f = {feld(&S::Kurz), feld(&S::Nr), feld(&S::Klein), feld(&S::Liste), feld(&S::Bemerkung)};
    return f;
}

const Datenbank::Tabellentext::Tabelle& tabelle()
{
    static const Datenbank::Tabellentext::Tabelle t = [] {
        Datenbank::Tabellentext::Tabelle b;
        b.name = QStringLiteral("Probe");
        b.spalten = {Datenbank::Tabellentext::Textspalte("Kurz", 4), Datenbank::Tabellentext::Zahlspalte("Nr"),
                     Datenbank::Tabellentext::Zahlspalte16("Klein"), Datenbank::Tabellentext::Textspalte("Liste", 20),
                     {QStringLiteral("Bemerkung"), Art::Memo, 0}};
        return b;
    }();
    return t;
}

TEST(Satzfelder, GibtDieFelderInDerReihenfolgeDerEintraege)
{
    Satz_Probe s;
    s.Kurz = QStringLiteral("ab");
    s.Nr = 70000;
    s.Klein = -3;
    s.Liste = QStringLiteral("1,2");
    s.Bemerkung = QStringLiteral("frei ");
    EXPECT_EQ(Satzfelder::Lesen(felder(), &s), QStringList({"ab  ", "70000", "-3", "1,2", "frei "}));
}

TEST(Satzfelder, NimmtEineZeilenkopieZurueck)
{
    struct Fall {
        QStringList felder;
        QString kurz;
        int32_t nr;
        int16_t klein;
        QString liste, bemerkung;
    };
    const Fall faelle[] = {
        // A fixed text is padded or cut to its width; a variable text in a CHAR column loses the
        // column's padding, a memo keeps its blanks.
        {{"abcdef", "12", "7", "3,7      ", "  Notiz  "}, "abcd", 12, 7, "3,7", "  Notiz  "},
        // A number that is none reads as 0, the record's earlier value is not kept.
        {{"", "x", "", "", ""}, "    ", 0, 0, "", ""},
        // Fields missing at the end read as empty.
        {{"z"}, "z   ", 0, 0, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.felder.join(QLatin1Char('|')).toStdString());
        Satz_Probe s;
        s.Nr = 99;
        Satzfelder::Setzen(felder(), tabelle(), &s, f.felder);
        EXPECT_EQ(s.Kurz.text(), f.kurz);
        EXPECT_EQ(s.Nr, f.nr);
        EXPECT_EQ(s.Klein, f.klein);
        EXPECT_EQ(s.Liste, f.liste);
        EXPECT_EQ(s.Bemerkung, f.bemerkung);
    }
}

} // namespace
