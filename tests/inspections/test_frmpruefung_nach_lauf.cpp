// The inspection window stays open while another window stores the installation's follow-up
// or interval: its save writes the follow-up fields the clerk changed since they were loaded and
// no other, so the follow-up run's raise is never written back as the window loaded it; what a
// new inspection empties is the clerk's change, so the run then raises nothing; a next date is
// derived from the interval stored at the save.
#include "frmPruefung_Lauf.h"
#include "support/Echte_Meldungen.h"

namespace {

// What the clerk types into the inspection window's follow-up fields after the run, by field;
// and what the tank then holds: type|follow-up date|notice date|hearing date.
struct NachLauf {
    const char* name;
    std::vector<std::pair<int, const char*>> felder;
    const char* gespeichert;
};

void PrintTo(const NachLauf& f, std::ostream* os) { *os << f.name; }

class PruefungNachLauf : public PruefungLauf, public ::testing::WithParamInterface<NachLauf> {};

TEST_P(PruefungNachLauf, SpeichernSchreibtNurWasDerSachbearbeiterAenderte)
{
    const NachLauf& fall = GetParam();
    mahnung();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    ASSERT_EQ(p->Feld(4), QStringLiteral("01.11.2026"));

    // The run raises the tank while the inspection window still shows what it loaded.
    lauf();
    ASSERT_EQ(wv->Grid()->zeilen(), 1) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(wv->Grid()->text(1, 4), QStringLiteral("L1"));
    EXPECT_EQ(wv->Grid()->text(1, 5), QStringLiteral("Anhörung"));
    EXPECT_EQ(wv->Grid()->text(1, 6), QStringLiteral("13.01.2027"));
    ASSERT_EQ(folge(), QStringLiteral("Anhörung|2027-01-13|2026-12-16|2026-10-01"));
    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart || WVL_MediumNr, WVL_Typ, WVL_Datum FROM SB_WVL")),
              QStringList{QStringLiteral("L1|Anhörung|13.01.2027")});
    ASSERT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    ASSERT_TRUE(frmPruefung::Instanz() == p && p->isVisible());

    // Back in the inspection window: a new inspection, and the follow-up fields of the case.
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    neues_datum(p, QStringLiteral("16.12.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    for (const auto& [feld, text] : fall.felder) tippen(p->TextPruef(feld), QString::fromUtf8(text));
    speichern(p->TextPruef(2), QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, Prüfer")),
              (QStringList{QStringLiteral("2025-06-01|"), QStringLiteral("2026-12-16|Schmidt")}));
    EXPECT_EQ(folge(), QString::fromUtf8(fall.gespeichert));
    // The window shows what the tank now holds.
    const QStringList teile = QString::fromUtf8(fall.gespeichert).split(QLatin1Char('|'));
    EXPECT_EQ(p->Feld(3), teile[0]);
    const QDate datum = QDate::fromString(teile[1], Qt::ISODate);
    EXPECT_EQ(p->Feld(4), datum == QDate(1900, 1, 1) ? QString() : datum.toString(QStringLiteral("dd.MM.yyyy")));
    EXPECT_FALSE(p->Pruefung_geaendert);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PruefungNachLauf,
    ::testing::Values(NachLauf{"unberuehrt", {}, "Anhörung|2027-01-13|2026-12-16|2026-10-01"},
                      // The clerk's own date for the follow-up: the run's type stays beside it.
                      NachLauf{"Datum", {{4, "01.02.2027"}}, "Anhörung|2027-02-01|2026-12-16|2026-10-01"},
                      NachLauf{"Anhoerung", {{10, "20.01.2027"}}, "Anhörung|2027-01-13|2026-12-16|2027-01-20"},
                      // Emptied by the clerk: the follow-up is over, whatever the run raised.
                      NachLauf{"Geleert", {{3, ""}, {4, ""}}, "|1900-01-01|2026-12-16|2026-10-01"}),
    [](const ::testing::TestParamInfo<NachLauf>& i) { return std::string(i.param.name); });

// A new inspection over the pending "Mahnung", begun on each road the window offers: what it
// empties of the follow-up is the clerk's change, stored with the inspection, so the follow-up
// run then raises nothing for the tank. Typing into the emptied fields and deleting it again
// leaves them emptied; emptying them by hand does the same.
enum class Weg { F11_im_Feld, F11_in_der_Liste, Werkzeugleiste, Kalender, F11_getippt_und_geloescht, von_Hand, F11_dann_getippt };

const char* name(Weg w)
{
    static const char* const namen[] = {"F11_im_Feld", "F11_in_der_Liste", "Werkzeugleiste", "Kalender", "F11_getippt_und_geloescht", "von_Hand",
                                        "F11_dann_getippt"};
    return namen[static_cast<int>(w)];
}

void PrintTo(Weg w, std::ostream* os) { *os << name(w); }

class NeueWege : public PruefungLauf {
protected:
    // From the window as opened to a new inspection of 10.12.2026 with its date in the box.
    void beginnen(frmPruefung* p, Weg weg)
    {
        switch (weg) {
        case Weg::F11_im_Feld: neu_beginnen(p, Neu::F11_im_Feld); break;
        case Weg::F11_in_der_Liste: neu_beginnen(p, Neu::F11_in_der_Liste); break;
        case Weg::Werkzeugleiste: neu_beginnen(p, Neu::Werkzeugleiste); break;
        // The calendar's day is the new inspection's date.
        case Weg::Kalender: neu_beginnen(p, Neu::Kalender); return;
        case Weg::F11_getippt_und_geloescht:
            taste(p->TextPruef(2), Qt::Key_F11);
            for (const auto& [feld, text] : {std::pair{3, "Nachweis"}, std::pair{4, "01.02.2027"}}) {
                tippen(p->TextPruef(feld), QString::fromUtf8(text));
                ASSERT_FALSE(p->Feld(feld).isEmpty());
                tippen(p->TextPruef(feld), QString());
            }
            break;
        case Weg::von_Hand:
            tippen(p->TextPruef(3), QString());
            tippen(p->TextPruef(4), QString());
            break;
        case Weg::F11_dann_getippt:
            // A follow-up of the clerk's own after the new inspection, typed where the keyboard
            // types: a click into the type, Tab to the date, Tab on.
            taste(p->List1(), Qt::Key_F11);
            QTest::mouseClick(p->TextPruef(3), Qt::LeftButton);
            QApplication::processEvents();
            ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(3));
            ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("Nachweis")));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
            ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(4));
            ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("01.02.2027")));
            ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
            break;
        }
        neues_datum(p, QStringLiteral("10.12.2026"));
    }
};

