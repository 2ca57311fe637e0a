#include "follow_up/SerienBrief.h"

#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"
#include "lists/frmFileList.h"
#include "platform/Plattform.h"

#include <QDir>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <array>
#include <memory>
#include <type_traits>

namespace SerienBrief {

using namespace Datenbank;

// The statement prepared for the rows of a run, while an Einfuegen_vorbereitet lives.
struct Vorbereitet {
    QString tabelle;
    int werte = 0;   // values of a row
    QString sql;
    std::unique_ptr<Einfuegeanweisung> anweisung;
};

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
QString spaltentyp(Tabelle t, int i)
{
    const Spalte& s = Spalten[static_cast<size_t>(i)];
    Typ typ = s.typ;
    int breite = s.breite;
    if (i == Pos_WVL_Datum && t == Tabelle::Pruefung) typ = Typ::Datum;
    if (i == Pos_Pruef_Datum && t == Tabelle::STA) {
        typ = Typ::Text;
        breite = 10;
    }
    switch (typ) {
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

// A column's value as it is stored: texts without trailing blanks, whole numbers, volumes as
// floating numbers, dates in the connected database's form.
QVariant text(const QString& wert) { return Module1::Leerzeichen_trimmen(wert); }
QVariant zahl(int wert) { return wert; }
QVariant datum(const QString& wert) { return Ueberpruefung::Datum_SQL(wert.trimmed()); }

// A volume as the record holds it ("12,5", or "12.5" from a server) as a number; 0 when it is none.
QVariant gleitkomma(const QString& wert)
{
    const QString t = wert.trimmed();
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (ok) return v;
    return Module1::Zahl_lesen(t).value_or(0.0);
}

// The values of the 57 columns in table order.
std::array<QVariant, 57> werte(const Satz_Serienbrief& s)
{
    return {text(s.WVL_AZ), text(s.WVL_AZFormat), zahl(s.WVL_Nr), text(s.WVL_NrFormat), text(s.SB_Anrede), text(s.SB_Name),
            text(s.SB_Vorname), text(s.SB_Amt), text(s.SB_Zimmer), text(s.SB_Telefon), text(s.SB_Telefax), text(s.SB_EMail),
            text(s.WVL_Name), text(s.WVL_Vorname), text(s.WVL_Anrede), text(s.WVL_Titel), text(s.WVL_Zusatz), text(s.WVL_Strasse),
            text(s.WVL_HNr), text(s.WVL_PLZ), text(s.WVL_Stadt), text(s.WVL_Ansprechpartner), text(s.WVL_LagerOrt),
            text(s.WVL_LagerStr), text(s.WVL_LagerHNr), text(s.WVL_Wasserschutzgebiet), text(s.WVL_Schutzzone), datum(s.WVL_Datum),
            text(s.WVL_Typ), datum(s.WVL_BenachrichtigungDat), datum(s.WVL_AnhoerungDat), datum(s.Pruef_Datum),
            text(s.WVL_Anlageart), zahl(s.WVL_MediumNr), text(s.WVL_Bezeichnung), text(s.WVL_Hersteller), text(s.WVL_HerstellerNr),
            datum(s.WVL_StillegungDat), zahl(s.WVL_Prueffrist), text(s.WVL_Baujahr), datum(s.WVL_AufstellungDat),
            datum(s.WVL_GenehmigungDat), text(s.WVL_MediumInhalt), gleitkomma(s.WVL_Rauminhalt), zahl(s.WVL_Batterie),
            text(s.WVL_AnzVolumen), text(s.WVL_Volumen), text(s.WVL_GesVolumen), text(QString::number(s.StandortO)),
            text(QString::number(s.StandortU)), text(s.WVL_Pruefer), zahl(s.WVL_Nachpruefung), datum(s.WVL_NachpruefungDat),
            datum(s.WVL_NaechstePruefungDat), text(s.WVL_Maengelzuordnung), text(s.WVL_Maengeltext), text(s.WVL_Empfehlung)};
}

QString literal(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return Literal_Zahl(v.toInt());
    case QMetaType::Double: return Literal_Zahl(v.toDouble());
    default: return Literal_Text(v.toString());
    }
}

Vorbereitet* vorbereitet = nullptr;

// "INSERT INTO tabelle (columns) VALUES(" for the first anzahl columns.
QString einfuegen_kopf(const QString& tabelle, int anzahl)
{
    QStringList namen;
    for (int i = 0; i < anzahl; ++i) {
        // An older table that could not be dropped lacks the manufacturer's number.
        if (i == Pos_HerstellerNr && SB_Version != 2) continue;
        namen << QString::fromUtf8(Spalten[static_cast<size_t>(i)].name);
    }
    return QStringLiteral("INSERT INTO ") + tabelle + QStringLiteral(" (") + namen.join(QLatin1Char(',')) + QStringLiteral(") VALUES(");
}

bool einfuegen(const Satz_Serienbrief& satz, const QString& tabelle, int anzahl)
{
    auto w = werte(satz);
    std::vector<QVariant> liste;
    liste.reserve(static_cast<size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i)
        if (i != Pos_HerstellerNr || SB_Version == 2) liste.push_back(std::move(w[static_cast<size_t>(i)]));
    if (vorbereitet && Eingebettet()) {
        // One statement for every row of the run: parsing the 50 columns anew per row costs more
        // than the insert itself.
        const auto werte_zahl = static_cast<int>(liste.size());
        if (!vorbereitet->anweisung || vorbereitet->tabelle != tabelle || vorbereitet->werte != werte_zahl) {
            QStringList fragen;
            for (size_t i = 0; i < liste.size(); ++i) fragen << QStringLiteral("?");
            vorbereitet->sql = einfuegen_kopf(tabelle, anzahl) + fragen.join(QLatin1Char(',')) + QLatin1Char(')');
            vorbereitet->tabelle = tabelle;
            vorbereitet->werte = werte_zahl;
            vorbereitet->anweisung = std::make_unique<Einfuegeanweisung>();
            if (!vorbereitet->anweisung->vorbereiten(vorbereitet->sql)) {
                Module1::DB_Fehler_merken(vorbereitet->anweisung->fehler());
                vorbereitet->anweisung.reset();
                SQL_Text = vorbereitet->sql;
                DB_Fehler_zaehlen(1);
                return false;
            }
        }
        if (vorbereitet->anweisung->ausfuehren(liste)) return true;
        Module1::DB_Fehler_merken(vorbereitet->anweisung->fehler());
        SQL_Text = vorbereitet->sql;
        DB_Fehler_zaehlen(1);
        SQL_protokollieren();
        return false;
    }
    QStringList literale;
    for (const QVariant& v : liste) literale << literal(v);
    SQL_Text = einfuegen_kopf(tabelle, anzahl) + literale.join(QLatin1Char(',')) + QLatin1Char(')');
    if (SQL_ausfuehren()) return true;
    DB_Fehler_zaehlen(1);
    SQL_protokollieren();
    return false;
}

// The clerk read last, for the rows of the same clerk that follow.
SB::Satz_SB& letzter_sb()
{
    static SB::Satz_SB s;
    return s;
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
    ++Fehler_Zaehler;
    DB_Fehler_melden(1);
    Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": Die Datensätze der Tabelle ")
                               + name + QStringLiteral(" konnten nicht gelöscht werden ! ") + DB_Fehlertext);
    return false;
}

