// The print preview by its name: the case and inspection windows open it through the register.
#include "frame/Fensterregister.h"
#include "printing/frmPreview.h"

namespace {
const bool registriert = (Fensterregister::Fenster_registrieren(QStringLiteral("Druckvorschau"),
                                                                [](QWidget* z) -> QWidget* {
                                                                    return frmPreview::Im_Lauf_abgelehnt() ? nullptr : new frmPreview(z);
                                                                }),
                          true);
} // namespace
