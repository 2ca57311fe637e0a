// The data sheets of a case and the print preview, on a database the program made at its first
// start: the rows each sheet writes, the pages it prints, the workbook it exports, and the
// preview opened from the case window and the inspection window as a clerk opens it.
#include "inspections/frmPruefung_Test.h"
#include "printing/Datei_Hilfen.h"
#include "printing/Mappe_Hilfen.h"
#include "printing/Pdf_Hilfen.h"

#include "catalogues/Schutz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "platform/Hilfefenster.h"
#include "platform/Plattform.h"
#include "platform/Tabelle.h"
#include "printing/Arbeitsmappe.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt_Druck.h"
#include "printing/Drucker.h"
#include "printing/frmDrucker.h"
#include "printing/frmPreview.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"
#include "separators_jgs/JGS.h"

#include <QDate>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <cerrno>
#include <functional>
#include <optional>
#include <cstring>

namespace {

using Datenblatt::Ausrichtung;

class Datenblaetter_Test : public frmPruefungTest {
protected:
    void SetUp() override
    {
        frmPruefungTest::SetUp();
        Drucker::Werte_zuruecksetzen();
        Drucker::Druckerliste_setzen([] { return std::vector<Drucker::Geraet>{{QStringLiteral("Buero"), QStringLiteral("winspool"), QStringLiteral("Ne01:")}}; });
        Drucker::Standardwert_setzen(QStringLiteral("Buero,winspool,Ne01:"));
        Module1::Pfad_Auswertungen = ordner() + QStringLiteral("/Auswertungen");
    }
    void TearDown() override
    {
        delete frmPreview::Instanz();
        frmDrucker::Entladen();
        Plattform::Druckereinrichtung_setzen({});
        Drucker::Werte_zuruecksetzen();
        Schluessel::Druckbild_Name.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frmPruefungTest::TearDown();
    }

    static void massnahme(int16_t nr, const char* text)
    {
        Schutz::Satz_Schutz_Stoffe s;
        s.Nr = nr;
        s.Text = QString::fromUtf8(text);
        ASSERT_TRUE(Schutz::Satz_einfuegen(s));
    }
    static void kammer(int16_t tank, int16_t nr, const char* inhalt, const char* volumen, int16_t batterie = 0)
    {
        LagerBKammern::Satz_LagerBKammern k;
        LagerBKammern::Satz_leeren(k);
        k.AZ = AZ;
        k.Nr = 1;
        k.Anlageart = QStringLiteral("L");
        k.MediumNr = tank;
        k.MedienNr = nr;
        k.MedienInhalt = QString::fromUtf8(inhalt);
        k.Rauminhalt = QString::fromUtf8(volumen);
        k.WGK = QStringLiteral("2");
        k.Batterie = batterie;
        if (batterie == 1) {
            k.AnzVolumen = QStringLiteral("3");
            k.Volumen = QStringLiteral("1000");
            k.GesVolumen = QStringLiteral("3000");
        }
        ASSERT_TRUE(LagerBKammern::Satz_einfuegen(k));
    }
    // Installation 1 of a kind in case 1234/1, as its module stores it.
    template <class Satz, class Einfuegen>
    static void anlage(const char* art, void (*leeren)(Satz&), Einfuegen einfuegen, const std::function<void(Satz&)>& mehr)
    {
        Satz s;
        leeren(s);
        s.AZ = AZ;
        s.Nr = 1;
        s.Anlageart = QString::fromLatin1(art);
        s.MediumNr = 1;
        mehr(s);
        ASSERT_TRUE(einfuegen(s));
    }

    // Case 1234/1 with every kind: two tanks (the first with a chamber, a battery chamber and two
    // pipe measures), a filling station with two media, a separator, an HBV installation, a
    // decommissioned JGS installation with two measures and a pipeline whose list names no
    // catalogue entry; two installations with inspections.
    void fall()
    {
        massnahme(90, "Kathodenschutz");
        massnahme(91, "Auffangwanne");
        tank(1, 60, [](Lagerbehaelter::Satz_Lagerbehaelter& s) {
            s.StandortO = 1;
            s.RohrleitungO = 0;
            s.RohrleitungSchutz = QStringLiteral("90,91");
            s.Bemerkung = QStringLiteral("erste Zeile\r\nzweite Zeile");
        });
        kammer(1, 1, "Heizöl", "12,5");
        kammer(1, 2, "Diesel", "3000", 1);
        tank(2, 60);
        anlage<Abfuellplatz::Satz_Abfuellplaetze>("A", Abfuellplatz::Satz_leeren, Abfuellplatz::Satz_einfuegen,
                                                  [](Abfuellplatz::Satz_Abfuellplaetze& s) { s.Untersuchung = 1; });
        for (int16_t m : {2, 1}) {
            AbfuellplatzMedien::Satz_Medien md;
            md.AZ = AZ;
            md.Nr = 1;
            md.Anlageart = QStringLiteral("A");
            md.MediumNr = 1;
            md.MedienNr = m;
            md.MedienInhalt = m == 1 ? QStringLiteral("Benzin") : QStringLiteral("Diesel");
            md.WGK = QStringLiteral("3");
            ASSERT_TRUE(AbfuellplatzMedien::Satz_einfuegen(md));
        }
        anlage<Abscheider::Satz_Abscheider>("S", Abscheider::Satz_leeren, Abscheider::Satz_einfuegen,
                                            [](Abscheider::Satz_Abscheider& s) { s.Schlammfang = -1; });
        anlage<HBV::Satz_HBVAnlagen>("H", HBV::Satz_leeren, HBV::Satz_einfuegen, [](HBV::Satz_HBVAnlagen& s) {
            s.Rauminhalt = QStringLiteral("0,5");
            s.Rueckhaltevolumen = QStringLiteral("1234,5");
        });
        anlage<JGS::Satz_JGSAnlagen>("J", JGS::Satz_leeren, JGS::Satz_einfuegen, [](JGS::Satz_JGSAnlagen& s) {
            s.RohrleitungSchutz = QStringLiteral("91,90");
            s.StillegungDat = QStringLiteral("01.06.2020");
        });
        anlage<Rohrleitung::Satz_Rohrleitungen>("R", Rohrleitung::Satz_leeren, Rohrleitung::Satz_einfuegen,
                                                [](Rohrleitung::Satz_Rohrleitungen& s) { s.RohrleitungSchutz = QStringLiteral("555"); });
    }

    static Datenblatt::Fall fall_1234(const QString& sb = QStringLiteral("Meier"))
    {
        return {QStringLiteral("1234"), 1, QStringLiteral("1"), QStringLiteral("Umweltamt"), sb};
    }
    static Datenblatt::Blatt bauen(const QString& name, const Datenblatt::Fall& f = fall_1234())
    {
        Datenblatt::Blatt b;
        Datenblatt::Beschriftungen l;
        EXPECT_TRUE(Datenblaetter::Bauen(name, f, b, l)) << name.toStdString();
        return b;
    }
    static std::vector<int> umbrueche(const Datenblatt::Blatt& b)
    {
        std::vector<int> v;
        for (int z = 1; z <= b.zeilen(); ++z)
            if (b.umbruch(z)) v.push_back(z);
        return v;
    }

    // The sheet painted onto a PDF file of the name given in the test's folder; empty when the
    // printer did not begin.
    // ganze_seite: on a printer that paints the whole paper, as the preview records it.
    QString pdf_drucken(const Datenblatt::Blatt& b, const QString& name, bool ganze_seite = false)
    {
        QPrinter drucker(QPrinter::HighResolution);
        Datenblatt::Drucker_einrichten(b, drucker);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setFullPage(ganze_seite);
        const QString pdf = ordner() + QLatin1Char('/') + name;
        drucker.setOutputFileName(pdf);
        return Datenblatt::Malen(b, drucker) ? pdf : QString();
    }

    // Every print job goes to a PDF file of its own.
    void auf_pdf_umleiten()
    {
        Plattform::Druckereinrichtung_setzen([this](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            const QString pfad = ordner() + QStringLiteral("/druck%1.pdf").arg(jobs_.size() + 1);
            p.setOutputFileName(pfad);
            jobs_ << pfad;
        });
    }
    QStringList jobs_;

    // "Drucken" in the preview, confirmed in the printer choice with the page fields as given.
    static void drucken(frmPreview* p, const QString& von = QString(), const QString& bis = QString())
    {
        QTimer::singleShot(0, [von, bis] {
            frmDrucker* d = frmDrucker::Instanz();
            d->Text2(1)->setText(von);
            d->Text2(2)->setText(bis);
            QTest::mouseClick(d->Command1(0), Qt::LeftButton);
        });
        QTest::mouseClick(p->Command1(1), Qt::LeftButton);
    }

    // The headings of a sheet: the texts in column 1 on silver.
    static QSet<QString> ueberschriften(const Datenblatt::Blatt& b)
    {
        QSet<QString> u;
        for (int z = 1; z <= b.zeilen(); ++z)
            if (b.zelle(z, 1).silber && !b.text(z, 1).trimmed().isEmpty()) u.insert(b.text(z, 1).trimmed());
        return u;
    }
    // The rows of a printed page between the header's second rule and the page number, without
    // blank lines; each row as its first column.
    static QStringList rumpf(const QString& seite)
    {
        const QStringList zeilen = seite.split(QLatin1Char('\n'));
        qsizetype anfang = 0, ende = zeilen.size(), regeln = 0;
        for (qsizetype i = 0; i < zeilen.size(); ++i)
            if (zeilen[i].contains(QStringLiteral("_____")) && ++regeln == 2) {
                anfang = i + 1;
                break;
            }
        for (qsizetype i = zeilen.size() - 1; i >= anfang; --i)
            if (zeilen[i].trimmed().startsWith(QStringLiteral("Seite "))) {
                ende = i;
                break;
            }
        QStringList r;
        for (qsizetype i = anfang; i < ende; ++i)
            if (!zeilen[i].trimmed().isEmpty()) r << zeilen[i].trimmed().split(QRegularExpression(QStringLiteral("\\s{2,}"))).first();
        return r;
    }
    // Rows with text in von..bis, and the last of them (0 when none).
    static int volle_zeilen(const Datenblatt::Blatt& b, int von, int bis, int* letzte = nullptr)
    {
        int n = 0;
        for (int z = von; z <= bis; ++z) {
            bool voll = false;
            for (int s = 1; s <= b.spalten(); ++s) voll = voll || !b.text(z, s).isEmpty();
            if (!voll) continue;
            ++n;
            if (letzte) *letzte = z;
        }
        return n;
    }
    // Every page of a printed sheet holds rows, at least two, and a page whose block goes on on
    // the next page does not end with a heading. A block begins with its installation's number.
    static void seiten_pruefen(const QString& pdf, const QSet<QString>& koepfe, const char* name)
    {
        const QRegularExpression blockanfang(QStringLiteral("-Nr\\. \\d+$"));
        const int seiten = pdf_seiten(pdf);
        for (int n = 1; n <= seiten; ++n) {
            const QStringList r = rumpf(pdf_text(pdf, n));
            ASSERT_GE(r.size(), 2) << name << " page " << n << ": " << r.join(QLatin1Char('|')).toStdString();
            if (n == seiten || blockanfang.match(rumpf(pdf_text(pdf, n + 1)).value(0)).hasMatch()) continue;
            EXPECT_FALSE(koepfe.contains(r.last())) << name << " page " << n << " ends with the heading " << r.last().toStdString();
        }
    }

