// What entering a text field selects, one rule for every window: each one-line field and
// editable list of the case window's pages and of the inspection window, entered by a click or
// by Tab, has its whole text selected; a multi-line text clicked has the caret where it was
// clicked and nothing selected, entered by Tab it is selected whole. The fields come from the
// windows' own control lists.
#include "Alle_Seiten_Test.h"
#include "inspections/frmPruefung_Test.h"

#include <QPlainTextEdit>
#include <QTabBar>
#include <map>

namespace {

enum class Weg { Klick, Tab };

const char* wegname(Weg w) { return w == Weg::Klick ? "Klick" : "Tab"; }

void PrintTo(Weg w, std::ostream* os) { *os << wegname(w); }

// The text fields of a window's control list that are shown and can be typed into: one-line
// fields (the read-only key labels aside), multi-line texts and editable lists.
QList<QWidget*> textfelder(const Formular::Steuerelemente& s, const std::function<bool(QWidget*)>& dazu)
{
    QList<QWidget*> l;
    for (QWidget* c : s.alle()) {
        auto* zeile = qobject_cast<QLineEdit*>(c);
        auto* liste = qobject_cast<QComboBox*>(c);
        const bool feld = (zeile && !zeile->isReadOnly()) || qobject_cast<QPlainTextEdit*>(c) || (liste && liste->isEditable());
        if (feld && dazu(c) && c->isVisible() && c->isEnabled()) l << c;
    }
    return l;
}

QString name(const QWidget* c) { return c->objectName(); }

// The widget that holds the keyboard for the field and the line a click goes into.
QLineEdit* zeile_von(QWidget* c)
{
    if (auto* k = qobject_cast<QComboBox*>(c)) return k->lineEdit();
    return qobject_cast<QLineEdit*>(c);
}

bool tab_fokus(const QWidget* w) { return (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible(); }

// The neighbour of c in the Tab chain that a Tab (or Shift+Tab) key leads from.
QWidget* nachbar(QWidget* c, bool vorher)
{
    QWidget* n = c;
    do {
        n = vorher ? n->previousInFocusChain() : n->nextInFocusChain();
    } while (n && n != c && (!tab_fokus(n) || c->isAncestorOf(n) || n->focusProxy() == c));
    return n == c ? nullptr : n;
}

// Sets a field's text as the program writes it, with no type-ahead on the way.
void setzen(QWidget* c, const QString& text)
{
    const bool fuellen = Module1::Maske_fuellen;
    Module1::Maske_fuellen = true;
    if (auto* k = qobject_cast<QComboBox*>(c)) k->setEditText(text);
    else Textfeld::Text_setzen(c, text);
    Module1::Maske_fuellen = fuellen;
}

QString wert(QWidget* c)
{
    if (auto* k = qobject_cast<QComboBox*>(c)) return k->currentText();
    return Textfeld::Text(c);
}

// Enters each field by the way, from somewhere else in the window (neutral), and checks what
// is selected. Each field shows a text of its own while it is entered and gets its text back
// before the focus moves on, so that no leave rule meets a text it refuses.
void eintreten_und_pruefen(const QList<QWidget*>& felder, Weg weg, QWidget* neutral)
{
    for (QWidget* c : felder) {
        SCOPED_TRACE(name(c).toStdString() + " " + wegname(weg));
        auto* mehrzeilig = qobject_cast<QPlainTextEdit*>(c);
        const QString vorher = wert(c);
        const QString text = mehrzeilig ? QStringLiteral("Zeile eins\nZeile zwei") : QStringLiteral("4711");
        setzen(c, text);
        QPoint punkt;
        if (weg == Weg::Klick) {
            neutral->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            ASSERT_NE(QApplication::focusWidget(), c);
            if (mehrzeilig) {
                QTextCursor zeichen(mehrzeilig->document());
                zeichen.setPosition(3);
                punkt = mehrzeilig->cursorRect(zeichen).center();
                QTest::mouseClick(mehrzeilig->viewport(), Qt::LeftButton, {}, punkt);
            } else {
                QLineEdit* z = zeile_von(c);
                QTest::mouseClick(z, Qt::LeftButton, {}, z->rect().center());
            }
        } else {
            // Tab from the field before it; where that one's leave rule sends the focus on
            // elsewhere, Shift+Tab from the one after it.
            for (const bool vorwaerts : {true, false}) {
                QWidget* von = nachbar(c, vorwaerts);
                if (!von) continue;
                von->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                if (QApplication::focusWidget() != von) continue;
                Tastatur::Taste(vorwaerts ? Qt::Key_Tab : Qt::Key_Backtab);
                if (QApplication::focusWidget() == c) break;
            }
        }
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), c) << (QApplication::focusWidget() ? name(QApplication::focusWidget()).toStdString() : "-");
        if (mehrzeilig) {
            const QTextCursor cur = mehrzeilig->textCursor();
            if (weg == Weg::Klick) {
                // Edited where it was clicked: the caret there, nothing selected.
                EXPECT_FALSE(cur.hasSelection()) << cur.selectedText().toStdString();
                EXPECT_EQ(cur.position(), mehrzeilig->cursorForPosition(punkt).position());
                EXPECT_GT(cur.position(), 0);
                EXPECT_LT(cur.position(), text.size());
            } else {
                EXPECT_EQ(cur.selectionStart(), 0);
                EXPECT_EQ(cur.selectionEnd(), text.size());
            }
        } else {
            // The whole text, as the field shows it now (leaving the field before may have
            // completed or derived it).
            EXPECT_FALSE(zeile_von(c)->text().isEmpty());
            EXPECT_EQ(zeile_von(c)->selectedText(), zeile_von(c)->text());
        }
        setzen(c, vorher);
    }
}

