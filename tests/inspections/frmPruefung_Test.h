#pragma once
// Fixture of the inspection-window tests: a first-start database with case 1234/1, the case
// window loaded on it, and the window register showing windows one instance each, as the main
// window does.
#include "support/Tastatur.h"
#include "case_window/Vorgaenge_Test.h"
#include "filling_stations/Abfuellplatz.h"
#include "frame/Fensterregister.h"
#include "inspections/frmPruefung.h"

#include <QCalendarWidget>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>

class frmPruefungTest : public VorgaengeTest {
protected:
    inline static const QString AZ = QStringLiteral("00001234");

    void SetUp() override
    {
        VorgaengeTest::SetUp();
        stadt(AZ, QStringLiteral("Neustadt"));
        sachbearbeiter(3, QStringLiteral("Meier"), QStringLiteral("Umweltamt"));
        betreiber(AZ, 1, QStringLiteral("Alpha"));
        meldungen.clear();
        Fensterregister::Zeigen = [this](const QString& name) -> QWidget* {
            QPointer<QWidget>& f = offen_[name];
            if (!f) {
                const auto fabrik = Fensterregister::Fabrik_zu(name);
                if (!fabrik) return nullptr;
                f = fabrik(nullptr);
                f->setAttribute(Qt::WA_DeleteOnClose);
            }
            f->show();
            f->raise();
            f->activateWindow();
            return f;
        };
    }
    void TearDown() override
    {
        if (frmPruefung* p = frmPruefung::Instanz()) {
            p->Pruefung_geaendert = false;
            delete p;
        }
        Fensterregister::Zeigen = {};
        Fensterregister::Hauptfenster = nullptr;
        Module1::Nur_Lesen = 0;
        VorgaengeTest::TearDown();
    }

    static void tank(int16_t nr, int16_t frist, const std::function<void(Lagerbehaelter::Satz_Lagerbehaelter&)>& mehr = {})
    {
        Lagerbehaelter::Satz_Lagerbehaelter s;
        Lagerbehaelter::Satz_leeren(s);
        s.AZ = AZ;
        s.Nr = 1;
        s.Anlageart = QStringLiteral("L");
        s.MediumNr = nr;
        s.Prueffrist = frist;
        if (mehr) mehr(s);
        ASSERT_TRUE(Lagerbehaelter::Satz_einfuegen(s));
    }
    static void station(int16_t nr, int16_t frist)
    {
        Abfuellplatz::Satz_Abfuellplaetze s;
        Abfuellplatz::Satz_leeren(s);
        s.AZ = AZ;
        s.Nr = 1;
        s.Anlageart = QStringLiteral("A");
        s.MediumNr = nr;
        s.Prueffrist = frist;
        ASSERT_TRUE(Abfuellplatz::Satz_einfuegen(s));
    }
    static void pruefung(const QString& art, int16_t nr, const QString& datum,
                         const std::function<void(Ueberpruefung::Satz_Ueberpruefung&)>& mehr = {})
    {
        Ueberpruefung::Satz_Ueberpruefung s;
        s.AZ = AZ;
        s.Nr = 1;
        s.Anlageart = art;
        s.MedienNr = nr;
        s.PruefungDat = datum;
        for (FixText<10>* d : {&s.NaechstePruefungDat, &s.NachpruefungDat, &s.MPruefungDat}) *d = QStringLiteral("01.01.1900");
        if (mehr) mehr(s);
        ASSERT_TRUE(Ueberpruefung::Satz_einfuegen(s));
    }
    // The stored inspections of an installation: date, next date, and the columns asked for.
    static QStringList gespeichert(const QString& art, int nr, const QString& spalten = QStringLiteral("PrüfungDat, NächstePrüfungDat"))
    {
        return werte(QStringLiteral("SELECT %1 FROM Überprüfung WHERE Anlageart = '%2' AND MedienNr = %3 ORDER BY PrüfungDat")
                         .arg(spalten, art)
                         .arg(nr));
    }

    // The case window on the page of the kind (tab), case 1234/1 loaded, installation nr picked,
    // and its "Prüftermine" button clicked.
    frmPruefung* oeffnen_von(int tab, int nr)
    {
        if (!fall_) {
            fall_ = true;
            oeffnen();
            Fensterregister::Hauptfenster = w.get();
            w->SSTab1()->Tab_setzen(tab);
            w->Laden_Vorgaenge({QStringLiteral("1234"), 1});
            QApplication::processEvents();
        }
        QComboBox* liste = w->Combo(tab + 1, 0);
        if (nr > 0) {
            const int i = liste->findText(QString::number(nr));
            EXPECT_GE(i, 0);
            liste->setCurrentIndex(i);
        }
        QApplication::processEvents();
        auto* knopf = w->findChild<QPushButton*>(QStringLiteral("Pruefung(%1)").arg(tab + 1));
        EXPECT_NE(knopf, nullptr);
        QTest::mouseClick(knopf, Qt::LeftButton);
        QApplication::processEvents();
        frmPruefung* p = frmPruefung::Instanz();
        if (p) EXPECT_TRUE(QTest::qWaitForWindowActive(p));
        return p;
    }

    static QStringList eintraege(const QListWidget* l)
    {
        QStringList r;
        for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
        return r;
    }
    static QStringList eintraege(const QComboBox* c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
        return r;
    }
    // A click on an entry of the installation list (marks or unmarks it, makes it current).
    static void klicken(QListWidget* l, const QString& text)
    {
        const auto treffer = l->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(treffer.size(), 1) << text.toStdString();
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(treffer.first()).center());
        QApplication::processEvents();
    }
    // Types a date into the combo and leaves it with Tab, as a clerk enters a new inspection.
    static void neues_datum(frmPruefung* p, const QString& text)
    {
        QLineEdit* e = p->ComboPruef()->lineEdit();
        e->setFocus();
        e->selectAll();
        tasten(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The clerk goes into f (back into its window first, as a click does) and presses k: the
    // key goes where the keyboard sends it.
    static void taste(QWidget* f, Qt::Key k)
    {
        if (QApplication::activeWindow() != f->window()) {
            f->window()->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(f->window()));
        }
        f->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), f);
        ASSERT_TRUE(Tastatur::Taste(k));
    }

    // F8 in the field f, the save question answered "OK": the save ends with the message ergebnis.
    void speichern(QWidget* f, const QString& ergebnis)
    {
        meldungen.clear();
        antworten({6});
        taste(f, Qt::Key_F8);
        const QStringList texte = gezeigt();
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.back(), ergebnis) << texte.join(QLatin1Char('\n')).toStdString();
    }

    std::map<QString, QPointer<QWidget>> offen_;
    bool fall_ = false;
};
