// What the case window shows is stored or marked: every control the builder made for data,
// changed as a clerk changes it, survives each action that replaces the window's content or key
// when the save question is closed with Esc, and "Ja" stores it under the case it was typed in.
#include "Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"

#include "catalogues/Schutz.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "hbv/HBV.h"
#include "lists/Fenster4_Hilfen.h"
#include "pipelines/Rohrleitung.h"
#include "platform/Anzeigestand.h"
#include "platform/Tabelle.h"
#include "printing/Druckfenster.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "separators_jgs/JGS.h"
#include "statistics/Statistik.h"
#include "support/Tastatur.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QRegularExpression>
#include <iostream>
#include <map>
#include <set>

namespace {

// The page digit of a data control's name ("Text3" -> 3, "Check2" -> 2); -1 for other names.
int Seitenziffer(const QString& name)
{
    for (const char* v : {"Text", "Check", "Option"}) {
        const QString p = QString::fromLatin1(v);
        if (name.size() == p.size() + 1 && name.startsWith(p) && name.back().isDigit()) return name.back().digitValue();
    }
    return -1;
}

class VorgaengeAenderungen : public AnlagenseiteTest {
protected:
    void SetUp() override
    {
        AnlagenseiteTest::SetUp();
        Schutz::Standardsaetze_erstellen();
        sachbearbeiter(4, QStringLiteral("Schulz"), QStringLiteral("Bauamt"));
        betreiber(Fall_AZ, 2, QStringLiteral("Beta"));
        // Two installations of each kind, the first with two chambers or media where the kind has them.
        const auto zwei = [](auto einfuegen) {
            einfuegen(1);
            einfuegen(2);
        };
        const std::pair<const char*, std::function<void(int16_t)>> arten[] = {
            {"L", [](int16_t nr) { Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>{Lagerbehaelter::Satz_einfuegen, "L"}(nr, [](auto& s) { s.BehaelterSchutz = QStringLiteral("7"); }); }},
            {"A", [](int16_t nr) { Einfuegen<Abfuellplatz::Satz_Abfuellplaetze>{Abfuellplatz::Satz_einfuegen, "A"}(nr); }},
            {"H", [](int16_t nr) { Einfuegen<HBV::Satz_HBVAnlagen>{HBV::Satz_einfuegen, "H"}(nr); }},
            {"R", [](int16_t nr) { Einfuegen<Rohrleitung::Satz_Rohrleitungen>{Rohrleitung::Satz_einfuegen, "R"}(nr, [](auto& s) { s.RohrleitungSchutz = QStringLiteral("7"); }); }},
            {"S", [](int16_t nr) { Einfuegen<Abscheider::Satz_Abscheider>{Abscheider::Satz_einfuegen, "S"}(nr); }},
            {"J", [](int16_t nr) { Einfuegen<JGS::Satz_JGSAnlagen>{JGS::Satz_einfuegen, "J"}(nr); }},
        };
        for (const auto& [art, einfuegen] : arten) {
            zwei(einfuegen);
            anlage_anlegen[QString::fromLatin1(art)] = [einfuegen = einfuegen] { einfuegen(2); };
        }
        kind_anlegen[3] = [](int16_t k) { kind_einfuegen<LagerBKammern::Satz_LagerBKammern>(LagerBKammern::Satz_einfuegen, "L", 1, 1, k, QStringLiteral("Heizöl")); };
        kind_anlegen[4] = [](int16_t k) { kind_einfuegen<AbfuellplatzMedien::Satz_Medien>(AbfuellplatzMedien::Satz_einfuegen, "A", 1, 1, k, QStringLiteral("Diesel")); };
        kind_anlegen[7] = [](int16_t k) { kind_einfuegen<AbscheiderMedien::Satz_Medien>(AbscheiderMedien::Satz_einfuegen, "S", 1, 1, k, QStringLiteral("Öl")); };
        for (int16_t k : {1, 2})
            for (const auto& [seite, anlegen] : kind_anlegen) anlegen(k);
        // Case 2 has an installation of each kind named "Zweit": the jump lists' "&Vorgang" leads there.
        const auto zweit = [](auto& s) { s.Bezeichnung = QStringLiteral("Zweit"); };
        Einfuegen<Lagerbehaelter::Satz_Lagerbehaelter>{Lagerbehaelter::Satz_einfuegen, "L"}(1, [](auto& s) { s.BehWerkstoff = QStringLiteral("Zweit"); }, 2);
        Einfuegen<Abfuellplatz::Satz_Abfuellplaetze>{Abfuellplatz::Satz_einfuegen, "A"}(1, zweit, 2);
        Einfuegen<HBV::Satz_HBVAnlagen>{HBV::Satz_einfuegen, "H"}(1, zweit, 2);
        Einfuegen<Rohrleitung::Satz_Rohrleitungen>{Rohrleitung::Satz_einfuegen, "R"}(1, zweit, 2);
        Einfuegen<Abscheider::Satz_Abscheider>{Abscheider::Satz_einfuegen, "S"}(1, zweit, 2);
        Einfuegen<JGS::Satz_JGSAnlagen>{JGS::Satz_einfuegen, "J"}(1, zweit, 2);
        meldungen.clear();
    }
    void TearDown() override
    {
        if (Druckfenster::geladen()) Druckfenster::Entladen();
        Statistik::Statistik_Anzeige = 0;
        AnlagenseiteTest::TearDown();
    }

