// The frame of the table text files: export and import of a declared table.
#include "database/Tabellentext.h"
#include "database/Lesbarkeitsspalten.h"
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "database/Sqliteanweisung.h"
#include "database/Tabellenauftrag.h"
#include "database/Verwaltung.h"
#include "frame/Datumseingabe.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/Plattform.h"
#include "platform/AnsiDatei.h"

#include <QCursor>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <limits>
#include <cmath>
#include <cstring>
#include <sqlite3.h>
#include <string>

namespace Datenbank::Tabellentext {

namespace {

// The characters a field of a text file carries masked: the separator, line ends and the escape.
bool zu_maskieren(QChar c) { return c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('%'); }

QString titel(const Tabelle& t) { return t.titel.isEmpty() ? t.name : t.titel; }
QString wort(const Tabelle& t) { return t.wort.isEmpty() ? t.name : t.wort; }

using Plattform::Sanduhr;

QString sql_typ(const Spalte& s)
{
    switch (s.art) {
    case Art::Zahl: return QStringLiteral("INT");
    case Art::Text: return Typ_Text(s.breite);
    case Art::Memo: return SQL_Typ_Memo;
    case Art::Datum: return SQL_Typ_Datum;
    case Art::Gleitkomma: return QStringLiteral("FLOAT");
    }
    return QString();
}

QString ohne_nul(const QString& s)
{
    if (!s.contains(QChar(0))) return s;
    QString t = s;
    return t.remove(QChar(0));
}

// Why the last row copy failed, on which column and value, and the row it met, named by its key.
Lesegrund grund = Lesegrund::Keiner;
QString fehlspalte;
QString fehlwert;
QString fehlzeile;

// The row named from its values by column position.
template <typename Wert>
QString zeile_benennen(const Tabelle& t, Wert wert)
{
    return Zeile_benennen(t, [&](const QString& spalte) {
        for (size_t i = 0; i < t.spalten.size(); ++i)
            if (t.spalten[i].name == spalte) return wert(static_cast<int>(i));
        return QVariant();
    });
}

// While the export runs: a value its column cannot carry is written as it is stored (the
// import refuses it) and the row marked, instead of ending the copy.
bool wie_gespeichert = false;
bool zeile_ausserhalb = false;
// Whether the import refuses the row: every value written as stored but a date in another form
// of a date, which the import reads as that date.
bool zeile_abgelehnt = false;
QString zeile_grund;   // why, for the first column of the row that met it
QString zeile_lesung;  // what the import reads for that column, where it reads it

// The export's mark of a row holding a value its column cannot carry: the first column, its
// reason and value. A date is judged by the import's own reading of the field as written.
void ausserhalb_merken(const Spalte& s, Lesegrund g, const QVariant& v)
{
    std::optional<QDate> gelesen;
    if (s.art == Art::Datum && v.typeId() != QMetaType::QByteArray) gelesen = Ueberpruefung::Datum_aus_Datei(Wert_nennen(v));
    zeile_abgelehnt = zeile_abgelehnt || !gelesen;
    if (zeile_ausserhalb) return;
    zeile_ausserhalb = true;
    fehlspalte = s.name;
    zeile_grund = Lesegrund_Text(g, v);
    zeile_lesung = !gelesen ? QString()
                   : QStringLiteral("; der Import liest es als ") + (gelesen->isValid() ? Ueberpruefung::Datum_Text(*gelesen) : QStringLiteral("leeres Datum"));
}

} // namespace

const Spalte* Spalte_zu(const Tabelle& t, const QString& name)
{
    const auto s = std::find_if(t.spalten.begin(), t.spalten.end(), [&](const Spalte& s) { return s.name.compare(name, Qt::CaseInsensitive) == 0; });
    return s == t.spalten.end() ? nullptr : &*s;
}

namespace {

// The field of the row copy for one value as the driver gives it, appended to feld; false when
// the column cannot carry it (the reason in grund). While the export runs, such a value is
// written as it is stored and the row marked.
bool feld_aus_wert(const Spalte& s, const QVariant& v, QString& feld)
{
    const Lesegrund g = Wert_lesen(s, v, feld);
    if (g == Lesegrund::Keiner) return true;
    grund = g;
    if (!wie_gespeichert) return false;
    ausserhalb_merken(s, g, v);
    // Coded as a masked field is: a ";" or line break in the value would shift the fields of
    // the line, and the import would take the pieces for the next columns.
    feld += v.typeId() == QMetaType::QByteArray ? QStringLiteral("0x") + QString::fromLatin1(v.toByteArray().toHex()) : Feld_maskieren(Wert_nennen(v));
    return true;
}

// Whether a failed statement of the embedded database failed for the database as a whole (no
// room, an I/O error, a lock, a read-only or damaged file) and not for its own values.
bool datenbankweit(const QSqlError& f)
{
    if (!Eingebettet()) return false;
    bool ok = false;
    const int code = f.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok) return false;
    switch (code) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CORRUPT:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_NOTADB: return true;
    default: return false;
    }
}

// A carriage return and the character after it become two blanks (a last one: two blanks too).
void umbrueche_ersetzen(QString& z)
{
    for (qsizetype p = z.indexOf(QLatin1Char('\r')); p >= 0; p = z.indexOf(QLatin1Char('\r'), p + 2))
        z.replace(p, p + 1 < z.size() ? 2 : 1, QStringLiteral("  "));
}
// The same on a line whose bytes are its characters.
void umbrueche_ersetzen(std::string& z)
{
    for (size_t p = z.find('\r'); p != std::string::npos; p = z.find('\r', p + 2)) z.replace(p, p + 1 < z.size() ? 2 : 1, "  ");
}

// The positions of the file's fields in the file's order.
std::vector<int> dateifolge(const Tabelle& t)
{
    if (!t.folge.empty()) return t.folge;
    std::vector<int> f(t.spalten.size());
    for (size_t i = 0; i < f.size(); ++i) f[i] = static_cast<int>(i);
    return f;
}

// A field of plain digits with an optional minus, as the export writes numbers, read without
// the locale machinery of the general conversion; false for anything else.
template <typename Sicht>
bool ziffern(Sicht f, qlonglong& zahl)
{
    qsizetype i = f.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (f.size() == i || f.size() - i > 18) return false;
    qlonglong z = 0;
    for (; i < f.size(); ++i) {
        const char16_t c = QChar(f[i]).unicode();
        if (c < u'0' || c > u'9') return false;
        z = z * 10 + (c - u'0');
    }
    zahl = f.startsWith(QLatin1Char('-')) ? -z : z;
    return true;
}

bool deutsches_datum(QByteArrayView f, int& tag, int& monat, int& jahr);

// A date field the import cannot take: the one reading of a file's date (as a typed date is
// read, its year given by the file) names no date.
bool datum_unlesbar(const QString& feld) { return !Ueberpruefung::Datum_aus_Datei(feld); }

