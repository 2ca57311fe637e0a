// A pick with Enter from the street catalogue's list of 10,000 streets (a district's catalogue),
// opened as the catalogue editor opens it on a register the program made itself: with nothing
// typed, and with one street typed over (its question answered "Ja", the street stored, then
// taken). Beside it a plain list dialog of the same rows: a table over a plain model, whose Ok
// (the default button, which Enter clicks) goes once over its rows to find those that differ from
// what it loaded, stores them in the same register through SQLite's C API and closes. Each side is
// timed from the Enter until its list has closed; program and reference take turns for the rounds
// of runden.h.
#include "catalogues/Strassen.h"
#include "database/Datenbank.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "lists/Fenster4.h"
#include "lists/Fenster4_Katalog.h"
#include "platform/Tabelle.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include "register_fuellen.h"
#include "runden.h"
#include "benchmarks_laufen.h"
#include <memory>
#include <sqlite3.h>
#include <vector>

namespace {

const int Strassen_Zahl = groesse(10000, 500);
// The street typed over: one in the middle of the list.
const int Getippte_Zeile = Strassen_Zahl / 2;

std::unique_ptr<QTemporaryDir>& ordner()
{
    static std::unique_ptr<QTemporaryDir> o;
    return o;
}

// The register with the streets of 40 towns, made once; every message answered with its first
// button ("Ja" to the question of a change).
bool register_machen()
{
    if (ordner()) return true;
    ordner() = std::make_unique<QTemporaryDir>();
    Module1::Pfad_Protokoll = ordner()->path() + QStringLiteral("/Protokoll.txt");
    Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
    Module1::DB_Typ = 3;
    Module1::DB_Name = ordner()->path() + QStringLiteral("/Strassen.db");
    Datenbank::DB_verbinden(1);
    if (!Verwaltung::Erststart_pruefen()) return false;
    QSqlQuery(Datenbank::Verbindung()).exec(QStringLiteral("DELETE FROM Strassen"));
    Fuellung::Fuellen(Strassen::Beschreibung(), Strassen_Zahl, [](Fuellung::Zeile& z, int i) {
        z["Nr"] = i + 1;
        z["StrName"] = QStringLiteral("Musterstraße %1").arg(i);
        z["StrNr"] = QString::number(100000 + i);
        z["PLZ"] = QString::number(40000 + i % 40);
        z["Ort"] = QStringLiteral("Ort %1").arg(i % 40);
        z["Ortsteil"] = QStringLiteral("Ortsteil %1").arg(i % 7);
        z["GKZ"] = QString::number(100 + i % 40);
    });
    return true;
}

double ms_seit(const QElapsedTimer& uhr) { return static_cast<double>(uhr.nsecsElapsed()) / 1e6; }

// Once the list stands with the keyboard: handeln runs then, inside the list's own loop.
void sobald_gezeigt(QWidget* (*liste)(), const std::function<void(QWidget*)>& handeln)
{
    auto* wecker = new QTimer;
    wecker->setInterval(0);
    QObject::connect(wecker, &QTimer::timeout, [wecker, liste, handeln] {
        QWidget* l = liste();
        if (!l || !l->isVisible()) return;
        if (!QApplication::focusWidget() || !l->isAncestorOf(QApplication::focusWidget())) {
            // The offscreen platform activates a window only when asked.
            l->activateWindow();
            return;
        }
        wecker->stop();
        wecker->deleteLater();
        handeln(l);
    });
    wecker->start();
}

// A text each side's round types anew, so that every round changes what it loaded.
QString getippt(const char* seite, int runde) { return QStringLiteral("Neue Straße %1%2").arg(QLatin1String(seite)).arg(runde); }

// The catalogue editor's street list through its own road; tippen: a street typed over first.
Messung programm(bool tippen, int runde)
{
    Messung m;
    QWidget aufrufer;
    aufrufer.show();
    int nr = 0;
    sobald_gezeigt([]() -> QWidget* { return Fenster4::geladen(); }, [&](QWidget*) {
        Fenster4* f = Fenster4::geladen();
        nr = f->Grid1()->text(Getippte_Zeile, 0).trimmed().toInt();
        if (tippen) {
            // As the cell editor hands its text over.
            Plattform::TabellenModell* modell = f->Grid1()->modell();
            modell->setData(modell->index(Getippte_Zeile - 1, 1), getippt("P", runde), Qt::EditRole);
        }
        f->Grid1()->aktive_zelle_setzen(Getippte_Zeile, 1);
        const int zeilen = f->Grid1()->zeilen();
        QElapsedTimer uhr;
        uhr.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const double ms = ms_seit(uhr);
        if (!f->isVisible() && Module1::Auswahl_Status == 1) m = {ms, static_cast<double>(zeilen)};
    });
    Katalog_Editor::Anbindung_setzen(Strassen::Katalogart, Strassen::Anbindung(QString()));
    Katalog_Editor::Liste_zeigen(Strassen::Katalogart, &aufrufer);
    Katalog_Editor::Liste_beenden();
    QApplication::processEvents();
    // The typed street stored, or the round measured nothing.
    if (tippen) {
        QSqlQuery q(Datenbank::Verbindung());
        if (!q.exec(QStringLiteral("SELECT StrName FROM Strassen WHERE Nr = %1").arg(nr)) || !q.next() || q.value(0).toString() != getippt("P", runde))
            m.ms = -1;
    }
    return m;
}

// The reference's list: the rows' texts by column, with a copy of what it loaded.
class Listenmodell : public QAbstractTableModel {
public:
    std::vector<std::vector<QString>> zeilen, geladen;
    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(zeilen.size()); }
    int columnCount(const QModelIndex& = {}) const override { return 7; }
    QVariant data(const QModelIndex& i, int rolle) const override
    {
        if (rolle != Qt::DisplayRole && rolle != Qt::EditRole) return {};
        return zeilen[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())];
    }
    bool setData(const QModelIndex& i, const QVariant& wert, int rolle) override
    {
        if (rolle != Qt::EditRole) return false;
        zeilen[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())] = wert.toString();
        emit dataChanged(i, i);
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override { return QAbstractTableModel::flags(i) | Qt::ItemIsEditable; }
};

