// The selection window as the editor of the catalogue tables: "&Neu", "&Ändern", "&Löschen"
// and the saving of the rows marked "neu" when the user presses "&Ok".
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

namespace {

enum class Feldart { Text, Ziffern, Stufe };

struct Feld {
    int eingabe;        // input length "&Neu" gives the cell; 0 = the grid's default
    int breite;         // the record's field width; inserted texts are cut to it
    bool noetig;        // must not be blank for saving
    Feldart art = Feldart::Text;
};

// Columns 1..n of each catalogue kind.
const std::vector<Feld>& felder(int16_t art)
{
    static const std::vector<Feld> text100 = {{100, 100, true}};
    static const std::vector<Feld> text50 = {{25, 50, true}};
    static const std::vector<Feld> titel = {{100, 50, true}};
    static const std::vector<Feld> sb = {{25, 25, false}, {25, 25, true}, {25, 25, false}, {25, 25, false},
                                         {50, 25, false}, {0, 25, false}, {0, 25, false},  {0, 50, false}};
    static const std::vector<Feld> staedte = {{25, 25, true}, {8, 8, false, Feldart::Ziffern}};
    static const std::vector<Feld> strassen = {{30, 50, true}, {6, 6, false},   {5, 5, false},
                                               {25, 25, true}, {25, 25, false}, {3, 3, false}};
    static const std::vector<Feld> wz = {{50, 50, true}, {50, 50, false}};
    static const std::vector<Feld> wvltyp = {{3, 0, false, Feldart::Stufe}, {100, 100, true}};
    static const std::vector<Feld> keine;
    switch (art) {
    case 1: return text50;
    case 3: return sb;
    case 5: return staedte;
    case 6: return strassen;
    case 8: return wz;
    case 9: return wvltyp;
    case 13: return titel;
    case 2: case 4: case 7: case 10: case 11: case 12: case 14: return text100;
    default: return keine;
    }
}

std::map<int16_t, Katalog_Editor::Anbindung>& anbindungen()
{
    static std::map<int16_t, Katalog_Editor::Anbindung> m;
    return m;
}

// The number a text starts with, "." as the decimal point; 0 when it starts with none.
double Wert(const QString& text)
{
    static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+))"));
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

int32_t ganz(double d) { return static_cast<int32_t>(std::nearbyint(d)); }

int16_t fragen(const QString& text, int16_t stil, const QString& titel)
{
    Module1::Meldung_Text = text;
    Module1::Meldung_Stil = stil;
    Module1::Meldung_Titel = titel;
    Module1::Meldung_Antwort = Module1::Meldung_anzeigen(text, stil, titel, 0);
    return Module1::Meldung_Antwort;
}

// A town's file-number part (checked digits) with leading zeros to eight digits.
QString Aktenzeichen_formatieren(const QString& ziffern)
{
    QString z = ziffern;
    while (z.size() > 1 && z.startsWith(QLatin1Char('0'))) z.remove(0, 1);
    return z.rightJustified(8, QLatin1Char('0')).left(8);
}

} // namespace

namespace Katalog_Editor {

bool Aktenzeichen_pruefen(const QString& ziffern)
{
    if (ziffern.trimmed().isEmpty()) {
        Module1::Meldung_anzeigen(QStringLiteral("Eingabe für Feld Aktenzeichen erforderlich !"), 16, QStringLiteral("Eingabe Aktenzeichen"), 0);
        return false;
    }
    return Module1::Ziffern_pruefen(ziffern, QStringLiteral("Aktenzeichen"));
}

std::vector<std::pair<int16_t, int>> Arten()
{
    std::vector<std::pair<int16_t, int>> arten;
    for (int16_t art = 1; art <= 14; ++art)
        if (const auto& f = felder(art); !f.empty()) arten.emplace_back(art, static_cast<int>(f.size()));
    return arten;
}

void Anbindung_setzen(int16_t katalogart, Anbindung a) { anbindungen()[katalogart] = std::move(a); }

const Anbindung* Anbindung_holen(int16_t katalogart)
{
    const auto it = anbindungen().find(katalogart);
    return it == anbindungen().end() ? nullptr : &it->second;
}

void Anbindungen_entfernen() { anbindungen().clear(); }

bool Liste_zeigen(int16_t katalogart, QWidget* aufrufer)
{
    Module1::Auswahl_Katalogart = katalogart;
    const Anbindung* a = Anbindung_holen(katalogart);
    // The list opens on its own read's result, whatever earlier jobs left in Fehler_Zaehler.
    if (!a || !a->lesen || !a->lesen(aufrufer)) return false;
    Fenster4* f = Fenster4::Instanz();
    f->Anzeigen();
    return Fenster4::geladen() == f && Module1::Auswahl_Status == 1;
}

void Liste_beenden()
{
    Module1::Auswahl_Katalogart = 0;
    Module1::Auswahl_Schutz_Ziel = 0;
    Module1::Auswahl_Mehrfach = false;
    Fenster4::Entladen();
}

} // namespace Katalog_Editor

