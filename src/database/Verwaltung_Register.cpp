// The registry of the administration jobs: the fixed orders and the steps registered at their places.
#include "database/Verwaltung.h"

namespace Verwaltung {

namespace {

std::vector<std::vector<Platz>>& register_()
{
    // Starts with seven empty lists, so orte() has a list to index before Ordnungen_setzen has
    // run.
    static std::vector<std::vector<Platz>> r(7);
    return r;
}

std::vector<Platz>& orte(Auftrag a) { return register_()[static_cast<size_t>(a)]; }

bool registriert = false;

} // namespace

// Replaces steps too, so it must come before Schritt_registrieren, which refuses every position in
// an empty list.
void Ordnungen_setzen(std::vector<std::vector<Platz>> ordnungen) { register_() = std::move(ordnungen); }

bool Schritt_registrieren(Auftrag auftrag, int position, const QString& modul, Schritt schritt)
{
    std::vector<Platz>& o = orte(auftrag);
    // Positions count from 1: with 5 places, 1 to 5 pass, 0 and 6 are refused.
    if (position < 1 || position > static_cast<int>(o.size())) return false;
    Platz& p = o[static_cast<size_t>(position - 1)];
    if (p.modul.isEmpty() || p.modul != modul) return false;
    p.schritt = std::move(schritt);
    return true;
}

const std::vector<Platz>& Reihenfolge(Auftrag auftrag)
{
    Module_registrieren();
    return orte(auftrag);
}

bool Modul_vorhanden(const QString& modul)
{
    Module_registrieren();
    for (const auto& auftrag : register_())
        for (const Platz& p : auftrag)
            if (p.schritt && p.modul == modul) return true;
    return false;
}

void Module_registrieren()
{
    if (registriert || !Register_fuellen) return;
    // Set before the call, so a Reihenfolge() from within Register_fuellen does not start it
    // again.
    registriert = true;
    Register_fuellen();
}

Registrierung_Sicherung::Registrierung_Sicherung()
{
    // Filled before copying; otherwise the destructor could restore a table without steps that
    // registriert keeps from being refilled.
    Module_registrieren();
    gesichert_ = register_();
}

Registrierung_Sicherung::~Registrierung_Sicherung() { register_() = gesichert_; }

void Registrierung_Sicherung::leeren()
{
    // Places keep their module names, so Schritt_registrieren still accepts new steps.
    for (auto& auftrag : register_())
        for (Platz& p : auftrag) p.schritt = {};
}

} // namespace Verwaltung
