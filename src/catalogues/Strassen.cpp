#include "catalogues/Strassen.h"
#include "database/Datenbank.h"
#include "database/Tabellentext.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "lists/Fensterfelder.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace Strassen {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Name = QStringLiteral("Strassen");

QStringList felder(const Satz_Strassen& s) { return {QString::number(s.Nr), s.GKZ, s.StrNr, s.StrName, s.PLZ, s.Ort, s.Ortsteil}; }

bool liste_fuellen(QWidget* aufrufer, const QString& ort)
{
    Tabellenjobs::Sanduhr sanduhr;
    const QString titel = ort.trimmed().isEmpty() ? QStringLiteral("Straßen") : QStringLiteral("Straßen (") + ort.trimmed() + QLatin1Char(')');
    Fenster4* f = Listenjobs::Auswahl_beginnen(aufrufer, titel,
                                                 {{0, QStringLiteral("Nr"), 5},
                                                  {1, QStringLiteral("Straße"), 42},
                                                  {2, QStringLiteral("Straße-Nr"), 10},
                                                  {3, QStringLiteral("PLZ"), 5},
                                                  {4, QStringLiteral("Ort"), 12},
                                                  {5, QStringLiteral("Ortteil"), 20},
                                                  {6, QStringLiteral("GKZ"), 5}});
    Satz_Strassen satz;
    satz.Ort = ort;
    for (;;) {
        Tabelle_lesen(satz);
        if (Daten_Ende) break;
        f->FensterInhalt(0, QString::number(satz.Nr));
        f->FensterInhalt(1, satz.StrName.getrimmt(), -1, -1, 50);
        f->FensterInhalt(2, satz.StrNr.getrimmt(), -1, -1, 6);
        f->FensterInhalt(3, satz.PLZ.getrimmt(), -1, -1, 5);
        f->FensterInhalt(4, satz.Ort.getrimmt(), -1, -1, 25);
        f->FensterInhalt(5, satz.Ortsteil.getrimmt(), -1, -1, 25);
        f->FensterInhalt(6, satz.GKZ.getrimmt(), -1, -1, 3);
        f->PosPlus();
    }
    f->Grid1()->aktive_zelle_setzen(0, 1);
    return !Recordset_Neben.fehler().isValid();
}

Zeilenergebnis alte_zeile(const Ergebnismenge_Alt& rs, int32_t zaehler)
{
    Satz_Strassen satz;
    satz.Nr = zaehler;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.GKZ = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 1)) satz.StrNr = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 2)) satz.StrName = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 3)) satz.PLZ = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 4)) satz.Ort = *t;
    if (const auto t = Tabellenjobs::Alt_Text(rs, 5)) satz.Ortsteil = *t;
    return Satz_einfuegen(satz) ? Zeilenergebnis::Geschrieben : Zeilenergebnis::Nicht_geschrieben;
}

// The first row of SQL_Text on Recordset_Neben: postcode and town only, or the whole row.
bool suchen(Satz_Strassen& satz, bool ganze_zeile)
{
    if (!Tabellenjobs::Nachschlagen(Recordset_Neben)) return false;
    if (Daten_Ende) {
        Satz_leeren(satz);
    } else if (ganze_zeile) {
        Satz_lesen(satz, Recordset_Neben);
    } else {
        satz.PLZ = Recordset_Neben.text(0);
        satz.Ort = Recordset_Neben.text(1);
    }
    Recordset_Neben.schliessen();
    return true;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("Ort,StrName");
        b.maskieren = true;
        // The street name at the 50 characters of the record, the width the schema update gives
        // the column of older databases.
        b.spalten = {{QStringLiteral("Nr"), Art::Zahl, 0, true},       {QStringLiteral("GKZ"), Art::Text, 3},
                     {QStringLiteral("StrNr"), Art::Text, 6},          {QStringLiteral("StrName"), Art::Text, 50, true},
                     {QStringLiteral("PLZ"), Art::Text, 5},            {QStringLiteral("Ort"), Art::Text, 25},
                     {QStringLiteral("Ortsteil"), Art::Text, 25}};
        b.vor_einfuegen = Tabellenjobs::Import_nummerieren(Name);
        b.fehlgeschlagen = Tabellenjobs::Importfehler(Beschreibung, Name, false);
        return b;
    }();
    return t;
}

void Tabelle_erstellen() { Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  INDEX STRI1 ON Strassen(NR) ")}); }

void Tabelle_konvertieren()
{
    Tabellenjobs::Konvertieren({QStringLiteral("Straßen konvertieren"), Name, QStringLiteral("tblStrassentabelle"),
                                QStringLiteral("SELECT * FROM tblStrassentabelle"), alte_zeile});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

bool Satz_einfuegen(Satz_Strassen& satz)
{
    return Tabellenjobs::Einfuegen_nummeriert(Beschreibung(), satz.Nr, [&satz] { return felder(satz); });
}

int Satz_aendern(const Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("UPDATE ") + Tabellenjobs::Praefix(Name) + QStringLiteral("  SET ")
               + Tabellenjobs::Set_Text(Beschreibung(), felder(satz),
                                        {QStringLiteral("StrName"), QStringLiteral("StrNr"), QStringLiteral("PLZ"), QStringLiteral("Ort"),
                                         QStringLiteral("Ortsteil"), QStringLiteral("GKZ")})
               + QStringLiteral(" WHERE NR = ") + Literal_Zahl(satz.Nr);
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n < 0) Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht geändert werden !"));
    return n;
}

int Satz_loeschen(int32_t nr) { return Tabellenjobs::Loeschen(Name, QStringLiteral("NR = ") + Literal_Zahl(nr)); }

bool Satz_lesen(Satz_Strassen& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto f = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!f) return false;
    satz.Nr = f->at(0).toInt();
    satz.GKZ = f->at(1);
    satz.StrNr = f->at(2);
    satz.StrName = f->at(3);
    satz.PLZ = f->at(4);
    satz.Ort = f->at(5);
    satz.Ortsteil = f->at(6);
    return true;
}