// Splits Import_Zeile (line nr, counted from 1) into the values the insert binds, in column
// order. False with the failure remembered when a field is missing or cannot be read.
bool zeile_umsetzen(const Tabelle& t, const std::vector<int>& folge, size_t nr, std::vector<QVariant>& werte)
{
    Import_Feldanfang = 1;
    Import_Trennerpos = 0;
    werte.assign(t.spalten.size(), QVariant());
    QString datumfehler, listenfehler;
    const auto ort = [&]() {
        return QStringLiteral("Zeile ") + QString::number(nr) + QStringLiteral(" der Datei ") + Module1::Pfad_Datei;
    };
    for (const int pos : folge) {
        const Spalte& s = t.spalten[static_cast<size_t>(pos)];
        // As Feld_lesen, without a copy of the field: most number fields never need one.
        Import_Feldanfang = Import_Trennerpos + 1;
        const qsizetype laenge = Import_Zeile.size();
        if (Import_Feldanfang > laenge + 1) {
            if (s.darf_fehlen) {
                werte[static_cast<size_t>(pos)] = QString(QLatin1String(""));
                continue;
            }
            Module1::Fehler_merken(ort() + QStringLiteral(" hat weniger als ") + QString::number(folge.size()) + QStringLiteral(" Felder"));
            return false;
        }
        const qsizetype trenner = Import_Zeile.indexOf(QLatin1Char(';'), Import_Feldanfang - 1);
        Import_Trennerpos = static_cast<int32_t>(trenner < 0 ? laenge + 1 : trenner + 1);
        const QStringView roh = QStringView(Import_Zeile).mid(Import_Feldanfang - 1, Import_Trennerpos - Import_Feldanfang);
        // A field that demasking, the NUL rule and the apostrophe rule leave as it stands.
        const bool wie_er_steht = s.lesart != Lesart::Hochkomma && !(t.maskieren && roh.contains(QLatin1Char('%'))) && !roh.contains(QChar(0));
        QString feld;
        const auto aufbereiten = [&]() {
            feld = t.maskieren ? Feld_demaskieren(roh.toString()) : roh.toString();
            // A NUL stored from a file would make the row unsavable later: it never gets in.
            feld.remove(QChar(0));
            if (s.lesart == Lesart::Hochkomma) feld = Module1::Hochkomma_ersetzen(feld);
        };
        if (s.art == Art::Zahl) {
            // Plain digits, as the export writes them, read directly; anything else by the general rules.
            bool ganz = false;
            qlonglong direkt = 0;
            if (wie_er_steht) {
                ganz = ziffern(roh, direkt);
                if (!ganz) direkt = roh.toLongLong(&ganz);
            }
            if (!ganz) {
                aufbereiten();
                direkt = feld.toLongLong(&ganz);
            }
            // A whole number only, as the export writes it: "2,5" is not rounded, nor "12abc"
            // read as 12 or "1e3" as 1000; a blank field is 0 unless the column is strict.
            double z = NAN;
            if (ganz) z = static_cast<double>(direkt);
            else if (feld.trimmed().isEmpty()) z = s.lesart == Lesart::Streng ? NAN : 0.0;
            else if (!feld.contains(QLatin1Char('e'), Qt::CaseInsensitive)) z = Module1::Zahl_lesen(feld).value_or(NAN);
            const bool bruch = std::isfinite(z) && z != std::trunc(z);
            const double hoch = s.breite == 16 ? INT16_MAX : s.breite == 64 ? 9.2e18 : INT32_MAX;
            const double tief = s.breite == 16 ? INT16_MIN : s.breite == 64 ? -9.2e18 : INT32_MIN;
            if (!std::isfinite(z) || bruch || z > hoch || z < tief) {
                Module1::Fehler_merken(ort() + QStringLiteral(": ") + s.name
                                       + (!std::isfinite(z) || bruch ? QStringLiteral(" ist keine gültige Zahl")
                                                                    : QStringLiteral(" enthält eine Zahl außerhalb ihres Bereichs (Überlauf)")));
                return false;
            }
            werte[static_cast<size_t>(pos)] = static_cast<qlonglong>(z);
            continue;
        }
        aufbereiten();
        if (s.art == Art::Gleitkomma) {
            werte[static_cast<size_t>(pos)] = Bindewert(s, feld);
            if (werte[static_cast<size_t>(pos)].isNull()) {
                Module1::Fehler_merken(ort() + QStringLiteral(": ") + s.name + QStringLiteral(" ist keine gültige Zahl"));
                return false;
            }
        } else {
            // Named after the field count: a line that ran into the next is that first.
            if (s.art == Art::Datum && datum_unlesbar(feld) && datumfehler.isEmpty()) datumfehler = s.name;
            if (s.nummernliste && !Nummernliste_lesen(feld) && listenfehler.isEmpty()) listenfehler = s.name;
            werte[static_cast<size_t>(pos)] = Bindewert(s, feld);
        }
    }
    // A lone LF inside the line (a file that mixes line ends) with fields left over: two rows
    // ran together, and the second would be lost.
    if ((t.feldzahl_genau || Import_Zeile.contains(QLatin1Char('\n'))) && Import_Trennerpos <= Import_Zeile.size()) {
        Module1::Fehler_merken(ort() + QStringLiteral(" hat mehr als ") + QString::number(folge.size()) + QStringLiteral(" Felder"));
        return false;
    }
    if (!datumfehler.isEmpty()) {
        Module1::Fehler_merken(ort() + QStringLiteral(": ") + datumfehler + QStringLiteral(" ist kein gültiges Datum"));
        return false;
    }
    if (!listenfehler.isEmpty()) {
        Module1::Fehler_merken(ort() + QStringLiteral(": ") + listenfehler + QStringLiteral(" ist keine gültige Liste von Nummern"));
        return false;
    }
    return true;
}

// The position of a code (";", CR, LF, "%") written at s[i], -1 when none stands there.
int code_bei(QStringView s, qsizetype i)
{
    static const QLatin1String codes[] = {QLatin1String("%3B"), QLatin1String("%0D"), QLatin1String("%0A"), QLatin1String("%25")};
    if (s.at(i) != QLatin1Char('%')) return -1;
    const QStringView drei = s.mid(i, 3);
    for (int k = 0; k < 4; ++k)
        if (drei == codes[k]) return k;
    return -1;
}

// The values of the checked lines, kept so that the insert does not split and convert each
// line a second time: a slot per value for a number, a date or a text's place; a text whose
// bytes are its Latin-1 characters stays where the reader holds the file (no copy, no widening
// until the insert), any other text goes into a UTF-16 buffer.
// Beyond its budget (or on a value of another kind) it gives up, and the insert reads the file again.
class Vorrat {
public:
    bool vollstaendig() const { return !aufgegeben_; }
    // Room for the texts of a file of this many characters at most, so the buffer never moves,
    // and for as many values as it can hold (each takes at least its separator or line end):
    // grown step by step, the slots would be copied over and over. Room never used stays untouched.
    void reservieren(qint64 zeichen)
    {
        bytes_.reserve(static_cast<qsizetype>(std::min<qint64>(zeichen, Budget_Zeichen)));
        const size_t werte = static_cast<size_t>(std::min<qint64>(zeichen + 1, static_cast<qint64>(Budget_Plaetze)));
        plaetze_.reserve(werte);
        arten_.reserve(werte);
        Plattform::Grosse_Seiten(plaetze_.data(), plaetze_.capacity() * sizeof(qint64));
        Plattform::Grosse_Seiten(arten_.data(), arten_.capacity());
    }

    void aufnehmen(const std::vector<QVariant>& werte)
    {
        for (const QVariant& v : werte) wert(v);
    }

