#include "platform/AnsiDatei.h"
#include "platform/Ersatzdatei.h"
#include "platform/Plattform.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cstring>
#include <limits>

namespace Ansi {

namespace {

const char Bom[] = "\xEF\xBB\xBF";
const QFile::Permissions Nur_ich = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

bool ascii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool gueltiges_utf8(const QByteArray& b, qsizetype ab)
{
    const auto* p = reinterpret_cast<const unsigned char*>(b.constData());
    const qsizetype n = b.size();
    for (qsizetype i = ab; i < n;) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int folge = 0;
        unsigned char min = 0x80, max = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) folge = 1;
        else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2;
            if (c == 0xE0) min = 0xA0;
            if (c == 0xED) max = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3;
            if (c == 0xF0) min = 0x90;
            if (c == 0xF4) max = 0x8F;
        } else {
            return false;
        }
        if (i + folge >= n) return false;
        if (p[i + 1] < min || p[i + 1] > max) return false;
        for (int k = 2; k <= folge; ++k)
            if (p[i + k] < 0x80 || p[i + k] > 0xBF) return false;
        i += folge + 1;
    }
    return true;
}

bool nicht_ascii(const QByteArray& b, qsizetype ab)
{
    for (qsizetype i = ab; i < b.size(); ++i)
        if (static_cast<unsigned char>(b.at(i)) >= 0x80) return true;
    return false;
}

bool mit_bom(const QByteArray& b) { return b.startsWith(QByteArrayView(Bom, 3)); }

// Opens for writing, a new file owner-only, an existing one narrowed to owner-only as well.
bool oeffnen_nur_ich(QFile& f, QIODevice::OpenMode modus, bool nur_ich)
{
    const bool ok = nur_ich ? f.open(modus, Nur_ich) : f.open(modus);
    if (ok && nur_ich) f.setPermissions(Nur_ich);
    return ok;
}

} // namespace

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

namespace {

// UTF-8 after the file's mark: a text that begins with U+FEFF keeps it (QString::fromUtf8
// would drop it as a mark).
QString utf8_text(QByteArrayView bytes)
{
    if (!bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(bytes);
}

QString dekodieren_teil(QByteArrayView bytes)
{
    const bool latin1 = std::none_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80 && static_cast<unsigned char>(c) < 0xA0; });
    if (latin1) return QString::fromLatin1(bytes.data(), bytes.size());
    static QStringDecoder dec("windows-1252", QStringConverter::Flag::Default);
    dec.resetState();
    return dec.decode(bytes);
}

} // namespace

QString dekodieren(const QByteArray& bytes)
{
    if (bytes.isNull()) return QString();
    return dekodieren_teil(bytes);
}

bool passt(const QString& text)
{
    if (ascii(text)) return true;
    // The converter puts a substitute in for what it cannot hold; the way back shows it.
    return dekodieren(kodieren(text)) == text;
}

QString erkennen(const QByteArray& bytes)
{
    if (mit_bom(bytes)) return utf8_text(QByteArrayView(bytes).sliced(3));
    if (nicht_ascii(bytes, 0) && gueltiges_utf8(bytes, 0)) return QString::fromUtf8(bytes);
    return dekodieren(bytes);
}

Schreiber::Schreiber() = default;
Schreiber::~Schreiber() { verwerfen(); }

bool Schreiber::oeffnen(const QString& pfad, bool anhaengen)
{
    verwerfen();
    utf8_ = false;
    fehler_.clear();
    if (!anhaengen) {
        ersatz_ = std::make_unique<Plattform::Ersatzdatei>(pfad);
        if (!ersatz_->oeffnen(true)) {
            fehler_ = ersatz_->fehler();
            ersatz_.reset();
            return false;
        }
        datei_ = &ersatz_->datei();
        return true;
    }
    // Appended lines take the form the file already has.
    {
        QFile alt(pfad);
        if (alt.open(QIODevice::ReadOnly)) utf8_ = mit_bom(alt.read(3));
    }
    anhang_ = std::make_unique<QFile>(pfad);
    if (!oeffnen_nur_ich(*anhang_, QIODevice::WriteOnly | QIODevice::Append, true)) {
        fehler_ = anhang_->errorString();
        anhang_.reset();
        return false;
    }
    datei_ = anhang_.get();
    return true;
}

