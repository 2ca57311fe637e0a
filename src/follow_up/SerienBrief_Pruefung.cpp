// The form letter of one inspection, written from the inspection window.
#include "follow_up/SerienBrief.h"
#include "follow_up/WVL.h"

#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"
#include "inspections/frmPruefung_Serienbrief.h"
#include "platform/Plattform.h"

namespace SerienBrief {

bool Pruefung_Serienbrief(const frmPruefung_Serienbrief::Brief& brief, const QString& titel)
{
    using namespace Datenbank;
    Module1::Meldung_Titel = QStringLiteral("Serienbrief Prüfung laden");
    Module1::Abbruch = 0;
    Satz_Serienbrief satz;
    {
        Plattform::Sanduhr sanduhr;
        const auto art = WVL::Art_zu(brief.art);
        bool gelesen = false;
        if (art) {
            WVL::Satz_WVL auswahl;
            WVL::Satz_leeren(auswahl);
            auswahl.AZ = brief.az;
            auswahl.Nr = brief.nr;
            auswahl.Pruefpflichtig = 0;
            auswahl.WVL_Typ = QStringLiteral("Prüfdatum leer");
            SQL_Text = WVL::Brief_Abfrage(auswahl, *art, brief.medium);
            Ergebnismenge rs;
            if (rs.oeffnen() && !rs.ende()) {
                Zeilen_beginnen();
                gelesen = Zeile_kopieren(satz, rs, false) && Sachbearbeiter_setzen(satz);
            }
        }
        if (!gelesen) {
            Module1::DB_Fehler_verwerfen();
            Module1::Meldung_anzeigen(QStringLiteral("Betriebsdaten konnten nicht gelesen werden !"), 16, QStringLiteral("Betriebsdaten lesen"));
            return false;
        }
        satz.WVL_AZ = Schluessel::AZ_formatieren(satz.WVL_AZ.getrimmt());
        Pruefung_uebernehmen(satz, brief.pruefung);
        satz.WVL_NachpruefungDat = brief.pruefung.NachpruefungDat.text();
        Aktenzeichen_setzen(satz, true);

        // The table is replaced whole or not at all.
        Transaktion transaktion;
        if (!Tabelle_erstellen_Pruefung() && !Tabelle_leeren(QStringLiteral("SB_Prüfung"))) return false;
        const bool eingefuegt = Satz_einfuegen_Pruefung(satz, QStringLiteral("SB_Prüfung"));
        if (!eingefuegt || !transaktion.bestaetigen()) {
            if (eingefuegt) DB_Fehler_zaehlen(1);
            return false;
        }
        Module1::Fehler_Zaehler = 0;
    }
    Serienbrief_starten(titel);
    return true;
}

} // namespace SerienBrief
