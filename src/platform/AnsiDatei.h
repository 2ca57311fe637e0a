#pragma once
// Text files as the earlier Windows program wrote them: Windows-1252, CR LF line ends.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;

namespace Ansi {

QByteArray kodieren(const QString& text);
QString dekodieren(const QByteArray& bytes);

// Writes lines, each followed by CR LF. open() replaces or appends.
class Schreiber {
public:
    Schreiber();
    ~Schreiber();
    bool oeffnen(const QString& pfad, bool anhaengen = false);
    bool zeile(const QString& text);
    bool schliessen();
    bool offen() const;
private:
    std::unique_ptr<QFile> datei_;
};

// Reads lines. A line ends at CR (an LF right after it is skipped) or at a lone LF
// when lfBeendet is set; import files keep a lone LF inside the line.
class Leser {
public:
    Leser();
    ~Leser();
    bool oeffnen(const QString& pfad);
    bool ende() const;
    QString zeile();
    void schliessen();
    void setLfBeendet(bool b) { lfBeendet_ = b; }
private:
    QByteArray daten_;
    qsizetype pos_ = 0;
    bool offen_ = false;
    bool lfBeendet_ = true;
};

// Whole-file helpers for small files (settings, themes).
bool zeilen_schreiben(const QString& pfad, const QStringList& zeilen, bool nurBesitzer = false);

} // namespace Ansi
