#include "shell/ui/upper_case_validator.h"

namespace shell::ui {

QValidator::State UpperCaseValidator::validate(QString& input, int& pos) const
{
    const QString upper = input.toUpper();
    if (upper.size() != input.size())
        pos = static_cast<int>(std::min<qsizetype>(pos, upper.size()));
    input = upper;
    return Acceptable;
}

} // namespace shell::ui
