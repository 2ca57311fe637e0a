// The settings file "ZEL.ini": twenty values, one per line, known only by their line number.
#include "frame/Einstellungen.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"

#include <QDir>
#include <cmath>

namespace Module1 {

namespace {

int16_t zahl(const QString& zeile)
{
    const double d = std::round(Zahl_Anfang(zeile));
    if (d < INT16_MIN || d > INT16_MAX) return 0;
    return static_cast<int16_t>(d);
}

// A value as its line holds it: a line break inside it (a command-line key, a pasted path) would
// move every later value to the wrong line, so each CR and LF becomes a blank; a NUL goes.
QString zeile(const QString& wert)
{
    QString z = wert;
    z.remove(QChar(0));
    z.replace(QLatin1Char('\r'), QLatin1Char(' '));
    z.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return z;
}

} // namespace

QString INI_Pfad()
{
    return Pfad_Daten + QDir::separator() + QStringLiteral("ZEL.ini");
}

void INI_lesen()
{
    Ansi::Leser leser;
    bool vollstaendig = false;
    if (leser.oeffnen(INI_Pfad())) {
        // Each value is taken as soon as its line is read, so a short file keeps what it has.
        int nr = 0;
        while (!leser.ende() && nr < 20) {
            const QString z = leser.zeile();
            ++nr;
            switch (nr) {
            case 1:
                DB_Name = Leerzeichen_trimmen(z);
                DB_Name_aus_INI = true;
                break;
            case 2: DB_Server = Leerzeichen_trimmen(z); break;
            case 3: DB_Benutzer = Leerzeichen_trimmen(z); break;
            case 4: DB_Passwort = Leerzeichen_trimmen(z); break;
            case 5: DB_DSN = Leerzeichen_trimmen(z); break;
            case 6: DB2_Datei = Leerzeichen_trimmen(z); break;
            case 7: AZ_Praefix = z; break;
            case 8: Format_AZ = z; break;
            case 9: Format_Nr = z; break;
            case 10: Pfad_Office = Leerzeichen_trimmen(z); break;
            case 11: Pfad_Browser = Leerzeichen_trimmen(z); break;
            case 12: Standard_URL = Leerzeichen_trimmen(z); break;
            case 13: GIS_System = zahl(z); break;
            case 14: DB_Typ = zahl(z); break;
            case 15: DB_Schema = Leerzeichen_trimmen(z); break;
            case 16: Thema_Name = Leerzeichen_trimmen(z); break;
            case 17: Auto_Texteingabe = zahl(z); break;
            case 18: SB_Vorgabe = Leerzeichen_trimmen(z); break;
            case 19: Bezugssystem = zahl(z); break;
            case 20: WVL_Datum_aktualisieren = zahl(z); break;
            }
        }
        vollstaendig = nr == 20;
        leser.schliessen();
    }
    if (!vollstaendig) {
        Meldung_anzeigen(INI_Pfad() + QStringLiteral(" nicht gefunden !\n Datei wird angelegt !"), 64,
                         QStringLiteral("Einstellungen"), 0);
        INI_schreiben();
    }
}

bool INI_schreiben()
{
    QStringList zeilen = {
        DB_Name, DB_Server, DB_Benutzer, DB_Passwort, DB_DSN, DB2_Datei,
        AZ_Praefix.text(), Format_AZ.text(), Format_Nr.text(),
        Pfad_Office, Pfad_Browser, Standard_URL,
        QString::number(GIS_System), QString::number(DB_Typ), DB_Schema, Thema_Name,
        QString::number(Auto_Texteingabe), SB_Vorgabe.text(), QString::number(Bezugssystem),
        QString::number(WVL_Datum_aktualisieren),
    };
    for (QString& z : zeilen) z = zeile(z);
    // Line 4 holds the database password: the file is readable by its owner only.
    QString grund;
    if (Ansi::zeilen_schreiben(INI_Pfad(), zeilen, true, &grund)) return true;
    // Settings that silently did not reach the file would be gone at the next start.
    const QString text = QStringLiteral("Die Einstellungen konnten nicht in ") + INI_Pfad() + QStringLiteral(" gespeichert werden !\n")
                         + grund;
    Protokoll_schreiben(2, text);
    Meldung_anzeigen(text, 16, QStringLiteral("Einstellungen"), 0);
    return false;
}

} // namespace Module1
