// The tank sheet of a case with 200 tanks of 5 chambers each: F10 in the case window until the
// preview has painted its first page, beside a reference that builds the same sheet by the same
// statements, lays out its rows into the same pages and paints the first with its header and
// footer in plain QPainter code on the screen; and the building of the sheet alone, with the
// rows it writes and the pages it prints on.
#include "catalogues/Staedte.h"
#include "case_window/Vorgaenge.h"
#include "database/Datenbank.h"
#include "database/Schluessel.h"
#include "database/Verwaltung.h"
#include "frame/Module1.h"
#include "printing/Datenblaetter.h"
#include "printing/Datenblatt_Druck.h"
#include "printing/frmPreview.h"
#include "platform/Plattform.h"
#include "platform/Registerkarte.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPageLayout>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include "erststart.h"
#include "benchmarks_laufen.h"
#include "mitschnitt.h"
#include "runden.h"
#include "vorschau_f10.h"
#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr int Tanks = 200, Kammern = 5;

// A first-start database with case 00001234/1: its operator and 200 tanks of 5 chambers, each
// tank with a remark and two protective measures.
void vorbereiten()
{
    if (!erststart_anlegen([] {
            Module1::Antworter_setzen([](const QString&, int16_t, const QString&, QString&) -> int16_t { return 6; });
        }))
        return;

    Staedte::Satz_Staedte stadt;
    Staedte::Satz_leeren(stadt);
    stadt.AZ = QStringLiteral("00001234");
    stadt.Stadt = QStringLiteral("Neustadt");
    if (!Staedte::Satz_einfuegen(stadt)) qFatal("town not stored");
    Datenbank::Transaktion t;
    QSqlQuery q(Datenbank::Verbindung());
    q.exec(QStringLiteral("INSERT INTO SB (Nr, Anrede, Name, Vorname, Amt, Zimmer) VALUES (3, '', 'Meier', '', 'Umweltamt', '')"));
    q.exec(QStringLiteral("INSERT INTO Betriebsdaten (NR, AZ, SBNr, SB, Amt, Name, Vorname, Stadt) VALUES (1, '00001234', 3, 'Meier', 'Umweltamt', 'Müller', 'Jürgen', 'Neustadt')"));
    q.exec(QStringLiteral("SELECT Nr FROM Schutzvorkehrungen ORDER BY Nr LIMIT 2"));
    QStringList massnahmen;
    while (q.next()) massnahmen << q.value(0).toString();
    q.prepare(QStringLiteral("INSERT INTO Lagerbehälter (AZ, Nr, Anlageart, MediumNr, Bezeichnung, Hersteller, Prüfpflichtig, "
                             "StillegungDat, Prüffrist, Baujahr, AufstellungDat, BehälterwandDE, AuffangraumVol, RohrleitungSchutz, Bemerkung) "
                             "VALUES ('00001234', 1, 'L', ?, 'Tankbau Süd', ?, 1, '1900-01-01', 60, '1998', '1998-05-17', -1, 12.5, ?, ?)"));
    for (int i = 1; i <= Tanks; ++i) {
        q.bindValue(0, i);
        q.bindValue(1, QStringLiteral("HN-%1").arg(i));
        q.bindValue(2, massnahmen.join(QLatin1Char(',')));
        q.bindValue(3, QStringLiteral("Geprüft; Mängel behoben\r\nNachkontrolle 2024"));
        if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
    }
    q.prepare(QStringLiteral("INSERT INTO LagerBKammern (AZ, Nr, Anlageart, MediumNr, MedienNr, MedienInhalt, Rauminhalt, WGK, Batterie, "
                             "AnzVolumen, Volumen, GesVolumen) VALUES ('00001234', 1, 'L', ?, ?, 'Heizöl EL', 1000, '2', ?, '3', '1000', '3000')"));
    for (int i = 1; i <= Tanks; ++i)
        for (int k = 1; k <= Kammern; ++k) {
            q.bindValue(0, i);
            q.bindValue(1, k);
            q.bindValue(2, k == 1 ? 1 : 0);
            if (!q.exec()) qFatal("%s", qPrintable(q.lastError().text()));
        }
    t.bestaetigen();
    Schluessel::Vorgang_AZ = QStringLiteral("1234");
    Schluessel::Vorgang_Nr = 1;
    Schluessel::Vorgang_Nr_Anzeige = QStringLiteral("1");
    Schluessel::Vorgang_Amt = QStringLiteral("Umweltamt");
    Schluessel::Vorgang_SB = QStringLiteral("Meier");
}

