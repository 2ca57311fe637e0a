// "alle" in the inspection window gives every marked installation each follow-up field the clerk
// changed, on every road that begins a new inspection and on every road that saves, with an
// inspection date or without one; a field he did not change keeps each installation's own
// value; an installation that is not marked is written by none of them; and where nothing can
// be stored the save says so. The follow-up run afterwards finds only what still stands in
// "Mahnung": no letter for an installation whose follow-up the clerk ended.
#include "frmPruefung_Lauf.h"
#include "hbv/HBV.h"
#include "support/Echte_Meldungen.h"

namespace {

// Each installation's follow-up as stored before: type, date, notice date, hearing date. 1 is
// the one shown, 1 to 3 are marked (each follow-up differs), 4 is the control no mark reaches.
struct Folge {
    const char* typ;
    const char* datum;
    const char* benachrichtigung;
    const char* anhoerung;
};
const Folge vorher[] = {{"Mahnung", "01.11.2026", "01.09.2026", "01.10.2026"},
                        {"Anhörung", "15.11.2026", "02.09.2026", "02.10.2026"},
                        {"Mahnung", "20.11.2026", "", "03.10.2026"},
                        {"Mahnung", "25.11.2026", "04.09.2026", "04.10.2026"}};

// A stored date as the reading of the tests gives it: ISO, the empty date 1900-01-01.
QString iso(const char* datum)
{
    const QDate d = QDate::fromString(QString::fromUtf8(datum), QStringLiteral("dd.MM.yyyy"));
    return (d.isValid() ? d : QDate(1900, 1, 1)).toString(Qt::ISODate);
}

// A kind of installation: its letter, its page in the case window and its box in the run.
struct Art {
    char buchstabe;
    int seite;
    int haken;
    const char* tabelle;
};
const Art Tanks{'L', 2, 1, "Lagerbehälter"};
const Art Hbv{'H', 4, 3, "HBVAnlagen"};

// What the clerk does with the follow-up fields after it: nothing (the road emptied type and
// date), the notice and hearing dates emptied by hand too, or a follow-up of his own typed.
enum class Folgefelder { unberuehrt, geleert, getippt };
// The roads that save.
enum class Speichern { F8, Werkzeugleiste, Schliessen, Nummernliste };

struct Fall {
    Art art;
    Neu neu;
    bool datum;   // an inspection date given
    Folgefelder folge;
    Speichern speichern = Speichern::F8;
};

std::string benennen(const Fall& f)
{
    static const char* const neu[] = {"F11_im_Feld", "F11_in_der_Liste", "Werkzeugleiste", "Kalender", "F9_dann_F11"};
    static const char* const folge[] = {"unberuehrt", "geleert", "getippt"};
    static const char* const speichern[] = {"F8", "Werkzeugleiste", "Schliessen", "Nummernliste"};
    return std::string(1, f.art.buchstabe) + "_" + neu[static_cast<int>(f.neu)] + (f.datum ? "_mitDatum_" : "_ohneDatum_")
           + folge[static_cast<int>(f.folge)] + "_" + speichern[static_cast<int>(f.speichern)];
}

void PrintTo(const Fall& f, std::ostream* os) { *os << benennen(f); }

class PruefungAlleFolge : public PruefungLauf {
protected:
    // Installations 1 to 4 of the kind in case 1234/1, each subject to inspection every 12
    // months, with its follow-up and an inspection of 01.06.2025.
    static void anlagen(const Art& art)
    {
        for (int16_t m = 1; m <= 4; ++m) {
            const Folge& f = vorher[m - 1];
            const auto setzen = [&f](auto& s) {
                s.Pruefpflichtig = 1;
                s.WiedervorlageTyp = QString::fromUtf8(f.typ);
                s.WiedervorlageDat = QString::fromUtf8(f.datum);
                s.BenachrichtigungDat = QString::fromUtf8(f.benachrichtigung);
                s.AnhoerungDat = QString::fromUtf8(f.anhoerung);
            };
            if (art.buchstabe == 'L') {
                tank(m, 12, setzen);
                kammer(m);
            } else {
                HBV::Satz_HBVAnlagen s;
                HBV::Satz_leeren(s);
                s.AZ = AZ;
                s.Nr = 1;
                s.Anlageart = QStringLiteral("H");
                s.MediumNr = m;
                s.Prueffrist = 12;
                setzen(s);
                ASSERT_TRUE(HBV::Satz_einfuegen(s));
            }
            pruefung(QString(QLatin1Char(art.buchstabe)), m, QStringLiteral("01.06.2025"));
        }
    }

