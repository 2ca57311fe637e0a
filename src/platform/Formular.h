#pragma once
// Declarative window layouts: each window lists its controls in a table (name, index,
// container, position and size in twips, caption, tooltip, input limit). One builder creates
// the widgets and keeps them in control arrays, so code reads Text3(5) or Command1(6).
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <span>

namespace Formular {

enum class Art {
    Beschriftung,   // label
    Textfeld,       // single-line text box
    Textbereich,    // multi-line text box
    Schaltflaeche,  // command button
    Kontrollkaestchen,
    Optionsfeld,
    Kombinationsfeld,
    Liste,
    Rahmen,         // frame (group box); may contain controls
    Bild,
    Linie,
    Fortschrittsbalken,
    Registerkarte,  // tab control (Plattform::Registerkarte); its pages follow as Registerseite
    Registerseite,  // one page of the Registerkarte named as container; caption = tab caption
};

struct Steuerelement {
    Art art;
    const char* name;
    int index;              // -1: not part of a control array
    const char* container;  // name of a Rahmen (index 0), or nullptr for the window itself
    int links, oben, breite, hoehe;  // twips
    const char* beschriftung = nullptr;
    const char* tooltip = nullptr;
    int max_laenge = 0;
};

class Steuerelemente {
public:
    Steuerelemente() = default;
    ~Steuerelemente();
    Steuerelemente(const Steuerelemente&) = delete;
    Steuerelemente& operator=(const Steuerelemente&) = delete;

    // Creates the controls of the table on fenster. Containers must precede their contents.
    void aufbauen(QWidget* fenster, std::span<const Steuerelement> tabelle);
    // The controls the builder made on fenster while they live; nullptr for a window it did
    // not build. Finding a control here costs one hash look-up, not a walk over the window.
    static const Steuerelemente* von(const QWidget* fenster);

    QWidget* holen(const QString& name, int index = -1) const;
    template <class T>
    T* als(const QString& name, int index = -1) const { return qobject_cast<T*>(holen(name, index)); }

    // Indexes present in a control array, ascending.
    QList<int> indizes(const QString& name) const;
    const QList<QWidget*>& alle() const { return alle_; }

    // Orders the Tab chain as the window reads: each container's controls line by line, top to
    // bottom and left to right, a frame's contents where the frame stands. A control placed
    // over a frame it does not belong to counts as part of that frame. The containers named in
    // zweispaltig are two columns of their own: where their lines stand in two columns, each
    // column is read to its end before the next.
    void Tabfolge_nach_Lage(const QList<const QWidget*>& zweispaltig = {}) const;

private:
    friend void Fokus_geben(QWidget* feld);
    friend void Fokus_am_Ende(QWidget* feld);
    // Both: the entering rule of the field's window takes it, with its text selected or not.
    static void fokus_geben(QWidget* feld, bool markiert);
    static QString schluessel(const QString& name, int index);
    // A control array by its name, indexed by the controls' indexes (no key text is built for a
    // look-up); a single control, and each control by its whole name ("Text3(5)"), by name.
    QHash<QString, QList<QWidget*>> felder_;
    QHash<QString, QWidget*> nach_name_;
    QList<QWidget*> alle_;
    const QWidget* fenster_ = nullptr;
    // What entering a text field of the window selects (Formular.cpp).
    QPointer<QObject> eintritt_;
};

// The program gives a text field the focus: as on entering it by Tab, its text is selected, so
// that what the clerk types next replaces it; also where the field held the focus already, or
// the window gets it back only once a message over it has closed.
void Fokus_geben(QWidget* feld);
// The program gives back a field whose leaving it refuses, from inside that leaving (a Tab or a
// click elsewhere): the field keeps the focus at once and, once the leaving is over (a line's own
// leaving clears its selection), is given as Fokus_geben gives it, unless the clerk has gone to
// another field meanwhile.
void Fokus_zurueck(QWidget* feld);
// The same with the caret after the text and nothing selected, as a page chosen by its tab
// shows its first field: typing adds to the text, and the clerk's first click into the field
// selects it as entering it by a click does.
void Fokus_am_Ende(QWidget* feld);

} // namespace Formular
