// The inspection duty a text file brings in, alike for every kind with a text import: 2 (not
// recurring) stays 2, any other positive number is a duty (1), zero and below none (0), so that
// the case window shows one of its three buttons for every imported installation.
#include "filling_stations/Abfuellplatz.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "support/Anlagen_Hilfen.h"
#include "tanks/Lagerbehaelter.h"

namespace {

class PruefpflichtImport : public AnlagenTest {
protected:
    // Stores installations 1 to 5 of the kind with the duties 5, 2, 1, 0 and -1 through its
    // module, round-trips the table through its text file and gives back "MediumNr|Prüfpflichtig".
    template <typename Satz, typename Einfuegen>
    QStringList rundreise(const char* art, const Datenbank::Tabellentext::Tabelle& t, void (*fuellen)(Satz&, const QStringList&),
                          Einfuegen einfuegen, void (*exportieren)(), void (*importieren)())
    {
        const char* pflichten[] = {"5", "2", "1", "0", "-1"};
        for (int i = 0; i < 5; ++i) {
            Satz s = voll<Satz>(art, t, fuellen, {{"Prüfpflichtig", pflichten[i]}});
            s.MediumNr = static_cast<int16_t>(i + 1);
            EXPECT_TRUE(einfuegen(s)) << art << " " << Module1::DB_Fehlertext.toStdString();
        }
        exportieren();
        ausfuehren(QStringLiteral("DELETE FROM ") + t.name);
        importieren();
        EXPECT_EQ(Module1::Fehler_Zaehler, 0) << art << "\n" << protokoll().join(QLatin1Char('\n')).toStdString();
        return zeilen(QStringLiteral("SELECT MediumNr, Prüfpflichtig FROM ") + t.name + QStringLiteral(" ORDER BY MediumNr"));
    }
};

TEST_F(PruefpflichtImport, JedeArtLiestDiePflichtGleich)
{
    const QStringList erwartet = {"1|1", "2|2", "3|1", "4|0", "5|0"};
    EXPECT_EQ(rundreise("R", Rohrleitung::Beschreibung(), Rohrleitung::Satz_fuellen, Rohrleitung::Satz_einfuegen, Rohrleitung::Tabelle_exportieren,
                        Rohrleitung::Tabelle_importieren),
              erwartet);
    EXPECT_EQ(rundreise("L", Lagerbehaelter::Beschreibung(), Lagerbehaelter::Satz_fuellen, Lagerbehaelter::Satz_einfuegen,
                        Lagerbehaelter::Tabelle_exportieren, Lagerbehaelter::Tabelle_importieren),
              erwartet);
    EXPECT_EQ(rundreise("A", Abfuellplatz::Beschreibung(), Abfuellplatz::Satz_fuellen, Abfuellplatz::Satz_einfuegen, Abfuellplatz::Tabelle_exportieren,
                        Abfuellplatz::Tabelle_importieren),
              erwartet);
    EXPECT_EQ(rundreise("H", HBV::Beschreibung(), HBV::Satz_fuellen, HBV::Satz_einfuegen, HBV::Tabelle_exportieren, HBV::Tabelle_importieren), erwartet);
    EXPECT_EQ(rundreise("S", Abscheider::Beschreibung(), Abscheider::Satz_fuellen, Abscheider::Satz_einfuegen, Abscheider::Tabelle_exportieren,
                        Abscheider::Tabelle_importieren),
              erwartet);
}

} // namespace
