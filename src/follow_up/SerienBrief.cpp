#include "follow_up/SerienBrief.h"

#include "catalogues/SB.h"
#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "frame/Module1.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"

#include <QDate>
#include <QDir>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStringEncoder>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace SerienBrief {

using namespace Datenbank;

namespace {

enum class Typ : unsigned char { Zahl, Text, Datum, Memo, Gleitkomma };

struct Spalte {
    const char* name;
    Typ typ;
    int breite;
};

// The 57 columns in table order; SB_WVL and SB_STA have the first 50.
constexpr std::array<Spalte, 57> Spalten = {{
    {"WVL_AZ", Typ::Text, 25},           {"WVL_AZFormat", Typ::Text, 25},       {"WVL_Nr", Typ::Zahl, 0},
    {"WVL_NrFormat", Typ::Text, 25},     {"SB_Anrede", Typ::Text, 50},          {"SB_Name", Typ::Text, 25},
    {"SB_Vorname", Typ::Text, 25},       {"SB_Amt", Typ::Text, 25},             {"SB_Zimmer", Typ::Text, 25},
    {"SB_Telefon", Typ::Text, 25},       {"SB_Telefax", Typ::Text, 25},         {"SB_EMail", Typ::Text, 50},
    {"WVL_Name", Typ::Text, 50},         {"WVL_Vorname", Typ::Text, 50},        {"WVL_Anrede", Typ::Text, 25},
    {"WVL_Titel", Typ::Text, 50},        {"WVL_Zusatz", Typ::Text, 100},        {"WVL_Strasse", Typ::Text, 50},
    {"WVL_HNr", Typ::Text, 10},          {"WVL_PLZ", Typ::Text, 5},             {"WVL_Stadt", Typ::Text, 25},
    {"WVL_Ansprechpartner", Typ::Text, 50}, {"WVL_LagerOrt", Typ::Text, 25},    {"WVL_LagerStr", Typ::Text, 50},
    {"WVL_LagerHNr", Typ::Text, 10},     {"WVL_Wasserschutzgebiet", Typ::Text, 50}, {"WVL_Schutzzone", Typ::Text, 50},
    {"WVL_Datum", Typ::Text, 10},        {"WVL_Typ", Typ::Text, 50},            {"WVL_BenachrichtigungDat", Typ::Text, 10},
    {"WVL_AnhörungDat", Typ::Text, 10},  {"Prüf_Datum", Typ::Datum, 0},         {"WVL_Anlageart", Typ::Text, 1},
    {"WVL_MediumNr", Typ::Zahl, 0},      {"WVL_Bezeichnung", Typ::Text, 50},    {"WVL_Hersteller", Typ::Text, 50},
    {"WVL_HerstellerNr", Typ::Text, 50}, {"WVL_StillegungDat", Typ::Text, 10},  {"WVL_Prüffrist", Typ::Zahl, 0},
    {"WVL_Baujahr", Typ::Text, 4},       {"WVL_AufstellungDat", Typ::Text, 10}, {"WVL_GenehmigungDat", Typ::Text, 10},
    {"WVL_MediumInhalt", Typ::Text, 50}, {"WVL_Rauminhalt", Typ::Gleitkomma, 0}, {"WVL_Batterie", Typ::Zahl, 0},
    {"WVL_AnzVolumen", Typ::Text, 10},   {"WVL_Volumen", Typ::Text, 10},        {"WVL_GesVolumen", Typ::Text, 10},
    {"StandortO", Typ::Zahl, 0},         {"StandortU", Typ::Zahl, 0},           {"WVL_Prüfer", Typ::Text, 100},
    {"WVL_Nachprüfung", Typ::Zahl, 0},   {"WVL_NachprüfungDat", Typ::Text, 10}, {"WVL_NächstePrüfungDat", Typ::Datum, 0},
    {"WVL_Mängelzuordnung", Typ::Text, 100}, {"WVL_Mängeltext", Typ::Memo, 0},  {"WVL_Empfehlung", Typ::Memo, 0},
}};

constexpr int Pos_WVL_Datum = 27;
constexpr int Pos_Pruef_Datum = 31;
constexpr int Pos_HerstellerNr = 36;

enum class Tabelle : unsigned char { WVL, STA, Pruefung };

struct Angaben {
    QString name;
    QString grant_name;
    QString geloescht;   // protocol line of a drop that succeeded
    int spalten;
};

Angaben angaben(Tabelle t)
{
    switch (t) {
    case Tabelle::WVL: return {QStringLiteral("SB_WVL"), QStringLiteral("SB_WVL"), QStringLiteral("+ Tabelle SB_WVL (SB_Version 1) gelöscht"), 50};
    case Tabelle::STA: return {QStringLiteral("SB_STA"), QStringLiteral("SB_STA"), QStringLiteral("+ Tabelle SB_STA (SB_Version 1) gelöscht"), 50};
    case Tabelle::Pruefung: break;
    }
    return {QStringLiteral("SB_Prüfung"), QStringLiteral("SB_prüfung"), QStringLiteral("+ Tabelle SB_Prüfung gelöscht"), 57};
}

// A column's type in one table: the follow-up date is a date in SB_Prüfung only, the inspection
// date plain text in SB_STA only.
Typ typ_in(Tabelle t, int i, int* breite = nullptr)
{
    const Spalte& s = Spalten[static_cast<size_t>(i)];
    Typ typ = s.typ;
    int b = s.breite;
    if (i == Pos_WVL_Datum && t == Tabelle::Pruefung) typ = Typ::Datum;
    if (i == Pos_Pruef_Datum && t == Tabelle::STA) {
        typ = Typ::Text;
        b = 10;
    }
    if (breite) *breite = b;
    return typ;
}

QString spaltentyp(Tabelle t, int i)
{
    int breite = 0;
    switch (typ_in(t, i, &breite)) {
    case Typ::Zahl: return QStringLiteral("int");
    case Typ::Text: return Typ_Text(breite);
    case Typ::Datum: return SQL_Typ_Datum.getrimmt();
    case Typ::Memo: return SQL_Typ_Memo.getrimmt();
    case Typ::Gleitkomma: return QStringLiteral("float");
    }
    return {};
}

bool erstellen(Tabelle t)
{
    using Module1::Protokoll_schreiben;
    const Angaben a = angaben(t);
    Tabellen_Zaehler += 1;
    SQL_Text = QStringLiteral("Drop Table ") + a.name;
    if (SQL_versuchen()) {
        Protokoll_schreiben(2, a.geloescht);
        SB_Version = 2;
    } else {
        SB_Version = 1;
        Protokoll_schreiben(2, QStringLiteral("+ Tabelle ") + a.name + QStringLiteral(" (SB_Version 1) konnte nicht gelöscht werden !"));
    }
    QStringList spalten;
    for (int i = 0; i < a.spalten; ++i)
        spalten << QString::fromUtf8(Spalten[static_cast<size_t>(i)].name) + QLatin1Char(' ') + spaltentyp(t, i)
                       + (i < 4 ? QStringLiteral(" NOT NULL") : QStringLiteral(" NULL"));
    SQL_Text = QStringLiteral("CREATE TABLE ") + a.name + QStringLiteral(" (") + spalten.join(QLatin1Char(',')) + QLatin1Char(')');
    bool ok = SQL_versuchen();
    // Dropped, so not there already: a CREATE that failed (a full disk) is the real reason the
    // table is missing, and goes to the collector before what the caller meets next.
    if (!ok && SB_Version == 2) ok = SQL_ausfuehren();
    const bool erstellt = ok;
    if (ok && Grant_moeglich()) {
        SQL_Text = QStringLiteral("GRANT SELECT,DELETE,INSERT,UPDATE on ") + a.grant_name + QStringLiteral(" to public ");
        ok = SQL_versuchen();
    }
    const QString version = QString::number(SB_Version) + QLatin1Char(')');
    Protokoll_schreiben(2, ok ? QStringLiteral("+ Tabelle ") + a.name + QStringLiteral(" erstellt (SB_Version ") + version
                              : QStringLiteral("+ Tabelle ") + a.name + QStringLiteral(" bereits vorhanden (SB_Version ") + version);
    return erstellt;
}

QString text(const QString& wert) { return Literal_Text(Module1::Leerzeichen_trimmen(wert)); }
QString zahl(int wert) { return Literal_Zahl(wert); }

// A date value of a letter row: dd.mm.yyyy in a text column, which the mail merge prints as it
// stands, on every database; the database's own date form in a date column. The embedded
// database keeps dates as ISO text, and SB_Prüfung has no view to turn them back: there its
// date columns take dd.mm.yyyy too. No date, or one before 1901, is the first of January 1900.
QString datum_wert(Tabelle t, int spalte, QStringView wert)
{
    if (typ_in(t, spalte) == Typ::Datum && !(t == Tabelle::Pruefung && Eingebettet())) return Ueberpruefung::Datum_SQL(wert.trimmed().toString());
    QDate d = Ueberpruefung::Datum_lesen(wert.trimmed().toString()).value_or(QDate(1900, 1, 1));
    if (d.year() < 1901) d = QDate(1900, 1, 1);
    return Ueberpruefung::Datum_Text(d);
}
QString datum(Tabelle t, int spalte, const QString& wert) { return Literal_Text(datum_wert(t, spalte, wert)); }

// A volume as the record holds it ("12,5", or "12.5" from a server) as a number; 0 when it is none.
QString gleitkomma(const QString& wert)
{
    const QString t = wert.trimmed();
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok) return Literal_Zahl(v);
    return Literal_Zahl(Module1::Zahl_lesen(t).value_or(0.0));
}

