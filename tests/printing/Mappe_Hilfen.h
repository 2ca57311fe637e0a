/*
 * Unpacks three parts of an .xlsx file with the external unzip tool and parses them once, in the
 * constructor, into tables keyed by cell reference or row number. Shared strings and cell formats
 * are read before the sheet. The accessors answer from these tables alone, so an object keeps
 * showing the file as it was when constructed. A missing part or an unknown cell gives empty text,
 * the default format or height 0, not an error.
 */
#pragma once
// Reading back a written workbook: its cells' texts and formats and its rows' heights, from the
// parts of the .xlsx file as unzip gives them.
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

class Mappe {
public:
    explicit Mappe(const QString& datei)
    {
        QStringList strings;
        {
            QXmlStreamReader x(teil(datei, QStringLiteral("xl/sharedStrings.xml")));
            QString text;
            while (!x.atEnd()) {
                x.readNext();
                // An item can hold several t runs, which are joined into one string. An item
                // without text still adds an entry, so that later indexes stay right.
                if (x.isStartElement() && x.name() == QLatin1String("si")) text.clear();
                if (x.isStartElement() && x.name() == QLatin1String("t")) text += x.readElementText();
                if (x.isEndElement() && x.name() == QLatin1String("si")) strings << text;
            }
        }
        {
            QXmlStreamReader x(teil(datei, QStringLiteral("xl/styles.xml")));
            bool in_xfs = false;
            while (!x.atEnd()) {
                x.readNext();
                // Cells count their format among the xf entries inside cellXfs; the xf entries
                // elsewhere in the styles part would shift that index.
                if (x.isStartElement() && x.name() == QLatin1String("cellXfs")) in_xfs = true;
                if (x.isEndElement() && x.name() == QLatin1String("cellXfs")) in_xfs = false;
                if (!in_xfs || !x.isStartElement()) continue;
                if (x.name() == QLatin1String("xf")) formate_.push_back({});
                if (x.name() == QLatin1String("alignment") && !formate_.empty()) {
                    formate_.back().waagrecht = x.attributes().value(QLatin1String("horizontal")).toString();
                    formate_.back().umbruch = x.attributes().value(QLatin1String("wrapText")) == QLatin1String("1");
                }
            }
        }
        QXmlStreamReader x(teil(datei, QStringLiteral("xl/worksheets/sheet1.xml")));
        QString zelle;
        while (!x.atEnd()) {
            x.readNext();
            if (!x.isStartElement()) continue;
            const auto a = x.attributes();
            if (x.name() == QLatin1String("row") && a.hasAttribute(QLatin1String("ht")))
                hoehen_.insert(a.value(QLatin1String("r")).toInt(), a.value(QLatin1String("ht")).toDouble());
            if (x.name() == QLatin1String("c")) {
                // The reference is kept because the value comes in a later child element, v.
                zelle = a.value(QLatin1String("r")).toString();
                // A cell without an s attribute yields 0, the first format.
                format_.insert(zelle, a.value(QLatin1String("s")).toInt());
                geteilt_ = a.value(QLatin1String("t")) == QLatin1String("s");
            }
            if (x.name() == QLatin1String("v")) {
                const QString v = x.readElementText();
                // With t="s" the value is an index: v = 2 means the third shared string. Otherwise
                // v is the text itself.
                text_.insert(zelle, geteilt_ ? strings.value(v.toInt()) : v);
            }
        }
    }

    QString text(const QString& zelle) const { return text_.value(zelle); }
    // The horizontal alignment ("right", "center"; empty for the default).
    QString ausrichtung(const QString& zelle) const { return format(zelle).waagrecht; }
    bool umbruch(const QString& zelle) const { return format(zelle).umbruch; }
    // The row's height in points; 0 where the row keeps the default.
    double hoehe(int zeile) const { return hoehen_.value(zeile); }

private:
    struct Format {
        QString waagrecht;
        bool umbruch = false;
    };
    static QByteArray teil(const QString& datei, const QString& name)
    {
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), datei, name});
        // If unzip does not start or finds no such part, the output is empty, and the reader's
        // loop ends at once with an error.
        unzip.waitForFinished(20000);
        return unzip.readAllStandardOutput();
    }
    Format format(const QString& zelle) const
    {
        const int i = format_.value(zelle, 0);
        return i >= 0 && i < static_cast<int>(formate_.size()) ? formate_[static_cast<size_t>(i)] : Format{};
    }
    QHash<QString, QString> text_;
    QHash<QString, int> format_;
    QHash<int, double> hoehen_;
    std::vector<Format> formate_;
    bool geteilt_ = false;
};
