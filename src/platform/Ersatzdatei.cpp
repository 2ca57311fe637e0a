#include "platform/Ersatzdatei.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace Plattform {

namespace {

const QFile::Permissions Nur_ich = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
const QFile::Permissions Neu = Nur_ich | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// The data reach the disk before the rename makes them the file.
bool sync(QFile& f)
{
    const int fd = f.handle();
    if (fd < 0) return true;
#ifdef Q_OS_WIN
    return _commit(fd) == 0;
#else
    return ::fsync(fd) == 0;
#endif
}

// The mark of the program's temporary files: "<name>.~veltrana-" and the six letters or digits
// that replace XXXXXX. No user names a file so; a name without it is never taken for a leftover.
const QString Marke = QStringLiteral(".~veltrana-");
constexpr qsizetype Zufall = 6;

// The name as its temporary files carry it: cut (at a character) so that the temporary name
// stays within the 255 bytes a file name may have, even for a target name that nearly fills them.
QString kurzname(const QString& name)
{
    constexpr qsizetype Platz = 255 - 11 - Zufall;   // 11: the mark's length
    QString k = name;
    while (!k.isEmpty() && QFile::encodeName(k).size() > Platz) k.chop(k.size() > 1 && k.back().isLowSurrogate() ? 2 : 1);
    return k;
}

bool temporaer_zu(const QString& eintrag, const QString& name)
{
    const qsizetype kopf = name.size() + Marke.size();
    if (eintrag.size() != kopf + Zufall || !eintrag.startsWith(name) || QStringView(eintrag).mid(name.size(), Marke.size()) != Marke) return false;
    for (qsizetype i = kopf; i < eintrag.size(); ++i) {
        const char16_t c = eintrag.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    }
    return true;
}

#ifndef Q_OS_WIN
// Whether the name still stands for the open file: a clean-up may have removed it (or a write
// taken it over) since it was opened.
bool steht_noch(int fd, const QString& pfad)
{
    struct stat offen {}, benannt {};
    if (::fstat(fd, &offen) != 0 || ::stat(QFile::encodeName(pfad).constData(), &benannt) != 0) return false;
    return offen.st_nlink > 0 && offen.st_dev == benannt.st_dev && offen.st_ino == benannt.st_ino;
}
#endif

} // namespace

int Ersatzdatei::Reste_entfernen(const QString& ziel)
{
    const QFileInfo info(ziel);
    const QString name = kurzname(info.fileName());
    const QDir ordner = info.absoluteDir();
    // Only the names of this target's temporaries are listed, not the whole folder: every write
    // comes here. Wildcard characters of the name stand for themselves.
    QString muster;
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')) muster += QLatin1Char('[') + c + QLatin1Char(']');
        else muster += c;
    }
    int entfernt = 0;
    // Regular files only: a FIFO, a device or a link named like a leftover is no file of ours,
    // and opening one could block for ever.
    for (const QString& eintrag : ordner.entryList({muster + Marke + QString(Zufall, QLatin1Char('?'))}, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::NoSort)) {
        if (!temporaer_zu(eintrag, name)) continue;
        const QString pfad = ordner.filePath(eintrag);
#ifdef Q_OS_WIN
        // A file that a running write holds open cannot be removed.
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) continue;
        f.close();
#else
        // Never following a link, never waiting for a writer; checked again on the open file,
        // as the name may have been given to something else since it was listed.
        const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        const bool frei = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0   // a running write holds it
                          && steht_noch(fd, pfad);
        if (!frei) {
            ::close(fd);
            continue;
        }
#endif
        if (QFile::remove(pfad)) ++entfernt;
#ifndef Q_OS_WIN
        ::close(fd);
#endif
    }
    return entfernt;
}

QString Ersatzdatei::grund(const QFileDevice& f)
{
    const QString text = f.errorString();
    if (errno != 0 && (text.isEmpty() || text == QLatin1String("Unknown error"))) return QString::fromLocal8Bit(std::strerror(errno));
    return text;
}

Ersatzdatei::Ersatzdatei(const QString& ziel) : ziel_(ziel) {}

Ersatzdatei::~Ersatzdatei() { verwerfen(); }