// The values of the 57 columns in table order.
std::array<QString, 57> werte(const Satz_Serienbrief& s, Tabelle t)
{
    return {text(s.WVL_AZ), text(s.WVL_AZFormat), zahl(s.WVL_Nr), text(s.WVL_NrFormat), text(s.SB_Anrede), text(s.SB_Name),
            text(s.SB_Vorname), text(s.SB_Amt), text(s.SB_Zimmer), text(s.SB_Telefon), text(s.SB_Telefax), text(s.SB_EMail),
            text(s.WVL_Name), text(s.WVL_Vorname), text(s.WVL_Anrede), text(s.WVL_Titel), text(s.WVL_Zusatz), text(s.WVL_Strasse),
            text(s.WVL_HNr), text(s.WVL_PLZ), text(s.WVL_Stadt), text(s.WVL_Ansprechpartner), text(s.WVL_LagerOrt),
            text(s.WVL_LagerStr), text(s.WVL_LagerHNr), text(s.WVL_Wasserschutzgebiet), text(s.WVL_Schutzzone), datum(t, 27, s.WVL_Datum),
            text(s.WVL_Typ), datum(t, 29, s.WVL_BenachrichtigungDat), datum(t, 30, s.WVL_AnhoerungDat), datum(t, 31, s.Pruef_Datum),
            text(s.WVL_Anlageart), zahl(s.WVL_MediumNr), text(s.WVL_Bezeichnung), text(s.WVL_Hersteller), text(s.WVL_HerstellerNr),
            datum(t, 37, s.WVL_StillegungDat), zahl(s.WVL_Prueffrist), text(s.WVL_Baujahr), datum(t, 40, s.WVL_AufstellungDat),
            datum(t, 41, s.WVL_GenehmigungDat), text(s.WVL_MediumInhalt), gleitkomma(s.WVL_Rauminhalt), zahl(s.WVL_Batterie),
            text(s.WVL_AnzVolumen), text(s.WVL_Volumen), text(s.WVL_GesVolumen), Literal_Text(QString::number(s.StandortO)),
            Literal_Text(QString::number(s.StandortU)), text(s.WVL_Pruefer), zahl(s.WVL_Nachpruefung), datum(t, 52, s.WVL_NachpruefungDat),
            datum(t, 53, s.WVL_NaechstePruefungDat), text(s.WVL_Maengelzuordnung), text(s.WVL_Maengeltext), text(s.WVL_Empfehlung)};
}

