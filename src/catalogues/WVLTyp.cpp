/*
 * Keeps the table of follow-up types and beside it, in memory, the escalation chain of those with
 * a level above 0. Stufen_laden builds the chain from the table, and Naechste_Stufe walks it
 * without a query. The editor's insert, change and delete reload the chain once they have met a
 * row; the plain Satz_einfuegen does not, so after it the chain is current only when Stufen_laden
 * has run. The record jobs share SQL_Text and Recordset_Neben, while loading and counting the
 * chain use result sets of their own.
 */
#include "catalogues/WVLTyp.h"
#include "database/Anzahl.h"
#include "catalogues/Katalog.h"
#include "catalogues/Satzkatalog.h"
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

namespace {

const QString Name = QStringLiteral("WVLTyp");

using S = Satz_WVLTyp;

// The columns are named to fix their positions: Stufen_laden reads the level from position 1 and
// the name from position 2.
QString lesen_text() { return QStringLiteral("SELECT Nr, Stufe, WVLTyp FROM ") + Tabellenjobs::Praefix(Name); }

const Katalog::Satzkatalog<S>& katalog()
{
    static const Katalog::Satzkatalog<S> k = [] {
        using namespace Tabellentext;
        Katalog::Satzkatalog<S> k;
        k.liste.tabelle = Katalog::Tabelle_beschreiben(Name, QStringLiteral("Stufe,WVLTyp"), true, Beschreibung);
        k.liste(Zahlspalte("Nr", true), &S::Nr)(Zahlspalte("Stufe"), &S::Stufe)(Textspalte("WVLTyp", 100, true), &S::WVLTyp);
        // Name serves three times here, since the table, its text column and the label on screen
        // are all called WVLTyp.
        k.editor = {{QStringLiteral("Stufe"), QStringLiteral("Stufe"), 10}, {Name, Name, 50, 100}};
        return k;
    }();
    return k;
}

// A new type joins the escalation chain at once.
bool einfuegen_und_laden(S& satz)
{
    const bool ok = Satz_einfuegen(satz);
    if (ok) Stufen_laden();
    return ok;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung() { return katalog().tabelle(); }

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {}); }

void Standardsaetze_erstellen()
{
    // The position in this list decides number and level, and the count 9 passed below must match
    // its length. "alle Wiedervorlagen", "Regelmäßige Überprüfungen" and "Prüfdatum leer" must
    // stay equal to the constants in the header.
    static const char* const namen[] = {"Regelmäßige Überprüfungen", "Mahnung", "Anhörung", "Ordnungsverfügung", "Zwangsmaßnahme",
                                        "Sonstiges", "Mängelbeseitigung", "alle Wiedervorlagen", "Prüfdatum leer"};
    Tabellenjobs::Standardsaetze_schreiben(
        Name, QStringLiteral("WVLTyp konvertieren"), 9,
        [](int i) {
            Satz_WVLTyp satz;
            satz.Nr = i + 1;
            // The first five form the chain: i = 0 gives number 1 and level 1, i = 4 number 5 and
            // level 5. From i = 5 on the level is 0, which keeps the type out of the chain.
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
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, Satz_lesen);
}

void Satz_leeren(Satz_WVLTyp& satz) { satz = Satz_WVLTyp(); }

bool Satz_lesen(Satz_WVLTyp& satz, const Ergebnismenge& rs) { return katalog().kopieren(satz, rs); }

bool Suchen_WVLTyp(Satz_WVLTyp& satz)
{
    SQL_Text = lesen_text() + QStringLiteral(" WHERE UPPER(WVLTyp) LIKE ") + Katalog::Suchmuster(satz.WVLTyp);
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_suchen(Satz_WVLTyp& satz)
{
    // An equality test without UPPER, unlike the type-ahead; the padding of the fixed-width field
    // is trimmed off before the comparison.
    SQL_Text = lesen_text() + QStringLiteral(" WHERE WVLTyp = ") + Literal_Text(satz.WVLTyp.getrimmt());
    return Tabellenjobs::Satz_nachschlagen(Recordset_Neben, satz, Satz_leeren, Satz_lesen);
}

bool Satz_einfuegen(Satz_WVLTyp& satz) { return katalog().einfuegen(satz); }

int Satz_aendern(const Satz_WVLTyp& satz)
{
    const int n = katalog().aendern(satz);
    // A failed statement or an unknown number changed nothing, so the chain in memory is left
    // alone.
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
    // Set to 0 before the query, so a failed count ends at 0. Stufen_laden behaves differently and
    // keeps the former count on failure.
    WVL_Stufen_Anzahl = 0;
    if (!rs.oeffnen()) {
        Module1::DB_Fehler_verwerfen();
        return;
    }
    if (!rs.ende()) WVL_Stufen_Anzahl = static_cast<int16_t>(Anzahl_lesen(rs.wert(0)).value_or(0));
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
    // Collected in a local list first, so that a failure halfway never leaves a shortened chain in
    // WVL_Stufen.
    std::vector<Stufe> kette;
    // A step its column cannot carry is named and left out of the chain.
    for (; !rs.ende(); rs.weiter())
        if (const auto stufe = Tabellenjobs::Zahl_holen(Beschreibung(), rs, 1, QStringLiteral("Stufe")))
            kette.push_back({static_cast<int32_t>(*stufe), FixText<100>(rs.text(2)).text()});
    // The loop ends in the same way after the last row and after a read error; only this test
    // tells them apart.
    if (rs.fehler().isValid()) {
        Module1::DB_Fehler_verwerfen();
        return;
    }
    WVL_Stufen = std::move(kette);
    WVL_Stufen_Anzahl = static_cast<int16_t>(WVL_Stufen.size());
}

// Relies on the ascending order set by Stufen_laden. With levels 1, 2, 2, 5 a follow-up at 1 goes
// to the first of the two at 2, and from 2 straight to 5; from 5 there is nothing. The link is
// returned as a copy and outlives a reload.
std::optional<Stufe> Naechste_Stufe(int32_t stufe)
{
    for (const Stufe& s : WVL_Stufen)
        if (s.stufe > stufe) return s;
    return std::nullopt;
}

Katalog_Editor::Anbindung Anbindung()
{
    // The insert bound here is the one that also reloads the chain; Satz_aendern and Satz_loeschen
    // do so themselves.
    Katalog_Editor::Anbindung a = katalog().anbindung(einfuegen_und_laden, Satz_aendern, Satz_loeschen);
    a.lesen = [](QWidget* aufrufer) { return katalog().liste_fuellen(aufrufer, Name, Tabelle_lesen); };
    return a;
}

QString Auswahl_WVLTyp(QWidget* aufrufer, int16_t index)
{
    return Katalog::Auswahl_zeigen(Katalogart, Anbindung(), aufrufer, 2, [aufrufer, index](Fenster4*, const QString& typ) {
        Fensterfelder::Text_setzen(aufrufer, QStringLiteral("TextPrüf"), index, typ);
        Fensterfelder::Fokus(aufrufer, QStringLiteral("TextPrüf"), index);
    });
}

} // namespace WVLTyp
