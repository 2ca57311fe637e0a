// Table ZELPWRT: the administrator password as a salted, slow hash.
#include "database/ZELPWRT.h"
#include "database/Datenbank.h"
#include "database/Tabellenjobs.h"
#include "database/Tabellentext.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <cmath>

namespace ZELPWRT {

using namespace Datenbank;

namespace {

const QString Tabelle = QStringLiteral("ZELPWRT");
// The earlier program's scramble adds this to each character's code.
constexpr int Versatz = 23;
// 16 bytes become 32 hexadecimal characters, the full width of PWRTSALZ. The count must stay a
// multiple of 4, because Kennwort_setzen fills the salt in 32-bit words.
constexpr int Salz_Bytes = 16;
// 32 bytes become 64 hexadecimal characters, the full width of PWRTHASH. With another length no
// stored hash would match any more, since gleich compares the sizes first.
constexpr int Schluessel_Bytes = 32;

QString tabelle() { return DB_Praefix.trimmed() + Tabelle; }

// Built at the first call and then shared: creating the table, finding its missing columns and
// reading its numbers all follow this one column list.
const Tabellentext::Tabelle& beschreibung()
{
    using namespace Tabellentext;
    static const Tabellentext::Tabelle t{Tabelle, QString(), QString(), QString(), QStringLiteral("PWRTSL"), false,
                                         {{QStringLiteral("PWRTSL"), Art::Zahl, 0},
                                          {QStringLiteral("PWRTTEXT"), Art::Text, 20},
                                          {QStringLiteral("PWRTRUNDEN"), Art::Zahl, 0},
                                          {QStringLiteral("PWRTSALZ"), Art::Text, 32},
                                          {QStringLiteral("PWRTHASH"), Art::Text, 64}}};
    return t;
}

// Leaves ziel unchanged when the column holds no usable number.
bool zahl_lesen(const Ergebnismenge& rs, const QString& spalte, int32_t& ziel)
{
    const auto z = Tabellenjobs::Zahl_holen(beschreibung(), spalte, rs.wert(spalte), [&](const QString& s) { return rs.wert(s); });
    if (z) ziel = static_cast<int32_t>(*z);
    return z.has_value();
}

// The same password, salt and count must give the same bytes when storing and when checking.
// Changing the digest, the UTF-8 encoding or the key length therefore makes every stored hash
// unusable.
QByteArray ableiten(const QString& kennwort, const QByteArray& salz, int runden)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, kennwort.toUtf8(), salz, runden, Schluessel_Bytes);
}

// Compares in time independent of where the texts differ.
bool gleich(const QByteArray& a, const QByteArray& b)
{
    if (a.size() != b.size()) return false;
    unsigned char d = 0;
    // Differing bits are gathered and never cleared: 0x0F against 0x0E leaves 1 in d, whatever the
    // later bytes are.
    for (qsizetype i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
    // Two empty arrays count as different, so an absent key never matches.
    return d == 0 && !a.isEmpty();
}

// All three parts are needed to derive the key again. A row lacking one of them, such as one whose
// hash columns were just added and are still NULL, is treated as not hashed, and PWRTTEXT decides.
bool hat_hash(const Satz_ZELPWRT& s) { return !s.PWRTHASH.leer() && !s.PWRTSALZ.leer() && s.PWRTRUNDEN > 0; }

} // namespace

// Repeats the initial values given in the header; both places must be changed together.
void Werte_zuruecksetzen()
{
    Kennwort_frei = false;
    Hash_Runden = 600000;
}

void Tabelle_erstellen() { Tabellentext::Erstellen_mit_Praefix(beschreibung()); }