// The case window from the main window's menu with case 1234/1 on the tank page, active.
Vorgaenge* vorgangsfenster()
{
    ZEL* hauptfenster = programm_starten();
    QMdiSubWindow* rahmen = hauptfenster->arbeitsbereich()->activeSubWindow();
    auto* v = rahmen ? dynamic_cast<Vorgaenge*>(rahmen->widget()) : nullptr;
    if (!v) {
        hauptfenster->Menue11_Click(0);
        rahmen = hauptfenster->arbeitsbereich()->activeSubWindow();
        v = rahmen ? dynamic_cast<Vorgaenge*>(rahmen->widget()) : nullptr;
        if (!v) return nullptr;
        v->SSTab1()->Tab_setzen(2);
        v->Laden_Vorgaenge({QStringLiteral("1234"), 1});
    }
    v->activateWindow();
    QApplication::processEvents();
    return v;
}

// F10 in the case window until the preview's page view has painted: the sheet read and built,
// laid out into its pages, the first painted. The preview is closed afterwards, untimed.
Messung vorschau()
{
    Vorgaenge* v = vorgangsfenster();
    if (!v) return {};
    const double cpu = prozessorzeit_ms();
    const double ms = f10_bis_gemalt(v, 30000);
    const double cpu_ms = prozessorzeit_ms() - cpu;
    if (ms < 0) return {};
    const Messung m{ms, static_cast<double>(frmPreview::Instanz()->GridPreview()->pageCount()), cpu_ms};
    return vorschau_schliessen() ? m : Messung{};
}

// ---- The reference: the same sheet, laid out and its first page painted with plain code ----

// Lengths in tenths of a point, as the sheet counts them: a row 12.75 times the font size, a
// header line 1.2 times its font's, 20 of margin in a cell left and right, 5 above and below
// a wrapped text.
QFont arial(double punkte, bool fett, const QString& familie = QStringLiteral("Arial"))
{
    QFont f(familie);
    f.setPixelSize(static_cast<int>(std::lround(punkte * 10)));
    f.setBold(fett);
    return f;
}

// One line of the header or footer: its runs (text, font, right-aligned, page number) and height.
struct Kopflauf {
    QString text;
    QFont font;
    bool rechts, nummer;
};
struct Kopflinie {
    std::vector<Kopflauf> laeufe;
    double hoehe = 0, oberlaenge = 0;
};
std::vector<Kopflinie> kopflinien(const Datenblatt::Kopftext& k, double groesse)
{
    using A = Datenblatt::Kopfstueck::Art;
    std::vector<Kopflinie> linien(1);
    QString familie = QStringLiteral("Arial");
    double punkte = groesse;
    bool fett = false, rechts = false;
    const auto schliessen = [&] {
        const QFont f = arial(punkte, fett, familie);
        linien.back().hoehe = 1.2 * f.pixelSize();
        linien.back().oberlaenge = QFontMetricsF(f).ascent();
    };
    for (const Datenblatt::Kopfstueck& s : k.stuecke()) {
        switch (s.art) {
        case A::Text: linien.back().laeufe.push_back({s.wert, arial(punkte, fett, familie), rechts, false}); break;
        case A::Seitenzahl: linien.back().laeufe.push_back({QString(), arial(punkte, fett, familie), rechts, true}); break;
        case A::Schriftart: familie = s.wert; break;
        case A::Groesse: punkte = s.wert.toDouble(); break;
        case A::Fett: fett = true; break;
        case A::Mager: fett = false; break;
        case A::Links: rechts = false; break;
        case A::Rechts: rechts = true; break;
        case A::Neue_Zeile:
            schliessen();
            linien.emplace_back();
            break;
        }
    }
    if (linien.back().laeufe.empty() && linien.size() > 1) linien.pop_back();
    else schliessen();
    return linien;
}
double kopfhoehe(const std::vector<Kopflinie>& l)
{
    double h = 0;
    for (const Kopflinie& k : l) h += k.hoehe;
    return h;
}
void kopf_malen(QPainter& p, const std::vector<Kopflinie>& linien, double breite, double y, int seite)
{
    for (const Kopflinie& l : linien) {
        double links = 0, rechts_breite = 0;
        for (const Kopflauf& r : l.laeufe)
            if (r.rechts) rechts_breite += QFontMetricsF(r.font).horizontalAdvance(r.nummer ? QString::number(seite) : r.text);
        double rechts = breite - rechts_breite;
        for (const Kopflauf& r : l.laeufe) {
            const QString t = r.nummer ? QString::number(seite) : r.text;
            p.setFont(r.font);
            double& x = r.rechts ? rechts : links;
            p.drawText(QPointF(x, y + l.oberlaenge), t);
            x += QFontMetricsF(r.font).horizontalAdvance(t);
        }
        y += l.hoehe;
    }
}

