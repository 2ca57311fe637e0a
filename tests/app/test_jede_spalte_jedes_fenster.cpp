// Generated from the tables' declarations: every value a column cannot carry (by its kind) is
// planted in a row of its own beside readable rows, all of a table's at once, and each window
// job that reads the table runs once as the clerk runs it: the case window's operator and
// installation pages (load, every entry picked, F8 on another field), the case list, the
// catalogue lists (which are also the catalogues' editors) opened from their buttons, the
// inspection window's date list and the data sheets. Each planted row is named once with its
// column and value, every readable row is shown or printed, and nothing is stored over a
// planted row.
#include "support/Tastatur.h"
#include "support/Unlesbare_Werte.h"
#include "case_window/Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/SB.h"
#include "catalogues/Schutz.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/WVLTyp.h"
#include "catalogues/WZ.h"
#include "catalogues/ZELGIS.h"
#include "database/Anlagearten.h"
#include "operators/Betriebsdaten.h"
#include "printing/Datenblaetter.h"
#include "inspections/frmPruefung_Test.h"

#include <QDate>
#include <QSqlQuery>
#include <QVariant>

namespace {

using Datenbank::Tabellentext::Art;
using Datenbank::Tabellentext::Spalte;
using Datenbank::Tabellentext::Tabelle;

// A row planted with a value its column cannot carry.
struct Gepflanzt {
    const Tabelle* t;
    QString spalte, wert;
    qlonglong rowid = 0;
    QString genannt;   // the value as a message names it
};

// The planting and the checks, on the case window's fixture or the inspection window's.
template <class Basis>
class Pflanzung : public Basis {
protected:
    using Basis::meldungen;
    using Basis::werte;
    using Basis::tippen;

    void SetUp() override
    {
        Basis::SetUp();
        // A question whether to save the page before a pick is answered no: the pick goes on
        // and nothing typed is stored.
        Module1::Antworter_setzen([this](const QString& text, int16_t stil, const QString& titel, QString&) -> int16_t {
            meldungen.push_back({text, titel, stil});
            return text.startsWith(QStringLiteral("Sollen die ")) && !speichern_ja ? 7 : 6;
        });
    }
    // Set while the clerk wants the typing stored: the question is answered yes.
    bool speichern_ja = false;

    // A row of t: the given columns as SQL literals, every other number 0, date NULL, text ''.
    static qlonglong zeile(const Tabelle& t, const QHash<QString, QString>& werte)
    {
        QStringList spalten, literale;
        for (const Spalte& s : t.spalten) {
            spalten << QLatin1Char('"') + s.name + QLatin1Char('"');
            if (werte.contains(s.name)) literale << werte.value(s.name);
            else if (s.art == Art::Zahl || s.art == Art::Gleitkomma) literale << QStringLiteral("0");
            else if (s.art == Art::Datum) literale << QStringLiteral("NULL");
            else literale << QStringLiteral("''");
        }
        QSqlQuery q(Datenbank::Verbindung());
        const QString sql = QStringLiteral("INSERT INTO \"") + t.name + QStringLiteral("\" (") + spalten.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                            + literale.join(QLatin1Char(',')) + QLatin1Char(')');
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
        return q.lastInsertId().toLongLong();
    }
    // A text literal cut to the column's width.
    static QString literal(const Spalte& s, const QString& t) { return QLatin1Char('\'') + (s.breite > 0 ? t.left(s.breite) : t) + QLatin1Char('\''); }

    // Each value of its column's kind that the column cannot carry, in a row of its own made
    // by schluessel(n) (the key columns as literals; texts not given are filled from n). A
    // 64-bit column carries the 64-bit values: they are not planted there.
    std::vector<Gepflanzt> pflanzen(const Tabelle& t, const std::function<QHash<QString, QString>(int n)>& schluessel, int ab = 100)
    {
        std::vector<Gepflanzt> l;
        int n = ab;
        for (const Spalte& s : t.spalten) {
            for (const QString& w : Unlesbar::Werte_fuer(s)) {
                bool ganz = false;
                w.toLongLong(&ganz);
                if (s.breite == 64 && ganz) continue;
                ++n;
                QHash<QString, QString> werte = schluessel(n);
                for (const Spalte& x : t.spalten)
                    if (!werte.contains(x.name) && x.art == Art::Text && !x.nummernliste) werte[x.name] = literal(x, QStringLiteral("x%1").arg(n));
                const qlonglong rowid = zeile(t, werte);
                ausfuehren(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + s.name + QStringLiteral("\" = ") + w
                           + QStringLiteral(" WHERE rowid = ") + QString::number(rowid));
                QSqlQuery q(Datenbank::Verbindung());
                EXPECT_TRUE(q.exec(QStringLiteral("SELECT \"") + s.name + QStringLiteral("\" FROM \"") + t.name + QStringLiteral("\" WHERE rowid = ")
                                   + QString::number(rowid)));
                EXPECT_TRUE(q.next());
                l.push_back({&t, s.name, w, rowid, Datenbank::Tabellentext::Wert_nennen(q.value(0))});
            }
        }
        return l;
    }

