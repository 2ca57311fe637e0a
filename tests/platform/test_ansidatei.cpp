// The file code page: every byte and character converts as the code page converter does it,
// whether the line takes the direct Latin-1 way or the converter's.
#include "platform/AnsiDatei.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <gtest/gtest.h>

TEST(AnsiDatei, JedesZeichenWieDerKonverter)
{
    QStringDecoder dec("windows-1252");
    QStringEncoder enc("windows-1252");
    QByteArray alle;
    for (int b = 0; b < 256; ++b) {
        const QByteArray ein(1, static_cast<char>(b));
        alle += ein;
        const QString erwartet = dec.decode(ein);
        EXPECT_EQ(Ansi::dekodieren(ein), erwartet) << b;
        EXPECT_EQ(Ansi::kodieren(erwartet), QByteArray(enc.encode(erwartet))) << b;
        // Inside a line of plain text, too.
        EXPECT_EQ(Ansi::dekodieren("Zeile " + ein + " ende"), QStringLiteral("Zeile ") + erwartet + QStringLiteral(" ende")) << b;
    }
    EXPECT_EQ(Ansi::kodieren(Ansi::dekodieren(alle)), QByteArray(enc.encode(QString(dec.decode(alle)))));
    EXPECT_EQ(Ansi::kodieren(QStringLiteral("Müller € „ß“")), QByteArray("M\xfcller \x80 \x84\xdf\x93"));
    EXPECT_EQ(Ansi::dekodieren(QByteArray("M\xfcller \x80")), QStringLiteral("Müller €"));
}
