#include "follow_up/WVL.h"

#include "catalogues/WVLTyp.h"
#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Datum_im_Index.h"
#include "database/Einfuegeanweisung.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"

#include <QStringList>
#include <QVariant>
#include <array>

namespace WVL {

using namespace Datenbank;
using SerienBrief::Satz_Serienbrief;

void Satz_leeren(Satz_WVL& satz)
{
    satz.AZ = QString();
    satz.SB = QString();
    satz.LagerOrt = QString();
    satz.LagerStr = QString();
    satz.WVL_Typ = QString();
    satz.WVL_Datum = QString();
    satz.Nr = 0;
    satz.Pruefpflichtig = 1;
    satz.Stufe = 0;
}

std::optional<Auswahlart> Art_zu(QChar buchstabe)
{
    const Anlagearten::Art* a = Anlagearten::Art_zu(buchstabe);
    if (!a) return std::nullopt;
    Auswahlart w;
    w.art = a;
    w.buchstabe = a->buchstabe;
    w.beschriftung = a->titel;
    w.tabelle = a->tabelle;
    const bool tank = w.buchstabe == QLatin1Char('L');
    if (tank || w.buchstabe == QLatin1Char('A')) w.medien_tabelle = a->kindtabelle;
    w.kindtabelle = a->kindtabelle;
    w.standort = a->hat_spalte(QStringLiteral("StandortO"));
    w.brief_standort = tank && w.standort;
    w.herstellernr = a->hat_spalte(QStringLiteral("HerstellerNr"));
    w.rauminhalt = a->hat_spalte(QStringLiteral("Rauminhalt"));
    if (a->kindbeschreibung)
        for (const auto& sp : a->kindbeschreibung().spalten) w.kammer = w.kammer || sp.name == QLatin1String("Batterie");
    return w;
}

namespace {

// A LIKE pattern from a street criterion: "*" matches any characters, every other character
// (a typed "%" or "_" included) only itself; compared in capitals.
QString strassenmuster(const QString& text)
{
    QString m;
    for (const QChar c : Tabellenjobs::Grossschrift(text.trimmed())) {
        if (c == QLatin1Char('*')) m += QLatin1Char('%');
        else if (c == QLatin1Char('%') || c == QLatin1Char('_') || c == QLatin1Char('!')) m += QLatin1Char('!') + c;
        else m += c;
    }
    return Literal_Text(m) + QStringLiteral(" ESCAPE '!'");
}

} // namespace


QStringList Spalten(const Auswahlart& art, bool koordinaten, bool kinder, bool brief)
{
    const QString t = art.tabelle;
    const QString m = kinder ? art.kindtabelle : QString();
    QStringList spalten;
    for (const char* s : {"AZ", "Nr", "Name", "Vorname", "Anrede", "Titel", "Zusatz", "Strasse", "Hnr", "PLZ", "Stadt", "AP", "LagerOrt",
                          "LagerStr", "LagerHNr", "Wasserschutzgebiet", "Schutzzone", "SBNr"})
        spalten << QStringLiteral("Betriebsdaten.") + QString::fromUtf8(s);
    if (koordinaten) spalten << QStringLiteral("Betriebsdaten.Rechtswert") << QStringLiteral("Betriebsdaten.Hochwert");
    const auto von = [](const QString& tabelle, const char* spalte) { return tabelle + QLatin1Char('.') + QString::fromUtf8(spalte); };
    if (brief ? art.brief_standort : art.standort) spalten << von(t, "StandortO") << von(t, "StandortU");
    else spalten << QStringLiteral("0") << QStringLiteral("0");
    if (art.kammer && kinder) spalten << von(m, "Batterie") << von(m, "AnzVolumen") << von(m, "Volumen") << von(m, "GesVolumen") << von(m, "Rauminhalt");
    else if (brief && art.rauminhalt)
        spalten << QStringLiteral("0") << QStringLiteral("''") << QStringLiteral("''") << QStringLiteral("''") << von(t, "Rauminhalt");
    else spalten << QStringLiteral("0") << QStringLiteral("''") << QStringLiteral("''") << QStringLiteral("''") << QStringLiteral("''");
    if (!m.isEmpty()) spalten << von(m, "MedienNr") << von(m, "MedienInhalt");
    else spalten << QStringLiteral("0") << QStringLiteral("''");
    spalten << von(t, "Anlageart") << von(t, "MediumNr") << von(t, "Bezeichnung") << von(t, "Hersteller");
    spalten << (art.herstellernr ? von(t, "HerstellerNr") : QStringLiteral("''"));
    for (const char* s : {"StillegungDat", "Prüffrist", "Baujahr", "AufstellungDat", "GenehmigungDat", "WiedervorlageDat", "WiedervorlageTyp",
                          "BenachrichtigungDat", "AnhörungDat"})
        spalten << von(t, s);
    return spalten;
}

namespace {

// The run's criteria on the operator row, each " AND ...": the case here, clerk, place and
// street in ortskriterien (a letter's medium number stands between them in the statement).
QString betriebskriterien(const Satz_WVL& a)
{
    QString sql;
    if (!a.AZ.leer()) sql += QStringLiteral(" AND Betriebsdaten.AZ = ") + Literal_Text(Schluessel::AZ_formatieren(a.AZ.getrimmt()));
    if (a.Nr > 0) sql += QStringLiteral(" AND Betriebsdaten.Nr = ") + Literal_Zahl(a.Nr);
    return sql;
}

QString ortskriterien(const Satz_WVL& a)
{
    QString sql;
    if (!a.SB.leer()) sql += QStringLiteral(" AND Betriebsdaten.SB = ") + Literal_Text(a.SB.getrimmt());
    if (!a.LagerOrt.leer()) sql += QStringLiteral(" AND Betriebsdaten.LagerOrt = ") + Literal_Text(a.LagerOrt.getrimmt());
    if (!a.LagerStr.leer()) {
        if (a.LagerStr.text().contains(QLatin1Char('*')))
            sql += QStringLiteral(" AND UPPER(Betriebsdaten.LagerStr) LIKE ") + strassenmuster(a.LagerStr.text());
        else
            sql += QStringLiteral(" AND Betriebsdaten.LagerStr = ") + Literal_Text(a.LagerStr.getrimmt());
    }
    return sql;
}

// The run's criteria on the installation's own columns of table t, each " AND " + fassen(column,
// criterion): the selection takes a criterion as it is, the naming of unreadable rows wraps it.
QString anlagenkriterien(const Satz_WVL& a, const QString& t, const std::function<QString(const QString&, const QString&)>& fassen)
{
    QString sql;
    if (a.Pruefpflichtig == 1) sql += QStringLiteral(" AND ") + fassen(QStringLiteral("Prüfpflichtig"), t + QStringLiteral(".Prüfpflichtig = 1"));
    const QString typ = a.WVL_Typ.getrimmt();
    // Due by the limit; no date counts as earlier than every date. A limit that is no date
    // stands for the empty date.
    const QString datum = QStringLiteral(" AND ")
                          + fassen(QStringLiteral("WiedervorlageDat"),
                                   Tabellentext::Datum_Bedingung(t, t + QStringLiteral(".WiedervorlageDat"), Tabellentext::Vergleich::Bis,
                                                                 Ueberpruefung::Datum_lesen(a.WVL_Datum.getrimmt()).value_or(QDate())));
    const QString spalte = QStringLiteral(" AND ") + t + QStringLiteral(".WiedervorlageTyp");
    if (typ == WVLTyp::Alle_Wiedervorlagen) sql += spalte + QStringLiteral(" <> ' '") + datum;
    else if (typ == WVLTyp::Regelmaessige_Ueberpruefungen) sql += spalte + QStringLiteral(" = ' '");
    else if (typ != WVLTyp::Pruefdatum_leer) sql += spalte + QStringLiteral(" = ") + Literal_Text(typ) + datum;
    return sql;
}

QString abfrage(const Satz_WVL& a, const Auswahlart& art, bool brief, int16_t medium, bool zaehlen = false)
{
    const QString t = art.tabelle;
    // A letter takes the first chamber or medium of every kind that has them, the run only
    // that of tanks and filling stations.
    const QString m = brief ? art.kindtabelle : art.medien_tabelle;
    const QString p = DB_Praefix.trimmed();
    QString sql = (zaehlen ? QStringLiteral("SELECT COUNT(*)")
                           : QStringLiteral("SELECT DISTINCT ") + Spalten(art, false, !m.isEmpty(), brief).join(QLatin1Char(',')))
                  + QStringLiteral(" FROM ") + p + QStringLiteral("Betriebsdaten,") + p + t;
    QString und = QStringLiteral(" WHERE ");
    if (!m.isEmpty() && brief) {
        // A letter names its installation also when the first chamber or medium is missing.
        sql += QStringLiteral(" LEFT OUTER JOIN ") + p + m + QStringLiteral(" ON (") + t + QStringLiteral(".Nr = ") + m + QStringLiteral(".Nr AND ")
               + t + QStringLiteral(".AZ = ") + m + QStringLiteral(".AZ AND ") + t + QStringLiteral(".MediumNr = ") + m
               + QStringLiteral(".MediumNr AND ") + m + QStringLiteral(".MedienNr = 1)");
    } else if (!m.isEmpty()) {
        sql += QStringLiteral(", ") + p + m + QStringLiteral(" WHERE ") + t + QStringLiteral(".Nr = ") + m + QStringLiteral(".Nr AND ") + t
               + QStringLiteral(".AZ = ") + m + QStringLiteral(".AZ AND ") + t + QStringLiteral(".MediumNr = ") + m
               + QStringLiteral(".MediumNr AND ") + m + QStringLiteral(".MedienNr = 1");
        und = QStringLiteral(" AND ");
    }
    sql += und + QStringLiteral("Betriebsdaten.Nr = ") + t + QStringLiteral(".Nr AND Betriebsdaten.AZ = ") + t + QStringLiteral(".AZ");

    sql += betriebskriterien(a);
    if (brief) sql += QStringLiteral(" AND ") + t + QStringLiteral(".MediumNr = ") + Literal_Zahl(static_cast<int>(medium));
    sql += ortskriterien(a);
    sql += anlagenkriterien(a, t, [](const QString&, const QString& kriterium) { return kriterium; });
    return zaehlen ? sql : sql + QStringLiteral(" ORDER BY 1,2,29");
}

} // namespace

QString Abfrage(const Satz_WVL& auswahl, const Auswahlart& art) { return abfrage(auswahl, art, false, 0); }

QString Zaehlabfrage(const Satz_WVL& auswahl, const Auswahlart& art) { return abfrage(auswahl, art, false, 0, true); }

QString Brief_Abfrage(const Satz_WVL& auswahl, const Auswahlart& art, int16_t medium) { return abfrage(auswahl, art, true, medium); }

int Unlesbare_nennen(const Satz_WVL& auswahl, const Auswahlart& art)
{
    const Tabellenjobs::Tabelle& t = art.art->beschreibung();
    const QString T = art.tabelle;
    const QString p = DB_Praefix.trimmed();
    QStringList spalten = {QStringLiteral("Nr"), QStringLiteral("MediumNr")};
    // A criterion on a column the row cannot be read in does not keep the row out: that is
    // the row to name. The other criteria narrow the rows as the run does.
    const auto oder_unlesbar_in = [](const Tabellenjobs::Tabelle& tabelle, const QString& name, const QStringList& namen, const QString& kriterium) {
        const QString l = Tabellenjobs::Lesbar(tabelle, namen, name + QLatin1Char('.'));
        return l.isEmpty() ? kriterium : QStringLiteral("(NOT (") + l + QStringLiteral(") OR ") + kriterium + QLatin1Char(')');
    };
    const auto oder_unlesbar = [&](const QStringList& namen, const QString& kriterium) { return oder_unlesbar_in(t, T, namen, kriterium); };
    const QString kriterien = anlagenkriterien(auswahl, T, [&](const QString& spalte, const QString& kriterium) {
        spalten << spalte;
        return oder_unlesbar({spalte}, kriterium);
    });
    // The operator row it joins (by the case alone where the installation's number cannot be
    // read), and the first chamber or medium where the run takes one.
    QString bedingung = QStringLiteral(" AND EXISTS (SELECT * FROM ") + p + QStringLiteral("Betriebsdaten WHERE Betriebsdaten.AZ = ") + T
                        + QStringLiteral(".AZ AND ") + oder_unlesbar({QStringLiteral("Nr")}, QStringLiteral("Betriebsdaten.Nr = ") + T + QStringLiteral(".Nr"))
                        + betriebskriterien(auswahl) + ortskriterien(auswahl) + QLatin1Char(')');
    const QString m = art.medien_tabelle;
    if (!m.isEmpty())
        bedingung += QStringLiteral(" AND ")
                     + oder_unlesbar({QStringLiteral("Nr"), QStringLiteral("MediumNr")},
                                     QStringLiteral("EXISTS (SELECT * FROM ") + p + m + QStringLiteral(" WHERE ") + m + QStringLiteral(".Nr = ") + T
                                         + QStringLiteral(".Nr AND ") + m + QStringLiteral(".AZ = ") + T + QStringLiteral(".AZ AND ") + m
                                         + QStringLiteral(".MediumNr = ") + T + QStringLiteral(".MediumNr AND ") + m + QStringLiteral(".MedienNr = 1)"));
    const int n = Tabellenjobs::Unlesbare_nennen(t, spalten, kriterien + bedingung);
    if (n < 0 || m.isEmpty() || !art.art->kindbeschreibung) return n;
    // A chamber or medium whose key the join cannot read joins no installation: named where it
    // could be the first one of an installation the run takes (the same case, and the number,
    // medium and chamber number where they can be read).
    const Tabellenjobs::Tabelle& k = art.art->kindbeschreibung();
    const auto von = [&](const char* spalte, const QString& gleich) {
        return oder_unlesbar_in(k, m, {QString::fromUtf8(spalte)}, m + QLatin1Char('.') + QString::fromUtf8(spalte) + QStringLiteral(" = ") + gleich);
    };
    const QString kammer = QStringLiteral(" AND EXISTS (SELECT * FROM ") + p + QStringLiteral("Betriebsdaten,") + p + T + QStringLiteral(" WHERE ") + T
                           + QStringLiteral(".AZ = ") + m + QStringLiteral(".AZ AND ") + von("Nr", T + QStringLiteral(".Nr")) + QStringLiteral(" AND ")
                           + von("MediumNr", T + QStringLiteral(".MediumNr")) + QStringLiteral(" AND ") + von("MedienNr", QStringLiteral("1"))
                           + QStringLiteral(" AND Betriebsdaten.Nr = ") + T + QStringLiteral(".Nr AND Betriebsdaten.AZ = ") + T + QStringLiteral(".AZ")
                           + betriebskriterien(auswahl) + ortskriterien(auswahl)
                           + anlagenkriterien(auswahl, T, [](const QString&, const QString& kriterium) { return kriterium; }) + QLatin1Char(')');
    const int kammern = Tabellenjobs::Unlesbare_nennen(k, {QStringLiteral("Nr"), QStringLiteral("MediumNr"), QStringLiteral("MedienNr")}, kammer);
    return kammern < 0 ? -1 : n + kammern;
}

std::optional<Anhebung> Eskalation(const Satz_WVL& auswahl, const QDate& heute)
{
    if (auswahl.Stufe <= 0 || auswahl.Frist_Wochen <= 0) return std::nullopt;
    const auto naechste = WVLTyp::Naechste_Stufe(auswahl.Stufe);
    if (!naechste) return std::nullopt;
    return Anhebung{naechste->name.trimmed(), Ueberpruefung::Datum_Text(heute.addDays(7LL * auswahl.Frist_Wochen))};
}

int WVL_aendern(const Satz_WVL& auswahl, const Satz_Serienbrief& s)
{
    const Anlagearten::Art* art = Anlagearten::Art_zu(s.WVL_Anlageart.getrimmt());
    if (!art || art->tabelle != auswahl.Tabelle.getrimmt()) {
        Module1::Fehler_merken(QStringLiteral("Die Anlagenart ") + s.WVL_Anlageart.getrimmt() + QStringLiteral(" ist nicht bekannt"));
        DB_Fehler_zaehlen(1);
        return -1;
    }
    const Anlagearten::Folgefelder f{s.WVL_Typ.getrimmt(), s.WVL_Datum.getrimmt(), s.WVL_BenachrichtigungDat.getrimmt(),
                                     s.WVL_AnhoerungDat.getrimmt()};
    return Anlagearten::Folgefelder_aendern(*art, s.WVL_AZ.getrimmt(), s.WVL_Nr, s.WVL_MediumNr, f);
}

namespace {

const QStringList& folgespalten()
{
    static const QStringList namen = {QStringLiteral("WiedervorlageDat"), QStringLiteral("WiedervorlageTyp"), QStringLiteral("BenachrichtigungDat"),
                                      QStringLiteral("AnhörungDat")};
    return namen;
}

} // namespace

struct Anheber::Anweisung {
    const Anlagearten::Art* art = nullptr;
    // The record's kind and the selection's table the statement was found for.
    QString anlageart, tabelle;
    Einfuegeanweisung update;
    bool bereit = false;
    // The follow-up columns the table has, in the statement's order (0 to 3 of folgespalten),
    // with their descriptions, and the key column AZ.
    std::vector<std::pair<int, const Tabellenjobs::Spalte*>> spalten;
    const Tabellenjobs::Spalte* az = nullptr;
    std::vector<QVariant> werte;
    // The bound value of each follow-up field (0 to 3) and of AZ (4) by the field as the row
    // before held it: the rows of a run are raised to the same values.
    std::array<std::optional<std::pair<QString, QVariant>>, 5> zuletzt;
};

Anheber::Anheber() = default;
Anheber::~Anheber() = default;

const FixText<25>& Anheber::az_formatiert(const FixText<25>& az)
{
    if (!az_.da || az_.ein != az.text() || az_.format != Module1::Format_AZ.text())
        az_ = {true, az.text(), Module1::Format_AZ.text(), Schluessel::AZ_formatieren(az.getrimmt())};
    return az_.aus;
}

const std::optional<Anhebung>& Anheber::anhebung(const Satz_WVL& auswahl, const QDate& heute)
{
    if (!gerechnet_ || stufe_ != auswahl.Stufe || frist_ != auswahl.Frist_Wochen || heute_ != heute) {
        anhebung_ = Eskalation(auswahl, heute);
        heute_text_ = Ueberpruefung::Datum_Text(heute);
        stufe_ = auswahl.Stufe;
        frist_ = auswahl.Frist_Wochen;
        heute_ = heute;
        gerechnet_ = true;
    }
    return anhebung_;
}

int Anheber::aendern(const Satz_WVL& auswahl, const Satz_Serienbrief& s)
{
    const Anlagearten::Art* art = a_ ? a_->art : nullptr;
    if (!a_ || a_->anlageart != s.WVL_Anlageart.text() || a_->tabelle != auswahl.Tabelle.text()) {
        art = Anlagearten::Art_zu(s.WVL_Anlageart.getrimmt());
        if (!art || art->tabelle != auswahl.Tabelle.getrimmt()) return WVL_aendern(auswahl, s);
    }
    if (!a_ || a_->art != art) {
        a_ = std::make_unique<Anweisung>();
        a_->art = art;
        const Tabellenjobs::Tabelle& t = art->beschreibung();
        QStringList setzen;
        for (int k = 0; k < folgespalten().size(); ++k) {
            const int i = Tabellenjobs::Spaltennummer(t, folgespalten()[k]);
            if (i < 0) continue;
            a_->spalten.emplace_back(k, &t.spalten[static_cast<size_t>(i)]);
            setzen << t.spalten[static_cast<size_t>(i)].name + QStringLiteral(" = ?");
        }
        a_->az = &t.spalten[0];
        a_->bereit = a_->update.vorbereiten(QStringLiteral("UPDATE ") + t.name + QStringLiteral(" SET ") + setzen.join(QLatin1Char(','))
                                            + QStringLiteral(" WHERE AZ = ? AND NR = ? AND MediumNr = ?"));
    }
    a_->anlageart = s.WVL_Anlageart.text();
    a_->tabelle = auswahl.Tabelle.text();
    if (!a_->bereit) return WVL_aendern(auswahl, s);
    const QString* felder[] = {&s.WVL_Datum.text(), &s.WVL_Typ.text(), &s.WVL_BenachrichtigungDat.text(), &s.WVL_AnhoerungDat.text(),
                               &s.WVL_AZ.text()};
    // The value bound for field k, reckoned where the field differs from the row before.
    const auto wert = [&](int k, const Tabellenjobs::Spalte& spalte, bool hochkomma) -> const QVariant& {
        auto& z = a_->zuletzt[static_cast<size_t>(k)];
        const QString& feld = *felder[k];
        if (!z || z->first != feld) {
            const QString t = feld.trimmed();
            z.emplace(feld, Tabellentext::Bindewert(spalte, hochkomma ? Module1::Hochkomma_ersetzen(t) : t));
        }
        return z->second;
    };
    std::vector<QVariant>& w = a_->werte;
    w.clear();
    for (const auto& [k, spalte] : a_->spalten) w.push_back(wert(k, *spalte, true));
    w.push_back(wert(4, *a_->az, false));
    w.push_back(static_cast<qlonglong>(s.WVL_Nr));
    w.push_back(static_cast<qlonglong>(s.WVL_MediumNr));
    if (a_->update.ausfuehren(w)) {
        if (a_->update.betroffen() > 0) return a_->update.betroffen();
        // No row met: the statement as text says why, as the single raise does.
        return WVL_aendern(auswahl, s);
    }
    // Refused: reported as the single raise reports it, and not run a second time (a trigger
    // would act once more, and after the database rolled the run back it would commit alone).
    Module1::DB_Fehler_merken(a_->update.fehler());
    return Anlagenjobs::Aendern_melden(-1, art->wort, s.WVL_AZ.getrimmt(), s.WVL_Nr, s.WVL_MediumNr);
}

namespace {

// A stored date as text that sorts and compares as the database compares the column: the
// embedded database keeps ISO text, a server hands a date.
QString vergleichbar(const QVariant& v)
{
    if (v.isNull()) return QString();
    const auto typ = v.metaType().id();
    if (typ == QMetaType::QDateTime) return v.toDateTime().date().toString(Qt::ISODate);
    if (typ == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    return v.toString();
}

QString ohne_endblanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == QLatin1Char(' ')) --n;
    return n == s.size() ? s : s.left(n);
}

} // namespace