    // A catalogue's readable row (every text "lesbar", numbers past the built-in rows) and its
    // planted rows, each numbered by every number column.
    std::vector<Gepflanzt> katalog_pflanzen(const Tabelle& t)
    {
        QHash<QString, QString> lesbar;
        for (const Spalte& s : t.spalten)
            if (s.nummernliste) lesbar[s.name] = QStringLiteral("'3,1,'");
            else if (s.art == Art::Text || s.art == Art::Memo) lesbar[s.name] = literal(s, QStringLiteral("lesbar"));
            else if (s.art == Art::Zahl) lesbar[s.name] = QStringLiteral("90");
        zeile(t, lesbar);
        return pflanzen(t, [&](int n) {
            QHash<QString, QString> z;
            for (const Spalte& s : t.spalten)
                if (s.art == Art::Zahl) z[s.name] = QString::number(n);
            return z;
        });
    }

    static void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Every row of t as stored, each value with its storage class (quote()), by rowid.
    static QStringList stand(const Tabelle& t, const QString& bedingung = QString())
    {
        QStringList spalten{QStringLiteral("rowid")};
        for (const Spalte& s : t.spalten) spalten << QStringLiteral("quote(\"") + s.name + QStringLiteral("\")");
        return werte(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM \"") + t.name + QStringLiteral("\" ") + bedingung
                     + QStringLiteral(" ORDER BY rowid"));
    }
    // The planted rows of t as stored.
    static QStringList gepflanzt_stand(const Tabelle& t, const std::vector<Gepflanzt>& l)
    {
        QStringList ids;
        for (const Gepflanzt& g : l)
            if (g.t == &t) ids << QString::number(g.rowid);
        return stand(t, QStringLiteral("WHERE rowid IN (") + ids.join(QLatin1Char(',')) + QLatin1Char(')'));
    }

    static bool liest(const Meldung& m) { return liest_text(m.text); }
    static bool liest_text(const QString& t) { return t.contains(QStringLiteral(" konnte nicht gelesen werden: Die Spalte ")); }
    static bool nennt(const Meldung& m, const Gepflanzt& g) { return nennt_text(m.text, g); }
    static bool nennt_text(const QString& t, const Gepflanzt& g)
    {
        const QString tabelle = QStringLiteral("Tabelle ") + g.t->name;
        return liest_text(t) && (t.startsWith(tabelle + QLatin1Char(',')) || t.startsWith(tabelle + QStringLiteral(" konnte")) || t.contains(QStringLiteral(": ") + tabelle + QLatin1Char(',')))
               && t.contains(QStringLiteral(": Die Spalte ") + g.spalte + QStringLiteral(" enthält ")) && t.endsWith(QStringLiteral(": ") + g.genannt);
    }
    // The messages cleared, and where the protocol stands.
    qsizetype protokoll_ab_ = 0;
    void meldungen_leeren()
    {
        meldungen.clear();
        protokoll_ab_ = this->protokoll().size();
    }
    // The protocol lines since the messages were last cleared that name a row no message shows:
    // a job shows the first row it cannot read and writes the others into the protocol.
    QStringList nur_protokolliert() const
    {
        QStringList l;
        for (const QString& z : this->protokoll().mid(protokoll_ab_))
            if (liest_text(z) && std::none_of(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return z.endsWith(m.text.trimmed()); })) l << z;
        return l;
    }
    // Each of the rows named exactly once since the messages were last cleared (in a message or,
    // by a job, in the protocol), and no other row named.
    void je_einmal_genannt(const std::vector<const Gepflanzt*>& rows, const std::string& job)
    {
        const QStringList p = nur_protokolliert();
        for (const Gepflanzt* g : rows) {
            const auto n = std::count_if(meldungen.begin(), meldungen.end(), [&](const Meldung& m) { return nennt(m, *g); })
                           + std::count_if(p.begin(), p.end(), [&](const QString& z) { return nennt_text(z, *g); });
            EXPECT_EQ(n, 1) << job << ": " << g->t->name.toStdString() << "." << g->spalte.toStdString() << " = " << g->wert.toStdString() << "\n"
                            << gelesen_texte().toStdString();
        }
        const auto alle = std::count_if(meldungen.begin(), meldungen.end(), [](const Meldung& m) { return liest(m); }) + p.size();
        EXPECT_EQ(static_cast<size_t>(alle), rows.size()) << job << ": " << gelesen_texte().toStdString() << p.join(QLatin1Char('\n')).toStdString();
        for (const Meldung& m : meldungen)
            if (liest(m)) EXPECT_EQ(m.stil, 16) << m.text.toStdString();
    }
    QString gelesen_texte() const
    {
        QStringList l;
        for (const Meldung& m : meldungen)
            if (liest(m)) l << m.text;
        return l.join(QLatin1Char('\n'));
    }
    bool gespeichert() const
    {
        return std::any_of(meldungen.begin(), meldungen.end(), [](const Meldung& m) { return m.text.endsWith(QStringLiteral(" gespeichert !")); });
    }
    // F8 where the focus is, after the clerk typed into feld.
    void aendern_und_f8(QWidget* feld, const QString& text)
    {
        if (feld->isEnabled()) {
            tippen(feld, text);
            QApplication::processEvents();
        }
        Tastatur::Taste(Qt::Key_F8);
    }
    // The page of the case window that shows the kind.
    int seite_der_art(const Anlagearten::Art& art) const
    {
        for (int s = 3; s <= 8; ++s)
            if (this->w->Anlagenseite(s) && this->w->Anlagenseite(s)->art() == QString(art.buchstabe)) return s;
        ADD_FAILURE() << "keine Seite für " << art.titel.toStdString();
        return 3;
    }
    // Builds the named data sheet of case 1234/nr: every cell's text, one line per row.
    static QString blatt(const QString& name, int32_t nr = 1)
    {
        Datenblatt::Blatt b;
        Datenblatt::Beschriftungen l;
        EXPECT_TRUE(Datenblaetter::Bauen(name, {QStringLiteral("1234"), nr, QString::number(nr), QStringLiteral("Umweltamt"), QStringLiteral("Meier")}, b, l));
        QStringList zeilen;
        for (int z = 1; z <= b.zeilen(); ++z) {
            QStringList zellen;
            for (int s = 1; s <= b.spalten(); ++s) zellen << b.text(z, s);
            zeilen << zellen.join(QLatin1Char('|'));
        }
        return zeilen.join(QLatin1Char('\n'));
    }
};

