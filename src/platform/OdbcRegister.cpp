/*
 * Reads drivers and data sources through the ODBC installer API and adds new system data sources.
 * Each public function holds a Systemmodus while it touches the files, and the helpers rely on
 * their caller having done so. A lookup first finds how the section is spelled in the file,
 * regardless of case, then reads under that spelling. Creating a source checks its input before
 * the first write.
 */
#include "platform/OdbcRegister.h"

#include <odbcinst.h>

#include <QByteArray>
#include <vector>

namespace OdbcRegister {

namespace {

// Section and entry lists come back as zero-separated names; 64 KiB holds any real file.
constexpr int Puffer = 65536;

const char* const Quelldatei = "odbc.ini";
const char* const Treiberdatei = "odbcinst.ini";

// The installer reads and writes the system files while this lives, then the default mode again.
class Systemmodus {
public:
    // If the current mode can't be read, alt_ keeps ODBC_BOTH_DSN, so the destructor has a defined
    // mode to set.
    Systemmodus()
    {
        UWORD alt = ODBC_BOTH_DSN;
        if (SQLGetConfigMode(&alt)) alt_ = alt;
        SQLSetConfigMode(ODBC_SYSTEM_DSN);
    }
    ~Systemmodus() { SQLSetConfigMode(alt_); }
    Systemmodus(const Systemmodus&) = delete;
    Systemmodus& operator=(const Systemmodus&) = delete;

private:
    UWORD alt_ = ODBC_BOTH_DSN;
};

QByteArray kodieren(const QString& s) { return s.toLocal8Bit(); }
QString dekodieren(const char* s) { return QString::fromLocal8Bit(s); }

// Splits the buffer at its zero bytes and stops at an empty name or at laenge, cut to the buffer's
// size. The bytes "ab\0c\0\0" give "ab" and "c": p moves on by 3, then by 2, and meets the closing
// zero.
QStringList namensliste(const std::vector<char>& puffer, int laenge)
{
    QStringList l;
    if (laenge <= 0) return l;
    const char* p = puffer.data();
    const char* ende = puffer.data() + std::min<int>(laenge, static_cast<int>(puffer.size()));
    while (p < ende && *p) {
        l.append(dekodieren(p));
        p += qstrlen(p) + 1;
    }
    return l;
}

// Section names (abschnitt empty) or a section's entry names.
QStringList namen(const char* datei, const QString& abschnitt)
{
    std::vector<char> puffer(Puffer, '\0');
    const QByteArray a = kodieren(abschnitt);
    // The test is isNull, not isEmpty: only a null string such as QString() asks for the section
    // names. The null entry argument asks for names instead of a value.
    const int n = SQLGetPrivateProfileString(abschnitt.isNull() ? nullptr : a.constData(), nullptr, "", puffer.data(),
                                             Puffer, datei);
    return namensliste(puffer, n);
}

// A missing entry, an empty value and a failed call all give a null string; callers can't tell
// them apart.
QString wert(const char* datei, const QString& abschnitt, const QString& name)
{
    std::vector<char> puffer(4096, '\0');
    const QByteArray a = kodieren(abschnitt);
    const QByteArray n = kodieren(name);
    const int r = SQLGetPrivateProfileString(a.constData(), n.constData(), "", puffer.data(),
                                             static_cast<int>(puffer.size()), datei);
    return r > 0 ? dekodieren(puffer.data()) : QString();
}

// The section's name as it stands in the file, when one matches regardless of case.
std::optional<QString> abschnitt_finden(const char* datei, const QString& name)
{
    for (const QString& s : namen(datei, QString()))
        if (s.compare(name, Qt::CaseInsensitive) == 0) return s;
    return std::nullopt;
}

// An entry without a value stays in the list, paired with a null string.
Werte werte(const char* datei, const QString& abschnitt)
{
    Werte w;
    for (const QString& n : namen(datei, abschnitt)) w.append({n, wert(datei, abschnitt, n)});
    return w;
}

bool ist_quelle(const QString& abschnitt)
{
    // unixODBC keeps its own settings in [ODBC]; a Windows-style list section is no source either.
    return abschnitt.compare(QLatin1String("ODBC"), Qt::CaseInsensitive) != 0
           && abschnitt.compare(QLatin1String("ODBC Data Sources"), Qt::CaseInsensitive) != 0;
}

// A zero character is refused as well, since the text is passed on as a C string and would end
// there.
bool zeilenfrei(const QString& s)
{
    return !s.contains(QLatin1Char('\n')) && !s.contains(QLatin1Char('\r')) && !s.contains(QChar(0));
}

} // namespace

QStringList Treiber()
{
    Systemmodus modus;
    std::vector<char> puffer(Puffer, '\0');
    WORD laenge = 0;
    // Puffer itself, 65536, would become 0 as a 16-bit WORD. 65535 fits and leaves the last byte
    // zero, so the last name has an end.
    if (!SQLGetInstalledDrivers(puffer.data(), static_cast<WORD>(Puffer - 1), &laenge)) return {};
    // The list ends with an empty name; the returned length is not reliable across versions.
    return namensliste(puffer, Puffer);
}

std::optional<Werte> Treiber_lesen(const QString& treiber)
{
    Systemmodus modus;
    const auto a = abschnitt_finden(Treiberdatei, treiber);
    if (!a) return std::nullopt;
    return werte(Treiberdatei, *a);
}

QList<Quelle> Quellen()
{
    Systemmodus modus;
    const QStringList treiber = namen(Treiberdatei, QString());
    QList<Quelle> l;
    for (const QString& s : namen(Quelldatei, QString())) {
        if (!ist_quelle(s)) continue;
        const QString d = wert(Quelldatei, s, QStringLiteral("Driver"));
        Quelle q{s, d};
        // A source may name its driver or the driver's file; the list shows the driver's name.
        bool gefunden = false;
        // Names are tried against the whole driver list before files, so a name match wins.
        // "Driver=postgresql" is listed as PostgreSQL if the driver's section is spelled that way.
        for (const QString& t : treiber) {
            if (t.compare(d, Qt::CaseInsensitive) == 0) {
                q.treiber = t;
                gefunden = true;
                break;
            }
        }
        // Without the isEmpty test, a source with no Driver entry would match the first driver
        // that has none either, as both read as null strings. If nothing matches, q.treiber keeps
        // the raw value.
        if (!gefunden && !d.isEmpty()) {
            for (const QString& t : treiber) {
                if (wert(Treiberdatei, t, QStringLiteral("Driver")) == d) {
                    q.treiber = t;
                    break;
                }
            }
        }
        l.append(q);
    }
    return l;
}

std::optional<Werte> Quelle_lesen(const QString& name)
{
    Systemmodus modus;
    const auto a = abschnitt_finden(Quelldatei, name);
    // A section that exists but holds settings, such as [ODBC], counts as not found.
    if (!a || !ist_quelle(*a)) return std::nullopt;
    return werte(Quelldatei, *a);
}

bool Quelle_vorhanden(const QString& name)
{
    Systemmodus modus;
    const auto a = abschnitt_finden(Quelldatei, name);
    return a && ist_quelle(*a);
}

bool Quelle_anlegen(const QString& name, const QString& treiber, const Werte& w)
{
    if (name.trimmed().isEmpty() || !ist_quelle(name) || !zeilenfrei(name) || !zeilenfrei(treiber)) return false;
    // An "=" would end the entry's name early and a "[" could read as a section header. Values may
    // contain both.
    for (const auto& [n, v] : w)
        if (n.trimmed().isEmpty() || !zeilenfrei(n) || !zeilenfrei(v) || n.contains(QLatin1Char('='))
            || n.contains(QLatin1Char('[')))
            return false;
    const QByteArray q = kodieren(name);
    if (!SQLValidDSN(q.constData())) return false;

    Systemmodus modus;
    // Must come before SQLWriteDSNToIni, which replaces a section of the same name, and after
    // modus, so that the system file is the one searched.
    if (abschnitt_finden(Quelldatei, name)) return false;
    const QByteArray t = kodieren(treiber);
    if (!SQLWriteDSNToIni(q.constData(), t.constData())) return false;
    // The section has to exist first; the values are then added to it one at a time.
    for (const auto& [n, v] : w) {
        const QByteArray nb = kodieren(n);
        const QByteArray vb = kodieren(v);
        if (!SQLWritePrivateProfileString(q.constData(), nb.constData(), vb.constData(), Quelldatei)) return false;
    }
    return true;
}

} // namespace OdbcRegister
