// The one-text catalogues' selection window, which is also their editor.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "catalogues/Katalog.h"
#include "catalogues/Satzkatalog.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace Katalog {

using namespace Datenbank;

namespace {

// Reads the catalogue from its first row to its end and writes each row into two cells, number and
// text, before PosPlus moves on to the next line. The editor's binding uses it as its reader.
bool liste_fuellen(const Einzeltext& k, QWidget* aufrufer)
{
    Tabellenjobs::Sanduhr sanduhr;
    Fenster4* f = Listenjobs::Auswahl_beginnen(aufrufer, k.titel, {{0, QStringLiteral("Nr"), 4}, {1, k.titel, 64}});
    Satz_Katalog satz;
    // The statistics window's filters take "alle" for any value that is not blank.
    if (k.alle && aufrufer && aufrufer->objectName() == QLatin1String("Statistik")) {
        // This row exists only in the list; its number gets the same leading blank as the stored
        // ones.
        f->FensterInhalt(0, k.nr_einruecken ? QStringLiteral(" 0") : QStringLiteral("0"));
        f->FensterInhalt(1, QStringLiteral("alle"), -1, -1, k.eingabe);
        f->PosPlus();
    }
    // The end shows only after a read that brings no row, so Daten_Ende is tested before the
    // record is used: three rows take four reads.
    for (;;) {
        Tabelle_lesen(k, satz);
        if (Daten_Ende) break;
        // With the indent set, 7 is shown as " 7" and -1 as "-1".
        f->FensterInhalt(0, (k.nr_einruecken && satz.Nr >= 0 ? QStringLiteral(" ") : QString()) + QString::number(satz.Nr));
        f->FensterInhalt(1, satz.Text.getrimmt(), -1, -1, k.eingabe);
        f->PosPlus();
    }
    f->Grid1()->aktive_zelle_setzen(0, 1);
    // The list opens on its own read's result, whatever earlier jobs left in Fehler_Zaehler.
    return !Recordset_Neben.fehler().isValid();
}

} // namespace

// k is a module's description, which lives for the whole run.
Katalog_Editor::Anbindung Anbindung(const Einzeltext& k)
{
    // The hooks are called after this function has returned, so they hold a copy of the pointer. A
    // description built as a temporary would be gone by then.
    const Einzeltext* p = &k;
    Katalog_Editor::Anbindung a;
    // The fresh record has Nr 0, so a new row takes the next free number, which goes back to the
    // editor through nr. value(0) yields an empty text when the list has no entry.
    a.einfuegen = [p](const QStringList& werte, int32_t& nr) {
        Satz_Katalog satz;
        satz.Text = werte.value(0);
        const bool ok = Satz_einfuegen(*p, satz);
        nr = satz.Nr;
        return ok;
    };
    // Without the flag both hooks stay unset, and the binding offers only new rows and reading.
    if (k.aendern_loeschen) {
        a.aendern = [p](int32_t nr, const QStringList& werte) { return Satz_aendern(*p, nr, werte.value(0)); };
        a.loeschen = [p](int32_t nr) { return Satz_loeschen(*p, nr); };
    }
    a.lesen = [p](QWidget* aufrufer) { return liste_fuellen(*p, aufrufer); };
    return a;
}

QString Auswahl_zeigen(int16_t katalogart, Katalog_Editor::Anbindung a, QWidget* aufrufer, int spalte,
                       const std::function<void(Fenster4*, const QString&)>& nehmen)
{
    // The binding has to be in place before the list is shown, since the list is filled through
    // its lesen hook.
    Katalog_Editor::Anbindung_setzen(katalogart, std::move(a));
    QString ergebnis;
    if (Katalog_Editor::Liste_zeigen(katalogart, aufrufer)) {
        Fenster4* f = Fenster4::geladen();
        ergebnis = f->CursorPos(spalte).trimmed();
        // A blank choice is treated like none: nehmen is not called and the result is "".
        if (!ergebnis.isEmpty() && nehmen) nehmen(f, ergebnis);
    }
    // Comes last, and after a cancelled list too: the cell is read and nehmen called while the
    // list is still there.
    Katalog_Editor::Liste_beenden();
    return ergebnis;
}

QString Auswahl(const Einzeltext& k, QWidget* aufrufer, QWidget* ziel, const QString& feld, int index)
{
    // Column 1 is the text, column 0 the number. The lambda may capture by reference because it is
    // called before Auswahl_zeigen returns.
    return Auswahl_zeigen(k.katalogart, Anbindung(k), aufrufer, 1, [&](Fenster4*, const QString& text) {
        if (!ziel || feld.isEmpty()) return;
        Fensterfelder::Text_setzen(ziel, feld, index, text);
        Fensterfelder::Fokus(ziel, feld, index);
    });
}

// Sets what such tables have in common and leaves the columns to the caller. The description is
// passed as a function, not as a finished table, because it is still being put together at this
// point; the import's error hook receives that function.
Tabellentext::Tabelle Tabelle_beschreiben(const QString& name, const QString& ordnung, bool feldzahl_genau,
                                          const Tabellentext::Tabelle& (*beschreibung)())
{
    Tabellentext::Tabelle b;
    b.name = name;
    b.datei = name;
    b.ordnung = ordnung;
    b.maskieren = true;
    b.feldzahl_genau = feldzahl_genau;
    b.vor_einfuegen = Tabellenjobs::Import_nummerieren(name);
    b.fehlgeschlagen = Tabellenjobs::Importfehler(beschreibung, name, false);
    return b;
}

} // namespace Katalog