using JedeSpalteJedesFenster = Pflanzung<AnlagenseiteTest>;

// The data sheet of each installation kind.
QString blattname(QChar art)
{
    static const std::pair<char, const char*> namen[] = {{'L', "Lagerbehälter"}, {'A', "Abfüllplätze"}, {'H', "HBV-Anlagen"},
                                                          {'R', "Rohrleitungen"}, {'S', "Abscheider"},   {'J', "JGS-Anlagen"}};
    for (const auto& [b, n] : namen)
        if (art == QLatin1Char(b)) return QString::fromUtf8(n);
    ADD_FAILURE() << "kein Datenblatt für " << art.toLatin1();
    return {};
}

// Each installation kind's page: readable installations 1 and 2 (1 with readable chambers or
// media 1 and 2) beside an installation, and a chamber or medium of installation 1, for every
// value a column cannot carry. Loading the page, picking every installation and chamber it
// lists and F8 after typing in another field name each unreadable row once, show the readable
// ones, save the readable installation and store nothing over an unreadable one.
// One kind a test, so that each stays short.
class JedeArtJedesFenster : public JedeSpalteJedesFenster, public ::testing::WithParamInterface<size_t> {};

TEST_P(JedeArtJedesFenster, AnlagenseitenJederArt)
{
    ASSERT_LT(GetParam(), Anlagearten::Arten().size());
    {
        const Anlagearten::Art& art = Anlagearten::Arten()[GetParam()];
        const Tabelle& t = art.beschreibung();
        const std::string job = t.name.toStdString();
        SCOPED_TRACE(job);
        const QString buchstabe = QLatin1Char('\'') + QString(art.buchstabe) + QLatin1Char('\'');
        const auto anlage = [&](int medium) {
            return QHash<QString, QString>{{QStringLiteral("AZ"), QLatin1Char('\'') + Fall_AZ + QLatin1Char('\'')},
                                           {QStringLiteral("Nr"), QStringLiteral("1")},
                                           {QStringLiteral("Anlageart"), buchstabe},
                                           {QStringLiteral("MediumNr"), QString::number(medium)}};
        };
        for (int m : {1, 2}) {
            auto werte = anlage(m);
            werte[QStringLiteral("Bezeichnung")] = QStringLiteral("'lesbar %1'").arg(m);
            // Measure lists as converted data leave them: read as their numbers.
            for (const Spalte& s : t.spalten)
                if (s.nummernliste) werte[s.name] = QStringLiteral("'3,1,'");
            zeile(t, werte);
        }
        // Each value read in another form than the stored one (no date as NULL, blank or before
        // 1901; a list with a fixed width's blanks) in an installation of its own: listed, shown
        // and named nowhere, as the stored form is.
        int anders = 2;
        for (const Spalte& s : t.spalten)
            for (const auto& [wert, gleich] : Unlesbar::Lesbar_anders(s)) {
                auto werte = anlage(++anders);
                werte[QStringLiteral("Bezeichnung")] = QStringLiteral("'lesbar %1'").arg(anders);
                for (const Spalte& l : t.spalten)
                    if (l.nummernliste) werte[l.name] = QStringLiteral("'3,1,'");
                werte[s.name] = wert;
                zeile(t, werte);
            }
        ASSERT_GT(anders, 10);
        ASSERT_LT(anders, 100);
        std::vector<Gepflanzt> gepflanzt = pflanzen(t, [&](int n) { return anlage(n); });
        const Tabelle* k = art.hat_kinder() ? &art.kindbeschreibung() : nullptr;
        if (k) {
            const auto kind = [&](int nr) {
                auto werte = anlage(1);
                werte[QStringLiteral("MedienNr")] = QString::number(nr);
                return werte;
            };
            for (int m : {1, 2}) {
                auto werte = kind(m);
                werte[QStringLiteral("MedienInhalt")] = QStringLiteral("'lesbar kind %1'").arg(m);
                zeile(*k, werte);
            }
            for (Gepflanzt& g : pflanzen(*k, kind)) gepflanzt.push_back(g);
        }
        // Rows moved out of the case by their planted case number are no row of this case.
        std::vector<const Gepflanzt*> im_fall;
        for (const Gepflanzt& g : gepflanzt)
            if (g.spalte != QLatin1String("Nr") && !(g.t == k && g.spalte == QLatin1String("MediumNr"))) im_fall.push_back(&g);
        const QStringList vorher = gepflanzt_stand(t, gepflanzt);
        const QStringList kinder_vorher = k ? gepflanzt_stand(*k, gepflanzt) : QStringList();
        ASSERT_FALSE(vorher.isEmpty());

        meldungen_leeren();
        laden_auf(0, true);
        const int seite = seite_der_art(art);
        w->SSTab1()->Tab_setzen(seite - 1);
        QApplication::processEvents();
        QComboBox* anlagen = w->Combo(seite, 0);
        // The readable installations are listed, first one shown; the unreadable ones whose
        // number cannot be read are not.
        QStringList nummern = eintraege(anlagen);
        ASSERT_GE(nummern.size(), 2) << nummern.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(nummern.mid(0, 2), QStringList({"1", "2"}));
        EXPECT_EQ(text(w->feld(seite, 1)), QStringLiteral("lesbar 1"));
        if (k) {
            const QStringList kinder = eintraege(w->Combo(seite, 1));
            EXPECT_EQ(kinder.mid(0, 2), QStringList({"1", "2"})) << kinder.join(QLatin1Char(',')).toStdString();
            // Every chamber or medium the list offers is picked; F8 while an unreadable one is shown.
            for (int i = 0; i < kinder.size(); ++i) {
                w->Combo(seite, 1)->setCurrentIndex(i);
                QApplication::processEvents();
                if (kinder[i].toInt() > 100) aendern_und_f8(w->feld(seite, 2), QStringLiteral("Kind %1").arg(i));
            }
            w->Combo(seite, 1)->setCurrentIndex(0);
        }
        // F8 on the readable installation 1 after another field changed: saved.
        tippen(w->feld(seite, 2), QStringLiteral("Anders"));
        const size_t vor_f8 = meldungen.size();
        Tastatur::Taste(Qt::Key_F8);
        EXPECT_TRUE(std::any_of(meldungen.begin() + static_cast<std::ptrdiff_t>(vor_f8), meldungen.end(),
                                [](const Meldung& m) { return m.text.endsWith(QStringLiteral(" 1 gespeichert !")); }))
            << (meldungen.size() > vor_f8 ? meldungen.back().text.toStdString() : std::string("keine Meldung"));
        for (const Spalte& s : t.spalten)
            if (s.nummernliste)
                EXPECT_EQ(werte(QStringLiteral("SELECT \"") + s.name + QStringLiteral("\" FROM \"") + t.name + QStringLiteral("\" WHERE MediumNr = 1")),
                          QStringList{QStringLiteral("3,1,")})
                    << s.name.toStdString();
        // Every other installation listed is picked; on an unreadable one the clerk types and
        // presses F8, which is refused.
        int unlesbar_gelistet = 0;
        for (int i = 1; i < nummern.size(); ++i) {
            anlagen->setCurrentIndex(i);
            QApplication::processEvents();
            if (nummern[i].toInt() > 100) {
                ++unlesbar_gelistet;
                const size_t vor = meldungen.size();
                aendern_und_f8(w->feld(seite, 2), QStringLiteral("Anders %1").arg(i));
                EXPECT_TRUE(std::any_of(meldungen.begin() + static_cast<std::ptrdiff_t>(vor), meldungen.end(), [](const Meldung& m) {
                    return m.text.contains(QStringLiteral(" konnte nicht gespeichert werden !"));
                })) << nummern[i].toStdString();
                for (size_t m = vor; m < meldungen.size(); ++m) EXPECT_FALSE(meldungen[m].text.endsWith(QStringLiteral(" gespeichert !"))) << meldungen[m].text.toStdString();
            } else {
                EXPECT_EQ(text(w->feld(seite, 1)), QStringLiteral("lesbar ") + nummern[i]);
            }
        }
        je_einmal_genannt(im_fall, job);
        // Most unreadable installations keep a readable number: they are listed and refused.
        EXPECT_GT(unlesbar_gelistet, static_cast<int>(im_fall.size()) / 3);

        // Nothing stored over a planted row.
        EXPECT_EQ(gepflanzt_stand(t, gepflanzt), vorher);
        if (k) EXPECT_EQ(gepflanzt_stand(*k, gepflanzt), kinder_vorher);

        // The kind's data sheet prints every readable installation and chamber or medium and
        // names each unreadable row once.
        meldungen_leeren();
        const QString gedruckt = blatt(blattname(art.buchstabe));
        for (const char* lesbar : {"lesbar 1", "lesbar 2"}) EXPECT_TRUE(gedruckt.contains(QString::fromUtf8(lesbar))) << lesbar << "\n" << gedruckt.toStdString();
        if (k)
            for (const char* lesbar : {"lesbar kind 1", "lesbar kind 2"})
                EXPECT_TRUE(gedruckt.contains(QString::fromUtf8(lesbar))) << lesbar << "\n" << gedruckt.toStdString();
        // It also names a chamber or medium of the case whose installation number cannot be read.
        std::vector<const Gepflanzt*> im_blatt = im_fall;
        for (const Gepflanzt& g : gepflanzt)
            if (g.t == k && g.spalte == QLatin1String("MediumNr")) im_blatt.push_back(&g);
        je_einmal_genannt(im_blatt, job + " Datenblatt");

        Vorgaenge::Daten_geaendert = false;
        w.reset();
        ausfuehren(QStringLiteral("DELETE FROM \"") + t.name + QLatin1Char('"'));
        if (k) ausfuehren(QStringLiteral("DELETE FROM \"") + k->name + QLatin1Char('"'));
    }
}
INSTANTIATE_TEST_SUITE_P(Arten, JedeArtJedesFenster, ::testing::Range<size_t>(0, 6));