bool Pruefungen::lesen(const Satz_WVL& auswahl, QChar anlageart)
{
    liste_.clear();
    unlesbar_.clear();
    QString sql = QStringLiteral("SELECT AZ,NR,MedienNr,PrüfungDat,NächstePrüfungDat,Prüfer,Nachprüfung,Mängelzuordnung,NachprüfungDat,"
                                 "Mängeltext,Empfehlung FROM ")
                  + DB_Praefix.trimmed() + QStringLiteral("Überprüfung WHERE Anlageart = ") + Literal_Text(QString(anlageart));
    if (!auswahl.AZ.leer()) sql += QStringLiteral(" AND AZ = ") + Literal_Text(Schluessel::AZ_formatieren(auswahl.AZ.getrimmt()));
    if (auswahl.Nr > 0) sql += QStringLiteral(" AND NR = ") + Literal_Zahl(auswahl.Nr);
    Ergebnismenge rs;
    if (!rs.oeffnen(sql)) return false;
    for (; !rs.ende(); rs.weiter()) {
        const QVariant nr = rs.wert(1), medien = rs.wert(2);
        if (nr.isNull() || medien.isNull()) continue;
        // A number its column cannot carry is named and its row passed over, never wrapped.
        const Tabellentext::Tabelle& t = Ueberpruefung::Beschreibung();
        const auto n = Tabellenjobs::Zahl_holen(t, rs, 1, QStringLiteral("Nr"));
        const auto m = n ? Tabellenjobs::Zahl_holen(t, rs, 2, QStringLiteral("MedienNr")) : std::nullopt;
        const auto nachpruefung = m ? Tabellenjobs::Zahl_holen(t, rs, 6, QStringLiteral("Nachprüfung")) : std::nullopt;
        if (!nachpruefung) continue;
        // A date that is no date is named and its inspection passed over: it neither stands for
        // the newest nor gives an empty date.
        const auto pruefung = Tabellenjobs::Datum_holen(t, rs, 3, QStringLiteral("PrüfungDat"));
        const auto naechste = pruefung ? Tabellenjobs::Datum_holen(t, rs, 4, QStringLiteral("NächstePrüfungDat")) : std::nullopt;
        const auto nach = naechste ? Tabellenjobs::Datum_holen(t, rs, 8, QStringLiteral("NachprüfungDat")) : std::nullopt;
        const Anlage anlage{ohne_endblanks(rs.text(0)), static_cast<int32_t>(*n), static_cast<int16_t>(*m)};
        if (!nach) {
            unlesbar_.insert(anlage);
            continue;
        }
        // No date, however stored, is one value, earlier than every date.
        const QString datum = pruefung->isEmpty() ? QStringLiteral("") : vergleichbar(rs.wert(3));
        Letzte& l = liste_[anlage];
        if (l.befunde.empty() || datum > l.vergleich) {
            l.vergleich = datum;
            l.datum = *pruefung;
            l.befunde.clear();
        } else if (datum < l.vergleich) {
            continue;
        }
        Befund b;
        Ueberpruefung::Satz_Ueberpruefung& p = b.satz;
        p.Pruefer = rs.text(5);
        p.Nachpruefung = static_cast<int16_t>(*nachpruefung);
        p.Maengelzuordnung = rs.text(7);
        p.NaechstePruefungDat = *naechste;
        p.PruefungDat = l.datum;
        p.NachpruefungDat = *nach;
        p.Maengeltext = rs.text(9);
        p.Empfehlung = rs.text(10);
        b.naechste = naechste->isEmpty() ? QStringLiteral("") : vergleichbar(rs.wert(4));
        l.befunde.push_back(std::move(b));
    }
    return !rs.fehler().isValid();
}

