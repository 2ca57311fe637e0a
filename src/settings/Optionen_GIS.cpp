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

void Optionen::GIS_speichern()
{
    using namespace Module1;
    ZELGIS::Satz_ZELGIS satz;
    // The row listed at the chosen entry, the one its fields were read from.
    const QVariant nr = ComboGIS()->itemData(GIS_System);
    satz.Nr = nr.isValid() ? nr.toInt() : GIS_System - 1;
    satz.Benutzer = Leerzeichen_trimmen(Text1(6)->text());
    satz.PWD = Leerzeichen_trimmen(Text1(7)->text());
    satz.Zoom = ganzzahl(Text1(8)->text());
    satz.BBoxB = ganzzahl(Text1(10)->text());
    satz.BBoxH = ganzzahl(Text1(11)->text());
    satz.URL = Leerzeichen_trimmen(Text1(9)->text());
    if (Nur_Lesen == 1) {
        // The map systems are shared by every user: a read-only clerk changes none, and is told
        // so only when the boxes differ from the stored row.
        ZELGIS::Satz_ZELGIS alt;
        alt.Nr = satz.Nr;
        ZELGIS::Satz_suchen(alt);
        const bool gleich = alt.URL == satz.URL && alt.Benutzer == satz.Benutzer && alt.PWD == satz.PWD && alt.Zoom == satz.Zoom
                            && alt.BBoxB == satz.BBoxB && alt.BBoxH == satz.BBoxH;
        if (!gleich) Datenbank::Nur_Lesezugriff();
        return;
    }
    // A failure here is not reported; the store steps go on.
    if (!ZELGIS::Satz_aendern(satz)) DB_Fehler_verwerfen();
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

void Optionen::Server_Optionen()
{
    using namespace Module1;
    auto& satz = satz_ServerOptionen_;
    if (Check(2)->isEnabled()) {
        lfdNr_je_Stadt = Check(2)->isChecked() ? 1 : 0;
        satz.Nr = 0;
        satz.Bezeichnung = QStringLiteral("lfdNr. je Stadt erhöhen");
        satz.Wert = QString::number(lfdNr_je_Stadt);
        const bool ok = ServerOptionen::Satz_vorhanden(satz) ? ServerOptionen::Satz_aendern(satz)
                                                             : ServerOptionen::Satz_einfuegen(satz);
        if (!ok) DB_Fehler_verwerfen();
    }
    if (Check(3)->isEnabled()) {
        Nur_Lesen = Check(3)->isChecked() ? 1 : 0;
        satz.Nr = 1;
        satz.Wert = QString::number(Nur_Lesen);
        satz.Bezeichnung = ServerOptionen::Benutzer_lesen();
        const bool ok = ServerOptionen::Satz_vorhanden_Bezeichnung(satz) ? ServerOptionen::Satz_aendern(satz)
                                                                         : ServerOptionen::Satz_einfuegen(satz);
        if (!ok) DB_Fehler_verwerfen();
    }
}
