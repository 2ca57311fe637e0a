#include "platform/Tabelle.h"
#include "platform/Eingabegrenze.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <algorithm>
#include <array>
#include <climits>

namespace Plattform {

namespace {

// Cell editor that honours a cell's input length.
class Zellen_Delegat : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* w = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (const auto* m = qobject_cast<const TabellenModell*>(index.model())) {
                Grenze_setzen(e, m->max_laenge(index.row() + 1, index.column()));
            }
        }
        return w;
    }

    // The highlighted cell stays yellow even while it is the selected current cell.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const auto* m = qobject_cast<const TabellenModell*>(index.model());
        if (m && m->markierung_zeile() == index.row() + 1 && m->markierung_spalte() == index.column()) {
            QStyleOptionViewItem o(option);
            o.state &= ~QStyle::State_Selected;
            QStyledItemDelegate::paint(painter, o, index);
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }
};

} // namespace

Tabelle::Tabelle(QWidget* parent) : QTableView(parent), modell_(new TabellenModell(this))
{
    setModel(modell_);
    setItemDelegate(new Zellen_Delegat(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    // A reset rebuilds the header sections, so the widths and the active cell are set again.
    connect(modell_, &QAbstractItemModel::modelReset, this, [this] {
        for (int s = 0; s < static_cast<int>(breiten_.size()); ++s)
            if (breiten_[static_cast<size_t>(s)] >= 0) breite_anwenden(s);
        nummern_einpassen();
        // A sort or a new fill moves the rows: no row is meant by an earlier Enter any more.
        weiter_von_ = 0;
        aktiv_anzeigen(false);
    });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (doppel_zelle_) {
            doppel_zelle_ = false;
            return;
        }
        emit zelle_geklickt(i.row() + 1, i.column());
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& i) {
        doppel_zelle_ = true;
        emit zelle_doppelgeklickt(i.row() + 1, i.column());
    });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) {
        if (doppel_kopf_) {
            doppel_kopf_ = false;
            return;
        }
        emit zelle_geklickt(0, s);
    });
    connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int s) {
        doppel_kopf_ = true;
        emit zelle_doppelgeklickt(0, s);
    });
    horizontalHeader()->viewport()->installEventFilter(this);
}

void Tabelle::spalten_setzen(int n) { modell_->spalten_setzen(n); }

void Tabelle::leeren()
{
    breiten_.clear();
    modell_->leeren();
    aktiv_zeile_ = 1;
    aktiv_spalte_ = 1;
    weiter_von_ = 0;
}

bool Tabelle::haken(int zeile, int spalte) const
{
    const QString t = text(zeile, spalte).trimmed();
    return !t.isEmpty() && t != QLatin1String("0");
}

// One character of the grid's width unit: a digit of its font, so numbers and dates fit.
int Tabelle::zeichenbreite() const
{
    return std::max({1, fontMetrics().averageCharWidth(), fontMetrics().horizontalAdvance(QLatin1Char('0'))});
}

void Tabelle::spaltenbreite_setzen(int spalte, int zeichen)
{
    if (spalte < 0) return;
    // Kept so that a reset (new rows, a sort) can apply it again.
    if (spalte >= static_cast<int>(breiten_.size())) breiten_.resize(static_cast<size_t>(spalte) + 1, -1);
    breiten_[static_cast<size_t>(spalte)] = std::max(0, zeichen);
    breite_anwenden(spalte);
}

void Tabelle::breite_anwenden(int spalte)
{
    if (spalte >= modell_->columnCount()) return;
    const int zeichen = breiten_[static_cast<size_t>(spalte)];
    if (zeichen <= 0) {
        setColumnHidden(spalte, true);
        return;
    }
    setColumnHidden(spalte, false);
    setColumnWidth(spalte, zeichen * zeichenbreite() + 10);
    if (spalte == 0) nummern_einpassen();
}

