/*
 * Checks where the program keeps its files and how colour themes get from disk to the widgets.
 * Pfade_festlegen derives the global paths, and Verzeichnisse_anlegen then creates the folders,
 * logs them and brings the installed themes along. Thema_laden reads the file named by Thema_Name
 * from Pfad_Themen into the Farbe_ globals, and Thema_anwenden carries those globals into a
 * window's palettes. Since each step works on globals left by the one before, the tests set names
 * and paths first and call the steps in that order.
 */
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "platform/Plattform.h"
#include "support/Umgebung.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

using namespace Module1;

class Verzeichnisse : public Umgebung {
protected:
    // Pfad_Themen ends with this separator and the other folder paths do not, so file names are
    // appended to it directly.
    static QString s() { return QDir::separator(); }
};

TEST_F(Verzeichnisse, PfadeImDatenordner)
{
    EXPECT_EQ(Pfad_Daten, QDir::toNativeSeparators(ordner() + QStringLiteral("/data/Veltrana")));
    EXPECT_EQ(Pfad_Protokoll, Pfad_Daten + s() + QStringLiteral("ZEL-Protokoll.txt"));
    EXPECT_EQ(Pfad_Export, Pfad_Daten + s() + QStringLiteral("Auswertungen") + s() + QStringLiteral("Export"));
    // Form letters and themes are the user's own, even before their folders exist.
    EXPECT_EQ(Pfad_Themen, Pfad_Daten + s() + QStringLiteral("Themen") + s());
    EXPECT_EQ(Pfad_Serienbriefe, Pfad_Daten + s() + QStringLiteral("Serienbriefe"));
}

TEST_F(Verzeichnisse, FehlendeDatenablageWirdAngelegtDerProgrammordnerBleibtUnberuehrt)
{
    // A new user: no data location yet; the program's folder holds the installed themes.
    const QString programm = QDir::toNativeSeparators(ordner() + QStringLiteral("/programm"));
    QDir().mkpath(programm + s() + QStringLiteral("Themen"));
    ASSERT_TRUE(Ansi::zeilen_schreiben(programm + s() + QStringLiteral("Themen") + s() + QStringLiteral("Blau.sth"),
                                       {QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("8")}));
    Pfad_Programm = programm;
    // The paths are worked out from the environment when Pfade_festlegen runs, so the variable has
    // to be set before that call, and the folders can only follow once the paths stand.
    qputenv("XDG_DATA_HOME", QFile::encodeName(ordner() + QStringLiteral("/neu/.local/share")));
    Pfade_festlegen();
    Verzeichnisse_anlegen();

    const QString daten = QDir::toNativeSeparators(ordner() + QStringLiteral("/neu/.local/share/Veltrana"));
    EXPECT_EQ(Pfad_Daten, daten);
    for (const QString& p : {Pfad_Daten, Pfad_Export, Pfad_Serienbriefe, Pfad_Themen}) {
        EXPECT_TRUE(p.startsWith(daten)) << p.toStdString();
        EXPECT_TRUE(QFileInfo(p).isDir()) << p.toStdString();
    }
    // The installed themes come along; nothing is made beside the program.
    EXPECT_TRUE(QFileInfo::exists(Pfad_Themen + QStringLiteral("Blau.sth")));
    // Listing all entries, not just looking for known names, also catches a stray folder or log
    // file beside the program.
    EXPECT_EQ(QDir(programm).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{QStringLiteral("Themen")});
    EXPECT_EQ(QDir(programm + s() + QStringLiteral("Themen")).entryList(QDir::Files), QStringList{QStringLiteral("Blau.sth")});
}

TEST_F(Verzeichnisse, ErsterStartLegtOrdnerAnUndProtokolliertJeden)
{
    // The log itself lies in Pfad_Daten, so removing that folder also empties the log. It also
    // means the data folder must exist before the line reporting it can be written, which is why
    // it comes first in the expected list.
    QDir(Pfad_Daten).removeRecursively();
    Verzeichnisse_anlegen();

    const QString a = Pfad_Auswertungen;
    QStringList erwartet;
    // The log must show this very order, parents before their subfolders. The log names the theme
    // folder without its closing separator, hence chopped(1).
    for (const QString& p : {Pfad_Daten, a, a + s() + QStringLiteral("Excel"), a + s() + QStringLiteral("Access"),
                             a + s() + QStringLiteral("Export"), Pfad_Serienbriefe, Pfad_Themen.chopped(1)}) {
        erwartet << QStringLiteral("Verzeichnis ") + p + QStringLiteral(" angelegt");
        EXPECT_TRUE(QFileInfo(p).isDir()) << p.toStdString();
    }
    EXPECT_EQ(protokoll(), erwartet);
    EXPECT_EQ(Hilfe_Datei, Pfad_Programm + s() + QStringLiteral("ZEL.CHM"));

    // A second start finds everything and writes nothing.
    Verzeichnisse_anlegen();
    EXPECT_EQ(protokoll().size(), erwartet.size());
}

