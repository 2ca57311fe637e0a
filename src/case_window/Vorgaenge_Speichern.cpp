// Reading the window back and saving the page shown.
#include "case_window/Vorgaenge.h"

#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "catalogues/SB.h"
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "frame/Module1.h"
#include "platform/Registerkarte.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <algorithm>
#include <utility>
#include <vector>

bool Vorgaenge::Maske_speichern()
{
    using namespace Module1;
    Meldung_Stil = 32;
    Meldung_Titel = QStringLiteral("Vorgang speichern");
    Meldung_Text = QStringLiteral("Bitte erst die Maske zum bearbeiten auswählen !");
    if (!Bearbeiten()) {
        Meldung_anzeigen(Meldung_Text, 32, Meldung_Titel, 0);
        return false;
    }
    return speichern();
}

bool Vorgaenge::speichern()
{
    using namespace Module1;
    Meldung_Titel = QStringLiteral("Vorgang speichern");
    // No write reaches the database for a read-only user, whichever way the save was started.
    if (Nur_Lesen == 1) return false;
    feld_abgelehnt_ = false;
    if (!Maske_lesen()) return false;

    // What each write stored counts as stored; whatever else the window shows keeps its
    // difference, so that typing on another page is still offered.
    QList<QWidget*> geschrieben;
    bool gespeichert = false;
    switch (sstab_->Tab()) {
    case 0:
    case 1:
        gespeichert = Maske_speichern_Betreiber();
        if (gespeichert) geschrieben = Betreiberkontrollen(true);
        break;
    default: {
        // The header belongs to the case's operator row: typed over an installation page, its
        // columns are stored there with the installation, not dropped with the mark. The
        // operator and site pages are not read here and keep what was typed into them.
        // Typing in the chamber or medium fields of an installation that has none would be
        // stored nowhere: the save is refused and the typing stays.
        if (Anlagen::Seite* s = Anlagenseite(sstab_->Tab() + 1); s && s->hat_kinder() && Combo(sstab_->Tab() + 1, 1)->count() == 0)
            for (const Anlagen::Seitenfeld& f : s->kindfelder())
                for (QWidget* c : Anlagen::Kontrollen(*this, sstab_->Tab() + 1, f))
                    if (stand_.abweichend(c)) {
                        Module1::Meldung_anzeigen(s->texte().kind_fehlt, 16, s->texte().kind_fehlt_titel, 0);
                        Fehlerfeld_zeigen(sstab_->Tab() + 1, c);
                        return false;
                    }
        // Both are one save: refused in either, neither is written.
        const bool kopf = !kopf_verworfen_ && (stand_.abweichend(Text0(0)) || stand_.abweichend(Text0(1)) || stand_.abweichend(Text0(2)));
        gespeichert = Maske_speichern_Anlage(sstab_->Tab(), kopf);
        if (gespeichert) geschrieben = Anlagenkontrollen(sstab_->Tab() + 1);
        if (gespeichert && kopf) geschrieben += Betreiberkontrollen(false);
        break;
    }
    }
    stand_.merken(geschrieben);
    // A failed save leaves the changes marked, so that they are offered again.
    if (gespeichert) markiert_ = false;
    return gespeichert;
}

QList<QWidget*> Vorgaenge::Anlagenkontrollen(int seite) const
{
    QList<QWidget*> l;
    Anlagen::Seite* s = Anlagenseite(seite);
    if (!s) return l;
    for (const Anlagen::Seitenfelder* felder : {&s->felder(), &s->kindfelder()})
        for (const Anlagen::Seitenfeld& f : *felder) l << Anlagen::Kontrollen(*this, seite, f);
    return l;
}

