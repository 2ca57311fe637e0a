#include "app/Sprache.h"
#include "app/ZEL.h"
#include "platform/Plattform.h"

#include <QApplication>

int main(int argc, char** argv)
{
    Plattform::Speicher_einrichten();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrana"));
    QApplication::setApplicationVersion(QStringLiteral("%1.%2.%3").arg(VELTRANA_VERSION_MAJOR).arg(VELTRANA_VERSION_MINOR).arg(VELTRANA_VERSION_PATCH));
    // Before the first window: Qt's dialogs in German, dates and numbers in the German form.
    Sprache::Einrichten(app);
    // The register reads its keys from the whole command line, as one text.
    QStringList args = QApplication::arguments();
    args.removeFirst();
    ZEL hauptfenster(args.join(QLatin1Char(' ')));
    hauptfenster.starten();
    return QApplication::exec();
}