// The operator and site pages read the case's operator row: each unreadable value in a case of
// its own. Loading that case names the row once, F8 after typing in another field stores
// nothing over it; the readable case loads and saves.
TEST_F(JedeSpalteJedesFenster, BetreiberseiteJedeSpalte)
{
    const Tabelle& t = Betriebsdaten::Beschreibung();
    const std::vector<Gepflanzt> gepflanzt = pflanzen(t, [](int n) {
        return QHash<QString, QString>{{QStringLiteral("AZ"), QLatin1Char('\'') + Fall_AZ + QLatin1Char('\'')}, {QStringLiteral("NR"), QString::number(n)}};
    });
    const QStringList vorher = stand(t);
    oeffnen();
    for (const Gepflanzt& g : gepflanzt) {
        if (g.spalte == QLatin1String("NR")) continue;
        SCOPED_TRACE(g.spalte.toStdString() + " = " + g.wert.toStdString());
        const QString nr = QString::number(g.rowid);
        const int32_t fall = werte(QStringLiteral("SELECT NR FROM Betriebsdaten WHERE rowid = ") + nr).value(0).toInt();
        meldungen_leeren();
        w->Laden_Vorgaenge({QStringLiteral("1234"), fall});
        w->Maske_bearbeiten(-1);
        QApplication::processEvents();
        aendern_und_f8(w->Text1(3), QStringLiteral("Anders"));
        EXPECT_FALSE(gespeichert());
        for (const Meldung& m : meldungen) EXPECT_FALSE(m.text.contains(QStringLiteral("neu angelegt"))) << m.text.toStdString();
        je_einmal_genannt({&g}, "Betriebsdaten");
        Vorgaenge::Daten_geaendert = false;
        // The operator sheet of that case names it once too.
        meldungen_leeren();
        blatt(QStringLiteral("Betreiberdaten"), fall);
        je_einmal_genannt({&g}, "Betreiberdaten");
    }
    EXPECT_EQ(stand(t), vorher);

    // The readable case beside them loads and saves.
    meldungen_leeren();
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    w->Maske_bearbeiten(-1);
    QApplication::processEvents();
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Alpha"));
    aendern_und_f8(w->Text1(3), QStringLiteral("Beta"));
    EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), liest), 0) << gelesen_texte().toStdString();
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE NR = 1")), QStringList({"Beta"}));
    meldungen_leeren();
    EXPECT_TRUE(blatt(QStringLiteral("Betreiberdaten")).contains(QStringLiteral("Beta")));
    EXPECT_EQ(std::count_if(meldungen.begin(), meldungen.end(), liest), 0) << gelesen_texte().toStdString();

    // The case list (F5) reads each case's number: a case whose number cannot be read is named
    // once, every other case is listed.
    std::vector<const Gepflanzt*> nummer_unlesbar;
    for (const Gepflanzt& g : gepflanzt)
        if (g.spalte == QLatin1String("NR")) nummer_unlesbar.push_back(&g);
    ASSERT_FALSE(nummer_unlesbar.empty());
    const int faelle = werte(QStringLiteral("SELECT COUNT(*) FROM Betriebsdaten")).value(0).toInt();
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    QApplication::processEvents();
    Vorgaenge::Daten_geaendert = false;
    meldungen_leeren();
    int gelistet = -1;
    {
        Im_Fenster lauf([&](Fenster4* f) { gelistet = f->Grid1()->zeilen(); });
        w->Text0(0)->setFocus();
        QApplication::processEvents();
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(gelistet, faelle - static_cast<int>(nummer_unlesbar.size()));
    je_einmal_genannt(nummer_unlesbar, "Vorgangsliste");
}

