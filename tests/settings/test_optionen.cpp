/*
 * Drives the options window through clicks, keystrokes and prepared answers to its modal dialogs,
 * then compares the fields with three stores: the settings in Module1, the lines of the settings
 * file, and the tables ZELGIS and ServerOptionen. A test sets the global settings first, then
 * opens the window, which shows them, and afterwards checks what a button wrote. Modal answers
 * have to be arranged before the click that opens the dialog, because that click returns once the
 * dialog has closed. The last part holds the database during a save and checks that the settings,
 * the file and the tables are stored together or not at all.
 */
#include "database/Datenbank.h"
#include "settings/Optionen.h"
#include "database/ServerOptionen.h"
#include "catalogues/ZELGIS.h"
#include "catalogues/SB.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "lists/frmFileList.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "platform/Plattform.h"
#include "support/Schreibsperre.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"
#include "database/Anlagearten.h"
#include "database/Tabellentext.h"
#include "frame/Lauf.h"
#include "test_optionen_hilfen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Module1;

// Fixture for the options window. SetUp opens no database, so a test that needs map systems or
// server options calls datenbank_mit_gis() before oeffnen(). TearDown undoes its own state before
// that of the base class.
class Optionenfenster : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        ZELPWRT::Werte_zuruecksetzen();
        // Set after Werte_zuruecksetzen(), so that the reset cannot replace it, and before any
        // test stores a password.
        ZELPWRT::Hash_Runden = 1000;
        QDir().mkpath(Pfad_Themen);
    }
    void TearDown() override
    {
        modale_antworten_verwerfen();
        ZELPWRT::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    // The caller owns the window. Settings that the window should show must be in place before
    // this call, since the tests read the fields straight afterwards. activateWindow() does not
    // wait, so tests that depend on keyboard focus wait for activation or set the active window
    // themselves.
    std::unique_ptr<Optionen> oeffnen()
    {
        auto o = std::make_unique<Optionen>();
        o->show();
        o->activateWindow();
        return o;
    }
    // The index into the result is the zero-based line of the settings file. split() keeps empty
    // parts, so a blank setting still holds its place and the lines after it keep their numbers.
    QStringList ini() const { return datei_lesen(INI_Pfad()).split(QStringLiteral("\r\n")); }

    // A database as the first start leaves it (the map systems come with it), and a password.
    void datenbank_mit_gis()
    {
        // The database has to exist before the server options and password tables can be set up in
        // it. The function returns void because ASSERT_TRUE leaves it with a plain return.
        erststart();
        ServerOptionen::Tabelle_konvertieren();
        ZELPWRT::Tabelle_erstellen();
        ASSERT_TRUE(ZELPWRT::Kennwort_setzen(QStringLiteral("geheim")));
        // Locks the server options again, so that a window opened next starts with its boxes 2 and
        // 3 disabled. The messages are emptied as well, so that a test counts just its own.
        ZELPWRT::Kennwort_frei = false;
        meldungen.clear();
    }
    // Gives address, user, password and zoom of one map system, or an empty list if the row does
    // not exist. Nr counts from 0, while GIS_System and the combo box keep 0 for "no system":
    // system 2 is therefore row Nr 1.
    QStringList zeile_gis(int nr)
    {
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT URL, Benutzer, PWD, Zoom FROM ZELGIS WHERE Nr = %1").arg(nr));
        if (!q.next()) return {};
        return {q.value(0).toString().trimmed(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed(),
                q.value(3).toString()};
    }
    // The fixed sort order lets a test compare the whole list or pick a row by position.
    QList<QStringList> server_optionen()
    {
        QList<QStringList> l;
        QSqlQuery q(Datenbank::Verbindung());
        q.exec(QStringLiteral("SELECT Nr, Bezeichnung, Wert FROM ServerOptionen ORDER BY Nr, Bezeichnung"));
        while (q.next()) l.append({q.value(0).toString(), q.value(1).toString().trimmed(), q.value(2).toString().trimmed()});
        return l;
    }
};

TEST_F(Optionenfenster, OeffnetMitDenEinstellungenUndOkSchreibtSieGetrimmtUndGekuerztInZelIni)
{
    // The blanks around the prefix and the address show that the window trims what it displays: "
    // AZ-" appears as "AZ-".
    AZ_Praefix = QStringLiteral("  AZ-");
    Format_AZ = QStringLiteral("000###");
    Standard_URL = QStringLiteral(" https://example.org/ ");
    Auto_Texteingabe = 1;
    auto o = oeffnen();

    EXPECT_EQ(o->windowTitle(), QStringLiteral("Optionen"));
    EXPECT_EQ(o->Text1(0)->text(), QStringLiteral("AZ-"));
    EXPECT_EQ(o->Text1(1)->text(), QStringLiteral("000###"));
    EXPECT_EQ(o->Text1(5)->text(), QStringLiteral("https://example.org/"));
    EXPECT_TRUE(o->Check(1)->isChecked());
    // No password has been given, so both server options are locked, though their texts are
    // already filled in.
    EXPECT_FALSE(o->Check(2)->isEnabled());
    EXPECT_FALSE(o->Check(3)->isEnabled());
    EXPECT_EQ(o->Check(3)->text(), QStringLiteral("nur lesender Zugriff für ") + Plattform::Benutzername());

    // Too long on purpose: 15 characters are kept, which leaves "Ein sehr langes" of "Ein sehr
    // langes Präfix".
    tippen(o->Text1(0), QStringLiteral("Ein sehr langes Präfix"));
    tippen(o->Text1(2), QStringLiteral("000000"));
    // Blanks on both sides and no separator at the end: saving trims the path and appends the
    // separator.
    tippen(o->Text1(3), QStringLiteral(" /opt/office "));
    tippen(o->Text1(4), QStringLiteral("/usr/bin/browser"));
    tippen(o->Text1(5), QStringLiteral("  https://example.org/ "));
    tippen(o->Text0(1), QStringLiteral("Sachbearbeiterin mit langem Namen"));
    // Box 1 starts ticked because Auto_Texteingabe is 1, so this click clears it, while the clicks
    // on boxes 4 and 5 tick them.
    ankreuzen(o->Check(1));
    ankreuzen(o->Check(4));
    ankreuzen(o->Check(5));
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);

    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(AZ_Praefix.text(), QStringLiteral("Ein sehr langes"));
    EXPECT_EQ(Pfad_Office, QStringLiteral("/opt/office") + QDir::separator());
    EXPECT_EQ(Suche_ohne_Stillgelegte, 1);
    const QStringList z = ini();
    // Checked with ASSERT because the lines below index the list directly, up to entry 19.
    ASSERT_EQ(z.size(), 21);
    EXPECT_EQ(z[6], QStringLiteral("Ein sehr langes"));
    // The formats are filled with blanks to a fixed width: "000###" gets nine to reach 15
    // characters, "000000" on the next line gets four to reach 10.
    EXPECT_EQ(z[7], QStringLiteral("000###         "));
    EXPECT_EQ(z[8], QStringLiteral("000000    "));
    EXPECT_EQ(z[9], QStringLiteral("/opt/office") + QDir::separator());
    EXPECT_EQ(z[10], QStringLiteral("/usr/bin/browser"));
    EXPECT_EQ(z[11], QStringLiteral("https://example.org/"));
    EXPECT_EQ(z[16], QStringLiteral("0"));
    // The clerk's name is cut after 25 characters, in the middle of "langem".
    EXPECT_EQ(z[17], QStringLiteral("Sachbearbeiterin mit lang"));
    EXPECT_EQ(z[19], QStringLiteral("1"));

    // Read back at the next start; the search option lives only for the run.
    Werte_zuruecksetzen();
    // Follows the reset and comes before the file is read, as at a program start. After the reset,
    // the values checked below can come only from the settings file.
    Pfade_festlegen();
    INI_lesen();
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(AZ_Praefix.text(), QStringLiteral("Ein sehr langes"));
    EXPECT_EQ(Format_Nr.text(), QStringLiteral("000000    "));
    EXPECT_EQ(SB_Vorgabe.text(), QStringLiteral("Sachbearbeiterin mit lang"));
    EXPECT_EQ(WVL_Datum_aktualisieren, 1);
    EXPECT_EQ(Auto_Texteingabe, 0);
    EXPECT_EQ(Suche_ohne_Stillgelegte, 0);
    auto neu = oeffnen();
    EXPECT_FALSE(neu->Check(4)->isChecked());
}

