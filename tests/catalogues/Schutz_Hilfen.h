#pragma once
// The protective-measure tests' set-up: a fresh embedded database with the catalogue table, and
// a stand-in for a window with measure combos named as the layout builder names them.
#include "operators/Betrieb.h"
#include "catalogues/Schutz.h"

#include <QComboBox>
#include <QLabel>
#include <utility>
#include <vector>

class SchutzTest : public Betrieb {
protected:
    void SetUp() override
    {
        Betrieb::SetUp();
        Schutz::Tabelle_erstellen();
        ASSERT_EQ(Module1::Fehler_Zaehler, 0) << protokoll().join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override
    {
        Module1::Schutz_Liste_laden = {};
        Betrieb::TearDown();
    }

    static void eintrag(int16_t nr, const QString& text)
    {
        Schutz::Satz_Schutz_Stoffe s;
        s.Nr = nr;
        s.Text = text;
        ASSERT_TRUE(Schutz::Satz_einfuegen(s));
    }
    static QStringList alles() { return werte(QStringLiteral("SELECT Nr, Schutz FROM Schutzvorkehrungen ORDER BY Nr, Schutz")); }

    // A window with ComboS(k) and LabelComboS(k); the combo starts with the given items.
    QWidget* seite(int16_t k, const std::vector<std::pair<QString, int>>& eintraege = {})
    {
        auto w = std::make_unique<QWidget>();
        w->setObjectName(QStringLiteral("Seite"));
        auto* c = new QComboBox(w.get());
        c->setObjectName(QStringLiteral("ComboS(") + QString::number(k) + QLatin1Char(')'));
        for (const auto& [text, nr] : eintraege) c->addItem(text, nr);
        auto* l = new QLabel(w.get());
        l->setObjectName(QStringLiteral("LabelComboS(") + QString::number(k) + QLatin1Char(')'));
        l->setText(QString::number(c->count()));
        w->show();
        fenster_.push_back(std::move(w));
        return fenster_.back().get();
    }
    static QComboBox* combo(QWidget* w, int16_t k) { return w->findChild<QComboBox*>(QStringLiteral("ComboS(%1)").arg(k)); }
    static QString label(QWidget* w, int16_t k) { return w->findChild<QLabel*>(QStringLiteral("LabelComboS(%1)").arg(k))->text(); }
    // The combo's items as "text=number", the current one first marked by "*".
    static QStringList eintraege(QWidget* w, int16_t k)
    {
        QStringList l;
        QComboBox* c = combo(w, k);
        for (int i = 0; i < c->count(); ++i)
            l << (i == c->currentIndex() ? QStringLiteral("*") : QString()) + c->itemText(i) + QLatin1Char('=')
                     + QString::number(c->itemData(i).toInt());
        return l;
    }
};
