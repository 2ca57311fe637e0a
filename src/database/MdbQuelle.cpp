// Row source over an Access file through libmdb. A table is read straight from the file;
// a SELECT runs on an in-memory SQLite copy of the tables it names.
#include "database/SqliteQuelle.h"

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtEndian>
#include <cmath>
#include <glib.h>   // before mdbtools.h, which would include it inside extern "C"
#include <mdbtools.h>
#include <sqlite3.h>

namespace Datenbank {

namespace {

// Access keeps a date as days since 30.12.1899; before that day the whole part counts back
// while the fraction still runs forward from midnight. libmdb cannot read those dates.
QDateTime ole_datum(double wert)
{
    // The day and the time of day are split before the sign matters: -1.25 gives day -1 and the
    // fraction 0.25, so 29.12.1899 06:00. Adding -1.25 days as one span would give 18:00 of the
    // 28th.
    const double tage = std::trunc(wert);
    qint64 sekunden = std::llround(std::fabs(wert - tage) * 86400.0);
    QDate d = QDate(1899, 12, 30).addDays(static_cast<qint64>(tage));
    // Rounding to whole seconds can reach a full day, which QTime would wrap to midnight of the
    // same day. With 0.999999 the product 86399.91 rounds to 86400 and becomes 00:00 of the next
    // day.
    if (sekunden >= 86400) {
        sekunden -= 86400;
        d = d.addDays(1);
    }
    return QDateTime(d, QTime(0, 0).addSecs(static_cast<int>(sekunden)), Qt::UTC);
}

QString mdb_text(MdbHandle* mdb, MdbColumn* col)
{
    // libmdb converts into a buffer of bind_size bytes; a memo may need more than the default.
    const size_t alt = mdb->bind_size;
    // A memo begins with its length in the low 30 bits of its first four bytes. The buffer gets
    // three bytes for each stored one, since the text comes out as UTF-8, and it never shrinks
    // below the size set before: a length of 1000 asks for 3016 bytes.
    if (col->col_type == MDB_MEMO && col->cur_value_len >= 8) {
        const size_t laenge = static_cast<size_t>(mdb_get_int32(mdb->pg_buf, col->cur_value_start) & 0x3fffffff);
        mdb_set_bind_size(mdb, std::max(alt, laenge * 3 + 16));
    }
    char* s = mdb_col_to_string(mdb, mdb->pg_buf, col->cur_value_start, col->col_type, col->cur_value_len);
    // The size belongs to the handle, not to the column, so it is put back before the next value
    // is read.
    mdb_set_bind_size(mdb, alt);
    const QString t = QString::fromUtf8(s);
    g_free(s);
    return t;
}

// The value of a column of the row just fetched.
QVariant mdb_wert(MdbHandle* mdb, MdbColumn* col)
{
    // A yes/no value lives in the row's null mask: a set "null" bit means no.
    if (col->col_type == MDB_BOOL) return col->cur_value_len ? 0 : -1;
    // No bytes means NULL. The test must stand after the yes/no case, where a length of 0 is a
    // value.
    if (col->cur_value_len == 0) return QVariant();
    void* buf = mdb->pg_buf;
    const int start = col->cur_value_start;
    switch (col->col_type) {
    case MDB_BYTE:
        return static_cast<int>(mdb_get_byte(buf, start));
    case MDB_INT:
        // The cast to 16 bits keeps the sign: the stored bytes FF FF read as -1, not 65535.
        return static_cast<int>(static_cast<int16_t>(mdb_get_int16(buf, start)));
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return static_cast<int>(static_cast<int32_t>(mdb_get_int32(buf, start)));
    case MDB_FLOAT:
        return static_cast<double>(mdb_get_single(buf, start));
    case MDB_DOUBLE:
        return mdb_get_double(buf, start);
    case MDB_MONEY:
        // A currency value is a signed 64-bit count of ten-thousandths, so a stored 12500 reads as
        // 1.25.
        return static_cast<double>(qFromLittleEndian<qint64>(static_cast<const uchar*>(buf) + start)) / 10000.0;
    case MDB_DATETIME: {
        const double d = mdb_get_double(buf, start);
        // A value that is no number, or lies more than three million days from the base day, reads
        // as NULL. This also keeps the conversion to a whole number of days in ole_datum within
        // range.
        if (!std::isfinite(d) || std::fabs(d) > 3.0e6) return QVariant();
        return ole_datum(d);
    }
    case MDB_NUMERIC: {
        char* s = mdb_numeric_to_string(mdb, start, col->col_scale, col->col_prec);
        const double z = QByteArray(s).toDouble();
        g_free(s);
        return z;
    }
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return mdb_text(mdb, col);
    case MDB_BINARY:
        return QByteArray(static_cast<const char*>(buf) + start, col->cur_value_len);
    default:
        return QVariant();   // OLE objects are not read
    }
}

// The column type for the copy in SQLite, chosen to fit the kind of value mdb_wert gives for the
// same Access type. Types that mdb_wert does not read become BLOB columns holding only NULL.
const char* sqlite_typ(int mdb_typ)
{
    switch (mdb_typ) {
    case MDB_BOOL:
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return "INTEGER";
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
        return "REAL";
    case MDB_DATETIME:
        return "DATETIME";
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return "TEXT";
    default:
        return "BLOB";
    }
}

// Answers from one of two places, told apart by stufe_aktiv_: tabelle() reads rows straight from
// the file through tab_, abfrage() hands the statement to the SQLite copy in stufe_. The reading
// methods ask the flag first.
class MdbQuelle : public Zeilenquelle {
public:
    ~MdbQuelle() override { schliessen(); }

