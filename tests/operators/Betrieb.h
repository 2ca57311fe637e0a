#pragma once
// Fixture of the operator tests: a fresh embedded database, statements and queries by hand,
// stand-ins of the windows that call the table modules (fields named as the layout builder
// names them), and the selection window driven from inside its modal showing.
#include "database/Datenbank.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Hilfen.h"
#include "lists/Fenster4_Katalog.h"
#include "frame/Module1.h"
#include "support/Umgebung.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTimer>
#include <functional>
#include <memory>

class Betrieb : public Umgebung {
protected:
    void SetUp() override
    {
        Umgebung::SetUp();
        datenbank_oeffnen();
        QDir().mkpath(Module1::Pfad_Export);
    }
    void TearDown() override
    {
        Katalog_Editor::Liste_beenden();
        QApplication::processEvents();
        Katalog_Editor::Anbindungen_entfernen();
        fenster_.clear();
        Umgebung::TearDown();
    }

    static void sql(const QString& s)
    {
        QSqlQuery q(Datenbank::Verbindung());
        ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }

    // Rows of a query, columns trimmed and joined by "|".
    static QStringList werte(const QString& abfrage)
    {
        QStringList l;
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(abfrage)) return {QStringLiteral("<Fehler> ") + q.lastError().text()};
        while (q.next()) {
            QStringList zeile;
            for (int i = 0; i < q.record().count(); ++i) zeile << q.value(i).toString().trimmed();
            l << zeile.join(QLatin1Char('|'));
        }
        return l;
    }

    // A window with text fields and labels of the given control names ("Text0(2)", "LabelAZ").
    QWidget* fenster_mit(const QString& objektname, const QStringList& felder)
    {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(objektname);
        for (const QString& f : felder) {
            QWidget* feld = f.startsWith(QLatin1String("Label")) ? static_cast<QWidget*>(new QLabel(w.get())) : new QLineEdit(w.get());
            feld->setObjectName(f);
        }
        w->show();
        fenster_.push_back(std::move(w));
        return fenster_.back().get();
    }

    static QString feld(QWidget* w, const QString& name)
    {
        QWidget* f = w->findChild<QWidget*>(name);
        if (auto* e = qobject_cast<QLineEdit*>(f)) return e->text();
        if (auto* l = qobject_cast<QLabel*>(f)) return l->text();
        return QStringLiteral("<fehlt>");
    }
    static void feld_setzen(QWidget* w, const QString& name, const QString& text)
    {
        QWidget* f = w->findChild<QWidget*>(name);
        if (auto* e = qobject_cast<QLineEdit*>(f)) e->setText(text);
        if (auto* l = qobject_cast<QLabel*>(f)) l->setText(text);
    }

    QString datei(const QString& name) const { return Module1::Pfad_Export + name; }
    QByteArray bytes(const QString& name) const
    {
        QFile f(datei(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    void schreiben(const QString& name, const QByteArray& inhalt) const
    {
        QFile f(datei(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }

    std::vector<std::unique_ptr<QWidget>> fenster_;
};

// The grid's rows, cells of the given columns joined by "|".
inline QStringList liste(Fenster4* f, std::initializer_list<int> spalten)
{
    QStringList l;
    for (int z = 1; z <= f->Grid1()->zeilen(); ++z) {
        QStringList zeile;
        for (int s : spalten) zeile << f->Grid1()->text(z, s);
        l << zeile.join(QLatin1Char('|'));
    }
    return l;
}
