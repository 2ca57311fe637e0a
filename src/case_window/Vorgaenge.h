#pragma once
// The case window: header with the case key and toolbar, and eight tab pages (operator, site,
// six installation kinds). One instance; other windows and the table modules reach it by its
// control names ("Text0(1)", "LabelAZ", ...), which the layout table fixes.
#include "catalogues/ZELGIS.h"
#include "operators/Betriebsdaten.h"
#include "database/Schluessel.h"
#include "hbv/HBV.h"
#include "catalogues/Staedte.h"
#include "catalogues/Strassen.h"
#include "platform/Anzeigestand.h"
#include "platform/Formular.h"
#include "tanks/LagerBKammern.h"
#include "tanks/Lagerbehaelter.h"

#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QCalendarWidget;
class QMdiSubWindow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace Plattform { class Registerkarte; }
namespace Anlagen { class Seite; struct Pruefregel; }

// Whether the case window holds changes: what its data controls show against what was last
// loaded or stored, read from the window whenever asked. "= false" makes what it shows count as
// loaded; "= true" marks it changed until then, as no control may show it.
struct Vorgaenge_Aenderungen {
    operator bool() const;
    Vorgaenge_Aenderungen& operator=(bool an);
};

class Vorgaenge : public QWidget {
    Q_OBJECT
public:
    explicit Vorgaenge(QWidget* parent = nullptr);
    ~Vorgaenge() override;

    // The loaded window, or nullptr.
    static Vorgaenge* Instanz();

    // ---- Program-wide state the window keeps and shares ----
    inline static Vorgaenge_Aenderungen Daten_geaendert;
    inline static bool Liste_sperren = false;
    inline static int16_t Kalender_Feld = 0;
    inline static QString Auswahl_Ergebnis;
    // The current case as handed to the print preview and the inspection window; the values
    // live with the case keys so that the table modules' case jumps can set them.
    inline static QString& Vorgang_AZ = Schluessel::Vorgang_AZ;
    inline static int32_t& Vorgang_Nr = Schluessel::Vorgang_Nr;
    inline static QString& Vorgang_Nr_Anzeige = Schluessel::Vorgang_Nr_Anzeige;
    inline static QString& Vorgang_Amt = Schluessel::Vorgang_Amt;
    inline static QString& Vorgang_SB = Schluessel::Vorgang_SB;
    inline static int32_t& Anlage_Nr = Schluessel::Anlage_Nr;
    inline static QString& Anlage_Art = Schluessel::Anlage_Art;
    inline static int32_t& Anlage_Prueffrist = Schluessel::Anlage_Prueffrist;
    static void Werte_zuruecksetzen();