const Pruefungen::Letzte* Pruefungen::letzte(const QString& az, int32_t nr, int16_t medien) const
{
    const auto it = liste_.constFind({ohne_endblanks(az), nr, medien});
    return it == liste_.cend() ? nullptr : &it.value();
}

bool Pruefungen::unlesbar(const QString& az, int32_t nr, int16_t medien) const { return unlesbar_.contains({ohne_endblanks(az), nr, medien}); }

const Pruefungen::Befund* Pruefungen::befund(const Letzte& l, const QString& typ, const QString& datum)
{
    if (typ.trimmed() != WVLTyp::Regelmaessige_Ueberpruefungen) return l.befunde.empty() ? nullptr : &l.befunde.front();
    // A limit that is no date stands for the empty date, as the servers read it.
    QDate grenze = Ueberpruefung::Datum_lesen(datum.trimmed()).value_or(QDate(1900, 1, 1));
    if (grenze.year() < 1901) grenze = QDate(1900, 1, 1);
    const QString bis = grenze.toString(Qt::ISODate);
    for (const Befund& b : l.befunde)
        if (!b.naechste.isNull() && b.naechste <= bis) return &b;
    return nullptr;
}

Zeile Satz_lesen_WVL(Satz_Serienbrief& satz, const Satz_WVL& auswahl, const Ergebnismenge& rs, const QDate& heute,
                     const Pruefungen& pruefungen, SerienBrief::Zeilenschreiber* schreiber,
                     const std::function<void(const Satz_Serienbrief&)>& ausgeben, Anheber* anheber)
{
    SerienBrief::Zeilenspeicher* speicher = anheber ? &anheber->zeilenspeicher() : nullptr;
    if (!SerienBrief::Zeile_kopieren(satz, rs, false, speicher)) return SerienBrief::Zeile_ueberlaufen() ? Zeile::Ausgelassen : Zeile::Fehler;
    satz.WVL_AZ = anheber ? anheber->az_formatiert(satz.WVL_AZ) : FixText<25>(Schluessel::AZ_formatieren(satz.WVL_AZ.getrimmt()));
    if (!SerienBrief::Sachbearbeiter_setzen(satz, speicher)) return Zeile::Fehler;

    const QString typ = auswahl.WVL_Typ.getrimmt();
    const Pruefungen::Letzte* letzte = pruefungen.letzte(satz.WVL_AZ.text(), satz.WVL_Nr, satz.WVL_MediumNr);
    // An inspection that could not be read (named) may be one: never taken for none.
    if (typ == WVLTyp::Pruefdatum_leer && pruefungen.unlesbar(satz.WVL_AZ.text(), satz.WVL_Nr, satz.WVL_MediumNr)) return Zeile::Ausgelassen;
    bool ende = letzte == nullptr;
    bool regel = true;   // the regular-inspection step applies
    if (ende) {
        if (typ == WVLTyp::Pruefdatum_leer) regel = false;
        else if (satz.WVL_Datum.leer()) return Zeile::Ausgelassen;
    } else if (typ == WVLTyp::Pruefdatum_leer) {
        if (!letzte->datum.isEmpty()) return Zeile::Ausgelassen;
        regel = false;
    } else if (Ueberpruefung::Datum_lesen(letzte->datum)) {
        const Pruefungen::Befund* b = Pruefungen::befund(*letzte, typ, auswahl.WVL_Datum.text());
        ende = b == nullptr;
        SerienBrief::Pruefung_uebernehmen(satz, b ? b->satz : Ueberpruefung::Satz_Ueberpruefung(), speicher);
    }
    if (regel) {
        if (satz.WVL_Datum.leer() && ende) return Zeile::Ausgelassen;
        if (satz.WVL_Typ.leer()) {
            satz.WVL_Typ = QStringLiteral("Regelmäßige Überprüfung");
            satz.WVL_Datum = satz.WVL_NaechstePruefungDat.text();
        }
    }

    std::optional<Anhebung> einzeln;
    if (!anheber) einzeln = Eskalation(auswahl, heute);
    if (const std::optional<Anhebung>& anhebung = anheber ? anheber->anhebung(auswahl, heute) : einzeln) {
        satz.WVL_Typ = anhebung->typ;
        satz.WVL_Datum = anhebung->datum;
        const QString heute_text = anheber ? anheber->heute_text() : Ueberpruefung::Datum_Text(heute);
        if (satz.WVL_BenachrichtigungDat.leer() || Module1::WVL_Datum_aktualisieren == 1) satz.WVL_BenachrichtigungDat = heute_text;
        // A raise that did not reach the installation is neither listed nor written to a letter.
        if ((anheber ? anheber->aendern(auswahl, satz) : WVL_aendern(auswahl, satz)) <= 0) return Zeile::Abgelehnt;
    }

    SerienBrief::Aktenzeichen_setzen(satz, false, speicher);
    if (ausgeben) ausgeben(satz);
    SerienBrief::Aktenzeichen_setzen(satz, true, speicher);
    if (schreiber) schreiber->einfuegen(satz);
    return Zeile::Gelistet;
}

} // namespace WVL
