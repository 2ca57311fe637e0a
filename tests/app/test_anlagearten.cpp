// The six installation kinds as registered, and the jobs that read and write any installation
// from its kind's description alone, on the database a first start makes.
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

namespace {

using Anlagearten::Art;

struct Erwartet {
    char buchstabe;
    const char* titel;
    const char* wort;
    const char* tabelle;
    const char* kindtabelle;
    const char* hersteller;
    bool standort_o;
};

// clang-format off
const Erwartet Sechs[] = {
    {'L', "Lagerbehälter", "Lagerbehälter", "Lagerbehälter", "LagerBKammern",      "Hersteller",   true},
    {'A', "Abfüllplätze",  "Abfüllplatz",   "Abfüllplätze",  "AbfüllplätzeMedien", "",             false},
    {'H', "HBV-Anlagen",   "HBV-Anlage",    "HBVAnlagen",    "",                   "HerstellerNr", true},
    {'R', "Rohrleitungen", "Rohrleitung",   "Rohrleitungen", "",                   "",             false},
    {'S', "Abscheider",    "Abscheider",    "Abscheider",    "AbscheiderMedien",   "",             false},
    {'J', "JGS-Anlagen",   "JGS-Anlage",    "JGSAnlagen",    "",                   "HerstellerNr", true},
};
// clang-format on

class Anlagearten_Test : public Umgebung {
protected:
    // Stores an installation of the kind under the case through its declared columns: every
    // field blank or 0 but the key and the given values.
    static void anlage(const Art& art, const QString& az, int32_t nr, QChar buchstabe, int16_t medium,
                       const QHash<QString, QString>& werte = {})
    {
        const auto& t = art.beschreibung();
        QStringList felder;
        for (const auto& s : t.spalten) {
            QString f = s.art == Datenbank::Tabellentext::Art::Zahl ? QStringLiteral("0") : QString();
            if (s.name == QLatin1String("AZ")) f = az;
            else if (s.name == QLatin1String("Nr")) f = QString::number(nr);
            else if (s.name == QLatin1String("Anlageart")) f = QString(buchstabe);
            else if (s.name == QLatin1String("MediumNr")) f = QString::number(medium);
            f = werte.value(s.name, f);
            felder.push_back(f);
        }
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t, felder);
        ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
    }
};

TEST_F(Anlagearten_Test, SechsArtenMitIhrenTabellenUndSpalten)
{
    ASSERT_EQ(Anlagearten::Arten().size(), std::size(Sechs));
    for (const Erwartet& e : Sechs) {
        SCOPED_TRACE(e.buchstabe);
        const Art* a = Anlagearten::Art_zu(QLatin1Char(e.buchstabe));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(Anlagearten::Art_zu(QString(QLatin1Char(e.buchstabe)).toLower() + QLatin1Char(' ')), a);
        EXPECT_EQ(a->titel, QString::fromUtf8(e.titel));
        EXPECT_EQ(a->wort, QString::fromUtf8(e.wort));
        EXPECT_EQ(a->tabelle, QString::fromUtf8(e.tabelle));
        // The table the kind's module declares is the one named.
        EXPECT_EQ(a->beschreibung().name, a->tabelle);
        EXPECT_EQ(a->hat_kinder(), *e.kindtabelle != 0);
        if (a->hat_kinder()) {
            ASSERT_NE(a->kindbeschreibung, nullptr);
            EXPECT_EQ(a->kindbeschreibung().name, QString::fromUtf8(e.kindtabelle));
        } else {
            EXPECT_EQ(a->kindbeschreibung, nullptr);
        }
        EXPECT_EQ(a->hersteller_spalte, QString::fromUtf8(e.hersteller));
        if (!a->hersteller_spalte.isEmpty()) EXPECT_TRUE(a->hat_spalte(a->hersteller_spalte));
        EXPECT_EQ(a->hat_spalte(QStringLiteral("StandortO")), e.standort_o);
        // Every kind carries the columns the windows over all kinds read.
        for (const char* s : {"Prüffrist", "Prüfpflichtig", "StillegungDat", "WiedervorlageDat", "WiedervorlageTyp", "Überwachung",
                              "BenachrichtigungDat", "AnhörungDat"})
            EXPECT_TRUE(a->hat_spalte(QString::fromUtf8(s))) << s;
        const auto* breite = a->spalte(QStringLiteral("WiedervorlageTyp"));
        ASSERT_NE(breite, nullptr);
        EXPECT_EQ(breite->breite, 50);
    }
    EXPECT_EQ(Anlagearten::Art_zu(QLatin1Char('X')), nullptr);
    EXPECT_EQ(Anlagearten::Art_zu(QStringLiteral("LA")), nullptr);
    EXPECT_EQ(Anlagearten::Art_zu(QString()), nullptr);
}