    // ---- Controls (names and indexes of the layout) ----
    QWidget* Text0(int i) const { return feld(0, i); }
    QWidget* Text1(int i) const { return feld(1, i); }
    QWidget* Text2(int i) const { return feld(2, i); }
    QWidget* Text3(int i) const { return feld(3, i); }
    QWidget* Text4(int i) const { return feld(4, i); }
    QWidget* Text5(int i) const { return feld(5, i); }
    QWidget* Text6(int i) const { return feld(6, i); }
    QWidget* Text7(int i) const { return feld(7, i); }
    QWidget* Text8(int i) const { return feld(8, i); }
    QWidget* feld(int seite, int i) const;
    // Caption-like key labels: read-only boxes, so that a written caption raises its notification.
    QLineEdit* LabelAZ() const;
    QLineEdit* LabelNr() const;
    QLabel* Label0(int i) const { return beschriftung("Label0", i); }
    QLabel* Label2(int i) const { return beschriftung("Label2", i); }
    QLabel* LabelBetreiber() const { return beschriftung("LabelBetreiber", -1); }
    QLabel* LabelCombo(int seite, int i) const;
    QLabel* LabelComboS(int k) const { return beschriftung("LabelComboS", k); }
    QLabel* LabelMedium(int k) const { return beschriftung("LabelMedium", k); }
    QComboBox* Combo(int seite, int i) const;
    QComboBox* ComboS(int k) const;
    QComboBox* ComboGIS() const;
    QCheckBox* Check(int seite, int i) const;
    QRadioButton* Option(int seite, int i) const;
    QPushButton* F4_Fenster(int seite, int i) const;
    QPushButton* Image0(int i) const { return knopf("Image0", i); }
    QPushButton* Medium1_neu(int k) const { return knopf("Medium1_neu", k); }
    QPushButton* Medium1_del(int k) const { return knopf("Medium1_del", k); }
    QPushButton* Medium2_neu(int k) const { return knopf("Medium2_neu", k); }
    QPushButton* Medium2_del(int k) const { return knopf("Medium2_del", k); }
    QPushButton* Pruefung(int k) const { return knopf("Pruefung", k); }
    QPushButton* GISMAP() const { return knopf("GISMAP", -1); }
    QGroupBox* Frame(int seite, int i) const;
    QGroupBox* FrameED(int i) const;
    QComboBox* Combo3(int i) const { return Combo(3, i); }
    QComboBox* Combo4(int i) const { return Combo(4, i); }
    QComboBox* Combo5(int i) const { return Combo(5, i); }
    QComboBox* Combo6(int i) const { return Combo(6, i); }
    QComboBox* Combo7(int i) const { return Combo(7, i); }
    QComboBox* Combo8(int i) const { return Combo(8, i); }
    QLabel* LabelCombo3(int i) const { return LabelCombo(3, i); }
    QLabel* LabelCombo4(int i) const { return LabelCombo(4, i); }
    QLabel* LabelCombo5(int i) const { return LabelCombo(5, i); }
    QLabel* LabelCombo6(int i) const { return LabelCombo(6, i); }
    QLabel* LabelCombo7(int i) const { return LabelCombo(7, i); }
    QLabel* LabelCombo8(int i) const { return LabelCombo(8, i); }
    QCheckBox* Check2(int i) const { return Check(2, i); }
    QCheckBox* Check3(int i) const { return Check(3, i); }
    QCheckBox* Check4(int i) const { return Check(4, i); }
    QCheckBox* Check5(int i) const { return Check(5, i); }
    QCheckBox* Check6(int i) const { return Check(6, i); }
    QCheckBox* Check7(int i) const { return Check(7, i); }
    QCheckBox* Check8(int i) const { return Check(8, i); }
    QRadioButton* Option3(int i) const { return Option(3, i); }
    QRadioButton* Option4(int i) const { return Option(4, i); }
    QRadioButton* Option5(int i) const { return Option(5, i); }
    QRadioButton* Option6(int i) const { return Option(6, i); }
    QRadioButton* Option7(int i) const { return Option(7, i); }
    QRadioButton* Option8(int i) const { return Option(8, i); }
    QPushButton* F4_Fenster0(int i) const { return F4_Fenster(0, i); }
    QPushButton* F4_Fenster1(int i) const { return F4_Fenster(1, i); }
    QPushButton* F4_Fenster2(int i) const { return F4_Fenster(2, i); }
    QPushButton* F4_Fenster3(int i) const { return F4_Fenster(3, i); }
    QPushButton* F4_Fenster4(int i) const { return F4_Fenster(4, i); }
    QPushButton* F4_Fenster5(int i) const { return F4_Fenster(5, i); }
    QPushButton* F4_Fenster6(int i) const { return F4_Fenster(6, i); }
    QPushButton* F4_Fenster7(int i) const { return F4_Fenster(7, i); }
    QPushButton* F4_Fenster8(int i) const { return F4_Fenster(8, i); }
    QGroupBox* Frame0(int i) const { return Frame(0, i); }
    QGroupBox* Frame1(int i) const { return Frame(1, i); }
    QGroupBox* Frame2(int i) const { return Frame(2, i); }
    QGroupBox* Frame3(int i) const { return Frame(3, i); }
    QGroupBox* Frame4(int i) const { return Frame(4, i); }
    QGroupBox* Frame5(int i) const { return Frame(5, i); }
    QGroupBox* Frame6(int i) const { return Frame(6, i); }
    QGroupBox* Frame7(int i) const { return Frame(7, i); }
    QGroupBox* Frame8(int i) const { return Frame(8, i); }
    Plattform::Registerkarte* SSTab1() const { return sstab_; }
    QCalendarWidget* MonthView1() const { return kalender_; }
    const Formular::Steuerelemente& Steuerelemente() const { return s_; }

