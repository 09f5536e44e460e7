// The SERIES NUMBER arguments of the invoice commands: what is taken, and what is refused and how
// (a usage error, exit 2, before the series width refusal, exit 1).

#include "errors.h"
#include "invoice_number_argument.h"
#include "shell/input_rules.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// "SERIES/NUMBER rest…" as taken, or "usage: …" / "refused FIELD: …" as thrown.
std::string outcome(const QStringList& arguments, std::optional<int> lowest)
{
    cli::CommandArguments args(arguments);
    try {
        const invoices::InvoiceNumber n = cli::takeInvoiceNumber(args, lowest);
        // The arguments left over are joined with single spaces, so when nothing is left the
        // result ends in a bare space, as in "A/0 ".
        return QStringLiteral("%1/%2 %3").arg(n.series).arg(n.number).arg(args.remaining().join(QLatin1Char(' '))).toStdString();
    } catch (const cli::UsageError& e) {
        // A usage error is caught before an input refusal, and each result gets its own prefix, so
        // a case shows which of the two stopped it and with what message.
        return "usage: " + e.message().toStdString();
    } catch (const shell::InputRefusal& e) {
        return "refused " + e.field().toStdString() + ": " + e.message().toStdString();
    }
}

} // namespace

TEST(InvoiceNumberArgument, TakesTheSeriesInCapitalsAndLeavesWhatFollows)
{
    // A lowercase "a" comes back as series "A", and the "--text" that follows is left in the
    // arguments.
    EXPECT_EQ(outcome({"a", "12", "--text"}, 1), "A/12 --text");
    // An empty first argument is the empty series, written as nothing before the slash.
    EXPECT_EQ(outcome({"", "5"}, std::nullopt), "/5 ");
    EXPECT_EQ(outcome({"A", "0"}, std::nullopt), "A/0 ") << "without a lowest number any whole number is taken";
}

TEST(InvoiceNumberArgument, RefusesWhatNamesNoInvoice)
{
    const struct {
        QStringList args;
        std::optional<int> lowest;
        const char* expected;
    } cases[] = {
        {{}, std::nullopt, "usage: Brak argumentu SERIES."},
        {{"A"}, std::nullopt, "usage: Brak argumentu NUMBER."},
        {{"A", "--text"}, 1, "usage: Nieznana opcja: --text"},
        {{"A", "dwanaście"}, std::nullopt, "usage: NUMBER ma być numerem faktury (liczbą całkowitą), podano dwanaście."},
        {{"A", "1.5"}, 1, "usage: NUMBER ma być numerem faktury (liczbą całkowitą od 1), podano 1.5."},
        {{"A", "0"}, 1, "usage: NUMBER ma być numerem faktury (liczbą całkowitą od 1), podano 0."},
        {{"ABC", "x"}, std::nullopt, "usage: NUMBER ma być numerem faktury (liczbą całkowitą), podano x."},
    };
    // The "ABC", "x" case shows that a bad NUMBER is reported as a usage error even when the
    // series would be refused.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(outcome(c.args, c.lowest), c.expected);
    }
    // "ABC" with a valid number gets past the NUMBER check, so the refusal comes from the series
    // width check and names the BID field.
    const std::string tooLong = outcome({"ABC", "1"}, std::nullopt);
    // rfind with position 0 returns 0 only when the text starts with the prefix, so this checks
    // the prefix without fixing the rest of the message.
    EXPECT_EQ(tooLong.rfind("refused BID: ", 0), 0u) << tooLong;
}
