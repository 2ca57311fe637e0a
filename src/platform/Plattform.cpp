#include "platform/Plattform.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QPalette>
#include <QProcess>
#include <QStorageInfo>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif

namespace Plattform {

namespace {
Starter& starter() { static Starter s; return s; }
UrlOeffner& oeffner() { static UrlOeffner o; return o; }
}

void Signalton() { QApplication::beep(); }

QString Benutzername()
{
#ifdef Q_OS_UNIX
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
#else
    return qEnvironmentVariable("USERNAME");
#endif
}

bool Datei_oder_Ordner_vorhanden(const QString& pfad)
{
    return !pfad.isEmpty() && QFileInfo::exists(pfad);
}

qint64 Programm_starten(const QString& programm, const QStringList& argumente)
{
    if (starter()) return starter()(programm, argumente);
    qint64 pid = 0;
    if (programm.trimmed().isEmpty()) return 0;
    if (!QProcess::startDetached(programm, argumente, QString(), &pid)) return 0;
    return pid > 0 ? pid : 1;
}

void Starter_setzen(Starter s) { starter() = std::move(s); }

bool Url_oeffnen(const QString& url)
{
    if (oeffner()) return oeffner()(url);
    return QDesktopServices::openUrl(QUrl(url, QUrl::TolerantMode));
}

void UrlOeffner_setzen(UrlOeffner o) { oeffner() = std::move(o); }

QString Textverarbeitung_Programmname()
{
#ifdef Q_OS_WIN
    return QStringLiteral("WINWORD.EXE");
#else
    return QStringLiteral("soffice");
#endif
}

QString Tabellenkalkulation_Programmname()
{
#ifdef Q_OS_WIN
    return QStringLiteral("EXCEL.EXE");
#else
    return QStringLiteral("soffice");
#endif
}

QString Datenbank_Programmname()
{
#ifdef Q_OS_WIN
    return QStringLiteral("MSACCESS.EXE");
#else
    return QStringLiteral("soffice");
#endif
}

QColor Farbe(qint32 wert)
{
    const quint32 w = static_cast<quint32>(wert);
    if (w & 0x80000000u) {
        const QPalette pal = QApplication::palette();
        switch (w & 0xFFu) {
        case 0x05: return pal.color(QPalette::Base);           // window background
        case 0x08: return pal.color(QPalette::Text);
        case 0x0C: return pal.color(QPalette::Dark);           // application workspace
        case 0x0F: return pal.color(QPalette::Button);         // button face
        case 0x12: return pal.color(QPalette::ButtonText);
        default: return pal.color(QPalette::Window);
        }
    }
    return QColor(w & 0xFF, (w >> 8) & 0xFF, (w >> 16) & 0xFF);
}

qint32 Farbwert(const QColor& f)
{
    return static_cast<qint32>(static_cast<quint32>(f.red()) | (static_cast<quint32>(f.green()) << 8)
                               | (static_cast<quint32>(f.blue()) << 16));
}

QStringList Laufwerke()
{
    QStringList l;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        if (s.isValid() && s.isReady()) l << s.rootPath();
    l.removeDuplicates();
    l.sort();
    return l;
}

Sanduhr::Sanduhr() : an_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (an_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Sanduhr::~Sanduhr()
{
    if (an_) QGuiApplication::restoreOverrideCursor();
}

} // namespace Plattform
