#include "printing/Arbeitsmappe.h"

#include "platform/Tabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>
#include <filesystem>
#include <xlsxwriter.h>

namespace Arbeitsmappe {

bool Speichern(const QString& datei, const QString& blatt, int zeilen, int spalten, const std::function<Zelle(int zeile, int spalte)>& zelle,
               const std::vector<double>& breiten)
{
    if (!QDir().mkpath(QFileInfo(datei).absolutePath())) return false;
    // The workbook goes to a file of its own beside the target and replaces it when complete.
    const QString vorlaeufig = datei + QStringLiteral(".") + QUuid::createUuid().toString(QUuid::Id128).left(8) + QStringLiteral(".tmp");
    const QByteArray pfad = QFile::encodeName(vorlaeufig);
    lxw_workbook* mappe = workbook_new(pfad.constData());
    if (!mappe) return false;
    const QByteArray name = blatt.toUtf8();
    lxw_worksheet* tabelle = workbook_add_worksheet(mappe, name.constData());
    lxw_format* formate[2][2] = {{nullptr, workbook_add_format(mappe)}, {workbook_add_format(mappe), workbook_add_format(mappe)}};
    format_set_bold(formate[1][0]);
    format_set_bold(formate[1][1]);
    for (lxw_format* f : {formate[0][1], formate[1][1]}) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, 0xC0C0C0);
    }
    bool ok = tabelle != nullptr;
    for (int s = 0; ok && s < static_cast<int>(breiten.size()) && s < spalten; ++s)
        if (breiten[static_cast<size_t>(s)] > 0)
            ok = worksheet_set_column(tabelle, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s), breiten[static_cast<size_t>(s)], nullptr)
                 == LXW_NO_ERROR;
    for (int z = 0; ok && z < zeilen; ++z) {
        for (int s = 0; ok && s < spalten; ++s) {
            const Zelle c = zelle(z, s);
            lxw_format* format = formate[c.fett ? 1 : 0][c.silber ? 1 : 0];
            const auto zeile = static_cast<lxw_row_t>(z);
            const auto spalte = static_cast<lxw_col_t>(s);
            if (c.text.isEmpty()) {
                if (format) ok = worksheet_write_blank(tabelle, zeile, spalte, format) == LXW_NO_ERROR;
                continue;
            }
            bool zahl = false;
            const double wert = c.zahl ? c.text.toDouble(&zahl) : 0.0;
            if (zahl) {
                ok = worksheet_write_number(tabelle, zeile, spalte, wert, format) == LXW_NO_ERROR;
            } else {
                const QByteArray b = c.text.toUtf8();
                ok = worksheet_write_string(tabelle, zeile, spalte, b.constData(), format) == LXW_NO_ERROR;
            }
        }
    }
    // The workbook is written on closing; a failure there is a failed export too.
    const lxw_error ende = workbook_close(mappe);
    std::error_code fehler;
    if (ok && ende == LXW_NO_ERROR) {
        std::filesystem::rename(std::filesystem::path(pfad.toStdString()), std::filesystem::path(QFile::encodeName(datei).toStdString()), fehler);
        if (!fehler) return true;
    }
    QFile::remove(vorlaeufig);
    return false;
}

bool Tabelle_speichern(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt)
{
    std::vector<int> quellen;
    for (int s = 1; s <= grid.spalten(); ++s)
        if (!grid.isColumnHidden(s)) quellen.push_back(s);
    return Speichern(datei, blatt, grid.zeilen() + 1, static_cast<int>(quellen.size()), [&grid, &quellen](int z, int s) {
        const int quelle = quellen[static_cast<size_t>(s)];
        Zelle c;
        c.text = grid.text(z, quelle);
        c.fett = z == 0;
        c.zahl = z > 0 && grid.modell()->sortiertyp(quelle) == Plattform::Spaltentyp::Zahl;
        return c;
    });
}

} // namespace Arbeitsmappe
