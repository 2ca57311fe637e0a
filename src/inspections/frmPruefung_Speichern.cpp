// The inspection window's saving: the fields read back and checked, the inspection stored for
// the shown or every marked installation with the follow-up fields, the correction posting,
// the delete of one inspection date.
#include "inspections/frmPruefung.h"

#include "database/Anlagearten.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "frame/Module1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

const QString Leerdatum = QStringLiteral("01.01.1900");

QString oder_leer(const QString& t) { return t.trimmed().isEmpty() ? Leerdatum : t; }

const Anlagearten::Art* art() { return Anlagearten::Art_zu(Schluessel::Anlage_Art); }

} // namespace

bool frmPruefung::Maske_lesen()
{
    using Module1::Meldung_anzeigen;
    // No typed text reaches a statement before it was read as a date.
    if (!daten_pruefen(false, false)) return false;
    if (!Feld(4).trimmed().isEmpty() && Feld(3).trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst ein Wiedervorlage Typ eingeben !"), 16, QStringLiteral("Eingabe ") + Module1::Meldung_Titel);
        TextPruef(3)->setFocus();
        return false;
    }
    if (Feld(4).trimmed().isEmpty() && !Feld(3).trimmed().isEmpty()) {
        Meldung_anzeigen(QStringLiteral("Bitte erst ein Wiedervorlage Datum eingeben !"), 16, QStringLiteral("Eingabe ") + Module1::Meldung_Titel);
        TextPruef(4)->setFocus();
        return false;
    }

    Ueberpruefung::Satz_Ueberpruefung& s = Pruefung_Satz;
    s.AZ = Schluessel::AZ_formatieren(Schluessel::Vorgang_AZ);
    s.Nr = Schluessel::Vorgang_Nr;
    s.Anlageart = Schluessel::Anlage_Art;
    s.MedienNr = alle_markiert() ? 0 : aktuelle_nummer();
    s.PruefungDat = oder_leer(ComboPruef()->currentText());
    s.NaechstePruefungDat = oder_leer(Feld(1));
    s.NachpruefungDat = oder_leer(Feld(6));
    s.MPruefungDat = oder_leer(Feld(11));
    s.Pruefer = Module1::Hochkomma_ersetzen(Feld(2));
    s.Maengeltext = Module1::Hochkomma_ersetzen(Feld(5));
    s.Maengelzuordnung = Module1::Hochkomma_ersetzen(Feld(7));
    s.Empfehlung = Module1::Hochkomma_ersetzen(Feld(8));
    s.Nachpruefung = CheckNachPruef()->isChecked() ? 1 : 0;
    folge_geleert_ = false;

    if (Feld(6).trimmed().isEmpty()) return true;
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

    CheckNachPruef()->setChecked(false);
    for (int i : {3, 4, 9, 10}) Feld_setzen(i, QString());
    folge_geleert_ = true;
    if (s.Nachpruefung == 1 && Schluessel::Anlage_Prueffrist > 0)
        if (const auto d = Ueberpruefung::Datum_lesen(s.NachpruefungDat.getrimmt())) {
            naechste_berechnen(*d, Schluessel::Anlage_Prueffrist);
            s.NaechstePruefungDat = Feld(1);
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
        if (!daten_pruefen(false, true)) return false;
        folge_geleert_ = false;
    } else {
        if (!Maske_lesen()) return false;
        Meldung_Titel = QStringLiteral("Prüftermine speichern");
        frage = QStringLiteral("Sollen die Prüftermine");
    }
    const QString medium = LabelMedium()->text();
    const int16_t nr = Pruefung_Satz.MedienNr;
    if (nr == 0 && List1()->selectedItems().size() < 2) {
        // "alle" alone marks nothing to store: no save is reported that wrote nothing.
        Meldung_anzeigen(QStringLiteral("Bitte markieren Sie die Anlagen, für die gespeichert werden soll !"), 64, Meldung_Titel);
        return false;
    }
    frage += nr != 0 ? QStringLiteral(" für ") + medium + QLatin1Char(' ') + QString::number(nr) : QStringLiteral(" für alle markierten ") + medium;
    frage += QStringLiteral(" gespeichert werden ?");
    if (Meldung_anzeigen(frage, 32, Meldung_Titel) != 6) return true;
    if (Datenbank::Nur_Lesezugriff()) return true;

    // Every marked installation, or the one shown, in one transaction; a statement that fails is
    // reported and counted, and the others are still stored.
    const bool alle = nr == 0;
    Datenbank::Aktion([&] {
        if (!alle) {
            speichern_eine(true);
            return true;
        }
        const Ueberpruefung::Satz_Ueberpruefung vorlage = Pruefung_Satz;
        for (int zeile = 0; zeile + 1 < List1()->count(); ++zeile) {
            if (!List1()->item(zeile)->isSelected()) continue;
            Pruefung_Satz = vorlage;
            Pruefung_Satz.MedienNr = list_nummer(zeile);
            // A derived next date is derived again from this installation's own interval.
            if (basis_ && art()) {
                const int32_t frist = Anlagearten::Lesen(*art(), Pruefung_Satz.AZ.text(), Pruefung_Satz.Nr, Pruefung_Satz.MedienNr).prueffrist;
                Pruefung_Satz.NaechstePruefungDat = frist > 0 ? Ueberpruefung::Monate_addieren(*basis_, frist) : Leerdatum;
            }
            // The follow-up fields shown are the shown installation's; the others keep their
            // own, unless a carried-out re-inspection or defect removal empties them all.
            speichern_eine(folge_geleert_ || Pruefung_Satz.MedienNr == wvl_medium_);
        }
        return true;
    });
    QString ergebnis;
    if (alle) {
        if (List1()->count() > 1) {
            if (List1()->currentRow() == 0) List1_Click();
            else List1()->setCurrentRow(0, QItemSelectionModel::NoUpdate);
        }
        ergebnis = Meldung_Titel + QStringLiteral(" für alle markierten ") + medium + QStringLiteral(" durchgeführt !");
    } else {
        Laden_Prueftermine();
        ergebnis = Meldung_Titel + QStringLiteral(" für ") + medium + QLatin1Char(' ') + QString::number(nr) + QStringLiteral(" durchgeführt !");
    }
    if (Module1::Fehler_Zaehler != 0) {
        Meldung_anzeigen(QStringLiteral("Prüftermine konnten nicht gespeichert werden !") + QChar(13) + QStringLiteral("(siehe Protokoll)"), 16,
                         Meldung_Titel);
        return false;
    }
    Meldung_anzeigen(ergebnis, 0, Meldung_Titel);
    Pruefung_geaendert = false;
    return true;
}