void Satz_leeren(Satz_Strassen& satz) { satz = Satz_Strassen(); }

void Tabelle_lesen(Satz_Strassen& satz)
{
    if (Zeilen_Zaehler == 1) {
        SQL_Text = QStringLiteral("SELECT *  FROM ") + Tabellenjobs::Praefix(Name) + QLatin1Char(' ');
        if (!satz.Ort.leer()) SQL_Text += QStringLiteral(" WHERE Ort = ") + Literal_Text(satz.Ort.getrimmt());
        SQL_Text += QStringLiteral(" ORDER BY Ort,StrName");
    }
    if (Zeile_holen(Recordset_Neben)) Satz_lesen(satz, Recordset_Neben);
}

bool Suchen_PLZ(Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("SELECT DISTINCT PLZ,ORT FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(PLZ) LIKE ")
               + Tabellenjobs::Muster(satz.PLZ);
    return suchen(satz, false);
}

bool Suchen_Ort(Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("SELECT DISTINCT PLZ,Ort FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(Ort) LIKE ")
               + Tabellenjobs::Muster(satz.Ort);
    return suchen(satz, false);
}

bool Suchen_StrName(Satz_Strassen& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE UPPER(StrName) LIKE ")
               + Tabellenjobs::Muster(satz.StrName);
    if (!satz.Ort.leer()) SQL_Text += QStringLiteral(" AND ORT = ") + Literal_Text(Module1::Hochkomma_ersetzen(satz.Ort));
    return suchen(satz, true);
}

Katalog_Editor::Anbindung Anbindung(const QString& ort)
{
    Katalog_Editor::Anbindung a;
    a.einfuegen = [](const QStringList& werte, int32_t& nr) {
        Satz_Strassen satz;
        satz.StrName = werte.value(0);
        satz.StrNr = werte.value(1);
        satz.PLZ = werte.value(2);
        satz.Ort = werte.value(3);
        satz.Ortsteil = werte.value(4);
        satz.GKZ = werte.value(5);
        const bool ok = Satz_einfuegen(satz);
        nr = satz.Nr;
        return ok;
    };
    a.aendern = [](int32_t nr, const QStringList& werte) {
        Satz_Strassen satz;
        satz.Nr = nr;
        satz.StrName = werte.value(0);
        satz.StrNr = werte.value(1);
        satz.PLZ = werte.value(2);
        satz.Ort = werte.value(3);
        satz.Ortsteil = werte.value(4);
        satz.GKZ = werte.value(5);
        return Satz_aendern(satz);
    };
    a.loeschen = [](int32_t nr) { return Satz_loeschen(nr); };
    a.lesen = [ort](QWidget* aufrufer) { return liste_fuellen(aufrufer, ort); };
    return a;
}

QString Auswahl_Strassen(QWidget* aufrufer, int16_t modus)
{
    QString ort;
    if (modus == 1) ort = Fensterfelder::Text(aufrufer, QStringLiteral("Text1"), 6);
    else if (modus == 2) ort = Fensterfelder::Text(aufrufer, QStringLiteral("Text2"), 0);
    ort = Module1::Hochkomma_ersetzen(ort.left(25));

    Katalog_Editor::Anbindung_setzen(Katalogart, Anbindung(ort));
    QString ergebnis;
    if (Katalog_Editor::Liste_zeigen(Katalogart, aufrufer)) {
        Fenster4* f = Fenster4::geladen();
        ergebnis = f->CursorPos(1).trimmed();
        if (!ergebnis.isEmpty()) {
            QWidget* ziel = Fensterfelder::Vorgaenge_oder(aufrufer);
            if (modus == 1) {
                Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 5, f->CursorPos(3).trimmed());
                Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 6, f->CursorPos(4).trimmed());
                Fensterfelder::Text_setzen(ziel, QStringLiteral("Text1"), 7, ergebnis);
                Fensterfelder::Fokus(ziel, QStringLiteral("Text1"), 7);
            } else if (modus == 2) {
                Fensterfelder::Text_setzen(ziel, QStringLiteral("Text2"), 0, f->CursorPos(4).trimmed());
                Fensterfelder::Text_setzen(ziel, QStringLiteral("Text2"), 1, ergebnis);
                Fensterfelder::Fokus(ziel, QStringLiteral("Text2"), 1);
            }
        }
    }
    Katalog_Editor::Liste_beenden();
    return ergebnis;
}

} // namespace Strassen