void Tabelle_pruefen()
{
    // The condition is never true, so the query gives the column names without reading a row.
    SQL_Text = QStringLiteral("SELECT * FROM ") + tabelle() + QStringLiteral(" WHERE 1 = 0");
    Ergebnismenge rs;
    if (!rs.oeffnen()) {
        Module1::DB_Fehler_verwerfen();   // the caller's next statement on the table reports it
        return;
    }
    // Missing columns are only collected here and added after the result set is closed, so that
    // the table is not altered while a query on it is open.
    QStringList fehlend;
    for (const Tabellentext::Spalte& s : beschreibung().spalten) {
        if (rs.spalte(s.name) >= 0) continue;
        fehlend << s.name + QLatin1Char(' ') + (s.art == Tabellentext::Art::Zahl ? QStringLiteral("INT") : Typ_Text(s.breite))
                       + QStringLiteral(" NULL");
    }
    rs.schliessen();
    for (const QString& spalte : fehlend) {
        SQL_Text = QStringLiteral("Alter TABLE ") + tabelle() + QStringLiteral(" add ") + spalte;
        // Columns added before a failure stay. The next call compares again and goes on with those
        // still missing.
        if (!SQL_ausfuehren()) return;
        Module1::Protokoll_Zeile = QStringLiteral("+ Tabelle ZELPWRT Feld ") + spalte + QStringLiteral(" einfügen");
        Module1::Protokoll_schreiben(2, Module1::Protokoll_Zeile);
    }
}

bool Satz_suchen(Satz_ZELPWRT& satz)
{
    SQL_Text = QStringLiteral("SELECT * FROM ") + tabelle() + QStringLiteral(" WHERE PWRTSL = 1");
    return Satz_nachschlagen(Recordset_Haupt, satz, Satz_leeren, Satz_lesen);
}

bool Satz_lesen(Satz_ZELPWRT& satz, const Ergebnismenge& rs)
{
    // Cleared first, so that no value of an earlier row survives a missing or NULL column. The
    // numbers go through locals, so a failed read leaves the record entirely cleared.
    Satz_leeren(satz);
    int32_t sl = 0, runden = 0;
    if (!zahl_lesen(rs, QStringLiteral("PWRTSL"), sl) || !zahl_lesen(rs, QStringLiteral("PWRTRUNDEN"), runden)) return false;
    satz.PWRTSL = sl;
    satz.PWRTRUNDEN = runden;
    const QVariant text = rs.wert(QStringLiteral("PWRTTEXT"));
    if (!text.isNull()) satz.PWRTTEXT = text.toString();
    const QVariant salz = rs.wert(QStringLiteral("PWRTSALZ"));
    if (!salz.isNull()) satz.PWRTSALZ = salz.toString();
    const QVariant hash = rs.wert(QStringLiteral("PWRTHASH"));
    if (!hash.isNull()) satz.PWRTHASH = hash.toString();
    ++Zeilen_Zaehler;
    return true;
}

void Satz_leeren(Satz_ZELPWRT& satz) { satz = Satz_ZELPWRT(); }

bool Satz_schreiben(Satz_ZELPWRT& satz)
{
    // Must come first: both statements below name the hash columns, which an older table may lack.
    Tabelle_pruefen();
    SQL_Text = QStringLiteral("SELECT * FROM ") + tabelle() + QStringLiteral(" WHERE PWRTSL = ") + Literal_Zahl(satz.PWRTSL);
    if (!Recordset_Neben.oeffnen()) return false;
    const bool vorhanden = !Recordset_Neben.ende();
    Recordset_Neben.schliessen();
    if (!vorhanden) {
        SQL_Text = QStringLiteral("INSERT INTO ") + tabelle() + QStringLiteral("  (PWRTSL,PWRTTEXT,PWRTRUNDEN,PWRTSALZ,PWRTHASH) VALUES (")
                   + Literal_Zahl(satz.PWRTSL) + QLatin1Char(',') + Literal_Text(satz.PWRTTEXT.text()) + QLatin1Char(',')
                   + Literal_Zahl(satz.PWRTRUNDEN) + QLatin1Char(',') + Literal_Text(satz.PWRTSALZ.getrimmt()) + QLatin1Char(',')
                   + Literal_Text(satz.PWRTHASH.getrimmt()) + QLatin1Char(')');
    } else {
        SQL_Text = QStringLiteral("UPDATE ") + tabelle() + QStringLiteral(" SET PWRTTEXT =") + Literal_Text(satz.PWRTTEXT.text())
                   + QStringLiteral(", PWRTRUNDEN = ") + Literal_Zahl(satz.PWRTRUNDEN) + QStringLiteral(", PWRTSALZ =")
                   + Literal_Text(satz.PWRTSALZ.getrimmt()) + QStringLiteral(", PWRTHASH =") + Literal_Text(satz.PWRTHASH.getrimmt())
                   + QStringLiteral(" WHERE PWRTSL = ") + Literal_Zahl(satz.PWRTSL);
    }
    return SQL_ausfuehren();
}