    static QString folge_von(const Art& art, int m)
    {
        return werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat, AnhörungDat FROM %1 WHERE MediumNr = %2")
                         .arg(QString::fromUtf8(art.tabelle))
                         .arg(m))
            .value(0);
    }
    static QString zeile(const Art& art, int m)
    {
        return werte(QStringLiteral("SELECT * FROM %1 WHERE MediumNr = %2").arg(QString::fromUtf8(art.tabelle)).arg(m)).value(0);
    }
    // The inspections stored besides those of 01.06.2025: installation, date, next date, inspector.
    static QStringList neue_pruefungen(const Art& art)
    {
        return werte(QStringLiteral("SELECT MedienNr, PrüfungDat, NächstePrüfungDat, Prüfer FROM Überprüfung WHERE Anlageart = '%1' "
                                    "AND PrüfungDat <> '2025-06-01' ORDER BY MedienNr")
                         .arg(QLatin1Char(art.buchstabe)));
    }

    // The window opened on installation 1, then 2, 3, 1 and "alle" clicked: 1 to 3 marked, 1 shown.
    frmPruefung* oeffnen_markiert(const Art& art)
    {
        frmPruefung* p = oeffnen_von(art.seite, 1);
        if (!p) return nullptr;
        for (const char* eintrag : {"2", "3", "1", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
        EXPECT_EQ(p->List1()->selectedItems().size(), 4);
        EXPECT_EQ(p->Feld(3), QString::fromUtf8(vorher[0].typ));
        return p;
    }

    // A click into a field, as a clerk goes there (its text is then selected).
    static void hinein(QWidget* feld)
    {
        QTest::mouseClick(feld, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), feld);
    }

    static void folge_eingeben(frmPruefung* p, Folgefelder folge)
    {
        switch (folge) {
        case Folgefelder::unberuehrt: break;
        case Folgefelder::geleert:
            for (int i : {9, 10}) {
                hinein(p->TextPruef(i));
                ASSERT_TRUE(Tastatur::Taste(Qt::Key_Delete));
                ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
                ASSERT_TRUE(p->Feld(i).isEmpty());
            }
            break;
        case Folgefelder::getippt:
            hinein(p->TextPruef(3));
            ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("Nachweis")));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
            ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(4));
            ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("01.02.2027")));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
            hinein(p->TextPruef(10));
            ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("20.01.2027")));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
            ASSERT_EQ(p->Feld(3), QStringLiteral("Nachweis"));
            break;
        }
    }

    // What a marked installation m the save reached then holds.
    static QString erwartet(Folgefelder folge, int m)
    {
        const Folge& f = vorher[m - 1];
        switch (folge) {
        case Folgefelder::unberuehrt: return QStringLiteral("|1900-01-01|") + iso(f.benachrichtigung) + QLatin1Char('|') + iso(f.anhoerung);
        case Folgefelder::geleert: return QStringLiteral("|1900-01-01|1900-01-01|1900-01-01");
        case Folgefelder::getippt: return QStringLiteral("Nachweis|2027-02-01|") + iso(f.benachrichtigung) + QStringLiteral("|2027-01-20");
        }
        return {};
    }
    static QString wie_vorher(int m)
    {
        const Folge& f = vorher[m - 1];
        return QString::fromUtf8(f.typ) + QLatin1Char('|') + iso(f.datum) + QLatin1Char('|') + iso(f.benachrichtigung) + QLatin1Char('|')
               + iso(f.anhoerung);
    }

    static QStringList ohne_monatshinweis(QStringList texte)
    {
        texte.removeIf([](const QString& t) { return t.startsWith(QStringLiteral("Monat aus massgeblichem Prüfdatum")); });
        return texte;
    }

    void durchspielen(const Fall& fall)
    {
        const Art& art = fall.art;
        anlagen(art);
        const QString kontrolle = zeile(art, 4);
        const QPointer<frmPruefung> p = oeffnen_markiert(art);
        ASSERT_NE(p, nullptr);
        const QString medium = p->LabelMedium()->text();
        // Every message from here on in the real message window, answered "OK" with a click.
        Echte_Meldungen echt;
        neu_beginnen(p, fall.neu);
        ASSERT_EQ(p->Feld(3), QString());
        ASSERT_EQ(p->Feld(4), QString());
        folge_eingeben(p, fall.folge);
        if (fall.datum) {
            if (fall.neu != Neu::Kalender) neues_datum(p, QStringLiteral("10.12.2026"));
            ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("10.12.2026"));
            hinein(p->TextPruef(2));
            ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("Neu")));
        } else {
            ASSERT_EQ(p->ComboPruef()->currentText(), QString());
        }
        echt.texte.clear();
        const qsizetype ab = protokoll().size();
        switch (fall.speichern) {
        case Speichern::F8: taste(p->TextPruef(2), Qt::Key_F8); break;
        case Speichern::Werkzeugleiste:
            QTest::mouseClick(p->ImageWVL(1), Qt::LeftButton);
            QApplication::processEvents();
            break;
        case Speichern::Schliessen:
            QTest::mouseClick(p->ImageWVL(0), Qt::LeftButton);
            QApplication::processEvents();
            break;
        case Speichern::Nummernliste:
            // A click on marked installation 2 unmarks it and asks first.
            klicken(p->List1(), QStringLiteral("2"));
            break;
        }
        const std::vector<int> markiert = fall.speichern == Speichern::Nummernliste ? std::vector<int>{1, 3} : std::vector<int>{1, 2, 3};
        EXPECT_EQ(ohne_monatshinweis(echt.texte), (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten ") + medium
                                                                   + QStringLiteral(" gespeichert werden ?"),
                                                               QStringLiteral("Prüftermine speichern für alle markierten ") + medium
                                                                   + QStringLiteral(" durchgeführt !")}));
        EXPECT_EQ(protokoll().mid(ab).filter(QStringLiteral("+ Prüftermine speichern für alle markierten ")),
                  QStringList{QStringLiteral("+ Prüftermine speichern für alle markierten ") + medium + QLatin1Char(' ')
                              + QString::number(markiert.size()) + QStringLiteral(" gespeichert, 0 nicht gespeichert")});
        // After F9 the list stands on "alle" and the window shows no installation's notice and
        // hearing dates: emptying the blank fields changes nothing.
        const Folgefelder geaendert = fall.neu == Neu::F9_dann_F11 && fall.folge == Folgefelder::geleert ? Folgefelder::unberuehrt : fall.folge;
        QStringList pruefungen;
        for (int m = 1; m <= 4; ++m) {
            const bool erreicht = std::find(markiert.begin(), markiert.end(), m) != markiert.end();
            EXPECT_EQ(folge_von(art, m), erreicht ? erwartet(geaendert, m) : wie_vorher(m)) << m;
            if (erreicht && fall.datum) pruefungen << QStringLiteral("%1|2026-12-10|2027-12-10|Neu").arg(m);
        }
        EXPECT_EQ(zeile(art, 4), kontrolle);
        EXPECT_EQ(neue_pruefungen(art), pruefungen);
        // Stored: the window holds nothing more to store, or it closed.
        if (fall.speichern == Speichern::Schliessen) EXPECT_TRUE(!p || !p->isVisible());
        else EXPECT_FALSE(p->Pruefung_geaendert);

        // The run over "Mahnung" due by 16.12.2026: a letter for the control alone (and for 2,
        // where no mark reached it, none: it is in "Anhörung").
        QStringList danach;
        for (int m = 1; m <= 3; ++m) danach << folge_von(art, m);
        lauf(art.haken);
        EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr, WVL_Typ FROM SB_WVL ORDER BY WVL_MediumNr")),
                  QStringList{QString(QLatin1Char(art.buchstabe)) + QStringLiteral("4|Anhörung")});
        for (int m = 1; m <= 3; ++m) EXPECT_EQ(folge_von(art, m), danach[m - 1]) << m;
    }
};

