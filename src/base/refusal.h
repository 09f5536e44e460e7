#pragma once
// The one root of every refusal the program gives: an operation that cannot be done, with the
// message box a window shows for it (its kind, caption and message) and, where the refusal is
// about one field, that field's name, so an editor can put the cursor back on it. The store's,
// the catalogues', the input rules', the ledger's, the backup's and the command line's refusals
// all derive from it; a window shows any of them the same way and the command line maps them to
// its exit codes in one place.

#include <QString>

#include <stdexcept>

namespace base {

class Refusal : public std::runtime_error {
public:
    enum class Kind { Error, Warning, Information };

    Refusal(Kind kind, const QString& caption, const QString& message, const QString& field = {})
        : std::runtime_error(message.toStdString()), kind_(kind), caption_(caption), message_(message),
          field_(field)
    {
    }
    // An error with the caption the windows give an error ("Błąd").
    explicit Refusal(const QString& message) : Refusal(Kind::Error, errorCaption(), message) {}

    Kind kind() const { return kind_; }
    const QString& caption() const { return caption_; }
    const QString& message() const { return message_; }
    // The field the refusal is about; empty when it names none.
    const QString& field() const { return field_; }

    static QString errorCaption() { return QStringLiteral("Błąd"); }

private:
    Kind kind_;
    QString caption_, message_, field_;
};

} // namespace base