    // Everything the window shows: every control's value, the key labels, the page and the
    // entries the number lists stand on.
    QStringList anzeige() const
    {
        QStringList l;
        for (QWidget* c : w->Steuerelemente().alle()) {
            const QString n = c->property("steuerelement_name").toString();
            const int i = c->property("steuerelement_index").toInt();
            if (auto* k = qobject_cast<QComboBox*>(c); k && n != QLatin1String("ComboS"))
                l << n + QString::number(i) + QLatin1Char('=') + k->currentText();
            else if (Seitenziffer(n) >= 0 || n == QLatin1String("ComboS"))
                l << n + QString::number(i) + QLatin1Char('=') + Formular::Anzeigestand::Wert(c);
        }
        l << w->LabelAZ()->text() << w->LabelNr()->text() << QString::number(w->SSTab1()->Tab());
        return l;
    }

    // How a control is changed: as typed, by the calendar, by the measures' pick list, by a key.
    enum class Art { Kopf, Zeile, Zahl, Tag, Datum, Schutz, Knopf };
    struct Kontrolle {
        QWidget* c;
        Art art;
        bool kind = false;   // a field of the chamber or medium
    };

    // The data controls of the page of tab index tab and the header's clerk. An installation
    // page gives one control of each form its description lists, for the installation and for
    // its chamber or medium; the operator and site pages one of each widget kind the builder
    // made there. Only controls shown and enabled; the name field (1) of an installation is the
    // jump list's and is left to the action "&Vorgang".
    QList<Kontrolle> kontrollen(int tab) const
    {
        const int ziffer = tab + 1;
        QList<Kontrolle> l{{w->Text0(1), Art::Kopf}};
        const auto offen = [](QWidget* c) { return c && c->isVisible() && c->isEnabled(); };
        if (Anlagen::Seite* s = w->Anlagenseite(ziffer)) {
            std::map<int, Anlagen::Pruefung> regeln;
            for (const Anlagen::Pruefregel& r : s->ereignisse().pruefen) regeln[r.feld] = r.art;
            const std::set<int> kalender(s->ereignisse().datumsfelder.begin(), s->ereignisse().datumsfelder.end());
            for (const bool kind : {false, true}) {
                std::set<std::pair<Anlagen::Feldform, bool>> formen;
                for (const Anlagen::Seitenfeld& f : kind ? s->kindfelder() : s->felder()) {
                    if (formen.count({f.form, kind})) continue;
                    Kontrolle k{nullptr, Art::Zeile, kind};
                    switch (f.form) {
                    case Anlagen::Feldform::Haken:
                    case Anlagen::Feldform::Positiv: k = {w->Check(ziffer, f.index), Art::Knopf, kind}; break;
                    case Anlagen::Feldform::Pflicht:
                    case Anlagen::Feldform::Wand:
                        for (int i = f.index; i < f.index + (f.form == Anlagen::Feldform::Wand ? 2 : 3); ++i)
                            if (QRadioButton* o = w->Option(ziffer, i); offen(o) && !o->isChecked()) {
                                k = {o, Art::Knopf, kind};
                                break;
                            }
                        break;
                    case Anlagen::Feldform::Schutz: k = {w->ComboS(f.index), Art::Schutz, kind}; break;
                    default:
                        if (f.index == sprungfeld(ziffer) && !kind) continue;
                        k.c = w->feld(ziffer, f.index);
                        if (kalender.count(f.index)) k.art = Art::Datum;
                        else if (regeln.count(f.index)) k.art = regeln[f.index] == Anlagen::Pruefung::Datum ? Art::Tag : Art::Zahl;
                        break;
                    }
                    if (!offen(k.c)) continue;
                    formen.insert({f.form, kind});
                    l << k;
                }
            }
            return l;
        }
        std::set<int> geprueft;
        if (tab == 1) geprueft = {3, 4, 6};
        QSet<QString> arten;
        for (QWidget* c : w->Steuerelemente().alle()) {
            const QString n = c->property("steuerelement_name").toString();
            const int i = c->property("steuerelement_index").toInt();
            if (Seitenziffer(n) != ziffer || !offen(c)) continue;
            if (n.startsWith(QLatin1String("Text")) && geprueft.count(i)) continue;
            if (auto* o = qobject_cast<QRadioButton*>(c); o && o->isChecked()) continue;
            const QString art = QString::fromLatin1(c->metaObject()->className());
            if (arten.contains(art)) continue;
            arten.insert(art);
            l << Kontrolle{c, qobject_cast<QAbstractButton*>(c) ? Art::Knopf : Art::Zeile};
        }
        return l;
    }

