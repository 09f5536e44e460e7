#include "shell/ui/widgets.h"

#include "shell/ui/upper_case_validator.h"

#include <QLineEdit>
#include <QPushButton>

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

} // namespace shell::ui
