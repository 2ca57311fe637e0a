// Every list that is also its catalogue's editor, opened the clerk's way (the case window's
// header town and the operator page's streets by F4, the other lists from their fields or
// windows): a middle row typed over, Enter, Enter takes the row typed in and stores the typing
// after the question "&Ändern" asks, or keeps the list open with the typing when it is declined;
// never the row the first Enter moved to, never without a word. A delete of a number two rows
// share names both and takes both off the list, a number of one row asks as ever. The catalogue
// kinds come from the editor's own list; the keys go where a keyboard sends them, the questions
// are the real message window.
#include "case_window/Vorgaenge_Test.h"
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Maengel.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/WVLTyp.h"
#include "catalogues/WZ.h"
#include "lists/Fenster4_Katalog.h"
#include "support/Echte_Meldungen.h"

#include <QComboBox>
#include <QSqlQuery>
#include <map>
#include <optional>

using namespace Fenster4_Hilfen;

namespace {

class TippenUndNehmen;

// The clerk's road to a catalogue's list and what the list is about.
struct Weg {
    const char* tabelle;   // the catalogue's table
    int spalte;            // the column the list hands back, which also names a row
    // Opens the list the clerk's way; returns what the list handed back once it closed.
    std::function<QString(TippenUndNehmen&)> oeffnen;
};

class TippenUndNehmen : public VorgaengeTest, public testing::WithParamInterface<std::pair<int16_t, int>> {
public:
    // F4 in a field of the case window (page 0 the header, 1 the operator, 2 the site), the
    // field clicked into first; what the list handed on to the window.
    QString f4_in(int seite, int feld)
    {
        // Back in the case window once the list before has closed, as the desktop makes it.
        QApplication::processEvents();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        if (seite > 0) w->SSTab1()->Tab_setzen(seite - 1);
        QWidget* f = w->feld(seite, feld);
        QTest::mouseClick(f, Qt::LeftButton, {}, f->rect().center());
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f);
        Vorgaenge::Auswahl_Ergebnis = QStringLiteral("<keine Liste>");
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_F4));
        return Vorgaenge::Auswahl_Ergebnis;
    }
    // A page with a protective-measure list, as the installation pages name it.
    QWidget* schutzseite()
    {
        if (!seite_) {
            seite_ = std::make_unique<QWidget>();
            seite_->setObjectName(QStringLiteral("Seite"));
            (new QComboBox(seite_.get()))->setObjectName(QStringLiteral("ComboS(1)"));
            (new QLabel(seite_.get()))->setObjectName(QStringLiteral("LabelComboS(1)"));
        }
        return seite_.get();
    }

