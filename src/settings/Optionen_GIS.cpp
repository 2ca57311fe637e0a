// The options window's map systems and its server options behind the administrator password.
#include "settings/Optionen.h"

#include "database/Datenbank.h"
#include "catalogues/ZELGIS.h"
#include "database/ZELPWRT.h"
#include "settings/frmLogin.h"
#include "frame/Module1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVariant>
#include <cmath>
#include <limits>

namespace {

int32_t ganzzahl(const QString& text)
{
    const double d = std::round(Module1::Zahl_Anfang(text));
    if (d < std::numeric_limits<int32_t>::min() || d > std::numeric_limits<int32_t>::max()) return 0;
    return static_cast<int32_t>(d);
}

} // namespace

int16_t Optionen::GIS_Position() const
{
    // A text typed into the list that is none of its entries chooses no entry.
    const int i = ComboGIS()->currentIndex();
    if (i >= 0 && ComboGIS()->itemText(i) == ComboGIS()->currentText()) return static_cast<int16_t>(i);
    return static_cast<int16_t>(ComboGIS()->findText(ComboGIS()->currentText(), Qt::MatchExactly));
}

void Optionen::GIS_laden()
{
    ZELGIS::Satz_ZELGIS satz;
    combo_fuellen_ = true;
    ZELGIS::ComboGIS_laden(ComboGIS(), satz);
    combo_fuellen_ = false;
    // The chosen entry shows its row, as if the user had chosen it.
    if (ComboGIS()->currentIndex() >= 0 && ComboGIS()->currentIndex() == Module1::GIS_System) ComboGIS_Click();
}

void Optionen::ComboGIS_Click()
{
    using namespace Module1;
    const int position = ComboGIS()->currentIndex();
    if (position < 0) return;
    GIS_System = static_cast<int16_t>(position);
    ZELGIS::Satz_ZELGIS satz;
    ZELGIS::System_laden(ComboGIS(), satz);
    Text1(6)->setText(Leerzeichen_trimmen(satz.Benutzer.text()));
    Text1(7)->setText(Leerzeichen_trimmen(satz.PWD.text()));
    Text1(9)->setText(Leerzeichen_trimmen(satz.URL.text()));
    Text1(9)->setCursorPosition(0);   // the start of an address says more than its end
    Text1(8)->setText(QString::number(satz.Zoom));
    Text1(10)->setText(QString::number(satz.BBoxB));
    Text1(11)->setText(QString::number(satz.BBoxH));
    if (position == 1) Option1(0)->setChecked(true);
    else Option1(1)->setChecked(true);
}

bool Optionen::GIS_Aenderung(ZELGIS::Satz_ZELGIS& satz)
{
    using namespace Module1;
    // The row listed at the chosen entry, the one its fields were read from.
    const QVariant nr = ComboGIS()->itemData(GIS_System);
    satz.Nr = nr.isValid() ? nr.toInt() : GIS_System - 1;
    satz.Benutzer = Leerzeichen_trimmen(Text1(6)->text());
    satz.PWD = Leerzeichen_trimmen(Text1(7)->text());
    satz.Zoom = ganzzahl(Text1(8)->text());
    satz.BBoxB = ganzzahl(Text1(10)->text());
    satz.BBoxH = ganzzahl(Text1(11)->text());
    satz.URL = Leerzeichen_trimmen(Text1(9)->text());
    ZELGIS::Satz_ZELGIS alt;
    alt.Nr = satz.Nr;
    Datenbank::Daten_Ende = 0;
    ZELGIS::Satz_suchen(alt);
    // A row that is not there is not written; one that could not be read is tried.
    if (Datenbank::Daten_Ende) return false;
    const bool gleich = alt.URL == satz.URL && alt.Benutzer == satz.Benutzer && alt.PWD == satz.PWD && alt.Zoom == satz.Zoom
                        && alt.BBoxB == satz.BBoxB && alt.BBoxH == satz.BBoxH;
    if (gleich) return false;
    // The map systems are shared by every user: a read-only clerk changes none of them, and is
    // told so; the clerk's own settings are still stored.
    if (Nur_Lesen == 1) {
        Datenbank::Nur_Lesezugriff();
        return false;
    }
    return true;
}

void Optionen::Command4_Click()
{
    if (Datenbank::Nur_Lesezugriff()) return;
    ZELGIS::Tabelle_konvertieren();
    GIS_laden();
}

void Optionen::Frame_Click(int16_t index)
{
    if (index != 6) return;
    // A first click asks for the password, a click while unlocked sets a new one; cancelling
    // locks the options again.
    frmLogin::Kennwort_abfragen(this);
    Check(2)->setEnabled(ZELPWRT::Kennwort_frei);
    Check(3)->setEnabled(ZELPWRT::Kennwort_frei);
}

void Optionen::Kennwort_sperren() { ZELPWRT::Kennwort_frei = false; }

bool Optionen::Server_Optionen()
{
    using namespace Module1;
    auto& satz = satz_ServerOptionen_;
    // A look-up that failed is no missing row: nothing is inserted beside the row that is there.
    const auto speichern = [&satz](bool da) {
        if (!da && Datenbank::Daten_Ende == 0) return false;
        return da ? ServerOptionen::Satz_aendern(satz) : ServerOptionen::Satz_einfuegen(satz);
    };
    if (Check(2)->isEnabled()) {
        satz.Nr = 0;
        satz.Bezeichnung = QStringLiteral("lfdNr. je Stadt erhöhen");
        satz.Wert = QString::number(Check(2)->isChecked() ? 1 : 0);
        if (!speichern(ServerOptionen::Satz_vorhanden(satz))) return false;
    }
    if (Check(3)->isEnabled()) {
        satz.Nr = 1;
        satz.Wert = QString::number(Check(3)->isChecked() ? 1 : 0);
        satz.Bezeichnung = ServerOptionen::Benutzer_lesen();
        if (!speichern(ServerOptionen::Satz_vorhanden_Bezeichnung(satz))) return false;
    }
    return true;
}

bool Optionen::Gemeinsame_speichern()
{
    ZELGIS::Satz_ZELGIS gis;
    const bool gis_schreiben = Module1::GIS_System > 0 && GIS_Aenderung(gis);
    if (!gis_schreiben && !Check(2)->isEnabled() && !Check(3)->isEnabled()) return true;
    // The map-system row and the server options are stored together or not at all; a job that
    // holds the database, or another program's lock, refuses them.
    const bool gespeichert = Datenbank::Aktion(
        [&] {
            const bool ok = (!gis_schreiben || ZELGIS::Satz_aendern(gis)) && Server_Optionen();
            if (!ok) Datenbank::DB_Fehler_zaehlen(0);
            return ok;
        },
        0);
    if (gespeichert) return true;
    Module1::Meldung_anzeigen(QStringLiteral("Die Einstellungen wurden nicht gespeichert !\n\n") + Module1::DB_Fehlertext
                                  + QStringLiteral("\n\nDie Maske bleibt offen; bitte später erneut speichern."),
                              16, QStringLiteral("Optionen"));
    return false;
}