class PruefungAlleNeueWege : public PruefungAlleFolge, public ::testing::WithParamInterface<Fall> {};

TEST_P(PruefungAlleNeueWege, JedeMarkierteAnlageBekommtWasDerSachbearbeiterAenderte) { durchspielen(GetParam()); }

std::vector<Fall> neue_wege()
{
    std::vector<Fall> r;
    for (const Art& art : {Tanks, Hbv})
        for (Neu neu : {Neu::F11_im_Feld, Neu::F11_in_der_Liste, Neu::Werkzeugleiste, Neu::Kalender, Neu::F9_dann_F11})
            for (bool datum : {true, false})
                // The calendar's road gives the date itself.
                if (datum || neu != Neu::Kalender)
                    for (Folgefelder folge : {Folgefelder::unberuehrt, Folgefelder::geleert, Folgefelder::getippt})
                        r.push_back(Fall{art, neu, datum, folge});
    return r;
}

INSTANTIATE_TEST_SUITE_P(Wege, PruefungAlleNeueWege, ::testing::ValuesIn(neue_wege()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return benennen(i.param); });

// The roads that save: F8 is above; the toolbar, the question on closing, and a click in the
// number list, which unmarks the installation clicked before it asks.
class PruefungAlleSpeicherwege : public PruefungAlleFolge, public ::testing::WithParamInterface<Fall> {};

