// Table Überprüfung: conversion of the earlier inspection table, one inspection per old row,
// and the next inspection date as a calendar sum of months.
#include "database/Altspalten.h"
#include "database/Datenbank.h"
#include "database/Einfuegeanweisung.h"
#include "database/Schluessel.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "inspections/Ueberpruefung.h"

#include <memory>

namespace Ueberpruefung {

using namespace Datenbank;
using Tabellenjobs::Zeilenergebnis;

namespace {

const QString Alte_Tabelle = QStringLiteral("tblUeberpruefung");
// The old table is read by position: key, inspection date, inspector, re-inspection flag and
// date, defect class, defect text, two columns not taken over, decisive date.
constexpr int Alte_Spalten = 13;

const QString Leerdatum = QStringLiteral("01.01.1900");

QString datum_text(const QDate& d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

// The next due date: a required re-inspection with a date counts from that date, else the
// inspection date does; no interval, no next date.
QString naechste_pruefung(const Satz_Ueberpruefung& satz, int32_t frist)
{
    if (frist <= 0) return Leerdatum;
    if (satz.Nachpruefung == 1 && satz.NachpruefungDat.text() != Leerdatum) {
        const QString n = Monate_addieren(satz.NachpruefungDat, frist);
        if (!n.isEmpty()) return n;
    }
    const QString p = Monate_addieren(satz.PruefungDat, frist);
    return p.isEmpty() ? Leerdatum : p;
}

// The old row into the record. False ends the conversion (the reason waits in the collector).
bool uebernehmen(const Ergebnismenge_Alt& rs, Satz_Ueberpruefung& satz)
{
    if (const auto t = Tabellenjobs::Alt_Text(rs, 0)) satz.AZ = Schluessel::AZ_formatieren(*t);
    if (!Tabellenjobs::Alt_Zahl(rs, 1, satz.Nr)) return false;
    satz.Anlageart = rs.wert(2).toString().left(1);
    if (!Altspalten::Zahl16(rs, 3, satz.MedienNr)) return false;
    if (const auto d = Altspalten::Datum_lesen(rs, 4); d && d->year() >= 1901) satz.PruefungDat = datum_text(*d);
    if (const auto t = Tabellenjobs::Alt_Text(rs, 5)) satz.Pruefer = *t;
    Altspalten::Ja_Nein(rs, 6, satz.Nachpruefung, 1);
    satz.NachpruefungDat = Altspalten::Datum(rs, 7);
    if (const auto t = Tabellenjobs::Alt_Text(rs, 8)) satz.Maengelzuordnung = *t;
    // The defect text goes in with the row itself, whole: no later update by a key that an
    // earlier row may share.
    if (const auto t = Tabellenjobs::Alt_Text(rs, 9)) satz.Maengeltext = *t;
    if (const auto d = Altspalten::Datum_lesen(rs, 12)) satz.MPruefungDat = datum_text(*d);

    std::optional<int32_t> frist;
    if (!Prueffrist_lesen(satz, frist)) return false;
    // An interval that is not filled in is none, never the previous row's.
    Schluessel::Anlage_Prueffrist = frist.value_or(0);
    satz.NaechstePruefungDat = naechste_pruefung(satz, Schluessel::Anlage_Prueffrist);
    return true;
}

bool spalten_pruefen(const Ergebnismenge_Alt& rs)
{
    if (rs.spalten() >= Alte_Spalten) return true;
    Module1::Fehler_merken(QStringLiteral("Die Tabelle ") + Alte_Tabelle + QStringLiteral(" hat ") + QString::number(rs.spalten())
                           + QStringLiteral(" Spalten, erwartet werden ") + QString::number(Alte_Spalten));
    return false;
}

} // namespace

QString Monate_addieren(const QDate& datum, int32_t monate) { return datum_text(datum.addMonths(monate)); }

QString Monate_addieren(const QString& datum, int32_t monate)
{
    const auto d = Datum_lesen(datum);
    return d ? Monate_addieren(*d, monate) : QString();
}

void Tabelle_konvertieren()
{
    const Tabellentext::Tabelle& t = Beschreibung();
    // One prepared insert for every row, its values bound; prepared with the first row, inside
    // the conversion's transaction.
    std::unique_ptr<Einfuegeanweisung> einfuegen;
    const auto zeile = [&](const Ergebnismenge_Alt& rs, int32_t) {
        if (!einfuegen) {
            QStringList namen, fragen;
            for (const Tabellentext::Spalte& s : t.spalten) {
                namen << s.name;
                fragen << QStringLiteral("?");
            }
            einfuegen = std::make_unique<Einfuegeanweisung>();
            if (!einfuegen->vorbereiten(QStringLiteral("INSERT INTO ") + t.name + QStringLiteral(" (") + namen.join(QLatin1Char(','))
                                        + QStringLiteral(") VALUES (") + fragen.join(QLatin1Char(',')) + QLatin1Char(')'))) {
                Module1::DB_Fehler_merken(einfuegen->fehler());
                einfuegen.reset();
                return Zeilenergebnis::Fehler;
            }
        }
        Satz_Ueberpruefung satz;
        if (!uebernehmen(rs, satz)) return Zeilenergebnis::Fehler;
        const QStringList felder = Felder(satz);
        std::vector<QVariant> werte;
        werte.reserve(t.spalten.size());
        for (size_t i = 0; i < t.spalten.size(); ++i) werte.push_back(Tabellentext::Bindewert(t.spalten[i], felder.at(static_cast<qsizetype>(i))));
        if (einfuegen->ausfuehren(werte)) return Zeilenergebnis::Geschrieben;
        // Counted and protocolled with the row's case; the conversion goes on.
        Module1::DB_Fehler_merken(einfuegen->fehler());
        t.fehlgeschlagen(werte);
        return Zeilenergebnis::Nicht_geschrieben;
    };
    Tabellenjobs::Konvertierung k{QStringLiteral("Überprüfung konvertieren"), t.name, Alte_Tabelle,
                                  Altspalten::Abfrage(Alte_Tabelle, {QStringLiteral("*")}), zeile, QString(),
                                  QStringLiteral("tblÜberprüfung")};
    k.quelle_pruefen = spalten_pruefen;
    Tabellenjobs::Konvertieren(k);
}

} // namespace Ueberpruefung
