/*
 * Lays out a printed transfer or cash-payment form as one detail band holding two identical
 * copies, A and B, separated by a dotted cut line. Each copy has a stub on the left and the form
 * on the right, split by a vertical dotted line. `transferFormTexts` first cuts the long fields
 * into line-sized pieces, and both copies print the same pieces. Every printed field is named with
 * its copy's prefix, such as "A.payee1", so the two copies' fields stay apart.
 */
#include "transfers/transfer_form_printout.h"

#include "report/report.h"

#include <algorithm>
#include <cmath>

namespace transfers {

namespace {

using namespace report;

// The stub spans x 0 to 50, the form 54 to 190 (54 + 136), matching the 190-wide copy frame.
constexpr double StubWidth = 50;
constexpr double FormLeft = 54;
constexpr double FormWidth = 136;
constexpr double CopyHeight = 128;
constexpr double CutLineAt = 136;
constexpr TextStyle LabelStyle{6, false};
constexpr TextStyle ValueStyle{8, false};
constexpr TextStyle StubValueStyle{7, false};
constexpr TextStyle MarkStyle{9, true};

// A dotted line: short dashes with gaps.
void addDottedLine(Band& band, QPointF from, QPointF to)
{
    // Dashes are 1 long and start every 2; `std::min` shortens the last one so it ends exactly at
    // `to`.
    const QPointF step = to - from;
    const double length = std::hypot(step.x(), step.y());
    const QPointF unit = step / length;
    for (double at = 0; at < length; at += 2)
        band.addLine(from + unit * at, from + unit * std::min(at + 1, length), 0.15);
}

class TransferForm {
public:
    // The texts are worked out once and used by both copies. Only a reference to the transfer is
    // kept, so it must outlive the form; `layoutTransferForm` uses it within one expression.
    TransferForm(const TPrzelew& transfer) : transfer_(transfer), texts_(transferFormTexts(transfer))
    {
        r_.title = TransferFormTitle;
        // The band height is 2 × 128 + (136 − 128) + 2 = 266: copy A covers 0–128, copy B 136–264.
        r_.detail = Band(2 * CopyHeight + (CutLineAt - CopyHeight) + 2);
        addCopy(QStringLiteral("A"), 0);
        // The cut line at y 132 lies in the gap between the bottom of copy A (128) and the top of
        // copy B (136).
        addDottedLine(r_.detail, QPointF(0, CutLineAt - 4), QPointF(190, CutLineAt - 4));
        addCopy(QStringLiteral("B"), CutLineAt);
    }

    Document layout() { return r_.layout(); }

private:
    void label(double x, double y, double w, const QString& text)
    {
        r_.detail.addText(QString(), QRectF(x, y, w, 3), text, Align::Left, LabelStyle);
    }
    void value(const QString& name, double x, double y, double w, const QString& text, bool framed = true,
               TextStyle style = ValueStyle, Align align = Align::Left)
    {
        r_.detail.addText(name, QRectF(x, y, w, 5), text, align, style, framed);
    }

