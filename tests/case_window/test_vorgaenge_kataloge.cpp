// The case window's catalogue fields on a database the first start made: the first case of a
// new register, the catalogue lists and completions of the header, operator and site fields,
// and the web-map link.
#include "case_window/Vorgaenge_Test.h"
#include "catalogues/Einzelkataloge.h"
#include "catalogues/WZ.h"
#include "catalogues/ZELGIS.h"

namespace {

QStringList liste(Fenster4* f, std::initializer_list<int> spalten)
{
    QStringList l;
    for (int z = 1; z <= f->Grid1()->zeilen(); ++z) {
        QStringList zeile;
        for (int s : spalten) zeile << f->Grid1()->text(z, s);
        l << zeile.join(QLatin1Char('|'));
    }
    return l;
}

class VorgaengeKataloge : public VorgaengeTest {
protected:
    // Adds a row in the catalogue editor's list: "&Neu", the cells typed, then "&Ok", which
    // saves the row (the question answered yes) and takes it.
    static void neu_und_nehmen(Fenster4* f, const QStringList& zellen)
    {
        QTest::mouseClick(f->Command4(), Qt::LeftButton);
        const int zeile = f->Grid1()->zeilen();
        for (int i = 0; i < zellen.size(); ++i)
            if (!zellen[i].isEmpty()) Fenster4_Hilfen::zelle_tippen(f, zeile, i + 1, zellen[i]);
        QTest::mouseClick(f->Command1(), Qt::LeftButton);
    }
};

TEST_F(VorgaengeKataloge, ErsterVorgangAufNeuerDatenbank)
{
    // A new register holds no clerk and no town: the first clerk adds both through the lists.
    EXPECT_EQ(werte(QStringLiteral("SELECT COUNT(*) FROM SB")), QStringList({"0"}));
    oeffnen();
    ASSERT_TRUE(w->Bearbeiten());
    QTest::keyClick(w->Text0(0), Qt::Key_F7);
    {
        Im_Fenster lauf([](Fenster4* f) { neu_und_nehmen(f, {QStringLiteral("Neustadt"), QStringLiteral("1234")}); });
        QTest::mouseClick(w->F4_Fenster0(0), Qt::LeftButton);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text0(0)), QStringLiteral("Neustadt"));
    EXPECT_EQ(w->LabelAZ()->text(), QStringLiteral("1234"));
    {
        QStringList koepfe;
        Im_Fenster lauf([&](Fenster4* f) {
            for (int s = 0; s <= 8; ++s) koepfe << f->Grid1()->text(0, s);
            neu_und_nehmen(f, {QStringLiteral("Herr"), QStringLiteral("Meier"), QStringLiteral("Karl"), QStringLiteral("Umweltamt"),
                               QStringLiteral("204")});
        });
        QTest::mouseClick(w->F4_Fenster0(1), Qt::LeftButton);
        EXPECT_EQ(lauf.titel, QStringLiteral("Sachbearbeiter"));
        EXPECT_EQ(koepfe, QStringList({"Nr", "Anrede", "Name", "Vorname", "Amt", "Zimmer", "Telefon", "Telefax", "E-Mail"}));
    }
    EXPECT_EQ(werte(QStringLiteral("SELECT Nr, Anrede, Name, Vorname, Amt, Zimmer FROM SB")),
              QStringList({"1|Herr|Meier|Karl|Umweltamt|204"}));
    // The pick fills the clerk and brings the office.
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Meier"));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Umweltamt"));

    tippen(w->Text1(3), QStringLiteral("Erste GmbH"));
    tippen(w->Text2(0), QStringLiteral("Altdorf"));
    meldungen.clear();
    QTest::keyClick(w->Text1(3), Qt::Key_F8);
    EXPECT_EQ(gezeigt(), QStringList({"Der Betreiber Erste GmbH wurde unter dem Aktenzeichen 1234/1 neu angelegt !"}));
    EXPECT_EQ(werte(QStringLiteral("SELECT AZ, NR, Name, SBNr, SB, Amt FROM Betriebsdaten")),
              QStringList({"00001234|1|Erste GmbH|1|Meier|Umweltamt"}));

    // Reopened, searched by F5 and loaded: the case as it was saved.
    w.reset();
    oeffnen();
    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 3, QStringLiteral("Erste GmbH")); });
        QTest::keyClick(w->Text0(0), Qt::Key_F5);
    }
    EXPECT_EQ(w->LabelNr()->text(), QStringLiteral("1"));
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Meier"));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Umweltamt"));
    EXPECT_EQ(text(w->Text1(3)), QStringLiteral("Erste GmbH"));
    EXPECT_EQ(text(w->Text2(0)), QStringLiteral("Altdorf"));
}

