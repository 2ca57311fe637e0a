/*
 * Writes a table as an xlsx workbook with libxlsxwriter. Speichern pulls the cells row by row
 * through a callback, so the caller needs no second copy of the table; Tabelle_speichern supplies
 * such a callback for a grid. The library writes to a temporary path, and the result takes the
 * target's place only after the workbook has closed without error. A failed run leaves its reason
 * in the shared text Fehler, which Fehlermeldung turns into the message, so it has to be read
 * before the next Speichern clears it.
 */
#include "printing/Arbeitsmappe.h"

#include "frame/Module1.h"
#include "platform/Ersatzdatei.h"
#include "platform/Tabelle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cerrno>
#include <cstring>
#include <map>
#include <tuple>
#include <xlsxwriter.h>

namespace Arbeitsmappe {

namespace {

// The spreadsheet's name of a cell ("B12"), zero-based row and column as the library counts.
QString zellname(int zeile, int spalte)
{
    char name[LXW_MAX_CELL_NAME_LENGTH];
    lxw_rowcol_to_cell(name, static_cast<lxw_row_t>(zeile), static_cast<lxw_col_t>(spalte));
    return QString::fromLatin1(name);
}

// Cut to the cell's limit, never inside a surrogate pair.
QString kuerzen(const QString& text)
{
    // The text must be longer than Max_Zeichen, as the caller checks, or at() would read past its
    // end. With a limit of 32,767, a high surrogate at index 32,766 would lose its partner, so
    // 32,766 units are kept.
    qsizetype n = Max_Zeichen;
    if (text.at(n - 1).isHighSurrogate()) --n;
    return text.left(n);
}

// The library's own word for a failure, or the system's where it left one.
QString grund(lxw_error fehler, int systemfehler)
{
    if (systemfehler != 0) return QString::fromLocal8Bit(std::strerror(systemfehler));
    return QString::fromUtf8(lxw_strerror(fehler));
}

// One format per combination of bold, silver, alignment and wrapping, made when first used.
class Formate {
public:
    explicit Formate(lxw_workbook* mappe) : mappe_(mappe) {}
    lxw_format* zu(const Zelle& c)
    {
        // A plain cell gets no format object; Speichern also relies on the null to leave empty
        // plain cells out.
        if (!c.fett && !c.silber && c.ausrichtung == Ausrichtung::Standard && !c.umbrechen) return nullptr;
        const auto schluessel = std::make_tuple(c.fett, c.silber, c.ausrichtung, c.umbrechen);
        const auto it = formate_.find(schluessel);
        if (it != formate_.end()) return it->second;
        // The workbook owns the format and frees it on closing, so the pointers kept here must not
        // be used after workbook_close.
        lxw_format* f = workbook_add_format(mappe_);
        if (c.fett) format_set_bold(f);
        if (c.silber) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, 0xC0C0C0);
        }
        switch (c.ausrichtung) {
        case Ausrichtung::Standard: break;
        case Ausrichtung::Links: format_set_align(f, LXW_ALIGN_LEFT); break;
        case Ausrichtung::Rechts: format_set_align(f, LXW_ALIGN_RIGHT); break;
        case Ausrichtung::Mitte: format_set_align(f, LXW_ALIGN_CENTER); break;
        }
        // Vertical alignment is held apart from horizontal in the format, so this second call
        // keeps the one chosen above.
        if (c.umbrechen) {
            format_set_text_wrap(f);
            format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        }
        formate_.emplace(schluessel, f);
        return f;
    }

private:
    lxw_workbook* mappe_;
    std::map<std::tuple<bool, bool, Ausrichtung, bool>, lxw_format*> formate_;
};

// The cells cut to Max_Zeichen, as the spreadsheet names them ("B12"), told after the write.
void gekuerzt_melden(const QString& datei, const QStringList& gekuerzt)
{
    constexpr int Genannt = 10;
    // With 13 cut cells, ten are named and "und 3 weitere" follows; with ten or fewer, mid returns
    // them all.
    QString zellen = QStringList(gekuerzt.mid(0, Genannt)).join(QStringLiteral(", "));
    if (gekuerzt.size() > Genannt) zellen += QStringLiteral(" und %1 weitere").arg(gekuerzt.size() - Genannt);
    // Shown while the caller's hourglass is up: the clerk gets the normal pointer to answer.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    Module1::Meldung_anzeigen(QStringLiteral("Die Arbeitsmappe ") + QDir::toNativeSeparators(datei)
                                  + QStringLiteral(" wurde geschrieben. Zellen mit mehr als 32.767 Zeichen wurden auf 32.767 Zeichen gekürzt: ")
                                  + zellen,
                              64, QStringLiteral("Excel Export"));
    QGuiApplication::restoreOverrideCursor();
}

} // namespace

QString Fehlermeldung() { return QStringLiteral("Excel Export fehlgeschlagen !") + QLatin1Char('\r') + Fehler; }

