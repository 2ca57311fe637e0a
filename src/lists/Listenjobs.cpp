#include "lists/Listenjobs.h"
#include "database/Schluessel.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"
#include "platform/Plattform.h"

#include <QPushButton>

namespace Listenjobs {

using namespace Datenbank;
using Plattform::Sanduhr;

// ---- Selection window ----

Fenster4* Auswahl_beginnen(QWidget* aufrufer, const QString& titel, std::initializer_list<Kopf> koepfe, int suchspalte)
{
    Fenster4* f = Fenster4::Instanz();
    f->FensterUeberSchrift(aufrufer, titel);
    for (const Kopf& k : koepfe) f->FensterBeschriftung(k.spalte, k.text, k.breite);
    f->SuchePos(suchspalte);
    Zeilen_Zaehler = 1;
    return f;
}

bool Auswahl_zeigen(Fenster4* f, bool zeigen)
{
    f->Grid1()->aktive_zelle_setzen(0, f->Suchspalte);
    if (!zeigen) return false;
    Module1::Auswahl_Status = 0;
    f->Anzeigen();
    return Fenster4::geladen() == f && Module1::Auswahl_Status == 1;
}

void Auswahl_beenden() { Katalog_Editor::Liste_beenden(); }

// ---- Case jump ----

bool Vorgang_springen(const QString& tabelle, const QString& spalte, const QString& wert)
{
    SQL_Text = QStringLiteral("SELECT DISTINCT AZ,NR FROM ") + Tabellenjobs::Praefix(tabelle) + QStringLiteral(" WHERE ") + spalte + QStringLiteral(" = ")
               + Literal_Text(wert.trimmed()) + QStringLiteral(" ORDER BY 1,2");
    if (!Nachschlagen(Recordset_Neben)) return false;
    if (Daten_Ende) {
        Module1::Vorgang_gewaehlt = false;
    } else {
        // The case window loads it; its header changes with the load, not before. A case whose
        // number cannot be read (named by the reading) is not jumped to.
        const auto nr = Tabellenjobs::Nr_holen(tabelle, Recordset_Neben, 1);
        if (nr) Schluessel::Sprungziel = Schluessel::Vorgang{Recordset_Neben.text(0).trimmed(), static_cast<int32_t>(*nr)};
        else Module1::Vorgang_gewaehlt = false;
    }
    Recordset_Neben.schliessen();
    return true;
}

QString Werteliste(QWidget* aufrufer, const QString& titel, const QString& kopf,
                   const std::function<std::optional<QString>()>& naechster, QWidget* ziel, const QString& ziel_name,
                   int ziel_index, const std::function<bool(const QString&)>& sprung)
{
    Fenster4* f = nullptr;
    int zeilen = 0;
    {
        Sanduhr sanduhr;
        f = Auswahl_beginnen(aufrufer, titel, {{1, kopf, 64}});
        while (const auto wert = naechster()) {
            const QString w = wert->trimmed();
            if (w.isEmpty()) continue;
            f->FensterInhalt(1, w);
            f->PosPlus();
            ++zeilen;
        }
        if (sprung) f->Command9()->setVisible(true);
    }
    QString ergebnis;
    // Only this window's "&Vorgang" may ask for a jump, never a flag another list left set.
    Module1::Vorgang_gewaehlt = false;
    if (Auswahl_zeigen(f, zeilen > 0)) {
        ergebnis = f->CursorPos(1);
        // A jump replaces the whole window: the value is not written into the case left.
        if (!ergebnis.trimmed().isEmpty() && !Module1::Vorgang_gewaehlt) {
            Fensterfelder::Text_setzen(ziel, ziel_name, ziel_index, ergebnis.trimmed());
            Fensterfelder::Fokus(ziel, ziel_name, ziel_index);
        }
        // A jump whose query failed leaves the header's case; the failure is reported here,
        // since the window that called the list cannot tell.
        if (sprung && Module1::Vorgang_gewaehlt && !sprung(f->CursorPos(1).trimmed())) {
            Module1::Vorgang_gewaehlt = false;
            Datenbank::DB_Fehler_zaehlen(1);
        }
    }
    Auswahl_beenden();
    return ergebnis;
}

bool Herstellernummer_lesen(const QString& tabelle, Herstellernummer& zeile, const QString& spalte)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT DISTINCT Betriebsdaten.Nr,Betriebsdaten.AZ,") + spalte + QStringLiteral(" FROM ")
                   + Tabellenjobs::Praefix(QStringLiteral("Betriebsdaten")) + QStringLiteral(", ") + Tabellenjobs::Praefix(tabelle)
                   + QStringLiteral(" WHERE Betriebsdaten.Nr = ") + tabelle + QStringLiteral(".Nr AND Betriebsdaten.AZ = ") + tabelle
                   + QStringLiteral(".AZ AND ") + spalte + QStringLiteral(" IS NOT NULL AND ") + spalte + QStringLiteral(" > ' ' ORDER BY ")
                   + spalte;
    std::optional<long long> nr;
    // A row whose number the column cannot carry is named and passed over.
    while (!nr) {
        if (!Zeile_holen(Recordset_Haupt)) return false;
        ++Zeilen_Zaehler;
        nr = Tabellenjobs::Nr_holen(QStringLiteral("Betriebsdaten"), Recordset_Haupt, 0);
    }
    zeile.nr = static_cast<int32_t>(*nr);
    zeile.az = Recordset_Haupt.text(1);
    zeile.nummer = Recordset_Haupt.text(2);
    return true;
}

QString Herstellernummern(QWidget* aufrufer, const QString& titel, const std::function<std::optional<Herstellernummer>()>& naechster,
                          QWidget* ziel, const QString& ziel_name, int ziel_index)
{
    Fenster4* f = nullptr;
    int zeilen = 0;
    {
        Sanduhr sanduhr;
        f = Auswahl_beginnen(aufrufer, titel, {{1, titel, 44}, {2, QStringLiteral("Aktenzeichen"), 20}});
        while (const auto z = naechster()) {
            if (z->nummer.trimmed().isEmpty()) continue;
            f->FensterInhalt(1, z->nummer.trimmed());
            f->FensterInhalt(2, z->az.trimmed() + QStringLiteral(" / ") + QString::number(z->nr).rightJustified(6, QLatin1Char('0')));
            f->PosPlus();
            ++zeilen;
        }
    }
    QString ergebnis;
    Module1::Vorgang_gewaehlt = false;
    if (Auswahl_zeigen(f, zeilen > 0)) {
        ergebnis = f->CursorPos(1);
        // A jump replaces the whole window: the value is not written into the case left.
        if (!ergebnis.trimmed().isEmpty() && !Module1::Vorgang_gewaehlt) {
            Fensterfelder::Text_setzen(ziel, ziel_name, ziel_index, ergebnis.trimmed());
            Fensterfelder::Fokus(ziel, ziel_name, ziel_index);
        }
    }
    Auswahl_beenden();
    return ergebnis;
}

} // namespace Listenjobs