protected:
    void SetUp() override
    {
        VorgaengeTest::SetUp();
        oeffnen();
    }
    void TearDown() override
    {
        Katalog_Editor::Liste_beenden();
        QApplication::processEvents();
        seite_.reset();
        VorgaengeTest::TearDown();
    }

    const Weg& weg() const
    {
        static const std::map<int16_t, Weg> wege = {
            {1, {"Anrede", 1, [](TippenUndNehmen& t) { return t.f4_in(1, 1); }}},
            {2, {"Prüfer", 1, [](TippenUndNehmen& t) { return Pruefer::Auswahl_Pruefer(t.fenster.get(), 0); }}},
            {3, {"SB", 2, [](TippenUndNehmen& t) { return t.f4_in(0, 1); }}},
            {4, {"Schutzvorkehrungen", 1, [](TippenUndNehmen& t) { return Schutz::Auswahl_Schutz(t.schutzseite(), 1); }}},
            {5, {"Städte", 1, [](TippenUndNehmen& t) { return t.f4_in(0, 0); }}},
            {6, {"Strassen", 1, [](TippenUndNehmen& t) { return t.f4_in(1, 6); }}},
            {7, {"Wasserschutzgebiet", 1, [](TippenUndNehmen& t) { return t.f4_in(2, 8); }}},
            {8, {"Wirtschaftszweig", 1, [](TippenUndNehmen& t) { return t.f4_in(1, 0); }}},
            {9, {"WVLTyp", 2, [](TippenUndNehmen& t) { return WVLTyp::Auswahl_WVLTyp(t.fenster.get(), 0); }}},
            {10, {"Mängel", 1, [](TippenUndNehmen& t) { return Maengel::Auswahl_Maengel(t.fenster.get(), 0); }}},
            {11, {"Überwachung", 1, [](TippenUndNehmen& t) { return Ueberwachung::Auswahl_Ueberwachung(t.fenster.get(), 0); }}},
            {12, {"Wasserschutzzone", 1, [](TippenUndNehmen& t) { return t.f4_in(2, 9); }}},
            {13, {"Titel", 1, [](TippenUndNehmen& t) { return t.f4_in(1, 2); }}},
            {14, {"Zuständig", 1, [](TippenUndNehmen& t) { return t.f4_in(2, 10); }}},
        };
        const auto it = wege.find(GetParam().first);
        if (it == wege.end()) {
            ADD_FAILURE() << "no road known to the list of this catalogue kind";
            static const Weg keiner{"", 1, [](TippenUndNehmen&) { return QString(); }};
            return keiner;
        }
        return it->second;
    }

    // Three rows through the catalogue's own insert, the list opened once so that the catalogue
    // has plugged its jobs into the editor; each cell a text of its own, in the list's order
    // "L", "M", "N". Returns their numbers.
    std::vector<int32_t> drei_zeilen()
    {
        {
            Im_Fenster abbrechen([](Fenster4*) {});
            weg().oeffnen(*this);
            EXPECT_TRUE(abbrechen.gezeigt);
        }
        const auto [art, spalten] = GetParam();
        const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
        EXPECT_TRUE(a && a->einfuegen);
        if (!a || !a->einfuegen) return {};
        std::vector<int32_t> nummern;
        for (int z = 0; z < 3; ++z) {
            int32_t nr = 0;
            EXPECT_TRUE(Datenbank::Aktion([&] { return a->einfuegen(werte(z), nr); }, 0));
            nummern.push_back(nr);
        }
        return nummern;
    }
    QStringList werte(int z) const
    {
        const auto [art, spalten] = GetParam();
        QStringList w;
        for (int s = 1; s <= spalten; ++s) {
            if (art == 5 && s == 2) w << QStringLiteral("%1").arg(4711 + z, 8, 10, QLatin1Char('0'));   // a town's code
            else if (art == 9 && s == 1) w << QString::number(z + 2);                                     // a level
            else w << QStringLiteral("%1%2").arg(QChar(u'L' + z)).arg(s);
        }
        return w;
    }
    // The texts the list names row z by.
    QString name(int z) const { return werte(z).value(weg().spalte - 1); }

    static int zeile_mit(Fenster4* f, int spalte, const QString& text)
    {
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
            if (f->Grid1()->text(z, spalte) == text) return z;
        ADD_FAILURE() << "no row shows " << text.toStdString();
        return 0;
    }
    // The stored rows' cells of the catalogue's table, trimmed and joined by "|", by number.
    QStringList tabelle() { return werte(QStringLiteral("SELECT * FROM %1 ORDER BY Nr").arg(QString::fromUtf8(weg().tabelle))); }
    static bool enthaelt(const QStringList& zeilen, int32_t nr, const QString& text)
    {
        for (const QString& z : zeilen)
            if (z.startsWith(QString::number(nr) + QLatin1Char('|')) && z.split(QLatin1Char('|')).contains(text)) return true;
        return false;
    }
    using VorgaengeTest::werte;

    std::unique_ptr<QWidget> seite_;
};

std::string artname(const testing::TestParamInfo<std::pair<int16_t, int>>& i) { return "Art" + std::to_string(i.param.first); }

