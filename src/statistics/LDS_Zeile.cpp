// The fixed-width line of the statistics-office return.
#include "statistics/LDS_Zeile.h"
#include "statistics/LDS.h"

#include "catalogues/Einzelkataloge.h"
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"


namespace LDS {

namespace {

// Pads but does not cut: rightJustified with truncate false returns a longer text whole, so an
// over-long value makes the line wider than 90, which LDS_Export refuses by its length check.
// "1234" to 8 with "0" gives "00001234".
QString links_auffuellen(const QString& text, int breite, QChar mit) { return text.rightJustified(breite, mit, false); }

// The last n characters, filled on the left with "0" to n.
QString letzte_mit_nullen(const QString& text, int n) { return links_auffuellen(text.right(n), n, QLatin1Char('0')); }

// A letter with a mark that the code page lacks, as its letter alone; empty when that is no
// letter the code page holds.
QString grundbuchstabe(const QString& zeichen)
{
    // The KD form puts the base letter first and its marks after it, so the first unit of "č" is
    // "c". A ligature such as "ﬁ" keeps just its "f".
    const QString zerlegt = zeichen.normalized(QString::NormalizationForm_KD);
    if (zerlegt.isEmpty() || !zerlegt.at(0).isLetter()) return QString();
    const QString basis(zerlegt.at(0));
    return Ansi::passt(basis) ? basis : QString();
}

} // namespace

QString Ansi_Zeichen(const QString& text, QStringList& ersetzt)
{
    // A text that fits and holds no control character comes back unchanged, with nothing added to
    // ersetzt. The second test is needed because control characters can pass the first.
    if (Ansi::passt(text)) {
        bool steuerzeichen = false;
        for (const QChar c : text) steuerzeichen = steuerzeichen || c.unicode() < 0x20 || c.unicode() == 0x7F;
        if (!steuerzeichen) return text;
    }
    QString aus;
    aus.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // One character at a time, a surrogate pair as one; a lone surrogate is no character.
        char32_t z = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            z = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            // The low half belongs to the pair just read; without this step it would be taken as a
            // lone surrogate and give a second "?".
            ++i;
        } else if (text.at(i).isSurrogate())
            z = U'\xFFFD';
        const QString zeichen = QString::fromUcs4(&z, 1);
        QString ersatz;
        if (z < 0x20 || z == 0x7F) ersatz = QStringLiteral(" ");
        else if (z != U'\xFFFD' && Ansi::passt(zeichen)) {
            aus += zeichen;
            continue;
        } else {
            ersatz = grundbuchstabe(zeichen);
            if (ersatz.isEmpty()) ersatz = QStringLiteral("?");
        }
        aus += ersatz;
        const QString name = z < 0x20 || z == 0x7F ? QStringLiteral("U+%1").arg(static_cast<uint>(z), 4, 16, QLatin1Char('0')).toUpper()
                                                     : zeichen;
        // The replacement blank is spelled out because it could not be seen in the protocol: a
        // line feed reads "U+000A → Leerzeichen".
        const QString eintrag = name + QStringLiteral(" → ") + (ersatz == QLatin1String(" ") ? QStringLiteral("Leerzeichen") : ersatz);
        if (!ersetzt.contains(eintrag)) ersetzt << eintrag;
    }
    return aus;
}

Satz_LDS Optionen_fuer_Datei(const Satz_LDS& o, QStringList& ersetzt)
{
    // The copy comes first so that members not converted below keep their values.
    Satz_LDS s = o;
    s.EF1U1 = Ansi_Zeichen(o.EF1U1, ersetzt);
    s.EF1U2 = Ansi_Zeichen(o.EF1U2, ersetzt);
    s.EF6UG1 = Ansi_Zeichen(o.EF6UG1, ersetzt);
    s.EF6UG2 = Ansi_Zeichen(o.EF6UG2, ersetzt);
    s.EF6U1 = Ansi_Zeichen(o.EF6U1, ersetzt);
    s.EF6U2 = Ansi_Zeichen(o.EF6U2, ersetzt);
    s.EF6U3 = Ansi_Zeichen(o.EF6U3, ersetzt);
    return s;
}

QString Dateiname(const QDate& tag) { return QStringLiteral("ZELLDS") + tag.toString(QStringLiteral("yyyyMM")) + QStringLiteral(".txt"); }

