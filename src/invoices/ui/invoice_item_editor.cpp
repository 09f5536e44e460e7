/*
 * A dialog for one invoice item. prepare loads an item into the fields, and the user types a
 * symbol or picks a product. Each change to a price, the quantity or the rate runs
 * ComputeItemValues, which builds the item through typed() and the shared item arithmetic, then
 * shows the computed price and the totals. The item passed to prepare is kept, so fields the
 * dialog does not show carry over into typed(). The filling_ flag stops the dialog's own field
 * updates from recomputing or firing the exit handlers. An event filter turns leaving the symbol
 * or quantity field into WyrExit or IloscExit, and OK checks the quantity again before accepting.
 */
#include "invoices/ui/invoice_item_editor.h"

#include "invoices/ui/invoice_grid_cells.h"
#include "invoices/ui/product_windows.h"
#include "shell/amount_format.h"
#include "shell/input_rules.h"
#include "shell/program.h"
#include "shell/ui/messages.h"
#include "shell/ui/widgets.h"
#include "store/store_error.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace invoices::ui {

using shell::ui::messages;

namespace {

// "# ### ##0.00 zł"
QString itemValueText(Money value)
{
    return shell::groupedAmount(value) + QStringLiteral(" zł");
}

} // namespace

TFoFaktPozEdit::TFoFaktPozEdit(shell::Program& program, const QStringList& rateList, QWidget* parent)
    : QDialog(parent), products_(program), rates_(rateList)
{
    setObjectName(QStringLiteral("TFoFaktPozEdit"));
    setWindowTitle(ItemInsertCaption);
    auto* top = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    Wyr = shell::ui::upperEdit(this, QStringLiteral("Wyr"), ProductSymbolWidth);
    WyrButton = shell::ui::pickerButton(this, QStringLiteral("WyrButton"));
    Naz = new QPlainTextEdit(this);
    Naz->setObjectName(QStringLiteral("Naz"));
    Naz->setTabChangesFocus(true);
    Naz->setFixedHeight(fontMetrics().lineSpacing() * 4);
    JM = new QComboBox(this);
    JM->setObjectName(QStringLiteral("JM"));
    JM->setEditable(true);
    JM->addItems(program.lists().UnitList);
    // Units are at most three characters, whether picked from the list or typed.
    JM->lineEdit()->setMaxLength(3);
    Ces = priceEdit(this, QStringLiteral("Ces"));
    Stawka = new QComboBox(this);
    Stawka->setObjectName(QStringLiteral("Stawka"));
    // Rates are shown trimmed. prepare and takeProduct also trim the item's rate before findText,
    // so padded stored rates still match an entry.
    for (const QString& rate : rates_)
        Stawka->addItem(rate.trimmed());
    Cde = priceEdit(this, QStringLiteral("Cde"));
    Sww = shell::ui::textEdit(this, QStringLiteral("Sww"), 14);
    Ilosc = new QLineEdit(this);
    Ilosc->setObjectName(QStringLiteral("Ilosc"));
    Ilosc->setAlignment(Qt::AlignRight);
    // Allows up to seven digits, then optionally a point or comma and up to four decimals. Empty
    // and partial input such as "3," passes while typing, and quantity() decides later whether the
    // text is usable.
    Ilosc->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]{0,7}([.,][0-9]{0,4})?$")), Ilosc));
    Wylicznetto = new QRadioButton(QStringLiteral("Wylicz cenę netto"), this);
    Wylicznetto->setObjectName(QStringLiteral("Wylicznetto"));
    Wyliczbrutto = new QRadioButton(QStringLiteral("Wylicz cenę brutto"), this);
    Wyliczbrutto->setObjectName(QStringLiteral("Wyliczbrutto"));
    SumNett = new QLabel(this);
    SumNett->setObjectName(QStringLiteral("SumNett"));
    SumVAT = new QLabel(this);
    SumVAT->setObjectName(QStringLiteral("SumVAT"));
    SumBrut = new QLabel(this);
    SumBrut->setObjectName(QStringLiteral("SumBrut"));

    int row = 0;
    const auto label = [&](const QString& text) { return new QLabel(text, this); };
    form->addWidget(label(QStringLiteral("Symbol")), row, 0);
    auto* symbol = new QHBoxLayout;
    symbol->addWidget(Wyr);
    symbol->addWidget(WyrButton);
    symbol->addStretch(1);
    form->addLayout(symbol, row++, 1, 1, 3);
    form->addWidget(label(QStringLiteral("Opis")), row, 0);
    form->addWidget(Naz, row++, 1, 1, 3);
    form->addWidget(label(QStringLiteral("J.m.")), row, 0);
    form->addWidget(JM, row, 1);
    form->addWidget(label(QStringLiteral("SWW/PKWiU")), row, 2);
    form->addWidget(Sww, row++, 3);
    form->addWidget(label(QStringLiteral("Cena netto")), row, 0);
    form->addWidget(Ces, row, 1);
    form->addWidget(Wylicznetto, row++, 2, 1, 2);
    form->addWidget(label(QStringLiteral("Stawka VAT")), row, 0);
    form->addWidget(Stawka, row++, 1);
    form->addWidget(label(QStringLiteral("Cena brutto")), row, 0);
    form->addWidget(Cde, row, 1);
    form->addWidget(Wyliczbrutto, row++, 2, 1, 2);
    form->addWidget(label(QStringLiteral("Ilość")), row, 0);
    form->addWidget(Ilosc, row++, 1);
    top->addLayout(form);
    auto* sums = new QHBoxLayout;
    sums->addWidget(label(QStringLiteral("RAZEM")));
    sums->addWidget(label(QStringLiteral("netto:")));
    sums->addWidget(SumNett);
    sums->addWidget(label(QStringLiteral(" + ")));
    sums->addWidget(label(QStringLiteral("VAT:")));
    sums->addWidget(SumVAT);
    sums->addWidget(label(QStringLiteral(" = ")));
    sums->addWidget(label(QStringLiteral("brutto:")));
    sums->addWidget(SumBrut);
    sums->addStretch(1);
    top->addLayout(sums);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);
    shell::ui::chainTabs({Wyr, WyrButton, Naz, JM, Sww, Ces, Wylicznetto, Stawka, Cde, Wyliczbrutto, Ilosc, ButOK, ButAN});

    // The default chooser opens the product list on the typed symbol. An accepted list gives its
    // selection and a cancelled one gives nothing; tests may replace this.
    chooseProduct = [this, &program](const QString& text) -> std::optional<SelectedProduct> {
        TFoAsort list(program, this);
        list.Edit1->setText(text);
        if (list.exec() != QDialog::Accepted)
            return std::nullopt;
        return list.selected();
    };

    // Focus leaving either of these fields runs its exit handler through eventFilter.
    for (QWidget* w : {static_cast<QWidget*>(Wyr), static_cast<QWidget*>(Ilosc)})
        w->installEventFilter(this);
    // textEdited fires only on user typing, not on setText. So the computed price this dialog
    // writes back does not trigger ComputeItemValues again.
    for (QLineEdit* e : {Ces, Cde, Ilosc})
        connect(e, &QLineEdit::textEdited, this, &TFoFaktPozEdit::ComputeItemValues);
    // Unlike textEdited, currentIndexChanged also fires on changes made in code. filling_ covers
    // the changes made by prepare and takeProduct.
    connect(Stawka, &QComboBox::currentIndexChanged, this, &TFoFaktPozEdit::ComputeItemValues);
    connect(Wylicznetto, &QRadioButton::clicked, this, &TFoFaktPozEdit::modeSwitched);
    connect(Wyliczbrutto, &QRadioButton::clicked, this, &TFoFaktPozEdit::modeSwitched);
    connect(WyrButton, &QToolButton::clicked, this, &TFoFaktPozEdit::WyrButtonClick);
    connect(ButOK, &QPushButton::clicked, this, &TFoFaktPozEdit::ButOKClick);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoFaktPozEdit::prepare(const InvoiceItem& item, bool isNew)
{
    // Without filling_, setting the rate halfway through loading would recompute from fields that
    // are only partly filled.
    filling_ = true;
    opening_ = item;
    setWindowTitle(isNew ? ItemInsertCaption : ItemModifyCaption);
    Wyr->setText(item.BIDENT);
    // Marked unmodified, so leaving the symbol untouched does not look the product up again.
    Wyr->setModified(false);
    Naz->setPlainText(item.BNAZ);
    JM->setCurrentText(item.BJM);
    showPrice(Ces, item.BCES);
    showPrice(Cde, item.BCDE);
    const int rate = Stawka->findText(item.BPODATEK.trimmed());
    // A rate not found in the list falls back to the first one.
    Stawka->setCurrentIndex(rate >= 0 ? rate : 0);
    Sww->setText(item.BSWW);
    Ilosc->setText(quantityShown(item.BIL));
    (item.BWYLICZ == PriceMode::NetFromGross ? Wylicznetto : Wyliczbrutto)->setChecked(true);
    filling_ = false;
}

