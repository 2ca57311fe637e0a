// The inspection window shows what is stored or keeps it marked: each of its data controls,
// changed as a clerk changes it, survives F11, another installation, another date and closing
// when the question is closed with Esc; F11 stores no empty inspection and keeps a picked date.
#include "frmPruefung_Test.h"

#include "platform/Anzeigestand.h"
#include "platform/Eingabegrenze.h"

#include <QCheckBox>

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
            tasten(p->ComboPruef()->lineEdit(), QStringLiteral("15.03.2027"));
        } else if (qobject_cast<QLineEdit*>(c) && Plattform::Grenze(c) == 10) {
            taste(c, Qt::Key_End);
            static_cast<QLineEdit*>(c)->selectAll();
            tasten(c, QStringLiteral("15.03.2027"));
        } else {
            taste(c, Qt::Key_End);
            tasten(c, QStringLiteral("7"));
        }
        Tastatur::Taste(Qt::Key_Tab);
    }
};

TEST_F(frmPruefungAenderungen, JedeKontrolleUeberstehtJedeErsetzendeAktionBeiEsc)
{
    struct Aktion {
        const char* name;
        std::function<void(frmPruefung*)> tun;
    };
    const std::vector<Aktion> aktionen = {
        {"F11", [](frmPruefung* p) { Tastatur::Taste(Qt::Key_F11); Q_UNUSED(p); }},
        {"andere Anlage", [](frmPruefung* p) { klicken(p->List1(), QStringLiteral("2")); }},
        {"anderes Datum", [](frmPruefung* p) {
             p->ComboPruef()->setFocus();
             Tastatur::Taste(Qt::Key_Down);
         }},
        {"Schliessen", [](frmPruefung* p) { p->close(); }},
    };
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    const int n = static_cast<int>(kontrollen(p).size());
    ASSERT_GE(n, 10);
    int zeilen = 0;
    for (int k = 0; k < n; ++k) {
        for (const Aktion& a : aktionen) {
            esc_frage.clear();
            p->Pruefung_geaendert = false;
            klicken(p->List1(), QStringLiteral("1"));
            p->Laden_Prueftermine();
            QWidget* c = kontrollen(p).value(k);
            const bool bleibt = c == p->TextPruef(9) || c == p->TextPruef(10) || c == p->TextPruef(11);
            SCOPED_TRACE(QStringLiteral("%1(%2), %3")
                             .arg(c->property("steuerelement_name").toString())
                             .arg(c->property("steuerelement_index").toInt())
                             .arg(QString::fromUtf8(a.name))
                             .toStdString());
            aendern(p, c);
            ASSERT_TRUE(p->Pruefung_geaendert);
            const QString wert = Formular::Anzeigestand::Wert(c);
            const QStringList vorher = anzeige(p);
            esc_frage = QStringLiteral("Sollen die Prüftermine");
            meldungen.clear();
            a.tun(p);
            QApplication::processEvents();
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(Formular::Anzeigestand::Wert(c), wert);
            EXPECT_TRUE(p->Pruefung_geaendert);
            // F11 empties the inspection around a kept date without asking; every other road asks
            // (or stops at a check) and leaves the window as it was.
            if (!(bleibt && QString::fromUtf8(a.name) == QStringLiteral("F11"))) {
                EXPECT_FALSE(meldungen.empty());
                EXPECT_EQ(anzeige(p), vorher);
            }
            ++zeilen;
        }
    }
    EXPECT_EQ(zeilen, n * static_cast<int>(aktionen.size()));
    esc_frage.clear();
    p->Pruefung_geaendert = false;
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
// inspection is added.
TEST_F(frmPruefungAenderungen, F11NachGespeicherterPruefungFuegtKeineLeereHinzu)
{
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    const QStringList vorher = gespeichert(QStringLiteral("L"), 1);
    p->TextBereich(5)->setFocus();
    tasten(p->TextBereich(5), QStringLiteral("Riss"));
    antworten({7});
    taste(p->TextBereich(5), Qt::Key_F11);
    EXPECT_EQ(gezeigt(), QStringList({"Sollen die Prüftermine für Behälter Nr.: 1 gespeichert werden ?"}));
    klicken(p->List1(), QStringLiteral("2"));
    EXPECT_EQ(gezeigt().filter(QStringLiteral("gespeichert werden ?")), QStringList());
    EXPECT_EQ(gespeichert(QStringLiteral("L"), 1), vorher);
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
