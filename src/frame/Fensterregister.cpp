/*
 * Keeps a table of window factories by name and passes requests to show a window on to the Zeigen
 * hook. A factory has to be registered before Fenster_oder_Hinweis is asked for its name, or the
 * user gets a note instead. While Zeigen runs, Oeffner tells the window being made who asked for
 * it.
 */
#include "frame/Fensterregister.h"
#include "frame/Module1.h"

#include <QHash>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <utility>

namespace Fensterregister {

namespace {
QHash<QString, Fabrik>& fabriken()
{
    // Built at the first call, so registrations made during static initialisation find it ready
    // whatever the order.
    static QHash<QString, Fabrik> f;
    return f;
}
} // namespace

void Fenster_registrieren(const QString& name, Fabrik fabrik) { fabriken().insert(name, std::move(fabrik)); }

Fabrik Fabrik_zu(const QString& name) { return fabriken().value(name); }

QWidget* Fenster_zeigen(const QString& name, QWidget* oeffner)
{
    if (!Hauptfenster || !Zeigen) return nullptr;
    // Saved and put back, because a window being made may itself open another through here.
    const QPointer<QWidget> vorher = std::exchange(Oeffner, QPointer<QWidget>(oeffner));
    QWidget* w = Zeigen(name);
    Oeffner = vorher;
    return w;
}

void Nicht_enthalten(const QString& titel)
{
    Module1::Meldung_anzeigen(QStringLiteral("Dieses Fenster ist in dieser Version noch nicht enthalten."), 64, titel, 0);
}

bool Schliessen(QWidget* fenster)
{
    // Closing the frame also asks the window inside, whose refusal comes back as false.
    if (auto* rahmen = qobject_cast<QMdiSubWindow*>(fenster->parentWidget())) return rahmen->close();
    return fenster->close();
}

QWidget* Fenster_oder_Hinweis(const QString& name, const QString& titel, QWidget* oeffner)
{
    if (!Fabrik_zu(name)) {
        Nicht_enthalten(titel);
        return nullptr;
    }
    return Fenster_zeigen(name, oeffner);
}

QIcon Programmsymbol()
{
    // Painted once: every window that opens shows it.
    static const QIcon symbol = [] {
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor(0x2f, 0x5d, 0x7c));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(2, 2, 28, 28, 6, 6);
        p.setBrush(QColor(0x6c, 0xc3, 0xe8));
        QPolygonF tropfen;
        tropfen << QPointF(16, 6) << QPointF(23, 18) << QPointF(16, 26) << QPointF(9, 18);
        p.drawPolygon(tropfen);
        p.end();
        return QIcon(pm);
    }();
    return symbol;
}

} // namespace Fensterregister
