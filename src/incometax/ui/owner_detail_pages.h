#pragma once
// The owners browser's read-only pages of the current owner: "Dane identyfikacyjne", "Dane
// adresowe", "Udziały w firmie" and "Inne informacje", each field of the owner in a label of its
// own under its caption. A label is named after the field it shows (a field of the owner's tax
// office after "Urzad" and the field), so that it can be found and read back.

#include "store/record.h"

#include <QString>

#include <map>
#include <optional>

class QLabel;
class QTabWidget;
class QWidget;

namespace shell {
class Program;
}

namespace incometax::ui {

class OwnerDetailPages {
public:
    // Adds the four pages to `pages`.
    OwnerDetailPages(shell::Program& program, QTabWidget* pages);

    // Shows the owner's fields, or empties every label when there is no owner.
    void show(const std::optional<store::Record>& owner);

    // The label showing a field ("Nazwisko", "UDZIAL01", "UrzadURZAD", …); nullptr for another.
    QLabel* label(const QString& name) const;

private:
    shell::Program& program_;
    std::map<QString, QLabel*> labels_;
};

} // namespace incometax::ui
