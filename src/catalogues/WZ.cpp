#include "catalogues/WZ.h"
#include "catalogues/Katalog.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Listenjobs.h"

namespace WZ {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Name = QStringLiteral("Wirtschaftszweig");

QStringList felder(const Satz_Wirtschaftszweig& s) { return {QString::number(s.Nr), s.WZ, s.Erlaeuterung}; }

Zeilenergebnis alte_zeile(const Ergebnismenge_Alt& rs, int32_t zaehler)
{
    Satz_Wirtschaftszweig satz;
    satz.Nr = zaehler;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.WZ = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 1)) satz.Erlaeuterung = *t;
    return Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

bool liste_fuellen(QWidget* aufrufer)
{
    Tabellenjobs::Sanduhr sanduhr;
    Fenster4* f = Listenjobs::Auswahl_beginnen(
        aufrufer, Name, {{0, QStringLiteral("Nr"), 4}, {1, Name, 32}, {2, QStringLiteral("Erläuterung"), 32}});
    Satz_Wirtschaftszweig satz;
    for (;;) {
        Tabelle_lesen(satz);
        if (Daten_Ende) break;
        f->FensterInhalt(0, QString::number(satz.Nr));
        f->FensterInhalt(1, satz.WZ.getrimmt(), -1, -1, 50);
        f->FensterInhalt(2, satz.Erlaeuterung.getrimmt(), -1, -1, 50);
        f->PosPlus();
    }
    f->Grid1()->aktive_zelle_setzen(0, 1);
    // The list opens on its own read's result, whatever earlier jobs left in Fehler_Zaehler.
    return !Recordset_Neben.fehler().isValid();
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("WZ");
        b.maskieren = true;
        b.feldzahl_genau = true;
        b.spalten = {{QStringLiteral("Nr"), Art::Zahl, 0, true},
                     {QStringLiteral("WZ"), Art::Text, 50, true},
                     {QStringLiteral("Erläuterung"), Art::Text, 50, false}};
        b.vor_einfuegen = Tabellenjobs::Import_nummerieren(Name);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return b;
    }();
    return t;
}

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Wirtschaftszweig konvertieren"), Name, QStringLiteral("tblWirtschaftszweig"),
                                QStringLiteral("SELECT * FROM tblWirtschaftszweig"), alte_zeile});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

void Tabelle_lesen(Satz_Wirtschaftszweig& satz)
{
    if (Zeilen_Zaehler == 1) SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" ORDER BY WZ");
    if (Zeile_holen(Recordset_Neben)) Satz_lesen(satz, Recordset_Neben);
}

void Satz_leeren(Satz_Wirtschaftszweig& satz) { satz = Satz_Wirtschaftszweig(); }

bool Satz_lesen(Satz_Wirtschaftszweig& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto f = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!f) return false;
    satz.Nr = f->at(0).toInt();
    satz.WZ = f->at(1);
    satz.Erlaeuterung = f->at(2).trimmed();
    return true;
}

bool Suchen_WZ(Satz_Wirtschaftszweig& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(WZ) LIKE ")
               + Katalog::Suchmuster(satz.WZ);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_einfuegen(Satz_Wirtschaftszweig& satz)
{
    return Tabellenjobs::Einfuegen_nummeriert(Beschreibung(), satz.Nr, [&satz] { return felder(satz); });
}

int Satz_aendern(const Satz_Wirtschaftszweig& satz)
{
    return Tabellenjobs::Aendern_nach_Nummer(Beschreibung(), felder(satz), {QStringLiteral("WZ"), QStringLiteral("Erläuterung")}, satz.Nr);
}

int Satz_loeschen(int32_t nr) { return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(nr)); }

Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a;
    a.einfuegen = [](const QStringList& werte, int32_t& nr) {
        Satz_Wirtschaftszweig satz;
        satz.WZ = werte.value(0);
        satz.Erlaeuterung = werte.value(1);
        const bool ok = Satz_einfuegen(satz);
        nr = satz.Nr;
        return ok;
    };
    a.aendern = [](int32_t nr, const QStringList& werte) {
        Satz_Wirtschaftszweig satz;
        satz.Nr = nr;
        satz.WZ = werte.value(0);
        satz.Erlaeuterung = werte.value(1);
        return Satz_aendern(satz);
    };
    a.loeschen = [](int32_t nr) { return Satz_loeschen(nr); };
    a.lesen = liste_fuellen;
    return a;
}

QString Auswahl_WZ(QWidget* aufrufer)
{
    Katalog_Editor::Anbindung_setzen(Katalogart, Anbindung());
    QString ergebnis;
    if (Katalog_Editor::Liste_zeigen(Katalogart, aufrufer)) ergebnis = Fenster4::geladen()->CursorPos(1).trimmed();
    Katalog_Editor::Liste_beenden();
    return ergebnis;
}

} // namespace WZ