    void wert(const QVariant& v)
    {
        if (aufgegeben_) return;
        if (!v.isValid()) {
            ablegen(Leer, 0);
        } else if (v.typeId() == QMetaType::LongLong) {
            ablegen(Ganz, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double) {
            gleit(v.toDouble());
        } else if (v.typeId() == QMetaType::QString) {
            const QString* t = static_cast<const QString*>(v.constData());
            if (t->isNull()) ablegen(Nulltext, 0);
            else text(*t);
        } else {
            aufgeben();
        }
    }
    void ganz(qint64 z)
    {
        if (!aufgegeben_) ablegen(Ganz, z);
    }
    // A non-null text, appended without a copy of its own.
    void text(const QString& t)
    {
        if (aufgegeben_) return;
        if (texte_.size() + t.size() > Budget_Zeichen) return aufgeben();
        ablegen(Text, (static_cast<qint64>(texte_.size()) << 32) | static_cast<qint64>(t.size()));
        texte_ += t;
    }
    // The same for a text whose bytes are its Latin-1 characters.
    void text(QLatin1StringView t)
    {
        if (aufgegeben_) return;
        if (bytes_.size() + t.size() > Budget_Zeichen) return aufgeben();
        ablegen(Latin1, (static_cast<qint64>(bytes_.size()) << 32) | static_cast<qint64>(t.size()));
        bytes_.append(t.data(), t.size());
    }
    // The file's bytes, which stay in the reader until the insert: each line's texts are taken
    // where they stand, from basis (the first line's start) on, not copied.
    void datei(const char* basis) { basis_ = basis; }
    // A text whose bytes are its Latin-1 characters and stand in the file's bytes.
    void text_in_datei(QLatin1StringView t)
    {
        if (aufgegeben_) return;
        if (!basis_) return text(t);
        const qint64 ab = t.data() - basis_;
        if (ab < 0 || ab > 0x7fffffff || t.size() > 0xffffffff) return text(t);
        ablegen(Datei, (ab << 32) | static_cast<qint64>(t.size()));
    }
    // A date, given as the database keeps it: yyyy-mm-dd (iso) or dd.mm.yyyy.
    void datum(int jahr, int monat, int tag, bool iso)
    {
        if (!aufgegeben_) ablegen(iso ? Isodatum : Datum, jahr * 10000 + monat * 100 + tag);
    }
    void gleit(double d)
    {
        if (aufgegeben_) return;
        qint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        ablegen(Gleit, bits);
    }

    // Where the next row begins; zuruecknehmen drops what was taken after it.
    struct Marke {
        size_t plaetze;
        qsizetype zeichen, bytes;
    };
    Marke marke() const { return {plaetze_.size(), texte_.size(), bytes_.size()}; }
    void zuruecknehmen(Marke m)
    {
        if (aufgegeben_) return;
        plaetze_.resize(m.plaetze);
        arten_.resize(m.plaetze);
        texte_.truncate(m.zeichen);
        bytes_.truncate(m.bytes);
    }

    // The values of row i (from 0) as zeile_umsetzen gave them.
    void holen(size_t i, std::vector<QVariant>& werte) const
    {
        const size_t n = werte.size();
        for (size_t k = 0; k < n; ++k) {
            const size_t p = i * n + k;
            const qint64 w = plaetze_[p];
            switch (arten_[p]) {
            case Leer: werte[k] = QVariant(); break;
            case Ganz: werte[k] = static_cast<qlonglong>(w); break;
            case Gleit: {
                double d;
                std::memcpy(&d, &w, sizeof d);
                werte[k] = d;
                break;
            }
            case Nulltext: werte[k] = QString(); break;
            case Text: text_setzen(werte[k], texte_.constData() + (w >> 32), static_cast<qsizetype>(w & 0xffffffff)); break;
            case Latin1:
                text_setzen(werte[k], QLatin1StringView(bytes_.constData() + (w >> 32), static_cast<qsizetype>(w & 0xffffffff)));
                break;
            case Datum:
            case Isodatum: {
                const auto ziffern = [](char* z, qint64 wert, int stellen) {
                    for (int k = stellen - 1; k >= 0; --k, wert /= 10) z[k] = static_cast<char>('0' + wert % 10);
                };
                char d[10];
                const bool iso = arten_[p] == Isodatum;
                ziffern(d + (iso ? 0 : 6), w / 10000, 4);
                ziffern(d + (iso ? 5 : 3), w / 100 % 100, 2);
                ziffern(d + (iso ? 8 : 0), w % 100, 2);
                d[iso ? 4 : 2] = iso ? '-' : '.';
                d[iso ? 7 : 5] = iso ? '-' : '.';
                text_setzen(werte[k], QLatin1StringView(d, 10));
                break;
            }
            case Datei: text_setzen(werte[k], QLatin1StringView(basis_ + (w >> 32), static_cast<qsizetype>(w & 0xffffffff))); break;
            }
        }
    }

private:
    enum Artkennung : unsigned char { Leer, Ganz, Gleit, Nulltext, Text, Latin1, Datei, Datum, Isodatum };

    // The text into the value; a text the row before left there and that nothing else holds
    // takes it in place, so a row costs no allocation per text.
    static void text_setzen(QVariant& v, const QChar* p, qsizetype n)
    {
        if (v.typeId() == QMetaType::QString) {
            auto* t = static_cast<QString*>(v.data());
            if (!t->isNull() && !t->isDetached()) {
                *t = QString(p, n);
                return;
            }
            if (!t->isNull() && n <= t->capacity()) {
                t->resize(n);
                std::copy_n(p, n, t->data());
                return;
            }
        }
        v = QString(p, n);
    }
    // The same for Latin-1 characters, widened into the text the row before left there.
    static void text_setzen(QVariant& v, QLatin1StringView t)
    {
        if (v.typeId() == QMetaType::QString) {
            auto* s = static_cast<QString*>(v.data());
            if (!s->isNull() && s->isDetached()) {
                *s = t;
                return;
            }
        }
        v = QString(t);
    }
    static constexpr qsizetype Budget_Zeichen = qsizetype(64) * 1024 * 1024;
    static constexpr size_t Budget_Plaetze = size_t(16) * 1024 * 1024;

    void ablegen(Artkennung art, qint64 wert)
    {
        if (plaetze_.size() >= Budget_Plaetze) return aufgeben();
        arten_.push_back(art);
        plaetze_.push_back(wert);
    }
    void aufgeben()
    {
        aufgegeben_ = true;
        std::vector<qint64>().swap(plaetze_);
        std::vector<unsigned char>().swap(arten_);
        texte_ = QString();
        bytes_ = QByteArray();
    }

    std::vector<qint64> plaetze_;
    std::vector<unsigned char> arten_;
    QString texte_;
    QByteArray bytes_;
    const char* basis_ = nullptr;
    bool aufgegeben_ = false;
};


// The digits of "dd.mm.yyyy" as day, month and year; false for any other form.
bool deutsches_datum(QByteArrayView f, int& tag, int& monat, int& jahr)
{
    if (f.size() != 10 || f[2] != '.' || f[5] != '.') return false;
    int z[8];
    int k = 0;
    for (const qsizetype i : {0, 1, 3, 4, 6, 7, 8, 9}) {
        const char c = f[i];
        if (c < '0' || c > '9') return false;
        z[k++] = c - '0';
    }
    tag = z[0] * 10 + z[1];
    monat = z[2] * 10 + z[3];
    jahr = z[4] * 1000 + z[5] * 100 + z[6] * 10 + z[7];
    return true;
}

// A field of digits with an optional minus and an optional decimal comma followed by digits,
// as the export writes a FLOAT, read as the German form reads it; an empty field is 0. False
// for anything else, which goes the general way.
bool deutsche_zahl(QByteArrayView f, double& zahl)
{
    if (f.isEmpty()) {
        zahl = 0;
        return true;
    }
    const qsizetype anfang = f.startsWith('-') ? 1 : 0;
    if (f.size() == anfang || f.size() > 40) return false;
    char punkt[40];
    bool komma = false;
    for (qsizetype k = 0; k < f.size(); ++k) {
        char c = f[k];
        if (c == ',' && !komma && k > anfang && k + 1 < f.size()) {
            komma = true;
            c = '.';
        } else if (k >= anfang && (c < '0' || c > '9')) {
            return false;
        }
        punkt[k] = c;
    }
    const auto r = std::from_chars(punkt, punkt + f.size(), zahl);
    return r.ec == std::errc() && r.ptr == punkt + f.size() && std::isfinite(zahl);
}

// The check of one line read from its bytes into the store: numbers and dates in the form the
// export writes are read without decoding, a text whose bytes are its characters (ASCII, and
// Latin-1 letters in a code-page file) is copied as it stands, any other field is decoded alone
// and converted as zeile_umsetzen converts it. False (with the row taken back)
// when the line needs the general way: a number in another form, or a line that fails there
// with its message.
bool zeile_direkt(const Tabelle& t, const std::vector<int>& folge, QByteArrayView zeile, const Ansi::Leser& datei, Vorrat& vorrat,
                  std::vector<QVariant>& werte)
{
    const Vorrat::Marke marke = vorrat.marke();
    const auto zurueck = [&]() {
        vorrat.zuruecknehmen(marke);
        return false;
    };
    // The store keeps a row in column order; the file may hold the columns in another.
    std::vector<QByteArrayView> felder(t.spalten.size());
    // Per column: not in the file (0), its field (1), a trailing field the line lacks (2).
    std::vector<char> stand(t.spalten.size(), 0);
    qsizetype anfang = 0;
    bool weiter = true;   // whether a field follows the last separator
    for (const int pos : folge) {
        if (!weiter) {
            if (!t.spalten[static_cast<size_t>(pos)].darf_fehlen) return zurueck();
            stand[static_cast<size_t>(pos)] = 2;
            continue;
        }
        stand[static_cast<size_t>(pos)] = 1;
        const char* p = static_cast<const char*>(std::memchr(zeile.data() + anfang, ';', static_cast<size_t>(zeile.size() - anfang)));
        const qsizetype ende = p ? p - zeile.data() : zeile.size();
        felder[static_cast<size_t>(pos)] = zeile.sliced(anfang, ende - anfang);
        weiter = p != nullptr;
        anfang = ende + 1;
    }
    // Fields left over: zeile_umsetzen reports them where it does.
    if (weiter && (t.feldzahl_genau || zeile.contains('\n'))) return zurueck();
    for (size_t pos = 0; pos < t.spalten.size(); ++pos) {
        const Spalte& s = t.spalten[pos];
        if (stand[pos] != 1) {
            if (stand[pos] == 2) vorrat.text(QLatin1StringView(""));
            else vorrat.wert(QVariant());
            continue;
        }
        const QByteArrayView roh = felder[pos];
        const bool wie_er_steht = s.lesart != Lesart::Hochkomma && !(t.maskieren && roh.contains('%')) && !roh.contains('\0');
        // Bytes that are their own characters: ASCII, and in a code-page file also the letters
        // it shares with Latin-1 (all but 0x80-0x9F), as the decoder reads them.
        const bool zeichengleich = std::all_of(roh.begin(), roh.end(), [latin1 = !datei.utf8()](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x80 || (latin1 && b >= 0xA0);
        });
        if (s.art == Art::Zahl) {
            qlonglong z = 0;
            if (!wie_er_steht || !zeichengleich || !ziffern(QLatin1StringView(roh), z)) return zurueck();
            const qlonglong hoch = s.breite == 16 ? INT16_MAX : INT32_MAX;
            const qlonglong tief = s.breite == 16 ? INT16_MIN : INT32_MIN;
            if (z > hoch || z < tief) return zurueck();
            vorrat.ganz(z);
            continue;
        }
        if (wie_er_steht && zeichengleich) {
            // As Datum_SQL: a date before 1901, an impossible one or a blank field is 1900-01-01.
            int tag = 0, monat = 0, jahr = 0;
            if (s.art == Art::Datum && deutsches_datum(roh, tag, monat, jahr)) {
                if (jahr < 1901) jahr = 1900, monat = 1, tag = 1;
                // An impossible date goes the general way, which refuses it.
                else if (!QDate(jahr, monat, tag).isValid()) return zurueck();
                vorrat.datum(jahr, monat, tag, Module1::DB_Typ == 3);
                continue;
            }
            if (s.art == Art::Datum && std::all_of(roh.begin(), roh.end(), [](char c) { return c == ' '; })) {
                vorrat.datum(1900, 1, 1, Module1::DB_Typ == 3);
                continue;
            }
            double zahl = 0;
            if (s.art == Art::Gleitkomma && deutsche_zahl(roh, zahl)) {
                vorrat.gleit(zahl);
                continue;
            }
            if (s.art == Art::Memo) {
                vorrat.text_in_datei(QLatin1StringView(roh));
                continue;
            }
            if (s.art == Art::Text && !s.nummernliste) {
                // As Bindewert: cut to the column's width, without trailing blanks.
                qsizetype e = std::min<qsizetype>(roh.size(), s.breite);
                while (e > 0 && roh[e - 1] == ' ') --e;
                vorrat.text_in_datei(QLatin1StringView(roh.first(e)));
                continue;
            }
        }
        QString feld = datei.text(roh);
        if (!wie_er_steht) {
            if (t.maskieren) feld = Feld_demaskieren(feld);
            feld.remove(QChar(0));
            if (s.lesart == Lesart::Hochkomma) feld = Module1::Hochkomma_ersetzen(feld);
        }
        if (s.art == Art::Datum && datum_unlesbar(feld)) return zurueck();
        if (s.nummernliste && !Nummernliste_lesen(feld)) return zurueck();
        QVariant& w = werte[pos];
        w = Bindewert(s, feld);
        if (s.art == Art::Gleitkomma && w.isNull()) return zurueck();
        vorrat.wert(w);
    }
    return true;
}

// The export's rows read straight from SQLite on the embedded database: each line is built in
// one reused buffer, without a value object per field. It gives the lines Felder_lesen and
// Zeile_bauen give: a value of a kind the direct forms below do not cover is made into the
// driver's value and goes through the same conversion.
class Direktexport {
public:
    // False when the statement cannot run here (the result set then runs and reports it).
    bool oeffnen(const QString& sql)
    {
        sqlite3* db = Sqlite_Verbindung();
        return db && a_.oeffnen(db, sql);
    }
    bool ende() const { return a_.ende(); }
    // The next row; false at the end or on a failure (fehler() set).
    bool weiter() { return a_.weiter(); }
    const QSqlError& fehler() const { return a_.fehler(); }
    QVariant wert(int spalte) const { return a_.wert(spalte); }