    void addCopy(const QString& copy, double top)
    {
        // The prefix is "A." or "B."; labels and the currency boxes are added unnamed.
        const QString n = QStringLiteral("%1.").arg(copy);
        const double y = top;
        Band& b = r_.detail;
        b.addFrame(QRectF(0, y, 190, CopyHeight));
        // The separator at x 52 falls in the gap between the stub's right edge (50) and the form's
        // left edge (54).
        addDottedLine(b, QPointF(StubWidth + 2, y), QPointF(StubWidth + 2, y + CopyHeight));

        // The stub.
        label(1, y + 1, StubWidth - 2, QStringLiteral("zleceniodawca:"));
        b.addText(n + QStringLiteral("stubPayer"), QRectF(1, y + 4, StubWidth - 2, 10), transfer_.Payer.trimmed(),
                  Align::Left, StubValueStyle);
        label(1, y + 16, StubWidth - 2, QStringLiteral(" odbiorca: "));
        b.addText(n + QStringLiteral("stubPayee"), QRectF(1, y + 19, StubWidth - 2, 10), transfer_.Payee.trimmed(),
                  Align::Left, StubValueStyle);
        label(1, y + 31, StubWidth - 2, QStringLiteral(" nr rachunku odbiorcy "));
        value(n + QStringLiteral("stubAccount1"), 1, y + 34, StubWidth - 2, texts_.stubAccountLine1, true,
              StubValueStyle);
        label(1, y + 40, StubWidth - 2, QStringLiteral(" nr rachunku odbiorcy c.d. "));
        value(n + QStringLiteral("stubAccount2"), 1, y + 43, StubWidth - 2, texts_.stubAccountLine2, true,
              StubValueStyle);
        label(1, y + 49, StubWidth - 2, QStringLiteral(" kwota: "));
        value(n + QStringLiteral("stubAmount"), 1, y + 52, StubWidth - 2, transfer_.AmountText.trimmed(), true,
              StubValueStyle, Align::Right);
        b.addText(n + QStringLiteral("stubPayerAccountOrWords"), QRectF(1, y + 59, StubWidth - 2, 10),
                  texts_.payerAccountOrWords, Align::Left, StubValueStyle);
        b.addText(n + QStringLiteral("stubTitle"), QRectF(1, y + 71, StubWidth - 2, 10), transfer_.Title.trimmed(),
                  Align::Left, StubValueStyle);
        b.addFrame(QRectF(1, y + 86, StubWidth - 2, 24));
        label(2, y + 87, StubWidth - 4, QStringLiteral("stempel dzienny"));
        label(1, y + 112, StubWidth - 2, QStringLiteral("opłata:"));

        // The form.
        const double x = FormLeft;
        // Exactly one of the two boxes gets an X: W when the kind equals the cash-payment kind, P
        // for every other kind, including an empty one.
        const bool cash = transfer_.Kind.trimmed() == CashPaymentKind;
        // Placed from the form's right edge: the W box spans 170–175 and the P box 182–187.
        label(x + FormWidth - 24, y + 1, 4, QStringLiteral("W"));
        value(n + QStringLiteral("markCash"), x + FormWidth - 20, y + 1, 5, cash ? QStringLiteral("X") : QString(),
              true, MarkStyle, Align::Center);
        label(x + FormWidth - 12, y + 1, 4, QStringLiteral("P"));
        value(n + QStringLiteral("markOrder"), x + FormWidth - 8, y + 1, 5, cash ? QString() : QStringLiteral("X"),
              true, MarkStyle, Align::Center);

        label(x, y + 7, 60, QStringLiteral("nazwa odbiorcy"));
        value(n + QStringLiteral("payee1"), x, y + 10, FormWidth, texts_.payeeLine1);
        label(x, y + 16, 60, QStringLiteral("nazwa odbiorcy c.d."));
        value(n + QStringLiteral("payee2"), x, y + 19, FormWidth, texts_.payeeLine2);
        label(x, y + 25, 10, QStringLiteral(" l.k. "));
        label(x + 12, y + 25, 60, QStringLiteral(" nr rachunku odbiorcy "));
        value(n + QStringLiteral("payeeCheck"), x, y + 28, 10, transfer_.PayeeCheck.trimmed());
        value(n + QStringLiteral("payeeBank"), x + 12, y + 28, 22, transfer_.PayeeBank.trimmed());
        value(n + QStringLiteral("account1"), x + 36, y + 28, FormWidth - 36, texts_.accountLine1);
        value(n + QStringLiteral("account2"), x + 36, y + 34, FormWidth - 36, texts_.accountLine2);
        label(x, y + 41, 20, QStringLiteral(" waluta "));
        label(x + 60, y + 41, 30, QStringLiteral(" kwota "));
        // Each letter of "PLN" gets its own 5-wide box, at x + 2, x + 8 and x + 14.
        for (int i = 0; i < 3; ++i)
            value(QString(), x + 2 + 6 * i, y + 44, 5, QStringView(u"PLN").mid(i, 1).toString(), true, ValueStyle,
                  Align::Center);
        value(n + QStringLiteral("amount"), x + 60, y + 44, FormWidth - 60, transfer_.AmountText.trimmed(), true,
              ValueStyle, Align::Right);
        // This one line carries the payer's account for a transfer or the amount in words for a
        // cash payment, as chosen in `transferFormTexts`.
        label(x, y + 51, FormWidth,
              QStringLiteral(" nr rachunku zleceniodawcy (przelew) / kwota słownie (wpłata)"));
        value(n + QStringLiteral("payerAccountOrWords"), x, y + 54, FormWidth, texts_.payerAccountOrWords);
        label(x, y + 61, 60, QStringLiteral(" nazwa zleceniodawcy"));
        value(n + QStringLiteral("payer1"), x, y + 64, FormWidth, texts_.payerLine1);
        label(x, y + 70, 60, QStringLiteral(" nazwa zleceniodawcy c.d. "));
        value(n + QStringLiteral("payer2"), x, y + 73, FormWidth, texts_.payerLine2);
        label(x, y + 79, 60, QStringLiteral(" tytułem "));
        value(n + QStringLiteral("title1"), x, y + 82, FormWidth, texts_.titleLine1);
        label(x, y + 88, 60, QStringLiteral(" tytułem c.d. "));
        value(n + QStringLiteral("title2"), x, y + 91, FormWidth, texts_.titleLine2);
        b.addFrame(QRectF(x, y + 99, 80, 24));
        label(x + 1, y + 119, 78, QStringLiteral("pieczęć, data i podpis(y) zleceniodawcy"));
        b.addFrame(QRectF(x + 84, y + 99, FormWidth - 84, 24));
        label(x + 85, y + 100, 30, QStringLiteral("Opłata:"));
    }