// The columns a row fills: an older table that could not be dropped lacks the manufacturer's number.
bool geschrieben(int i) { return i != Pos_HerstellerNr || SB_Version == 2; }

QString einfuegen_text(const Satz_Serienbrief& satz, Tabelle t, const QString& tabelle, int anzahl)
{
    const auto w = werte(satz, t);
    QStringList namen, liste;
    for (int i = 0; i < anzahl; ++i) {
        if (!geschrieben(i)) continue;
        namen << QString::fromUtf8(Spalten[static_cast<size_t>(i)].name);
        liste << w[static_cast<size_t>(i)];
    }
    return QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (") + namen.join(QLatin1Char(',')) + QStringLiteral(") VALUES(")
           + liste.join(QLatin1Char(',')) + QLatin1Char(')');
}

bool zeile_einfuegen(const Satz_Serienbrief& satz, Tabelle t, const QString& tabelle, int anzahl)
{
    SQL_Text = einfuegen_text(satz, t, tabelle, anzahl);
    if (SQL_ausfuehren()) return true;
    DB_Fehler_zaehlen(1);
    SQL_protokollieren();
    return false;
}

// The bound forms of the literals above: the same stored values. A row's texts are bound as
// views into the record, trimmed of their blanks, and copied only where a character must go.
QString text_wert(const QString& wert)
{
    static const QString leer = QStringLiteral("");
    qsizetype a = 0, e = wert.size();
    while (a < e && wert.at(a) == QLatin1Char(' ')) ++a;
    while (e > a && wert.at(e - 1) == QLatin1Char(' ')) --e;
    if (a == e) return leer;
    QString s = QString::fromRawData(wert.constData() + a, e - a);
    // A lone surrogate half or a NUL, dropped as the literal drops them.
    for (const QChar c : std::as_const(s))
        if (c.isSurrogate() || c.isNull()) {
            s = Zeichen::Ohne_Einzelhaelften(s);
            s.remove(QChar(0));
            break;
        }
    return s;
}
double gleitkomma_zahl(const QString& wert)
{
    const QString t = wert.trimmed();
    bool ok = false;
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok) v = Module1::Zahl_lesen(t).value_or(0.0);
    return std::isfinite(v) ? v : 0.0;
}

// The date values of the row before, by column: the rows of a run repeat their dates (most
// are empty), and a date read once is not read again.
struct Datumswerte {
    std::array<QString, 50> text, wert;
    std::array<bool, 50> da{};
    const QString& von(Tabelle tabelle, int spalte, const QString& eingabe)
    {
        const auto i = static_cast<size_t>(spalte);
        if (!da[i] || eingabe != text[i]) {
            text[i] = eingabe;
            wert[i] = datum_wert(tabelle, spalte, eingabe);
            da[i] = true;
        }
        return wert[i];
    }
};

