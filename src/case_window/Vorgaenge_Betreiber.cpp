// The header, operator and site pages: writing the operator row into them and reading it back.
#include "case_window/Vorgaenge.h"

#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"

#include <QCheckBox>
#include <QLabel>
#include <array>
#include <cmath>

using Module1::Maske_fuellen;

namespace {

using Satz = Betriebsdaten::Satz_Betriebsdaten;

// Whether a whole number has the digits a coordinate system asks for; 0 (blank) is no
// coordinate and passes.
bool stellen(int32_t wert, int laenge) { return wert <= 0 || QString::number(wert).size() == laenge; }

// A whole number as the clerk types it, in the German form: "456.789" is 456789, "1,5" none;
// blank is 0.
std::optional<int32_t> ganzzahl(const QString& feldtext)
{
    const QString text = feldtext.trimmed();
    if (text.isEmpty()) return 0;
    const auto z = Module1::Zahl_lesen(text);
    if (z && std::isfinite(*z) && *z == std::trunc(*z) && *z <= INT32_MAX && *z >= INT32_MIN) return static_cast<int32_t>(*z);
    return std::nullopt;
}

// The operator page (1) and the site page (2) as data: each field's control and record field,
// with the column that holds it. The pages are written, read back and saved column by column
// through it, as the installation pages are through theirs.
const Anlagen::Seitenfelder& felder(int seite)
{
    static const std::array<Anlagen::Seitenfelder, 2> d = [] {
        using F = Anlagen::Feldform;
        using Satzfelder::feld;
        std::array<Anlagen::Seitenfelder, 2> l;
        const auto f = [&l](int seite, F form, int i, Satzfelder::Feld x) {
            l[static_cast<size_t>(seite - 1)].push_back({form, i, x, 0, Betriebsdaten::Spaltenname(x)});
        };
        f(1, F::Text, 0, feld(&Satz::Wirtschaftszweig));
        f(1, F::Text, 1, feld(&Satz::Anrede));
        f(1, F::Text, 2, feld(&Satz::Titel));
        f(1, F::Text, 3, feld(&Satz::Name));
        f(1, F::Text, 4, feld(&Satz::Vorname));
        f(1, F::Text, 5, feld(&Satz::PLZ));
        f(1, F::Text, 6, feld(&Satz::Stadt));
        f(1, F::Text, 7, feld(&Satz::Strasse));
        f(1, F::Text, 8, feld(&Satz::HNr));
        f(1, F::Text, 9, feld(&Satz::Zusatz));
        f(1, F::Text, 10, feld(&Satz::AP));
        f(1, F::Text, 11, feld(&Satz::Telefon));
        f(1, F::Text, 12, feld(&Satz::Handy));
        f(1, F::Text, 13, feld(&Satz::Fax));
        f(1, F::Text, 14, feld(&Satz::EMail));
        f(1, F::Text, 15, feld(&Satz::Bemerkung));
        f(2, F::Text, 0, feld(&Satz::LagerOrt));
        f(2, F::Text, 1, feld(&Satz::LagerStr));
        f(2, F::Text, 2, feld(&Satz::LagerHNr));
        f(2, F::Zahl, 3, feld(&Satz::Rechtswert));
        f(2, F::Zahl, 4, feld(&Satz::Hochwert));
        f(2, F::Text, 5, feld(&Satz::Gemarkung));
        f(2, F::Zahl, 6, feld(&Satz::Flur));
        f(2, F::Text, 7, feld(&Satz::Flurstueck));
        f(2, F::Text, 8, feld(&Satz::Wasserschutzgebiet));
        f(2, F::Text, 9, feld(&Satz::Schutzzone));
        f(2, F::Text, 10, feld(&Satz::Zustaendig));
        f(2, F::Positiv, 0, feld(&Satz::Ueberschwemmungsgebiet));
        f(2, F::Positiv, 1, feld(&Satz::Risikogebiet));
        return l;
    }();
    return d.at(static_cast<size_t>(seite - 1));
}

// Reads every field of the page back into the record: texts with apostrophes replaced, ticks
// as 1 or 0, numbers as the check on leaving reads them (checked before the save).
void lesen(const Vorgaenge& v, int seite, Satz& s)
{
    char* satz = reinterpret_cast<char*>(&s);
    for (const Anlagen::Seitenfeld& f : felder(seite)) {
        QString wert;
        switch (f.form) {
        case Anlagen::Feldform::Positiv: wert = QString::number(Anlagen::Haken(v.Check(seite, f.index))); break;
        case Anlagen::Feldform::Zahl: wert = QString::number(ganzzahl(Textfeld::Text(v.feld(seite, f.index))).value_or(0)); break;
        default: wert = Anlagen::bereinigt(v.feld(seite, f.index)); break;
        }
        f.feld.setzen(satz + f.feld.versatz, wert);
    }
}

} // namespace

