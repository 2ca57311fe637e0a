#pragma once
// The head of the windows that narrow a run to a case, town, clerk, site and street (follow-up
// and statistics): typed beginnings completed from the catalogues, and a case loaded into it.
#include "database/Schluessel.h"

#include <functional>

class QLabel;
class QLineEdit;
class QWidget;

namespace Kopffelder {

struct Kopf {
    QLineEdit* feld[4] = {};   // 0 town, 1 clerk, 2 site, 3 street
    QLabel* az = nullptr;      // the town's or loaded case's file number, as a number
    QLabel* nr = nullptr;      // the loaded case's number
};

// Type-ahead of head field i after a change: emptying the town lets go of the case; a typed
// beginning is completed (when type-ahead is on or a clerk is in the head) with the completed
// part selected. fuellen is the window's flag for its own writes: set meanwhile, and a change
// while it is set does nothing.
void Ergaenzen(const Kopf& k, int i, bool& fuellen);

// The town list of the head (F4 in the town field or its button): a pick fills the town and its
// file number, shown through the display picture.
void Stadt_auswaehlen(QWidget* fenster, const Kopf& k);
// Before a run: the town field read as it stands (typed in any case of letters, completed or
// picked) gives the run its file number, and the field the catalogue's spelling; a town other than
// the loaded case's lets go of the case. False (message naming it, focus in the field) when the
// catalogue does not hold the town or the look-up failed: the run must not start.
bool Stadt_lesen(const Kopf& k, bool& fuellen, const QString& titel);
// Loads the case named by the labels into the head: clerk, site, street and the case's town.
// False (message shown) when its operator row cannot be read; the caller then clears its window.
bool Laden(const Kopf& k, bool& fuellen);

// The case search over every case: a picked case clears the window (leeren), shows its file
// number and number and is loaded into the head; nothing happens when none was picked.
void Vorgang_suchen(QWidget* fenster, const Kopf& k, bool& fuellen, const std::function<void()>& leeren);

} // namespace Kopffelder
