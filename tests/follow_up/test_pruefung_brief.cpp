// The inspection window's follow-up type (list and type-ahead from the follow-up types) and its
// form letter (F12): the one row of SB_Prüfung and the letter document started without a shell.
#include "inspections/frmPruefung_Test.h"
#include "lists/Fenster4_Hilfen.h"
#include "settings/test_optionen_hilfen.h"
#include "platform/Plattform.h"

#include <QDir>
#include <QFile>

namespace {

class PruefungBriefTest : public frmPruefungTest {};

TEST_F(PruefungBriefTest, WiedervorlagetypAusListeUndTypAhead)
{
    tank(1, 24);
    frmPruefung* p = oeffnen_von(2, 1);
    ASSERT_NE(p, nullptr);
    Module1::Auto_Texteingabe = 1;
    tippen(p->TextPruef(3), QStringLiteral("ord"));
    EXPECT_EQ(p->TextPruef(3)->text(), QStringLiteral("Ordnungsverfügung"));
    EXPECT_EQ(p->TextPruef(3)->selectedText(), QStringLiteral("nungsverfügung"));

    Im_Fenster im([](Fenster4* f) { zeile_nehmen(f, 2, QStringLiteral("Anhörung")); });
    QTest::mouseClick(p->F4_FensterPruef(3), Qt::LeftButton);
    EXPECT_TRUE(im.gezeigt);
    EXPECT_EQ(im.titel, QStringLiteral("WVLTyp"));
    EXPECT_EQ(p->TextPruef(3)->text(), QStringLiteral("Anhörung"));
}

TEST_F(PruefungBriefTest, SerienbriefSchreibtDieEineZeile)
{
    tank(2, 24, [](Lagerbehaelter::Satz_Lagerbehaelter& s) {
        s.WiedervorlageTyp = QStringLiteral("Mahnung");
        s.WiedervorlageDat = QStringLiteral("01.12.2026");
        s.StandortO = 1;
    });
    sql(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, Batterie) "
                       "VALUES ('00001234', 1, 'L', 2, 1, 'Heizöl EL', 12.5, 1)"));
    pruefung(QStringLiteral("L"), 2, QStringLiteral("01.06.2025"), [](Ueberpruefung::Satz_Ueberpruefung& s) {
        s.Pruefer = QStringLiteral("TÜV Süd");
        s.Maengelzuordnung = QStringLiteral("geringe Mängel");
        s.Maengeltext = QStringLiteral("Riss am Domschacht");
    });
    sql(QStringLiteral("UPDATE Betriebsdaten SET SBNr = 3"));
    frmPruefung* p = oeffnen_von(2, 2);
    ASSERT_NE(p, nullptr);

    // The Office folder holds the word processor; the user picks a document.
    Module1::Pfad_Office = ordner() + QStringLiteral("/office/");
    QDir().mkpath(Module1::Pfad_Office);
    QFile wp(Module1::Pfad_Office + Plattform::Textverarbeitung_Programmname());
    ASSERT_TRUE(wp.open(QIODevice::WriteOnly));
    wp.close();
    const QString briefe = ordner() + QStringLiteral("/briefe mit blank");
    QDir().mkpath(briefe);
    QFile dok(briefe + QStringLiteral("/Prüfung.docx"));
    ASSERT_TRUE(dok.open(QIODevice::WriteOnly));
    dok.close();
    Module1::Pfad_Serienbriefe = briefe;
    start_gelingt = true;
    const auto gewaehlt = datei_waehlen(briefe, QStringLiteral("Prüfung.docx"));
    taste(p->List1(), Qt::Key_F12);
    EXPECT_TRUE(*gewaehlt);

    EXPECT_EQ(werte(QStringLiteral("SELECT WVL_AZ, WVL_Nr, WVL_Anlageart, WVL_MediumNr, WVL_Name, SB_Name, WVL_Typ, WVL_Datum, "
                                   "WVL_MediumInhalt, WVL_Rauminhalt, WVL_Batterie, StandortO, Prüf_Datum, WVL_Prüfer, WVL_Mängeltext "
                                   "FROM SB_Prüfung")),
              QStringList({"00001234|1|L|2|Alpha|Meier|Mahnung|01.12.2026|Heizöl EL|12.5|1|1|01.06.2025|TÜV Süd|Riss am Domschacht"}));
    ASSERT_EQ(gestartet.size(), 1);
    EXPECT_TRUE(gestartet[0].endsWith(Plattform::Textverarbeitung_Programmname()));
    EXPECT_EQ(QDir::fromNativeSeparators(start_argumente.value(0)), briefe + QStringLiteral("/Prüfung.docx"));

    // A case whose operator row is gone: the message, and the letter table stays as it was.
    sql(QStringLiteral("DELETE FROM Betriebsdaten"));
    meldungen.clear();
    taste(p->List1(), Qt::Key_F12);
    EXPECT_EQ(gezeigt(), QStringList({"Betriebsdaten konnten nicht gelesen werden !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB_Prüfung")), QStringList({"1"}));
    EXPECT_EQ(gestartet.size(), 1);
}