// A catalogue list and how the clerk opens it from the case window.
struct Katalogliste {
    const char* name;
    const Tabelle& (*tabelle)();
    QString (*oeffnen)(Vorgaenge& v);
    bool mehrfach = false;   // ticks rows and takes them with "&Ok"
};

QString klicken(QPushButton* knopf)
{
    Vorgaenge::Auswahl_Ergebnis.clear();
    QTest::mouseClick(knopf, Qt::LeftButton);
    return Vorgaenge::Auswahl_Ergebnis;
}

// Every catalogue list the case window and the inspection and follow-up windows open: for each
// column every value it cannot carry in a row of its own beside a readable row. The list names
// each unreadable row once, lists every other row, and the readable one can be picked.
TEST_F(JedeSpalteJedesFenster, KataloglistenJedeSpalte)
{
    const Katalogliste listen[] = {
        // Before the towns: a town picked on the operator page filters the streets by it.
        {"Strassen", Strassen::Beschreibung, [](Vorgaenge& v) { return klicken(v.F4_Fenster1(4)); }},
        {"SB", SB::Beschreibung, [](Vorgaenge& v) { return klicken(v.F4_Fenster0(1)); }},
        {"Staedte", Staedte::Beschreibung, [](Vorgaenge& v) { return klicken(v.F4_Fenster1(3)); }},
        {"WZ", WZ::Beschreibung, [](Vorgaenge& v) { return klicken(v.F4_Fenster1(0)); }},
        {"Anrede", []() -> const Tabelle& { return Anrede::Beschreibung().tabelle; }, [](Vorgaenge& v) { return klicken(v.F4_Fenster1(1)); }},
        {"Titel", []() -> const Tabelle& { return Titel::Beschreibung().tabelle; }, [](Vorgaenge& v) { return klicken(v.F4_Fenster1(2)); }},
        {"WSG", []() -> const Tabelle& { return WSG::Beschreibung().tabelle; }, [](Vorgaenge& v) { return klicken(v.F4_Fenster2(3)); }},
        {"WSZ", []() -> const Tabelle& { return WSZ::Beschreibung().tabelle; }, [](Vorgaenge& v) { return klicken(v.F4_Fenster2(4)); }},
        {"Zustaendig", []() -> const Tabelle& { return Zustaendig::Beschreibung().tabelle; }, [](Vorgaenge& v) { return klicken(v.F4_Fenster2(5)); }},
        {"Pruefer", []() -> const Tabelle& { return Pruefer::Beschreibung().tabelle; }, [](Vorgaenge& v) { return Pruefer::Auswahl_Pruefer(&v, 1); }},
        {"Ueberwachung", []() -> const Tabelle& { return Ueberwachung::Beschreibung().tabelle; },
         [](Vorgaenge& v) { return Ueberwachung::Auswahl_Ueberwachung(&v, 1); }},
        {"Maengel", []() -> const Tabelle& { return Maengel::Beschreibung().tabelle; }, [](Vorgaenge& v) { return Maengel::Auswahl_Maengel(&v, 7); }},
        {"WVLTyp", WVLTyp::Beschreibung, [](Vorgaenge& v) { return WVLTyp::Auswahl_WVLTyp(&v, 0); }},
        {"Schutz", Schutz::Beschreibung, [](Vorgaenge& v) { return Schutz::Auswahl_Schutz(&v, 1); }, true},
    };
    fall_bearbeiten();
    for (const Katalogliste& l : listen) {
        const Tabelle& t = l.tabelle();
        const std::string job = l.name;
        SCOPED_TRACE(job);
        const std::vector<Gepflanzt> gepflanzt = katalog_pflanzen(t);
        ASSERT_FALSE(gepflanzt.empty());
        std::vector<const Gepflanzt*> alle;
        for (const Gepflanzt& g : gepflanzt) alle.push_back(&g);
        const QStringList vorher = stand(t);
        const int anzahl = werte(QStringLiteral("SELECT COUNT(*) FROM \"") + t.name + QLatin1Char('"')).value(0).toInt();

        meldungen_leeren();
        int zeilen = -1;
        bool gefunden = false;
        Im_Fenster lauf([&](Fenster4* f) {
            zeilen = f->Grid1()->zeilen();
            for (int z = 1; z <= zeilen && !gefunden; ++z)
                for (int s = 1; s <= f->Grid1()->spalten() && !gefunden; ++s)
                    if (f->Grid1()->text(z, s).trimmed() == QLatin1String("lesbar")) {
                        Fenster4_Hilfen::zelle_klicken(f, z, s, true);
                        gefunden = true;
                    }
            if (l.mehrfach && Fenster4::geladen() == f && f->isVisible()) QTest::mouseClick(f->Command1(), Qt::LeftButton);
        });
        const QString genommen = l.oeffnen(*w);
        EXPECT_TRUE(lauf.gezeigt);
        EXPECT_TRUE(gefunden);
        EXPECT_EQ(zeilen, anzahl - static_cast<int>(gepflanzt.size()));
        if (!l.mehrfach)
            EXPECT_TRUE(!genommen.trimmed().isEmpty() && QStringLiteral("lesbar").startsWith(genommen.trimmed())) << genommen.toStdString();
        je_einmal_genannt(alle, job);
        EXPECT_EQ(stand(t), vorher);
        QApplication::processEvents();
    }
}

