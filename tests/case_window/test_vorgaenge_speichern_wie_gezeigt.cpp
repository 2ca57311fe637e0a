// What F8 on an installation page stores, on every kind's page with its chamber or medium,
// generated from the pages' own field lists: an emptied number or date field stores its
// column's empty value; a field the clerk left as loaded keeps its column as stored, also a
// value the page cannot show or the save could not write; a row the page could not read is not
// saved at all; a save refused in any part writes nothing and keeps the typing. The window is
// worked as a clerk works it: a click on the tab, F7, a click into a field, keys where the
// keyboard sends them.
#include "Alle_Seiten_Test.h"

#include "database/Anlagearten.h"
#include "support/Tastatur.h"
#include "support/Unlesbare_Werte.h"

namespace {

using Datenbank::Tabellentext::Art;
using Datenbank::Tabellentext::Spalte;
using Datenbank::Tabellentext::Tabelle;

class GespeichertWieGezeigt : public AlleSeitenTest, public ::testing::WithParamInterface<char> {
protected:
    void SetUp() override
    {
        AlleSeitenTest::SetUp();
        art_ = Anlagearten::Art_zu(QChar::fromLatin1(GetParam()));
        ASSERT_TRUE(art_);
        oeffnen();
        for (int s = 3; s <= 8; ++s)
            if (w->Anlagenseite(s) && w->Anlagenseite(s)->art() == QString(art_->buchstabe)) seite_ = s;
        ASSERT_GT(seite_, 0);
        meldungen.clear();
    }

    Anlagen::Seite& seite() const { return *w->Anlagenseite(seite_); }
    QString gespeichert() const { return seite().texte().speichern_wort + QStringLiteral("1 gespeichert !"); }
    QString nicht_gespeichert() const
    {
        return seite().texte().speichern_wort + QStringLiteral("1 konnte nicht gespeichert werden !\r(siehe Protokoll)");
    }

    // Where a page field's column lies: the kind's row or its first chamber or medium.
    struct Ort {
        const Tabelle* tabelle;
        const Spalte* spalte;
        QString bedingung;
        QString name() const { return tabelle->name + QLatin1Char('.') + spalte->name; }
        QString setzen(const QString& literal) const
        {
            return QStringLiteral("UPDATE \"%1\" SET \"%2\" = %3").arg(tabelle->name, spalte->name, literal) + bedingung;
        }
        QString abfrage(const QString& spalten) const { return QStringLiteral("SELECT %1 FROM \"%2\"").arg(spalten, tabelle->name) + bedingung; }
    };
    Ort ort(const Anlagen::Seitenfeld& f, bool kind) const
    {
        const Tabelle& t = kind ? art_->kindbeschreibung() : art_->beschreibung();
        const Spalte* s = Datenbank::Tabellentext::Spalte_zu(t, f.spalte);
        EXPECT_TRUE(s) << t.name.toStdString() << " " << f.spalte.toStdString();
        return {&t, s, QStringLiteral(" WHERE AZ = '") + Fall_AZ + QStringLiteral("' AND NR = 1 AND MediumNr = 1")
                           + (kind ? QStringLiteral(" AND MedienNr = 1") : QString())};
    }
    // Every field of the page with its column's place, the installation's first.
    std::vector<std::pair<const Anlagen::Seitenfeld*, Ort>> felder() const
    {
        std::vector<std::pair<const Anlagen::Seitenfeld*, Ort>> l;
        for (const bool kind : {false, true})
            for (const Anlagen::Seitenfeld& f : kind ? seite().kindfelder() : seite().felder()) l.emplace_back(&f, ort(f, kind));
        return l;
    }
    // Every table a save of the page may touch, as stored: the case's row, the installations and
    // their chambers or media.
    QStringList tabellen() const
    {
        QStringList l = werte(QStringLiteral("SELECT * FROM Betriebsdaten ORDER BY NR"));
        l << werte(QStringLiteral("SELECT * FROM \"") + art_->tabelle + QStringLiteral("\" ORDER BY MediumNr"));
        if (art_->hat_kinder()) l << werte(QStringLiteral("SELECT * FROM \"") + art_->kindtabelle + QStringLiteral("\" ORDER BY MedienNr"));
        return l;
    }