    // A pick from the preview's list, as the clerk makes it in the open list.
    static void waehlen(frmPreview* p, const QString& name)
    {
        QComboBox* c = p->Combo1();
        c->showPopup();
        QAbstractItemView* v = c->view();
        v->setCurrentIndex(c->model()->index(c->findText(name), 0));
        QTest::keyClick(v, Qt::Key_Return);
        QApplication::processEvents();
    }

    // The case window on case 1234/1 and the tab, then F10 as the clerk presses it.
    frmPreview* f10_im_vorgang(int tab)
    {
        if (!fall_) {
            fall_ = true;
            oeffnen();
            Fensterregister::Hauptfenster = w.get();
            w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
            QApplication::processEvents();
        }
        w->SSTab1()->Tab_setzen(tab);
        QApplication::processEvents();
        w->activateWindow();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F10);
        QApplication::processEvents();
        return frmPreview::Instanz();
    }
};

struct Pruefzelle {
    int zeile, spalte;
    const char* text;
};
struct Blattfall {
    const char* name;
    int letzte;
    std::vector<int> umbrueche;
    std::vector<Pruefzelle> zellen;
};

TEST_F(Datenblaetter_Test, EachSheetWritesItsRowsBlocksAndBreaks)
{
    fall();
    const Blattfall faelle[] = {
        {"Betreiberdaten", 33, {},
         {{1, 1, "Betreiber"}, {2, 2, "   Alpha"}, {15, 2, "0"}, {26, 1, "Lagerbehälter"}, {26, 2, "2"}, {27, 2, "1"}, {31, 2, "1"}, {33, 1, "Bemerkung"}}},
        {"Lagerbehälter", 94, {50, 94},
         {{1, 1, "Behälter-Nr. 1"},     {1, 3, "Wiedervorlage"},       {2, 1, "Hersteller"},        {5, 2, "60 Monate"},
          {23, 1, "oberirdisch"},       {23, 2, "ja"},                 {26, 1, "Kammer-Nr. "},      {26, 4, "Wassergefährdungsklasse "},
          {27, 1, "1"},                 {27, 3, "12,50 cbm"},          {28, 3, "3.000,00 cbm"},     {29, 2, "Batterietank"},
          {29, 3, "3 x 1000 = 3000 cbm"}, {31, 1, "Schutzvorkehrungen"}, {31, 2, " - keine -"},     {33, 1, "Rohrleitungen"},
          {38, 1, "oberirdisch"},       {38, 2, "nein"},               {41, 1, "Schutzvorkehrungen Rohrleitung"},
          {42, 1, "Auffangwanne"},      {43, 1, "Kathodenschutz"},     {45, 1, "Infrastrukturelle Einrichtungen"},
          {49, 2, "erste Zeile\r\nzweite Zeile"}, {50, 1, "Behälter-Nr. 2"}, {75, 1, "Kammer-Nr. "}, {77, 1, "Schutzvorkehrungen"}}},
        {"Abfüllplätze", 41, {41},
         {{1, 1, "Abfüllplatz-Nr. 1"}, {20, 2, "1"}, {30, 2, " - keine -"}, {32, 1, "Infrastrukturelle Einrichtungen"}, {36, 1, "Bemerkung"},
          {38, 1, "Medien-Nr. "}, {39, 1, "1"}, {40, 1, "2"}}},
        {"Abscheider", 33, {33}, {{17, 1, "Abscheider"}, {18, 2, "ja"}, {26, 1, "Infrastrukturelle Einrichtungen"}, {32, 1, "Medien-Nr. "}}},
        {"HBV-Anlagen", 41, {41},
         {{1, 1, "HBV-Anlagen-Nr. 1"}, {15, 1, "HBV-Anlagen"}, {20, 2, "0,50 cbm"}, {23, 2, "1.234,50 cbm"}, {34, 2, " - keine -"}, {40, 1, "Bemerkung"}}},
        {"JGS-Anlagen", 38, {38},
         {{9, 2, "01.06.2020"}, {29, 1, "Schutzvorkehrungen Rohrleitung"}, {30, 1, "Auffangwanne"}, {31, 1, "Kathodenschutz"},
          {33, 1, "Infrastrukturelle Einrichtungen"}, {37, 1, "Bemerkung"}}},
        {"Rohrleitungen", 33, {33},
         {{1, 1, "Anlagen-Nr. 1"}, {4, 1, "Prüfpflichtige Anlage"}, {26, 1, "Schutzvorkehrungen Rohrleitung"}, {26, 2, ""},
          {28, 1, "Infrastrukturelle Einrichtungen"}, {32, 1, "Bemerkung"}}},
    };
    for (const Blattfall& f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        const Datenblatt::Blatt b = bauen(name);
        EXPECT_EQ(b.zeilen(), f.letzte) << f.name;
        EXPECT_EQ(umbrueche(b), f.umbrueche) << f.name;
        for (const Pruefzelle& z : f.zellen) EXPECT_EQ(b.text(z.zeile, z.spalte), QString::fromUtf8(z.text)) << f.name << " " << z.zeile << "/" << z.spalte;
        EXPECT_EQ(b.job, QStringLiteral("ZEL_") + (name == QStringLiteral("HBV-Anlagen") ? QStringLiteral("HBVAnlagen")
                                                   : name == QStringLiteral("JGS-Anlagen") ? QStringLiteral("JGSAnlagen")
                                                                                            : name))
            << f.name;
        // Headings are bold on silver, values plain; widths are set with the first block.
        EXPECT_TRUE(b.zelle(1, 1).fett && b.zelle(1, 1).silber) << f.name;
        EXPECT_FALSE(b.zelle(2, 2).fett) << f.name;
        EXPECT_GT(b.breite(1), 0) << f.name;
    }
    // The chamber number stands centred, its volume right-aligned; a station's medium is as read.
    const Datenblatt::Blatt tank = bauen(QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(tank.zelle(27, 1).ausrichtung, Ausrichtung::Mitte);
    EXPECT_EQ(tank.zelle(27, 3).ausrichtung, Ausrichtung::Rechts);
    EXPECT_EQ(tank.breite(3), 15);
    const Datenblatt::Blatt station = bauen(QStringLiteral("Abfüllplätze"));
    EXPECT_EQ(station.text(39, 2), QStringLiteral("Benzin"));
    EXPECT_EQ(station.zelle(39, 1).ausrichtung, Ausrichtung::Mitte);
}

TEST_F(Datenblaetter_Test, EmptyCaseAndAbsentOperator)
{
    // Case 1234/2 has no row anywhere.
    Datenblatt::Fall leer = fall_1234();
    leer.Nr = 2;
    for (const char* name : {"Lagerbehälter", "Abfüllplätze", "HBV-Anlagen", "Rohrleitungen", "Abscheider", "JGS-Anlagen"}) {
        const Datenblatt::Blatt b = bauen(QString::fromUtf8(name), leer);
        ASSERT_EQ(b.zeilen(), 1) << name;
        EXPECT_TRUE(b.text(1, 1).startsWith(QStringLiteral(" keine "))) << name;
        EXPECT_TRUE(b.text(1, 1).endsWith(QStringLiteral(" vorhanden "))) << name;
        EXPECT_TRUE(b.zelle(1, 1).fett) << name;
        EXPECT_EQ(b.breite(1), 0) << name;
        EXPECT_TRUE(umbrueche(b).empty()) << name;
    }
    const Datenblatt::Blatt p = bauen(QStringLiteral("Prüfungen"), leer);
    EXPECT_EQ(p.zeilen(), 0);
    EXPECT_EQ(p.breite(1), 25);
    EXPECT_EQ(p.breite(2), 55);
    EXPECT_FALSE(p.kopf.Text().isEmpty());

    const Datenblatt::Blatt b = bauen(QStringLiteral("Betreiberdaten"), leer);
    EXPECT_EQ(b.zeilen(), 33);
    EXPECT_EQ(b.text(2, 2), QStringLiteral("   "));
    for (int z : {15, 16, 18}) EXPECT_EQ(b.text(z, 2), QStringLiteral("0")) << z;
    for (int z = 26; z <= 31; ++z) EXPECT_EQ(b.text(z, 2), QStringLiteral("-")) << z;
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Datenblaetter_Test, InspectionsGroupedByInstallationNewestFirstWithFittedRows)
{
    station(1, 12);
    tank(1, 60);
    tank(3, 60);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2020"));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [](Ueberpruefung::Satz_Ueberpruefung& s) {
        s.Nachpruefung = -1;
        s.Maengeltext = QStringLiteral("Leck\nRost\nRiss");
        s.Maengelzuordnung = QString(90, QLatin1Char('M'));
    });
    pruefung(QStringLiteral("L"), 3, QStringLiteral("03.03.2021"));
    pruefung(QStringLiteral("A"), 1, QStringLiteral("05.05.2019"));
    const Datenblatt::Blatt b = bauen(QStringLiteral("Prüfungen"));
    // A1 first (letter order), then L1 with the newer inspection first, then L3.
    EXPECT_EQ(b.text(2, 1), QStringLiteral("A1"));
    EXPECT_TRUE(b.zelle(2, 2).silber);
    EXPECT_EQ(b.text(4, 1), QStringLiteral("Prüfdatum"));
    EXPECT_EQ(b.text(4, 2), QStringLiteral("05.05.2019"));
    EXPECT_EQ(b.text(11, 1), QStringLiteral("Empfehlung"));
    EXPECT_EQ(b.text(14, 1), QStringLiteral("L1"));
    EXPECT_EQ(b.text(16, 2), QStringLiteral("01.02.2022"));
    EXPECT_EQ(b.text(19, 2), QStringLiteral("ja"));
    EXPECT_EQ(b.text(25, 2), QStringLiteral("01.02.2020"));
    EXPECT_EQ(b.text(28, 2), QStringLiteral("nein"));
    EXPECT_EQ(b.text(35, 1), QStringLiteral("L3"));
    EXPECT_EQ(b.zeilen(), 45);
    EXPECT_TRUE(umbrueche(b).empty());
    // Only the date's value is bold; the defect text keeps its three lines in a row three lines
    // high; a long defect class stays on one line; the re-inspection row keeps the default.
    EXPECT_TRUE(b.zelle(16, 2).fett && b.zelle(16, 1).silber);
    EXPECT_FALSE(b.zelle(17, 2).fett);
    EXPECT_EQ(b.text(22, 2), QStringLiteral("Leck\nRost\nRiss"));
    EXPECT_TRUE(b.zelle(22, 2).mehrzeilig);
    const int eine = Datenblatt::Standardhoehe(b);
    EXPECT_EQ(b.hoehe(17), eine);
    EXPECT_EQ(b.hoehe(21), eine);
    EXPECT_GE(b.hoehe(22), 3 * eine - 200);
    EXPECT_LT(b.hoehe(22), 4 * eine);
    EXPECT_EQ(b.hoehe(19), 0);
}

