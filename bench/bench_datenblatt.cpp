// The tank sheet of a case with 200 tanks of 5 chambers each: F10 in the case window until the
// preview has painted its first page, beside a reference that reads the same rows by the same
// statements, writes the same sheet, lays out its rows into the same pages and paints the first
// with its header and footer in plain Qt code on the screen; and the building of the sheet alone
// (read from the database and written into the grid) beside the reference's building. The
// reference shares none of the program's code: before its rounds it is checked, untimed, that it
// ran the program's statements and wrote the program's sheet cell for cell.
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"
#include "printing/Datenblaetter.h"
#include "printing/frmPreview.h"
#include "platform/Plattform.h"
#include "platform/Registerkarte.h"
#include "printing/Datenblatt.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "benchmarks_laufen.h"
#include "fall_1234.h"
#include "mitschnitt.h"
#include "register_fuellen.h"
#include "runden.h"
#include "vorschau_f10.h"
#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace {

// The tanks of the case and the chambers of each; a probe run takes a few tanks.
const int Tanks = groesse(200, 10);
constexpr int Kammern = 5;

// A first-start database with case 00001234/1: its operator and 200 tanks of 5 chambers, each
// tank with a remark and two protective measures for its pipes.
void vorbereiten()
{
    if (!erststart_anlegen([] {
            Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
        }))
        return;
    fall_1234_anlegen();
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("SELECT Nr FROM Schutzvorkehrungen ORDER BY Nr LIMIT 2"));
    QStringList massnahmen;
    while (q.next()) massnahmen << q.value(0).toString();
    Fuellung::Fuellen(Lagerbehaelter::Beschreibung(), Tanks, [&](Fuellung::Zeile& z, int i) {
        tank_1234(z, i + 1);
        z["Bezeichnung"] = QStringLiteral("Tankbau Süd");
        z["Hersteller"] = QStringLiteral("HN-%1").arg(i + 1);
        z["Prüfpflichtig"] = 1;
        z["StillegungDat"] = Fuellung::Kein_Datum();
        z["Prüffrist"] = 60;
        z["Baujahr"] = QStringLiteral("1998");
        z["AufstellungDat"] = Fuellung::Datum(QDate(1998, 5, 17));
        z["BehälterwandDE"] = -1;
        z["AuffangraumVol"] = 12.5;
        // No measures for the tank itself, two for its pipes: a block of a page.
        z["BehälterSchutz"] = QString();
        z["RohrleitungSchutz"] = massnahmen.join(QLatin1Char(','));
        z["Bemerkung"] = QStringLiteral("Geprüft; Mängel behoben\r\nNachkontrolle 2024");
    });
    Fuellung::Fuellen(LagerBKammern::Beschreibung(), Tanks * Kammern, [&](Fuellung::Zeile& z, int i) {
        tank_1234(z, i / Kammern + 1);
        z["MedienNr"] = i % Kammern + 1;
        z["MedienInhalt"] = QStringLiteral("Heizöl EL");
        z["Rauminhalt"] = 1000;
        z["WGK"] = QStringLiteral("2");
        z["Batterie"] = i % Kammern == 0 ? 1 : 0;
        z["AnzVolumen"] = QStringLiteral("3");
        z["Volumen"] = QStringLiteral("1000");
        z["GesVolumen"] = QStringLiteral("3000");
    });
    Schluessel::Vorgang_AZ = QStringLiteral("1234");
    Schluessel::Vorgang_Nr = 1;
    Schluessel::Vorgang_Nr_Anzeige = QStringLiteral("1");
    Schluessel::Vorgang_Amt = QStringLiteral("Umweltamt");
    Schluessel::Vorgang_SB = QStringLiteral("Meier");
}

// The case window from the main window's menu with case 1234/1 on the tank page, active.
Vorgaenge* vorgangsfenster()
{
    ZEL* hauptfenster = programm_starten();
    QMdiSubWindow* rahmen = hauptfenster->arbeitsbereich()->activeSubWindow();
    auto* v = rahmen ? dynamic_cast<Vorgaenge*>(rahmen->widget()) : nullptr;
    if (!v) {
        hauptfenster->Menue11_Click(0);
        rahmen = hauptfenster->arbeitsbereich()->activeSubWindow();
        v = rahmen ? dynamic_cast<Vorgaenge*>(rahmen->widget()) : nullptr;
        if (!v) return nullptr;
        v->SSTab1()->Tab_setzen(2);
        v->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    }
    v->activateWindow();
    QApplication::processEvents();
    return v;
}