void Tabelle::nummern_einpassen()
{
    // A width set in characters holds a list's own numbers, but the grid's row numbers grow with
    // the rows: a six-digit number in a five-character column would be cut ("1999…").
    if (!modell_->zeilennummern() || modell_->columnCount() == 0 || isColumnHidden(0)) return;
    int groesste = modell_->rowCount();
    while (groesste > 0 && !modell_->text(groesste, 0).isEmpty()) --groesste;
    if (groesste == 0) return;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const int noetig = itemDelegate()->sizeHint(option, modell_->index(groesste - 1, 0)).width() + (showGrid() ? 1 : 0);
    if (columnWidth(0) < noetig) setColumnWidth(0, noetig);
}

int Tabelle::spaltenbreite(int spalte) const
{
    if (spalte < 0 || spalte >= static_cast<int>(breiten_.size())) return 0;
    return std::max(0, breiten_[static_cast<size_t>(spalte)]);
}

std::vector<int> Tabelle::vorschuebe() const
{
    // Measured once for a font and resolution, not at each fill and fit of each new list: 256
    // characters laid out cost as much as filling a few hundred rows.
    struct Gemessen {
        QString schrift;
        int dpi = 0;
        std::vector<int> v;
    };
    static Gemessen zuletzt;
    const QString schrift = font().key();
    if (zuletzt.v.empty() || zuletzt.schrift != schrift || zuletzt.dpi != logicalDpiX()) {
        const QFontMetrics zellen = fontMetrics();
        std::vector<int> v(256);
        for (size_t u = 0; u < v.size(); ++u) v[u] = zellen.horizontalAdvance(QChar(static_cast<char16_t>(u)));
        zuletzt = {schrift, logicalDpiX(), std::move(v)};
    }
    return zuletzt.v;
}

void Tabelle::fuellen_beginnen()
{
    // The rows to come are weighed as they are filled in, for fitting the columns afterwards.
    modell_->gewichte_setzen(vorschuebe());
    modell_->fuellen_beginnen();
}

void Tabelle::spalten_an_text_anpassen(int hoechstens)
{
    const QFontMetrics zellen = fontMetrics();
    const QFontMetrics koepfe(horizontalHeader()->font());
    const int zeichen = zeichenbreite();
    // Every text is weighed by the sum of its characters' advances, each looked up once, instead
    // of being laid out: a list of 100,000 rows fits its columns in a few milliseconds. The text
    // with the largest sum is then measured as drawn (kerning makes that at most a little
    // narrower); a text with a character beyond Latin-1 is measured as drawn at once. A column
    // filled row by row was weighed as its texts came (TabellenModell::Gewogen), so that its
    // texts are not read a second time.
    const std::vector<int> vorschub = vorschuebe();
    const int vorschub_max = *std::max_element(vorschub.cbegin(), vorschub.cend());
    // The sum of a Latin-1 text's advances; -1 for a text beyond Latin-1.
    const auto summe_von = [&vorschub](const QString& t) {
        int summe = 0;
        for (const QChar c : t) {
            const char16_t u = c.unicode();
            if (u >= vorschub.size()) return -1;
            summe += vorschub[u];
        }
        return summe;
    };
    // spalten() is the last column's number: the last column is fitted too.
    for (int s = 0; s <= spalten(); ++s) {
        if (spaltenbreite(s) <= 0) continue;
        int pixel = koepfe.horizontalAdvance(modell_->kopf(s)) + zeichen;
        if (const TabellenModell::Gewogen* g = modell_->gewogen(s, vorschub)) {
            for (const int z : g->fremde) pixel = std::max(pixel, zellen.horizontalAdvance(modell_->text(z, s)));
            if (g->zeile > 0) pixel = std::max(pixel, zellen.horizontalAdvance(modell_->text(g->zeile, s)));
            spaltenbreite_setzen(s, std::clamp((pixel + zeichen - 1) / zeichen + 1, 1, hoechstens));
            continue;
        }
        int breiteste = 0, breiteste_summe = -1;
        // The text of most characters is weighed first: its sum lets most others pass as too
        // short by their length alone. Of equal sums the first row's text stays the one measured.
        int vorlauf = 0;
        qsizetype laengste = 0;
        for (int z = 1; z <= zeilen(); ++z)
            if (modell_->text(z, s).size() > laengste) {
                laengste = modell_->text(z, s).size();
                vorlauf = z;
            }
        if (vorlauf > 0) {
            const int summe = summe_von(modell_->text(vorlauf, s));
            if (summe >= 0) {
                breiteste = vorlauf;
                breiteste_summe = summe;
            } else {
                vorlauf = 0;
            }
        }
        const QChar* vorige = nullptr;
        for (int z = 1; z <= zeilen(); ++z) {
            if (z == vorlauf) continue;
            const QString& t = modell_->text(z, s);
            // A text shared with the row before (a list's run of one town) was weighed there.
            if (t.constData() == vorige) continue;
            vorige = t.constData();
            // Before the widest row an equal sum wins, after it only a greater one.
            const bool frueher = z < breiteste;
            // A Latin-1 text too short to pass the widest so far needs no sum.
            const qsizetype grenze = t.size() * vorschub_max;
            const bool kurz = frueher ? grenze < breiteste_summe : grenze <= breiteste_summe;
            if (kurz && QtPrivate::isLatin1(QStringView(t))) continue;
            const int summe = summe_von(t);
            if (summe < 0) pixel = std::max(pixel, zellen.horizontalAdvance(t));
            else if (summe > breiteste_summe || (frueher && summe == breiteste_summe)) {
                breiteste_summe = summe;
                breiteste = z;
            }
        }
        if (breiteste > 0) pixel = std::max(pixel, zellen.horizontalAdvance(modell_->text(breiteste, s)));
        spaltenbreite_setzen(s, std::clamp((pixel + zeichen - 1) / zeichen + 1, 1, hoechstens));
    }
}

