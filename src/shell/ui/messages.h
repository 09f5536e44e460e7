#pragma once
// The message boxes of every window go through one replaceable object, so that a test can read
// what a window said and answer its questions without a screen.

#include "base/refusal.h"
#include "shell/company_catalogue.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

namespace shell::ui {

enum class MessageIcon { Critical, Warning, Information, Question };

struct MessageBoxRequest {
    MessageIcon icon = MessageIcon::Information;
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

class Messages {
public:
    virtual ~Messages() = default;

    // Shows the box and returns the button the user pressed.
    virtual QMessageBox::StandardButton show(QWidget* parent, const MessageBoxRequest& request) = 0;

    void error(QWidget* parent, const QString& caption, const QString& text);
    void warning(QWidget* parent, const QString& caption, const QString& text);
    void information(QWidget* parent, const QString& caption, const QString& text);
    // A yes/no question; true for yes. Deleting asks with a warning icon and "no" as the default.
    bool askYesNo(QWidget* parent, const QString& caption, const QString& question,
                  MessageIcon icon = MessageIcon::Warning,
                  QMessageBox::StandardButton defaultButton = QMessageBox::No);
};

// Real message boxes.
class MessageBoxes final : public Messages {
public:
    QMessageBox::StandardButton show(QWidget* parent, const MessageBoxRequest& request) override;
};

// The messages in use: real message boxes unless replaced.
Messages& messages();

// Shows a refusal (of the store, a catalogue, an input rule, an operation) in the box of its kind
// (error, warning or information) with its caption and message.
void showRefusal(QWidget* parent, const base::Refusal& refusal);

// Runs a window's action; when anything in it refuses, shows the refusal and gives false.
bool runShowingRefusal(QWidget* parent, const std::function<void()>& action);

// Replaces the messages in use for its lifetime.
class MessagesReplacement {
public:
    explicit MessagesReplacement(Messages& replacement);
    ~MessagesReplacement();
    MessagesReplacement(const MessagesReplacement&) = delete;
    MessagesReplacement& operator=(const MessagesReplacement&) = delete;

private:
    Messages* previous_;
};

} // namespace shell::ui
