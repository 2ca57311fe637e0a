// Searching a case, loading it, the case overview and the display formats of the case key.
#include "case_window/Vorgaenge.h"

#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "platform/Registerkarte.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using Module1::Maske_fuellen;

namespace {

const QString Trennlinie = QString(49, QLatin1Char('-'));

QString verbunden(const QString& a, const QString& b) { return a.trimmed() + QLatin1Char(' ') + b.trimmed(); }

} // namespace

Schluessel::Vorgang Vorgaenge::Vorgangsschluessel() const
{
    if (!geladen_.AZ.isEmpty()) return geladen_;
    return {Schluessel_AZ(), Schluessel_Nr()};
}

void Vorgaenge::Vorgang_suchen()
{
    // A town typed in the empty window narrows the list as the same town picked does; one the
    // catalogue does not hold lists nothing, rather than every town's cases.
    if (!Suchstadt_lesen()) return;
    // Pending changes are settled first; a failed save keeps the case and its changes.
    if (!Speicherfrage()) return;
    Module1::Suche_Seite = static_cast<int16_t>(sstab_->Tab());
    Auswahl_Ergebnis = Betriebsdaten::Auswahl_Vorgaenge(this);
    const auto gewaehlt = Schluessel::Aktenzeichen_lesen(Auswahl_Ergebnis);
    if (Auswahl_Ergebnis.trimmed().isEmpty() || !gewaehlt) return;
    Beantwortet_laden(*gewaehlt);
}

bool Vorgaenge::Suchstadt_lesen()
{
    // A loaded case lists its own town's cases; an empty town lists all.
    const std::optional<bool> gut = Kopfstadt_pruefen(windowTitle());
    if (gut == true) return true;
    if (!gut) {
        Module1::DB_Fehler_melden(1);
        Fehlerfeld_zeigen(0, Text0(0));
    }
    // Again once the message's window has handed the keyboard back.
    Fokus_spaeter(Text0(0));
    return false;
}

void Vorgaenge::Beantwortet_laden(const Schluessel::Vorgang& v)
{
    // What the clerk declined to store before the list goes with the load.
    Maske_bearbeiten(0);
    ++frage_laeuft_;
    Laden_Vorgaenge(v);
    --frage_laeuft_;
}

void Vorgaenge::Neu_laden() { Laden_Vorgaenge(Vorgangsschluessel()); }

bool Vorgaenge::Laden_Vorgaenge(const Schluessel::Vorgang& v)
{
    using namespace Module1;
    // Settles what the pages hold under the case they were loaded with; a failed save, or Esc,
    // keeps them and the header as they are, and the case is not loaded. The default clerk
    // the emptying writes is no typing.
    Maske_fuellen = true;
    if (!Maske_loeschen(1)) {
        Maske_fuellen = false;
        return false;
    }
    geladen_ = {};
    geladen_Stadt_.clear();
    Maske_fuellen = true;
    // The header shows the key being loaded only now, once nothing is left to settle. The
    // labels take plain numbers; the window shows them through its pictures.
    LabelAZ()->setText(Schluessel::AZ_als_Zahl(v.AZ));
    LabelNr()->setText(QString::number(v.NR));

    Betriebsdaten::Satz_leeren(Betreiber_Satz);
    Betreiber_Satz.NR = v.NR;
    Betreiber_Satz.AZ = Schluessel::AZ_formatieren(v.AZ);
    const bool gelesen = Betriebsdaten::Satz_suchen(Betreiber_Satz);
    if (!gelesen) DB_Fehler_melden(1);
    if (!gelesen || Datenbank::Daten_Ende) {
        Meldung_anzeigen(QStringLiteral("Betriebsdaten konnten nicht gelesen werden !"), 16, QStringLiteral("Betriebsdaten lesen"), 0);
        Maske_loeschen(2);
        return true;
    }
    const Schluessel::Vorgang schluessel{Betreiber_Satz.AZ.getrimmt(), Betreiber_Satz.NR};

    Staedte::Satz_leeren(Stadt_Satz);
    Stadt_Satz.AZ = Schluessel::AZ_formatieren(v.AZ);
    const bool stadt = Staedte::Satz_suchen(Stadt_Satz);
    if (!stadt) DB_Fehler_melden(1);
    if (!stadt || Datenbank::Daten_Ende) {
        Meldung_anzeigen(QStringLiteral("Stadt konnte Aktenzeichen nicht zugeordnet werden !"), 16,
                         QStringLiteral("Betriebsdaten lesen"), 0);
    } else {
        Textfeld::Text_setzen(Text0(0), Stadt_Satz.Stadt.text());
    }

    Maske_schreiben_Betreiber();
    // The installations are read under the key the case was found with.
    geladen_ = schluessel;
    Anlagen_Listen_fuellen();

    Laden_Ueberblick();
    geladen_Stadt_ = Textfeld::Text(Text0(0));
    Daten_geaendert = false;
    Maske_fuellen = false;
    return true;
}