TEST_F(Optionenfenster, UebernehmenSpeichertUndBleibtOffenLeererOfficePfadBleibtLeer)
{
    // A value from before, so that an empty path afterwards must come from saving.
    Pfad_Office = QStringLiteral("/alt/");
    auto o = oeffnen();
    // Blanks alone count as no path. The separator that a real folder gets must not be appended
    // here, or an empty entry would turn into the root folder.
    tippen(o->Text1(3), QStringLiteral("   "));
    // Command1(1) saves and leaves the window open, Command1(0) saves and closes it, Command1(2)
    // closes it without writing the settings file.
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);
    EXPECT_TRUE(o->isVisible());
    EXPECT_EQ(Pfad_Office, QString());
    EXPECT_EQ(ini().value(9), QString());
}

TEST_F(Optionenfenster, FormatfelderNehmenNurRauteNullUndLeerzeichen)
{
    struct Fall {
        int feld;
        QString text;
        bool gut;
    };
    // Field 1 is the format of the file number and field 2 that of the running number. Empty text
    // passes, and so do blanks between the signs, as in "# 0 #". A digit other than 0 is refused,
    // so "1###" fails although the rest of it is allowed.
    const std::vector<Fall> faelle = {
        {1, QStringLiteral("000###"), true}, {1, QString(), true},           {2, QStringLiteral("# 0 #"), true},
        {1, QStringLiteral("00-##"), false}, {2, QStringLiteral("1###"), false}, {2, QStringLiteral("abc"), false},
        {0, QStringLiteral("A-1/ü"), true},   // the prefix is not checked
    };
    for (const Fall& f : faelle) {
        meldungen.clear();
        auto o = oeffnen();
        // Without an active window the field would not get the focus, and Tab could not make it
        // lose the focus, which is what starts the check.
        QApplication::setActiveWindow(o.get());
        o->Text1(f.feld)->setFocus();
        tippen(o->Text1(f.feld), f.text);
        QTest::keyClick(o->Text1(f.feld), Qt::Key_Tab);
        if (f.gut) {
            EXPECT_TRUE(meldungen.empty()) << f.text.toStdString();
        } else {
            ASSERT_EQ(meldungen.size(), 1u) << f.text.toStdString();
            EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte Eingabe überprüfen !\n(nur # oder 0 erlaubt)"));
            EXPECT_EQ(meldungen[0].stil, 64);
            EXPECT_EQ(meldungen[0].titel, QStringLiteral("Optionen"));
            // The focus comes back to the refused field and the text stays as typed, so that it
            // can be corrected instead of entered again.
            EXPECT_TRUE(o->Text1(f.feld)->hasFocus()) << f.text.toStdString();
            EXPECT_EQ(o->Text1(f.feld)->text(), f.text);
        }
    }
    // Calls the check directly, without a window: blanks alone pass, and one wrong digit at the
    // end is enough to refuse "0#1".
    EXPECT_TRUE(Optionen::Eingabe_pruefen(QStringLiteral("  ")));
    EXPECT_FALSE(Optionen::Eingabe_pruefen(QStringLiteral("0#1")));
}

TEST_F(Optionenfenster, OkSpeichertKeinFormatDasNichtZurueckgelesenWerdenKann)
{
    // A settings file with a separator in the format: Ok refuses until it is mended.
    Format_AZ = QStringLiteral("000-00000");
    // The format comes in through the setting, not the keyboard, so no field was left and the
    // check on leaving has not run. Ok has to check by itself.
    auto o = oeffnen();
    QApplication::setActiveWindow(o.get());
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte Eingabe überprüfen !\n(nur # oder 0 erlaubt)"));
    EXPECT_TRUE(o->isVisible());
    // Ok puts the focus into the field that needs mending, although the user had not been there.
    EXPECT_TRUE(o->Text1(1)->hasFocus());
    // The check comes before any writing, so a refused Ok does not even create the file.
    EXPECT_FALSE(QFile::exists(INI_Pfad()));

    tippen(o->Text1(1), QStringLiteral("000 00000"));
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);
    // A blank in place of the hyphen is accepted. The line is trimmed for the comparison because
    // the format is stored padded.
    EXPECT_EQ(ini().value(7).trimmed(), QStringLiteral("000 00000"));
}

TEST_F(Optionenfenster, GewaehlterOfficeOrdnerGiltSofortAbbrechenSchreibtNichts)
{
    const QString office = ordner() + QStringLiteral("/office");
    QDir().mkpath(office);
    // The picker needs a real file to choose. Its content does not matter.
    QFile f(office + QStringLiteral("/writer"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    auto o = oeffnen();
    // Arranged before the click, which blocks until the picker closes. The result points to a flag
    // that tells afterwards whether the picker really came up.
    const auto gekommen = datei_waehlen(office, QStringLiteral("writer"));
    QTest::mouseClick(o->Command2(0), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    // For the Office path the folder of the chosen file counts, with a separator at the end. The
    // browser further down keeps the file name as well.
    const QString erwartet = QDir::toNativeSeparators(office) + QDir::separator();
    EXPECT_EQ(Pfad_Office, erwartet);
    EXPECT_EQ(o->Text1(3)->text(), erwartet);

    const auto browser = datei_waehlen(office, QStringLiteral("writer"));
    QTest::mouseClick(o->Command2(1), Qt::LeftButton);
    ASSERT_TRUE(*browser);
    EXPECT_EQ(Pfad_Browser, erwartet + QStringLiteral("writer"));

    // Cancel closes the window but does not take back the picked paths: they stay in force for
    // this run, without reaching the settings file.
    QTest::mouseClick(o->Command1(2), Qt::LeftButton);
    EXPECT_FALSE(o->isVisible());
    EXPECT_EQ(Pfad_Office, erwartet);
    EXPECT_FALSE(QFile::exists(INI_Pfad()));

    // A picker left without a choice changes nothing.
    auto o2 = oeffnen();
    // An empty file name stands for leaving the picker without a choice.
    const auto abbruch = datei_waehlen(office, QString());
    QTest::mouseClick(o2->Command2(0), Qt::LeftButton);
    ASSERT_TRUE(*abbruch);
    EXPECT_EQ(Pfad_Office, erwartet);
}

// "…" beside "Pfad" without an Office folder that exists (and the drive setting of another
// system): the picker opens on the drive it shows, listing that drive's folders.
TEST_F(Optionenfenster, DateiauswahlZeigtSofortDieOrdnerDesLaufwerks)
{
    frmFileList::Entladen();
    QApplication::processEvents();
    // This folder is never created, so the picker cannot start in it and has to fall back to a
    // drive.
    Pfad_Office = ordner() + QStringLiteral("/fehlt/");
    auto o = oeffnen();
    QString laufwerk, verzeichnis;
    QStringList ordner_liste;
    // The values are copied out while the picker is open, as they are compared after it has
    // closed. The last step clicks the picker away, otherwise the click on "…" would not return.
    const auto gekommen = bei_modal<frmFileList>([&](frmFileList* f) {
        laufwerk = f->Drive1()->currentText();
        verzeichnis = f->Verzeichnis();
        for (int i = 0; i < f->Dir1()->count(); ++i) ordner_liste << f->Dir1()->item(i)->text().trimmed();
        QTest::mouseClick(f->Command1(1), Qt::LeftButton);
    });
    QTest::mouseClick(o->Command2(0), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    ASSERT_FALSE(laufwerk.isEmpty());
    EXPECT_EQ(verzeichnis, laufwerk);
    ASSERT_FALSE(ordner_liste.isEmpty());
    EXPECT_EQ(ordner_liste.first(), laufwerk);
    // The expected folders are read from the disk itself, sorted by name without regard to case,
    // as the picker lists them below the drive's own entry.
    const QStringList unter = QDir(laufwerk).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    EXPECT_EQ(ordner_liste.mid(1), unter);
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_FALSE(unter.isEmpty());
}

TEST_F(Optionenfenster, FarbeWaehlenSpeichertDasThemaUndFaerbtDasFensterNeu)
{
    auto o = oeffnen();
    const QString sth = Pfad_Themen + QStringLiteral("Standard.sth");
    // Removed so that a theme file found later must have been written by a button of this window.
    QFile::remove(sth);

    // Cancelling the colour dialog leaves every setting and file untouched.
    QString titel;
    // An invalid QColor stands for cancelling the dialog.
    auto gekommen = farbe_waehlen(QColor(), &titel);
    QTest::mouseClick(o->Command3(1), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    EXPECT_EQ(titel, QStringLiteral("Masken Farben laden"));
    // Colours are kept as signed 32-bit numbers, hence the cast: 0x8000000F becomes -2147483633,
    // and in that form it also appears in the theme file.
    EXPECT_EQ(Farbe_Maske, static_cast<int32_t>(0x8000000Fu));
    EXPECT_FALSE(QFile::exists(sth));

    gekommen = farbe_waehlen(QColor(0x11, 0x22, 0x33), &titel);
    QTest::mouseClick(o->Command3(1), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);
    // Red sits in the lowest byte, so the parts 11, 22, 33 are stored as 0x332211. In decimal this
    // is 3351057, the first line of the theme file below.
    EXPECT_EQ(Farbe_Maske, 0x332211);
    EXPECT_EQ(o->palette().color(QPalette::Button), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(o->Command1(0)->palette().color(QPalette::Button), QColor(0x11, 0x22, 0x33));
    // The tab-picture buttons keep their own colours.
    EXPECT_EQ(o->Command3(5)->palette().color(QPalette::Button), Plattform::Farbe(0x0080C0FF));

    gekommen = farbe_waehlen(QColor(0xFF, 0, 0), &titel);
    QTest::mouseClick(o->Command3(2), Qt::LeftButton);
    EXPECT_EQ(titel, QStringLiteral("Fonts Farben laden"));
    EXPECT_EQ(o->Text1(0)->palette().color(QPalette::Text), QColor(0xFF, 0, 0));

    // The tab colour buttons open no dialog: the click sets the number and saves the theme at
    // once.
    QTest::mouseClick(o->Command3(6), Qt::LeftButton);
    EXPECT_EQ(Farbe_Reiter, 8);
    // The first four lines are the form colour, a colour left unchanged here, the font colour and
    // the tab colour. Pure red as font colour gives 255, since red is the lowest byte.
    EXPECT_EQ(datei_lesen(sth).split(QStringLiteral("\r\n")).mid(0, 4),
              (QStringList{QStringLiteral("3351057"), QStringLiteral("16777215"), QStringLiteral("255"), QStringLiteral("8")}));

    // "Standard" writes the standard colours and no tab pictures.
    QTest::mouseClick(o->Command3(0), Qt::LeftButton);
    EXPECT_EQ(Farbe_Maske, static_cast<int32_t>(0x8000000Fu));
    EXPECT_EQ(Farbe_Reiter, -1);
    EXPECT_EQ(datei_lesen(sth).split(QStringLiteral("\r\n")).mid(0, 4),
              (QStringList{QString::number(static_cast<int32_t>(0x8000000Fu)), QStringLiteral("16777215"), QStringLiteral("0"),
                           QStringLiteral("-1")}));
}

TEST_F(Optionenfenster, ThemaAusBildWaehlenLegtSeineFarbdateiAnUndOkSchreibtDenNamen)
{
    const QString themen = ordner() + QStringLiteral("/themen");
    QDir().mkpath(themen);
    // A small picture with no colour file beside it, so that Blau.sth can come only from choosing
    // the theme.
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(themen + QStringLiteral("/Blau.bmp"), "BMP"));
    QStringList bilder;
    // The hook keeps a reference to a local list and must not be called once the test has ended.
    // The window is created later than the list and is therefore destroyed before it.
    Hauptfenster_Bild_setzen = [&bilder](const QString& p) { bilder.append(p); };
    // An unusual tab colour, recognisable as the fourth line of the new colour file: choosing a
    // picture without colours saves the current ones under its name.
    Farbe_Reiter = 16;

    auto o = oeffnen();
    const auto gekommen = datei_waehlen(themen, QStringLiteral("Blau.bmp"));
    QTest::mouseClick(o->Command3(4), Qt::LeftButton);
    ASSERT_TRUE(*gekommen);

    const QString ordner_mit = QDir::toNativeSeparators(themen) + QDir::separator();
    EXPECT_EQ(Thema_Name, QStringLiteral("Blau"));
    EXPECT_EQ(Pfad_Themen, ordner_mit);
    EXPECT_EQ(datei_lesen(ordner_mit + QStringLiteral("Blau.sth")).split(QStringLiteral("\r\n")).mid(0, 4),
              (QStringList{QString::number(static_cast<int32_t>(0x8000000Fu)), QStringLiteral("16777215"), QStringLiteral("0"),
                           QStringLiteral("16")}));
    ASSERT_FALSE(bilder.isEmpty());
    // The last call is compared, so the main window may be given a picture more than once.
    EXPECT_EQ(bilder.last(), ordner_mit + QStringLiteral("Blau.bmp"));
    // Choosing a theme takes effect in the run and writes its colour file, but its name reaches
    // the settings file with Ok.
    EXPECT_FALSE(QFile::exists(INI_Pfad()));

    QTest::mouseClick(o->Command1(0), Qt::LeftButton);
    EXPECT_EQ(ini().value(15), QStringLiteral("Blau"));
}

TEST_F(Optionenfenster, KartensystemWaehlenZeigtSeineZeileUndOkAendertNurDiese)
{
    datenbank_mit_gis();
    GIS_System = 2;
    auto o = oeffnen();

    // "No system" and the four map systems of a new database.
    ASSERT_EQ(o->ComboGIS()->count(), 5);
    EXPECT_EQ(o->ComboGIS()->itemText(0), QStringLiteral("-kein GIS System-"));
    EXPECT_EQ(o->ComboGIS()->currentIndex(), 2);
    // Row Nr 1 belongs to system 2, the one selected. It serves again below, to show that saving
    // system 1 leaves it alone.
    const QStringList zeile1 = zeile_gis(1);
    ASSERT_FALSE(zeile1.isEmpty());
    EXPECT_EQ(o->Text1(9)->text(), zeile1[0]);
    EXPECT_EQ(o->Text1(8)->text(), QStringLiteral("319"));
    EXPECT_TRUE(o->Option1(1)->isChecked());
    EXPECT_EQ(o->Text1(7)->echoMode(), QLineEdit::Password);

    // The first system stands for Gauß-Krüger.
    o->ComboGIS()->setFocus();
    // One step up leads from entry 2 to entry 1. GIS_System and the boxes follow at once, before
    // anything is saved.
    QTest::keyClick(o->ComboGIS(), Qt::Key_Up);
    EXPECT_EQ(GIS_System, 1);
    EXPECT_EQ(o->Text1(8)->text(), QStringLiteral("1000"));
    EXPECT_TRUE(o->Option1(0)->isChecked());

    // The apostrophe must arrive in the table unchanged. Put unescaped into an SQL text it would
    // end the literal and the update would fail.
    tippen(o->Text1(9), QStringLiteral("https://karten.example/it's"));
    tippen(o->Text1(6), QStringLiteral(" nutzer "));
    tippen(o->Text1(7), QStringLiteral("0cc175b9c0f1b6a831c399e269772661"));
    tippen(o->Text1(8), QStringLiteral("2500"));
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);

    EXPECT_EQ(zeile_gis(0), (QStringList{QStringLiteral("https://karten.example/it's"), QStringLiteral("nutzer"),
                                         QStringLiteral("0cc175b9c0f1b6a831c399e269772661"), QStringLiteral("2500")}));
    EXPECT_EQ(zeile_gis(1), zeile1);
    // The settings file keeps the position in the combo box, 1, and not the row's Nr, which is 0.
    EXPECT_EQ(ini().value(12), QStringLiteral("1"));
    EXPECT_EQ(ini().value(18), QStringLiteral("1"));

    // A zoom that starts with a letter is stored as 0.
    tippen(o->Text1(8), QStringLiteral("abc"));
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);
    EXPECT_EQ(zeile_gis(0).value(3), QStringLiteral("0"));

    // "aktualisieren" writes the default rows anew and shows the chosen one again.
    QTest::mouseClick(o->Command4(), Qt::LeftButton);
    // The user name typed before is gone and the zoom is back at 1000, so the default rows replace
    // the changed ones. The entry count stays 5, so they are not added a second time.
    EXPECT_EQ(zeile_gis(0).value(1), QString());
    EXPECT_EQ(zeile_gis(0).value(3), QStringLiteral("1000"));
    EXPECT_EQ(o->Text1(8)->text(), QStringLiteral("1000"));
    EXPECT_EQ(o->ComboGIS()->count(), 5);
}

// The map systems are shared by every user: a read-only clerk's window changes none of them,
// and says so, while the clerk's own settings are still saved.
TEST_F(Optionenfenster, NurLesenderSachbearbeiterAendertKeinKartensystem)
{
    datenbank_mit_gis();
    // No default row seen here has zoom 7, so any rewriting of the default rows would show.
    ASSERT_TRUE(QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("UPDATE ZELGIS SET Zoom = 7")));
    const QStringList zeile0 = zeile_gis(0);
    Nur_Lesen = 1;
    GIS_System = 1;
    auto o = oeffnen();
    ASSERT_EQ(o->Text1(8)->text(), QStringLiteral("7"));

    // Nothing changed in the map boxes: saving says nothing.
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);
    EXPECT_TRUE(meldungen.empty());

    tippen(o->Text1(9), QStringLiteral("https://anders.example"));
    tippen(o->Text1(8), QStringLiteral("2500"));
    // Changed in the same click as the map boxes, to prove that refusing the shared part does not
    // stop the clerk's own settings.
    tippen(o->Text1(5), QStringLiteral("https://start.example"));
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);
    EXPECT_EQ(zeile_gis(0), zeile0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(ini().value(11), QStringLiteral("https://start.example"));

    // "aktualisieren" would write the default rows anew: refused too.
    meldungen.clear();
    // The refusal must appear as a message without adding a line to the protocol.
    const qsizetype zeilen_vorher = protokoll().size();
    QTest::mouseClick(o->Command4(), Qt::LeftButton);
    EXPECT_EQ(zeile_gis(0), zeile0);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Sie haben nur lesenden Zugriff !"));
    EXPECT_EQ(protokoll().size(), zeilen_vorher);
}

TEST_F(Optionenfenster, KeinOderUnbekanntesKartensystemAendertKeineZeile)
{
    datenbank_mit_gis();
    GIS_System = 3;
    auto o = oeffnen();
    // System 3 is row Nr 2.
    const QStringList vorher = zeile_gis(2);

    // Choosing "no system" empties the address and shows zoom 0. Saving these boxes must not write
    // them into the row shown before.
    o->ComboGIS()->setCurrentIndex(0);
    EXPECT_EQ(o->Text1(9)->text(), QString());
    EXPECT_EQ(o->Text1(8)->text(), QStringLiteral("0"));
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);
    EXPECT_EQ(GIS_System, 0);
    EXPECT_EQ(Bezugssystem, 0);
    EXPECT_EQ(zeile_gis(2), vorher);

    // Selects a real system first and then types over its name. The boxes still hold that system's
    // values, so a save that went by the earlier selection would change row Nr 2.
    o->ComboGIS()->setCurrentIndex(3);
    o->ComboGIS()->lineEdit()->selectAll();
    QTest::keyClicks(o->ComboGIS()->lineEdit(), QStringLiteral("Eigenes System"));
    tippen(o->Text1(6), QStringLiteral("niemand"));
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);
    // A name that is not in the list gives -1, which differs from 0 for "no system". Both mean
    // that no row is written, so "niemand" is not stored.
    EXPECT_EQ(GIS_System, -1);
    EXPECT_EQ(ini().value(12), QStringLiteral("-1"));
    EXPECT_EQ(zeile_gis(2), vorher);
}

