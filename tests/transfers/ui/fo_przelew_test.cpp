// The payment-form window: who pays and how, the current transfer record and its kind following
// the choice, the owner's choices closed for a company-only payment, and "&Pokaż" previewing the
// form with the account typed in the window.

#include "report/text_form.h"
#include "report/ui/print_preview_window.h"
#include "support/window_driving.h"
#include "support/window_rules.h"
#include "transfers/ui/payment_form_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using transfers::ui::TFoPrzelew;

// The records are filled before the window is made from them. The tests then read the same records
// to see what the window's choices wrote into them.
class PaymentFormWindow : public ::testing::Test {
protected:
    transfers::TransferRecords records;
    TFoPrzelew* window = nullptr;

    void SetUp() override
    {
        records.CompanyTransfer.PayerAccount = QStringLiteral("12-1111-2222");
        records.CompanyTransfer.AmountText = QStringLiteral("609,90 zł");
        records.CompanyTransfer.AmountWords = QStringLiteral("sześćset dziewięć złotych dziewięćdziesiąt groszy ");
        records.OwnerTransfer.PayerAccount = QStringLiteral("-");
        records.OwnerTransfer.AmountText = QStringLiteral("609,90 zł");
        window = TFoPrzelew::instance(records);
    }

    void TearDown() override
    {
        delete window;
    }
};

TEST_F(PaymentFormWindow, ChoicesSetTheCurrentRecordAndItsKind)
{
    // Company-and-owner mode opens on the company's cash payment. The current record is the
    // company's, its kind is cash, and the account field is disabled.
    window->showFor(TFoPrzelew::Mode::CompanyAndOwner);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Przygotowanie dowodu wpłaty"));
    EXPECT_TRUE(window->CompanyCash->isChecked());
    EXPECT_EQ(records.CurrentTransfer, &records.CompanyTransfer);
    EXPECT_EQ(records.CompanyTransfer.Kind, transfers::CashPaymentKind);
    EXPECT_FALSE(window->Account->isEnabled());

    // Switching to the owner's order moves the current record to the owner's transfer, sets that
    // record's kind, and shows its own payer account "-" in the enabled field.
    window->OwnerOrder->click();
    EXPECT_EQ(records.CurrentTransfer, &records.OwnerTransfer);
    EXPECT_EQ(records.OwnerTransfer.Kind, transfers::TransferOrderKind);
    EXPECT_TRUE(window->Account->isEnabled());
    EXPECT_EQ(window->Account->text(), QStringLiteral("-"));

    window->CompanyOrder->click();
    EXPECT_EQ(records.CurrentTransfer, &records.CompanyTransfer);
    EXPECT_EQ(window->Account->text(), QStringLiteral("12-1111-2222"));

    // Company-only mode disables both owner choices and goes back to company cash.
    window->showFor(TFoPrzelew::Mode::CompanyOnly);
    EXPECT_FALSE(window->OwnerCash->isEnabled());
    EXPECT_FALSE(window->OwnerOrder->isEnabled());
    EXPECT_TRUE(window->CompanyCash->isChecked());
    checkOpeningSize(window, QStringLiteral("fo_przelew"));
}

// The typed account is written into the company record before the form is laid out. It is counted
// 4 times: stub and form in each of the two copies.
TEST_F(PaymentFormWindow, PokazPreviewsTheFormWithTheTypedAccount)
{
    window->showFor(TFoPrzelew::Mode::CompanyAndOwner);
    window->CompanyOrder->click();
    retype(window->Account, QStringLiteral("99-8888-7777"));
    QString shown;
    // This is queued before the click. It runs inside the event loop the preview keeps while it is
    // open, reads the form, and closes the preview so that the click returns.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(waitUntil([] { return report::ui::TFoPokaz::current() && report::ui::TFoPokaz::current()->isVisible(); }));
        shown = report::textForm(report::ui::TFoPokaz::current()->document());
        report::ui::TFoPokaz::current()->actExit->trigger();
    });
    window->ButPokaz->click();
    EXPECT_EQ(records.CompanyTransfer.PayerAccount, QStringLiteral("99-8888-7777"));
    EXPECT_EQ(shown.count(QStringLiteral("99-8888-7777")), 4) << shown.toStdString();
    EXPECT_EQ(shown.count(QStringLiteral("609,90 zł")), 4);
}

} // namespace