// Rewrites what the file holds so far (all of it Windows-1252) as UTF-8 after a byte-order mark.
bool Schreiber::umstellen()
{
    if (!abgeben() || !datei_->flush()) return false;
    QByteArray bisher;
    if (ersatz_) {
        // The new file is still beside the old one: it is read back and written anew in place.
        if (!datei_->seek(0)) return false;
        bisher = datei_->readAll();
        if (datei_->error() != QFileDevice::NoError || !datei_->resize(0) || !datei_->seek(0)) return false;
    } else {
        const QString pfad = datei_->fileName();
        datei_->close();
        {
            QFile alt(pfad);
            if (!alt.open(QIODevice::ReadOnly)) return false;
            bisher = alt.readAll();
            if (alt.error() != QFileDevice::NoError) return false;
        }
        if (!oeffnen_nur_ich(*datei_, QIODevice::WriteOnly | QIODevice::Truncate, true)) return false;
    }
    QByteArray neu(Bom, 3);
    neu += dekodieren(bisher).toUtf8();
    if (datei_->write(neu) != neu.size()) return false;
    utf8_ = true;
    return true;
}

bool Schreiber::zeile(const QString& text)
{
    if (!datei_ || !datei_->isOpen()) return false;
    const qsizetype alt = puffer_.size();
    if (!utf8_) {
        // The code page agrees with Latin-1 outside 0x80-0x9F: such a line is copied byte by byte
        // into the buffer.
        const qsizetype n = text.size();
        puffer_.resize(alt + n + 2);
        char* z = puffer_.data() + alt;
        const QChar* q = text.constData();
        qsizetype i = 0;
        for (; i < n; ++i) {
            const char16_t c = q[i].unicode();
            if (c >= 0x80 && (c < 0xA0 || c > 0xFF)) break;
            z[i] = static_cast<char>(c);
        }
        if (i == n) {
            z[n] = '\r';
            z[n + 1] = '\n';
            return gesammelt();
        }
        puffer_.resize(alt);
    }
    if (!utf8_ && !passt(text) && !umstellen()) return false;
    puffer_ += utf8_ ? text.toUtf8() : kodieren(text);
    puffer_.append("\r\n", 2);
    return gesammelt();
}

bool Schreiber::zeile_latin1(QByteArrayView text)
{
    if (!datei_ || !datei_->isOpen()) return false;
    if (!utf8_) {
        puffer_.append(text);
        puffer_.append("\r\n", 2);
        return gesammelt();
    }
    // In a file that has become UTF-8 the characters from 0xA0 on take two bytes.
    const qsizetype alt = puffer_.size();
    puffer_.resize(alt + 2 * text.size() + 2);
    char* z = puffer_.data() + alt;
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            *z++ = c;
        } else {
            *z++ = static_cast<char>(0xC0 | (u >> 6));
            *z++ = static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    *z++ = '\r';
    *z++ = '\n';
    puffer_.resize(z - puffer_.constData());
    return gesammelt();
}

bool Schreiber::gesammelt()
{
    // A file written beside its old one is seen by no one until it takes its place: its lines
    // go to the file in large pieces, each one write. Appended lines go at once, as written.
    if (ersatz_ && puffer_.size() < Sammelgroesse) return true;
    return abgeben();
}

bool Schreiber::abgeben()
{
    if (puffer_.isEmpty()) return true;
    const bool ok = datei_->write(puffer_) == puffer_.size();
    puffer_.resize(0);
    return ok;
}

bool Schreiber::schliessen()
{
    if (!datei_) return true;
    bool ok = !datei_->isOpen() || abgeben();
    if (!ok) fehler_ = Plattform::Ersatzdatei::grund(*datei_);
    if (ersatz_) {
        if (ok) {
            ok = ersatz_->uebernehmen();
            if (!ok) fehler_ = ersatz_->fehler();
        }
        ersatz_.reset();
    } else {
        ok = ok && datei_->isOpen() && datei_->flush();
        datei_->close();
        ok = ok && datei_->error() == QFileDevice::NoError;
        if (!ok) fehler_ = Plattform::Ersatzdatei::grund(*datei_);
        anhang_.reset();
    }
    datei_ = nullptr;
    puffer_.resize(0);
    return ok;
}

void Schreiber::verwerfen()
{
    if (ersatz_) {
        ersatz_.reset();
        datei_ = nullptr;
        puffer_.resize(0);
    } else if (datei_) {
        // Appended lines stay: the file was whole before them and is after each of them.
        schliessen();
    }
}