TEST_P(TippenUndNehmen, EnterEnterNimmtDieGetippteZeileUndSpeichertNachDerFrage)
{
    const auto [art, spalten] = GetParam();
    const std::vector<int32_t> nr = drei_zeilen();
    ASSERT_EQ(nr.size(), 3u);
    const int spalte = weg().spalte;
    const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
    ASSERT_NE(a, nullptr);
    // A catalogue without a change procedure cannot store the typing: the question's answer is
    // its refusal, the typing stays shown, and the next Enter drops it and takes the row as
    // it is stored.
    const bool aendert = static_cast<bool>(a->aendern);
    const QString getippt = QStringLiteral("Getippt Mitte");
    const QString frage = QStringLiteral("Soll der Datensatz Nr.%1 geändert werden ?").arg(nr[1]);

    for (const bool ja : {false, true}) {
        SCOPED_TRACE(ja ? "Frage mit OK beantwortet" : "Frage abgelehnt");
        Echte_Meldungen echte([&](const QString& text, frmDialog&) { return text == frage && !ja ? 7 : 6; });
        bool offen = false, weiter = false;
        QString gezeigt, nach_der_absage, genommen;
        Im_Fenster lauf([&](Fenster4* f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            const int z = zeile_mit(f, spalte, name(1));
            ASSERT_GT(z, 0);
            ASSERT_LT(z, f->Grid1()->zeilen());   // a row below it
            zelle_klicken(f, z, spalte);
            for (const QChar c : getippt) ASSERT_TRUE(Tastatur::Tippen(QString(c)));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
            // The first Enter confirmed the cell and moved on to the row below.
            EXPECT_EQ(f->Grid1()->aktive_zeile(), z + 1);
            EXPECT_TRUE(f->isVisible());
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
            offen = Fenster4::geladen() == f && f->isVisible();
            gezeigt = f->Grid1()->text(z, spalte);
            if (!offen) return;
            // Still open: the cursor stands on the row typed in, and the next Enter takes it as
            // it stands now.
            EXPECT_EQ(f->Grid1()->aktive_zeile(), z);
            nach_der_absage = gezeigt;
            if (ja) {
                ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
                weiter = !f->isVisible();
                genommen = f->Grid1()->text(z, spalte);
            }
        });
        const QString ergebnis = weg().oeffnen(*this).trimmed();
        EXPECT_TRUE(lauf.gezeigt);
        const QStringList danach = tabelle();
        // The rows not typed in are as they were.
        EXPECT_TRUE(enthaelt(danach, nr[0], name(0))) << danach.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(enthaelt(danach, nr[2], name(2))) << danach.join(QLatin1Char('\n')).toStdString();
        if (!ja) {
            // Declined: nothing stored, nothing taken, the typing still shown in the open list.
            EXPECT_EQ(echte.texte, QStringList{frage});
            EXPECT_TRUE(offen);
            EXPECT_EQ(nach_der_absage, getippt);
            EXPECT_TRUE(enthaelt(danach, nr[1], name(1))) << danach.join(QLatin1Char('\n')).toStdString();
            EXPECT_NE(Module1::Auswahl_Status, 1);
            continue;
        }
        EXPECT_EQ(Module1::Auswahl_Status, 1);
        if (aendert) {
            EXPECT_EQ(echte.texte, QStringList({frage, QStringLiteral("Datensatz Nr.%1 wurde geändert").arg(nr[1])}));
            EXPECT_FALSE(offen);
            EXPECT_TRUE(enthaelt(danach, nr[1], getippt)) << danach.join(QLatin1Char('\n')).toStdString();
            // The row typed in is taken (the multiple choice takes its ticked rows, none here).
            if (art != 4) EXPECT_EQ(ergebnis, getippt);
        } else {
            EXPECT_EQ(echte.texte, QStringList({frage, QStringLiteral("Der Datensatz konnte nicht geändert werden !")}));
            EXPECT_TRUE(offen);
            EXPECT_EQ(nach_der_absage, getippt);
            EXPECT_TRUE(weiter);
            EXPECT_EQ(genommen, name(1));
            EXPECT_TRUE(enthaelt(danach, nr[1], name(1))) << danach.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(ergebnis, name(1));
        }
        // The header's town names the code of the town typed over, as the list showed it.
        if (art == 5) {
            EXPECT_EQ(text(w->Text0(0)), getippt);
            EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("4712"));
        }
    }
}

