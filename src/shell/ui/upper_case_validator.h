#pragma once
// Turns what is typed into an edit field into capitals as it is typed.

#include <QValidator>

namespace shell::ui {

class UpperCaseValidator : public QValidator {
    Q_OBJECT
public:
    // Given its edit field as the parent, the validator also keeps the field's "modified" state
    // true after typing: the field resets it whenever the validator turns a letter into a capital,
    // and the windows ask it whether the user changed the text.
    explicit UpperCaseValidator(QObject* parent = nullptr);
    State validate(QString& input, int& pos) const override;
};

} // namespace shell::ui
