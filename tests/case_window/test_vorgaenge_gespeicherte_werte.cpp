// Stored values the page does not show as stored: a measure list from converted data ("3,1,")
// reads as its numbers and keeps them through a save; a list that cannot be read ("1,x") is
// named once and never saved over; a volume beyond the field's digits does not refuse the save
// of what the clerk typed and stays as stored. On every page that has such values; the keys go
// where a keyboard sends them.
#include "support/Tastatur.h"
#include "Anlagenseite_Test.h"

#include "case_window/Anlagenseite.h"
#include "database/Anlagearten.h"

namespace {

using Datenbank::Tabellentext::Spalte;

class GespeicherteWerte : public AnlagenseiteTest {
protected:
    QString f8()
    {
        meldungen.clear();
        EXPECT_TRUE(Tastatur::Taste(Qt::Key_F8));
        EXPECT_EQ(meldungen.size(), 1u) << gezeigt().join(QLatin1Char('\n')).toStdString();
        return meldungen.empty() ? QString() : meldungen.back().text;
    }
    void eintippen_im_fokus(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), feld);
        Textfeld::Markieren(feld, 0);
        tasten(QApplication::focusWidget(), text);
        EXPECT_EQ(Textfeld::Text(feld), text);
    }
    // Installation 1 of the page made and saved as the clerk makes it; the save's subject
    // ("HBV-Anlage Nr 1").
    QString neu_gespeichert(int seite)
    {
        fall_bearbeiten();
        neue_anlage(seite);
        tippen(w->feld(seite, 1), QStringLiteral("Bezeichnung"));
        tippen(w->feld(seite, 2), QStringLiteral("Hersteller"));
        const QString gespeichert = f8();
        EXPECT_TRUE(gespeichert.endsWith(QStringLiteral(" 1 gespeichert !"))) << gespeichert.toStdString();
        return gespeichert.chopped(QStringLiteral(" gespeichert !").size());
    }
    int seite_der_art(const Anlagearten::Art& art)
    {
        oeffnen();
        for (int s = 3; s <= 8; ++s)
            if (w->Anlagenseite(s) && w->Anlagenseite(s)->art() == QString(art.buchstabe)) return s;
        ADD_FAILURE() << art.titel.toStdString();
        return 3;
    }
    static std::vector<QString> listenspalten(const Datenbank::Tabellentext::Tabelle& t)
    {
        std::vector<QString> l;
        for (const Spalte& s : t.spalten)
            if (s.nummernliste) l.push_back(s.name);
        return l;
    }
};

// Every kind whose table holds measure lists, found from its declaration: each list stored as
// converted data leave it ("3,1,") shows measures 3 and 1 without a word, and F8 after another
// field was typed keeps them as stored. A list that cannot be read is named once with table,
// key, column and value, the page stays empty, and F8 writes nothing over the row.
TEST_F(GespeicherteWerte, MassnahmenlistenJederSeite)
{
    int seiten = 0;
    for (const Anlagearten::Art& art : Anlagearten::Arten()) {
        const auto& t = art.beschreibung();
        const std::vector<QString> spalten = listenspalten(t);
        if (spalten.empty()) continue;
        ++seiten;
        SCOPED_TRACE(t.name.toStdString());
        const int seite = seite_der_art(art);
        const QString anlage = neu_gespeichert(seite);
        const QString alle = QStringLiteral("SELECT * FROM \"") + t.name + QLatin1Char('"');
        QString listen;
        for (const QString& s : spalten) listen += (listen.isEmpty() ? QString() : QStringLiteral(", ")) + QLatin1Char('"') + s + QLatin1Char('"');

        for (const QString& s : spalten) sql(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + s + QStringLiteral("\" = '3,1,'"));
        meldungen.clear();
        laden_auf(seite - 1, true);
        EXPECT_EQ(gezeigt(), QStringList());
        const std::vector<int> kombis = w->Anlagenseite(seite)->schutzlisten();
        EXPECT_EQ(kombis.size(), spalten.size());
        for (int k : kombis) {
            EXPECT_EQ(eintraege(w->ComboS(k)), QStringList({"Kathodenschutz", "Leckanzeiger"})) << k;
            EXPECT_EQ(w->LabelComboS(k)->text(), QStringLiteral("2")) << k;
        }
        eintippen_im_fokus(w->feld(seite, 2), QStringLiteral("Anders"));
        EXPECT_EQ(f8(), anlage + QStringLiteral(" gespeichert !"));
        EXPECT_EQ(werte(QStringLiteral("SELECT Hersteller, ") + listen + QStringLiteral(" FROM \"") + t.name + QLatin1Char('"')),
                  QStringList({QStringLiteral("Anders") + QStringLiteral("|3,1,").repeated(static_cast<qsizetype>(spalten.size()))}));

        // The first list cannot be read, the others are converted lists.
        sql(QStringLiteral("UPDATE \"") + t.name + QStringLiteral("\" SET \"") + spalten[0] + QStringLiteral("\" = '1,x'"));
        const QStringList vorher = werte(alle);
        meldungen.clear();
        laden_auf(seite - 1, true);
        EXPECT_EQ(gezeigt(), QStringList({QStringLiteral("Tabelle ") + t.name + QStringLiteral(", AZ ") + Fall_AZ + QStringLiteral(", Nr 1, MediumNr 1 konnte nicht gelesen werden: Die Spalte ") + spalten[0]
                                          + QStringLiteral(" enthält keine gültige Liste von Nummern (Typen unverträglich): 1,x")}));
        EXPECT_EQ(text(w->feld(seite, 1)), QString());
        eintippen_im_fokus(w->feld(seite, 2), QStringLiteral("Neu"));
        EXPECT_EQ(f8(), anlage + QStringLiteral(" konnte nicht gespeichert werden !\r(siehe Protokoll)"));
        EXPECT_EQ(werte(alle), vorher);
        EXPECT_TRUE(protokoll().join(QLatin1Char('\n')).contains(QStringLiteral(" nicht gespeichert, da nicht gelesen: Die Spalte ") + spalten[0]));
        Vorgaenge::Daten_geaendert = false;
        w.reset();
        sql(QStringLiteral("DELETE FROM \"") + t.name + QLatin1Char('"'));
    }
    EXPECT_EQ(seiten, 5);
}

