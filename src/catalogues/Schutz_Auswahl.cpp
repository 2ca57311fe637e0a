// The selection windows over the protective-measures catalogue: the multi-select window that
// edits a page's measures combo (and the catalogue), and the statistics window's single choice.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"
#include "catalogues/Schutz.h"

#include <QComboBox>
#include <algorithm>
#include <QPointer>
#include <QSignalBlocker>

namespace Schutz {

namespace {

const QString Titel = QStringLiteral("Schutzvorkehrungen");
constexpr int Spalte_Nr = 0, Spalte_Text = 1, Spalte_Aktiv = 2;

QComboBox* combo(QWidget* fenster, int16_t k)
{
    return qobject_cast<QComboBox*>(Fensterfelder::Feld(fenster, QStringLiteral("ComboS"), k));
}

// Fills the selection window with the whole catalogue, in the multi-select form with the tick
// column. False when the catalogue could not be read: the window then is not shown. Only this
// read counts, not what earlier jobs left in Fehler_Zaehler.
bool liste_fuellen(QWidget* aufrufer, bool mehrfach)
{
    Fenster4* f = mehrfach ? Listenjobs::Auswahl_beginnen(aufrufer, Titel,
                                                            {{Spalte_Nr, QStringLiteral("Nr"), 5},
                                                             {Spalte_Text, QStringLiteral("Schutzvorkehrung"), 56},
                                                             {Spalte_Aktiv, QStringLiteral("aktiv"), 7}})
                           : Listenjobs::Auswahl_beginnen(aufrufer, Titel,
                                                            {{Spalte_Nr, QStringLiteral("Nr"), 5},
                                                             {Spalte_Text, QStringLiteral("Schutzvorkehrung"), 56}});
    const int16_t fehler = Module1::Fehler_Zaehler;
    Satz_Schutz_Stoffe satz;
    for (;;) {
        Tabelle_lesen(satz);
        if (Datenbank::Daten_Ende) break;
        f->FensterInhalt(Spalte_Nr, QString::number(satz.Nr));
        f->FensterInhalt(Spalte_Text, satz.Text.getrimmt(), -1, -1, mehrfach ? 30 : 100);
        if (mehrfach) f->FensterInhalt(Spalte_Aktiv, QStringLiteral("0"), 10, 2);
        f->PosPlus();
    }
    return Module1::Fehler_Zaehler == fehler;
}

} // namespace

QString Auswahl_Schutz(QWidget* aufrufer, int16_t k)
{
    Katalog_Editor::Anbindung_setzen(Katalogart, Anbindung());
    // Set before the window loads: its editor buttons follow the catalogue kind.
    Module1::Auswahl_Schutz_Ziel = k;
    Module1::Auswahl_Mehrfach = true;
    Module1::Auswahl_Katalogart = Katalogart;
    bool gelesen = false;
    {
        Tabellenjobs::Sanduhr sanduhr;
        gelesen = liste_fuellen(aufrufer, true);
        Auswahl_markieren(aufrufer, k);
    }
    // "&Ok" rebuilds the calling window's combo through this hook.
    const QPointer<QWidget> ziel(aufrufer);
    Module1::Schutz_Liste_laden = [ziel](int16_t z) {
        if (ziel) ComboS_laden(ziel, z);
    };
    Listenjobs::Auswahl_zeigen(Fenster4::geladen(), gelesen);
    Module1::Schutz_Liste_laden = {};
    Listenjobs::Auswahl_beenden();
    return QString();
}

void Auswahl_markieren(QWidget* fenster, int16_t k)
{
    Fenster4* f = Fenster4::geladen();
    QComboBox* c = combo(fenster, k);
    if (!f || !c) return;
    Plattform::Tabelle* g = f->Grid1();
    // By text, case-sensitive: every row whose text equals an item's is ticked. Both sides pass
    // the apostrophe rule: an entry typed with an apostrophe in this window is stored with "´"
    // while the combo keeps the typed text, and must still be found when the window reopens.
    for (int z = 1; z <= g->zeilen(); ++z) {
        const QString text = Module1::Hochkomma_ersetzen(g->text(z, Spalte_Text));
        for (int i = 0; i < c->count(); ++i) {
            if (Module1::Hochkomma_ersetzen(c->itemText(i)) == text) {
                g->text_setzen(z, Spalte_Aktiv, QStringLiteral("1"));
                break;
            }
        }
    }
}

void ComboS_laden(QWidget* fenster, int16_t k)
{
    QComboBox* c = combo(fenster, k);
    if (!c) return;
    {
        // The calling window's list events must not take the half-built list for a choice.
        const QSignalBlocker sperre(c);
        // The measures the window could not list (each named when it was read) stay as they were.
        std::vector<std::pair<QString, QVariant>> bleiben;
        for (int i = 0; i < c->count(); ++i)
            if (std::any_of(Unlesbar.begin(), Unlesbar.end(), [&](const QVariant& nr) { return nr.toLongLong() == c->itemData(i).toLongLong(); }))
                bleiben.emplace_back(c->itemText(i), c->itemData(i));
        c->clear();
        if (Fenster4* f = Fenster4::geladen()) {
            const Plattform::Tabelle* g = f->Grid1();
            for (int z = 1; z <= g->zeilen(); ++z) {
                if (g->text(z, Spalte_Aktiv).trimmed() != QLatin1String("1")) continue;
                // A row not stored in the catalogue has no number a list could hold.
                bool ok = false;
                const int nr = g->text(z, Spalte_Nr).trimmed().toInt(&ok);
                if (!ok) continue;
                c->addItem(g->text(z, Spalte_Text).trimmed(), nr);
            }
        }
        for (const auto& [text, nr] : bleiben) c->addItem(text, nr);
        if (c->count() > 0) c->setCurrentIndex(0);
    }
    Fensterfelder::Text_setzen(fenster, QStringLiteral("LabelComboS"), k,
                               c->count() > 0 ? QString::number(c->count()) : QStringLiteral("- keine -"));
}

QString Auswahl_Schutz_Statistik(QWidget* aufrufer)
{
    Module1::Auswahl_Mehrfach = false;
    bool gelesen = false;
    {
        Tabellenjobs::Sanduhr sanduhr;
        gelesen = liste_fuellen(aufrufer, false);
    }
    Fenster4* f = Fenster4::geladen();
    QString ergebnis;
    if (Listenjobs::Auswahl_zeigen(f, gelesen)) ergebnis = f->CursorPos(Spalte_Text);
    Listenjobs::Auswahl_beenden();
    return ergebnis;
}

Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a;
    a.einfuegen = [](const QStringList& werte, int32_t& nr) {
        Satz_Schutz_Stoffe satz;
        satz.Text = werte.value(0);
        const bool ok = Satz_einfuegen(satz);
        nr = satz.Nr;
        return ok;
    };
    // Catalogue numbers are 16-bit; any other number names no row.
    a.aendern = [](int32_t nr, const QStringList& werte) {
        return nr < INT16_MIN || nr > INT16_MAX ? 0 : Satz_aendern(static_cast<int16_t>(nr), werte.value(0));
    };
    // A measure installations still name is deleted only when the user says so.
    a.vor_dem_loeschen = [](int32_t nr) {
        if (nr < INT16_MIN || nr > INT16_MAX) return true;
        const auto n = static_cast<int16_t>(nr);
        const int benannt = Verwendungen(n);
        if (benannt < 0) {
            Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
            return false;
        }
        return benannt == 0
               || Module1::Meldung_anzeigen(QStringLiteral("Die Schutzvorkehrung Nr.") + QString::number(n) + QStringLiteral(" ist noch bei ")
                                                + QString::number(benannt) + (benannt == 1 ? QStringLiteral(" Anlage") : QStringLiteral(" Anlagen"))
                                                + QStringLiteral(" eingetragen.\rSoll sie trotzdem gelöscht werden ?"),
                                            32, QStringLiteral("Datensätze löschen"), 0)
                      == 6;
    };
    a.loeschen = [](int32_t nr) { return nr < INT16_MIN || nr > INT16_MAX ? 0 : Satz_loeschen(static_cast<int16_t>(nr)); };
    a.lesen = [](QWidget* aufrufer) { return liste_fuellen(aufrufer, true); };
    return a;
}

} // namespace Schutz
