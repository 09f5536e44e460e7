#pragma once
// The owners of the company (`spolka`): each with personal and address data, a tax office, a
// personal account, the amount by which his tax is reduced and a share in the company's income
// for each month. Every owner has twelve records of monthly data (`dane_mc`), made with him and
// deleted with him together with his income sources; the shares of all owners must total 100 %
// in every month (ownerSharesMessage).

#include "store/record.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace incometax {

inline const QString OwnersTable = QStringLiteral("spolka");
inline const QString MonthDataTable = QStringLiteral("dane_mc");
inline const QString SourcesTable = QStringLiteral("zrodla");

// The share field of a month: "UDZIAL01" … "UDZIAL12".
const QString& ownerShareField(int month);
// A month's share as the computations hold it: single precision.
float ownerShare(const store::Record& owner, int month);

// The calculated fields: `Dokument` ("Dowód osob" for an identity card, otherwise "Paszport") and
// `NazwiskoImie12` (surname and both first names, trimmed, joined by blanks).
void computeOwnerFields(store::Record& owner);

// The owner edit dialog's fields: what it lets the user type and how.
QStringList ownerTypedFields();

// A new owner as the dialog starts: identity card, man, the first province, citizenship
// "POLSKIE", no shares, the program's tax-free reduction and the tax office of the owner current
// in the calling screen.
store::Record newOwnerRecord(shell::Program& program, const QString& currentOffice = {});

// The record as it is stored: every text in capitals except telephone and e-mail, trimmed codes,
// "D"/"P" and "M"/"K" kept. Refuses (shell::InputRefusal naming the field) a text longer than its
// box, a postal code outside "99-999", a document kind or sex that the lists do not offer, a share
// outside 0 … 100, an amount beyond the input limit and a tax office the catalogue does not hold.
store::Record ownerInput(shell::Program& program, const store::Record& typed);

// "Rep01" … "Rep11": month n's share copied into months n+1 … 12.
void copyShareForward(store::Record& owner, int month);

// The share check: twelve single-precision sums; one line per month whose sum is not exactly
// 100 ("Udziały w miesiącu 1 są mniejsze od 100%. Popraw udziały !!!" + CR LF); empty when every
// month totals 100.
QString ownerSharesMessage(const std::vector<store::Record>& owners);

class Owners {
public:
    explicit Owners(shell::Program& program);

    // Every owner in the primary order (surname, first names, PESEL, number), with the
    // calculated fields.
    std::vector<store::Record> list() const;
    std::optional<store::Record> find(int lp) const;
    // The share check over every owner of the company.
    QString sharesMessage() const;

    // Adds the owner (ownerInput) and his twelve month records, months 1 … 12, in one unit of
    // work; returns the stored owner with his number.
    store::Record add(const store::Record& typed);
    // Writes the typed fields (ownerInput) over the owner.
    store::Record change(int lp, const store::Record& typed);
    // Deletes the owner's income sources, his month records and him, in one unit of work.
    void remove(int lp);

private:
    shell::Program& program_;
};

} // namespace incometax
