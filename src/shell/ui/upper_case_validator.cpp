/*
 * Turns each edit into capitals and always accepts it. With a line edit as parent, it also marks
 * that field modified again after every edit the user makes.
 */
#include "shell/ui/upper_case_validator.h"

#include <QLineEdit>

namespace shell::ui {

UpperCaseValidator::UpperCaseValidator(QObject* parent) : QValidator(parent)
{
    if (auto* field = qobject_cast<QLineEdit*>(parent))
        connect(field, &QLineEdit::textEdited, field, [field] { field->setModified(true); });
}

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const
{
    const QString upper = input.toUpper();
    // Capitals can have a different length from the typed text, so the cursor is clamped to the
    // end of the new text.
    if (upper.size() != input.size())
        pos = static_cast<int>(std::min<qsizetype>(pos, upper.size()));
    input = upper;
    return Acceptable;
}

} // namespace shell::ui