// ---- The case window: the header and every page ----

class EintrittVorgaenge : public AlleSeitenTest, public testing::WithParamInterface<std::tuple<int, Weg>> {};

TEST_P(EintrittVorgaenge, JedesFeldDerSeite)
{
    const auto [tab, weg] = GetParam();
    frisch(tab);
    QWidget* blatt = w->SSTab1()->seite(tab);
    // The header stands over every page; it is entered with the operator's page.
    const QList<QWidget*> felder = textfelder(w->Steuerelemente(), [&](QWidget* c) {
        return blatt->isAncestorOf(c) || (tab == 0 && c->property("steuerelement_name").toString() == QLatin1String("Text0"));
    });
    ASSERT_FALSE(felder.isEmpty());
    eintreten_und_pruefen(felder, weg, w->SSTab1()->leiste());
    // Nothing was typed: no page holds a change.
    EXPECT_FALSE(Vorgaenge::Daten_geaendert);
}

INSTANTIATE_TEST_SUITE_P(Seiten, EintrittVorgaenge, testing::Combine(testing::Range(0, 8), testing::Values(Weg::Klick, Weg::Tab)),
                         [](const testing::TestParamInfo<std::tuple<int, Weg>>& i) {
                             return "Reiter" + std::to_string(std::get<0>(i.param)) + "_" + wegname(std::get<1>(i.param));
                         });

// ---- The first field after a tab click ----

// A tab click puts the caret at the end of the page's first field, nothing selected: typing at
// once adds to its text. The clerk's first click into that field selects it whole, as any click
// that enters a one-line field does, so that typing replaces it; a second click places the
// caret. F8 stores just what was typed. Over every page whose first field is a one-line field.
class ErstesFeldNachReiterklick : public AlleSeitenTest {
protected:
    // Where a page's first field is stored, and what it holds before.
    struct Ablage {
        QString tabelle, spalte, vorher;
    };
    const std::map<QString, Ablage> ablage{
        {QStringLiteral("Text1(0)"), {QStringLiteral("Betriebsdaten"), QStringLiteral("Wirtschaftszweig"), QStringLiteral("Handel")}},
        {QStringLiteral("Text2(0)"), {QStringLiteral("Betriebsdaten"), QStringLiteral("LagerOrt"), QStringLiteral("Neustadt")}},
    };

    void SetUp() override
    {
        AlleSeitenTest::SetUp();
        for (const auto& [feld, a] : ablage) sql(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(a.tabelle, a.spalte, a.vorher));
    }

    // The case loaded afresh in edit mode on another page, then a click on the tab: the page's
    // first field when it is a one-line field the clerk can type into, else nullptr.
    QLineEdit* nach_reiterklick(int tab)
    {
        frisch(tab == 0 ? 1 : 0);
        reiter_klicken(tab);
        QWidget* f = QApplication::focusWidget();
        EXPECT_TRUE(f && w->SSTab1()->seite(tab)->isAncestorOf(f)) << (f ? name(f).toStdString() : "-");
        QLineEdit* z = f ? zeile_von(f) : nullptr;
        return z && !z->isReadOnly() ? z : nullptr;
    }
    QString gespeichert(const Ablage& a) const
    {
        return werte(QStringLiteral("SELECT %1 FROM %2 WHERE NR = 1").arg(a.spalte, a.tabelle)).value(0);
    }
};