namespace {

// The multiple choice is opened from a page to pick measures; changing the catalogue there
// needs write access like any other change.
bool nur_lesen() { return Module1::Auswahl_Mehrfach && Datenbank::Nur_Lesezugriff(); }

} // namespace

int32_t Fenster4::Datensatz_Nr(int zeile) const
{
    if (zeile < 1 || zeile > grid_->zeilen()) return 0;
    return ganz(Wert(grid_->text(zeile, 0)));
}

int32_t Fenster4::Datensatz_Nr() const { return Datensatz_Nr(grid_->aktive_zeile()); }

void Fenster4::Stand_merken(int zeile)
{
    if (Datensatz_Nr(zeile) <= 0) return;
    Plattform::TabellenModell* m = grid_->modell();
    int marke = m->zeilenmarke(zeile);
    if (marke == 0) {
        marke = ++naechste_marke_;
        m->zeilenmarke_setzen(zeile, marke);
    }
    QStringList texte;
    for (int s = 1; s <= static_cast<int>(felder(Module1::Auswahl_Katalogart).size()); ++s) texte << grid_->text(zeile, s);
    stand_[marke] = texte;
}

void Fenster4::Stand_zuruecksetzen(int zeile)
{
    const auto it = stand_.find(grid_->modell()->zeilenmarke(zeile));
    if (it == stand_.end()) return;
    for (int s = 1; s <= static_cast<int>(it->second.size()); ++s) grid_->text_setzen(zeile, s, it->second.value(s - 1));
}

std::vector<int> Fenster4::geaenderte_Zeilen(bool beim_nehmen) const
{
    std::vector<int> zeilen;
    const int spalten = static_cast<int>(felder(Module1::Auswahl_Katalogart).size());
    // Only a row written in since it was marked can differ from what it loaded: a pick from a
    // long list costs the rows the clerk typed in, not a reading of every row.
    const Plattform::TabellenModell* m = grid_->modell();
    for (const int marke : m->beschriebene_marken()) {
        const auto it = stand_.find(marke);
        const int z = m->zeile_mit_marke(marke);
        if (it == stand_.end() || z <= 0 || Datensatz_Nr(z) <= 0) continue;
        QStringList texte;
        for (int s = 1; s <= spalten; ++s) texte << grid_->text(z, s);
        if (texte == it->second) continue;
        if (beim_nehmen) {
            const auto ab = abgelehnt_.find(marke);
            if (ab != abgelehnt_.end() && ab->second == texte) continue;
        }
        zeilen.push_back(z);
    }
    // In the list's order, as the question names them.
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
}

bool Fenster4::Aenderungen_vor_dem_Nehmen()
{
    if (Module1::Auswahl_Katalogart <= 0) return true;
    const Aenderung e = Aenderungen_speichern(true);
    if (e != Aenderung::Keine && e != Aenderung::Gespeichert) return false;
    for (int z : geaenderte_Zeilen()) Stand_zuruecksetzen(z);
    return true;
}

