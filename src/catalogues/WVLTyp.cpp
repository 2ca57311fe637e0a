#include "catalogues/WVLTyp.h"
#include "catalogues/Katalog.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

namespace WVLTyp {

using namespace Datenbank;
using Tabellentext::Art;

namespace {

const QString Name = QStringLiteral("WVLTyp");

QStringList felder(const Satz_WVLTyp& s) { return {QString::number(s.Nr), QString::number(s.Stufe), s.WVLTyp}; }

QString lesen_text() { return QStringLiteral("SELECT Nr, Stufe, WVLTyp FROM ") + Tabellenjobs::Praefix(Name); }

bool liste_fuellen(QWidget* aufrufer)
{
    Tabellenjobs::Sanduhr sanduhr;
    Fenster4* f = Listenjobs::Auswahl_beginnen(
        aufrufer, Name, {{0, QStringLiteral("Nr"), 4}, {1, QStringLiteral("Stufe"), 10}, {2, Name, 50}});
    Satz_WVLTyp satz;
    for (;;) {
        Tabelle_lesen(satz);
        if (Daten_Ende) break;
        f->FensterInhalt(0, QString::number(satz.Nr));
        f->FensterInhalt(1, QString::number(satz.Stufe));
        f->FensterInhalt(2, satz.WVLTyp.getrimmt(), -1, -1, 100);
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
        b.ordnung = QStringLiteral("Stufe,WVLTyp");
        // A ";" or a line break in a name survives the round trip through the file.
        b.maskieren = true;
        b.feldzahl_genau = true;
        b.spalten = {{QStringLiteral("Nr"), Art::Zahl, 0, true},
                     {QStringLiteral("Stufe"), Art::Zahl, 0, false},
                     {Name, Art::Text, 100, true}};
        b.vor_einfuegen = Tabellenjobs::Import_nummerieren(Name);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return b;
    }();
    return t;
}

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Standardsaetze_erstellen()
{
    static const char* const namen[] = {"Regelmäßige Überprüfungen", "Mahnung", "Anhörung", "Ordnungsverfügung", "Zwangsmaßnahme",
                                        "Sonstiges", "Mängelbeseitigung", "alle Wiedervorlagen", "Prüfdatum leer"};
    Tabellenjobs::Standardsaetze_schreiben(
        Name, QStringLiteral("WVLTyp konvertieren"), 9,
        [](int i) {
            Satz_WVLTyp satz;
            satz.Nr = i + 1;
            satz.Stufe = i < 5 ? i + 1 : 0;
            satz.WVLTyp = QString::fromUtf8(namen[i]);
            Satz_einfuegen(satz);
        },
        QStringLiteral("- Tabelle WVLTyp konvertieren"), QStringLiteral("+ Tabelle WVLTyp erstellt"));
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

void Tabelle_lesen(Satz_WVLTyp& satz)
{
    if (Zeilen_Zaehler == 1) SQL_Text = lesen_text() + QStringLiteral(" ORDER BY Stufe,WVLTyp");
    if (Zeile_holen(Recordset_Neben)) Satz_lesen(satz, Recordset_Neben);
}

void Satz_leeren(Satz_WVLTyp& satz) { satz = Satz_WVLTyp(); }

bool Satz_lesen(Satz_WVLTyp& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto f = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!f) return false;
    satz.Nr = f->at(0).toInt();
    satz.Stufe = f->at(1).toInt();
    satz.WVLTyp = f->at(2);
    return true;
}

bool Suchen_WVLTyp(Satz_WVLTyp& satz)
{
    SQL_Text = lesen_text() + QStringLiteral(" WHERE UPPER(WVLTyp) LIKE ") + Katalog::Suchmuster(satz.WVLTyp);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_suchen(Satz_WVLTyp& satz)
{
    SQL_Text = lesen_text() + QStringLiteral(" WHERE WVLTyp = ") + Literal_Text(satz.WVLTyp.getrimmt());
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_einfuegen(Satz_WVLTyp& satz)
{
    return Tabellenjobs::Einfuegen_nummeriert(Beschreibung(), satz.Nr, [&satz] { return felder(satz); });
}

int Satz_aendern(const Satz_WVLTyp& satz)
{
    const int n = Tabellenjobs::Aendern_nach_Nummer(Beschreibung(), felder(satz), {QStringLiteral("Stufe"), Name}, satz.Nr);
    if (n > 0) Stufen_laden();
    return n;
}

int Satz_loeschen(int32_t nr)
{
    const int n = Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(nr));
    if (n > 0) Stufen_laden();
    return n;
}

void Anzahl_Stufen()
{
    SQL_Text = QStringLiteral("SELECT COUNT(*) FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE Stufe > 0");
    Ergebnismenge rs;
    WVL_Stufen_Anzahl = 0;
    if (!rs.oeffnen()) {
        Module1::DB_Fehler_verwerfen();
        return;
    }
    if (!rs.ende()) WVL_Stufen_Anzahl = static_cast<int16_t>(rs.zahl(0));
}

void Stufen_laden()
{
    // A reader of its own: a caller's loop over Recordset_Neben is not disturbed.
    SQL_Text = lesen_text() + QStringLiteral(" WHERE Stufe > 0 ORDER BY Stufe,WVLTyp");
    Ergebnismenge rs;
    if (!rs.oeffnen()) {
        // A chain that cannot be read leaves the one before; the run then raises by it.
        Module1::DB_Fehler_verwerfen();
        return;
    }
    std::vector<Stufe> kette;
    for (; !rs.ende(); rs.weiter()) kette.push_back({static_cast<int32_t>(rs.zahl(1)), FixText<100>(rs.text(2)).text()});
    if (rs.fehler().isValid()) {
        Module1::DB_Fehler_verwerfen();
        return;
    }
    WVL_Stufen = std::move(kette);
    WVL_Stufen_Anzahl = static_cast<int16_t>(WVL_Stufen.size());
}

std::optional<Stufe> Naechste_Stufe(int32_t stufe)
{
    for (const Stufe& s : WVL_Stufen)
        if (s.stufe > stufe) return s;
    return std::nullopt;
}

Katalog_Editor::Anbindung Anbindung()
{
    Katalog_Editor::Anbindung a;
    a.einfuegen = [](const QStringList& werte, int32_t& nr) {
        Satz_WVLTyp satz;
        satz.Stufe = werte.value(0).toInt();
        satz.WVLTyp = werte.value(1);
        const bool ok = Satz_einfuegen(satz);
        nr = satz.Nr;
        if (ok) Stufen_laden();
        return ok;
    };
    a.aendern = [](int32_t nr, const QStringList& werte) {
        Satz_WVLTyp satz;
        satz.Nr = nr;
        satz.Stufe = werte.value(0).toInt();
        satz.WVLTyp = werte.value(1);
        return Satz_aendern(satz);
    };
    a.loeschen = [](int32_t nr) { return Satz_loeschen(nr); };
    a.lesen = liste_fuellen;
    return a;
}

QString Auswahl_WVLTyp(QWidget* aufrufer, int16_t index)
{
    Katalog_Editor::Anbindung_setzen(Katalogart, Anbindung());
    QString ergebnis;
    if (Katalog_Editor::Liste_zeigen(Katalogart, aufrufer)) {
        ergebnis = Fenster4::geladen()->CursorPos(2).trimmed();
        if (!ergebnis.isEmpty()) {
            Fensterfelder::Text_setzen(aufrufer, QStringLiteral("TextPrüf"), index, ergebnis);
            Fensterfelder::Fokus(aufrufer, QStringLiteral("TextPrüf"), index);
        }
    }
    Katalog_Editor::Liste_beenden();
    return ergebnis;
}

} // namespace WVLTyp
