#include "case_window/Anlagenseite.h"
#include "case_window/Satzseite.h"

#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "catalogues/Pruefer.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "tanks/Volumen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QRadioButton>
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

std::function<std::optional<QString>(const QString&)> Katalog_nachschlagen(bool (*suchen)(Katalog::Satz_Katalog&))
{
    return [suchen](const QString& m) {
        return Nachschlagen<Katalog::Satz_Katalog>(&Katalog::Satz_Katalog::Text, suchen, Pruefer::Satz_leeren, m);
    };
}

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

bool stillgelegt(const QString& datum)
{
    // The reader's ten-character date text, compared as text: blank and the stored empty date
    // count as in use.
    return datum > QStringLiteral("01.01.1900");
}

int16_t Haken(const QCheckBox* c) { return c->isChecked() ? 1 : 0; }

void Pruefpflicht_zeigen(QRadioButton* ja, QRadioButton* nein, QRadioButton* einmal, int16_t wert)
{
    // Out of their group for the moment, so that all three can be clear.
    const std::pair<QRadioButton*, int16_t> knoepfe[] = {{ja, 1}, {nein, 0}, {einmal, 2}};
    for (const auto& [k, w] : knoepfe) k->setAutoExclusive(false);
    for (const auto& [k, w] : knoepfe) k->setChecked(wert == w);
    for (const auto& [k, w] : knoepfe) k->setAutoExclusive(true);
}

int16_t Pruefpflicht(const QRadioButton* ja, const QRadioButton* nein, const QRadioButton* einmal)
{
    if (ja->isChecked()) return 1;
    if (nein->isChecked()) return 0;
    if (einmal->isChecked()) return 2;
    return 0;
}

QString Kalender(Vorgaenge& v, int feld)
{
    v.Maske_Datum(static_cast<int16_t>(feld));
    return QString();
}

void Seite::schreiben_beginnen(int i)
{
    Vorgaenge::Liste_sperren = true;
    Module1::Maske_fuellen = true;
    QComboBox* liste = v_.Combo(seite_, i);
    v_.LabelCombo(seite_, i)->setText(QStringLiteral(" / ") + QString::number(liste->count()));
    Letzte_Position[i] = static_cast<int16_t>(liste->currentIndex());
}

void Seite::schreiben_beenden()
{
    Vorgaenge::Liste_sperren = false;
    Module1::Maske_fuellen = false;
}

bool Seite::nummer_gewaehlt()
{
    QComboBox* liste = v_.Combo(seite_, 0);
    if (liste->count() > 0) return true;
    Module1::Meldung_anzeigen(QString::fromUtf8(texte().leer), 16, QStringLiteral("Eingabe ") + Module1::Meldung_Titel, 0);
    liste->setFocus();
    return false;
}

void Felder_schreiben(Vorgaenge& w, int seite, const Seitenfelder& felder, const void* satz)
{
    const char* s = static_cast<const char*>(satz);
    for (const Seitenfeld& f : felder) {
        const QString wert = f.feld.lesen(s + f.feld.versatz);
        switch (f.form) {
        case Feldform::Haken: w.Check(seite, f.index)->setChecked(wert == QLatin1String("1")); break;
        case Feldform::Volumen: Textfeld::Text_setzen(w.feld(seite, f.index), Volumen_anzeigen(wert)); break;
        case Feldform::Zahl: Textfeld::Text_setzen(w.feld(seite, f.index), wert); break;
        case Feldform::Text:
        case Feldform::Datum: Textfeld::Text_setzen(w.feld(seite, f.index), wert.trimmed()); break;
        }
    }
}

void Felder_lesen(Vorgaenge& w, int seite, const Seitenfelder& felder, void* satz)
{
    char* s = static_cast<char*>(satz);
    for (const Seitenfeld& f : felder) {
        void* ziel = s + f.feld.versatz;
        QString wert;
        switch (f.form) {
        case Feldform::Haken: wert = QString::number(Haken(w.Check(seite, f.index))); break;
        case Feldform::Volumen: wert = Volumen_gelesen(w.feld(seite, f.index)); break;
        case Feldform::Zahl: wert = QString::number(Zahl16(Textfeld::Text(w.feld(seite, f.index)), static_cast<int16_t>(f.feld.lesen(ziel).toInt()))); break;
        case Feldform::Datum: wert = Textfeld::Text(w.feld(seite, f.index)); break;
        case Feldform::Text: wert = bereinigt(w.feld(seite, f.index)); break;
        }
        f.feld.setzen(ziel, wert);
    }
}

QComboBox* Nummernliste(Vorgaenge& v, int seite, int i) { return v.Combo(seite, i); }

} // namespace Anlagen