void Vorgaenge::Laden_Ueberblick()
{
    const Betriebsdaten::Satz_Betriebsdaten& s = Betreiber_Satz;
    QStringList z;
    z << verbunden(s.Anrede, s.Titel);
    // The label shows the name as stored: it knows no access-key marker to escape.
    z << verbunden(s.Vorname, s.Name);
    z << verbunden(s.PLZ, s.Stadt);
    z << verbunden(s.Strasse, s.HNr);
    z << QString() << QStringLiteral("Standort:") << Trennlinie;
    z << s.LagerOrt.getrimmt();
    z << verbunden(s.LagerStr, s.LagerHNr);
    z << QString();
    z << (Module1::Suche_ohne_Stillgelegte == 1 ? QStringLiteral("Anlagen: aktiv/stillgelegt ")
                                                : QStringLiteral("Anlagen: insgesamt/stillgelegt "));
    static const char* const arten[6] = {"Lagerbehälter: ", "Abfüllplätze:  ", "HBV-Anlagen:  ",
                                         "Rohrleitungen: ", "Abscheider:   ", "JGS-Anlagen:  "};
    for (int k = 0; k < 6; ++k) {
        const int anzahl = Combo(k + 3, 0)->count();
        const QString wert = anzahl == 0 ? QStringLiteral("-")
                                         : QString::number(anzahl) + QLatin1Char('/') + QString::number(Anlagen_stillgelegt_Anzahl[k]);
        z << Trennlinie << QString() << QString::fromUtf8(arten[k]) + wert;
    }
    z << Trennlinie;
    // Each line ends with a line break; the label breaks lines at "\n".
    LabelBetreiber()->setText(z.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Module1::Meldung_Text = Trennlinie + QLatin1Char('\r');
}

void Vorgaenge::Laden_WVL()
{
    if (Anlagen::Seite* s = Anlagenseite(sstab_->Tab() + 1)) s->wvl_lesen();
}

void Vorgaenge::LabelAZ_Change()
{
    if (label_formatieren_) return;
    az_wert_ = LabelAZ()->text();
    LabelAZ()->setProperty("wert", az_wert_);
    if (Module1::Format_AZ.leer()) return;
    const QString formatiert = Schluessel::Bild_anwenden(LabelAZ()->text(), Module1::Format_AZ.text()).trimmed();
    if (formatiert == LabelAZ()->text()) return;
    label_formatieren_ = true;
    LabelAZ()->setText(formatiert);
    label_formatieren_ = false;
}

void Vorgaenge::LabelNr_Change()
{
    if (label_formatieren_) return;
    nr_wert_ = LabelNr()->text();
    if (Module1::Format_Nr.leer()) return;
    const QString formatiert = Schluessel::Bild_anwenden(LabelNr()->text(), Module1::Format_Nr.text()).trimmed();
    if (formatiert == LabelNr()->text()) return;
    label_formatieren_ = true;
    LabelNr()->setText(formatiert);
    label_formatieren_ = false;
}
