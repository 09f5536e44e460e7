#pragma once
// The two rate files of the program folder: "Tab_rycz.par" with the flat-rate tax percentages
// for trade, production and services (three lines), and "ParamZUS.ini" with the social-insurance
// contribution base and rates (an initialization file of sections and keys). Numbers are written
// with the locale's decimal separator. A missing file gives the defaults; a damaged one gives
// what reads and the defaults elsewhere, with a message naming what was wrong. Both are saved
// like "Param.par": under a lock, atomically, only when their text changes.

#include "store/money.h"

#include <QString>

#include <array>

namespace incometax {

inline const QString FlatRatesFileName = QStringLiteral("Tab_rycz.par");
inline const QString ContributionsFileName = QStringLiteral("ParamZUS.ini");

// ---- flat-rate percentages ----

struct FlatRates {
    Money trade = Money::fromZloty(3);       // "Handel"
    Money production = Money::fromZloty(6);  // "Produkcja"
    Money services = Money::fromZloty(9);    // "Usługi"
    bool operator==(const FlatRates&) const = default;
};

struct FlatRatesReading {
    FlatRates rates;
    bool fileFound = false;
    QString problem; // empty when the file was missing or read cleanly
};

FlatRatesReading readFlatRates(const QString& programFolder);
// Refuses (shell::InputRefusal naming the row) a rate outside 2.0 … 10.0 or not in steps of 0.1,
// as the dialog's boxes take them; otherwise writes the three lines "#0.00". Returns an error
// text of the writing, empty on success.
QString writeFlatRates(const QString& programFolder, const FlatRates& rates);

// ---- social-insurance contributions ----

// The thirteen values in the order the file keeps them.
enum class ContributionKey { Podstawa, PUE, PUR, PUC, PUW, PF3, PUZ, FUE, FUR, FUC, FUW, FFP, FFG };
inline constexpr int ContributionKeyCount = 13;
QString contributionKeyName(ContributionKey key);

struct ContributionSettings {
    // The base in złoty, then the rates in %; the defaults are those of a file not yet written.
    std::array<Money, ContributionKeyCount> values = defaults();

    Money& operator[](ContributionKey key) { return values[static_cast<size_t>(key)]; }
    Money operator[](ContributionKey key) const { return values[static_cast<size_t>(key)]; }

    // The dialog's sums.
    Money insuredTotal() const; // PUE + PUR + PUC + PUW
    Money payerTotal() const;   // FUE + FUR + FUC + FUW
    Money grandTotal() const;   // both rows
    Money fundsTotal() const;   // FFP + FFG

    static std::array<Money, ContributionKeyCount> defaults();
    bool operator==(const ContributionSettings&) const = default;
};

struct ContributionReading {
    ContributionSettings settings;
    bool fileFound = false;
    QString problem; // empty when the file was missing or read cleanly
};

// A key missing from an existing file reads as 0; a value that is no number takes its default
// and is named in the problem.
ContributionReading readContributionSettings(const QString& programFolder);
// Refuses (shell::InputRefusal naming the key) a negative value, a rate above 100 and a base beyond
// the input limit; otherwise writes the thirteen values. Returns an error text of the writing.
QString writeContributionSettings(const QString& programFolder, const ContributionSettings& settings);

// "# ### ##0.00 % ", how the dialog shows its sums.
QString percentSumText(Money rate);

} // namespace incometax
