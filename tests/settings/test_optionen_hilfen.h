#pragma once
// Helpers for the settings windows' tests: answering the modal windows they open (password,
// file picker, colour choice) the way a user does, with keys and clicks.
#include "database/ZELPWRT.h"
#include "settings/frmLogin.h"
#include "lists/frmFileList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QColorDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// Replaces a field's text by typing; characters beyond ASCII, which the test keyboard does not
// know, are entered as the input method would.
inline void tippen(QLineEdit* feld, const QString& text)
{
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    for (const QChar c : text) {
        if (c.unicode() < 128) QTest::keyClick(feld, c.toLatin1());
        else feld->insert(QString(c));
    }
}

// Clicks a check box or option button on its box, where a user clicks.
inline void ankreuzen(QAbstractButton* knopf)
{
    QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
}

// Runs aktion on the next modal window of type T, once it is up. Returns a flag that tells
// afterwards whether such a window came at all.
inline int& modal_runde()
{
    static int runde = 0;
    return runde;
}

// Ends the waiting for windows that never came, so that no answer leaks into the next test.
inline void modale_antworten_verwerfen() { ++modal_runde(); }

template <class T>
std::shared_ptr<bool> bei_modal(std::function<void(T*)> aktion)
{
    auto gekommen = std::make_shared<bool>(false);
    auto versuch = std::make_shared<std::function<void(int)>>();
    const int runde = modal_runde();
    *versuch = [aktion, gekommen, versuch, runde](int rest) {
        if (runde != modal_runde()) return;
        if (T* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            *gekommen = true;
            aktion(w);
            return;
        }
        if (rest > 0) QTimer::singleShot(10, [versuch, rest] { (*versuch)(rest - 1); });
    };
    QTimer::singleShot(0, [versuch] { (*versuch)(200); });
    return gekommen;
}

// The password window: types the password (and its confirmation in set mode) and clicks OK,
// or clicks "Abbrechen" when kennwort is null.
inline std::shared_ptr<bool> kennwort_eingeben(const QString& kennwort, bool* setzmodus = nullptr)
{
    return bei_modal<frmLogin>([kennwort, setzmodus](frmLogin* f) {
        if (setzmodus) *setzmodus = f->Setzmodus();
        if (kennwort.isNull()) {
            QTest::mouseClick(f->cmdCancel(), Qt::LeftButton);
            return;
        }
        tippen(f->txtPassword1(), kennwort);
        if (f->Setzmodus()) tippen(f->txtPassword2(), kennwort);
        QTest::mouseClick(f->cmdOK(), Qt::LeftButton);
        // A wrong password keeps the window open: leave it.
        if (f->isVisible()) QTest::mouseClick(f->cmdCancel(), Qt::LeftButton);
    });
}

// The file picker: opens the folder and takes the file by a double click, or cancels when
// datei is null.
inline std::shared_ptr<bool> datei_waehlen(const QString& ordner, const QString& datei)
{
    return bei_modal<frmFileList>([ordner, datei](frmFileList* f) {
        if (datei.isNull()) {
            QTest::mouseClick(f->Command1(1), Qt::LeftButton);
            return;
        }
        f->Verzeichnis_setzen(ordner);
        tippen(f->Text1(), datei);
        QTest::mouseClick(f->Command1(0), Qt::LeftButton);
    });
}

// The colour choice: takes farbe, or cancels when it is invalid.
inline std::shared_ptr<bool> farbe_waehlen(const QColor& farbe, QString* titel = nullptr)
{
    return bei_modal<QColorDialog>([farbe, titel](QColorDialog* d) {
        if (titel) *titel = d->windowTitle();
        if (!farbe.isValid()) {
            d->reject();
            return;
        }
        d->setCurrentColor(farbe);
        d->accept();
    });
}

// unixODBC's own answer to where its system files are (exported, not in its public header).
extern "C" char* odbcinst_system_file_path(char* puffer);

// The folder unixODBC takes its system files (odbcinst.ini, odbc.ini) from in this test process.
// The driver manager fixes that folder at its first use, so every test shares it and writes its
// files anew; the machine's own files are never read or written.
inline QString odbc_systemordner()
{
    static QTemporaryDir ordner;
    static const bool gesetzt = [] {
        qputenv("ODBCSYSINI", QFile::encodeName(ordner.path()));
        return true;
    }();
    Q_UNUSED(gesetzt);
    return ordner.path();
}

// True when the driver manager really uses that folder (it may have fixed another one before).
inline bool odbc_systemordner_aktiv()
{
    const QString ordner = odbc_systemordner();
    char puffer[4096] = {};
    const char* pfad = odbcinst_system_file_path(puffer);
    if (!pfad || QDir(QString::fromLocal8Bit(pfad)).canonicalPath() != QDir(ordner).canonicalPath()) return false;
    QFile::remove(ordner + QStringLiteral("/odbc.ini"));
    QFile::remove(ordner + QStringLiteral("/odbcinst.ini"));
    return true;
}
