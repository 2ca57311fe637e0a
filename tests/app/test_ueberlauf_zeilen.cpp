// A stored row holding a number its record cannot (written by another program): every reader
// over the six kinds names it once with its column and "Überlauf", reads the other rows, never
// wraps the value; and export-all followed by import-all loses no row and no change.
#include "database/Anlagearten.h"
#include "database/Tabellenjobs.h"
#include "database/Verwaltung.h"
#include "support/Anlagen_Hilfen.h"
#include "support/Unlesbare_Werte.h"

#include <map>

namespace {

using Anlagearten::Art;
using Datenbank::Tabellentext::Tabelle;

const QString Akte = QStringLiteral("00004711");

class UeberlaufZeilen : public AnlagenTest {
protected:
    // A row of t in case Akte / 1: every field blank or 0 but the key and the given values.
    static void zeile(const Tabelle& t, QChar art, int medium, int kind, const QHash<QString, QString>& werte = {})
    {
        QStringList felder;
        for (const auto& s : t.spalten) {
            QString f = s.art == Datenbank::Tabellentext::Art::Zahl ? QStringLiteral("0") : QString();
            if (s.name == QLatin1String("AZ")) f = Akte;
            else if (s.name == QLatin1String("Nr")) f = QStringLiteral("1");
            else if (s.name == QLatin1String("Anlageart")) f = QString(art);
            else if (s.name == QLatin1String("MediumNr")) f = QString::number(medium);
            else if (s.name == QLatin1String("MedienNr")) f = QString::number(kind);
            felder.push_back(werte.value(s.name, f));
        }
        Datenbank::SQL_Text = Tabellenjobs::Insert_Text(t, felder);
        ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
    }
    // The column of a child table that takes the value beyond 16 bits: a 16-bit number beside
    // the key where the table has one, else its own number.
    static QString kindspalte(const Tabelle& t)
    {
        for (const auto& s : t.spalten)
            if (s.art == Datenbank::Tabellentext::Art::Zahl && s.breite == 16 && s.name != QLatin1String("MediumNr")
                && s.name != QLatin1String("MedienNr"))
                return s.name;
        return QStringLiteral("MedienNr");
    }
    static QStringList inhalt(const Tabelle& t)
    {
        const bool kinder = std::any_of(t.spalten.begin(), t.spalten.end(), [](const auto& s) { return s.name == QLatin1String("MedienNr"); });
        return zeilen(QStringLiteral("SELECT * FROM \"") + t.name + QStringLiteral("\" ORDER BY MediumNr") + (kinder ? QStringLiteral(", MedienNr") : QString()));
    }
    // How often a message named exactly this.
    int genannt(const QString& text) const
    {
        return static_cast<int>(std::count_if(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return m.text.contains(text); }));
    }
    static QString nicht_lesbar(const QString& zeile, const QString& spalte)
    {
        return zeile + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + spalte
               + QStringLiteral(" enthält eine Zahl außerhalb ihres Bereichs (Überlauf): 40000");
    }
    static QString anlage_name(const Tabelle& t, int medium)
    {
        return QStringLiteral("Tabelle ") + t.name + QStringLiteral(", AZ ") + Akte + QStringLiteral(", Nr 1, MediumNr ") + QString::number(medium);
    }
};