void Vorgaenge::Maske_schreiben_Betreiber()
{
    const Betriebsdaten::Satz_Betriebsdaten& s = Betreiber_Satz;
    Maske_fuellen = true;
    Textfeld::Text_setzen(Text0(1), s.SB.getrimmt());
    Textfeld::Text_setzen(Text0(2), s.Amt.getrimmt());
    for (int seite : {1, 2}) Anlagen::Felder_schreiben(*this, seite, felder(seite), &s);
    Maske_fuellen = false;
}

bool Vorgaenge::Maske_lesen_Betreiber()
{
    using namespace Module1;
    if (Textfeld::Text(Text1(3)).trimmed().isEmpty()) {
        Meldung_Text = QStringLiteral("Bitte erst einen Betreiber Namen eingeben !");
        Meldung_Stil = 16;
        Meldung_anzeigen(Meldung_Text, 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        if (Text1(3)->isEnabled()) Text1(3)->setFocus();
        return false;
    }
    lesen(*this, 1, Betreiber_Satz);
    return true;
}

QStringList Vorgaenge::Betreiberspalten() const
{
    // A typed header stores the clerk with number, name and office as the catalogue decides
    // them, as the installation save does.
    QStringList l;
    if (stand_.abweichend(Text0(0)) || stand_.abweichend(Text0(1)) || stand_.abweichend(Text0(2))) l = Kopfspalten();
    for (int seite : {1, 2})
        for (const Anlagen::Seitenfeld& f : felder(seite))
            if (Anlagen::Geaendert(*this, seite, f)) l << f.spalte;
    return l;
}

QStringList Vorgaenge::Kopfspalten() { return {QStringLiteral("SBNr"), QStringLiteral("SB"), QStringLiteral("Amt")}; }

std::optional<int32_t> Vorgaenge::Zahlfeld_wert(int i) const
{
    return ganzzahl(Textfeld::Text(Text2(i)));
}

bool Vorgaenge::Zahlfeld_pruefen(int i)
{
    using namespace Module1;
    if (Zahlfeld_wert(i)) return true;
    QString name = Label2(i)->text().trimmed();
    if (name.endsWith(QLatin1Char(':'))) name.chop(1);
    Meldung_anzeigen(QStringLiteral("Kein gültiger numerischer Wert !"), 16, QStringLiteral("Eingabe ") + name, 0);
    return false;
}

bool Vorgaenge::Rechtswert_pruefen()
{
    using namespace Module1;
    if (Bezugssystem <= 0) return true;
    const int laenge = Bezugssystem == 1 ? 7 : 6;
    if (stellen(Zahlfeld_wert(3).value_or(0), laenge)) return true;
    Meldung_Text = QStringLiteral("Bitte einen %1 stelligen ").arg(laenge) + Label2(3)->text() + QStringLiteral(" eingeben !");
    Meldung_Stil = 16;
    Meldung_anzeigen(Meldung_Text, 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
    return false;
}

bool Vorgaenge::Hochwert_pruefen()
{
    using namespace Module1;
    if (stellen(Zahlfeld_wert(4).value_or(0), 7)) return true;
    Meldung_Text = QStringLiteral("Bitte einen 7 stelligen ") + Label2(4)->text() + QStringLiteral(" eingeben !");
    Meldung_Stil = 16;
    Meldung_anzeigen(Meldung_Text, 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
    return false;
}

bool Vorgaenge::Maske_lesen_Standort()
{
    using namespace Module1;
    Betriebsdaten::Satz_Betriebsdaten& s = Betreiber_Satz;
    // The number fields were checked before the window was read, by the reading that stores them.
    if (!Rechtswert_pruefen()) {
        Fehlerfeld_zeigen(2, Text2(3));
        return false;
    }
    lesen(*this, 2, s);

    if (s.LagerOrt.leer()) {
        Meldung_Text = QStringLiteral("Soll die Adresse des Betreibers als Standort-Adresse übernommen werden ? ");
        Meldung_Stil = 1;
        Meldung_Titel = QStringLiteral("Standort Adresse übernehmen");
        Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        if (Meldung_Antwort == 6) {
            s.LagerOrt = s.Stadt.text();
            s.LagerStr = s.Strasse.text();
            s.LagerHNr = s.HNr.text();
            Maske_fuellen = true;
            Textfeld::Text_setzen(Text2(0), s.LagerOrt.getrimmt());
            Textfeld::Text_setzen(Text2(1), s.LagerStr.getrimmt());
            Textfeld::Text_setzen(Text2(2), s.LagerHNr.getrimmt());
            Maske_fuellen = false;
            // The taken-over address is not stored yet: the changes stay marked until the save succeeds.
        }
    }
    return true;
}
