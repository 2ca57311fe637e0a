#include "case_window/Anlagenseite.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "frame/Module1.h"
#include "tanks/Volumen.h"

#include <QComboBox>
#include <QLocale>
#include <cmath>

namespace Anlagen {

namespace {

QString formatiert(const QString& text, bool gruppiert)
{
    if (text.trimmed().isEmpty()) return text.trimmed();
    const auto z = Volumen::Anzeige_lesen(text);
    if (!z) return text;
    QLocale l(QLocale::German, QLocale::Germany);
    if (!gruppiert) l.setNumberOptions(QLocale::OmitGroupSeparator);
    return l.toString(*z, 'f', 2);
}

} // namespace

QString Volumen_anzeigen(const QString& text) { return formatiert(text, true); }

QString Volumen_kurz(const QString& text) { return formatiert(text, false); }

QString bereinigt(const QWidget* feld) { return Module1::Hochkomma_ersetzen(Textfeld::Text(feld)); }

QString ohne_Hochkomma(const QWidget* feld) { return Module1::Hochkomma_tauschen(Textfeld::Text(feld)); }

QString Volumen_gelesen(const QWidget* feld)
{
    if (Textfeld::Text(feld).trimmed().isEmpty()) return QStringLiteral("0");
    return ohne_Hochkomma(feld);
}

int16_t Zahl16(const QString& text, int16_t bisher)
{
    const auto z = Module1::Zahl_lesen(text.trimmed());
    if (!z || !std::isfinite(*z)) return bisher;
    const double r = std::nearbyint(*z);
    if (r < -32768 || r > 32767) return bisher;
    return static_cast<int16_t>(r);
}

QString Schutz_Liste(const QComboBox* liste)
{
    QString s;
    for (int i = 0; i < liste->count(); ++i) s += QString::number(liste->itemData(i).toInt()) + QLatin1Char(',');
    if (s.trimmed().size() > 1) s.chop(1);
    return s;
}

bool Daten_zu_Ende() { return Datenbank::Daten_Ende != 0; }

void Fehler_verwerfen() { Module1::DB_Fehler_verwerfen(); }

QString Kalender(Vorgaenge& v, int feld)
{
    v.Maske_Datum(static_cast<int16_t>(feld));
    return QString();
}

bool stillgelegt(const QString& datum)
{
    // The reader's ten-character date text, compared as text: blank and the stored empty date
    // count as in use.
    return datum > QStringLiteral("01.01.1900");
}

} // namespace Anlagen