// The bytes bound for each column, with the text they were made from: a run's rows repeat most
// texts, and the row copy hands a repeated value on as the same shared text, which is then
// neither trimmed nor encoded again. The text is held, so that it cannot change meanwhile.
struct Textbindungen {
    struct Spalte {
        QString quelle;
        QByteArray utf8;
        std::optional<int> zahl;
    };
    std::array<Spalte, 50> spalten;
    QStringEncoder utf8{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
    const QByteArray& zahl(int i, int wert)
    {
        Spalte& s = spalten[static_cast<size_t>(i)];
        if (s.zahl != wert) {
            s.utf8 = QByteArray::number(wert);
            s.zahl = wert;
        }
        return s.utf8;
    }
    const QByteArray& von(int i, const QString& feld, QString (*umsetzen)(const QString&))
    {
        Spalte& s = spalten[static_cast<size_t>(i)];
        // The same text object, owned (a text over borrowed characters, which has no capacity of
        // its own, could change under it).
        const bool gleich = feld.constData() == s.quelle.constData() && feld.size() == s.quelle.size() && feld.capacity() > 0;
        if (!gleich) {
            // Encoded into the column's own buffer, which keeps its room from row to row.
            const QString t = umsetzen(feld);
            s.utf8.resize(utf8.requiredSpace(t.size()));
            char* z = utf8.appendToBuffer(s.utf8.data(), t);
            s.utf8.truncate(z - s.utf8.constData());
            s.quelle = feld;
        }
        return s.utf8;
    }
};

QString unveraendert(const QString& t) { return t; }

// The values of the first 50 columns in table order, as werte() writes them into the table.
void werte_binden(const Satz_Serienbrief& s, Tabelle tabelle, std::vector<Einfuegeanweisung::Bindung>& w, Datumswerte& datum,
                  Textbindungen& texte)
{
    using Art = Einfuegeanweisung::Bindung::Art;
    w.clear();
    int i = 0;
    const auto t = [&](const QString& wert) { w.push_back({Art::Text, texte.von(i++, wert, &text_wert)}); };
    const auto z = [&](int wert) {
        w.push_back({Art::Ganz, {}, wert});
        ++i;
    };
    const auto d = [&](int spalte, const QString& wert) { w.push_back({Art::Text, texte.von(i++, datum.von(tabelle, spalte, wert), &unveraendert)}); };
    // A number the column holds as text.
    const auto n = [&](int16_t wert) { w.push_back({Art::Text, texte.zahl(i++, wert)}); };
    t(s.WVL_AZ), t(s.WVL_AZFormat), z(s.WVL_Nr), t(s.WVL_NrFormat), t(s.SB_Anrede), t(s.SB_Name), t(s.SB_Vorname), t(s.SB_Amt);
    t(s.SB_Zimmer), t(s.SB_Telefon), t(s.SB_Telefax), t(s.SB_EMail), t(s.WVL_Name), t(s.WVL_Vorname), t(s.WVL_Anrede), t(s.WVL_Titel);
    t(s.WVL_Zusatz), t(s.WVL_Strasse), t(s.WVL_HNr), t(s.WVL_PLZ), t(s.WVL_Stadt), t(s.WVL_Ansprechpartner), t(s.WVL_LagerOrt);
    t(s.WVL_LagerStr), t(s.WVL_LagerHNr), t(s.WVL_Wasserschutzgebiet), t(s.WVL_Schutzzone), d(27, s.WVL_Datum), t(s.WVL_Typ);
    d(29, s.WVL_BenachrichtigungDat), d(30, s.WVL_AnhoerungDat), d(31, s.Pruef_Datum), t(s.WVL_Anlageart), z(s.WVL_MediumNr);
    t(s.WVL_Bezeichnung), t(s.WVL_Hersteller);
    if (geschrieben(Pos_HerstellerNr)) t(s.WVL_HerstellerNr);
    else ++i;
    d(37, s.WVL_StillegungDat), z(s.WVL_Prueffrist), t(s.WVL_Baujahr), d(40, s.WVL_AufstellungDat), d(41, s.WVL_GenehmigungDat);
    t(s.WVL_MediumInhalt);
    w.push_back({Art::Dezimal, {}, 0, gleitkomma_zahl(s.WVL_Rauminhalt)});
    ++i;
    z(s.WVL_Batterie), t(s.WVL_AnzVolumen), t(s.WVL_Volumen), t(s.WVL_GesVolumen);
    n(s.StandortO), n(s.StandortU);
}

// The clerk read last, for the rows of the same clerk that follow.
SB::Satz_SB& letzter_sb()
{
    static SB::Satz_SB s;
    return s;
}

// The clerks read since the run began, by number: the rows of a long list change between a few
// clerks all the time, and each is read once.
QHash<int32_t, SB::Satz_SB>& gelesene_sb()
{
    static QHash<int32_t, SB::Satz_SB> h;
    return h;
}

} // namespace

bool Tabelle_erstellen_WVL() { return erstellen(Tabelle::WVL); }
bool Tabelle_erstellen_STA() { return erstellen(Tabelle::STA); }
bool Tabelle_erstellen_Pruefung() { return erstellen(Tabelle::Pruefung); }

bool Tabelle_leeren(const QString& name)
{
    using namespace Module1;
    SQL_Text = QStringLiteral("DELETE FROM ") + name;
    if (SQL_ausfuehren()) {
        Protokoll_schreiben(2, QStringLiteral("Die Datensätze der Tabelle ") + name + QStringLiteral(" wurden gelöscht !"));
        return true;
    }
    Module1::Fehler_zaehlen();
    DB_Fehler_melden(1);
    Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": Die Datensätze der Tabelle ")
                               + name + QStringLiteral(" konnten nicht gelöscht werden ! ") + DB_Fehlertext);
    return false;
}

// A copy of one cleared record shares its blank texts instead of making each anew.
void Satz_leeren(Satz_Serienbrief& satz)
{
    static const Satz_Serienbrief leer;
    satz = leer;
}

bool Satz_einfuegen_WVL(const Satz_Serienbrief& satz, const QString& tabelle)
{
    return zeile_einfuegen(satz, Tabelle::WVL, DB_Praefix.trimmed() + tabelle, 50);
}

struct Zeilenschreiber::Anweisung {
    QString tabelle;
    Tabelle art = Tabelle::WVL;
    Einfuegeanweisung einfuegen;
    bool bereit = false;
    std::vector<Einfuegeanweisung::Bindung> werte;
    Datumswerte daten;
    Textbindungen texte;
};

Zeilenschreiber::Zeilenschreiber() = default;
Zeilenschreiber::~Zeilenschreiber() = default;

void Zeilenschreiber::vorbereiten(const QString& tabelle)
{
    a_ = std::make_unique<Anweisung>();
    a_->tabelle = DB_Praefix.trimmed() + tabelle;
    a_->art = tabelle == QLatin1String("SB_STA") ? Tabelle::STA : Tabelle::WVL;
    QStringList namen, fragen;
    for (int i = 0; i < 50; ++i) {
        if (!geschrieben(i)) continue;
        namen << QString::fromUtf8(Spalten[static_cast<size_t>(i)].name);
        fragen << QStringLiteral("?");
    }
    // Not prepared: each row goes in on its own, and reports its own failure.
    a_->bereit = a_->einfuegen.vorbereiten(QStringLiteral("INSERT INTO ") + a_->tabelle + QStringLiteral(" (") + namen.join(QLatin1Char(','))
                                           + QStringLiteral(") VALUES(") + fragen.join(QLatin1Char(',')) + QLatin1Char(')'));
}

