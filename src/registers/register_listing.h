#pragma once
// The layout the register printouts share (A4 landscape): each document on two or three lines, a
// first line of texts (number, dates, document number, contractor, NIP, description) and under it
// a grid of amount cells in two tiers: line 2 holds the correction mark, the register symbol, the
// ledger-column mark, the document's net, VAT and gross and seven cells of the upper tier; line 3
// holds seven cells of the lower tier. Every page ends with three footer blocks laid out like
// lines 2 and 3 ("Suma folio:", "Przeniesienie z folio:", "RAZEM:"), and the printout with
// "KONIEC ZESTAWIENIA". Which register, which documents and which amounts go into the cells is
// the printout's own.

#include "report/page_model.h"
#include "report/report.h"
#include "store/cursor.h"
#include "store/money.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace shell {
class Program;
}

namespace registers {

// Which documents a register printout takes, as its print parameters dialog chooses them.
struct RegisterPrintChoice {
    int month = 1;              // 1..12; 0 for the whole working year where the printout allows it
    QString symbol;             // `ParSymb_Rej`: a register symbol's beginning; blank takes every register
    bool documents = true;      // `ParDok`: documents that are no corrections
    bool corrections = true;    // `ParDok_Kor`: corrections
    bool companies = true;      // `ParFir`: sales to businesses (sales only)
    bool privatePersons = true; // `ParFir_Nie`: sales to private persons (sales only)
};

// Whether a register symbol begins with the chosen symbol (blanks around it trimmed), letter case
// included; a blank choice takes every symbol.
bool symbolChosen(const QString& registerSymbol, const QString& chosen);
// Whether a document passes the choice's symbol, correction and (for sales) buyer choices.
bool documentChosen(const store::Record& document, const RegisterPrintChoice& choice, bool sales);

// The register's documents placed in `month` of `year` (0: the whole year), in the register's
// order; the month is the cursor's restriction.
std::unique_ptr<store::Cursor> openRegisterMonth(shell::Program& program, bool sales, int year, int month);

// The contractor as printed: trimmed name, a blank, trimmed address, cut to 60 characters.
QString contractorText(const store::Record& document);
// The ledger columns a document goes into: "7" and/or "8" for a sale; "10", "11", "12", "13",
// "14", "16" run together for a purchase (for example "1014").
QString salesColumnMark(const store::Record& document);
QString purchaseColumnMark(const store::Record& document);

// The period of a page header: "Marzec.2026", or "Cały rok.2026" for month 0.
QString registerPeriodText(const QStringList& monthNames, int month, int year);

// The seven cells of a tier, and line 2's cells: the document's net, VAT and gross, then the
// upper tier.
inline constexpr int TierCells = 7;
inline constexpr int DocumentCells = 3;
inline constexpr int SecondLineCells = DocumentCells + TierCells;

// A document as its lines print it (the running number is the listing's own).
struct ListingRow {
    QString firstDate, secondDate, number, contractor, nip, description;
    QString correction, symbol, mark;
    std::array<Money, SecondLineCells> second{};
    std::array<Money, TierCells> third{};
    bool thirdLine = false;
};

// Amounts summed per cell, as the footer prints them.
struct ListingSums {
    std::array<Money, SecondLineCells> second{};
    std::array<Money, TierCells> third{};
    void add(const ListingSums& other);
    void add(const ListingRow& row);
};

// A heading over some cells of a tier: its caption and one sub-caption per cell from `first`.
struct ListingGroup {
    int first = 0;
    QString caption;
    QStringList columns;
};

struct ListingLayout {
    QString title;   // "Rejestr Sprzedaży VAT za okres"
    QString period;  // registerPeriodText
    QString company; // the company line
    QString firstDateHeader, secondDateHeader;
    std::vector<ListingGroup> upper, lower;
    // Captions of the two amount lines at the foot of the column header ("Pozostałe -->",
    // "Środki trwałe -->") when both lines share the upper tier's headings; empty otherwise.
    QStringList lineLabels;
    // The cells that hold amounts (printed and summed); the others stay empty.
    std::array<bool, SecondLineCells> secondAmounts{};
    std::array<bool, TierCells> thirdAmounts{};
};

class RegisterListing {
public:
    // Lists the documents of `documents` that `accept` takes, each as `rowOf` makes it.
    RegisterListing(ListingLayout layout, std::unique_ptr<store::Cursor> documents,
                    std::function<bool(const store::Record&)> accept,
                    std::function<ListingRow(const store::Record&)> rowOf);

    // Adds texts under "KONIEC ZESTAWIENIA" from the totals of the whole printout; the band's
    // height is the caller's to extend.
    std::function<void(report::Band& summary, double top, const ListingSums& totals)> summaryExtra;
    double summaryExtraHeight = 0;

    report::Document layout(const report::PageReady& pageReady = {});

private:
    void buildColumnHeader();
    void buildDetail();
    void buildFooter();
    void buildSummary();

    ListingLayout layout_;
    std::unique_ptr<store::Cursor> documents_;
    std::function<bool(const store::Record&)> accept_;
    std::function<ListingRow(const store::Record&)> rowOf_;
    report::Report report_;
    ListingRow row_;
    ListingSums pageSums_, carried_;
};

} // namespace registers
