#pragma once
// Turns what is typed into an edit field into capitals as it is typed.

#include <QValidator>

namespace shell::ui {

class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& pos) const override;
};

} // namespace shell::ui
