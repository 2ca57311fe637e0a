/*
 * Places the catalogue modules in the administration jobs, partly by single calls and partly from
 * a small table of place numbers and functions. The orders must be set first, because every call
 * refers to a place in them. Catalogues whose tables are not in the create-all order are created
 * by the schema update in older databases and by neue_datenbank in new ones.
 */
#include "app/Kataloge_Register.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "catalogues/Maengel.h"
#include "catalogues/Pruefer.h"
#include "catalogues/Ueberwachung.h"
#include "catalogues/Einzelkataloge.h"
#include "catalogues/SB.h"
#include "catalogues/WVLTyp.h"
#include "catalogues/WZ.h"

namespace Kataloge_Register {

namespace {

// A new database gets at once the catalogue tables that older databases receive through the
// schema update, and the built-in protection zones.
void neue_datenbank()
{
    // The counter is not reset here, so only its growth over the three calls is added: if it goes
    // from 20 to 23, Neue_Tabellen rises by 3.
    const double vorher = Datenbank::Tabellen_Zaehler;
    WSZ::Tabelle_erstellen();
    Titel::Tabelle_erstellen();
    Zustaendig::Tabelle_erstellen();
    Verwaltung::Neue_Tabellen += static_cast<int>(Datenbank::Tabellen_Zaehler - vorher);
    // The rows need the table made by the first call above, so this must stay behind it.
    WSZ::Standardsaetze_erstellen();
}

// One row per module whose steps follow the common pattern. The number in text serves export and
// import alike, since both jobs share one order. A null tabelle_erstellen means that no create
// step is registered from here, and erstellen is then not read.
struct Tabellenschritte {
    const char* modul;
    int erstellen, konvertieren, text;
    void (*tabelle_erstellen)();
    void (*tabelle_konvertieren)();
    void (*tabelle_exportieren)();
    void (*tabelle_importieren)();
};

} // namespace

// Each call stands to the left of "&& ok", so it is carried out even after an earlier one has
// failed. With ok in front, the first failure would leave all later steps unregistered. The result
// is true only if every call succeeded.
bool Schritte_registrieren()
{
    using Verwaltung::Auftrag;
    using Verwaltung::Schritt_registrieren;
    const QString pruefer = QStringLiteral("Pruefer");
    const QString maengel = QStringLiteral("Maengel");
    bool ok = Schritt_registrieren(Auftrag::Erstellen, 11, pruefer, Pruefer::Tabelle_erstellen);
    ok = Schritt_registrieren(Auftrag::Erstellen, 22, maengel, Maengel::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Erstellen, 24, QStringLiteral("Ueberwachung"), Ueberwachung::Tabelle_erstellen) && ok;
    // The defect classes are not converted: the convert-all job puts the four defaults in.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 4, maengel, Maengel::Standardsaetze_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 5, pruefer, Pruefer::Tabelle_konvertieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 4, maengel, Maengel::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Exportieren, 5, pruefer, Pruefer::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 4, maengel, Maengel::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 5, pruefer, Pruefer::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 2, maengel, Maengel::Standardsaetze_erstellen) && ok;

    const Tabellenschritte tabellen[] = {
        {"SB", 0, 6, 6, nullptr, SB::Tabelle_konvertieren, SB::Tabelle_exportieren, SB::Tabelle_importieren},
        {"WZ", 7, 13, 12, WZ::Tabelle_erstellen, WZ::Tabelle_konvertieren, WZ::Tabelle_exportieren, WZ::Tabelle_importieren},
        {"Anrede", 8, 3, 3, Anrede::Tabelle_erstellen, Anrede::Tabelle_konvertieren, Anrede::Tabelle_exportieren,
         Anrede::Tabelle_importieren},
        {"WSG", 10, 10, 10, WSG::Tabelle_erstellen, WSG::Tabelle_konvertieren, WSG::Tabelle_exportieren, WSG::Tabelle_importieren},
    };
    // The WZ row, for example, gives creating at place 7, converting at 13, and exporting and
    // importing both at 12.
    for (const Tabellenschritte& t : tabellen) {
        const QString name = QString::fromUtf8(t.modul);
        // SB is the row without a create function: its create step is registered at place 5 in
        // Verwaltung_Register.cpp.
        if (t.tabelle_erstellen) ok = Schritt_registrieren(Auftrag::Erstellen, t.erstellen, name, t.tabelle_erstellen) && ok;
        ok = Schritt_registrieren(Auftrag::Konvertieren, t.konvertieren, name, t.tabelle_konvertieren) && ok;
        ok = Schritt_registrieren(Auftrag::Exportieren, t.text, name, t.tabelle_exportieren) && ok;
        ok = Schritt_registrieren(Auftrag::Importieren, t.text, name, t.tabelle_importieren) && ok;
    }
    // The zones are not converted: the convert-all job puts the nine built-in ones in.
    ok = Schritt_registrieren(Auftrag::Konvertieren, 11, QStringLiteral("WSZ"), WSZ::Standardsaetze_erstellen) && ok;
    // Both update jobs use the update's own step numbers, so the table and its built-in rows carry
    // the same number, 33, in two different jobs.
    ok = Schritt_registrieren(Auftrag::Update_Erstellen, 33, QStringLiteral("WSZ"), WSZ::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Update_Standardsaetze, 33, QStringLiteral("WSZ"), WSZ::Standardsaetze_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Update_Erstellen, 34, QStringLiteral("Titel"), Titel::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Update_Erstellen, 41, QStringLiteral("Zustaendig"), Zustaendig::Tabelle_erstellen) && ok;
    // The place bears WSZ's name, but the function also creates Titel and Zustaendig, which have
    // no place of their own in this job or in the create-all order.
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 4, QStringLiteral("WSZ"), neue_datenbank) && ok;
    // The follow-up types are not converted either: the convert-all job puts the nine defaults in.
    const QString wvltyp = QStringLiteral("WVLTyp");
    ok = Schritt_registrieren(Auftrag::Erstellen, 21, wvltyp, WVLTyp::Tabelle_erstellen) && ok;
    ok = Schritt_registrieren(Auftrag::Konvertieren, 12, wvltyp, WVLTyp::Standardsaetze_erstellen) && ok;
    // Place 11 here against 12 for converting: the text orders leave out WSZ, which stands at 11
    // in the convert order.
    ok = Schritt_registrieren(Auftrag::Exportieren, 11, wvltyp, WVLTyp::Tabelle_exportieren) && ok;
    ok = Schritt_registrieren(Auftrag::Importieren, 11, wvltyp, WVLTyp::Tabelle_importieren) && ok;
    ok = Schritt_registrieren(Auftrag::Standardsaetze, 5, wvltyp, WVLTyp::Standardsaetze_erstellen) && ok;
    return ok;
}

} // namespace Kataloge_Register
