// Text files keep every character: Windows-1252 where all of a file fits, UTF-8 with a
// byte-order mark where not; both read back, and UTF-8 without a mark is recognised. Every
// byte and character converts as the code page converter does it, whether the line takes the
// direct Latin-1 way or the converter's.
#include "platform/AnsiDatei.h"
#include "support/Umgebung.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

namespace {

class AnsiDatei : public Umgebung {
protected:
    QString pfad(const QString& name) const { return ordner() + QLatin1Char('/') + name; }
    static QByteArray bytes(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreiben(const QString& p, const QByteArray& b)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(b);
    }
    static QStringList lesen(const QString& p)
    {
        Ansi::Leser l;
        EXPECT_TRUE(l.oeffnen(p));
        QStringList z;
        while (!l.ende()) z << l.zeile();
        return z;
    }
    static bool nur_besitzer(const QString& p)
    {
        const auto r = QFileInfo(p).permissions();
        const auto fremd = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        return (r & fremd) == QFileDevice::Permissions() && (r & QFileDevice::ReadOwner);
    }
};

const QByteArray Bom("\xEF\xBB\xBF");

TEST_F(AnsiDatei, PassendeDateiBleibtWindows1252UndAndereWirdUtf8)
{
    struct Fall {
        const char* name;
        QStringList zeilen;
        bool utf8;
    };
    const std::vector<Fall> faelle = {
        {"passt", {QStringLiteral("Müller;Straße 5"), QStringLiteral("€ 12,50 „Zitat“")}, false},
        {"tschechisch", {QStringLiteral("Müller"), QStringLiteral("Dvořák;Łódź")}, true},
        {"zuerst fremd", {QStringLiteral("日本"), QStringLiteral("Öl")}, true},
        // Lines the writer holds and hands on in pieces, then one that turns the file.
        {"spät fremd", QStringList(30000, QStringLiteral("Müller;Straße 5")) << QStringLiteral("Dvořák"), true},
    };
    for (const Fall& f : faelle) {
        const QString p = pfad(QString::fromUtf8(f.name) + QStringLiteral(".txt"));
        Ansi::Schreiber s;
        ASSERT_TRUE(s.oeffnen(p));
        for (const QString& z : f.zeilen) ASSERT_TRUE(s.zeile(z));
        ASSERT_TRUE(s.schliessen());

        QByteArray erwartet;
        if (f.utf8) erwartet = Bom;
        for (const QString& z : f.zeilen) erwartet += (f.utf8 ? z.toUtf8() : Ansi::kodieren(z)) + "\r\n";
        EXPECT_EQ(bytes(p), erwartet) << f.name;
        EXPECT_EQ(lesen(p), f.zeilen) << f.name;
        EXPECT_TRUE(nur_besitzer(p)) << f.name;

        // The whole-file writer decides the same way.
        const QString q = pfad(QString::fromUtf8(f.name) + QStringLiteral(".ini"));
        ASSERT_TRUE(Ansi::zeilen_schreiben(q, f.zeilen));
        EXPECT_EQ(bytes(q), erwartet) << f.name;
    }
}

TEST_F(AnsiDatei, AnhaengenStelltDieGanzeDateiUmUndBehaeltIhreForm)
{
    const QString p = pfad(QStringLiteral("Protokoll.txt"));
    schreiben(p, Ansi::kodieren(QStringLiteral("Größe: 5 m³")) + "\r\n");
    QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    {
        Ansi::Schreiber s;
        ASSERT_TRUE(s.oeffnen(p, true));
        ASSERT_TRUE(s.zeile(QStringLiteral("Betreiber Dvořák")));
    }
    {
        // Appending to a file that is UTF-8 already stays UTF-8, also for a line that would fit.
        Ansi::Schreiber s;
        ASSERT_TRUE(s.oeffnen(p, true));
        ASSERT_TRUE(s.zeile(QStringLiteral("Öl")));
    }
    EXPECT_EQ(bytes(p), Bom + QStringLiteral("Größe: 5 m³\r\nBetreiber Dvořák\r\nÖl\r\n").toUtf8());
    EXPECT_EQ(lesen(p), (QStringList{QStringLiteral("Größe: 5 m³"), QStringLiteral("Betreiber Dvořák"), QStringLiteral("Öl")}));
    EXPECT_TRUE(nur_besitzer(p));
}

TEST_F(AnsiDatei, LeserErkenntDieForm)
{
    struct Fall {
        const char* name;
        QByteArray bytes;
        QStringList zeilen;
    };
    const std::vector<Fall> faelle = {
        {"windows-1252", QByteArray("M\xfcller\r\n\x80 5\r\n"), {QStringLiteral("Müller"), QStringLiteral("€ 5")}},
        {"utf-8 ohne Marke", QStringLiteral("Dvořák\r\nMüller\r\n").toUtf8(), {QStringLiteral("Dvořák"), QStringLiteral("Müller")}},
        {"utf-8 mit Marke", Bom + QByteArray("Abc\r\n"), {QStringLiteral("Abc")}},
        // After the file's mark, a line that begins with U+FEFF keeps that character.
        {"U+FEFF am Zeilenanfang", Bom + Bom + QByteArray("Abc\r\n") + Bom + QByteArray("x\r\n"),
         {QChar(0xFEFF) + QStringLiteral("Abc"), QChar(0xFEFF) + QStringLiteral("x")}},
        // Bytes that only look half like UTF-8 are the code page.
        {"kein utf-8", QByteArray("\xc3 x\xa4\r\n"), {QStringLiteral("Ã x¤")}},
        {"abgeschnitten", QByteArray("a\xe2\x82"), {QStringLiteral("aâ‚")}},
    };
    for (const Fall& f : faelle) {
        const QString p = pfad(QStringLiteral("lesen.txt"));
        schreiben(p, f.bytes);
        EXPECT_EQ(lesen(p), f.zeilen) << f.name;
        EXPECT_EQ(Ansi::erkennen(f.bytes), f.zeilen.join(QStringLiteral("\r\n")) + (f.bytes.endsWith("\r\n") ? QStringLiteral("\r\n") : QString()))
            << f.name;
    }
}

TEST_F(AnsiDatei, JedesZeichenWieDerKonverter)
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

} // namespace