// Tank 1 "alt" exported; then renamed "neu", an unreadable 2 and a readable 3 added, and the
// same with chambers or media. Export all writes every row as stored and names the unreadable
// ones; import all afterwards leaves every table as it stood.
TEST_F(UeberlaufZeilen, ExportAllesUndImportAllesVerlierenKeineZeile)
{
    std::vector<const Tabelle*> tabellen;
    for (const Art& art : Anlagearten::Arten()) {
        zeile(art.beschreibung(), art.buchstabe, 1, 0, {{QStringLiteral("Bezeichnung"), QStringLiteral("alt")}});
        tabellen.push_back(&art.beschreibung());
        if (!art.hat_kinder()) continue;
        zeile(art.kindbeschreibung(), art.buchstabe, 1, 1);
        tabellen.push_back(&art.kindbeschreibung());
    }
    Datenbank::Datenbank_exportieren();
    ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();

    for (const Art& art : Anlagearten::Arten()) {
        const Tabelle& t = art.beschreibung();
        ausfuehren(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET Bezeichnung = 'neu'"));
        zeile(t, art.buchstabe, 2, 0, {{QStringLiteral("Prüffrist"), QStringLiteral("40000")}});
        zeile(t, art.buchstabe, 3, 0, {{QStringLiteral("Bezeichnung"), QStringLiteral("drei")}});
        if (!art.hat_kinder()) continue;
        const Tabelle& k = art.kindbeschreibung();
        zeile(k, art.buchstabe, 1, 2, {{kindspalte(k), QStringLiteral("40000")}});
        zeile(k, art.buchstabe, 1, 3);
    }
    std::map<QString, QStringList> vorher;
    for (const Tabelle* t : tabellen) vorher[t->name] = inhalt(*t);

    meldungen.clear();
    Datenbank::Datenbank_exportieren();
    int exportiert = 0;   // the tables with an unreadable row that export-all writes (JGS is none of them)
    for (const Art& art : Anlagearten::Arten()) {
        const Tabelle& t = art.beschreibung();
        SCOPED_TRACE(t.name.toStdString());
        if (!QFile::exists(Datenbank::Tabellentext::Pfad(t))) continue;
        exportiert += art.hat_kinder() ? 2 : 1;
        EXPECT_EQ(genannt(anlage_name(t, 2) + QStringLiteral(": Die Spalte Prüffrist enthält eine Zahl außerhalb ihres Bereichs (Überlauf)")), 1);
        // The file carries the value as it is stored, never wrapped.
        const QString datei = datei_lesen(Datenbank::Tabellentext::Pfad(t));
        EXPECT_TRUE(datei.contains(QStringLiteral(";40000;"))) << datei.toStdString();
        EXPECT_FALSE(datei.contains(QStringLiteral("-25536")));
        EXPECT_TRUE(datei.contains(QStringLiteral("drei")));
        if (!art.hat_kinder()) continue;
        const Tabelle& k = art.kindbeschreibung();
        EXPECT_EQ(genannt(anlage_name(k, 1) + QStringLiteral(", MedienNr ") + (kindspalte(k) == QLatin1String("MedienNr") ? QStringLiteral("40000") : QStringLiteral("2"))
                          + QStringLiteral(": Die Spalte ") + kindspalte(k)),
                  1);
    }
    EXPECT_GE(exportiert, 8);
    EXPECT_EQ(Module1::Fehler_Zaehler, exportiert);

    meldungen.clear();
    Datenbank::Datenbank_importieren();
    for (const Tabelle* t : tabellen) EXPECT_EQ(inhalt(*t), vorher[t->name]) << t->name.toStdString();
    // Each refused file names its line and column.
    EXPECT_EQ(genannt(QStringLiteral("enthält eine Zahl außerhalb ihres Bereichs (Überlauf)")), exportiert);
}

// The readers over all kinds: the lists of installations, chambers or media and numbers, and
// one installation as the data sheets and the inspection window read it.
TEST_F(UeberlaufZeilen, LeserNennenDieZeileEinmalUndLesenDieAnderen)
{
    for (const Art& art : Anlagearten::Arten()) {
        const Tabelle& t = art.beschreibung();
        SCOPED_TRACE(t.name.toStdString());
        zeile(t, art.buchstabe, 1, 0);
        zeile(t, art.buchstabe, 2, 0, {{QStringLiteral("Prüffrist"), QStringLiteral("40000")}});
        zeile(t, art.buchstabe, 3, 0);

        meldungen.clear();
        std::vector<QString> nummern;
        for (const auto& w : Anlagearten::Anlagen_lesen(art, Akte, 1)) nummern.push_back(w.value(QStringLiteral("MediumNr")));
        EXPECT_EQ(nummern, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("3")}));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, nicht_lesbar(anlage_name(t, 2), QStringLiteral("Prüffrist")));
        EXPECT_EQ(meldungen[0].stil, 16);

        meldungen.clear();
        const Anlagearten::Anlage a = Anlagearten::Lesen(art, Akte, 1, 2);
        EXPECT_FALSE(a.gefunden);
        EXPECT_EQ(a.lesefehler, nicht_lesbar(anlage_name(t, 2), QStringLiteral("Prüffrist")));
        EXPECT_EQ(meldungen.size(), 1u);
        EXPECT_TRUE(Anlagearten::Lesen(art, Akte, 1, 3).lesefehler.isEmpty());

        // An installation number beyond 16 bits is named, never listed as -25536.
        zeile(t, art.buchstabe, 40000, 0);
        meldungen.clear();
        EXPECT_EQ(Anlagearten::Nummern(art, Akte, 1), (std::vector<int16_t>{1, 2, 3}));
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, nicht_lesbar(anlage_name(t, 40000), QStringLiteral("MediumNr")));

        if (!art.hat_kinder()) continue;
        const Tabelle& k = art.kindbeschreibung();
        zeile(k, art.buchstabe, 1, 1, {{kindspalte(k), QStringLiteral("40000")}});
        zeile(k, art.buchstabe, 1, 2);
        meldungen.clear();
        const auto kinder = Anlagearten::Kinder_lesen(art, Akte, 1, 1);
        ASSERT_EQ(kinder.size(), 1u);
        EXPECT_EQ(kinder[0].value(QStringLiteral("MedienNr")), QStringLiteral("2"));
        EXPECT_EQ(meldungen.size(), 1u);
    }
}


