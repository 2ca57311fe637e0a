#include "platform/AnsiDatei.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>

namespace Ansi {

// One converter each for the whole run: creating one per line costs more than the line itself.
// The code page is single-byte, so no state carries from one call to the next.
// The code page agrees with Latin-1 outside 0x80-0x9F: such text is converted directly.
QByteArray kodieren(const QString& text)
{
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF); });
    if (latin1) return text.toLatin1();
    static QStringEncoder enc("windows-1252", QStringConverter::Flag::Default);
    enc.resetState();
    return enc.encode(text);
}

QString dekodieren(const QByteArray& bytes)
{
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0; });
    if (latin1) return QString::fromLatin1(bytes);
    static QStringDecoder dec("windows-1252", QStringConverter::Flag::Default);
    dec.resetState();
    return dec.decode(bytes);
}

Schreiber::Schreiber() = default;
Schreiber::~Schreiber() { schliessen(); }

bool Schreiber::oeffnen(const QString& pfad, bool anhaengen)
{
    schliessen();
    datei_ = std::make_unique<QFile>(pfad);
    QIODevice::OpenMode m = QIODevice::WriteOnly;
    m |= anhaengen ? QIODevice::Append : QIODevice::Truncate;
    if (!datei_->open(m)) {
        datei_.reset();
        return false;
    }
    return true;
}

bool Schreiber::zeile(const QString& text)
{
    if (!datei_) return false;
    QByteArray b = kodieren(text);
    b.append("\r\n", 2);
    return datei_->write(b) == b.size();
}

bool Schreiber::schliessen()
{
    if (!datei_) return true;
    bool ok = datei_->flush();
    datei_->close();
    ok = ok && datei_->error() == QFileDevice::NoError;
    datei_.reset();
    return ok;
}

bool Schreiber::offen() const { return datei_ != nullptr; }

Leser::Leser() = default;
Leser::~Leser() = default;

bool Leser::oeffnen(const QString& pfad)
{
    QFile f(pfad);
    offen_ = false;
    daten_.clear();
    pos_ = 0;
    if (!f.open(QIODevice::ReadOnly)) return false;
    daten_ = f.readAll();
    offen_ = f.error() == QFileDevice::NoError;
    return offen_;
}

bool Leser::ende() const { return !offen_ || pos_ >= daten_.size(); }

QString Leser::zeile()
{
    if (ende()) return {};
    const qsizetype start = pos_;
    qsizetype i = start;
    while (i < daten_.size()) {
        const char c = daten_.at(i);
        if (c == '\r' || (lfBeendet_ && c == '\n')) break;
        ++i;
    }
    QString text = dekodieren(daten_.mid(start, i - start));
    if (i < daten_.size()) {
        if (daten_.at(i) == '\r' && i + 1 < daten_.size() && daten_.at(i + 1) == '\n') ++i;
        ++i;
    }
    pos_ = i;
    return text;
}

void Leser::schliessen()
{
    offen_ = false;
    daten_.clear();
    pos_ = 0;
}

bool zeilen_schreiben(const QString& pfad, const QStringList& zeilen, bool nurBesitzer)
{
    QFile f(pfad);
    const QFile::Permissions nurIch = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const bool offen = nurBesitzer ? f.open(QIODevice::WriteOnly | QIODevice::Truncate, nurIch)
                                   : f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!offen) return false;
    // An existing file keeps its old mode through open(); narrow it as well.
    if (nurBesitzer) f.setPermissions(nurIch);
    QByteArray b;
    for (const QString& z : zeilen) {
        b.append(kodieren(z));
        b.append("\r\n", 2);
    }
    const bool ok = f.write(b) == b.size();
    f.close();
    return ok && f.error() == QFileDevice::NoError;
}

} // namespace Ansi
