// Table Überprüfung: declaration, record jobs, readers, deletes, the inspector names and the text file.
#include "inspections/Ueberpruefung.h"
#include "database/Anlagearten.h"
#include "database/Anlagenjobs.h"
#include "database/Anzahl.h"
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "database/Ergebnismenge.h"
#include "database/Tabellentext.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"
#include "lists/Listenjobs.h"

namespace Ueberpruefung {

using namespace Datenbank;
using Tabellentext::Art;
using Tabellentext::Lesart;

namespace {

const QString Name = QStringLiteral("Überprüfung");

enum Pos { P_AZ = 0, P_Nr = 1, P_Anlageart = 2, P_MedienNr = 3, P_Maengeltext = 10, P_Empfehlung = 11 };

QString zahl(int32_t z) { return QString::number(z); }

// A failed insert: the error collected (not shown), Fehler_Zaehler + 1, the failure line, the
// case of the row, and in debug mode the statement. The caller goes on.
void schreibfehler(const QString& az, int32_t nr)
{
    using namespace Module1;
    DB_Fehler_melden(0);
    Module1::Fehler_zaehlen();
    Protokoll_schreiben(2, QStringLiteral("Fehler beim schreiben der Tabelle Überprüfung ! ") + QString::number(Fehler_Zaehler)
                               + QStringLiteral(": ") + DB_Fehlertext);
    Protokoll_schreiben(2, FixText<25>(az).text() + QLatin1Char('/') + zahl(nr));
    SQL_protokollieren();
}

QString literal(int pos, const QString& feld) { return Tabellenjobs::Literal(Beschreibung().spalten[static_cast<size_t>(pos)], feld); }

// The installation as it enters a condition.
QString anlage(const Satz_Ueberpruefung& satz)
{
    return QStringLiteral(" WHERE AZ = ") + literal(P_AZ, satz.AZ) + QStringLiteral(" AND NR = ") + Literal_Zahl(satz.Nr)
           + QStringLiteral(" AND Anlageart = ") + literal(P_Anlageart, satz.Anlageart) + QStringLiteral(" AND MedienNr = ")
           + Literal_Zahl(static_cast<int>(satz.MedienNr));
}

// The inspection date of a condition. Blank stands for the stored empty date, as the servers
// read a blank date text. A text that is no date is refused (the reason waits in the
// collector): the empty-date sentinel it would turn into must never widen a condition.
std::optional<QString> pruefdatum(const FixText<10>& datum)
{
    if (datum.leer() || Datum_lesen(datum.text())) return Literal_Datum(datum);
    Tabellenjobs::Fehler_merken(QStringLiteral("Das Prüfdatum '") + datum.getrimmt() + QStringLiteral("' ist kein gültiges Datum"));
    return std::nullopt;
}

// One step of a reader over SQL_Text on Recordset_Neben, copied into the record.
void lesen(Satz_Ueberpruefung& satz)
{
    Tabellenjobs::Lesbare_Zeile_holen(Recordset_Neben, satz, Satz_lesen);
}

// The rows a delete takes: those of AZ and Nr, narrowed to Anlageart and MedienNr where given,
// and by the date (blank every date, "-leer-" those without one). nullopt when the date is none
// (the reason waits in the collector).
std::optional<QString> loeschbedingung(const Satz_Ueberpruefung& satz, bool mit_datum)
{
    QString b = QStringLiteral("NR = ") + Literal_Zahl(satz.Nr) + QStringLiteral(" AND AZ = ") + literal(P_AZ, satz.AZ);
    if (!satz.Anlageart.leer()) b += QStringLiteral(" AND Anlageart = ") + literal(P_Anlageart, satz.Anlageart);
    if (satz.MedienNr > 0) b += QStringLiteral(" AND MedienNr = ") + Literal_Zahl(static_cast<int>(satz.MedienNr));
    const QString datum = satz.PruefungDat.getrimmt();
    if (mit_datum && datum == QLatin1String("-leer-")) {
        // An inspection without date is shown so however it is stored.
        b += QStringLiteral(" AND ") + Tabellentext::Datum_leer_Bedingung(QStringLiteral("PrüfungDat"));
    } else if (mit_datum && !datum.isEmpty()) {
        const auto d = pruefdatum(satz.PruefungDat);
        if (!d) return std::nullopt;
        b += QStringLiteral(" AND PrüfungDat = ") + *d;
    }
    return b;
}

int loeschen(const Satz_Ueberpruefung& satz, bool mit_datum)
{
    const auto b = loeschbedingung(satz, mit_datum);
    if (!b) {
        Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
        return -1;
    }
    return Tabellenjobs::Loeschen(Name, *b);
}

// The rows under the condition that the one reading cannot read, each with the sentence naming
// it; nothing is shown. False when the query failed (counted).
bool unlesbare_zeilen(const QString& bedingung, std::vector<Unlesbare_Pruefung>& zeilen)
{
    zeilen.clear();
    const Tabellentext::Tabelle& t = Beschreibung();
    Ergebnismenge rs;
    if (!rs.oeffnen(QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE ") + bedingung)) {
        DB_Fehler_zaehlen(1);
        return false;
    }
    for (; !rs.ende(); rs.weiter()) {
        if (Tabellentext::Felder_lesen(t, rs)) continue;
        Unlesbare_Pruefung z{std::nullopt, Tabellentext::Lesefehler_Text()};
        long long m = 0;
        if (Tabellentext::Zahl_lesen(t.spalten[P_MedienNr], rs.wert(P_MedienNr), m) == Tabellentext::Lesegrund::Keiner)
            z.medium = static_cast<int16_t>(m);
        zeilen.push_back(std::move(z));
    }
    if (!rs.fehler().isValid()) return true;
    Module1::DB_Fehler_merken(rs.fehler());
    DB_Fehler_zaehlen(1);
    return false;
}

struct Anlagentabelle {
    char art;
    const char* tabelle;
    const char* modul;   // the module that owns it in the administration jobs
};

constexpr Anlagentabelle Anlagentabellen[] = {
    {'L', "Lagerbehälter", "Lagerbehaelter"}, {'A', "Abfüllplätze", "Abfuellplatz"}, {'H', "HBVAnlagen", "HBV"},
    {'R', "Rohrleitungen", "Rohrleitung"},    {'S', "Abscheider", "Abscheider"},     {'J', "JGSAnlagen", "JGS"},
};

// The installation table of a kind, when its module is part of the program (else its table
// is not created by it either).
std::optional<QString> anlagentabelle(const FixText<1>& art)
{
    for (const Anlagentabelle& a : Anlagentabellen)
        if (art.text().at(0) == QLatin1Char(a.art)) {
            if (!Verwaltung::Modul_vorhanden(QString::fromUtf8(a.modul))) return std::nullopt;
            return QString::fromUtf8(a.tabelle);
        }
    return std::nullopt;
}

} // namespace

const Tabellentext::Tabelle& Beschreibung()
{
    static const Tabellentext::Tabelle t = [] {
        Tabellentext::Tabelle b;
        b.name = Name;
        b.datei = Name;
        b.ordnung = QStringLiteral("MedienNr");
        // ";" and line breaks in the texts are written as codes, so a row keeps its fields and
        // its texts through the file.
        b.maskieren = true;
        const auto memo = [](const char* n) { return Tabellentext::Spalte{QString::fromUtf8(n), Art::Memo, 0, false, Lesart::Hochkomma}; };
        b.spalten = {Tabellentext::Textspalte("AZ", 25, true),
                     Tabellentext::Zahlspalte("Nr", true),
                     Tabellentext::Textspalte("Anlageart", 1, true),
                     Tabellentext::Zahlspalte16("MedienNr", true),
                     Tabellentext::Datumspalte("PrüfungDat"),
                     Tabellentext::Datumspalte("NächstePrüfungDat"),
                     Tabellentext::Textspalte("Prüfer", 100),
                     Tabellentext::Zahlspalte16("Nachprüfung"),
                     Tabellentext::Datumspalte("NachprüfungDat"),
                     Tabellentext::Textspalte("Mängelzuordnung", 100),
                     memo("Mängeltext"),
                     memo("Empfehlung"),
                     Tabellentext::Datumspalte("MPrüfungDat")};
        b.fehlgeschlagen = [](const std::vector<QVariant>& werte) {
            SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), werte);
            schreibfehler(werte[P_AZ].toString(), static_cast<int32_t>(werte[P_Nr].toLongLong()));
        };
        return b;
    }();
    return t;
}