bool Fenster4::WVL_geschuetzt(int z, int32_t nr, bool loeschen)
{
    if (nr != 8 && nr != 1) return false;
    const QString name = nr == 8 ? QStringLiteral("alle Wiedervorlagen") : QStringLiteral("Regelmäßige Überprüfungen");
    grid_->text_setzen(z, 1, nr == 8 ? QStringLiteral(" 0") : QStringLiteral(" 1"));
    grid_->text_setzen(z, 2, name);
    Stand_merken(z);
    Module1::Meldung_anzeigen(QStringLiteral("Der WVL-Typ '") + name + QStringLiteral("' darf nicht ")
                                  + (loeschen ? QStringLiteral("gelöscht") : QStringLiteral("geändert")) + QStringLiteral(" werden !"),
                              64, Module1::Meldung_Titel, 0);
    return true;
}

void Fenster4::Command4_Click()
{
    if (nur_lesen()) return;
    const int16_t art = Module1::Auswahl_Katalogart;
    Neue_Zeilen = true;
    // A list with nothing in it still shows one empty row: the first new row takes it, so
    // that no row without a number stands above the rows stored.
    bool leer = grid_->zeilen() == 1;
    for (int s = 0; leer && s <= grid_->spalten(); ++s) leer = grid_->text(1, s).trimmed().isEmpty();
    Zeile = leer ? 1 : grid_->zeilen() + 1;
    FensterInhalt(0, QStringLiteral("neu"));
    const auto& f = felder(art);
    for (size_t i = 0; i < f.size(); ++i) {
        const int spalte = static_cast<int>(i) + 1;
        const QString vorgabe = f[i].art == Feldart::Stufe ? QStringLiteral("0") : QString();
        FensterInhalt(spalte, vorgabe, 1, -1, f[i].eingabe > 0 ? f[i].eingabe : -1);
    }
    grid_->bearbeitbar_setzen(true);
    grid_->aktive_zelle_setzen(Zeile, 1);
    grid_->scrollTo(grid_->modell()->index(Zeile - 1, 1));
    grid_->setFocus();
}

namespace {

// "Nr.1" or "Nr.1, Nr.3": the rows a question or message is about.
QString Nummern(const std::vector<int32_t>& nummern)
{
    QStringList t;
    for (int32_t nr : nummern) t << QStringLiteral("Nr.") + QString::number(nr);
    return t.join(QStringLiteral(", "));
}

} // namespace

QString Fenster4::Zeilenname(int zeile) const
{
    // The first column a row needs for saving names it (a clerk's name, a street, a text).
    const auto& f = felder(Module1::Auswahl_Katalogart);
    for (size_t i = 0; i < f.size(); ++i)
        if (f[i].noetig) return grid_->text(zeile, static_cast<int>(i) + 1).trimmed();
    return grid_->text(zeile, 1).trimmed();
}

