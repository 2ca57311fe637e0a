// The database options window's buttons: take over and reconnect, help, the information
// report, and the administrator's tools of the lower section.
#include "settings/DBOptionen.h"

#include "settings/DB_Info.h"
#include "database/Datenbank.h"
#include "database/Registerverbindung.h"
#include "database/Verbindung.h"
#include "database/Verwaltung.h"
#include "database/ZELPWRT.h"
#include "frame/Module1.h"
#include "frame/Fensterregister.h"
#include "platform/Plattform.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>

namespace {

// The hourglass while a button works; every question is asked with the normal pointer.
class Zeiger {
public:
    Zeiger() : gui_(qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) { sanduhr(); }
    ~Zeiger() { normal(); }
    void sanduhr()
    {
        if (gui_ && !an_) QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        an_ = gui_;
    }
    void normal()
    {
        if (an_) QApplication::restoreOverrideCursor();
        an_ = false;
    }

private:
    bool gui_;
    bool an_ = false;
};

// Asks with the normal pointer; true on the first button.
bool frage(Zeiger& z, const QString& text, int16_t stil, const QString& titel)
{
    z.normal();
    Module1::Meldung_Text = text;
    Module1::Meldung_Stil = stil;
    Module1::Meldung_Titel = titel;
    Module1::Meldung_Antwort = Module1::Meldung_anzeigen(text, stil, titel, 0);
    const bool ja = Module1::Meldung_Antwort == 6;
    if (ja) z.sanduhr();
    return ja;
}

// A name typed here connects only to a register that is there: a mistyped path would otherwise
// become a new, empty one, another program's file would drop the working connection, and the
// settings file would name either. The file is judged as the connection would judge it, before
// anything is taken over; refused, nothing is. A database file without any table becomes the
// register's only after the clerk said so, and only where the tables can be made in it: that is
// tried on a connection of the check's own and taken back. Each question and message comes
// after the check's connection has closed.
bool datenbank_vorhanden(DBOptionen& d, Zeiger& zeiger)
{
    const QString name = d.Text1(0)->text();
    const Datenbank::Registerpruefung p = Datenbank::Register_pruefen(name, d.Typ());
    if (p.befund == Datenbank::Registerbefund::Register) return true;
    QString grund = p.grund;
    if (p.befund == Datenbank::Registerbefund::Ohne_Tabellen) {
        if (!frage(zeiger, QStringLiteral("Die Datenbank ") + p.datei + QStringLiteral(" enthält keine Tabellen.\nSollen darin die Tabellen von Veltrana angelegt werden ?"),
                   32, QStringLiteral("DB-Optionen"))) {
            d.Text1(0)->setFocus();
            return false;
        }
        grund = Datenbank::Tabellen_anlegbar(name);
        if (grund.isEmpty()) return true;
    }
    zeiger.normal();
    Module1::Meldung_anzeigen(grund + QStringLiteral("\n\nDie Einstellungen bleiben unverändert, die Verbindung bleibt bei der bisherigen "
                                                       "Datenbank. Eine neue Datenbank legen Sie mit \"DB anlegen\" an."),
                              16, QStringLiteral("DB-Optionen"));
    d.Text1(0)->setFocus();
    return false;
}

// The database type the options name: only the options 1 to 3 are looked at; with none set the
// type stays.
int16_t gewaehlter_typ(DBOptionen& d)
{
    int16_t typ = Module1::DB_Typ;
    for (int i = 1; i <= 3; ++i)
        if (d.Option1(i)->isChecked()) typ = static_cast<int16_t>(i);
    return typ;
}

const QString Update_Frage = QStringLiteral("Zum Updaten der Veltrana Datenbank benötigen Sie DB-Owner Rechte !\rVeltrana DB updaten ?");
const QString Update_Titel = QStringLiteral("Veltrana DB updaten");

} // namespace

// The register the fields name, taken over through the one road that moves the working
// connection: refused while a job runs; a name typed here connects only to a register that is
// there (datenbank_vorhanden); before another register is connected, every window holding data
// of the one it leaves is settled and closed (each asks about typing not yet stored, which goes
// into the register it was typed for), and a clerk who stops at such a question keeps the
// connection and the settings. False when it went no further than that.
bool DBOptionen::Felder_uebernehmen(const std::function<bool()>& pruefen, const std::function<void()>& danach)
{
    Datenbank::Registerwechsel w;
    w.ziel = {gewaehlter_typ(*this), Text1(0)->text(), Text1(1)->text(), Text1(2)->text(), Text1(3)->text(), Text1(4)->text(), Text1(5)->text()};
    w.ausser = this;
    w.pruefen = pruefen;
    w.uebernehmen = [this, &danach] {
        using namespace Module1;
        typ_ = DB_Typ;
        Datenbank::DB_Praefix = DB_Typ == 2 ? Leerzeichen_trimmen(DB_Schema) + QLatin1Char('.') : QString();
        if (danach) danach();
    };
    return Datenbank::Register_wechseln(w);
}

