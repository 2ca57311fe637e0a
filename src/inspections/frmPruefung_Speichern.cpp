// The inspection window's saving: the fields read back and checked, the inspection stored for
// the shown or every marked installation with the follow-up fields, the correction posting,
// the delete of one inspection date.
#include "inspections/frmPruefung.h"

#include "database/Anlagearten.h"
#include "database/Anlagenjobs.h"
#include "database/Anzahl.h"
#include "database/Datenbank.h"
#include "database/Ergebnismenge.h"
#include "database/Lesbarkeitsspalten.h"
#include "database/Tabellenjobs.h"
#include "frame/Lauf.h"
#include "frame/Module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QItemSelectionModel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <optional>
#include <vector>

namespace {

const QString Leerdatum = QStringLiteral("01.01.1900");

QString oder_leer(const QString& t) { return t.trimmed().isEmpty() ? Leerdatum : t; }

// The inspection intervals of the kind's installations of the case by number, read at once for
// a save over them (0 where none is stored), and apart from them the installations whose row
// cannot be read, each named once (within a job, where its sentence stands once in the protocol):
// nothing is stored for them or over them. nullopt when the read failed (counted and shown).
struct Fristen {
    QHash<int16_t, int32_t> frist;
    QSet<int16_t> unlesbar;
};

std::optional<Fristen> fristen(const Anlagearten::Art& a, const QString& az, int32_t nr)
{
    using namespace Datenbank;
    // Only the columns whose reading can fail are read (a text reads whatever it holds): a row
    // is named and skipped exactly as over all its columns, without every text made into a field.
    const Tabellentext::Tabelle t = Tabellentext::Lesbarkeitsspalten(a.beschreibung());
    const int medium = Tabellenjobs::Spaltennummer(t, QStringLiteral("MediumNr"));
    const int prueffrist = Tabellenjobs::Spaltennummer(t, QStringLiteral("Prüffrist"));
    QStringList spalten, sicher;
    bool vorab = true;
    for (const Tabellentext::Spalte& s : t.spalten) {
        spalten << s.name;
        const QString b = Tabellentext::Sicher_lesbar_Bedingung(s, s.name);
        if (b.isEmpty()) vorab = false;
        else sicher << b;
    }
    // Last, whether the engine vouches for every value of the row: most rows then need no
    // judging value by value.
    const int gesichert = static_cast<int>(spalten.size());
    spalten << (!vorab ? QStringLiteral("0") : sicher.isEmpty() ? QStringLiteral("1") : QLatin1Char('(') + sicher.join(QStringLiteral(" AND ")) + QLatin1Char(')'));
    Fristen f;
    Ergebnismenge rs;
    const bool offen = rs.oeffnen(QStringLiteral("SELECT ") + spalten.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
                                  + Tabellenjobs::Praefix(a.tabelle) + QStringLiteral(" WHERE ")
                                  + Anlagenjobs::Vorgang(a.beschreibung(), az, nr) + QStringLiteral(" AND Anlageart = ")
                                  + Literal_Text(QString(a.buchstabe)));
    bool ok = offen && medium >= 0;
    while (ok && !rs.ende()) {
        // An installation whose number cannot be read is not in the window's list (named when the
        // list was read), so nothing is saved for it; any other value that cannot be read is named here.
        long long m = 0;
        if (Tabellentext::Zahl_lesen(t.spalten[static_cast<size_t>(medium)], rs.wert(medium), m) == Tabellentext::Lesegrund::Keiner) {
            // Judged value by value where the engine did not vouch for the row.
            bool lesbar = true;
            if (Anzahl_lesen(rs.wert(gesichert)) != 1)
                for (size_t i = 0; lesbar && i < t.spalten.size(); ++i) {
                    const Tabellentext::Spalte& s = t.spalten[i];
                    if (s.nummernliste || (s.art != Tabellentext::Art::Text && s.art != Tabellentext::Art::Memo))
                        lesbar = Tabellentext::Wert_pruefen(s, rs.wert(static_cast<int>(i))) == Tabellentext::Lesegrund::Keiner;
                }
            long long frist = 0;
            if (lesbar && prueffrist >= 0) Tabellentext::Zahl_lesen(t.spalten[static_cast<size_t>(prueffrist)], rs.wert(prueffrist), frist);
            // Only a row that fails is copied, which names it.
            const auto felder = lesbar ? std::optional<QStringList>() : Tabellenjobs::Zeile_kopieren(t, rs);
            if (!lesbar && !felder) {
                f.unlesbar.insert(static_cast<int16_t>(m));
            } else {
                if (felder && prueffrist >= 0) frist = felder->at(prueffrist).toInt();
                // Whatever a readable interval holds (none, zero, negative) is the installation's:
                // the next-date rule decides what it gives.
                f.frist.insert(static_cast<int16_t>(m), static_cast<int32_t>(frist));
            }
        }
        ok = rs.weiter() || !rs.fehler().isValid();
    }
    if (ok) return f;
    if (offen) Module1::DB_Fehler_merken(rs.fehler());
    DB_Fehler_zaehlen(1);
    return std::nullopt;
}

// "1 Anlage", "3 Anlagen".
QString anlagen(int n) { return QString::number(n) + (n == 1 ? QStringLiteral(" Anlage") : QStringLiteral(" Anlagen")); }

// The installations left out, by number, the first ten of them.
QString nummern(const std::vector<int16_t>& nummern)
{
    QStringList l;
    for (size_t i = 0; i < nummern.size() && i < 10; ++i) l << QString::number(nummern[i]);
    if (nummern.size() > 10) l << QStringLiteral("…");
    return QStringLiteral(" (Nr. ") + l.join(QStringLiteral(", ")) + QLatin1Char(')');
}

} // namespace

