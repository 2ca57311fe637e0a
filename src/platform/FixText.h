#pragma once
// A text of exactly N characters: shorter values are padded with blanks on the right,
// longer ones are cut, as the register's fixed-length fields behave.
#include <QString>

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
        s_ = v.left(N);
        if (s_.size() < N) s_.append(QString(N - s_.size(), QLatin1Char(' ')));
    }
    QString s_;
};
