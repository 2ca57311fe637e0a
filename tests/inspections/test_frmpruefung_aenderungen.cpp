// The inspection window shows what is stored or keeps it marked: each of its data controls,
// changed as a clerk changes it, survives F11, another installation, another date and closing
// when the question is closed with Esc; F11 stores no empty inspection and keeps a picked date.
#include "frmPruefung_Test.h"

#include "platform/Anzeigestand.h"
#include "platform/Eingabegrenze.h"

#include "database/Anlagearten.h"

#include <QCheckBox>
#include <QPointer>
#include <QRegularExpression>
#include <iostream>

namespace {

class frmPruefungAenderungen : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        tank(1, 12);
        tank(2, 12);
        pruefung(QStringLiteral("L"), 1, QStringLiteral("01.05.2024"), [](auto& s) { s.Pruefer = QStringLiteral("Huber"); });
        pruefung(QStringLiteral("L"), 1, QStringLiteral("01.05.2023"), [](auto& s) { s.Pruefer = QStringLiteral("Huber"); });
        folgefelder_setzen();
    }
    // Tank 1's follow-up fields, so that emptying them shows.
    static void folgefelder_setzen()
    {
        Anlagearten::Folgefelder_aendern(*Anlagearten::Art_zu(QChar('L')), AZ, 1, 1,
                                         {QStringLiteral("Anhörung"), QStringLiteral("01.06.2025"), QStringLiteral("01.04.2025"), QStringLiteral("01.05.2025")});
    }
    // The window's data controls, from its builder.
    QList<QWidget*> kontrollen(frmPruefung* p) const
    {
        QList<QWidget*> l{p->ComboPruef(), p->CheckNachPruef()};
        for (QObject* o : p->findChildren<QLineEdit*>())
            if (o->property("steuerelement_name").toString() == QStringLiteral("TextPrüf")) l << static_cast<QWidget*>(o);
        for (QObject* o : p->findChildren<QPlainTextEdit*>())
            if (o->property("steuerelement_name").toString() == QStringLiteral("TextPrüf")) l << static_cast<QWidget*>(o);
        return l;
    }
    static QStringList anzeige(frmPruefung* p)
    {
        QStringList l;
        for (QObject* o : p->findChildren<QWidget*>())
            if (!o->property("steuerelement_name").toString().isEmpty()) l << Formular::Anzeigestand::Wert(static_cast<QWidget*>(o));
        l << QString::number(p->List1()->currentRow()) << p->ComboPruef()->currentText();
        return l;
    }
    // A day in March 2027 that the field does not show and the date box does not list.
    static QString neues_datum(const QString& jetzt, const QComboBox* liste)
    {
        for (int tag = 15;; ++tag) {
            const QString d = QStringLiteral("%1.03.2027").arg(tag);
            if (d != jetzt && (!liste || liste->findText(d) < 0)) return d;
        }
    }
    // A change as the clerk makes it: a date typed whole into a date field (the builder gives
    // them ten characters), a character at the end of a text, the tick by the space key; then
    // Tab, so that the field's own leave rules have run.
    static void aendern(frmPruefung* p, QWidget* c)
    {
        if (qobject_cast<QCheckBox*>(c)) {
            taste(c, Qt::Key_Space);
        } else if (c == p->ComboPruef()) {
            taste(c, Qt::Key_End);
            p->ComboPruef()->lineEdit()->selectAll();
            tasten(p->ComboPruef()->lineEdit(), neues_datum(p->ComboPruef()->currentText(), p->ComboPruef()));
        } else if (qobject_cast<QLineEdit*>(c) && Plattform::Grenze(c) == 10) {
            taste(c, Qt::Key_End);
            static_cast<QLineEdit*>(c)->selectAll();
            tasten(c, neues_datum(static_cast<QLineEdit*>(c)->text(), nullptr));
        } else {
            taste(c, Qt::Key_End);
            tasten(c, QStringLiteral("7"));
        }
        Tastatur::Taste(Qt::Key_Tab);
    }
};