Fenster4::Aenderung Fenster4::Aenderungen_speichern(bool beim_nehmen)
{
    // A cell still being typed in is part of the change.
    grid_->bearbeitung_uebernehmen();
    const int16_t art = Module1::Auswahl_Katalogart;
    // Every stored row the clerk edited; with none, "&Ändern" takes the active row as it stands.
    std::vector<int> zeilen = geaenderte_Zeilen(beim_nehmen);
    if (zeilen.empty() && !beim_nehmen && Datensatz_Nr() != 0) zeilen.push_back(grid_->aktive_zeile());
    if (zeilen.empty()) return Aenderung::Keine;
    std::vector<int32_t> nummern;
    for (int z : zeilen) nummern.push_back(Datensatz_Nr(z));
    const bool eine = nummern.size() == 1;
    const QString titel = QStringLiteral("Datensätze ändern");
    const QString frage = eine ? QStringLiteral("Soll der Datensatz ") + Nummern(nummern) + QStringLiteral(" geändert werden ?")
                               : QStringLiteral("Sollen die Datensätze ") + Nummern(nummern) + QStringLiteral(" geändert werden ?");
    if (fragen(frage, 32, titel) != 6) return Aenderung::Abgelehnt;
    // Refused by name, the typing stays shown to be mended; a list that closes with a pick then
    // asks no more about it and drops it.
    const auto abgelehnt = [this, &zeilen] {
        const int spalten = static_cast<int>(felder(Module1::Auswahl_Katalogart).size());
        for (int z : zeilen) {
            QStringList texte;
            for (int s = 1; s <= spalten; ++s) texte << grid_->text(z, s);
            abgelehnt_[grid_->modell()->zeilenmarke(z)] = texte;
        }
    };
    // A user with read access only writes nothing; the message says why.
    if (Datenbank::Nur_Lesezugriff()) {
        abgelehnt();
        return Aenderung::Verweigert;
    }
    const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
    if (!a || !a->aendern) {
        abgelehnt();
        Module1::Meldung_anzeigen(QStringLiteral("Der Datensatz konnte nicht geändert werden !"), 64, titel, 0);
        return Aenderung::Gescheitert;
    }
    const auto& f = felder(art);
    std::vector<std::pair<int, QStringList>> aenderungen;
    for (int z : zeilen) {
        if (art == 9 && WVL_geschuetzt(z, Datensatz_Nr(z), false)) continue;
        QStringList werte;
        for (size_t i = 0; i < f.size(); ++i) {
            const QString t = grid_->text(z, static_cast<int>(i) + 1);
            werte << (f[i].art == Feldart::Stufe ? QString::number(ganz(Wert(t))) : Module1::Hochkomma_ersetzen(t));
        }
        aenderungen.emplace_back(z, std::move(werte));
    }
    // Every row refused: a refused step changes nothing, the save offer included.
    if (aenderungen.empty()) return Aenderung::Verweigert;
    // The rows are stored together or not at all; the first that cannot be is named. A change
    // goes by the row's number: where it meets more than this one row (an imported catalogue
    // may give two rows one number), it would write this row's texts over the others, so the
    // row is refused by name.
    int gescheitert = 0;   // the row that said no
    int getroffen = 0;
    bool gemeldet = false;
    std::vector<int32_t> geaendert;
    const bool gut = Datenbank::Aktion([&] {
        for (const auto& [z, werte] : aenderungen) {
            const int32_t nr = Datensatz_Nr(z);
            const int ergebnis = a->aendern(nr, werte);
            if (ergebnis <= 0 || ergebnis > 1) {
                gescheitert = z;
                getroffen = ergebnis;
                gemeldet = ergebnis < 0;
                return false;
            }
            geaendert.push_back(nr);
        }
        return true;
    }, 0);
    if (gut) {
        for (const auto& [z, werte] : aenderungen) Stand_merken(z);
        Module1::Meldung_anzeigen((geaendert.size() == 1 ? QStringLiteral("Datensatz ") : QStringLiteral("Datensätze "))
                                      + Nummern(geaendert)
                                      + (geaendert.size() == 1 ? QStringLiteral(" wurde geändert ") : QStringLiteral(" wurden geändert ")),
                                  64, titel, 0);
        return Aenderung::Gespeichert;
    }
    const QString keiner = QStringLiteral("der Datensätze ") + Nummern(nummern) + QStringLiteral(" wurde geändert !");
    QString text;
    if (gescheitert == 0) {
        // No row said no: the transaction could not begin or end (another program holds
        // the database). Every row named stays as the clerk typed it.
        text = eine ? QStringLiteral("Der Datensatz ") + Nummern(nummern) + QStringLiteral(" konnte nicht geändert werden !")
                    : QStringLiteral("Die Datensätze ") + Nummern(nummern) + QStringLiteral(" konnten nicht geändert werden !");
        if (!Module1::DB_Fehlertext.trimmed().isEmpty()) text += QStringLiteral("\n\n") + Module1::DB_Fehlertext.trimmed();
    } else if (getroffen > 1) {
        const QString nr = QString::number(Datensatz_Nr(gescheitert));
        text = QStringLiteral("Der Datensatz Nr.") + nr + QStringLiteral(" \"") + Zeilenname(gescheitert)
               + QStringLiteral("\" kann nicht geändert werden: ") + QString::number(getroffen) + QStringLiteral(" Datensätze tragen die Nr.")
               + nr + QStringLiteral(", die Änderung träfe sie alle !");
        if (!eine) text += QStringLiteral("\nKeiner ") + keiner;
    } else if (!eine || !gemeldet) {
        text = eine ? QStringLiteral("Der Datensatz konnte nicht geändert werden !")
                    : QStringLiteral("Der Datensatz Nr.") + QString::number(Datensatz_Nr(gescheitert))
                          + QStringLiteral(" konnte nicht geändert werden: keiner ") + keiner;
    }
    if (!text.isEmpty()) Module1::Meldung_anzeigen(text, 64, titel, 0);
    // A database held by another program refused nothing for good: the next pick asks again.
    if (gescheitert != 0) abgelehnt();
    return Aenderung::Gescheitert;
}

