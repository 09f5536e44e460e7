#pragma once
// The PIT-5 advance of one owner, worked out from the company's monthly sums and stock-taking
// entries, the owner's share, his other income sources and monthly data, the tax scale and his
// tax reduction. Nothing is written. Intermediates are kept in extended precision, shares in
// single precision, and every result is stored to the nearest 0.0001.

#include "incometax/pit5_figures.h"
#include "incometax/tax_scale.h"
#include "store/record.h"

#include <array>
#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace incometax {

// A month's row of the monthly sums: the ledger columns the computation reads.
struct LedgerMonthSums {
    Money SPRZED_WYR, SPRZED_USL, TOWARY, UBOCZNE, REKLAMA, PLACE, KOSZTY;
};

// A stock-taking entry of the ledger: its month and its amount of column 10.
struct StockEntry {
    int month = 0;
    Money TOWARY;
};

// Everything the computation reads, gathered in one pass over the tables.
struct Pit5Input {
    int workingYear = 0;
    store::Record company;                 // `firma`
    store::Record owner;                   // `spolka`
    std::optional<store::Record> office;   // the owner's tax office
    std::vector<store::Record> allOwners;  // for the share check
    std::vector<store::Record> sources;    // the owner's, in `ixRodzajLP` order
    std::array<std::optional<store::Record>, 12> monthData; // `dane_mc` of months 1 … 12
    std::array<std::optional<LedgerMonthSums>, 12> sums;    // `suma_mc` of months 1 … 12
    std::vector<StockEntry> closingStock;  // "REM-K" entries in the order of `ixKonto`
    std::vector<StockEntry> openingStock;  // "REM-P" entries likewise
    std::vector<TaxBracket> scale;
};

// Reads the input for the owner from the open company and the program-wide tables. Throws
// store::StoreError when the owner does not exist.
Pit5Input readPit5Input(shell::Program& program, int ownerLp);

// The computation for settlement month 1 … 12.
Pit5Figures ComputePit5(const Pit5Input& input, int settlementMonth);
Pit5Figures ComputePit5(shell::Program& program, int ownerLp, int settlementMonth);

// The stock-taking differences (opening − closing) of months 1 … 12 after the two passes that
// reconcile each month's closing stock with the next month's opening stock; each mismatch adds
// its message and is settled in memory.
std::array<Money, 12> stockDifferences(const std::vector<StockEntry>& closing, const std::vector<StockEntry>& opening,
                                       QStringList& messages);

// The title of the owner's tax transfer: "Podatek z PIT-5 za m-c 11.2026+zaliczka na Grudzień;
// NIP podatnika: …" and the like.
QString pit5TransferTitle(const Pit5Figures& figures);

} // namespace incometax
