#pragma once
// The purchase document editor "Rejestr Zakupów VAT - wprowadzanie" / "… - modyfikacja"
// (`TRejzEdit`): per VAT row whether the purchase concerns a fixed asset (ST) and whether it
// serves taxed (OP) or exempt (ZW) sales; the ledger base is split over ledger columns 10, 11, 12,
// 13, 14 and 16 and the part not booked, the column list choosing which one takes the rest.

#include "registers/purchase_document_input.h"
#include "registers/ui/register_editor.h"

class QCheckBox;

namespace registers::ui {

inline const QString FixedAssetHint = QStringLiteral("Zaznacz to pole jeżeli zakup dotyczy środka trwałego");
inline const QString TaxedSalesHint =
    QStringLiteral("Zaznacz to pole jeżeli zakup przyczynia się do sprzedaży opodatkowanej");
inline const QString ExemptSalesHint =
    QStringLiteral("Zaznacz to pole jeżeli zakup przyczynia się do sprzedaży zwolnionej");

class TRejzEdit : public RegisterEditor {
    Q_OBJECT
public:
    explicit TRejzEdit(shell::Program& program, QWidget* parent = nullptr);

    // The flags per VAT row (VatRowIndex); OP and ZW are nullptr for the 0% and ZW rows.
    std::array<QCheckBox*, VatRowCount> ST{};
    std::array<QCheckBox*, VatRowCount> OP{};
    std::array<QCheckBox*, VatRowCount> ZW{};
    QLineEdit *Kol10, *Kol11, *Kol12, *Kol13, *Kol14, *Kol16;
    // The amount field of a column number (10..14, 16); nullptr for any other.
    QLineEdit* columnField(int column) const;

    // A new document: the day of the previous use (today's at first), the register symbol and the
    // column list as they were, everything else as a new input has it.
    void fillForInsert();
    // A stored document for a change (the column list is not touched).
    void fillFrom(const PurchaseDocumentInput& input);
    PurchaseDocumentInput input() const;

protected:
    bool recomputeDocument(bool insertMode) override;
    void checkInput() const override;
};

} // namespace registers::ui