TEST_F(VorgaengeKataloge, SachbearbeiterErgaenzenUndVorgabe)
{
    sachbearbeiter(1, QStringLiteral("Müller"), QStringLiteral("Bauamt"));
    sachbearbeiter(2, QStringLiteral("O´Brien"), QStringLiteral("Umweltamt"));
    // The default clerk brings his office when the window opens.
    Module1::SB_Vorgabe = QStringLiteral("Müller");
    oeffnen();
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Bauamt"));

    // Typing completes name and office, the completed part selected; umlauts blind to case,
    // an apostrophe typed as the catalogue stores it.
    Module1::Auto_Texteingabe = 1;
    tippen(w->Text0(1), QStringLiteral("mü"));
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Müller"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(w->Text0(1))->selectedText(), QStringLiteral("ller"));
    tippen(w->Text0(1), QStringLiteral("o'b"));
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("O´Brien"));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Umweltamt"));

    // With type-ahead off, leaving the field still completes; an unknown name empties the office.
    Module1::Auto_Texteingabe = 0;
    tippen(w->Text0(1), QStringLiteral("Schulz"));
    w->Text1(3)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Schulz"));
    EXPECT_EQ(text(w->Text0(2)), QString());
    tippen(w->Text0(1), QStringLiteral("müll"));
    w->Text1(3)->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Müller"));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Bauamt"));

    // A cancelled clerk list leaves both fields.
    {
        Im_Fenster lauf([](Fenster4*) {});
        QTest::keyClick(w->Text0(1), Qt::Key_F4);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text0(1)), QStringLiteral("Müller"));
    EXPECT_EQ(text(w->Text0(2)), QStringLiteral("Bauamt"));
}

