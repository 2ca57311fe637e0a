// The window as designed: controls where the layout table puts them, tab captions, arrays,
// containers, input limits and the Qt rules the pages rely on.
#include "Vorgaenge_Test.h"

#include "case_window/Vorgaenge_Layout.h"
#include "platform/Fensterflaeche.h"
#include "platform/Plattform.h"

#include <QClipboard>
#include <QGroupBox>
#include <QPlainTextEdit>

namespace {

class VorgaengeLayout : public VorgaengeTest {};

TEST_F(VorgaengeLayout, JedesSteuerelementStehtWoDieTabelleEsHinsetzt)
{
    oeffnen();
    int geprueft = 0;
    for (const Formular::Steuerelement& s : Vorgaenge_Layout::Steuerelemente()) {
        QWidget* c = w->Steuerelemente().holen(QString::fromUtf8(s.name), s.index);
        ASSERT_NE(c, nullptr) << s.name << "(" << s.index << ")";
        if (s.art == Formular::Art::Registerseite) continue;
        // The parent is the container the table names (for none the window's scrolled contents).
        QWidget* erwartet = s.container ? w->Steuerelemente().holen(QString::fromUtf8(s.container)) : Plattform::Flaeche(w.get());
        EXPECT_EQ(c->parentWidget(), erwartet) << s.name << "(" << s.index << ")";
        EXPECT_EQ(c->geometry(), QRect(Plattform::Pixel(s.links), Plattform::Pixel(s.oben), Plattform::Pixel(s.breite),
                                       Plattform::Pixel(s.hoehe)))
            << s.name << "(" << s.index << ")";
        ++geprueft;
    }
    EXPECT_GT(geprueft, 600);
    // Controls named by other windows and modules are found by their object names.
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("Text0(1)")), w->Text0(1));
    EXPECT_EQ(w->findChild<QLineEdit*>(QStringLiteral("LabelAZ")), w->LabelAZ());
    EXPECT_EQ(w->objectName(), QStringLiteral("Vorgaenge"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Vorgänge"));
}

TEST_F(VorgaengeLayout, ReiterArraysUndBehaelter)
{
    oeffnen();
    QStringList reiter;
    for (int i = 0; i < w->SSTab1()->anzahl(); ++i) {
        w->SSTab1()->Tab_setzen(i);
        reiter << w->SSTab1()->Beschriftung();
    }
    EXPECT_EQ(reiter, QStringList({"Betreiber", "Standort", "Lagerbehälter", "Abfüllplatz", "HBV-Anlage", "Rohrleitung", "Abscheider",
                                   "JGS-Anlage"}));

    const auto& s = w->Steuerelemente();
    auto bereich = [&](const char* name) {
        const QList<int> l = s.indizes(QString::fromLatin1(name));
        return l.isEmpty() ? QString() : QStringLiteral("%1-%2/%3").arg(l.first()).arg(l.last()).arg(l.size());
    };
    const struct {
        const char* name;
        const char* erwartet;
    } faelle[] = {
        {"Text0", "0-2/3"},      {"Text1", "0-15/16"},   {"Text2", "0-10/11"},    {"Text3", "0-25/26"},   {"Text4", "0-20/21"},
        {"Text5", "0-20/21"},    {"Text6", "0-14/15"},   {"Text7", "0-19/20"},    {"Text8", "0-15/16"},   {"Check2", "0-1/2"},
        {"Check3", "1-13/13"},   {"Check4", "1-9/9"},    {"Check5", "1-9/9"},     {"Check6", "1-7/7"},    {"Check7", "1-8/8"},
        {"Check8", "1-9/9"},     {"Option3", "0-6/7"},   {"Option4", "0-4/5"},    {"Option7", "0-2/3"},   {"Option8", "0-4/5"},
        {"F4_Fenster0", "0-1/2"}, {"F4_Fenster1", "0-4/5"}, {"F4_Fenster2", "0-5/6"}, {"F4_Fenster3", "0-15/16"},
        {"F4_Fenster4", "0-15/16"}, {"F4_Fenster5", "0-14/15"}, {"F4_Fenster6", "0-11/12"}, {"F4_Fenster7", "0-12/13"},
        {"F4_Fenster8", "0-11/12"}, {"Frame8", "0-4/5"}, {"Combo3", "0-1/2"}, {"Combo5", "0-0/1"}, {"ComboS", "1-6/6"},
        {"Image0", "0-8/9"},     {"Pruefung", "3-8/6"},  {"Medium2_neu", "3-7/3"},
    };
    for (const auto& f : faelle) EXPECT_EQ(bereich(f.name), QString::fromLatin1(f.erwartet)) << f.name;
    EXPECT_EQ(s.indizes(QStringLiteral("FrameED")), QList<int>({0, 1, 2, 3, 4, 8}));

    // The separator page has no protective-measure list; HBV, pipeline and JGS pages no second list.
    for (int k = 1; k <= 6; ++k) EXPECT_NE(w->ComboS(k)->parentWidget(), w->SSTab1()->seite(6)) << k;
    for (int n : {5, 6, 8}) {
        EXPECT_EQ(w->Combo(n, 1), nullptr);
        EXPECT_EQ(w->Medium2_neu(n), nullptr);
    }
    // The overview frame lies on the operator page although it carries the JGS digit.
    EXPECT_EQ(w->Frame8(0)->parentWidget(), w->Frame1(0));
    EXPECT_EQ(w->Frame1(0)->parentWidget(), w->SSTab1()->seite(0));
    EXPECT_EQ(w->ComboS(6)->parentWidget(), w->Frame8(3));
    // Every list is a drop-down list.
    for (QComboBox* c : w->findChildren<QComboBox*>()) EXPECT_FALSE(c->isEditable()) << c->objectName().toStdString();
    // Remarks scroll, free texts do not.
    EXPECT_EQ(static_cast<QPlainTextEdit*>(w->Text3(19))->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(static_cast<QPlainTextEdit*>(w->Text1(15))->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(w->Image0(4)->toolTip(), QStringLiteral("F8 - Speichern"));
    EXPECT_EQ(w->F4_Fenster3(7)->toolTip(), QStringLiteral("F4-Fenster Filterkriterien"));
}

TEST_F(VorgaengeLayout, TippenEndetAnDerGrenzeWasDasProgrammSchreibtBleibtGanz)
{
    oeffnen();
    const struct {
        int seite, index;
        QString getippt, erwartet;
    } faelle[] = {
        {3, 0, QStringLiteral("01.02.20033"), QStringLiteral("01.02.2003")},   // a date field takes ten
        {2, 3, QStringLiteral("12345678"), QStringLiteral("1234567")},         // east coordinate seven
        {3, 3, QStringLiteral("1234"), QStringLiteral("123")},                 // inspection interval three
        {1, 5, QStringLiteral("123456"), QStringLiteral("12345")},             // post code five
        {0, 0, QStringLiteral("Eine Stadt mit sehr langem Namen"), QStringLiteral("Eine Stadt mit sehr langem Namen")},
        {1, 1, QString(53, QLatin1Char('a')), QString(50, QLatin1Char('a'))},   // salutation fifty
        {1, 2, QString(53, QLatin1Char('t')), QString(50, QLatin1Char('t'))},   // title fifty
    };
    for (const auto& f : faelle) {
        QWidget* feld = w->feld(f.seite, f.index);
        w->SSTab1()->Tab_setzen(std::max(0, f.seite - 1));
        tippen(feld, f.getippt);
        EXPECT_EQ(text(feld), f.erwartet) << f.seite << "/" << f.index;
    }

    // A longer value written by the program is shown whole and can still be shortened.
    QLineEdit* anrede = static_cast<QLineEdit*>(w->Text1(1));
    const QString lang = QStringLiteral("Sehr geehrte Frau Professorin Doktor der Rechte und Medizin");   // beyond 50
    Textfeld::Text_setzen(anrede, lang);
    EXPECT_EQ(anrede->text(), lang);
    anrede->setFocus();
    anrede->setCursorPosition(lang.size());
    QTest::keyClick(anrede, Qt::Key_X);
    EXPECT_EQ(anrede->text(), lang);
    QTest::keyClick(anrede, Qt::Key_Backspace);
    EXPECT_EQ(anrede->text(), lang.chopped(1));

    // A paste takes what fits.
    QLineEdit* plz = static_cast<QLineEdit*>(w->Text1(5));
    tippen(plz, QStringLiteral("12"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3456789"));
    QTest::keySequence(plz, QKeySequence::Paste);
    EXPECT_EQ(plz->text(), QStringLiteral("12345"));
}

// A click on the option's caption, where the user clicks.
void klicken(QRadioButton* r) { QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2)); }

TEST_F(VorgaengeLayout, OptionenSchliessenSichAusUndLassenSichLeeren)
{
    oeffnen();
    w->SSTab1()->Tab_setzen(2);
    // The head's three options and the wall pair are separate groups.
    klicken(w->Option3(4));
    klicken(w->Option3(1));
    EXPECT_TRUE(w->Option3(4)->isChecked());
    klicken(w->Option3(6));
    EXPECT_FALSE(w->Option3(4)->isChecked());
    EXPECT_TRUE(w->Option3(6)->isChecked());
    EXPECT_TRUE(w->Option3(1)->isChecked());
    klicken(w->Option3(0));
    EXPECT_FALSE(w->Option3(1)->isChecked());

    // Emptying switches every option off, and the groups stay exclusive afterwards.
    int16_t modus = 2;
    antworten({7});   // the save question: the changes are not saved
    ASSERT_TRUE(w->Maske_loeschen(modus));
    for (int i = 0; i <= 6; ++i) EXPECT_FALSE(w->Option3(i)->isChecked()) << i;
    klicken(w->Option3(5));
    klicken(w->Option3(4));
    EXPECT_FALSE(w->Option3(5)->isChecked());
    EXPECT_TRUE(w->Option3(4)->isChecked());
}

} // namespace