// Every data control of the window, changed as the clerk changes it (a date also typed short,
// still in its field; the re-inspection ticked with its date), crossed with every action that
// replaces the window's content: Esc on the save question leaves the window as it was, checks
// and the re-inspection's own question included; "Ja" stores the change for the installation
// and the date that were loaded, and the action then shows what it was asked for.
TEST_F(frmPruefungAenderungen, JedeKontrolleJedeErsetzendeAktionEscUndJa)
{
    struct Aktion {
        const char* name;
        std::function<void(frmPruefung*)> tun;
        // After "Ja": what the action asked for.
        std::function<void(frmPruefung*)> danach;
    };
    const std::vector<Aktion> aktionen = {
        {"F11", [](frmPruefung*) { Tastatur::Taste(Qt::Key_F11); },
         [](frmPruefung* p) {
             EXPECT_EQ(p->ComboPruef()->currentText(), QString());
             EXPECT_EQ(p->Feld(2), QString());
         }},
        {"andere Anlage", [](frmPruefung* p) { klicken(p->List1(), QStringLiteral("2")); },
         [](frmPruefung* p) { EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("2")); }},
        {"anderes Datum", [](frmPruefung* p) {
             p->ComboPruef()->setFocus();
             Tastatur::Taste(Qt::Key_Down);
         }, [](frmPruefung* p) {
             EXPECT_GE(p->ComboPruef()->currentIndex(), 0);
             EXPECT_FALSE(p->Pruefung_geaendert);
         }},
        {"Schliessen", [](frmPruefung* p) { p->close(); }, [](frmPruefung* p) { EXPECT_FALSE(p && p->isVisible()); }},
    };
    QPointer<frmPruefung> p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    // The changes, by control name and index, as the window's builder made the controls.
    enum class Art { Voll, Kurz, Nachpruefung };
    struct Eingabe {
        QString name;
        int index;
        Art art;
    };
    QList<Eingabe> eingaben;
    for (QWidget* c : kontrollen(p)) {
        const Eingabe e{c->property("steuerelement_name").toString(), c->property("steuerelement_index").toInt(), Art::Voll};
        eingaben << e;
        if (c == p->ComboPruef() || (qobject_cast<QLineEdit*>(c) && Plattform::Grenze(c) == 10)) eingaben << Eingabe{e.name, e.index, Art::Kurz};
    }
    eingaben << Eingabe{QStringLiteral("TextPrüf"), 6, Art::Nachpruefung};
    const auto kontrolle = [](frmPruefung* q, const Eingabe& e) { return Formular::Steuerelemente::von(q)->holen(e.name, e.index); };
    // A short date ("1503") and what it completes to, one the field does not hold yet.
    const QString jahr = QString::number(QDate::currentDate().year());
    const auto kurz_fuer = [&](const QString& jetzt, const QComboBox* liste) {
        for (int tag = 15;; ++tag) {
            const QString voll = QStringLiteral("%1.03.").arg(tag) + jahr;
            if (voll != jetzt && (!liste || liste->findText(voll) < 0)) return std::pair{QStringLiteral("%1").arg(tag) + QStringLiteral("03"), voll};
        }
    };

    const QStringList tank2 = gespeichert(QStringLiteral("L"), 2, QStringLiteral("*"));
    const QStringList tank2_folge = werte(QStringLiteral("SELECT * FROM Lagerbehälter WHERE MediumNr = 2"));
    int zeilen = 0;
    for (const Eingabe& e : eingaben) {
        for (const Aktion& a : aktionen) {
            for (const bool ja : {false, true}) {
                if (!p) p = oeffnen_von(2, 1);
                ASSERT_NE(p, nullptr);
                esc_frage.clear();
                // What earlier rows stored stays, but a re-inspection date stored by one would
                // empty the follow-up fields at every later save: each row starts without one.
                sql(QStringLiteral("UPDATE Überprüfung SET NachprüfungDat = '1900-01-01', Nachprüfung = 0"));
                folgefelder_setzen();
                p->Pruefung_geaendert = false;
                klicken(p->List1(), QStringLiteral("1"));
                p->Laden_Prueftermine();
                QWidget* c = kontrolle(p, e);
                ASSERT_NE(c, nullptr);
                const QString datum = p->ComboPruef()->currentText();
                const QString art = e.art == Art::Kurz ? QStringLiteral(" kurz") : e.art == Art::Nachpruefung ? QStringLiteral(" Nachprüfung") : QString();
                SCOPED_TRACE(QStringLiteral("%1(%2)%3, %4, %5")
                                 .arg(e.name)
                                 .arg(e.index)
                                 .arg(art, QString::fromUtf8(a.name), ja ? QStringLiteral("Ja") : QStringLiteral("Esc"))
                                 .toStdString());
                ++zeilen;
                QWidget* zeile = c == p->ComboPruef() ? p->ComboPruef()->lineEdit() : c;
                const auto [kurz, kurz_voll] = kurz_fuer(Formular::Anzeigestand::Wert(c), c == p->ComboPruef() ? p->ComboPruef() : nullptr);
                if (e.art == Art::Kurz) {
                    zeile->setFocus();
                    QApplication::processEvents();
                    static_cast<QLineEdit*>(zeile)->selectAll();
                    tasten(zeile, kurz);
                } else {
                    if (e.art == Art::Nachpruefung) taste(p->CheckNachPruef(), Qt::Key_Space);
                    aendern(p, c);
                }
                QApplication::processEvents();
                ASSERT_TRUE(p->Pruefung_geaendert);
                const QString getippt = Formular::Anzeigestand::Wert(c);
                QStringList vorher = anzeige(p);
                meldungen.clear();
                if (!ja) {
                    esc_frage = QStringLiteral("Sollen die Prüftermine");
                    a.tun(p);
                    QApplication::processEvents();
                    ASSERT_TRUE(p && p->isVisible());
                    EXPECT_TRUE(p->Pruefung_geaendert);
                    // A short date the action's click left is completed by leaving, as any
                    // leaving does; the save's own check completes nothing before the answer.
                    // The box's leave rule also derives the next date from it.
                    const QStringList jetzt = anzeige(p);
                    if (e.art == Art::Kurz && QApplication::focusWidget() != zeile && Formular::Anzeigestand::Wert(c) == kurz_voll) {
                        const QList<QWidget*> geladen = p->findChildren<QWidget*>();
                        int n = 0;
                        for (QWidget* o : geladen) {
                            if (o->property("steuerelement_name").toString().isEmpty()) continue;
                            if (o == c || (c == p->ComboPruef() && o == p->TextPruef(1))) vorher[n] = jetzt[n];
                            ++n;
                        }
                        if (c == p->ComboPruef()) vorher.last() = jetzt.last();
                    }
                    // F11 empties the inspection around the follow-up and decisive dates it
                    // keeps, without asking; every other road asks (or stops at a check) and
                    // leaves the window as it was.
                    const bool bleibt = e.name == QStringLiteral("TextPrüf") && (e.index == 9 || e.index == 10 || e.index == 11) && e.art != Art::Nachpruefung;
                    if (!(bleibt && QString::fromUtf8(a.name) == QStringLiteral("F11"))) {
                        EXPECT_FALSE(meldungen.empty());
                        EXPECT_EQ(anzeige(p), vorher);
                    }
                    continue;
                }
                a.tun(p);
                QApplication::processEvents();
                const QStringList texte = gezeigt();
                SCOPED_TRACE(texte.join(QLatin1Char('|')).toStdString());
                a.danach(p);
                bool ohne_datum = false;
                if (p && p->isVisible() && p->Pruefung_geaendert) {
                    // F11 kept a follow-up or decisive date: the next save stores a follow-up
                    // date with the installation; a decisive date without an inspection date
                    // is refused and stays shown and changed.
                    p->List1()->setFocus();
                    Tastatur::Taste(Qt::Key_F8);
                    ohne_datum = gezeigt().contains(QStringLiteral("Bitte erst ein Prüfdatum eingeben !"));
                    EXPECT_EQ(ohne_datum, e.name == QStringLiteral("TextPrüf") && e.index == 11);
                    EXPECT_EQ(p->Pruefung_geaendert, ohne_datum);
                    if (ohne_datum) EXPECT_EQ(Formular::Anzeigestand::Wert(c), e.art == Art::Kurz ? kurz_voll : getippt);
                }
                // Nothing of tank 2 changed, and no inspection without a date was stored.
                EXPECT_EQ(gespeichert(QStringLiteral("L"), 2, QStringLiteral("*")), tank2);
                EXPECT_EQ(werte(QStringLiteral("SELECT * FROM Lagerbehälter WHERE MediumNr = 2")), tank2_folge);
                EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM Überprüfung WHERE PrüfungDat IS NULL OR PrüfungDat < '1901'")), QStringList({"0"}))
                    << werte(QStringLiteral("SELECT * FROM Überprüfung")).join(QLatin1Char('\n')).toStdString();
                if (ohne_datum) continue;
                // F11 ended tank 1's follow-up: the save after it stored the type and date empty.
                const bool f11 = QString::fromUtf8(a.name) == QStringLiteral("F11");
                if (f11)
                    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat FROM Lagerbehälter WHERE MediumNr = 1")),
                              QStringList{QStringLiteral("|1900-01-01")});
                // Tank 1 read back on the date that was loaded (or typed) shows what was typed.
                QApplication::processEvents();
                if (!p || !p->isVisible()) p = oeffnen_von(2, 1);
                ASSERT_NE(p, nullptr);
                p->Pruefung_geaendert = false;
                klicken(p->List1(), QStringLiteral("1"));
                p->Laden_Prueftermine();
                const bool kombi = e.name == QStringLiteral("ComboPrüf");
                const QString laden = !kombi ? datum : e.art == Art::Kurz ? kurz_voll : getippt;
                if (!laden.isEmpty()) {
                    const int i = p->ComboPruef()->findText(laden);
                    ASSERT_GE(i, 0) << laden.toStdString();
                    // Picked as the clerk picks it, by the arrow key in the box.
                    p->ComboPruef()->setFocus();
                    for (int schritt = p->ComboPruef()->currentIndex(); schritt < i; ++schritt) Tastatur::Taste(Qt::Key_Down);
                    ASSERT_EQ(p->ComboPruef()->currentText(), laden);
                    meldungen.clear();
                }
                const QString gelesen = Formular::Anzeigestand::Wert(kontrolle(p, e));
                // A short date is completed with this year by the save, once "Ja" was given; a
                // follow-up type or date F11 emptied after it was stored is stored empty.
                const bool geleert = f11 && e.name == QStringLiteral("TextPrüf") && (e.index == 3 || e.index == 4);
                EXPECT_EQ(gelesen, geleert ? QString() : e.art == Art::Kurz ? kurz_voll : getippt);
                if (e.art == Art::Nachpruefung) {
                    // The re-inspection emptied the follow-up fields and moved the next date on.
                    for (int f : {3, 4, 9, 10}) EXPECT_EQ(p->Feld(f), QString()) << f;
                    EXPECT_EQ(p->Feld(1), QDate::fromString(getippt, QStringLiteral("dd.MM.yyyy")).addMonths(12).toString(QStringLiteral("dd.MM.yyyy")));
                }
            }
        }
    }
    std::cout << "[          ] " << zeilen << " Zeilen\n";
    if (p) {
        esc_frage.clear();
        p->Pruefung_geaendert = false;
    }
}

