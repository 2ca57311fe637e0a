// Every window besides the case window is legible at the desktop's font: no text drawn
// smaller, no caption or label cut off by its control.
#include "app/ZEL.h"
#include "app/frmAbout.h"
#include "frame/Balken.h"
#include "frame/Module1.h"
#include "frame/frmDialog.h"
#include "lists/Fenster4.h"
#include "lists/frmFileList.h"
#include "printing/Druckfenster.h"
#include "printing/frmDrucker.h"
#include "settings/DBOptionen.h"
#include "settings/Optionen.h"
#include "settings/frmLogin.h"
#include "settings/frmUpdate.h"
#include "support/Lesbarkeit.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Fixture for windows that are shown and then measured. Some of them come from Instanz() or
// offen() and are not owned by the test body, so they are unloaded in TearDown instead of at the
// end of a scope.
class Lesbarkeit_Fenster : public Umgebung {
protected:
    void TearDown() override
    {
        Module1::Balken_schliessen();
        Fenster4::Entladen();
        Druckfenster::Entladen();
        frmDrucker::Entladen();
        frmAbout::Entladen();
        frmFileList::Entladen();
        // Runs deletions queued with deleteLater now, for all receivers, so that those widgets are
        // gone before the base class tears down its environment.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Umgebung::TearDown();
    }
    static void pruefen(QWidget* f, const char* name)
    {
        // Showing the window and handling pending events lets fonts and layout take effect;
        // measured earlier, the controls could still have provisional sizes.
        f->show();
        QApplication::processEvents();
        // Comparing with an empty list makes a failure print the defects found, and EXPECT lets
        // the remaining windows still be checked.
        EXPECT_EQ(Lesbarkeit::Maengel(f), QStringList()) << name;
    }
};

TEST_F(Lesbarkeit_Fenster, HauptfensterEinstellungenListenBerichtUndFortschritt)
{
    datenbank_oeffnen();
    {
        // The braces matter: with QString() in their place this line would declare a function. The
        // scope destroys the window before the next one is built.
        ZEL z(QString{});
        pruefen(&z, "ZEL");
    }
    {
        Optionen o;
        pruefen(&o, "Optionen");
    }
    {
        DBOptionen o;
        pruefen(&o, "DBOptionen");
    }
    {
        frmLogin l;
        pruefen(&l, "frmLogin");
    }
    {
        frmUpdate u;
        pruefen(&u, "frmUpdate");
    }
    pruefen(frmAbout::Instanz(), "frmAbout");
    pruefen(frmFileList::Instanz(), "frmFileList");
    pruefen(frmDrucker::Instanz(), "frmDrucker");

    Fenster4* liste = Fenster4::Instanz();
    liste->FensterUeberSchrift(fenster.get(), QStringLiteral(" Städte "));
    liste->FensterBeschriftung(0, QStringLiteral("Nr"), 4);
    liste->FensterBeschriftung(1, QStringLiteral(" Stadt "), 20);
    liste->FensterInhalt(0, QStringLiteral("1"));
    // This entry has 26 characters, more than the 20 passed with its heading.
    liste->FensterInhalt(1, QStringLiteral("Neustadt an der Weinstraße"));
    liste->PosPlus();
    pruefen(liste, "Fenster4");

    Druckfenster* bericht = Druckfenster::Instanz();
    bericht->Drucken_UeberSchrift(nullptr, QStringLiteral(" Anlagen nach Art "));
    bericht->Drucken_Beschriftung(1, QStringLiteral(" Anlagenart "), 30);
    bericht->Drucken_Inhalt(1, 1, QStringLiteral("Lagerbehälter"));
    pruefen(bericht, "Druckfenster");

    Module1::Balken_oeffnen(100, QStringLiteral("Export"));
    Module1::Balken_weiter(QStringLiteral("Export"));
    // Must be ASSERT, since pruefen dereferences the pointer at once.
    ASSERT_NE(Balken::offen(), nullptr);
    pruefen(Balken::offen(), "Balken");
}

TEST_F(Lesbarkeit_Fenster, MehrzeiligeMeldungUndEingabe)
{
    Module1::Antworter_setzen({});
    const struct {
        QString text;
        int16_t stil;
    } faelle[] = {
        {QStringLiteral("Tabelle Städte importiert !\r\r11 Fehler aufgetreten\r\r(siehe Protokoll)"), 48},
        {QStringLiteral("Sollen die Lagerbehälter - Daten gespeichert werden ?"), 4 + 32},
        {QStringLiteral("Bitte das Kennwort eingeben:"), 256},
    };
    for (const auto& f : faelle) {
        bool gesehen = false;
        // Queued before the message opens because Meldung_anzeigen blocks; the timer then fires
        // inside the dialog's event loop, while the captured locals still exist.
        QTimer::singleShot(0, [&] {
            frmDialog* d = frmDialog::offen();
            if (!d) return;
            gesehen = true;
            EXPECT_EQ(Lesbarkeit::Maengel(d), QStringList()) << f.text.toStdString();
            // Ends the dialog so that Meldung_anzeigen returns and the loop can go on.
            d->done(0);
        });
        Module1::Meldung_anzeigen(f.text, f.stil, QStringLiteral("Lesbarkeit"), 0);
        // Catches the case where no dialog was open when the timer fired, which would otherwise
        // pass without a check.
        EXPECT_TRUE(gesehen) << f.text.toStdString();
    }
}

} // namespace