bool Ersatzdatei::oeffnen(bool nur_ich)
{
    verwerfen();
    fehler_.clear();
    nur_ich_ = nur_ich;
    const QFileInfo info(ziel_);
    if (info.isDir()) {
        fehler_ = QStringLiteral("Der Pfad ist ein Ordner");
        return false;
    }
    Reste_entfernen(ziel_);
    const QString vorlage = info.absolutePath() + QLatin1Char('/') + kurzname(info.fileName()) + Marke + QString(Zufall, QLatin1Char('X'));
    // Another write's clean-up may take the file between its creation and its lock: it then
    // held the lock for that moment, and the file is made anew under another name.
    for (int versuch = 1;; ++versuch) {
        datei_ = std::make_unique<QTemporaryFile>(vorlage);
        if (!datei_->open()) {
            fehler_ = datei_->errorString();
            datei_.reset();
            return false;
        }
        temp_ = datei_->fileName();
#ifdef Q_OS_WIN
        break;
#else
        // On a descriptor of its own, so that the lock outlives closing the file for a library.
        // Waiting is short: no one else holds it but a clean-up, which lets go at once.
        sperre_ = ::dup(datei_->handle());
        if (sperre_ < 0) break;
        int r;
        while ((r = ::flock(sperre_, LOCK_EX)) != 0 && errno == EINTR) {}
        if (r != 0 || steht_noch(sperre_, temp_)) break;
        entsperren();
        datei_->setAutoRemove(false);
        datei_.reset();
        temp_.clear();
        if (versuch == 20) {
            fehler_ = QStringLiteral("Die temporäre Datei wurde immer wieder entfernt");
            return false;
        }
#endif
    }
    const QFile::Permissions rechte = nur_ich ? Nur_ich : info.exists() ? info.permissions() : Neu;
    datei_->setPermissions(rechte);
    return true;
}

QFile& Ersatzdatei::datei() { return *datei_; }

void Ersatzdatei::schliessen_fuer_fremde()
{
    if (datei_ && datei_->isOpen()) datei_->close();
}

QString Ersatzdatei::temp_pfad() const { return temp_; }

bool Ersatzdatei::offen() const { return datei_ != nullptr; }

bool Ersatzdatei::uebernehmen()
{
    if (!datei_) {
        if (fehler_.isEmpty()) fehler_ = QStringLiteral("Die Datei ist nicht geöffnet");
        return false;
    }
    bool ok = true;
    if (datei_->isOpen()) {
        ok = datei_->error() == QFileDevice::NoError && datei_->flush();
        if (ok && !sync(*datei_)) {
            fehler_ = QString::fromLocal8Bit(std::strerror(errno));
            ok = false;
        }
        if (!ok && fehler_.isEmpty()) fehler_ = grund(*datei_);
        datei_->close();
        if (ok && datei_->error() != QFileDevice::NoError) {
            fehler_ = grund(*datei_);
            ok = false;
        }
    } else if (!QFileInfo::exists(temp_)) {
        fehler_ = QStringLiteral("Die Datei wurde nicht geschrieben");
        ok = false;
    }
    if (!ok) {
        verwerfen();
        return false;
    }
    // A library may have written the file anew under the name: the permissions are set again.
    QFile::setPermissions(temp_, nur_ich_ ? Nur_ich : QFileInfo::exists(ziel_) ? QFileInfo(ziel_).permissions() : Neu);
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(temp_).toStdString(), QFile::encodeName(ziel_).toStdString(), ec);
    if (ec) {
        fehler_ = QString::fromLocal8Bit(ec.message().c_str());
        verwerfen();
        return false;
    }
    datei_->setAutoRemove(false);
    datei_.reset();
    temp_.clear();
    entsperren();
    return true;
}

void Ersatzdatei::verwerfen()
{
    if (!datei_) return;
    datei_->close();
    datei_->setAutoRemove(false);
    QFile::remove(temp_);
    datei_.reset();
    temp_.clear();
    entsperren();
}

void Ersatzdatei::entsperren()
{
#ifndef Q_OS_WIN
    if (sperre_ >= 0) ::close(sperre_);
#endif
    sperre_ = -1;
}

} // namespace Plattform