// F10 in the case window until the preview's page view has painted: the sheet read and built,
// laid out into its pages, the first painted. The preview is closed afterwards, untimed.
Messung vorschau()
{
    Vorgaenge* v = vorgangsfenster();
    if (!v) return {};
    const double cpu = prozessorzeit_ms();
    const double ms = f10_bis_gemalt(v, 30000);
    const double cpu_ms = prozessorzeit_ms() - cpu;
    if (ms < 0) return {};
    const Messung m{ms, static_cast<double>(frmPreview::Instanz()->GridPreview()->pageCount()), cpu_ms};
    return vorschau_schliessen() ? m : Messung{};
}

// ---- The reference: the same sheet read, written, laid out and its first page painted in plain Qt ----

// Lengths in tenths of a point: a row 12.75 times the font size, a header line 1.2 times its
// font's, 20 of margin in a cell left and right, 5 above and below a wrapped text.
QFont arial(double punkte, bool fett)
{
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(static_cast<int>(std::lround(punkte * 10)));
    f.setBold(fett);
    return f;
}

enum Ausrichtung { Links, Rechts, Mitte };

struct Zelle {
    QString text;
    bool fett = false, silber = false;
    Ausrichtung ausrichtung = Links;
    bool mehrzeilig = false;   // wraps within its column and keeps its line breaks
};

// One line of the header or footer: its runs (text, font, right-aligned, page number) and height.
struct Kopflauf {
    QString text;
    QFont font;
    bool rechts, nummer;
};
struct Kopflinie {
    std::vector<Kopflauf> laeufe;
    double hoehe = 0, oberlaenge = 0;
};
Kopflinie kopflinie(std::vector<Kopflauf> laeufe, const QFont& schluss)
{
    return {std::move(laeufe), 1.2 * schluss.pixelSize(), QFontMetricsF(schluss).ascent()};
}

// The sheet: four columns of the widths in characters, rows from 1, a break before a row where
// a block ends, the header and footer.
struct Blatt {
    static constexpr int Spalten = 4;
    static constexpr double Groesse = 10;   // points
    std::array<double, Spalten> breiten{22, 20, 15, 20};
    std::vector<std::array<Zelle, Spalten>> zeilen;
    std::vector<char> umbrueche;
    std::vector<Kopflinie> kopf, fuss;

    int zahl() const { return static_cast<int>(zeilen.size()); }
    Zelle& zelle(int z, int s)
    {
        if (z > zahl()) {
            zeilen.resize(static_cast<size_t>(z));
            umbrueche.resize(static_cast<size_t>(z));
        }
        return zeilen[static_cast<size_t>(z - 1)][static_cast<size_t>(s - 1)];
    }
    const Zelle& zelle(int z, int s) const
    {
        static const Zelle leer;
        return z >= 1 && z <= zahl() ? zeilen[static_cast<size_t>(z - 1)][static_cast<size_t>(s - 1)] : leer;
    }
    bool umbruch(int z) const { return z >= 1 && z <= zahl() && umbrueche[static_cast<size_t>(z - 1)]; }
};

