#pragma once
// The installation pages' driver: a first-start database with case 1234/1 (town, clerk,
// operator), installations and their chambers or media stored through their modules, and the
// window opened on a kind's page with the case loaded.
#include "Vorgaenge_Test.h"

#include <QPlainTextEdit>

class AnlagenseiteTest : public VorgaengeTest {
protected:
    static inline const QString Fall_AZ = QStringLiteral("00001234");

    void SetUp() override
    {
        VorgaengeTest::SetUp();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
        stadt(Fall_AZ, QStringLiteral("Neustadt"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        betreiber(Fall_AZ, 1, QStringLiteral("Alpha"));
        meldungen.clear();
    }

    // An installation of the kind (letter art) in case 1234/fall, stored through its module
    // after mehr filled in the rest.
    template <typename Satz, typename Speichern>
    static void anlage_einfuegen(Speichern speichern, const char* art, int32_t fall, int16_t nr, const std::function<void(Satz&)>& mehr)
    {
        Satz s;
        s.AZ = Fall_AZ;
        s.Nr = fall;
        s.Anlageart = QString::fromLatin1(art);
        s.MediumNr = nr;
        if (mehr) mehr(s);
        ASSERT_TRUE(speichern(s));
    }
    // A chamber or medium mnr of installation nr.
    template <typename Satz, typename Speichern>
    static void kind_einfuegen(Speichern speichern, const char* art, int32_t fall, int16_t nr, int16_t mnr, const QString& inhalt,
                               const std::function<void(Satz&)>& mehr = {})
    {
        anlage_einfuegen<Satz>(speichern, art, fall, nr, [&](Satz& s) {
            s.MedienNr = mnr;
            s.MedienInhalt = inhalt;
            if (mehr) mehr(s);
        });
    }

public:
    // Installations of a kind in case 1234/fall, stored through its module (art: its letter).
    template <typename Satz>
    struct Einfuegen {
        std::function<bool(Satz&)> speichern;
        const char* art;
        void operator()(int16_t nr, const std::function<void(Satz&)>& mehr = {}, int32_t fall = 1) const
        {
            anlage_einfuegen<Satz>(speichern, art, fall, nr, mehr);
        }
    };
    // Media mnr of installation nr, with their content and water hazard class.
    template <typename Medium>
    struct Medien_einfuegen {
        std::function<bool(Medium&)> speichern;
        const char* art;
        void operator()(int16_t nr, int16_t mnr, const QString& inhalt, const QString& wgk = QString(), int32_t fall = 1) const
        {
            kind_einfuegen<Medium>(speichern, art, fall, nr, mnr, inhalt, [&](Medium& s) { s.WGK = wgk; });
        }
    };

    // What the tests of a kind's page need to know of the kind.
    struct Seite {
        int nr;          // the page's control group; its tab is one less
        QString tabelle; // the kind's table
        QString anlage;  // "HBV-Anlage": in the questions and titles
        QString kurz;    // "HBV": in the message of a deletion
        bool der = false; // the questions say "der"/"ein neuer" instead of "die"/"eine neue"
    };

protected:
    static void pruefung(const QString& art, int16_t nr, const QString& datum)
    {
        sql(QStringLiteral("INSERT INTO Überprüfung (AZ, NR, Anlageart, MedienNr, PrüfungDat) VALUES ('%1', 1, '%2', %3, '%4')")
                .arg(Fall_AZ, art)
                .arg(nr)
                .arg(datum));
    }
    // Inspection dates of installation nr of case 1234/1: one of the kind, one of another kind.
    static void pruefungen(const QString& art, int16_t nr, const QString& andere)
    {
        pruefung(art, nr, QStringLiteral("2020-01-01"));
        pruefung(andere, nr, QStringLiteral("2020-01-01"));
    }

    // F8 in the field aus: the save's one message, what the query finds stored, and the page
    // no longer changed.
    void speichern_ergibt(QWidget* aus, const QString& meldung, const QString& abfrage, const QStringList& zeilen)
    {
        QTest::keyClick(aus, Qt::Key_F8);
        EXPECT_EQ(gezeigt(), QStringList({meldung}));
        EXPECT_EQ(werte(abfrage), zeilen);
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    }
    // Fields of the page and the texts they show, typed as the user types them.
    using Texte = std::initializer_list<std::pair<int, QString>>;
    void zeigt(const Seite& s, Texte felder) const
    {
        for (const auto& [i, t] : felder) EXPECT_EQ(text(w->feld(s.nr, i)), t) << i;
    }
    void eintippen(const Seite& s, Texte felder)
    {
        for (const auto& [i, t] : felder) tippen(w->feld(s.nr, i), t);
    }
    static void ankreuzen(std::initializer_list<QAbstractButton*> knoepfe)
    {
        for (QAbstractButton* k : knoepfe) k->setChecked(true);
    }
    // A remark (a text area) written as typed.
    static void bemerken(QWidget* feld, const QString& text) { static_cast<QPlainTextEdit*>(feld)->setPlainText(text); }
    // The kind's installations deleted and the case read again in edit mode: F8 stores nothing.
    void ohne_anlagen_speichern(const Seite& s, const QString& nr_name)
    {
        sql(QStringLiteral("DELETE FROM ") + s.tabelle);
        laden_auf(s.nr - 1, true);
        meldungen.clear();
        ohne_anlage_speichern(nr_name);
    }

    // F8 on the page of a case without installation stores nothing and names what to enter.
    void ohne_anlage_speichern(const QString& nr_name)
    {
        QTest::keyClick(w->Text1(3), Qt::Key_F8);
        ASSERT_EQ(meldungen.size(), 1u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte erst eine ") + nr_name + QStringLiteral(" eingeben !"));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Eingabe Vorgang speichern"));
    }

    // A date typed as day and month alone, left for the field weiter, is completed with this year.
    void datum_ergaenzt(const Seite& s, int feld, QWidget* weiter, const QString& eingabe, const QString& tag_monat)
    {
        verlassen_nach(w->feld(s.nr, feld), eingabe, weiter);
        EXPECT_EQ(text(w->feld(s.nr, feld)), tag_monat + QString::number(QDate::currentDate().year()));
    }

    // A wrong number left for the field weiter is named with the field's title, keeps the focus
    // and its text; then the field is emptied again.
    struct Falsch {
        int feld;
        QString eingabe, titel;
    };
    void falsch_verlassen(const Seite& s, QWidget* weiter, std::initializer_list<Falsch> faelle)
    {
        for (const Falsch& f : faelle) {
            QWidget* feld = w->feld(s.nr, f.feld);
            verlassen_nach(feld, f.eingabe, weiter);
            ASSERT_EQ(meldungen.size(), 1u) << f.feld;
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein gültiger numerischer Wert !"));
            EXPECT_EQ(meldungen[0].titel, f.titel);
            EXPECT_EQ(QApplication::focusWidget(), feld);
            EXPECT_EQ(text(feld), f.eingabe);
            meldungen.clear();
            tippen(feld, QString());
        }
    }
    // Leaving the remark (from the field von to nach) goes to the page's installation list.
    void bemerkung_verlassen(const Seite& s, int von, int nach)
    {
        w->feld(s.nr, von)->setFocus();
        w->feld(s.nr, nach)->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w->Combo(s.nr, 0));
    }