QString frmPruefung::Feld_zu_speichern(int i) const
{
    if (const auto it = nach_ja_.felder.constFind(i); it != nach_ja_.felder.cend()) return *it;
    return i == 0 ? ComboPruef()->currentText() : Feld(i);
}

bool frmPruefung::Maske_lesen()
{
    using Module1::Meldung_anzeigen;
    nach_ja_ = {};
    // No typed text reaches a statement before it was read as a date.
    const auto voll = daten_pruefen(false, false);
    if (!voll) return false;
    nach_ja_.felder = *voll;
    const auto F = [this](int i) { return Feld_zu_speichern(i); };
    if (!F(4).trimmed().isEmpty() && F(3).trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst ein Wiedervorlage Typ eingeben !"), 16, QStringLiteral("Eingabe ") + Module1::Meldung_Titel);
        Formular::Fokus_geben(TextPruef(3));
        return false;
    }
    if (F(4).trimmed().isEmpty() && !F(3).trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst ein Wiedervorlage Datum eingeben !"), 16, QStringLiteral("Eingabe ") + Module1::Meldung_Titel);
        Formular::Fokus_geben(TextPruef(4));
        return false;
    }

    Ueberpruefung::Satz_Ueberpruefung& s = Pruefung_Satz;
    s.AZ = az8();
    s.Nr = vorgang_.nr;
    s.Anlageart = vorgang_.art;
    s.MedienNr = alle_markiert() ? 0 : aktuelle_nummer();
    s.PruefungDat = oder_leer(F(0));
    s.NaechstePruefungDat = oder_leer(F(1));
    s.NachpruefungDat = oder_leer(F(6));
    s.MPruefungDat = oder_leer(F(11));
    s.Pruefer = Module1::Hochkomma_ersetzen(F(2));
    s.Maengeltext = Module1::Hochkomma_ersetzen(F(5));
    s.Maengelzuordnung = Module1::Hochkomma_ersetzen(F(7));
    s.Empfehlung = Module1::Hochkomma_ersetzen(F(8));
    s.Nachpruefung = CheckNachPruef()->isChecked() ? 1 : 0;
    folge_geleert_ = false;
    // Read before the re-inspection's question unticks the box: what the clerk changed.
    pruefung_spalten_ = befund_geaendert(false);

    if (F(6).trimmed().isEmpty()) return true;
    QString text;
    if (s.Nachpruefung == 1) {
        Module1::Meldung_Titel = QStringLiteral("Nachprüfung speichern");
        text = QStringLiteral("Bei Eingabe einer durchgeführten Nachprüfung werden die Wiedervorlagen Daten gelöscht und das Datum für die "
                              "nächste Prüfung heraufgesetzt!");
    } else {
        Module1::Meldung_Titel = QStringLiteral("Mängelbeseitigung speichern");
        text = QStringLiteral("Bei Eingabe einer durchgeführten Mängelbeseitigung werden die Wiedervorlagen Daten gelöscht !");
    }
    text += QChar(13) + QStringLiteral("Wollen Sie den Vorgang auslösen ?");
    Module1::Meldung_Antwort = Meldung_anzeigen(text, 32, Module1::Meldung_Titel);
    if (Module1::Meldung_Antwort != 6) return false;

    // What the re-inspection empties and moves on is shown once the save is answered "Ja".
    nach_ja_.haken_aus = true;
    for (int i : {3, 4, 9, 10}) nach_ja_.felder.insert(i, QString());
    folge_geleert_ = true;
    if (s.Nachpruefung == 1 && frist_ > 0)
        if (const auto d = Ueberpruefung::Datum_lesen(s.NachpruefungDat.getrimmt())) {
            const QString naechste = Ueberpruefung::Monate_addieren(*d, frist_);
            nach_ja_.felder.insert(1, naechste);
            nach_ja_.basis = *d;
            s.NaechstePruefungDat = naechste;
        }
    return true;
}