    // The case loaded afresh, its page shown by a click on its tab, edit mode by F7.
    void bearbeiten()
    {
        Vorgaenge::Daten_geaendert = false;
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
        ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
        reiter_klicken(seite_ - 1);
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_F7));
        ASSERT_TRUE(w->Bearbeiten());
        ASSERT_EQ(w->SSTab1()->Tab(), seite_ - 1);
    }
    // A click into the field, then the text typed over the selection it takes.
    void eintippen(QWidget* feld, const QString& text)
    {
        hineinklicken(feld);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        ASSERT_TRUE(Tastatur::Tippen(text));
        ASSERT_EQ(Textfeld::Text(feld), text);
    }
    // F8 where the focus is: the messages it gave.
    QStringList f8()
    {
        meldungen.clear();
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_F8));
        return gezeigt();
    }

    const Anlagearten::Art* art_ = nullptr;
    int seite_ = 0;
};

// Every number, volume and date field of the page and of its chamber or medium (the fields it
// checks) holding a value, emptied by a click and Delete: F8 stores the column's empty value
// and nothing else, and the case loaded again shows it: a blank interval never leaves the old
// number stored under "gespeichert !".
TEST_P(GespeichertWieGezeigt, GeleertesFeldSpeichertDenLeerenWert)
{
    int geprueft = 0;
    for (const auto& [f, o] : felder()) {
        using F = Anlagen::Feldform;
        const bool textfeld = f->form == F::Zahl || f->form == F::Volumen || f->form == F::Datum || f->form == F::Text;
        const bool geprueft_feld = std::ranges::any_of(seite().ereignisse().pruefen, [f](const Anlagen::Pruefregel& r) { return r.feld == f->index; });
        if (!textfeld || !geprueft_feld || !o.spalte) continue;
        ++geprueft;
        SCOPED_TRACE(o.name().toStdString());
        // A value, the empty value it stores, and how the page shows that.
        struct Erwartung {
            QString wert, gespeichert, gezeigt;
        };
        const Erwartung e = [&]() -> Erwartung {
            switch (f->form) {
            case Anlagen::Feldform::Zahl: return {QStringLiteral("12"), QStringLiteral("0"), QStringLiteral("0")};
            case Anlagen::Feldform::Volumen: return {QStringLiteral("'12.5'"), QStringLiteral("0"), QStringLiteral("0,00")};
            case Anlagen::Feldform::Datum: return {QStringLiteral("'2020-05-17'"), QStringLiteral("1900-01-01"), QString()};
            default: return {QStringLiteral("'1999'"), QString(), QString()};
            }
        }();
        sql(o.setzen(e.wert));
        const QString rest = [&] {
            QStringList s;
            for (const Spalte& x : o.tabelle->spalten)
                if (x.name != o.spalte->name) s << QLatin1Char('"') + x.name + QLatin1Char('"');
            return s.join(QLatin1Char(','));
        }();
        const QStringList andere = werte(o.abfrage(rest)) + werte(QStringLiteral("SELECT * FROM Betriebsdaten"));

        bearbeiten();
        QWidget* feld = w->feld(seite_, f->index);
        ASSERT_FALSE(text(feld).trimmed().isEmpty());
        hineinklicken(feld);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Delete));
        ASSERT_EQ(text(feld), QString());

        EXPECT_EQ(f8(), QStringList({gespeichert()}));
        EXPECT_EQ(werte(o.abfrage(QLatin1Char('"') + o.spalte->name + QLatin1Char('"'))), QStringList({e.gespeichert}));
        EXPECT_EQ(werte(o.abfrage(rest)) + werte(QStringLiteral("SELECT * FROM Betriebsdaten")), andere);
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);

        bearbeiten();
        EXPECT_EQ(text(feld), e.gezeigt);
        EXPECT_EQ(gezeigt(), QStringList());
    }
    EXPECT_GE(geprueft, 5);
}