void Fenster4::Command10_Click()
{
    if (nur_lesen()) return;
    switch (Aenderungen_speichern(false)) {
    case Aenderung::Keine:
    case Aenderung::Verweigert: return;
    default: Neue_Zeilen = false; return;
    }
}

namespace {

// "\"Handel\" und \"Industrie\"", "\"A\", \"B\" und \"C\"": the rows a question or message names.
QString Namen(const QStringList& namen)
{
    QStringList t;
    for (const QString& n : namen) t << QLatin1Char('"') + n + QLatin1Char('"');
    if (t.size() < 2) return t.join(QString());
    const QString letzter = t.takeLast();
    return t.join(QStringLiteral(", ")) + QStringLiteral(" und ") + letzter;
}

} // namespace

void Fenster4::Command8_Click()
{
    if (nur_lesen()) return;
    const int16_t art = Module1::Auswahl_Katalogart;
    const int aktiv = grid_->aktive_zeile();
    const int32_t nr = Datensatz_Nr();
    if (nr == 0) return;
    // The delete goes by the number: every row the list shows with it goes too, and each is named.
    std::vector<int> zeilen{aktiv};
    for (int z = 1; z <= grid_->zeilen(); ++z)
        if (z != aktiv && Datensatz_Nr(z) == nr) zeilen.push_back(z);
    QStringList namen;
    for (int z : zeilen) namen << Zeilenname(z);
    const int anzahl = static_cast<int>(zeilen.size());
    const QString nummer = QStringLiteral("Nr.") + QString::number(nr);
    const QString titel = QStringLiteral("Datensätze löschen");
    QString frage = QStringLiteral("Soll der Datensatz ") + nummer + QStringLiteral(" gelöscht werden ?");
    if (anzahl > 1)
        frage += QStringLiteral("\n") + QString::number(anzahl) + QStringLiteral(" Datensätze tragen die ") + nummer + QStringLiteral(", ")
                 + (anzahl == 2 ? QStringLiteral("beide") : QStringLiteral("alle ") + QString::number(anzahl))
                 + QStringLiteral(" werden gelöscht: ") + Namen(namen);
    if (fragen(frage, 32, titel) == 6) {
        if (Datenbank::Nur_Lesezugriff()) return;
        if (art == 9 && WVL_geschuetzt(aktiv, nr, true)) return;
        const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
        if (a && a->vor_dem_loeschen && !a->vor_dem_loeschen(nr)) return;
        bool gelaufen = false;
        int ergebnis = 0;
        // A row of the number that the list does not show (another town's street, a row it
        // could not read) would go unnamed: then nothing is deleted.
        const bool gut = Datenbank::Aktion([&] {
            gelaufen = true;
            ergebnis = (a && a->loeschen) ? a->loeschen(nr) : 0;
            return ergebnis > 0 && ergebnis <= anzahl;
        }, 0);
        if (gut) {
            std::sort(zeilen.begin(), zeilen.end(), std::greater<>());
            for (int z : zeilen) {
                stand_.erase(grid_->modell()->zeilenmarke(z));
                abgelehnt_.erase(grid_->modell()->zeilenmarke(z));
                grid_->zeile_entfernen(z);
            }
            Module1::Ausgabe_Zeile_max = grid_->zeilen();
            Module1::Meldung_anzeigen(anzahl == 1 ? QStringLiteral("Datensatz ") + nummer + QStringLiteral(" wurde gelöscht ")
                                                  : QStringLiteral("Die Datensätze ") + nummer + QLatin1Char(' ') + Namen(namen)
                                                        + QStringLiteral(" wurden gelöscht "),
                                      64, titel, 0);
        } else if (ergebnis > anzahl) {
            Module1::Meldung_anzeigen(QStringLiteral("Der Datensatz ") + nummer + QStringLiteral(" wurde nicht gelöscht: ") + QString::number(ergebnis)
                                          + QStringLiteral(" Datensätze tragen die ") + nummer + QStringLiteral(", diese Liste zeigt nur ")
                                          + Namen(namen) + QStringLiteral(" !"),
                                      64, titel, 0);
        } else if (ergebnis == 0) {
            QString text = QStringLiteral("Der Datensatz konnte nicht gelöscht werden !");
            // The transaction could not begin (another program holds the database): say why.
            if (!gelaufen && !Module1::DB_Fehlertext.trimmed().isEmpty()) text += QStringLiteral("\n\n") + Module1::DB_Fehlertext.trimmed();
            Module1::Meldung_anzeigen(text, 64, titel, 0);
        }
    }
    Neue_Zeilen = false;
}