    // The yes to the question for a new installation: the list holds it, last and shown.
    void neu_mit_frage(const Seite& s, const QStringList& liste)
    {
        antworten({6});
        w->Medium1_neu(s.nr)->click();
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen[0].text, (s.der ? QStringLiteral("Soll ein neuer ") : QStringLiteral("Soll eine neue ")) + s.anlage
                                         + QStringLiteral(" angelegt werden ?"));
        EXPECT_EQ(meldungen[0].titel, s.anlage + QStringLiteral(" anlegen"));
        EXPECT_EQ(eintraege(w->Combo(s.nr, 0)), liste);
        EXPECT_EQ(w->Combo(s.nr, 0)->currentText(), liste.last());
    }
    // Installations 1, 2 and a decommissioned 5 that the list hides, with what dazu stores, and
    // the case loaded: a no to the question for a new one stores nothing; a yes stores 6, as the
    // hidden one still counts for the highest number, with its first chamber or medium.
    template <typename Satz>
    void neu_nach_stillgelegter(const Seite& s, const Einfuegen<Satz>& anlage, const std::function<void()>& dazu)
    {
        anlage(1);
        anlage(2);
        anlage(5, [](Satz& a) { a.StillegungDat = QStringLiteral("01.02.2003"); });
        dazu();
        Module1::Suche_ohne_Stillgelegte = 1;
        laden_auf(s.nr - 1, true);
        antworten({7});
        w->Medium1_neu(s.nr)->click();
        EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM ") + s.tabelle), QStringList({"3"}));
        neu_mit_frage(s, {"1", "2", "6"});
        EXPECT_EQ(eintraege(w->Combo(s.nr, 1)), QStringList({"1"}));
    }
    // Installation 1, holding chambers or media 1 and 3, picked: a yes to the question for a new
    // one gives 4, last and shown.
    void neues_kind_nach_drei(const Seite& s)
    {
        w->Combo(s.nr, 0)->setCurrentIndex(0);
        meldungen.clear();
        antworten({6});
        w->Medium2_neu(s.nr)->click();
        EXPECT_EQ(eintraege(w->Combo(s.nr, 1)), QStringList({"1", "3", "4"}));
        EXPECT_EQ(w->Combo(s.nr, 1)->currentText(), QStringLiteral("4"));
        EXPECT_EQ(w->LabelCombo(s.nr, 1)->text(), QStringLiteral(" / 3"));
    }
    // How the clerk asks to delete: F9 in the list, or the page's button.
    enum class Loeschen { F9, F9_dann_Knopf, Knopf };
    // Deleting the installation nr shown, with a no and then a yes: the question, the message,
    // the installations left in the table and in the list.
    void loeschen_mit_frage(const Seite& s, int nr, Loeschen wie, const QStringList& bleiben, const QStringList& liste)
    {
        const auto fragen = [&](bool ja) {
            if (wie == Loeschen::Knopf || (ja && wie == Loeschen::F9_dann_Knopf)) w->Medium1_del(s.nr)->click();
            else QTest::keyClick(w->Combo(s.nr, 0), Qt::Key_F9);
        };
        const QString frage =
            QStringLiteral("Soll %1 %2 Nr. %3 gelöscht werden ?").arg(s.der ? QStringLiteral("der") : QStringLiteral("die"), s.anlage).arg(nr);
        const QStringList anzahl({QString::number(bleiben.size() + 1)});
        antworten({7});
        fragen(false);
        EXPECT_EQ(gezeigt(), QStringList({frage}));
        EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM ") + s.tabelle), anzahl);

        antworten({6});
        fragen(true);
        ASSERT_EQ(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0].text, frage);
        EXPECT_EQ(meldungen[1].text, QStringLiteral("%1 Nr. %2 gelöscht !").arg(s.kurz).arg(nr));
        EXPECT_EQ(meldungen[1].titel, s.anlage + QStringLiteral(" löschen"));
        EXPECT_EQ(werte(QStringLiteral("SELECT MediumNr FROM ") + s.tabelle + QStringLiteral(" ORDER BY 1")), bleiben);
        EXPECT_EQ(eintraege(w->Combo(s.nr, 0)), liste);
    }
    // Installations 1 and 2 of case 1234/1 as erste_von_zwei and zweite_gewaehlt see them, and a
    // decommissioned 4 the list hides; erste and zweite fill in the kind's own fields.
    template <typename Satz, typename Speichern>
    static void zwei_und_stillgelegte(Speichern speichern, const char* art, const std::function<void(Satz&)>& erste,
                                      const std::function<void(Satz&)>& zweite)
    {
        anlage_einfuegen<Satz>(speichern, art, 1, 1, [&](Satz& s) {
            s.Pruefpflichtig = 2;
            s.Prueffrist = 24;
            s.Ueberwachung = QStringLiteral("Selbst");
            s.RohrleitungSchutz = QStringLiteral("7,3");
            s.RohrleitungDE = 1;
            s.StandortO = 1;
            s.RohrleitungU = 1;
            erste(s);
        });
        anlage_einfuegen<Satz>(speichern, art, 1, 2, [&](Satz& s) {
            s.Pruefpflichtig = 7;
            s.RohrleitungDE = -1;
            zweite(s);
        });
        anlage_einfuegen<Satz>(speichern, art, 1, 4, [](Satz& s) { s.StillegungDat = QStringLiteral("01.02.2003"); });
        Module1::Suche_ohne_Stillgelegte = 1;
    }
    // The first of two installations loaded, as the HBV and JGS pages lay it out: duty not
    // recurring, interval 24, monitoring "Selbst", single-walled pipes with two measures
    // (shown in the measure list schutz).
    void erste_von_zwei(const Seite& s, int schutz, const QString& name)
    {
        EXPECT_EQ(eintraege(w->Combo(s.nr, 0)), QStringList({"1", "2"}));
        EXPECT_EQ(w->LabelCombo(s.nr, 0)->text(), QStringLiteral(" / 2"));
        EXPECT_EQ(text(w->feld(s.nr, 1)), name);
        EXPECT_EQ(text(w->feld(s.nr, 4)), QStringLiteral("24"));
        EXPECT_EQ(text(w->feld(s.nr, 6)), QStringLiteral("Selbst"));
        EXPECT_TRUE(w->Option(s.nr, 4)->isChecked());
        // Only -1 means double-walled; the installation's above-ground box is not the pipes' one.
        EXPECT_TRUE(w->Option(s.nr, 0)->isChecked());
        EXPECT_TRUE(w->Check(s.nr, 8)->isChecked());
        EXPECT_FALSE(w->Check(s.nr, 3)->isChecked());
        EXPECT_TRUE(w->Check(s.nr, 4)->isChecked());
        EXPECT_EQ(eintraege(w->ComboS(schutz)), QStringList({"Kathodenschutz", "Schutzrohr"}));
        EXPECT_EQ(w->LabelComboS(schutz)->text(), QStringLiteral("2"));
        EXPECT_TRUE(w->LabelBetreiber()->text().contains(s.kurz + QStringLiteral("-Anlagen:  2/1")));
        EXPECT_FALSE(Vorgaenge::Daten_geaendert);
    }
    // The second one picked: its name, a duty value of no button selects none of the three, and
    // no measures.
    void zweite_gewaehlt(const Seite& s, int schutz, const QString& name)
    {
        w->Combo(s.nr, 0)->setCurrentIndex(1);
        EXPECT_EQ(text(w->feld(s.nr, 1)), name);
        EXPECT_FALSE(w->Option(s.nr, 2)->isChecked() || w->Option(s.nr, 3)->isChecked() || w->Option(s.nr, 4)->isChecked());
        EXPECT_TRUE(w->Option(s.nr, 1)->isChecked());
        EXPECT_EQ(w->LabelComboS(schutz)->text(), QStringLiteral("- keine -"));
    }
    // Installation 1, deleted meanwhile, picked: its message, and back to installation zurueck
    // with its name.
    void weg_beim_waehlen(const Seite& s, const QString& zurueck, const QString& name)
    {
        sql(QStringLiteral("DELETE FROM ") + s.tabelle + QStringLiteral(" WHERE MediumNr = 1"));
        w->Combo(s.nr, 0)->setCurrentIndex(0);
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen[0].text, s.anlage + QStringLiteral(" nicht vorhanden !"));
        EXPECT_EQ(meldungen[0].titel, s.anlage + QStringLiteral(" lesen"));
        EXPECT_EQ(w->Combo(s.nr, 0)->currentText(), zurueck);
        EXPECT_EQ(text(w->feld(s.nr, 1)), name);
    }

    // In a selection list: the row whose first column holds wert, taken with the case button.
    static std::function<void(Fenster4*)> zum_fall(const QString& wert)
    {
        return [wert](Fenster4* f) {
            EXPECT_TRUE(f->Command9()->isVisible());
            for (int z = 1; z <= f->Grid1()->zeilen(); ++z)
                if (f->Grid1()->text(z, 1) == wert) Fenster4_Hilfen::zelle_klicken(f, z, 1);
            QTest::mouseClick(f->Command9(), Qt::LeftButton);
        };
    }
    // After a jump: case 1234/2 of operator Beta in read mode, with installation nr and the
    // field showing wert.
    void im_fall_2(const Seite& s, const QString& nr, QWidget* feld, const QString& wert)
    {
        EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("2"));
        EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Beta"));
        EXPECT_EQ(w->Combo(s.nr, 0)->currentText(), nr);
        EXPECT_EQ(text(feld), wert);
        EXPECT_FALSE(w->Bearbeiten());
        EXPECT_FALSE(Module1::Vorgang_gewaehlt);
    }
    // Typed beginnings and what each field then shows; markiert, where given, is the completed
    // rest, selected.
    struct Getippt {
        int feld;
        QString eingabe, ergebnis, markiert = {};
    };
    void tippen_ergibt(const Seite& s, std::initializer_list<Getippt> faelle)
    {
        for (const Getippt& g : faelle) {
            QWidget* f = w->feld(s.nr, g.feld);
            tippen(f, g.eingabe);
            EXPECT_EQ(text(f), g.ergebnis) << g.feld;
            if (!g.markiert.isNull()) EXPECT_EQ(static_cast<QLineEdit*>(f)->selectedText(), g.markiert) << g.feld;
        }
    }

    // F4 in a field, typed wert, that no installation has a value for: no window, the field as it was.
    void keine_liste(QWidget* feld, const QString& wert)
    {
        tippen(feld, wert);
        {
            Im_Fenster lauf([](Fenster4*) {});
            QTest::keyClick(feld, Qt::Key_F4);
            QApplication::processEvents();
            EXPECT_FALSE(lauf.gezeigt);
        }
        EXPECT_EQ(text(feld), wert);
    }

    // The manufacturer's number list (once per case with the file number, no case button) and the
    // approving authority's list write into their fields.
    void hersteller_und_genehmiger(const Seite& s)
    {
        QStringList zeilen;
        {
            Im_Fenster lauf([&](Fenster4* f) {
                EXPECT_FALSE(f->Command9()->isVisible());
                for (int z = 1; z <= f->Grid1()->zeilen(); ++z) zeilen << f->Grid1()->text(z, 1) + QLatin1Char('|') + f->Grid1()->text(z, 2);
                zeile_nehmen(f, 1, QStringLiteral("N-1"));
            });
            QTest::keyClick(w->feld(s.nr, 3), Qt::Key_F4);
            EXPECT_EQ(lauf.titel, s.kurz + QStringLiteral("-Hersteller-Nr"));
        }
        EXPECT_EQ(zeilen, QStringList({"N-1|00001234 / 000001", "N-1|00001234 / 000002"}));
        EXPECT_EQ(text(w->feld(s.nr, 3)), QStringLiteral("N-1"));
        {
            Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Landratsamt")); });
            w->F4_Fenster(s.nr, 8)->click();
            EXPECT_EQ(lauf.titel, s.kurz + QStringLiteral("-Genehmiger"));
        }
        EXPECT_EQ(text(w->feld(s.nr, 10)), QStringLiteral("Landratsamt"));
    }

    // A changed page, then the case button of a list (F4 in field feld) on the row wert of case 2:
    // the clerk is asked to save, the change is stored before the jump, and installation 5 of
    // case 2 is shown in read mode. kopf gets the list's first column heading.
    void sprung_nach_speichern(const Seite& s, int feld, const QString& wert, const QString& titel, QString* kopf = nullptr)
    {
        tippen(w->feld(s.nr, 2), QStringLiteral("Geändert"));
        ASSERT_TRUE(Vorgaenge::Daten_geaendert);
        antworten({6});
        const auto springen = zum_fall(wert);
        Im_Fenster lauf([&](Fenster4* f) {
            if (kopf) *kopf = f->Grid1()->text(0, 1);
            springen(f);
        });
        QTest::keyClick(w->feld(s.nr, feld), Qt::Key_F4);
        EXPECT_TRUE(lauf.gezeigt);
        EXPECT_EQ(lauf.titel, titel);
        ASSERT_GE(meldungen.size(), 2u);
        EXPECT_EQ(meldungen[0].text, QStringLiteral("Sollen die ") + s.anlage + QStringLiteral(" - Daten gespeichert werden ?"));
        EXPECT_EQ(meldungen[1].text, s.anlage + QStringLiteral(" Nr 1 gespeichert !"));
        EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller FROM ") + s.tabelle + QStringLiteral(" WHERE Nr = 1")), QStringList({"Geändert"}));
        im_fall_2(s, QStringLiteral("5"), w->feld(s.nr, feld), wert);
    }

    // Opens the window on the page of tab index tab with case 1234/nr loaded, in edit mode when asked.
    void laden_auf(int tab, bool bearbeiten, int32_t nr = 1)
    {
        oeffnen();
        w->SSTab1()->Tab_setzen(tab);
        w->Laden_Vorgaenge({QStringLiteral("1234"), nr});
        w->Maske_bearbeiten(bearbeiten ? -1 : 0);
        QApplication::processEvents();
    }
    static QStringList eintraege(QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i).trimmed();
        return l;
    }
    // Leaves a field as the user does: focus in, typed text, then the focus to weiter.
    void verlassen_nach(QWidget* f, const QString& text, QWidget* weiter)
    {
        tippen(f, text);
        weiter->setFocus();
        QApplication::processEvents();
    }

    // Case 1234/1 loaded afresh on the page of tab index tab, in edit mode.
    void frisch(int tab)
    {
        esc_frage.clear();
        antworten_.clear();
        if (!w || !w->isVisible()) oeffnen();
        // The offscreen platform gives the activation back only when asked, after a list or
        // the report was over the window.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        Vorgaenge::Daten_geaendert = false;
        ASSERT_TRUE(w->Laden_Vorgaenge({QStringLiteral("1234"), 1}));
        w->Maske_bearbeiten(-1);
        w->SSTab1()->Tab_setzen(tab);
        QApplication::processEvents();
        meldungen.clear();
    }
};