QStringList Felder(const Satz_Ueberpruefung& s)
{
    return {s.AZ,           zahl(s.Nr),         s.Anlageart,       zahl(s.MedienNr), s.PruefungDat,
            s.NaechstePruefungDat, s.Pruefer,   zahl(s.Nachpruefung), s.NachpruefungDat, s.Maengelzuordnung,
            s.Maengeltext,  s.Empfehlung,       s.MPruefungDat};
}

void Satz_fuellen(Satz_Ueberpruefung& s, const QStringList& f)
{
    s.AZ = f.value(0);
    s.Nr = f.value(1).toInt();
    s.Anlageart = f.value(2);
    s.MedienNr = Tabellenjobs::Zahl16(f.value(3));
    s.PruefungDat = f.value(4);
    s.NaechstePruefungDat = f.value(5);
    s.Pruefer = f.value(6);
    s.Nachpruefung = Tabellenjobs::Zahl16(f.value(7));
    s.NachpruefungDat = f.value(8);
    s.Maengelzuordnung = f.value(9);
    s.Maengeltext = f.value(10);
    s.Empfehlung = f.value(11);
    s.MPruefungDat = f.value(12);
}

// ---- Administration jobs ----

void Tabelle_erstellen()
{
    // The installation's key: the follow-up run and the letters look up each installation's
    // inspections, which without it reads the whole table once per installation. The date with
    // the case's kind: a save over many installations finds that date's inspections without
    // walking the case's whole history; led by the date, so that it does not serve (and slow)
    // the look-up of an installation's latest inspection, which the installation's key serves.
    Tabellenjobs::Erstellen(Beschreibung(), {QStringLiteral("CREATE  INDEX ÜberprüfungI1 ON Überprüfung(AZ,NR,Anlageart,MedienNr) "),
                                             QStringLiteral("CREATE  INDEX ÜberprüfungI2 ON Überprüfung(PrüfungDat) "),
                                             QStringLiteral("CREATE  INDEX ÜberprüfungI3 ON Überprüfung(NächstePrüfungDat) "),
                                             QStringLiteral("CREATE  INDEX ÜberprüfungI4 ON Überprüfung(PrüfungDat,AZ,NR,Anlageart) ")});
}

