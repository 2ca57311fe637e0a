/*
 * Gives each test its own temporary data folder, reset shared values and scripted answers in place
 * of the clerk. SetUp drops the old connection, resets the values, sets the paths and then
 * installs callbacks that record messages, program starts and URLs in the fixture's members. The
 * test's steps fill the answer queues and read those records back; the remaining helpers open a
 * database and check the protocol. TearDown takes the callbacks out again, which it must, since
 * they hold a pointer to the fixture.
 */
#include "support/Umgebung.h"

#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "lists/Fenster4.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "platform/Plattform.h"

#include <QDir>
#include <csignal>
#include <algorithm>
#include <QFile>

void Umgebung::SetUp()
{
    // The program's start sets how it meets a file-size limit; each test leaves it as it found it.
    sigaction(SIGXFSZ, nullptr, &dateigrenze_signal_);
    // The folder lives until the fixture is destroyed, so it still exists when TearDown closes the
    // database in it.
    tmp_ = std::make_unique<QTemporaryDir>();
    ASSERT_TRUE(tmp_->isValid());
    QDir(tmp_->path()).mkpath(QStringLiteral("data"));
    QDir(tmp_->path()).mkpath(QStringLiteral("config"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(tmp_->path() + QStringLiteral("/data")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(tmp_->path() + QStringLiteral("/config")));

    // Disconnecting comes first, so that no connection of an earlier test is open while the values
    // and paths change.
    Datenbank::DB_trennen();
    Module1::Werte_zuruecksetzen();
    Module1::Auswahl_Werte_zuruecksetzen();
    Datenbank::Werte_zuruecksetzen();
    ZELPWRT::Werte_zuruecksetzen();
    Module1::Pfad_Programm = QDir::toNativeSeparators(tmp_->path() + QStringLiteral("/programm"));
    QDir().mkpath(Module1::Pfad_Programm);
    Module1::Pfade_festlegen();
    QDir().mkpath(Module1::Pfad_Daten);

    meldungen.clear();
    antworten_.clear();
    eingaben_.clear();
    esc_frage.clear();
    // Each message is recorded before it is answered. After antworten({7, 6}) the first message
    // gets 7, the second 6, and any later one the default 6.
    Module1::Antworter_setzen([this](const QString& text, int16_t stil, const QString& titel, QString& eingabe) -> int16_t {
        meldungen.push_back({text, titel, stil});
        // The Esc case returns before the queues are touched, so such a question uses up no
        // scripted answer.
        if (!esc_frage.isEmpty() && text.startsWith(esc_frage)) {
            Module1::Meldung_geschlossen = true;
            return 2;
        }
        // A style-256 message takes its text from one queue and still takes its button from the
        // other. With no text waiting, eingabe stays as the caller passed it.
        if (stil == 256 && !eingaben_.empty()) {
            eingabe = eingaben_.front();
            eingaben_.pop_front();
        }
        if (antworten_.empty()) return 6;
        const int a = antworten_.front();
        antworten_.pop_front();
        return static_cast<int16_t>(a);
    });
    // No message, question or list waits for the clerk while the program holds the database file:
    // every other program's write would wait for the answer, and then be refused.
    // The job's own cancel question alone stands inside its work (see Module1::Abbruchfrage).
    Module1::Warten_beobachten([](const QString& was) {
        if (Module1::Abbruchfrage::offen()) return;
        // ADD_FAILURE does not stop the test, so one run can report several such waits.
        const QString gehalten = Module1::Register_gehalten();
        if (!gehalten.isEmpty())
            ADD_FAILURE() << "waits for the clerk while the database file is held\n  waiting: " << was.toStdString()
                          << "\n  held by: " << gehalten.toStdString();
    });
    gestartet.clear();
    start_argumente.clear();
    urls.clear();
    start_gelingt = false;
    // gestartet grows with each start, while start_argumente keeps only the arguments of the
    // latest one. A return of 0 stands for a start that failed.
    Plattform::Starter_setzen([this](const QString& p, const QStringList& a) -> qint64 {
        gestartet.append(p);
        start_argumente = a;
        return start_gelingt ? 4711 : 0;
    });
    Plattform::UrlOeffner_setzen([this](const QString& u) {
        urls.append(u);
        return start_gelingt;
    });

    fenster = std::make_unique<QWidget>();
    fenster->setWindowTitle(QStringLiteral("Test"));
    fenster->show();
}

// Messages are caught up and the database is closed while the answerer is still installed, so
// whatever is said then is still recorded and answered by script.
void Umgebung::TearDown()
{
    // Back with the clerk, nothing holds the file and every message has been said.
    Module1::Meldungen_nachholen();
    const QString gehalten = Module1::Register_gehalten();
    // EXPECT rather than ASSERT: a failure here must not skip the clean-up below.
    EXPECT_TRUE(gehalten.isEmpty()) << "the database file is still held after the test's steps: " << gehalten.toStdString();
    fenster.reset();
    Datenbank::DB_trennen();
    Module1::Antworter_setzen({});
    Module1::Warten_beobachten({});
    Plattform::Starter_setzen({});
    Plattform::UrlOeffner_setzen({});
    // SetUp does not set this one; emptying it keeps a function set by a test from outliving that
    // test.
    Module1::Hauptfenster_Bild_setzen = {};
    sigaction(SIGXFSZ, &dateigrenze_signal_, nullptr);
}

// Repeated calls append to the queue; they do not replace answers still waiting.
void Umgebung::antworten(std::initializer_list<int> knoepfe)
{
    for (int k : knoepfe) antworten_.push_back(k);
}

void Umgebung::eingabe_antworten(const QString& text) { eingaben_.push_back(text); }

// A file that cannot be opened gives an empty text, which the caller cannot tell from an empty
// file.
QString Umgebung::datei_lesen(const QString& pfad) const
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return Ansi::erkennen(f.readAll());
}

QStringList Umgebung::protokoll() const
{
    QString s = datei_lesen(Module1::Pfad_Protokoll);
    QStringList l = s.split(QStringLiteral("\r\n"));
    // The line end after the last entry leaves an empty piece: "A\r\nB\r\n" splits into "A", "B"
    // and "", and two entries remain. An absent protocol gives an empty list in the same way.
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    return l;
}

void Umgebung::erststart(const QString& name)
{
    datenbank_oeffnen(name);
    ASSERT_TRUE(Verwaltung::Erststart_pruefen());
    // The test's own steps count from 0, whatever the first start left here.
    Module1::Fehler_Zaehler = 0;
}

void Umgebung::datenbank_oeffnen(const QString& name)
{
    Module1::DB_Typ = 3;
    // gesperrt and gelesen open their second connection by this same name.
    Module1::DB_Name = QDir::toNativeSeparators(Module1::Pfad_Daten + QLatin1Char('/') + name);
    Datenbank::DB_verbinden(1);
    ASSERT_TRUE(Datenbank::DB_verbunden);
}

// genannt must not be empty, or the first check fails. ab shortens only the protocol; meldungen is
// searched whole, so messages from earlier steps count too.
testing::AssertionResult Umgebung::unlesbar_einmal_gemeldet(const QStringList& genannt, qsizetype ab) const
{
    const QStringList p = protokoll().mid(ab);
    QStringList gezeigt, ende;
    for (const Meldung& m : meldungen) {
        if (m.text.contains(QStringLiteral(" konnte nicht gelesen werden: "))) gezeigt << m.text;
        if (m.text.contains(QStringLiteral(" weitere Zeile"))) ende << m.text;
    }
    const QString gesagt = QStringLiteral("\nMeldungen:\n") + (gezeigt + ende).join(QLatin1Char('\n')) + QStringLiteral("\nProtokoll:\n") + p.join(QLatin1Char('\n'));
    // Any of the rows may be the one shown, so the order in which the job reads them does not
    // matter.
    if (gezeigt.size() != 1 || !std::any_of(genannt.begin(), genannt.end(), [&](const QString& g) { return gezeigt[0].contains(g); }))
        return testing::AssertionFailure() << "not one message naming one of the rows" << gesagt.toStdString();
    // The search is by substring, so no name may be part of another: "Zeile 1" would also be found
    // in an entry for "Zeile 12".
    for (const QString& g : genannt)
        if (std::count_if(p.begin(), p.end(), [&](const QString& z) { return z.contains(g); }) != 1)
            return testing::AssertionFailure() << "not once in the protocol: " << g.toStdString() << gesagt.toStdString();
    // With one row the list stays empty, so a closing count is then an error; with three rows the
    // text must say 2.
    QStringList erwartet;
    if (genannt.size() == 2) erwartet << QStringLiteral("In diesem Lauf konnte noch 1 weitere Zeile nicht gelesen werden; sie steht im Protokoll.");
    if (genannt.size() > 2)
        erwartet << QStringLiteral("In diesem Lauf konnten noch %1 weitere Zeilen nicht gelesen werden; jede steht im Protokoll.").arg(genannt.size() - 1);
    if (ende != erwartet) return testing::AssertionFailure() << "the end does not give the count " << genannt.size() - 1 << gesagt.toStdString();
    return testing::AssertionSuccess();
}