bool Zeilenschreiber::einfuegen(const Satz_Serienbrief& satz)
{
    if (!a_) vorbereiten(QStringLiteral("SB_WVL"));
    if (!a_->bereit) return zeile_einfuegen(satz, a_->art, a_->tabelle, 50);
    werte_binden(satz, a_->art, a_->werte, a_->daten, a_->texte);
    const bool ok = a_->einfuegen.ausfuehren(a_->werte);
    if (ok) return true;
    Module1::DB_Fehler_merken(a_->einfuegen.fehler());
    // The failed row as a statement, for the debug protocol.
    SQL_Text = einfuegen_text(satz, a_->art, a_->tabelle, 50);
    DB_Fehler_zaehlen(1);
    SQL_protokollieren();
    return false;
}

bool Satz_einfuegen_STA(const Satz_Serienbrief& satz) { return zeile_einfuegen(satz, Tabelle::STA, QStringLiteral("SB_STA"), 50); }

bool Satz_einfuegen_Pruefung(const Satz_Serienbrief& satz, const QString& tabelle)
{
    return zeile_einfuegen(satz, Tabelle::Pruefung, DB_Praefix.trimmed() + tabelle, 57);
}

// A field made from a text, kept with that text: a field is made anew only where its text
// differs from the one it was last made of.
template <int N>
struct Gesetzt {
    bool da = false;
    QString quelle;
    FixText<N> feld;
    void nach(FixText<N>& ziel, const QString& text)
    {
        if (!da || quelle != text) {
            quelle = text;
            feld = text;
            da = true;
        }
        ziel = feld;
    }
};

// A file-number text kept with what it was made of.
struct Gemacht {
    bool da = false;
    QString aus_was, format, praefix;
    FixText<25> text;
};

struct Zeilenspeicher::Inhalt {
    // The column's value in the row before and the field made of it (a Feldspalte of the field's
    // width); kennung tells the field's width and whether it is a date.
    struct Spalte {
        virtual ~Spalte() = default;
        int kennung = 0;
        bool da = false;
        Ergebnismenge::Speicherart art = Ergebnismenge::Speicherart::Null;
        std::string roh;
    };
    template <int N>
    struct Feldspalte : Spalte {
        FixText<N> feld;
    };
    std::array<std::unique_ptr<Spalte>, 48> spalten;
    // WVL_AZFormat without and with the prefix, WVL_NrFormat.
    Gemacht az[2], nr;
    Gesetzt<50> anrede;
    Gesetzt<254> maengel, empfehlung;
    // The volume of the row before, as the user reads it, by its storage type and number.
    struct {
        bool da = false;
        int typ = 0;
        double zahl = 0;
        FixText<10> feld;
    } raum;
};

namespace {

// The field made of text, through the run's memory where there is one.
template <int N>
void setzen(Gesetzt<N>* gesetzt, FixText<N>& ziel, const QString& text)
{
    if (gesetzt) gesetzt->nach(ziel, text);
    else ziel = text;
}

} // namespace

Zeilenspeicher::Zeilenspeicher() : i_(std::make_unique<Inhalt>()) {}
Zeilenspeicher::~Zeilenspeicher() = default;

void Aktenzeichen_setzen(Satz_Serienbrief& satz, bool mit_praefix, Zeilenspeicher* speicher)
{
    const QString& praefix = mit_praefix ? Module1::AZ_Praefix.text() : QString();
    Gemacht ohne_speicher[2];
    Gemacht& a = speicher ? speicher->inhalt().az[mit_praefix ? 1 : 0] : ohne_speicher[0];
    if (!a.da || a.aus_was != satz.WVL_AZ.text() || a.format != Module1::Format_AZ.text() || a.praefix != praefix) {
        const QString az = satz.WVL_AZ.getrimmt();
        QString format = Module1::Format_AZ.leer() ? az : Schluessel::Bild_anwenden(az, Module1::Format_AZ.getrimmt());
        if (mit_praefix && !Module1::AZ_Praefix.leer()) format = Module1::AZ_Praefix.getrimmt() + format.trimmed();
        a = {true, satz.WVL_AZ.text(), Module1::Format_AZ.text(), praefix, format};
    }
    satz.WVL_AZFormat = a.text;
    const QString nummer = QString::number(satz.WVL_Nr);
    Gemacht& n = speicher ? speicher->inhalt().nr : ohne_speicher[1];
    if (!n.da || n.aus_was != nummer || n.format != Module1::Format_Nr.text())
        n = {true, nummer, Module1::Format_Nr.text(), QString(),
             Module1::Format_Nr.leer() ? nummer : Schluessel::Bild_anwenden(nummer, Module1::Format_Nr.getrimmt())};
    satz.WVL_NrFormat = n.text;
}

// ---- Rows of a query ----

void Zeilen_beginnen()
{
    SBNr_zuletzt = 0;
    SB::Satz_leeren(letzter_sb());
    gelesene_sb().clear();
}