// The case window's list of GIS systems, read when the window opens: every unreadable row of
// the systems' table named once, the readable ones listed after "no system".
TEST_F(JedeSpalteJedesFenster, GISListeJedeSpalte)
{
    const Tabelle& t = ZELGIS::Beschreibung();
    const std::vector<Gepflanzt> gepflanzt = katalog_pflanzen(t);
    ASSERT_FALSE(gepflanzt.empty());
    std::vector<const Gepflanzt*> alle;
    for (const Gepflanzt& g : gepflanzt) alle.push_back(&g);
    const int anzahl = werte(QStringLiteral("SELECT COUNT(*) FROM ZELGIS")).value(0).toInt();
    const QStringList vorher = stand(t);

    meldungen_leeren();
    oeffnen();
    QStringList systeme = eintraege(w->ComboGIS());
    EXPECT_EQ(systeme.size(), 1 + anzahl - static_cast<int>(gepflanzt.size())) << systeme.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(systeme.contains(QStringLiteral("lesbar"))) << systeme.join(QLatin1Char(',')).toStdString();
    je_einmal_genannt(alle, "GIS-Systeme");
    EXPECT_EQ(stand(t), vorher);
}

class JedeSpalteJedesPruefFenster : public Pflanzung<frmPruefungTest> {
protected:
    // The keys of planted inspection n: tank 1, each on a date of its own.
    static QHash<QString, QString> pruefung_schluessel(int n)
    {
        return QHash<QString, QString>{{QStringLiteral("AZ"), QLatin1Char('\'') + AZ + QLatin1Char('\'')},
                                       {QStringLiteral("Nr"), QStringLiteral("1")},
                                       {QStringLiteral("Anlageart"), QStringLiteral("'L'")},
                                       {QStringLiteral("MedienNr"), QStringLiteral("1")},
                                       {QStringLiteral("PrüfungDat"), QStringLiteral("'%1'").arg(QDate(2000, 1, 1).addDays(n).toString(Qt::ISODate))}};
    }
};

