#pragma once
// Reading back a printed PDF: its text as pdftotext lays it out, and its page count.
#include <QFile>
#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <algorithm>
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

// A printed page (from 1) as a grey picture of dpi dots to the inch (written beside bild).
inline QImage pdf_bild(const QString& pfad, const QString& bild, int dpi, int seite = 1)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                                         QString::number(seite), QStringLiteral("-l"), QString::number(seite), QStringLiteral("-singlefile"),
                                         pfad, bild});
    p.waitForFinished(20000);
    return QImage(bild + QStringLiteral(".pgm"));
}

// The box of everything drawn on a printed page (from 1), in points: the page rendered at 72 dpi,
// its pixels darker than paper.
inline QRect pdf_bedruckt(const QString& pfad, const QString& bild, int nummer = 1)
{
    const QImage seite = pdf_bild(pfad, bild, 72, nummer);
    if (seite.isNull()) return {};
    QRect box;
    for (int y = 0; y < seite.height(); ++y)
        for (int x = 0; x < seite.width(); ++x)
            if (qGray(seite.pixel(x, y)) < 245) box |= QRect(x, y, 1, 1);
    return box;
}

// The words of a printed page with their boxes in points from the page's top, and the page's height.
struct Wort {
    QString text;
    double oben, unten;
    double links = 0, rechts = 0;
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
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto it = wort.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        w.push_back({m.captured(5), m.captured(2).toDouble(), m.captured(4).toDouble(), m.captured(1).toDouble(), m.captured(3).toDouble()});
    }
    return w;
}

// The lines a text wrapped into, read back from every page of a PDF: the words made only of the
// characters nur allows, page after page and top to bottom on each, with their boxes.
inline std::vector<Wort> pdf_zeilenstuecke(const QString& pfad, const QRegularExpression& nur)
{
    std::vector<Wort> stuecke;
    for (int seite = 1, n = pdf_seiten(pfad); seite <= n; ++seite) {
        double hoehe = 0;
        std::vector<Wort> w = pdf_woerter(pfad, seite, &hoehe);
        std::erase_if(w, [&nur](const Wort& x) { return !nur.match(x.text).hasMatch(); });
        std::stable_sort(w.begin(), w.end(), [](const Wort& a, const Wort& b) { return a.oben < b.oben; });
        stuecke.insert(stuecke.end(), w.begin(), w.end());
    }
    return stuecke;
}

// A word and a path without a blank, of the lengths given, each in an alphabet no label uses, so
// that its pieces can be told from the rest of a printed page.
struct Langer_Text {
    const char* was;
    QString text;
    QRegularExpression nur;   // a piece of it
};
inline std::vector<Langer_Text> lange_texte(int wort_laenge, int pfad_laenge)
{
    QString wort, pfad;
    for (int i = 0; wort.size() < wort_laenge; ++i) wort += QString(QStringLiteral("QXZ").at(i % 3)) + QStringLiteral("ZQXXZQ").at(i % 6);
    wort.truncate(wort_laenge);
    for (int i = 0; pfad.size() < pfad_laenge; ++i) pfad += QLatin1Char('/') + QString(3 + i % 5, QStringLiteral("JYW").at(i % 3));
    pfad.truncate(pfad_laenge);
    return {{"word", wort, QRegularExpression(QStringLiteral("^[QXZ]+$"))}, {"path", pfad, QRegularExpression(QStringLiteral("^[/JYW]+$"))}};
}

// The text printed whole in its cell: its pieces read back from the PDF give every character in
// order, broken over at least two lines, each line at the same left edge and none reaching past
// the cell's right edge, bis_rechts points right of where the text begins.
inline void ganz_in_der_zelle(const QString& pdf, const Langer_Text& t, double bis_rechts)
{
    SCOPED_TRACE(t.was);
    const std::vector<Wort> stuecke = pdf_zeilenstuecke(pdf, t.nur);
    ASSERT_GE(stuecke.size(), 2u) << "the text was not broken";
    QString gelesen;
    for (const Wort& w : stuecke) {
        gelesen += w.text;
        EXPECT_NEAR(w.links, stuecke[0].links, 1.0) << w.text.toStdString();
        EXPECT_LE(w.rechts, stuecke[0].links + bis_rechts) << w.text.toStdString() << ": runs over the cell's right edge";
    }
    EXPECT_EQ(gelesen, t.text);
}