// A date typed and erased in "Benachrichtigung:", an inspector typed, F11 and "Abbrechen",
// tank 2: nothing is stored, no question follows.
TEST_F(frmPruefungAenderungen, F11NachGeloeschtemDatumSpeichertKeineLeerePruefung)
{
    frmPruefung* p = oeffnen_von(2, 2);
    ASSERT_NE(p, nullptr);
    tippen(p->TextPruef(9), QStringLiteral("01.04.2025"));
    tippen(p->TextPruef(9), QString());
    tippen(p->TextPruef(2), QStringLiteral("Schulz"));
    antworten({7});
    taste(p->TextPruef(2), Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Prüftermine für Behälter Nr.: 2 gespeichert werden ?"}));
    EXPECT_EQ(p->Feld(2), QString());
    EXPECT_FALSE(p->Pruefung_geaendert);
    klicken(p->List1(), QStringLiteral("1"));
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")), QStringList());
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2), QStringList());
}

// A saved inspection, "Riss" in "Mängel:", F11 answered with "Abbrechen", tank 2: no empty
// inspection is added. The follow-up type and date F11 emptied are the clerk's change: tank 2
// asks once, and "OK" stores them empty with no inspection row.
TEST_F(frmPruefungAenderungen, F11NachGespeicherterPruefungFuegtKeineLeereHinzu)
{
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    const QStringList vorher = gespeichert(QStringLiteral("L"), 1, QStringLiteral("*"));
    p->TextBereich(5)->setFocus();
    tasten(p->TextBereich(5), QStringLiteral("Riss"));
    antworten({7});
    taste(p->TextBereich(5), Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"}));
    EXPECT_TRUE(p->Pruefung_geaendert);
    antworten({6});
    klicken(p->List1(), QStringLiteral("2"));
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")),
              QStringList({"Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"}));
    EXPECT_EQ(p->List1()->currentItem()->text(), QStringLiteral("2"));
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1, QStringLiteral("*")), vorher);
    EXPECT_EQ(werte(QStringLiteral("SELECT WiedervorlageTyp, WiedervorlageDat, BenachrichtigungDat, AnhörungDat FROM Lagerbehälter WHERE MediumNr = 1")),
              QStringList{QStringLiteral("|1900-01-01|2025-04-01|2025-05-01")});
}