TEST_F(Datenblaetter_Test, HeaderFooterAndLabelsOfEverySheet)
{
    fall();
    Datenblatt::Blatt b;
    Datenblatt::Beschriftungen l;
    ASSERT_TRUE(Datenblaetter::Bauen(QStringLiteral(" Lagerbehälter "), fall_1234(QStringLiteral("Meier  ")), b, l));
    const QString regel(96, QLatin1Char('_'));
    EXPECT_EQ(b.kopf.Text(), QStringLiteral("/fn\"Arial\" /fz\"18\" /fb1 /lLagerbehälter/fz\"10\" /fb0 /r ")
                                 + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("/n") + regel
                                 + QStringLiteral("/n/fz\"14\" /fb1 /lAmt: Umweltamt/nSachbearbeiter: Meier  /nAktenzeichen: 1234/1/n/fz\"12\" /fb0 /l")
                                 + regel + QStringLiteral("/n"));
    EXPECT_EQ(b.fuss.Text(), QStringLiteral("/n /fb0 /fz\"8\" /r Seite /p /n"));
    EXPECT_EQ(l.amt_sb, QStringLiteral("Amt: Umweltamt          Sachbearbeiter: Meier"));
    EXPECT_EQ(l.aktenzeichen, QStringLiteral("1234 / 1"));
    EXPECT_EQ(b.einstellungen.rand_links, 1250);
    EXPECT_TRUE(b.einstellungen.gitter_drucken);
    EXPECT_FALSE(Datenblaetter::Bauen(QStringLiteral("lagerbehälter"), fall_1234(), b, l));

    // The date is German whatever the locale: the machine's C locale, and as the default too.
    const QLocale vorher;
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(Datenblaetter::Bauen(QStringLiteral("Abscheider"), fall_1234(), b, l));
    QLocale::setDefault(vorher);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("/r \\d\\d\\.\\d\\d\\.\\d{4}/n")).match(b.kopf.Text()).hasMatch()) << b.kopf.Text().toStdString();
}

// A label wider than its cell is printed whole (set smaller), never cut at the cell's edge.
TEST_F(Datenblaetter_Test, EveryLabelIsPrintedWhole)
{
    fall();
    Datenblatt::Blatt b;
    Datenblatt::Beschriftungen l;
    ASSERT_TRUE(Datenblaetter::Bauen(QStringLiteral("Lagerbehälter"), fall_1234(), b, l));
    const QString pdf = pdf_drucken(b, QStringLiteral("tank.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = pdf_text(pdf);
    for (const char* label : {"Wassergefährdungsklasse", "Schutzvorkehrungen Rohrleitung", "Kammer-Inhalt.", "Rauminhalt"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(label))) << label << "\n" << text.toStdString();
    // The class heads the last column: it ends inside the sheet's right edge, not beyond it.
    double rechts = b.einstellungen.rand_links / 20.0;
    for (int s = 1; s <= b.spalten(); ++s) rechts += Datenblatt::Spaltenbreite(b, s) / 20.0;
    double hoehe = 0;
    int gefunden = 0;
    for (const Wort& w : pdf_woerter(pdf, 1, &hoehe))
        if (w.text == QStringLiteral("Wassergefährdungsklasse")) {
            ++gefunden;
            EXPECT_LE(w.rechts, rechts);
        }
    EXPECT_GE(gefunden, 1);
}

TEST_F(Datenblaetter_Test, StoredMeasureListEntersTheStatementOnlyAsNumbers)
{
    massnahme(90, "Kathodenschutz");
    tank(1, 60, [](Lagerbehaelter::Satz_Lagerbehaelter& s) { s.RohrleitungSchutz = QStringLiteral("90) OR (1=1"); });
    tank(2, 60, [](Lagerbehaelter::Satz_Lagerbehaelter& s) { s.BehaelterSchutz = QStringLiteral("90"); });
    meldungen.clear();
    const Datenblatt::Blatt b = bauen(QStringLiteral("Lagerbehälter"));
    // The tank whose list is no list of numbers is named once with its column and not printed;
    // the other prints its measure.
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(meldungen[0].text.endsWith(QStringLiteral(": Die Spalte RohrleitungSchutz enthält keine gültige Liste von Nummern (Typen "
                                                          "unverträglich): 90) OR (1=1")))
        << meldungen[0].text.toStdString();
    QStringList zellen;
    for (int z = 1; z <= b.zeilen(); ++z) zellen << b.text(z, 1).trimmed();
    EXPECT_EQ(zellen.count(QStringLiteral("Kathodenschutz")), 1) << zellen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zellen.count(QStringLiteral("Schutzvorkehrungen Rohrleitung")), 1);
}

// ---- The preview window ----

TEST_F(Datenblaetter_Test, F10OnEveryPageOfTheCaseWindowOpensThatPagesSheet)
{
    fall();
    const char* const blaetter[] = {"Betreiberdaten", "Betreiberdaten", "Lagerbehälter", "Abfüllplätze",
                                    "HBV-Anlagen",    "Rohrleitungen",  "Abscheider",    "JGS-Anlagen"};
    for (int tab = 0; tab < 8; ++tab) {
        frmPreview* p = f10_im_vorgang(tab);
        ASSERT_NE(p, nullptr) << tab;
        EXPECT_EQ(p->Combo1()->currentText(), QString::fromUtf8(blaetter[tab])) << tab;
        EXPECT_EQ(p->Grid1().titel, QString::fromUtf8(blaetter[tab])) << tab;
        EXPECT_EQ(p->Label1(1)->text(), QStringLiteral("1234 / 1")) << tab;
        EXPECT_EQ(p->Label1(0)->text(), QStringLiteral("Amt: Umweltamt          Sachbearbeiter: Meier")) << tab;
        EXPECT_EQ(p->windowTitle(), QStringLiteral("Druckvorschau "));
        delete p;
    }
    // Opened again while open, it only comes to the front with the sheet it shows.
    f10_im_vorgang(2);
    frmPreview* p = f10_im_vorgang(0);
    EXPECT_EQ(p->Grid1().titel, QStringLiteral("Lagerbehälter"));
    EXPECT_TRUE(meldungen.empty());
}

// Fifty tanks of the case hold a decommissioning date that is no date: building their sheet is
// one job, which shows the first such row once and at its end how often the same came; every
// tank is in the protocol, and the readable tank is on the sheet.
TEST_F(Datenblaetter_Test, UnreadableRowsOfASheetAreShownOnceWithTheirCount)
{
    constexpr int Unlesbar = 50;
    for (int16_t m = 1; m <= Unlesbar + 1; ++m) tank(m, 60);
    sql(QStringLiteral("UPDATE Lagerbehälter SET StillegungDat = 'kaputt' WHERE MediumNr > 1"));
    delete f10_im_vorgang(0);
    // The tank page lists its installations; F10 there builds their sheet.
    w->SSTab1()->Tab_setzen(2);
    QApplication::processEvents();
    meldungen.clear();
    const qsizetype vorher = protokoll().size();
    w->activateWindow();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.get(), Qt::Key_F10);
    QApplication::processEvents();
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Grid1().titel, QStringLiteral("Lagerbehälter"));
    const auto genannt = [](int m) {
        return QStringLiteral(", Nr 1, MediumNr %1 konnte nicht gelesen werden: Die Spalte StillegungDat enthält kein gültiges Datum "
                              "(Typen unverträglich): kaputt")
            .arg(m);
    };
    QStringList alle;
    for (int m = 2; m <= Unlesbar + 1; ++m) alle << genannt(m);
    EXPECT_TRUE(unlesbar_einmal_gemeldet(alle, vorher));
}

TEST_F(Datenblaetter_Test, F10InTheInspectionWindowOpensTheInspectionSheet)
{
    tank(1, 60);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"));
    frmPruefung* f = oeffnen_von(2, 1);
    ASSERT_NE(f, nullptr);
    taste(f->List1(), Qt::Key_F10);
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Combo1()->currentText(), QStringLiteral("Prüfungen"));
    EXPECT_EQ(p->Grid1().text(2, 1), QStringLiteral("L1"));
    EXPECT_EQ(p->Grid1().text(4, 2), QStringLiteral("01.02.2022"));
    // Its help page.
    QTest::keyClick(p->Combo1(), Qt::Key_F1);
    ASSERT_NE(Hilfefenster::instanz(), nullptr);
    EXPECT_TRUE(Hilfefenster::instanz()->inhalt().contains(QStringLiteral("Druckerauswahl")));
    delete Hilfefenster::instanz();
}