int16_t Fenster4::F4_Fenster_speichern()
{
    if (!Neue_Zeilen) return -1;
    const QString titel = QStringLiteral("Datensätze speichern");
    if (fragen(QStringLiteral("Sollen die neu eingefügten Datensätze gespeichert werden ?"), 32, titel) != 6) return 0;
    // The new rows stay in the list, marked "neu", for a user who may write later.
    if (Datenbank::Nur_Lesezugriff()) return 0;

    const int16_t art = Module1::Auswahl_Katalogart;
    const auto& f = felder(art);
    const Katalog_Editor::Anbindung* a = Katalog_Editor::Anbindung_holen(art);
    int i = 0, j = 0;
    bool fehler = false;
    // The rows are read and checked first; the valid ones are then stored in one transaction,
    // each failed row reported and left marked "neu", so that it can be saved again.
    std::vector<std::pair<int, QStringList>> gueltige;
    const int zeilen = grid_->zeilen();
    for (int z = 1; z <= zeilen; ++z) {
        if (grid_->text(z, 0).trimmed() != QLatin1String("neu")) continue;
        ++j;
        QStringList werte;
        bool gueltig = true;
        for (size_t k = 0; k < f.size(); ++k) {
            const QString roh = grid_->text(z, static_cast<int>(k) + 1);
            QString t;
            if (f[k].art == Feldart::Stufe) {
                t = QString::number(ganz(Wert(roh)));
            } else {
                t = Module1::Hochkomma_ersetzen(roh);
                if (f[k].art == Feldart::Ziffern) {
                    if (!Katalog_Editor::Aktenzeichen_pruefen(t)) gueltig = false;
                    else t = Aktenzeichen_formatieren(t);
                }
                if (f[k].breite > 0) t = t.left(f[k].breite);
            }
            if (f[k].noetig && t.trimmed().isEmpty()) gueltig = false;
            werte << t;
        }
        if (gueltig) gueltige.emplace_back(z, std::move(werte));
    }
    std::vector<std::pair<int, int32_t>> gespeichert;
    if (!gueltige.empty()) {
        if (!Datenbank::Aktion([&] {
                for (const auto& [z, werte] : gueltige) {
                    if (a && a->neu_pruefen && !a->neu_pruefen(werte)) continue;
                    int32_t nr = 0;
                    if (a && a->einfuegen && a->einfuegen(werte, nr)) gespeichert.emplace_back(z, nr);
                    else fehler = true;
                }
                return true;
            }, 0)) {
            gespeichert.clear();
            fehler = true;
        }
    }
    for (const auto& [z, nr] : gespeichert) {
        grid_->text_setzen(z, 0, QString::number(nr));
        Stand_merken(z);
    }
    i = static_cast<int>(gespeichert.size());

    QString text = QString::number(i) + QStringLiteral(" von ") + QString::number(j)
                   + (j > 1 ? QStringLiteral(" Datensätze gespeichert ") : QStringLiteral(" Datensatz gespeichert"));
    int16_t stil = 64;
    if (fehler) {
        text = QStringLiteral("Fehler beim abspeichern der Daten ! \r(siehe Protokoll)");
        stil = 16;
    } else if (i != j) {
        text += QStringLiteral("\rBitte Eingabe überprüfen !");
        stil = 16;
    }
    fragen(text, stil, titel);
    if (i == j) {
        Neue_Zeilen = false;
        return -1;
    }
    return 0;
}