// A volume above what the field takes (1234567.891, as converted data hold it) on the HBV and
// JGS pages: F8 after the clerk typed a manufacturer saves, the volume stays as stored; a
// volume the clerk types is still checked.
TEST_F(GespeicherteWerte, GrosseVolumenSperrenDasSpeichernNicht)
{
    const struct {
        int seite;
        const char* tabelle;
        std::vector<std::pair<int, const char*>> volumen;   // field, column
    } faelle[] = {
        {5, "HBVAnlagen", {{14, "Rauminhalt"}, {17, "Rückhaltevolumen"}}},
        {8, "JGSAnlagen", {{13, "Rauminhalt"}}},
    };
    for (const auto& f : faelle) {
        const QString tabelle = QString::fromUtf8(f.tabelle);
        SCOPED_TRACE(f.tabelle);
        const QString anlage = neu_gespeichert(f.seite);
        QStringList spalten;
        for (const auto& [feld, spalte] : f.volumen) spalten << QLatin1Char('"') + QString::fromUtf8(spalte) + QLatin1Char('"');
        for (const QString& s : spalten) sql(QStringLiteral("UPDATE ") + tabelle + QStringLiteral(" SET ") + s + QStringLiteral(" = 1234567.891"));
        const QString abfrage = QStringLiteral("SELECT Hersteller, ") + spalten.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tabelle;
        const QString gross = QStringLiteral("|1234567.891").repeated(spalten.size());

        laden_auf(f.seite - 1, true);
        for (const auto& [feld, spalte] : f.volumen) EXPECT_EQ(text(w->feld(f.seite, feld)), QStringLiteral("1.234.567,89")) << spalte;
        eintippen_im_fokus(w->feld(f.seite, 2), QStringLiteral("Neu AG"));
        EXPECT_EQ(f8(), anlage + QStringLiteral(" gespeichert !"));
        EXPECT_EQ(werte(abfrage), QStringList({QStringLiteral("Neu AG") + gross}));

        // Typed, the same text is checked as any typed volume: refused, nothing stored.
        const int feld = f.volumen.front().first;
        eintippen_im_fokus(w->feld(f.seite, feld), QStringLiteral("1234567"));
        EXPECT_EQ(f8(), QStringLiteral("Kein gültiger numerischer Wert !"));
        EXPECT_EQ(werte(abfrage), QStringList({QStringLiteral("Neu AG") + gross}));
        Vorgaenge::Daten_geaendert = false;
        w.reset();
        sql(QStringLiteral("DELETE FROM ") + tabelle);
    }
}

} // namespace
