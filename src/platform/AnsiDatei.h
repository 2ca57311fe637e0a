#pragma once
// Text files as the earlier Windows program wrote them: Windows-1252, CR LF line ends. A file
// holding a character that code page has no place for is written as UTF-8 with a byte-order
// mark instead, so nothing is lost; readers take either form.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QFile;
namespace Plattform {
class Ersatzdatei;
}

namespace Ansi {

QByteArray kodieren(const QString& text);
QString dekodieren(const QByteArray& bytes);
// Whether every character of text has its place in Windows-1252.
bool passt(const QString& text);
// A whole file's bytes as text: UTF-8 after a byte-order mark, or without one when the bytes are
// valid UTF-8 holding non-ASCII characters; Windows-1252 otherwise.
QString erkennen(const QByteArray& bytes);

// Writes lines, each followed by CR LF. open() replaces or appends. The file is readable by its
// owner only: exports and the protocol hold personal data. A line that does not fit the code
// page turns the whole file into UTF-8 with a byte-order mark, the lines before it included.
// A replacing writer writes beside the file and puts the new one in place on schliessen() only:
// until then, and when anything failed, the previous file stays whole (see Ersatzdatei).
// Destroyed without schliessen(), or by verwerfen(), it leaves the previous file as it was.
class Schreiber {
public:
    Schreiber();
    ~Schreiber();
    bool oeffnen(const QString& pfad, bool anhaengen = false);
    bool zeile(const QString& text);
    // A line given as its bytes, each a character that the code page and Latin-1 write alike
    // (below 0x80, or 0xA0 to 0xFF): written as it stands.
    bool zeile_latin1(QByteArrayView text);
    bool schliessen();
    void verwerfen();
    // Hands what was written so far to the file, which stays open.
    bool leeren();
    bool offen() const;
    QString pfad() const;
    bool utf8() const { return utf8_; }
    // Why opening, writing or closing failed.
    QString fehler() const;
private:
    bool umstellen();
    // The line just added to puffer_ handed on as the file takes it; abgeben() writes puffer_ out.
    bool gesammelt();
    bool abgeben();
    static constexpr qsizetype Sammelgroesse = 256 * 1024;
    std::unique_ptr<QFile> anhang_;
    std::unique_ptr<Plattform::Ersatzdatei> ersatz_;
    QFile* datei_ = nullptr;
    bool utf8_ = false;
    QByteArray puffer_;
    QString fehler_;
};

// Reads lines. A line ends at CR (an LF right after it is skipped) or at a lone LF
// when lfBeendet is set; import files keep a lone LF inside the line, unless the file holds no
// CR LF at all (written on another system): then LF ends its lines.
class Leser {
public:
    Leser();
    ~Leser();
    bool oeffnen(const QString& pfad);
    bool ende() const;
    QString zeile();
    // The next line's bytes as the file holds them, valid until the reader is opened again;
    // text() decodes them (or a piece split off at an ASCII byte) as zeile() would.
    QByteArrayView zeile_roh();
    QString text(QByteArrayView bytes) const;
    void schliessen();
    void setLfBeendet(bool b) { lfBeendet_ = b; }
    bool utf8() const { return utf8_; }
private:
    QByteArray daten_;
    qsizetype pos_ = 0;
    bool offen_ = false;
    bool lfBeendet_ = true;
    bool ohneCrLf_ = false;
    bool utf8_ = false;
};

// Whole-file helpers for small files (settings, themes). The whole file is Windows-1252 when
// every line fits, UTF-8 with a byte-order mark otherwise. It replaces the file only when
// complete; fehler, when given, receives the reason a write failed.
bool zeilen_schreiben(const QString& pfad, const QStringList& zeilen, bool nurBesitzer = false, QString* fehler = nullptr);

} // namespace Ansi
