#pragma once
// The company catalogue `ksiegi`: adding a company with its folder, changing its symbol and
// description, deleting it with its folder, and choosing it to work on. Records are named by
// their company number `NumFir`, which the store gives once and never again.

#include "base/refusal.h"
#include "store/record.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

namespace shell {

class Program;

// A refusal of a catalogue or another operation of the program's domain (not of the store).
class CatalogueRefusal : public base::Refusal {
public:
    CatalogueRefusal(Kind kind, const QString& caption, const QString& message, const QString& field = {})
        : base::Refusal(kind, caption, message, field) {}
};

inline constexpr int CompanySymbolWidth = 15;
inline constexpr int CompanyDescriptionWidth = 40;

inline const QString DeleteCompanyQuestion = QStringLiteral("Usunąć wybraną firmę ?");

class CompanyCatalogue {
public:
    explicit CompanyCatalogue(Program& program);

    // Every record in primary order (symbol, then number).
    std::vector<store::Record> list() const;
    std::optional<store::Record> find(int numFir) const;
    std::optional<store::Record> findBySymbol(const QString& symbol) const; // the first with that symbol

    // "Dopisanie firmy": a new folder filled from the template, a record "FIRMA" + (largest
    // number + 1) with "Opis firmy"; the company alias points at the new folder. Returns the new
    // record's number. Refused with "Błąd" when the folder cannot be made.
    int add(const QDateTime& now = QDateTime::currentDateTime());

    // "Zapamiętaj": the symbol without blanks around it and in capitals. A symbol longer than 15
    // characters or a description longer than 40 is refused (InputRefusal), as the two boxes
    // take no more.
    void modify(int numFir, const QString& symbol, const QString& description);

    // "Usunięcie firmy". `confirm` is asked the delete question and answers yes or no. Returns
    // true when the record was deleted. Refusals carry the warnings of the catalogue.
    bool remove(int numFir, const std::function<bool(const QString&)>& confirm);

    // "&Wybierz": opens the company (see Program::openCompany).
    void choose(int numFir);

    // "&Nie wybieraj": the open company, if any, stays open on its own folder.
    void leaveWithoutChoosing();

    bool isEmpty() const;

    // The folder name of a company added at this moment: "ZUROVAV_" + days since 30 December
    // 1899 with the time of day as the fraction, shortest form up to 15 significant digits.
    static QString folderNameFor(const QDateTime& moment, QChar decimalPoint);

private:
    store::Record require(int numFir) const;

    Program& program_;
};

} // namespace shell
