#include "database/Anlagenjobs.h"
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Schluessel.h"

namespace Anlagenjobs {

using namespace Datenbank;

namespace {

const Tabellentext::Spalte& az_spalte()
{
    static const Tabellentext::Spalte s = Tabellentext::Textspalte("AZ", 25, true);
    return s;
}

} // namespace

QString Vorgang(const QString& az, int32_t nr)
{
    return QStringLiteral("AZ = ") + Tabellenjobs::Literal(az_spalte(), az) + QStringLiteral(" AND NR = ") + Literal_Zahl(nr);
}

QString Bedingung(const QString& az, int32_t nr, int16_t medium)
{
    return QStringLiteral(" WHERE ") + Vorgang(az, nr) + QStringLiteral(" AND MediumNr = ") + Literal_Zahl(static_cast<int>(medium));
}

std::optional<int16_t> Naechste_Nr(const QString& tabelle, const QString& wort, QString& az, int32_t nr, bool zeigen,
                                   Tabellenjobs::Schreibfehlerform form)
{
    Daten_Ende = 0;
    az = Schluessel::AZ_formatieren(az);
    // The case as the window hands it on: the file number without its leading zeros.
    bool ist_zahl = false;
    const qlonglong az_zahl = az.toLongLong(&ist_zahl);
    Schluessel::Vorgang_AZ = ist_zahl ? QString::number(az_zahl) : az;
    Schluessel::Vorgang_Nr = nr;
    // Counted under the AZ the row will be stored with, so a seven-digit AZ meets its rows.
    const auto n = Tabellenjobs::Naechste_Nummer(tabelle, QStringLiteral("MediumNr"), QStringLiteral(" WHERE ") + Vorgang(az, nr));
    if (!n || *n > INT16_MAX) {
        if (n) Tabellenjobs::Fehler_merken(QStringLiteral("Der Vorgang hat keine freie ") + wort + QStringLiteral("-Nummer"));
        Tabellenjobs::Schreibfehler(tabelle, zeigen, form);
        return std::nullopt;
    }
    return static_cast<int16_t>(*n);
}

bool WVL_lesen(const QString& tabelle, const QString& bedingung, Folgefelder& f)
{
    SQL_Text = QStringLiteral("SELECT WiedervorlageDat,WiedervorlageTyp,Überwachung,BenachrichtigungDat,AnhörungDat FROM ")
               + Tabellenjobs::Praefix(tabelle) + bedingung;
    if (!Tabellenjobs::Nachschlagen(Recordset_Haupt)) {
        Module1::DB_Fehler_melden(1);
        return false;
    }
    if (!Daten_Ende) {
        const Ergebnismenge& rs = Recordset_Haupt;
        if (!rs.ist_null(0)) f.WiedervorlageDat = rs.datum(0);
        if (!rs.ist_null(1)) f.WiedervorlageTyp = rs.text(1);
        if (!rs.ist_null(2)) f.Ueberwachung = rs.text(2);
        if (!rs.ist_null(3)) f.BenachrichtigungDat = rs.datum(3);
        if (!rs.ist_null(4)) f.AnhoerungDat = rs.datum(4);
    }
    Recordset_Haupt.schliessen();
    return true;
}

int Aendern_melden(int n, const QString& wort, const QString& az, int32_t nr, int16_t medium)
{
    if (n == 0)
        Tabellenjobs::Fehler_merken(wort + QLatin1Char(' ') + QString::number(medium) + QStringLiteral(" des Vorgangs ") + az.trimmed()
                                    + QStringLiteral(" / ") + QString::number(nr) + QStringLiteral(" ist nicht gespeichert; nichts wurde geändert"));
    if (n <= 0) DB_Fehler_zaehlen(1);
    return n;
}

int Loeschen(const QString& tabelle, const QString& wort, const QString& az, int32_t nr, int16_t medium)
{
    if (medium <= 0) {
        Tabellenjobs::Fehler_merken(wort + QStringLiteral(" Nr. ") + QString::number(medium)
                                    + QStringLiteral(" ist keine gültige Nummer; es wurde nichts gelöscht"));
        Tabellenjobs::Festmeldung(QStringLiteral("Der Datensatz konnte nicht gelöscht werden !"));
        return -1;
    }
    return Tabellenjobs::Loeschen(tabelle, QStringLiteral("NR = ") + Literal_Zahl(nr) + QStringLiteral(" AND AZ = ")
                                               + Tabellenjobs::Literal(az_spalte(), az) + QStringLiteral(" AND MediumNr = ")
                                               + Literal_Zahl(static_cast<int>(medium)));
}

int Vorgang_loeschen(const QString& tabelle, const QString& az, int32_t nr)
{
    return Tabellenjobs::Loeschen(tabelle, QStringLiteral("NR = ") + Literal_Zahl(nr) + QStringLiteral(" AND AZ = ")
                                               + Tabellenjobs::Literal(az_spalte(), az));
}

QString Ohne_Auffuellung(const QString& s)
{
    qsizetype e = s.size();
    while (e > 0 && s.at(e - 1) == QLatin1Char(' ')) --e;
    return s.left(e);
}

} // namespace Anlagenjobs
