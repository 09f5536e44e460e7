#pragma once
// The open company's data: its one `firma` record, read when the company is opened and written
// by the company data window and `company set`. Names, addresses (but not the telephone numbers
// and e-mail), the short name and the bank fields are kept in capitals; every text is cut to its
// field's width when saved; an empty postal code is kept as the masked blank "  -   ". What the
// window's controls would not let through is refused, whichever way the record comes.

#include "store/record.h"

#include <QString>

namespace shell {

class Program;

// The blank postal code as the "99-999" mask leaves it: blanks kept, the dash stored.
inline const QString EmptyPostalCode = QStringLiteral("  -   ");

// Whether the company data window types this `firma` field in capitals.
bool isCapitalsCompanyField(const QString& fieldName);
// The most characters the window lets the user type into a text field of `firma` (a longer field
// is cut to its width when saved, a shorter one is all the field's control takes); 0 for a
// field it has no box for.
int companyTypedLength(const QString& fieldName);
// The highest starting ledger number the window's spin box takes.
inline constexpr int HighestLedgerStartNumber = 999999;

// The fields the window shows or keeps without letting the user change them: the lump-sum flag
// `Ryczalt` (shown), the current invoice number `NrFakt` and the company password `H` (hidden).
bool isUnchangeableCompanyField(const QString& fieldName);

// The record as it will be stored: capitals where they belong (the store cuts texts to their
// fields' widths),
// the two address postal codes never empty.
store::Record normalizedCompanyRecord(const store::Record& record);

// Reads the open company's `firma` record. A company without one gets an empty record of the
// table (flags off), which saving then creates.
store::Record readCompanyData(Program& program);

// Reads the open company's record and makes it the program's company record (what the status bar
// and the tax computations read). Run whenever a company is opened.
store::Record loadCompanyData(Program& program);

// Writes the record's fields into the company's `firma` record (creating it when missing), in one
// unit of work, and makes the stored record the program's company record. Returns it. Refuses
// (shell::InputRefusal, naming the field) a change of an unchangeable field, a changed text longer
// than its box takes, a postal code the mask "99-999" does not let through and a starting ledger
// number outside 0..999999; NIP and REGON are kept without blanks around them.
store::Record saveCompanyData(Program& program, const store::Record& record);

} // namespace shell