    // Edit mode is the enabled state of the operator page's frame.
    bool Bearbeiten() const;

    // ---- Records of the window ----
    Betriebsdaten::Satz_Betriebsdaten Betreiber_Satz;
    ZELGIS::Satz_ZELGIS GIS_Satz;
    Staedte::Satz_Staedte Stadt_Satz;
    Strassen::Satz_Strassen Strassen_Satz;
    Lagerbehaelter::Satz_Lagerbehaelter Behaelter_Satz;
    LagerBKammern::Satz_LagerBKammern Kammer_Satz;
    HBV::Satz_HBVAnlagen HBV_Satz;

    // The installation page of a page digit 3..8; nullptr for a kind without its page yet.
    Anlagen::Seite* Anlagenseite(int seite) const;
    // Whether a data control shows something else than was last loaded or stored there.
    bool Kontrolle_geaendert(const QWidget* w) const { return stand_.abweichend(w); }

    // The key of the case whose rows the pages hold: the key it was loaded (or first stored)
    // with, else the header's key for a case not stored yet. Every save and delete uses it, so
    // a header changed after loading never redirects the pages to another case's rows.
    Schluessel::Vorgang Vorgangsschluessel() const;
    std::array<int16_t, 6> Anlagen_stillgelegt_Anzahl{};

    // ---- Frame (state, edit mode, emptying, tabs) ----
    void Form_Load();
    void Form_Optionen();
    // False when nothing was emptied: the mode-0 question declined, or the save question's
    // save failed.
    bool Maske_loeschen(int16_t& modus);
    bool Maske_loeschen(int16_t&& modus) { int16_t m = modus; return Maske_loeschen(m); }
    void Maske_bearbeiten(int16_t an);
    // The save questions before an action that replaces the window's content (ersetzt) or leaves
    // edit mode: one for each page with typing, each shown while it is named. False when the
    // clerk closed a question (Esc) or asked to save and the save failed: the caller then keeps
    // everything as it is, and the changes stay marked.
    bool Speicherfrage(bool ersetzt = true);
    // The save question about the page shown alone, for an action that replaces only it; it
    // asks only when that page, the header or the program's mark holds changes.
    bool Seitenfrage();

    // ---- Toolbar and keys ----
    void Image0_Click(int index);
    // F6, by key or picture: the pages and the case number emptied, the header kept, edit mode
    // on; the next save stores a new case under the header's town.
    void Neuer_Vorgang(bool bild);
    // "Prüftermine" of an installation page.
    void Pruefung_Click();
    void F_Tasten(int KeyCode, int Shift);
    // Opens the print preview on the sheet of the page shown, for the case handed over.
    void Vorgang_drucken();

    // ---- Searching and loading ----
    void Vorgang_suchen();
    // Loads the case v, once what the window holds is settled (the save question); nothing on
    // screen, the key labels included, changes before the answer. False when the clerk stayed
    // with the changes or their save failed.
    bool Laden_Vorgaenge(const Schluessel::Vorgang& v);
    // The case the pages hold, again.
    void Neu_laden();
    void Laden_Ueberblick();
    void Laden_WVL();

    // ---- Header, operator and site pages ----
    void Maske_schreiben_Betreiber();
    bool Maske_lesen_Betreiber();
    bool Maske_lesen_Standort();