namespace {

// A text already padded to a field's width, which the field then takes as it is instead of
// padding it once more.
template <int N>
const QString& blanks()
{
    static const QString b(N, QLatin1Char(' '));
    return b;
}

template <int N>
QString gepolstert(const QString& v)
{
    if (v.isEmpty()) return blanks<N>();
    if (v.size() >= N) return v;
    QString p;
    p.reserve(N);
    p.append(v);
    p.append(QStringView(blanks<N>()).left(N - v.size()));
    return p;
}

// A column's text read straight into a string of the field's width, padded there.
template <int N>
QString gepolstert_gelesen(const Ergebnismenge& rs, int spalte)
{
    QString p;
    p.reserve(N);
    rs.text_anhaengen(spalte, p);
    if (p.isEmpty()) return blanks<N>();
    if (p.size() < N) p.append(QStringView(blanks<N>()).left(N - p.size()));
    return p;
}

// The field of column spalte from the row before when its value is the same, else from lesen
// (false when it could not be read), kept for the next row. Only a value read without fault is
// kept, under its storage class and bytes; values that are neither text nor NULL, and every
// value a server hands, are read each time.
template <int N, bool Datum, typename Lesen>
bool wie_zuvor_oder(Zeilenspeicher* speicher, const Ergebnismenge& rs, int spalte, FixText<N>& feld, Lesen lesen)
{
    using Art = Ergebnismenge::Speicherart;
    Art art = Art::Null;
    QByteArrayView roh;
    qint64 zahl = 0;
    if (!speicher || spalte >= 48 || !rs.roh(spalte, art, roh, zahl) || (art != Art::Text && art != Art::Null)) return lesen();
    auto& p = speicher->inhalt().spalten[static_cast<size_t>(spalte)];
    constexpr int kennung = N * 2 + (Datum ? 1 : 0);
    if (!p || p->kennung != kennung) {
        p = std::make_unique<Zeilenspeicher::Inhalt::Feldspalte<N>>();
        p->kennung = kennung;
    }
    auto& v = static_cast<Zeilenspeicher::Inhalt::Feldspalte<N>&>(*p);
    if (v.da && v.art == art && v.roh.size() == static_cast<size_t>(roh.size())
        && (v.roh.empty() || std::memcmp(v.roh.data(), roh.data(), v.roh.size()) == 0)) {
        feld = v.feld;
        return true;
    }
    // The bytes first: reading the value may change the engine's form of it.
    v.roh.assign(roh.data(), static_cast<size_t>(roh.size()));
    v.art = art;
    v.da = lesen();
    if (v.da) v.feld = feld;
    return v.da;
}

// Whether the last Zeile_kopieren failed on a number its field cannot hold.
bool ueberlaufen = false;

// The installation row a letter row could not be read from, and the column, named once.
void ueberlauf_melden(const Satz_Serienbrief& s, const void* feld, const QVariant& wert, Tabellentext::Lesegrund grund)
{
    const std::pair<const void*, const char*> spalten[] = {
        {&s.WVL_Nr, "Nr"},           {&s.SBNr, "SBNr"},           {&s.Rechtswert, "Rechtswert"}, {&s.Hochwert, "Hochwert"},
        {&s.StandortO, "StandortO"}, {&s.StandortU, "StandortU"}, {&s.WVL_Batterie, "Batterie"}, {&s.WVL_Rauminhalt, "Rauminhalt"}, {&s.MedienNr, "MedienNr"},
        {&s.WVL_MediumNr, "MediumNr"}, {&s.WVL_Prueffrist, "Prüffrist"}, {&s.WVL_StillegungDat, "StillegungDat"},
        {&s.WVL_AufstellungDat, "AufstellungDat"}, {&s.WVL_GenehmigungDat, "GenehmigungDat"}, {&s.WVL_Datum, "WiedervorlageDat"},
        {&s.WVL_BenachrichtigungDat, "BenachrichtigungDat"}, {&s.WVL_AnhoerungDat, "AnhörungDat"}};
    QString spalte;
    for (const auto& [f, name] : spalten)
        if (f == feld) spalte = QString::fromUtf8(name);
    const Anlagearten::Art* art = Anlagearten::Art_zu(s.WVL_Anlageart.text());
    Tabellentext::Tabelle t;
    if (art && art->beschreibung) t = art->beschreibung();
    else t.name = s.WVL_Anlageart.getrimmt();
    const QString zeile = Tabellentext::Zeile_benennen(t, [&](const QString& name) -> QVariant {
        if (name == spalte) return wert;
        if (name == QLatin1String("AZ")) return s.WVL_AZ.getrimmt();
        if (name == QLatin1String("Nr")) return s.WVL_Nr;
        if (name == QLatin1String("MediumNr")) return s.WVL_MediumNr;
        return QVariant();
    });
    Tabellenjobs::Unlesbar_nennen(zeile + QStringLiteral(" konnte nicht gelesen werden: Die Spalte ") + spalte + Tabellentext::Lesegrund_Text(grund, wert));
}

} // namespace

bool Zeile_ueberlaufen() { return ueberlaufen; }

