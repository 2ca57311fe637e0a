/*
 * Runs the test program a second time as a child process and leaves it standing in the middle of a
 * job. The parent passes database and export folder in environment variables, which the child
 * reads back. There a timer presses Escape in the progress window, the answerer prints a marker at
 * the cancel question, and the parent reads output until that marker arrives.
 */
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

namespace {
const char* const Kind_DB = "VELTRANA_KIND_DB";
const char* const Kind_Export = "VELTRANA_KIND_EXPORT";
} // namespace

bool Ist_Kind() { return !qEnvironmentVariable(Kind_DB).isEmpty(); }

bool Kind_verbinden()
{
    Datenbank::DB_trennen();
    Module1::DB_Name = qEnvironmentVariable(Kind_DB);
    Datenbank::DB_verbinden(1);
    Module1::Pfad_Export = qEnvironmentVariable(Kind_Export);
    return Datenbank::DB_verbunden;
}

void Esc_im_Fortschritt()
{
    auto versuch = std::make_shared<std::function<void(int)>>();
    *versuch = [versuch](int rest) {
        if (Balken* b = Balken::offen()) {
            QTest::keyClick(b, Qt::Key_Escape);
            return;
        }
        // One try per pass of the event loop; counting down from 1000 ends the polling when no
        // window opens.
        if (rest > 0) QTimer::singleShot(0, [versuch, rest] { (*versuch)(rest - 1); });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(1000); });
}

void Kind_vorbereiten()
{
    Esc_im_Fortschritt();
    Kind_antworten();
}

void Kind_antworten()
{
    Module1::Antworter_setzen([](const QString& text, int16_t, const QString&, QString&) -> int16_t {
        if (text.endsWith(QStringLiteral("abbrechen ?"))) {
            // endl flushes, so the marker reaches the parent's pipe before the sleep blocks this
            // thread.
            std::cout << "mittendrin" << std::endl;
            QThread::sleep(100);
        }
        return 6;
    });
}

bool bis_mittendrin(QProcess& kind, const QString& filter, QByteArray* ausgabe)
{
    const QString db = Module1::DB_Name;
    Datenbank::DB_trennen();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QString::fromLatin1(Kind_DB), db);
    e.insert(QString::fromLatin1(Kind_Export), Module1::Pfad_Export);
    e.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    kind.setProcessEnvironment(e);
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + filter});
    if (!kind.waitForStarted()) return false;
    // Collected over all reads, since the marker may arrive split; the 60 seconds limit each wait,
    // not the whole.
    QByteArray gelesen;
    while (!gelesen.contains("mittendrin") && kind.waitForReadyRead(60000)) gelesen += kind.readAllStandardOutput();
    if (ausgabe) *ausgabe = gelesen;
    return gelesen.contains("mittendrin");
}

} // namespace Abwuergen
