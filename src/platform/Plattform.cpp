/*
 * Wraps what the program needs from the operating system and the desktop, from memory settings and
 * program starts to colours, sizes and the wait cursor. Starting a program and opening a URL go to
 * a replacement function if one is set, otherwise to Qt. Pixel sizes and font sizes share one
 * scale, measured from the application font on first use and then kept, so the font must be set
 * before that.
 */
#include "platform/Plattform.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QGuiApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPalette>
#include <QProcess>
#include <QScreen>
#include <QStorageInfo>
#include <QUrl>
#include <algorithm>
#include <csignal>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace Plattform {

void Speicher_einrichten()
{
#if defined(__GLIBC__)
    // Fixed thresholds: blocks up to 32 MB (the most allowed; a list column takes a few) come
    // from the heap and are reused, and the heap keeps up to 512 MB free before it shrinks.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    // Setting either threshold also stops glibc from adjusting them by itself as the program runs.
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
#endif
}

void Dateigrenze_als_Fehler()
{
#ifdef SIGXFSZ
    // By default this signal ends the process when a write passes the file size limit. Ignored,
    // the write fails with an error its caller can handle.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

void Speicher_zurueckgeben()
{
#if defined(__GLIBC__)
    // Returns free heap memory that the high trim threshold would otherwise keep; 0 asks for no
    // reserve at the top.
    malloc_trim(0);
#endif
}

void Grosse_Seiten(void* anfang, size_t laenge)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    // Only whole large pages inside the buffer; the ends stay as they are.
    constexpr uintptr_t gross = 2 * 1024 * 1024;
    // The start is rounded up and the end down to 2 MB. A buffer from 3 MB to 9 MB gives 4 MB to 8
    // MB; one from 3 MB to 5 MB gives an empty range and is skipped.
    const uintptr_t a = (reinterpret_cast<uintptr_t>(anfang) + gross - 1) & ~(gross - 1);
    const uintptr_t e = (reinterpret_cast<uintptr_t>(anfang) + laenge) & ~(gross - 1);
    if (e > a) madvise(reinterpret_cast<void*>(a), e - a, MADV_HUGEPAGE);
#else
    Q_UNUSED(anfang);
    Q_UNUSED(laenge);
#endif
}

namespace {
// Local statics are created on first use. While they test false, as before a setter call, the
// default way applies.
Starter& starter() { static Starter s; return s; }
UrlOeffner& oeffner() { static UrlOeffner o; return o; }
}

void Signalton() { QApplication::beep(); }

QString Benutzername()
{
#ifdef Q_OS_UNIX
    // Asks the user database for the effective user; the environment variable serves only when
    // there is no entry.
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
    // 0 means not started, so a successful start without a usable process number is reported as 1.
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

// With the top bit set, the low byte picks a palette colour: 0x8000000F is the button face.
// Otherwise the bytes from the lowest up are red, green and blue, so 0x00FF8000 gives red 0, green
// 128, blue 255.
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

// Reverses Farbe for plain colours: 0, 128, 255 becomes 0x00FF8000. Alpha is dropped, and a
// palette colour comes back as its plain value, not its index.
qint32 Farbwert(const QColor& f)
{
    return static_cast<qint32>(static_cast<quint32>(f.red()) | (static_cast<quint32>(f.green()) << 8)
                               | (static_cast<quint32>(f.blue()) << 16));
}

namespace {
// The design font's cell height and mean letter width at 96 dots per inch, in twips.
constexpr double Entwurf_Hoehe_Twips = 195;
constexpr double Entwurf_Breite_Twips = 90;

struct Massstab {
    double pixel_je_twip;
    double desktop_punkte;
};

const Massstab* massstab()
{
    static Massstab m{};
    static bool fest = false;
    if (fest) return &m;
    // Nothing is stored here, so a call made before the application object exists doesn't spoil a
    // later measurement.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
    const QFont schrift = QGuiApplication::font();
    const QScreen* bildschirm = QGuiApplication::primaryScreen();
    const double dpi = bildschirm ? bildschirm->logicalDotsPerInch() : 96.0;
    const QFontMetricsF f(schrift);
    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    const double mittel = f.horizontalAdvance(alphabet) / alphabet.size();
    // The largest ratio wins, so that text fits in both height and width. At 96 dpi, with a font
    // 16 pixels high and letters 7 wide, the ratios are 0.067, 0.082 and 0.078; 1500 twips become
    // 123 pixels.
    m.pixel_je_twip = std::max({dpi / 1440.0, f.height() / Entwurf_Hoehe_Twips, mittel / Entwurf_Breite_Twips});
    m.desktop_punkte = QFontInfo(schrift).pointSizeF();
    fest = true;
    return &m;
}

double pixel_je_twip()
{
    const Massstab* m = massstab();
    // 1/15 is the scale at 96 dpi: 1440 twips per inch divided by 96.
    return m ? m->pixel_je_twip : 1.0 / 15.0;
}
} // namespace

int Pixel(int twips) { return qRound(twips * pixel_je_twip()); }

QCalendarWidget* Kalender(QWidget* fenster)
{
    auto* k = new QCalendarWidget(fenster);
    k->setObjectName(QStringLiteral("MonthView1"));
    k->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    k->setLocale(QLocale(QLocale::German, QLocale::Germany));
    k->resize(Pixel(4200), Pixel(2900));
    // An explicit hide keeps the calendar from appearing along with its parent window; it has to
    // be shown separately.
    k->hide();
    return k;
}

double Schriftgrad(double deklariert)
{
    const Massstab* m = massstab();
    if (!m || m->desktop_punkte <= 0) return deklariert;
    // Scales with the desktop font but never goes below it: twice Entwurf_Schriftgrad gives twice
    // the desktop size, half of it still gives the desktop size.
    return std::max(m->desktop_punkte, m->desktop_punkte * deklariert / Entwurf_Schriftgrad);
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

// Override cursors stack, so Sanduhr objects may be nested. an_ records whether one was pushed, so
// the destructor pops exactly what this object added.
Sanduhr::Sanduhr() : an_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
{
    if (an_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

Sanduhr::~Sanduhr()
{
    if (an_) QGuiApplication::restoreOverrideCursor();
}

} // namespace Plattform