// A date picked with the calendar stays marked over F11: tank 2 asks, and "OK" stores it in the
// installation's follow-up fields, with no inspection row.
TEST_F(frmPruefungAenderungen, KalenderdatumUeberstehtF11UndWirdGespeichert)
{
    frmPruefung* p = oeffnen_von(2, 2);
    ASSERT_NE(p, nullptr);
    taste(p->TextPruef(9), Qt::Key_F4);
    ASSERT_TRUE(p->MonthView1()->isVisible());
    p->MonthView1()->setSelectedDate(QDate(2027, 3, 15));
    p->MonthView1()->setFocus();
    Tastatur::Taste(Qt::Key_Return);
    EXPECT_EQ(p->Feld(9), QStringLiteral("15.03.2027"));
    EXPECT_TRUE(p->Pruefung_geaendert);
    taste(p->TextPruef(9), Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList());
    EXPECT_EQ(p->Feld(9), QStringLiteral("15.03.2027"));
    EXPECT_TRUE(p->Pruefung_geaendert);
    klicken(p->List1(), QStringLiteral("1"));
    const QStringList texte = gezeigt();
    EXPECT_TRUE(texte.contains(QStringLiteral("Sollen die Prüftermine für Behälter Nr.: 2 gespeichert werden ?"))) << texte.join('|').toStdString();
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 2), QStringList());
    EXPECT_TRUE(werte(QStringLiteral("SELECT * FROM Lagerbehälter WHERE MediumNr = 2")).value(0).contains(QStringLiteral("2027-03-15")));
}

} // namespace
