#pragma once
// The program's help window: one HTML page per help topic number, from the resources.
#include <QDialog>

class QTextBrowser;

class Hilfefenster : public QDialog {
    Q_OBJECT
public:
    // Shows the topic in the one help window; false when the topic has no page.
    static bool zeigen(QWidget* besitzer, int thema);
    static Hilfefenster* instanz();
    static QString seite(int thema);   // resource path of a topic's page
    QString inhalt() const;

private:
    explicit Hilfefenster(QWidget* besitzer);
    QTextBrowser* browser_;
};
