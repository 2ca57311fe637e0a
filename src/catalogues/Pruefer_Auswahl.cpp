// The one-text catalogues' selection window and editor, and the inspector list's targets.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "catalogues/Pruefer.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace Katalog {

using namespace Datenbank;

namespace {

bool liste_fuellen(const Einzeltext& k, QWidget* aufrufer)
{
    Tabellenjobs::Sanduhr sanduhr;
    Fenster4* f = Listenjobs::Auswahl_beginnen(aufrufer, k.titel, {{0, QStringLiteral("Nr"), 4}, {1, k.titel, 64}});
    Satz_Katalog satz;
    for (;;) {
        Tabelle_lesen(k, satz);
        if (Daten_Ende) break;
        f->FensterInhalt(0, QString::number(satz.Nr));
        f->FensterInhalt(1, satz.Text.getrimmt(), -1, -1, 100);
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
    const Einzeltext* p = &k;
    Katalog_Editor::Anbindung a;
    a.einfuegen = [p](const QStringList& werte, int32_t& nr) {
        Satz_Katalog satz;
        satz.Text = werte.value(0);
        const bool ok = Satz_einfuegen(*p, satz);
        nr = satz.Nr;
        return ok;
    };
    if (k.aendern_loeschen) {
        a.aendern = [p](int32_t nr, const QStringList& werte) { return Satz_aendern(*p, nr, werte.value(0)); };
        a.loeschen = [p](int32_t nr) { return Satz_loeschen(*p, nr); };
    }
    a.lesen = [p](QWidget* aufrufer) { return liste_fuellen(*p, aufrufer); };
    return a;
}

QString Auswahl(const Einzeltext& k, QWidget* aufrufer, QWidget* ziel, const QString& feld, int index)
{
    Katalog_Editor::Anbindung_setzen(k.katalogart, Anbindung(k));
    QString ergebnis;
    if (Katalog_Editor::Liste_zeigen(k.katalogart, aufrufer)) {
        ergebnis = Fenster4::geladen()->CursorPos(1).trimmed();
        if (!ergebnis.isEmpty() && ziel && !feld.isEmpty()) {
            Fensterfelder::Text_setzen(ziel, feld, index, ergebnis);
            Fensterfelder::Fokus(ziel, feld, index);
        }
    }
    Katalog_Editor::Liste_beenden();
    return ergebnis;
}

} // namespace Katalog

namespace Pruefer {

Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

QString Auswahl_Pruefer(QWidget* aufrufer, int16_t ziel)
{
    struct Ziel {
        int16_t nr;
        const char* feld;
        int index;
    };
    // The installation pages of the case window.
    static constexpr Ziel seiten[] = {{1, "Text3", 4}, {4, "Text4", 4}, {7, "Text5", 5}, {9, "Text6", 4}, {11, "Text7", 5}, {16, "Text8", 5}};
    QWidget* fenster = nullptr;
    QString feld;
    int index = -1;
    for (const Ziel& z : seiten) {
        if (z.nr != ziel) continue;
        fenster = Fensterfelder::Vorgaenge_oder(aufrufer);
        feld = QString::fromLatin1(z.feld);
        index = z.index;
    }
    // The inspection window (14) and the follow-up window (15) call it for their own criteria field.
    if (ziel == 14 || ziel == 15) {
        fenster = aufrufer;
        feld = QStringLiteral("TextPrüf");
        index = ziel == 14 ? 2 : 9;
    }
    return Katalog::Auswahl(Beschreibung(), aufrufer, fenster, feld, index);
}

} // namespace Pruefer