// The sheet box losing the keyboard (the clerk tabs on, clicks a button, closes the window) is
// no pick: the sheet shown is not built again, so a change stored meanwhile does not show up.
TEST_F(Datenblaetter_Test, TheSheetBoxLosingTheFocusBuildsNothing)
{
    tank(1, 60);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"));
    frmPruefung* f = oeffnen_von(2, 1);
    ASSERT_NE(f, nullptr);
    taste(f->List1(), Qt::Key_F10);
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    p->activateWindow();
    QTest::mouseClick(p->Combo1()->lineEdit(), Qt::LeftButton);
    QApplication::processEvents();
    const auto im_feld = [p] { return QApplication::focusWidget() == p->Combo1() || p->Combo1()->isAncestorOf(QApplication::focusWidget()); };
    ASSERT_TRUE(im_feld());
    sql(QStringLiteral("UPDATE Überprüfung SET PrüfungDat = '2023-03-04'"));
    ASSERT_TRUE(Tastatur::Taste(Qt::Key_Tab));
    ASSERT_FALSE(im_feld());
    EXPECT_EQ(p->Grid1().text(4, 2), QStringLiteral("01.02.2022"));
    // A pick from the list still builds it.
    waehlen(p, QStringLiteral("Prüfungen"));
    EXPECT_EQ(p->Grid1().text(4, 2), QStringLiteral("04.03.2023"));
}