// A cell as laid out: on one line, or wrapped in the room it has.
struct Zellform {
    bool umbrochen = false;
    double breite = 0;   // the room of a wrapped text
};

// The sheet laid out into pages: every cell's text measured, a text that does not fit its room
// (its cell and, left-aligned, the empty cells to its right) wrapped there and its row made as
// high as it needs; a page ends where the next row would not fit below the header or a break
// row begins. A last page of empty rows is not counted.
struct Umbruchplan {
    std::vector<double> links;                      // left edge of each column, from 0
    std::vector<std::pair<int, int>> seiten;        // first and last row
    std::vector<double> hoehen;                     // per row
    std::map<std::pair<int, int>, Zellform> formen; // the wrapped cells
    std::vector<Kopflinie> kopf, fuss;
};
Umbruchplan planen(const Datenblatt::Blatt& b, const QSizeF& flaeche)
{
    Umbruchplan u;
    const double groesse = b.einstellungen.schriftgroesse;
    const QFont normal = arial(groesse, false), fett = arial(groesse, true);
    const QFontMetricsF m(normal), m_fett(fett);
    u.links.push_back(0);
    for (int s = 1; s <= b.spalten(); ++s) u.links.push_back(u.links.back() + Datenblatt::Spaltenbreite(b, s) / 2);
    u.kopf = kopflinien(b.kopf, groesse);
    u.fuss = kopflinien(b.fuss, groesse);
    const double platz = flaeche.height() - kopfhoehe(u.kopf) - 60 - kopfhoehe(u.fuss);
    const double standard = 12.75 * groesse;
    u.hoehen.assign(static_cast<size_t>(b.zeilen()) + 1, standard);
    double y = 0;
    int erste = 1;
    const auto leer = [&b](int z) {
        for (int s = 1; s <= b.spalten(); ++s)
            if (!b.zelle(z, s).text.isEmpty()) return false;
        return true;
    };
    for (int z = 1; z <= b.zeilen(); ++z) {
        double h = b.hoehe(z) > 0 ? b.hoehe(z) / 2.0 : standard;
        for (int s = 1; s <= b.spalten(); ++s) {
            const Datenblatt::Zelle& c = b.zelle(z, s);
            if (c.text.isEmpty()) continue;
            const QFontMetricsF& fm = c.fett ? m_fett : m;
            int bis = s;
            if (b.ueberlauf && c.ausrichtung == Datenblatt::Ausrichtung::Links)
                while (bis < b.spalten() && b.zelle(z, bis + 1).text.isEmpty()) ++bis;
            const double raum = u.links[static_cast<size_t>(bis)] - u.links[static_cast<size_t>(s - 1)] - 40;
            QString zeile = c.text;
            const double noetig = fm.horizontalAdvance(c.mehrzeilig ? zeile.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')) : zeile);
            // A multi-line text wraps where it has no free cells or does not fit them; a single
            // line only where even set smaller it would not fit.
            const bool umbrochen = c.mehrzeilig ? bis == s || noetig > raum : noetig > raum && noetig * 70 / (c.fett ? fett : normal).pixelSize() > raum;
            if (!umbrochen) continue;
            const double th = fm.boundingRect(QRectF(0, 0, raum, 1e9), Qt::TextWordWrap, c.text).height() + 10;
            u.formen[{z, s}] = {true, raum};
            h = std::max(h, th);
        }
        u.hoehen[static_cast<size_t>(z)] = h;
        if (z > erste && (b.umbruch(z) || y + h > platz)) {
            u.seiten.emplace_back(erste, z - 1);
            erste = z;
            y = 0;
        }
        y += h;
    }
    u.seiten.emplace_back(erste, b.zeilen());
    while (u.seiten.size() > 1) {
        bool alle_leer = true;
        for (int z = u.seiten.back().first; z <= u.seiten.back().second && alle_leer; ++z) alle_leer = leer(z);
        if (!alle_leer) break;
        u.seiten.pop_back();
    }
    return u;
}

// A page of the sheet as wide as the preview's room: the paper white, inside its margins the
// header, the page's rows (silver backs, texts, grid lines) and the footer.
class Referenzseite : public QWidget {
public:
    Referenzseite(const Datenblatt::Blatt& b, const Umbruchplan& u, const QRectF& papier, const QRectF& flaeche)
        : b_(b), u_(u), papier_(papier), flaeche_(flaeche)
    {
        resize(Plattform::Pixel(10935), Plattform::Pixel(5535));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::gray);
        const double massstab = width() / papier_.width();
        p.scale(massstab, massstab);
        p.fillRect(papier_, Qt::white);
        p.translate(flaeche_.topLeft());
        const double groesse = b_.einstellungen.schriftgroesse;
        const QFont normal = arial(groesse, false), fett = arial(groesse, true);
        kopf_malen(p, u_.kopf, flaeche_.width(), 0, 1);
        const auto [erste, letzte] = u_.seiten.front();
        double y = kopfhoehe(u_.kopf) + 60;
        const double gesamt = u_.links.back();
        std::vector<QLineF> linien;
        for (int z = erste; z <= letzte; ++z) {
            const double h = u_.hoehen[static_cast<size_t>(z)];
            for (int s = 1; s <= b_.spalten(); ++s) {
                const Datenblatt::Zelle& c = b_.zelle(z, s);
                const QRectF zelle(u_.links[static_cast<size_t>(s - 1)], y, u_.links[static_cast<size_t>(s)] - u_.links[static_cast<size_t>(s - 1)], h);
                if (c.silber) p.fillRect(zelle, QColor(0xC0, 0xC0, 0xC0));
                linien.emplace_back(zelle.topLeft(), zelle.bottomLeft());
                if (c.text.isEmpty()) continue;
                p.setFont(c.fett ? fett : normal);
                const int wie = c.ausrichtung == Datenblatt::Ausrichtung::Rechts ? Qt::AlignRight
                                : c.ausrichtung == Datenblatt::Ausrichtung::Mitte ? Qt::AlignHCenter
                                                                                  : Qt::AlignLeft;
                const auto form = u_.formen.find({z, s});
                if (form != u_.formen.end())
                    p.drawText(QRectF(zelle.left() + 20, y + 5, form->second.breite, h - 10), wie | Qt::AlignTop | Qt::TextWordWrap, c.text);
                else
                    p.drawText(zelle.adjusted(20, 0, -20, 0), wie | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, c.text);
            }
            linien.emplace_back(gesamt, y, gesamt, y + h);
            linien.emplace_back(0, y, gesamt, y);
            y += h;
        }
        linien.emplace_back(0, y, gesamt, y);
        if (b_.einstellungen.gitter_drucken) {
            p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2));
            p.drawLines(linien.data(), static_cast<int>(linien.size()));
        }
        p.setPen(Qt::black);
        kopf_malen(p, u_.fuss, flaeche_.width(), flaeche_.height() - kopfhoehe(u_.fuss), 1);
    }