// Generated from the installation tables' declarations: for every column that holds a number or
// a date, each value of its kind that the column cannot carry is planted in a row of its own
// beside a readable row. The lists name each unreadable row of the case once and list the
// readable one; export-all writes every row, naming each unreadable one once in the protocol;
// import-all then brings back nothing older and keeps every table as it stood.
TEST_F(UeberlaufZeilen, JedeSpalteJederArtWirdGenanntNieVeraendert)
{
    using Datenbank::Tabellentext::Art;
    using Datenbank::Tabellentext::Spalte;
    struct Gepflanzt {
        const Tabelle* t;
        QString spalte, wert;
        int nummer;        // the MediumNr (or MedienNr of a child) of its row
        bool im_fall;      // the row stays in case Akte / 1 (its Nr is not the planted column)
    };
    std::vector<Gepflanzt> gepflanzt;
    std::vector<std::pair<const Art*, const Tabelle*>> tabellen;
    for (const Anlagearten::Art& art : Anlagearten::Arten()) {
        tabellen.emplace_back(nullptr, &art.beschreibung());
        if (art.hat_kinder()) tabellen.emplace_back(nullptr, &art.kindbeschreibung());
        const bool kinder = art.hat_kinder();
        for (const Tabelle* t : {&art.beschreibung(), kinder ? &art.kindbeschreibung() : nullptr}) {
            if (!t) continue;
            const bool kind = t != &art.beschreibung();
            zeile(*t, art.buchstabe, 1, kind ? 1 : 0, {{QStringLiteral("Bezeichnung"), QStringLiteral("lesbar")}});
            int nummer = 100;
            for (const Spalte& s : t->spalten) {
                for (const QString& w : Unlesbar::Werte_fuer(s)) {
                    ++nummer;
                    zeile(*t, art.buchstabe, kind ? 1 : nummer, kind ? nummer : 0);
                    const QString schluessel = kind ? QStringLiteral("MedienNr") : QStringLiteral("MediumNr");
                    ausfuehren(QStringLiteral("UPDATE \"") + t->name + QStringLiteral("\" SET \"") + s.name + QStringLiteral("\" = ") + w
                               + QStringLiteral(" WHERE ") + schluessel + QStringLiteral(" = ") + QString::number(nummer));
                    gepflanzt.push_back({t, s.name, w, nummer, s.name != QLatin1String("Nr")});
                }
            }
        }
    }
    ASSERT_GT(gepflanzt.size(), 400u);
    std::map<QString, QStringList> vorher;
    for (const auto& [a, t] : tabellen) vorher[t->name] = inhalt(*t);

    // The lists of the case: the readable installation is listed, each unreadable one named once.
    for (const Anlagearten::Art& art : Anlagearten::Arten()) {
        SCOPED_TRACE(art.beschreibung().name.toStdString());
        meldungen.clear();
        std::vector<QString> nummern;
        for (const auto& w : Anlagearten::Anlagen_lesen(art, Akte, 1)) nummern.push_back(w.value(QStringLiteral("MediumNr")));
        EXPECT_EQ(nummern, std::vector<QString>{QStringLiteral("1")});
        const size_t erwartet = static_cast<size_t>(std::count_if(gepflanzt.begin(), gepflanzt.end(), [&](const Gepflanzt& g) {
            return g.t == &art.beschreibung() && g.im_fall && g.spalte != QLatin1String("Anlageart");
        }));
        EXPECT_EQ(meldungen.size(), erwartet);
        for (const Meldung& m : meldungen) EXPECT_TRUE(m.text.contains(QStringLiteral(" konnte nicht gelesen werden: Die Spalte "))) << m.text.toStdString();
        if (!art.hat_kinder()) continue;
        meldungen.clear();
        const auto kinder = Anlagearten::Kinder_lesen(art, Akte, 1, 1);
        ASSERT_EQ(kinder.size(), 1u);
        EXPECT_EQ(kinder[0].value(QStringLiteral("MedienNr")), QStringLiteral("1"));
    }

    // Export-all names each planted row once, with its column and value; import-all keeps all.
    meldungen.clear();
    Datenbank::Datenbank_exportieren();
    const QStringList p = protokoll();
    for (const Gepflanzt& g : gepflanzt) {
        // A table export-all does not write (JGS) has no file to check.
        if (!QFile::exists(Datenbank::Tabellentext::Pfad(*g.t))) continue;
        const QString spalte = QStringLiteral(": Die Spalte ") + g.spalte + QStringLiteral(" enthält ");
        const auto n = std::count_if(p.begin(), p.end(), [&](const QString& z) {
            return z.startsWith(QStringLiteral("- Tabelle ") + g.t->name + QStringLiteral(", ")) && z.contains(spalte)
                   && z.contains(QStringLiteral(", wie gespeichert geschrieben"))
                   && (z.contains(QStringLiteral("MediumNr ") + QString::number(g.nummer) + QStringLiteral(":"))
                       || z.contains(QStringLiteral("MedienNr ") + QString::number(g.nummer) + QStringLiteral(":"))
                       || g.spalte == QLatin1String("MediumNr") || g.spalte == QLatin1String("MedienNr"));
        });
        EXPECT_GE(n, 1) << g.t->name.toStdString() << " " << g.spalte.toStdString() << " = " << g.wert.toStdString();
    }
    // Every row is in the file, the unreadable ones as stored.
    for (const auto& [a, t] : tabellen) {
        if (!QFile::exists(Datenbank::Tabellentext::Pfad(*t))) continue;
        const QString datei = datei_lesen(Datenbank::Tabellentext::Pfad(*t));
        EXPECT_EQ(datei.count(QStringLiteral("\r\n")), vorher[t->name].size()) << t->name.toStdString();
    }
    meldungen.clear();
    Datenbank::Datenbank_importieren();
    for (const auto& [a, t] : tabellen) EXPECT_EQ(inhalt(*t), vorher[t->name]) << t->name.toStdString();
}

} // namespace

