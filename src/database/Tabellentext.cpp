// The frame of the table text files: export and import of a declared table.
#include "database/Tabellentext.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cmath>

namespace Datenbank::Tabellentext {

namespace {

QString fest(const QString& s, int breite)
{
    QString f = s.left(breite);
    if (f.size() < breite) f.append(QString(breite - f.size(), QLatin1Char(' ')));
    return f;
}

QString titel(const Tabelle& t) { return t.titel.isEmpty() ? t.name : t.titel; }
QString wort(const Tabelle& t) { return t.wort.isEmpty() ? t.name : t.wort; }

// The hourglass for the length of a job, where a window system is there to show it.
class Sanduhr {
public:
    Sanduhr() : an_(qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
    {
        if (an_) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~Sanduhr()
    {
        if (an_) QGuiApplication::restoreOverrideCursor();
    }
private:
    bool an_;
};

// A failure that is not the database's goes through the error collector all the same,
// so that message and protocol line name it.
void fehler_merken(const QString& text)
{
    Module1::DB_Fehler_merken(QSqlError(QStringLiteral("Veltrana"), text, QSqlError::UnknownError));
}

QString sql_typ(const Spalte& s)
{
    switch (s.art) {
    case Art::Zahl: return QStringLiteral("INT");
    case Art::Text: return Typ_Text(s.breite);
    case Art::Memo: return SQL_Typ_Memo;
    case Art::Datum: return SQL_Typ_Datum;
    }
    return QString();
}

// A field of the file as the insert takes it.
QVariant einfuege_wert(const Spalte& s, const QString& feld)
{
    switch (s.art) {
    case Art::Zahl: return static_cast<qlonglong>(std::llround(Module1::Zahl_Anfang(feld)));
    case Art::Text: return Module1::Leerzeichen_trimmen(fest(feld, s.breite));
    case Art::Memo: return feld;
    case Art::Datum: return Ueberpruefung::Datum_SQL(fest(feld, 10));
    }
    return QVariant();
}

} // namespace

QString Pfad(const Tabelle& t) { return Module1::Pfad_Export + t.datei + QStringLiteral(".txt"); }

QString Create_Text(const Tabelle& t, bool mit_praefix)
{
    QStringList spalten;
    for (const Spalte& s : t.spalten) spalten << s.name + QLatin1Char(' ') + sql_typ(s) + QStringLiteral(" NULL");
    return QStringLiteral("CREATE TABLE ") + (mit_praefix ? DB_Praefix.trimmed() : QString()) + t.name + QStringLiteral(" (")
           + spalten.join(QStringLiteral(", ")) + QStringLiteral(") ");
}

std::optional<QStringList> Felder_lesen(const Tabelle& t, const Ergebnismenge& rs)
{
    QStringList felder;
    felder.reserve(static_cast<qsizetype>(t.spalten.size()));
    for (int i = 0; i < static_cast<int>(t.spalten.size()); ++i) {
        const Spalte& s = t.spalten[static_cast<size_t>(i)];
        const QVariant v = rs.wert(i);
        switch (s.art) {
        case Art::Zahl: {
            if (v.isNull()) {
                felder << QStringLiteral("0");
                break;
            }
            bool ok = false;
            const double z = v.toDouble(&ok);
            if (!ok || !std::isfinite(z)) return std::nullopt;
            felder << QString::number(std::llround(z));
            break;
        }
        case Art::Text: felder << fest(v.isNull() ? QString() : v.toString(), s.breite); break;
        case Art::Memo: felder << (v.isNull() ? QString() : v.toString()); break;
        case Art::Datum: felder << fest(rs.datum(i), 10); break;
        }
    }
    return felder;
}

QString Zeile_bauen(const QStringList& felder, bool zeilenumbruch_ersetzen)
{
    QString z;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        z += felder.at(i);
        if (i + 1 < felder.size()) z = Module1::Leerzeichen_trimmen(z) + QLatin1Char(';');
    }
    if (zeilenumbruch_ersetzen) {
        for (qsizetype p = z.indexOf(QLatin1Char('\r')); p >= 0; p = z.indexOf(QLatin1Char('\r'), p + 2))
            z.replace(p, p + 1 < z.size() ? 2 : 1, QStringLiteral("  "));
    }
    return z;
}

// Export: writes the rows in the order of t.ordnung, one line each, and counts them
// in Zeilen_Zaehler. Esc asks whether to stop; a stop leaves the lines written so far.
bool Exportieren(const Tabelle& t)
{
    using namespace Module1;
    Tabellen_Zaehler += 1;
    Pfad_Datei = Pfad(t);
    Sanduhr sanduhr;
    Ansi::Schreiber datei;
    bool balken = false;
    auto fehlschlag = [&]() {
        Daten_Ende = -1;
        Recordset_Haupt.schliessen();
        if (balken) Balken_schliessen();
        datei.schliessen();
        DB_Fehler_zaehlen(1);
        return false;
    };

    if (!datei.oeffnen(Pfad_Datei)) {
        fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht geschrieben werden"));
        return fehlschlag();
    }
    Meldung_Titel = titel(t) + QStringLiteral(" exportieren");
    Zeilen_Zaehler = 0;
    SQL_Text = QStringLiteral("SELECT *  FROM ") + DB_Praefix.trimmed() + t.name + QStringLiteral("  ORDER BY ") + t.ordnung;
    if (!Recordset_Haupt.oeffnen()) return fehlschlag();
    if (!Recordset_Haupt.ende()) {
        Zeilen_Anzahl = Recordset_Haupt.anzahl();
        Balken_oeffnen(Zeilen_Anzahl, Meldung_Titel);
        balken = true;
    }
    while (!Recordset_Haupt.ende()) {
        const auto felder = Felder_lesen(t, Recordset_Haupt);
        if (!felder) {
            fehler_merken(QStringLiteral("Eine Zahlenspalte der Tabelle ") + t.name + QStringLiteral(" enthält keine Zahl"));
            return fehlschlag();
        }
        ++Zeilen_Zaehler;
        if (!datei.zeile(Zeile_bauen(*felder, t.zeilenumbruch_ersetzen))) {
            fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht geschrieben werden"));
            return fehlschlag();
        }
        Balken_weiter(Meldung_Titel);
        if (Abbruch_bestaetigt()) {
            Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort(t) + QStringLiteral(" exportieren abgebrochen (")
                                       + QString::number(Zeilen_Zaehler) + QStringLiteral(" Sätze geschrieben)"));
            Recordset_Haupt.schliessen();
            Balken_schliessen();
            datei.schliessen();
            return true;
        }
        if (!Recordset_Haupt.weiter() && Recordset_Haupt.fehler().isValid()) return fehlschlag();
    }
    Daten_Ende = -1;
    Recordset_Haupt.schliessen();
    if (balken) Balken_schliessen();
    balken = false;
    if (!datei.schliessen()) {
        fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht geschrieben werden"));
        return fehlschlag();
    }
    Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort(t) + QStringLiteral(" exportiert (") + QString::number(Zeilen_Zaehler)
                               + QStringLiteral(" Sätze geschrieben)"));
    return true;
}