QChar Zonencode(const QString& schutzzone)
{
    // The list position gives the code: index 0 becomes "1", index 8 becomes "9". The comparison
    // is exact apart from outer blanks.
    const int i = WSZ::Standardzonen().indexOf(schutzzone.trimmed());
    return i < 0 ? QLatin1Char('7') : QChar(u'1' + i);
}

// Later tests override earlier ones: a filled EF6U1 wins over EF6UG2, and that over EF6UG1. With
// none filled, five blanks hold the columns.
QString Standortschluessel(const Satz_LDS& o)
{
    QString s(5, QLatin1Char(' '));
    if (!o.EF6UG1.leer()) s = o.EF6UG1.text();
    if (!o.EF6UG2.leer()) s = o.EF6UG2.text() + o.EF6U3.text();
    if (!o.EF6U1.leer()) s = o.EF6U1.text() + o.EF6U2.text() + o.EF6U3.text();
    return s;
}

QChar Oelkennzeichen(const QString& medieninhalt)
{
    // Nouns are written with a capital: "Diesel" and "Heizöl" alike name a fuel.
    static const char16_t* const woerter[] = {u"öl", u"benzin", u"diesel", u"kerosin"};
    // A hit anywhere in the text counts, so "Heizöl" matches by its ending.
    for (const char16_t* w : woerter)
        if (medieninhalt.contains(QString::fromUtf16(w), Qt::CaseInsensitive)) return QLatin1Char('1');
    return QLatin1Char('2');
}

QString Bezug(const Satz_LDS_Export& s)
{
    // AZ ending in "123", Nr 45, Anlageart "L", MediumNr 2 and MedienNr 1 give "123/000045L2M1",
    // then three blanks. A longer reference is cut at 17, so this piece cannot widen the line.
    QString b = s.AZ.getrimmt().right(3) + QLatin1Char('/') + letzte_mit_nullen(QString::number(s.Nr), 6) + s.Anlageart.text()
                + QString::number(s.MediumNr);
    if (s.MedienNr > 0) b += QLatin1Char('M') + QString::number(s.MedienNr);
    return b.leftJustified(17, QLatin1Char(' '), true);
}

// The pieces follow without separators, so each must keep its width:
// 8+1+5+1+1+1+5+3+30+1+5+11+1+17 = 90. A piece one character off shifts every column after it.
QString Zeile(const Satz_LDS& o, int32_t laufende_nummer, QChar artcode, const Satz_LDS_Export& s)
{
    QString z;
    z.reserve(Zeilenbreite);
    z += links_auffuellen(o.EF1U1.getrimmt(), 8, QLatin1Char('0'));
    z += o.EF1U2.leer() ? QStringLiteral("0") : o.EF1U2.getrimmt();
    // Only the last five digits are kept: 7 gives "00007", and 100001 starts again at "00001".
    z += letzte_mit_nullen(QString::number(laufende_nummer), 5);
    z += artcode;
    z += Zonencode(s.Schutzzone);
    QChar klasse = QLatin1Char(' ');
    // The loop runs on after a hit, so the highest class named wins: "1, 3" gives "3", and no
    // class leaves the blank.
    for (const QChar k : {QLatin1Char('1'), QLatin1Char('2'), QLatin1Char('3')})
        if (s.WGK.text().contains(k)) klasse = k;
    z += klasse;
    z += Standortschluessel(o);
    z += letzte_mit_nullen(s.GemeindeNr.getrimmt(), 3);
    z += links_auffuellen(s.Stadt.getrimmt(), 30, QLatin1Char(' '));
    // Underground is tested first and wins when both places are set.
    z += s.StandortU == 1 ? QLatin1Char('2') : s.StandortO == 1 ? QLatin1Char('1') : QLatin1Char(' ');
    const QString jahr = s.Baujahr.getrimmt();
    // Both branches fill five columns: "1987" plus a blank, or four blanks plus "1" when no year
    // above 0 can be read.
    if (Module1::Zahl_Anfang(jahr) > 0) z += links_auffuellen(jahr, 4, QLatin1Char('0')) + QLatin1Char(' ');
    else z += QStringLiteral("    1");
    z += links_auffuellen(s.Rauminhalt.getrimmt(), 11, QLatin1Char(' '));
    z += Oelkennzeichen(s.MedienInhalt);
    z += Bezug(s);
    return z;
}

} // namespace LDS