// The inspections of tank 1: two readable ones beside one for every value a column cannot carry,
// each on a date of its own before them. The inspection window's date list and the inspection
// sheet name each unreadable one once and list both readable ones after them.
TEST_F(JedeSpalteJedesPruefFenster, PruefterminlisteUndPruefblatt)
{
    tank(1, 12, [](Lagerbehaelter::Satz_Lagerbehaelter& s) { s.Bezeichnung = QStringLiteral("lesbar 1"); });
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.01.2020"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.01.2021"));
    const Tabelle& t = Ueberpruefung::Beschreibung();
    const std::vector<Gepflanzt> gepflanzt = pflanzen(t, pruefung_schluessel);
    std::vector<const Gepflanzt*> im_fall;
    for (const Gepflanzt& g : gepflanzt)
        if (g.spalte != QLatin1String("Nr") && g.spalte != QLatin1String("MedienNr")) im_fall.push_back(&g);
    const QStringList vorher = gepflanzt_stand(t, gepflanzt);

    oeffnen();
    Fensterregister::Hauptfenster = w.get();
    w->SSTab1()->Tab_setzen(2);
    w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    QApplication::processEvents();
    fall_ = true;
    meldungen_leeren();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // Only the two readable dates: every planted row of the tank is unreadable.
    QStringList daten = eintraege(p->ComboPruef());
    daten.sort();
    EXPECT_EQ(daten, QStringList({"01.01.2020", "01.01.2021"}));
    je_einmal_genannt(im_fall, "Prüftermine");
    EXPECT_EQ(gepflanzt_stand(t, gepflanzt), vorher);

    // The sheet reads every inspection of the case, those of other installation numbers too.
    std::vector<const Gepflanzt*> im_vorgang;
    for (const Gepflanzt& g : gepflanzt)
        if (g.spalte != QLatin1String("Nr")) im_vorgang.push_back(&g);
    meldungen_leeren();
    const QString gedruckt = blatt(QStringLiteral("Prüfungen"));
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("01.01.2020"))) << gedruckt.toStdString();
    EXPECT_TRUE(gedruckt.contains(QStringLiteral("01.01.2021"))) << gedruckt.toStdString();
    je_einmal_genannt(im_vorgang, "Prüfungen");
}

