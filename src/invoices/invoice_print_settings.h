#pragma once
// What the invoice print dialog decides and keeps: the five print parameters (the issuing
// person's name, the place of issue, whether the business event's description is printed, the
// footer and the "oryginał/kopia" imprint with its copies), where each takes its value from (the
// chosen invoice, the invoicing parameters, or what this dialog used last time), and how each is
// saved back. The dialog's choices live in the company folder in "ParamFaktDruk.par", twelve
// lines in code page 1250, saved under a lock like every parameter file.

#include "invoices/invoice_records.h"
#include "invoices/invoicing_parameters.h"
#include "store/record.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace shell {
class Program;
}

namespace invoices {

inline const QString InvoicePrintSettingsFileName = QStringLiteral("ParamFaktDruk.par");
inline const QString InvoicePrintCaption = QStringLiteral("Parametry wydruku");
inline const QString InvoiceNotFoundMessage =
    QStringLiteral("Nie znaleziono faktury o podanym numerze !!! Ustawiam się na następnej najbliższej");

inline const QString ImprintBoth = QStringLiteral("NadRaz");     // "Oryginał / Kopia" for striking out
inline const QString ImprintNone = QStringLiteral("NadBez");     // no imprint
inline const QString ImprintSeparate = QStringLiteral("NadOdz"); // separate originals and copies

inline constexpr int ReceiverWidth = 40;

// "Nie ma faktury serii "A" o numerze 12.": a printout or save asked for an invoice that is gone.
QString missingInvoiceMessage(const InvoiceNumber& number);

enum class PrintParameter { Issuer, Place, Description, Footer, Imprint };
inline constexpr int PrintParameterCount = 5;
inline constexpr std::array<PrintParameter, PrintParameterCount> AllPrintParameters{
    PrintParameter::Issuer, PrintParameter::Place, PrintParameter::Description, PrintParameter::Footer,
    PrintParameter::Imprint};

// Where a parameter takes its value from. Only the issuing person's name may have none (all its
// buttons up); the imprint never comes from the invoice.
enum class PrintSource { None, Invoice, Parameters, LastTime };

// How a parameter is saved by the save buttons. Not chosen until a save button of the parameter
// is pressed; every save turns the modes it concerns into Remember.
enum class SaveMode { NotChosen, Remember, Parameters, Invoice };
using SaveModes = std::array<SaveMode, PrintParameterCount>;

// The imprint with the counts of its mode.
struct ImprintChoice {
    QString mode = ImprintBoth;
    int copies = 2;         // "NadRaz" and "NadBez": the number of copies
    int originals = 1;      // "NadOdz": "Ile oryginałów"
    int separateCopies = 1; // "NadOdz": "Ile kopii"

    bool operator==(const ImprintChoice&) const = default;
};
// The imprint and counts the invoicing parameters hold.
ImprintChoice imprintOf(const InvoicingParameters& parameters);

// What the five controls of the dialog hold.
struct InvoicePrintValues {
    QString issuer;
    QString place;
    bool description = false;
    QString footer;
    ImprintChoice imprint;

    bool operator==(const InvoicePrintValues&) const = default;
};

// The twelve lines of "ParamFaktDruk.par".
struct InvoicePrintSettings {
    QString issuer;                                       // 1: the list window's "Wystawia:" text
    PrintSource issuerSource = PrintSource::Invoice;      // 2
    QString place;                                        // 3: the place used last time
    PrintSource placeSource = PrintSource::Invoice;       // 4
    bool description = false;                             // 5: "DruTak" / "DruNie"
    PrintSource descriptionSource = PrintSource::Invoice; // 6
    QString footer;                                       // 7: the footer used last time
    PrintSource footerSource = PrintSource::Invoice;      // 8
    ImprintChoice imprint;                                // 9-11: mode, count, count of copies for "NadOdz"
    PrintSource imprintSource = PrintSource::Parameters;  // 12

    PrintSource source(PrintParameter parameter) const;
    void setSource(PrintParameter parameter, PrintSource source);
    QStringList lines() const;