bool Vorgaenge::Felder_pruefen()
{
    // (page digit, field) of every checked field the save of the shown page reads: on the
    // operator and site pages the site's numbers, on an installation page its dates, numbers
    // and volumes. The header and the operator page have none.
    const int tab = sstab_->Tab();
    Anlagen::Seite* anlage = Anlagenseite(tab + 1);
    std::vector<std::pair<int, int>> felder;
    if (tab <= 1) {
        for (int i : {3, 4, 6}) felder.emplace_back(2, i);
    } else if (anlage) {
        for (const Anlagen::Pruefregel& r : anlage->ereignisse().pruefen) felder.emplace_back(tab + 1, r.feld);
    }
    // In page order, the field the clerk is in first: moving the focus out of a refused field
    // would run its own leave check and show a second message.
    std::sort(felder.begin(), felder.end());
    QWidget* aktiv = im_feld_;
    std::stable_partition(felder.begin(), felder.end(), [&](const auto& p) { return feld(p.first, p.second) == aktiv; });

    // A completed date is written as leaving writes it, with no type-ahead on the way.
    const bool fuellen = Module1::Maske_fuellen;
    Module1::Maske_fuellen = true;
    for (const auto& [seite, i] : felder) {
        QWidget* f = feld(seite, i);
        bool gut = true;
        if (seite == 2) {
            gut = Zahlfeld_pruefen(i);
        } else if (stand_.abweichend(f)) {
            // Only what the clerk typed is checked: a stored value the field cannot take (a
            // volume beyond its digits, say) is no reason to refuse, and the save keeps it.
            for (const Anlagen::Pruefregel& r : anlage->ereignisse().pruefen)
                if (r.feld == i && !Anlagenfeld_pruefen(r, f, false)) gut = false;
        }
        if (!gut) {
            Module1::Maske_fuellen = fuellen;
            Fehlerfeld_zeigen(seite, f);
            return false;
        }
    }
    Module1::Maske_fuellen = fuellen;
    // A value derived from a field (a copied volume, a hazard level) is stored as leaving the
    // field derives it, also where the save key came before the field was left.
    Verlassen_vor_dem_Speichern();
    return true;
}

void Vorgaenge::Fehlerfeld_zeigen(int seite, QWidget* f)
{
    feld_abgelehnt_ = true;
    if (seite >= 1 && sstab_->Tab() != seite - 1) {
        // Showing the field's page is no leaving of the page shown: no save question.
        ++frage_laeuft_;
        sstab_->Tab_setzen(seite - 1);
        --frage_laeuft_;
    }
    Formular::Fokus_geben(f);
}