TEST_F(Optionenfenster, OhneVerbindungNurKeinSystemUndOkSchreibtDieEinstellungen)
{
    auto o = oeffnen();
    // The fixture has opened no database, so there are no rows to list. Saving still writes the
    // settings file and reports nothing.
    ASSERT_EQ(o->ComboGIS()->count(), 1);
    EXPECT_EQ(o->ComboGIS()->itemText(0), QStringLiteral("-kein GIS System-"));
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);
    EXPECT_TRUE(QFile::exists(INI_Pfad()));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Optionenfenster, ServerOptionenErstNachDemKennwortUndNurDieDesBenutzers)
{
    datenbank_mit_gis();
    // Another user's row must stay as it is.
    QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("INSERT INTO ServerOptionen (Nr, Bezeichnung, Wert) VALUES (1, 'anderer', '0')"));
    auto o = oeffnen();

    // Ok without unlocking stores neither option, whatever the boxes show.
    o->Check(3)->setChecked(true);
    // setChecked() also works on a disabled box, unlike a click. The box therefore shows a tick
    // while the option is locked, and saving has to go by the lock.
    QTest::mouseClick(o->Command1(1), Qt::LeftButton);
    EXPECT_EQ(server_optionen().size(), 2);   // the default row 0 and the other user's row
    EXPECT_EQ(Nur_Lesen, 0);

    // A wrong password leaves the boxes locked.
    auto gekommen = kennwort_eingeben(QStringLiteral("falsch"));
    // The point lies near the top of the frame, on its heading. The password window is modal, so
    // its answer is arranged first.
    QTest::mouseClick(o->Frame(6), Qt::LeftButton, {}, QPoint(20, 5));
    ASSERT_TRUE(*gekommen);
    EXPECT_FALSE(o->Check(3)->isEnabled());
    EXPECT_FALSE(ZELPWRT::Kennwort_frei);

    gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    QTest::mouseClick(o->Frame(6), Qt::LeftButton, {}, QPoint(20, 5));
    ASSERT_TRUE(*gekommen);
    ASSERT_TRUE(o->Check(2)->isEnabled());
    ASSERT_TRUE(o->Check(3)->isEnabled());
    // The box still carries the tick set by code above. It is cleared first so that the click
    // ticks it.
    o->Check(3)->setChecked(false);
    ankreuzen(o->Check(3));
    ankreuzen(o->Check(2));
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);

    EXPECT_EQ(Nur_Lesen, 1);
    EXPECT_EQ(lfdNr_je_Stadt, 1);
    const QString ich = ServerOptionen::Benutzer_lesen();
    // The running number per town belongs to everyone and is kept in the row with Nr 0. Read-only
    // access is a row with Nr 1 under the user's own name, so the other user's 0 stays.
    EXPECT_EQ(server_optionen(), (QList<QStringList>{{QStringLiteral("0"), QStringLiteral("lfdNr. je Stadt erhöhen"), QStringLiteral("1")},
                                                     {QStringLiteral("1"), QStringLiteral("anderer"), QStringLiteral("0")},
                                                     {QStringLiteral("1"), ich, QStringLiteral("1")}}));
    // Closing the window locks the options again.
    EXPECT_FALSE(ZELPWRT::Kennwort_frei);

    // With the row there, only that row changes.
    auto o2 = oeffnen();
    // The stored value is shown even while the box is locked.
    EXPECT_TRUE(o2->Check(3)->isChecked());
    EXPECT_FALSE(o2->Check(3)->isEnabled());
    gekommen = kennwort_eingeben(QStringLiteral("geheim"));
    QTest::mouseClick(o2->Frame(6), Qt::LeftButton, {}, QPoint(20, 5));
    ASSERT_TRUE(*gekommen);
    // The box is ticked from the stored 1, so this click clears it and the user's row changes to
    // 0. The count of three rows shows an update and not a second row.
    ankreuzen(o2->Check(3));
    QTest::mouseClick(o2->Command1(1), Qt::LeftButton);
    EXPECT_EQ(server_optionen().value(2), (QStringList{QStringLiteral("1"), ich, QStringLiteral("0")}));
    EXPECT_EQ(server_optionen().size(), 3);

    // A second click while unlocked asks for a new password; cancelling locks again.
    bool setzmodus = false;
    // An empty password makes the helper cancel the window. The second argument reports whether
    // the window was in set mode.
    gekommen = kennwort_eingeben(QString(), &setzmodus);
    QTest::mouseClick(o2->Frame(6), Qt::LeftButton, {}, QPoint(20, 5));
    ASSERT_TRUE(*gekommen);
    EXPECT_TRUE(setzmodus);
    EXPECT_FALSE(o2->Check(2)->isEnabled());
}

