// The "Prüftermine" button of the installation pages: the case and the page's installation are
// handed over, then the inspection window is shown.
#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "frame/Fensterregister.h"
#include "frame/Module1.h"
#include "platform/Registerkarte.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>

void Vorgaenge::Pruefung_Click()
{
    const auto zahl = [](const QString& t) { return static_cast<int32_t>(std::clamp(Module1::Zahl_Anfang(t.trimmed()), -2147483648.0, 2147483647.0)); };
    Vorgang_AZ = QString::number(static_cast<qlonglong>(Module1::Zahl_Anfang(Schluessel_AZ())));
    Vorgang_Nr = Schluessel_Nr();
    Vorgang_Amt = Textfeld::Text(Text0(2));
    Vorgang_SB = Textfeld::Text(Text0(1));
    const QString titel = QStringLiteral("Prüftermine");
    const QString hinweis = QStringLiteral("Bitte erst einen Vorgang auswählen oder neu anlegen !");
    const int seite = sstab_->Tab() + 1;
    if (LabelAZ()->text().trimmed().isEmpty() || seite < 3 || seite > 8) {
        Module1::Meldung_anzeigen(hinweis, 64, titel);
        return;
    }
    QComboBox* liste = Combo(seite, 0);
    if (!liste || liste->count() == 0) {
        Module1::Meldung_anzeigen(hinweis, 64, titel);
        return;
    }
    static constexpr char Arten[] = "LAHRSJ";
    // The interval field: index 3 on the tank, filling-station and pipeline pages, else 4.
    const int frist_feld = (seite == 3 || seite == 4 || seite == 6) ? 3 : 4;
    Anlage_Nr = zahl(liste->currentText());
    // Read as the page's save reads the interval.
    Anlage_Prueffrist = Anlagen::Zahl16(Textfeld::Text(feld(seite, frist_feld)), 0);
    Anlage_Art = QString(QLatin1Char(Arten[seite - 3]));
    Fensterregister::Fenster_oder_Hinweis(QStringLiteral("frmPruefung"), titel);
}