TEST_F(Datenblaetter_Test, PreviewKeepsItsCaseAndCountsWhatThatCaseHolds)
{
    fall();
    frmPreview* p = f10_im_vorgang(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Grid1().text(2, 2), QStringLiteral("   Alpha"));
    // Another window hands over another case; the preview's next build stays with its own.
    betreiber(AZ, 2, QStringLiteral("Beta"));
    Schluessel::Vorgang_AZ = QStringLiteral("1234");
    Schluessel::Vorgang_Nr = 2;
    w->Laden_Vorgaenge({QStringLiteral("1234"), 2});
    QApplication::processEvents();
    // Choosing the sheet shown rebuilds it from the database, for the preview's case.
    sql(QStringLiteral("UPDATE Betriebsdaten SET Name = 'Gamma' WHERE NR = 1"));
    waehlen(p, QStringLiteral("Betreiberdaten"));
    EXPECT_EQ(p->Grid1().text(2, 2), QStringLiteral("   Gamma"));
    EXPECT_EQ(p->Label1(1)->text(), QStringLiteral("1234 / 1"));
    // The counts are those of case 1, whatever the case window lists now.
    EXPECT_EQ(p->Grid1().text(26, 2), QStringLiteral("2"));
    // A decommissioned installation is not counted while the search leaves them out.
    EXPECT_EQ(p->Grid1().text(31, 2), QStringLiteral("1"));
    Module1::Suche_ohne_Stillgelegte = 1;
    p->Druckbild_Betreiberdaten();
    EXPECT_EQ(p->Grid1().text(31, 2), QStringLiteral("-"));
    // Typing a sheet name into the box builds nothing.
    p->Combo1()->lineEdit()->setFocus();
    p->Combo1()->lineEdit()->selectAll();
    tasten(p->Combo1()->lineEdit(), QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(p->Grid1().titel, QStringLiteral("Betreiberdaten"));
    waehlen(p, QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(p->Grid1().titel, QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(Schluessel::Druckbild_Name, QStringLiteral("Lagerbehälter"));
}

// The operator sheet's count of tanks while the search leaves decommissioned ones out: a tank
// counts as decommissioned by a date after the stored empty date, read as a date (a date before
// 1900 or the empty date itself is in use), never by comparing the text; one whose date cannot be
// read is named and not counted.
TEST_F(Datenblaetter_Test, DecommissionedIsJudgedByTheDateRead)
{
    struct Fall {
        const char* gespeichert;
        bool stillgelegt;
    };
    const Fall faelle[] = {{"'1899-01-02'", false}, {"'1900-01-01'", false}, {"'2024-05-01'", true}, {"NULL", false}, {"''", false},
                           {"'2025-12-31'", true}};
    int16_t m = 0;
    int in_betrieb = 0;
    for (const Fall& f : faelle) {
        tank(++m, 60);
        sql(QStringLiteral("UPDATE Lagerbehälter SET StillegungDat = %1 WHERE MediumNr = %2").arg(QString::fromLatin1(f.gespeichert)).arg(m));
        in_betrieb += f.stillgelegt ? 0 : 1;
    }
    tank(++m, 60);
    sql(QStringLiteral("UPDATE Lagerbehälter SET StillegungDat = 'kaputt' WHERE MediumNr = %1").arg(m));
    Module1::Suche_ohne_Stillgelegte = 1;
    frmPreview* p = f10_im_vorgang(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Grid1().text(26, 2), QString::number(in_betrieb));
    const QString genannt = QStringLiteral(", MediumNr %1 konnte nicht gelesen werden: Die Spalte StillegungDat enthält kein gültiges Datum "
                                           "(Typen unverträglich): kaputt").arg(m);
    EXPECT_TRUE(std::any_of(meldungen.begin(), meldungen.end(), [&](const Meldung& x) { return x.text.endsWith(genannt); }));
    Module1::Suche_ohne_Stillgelegte = 0;
    p->Druckbild_Betreiberdaten();
    EXPECT_EQ(p->Grid1().text(26, 2), QString::number(std::size(faelle)));
}

TEST_F(Datenblaetter_Test, PrintsCopiesAndPageRangeThroughThePrinterChoice)
{
    fall();
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    const int seiten = p->Seitenzahl();
    ASSERT_GE(seiten, 2);
    auf_pdf_umleiten();
    // Two copies from page 2 to the end: the last page is filled in from the sheet.
    QTimer::singleShot(0, [] {
        frmDrucker* d = frmDrucker::Instanz();
        d->Text2(0)->setText(QStringLiteral("2"));
        d->Text2(1)->setText(QStringLiteral("2"));
        d->Text2(2)->setText(QString());
        QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    });
    QTest::mouseClick(p->Command1(1), Qt::LeftButton);
    ASSERT_EQ(jobs_.size(), 2);
    EXPECT_EQ(Drucker::Druck_Seite_bis, seiten);
    EXPECT_EQ(pdf_seiten(jobs_[0]), seiten - 1);
    EXPECT_EQ(pdf_seiten(jobs_[1]), seiten - 1);
    const QString text = pdf_text(jobs_[0]);
    EXPECT_TRUE(text.contains(QStringLiteral("Behälter-Nr. 2"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Behälter-Nr. 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aktenzeichen: 1234/1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Seite 2")));
    EXPECT_EQ(text.count(QStringLiteral("Lagerbehälter")), seiten - 1);
    EXPECT_FALSE(frmDrucker::geladen());

    // Pages 1 to 1, one copy.
    jobs_.clear();
    QTimer::singleShot(0, [] {
        frmDrucker* d = frmDrucker::Instanz();
        d->Text2(0)->setText(QStringLiteral("1"));
        d->Text2(1)->setText(QString());
        d->Text2(2)->setText(QStringLiteral("1"));
        QTest::mouseClick(d->Command1(0), Qt::LeftButton);
    });
    QTest::mouseClick(p->Command1(1), Qt::LeftButton);
    ASSERT_EQ(jobs_.size(), 1);
    EXPECT_EQ(pdf_seiten(jobs_[0]), 1);
    EXPECT_TRUE(pdf_text(jobs_[0]).contains(QStringLiteral("Behälter-Nr. 1")));

    // Cancelled: nothing printed.
    jobs_.clear();
    QTimer::singleShot(0, [] { QTest::mouseClick(frmDrucker::Instanz()->Command1(1), Qt::LeftButton); });
    QTest::mouseClick(p->Command1(1), Qt::LeftButton);
    EXPECT_TRUE(jobs_.isEmpty());
    EXPECT_TRUE(meldungen.empty());

    // A printer that cannot print is reported.
    Plattform::Druckereinrichtung_setzen([](QPrinter& d) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(QStringLiteral("/proc/nicht-schreibbar/druck.pdf"));
    });
    QTimer::singleShot(0, [] { QTest::mouseClick(frmDrucker::Instanz()->Command1(0), Qt::LeftButton); });
    QTest::mouseClick(p->Command1(1), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Drucken fehlgeschlagen !"));
    EXPECT_EQ(meldungen[0].titel, QStringLiteral("Druckvorschau "));
}

// On a machine without printers the printer choice says so, and its file entry prints the
// sheet to the PDF file named in the file dialog; the next print goes to a printer again.
TEST_F(Datenblaetter_Test, WithoutAPrinterThePreviewPrintsToAPdfFile)
{
    Drucker::Werte_zuruecksetzen();
    Drucker::Druckerliste_setzen([] { return std::vector<Drucker::Geraet>{}; });
    Drucker::Standardwert_setzen(QString());
    fall();
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    const int seiten = p->Seitenzahl();
    const QString ziel = ordner() + QStringLiteral("/Datenblatt");
    QStringList eintraege;
    bool datei_gefragt = false;
    QTimer::singleShot(0, [&] {
        frmDrucker* d = frmDrucker::Instanz();
        for (int i = 0; i < d->List1()->count(); ++i) eintraege << d->List1()->item(i)->text();
        QTest::mouseClick(d->Command1(0), Qt::LeftButton);   // no printer: said so, stays open
        const auto treffer = d->List1()->findItems(QStringLiteral("PDF-Datei"), Qt::MatchExactly);
        if (treffer.size() != 1) return QTest::mouseClick(d->Command1(1), Qt::LeftButton);
        QTest::mouseClick(d->List1()->viewport(), Qt::LeftButton, {}, d->List1()->visualItemRect(treffer[0]).center());
        // The file dialog is modal over the printer choice: named and confirmed once it shows.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            datei_gefragt = true;
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) return dialog->reject();
            dialog->selectFile(ziel);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(d->Command1(0), Qt::LeftButton);
        if (frmDrucker::geladen() && frmDrucker::Instanz()->isVisible()) QTest::mouseClick(frmDrucker::Instanz()->Command1(1), Qt::LeftButton);
    });
    QTest::mouseClick(p->Command1(1), Qt::LeftButton);
    EXPECT_EQ(eintraege, QStringList({"PDF-Datei"}));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kein Standard Drucker eingerichtet !"));
    EXPECT_EQ(meldungen.size(), 1u) << gezeigt().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(datei_gefragt);
    const QString pdf = ziel + QStringLiteral(".pdf");
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(pdf_seiten(pdf), seiten);
    EXPECT_TRUE(pdf_text(pdf).contains(QStringLiteral("Aktenzeichen: 1234/1")));
    EXPECT_FALSE(frmDrucker::geladen());
    EXPECT_TRUE(Drucker::Druck_Datei.isEmpty());
}

TEST_F(Datenblaetter_Test, EveryKindPrintsOneInstallationToAPage)
{
    fall();
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [](Ueberpruefung::Satz_Ueberpruefung& s) { s.Maengeltext = QStringLiteral("Leck\nRost"); });
    frmPreview* p = f10_im_vorgang(0);
    ASSERT_NE(p, nullptr);
    // The pages open as wide as the preview, one under the other, not shrunk to fit whole.
    p->show();
    QApplication::processEvents();
    auto* sicht = p->GridPreview()->findChild<QGraphicsView*>();
    ASSERT_NE(sicht, nullptr);
    const QRect seiten = sicht->mapFromScene(sicht->scene()->itemsBoundingRect()).boundingRect();
    EXPECT_GT(seiten.width(), sicht->viewport()->width() * 9 / 10);
    EXPECT_GT(seiten.height(), sicht->viewport()->height());
    auf_pdf_umleiten();
    // The case holds two tanks and one installation of every other kind; the tank with two
    // chambers, a battery and measures, the station with two media.
    const struct {
        const char* name;
        int seiten;
        const char* erste_zeile;
    } faelle[] = {{"Betreiberdaten", 1, "Betreiber"},   {"Lagerbehälter", 2, "Behälter-Nr. 1"}, {"Abfüllplätze", 1, "Abfüllplatz-Nr. 1"},
                  {"HBV-Anlagen", 1, "HBV-Anlagen-Nr. 1"}, {"Rohrleitungen", 1, "Anlagen-Nr. 1"},   {"Abscheider", 1, "Abscheider-Nr. 1"},
                  {"JGS-Anlagen", 1, "JGS-Anlagen-Nr. 1"}, {"Prüfungen", 1, "L1"}};
    for (const auto& f : faelle) {
        waehlen(p, QString::fromUtf8(f.name));
        ASSERT_EQ(p->Grid1().titel, QString::fromUtf8(f.name));
        EXPECT_EQ(p->Seitenzahl(), f.seiten) << f.name;
        jobs_.clear();
        drucken(p);
        ASSERT_EQ(jobs_.size(), 1) << f.name;
        ASSERT_EQ(pdf_seiten(jobs_[0]), f.seiten) << f.name;
        EXPECT_EQ(rumpf(pdf_text(jobs_[0], 1)).value(0), QString::fromUtf8(f.erste_zeile)) << f.name;
        seiten_pruefen(jobs_[0], ueberschriften(p->Grid1()), f.name);
        if (f.seiten < 2) continue;
        // The second tank on a page of its own, its block whole.
        const QStringList zweite = rumpf(pdf_text(jobs_[0], 2));
        EXPECT_EQ(zweite.value(0), QStringLiteral("Behälter-Nr. 2"));
        EXPECT_EQ(zweite.value(zweite.size() - 1), QStringLiteral("Bemerkung"));
    }
    EXPECT_TRUE(meldungen.empty());
}

// The preview's pages as the clerk sees them: each rendered from the view's scene, in their order.
static std::vector<QImage> vorschauseiten(frmPreview* p)
{
    std::vector<QImage> bilder;
    auto* sicht = p->GridPreview()->findChild<QGraphicsView*>();
    if (!sicht) return bilder;
    QList<QGraphicsItem*> seiten;
    for (QGraphicsItem* i : sicht->scene()->items())
        if (!i->parentItem()) seiten << i;
    std::sort(seiten.begin(), seiten.end(), [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
    for (QGraphicsItem* s : seiten) {
        QImage bild(420, 594, QImage::Format_RGB32);
        bild.fill(Qt::white);
        QPainter maler(&bild);
        sicht->scene()->render(&maler, QRectF(bild.rect()), s->sceneBoundingRect());
        bilder.push_back(bild);
    }
    return bilder;
}

// The dark points on the paper, away from the scene around it and the page's shadow.
static int dunkle_punkte(const QImage& bild)
{
    int n = 0;
    for (int y = bild.height() / 10; y < bild.height() * 9 / 10; ++y)
        for (int x = bild.width() / 10; x < bild.width() * 9 / 10; ++x) n += qGray(bild.pixel(x, y)) < 160;
    return n;
}

// Each page of the preview shows its own content wherever the clerk scrolls, also once another
// sheet was chosen and the first chosen again.
TEST_F(Datenblaetter_Test, EveryPreviewPageShowsItsOwnContent)
{
    fall();
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    p->show();
    QApplication::processEvents();
    const std::vector<QImage> erst = vorschauseiten(p);
    ASSERT_EQ(static_cast<int>(erst.size()), p->Seitenzahl());
    ASSERT_EQ(erst.size(), 2u);
    for (const QImage& b : erst) EXPECT_GT(dunkle_punkte(b), 500);
    EXPECT_NE(erst[0], erst[1]);
    waehlen(p, QStringLiteral("Betreiberdaten"));
    const std::vector<QImage> betreiber = vorschauseiten(p);
    ASSERT_EQ(betreiber.size(), 1u);
    EXPECT_GT(dunkle_punkte(betreiber[0]), 500);
    EXPECT_NE(betreiber[0], erst[0]);
    waehlen(p, QStringLiteral("Lagerbehälter"));
    EXPECT_EQ(vorschauseiten(p), erst);
}

// A tank of five chambers, one of them a battery, with two pipe measures and a remark of two
// lines. The remark uses the room its row leaves free: a short one stands on one line there and
// the sheet prints on one page; one too long for a line keeps its line break and wraps in that
// room. Read back from the PDF, every word in order, none beyond the row's right edge.
TEST_F(Datenblaetter_Test, ATankWithFiveChambersAndATwoLineRemarkPrintsOnOnePage)
{
    massnahme(90, "Kathodenschutz");
    massnahme(91, "Auffangwanne");
    for (int16_t k = 1; k <= 5; ++k) kammer(1, k, "Heizöl EL", "1000", k == 1 ? 1 : 0);
    const struct {
        const char* was;
        const char* bemerkung;
        bool eine_zeile;
    } faelle[] = {
        {"short", "Geprüft; Mängel behoben\r\nNachkontrolle 2024", true},
        {"long", "Geprüft am 12.03.2024 durch den Sachverständigen der Überwachungsstelle; alle festgestellten Mängel behoben\r\n"
                 "Nachkontrolle 2024", false},
    };
    frmPreview* p = nullptr;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString bemerkung = QString::fromUtf8(f.bemerkung);
        sql(QStringLiteral("DELETE FROM Lagerbehälter"));
        tank(1, 60, [&](Lagerbehaelter::Satz_Lagerbehaelter& s) {
            s.RohrleitungSchutz = QStringLiteral("90,91");
            s.Bemerkung = bemerkung;
        });
        if (!p) {
            p = f10_im_vorgang(2);
            ASSERT_NE(p, nullptr);
            auf_pdf_umleiten();
        } else {
            waehlen(p, QStringLiteral("Lagerbehälter"));
        }
        ASSERT_EQ(p->Combo1()->currentText(), QStringLiteral("Lagerbehälter"));
        jobs_.clear();
        drucken(p);
        ASSERT_EQ(jobs_.size(), 1);
        const int seiten = pdf_seiten(jobs_[0]);
        EXPECT_EQ(p->Seitenzahl(), seiten);
        if (f.eine_zeile) EXPECT_EQ(seiten, 1);
        EXPECT_EQ(rumpf(pdf_text(jobs_[0], 1)).value(0), QStringLiteral("Behälter-Nr. 1"));

        // The remark's words: right of its caption, under the row before it, above the page number.
        const Datenblatt::Blatt& b = p->Grid1();
        const double links = b.einstellungen.rand_links / 20.0 + Datenblatt::Spaltenbreite(b, 1) / 20.0;
        const double spalte_2 = links + Datenblatt::Spaltenbreite(b, 2) / 20.0;
        double rechts = links;
        for (int s = 2; s <= 4; ++s) rechts += Datenblatt::Spaltenbreite(b, s) / 20.0;
        std::vector<Wort> woerter;
        for (int n = 1; n <= seiten && woerter.empty(); ++n) {
            double hoehe = 0;
            const std::vector<Wort> alle = pdf_woerter(jobs_[0], n, &hoehe);
            const auto kopf = std::find_if(alle.begin(), alle.end(), [](const Wort& w) { return w.text == QStringLiteral("Maßnahmeplan"); });
            if (kopf == alle.end()) continue;
            const auto seite = std::find_if(alle.begin(), alle.end(), [](const Wort& w) { return w.text == QLatin1String("Seite"); });
            ASSERT_NE(seite, alle.end());
            // By the words' middles: a font's boxes may reach into the neighbouring rows.
            for (const Wort& w : alle) {
                const double mitte = (w.oben + w.unten) / 2;
                if (mitte > kopf->unten && mitte < seite->oben && w.links > links) woerter.push_back(w);
            }
        }
        ASSERT_FALSE(woerter.empty()) << "the remark was not printed";
        QStringList gelesen;
        for (const Wort& w : woerter) {
            gelesen << w.text;
            EXPECT_LE(w.rechts, rechts) << w.text.toStdString() << " runs past the row";
        }
        EXPECT_EQ(gelesen, bemerkung.split(QRegularExpression(QStringLiteral("\\s+"))));
        // It uses the free cells beside its own.
        EXPECT_GT(std::max_element(woerter.begin(), woerter.end(), [](const Wort& x, const Wort& y) { return x.rechts < y.rechts; })->rechts, spalte_2);
        const auto nach = std::find_if(woerter.begin(), woerter.end(), [](const Wort& w) { return w.text == QLatin1String("Nachkontrolle"); });
        ASSERT_NE(nach, woerter.end());
        if (f.eine_zeile) {
            for (const Wort& w : woerter) EXPECT_NEAR(w.oben, woerter.front().oben, 1.0) << w.text.toStdString() << " is not on the remark's line";
        } else {
            EXPECT_GT(nach->oben, std::prev(nach)->oben + 5) << "the line break is lost";
            EXPECT_NEAR(nach->links, woerter.front().links, 1.0);
        }
    }
}

TEST_F(Datenblaetter_Test, ABlockLongerThanAPageLeavesNoHeadingOrSingleRowAlone)
{
    massnahme(90, "Kathodenschutz");
    massnahme(91, "Auffangwanne");
    tank(1, 60, [](Lagerbehaelter::Satz_Lagerbehaelter& s) {
        s.BehaelterSchutz = QStringLiteral("90,91");
        s.RohrleitungSchutz = QStringLiteral("90,91");
    });
    // Each chamber more moves every row below the chamber table one row down, so the page's
    // foot meets each of those rows once.
    QPrinter drucker(QPrinter::HighResolution);
    int umgebrochen = 0;
    for (int16_t k = 1; k <= 45; ++k) {
        kammer(1, k, "Heizöl", "1000");
        const Datenblatt::Blatt b = bauen(QStringLiteral("Lagerbehälter"));
        Datenblatt::Drucker_einrichten(b, drucker);
        const auto seiten = Datenblatt::Seiten(b, drucker);
        // A block of 52 rows (the last row is the empty break row) fits one page.
        if (b.zeilen() - 1 <= 52) EXPECT_EQ(seiten.size(), 1u) << k << " chambers, " << b.zeilen() << " rows";
        for (size_t i = 0; i < seiten.size(); ++i) {
            int letzte = 0;
            EXPECT_GE(volle_zeilen(b, seiten[i].first, seiten[i].second, &letzte), 2) << k << " chambers, page " << i + 1;
            ASSERT_GT(letzte, 0);
            EXPECT_FALSE(b.zelle(letzte, 1).silber) << k << " chambers, page " << i + 1 << " ends with " << b.text(letzte, 1).toStdString();
        }
        umgebrochen += seiten.size() > 1;
    }
    EXPECT_GT(umgebrochen, 20);

    // Printed and read back page by page.
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    auf_pdf_umleiten();
    drucken(p);
    ASSERT_EQ(jobs_.size(), 1);
    EXPECT_EQ(pdf_seiten(jobs_[0]), 2);
    seiten_pruefen(jobs_[0], ueberschriften(p->Grid1()), "Lagerbehälter");
}

// A defect text of 90 lines makes a row taller than a page: it goes on over the pages, every
// line printed once, in order, between the header and the page number, inside the margins; the
// preview counts the same pages.
TEST_F(Datenblaetter_Test, ARowTallerThanAPageGoesOnOverThePages)
{
    tank(1, 60);
    QStringList zeilen;
    for (int i = 1; i <= 90; ++i) zeilen << QStringLiteral("Zeile %1 Rost am Boden, Riss").arg(i, 2, 10, QLatin1Char('0'));
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [&](Ueberpruefung::Satz_Ueberpruefung& s) {
        s.Maengeltext = zeilen.join(QLatin1Char('\n'));
        s.Pruefer = QStringLiteral("Prüfer Anton");
    });
    ASSERT_GE(zeilen.join(QLatin1Char('\n')).size(), 2400);
    frmPruefung* f = oeffnen_von(2, 1);
    ASSERT_NE(f, nullptr);
    taste(f->List1(), Qt::Key_F10);
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Combo1()->currentText(), QStringLiteral("Prüfungen"));
    auf_pdf_umleiten();
    drucken(p);
    ASSERT_EQ(jobs_.size(), 1);
    const int seiten = pdf_seiten(jobs_[0]);
    EXPECT_GE(seiten, 2);
    EXPECT_EQ(p->Seitenzahl(), seiten);

    const double rand_oben = p->Grid1().einstellungen.rand_oben / 20.0, rand_unten = p->Grid1().einstellungen.rand_unten / 20.0;
    QStringList gelesen;
    for (int n = 1; n <= seiten; ++n) {
        static const QRegularExpression zeile(QStringLiteral("Zeile (\\d\\d)"));
        for (auto it = zeile.globalMatch(pdf_text(jobs_[0], n)); it.hasNext();) gelesen << it.next().captured(1);
        double hoehe = 0;
        const std::vector<Wort> woerter = pdf_woerter(jobs_[0], n, &hoehe);
        ASSERT_GT(hoehe, 0);
        double seite_oben = hoehe, kopf_unten = 0;
        for (const Wort& w : woerter) {
            if (w.text == QLatin1String("Seite")) seite_oben = std::min(seite_oben, w.oben);
            if (w.text == QLatin1String("Aktenzeichen:")) kopf_unten = std::max(kopf_unten, w.unten);
        }
        for (const Wort& w : woerter) {
            if (w.text != QLatin1String("Zeile")) continue;
            EXPECT_GE(w.oben, rand_oben) << "page " << n;
            EXPECT_LE(w.unten, hoehe - rand_unten) << "page " << n;
            EXPECT_LE(w.unten, seite_oben) << "page " << n << ": a line runs into the page number";
            EXPECT_GE(w.oben, kopf_unten) << "page " << n << ": a line runs into the header";
        }
    }
    QStringList erwartet;
    for (int i = 1; i <= 90; ++i) erwartet << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(gelesen, erwartet);
    // The inspector's row and the rows after the defect text are printed once as well.
    EXPECT_EQ(pdf_text(jobs_[0]).count(QStringLiteral("Prüfer Anton")), 1);
}

// A sheet keeps the layouts of its wrapping cells, so that a long text is shaped once for its
// fitted row height, its pages and its painting. They serve only the text, font and room they
// were made for: after each change below, a cell measured before is measured as a sheet that
// never measured it (a copy without the kept layouts), in its row height and in its pages.
TEST(Datenblatt_Umbruch, ACellChangedAfterMeasuringIsLaidOutAnew)
{
    QStringList absaetze;
    for (int i = 1; i <= 40; ++i) absaetze << QStringLiteral("Absatz %1: Rost am Boden des Behälters, Auffangwanne undicht").arg(i);
    const struct {
        const char* name;
        std::function<void(Datenblatt::Blatt&)> aendern;
    } faelle[] = {
        {"longer text", [&](Datenblatt::Blatt& b) { b.zelle(1, 2).text = absaetze.join(QLatin1Char('\n')); }},
        {"shorter text", [](Datenblatt::Blatt& b) { b.zelle(1, 2).text = QStringLiteral("kurz"); }},
        {"narrower column", [](Datenblatt::Blatt& b) { b.breite_setzen(2, 12); }},
        {"larger font", [](Datenblatt::Blatt& b) { b.einstellungen.schriftgroesse = 16; }},
        {"bold", [](Datenblatt::Blatt& b) { b.zelle(1, 2).fett = true; }},
        {"text beside it", [](Datenblatt::Blatt& b) { b.zelle(1, 3).text = QStringLiteral("daneben"); }},
    };
    QPrinter drucker(QPrinter::HighResolution);
    for (const auto& f : faelle) {
        Datenblatt::Blatt b;
        Drucker::Druck_Einstellungen(b);
        b.spalten_setzen(3);
        b.ueberlauf = true;
        b.breite_setzen(2, 55);
        Datenblatt::Zelle& c = b.zelle(1, 2);
        c.mehrzeilig = true;
        c.text = absaetze.mid(0, 20).join(QLatin1Char(' '));
        Datenblatt::Drucker_einrichten(b, drucker);
        const double vorher = Datenblatt::Texthoehe(b, 1, 2);
        Datenblatt::Seiten(b, drucker);
        f.aendern(b);
        Datenblatt::Blatt frisch = b;
        frisch.umbrueche().reset();
        const double erwartet = Datenblatt::Texthoehe(frisch, 1, 2);
        EXPECT_NE(erwartet, vorher) << f.name << ": the change must matter";
        EXPECT_EQ(Datenblatt::Texthoehe(b, 1, 2), erwartet) << f.name;
        EXPECT_EQ(Datenblatt::Seiten(b, drucker), Datenblatt::Seiten(frisch, drucker)) << f.name;
    }
}

// A sheet is built in a working size of 5000 rows and cut to its last row: the rows after the
// ones written are empty, a cut drops what stood in the rows cut off, also when the sheet grows
// again, and writing past the end extends it.
TEST(Datenblatt_Zeilen, TheWorkingSizeHoldsEmptyRowsAndACutDropsWhatStoodBeyondIt)
{
    Datenblatt::Blatt b;
    b.zeilen_setzen(5000);
    b.zelle(3, 1).text = QStringLiteral("drei");
    b.hoehe_setzen(2, 300);
    b.umbruch_setzen(4);
    EXPECT_EQ(b.zeilen(), 5000);
    EXPECT_EQ(b.text(3, 1), QStringLiteral("drei"));
    EXPECT_TRUE(b.text(4999, 1).isEmpty());
    EXPECT_EQ(b.hoehe(5000), 0);
    EXPECT_FALSE(b.umbruch(5000));
    EXPECT_TRUE(b.text(5001, 1).isEmpty());

    b.zeilen_setzen(4);
    EXPECT_EQ(b.zeilen(), 4);
    EXPECT_EQ(b.text(3, 1), QStringLiteral("drei"));
    EXPECT_EQ(b.hoehe(2), 300);
    EXPECT_TRUE(b.umbruch(4));

    b.zeilen_setzen(2);
    b.zeilen_setzen(6);
    EXPECT_EQ(b.zeilen(), 6);
    EXPECT_TRUE(b.text(3, 1).isEmpty());
    EXPECT_FALSE(b.umbruch(4));
    EXPECT_EQ(b.hoehe(2), 300);

    b.zelle(9, 2).text = QStringLiteral("neun");
    EXPECT_EQ(b.zeilen(), 9);
    EXPECT_EQ(b.text(9, 2), QStringLiteral("neun"));
    b.umbruch_setzen(12);
    EXPECT_EQ(b.zeilen(), 12);
    EXPECT_TRUE(b.umbruch(12));
}

// A word longer than its column and a path without a blank are broken inside the word where
// the line is full: read back from the PDF, every character is there, in order, and every line
// stays inside the cell.
TEST_F(Datenblaetter_Test, AWordLongerThanItsColumnBreaksInsideTheWordAndKeepsEveryCharacter)
{
    const std::vector<Langer_Text> texte = lange_texte(160, 150);
    tank(1, 60);
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [&](Ueberpruefung::Satz_Ueberpruefung& s) {
        s.Empfehlung = texte[0].text;
        s.Maengeltext = texte[1].text;
    });
    frmPruefung* f = oeffnen_von(2, 1);
    ASSERT_NE(f, nullptr);
    taste(f->List1(), Qt::Key_F10);
    frmPreview* p = frmPreview::Instanz();
    ASSERT_NE(p, nullptr);
    auf_pdf_umleiten();
    drucken(p);
    ASSERT_EQ(jobs_.size(), 1);
    // The text column's width in points; the text stands 2 points inside its left edge.
    const double spalte = Datenblatt::Spaltenbreite(p->Grid1(), 2) / 20.0;
    ASSERT_GT(spalte, 0);
    for (const Langer_Text& t : texte) ganz_in_der_zelle(jobs_[0], t, spalte - 2);
}

// A heading wider than its cell runs on into the empty cells beside it on its silver band: read
// from the printed page, the back under the end of its last word is silver, not white paper.
TEST_F(Datenblaetter_Test, AHeadingThatRunsOnKeepsItsBandUnderItsWholeText)
{
    fall();
    const Datenblatt::Blatt b = bauen(QStringLiteral("Lagerbehälter"));
    const QString pdf = pdf_drucken(b, QStringLiteral("kopf.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    double hoehe = 0;
    std::vector<Wort> w = pdf_woerter(pdf, 1, &hoehe);
    const auto it = std::find_if(w.begin(), w.end(), [](const Wort& x) { return x.text == QLatin1String("Infrastrukturelle"); });
    ASSERT_NE(it, w.end());
    const Wort& ende = *std::next(it);
    ASSERT_EQ(ende.text, QStringLiteral("Einrichtungen"));
    // The heading does run past its own cell.
    const double zelle_rechts = b.einstellungen.rand_links / 20.0 + Datenblatt::Spaltenbreite(b, 1) / 20.0;
    ASSERT_GT(ende.rechts, zelle_rechts);

    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), QStringLiteral("1"),
                                         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), pdf, ordner() + QStringLiteral("/kopf")});
    ASSERT_TRUE(p.waitForFinished(20000));
    QImage bild(ordner() + QStringLiteral("/kopf-1.png"));
    if (bild.isNull()) bild.load(ordner() + QStringLiteral("/kopf-01.png"));
    ASSERT_FALSE(bild.isNull());
    const int y = static_cast<int>((ende.oben + ende.unten) / 2);
    const QColor hinter(bild.pixel(static_cast<int>(ende.rechts) + 2, y));
    EXPECT_EQ(hinter.red(), 0xC0) << hinter.name().toStdString();
    // Left of the band's cell the paper stays white.
    const QColor vor(bild.pixel(static_cast<int>(b.einstellungen.rand_links / 20.0) - 3, y));
    EXPECT_EQ(vor.red(), 0xFF) << vor.name().toStdString();
}

