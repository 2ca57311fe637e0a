// Salutations, titles, water-protection areas, protection zones and responsible units on the
// one-text catalogue jobs.
#include "catalogues/Einzelkataloge.h"
#include "catalogues/Pruefer.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"

namespace {

Katalog::Einzeltext anlegen(const char* tabelle, const char* spalte, int breite, const char* datei, int16_t art, int eingabe,
                            bool alle, bool nach_nummer, const char* protokollname)
{
    Katalog::Angaben a;
    a.spalte = QString::fromUtf8(spalte);
    a.breite = breite;
    a.datei = QString::fromUtf8(datei);
    a.titel = QString::fromUtf8(tabelle);
    a.katalogart = art;
    a.eingabe = eingabe;
    a.alle = alle;
    a.nach_nummer = nach_nummer;
    a.protokollname = QString::fromUtf8(protokollname);
    return Katalog::Einzeltext_anlegen(QString::fromUtf8(tabelle), a);
}

// Salutations and titles keep 50 characters; the shared jobs work on the wider record.
Katalog::Satz_Katalog breit(const Satz_Anrede_Titel& s)
{
    Katalog::Satz_Katalog k;
    k.Nr = s.Nr;
    k.Text = s.Text.text();
    return k;
}

void schmal(const Katalog::Satz_Katalog& k, Satz_Anrede_Titel& s)
{
    s.Nr = k.Nr;
    s.Text = k.Text.text();
}

void lesen50(const Katalog::Einzeltext& k, Satz_Anrede_Titel& satz)
{
    Katalog::Satz_Katalog w;
    Katalog::Tabelle_lesen(k, w);
    schmal(w, satz);
}

bool suchen50(const Katalog::Einzeltext& k, Satz_Anrede_Titel& satz)
{
    Katalog::Satz_Katalog w = breit(satz);
    const bool ok = Katalog::Suchen(k, w);
    if (ok) schmal(w, satz);
    return ok;
}

bool einfuegen50(const Katalog::Einzeltext& k, Satz_Anrede_Titel& satz)
{
    Katalog::Satz_Katalog w = breit(satz);
    const bool ok = Katalog::Satz_einfuegen(k, w);
    satz.Nr = w.Nr;
    return ok;
}

// The case window's operator field that salutation and title lists write themselves.
QString auswahl_betreiber(const Katalog::Einzeltext& k, QWidget* aufrufer, int index)
{
    return Katalog::Auswahl(k, aufrufer, Fensterfelder::Vorgaenge(), QStringLiteral("Text1"), index);
}

} // namespace

namespace Anrede {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k = anlegen("Anrede", "Anrede", 50, "Anrede", Katalogart, 25, false, false, "");
    return k;
}
void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }
void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblAnrede")); }
void Tabelle_exportieren() { Katalog::Tabelle_exportieren(Beschreibung()); }
void Tabelle_importieren() { Katalog::Tabelle_importieren(Beschreibung()); }
void Tabelle_lesen(Satz_Anrede_Titel& satz) { lesen50(Beschreibung(), satz); }
void Satz_leeren(Satz_Anrede_Titel& satz) { satz = Satz_Anrede_Titel(); }
bool Suchen_Anrede(Satz_Anrede_Titel& satz) { return suchen50(Beschreibung(), satz); }
bool Satz_einfuegen(Satz_Anrede_Titel& satz) { return einfuegen50(Beschreibung(), satz); }
int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }
int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }
QString Auswahl_Anrede(QWidget* aufrufer) { return auswahl_betreiber(Beschreibung(), aufrufer, 1); }
Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

} // namespace Anrede

namespace Titel {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k = anlegen("Titel", "Titel", 50, "", Katalogart, 25, false, false, "");
    return k;
}
void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }
void Tabelle_lesen(Satz_Anrede_Titel& satz) { lesen50(Beschreibung(), satz); }
bool Suchen_Titel(Satz_Anrede_Titel& satz) { return suchen50(Beschreibung(), satz); }
bool Satz_einfuegen(Satz_Anrede_Titel& satz) { return einfuegen50(Beschreibung(), satz); }
int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }
int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }
QString Auswahl_Titel(QWidget* aufrufer) { return auswahl_betreiber(Beschreibung(), aufrufer, 2); }
Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

} // namespace Titel

namespace WSG {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k =
        anlegen("Wasserschutzgebiet", "WSG", 100, "Wasserschutzgebiet", Katalogart, 100, true, false, "WSG");
    return k;
}
void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }
void Tabelle_konvertieren() { Katalog::Tabelle_konvertieren(Beschreibung(), QStringLiteral("tblWasserschutzgebiet")); }
void Tabelle_exportieren() { Katalog::Tabelle_exportieren(Beschreibung()); }
void Tabelle_importieren() { Katalog::Tabelle_importieren(Beschreibung()); }
void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }
bool Suchen_WSG(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }
bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }
int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }
int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }
QString Auswahl_WSG(QWidget* aufrufer) { return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1); }
Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

} // namespace WSG

namespace WSZ {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k = anlegen("Wasserschutzzone", "WSZ", 100, "", Katalogart, 100, true, true, "");
    return k;
}
void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }
const QStringList& Standardzonen()
{
    static const QStringList zonen = {
        QStringLiteral("Wasserschutzgebiet Zone I"),     QStringLiteral("Wasserschutzgebiet Zone II"),
        QStringLiteral("Wasserschutzgebiet Zone III/III A"), QStringLiteral("Wasserschutzgebiet Zone III B"),
        QStringLiteral("Heilquellenschutzgebiet"),       QStringLiteral("Überschwemmungsgebiet"),
        QStringLiteral("anderes Gebiet"),                QStringLiteral("überschwemmungsgefährdetes Gebiet"),
        QStringLiteral("sonstiges schutzwürdiges Gebiet")};
    return zonen;
}
void Standardsaetze_erstellen()
{
    Katalog::Standardsaetze_schreiben(Beschreibung(), Standardzonen(), QStringLiteral("Wasserschutzzonen erstellen"),
                                      QStringLiteral("- Tabelle Wasserschutzzonen erstellen"),
                                      QStringLiteral("+ Tabelle Wasserschutzzonen erstellt"));
}
void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }
bool Suchen_WSZ(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }
bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }
int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }
int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }
QString Auswahl_WSZ(QWidget* aufrufer) { return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1); }
Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

} // namespace WSZ

namespace Zustaendig {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k = anlegen("Zuständig", "Zuständig", 100, "", Katalogart, 100, true, false, "");
    return k;
}
void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }
void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }
bool Suchen_Zustaendig(Katalog::Satz_Katalog& satz) { return Katalog::Suchen(Beschreibung(), satz); }
bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }
int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }
int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }
QString Auswahl_Zustaendig(QWidget* aufrufer) { return Katalog::Auswahl(Beschreibung(), aufrufer, nullptr, QString(), -1); }
Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

} // namespace Zustaendig
