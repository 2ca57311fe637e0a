// Table JGSStoffe on the one-text catalogue jobs.
#include "separators_jgs/JGSStoffe.h"
#include "catalogues/Katalog.h"
#include "lists/Fenster4_Katalog.h"
#include "lists/Fensterfelder.h"

namespace JGSStoffe {

const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k = [] {
        Katalog::Angaben a;
        a.titel = QStringLiteral("JGS-Stoffe");
        a.katalogart = Katalogart;
        return Katalog::Einzeltext_anlegen(QStringLiteral("JGSStoffe"), a);
    }();
    return k;
}

const QStringList& Standardtexte()
{
    static const QStringList texte = {QStringLiteral("Silagesickersaft (> 25 cbm)"), QStringLiteral("Festmist / Silage (> 1000 cbm)"),
                                      QStringLiteral("sonstige Anlagen (> 500 cbm)")};
    return texte;
}

void Tabelle_erstellen() { Katalog::Tabelle_erstellen(Beschreibung()); }

void Standardsaetze_erstellen()
{
    Katalog::Standardsaetze_schreiben(Beschreibung(), Standardtexte(), QStringLiteral("JGSStoffe Default Werte eintragen"),
                                      QStringLiteral("- Tabelle JGSStoffe Default Werte eintragen"),
                                      QStringLiteral("+ Tabelle JGSStoffe Default Werte eingetragen"));
}

bool Satz_lesen(Katalog::Satz_Katalog& satz, const Datenbank::Ergebnismenge& rs) { return Katalog::Satz_lesen(satz, rs); }

void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }

bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }

int Satz_aendern(int32_t nr, const QString& text) { return Katalog::Satz_aendern(Beschreibung(), nr, text); }

int Satz_loeschen(int32_t nr) { return Katalog::Satz_loeschen(Beschreibung(), nr); }

QString Auswahl_JGSStoffe(QWidget* aufrufer)
{
    return Katalog::Auswahl(Beschreibung(), aufrufer, Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text8"), 12);
}

Katalog_Editor::Anbindung Anbindung() { return Katalog::Anbindung(Beschreibung()); }

} // namespace JGSStoffe
