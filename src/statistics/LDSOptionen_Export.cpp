// The export of the statistics-office return: one line of 90 characters per installation subject
// to inspection (a tank one per chamber), written to a temporary file that takes the month's
// name only when the whole run succeeded.
#include "statistics/LDSOptionen.h"
#include "statistics/LDS.h"
#include "statistics/LDS_Zeile.h"

#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Verwaltung_Intern.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "platform/Ersatzdatei.h"
#include "platform/Plattform.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <algorithm>
#include <memory>
#include <vector>

namespace {

using namespace Verwaltung::Intern;

// The kinds of the return in the order of the file, with their codes ("3" is never written);
// separators and JGS installations are not part of it.
struct Exportart {
    char16_t buchstabe;
    QChar code;
};
constexpr Exportart Exportarten[] = {{u'L', u'1'}, {u'A', u'2'}, {u'H', u'4'}, {u'R', u'5'}};

bool staedte_mit_gemeinde()
{
    return Datenbank::Verbindung().record(Tabellenjobs::Praefix(QStringLiteral("Städte"))).contains(QStringLiteral("GemeindeNr"));
}

void protokoll(const QString& zeile) { Module1::Protokoll_schreiben(2, zeile); }

// A failure of the run that is not the database's: counted and protocolled as a DBAction line.
void fehler(const QString& text)
{
    Module1::Fehler_merken(text);
    Datenbank::DB_Fehler_zaehlen(0);
}

} // namespace

