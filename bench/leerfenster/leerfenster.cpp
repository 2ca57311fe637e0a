// The bare window the first start is set beside: a program of Qt Widgets alone that shows a main
// window with the menus a file describes and a work area, at the size the register gives its
// window where a maximise request does nothing. Prints the moment it was painted, the windows
// painted and its size.
// argv: <menu file>. One line per menu item: "M title" opens a menu (under the current one, or
// on the bar), "E text" is an entry, "S" a separator, "m" closes the current menu.
#include "../messapp.h"

#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <cstdio>

namespace {

void menues_bauen(QMenuBar* leiste, const QStringList& zeilen)
{
    QList<QMenu*> offen;
    for (const QString& z : zeilen) {
        const QString text = z.mid(2);
        if (z.startsWith(QLatin1Char('M'))) offen.append(offen.isEmpty() ? leiste->addMenu(text) : offen.last()->addMenu(text));
        else if (z == QLatin1String("m")) offen.removeLast();
        else if (z == QLatin1String("S")) offen.last()->addSeparator();
        else offen.last()->addAction(text);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Messapp app(argc, argv);
    if (argc != 2) return 2;
    QFile datei(QString::fromUtf8(argv[1]));
    if (!datei.open(QIODevice::ReadOnly)) return 1;
    QMainWindow f;
    f.setWindowTitle(QStringLiteral("Veltrana"));
    menues_bauen(f.menuBar(), QString::fromUtf8(datei.readAll()).split(QLatin1Char('\n')));
    f.setCentralWidget(new QMdiArea);
    if (QScreen* bildschirm = f.screen()) f.setGeometry(bildschirm->availableGeometry());
    Malwache wache;
    f.installEventFilter(&wache);
    qint64 gemalt = 0;
    app.nach_ereignis = [&] {
        if (wache.gemalt && !gemalt) {
            gemalt = jetzt_ns();
            QCoreApplication::exit(0);
        }
    };
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
    f.showMaximized();
    if (QApplication::exec() != 0) return 1;
    app.nach_ereignis = nullptr;
    std::printf("%lld 1 %dx%d\n", static_cast<long long>(gemalt), f.width(), f.height());
    return 0;
}
