#pragma once
// Reading back a printed PDF: its text as pdftotext lays it out, and its page count.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

inline QString pdf_text(const QString& pfad)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdf_seiten(const QString& pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    return static_cast<int>(QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// The text of one page (from 1), as pdftotext lays it out.
inline QString pdf_seite(const QString& pfad, int seite)
{
    QProcess p;
    const QString n = QString::number(seite);
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), n, QStringLiteral("-l"), n, pfad, QStringLiteral("-")});
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}