    // ---- Installation number lists and loaders ----
    // The installation (or chamber, medium) selected in the page's first (second) list.
    void Laden_Anlage(int seite);
    void Laden_Kind(int seite);
    void Laden_LagerMediumNr() { Laden_Anlage(3); }
    void Laden_LagerBMedienNr() { Laden_Kind(3); }
    // The pick notification of a number list (ComboN index i).
    void Combo_Click(int seite, int i);

    // ---- Tank page ----
    void Maske_schreiben_Lagerbehaelter();
    void Maske_schreiben_LagerBKammer();
    bool Maske_lesen_Lagerbehaelter();

    // ---- Calendar ----
    void Maske_Datum(int16_t Index);
    void MonthView1_DateDblClick();
    void MonthView1_KeyDown(int KeyCode, int Shift);
    // The date field the calendar was opened for, if its page still holds it.
    QWidget* Kalender_feld() const;
    // Hides the calendar and gives its field the focus.
    void Kalender_schliessen();

    // ---- New and delete ----
    void Medium1_neu_Click(int k);
    void Medium2_neu_Click(int k);
    void Medium1_del_Click(int k);
    void Medium1_loeschen(int tab);
    void Medium2_del_Click(int k);

    // ---- Reading and saving ----
    bool Maske_speichern();
    bool Maske_lesen();
    bool Maske_speichern_Betreiber();
    bool Maske_speichern_Lagerbehaelter() { return Maske_speichern_Anlage(2); }
    // kopf: the header's clerk and office typed as well, stored into the case's row in the
    // installation's transaction.
    bool Maske_speichern_Anlage(int tab, bool kopf = false);

protected:
    // Inside the save's transaction: the operator row, or with nur_kopf the header's clerk and
    // office only into the stored case's row; ende is the message's end. False when refused.
    bool Betreiber_schreiben(bool nur_kopf, QString& ende);
    // The operator row's columns whose controls the clerk changed since the load: a save of a
    // stored case writes these and no other, so another program's value in the rest stays.
    QStringList Betreiberspalten() const;
    // The header's columns: the clerk's number, name and office.
    static QStringList Kopfspalten();
    // After the commit: the header shows the stored case, and the clerk is told.
    void Betreiber_gespeichert(const QString& ende);

    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QLabel* beschriftung(const char* name, int i) const;
    QPushButton* knopf(const char* name, int i) const;
    void einrichten();
    void verbinden();