bool frmPruefung::Maske_speichern()
{
    using Module1::Meldung_anzeigen;
    using Module1::Meldung_Titel;
    Module1::Fehler_Zaehler = 0;
    QString frage;
    if (Korrekturbuchung()->isChecked()) {
        // The record as last read, with the defect text, the recommendation and the follow-up
        // fields as they stand; those dates are checked all the same.
        Meldung_Titel = QStringLiteral("Korrekturbuchung ");
        frage = QStringLiteral("Soll die Korrekturbuchung ");
        nach_ja_ = {};
        const auto voll = daten_pruefen(false, true);
        if (!voll) return false;
        nach_ja_.felder = *voll;
        folge_geleert_ = false;
        // Of the findings, only the two texts are taken from the fields.
        pruefung_spalten_ = befund_geaendert(true);
        // A correction changes an inspection that was read: with none read (an installation
        // without inspections) it would store a row under no date.
        const auto datum = Ueberpruefung::Datum_lesen(Pruefung_Satz.PruefungDat.getrimmt());
        if (!datum || *datum <= QDate(1900, 1, 1)) {
            Meldung_anzeigen(QStringLiteral("Bitte erst einen gespeicherten Prüftermin auswählen !"), 16,
                             QStringLiteral("Eingabe ") + Meldung_Titel);
            Formular::Fokus_geben(ComboPruef());
            return false;
        }
    } else {
        if (!Maske_lesen()) return false;
        Meldung_Titel = QStringLiteral("Prüftermine speichern");
        frage = QStringLiteral("Sollen die Prüftermine");
    }
    const QString medium = LabelMedium()->text();
    const int16_t nr = Pruefung_Satz.MedienNr;
    const bool alle = nr == 0;
    if (alle && List1()->selectedItems().size() < 2) {
        // "alle" alone marks nothing to store: no save is reported that wrote nothing.
        Meldung_anzeigen(QStringLiteral("Bitte markieren Sie die Anlagen, für die gespeichert werden soll !"), 64, Meldung_Titel);
        return false;
    }
    // "alle" is a job over the marked installations: one job runs at a time, and each row it
    // cannot read is named once (the first shown, every one in the protocol, the others counted
    // at its end).
    std::optional<Module1::Lauf> lauf;
    if (alle) {
        lauf.emplace(Meldung_Titel.trimmed(), this);
        if (lauf->abgelehnt()) return false;
    }
    // An inspection with nothing of its own (a new one emptied by F11, say) is no row: only the
    // follow-up fields are stored, of the shown installation or of every marked one.
    const bool nur_folgefelder = !Korrekturbuchung()->isChecked() && pruefung_leer();
    const std::vector<int16_t> ziele = alle ? markierte() : std::vector<int16_t>();
    frage += nr != 0 ? QStringLiteral(" für ") + medium + QLatin1Char(' ') + QString::number(nr) : QStringLiteral(" für alle markierten ") + medium;
    frage += QStringLiteral(" gespeichert werden ?");
    const int16_t antwort = Meldung_anzeigen(frage, 32, Meldung_Titel);
    // Closed without an answer: nothing stored and nothing thrown away.
    if (Module1::Meldung_geschlossen) return false;
    if (antwort != 6) return true;
    if (Datenbank::Nur_Lesezugriff()) return true;
    // What could not be read refuses the save only once the clerk wants it stored: declined,
    // the typing that cannot be stored is dropped and the window goes on. "alle" stores the
    // marked installations it can read and names the shown one among those it left out.
    if (!wvl_lesefehler_.isEmpty() && nr == wvl_medium_) {
        // The shown follow-up fields are blanks standing in for a row that could not be read:
        // saving would write them over it, and the typing is the shown installation's.
        Module1::Fehler_zaehlen();
        const QString wer = medium + QLatin1Char(' ') + QString::number(wvl_medium_);
        Module1::Protokoll_schreiben(2, QStringLiteral("- ") + wer + QStringLiteral(" nicht gespeichert, da nicht gelesen: ") + wvl_lesefehler_);
        Meldung_anzeigen(QStringLiteral("Prüftermine konnten nicht gespeichert werden !") + QChar(13) + QStringLiteral("(siehe Protokoll)"), 16,
                         Meldung_Titel);
        return false;
    }
    // Without an inspection of its own the save writes none, so none it cannot read is in the way.
    if (!nur_folgefelder && !unlesbare_nicht_ueberschreiben(medium)) return false;
    if (nur_folgefelder && folge_spalten().isEmpty()) {
        // Neither an inspection nor a follow-up field of the clerk's: nothing is stored, and no
        // save is reported. The typing stays.
        lauf.reset();
        Meldung_anzeigen(QStringLiteral("Es wurde nichts gespeichert !") + QChar(13)
                             + QStringLiteral("Bitte erst ein Prüfdatum oder die Wiedervorlage eingeben !"),
                         64, Meldung_Titel);
        return false;
    }
    if (!Korrekturbuchung()->isChecked() && Feld_zu_speichern(0).trimmed().isEmpty() && !pruefung_leer()) {
        // An inspection is stored under its date: without one (a new inspection after F11 that
        // kept the decisive date, say) it would go under the empty date. The typing stays.
        Meldung_anzeigen(QStringLiteral("Bitte erst ein Prüfdatum eingeben !"), 16, QStringLiteral("Eingabe ") + Meldung_Titel);
        Formular::Fokus_geben(ComboPruef());
        return false;
    }
    // Only now what the save completes or empties is shown: the statements read it from there.
    // A save that is refused shows the typing again as it was.
    const Vor_ja vorher = nach_ja_zeigen();
    const Ueberpruefung::Satz_Ueberpruefung satz_vorher = Pruefung_Satz;
    const auto zurueckgewiesen = [&](const QString& grund) {
        lauf.reset();
        vor_ja_zeigen(vorher);
        Pruefung_Satz = satz_vorher;
        Meldung_anzeigen(QStringLiteral("Prüftermine konnten nicht gespeichert werden !") + QChar(13) + grund + QStringLiteral("(siehe Protokoll)"), 16,
                         Meldung_Titel);
        return false;
    };

    // The date the next date is derived from, with each installation's interval as stored at
    // the save; none where the next date is the clerk's own or a correction keeps it.
    const std::optional<QDate> basis = Korrekturbuchung()->isChecked() ? std::nullopt : alle ? alle_basis() : basis_;
    QStringList spalten = pruefung_spalten_;
    if (basis && !spalten.contains(QStringLiteral("NächstePrüfungDat"))) spalten << QStringLiteral("NächstePrüfungDat");
    // "alle": each marked installation as stored, read before anything is written, so that the
    // rows it cannot read are named before the transaction holds the database.
    const Anlagearten::Art* art = !nur_folgefelder || alle ? Anlagearten::Art_zu(vorgang_.art) : nullptr;
    if (alle && art && !fristen(*art, az8(), vorgang_.nr)) return zurueckgewiesen(QString());
    // The marked installations left out, each with why; how many were stored.
    std::vector<std::pair<int16_t, QString>> ausgelassen;
    int gespeichert_anzahl = 0;

    // Every marked installation, or the one shown, in one transaction: a statement that fails
    // takes the whole save back.
    const bool gelungen = Datenbank::Aktion([&] {
        ausgelassen.clear();
        gespeichert_anzahl = 0;
        if (nur_folgefelder && !alle) {
            const int16_t gezeigt = Pruefung_Satz.MedienNr;
            Pruefung_Satz.MedienNr = wvl_medium_;
            Speichern_WVL();
            Pruefung_Satz.MedienNr = gezeigt;
            return Module1::Fehler_Zaehler == 0;
        }
        // Which installations hold an inspection of this date already, read once; the new ones
        // are inserted whole through one prepared statement.
        QSet<int16_t> gespeichert;
        if (!nur_folgefelder && !Ueberpruefung::Gespeicherte_Anlagen(Pruefung_Satz, gespeichert)) return false;
        Ueberpruefung::Einfuegelauf einfuegen;
        // The defect text and the recommendation as they stand, read once for every
        // installation; a new inspection takes them as a change does.
        const QString maengeltext = Feld(5), empfehlung = Feld(8);
        const QString maengeltext_gespeichert = Module1::Hochkomma_ersetzen(maengeltext);
        const QString empfehlung_gespeichert = Module1::Hochkomma_ersetzen(empfehlung);
        const auto pruefung_speichern = [&] {
            if (gespeichert.contains(Pruefung_Satz.MedienNr)) {
                // What the clerk changed since the load, and no other column: what another
                // window stored on this inspection meanwhile stays.
                Ueberpruefung::Satz_aendern(Pruefung_Satz, maengeltext, empfehlung, spalten);
            } else if (Pruefung_Satz.Maengeltext == maengeltext_gespeichert && Pruefung_Satz.Empfehlung == empfehlung_gespeichert) {
                // As read from the window: stored as it stands, without a copy per installation.
                if (einfuegen.einfuegen(Pruefung_Satz)) gespeichert.insert(Pruefung_Satz.MedienNr);
            } else {
                Ueberpruefung::Satz_Ueberpruefung neu = Pruefung_Satz;
                neu.Maengeltext = maengeltext_gespeichert;
                neu.Empfehlung = empfehlung_gespeichert;
                if (einfuegen.einfuegen(neu)) gespeichert.insert(neu.MedienNr);
            }
        };
        const auto speichern = [&] {
            // Without an inspection of its own only the follow-up fields are written.
            if (!nur_folgefelder) pruefung_speichern();
            Speichern_WVL();
            ++gespeichert_anzahl;
        };
        // Read within the transaction: what is written is what was read. A derived next date is
        // derived again from each installation's own interval as stored now.
        std::optional<Fristen> frist;
        if ((alle || basis) && art && !(frist = fristen(*art, az8(), vorgang_.nr))) return false;
        QHash<int32_t, QString> naechste;
        // False (the installation named among those left out) where nothing may be stored.
        const auto naechstes_datum = [&](int16_t m) {
            if (!frist) return true;
            if (frist->unlesbar.contains(m)) {
                ausgelassen.emplace_back(m, QStringLiteral("da nicht gelesen"));
                return false;
            }
            const auto f = frist->frist.constFind(m);
            if (f == frist->frist.cend()) {
                ausgelassen.emplace_back(m, QStringLiteral("da nicht vorhanden"));
                return false;
            }
            if (!basis) return true;
            // The next date is derived only from an interval of at least one month; any other
            // interval gives none. Each interval's date reckoned once: the installations of a
            // case share a few.
            auto d = naechste.constFind(*f);
            if (d == naechste.cend()) d = naechste.insert(*f, *f > 0 ? Ueberpruefung::Monate_addieren(*basis, *f) : Leerdatum);
            Pruefung_Satz.NaechstePruefungDat = *d;
            return true;
        };
        if (!alle) {
            if (!naechstes_datum(Pruefung_Satz.MedienNr)) return false;
            speichern();
            return Module1::Fehler_Zaehler == 0;
        }
        const Ueberpruefung::Satz_Ueberpruefung vorlage = Pruefung_Satz;
        for (const int16_t m : ziele) {
            Pruefung_Satz = vorlage;
            Pruefung_Satz.MedienNr = m;
            // The shown installation's row could not be read when it was loaded: its follow-up
            // fields are blanks standing in for it, and nothing is stored for it or over it.
            if (m == wvl_medium_ && !wvl_lesefehler_.isEmpty()) {
                ausgelassen.emplace_back(m, QStringLiteral("da nicht gelesen: ") + wvl_lesefehler_);
                continue;
            }
            if (!naechstes_datum(m)) continue;
            speichern();
        }
        // Nothing to store is no save.
        return Module1::Fehler_Zaehler == 0 && gespeichert_anzahl > 0;
    });
    for (const auto& [m, warum] : ausgelassen)
        Module1::Protokoll_schreiben(2, QStringLiteral("- ") + medium + QLatin1Char(' ') + QString::number(m) + QStringLiteral(" nicht gespeichert, ") + warum);
    std::vector<int16_t> ausgelassene;
    for (const auto& a : ausgelassen) ausgelassene.push_back(a.first);
    // Refused, failed or nothing stored: nothing is written, the typing stays shown and changed.
    if (!gelungen || Module1::Fehler_Zaehler != 0)
        return zurueckgewiesen(Module1::Fehler_Zaehler == 0 && !ausgelassene.empty()
                             ? QStringLiteral("Nicht gespeichert für ") + anlagen(static_cast<int>(ausgelassene.size())) + nummern(ausgelassene)
                                   + QStringLiteral(".") + QChar(13)
                             : QString());
    if (alle)
        Module1::Protokoll_schreiben(2, QStringLiteral("+ ") + Meldung_Titel + QStringLiteral(" für alle markierten ") + medium + QLatin1Char(' ')
                                            + QString::number(gespeichert_anzahl) + QStringLiteral(" gespeichert, ")
                                            + QString::number(ausgelassene.size()) + QStringLiteral(" nicht gespeichert"));
    // The job's end names how many more rows it could not read.
    lauf.reset();
    QString ergebnis;
    int16_t stil = 0;
    if (alle) {
        if (List1()->count() > 1) {
            // The first installation is loaded; no question, the save is done.
            Liste_sperren_ = true;
            List1()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            Liste_sperren_ = false;
            List1_Click();
        }
        if (ausgelassene.empty()) {
            ergebnis = Meldung_Titel + QStringLiteral(" für alle markierten ") + medium + QStringLiteral(" durchgeführt !");
        } else {
            // Stored for some: said as such, never as done.
            stil = 16;
            ergebnis = Meldung_Titel + QStringLiteral(" für alle markierten ") + medium + QStringLiteral(" nicht vollständig durchgeführt !") + QChar(13)
                       + QStringLiteral("Gespeichert für ") + anlagen(gespeichert_anzahl) + QStringLiteral(", nicht gespeichert für ")
                       + anlagen(static_cast<int>(ausgelassene.size())) + nummern(ausgelassene) + QStringLiteral(".") + QChar(13)
                       + QStringLiteral("(siehe Protokoll)");
        }
    } else {
        Laden_Prueftermine();
        ergebnis = Meldung_Titel + QStringLiteral(" für ") + medium + QLatin1Char(' ') + QString::number(nr) + QStringLiteral(" durchgeführt !");
    }
    Meldung_anzeigen(ergebnis, stil, Meldung_Titel);
    Pruefung_geaendert = false;
    return true;
}

