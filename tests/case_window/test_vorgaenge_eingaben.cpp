// Every text field of every page and the header, entered by a click, given each form a clerk
// types numbers and dates in, then F8: what "gespeichert !" stored is what the field showed
// once its check had accepted it, as the case read back shows it; otherwise the save was
// refused with a message and the stored value stayed.
#include "Alle_Seiten_Test.h"

#include "support/Tastatur.h"

#include <QDate>
#include <QPlainTextEdit>
#include <optional>

namespace {

const char* const Formen[] = {"456.789", "1.234,5", "1,5", "1.1.24", "010224", "60", ""};

struct Fall {
    int tab;        // the page shown (tab index)
    bool kopf;      // the header's fields instead of the page's
    int form;       // index into Formen
};

std::string benennen(const Fall& f)
{
    static const char* const formen[] = {"Gruppiert", "Dezimal", "Komma", "KurzesDatum", "Ziffernfolge", "Zahl", "Leer"};
    return (f.kopf ? "Kopf_Reiter" : "Reiter") + std::to_string(f.tab) + "_" + formen[f.form];
}

std::string name(const testing::TestParamInfo<Fall>& i) { return benennen(i.param); }

void PrintTo(const Fall& f, std::ostream* os) { *os << benennen(f); }

// Two shown values are the same stored value: the same text, the same number in the German
// form (a blank number field holds 0), or the same date.
bool gleich(const QString& a, const QString& b)
{
    if (a.trimmed() == b.trimmed()) return true;
    const auto zahl = [](const QString& t) { return t.trimmed().isEmpty() ? std::optional<double>(0.0) : Module1::Zahl_lesen(t); };
    const auto za = zahl(a), zb = zahl(b);
    if (za && zb) return *za == *zb;
    const auto da = Ueberpruefung::Datum_lesen(a.trimmed()), db = Ueberpruefung::Datum_lesen(b.trimmed());
    return da && db && *da == *db;
}

class VorgaengeEingaben : public AlleSeitenTest, public testing::WithParamInterface<Fall> {
protected:
    // The text fields a clerk can type into on the page of tab (or in the header), by the
    // window's own control list.
    QList<QWidget*> textfelder(int tab, bool kopf) const
    {
        QList<QWidget*> l;
        const QString name = QStringLiteral("Text") + QString::number(kopf ? 0 : tab + 1);
        for (QWidget* c : w->Steuerelemente().alle()) {
            if (c->property("steuerelement_name").toString() != name) continue;
            // The header's town picks a new case's file number from the towns' catalogue; the
            // save of a loaded case stores no town and shows the case's own again.
            if (kopf && c->property("steuerelement_index").toInt() == 0) continue;
            if (!qobject_cast<QLineEdit*>(c) && !qobject_cast<QPlainTextEdit*>(c)) continue;
            if (c->isVisible() && c->isEnabled()) l << c;
        }
        return l;
    }
};

TEST_P(VorgaengeEingaben, GespeichertIstWasDieFeldpruefungAnnahm)
{
    const Fall f = GetParam();
    const QString form = QString::fromUtf8(Formen[f.form]);
    frisch(f.tab);
    const int anzahl = static_cast<int>(textfelder(f.tab, f.kopf).size());
    ASSERT_GE(anzahl, 2);
    for (int k = 0; k < anzahl; ++k) {
        frisch(f.tab);
        QWidget* feld = textfelder(f.tab, f.kopf).value(k);
        ASSERT_NE(feld, nullptr);
        const QString name = feld->property("steuerelement_name").toString();
        const int index = feld->property("steuerelement_index").toInt();
        SCOPED_TRACE(QStringLiteral("%1(%2) <- \"%3\"").arg(name).arg(index).arg(form).toStdString());
        const QString vorher = text(feld);

        // A click enters the field with its text selected: what is typed replaces it, as far
        // as the field's limit lets it.
        hineinklicken(feld);
        ASSERT_EQ(QApplication::focusWidget(), feld);
        if (form.isEmpty()) Tastatur::Taste(Qt::Key_Delete);
        else Tastatur::Tippen(form);
        const int grenze = Textfeld::Grenze(feld);
        const QString erwartet = grenze > 0 ? form.left(grenze) : form;
        // A field that completes from its catalogue may add to what was typed.
        EXPECT_TRUE(text(feld).startsWith(erwartet)) << text(feld).toStdString();

        Tastatur::Taste(Qt::Key_F8);
        const QStringList texte = gezeigt();
        SCOPED_TRACE(texte.join(QLatin1Char('|')).toStdString());
        const bool gespeichert = !texte.filter(QStringLiteral(" gespeichert !")).isEmpty();
        const QString gezeigt_nach = text(feld);
        if (!gespeichert) EXPECT_FALSE(texte.isEmpty()) << "weder gespeichert noch abgelehnt";

        frisch(f.tab);
        QWidget* gelesen = w->Steuerelemente().holen(name, index);
        ASSERT_NE(gelesen, nullptr);
        if (gespeichert) {
            EXPECT_TRUE(gleich(text(gelesen), gezeigt_nach)) << "gespeichert: \"" << text(gelesen).toStdString() << "\", gezeigt: \""
                                                              << gezeigt_nach.toStdString() << '"';
        } else {
            EXPECT_TRUE(gleich(text(gelesen), vorher)) << "nicht gespeichert, aber gelesen: " << text(gelesen).toStdString();
        }
        if (HasFatalFailure()) return;
    }
}

std::vector<Fall> faelle()
{
    std::vector<Fall> l;
    const int formen = static_cast<int>(std::size(Formen));
    for (int tab = 0; tab <= 7; ++tab)
        for (int form = 0; form < formen; ++form) l.push_back({tab, false, form});
    // The header over the operator page and over an installation page.
    for (int tab : {0, 2})
        for (int form = 0; form < formen; ++form) l.push_back({tab, true, form});
    return l;
}

INSTANTIATE_TEST_SUITE_P(Felder, VorgaengeEingaben, testing::ValuesIn(faelle()), name);

// The reported values: the site's numbers typed with German grouping are stored as the
// numbers the checks accepted.
TEST_F(AlleSeitenTest, StandortzahlenGruppiertGespeichert)
{
    Module1::Bezugssystem = 0;
    const struct {
        int feld;
        QString getippt, gespeichert;
    } faelle[] = {
        {3, "456.789", "456789"}, {4, "567.890", "567890"}, {6, "1.234", "1234"}, {3, "1e3", "1000"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt.toStdString());
        frisch(1);
        hineinklicken(w->Text2(f.feld));
        Tastatur::Tippen(f.getippt);
        Tastatur::Taste(Qt::Key_F8);
        // Leaving the Hochwert afterwards asks for its seven digits, as it does after any save.
        EXPECT_EQ(gezeigt().value(0), QStringLiteral("Der Betreiber Alpha wurde unter dem Aktenzeichen 1234/1 gespeichert !"));
        const char* spalte = f.feld == 3 ? "Rechtswert" : f.feld == 4 ? "Hochwert" : "Flur";
        EXPECT_EQ(werte(QStringLiteral("SELECT %1 FROM Betriebsdaten WHERE NR = 1").arg(QString::fromLatin1(spalte))), QStringList({f.gespeichert}));
    }
}

// A new tank shows 0 in its interval and volumes: a click into them and typing replaces the 0,
// whole numbers and decimals alike, within the field's limit.
TEST_F(AlleSeitenTest, KlickInsFeldMitNullErsetztSie)
{
    frisch(2);
    antworten({6});
    QTest::mouseClick(w->Medium1_neu(3), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(w->Combo(3, 0)->currentText(), QStringLiteral("2"));
    meldungen.clear();
    const struct {
        int feld;
        QString getippt, gezeigt;
        const char* abfrage;
        QString gespeichert;
    } faelle[] = {
        {3, "60", "60", "SELECT Prüffrist FROM Lagerbehälter WHERE MediumNr = 2", "60"},
        {14, "50", "50,00", "SELECT AuffangraumVol FROM Lagerbehälter WHERE MediumNr = 2", "50"},
        {16, "1234,5", "1234,50", "SELECT Rauminhalt FROM LagerBKammern WHERE MediumNr = 2", "1234.5"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.getippt.toStdString());
        QWidget* feld = w->Text3(f.feld);
        ASSERT_TRUE(gleich(text(feld), QStringLiteral("0"))) << text(feld).toStdString();
        hineinklicken(feld);
        Tastatur::Tippen(f.getippt);
        EXPECT_EQ(text(feld), f.getippt);
        Tastatur::Taste(Qt::Key_Tab);
        EXPECT_EQ(text(feld), f.gezeigt);
    }
    Tastatur::Taste(Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"Lagerbehälter 2 gespeichert !"}));
    for (const auto& f : faelle) EXPECT_EQ(werte(QString::fromUtf8(f.abfrage)), QStringList({f.gespeichert}));
}

} // namespace