    // The window active again, after a list or the calendar was over it, the focus in c.
    void zurueck(QWidget* c)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }

    // Changes the control as a clerk does: the focus into it, then a key where the keyboard
    // sends it, a day picked in the calendar or a measure ticked in the pick list. A text
    // grows by a character or loses the one the last change added, so that it never reaches
    // its length; a number or a date is typed anew. Then Tab leaves a line, so that its leave
    // rules have run before the action.
    void aendern(const Kontrolle& k)
    {
        aendern_ohne_verlassen(k);
        if (qobject_cast<QLineEdit*>(QApplication::focusWidget()) && QApplication::focusWidget() == k.c) Tastatur::Taste(Qt::Key_Tab);
        QApplication::processEvents();
    }
    void aendern_ohne_verlassen(const Kontrolle& k)
    {
        QWidget* c = k.c;
        c->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        switch (k.art) {
        case Art::Kopf:
            // The clerk must be one the catalogue knows, or no save takes it.
            Textfeld::Markieren(c, 0);
            tasten(c, text(c).trimmed() == QStringLiteral("Schulz") ? QStringLiteral("Meier") : QStringLiteral("Schulz"));
            break;
        case Art::Knopf: Tastatur::Taste(Qt::Key_Space); break;
        case Art::Zahl:
            Textfeld::Markieren(c, 0);
            tasten(c, text(c).trimmed().startsWith(QLatin1Char('3')) ? QStringLiteral("4") : QStringLiteral("3"));
            break;
        case Art::Tag:
            Textfeld::Markieren(c, 0);
            tasten(c, text(c).startsWith(QStringLiteral("15")) ? QStringLiteral("16.03.2027") : QStringLiteral("15.03.2027"));
            break;
        case Art::Datum: {
            Tastatur::Taste(Qt::Key_F4);
            QCalendarWidget* kal = w->MonthView1();
            ASSERT_TRUE(kal->isVisible());
            const QDate d(2027, 3, text(c).startsWith(QStringLiteral("15")) ? 16 : 15);
            kal->setSelectedDate(d);
            Tastatur::Taste(Qt::Key_Return);
            EXPECT_FALSE(kal->isVisible());
            zurueck(c);
            break;
        }
        case Art::Schutz: {
            Im_Fenster lauf([](Fenster4* f) {
                zeile_nehmen(f, 1, QStringLiteral("dichter Kanal"));
                QTest::mouseClick(f->Command1(), Qt::LeftButton);
            });
            Tastatur::Taste(Qt::Key_F4);
            EXPECT_TRUE(lauf.gezeigt);
            zurueck(c);
            break;
        }
        case Art::Zeile:
            Tastatur::Taste(Qt::Key_End);
            Tastatur::Taste(text(c).endsWith(QLatin1Char('7')) ? Qt::Key_Backspace : Qt::Key_7);
            break;
        }
    }

    // The statistics report with the row of case 1234/nr, double-clicked.
    void bericht_doppelklick(int32_t nr)
    {
        Statistik::Statistik_Anzeige = 1;
        Druckfenster* d = Druckfenster::Instanz();
        Plattform::Tabelle* g = d->Grid();
        g->spalten_setzen(2);
        g->zeilen_setzen(1);
        g->text_setzen(1, 0, Schluessel::Aktenzeichen(Fall_AZ, nr));
        g->text_setzen(1, 1, QStringLiteral("Beta"));
        d->show();
        QApplication::processEvents();
        const QPoint p = g->viewport()->mapFrom(g, g->zellen_rechteck(1, 1).center());
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }

    // Every row of case 2 in every table that has a case number: what no road may write.
    static QStringList fall_2()
    {
        QStringList l;
        for (const QString& t : werte(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
            const QStringList z = werte(QStringLiteral("SELECT * FROM \"%1\" WHERE Nr = 2").arg(t));
            if (!z.value(0).startsWith(QStringLiteral("<Fehler>"))) l << t + QLatin1Char(':') + z.join(QLatin1Char(';'));
        }
        return l;
    }

    // The field whose selection list jumps to the case of a value ("&Vorgang") on an installation page.
    static int sprungfeld(int seite) { return seite == 3 ? 13 : 1; }

    // Chamber or medium mnr of installation 1 of case 1234/1 on the page, stored again.
    std::map<int, std::function<void(int16_t)>> kind_anlegen;
    // Installation 2 of case 1234/1 of a kind, stored again as the fixture made it.
    std::map<QString, std::function<void()>> anlage_anlegen;
};

struct Aktion {
    const char* name;
    // The pages (tab index) the action exists on; none: every page.
    std::function<bool(int tab)> gilt;
    std::function<void(int tab)> tun;
    // After "Ja": the screen shows what the action asked for.
    std::function<void(int tab)> danach;
};

// One entry per page (tab index), so that each stays short.
class VorgaengeAenderungenJeReiter : public VorgaengeAenderungen, public ::testing::WithParamInterface<int> {};

// Every data control of every page and the header, changed through the focus chain or a real
// pick, crossed with every action that replaces the window's content or key: Esc on the
// question leaves the screen, the key labels and the mark as they were; "Ja" stores the change
// under the case it was typed in, and the action then does what it was asked.
TEST_P(VorgaengeAenderungenJeReiter, JedeKontrolleJedeErsetzendeAktionEscUndJa)
{
    oeffnen();
    const auto anlage = [](int tab) { return tab >= 2; };
    const auto kinder = [this](int tab) { Anlagen::Seite* s = w->Anlagenseite(tab + 1); return s && s->hat_kinder(); };
    const auto fall_2_gezeigt = [this](int) {
        EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
        EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Beta"));
    };
    const auto leer = [this](int) {
        EXPECT_EQ(w->LabelNr()->text(), QString());
        EXPECT_EQ(text(w->Text1(3)), QString());
        EXPECT_TRUE(w->Bearbeiten());
    };
    const std::vector<Aktion> aktionen = {
        {"F5 + Enter", nullptr, [this](int) {
             // The searching list must not open while the question stands.
             Im_Fenster liste([](Fenster4* f) {
                 for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
                     for (int sp = 0; sp < f->Grid1()->spalten(); ++sp)
                         if (f->Grid1()->text(z, sp) == QStringLiteral("Beta")) {
                             f->activateWindow();
                             EXPECT_TRUE(QTest::qWaitForWindowActive(f));
                             Fenster4_Hilfen::zelle_klicken(f, z, sp);
                             Tastatur::Taste(Qt::Key_Return);
                             return;
                         }
                 ADD_FAILURE() << "Fall 2 nicht in der Liste";
             });
             Tastatur::Taste(Qt::Key_F5);
             EXPECT_EQ(liste.gezeigt, esc_frage.isEmpty());
         }, fall_2_gezeigt},
        {"F6", nullptr, [](int) { Tastatur::Taste(Qt::Key_F6); }, leer},
        {"F11", nullptr, [](int) { Tastatur::Taste(Qt::Key_F11); }, leer},
        {"Bericht-Doppelklick", nullptr, [this](int) { bericht_doppelklick(2); }, fall_2_gezeigt},
        {"&Vorgang", anlage, [this](int tab) {
             Im_Fenster liste([](Fenster4* f) {
                 EXPECT_TRUE(f->Command9()->isVisible());
                 for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
                     if (f->Grid1()->text(z, 1) == QStringLiteral("Zweit")) Fenster4_Hilfen::zelle_klicken(f, z, 1);
                 QTest::mouseClick(f->Command9(), Qt::LeftButton);
             });
             w->feld(tab + 1, sprungfeld(tab + 1))->setFocus();
             Tastatur::Taste(Qt::Key_F4);
             EXPECT_TRUE(liste.gezeigt);
             // Esc keeps the list open: its "&Abbrechen" then loads nothing.
         }, [this](int tab) {
             EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
             EXPECT_EQ(text(w->feld(tab + 1, sprungfeld(tab + 1))), QStringLiteral("Zweit"));
             EXPECT_FALSE(w->Bearbeiten());
         }},
        {"Werkzeug Bearbeiten", nullptr, [this](int) { QTest::mouseClick(w->Image0(5), Qt::LeftButton); },
         [this](int) {
             EXPECT_FALSE(w->Bearbeiten());
             EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
         }},
        {"Werkzeug Neu", nullptr, [this](int) { QTest::mouseClick(w->Image0(6), Qt::LeftButton); }, leer},
        {"Schliessen", nullptr, [this](int) { w->close(); }, [this](int) { EXPECT_FALSE(w->isVisible()); }},
        {"anderer Reiter", nullptr, [this](int tab) { w->SSTab1()->Tab_setzen(tab == 0 ? 2 : 0); },
         [this](int tab) { EXPECT_EQ(w->SSTab1()->Tab(), tab == 0 ? 2 : 0); }},
        {"andere Anlage", anlage, [this](int tab) {
             w->Combo(tab + 1, 0)->setFocus();
             Tastatur::Taste(Qt::Key_Down);
         }, [this](int tab) { EXPECT_EQ(w->Combo(tab + 1, 0)->currentText(), QStringLiteral("2")); }},
        {"Plus", anlage, [this](int tab) { QTest::mouseClick(w->Medium1_neu(tab + 1), Qt::LeftButton); },
         [this](int tab) {
             QComboBox* c = w->Combo(tab + 1, 0);
             EXPECT_EQ(c->currentIndex(), c->count() - 1);
             EXPECT_GT(c->count(), 2);
         }},
        {"andere Kammer", kinder, [this](int tab) {
             w->Combo(tab + 1, 1)->setFocus();
             Tastatur::Taste(Qt::Key_Down);
         }, [this](int tab) { EXPECT_EQ(w->Combo(tab + 1, 1)->currentText(), QStringLiteral("2")); }},
        {"Kammer loeschen", kinder, [this](int tab) { QTest::mouseClick(w->Medium2_del(tab + 1), Qt::LeftButton); },
         [this](int tab) { EXPECT_EQ(w->Combo(tab + 1, 1)->count(), 1); }},
        {"Anlage loeschen", anlage, [this](int tab) { QTest::mouseClick(w->Medium1_del(tab + 1), Qt::LeftButton); },
         [this](int tab) { EXPECT_EQ(w->Combo(tab + 1, 0)->findText(QStringLiteral("2")), -1); }},
    };
    const QStringList zweiter = fall_2();
    int zeilen = 0;
    QElapsedTimer uhr;
    uhr.start();
    const int tab = GetParam();
    frisch(tab);
    const int anzahl = static_cast<int>(kontrollen(tab).size());
    ASSERT_GE(anzahl, 3) << tab;
    for (int k = 0; k < anzahl; ++k) {
        for (const Aktion& a : aktionen) {
            if (a.gilt && !a.gilt(tab)) continue;
            for (const bool ja : {false, true}) {
                frisch(tab);
                const Kontrolle kontrolle = kontrollen(tab).value(k);
                QWidget* c = kontrolle.c;
                ASSERT_NE(c, nullptr);
                const QString aktion = QString::fromUtf8(a.name);
                const QString was = QStringLiteral("Reiter %1, %2(%3), %4, %5")
                                        .arg(tab)
                                        .arg(c->property("steuerelement_name").toString())
                                        .arg(c->property("steuerelement_index").toInt())
                                        .arg(aktion, ja ? QStringLiteral("Ja") : QStringLiteral("Esc"));
                SCOPED_TRACE(was.toStdString());
                ++zeilen;
                // A chamber is deleted from the second one shown, so that the first stays.
                const bool loeschen = aktion == QStringLiteral("Kammer loeschen");
                if (loeschen) {
                    w->Combo(tab + 1, 1)->setFocus();
                    Tastatur::Taste(Qt::Key_Down);
                    ASSERT_EQ(w->Combo(tab + 1, 1)->currentText(), QStringLiteral("2"));
                }
                // An installation is deleted as the second one, which has no chambers: its
                // own fields and the header are typed into.
                const bool anlage_loeschen = aktion == QStringLiteral("Anlage loeschen");
                if (anlage_loeschen) {
                    if (kontrolle.kind) continue;
                    w->Combo(tab + 1, 0)->setFocus();
                    Tastatur::Taste(Qt::Key_Down);
                    ASSERT_EQ(w->Combo(tab + 1, 0)->currentText(), QStringLiteral("2")) << w->Combo(tab + 1, 0)->count();
                }
                aendern(kontrolle);
                if (HasFatalFailure()) return;
                // The second installation may already hold the option the change picks.
                if (anlage_loeschen && !Vorgaenge::Daten_geaendert && kontrolle.art == Art::Knopf) continue;
                ASSERT_TRUE(Vorgaenge::Daten_geaendert);
                const QString getippt = Formular::Anzeigestand::Wert(c);
                const QString name = c->property("steuerelement_name").toString();
                const int index = c->property("steuerelement_index").toInt();
                const QStringList vorher = anzeige();
                meldungen.clear();
                if (!ja) {
                    esc_frage = QStringLiteral("Soll");
                    a.tun(tab);
                    QApplication::processEvents();
                    if (Fenster4::geladen()) Fenster4::Entladen();
                    EXPECT_TRUE(w->isVisible());
                    EXPECT_EQ(Formular::Anzeigestand::Wert(c), getippt);
                    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
                    // Another page hides the page and replaces nothing: the header, which
                    // stays in view, is asked about by the next save, not by the switch.
                    if (kontrolle.art == Art::Kopf && aktion == QStringLiteral("anderer Reiter")) {
                        EXPECT_EQ(gezeigt(), QStringList());
                    } else {
                        EXPECT_EQ(gezeigt().filter(QRegularExpression(QStringLiteral("^Soll"))).size(), 1);
                        EXPECT_EQ(anzeige(), vorher);
                    }
                    if (Druckfenster::geladen()) Druckfenster::Entladen();
                    continue;
                }
                a.tun(tab);
                QApplication::processEvents();
                if (Druckfenster::geladen()) Druckfenster::Entladen();
                if (Fenster4::geladen()) Fenster4::Entladen();
                const QStringList texte = gezeigt();
                SCOPED_TRACE(texte.join(QLatin1Char('|')).toStdString());
                a.danach(tab);
                // What the action did not replace (the header over another page, the
                // installation over its deleted chamber) is still shown and marked: F8
                // stores it. A deleted chamber's typing went with it.
                if (w->isVisible() && Vorgaenge::Daten_geaendert) {
                    EXPECT_TRUE(loeschen || kontrolle.art == Art::Kopf);
                    EXPECT_EQ(Formular::Anzeigestand::Wert(c), getippt);
                    w->activateWindow();
                    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
                    Tastatur::Taste(Qt::Key_F8);
                    EXPECT_FALSE(Vorgaenge::Daten_geaendert) << gezeigt().join(QLatin1Char('|')).toStdString();
                }
                EXPECT_EQ(fall_2(), zweiter);
                if (loeschen) {
                    kind_anlegen.at(tab + 1)(2);
                    if (kontrolle.kind) continue;
                }
                if (anlage_loeschen) {
                    anlage_anlegen.at(w->Anlagenseite(tab + 1)->art())();
                    // The deleted installation's typing went with it; the header was stored.
                    if (kontrolle.art != Art::Kopf) continue;
                }
                // Case 1 read back shows what was typed (in a window opened anew after closing).
                frisch(tab);
                QWidget* gelesen = w->Steuerelemente().holen(name, index);
                ASSERT_NE(gelesen, nullptr);
                EXPECT_EQ(Formular::Anzeigestand::Wert(gelesen), getippt);
            }
        }
    }
    std::cout << "[          ] Reiter " << tab << ": " << zeilen << " Zeilen in " << uhr.elapsed() << " ms\n";
}

INSTANTIATE_TEST_SUITE_P(Reiter, VorgaengeAenderungenJeReiter, ::testing::Range(0, 8),
                         [](const ::testing::TestParamInfo<int>& i) { return "Reiter" + std::to_string(i.param); });

// The reported road: a new case's typing, a report double click and Esc, then F8: the new case
// is stored as a new case, and Beta stays.
TEST_F(VorgaengeAenderungen, NeuerFallNachBerichtEscWirdNichtUeberDenAnderenGespeichert)
{
    oeffnen();
    frisch(0);
    w->Text1(3)->setFocus();
    Tastatur::Taste(Qt::Key_F6);
    tippen(w->Text0(1), QStringLiteral("Meier"));
    tippen(w->Text1(3), QStringLiteral("Gamma"));
    tippen(w->Text1(4), QStringLiteral("Neu"));
    const QString az = w->LabelAZ()->text();
    const QString nr = w->LabelNr()->text();
    esc_frage = QStringLiteral("Sollen die Betreiber - Daten gespeichert werden ?");
    bericht_doppelklick(2);
    EXPECT_EQ(gezeigt(), QStringList({esc_frage}));
    EXPECT_EQ(w->LabelAZ()->text(), az);
    EXPECT_EQ(w->LabelNr()->text(), nr);
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Gamma"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    Druckfenster::Entladen();

    esc_frage.clear();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->Text1(4)->setFocus();
    antworten({6, 7});
    Tastatur::Taste(Qt::Key_F8);
    SCOPED_TRACE(gezeigt().join(QLatin1Char('|')).toStdString());
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE NR = 2")), QStringList({"Beta"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT Name FROM Betriebsdaten WHERE Name = 'Gamma'")), QStringList({"Gamma"}));
    EXPECT_NE(w->LabelNr()->text(), QStringLiteral("2"));
}

