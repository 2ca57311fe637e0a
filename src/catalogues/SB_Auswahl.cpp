// The clerks' selection window, which is also the editor of their catalogue.
#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

namespace SB {

using namespace Datenbank;

namespace {

bool liste_fuellen(QWidget* aufrufer)
{
    Tabellenjobs::Sanduhr sanduhr;
    Fenster4* f = Listenjobs::Auswahl_beginnen(aufrufer, QStringLiteral("Sachbearbeiter"),
                                                 {{0, QStringLiteral("Nr"), 4},
                                                  {1, QStringLiteral("Anrede"), 13},
                                                  {2, QStringLiteral("Name"), 13},
                                                  {3, QStringLiteral("Vorname"), 13},
                                                  {4, QStringLiteral("Amt"), 9},
                                                  {5, QStringLiteral("Zimmer"), 9},
                                                  {6, QStringLiteral("Telefon"), 10},
                                                  {7, QStringLiteral("Telefax"), 10},
                                                  {8, QStringLiteral("E-Mail"), 20}});
    Satz_SB satz;
    for (;;) {
        Tabelle_lesen(satz);
        if (Daten_Ende) break;
        f->FensterInhalt(0, QString::number(satz.Nr));
        const FixText<25>* texte[] = {&satz.Anrede, &satz.Name, &satz.Vorname, &satz.Amt, &satz.Zimmer, &satz.Telefon, &satz.Telefax};
        for (int i = 0; i < 7; ++i) f->FensterInhalt(i + 1, texte[i]->getrimmt(), -1, -1, 25);
        f->FensterInhalt(8, satz.EMail.getrimmt(), -1, -1, 50);
        f->PosPlus();
    }
    f->Grid1()->aktive_zelle_setzen(0, 1);
    // The list opens on its own read's result, whatever earlier jobs left in Fehler_Zaehler.
    return !Recordset_Neben.fehler().isValid();
}

// The record of a list row's texts (Anrede to EMail), cut to the field widths.
Satz_SB aus_zeile(const QStringList& werte)
{
    Satz_SB satz;
    FixText<25>* texte[] = {&satz.Anrede, &satz.Name, &satz.Vorname, &satz.Amt, &satz.Zimmer, &satz.Telefon, &satz.Telefax};
    for (int i = 0; i < 7; ++i) *texte[i] = werte.value(i);
    satz.EMail = werte.value(7);
    return satz;
}

} // namespace

Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a;
    a.einfuegen = [](const QStringList& werte, int32_t& nr) {
        Satz_SB satz = aus_zeile(werte);
        const bool ok = Satz_einfuegen(satz);
        nr = satz.Nr;
        return ok;
    };
    a.aendern = [](int32_t nr, const QStringList& werte) {
        if (nr < INT16_MIN || nr > INT16_MAX) return 0;
        Satz_SB satz = aus_zeile(werte);
        satz.Nr = static_cast<int16_t>(nr);
        return Satz_aendern(satz);
    };
    a.loeschen = [](int32_t nr) { return Satz_loeschen(nr); };
    a.lesen = liste_fuellen;
    return a;
}

QString Auswahl_SB(QWidget* aufrufer)
{
    Katalog_Editor::Anbindung_setzen(Katalogart, Anbindung());
    QString ergebnis;
    if (Katalog_Editor::Liste_zeigen(Katalogart, aufrufer)) {
        Fenster4* f = Fenster4::geladen();
        ergebnis = f->CursorPos(2).trimmed();
        if (!ergebnis.isEmpty() && aufrufer) {
            Fensterfelder::Text_setzen(aufrufer, QStringLiteral("Text0"), 1, ergebnis);
            if (aufrufer->windowTitle() == QStringLiteral("Vorgänge"))
                Fensterfelder::Text_setzen(aufrufer, QStringLiteral("Text0"), 2, f->CursorPos(4).trimmed());
            Fensterfelder::Fokus(aufrufer, QStringLiteral("Text0"), 1);
        }
    }
    Katalog_Editor::Liste_beenden();
    return ergebnis;
}

} // namespace SB
