// Table Lagerbehälter: the selection lists over stored values, the case jumps and the
// type-ahead look-ups of the tank page and the statistics window.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"
#include "lists/Spaltenlisten.h"
#include "tanks/Lagerbehaelter.h"

#include <QPushButton>

namespace Lagerbehaelter {

using namespace Datenbank;

namespace {

const Listenjobs::Spalten<Satz_Lagerbehaelter> spalten{QStringLiteral("Lagerbehälter"), Satz_leeren, QStringLiteral("Text3")};

// The digits of a text as a plain number ("00012345" -> "12345"); the text itself when it is none.
QString als_zahl(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : text.trimmed();
}

} // namespace

LISTENJOBS_SPRUNG_SUCHE(Bezeichnung, "Lagerbehälter-Hersteller", 1)
LISTENJOBS_LISTE(Genehmiger, "Lagerbehälter-Genehmiger", 8)
LISTENJOBS_LISTE(EignungDurch, "Lagerbehälter-Eignungdurch", 11)
LISTENJOBS_SPRUNG_SUCHE(RohrWerkstoff, "Rohrleitungen-Werkstoffe", 18)
LISTENJOBS_SUCHE(BehWerkstoff)

void Liste_BehWerkstoff(Satz_Lagerbehaelter& satz) { spalten.liste(satz, &Satz_Lagerbehaelter::BehWerkstoff, "BehWerkstoff"); }

bool Vorgaenge_zu_BehWerkstoff(Satz_Lagerbehaelter& satz) { return spalten.springen(satz, &Satz_Lagerbehaelter::BehWerkstoff, "BehWerkstoff"); }

QString Auswahl_BehWerkstoff(QWidget* aufrufer, int16_t index)
{
    // Only the tank page's list leads to a case: the statistics window's criterion (any other
    // index) has no case to show, so it gets no "&Vorgang" button.
    const bool seite = index == 13;
    return spalten.auswahl(aufrufer, "Lagerbehälter-Werkstoffe", Liste_BehWerkstoff, &Satz_Lagerbehaelter::BehWerkstoff, aufrufer,
                           seite ? spalten.seite : QStringLiteral("TextPrüf"), index, seite ? Vorgaenge_zu_BehWerkstoff : nullptr);
}

// The makers with the case of each (Nr, AZ and Hersteller).
void Liste_Hersteller(Satz_Lagerbehaelter& satz)
{
    Listenjobs::Herstellernummer z;
    if (!Listenjobs::Herstellernummer_lesen(spalten.tabelle, z, QStringLiteral("Hersteller"))) return;
    satz.Nr = z.nr;
    satz.AZ = z.az;
    satz.Hersteller = z.nummer;
}

// ---- Selection procedures ----

QString Auswahl_Hersteller(QWidget* aufrufer)
{
    const QString titel = QStringLiteral("Lagerbehälter-Hersteller-Nr");
    Fenster4* f = nullptr;
    int zeilen = 0;
    {
        Tabellenjobs::Sanduhr sanduhr;
        f = Listenjobs::Auswahl_beginnen(aufrufer, titel,
                                           {{1, titel, 44}, {2, QStringLiteral("Aktenzeichen"), 20}, {3, QString(), 0}, {4, QString(), 0}});
        Satz_Lagerbehaelter satz;
        for (;;) {
            Liste_Hersteller(satz);
            if (Daten_Ende) break;
            if (satz.Hersteller.leer()) continue;
            f->FensterInhalt(1, satz.Hersteller.getrimmt());
            f->FensterInhalt(2, Schluessel::AZ_anzeigen(satz.AZ) + QStringLiteral(" / ") + QString::number(satz.Nr).rightJustified(6, QLatin1Char('0')));
            // The stored key, hidden: the jump takes the case from here, not from the shown picture.
            f->FensterInhalt(3, satz.AZ.getrimmt());
            f->FensterInhalt(4, QString::number(satz.Nr));
            f->PosPlus();
            ++zeilen;
        }
        f->Command9()->setVisible(true);
    }
    QString ergebnis;
    // Only this window's "&Vorgang" may ask for a jump, never a flag another list left set.
    Module1::Vorgang_gewaehlt = false;
    if (Listenjobs::Auswahl_zeigen(f, zeilen > 0)) {
        ergebnis = f->CursorPos(1);
        QWidget* v = Fensterfelder::Vorgaenge_oder(aufrufer);
        // A jump replaces the whole window: the value is not written into the case left.
        if (!ergebnis.trimmed().isEmpty() && !Module1::Vorgang_gewaehlt) {
            Fensterfelder::Text_setzen(v, QStringLiteral("Text3"), 2, ergebnis.trimmed());
            Fensterfelder::Fokus(v, QStringLiteral("Text3"), 2);
        }
        // The case of the chosen row itself; no query. The caller loads it.
        if (Module1::Vorgang_gewaehlt)
            Schluessel::Sprungziel = Schluessel::Vorgang{f->CursorPos(3).trimmed(), static_cast<int32_t>(als_zahl(f->CursorPos(4)).toLongLong())};
    }
    Listenjobs::Auswahl_beenden();
    return ergebnis;
}

} // namespace Lagerbehaelter