// The preview records the whole paper: painted so, every word of every page stands where the
// printer with margins puts it on paper, on as many pages.
TEST_F(Datenblaetter_Test, APrinterThatPaintsTheWholePaperGetsTheSheetWhereItStandsOnPaper)
{
    fall();
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [](Ueberpruefung::Satz_Ueberpruefung& s) {
        for (int i = 1; i <= 150; ++i) s.Maengeltext += QStringLiteral("Absatz %1: Rost am Boden des Behälters\n").arg(i);
    });
    const Datenblatt::Blatt b = bauen(QStringLiteral("Prüfungen"));
    const QString papier = pdf_drucken(b, QStringLiteral("papier.pdf")), ganz = pdf_drucken(b, QStringLiteral("ganz.pdf"), true);
    ASSERT_FALSE(papier.isEmpty());
    ASSERT_FALSE(ganz.isEmpty());
    const int seiten = pdf_seiten(papier);
    ASSERT_GT(seiten, 1);
    EXPECT_EQ(pdf_seiten(ganz), seiten);
    for (int n = 1; n <= seiten; ++n) {
        double hoehe = 0;
        const std::vector<Wort> erwartet = pdf_woerter(papier, n, &hoehe), woerter = pdf_woerter(ganz, n, &hoehe);
        ASSERT_GT(erwartet.size(), 10u) << "page " << n;
        ASSERT_EQ(woerter.size(), erwartet.size()) << "page " << n;
        for (size_t i = 0; i < woerter.size(); ++i) {
            EXPECT_EQ(woerter[i].text, erwartet[i].text) << "page " << n;
            EXPECT_NEAR(woerter[i].links, erwartet[i].links, 0.5) << "page " << n << ": " << woerter[i].text.toStdString();
            EXPECT_NEAR(woerter[i].oben, erwartet[i].oben, 0.5) << "page " << n << ": " << woerter[i].text.toStdString();
        }
    }
}

