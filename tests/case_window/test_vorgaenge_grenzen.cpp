// Input limits of the installation pages: on a new installation of each kind, typing past a
// box's limit stops at the width of the column the box is saved to, read from the table's own
// declaration.
#include "Vorgaenge_Test.h"
#include "database/Tabellentext.h"
#include "filling_stations/Abfuellplatz.h"
#include "filling_stations/AbfuellplatzMedien.h"
#include "hbv/HBV.h"
#include "pipelines/Rohrleitung.h"
#include "separators_jgs/Abscheider.h"
#include "separators_jgs/AbscheiderMedien.h"

#include <QClipboard>

namespace {

using Beschreibung = const Datenbank::Tabellentext::Tabelle& (*)();

// Looks up the declared width of a text column by its exact name, so the expected limit follows
// the table declaration instead of a number copied into the test. A column of that name with
// another type is passed over just like an unknown name; both end in 0, which the caller must rule
// out before using the result.
int spaltenbreite(Beschreibung tabelle, const QString& spalte)
{
    for (const Datenbank::Tabellentext::Spalte& s : tabelle().spalten)
        if (s.name == spalte && s.art == Datenbank::Tabellentext::Art::Text) return s.breite;
    return 0;
}

// Adds nothing to the inherited setup; it only gives these tests a suite name of their own.
class VorgaengeGrenzen : public VorgaengeTest {};

// Walks the table below row by row on one window: a new installation when the page changes, then
// too many digits typed into the box, then a paste into the full box. The text length has to equal
// the column width after both steps. The questions shown along the way are checked once at the
// end.
TEST_F(VorgaengeGrenzen, TippenEndetAnDerSpaltenbreiteAufJederAnlagenseite)
{
    const QString az = QStringLiteral("00001234");
    // The town and the operator are stored under the same file number before the case is opened,
    // because the installations are then added to that case.
    stadt(az, QStringLiteral("Neustadt"));
    betreiber(az, 1, QStringLiteral("Alpha"));
    fall_bearbeiten();

    // Rows of one page must stay together. A page that came up again further down would count as a
    // change and get a second new installation.
    const struct {
        int seite, index;
        // Held per row and not per page, because one page can save to two tables: on page 3, box 1
        // belongs to Lagerbehaelter and box 15 to LagerBKammern.
        Beschreibung tabelle;
        const char* spalte;
    } faelle[] = {
        {3, 1, Lagerbehaelter::Beschreibung, "Bezeichnung"},       {3, 2, Lagerbehaelter::Beschreibung, "Hersteller"},
        {3, 4, Lagerbehaelter::Beschreibung, "Prüfer"},            {3, 5, Lagerbehaelter::Beschreibung, "Baujahr"},
        {3, 8, Lagerbehaelter::Beschreibung, "Genehmiger"},        {3, 9, Lagerbehaelter::Beschreibung, "GenehmigerAZ"},
        {3, 11, Lagerbehaelter::Beschreibung, "EignungDurch"},     {3, 12, Lagerbehaelter::Beschreibung, "EignungAZ"},
        {3, 13, Lagerbehaelter::Beschreibung, "BehWerkstoff"},     {3, 18, Lagerbehaelter::Beschreibung, "RohrWerkstoff"},
        {3, 20, Lagerbehaelter::Beschreibung, "Überwachung"},      {3, 15, LagerBKammern::Beschreibung, "MedienInhalt"},
        {3, 17, LagerBKammern::Beschreibung, "WGK"},               {3, 25, LagerBKammern::Beschreibung, "Stufe"},
        {3, 21, LagerBKammern::Beschreibung, "AnzVolumen"},        {3, 22, LagerBKammern::Beschreibung, "Volumen"},
        {3, 23, LagerBKammern::Beschreibung, "GesVolumen"},        {3, 24, LagerBKammern::Beschreibung, "NennVolumen"},
        {4, 1, Abfuellplatz::Beschreibung, "Bezeichnung"},         {4, 2, Abfuellplatz::Beschreibung, "Hersteller"},
        {4, 4, Abfuellplatz::Beschreibung, "Prüfer"},              {4, 5, Abfuellplatz::Beschreibung, "Baujahr"},
        {4, 8, Abfuellplatz::Beschreibung, "Genehmiger"},          {4, 9, Abfuellplatz::Beschreibung, "GenehmigerAZ"},
        {4, 11, Abfuellplatz::Beschreibung, "EignungDurch"},       {4, 12, Abfuellplatz::Beschreibung, "EignungAZ"},
        {4, 13, Abfuellplatz::Beschreibung, "Befestigung"},        {4, 14, Abfuellplatz::Beschreibung, "Fugenmaterial"},
        {4, 15, Abfuellplatz::Beschreibung, "Entwässerung"},       {4, 18, Abfuellplatz::Beschreibung, "RohrWerkstoff"},
        {4, 20, Abfuellplatz::Beschreibung, "Überwachung"},        {4, 16, AbfuellplatzMedien::Beschreibung, "MedienInhalt"},
        {4, 17, AbfuellplatzMedien::Beschreibung, "WGK"},
        {5, 1, HBV::Beschreibung, "Bezeichnung"},                  {5, 2, HBV::Beschreibung, "Hersteller"},
        {5, 3, HBV::Beschreibung, "HerstellerNr"},                 {5, 5, HBV::Beschreibung, "Prüfer"},
        {5, 6, HBV::Beschreibung, "Überwachung"},                  {5, 7, HBV::Beschreibung, "Baujahr"},
        {5, 10, HBV::Beschreibung, "Genehmiger"},                  {5, 11, HBV::Beschreibung, "GenehmigerAZ"},
        {5, 12, HBV::Beschreibung, "Stoffe"},                      {5, 13, HBV::Beschreibung, "WGK"},
        {5, 15, HBV::Beschreibung, "Fugenabdichtung"},             {5, 16, HBV::Beschreibung, "Bodenabdichtung"},
        {5, 18, HBV::Beschreibung, "Entwässerung"},                {5, 19, HBV::Beschreibung, "RohrWerkstoff"},
        {6, 1, Rohrleitung::Beschreibung, "Bezeichnung"},          {6, 2, Rohrleitung::Beschreibung, "Hersteller"},
        {6, 4, Rohrleitung::Beschreibung, "Prüfer"},               {6, 5, Rohrleitung::Beschreibung, "Baujahr"},
        {6, 8, Rohrleitung::Beschreibung, "Genehmiger"},           {6, 9, Rohrleitung::Beschreibung, "GenehmigerAZ"},
        {6, 10, Rohrleitung::Beschreibung, "Produkt"},             {6, 11, Rohrleitung::Beschreibung, "WGK"},
        {6, 12, Rohrleitung::Beschreibung, "RohrWerkstoff"},       {6, 14, Rohrleitung::Beschreibung, "Überwachung"},
        {7, 1, Abscheider::Beschreibung, "Bezeichnung"},           {7, 2, Abscheider::Beschreibung, "Hersteller"},
        {7, 3, Abscheider::Beschreibung, "HerstellerNr"},          {7, 5, Abscheider::Beschreibung, "Prüfer"},
        {7, 6, Abscheider::Beschreibung, "Überwachung"},           {7, 7, Abscheider::Beschreibung, "Baujahr"},
        {7, 10, Abscheider::Beschreibung, "Genehmiger"},           {7, 11, Abscheider::Beschreibung, "GenehmigerAZ"},
        {7, 13, Abscheider::Beschreibung, "EignungDurch"},         {7, 14, Abscheider::Beschreibung, "EignungAZ"},
        {7, 17, Abscheider::Beschreibung, "NS"},                   {7, 18, Abscheider::Beschreibung, "Sonstiges"},
        {7, 15, AbscheiderMedien::Beschreibung, "MedienInhalt"},   {7, 16, AbscheiderMedien::Beschreibung, "WGK"},
    };
    // No row has page 0, so the very first row already counts as a page change.
    int seite = 0;
    for (const auto& f : faelle) {
        // The assignment inside the call remembers the page and passes it on: {3, 1} creates an
        // installation, {3, 2} reuses it.
        if (f.seite != seite) neue_anlage(seite = f.seite);
        const int breite = spaltenbreite(f.tabelle, QString::fromUtf8(f.spalte));
        // Ends the test at a row whose column is misspelt or not text; a width of 0 would
        // otherwise become the expected length.
        ASSERT_GT(breite, 0) << f.spalte;
        QWidget* feld = w->feld(f.seite, f.index);
        // A disabled box ignores typed keys, so its length would say nothing about the limit.
        ASSERT_TRUE(feld->isEnabled()) << f.seite << "/" << f.index;
        // Digits pass every check a box makes on leaving.
        tippen(feld, QString(breite + 3, QLatin1Char('7')));
        // With a width of 50, 53 digits are typed and 50 must remain. Equality catches a limit
        // that is too small as well as one that is too large.
        EXPECT_EQ(text(feld).size(), breite) << f.seite << "/" << f.index << " " << f.spalte;
        // A paste stops there too.
        QGuiApplication::clipboard()->setText(QStringLiteral("777"));
        // The box is already full here, so none of the three pasted characters may be added.
        QTest::keySequence(feld, QKeySequence::Paste);
        EXPECT_EQ(text(feld).size(), breite) << f.seite << "/" << f.index << " " << f.spalte;
    }
    // Each page had its new installation.
    const QStringList gesehen = gezeigt();
    // Only presence is checked, so the order and other messages do not matter. The list is fetched
    // once beforehand because gezeigt() also empties it.
    for (const char* frage : {"Soll ein neuer Lagerbehälter angelegt werden ?", "Soll ein neuer Abfüllplätze angelegt werden ?",
                              "Soll eine neue HBV-Anlage angelegt werden ?", "Soll eine neue Rohrleitung-Anlage angelegt werden ?",
                              "Soll eine neue Abscheider-Anlage angelegt werden ?"})
        EXPECT_TRUE(gesehen.contains(QString::fromUtf8(frage))) << frage;
}

} // namespace
