// The header, operator and site pages: writing the operator row into them and reading it back.
#include "case_window/Vorgaenge.h"

#include "case_window/Textfeld.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

using Module1::Maske_fuellen;

namespace {

// Whether a whole number has the digits a coordinate system asks for; 0 (blank) is no
// coordinate and passes.
bool stellen(int32_t wert, int laenge) { return wert <= 0 || QString::number(wert).size() == laenge; }

template <int N>
void lesen(FixText<N>& ziel, const QWidget* feld)
{
    ziel = Module1::Hochkomma_ersetzen(Textfeld::Text(feld));
}

} // namespace

void Vorgaenge::Maske_schreiben_Betreiber()
{
    const Betriebsdaten::Satz_Betriebsdaten& s = Betreiber_Satz;
    Maske_fuellen = true;
    auto text = [](QWidget* f, const QString& wert) { Textfeld::Text_setzen(f, wert.trimmed()); };
    text(Text0(1), s.SB);
    text(Text0(2), s.Amt);
    const QString operator_felder[16] = {s.Wirtschaftszweig, s.Anrede, s.Titel, s.Name, s.Vorname, s.PLZ, s.Stadt, s.Strasse,
                                         s.HNr, s.Zusatz, s.AP, s.Telefon, s.Handy, s.Fax, s.EMail, s.Bemerkung};
    for (int i = 0; i < 16; ++i) text(Text1(i), operator_felder[i]);
    const QString standort_felder[11] = {s.LagerOrt,
                                         s.LagerStr,
                                         s.LagerHNr,
                                         QString::number(s.Rechtswert),
                                         QString::number(s.Hochwert),
                                         s.Gemarkung,
                                         QString::number(s.Flur),
                                         s.Flurstueck,
                                         s.Wasserschutzgebiet,
                                         s.Schutzzone,
                                         s.Zustaendig};
    for (int i = 0; i < 11; ++i) text(Text2(i), standort_felder[i]);
    Check2(0)->setChecked(s.Ueberschwemmungsgebiet > 0);
    Check2(1)->setChecked(s.Risikogebiet > 0);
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
    Betriebsdaten::Satz_Betriebsdaten& s = Betreiber_Satz;
    lesen(s.Wirtschaftszweig, Text1(0));
    lesen(s.Anrede, Text1(1));
    lesen(s.Titel, Text1(2));
    lesen(s.Name, Text1(3));
    lesen(s.Vorname, Text1(4));
    lesen(s.PLZ, Text1(5));
    lesen(s.Stadt, Text1(6));
    lesen(s.Strasse, Text1(7));
    lesen(s.HNr, Text1(8));
    lesen(s.Zusatz, Text1(9));
    lesen(s.AP, Text1(10));
    lesen(s.Telefon, Text1(11));
    lesen(s.Handy, Text1(12));
    lesen(s.Fax, Text1(13));
    lesen(s.EMail, Text1(14));
    s.Bemerkung = Hochkomma_ersetzen(Textfeld::Text(Text1(15)));
    s.Ueberschwemmungsgebiet = Check2(0)->isChecked() ? 1 : 0;
    s.Risikogebiet = Check2(1)->isChecked() ? 1 : 0;
    return true;
}

std::optional<int32_t> Vorgaenge::Zahlfeld_wert(int i) const
{
    // German form, as the clerk reads numbers: "456.789" is 456789, "1,5" no whole number.
    const QString text = Textfeld::Text(Text2(i)).trimmed();
    if (text.isEmpty()) return 0;
    const auto z = Module1::Zahl_lesen(text);
    if (z && std::isfinite(*z) && *z == std::trunc(*z) && *z <= INT32_MAX && *z >= INT32_MIN) return static_cast<int32_t>(*z);
    return std::nullopt;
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
    lesen(s.LagerOrt, Text2(0));
    lesen(s.LagerStr, Text2(1));
    lesen(s.LagerHNr, Text2(2));
    lesen(s.Zustaendig, Text2(10));
    // The number fields were checked before the window was read, by the reading that stores them.
    s.Rechtswert = Zahlfeld_wert(3).value_or(0);
    if (!Rechtswert_pruefen()) {
        Fehlerfeld_zeigen(2, Text2(3));
        return false;
    }
    s.Hochwert = Zahlfeld_wert(4).value_or(0);
    lesen(s.Gemarkung, Text2(5));
    s.Flur = Zahlfeld_wert(6).value_or(0);
    lesen(s.Flurstueck, Text2(7));
    lesen(s.Wasserschutzgebiet, Text2(8));
    lesen(s.Schutzzone, Text2(9));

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
