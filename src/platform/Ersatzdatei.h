#pragma once
// A file that replaces its target only when complete: it is written under a temporary name in
// the target's folder and renamed over the target at the end, so a kill, a crash or a full disk
// leaves the previous file whole. Every file the program writes goes through it. Its temporary
// files carry a mark of their own ("<name>.~veltrana-XXXXXX"). While a write runs, its temporary
// file is locked; opening a target first removes the temporary files of that target which no
// running write holds: those a kill or a crash left behind. Any other name stays.
#include <QFile>
#include <QString>
#include <memory>

class QTemporaryFile;

namespace Plattform {

class Ersatzdatei {
public:
    explicit Ersatzdatei(const QString& ziel);
    ~Ersatzdatei();   // a file never taken over is removed
    Ersatzdatei(const Ersatzdatei&) = delete;
    Ersatzdatei& operator=(const Ersatzdatei&) = delete;

    // Creates the temporary file, open for reading and writing. nur_ich: readable by its owner
    // only; otherwise it takes the permissions of the file it replaces (a new one: 0644).
    bool oeffnen(bool nur_ich);
    // The open temporary file; after schliessen_fuer_fremde() only its name is of use.
    QFile& datei();
    // For a library that writes the file by its name: closes the temporary file, whose name
    // temp_pfad() gives, so that the library can write it there.
    void schliessen_fuer_fremde();
    QString temp_pfad() const;
    // Writes out, syncs and puts the file in the target's place. False when any step (or any
    // write before) failed: the target stays as it was and fehler() tells why.
    bool uebernehmen();
    void verwerfen();
    bool offen() const;
    const QString& fehler() const { return fehler_; }
    const QString& ziel() const { return ziel_; }
    // Why a write on f failed, in the system's words (the file's own text says "Unknown error"
    // for some failures, a full disk among them).
    static QString grund(const QFileDevice& f);
    // Removes what earlier writes of ziel left: the files "<name>.~veltrana-XXXXXX" beside it that no
    // running write (of this program or another) holds. The number removed.
    static int Reste_entfernen(const QString& ziel);

private:
    void entsperren();

    QString ziel_;
    QString fehler_;
    std::unique_ptr<QTemporaryFile> datei_;
    QString temp_;
    int sperre_ = -1;   // holds the temporary file's lock, also while a library writes it by name
    bool nur_ich_ = true;
};

} // namespace Plattform