// The same inspections saved over: for each planted row whose date and installation can be read,
// the inspection save of its date for tank 1, then "alle" over tanks 1 and 2, is refused with one
// message naming it; nothing is stored over any planted row, nor for tank 2.
TEST_F(JedeSpalteJedesPruefFenster, PruefungSpeichernUndAlleNieUeberUnlesbare)
{
    tank(1, 12);
    tank(2, 12);
    const Tabelle& t = Ueberpruefung::Beschreibung();
    const std::vector<Gepflanzt> gepflanzt = pflanzen(t, pruefung_schluessel);
    const QStringList vorher = stand(t);
    std::vector<std::pair<const Gepflanzt*, QString>> ueber;   // the row and its date as typed
    for (const Gepflanzt& g : gepflanzt) {
        if (g.spalte == QLatin1String("Nr") || g.spalte == QLatin1String("MedienNr") || g.spalte == QStringLiteral("PrüfungDat")) continue;
        const QString iso = werte(QStringLiteral("SELECT PrüfungDat FROM Überprüfung WHERE rowid = ") + QString::number(g.rowid)).value(0);
        ueber.emplace_back(&g, QDate::fromString(iso.left(10), Qt::ISODate).toString(QStringLiteral("dd.MM.yyyy")));
    }
    ASSERT_GT(ueber.size(), 5u);
    for (const auto& [g, datum] : ueber) ASSERT_FALSE(datum.isEmpty()) << g->spalte.toStdString();

    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // The save asks first (declined, the typing would be dropped); "Ja" meets the refusal.
    const auto jede_abgelehnt = [&](const std::string& job, const QString& fuer) {
        for (const auto& [g, datum] : ueber) {
            SCOPED_TRACE(job + ": " + g->spalte.toStdString() + " = " + g->wert.toStdString());
            neues_datum(p, datum);
            tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
            meldungen_leeren();
            speichern_ja = true;
            taste(p->TextPruef(2), Qt::Key_F8);
            speichern_ja = false;
            EXPECT_EQ(gezeigt(), QStringList({QStringLiteral("Sollen die Prüftermine für ") + fuer + QStringLiteral(" gespeichert werden ?"),
                                              QStringLiteral("Prüftermine konnten nicht gespeichert werden !\rDie Prüfung vom ") + datum
                                                  + QStringLiteral(" für Behälter Nr.: 1 konnte nicht gelesen werden und wird nicht überschrieben.\r(siehe Protokoll)")}));
        }
    };
    jede_abgelehnt("Speichern", QStringLiteral("Behälter Nr.: 1"));
    // The typing is declined when another installation is picked.
    antworten({7, 7, 7});
    for (const char* eintrag : {"1", "2", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    QStringList markiert;
    for (const QListWidgetItem* i : p->List1()->selectedItems()) markiert << i->text();
    markiert.sort();
    ASSERT_EQ(markiert, (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("alle")}));
    jede_abgelehnt("alle", QStringLiteral("alle markierten Behälter Nr.:"));
    EXPECT_EQ(stand(t), vorher);
}

} // namespace
