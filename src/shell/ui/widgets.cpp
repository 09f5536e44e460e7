#include "shell/ui/widgets.h"

#include "shell/amount_format.h"
#include "shell/ui/upper_case_validator.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace shell::ui {

namespace {

const QDate NoDate(1899, 12, 31);

} // namespace

QPushButton* button(QWidget* parent, const QString& name, const QString& caption, const QString& hint)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

QPushButton* defaultButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setDefault(true);
    return b;
}

QLineEdit* textEdit(QWidget* parent, const QString& name, int maxLength)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setMaxLength(maxLength);
    return e;
}

QLineEdit* upperEdit(QWidget* parent, const QString& name, int maxLength)
{
    QLineEdit* e = textEdit(parent, name, maxLength);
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

QDateEdit* optionalDateEdit(QWidget* parent, const QString& name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumDate(NoDate);
    d->setSpecialValueText(QStringLiteral(" "));
    d->setDate(NoDate);
    return d;
}

QDate optionalDateIn(const QDateEdit* field)
{
    return field->date() == NoDate ? QDate() : field->date();
}

void showOptionalDate(QDateEdit* field, const QDate& date)
{
    field->setDate(date.isValid() ? date : NoDate);
}

QToolButton* pickerButton(QWidget* parent, const QString& name)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(QStringLiteral("..."));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLabel* markerShape(QWidget* parent, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setFixedSize(8, 8);
    l->setStyleSheet(QStringLiteral("background: red; border-radius: 4px;"));
    return l;
}

} // namespace shell::ui
