#include "shell/ui/widgets.h"

#include "shell/amount_format.h"
#include "shell/ui/upper_case_validator.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace shell::ui {

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QLineEdit* upperEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    e->setValidator(new UpperCaseValidator(e));
    return e;
}

QLineEdit* amountEdit(QWidget* parent, const QString& name)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setAlignment(Qt::AlignRight);
    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9 ]*([.,][0-9]{0,4})?")), e));
    return e;
}

Money amountIn(const QLineEdit* field)
{
    return Money::parse(field->text()).value_or(Money());
}

void showAmount(QLineEdit* field, Money value)
{
    const int64_t subGrosz = value.units() % 100;
    if (subGrosz == 0) {
        field->setText(groupedAmount(value));
        return;
    }
    // The grosze shown by the grouped text, followed by the two further decimals.
    const Money grosze = value - Money::fromUnits(subGrosz);
    QString text = groupedAmount(grosze) + QStringLiteral("%1").arg(subGrosz < 0 ? -subGrosz : subGrosz, 2, 10, QLatin1Char('0'));
    if (value.units() < 0 && grosze.isZero())
        text.prepend(QLatin1Char('-'));
    field->setText(text);
}

} // namespace shell::ui
