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

void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }

void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblPruefsachverstaendige")); }

void Tabelle_exportieren() { Katalog::Tabelle_exportieren(Beschreibung()); }

void Tabelle_importieren() { Katalog::Tabelle_importieren(Beschreibung()); }

void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }

bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs) { return Katalog::Satz_lesen(satz, rs); }

void Satz_leeren(Katalog::Satz_Katalog& satz) { satz = Katalog::Satz_Katalog(); }

bool Suchen_Pruefer(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }

bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }

int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }

int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }


Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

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