// F12 of each kind: the letter row carries the site flags of a tank only (HBV and JGS
// installations have flags of their own, which the letter leaves at 0), and the contents of the
// first chamber or medium of tanks, filling stations and separators.
TEST_F(PruefungBriefTest, SerienbriefJeArtMitStandortUndMedium)
{
    struct Fall {
        int tab;
        char art;
        const char* tabelle;
        const char* medien;   // the table of the first chamber or medium; nullptr: none
        bool standort;        // the table has StandortO and StandortU
        const char* erwartet; // kind|StandortO|StandortU|WVL_MediumInhalt
    };
    const Fall faelle[] = {
        {2, 'L', "Lagerbehälter", "LagerBKammern", true, "L|1|1|Inhalt L"},
        {3, 'A', "Abfüllplätze", "AbfüllplätzeMedien", false, "A|0|0|Inhalt A"},
        {4, 'H', "HBVAnlagen", nullptr, true, "H|0|0|"},
        {5, 'R', "Rohrleitungen", nullptr, false, "R|0|0|"},
        {6, 'S', "Abscheider", "AbscheiderMedien", false, "S|0|0|Inhalt S"},
        {7, 'J', "JGSAnlagen", nullptr, true, "J|0|0|"},
    };
    for (const Fall& f : faelle) {
        const QString art(QLatin1Char(f.art));
        sql(QStringLiteral("INSERT INTO %1 (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Prüfpflichtig, Prüffrist) "
                           "VALUES ('00001234', 1, '%2', 1, 'Anlage', 1, 24)")
                .arg(QString::fromUtf8(f.tabelle), art));
        if (f.standort) sql(QStringLiteral("UPDATE %1 SET StandortO = 1, StandortU = 1").arg(QString::fromUtf8(f.tabelle)));
        if (f.medien)
            sql(QStringLiteral("INSERT INTO %1 (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt%3) VALUES ('00001234', 1, '%2', 1, 1, "
                               "'Inhalt %2'%4)")
                    .arg(QString::fromUtf8(f.medien), art, f.art == 'L' ? QStringLiteral(", Rauminhalt, Batterie") : QString(),
                         f.art == 'L' ? QStringLiteral(", 12.5, 0") : QString()));
    }
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        if (frmPruefung* offen = frmPruefung::Instanz()) {
            offen->Pruefung_geaendert = false;
            delete offen;
        }
        if (w) w->SSTab1()->Tab_setzen(f.tab);
        frmPruefung* p = oeffnen_von(f.tab, 1);
        ASSERT_NE(p, nullptr);
        const auto abgebrochen = datei_waehlen(ordner(), QString());
        taste(p->List1(), Qt::Key_F12);
        EXPECT_TRUE(*abgebrochen);
        EXPECT_EQ(werte(QStringLiteral("SELECT WVL_Anlageart, StandortO, StandortU, WVL_MediumInhalt FROM SB_Prüfung")),
                  QStringList({QString::fromUtf8(f.erwartet)}));
    }
}

} // namespace
