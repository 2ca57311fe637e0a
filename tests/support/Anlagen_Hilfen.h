#pragma once
// The installation kinds' tests' shared set-up: the database a first start makes, statements
// and query rows as text, installations and their chambers or media stored through their
// modules, and a stand-in for the case window with the fields the modules write.
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "support/Umgebung.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class AnlagenTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_anlegen();
        QDir().mkpath(QFileInfo(textdatei(QStringLiteral("x"))).absolutePath());
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        meldungen.clear();
    }
    void TearDown() override
    {
        vorgaenge.reset();
        Umgebung::TearDown();
    }
    // The tables as a first start makes them.
    virtual void datenbank_anlegen() { erststart(); }

    static void ausfuehren(const QString& sql)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // The rows of a query, each as its values joined by "|" (NULL as "NULL"), trimmed when asked.
    static QStringList zeilen(const QString& sql, bool getrimmt = false)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(sql)) {
            ADD_FAILURE() << sql.toStdString() << ": " << q.lastError().text().toStdString();
            return l;
        }
        while (q.next()) {
            QStringList w;
            for (int i = 0; i < q.record().count(); ++i) {
                const QString t = q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString();
                w << (getrimmt ? t.trimmed() : t);
            }
            l << w.join(QLatin1Char('|'));
        }
        return l;
    }

    // A record of an installation of the kind (letter art) under case az/nr.
    template <typename Satz>
    static Satz schluessel(const char* art, const QString& az, int32_t nr, int16_t medium)
    {
        Satz s;
        s.AZ = az;
        s.Nr = nr;
        s.Anlageart = QString::fromLatin1(art);
        s.MediumNr = medium;
        return s;
    }
    // The installation stored through its module's insert (which takes the record as it is or
    // to change), after mehr filled in the rest.
    template <typename Satz, typename Einfuegen>
    static void einfuegen(Einfuegen speichern, const char* art, const QString& az, int32_t nr, int16_t medium,
                          const std::function<void(Satz&)>& mehr)
    {
        Satz s = schluessel<Satz>(art, az, nr, medium);
        if (mehr) mehr(s);
        ASSERT_TRUE(speichern(s)) << Datenbank::SQL_Text.toStdString() << "\n" << Module1::DB_Fehlertext.toStdString();
    }
    // A chamber or medium of the installation, with its contents and water hazard class.
    template <typename Satz, typename Einfuegen>
    static void kind_einfuegen(Einfuegen speichern, const char* art, const QString& az, int32_t nr, int16_t medium, int16_t mediennr,
                               const QString& inhalt, const QString& wgk)
    {
        einfuegen<Satz>(speichern, art, az, nr, medium, [&](Satz& s) {
            s.MedienNr = mediennr;
            s.MedienInhalt = inhalt;
            s.WGK = wgk;
        });
    }

    // What a reader (a module's list procedure over Recordset_Haupt) delivers from its first row
    // until Daten_Ende, each row as zeile writes the record.
    template <typename Satz, typename Leser, typename Zeile>
    static QStringList bis_zum_ende(Leser leser, Satz& s, Zeile zeile)
    {
        QStringList l;
        Datenbank::Zeilen_Zaehler = 1;
        for (;;) {
            leser(s);
            if (Datenbank::Daten_Ende) break;
            l << zeile(s);
        }
        return l;
    }

    // A number reader's rows: each installation's MediumNr and decommissioning date, "1|02.03.2004".
    template <typename Satz, typename Leser>
    static QStringList nummern_lesen(Leser leser, Satz& s)
    {
        return bis_zum_ende(leser, s, [](const Satz& r) { return QString::number(r.MediumNr) + QLatin1Char('|') + r.StillegungDat.getrimmt(); });
    }

    // The follow-up fields of the installation of s, read by its module into a record of s's key alone.
    template <typename Satz, typename Lesen>
    static Satz folgefelder_lesen(Lesen lesen, const Satz& s)
    {
        Satz w;
        w.AZ = s.AZ;
        w.Nr = s.Nr;
        w.MediumNr = s.MediumNr;
        EXPECT_TRUE(lesen(w));
        return w;
    }

    // A record with every column of its table set, so that a column lost, cut or moved shows:
    // a text is its column's name cut to the width (a measure list the column's place), a number 1 (Prüfpflichtig 2, a double wall
    // "…DE" -1), dates and floats differ by the column's place, a memo runs over two lines. The
    // key is 00012345 / 17, the kind's letter, installation and medium 1; mehr sets columns by
    // name, each value as the record holds it.
    template <typename Satz>
    static Satz voll(const char* art, const Datenbank::Tabellentext::Tabelle& t, void (*fuellen)(Satz&, const QStringList&),
                     std::initializer_list<std::pair<const char*, const char*>> mehr = {})
    {
        using Datenbank::Tabellentext::Art;
        QStringList f;
        for (const auto& s : t.spalten) {
            const int i = static_cast<int>(f.size());
            if (s.name == QLatin1String("AZ")) f << QStringLiteral("00012345");
            else if (s.name == QLatin1String("Nr")) f << QStringLiteral("17");
            else if (s.name == QLatin1String("Anlageart")) f << QString::fromLatin1(art);
            else if (s.art == Art::Zahl && s.name == QStringLiteral("Prüfpflichtig")) f << QStringLiteral("2");
            else if (s.art == Art::Zahl) f << (s.name.endsWith(QLatin1String("DE")) ? QStringLiteral("-1") : QStringLiteral("1"));
            else if (s.art == Art::Datum) f << QDate(2003, 1, 1).addDays(i).toString(QStringLiteral("dd.MM.yyyy"));
            else if (s.art == Art::Gleitkomma) f << QString::number(i) + QStringLiteral(",5");
            else if (s.art == Art::Memo) f << s.name + QStringLiteral(" 1\r\nZeile 2");
            // A measure list differs by the column's place too.
            else if (s.nummernliste) f << QString::number(i);
            else f << s.name.left(s.breite);
        }
        for (const auto& [name, wert] : mehr) {
            const QString n = QString::fromUtf8(name);
            const auto it = std::find_if(t.spalten.begin(), t.spalten.end(), [&n](const auto& s) { return s.name == n; });
            if (it == t.spalten.end()) ADD_FAILURE() << "no column " << name;
            else f[it - t.spalten.begin()] = QString::fromUtf8(wert);
        }
        Satz satz;
        fuellen(satz, f);
        return satz;
    }

    // The follow-up fields written through the module (Überwachung set otherwise) and read back
    // into a record of s's key alone: date, type and hearing as written, Überwachung as stored.
    template <typename Satz, typename Aendern, typename Lesen>
    static void folgefelder_schreiben(Aendern aendern, Lesen lesen, Satz s, const QString& ueberwachung)
    {
        s.WiedervorlageDat = QStringLiteral("01.07.2025");
        s.WiedervorlageTyp = QStringLiteral("Prüfung");
        s.AnhoerungDat = QStringLiteral("02.02.2028");
        s.Ueberwachung = QStringLiteral("anders");
        EXPECT_EQ(aendern(s), 1);
        const Satz w = folgefelder_lesen(lesen, s);
        const QStringList gelesen = {w.WiedervorlageDat.getrimmt(), w.WiedervorlageTyp.getrimmt(), w.AnhoerungDat.getrimmt(),
                                     w.Ueberwachung.getrimmt()};
        EXPECT_EQ(gelesen, QStringList({QStringLiteral("01.07.2025"), QStringLiteral("Prüfung"), QStringLiteral("02.02.2028"), ueberwachung}));
    }

    // The text file of a table in the export folder (which SetUp made).
    static QString textdatei(const QString& name) { return Module1::Pfad_Export + name + QStringLiteral(".txt"); }
    // A text file's bytes (none when it cannot be read), and the file written as lines in
    // Windows-1252 with CR LF.
    static QByteArray bytes(const QString& name)
    {
        QFile f(textdatei(name));
        if (!f.open(QIODevice::ReadOnly)) return {};
        return f.readAll();
    }
    static void schreiben(const QString& name, const QStringList& zeilen)
    {
        QFile f(textdatei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& z : zeilen) f.write(Ansi::kodieren(z) + "\r\n");
    }