QString Verwuerfeln(const QString& text)
{
    QString s;
    const QByteArray codes = Ansi::kodieren(text);
    // The sum is an int and does not wrap at 255: "A" is 65 + 23 = 88, written "58", while "ü" is
    // 252 + 23 = 275, written "113". The smallest sum is 23, so a character never gives fewer than
    // two digits.
    for (const char c : codes) s += QString::number(static_cast<unsigned char>(c) + Versatz, 16).toUpper();
    return s;
}

Stand Kennwort_Stand()
{
    Satz_ZELPWRT satz;
    if (!Satz_suchen(satz)) {
        Module1::DB_Fehler_verwerfen();
        return Stand::Fehler;
    }
    // Daten_Ende still belongs to the query of Satz_suchen and must be read before another
    // statement runs. A row with neither a complete hash nor a scramble counts as no password.
    if (Daten_Ende || (!hat_hash(satz) && satz.PWRTTEXT.leer())) return Stand::Keins;
    return Stand::Gesetzt;
}

// Trimming serves only the test for blank input; the password itself is checked with its blanks,
// as Kennwort_setzen stores it. Kennwort_frei is not changed here.
Pruefung Kennwort_pruefen(const QString& eingabe)
{
    if (eingabe.trimmed().isEmpty()) return Pruefung::Falsch;
    Satz_ZELPWRT satz;
    if (!Satz_suchen(satz)) return Pruefung::Fehler;
    if (Daten_Ende) return Pruefung::Falsch;
    // A complete hash alone decides; PWRTTEXT is then not looked at.
    if (hat_hash(satz)) {
        const QByteArray salz = QByteArray::fromHex(satz.PWRTSALZ.getrimmt().toLatin1());
        const QByteArray soll = QByteArray::fromHex(satz.PWRTHASH.getrimmt().toLatin1());
        return gleich(ableiten(eingabe, salz, satz.PWRTRUNDEN), soll) ? Pruefung::Richtig : Pruefung::Falsch;
    }
    if (satz.PWRTTEXT.leer()) return Pruefung::Falsch;
    // The earlier program stored its scramble cut to the column's 20 characters.
    if (FixText<20>(Verwuerfeln(eingabe)).getrimmt() != satz.PWRTTEXT.getrimmt()) return Pruefung::Falsch;
    // Accepted once in that form; from now on only the hash is kept. A failed rewrite leaves
    // the old form, to be tried again at the next check.
    if (!Kennwort_setzen(eingabe)) Module1::DB_Fehler_verwerfen();
    return Pruefung::Richtig;
}

bool Kennwort_setzen(const QString& eingabe)
{
    QByteArray salz(Salz_Bytes, Qt::Uninitialized);
    // fillRange counts 32-bit words, not bytes: 16 / 4 = 4 words cover the whole salt, which was
    // left uninitialized above.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salz.data()), Salz_Bytes / 4);
    // At least one iteration, because hat_hash takes a count of 0 as no hash.
    const int runden = Hash_Runden > 0 ? Hash_Runden : 1;
    // PWRTTEXT stays blank in this new record, so writing it also erases an old scramble in the
    // row.
    Satz_ZELPWRT satz;
    satz.PWRTSL = 1;
    satz.PWRTRUNDEN = runden;
    satz.PWRTSALZ = QString::fromLatin1(salz.toHex());
    satz.PWRTHASH = QString::fromLatin1(ableiten(eingabe, salz, runden).toHex());
    return Satz_schreiben(satz);
}

} // namespace ZELPWRT