void Satz_leeren(Satz_Serienbrief& satz)
{
    // Copies of one cleared record share its blank texts: clearing allocates nothing.
    static const Satz_Serienbrief leer;
    satz = leer;
}

Einfuegen_vorbereitet::Einfuegen_vorbereitet() : vorher_(vorbereitet)
{
    vorbereitet = new Vorbereitet;
}

Einfuegen_vorbereitet::~Einfuegen_vorbereitet()
{
    delete vorbereitet;
    vorbereitet = vorher_;
}

bool Satz_einfuegen_WVL(const Satz_Serienbrief& satz, const QString& tabelle)
{
    return einfuegen(satz, DB_Praefix.trimmed() + tabelle, 50);
}

bool Satz_einfuegen_STA(const Satz_Serienbrief& satz) { return einfuegen(satz, QStringLiteral("SB_STA"), 50); }

bool Satz_einfuegen_Pruefung(const Satz_Serienbrief& satz, const QString& tabelle)
{
    return einfuegen(satz, DB_Praefix.trimmed() + tabelle, 57);
}

void Aktenzeichen_setzen(Satz_Serienbrief& satz, bool mit_praefix)
{
    const QString az = satz.WVL_AZ.getrimmt();
    QString format = Module1::Format_AZ.leer() ? az : Schluessel::Bild_anwenden(az, Module1::Format_AZ.getrimmt());
    if (mit_praefix && !Module1::AZ_Praefix.leer()) format = Module1::AZ_Praefix.getrimmt() + format.trimmed();
    satz.WVL_AZFormat = format;
    satz.WVL_NrFormat = Module1::Format_Nr.leer() ? QString::number(satz.WVL_Nr)
                                                  : Schluessel::Bild_anwenden(QString::number(satz.WVL_Nr), Module1::Format_Nr.getrimmt());
}