TEST_F(Optionenfenster, InfoZeileNenntDasFeldUnterDerMaus)
{
    auto o = oeffnen();
    // Sent straight to each field, so the test does not depend on where the real pointer is.
    QEvent betreten(QEvent::Enter);
    const std::vector<std::pair<QWidget*, QString>> faelle = {
        {o->Command1(0), QStringLiteral("Optionen speichern und Maske verlassen")},
        {o->Command3(7), QStringLiteral("Reiter Farbe Vorgänge")},
        {o->Text1(1), QStringLiteral("Stadt Kennzeichen (z.B. 000###)")},
        {o->Text1(7), QStringLiteral("GIS Passwort (MD5 kodiert eingeben!)")},
        {o->Option1(0), QStringLiteral("Bezugssystem: Gauß-Krüger")},
        {o->Check(4), QStringLiteral("Suche ohne stillgelegte Anlagen")},
        {o->Check(5), QStringLiteral("WVL-Benachrichtigungs-Datum immer aktualisieren")},
    };
    for (const auto& [w, text] : faelle) {
        QApplication::sendEvent(w, &betreten);
        EXPECT_EQ(o->Info()->text(), text);
    }
    // For the frame the hint comes with mouse movement, here a move inside it with no button
    // pressed.
    QMouseEvent bewegung(QEvent::MouseMove, QPointF(5, 30), QPointF(5, 30), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(o->Frame(6), &bewegung);
    EXPECT_EQ(o->Info()->text(), QStringLiteral("mit Doppelklick auf Überschrift 'Server Optionen' Menü entsperren"));
}

TEST_F(Optionenfenster, VorgabeSachbearbeiterErgaenztUndAusDerListe)
{
    erststart();
    SB::Satz_SB s;
    s.Name = QStringLiteral("Müller");
    s.Amt = QStringLiteral("Bauamt");
    ASSERT_TRUE(SB::Satz_einfuegen(s));
    // Empties the record first, otherwise Schmidt would be stored with Müller's office.
    s = {};
    s.Name = QStringLiteral("Schmidt");
    ASSERT_TRUE(SB::Satz_einfuegen(s));
    // The stored default is completed when the window opens.
    SB_Vorgabe = QStringLiteral("mü");
    auto o = oeffnen();
    EXPECT_EQ(o->Text0(1)->text(), QStringLiteral("Müller"));
    // Typing completes with the rest selected; an unknown name stays as typed; "%" is no wildcard.
    tippen(o->Text0(1), QStringLiteral("sch"));
    // The three letters typed are completed without regard to case, and the added "midt" is
    // selected, so that typing on replaces it.
    EXPECT_EQ(o->Text0(1)->text(), QStringLiteral("Schmidt"));
    EXPECT_EQ(o->Text0(1)->selectedText(), QStringLiteral("midt"));
    // Used as a search pattern, "%t" would match "Schmidt", which ends in t.
    tippen(o->Text0(1), QStringLiteral("%t"));
    EXPECT_EQ(o->Text0(1)->text(), QStringLiteral("%t"));
    // F4 opens the clerk list; the pick goes into the field (no office here).
    {
        // Has to exist before F4 is pressed, because it acts in the list which that key opens. The
        // braces end its life before the next step.
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 2, QStringLiteral("Müller")); });
        QTest::keyClick(o->Text0(1), Qt::Key_F4);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(o->Text0(1)->text(), QStringLiteral("Müller"));
    QTest::mouseClick(o->Command1(0), Qt::LeftButton);
    // Compared trimmed, since the default clerk is a setting of fixed width.
    EXPECT_EQ(SB_Vorgabe.getrimmt(), QStringLiteral("Müller"));
}

