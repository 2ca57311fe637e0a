// The selection window's columns as wide as their text: a clerk's long phone number and e-mail
// (the list's last column) are shown whole, on a database the first start made.
#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "support/Umgebung.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>

namespace {

class Fenster4Spalten : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        erststart();
        meldungen.clear();
    }
    void TearDown() override
    {
        Fenster4::Entladen();
        QApplication::processEvents();
        Umgebung::TearDown();
    }
};

TEST_F(Fenster4Spalten, LangeTelefonnummerUndEMailDesSachbearbeitersStehenGanz)
{
    QSqlQuery q(Datenbank::Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer, Telefon, Telefax, EMail) VALUES "
                                      "(1, 'Herr', 'Meier', 'Hans', 'Umweltamt', '12', '0241 51234567-8901 App.', '0241 5123456', "
                                      "'hans-georg.meier@umweltamt.kreisverwaltung.example.de'), "
                                      "(2, 'Frau', 'Albers', 'Eva', 'Bauamt', '3', '0241 1', '', 'e@x.de')")))
        << q.lastError().text().toStdString();
    std::vector<std::pair<int, QString>> abgeschnitten;
    int geprueft = 0;
    Im_Fenster lauf([&](Fenster4* f) {
        Plattform::Tabelle* g = f->Grid1();
        const int rand = 2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1);
        const QFontMetrics fm = g->fontMetrics();
        // Every shown cell's text fits its column as the grid draws it: nothing elided.
        for (int z = 1; z <= g->zeilen(); ++z)
            for (int s = 0; s <= g->spalten(); ++s) {
                if (g->isColumnHidden(s)) continue;
                const QString t = g->text(z, s);
                ++geprueft;
                if (fm.elidedText(t, Qt::ElideRight, g->columnWidth(s) - rand) != t) abgeschnitten.emplace_back(s, t);
            }
    });
    SB::Auswahl_SB(fenster.get());
    ASSERT_TRUE(lauf.gezeigt);
    EXPECT_GE(geprueft, 2 * 9);
    for (const auto& [s, t] : abgeschnitten) ADD_FAILURE() << "Spalte " << s << " abgeschnitten: " << t.toStdString();
    EXPECT_TRUE(meldungen.empty());
}

} // namespace
