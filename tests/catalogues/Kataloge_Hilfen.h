#pragma once
// The one-text catalogue tests' shared set-up: a fresh embedded database with the inspector,
// defect-class and monitoring tables, and the helpers of the operator tests (statements,
// stand-in windows, the selection window driven from inside its modal showing).
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Ueberwachung.h"
#include "operators/Betrieb.h"

#include <QLineEdit>

class KatalogTest : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Pruefer::Tabelle_erstellen();
        Maengel::Tabelle_erstellen();
        Ueberwachung::Tabelle_erstellen();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    }

    // A row through the module's insert; nr 0 takes the next number. Gives the number stored.
    static int32_t eintragen(bool (*einfuegen)(Katalog::Satz_Katalog&), const QString& text, int32_t nr = 0)
    {
        Katalog::Satz_Katalog s;
        s.Nr = nr;
        s.Text = text;
        EXPECT_TRUE(einfuegen(s)) << text.toStdString();
        return s.Nr;
    }

    // The rows of a table as "Nr|text" (text trimmed), by number and text.
    static QStringList inhalt(const QString& tabelle)
    {
        return werte(QStringLiteral("SELECT Nr, ") + tabelle + QStringLiteral(" FROM ") + tabelle + QStringLiteral(" ORDER BY Nr, ") + tabelle);
    }

    // The case window's stand-in with the given fields.
    QWidget* vorgaenge(const QStringList& felder) { return fenster_mit(QStringLiteral("Vorgaenge"), felder); }

    static bool hat_fokus(QWidget* fenster, const QString& feld)
    {
        return fenster->focusWidget() && fenster->focusWidget()->objectName() == feld;
    }
};