// Values another program stored that the page cannot show or the save could not write, in every
// field of the page and of its chamber or medium: the clerk types a manufacturer, F8 stores it
// and leaves every other column as it was stored. A last round leaves the manufacturer as stored
// and types the name.
TEST_P(GespeichertWieGezeigt, UnberuehrteFelderBleibenWieGespeichert)
{
    // Per field a value of its column the page does not carry: a text with an apostrophe and
    // leading blanks that fills the column (wider than the field takes), a remark with a line
    // break, a nominal volume that is no number, a volume beyond the field's digits, a negative
    // interval, a tick, duty and wall value no control shows, a date before 1901, a converted
    // measure list.
    const auto eigenartig = [](const Anlagen::Seitenfeld& f, const Spalte& s) -> QStringList {
        if (s.nummernliste) return {QStringLiteral("'3,1,'")};
        switch (f.form) {
        case Anlagen::Feldform::Zahl: return {QStringLiteral("-5")};
        case Anlagen::Feldform::Haken:
        case Anlagen::Feldform::Positiv: return {QStringLiteral("-1")};
        case Anlagen::Feldform::Pflicht: return {QStringLiteral("7")};
        case Anlagen::Feldform::Wand: return {QStringLiteral("5")};
        case Anlagen::Feldform::Datum: return {QStringLiteral("'1890-05-17'")};
        case Anlagen::Feldform::Volumen:
            if (s.art == Art::Text) return {QStringLiteral("'10 m3'"), QStringLiteral("'12abc'"), QStringLiteral("'1.000 l'"), QStringLiteral("'ca. 5'")};
            return {QStringLiteral("1234567.891")};
        default:
            if (s.art == Art::Memo) return {QStringLiteral("'  Zeile ''eins''' || char(13) || char(10) || 'Zeile zwei  '")};
            QString t = QStringLiteral("  O'Neil ").leftJustified(s.breite > 0 ? s.breite : 60, QLatin1Char('x'), true);
            t.replace(QLatin1Char('\''), QStringLiteral("''"));
            return {QLatin1Char('\'') + t + QLatin1Char('\'')};
        }
    };
    for (int runde = 0; runde < 5; ++runde) {
        SCOPED_TRACE(runde);
        // The manufacturer is typed in the first rounds, the name in the last.
        const int getippt = runde < 4 ? 2 : 1;
        for (const auto& [f, o] : felder()) {
            if (!o.spalte || (f->index == getippt && o.tabelle == &art_->beschreibung())) continue;
            const QStringList auswahl = eigenartig(*f, *o.spalte);
            sql(o.setzen(auswahl[runde % auswahl.size()]));
        }
        const Ort typ = ort(*std::ranges::find_if(seite().felder(), [&](const Anlagen::Seitenfeld& f) { return f.index == getippt; }), false);
        const QString spalte = QLatin1Char('"') + typ.spalte->name + QLatin1Char('"');
        const QStringList alt = werte(typ.abfrage(QStringLiteral("quote(") + spalte + QLatin1Char(')')));
        const QStringList vorher = tabellen();
        const QString neu = QStringLiteral("Neu ") + QString::number(runde);

        bearbeiten();
        EXPECT_EQ(gezeigt(), QStringList());
        eintippen(w->feld(seite_, getippt), neu);
        EXPECT_EQ(f8(), QStringList({gespeichert()}));
        EXPECT_EQ(werte(typ.abfrage(spalte)), QStringList({neu}));
        // Apart from what was typed, every table is as it was stored.
        ASSERT_EQ(alt.size(), 1);
        sql(typ.setzen(alt[0]));
        EXPECT_EQ(tabellen(), vorher);
    }
}