TEST_F(ErstesFeldNachReiterklick, ErsterKlickMarkiertTippenDirektHaengtAn)
{
    int seiten = 0;
    oeffnen();
    for (int tab = 0; tab < w->SSTab1()->anzahl(); ++tab) {
        SCOPED_TRACE(tab);
        QLineEdit* z = nach_reiterklick(tab);
        if (!z) continue;
        const QString n = name(QApplication::focusWidget());
        const auto it = ablage.find(n);
        ASSERT_NE(it, ablage.end()) << n.toStdString() << ": where is it stored?";
        const Ablage& a = it->second;
        ++seiten;

        // Typing at once adds to the text.
        ASSERT_EQ(z->text(), a.vorher);
        EXPECT_TRUE(z->selectedText().isEmpty());
        EXPECT_EQ(z->cursorPosition(), a.vorher.size());
        Tastatur::Tippen(QStringLiteral("Qx"));
        EXPECT_EQ(z->text(), a.vorher + QStringLiteral("Qx"));
        Tastatur::Taste(Qt::Key_F8);
        EXPECT_EQ(gespeichert(a), a.vorher + QStringLiteral("Qx"));
        sql(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(a.tabelle, a.spalte, a.vorher));

        // The first click selects the whole text; a second one places the caret.
        z = nach_reiterklick(tab);
        ASSERT_NE(z, nullptr);
        hineinklicken(z);
        EXPECT_EQ(z->selectedText(), a.vorher);
        QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(2, z->height() / 2));
        EXPECT_TRUE(z->selectedText().isEmpty());

        // Clicked once, typed over, saved: the column holds just what was typed.
        z = nach_reiterklick(tab);
        ASSERT_NE(z, nullptr);
        hineinklicken(z);
        Tastatur::Tippen(QStringLiteral("Qneu"));
        EXPECT_EQ(z->text(), QStringLiteral("Qneu"));
        Tastatur::Taste(Qt::Key_F8);
        EXPECT_EQ(gespeichert(a), QStringLiteral("Qneu"));
        sql(QStringLiteral("UPDATE %1 SET %2 = '%3'").arg(a.tabelle, a.spalte, a.vorher));
    }
    // The operator's and the site's page at least.
    EXPECT_GE(seiten, 2);
}

// Typed after the tab click, the next click is no entering: it places the caret.
TEST_F(ErstesFeldNachReiterklick, NachDemTippenSetztDerKlickDenCursor)
{
    QLineEdit* z = nach_reiterklick(1);
    ASSERT_NE(z, nullptr);
    Tastatur::Tippen(QStringLiteral("Q"));
    QTest::mouseClick(z, Qt::LeftButton, {}, QPoint(2, z->height() / 2));
    EXPECT_TRUE(z->selectedText().isEmpty());
    EXPECT_LT(z->cursorPosition(), z->text().size());
}

// ---- The inspection window ----

class EintrittPruefung : public frmPruefungTest, public testing::WithParamInterface<Weg> {};

TEST_P(EintrittPruefung, JedesFeld)
{
    tank(1, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    const Formular::Steuerelemente* s = Formular::Steuerelemente::von(p);
    ASSERT_NE(s, nullptr);
    const QList<QWidget*> felder = textfelder(*s, [](QWidget*) { return true; });
    // The findings and the recommendation are multi-line, the date box an editable list.
    ASSERT_TRUE(felder.contains(p->ComboPruef()));
    ASSERT_TRUE(std::any_of(felder.begin(), felder.end(), [](QWidget* c) { return qobject_cast<QPlainTextEdit*>(c); }));
    eintreten_und_pruefen(felder, GetParam(), p->List1());
}

INSTANTIATE_TEST_SUITE_P(Wege, EintrittPruefung, testing::Values(Weg::Klick, Weg::Tab),
                         [](const testing::TestParamInfo<Weg>& i) { return std::string(wegname(i.param)); });

// The reported road: the inspection's date box shows a date; a click into it and "1" give "1".
TEST_F(frmPruefungTest, KlickInsDatumErsetztEs)
{
    tank(1, 12);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    QLineEdit* e = p->ComboPruef()->lineEdit();
    p->ComboPruef()->setEditText(QStringLiteral("10.06.2024"));
    p->List1()->setFocus();
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(e->width() * 2 / 3, e->height() / 2));
    Tastatur::Tippen(QStringLiteral("1"));
    EXPECT_EQ(e->text(), QStringLiteral("1"));
}

} // namespace
