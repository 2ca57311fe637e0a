/*
 * Loads help pages from the Qt resources into a single reusable window. A request for a topic
 * without a page leaves that window as it is; otherwise the window is created or reused. Closing
 * deletes it, which clears the guarded pointer.
 */
#include "platform/Hilfefenster.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {
QPointer<Hilfefenster>& einziges()
{
    static QPointer<Hilfefenster> f;
    return f;
}
} // namespace

Hilfefenster::Hilfefenster(QWidget* besitzer) : QDialog(besitzer), browser_(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Veltrana - Hilfe"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({QStringLiteral(":/resources/help")});
    resize(640, 520);
}

QString Hilfefenster::seite(int thema)
{
    return QStringLiteral(":/resources/help/%1.html").arg(thema);
}

bool Hilfefenster::zeigen(QWidget* besitzer, int thema)
{
    if (!QFile::exists(seite(thema))) return false;
    // besitzer matters only on creation; a window already open keeps its first owner.
    if (!einziges()) einziges() = new Hilfefenster(besitzer);
    Hilfefenster* f = einziges();
    // For topic 12 this gives qrc:/resources/help/12.html, the URL form of the path tested above.
    f->browser_->setSource(QUrl(QStringLiteral("qrc") + seite(thema)));
    f->show();
    f->raise();
    f->activateWindow();
    return true;
}

Hilfefenster* Hilfefenster::instanz() { return einziges(); }

QString Hilfefenster::inhalt() const { return browser_->toPlainText(); }