public:
    // A table's text file as the tests drive it.
    struct Textdatei {
        QString datei;  // the file's name without ".txt"
        QString titel;  // the table as the log names it
        QString abfrage; // all its rows, in a fixed order
        void (*exportieren)();
        void (*importieren)();
        QStringList zeilen() const { return AnlagenTest::zeilen(abfrage); }
    };

protected:
    // Each text typed (ending in "%") into the field of a record of case az / 1, installation 4,
    // and the look-up run: a find ("" for none) fills the field and keeps the key; a miss sets
    // Daten_Ende and clears the field, with satz_leeren the whole record.
    template <typename Satz, typename Feld>
    static void vorausfuellen(const QString& az, bool (*suchen)(Satz&), Feld Satz::*feld,
                              std::initializer_list<std::pair<const char*, const char*>> getippt_gefunden, bool satz_leeren)
    {
        for (const auto& [getippt, gefunden] : getippt_gefunden) {
            SCOPED_TRACE(getippt);
            Satz s = schluessel<Satz>("", az, 1, 4);
            s.*feld = QString::fromUtf8(getippt);
            ASSERT_TRUE(suchen(s));
            EXPECT_EQ((s.*feld).getrimmt(), QString::fromUtf8(gefunden));
            EXPECT_EQ(Datenbank::Daten_Ende, *gefunden == 0 ? -1 : 0);
            const bool geleert = satz_leeren && *gefunden == 0;
            EXPECT_EQ(QStringLiteral("%1/%2/%3").arg(s.AZ.getrimmt()).arg(s.Nr).arg(s.MediumNr),
                      geleert ? QStringLiteral("/0/0") : az + QStringLiteral("/1/4"));
        }
    }

    // The record stored, then once more under its key: refused by the unique index, counted and
    // protocolled with the table, nothing shown.
    template <typename Satz, typename Einfuegen>
    void doppelt_verweigert(Einfuegen einfuegen, Satz s, const QString& tabelle)
    {
        ASSERT_TRUE(einfuegen(s));
        const int16_t fehler = Module1::Fehler_Zaehler;
        meldungen.clear();
        EXPECT_FALSE(einfuegen(s));
        EXPECT_EQ(Module1::Fehler_Zaehler, fehler + 1);
        EXPECT_TRUE(meldungen.empty());
        EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("Fehler beim schreiben der Tabelle %1 ! %2: ").arg(tabelle).arg(fehler + 1)))
            << protokoll().last().toStdString();
    }

    // A delete of installation number 0 or -1 (either would take the whole case): refused with
    // the fixed message under the window's title, counted, and the table keeps its rows.
    template <typename Satz, typename Loeschen>
    void loeschen_verweigert(Loeschen loeschen, Satz s, const QString& tabelle)
    {
        const QString alle = QStringLiteral("SELECT AZ, Nr, MediumNr FROM ") + tabelle + QStringLiteral(" ORDER BY 1, 2, 3");
        const QStringList vorher = zeilen(alle);
        for (const int16_t nr : {0, -1}) {
            SCOPED_TRACE(nr);
            meldungen.clear();
            const int16_t fehler = Module1::Fehler_Zaehler;
            s.MediumNr = nr;
            EXPECT_EQ(loeschen(s), -1);
            EXPECT_EQ(Module1::Fehler_Zaehler, fehler + 1);
            EXPECT_TRUE(protokoll().last().startsWith(QStringLiteral("DBAction "))) << protokoll().last().toStdString();
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
            EXPECT_EQ(meldungen[0].stil, 64);
            EXPECT_EQ(meldungen[0].titel, Module1::Meldung_Titel);
        }
        EXPECT_EQ(zeilen(alle), vorher);
    }

    // The deletes on case Nr 1 of s's AZ, which holds installations 1 and 3 beside number 3 of case
    // Nr 2: 0 and -1 refused, then number 3, then the rest of the case and nothing of the other.
    template <typename Satz, typename Loeschen, typename Vorgang>
    void loeschen_je_anlage_und_vorgang(Loeschen satz_loeschen, Vorgang vorgang_loeschen, Satz s, const QString& tabelle)
    {
        loeschen_verweigert(satz_loeschen, s, tabelle);
        const QString nummern = QStringLiteral("SELECT Nr, MediumNr FROM ") + tabelle + QStringLiteral(" ORDER BY Nr, MediumNr");
        EXPECT_EQ(zeilen(nummern), QStringList({"1|1", "1|3", "2|3"}));
        s.MediumNr = 3;
        EXPECT_EQ(satz_loeschen(s), 1);
        EXPECT_EQ(zeilen(nummern), QStringList({"1|1", "2|3"}));
        EXPECT_EQ(vorgang_loeschen(s), 1);
        EXPECT_EQ(zeilen(nummern), QStringList({"2|3"}));
    }

    // The log line of an export or import of n rows.
    static QString gelesen(const Textdatei& t, const char* was, qsizetype n)
    {
        return QStringLiteral("Tabelle %1 %2 (%3 Sätze geschrieben)").arg(t.titel, QString::fromLatin1(was)).arg(n);
    }
    // The table's export: the file holds the lines (Windows-1252, each ending CR LF) and the log
    // counts them.
    void exportiert(const Textdatei& t, const QStringList& zeilen)
    {
        QByteArray erwartet;
        for (const QString& z : zeilen) erwartet += Ansi::kodieren(z) + "\r\n";
        t.exportieren();
        EXPECT_EQ(bytes(t.datei), erwartet) << t.datei.toStdString();
        EXPECT_EQ(protokoll().last(), gelesen(t, "exportiert", zeilen.size()));
        EXPECT_EQ(Module1::Fehler_Zaehler, 0);
    }
    // Export, the tables changed, import: every row comes back as it was, and each import ends
    // by logging how many.
    void rundreise(std::initializer_list<Textdatei> dateien, const std::function<void()>& aendern)
    {
        std::vector<QStringList> vorher;
        for (const Textdatei& t : dateien) {
            vorher.push_back(t.zeilen());
            t.exportieren();
        }
        aendern();
        size_t i = 0;
        for (const Textdatei& t : dateien) {
            t.importieren();
            EXPECT_EQ(protokoll().last(), gelesen(t, "importiert", vorher[i++].size()));
        }
        EXPECT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        i = 0;
        for (const Textdatei& t : dateien) EXPECT_EQ(t.zeilen(), vorher[i++]) << t.datei.toStdString();
    }
    // A file of the line richtig and one of the lines falsch: each import counts one error that
    // names the line, and leaves the table as it was.
    void falsche_zeile(const Textdatei& t, const QString& richtig, std::initializer_list<QString> falsche)
    {
        const QStringList vorher = t.zeilen();
        for (const QString& falsch : falsche) {
            SCOPED_TRACE(falsch.toStdString());
            schreiben(t.datei, {richtig, falsch});
            const int16_t fehler = Module1::Fehler_Zaehler;
            t.importieren();
            EXPECT_EQ(Module1::Fehler_Zaehler, fehler + 1);
            EXPECT_TRUE(protokoll().last().endsWith(QStringLiteral("(Satz Nr.1)"))) << protokoll().last().toStdString();
            EXPECT_EQ(t.zeilen(), vorher);
        }
    }
    // Without its file an import counts an error, says so, and leaves the table as it was.
    void ohne_datei(const Textdatei& t)
    {
        QFile::remove(textdatei(t.datei));
        const QStringList vorher = t.zeilen();
        const int16_t fehler = Module1::Fehler_Zaehler;
        t.importieren();
        EXPECT_EQ(Module1::Fehler_Zaehler, fehler + 1);
        EXPECT_EQ(t.zeilen(), vorher);
        EXPECT_EQ(protokoll().last(), textdatei(t.datei) + QStringLiteral(" nicht vorhanden ! "));
    }

    // A row of the earlier database: its columns by name, the rest NULL.
    using Altzeile = std::vector<std::pair<const char*, QVariant>>;
    // A row under its key: file number, case number, kind and installation number ({} for
    // NULL), then the further columns.
    static Altzeile alt(const QVariant& az, const QVariant& nr, const QVariant& index, const QVariant& zaehler, const Altzeile& mehr)
    {
        Altzeile z{{"txtAktenzeichen", az}, {"lngLfdNummer", nr}, {"txtIndex", index}, {"intZaehler", zaehler}};
        z.insert(z.end(), mehr.begin(), mehr.end());
        return z;
    }
    // The earlier database (a SQLite copy) with one table and its rows, set as the conversion's
    // source. The table has the columns every earlier installation table had (key, inspection,
    // approvals, pipes, measures, remark and follow-up) and the kind's own; a "dtm" column is a
    // date, "txt" and "mem" texts, "ysn" and "lng" whole numbers, "int" numbers of either kind.
    void alt_anlegen(const char* tabelle, std::initializer_list<const char*> eigene, const std::vector<Altzeile>& zeilen)
    {
        static const char* const gemeinsame[] = {
            "txtAktenzeichen", "lngLfdNummer", "txtIndex", "intZaehler", "ysnPruefpflichtigeAnlage", "intPrueffrist", "txtPruefungDurch",
            "intBaujahr", "dtmGenehmigungAm", "txtGenehmigungDurch", "txtGenehmigungAktenzeichen", "dtmEignungsfeststellungAm",
            "txtEignungsfeststellungDurch", "txtEignungsfeststellungAktenzeichen", "ysnRohrleitungenKupfer", "ysnRohrleitungenStahl",
            "ysnRohrleitungenKunststoff", "ysnRohrleitungenAluminium", "ysnRohrleitungenDoppelwandig", "ysnRohrleitungenOberirdisch",
            "ysnRohrleitungenUnterirdisch", "ysnMassnahmenKontrollgaenge", "ysnMassnahmenStoermeldeeinrichtung", "ysnMassnahmenAlarm",
            "memBemerkungen", "dtmWiedervorlagedatum", "txtWiedervorlagetyp", "ysnRohrleitungenKathodenschutz",
            "ysnRohrleitungenGasrueckfuehrung", "ysnRohrleitungenSchutzrohr", "ysnRohrleitungenSaugleitung", "ysnRohrleitungenKanal"};
        QStringList spalten;
        for (const char* n : gemeinsame) spalten << QString::fromLatin1(n);
        for (const char* n : eigene) spalten << QString::fromLatin1(n);
        for (QString& n : spalten) {
            const QString vor = n.left(3);
            n += vor == QLatin1String("dtm") ? QStringLiteral(" DATETIME")
                 : vor == QLatin1String("txt") || vor == QLatin1String("mem") ? QStringLiteral(" TEXT")
                 : vor == QLatin1String("int") ? QString() : QStringLiteral(" INTEGER");
        }
        const QString datei = ordner() + QStringLiteral("/alt.db");
        const QString t = QString::fromLatin1(tabelle);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("alt"));
            db.setDatabaseName(datei);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE ") + t + QStringLiteral(" (") + spalten.join(QLatin1Char(',')) + QLatin1Char(')')));
            for (const Altzeile& z : zeilen) {
                QStringList felder, fragen;
                for (const auto& [n, w] : z) {
                    felder << QString::fromLatin1(n);
                    fragen << QStringLiteral("?");
                }
                ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (") + felder.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
                                      + fragen.join(QLatin1Char(',')) + QLatin1Char(')')));
                for (int i = 0; i < static_cast<int>(z.size()); ++i) q.bindValue(i, z[static_cast<size_t>(i)].second);
                ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("alt"));
        Module1::DB2_Datei = datei;
    }

    // A conversion of the earlier table alt into tabelle.
    struct Konvertierung {
        const char* alt;
        const char* tabelle;
        void (*konvertieren)();
    };
    // The earlier database missing: each conversion, in turn, counts an error that the log names
    // with its earlier table, and leaves the one row its table held.
    void ohne_quelle(std::initializer_list<Konvertierung> konvertierungen)
    {
        Module1::DB2_Datei = ordner() + QStringLiteral("/fehlt.db");
        const int16_t fehler = Module1::Fehler_Zaehler;
        for (const Konvertierung& k : konvertierungen) k.konvertieren();
        EXPECT_EQ(Module1::Fehler_Zaehler, fehler + static_cast<int16_t>(konvertierungen.size()));
        const QString p = protokoll().join(QLatin1Char('\n'));
        int n = fehler;
        for (const Konvertierung& k : konvertierungen) {
            EXPECT_EQ(zeilen(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromUtf8(k.tabelle)), QStringList({QStringLiteral("1")}));
            EXPECT_TRUE(p.contains(QStringLiteral("- Tabelle %1 konvertieren\nDBAction %2: ").arg(QString::fromUtf8(k.alt)).arg(++n)))
                << p.toStdString();
        }
    }

    // The case window's stand-in: found by its name, with the text boxes feld(i) of the page
    // and the header labels.
    void vorgaenge_anlegen(const QString& feld_name, std::initializer_list<int> felder)
    {
        vorgaenge = std::make_unique<QWidget>();
        vorgaenge->setObjectName(QStringLiteral("Vorgaenge"));
        for (int i : felder) feld(feld_name + QStringLiteral("(%1)").arg(i));
        feld(QStringLiteral("LabelAZ"));
        feld(QStringLiteral("LabelNr"));
        vorgaenge->show();
    }
    QLineEdit* feld(const QString& name)
    {
        if (auto* e = vorgaenge->findChild<QLineEdit*>(name)) return e;
        auto* e = new QLineEdit(vorgaenge.get());
        e->setObjectName(name);
        return e;
    }

    std::unique_ptr<QWidget> vorgaenge;
};

// The set-up of one installation kind (letter Art): its installations, and the chambers or media
// of a kind that has them, stored through the modules' inserts.
template <typename Anlage, auto Einfuegen, char Art, typename Kind = void, auto Kind_einfuegen = nullptr>
class ArtTest : public AnlagenTest {
protected:
    static Anlage satz(const QString& az, int32_t nr, int16_t medium) { return schluessel<Anlage>(art, az, nr, medium); }
    static void anlage(const QString& az, int32_t nr, int16_t medium, const std::function<void(Anlage&)>& mehr = {})
    {
        einfuegen<Anlage>(Einfuegen, art, az, nr, medium, mehr);
    }
    static void medium(const QString& az, int32_t nr, int16_t medium, int16_t mediennr, const QString& inhalt = QString(),
                       const QString& wgk = QString())
    {
        kind_einfuegen<Kind>(Kind_einfuegen, art, az, nr, medium, mediennr, inhalt, wgk);
    }

private:
    static constexpr char art[2] = {Art, 0};
};
