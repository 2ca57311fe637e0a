// Colour themes: four values in <name>.sth and a background picture <name>.bmp.
#include "frame/Module1.h"
#include "platform/AnsiDatei.h"
#include "platform/Plattform.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextEdit>
#include <QWidget>

namespace Module1 {

namespace {

QString thema_datei(const QString& endung)
{
    return Pfad_Themen + Thema_Name + endung;
}

std::optional<qint32> farbe_lesen(Ansi::Leser& leser)
{
    if (leser.ende()) return std::nullopt;
    bool ok = false;
    const qlonglong v = leser.zeile().trimmed().toLongLong(&ok);
    if (!ok || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
    return static_cast<qint32>(v);
}

// A palette is given only where it changes a colour (or always, where a background picture
// follows that a widget would otherwise inherit): a widget that keeps the palette it inherits
// shares it, and so the style's cache of drawn buttons and frames, with every other window;
// each palette of its own is drawn anew in each new window.
void palette_setzen(QWidget* w, const QPalette& p, bool immer)
{
    if (immer || p != w->palette()) w->setPalette(p);
}

void hintergrund(QWidget* w, const QColor& farbe, bool immer)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, farbe);
    p.setColor(QPalette::Button, farbe);
    palette_setzen(w, p, immer);
    w->setAutoFillBackground(true);
}

} // namespace

void Thema_laden()
{
    Farbe_Maske = Plattform::Farbe_Schaltflaeche;
    Farbe_Font = 0;
    Farbe_Combo = 0xFFFFFF;
    if (Thema_Name.trimmed().isEmpty()) Thema_Name = QStringLiteral("Standard");

    Ansi::Leser leser;
    if (!leser.oeffnen(thema_datei(QStringLiteral(".sth")))) return;
    // Values read so far stay when the file ends early.
    const auto maske = farbe_lesen(leser);
    if (!maske) return;
    Farbe_Maske = *maske;
    const auto combo = farbe_lesen(leser);
    if (!combo) return;
    Farbe_Combo = *combo;
    const auto font = farbe_lesen(leser);
    if (!font) return;
    Farbe_Font = *font;
    const auto reiter = farbe_lesen(leser);
    if (!reiter || *reiter < INT16_MIN || *reiter > INT16_MAX) return;
    Farbe_Reiter = static_cast<int16_t>(*reiter);

    if (Thema_Name.trimmed() != QLatin1String("Standard")) {
        const QString bild = thema_datei(QStringLiteral(".bmp"));
        if (!QFileInfo(bild).isFile() || QPixmap(bild).isNull()) return;
        if (Hauptfenster_Bild_setzen) Hauptfenster_Bild_setzen(bild);
    } else if (Hauptfenster_Bild_setzen) {
        Hauptfenster_Bild_setzen(QString());
    }
}

void Thema_speichern()
{
    if (Thema_Name.trimmed().isEmpty()) Thema_Name = QStringLiteral("Standard");
    Ansi::zeilen_schreiben(thema_datei(QStringLiteral(".sth")),
                           {QString::number(Farbe_Maske), QString::number(Farbe_Combo), QString::number(Farbe_Font),
                            QString::number(Farbe_Reiter)});
}

void Thema_anwenden(QWidget* fenster)
{
    if (!fenster) return;
    const QColor maske = Plattform::Farbe(Farbe_Maske);
    const QColor combo = Plattform::Farbe(Farbe_Combo);
    const QColor schrift = Plattform::Farbe(Farbe_Font);

    // Background picture: cleared first, then the theme's, when it exists.
    const QString bild = thema_datei(QStringLiteral(".bmp"));
    QPixmap pm;
    if (QFileInfo(bild).isFile()) pm.load(bild);
    const bool immer = !pm.isNull();

    hintergrund(fenster, maske, immer);
    const auto kinder = fenster->findChildren<QWidget*>();
    for (QWidget* w : kinder) {
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Button, maske);
            p.setColor(QPalette::Window, maske);
            if (qobject_cast<QGroupBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                p.setColor(QPalette::WindowText, schrift);
            palette_setzen(w, p, immer);
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w)
                   || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w)) {
            QPalette p = w->palette();
            p.setColor(QPalette::Base, combo);
            palette_setzen(w, p, immer);
        } else if (auto* l = qobject_cast<QLabel*>(w); l && l->pixmap().isNull()) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, schrift);
            palette_setzen(l, p, immer);
        }
    }

    QPalette p = fenster->palette();
    if (!pm.isNull()) p.setBrush(QPalette::Window, QBrush(pm));
    else p.setBrush(QPalette::Window, QBrush(maske));
    palette_setzen(fenster, p, immer);
}

} // namespace Module1
