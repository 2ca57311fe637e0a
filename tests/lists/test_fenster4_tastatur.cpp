// The selection window on the program's own lists as the keyboard works it: Enter at once takes
// the first row, the arrows in the search box move to another row before Enter takes it. The
// keys go where a keyboard sends them: to the widget holding the focus.
#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "operators/Betriebsdaten.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <functional>

namespace {

// One selection list and how to test it. SetUp runs zeilen, then the test calls oeffnen once for
// each entry of tasten on the same stored rows, so an expected result must not depend on the entry
// before it.
struct Liste {
    const char* name;
    std::function<void()> zeilen;                     // the rows stored before the list opens
    std::function<QString(QWidget*)> oeffnen;         // the selection procedure; its result
    std::vector<std::pair<std::vector<Qt::Key>, QString>> tasten;   // keys before Enter, result
};

// ASSERT_TRUE leaves only this helper. After a failed statement the caller runs on, with the test
// already marked failed.
void sql(const QString& s)
{
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
}

void fall(const char* az, int nr, const char* name)
{
    Betriebsdaten::Satz_Betriebsdaten s;
    // Emptied first, so that the fields not set below hold no leftovers.
    Betriebsdaten::Satz_leeren(s);
    s.AZ = QString::fromLatin1(az);
    s.NR = nr;
    s.Name = QString::fromUtf8(name);
    ASSERT_TRUE(Betriebsdaten::Satz_einfuegen(s));
}

void sachbearbeiter(int nr, const char* name)
{
    sql(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (%1, '', '%2', '', 'Umweltamt', '')")
            .arg(nr)
            .arg(QString::fromUtf8(name)));
}

// The cursor starts on row 1 and stops at either end. With three cases, Down three times goes 2,
// 3, 3, and Up then gives 2, hence 000002. The clerks come by name, not by number: Albers, number
// 2, stands before Meier, number 1.
const Liste Listen[] = {
    {"Vorgangsliste",
     [] {
         fall("00001234", 1, "Mustermann");
         fall("00001234", 2, "Beispiel GmbH");
         fall("00004711", 7, "Zeller");
     },
     [](QWidget* aufrufer) { return Betriebsdaten::Auswahl_Vorgaenge(aufrufer); },
     {{{}, QStringLiteral("00001234 / 000001")},
      {{Qt::Key_Down}, QStringLiteral("00001234 / 000002")},
      {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}, QStringLiteral("00001234 / 000002")},
      {{Qt::Key_Up}, QStringLiteral("00001234 / 000001")}}},
    {"Sachbearbeiter",
     [] {
         sachbearbeiter(1, "Meier");
         sachbearbeiter(2, "Albers");
     },
     [](QWidget* aufrufer) { return SB::Auswahl_SB(aufrufer); },
     {{{}, QStringLiteral("Albers")}, {{Qt::Key_Down}, QStringLiteral("Meier")}}},
    {"Sachbearbeiter, eine Zeile", [] { sachbearbeiter(1, "Meier"); },
     [](QWidget* aufrufer) { return SB::Auswahl_SB(aufrufer); },
     {{{}, QStringLiteral("Meier")}, {{Qt::Key_Down}, QStringLiteral("Meier")}}},
};

// GoogleTest finds this by argument lookup and prints the name for a parameter instead of its raw
// bytes.
void PrintTo(const Liste& l, std::ostream* os) { *os << l.name; }

class Fenster4Tastatur : public Umgebung, public ::testing::WithParamInterface<Liste> {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        Module1::Fehler_Zaehler = 0;
        // Needs the database that erststart has set up.
        GetParam().zeilen();
        fenster->activateWindow();
        meldungen.clear();
    }
    void TearDown() override
    {
        Fenster4::Entladen();
        QApplication::processEvents();
        Umgebung::TearDown();
    }
};

TEST_P(Fenster4Tastatur, EnterNimmtDieZeileDesCursorsAuchOhneKlick)
{
    for (const auto& [tasten, erwartet] : GetParam().tasten) {
        SCOPED_TRACE(erwartet.toStdString() + " nach " + std::to_string(tasten.size()) + " Pfeiltasten");
        QString fokus_beim_oeffnen;
        // Set up before the list opens, because oeffnen returns only after the list has closed.
        // The keys have to be sent from inside that call.
        Im_Fenster lauf([&](Fenster4* f) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(f));
            QWidget* fokus = QApplication::focusWidget();
            fokus_beim_oeffnen = fokus ? fokus->objectName() : QStringLiteral("<keiner>");
            if (!fokus) return;
            // The focus is asked for anew at each key, so the keys follow it if an arrow moves it.
            for (Qt::Key t : tasten) QTest::keyClick(QApplication::focusWidget(), t);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(f->isVisible());
        });
        const QString ergebnis = GetParam().oeffnen(fenster.get()).trimmed();
        EXPECT_TRUE(lauf.gezeigt);
        // The search box has the keyboard when the list opens.
        EXPECT_EQ(fokus_beim_oeffnen, QStringLiteral("Text1"));
        EXPECT_EQ(ergebnis, erwartet);
        EXPECT_TRUE(meldungen.empty()) << (meldungen.empty() ? "" : meldungen[0].text.toStdString());
        // Messages and window are cleared after each round, so that the next key sequence starts
        // from a newly opened list.
        meldungen.clear();
        Fenster4::Entladen();
    }
}

INSTANTIATE_TEST_SUITE_P(Listen, Fenster4Tastatur, ::testing::ValuesIn(Listen), [](const auto& info) {
    QString n = QString::fromUtf8(info.param.name);
    // GoogleTest allows only letters, digits and underscores in these names, and each must be
    // unique. "Sachbearbeiter, eine Zeile" becomes "SachbearbeitereineZeile", still distinct from
    // "Sachbearbeiter".
    n.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return n.toStdString();
});

} // namespace