bool Speichern(const QString& datei, const QString& blatt, int zeilen, int spalten, const std::function<Zelle(int zeile, int spalte)>& zelle,
               const std::vector<double>& breiten, const std::vector<double>& hoehen)
{
    Fehler.clear();
    QStringList gekuerzt;
    const auto scheitern = [&datei](const QString& warum) {
        Fehler = QStringLiteral("Die Datei ") + QDir::toNativeSeparators(datei) + QStringLiteral(" kann nicht geschrieben werden: ") + warum;
        return false;
    };
    const QString ordner = QFileInfo(datei).absolutePath();
    if (!QDir().mkpath(ordner))
        return scheitern(QStringLiteral("der Ordner ") + QDir::toNativeSeparators(ordner) + QStringLiteral(" kann nicht angelegt werden"));
    // Written beside the old workbook and put in its place when complete; owner-only, as every
    // report (it holds personal data).
    Plattform::Ersatzdatei ersatz(datei);
    if (!ersatz.oeffnen(true)) return scheitern(ersatz.fehler());
    ersatz.schliessen_fuer_fremde();
    const QByteArray pfad = QFile::encodeName(ersatz.temp_pfad());
    // The library's own temporary files go beside it too, so a full disk there is noticed here.
    QByteArray temp_ordner = QFile::encodeName(ordner);
    lxw_workbook_options optionen{};
    optionen.tmpdir = temp_ordner.data();
    // Cleared so that a value left by some earlier call is not reported as the cause.
    errno = 0;
    lxw_workbook* mappe = workbook_new_opt(pfad.constData(), &optionen);
    if (!mappe) return scheitern(grund(LXW_ERROR_MEMORY_MALLOC_FAILED, errno));
    const QByteArray name = blatt.toUtf8();
    lxw_worksheet* tabelle = workbook_add_worksheet(mappe, name.constData());
    Formate formate(mappe);
    // A rejected sheet name gives a null sheet. The error is carried along instead of returned, so
    // that the loops are skipped and workbook_close still frees the workbook.
    lxw_error fehler = tabelle ? LXW_NO_ERROR : LXW_ERROR_PARAMETER_VALIDATION;
    // Widths of zero or less keep the default, as do columns beyond the end of the list.
    for (int s = 0; !fehler && s < static_cast<int>(breiten.size()) && s < spalten; ++s)
        if (breiten[static_cast<size_t>(s)] > 0)
            fehler = worksheet_set_column(tabelle, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s), breiten[static_cast<size_t>(s)], nullptr);
    for (int z = 0; !fehler && z < zeilen; ++z) {
        const auto zeile = static_cast<lxw_row_t>(z);
        if (static_cast<size_t>(z) < hoehen.size() && hoehen[static_cast<size_t>(z)] > 0)
            fehler = worksheet_set_row(tabelle, zeile, hoehen[static_cast<size_t>(z)], nullptr);
        for (int s = 0; !fehler && s < spalten; ++s) {
            Zelle c = zelle(z, s);
            lxw_format* format = formate.zu(c);
            const auto spalte = static_cast<lxw_col_t>(s);
            // An empty cell is written only for its format, such as a silver background.
            if (c.text.isEmpty()) {
                if (format) fehler = worksheet_write_blank(tabelle, zeile, spalte, format);
                continue;
            }
            bool zahl = false;
            const double wert = c.zahl ? c.text.toDouble(&zahl) : 0.0;
            if (zahl) {
                fehler = worksheet_write_number(tabelle, zeile, spalte, wert, format);
                continue;
            }
            // Counted in UTF-16 units, before the conversion to UTF-8 makes the text longer in
            // bytes.
            if (c.text.size() > Max_Zeichen) {
                c.text = kuerzen(c.text);
                gekuerzt << zellname(z, s);
            }
            const QByteArray b = c.text.toUtf8();
            fehler = worksheet_write_string(tabelle, zeile, spalte, b.constData(), format);
        }
    }
    // The workbook is written on closing; a failure there is a failed export too.
    errno = 0;
    const lxw_error ende = workbook_close(mappe);
    // Saved at once, since later calls may change errno.
    const int systemfehler = errno;
    // The earlier error wins over the one from closing. It is passed without a system error,
    // because errno was reset after it arose.
    if (fehler) return scheitern(grund(fehler, 0));
    if (ende) return scheitern(grund(ende, systemfehler));
    if (!ersatz.uebernehmen()) return scheitern(ersatz.fehler());
    if (!gekuerzt.isEmpty()) gekuerzt_melden(datei, gekuerzt);
    return true;
}

bool Tabelle_speichern(const Plattform::Tabelle& grid, const QString& datei, const QString& blatt)
{
    // Maps output columns to grid columns, leaving out hidden ones and column 0. With column 2 of
    // 4 hidden it holds 1, 3, 4, so output column 1 reads grid column 3.
    std::vector<int> quellen;
    for (int s = 1; s <= grid.spalten(); ++s)
        if (!grid.isColumnHidden(s)) quellen.push_back(s);
    // One row more than the grid's data rows, for the header in row 0. That row is bold and never
    // numeric, so a heading like "2024" stays text. The captured references hold because Speichern
    // calls the function only before it returns.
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
