#include "platform/Formular.h"
#include "platform/Eingabegrenze.h"

#include "platform/Plattform.h"
#include "platform/Registerkarte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

namespace Formular {

QString Steuerelemente::schluessel(const QString& name, int index)
{
    return index < 0 ? name : name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

void Steuerelemente::aufbauen(QWidget* fenster, std::span<const Steuerelement> tabelle)
{
    for (const Steuerelement& s : tabelle) {
        QWidget* eltern = fenster;
        if (s.container) {
            if (QWidget* c = holen(QString::fromUtf8(s.container), 0)) eltern = c;
            else if (QWidget* c2 = holen(QString::fromUtf8(s.container), -1)) eltern = c2;
        }
        const QString text = s.beschriftung ? QString::fromUtf8(s.beschriftung) : QString();
        QWidget* w = nullptr;
        switch (s.art) {
        case Art::Beschriftung: {
            auto* l = new QLabel(text, eltern);
            l->setWordWrap(true);
            w = l;
            break;
        }
        case Art::Textfeld: {
            auto* e = new QLineEdit(text, eltern);
            Plattform::Grenze_setzen(e, s.max_laenge);
            w = e;
            break;
        }
        case Art::Textbereich: w = new QPlainTextEdit(text, eltern); break;
        case Art::Schaltflaeche: w = new QPushButton(text, eltern); break;
        case Art::Kontrollkaestchen: w = new QCheckBox(text, eltern); break;
        case Art::Optionsfeld: w = new QRadioButton(text, eltern); break;
        case Art::Kombinationsfeld: {
            auto* c = new QComboBox(eltern);
            c->setEditable(true);
            Plattform::Grenze_setzen(c, s.max_laenge);
            w = c;
            break;
        }
        case Art::Liste: w = new QListWidget(eltern); break;
        case Art::Rahmen: w = new QGroupBox(text, eltern); break;
        case Art::Bild: {
            auto* l = new QLabel(eltern);
            l->setScaledContents(false);
            w = l;
            break;
        }
        case Art::Linie: {
            auto* f = new QFrame(eltern);
            f->setFrameShape(s.breite >= s.hoehe ? QFrame::HLine : QFrame::VLine);
            f->setFrameShadow(QFrame::Sunken);
            w = f;
            break;
        }
        case Art::Fortschrittsbalken: w = new QProgressBar(eltern); break;
        case Art::Registerkarte: w = new Plattform::Registerkarte(eltern); break;
        case Art::Registerseite: {
            // A page covers its tab control; its table position is not used.
            if (auto* k = qobject_cast<Plattform::Registerkarte*>(eltern)) w = k->seite_anlegen(text);
            else w = new QWidget(eltern);
            break;
        }
        }
        const QString name = QString::fromUtf8(s.name);
        w->setObjectName(schluessel(name, s.index));
        w->setProperty("steuerelement_name", name);
        w->setProperty("steuerelement_index", s.index);
        if (s.art != Art::Registerseite)
            w->setGeometry(Plattform::Pixel(s.links), Plattform::Pixel(s.oben), std::max(1, Plattform::Pixel(s.breite)),
                           std::max(1, Plattform::Pixel(s.hoehe)));
        if (s.tooltip) w->setToolTip(QString::fromUtf8(s.tooltip));
        nach_name_.insert(schluessel(name, s.index), w);
        alle_.append(w);
    }
}

QWidget* Steuerelemente::holen(const QString& name, int index) const
{
    return nach_name_.value(schluessel(name, index), nullptr);
}

QList<int> Steuerelemente::indizes(const QString& name) const
{
    QList<int> l;
    for (QWidget* w : alle_)
        if (w->property("steuerelement_name").toString() == name) l.append(w->property("steuerelement_index").toInt());
    std::sort(l.begin(), l.end());
    return l;
}

} // namespace Formular
