#pragma once
// The one fixture every test uses: a temporary data folder (XDG variables redirected),
// every shared value reset, and the message dialog answered by a scripted answerer.
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <csignal>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <vector>

// Failed comparisons of texts show the text, not its bytes.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

struct Meldung {
    QString text;
    QString titel;
    int stil = 0;
};

class Umgebung : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scripted answers, taken in order; when none is left the answerer clicks the first button (6).
    void antworten(std::initializer_list<int> knoepfe);
    void eingabe_antworten(const QString& text);   // text typed into the next style-256 message

    // Contents of the protocol file, one entry per line.
    QStringList protokoll() const;
    QString datei_lesen(const QString& pfad) const;   // Windows-1252, or UTF-8 where the file is so

    // Opens a fresh embedded database file in the data folder as the working connection.
    void datenbank_oeffnen(const QString& name = QStringLiteral("Test.db"));
    // As the program's first start does: a new embedded database file that gets every table
    // and built-in row the registered create steps make.
    void erststart(const QString& name = QStringLiteral("Test.db"));

    QString ordner() const { return tmp_->path(); }

    // A job met the rows genannt names and could not read them: one message shows the first,
    // each stands once in the protocol (from its line ab on), and with more than one the job's end
    // says how many more.
    testing::AssertionResult unlesbar_einmal_gemeldet(const QStringList& genannt, qsizetype ab = 0) const;

    // Programs and URLs the code under test asked to start; a start succeeds with the
    // process id 4711 only while start_gelingt is set.
    QStringList gestartet, start_argumente, urls;
    bool start_gelingt = false;

    std::vector<Meldung> meldungen;
    // A question that begins with esc_frage is closed with Esc, as the clerk does.
    QString esc_frage;
    std::deque<int> antworten_;
    std::deque<QString> eingaben_;
    std::unique_ptr<QTemporaryDir> tmp_;
    std::unique_ptr<QWidget> fenster;   // a visible window, so that messages are shown
    struct sigaction dateigrenze_signal_ {};
};
