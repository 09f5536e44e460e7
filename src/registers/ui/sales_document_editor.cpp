/*
 * Builds and runs the sales document editor on the shared register editor. The constructor adds
 * the register description to the heading and puts the column 7, column 8 and not-booked fields
 * with their buttons into the columns grid. fillForInsert and fillFrom load the fields with
 * loading_ set, and input reads them back into a SalesDocumentInput. recomputeDocument and
 * checkInput hand that input to the sales recompute and check routines.
 */
#include "registers/ui/sales_document_editor.h"

#include "shell/ui/widgets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace registers::ui {

// The column list's three items, added below, are the texts that salesColumnFromText, passed to
// the base here, turns into column numbers.
TRejsEdit::TRejsEdit(shell::Program& program, QWidget* parent) : RegisterEditor(program, RegisterKind::Sales, {salesColumnForEvent, salesColumnFromText}, parent)
{
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Kol7 = amountField(this, QStringLiteral("Kol7"));
    Kol8 = amountField(this, QStringLiteral("Kol8"));
    Kol7Button = shell::ui::button(this, QStringLiteral("Kol7Button"), QStringLiteral("7. &Sprzedaż"));
    Kol8Button = shell::ui::button(this, QStringLiteral("Kol8Button"), QStringLiteral("8. &Pozostałe"));
    KolNieButton = shell::ui::button(this, QStringLiteral("KolNieButton"), QStringLiteral("&Nie księgować"));
    for (const char* column : {"7", "8", "0"})
        ComboBox2->addItem(QString::fromLatin1(column));
    // The description of the register symbol, in the heading under the event.
    headLayout()->addWidget(new QLabel(QStringLiteral("Opis rejestru"), this), 7, 0);
    headLayout()->addWidget(Label5, 7, 1, 1, 4);
    QGridLayout* c = columnsLayout();
    c->addWidget(new QLabel(QStringLiteral("ZAKSIĘGOWAĆ DO KSIĘGI:"), this), 1, 0, 1, 2);
    c->addWidget(new QLabel(QStringLiteral("Do kolum."), this), 1, 2);
    c->addWidget(ComboBox2, 1, 3);
    c->addWidget(Kol7Button, 2, 0);
    c->addWidget(Kol7, 2, 1);
    c->addWidget(Kol8Button, 3, 0);
    c->addWidget(Kol8, 3, 1);
    c->addWidget(KolNieButton, 4, 0);
    c->addWidget(KolNie, 4, 1);
    // A button's Alt+letter only moves the cursor into its field; giving the field as the
    // connection's context drops the connection when the field is destroyed.
    connect(Kol7Button, &QPushButton::clicked, Kol7, [this] { Kol7->setFocus(); });
    connect(Kol8Button, &QPushButton::clicked, Kol8, [this] { Kol8->setFocus(); });
    connect(KolNieButton, &QPushButton::clicked, KolNie, [this] { KolNie->setFocus(); });
    // Typing an amount into column 7 or column 8 reruns Recompute.
    for (QLineEdit* e : {Kol7, Kol8})
        connect(e, &QLineEdit::textChanged, this, &TRejsEdit::Recompute);
    setColumnText(7);
    for (QPushButton* b : {Kol7Button, Kol8Button, KolNieButton})
        b->setFocusPolicy(Qt::NoFocus); // each answers its Alt+letter; Tab goes from field to field
    orderTabs({}, {Kol7, Kol8});
}

void TRejsEdit::fillForInsert()
{
    SalesDocumentInput in;
    in.day = insertDay();
    in.SYMB_REJ = ComboEdit4->text(); // the register symbol stays as it was, with its description
    // The description is read before fillFrom and written back after it, so the label keeps the
    // symbol's description whatever fillFrom sets there.
    const QString description = Label5->text();
    fillFrom(in);
    Label5->setText(description);
}

void TRejsEdit::fillFrom(const SalesDocumentInput& in)
{
    // loading_ stays true while the fields are set, so handlers that check it, such as ones
    // reached through textChanged on Kol7 and Kol8, can tell loading from typing.
    loading_ = true;
    fillCommon(in);
    setDate(DateEdit2, in.DataSprzed);
    setAmount(Kol7, in.Kol7);
    setAmount(Kol8, in.Kol8);
    loading_ = false;
}

SalesDocumentInput TRejsEdit::input() const
{
    SalesDocumentInput in;
    readCommon(in);
    in.DataSprzed = dateOf(DateEdit2);
    // Here the column comes from columnNumber(); checkInput reads it from the list's text instead.
    in.DoKol = columnNumber();
    in.Kol7 = amountOf(Kol7);
    in.Kol8 = amountOf(Kol8);
    return in;
}

bool TRejsEdit::recomputeDocument(bool insertMode)
{
    SalesDocumentInput in = input();
    // recomputeSales can change the column amounts, so both are written back into their fields
    // before the rest of the split is shown. The result is whether the paid amount differs, as
    // salesPaidAmountDiffers judges it.
    recomputeSales(in, insertMode);
    setAmount(Kol7, in.Kol7);
    setAmount(Kol8, in.Kol8);
    showSplitRest(in, insertMode);
    return salesPaidAmountDiffers(in);
}

void TRejsEdit::checkInput() const
{
    SalesDocumentInput in = input();
    // The column is checked as the list's current text reads, through the same salesColumnFromText
    // given to the base.
    in.DoKol = salesColumnFromText(ComboBox2->currentText());
    checkSalesInput(in);
}

} // namespace registers::ui