    // Event handlers, named after the control and event.
    void SSTab1_Click(int PreviousTab);
    void SSTab1_KeyDown(int KeyCode, int Shift);
    void Form_KeyDown(int KeyCode, int Shift);
    void Text_KeyDown(int seite, int i, int KeyCode, int Shift);
    void Text_LostFocus(int seite, int i);
    void Text_Change(int seite, int i);
    void Combo_KeyDown(int seite, int i, int KeyCode, int Shift);
    void LabelAZ_Change();
    void LabelNr_Change();
    void Text0_Change(int i);
    void Text0_LostFocus(int i);
    void Text12_Change(int seite, int i);
    void Text1_LostFocus(int i);
    void Text2_LostFocus(int i);
    void F4_Fenster0_Click(int i);
    void F4_Fenster1_Click(int i);
    void F4_Fenster2_Click(int i);
    // The web-map link (Vorgaenge_GIS.cpp).
    void ComboGIS_Click();
    void GISMAP_Click();
    // The coordinate captions of the site page for Gauß-Krüger or for ETRS89.
    void Koordinaten_beschriften(bool gauss_krueger);
    void Auswahl_0(int i, bool taste);
    // The catalogue town the header's town field names, which gives a new case its file number:
    // the town whose code the header shows while the field holds its name (a pick from the list
    // names that very row), else the first town of that name; stadt empty when the catalogue
    // holds none. False when a look-up failed.
    bool Kopfstadt_lesen(std::optional<Staedte::Satz_Staedte>& stadt) const;
    // The header town of a case not loaded, as the search criterion and as a new case's town:
    // read as the follow-up and statistics heads read it, the file number shown. True where it
    // is empty or the catalogue holds it; false (named under "Eingabe " + titel, its field
    // marked) where the catalogue does not hold it; nullopt where the look-up failed.
    std::optional<bool> Kopfstadt_pruefen(const QString& titel);
    // The header town of the empty window as a search criterion. False (the town refused, the
    // focus back in its field) where Kopfstadt_pruefen refuses it: nothing may be listed.
    bool Suchstadt_lesen();
    // The header's file number: a loaded case keeps its own, a new case shows its town's (none
    // while the town field names no town of the catalogue).
    void Aktenzeichen_zeigen();
    void Aktenzeichen_zeigen(const std::optional<Staedte::Satz_Staedte>& stadt);
    void Auswahl_1(int i);
    void Auswahl_2(int i);
    void Anlagen_Text_Change(int seite, int i);
    void Anlagen_Text_LostFocus(int seite, int i);
    // What leaving an installation field writes: its rule's form of the text, then what the
    // page derives from it. False (with the rule's message) when the text is refused.
    bool Anlagenfeld_verlassen(int seite, int i);
    // The save reads what the page would show once the clerk left the field he is in, whichever
    // road started it (a key, a picture, a question answered, the window's close).
    void Verlassen_vor_dem_Speichern();
    // The rule of an installation field on its text, as leaving the field applies it: a date is
    // completed in the field; false (with the rule's message) when the text is refused. Leaving
    // also shows a volume in its short form.
    bool Anlagenfeld_pruefen(const Anlagen::Pruefregel& r, QWidget* f, bool verlassen);
    // Every date and number field a save reads, by its leave rule, before anything is read or
    // written; false (the field shown with its message and the focus) at the first refused one.
    // Then what leaving the field the focus is in derives.
    bool Felder_pruefen();
    // A field the save refused: its page is shown and it takes the focus, which the save key's
    // focus step then leaves there.
    void Fehlerfeld_zeigen(int seite, QWidget* f);
    void Anlagen_Auswahl(int seite, int knopf);
    void F4_Anlage_Click(int seite, int i);
    void ComboS_KeyDown(int k, int KeyCode, int Shift);
    void Anlagen_Listen_fuellen();
    // Selects and so loads the first entry of a number list.
    void erste_waehlen(int seite, int i);
    // Before a number list's pick is loaded: the save question when typed changes stand. False
    // (the list back on the entry shown) when the clerk stays with them or their save failed.
    bool Pick_bestaetigt(int seite, int i);
    // What an installation page's fields hold, to be put back after the page was written: texts,
    // ticks, options and the measures picked into its protective-measure lists.
    struct Seitenstand {
        std::vector<std::pair<int, QString>> texte;
        std::vector<std::pair<int, bool>> haken, optionen;
        struct Massnahmen {
            int k;
            std::vector<std::pair<QString, QVariant>> eintraege;
            QString anzahl;
        };
        std::vector<Massnahmen> schutz;
    };
    Seitenstand Seitenstand_merken(int seite) const;
    void Seitenstand_setzen(int seite, const Seitenstand& st);
    // > 0 while the program itself selects an entry of a number list: no clerk's pick.
    int programm_waehlt_ = 0;
    struct Programmwahl {
        explicit Programmwahl(int& z) : z_(z) { ++z_; }
        ~Programmwahl() { --z_; }
        Programmwahl(const Programmwahl&) = delete;
        Programmwahl& operator=(const Programmwahl&) = delete;
        int& z_;
    };
    // Gives the window itself the focus, once the running step has ended, when no field of it
    // can hold the focus any more and the window is still the clerk's.
    void Fokus_halten();
    // True for a focus that no control of the window's workspace holds: none, the main window,
    // the work area, or this window's frame.
    bool ohne_feld(QWidget* w) const;
    // Moves the focus once the running focus change has ended.
    void Fokus_spaeter(QWidget* feld, int markieren_ab = -1);
    bool Rechtswert_pruefen();
    // A whole-number field of the site page (coordinates, Flur): empty or a whole number,
    // else the number message; its value is never guessed from the text's beginning.
    bool Zahlfeld_pruefen(int i);
    // The value of such a field as leaving, the save's check and the save read it: blank is 0;
    // nullopt when the text is no whole number.
    std::optional<int32_t> Zahlfeld_wert(int i) const;
    bool Hochwert_pruefen();
    void Vorgang_loeschen();
    // The save question about the page shown, named by reiter (its tab's caption when empty).
    bool frage_und_speichern(QString reiter = QString());
    // The tabs whose pages hold changes: the page shown first (also for the header's), then the
    // others in tab order.
    QList<int> Seiten_mit_Aenderungen() const;
    // The first of them; -1 when none does (nur_gezeigte: when the page shown does not).
    int Seite_mit_Aenderungen(bool nur_gezeigte) const;
    // Loads a case once the save question was answered before (a search, a jump from a
    // list): in read mode, asking nothing more.
    void Beantwortet_laden(const Schluessel::Vorgang& v);
    // The save behind F8 and the save question: the page shown, read and written, without
    // the edit-mode check (the question also settles typing left over from edit mode).
    bool speichern();
    // The data controls a save writes: the header's (and with seiten the operator and site
    // pages'), or those an installation page's description names.
    QList<QWidget*> Betreiberkontrollen(bool seiten) const;
    QList<QWidget*> Anlagenkontrollen(int seite) const;

