/*
 * Builds the purchase document editor and moves values between its widgets and a
 * `PurchaseDocumentInput`. The constructor lays out the ST, OP and ZW flags of each VAT row, the
 * six ledger column fields, the not-booked field and the column list. It connects every flag
 * toggle and every column edit to `Recompute`. `fillFrom` writes an input into the widgets while
 * `loading_` is raised. `input()` reads the widgets back. `recomputeDocument` runs
 * `recomputePurchase` on that input and writes the column amounts back into their fields.
 * `checkInput` runs the purchase checks on what was typed.
 */
#include "registers/ui/purchase_document_editor.h"

#include "shell/ui/widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace registers::ui {

namespace {

// The order in which column amounts are filled, read and laid out, one per `Kol` field below.
const int PurchaseColumnNumbers[] = {10, 11, 12, 13, 14, 16};

// A named, unchecked box with a hint; the caller places it and connects it.
QCheckBox* flag(QWidget* parent, const QString& name, const QString& hint)
{
    auto* c = new QCheckBox(parent);
    c->setObjectName(name);
    c->setToolTip(hint);
    return c;
}

} // namespace

TRejzEdit::TRejzEdit(shell::Program& program, QWidget* parent) : RegisterEditor(program, RegisterKind::Purchase, {purchaseColumnForEvent, purchaseColumnFromText}, parent)
{
    QGridLayout* rows = rowsLayout();
    // The headers sit in grid row 0, so VAT row `row` is placed in grid row `row + 1`.
    rows->addWidget(new QLabel(QStringLiteral("ST"), this), 0, 4);
    rows->addWidget(new QLabel(QStringLiteral("OP"), this), 0, 5);
    rows->addWidget(new QLabel(QStringLiteral("ZW"), this), 0, 6);
    // One suffix per VAT row index, joined to the flag names; for example, row 0's fixed-asset box
    // is named "ST22".
    const char* suffixes[VatRowCount] = {"22", "07", "00", "ZW", "01", "02", "ZC"};
    for (int row = 0; row < VatRowCount; ++row) {
        const QString suffix = QString::fromLatin1(suffixes[row]);
        const size_t r = size_t(row);
        ST[r] = flag(this, QStringLiteral("ST") + suffix, FixedAssetHint);
        rows->addWidget(ST[r], row + 1, 4);
        // A row without VAT gets only ST; its OP and ZW stay nullptr from the array's `{}`
        // initialisation, and later code tests for that.
        if (rowHasVat(row)) {
            OP[r] = flag(this, QStringLiteral("OP") + suffix, TaxedSalesHint);
            ZW[r] = flag(this, QStringLiteral("ZW") + suffix, ExemptSalesHint);
            rows->addWidget(OP[r], row + 1, 5);
            rows->addWidget(ZW[r], row + 1, 6);
        }
        for (QCheckBox* c : {ST[r], OP[r], ZW[r]})
            if (c)
                connect(c, &QCheckBox::toggled, this, &TRejzEdit::Recompute);
    }

    // The fields are created before the loop below looks them up by column number.
    Kol10 = amountField(this, QStringLiteral("Kol10"));
    Kol11 = amountField(this, QStringLiteral("Kol11"));
    Kol12 = amountField(this, QStringLiteral("Kol12"));
    Kol13 = amountField(this, QStringLiteral("Kol13"));
    Kol14 = amountField(this, QStringLiteral("Kol14"));
    Kol16 = amountField(this, QStringLiteral("Kol16"));
    // The list starts with 14, unlike the layout order of the fields.
    for (const char* column : {"14", "10", "11", "12", "13", "16", "0"})
        ComboBox2->addItem(QString::fromLatin1(column));
    QGridLayout* c = columnsLayout();
    c->addWidget(new QLabel(QStringLiteral("ZAKSIĘGOWAĆ:"), this), 0, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Do kolum."), this), 0, 2);
    c->addWidget(ComboBox2, 0, 3);
    const QStringList captions{QStringLiteral("10. &Towary"), QStringLiteral("11. &Uboczne"), QStringLiteral("12. &Reklama"),
                               QStringLiteral("13. &Płace"),  QStringLiteral("14. &Koszty"),  QStringLiteral("16. Pu&sta")};
    int line = 1;
    for (int i = 0; i < 6; ++i, ++line) {
        QLineEdit* field = columnField(PurchaseColumnNumbers[i]);
        QPushButton* b = shell::ui::button(this, field->objectName() + QStringLiteral("Button"), captions[i]);
        // The buttons never take focus; a click moves focus to the button's amount field instead.
        b->setFocusPolicy(Qt::NoFocus);
        c->addWidget(b, line, 0);
        c->addWidget(field, line, 1);
        connect(b, &QPushButton::clicked, field, [field] { field->setFocus(); });
        connect(field, &QLineEdit::textChanged, this, &TRejzEdit::Recompute);
    }
    QPushButton* notBooked = shell::ui::button(this, QStringLiteral("KolNieButton"), QStringLiteral("&Nie księg."));
    notBooked->setFocusPolicy(Qt::NoFocus);
    c->addWidget(notBooked, line, 0);
    c->addWidget(KolNie, line, 1);
    connect(notBooked, &QPushButton::clicked, KolNie, [this] { KolNie->setFocus(); });
    setColumnText(14); // at program start; later the list stays as the user left it
    // Each row's flags in ST, OP, ZW order, skipping the missing ones, for the tab order.
    std::array<std::vector<QWidget*>, VatRowCount> rowFlags;
    for (size_t r = 0; r < size_t(VatRowCount); ++r)
        for (QCheckBox* flagBox : {ST[r], OP[r], ZW[r]})
            if (flagBox)
                rowFlags[r].push_back(flagBox);
    orderTabs(rowFlags, {Kol10, Kol11, Kol12, Kol13, Kol14, Kol16});
}

QLineEdit* TRejzEdit::columnField(int column) const
{
    return columnAmountField(column);
}

void TRejzEdit::fillForInsert()
{
    PurchaseDocumentInput in;
    in.day = insertDay();
    // Everything else comes from a new input: amounts 0 and the default flags.
    in.SYMB_REJ = ComboEdit4->text(); // the register symbol and the column list stay as they were
    in.DoKol = columnNumber();
    fillFrom(in);
}

void TRejzEdit::fillFrom(const PurchaseDocumentInput& in)
{
    // Raised while the widgets are set from the input, and lowered once every field is set.
    loading_ = true;
    fillCommon(in);
    setDate(DateEdit2, in.DataWyst);
    for (int row = 0; row < VatRowCount; ++row) {
        const size_t r = size_t(row);
        // OP and ZW are tested together because both are created, or both are missing, for a row.
        ST[r]->setChecked(in.ST[r]);
        if (OP[r]) {
            OP[r]->setChecked(in.OP[r]);
            ZW[r]->setChecked(in.ZW[r]);
        }
    }
    for (int column : PurchaseColumnNumbers)
        setAmount(columnField(column), *in.columns.column(column));
    loading_ = false;
}

PurchaseDocumentInput TRejzEdit::input() const
{
    PurchaseDocumentInput in;
    readCommon(in);
    in.DataWyst = dateOf(DateEdit2);
    for (int row = 0; row < VatRowCount; ++row) {
        const size_t r = size_t(row);
        in.ST[r] = ST[r]->isChecked();
        // A row without the box reads as not checked.
        in.OP[r] = OP[r] && OP[r]->isChecked();
        in.ZW[r] = ZW[r] && ZW[r]->isChecked();
    }
    in.DoKol = columnNumber();
    for (int column : PurchaseColumnNumbers)
        *in.columns.column(column) = amountOf(columnField(column));
    return in;
}

bool TRejzEdit::recomputeDocument(bool insertMode)
{
    // Round trip: the widgets are read, recomputed and the column amounts written back into their
    // fields.
    PurchaseDocumentInput in = input();
    recomputePurchase(in, insertMode);
    for (int column : PurchaseColumnNumbers)
        setAmount(columnField(column), *in.columns.column(column));
    showSplitRest(in, insertMode);
    // The markers show while "Zapłacono" differs from the gross total.
    return in.ZAPLAT_WAR != documentTotals(in.amounts).gross;
}

void TRejzEdit::checkInput() const
{
    PurchaseDocumentInput in = input();
    // The list's current text is parsed again, so a typed value that is not a listed column is
    // refused by `purchaseColumnFromText`.
    in.DoKol = purchaseColumnFromText(ComboBox2->currentText());
    checkPurchaseInput(in);
}

} // namespace registers::ui
