// Table Prüfer on the one-text catalogue jobs, and the inspector list's targets.
#include "catalogues/Pruefer.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"

namespace Pruefer {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k =
        Katalog::Einzeltext_anlegen(QStringLiteral("Prüfer"), QStringLiteral("Prüfer"), QStringLiteral("Sachverständige"), Katalogart, true);
    return k;
}

EINZELTEXT_GRUNDJOBS_DEFINIEREN

void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblPruefsachverstaendige")); }

EINZELTEXT_DATEI_DEFINIEREN

EINZELTEXT_SATZJOBS_DEFINIEREN

EINZELTEXT_SATZ_LESEN_DEFINIEREN

void Satz_leeren(Katalog::Satz_Katalog& satz) { satz = Katalog::Satz_Katalog(); }

bool Suchen_Pruefer(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }

EINZELTEXT_AENDERN_DEFINIEREN

QString Auswahl_Pruefer(QWidget* aufrufer, int16_t ziel)
{
    struct Ziel {
        int16_t nr;
        const char* feld;
        int index;
    };
    // The installation pages of the case window.
    static constexpr Ziel seiten[] = {{1, "Text3", 4}, {4, "Text4", 4}, {7, "Text5", 5}, {9, "Text6", 4}, {11, "Text7", 5}, {16, "Text8", 5}};
    QWidget* fenster = nullptr;
    QString feld;
    int index = -1;
    for (const Ziel& z : seiten) {
        if (z.nr != ziel) continue;
        fenster = Fensterfelder::Vorgaenge_oder(aufrufer);
        feld = QString::fromLatin1(z.feld);
        index = z.index;
    }
    // The inspection window (14) and the follow-up window (15) call it for their own criteria field.
    if (ziel == 14 || ziel == 15) {
        fenster = aufrufer;
        feld = QStringLiteral("TextPrüf");
        index = ziel == 14 ? 2 : 9;
    }
    return Katalog::Auswahl(Beschreibung(), aufrufer, fenster, feld, index);
}

} // namespace Pruefer
