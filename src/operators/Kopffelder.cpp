#include "operators/Kopffelder.h"

#include "catalogues/SB.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "operators/Betriebsdaten.h"
#include "platform/Formular.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <optional>

namespace Kopffelder {

namespace {

// The labels show the numbers through the display pictures; the key is read back from them.
void az_zeigen(const Kopf& k, qlonglong az) { k.az->setText(Schluessel::AZ_anzeigen(QString::number(az))); }

} // namespace

void Stadt_auswaehlen(QWidget* fenster, const Kopf& k)
{
    // The list writes the picked town's code as a plain number; the head shows it as typing does.
    if (Staedte::Auswahl_Staedte(fenster, 3).isEmpty()) return;
    if (const QString az = k.az->text().trimmed(); !az.isEmpty()) az_zeigen(k, az.toLongLong());
}

void Ergaenzen(const Kopf& k, int i, bool& fuellen)
{
    if (fuellen || i < 0 || i > 3) return;
    if (k.feld[0]->text().trimmed().isEmpty()) {
        k.az->clear();
        k.nr->clear();
    }
    QLineEdit* e = k.feld[i];
    const QString getippt = e->text().trimmed();
    if (getippt.isEmpty()) return;
    if (k.feld[1]->text().trimmed().isEmpty() && Module1::Auto_Texteingabe == 0) return;
    const int laenge = static_cast<int>(e->text().size());
    const QString muster = getippt + QLatin1Char('%');
    fuellen = true;
    switch (i) {
    case 0: {
        Staedte::Satz_Staedte s;
        s.Stadt = muster;
        if (Staedte::Suchen_Stadt(s) && !Datenbank::Daten_Ende) {
            e->setText(s.Stadt.getrimmt());
            az_zeigen(k, s.AZ.getrimmt().toLongLong());
        } else {
            k.az->clear();
        }
        break;
    }
    case 1: {
        SB::Satz_SB s;
        s.Name = muster;
        if (SB::Suchen_Name(s) && !Datenbank::Daten_Ende) e->setText(s.Name.getrimmt());
        break;
    }
    case 2: {
        Strassen::Satz_Strassen s;
        s.Ort = muster;
        if (Strassen::Suchen_Ort(s) && !Datenbank::Daten_Ende) e->setText(s.Ort.getrimmt());
        break;
    }
    default: {
        // Streets of the site typed in the head only.
        Strassen::Satz_Strassen s;
        s.StrName = muster;
        s.Ort = k.feld[2]->text().trimmed();
        if (Strassen::Suchen_StrName(s) && !Datenbank::Daten_Ende) e->setText(s.StrName.getrimmt());
        break;
    }
    }
    Module1::DB_Fehler_verwerfen();
    e->setFocus();
    fuellen = false;
    Module1::Text_markieren(e, laenge);
}

bool Stadt_lesen(const Kopf& k, bool& fuellen, const QString& titel)
{
    // An empty town narrows by nothing but a loaded case (emptying it by typing let that go).
    const QString name = k.feld[0]->text().trimmed();
    if (name.isEmpty()) return true;
    std::optional<Staedte::Satz_Staedte> stadt;
    // A failed look-up shows the driver's error; the run starts on no guessed town.
    const bool gelesen = Staedte::Stadt_lesen(name, k.az->text(), stadt);
    if (!gelesen) Module1::DB_Fehler_melden(1);
    else if (!stadt) Module1::Meldung_anzeigen(Staedte::Unbekannt_Text(name), 16, QStringLiteral("Eingabe ") + titel);
    if (!stadt) {
        // Given back selected, so that what the clerk types next replaces the unknown town.
        Formular::Fokus_geben(k.feld[0]);
        return false;
    }
    // A loaded case of this town stays; a case of another town is let go.
    const qlonglong az = stadt->AZ.getrimmt().toLongLong();
    if (k.az->text().trimmed() != Schluessel::AZ_anzeigen(QString::number(az)).trimmed()) {
        k.nr->clear();
        az_zeigen(k, az);
    }
    fuellen = true;
    k.feld[0]->setText(stadt->Stadt.getrimmt());
    fuellen = false;
    return true;
}

bool Laden(const Kopf& k, bool& fuellen)
{
    Betriebsdaten::Satz_Betriebsdaten b;
    Betriebsdaten::Satz_leeren(b);
    b.NR = Schluessel::Nr_lesen(k.nr->text());
    b.AZ = Schluessel::AZ_formatieren(k.az->text().trimmed());
    if (!Betriebsdaten::Satz_suchen(b) || Datenbank::Daten_Ende) {
        Module1::DB_Fehler_verwerfen();
        Module1::Meldung_anzeigen(QStringLiteral("Betriebsdaten konnten nicht gelesen werden !"), 16, QStringLiteral("Betriebsdaten lesen"));
        return false;
    }
    fuellen = true;
    k.feld[1]->setText(b.SB.getrimmt());
    k.feld[2]->setText(b.LagerOrt.getrimmt());
    k.feld[3]->setText(b.LagerStr.getrimmt());
    Staedte::Satz_Staedte s;
    Staedte::Satz_leeren(s);
    s.AZ = b.AZ;
    if (Staedte::Satz_suchen(s) && !Datenbank::Daten_Ende) k.feld[0]->setText(s.Stadt.getrimmt());
    else k.feld[0]->clear();
    Module1::DB_Fehler_verwerfen();
    fuellen = false;
    return true;
}

void Vorgang_suchen(QWidget* fenster, const Kopf& k, bool& fuellen, const std::function<void()>& leeren)
{
    Module1::Suche_Seite = 0;
    const auto v = Schluessel::Aktenzeichen_lesen(Betriebsdaten::Auswahl_Vorgaenge(fenster));
    if (!v) return;
    leeren();
    az_zeigen(k, v->AZ.toLongLong());
    k.nr->setText(Schluessel::Nr_anzeigen(v->NR));
    if (!Laden(k, fuellen)) leeren();
}

} // namespace Kopffelder
