#pragma once
// A tab control whose pages cover the whole control, the tab row included, so that the window
// tables place a page's controls below the row: a control at top 360 twips lies just below the
// tab row. Changing the current tab, by a click or by code, raises Click with the previous tab.
#include <QList>
#include <QString>
#include <QWidget>

class QTabBar;

namespace Plattform {

class Registerkarte : public QWidget {
    Q_OBJECT
public:
    explicit Registerkarte(QWidget* parent = nullptr);

    // Adds a page (a plain widget over the whole control) with its caption.
    QWidget* seite_anlegen(const QString& beschriftung);
    QWidget* seite(int i) const { return seiten_.value(i, nullptr); }
    int anzahl() const { return seiten_.size(); }

    int Tab() const;
    void Tab_setzen(int i);
    QString Beschriftung(int i) const;
    QString Beschriftung() const { return Beschriftung(Tab()); }
    void Bild_setzen(int i, const QIcon& bild);
    QTabBar* leiste() const { return leiste_; }

    static constexpr int Leiste_Twips = 360;

signals:
    void Click(int vorheriger);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void wechseln(int neu);
    // The page's first control in the Tab chain that can take the focus.
    QWidget* erstes_feld(int i) const;

    QTabBar* leiste_;
    QList<QWidget*> seiten_;
    int aktuell_ = -1;
    bool geklickt_ = false;
};

} // namespace Plattform