    bool oeffnen(const QString& datei) override
    {
        // A second file must not meet the copies of the first one, so everything held is dropped
        // before opening.
        schliessen();
        fehler_loeschen();
        datei_ = datei;
        mdb_ = mdb_open(QFile::encodeName(datei).constData(), MDB_NOFLAGS);
        if (!mdb_) {
            fehler_setzen(QStringLiteral("Die Datei ") + datei + QStringLiteral(" kann nicht geöffnet werden"), QStringLiteral("libmdb"));
            return false;
        }
        if (!mdb_read_catalog(mdb_, MDB_TABLE)) {
            fehler_setzen(QStringLiteral("Der Katalog der Datei ") + datei + QStringLiteral(" ist nicht lesbar"), QStringLiteral("libmdb"));
            schliessen();
            return false;
        }
        return true;
    }

    QStringList tabellen() override
    {
        QStringList liste;
        if (!mdb_ || !mdb_->catalog) return liste;
        for (guint i = 0; i < mdb_->catalog->len; ++i) {
            auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (e->object_type == MDB_TABLE && mdb_is_user_table(e)) liste << QString::fromUtf8(e->object_name);
        }
        return liste;
    }

    bool tabelle(const QString& name) override
    {
        fehler_loeschen();
        // Only the flag changes here. The copies in stufe_ stay and serve the next abfrage without
        // being read from the file again.
        stufe_aktiv_ = false;
        return tabelle_lesen(name);
    }