bool Schreiber::offen() const { return datei_ != nullptr; }

QString Schreiber::fehler() const
{
    if (!fehler_.isEmpty()) return fehler_;
    return datei_ && datei_->error() != QFileDevice::NoError ? Plattform::Ersatzdatei::grund(*datei_) : QString();
}

bool Schreiber::leeren() { return datei_ && datei_->isOpen() && abgeben() && datei_->flush(); }

QString Schreiber::pfad() const { return datei_ ? datei_->fileName() : QString(); }

Leser::Leser() = default;
Leser::~Leser() = default;

bool Leser::oeffnen(const QString& pfad)
{
    QFile f(pfad);
    offen_ = false;
    utf8_ = false;
    daten_.clear();
    pos_ = 0;
    if (!f.open(QIODevice::ReadOnly)) return false;
    // A file of known size goes into a buffer of that size in large pages; what the file gained
    // meanwhile is read on.
    const qint64 groesse = f.isSequential() ? 0 : f.size();
    if (groesse > 0 && groesse < std::numeric_limits<qsizetype>::max() / 2) {
        daten_.resize(static_cast<qsizetype>(groesse));
        Plattform::Grosse_Seiten(daten_.data(), static_cast<size_t>(groesse));
        qint64 gelesen = 0;
        for (qint64 n = 0; gelesen < groesse && (n = f.read(daten_.data() + gelesen, groesse - gelesen)) > 0;) gelesen += n;
        daten_.truncate(static_cast<qsizetype>(gelesen));
        if (gelesen == groesse) daten_ += f.readAll();
    } else {
        daten_ = f.readAll();
    }
    offen_ = f.error() == QFileDevice::NoError;
    ohneCrLf_ = !daten_.contains("\r\n");
    if (mit_bom(daten_)) {
        utf8_ = true;
        pos_ = 3;
    } else {
        utf8_ = nicht_ascii(daten_, 0) && gueltiges_utf8(daten_, 0);
    }
    return offen_;
}

bool Leser::ende() const { return !offen_ || pos_ >= daten_.size(); }

QString Leser::zeile() { return ende() ? QString() : text(zeile_roh()); }

QString Leser::text(QByteArrayView bytes) const { return utf8_ ? utf8_text(bytes) : dekodieren_teil(bytes); }

QByteArrayView Leser::zeile_roh()
{
    if (ende()) return {};
    const qsizetype start = pos_;
    const char* const anfang = daten_.constData();
    const char* const schluss = anfang + daten_.size();
    const bool lf = lfBeendet_ || ohneCrLf_;
    // Where only CR ends a line (an import file keeps a lone LF inside it), the library finds it.
    const char* p = lf ? std::find_if(anfang + start, schluss, [](char c) { return c == '\r' || c == '\n'; })
                       : static_cast<const char*>(std::memchr(anfang + start, '\r', static_cast<size_t>(schluss - anfang - start)));
    if (!p) p = schluss;
    qsizetype i = p - anfang;
    // CR and LF never occur inside a UTF-8 sequence, so the line ends are found on the bytes.
    const QByteArrayView zeile(anfang + start, i - start);
    if (i < daten_.size()) {
        if (daten_.at(i) == '\r' && i + 1 < daten_.size() && daten_.at(i + 1) == '\n') ++i;
        ++i;
    }
    pos_ = i;
    return zeile;
}

void Leser::schliessen()
{
    offen_ = false;
    daten_.clear();
    pos_ = 0;
}

bool zeilen_schreiben(const QString& pfad, const QStringList& zeilen, bool nurBesitzer, QString* fehler)
{
    Plattform::Ersatzdatei f(pfad);
    bool ok = f.oeffnen(nurBesitzer);
    if (ok) {
        bool utf8 = false;
        for (const QString& z : zeilen)
            if (!passt(z)) utf8 = true;
        QByteArray b;
        if (utf8) b.append(Bom, 3);
        for (const QString& z : zeilen) {
            b.append(utf8 ? z.toUtf8() : kodieren(z));
            b.append("\r\n", 2);
        }
        if (f.datei().write(b) != b.size()) {
            if (fehler) *fehler = Plattform::Ersatzdatei::grund(f.datei());
            return false;   // the temporary file goes with f, the old file stays
        }
        ok = f.uebernehmen();
    }
    if (!ok && fehler) *fehler = f.fehler();
    return ok;
}

} // namespace Ansi
