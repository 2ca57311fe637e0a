#pragma once
// The progress window of long jobs: the job's name, what is done, a bar with a counter and a
// running animation. Module1::Balken_oeffnen/_weiter/_schliessen drive it; Esc asks to stop.
#include "platform/Formular.h"

#include <QWidget>

class QLabel;
class QMovie;
class QProgressBar;

namespace Module1 {
// While set, jobs run without the progress window (the first start's create steps, before the
// main window is there to show it over).
inline bool Balken_still = false;
}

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

    // One step of a job: the bar moves on (a full bar starts over, in the next chunk if any), or
    // while importing the counter takes the row number. The bar and counter show it when the
    // window may paint next (zeigen) or when either is asked for, so a step costs no repaint.
    void schritt(const QString& name);
    void zeigen() const;

    // The bar and the counter come with every step taken so far.
    QLabel* Label1(int index) const;   // 0 name, 1 what is done, 2 "(ESC=Abbruch)", 3 counter
    QLabel* Label2() const;            // "filemove.avi fehlt"
    QLabel* Animation1() const;
    QProgressBar* Gauge1() const;

    // True once the window system has had the window painted.
    bool bemalt() const { return bemalt_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    Formular::Steuerelemente s_;
    QMovie* film_ = nullptr;
    // Steps not yet shown: the bar's value and maximum, and the import row for the counter
    // (0: the counter shows value / maximum).
    bool bemalt_ = false;
    mutable bool ausstehend_ = false;
    int wert_ = 0;
    int maximum_ = 1;
    int32_t satz_ = 0;
};