namespace {

// What holds the database while the administrator clicks "&Ok": a table import that lets events
// run inside its transaction, or another program's write lock held past the wait.
struct Sperre {
    const char* was;
    const char* grund;   // part of the reason the message gives
    // Receives the click as a function, must call it while the database is held, and has to
    // release the database before it returns: the test clicks again right afterwards and expects
    // success.
    std::function<void(const std::function<void()>&)> waehrenddessen;
};

// Description of the table for kind L. The rows inserted below carry the same letter, and one
// description serves export and import.
const Datenbank::Tabellentext::Tabelle& lager() { return Anlagearten::Art_zu(QLatin1Char('L'))->beschreibung(); }

// Runs the click from inside a running import. A timer with interval 0 fires whenever the import
// lets events run, and it clicks the first time a job is active and its transaction is open.
void beim_import(const std::function<void()>& klick)
{
    // Tank rows enough for the import to pause between them, in its own file.
    QSqlQuery q(Datenbank::Verbindung());
    // The recursive query counts from 1 to 3000 and inserts one tank for each number, with the
    // number as MediumNr. A short table could be imported without a pause, and the click would
    // find no gap.
    ASSERT_TRUE(q.exec(QStringLiteral("WITH RECURSIVE z(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM z WHERE i < 3000) "
                                      "INSERT INTO %1 (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, Prüffrist) "
                                      "SELECT '00001234', 1, 'L', i, 'Tank', 'H', 0, 24 FROM z")
                           .arg(lager().name)))
        << q.lastError().text().toStdString();
    QDir().mkpath(QFileInfo(Datenbank::Tabellentext::Pfad(lager())).absolutePath());
    // The import reads a text file, so the table is written out first and then read back from its
    // own file.
    ASSERT_TRUE(Datenbank::Tabellentext::Exportieren(lager()));
    bool geklickt = false;
    QTimer wecker;
    wecker.setInterval(0);
    QObject::connect(&wecker, &QTimer::timeout, [&] {
        if (geklickt || !Module1::Lauf::aktiv() || !Datenbank::Transaktion::laeuft()) return;
        // Set before the click, not after: the click may run events itself, and the timer would
        // then click a second time.
        geklickt = true;
        klick();
    });
    wecker.start();
    Datenbank::Tabellentext::Importieren(lager());
    // Stopped before the function ends, because the timer's function refers to local variables.
    wecker.stop();
    EXPECT_TRUE(geklickt) << "the click came after the import";
}

} // namespace