QStringList frmPruefung::befund_geaendert(bool nur_texte) const
{
    // The findings' columns by the control that shows them.
    const std::pair<const QWidget*, QString> spalten[] = {
        {TextPruef(1), QStringLiteral("NächstePrüfungDat")}, {TextPruef(2), QStringLiteral("Prüfer")},
        {CheckNachPruef(), QStringLiteral("Nachprüfung")},    {TextPruef(6), QStringLiteral("NachprüfungDat")},
        {TextPruef(7), QStringLiteral("Mängelzuordnung")},    {TextBereich(5), QStringLiteral("Mängeltext")},
        {TextBereich(8), QStringLiteral("Empfehlung")},       {TextPruef(11), QStringLiteral("MPrüfungDat")}};
    QStringList l;
    for (const auto& [c, spalte] : spalten)
        if ((!nur_texte || c == TextBereich(5) || c == TextBereich(8)) && stand_.abweichend(c)) l << spalte;
    return l;
}

std::optional<QDate> frmPruefung::alle_basis() const
{
    if (basis_) return basis_;
    // A next date of the clerk's own is stored as typed, for every installation.
    if (stand_.abweichend(TextPruef(1))) return std::nullopt;
    // A new inspection date: each installation's next date runs from it, also where the shown
    // installation gave none (its row could not be read, its interval is none).
    const QString t = ComboPruef()->currentText().trimmed();
    if (t.isEmpty() || ComboPruef()->findText(t) >= 0) return std::nullopt;
    return Ueberpruefung::Datum_lesen(t);
}