bool Vorgaenge::Maske_lesen()
{
    using namespace Module1;
    if (!Felder_pruefen()) return false;
    const auto nicht_gespeichert = [] {
        Datenbank::DB_Fehler_zaehlen(1);
        Meldung_anzeigen(QStringLiteral("Betreiber/Standort Daten konnten nicht gespeichert werden !\r(siehe Protokoll)"), 16,
                         Meldung_Titel, 0);
        return false;
    };
    // A new case is filed under the catalogue town its header names, read now as the header
    // shows it; a town the catalogue does not hold gives it no file number.
    if (const std::optional<bool> gut = Kopfstadt_pruefen(Meldung_Titel); !gut) return nicht_gespeichert();
    else if (!*gut) return false;
    Betriebsdaten::Satz_leeren(Betreiber_Satz);
    const Schluessel::Vorgang schluessel = Vorgangsschluessel();
    Betreiber_Satz.NR = schluessel.NR;
    Betreiber_Satz.AZ = schluessel.AZ;

    Meldung_Text = QStringLiteral("Eingabe für Feld Aktenzeichen erforderlich !");
    if (LabelAZ()->text().trimmed().isEmpty()) {
        Meldung_anzeigen(Meldung_Text, 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        return false;
    }
    for (int i = 0; i <= 2; ++i) {
        Meldung_Text = QStringLiteral("Eingabe für Feld ") + Label0(i)->text() + QStringLiteral(" erforderlich !");
        if (Textfeld::Text(Text0(i)).trimmed().isEmpty()) {
            Meldung_anzeigen(Meldung_Text, 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
            return false;
        }
    }
    Betreiber_Satz.Stadt = Hochkomma_ersetzen(Textfeld::Text(Text0(0)));
    Betreiber_Satz.SB = Hochkomma_ersetzen(Textfeld::Text(Text0(1)));
    Betreiber_Satz.Amt = Hochkomma_ersetzen(Textfeld::Text(Text0(2)));

    // The clerk catalogue decides number, name and office; an unknown name clears them.
    if (!Betreiber_Satz.SB.leer()) {
        SB::Satz_SB sb;
        SB::Satz_leeren(sb);
        sb.Name = Betreiber_Satz.SB.getrimmt();
        if (!SB::Satz_suchen_Name(sb)) return nicht_gespeichert();
        Betreiber_Satz.SBNr = sb.Nr;
        Betreiber_Satz.SB = sb.Name.text();
        Betreiber_Satz.Amt = sb.Amt.text();
    }

    if (!Maske_lesen_Betreiber()) return false;
    Laden_WVL();
    const int tab = sstab_->Tab();
    if (tab == 0 || tab == 1) return Maske_lesen_Standort();
    // An installation page without an installation has nothing to save.
    static const char* const leer[6] = {"Bitte erst eine Behälter-Nr eingeben !",        "Bitte erst eine Abfüllplätze-Nr eingeben !",
                                        "Bitte erst eine HBV-Anlagen-Nr eingeben !",     "Bitte erst eine Rohrleitung-Anlagen-Nr eingeben !",
                                        "Bitte erst eine Abscheider-Anlagen-Nr eingeben !", "Bitte erst eine JGSAnlagen-Nr eingeben !"};
    if (Anlagen::Seite* s = Anlagenseite(tab + 1)) return s->maske_lesen();
    if (tab >= 2 && tab <= 7 && Combo(tab + 1, 0)->count() == 0) {
        Meldung_Text = QString::fromUtf8(leer[tab - 2]);
        Meldung_Stil = 16;
        Meldung_anzeigen(Meldung_Text, 16, QStringLiteral("Eingabe ") + Meldung_Titel, 0);
        Combo(tab + 1, 0)->setFocus();
        return false;
    }
    // The installation pages' readers join with their kinds; until then nothing is read.
    return false;
}

bool Vorgaenge::Betreiber_schreiben(bool nur_kopf, QString& ende)
{
    if (!Betriebsdaten::Satz_vorhanden(Betreiber_Satz)) {
        // The existence test failed: reported, and nothing is written.
        Datenbank::DB_Fehler_zaehlen(1);
        return false;
    }
    if (nur_kopf) {
        // The case is stored (its installations are); a row another user deleted meanwhile
        // is reported by the writer, not made anew from a header alone.
        Betriebsdaten::Satz_aendern(Betreiber_Satz, Kopfspalten());
        ende = QStringLiteral(" gespeichert !");
    } else if (Datenbank::Daten_Ende) {
        Betriebsdaten::Satz_einfuegen(Betreiber_Satz);
        ende = QStringLiteral(" neu angelegt !");
    } else {
        Betriebsdaten::Satz_aendern(Betreiber_Satz, Betreiberspalten());
        ende = QStringLiteral(" gespeichert !");
    }
    return Module1::Fehler_Zaehler == 0;
}

bool Vorgaenge::Maske_speichern_Betreiber()
{
    using namespace Module1;
    Fehler_Zaehler = 0;
    Meldung_Titel = QStringLiteral("Betreiber/Standort Daten speichern");

    // The existence test and the write are one transaction; a failure is reported and nothing
    // is said to be saved.
    QString ende;
    Datenbank::Aktion([&] { return Betreiber_schreiben(false, ende); });
    if (Fehler_Zaehler != 0) {
        Meldung_Stil = 16;
        Meldung_Text = QStringLiteral("Betreiber/Standort Daten konnten nicht gespeichert werden !\r(siehe Protokoll)");
        Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
        return false;
    }
    Betreiber_gespeichert(ende);
    return true;
}

void Vorgaenge::Betreiber_gespeichert(const QString& ende)
{
    using namespace Module1;
    Meldung_Titel = QStringLiteral("Betreiber/Standort Daten speichern");
    // The save wrote the header's clerk for a new case, with an installation, or where the clerk
    // typed it; else the stored clerk stays, and so does the header that shows it.
    const bool kopf = geladen_.AZ.isEmpty() || sstab_->Tab() >= 2 || Betreiberspalten().contains(Kopfspalten().first());
    // From now on the pages hold this stored case; the header shows its key.
    geladen_ = {Betreiber_Satz.AZ.getrimmt(), Betreiber_Satz.NR};
    LabelAZ()->setText(Schluessel::AZ_als_Zahl(Betreiber_Satz.AZ.text()));
    LabelNr()->setText(QString::number(Betreiber_Satz.NR));
    // A town typed over the header of a loaded case did not move the case: show its own town.
    // The clerk catalogue decided clerk and office: the header shows what was stored.
    Maske_fuellen = true;
    if (!geladen_Stadt_.isEmpty() && Textfeld::Text(Text0(0)) != geladen_Stadt_) Textfeld::Text_setzen(Text0(0), geladen_Stadt_);
    for (const auto& [i, wert] : {std::pair{1, Betreiber_Satz.SB.getrimmt()}, std::pair{2, Betreiber_Satz.Amt.getrimmt()}})
        if (kopf && Textfeld::Text(Text0(i)).trimmed() != wert) Textfeld::Text_setzen(Text0(i), wert);
    Maske_fuellen = false;
    geladen_Stadt_ = Textfeld::Text(Text0(0));

    Meldung_Stil = 0;
    Meldung_Text = QStringLiteral("Der Betreiber ") + Betreiber_Satz.Name.getrimmt() + QStringLiteral(" wurde unter dem Aktenzeichen ")
                   + LabelAZ()->text().trimmed() + QLatin1Char('/') + LabelNr()->text() + ende;
    Meldung_anzeigen(Meldung_Text, Meldung_Stil, Meldung_Titel, 0);
    Laden_Ueberblick();
}