    // The current row's file line, built in place in z, which keeps its room from row to row;
    // false when a number column holds no number.
    bool zeile(const Tabelle& t, const std::vector<int>& folge, QString& z)
    {
        return bauen(t, folge, z, [this](const Spalte& s, int pos, QString& f, bool letztes) { return feld(s, pos, f, letztes); });
    }

    // The same line as its bytes in the code page, when each of its characters is one that the
    // code page and Latin-1 write alike (below 0x80, or 0xA0 to 0xFF), as a register's texts
    // mostly are: SQLite's UTF-8 is copied or narrowed straight into b, without a UTF-16 line
    // to build and narrow again. False when a value needs more (another character, a number
    // column holding no number); zeile() then builds the row.
    bool zeile_schmal(const Tabelle& t, const std::vector<int>& folge, std::string& b)
    {
        return bauen(t, folge, b, [this](const Spalte& s, int pos, std::string& f, bool letztes) { return feld_schmal(s, pos, f, letztes); });
    }

private:
    static bool blank(QChar c) { return c == QLatin1Char(' '); }
    static bool blank(char c) { return c == ' '; }
    static void entfernen(QString& z, qsizetype ab, qsizetype n) { z.remove(ab, n); }
    static void entfernen(std::string& z, qsizetype ab, qsizetype n) { z.erase(static_cast<size_t>(ab), static_cast<size_t>(n)); }

    // The line of the fields feld appends, in place in z.
    template <typename Text, typename Feld>
    static bool bauen(const Tabelle& t, const std::vector<int>& folge, Text& z, Feld feld)
    {
        if (z.capacity() == 0) z.reserve(zeilenplatz(t));
        z.resize(0);
        const size_t n = folge.size();
        for (size_t k = 0; k < n; ++k) {
            const int pos = folge[k];
            const bool letztes = k + 1 == n;
            const auto anfang = static_cast<qsizetype>(z.size());
            // As Zeile_bauen: each field but the last without trailing blanks, the first also
            // without leading ones. Their padding would only be cut again, so they get none.
            if (!feld(t.spalten[static_cast<size_t>(pos)], pos, z, letztes)) return false;
            if (!letztes) {
                auto e = static_cast<qsizetype>(z.size());
                while (e > anfang && blank(std::as_const(z)[e - 1])) --e;
                z.resize(e);
                if (k == 0) {
                    qsizetype a = anfang;
                    while (a < e && blank(std::as_const(z)[a])) ++a;
                    entfernen(z, anfang, a - anfang);
                }
            }
            // The codes of the masking hold no blank, so it may come after the trimming.
            if (t.maskieren) maskieren_ab(z, anfang);
            if (!letztes) z += ';';
        }
        if (t.zeilenumbruch_ersetzen) umbrueche_ersetzen(z);
        return true;
    }