    bool operator==(const InvoicePrintSettings&) const = default;
};

// The text of a source in the file ("NazCzyFak", "MieCzyPar", "NadCzyNie", …); empty for none.
QString sourceCode(PrintParameter parameter, PrintSource source);

// The settings a missing file is created with: the "Wystawia:" text, the invoicing parameters'
// place, description choice, footer, imprint and counts; the invoice as the source of the first
// four, the invoicing parameters as the imprint's.
InvoicePrintSettings defaultPrintSettings(const InvoicingParameters& parameters, const QString& issuerBox);

QString invoicePrintSettingsPath(const QString& companyFolder);

struct InvoicePrintSettingsReading {
    InvoicePrintSettings settings;
    bool fileFound = false;
    QString problem; // empty when the file was missing or read cleanly
};

// Reads the twelve lines. A line that is missing or does not read (a source or mode not among its
// values, a count that is no whole number in its range, a text longer than its box) takes its
// value from `defaults`, and `problem` names it; so does a whole file that cannot be read. The
// file is not changed.
InvoicePrintSettingsReading readInvoicePrintSettings(const QString& companyFolder,
                                                     const InvoicePrintSettings& defaults);

// Writes the twelve lines (only when the text changes). Returns an error text, empty on success.
QString writeInvoicePrintSettings(const QString& companyFolder, const InvoicePrintSettings& settings);

// Saves the lines changed from `base` (as last read or saved) to `wanted` over what the file holds
// now, so that a line another program saved meanwhile stays (the imprint's three lines count as
// one); a file that does not read is replaced whole. `wanted` becomes what the file holds.
// Returns an error text, empty on success.
QString saveInvoicePrintSettings(const QString& companyFolder, const InvoicePrintSettings& base,
                                 InvoicePrintSettings& wanted);

// Opening the dialog: a missing file is created with the defaults, then the file is read.
// `writeError` is set when creating it failed.
InvoicePrintSettingsReading prepareInvoicePrintSettings(const QString& companyFolder,
                                                        const InvoicingParameters& parameters,
                                                        const QString& issuerBox, QString* writeError);

// Applying the sources: each parameter whose source is not None takes the value of its source.
// From the invoice: `BKTOWYSTAWIA`, `BMIEJSCEWYST`, `BZDARZOPISDRUK`, `BSTOPKA` (nothing changes
// without an invoice); from the parameters: the issuing person, place, "DruTak", footer and the
// imprint with its counts; last time: the "Wystawia:" text, lines 3, 5, 7 and 9-11.
void applyPrintSources(InvoicePrintValues& values, const InvoicePrintSettings& settings,
                       const InvoicingParameters& parameters, const std::optional<store::Record>& invoice,
                       const QString& issuerBox);

// Refuses (shell::InputRefusal naming the field) what the dialog's boxes cannot hold: a name or
// place over 40 characters, a footer over 160, copies outside 1 … 99 ("NadOdz": originals 1 … 99,
// copies 0 … 99), an imprint mode other than the three.
void checkInvoicePrintValues(const InvoicePrintValues& values);

// The remember save: every parameter whose mode is Remember is kept for the next use of the
// dialog (the name goes into the "Wystawia:" text, the others into lines 3, 5, 7 and 9-11); then
// the file is saved (saveInvoicePrintSettings, over `base`) with line 1 from the "Wystawia:" text
// and the current sources, and every mode becomes Remember; `base` and `settings` then hold what
// the file holds. Returns an error text, empty on success.
QString rememberPrintValues(const QString& companyFolder, const InvoicePrintValues& values, SaveModes& modes,
                            InvoicePrintSettings& base, InvoicePrintSettings& settings, QString& issuerBox);

// The save into the invoicing parameters: every parameter whose mode is Parameters replaces its
// value in `parameters` (as last read), and the changed lines are saved into "ParamFakt.par";
// every mode becomes Remember. Returns an error text, empty on success.
QString savePrintValuesToParameters(const QString& companyFolder, const InvoicePrintValues& values, SaveModes& modes,
                                    InvoicingParameters& parameters);

// The save with the invoice: `BKTOWYSTAWIA`, `BMIEJSCEWYST`, `BZDARZOPISDRUK` and `BSTOPKA` of the
// stored invoice take the values whose mode is Invoice, in one unit of work; the modes of those
// four parameters become Remember. Refused (store::StoreError) when there is no such invoice.
void savePrintValuesToInvoice(shell::Program& program, const InvoiceNumber& number, const InvoicePrintValues& values,
                              SaveModes& modes);

// "Znajdź": the invoice with that series and number, or else the nearest one on the invoices'
// key (the first at or after it, the last when none follows); nothing when there is no invoice.
struct InvoiceSearch {
    std::optional<store::Record> header;
    bool exact = false;
};
InvoiceSearch findInvoiceOrNearest(shell::Program& program, const InvoiceNumber& number);

// The name printed after "Odebrał: " at first: the buyer's receiving person ("ODBIera") when the
// invoice names a buyer that the contractor catalogue holds; otherwise empty.
QString initialReceiver(shell::Program& program, const store::Record& header);

} // namespace invoices