// Deleting a chamber or medium loads the next one; what was typed into the installation stays
// marked and is offered for saving.
TEST_F(VorgaengeAenderungen, KammerLoeschenBehaeltDieMarkeDerAnlage)
{
    oeffnen();
    for (int seite : {3, 4, 7}) {
        SCOPED_TRACE(seite);
        frisch(seite - 1);
        QComboBox* kinder = w->Combo(seite, 1);
        ASSERT_EQ(kinder->count(), 2);
        kinder->setFocus();
        Tastatur::Taste(Qt::Key_Down);
        ASSERT_EQ(kinder->currentText(), QStringLiteral("2"));
        tippen(w->feld(seite, 1), QStringLiteral("Tank Ost"));
        antworten({6});
        QTest::mouseClick(w->Medium2_del(seite), Qt::LeftButton);
        EXPECT_EQ(kinder->count(), 1);
        EXPECT_EQ(text(w->feld(seite, 1)), QStringLiteral("Tank Ost"));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        meldungen.clear();
        esc_frage = QStringLiteral("Sollen die ");
        Im_Fenster liste([](Fenster4*) {});
        w->Combo(seite, 0)->setFocus();
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_FALSE(liste.gezeigt);
        EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
        EXPECT_EQ(text(w->feld(seite, 1)), QStringLiteral("Tank Ost"));
    }
}

