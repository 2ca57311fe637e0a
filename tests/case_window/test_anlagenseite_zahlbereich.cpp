// Number fields of the installation pages against their columns' ranges: a value the column
// cannot hold is refused on leaving the field and again by F8, with the field's message, the
// focus kept in it and nothing written; the largest value the column holds is saved. The keys go
// where a keyboard sends them, to the focused field.
#include "support/Tastatur.h"
#include "Anlagenseite_Test.h"

namespace {

class VorgaengeZahlbereich : public AnlagenseiteTest {
protected:
    // A key to the focused widget, which must be the field the clerk is in.
    void taste(QWidget* feld, Qt::Key k, const std::string& fall)
    {
        ASSERT_EQ(QApplication::focusWidget(), feld) << fall;
        ASSERT_TRUE(Tastatur::Taste(k));
    }
    QStringList zeilen(const char* tabelle) { return werte(QStringLiteral("SELECT * FROM ") + QString::fromUtf8(tabelle)); }
};

TEST_F(VorgaengeZahlbereich, ZuGrosseZahlenWerdenBeimVerlassenUndSpeichernAbgewiesen)
{
    fall_bearbeiten();
    meldungen.clear();

    const QString zahl = QStringLiteral("Kein gültiger numerischer Wert !");
    const QString frist = QStringLiteral("Der Wert darf höchstens 32767 sein !");
    // The tank's interval box takes three digits only, so no value beyond its column reaches it.
    const struct {
        int seite, feld;
        const char* tabelle;
        const char* spalte;
        std::initializer_list<const char*> zu_gross;
        QString meldung;
        const char* titel;
        const char* groesster;   // the largest value the field takes, and how it is stored
        const char* gespeichert;
    } faelle[] = {
        {3, 14, "Lagerbehälter", "AuffangraumVol", {"100000", "99999,5"}, zahl, "Eingabe cbm", "99999", "99999"},
        {3, 16, "LagerBKammern", "Rauminhalt", {"100000"}, zahl, "Eingabe Rauminhalt:", "99999", "99999"},
        {3, 24, "LagerBKammern", "NennVolumen", {"123456"}, zahl, "Eingabe Nennvolumen:", "99999", "99999"},
        {4, 3, "Abfüllplätze", "Prüffrist", {"40000", "65536", "99999", "32768"}, frist, "Eingabe Prüffrist alle:", "32767", "32767"},
        {5, 4, "HBVAnlagen", "Prüffrist", {"40000", "65536", "99999", "4294967297"}, frist, "Eingabe Prüffrist alle:", "0032767", "32767"},
        {5, 14, "HBVAnlagen", "Rauminhalt", {"100000"}, zahl, "Eingabe Masse oder Rauminhalt der im Schadensfall freigesetzten Stoffe:",
         "99999", "99999"},
        {5, 17, "HBVAnlagen", "Rückhaltevolumen", {"100000"}, zahl, "Eingabe Rückhaltevolumen der Bodenabdichtung:", "99999", "99999"},
        {6, 3, "Rohrleitungen", "Prüffrist", {"40000", "65536", "99999", "000032768"}, frist, "Eingabe Prüffrist alle:", "32767", "32767"},
        {7, 4, "Abscheider", "Prüffrist", {"40000", "65536", "99999"}, frist, "Eingabe Prüffrist alle:", "32767", "32767"},
        {8, 4, "JGSAnlagen", "Prüffrist", {"40000", "65536", "99999"}, frist, "Eingabe Prüffrist alle:", "32767", "32767"},
        {8, 13, "JGSAnlagen", "Rauminhalt", {"100000"}, zahl, "Eingabe Rauminhalt der im Schadensfall freigesetzten Stoffe:", "99999", "99999"},
    };
    int seite = 0;
    for (const auto& f : faelle) {
        if (f.seite != seite) {
            neue_anlage(seite = f.seite);
            meldungen.clear();
        }
        QWidget* feld = w->feld(f.seite, f.feld);
        QWidget* bezeichnung = w->feld(f.seite, 1);
        // A stored value first, so that a refused one cannot pass as the one kept.
        tippen(feld, QStringLiteral("24"));
        taste(feld, Qt::Key_F8, f.spalte);
        ASSERT_EQ(meldungen.size(), 1u) << f.spalte;
        EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral(" gespeichert !"))) << meldungen[0].text.toStdString();
        meldungen.clear();
        const QStringList vorher = zeilen(f.tabelle);
        ASSERT_EQ(vorher.size(), 1) << f.spalte;

        // A change elsewhere on the page, then each value; Tab leaves the field.
        tippen(bezeichnung, QStringLiteral("Geändert ") + QString::fromUtf8(f.spalte));
        for (const char* wert : f.zu_gross) {
            const std::string fall = std::to_string(f.seite) + "/" + std::to_string(f.feld) + " " + wert;
            tippen(feld, QString::fromUtf8(wert));
            // Each key is refused with the field's message once, the value and the focus kept.
            for (const Qt::Key k : {Qt::Key_Tab, Qt::Key_F8}) {
                taste(feld, k, fall);
                ASSERT_EQ(meldungen.size(), 1u) << fall << " " << k;
                EXPECT_EQ(meldungen[0].text, f.meldung) << fall;
                EXPECT_EQ(meldungen[0].titel, QString::fromUtf8(f.titel)) << fall;
                meldungen.clear();
                EXPECT_EQ(QApplication::focusWidget(), feld) << fall << " " << k;
                EXPECT_EQ(text(feld), QString::fromUtf8(wert)) << fall;
            }
            // F8 wrote neither the value nor the other change.
            EXPECT_EQ(zeilen(f.tabelle), vorher) << fall;
            EXPECT_TRUE(Vorgaenge::Daten_geaendert) << fall;
        }

        // The largest value the column holds is saved, with the change beside it.
        const std::string fall = std::to_string(f.seite) + "/" + std::to_string(f.feld) + " " + f.groesster;
        tippen(feld, QString::fromUtf8(f.groesster));
        taste(feld, Qt::Key_F8, fall);
        ASSERT_EQ(meldungen.size(), 1u) << fall;
        EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral(" gespeichert !"))) << meldungen[0].text.toStdString();
        meldungen.clear();
        EXPECT_EQ(werte(QStringLiteral("SELECT %1 FROM %2").arg(QString::fromUtf8(f.spalte), QString::fromUtf8(f.tabelle))),
                  QStringList{QString::fromUtf8(f.gespeichert)})
            << fall;
    }
}

} // namespace