std::vector<int16_t> frmPruefung::markierte() const
{
    // The marked rows read once: asking each item walks every marked range again.
    const QListWidget* liste = List1();
    const int zeilen = liste->count();
    std::vector<char> markiert(static_cast<size_t>(std::max(zeilen, 0)), 0);
    for (const QModelIndex& i : liste->selectionModel()->selectedIndexes())
        if (i.row() >= 0 && i.row() < zeilen) markiert[static_cast<size_t>(i.row())] = 1;
    std::vector<int16_t> r;
    for (int zeile = 0; zeile + 1 < zeilen; ++zeile)
        if (markiert[static_cast<size_t>(zeile)]) r.push_back(list_nummer(zeile));
    return r;
}

bool frmPruefung::unlesbare_nicht_ueberschreiben(const QString& medium)
{
    const auto fehlschlag = [&](const QString& text) {
        Module1::Meldung_anzeigen(QStringLiteral("Prüftermine konnten nicht gespeichert werden !") + QChar(13) + text + QStringLiteral("(siehe Protokoll)"), 16,
                                  Module1::Meldung_Titel);
        return false;
    };
    QHash<int16_t, QString> unlesbar;
    if (!Ueberpruefung::Unlesbare_Pruefungen(Pruefung_Satz, unlesbar)) return fehlschlag(QString());
    if (unlesbar.isEmpty()) return true;
    std::vector<int16_t> ziel;
    if (Pruefung_Satz.MedienNr != 0) {
        ziel.push_back(Pruefung_Satz.MedienNr);
    } else {
        for (const QModelIndex& i : List1()->selectionModel()->selectedIndexes())
            if (i.row() >= 0 && i.row() + 1 < List1()->count()) ziel.push_back(list_nummer(i.row()));
    }
    QStringList betroffen;
    for (const int16_t m : ziel) {
        const auto grund = unlesbar.constFind(m);
        if (grund == unlesbar.cend()) continue;
        Module1::Fehler_zaehlen();
        Module1::Protokoll_schreiben(2, QStringLiteral("- ") + medium + QLatin1Char(' ') + QString::number(m)
                                            + QStringLiteral(" nicht gespeichert, da nicht gelesen: ") + *grund);
        betroffen << QString::number(m);
    }
    if (betroffen.isEmpty()) return true;
    // Nothing is stored: the clerk's typing stays for another date.
    return fehlschlag(QStringLiteral("Die Prüfung vom ") + Pruefung_Satz.PruefungDat.getrimmt() + QStringLiteral(" für ") + medium + QLatin1Char(' ')
                      + betroffen.join(QStringLiteral(", ")) + QStringLiteral(" konnte nicht gelesen werden und wird nicht überschrieben.") + QChar(13));
}

