#pragma once
// The job families every catalogue module declares in its namespace, written once here as the
// installation kinds write theirs (ANLAGENSATZ_JOBS): each stays a real function of the module
// with its own name and signature; the module defines it and says beside the use what its own
// differs in.
#include "catalogues/Katalog_Vorwaerts.h"

// The table and its text file: CREATE TABLE with its grant, the export into "<file>.txt" in the
// export folder, and the import, which reads and checks the file before it replaces the rows.
#define KATALOG_DATEI_JOBS                                                   \
    void Tabelle_erstellen();                                                \
    void Tabelle_exportieren();                                              \
    void Tabelle_importieren()

// The reader in list order (row-counter protocol, Recordset_Neben), the cleared record and the
// row copy of the current row (false when it could not be read: shown, not counted).
#define KATALOG_ZEILEN_JOBS(S)                                               \
    void Tabelle_lesen(S& satz);                                             \
    void Satz_leeren(S& satz);                                               \
    bool Satz_lesen(S& satz, const Datenbank::Ergebnismenge& rs)

// The editor's jobs on a record of several columns: the insert (Nr 0 takes MAX(Nr) + 1, which the
// record then holds; false when nothing was stored, protocolled and Fehler_Zaehler + 1), and the
// change and delete, which give the rows met, -1 when the statement failed (the fixed message
// shown and protocolled).
#define KATALOG_EDITOR_JOBS(S, N)                                            \
    bool Satz_einfuegen(S& satz);                                            \
    int Satz_aendern(const S& satz);                                         \
    int Satz_loeschen(N nr)

// A catalogue of several columns (catalogues/Satzkatalog.h): its table's declaration and the
// families above.
#define SATZKATALOG_JOBS(S, N)                                               \
    const Datenbank::Tabellentext::Tabelle& Beschreibung();                  \
    KATALOG_DATEI_JOBS;                                                      \
    KATALOG_ZEILEN_JOBS(S);                                                  \
    KATALOG_EDITOR_JOBS(S, N)

// A one-text catalogue (catalogues/Katalog.h): its description, its table, the reader in list
// order, the numbered insert and the selection window's editor binding.
#define EINZELTEXT_JOBS(S)                                                   \
    const Katalog::Einzeltext& Beschreibung();                               \
    void Tabelle_erstellen();                                                \
    void Tabelle_lesen(S& satz);                                             \
    bool Satz_einfuegen(S& satz);                                            \
    Katalog_Editor::Anbindung Anbindung()

// The one-text editor's change (the text trimmed) and delete: the rows met, -1 when the
// statement failed (the fixed message shown and protocolled, Fehler_Zaehler + 1).
#define EINZELTEXT_AENDERN_JOBS                                              \
    int Satz_aendern(int32_t nr, const QString& text);                       \
    int Satz_loeschen(int32_t nr)
