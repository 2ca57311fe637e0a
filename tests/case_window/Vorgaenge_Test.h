#pragma once
// Fixture of the case-window tests: a fresh embedded database with the operator, town, street
// and clerk tables, the window shown and active, and the selection window driven from inside
// its modal showing.
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "frame/Module1.h"
#include "catalogues/Pruefer.h"
#include "inspections/Ueberpruefung.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/Schutz.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"
#include "operators/Betriebsdaten.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "platform/Registerkarte.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

class VorgaengeTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        Vorgaenge::Werte_zuruecksetzen();
        // The tables and built-in rows as a first start of the program makes them.
        erststart();
        Module1::Fehler_Zaehler = 0;
        // The tests' windows are found by the message service: the fixture's window counts.
        meldungen.clear();
    }
    void TearDown() override
    {
        Vorgaenge::Daten_geaendert = false;
        w.reset();
        Fenster4::Entladen();
        QApplication::processEvents();
        Umgebung::TearDown();
    }

    Vorgaenge* oeffnen()
    {
        w.reset();
        w = std::make_unique<Vorgaenge>();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        return w.get();
    }

    // Opens the window with the stored case 1234/1 loaded, in edit mode.
    Vorgaenge* fall_bearbeiten()
    {
        oeffnen();
        w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
        w->Maske_bearbeiten(-1);
        return w.get();
    }
    // A new installation on its page (digit 3..8), as the clerk makes it with the page's button.
    void neue_anlage(int seite)
    {
        w->SSTab1()->Tab_setzen(seite - 1);
        antworten({6});
        w->Medium1_neu(seite)->click();
        QApplication::processEvents();
    }

    static void sql(const QString& s)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    // Rows of a query, columns trimmed and joined by "|".
    static QStringList werte(const QString& abfrage)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(abfrage)) return {QStringLiteral("<Fehler> ") + q.lastError().text()};
        while (q.next()) {
            QStringList zeile;
            for (int i = 0; i < q.record().count(); ++i) zeile << q.value(i).toString().trimmed();
            l << zeile.join(QLatin1Char('|'));
        }
        return l;
    }

    static void stadt(const QString& az, const QString& name)
    {
        Staedte::Satz_Staedte s;
        Staedte::Satz_leeren(s);
        s.AZ = az;
        s.Stadt = name;
        ASSERT_TRUE(Staedte::Satz_einfuegen(s));
    }
    static void strasse(const QString& name, const QString& plz, const QString& ort)
    {
        Strassen::Satz_Strassen s;
        Strassen::Satz_leeren(s);
        s.StrName = name;
        s.PLZ = plz;
        s.Ort = ort;
        ASSERT_TRUE(Strassen::Satz_einfuegen(s));
    }
    static void sachbearbeiter(int16_t nr, const QString& name, const QString& amt)
    {
        sql(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (%1, '', '%2', '', '%3', '')").arg(nr).arg(name, amt));
    }
    // An operator row; the case number it was stored with.
    static int32_t betreiber(const QString& az, int32_t nr, const QString& name,
                             const std::function<void(Betriebsdaten::Satz_Betriebsdaten&)>& mehr = {})
    {
        Betriebsdaten::Satz_Betriebsdaten s;
        Betriebsdaten::Satz_leeren(s);
        s.AZ = az;
        s.NR = nr;
        s.Name = name;
        s.SB = QStringLiteral("Meier");
        s.Amt = QStringLiteral("Umweltamt");
        if (mehr) mehr(s);
        EXPECT_TRUE(Betriebsdaten::Satz_einfuegen(s));
        return s.NR;
    }

    // Types a text key by key, umlauts included.
    static void tasten(QWidget* feld, const QString& text)
    {
        for (const QChar c : text) {
            const int taste = c.toUpper().unicode();
            QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(c));
            QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(c));
            QApplication::sendEvent(feld, &druck);
            QApplication::sendEvent(feld, &los);
        }
    }
    // Replaces a field's text as a user does: all selected, then typed.
    static void tippen(QWidget* feld, const QString& text)
    {
        feld->setFocus();
        Textfeld::Markieren(feld, 0);
        if (text.isEmpty()) QTest::keyClick(feld, Qt::Key_Delete);
        else tasten(feld, text);
    }
    static QString text(QWidget* feld) { return Textfeld::Text(feld); }
    // As a clerk does while a job runs elsewhere: back to the case window, a field typed over, F8.
    void ueberschreiben_und_speichern(QWidget* feld, const QString& neu)
    {
        zurueck_in(feld);
        Textfeld::Markieren(feld, 0);
        tasten(QApplication::focusWidget(), neu);
        Tastatur::Taste(Qt::Key_F8);
    }
    // Back to the case window, with the keyboard in a field.
    void zurueck_in(QWidget* feld)
    {
        // The offscreen platform gives the activation only when asked.
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
        feld->setFocus();
    }

    // The texts of the messages shown since the last call.
    QStringList gezeigt()
    {
        QStringList l;
        for (const Meldung& m : meldungen) l << m.text;
        meldungen.clear();
        return l;
    }

    std::unique_ptr<Vorgaenge> w;
};
