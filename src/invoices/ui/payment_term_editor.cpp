/*
 * Builds and runs the dialog for one payment term: a method picked or typed in an editable combo
 * box, an amount, a term in days and a due date in a calendar, with the invoice's gross total and
 * the sum of its terms shown read-only. The caller fills it with prepare(), runs it and reads the
 * result back with typed(). The day count and the calendar stay in step through today_. Changing
 * the spin box moves the calendar to today_ plus the days, and clicking a date sets the days to
 * its distance from today_. The filling_ flag stops each side's update from echoing back into the
 * other.
 */
#include "invoices/ui/payment_term_editor.h"

#include "shell/amount_format.h"
#include "shell/ui/widgets.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace invoices::ui {

// Puts the form on the left, the calendar on the right and OK/Anuluj underneath, then wires the
// fields together.
TFoFaktPlaEdit::TFoFaktPlaEdit(const QStringList& paymentMethods, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFoFaktPlaEdit"));
    setWindowTitle(TermInsertCaption);
    auto* top = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems(paymentMethods);
    // A method typed by hand is cut at 10 characters.
    ComboBox1->lineEdit()->setMaxLength(10);
    Kwota = shell::ui::amountEdit(this, QStringLiteral("Kwota"));
    ZaplatyButtonFresh = new QToolButton(this);
    ZaplatyButtonFresh->setObjectName(QStringLiteral("ZaplatyButtonFresh"));
    ZaplatyButtonFresh->setText(QStringLiteral("="));
    ZaplatyButtonFresh->setToolTip(QStringLiteral("Wpisz całą wartość brutto"));
    Termin = new QSpinBox(this);
    Termin->setObjectName(QStringLiteral("Termin"));
    // Negative days are allowed, so a due date before today_ can be set. QSpinBox::setValue clamps
    // to this range, which also bounds what dateClicked can write.
    Termin->setRange(-9999, 9999);
    MonthCalendar1 = new QCalendarWidget(this);
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    MonthCalendar1->setFirstDayOfWeek(Qt::Monday);
    MonthCalendar1->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
    StaticText1 = new QLabel(this);
    StaticText1->setObjectName(QStringLiteral("StaticText1"));
    StaticText4 = new QLabel(this);
    StaticText4->setObjectName(QStringLiteral("StaticText4"));
    for (QLabel* l : {StaticText1, StaticText4})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    form->addWidget(new QLabel(QStringLiteral("Sposób zapłaty"), this), 0, 0);
    form->addWidget(ComboBox1, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Kwota do zapłaty"), this), 1, 0);
    auto* amount = new QHBoxLayout;
    amount->addWidget(Kwota);
    amount->addWidget(ZaplatyButtonFresh);
    form->addLayout(amount, 1, 1);
    form->addWidget(new QLabel(QStringLiteral("Termin (w dniach)"), this), 2, 0);
    form->addWidget(Termin, 2, 1);
    form->addWidget(new QLabel(QStringLiteral("Wartość brutto faktury"), this), 3, 0);
    form->addWidget(StaticText1, 3, 1);
    form->addWidget(new QLabel(QStringLiteral("Suma sposobów zapłaty"), this), 4, 0);
    form->addWidget(StaticText4, 4, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(form);
    auto* calendar = new QVBoxLayout;
    calendar->addWidget(new QLabel(QStringLiteral("Dzień zapłaty"), this));
    calendar->addWidget(MonthCalendar1);
    body->addLayout(calendar);
    top->addLayout(body);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButOK = shell::ui::defaultButton(this, QStringLiteral("ButOK"), QStringLiteral("&OK"));
    ButAN = shell::ui::button(this, QStringLiteral("ButAN"), QStringLiteral("&Anuluj"));
    buttons->addWidget(ButOK);
    buttons->addWidget(ButAN);
    top->addLayout(buttons);

    // Copies the gross total saved by prepare() into the amount field and moves focus on to the
    // days. prepare() enables this button only when an existing term is being changed.
    connect(ZaplatyButtonFresh, &QToolButton::clicked, this, [this] {
        shell::ui::showAmount(Kwota, gross_);
        Termin->setFocus();
    });
    // Runs for every value change, including the ones made by prepare() and dateClicked; filling_
    // decides whether the calendar follows.
    connect(Termin, &QSpinBox::valueChanged, this, &TFoFaktPlaEdit::terminChanged);
    connect(MonthCalendar1, &QCalendarWidget::clicked, this, &TFoFaktPlaEdit::dateClicked);
    // OK accepts with no checks of its own; the caller reads the fields through typed().
    connect(ButOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButAN, &QPushButton::clicked, this, &QDialog::reject);
}

void TFoFaktPlaEdit::prepare(const PaymentTerm& term, bool isNew, Money grossTotal, Money sumOfTerms, const QDate& today)
{
    // While filling_ is raised, Termin->setValue below does not move the calendar through
    // terminChanged. The calendar is instead placed explicitly from today plus DniPlat, so
    // term.DatPlat is not read. For example, DniPlat 14 shows 14 and selects the day two weeks
    // after today.
    filling_ = true;
    setWindowTitle(isNew ? TermInsertCaption : TermModifyCaption);
    today_ = today;
    gross_ = grossTotal;
    ComboBox1->setCurrentText(term.Zaplat);
    shell::ui::showAmount(Kwota, term.WarPlat);
    Termin->setValue(term.DniPlat);
    MonthCalendar1->setSelectedDate(today.addDays(term.DniPlat));
    StaticText1->setText(shell::groupedAmount(grossTotal));
    StaticText4->setText(shell::groupedAmount(sumOfTerms));
    ZaplatyButtonFresh->setEnabled(!isNew);
    // filling_ is lowered before focus moves, so from here on user edits of Termin move the
    // calendar.
    filling_ = false;
    ComboBox1->setFocus();
}

// DatPlat is taken from the calendar selection, which terminChanged and dateClicked keep matching
// Termin measured from today_.
PaymentTerm TFoFaktPlaEdit::typed() const
{
    PaymentTerm t;
    t.Zaplat = ComboBox1->currentText();
    t.WarPlat = shell::ui::amountIn(Kwota);
    t.DniPlat = Termin->value();
    t.DatPlat = MonthCalendar1->selectedDate();
    return t;
}

void TFoFaktPlaEdit::terminChanged(int days)
{
    if (!filling_)
        MonthCalendar1->setSelectedDate(today_.addDays(days));
}

// Clicking a date sets the days to its distance from today_. If today_ is the 1st and the 15th of
// the same month is clicked, daysTo gives 14; a past date gives a negative count. filling_ stops
// terminChanged from reselecting the date the user just clicked.
void TFoFaktPlaEdit::dateClicked(const QDate& date)
{
    filling_ = true;
    // daysTo returns a 64-bit count, hence the cast to the spin box's int.
    Termin->setValue(static_cast<int>(today_.daysTo(date)));
    filling_ = false;
}

} // namespace invoices::ui