// Minimised to the task bar and restored between the typing and the Enter that takes it, the
// list still knows the row was typed over: Enter asks "&Ändern" and stores the typing.
TEST_P(TippenUndNehmen, NachMinimierenUndWiederherstellenFragtEnterNachDemGetippten)
{
    const auto [art, spalten] = GetParam();
    const std::vector<int32_t> nr = drei_zeilen();
    ASSERT_EQ(nr.size(), 3u);
    const int spalte = weg().spalte;
    const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
    ASSERT_NE(a, nullptr);
    const QString getippt = QStringLiteral("Getippt Mitte");
    const QString frage = QStringLiteral("Soll der Datensatz Nr.%1 geändert werden ?").arg(nr[1]);
    Echte_Meldungen echte([](const QString&, frmDialog&) { return 6; });
    QString nach_der_rueckkehr;
    Im_Fenster lauf([&](Fenster4* f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        const int z = zeile_mit(f, spalte, name(1));
        ASSERT_GT(z, 0);
        zelle_klicken(f, z, spalte);
        for (const QChar c : getippt) ASSERT_TRUE(Tastatur::Tippen(QString(c)));
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
        Tastatur::Minimieren_und_wiederherstellen(f);
        nach_der_rueckkehr = f->Grid1()->text(z, spalte);
        ASSERT_TRUE(Tastatur::Taste(Qt::Key_Return));
    });
    weg().oeffnen(*this);
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(nach_der_rueckkehr, getippt);
    ASSERT_FALSE(echte.texte.isEmpty());
    EXPECT_EQ(echte.texte.first(), frage);
    if (a->aendern) EXPECT_TRUE(enthaelt(tabelle(), nr[1], getippt)) << tabelle().join(QLatin1Char('\n')).toStdString();
}