std::optional<Quantity> TFoFaktPozEdit::quantity() const
{
    try {
        // The refusal thrown by Quantity::parse is absorbed here as nothing. Callers decide what
        // to tell the user.
        return Quantity::parse(Ilosc->text(), QStringLiteral("Ilość"), QuantityTooSmallMessage);
    } catch (const shell::InputRefusal&) {
        return std::nullopt;
    }
}

InvoiceItem TFoFaktPozEdit::typed() const
{
    // Starting from the opening item keeps the fields this dialog does not edit.
    InvoiceItem item = opening_;
    item.BIDENT = Wyr->text();
    // The description is cut to 255 characters.
    item.BNAZ = Naz->toPlainText().left(255);
    item.BJM = JM->currentText();
    item.BCES = priceIn(Ces);
    item.BCDE = priceIn(Cde);
    item.BPODATEK = Stawka->currentText();
    item.BSWW = Sww->text();
    // An unusable quantity counts as zero, so the totals still compute while the user is typing.
    item.BIL = quantity().value_or(Quantity::fromUnits(0));
    item.BWYLICZ = Wylicznetto->isChecked() ? PriceMode::NetFromGross : PriceMode::GrossFromNet;
    // invoices::ComputeItemValues fills in the other price and the net, VAT and gross values
    // according to the price mode.
    invoices::ComputeItemValues(item);
    return item;
}

