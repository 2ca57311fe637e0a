#include "frame/Module1.h"
#include "database/Schluessel.h"
#include "support/Umgebung.h"

namespace {

using namespace Schluessel;

class SchluesselTest : public Umgebung {};

TEST_F(SchluesselTest, AzMitAchtStellen)
{
    const std::pair<QString, QString> faelle[] = {
        {"12345", "00012345"},       {"  12345 ", "00012345"},    {"00012345", "00012345"},
        {"123456789", "123456789"},  {"0", "00000000"},           {"Bahnhof 3", "Bahnhof 3"},
        {"12-345", "12-345"},        {"", ""},                    {"0001 2345", "00012345"},   // as a picture with a blank shows it
    };
    for (const auto& [ein, aus] : faelle) EXPECT_EQ(AZ_formatieren(ein), aus) << ein.toStdString();
}

TEST_F(SchluesselTest, AnzeigebildGibtBeimFormatierenDasAzZurueck)
{
    const std::tuple<QString, QString, QString> faelle[] = {
        {"00012345", "0000 0000", "0001 2345"},
        {"00012345", "#### ####", "1 2345"},
        {"00012345", "", "00012345"},
        {"123456789", "0000 0000", "12345 6789"},   // more digits than places stand in front
        {"0", "####", ""},
        {"Altbau", "0000", "Altbau"},
    };
    for (const auto& [wert, bild, aus] : faelle) {
        SCOPED_TRACE(wert.toStdString() + " / " + bild.toStdString());
        EXPECT_EQ(Bild_anwenden(wert, bild), aus);
        // The windows rebuild the key from the shown caption.
        if (wert != QLatin1String("Altbau") && wert != QLatin1String("0")) EXPECT_EQ(AZ_formatieren(aus), AZ_formatieren(wert));
    }
    // A caption with the separators of the display picture reads back as its key; the same
    // text under another picture, or a picture's text with a changed separator, stays a text.
    const std::tuple<QString, QString, QString> gezeigt[] = {
        {"000-00000", "000-12345", "00012345"}, {"000-00000", "123-45678", "12345678"}, {"000-00000", "000-00000", "00000000"},
        {"000-00000", "000/12345", "000/12345"}, {"", "000-12345", "000-12345"},      {"00/00/0000", "00/12/3456", "00123456"},
    };
    for (const auto& [bild, text, az] : gezeigt) {
        Module1::Format_AZ = bild;
        EXPECT_EQ(AZ_formatieren(text), az) << bild.toStdString() << " " << text.toStdString();
    }

    Module1::Format_AZ = QStringLiteral("0000 0000");
    Module1::Format_Nr = QStringLiteral("000");
    EXPECT_EQ(AZ_anzeigen(QStringLiteral("01234567")), QStringLiteral("0123 4567"));
    EXPECT_EQ(Nr_anzeigen(7), QStringLiteral("007"));
    Module1::Format_Nr = QString();
    EXPECT_EQ(Nr_anzeigen(7), QStringLiteral("7"));

    // A label's case number reads back as the number it shows, whatever the picture.
    for (const char* bild : {"", "000", "00/00", "#0-0", "Nr. 0000"}) {
        Module1::Format_Nr = QString::fromLatin1(bild);
        for (const int32_t nr : {1, 7, 11, 1203, 98765}) EXPECT_EQ(Nr_lesen(Nr_anzeigen(nr)), nr) << bild << " " << nr;
    }
    Module1::Format_Nr = QString();
    EXPECT_EQ(Nr_lesen(QStringLiteral("12 a")), 12);
    EXPECT_EQ(Nr_lesen(QString()), 0);
}

TEST_F(SchluesselTest, AktenzeichenDerFallauswahl)
{
    EXPECT_EQ(Aktenzeichen(QStringLiteral("00012345     "), 17), QStringLiteral("00012345 / 000017"));
    EXPECT_EQ(Aktenzeichen(QStringLiteral("12345"), 1234567), QStringLiteral("00012345 / 1234567"));

    // Split at " / ", whatever the lengths: a nine-digit code does not shift the number.
    const std::tuple<QString, QString, int32_t> faelle[] = {
        {"00012345 / 000017", "00012345", 17},
        {"123456789 / 000042", "123456789", 42},
        {"00012345 / 1234567", "00012345", 1234567},
    };
    for (const auto& [text, az, nr] : faelle) {
        const auto v = Aktenzeichen_lesen(text);
        ASSERT_TRUE(v.has_value()) << text.toStdString();
        EXPECT_EQ(v->AZ, az);
        EXPECT_EQ(v->NR, nr);
    }
    EXPECT_FALSE(Aktenzeichen_lesen(QString()).has_value());
    EXPECT_FALSE(Aktenzeichen_lesen(QStringLiteral("00012345")).has_value());
}

} // namespace