private:
    const Datenblatt::Blatt& b_;
    const Umbruchplan& u_;
    QRectF papier_, flaeche_;
};

// The reference: the sheet read and built by the same statements, laid out into its pages on the
// page the printer set up for it has, its first page painted on the screen. Not inlined, so that
// an instruction count can be taken over this span alone.
[[gnu::noinline]] Messung zeitspanne_referenz(const Datenblatt::Fall& fall)
{
    QElapsedTimer t;
    t.start();
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    if (!Datenblaetter::Bauen(QStringLiteral("Lagerbehälter"), fall, blatt, l)) return {};
    QPrinter drucker(QPrinter::HighResolution);
    Datenblatt::Drucker_einrichten(blatt, drucker);
    // The paper and the room inside its margins, in tenths of a point.
    const QPageLayout seite = drucker.pageLayout();
    const QRectF papier(QPointF(), seite.fullRect(QPageLayout::Point).size() * 10);
    const QRectF flaeche(seite.paintRect(QPageLayout::Point).topLeft() * 10, seite.paintRect(QPageLayout::Point).size() * 10);
    const Umbruchplan u = planen(blatt, flaeche.size());
    Referenzseite bild(blatt, u, papier, flaeche);
    if (!bis_gemalt(&bild, [&bild] { bild.show(); })) return {};
    return {static_cast<double>(t.nsecsElapsed()) / 1e6, static_cast<double>(u.seiten.size())};
}

