// Table JGSStoffe on the one-text catalogue jobs.
#include "separators_jgs/JGSStoffe.h"
#include "catalogues/Katalog.h"
#include "lists/Fensterfelder.h"
#include "lists/Listenjobs.h"

namespace JGSStoffe {

// Built at the first call and then shared by the jobs below, which differ from other catalogues
// only by this description.
const Katalog::Einzeltext& Beschreibung()
{
    static const Katalog::Einzeltext k = [] {
        Katalog::Angaben a;
        a.titel = QStringLiteral("JGS-Stoffe");
        a.text_pflicht = false;
        return Katalog::Einzeltext_anlegen(QStringLiteral("JGSStoffe"), a);
    }();
    return k;
}

// The installation keeps the text and not the number, so a text changed here leaves the
// installations already stored with the old wording. A text must fit the 100 characters of their
// Stoffe field.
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

// Also handed to the selection window below as its reader, so its signature has to stay as it is.
void Tabelle_lesen(Katalog::Satz_Katalog& satz) { Katalog::Tabelle_lesen(Beschreibung(), satz); }

bool Satz_einfuegen(Katalog::Satz_Katalog& satz) { return Katalog::Satz_einfuegen(Beschreibung(), satz); }

QString Auswahl_JGSStoffe(QWidget* aufrufer)
{
    const QString titel = QStringLiteral("JGS-Stoffe");
    // Rows come from Tabelle_lesen, and the member pointer picks the field shown. The last
    // argument is a null function pointer for the missing case jump; the cast gives it the
    // signature a bare nullptr lacks.
    return Listenjobs::Feldliste(aufrufer, titel, titel, &Tabelle_lesen, &Katalog::Satz_Katalog::Text,
                                 Fensterfelder::Vorgaenge_oder(aufrufer), QStringLiteral("Text8"), 12,
                                 static_cast<bool (*)(Katalog::Satz_Katalog&)>(nullptr));
}

} // namespace JGSStoffe