// The record's values as the sheet shows them.
QString text(const QVariant& v)
{
    QString t = v.toString();
    qsizetype e = t.size();
    while (e > 0 && t.at(e - 1) == QLatin1Char(' ')) --e;
    t.truncate(e);
    return t;
}
QString getrimmt(const QVariant& v) { return v.toString().trimmed(); }
QString zahl(const QVariant& v) { return QString::number(v.toLongLong()); }
QString ja_nein(const QVariant& v) { return v.toLongLong() != 0 ? QStringLiteral("ja") : QStringLiteral("nein"); }
QString wand(const QVariant& v) { return v.toLongLong() != 0 ? QStringLiteral("doppelwandig") : QStringLiteral("einwandig"); }
QString monate(const QVariant& v) { return zahl(v) + QStringLiteral(" Monate"); }
QString volumen(const QVariant& v)
{
    static const QLocale deutsch(QLocale::German, QLocale::Germany);
    return deutsch.toString(v.toDouble(), 'f', 2) + QStringLiteral(" cbm");
}
// A stored date as dd.mm.yyyy; nothing for the empty date and the years before 1901.
QString datum(const QVariant& v)
{
    const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
    return d.isValid() && d.year() > 1900 ? d.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

// The rows of a tank's block: a heading (bold, silver; its value after the caption), a pair
// (caption bold, value beside it), a pair in columns 3 and 4 of the row before, an empty row, a
// heading of the protective measures of a list, the chambers' table, the break.
enum Reihe { Kopf, Kopf_rechts, Paar, Paar_rechts, Leer, Massnahmen, Kammertabelle, Bemerkung, Umbruch };
struct Blockzeile {
    Reihe reihe;
    const char* text;
    const char* spalte = nullptr;
    QString (*format)(const QVariant&) = getrimmt;
};
const Blockzeile Tankblock[] = {
    {Kopf, "Behälter-Nr. ", "MediumNr", zahl},
    {Kopf_rechts, "Wiedervorlage"},
    {Paar, "Hersteller", "Bezeichnung"},
    {Paar_rechts, "WVL-Datum", "WiedervorlageDat", datum},
    {Paar, "Hersteller-Nr", "Hersteller", text},
    {Paar_rechts, "WVL-Typ", "WiedervorlageTyp"},
    {Paar, "Prüfpflichtige Anlage", "Prüfpflichtig", ja_nein},
    {Paar, "Prüffrist alle", "Prüffrist", monate},
    {Paar, "Prüfung durch", "Prüfer"},
    {Paar, "Überwachung", "Überwachung"},
    {Paar, "Stillgelegt am", "StillegungDat", datum},
    {Paar, "Baujahr", "Baujahr", text},
    {Paar, "Aufstellung", "AufstellungDat", datum},
    {Paar, "Genehmigung", "GenehmigungDat", datum},
    {Paar_rechts, "durch", "Genehmiger"},
    {Paar, "AZ", "GenehmigerAZ"},
    {Paar, "Feststellung Eignung", "EignungDat", datum},
    {Paar_rechts, "durch", "EignungDurch"},
    {Paar, "AZ", "EignungAZ"},
    {Leer, nullptr},
    {Kopf, "Behälter"},
    {Paar, "Werkstoff", "BehWerkstoff"},
    {Paar, "Behälterwand", "BehälterwandDE", wand},
    {Paar, "Auffangraum", "Auffangraum", ja_nein},
    {Paar, "Volumen", "AuffangraumVol", volumen},
    {Paar, "im Gebäude", "AuffangraumIG", ja_nein},
    {Paar, "im Freien", "AuffangraumIF", ja_nein},
    {Paar, "oberirdisch", "StandortO", ja_nein},
    {Paar, "unterirdisch", "StandortU", ja_nein},
    {Leer, nullptr},
    {Kammertabelle, "Kammer-Nr. |Kammer-Inhalt. |Rauminhalt |Wassergefährdungsklasse "},
    {Leer, nullptr},
    {Massnahmen, "Schutzvorkehrungen", "BehälterSchutz"},
    {Leer, nullptr},
    {Kopf, "Rohrleitungen"},
    {Paar, "Werkstoff", "RohrWerkstoff"},
    {Paar, "Wandstärke", "RohrleitungDE", wand},
    {Paar, "im Gebäude", "RohrleitungIG", ja_nein},
    {Paar, "im Freien", "RohrleitungIF", ja_nein},
    {Paar, "oberirdisch", "RohrleitungO", ja_nein},
    {Paar, "unterirdisch", "RohrleitungU", ja_nein},
    {Leer, nullptr},
    {Massnahmen, "Schutzvorkehrungen Rohrleitung", "RohrleitungSchutz"},
    {Leer, nullptr},
    {Kopf, "Infrastrukturelle Einrichtungen"},
    {Paar, "Kontrollgänge", "MaßnahmeK", ja_nein},
    {Paar, "Störmeldeeinrichtungen", "MaßnahmeS", ja_nein},
    {Paar, "Alarm / Maßnahmeplan", "MaßnahmeA", ja_nein},
    {Bemerkung, "Bemerkung", "Bemerkung"},
    {Umbruch, nullptr},
};

// The statements run by the engine's C API on the connection's own handle, each parsed once and
// kept by its text while the sheet is read; the values bound where a statement repeats with
// others. The rows come back with their values by column, the columns found by name.
struct Zeilen {
    std::vector<QByteArray> spalten;
    std::vector<std::vector<QVariant>> werte;
    int spalte(const char* name) const
    {
        for (size_t k = 0; k < spalten.size(); ++k)
            if (spalten[k] == name) return static_cast<int>(k);
        return -1;
    }
};
class Leser {
public:
    explicit Leser(sqlite3* db) : db_(db) {}
    ~Leser()
    {
        for (const auto& [text, st] : gehalten_) sqlite3_finalize(st);
    }
    Leser(const Leser&) = delete;
    Leser& operator=(const Leser&) = delete;

    // The rows of sql with the values bound to its parameters (whole numbers and texts).
    Zeilen lesen(const QByteArray& sql, const std::vector<QVariant>& werte = {})
    {
        Zeilen z;
        sqlite3_stmt*& st = gehalten_[sql];
        if (!st && sqlite3_prepare_v2(db_, sql.constData(), static_cast<int>(sql.size()), &st, nullptr) != SQLITE_OK) return z;
        for (size_t i = 0; i < werte.size(); ++i) {
            const int k = static_cast<int>(i) + 1;
            if (werte[i].typeId() == QMetaType::QString) {
                const QByteArray t = werte[i].toString().toUtf8();
                sqlite3_bind_text(st, k, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
            } else {
                sqlite3_bind_int64(st, k, werte[i].toLongLong());
            }
        }
        const int n = sqlite3_column_count(st);
        for (int k = 0; k < n; ++k) z.spalten.emplace_back(sqlite3_column_name(st, k));
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::vector<QVariant>& zeile = z.werte.emplace_back(static_cast<size_t>(n));
            for (int k = 0; k < n; ++k) {
                QVariant& w = zeile[static_cast<size_t>(k)];
                switch (sqlite3_column_type(st, k)) {
                case SQLITE_INTEGER: w = static_cast<qlonglong>(sqlite3_column_int64(st, k)); break;
                case SQLITE_FLOAT: w = sqlite3_column_double(st, k); break;
                case SQLITE_TEXT:
                    w = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, k)), sqlite3_column_bytes(st, k));
                    break;
                default: break;
                }
            }
        }
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        return z;
    }

