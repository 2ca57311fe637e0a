// The composition of the administration jobs: their fixed orders and every table module's steps at its places.
#include "database/ServerOptionen.h"
#include "database/Verwaltung.h"
#include "operators/Betriebsdaten.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "catalogues/SB.h"
#include "app/Kataloge_Register.h"
#include "app/Ueberpruefung_Register.h"
#include "app/Schutz_Register.h"
#include "app/Lager_Register.h"
#include "app/Abfuellplatz_Register.h"
#include "app/Rohrleitung_Register.h"
#include "app/Abscheider_Register.h"
#include "app/HBV_Register.h"
#include "app/JGS_Register.h"
#include "app/LDS_Register.h"
#include "catalogues/ZELGIS.h"
#include "database/ZELPWRT.h"

#include <array>

namespace Verwaltung {

namespace {

// One place of a job order as plain literals: the module name that a registering step must give,
// and the name of its table, which may hold umlauts.
struct Ort {
    const char* modul;
    const char* tabelle;
};

// Turns a literal list into places in the same sequence, so position in the list is the place
// number, counted from 1. Inserting an entry moves all later ones, and the numbers in the
// registering calls have to move with them. The third member of each place starts empty.
std::vector<Platz> plaetze(std::initializer_list<Ort> orte)
{
    std::vector<Platz> v;
    v.reserve(orte.size());
    for (const Ort& o : orte) v.push_back({QString::fromUtf8(o.modul), QString::fromUtf8(o.tabelle), {}});
    return v;
}

// The update's table-creating steps stand at their step numbers; the other numbers are
// statement steps of the update itself.
std::vector<Platz> update_plaetze()
{
    // There is one entry for each update step from 1 to 50. Entries not named below stay
    // default-constructed and only keep the numbering intact.
    std::vector<Platz> v(50);
    const std::array<std::pair<int, Ort>, 6> module = {{{32, {"LDS", "LDS"}},
                                                        {33, {"WSZ", "Wasserschutzzone"}},
                                                        {34, {"Titel", "Titel"}},
                                                        {41, {"Zustaendig", "Zuständig"}},
                                                        {48, {"JGS", "JGSAnlagen"}},
                                                        {49, {"JGSStoffe", "JGSStoffe"}}}};
    // Step numbers count from 1 and the vector from 0, so step 32 lands at index 31. The index is
    // not checked, so a number here must lie between 1 and 50.
    for (const auto& [nr, o] : module) v[static_cast<size_t>(nr - 1)] = {QString::fromUtf8(o.modul), QString::fromUtf8(o.tabelle), {}};
    return v;
}

// Builds the orders of all seven jobs. The outer vector is indexed by the value of Auftrag, so the
// values used must lie between 0 and 6, and a further job would need a larger vector.
std::vector<std::vector<Platz>> ordnungen()
{
    return [] {
        std::vector<std::vector<Platz>> a(7);
        // Counting along the list gives the numbers used for registering: Schutz is 12,
        // Lagerbehaelter 13, Ueberwachung 24. The six modules listed in update_plaetze are absent
        // here; a new database gets their tables through the Standardsaetze job.
        a[static_cast<size_t>(Auftrag::Erstellen)] = plaetze({
            {"ServerOptionen", "ServerOptionen"}, {"ZELGIS", "ZELGIS"}, {"ZELPWRT", "ZELPWRT"},
            {"Betriebsdaten", "Betriebsdaten"}, {"SB", "SB"}, {"Staedte", "Städte"}, {"WZ", "Wirtschaftszweig"},
            {"Anrede", "Anrede"}, {"Strassen", "Strassen"}, {"WSG", "Wasserschutzgebiet"}, {"Pruefer", "Prüfer"},
            {"Schutz", "Schutzvorkehrungen"}, {"Lagerbehaelter", "Lagerbehälter"}, {"LagerBKammern", "LagerBKammern"},
            {"Abfuellplatz", "Abfüllplätze"}, {"AbfuellplatzMedien", "AbfüllplätzeMedien"}, {"HBV", "HBVAnlagen"},
            {"Rohrleitung", "Rohrleitungen"}, {"Abscheider", "Abscheider"}, {"AbscheiderMedien", "AbscheiderMedien"},
            {"WVLTyp", "WVLTyp"}, {"Maengel", "Mängel"}, {"Ueberpruefung", "Überprüfung"}, {"Ueberwachung", "Überwachung"},
        });
        // Not the create order with gaps: Strassen is 8 here but 9 there. WSZ appears at 11
        // although it has no create place, while ZELPWRT and Ueberwachung have no place at all.
        a[static_cast<size_t>(Auftrag::Konvertieren)] = plaetze({
            {"ServerOptionen", "ServerOptionen"}, {"ZELGIS", "ZELGIS"}, {"Anrede", "Anrede"}, {"Maengel", "Mängel"},
            {"Pruefer", "Prüfer"}, {"SB", "SB"}, {"Staedte", "Städte"}, {"Strassen", "Strassen"},
            {"Schutz", "Schutzvorkehrungen"}, {"WSG", "Wasserschutzgebiet"}, {"WSZ", "Wasserschutzzone"},
            {"WVLTyp", "WVLTyp"}, {"WZ", "Wirtschaftszweig"}, {"Betriebsdaten", "Betriebsdaten"},
            {"Lagerbehaelter", "Lagerbehälter"}, {"LagerBKammern", "LagerBKammern"}, {"Abfuellplatz", "Abfüllplätze"},
            {"AbfuellplatzMedien", "AbfüllplätzeMedien"}, {"HBV", "HBVAnlagen"}, {"Rohrleitung", "Rohrleitungen"},
            {"Abscheider", "Abscheider"}, {"AbscheiderMedien", "AbscheiderMedien"}, {"Ueberpruefung", "Überprüfung"},
        });
        // The convert order without WSZ. Up to WSG at 10 the numbers agree; from there on each is
        // one lower, as with Betriebsdaten at 13 instead of 14.
        const auto text_orte = plaetze({
            {"ServerOptionen", "ServerOptionen"}, {"ZELGIS", "ZELGIS"}, {"Anrede", "Anrede"}, {"Maengel", "Mängel"},
            {"Pruefer", "Prüfer"}, {"SB", "SB"}, {"Staedte", "Städte"}, {"Strassen", "Strassen"},
            {"Schutz", "Schutzvorkehrungen"}, {"WSG", "Wasserschutzgebiet"}, {"WVLTyp", "WVLTyp"},
            {"WZ", "Wirtschaftszweig"}, {"Betriebsdaten", "Betriebsdaten"}, {"Lagerbehaelter", "Lagerbehälter"},
            {"LagerBKammern", "LagerBKammern"}, {"Abfuellplatz", "Abfüllplätze"},
            {"AbfuellplatzMedien", "AbfüllplätzeMedien"}, {"HBV", "HBVAnlagen"}, {"Rohrleitung", "Rohrleitungen"},
            {"Abscheider", "Abscheider"}, {"AbscheiderMedien", "AbscheiderMedien"}, {"Ueberpruefung", "Überprüfung"},
        });
        // Both text jobs take the same list, which lets a module use one number for its export and
        // its import.
        a[static_cast<size_t>(Auftrag::Exportieren)] = text_orte;
        a[static_cast<size_t>(Auftrag::Importieren)] = text_orte;
        a[static_cast<size_t>(Auftrag::Update_Erstellen)] = update_plaetze();
        // The same numbering as for creating, although only WSZ at 33 and JGSStoffe at 49 register
        // rows in this job.
        a[static_cast<size_t>(Auftrag::Update_Standardsaetze)] = update_plaetze();
        // The steps registered for WSZ, JGSStoffe and LDS also create the tables that the create
        // order lacks, besides any built-in rows.
        a[static_cast<size_t>(Auftrag::Standardsaetze)] = plaetze({
            {"ZELGIS", "ZELGIS"}, {"Maengel", "Mängel"}, {"Schutz", "Schutzvorkehrungen"}, {"WSZ", "Wasserschutzzone"},
            {"WVLTyp", "WVLTyp"}, {"JGSStoffe", "JGSStoffe"}, {"LDS", "LDS"},
        });
        return a;
    }();
}

// Each module of the program lists its steps here, at the places the job orders give it.
void alle_registrieren()
{
    // Must come first: the registering calls below refer to places in these orders.
    Ordnungen_setzen(ordnungen());

    Schritt_registrieren(Auftrag::Erstellen, 1, QStringLiteral("ServerOptionen"), ServerOptionen::Tabelle_erstellen);
    Schritt_registrieren(Auftrag::Konvertieren, 1, QStringLiteral("ServerOptionen"), ServerOptionen::Tabelle_konvertieren);
    Schritt_registrieren(Auftrag::Exportieren, 1, QStringLiteral("ServerOptionen"), ServerOptionen::Tabelle_exportieren);
    Schritt_registrieren(Auftrag::Importieren, 1, QStringLiteral("ServerOptionen"), ServerOptionen::Tabelle_importieren);

    Schritt_registrieren(Auftrag::Erstellen, 2, QStringLiteral("ZELGIS"), ZELGIS::Tabelle_erstellen);
    Schritt_registrieren(Auftrag::Konvertieren, 2, QStringLiteral("ZELGIS"), ZELGIS::Tabelle_konvertieren);
    Schritt_registrieren(Auftrag::Exportieren, 2, QStringLiteral("ZELGIS"), ZELGIS::Tabelle_exportieren);
    Schritt_registrieren(Auftrag::Importieren, 2, QStringLiteral("ZELGIS"), ZELGIS::Tabelle_importieren);
    // ZELGIS has no separate function for default rows; its convert function serves this job as
    // well.
    Schritt_registrieren(Auftrag::Standardsaetze, 1, QStringLiteral("ZELGIS"), ZELGIS::Tabelle_konvertieren);

    // ZELPWRT stands only in the create order, so it gets no convert, export or import step.
    Schritt_registrieren(Auftrag::Erstellen, 3, QStringLiteral("ZELPWRT"), ZELPWRT::Tabelle_erstellen);
    // Only SB's create step is registered here. Its other three come from the table in
    // Kataloge_Register.cpp, where the create function is null.
    Schritt_registrieren(Auftrag::Erstellen, 5, QStringLiteral("SB"), SB::Tabelle_erstellen);

    // Modules with a step in all four whole-database jobs. The number in exportieren holds for
    // importing too.
    const struct {
        const char* modul;
        int erstellen, konvertieren, exportieren;
        void (*tabelle_erstellen)();
        void (*tabelle_konvertieren)();
        void (*tabelle_exportieren)();
        void (*tabelle_importieren)();
    } module[] = {
        {"Betriebsdaten", 4, 14, 13, Betriebsdaten::Tabelle_erstellen, Betriebsdaten::Tabelle_konvertieren,
         Betriebsdaten::Tabelle_exportieren, Betriebsdaten::Tabelle_importieren},
        {"Staedte", 6, 7, 7, Staedte::Tabelle_erstellen, Staedte::Tabelle_konvertieren, Staedte::Tabelle_exportieren,
         Staedte::Tabelle_importieren},
        {"Strassen", 9, 8, 8, Strassen::Tabelle_erstellen, Strassen::Tabelle_konvertieren, Strassen::Tabelle_exportieren,
         Strassen::Tabelle_importieren},
    };
    // For Strassen this registers creating at 9, and converting, exporting and importing at 8
    // each.
    for (const auto& m : module) {
        const QString name = QString::fromUtf8(m.modul);
        Schritt_registrieren(Auftrag::Erstellen, m.erstellen, name, m.tabelle_erstellen);
        Schritt_registrieren(Auftrag::Konvertieren, m.konvertieren, name, m.tabelle_konvertieren);
        Schritt_registrieren(Auftrag::Exportieren, m.exportieren, name, m.tabelle_exportieren);
        // Uses the export number on purpose: the two jobs have the same order.
        Schritt_registrieren(Auftrag::Importieren, m.exportieren, name, m.tabelle_importieren);
    }
    // These calls may stand in any sequence, since every step brings its own place number. Schutz
    // is registered after the tanks, for example, yet its table has create place 12, ahead of
    // their 13.
    Lager_Register::Schritte_registrieren();
    Abfuellplatz_Register::Schritte_registrieren();
    Rohrleitung_Register::Schritte_registrieren();
    Abscheider_Register::Schritte_registrieren();
    HBV_Register::Schritte_registrieren();
    JGS_Register::Schritte_registrieren();
    LDS_Register::Schritte_registrieren();
    Schutz_Register::Schritte_registrieren();
    Ueberpruefung_Register::Schritte_registrieren();
    Kataloge_Register::Schritte_registrieren();
}

// Filled in before the first job asks the registry.
const bool eingetragen = (Register_fuellen = alle_registrieren, true);

} // namespace
} // namespace Verwaltung