    bool abfrage(const QString& sql) override
    {
        fehler_loeschen();
        // Copying reads through the same tab_ as a directly read table, so that table is given up
        // first.
        tabelle_schliessen();
        stufe_aktiv_ = true;
        if (!stufe_) {
            stufe_ = std::make_unique<SqliteQuelle>();
            if (!stufe_->oeffnen_im_Speicher()) return weitergeben();
        }
        for (const QString& t : tabellen()) {
            if (gestuft_.contains(t)) continue;
            // The name must stand in the statement as a whole word, in any case: Fall is found in
            // "FROM fall" but not in "Fallakte". The Unicode option makes umlauts count as
            // letters, so "Fallübersicht" does not match either. A match inside a literal or a
            // column name merely copies a table the statement does not need.
            const QRegularExpression wort(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(t) + QStringLiteral("(?![\\w])"),
                                          QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
            // stufen has already set the error when it fails.
            if (sql.contains(wort) && !stufen(t)) return false;
        }
        return stufe_->abfrage(sql) || weitergeben();
    }

    bool naechste() override
    {
        // The copy returns false both at the end and on a failure. Only a valid error is taken
        // over, so the caller can tell the two apart by fehler().
        if (stufe_aktiv_) return stufe_ && (stufe_->naechste() || (stufe_->fehler().isValid() && weitergeben()));
        if (!tab_ || !mdb_fetch_row(tab_)) return false;
        ++gelesen_;
        zeile_lesen();
        return true;
    }

    int64_t anzahl() override
    {
        if (stufe_aktiv_) return stufe_ ? stufe_->anzahl() : -1;
        if (!tab_) return -1;
        // Count in a pass of its own, then return to the row the reader stands on.
        mdb_rewind_table(tab_);
        int64_t n = 0;
        while (mdb_fetch_row(tab_)) ++n;
        mdb_rewind_table(tab_);
        // Fetches as many rows as were handed out and leaves zeile_ alone, so wert() still gives
        // the current row. On row 3 of 10 the count is 10, three rows are skipped again and the
        // next naechste() gives row 4.
        for (int64_t i = 0; i < gelesen_ && mdb_fetch_row(tab_); ++i) {}
        return n;
    }

    int spalten() const override { return stufe_aktiv_ ? (stufe_ ? stufe_->spalten() : 0) : static_cast<int>(namen_.size()); }

    QString spaltenname(int spalte) const override
    {
        if (stufe_aktiv_) return stufe_ ? stufe_->spaltenname(spalte) : QString();
        return spalte >= 0 && spalte < namen_.size() ? namen_.at(spalte) : QString();
    }

    QVariant wert(int spalte) const override
    {
        if (stufe_aktiv_) return stufe_ ? stufe_->wert(spalte) : QVariant();
        // Before the first naechste() the row is empty, so every column reads as a null QVariant.
        return spalte >= 0 && static_cast<size_t>(spalte) < zeile_.size() ? zeile_[static_cast<size_t>(spalte)] : QVariant();
    }

private:
    // Takes over the error of the copy and returns false, so that callers can use it as their own
    // result. stufe_ must be set.
    bool weitergeben()
    {
        fehler_setzen(stufe_->fehler());
        return false;
    }

    bool tabelle_lesen(const QString& name)
    {
        // Serves both tabelle() and stufen(), and therefore leaves stufe_aktiv_ to its callers.
        tabelle_schliessen();
        if (!mdb_) {
            fehler_setzen(QStringLiteral("Keine Datei geöffnet"), QStringLiteral("libmdb"));
            return false;
        }
        QByteArray n = name.toUtf8();
        tab_ = mdb_read_table_by_name(mdb_, n.data(), MDB_TABLE);
        if (!tab_ || !mdb_read_columns(tab_)) {
            tabelle_schliessen();
            fehler_setzen(QStringLiteral("Die Tabelle ") + name + QStringLiteral(" ist in ") + datei_ + QStringLiteral(" nicht vorhanden"),
                          QStringLiteral("libmdb"));
            return false;
        }
        for (guint i = 0; i < tab_->num_cols; ++i)
            namen_ << QString::fromUtf8(static_cast<MdbColumn*>(g_ptr_array_index(tab_->columns, i))->name);
        mdb_rewind_table(tab_);
        return true;
    }

    void zeile_lesen()
    {
        // Valid only right after a successful mdb_fetch_row, because the values lie in the page
        // buffer of the handle. Positions match namen_.
        zeile_.resize(tab_->num_cols);
        for (guint i = 0; i < tab_->num_cols; ++i)
            zeile_[i] = mdb_wert(mdb_, static_cast<MdbColumn*>(g_ptr_array_index(tab_->columns, i)));
    }

    // Copies an Access table into the database in memory, in one transaction.
    bool stufen(const QString& name)
    {
        if (!tabelle_lesen(name)) return false;
        QStringList spalten, fragen;
        for (guint i = 0; i < tab_->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(tab_->columns, i));
            spalten << Sqlite_Name(QString::fromUtf8(c->name)) + QLatin1Char(' ') + QLatin1String(sqlite_typ(c->col_type));
            fragen << QStringLiteral("?");
        }
        if (!stufe_->ausfuehren(QStringLiteral("CREATE TABLE ") + Sqlite_Name(name) + QStringLiteral(" (") + spalten.join(QStringLiteral(", ")) + QLatin1Char(')')))
            return weitergeben();
        sqlite3* db = stufe_->handle();
        const QString ins = QStringLiteral("INSERT INTO ") + Sqlite_Name(name) + QStringLiteral(" VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')');
        sqlite3_stmt* st = nullptr;
        stufe_->ausfuehren(QStringLiteral("BEGIN"));
        bool ok = sqlite3_prepare16_v2(db, ins.utf16(), -1, &st, nullptr) == SQLITE_OK;
        while (ok && mdb_fetch_row(tab_)) {
            zeile_lesen();
            // SQLite counts parameters from 1. Each one is bound anew for every row, NULL
            // included, since sqlite3_reset keeps the old bindings.
            for (int i = 0; i < static_cast<int>(zeile_.size()); ++i) binden(st, i + 1, zeile_[static_cast<size_t>(i)]);
            ok = sqlite3_step(st) == SQLITE_DONE;
            sqlite3_reset(st);
        }
        // Also right after a failed prepare, as finalising a null statement does nothing.
        sqlite3_finalize(st);
        if (!ok) {
            // The message is fetched before ROLLBACK, which runs on the same connection and would
            // replace it.
            fehler_setzen(QString::fromUtf8(sqlite3_errmsg(db)), ins);
            stufe_->ausfuehren(QStringLiteral("ROLLBACK"));
            tabelle_schliessen();
            return false;
        }
        stufe_->ausfuehren(QStringLiteral("COMMIT"));
        tabelle_schliessen();
        // Noted only after the copy went through, so later statements find the table here and skip
        // it.
        gestuft_.insert(name);
        return true;
    }

    static void binden(sqlite3_stmt* st, int i, const QVariant& v)
    {
        if (v.isNull()) {
            sqlite3_bind_null(st, i);
            return;
        }
        switch (v.metaType().id()) {
        case QMetaType::Int:
            sqlite3_bind_int(st, i, v.toInt());
            break;
        case QMetaType::Double:
            sqlite3_bind_double(st, i, v.toDouble());
            break;
        case QMetaType::QDateTime: {
            const QDateTime d = v.toDateTime();
            // Dates go in as ISO text such as 1899-12-29T06:00:00, which for four-digit years
            // sorts as text in the order of time.
            const QString s = d.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('T') + d.time().toString(QStringLiteral("HH:mm:ss"));
            // The length is in bytes, two for each UTF-16 unit. SQLITE_TRANSIENT makes SQLite take
            // its own copy, since s ends with this block.
            sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            sqlite3_bind_blob(st, i, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QString s = v.toString();
            sqlite3_bind_text16(st, i, s.utf16(), static_cast<int>(s.size() * 2), SQLITE_TRANSIENT);
        }
        }
    }

    void tabelle_schliessen()
    {
        // Names, row and counter describe the open table and go with it. Calling this without a
        // table is harmless.
        if (tab_) mdb_free_tabledef(tab_);
        tab_ = nullptr;
        namen_.clear();
        zeile_.clear();
        gelesen_ = 0;
    }

    void schliessen()
    {
        // The table is freed while the handle it was read from still exists.
        tabelle_schliessen();
        stufe_.reset();
        // Must be emptied together with stufe_, or abfrage would skip copying tables that the new
        // database in memory does not hold.
        gestuft_.clear();
        stufe_aktiv_ = false;
        if (mdb_) mdb_close(mdb_);
        mdb_ = nullptr;
    }

    MdbHandle* mdb_ = nullptr;
    MdbTableDef* tab_ = nullptr;
    QString datei_;
    QStringList namen_;
    std::vector<QVariant> zeile_;
    // Rows handed out since the table was opened; anzahl() uses it to find its way back.
    int64_t gelesen_ = 0;
    std::unique_ptr<SqliteQuelle> stufe_;
    QSet<QString> gestuft_;
    bool stufe_aktiv_ = false;
};

} // namespace

std::unique_ptr<Zeilenquelle> Mdb_Quelle() { return std::make_unique<MdbQuelle>(); }

} // namespace Datenbank