void frmPruefung::speichern_eine(bool wvl)
{
    if (Ueberpruefung::Satz_vorhanden(Pruefung_Satz)) {
        if (Datenbank::Daten_Ende) Ueberpruefung::Satz_einfuegen(Pruefung_Satz);
        Ueberpruefung::Satz_aendern(Pruefung_Satz, Feld(5), Feld(8));
    }
    if (wvl) Speichern_WVL();
}

void frmPruefung::Speichern_WVL()
{
    if (const Anlagearten::Art* a = art())
        Anlagearten::Folgefelder_aendern(*a, Pruefung_Satz.AZ.text(), Pruefung_Satz.Nr, Pruefung_Satz.MedienNr, {Feld(3), Feld(4), Feld(9), Feld(10)});
}

void frmPruefung::Loeschen_Prueftermine()
{
    using Module1::Meldung_anzeigen;
    // The date is read as one before it can narrow a delete.
    if (!ComboPruef()->currentText().trimmed().isEmpty() && !daten_pruefen(true, false)) return;
    const QString text = ComboPruef()->currentText().trimmed();
    const QString datum = text.isEmpty() ? QStringLiteral("-leer-") : text;
    Module1::Fehler_Zaehler = 0;
    Module1::Meldung_Titel = QStringLiteral("Prüftermine löschen");
    const QString medium = LabelMedium()->text();
    const int16_t nr = Pruefung_Satz.MedienNr;
    const QString wen = nr != 0 ? QStringLiteral(" für ") + medium + QLatin1Char(' ') + QString::number(nr) : QStringLiteral(" für alle ") + medium;
    if (Meldung_anzeigen(QStringLiteral("Soll der Prüftermin ") + datum + wen + QStringLiteral(" gelöscht werden ?"), 32, Module1::Meldung_Titel)
        != 6)
        return;
    Pruefung_Satz.PruefungDat = text.isEmpty() ? QStringLiteral(" -leer- ") : text;
    const int n = Ueberpruefung::Pruefungen_loeschen(Pruefung_Satz);
    // A delete that met no row is not reported as done.
    const QString meldung = n > 0 ? QStringLiteral("Prüftermin ") + datum + wen + QStringLiteral(" gelöscht !")
                                  : QStringLiteral("Prüftermin ") + datum + wen + QStringLiteral(" ist nicht gespeichert !");
    Laden_Prueftermine();
    if (Module1::Fehler_Zaehler != 0) {
        Meldung_anzeigen(QStringLiteral("Prüftermin konnte nicht gelöscht werden !") + QChar(13) + QStringLiteral("(siehe Protokoll)"), 16,
                         QStringLiteral("Prüftermine löschen"));
        return;
    }
    Meldung_anzeigen(meldung, n > 0 ? 0 : 64, QStringLiteral("Prüftermine löschen"));
    Module1::Fehler_Zaehler = 0;
}