    // Whether a character is written alike in the code page and in Latin-1.
    static bool schmal(char16_t c) { return c < 0x80 || (c >= 0xA0 && c <= 0xFF); }

    // The field as feld_schmal gives it; false when a value needs more than such characters.
    bool feld_schmal(const Spalte& s, int spalte, std::string& f, bool auffuellen)
    {
        sqlite3_value* const wert = a_.wert_roh(spalte);
        const int typ = sqlite3_value_type(wert);
        if (s.art == Art::Zahl && typ == SQLITE_INTEGER) {
            const qint64 z = sqlite3_value_int64(wert);
            // Beyond the whole numbers a double holds exactly, or its column's bits: zeile()
            // writes it as the general form does, or stops.
            constexpr qint64 exakt = qint64(1) << 53;
            if (z < -exakt || z > exakt || !Zahl_passt(s, z)) return false;
            char ziffern[24];
            const auto r = std::to_chars(ziffern, ziffern + sizeof ziffern, z);
            f.append(ziffern, r.ptr);
            return true;
        }
        if ((s.art == Art::Text || s.art == Art::Memo) && typ == SQLITE_TEXT && !s.nummernliste) {
            const size_t alt = f.size();
            if (!Sqliteanweisung::latin1_anhaengen(wert, f, s.art == Art::Text ? s.breite : -1)) return false;
            // One byte a character.
            if (auffuellen && s.art == Art::Text) blanks(f, s.breite - static_cast<qsizetype>(f.size() - alt));
            return true;
        }
        // Any other value (a NULL, a date) in its UTF-16 form, narrowed when it can be.
        schmalfeld_.resize(0);
        if (!feld(s, spalte, schmalfeld_, auffuellen)) return false;
        const size_t alt = f.size();
        f.resize(alt + static_cast<size_t>(schmalfeld_.size()));
        char* z = f.data() + alt;
        for (const QChar c : std::as_const(schmalfeld_)) {
            if (!schmal(c.unicode())) return false;
            *z++ = static_cast<char>(c.unicode());
        }
        return true;
    }
    // Room for a line of t without growing: every text at its width, a number at its most digits.
    static qsizetype zeilenplatz(const Tabelle& t)
    {
        qsizetype n = 0;
        for (const Spalte& s : t.spalten) n += (s.art == Art::Text ? s.breite : 24) + 1;
        return n;
    }

    // The field that begins at z[anfang] masked in place; most hold nothing to mask and stay.
    static void maskieren_ab(QString& z, qsizetype anfang)
    {
        const QStringView feld = QStringView(z).sliced(anfang);
        if (std::none_of(feld.begin(), feld.end(), zu_maskieren)) return;
        const QString maskiert = Feld_maskieren(feld.toString());
        z.resize(anfang);
        z += maskiert;
    }
    // The same on bytes that are their characters: the codes are plain ASCII.
    static void maskieren_ab(std::string& z, qsizetype anfang)
    {
        const QByteArrayView feld = QByteArrayView(z.data(), static_cast<qsizetype>(z.size())).sliced(anfang);
        if (std::none_of(feld.begin(), feld.end(), [](char c) { return zu_maskieren(QLatin1Char(c)); })) return;
        const QByteArray maskiert = Feld_maskieren(QString::fromLatin1(feld)).toLatin1();
        z.resize(static_cast<size_t>(anfang));
        z.append(maskiert.constData(), static_cast<size_t>(maskiert.size()));
    }

    static void blanks(QString& f, qsizetype n)
    {
        if (n > 0) f.resize(f.size() + n, QLatin1Char(' '));
    }
    static void blanks(std::string& f, qsizetype n)
    {
        if (n > 0) f.append(static_cast<size_t>(n), ' ');
    }

    // The field as Felder_lesen gives it, appended to f; a text unpadded unless auffuellen.
    bool feld(const Spalte& s, int spalte, QString& f, bool auffuellen) const
    {
        const int typ = a_.typ(spalte);
        switch (s.art) {
        case Art::Zahl:
            if (typ == SQLITE_NULL) {
                f += QLatin1Char('0');
                return true;
            }
            if (typ == SQLITE_INTEGER && Zahl_passt(s, a_.ganz(spalte))) {
                char ziffern[24];
                const auto r = std::to_chars(ziffern, ziffern + sizeof ziffern, a_.ganz(spalte));
                f += QLatin1String(ziffern, r.ptr - ziffern);
                return true;
            }
            break;
        case Art::Text:
            if (typ == SQLITE_NULL) {
                if (auffuellen) blanks(f, s.breite);
                return true;
            }
            if (typ == SQLITE_TEXT && !s.nummernliste) {
                const qsizetype alt = f.size();
                a_.text_anhaengen(spalte, f, s.breite);
                if (auffuellen) blanks(f, s.breite - Zeichen::Anzahl(QStringView(f).mid(alt)));
                return true;
            }
            break;
        case Art::Memo:
            if (typ == SQLITE_NULL) return true;
            if (typ == SQLITE_TEXT) {
                a_.text_anhaengen(spalte, f);
                return true;
            }
            break;
        case Art::Datum:
            if (typ == SQLITE_NULL) {
                blanks(f, 10);
                return true;
            }
            // As the one reading reads it; an unreadable date goes the general way, which names it.
            if (typ == SQLITE_TEXT && Wert_lesen(s, QVariant(a_.text(spalte)), f) == Lesegrund::Keiner) return true;
            break;
        case Art::Gleitkomma: break;
        }
        return feld_aus_wert(s, a_.wert(spalte), f);
    }

    Sqliteanweisung a_;
    QString schmalfeld_;   // feld_schmal's value in UTF-16, its room kept from row to row
};

// The first line of a file whose table could not be written whole, followed by why.
constexpr char Marke_unvollstaendig[] = "#EXPORT UNVOLLSTAENDIG#";

bool marke_schreiben(const QString& pfad, const QString& grund, QString* fehler = nullptr)
{
    Ansi::Schreiber marke;
    if (marke.oeffnen(pfad) && marke.zeile(QLatin1String(Marke_unvollstaendig) + grund.simplified()) && marke.schliessen()) return true;
    if (fehler) *fehler = Schreibfehler(pfad, marke);
    marke.verwerfen();
    return false;
}

// The stop of a table while a set is being written, as the set's mark will name it.
QString satz_abbruch;

} // namespace

// A table that could not be written whole leaves no earlier file that import-all would take for
// the current one: the file becomes a mark the import refuses with the reason; where even that
// cannot be written (a full disk), the earlier file goes.
void Unvollstaendig_markieren(const QString& pfad, QString grund)
{
    if (!marke_schreiben(pfad, grund)) QFile::remove(pfad);
}

QString Satzmarke_Pfad() { return Module1::Pfad_Export + QStringLiteral("_unvollständig.txt"); }

bool Satz_beginnen(const QString& grund)
{
    satz_abbruch.clear();
    QString fehler;
    if (marke_schreiben(Satzmarke_Pfad(), grund, &fehler)) return true;
    Module1::Fehler_merken(fehler);
    return false;
}

bool Satz_beenden(const QString& grund)
{
    satz_abbruch.clear();
    if (!grund.isEmpty()) return marke_schreiben(Satzmarke_Pfad(), grund);
    return QFile::remove(Satzmarke_Pfad()) || !QFileInfo::exists(Satzmarke_Pfad());
}