QStringList frmPruefung::folge_spalten() const
{
    // The follow-up fields the clerk changed since they were loaded: typed, picked, emptied by
    // hand, the type and the date emptied by a new inspection (and what is typed there after it),
    // all four emptied by a carried-out re-inspection or defect removal. A value the follow-up
    // run or another window stored meanwhile is never written back as it was loaded.
    static const std::pair<int, QString> spalte_zu[] = {{3, QStringLiteral("WiedervorlageTyp")},
                                                        {4, QStringLiteral("WiedervorlageDat")},
                                                        {9, QStringLiteral("BenachrichtigungDat")},
                                                        {10, QStringLiteral("AnhörungDat")}};
    QStringList spalten;
    for (const auto& [feld, spalte] : spalte_zu)
        if (folge_geleert_ || stand_.abweichend(TextPruef(feld)) || (neu_geleert_ && (feld == 3 || feld == 4))) spalten << spalte;
    return spalten;
}

void frmPruefung::Speichern_WVL()
{
    const Anlagearten::Art* a = Anlagearten::Art_zu(vorgang_.art);
    if (!a) return;
    // Every installation the save stores, the shown one or each marked one, gets what the clerk
    // changed as the fields show it, and no other field: another installation's own values,
    // which the fields never showed, stay where he changed nothing.
    const QStringList spalten = folge_spalten();
    // The shown installation's row is met even where none of them changed: one deleted
    // meanwhile is not stored for.
    if (spalten.isEmpty() && Pruefung_Satz.MedienNr != wvl_medium_) return;
    Anlagearten::Folgefelder_aendern(*a, Pruefung_Satz.AZ.text(), Pruefung_Satz.Nr, Pruefung_Satz.MedienNr,
                                     Anlagearten::Folgefelder{Feld(3), Feld(4), Feld(9), Feld(10)}, spalten);
}