// A free text of n characters: words of one to nine letters of the alphabet given, a blank
// between them and a line break after every seventh; it begins and ends with a letter.
QString freitext(int n, const QString& buchstaben)
{
    QString t;
    for (int i = 0; t.size() < n; ++i) {
        for (int k = 0; k <= i % 9; ++k) t += buchstaben.at((i + k) % buchstaben.size());
        t += i % 7 == 6 ? QLatin1Char('\n') : QLatin1Char(' ');
    }
    t.truncate(n);
    if (t.back().isSpace()) t.back() = buchstaben.at(0);
    return t;
}

// Remarks of 264, 2,400 and 10,000 characters with their line breaks, and the longest maker,
// inspector and defect class the fields take, printed on the tank, operator and inspection
// sheets: read back from the PDF, each text's characters come back in order, every piece of
// it inside its cell, and no word on any page is set smaller than 7 points.
TEST_F(Datenblaetter_Test, FreeTextsAndLongValuesWrapInsideTheirCellsAtAReadableSize)
{
    const QString hersteller = freitext(50, QStringLiteral("JY")), pruefer = freitext(100, QStringLiteral("KV")),
                  klasse = freitext(100, QStringLiteral("FH"));
    struct Textprobe {
        const char* was;
        QString text;
        int spalte;
        int bis_spalte;   // the last column of its room: the cells its row leaves free to its right
        QRegularExpression nur;
    };
    for (const int laenge : {264, 2400, 10000}) {
        const QString bemerkung = freitext(laenge, QStringLiteral("QXZ"));
        ASSERT_EQ(bemerkung.size(), laenge);
        ASSERT_TRUE(bemerkung.contains(QLatin1Char('\n')));
        sql(QStringLiteral("DELETE FROM Lagerbehälter"));
        sql(QStringLiteral("DELETE FROM Überprüfung"));
        tank(1, 60, [&](Lagerbehaelter::Satz_Lagerbehaelter& s) {
            s.Bezeichnung = hersteller;
            s.Pruefer = pruefer;
            s.Bemerkung = bemerkung;
        });
        pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [&](Ueberpruefung::Satz_Ueberpruefung& s) {
            s.Pruefer = pruefer;
            s.Maengelzuordnung = klasse;
            s.Maengeltext = bemerkung;
        });
        sql(QStringLiteral("UPDATE Betriebsdaten SET Bemerkung = '%1' WHERE NR = 1").arg(bemerkung));
        const QRegularExpression qxz(QStringLiteral("^[QXZ]+$")), jy(QStringLiteral("^[JY]+$")), kv(QStringLiteral("^[KV]+$")),
            fh(QStringLiteral("^[FH]+$"));
        const struct {
            const char* blatt;
            const char* masstab;   // a caption printed at the sheet's 10 points
            std::vector<Textprobe> proben;
        } blaetter[] = {
            {"Lagerbehälter", "Bemerkung", {{"remark", bemerkung, 2, 4, qxz}, {"maker", hersteller, 2, 2, jy}, {"inspector", pruefer, 2, 4, kv}}},
            {"Betreiberdaten", "Bemerkung", {{"remark", bemerkung, 2, 2, qxz}}},
            {"Prüfungen", "Mängeltext", {{"defect text", bemerkung, 2, 2, qxz}, {"inspector", pruefer, 2, 2, kv}, {"defect class", klasse, 2, 2, fh}}},
        };
        for (const auto& f : blaetter) {
            SCOPED_TRACE(std::string(f.blatt) + ", remark of " + std::to_string(laenge));
            const Datenblatt::Blatt b = bauen(QString::fromUtf8(f.blatt));
            const QString pdf = pdf_drucken(b, QStringLiteral("blatt.pdf"));
            ASSERT_FALSE(pdf.isEmpty());

            // Every word of every page, in reading order: page, line, left to right.
            struct Gelesen {
                Wort w;
                int seite;
            };
            std::vector<Gelesen> woerter;
            double masstab = 0;
            for (int seite = 1, n = pdf_seiten(pdf); seite <= n; ++seite) {
                double hoehe = 0;
                for (const Wort& w : pdf_woerter(pdf, seite, &hoehe)) {
                    woerter.push_back({w, seite});
                    if (w.text == QString::fromUtf8(f.masstab)) masstab = w.unten - w.oben;
                }
            }
            ASSERT_GT(masstab, 0) << "the caption was not printed";
            for (const Gelesen& g : woerter)
                EXPECT_GE(10.0 * (g.w.unten - g.w.oben) / masstab, 6.9)
                    << "page " << g.seite << ": \"" << g.w.text.toStdString() << "\" is printed too small to read";
            std::stable_sort(woerter.begin(), woerter.end(), [](const Gelesen& a, const Gelesen& c) {
                if (a.seite != c.seite) return a.seite < c.seite;
                if (std::abs(a.w.oben - c.w.oben) > 2) return a.w.oben < c.w.oben;
                return a.w.links < c.w.links;
            });

            for (const Textprobe& t : f.proben) {
                SCOPED_TRACE(t.was);
                double links = b.einstellungen.rand_links / 20.0;
                for (int s = 1; s < t.spalte; ++s) links += Datenblatt::Spaltenbreite(b, s) / 20.0;
                double rechts = links;
                for (int s = t.spalte; s <= t.bis_spalte; ++s) rechts += Datenblatt::Spaltenbreite(b, s) / 20.0;
                QString gelesen;
                for (const Gelesen& g : woerter) {
                    if (!t.nur.match(g.w.text).hasMatch()) continue;
                    gelesen += g.w.text;
                    EXPECT_GE(g.w.links, links) << g.w.text.toStdString() << " begins left of its cell";
                    EXPECT_LE(g.w.rechts, rechts) << g.w.text.toStdString() << " runs past its cell";
                }
                QString erwartet = t.text;
                erwartet.remove(QRegularExpression(QStringLiteral("\\s")));
                EXPECT_EQ(gelesen, erwartet);
            }
        }
    }
    // The remark keeps its own line breaks on the sheet.
    EXPECT_TRUE(bauen(QStringLiteral("Betreiberdaten")).zelle(33, 2).mehrzeilig);
}

