#pragma once
// The progress window of long jobs: the job's name, what is done, a bar with a counter and a
// running animation. Module1::Balken_oeffnen/_weiter/_schliessen drive it; Esc asks to stop.
#include "platform/Formular.h"

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;

class Balken : public QWidget {
    Q_OBJECT
public:
    explicit Balken(QWidget* eltern = nullptr);
    ~Balken() override;

    // The progress window that is open now, or nullptr.
    static Balken* offen();

    void Form_Optionen();

    // Plays the animation file beside the program; a missing file leaves the animation empty.
    void Animation_starten();
    bool Animation_laeuft() const;

    QLabel* Label1(int index) const;   // 0 name, 1 what is done, 2 "(ESC=Abbruch)", 3 counter
    QLabel* Label2() const;            // "filemove.avi fehlt"
    QLabel* Animation1() const;
    QProgressBar* Gauge1() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Formular::Steuerelemente s_;
    QMovie* film_ = nullptr;
};