std::optional<QString> Satz_unvollstaendig()
{
    if (!QFileInfo::exists(Satzmarke_Pfad())) return std::nullopt;
    // A mark that cannot be read still stands.
    return Unvollstaendig(Satzmarke_Pfad()).value_or(QStringLiteral("Export nicht zu Ende geführt"));
}

void Satz_abgebrochen(const QString& wort, int32_t zeilen)
{
    if (satz_abbruch.isEmpty())
        satz_abbruch = QStringLiteral("bei Tabelle ") + wort + QStringLiteral(" abgebrochen (") + QString::number(zeilen)
                       + QStringLiteral(" Sätze gelesen)");
}

QString Satz_Abbruch() { return satz_abbruch; }

std::optional<QString> Importsperre(const QString& pfad, const QString& wort)
{
    if (const auto grund = Satz_unvollstaendig())
        return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" gehört zu einem unvollständigen Export (") + *grund
               + QStringLiteral("); die Tabelle ") + wort + QStringLiteral(" wird nicht importiert und bleibt, wie sie ist");
    if (const auto grund = Unvollstaendig(pfad))
        return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" ist beim Export nicht vollständig geschrieben worden (") + *grund
               + QStringLiteral("); die Tabelle ") + wort + QStringLiteral(" wird nicht importiert und bleibt, wie sie ist");
    return std::nullopt;
}

// The reason a file carries the mark for, nullopt for a file without it.
std::optional<QString> Unvollstaendig(const QString& pfad)
{
    Ansi::Leser datei;
    if (!datei.oeffnen(pfad) || datei.ende()) return std::nullopt;
    const QString erste = datei.zeile();
    if (!erste.startsWith(QLatin1String(Marke_unvollstaendig))) return std::nullopt;
    return erste.mid(static_cast<qsizetype>(std::strlen(Marke_unvollstaendig)));
}

QVariant Bindewert(const Spalte& s, const QString& feld)
{
    switch (s.art) {
    case Art::Zahl: return static_cast<qlonglong>(std::nearbyint(Module1::Zahl_Anfang(feld)));
    case Art::Text: {
        // Leading blanks belong to the text; trailing ones do not count in a CHAR column.
        const QString f = ohne_nul(feld);
        qsizetype e = f.size() <= s.breite ? f.size() : Zeichen::Einheiten(f, s.breite);
        while (e > 0 && f.at(e - 1) == QLatin1Char(' ')) --e;
        return f.left(e);
    }
    case Art::Memo: return ohne_nul(feld);
    // Read whole, as the import's check reads it; a field the check refuses never gets here
    // from a file, and stands for no date on the roads that bind a record's field.
    case Art::Datum: return Ueberpruefung::Datum_SQL(Ueberpruefung::Datum_aus_Datei(feld).value_or(QDate()));
    case Art::Gleitkomma: {
        // German form first ("1.500,00"), then a decimal point ("12.5"); blank is 0; no number: NULL.
        if (feld.trimmed().isEmpty()) return 0.0;
        if (const auto z = Module1::Zahl_lesen(feld)) return std::isfinite(*z) ? QVariant(*z) : QVariant();
        bool ok = false;
        QLocale c = QLocale::c();
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        const double z = c.toDouble(feld.trimmed(), &ok);
        return ok && std::isfinite(z) ? QVariant(z) : QVariant();
    }
    }
    return QVariant();
}

QString Feld_maskieren(const QString& feld)
{
    if (std::none_of(feld.begin(), feld.end(), zu_maskieren)) return feld;
    QString z;
    z.reserve(feld.size());
    for (qsizetype i = 0; i < feld.size(); ++i) {
        const QChar c = feld.at(i);
        if (c == QLatin1Char(';')) z += QLatin1String("%3B");
        else if (c == QLatin1Char('\r')) z += QLatin1String("%0D");
        else if (c == QLatin1Char('\n')) z += QLatin1String("%0A");
        else if (c == QLatin1Char('%') && code_bei(feld, i) >= 0) z += QLatin1String("%25");
        else z += c;
    }
    return z;
}

QString Feld_demaskieren(const QString& feld)
{
    if (!feld.contains(QLatin1Char('%'))) return feld;
    static const QChar zeichen[] = {QLatin1Char(';'), QLatin1Char('\r'), QLatin1Char('\n'), QLatin1Char('%')};
    QString z;
    z.reserve(feld.size());
    for (qsizetype i = 0; i < feld.size(); ++i) {
        const int k = code_bei(feld, i);
        if (k >= 0) {
            z += zeichen[k];
            i += 2;
        } else {
            z += feld.at(i);
        }
    }
    return z;
}

QString Schreibfehler(const QString& pfad, const Ansi::Schreiber& datei)
{
    const QString grund = datei.fehler();
    return QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden") + (grund.isEmpty() ? QString() : QStringLiteral(": ") + grund);
}

QString Pfad(const Tabelle& t) { return Module1::Pfad_Export + t.datei + QStringLiteral(".txt"); }

void Erstellen_mit_Praefix(const Tabelle& t)
{
    Tabellen_Zaehler += 1;
    SQL_Text = Create_Text(t, true);
    bool ok = SQL_ausfuehren();
    if (ok && Grant_moeglich()) {
        SQL_Text = QStringLiteral("GRANT SELECT,DELETE,INSERT,UPDATE on ") + DB_Praefix.trimmed() + t.name + QStringLiteral(" to public ");
        ok = SQL_ausfuehren();
    }
    if (!ok) {
        Module1::DB_Fehler_melden(0);
        Module1::Fehler_zaehlen();
        Module1::Protokoll_schreiben(2, QStringLiteral("- DBAction ") + QString::number(Module1::Fehler_Zaehler) + QStringLiteral(": Tabelle ")
                                            + t.name + QStringLiteral(" erstellen ") + Module1::DB_Fehlertext);
    }
}

