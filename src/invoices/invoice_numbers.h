#pragma once
// Numbering of invoices within their series: the number the editor proposes and the check of a
// typed number for a new invoice.

#include "invoices/invoice_records.h"

#include <QString>

namespace shell {
class Program;
}

namespace invoices {

inline const QString NumberTakenMessage = QStringLiteral(
    "Faktura o podanym numerze już istnieje. W trybie wprowadzania numer musi być unikalny. Jeżeli chcesz "
    "zmienić treść istniejącej faktury to anuluj teraz wprowadzanie, wybierz fakturę z listy i przejdź do "
    "modyfikacji.");
inline const QString InvalidNumberMessage = QStringLiteral("Niedopuszczalny numer faktury !!!");

enum class NumberCheck { Free, Taken, Invalid };

class InvoiceNumbering {
public:
    explicit InvoiceNumbering(shell::Program& program) : program_(program) {}

    // One more than the highest number of the series below 9 999 999 (the lowest number at or
    // above it, when there is one); 1 for a series without invoices. Series compare exactly.
    int NextInvoiceNumber(const QString& series) const;
    // For a new invoice: Taken when the series already has the number, Invalid for a number
    // of 0 or less.
    NumberCheck check(const InvoiceNumber& number) const;
    static QString messageOf(NumberCheck result); // empty for Free

private:
    shell::Program& program_;
};

} // namespace invoices