void Tabelle::sortieren(int spalte, bool aufsteigend) { modell_->sortieren(spalte, aufsteigend); }

void Tabelle::zeile_entfernen(int zeile)
{
    modell_->zeile_entfernen(zeile);
    weiter_von_ = 0;
    if (aktiv_zeile_ > zeilen()) aktiv_zeile_ = zeilen();
    aktiv_anzeigen(false);
}

int Tabelle::suchen(int spalte, const QString& anfang) const
{
    if (anfang.isEmpty()) return 0;
    for (int z = 1; z <= zeilen(); ++z)
        if (text(z, spalte).startsWith(anfang, Qt::CaseInsensitive)) return z;
    return 0;
}

void Tabelle::aktive_zelle_setzen(int zeile, int spalte)
{
    weiter_von_ = 0;
    aktiv_zeile_ = zeile;
    aktiv_spalte_ = spalte;
    aktiv_anzeigen(false);
}

void Tabelle::markieren(int zeile, int spalte)
{
    modell_->markierung_setzen(zeile, spalte);
    weiter_von_ = 0;
    aktiv_zeile_ = zeile;
    aktiv_spalte_ = spalte;
    aktiv_anzeigen(true);
}

void Tabelle::aktiv_anzeigen(bool nach_oben)
{
    if (modell_->fuellt()) return;
    intern_ = true;
    if (aktiv_zeile_ >= 1 && aktiv_zeile_ <= modell_->rowCount() && aktiv_spalte_ >= 0
        && aktiv_spalte_ < modell_->columnCount()) {
        const QModelIndex i = modell_->index(aktiv_zeile_ - 1, aktiv_spalte_);
        setCurrentIndex(i);
        if (nach_oben) scrollTo(i, QAbstractItemView::PositionAtTop);
    } else {
        selectionModel()->clearCurrentIndex();
        clearSelection();
    }
    intern_ = false;
}

QRect Tabelle::auswahl_block() const
{
    const QModelIndexList l = selectionModel()->selectedIndexes();
    if (l.size() < 2) return {};
    int z1 = INT_MAX, z2 = -1, s1 = INT_MAX, s2 = -1;
    for (const QModelIndex& i : l) {
        z1 = std::min(z1, i.row() + 1);
        z2 = std::max(z2, i.row() + 1);
        s1 = std::min(s1, i.column());
        s2 = std::max(s2, i.column());
    }
    return QRect(QPoint(s1, z1), QPoint(s2, z2));
}

void Tabelle::bearbeitbar_setzen(bool ja)
{
    modell_->bearbeitbar_setzen(ja);
    // Typing or F2 edits a cell; a double click stays the window's pick.
    setEditTriggers(ja ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed
                       : QAbstractItemView::NoEditTriggers);
}