void DBOptionen::Command1_Click(int16_t index)
{
    using namespace Module1;
    Zeiger zeiger;
    Datenbank::Tabellen_Zaehler = 0;

    // The tools of the lower section are the administrator's: without the password in this run
    // they ask for it first.
    if (index >= 5 && index <= 11 && !ZELPWRT::Kennwort_frei) {
        zeiger.normal();
        if (!Kennwort_pruefen()) return;
        zeiger.sanduhr();
    }

    // The register named is judged first; the windows' questions then come with the normal pointer.
    const auto vorhanden = [&] {
        const bool ja = datenbank_vorhanden(*this, zeiger);
        zeiger.normal();
        return ja;
    };
    switch (index) {
    case 0: {
        const bool verbunden = Felder_uebernehmen(vorhanden,
                                                  [&] {
                                                      zeiger.sanduhr();
                                                      DB2_Datei = Text1(6)->text();
                                                      INI_schreiben();
                                                  });
        zeiger.normal();
        if (verbunden) close();
        return;
    }
    case 1: {
        const bool verbunden = Felder_uebernehmen(vorhanden,
                                                  [&] {
                                                      Verbindungsbild(2);
                                                      Info()->setText(QStringLiteral(" Datenbank wird geladen, bitte haben Sie ein wenig Geduld !"));
                                                      repaint();
                                                      zeiger.normal();
                                                  });
        if (!verbunden) return;
        Verbindungsbild(Datenbank::DB_verbunden ? 1 : 0);
        DB2_Datei = Text1(6)->text();
        Info()->clear();
        INI_schreiben();
        // Connected once more to what the settings file now names: the same register.
        Datenbank::Register_wechseln({});
        return;
    }
    case 2: zeiger.normal(); close(); return;
    case 3:
        zeiger.normal();
        Hilfe_Kontext = 15;
        Hilfe_anzeigen(this);
        return;
    case 4: zeiger.normal(); DB_Info::Bericht_schreiben(); return;
    case 5: {
        const QString titel = QStringLiteral("DB konvertieren");
        if (Leerzeichen_trimmen(Text1(6)->text()).isEmpty()) {
            zeiger.normal();
            Meldung_anzeigen(QStringLiteral("Bitte erst die Access DB des Altverfahrens auswählen !"), 16, titel);
            Text1(6)->setFocus();
            return;
        }
        DB2_Datei = Text1(6)->text();
        Datenbank::DB_verbinden(2);
        if (!Datenbank::DB2_verbunden) {
            zeiger.normal();
            Meldung_anzeigen(QStringLiteral("Die Access DB ") + Leerzeichen_trimmen(DB2_Datei) + QStringLiteral(" konnte nicht geöffnet werden !"),
                             16, titel);
            Text1(6)->setFocus();
            return;
        }
        if (!frage(zeiger, QStringLiteral("Sollen die Daten aus dem Altverfahren Veltrana konvertiert werden ?"), 32, titel)) return;
        if (!frage(zeiger,
                   QStringLiteral("Achtung, durch die Konvertierung werden alle bisher eingegeben Datensätze gelöscht !\n"
                                  "Soll die Konvertierung nun gestartet werden ?"),
                   1, titel))
            return;
        zeiger.normal();
        Datenbank::Datenbank_konvertieren();
        return;
    }
    case 6:
        if (!frage(zeiger, QStringLiteral("Tabellen in Text.Dateien exportieren ?"), 32, QStringLiteral("DB exportieren"))) return;
        zeiger.normal();
        Datenbank::Datenbank_exportieren();
        return;
    case 7: {
        const QString titel = QStringLiteral("DB importieren");
        if (!frage(zeiger, QStringLiteral("Text.Dateien in Tabellen importieren ?"), 32, titel)) return;
        if (!frage(zeiger,
                   QStringLiteral("Achtung, durch den Import werden alle bisher eingegeben Datensätze gelöscht !\n"
                                  "Soll der Import nun gestartet werden ?"),
                   1, titel))
            return;
        zeiger.normal();
        Datenbank::Datenbank_importieren();
        return;
    }
    case 8:
        if (!frage(zeiger, Update_Frage, 32, Update_Titel)) return;
        if (!frage(zeiger, QStringLiteral("Achtung, bitte sichern Sie vor dem Update die Veltrana DB !\nVeltrana Update starten ?"), 1,
                   Update_Titel))
            return;
        zeiger.normal();
        Datenbank::Datenbank_updaten();
        Verbindungsbild(Datenbank::DB_verbunden ? 1 : 0);
        return;
    case 9:
        zeiger.normal();
        close();
        Fensterregister::Fenster_zeigen(QStringLiteral("LDSOptionen"));
        return;
    case 10: {
        Debug_Modus = Debug_Modus ? 0 : 1;
        QPalette p = Command1(10)->palette();
        p.setColor(QPalette::Button, Debug_Modus ? QColor(Qt::red) : Plattform::Farbe(Farbe_Maske));
        Command1(10)->setPalette(p);
        Command1(10)->setAutoFillBackground(true);
        return;
    }
    case 11:
        if (!frage(zeiger, Update_Frage, 32, Update_Titel)) return;
        if (!frage(zeiger, QStringLiteral("Achtung, bitte sichern Sie vor dem Update die Veltrana DB !"), 1, Update_Titel)) return;
        zeiger.normal();
        if (Datenbank::Nur_Lesezugriff()) return;
        Feldupdate_zeigen();
        return;
    default: return;
    }
}