TEST_F(VorgaengeKataloge, BetreiberUndStandortFelderAusDenKatalogen)
{
    Satz_Anrede_Titel a;
    a.Text = QStringLiteral("Frau");
    ASSERT_TRUE(Anrede::Satz_einfuegen(a));
    a = {};
    a.Text = QStringLiteral("Dr. med.");
    ASSERT_TRUE(Titel::Satz_einfuegen(a));
    Katalog::Satz_Katalog k;
    k.Text = QStringLiteral("Nordquelle");
    ASSERT_TRUE(WSG::Satz_einfuegen(k));
    k = {};
    k.Text = QStringLiteral("Kreis Süd");
    ASSERT_TRUE(Zustaendig::Satz_einfuegen(k));
    WZ::Satz_Wirtschaftszweig z;
    z.WZ = QStringLiteral("Öl- und Gashandel");
    ASSERT_TRUE(WZ::Satz_einfuegen(z));
    Module1::Auto_Texteingabe = 1;
    oeffnen();

    // Type-ahead in each catalogue field.
    struct Fall {
        int seite, feld;
        const char* getippt;
        const char* ergaenzt;
    };
    const Fall faelle[] = {{1, 0, "öl", "Öl- und Gashandel"}, {1, 1, "fr", "Frau"},        {1, 2, "dr", "Dr. med."},
                           {2, 8, "NORD", "Nordquelle"},      {2, 9, "wasserschutzgebiet zone ii", "Wasserschutzgebiet Zone II"},
                           {2, 10, "kreis s", "Kreis Süd"},   {2, 8, "xy", "xy"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        w->SSTab1()->Tab_setzen(f.seite - 1);
        tippen(w->feld(f.seite, f.feld), QString::fromUtf8(f.getippt));
        EXPECT_EQ(text(w->feld(f.seite, f.feld)), QString::fromUtf8(f.ergaenzt));
    }

    // The site page's lists: a pick goes in, a list closed without a pick leaves the field.
    w->SSTab1()->Tab_setzen(1);
    tippen(w->Text2(8), QStringLiteral("Eigenes Gebiet"));
    {
        Im_Fenster lauf([](Fenster4*) {});
        QTest::mouseClick(w->F4_Fenster2(3), Qt::LeftButton);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text2(8)), QStringLiteral("Eigenes Gebiet"));
    {
        QStringList zeilen;
        Im_Fenster lauf([&](Fenster4* f) {
            zeilen = liste(f, {0, 1});
            zeile_nehmen(f, 1, QStringLiteral("Heilquellenschutzgebiet"));
        });
        QTest::keyClick(w->Text2(9), Qt::Key_F4);
        // By number, and no "alle" row outside the statistics window.
        ASSERT_EQ(zeilen.size(), 9);
        EXPECT_EQ(zeilen.first(), QStringLiteral(" 1|Wasserschutzgebiet Zone I"));
    }
    EXPECT_EQ(text(w->Text2(9)), QStringLiteral("Heilquellenschutzgebiet"));
    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Kreis Süd")); });
        QTest::mouseClick(w->F4_Fenster2(5), Qt::LeftButton);
    }
    EXPECT_EQ(text(w->Text2(10)), QStringLiteral("Kreis Süd"));

    // The operator page's lists: sector by this window, salutation and title by the list.
    w->SSTab1()->Tab_setzen(0);
    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Öl- und Gashandel")); });
        tippen(w->Text1(0), QString());
        QTest::mouseClick(w->F4_Fenster1(0), Qt::LeftButton);
    }
    EXPECT_EQ(text(w->Text1(0)), QStringLiteral("Öl- und Gashandel"));
    {
        Im_Fenster lauf([](Fenster4* f) { zeile_nehmen(f, 1, QStringLiteral("Dr. med.")); });
        tippen(w->Text1(2), QString());
        QTest::keyClick(w->Text1(2), Qt::Key_F4);
    }
    EXPECT_EQ(text(w->Text1(2)), QStringLiteral("Dr. med."));
    {
        Im_Fenster lauf([](Fenster4*) {});
        QTest::mouseClick(w->F4_Fenster1(1), Qt::LeftButton);
        EXPECT_TRUE(lauf.gezeigt);
    }
    EXPECT_EQ(text(w->Text1(1)), QStringLiteral("Frau"));
}

