#pragma once
// A text of exactly N characters: shorter values are padded with blanks on the right,
// longer ones are cut, as the register's fixed-length fields behave. A character outside the
// basic plane (a surrogate pair) counts once and is never cut in half.
#include <QString>

namespace Zeichen {

// The characters of s: a surrogate pair counts once.
inline qsizetype Anzahl(QStringView s)
{
    qsizetype n = s.size();
    for (qsizetype i = 0; i + 1 < s.size(); ++i)
        if (s[i].isHighSurrogate() && s[i + 1].isLowSurrogate()) {
            --n;
            ++i;
        }
    return n;
}

// The UTF-16 units of the first n characters of s.
inline qsizetype Einheiten(QStringView s, qsizetype n)
{
    qsizetype i = 0;
    for (; n > 0 && i < s.size(); --n)
        i += (s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) ? 2 : 1;
    return i;
}

// The first n characters of s.
inline QString Links(const QString& s, qsizetype n)
{
    // Most texts are shorter than the width: no scan then.
    return s.size() <= n ? s : s.left(Einheiten(s, n));
}

// s without a surrogate that has no partner: it is no character and would make the text invalid.
inline QString Ohne_Einzelhaelften(const QString& s)
{
    qsizetype i = 0;
    for (; i < s.size(); ++i)
        if (s[i].isSurrogate()) break;
    if (i == s.size()) return s;
    QString t;
    t.reserve(s.size());
    for (i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c.isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            t += c;
            t += s[++i];
        } else if (!c.isSurrogate()) {
            t += c;
        }
    }
    return t;
}

} // namespace Zeichen

template <int N>
class FixText {
public:
    FixText() : s_(N, QLatin1Char(' ')) {}
    FixText(const QString& v) { setzen(v); }          // NOLINT: implicit on purpose, like an assignment
    FixText(const char* v) { setzen(QString::fromUtf8(v)); }
    FixText& operator=(const QString& v) { setzen(v); return *this; }
    FixText& operator=(const char* v) { setzen(QString::fromUtf8(v)); return *this; }

    const QString& text() const { return s_; }
    operator const QString&() const { return s_; }   // NOLINT
    QString getrimmt() const { return s_.trimmed(); }
    bool leer() const { return s_.trimmed().isEmpty(); }
    static constexpr int laenge() { return N; }

    bool operator==(const FixText& o) const { return s_ == o.s_; }

private:
    void setzen(const QString& v) {
        s_ = Zeichen::Links(v, N);
        const qsizetype n = Zeichen::Anzahl(s_);
        if (n < N) s_.append(QString(N - n, QLatin1Char(' ')));
    }
    QString s_;
};
