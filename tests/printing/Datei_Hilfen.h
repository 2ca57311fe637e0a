#pragma once
// Stand-ins for a disk that refuses a write: a limit on the size of every file the process
// writes (support/Dateigrenze.h), and a folder no file can be made in.
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QProcess>
#include <QString>

#include "support/Dateigrenze.h"

// While it lives, nothing can be created in the folder: its write permission is taken away,
// and where that does not bind the user (the superuser), the folder is made immutable.
class Schreibgeschuetzt {
public:
    explicit Schreibgeschuetzt(const QString& ordner) : ordner_(ordner)
    {
        rechte_ = QFile::permissions(ordner);
        QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!probe()) return;
        unveraenderlich_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), ordner}) == 0;
    }
    ~Schreibgeschuetzt()
    {
        if (unveraenderlich_) QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), ordner_});
        QFile::setPermissions(ordner_, rechte_);
    }
    Schreibgeschuetzt(const Schreibgeschuetzt&) = delete;
    Schreibgeschuetzt& operator=(const Schreibgeschuetzt&) = delete;

    bool wirksam() const { return !probe(); }

private:
    // True when a file can still be made in the folder.
    bool probe() const
    {
        QFile f(QDir(ordner_).filePath(QStringLiteral(".probe")));
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.close();
        f.remove();
        return true;
    }
    QString ordner_;
    QFileDevice::Permissions rechte_;
    bool unveraenderlich_ = false;
};