TEST_F(VorgaengeKataloge, KartenverweisMitDenVierArten)
{
    // One map system set up in place of the built-in ones; the list stands on it as the
    // settings say.
    sql(QStringLiteral("DELETE FROM ZELGIS"));
    ZELGIS::Satz_ZELGIS satz;
    satz.Nr = 1;
    satz.Bezeichnung = QStringLiteral("Kreiskarte");
    ASSERT_TRUE(ZELGIS::Satz_einfuegen(satz));
    Module1::GIS_System = 1;
    oeffnen();
    EXPECT_EQ(w->ComboGIS()->currentText(), QStringLiteral("Kreiskarte"));
    EXPECT_EQ(w->Label2(10)->text(), QStringLiteral("Bezugssystem: Gauß-Krüger"));
    w->SSTab1()->Tab_setzen(1);
    start_gelingt = true;
    Module1::Pfad_Browser = QStringLiteral("/usr/bin/browser");
    tippen(w->Text2(3), QStringLiteral("1000"));
    tippen(w->Text2(4), QStringLiteral("2000"));
    w->Text2(0)->setFocus();
    QApplication::processEvents();

    struct Fall {
        int32_t nr;
        const char* url;
        const char* benutzer;
        const char* pwd;
        int32_t zoom, breite, hoehe;
        const char* erwartet;
    };
    const QString plugins = QStringLiteral(
        "&plugins=%3Cpluginlist%3E%0D%0A++%3Cplugin+name%3D%22VindelOnlineV{V}%22%3E%0D%0A++++%3Cparam+key%3D%22geoset.start.x%22+value%3D%22"
        "1000%22%2F%3E%0D%0A++++%3Cparam+key%3D%22geoset.start.y%22+value%3D%222000%22%2F%3E%0D%0A++++%3Cparam+key%3D%22geoset.start.z"
        "%22+value%3D%22{Z}%22%2F%3E%0D%0A++%3C%2Fplugin%3E%0D%0A%3C%2Fpluginlist%3E");
    const Fall faelle[] = {
        {0, "http://karte/?a=1", "", "", 0, 0, 0, "http://karte/?a=1&x=1000&y=2000&z=1000"},
        {1, "http://k3", "anna", "geheim", 500, 0, 0, "http://k3?action=magicPlugins&user=anna&pass=geheim"},
        {2, "http://k4", "", "", 0, 0, 0, "http://k4?action=magicPlugins&user=&pass="},
        {3, "http://wms?x=1", "", "", 0, 500, 300, "http://wms?x=1&BBOX=750:1850:1250:2150"},
        {3, "http://wms?x=1", "bob", "pw", 0, 501, 300, "http://wms?x=1&BBOX=749,5:1850:1250,5:2150&user=bob&pwd=pw"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.nr);
        w->GIS_Satz = {};
        w->GIS_Satz.Nr = f.nr;
        w->GIS_Satz.URL = QString::fromUtf8(f.url);
        w->GIS_Satz.Benutzer = QString::fromUtf8(f.benutzer);
        w->GIS_Satz.PWD = QString::fromUtf8(f.pwd);
        w->GIS_Satz.Zoom = f.zoom;
        w->GIS_Satz.BBoxB = f.breite;
        w->GIS_Satz.BBoxH = f.hoehe;
        gestartet.clear();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        meldungen.clear();
        ASSERT_TRUE(w->GISMAP()->isEnabled());
        QTest::mouseClick(w->GISMAP(), Qt::LeftButton);
        EXPECT_EQ(gezeigt(), QStringList());
        QString erwartet = QString::fromUtf8(f.erwartet);
        if (f.nr == 1 || f.nr == 2) {
            QString p = plugins;
            erwartet += p.replace(QLatin1String("{V}"), f.nr == 1 ? QLatin1String("3") : QLatin1String("4"))
                            .replace(QLatin1String("{Z}"), f.nr == 1 ? QLatin1String("500") : QLatin1String("1000"));
        }
        // The browser itself, with the address as its one argument.
        EXPECT_EQ(gestartet, QStringList({QStringLiteral("/usr/bin/browser")}));
        EXPECT_EQ(start_argumente, QStringList({erwartet}));
    }
    QLocale::setDefault(QLocale::c());
    // The password reaches no protocol line.
    for (const QString& z : protokoll()) EXPECT_FALSE(z.contains(QLatin1String("geheim"))) << z.toStdString();

    // Without coordinates nothing starts.
    gestartet.clear();
    tippen(w->Text2(3), QStringLiteral("0"));
    meldungen.clear();
    QTest::mouseClick(w->GISMAP(), Qt::LeftButton);
    EXPECT_EQ(gezeigt(), QStringList({"Bitte einen Rechtswert eingeben !"}));
    EXPECT_TRUE(gestartet.isEmpty());
}

} // namespace
