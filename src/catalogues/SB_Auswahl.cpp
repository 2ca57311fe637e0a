// The clerks' selection window, which is also the editor of their catalogue.
#include "catalogues/SB_Spalten.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

namespace SB {

using namespace Datenbank;

// Connects the clerks' list and its editor with the module's jobs. Auswahl_SB hands a fresh
// binding to the selection window, whose reader, insert, change and delete lead back to the jobs
// of SB, and then carries the taken name into the caller's fields.
Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a = Spalten().anbindung(Satz_einfuegen, Satz_aendern, Satz_loeschen);
    // A number beyond 16 bits names no clerk.
    a.aendern = [aendern = std::move(a.aendern)](int32_t nr, const QStringList& werte) {
        // Without this check the cast to the record's Nr would turn 65541 into 5 and change that
        // clerk; 0 means no row met.
        return nr < INT16_MIN || nr > INT16_MAX ? 0 : aendern(nr, werte);
    };
    a.lesen = [](QWidget* aufrufer) { return Spalten().liste_fuellen(aufrufer, QStringLiteral("Sachbearbeiter"), Tabelle_lesen); };
    return a;
}

QString Auswahl_SB(QWidget* aufrufer)
{
    return Katalog::Auswahl_zeigen(Katalogart, Anbindung(), aufrufer, 2, [aufrufer](Fenster4* f, const QString& ergebnis) {
        // Without a caller the name is still returned.
        if (!aufrufer) return;
        Fensterfelder::Text_setzen(aufrufer, QStringLiteral("Text0"), 1, ergebnis);
        if (aufrufer->windowTitle() == QStringLiteral("Vorgänge"))
            Fensterfelder::Text_setzen(aufrufer, QStringLiteral("Text0"), 2, f->CursorPos(4).trimmed());
        Fensterfelder::Fokus(aufrufer, QStringLiteral("Text0"), 1);
    });
}

} // namespace SB
