// The password window driven by keys and clicks: set, check, wrong, cancel, help.
#include "database/Datenbank.h"
#include "database/ZELPWRT.h"
#include "settings/frmLogin.h"
#include "frame/Module1.h"
#include "platform/Hilfefenster.h"
#include "support/Tastatur.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

using namespace ZELPWRT;

namespace {

class LoginTest : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        ZELPWRT::Werte_zuruecksetzen();
        Hash_Runden = 1000;
        datenbank_oeffnen();
        Tabelle_erstellen();
        // An earlier job's protocol, which the answers must extend, not replace.
        Module1::Protokoll_schreiben(1, QStringLiteral("Früherer Auftrag"));
        vorher = protokoll();
    }
    void TearDown() override
    {
        fenster_.reset();
        ZELPWRT::Werte_zuruecksetzen();
        Umgebung::TearDown();
    }

    frmLogin* oeffnen()
    {
        fenster_ = std::make_unique<frmLogin>(fenster.get());
        fenster_->show();
        QApplication::processEvents();
        return fenster_.get();
    }

    static void tippen(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
    }

    // The lines the answers added to the protocol.
    QStringList neue_zeilen() const { return protokoll().mid(vorher.size()); }

    std::unique_ptr<frmLogin> fenster_;
    QStringList vorher;
};

TEST_F(LoginTest, OhneKennwortSetztDieErsteAntwortEs)
{
    frmLogin* f = oeffnen();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Kennwort Verwaltung"));
    EXPECT_TRUE(f->Setzmodus());
    EXPECT_TRUE(f->txtPassword2()->isVisible());
    EXPECT_TRUE(f->lblLabels(1)->isVisible());
    EXPECT_EQ(f->lblLabels(1)->text(), QStringLiteral("bestätigen"));
    EXPECT_EQ(f->txtPassword1()->echoMode(), QLineEdit::Password);
    // Ten characters at most; typing on adds nothing.
    f->txtPassword1()->setFocus();
    QTest::keyClicks(f->txtPassword1(), QStringLiteral("abcdefghijklmn"));
    EXPECT_EQ(f->txtPassword1()->text(), QStringLiteral("abcdefghij"));
    f->txtPassword1()->clear();

    // An empty answer never opens the locked settings, also not by becoming the password.
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Bitte geben Sie ein Kennwort ein !"));
    EXPECT_FALSE(Kennwort_frei);
    EXPECT_EQ(Kennwort_Stand(), Stand::Keins);
    EXPECT_TRUE(f->isVisible());

    tippen(f->txtPassword1(), QStringLiteral("Wasser1"));
    tippen(f->txtPassword2(), QStringLiteral("Wasser2"));
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Kennwörter stimmen nicht überein !"));
    EXPECT_EQ(meldungen[1].stil, 64);
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("Kennwort Verwaltung"));
    EXPECT_EQ(Kennwort_Stand(), Stand::Keins);

    tippen(f->txtPassword2(), QStringLiteral("Wasser1"));
    f->txtPassword2()->setFocus();
    QTest::keyClick(f->txtPassword2(), Qt::Key_Return);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(Kennwort_frei);
    ASSERT_EQ(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[2].text, QStringLiteral("Neues Kennwort gespeichert !"));
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("Wasser1")), Pruefung::Richtig);
    EXPECT_EQ(neue_zeilen(), QStringList({"Bitte geben Sie ein Kennwort ein !", "Kennwörter stimmen nicht überein !",
                                          "Neues Kennwort gespeichert !"}));
    EXPECT_EQ(protokoll().mid(0, vorher.size()), vorher);
}