// Measures picked with F4 are a change: F5 asks, and "Ja" stores both numbers.
TEST_F(VorgaengeAenderungen, SchutzAusDerAuswahlIstEineAenderung)
{
    oeffnen();
    frisch(5);
    QComboBox* liste = w->ComboS(5);
    ASSERT_EQ(liste->count(), 1);
    Im_Fenster lauf([](Fenster4* f) {
        zeile_nehmen(f, 1, QStringLiteral("dichter Kanal"));
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    liste->setFocus();
    Tastatur::Taste(Qt::Key_F4);
    ASSERT_TRUE(lauf.gezeigt);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    liste->setFocus();
    EXPECT_EQ(liste->count(), 2);
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    esc_frage = QStringLiteral("Sollen die ");
    Tastatur::Taste(Qt::Key_F5);
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
    EXPECT_EQ(liste->count(), 2);
    esc_frage.clear();
    Tastatur::Taste(Qt::Key_F8);
    const QString gespeichert = werte(QStringLiteral("SELECT RohrleitungSchutz FROM Rohrleitungen WHERE Nr = 1 AND MediumNr = 1")).value(0);
    EXPECT_TRUE(gespeichert.split(QLatin1Char(',')).contains(QStringLiteral("7"))) << gespeichert.toStdString();
    EXPECT_GT(gespeichert.split(QLatin1Char(',')).size(), 1) << gespeichert.toStdString();
}

// The header's clerk is typing: F5 asks, and on an installation page "Ja" stores it with the
// case's operator row.
TEST_F(VorgaengeAenderungen, SachbearbeiterImKopfIstEineAenderung)
{
    oeffnen();
    sachbearbeiter(5, QStringLiteral("Schmidt"), QStringLiteral("Bauamt"));
    for (int tab : {0, 2}) {
        SCOPED_TRACE(tab);
        frisch(tab);
        tippen(w->Text0(1), QStringLiteral("Schmidt"));
        EXPECT_TRUE(Vorgaenge::Daten_geaendert);
        Im_Fenster liste([](Fenster4*) {});
        antworten({6});
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
        EXPECT_EQ(werte(QStringLiteral("SELECT SB FROM Betriebsdaten WHERE NR = 1")), QStringList({"Schmidt"}));
        sql(QStringLiteral("UPDATE Betriebsdaten SET SB = 'Meier' WHERE NR = 1"));
    }
}

// The header's clerk typed over an installation page is one save with the installation: the
// operator row refusing it writes neither, the typing stays marked, and the next F8 stores both.
TEST_F(VorgaengeAenderungen, KopfUndAnlageSindEineSpeicherung)
{
    oeffnen();
    sachbearbeiter(5, QStringLiteral("Schmidt"), QStringLiteral("Bauamt"));
    frisch(2);
    const QStringList vorher = werte(QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter WHERE AZ = '00001234' AND Nr = 1"));
    tippen(w->Text3(1), QStringLiteral("Tankbau Süd"));
    tippen(w->Text0(1), QStringLiteral("Schmidt"));
    sql(QStringLiteral("CREATE TRIGGER kein_kopf BEFORE UPDATE ON Betriebsdaten BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
    w->Text3(1)->setFocus();
    Tastatur::Taste(Qt::Key_F8);
    const QStringList abgelehnt = gezeigt();
    EXPECT_EQ(abgelehnt.filter(QStringLiteral("konnte nicht gespeichert werden")).size(), 1) << abgelehnt.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(abgelehnt.filter(QStringLiteral(" gespeichert !")).isEmpty()) << abgelehnt.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(werte(QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter WHERE AZ = '00001234' AND Nr = 1")), vorher);
    EXPECT_EQ(werte(QStringLiteral("SELECT SB FROM Betriebsdaten WHERE AZ = '00001234' AND NR = 1")), QStringList({"Meier"}));
    EXPECT_EQ(text(w->Text3(1)), QStringLiteral("Tankbau Süd"));
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Schmidt"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);

    sql(QStringLiteral("DROP TRIGGER kein_kopf"));
    meldungen.clear();
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_TRUE(werte(QStringLiteral("SELECT Bezeichnung FROM Lagerbehälter WHERE AZ = '00001234' AND Nr = 1")).contains(QStringLiteral("Tankbau Süd")));
    EXPECT_EQ(werte(QStringLiteral("SELECT SB FROM Betriebsdaten WHERE AZ = '00001234' AND NR = 1")), QStringList({"Schmidt"}));
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

// Tank 2 has no chamber: typing in the chamber's fields is stored nowhere, so F8 refuses it by
// name and keeps it marked, never "gespeichert !" over it.
TEST_F(VorgaengeAenderungen, KammerfelderOhneKammerWerdenNichtAlsGespeichertGemeldet)
{
    oeffnen();
    frisch(2);
    w->Combo(3, 0)->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(w->Combo(3, 1)->count(), 0);
    meldungen.clear();
    tippen(w->Text3(15), QStringLiteral("Diesel"));
    Tastatur::Taste(Qt::Key_F8);
    const QStringList l = gezeigt();
    EXPECT_EQ(l, QStringList{QStringLiteral("Lagerbehälter Kammer nicht vorhanden !")});
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM LagerBKammern WHERE AZ = '00001234' AND Nr = 2")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(text(w->Text3(15)), QStringLiteral("Diesel"));
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
}

// "Abbrechen" on F5's question stores nothing, and Esc in the list then replaces nothing: the
// typing stays on screen and marked, and the next F5 asks again.
TEST_F(VorgaengeAenderungen, AbbrechenUndEscInDerListeLassenDieTippereiMarkiert)
{
    oeffnen();
    frisch(6);
    const QString gespeichert = text(w->Text7(2));
    tippen(w->Text7(2), gespeichert + QStringLiteral("X"));
    {
        Im_Fenster liste([](Fenster4*) {});
        antworten({7});
        Tastatur::Taste(Qt::Key_F5);
        EXPECT_TRUE(liste.gezeigt);
    }
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    EXPECT_EQ(text(w->Text7(2)), gespeichert + QStringLiteral("X"));
    EXPECT_TRUE(w->Bearbeiten());
    EXPECT_TRUE(Vorgaenge::Daten_geaendert);
    esc_frage = QStringLiteral("Sollen die ");
    w->Text7(2)->setFocus();
    Tastatur::Taste(Qt::Key_F5);
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")).size(), 1);
    EXPECT_EQ(text(w->Text7(2)), gespeichert + QStringLiteral("X"));
}

} // namespace
