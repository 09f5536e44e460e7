#pragma once
// The invoice print dialog "Parametry wydruku" (`TParQRFakt`), opened from the invoice list on its
// current invoice. It decides the five print parameters (the issuing person, the place of issue,
// the business event's description, the footer and the "oryginał/kopia" imprint with its copies)
// and the receiving person. For each of the first four the user takes the value from the chosen
// invoice, from the invoicing parameters or as used last time in this dialog, and may save it
// into any of these; the imprint has the last two. "&Pokaż" previews the chosen invoice with these
// values and the dialog stays open. There is at most one; it shows without blocking the other
// windows and is freed when closed.

#include "invoices/invoice_print_settings.h"
#include "invoices/ui/imprint_group.h"
#include "shell/ui/print_parameters_dialog.h"

#include <QPointer>

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace shell {
class Program;
}

namespace invoices::ui {

class TParQRFakt final : public shell::ui::PrintParametersDialog, public ImprintControls {
    Q_OBJECT
public:
    // Shows the one dialog, made when there is none, on the invoice (the list's current one).
    // `issuerBox` is the list window's "Wystawia:" text. A dialog already open is brought to the
    // front with that invoice chosen.
    static TParQRFakt* open(shell::Program& program, const InvoiceNumber& invoice, const QString& issuerBox,
                            QWidget* parent);
    static TParQRFakt* current();
    static void closeCurrent();

    QLineEdit* ID;          // the series of the chosen invoice, capitals, at most 2
    QLineEdit* NrFa;        // its number
    QPushButton* BitBtn1;   // "Znajdź"
    QLineEdit* ParamOdb;    // "Nazwisko i imię odbierającego"
    QLineEdit* ParamNaz;    // "Nazwisko i imię wystawiającego"
    QLineEdit* ParamMie;    // "Miejsce wystawiania"
    QCheckBox* ParamDru;    // "Drukować opis zdarzenia gospodarczego"
    QLineEdit* ParamSto;    // "Treść stopki faktury"
    QPushButton* ButOK;     // "&Pokaż"
    QPushButton* ButAN;     // "&Anuluj"

    // The source buttons ("…CzyFak", "…CzyPar", "…CzyNie") and the save buttons ("…ZapFak",
    // "…ZapPar", "…ZapNie") of a parameter; the imprint has no "…Fak" buttons (nullptr).
    QToolButton* sourceButton(PrintParameter parameter, PrintSource source) const;
    QToolButton* saveButton(PrintParameter parameter, SaveMode mode) const;

    // What the five controls hold.
    InvoicePrintValues shown() const;
    // The invoice the "CzyFak" sources, the saves with the invoice and the printout use.
    std::optional<InvoiceNumber> chosenInvoice() const { return chosen_; }
    // The list window's "Wystawia:" text as this dialog holds it.
    const QString& issuerBox() const { return issuerBox_; }
    const SaveModes& saveModes() const { return modes_; }

    void BitBtn1Click(); // "Znajdź"
    void ButOKClick();   // "&Pokaż"
    void ButANClick();   // "&Anuluj"
    // "&Anuluj", Esc and closing the window all keep what the dialog remembers first.
    void reject() override;

    // How the preview is shown; the print parameters dialog's preview unless a test replaces it.
    std::function<void(const report::Document&)> showPreview;

signals:
    // The remember save put the issuing person into "Wystawia:"; the list shows it there.
    void issuerRemembered(const QString& issuer);
    // "ParamFakt.par" was saved; the list reads the invoicing parameters again.
    void invoicingParametersSaved();
    // The invoice's own print values were saved.
    void invoiceChanged(const invoices::InvoiceNumber& invoice);

private:
    TParQRFakt(shell::Program& program, QWidget* parent);
    void start(const InvoiceNumber& invoice, const QString& issuerBox);
    void choose(const InvoiceNumber& invoice);
    void sourceClicked(PrintParameter parameter, PrintSource source);
    void saveClicked(PrintParameter parameter, SaveMode mode);
    void pressSourceButtons();
    void applySources();
    void setValues(const InvoicePrintValues& values);
    bool rememberSave();

    shell::Program& program_;
    QString folder_;
    InvoicingParameters parameters_;
    InvoicePrintSettings settings_;     // the twelve lines with the sources chosen now
    InvoicePrintSettings settingsBase_; // as last read or saved: what a save puts its changes over
    QString issuerBox_;
    SaveModes modes_{};
    std::optional<InvoiceNumber> chosen_;
    std::optional<store::Record> chosenHeader_;
    std::array<std::array<QToolButton*, 4>, PrintParameterCount> sources_{};
    std::array<std::array<QToolButton*, 4>, PrintParameterCount> saves_{};
    ImprintGroup* imprint_ = nullptr;

    static QPointer<TParQRFakt> instance_;
};

} // namespace invoices::ui
