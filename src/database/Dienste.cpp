// Small services on the database: emptying a table, splitting an import line,
// the form-letter views and the read-only check.
#include "database/Datenbank.h"
#include "database/Tabellenauftrag.h"
#include "frame/Module1.h"

namespace Datenbank {

// Small database services that share one pattern: each puts its statement into the global SQL_Text
// and runs it through SQL_ausfuehren or, where failure may be passed over, SQL_versuchen. The
// import splitter runs no statement and instead keeps its place in the Import_ globals between
// calls. Failures of emptying a table or creating a view are shown to the user and written to the
// protocol here, so callers need not report them again. SQL_Text and the Module1 message fields
// are overwritten on the way, so a caller must not expect its own values there afterwards.
bool Tabelle_leeren(const QString& name)
{
    QString zeile;
    if (!Tabelle_leeren(name, zeile)) return false;
    Module1::Protokoll_schreiben(2, zeile);
    return true;
}

// Leaves the success line to the caller through zeile, which stays untouched on failure; the
// failure itself is reported and logged here.
bool Tabelle_leeren(const QString& name, QString& zeile)
{
    using namespace Module1;
    SQL_Text = Leeren_Text(name);
    if (SQL_ausfuehren()) {
        zeile = QStringLiteral("+ Tabelleninhalt von ") + name + QStringLiteral(" gelöscht");
        return true;
    }
    // Counted before the protocol line below is built, since that line prints Fehler_Zaehler as
    // the failure's number.
    Module1::Fehler_zaehlen();
    DB_Fehler_melden(0);
    Meldung_Text = QStringLiteral("Die Datensätze der Tabelle ") + name + QStringLiteral(" konnten nicht gelöscht werden !");
    Meldung_anzeigen(Meldung_Text, 64, Meldung_Titel);
    Protokoll_schreiben(2, QStringLiteral("DBAction ") + QString::number(Fehler_Zaehler) + QStringLiteral(": ") + DB_Fehlertext
                               + QLatin1Char('\n') + Meldung_Text);
    return false;
}

// Import_Trennerpos must be 0 before the first field of a new Import_Zeile, because each call
// starts one place after the last separator. For "a;b" the first call has start 1 and separator 2
// and gives "a"; the second has start 3 and separator 4 and gives "b"; the third would start at 5
// and gives nullopt.
std::optional<QString> Feld_lesen()
{
    // Positions count from 1; after the last field the separator position is the length + 1.
    Import_Feldanfang = Import_Trennerpos + 1;
    const qsizetype laenge = Import_Zeile.size();
    // A start of exactly length + 1 still counts as a field: "a;" yields "a" and then an empty
    // field, and an empty line yields one empty field.
    if (Import_Feldanfang > laenge + 1) return std::nullopt;
    const qsizetype trenner = Import_Zeile.indexOf(QLatin1Char(';'), Import_Feldanfang - 1);
    Import_Trennerpos = static_cast<int32_t>(trenner < 0 ? laenge + 1 : trenner + 1);
    return Import_Zeile.mid(Import_Feldanfang - 1, Import_Trennerpos - Import_Feldanfang);
}

void View_loeschen(const QString& view)
{
    // The view may not exist yet, so a failed DROP is expected here and goes unremembered.
    SQL_Text = QStringLiteral("DROP VIEW ") + DB_Praefix.trimmed() + view;
    SQL_versuchen();
}

void View_erstellen(const QString& view, const QString& tabelle)
{
    // Has to come before the CREATE text is built, since it overwrites SQL_Text; it also clears
    // the name for the new view.
    View_loeschen(view);
    QStringList spalten = {
        QStringLiteral("WVL_AZ"), QStringLiteral("WVL_AzFormat"), QStringLiteral("WVL_Nr"), QStringLiteral("WVL_NrFormat"),
        QStringLiteral("SB_Anrede"), QStringLiteral("SB_Name"), QStringLiteral("SB_Vorname"), QStringLiteral("SB_Amt"),
        QStringLiteral("SB_Zimmer"), QStringLiteral("SB_Telefon"), QStringLiteral("SB_Telefax"), QStringLiteral("SB_EMail"),
        QStringLiteral("WVL_Name"), QStringLiteral("WVL_Vorname"), QStringLiteral("WVL_Anrede"), QStringLiteral("WVL_Titel"),
        QStringLiteral("WVL_Zusatz"), QStringLiteral("WVL_Strasse"), QStringLiteral("WVL_HNr"), QStringLiteral("WVL_PLZ"),
        QStringLiteral("WVL_Stadt"), QStringLiteral("WVL_Ansprechpartner"), QStringLiteral("WVL_LagerOrt"),
        QStringLiteral("WVL_LagerStr"), QStringLiteral("WVL_LagerHNr"), QStringLiteral("WVL_Wasserschutzgebiet"),
        QStringLiteral("WVL_Schutzzone"), QStringLiteral("WVL_Datum"), QStringLiteral("WVL_Typ"),
        QStringLiteral("WVL_BenachrichtigungDat"), QStringLiteral("WVL_AnhörungDat"), QStringLiteral("WVL_Anlageart"),
        QStringLiteral("WVL_MediumNr"), QStringLiteral("WVL_Bezeichnung"), QStringLiteral("WVL_Hersteller")};
    if (SB_Version == 2) spalten << QStringLiteral("WVL_HerstellerNr");
    spalten << QStringLiteral("WVL_StillegungDat") << QStringLiteral("WVL_Prüffrist") << QStringLiteral("WVL_Baujahr")
            << QStringLiteral("WVL_AufstellungDat") << QStringLiteral("WVL_GenehmigungDat") << QStringLiteral("WVL_MediumInhalt")
            << QStringLiteral("WVL_Rauminhalt") << QStringLiteral("WVL_Batterie") << QStringLiteral("WVL_AnzVolumen")
            << QStringLiteral("WVL_Volumen") << QStringLiteral("WVL_GesVolumen") << QStringLiteral("StandortO")
            << QStringLiteral("StandortU") << QStringLiteral("Überprüfung.Prüfer Prüfer")
            << QStringLiteral("Überprüfung.Nachprüfung Nachprüfung");
    // The embedded database keeps dates as ISO text; the letter prints what the view gives, so
    // there the view gives the inspection's dates as dd.mm.yyyy, like every other date of the row.
    const auto deutsch = [](const QString& spalte) { return QStringLiteral("strftime('%d.%m.%Y', Überprüfung.") + spalte + QLatin1Char(')'); };
    // The alias keeps the column name the same in both dialects: NachprüfungDat becomes
    // "strftime('%d.%m.%Y', Überprüfung.NachprüfungDat) NachprüfungDat" on the embedded database
    // and "Überprüfung.NachprüfungDat NachprüfungDat" elsewhere.
    const auto datum = [&](const char* spalte) {
        const QString s = QString::fromUtf8(spalte);
        return (Eingebettet() ? deutsch(s) : QStringLiteral("Überprüfung.") + s) + QLatin1Char(' ') + s;
    };
    spalten << datum("NachprüfungDat") << QStringLiteral("Überprüfung.Mängelzuordnung Mängelzuordnung")
            << QStringLiteral("Überprüfung.Mängeltext Mängeltext") << QStringLiteral("Überprüfung.Empfehlung Empfehlung")
            << datum("Prüfungdat") << datum("NächstePrüfungDat");

    // SB_STA keeps the inspection date as dd.mm.yyyy text; the embedded database compares it
    // with the stored date in that form.
    const QString pruefdatum = tabelle == QLatin1String("SB_STA") && Eingebettet() ? deutsch(QStringLiteral("Prüfungdat"))
                                                                                  : QStringLiteral("Überprüfung.Prüfungdat");
    // The outer join keeps rows of tabelle without a matching inspection, their Überprüfung
    // columns being NULL; several matches repeat the row. For SB_STA on the embedded database a
    // stored 2024-03-05 is compared as 05.03.2024.
    SQL_Text = QStringLiteral("CREATE VIEW ") + view + QStringLiteral(" AS SELECT ") + spalten.join(QLatin1Char(','))
               + QStringLiteral(" FROM ") + DB_Praefix.trimmed() + tabelle + QStringLiteral(" LEFT OUTER JOIN Überprüfung ON (")
               + QStringLiteral("WVL_AZ = Überprüfung.AZ AND WVL_Nr = Überprüfung.NR AND WVL_Anlageart = Überprüfung.Anlageart")
               + QStringLiteral(" AND WVL_MediumNr = Überprüfung.MedienNr AND Prüf_Datum = ") + pruefdatum + QLatin1Char(')');
    if (SQL_ausfuehren()) return;
    // The message keeps its own text; the protocol line also carries the driver's error.
    Module1::DB_Fehler_melden(0);
    Module1::Meldung_Text = QStringLiteral("View ") + DB_Praefix.trimmed() + view + QStringLiteral(" konnte nicht erstellt werden !")
                            + QLatin1Char('\r') + QStringLiteral("(Keine Schreibberechtigung ?)");
    Module1::Protokoll_schreiben(2, Module1::Meldung_Text + QLatin1Char('\n') + Module1::DB_Fehlertext);
    Module1::Meldung_anzeigen(Module1::Meldung_Text, 0, QStringLiteral("Veltrana"));
}

// Returns true when writing is barred, so a caller stops on true. The user has then already been
// told, once per call.
bool Nur_Lesezugriff()
{
    using namespace Module1;
    if (Nur_Lesen != 1) return false;
    Meldung_Titel = QStringLiteral("kein Schreibzugriff");
    Meldung_Text = QStringLiteral("Sie haben nur lesenden Zugriff !");
    Meldung_Stil = 64;
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel);
    return true;
}

} // namespace Datenbank