QString Create_Text(const Tabelle& t, bool mit_praefix)
{
    QStringList spalten;
    for (const Spalte& s : t.spalten)
        spalten << s.name + QLatin1Char(' ') + sql_typ(s) + (s.pflicht ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL"));
    return QStringLiteral("CREATE TABLE ") + (mit_praefix ? DB_Praefix.trimmed() : QString()) + t.name + QStringLiteral(" (")
           + spalten.join(QStringLiteral(", ")) + QStringLiteral(") ");
}

QString Lesefehler() { return grund == Lesegrund::Ueberlauf ? QStringLiteral("Überlauf") : QStringLiteral("Typen unverträglich"); }

Lesegrund Letzter_Lesegrund() { return grund; }

QString Lesefehler_Zeile() { return fehlzeile; }

QString Lesefehler_Text() { return fehlzeile + QStringLiteral(" konnte nicht gelesen werden: ") + Lesefehler_Spalte(); }

namespace {
// The columns that name a row, in the order a name gives them.
const char* const Schluesselspalten[] = {"AZ", "Nr", "MediumNr", "MedienNr"};
} // namespace

QString Zeile_benennen(const Tabelle& t, const std::function<QVariant(const QString&)>& wert)
{
    QString name = QStringLiteral("Tabelle ") + t.name;
    for (const char* k : Schluesselspalten) {
        const QString spalte = QString::fromLatin1(k);
        // Some tables spell the key in capitals ("NR").
        const auto s = std::find_if(t.spalten.begin(), t.spalten.end(), [&](const Spalte& s) { return s.name.compare(spalte, Qt::CaseInsensitive) == 0; });
        if (s == t.spalten.end()) continue;
        const QVariant v = wert(s->name);
        name += QStringLiteral(", ") + spalte + QLatin1Char(' ') + (v.isNull() ? QString() : v.toString().trimmed());
    }
    return name;
}

Tabelle Lesbarkeitsspalten(const Tabelle& t)
{
    Tabelle l;
    l.name = t.name;
    for (const Spalte& s : t.spalten) {
        const bool schluessel = std::any_of(std::begin(Schluesselspalten), std::end(Schluesselspalten),
                                            [&](const char* k) { return s.name.compare(QLatin1String(k), Qt::CaseInsensitive) == 0; });
        if (schluessel || s.nummernliste || (s.art != Art::Text && s.art != Art::Memo)) l.spalten.push_back(s);
    }
    return l;
}

QString Ueberlauf_Text(const QString& zeile, const QString& spalte, const QVariant& wert)
{
    return zeile + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + spalte + Lesegrund_Text(Lesegrund::Ueberlauf, wert);
}

QString Lesefehler_Spalte() { return QStringLiteral("Die Spalte ") + fehlspalte + fehlwert; }

std::optional<QStringList> Felder_lesen(const Tabelle& t, const Ergebnismenge& rs)
{
    grund = Lesegrund::Keiner;
    QStringList felder;
    felder.reserve(static_cast<qsizetype>(t.spalten.size()));
    for (int i = 0; i < static_cast<int>(t.spalten.size()); ++i) {
        QString feld;
        const Spalte& s = t.spalten[static_cast<size_t>(i)];
        const QVariant v = rs.wert(i);
        if (!feld_aus_wert(s, v, feld)) {
            fehlspalte = s.name;
            fehlwert = Lesegrund_Text(grund, v);
            fehlzeile = zeile_benennen(t, [&](int k) { return rs.wert(k); });
            return std::nullopt;
        }
        felder << feld;
    }
    return felder;
}

QStringList Felder_wie_gespeichert(const Tabelle& t, const Ergebnismenge& rs, QString& unlesbar)
{
    unlesbar.clear();
    zeile_ausserhalb = false;
    const bool vorher = std::exchange(wie_gespeichert, true);
    QStringList felder;
    for (int i = 0; i < static_cast<int>(t.spalten.size()); ++i) {
        QString feld;
        feld_aus_wert(t.spalten[static_cast<size_t>(i)], rs.wert(i), feld);
        felder << feld;
    }
    wie_gespeichert = vorher;
    if (zeile_ausserhalb)
        unlesbar = zeile_benennen(t, [&](int k) { return rs.wert(k); }) + QStringLiteral(": Die Spalte ") + fehlspalte + zeile_grund;
    zeile_ausserhalb = false;
    return felder;
}

QString Zeile_bauen(const QStringList& felder, bool zeilenumbruch_ersetzen)
{
    QString z;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const QString& f = felder.at(i);
        if (i + 1 == felder.size()) {
            z += f;
            break;
        }
        // Each field but the last without its trailing blanks, the first also without leading ones.
        qsizetype a = 0, e = f.size();
        if (i == 0)
            while (a < e && f.at(a) == QLatin1Char(' ')) ++a;
        while (e > a && f.at(e - 1) == QLatin1Char(' ')) --e;
        z += QStringView(f).mid(a, e - a);
        z += QLatin1Char(';');
    }
    if (zeilenumbruch_ersetzen) umbrueche_ersetzen(z);
    return z;
}

// Export: writes the rows in the order of t.ordnung, one line each, and counts them
// in Zeilen_Zaehler. Esc asks whether to stop; a stop leaves the earlier file as it was.
bool Exportieren(const Tabelle& t)
{
    using namespace Module1;
    // While another job runs, it does not start: the file stays as it is.
    const Lauf lauf(titel(t) + QStringLiteral(" exportieren"), nullptr);
    if (lauf.abgelehnt()) return false;
    Tabellen_Zaehler += 1;
    Pfad_Datei = Pfad(t);
    Sanduhr sanduhr;
    Ansi::Schreiber datei;
    bool balken = false;
    auto fehlschlag = [&]() {
        Daten_Ende = -1;
        Recordset_Haupt.schliessen();
        if (balken) Balken_schliessen();
        datei.verwerfen();
        DB_Fehler_zaehlen(1);
        Unvollstaendig_markieren(Pfad_Datei, DB_Fehlertext);
        return false;
    };

    if (!datei.oeffnen(Pfad_Datei)) {
        Module1::Fehler_merken(Schreibfehler(Pfad_Datei, datei));
        return fehlschlag();
    }
    Meldung_Titel = titel(t) + QStringLiteral(" exportieren");
    Zeilen_Zaehler = 0;
    SQL_Text = QStringLiteral("SELECT *  FROM ") + DB_Praefix.trimmed() + t.name + QStringLiteral("  ORDER BY ") + t.ordnung;
    Direktexport direkt;
    const bool schnell = direkt.oeffnen(SQL_Text);
    if (!schnell && !Recordset_Haupt.oeffnen()) return fehlschlag();
    const auto ende = [&]() { return schnell ? direkt.ende() : Recordset_Haupt.ende(); };
    if (!ende()) {
        Zeilen_Anzahl = schnell ? Ergebnismenge::zaehlen(SQL_Text) : Recordset_Haupt.anzahl();
        Balken_oeffnen(Zeilen_Anzahl, Meldung_Titel);
        balken = true;
    }
    const std::vector<int> folge = dateifolge(t);
    QStringList zeile;
    QString text;
    std::string bytes;
    grund = Lesegrund::Keiner;
    // Rows holding a number their record cannot: written as stored, each named in the protocol,
    // the first also in the one message of the table.
    int32_t ausserhalb = 0;
    QString erste, erste_import;
    struct Wie_gespeichert {
        Wie_gespeichert() { wie_gespeichert = true; }
        ~Wie_gespeichert() { wie_gespeichert = false; }
    } wie_gespeichert_schreiben;
    while (!ende()) {
        bool zahlen = true;
        bool schmal = false;
        zeile_ausserhalb = false;
        zeile_abgelehnt = false;
        if (schnell) {
            schmal = direkt.zeile_schmal(t, folge, bytes);
            if (!schmal) zahlen = direkt.zeile(t, folge, text);
        } else if (const auto felder = Felder_lesen(t, Recordset_Haupt)) {
            zeile.clear();
            for (const int pos : folge) zeile << (t.maskieren ? Feld_maskieren(felder->at(pos)) : felder->at(pos));
            text = Zeile_bauen(zeile, t.zeilenumbruch_ersetzen);
        } else {
            zahlen = false;
        }
        if (!zahlen) {
            Module1::Fehler_merken(QStringLiteral("Eine Zeile der Tabelle ") + t.name + QStringLiteral(" kann nicht gelesen werden"));
            return fehlschlag();
        }
        if (zeile_ausserhalb) {
            const QString name = schnell ? zeile_benennen(t, [&](int k) { return direkt.wert(k); })
                                         : zeile_benennen(t, [&](int k) { return Recordset_Haupt.wert(k); });
            const QString meldung = name + QStringLiteral(": Die Spalte ") + fehlspalte + zeile_grund;
            const QString import = zeile_abgelehnt ? QStringLiteral("; der Import nimmt sie nicht an") : zeile_lesung;
            Protokoll_schreiben(2, QStringLiteral("- ") + meldung + QStringLiteral(", wie gespeichert geschrieben") + import);
            if (ausserhalb++ == 0) erste = meldung, erste_import = import;
        }
        ++Zeilen_Zaehler;
        if (!(schmal ? datei.zeile_latin1(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))) : datei.zeile(text))) {
            Module1::Fehler_merken(Schreibfehler(Pfad_Datei, datei));
            return fehlschlag();
        }
        Balken_weiter(Meldung_Titel);
        if (Abbruch_bestaetigt()) {
            // A cut file would later be imported as the whole table: the earlier file stays.
            datei.verwerfen();
            Verwaltung::Export_abgebrochen(wort(t), Zeilen_Zaehler);
            Recordset_Haupt.schliessen();
            Balken_schliessen();
            return false;
        }
        if (schnell) {
            if (!direkt.weiter() && direkt.fehler().isValid()) {
                DB_Fehler_merken(direkt.fehler());
                return fehlschlag();
            }
        } else if (!Recordset_Haupt.weiter() && Recordset_Haupt.fehler().isValid()) {
            return fehlschlag();
        }
    }
    Daten_Ende = -1;
    Recordset_Haupt.schliessen();
    if (balken) Balken_schliessen();
    balken = false;
    if (!datei.schliessen()) {
        Module1::Fehler_merken(Schreibfehler(Pfad_Datei, datei));
        return fehlschlag();
    }
    Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort(t) + QStringLiteral(" exportiert (") + QString::number(Zeilen_Zaehler)
                               + QStringLiteral(" Sätze geschrieben)"));
    if (ausserhalb > 0) {
        // Every row is in the file; the import refuses such a value, so the clerk is told once.
        Module1::Fehler_merken(erste + (ausserhalb > 1 ? QStringLiteral(" (und ") + QString::number(ausserhalb - 1)
                                                            + QStringLiteral(" weitere Zeilen, siehe Protokoll)")
                                                      : QString())
                               + QStringLiteral(". Die Zeile ist geschrieben, wie sie gespeichert ist")
                               + erste_import + QLatin1Char('.'));
        DB_Fehler_zaehlen(1);
    }
    return true;
}