void Tabelle_exportieren() { Tabellentext::Exportieren(Beschreibung()); }

void Tabelle_importieren() { Tabellentext::Importieren(Beschreibung()); }

// ---- Record jobs ----

void Satz_leeren(Satz_Ueberpruefung& satz) { satz = Satz_Ueberpruefung(); }

bool Satz_lesen(Satz_Ueberpruefung& satz, const Ergebnismenge& rs)
{
    Satz_leeren(satz);
    const auto felder = Tabellenjobs::Zeile_kopieren(Beschreibung(), rs);
    if (!felder) return false;
    Satz_fuellen(satz, *felder);
    return true;
}

void Prueftermine_lesen(Satz_Ueberpruefung& satz)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + anlage(satz) + QStringLiteral(" ORDER BY PrüfungDat DESC");
    lesen(satz);
}

void Pruefungen_lesen(Satz_Ueberpruefung& satz)
{
    if (Zeilen_Zaehler == 1)
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE AZ = ") + literal(P_AZ, satz.AZ)
                   + QStringLiteral(" AND NR = ") + Literal_Zahl(satz.Nr) + QStringLiteral(" ORDER BY Anlageart,MedienNr,PrüfungDat DESC");
    lesen(satz);
}

bool Satz_suchen(Satz_Ueberpruefung& satz)
{
    // The texts come whole with the row; no second read of them is needed.
    QString sql = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + anlage(satz);
    if (!satz.PruefungDat.leer()) {
        const auto d = pruefdatum(satz.PruefungDat);
        if (!d) {
            Module1::DB_Fehler_melden(1);
            return false;
        }
        sql += QStringLiteral(" AND PrüfungDat = ") + *d;
    }
    SQL_Text = sql;
    if (!Tabellenjobs::Nachschlagen(Recordset_Neben)) {
        Module1::DB_Fehler_melden(1);
        return false;
    }
    bool ok = true;
    if (Daten_Ende) Satz_leeren(satz);
    else ok = Satz_lesen(satz, Recordset_Neben);
    Recordset_Neben.schliessen();
    return ok;
}

