// Table Mängel on the one-text catalogue jobs, and its four default classes.
#include "catalogues/Maengel.h"
#include "catalogues/Katalog.h"
#include "database/Datenbank.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "catalogues/Pruefer.h"
#include "database/Tabellenjobs.h"

namespace Maengel {

// Ties the shared one-text catalogue jobs to the table Mängel and supplies its default classes.
// The jobs work from this one description, built at the first call and handed out by reference; it
// has to be static because an editor binding keeps its address.
const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k =
        Katalog::Einzeltext_anlegen(QStringLiteral("Mängel"), QStringLiteral("Mängel"), QStringLiteral("Mängel"), Katalogart, false);
    return k;
}

EINZELTEXT_GRUNDJOBS_DEFINIEREN

void Standardsaetze_erstellen()
{
    static const char* const texte[] = {"keine Mängel", "geringe Mängel", "erhebliche Mängel", "gefährliche Mängel"};
    Tabellenjobs::Standardsaetze_schreiben(
        QStringLiteral("Mängel"), QStringLiteral("Mängel konvertieren"), 4,
        [](int i) {
            Katalog::Satz_Katalog satz;
            satz.Nr = i + 1;
            satz.Text = QString::fromUtf8(texte[i]);
            Satz_einfuegen(satz);
        },
        QStringLiteral("- Tabelle Mängel konvertieren"), QStringLiteral("+ Tabelle Mängel konvertiert"));
}

EINZELTEXT_DATEI_DEFINIEREN

EINZELTEXT_SATZJOBS_DEFINIEREN

EINZELTEXT_SATZ_LESEN_DEFINIEREN

bool Suchen_Maengel(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }

QString Auswahl_Maengel(QWidget* aufrufer, int16_t feld)
{
    // The caller is both the window's owner and the target of the taken text.
    return Katalog::Auswahl(Beschreibung(), aufrufer, aufrufer, QStringLiteral("TextPrüf"), feld);
}

} // namespace Maengel