// The administrator unlocks the server options, ticks read-only access, changes map system 2's
// address and the file-number prefix, and clicks "&Ok" while the database is held: the window
// says that nothing was stored and stays open with what was typed; the run's settings, the
// settings file and the tables stay as they were. The same click afterwards stores it all.
TEST_F(Optionenfenster, AbgelehnteEinstellungenWerdenGemeldetUndNichtHalbGespeichert)
{
    // Each entry pairs a way of holding the database with a piece of text that the message must
    // contain, so a refusal for another reason does not pass.
    const Sperre sperren[] = {
        {"Tabellenimport", "Während eine Verarbeitung läuft", beim_import},
        {"Schreibsperre", "database is locked", [](const std::function<void()>& klick) { gesperrt(klick); }},
    };
    for (const Sperre& sperre : sperren) {
        SCOPED_TRACE(sperre.was);
        datenbank_mit_gis();
        // The first round ends with a successful save, so the file must be gone before the second
        // round can show that a refused save writes none.
        QFile::remove(INI_Pfad());
        GIS_System = 2;
        AZ_Praefix = QStringLiteral("AZ-");
        Nur_Lesen = 0;
        // Taken before the window opens and compared after the refused save, together with the
        // server options.
        const QStringList zeile1 = zeile_gis(1);
        const QList<QStringList> optionen = server_optionen();
        auto o = oeffnen();
        ASSERT_TRUE(QTest::qWaitForWindowActive(o.get()));
        ASSERT_EQ(o->ComboGIS()->currentIndex(), 2);

        auto gekommen = kennwort_eingeben(QStringLiteral("geheim"));
        QTest::mouseClick(o->Frame(6), Qt::LeftButton, {}, QPoint(20, 5));
        ASSERT_TRUE(*gekommen);
        ASSERT_TRUE(o->Check(3)->isEnabled());
        // The desktop gives the keyboard back to the options window once the password window has closed.
        o->activateWindow();
        // The keys below go to whatever has the focus, so the window must be active before any are
        // sent.
        ASSERT_TRUE(QTest::qWaitForWindowActive(o.get()));
        ankreuzen(o->Check(3));
        ASSERT_TRUE(o->Check(3)->isChecked());
        for (const auto& [feld, text] : {std::pair{o->Text1(9), QStringLiteral("https://karten.example/neu")},
                                         std::pair{o->Text1(0), QStringLiteral("NEU-")}}) {
            QTest::mouseClick(feld, Qt::LeftButton);
            // Tastatur sends to the focused field, so typing without this check could end up
            // elsewhere. End and then Shift+Home select the old text, and the first letter
            // replaces it.
            ASSERT_EQ(QApplication::focusWidget(), feld);
            Tastatur::Taste(Qt::Key_End);
            Tastatur::Taste(Qt::Key_Home, Qt::ShiftModifier);
            Tastatur::Tippen(text);
            ASSERT_EQ(feld->text(), text);
        }
        meldungen.clear();
        sperre.waehrenddessen([&] { QTest::mouseClick(o->Command1(0), Qt::LeftButton); });

        QStringList abgelehnt;
        // Filtered by its beginning, because the list may also hold messages of the job that
        // occupies the database. Exactly one refusal is expected.
        for (const Meldung& m : meldungen)
            if (m.text.startsWith(QStringLiteral("Die Einstellungen wurden nicht gespeichert !"))) abgelehnt << m.text;
        ASSERT_EQ(abgelehnt.size(), 1) << meldungen.size();
        EXPECT_TRUE(abgelehnt[0].contains(QString::fromUtf8(sperre.grund))) << abgelehnt[0].toStdString();
        EXPECT_TRUE(o->isVisible());
        // From here on every place a save writes to is checked: run settings, map system row,
        // server options and settings file. A save that stopped halfway would show in one of them.
        EXPECT_EQ(Nur_Lesen, 0);
        EXPECT_EQ(AZ_Praefix.text().trimmed(), QStringLiteral("AZ-"));
        EXPECT_EQ(GIS_System, 2);
        EXPECT_EQ(zeile_gis(1), zeile1);
        EXPECT_EQ(server_optionen(), optionen);
        EXPECT_FALSE(QFile::exists(INI_Pfad()));
        // The entries survive the refusal, and the second click below relies on this, as nothing
        // is typed again.
        EXPECT_EQ(o->Text1(9)->text(), QStringLiteral("https://karten.example/neu"));
        EXPECT_TRUE(o->Check(3)->isChecked());

        // Once the database is free again, the same click stores everything and closes the window.
        meldungen.clear();
        QTest::mouseClick(o->Command1(0), Qt::LeftButton);
        EXPECT_TRUE(meldungen.empty());
        EXPECT_FALSE(o->isVisible());
        EXPECT_EQ(Nur_Lesen, 1);
        EXPECT_EQ(zeile_gis(1).value(0), QStringLiteral("https://karten.example/neu"));
        EXPECT_TRUE(server_optionen().contains(QStringList{QStringLiteral("1"), ServerOptionen::Benutzer_lesen(), QStringLiteral("1")}));
        EXPECT_EQ(ini().value(6).trimmed(), QStringLiteral("NEU-"));
        // Read-only access was just stored and is in force. It is lifted, and the database is
        // closed before its file is deleted, so that the next round starts from a new one.
        Nur_Lesen = 0;
        Datenbank::DB_trennen();
        QFile::remove(DB_Name);
    }
}