TEST_P(PruefungAlleSpeicherwege, JedeMarkierteAnlageUndKeineAndere) { durchspielen(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Wege, PruefungAlleSpeicherwege,
                         ::testing::Values(Fall{Tanks, Neu::F11_in_der_Liste, true, Folgefelder::getippt, Speichern::Werkzeugleiste},
                                           Fall{Tanks, Neu::F11_in_der_Liste, false, Folgefelder::getippt, Speichern::Werkzeugleiste},
                                           Fall{Tanks, Neu::F11_in_der_Liste, true, Folgefelder::getippt, Speichern::Schliessen},
                                           Fall{Tanks, Neu::F11_in_der_Liste, false, Folgefelder::getippt, Speichern::Schliessen},
                                           Fall{Tanks, Neu::F11_in_der_Liste, true, Folgefelder::getippt, Speichern::Nummernliste},
                                           Fall{Tanks, Neu::F11_in_der_Liste, false, Folgefelder::unberuehrt, Speichern::Nummernliste},
                                           Fall{Hbv, Neu::F11_im_Feld, false, Folgefelder::getippt, Speichern::Nummernliste}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return benennen(i.param); });

// After F11 the keyboard is in the installation list: a date typed there lands in the list, whose
// "1" unmarks tank 1 and asks for the save. Answered "OK", it stores for tank 3, the one still
// marked, and says so; tank 1, no longer marked, keeps its follow-up.
TEST_F(PruefungAlleFolge, DatumInDieListeGetipptSchreibtKeineUnmarkierteAnlage)
{
    anlagen(Tanks);
    frmPruefung* p = oeffnen_von(Tanks.seite, 1);
    ASSERT_NE(p, nullptr);
    for (const char* eintrag : {"3", "1", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    Echte_Meldungen echt;
    taste(p->List1(), Qt::Key_F11);
    ASSERT_EQ(QApplication::focusWidget(), p->List1());
    const qsizetype ab = protokoll().size();
    ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("1")));
    EXPECT_EQ(ohne_monatshinweis(echt.texte), (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"),
                                                           QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !")}));
    EXPECT_EQ(protokoll().mid(ab).filter(QStringLiteral("+ Prüftermine speichern")),
              QStringList{QStringLiteral("+ Prüftermine speichern für alle markierten Behälter Nr.: 1 gespeichert, 0 nicht gespeichert")});
    for (int m : {1, 2, 4}) EXPECT_EQ(folge_von(Tanks, m), wie_vorher(m)) << m;
    EXPECT_EQ(folge_von(Tanks, 3), erwartet(Folgefelder::unberuehrt, 3));
    EXPECT_EQ(neue_pruefungen(Tanks), QStringList());
    // The window goes on with tank 1 as stored.
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("1"));
    EXPECT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
}

// Nothing of an inspection and no follow-up field changed: the save stores nothing and says so,
// marked with "alle" or for the installation alone.
class PruefungNichtsZuSpeichern : public PruefungAlleFolge, public ::testing::WithParamInterface<bool> {};

TEST_P(PruefungNichtsZuSpeichern, SagtEsUndMeldetNichtsDurchgefuehrt)
{
    const bool alle = GetParam();
    for (int16_t m = 1; m <= 2; ++m)
        tank(m, 12, [](auto& s) {
            s.WiedervorlageTyp = QStringLiteral("Mahnung");
            s.WiedervorlageDat = QStringLiteral("01.11.2026");
        });
    const QStringList vorher_db = werte(QStringLiteral("SELECT * FROM Lagerbehälter ORDER BY MediumNr"));
    frmPruefung* p = oeffnen_von(Tanks.seite, 1);
    ASSERT_NE(p, nullptr);
    if (alle)
        for (const char* eintrag : {"2", "1", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    ASSERT_TRUE(p->ComboPruef()->currentText().isEmpty());
    meldungen.clear();
    antworten({6});
    const qsizetype ab = protokoll().size();
    taste(p->TextPruef(2), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), (QStringList{QStringLiteral("Sollen die Prüftermine für ") + (alle ? QStringLiteral("alle markierten Behälter Nr.:") : QStringLiteral("Behälter Nr.: 1"))
                                           + QStringLiteral(" gespeichert werden ?"),
                                       QStringLiteral("Es wurde nichts gespeichert !\rBitte erst ein Prüfdatum oder die Wiedervorlage eingeben !")}));
    EXPECT_TRUE(protokoll().mid(ab).filter(QStringLiteral("+ Prüftermine speichern")).isEmpty());
    EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Lagerbehälter ORDER BY MediumNr")), vorher_db);
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung")), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Markiert, PruefungNichtsZuSpeichern, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? std::string("Alle") : std::string("Allein"); });

} // namespace
