#include "support/Abwuergen.h"

#include "database/Datenbank.h"
#include "frame/Balken.h"
#include "frame/Module1.h"

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <functional>
#include <iostream>
#include <memory>

namespace Abwuergen {

bool Kind_verbinden(const char* db_variable, const char* export_variable)
{
    Datenbank::DB_trennen();
    Module1::DB_Name = qEnvironmentVariable(db_variable);
    Datenbank::DB_verbinden(1);
    Module1::Pfad_Export = qEnvironmentVariable(export_variable);
    return Datenbank::DB_verbunden;
}

void Kind_vorbereiten()
{
    auto versuch = std::make_shared<std::function<void(int)>>();
    *versuch = [versuch](int rest) {
        if (Balken* b = Balken::offen()) {
            QTest::keyClick(b, Qt::Key_Escape);
            return;
        }
        if (rest > 0) QTimer::singleShot(0, [versuch, rest] { (*versuch)(rest - 1); });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(1000); });
    Module1::Antworter_setzen([](const QString& text, int16_t, const QString&, QString&) -> int16_t {
        if (text.endsWith(QStringLiteral("abbrechen ?"))) {
            std::cout << "mittendrin" << std::endl;
            QThread::sleep(100);
        }
        return 6;
    });
}

bool bis_mittendrin(QProcess& kind, const QString& filter, const QProcessEnvironment& env, QByteArray* ausgabe)
{
    QProcessEnvironment e = env;
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(e);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!kind.waitForStarted()) return false;
    QByteArray gelesen;
    while (!gelesen.contains("mittendrin") && kind.waitForReadyRead(60000)) gelesen += kind.readAllStandardOutput();
    if (ausgabe) *ausgabe = gelesen;
    return gelesen.contains("mittendrin");
}

} // namespace Abwuergen