TEST_F(Datenblaetter_Test, APageRangeOutsideTheSheetSaysSoAndPrintsNothing)
{
    fall();
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Seitenzahl(), 2);
    auf_pdf_umleiten();
    const struct {
        const char *von, *bis, *meldung;
    } faelle[] = {
        {"99", "", "Der Seitenbereich 99 bis 2 ist ungültig: das Datenblatt hat die Seiten 1 bis 2 !"},
        {"5", "3", "Der Seitenbereich 5 bis 3 ist ungültig: das Datenblatt hat die Seiten 1 bis 2 !"},
        {"3", "4", "Der Seitenbereich 3 bis 4 ist ungültig: das Datenblatt hat die Seiten 1 bis 2 !"},
        {"2", "1", "Der Seitenbereich 2 bis 1 ist ungültig: das Datenblatt hat die Seiten 1 bis 2 !"},
    };
    for (const auto& f : faelle) {
        meldungen.clear();
        drucken(p, QString::fromLatin1(f.von), QString::fromLatin1(f.bis));
        EXPECT_TRUE(jobs_.isEmpty()) << f.von << "-" << f.bis;
        ASSERT_EQ(meldungen.size(), 1u) << f.von << "-" << f.bis;
        EXPECT_EQ(meldungen[0].text, QString::fromUtf8(f.meldung));
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Druckvorschau "));
        EXPECT_FALSE(frmDrucker::geladen());
    }
    // A range that reaches beyond the last page prints the pages it holds.
    meldungen.clear();
    drucken(p, QStringLiteral("2"), QStringLiteral("9"));
    ASSERT_EQ(jobs_.size(), 1);
    EXPECT_EQ(pdf_seiten(jobs_[0]), 1);
    EXPECT_TRUE(pdf_text(jobs_[0]).contains(QStringLiteral("Behälter-Nr. 2")));
    EXPECT_TRUE(meldungen.empty());

    // A sheet of one page says so.
    waehlen(p, QStringLiteral("Abscheider"));
    drucken(p, QStringLiteral("2"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Der Seitenbereich 2 bis 1 ist ungültig: das Datenblatt hat nur die Seite 1 !"));
    EXPECT_EQ(jobs_.size(), 1);
}

TEST_F(Datenblaetter_Test, WorkbookOfTheSheetIsWrittenReadBackAndOpened)
{
    fall();
    start_gelingt = true;
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    const QString datei = Module1::Pfad_Auswertungen + QStringLiteral("/Excel/ZEL_Lagerbehälter.xlsx");
    ASSERT_TRUE(QFile::exists(datei));
    EXPECT_EQ(frmPreview::Exportdatei + QStringLiteral(".xlsx"), datei);
    ASSERT_EQ(urls.size(), 1);
    EXPECT_TRUE(urls[0].endsWith(QStringLiteral("/Excel/ZEL_Lagerb%C3%A4lter.xlsx")) || urls[0].endsWith(QStringLiteral("ZEL_Lagerbehälter.xlsx")))
        << urls[0].toStdString();
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), datei});
    unzip.waitForFinished(20000);
    const QString xml = QString::fromUtf8(unzip.readAllStandardOutput());
    EXPECT_TRUE(xml.contains(QStringLiteral("name=\"Mappe1\"")));
    for (const char* t : {"Behälter-Nr. 1", "Behälter-Nr. 2", "3 x 1000 = 3000 cbm", "Kathodenschutz"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(t))) << t;
    EXPECT_TRUE(meldungen.empty());
    // No temporary file stays beside it.
    EXPECT_EQ(QDir(Module1::Pfad_Auswertungen + QStringLiteral("/Excel")).entryList(QDir::Files).size(), 1);
    // The cells keep their alignment: the chamber number centred, the volume right-aligned,
    // the rest as the spreadsheet aligns them.
    const Mappe tank(datei);
    EXPECT_EQ(tank.text(QStringLiteral("A27")), QStringLiteral("1"));
    EXPECT_EQ(tank.ausrichtung(QStringLiteral("A27")), QStringLiteral("center"));
    EXPECT_EQ(tank.text(QStringLiteral("C28")), QStringLiteral("3.000,00 cbm"));
    EXPECT_EQ(tank.ausrichtung(QStringLiteral("C28")), QStringLiteral("right"));
    EXPECT_EQ(tank.ausrichtung(QStringLiteral("C29")), QStringLiteral("right"));
    EXPECT_EQ(tank.ausrichtung(QStringLiteral("B27")), QString());
    EXPECT_FALSE(tank.umbruch(QStringLiteral("B27")));

    // A long defect text wraps in its cell, and its row is as high as on paper.
    pruefung(QStringLiteral("L"), 1, QStringLiteral("01.02.2022"), [](Ueberpruefung::Satz_Ueberpruefung& s) {
        s.Maengeltext = QStringLiteral("Leck\nRost\nRiss");
    });
    waehlen(p, QStringLiteral("Prüfungen"));
    ASSERT_EQ(p->Grid1().text(10, 2), QStringLiteral("Leck\nRost\nRiss"));
    QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    const Mappe pruefungen(Module1::Pfad_Auswertungen + QStringLiteral("/Excel/ZEL_Prüfungen.xlsx"));
    EXPECT_EQ(pruefungen.text(QStringLiteral("B10")), QStringLiteral("Leck\nRost\nRiss"));
    EXPECT_TRUE(pruefungen.umbruch(QStringLiteral("B10")));
    EXPECT_FALSE(pruefungen.umbruch(QStringLiteral("B4")));
    EXPECT_DOUBLE_EQ(pruefungen.hoehe(10), p->Grid1().hoehe(10) / 20.0);
    EXPECT_GT(pruefungen.hoehe(10), 2 * pruefungen.hoehe(4));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Datenblaetter_Test, AnOperatorRemarkOverTheCellLimitIsCutAndTheCutReported)
{
    // 40,000 characters: a last one of two code units that the cut must not split.
    QString lang(Arbeitsmappe::Max_Zeichen - 1, QLatin1Char('x'));
    lang += QString::fromUtf8("\xF0\x9F\x98\x80") + QString(40000 - Arbeitsmappe::Max_Zeichen, QLatin1Char('y'));
    sql(QStringLiteral("UPDATE Betriebsdaten SET Bemerkung = '%1' WHERE NR = 1").arg(lang));
    start_gelingt = true;
    frmPreview* p = f10_im_vorgang(0);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Grid1().text(33, 2).size(), lang.size());
    QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    const QString datei = Module1::Pfad_Auswertungen + QStringLiteral("/Excel/ZEL_Betreiberdaten.xlsx");
    ASSERT_TRUE(QFile::exists(datei));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Die Arbeitsmappe ") + QDir::toNativeSeparators(datei)
                                     + QStringLiteral(" wurde geschrieben. Zellen mit mehr als 32.767 Zeichen wurden auf 32.767 Zeichen gekürzt: B33"));
    EXPECT_EQ(meldungen[0].stil, 64);
    const Mappe m(datei);
    EXPECT_EQ(m.text(QStringLiteral("B33")), lang.left(Arbeitsmappe::Max_Zeichen - 1));
    EXPECT_EQ(m.text(QStringLiteral("A33")), QStringLiteral("Bemerkung"));
    // And it is opened as any workbook.
    EXPECT_EQ(urls.size(), 1);
}

TEST_F(Datenblaetter_Test, AWorkbookThatCannotBeWrittenNamesTheFileAndTheReason)
{
    fall();
    start_gelingt = true;
    frmPreview* p = f10_im_vorgang(2);
    ASSERT_NE(p, nullptr);
    const QString excel = ordner() + QStringLiteral("/Auswertungen/Excel");
    const QString datei = excel + QStringLiteral("/ZEL_Lagerbehälter.xlsx");
    const auto fehlgeschlagen = [&](const char* fall, const QString& grund) {
        ASSERT_EQ(meldungen.size(), 1u) << fall;
        const QString text = meldungen[0].text;
        EXPECT_TRUE(text.startsWith(QStringLiteral("Excel Export fehlgeschlagen !\rDie Datei ") + QDir::toNativeSeparators(datei)
                                    + QStringLiteral(" kann nicht geschrieben werden: ")))
            << fall << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(grund)) << fall << ": " << text.toStdString();
        EXPECT_EQ(meldungen[0].titel, QStringLiteral("Druckvorschau "));
        EXPECT_TRUE(urls.isEmpty()) << fall;
        meldungen.clear();
    };

    // A folder in the way of the workbook.
    ASSERT_TRUE(QDir().mkpath(datei));
    QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    fehlgeschlagen("Ordner", QStringLiteral("Der Pfad ist ein Ordner"));
    ASSERT_TRUE(QDir().rmdir(datei));

    // A file in the way of the reports folder.
    {
        QDir(ordner() + QStringLiteral("/Auswertungen")).removeRecursively();
        QDir().mkpath(ordner() + QStringLiteral("/Auswertungen"));
        QFile f(excel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    fehlgeschlagen("Datei statt Ordner", QStringLiteral("der Ordner ") + QDir::toNativeSeparators(excel) + QStringLiteral(" kann nicht angelegt werden"));
    QFile::remove(excel);

    // A full disk: the file system refuses every byte beyond the first few thousand, as a full
    // one does (the limit of the file size stands in for it; the write then fails with EFBIG).
    QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    ASSERT_TRUE(meldungen.empty());
    ASSERT_TRUE(QFile::exists(datei));
    QFile alt(datei);
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    const QByteArray vorher = alt.readAll();
    alt.close();
    urls.clear();
    {
        Dateigrenze grenze(2048);
        ASSERT_TRUE(grenze.gesetzt());
        QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    }
    fehlgeschlagen("voll", QString::fromLocal8Bit(std::strerror(EFBIG)));
    ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
    EXPECT_EQ(alt.readAll(), vorher);   // the workbook written before stays whole
    alt.close();
    EXPECT_EQ(QDir(excel).entryList(QDir::Files), QStringList{QStringLiteral("ZEL_Lagerbehälter.xlsx")});

    // A read-only folder.
    {
        Schreibgeschuetzt schutz(excel);
        if (!schutz.wirksam()) GTEST_SKIP() << "no way to make a folder read-only for this user";
        QTest::mouseClick(p->Command1(2), Qt::LeftButton);
    }
    ASSERT_EQ(meldungen.size(), 1u);
    const QString text = meldungen[0].text;
    EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(EACCES))) || text.contains(QString::fromLocal8Bit(std::strerror(EPERM))))
        << text.toStdString();
    fehlgeschlagen("schreibgeschützt", QString());
}

} // namespace