// A value its column cannot carry, in a field of the page or of its chamber or medium. An
// installation row the page could not read is not saved: the manufacturer typed, F8 writes into
// no table and the typing stays shown and marked (with an unreadable decommissioning date the
// list has no installation to save). A chamber or medium that could not be read is left out of
// its list: F8 stores the typed manufacturer and writes nothing over that row.
TEST_P(GespeichertWieGezeigt, UnlesbarerWertWirdNichtUeberschrieben)
{
    int faelle = 0;
    for (const auto& [f, o] : felder()) {
        if (!o.spalte) continue;
        const bool kind = o.tabelle != &art_->beschreibung();
        const QString spalte = QLatin1Char('"') + o.spalte->name + QLatin1Char('"');
        const QStringList alt = werte(o.abfrage(QStringLiteral("quote(") + spalte + QLatin1Char(')')));
        ASSERT_EQ(alt.size(), 1);
        for (const QString& wert : Unlesbar::Werte_fuer(*o.spalte)) {
            ++faelle;
            SCOPED_TRACE((o.name() + QStringLiteral(" = ") + wert).toStdString());
            sql(o.setzen(wert));
            const QStringList vorher = tabellen();
            const QString hersteller = werte(QStringLiteral("SELECT quote(Hersteller) FROM \"") + art_->tabelle + QLatin1Char('"')).value(0);

            bearbeiten();
            // The read named the row once.
            EXPECT_EQ(gezeigt().size(), 1);
            QWidget* feld = w->feld(seite_, 2);
            eintippen(feld, QStringLiteral("Neu AG"));
            if (kind) {
                EXPECT_EQ(f8(), QStringList({gespeichert()}));
                EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM \"") + art_->tabelle + QLatin1Char('"')), QStringList({"Neu AG"}));
                sql(QStringLiteral("UPDATE \"") + art_->tabelle + QStringLiteral("\" SET Hersteller = ") + hersteller);
            } else {
                const QString verweigert = o.spalte->name == QLatin1String("StillegungDat") ? seite().texte().leer : nicht_gespeichert();
                EXPECT_EQ(f8(), QStringList({verweigert}));
                EXPECT_EQ(text(feld), QStringLiteral("Neu AG"));
                EXPECT_TRUE(Vorgaenge::Daten_geaendert);
            }
            EXPECT_EQ(tabellen(), vorher);
            sql(o.setzen(alt[0]));
        }
    }
    EXPECT_GT(faelle, 10);
}

// A part of the save refused by the database (the chamber's or medium's statement fails after
// the installation's): nothing stands, the typing on both stays shown and marked, and the next
// F8 stores both once the row can be written.
class TeilVerweigert : public GespeichertWieGezeigt {};

TEST_P(TeilVerweigert, NimmtDasGanzeSpeichernZurueck)
{
    sql(QStringLiteral("CREATE TRIGGER Gesperrt BEFORE UPDATE ON \"") + art_->kindtabelle
        + QStringLiteral("\" BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    const QStringList vorher = tabellen();
    bearbeiten();
    QWidget* hersteller = w->feld(seite_, 2);
    QWidget* inhalt = w->feld(seite_, seite().kindfelder().front().index);
    eintippen(hersteller, QStringLiteral("Neu AG"));
    eintippen(inhalt, QStringLiteral("Neuer Inhalt"));

    const QStringList m = f8();
    ASSERT_FALSE(m.isEmpty());
    EXPECT_EQ(m.last(), nicht_gespeichert());
    EXPECT_EQ(tabellen(), vorher);
    EXPECT_EQ(text(hersteller), QStringLiteral("Neu AG"));
    EXPECT_EQ(text(inhalt), QStringLiteral("Neuer Inhalt"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    sql(QStringLiteral("DROP TRIGGER Gesperrt"));
    hineinklicken(hersteller);
    EXPECT_EQ(f8(), QStringList({gespeichert()}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM \"") + art_->tabelle + QLatin1Char('"')), QStringList({"Neu AG"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT MedienInhalt FROM \"") + art_->kindtabelle + QLatin1Char('"')), QStringList({"Neuer Inhalt"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

INSTANTIATE_TEST_SUITE_P(Arten, GespeichertWieGezeigt, ::testing::Values('L', 'A', 'H', 'R', 'S', 'J'),
                         [](const ::testing::TestParamInfo<char>& i) { return std::string(1, i.param); });
INSTANTIATE_TEST_SUITE_P(MitKammernOderMedien, TeilVerweigert, ::testing::Values('L', 'A', 'S'),
                         [](const ::testing::TestParamInfo<char>& i) { return std::string(1, i.param); });

} // namespace