// ---- Rows of a query ----

void Zeilen_beginnen()
{
    SBNr_zuletzt = 0;
    SB::Satz_leeren(letzter_sb());
}

bool Zeile_kopieren(Satz_Serienbrief& s, const Ergebnismenge& rs, bool koordinaten)
{
    Satz_leeren(s);
    int i = 0;
    // Texts and dates read directly; a NULL gives the blank a cleared field holds.
    const auto t = [&](auto& feld) { feld = rs.text(i++); };
    const auto n = [&](auto& feld) {
        const QVariant v = rs.wert(i++);
        if (!v.isNull()) feld = static_cast<std::remove_reference_t<decltype(feld)>>(v.toLongLong());
    };
    const auto d = [&](FixText<10>& feld) { feld = rs.datum(i++); };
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
        // The volume as the user reads it, with a decimal comma.
        const QVariant v = rs.wert(i++);
        if (!v.isNull()) {
            bool ok = false;
            const double z = v.toDouble(&ok);
            s.WVL_Rauminhalt = ok ? QString::number(z, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')) : v.toString();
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
    return true;
}

bool Sachbearbeiter_setzen(Satz_Serienbrief& satz)
{
    SB::Satz_SB& sb = letzter_sb();
    if (satz.SBNr == 0) {
        SB::Satz_leeren(sb);
        SBNr_zuletzt = 0;
    } else if (satz.SBNr != SBNr_zuletzt) {
        SB::Satz_leeren(sb);
        sb.Nr = static_cast<int16_t>(satz.SBNr);
        if (!SB::Satz_suchen(sb)) {
            Module1::DB_Fehler_melden(0);
            SB::Satz_leeren(sb);
            SBNr_zuletzt = 0;
            return false;
        }
        SBNr_zuletzt = satz.SBNr;
    }
    satz.SB_Anrede = sb.Anrede.text();
    satz.SB_Name = sb.Name.text();
    satz.SB_Vorname = sb.Vorname.text();
    satz.SB_Amt = sb.Amt.text();
    satz.SB_Zimmer = sb.Zimmer.text();
    satz.SB_Telefon = sb.Telefon.text();
    satz.SB_Telefax = sb.Telefax.text();
    satz.SB_EMail = sb.EMail.text();
    return true;
}

void Pruefung_uebernehmen(Satz_Serienbrief& satz, const Ueberpruefung::Satz_Ueberpruefung& p)
{
    satz.WVL_Pruefer = p.Pruefer.text();
    satz.WVL_Nachpruefung = p.Nachpruefung;
    satz.WVL_Maengelzuordnung = p.Maengelzuordnung.text();
    satz.WVL_Maengeltext = p.Maengeltext;
    satz.WVL_Empfehlung = p.Empfehlung;
    satz.Pruef_Datum = p.PruefungDat.text();
    satz.WVL_NaechstePruefungDat = p.NaechstePruefungDat.text();
}

// ---- Statistics record lists ----

bool Satz_lesen_STA(Satz_Serienbrief& satz, const Statistik_Auswahl& auswahl, const Ergebnismenge& rs,
                    const std::function<void(const Satz_Serienbrief&)>& zeile_drucken)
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
        if (!Ueberpruefung::Letzte_Pruefung_Zeitraum_lesen(p, auswahl.kriterien)) return false;
        if (Daten_Ende) {
            gelistet = !satz.WVL_Datum.leer();
        } else if (Ueberpruefung::Datum_lesen(p.PruefungDat.text())) {
            if (!Ueberpruefung::Serienbrief_Pruefung_lesen(p, auswahl.kriterien)) return false;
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
        Aktenzeichen_setzen(satz, true);
        satz.WVL_AZ = Schluessel::AZ_formatieren(satz.WVL_AZ.getrimmt());
        Satz_einfuegen_STA(satz);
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
