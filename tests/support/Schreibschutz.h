#pragma once
// A file or folder the program may not write, while this lives: its write permissions taken away,
// and where that does not stop the process (the superuser writes anywhere) the file system's
// immutable mark set as well. wirkt() tells whether a write there now really fails; where
// neither can be made, a test cannot show the case.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class Schreibschutz {
public:
    explicit Schreibschutz(const QString& pfad)
        : pfad_(pfad), rechte_(QFile::permissions(pfad))
    {
        QFile::setPermissions(pfad_, rechte_ & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther));
        if (!gesperrt()) unveraenderlich_ = markieren(true);
        wirkt_ = gesperrt();
    }
    ~Schreibschutz()
    {
        if (unveraenderlich_) markieren(false);
        QFile::setPermissions(pfad_, rechte_);
    }
    Schreibschutz(const Schreibschutz&) = delete;
    Schreibschutz& operator=(const Schreibschutz&) = delete;

    bool wirkt() const { return wirkt_; }

private:
    // Whether a write fails: into the file, or a new file in the folder.
    bool gesperrt() const
    {
        if (QFileInfo(pfad_).isDir()) {
            const QString probe = pfad_ + QStringLiteral("/.schreibprobe");
            QFile f(probe);
            if (!f.open(QIODevice::WriteOnly)) return true;
            f.close();
            QFile::remove(probe);
            return false;
        }
        QFile f(pfad_);
        return !f.open(QIODevice::ReadWrite);
    }
    bool markieren(bool an) const
    {
        const int fd = ::open(QFile::encodeName(pfad_).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int merkmale = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &merkmale) == 0;
        if (ok) {
            merkmale = an ? (merkmale | FS_IMMUTABLE_FL) : (merkmale & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &merkmale) == 0;
        }
        ::close(fd);
        return ok;
    }

    QString pfad_;
    QFile::Permissions rechte_;
    bool unveraenderlich_ = false;
    bool wirkt_ = false;
};
