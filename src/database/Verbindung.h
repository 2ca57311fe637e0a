#pragma once
// The connection's answers for the windows that set it up: whether a database named there is an
// existing register, and a connection that never makes a new one.
#include <QString>
#include <memory>
#include <QStringList>
#include <cstdint>

namespace Datenbank {

// Mode 1 as DB_verbinden(1) makes it, except that a missing embedded database file is not made:
// only the first start and "DB anlegen" make a new database.
void DB_verbinden_vorhanden();
// Why the embedded database named cannot be connected as an existing register (missing, a
// folder, unreadable, empty or no database file), for the clerk; empty when it can, and for
// the server types, whose connection reports for itself.
QString DB_nicht_vorhanden(const QString& name, int16_t typ);
// The embedded database file as the connection would meet it, opened on a connection of its own
// and closed again, so that the working connection stays as it is. Makes no file.
struct Dateiprobe {
    bool offen = false;          // it opened and its catalogue could be read
    bool ohne_Tabellen = false;  // and it holds no table or other object at all
    QStringList tabellen;        // its tables
    QString grund;               // why it did not open, for the clerk (the driver's text in brackets)
};
Dateiprobe Datei_probieren(const QString& pfad);
// Whether the embedded database file can take the register's tables: a write begun on a
// connection of its own and taken back, so that nothing in the file changes. Empty when it can;
// else why not, for the clerk (a read-only file or folder, another program's write lock), the
// driver's text in brackets.
QString Datei_beschreibbar(const QString& pfad);
// The same on the working connection, which holds no statement meanwhile.
QString Verbindung_beschreibbar();

// While it lives, the program's statements (Verbindung()) run on a connection of its own to the
// embedded database file pfad, opened as the working one is (for a server's type: to the
// database of that name, with the run's other values); the working connection stays open and
// untouched, and the run's connection values and dialect come back as they were.
class Eigene_Verbindung {
public:
    explicit Eigene_Verbindung(const QString& pfad, int16_t typ = 3);
    ~Eigene_Verbindung();
    Eigene_Verbindung(const Eigene_Verbindung&) = delete;
    Eigene_Verbindung& operator=(const Eigene_Verbindung&) = delete;
    bool offen() const { return offen_; }
    const QString& grund() const { return grund_; }
    // Why the last write failed, in the clerk's words from the system's own error (a full disk, a
    // file that may not grow), the database's text in brackets; empty when nothing says.
    QString schreibgrund() const;

private:
    bool offen_ = false;
    QString grund_;
    struct Werte;
    std::unique_ptr<Werte> werte_;
};
// Why the last write on the embedded connection failed, in the clerk's words from the system's
// own error (a full disk, a file that may not grow), then the database's text (text, or the
// engine's last message) in brackets; empty when nothing of that kind says why.
QString Schreibgrund(const QString& text = QString());
// Why a new embedded database file cannot be made under this name (it exists, its folder is
// missing or may not be written), for the clerk; empty when it can.
QString DB_Datei_nicht_anlegbar(const QString& name);

} // namespace Datenbank
