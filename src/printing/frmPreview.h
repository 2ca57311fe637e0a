#pragma once
// The print preview: the data sheets of one case as printed pages, one sheet at a time chosen
// from a list, printed with copies and a page range on the printer chosen in the printer
// choice window, or handed to the spreadsheet program as a workbook. The case is the one
// handed over when the window opened; it keeps its own copy of it.
#include "platform/Formular.h"
#include "printing/Datenblatt_Vorlage.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Datenblatt {
class Seitenfolge;
}
class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

class frmPreview : public QWidget {
    Q_OBJECT
public:
    // Loads the window: the case and the sheet to show are taken from the shared values.
    explicit frmPreview(QWidget* parent = nullptr);
    ~frmPreview() override;
    static frmPreview* Instanz();   // the open window, or nullptr
    // While another job runs no sheet can be built: a preview opened then would stay empty and
    // print blank pages. True, with the clerk told at once, when it is not to be opened.
    static bool Im_Lauf_abgelehnt();

    // The path of the workbook last exported, without its extension.
    inline static QString Exportdatei;

    void Druckbild_Betreiberdaten();
    void Druckbild_Lagerbehaelter();
    void Druckbild_Pruefungen();
    void Druckbild_Abfuellplaetze();
    void Druckbild_Abscheider();
    void Druckbild_HBVAnlagen();
    void Druckbild_JGSAnlagen();
    void Druckbild_Rohrleitungen();
    // Builds the sheet of that name (trimmed, exact); any other name builds nothing.
    void Load_Preview(const QString& name);
    void Combo_laden();
    void Form_Optionen();

    QLabel* Label1(int index) const;
    QLabel* ComboCaption() const;
    QComboBox* Combo1() const;
    QPushButton* Command1(int index) const;
    QPrintPreviewWidget* GridPreview() const { return vorschau_; }
    // The sheet shown.
    const Datenblatt::Blatt& Grid1() const { return blatt_; }
    const Datenblatt::Fall& Vorgang() const { return fall_; }
    // The pages of the sheet shown, as the printer lays them out.
    int Seitenzahl() const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void Command1_Click(int index);
    void Combo1_Click();
    void Drucken();
    void Excel();
    void bauen(const QString& name);
    void zentrieren();
    void oben_zeigen();
    void seiten_anhaengen();

    Formular::Steuerelemente s_;
    QPrintPreviewWidget* vorschau_ = nullptr;
    std::unique_ptr<QPrinter> drucker_;
    Datenblatt::Blatt blatt_;
    // The shown sheet's pages as laid out for the preview; the preview's pages paint from it
    // while it stands.
    std::shared_ptr<const Datenblatt::Seitenfolge> seiten_;
    Datenblatt::Fall fall_;
    // The window that opened the preview, which it is centred on when first shown.
    QPointer<QWidget> oeffner_;
    bool gezeigt_ = false;
};