    // The toolbar's hand-over of the current case to the print preview.
    void Vorgang_uebergeben();
    // The case key as the statements need it: AZ with eight digits, NR as a number.
    QString Schluessel_AZ() const;
    int32_t Schluessel_Nr() const;

    // What the data controls show against what was loaded or stored, and the mark the program
    // set on top (assigning true to Daten_geaendert).
    friend struct Vorgaenge_Aenderungen;
    // The controls that hold changes to be stored.
    QList<QWidget*> Aenderungen() const;
    Formular::Anzeigestand stand_;
    bool markiert_ = false;
    // > 0 while a question is being answered or the program shows a page: no second question.
    int frage_laeuft_ = 0;
    // While the closing questions run: the clerk declined the page the header's typing went
    // with, so no later page's save stores the header.
    bool kopf_verworfen_ = false;

    // The case whose rows the pages hold; AZ empty while none is.
    Schluessel::Vorgang geladen_;
    QString geladen_Stadt_;
    bool label_formatieren_ = false;

    Formular::Steuerelemente s_;
    Plattform::Registerkarte* sstab_ = nullptr;
    bool gis_geladen_ = false;   // GIS_Satz holds the row of the chosen map system
    QCalendarWidget* kalender_ = nullptr;
    // The page whose date field the open calendar serves.
    int kalender_seite_ = 0;
    std::array<std::unique_ptr<Anlagen::Seite>, 6> seiten_;
    // The list whose index just changed: the user's pick notification that follows the
    // change in the same event is not run twice.
    QComboBox* liste_gewechselt_ = nullptr;
    bool schliessen_laeuft_ = false;
    // The work-area frame whose activation is watched.
    QPointer<QMdiSubWindow> rahmen_;
    // Set while the window closes: its fields then lose the focus without being left.
    bool abbau_ = false;
    // The file number as it was put into LabelAZ, before the display format.
    QString az_wert_;
    QString nr_wert_;
    // The text field the clerk is in: entered and not left since. A message, a list or another
    // window over it is no leaving, so this holds while a question is answered, where the
    // application's focus is the question's.
    QPointer<QWidget> im_feld_;
    // How the field being left lost the focus: a field jumps on only when left by keyboard.
    Qt::FocusReason verlassen_durch_ = Qt::OtherFocusReason;
    // The last save stopped at a field and put the focus there.
    bool feld_abgelehnt_ = false;
};
