/*
 * Sends every message box through the Messages object that messages() returns. That object is
 * normally a static MessageBoxes showing a real QMessageBox, or, while a MessagesReplacement
 * lives, the object it installed. error, warning, information and askYesNo each build a
 * MessageBoxRequest and pass it to the virtual show. runShowingRefusal and showRefusal turn a
 * base::Refusal into the box of its kind.
 */
#include "shell/ui/messages.h"

namespace shell::ui {

namespace {

// Null means that real boxes are shown. Replacements nest, because each one restores the pointer
// it found.
Messages* current = nullptr;

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Question: return QMessageBox::Question;
    }
    // Reached only for a value outside the four enumerators.
    return QMessageBox::NoIcon;
}

} // namespace

void Messages::error(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, {MessageIcon::Critical, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void Messages::warning(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, {MessageIcon::Warning, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

void Messages::information(QWidget* parent, const QString& caption, const QString& text)
{
    show(parent, {MessageIcon::Information, caption, text, QMessageBox::Ok, QMessageBox::Ok});
}

bool Messages::askYesNo(QWidget* parent, const QString& caption, const QString& question, MessageIcon icon,
                        QMessageBox::StandardButton defaultButton)
{
    return show(parent, {icon, caption, question, QMessageBox::Yes | QMessageBox::No, defaultButton})
           == QMessageBox::Yes;
}

QMessageBox::StandardButton MessageBoxes::show(QWidget* parent, const MessageBoxRequest& request)
{
    QMessageBox box(boxIcon(request.icon), request.caption, request.text, request.buttons, parent);
    // With NoButton, QMessageBox picks its own default; any other button given becomes the
    // default.
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

Messages& messages()
{
    // Built on first use and kept until the program ends, so the returned reference stays valid.
    static MessageBoxes boxes;
    return current ? *current : boxes;
}

MessagesReplacement::MessagesReplacement(Messages& replacement) : previous_(current)
{
    current = &replacement;
}

MessagesReplacement::~MessagesReplacement()
{
    current = previous_;
}

bool runShowingRefusal(QWidget* parent, const std::function<void()>& action)
{
    // Only base::Refusal is caught; any other exception passes on to the caller.
    try {
        action();
        return true;
    } catch (const base::Refusal& refusal) {
        showRefusal(parent, refusal);
        return false;
    }
}

void showRefusal(QWidget* parent, const base::Refusal& refusal)
{
    using Kind = base::Refusal::Kind;
    // A kind outside the three shows nothing.
    switch (refusal.kind()) {
    case Kind::Error: messages().error(parent, refusal.caption(), refusal.message()); break;
    case Kind::Warning: messages().warning(parent, refusal.caption(), refusal.message()); break;
    case Kind::Information: messages().information(parent, refusal.caption(), refusal.message()); break;
    }
}

} // namespace shell::ui
