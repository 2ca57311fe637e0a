// Table Überwachung on the one-text catalogue jobs.
#include "catalogues/Ueberwachung.h"
#include "catalogues/Katalog.h"
#include "lists/Fenster4_Katalog.h"
#include "catalogues/Pruefer.h"
#include "lists/Fensterfelder.h"

namespace Ueberwachung {

// Built on the first call; the type-ahead and the selection window both pass this one object to
// the general one-text jobs.
const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k =
        Katalog::Einzeltext_anlegen(QStringLiteral("Überwachung"), QString(), QStringLiteral("Überwachung"), Katalogart, false);
    return k;
}

EINZELTEXT_GRUNDJOBS_DEFINIEREN

EINZELTEXT_SATZJOBS_DEFINIEREN

EINZELTEXT_SATZ_LESEN_DEFINIEREN

bool Suchen_Ueberwachung(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }

QString Auswahl_Ueberwachung(QWidget* aufrufer, int16_t ziel)
{
    // The monitoring field of the case window's installation pages, targets 1 to 6.
    static constexpr struct {
        const char* feld;
        int index;
    } felder[] = {{"Text3", 20}, {"Text4", 20}, {"Text5", 6}, {"Text6", 14}, {"Text7", 6}, {"Text8", 6}};
    // Tested before the array is touched, because targets count from 1 and entries from 0. An
    // outside target passes no window and index -1.
    if (ziel < 1 || ziel > 6) return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1);
    // Target 4, for example, reads felder[3] and so names Text6(14); the order of the entries is
    // the meaning of the target numbers.
    const auto& f = felder[ziel - 1];
    return Katalog::Auswahl(Beschreibung(), aufrufer, Fensterfelder::Vorgaenge_oder(aufrufer), QString::fromLatin1(f.feld), f.index);
}

} // namespace Ueberwachung
