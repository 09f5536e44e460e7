#pragma once
// The program-wide catalogue of tax offices `urzedy`: each office with its address and the two
// accounts into which income tax and VAT are paid. Companies and owners name an office by its
// postal code, so the code is unique in the catalogue.

#include "store/record.h"

#include <QString>

#include <optional>
#include <vector>

namespace shell {
class Program;
}

namespace catalogues {

inline const QString DuplicatePostalCodeMessage =
    QStringLiteral("W bazie istnieje już Urząd o podanym kodzie pocztowym. Kod musi być unikalny");
inline const QString ErrorCaption = QStringLiteral("Błąd");
inline const QString DeleteQuestion = QStringLiteral("Usunąć wybrany zapis");
inline const QString DeleteCaption = QStringLiteral("UWAGA !!!");

// What a caller takes from the list on OK.
struct SelectedTaxOffice {
    QString MIEJSC_US;
    QString URZAD;
    QString KOD_POCZT;
};

// The boxes of the office editor.
struct TaxOfficeInput {
    QString town;              // MIEJSC_US
    QString name;              // URZAD
    QString street;            // ULICA
    QString houseNumber;       // NR_DOMU
    QString postalCode;        // KOD_POCZT, "99-999"
    QString bankName;          // characters 1-28 of BANK
    QString incomeCheckDigits; // BankLK
    QString bankNumber;        // NrBank
    QString incomeAccount;     // KONTODOCH
    QString vatCheckDigits;    // characters 29-30 of BANK
    QString vatAccount;        // KONTOVAT
};

// `BANK`: the bank's name trimmed and padded with blanks to 28 characters, then the VAT account's
// check digits as typed.
QString composeBank(const QString& bankName, const QString& vatCheckDigits);

// The calculated fields `Bank28` and `BankLKVAT`.
void computeTaxOfficeFields(store::Record& office);
// The two account numbers as shown: check digits, bank number and account joined by "-".
QString incomeTaxAccount(const store::Record& office);
QString vatAccount(const store::Record& office);
SelectedTaxOffice taxOfficeSelection(const store::Record& office);

// The boxes as they are checked and stored: every text in capitals, the postal code as the mask
// "99-999" takes it (the empty mask "  -   " when none is typed). Refuses (shell::InputRefusal,
// naming the field) a text longer than its box takes and a postal code the mask does not let
// through.
TaxOfficeInput taxOfficeInput(const TaxOfficeInput& typed);

// The editor's boxes for a new office ("NBP" as the bank) and for changing an office.
TaxOfficeInput newTaxOfficeInput();
TaxOfficeInput taxOfficeInputFrom(const store::Record& office);

class TaxOffices {
public:
    explicit TaxOffices(shell::Program& program);

    // Every office in the order of the primary index (town, postal code, name), with the
    // calculated fields.
    std::vector<store::Record> list() const;
    // The same in postal code order (index `ixKodPoczty`).
    std::vector<store::Record> listByPostalCode() const;
    // The `Lp` of the first office at or after the text in town order or postal code order (the
    // last office when every office lies before it); nothing in an empty catalogue.
    std::optional<int> nearest(bool byPostalCode, const QString& text) const;
    std::optional<store::Record> findByPostalCode(const QString& postalCode) const;
    std::optional<store::Record> find(int lp) const;

    // Whether another office has this postal code: for a new office (lp 0) any office, for a
    // change an office other than the one with this `Lp`.
    bool isPostalCodeTaken(const QString& postalCode, int lp = 0) const;

    // Adding and changing store `taxOfficeInput(input)`; they refuse a postal code already taken
    // with the duplicate message and write nothing. Both return the stored record.
    store::Record add(const TaxOfficeInput& input);
    store::Record change(int lp, const TaxOfficeInput& input);
    // Deletes the office; companies and owners naming it keep their postal code.
    void remove(int lp);

private:
    store::Record store(int lp, const TaxOfficeInput& input);
    shell::Program& program_;
};

} // namespace catalogues