    const TPrzelew& transfer_;
    TransferFormTexts texts_;
    Report r_;
};

} // namespace

TransferFormTexts transferFormTexts(const TPrzelew& transfer)
{
    const QString check = transfer.PayeeCheck.trimmed();
    // The check digits and their dash are left out when the check is empty: check "12", bank
    // "1020" and account "3456" give "12-1020-3456", while an empty check gives "1020-3456".
    const QString stubAccount = (check.isEmpty() ? QString() : check + QLatin1Char('-'))
                                + transfer.PayeeBank.trimmed() + QLatin1Char('-') + transfer.PayeeAccount.trimmed();
    const QString payee = transfer.Payee.trimmed();
    const QString account = transfer.PayeeAccount.trimmed();
    const QString payer = transfer.Payer.trimmed();
    const QString title = transfer.Title.trimmed();
    TransferFormTexts t;
    // The stub fits 22 characters per line; any characters past the 44th are not printed.
    t.stubAccountLine1 = stubAccount.mid(0, 22);
    t.stubAccountLine2 = stubAccount.mid(22, 22);
    t.payerAccountOrWords =
        transfer.Kind.trimmed() == CashPaymentKind ? transfer.AmountWords.trimmed() : transfer.PayerAccount.trimmed();
    // `mid` past the end gives an empty string, so a value of 60 characters or fewer leaves the
    // second line empty and anything past 120 is dropped.
    t.payeeLine1 = payee.mid(0, 60);
    t.payeeLine2 = payee.mid(60, 60);
    t.accountLine1 = account.mid(0, 35);
    // The account gets 35 characters on its first line and 15 on its second, 50 in all.
    t.accountLine2 = account.mid(35, 15);
    t.payerLine1 = payer.mid(0, 60);
    t.payerLine2 = payer.mid(60, 60);
    t.titleLine1 = title.mid(0, 60);
    t.titleLine2 = title.mid(60, 60);
    return t;
}

Document layoutTransferForm(const TPrzelew& transfer)
{
    return TransferForm(transfer).layout();
}

} // namespace transfers