// 1. Status text, protocol header, the temporary file; the fields and buttons locked.
// 2. Each kind in the file's order: its rows read one by one, each written as one line; after
//    every line pending events run, so Esc (progress window) or the window's close box can ask
//    to stop. A row without town row or (a tank) without chamber is left out, listed and
//    counted; a character the code page lacks is replaced and listed; an installation whose case
//    has no operator row is left out, listed and counted.
// 3. Only a run without failure but rows that could not be read (each named, left out and
//    counted) gives the file its month's name, replacing an earlier one of the month; a cancel
//    or another failure leaves any earlier file as it was.
// 4. The closing message counts the lines written and this run's failures and leave-outs, and
//    names the first installation left out.
void LDSOptionen::LDS_Export()
{
    using namespace Module1;
    // While another job runs, it does not start: the month's file stays as it is.
    Lauf lauf(QStringLiteral("it NRW Export"), this);
    if (lauf.abgelehnt()) return;
    laeuft_ = true;
    Info()->setText(QStringLiteral("it NRW Daten werden erzeugt !"));
    auto sanduhr = std::make_unique<Plattform::Sanduhr>();
    Abbruch = 0;
    // The closing message and the protocol's DBAction lines count this run's failures only.
    Fehler_Zaehler = 0;
    int32_t laufende_nummer = 0;
    // Rows left out because a value could not be read: named and counted, the others written.
    int32_t uebersprungen = 0;
    // Installations the file leaves out for want of a town, a chamber or an operator row: each
    // named in the protocol and counted as an error; the first is named in the closing message.
    int32_t ausgelassen = 0;
    QString erste_luecke, erste_doppelung;
    const auto auslassen = [&](const QString& bezug, const QString& grund) {
        protokoll(QStringLiteral("- ") + bezug + QStringLiteral(": ") + grund + QStringLiteral(", nicht exportiert"));
        ++ausgelassen;
        if (erste_luecke.isEmpty()) erste_luecke = bezug + QStringLiteral(": ") + grund;
    };
    // A code two towns carry meets each of its installations once per town: the file takes each
    // installation once, with the first town, and each such code is named and counted as an error.
    // The statement gives the rows of one key (kind, file number, case, installation, chamber)
    // one after another, ordered by town: a row of the key is a repeat only when its town is not
    // the town of the key's first row. Chambers of one tank that carry one number are rows of one
    // town, each its own line.
    std::vector<std::pair<QString, QStringList>> doppelte_az;
    QString vorige_anlage, erste_stadt, erste_stadt_name;
    const auto doppelt = [&](const QString& az, const QString& erste, const QString& weitere) {
        auto it = std::find_if(doppelte_az.begin(), doppelte_az.end(), [&](const auto& d) { return d.first == az; });
        if (it == doppelte_az.end()) it = doppelte_az.insert(doppelte_az.end(), {az, {erste}});
        if (!it->second.contains(weitere)) it->second << weitere;
    };
    const auto unlesbar_auslassen = [&](const QString& text) {
        fehler(text + QStringLiteral(", die Zeile wurde nicht geschrieben"));
        ++uebersprungen;
        if (erste_luecke.isEmpty()) erste_luecke = text;
    };

    const QString name = LDS::Dateiname(QDate::currentDate());
    const QString pfad = QDir::toNativeSeparators(Pfad_Export + QLatin1Char('/') + name);
    repaint();
    Protokoll_beginnen({Sterne(74), Versionszeile(), QStringLiteral("Veltrana Datenbank it NRW Export"), Datum_Zeit(), Sterne(74), QString(),
                        Striche(44), QStringLiteral("it NRW Export prüfpflichtiger Veltrana"), Striche(44), QString(),
                        QStringLiteral("Export-Verzeichnis: ") + pfad, QString()});

    Maske_bearbeiten(false);
    for (int i = 0; i < 5; ++i) Command1(i)->setEnabled(false);
    auto ende = [&](const QString& info) {
        Datenbank::Recordset_Haupt.schliessen();
        Balken_schliessen();
        Maske_bearbeiten(true);
        for (int i = 0; i < 5; ++i) Command1(i)->setEnabled(true);
        Info()->setText(info);
        sanduhr.reset();
        laeuft_ = false;
    };

    // The folder is made at start-up; one removed since is made again.
    QDir().mkpath(Pfad_Export);
    Plattform::Ersatzdatei datei(QDir::fromNativeSeparators(pfad));
    if (!datei.oeffnen(true)) {
        fehler(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht angelegt werden: ") + datei.fehler());
    }

    QStringList ersetzt;
    const LDS::Satz_LDS optionen = LDS::Optionen_fuer_Datei(satz_, ersetzt);
    if (!ersetzt.isEmpty()) protokoll(QStringLiteral("- Optionen: Zeichen ersetzt: ") + ersetzt.join(QStringLiteral(", ")));
    const bool gemeinde = Datenbank::DB_verbunden && staedte_mit_gemeinde();
    if (Datenbank::DB_verbunden && !gemeinde)
        protokoll(QStringLiteral("- Tabelle Städte ohne Feld GemeindeNr (bitte Datenbank-Update ausführen): Gemeinde-Nr. 000 geschrieben"));

    LDS::Satz_LDS_Export satz;
    for (const Exportart& art : Exportarten) {
        if (!datei.offen()) break;
        const Anlagearten::Art* a = Anlagearten::Art_zu(QChar(art.buchstabe));
        if (!a) continue;
        Datenbank::Zeilen_Zaehler = 1;
        LDS::Art_setzen(satz, *a);
        bool gelesen_bis_ende = true;
        for (;;) {
            const LDS::Exportlesen gelesen = LDS::Tabelle_lesen_Export(satz, gemeinde);
            if (gelesen == LDS::Exportlesen::Ende) break;
            if (gelesen == LDS::Exportlesen::Abfragefehler) {
                protokoll(QStringLiteral("- Tabelle ") + a->tabelle + QStringLiteral(" it NRW Export fehlgeschlagen"));
                gelesen_bis_ende = false;
                break;
            }
            const QString anlage = gelesen == LDS::Exportlesen::Kopierfehler
                                       ? QString()
                                       : QStringList{a->tabelle, satz.AZ.text(), QString::number(satz.Nr), QString::number(satz.MediumNr),
                                                     QString::number(satz.MedienNr)}.join(QLatin1Char('|'));
            // A town is its row: its name and municipality number.
            const QString stadt = satz.Stadt.getrimmt() + QLatin1Char('|') + satz.GemeindeNr.getrimmt();
            if (anlage != vorige_anlage) {
                erste_stadt = stadt;
                erste_stadt_name = satz.Stadt.getrimmt();
            }
            const bool wiederholt = !anlage.isEmpty() && anlage == vorige_anlage && !satz.ohne_Stadt && stadt != erste_stadt;
            vorige_anlage = anlage;
            if (gelesen == LDS::Exportlesen::Kopierfehler) {
                unlesbar_auslassen(satz.Lesefehler);
            } else if (wiederholt) {
                doppelt(satz.AZ.getrimmt(), erste_stadt_name, satz.Stadt.getrimmt());
            } else if (satz.ohne_Stadt || satz.ohne_Kammer) {
                // The return names a town and (a tank) a chamber on every line: a row without
                // either is left out and named.
                const QString bezug = LDS::Bezug(satz).trimmed();
                if (satz.ohne_Stadt) auslassen(bezug, QStringLiteral("keine Stadt zum Aktenzeichen"));
                else auslassen(bezug, a->wort + QStringLiteral(" ohne Kammer"));
            } else {
                const QString zeile = LDS::Zeile(optionen, laufende_nummer + 1, art.code, satz);
                QByteArray bytes = Ansi::kodieren(zeile);
                if (zeile.size() != LDS::Zeilenbreite || bytes.size() != LDS::Zeilenbreite) {
                    fehler(QStringLiteral("Die Zeile zu ") + LDS::Bezug(satz).trimmed() + QStringLiteral(" hat nicht 90 Zeichen"));
                } else {
                    bytes.append("\r\n", 2);
                    if (datei.datei().write(bytes) != bytes.size()) {
                        fehler(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ")
                               + Plattform::Ersatzdatei::grund(datei.datei()));
                        break;
                    }
                    ++laufende_nummer;
                    if (!satz.Ersetzungen.isEmpty())
                        protokoll(QStringLiteral("- ") + LDS::Bezug(satz).trimmed() + QStringLiteral(": Zeichen ersetzt: ")
                                  + satz.Ersetzungen.join(QStringLiteral(", ")));
                }
            }
            Module1::Ereignisse_im_Lauf();
            if (Abbruch) {
                sanduhr.reset();
                if (Abbruch_bestaetigt()) {
                    datei.verwerfen();
                    protokoll(QString());
                    protokoll(QStringLiteral("it NRW Export abgebrochen ! Die Datei ") + pfad + QStringLiteral(" wurde nicht geschrieben."));
                    const QString titel = Meldung_Titel;
                    ende(titel + QStringLiteral(" abgebrochen !"));
                    return;
                }
                sanduhr = std::make_unique<Plattform::Sanduhr>();
            }
        }
        // Installations whose case has no operator row are not in the file: each is named.
        if (!datei.offen()) break;
        if (!gelesen_bis_ende) continue;
        // So is each one the statement leaves out by a subjection or decommissioning value it
        // cannot read, counted as a row that could not be read.
        const int unlesbar = Tabellenjobs::Unlesbare_nennen(a->beschreibung(), {QStringLiteral("Prüfpflichtig"), QStringLiteral("StillegungDat")}, QString(),
                                                            unlesbar_auslassen);
        if (unlesbar < 0) Datenbank::DB_Fehler_zaehlen(0, QStringLiteral(" (Tabelle ") + a->tabelle + QStringLiteral(": Anlagen mit unlesbaren Werten)"));
        // A chamber is joined to its tank by its keys as stored: one whose key cannot be read
        // belongs to no tank the file lists, and is named as left out.
        if (satz.je_Kammer && a->kindbeschreibung) {
            const int kammern = Tabellenjobs::Unlesbare_nennen(a->kindbeschreibung(), {QStringLiteral("Nr"), QStringLiteral("MediumNr")}, QString(),
                                                               unlesbar_auslassen);
            if (kammern < 0) Datenbank::DB_Fehler_zaehlen(0, QStringLiteral(" (Tabelle ") + a->kindtabelle + QStringLiteral(": Kammern mit unlesbaren Schlüsseln)"));
        }
        if (const auto ohne = LDS::Ohne_Betreiber(satz)) {
            for (const QString& bezug : *ohne) auslassen(bezug, QStringLiteral("keine Betriebsdaten zum Aktenzeichen"));
        } else {
            Datenbank::DB_Fehler_zaehlen(0, QStringLiteral(" (Tabelle ") + a->tabelle + QStringLiteral(": Anlagen ohne Betriebsdaten)"));
        }
    }

    for (const auto& [az, staedte] : doppelte_az) {
        const QString text = QStringLiteral("Aktenzeichen ") + az + QStringLiteral(" bei mehreren Städten (") + staedte.join(QStringLiteral(", "))
                             + QStringLiteral("): jede Anlage einmal exportiert, mit der Stadt ") + staedte.front();
        protokoll(QStringLiteral("- ") + text);
        if (erste_doppelung.isEmpty()) erste_doppelung = text;
    }

    bool geschrieben = false;
    if (datei.offen()) {
        // A row that could not be read is named and left out; any other failure leaves the file
        // incomplete in a way nobody named, so it keeps its earlier version.
        if (Fehler_Zaehler == uebersprungen) {
            geschrieben = datei.uebernehmen();
            if (!geschrieben) fehler(QStringLiteral("Die Datei ") + pfad + QStringLiteral(" kann nicht geschrieben werden: ") + datei.fehler());
        } else {
            datei.verwerfen();
        }
    }
    sanduhr.reset();

    const int32_t exportiert = geschrieben ? laufende_nummer : 0;
    const QChar cr(QLatin1Char('\r'));
    const int32_t fehler_anzahl = Fehler_Zaehler + ausgelassen + static_cast<int32_t>(doppelte_az.size());
    QString text = QString::number(exportiert) + QStringLiteral(" it NRW Datensätze exportiert !") + cr + QString::number(fehler_anzahl)
                   + QStringLiteral(" Fehler aufgetreten") + cr + cr;
    if (!erste_luecke.isEmpty()) text += QStringLiteral("Zuerst nicht exportiert: ") + erste_luecke + cr;
    if (!erste_doppelung.isEmpty()) text += erste_doppelung + cr;
    if (!geschrieben) text += QStringLiteral("Die Datei ") + name + QStringLiteral(" wurde nicht geschrieben.") + cr;
    text += QStringLiteral("(siehe Protokoll)");
    Meldung_Text = text;
    Meldung_Titel = QStringLiteral("it NRW Daten exportieren");
    Meldung_Stil = fehler_anzahl == 0 ? 64 : 16;
    Meldung_Antwort = Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel);

    Protokoll_anhaengen({QString(), Striche(31), QString::number(exportiert) + QStringLiteral(" it NRW Datensätze exportiert !"), Striche(31)});
    Fehler_Zaehler = 0;
    ende(QString());
}
