// The month calendar beside the installation pages' date fields.
#include "case_window/Anlagenseite.h"
#include "case_window/Textfeld.h"
#include "case_window/Vorgaenge.h"
#include "frame/Module1.h"
#include "platform/Formular.h"
#include "platform/Plattform.h"
#include "platform/Registerkarte.h"

#include <QCalendarWidget>
#include <QDate>
#include <algorithm>

void Vorgaenge::Maske_Datum(int16_t Index)
{
    if (kalender_->isVisible()) {
        kalender_->hide();
        return;
    }
    const int seite = sstab_->Tab() + 1;
    if (seite < 3 || seite > 8) return;
    QWidget* f = feld(seite, Index);
    if (!f) return;
    Kalender_Feld = Index;
    // The page is remembered too: a day picked after a tab change still goes to this field.
    kalender_seite_ = seite;

    // Just below the field, reaching left of it, kept inside the window.
    const QPoint unten = f->mapTo(this, QPoint(0, f->height()));
    int links = unten.x() - Plattform::Pixel(1170);
    int oben = unten.y() + Plattform::Pixel(15);
    links = std::clamp(links, 0, std::max(0, width() - kalender_->width()));
    oben = std::clamp(oben, 0, std::max(0, height() - kalender_->height()));
    kalender_->move(links, oben);

    const auto datum = Ueberpruefung::Datum_lesen(Textfeld::Text(f).trimmed());
    kalender_->setSelectedDate(datum ? *datum : QDate::currentDate());
    kalender_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    kalender_->raise();
    kalender_->show();
    kalender_->setFocus();
}

QWidget* Vorgaenge::Kalender_feld() const
{
    return kalender_seite_ >= 3 && kalender_seite_ <= 8 ? feld(kalender_seite_, Kalender_Feld) : nullptr;
}

void Vorgaenge::Kalender_schliessen()
{
    // The field first: hiding the calendar while it holds the focus would pass the focus on to
    // the next field, which would then count as left.
    if (QWidget* f = Kalender_feld(); f && f->isEnabled() && f->isVisible()) f->setFocus();
    kalender_->hide();
}

void Vorgaenge::MonthView1_DateDblClick()
{
    // Written like a typed date: the field's change handling marks the case changed.
    QWidget* f = Kalender_feld();
    if (f) Textfeld::Text_setzen(f, kalender_->selectedDate().toString(QStringLiteral("dd.MM.yyyy")));
    Kalender_schliessen();
    // The picked date selected, as after a pick from a list.
    if (f && f->hasFocus()) Formular::Fokus_geben(f);
}

void Vorgaenge::MonthView1_KeyDown(int KeyCode, int Shift)
{
    if (Shift != 0) return;
    if (KeyCode == 27) {
        Kalender_schliessen();
    } else if (KeyCode == 112) {
        Module1::Hilfe_Kontext = 21;
        Module1::Hilfe_anzeigen(this);
    }
}