private:
    sqlite3* db_;
    std::map<QByteArray, sqlite3_stmt*> gehalten_;
};

// The texts of the protective measures of a stored list, in the catalogue's order.
QStringList massnahmen(Leser& leser, const QString& liste)
{
    QString t = liste.trimmed();
    if (t.endsWith(QLatin1Char(','))) t.chop(1);
    QStringList nummern;
    for (const QString& n : t.split(QLatin1Char(','))) nummern << QString::number(n.trimmed().toInt());
    const Zeilen m = leser.lesen("SELECT *  FROM Schutzvorkehrungen  WHERE Nr IN (" + nummern.join(QLatin1Char(',')).toUtf8() + ") ORDER BY Schutz");
    QStringList texte;
    const int schutz = m.spalte("Schutz");
    for (const std::vector<QVariant>& z : m.werte) texte << z[static_cast<size_t>(schutz)].toString().trimmed();
    return texte;
}

// The tank sheet of the case az/nr as the program writes it: the case's tanks by number, their
// chambers, the header with the office, clerk and file number, the page number at the foot.
Blatt bauen(const QString& az8, const QString& az, int nr, const QString& amt, const QString& sb)
{
    Blatt b;
    const QString regel(96, QLatin1Char('_'));
    b.kopf = {kopflinie({{QStringLiteral("Lagerbehälter"), arial(18, true), false, false},
                         {QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")), arial(10, false), true, false}},
                        arial(10, false)),
              kopflinie({{regel, arial(10, false), true, false}}, arial(10, false)),
              kopflinie({{QStringLiteral("Amt: ") + amt.trimmed(), arial(14, true), false, false}}, arial(14, true)),
              kopflinie({{QStringLiteral("Sachbearbeiter: ") + sb, arial(14, true), false, false}}, arial(14, true)),
              kopflinie({{QStringLiteral("Aktenzeichen: ") + az.trimmed() + QStringLiteral("/") + QString::number(nr), arial(14, true), false, false}},
                        arial(14, true)),
              kopflinie({{regel, arial(12, false), false, false}}, arial(12, false))};
    b.fuss = {kopflinie({}, arial(Blatt::Groesse, false)),
              kopflinie({{QStringLiteral("Seite "), arial(8, false), true, false}, {QString(), arial(8, false), true, true}}, arial(8, false))};
    Leser leser(programm_handle());
    const QByteArray fall = " AND NR = " + QByteArray::number(nr);
    const Zeilen tanks = leser.lesen("SELECT * FROM Lagerbehälter WHERE AZ = '" + az8.toUtf8() + "'" + fall + " AND Anlageart = 'L' ORDER BY MediumNr");
    if (tanks.werte.empty()) return b;
    // The chambers of the case whose tank number cannot be read, to be named.
    leser.lesen("SELECT AZ,Nr,MediumNr,MedienNr FROM LagerBKammern WHERE NOT (lesbar(MediumNr, 16) = 1) AND AZ = '" + az8.toUtf8() + "'" + fall);
    // The columns of the block's rows.
    std::vector<int> spalten;
    for (const Blockzeile& r : Tankblock) spalten.push_back(r.spalte ? tanks.spalte(r.spalte) : -1);
    const int nummer = tanks.spalte("MediumNr");
    const auto setzen = [&b](int z, int s, const QString& t, bool fett = false, bool silber = false, Ausrichtung a = Links) {
        Zelle& c = b.zelle(z, s);
        c.text = t;
        c.fett = fett;
        c.silber = silber;
        c.ausrichtung = a;
    };
    int z = 0;
    for (const std::vector<QVariant>& tank : tanks.werte) {
        for (size_t i = 0; i < std::size(Tankblock); ++i) {
            const Blockzeile& r = Tankblock[i];
            const auto wert = [&] { return spalten[i] < 0 ? QString() : r.format(tank[static_cast<size_t>(spalten[i])]); };
            const QString caption = QString::fromUtf8(r.text);
            switch (r.reihe) {
            case Kopf: setzen(++z, 1, caption + wert(), true, true); break;
            case Kopf_rechts: setzen(z, 3, caption, true, true); break;
            case Paar:
                setzen(++z, 1, caption, true);
                b.zelle(z, 2).text = wert();
                break;
            case Paar_rechts:
                setzen(z, 3, caption, true);
                setzen(z, 4, wert());
                break;
            case Leer: ++z; break;
            case Umbruch:
                b.zelle(++z, 1);
                b.umbrueche[static_cast<size_t>(z - 1)] = 1;
                break;
            case Massnahmen: {
                setzen(++z, 1, caption, true, true);
                const QString liste = tank[static_cast<size_t>(spalten[i])].toString();
                if (liste.trimmed().isEmpty()) setzen(z, 2, QStringLiteral(" - keine -"));
                else
                    for (const QString& m : massnahmen(leser, liste)) setzen(++z, 1, m);
                break;
            }
            case Kammertabelle: {
                const QStringList koepfe = caption.split(QLatin1Char('|'));
                ++z;
                for (int s = 0; s < koepfe.size(); ++s) setzen(z, s + 1, koepfe[s], true, true);
                const Zeilen k = leser.lesen("SELECT * FROM LagerBKammern WHERE AZ = ? AND NR = ? AND MediumNr = ? ORDER BY MedienNr",
                                             {az8, nr, tank[static_cast<size_t>(nummer)]});
                const int medium = k.spalte("MedienNr"), inhalt = k.spalte("MedienInhalt"), raum = k.spalte("Rauminhalt"), wgk = k.spalte("WGK"),
                          batterie = k.spalte("Batterie"), anzahl = k.spalte("AnzVolumen"), volumen_je = k.spalte("Volumen"),
                          gesamt = k.spalte("GesVolumen");
                for (const std::vector<QVariant>& kammer : k.werte) {
                    const auto w = [&kammer](int spalte) -> const QVariant& { return kammer[static_cast<size_t>(spalte)]; };
                    setzen(++z, 1, zahl(w(medium)), false, false, Mitte);
                    setzen(z, 2, text(w(inhalt)));
                    setzen(z, 3, volumen(w(raum)), false, false, Rechts);
                    setzen(z, 4, text(w(wgk)));
                    if (w(batterie).toLongLong() == 1) {
                        setzen(++z, 2, QStringLiteral("Batterietank"));
                        setzen(z, 3, getrimmt(w(anzahl)) + QStringLiteral(" x ") + getrimmt(w(volumen_je)) + QStringLiteral(" = ") + getrimmt(w(gesamt)) + QStringLiteral(" cbm"),
                               false, false, Rechts);
                    }
                }
                break;
            }
            case Bemerkung: {
                setzen(++z, 1, caption, true);
                Zelle& c = b.zelle(z, 2);
                c.mehrzeilig = true;
                c.text = wert();
                break;
            }
            }
        }
        // The next tank's block begins on this one's break row.
        --z;
    }
    return b;
}

// The room of a column in tenths of a point: its characters as wide as the digit, and margin.
std::vector<double> spaltenlinks(const Blatt& b)
{
    const double zeichen = QFontMetricsF(arial(Blatt::Groesse, false)).horizontalAdvance(QLatin1Char('0'));
    std::vector<double> links{0};
    for (const double breite : b.breiten) links.push_back(links.back() + breite * zeichen + 37.5);
    return links;
}

double kopfhoehe(const std::vector<Kopflinie>& l)
{
    double h = 0;
    for (const Kopflinie& k : l) h += k.hoehe;
    return h;
}
void kopf_malen(QPainter& p, const std::vector<Kopflinie>& linien, double breite, double y, int seite)
{
    for (const Kopflinie& l : linien) {
        double links = 0, rechts_breite = 0;
        for (const Kopflauf& r : l.laeufe)
            if (r.rechts) rechts_breite += QFontMetricsF(r.font).horizontalAdvance(r.nummer ? QString::number(seite) : r.text);
        double rechts = breite - rechts_breite;
        for (const Kopflauf& r : l.laeufe) {
            const QString t = r.nummer ? QString::number(seite) : r.text;
            p.setFont(r.font);
            double& x = r.rechts ? rechts : links;
            p.drawText(QPointF(x, y + l.oberlaenge), t);
            x += QFontMetricsF(r.font).horizontalAdvance(t);
        }
        y += l.hoehe;
    }
}

// A cell as laid out: on one line, or wrapped in the room it has.
struct Zellform {
    bool umbrochen = false;
    double breite = 0;   // the room of a wrapped text
};

// The sheet laid out into pages: every cell's text measured, a text that does not fit its room
// (its cell and, left-aligned, the empty cells to its right) wrapped there and its row made as
// high as it needs; a page ends where the next row would not fit below the header or a break
// row begins. A last page of empty rows is not counted.
struct Umbruchplan {
    std::vector<double> links;                      // left edge of each column, from 0
    std::vector<std::pair<int, int>> seiten;        // first and last row
    std::vector<double> hoehen;                     // per row
    std::map<std::pair<int, int>, Zellform> formen; // the wrapped cells
};
Umbruchplan planen(const Blatt& b, const QSizeF& flaeche)
{
    Umbruchplan u;
    const QFont normal = arial(Blatt::Groesse, false), fett = arial(Blatt::Groesse, true);
    const QFontMetricsF m(normal), m_fett(fett);
    u.links = spaltenlinks(b);
    const double platz = flaeche.height() - kopfhoehe(b.kopf) - 60 - kopfhoehe(b.fuss);
    const double standard = 12.75 * Blatt::Groesse;
    u.hoehen.assign(static_cast<size_t>(b.zahl()) + 1, standard);
    double y = 0;
    int erste = 1;
    const auto leer = [&b](int z) {
        for (int s = 1; s <= Blatt::Spalten; ++s)
            if (!b.zelle(z, s).text.isEmpty()) return false;
        return true;
    };
    for (int z = 1; z <= b.zahl(); ++z) {
        double h = standard;
        for (int s = 1; s <= Blatt::Spalten; ++s) {
            const Zelle& c = b.zelle(z, s);
            if (c.text.isEmpty()) continue;
            const QFontMetricsF& fm = c.fett ? m_fett : m;
            int bis = s;
            if (c.ausrichtung == Links)
                while (bis < Blatt::Spalten && b.zelle(z, bis + 1).text.isEmpty()) ++bis;
            const double raum = u.links[static_cast<size_t>(bis)] - u.links[static_cast<size_t>(s - 1)] - 40;
            QString zeile = c.text;
            const double noetig = fm.horizontalAdvance(c.mehrzeilig ? zeile.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')) : zeile);
            // A multi-line text wraps where it has no free cells or does not fit them; a single
            // line only where even set smaller it would not fit.
            const bool umbrochen = c.mehrzeilig ? bis == s || noetig > raum : noetig > raum && noetig * 70 / (c.fett ? fett : normal).pixelSize() > raum;
            if (!umbrochen) continue;
            const double th = fm.boundingRect(QRectF(0, 0, raum, 1e9), Qt::TextWordWrap, c.text).height() + 10;
            u.formen[{z, s}] = {true, raum};
            h = std::max(h, th);
        }
        u.hoehen[static_cast<size_t>(z)] = h;
        if (z > erste && (b.umbruch(z) || y + h > platz)) {
            u.seiten.emplace_back(erste, z - 1);
            erste = z;
            y = 0;
        }
        y += h;
    }
    u.seiten.emplace_back(erste, b.zahl());
    while (u.seiten.size() > 1) {
        bool alle_leer = true;
        for (int z = u.seiten.back().first; z <= u.seiten.back().second && alle_leer; ++z) alle_leer = leer(z);
        if (!alle_leer) break;
        u.seiten.pop_back();
    }
    return u;
}

// A page of the sheet as wide as the preview's room: the paper white, inside its margins the
// header, the page's rows (silver backs, texts, grid lines) and the footer.
class Referenzseite : public QWidget {
public:
    Referenzseite(const Blatt& b, const Umbruchplan& u, const QRectF& papier, const QRectF& flaeche, const QSize& raum)
        : b_(b), u_(u), papier_(papier), flaeche_(flaeche)
    {
        resize(raum);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::gray);
        const double massstab = width() / papier_.width();
        p.scale(massstab, massstab);
        p.fillRect(papier_, Qt::white);
        p.translate(flaeche_.topLeft());
        const QFont normal = arial(Blatt::Groesse, false), fett = arial(Blatt::Groesse, true);
        kopf_malen(p, b_.kopf, flaeche_.width(), 0, 1);
        const auto [erste, letzte] = u_.seiten.front();
        double y = kopfhoehe(b_.kopf) + 60;
        const double gesamt = u_.links.back();
        std::vector<QLineF> linien;
        for (int z = erste; z <= letzte; ++z) {
            const double h = u_.hoehen[static_cast<size_t>(z)];
            for (int s = 1; s <= Blatt::Spalten; ++s) {
                const Zelle& c = b_.zelle(z, s);
                const QRectF zelle(u_.links[static_cast<size_t>(s - 1)], y, u_.links[static_cast<size_t>(s)] - u_.links[static_cast<size_t>(s - 1)], h);
                if (c.silber) p.fillRect(zelle, QColor(0xC0, 0xC0, 0xC0));
                linien.emplace_back(zelle.topLeft(), zelle.bottomLeft());
                if (c.text.isEmpty()) continue;
                p.setFont(c.fett ? fett : normal);
                const int wie = c.ausrichtung == Rechts ? Qt::AlignRight : c.ausrichtung == Mitte ? Qt::AlignHCenter : Qt::AlignLeft;
                const auto form = u_.formen.find({z, s});
                if (form != u_.formen.end())
                    p.drawText(QRectF(zelle.left() + 20, y + 5, form->second.breite, h - 10), wie | Qt::AlignTop | Qt::TextWordWrap, c.text);
                else
                    p.drawText(zelle.adjusted(20, 0, -20, 0), wie | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, c.text);
            }
            linien.emplace_back(gesamt, y, gesamt, y + h);
            linien.emplace_back(0, y, gesamt, y);
            y += h;
        }
        linien.emplace_back(0, y, gesamt, y);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
        p.drawLines(linien.data(), static_cast<int>(linien.size()));
        p.setPen(Qt::black);
        kopf_malen(p, b_.fuss, flaeche_.width(), flaeche_.height() - kopfhoehe(b_.fuss), 1);
    }

private:
    const Blatt& b_;
    const Umbruchplan& u_;
    QRectF papier_, flaeche_;
};

// The case the sheets print, as the case window hands it over.
struct Fall {
    QString az8, az, amt, sb;
    int nr;
};
Fall fall()
{
    return {QStringLiteral("%1").arg(Schluessel::Vorgang_AZ.trimmed(), 8, QLatin1Char('0')), Schluessel::Vorgang_AZ, Schluessel::Vorgang_Amt,
            Schluessel::Vorgang_SB, Schluessel::Vorgang_Nr};
}

// The reference: the sheet read and written, laid out on the page of a printer set up with the
// sheet's margins, its first page painted on the screen in the preview's room. Not inlined, so
// that an instruction count can be taken over this span alone.
[[gnu::noinline]] Messung zeitspanne_referenz(const Fall& f, const QSize& raum)
{
    QElapsedTimer t;
    t.start();
    const Blatt blatt = bauen(f.az8, f.az, f.nr, f.amt, f.sb);
    if (blatt.zahl() == 0) return {};
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setFullPage(false);
    drucker.setPageOrientation(QPageLayout::Portrait);
    drucker.setPageMargins(QMarginsF(62.5, 25, 36, 25), QPageLayout::Point);
    drucker.setColorMode(QPrinter::Color);
    // The paper and the room inside its margins, in tenths of a point.
    const QPageLayout seite = drucker.pageLayout();
    const QRectF papier(QPointF(), seite.fullRect(QPageLayout::Point).size() * 10);
    const QRectF flaeche(seite.paintRect(QPageLayout::Point).topLeft() * 10, seite.paintRect(QPageLayout::Point).size() * 10);
    const Umbruchplan u = planen(blatt, flaeche.size());
    Referenzseite bild(blatt, u, papier, flaeche, raum);
    if (!bis_gemalt(&bild, [&bild] { bild.show(); })) return {};
    return {static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(u.seiten.size())};
}

Messung referenz(const QSize& raum)
{
    const double cpu = prozessorzeit_ms();
    Messung m = zeitspanne_referenz(fall(), raum);
    m.cpu_ms = prozessorzeit_ms() - cpu;
    QApplication::processEvents();
    return m;
}

// ---- The reference's check, untimed ----

// The program's sheet of the case, built by its own code.
Datenblatt::Blatt programmblatt()
{
    const Datenblatt::Fall f{Schluessel::Vorgang_AZ, Schluessel::Vorgang_Nr, Schluessel::Vorgang_Nr_Anzeige, Schluessel::Vorgang_Amt,
                             Schluessel::Vorgang_SB};
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    Datenblaetter::Bauen(QStringLiteral("Lagerbehälter"), f, blatt, l);
    return blatt;
}

// Where the reference's work differs from the program's: its statements (as the engine ran
// them) or its sheet, cell for cell; empty when it does the same.
QString abweichung()
{
    QList<QByteArray> anweisungen_programm, anweisungen_referenz;
    Datenblatt::Blatt p;
    {
        Mitschnitt m;
        p = programmblatt();
        anweisungen_programm = m.anweisungen();
    }
    Blatt r;
    {
        Mitschnitt m;
        const Fall f = fall();
        r = bauen(f.az8, f.az, f.nr, f.amt, f.sb);
        anweisungen_referenz = m.anweisungen();
    }
    for (qsizetype i = 0; i < std::max(anweisungen_programm.size(), anweisungen_referenz.size()); ++i)
        if (anweisungen_programm.value(i) != anweisungen_referenz.value(i))
            return QStringLiteral("statement %1: program \"%2\", reference \"%3\"")
                .arg(i + 1)
                .arg(QString::fromUtf8(anweisungen_programm.value(i)), QString::fromUtf8(anweisungen_referenz.value(i)));
    // The header's and footer's texts, in their order.
    const auto texte = [](const Datenblatt::Kopftext& k) {
        QStringList t;
        for (const Datenblatt::Kopfstueck& s : k.stuecke())
            if (s.art == Datenblatt::Kopfstueck::Art::Text) t << s.wert;
        return t;
    };
    const auto eigene_texte = [](const std::vector<Kopflinie>& linien) {
        QStringList t;
        for (const Kopflinie& l : linien)
            for (const Kopflauf& k : l.laeufe)
                if (!k.nummer) t << k.text;
        return t;
    };
    if (texte(p.kopf) != eigene_texte(r.kopf) || texte(p.fuss) != eigene_texte(r.fuss)) return QStringLiteral("header or footer");
    if (p.zeilen() != r.zahl()) return QStringLiteral("rows: program %1, reference %2").arg(p.zeilen()).arg(r.zahl());
    for (int s = 1; s <= Blatt::Spalten; ++s)
        if (p.breite(s) != r.breiten[static_cast<size_t>(s - 1)]) return QStringLiteral("width of column %1").arg(s);
    for (int z = 1; z <= p.zeilen(); ++z) {
        if (p.umbruch(z) != r.umbruch(z) || p.hoehe(z) != 0) return QStringLiteral("row %1: break or height").arg(z);
        for (int s = 1; s <= Blatt::Spalten; ++s) {
            const Datenblatt::Zelle& a = p.zelle(z, s);
            const Zelle& b = r.zelle(z, s);
            const int ausrichtung = a.ausrichtung == Datenblatt::Ausrichtung::Rechts ? Rechts : a.ausrichtung == Datenblatt::Ausrichtung::Mitte ? Mitte : Links;
            if (a.text != b.text || a.fett != b.fett || a.silber != b.silber || ausrichtung != b.ausrichtung || a.mehrzeilig != b.mehrzeilig)
                return QStringLiteral("row %1, column %2: program \"%3\", reference \"%4\"").arg(z).arg(s).arg(a.text, b.text);
        }
    }
    return {};
}

// The program's and the reference's sheets laid out on the same pages, and the program's
// settings the reference writes as its own.
QString abweichung_der_seiten()
{
    const Datenblatt::Blatt p = programmblatt();
    const Datenblatt::Druckeinstellungen& e = p.einstellungen;
    if (!e.hochformat || !e.gitter_drucken || !e.farbe || !p.ueberlauf || e.schriftgroesse != Blatt::Groesse
        || QMarginsF(e.rand_links, e.rand_oben, e.rand_rechts, e.rand_unten) / 20 != QMarginsF(62.5, 25, 36, 25))
        return QStringLiteral("print settings");
    return {};
}

// The window the preview paints its pages in, as wide as the reference paints its page.
QSize vorschauraum() { return {Plattform::Pixel(10935), Plattform::Pixel(5535)}; }

// F10 in the case window until the preview's first page is painted, beside the reference, in
// turn; both give the same number of pages.
void BM_Tankblatt_erste_Seite(benchmark::State& state)
{
    vorbereiten();
    if (!vorgangsfenster()) {
        state.SkipWithError("case window not opened");
        return;
    }
    const QString anders = abweichung() + abweichung_der_seiten();
    if (!anders.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("the reference does other work: ") + anders));
        return;
    }
    const QSize raum = vorschauraum();
    Seite p, r;
    for (auto _ : state) {
        if (!vergleichen(state, vorschau, [&raum] { return referenz(raum); }, p, r)) return;
        berichten(state, p, r, "Seiten");
    }
}
BENCHMARK(BM_Tankblatt_erste_Seite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The sheet alone, read from the database and written into the grid, beside the reference's
// reading and writing of it, in turn; the rows each wrote.
void BM_Tankblatt_bauen(benchmark::State& state)
{
    vorbereiten();
    const QString anders = abweichung();
    if (!anders.isEmpty()) {
        state.SkipWithError(qPrintable(QStringLiteral("the reference does other work: ") + anders));
        return;
    }
    const auto programm = [] {
        const double cpu = prozessorzeit_ms();
        QElapsedTimer t;
        t.start();
        const Datenblatt::Blatt b = programmblatt();
        return Messung{static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(b.zeilen()), prozessorzeit_ms() - cpu};
    };
    const auto eigene = [] {
        const double cpu = prozessorzeit_ms();
        QElapsedTimer t;
        t.start();
        const Fall f = fall();
        const Blatt b = bauen(f.az8, f.az, f.nr, f.amt, f.sb);
        return Messung{static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(b.zahl()), prozessorzeit_ms() - cpu};
    };
    vergleichen_und_berichten(state, programm, eigene);
}
BENCHMARK(BM_Tankblatt_bauen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does first; both sides run in this process with the same settings.
    Plattform::Speicher_einrichten();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ergebnis = benchmarks_laufen(argc, argv);
    // Its windows go while the application stands, before the connection and the folder.
    programm().reset();
    Datenbank::DB_trennen();
    ordner().reset();
    return ergebnis;
}