void Tabelle::farben_setzen(const QColor& zellen, const QColor& leerflaeche)
{
    modell_->zellfarbe_setzen(zellen);
    QPalette p = viewport()->palette();
    if (leerflaeche.isValid()) p.setColor(QPalette::Base, leerflaeche);
    viewport()->setPalette(p);
    viewport()->setAutoFillBackground(true);
    if (zellen.isValid()) {
        QPalette h = horizontalHeader()->palette();
        h.setColor(QPalette::Button, zellen);
        h.setColor(QPalette::Window, zellen);
        horizontalHeader()->setPalette(h);
    }
}

void Tabelle::fuellen_beenden()
{
    modell_->fuellen_beenden();
}

QRect Tabelle::zellen_rechteck(int zeile, int spalte) const
{
    if (zeile == 0) {
        const QHeaderView* h = horizontalHeader();
        const QRect r(h->sectionViewportPosition(spalte), 0, h->sectionSize(spalte), h->height());
        return QRect(h->mapTo(this, r.topLeft()), r.size());
    }
    const QRect r = visualRect(modell_->index(zeile - 1, spalte));
    return QRect(viewport()->mapTo(this, r.topLeft()), r.size());
}

void Tabelle::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the window's default button, which takes the current row, also in a grid
    // whose cells take typing: only a cell being edited keeps it (closeEditor), to confirm the
    // cell and move on to the next row.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && state() != QAbstractItemView::EditingState) {
        e->ignore();
        return;
    }
    QTableView::keyPressEvent(e);
}

void Tabelle::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // A text typed into a cell is shown whole, as the list shows its texts when it opens: the
    // columns are fitted again once the editor has handed it over.
    // Enter in a cell editor commits the cell and moves on to the next row.
    // That move is no choice of the next row: the row typed in stays the row meant.
    weiter_von_ = 0;
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        spalten_an_text_anpassen();
        const QModelIndex c = currentIndex();
        if (c.isValid() && c.row() + 1 < modell_->rowCount()) {
            setCurrentIndex(modell_->index(c.row() + 1, c.column()));
            weiter_von_ = c.row() + 1;
        }
        return;
    }
    QTableView::closeEditor(editor, hint);
    spalten_an_text_anpassen();
}

void Tabelle::gemeinte_zeile_aktivieren()
{
    bearbeitung_uebernehmen();
    const int zeile = gemeinte_zeile();
    if (zeile != aktiv_zeile_) aktive_zelle_setzen(zeile, aktiv_spalte_);
}

void Tabelle::bearbeitung_uebernehmen()
{
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = indexWidget(currentIndex());
    if (!editor) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void Tabelle::mousePressEvent(QMouseEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress) {
        weiter_von_ = 0;
        doppel_zelle_ = false;
        gedrueckt_ = indexAt(e->position().toPoint());
    }
    QTableView::mousePressEvent(e);
}

void Tabelle::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A double click reaches the view in place of its second press, so the last press is its
    // first click. That click may have scrolled its row away (a list brings the highlighted row
    // to the top): the double click still means the cell the clerk pointed at, not the one that
    // lies under the pointer now.
    const QModelIndex jetzt = indexAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || !gedrueckt_.isValid() || gedrueckt_ == jetzt) {
        QTableView::mouseDoubleClickEvent(e);
        return;
    }
    const QModelIndex zelle = gedrueckt_;
    setCurrentIndex(zelle);
    doppel_zelle_ = true;
    emit zelle_doppelgeklickt(zelle.row() + 1, zelle.column());
}

bool Tabelle::eventFilter(QObject* o, QEvent* e)
{
    if (o == horizontalHeader()->viewport() && e->type() == QEvent::MouseButtonPress) doppel_kopf_ = false;
    return QTableView::eventFilter(o, e);
}

void Tabelle::showEvent(QShowEvent* e)
{
    fuellen_beenden();
    QTableView::showEvent(e);
}

void Tabelle::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (intern_ || !current.isValid()) return;
    weiter_von_ = 0;
    aktiv_zeile_ = current.row() + 1;
    aktiv_spalte_ = current.column();
}

} // namespace Plattform
