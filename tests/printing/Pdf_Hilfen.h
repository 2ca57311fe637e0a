#pragma once
// Reading back a printed PDF: its text as pdftotext lays it out, and its page count.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

// The text as pdftotext lays it out: the whole file, or with seite (from 1) that page only.
inline QString pdf_text(const QString& pfad, int seite = 0)
{
    QStringList argumente{QStringLiteral("-layout")};
    if (seite > 0) argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente << pfad << QStringLiteral("-"));
    p.waitForFinished(20000);
    QString text = QString::fromUtf8(p.readAllStandardOutput());
    // A font with ligatures prints "fl" as one glyph, which pdftotext hands back as U+FB02:
    // the clerk reads the letters, so do the tests.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0xFB00 && c <= 0xFB06) text.replace(i, 1, text.mid(i, 1).normalized(QString::NormalizationForm_KC));
    }
    return text;
}

inline int pdf_seiten(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The words of a printed page with their boxes in points from the page's top, and the page's height.
struct Wort {
    QString text;
    double oben, unten;
};
inline std::vector<Wort> pdf_woerter(const QString& pfad, int seite, double* hoehe)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(seite), QStringLiteral("-l"),
                                          QString::number(seite), pfad, QStringLiteral("-")});
    p.waitForFinished(20000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    const auto seitenkopf = QRegularExpression(QStringLiteral("<page width=\"[\\d.]+\" height=\"([\\d.]+)\"")).match(html);
    *hoehe = seitenkopf.hasMatch() ? seitenkopf.captured(1).toDouble() : 0;
    std::vector<Wort> w;
    static const QRegularExpression wort(
        QStringLiteral("<word xMin=\"[\\d.]+\" yMin=\"([\\d.]+)\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(3), m.captured(1).toDouble(), m.captured(2).toDouble()});
    }
    return w;
}