TEST_F(LoginTest, PruefenFalschDannRichtigDannSetzen)
{
    ASSERT_TRUE(Kennwort_setzen(QStringLiteral("Bodensee")));
    frmLogin* f = oeffnen();
    EXPECT_FALSE(f->Setzmodus());
    EXPECT_FALSE(f->txtPassword2()->isVisible());
    EXPECT_FALSE(f->lblLabels(1)->isVisible());

    for (const char* falsch : {"", "bodensee", "Bodensee1"}) {
        tippen(f->txtPassword1(), QString::fromUtf8(falsch));
        QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
        EXPECT_TRUE(f->isVisible()) << falsch;
        EXPECT_FALSE(Kennwort_frei) << falsch;
        ASSERT_FALSE(meldungen.empty());
        EXPECT_EQ(meldungen.back().text, QStringLiteral("Falsches Kennwort !"));
        EXPECT_EQ(meldungen.back().stil, 64);
        // Emptied for retyping.
        EXPECT_EQ(f->txtPassword1()->text(), QString());
    }
    tippen(f->txtPassword1(), QStringLiteral("Bodensee"));
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    EXPECT_TRUE(Kennwort_frei);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldungen.size(), 3u);   // success shows nothing
    EXPECT_EQ(neue_zeilen(), QStringList({"Falsches Kennwort !", "Falsches Kennwort !", "Falsches Kennwort !", "Kennwort OK !"}));

    // Opened again in the same run, the window sets a new password. Entries that differ
    // only by surrounding blanks count as equal; the first is stored as typed.
    f = oeffnen();
    EXPECT_TRUE(f->Setzmodus());
    tippen(f->txtPassword1(), QStringLiteral(" Rhein"));
    tippen(f->txtPassword2(), QStringLiteral("Rhein "));
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(meldungen.back().text, QStringLiteral("Neues Kennwort gespeichert !"));
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral(" Rhein")), Pruefung::Richtig);
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("Rhein")), Pruefung::Falsch);
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("Bodensee")), Pruefung::Falsch);
}

TEST_F(LoginTest, AbbrechenSperrtWieder)
{
    ASSERT_TRUE(Kennwort_setzen(QStringLiteral("Bodensee")));
    for (bool esc : {false, true}) {
        Kennwort_frei = true;
        frmLogin* f = oeffnen();
        EXPECT_TRUE(f->Setzmodus());
        tippen(f->txtPassword1(), QStringLiteral("Neu"));
        if (esc) QTest::keyClick(f->txtPassword1(), Qt::Key_Escape);
        else QTest::mouseClick(f->cmdCancel(), Qt::LeftButton);
        EXPECT_FALSE(f->isVisible()) << esc;
        EXPECT_FALSE(Kennwort_frei) << esc;
        EXPECT_EQ(Kennwort_pruefen(QStringLiteral("Bodensee")), Pruefung::Richtig);
    }
    // The next opening checks again.
    EXPECT_FALSE(oeffnen()->Setzmodus());
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(neue_zeilen(), QStringList());
}

TEST_F(LoginTest, UnlesbareTabelleOeffnetNichts)
{
    Module1::Fehler_Zaehler = 0;
    QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("DROP TABLE ZELPWRT"));
    frmLogin* f = oeffnen();
    EXPECT_FALSE(f->Setzmodus());
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    tippen(f->txtPassword1(), QStringLiteral("x"));
    QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
    EXPECT_FALSE(Kennwort_frei);
    EXPECT_TRUE(f->isVisible());
    // The empty answer is wrong without asking the database; the other shows the failure.
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Falsches Kennwort !"));
    EXPECT_EQ(meldungen[1].titel, QStringLiteral("Error"));
    EXPECT_TRUE(meldungen[1].text.contains(QStringLiteral("no such table")));
    EXPECT_EQ(Module1::Fehler_Zaehler, 1);
    EXPECT_TRUE(neue_zeilen().last().startsWith(QStringLiteral("- DBAction 1: ")));
}

TEST_F(LoginTest, F1ZeigtDieHilfe)
{
    frmLogin* f = oeffnen();
    Module1::Hilfe_Kontext = 0;
    QTest::keyClick(f->txtPassword2(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(Module1::Hilfe_Kontext, 0);
    QTest::keyClick(f->txtPassword2(), Qt::Key_F1);
    EXPECT_EQ(Module1::Hilfe_Kontext, 13);
    ASSERT_NE(Hilfefenster::instanz(), nullptr);
    EXPECT_TRUE(Hilfefenster::instanz()->isVisible());
    QTest::keyClicks(f->txtPassword1(), QStringLiteral("ab"));
    EXPECT_EQ(f->txtPassword1()->text(), QStringLiteral("ab"));
}

TEST_F(LoginTest, AbfragenModalWieEinAufrufer)
{
    ASSERT_TRUE(Kennwort_setzen(QStringLiteral("Donau")));
    Module1::Hilfe_Kontext = 0;
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        QTest::keyClicks(f->txtPassword1(), QStringLiteral("Donau"));
        QTest::keyClick(f->txtPassword1(), Qt::Key_Return);
    });
    EXPECT_TRUE(frmLogin::Kennwort_abfragen(fenster.get()));
    EXPECT_EQ(Module1::Hilfe_Kontext, 13);
    EXPECT_EQ(neue_zeilen(), QStringList({"Kennwort OK !"}));
}

