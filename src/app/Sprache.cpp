/*
 * Sets the German locale and hangs one named translator on the application object.
 */
#include "app/Sprache.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Sprache {

bool Einrichten(QCoreApplication& app)
{
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    QLocale::setDefault(deutsch);
    // One translator per application, kept across repeated calls.
    auto* uebersetzer = app.findChild<QTranslator*>(QStringLiteral("Qt-Uebersetzung"));
    if (uebersetzer) return true;
    uebersetzer = new QTranslator(&app);
    uebersetzer->setObjectName(QStringLiteral("Qt-Uebersetzung"));
    if (!uebersetzer->load(deutsch, QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleting it also takes it off app's children; otherwise the next call would find it by
        // name and report success without any loaded texts.
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

} // namespace Sprache