void frmPruefung::Loeschen_Prueftermine()
{
    using Module1::Meldung_anzeigen;
    // The date is read as one before it can narrow a delete.
    QString text = ComboPruef()->currentText().trimmed();
    if (!text.isEmpty()) {
        const auto voll = daten_pruefen(true, false);
        if (!voll) return;
        text = voll->value(0, text).trimmed();
    }
    const QString datum = text.isEmpty() ? QStringLiteral("-leer-") : text;
    Module1::Fehler_Zaehler = 0;
    Module1::Meldung_Titel = QStringLiteral("Prüftermine löschen");
    const QString titel = Module1::Meldung_Titel;
    const QString medium = LabelMedium()->text();
    const int16_t nr = Pruefung_Satz.MedienNr;
    const QString wen = nr != 0 ? QStringLiteral(" für ") + medium + QLatin1Char(' ') + QString::number(nr) : QStringLiteral(" für alle ") + medium;
    Ueberpruefung::Satz_Ueberpruefung ziel = Pruefung_Satz;
    ziel.PruefungDat = text.isEmpty() ? QStringLiteral(" -leer- ") : text;
    const auto fehlgeschlagen = [&](const QString& grund) {
        Meldung_anzeigen(QStringLiteral("Prüftermin konnte nicht gelöscht werden !") + QChar(13) + grund + QStringLiteral("(siehe Protokoll)"), 16, titel);
    };
    // A delete never takes a row the window could not show: one the reading cannot read refuses
    // it whole, alone or with "alle", before anything is asked.
    std::vector<Ueberpruefung::Unlesbare_Pruefung> nicht_gelesen;
    const auto lesbar = [&] {
        if (!Ueberpruefung::Unlesbare_zu_loeschen(ziel, nicht_gelesen)) return false;
        if (nicht_gelesen.empty()) return true;
        Module1::Fehler_zaehlen();
        return false;
    };
    const auto nicht_lesbar_melden = [&] {
        std::vector<int16_t> nummern;
        int ohne_nummer = 0;
        for (const Ueberpruefung::Unlesbare_Pruefung& z : nicht_gelesen) {
            const QString wer = z.medium ? medium + QLatin1Char(' ') + QString::number(*z.medium) : medium + QStringLiteral(" (Nummer nicht lesbar)");
            Module1::Protokoll_schreiben(2, QStringLiteral("- ") + wer + QStringLiteral(" Prüftermin ") + datum + QStringLiteral(" nicht gelöscht, da nicht gelesen: ")
                                                + z.grund);
            if (z.medium) nummern.push_back(*z.medium);
            else ++ohne_nummer;
        }
        std::sort(nummern.begin(), nummern.end());
        nummern.erase(std::unique(nummern.begin(), nummern.end()), nummern.end());
        QStringList liste;
        for (const int16_t m : nummern) liste << QString::number(m);
        QString welche = nummern.empty() ? QString() : QStringLiteral(" für ") + medium + QLatin1Char(' ') + liste.join(QStringLiteral(", "));
        if (ohne_nummer > 0)
            welche += (nummern.empty() ? QStringLiteral(" in ") : QStringLiteral(" und in ")) + QString::number(ohne_nummer)
                      + (ohne_nummer == 1 ? QStringLiteral(" Zeile") : QStringLiteral(" Zeilen")) + QStringLiteral(" ohne lesbare Anlagennummer");
        const bool eine = nicht_gelesen.size() == 1;
        fehlgeschlagen((eine ? QStringLiteral("Die Prüfung vom ") : QStringLiteral("Die Prüfungen vom ")) + datum + welche
                       + (eine ? QStringLiteral(" konnte nicht gelesen werden; es wird nichts gelöscht.")
                               : QStringLiteral(" konnten nicht gelesen werden; es wird nichts gelöscht."))
                       + QChar(13));
    };
    if (!lesbar()) {
        if (!nicht_gelesen.empty()) nicht_lesbar_melden();
        else fehlgeschlagen(QString());
        return;
    }
    if (Meldung_anzeigen(QStringLiteral("Soll der Prüftermin ") + datum + wen + QStringLiteral(" gelöscht werden ?"), 32, titel) != 6) return;
    Pruefung_Satz.PruefungDat = ziel.PruefungDat;
    // One transaction, judged again within it: what is deleted is what was read.
    int n = 0;
    const bool geloescht = Datenbank::Aktion([&] {
        if (!lesbar()) return false;
        n = Ueberpruefung::Pruefungen_loeschen(ziel);
        return n >= 0;
    });
    // Refused or failed: nothing deleted, the window as it stands.
    if (!geloescht || Module1::Fehler_Zaehler != 0) {
        if (!nicht_gelesen.empty()) nicht_lesbar_melden();
        else fehlgeschlagen(QString());
        return;
    }
    // A delete that met no row is not reported as done.
    const QString meldung = n > 0 ? QStringLiteral("Prüftermin ") + datum + wen + QStringLiteral(" gelöscht !")
                                  : QStringLiteral("Prüftermin ") + datum + wen + QStringLiteral(" ist nicht gespeichert !");
    Laden_Prueftermine();
    Meldung_anzeigen(meldung, n > 0 ? 0 : 64, titel);
    Module1::Fehler_Zaehler = 0;
}
