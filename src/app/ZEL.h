#pragma once
// The main window: a multiple-document frame whose load step is the program's start-up.
#include "database/ServerOptionen.h"

#include <QHash>
#include <QIcon>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QAction;

class ZEL : public QMainWindow {
    Q_OBJECT
public:
    explicit ZEL(const QString& befehlszeile, QWidget* parent = nullptr);

    // The start-up: command line and folders, and the settings and theme where a settings file is
    // there (its theme may give the window its picture); then shown. What the first paint does not
    // need follows it: on a first start the folders, the new settings file and its note; then the
    // connection (a new embedded database gets its tables and built-in rows) and the server options.
    // A menu or window served before the first paint finishes the start first.
    void starten();
    void Start_beenden();
    bool Start_offen() const { return start_offen_; }

    QMenu* Menue1(int index) const { return menue1_.value(index); }
    QAction* Menue11(int index) const { return menue11_.value(index); }
    QAction* Menue12(int index) const { return menue12_.value(index); }
    QAction* Menue13(int index) const { return menue13_.value(index); }
    QAction* Menue131(int index) const { return menue131_.value(index); }

    void Menue11_Click(int16_t index);
    void Menue12_Click(int16_t index);
    void Menue13_Click(int16_t index);
    void Menue131_Click(int16_t index);

    QMdiArea* arbeitsbereich() const { return mdi_; }

    // The windows of the menus (registered by name with Fensterregister); each is one instance.
    QWidget* Fenster_zeigen(const QString& name);

    static ZEL* instanz();

    // Before another register is connected: closes every window of the work area and every other
    // window the menus opened, but ausser's; each asks its own question about typing not yet
    // stored. Then the report window and its chart go. False when one stayed open (the clerk
    // stopped at its question).
    bool Register_verlassen(QWidget* ausser);

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void menues_anlegen();
    void bild_setzen(const QString& pfad);
    void einstellungen_lesen();
    // Moves (and if need be shrinks) a new frame of the work area until all of it is inside.
    void im_arbeitsbereich(QMdiSubWindow* sub) const;
    // After a window of the work area closed: when the active one is minimised or none is
    // active, the visible window used last becomes active.
    void sichtbares_aktivieren();
    QList<QAction*> eintraege(QMenu* menue, const QStringList& beschriftungen, void (ZEL::*handler)(int16_t));

    QString befehlszeile_;
    QMdiArea* mdi_;
    QList<QMenu*> menue1_;
    QList<QAction*> menue11_, menue12_, menue13_, menue131_;
    ServerOptionen::Satz_ServerOptionen satz_;
    QHash<QString, QPointer<QWidget>> offen_;
    bool start_offen_ = false;
    bool einstellungen_gelesen_ = false;
};