class PruefungNeueWege : public NeueWege, public ::testing::WithParamInterface<Weg> {};

TEST_P(PruefungNeueWege, BeendetDieWiedervorlageUndDerLaufHebtNichts)
{
    mahnung();
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    meldungen.clear();
    beginnen(p, GetParam());
    ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("10.12.2026"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("10.12.2027"));
    EXPECT_EQ(p->Feld(3), QString());
    EXPECT_EQ(p->Feld(4), QString());
    EXPECT_TRUE(gezeigt().filter(QStringLiteral("gespeichert werden ?")).isEmpty());
    tippen(p->TextPruef(2), QStringLiteral("Neu"));
    speichern(p->TextPruef(2), QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")),
              (QStringList{QStringLiteral("2025-06-01|1900-01-01|"), QStringLiteral("2026-12-10|2027-12-10|Neu")}));
    // The follow-up is over; the hearing date F11 keeps stays.
    EXPECT_EQ(folge(), QStringLiteral("|1900-01-01|1900-01-01|2026-10-01"));
    EXPECT_EQ(p->Feld(3), QString());
    EXPECT_EQ(p->Feld(4), QString());
    EXPECT_FALSE(p->Pruefung_geaendert);

    // The run over "Mahnung" due by 16.12.2026 finds nothing of the tank to raise.
    lauf();
    for (int z = 1; z <= wv->Grid()->zeilen(); ++z) EXPECT_NE(wv->Grid()->text(z, 4), QStringLiteral("L1")) << z;
    EXPECT_EQ(folge(), QStringLiteral("|1900-01-01|1900-01-01|2026-10-01"));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_WVL")), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Wege, PruefungNeueWege,
                         ::testing::Values(Weg::F11_im_Feld, Weg::F11_in_der_Liste, Weg::Werkzeugleiste, Weg::Kalender,
                                           Weg::F11_getippt_und_geloescht, Weg::von_Hand),
                         [](const ::testing::TestParamInfo<Weg>& i) { return std::string(name(i.param)); });

// The same over tanks 1, 2 and 3, each in the "Mahnung": marked 2, 3, 1 and "alle", tank 1 shown,
// a new inspection begun on each road and stored with "alle". It ends the follow-up of every
// tank it is stored for, so the run raises none of them; a follow-up the clerk types after the
// road is every one's. The road asks nothing, the save asks once, each in the real message
// window.
struct Alle {
    Weg weg;
    const char* folge;   // each tank's follow-up then: type|date|notice|hearing
};

void PrintTo(const Alle& f, std::ostream* os) { *os << name(f.weg); }

class PruefungNeueWegeAlle : public NeueWege, public ::testing::WithParamInterface<Alle> {};

