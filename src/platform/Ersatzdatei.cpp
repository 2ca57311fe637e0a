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
#include <sys/file.h>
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

// A temporary file's name beside the target's: "<name>." and the six letters or digits that
// replace XXXXXX.
bool temporaer_zu(const QString& eintrag, const QString& name)
{
    if (eintrag.size() != name.size() + 7 || !eintrag.startsWith(name) || eintrag.at(name.size()) != QLatin1Char('.')) return false;
    for (qsizetype i = name.size() + 1; i < eintrag.size(); ++i) {
        const char16_t c = eintrag.at(i).unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))) return false;
    }
    return true;
}

} // namespace

int Ersatzdatei::Reste_entfernen(const QString& ziel)
{
    const QFileInfo info(ziel);
    const QString name = info.fileName();
    const QDir ordner = info.absoluteDir();
    // Only the names of this target's temporaries are listed, not the whole folder: every write
    // comes here. Wildcard characters of the name stand for themselves.
    QString muster;
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('[')) muster += QLatin1Char('[') + c + QLatin1Char(']');
        else muster += c;
    }
    int entfernt = 0;
    for (const QString& eintrag : ordner.entryList({muster + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort)) {
        if (!temporaer_zu(eintrag, name)) continue;
        const QString pfad = ordner.filePath(eintrag);
        QFile f(pfad);
        if (!f.open(QIODevice::ReadOnly)) continue;
#ifdef Q_OS_WIN
        // A file that a running write holds open cannot be removed.
        f.close();
#else
        if (::flock(f.handle(), LOCK_EX | LOCK_NB) != 0) continue;   // a running write holds it
#endif
        if (QFile::remove(pfad)) ++entfernt;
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
    datei_ = std::make_unique<QTemporaryFile>(info.absolutePath() + QLatin1Char('/') + info.fileName() + QStringLiteral(".XXXXXX"));
    if (!datei_->open()) {
        fehler_ = datei_->errorString();
        datei_.reset();
        return false;
    }
    temp_ = datei_->fileName();
#ifndef Q_OS_WIN
    // On a descriptor of its own, so that the lock outlives closing the file for a library.
    sperre_ = ::dup(datei_->handle());
    if (sperre_ >= 0) ::flock(sperre_, LOCK_EX | LOCK_NB);
#endif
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
