// The data folder and the folders in it; created at start-up where missing.
#include "frame/Module1.h"
#include "platform/Plattform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace Module1 {

namespace {

QString verbinden(const QString& a, const QString& b)
{
    return a + QDir::separator() + b;
}

void anlegen(const QString& pfad, bool nur_ich = false)
{
    if (nur_ich) {
        // The data folder holds the settings (with the database password), the protocol and the
        // exports: it is made its owner's only from the start.
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QDir().mkdir(pfad, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    } else {
        QDir().mkpath(pfad);
    }
    // The line is written whether or not the folder could be made.
    Protokoll_schreiben(2, QStringLiteral("Verzeichnis ") + pfad + QStringLiteral(" angelegt"));
}

// A user's own folder starts as a copy of the files installed beside the program, which
// the program only reads.
void anlegen_mit_vorlage(const QString& pfad, const QString& vorlage)
{
    anlegen(pfad);
    const QDir quelle(vorlage);
    for (const QString& datei : quelle.entryList(QDir::Files))
        QFile::copy(quelle.filePath(datei), verbinden(pfad, datei));
}

} // namespace

void Pfade_festlegen()
{
    if (Pfad_Programm.isEmpty()) Pfad_Programm = QDir::toNativeSeparators(QCoreApplication::applicationDirPath());

    // Always the per-user data location, made at start-up when missing: the program's own
    // folder is often not writable, and one user's data there would be every user's.
    const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    Pfad_Daten = verbinden(QDir::toNativeSeparators(basis), QStringLiteral("Veltrana"));
    Pfad_Protokoll = verbinden(Pfad_Daten, QStringLiteral("ZEL-Protokoll.txt"));

    Pfad_Themen = verbinden(Pfad_Daten, QStringLiteral("Themen")) + QDir::separator();
    Pfad_Serienbriefe = verbinden(Pfad_Daten, QStringLiteral("Serienbriefe"));

    Pfad_Auswertungen = verbinden(Pfad_Daten, QStringLiteral("Auswertungen"));
    Pfad_Export = verbinden(Pfad_Auswertungen, QStringLiteral("Export"));
}

void Verzeichnisse_anlegen()
{
    Hilfe_Datei = verbinden(Pfad_Programm, QStringLiteral("ZEL.CHM"));

    if (!Plattform::Datei_oder_Ordner_vorhanden(Pfad_Daten)) anlegen(Pfad_Daten, true);
    if (!Plattform::Datei_oder_Ordner_vorhanden(Pfad_Auswertungen)) {
        anlegen(Pfad_Auswertungen);
        anlegen(verbinden(Pfad_Auswertungen, QStringLiteral("Excel")));
        anlegen(verbinden(Pfad_Auswertungen, QStringLiteral("Access")));
        anlegen(verbinden(Pfad_Auswertungen, QStringLiteral("Export")));
    }
    if (!Plattform::Datei_oder_Ordner_vorhanden(Pfad_Serienbriefe))
        anlegen_mit_vorlage(Pfad_Serienbriefe, verbinden(Pfad_Programm, QStringLiteral("Serienbriefe")));
    QString themen = Pfad_Themen;
    if (themen.endsWith(QDir::separator())) themen.chop(1);
    if (!Plattform::Datei_oder_Ordner_vorhanden(themen)) anlegen_mit_vorlage(themen, verbinden(Pfad_Programm, QStringLiteral("Themen")));
}

} // namespace Module1