TEST_P(PruefungNeueWegeAlle, BeendetDieWiedervorlageJederMarkiertenAnlage)
{
    const Alle& fall = GetParam();
    for (int16_t m = 1; m <= 3; ++m) mahnung(m);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    for (const char* eintrag : {"2", "3", "1", "alle"}) klicken(p->List1(), QString::fromLatin1(eintrag));
    ASSERT_EQ(p->List1()->selectedItems().size(), 4);
    ASSERT_EQ(p->List1()->currentItem()->text(), QStringLiteral("alle"));
    ASSERT_EQ(p->Feld(3), QStringLiteral("Mahnung"));
    // Every message from here on in the real message window, answered "OK" with a click.
    Echte_Meldungen echt;
    beginnen(p, fall.weg);
    EXPECT_TRUE(echt.texte.isEmpty()) << echt.texte.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(p->ComboPruef()->currentText(), QStringLiteral("10.12.2026"));
    QTest::mouseClick(p->TextPruef(2), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), p->TextPruef(2));
    ASSERT_TRUE(Tastatur::Tippen(QStringLiteral("Neu")));
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_F8));
    // Tank 1 loaded after the save shows its new inspection, whose decisive date is empty: the
    // month hint comes before the end message.
    EXPECT_EQ(echt.texte, (QStringList{QStringLiteral("Sollen die Prüftermine für alle markierten Behälter Nr.: gespeichert werden ?"),
                                       QStringLiteral("Monat aus massgeblichem Prüfdatum entspricht nicht dem Monat aus nächster Prüftermin !"),
                                       QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: durchgeführt !")}));
    for (int m = 1; m <= 3; ++m) {
        EXPECT_EQ(gespeichert(QStringLiteral("L"), m, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")),
                  (QStringList{QStringLiteral("2025-06-01|1900-01-01|"), QStringLiteral("2026-12-10|2027-12-10|Neu")}))
            << m;
        // The notice and hearing dates the road keeps stay, the shown tank's too.
        EXPECT_EQ(folge(m), QString::fromUtf8(fall.folge)) << m;
    }
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("1"));
    EXPECT_EQ(p->Feld(3), QString::fromUtf8(fall.folge).section(QLatin1Char('|'), 0, 0));
    EXPECT_FALSE(p->Pruefung_geaendert);

    // The run over "Mahnung" due by 16.12.2026 raises none of them and writes no letter row.
    const QStringList vorher = werte(QStringLiteral("SELECT * FROM Lagerbehälter ORDER BY MediumNr"));
    lauf();
    for (int z = 1; z <= wv->Grid()->zeilen(); ++z) EXPECT_FALSE(wv->Grid()->text(z, 4).startsWith(QLatin1Char('L'))) << z;
    EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Lagerbehälter ORDER BY MediumNr")), vorher);
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_WVL")), QStringList{QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Wege, PruefungNeueWegeAlle,
                         ::testing::Values(Alle{Weg::F11_in_der_Liste, "|1900-01-01|1900-01-01|2026-10-01"},
                                           Alle{Weg::Werkzeugleiste, "|1900-01-01|1900-01-01|2026-10-01"},
                                           Alle{Weg::Kalender, "|1900-01-01|1900-01-01|2026-10-01"},
                                           Alle{Weg::F11_dann_getippt, "Nachweis|2027-02-01|1900-01-01|2026-10-01"}),
                         [](const ::testing::TestParamInfo<Alle>& i) { return std::string(name(i.param.weg)); });

// The installation page sets tank 1's interval from 12 to 24 months while the inspection window
// is open, before or after the clerk types the new inspection date there: the save derives the
// next date from the 24 months stored then, and the window shows what it stored.
class PruefungFristGeaendert : public PruefungLauf, public ::testing::WithParamInterface<bool> {};

TEST_P(PruefungFristGeaendert, SpeichernRechnetMitDerGespeichertenFrist)
{
    const bool vorher_getippt = GetParam();
    tank(1, 12);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.06.2025"), [](auto& s) { s.NaechstePruefungDat = QStringLiteral("01.06.2026"); });
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    if (vorher_getippt) {
        neues_datum(p, QStringLiteral("16.12.2026"));
        ASSERT_EQ(p->Feld(1), QStringLiteral("16.12.2027"));
    }
    // The case window's tank page, in edit mode, its interval typed over and stored.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    Tastatur::Taste(Qt::Key_F7);
    ASSERT_TRUE(w->Text3(3)->isEnabled());
    meldungen.clear();
    ueberschreiben_und_speichern(w->Text3(3), QStringLiteral("24"));
    ASSERT_EQ(gezeigt(), QStringList{QStringLiteral("Lagerbehälter 1 gespeichert !")});
    ASSERT_EQ(werte(QStringLiteral("SELECT Prüffrist FROM Lagerbehälter WHERE MediumNr = 1")), QStringList{QStringLiteral("24")});

    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p));
    if (!vorher_getippt) neues_datum(p, QStringLiteral("16.12.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    speichern(p->TextPruef(2), QStringLiteral("Prüftermine speichern für Behälter Nr.: 1 durchgeführt !"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1), (QStringList{QStringLiteral("2025-06-01|2026-06-01"), QStringLiteral("2026-12-16|2028-12-16")}));
    EXPECT_EQ(p->ComboPruef()->currentText(), QStringLiteral("16.12.2026"));
    EXPECT_EQ(p->Feld(1), QStringLiteral("16.12.2028"));
}

INSTANTIATE_TEST_SUITE_P(Getippt, PruefungFristGeaendert, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "vor_der_Aenderung" : "nach_der_Aenderung"; });

// "alle" over tanks 1, 2 and 3, tank 3's row unreadable (an interval beyond its column or no
// number): tanks 1 and 2 are stored, each with the next date its own interval gives, and tank 3
// is named in the end message, whether it is the tank shown or not; nothing is written over
// tank 3's row.
struct AlleUnlesbar {
    int gezeigt;
    const char* frist;   // what tank 3's interval holds
};

void PrintTo(const AlleUnlesbar& f, std::ostream* os) { *os << "Tank " << f.gezeigt << ", Frist " << f.frist; }

class PruefungAlleUnlesbar : public frmPruefungTest, public ::testing::WithParamInterface<AlleUnlesbar> {};

TEST_P(PruefungAlleUnlesbar, SpeichertDieLesbarenUndNenntDieAnderen)
{
    const int gezeigt_nr = GetParam().gezeigt;
    for (int16_t m = 1; m <= 3; ++m)
        tank(m, m == 2 ? 60 : 12, [](auto& s) {
            s.WiedervorlageTyp = QStringLiteral("Mahnung");
            s.WiedervorlageDat = QStringLiteral("01.11.2026");
        });
    sql(QStringLiteral("UPDATE Lagerbehälter SET Prüffrist = %1 WHERE MediumNr = 3").arg(QString::fromLatin1(GetParam().frist)));
    const QString tank3 = QStringLiteral("SELECT * FROM Lagerbehälter WHERE MediumNr = 3");
    const QStringList vorher = werte(tank3);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // The tank clicked last is the one shown.
    const QStringList reihe = gezeigt_nr == 3 ? QStringList{"1", "2", "3", "alle"} : QStringList{"3", "2", "1", "alle"};
    for (const QString& eintrag : reihe) klicken(p->List1(), eintrag);
    ASSERT_EQ(p->List1()->selectedItems().size(), 4);
    EXPECT_EQ(p->Feld(3), gezeigt_nr == 3 ? QString() : QStringLiteral("Mahnung"));
    neues_datum(p, QStringLiteral("16.12.2026"));
    tippen(p->TextPruef(2), QStringLiteral("Schmidt"));
    meldungen.clear();
    antworten({6});
    taste(p->TextPruef(2), Qt::Key_F8);

    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Prüftermine speichern für alle markierten Behälter Nr.: nicht vollständig durchgeführt !\r"
                                                    "Gespeichert für 2 Anlagen, nicht gespeichert für 1 Anlage (Nr. 3).\r(siehe Protokoll)"));
    EXPECT_EQ(meldungen.back().stil, 16);
    // Each with its own interval, whichever tank gave the window its next date.
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")),
              QStringList{QStringLiteral("2026-12-16|2027-12-16|Schmidt")});
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2, QStringLiteral("PrüfungDat, NächstePrüfungDat, Prüfer")),
              QStringList{QStringLiteral("2026-12-16|2031-12-16|Schmidt")});
    EXPECT_TRUE(gespeichert(QStringLiteral("L"), 3).isEmpty());
    EXPECT_EQ(werte(tank3), vorher);
    // The follow-up fields nobody changed stay as stored.
    EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr, WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter WHERE MediumNr < 3 ORDER BY MediumNr")),
              (QStringList{QStringLiteral("1|Mahnung|2026-11-01"), QStringLiteral("2|Mahnung|2026-11-01")}));
    EXPECT_EQ(protokoll().filter(QStringLiteral("- Behälter Nr.: 3 nicht gespeichert, da nicht gelesen")).size(), 1)
        << protokoll().join(QLatin1Char('\n')).toStdString();
    // The window goes on with the first tank.
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("1"));
    EXPECT_FALSE(p->Pruefung_geaendert);
}

INSTANTIATE_TEST_SUITE_P(Gezeigt, PruefungAlleUnlesbar,
                         ::testing::Values(AlleUnlesbar{3, "40000"}, AlleUnlesbar{1, "40000"}, AlleUnlesbar{3, "'x'"}, AlleUnlesbar{1, "'x'"}),
                         [](const ::testing::TestParamInfo<AlleUnlesbar>& i) {
                             return "Tank" + std::to_string(i.param.gezeigt) + (i.param.frist[0] == '\'' ? "_Text" : "_zu_gross");
                         });

} // namespace