TEST_F(Verzeichnisse, VorhandenerBerichtsordnerBekommtKeineUnterordner)
{
    // Excel, Access and Export are created only together with their parent. If the report folder
    // is already there, it is left as it is and nothing about it is logged.
    QDir().mkpath(Pfad_Auswertungen);
    Verzeichnisse_anlegen();
    EXPECT_FALSE(QFileInfo(Pfad_Auswertungen + s() + QStringLiteral("Export")).exists());
    for (const QString& z : protokoll()) EXPECT_FALSE(z.contains(QStringLiteral("Auswertungen"))) << z.toStdString();
}

TEST_F(Verzeichnisse, EigenerThemenordnerGehtVor)
{
    // Both theme folders exist, but "Nur.sth" lies only in the program's. Verzeichnisse_anlegen is
    // not called, so the file is not carried over and Thema_laden has to fall back to the
    // defaults.
    QDir().mkpath(Pfad_Daten + s() + QStringLiteral("Themen"));
    QDir().mkpath(Pfad_Programm + s() + QStringLiteral("Themen"));
    ASSERT_TRUE(Ansi::zeilen_schreiben(Pfad_Programm + s() + QStringLiteral("Themen") + s() + QStringLiteral("Nur.sth"),
                                       {QStringLiteral("255"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("8")}));
    Pfade_festlegen();
    EXPECT_EQ(Pfad_Themen, Pfad_Daten + s() + QStringLiteral("Themen") + s());
    Thema_Name = QStringLiteral("Nur");
    Thema_laden();
    EXPECT_EQ(Farbe_Maske, Plattform::Farbe_Schaltflaeche);   // the program folder's theme is not used
    // The file's fourth line is 8, so a remaining -1 shows that it was not read.
    EXPECT_EQ(Farbe_Reiter, -1);
}

// Gives each theme test an existing theme folder and records, in bilder, the paths handed to the
// main window's picture setter, so no main window is needed.
class Themen : public Umgebung {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the next line already relies on Pfad_Themen.
        Umgebung::SetUp();
        QDir().mkpath(Pfad_Themen);
        Hauptfenster_Bild_setzen = [this](const QString& p) { bilder.append(p); };
    }
    // The name includes its extension. A failed ASSERT in here leaves only this helper, not the
    // test that called it.
    void bild(const QString& name)
    {
        QImage img(4, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        ASSERT_TRUE(img.save(Pfad_Themen + name, "BMP"));
    }
    QStringList bilder;
};

TEST_F(Themen, LadenSetztFarbenUndBild)
{
    // The four lines are Farbe_Maske, Farbe_Combo, Farbe_Font and Farbe_Reiter, in decimal.
    // Colours are signed 32-bit values: -2147483643 has the same bits as 0x80000005.
    ASSERT_TRUE(Ansi::zeilen_schreiben(Pfad_Themen + QStringLiteral("Blau.sth"),
                                       {QStringLiteral("16711680"), QStringLiteral("-2147483643"), QStringLiteral("255"), QStringLiteral("16")}));
    bild(QStringLiteral("Blau.bmp"));
    Thema_Name = QStringLiteral("Blau");
    Thema_laden();
    EXPECT_EQ(Farbe_Maske, 0xFF0000);
    EXPECT_EQ(Farbe_Combo, static_cast<int32_t>(0x80000005u));
    EXPECT_EQ(Farbe_Font, 255);
    EXPECT_EQ(Farbe_Reiter, 16);
    EXPECT_EQ(bilder, QStringList{Pfad_Themen + QStringLiteral("Blau.bmp")});
}

TEST_F(Themen, FehlendeDateienLassenVorgabenUndBild)
{
    // Without a theme file the three colours go back to their defaults, so 123 disappears, while
    // Farbe_Reiter keeps its 8. The picture setter is not called at all.
    Farbe_Reiter = 8;
    Farbe_Maske = 123;
    Thema_Name = QStringLiteral("Standard");
    Thema_laden();
    EXPECT_EQ(Farbe_Maske, Plattform::Farbe_Schaltflaeche);
    EXPECT_EQ(Farbe_Combo, 0xFFFFFF);
    EXPECT_EQ(Farbe_Font, 0);
    EXPECT_EQ(Farbe_Reiter, 8);
    EXPECT_TRUE(bilder.isEmpty());

    // A name of blanks counts as no name and is replaced in Thema_Name itself.
    Thema_Name = QStringLiteral("   ");
    Thema_laden();
    EXPECT_EQ(Thema_Name, QStringLiteral("Standard"));
}

TEST_F(Themen, StandardNimmtDasEingebauteBildAndereSchreibweiseNicht)
{
    // Here the colour file exists but no bitmap does. The setter is then called once without a
    // picture file, unlike the case of a missing colour file, where it is not called.
    const QStringList werte = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0")};
    ASSERT_TRUE(Ansi::zeilen_schreiben(Pfad_Themen + QStringLiteral("Standard.sth"), werte));
    Thema_Name = QStringLiteral("Standard");
    Thema_laden();
    EXPECT_EQ(bilder, QStringList{QString()});

    // On a file system that tells case apart, "standard" is a theme of its own.
    ASSERT_TRUE(Ansi::zeilen_schreiben(Pfad_Themen + QStringLiteral("standard.sth"), werte));
    bild(QStringLiteral("standard.bmp"));
    Thema_Name = QStringLiteral("standard");
    Thema_laden();
    EXPECT_EQ(bilder.last(), Pfad_Themen + QStringLiteral("standard.bmp"));
}

TEST_F(Themen, SpeichernSchreibtVierZeilen)
{
    Thema_Name = QStringLiteral("Gruen");
    Farbe_Maske = 65280;
    Farbe_Combo = 16777215;
    Farbe_Font = 0;
    Farbe_Reiter = 8;
    Thema_speichern();
    // Same order as for loading, with CR LF after every line including the last. Loading it again
    // turns the -1 set below back into 8.
    EXPECT_EQ(datei_lesen(Pfad_Themen + QStringLiteral("Gruen.sth")), QStringLiteral("65280\r\n16777215\r\n0\r\n8\r\n"));
    Farbe_Reiter = -1;
    Thema_laden();
    EXPECT_EQ(Farbe_Reiter, 8);
}

// A window takes the theme's colours, and a change of theme reaches every control, also back to
// the standard theme; where the standard theme's colours are the style's own, window and buttons
// keep the palette they inherit (drawn buttons then come from the style's cache in every window).
TEST_F(Themen, AnwendenFaerbtJedesSteuerelementUndDerStandardLaesstDieGeerbtenFarben)
{
    QWidget fenster;
    auto* knopf = new QPushButton(QStringLiteral("Ok"), &fenster);
    auto* feld = new QLineEdit(&fenster);
    auto* text = new QLabel(QStringLiteral("Name"), &fenster);
    // Reads the palettes anew at each call. The three roles correspond to Farbe_Maske, Farbe_Combo
    // and Farbe_Font, in that order.
    const auto farben = [&] {
        return std::tuple{knopf->palette().color(QPalette::Button), feld->palette().color(QPalette::Base),
                          text->palette().color(QPalette::WindowText)};
    };
    const auto vorgabe = farben();
    Thema_Name = QStringLiteral("Standard");
    Thema_laden();
    Thema_anwenden(&fenster);
    EXPECT_EQ(farben(), vorgabe);
    // Qt sets WA_SetPalette once a widget is given a palette of its own, so an unset flag proves
    // that it still inherits.
    EXPECT_FALSE(knopf->testAttribute(Qt::WA_SetPalette));
    EXPECT_FALSE(fenster.testAttribute(Qt::WA_SetPalette));

    // Red sits in the lowest byte: 0x0000FF becomes QColor(255, 0, 0) and 0xFF0000 becomes
    // QColor(0, 0, 255).
    Farbe_Maske = 0x00FF00;   // &H00BBGGRR
    Farbe_Combo = 0x0000FF;
    Farbe_Font = 0xFF0000;
    Thema_anwenden(&fenster);
    EXPECT_EQ(farben(), std::tuple(QColor(0, 255, 0), QColor(255, 0, 0), QColor(0, 0, 255)));
    EXPECT_EQ(fenster.palette().color(QPalette::Window), QColor(0, 255, 0));

    Thema_laden();
    Thema_anwenden(&fenster);
    EXPECT_EQ(farben(), vorgabe);

    // A theme's picture fills the window; the buttons keep the theme's colour.
    bild(QStringLiteral("Standard.bmp"));
    // The bitmap was saved after the last Thema_laden, so applying the theme must look for the
    // picture itself.
    Thema_anwenden(&fenster);
    EXPECT_FALSE(fenster.palette().window().texture().isNull());
    // Child widgets inherit the window's palette, texture included, unless they set the role
    // themselves. The button therefore needs a plain Window colour of its own.
    EXPECT_EQ(knopf->palette().color(QPalette::Window), Plattform::Farbe(Farbe_Maske));
    EXPECT_TRUE(knopf->palette().window().texture().isNull());
}