bool Satz_vorhanden(const Satz_Ueberpruefung& satz)
{
    Daten_Ende = 0;
    const auto d = pruefdatum(satz.PruefungDat);
    if (d) {
        SQL_Text = QStringLiteral("SELECT * FROM ") + Tabellenjobs::Praefix(Name) + anlage(satz) + QStringLiteral(" AND PrüfungDat = ") + *d;
        if (Tabellenjobs::Nachschlagen(Recordset_Neben)) {
            Recordset_Neben.schliessen();
            return true;
        }
    }
    Daten_Ende = -1;
    DB_Fehler_zaehlen(1);
    return false;
}

bool Satz_einfuegen(const Satz_Ueberpruefung& satz)
{
    SQL_Text = Tabellenjobs::Insert_Text(Beschreibung(), Felder(satz));
    if (SQL_ausfuehren()) return true;
    schreibfehler(satz.AZ, satz.Nr);
    return false;
}

bool Gespeicherte_Anlagen(const Satz_Ueberpruefung& satz, QSet<int16_t>& medien)
{
    medien.clear();
    Daten_Ende = 0;
    if (const auto d = pruefdatum(satz.PruefungDat)) {
        SQL_Text = QStringLiteral("SELECT MedienNr FROM ") + Tabellenjobs::Praefix(Name) + QStringLiteral(" WHERE AZ = ") + literal(P_AZ, satz.AZ)
                   + QStringLiteral(" AND NR = ") + Literal_Zahl(satz.Nr) + QStringLiteral(" AND Anlageart = ")
                   + literal(P_Anlageart, satz.Anlageart) + QStringLiteral(" AND PrüfungDat = ") + *d;
        Ergebnismenge rs;
        const bool offen = rs.oeffnen();
        bool ok = offen;
        while (ok && !rs.ende()) {
            // A number the column cannot carry is named and passed over.
            if (const auto m = Tabellenjobs::Zahl_holen(Beschreibung(), QStringLiteral("MedienNr"), rs.wert(0), [&](const QString& s) -> QVariant {
                    if (s == QLatin1String("AZ")) return satz.AZ.text();
                    if (s == QLatin1String("Nr")) return satz.Nr;
                    return s == QLatin1String("MedienNr") ? rs.wert(0) : QVariant();
                }))
                medien.insert(static_cast<int16_t>(*m));
            ok = rs.weiter() || !rs.fehler().isValid();
        }
        if (ok) return true;
        // A failed open has handed its error on already.
        if (offen) Module1::DB_Fehler_merken(rs.fehler());
    }
    Daten_Ende = -1;
    DB_Fehler_zaehlen(1);
    return false;
}

bool Unlesbare_Pruefungen(const Satz_Ueberpruefung& satz, QHash<int16_t, QString>& unlesbar)
{
    unlesbar.clear();
    // A date that is none is refused by the save itself.
    if (!satz.PruefungDat.leer() && !Datum_lesen(satz.PruefungDat.text())) return true;
    std::vector<Unlesbare_Pruefung> zeilen;
    if (!unlesbare_zeilen(QStringLiteral("AZ = ") + literal(P_AZ, satz.AZ) + QStringLiteral(" AND NR = ") + Literal_Zahl(satz.Nr)
                              + QStringLiteral(" AND Anlageart = ") + literal(P_Anlageart, satz.Anlageart) + QStringLiteral(" AND PrüfungDat = ")
                              + Literal_Datum(satz.PruefungDat.text()),
                          zeilen))
        return false;
    // A row whose installation number cannot be read is no inspection of a listed installation.
    for (const Unlesbare_Pruefung& z : zeilen)
        if (z.medium) unlesbar.insert(*z.medium, z.grund);
    return true;
}

bool Unlesbare_zu_loeschen(const Satz_Ueberpruefung& satz, std::vector<Unlesbare_Pruefung>& unlesbar)
{
    unlesbar.clear();
    const auto b = loeschbedingung(satz, true);
    if (!b) {
        DB_Fehler_zaehlen(1);
        return false;
    }
    return unlesbare_zeilen(*b, unlesbar);
}

Einfuegelauf::Einfuegelauf() = default;
Einfuegelauf::~Einfuegelauf() = default;