// Import: the file is read and split completely before the table is emptied, and emptying
// and filling run in one transaction, so a missing, unreadable or malformed file or a
// failing insert leaves the table as it was. Esc asks whether to stop; a stop keeps the
// rows inserted so far. Import_Satz_Nr counts the rows really inserted.
bool Importieren(const Tabelle& t)
{
    using namespace Module1;
    Pfad_Datei = Pfad(t);
    if (!Datei_vorhanden(Pfad_Datei)) {
        ++Fehler_Zaehler;
        return false;
    }
    Sanduhr sanduhr;
    bool balken = false;
    auto fehlschlag = [&]() {
        Daten_Ende = -1;
        if (balken) Balken_schliessen();
        DB_Fehler_zaehlen(1, QStringLiteral("(Satz Nr.") + QString::number(Import_Satz_Nr) + QLatin1Char(')'));
        return false;
    };

    Import_Satz_Nr = 0;
    std::vector<std::vector<QVariant>> zeilen;
    {
        Ansi::Leser datei;
        datei.setLfBeendet(false);
        if (!datei.oeffnen(Pfad_Datei)) {
            fehler_merken(QStringLiteral("Die Datei ") + Pfad_Datei + QStringLiteral(" kann nicht gelesen werden"));
            return fehlschlag();
        }
        while (!datei.ende()) {
            Import_Zeile = datei.zeile();
            Import_Feldanfang = 1;
            Import_Trennerpos = 0;
            std::vector<QVariant> werte;
            werte.reserve(t.spalten.size());
            for (const Spalte& s : t.spalten) {
                const auto feld = Feld_lesen();
                if (!feld) {
                    Import_Satz_Nr = static_cast<int32_t>(zeilen.size());
                    fehler_merken(QStringLiteral("Zeile ") + QString::number(zeilen.size() + 1) + QStringLiteral(" der Datei ") + Pfad_Datei
                                  + QStringLiteral(" hat weniger als ") + QString::number(t.spalten.size()) + QStringLiteral(" Felder"));
                    return fehlschlag();
                }
                werte.push_back(einfuege_wert(s, *feld));
            }
            zeilen.push_back(std::move(werte));
        }
    }

    Transaktion transaktion;
    if (!Tabelle_leeren(t.name)) return false;
    Tabellen_Zaehler += 1;
    Meldung_Titel = titel(t) + QStringLiteral(" importieren");
    Zeilen_Anzahl = 1;
    Balken_oeffnen(1, Meldung_Titel);   // sets Import_Satz_Nr to 0
    balken = true;

    QStringList namen, fragen;
    for (const Spalte& s : t.spalten) {
        namen << s.name;
        fragen << QStringLiteral("?");
    }
    QSqlQuery einfuegen(Verbindung());
    if (!einfuegen.prepare(QStringLiteral("INSERT INTO ") + DB_Praefix.trimmed() + t.name + QStringLiteral(" (") + namen.join(QLatin1Char(','))
                           + QStringLiteral(") VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')'))) {
        DB_Fehler_merken(einfuegen.lastError());
        return fehlschlag();
    }
    bool abgebrochen = false;
    for (const auto& werte : zeilen) {
        for (int i = 0; i < static_cast<int>(werte.size()); ++i) einfuegen.bindValue(i, werte[static_cast<size_t>(i)]);
        if (!einfuegen.exec()) {
            DB_Fehler_merken(einfuegen.lastError());
            return fehlschlag();
        }
        ++Import_Satz_Nr;
        Balken_weiter(Meldung_Titel);
        if (Abbruch_bestaetigt()) {
            abgebrochen = true;
            break;
        }
    }
    if (!transaktion.bestaetigen()) {
        Import_Satz_Nr = 0;
        return fehlschlag();
    }
    Balken_schliessen();
    Protokoll_schreiben(2, QStringLiteral("Tabelle ") + wort(t) + (abgebrochen ? QStringLiteral(" importieren abgebrochen (") : QStringLiteral(" importiert ("))
                               + QString::number(Import_Satz_Nr) + QStringLiteral(" Sätze geschrieben)"));
    return true;
}

} // namespace Datenbank::Tabellentext