// The dialog as a caller opens it, answered at the keyboard: Enter in "Kennwort" checks, a
// refused entry is emptied and keeps the focus, so that retyping replaces it; in set mode Enter
// in "bestätigen" stores, and a mismatch leaves the first entry selected.
// The dialog as a caller opens it, answered at the keyboard: Enter in "Kennwort" checks, a
// refused entry is emptied and keeps the focus, so that retyping replaces it; in set mode Enter
// in "bestätigen" stores, and a mismatch leaves the first entry selected.
TEST_F(LoginTest, EnterIstOkUndAbgelehnteEingabeWirdNeuGetippt)
{
    // Answers the modal dialog once it has the keyboard; a dialog left open is cancelled.
    const auto antworten = [](std::function<void(frmLogin*)> schritte) {
        QTimer::singleShot(0, [schritte] {
            auto* f = qobject_cast<frmLogin*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            if (QTest::qWaitForWindowActive(f) && QApplication::focusWidget() == f->txtPassword1()) schritte(f);
            else ADD_FAILURE() << "no keyboard in the dialog";
            if (f->isVisible()) f->reject();
        });
    };
    const auto fokus_in = [](QWidget* feld) { return QApplication::focusWidget() == feld ? QStringLiteral("|fokus") : QString(); };

    ASSERT_TRUE(Kennwort_setzen(QStringLiteral("Donau")));
    QStringList schritte;
    antworten([&](frmLogin* f) {
        QTest::keyClicks(Tastatur::Ziel(), QStringLiteral("Donua"));
        Tastatur::Taste(Qt::Key_Return);
        schritte << QStringLiteral("falsch:") + f->txtPassword1()->text() + fokus_in(f->txtPassword1());
        QTest::keyClicks(Tastatur::Ziel(), QStringLiteral("Donau"));
        schritte << f->txtPassword1()->text();
        Tastatur::Taste(Qt::Key_Enter, Qt::KeypadModifier);
    });
    EXPECT_TRUE(frmLogin::Kennwort_abfragen(fenster.get()));
    EXPECT_EQ(schritte, QStringList({"falsch:|fokus", "Donau"}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Falsches Kennwort !"));

    // Accepted in this run: the next opening sets a new password.
    meldungen.clear();
    schritte.clear();
    antworten([&](frmLogin* f) {
        EXPECT_TRUE(f->Setzmodus());
        QTest::keyClicks(Tastatur::Ziel(), QStringLiteral("Elbe"));
        Tastatur::Taste(Qt::Key_Tab);
        QTest::keyClicks(Tastatur::Ziel(), QStringLiteral("Elbx"));
        Tastatur::Taste(Qt::Key_Return);
        schritte << f->txtPassword1()->selectedText() + fokus_in(f->txtPassword1());
        QTest::keyClicks(Tastatur::Ziel(), QStringLiteral("Rhein"));
        Tastatur::Taste(Qt::Key_Tab);
        QTest::keyClicks(Tastatur::Ziel(), QStringLiteral("Rhein"));
        Tastatur::Taste(Qt::Key_Return);
    });
    EXPECT_TRUE(frmLogin::Kennwort_abfragen(fenster.get()));
    EXPECT_EQ(schritte, QStringList({"Elbe|fokus"}));
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_EQ(meldungen[0].text, QStringLiteral("Kennwörter stimmen nicht überein !"));
    EXPECT_EQ(meldungen[1].text, QStringLiteral("Neues Kennwort gespeichert !"));
    EXPECT_EQ(Kennwort_pruefen(QStringLiteral("Rhein")), Pruefung::Richtig);
}

} // namespace
