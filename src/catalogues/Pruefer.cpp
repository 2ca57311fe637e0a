// The one-text catalogues' shared jobs, and table Prüfer built on them.
#include "catalogues/Pruefer.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"

namespace Katalog {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellenjobs::Zeilenergebnis;

namespace {

// The row copy reads by position, so one declaration serves every one-text catalogue.
const Tabellentext::Tabelle& zeilenform()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.spalten = {{QStringLiteral("Nr"), Art::Zahl, 0, true}, {QStringLiteral("Text"), Art::Text, 100, true}};
        return b;
    }();
    return t;
}

QStringList felder(const Satz_Katalog& satz) { return {QString::number(satz.Nr), satz.Text}; }

std::vector<Tabellentext::Spalte> spalten(const QString& tabelle)
{
    return {{QStringLiteral("Nr"), Art::Zahl, 0, true}, {tabelle, Art::Text, 100, true}};
}

} // namespace

Einzeltext Einzeltext_anlegen(const QString& tabelle, const QString& datei, const QString& titel, int16_t katalogart,
                              bool aendern_loeschen)
{
    Einzeltext k;
    k.titel = titel;
    k.katalogart = katalogart;
    k.aendern_loeschen = aendern_loeschen;
    Tabellentext::Tabelle& t = k.tabelle;
    t.name = tabelle;
    t.datei = datei;
    t.ordnung = tabelle;
    // ";" and line breaks inside a text survive the file's round trip.
    t.maskieren = true;
    t.spalten = spalten(tabelle);
    t.vor_einfuegen = Tabellenjobs::Import_nummerieren(tabelle);
    // The description is copied into its module: the hook builds what it needs, not a reference.
    t.fehlgeschlagen = [tabelle](const std::vector<QVariant>& werte) {
        Tabellentext::Tabelle form;
        form.name = tabelle;
        form.spalten = spalten(tabelle);
        SQL_Text = Tabellenjobs::Insert_Text(form, werte);
        Tabellenjobs::Schreibfehler(tabelle, false);
    };
    return k;
}

void Tabelle_erstellen(const Einzeltext& k) { Tabellenjobs::Erstellen(k.tabelle, {}); }

void Tabelle_exportieren(const Einzeltext& k) { Tabellentext::Exportieren(k.tabelle); }

void Tabelle_importieren(const Einzeltext& k) { Tabellentext::Importieren(k.tabelle); }

void Tabelle_konvertieren(const Einzeltext& k, const QString& alt_tabelle)
{
    const auto zeile = [&k](const Ergebnismenge_Alt& rs, int32_t zaehler) {
        Satz_Katalog satz;
        satz.Nr = zaehler;
        if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.Text = *t;
        return Satz_einfuegen(k, satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
    };
    Tabellenjobs::Konvertieren({k.tabelle.name + QStringLiteral(" konvertieren"), k.tabelle.name, alt_tabelle,
                                QStringLiteral("SELECT * FROM ") + alt_tabelle, zeile});
}

void Tabelle_lesen(const Einzeltext& k, Satz_Katalog& satz)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(k.tabelle.name) + QStringLiteral(" ORDER BY ") + k.tabelle.name;
    if (Zeile_holen(Recordset_Neben)) Satz_lesen(satz, Recordset_Neben);
}

bool Satz_lesen(Satz_Katalog& satz, const Ergebnismenge& rs)
{
    Pruefer::Satz_leeren(satz);
    const auto f = Tabellenjobs::Zeile_kopieren(zeilenform(), rs);
    if (!f) return false;
    satz.Nr = f->at(0).toInt();
    satz.Text = f->at(1);
    return true;
}

bool Suchen(const Einzeltext& k, Satz_Katalog& satz)
{
    const QString& name = k.tabelle.name;
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(name) + QStringLiteral(" WHERE UPPER(") + name
               + QStringLiteral(") LIKE ") + Tabellenjobs::Muster(satz.Text);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Pruefer::Satz_leeren, Satz_lesen);
}

bool Satz_einfuegen(const Einzeltext& k, Satz_Katalog& satz)
{
    return Tabellenjobs::Einfuegen_nummeriert(k.tabelle, satz.Nr, [&satz] { return felder(satz); });
}

int Satz_aendern(const Einzeltext& k, int32_t nr, const QString& text)
{
    SQL_Text = QStringLiteral("UPDATE ") + Tabellenjobs::Praefix(k.tabelle.name) + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(k.tabelle, {QString::number(nr), text.trimmed()}, {k.tabelle.name})
               + QStringLiteral(" WHERE NR = ") + Literal_Zahl(nr);
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n < 0) Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    return n;
}

int Satz_loeschen(const Einzeltext& k, int32_t nr)
{
    return Tabellenjobs::Loeschen(k.tabelle.name, QStringLiteral("NR = ") + Literal_Zahl(nr));
}

} // namespace Katalog

namespace Pruefer {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k =
        Katalog::Einzeltext_anlegen(QStringLiteral("Prüfer"), QStringLiteral("Prüfer"), QStringLiteral("Sachverständige"), Katalogart, true);
    return k;
}

void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }

void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblPruefsachverstaendige")); }

void Tabelle_exportieren() { Katalog::Tabelle_exportieren(Beschreibung()); }

void Tabelle_importieren() { Katalog::Tabelle_importieren(Beschreibung()); }

void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }

bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs) { return Katalog::Satz_lesen(satz, rs); }

void Satz_leeren(Katalog::Satz_Katalog& satz) { satz = Katalog::Satz_Katalog(); }

bool Suchen_Pruefer(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }

bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }

int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }

int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }

} // namespace Pruefer