// Import: the file is read and split completely before the table is emptied, and emptying
// and filling run in one transaction, so a missing, unreadable or malformed file leaves the
// table as it was. A failing insert takes everything back, unless the table reports such rows
// itself (fehlgeschlagen): then the import goes on without the row. Esc asks whether to stop;
// a stop takes the table back as well. Import_Satz_Nr counts the rows really inserted.
bool Importieren(const Tabelle& t)
{
    using namespace Module1;
    // While another job runs, it does not start: the table stays as it is.
    const Lauf lauf((t.importwort.isEmpty() ? titel(t) : t.importwort) + QStringLiteral(" importieren"), nullptr);
    if (lauf.abgelehnt()) return false;
    Pfad_Datei = Pfad(t);
    if (!Datei_vorhanden(Pfad_Datei)) {
        Module1::Fehler_zaehlen();
        return false;
    }
    Sanduhr sanduhr;
    bool balken = false;
    size_t gelesen = 0;   // lines handled before the one that failed
    auto fehlschlag = [&]() {
        Daten_Ende = -1;
        if (balken) Balken_schliessen();
        DB_Fehler_zaehlen(1, QStringLiteral("(Satz Nr.") + QString::number(gelesen) + QLatin1Char(')'));
        return false;
    };

    Import_Satz_Nr = 0;
    const std::vector<int> folge = dateifolge(t);
    std::vector<QVariant> werte;
    Ansi::Leser datei;
    datei.setLfBeendet(false);
    // First pass: every line must split and convert before anything is emptied. The values are
    // kept for the insert as far as the budget of Vorrat allows; beyond it the second pass reads
    // and checks the lines again, so a large file does not double in memory.
    if (!datei.oeffnen(Pfad_Datei)) {
        Module1::Fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht gelesen werden"));
        return fehlschlag();
    }
    if (const auto sperre = Importsperre(Pfad_Datei, wort(t))) {
        Module1::Fehler_merken(*sperre);
        return fehlschlag();
    }
    Vorrat vorrat;
    vorrat.reservieren(QFileInfo(Pfad_Datei).size());
    werte.assign(t.spalten.size(), QVariant());
    // Every line the import cannot take is named: the first in the one message, with how many
    // more there are, each further one in the protocol. The table then stays as it was.
    int32_t abgelehnt = 0;
    QString erste_ablehnung;
    size_t erste_zeile = 0;
    std::optional<Protokoll_Sitzung> sitzung;
    for (; !datei.ende(); ++gelesen) {
        const QByteArrayView roh = datei.zeile_roh();
        if (gelesen == 0) vorrat.datei(roh.data());
        if (zeile_direkt(t, folge, roh, datei, vorrat, werte)) continue;
        Import_Zeile = datei.text(roh);
        if (zeile_umsetzen(t, folge, gelesen + 1, werte)) {
            vorrat.aufnehmen(werte);
            continue;
        }
        // The reason out of the collector, shown nowhere yet.
        DB_Fehler_melden(0);
        if (abgelehnt++ == 0) {
            erste_ablehnung = DB_Fehlertext;
            erste_zeile = gelesen;
            sitzung.emplace();
        } else {
            Protokoll_schreiben(2, QStringLiteral("- ") + DB_Fehlertext);
        }
    }
    if (abgelehnt > 0) {
        sitzung.reset();
        Module1::Fehler_merken(erste_ablehnung + (abgelehnt > 1 ? QStringLiteral(" (und ") + QString::number(abgelehnt - 1)
                                                                      + QStringLiteral(" weitere Zeilen, siehe Protokoll)")
                                                                : QString()));
        gelesen = erste_zeile;
        return fehlschlag();
    }
    const size_t zeilen = gelesen;
    const bool aus_vorrat = vorrat.vollstaendig();
    if (!aus_vorrat && !datei.oeffnen(Pfad_Datei)) {
        Module1::Fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht gelesen werden"));
        gelesen = 0;
        return fehlschlag();
    }
    gelesen = 0;

    Verwaltung::Tabellenarbeit arbeit(Verwaltung::Taetigkeit::Importieren, t.importwort.isEmpty() ? wort(t) : t.importwort);
    // Without its transaction the table would be emptied and filled row by row, visible halfway.
    if (!arbeit.bereit()) return fehlschlag();
    if (!arbeit.leeren(t.name)) return false;
    Meldung_Titel = (t.importwort.isEmpty() ? titel(t) : t.importwort) + QStringLiteral(" importieren");
    Zeilen_Anzahl = 1;
    Balken_oeffnen(1, Meldung_Titel);   // sets Import_Satz_Nr to 0
    balken = true;

    QStringList namen, fragen;
    for (const Spalte& s : t.spalten) {
        namen << s.name;
        fragen << QStringLiteral("?");
    }
    Einfuegeanweisung einfuegen;
    if (!einfuegen.vorbereiten(QStringLiteral("INSERT INTO ") + DB_Praefix.trimmed() + t.name + QStringLiteral(" (") + namen.join(QLatin1Char(','))
                               + QStringLiteral(") VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')'))) {
        DB_Fehler_merken(einfuegen.fehler());
        return fehlschlag();
    }
    werte.assign(t.spalten.size(), QVariant());
    bool abgebrochen = false;
    for (; aus_vorrat ? gelesen < zeilen : !datei.ende(); ++gelesen) {
        if (aus_vorrat) {
            vorrat.holen(gelesen, werte);
        } else {
            Import_Zeile = datei.zeile();
            if (!zeile_umsetzen(t, folge, gelesen + 1, werte)) return fehlschlag();
        }
        if (!t.vor_einfuegen || t.vor_einfuegen(werte)) {
            if (einfuegen.ausfuehren(werte)) {
                ++Import_Satz_Nr;
            } else {
                DB_Fehler_merken(einfuegen.fehler());
                // A failure of the database rather than of the row (its transaction taken back,
                // a full disk) meets every row after it: the import stops with one message.
                if (!t.fehlgeschlagen || Transaktion::verloren() || datenbankweit(einfuegen.fehler())) return fehlschlag();
                t.fehlgeschlagen(werte);
            }
        }
        Balken_weiter(Meldung_Titel);
        if (Abbruch_bestaetigt()) {
            abgebrochen = true;
            break;
        }
    }
    if (abgebrochen) {
        arbeit.abgebrochen(Import_Satz_Nr);
        return false;
    }
    if (!arbeit.bestaetigen()) {
        Import_Satz_Nr = 0;
        return fehlschlag();
    }
    Balken_schliessen();
    Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort(t) + QStringLiteral(" importiert (") + QString::number(Import_Satz_Nr)
                               + QStringLiteral(" Sätze geschrieben)"));
    return true;
}

} // namespace Datenbank::Tabellentext
