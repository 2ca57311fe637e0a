// German on a machine whose locale is C: the dialogs Qt draws (the print dialog and the file
// dialog it opens) read German, and the printed headers of the chart and the data sheets show
// today's date as dd.mm.yyyy.
#include "support/Umgebung.h"

#include "app/Sprache.h"
#include "frame/Module1.h"
#include "printing/Datenblaetter.h"
#include "printing/Drucker.h"
#include "printing/Druckfenster.h"
#include "printing/frmChart.h"
#include "statistics/Statistik_Werte.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>

namespace {

// Starts from a C default locale, sets up the program's language and reads the results back from
// live objects: button texts of the print dialog and the file dialog opened from it, a calendar's
// day name, and the dates in the chart and data sheet headers. Both dialogs block their caller, so
// timers queued beforehand read and reject them from inside their event loops. Default locale and
// translators belong to the whole process, so TearDown takes both back.
class SpracheTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        vorher_ = QLocale();
        // The machine's locale, as a fresh Linux installation has it.
        QLocale::setDefault(QLocale::c());
    }
    void TearDown() override
    {
        frmChart::Entladen();
        Druckfenster::Entladen();
        // deleteLater only posts an event; sending it now destroys the objects waiting for it
        // while translators and locale are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Finds the translators parented to the application; left installed, they would go on
        // translating in later tests of the same process.
        for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
        QLocale::setDefault(vorher_);
        Umgebung::TearDown();
    }

    // Collects the button texts without the mnemonic mark, so that "&Drucken" matches an exact
    // search for "Drucken".
    static QStringList knoepfe(QWidget* dialog)
    {
        QStringList l;
        for (QDialogButtonBox* box : dialog->findChildren<QDialogButtonBox*>())
            for (QAbstractButton* b : box->buttons()) l << b->text().remove(QLatin1Char('&'));
        return l;
    }

    QLocale vorher_;
};

TEST_F(SpracheTest, QtDialogsSpeakGermanAndPrintedDatesTakeTheGermanForm)
{
    ASSERT_TRUE(Sprache::Einrichten(*qApp));
    EXPECT_EQ(QLocale().language(), QLocale::German);

    // The system's print dialog, as the report window shows it; from it, the file dialog of
    // printing to a file.
    QStringList druck, datei;
    QString datei_titel;
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        druck = knoepfe(d);
        // Without an enabled button datei stays empty, and the search for "Abbrechen" in it fails
        // below.
        if (auto* waehlen = d->findChild<QToolButton*>(QStringLiteral("fileBrowser")); waehlen && waehlen->isEnabled()) {
            // Must be queued before the click: click() returns once the file dialog is closed, and
            // this timer is what closes it.
            QTimer::singleShot(0, [&] {
                auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!f) return;
                datei = knoepfe(f);
                datei_titel = f->windowTitle();
                f->reject();
            });
            waehlen->click();
        }
        // Ends the modal loop, so that Druckdialog_zeigen returns; the rejection is behind the
        // false expected there.
        d->reject();
    });
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    int kopien = 1;
    EXPECT_FALSE(Drucker::Druckdialog_zeigen(drucker, kopien));
    EXPECT_TRUE(druck.contains(QStringLiteral("Abbrechen"))) << druck.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(druck.contains(QStringLiteral("Drucken"))) << druck.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(datei.contains(QStringLiteral("Abbrechen"))) << datei.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(datei_titel.contains(QStringLiteral("Print"))) << datei_titel.toStdString();

    // The calendar names its days in German.
    QCalendarWidget kalender;
    // Qt counts weekdays from 1 for Monday to 7 for Sunday.
    EXPECT_EQ(kalender.locale().dayName(1), QStringLiteral("Montag"));

    const QString heute = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    // The chart's header.
    Druckfenster* f = Druckfenster::Instanz();
    f->Drucken_UeberSchrift(nullptr, QStringLiteral(" Anlagen nach Art "));
    f->Drucken_Beschriftung(1, QStringLiteral(" Anlagenart "), 30);
    f->Drucken_Beschriftung(2, QStringLiteral("Anzahl"), 10);
    f->Drucken_Inhalt(1, 1, QStringLiteral("Lagerbehälter"));
    f->Drucken_Inhalt(2, 3, QStringLiteral("12"));
    ++Module1::Ausgabe_Zeile;
    f->show();
    Statistik::Grafik_Art = 102;
    QTest::mouseClick(f->Grafik(), Qt::LeftButton);
    ASSERT_TRUE(frmChart::geladen());
    EXPECT_TRUE(frmChart::Instanz()->Titel_oben().endsWith(heute + QStringLiteral("\r\n\r\n"))) << frmChart::Instanz()->Titel_oben().toStdString();

    // A data sheet's header.
    erststart();
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    ASSERT_TRUE(Datenblaetter::Bauen(QStringLiteral("Abscheider"),
                                     {QStringLiteral("1234"), 1, QStringLiteral("1"), QStringLiteral("Umweltamt"), QStringLiteral("Meier")}, blatt, l));
    // Here /r and /n are plain text with forward slashes, not escape sequences, so the date must
    // stand literally between them.
    EXPECT_TRUE(blatt.kopf.Text().contains(QStringLiteral("/r ") + heute + QStringLiteral("/n"))) << blatt.kopf.Text().toStdString();
}

} // namespace
