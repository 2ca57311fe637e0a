/*
 * Entry point of the test binary: sets up Qt and GoogleTest, then runs the tests.
 */
#include "support/Aufraeumen.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin on construction.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltrana"));
    ::testing::InitGoogleTest(&argc, argv);
    Aufraeumen::Eintragen();
    return RUN_ALL_TESTS();
}