// The streets as the reference reads them: number, then the list's six columns.
const std::vector<std::vector<QString>>& strassen()
{
    static std::vector<std::vector<QString>> z;
    if (!z.empty()) return z;
    sqlite3* db = nullptr;
    sqlite3_open_v2(qPrintable(Module1::DB_Name), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT Nr, StrName, StrNr, PLZ, Ort, Ortsteil, GKZ FROM Strassen ORDER BY Ort, StrName", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<QString> zeile;
        for (int s = 0; s < 7; ++s) zeile.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, s))));
        z.push_back(std::move(zeile));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return z;
}

QDialog* referenz_offen = nullptr;

// The plain list dialog: Ok goes once over its rows, stores those that differ and closes.
Messung referenz(bool tippen, int runde)
{
    Messung m;
    QDialog d;
    d.setWindowTitle(QStringLiteral("Straßen"));
    auto* modell = new Listenmodell;
    modell->setParent(&d);
    modell->zeilen = strassen();
    modell->geladen = modell->zeilen;
    auto* tabelle = new QTableView(&d);
    tabelle->setModel(modell);
    auto* ok = new QPushButton(QStringLiteral("&Ok"), &d);
    ok->setDefault(true);
    auto* layout = new QVBoxLayout(&d);
    layout->addWidget(tabelle);
    layout->addWidget(ok);
    sqlite3* db = nullptr;
    sqlite3_open_v2(qPrintable(Module1::DB_Name), &db, SQLITE_OPEN_READWRITE, nullptr);
    QObject::connect(ok, &QPushButton::clicked, &d, [&] {
        std::vector<size_t> geaendert;
        for (size_t z = 0; z < modell->zeilen.size(); ++z)
            if (modell->zeilen[z] != modell->geladen[z]) geaendert.push_back(z);
        if (!geaendert.empty()) {
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, "UPDATE Strassen SET StrName = ? WHERE Nr = ?", -1, &st, nullptr);
            for (size_t z : geaendert) {
                const QByteArray name = modell->zeilen[z][1].toUtf8();
                sqlite3_bind_text(st, 1, name.constData(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
                sqlite3_bind_int(st, 2, modell->zeilen[z][0].toInt());
                sqlite3_step(st);
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        d.accept();
    });
    referenz_offen = &d;
    sobald_gezeigt([]() -> QWidget* { return referenz_offen; }, [&](QWidget*) {
        const QModelIndex zelle = modell->index(Getippte_Zeile - 1, 1);
        if (tippen) modell->setData(zelle, getippt("R", runde), Qt::EditRole);
        tabelle->setCurrentIndex(zelle);
        QElapsedTimer uhr;
        uhr.start();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const double ms = ms_seit(uhr);
        if (!d.isVisible()) m = {ms, static_cast<double>(modell->rowCount())};
    });
    tabelle->setFocus();
    d.exec();
    referenz_offen = nullptr;
    sqlite3_close(db);
    return m;
}

// range(0): 0 nothing typed, 1 one street typed over.
void BM_Katalogliste_nehmen(benchmark::State& state)
{
    if (!register_machen()) {
        state.SkipWithError("the register could not be made");
        return;
    }
    const bool tippen = state.range(0) == 1;
    int runde_p = 0, runde_r = 0;
    vergleichen_und_berichten(state, [&] { return programm(tippen, ++runde_p); }, [&] { return referenz(tippen, ++runde_r); });
}
BENCHMARK(BM_Katalogliste_nehmen)->Arg(0)->Arg(1)->ArgName("getippt")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return benchmarks_laufen(argc, argv);
}