Messung referenz()
{
    const Datenblatt::Fall fall{Schluessel::Vorgang_AZ, Schluessel::Vorgang_Nr, Schluessel::Vorgang_Nr_Anzeige, Schluessel::Vorgang_Amt,
                                Schluessel::Vorgang_SB};
    const double cpu = prozessorzeit_ms();
    Messung m = zeitspanne_referenz(fall);
    m.cpu_ms = prozessorzeit_ms() - cpu;
    QApplication::processEvents();
    return m;
}

// F10 in the case window until the preview's first page is painted, beside the reference, in
// turn; both give the same number of pages.
void BM_Tankblatt_erste_Seite(benchmark::State& state)
{
    vorbereiten();
    if (!vorgangsfenster()) {
        state.SkipWithError("case window not opened");
        return;
    }
    Seite p, r;
    for (auto _ : state) {
        if (!vergleichen(state, vorschau, referenz, p, r)) return;
        berichten(state, p, r, "Seiten");
    }
}
BENCHMARK(BM_Tankblatt_erste_Seite)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The sheet alone: read from the database and written into the grid.
void BM_Tankblatt_bauen(benchmark::State& state)
{
    vorbereiten();
    const Datenblatt::Fall fall{QStringLiteral("1234"), 1, QStringLiteral("1"), QStringLiteral("Umweltamt"), QStringLiteral("Meier")};
    Datenblatt::Blatt blatt;
    Datenblatt::Beschriftungen l;
    for (auto _ : state) Datenblaetter::Bauen(QStringLiteral("Lagerbehälter"), fall, blatt, l);
    state.counters["Zeilen"] = blatt.zeilen();
    // The pages it prints on, beside its rows: one tank to a page.
    QPrinter drucker(QPrinter::HighResolution);
    Datenblatt::Drucker_einrichten(blatt, drucker);
    state.counters["Seiten"] = static_cast<double>(Datenblatt::Seiten(blatt, drucker).size());
}
BENCHMARK(BM_Tankblatt_bauen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // As the program's main does first; both sides run in this process with the same settings.
    Plattform::Speicher_einrichten();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmarks_laufen(argc, argv);
    // Its windows go while the application stands, before the connection and the folder.
    programm().reset();
    Datenbank::DB_trennen();
    ordner().reset();
    return 0;
}
