/*
 * Builds the imprint mode controls and keeps them in step. modeChosen shows only the chosen mode's
 * count and caption, updates the separate sum and emits edited. It runs on every mode toggle and
 * every count change once the constructor has connected them. Calls to setChoice made later
 * therefore emit edited too, possibly more than once per call, because one button unchecks while
 * another checks.
 */
#include "invoices/ui/imprint_group.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

namespace invoices::ui {

namespace {

const QString Quote = QStringLiteral("\"");

// A spin box limited to lowest … MostCopies; only the separate copies' box starts its range at 0.
QSpinBox* countField(QWidget* parent, const QString& name, int lowest)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(lowest, MostCopies);
    return spin;
}

QRadioButton* modeButton(QWidget* parent, const QString& name, const QString& caption)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

ImprintGroup::ImprintGroup(QWidget* parent) : QGroupBox(QStringLiteral("Nadruk na fakturze"), parent)
{
    // Made in the order Tab goes through them.
    ParamNadRaz = modeButton(this, QStringLiteral("ParamNadRaz"),
                             QStringLiteral("Do wykreślenia ") + Quote + QStringLiteral("oryginał/kopia") + Quote);
    ParamNadRazIle = countField(this, QStringLiteral("ParamNadRazIle"), 1);
    ParamNadBez = modeButton(this, QStringLiteral("ParamNadBez"), QStringLiteral("Bez nadruku"));
    ParamNadBezIle = countField(this, QStringLiteral("ParamNadBezIle"), 1);
    ParamNadOdz = modeButton(this, QStringLiteral("ParamNadOdz"),
                             QStringLiteral("Oddzielnie ") + Quote + QStringLiteral("oryginał") + Quote + QStringLiteral(" i ")
                                 + Quote + QStringLiteral("kopia") + Quote);
    ParamNadOdzIleO = countField(this, QStringLiteral("ParamNadOdzIleO"), 1);
    ParamNadOdzIleK = countField(this, QStringLiteral("ParamNadOdzIleK"), 0);
    ParamNadOdzIleSum = new QLabel(this);
    ParamNadOdzIleSum->setObjectName(QStringLiteral("ParamNadOdzIleSum"));
    razLabel_ = new QLabel(QStringLiteral("Ile egzemplarzy"), this);
    bezLabel_ = new QLabel(QStringLiteral("Ile egzemplarzy"), this);

    // Each mode takes one grid row: the radio button, a caption and its count. The separate mode's
    // counts share one horizontal layout across columns 1 and 2.
    auto* grid = new QGridLayout(this);
    grid->addWidget(ParamNadRaz, 0, 0);
    grid->addWidget(razLabel_, 0, 1);
    grid->addWidget(ParamNadRazIle, 0, 2);
    grid->addWidget(ParamNadBez, 1, 0);
    grid->addWidget(bezLabel_, 1, 1);
    grid->addWidget(ParamNadBezIle, 1, 2);
    grid->addWidget(ParamNadOdz, 2, 0);
    auto* separate = new QHBoxLayout;
    separate->addWidget(new QLabel(QStringLiteral("Ile oryginałów"), this));
    separate->addWidget(ParamNadOdzIleO);
    separate->addWidget(new QLabel(QStringLiteral("Ile kopii"), this));
    separate->addWidget(ParamNadOdzIleK);
    separate->addWidget(new QLabel(QStringLiteral(" = "), this));
    separate->addWidget(ParamNadOdzIleSum);
    grid->addLayout(separate, 2, 1, 1, 2);
    ParamNadOdz->setEnabled(false);
    ParamNadOdz->setVisible(false);
    // The radio button sits in the grid and the rest of the separate mode in the horizontal
    // layout, so both are hidden here.
    for (int i = 0; i < separate->count(); ++i)
        if (QWidget* w = separate->itemAt(i)->widget())
            w->setVisible(false);

    // At creation "NadRaz" is chosen (with its copies as a choice starts), "Bez nadruku" has 2
    // copies and the separate prints 1 original and 1 copy.
    setChoice(ImprintChoice{});
    // These values are set directly after setChoice, so the modes not chosen start with counts of
    // their own. No signal is connected yet, so nothing reacts to them.
    ParamNadBezIle->setValue(2);
    ParamNadOdzIleO->setValue(1);
    ParamNadOdzIleK->setValue(1);
    // Called by hand because the connections below come later; it sets the first visibility and
    // the first sum.
    modeChosen();
    for (QRadioButton* mode : {ParamNadRaz, ParamNadBez, ParamNadOdz})
        connect(mode, &QRadioButton::toggled, this, &ImprintGroup::modeChosen);
    for (QSpinBox* count : {ParamNadRazIle, ParamNadBezIle, ParamNadOdzIleO, ParamNadOdzIleK})
        connect(count, &QSpinBox::valueChanged, this, &ImprintGroup::modeChosen);
}

void ImprintGroup::setChoice(const ImprintChoice& choice)
{
    if (choice.mode == ImprintSeparate) {
        ParamNadOdz->setChecked(true);
        ParamNadOdzIleO->setValue(choice.originals);
        ParamNadOdzIleK->setValue(choice.separateCopies);
    } else if (choice.mode == ImprintNone) {
        ParamNadBez->setChecked(true);
        ParamNadBezIle->setValue(choice.copies);
    } else {
        ParamNadRaz->setChecked(true);
        ParamNadRazIle->setValue(choice.copies);
    }
}

ImprintChoice ImprintGroup::choice() const
{
    ImprintChoice c;
    // The mode is read back from the buttons. ImprintBoth is the fallback when neither of the
    // other two buttons is checked.
    c.mode = ParamNadOdz->isChecked() ? ImprintSeparate : ParamNadBez->isChecked() ? ImprintNone : ImprintBoth;
    c.copies = ParamNadBez->isChecked() ? ParamNadBezIle->value() : ParamNadRazIle->value();
    c.originals = ParamNadOdzIleO->value();
    c.separateCopies = ParamNadOdzIleK->value();
    return c;
}

void ImprintGroup::modeChosen()
{
    for (QWidget* w : {static_cast<QWidget*>(ParamNadRazIle), static_cast<QWidget*>(razLabel_)})
        w->setVisible(ParamNadRaz->isChecked());
    for (QWidget* w : {static_cast<QWidget*>(ParamNadBezIle), static_cast<QWidget*>(bezLabel_)})
        w->setVisible(ParamNadBez->isChecked());
    // For example, 2 originals and 0 copies show "2".
    ParamNadOdzIleSum->setText(QString::number(ParamNadOdzIleO->value() + ParamNadOdzIleK->value()));
    emit edited();
}

} // namespace invoices::ui