// A delete by a number two rows share (an import keeps any number it is given) names both rows
// and takes both off the list; a number of one row asks as it always did.
TEST_P(TippenUndNehmen, LoeschenEinerGeteiltenNummerNenntJedeZeile)
{
    const auto [art, spalten] = GetParam();
    const std::vector<int32_t> nr = drei_zeilen();
    ASSERT_EQ(nr.size(), 3u);
    const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
    ASSERT_NE(a, nullptr);
    if (!a->loeschen) GTEST_SKIP() << "this catalogue has no delete";
    // "L" takes the number of "M", where the table lets two rows share one (the clerks' table
    // keeps its numbers unique: there the delete meets one row only).
    QSqlQuery teilen(Datenbank::Verbindung());
    const bool geteilt = teilen.exec(QStringLiteral("UPDATE %1 SET Nr = %2 WHERE Nr = %3").arg(QString::fromUtf8(weg().tabelle)).arg(nr[1]).arg(nr[0]));
    const int spalte = weg().spalte;

    Echte_Meldungen echte;
    QStringList liste_danach, liste_zuletzt;
    Im_Fenster lauf([&](Fenster4* f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        zelle_klicken(f, zeile_mit(f, spalte, name(1)), spalte);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) liste_danach << f->Grid1()->text(z, spalte);
        // The control: a number no other row carries.
        zelle_klicken(f, zeile_mit(f, spalte, name(2)), spalte);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) liste_zuletzt << f->Grid1()->text(z, spalte);
    });
    weg().oeffnen(*this);
    EXPECT_TRUE(lauf.gezeigt);
    const QString n = QString::number(nr[1]), m = QString::number(nr[2]);
    const QStringList einzeln = {"Soll der Datensatz Nr." + m + " gelöscht werden ?", "Datensatz Nr." + m + " wurde gelöscht"};
    if (geteilt)
        EXPECT_EQ(echte.texte, QStringList({"Soll der Datensatz Nr." + n + " gelöscht werden ?\n2 Datensätze tragen die Nr." + n
                                                + ", beide werden gelöscht: \"" + name(1) + "\" und \"" + name(0) + "\"",
                                            "Die Datensätze Nr." + n + " \"" + name(1) + "\" und \"" + name(0) + "\" wurden gelöscht"})
                                   + einzeln);
    else
        EXPECT_EQ(echte.texte, QStringList({"Soll der Datensatz Nr." + n + " gelöscht werden ?", "Datensatz Nr." + n + " wurde gelöscht"})
                                   + einzeln);
    EXPECT_EQ(liste_danach.contains(name(0)), !geteilt);
    EXPECT_FALSE(liste_danach.contains(name(1)));
    EXPECT_TRUE(liste_danach.contains(name(2)));
    EXPECT_FALSE(liste_zuletzt.contains(name(2)));
    EXPECT_EQ(liste_zuletzt.size(), liste_danach.size() - 1);
    // What the list no longer shows, the table no longer holds; the row the list still shows stays.
    const QStringList danach = tabelle();
    for (int z = 0; z < 3; ++z) {
        bool da = false;
        for (const QString& zeile : danach) da = da || zeile.split(QLatin1Char('|')).contains(name(z));
        EXPECT_EQ(da, liste_zuletzt.contains(name(z))) << name(z).toStdString() << "\n" << danach.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Kataloge, TippenUndNehmen, testing::ValuesIn(Katalog_Editor::Arten()), artname);

class TippenUndNehmenStrassen : public VorgaengeTest {};

// The street list shows the streets of the operator's town. A number that a street of another
// town shares would take that street, which the clerk never saw: nothing is deleted, and the
// message names the street the list shows.
TEST_F(TippenUndNehmenStrassen, EineNichtGezeigteZeileDerNummerWirdNichtGeloescht)
{
    strasse(QStringLiteral("Amselweg"), QStringLiteral("12345"), QStringLiteral("Neustadt"));
    strasse(QStringLiteral("Birkenweg"), QStringLiteral("12345"), QStringLiteral("Neustadt"));
    strasse(QStringLiteral("Amselweg"), QStringLiteral("54321"), QStringLiteral("Oberdorf"));
    sql(QStringLiteral("UPDATE Strassen SET Nr = 1 WHERE Ort = 'Oberdorf'"));
    oeffnen();
    w->SSTab1()->Tab_setzen(0);
    tippen(w->Text1(6), QStringLiteral("Neustadt"));
    Echte_Meldungen echte;
    QStringList liste;
    Im_Fenster lauf([&](Fenster4* f) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(f));
        Fenster4_Hilfen::zelle_klicken(f, 1, 1);
        QTest::mouseClick(f->Command8(), Qt::LeftButton);
        for (int z = 1; z <= f->Grid1()->zeilen(); ++z) liste << f->Grid1()->text(z, 1);
    });
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_F4));
    EXPECT_TRUE(lauf.gezeigt);
    EXPECT_EQ(echte.texte, QStringList({"Soll der Datensatz Nr.1 gelöscht werden ?",
                                        "Der Datensatz Nr.1 wurde nicht gelöscht: 2 Datensätze tragen die Nr.1, diese Liste zeigt nur \"Amselweg\" !"}));
    EXPECT_EQ(liste, QStringList({"Amselweg", "Birkenweg"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, StrName, Ort FROM Strassen ORDER BY Nr, Ort")),
              QStringList({"1|Amselweg|Neustadt", "1|Amselweg|Oberdorf", "2|Birkenweg|Neustadt"}));
}

} // namespace
