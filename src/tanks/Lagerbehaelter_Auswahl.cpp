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

const QString Name = QStringLiteral("Lagerbehälter");
const Listenjobs::Spalten<Satz_Lagerbehaelter> spalten{Name, Satz_leeren, QStringLiteral("Text3")};

// The one-column lists over a record field, with the optional jump to a case carrying the value.
template <int N>
QString auswahl(QWidget* aufrufer, const QString& titel, void (*liste)(Satz_Lagerbehaelter&), FixText<N> Satz_Lagerbehaelter::*feld,
                QWidget* ziel, const QString& ziel_name, int ziel_index, bool (*sprung)(Satz_Lagerbehaelter&))
{
    return Listenjobs::Feldliste(aufrufer, titel, titel, liste, feld, ziel, ziel_name, ziel_index, sprung);
}

// The digits of a text as a plain number ("00012345" -> "12345"); the text itself when it is none.
QString als_zahl(const QString& text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    return ok ? QString::number(n) : text.trimmed();
}

} // namespace

// ---- List readers ----

void Liste_Bezeichnung(Satz_Lagerbehaelter& satz)
{
    spalten.liste(satz, &Satz_Lagerbehaelter::Bezeichnung, QStringLiteral("Bezeichnung"));
}

void Liste_Genehmiger(Satz_Lagerbehaelter& satz)
{
    spalten.liste(satz, &Satz_Lagerbehaelter::Genehmiger, QStringLiteral("Genehmiger"));
}

void Liste_EignungDurch(Satz_Lagerbehaelter& satz)
{
    spalten.liste(satz, &Satz_Lagerbehaelter::EignungDurch, QStringLiteral("Eignungdurch"));
}

void Liste_BehWerkstoff(Satz_Lagerbehaelter& satz)
{
    spalten.liste(satz, &Satz_Lagerbehaelter::BehWerkstoff, QStringLiteral("BehWerkstoff"));
}

void Liste_RohrWerkstoff(Satz_Lagerbehaelter& satz)
{
    spalten.liste(satz, &Satz_Lagerbehaelter::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

void Liste_Hersteller(Satz_Lagerbehaelter& satz)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT DISTINCT Betriebsdaten.Nr,Betriebsdaten.AZ,Hersteller FROM ") + Tabellenjobs::Praefix(QStringLiteral("Betriebsdaten"))
                   + QStringLiteral(", ") + Tabellenjobs::Praefix(Name)
                   + QStringLiteral(" WHERE Betriebsdaten.Nr = Lagerbehälter.Nr AND Betriebsdaten.AZ = Lagerbehälter.AZ"
                                    " AND Hersteller IS NOT NULL AND Hersteller > ' ' ORDER BY Hersteller");
    if (!Zeile_holen(Recordset_Haupt)) return;
    ++Zeilen_Zaehler;
    satz.Nr = static_cast<int32_t>(Recordset_Haupt.zahl(0));
    satz.AZ = Recordset_Haupt.text(1);
    satz.Hersteller = Recordset_Haupt.text(2);
}

// ---- Selection procedures ----

QString Auswahl_Bezeichnung(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Lagerbehälter-Hersteller"), Liste_Bezeichnung, &Satz_Lagerbehaelter::Bezeichnung,
                   Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text3"), 1, Vorgaenge_zu_Bezeichnung);
}

QString Auswahl_Genehmiger(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Lagerbehälter-Genehmiger"), Liste_Genehmiger, &Satz_Lagerbehaelter::Genehmiger,
                   Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text3"), 8, nullptr);
}

QString Auswahl_EignungDurch(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Lagerbehälter-Eignungdurch"), Liste_EignungDurch, &Satz_Lagerbehaelter::EignungDurch,
                   Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text3"), 11, nullptr);
}

QString Auswahl_BehWerkstoff(QWidget* aufrufer, int16_t index)
{
    // Only the tank page's list leads to a case: the statistics window's criterion (any other
    // index) has no case to show, so it gets no "&Vorgang" button.
    const bool seite = index == 13;
    return auswahl(aufrufer, QStringLiteral("Lagerbehälter-Werkstoffe"), Liste_BehWerkstoff, &Satz_Lagerbehaelter::BehWerkstoff, aufrufer,
                   seite ? QStringLiteral("Text3") : QStringLiteral("TextPrüf"), index, seite ? Vorgaenge_zu_BehWerkstoff : nullptr);
}

QString Auswahl_RohrWerkstoff(QWidget* aufrufer)
{
    return auswahl(aufrufer, QStringLiteral("Rohrleitungen-Werkstoffe"), Liste_RohrWerkstoff, &Satz_Lagerbehaelter::RohrWerkstoff,
                   Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text3"), 18, Vorgaenge_zu_RohrWerkstoff);
}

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
        if (!ergebnis.trimmed().isEmpty()) {
            Fensterfelder::Text_setzen(v, QStringLiteral("Text3"), 2, ergebnis.trimmed());
            Fensterfelder::Fokus(v, QStringLiteral("Text3"), 2);
        }
        // The case of the chosen row itself; no query. The caller loads it.
        if (Module1::Vorgang_gewaehlt) {
            Fensterfelder::Text_setzen(v, QStringLiteral("LabelAZ"), -1, als_zahl(f->CursorPos(3)));
            Fensterfelder::Text_setzen(v, QStringLiteral("LabelNr"), -1, als_zahl(f->CursorPos(4)));
        }
    }
    Listenjobs::Auswahl_beenden();
    return ergebnis;
}

// ---- Case jumps ----

bool Vorgaenge_zu_Bezeichnung(Satz_Lagerbehaelter& satz)
{
    return spalten.springen(satz, &Satz_Lagerbehaelter::Bezeichnung, QStringLiteral("Bezeichnung"));
}

bool Vorgaenge_zu_BehWerkstoff(Satz_Lagerbehaelter& satz)
{
    return spalten.springen(satz, &Satz_Lagerbehaelter::BehWerkstoff, QStringLiteral("Behwerkstoff"));
}

bool Vorgaenge_zu_RohrWerkstoff(Satz_Lagerbehaelter& satz)
{
    return spalten.springen(satz, &Satz_Lagerbehaelter::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

// ---- Type-ahead ----

bool Suchen_Bezeichnung(Satz_Lagerbehaelter& satz) { return spalten.suchen(satz, &Satz_Lagerbehaelter::Bezeichnung, QStringLiteral("Bezeichnung")); }

bool Suchen_BehWerkstoff(Satz_Lagerbehaelter& satz) { return spalten.suchen(satz, &Satz_Lagerbehaelter::BehWerkstoff, QStringLiteral("BehWerkstoff")); }

bool Suchen_RohrWerkstoff(Satz_Lagerbehaelter& satz)
{
    return spalten.suchen(satz, &Satz_Lagerbehaelter::RohrWerkstoff, QStringLiteral("RohrWerkstoff"));
}

} // namespace Lagerbehaelter