bool Einfuegelauf::einfuegen(const Satz_Ueberpruefung& satz)
{
    const Tabellentext::Tabelle& t = Beschreibung();
    if (!vorbereitet_) {
        vorbereitet_ = true;
        QStringList namen, fragen;
        for (const Tabellentext::Spalte& s : t.spalten) {
            namen << s.name;
            fragen << QStringLiteral("?");
        }
        anweisung_ = std::make_unique<Einfuegeanweisung>();
        if (!anweisung_->vorbereiten(QStringLiteral("INSERT INTO ") + Name + QStringLiteral(" (") + namen.join(QLatin1Char(','))
                                     + QStringLiteral(") VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')')))
            anweisung_.reset();
    }
    // Without a prepared statement each row goes as its own statement.
    if (!anweisung_) return Satz_einfuegen(satz);
    // The rows of one save differ in the installation and perhaps its next date: only a text
    // that differs from the row before's (a null text is no empty one) is made a value anew.
    const QStringList felder = Felder(satz);
    const bool erste = texte_.isEmpty();
    werte_.resize(t.spalten.size());
    for (qsizetype i = 0; i < felder.size(); ++i) {
        const QString& f = felder.at(i);
        if (!erste && f == texte_.at(i) && f.isNull() == texte_.at(i).isNull()) continue;
        werte_[static_cast<size_t>(i)] = Tabellentext::Bindewert(t.spalten[static_cast<size_t>(i)], f);
    }
    texte_ = felder;
    if (anweisung_->ausfuehren(werte_)) return true;
    Module1::DB_Fehler_merken(anweisung_->fehler());
    t.fehlgeschlagen(werte_);
    return false;
}

const QStringList& Befundspalten()
{
    static const QStringList spalten{QStringLiteral("NächstePrüfungDat"), QStringLiteral("Prüfer"),          QStringLiteral("Nachprüfung"),
                                     QStringLiteral("NachprüfungDat"),    QStringLiteral("Mängelzuordnung"), QStringLiteral("Mängeltext"),
                                     QStringLiteral("Empfehlung"),        QStringLiteral("MPrüfungDat")};
    return spalten;
}

int Satz_aendern(const Satz_Ueberpruefung& satz, const QString& maengeltext, const QString& empfehlung)
{
    return Satz_aendern(satz, maengeltext, empfehlung, Befundspalten());
}

int Satz_aendern(const Satz_Ueberpruefung& satz, const QString& maengeltext, const QString& empfehlung, const QStringList& spalten)
{
    const auto d = pruefdatum(satz.PruefungDat);
    if (!d) {
        DB_Fehler_zaehlen(0);
        return -1;
    }
    QStringList felder = Felder(satz);
    felder[P_Maengeltext] = Module1::Hochkomma_ersetzen(maengeltext);
    felder[P_Empfehlung] = Module1::Hochkomma_ersetzen(empfehlung);
    // In the table's order, whatever order they were named in; none named, the change still
    // meets its row and counts it.
    QStringList set;
    for (const QString& s : Befundspalten())
        if (spalten.contains(s)) set << s;
    SQL_Text = QStringLiteral("UPDATE ") + Name + QStringLiteral(" SET ")
               + Tabellenjobs::Set_Text(Beschreibung(), felder, Anlagenjobs::Zu_schreiben(set, QStringLiteral("PrüfungDat")))
               + anlage(satz) + QStringLiteral(" AND PrüfungDat = ") + *d;
    Module1::Protokoll_schreiben(2, SQL_Text);
    const int n = Tabellenjobs::Ausfuehren_zaehlen();
    if (n == 0)
        Tabellenjobs::Fehler_merken(QStringLiteral("Die Prüfung vom ") + satz.PruefungDat.getrimmt() + QStringLiteral(" der Anlage ")
                                    + satz.Anlageart.getrimmt() + QLatin1Char(' ') + zahl(satz.MedienNr) + QStringLiteral(" des Vorgangs ")
                                    + satz.AZ.getrimmt() + QStringLiteral(" / ") + zahl(satz.Nr)
                                    + QStringLiteral(" ist nicht gespeichert; nichts wurde geändert"));
    if (n <= 0) DB_Fehler_zaehlen(0);
    return n;
}

int Pruefungen_loeschen(const Satz_Ueberpruefung& satz) { return loeschen(satz, true); }

int Pruefungen_loeschen_alle(const Satz_Ueberpruefung& satz) { return loeschen(satz, false); }

bool Prueffrist_lesen(const Satz_Ueberpruefung& satz, std::optional<int32_t>& frist)
{
    frist = 0;
    const auto tabelle = anlagentabelle(satz.Anlageart);
    if (!tabelle) {
        Daten_Ende = -1;
        return true;
    }
    SQL_Text = QStringLiteral("SELECT Prüffrist FROM ") + Tabellenjobs::Praefix(*tabelle) + QStringLiteral(" WHERE AZ = ") + literal(P_AZ, satz.AZ)
               + QStringLiteral(" AND Nr = ") + Literal_Zahl(satz.Nr) + QStringLiteral(" AND MediumNr = ")
               + Literal_Zahl(static_cast<int>(satz.MedienNr));
    if (!Tabellenjobs::Nachschlagen(Recordset_Haupt)) return false;
    if (!Daten_Ende) {
        // The installation table's declaration; its keys and period where no module registered the kind.
        Tabellentext::Tabelle ersatz;
        ersatz.name = *tabelle;
        ersatz.spalten = {Tabellentext::Textspalte("AZ", 0), Tabellentext::Zahlspalte("Nr"), Tabellentext::Zahlspalte16("MediumNr"),
                          Tabellentext::Zahlspalte16("Prüffrist")};
        const Anlagearten::Art* art = Anlagearten::Art_zu(satz.Anlageart.text());
        if (Recordset_Haupt.ist_null(0)) frist = std::nullopt;
        else if (const auto f = Tabellenjobs::Zahl_holen(art ? art->beschreibung() : ersatz, QStringLiteral("Prüffrist"), Recordset_Haupt.wert(0), [&](const QString& s) -> QVariant {
                     if (s == QLatin1String("AZ")) return satz.AZ.text();
                     if (s == QLatin1String("Nr")) return satz.Nr;
                     return s == QLatin1String("MediumNr") ? QVariant(satz.MedienNr) : QVariant();
                 }))
            frist = static_cast<int32_t>(*f);
        // A period the column cannot carry was named: the installation reads as one not stored.
        else Daten_Ende = -1;
    }
    Recordset_Haupt.schliessen();
    return true;
}

// ---- Inspector names ----

void Liste_Pruefer(Satz_Ueberpruefung& satz)
{
    if (Tabellenjobs::Werte_lesen(Name, QStringLiteral("Prüfer"), Recordset_Neben)) satz.Pruefer = Recordset_Neben.text(0);
}

bool Suchen_Pruefer(Satz_Ueberpruefung& satz)
{
    return Tabellenjobs::Feld_nachschlagen(Name, QStringLiteral("Prüfer"), satz, &Satz_Ueberpruefung::Pruefer, Satz_leeren);
}

QString Auswahl_Pruefer(QWidget* aufrufer, int16_t index)
{
    Satz_Ueberpruefung satz;
    const auto naechster = [&]() -> std::optional<QString> {
        Liste_Pruefer(satz);
        if (Daten_Ende) return std::nullopt;
        return satz.Pruefer.text();
    };
    return Listenjobs::Werteliste(aufrufer, QStringLiteral("Prüfer"), QStringLiteral("Prüfer"), naechster, aufrufer, QStringLiteral("TextPrüf"),
                                    index, {});
}

// ---- Inspection look-ups of the form-letter runs ----

namespace {

// A date limit of a condition: a typed date; a text that is no date stands for the empty date.
QDate grenze(const QString& text) { return Datum_lesen(text.trimmed()).value_or(QDate()); }

// A stored date column compared with a limit as the one reading reads the column.
QString vergleich(const char* spalte, Tabellentext::Vergleich v, const QDate& datum)
{
    return QStringLiteral(" AND ") + Tabellentext::Datum_Bedingung(QString::fromUtf8(spalte), v, datum);
}

bool letzte(Satz_Ueberpruefung& satz, const QString& bedingungen)
{
    // The newest date among the installation's inspections the one reading reads (a readable
    // date is the stored form, which sorts as the date), and how many there are; an inspection
    // whose date it cannot read counts for neither and is named.
    const Tabellentext::Spalte& spalte = *Tabellentext::Spalte_zu(Beschreibung(), QStringLiteral("PrüfungDat"));
    const QString lesbar = Tabellentext::Lesbar_Bedingung(spalte, spalte.name);
    const QString gelesen = QStringLiteral("(") + (lesbar.isEmpty() ? QStringLiteral("1 = 1") : lesbar) + QStringLiteral(") AND (1 = 1") + bedingungen + QLatin1Char(')');
    SQL_Text = QStringLiteral("SELECT MAX(CASE WHEN ") + gelesen + QStringLiteral(" THEN PrüfungDat END), COUNT(CASE WHEN ") + gelesen
               + QStringLiteral(" THEN 1 END)") + (lesbar.isEmpty() ? QString() : QStringLiteral(", COUNT(CASE WHEN NOT (") + lesbar + QStringLiteral(") THEN 1 END)"))
               + QStringLiteral(" FROM ") + Tabellenjobs::Praefix(Name) + anlage(satz);
    SQL_protokollieren();
    Ergebnismenge rs;
    Daten_Ende = 0;
    if (!rs.oeffnen() || rs.ende()) {
        Module1::DB_Fehler_melden(0);
        return false;
    }
    const QVariant wert = rs.wert(0);
    const int64_t anzahl = Anzahl_lesen(rs.wert(1)).value_or(0);
    const int64_t unlesbar = lesbar.isEmpty() ? 0 : Anzahl_lesen(rs.wert(2)).value_or(0);
    rs.schliessen();
    if (unlesbar > 0) {
        const auto schluessel = [&](const QString& s) -> QVariant {
            if (s == QLatin1String("AZ")) return satz.AZ.text();
            if (s == QLatin1String("Nr")) return satz.Nr;
            return s == QLatin1String("MedienNr") ? QVariant(satz.MedienNr) : QVariant();
        };
        Ergebnismenge alle;
        if (!alle.oeffnen(QStringLiteral("SELECT PrüfungDat FROM ") + Tabellenjobs::Praefix(Name) + anlage(satz) + QStringLiteral(" AND NOT (") + lesbar + QLatin1Char(')'))) {
            Module1::DB_Fehler_melden(0);
            return false;
        }
        for (; !alle.ende(); alle.weiter()) Tabellenjobs::Wert_holen(Beschreibung(), spalte.name, alle.wert(0), schluessel);
        if (alle.fehler().isValid()) {
            Module1::DB_Fehler_melden(0);
            return false;
        }
    }
    if (anzahl == 0) {
        Daten_Ende = -1;
        Satz_leeren(satz);
        return true;
    }
    QString feld;
    Tabellentext::Wert_lesen(spalte, wert, feld);
    satz.PruefungDat = feld.trimmed();
    return true;
}

// The findings of the inspection on PruefungDat; mit_nachpruefung also reads NachprüfungDat.
bool befund(Satz_Ueberpruefung& satz, const QString& bedingungen, bool mit_nachpruefung, bool leer_ist_ende)
{
    const auto d = pruefdatum(satz.PruefungDat);
    if (!d) {
        Module1::DB_Fehler_melden(0);
        return false;
    }
    SQL_Text = QStringLiteral("SELECT Prüfer,Nachprüfung,Mängelzuordnung,NächstePrüfungDat,PrüfungDat")
               + (mit_nachpruefung ? QStringLiteral(",NachprüfungDat") : QString()) + QStringLiteral(",Mängeltext,Empfehlung FROM ")
               + Tabellenjobs::Praefix(Name) + anlage(satz) + QStringLiteral(" AND PrüfungDat = ") + *d + bedingungen;
    Ergebnismenge rs;
    Daten_Ende = 0;
    if (!rs.oeffnen()) {
        Module1::DB_Fehler_melden(0);
        return false;
    }
    if (rs.ende()) {
        Satz_leeren(satz);
        if (leer_ist_ende) Daten_Ende = -1;
        return true;
    }
    // A follow-up flag the column cannot carry is named; the finding is not read, so that
    // nothing is saved over it.
    const auto nachpruefung = Tabellenjobs::Zahl_holen(Beschreibung(), QStringLiteral("Nachprüfung"), rs.wert(1), [&](const QString& s) -> QVariant {
        if (s == QLatin1String("AZ")) return satz.AZ.text();
        if (s == QLatin1String("Nr")) return satz.Nr;
        return s == QLatin1String("MedienNr") ? QVariant(satz.MedienNr) : QVariant();
    });
    if (!nachpruefung) return false;
    int i = 0;
    satz.Pruefer = rs.text(i++);
    satz.Nachpruefung = static_cast<int16_t>(*nachpruefung);
    ++i;
    satz.Maengelzuordnung = rs.text(i++);
    // A date that is no date is named; the finding is not read.
    const auto naechste = Tabellenjobs::Datum_holen(Beschreibung(), rs, 3, QStringLiteral("NächstePrüfungDat"));
    const auto pruefung = naechste ? Tabellenjobs::Datum_holen(Beschreibung(), rs, 4, QStringLiteral("PrüfungDat")) : std::nullopt;
    const auto nach = !pruefung ? std::nullopt
                      : mit_nachpruefung ? Tabellenjobs::Datum_holen(Beschreibung(), rs, 5, QStringLiteral("NachprüfungDat"))
                                         : std::optional<QString>(QString());
    if (!nach) return false;
    satz.NaechstePruefungDat = *naechste;
    satz.PruefungDat = *pruefung;
    if (mit_nachpruefung) satz.NachpruefungDat = *nach;
    i += mit_nachpruefung ? 3 : 2;
    satz.Maengeltext = rs.text(i++);
    satz.Empfehlung = rs.text(i++);
    return true;
}

const QString Regelmaessig = QStringLiteral("Regelmäßige Überprüfungen");

} // namespace

bool Letzte_Pruefung_lesen(Satz_Ueberpruefung& satz) { return letzte(satz, QString()); }

bool Letzte_Pruefung_Zeitraum_lesen(Satz_Ueberpruefung& satz, const Pruefkriterien& k)
{
    using Tabellentext::Vergleich;
    QString b;
    if (k.durchgefuehrt) b += vergleich("PrüfungDat", Vergleich::Nach, QDate());
    if (!k.pruef_von.trimmed().isEmpty()) b += vergleich("PrüfungDat", Vergleich::Ab, grenze(k.pruef_von));
    if (!k.pruef_bis.trimmed().isEmpty())
        b += vergleich("PrüfungDat", Vergleich::Nach, QDate()) + vergleich("PrüfungDat", Vergleich::Bis, grenze(k.pruef_bis));
    if (k.naechster) b += vergleich("NächstePrüfungDat", Vergleich::Nach, QDate());
    if (!k.naechste_von.trimmed().isEmpty()) b += vergleich("NächstePrüfungDat", Vergleich::Ab, grenze(k.naechste_von));
    if (!k.naechste_bis.trimmed().isEmpty())
        b += vergleich("NächstePrüfungDat", Vergleich::Nach, QDate()) + vergleich("NächstePrüfungDat", Vergleich::Bis, grenze(k.naechste_bis));
    return letzte(satz, b);
}

bool Serienbrief_Nachpruefung_lesen(Satz_Ueberpruefung& satz, const QString& wvl_typ, const QString& wvl_datum)
{
    QString b;
    if (wvl_typ.trimmed() == Regelmaessig) b = vergleich("NächstePrüfungDat", Tabellentext::Vergleich::Bis, grenze(wvl_datum));
    return befund(satz, b, true, true);
}

bool Serienbrief_Pruefung_lesen(Satz_Ueberpruefung& satz, const Pruefkriterien& k)
{
    const bool bis = !k.wvl_bis.trimmed().isEmpty();
    const bool von = !k.wvl_von.trimmed().isEmpty();
    QString b;
    if (k.wvl_typ.trimmed() == Regelmaessig) {
        if (bis)
            b += vergleich("NächstePrüfungDat", Tabellentext::Vergleich::Ab, QDate(1990, 1, 2))
                 + vergleich("NächstePrüfungDat", Tabellentext::Vergleich::Bis, grenze(k.wvl_bis));
        if (von) b += vergleich("NächstePrüfungDat", Tabellentext::Vergleich::Ab, grenze(k.wvl_von));
    }
    return befund(satz, b, false, von || bis);
}

} // namespace Ueberpruefung