namespace {

// Every whole-number column of every installation and child table, read alone as the readers
// outside the row copy read it: a value beyond the column's bits and one with a fraction are
// named with row, column and value and give nothing; a value within its bits reads as stored.
TEST_F(UeberlaufZeilen, EinzelneZahlJederSpalteWieIhreSpalteSieTraegt)
{
    using Datenbank::Tabellentext::Art;
    for (const ::Anlagearten::Art& art : Anlagearten::Arten()) {
        for (auto beschreibung : {art.beschreibung, art.kindbeschreibung}) {
            if (!beschreibung) continue;
            const Tabelle& t = beschreibung();
            for (size_t i = 0; i < t.spalten.size(); ++i) {
                const auto& s = t.spalten[i];
                if (s.art != Art::Zahl || s.name == QLatin1String("Nr") || s.name == QLatin1String("MediumNr")) continue;
                SCOPED_TRACE((t.name + QLatin1Char('.') + s.name).toStdString());
                const QString jenseits = s.breite == 16 ? QStringLiteral("40000") : s.breite == 64 ? QStringLiteral("1e19") : QStringLiteral("3000000000");
                const QString innerhalb = s.breite == 16 ? QStringLiteral("32767") : QStringLiteral("2147483647");
                Datenbank::SQL_Text = QStringLiteral("DELETE FROM \"") + t.name + QLatin1Char('"');
                ASSERT_TRUE(Datenbank::SQL_ausfuehren());
                for (int m = 1; m <= 3; ++m) zeile(t, art.buchstabe, m, 1, {{s.name, innerhalb}});
                // Stored as another program would store them, past the import's checks.
                for (const auto& [m, wert] : {std::pair{2, jenseits}, std::pair{3, QStringLiteral("1.5")}}) {
                    Datenbank::SQL_Text = QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + s.name + QStringLiteral("\" = ") + wert
                                          + QStringLiteral(" WHERE MediumNr = ") + QString::number(m);
                    ASSERT_TRUE(Datenbank::SQL_ausfuehren()) << Datenbank::SQL_Text.toStdString();
                }
                Datenbank::Ergebnismenge rs;
                ASSERT_TRUE(rs.oeffnen(QStringLiteral("SELECT * FROM \"") + t.name + QStringLiteral("\" ORDER BY MediumNr")));
                meldungen.clear();
                std::vector<std::optional<long long>> gelesen;
                for (; !rs.ende(); rs.weiter()) gelesen.push_back(Tabellenjobs::Zahl_holen(t, rs, static_cast<int>(i), s.name));
                ASSERT_EQ(gelesen.size(), 3u);
                EXPECT_EQ(gelesen[0], std::optional<long long>(innerhalb.toLongLong()));
                EXPECT_EQ(gelesen[1], std::nullopt);
                EXPECT_EQ(gelesen[2], std::nullopt);
                ASSERT_EQ(meldungen.size(), 2u);
                EXPECT_TRUE(meldungen[0].text.startsWith(anlage_name(t, 2))) << meldungen[0].text.toStdString();
                if (s.breite != 64) EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral(": ") + jenseits)) << meldungen[0].text.toStdString();
                EXPECT_TRUE(meldungen[0].text.contains(QStringLiteral("Die Spalte ") + s.name)) << meldungen[0].text.toStdString();
                EXPECT_EQ(meldungen[0].titel, QStringLiteral("Error"));
                EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("Die Spalte ") + s.name)) << meldungen[1].text.toStdString();
            }
        }
    }
}

} // namespace