void TFoFaktPozEdit::ComputeItemValues()
{
    if (filling_)
        return;
    // In gross-from-net mode the user types the net price and the gross price is computed, so only
    // the gross field is read-only. The other mode swaps the two.
    const bool grossFromNet = !Wylicznetto->isChecked();
    Ces->setReadOnly(!grossFromNet);
    Cde->setReadOnly(grossFromNet);
    InvoiceItem item;
    try {
        item = typed();
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        return;
    }
    // Only the computed price is written back; the price the user typed is left exactly as typed.
    if (grossFromNet)
        showPrice(Cde, item.BCDE);
    else
        showPrice(Ces, item.BCES);
    SumNett->setText(itemValueText(item.BWARTP));
    SumVAT->setText(itemValueText(item.BWARTPVAT));
    SumBrut->setText(itemValueText(item.BWARTPBRUT));
    ButOK->setEnabled(true);
}

void TFoFaktPozEdit::modeSwitched()
{
    ComputeItemValues();
    (Wylicznetto->isChecked() ? Cde : Ces)->setFocus();
}

void TFoFaktPozEdit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // prepare computes nothing, so the first show sets the read-only state and the totals for the
    // loaded item.
    ComputeItemValues();
    Wyr->setFocus();
}

void TFoFaktPozEdit::takeProduct(const SelectedProduct& p)
{
    // The quantity is not touched by a product choice; focus goes to it afterwards so it can be
    // entered next.
    filling_ = true;
    Wyr->setText(p.BWyr);
    Wyr->setModified(false);
    Naz->setPlainText(p.BNaz);
    JM->setCurrentText(p.BJm);
    showPrice(Ces, p.BCes);
    const int rate = Stawka->findText(p.BPodatek.trimmed());
    Stawka->setCurrentIndex(rate >= 0 ? rate : 0);
    showPrice(Cde, p.BCde);
    Sww->setText(p.BSww);
    (p.BWylicz == PriceMode::NetFromGross ? Wylicznetto : Wyliczbrutto)->setChecked(true);
    filling_ = false;
    ComputeItemValues();
    Ilosc->setFocus();
}

void TFoFaktPozEdit::WyrButtonClick()
{
    if (!chooseProduct)
        return;
    if (const std::optional<SelectedProduct> chosen = chooseProduct(Wyr->text())) {
        takeProduct(*chosen);
    } else {
        // Cancelling the list clears only the symbol and returns focus to it. The other fields
        // keep their values.
        Wyr->clear();
        Wyr->setFocus();
    }
}

void TFoFaktPozEdit::WyrExit()
{
    const QString text = Wyr->text();
    // Runs only for a non-empty symbol the user typed. The modified flag is cleared before the
    // lookup, so a second focus-out does not repeat it.
    if (text.isEmpty() || !Wyr->isModified())
        return;
    Wyr->setModified(false);
    std::optional<store::Record> nearest;
    try {
        nearest = products_.nearest(text);
    } catch (const store::StoreError& e) {
        messages().error(this, QStringLiteral("Błąd"), e.message());
        return;
    }
    // An exact symbol match is taken without asking. Otherwise the product list opens on the typed
    // text so the user can choose.
    if (nearest && nearest->text(QStringLiteral("BWyr")) == text)
        takeProduct(productSelection(*nearest));
    else
        WyrButtonClick();
}

bool TFoFaktPozEdit::IloscExit()
{
    const std::optional<Quantity> q = quantity();
    // A quantity that cannot be parsed or is below Quantity::Lowest is reset to 1, and the totals
    // are recomputed for that value.
    if (q && q->units() >= Quantity::Lowest)
        return true;
    messages().information(this, windowTitle(), QuantityLeftTooSmallMessage);
    Ilosc->setText(QStringLiteral("1"));
    ComputeItemValues();
    Ilosc->setFocus();
    return false;
}

void TFoFaktPozEdit::ButOKClick()
{
    const std::optional<Quantity> q = quantity();
    // Repeats the exit check, because OK can be reached without the quantity field losing focus
    // first.
    if (!q || q->units() < Quantity::Lowest) {
        messages().information(this, windowTitle(), QuantityTooSmallMessage);
        Ilosc->setText(QStringLiteral("1"));
        ComputeItemValues();
        Ilosc->setFocus();
        return;
    }
    accept();
}

bool TFoFaktPozEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Focus lost to a popup such as the unit list, or to another window, does not count as leaving
    // the field. Neither does a focus change while the dialog is hidden or being filled.
    if (event->type() == QEvent::FocusOut && isVisible() && !filling_) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            if (watched == Wyr)
                WyrExit();
            else if (watched == Ilosc)
                IloscExit();
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace invoices::ui