// Each kind read and written through its description alone: the numbers of a case (not those
// of another case or kind), one installation by column name, and the follow-up fields.
TEST_F(Anlagearten_Test, JedeArtLesenUndFolgefelderSchreiben)
{
    erststart();
    const QString az = QStringLiteral("00000042");
    for (const Art& art : Anlagearten::Arten()) {
        SCOPED_TRACE(art.tabelle.toStdString());
        Module1::Fehler_Zaehler = 0;
        const QString hnr = art.hersteller_spalte;
        QHash<QString, QString> werte{{QStringLiteral("Prüffrist"), QStringLiteral("60")},
                                      {QStringLiteral("StillegungDat"), QStringLiteral("31.12.2020")},
                                      {QStringLiteral("Prüfpflichtig"), QStringLiteral("2")},
                                      {QStringLiteral("Überwachung"), QStringLiteral("TÜV")}};
        if (!hnr.isEmpty()) werte.insert(hnr, QStringLiteral("H-77"));
        anlage(art, az, 1, art.buchstabe, 3, werte);
        anlage(art, az, 1, art.buchstabe, 1);
        anlage(art, az, 2, art.buchstabe, 2);          // another case
        anlage(art, az, 1, QLatin1Char('Z'), 5);       // another kind in the same table
        EXPECT_EQ(Anlagearten::Nummern(art, az, 1), (std::vector<int16_t>{1, 3}));
        EXPECT_TRUE(Anlagearten::Nummern(art, az, 9).empty());

        Anlagearten::Werte w;
        ASSERT_EQ(Anlagearten::Werte_lesen(art, az, 1, 3, w), Anlagearten::Gelesen::Gefunden);
        EXPECT_EQ(w.size(), static_cast<qsizetype>(art.beschreibung().spalten.size()));
        EXPECT_EQ(w.value(QStringLiteral("MediumNr")), QStringLiteral("3"));
        EXPECT_EQ(w.value(QStringLiteral("Anlageart")), QString(art.buchstabe));
        EXPECT_EQ(w.value(QStringLiteral("AZ")), az);   // texts without the blanks of their width
        EXPECT_EQ(w.value(QStringLiteral("StillegungDat")), QStringLiteral("31.12.2020"));
        EXPECT_EQ(Anlagearten::Werte_lesen(art, az, 1, 4, w), Anlagearten::Gelesen::Fehlt);
        EXPECT_TRUE(w.isEmpty());

        Anlagearten::Anlage a = Anlagearten::Lesen(art, az, 1, 3);
        EXPECT_TRUE(a.gefunden);
        EXPECT_EQ(a.prueffrist, 60);
        EXPECT_EQ(a.pruefpflichtig, 2);
        EXPECT_EQ(a.stillegung, QStringLiteral("31.12.2020"));
        EXPECT_EQ(a.ueberwachung, QStringLiteral("TÜV"));
        EXPECT_EQ(a.hersteller_nr, hnr.isEmpty() ? QString() : QStringLiteral("H-77"));

        EXPECT_EQ(Anlagearten::Folgefelder_aendern(art, az, 1, 3, {QStringLiteral("Tüv's"), QStringLiteral("01.02.2027"),
                                                                  QStringLiteral("03.04.2027"), QString()}),
                  1);
        a = Anlagearten::Lesen(art, az, 1, 3);
        EXPECT_EQ(a.wvl.typ, QStringLiteral("Tüv´s"));
        EXPECT_EQ(a.wvl.datum, QStringLiteral("01.02.2027"));
        EXPECT_EQ(a.wvl.benachrichtigung, QStringLiteral("03.04.2027"));
        EXPECT_EQ(a.wvl.anhoerung, QString());
        EXPECT_EQ(a.ueberwachung, QStringLiteral("TÜV"));   // not a follow-up field written
        // The installation next to it keeps its own.
        EXPECT_EQ(Anlagearten::Lesen(art, az, 1, 1).wvl.typ, QString());
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);

        // An installation that is not stored is not reported as written.
        EXPECT_EQ(Anlagearten::Folgefelder_aendern(art, az, 1, 4, {QStringLiteral("X"), QStringLiteral("01.02.2027"), {}, {}}), 0);
        EXPECT_EQ(Module1::Fehler_Zaehler, 1);
        Module1::DB_Fehler_melden(1);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(meldungen[0].text.contains(art.wort + QStringLiteral(" 4 des Vorgangs 00000042 / 1 ist nicht gespeichert")))
            << meldungen[0].text.toStdString();
        meldungen.clear();
        EXPECT_FALSE(Anlagearten::Lesen(art, az, 1, 4).gefunden);
        EXPECT_TRUE(meldungen.empty());
    }
}

} // namespace