bool Zeile_kopieren(Satz_Serienbrief& s, const Ergebnismenge& rs, bool koordinaten, Zeilenspeicher* speicher)
{
    Satz_leeren(s);
    ueberlaufen = false;
    int i = 0;
    // The first number its field cannot hold: never wrapped, the row is named and not taken.
    const void* ueber_feld = nullptr;
    QVariant ueber_wert;
    // Texts through the set's direct readers: NULL reads as "", which pads to the same blank
    // field.
    const auto t = [&](auto& feld) {
        constexpr int N = std::remove_reference_t<decltype(feld)>::laenge();
        wie_zuvor_oder<N, false>(speicher, rs, i, feld, [&] {
            feld = gepolstert_gelesen<N>(rs, i);
            return true;
        });
        ++i;
    };
    // Numbers and dates through the one reading of their column's kind.
    static const Tabellentext::Spalte zahl16 = Tabellentext::Zahlspalte16(""), zahl32 = Tabellentext::Zahlspalte(""),
                                      datum = Tabellentext::Datumspalte("");
    Tabellentext::Lesegrund ueber_grund = Tabellentext::Lesegrund::Keiner;
    const auto nicht_gelesen = [&](Tabellentext::Lesegrund g, void* feld, const QVariant& v) {
        if (g == Tabellentext::Lesegrund::Keiner) return false;
        if (!ueber_feld) ueber_feld = feld, ueber_wert = v, ueber_grund = g;
        return true;
    };
    const auto n = [&](auto& feld) {
        using T = std::remove_reference_t<decltype(feld)>;
        Ergebnismenge::Speicherart art = Ergebnismenge::Speicherart::Null;
        QByteArrayView roh;
        qint64 z = 0;
        // A whole number as the embedded database holds it, without a round through its text.
        const QVariant v = rs.roh(i, art, roh, z) && art == Ergebnismenge::Speicherart::Ganzzahl ? QVariant(static_cast<qlonglong>(z)) : rs.wert(i);
        ++i;
        long long x = 0;
        if (!nicht_gelesen(Tabellentext::Zahl_lesen(sizeof(T) == 2 ? zahl16 : zahl32, v, x), &feld, v)) feld = static_cast<T>(x);
    };
    const auto d = [&](FixText<10>& feld) {
        wie_zuvor_oder<10, true>(speicher, rs, i, feld, [&] {
            const QVariant v = rs.wert(i);
            QString f;
            if (nicht_gelesen(Tabellentext::Wert_lesen(datum, v, f), &feld, v)) return false;
            feld = f;
            return true;
        });
        ++i;
    };
    t(s.WVL_AZ);
    n(s.WVL_Nr);
    t(s.WVL_Name), t(s.WVL_Vorname), t(s.WVL_Anrede), t(s.WVL_Titel), t(s.WVL_Zusatz), t(s.WVL_Strasse), t(s.WVL_HNr);
    t(s.WVL_PLZ), t(s.WVL_Stadt), t(s.WVL_Ansprechpartner), t(s.WVL_LagerOrt), t(s.WVL_LagerStr), t(s.WVL_LagerHNr);
    t(s.WVL_Wasserschutzgebiet), t(s.WVL_Schutzzone);
    n(s.SBNr);
    if (koordinaten) n(s.Rechtswert), n(s.Hochwert);
    n(s.StandortO), n(s.StandortU), n(s.WVL_Batterie);
    t(s.WVL_AnzVolumen), t(s.WVL_Volumen), t(s.WVL_GesVolumen);
    {
        // The volume as the user reads it, with a decimal comma; one the decimal reading refuses
        // (text, a blob, infinity) names the row instead of becoming a number.
        const QVariant v = rs.wert(i);
        QString f;
        static const Tabellentext::Spalte dezimal{QString(), Tabellentext::Art::Gleitkomma, 0};
        ++i;
        const int typ = v.typeId();
        const bool zahl = typ == QMetaType::Double || typ == QMetaType::LongLong;
        auto* raum = speicher ? &speicher->inhalt().raum : nullptr;
        // The kinds without a volume select a blank text in its place.
        if (typ == QMetaType::QString && v.toString().trimmed().isEmpty()) {
            s.WVL_Rauminhalt = v.toString();
        } else if (zahl && raum && raum->da && raum->typ == typ && raum->zahl == v.toDouble()) {
            s.WVL_Rauminhalt = raum->feld;
        } else if (!nicht_gelesen(Tabellentext::Wert_lesen(dezimal, v, f), &s.WVL_Rauminhalt, v) && !v.isNull()) {
            s.WVL_Rauminhalt = QString::number(v.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
            if (zahl && raum) *raum = {true, typ, v.toDouble(), s.WVL_Rauminhalt};
        }
    }
    n(s.MedienNr);
    t(s.WVL_MediumInhalt), t(s.WVL_Anlageart);
    n(s.WVL_MediumNr);
    t(s.WVL_Bezeichnung), t(s.WVL_Hersteller), t(s.WVL_HerstellerNr);
    d(s.WVL_StillegungDat);
    n(s.WVL_Prueffrist);
    t(s.WVL_Baujahr);
    d(s.WVL_AufstellungDat), d(s.WVL_GenehmigungDat), d(s.WVL_Datum);
    t(s.WVL_Typ);
    d(s.WVL_BenachrichtigungDat), d(s.WVL_AnhoerungDat);
    if (const QSqlError f = rs.fehler(); f.isValid()) {
        Module1::Meldung_anzeigen(f.text(), 16, QStringLiteral("Error"));
        return false;
    }
    if (ueber_feld) {
        ueberlaufen = true;
        ueberlauf_melden(s, ueber_feld, ueber_wert, ueber_grund);
        return false;
    }
    return true;
}

bool Sachbearbeiter_setzen(Satz_Serienbrief& satz, Zeilenspeicher* speicher)
{
    SB::Satz_SB& sb = letzter_sb();
    if (satz.SBNr == 0) {
        SB::Satz_leeren(sb);
        SBNr_zuletzt = 0;
    } else if (satz.SBNr != SBNr_zuletzt) {
        if (const auto it = gelesene_sb().constFind(satz.SBNr); it != gelesene_sb().cend()) {
            sb = it.value();
        } else {
            SB::Satz_leeren(sb);
            sb.Nr = static_cast<int16_t>(satz.SBNr);
            if (!SB::Satz_suchen(sb)) {
                Module1::DB_Fehler_melden(0);
                SB::Satz_leeren(sb);
                SBNr_zuletzt = 0;
                return false;
            }
            gelesene_sb().insert(satz.SBNr, sb);
        }
        SBNr_zuletzt = satz.SBNr;
    }
    // A field of the same width is taken as it stands, without being cut and padded again.
    setzen(speicher ? &speicher->inhalt().anrede : nullptr, satz.SB_Anrede, sb.Anrede.text());
    satz.SB_Name = sb.Name;
    satz.SB_Vorname = sb.Vorname;
    satz.SB_Amt = sb.Amt;
    satz.SB_Zimmer = sb.Zimmer;
    satz.SB_Telefon = sb.Telefon;
    satz.SB_Telefax = sb.Telefax;
    satz.SB_EMail = sb.EMail;
    return true;
}

void Pruefung_uebernehmen(Satz_Serienbrief& satz, const Ueberpruefung::Satz_Ueberpruefung& p, Zeilenspeicher* speicher)
{
    // Fields of the same width are taken as they stand; the free texts are cut and padded once
    // for the rows of a run that repeat them.
    satz.WVL_Pruefer = p.Pruefer;
    satz.WVL_Nachpruefung = p.Nachpruefung;
    satz.WVL_Maengelzuordnung = p.Maengelzuordnung;
    setzen(speicher ? &speicher->inhalt().maengel : nullptr, satz.WVL_Maengeltext, p.Maengeltext);
    setzen(speicher ? &speicher->inhalt().empfehlung : nullptr, satz.WVL_Empfehlung, p.Empfehlung);
    satz.Pruef_Datum = p.PruefungDat;
    satz.WVL_NaechstePruefungDat = p.NaechstePruefungDat;
}

// ---- Statistics record lists ----

bool Satz_lesen_STA(Satz_Serienbrief& satz, const Statistik_Auswahl& auswahl, const Ergebnismenge& rs,
                    const std::function<void(const Satz_Serienbrief&)>& zeile_drucken, Zeilenschreiber* schreiber)
{
    const bool gelesen = Zeile_kopieren(satz, rs, true) && Sachbearbeiter_setzen(satz);
    if (!gelesen) return false;
    const QString typ = auswahl.kriterien.wvl_typ.trimmed();
    bool gelistet = true;
    if (auswahl.mit_pruefung && typ != QStringLiteral("Prüfdatum leer")) {
        Ueberpruefung::Satz_Ueberpruefung p;
        p.AZ = satz.WVL_AZ.text();
        p.Nr = satz.WVL_Nr;
        p.Anlageart = satz.WVL_Anlageart.text();
        p.MedienNr = satz.WVL_MediumNr;
        // An inspection that cannot be read has been named: the installation is passed over as a
        // row that cannot be read, never listed with an empty or wrong date.
        const int64_t unlesbar = Tabellenjobs::Unlesbar_Zaehler;
        const auto fehlgeschlagen = [&] {
            ueberlaufen = Tabellenjobs::Unlesbar_Zaehler != unlesbar;
            return false;
        };
        if (!Ueberpruefung::Letzte_Pruefung_Zeitraum_lesen(p, auswahl.kriterien)) return fehlgeschlagen();
        if (Daten_Ende) {
            gelistet = !satz.WVL_Datum.leer();
        } else if (Ueberpruefung::Datum_lesen(p.PruefungDat.text())) {
            if (!Ueberpruefung::Serienbrief_Pruefung_lesen(p, auswahl.kriterien)) return fehlgeschlagen();
            Pruefung_uebernehmen(satz, p);
        }
        if (gelistet) {
            if (satz.WVL_Datum.leer() && Daten_Ende) {
                gelistet = false;
            } else if (satz.WVL_Typ.leer()) {
                satz.WVL_Typ = QStringLiteral("Regelmäßige Überprüfung");
                satz.WVL_Datum = satz.WVL_NaechstePruefungDat.text();
            }
        }
    }
    if (gelistet) {
        Aktenzeichen_setzen(satz, false);
        if (zeile_drucken) zeile_drucken(satz);
        // The letter's file number carries the prefix; without one it is the printed one.
        if (!Module1::AZ_Praefix.leer()) Aktenzeichen_setzen(satz, true);
        satz.WVL_AZ = Schluessel::AZ_formatieren(satz.WVL_AZ.getrimmt());
        // A clerk who may only read lists without letter rows.
        if (Module1::Nur_Lesen != 1) {
            if (schreiber) schreiber->einfuegen(satz);
            else Satz_einfuegen_STA(satz);
        }
    }
    ++Zeilen_Zaehler;
    return gelistet;
}

// ---- The letter document ----

void Serienbrief_starten(const QString& titel)
{
    frmFileList* f = frmFileList::Instanz();
    const QString ueberschrift = QStringLiteral("Veltrana Serienbriefe");
    f->setWindowTitle(ueberschrift);
    f->Command1(0)->setText(QStringLiteral("Laden"));
    f->Command1(2)->hide();
    f->Label1()->setText(ueberschrift);
    f->Label3()->setText(ueberschrift);
    // A folder that is gone no longer opens the list: it opens at the form-letter folder then.
    QString ordner = Module1::Pfad_Serienbriefe;
    if (!QDir(ordner).exists()) ordner = QDir::homePath();
    f->Laufwerk_setzen(ordner);
    f->Verzeichnis_setzen(ordner);
    f->Dateipfad_setzen(ordner);
    f->Muster_setzen(QStringLiteral("*.doc*"));
    f->Anzeigen();
    frmFileList::Entladen();
    const QString name = Module1::Dateiauswahl_Name.trimmed();
    if (name.isEmpty()) return;
    const QDir office(Module1::Pfad_Office);
    if (Module1::Pfad_Office.trimmed().isEmpty() || !office.exists() || office.entryList(QDir::Files).isEmpty()) {
        Module1::Meldung_anzeigen(QStringLiteral("Bitte erst den Office Pfad im Optionen Menü angeben !"), 64, titel);
        return;
    }
    Module1::Pfad_Serienbriefe = QDir::toNativeSeparators(Module1::Dateiauswahl_Verzeichnis) + QDir::separator();
    const QString dokument = QDir(Module1::Dateiauswahl_Verzeichnis).filePath(name);
    if (!Module1::Programm_starten(office.filePath(Plattform::Textverarbeitung_Programmname()), QDir::toNativeSeparators(dokument)))
        Module1::Meldung_anzeigen(QStringLiteral("Kein Texteditor gefunden !"), 64, titel);
}

} // namespace SerienBrief
