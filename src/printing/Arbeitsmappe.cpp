#include "printing/Arbeitsmappe.h"

#include "platform/Ersatzdatei.h"
#include "platform/Tabelle.h"

#include <QDir>
#include <QFileInfo>
#include <xlsxwriter.h>

namespace Arbeitsmappe {

bool Tabelle_speichern(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt)
{
    QDir().mkpath(QFileInfo(datei).absolutePath());
    // Written beside the old workbook and put in its place when complete; owner-only, as every
    // report (it holds personal data).
    Plattform::Ersatzdatei ersatz(datei);
    if (!ersatz.oeffnen(true)) return false;
    ersatz.schliessen_fuer_fremde();
    const QByteArray pfad = QFile::encodeName(ersatz.temp_pfad());
    lxw_workbook* mappe = workbook_new(pfad.constData());
    if (!mappe) return false;
    const QByteArray name = blatt.toUtf8();
    lxw_worksheet* tabelle = workbook_add_worksheet(mappe, name.constData());
    lxw_format* fett = workbook_add_format(mappe);
    format_set_bold(fett);
    bool ok = tabelle != nullptr;
    int ziel = 0;
    for (int s = 1; ok && s <= grid.spalten(); ++s) {
        if (grid.isColumnHidden(s)) continue;
        const bool zahlen = grid.modell()->sortiertyp(s) == Plattform::Spaltentyp::Zahl;
        const QByteArray kopf = grid.text(0, s).toUtf8();
        ok = worksheet_write_string(tabelle, 0, static_cast<lxw_col_t>(ziel), kopf.constData(), fett) == LXW_NO_ERROR;
        for (int z = 1; ok && z <= grid.zeilen(); ++z) {
            const QString t = grid.text(z, s);
            if (t.isEmpty()) continue;
            bool zahl = false;
            const double wert = zahlen ? t.toDouble(&zahl) : 0.0;
            if (zahl) {
                ok = worksheet_write_number(tabelle, static_cast<lxw_row_t>(z), static_cast<lxw_col_t>(ziel), wert, nullptr) == LXW_NO_ERROR;
            } else {
                const QByteArray b = t.toUtf8();
                ok = worksheet_write_string(tabelle, static_cast<lxw_row_t>(z), static_cast<lxw_col_t>(ziel), b.constData(), nullptr)
                     == LXW_NO_ERROR;
            }
        }
        ++ziel;
    }
    // The workbook is written on closing; a failure there is a failed export too.
    const lxw_error ende = workbook_close(mappe);
    return ok && ende == LXW_NO_ERROR && ersatz.uebernehmen();
}

} // namespace Arbeitsmappe
