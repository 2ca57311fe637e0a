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
    bool geschrieben = false;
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

        // The table ends with this letter's row or with none: a refused row never leaves the
        // previous letter's row for the mail merge.
        Transaktion transaktion;
        if (!transaktion.bereit()) {
            DB_Fehler_zaehlen(1);
        } else {
            const bool leer = Tabelle_erstellen_Pruefung() || Tabelle_leeren(QStringLiteral("SB_Prüfung"));
            geschrieben = leer && Satz_einfuegen_Pruefung(satz, QStringLiteral("SB_Prüfung"));
            if (!transaktion.bestaetigen()) {
                DB_Fehler_zaehlen(1);
                geschrieben = false;
            }
        }
        Module1::Fehler_Zaehler = 0;
    }
    // The letter merges the table's row: without this installation's row written (a job holds
    // the database, another program holds its lock, a rule refused the row) it would merge
    // another one's or none. The failure has been shown.
    if (geschrieben) Serienbrief_starten(titel);
    return geschrieben;
}

} // namespace SerienBrief
