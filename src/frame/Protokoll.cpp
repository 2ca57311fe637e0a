// The protocol file and the collector of database errors.
#include "frame/Lauf.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"

#include <QDateTime>
#include <QSqlError>

namespace Module1 {

namespace {
std::vector<QSqlError>& gemerkte_Fehler()
{
    static std::vector<QSqlError> liste;
    return liste;
}
int sitzungen = 0;

std::vector<QStringList>& zurueckgestellt()
{
    static std::vector<QStringList> z;
    return z;
}

// The file held open by the sessions; closed while none lives.
Ansi::Schreiber& gehalten()
{
    static Ansi::Schreiber s;
    return s;
}

} // namespace

Protokoll_Sitzung::Protokoll_Sitzung() { ++sitzungen; }

Protokoll_Sitzung::~Protokoll_Sitzung()
{
    if (--sitzungen == 0) gehalten().schliessen();
}

void Protokoll_Zeilen(const QStringList& zeilen, bool anhaengen)
{
    if (Fremd_im_Lauf()) {
        zurueckgestellt().push_back(zeilen);
        return;
    }
    Ansi::Schreiber eigener;
    // A new protocol replaces the file when complete: it is written apart and put in place at
    // once, and a held file (appending to the old one) is let go first.
    if (!anhaengen && gehalten().offen()) gehalten().schliessen();
    Ansi::Schreiber& s = sitzungen > 0 && anhaengen ? gehalten() : eigener;
    // A file another program holds, or a missing folder, loses the lines silently.
    if (!anhaengen || !s.offen() || s.pfad() != Pfad_Protokoll) {
        if (!s.oeffnen(Pfad_Protokoll, anhaengen)) return;
    }
    for (const QString& z : zeilen) s.zeile(z);
    if (&s == &eigener) s.schliessen();
    else s.leeren();
}

void Protokoll_nachtragen()
{
    std::vector<QStringList> zeilen;
    zeilen.swap(zurueckgestellt());
    for (const QStringList& z : zeilen) Protokoll_Zeilen(z, true);
}

void Protokoll_schreiben(int16_t modus, const QString& text)
{
    if (modus == 2) {
        Protokoll_Zeilen({text}, true);
    } else if (modus == 1) {
        const QString sterne(73, QLatin1Char('*'));
        const QDateTime jetzt = QDateTime::currentDateTime();
        Protokoll_Zeilen({sterne,
                          QStringLiteral("Veltrana-Version %1.%2.%3").arg(VELTRANA_VERSION_MAJOR).arg(VELTRANA_VERSION_MINOR).arg(VELTRANA_VERSION_PATCH),
                          text, jetzt.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral("  ") + jetzt.toString(QStringLiteral("HH:mm:ss")),
                          sterne, QString()},
                         false);
    }
}

void Fehler_merken(const QString& text)
{
    DB_Fehler_merken(QSqlError(QStringLiteral("Veltrana"), text, QSqlError::UnknownError));
}

void DB_Fehler_merken(const QSqlError& fehler)
{
    if (!fehler.isValid()) return;
    gemerkte_Fehler().push_back(fehler);
    // The embedded database's lock: another clerk's program held it past the waiting time.
    const QString code = fehler.nativeErrorCode();
    if ((code == QLatin1String("5") || code == QLatin1String("6")) && fehler.databaseText().contains(QLatin1String("locked")))
        Fehler_merken(QStringLiteral("Die Datenbank ist gesperrt: ein anderes Programm schreibt gerade in sie. "
                                     "Nach 10 Sekunden Wartezeit wurde aufgegeben; bitte versuchen Sie es erneut."));
}

void DB_Fehler_verwerfen() { gemerkte_Fehler().clear(); }

void DB_Fehler_melden(int16_t anzeigen)
{
    // The text stays until the next collection, so the caller's protocol line can carry it.
    // An engine's error gives its number, text and source; a reason the program names itself (a
    // refusal, a value it cannot take) has no number and is given as it stands. Each on its own
    // line; a message of the program's reasons alone is no engine error and is not titled so.
    QStringList teile;
    bool nur_eigene = true;
    for (const QSqlError& f : gemerkte_Fehler()) {
        if (f.nativeErrorCode().isEmpty() && f.driverText() == QLatin1String("Veltrana")) {
            teile << f.databaseText();
            continue;
        }
        nur_eigene = false;
        teile << QStringLiteral("Nummer: ") + f.nativeErrorCode() + QStringLiteral("\n Fehler: ") + f.databaseText()
                     + QStringLiteral("\n Source: ") + f.driverText();
    }
    DB_Fehlertext = teile.join(QLatin1Char('\n'));
    gemerkte_Fehler().clear();
    if (anzeigen > 0 && !DB_Fehlertext.trimmed().isEmpty())
        Meldung_anzeigen(DB_Fehlertext + QStringLiteral("\r\r(siehe Protokoll)"), 16, nur_eigene ? QStringLiteral("Hinweis") : QStringLiteral("Error"), 0);
}

} // namespace Module1
