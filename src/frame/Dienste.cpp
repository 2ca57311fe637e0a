// Help, program start, mail link, spreadsheet and file services.
#include "frame/Module1.h"
#include "platform/Hilfefenster.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>
#include <QWidget>

namespace Module1 {

namespace {
// Qt stacks override cursors, so each set needs its own restore; the scope pairs them.
struct Sanduhr {
    Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Sanduhr() { QApplication::restoreOverrideCursor(); }
};
} // namespace

void Hilfe_anzeigen(QWidget* fenster)
{
    // A missing topic shows nothing.
    Hilfefenster::zeigen(fenster, Hilfe_Kontext);
}

bool Programm_starten(const QString& programm, const QString& datei)
{
    const qint64 pid = Plattform::Programm_starten(programm, {datei});
    if (pid == 0) return false;
    // A failed start (pid 0) returns before this and leaves the earlier Programm_Task in place.
    Programm_Task = static_cast<int32_t>(pid);
    return true;
}

void Parameter_anhaengen(QString& parameter, const QString& eintrag)
{
    // The first entry opens the query and later ones join it: "?subject=A", then
    // "?subject=A&body=B".
    parameter = parameter.isEmpty() ? QLatin1Char('?') + eintrag : parameter + QLatin1Char('&') + eintrag;
}

void EMail_senden(QWidget*, const QString& adresse, const QString& betreff, const QString& text)
{
    // EMail_Parameter outlives the call: uncleared, the previous mail's entries would stand before
    // this one's.
    EMail_Parameter.clear();
    if (!betreff.isEmpty()) Parameter_anhaengen(EMail_Parameter, QStringLiteral("subject=") + betreff);
    if (!text.isEmpty()) Parameter_anhaengen(EMail_Parameter, QStringLiteral("body=") + text);
    Sanduhr s;
    Plattform::Url_oeffnen(QStringLiteral("mailto:") + adresse + EMail_Parameter);
}

bool Excel_oeffnen(QString& name)
{
    // Changes the caller's string: "WVL" comes back as "WVL.xlsx", so the name is passed without
    // its ending.
    name += QStringLiteral(".xlsx");
    return Plattform::Url_oeffnen(QUrl::fromLocalFile(name).toString());
}

bool Datei_vorhanden(const QString& pfad)
{
    if (QFileInfo(pfad).isFile()) return true;
    Protokoll_schreiben(2, pfad + QStringLiteral(" nicht vorhanden ! "));
    return false;
}

bool Alle_Fenster_entladen(QWidget* ausser)
{
    bool alle = true;
    const auto fenster = QApplication::topLevelWidgets();
    // A refusal does not end the loop: later windows are still asked to close, so false can come
    // with some already gone.
    for (QWidget* w : fenster)
        if (w != ausser && w->isVisible() && !w->close()) alle = false;
    return alle;
}

} // namespace Module1
