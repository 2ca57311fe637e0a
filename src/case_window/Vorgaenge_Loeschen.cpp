// Deleting the whole case: every installation with its chambers and media, the operator row
// and every inspection row of the case, in one transaction.
#include "case_window/Vorgaenge.h"

#include "case_window/Textfeld.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "database/Tabellenjobs.h"
#include "platform/AnsiDatei.h"

#include <QDateTime>
#include <QFile>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QStringList>

namespace {

struct Art {
    const char* tabelle;
    const char* kinder;    // chambers or media, nullptr when the kind has none
    const char* zeile;     // protocol line after the kind's rows were deleted
};

// In the order of the tabs. Tables the database does not hold yet are passed over.
constexpr Art Arten[] = {
    {"Lagerbehälter", "LagerBKammern", "Lagerbehälter gelöscht"},
    {"Abfüllplätze", "AbfüllplätzeMedien", "Abfüllplätze gelöscht"},
    {"HBVAnlagen", nullptr, "HBV-Anlagen gelöscht"},
    {"Rohrleitungen", nullptr, "Rohrleitungen gelöscht"},
    {"Abscheider", "AbscheiderMedien", "Abscheider gelöscht"},
    {"JGSAnlagen", nullptr, "JGS-Anlagen gelöscht"},
};

bool vorhanden(const QStringList& tabellen, const QString& tabelle)
{
    for (const QString& t : tabellen)
        if (t.compare(Datenbank::DB_Praefix.trimmed() + tabelle, Qt::CaseInsensitive) == 0
            || t.compare(tabelle, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Rows of the case deleted from the table; 0 when the table is not there, -1 on failure.
int loeschen(const QStringList& tabellen, const QString& tabelle, const Schluessel::Vorgang& v)
{
    if (!vorhanden(tabellen, tabelle)) return 0;
    return Tabellenjobs::Loeschen(tabelle, QStringLiteral("AZ = ") + Datenbank::Literal_Text(v.AZ) + QStringLiteral(" AND NR = ")
                                               + Datenbank::Literal_Zahl(v.NR));
}

} // namespace

void Vorgaenge::Vorgang_loeschen()
{
    using namespace Module1;
    Meldung_Stil = 32;
    Meldung_Text = QStringLiteral("Bitte erst einen Vorgang auswählen oder neu anlegen !");
    Meldung_Titel = QStringLiteral("Vorgang löschen");
    if (LabelAZ()->text().trimmed().isEmpty()) {
        Meldung_anzeigen(Meldung_Text, 64, Meldung_Titel, 0);
        return;
    }
    Meldung_Text = QStringLiteral("Bitte erst die Maske zum bearbeiten auswählen !");
    if (!Bearbeiten()) {
        Meldung_anzeigen(Meldung_Text, 64, Meldung_Titel, 0);
        return;
    }
    // The file number of the case whose rows go, as the header shows a key.
    const Schluessel::Vorgang v = Vorgangsschluessel();
    const QString aktenzeichen = (Module1::Format_AZ.leer() ? QString::number(v.AZ.toLongLong()) : Schluessel::AZ_anzeigen(v.AZ))
                                 + QLatin1Char('/') + (v.NR == 0 ? LabelNr()->text() : Schluessel::Nr_anzeigen(v.NR));
    const QString name = Textfeld::Text(Text1(3)).trimmed();

    Meldung_Text = QStringLiteral("Soll der Betreiber ") + name + QStringLiteral(" mit dem Aktenzeichen ") + aktenzeichen.trimmed()
                   + QStringLiteral(" komplett, mit allen Vorgängen gelöscht werden ?");
    Meldung_Stil = 32;
    Meldung_Titel = QStringLiteral("Vorgang löschen");
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    Fehler_Zaehler = 0;
    // Cancelling changes nothing, the protocol file included.
    if (Meldung_Antwort != 6) return;

    // The protocol starts anew with the window's own header.
    const QString sterne(74, QLatin1Char('*'));
    const QString striche(31, QLatin1Char('-'));
    Protokoll_Zeile = QStringLiteral("Vorgang ") + aktenzeichen + QStringLiteral(" löschen");
    {
        const QString kopf = sterne + QStringLiteral("\r\nVeltrana Datenbank \r\n")
                             + QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy  HH:mm:ss")) + QStringLiteral("\r\n") + sterne
                             + QStringLiteral("\r\n\r\n") + striche + QStringLiteral("\r\n") + Protokoll_Zeile + QStringLiteral("\r\n")
                             + striche;
        // Not the program's own header of mode 1: the file is replaced by these lines, whole.
        Ansi::zeilen_schreiben(Pfad_Protokoll, kopf.split(QStringLiteral("\r\n")), true);
    }

    // Every row of the case goes, whatever the lists show; a failure takes nothing away.
    QStringList zeilen;
    {
        // The database's tables, read once for every step.
        const QStringList tabellen = Datenbank::Verbindung().tables();
        Datenbank::Transaktion t;
        // Without its transaction nothing is deleted.
        if (!t.bereit()) Datenbank::DB_Fehler_zaehlen(1);
        for (const Art& a : Arten) {
            if (Fehler_Zaehler != 0) break;
            const int n = loeschen(tabellen, QString::fromUtf8(a.tabelle), v);
            if (n < 0) break;
            if (a.kinder && loeschen(tabellen, QString::fromUtf8(a.kinder), v) < 0) break;
            if (n > 0) zeilen << QString::fromUtf8(a.zeile);
        }
        if (Fehler_Zaehler == 0) {
            Betriebsdaten::Satz_Betriebsdaten b;
            Betriebsdaten::Satz_leeren(b);
            b.AZ = v.AZ;
            b.NR = v.NR;
            if (Betriebsdaten::Satz_loeschen(b) >= 0) zeilen << QStringLiteral("Betreiber gelöscht");
        }
        if (Fehler_Zaehler == 0 && vorhanden(tabellen, QStringLiteral("Überprüfung"))
            && loeschen(tabellen, QStringLiteral("Überprüfung"), v) >= 0)
            zeilen << QStringLiteral("Prüftermine gelöscht");
        if (Fehler_Zaehler == 0 && !t.bestaetigen()) Datenbank::DB_Fehler_zaehlen(1);
    }
    if (Fehler_Zaehler != 0) {
        Fehler_Zaehler = 0;
        return;
    }
    for (const QString& z : zeilen) Protokoll_schreiben(2, z);

    // What the pages still show belongs to the deleted case: it is not offered for saving,
    // which would store the case again.
    Daten_geaendert = false;
    Neuer_Vorgang(false);
    Meldung_Text = QStringLiteral("Der Betreiber ") + name + QStringLiteral(" mit dem Aktenzeichen ") + aktenzeichen.trimmed()
                   + QStringLiteral(" wurde komplett, mit allen Vorgängen gelöscht !");
    Meldung_Stil = 64;
    Meldung_anzeigen(Meldung_Text, 64, Meldung_Titel, 0);
    Protokoll_schreiben(2, Meldung_Text);
    Formular::Fokus_geben(Text0(0));
    Fehler_Zaehler = 0;
}
